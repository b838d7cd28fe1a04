#pragma once

#include "src/chat/core/TLFZXKFBaseChatListVC.h"

#include "platform/ui/UIAlertView.h"

#include <string>

class TLFZXKFGetKeFuStateRequest;
class UIControl;

// "客服记录": the user's customer-service conversations, the store's own service first. A tap opens the row's chat,
// or offers the robot when the store's agents are offline; rows but the first can be deleted with their messages. A
// red banner shows while the chat connection is lost. Main thread.
class TLFZXKFChatListVC final : public TLFZXKFBaseChatListVC, public UIAlertViewDelegate {
    TULO_OBJECT(TLFZXKFChatListVC, TLFZXKFBaseChatListVC)
public:
    static constexpr long robotOfferTag = 3701101;

    ~TLFZXKFChatListVC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void initVariable() override;

    void btnClickBack(UIControl& sender);
    void btnSetClick(UIControl& sender);
    // The online states of the rows; a failure changes nothing.
    void req_GetKeFuState_URL();
    void isConnect(bool isConnected);
    // State 1 (disconnected) shows the banner; any other removes it.
    void networkChanged(unsigned long state);
    void didConnectionStateChanged(unsigned long state) override { networkChanged(state); }
    // "1" gives 0, "2" gives 1, any other 2.
    static unsigned long long getKeFuStyleByOpStr(const std::string& operatorType);

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<bool> tableViewCanEditRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewCommitEditingStyle(
        UITableView& tableView, UITableViewCellEditingStyle style, const NSIndexPath& indexPath) override;
    void didBeginLoadData(PullRefreshView& view) override;
    void alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex) override;

    Ref<TLFZXKFGetKeFuStateRequest> reqGetKeFuState_;
    Ref<UIView> networkStateView;

private:
    void initViews();
    void refreshThenAskStates();
};
