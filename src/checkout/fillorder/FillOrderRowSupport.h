#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/core/Decimal.h"
#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/NSParagraphStyle.h"

#include <string>

class TLBButton;
class UIColor;
class UIImageView;
class UILabel;
class UITableViewCell;
class UIView;

// Drawing pieces the fill-order rows share. Sizes are points; W is the device profile's screen width.
namespace FillOrderRowSupport {

double screenWidth();
// A plain view of the colour added to the host.
Ref<UIView> panelIn(UIView& host, const CGRect& frame, const Ref<UIColor>& colour);
// The right arrow "Details_Btn_Right" (9 by 14) at x W - 24, centred on `centreY`.
Ref<UIImageView> arrowIn(UIView& host, double centreY);
// A one-pixel line of the light line grey.
Ref<UIView> hairlineIn(UIView& host, double x, double y, double width);
// The size of the text in the system font of the size, wrapped at the width (unbounded height).
CGSize textSize(const std::string& text, double fontSize, double width, NSLineBreakMode mode);
// The cell's content cleared of every subview; rows that are drawn anew on each fill call start here.
void clearContent(UITableViewCell& cell);
// A row cell without selection style, built with a reuse identifier.
void prepareRow(UITableViewCell& cell);

// The fill orders' bottom bar, 46 points high along the bottom of the host: "提交订单" at the right calling the
// action, left of it the amount due with two decimals in bold red, and "应付金额:" `labelGap` points left of that.
struct SubmitBar {
    Ref<UIImageView> bar;
    Ref<TLBButton> button;
    Ref<UILabel> amount;
    Ref<UILabel> caption;
};
SubmitBar submitBarIn(UIView& host, const Decimal& payAmount, const TLBControlAction& action, double labelGap);

}
