#pragma once

#include "src/account/funds/FundsRecordList.h"

#include <vector>

class TLMAccountYuERecordModel;
class TLRAccoundRecordRequest;

// The balance records tab of the balance screen: the whole history in one reply, without paging. Main thread.
class TLFAccountYuERecordVC : public FundsRecordList {
    TULO_OBJECT(TLFAccountYuERecordVC, FundsRecordList)
public:
    static constexpr double rowHeight = 45;

    void viewDidLoad() override;
    // (Re)loads the list; the indicator shows over the balance screen's tab control.
    void req_URL_accountYuERecord();
    void reqSucc_URl_yuERecordList(TLRAccoundRecordRequest& request);
    void reqFail_URl_yuERecordList(TLRAccoundRecordRequest& request);

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;

    std::vector<Ref<TLMAccountYuERecordModel>> modelYuERecords;

protected:
    void recordsArrived(TLRAccoundRecordRequest& request) override;
    size_t recordCount() const override;
    void reload() override;
};
