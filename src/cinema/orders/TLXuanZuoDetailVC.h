#pragma once

#include "src/cinema/api/TLFMovieBaseReq.h"
#include "src/cinema/core/TLBaseMovieVC.h"
#include "src/cinema/orders/TLXuanZuoTimeView.h"

#include "platform/ui/UIAlertView.h"
#include "platform/ui/UITextField.h"

#include <functional>
#include <string>
#include <vector>

class TLCancelOrderRequest;
class TLOrderDetailItem;
class TLOrderDetailRequest;
class TLOrderMessageView;
class TLSendOrderSMSDeliveryNotifyRequest;
class UIImageView;
class UITableViewCell;

// Told by an order detail that the order it shows has ended, with the order's id.
class TLXuanZuoDetailVCdelegate {
public:
    virtual ~TLXuanZuoDetailVCdelegate() = default;
    virtual void xuanZuoCancelOrder(const std::string& orderID) = 0;
};

// "订单详情" of a seat order. An unpaid order shows its countdown, "立即支付" and, where the server allows,
// "取消订单"; its end (time out or cancel) is reported to the opener, which marks the order, and the screen closes.
// An issued order can send its codes again to a phone. The typed number and the codes are never logged. Main
// thread.
class TLXuanZuoDetailVC : public TLBaseMovieVC,
                          public TLFMovieRequestOwner,
                          public XuanZuoTimeViewdelegate,
                          public UIAlertViewDelegate,
                          public UITextFieldDelegate {
    TULO_OBJECT(TLXuanZuoDetailVC, TLBaseMovieVC)
public:
    static constexpr const char* expiredTitle = "订单未在15分钟内支付，超时订单取消，请重新购票";
    static constexpr long expiredAlertTag = 100;
    static constexpr long phoneAlertTag = 3000;

    ~TLXuanZuoDetailVC() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void noNetReflash() override { initRequest(); }

    void initRequest();
    bool respondsToAlertViewShow() const override { return true; }
    void alertViewShow() override;
    void stopTimerCell();
    void startCellTimer();
    void btnClickBack(UIControl& sender);
    void payBtnClick(UIControl& sender);
    void reSendDuiHuanMaBtnClick(UIControl& sender);
    void cancelOrderBtnClick(UIControl& sender);
    // Tells the opener that the order ended (the block, else the delegate) and closes the screen.
    void reportEndAndPop();

    // The resend number is typed as every phone number is (MobileNumberInput).
    std::optional<bool> textField(UITextField& field, NSRange range, const std::string& string) override;
    void alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex) override;

    void requestFinished(const Json& result, TLFMovieBaseReq& request) override;
    void requestFail(const Json& result, TLFMovieBaseReq& request) override;

    std::optional<long> numberOfSectionsInTableView(UITableView&) override
    {
        return static_cast<long>(cellArray.size());
    }
    long tableViewNumberOfRowsInSection(UITableView&, long) override { return 1; }
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long) override { return 20; }
    Ref<UIView> tableViewViewForHeaderInSection(UITableView&, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;

    std::string orderID;
    std::function<void()> cancelOrderBlock;
    WeakRef<TLXuanZuoDetailVCdelegate> delegate;
    Ref<TLOrderDetailItem> detailItem;

    Ref<TLOrderDetailRequest> detailRequest;
    Ref<TLSendOrderSMSDeliveryNotifyRequest> smsRequest;
    Ref<TLCancelOrderRequest> cancelRequest;
    std::vector<Ref<UITableViewCell>> cellArray;
    Ref<UITableView> detailTableView;
    Ref<TLXuanZuoTimeView> timeView;
    Ref<TLOrderMessageView> headerView;
    Ref<UIImageView> bottomBar;
    Ref<UIAlertView> phoneAlert;
    Ref<UIAlertView> expiredAlert;
    Ref<UIAlertView> cancelAlert;
    bool expiryWaiting { false };

protected:
    bool isUnpaid() const;
    // Lays the screen out for the loaded order; a kind of order lays out its own.
    virtual void showOrder();
    // The end of the order told to the delegate, when no block is set.
    virtual void tellDelegate();
    // The 50-point bar with one button, added to the screen.
    Ref<UIImageView> addBar(const Ref<UIView>& button);
    // The codes' bar of an issued order: "重发兑换码", enabled as the order allows.
    void addResendBar();

private:
    void showExpiredAlert();
    bool isShownNow() const;
    void dropAlerts();

    // The shown order's pay button, and whether its pay time ran out: what can no longer be paid is not offered.
    Ref<UIControl> _payButton;
    bool _isPayTimeOver { false };
};
