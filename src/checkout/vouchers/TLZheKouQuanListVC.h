#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"
#include "platform/ui/UIAlertView.h"

#include <string>
#include <vector>

class SBRequest;
class TLZheKouQuanListModel;
class UIControl;
class UILabel;

// The discount vouchers (星酷券) of one voucher activity under its banner. A voucher is bought ("购买"), which
// makes an unpaid voucher order paid on the voucher payment screen, or exchanged for points ("兑换") once the
// user confirms. Both need a login first (the tap is then repeated); a missing bound phone leads to phone binding
// and an unpaid voucher order to its detail. "使用说明" opens the rules of the first voucher's scheme. Main thread.
class TLZheKouQuanListVC : public SBViewController, public UIAlertViewDelegate {
    TULO_OBJECT(TLZheKouQuanListVC, SBViewController)
public:
    static constexpr long exchangeAlertTag = 1408231536;
    static constexpr long bindPhoneAlertTag = 1408231548;
    static constexpr long unpaidOrderAlertTag = 1408251216;
    // A row's buttons carry these plus their section number.
    static constexpr long exchangeButtonTag = 1408221645;
    static constexpr long purchaseButtonTag = 1408231645;
    static constexpr double bannerHeight = 145;
    static constexpr double rowHeight = 108;

    ~TLZheKouQuanListVC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void btnClickBack(UIControl&);
    void requestList();
    void buttonClicked(UIControl& sender);
    void showRules(UIControl&);
    void alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex) override;

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView&, long section) override;
    std::optional<bool> tableViewShouldHighlightRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;

    // Set by the opener.
    std::string activityId;
    std::string activityType;

    std::vector<Ref<TLZheKouQuanListModel>> dataArray;
    // The voucher whose exchange awaits "确定".
    Ref<TLZheKouQuanListModel> ZKQModel;
    // The order the payment screen or the unpaid-order alert is about.
    Json payOrderMsgDetailDict = Json::object();
    Ref<SBRequest> requestZheKouQuanList;
    Ref<SBRequest> requestListBuy;
    Ref<SBRequest> requestDuiHuan;
    Ref<UILabel> emptyLabel;

private:
    void takeList(const Json& reply);
    void purchase(const Ref<TLZheKouQuanListModel>& voucher);
    void exchange(const Ref<TLZheKouQuanListModel>& voucher);
    void takePurchase(const Json& reply);
    // A refused purchase or exchange; `orderKey` names the unpaid order's id in the reply.
    void takeRefusal(const Json& reply, const char* orderKey);
    // An alert without a title: "取消" and the action, or "确定" alone without one.
    void showUntitledAlert(const std::string& message, long tag, const std::string& action);
};
