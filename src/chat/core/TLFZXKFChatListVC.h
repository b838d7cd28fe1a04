#pragma once

#include "src/chat/core/TLFZXKFBaseChatListVC.h"

#include "platform/ui/UIAlertView.h"

#include <string>

class UIControl;

// "客服记录": the user's customer-service conversations, the store's own service first. A tap opens the row's chat,
// or offers the robot when the store's agents are offline; rows but the first can be deleted with their messages. A
// red banner shows while the chat connection is lost. Main thread.
class TLFZXKFChatListVC final : public TLFZXKFBaseChatListVC, public UIAlertViewDelegate {
    TULO_OBJECT(TLFZXKFChatListVC, TLFZXKFBaseChatListVC)
public:
    static constexpr long robotOfferTag = 3701101;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void initVariable() override;

    void btnClickBack(UIControl& sender);
    void btnSetClick(UIControl& sender);
    void isConnect(bool isConnected);
    // State 1 (disconnected) shows the banner; any other removes it.
    void networkChanged(unsigned long state);
    void didConnectionStateChanged(unsigned long state) override { networkChanged(state); }

    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<bool> tableViewCanEditRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void didBeginLoadData(PullRefreshView& view) override;
    void alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex) override;

    Ref<UIView> networkStateView;

private:
    void initViews();
    void refreshThenAskStates();
};
