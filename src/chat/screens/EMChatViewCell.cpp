/*
 * Extends the basic row with a delivery indicator for sent messages and computes the row height
 * from the model. Layout reads the message status and shows a spinner, a resend button or neither
 * beside the bubble. Pressing the button only asks for confirmation; once confirmed, a router
 * event carries this cell up to whoever does the sending.
 */
#include "src/chat/screens/EMChatViewCell.h"

#include "src/chat/screens/ChatRouterEvent.h"
#include "src/chat/screens/EMChatBaseBubbleView.h"
#include "src/chat/screens/MessageModel.h"
#include "src/ui/base/ViewController.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIActivityIndicatorView.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIViewController.h"

#include <cmath>

TULO_REGISTER_CLASS(EMChatViewCell)

void EMChatViewCell::initWithMessageModel(const Ref<MessageModel>& model, const std::string& reuseIdentifier)
{
    EMChatViewBaseCell::initWithMessageModel(model, reuseIdentifier);
    // Received rows, and rows made without a model, never get the indicator views. layoutSubviews
    // recognises them by the null activityView.
    if (!model || !model->isSender)
        return;
    // One container holds both button and spinner, so they share a position and can be hidden
    // together. It stays hidden until layout has read a status.
    activityView = std::make_shared<UIView>();
    activityView->initWithFrame(CGRectMake(0, 0, 20, 20));
    activityView->setHidden(true);
    contentView()->addSubview(activityView);
    retryButton = UIButton::buttonWithType(UIButtonType::Custom);
    retryButton->setFrame(CGRectMake(0, 0, 20, 20));
    retryButton->setBackgroundImage(UIImage::imageNamed("ZXKF_weisongda_da"), UIControlState::Normal);
    retryButton->addTarget(self<EMChatViewCell>(), &EMChatViewCell::retryButtonPressed, UIControlEvents::TouchUpInside);
    activityView->addSubview(retryButton);
    activtiy = std::make_shared<UIActivityIndicatorView>();
    activtiy->initWithActivityIndicatorStyle(UIActivityIndicatorViewStyle::Gray);
    activtiy->setBackgroundColor(UIColor::clearColor());
    activityView->addSubview(activtiy);
}

double EMChatViewCell::heightForMessageModel(const MessageModel& model)
{
    // The fraction is dropped, then a received message gets 25 for the name line. A bubble of 76
    // makes a sent row 96 high and a received one 121. Below 40 the result is 60, the head's 40
    // plus 10 above and below.
    double height = std::trunc(bubbleViewHeightForMessageModel(model)) + (model.isSender ? 0 : 25);
    return height < 40 ? 60 : height + 20;
}

double EMChatViewCell::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&, const MessageModel& model)
{
    return heightForMessageModel(model);
}

void EMChatViewCell::layoutSubviews()
{
    // The base layout must run first, because the indicator is placed from the bubble's final
    // frame.
    EMChatViewBaseCell::layoutSubviews();
    auto model = messageModel();
    if (!activityView || !model || !bubbleView)
        return;
    // The status is read only during layout, so a change becomes visible with the next layout
    // pass. Status 1 shows the spinner, 2 hides everything and 3 offers the resend button; another
    // value leaves the indicator as it was.
    switch (model->status()) {
    case 1:
        activityView->setHidden(false);
        retryButton->setHidden(true);
        activtiy->setHidden(false);
        activtiy->startAnimating();
        break;
    case 2:
        activityView->setHidden(true);
        activtiy->stopAnimating();
        break;
    case 3:
        activityView->setHidden(false);
        activtiy->stopAnimating();
        activtiy->setHidden(true);
        retryButton->setHidden(false);
        break;
    default:
        break;
    }
    auto bubble = bubbleView->frame();
    auto size = activityView->frame().size;
    // Vertically centred on the bubble with a gap of 5: for a bubble at 115, 10 with a height of
    // 76, the indicator lands at 90, 38.
    activityView->setFrame(CGRectMake(bubble.origin.x - size.width - 5,
        bubble.origin.y + bubble.size.height / 2 - size.height / 2, size.width, size.height));
}

void EMChatViewCell::retryButtonPressed(UIControl&)
{
    auto screen = ViewController::viewController(*this);
    // Ends editing first, so that the keyboard is gone when the alert appears.
    if (screen && screen->view())
        screen->view()->endEditing(true);
    // The member holds a reference to the alert after this method returns; the next press replaces
    // it.
    _resendAlert = std::make_shared<TLCusomAlertView>();
    _resendAlert->initWithContentView(nullptr, std::string("确认重新发送该消息？"), std::nullopt, false,
        std::static_pointer_cast<TLCusomAlertViewDelegate>(self<EMChatViewCell>()), std::string("取消"), { "重发" });
    _resendAlert->tag = resendAlertTag;
    _resendAlert->show();
}

void EMChatViewCell::customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex)
{
    // Index 1 is the resend button; with another index, or an alert with a different tag, nothing
    // is posted.
    if (alert.tag != resendAlertTag || buttonIndex != 1)
        return;
    ChatRouter::post(*this, "kResendButtonTapEventName",
        { { "kShouldResendCell", Value(std::static_pointer_cast<NSObject>(self<EMChatViewCell>())) } });
}
