#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/core/Json.h"
#include "platform/ui/Forward.h"

#include <string>
#include <vector>

class TLBLabel;
class UIFont;
class UIImageView;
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

// The red body of a product head: its background, the three white captions (13), the three values (bold 12) and
// the tag area, all still empty.
struct HeadBody {
    Ref<TLBLabel> rateCaption;
    Ref<TLBLabel> amountCaption;
    Ref<TLBLabel> termCaption;
    Ref<TLBLabel> rateValue;
    Ref<TLBLabel> amountValue;
    Ref<TLBLabel> termValue;
    Ref<UIView> tags;
};
HeadBody addHeadBody(UIView& head);

// The white strip under a product head: the sold share, a separator, the issue total (shrinking to fit, down to
// half size) and a bottom line; 45 high at y in the parent, as wide as the screen.
struct HeadStrip {
    Ref<UIView> view;
    Ref<TLBLabel> sold;
    Ref<UIImageView> separator;
    Ref<TLBLabel> total;
    Ref<UIView> bottomLine;
};
HeadStrip addHeadStrip(UIView& parent, double y);

// One rolling label per notice text: W − 50 wide, `height` high, Arial 13 in orange on white.
std::vector<Ref<UILabel>> noticeLabels(const std::vector<std::string>& texts, double height);
// The share sheet's body of a product; `download` is the address the text offers the app at.
Json shareBody(const std::string& name, const std::string& description, const std::string& link,
    const std::string& packageNo, const std::string& download);
// A bar as wide as given and 30 high in bar grey, with "完成" (69 × 30 at its right edge) sending the action.
Ref<UIView> doneBar(double width, const TLBControlAction& done);
// The animation duration in seconds of a keyboard notification's user info; 0 without one.
double keyboardDuration(const Json& userInfo);

// Opens the family's agreement page ("/…_user_agreement.html" on the store's mobile web host) through the plug-in
// bus, titled "用户协议" with a close button.
void openAgreement(const Ref<NSObject>& screen, const std::string& page);

}
