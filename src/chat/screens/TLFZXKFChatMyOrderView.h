#pragma once

#include "src/chat/screens/TLFBZXKFRightVertorView.h"
#include "src/foundation/TLBTapGuard.h"
#include "src/ui/base/PullRefreshView.h"

#include "platform/ui/UITableView.h"

#include <string>
#include <vector>

class TLBTableView;
class TLCWarningView;
class TLMZXKFChatMyOrder;
class TLRZXKFChatMyOrder;

// The side panel "我的订单": the user's recent deliveries, ten a page, with pull-down refresh and pull-up paging. A
// row's "发送单号" sends the delivery number into the chat that holds the panel. Each page request replaces (and
// cancels) the one before it. Main thread.
class TLFZXKFChatMyOrderView final : public TLFBZXKFRightVertorView,
                                     public UITableViewDataSource,
                                     public UITableViewDelegate,
                                     public PullRefreshViewDelegate {
    TULO_OBJECT(TLFZXKFChatMyOrderView, TLFBZXKFRightVertorView)
public:
    ~TLFZXKFChatMyOrderView() override;

    // Then asks for page 1.
    void initWithFrameContentWidth(const CGRect& frame, double contentWidth) override;
    void didBeginLoadData(PullRefreshView& view) override;

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;

    long page { 1 };
    std::vector<Ref<TLMZXKFChatMyOrder>> maryData;
    Ref<TLRZXKFChatMyOrder> request;
    Ref<TLBTableView> tabvOrderList;
    Ref<TLCWarningView> warningView;

private:
    void requestPage(long number);
    void pageArrived(TLRZXKFChatMyOrder& reply);
    void pageFailed();
    void showHUD(bool show);

    // Held while a page is on its way: a pull-up meanwhile would ask past the page still coming.
    TLBTapGuard _pageGuard;
};
