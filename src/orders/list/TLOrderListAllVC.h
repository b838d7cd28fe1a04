#pragma once

#include "src/account/TLFAutoLoginBaseVC.h"
#include "src/foundation/TLBTapGuard.h"
#include "src/orders/detail/TLDingDanXiangQingVCDelegate.h"
#include "src/orders/list/TLOrderListBaseModel.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/TLCTimer.h"
#include "src/ui/controls/TLChooseStatuesVIew.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class RefreshTableView;
class SBRequest;
class TLBView;
class TLDSHViewCell;
class TLDZFCell;
class TLOrderBottomMenu;
class TLOrderAllRequest;

// The older paged order list: one status filter of the user's orders ten at a time, a card per order (a tall
// card with one block per package for an order shipped in several), live pay countdowns for the last two hours,
// the anti-fraud notice, and the actions each card offers. After an action the server accepted, it changes the
// loaded orders in place rather than loading again; the order detail reports its own actions the same way.
// Prepaid-card orders (xdkOrderType 8) use the same screen. Main thread.
class TLOrderListAllVC : public TLFAutoLoginBaseVC,
                         public TLChooseViewDelegate,
                         public TLCusomAlertViewDelegate,
                         public TLDTimerDelegate,
                         public TLDingDanXiangQingVCDelegate {
    TULO_OBJECT(TLOrderListAllVC, TLFAutoLoginBaseVC)
public:
    // Orders per page, and the prepaid-card order type.
    static constexpr int pageSize = 10;
    static constexpr std::int64_t prepaidCardOrderType = 8;

    ~TLOrderListAllVC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void initVariable();
    void initNavView();
    void btnClickBack(UIControl& sender);

    // The first page of the current filter, once a login has arrived.
    void autoLoginSuccessed() override;
    void tldOp_loginSuccessAndWillDismiss();

    // The list request and its answers.
    void req_AllOrderList_URLWithType(std::uint64_t filter, bool isBack);
    void reqSucc_URL_AllOrderListWithReq(TLOrderAllRequest& request, bool isRepeat);
    void reqFail_URL_AllOrderListWithReq(bool isRepeat);
    void updateTableView();
    void showEmptyView();
    void showNoteView();
    void hideNoteView();
    void btnNoteClose(UIControl& sender);
    void chooseBtnClick(UIControl& sender);
    void gouWuCheBtnClick();
    void homeBtnClick();
    void ChooseStatuesViewDidChooseIndex(long index) override;
    void didBeginLoadData(PullRefreshView& view) override;

    // The countdown: the seconds left to pay as text, the shown time, and the tick.
    static std::string getStrTimeWithModel(const TLOrderListBaseModel& order);
    void showTheTimeWithstrTime(const std::string& time, const TLOrderListBaseModel& order, TLDZFCell& cell);
    void tldOpDelayTime(const std::vector<double>& elapsedSeconds) override;
    static bool isShowTheBtnsMenu(const Ref<TLOrderListBaseModel>& order);
    static std::string getOrderTypeWithOrderNumType(const std::string& type);

    // The table.
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    // The actions.
    void cellDidClickDeleteBtn();
    void sendDeleteReq_WithOrderID(const std::string& orderId, const std::string& shipId, long long operateType);
    void sendShouHuoReq_WithOrderId(const std::string& orderId, const std::string& shipId);
    void buyGoodsAgainWithOrderId(
        const std::string& orderId, const std::string& shipId, const Ref<TLOrderListBaseModel>& order);
    void gotoPayMoney(const Ref<TLOrderListBaseModel>& order);
    void orderFollowWithOrderId(const std::string& orderId, const std::string& shipId);
    // The account page 203: the order list on its "待评价" tab.
    void openReviewPage();
    void openActivation(const std::string& url);
    void openOrderDetail(const Ref<TLOrderListBaseModel>& order, const std::string& shipId);
    void showConfirmReceipt();
    void customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex) override;
    // Applies a finished action: the list's own {"orderId", "shippingId", "operateType" 1/2/3} or the order
    // detail's {"orderId", "shippingGroupId", "operateType" "btn_del"/"btn_cfm"/"btn_cel"}.
    void shuaXinLieBiao(const Json& operation) override;
    Json getMaimaParamsWithOrderModel(const TLOrderListBaseModel& order, const std::vector<std::string>& skuIds) const;
    static Json transferMaimaDictWithModel(const TLOrderListBaseModel& order);

    bool isWaitPay { false };
    bool isNoteViewClosed { false };
    std::int32_t pageIndex { 1 };
    std::int32_t duration { 0 };
    std::int64_t xdkOrderType { 0 };
    Ref<RefreshTableView> tabView;
    std::vector<Ref<TLOrderListBaseModel>> models;
    WeakRef<TLChooseStatuesVIew> chooseView;
    std::string deleteID;
    std::string deleteShippingId;
    std::string strConfirmReceiptID;
    std::string strConfirmReceiptShippingId;
    Ref<SBRequest> reqOperate;
    // Held while a delete or a receipt is on its way: calling it off for another would not take it back from the
    // store, and its answer would be lost.
    TLBTapGuard operationGuard;
    std::uint64_t type { 1 };
    std::uint64_t lastType { 1 };
    Ref<TLCusomAlertView> deleteAlter;
    Ref<TLCusomAlertView> alert;
    Ref<TLCusomAlertView> alertOfConfirmReceipt;
    Ref<TLCTimer> timer;
    std::vector<std::string> arrSkuIds;
    Ref<TLOrderAllRequest> orderAllListReq;
    Ref<TLBView> viewNote;

private:
    void bindCell(TLDZFCell& cell, const Ref<TLOrderListBaseModel>& order, bool isShipped);
    void bindPackages(TLDSHViewCell& cell, const Ref<TLOrderListBaseModel>& order);
    // The action bar's blocks for one order or package, holding this screen and the order weakly.
    void bindBar(TLOrderBottomMenu& menu, const Ref<TLOrderListBaseModel>& order, const std::string& shipId,
        std::vector<std::string> skus, const std::string& activation);
    std::function<void()> deleteBlock(const std::string& orderId, const std::string& shipId);
    std::string countdownText(const TLOrderListBaseModel& order);
    void sendOperation(const std::string& path, const Json& params, std::function<void()> succeeded);
    void pushScreen(const Ref<UIViewController>& screen);

    // Held while a page is on its way: a pull-up meanwhile asks for nothing rather than calling it off to ask
    // for it again.
    TLBTapGuard _pageGuard;
};
