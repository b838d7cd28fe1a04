/*
 * Adds a play button over the inherited picture bubble, whose sizing and picture choice apply
 * unchanged. The button posts its own video event, whereas the inherited press handler still posts
 * the image event.
 */
#include "src/chat/screens/EMChatVideoBubbleView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(EMChatVideoBubbleView)

void EMChatVideoBubbleView::initWithFrame(const CGRect& frame)
{
    EMChatImageBubbleView::initWithFrame(frame);
    videoPlayButton = UIButton::buttonWithType(UIButtonType::Custom);
    videoPlayButton->setFrame(CGRectMake(0, 0, 50, 50));
    videoPlayButton->setBackgroundImage(UIImage::imageNamed("chat_video_play.png"), UIControlState::Normal);
    videoPlayButton->addTarget(
        self<EMChatVideoBubbleView>(), &EMChatVideoBubbleView::playVideoAction, UIControlEvents::TouchUpInside);
    // Added after the base class has added the picture, so the button lies on top of it.
    addSubview(videoPlayButton);
}

void EMChatVideoBubbleView::layoutSubviews()
{
    EMChatImageBubbleView::layoutSubviews();
    auto size = bounds().size;
    // Centred on the whole bubble: one of 141 × 136 puts it at 70.5, 68.
    videoPlayButton->setCenter(CGPointMake(size.width / 2, size.height / 2));
}

void EMChatVideoBubbleView::playVideoAction(UIControl&) { postEvent("kRouterEventChatCellVideoTapEventName"); }
