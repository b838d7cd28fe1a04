#pragma once

#include "src/cinema/orders/TLXuanZuoDetailVC.h"

class TLGouPiaoXuZhiView;

// Told by a voucher order's detail that the order has ended, with the order's id.
class TLDHQOrderDetailVCdelegate {
public:
    virtual ~TLDHQOrderDetailVCdelegate() = default;
    virtual void DHQcancelOrder(const std::string& orderID) = 0;
};

// "订单详情" of a voucher order: the seat order's detail with the vouchers in place of the tickets, no countdown
// (an unpaid order is only told it is cancelled after 12 hours), "确认支付" to the voucher's pay confirmation and
// the purchase notice over the screen. Main thread.
class TLDHQOrderDetailVC : public TLXuanZuoDetailVC {
    TULO_OBJECT(TLDHQOrderDetailVC, TLXuanZuoDetailVC)
public:
    static constexpr const char* unpaidNote = "请在12小时内付款，未付款订单将被取消";

    void viewDidLoad() override;
    void payVouchersClick(UIControl& sender);
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;

    WeakRef<TLDHQOrderDetailVCdelegate> voucherDelegate;
    Ref<TLGouPiaoXuZhiView> noticeView;

protected:
    void showOrder() override;
    void tellDelegate() override;
};
