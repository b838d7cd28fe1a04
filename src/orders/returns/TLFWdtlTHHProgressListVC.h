#pragma once

#include "src/network/RequestFailure.h"
#include "src/orders/returns/THHPagedListVC.h"
#include "src/orders/returns/TLFWdtlTHHProgressCell.h"

#include "platform/ui/UIAlertView.h"

#include <vector>

class TLMWdtlTHHReturnRecord;
class TLRWdtlTHHProgressCancel;
class TLRWdtlTHHProgressList;

// "进度查询": the member's after-sales applications as cards. A card opens the application's progress, its
// postage cash-back, or, once confirmed, cancels the application and reloads the list from page 1.
class TLFWdtlTHHProgressListVC : public THHPagedListVC, public TLDWdtlTHHProgressDelegate, public UIAlertViewDelegate {
    TULO_OBJECT(TLFWdtlTHHProgressListVC, THHPagedListVC)
public:
    static constexpr long cancelAlertTag = 2016000;
    static constexpr const char* openedProp27 = "我的途洛:退换货:退款/售后:进度查询列表";

    void req_URL_RecordList() { requestNextPage(); }
    void reqSucc_URL_RecordList(TLRWdtlTHHProgressList& request);
    void reqFail_URL_RecordList(TLRWdtlTHHProgressList& request);
    void btnClickedWithType(long long type, const Ref<TLMWdtlTHHReturnRecord>& order) override;
    void alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex) override;
    void req_URL_CancelApply(const Ref<TLMWdtlTHHReturnRecord>& order);
    void reqSucc_URL_CancelApply();
    void reqFail_URL_CancelApply(const RequestFailure& failure);
    void readListFromTop();

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long) override { return 1; }
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;

    std::vector<Ref<TLMWdtlTHHReturnRecord>> maryRecordList;
    Ref<TLRWdtlTHHProgressList> reqRecordList;
    Ref<TLRWdtlTHHProgressCancel> reqCancelApply;
    // The application whose cancellation waits for the member's answer.
    Ref<TLMWdtlTHHReturnRecord> modelDelete;
    // Held from 取消申请 until the confirmation is declined or the cancel it sends has answered: a second tap
    // opens no second confirmation and sends no second cancel.
    TLBTapGuard cancelGuard;

protected:
    void cancelListRequest() override;
    void sendListRequest(const std::string& page, const Ref<UIView>& loadingView) override;
    const char* emptyImageName() const override { return "MT_Empty_shouhou"; }
    const char* emptyMessage() const override { return "您还没有售后记录"; }
    size_t shownRecordCount() const override { return maryRecordList.size(); }
    void sendPageState() override;

private:
    void openByName(const char* className, const std::string& returnRequestId);
};
