/*
 * Lays out a voucher order's header once, at init: a background picture, then one label per key
 * with the value of the same index appended. Without a key array only the picture is shown.
 */
#include "src/checkout/vouchers/TLZKQTopView.h"

#include "src/shell/JumpSupport.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLZKQTopView)

void TLZKQTopView::initWithFrame(const CGRect& frame, const Json& data)
{
    UIView::initWithFrame(frame);
    auto background = std::make_shared<UIImageView>();
    background->initWithFrame(bounds());
    background->setImage(UIImage::imageNamed("bg03.png"));
    addSubview(background);
    auto keys = JumpSupport::valueFor(data, "keyArray");
    auto values = JumpSupport::valueFor(data, "valueArray");
    if (!keys.is_array())
        return;
    auto font = UIFont::systemFontOfSize(14);
    for (size_t index = 0; index < keys.size(); ++index) {
        auto key = keys[index].is_string() ? keys[index].get<std::string>() : std::string();
        auto value = values.is_array() && index < values.size() && values[index].is_string()
            ? values[index].get<std::string>()
            : std::string();
        // Lines start 18 points apart and are 16 high, so index 1 sits at y 28, and a height of 90
        // holds four lines (the fourth ends at 80).
        auto line
            = TLBLabel::getWithFrame(CGRectMake(10, 10 + 18.0 * static_cast<double>(index), frame.size.width - 20, 16),
                key + value, ControlStyle::rgbColor(153, 153, 153), font);
        // The range counts UTF-16 units, not bytes: after a label of three Chinese characters (9
        // bytes) the red starts at 3.
        if (index == 1 && !value.empty())
            line->setTextColor(ControlStyle::rgbColor(239, 48, 48), font,
                NSRange { Text::utf16Length(key), Text::utf16Length(value) });
        addSubview(line);
    }
}
