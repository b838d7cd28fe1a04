#pragma once

#include "src/cinema/orders/TLXuanZuoTimeView.h"
#include "src/payment/TLPayResultDelegate.h"
#include "src/ui/base/SBViewController.h"

#include "platform/ui/UIAlertView.h"

#include <cstdint>
#include <string>
#include <vector>

class TLBButton;
class TLBLabel;
class TLFJPOrderDetailRequest;
class TLFJPOrderSucInfoModel;
class TLFJPOrderSuccessRequest;
class UIImageView;

// The payment confirmation of an air-ticket order: how long it can still be paid, the choice of pay platform and
// the hand-off to the app's pay dispatcher. A pay app's word that it paid is checked with the order itself before
// the pay success opens. From-pay 1: opened right after the order was made; 0: from the check before paying an
// existing order. Main thread.
class TLFJPOrderSuccessVC : public SBViewController,
                            public TLPayResultDelegate,
                            public XuanZuoTimeViewdelegate,
                            public UIAlertViewDelegate {
    TULO_OBJECT(TLFJPOrderSuccessVC, SBViewController)
public:
    // The alert once the order's time to pay ran out.
    static constexpr const char* expiredTitle = "订单未在30分钟内支付，超时订单取消，请重新购票";
    // The platforms in row order, with the dispatcher's codes.
    struct PayPlatform {
        const char* name;
        const char* payId;
    };
    static const std::vector<PayPlatform>& payPlatforms();

    ~TLFJPOrderSuccessVC() override;
    void initWithFromePay(std::int32_t fromPay) { _fromPay = fromPay; }
    void setOrderID(const std::string& orderId) { orderID = orderId; }
    void setStrLastPageName(const std::string& pageName) { strLastPageName = pageName; }
    void viewDidLoad() override;

    void payResult(const Json& result) override;
    bool respondsToAlertViewShow() const override { return true; }
    void alertViewShow() override;
    void alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex) override;
    void applicationDidEnterBackground();
    void applicationDidBecomeActive();
    void stopTimerCell();
    void startCellTimer();
    void payBtnClick(UIControl& sender);
    void backUpVc(UIControl& sender);
    void back();
    // The tracking page name and trip kind of the reply's raw flights; both empty for neither one nor two.
    void pageNameGetFrom(const Json& tickets);

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;

    std::string orderID;
    std::string strLastPageName;
    std::string strPageName;
    std::string strWflx;
    std::vector<std::string> payTypeList;
    long payTypeIndex { 0 };
    bool daoJiShiChaoShi { false };
    Ref<TLFJPOrderSucInfoModel> orderPayInfo;
    Ref<TLXuanZuoTimeView> timeView;
    Ref<UIImageView> bottomView;
    Ref<TLBLabel> labPayCount;
    Ref<TLBButton> payButton;

private:
    void req_orders_sdetail_URL();
    void showPayInfo(const Ref<TLFJPOrderSucInfoModel>& model, const Json& reply);
    void createBottomView();
    void createTimeView();
    // After a pay app said it paid: the pay success opens once the order itself is no longer unpaid.
    void req_orders_detail_URL();
    // The store did not say paid: the pay app's claim is not taken for payment.
    void showPaymentNotConfirmed();
    void openPaySuccess();

    std::int32_t _fromPay { 0 };
    // The platform whose payment answered, which the pay success names.
    std::string _paidBy;
    Ref<TLFJPOrderSuccessRequest> _payInfoRequest;
    Ref<TLFJPOrderDetailRequest> _paidCheckRequest;
};
