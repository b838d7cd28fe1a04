#pragma once

#include "src/chat/screens/EMChatBaseBubbleView.h"

#include <vector>

class UIImage;
class UILabel;

// A voice message: 81 × 41 whatever its length, the length in seconds with an apostrophe, the playing animation,
// and a red dot on a received message until it has been played.
class EMChatAudioBubbleView final : public EMChatBaseBubbleView {
    TULO_OBJECT(EMChatAudioBubbleView, EMChatBaseBubbleView)
public:
    void initWithFrame(const CGRect& frame) override;
    void setModel(const Ref<MessageModel>& model) override;
    CGSize sizeThatFits(CGSize size) const override;
    static double heightForBubbleWithObject(const MessageModel& model);
    void layoutSubviews() override;
    void bubbleViewPressed(UIGestureRecognizer& recognizer) override;
    void startAudioAnimation();
    void stopAudioAnimation();

    Ref<UIImageView> animationImageView;
    Ref<UILabel> timeLabel;
    Ref<UIView> isReadView;
    std::vector<Ref<UIImage>> senderAnimationImages;
    std::vector<Ref<UIImage>> recevierAnimationImages;
};
