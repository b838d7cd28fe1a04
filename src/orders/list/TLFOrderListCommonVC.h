#pragma once

#include "src/foundation/TLBTapGuard.h"
#include "src/orders/list/TLFOrderListHeaderCell.h"
#include "src/orders/list/TLMOrderListMain.h"
#include "src/orders/list/TLROrderList.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/base/TLFNoteView.h"
#include "src/ui/controls/TLCTimer.h"
#include "src/ui/controls/TLCategaryScrollBar.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include "platform/core/Json.h"

#include <optional>
#include <string>
#include <vector>

class TLBView;
class TLFOrderListRealGoodVC;

// One page of the user's real-goods orders: a tab of the order list (all, waiting for payment, waiting for
// receipt) or the completed and cancelled orders as screens of their own. It loads one state page by page,
// shows each order, or each shipping group of a split order, as one section (header row, goods rows, action
// row), drives every pay countdown from one timer and runs what the user does with an order; after an action
// it updates itself without asking the server again. Main thread.
class TLFOrderListCommonVC : public SBViewController,
                             public TLDNoteViewDelegate,
                             public TLDTimerDelegate,
                             public TLCusomAlertViewDelegate,
                             public TLFOrderListOperationDelegate,
                             public TLCategaryScrollBarDelegate {
    TULO_OBJECT(TLFOrderListCommonVC, SBViewController)
public:
    // Tabs.
    static constexpr long long allOrders = 0;
    static constexpr long long waitPay = 1;
    static constexpr long long waitReceipt = 2;
    static constexpr long long waitReview = 3;
    static constexpr long long completedOrders = 4;
    static constexpr long long cancelledOrders = 5;

    ~TLFOrderListCommonVC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClickBack(UIControl& sender);

    // Page 1 again, the table at its top without animation.
    void refreshOrderList();
    // Page 1 again, jumping to the top.
    void reloadOrderList();
    void setIsClosedNoteView(bool closed);
    void categaryScrollBarDelegateScrollVCWithIndex(TLCategaryScrollBar& bar, long index) override;
    void didBeginLoadData(PullRefreshView& view) override;

    void didClickedNoteView(TLFNoteView& view) override;
    void didClickedClose(TLFNoteView& view) override;
    void tldOpDelayTime(const std::vector<double>& elapsedSeconds) override;

    // The list page.
    void req_URL_Orderlist();
    void reqSucc_URL_Orderlist(TLROrderList& request);
    void reqFail_URL_Orderlist();
    // The keys of orders, the first of them at `startIndex` of the list.
    static std::vector<Ref<TLMOrderListTableKey>> createTableCellRelation(
        const std::vector<Ref<TLMOrderListMain>>& orders, std::size_t startIndex);
    void showNoteView(const std::optional<std::string>& tip);
    void hideNoteView();
    void showEmptyView();
    void btnClickedBackToTop(UIControl& sender);

    // The table.
    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView&, long section) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;

    // The actions.
    void orderListOperationType(const std::string& code, const Ref<TLMOrderListTableKey>& key) override;
    void customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex) override;
    void btnClickedGotoPay(const Ref<TLMOrderListTableKey>& key);
    void btnClickedApraise();
    void btnClickedGotoDetail(const Ref<TLMOrderListTableKey>& key);
    // The local updates after an action, then the common ending.
    void cancelOrder(const Ref<TLMOrderListTableKey>& key);
    void deleteOrder(const Ref<TLMOrderListTableKey>& key);
    void conformReceiptSucc(const Ref<TLMOrderListTableKey>& key);
    void payTimeOut(const Ref<TLMOrderListTableKey>& key);
    // What the order detail reports after its own action: {"orderId", "shippingGroupId", "operateType"}.
    void refreshFromDetail(const Json& operation);
    Ref<TLMOrderListTableKey> getModelTableKeyFormOrderID(const std::string& orderId, const std::string& shipId) const;
    // The order (and group) a key points at; nothing when either is gone.
    Ref<TLMOrderListMain> orderOfKey(const Ref<TLMOrderListTableKey>& key) const;
    Ref<TLMOrderShiped> shipOfKey(const Ref<TLMOrderListTableKey>& key) const;
    // The products value the cashier records: ";sku;quantity;amount" per product, joined by commas.
    static std::string cashierProducts(
        const std::vector<Ref<TLMOrderListPruduct>>& products, const std::string& sectionAmount);
    // The page-state and action records.
    void sendActionTracking(const std::string& actionName);

    long long intOrderType { 1 };
    long long intOrderStatus { 1 };
    long long realGoodType { 0 };
    WeakRef<SBViewController> viewsActualVC;
    WeakRef<TLFOrderListRealGoodVC> vcRealGood;
    WeakRef<TLFOrderListRealGoodVC> categaryBarManagerVC;
    bool isClosedNoteView { false };
    long long intCurrentPage { 0 };
    std::vector<Ref<TLMOrderListMain>> maryOrderList;
    std::vector<Ref<TLMOrderListTableKey>> maryTableCellRelation;
    std::string strNoteUrl;
    Ref<TLCTimer> timerPay;
    std::string strPageName;
    std::string strSegementName;
    std::string strOrderListName;
    Ref<TLFNoteView> noteView;
    Ref<TLBView> noteEmptyView;
    Ref<UIView> emptyView;
    Ref<TLBButton> btnBackToTop;
    Ref<TLROrderList> reqOrderList;

    Ref<TLROrderOperation> reqOperate;
    Ref<TLROrderRebuy> reqRebuy;
    Ref<TLROrderCancel> reqCancel;
    Ref<TLRConfirmReceipt> reqConfirmReceipt;
    // Held while a delete, cancel or receipt confirmation is on its way: a second confirmation of the action, for
    // any order, sends nothing until the first has ended, however it ended.
    TLBTapGuard _operationGuard;
    Ref<TLCusomAlertView> alertDelete;
    Ref<TLCusomAlertView> alertCancel;
    Ref<TLCusomAlertView> alertConfrimRecipt;
    Ref<TLCusomAlertView> alertAppraise;
    Ref<TLMOrderListTableKey> modelCurtTblCellKey;

private:
    Ref<UINavigationController> actualNavigation() const;
    void pushScreen(const Ref<UIViewController>& screen);
    void openLink(const std::string& link, bool withProp27);
    // Rebuilds the keys from every order, shows the empty view when none is left and reloads the table.
    void finishLocalUpdate();
    // Removes the order (order key) or the group (group key).
    void removeSection(const Ref<TLMOrderListTableKey>& key);
    // Replaces the section's buttons, only when it has any, and sets its status text.
    void restyleSection(const Ref<TLMOrderListTableKey>& key,
        const std::vector<std::pair<std::string, std::string>>& buttons, const std::string& status);
    Ref<TLCusomAlertView> confirm(
        const std::string& title, const std::optional<std::string>& message, const std::string& confirmTitle);
    void rebuyOrder(const Ref<TLMOrderListTableKey>& key);
    void rebuySucceeded(const Ref<TLMOrderListTableKey>& key);
    void scrollToTop(double seconds);
    CGRect tableFrame() const;
    bool isOwnScreen() const;

    // Held while a page is on its way: a pull-up meanwhile would raise the page number past the page still coming.
    TLBTapGuard _pageGuard;
};
