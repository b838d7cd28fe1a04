#pragma once

#include "src/cinema/api/TLFMovieBaseReq.h"
#include "src/cinema/core/TLBaseMovieVC.h"
#include "src/cinema/orders/DHQPayMessageCell.h"

#include "platform/ui/UIAlertView.h"

#include <cstdint>
#include <string>
#include <vector>

class TLBButton;
class TLCouponListItem;
class TLGetOrderPriceModel;
class TLGetOrderPriceRequest;
class TLProductitem;
class TLSubmitorderRequest;
class TLUnLockSeatRequest;
class TLZuoWeiListRequest;
class UIGestureRecognizer;
class UIImageView;
class UILabel;
class UISwitch;
class XuanZuoDetailCell;

// "下单确认" of locked seats: the tickets, the phone they go to and the amounts, re-priced after every coupon or
// balance choice; the pay password when coupons or balance are used; the submission, then the pay confirmation or,
// with nothing left to pay, the pay success. Leaving gives the seats up. A choice counts only once its price has
// come: while a price is on its way the submission waits, and a failed price puts the last priced choice back.
// While a submission or a release runs, taps do nothing, so one order is never sent twice. The password lives
// only in memory until the submission ends. Main thread.
class TLXZOrderQueRenVC : public TLBaseMovieVC,
                          public TLFMovieRequestOwner,
                          public DHQPayMessageCelldelegate,
                          public UIAlertViewDelegate {
    TULO_OBJECT(TLXZOrderQueRenVC, TLBaseMovieVC)
public:
    static constexpr const char* pageName = "电影票:在线选座:填写订单页";
    static constexpr long noPasswordAlertTag = 100;
    static constexpr long passwordAlertTag = 101;
    static constexpr long notActivatedAlertTag = 102;

    ~TLXZOrderQueRenVC() override;
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
    void noNetReflash() override;

    void initGetOrderPriceHttpRequest();
    void initRequest();
    void payBtnClick(UIControl& sender);
    virtual void btnClickBack(UIControl& sender);
    void usableSwitchValueChanged(UIControl& sender);
    void openCouponPicker();
    // Whether the member's pay account lets coupons and balance be used; tells why not.
    bool judgeUserCountState();
    void jumpToYingYUanDetail();
    void reSetPhoneNumber(const std::string& phone) override;
    void tapTable(UIGestureRecognizer& recognizer);
    // Whether the site lets the balance pay.
    bool balanceAllowed() const;
    // The site's cinema settings: the module root's, else the last stored.
    Json siteSettings() const;

    void requestFinished(const Json& result, TLFMovieBaseReq& request) override;
    void requestFail(const Json& result, TLFMovieBaseReq& request) override;
    void alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex) override;

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long) override { return 1; }
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView&, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    std::string productID;
    std::string setIdList;
    long long setNums { 0 };
    std::string lockSeatOrderID;
    std::string filmID;
    std::string strLastVPageName;

    long long numbersProduct { 0 };
    std::string phoneNumber;
    std::vector<Ref<TLCouponListItem>> couponsArray;
    std::int32_t isUseBanlance { 0 };
    Ref<TLGetOrderPriceModel> orderPriceModel;
    std::string payPassWorld;
    std::string strPageName;

    Ref<TLSubmitorderRequest> submitRequest;
    Ref<TLGetOrderPriceRequest> priceRequest;
    Ref<TLUnLockSeatRequest> unlockRequest;
    Ref<UITableView> orderTableView;
    Ref<XuanZuoDetailCell> ticketCell;
    Ref<DHQPayMessageCell> payMessageCell;
    Ref<UILabel> couponValueLabel;
    Ref<UIImageView> couponArrow;
    Ref<UILabel> balanceLabel;
    Ref<UISwitch> balanceSwitch;
    Ref<UILabel> totalLabel;
    Ref<TLBButton> submitButton;

protected:
    // What a kind of order changes of the confirmation: its code, the product row, the quantity it starts with,
    // the header band, the empty-phone title, where a submission leads and what the page tracks.
    virtual std::int32_t orderKind() const { return 2; }
    virtual long long startingQuantity() const { return setNums; }
    virtual Ref<UITableViewCell> productCell() const;
    virtual void fillProductCell(const Ref<TLProductitem>& product);
    virtual double headerHeight() const { return 19; }
    virtual const char* emptyPhoneTitle() const { return "电话号码为空"; }
    virtual bool namesUnusableCoupons() const { return true; }
    virtual void trackPage();
    virtual void openAfterSubmission(const Json& data);
    // The priced choice came back after a failed price: show it again.
    virtual void pricedChoiceRestored() { }
    void createViews();
    void setcontentForPage();
    void refreshCouponRow();
    void refreshBalanceRow();

private:
    void askForPassword();
    void showAccountAlert(const std::string& title, const std::string& message, long tag);
    bool isBusy() const;
    void endSubmission();
    void restorePricedChoice();
    // After a refused submission of seats: the showtime's seat map is read, and seats of the lock that are free again
    // say the lock lapsed; 确认下单 is then off and leaving asks nothing of a lock that is gone.
    void checkLockAfterRefusal();
    void lockCheckArrived(const Json& result);

    // The choice the last successful price was made with, and the one on its way.
    std::vector<Ref<TLCouponListItem>> _pricedCoupons;
    std::int32_t _pricedBalance { 0 };
    std::vector<Ref<TLCouponListItem>> _pendingCoupons;
    std::int32_t _pendingBalance { 0 };
    long long _pricedQuantity { 0 };
    long long _pendingQuantity { 0 };
    Ref<UIAlertView> _passwordAlert;
    Ref<TLZuoWeiListRequest> _lockCheck;
    bool _isLockGone { false };
};
