#pragma once

#include "src/cinema/api/TLFMovieBaseReq.h"
#include "src/cinema/core/TLBaseMovieVC.h"

#include <cstdint>
#include <string>
#include <vector>

class TLOrderDetailItem;
class TLOrderDetailRequest;
class UITableViewCell;

// "支付成功": a paid cinema order once more, then "查看订单" to the order in the order lists of the way the module was
// entered (a web page, the module's own tabs, the account centre's orders) and "再逛逛". No way back. Main thread.
class TLPaySuccessVC : public TLBaseMovieVC, public TLFMovieRequestOwner {
    TULO_OBJECT(TLPaySuccessVC, TLBaseMovieVC)
public:
    ~TLPaySuccessVC() override;
    void viewDidLoad() override;
    void noNetReflash() override;
    void initRequest();
    void lookOrder(UIControl& sender);
    void zaiGuangGuangClick(UIControl& sender);
    void setFirstSectionCell(const Ref<UITableViewCell>& cell);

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

    std::int32_t paySuccessType { 1 };
    std::string orderId;
    std::string strLastVPageName;
    // The pay platform whose payment answered; "" for an order paid without one (its balance or a coupon).
    std::string strPaidBy;
    Ref<TLOrderDetailItem> detailItem;
    std::vector<Ref<UITableViewCell>> cellArray;
    Ref<UIView> footerView;
    Ref<TLOrderDetailRequest> orderDetailRequest;
    Ref<UITableView> successTableView;

private:
    // The order list and the order detail of this order's kind; the detail hears the list when one is given.
    std::vector<Ref<UIViewController>> orderScreens(bool withList, const Ref<UIViewController>& listDelegate) const;
};
