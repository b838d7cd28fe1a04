#pragma once

#include "src/chat/screens/EMChatBaseBubbleView.h"

// A picture (and a big emoticon): its longer side drawn at 120 points.
class EMChatImageBubbleView : public EMChatBaseBubbleView {
    TULO_OBJECT(EMChatImageBubbleView, EMChatBaseBubbleView)
public:
    void initWithFrame(const CGRect& frame) override;
    void setModel(const Ref<MessageModel>& model) override;
    CGSize sizeThatFits(CGSize size) const override;
    static double heightForBubbleWithObject(const MessageModel& model);
    void layoutSubviews() override;
    void bubbleViewPressed(UIGestureRecognizer& recognizer) override;

    Ref<UIImageView> imageView;
};
