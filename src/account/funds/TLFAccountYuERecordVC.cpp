/*
 * Loads the balance records and shows them as a flat table of one-line rows. viewDidLoad and
 * reload both go through one request method, which hands the path to the base class; the reply
 * comes back through recordsArrived and ends in modelYuERecords, the vector the row count and the
 * cells are read from. The table is reloaded after the vector is refilled, so the two agree.
 */
#include "src/account/funds/TLFAccountYuERecordVC.h"

#include "src/account/funds/TLFAccountYuERecordCell.h"
#include "src/account/funds/TLMAccountYuERecordModel.h"
#include "src/account/funds/TLRAccoundRecordRequest.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFAccountYuERecordVC)

void TLFAccountYuERecordVC::viewDidLoad()
{
    FundsRecordList::viewDidLoad();
    req_URL_accountYuERecord();
}

void TLFAccountYuERecordVC::req_URL_accountYuERecord() { loadPath(TLRAccoundRecordRequest::yuEPath); }

void TLFAccountYuERecordVC::reload() { req_URL_accountYuERecord(); }

size_t TLFAccountYuERecordVC::recordCount() const { return modelYuERecords.size(); }

void TLFAccountYuERecordVC::recordsArrived(TLRAccoundRecordRequest& request) { reqSucc_URl_yuERecordList(request); }

void TLFAccountYuERecordVC::reqSucc_URl_yuERecordList(TLRAccoundRecordRequest& request)
{
    // An empty list ends here, before modelYuERecords is touched or the table reloaded.
    if (request.maryTemp.empty()) {
        LoadFail();
        return;
    }
    hiddenWarningView();
    modelYuERecords.clear();
    for (auto& record : request.maryTemp) {
        // The request keeps both kinds of record as SBModel, so the cast picks out the balance
        // records; a null or another kind is dropped and gets no row.
        if (auto model = std::dynamic_pointer_cast<TLMAccountYuERecordModel>(record))
            modelYuERecords.push_back(model);
    }
    sbTableView->reloadData();
}

void TLFAccountYuERecordVC::reqFail_URl_yuERecordList(TLRAccoundRecordRequest&) { loadFailed(); }

long TLFAccountYuERecordVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return static_cast<long>(modelYuERecords.size());
}

std::optional<CGFloat> TLFAccountYuERecordVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return rowHeight;
}

Ref<UITableViewCell> TLFAccountYuERecordVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<TLFAccountYuERecordCell>(
        tableView.dequeueReusableCellWithIdentifier(TLFAccountYuERecordCell::reuseIdentifier));
    // Nothing to reuse, or a queued cell of another class, leaves the cast null, and a new cell is
    // made.
    if (!cell) {
        cell = std::make_shared<TLFAccountYuERecordCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, TLFAccountYuERecordCell::reuseIdentifier);
    }
    auto row = static_cast<size_t>(indexPath.row());
    // A row past the end keeps the cell's present content instead of reading outside the vector.
    if (row < modelYuERecords.size())
        cell->setConent(modelYuERecords[row]);
    // Only the last row draws the base cell's bottom divider.
    cell->tableViewCell(tableView, indexPath, false);
    return cell;
}
