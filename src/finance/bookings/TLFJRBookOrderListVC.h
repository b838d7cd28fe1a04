#pragma once

#include "src/finance/bookings/TLCJRBookOrderListCell.h"
#include "src/finance/wallet/TLCWQDPassWordView.h"
#include "src/foundation/TLBTapGuard.h"
#include "src/ui/base/SBViewController.h"

#include "platform/ui/NSIndexPath.h"

#include <string>
#include <vector>

class TLCJRBookFilterSheetView;
class TLJRBookCancelFlow;
class TLMJRBookCancleOrderModel;
class TLMJRBookOrderModel;
class TLMJRBookOrderStateModel;
class TLRJRBookOrderListRequest;

// "我的预约单": the user's bookings ten to a page, filtered by the service's states, each row offering its cancel
// (with an SMS code) or a booking again, a tap opening its detail and "新增预约" the form. A state the service
// reports for a booking (a cancel, a refused code, the detail's) updates its row in place. Back always leads to
// the finance centre's my-finance tab. Main thread.
class TLFJRBookOrderListVC : public SBViewController, public TLPJRBookOrderListClickDeleget, public TLDWQDPayTarget {
    TULO_OBJECT(TLFJRBookOrderListVC, SBViewController)
public:
    static constexpr const char* pageName = "我的途洛:我的预约单";

    ~TLFJRBookOrderListVC() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    void req_URL_MyYuYueOrderList();
    void req_URL_SendMessage();
    void req_URL_CanCle_YuYueOrder();
    void updateCellWithModel(const Ref<TLMJRBookCancleOrderModel>& state);

    void btnClickBack(UIControl& sender);
    void btnJRBookRightClick(UIControl& sender);
    void btnNewBookFinalAction(UIControl& sender);
    void btnSendWQDPayCodeClick(UIControl& sender) override;
    void btnWQDPaySureClick(UIControl& sender) override;
    void btnForgetPassWordClick(UIControl& sender) override;
    void bookJRAndCancleDelegetWith(
        long kind, const Ref<TLMJRBookOrderModel>& model, const NSIndexPath& indexPath) override;
    void didBeginLoadData(PullRefreshView& view) override;

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    Ref<UIView> viewFooter;
    Ref<TLCJRBookFilterSheetView> viewSheetFilter;
    Ref<TLRJRBookOrderListRequest> reqList;
    // The SMS-code and cancel requests and the code pop-up.
    Ref<TLJRBookCancelFlow> cancelFlow;
    std::string strFilterState;
    long long intPage { 1 };
    bool isShuaXin { false };
    Ref<TLMJRBookOrderModel> modelCell;
    NSIndexPath indexCurrent;
    std::vector<Ref<TLMJRBookOrderModel>> maryList;
    // The filter choices of the last reply.
    std::vector<Ref<TLMJRBookOrderStateModel>> maryStates;

private:
    void listArrived(TLRJRBookOrderListRequest& request);
    void listFailed();
    Ref<UIViewController> bookingForm();

    // A choice was made in the filter sheet since it opened: only then does its close reload.
    bool _isFilterChosen { false };
    // Held while a page is on its way: a pull-up meanwhile would raise the page number past the page still coming.
    TLBTapGuard _pageGuard;
};
