#pragma once

#include "src/foundation/TLBTapGuard.h"
#include "src/topup/game/TLCPhoneGameChargeCell.h"
#include "src/topup/game/TLFMCSelectGameVC.h"
#include "src/topup/game/TLFPhoneGameChargeDetailRequest.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCategaryScrollBar.h"

#include "platform/ui/UIAlertView.h"

#include <cstdint>
#include <string>
#include <vector>

class TLCActionSheet;
class TLCLoopPageScrollView;
class TLCOptionBtn;
class TLFMobileChargeVC;
class TLMPhoneChargeDB;
class TLMMCAdModel;
class TLRMCGenGameOderRequest;
class TLBTableView;
class UIControl;

// The game tab of the top-up entry screen: the game, its platform, area and server, sale mode, account type and
// owner, the game account (and a second field for some games), face value and quantity, one row each (codes "A"
// to "J"), with the amount on the entry screen's shared pay bar. The last game is remembered on the device. A
// guest sees the face value's price times the quantity; a logged-in user the server's member price. Main thread.
class TLFPhoneGameChargeVC final : public SBViewController,
                                   public TLDMCGameAreaServerDelegate,
                                   public TLCategaryScrollBarDelegate,
                                   public UIAlertViewDelegate {
    TULO_OBJECT(TLFPhoneGameChargeVC, SBViewController)
public:
    static constexpr const char* gameIdKey = "GameChargegdid";
    static constexpr const char* gameNameKey = "GameChargebdzn";

    TLFPhoneGameChargeVC();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    void initVariable();
    void initMainViews();
    void jumpToSelectGame();
    void req_URL_GameDetail();
    void req_URL_GameYunYing();
    void req_URL_GameValueType();
    void req_URL_CMCMSAd();
    void initCategoryWithArray(const std::vector<Ref<TLFPhoneGameChargeValueTypeModel>>& values);
    void initValueType();
    // Decides whether payment is on and, while this tab is current, puts the amount and the pay state on the bar.
    void updatePriceView();
    void btnCoupClick(UIControl& sender);
    void initActionSheetView();
    void showBuyNumView();
    void closeKeyboard();
    void btnPayClick(UIControl& sender);

    void getTuloPrice();
    void btnOptionClick(TLCOptionBtn& sender);
    void buyNumConfirmed(const std::string& count);
    void req_URL_GameVipPrice();
    void req_URL_YHQCanUsed(const Ref<TLFPhoneGameChargeVIPPriceModel>& price);
    void tldOp_loginSuccessAndWillDismiss();
    // Creates the order on this screen (no coupon, no code) and hands it to the cashier; replaces a running one.
    void req_URL_GenOrder();
    void jumpToSuccessPage();
    // The answer to the price-change alert: "继续支付" (1) orders again.
    void alertViewClickedButtonAtIndex(UIAlertView& alertView, long buttonIndex) override;

    void tldRSelectGameArea(const Ref<TLFPhoneGameChargeYunYingFenQuModel>& area,
        const Ref<TLFPhoneGameChargeYunYingFenQuServerModel>& server) override;
    void categaryScrollBarDelegateScrollVCWithIndex(TLCategaryScrollBar& bar, long index) override;

    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath&) override;

    // The row codes shown, in order.
    std::vector<std::string> shownRows() const { return aryResultData; }
    bool isLoggedIn() const;

    WeakRef<TLFMobileChargeVC> vcSuper;
    double fltControllerH { 0 };

    std::string strGdId;
    std::string strGameName;
    std::vector<Ref<TLFPhoneGamePlatformItemModel>> maryGameYunYing;
    Ref<TLFPhoneGamePlatformItemModel> modelGameDetailItem;
    std::string strPingTai;
    std::string strBiaoqian;
    std::string strPass;
    std::int64_t intPlatId { 0 };
    int intHasCoup { 0 };
    std::vector<Ref<TLFPhoneGameChargeYunYingFenQuModel>> maryQuFu;
    Ref<TLFPhoneGameChargeYunYingFenQuModel> modelFenQu;
    Ref<TLFPhoneGameChargeYunYingFenQuServerModel> modelFenQuServer;
    std::string strQuFu;
    bool isOnly { false };
    std::vector<long long> maryFangShi;
    int intDefaut { 0 };
    long long interBtnTag { 0 };
    std::vector<Ref<TLFPhoneGameChargeValueTypeModel>> maryCategory;
    Ref<TLFPhoneGameChargeValueTypeModel> modelValueType;
    long long inteMianIn { 0 };
    std::int64_t intCateid { 0 };
    std::int64_t intCateidReq { 0 };
    std::string strMianZhi;
    std::vector<Ref<TLFPhoneGameChargeRechargeUnitModel>> maryExChange;
    std::string strExchange;
    std::vector<Ref<TLFPhoneGameChargeYunYingLeiXingModel>> maryLeiXing;
    Ref<TLFPhoneGameChargeYunYingLeiXingModel> modelLeiXing;
    std::string strLeiXing;
    std::vector<Ref<TLFPhoneGameChargeYunYingGuiShuModel>> maryGuiShu;
    Ref<TLFPhoneGameChargeYunYingGuiShuModel> modelGuiShu;
    std::string strGuiShu;
    std::vector<std::string> marymTextField;
    std::string strBuyNum;
    std::optional<std::string> strWillNum;
    int intGdsc { 0 };
    Ref<TLFPhoneGameChargeVIPPriceModel> modelVipPrice;
    std::optional<std::string> strJinEr;
    int intYanZheng { 0 };
    long long intCoupCount { 0 };
    bool isPayAble { false };
    // Whether a face-value list has been applied: only then can anything be ordered.
    bool hasValueList { false };
    std::vector<std::string> maryData;
    std::vector<std::string> aryResultData;

    bool isFromSelec { false };
    bool isLoaded { false };
    bool isUpdateYunYing { false };
    bool isUpdateMianZHi { false };
    bool isChangePrice { false };

    Ref<TLCLoopPageScrollView> viewLoopAD;
    std::vector<Ref<TLMMCAdModel>> aryCMSAd;
    Ref<UIView> viewC;
    Ref<TLCActionSheet> actionSheet;
    Ref<TLBTableView> tableviewPrice;
    Ref<TLFPhoneGameChargeBuyNumView> viewNum;
    Ref<TLFPhoneGameChargeItemModel> modelItem;
    Ref<TLFPhoneGameChargeDetailRequest> reqPGCDetail;
    Ref<TLFPhoneGameChargeYunYingRequest> reqPGCYunYing;
    Ref<TLFPhoneGameChargeValueTypeRequest> reqValueType;
    Ref<TLFPhoneGameChargeVipPriceRequest> reqVipPrice;
    Ref<TLRMCGenGameOderRequest> reqGenOder;
    // One order creation in flight: a second tap while it is on its way sends nothing.
    TLBTapGuard orderGuard;
    Ref<TLMPhoneChargeDB> modDB;

