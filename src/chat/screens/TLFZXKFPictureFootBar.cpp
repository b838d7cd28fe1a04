/*
 * Builds the bar once and then lets setCount drive it. initWithWidth creates the send button, the
 * optional preview button and the badge, and ends with a count of 0. From then on the picker
 * reports each change of its selection through setCount, which needs those views to exist.
 */
#include "src/chat/screens/TLFZXKFPictureFootBar.h"

#include "src/chat/core/TLFZXKFEMRegistUtil.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(TLFZXKFPictureFootBar)

namespace {

Ref<UIColor> pictureGreen() { return UIColor::colorWithRed(58 / 255.0, 161 / 255.0, 26 / 255.0, 1); }

Ref<TLBButton> footButton(const CGRect& frame, const std::string& title, const Ref<UIColor>& colour,
    std::function<void()> action)
{
    // The button keeps the action as long as it lives, so an action that owns the bar would keep
    // both alive. An empty action makes the tap do nothing.
    auto button = TLBButton::getWithFrame(frame, TLBControlAction([action = std::move(action)](UIControl&) {
        if (action)
            action();
    }));
    button->setTitle(title, UIControlState::Normal);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(16));
    button->setTitleColor(colour, UIControlState::Normal);
    button->setTitleColor(UIColor::colorWithRed(204 / 255.0, 204 / 255.0, 204 / 255.0, 1), UIControlState::Disabled);
    return button;
}

}

void TLFZXKFPictureFootBar::initWithWidth(
    double width, double bottom, std::function<void()> send, std::function<void()> preview)
{
    // A bottom of 667 puts the bar's top at 622.
    UIImageView::initWithFrame(CGRectMake(0, bottom - barHeight, width, barHeight));
    auto background = UIImage::imageNamed("ZXKF_messageToolbarBg");
    // The top 10 rows keep their height when the picture is stretched; only what lies below them
    // grows.
    setImage(background ? background->stretchableImageWithLeftCapWidth(0, 10) : nullptr);
    // An image view ignores touches by default, and the buttons inside it would get none.
    userInteractionEnabled = true;
    if (preview) {
        btnBrose = footButton(CGRectMake(0, 0, 65, barHeight), "预览",
            UIColor::colorWithRed(0x33 / 255.0, 0x33 / 255.0, 0x33 / 255.0, 1), std::move(preview));
        addSubview(btnBrose);
    }
    btnSend = footButton(CGRectMake(width - 65, 0, 65, barHeight), "发送", pictureGreen(), std::move(send));
    addSubview(btnSend);
    labNum = std::make_shared<UILabel>();
    labNum->initWithFrame(CGRectMake(0, 0, 20, 20));
    // Centred on the send button's left edge, x 310 in a bar 375 wide. It is added after the
    // button and so lies over it.
    labNum->setCenter(CGPointMake(width - 65, barHeight / 2));
    labNum->setTextColor(UIColor::whiteColor());
    labNum->setFont(UIFont::systemFontOfSize(14));
    labNum->setTextAlignment(NSTextAlignment::Center);
    labNum->setBackgroundColor(pictureGreen());
    labNum->layer()->cornerRadius = 10;
    // The radius is half the side, but the label's background shows as a circle only when clipped
    // to it.
    labNum->layer()->masksToBounds = true;
    addSubview(labNum);
    setCount(0);
}

void TLFZXKFPictureFootBar::setCount(long count)
{
    // A negative count is treated like 0.
    bool hasAny = count > 0;
    labNum->setHidden(!hasAny);
    btnSend->setEnabled(hasAny);
    if (btnBrose)
        btnBrose->setEnabled(hasAny);
    if (!hasAny)
        return;
    labNum->setText(std::to_string(count));
    // Runs for every positive count, even one equal to the last.
    TLFZXKFEMRegistUtil::aninamtionShrinkQuick(labNum);
}
