/*
 * Displays a short message that fades out and then hides itself. The view starts hidden; a caller
 * sets the text first and then calls showNoteView, which can be used again later.
 */
#include "src/ShareModule/SDK/TCWeiBoSDK/RelayModule/UINoteView.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(UINoteView)

void UINoteView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    setHidden(true);
    // Touches pass through to the views below, even when the notice covers a whole screen.
    userInteractionEnabled = false;
    panel = std::make_shared<UIView>();
    // The panel spans 25 to 185 from the top, around the picture centred at 75 and the message
    // from 105 to 165. It is added first so that it lies behind both.
    panel->initWithFrame(CGRect { { (frame.size.width - 160) / 2, 105 - 80 }, { 160, 160 } });
    panel->setBackgroundColor(UIColor::blackColor());
    panel->layer()->cornerRadius = 3;
    addSubview(panel);
    picture = std::make_shared<UIImageView>();
    picture->initWithImage(UIImage::imageNamed("netError.png"));
    picture->setCenter(CGPoint { frame.size.width / 2, 105 - 30 });
    addSubview(picture);
    message = std::make_shared<UILabel>();
    message->initWithFrame(CGRect { { (frame.size.width - 140) / 2, 105 }, { 140, 60 } });
    message->setTextColor(UIColor::whiteColor());
    message->setFont(UIFont::systemFontOfSize(15));
    // Zero means no limit, so a long message wraps.
    message->numberOfLines = 0;
    message->setTextAlignment(NSTextAlignment::Center);
    message->setBackgroundColor(UIColor::clearColor());
    addSubview(message);
}

void UINoteView::setNoteText(const std::string& text)
{
    if (!text.empty())
        message->setText(text);
}

void UINoteView::showNoteView()
{
    setHidden(false);
    // The previous fade left these at 0, so they have to be set again before each showing.
    panel->setAlpha(0.6);
    message->setAlpha(1);
    picture->setAlpha(1);
    const auto weakSelf = this->weakSelf<UINoteView>();
    UIView::animateWithDuration(
        3,
        [weakSelf] {
            if (const auto self = weakSelf.lock()) {
                self->panel->setAlpha(0);
                self->message->setAlpha(0);
                self->picture->setAlpha(0);
            }
        },
        [weakSelf](bool) {
            // Hidden only once the fade has ended; hiding earlier would cut it off.
            if (const auto self = weakSelf.lock())
                self->setHidden(true);
        });
}
