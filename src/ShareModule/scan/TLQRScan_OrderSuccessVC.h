#pragma once

#include "src/ui/base/SBViewController.h"

class TLPingFenLogic;
class UIControl;

// The paid scan-to-pay orders: the summary with the way paid, the customer-service number, and the ways on:
// shopping again or the order list. Back leaves the whole scan flow.
class TLQRScan_OrderSuccessVC : public SBViewController {
    TULO_OBJECT(TLQRScan_OrderSuccessVC, SBViewController)
public:
    static constexpr const char* notice = "订单支付成功，我们将尽快为您发货！";

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void btnClickBack(UIControl&);
    void guangBtnClick(UIControl&);
    void myOrderBtnClick(UIControl&);

    std::optional<long> numberOfSectionsInTableView(UITableView&) override { return 2; }
    long tableViewNumberOfRowsInSection(UITableView&, long) override { return 1; }
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;

    long intPayType { 0 };
    Json dicOrderInfo;
    Ref<UITableView> tView;
    Ref<TLPingFenLogic> pingFenLogic;
};
