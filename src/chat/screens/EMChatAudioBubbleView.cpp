/*
 * Shows one voice message in a bubble of fixed size, with a still or moving sound picture. The
 * views and both sets of frames are made once in initWithFrame; setModel then fills them for a
 * message, and layoutSubviews places them by its direction. A tap only posts an event: the
 * animation follows the model's isPlaying at the next setModel, or a direct start or stop.
 */
#include "src/chat/screens/EMChatAudioBubbleView.h"

#include "src/chat/screens/MessageModel.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

namespace {

constexpr double animationSide = 25;
constexpr double dotSide = 10;

// Loads the pictures numbered 000 to 003 and skips those not found, so the list can be shorter
// than four or empty. The separator is there because the two directions name their files
// differently: "chat_sender_audio_playing_000" but "chat_receiver_audio_playing000".
std::vector<Ref<UIImage>> framesNamed(const std::string& stem, const char* separator)
{
    std::vector<Ref<UIImage>> frames;
    for (int index = 0; index < 4; ++index) {
        if (auto frame = UIImage::imageNamed(stem + separator + "00" + std::to_string(index)))
            frames.push_back(frame);
    }
    return frames;
}

}

TULO_REGISTER_CLASS(EMChatAudioBubbleView)

void EMChatAudioBubbleView::initWithFrame(const CGRect& frame)
{
    EMChatBaseBubbleView::initWithFrame(frame);
    animationImageView = std::make_shared<UIImageView>();
    animationImageView->initWithFrame(CGRectMake(0, 0, animationSide, animationSide));
    // One second for a whole round, so four frames show for a quarter of a second each.
    animationImageView->animationDuration = 1;
    addSubview(animationImageView);
    timeLabel = std::make_shared<UILabel>();
    timeLabel->initWithFrame(CGRectMake(0, 0, 30, 15));
    timeLabel->setFont(UIFont::boldSystemFontOfSize(14));
    timeLabel->setTextAlignment(NSTextAlignment::Center);
    timeLabel->setTextColor(UIColor::grayColor());
    timeLabel->setBackgroundColor(UIColor::clearColor());
    addSubview(timeLabel);
    isReadView = std::make_shared<UIView>();
    isReadView->initWithFrame(CGRectMake(0, 0, dotSide, dotSide));
    isReadView->setBackgroundColor(UIColor::redColor());
    isReadView->layer()->cornerRadius = dotSide / 2;
    isReadView->setClipsToBounds(true);
    addSubview(isReadView);
    senderAnimationImages = framesNamed("chat_sender_audio_playing", "_");
    recevierAnimationImages = framesNamed("chat_receiver_audio_playing", "");
}

void EMChatAudioBubbleView::setModel(const Ref<MessageModel>& model)
{
    // Comes first because it stores the model that layoutSubviews reads for the direction.
    EMChatBaseBubbleView::setModel(model);
    if (!model)
        return;
    timeLabel->setText(std::to_string(model->time) + "'");
    if (model->isSender) {
        // Both branches set the dot, the still picture and the frames, so nothing stays from a
        // message of the other direction.
        isReadView->setHidden(true);
        animationImageView->setImage(UIImage::imageNamed("chat_sender_audio_playing_full"));
        animationImageView->animationImages = senderAnimationImages;
    } else {
        isReadView->setHidden(model->isPlayed);
        animationImageView->setImage(UIImage::imageNamed("chat_receiver_audio_playing_full"));
        animationImageView->animationImages = recevierAnimationImages;
    }
    // Runs after the frames are chosen, so a start plays those of the right direction. The stop
    // matters too: it ends an animation begun for the message shown before.
    if (model->isPlaying)
        startAudioAnimation();
    else
        stopAudioAnimation();
}

// The offered size is ignored. The height has to stay equal to heightForBubbleWithObject, which
// answers for the row without a view.
CGSize EMChatAudioBubbleView::sizeThatFits(CGSize) const { return { 81, 41 }; }

double EMChatAudioBubbleView::heightForBubbleWithObject(const MessageModel&) { return 41; }

void EMChatAudioBubbleView::layoutSubviews()
{
    EMChatBaseBubbleView::layoutSubviews();
    auto size = bounds().size;
    double middle = size.height / 2;
    if (model() && model()->isSender) {
        // Laid out from the right edge. At 81 × 41 the picture starts at 81 - 5 - 25 - 8 = 43 and
        // the label at 43 - 5 - 30 = 8; the dot needs no place, as setModel hides it for a sent
        // message.
        animationImageView->setFrame(
            CGRectMake(size.width - 5 - animationSide - 8, middle - animationSide / 2, animationSide, animationSide));
        timeLabel->setFrame(CGRectMake(animationImageView->frame().origin.x - 5 - 30, middle - 7.5, 30, 15));
        return;
    }
    // Also taken when there is no model. The picture spans 13 to 38 and the label 48 to 78.
    animationImageView->setImage(UIImage::imageNamed("chat_receiver_audio_playing_full"));
    animationImageView->setFrame(CGRectMake(13, middle - animationSide / 2, animationSide, animationSide));
    timeLabel->setFrame(CGRectMake(13 + animationSide + 10, middle - 7.5, 30, 15));
    auto label = timeLabel->frame();
    // Centres the dot on the label's right end and the bubble's top edge: x is 73 and y is -5.
    // Half of it lies above the bubble, so clipping the bubble to its bounds would cut it.
    isReadView->setFrame(CGRectMake(label.origin.x + label.size.width - dotSide / 2, -dotSide / 2, dotSide, dotSide));
}

void EMChatAudioBubbleView::bubbleViewPressed(UIGestureRecognizer&)
{
    postEvent("kRouterEventAudioBubbleTapEventName");
}

void EMChatAudioBubbleView::startAudioAnimation() { animationImageView->startAnimating(); }

void EMChatAudioBubbleView::stopAudioAnimation() { animationImageView->stopAnimating(); }
