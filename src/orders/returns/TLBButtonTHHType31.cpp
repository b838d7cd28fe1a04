/*
 * Builds the ready-styled buttons of the returns screens and the two-tone region text shown on the
 * address drop-downs. The tick and radio styles and the fold style go through one shared builder
 * and differ in images and insets; the drop-down and the type choice set themselves up. The type
 * choice also needs its own class, because it replaces the title and image rectangles. The insets
 * are worked out when the button is made, so they suit the frame and title it was made for.
 */
#include "src/orders/returns/TLBButtonTHHType31.h"

#include "src/foundation/TLBExtensionString.h"
#include "src/foundation/TLBTool.h"
#include "src/orders/returns/TLMWdtlTHHApplyDetail.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(TLBButtonTHHType31)

CGRect TLBButtonTHHType31::titleRectForContentRect(const CGRect&) const
{
    // The whole face, whatever the content rectangle says: the image takes no room from the title,
    // so a centred title stays centred when the corner mark appears.
    return CGRectMake(0, 0, frame().size.width, frame().size.height);
}

CGRect TLBButtonTHHType31::imageRectForContentRect(const CGRect&) const { return CGRectMake(0, 0, 20, 20); }

namespace {

// Opposite insets such as -10 and 10 move the image left and the title right, which opens the gap
// between them. A null `selected` sets no picture for the selected state.
Ref<TLBButton> styled(const TLBControlAction& action, const CGRect& frame, const char* normal, const char* selected,
    double imageLeft, double titleLeft, double fontSize = 12, Ref<UIColor> color = ControlStyle::rgbColor(51, 51, 51))
{
    auto button = TLBButton::getWithFrame(frame, action);
    button->setImage(UIImage::imageNamed(normal), UIControlState::Normal);
    if (selected)
        button->setImage(UIImage::imageNamed(selected), UIControlState::Selected);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(fontSize));
    button->setTitleColor(color, UIControlState::Normal);
    button->setImageEdgeInsets(UIEdgeInsetsMake(0, imageLeft, 0, 0));
    button->setTitleEdgeInsets(UIEdgeInsetsMake(0, titleLeft, 0, 0));
    button->exclusiveTouch = true;
    return button;
}

}

Ref<TLBButton> THHGetDropDownButton(const TLBControlAction& action, const CGRect& frame)
{
    auto button = TLBButton::getWithFrame(frame, action);
    button->setImage(UIImage::imageNamed("down_arrow_gray"), UIControlState::Normal);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(12));
    button->setTitleColor(ControlStyle::rgbColor(51, 51, 51), UIControlState::Normal);
    // Pushes the arrow to the right end: a button 100 wide gets a left inset of 83. The title's
    // right inset of 20 below keeps long text off the arrow. The width is read once here, so a
    // later change of width needs a new inset.
    button->setImageEdgeInsets(UIEdgeInsetsMake(0, frame.size.width - 17, 0, 0));
    button->setTitleEdgeInsets(UIEdgeInsetsMake(0, -5, 0, 20));
    button->layer()->borderWidth = TLBTool::scaleAdaptWidth(1);
    button->layer()->borderColor = ControlStyle::rgbColor(210, 210, 210);
    button->layer()->cornerRadius = 2;
    button->layer()->masksToBounds = true;
    button->exclusiveTouch = true;
    return button;
}

Ref<TLBButton> THHGetTickButton(const TLBControlAction& action, const CGRect& frame)
{
    return styled(action, frame, "icon_duigou0101", "icon_duigou0102", -10, 10);
}

Ref<TLBButton> THHGetRadioButton(const TLBControlAction& action, const CGRect& frame)
{
    auto button = styled(action, frame, "weixuanzhong", "xuanzhong", -8, 8);
    button->setContentVerticalAlignment(UIControlContentVerticalAlignment::Center);
    return button;
}

Ref<TLBButton> THHGetRedTickButton(const TLBControlAction& action, const CGRect& frame)
{
    return styled(action, frame, "icon_duigou0101", "select_red", -12, 12);
}

