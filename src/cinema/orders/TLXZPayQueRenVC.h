#pragma once

#include "src/cinema/api/TLFMovieBaseReq.h"
#include "src/cinema/core/TLBaseMovieVC.h"
#include "src/cinema/orders/TLXuanZuoTimeView.h"
#include "src/payment/TLPayResultDelegate.h"

#include "platform/ui/UIAlertView.h"

#include <cstdint>
#include <string>
#include <vector>

class TLBButton;
class TLOrderDetailItem;
class TLOrderDetailRequest;
class UILabel;
class UITableViewCell;

// "支付确认" of a seat order: the order, the time left to pay, the pay platform and "确认支付", which hands the order
// to the app's payment module. The kit's word that a payment went through is only a claim: the order is loaded again
// and the pay success opens only once the server shows it paid. Main thread.
class TLXZPayQueRenVC : public TLBaseMovieVC,
                        public TLFMovieRequestOwner,
                        public XuanZuoTimeViewdelegate,
                        public TLPayResultDelegate,
                        public TLPayRefusalListener,
                        public UIAlertViewDelegate {
    TULO_OBJECT(TLXZPayQueRenVC, TLBaseMovieVC)
public:
    static constexpr const char* pageName = "电影票:在线选座:订单成功页";
    static constexpr const char* expiredTitle = "订单未在15分钟内支付，超时订单取消，请重新购票";

    ~TLXZPayQueRenVC() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void noNetReflash() override;

    void initRequest();
    void SetZhiFuStyle(long index);
    void payBtnClick(UIControl& sender);
    void payResult(const Json& result) override;
    // The store refused the payment (the order lapsed, was cancelled or paid): the page offers it no more. The words
    // were alerted by the pay route; a page with a place for them keeps them there.
    void payRefused(const std::string& words) override;
    bool respondsToAlertViewShow() const override { return true; }
    void alertViewShow() override;
    void cancelBtnClick(UIControl& sender);
    virtual void btnClickBack(UIControl& sender);
    void popVC();
    void stopTimerCell();
    void startCellTimer();
    void alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex) override;

    // The hand-off of the order to the payment module: the platform's code, the cinema kind, the order number.
    static Json payOrderDict(long platformIndex, const std::string& siteOrderNo);

    void requestFinished(const Json& result, TLFMovieBaseReq& request) override;
    void requestFail(const Json& result, TLFMovieBaseReq& request) override;

    std::optional<long> numberOfSectionsInTableView(UITableView&) override
    {
        return static_cast<long>(cellArray.size());
    }
    long tableViewNumberOfRowsInSection(UITableView&, long) override { return 1; }
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView&, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    // The section headers scroll away with the rows instead of sticking.
    void scrollViewDidScroll(UIScrollView& scrollView) override;

    std::string orderID;
    std::string siteOrderNo;
    long long fromOrdersy { 0 };
    std::string strLastVPageName;

    Ref<TLOrderDetailItem> detailItem;
    std::vector<Ref<UITableViewCell>> cellArray;
    long zhifustyleSelect { 0 };
    Ref<TLXuanZuoTimeView> xuanzuoTimerView;
    bool daijishiCanGo { false };
    Ref<UIAlertView> alertBack;
    Ref<UIAlertView> alertTimeOver;
    std::string strPageName;
    Ref<TLOrderDetailRequest> orderDetailRequest;
    Ref<UITableView> payTableView;
    Ref<UILabel> totalLabel;

protected:
    // A kind of order lays out its own rows and opens its own pay success.
    virtual void showOrder();
    virtual void openPaySuccess();
    virtual void keepRefusal(const std::string&) { }

    // The platform whose payment answered ("支付宝钱包支付"), which the pay success names; the row chosen since may be
    // another's.
    std::string _paidBy;

private:
    void createViews();
    void showTimeOverAlert();
    bool isShownNow() const;

    // Asks the store again whether a claimed payment went through.
    void checkPayment();
    // The store did not say paid: the claim is not taken for payment.
    void showPaymentNotConfirmed();
    void openUnpaidOrders();

    // Set while the order is loaded again to see whether a claimed payment went through.
    bool _checkingPayment { false };
    // Set once the order's pay time ran out: it can no longer be paid here.
    bool _isPayTimeOver { false };
    Ref<TLBButton> _payButton;
};
