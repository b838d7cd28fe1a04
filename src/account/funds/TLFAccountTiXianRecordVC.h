/*
 * Declares a table screen that keeps its own typed copy of the record list and leaves the loading
 * to its base class, which it serves through the three protected overrides.
 */
#pragma once

#include "src/account/funds/FundsRecordList.h"

#include <functional>
#include <string>
#include <vector>

class TLMAccountTiXianRecordModel;
class TLRAccoundRecordRequest;

// The withdrawal records tab of the balance screen. Its reply also carries the two balances of the screen's
// header, handed on through balanceBlock. Main thread.
class TLFAccountTiXianRecordVC : public FundsRecordList {
    TULO_OBJECT(TLFAccountTiXianRecordVC, FundsRecordList)
public:
    // Points. The lowest label of TLFAccountTiXianRecordCell starts at 50 and is 12 high, so it
    // ends at 62 and fits.
    static constexpr double rowHeight = 70;
    using BalanceBlock = std::function<void(const std::string& balance, const std::string& balanceAuthorized)>;

    void viewDidLoad() override;
    void req_URL_accountTiXianRecord();
    void reqSucc_URl_TiXianRecordList(TLRAccoundRecordRequest& request);
    void reqFail_URl_TiXianRecordList(TLRAccoundRecordRequest& request);

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;

    std::vector<Ref<TLMAccountTiXianRecordModel>> modelTiXianRecords;
    // Optional. Set it before the view loads, since viewDidLoad already sends the request whose
    // reply calls it.
    BalanceBlock balanceBlock;

protected:
    void recordsArrived(TLRAccoundRecordRequest& request) override;
    size_t recordCount() const override;
    void reload() override;
};
