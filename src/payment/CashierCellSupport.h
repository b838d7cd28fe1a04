#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/ui/Forward.h"
#include "platform/ui/Geometry.h"

#include <string>

class TLBLabel;
class TLCusomAlertViewDelegate;

// Small layout and landing helpers shared by the cashier, its cells and the result pages. Main thread.
namespace CashierCellSupport {

double screenWidth();
double screenHeight();
// RGB from 0 to 255, opaque.
Ref<UIColor> rgb(double red, double green, double blue);
// "#RRGGBB" as a colour.
Ref<UIColor> hex(const std::string& text);
// An empty-or-filled label in the system font of that size, added to the host.
Ref<TLBLabel> labelIn(UIView& host, const CGRect& frame, const std::string& text, double fontSize,
    const Ref<UIColor>& color, long numberOfLines = 1);
// The height of the text in the system font of that size, wrapped by character at the width.
double textHeight(const std::string& text, double fontSize, double width);
// The same with extra space between lines (points).
double textHeight(const std::string& text, double fontSize, double width, double lineSpacing);
// Text with extra space between lines.
void setSpacedText(UILabel& label, const std::string& text, double lineSpacing);
// Opens an account-centre page by code (the account centre, above this library, is reached by name).
void pushToMyTulo(long long code, const std::string& prop27, const std::string& fromType = {});
// The home tab, through the app delegate (above this library).
void toHomeTab();
// Before leaving an order that the server warns about: "确认要离开收银台？" with the warning, the stay button titled
// by the pay type and "确认离开". Answers false, showing nothing, when there is no warning.
bool askBeforeLeaving(
    const std::string& payType, const std::string& warning, const Ref<TLCusomAlertViewDelegate>& delegate);
// The 70-point footer of an order without online payment: "查看订单" and "再逛逛" side by side. A closed order's
// names its first button by where it leads.
Ref<UIView> checkAndBrowseFooter(
    const TLBControlAction& check, const TLBControlAction& browse, const std::string& checkTitle = "查看订单");

}
