#pragma once

#include "src/chat/screens/EMChatBaseBubbleView.h"

class TLFZXKFFaceLabel;

// A text message: the emoticon label, at most screen width − 150 wide; a tap on a link posts it.
class EMChatTextBubbleView final : public EMChatBaseBubbleView {
    TULO_OBJECT(EMChatTextBubbleView, EMChatBaseBubbleView)
public:
    void initWithFrame(const CGRect& frame) override;
    void setModel(const Ref<MessageModel>& model) override;
    CGSize sizeThatFits(CGSize size) const override;
    static double heightForBubbleWithObject(const MessageModel& model);
    void layoutSubviews() override;
    void bubbleViewPressed(UIGestureRecognizer& recognizer) override;

    Ref<TLFZXKFFaceLabel> textLabel;
};
