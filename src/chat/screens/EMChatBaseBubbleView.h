#pragma once

#include "platform/ui/UIView.h"

class MessageModel;
class UIGestureRecognizer;
class UIImageView;

// The bubble inside a message row: the background picture of its direction, one subclass per message kind with its
// preferred size (sizeThatFits) and its row height for a model without a view (heightForBubbleWithObject), and a tap
// that posts a router event up the chain. Content sits 8 points inside the background and 5 more on the pointer's
// side. Main thread.
class EMChatBaseBubbleView : public UIView {
    TULO_OBJECT(EMChatBaseBubbleView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    virtual void setModel(const Ref<MessageModel>& model);
    const Ref<MessageModel>& model() const { return _model; }
    // Keeps the bubble's own size.
    CGSize sizeThatFits(CGSize size) const override;
    static double heightForBubbleWithObject(const MessageModel& model);
    virtual void bubbleViewPressed(UIGestureRecognizer& recognizer);

    Ref<UIImageView> backImageView;

protected:
    // The content's left edge: 8 for a sent message, 13 for a received one.
    double contentX() const;
    void postEvent(const std::string& name) const;

private:
    Ref<MessageModel> _model;
};
