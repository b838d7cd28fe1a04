/*
 * Gives message bubbles their background, their tap and their way to post events. setModel stores
 * the message and picks the picture for its direction; the tap reaches bubbleViewPressed, which
 * sends an event name and the stored message through ChatRouter.
 */
#include "src/chat/screens/EMChatBaseBubbleView.h"

#include "src/chat/screens/ChatRouterEvent.h"
#include "src/chat/screens/MessageModel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UITapGestureRecognizer.h"

TULO_REGISTER_CLASS(EMChatBaseBubbleView)

void EMChatBaseBubbleView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    backImageView = std::make_shared<UIImageView>();
    backImageView->initWithFrame(bounds());
    // Lets the background follow the bubble when it is resized after this first layout.
    backImageView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    backImageView->userInteractionEnabled = true;
    addSubview(backImageView);
    auto tap = std::make_shared<UITapGestureRecognizer>();
    // A pointer to a virtual method calls the subclass's override, so a subclass changes its tap
    // by overriding bubbleViewPressed, without a second recognizer.
    tap->initWithTarget(self<EMChatBaseBubbleView>(), &EMChatBaseBubbleView::bubbleViewPressed);
    addGestureRecognizer(tap);
    setBackgroundColor(UIColor::clearColor());
}

void EMChatBaseBubbleView::setModel(const Ref<MessageModel>& model)
{
    _model = model;
    // No model counts as received, as it does in contentX.
    bool isSender = model && model->isSender;
    auto picture = UIImage::imageNamed(isSender ? "ZXKF_qipao_yonghu" : "ZXKF_qipao_kefu");
    backImageView->setImage(picture ? picture->stretchableImageWithLeftCapWidth(isSender ? 5 : 43, 38) : nullptr);
}

CGSize EMChatBaseBubbleView::sizeThatFits(CGSize) const { return bounds().size; }

// Static, so a subclass hides this method instead of overriding it; a call that names the base
// class gets 30.
double EMChatBaseBubbleView::heightForBubbleWithObject(const MessageModel&) { return 30; }

void EMChatBaseBubbleView::bubbleViewPressed(UIGestureRecognizer&)
{
    postEvent("kRouterEventChatCellBubbleTapEventName");
}

double EMChatBaseBubbleView::contentX() const { return _model && _model->isSender ? 8 : 13; }

void EMChatBaseBubbleView::postEvent(const std::string& name) const
{
    ChatRouter::post(*this, name, { { "message", Value(std::static_pointer_cast<NSObject>(_model)) } });
}
