#pragma once

#include "src/foundation/TLBTapGuard.h"
#include "src/orders/detail/Forward.h"
#include "src/orders/detail/TLDDXQ_DingDanBuZhouCell.h"
#include "src/orders/detail/TLDDXQ_DingDanZhuangTaiCell.h"
#include "src/orders/detail/TLDDXQ_FaPiaoXinXiCell.h"
#include "src/orders/detail/TLDDXQ_PeiSongXinXiCell.h"
#include "src/orders/detail/TLDDXQ_ShouHuoRenCell.h"
#include "src/orders/detail/TLDDXQ_ThirdShopListCell.h"
#include "src/orders/detail/TLDDXQ_TuloShopListCell.h"
#include "src/orders/detail/TLDingDanXiangQingVCDelegate.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include "platform/core/Json.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class SBRequest;
class TLBImageView;
class TLDDXQ_ChaXunDingdanXGSJRequest;
class TLDDXQ_DingDanGenZongRequest;
class TLDDXQ_YongHuJiBenXinXiRequest;
class TLNetWorking;

// The older order detail: one order, or one shipping group of it, as one table (progress and pay countdown,
// logistics, prepaid card, consignee, shop and status, goods, shop promotions, service, payment, delivery or
// pick-up store, invoice, amounts, order data), then recommended goods two to a row, paged on pull-up. A bottom
// bar shows the amount to pay and up to three actions; the navigation bar's right button cancels or deletes.
// Every appearance reloads the whole order. Opened by class name with `strOrderId`. Main thread.
class TLDingDanXiangQingVC : public SBViewController,
                             public TLCusomAlertViewDelegate,
                             public TLDDXQ_PeiSongXinXiCellDelegate,
                             public TLDDXQ_FaPiaoXinXiCellDelegate,
                             public TLDDXQ_ShouHuoRenCellDelegate,
                             public TLDDXQ_DingDanBuZhouCellDelegate,
                             public TLDDXQ_TuloShopListCellDelegate,
                             public TLDDXQ_ThirdShopListCellDelegate,
                             public TLDDXQ_DingDanZhuangTaiCellDelegate {
    TULO_OBJECT(TLDingDanXiangQingVC, SBViewController)
public:
    // The user default holding the id of the last order cancelled from an order detail (shared with the others).
    static constexpr const char* cancelOrderIdKey = "cancelOrderId";
    static constexpr const char* plainCellIdentifier = "TLDingDanXiangQingVC_Cell";
    static constexpr const char* cardCellIdentifier = "DZXDKIdAndPassCellIdentifier";
    static constexpr const char* noMoreText = "看完喽，下次再逛吧";
    // Alert tags.
    static constexpr long alertDelete = 111111;
    static constexpr long alertCancel = 222222;
    static constexpr long alertDeleteForever = 333333;
    static constexpr long alertReceiptConfirmed = 999999;
    // Rows of section 0 besides the goods lines.
    static constexpr long fixedRows = 12;
    static constexpr double goodsRowHeight = 105;
    static constexpr double serviceRowHeight = 65;
    static constexpr double paymentRowHeight = 105;
    static constexpr double rebuyTimeOutSeconds = 30;
    static constexpr double restoreLeaveSeconds = 1;

    ~TLDingDanXiangQingVC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // Loading.
    void req_YongHuJiBenXinXi();
    void parseBasicInfo(const Ref<TLDDXQ_JiBenXinXiModel>& model);
    void req_DingDanGenZong();
    void buildRowHeights();
    double menDianRowHeight() const;
    void sendPageState();
    void initTableView();
    void initDiBuView();
    void showZXKF();
    void parseOnlineService(bool isOnline, bool isOpen);
    void req_TuiJianShop();
    void parseRecommendations(TLNetWorking& request);
    // The recommendation list's goods k as a dictionary; null beyond the list.
    Json recommendationItem(size_t index) const;
    // "Y" when the order may still be changed here.
    std::string modifyAllowed() const;
    void stopTimer();

    // The table.
    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void scrollViewDidEndDragging(UIScrollView& scrollView, bool willDecelerate) override;
    void didBeginLoadData(PullRefreshView& view) override;
    void goToTopOnClick(TLBButton& sender);

    // Cell callbacks.
    void shuaXinJieMian() override;
    void enterDingDanGenZong() override;
    void enterDiSanFangDianPu() override;
    void shenQingTuiHuanHuo(long index) override;
    void enterShangPinXiangQing(long index) override;
    void enterShouHuoRenXinXi() override;
    void enterPeiSongFangShi() override;
    void enterFaPiaoXinXi() override;
    void faPiaoXinXiCell(TLDDXQ_FaPiaoXinXiCell& cell, UIControl& sender) override;
    void customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex) override;

    // Actions.
    void liJiZhiFu();
    void quXiaoDingDan();
    void shanChuDingDan();
    void yongJiuShanChu();
    void huanYuan();
    void queRenShouHuo();
    void zaiCiGouMai();
    void pingJiaShaiDan();
    void actionaAtivation();
    void phonecall();
    void btnKeFuCallClick();
    void checkXDK();
    // Recommended goods of the row's card (tag 1 left, 2 right).
    void enterTuiJianShopXiangQing(long row, long tag, const std::string& shopId, const std::string& productId);
    void btnClickBack();
    // Tells the delegate of a change: "1" deleted, "2" receipt confirmed, "3" cancelled.
    void shuaXinLieBiao(const std::string& operateType);

    // Inputs.
    std::string strOrderId;
    std::string strShippingGroupId;
    int intDuration { 0 };
    std::string payDepositExpiryTime;
    std::string payBalanceExpiryTime;
    WeakRef<TLDingDanXiangQingVCDelegate> delegate;
    Json dictMaiMa;

    // State.
    Ref<TLDDXQ_JiBenXinXiModel> model_JiBenXinXi;
    Ref<TLDDXQ_JBXX_OrderHistoriesModel> modelOrderHistories;
    std::vector<std::string> mary_RowsH;
    long long dianPuCount { 0 };
    bool isModifyOrder { false };
    std::string strShengYuTime_ { "N" };
    Ref<TLFGetRowCellHeight> calculateCellH;
    std::vector<Json> mryGuessUrGoodsList;
    // The recommendation models behind the list, for their group ids.
    std::vector<Ref<NSObject>> guessModels;
    long long intPage { 1 };
    bool isLoading { false };
    long long enterFlag { 0 };
    Json dict_OrderEditInfo;
    Json dict_queryOrderForModify;
    Json dictFaPiaoState_;
    Ref<TLBImageView> zongJiView_;
    Ref<TLCusomAlertView> alertTiShi_;
    Ref<TLCusomAlertView> currentAlert;
    WeakRef<TLDDXQ_DingDanBuZhouCell> cell_DingDanBuZhou;
    WeakRef<TLDDXQ_PhoneCallCell> phoneCallCell;
    Ref<NSObject> ZXKF;
    Ref<TLDDXQ_YongHuJiBenXinXiRequest> requestYongHuJiBenXinXi;
    Ref<TLDDXQ_DingDanGenZongRequest> requestDingDanGenZong;
    Ref<TLDDXQ_ChaXunDingdanXGSJRequest> requestChaXunDingdanXGSJ;
    Ref<SBRequest> sbRequest;
    Ref<TLNetWorking> reqTuiJianShop;
    // Held while a page of recommendations is on its way: a pull-up meanwhile asks for nothing rather than calling
    // it off to ask for it again.
    TLBTapGuard recommendGuard;
    // The bar's buttons: left, right and the activation one.
    Ref<TLBButton> btnLeft;
    Ref<TLBButton> btnRight;
    Ref<TLBButton> btnActivation;
    Ref<TLBLabel> labAmountTitle;
    Ref<TLBLabel> labAmount;
    // What the bar's buttons (left, right, activation) and the navigation button do now: only the action of
    // the title each shows.
    std::array<void (TLDingDanXiangQingVC::*)(), 3> barActions {};
    void (TLDingDanXiangQingVC::*navRightAction)() = nullptr;

private:
    // Shows the button with the title and only that action.
    void placeButton(const Ref<TLBButton>& button, const std::string& title, void (TLDingDanXiangQingVC::*action)());
    void setSecondaryLook(TLBButton& button);
    void showConfirm(long tag, const std::string& title, const std::optional<std::string>& message);
    void req_ChaXunDingdanXGSJ();
    void openModifyScreen();
    void sendOperate(const char* operateType, std::function<void(TLDingDanXiangQingVC&)> done);
    Ref<SBRequest> newActionRequest();
    // The same for an action on the order (cancel, delete, restore, receipt): nothing while another such action is
    // on its way, so that a second tap sends no second request.
    Ref<SBRequest> newGuardedActionRequest();
    TLBTapGuard _actionGuard;
    void pushScreen(const Ref<UIViewController>& screen);
    Ref<UIViewController> namedScreen(const std::string& className) const;
    void openWebPage(const std::string& url);
    const TLDDXQ_JBXX_OD_ProductInfosModel* goodsAt(long index) const;
};
