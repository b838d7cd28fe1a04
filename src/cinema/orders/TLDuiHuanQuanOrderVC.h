#pragma once

#include "src/cinema/orders/TLXuanZuoOrderVC.h"
#include "src/cinema/vouchers/TLDHQOrderDetailVC.h"

// The card of a voucher order: the voucher, its cinema, "有效期：至" its last day, its state, its amount and,
// while it waits for payment, "去支付".
class TLDuiHuanQuanOrderCell : public TLXuanZuoOrderCell {
    TULO_OBJECT(TLDuiHuanQuanOrderCell, TLXuanZuoOrderCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setContent(const Ref<TLOrderListItem>& order);
    // "有效期：至yyyy.MM.dd" of the voucher's last day, with or without a time of day.
    static std::string validityText(const std::string& expires);
    static double heightForOrder(const TLOrderListItem& order);
};

// "兑换券订单": the member's voucher orders, ten a page, more on a pull up; a row opens the voucher order's detail,
// "去支付" its pay confirmation. Main thread.
class TLDuiHuanQuanOrderVC : public TLXuanZuoOrderVC, public TLDHQOrderDetailVCdelegate {
    TULO_OBJECT(TLDuiHuanQuanOrderVC, TLXuanZuoOrderVC)
public:
    void DHQcancelOrder(const std::string& orderID) override { markEnded(orderID, false); }
    // The retry asks the page after the orders shown: these lists only grow.
    void noNetReflash() override { startPage(nextPageIndex(orderArray.size()), true); }

protected:
    const char* screenTitle() const override { return "兑换券订单"; }
    void fillQuery(TLOrderListParam& query) const override;
    Ref<UITableViewCell> cellForOrder(UITableView& tableView, const Ref<TLOrderListItem>& order) override;
    double heightOf(const TLOrderListItem& order) const override { return TLDuiHuanQuanOrderCell::heightForOrder(order); }
    void openDetail(const Ref<TLOrderListItem>& order, const NSIndexPath& indexPath) override;
    void openPay(const TLOrderListItem& order) override;
};

// "电影票订单": all the member's cinema orders, or those waiting for payment, seat and voucher orders side by side,
// each opening its own detail and pay confirmation. Opened from the account centre. Main thread.
class TLMovieOrderListVC : public TLDuiHuanQuanOrderVC {
    TULO_OBJECT(TLMovieOrderListVC, TLDuiHuanQuanOrderVC)
public:
    static constexpr const char* noOrdersText = "您还没有相关订单";

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void xuanZuoCancelOrder(const std::string& orderID) override { markEnded(orderID, true); }
    void DHQcancelOrder(const std::string& orderID) override { markEnded(orderID, false); }

    long long orderStatus { 0 };

protected:
    const char* screenTitle() const override { return "电影票订单"; }
    void fillQuery(TLOrderListParam& query) const override;
    std::string emptyMessage() const override { return noOrdersText; }
    Ref<UITableViewCell> cellForOrder(UITableView& tableView, const Ref<TLOrderListItem>& order) override;
    double heightOf(const TLOrderListItem& order) const override;
    void openDetail(const Ref<TLOrderListItem>& order, const NSIndexPath& indexPath) override;
    void openPay(const TLOrderListItem& order) override;
};
