#pragma once

#include "src/foundation/TLBTapGuard.h"
#include "src/promotions/gifts/TLDSLWDingDanXiangQingCells.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include "platform/core/Json.h"

#include <string>

class NSTimer;
class TLDDXQLiWuDingDanXiangQingRequest;
class TLDDXQ_DingDanGenZongRequest;
class TLDDXQ_JBXX_OrderHistoriesModel;
class TLDDXQcancelOrderRequest;
class TLSLWOrderDetailModel;
class TLShareHelper;
class TLShopInfoModel;
class UIImageView;

// One sent gift order from the giver's side: its steps, claims or latest delivery news, the time left to pay, the
// state and amount, the shop, one block per parcel, the phone, the payment method and the order facts, with pay or
// send-to-friends below and cancel above when the server allows. A successful cancel sets the sent list's refresh
// flag and leaves. Main thread.
class TLDSLWDingDanXiangQing : public SBViewController,
                               public TLCSLWYiChaiDanListCellDelegate,
                               public TLCSLWDianPuNameCellDelegate,
                               public TLCSLWPhoneCellDelegate,
                               public TLCusomAlertViewDelegate {
    TULO_OBJECT(TLDSLWDingDanXiangQing, SBViewController)
public:
    static constexpr const char* cancelledOrderKey = "cancelSLOrderId";
    static constexpr long long cancelAlertTag = 222222;

    ~TLDSLWDingDanXiangQing() override;

    void viewDidLoad() override;
    // Back from a payment it opened, the detail shows the order again as the store has it.
    void viewDidAppear(bool animated) override;
    void btnClickBack(UIControl&);

    void req_mobileCheckoutDetail_URL();
    void req_mainOrderViewShipping_URL();
    void req_cancelOrder_URL();
    void readAgainAfterLostCancel();
    void requestGiftOrderDetailInfoSuccess();
    void requestGiftOrderDetailInfoFail();
    void drawTable();
    void drawDiBuGongJuLanView();
    void updateTimes();
    Json appCountSendState() const;

    void liJiZhiFu(UIControl&);
    void jiXuSongChuLiWu(UIControl&);
    void quXiaoDingDan(UIControl&);
    void enterShangPinXiangQing(long index, long parcelIndex) override;
    void enterDingDanGenZong(long index) override;
    void enterDianPu() override;
    void phoneKeHu() override;
    void customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex) override;

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;

    // "tel:" style address of a shop's hot line: only digits, "+" and "-" are kept; nothing when none is left.
    static std::optional<std::string> phoneURL(const std::string& hotLine);

    std::string strOrderId;
    std::string strShippingGroupId;
    std::string strDuration;
    std::string strLiWu;

    Ref<UITableView> tabvSLWDDXQ_;
    Ref<UIImageView> imgvGJ_;
    WeakRef<NSTimer> timerShengYu_;
    long long llTime_ { 0 };
    WeakRef<UILabel> labHour_;
    WeakRef<UILabel> labMinute_;
    WeakRef<UILabel> labSecond_;
    Ref<TLDDXQLiWuDingDanXiangQingRequest> requestGiftOrderDetailInfo_;
    Ref<TLDDXQ_DingDanGenZongRequest> requestDingDanGenZong_;
    Ref<TLDDXQcancelOrderRequest> requestCancelOrder_;
    // Held while the cancel is on its way: 取消订单 opens no second confirmation and sends no second cancel.
    TLBTapGuard cancelGuard_;
    Ref<TLSLWOrderDetailModel> modelOrderDetail_;
    Ref<TLDDXQ_JBXX_OrderHistoriesModel> modelOrderHistories_;
    std::string strOrderHistoryInfo_;
    std::string strOrderHistoryTime_;
    Ref<TLShareHelper> _shareHelper;
    Ref<TLCusomAlertView> alertCancel;

private:
    Ref<TLShippingInfoModel> parcelAt(long index) const;
    Ref<TLShopInfoModel> firstShop() const;
    Ref<UITableViewCell> plainCell(UITableView& table, double height, const std::string& identifier);
    Ref<UITableViewCell> statusCell(UITableView& table, long row, double height);
    Ref<UITableViewCell> parcelCell(UITableView& table, long section, long row, double height);
    double newsHeight() const;
    void drawTimerView(UIView& panel);
    void stopTimer();
    void showFigures(long long seconds);
    void pushScreen(const Ref<UIViewController>& screen);

    // Set when the order's payment opens from the detail.
    bool _shouldReloadOnShow { false };
    // When the countdown started on the platform clock and at how many seconds.
    double _countdownStart { 0 };
    long long _countdownSeconds { 0 };
};