Ref<TLBButton> THHGetFoldButton(const TLBControlAction& action, const CGRect& frame)
{
    auto font = UIFont::systemFontOfSize(13);
    // The arrow is to stand behind the title, so it moves right by the width of this text; a title
    // of another width needs another shift.
    auto width = TLBExtension::tlSizeWithFont("收起", font, CGSizeMake(1000, 100), 0).width;
    auto button
        = styled(action, frame, "group_btn_arrow_down", nullptr, 0, -21, 13, ControlStyle::rgbColor(153, 153, 153));
    // Equal and opposite left and right insets shift the image without squeezing it. These two
    // calls replace the insets that styled has just set.
    button->setImageEdgeInsets(UIEdgeInsetsMake(0, width, 0, -width));
    button->setTitleEdgeInsets(UIEdgeInsetsMake(0, -21, 0, 21));
    return button;
}

Ref<TLBButtonTHHType31> THHGetType31Button(
    const TLBControlAction& action, const std::string& title, const CGRect& frame)
{
    // The class is named explicitly so that the button made is the one with the overridden
    // rectangles.
    auto button = TLBButton::getWithFrame<TLBButtonTHHType31>(frame, action);
    // Unlike the other styles, a type choice may be touched together with another control.
    button->exclusiveTouch = false;
    auto caps = UIEdgeInsetsMake(10, 10, 10, 10);
    auto background = [&caps](const char* name) {
        // Ten points on every side stay unstretched, so the corners keep their shape at any button
        // size. A missing picture gives no background.
        auto image = UIImage::imageNamed(name);
        return image ? image->resizableImageWithCapInsets(caps) : nullptr;
    };
    button->setBackgroundImage(background("btn_30_normal"), UIControlState::Normal);
    button->setBackgroundImage(background("btn_30_select"), UIControlState::Selected);
    button->setBackgroundImage(background("btn_30_disable"), UIControlState::Disabled);
    // The image is set for the selected state alone, so the corner mark comes and goes with the
    // selection.
    button->setImage(UIImage::imageNamed("btn_31_select_jiaobiao"), UIControlState::Selected);
    button->setTitle(title, UIControlState::Normal);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(12));
    button->titleLabel()->setTextAlignment(NSTextAlignment::Center);
    button->setTitleColor(ControlStyle::rgbColor(102, 102, 102), UIControlState::Normal);
    button->setTitleColor(ControlStyle::rgbColor(102, 102, 102), UIControlState::Highlighted);
    button->setTitleColor(ControlStyle::rgbColor(204, 204, 204), UIControlState::Disabled);
    button->setTitleColor(ControlStyle::rgbColor(239, 48, 48), UIControlState::Selected);
    return button;
}

double THHLineHeight(double size)
{
    // The size is cut to a whole number for the sample text only: 12.5 measures the text ending in
    // 12, in a 12.5-point font. The height bound is 1.3 times the size, 15.6 for 12 points.
    return TLBExtension::tlSizeWithFont("测试字体" + std::to_string(static_cast<int>(size)),
        UIFont::systemFontOfSize(size), CGSizeMake(ControlStyle::screenWidth(), 1.3 * size), 0)
        .height;
}

void THHSetAddressAreaTitle(const TLMWdtlTHHApplyDetailAddressOverall* address, TLBButton& button)
{
    auto unitName = [](const Ref<TLMWdtlTHHApplyDetailAddressUnit>& unit) {
        return unit ? unit->selectedAddressName : std::string();
    };
    std::string state = address ? address->stateName : std::string();
    std::string city = address ? address->cityName : std::string();
    // The separators are added even when names are missing, so a null address gives four spaces,
    // and the grey range below still covers the first two.
    auto head = state + " " + city + " ";
    auto full = head + " " + (address ? unitName(address->countyAddressInfo) : std::string()) + " "
        + (address ? unitName(address->townAddressInfo) : std::string());
    auto font = Value(std::static_pointer_cast<NSObject>(UIFont::systemFontOfSize(12)));
    // The whole text starts in dark grey; the province and city part is then recoloured over it.
    auto title = NSMutableAttributedString::create(full,
        { { NSForegroundColorAttributeName,
              Value(std::static_pointer_cast<NSObject>(ControlStyle::rgbColor(51, 51, 51))) },
            { NSFontAttributeName, font } });
    // Ranges of an attributed string count UTF-16 units, not bytes. For 河北省 and 石家庄市 the head is 9
    // units but 23 bytes in UTF-8, and a byte count would run the lighter grey into the county or
    // past the end.
    title->addAttribute(NSForegroundColorAttributeName,
        Value(std::static_pointer_cast<NSObject>(ControlStyle::rgbColor(153, 153, 153))),
        NSMakeRange(0, Text::utf16Length(head)));
    button.setAttributedTitle(title, UIControlState::Normal);
}
