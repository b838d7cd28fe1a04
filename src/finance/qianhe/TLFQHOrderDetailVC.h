#pragma once

#include "src/ui/base/SBViewController.h"

#include <string>

class TLCQHOrderDetailBottomView;
class TLMQHOrderDetailModel;
class TLRQHOrderDetailRequest;

// "订单详情" of one QianHe order: consignee, goods with the customer-service call, the investment (not for an order
// that awaits payment or has ended), the order facts and the invoice; by its state a bottom bar pays the order in
// the finance cashier or opens its tracking. Loaded once. The opener sets strProOrderID and prop27. Main thread.
class TLFQHOrderDetailVC : public SBViewController {
    TULO_OBJECT(TLFQHOrderDetailVC, SBViewController)
public:
    ~TLFQHOrderDetailVC() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    void req_URL_QH_OrderDetail_Request();
    void reqSucc_URL_QH_OrderDetail_Request(TLRQHOrderDetailRequest& request);
    void reqFail_URL_QH_OrderDetail_Request(TLRQHOrderDetailRequest& request);
    void initMainViews();
    void btnBottomClickAction(UIControl& sender);
    // Only a reply number made of telephone characters is dialled.
    void callServer(UIControl& sender);
    void btnClickBack(UIControl& sender);
    // The order answered; nothing before the first reply.
    Ref<TLMQHOrderDetailModel> order() const;
    // Whether the state shows the investment section.
    bool showsInvestment() const;

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView& tableView, long section) override;

    std::string strProOrderID;
    Ref<TLRQHOrderDetailRequest> reqOrderDetail;
    Ref<TLCQHOrderDetailBottomView> viewBottom;
};
