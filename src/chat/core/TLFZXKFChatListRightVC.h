#pragma once

#include "src/chat/core/TLFZXKFBaseChatListVC.h"

#include "platform/ui/UIAlertView.h"

class TLFZXKFKeFuChatVC;

// "客服记录" inside a chat's side panel: the user's customer-service conversations as narrow rows (picture, name,
// unread badge). A tap on another row switches the owning chat to that conversation in place; the row of the open
// conversation only closes the panel. The rows and their states are refreshed each time the panel appears. Main
// thread.
class TLFZXKFChatListRightVC final : public TLFZXKFBaseChatListVC, public UIAlertViewDelegate {
    TULO_OBJECT(TLFZXKFChatListRightVC, TLFZXKFBaseChatListVC)
public:
    static constexpr long robotOfferTag = 3711101;

    // The panel's width on a tablet and on a phone, in points.
    static double panelWidth();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<bool> tableViewCanEditRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex) override;

    WeakRef<TLFZXKFKeFuChatVC> vcKefu;

private:
    void initViews();
};
