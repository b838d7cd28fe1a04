#pragma once

#include "src/foundation/TLBTapGuard.h"
#include "src/orders/detail/Forward.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include "platform/core/Json.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class SBRequest;
class TLBImageView;
class TLBView;
class TLDDXQ_DingDanGenZongRequest;
class TLDDXQ_YongHuJiBenXinXiRequest;
class TLNetWorking;
class TLSC_MaiMa;

// The order detail: one order, or one shipping group of an order, as one table (status and countdown, the
// latest trace, consignee, shop, goods and gifts, coupons, customer service, payment, invoice, points, amounts,
// order number), then a guess-you-like block that pages on pull-up; a bottom bar of up to three order actions
// and a to-pay banner. Every opening and every change made from here reloads the basic information and
// rebuilds every row. The order lists open it by class name. Main thread.
class TLFDingDanXiangQingVC : public SBViewController, public TLCusomAlertViewDelegate {
    TULO_OBJECT(TLFDingDanXiangQingVC, SBViewController)
public:
    using RefreshBlock = std::function<void(const Json& operation)>;

    // The user default holding the id of the last order cancelled from an order detail.
    static constexpr const char* cancelOrderIdKey = "cancelOrderId";
    // The tracking page name of this screen, also the referrer of the screens it opens.
    static constexpr const char* pageName = "我的途洛:订单查询:实物订单:订单详情";
    // Custom alert tags.
    static constexpr long alertDeleteForever = 33330;
    static constexpr long alertConfirmReceipt = 33331;
    static constexpr long alertCancel = 33332;
    static constexpr long alertDelete = 33333;
    static constexpr long alertReceiptConfirmed = 33334;
    // The first recommendation tag: a tag less this is the item's index.
    static constexpr long long recommendTagBase = 10090;
    static constexpr double bottomBarHeight = 47;
    static constexpr double bannerHeight = 34;
    // Buy again waits this long for its reply.
    static constexpr double rebuyTimeOutSeconds = 30;
    // Restore leaves the screen this long after its toast.
    static constexpr double restoreLeaveSeconds = 1;

    ~TLFDingDanXiangQingVC() override;

    void viewDidLoad() override;
    // Stops the status row's countdown.
    void viewWillDisappear(bool animated) override;

    // Loading.
    void req_mainOrderViewBasicInfo();
    void parseBasicInfo(const Ref<TLDDXQ_JiBenXinXiModel>& model);
    void req_mainOrderViewShipping_URL();
    void parseShippingInfo(const Ref<TLDDXQ_JBXX_OrderHistoriesModel>& model);
    void initVariable();
    void initNecessaryViews();
    void initTableView();
    void initNavView();
    void showNoNetWarningView();
    void hiddenNoNetWarningView();
    void showLoadDataFailedView();
    // Guess you like.
    void req_collectionListGuessUrLike_URL();
    // The recommendation parameters as {"boxid", "uni", "currentpage", "pagesize", "pid", "sid"}.
    Json bigDataParam();
    // The next recommendation page; a value not above 0 reads as 1.
    int currentPageNum();
    // Chat entry.
    void showZXKF(const std::string& serviceType, const std::string& shopName, const std::string& shopId);
    void parseOnlineService(bool isOnline, bool isOpen);

    // The table.
    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void didBeginLoadData(PullRefreshView& view) override;
    void goToTopOnClick(TLBButton& sender);
    void btnClickBack(TLBButton& sender);
    // A section-0 row's action, by the row's cell class.
    void rowAction(const std::string& className, long row, const Value& argument);