private:
    Ref<TLFMobileChargeVC> entry() const { return vcSuper.lock(); }
    void gamePicked(const Ref<TLMMCGameModel>& game, bool fromRow);
    void showOnlyGameRow();
    void showNoNetwork(bool openPicker);
    // With no game remembered the picker opens, and the page shows what is picked there (isFromSelec).
    void openGamePicker();
    // The page could not load for want of a network: it loads again on the next show of its tab, and the warning
    // retries with the picker or with the remembered game.
    void loadEndedWithoutNetwork(bool openPicker);
    void toastFailure(long long kind, int code);
    // The guest amount: the unit price times the quantity, exactly.
    std::string guestAmount(const std::string& quantity) const;
    void sortRows();
    void reloadRows();
    void platformChosen(const Ref<TLFPhoneGamePlatformItemModel>& platform);
    // Marks the face value as the list's one default and takes its name, category and exchange terms.
    void selectValueType(const Ref<TLFPhoneGameChargeValueTypeModel>& value);
    // The category, exchange terms and most count of the chosen face value, which must be set.
    void takeValueTypeTerms();
    // The quantity as a count that may be bought: 1 to the face value's most (`intGdsc`); nothing for "0" (out of
    // stock) or any other, which keeps payment off.
    std::optional<long long> buyCount() const;
    void openFillOrder();
    void reqFail_URL_GenOrder(TLRMCGenGameOderRequest& request);
    // The platform information the choices come from (R).
    Ref<TLFPhoneGameChargeYunYingModel> platformInfo() const;
};
