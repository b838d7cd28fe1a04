#pragma once

#include "src/finance/wallet/TLCWQDPassWordView.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"

#include <functional>
#include <string>

class TLJRBookCancelFlow;
class TLMJRBookCancleOrderModel;
class TLRJRBookOrderDetailRequest;

// "预约详情": one booking as the service describes it, its label and value rows then its result groups, with the
// booking's action in the title bar (cancel with an SMS code, or book again). Every state the service reports
// here goes to blockChange; each cancel reply reloads the detail. Main thread.
class TLFJRBookOrderDetailVC : public SBViewController, public TLDWQDPayTarget {
    TULO_OBJECT(TLFJRBookOrderDetailVC, SBViewController)
public:
    ~TLFJRBookOrderDetailVC() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    void req_URL_YuYue_OrderDetail();
    void req_URL_SendMessage();
    void req_URL_CanCle_YuYueOrder();
    void createNavRightBtnWithState(const std::string& state);
    void btnClickBack(UIControl& sender);
    void btnRightClickBack(UIControl& sender);
    void btnSendWQDPayCodeClick(UIControl& sender) override;
    void btnWQDPaySureClick(UIControl& sender) override;
    void btnForgetPassWordClick(UIControl& sender) override;

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView& tableView, long section) override;

    std::string strYuYueId;
    std::function<void(const Ref<TLMJRBookCancleOrderModel>& state)> blockChange;
    // Arrays of [label, value].
    Json maryBookDetail = Json::array();
    // Arrays of groups of [label, value].
    Json maryBookResult = Json::array();
    Ref<TLRJRBookOrderDetailRequest> reqDetail;
    // The SMS-code and cancel requests and the code pop-up.
    Ref<TLJRBookCancelFlow> cancelFlow;

private:
    std::string _yuyueLeftAmount;
    std::string _rightTitle;
};