    // The bottom bar and banner, rebuilt from the reply at every build.
    void initDiBuView();
    // Actions.
    void liJiZhiFu();
    void zaiCiGouMai();
    void enterPingJiaShaiDan();
    void queRenShouHuo();
    void enterOrderTraceVC();
    void quXiaoDingDan();
    void shanChuDingDan();
    void yongJiuShanChu();
    void huanYuan();
    void enterOrderModifyVC();
    void enterJiHuo();
    void enterCheckInvoice();
    void enterCheckXDK();
    void enterShopLink();
    void enterServiceOnline();
    void callServicePhone();
    void callPhoneNumber(const std::string& number);
    void enterShangPinXiangQing(long row);
    void enterShouHou(long row);
    void enterTuiJianShopXiangQingTag(long long tag);
    void parseGoodsActionRow(long row, long long tag);
    void parseOnlineSericeTag(long long tag);
    // Requests.
    void req_confirmReceiveOrder();
    void req_QuXiaoDingDan();
    void req_ShanChuDingDan();
    void req_YongJiuShanChuDingDan();
    void req_HuanYuanDingDan();
    void customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex) override;
    void refreshOrderList(const std::string& operateType);
    void trackActionMaiMaEvar39(const std::string& buttonName);

    // The action request: a new plain request, the one in flight cancelled first.
    Ref<SBRequest> newActionRequest();
    // The same for an action on the order (cancel, delete, restore, receipt): nothing while another such action is
    // on its way, so that a second tap sends no second request.
    Ref<SBRequest> newGuardedActionRequest();
    TLBTapGuard _actionGuard;
    void setRefreshOrderListBlock(RefreshBlock block) { refreshBlock = std::move(block); }

    // Inputs.
    std::string strOrderId;
    std::string strShippingGroupId;
    int intDuration { 0 };
    std::string payExpiryTime;
    std::string payDepositExpiryTime;
    std::string payBalanceExpiryTime;
    RefreshBlock refreshBlock;

    // State.
    Ref<TLDDXQ_JiBenXinXiModel> model_JiBenXinXi;
    Ref<TLDDXQ_JBXX_OrderHistoriesModel> model_OrderHistories;
    std::vector<std::vector<std::string>> mArrCellIdentifiers;
    std::vector<std::vector<double>> mArrCellHeights;
    std::vector<Ref<NSObject>> mArrOrderInfo;
    // The recommended products loaded so far (catalogue product records).
    std::vector<Ref<NSObject>> mArrTuiJianInfo;
    int pageNum { 0 };
    Ref<TLDDXQ_YongHuJiBenXinXiRequest> requestYongHuJiBenXinXi;
    Ref<TLDDXQ_DingDanGenZongRequest> requestDingDanGenZong;
    Ref<TLNetWorking> reqTuiJianShop;
    // Held while a page of recommendations is on its way: a pull-up meanwhile asks for nothing rather than calling
    // it off to ask for it again.
    TLBTapGuard recommendGuard;
    Ref<SBRequest> sbRequest;
    // Holds the action request in flight until its reply has been handled, also once the screen has gone: the
    // list and the stored cancellation must still hear of it.
    std::shared_ptr<Ref<SBRequest>> actionInFlight;
    Ref<TLSC_MaiMa> maiMa;
    Ref<NSObject> ZXKF;
    Ref<TLBView> viewDaiZhiFuBg;
    Ref<TLBImageView> viewBottom;
    // The bar's slots: 0 the right one, 2 the left one; each runs the one action placed on it last.
    std::array<Ref<TLBButton>, 3> slotButtons;
    std::array<std::function<void()>, 3> slotActions;
    Ref<TLCusomAlertView> currentAlert;
    // The last status row the table configured: its countdown stops when the screen goes, on screen or not.
    WeakRef<TLFDDXQOrderStatusCell> statusCell;

private:
    void slotTapped(TLBButton& sender);
    // Places the button on the slot: shown, enabled, titled, with only this action.
    void placeInSlot(size_t slot, const std::string& title, void (TLFDingDanXiangQingVC::*action)());
    // The first hidden slot from the right; nothing once all three are taken.
    void placeInNextFreeSlot(const std::string& title, void (TLFDingDanXiangQingVC::*action)());
    void layoutBottom(bool bannerShown, bool barShown);
    void showConfirm(long tag, const std::string& title, const std::optional<std::string>& message);
    void leaveScreen();
    void pushScreen(const Ref<UIViewController>& screen);
    // A screen of another part of the app, by name, with this screen's referrer; nothing when none is there.
    Ref<UIViewController> namedScreen(const std::string& className) const;
    void parseRecommendations(TLNetWorking& request);
};
