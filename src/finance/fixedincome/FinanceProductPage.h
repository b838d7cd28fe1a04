#pragma once

#include "platform/core/Json.h"
#include "platform/ui/Forward.h"

#include <string>
#include <vector>

class TLBLabel;
class UIFont;
class UILabel;

// What the product pages of the fixed-income and bill families share: their heads' labels, the rolling notices,
// the share body and the agreement page. Main thread.
namespace FinanceProductPage {

// A left-aligned label on a clear background, added to the parent.
Ref<TLBLabel> headLabel(UIView& parent, const std::string& text, const Ref<UIFont>& font, const Ref<UIColor>& color);
// Sizes the view to fit and places it at (x, y).
void placeFitted(UIView& view, double x, double y);
// The value then `unit` in bold 12, white, the value's own characters in the larger bold size; sized to fit.
void showFigure(const Ref<TLBLabel>& label, const std::string& value, const std::string& unit, double valueSize);
// A head footer's text: red in 14, its first `captionLength` characters dark grey.
void showFooterText(const Ref<TLBLabel>& label, const std::string& text, size_t captionLength);

// One rolling label per notice text: W − 50 wide, `height` high, Arial 13 in orange on white.
std::vector<Ref<UILabel>> noticeLabels(const std::vector<std::string>& texts, double height);
// The share sheet's body of a product; `download` is the address the text offers the app at.
Json shareBody(const std::string& name, const std::string& description, const std::string& link,
    const std::string& packageNo, const std::string& download);
// Opens the family's agreement page ("/…_user_agreement.html" on the store's mobile web host) through the plug-in
// bus, titled "用户协议" with a close button.
void openAgreement(const Ref<NSObject>& screen, const std::string& page);

}
