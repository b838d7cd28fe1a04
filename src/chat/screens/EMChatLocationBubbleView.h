#pragma once

#include "src/chat/screens/EMChatBaseBubbleView.h"

class UILabel;

// A location: the map preview with the address along its foot; at least 116 points wide.
class EMChatLocationBubbleView final : public EMChatBaseBubbleView {
    TULO_OBJECT(EMChatLocationBubbleView, EMChatBaseBubbleView)
public:
    void initWithFrame(const CGRect& frame) override;
    void setModel(const Ref<MessageModel>& model) override;
    CGSize sizeThatFits(CGSize size) const override;
    static double heightForBubbleWithObject(const MessageModel& model);
    void layoutSubviews() override;
    void bubbleViewPressed(UIGestureRecognizer& recognizer) override;

    Ref<UIImageView> locationImageView;
    Ref<UILabel> addressLabel;
};
