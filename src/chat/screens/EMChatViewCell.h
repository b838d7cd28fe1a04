#pragma once

#include "src/chat/screens/EMChatViewBaseCell.h"
#include "src/ui/controls/TLCusomAlertView.h"

class UIActivityIndicatorView;
class UIButton;
class UIControl;

// A message row with, for a sent message, the sending spinner or the resend button left of the bubble. The row's
// height comes from the model alone. Answers YES to becoming first responder, for the message menu.
class EMChatViewCell final : public EMChatViewBaseCell, public TLCusomAlertViewDelegate {
    TULO_OBJECT(EMChatViewCell, EMChatViewBaseCell)
public:
    static constexpr long resendAlertTag = 20160518;

    void initWithMessageModel(const Ref<MessageModel>& model, const std::string& reuseIdentifier) override;
    static double tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath, const MessageModel& model);
    static double heightForMessageModel(const MessageModel& model);
    void layoutSubviews() override;
    bool canBecomeFirstResponder() const override { return true; }
    void retryButtonPressed(UIControl& sender);
    void customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex) override;

    Ref<UIView> activityView;
    Ref<UIActivityIndicatorView> activtiy;
    Ref<UIButton> retryButton;

private:
    Ref<TLCusomAlertView> _resendAlert;
};
