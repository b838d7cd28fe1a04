#pragma once

#include "src/cinema/orders/TLXZPayQueRenVC.h"

class XuanZuoTimeCell;

// "支付确认" of a voucher order: the seat order's pay confirmation with the vouchers and their phone in place of
// the tickets and no countdown, its limit stated under the rows as the moment the store cancels the order unpaid; a paid order opens the voucher's pay success. Main thread.
class TLDHQPayQueRenVC : public TLXZPayQueRenVC {
    TULO_OBJECT(TLDHQPayQueRenVC, TLXZPayQueRenVC)
public:
    static constexpr const char* voucherPageName = "电影票:兑换券:订单成功页";

    void alertViewShow() override { }
    void btnClickBack(UIControl& sender) override;

    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView&, long section) override;

protected:
    void showOrder() override;
    void openPaySuccess() override;
    // The store's words of why it takes no payment stand where the page stated its limit.
    void keepRefusal(const std::string& words) override;

private:
    Ref<XuanZuoTimeCell> _timeCell;
};
