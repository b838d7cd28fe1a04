/*
 * Lists the withdrawal records and passes on the two balances that come in the same reply. The
 * first load and every later reload go through req_URL_accountTiXianRecord, so both ask for the
 * same path. A reply enters at recordsArrived, refills modelTiXianRecords and reloads the table,
 * whose data source methods read that vector alone.
 */
#include "src/account/funds/TLFAccountTiXianRecordVC.h"

#include "src/account/funds/TLFAccountYuERecordCell.h"
#include "src/account/funds/TLMAccountTiXianRecordModel.h"
#include "src/account/funds/TLRAccoundRecordRequest.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFAccountTiXianRecordVC)

void TLFAccountTiXianRecordVC::viewDidLoad()
{
    FundsRecordList::viewDidLoad();
    req_URL_accountTiXianRecord();
}

void TLFAccountTiXianRecordVC::req_URL_accountTiXianRecord() { loadPath(TLRAccoundRecordRequest::tiXianPath); }

void TLFAccountTiXianRecordVC::reload() { req_URL_accountTiXianRecord(); }

size_t TLFAccountTiXianRecordVC::recordCount() const { return modelTiXianRecords.size(); }

void TLFAccountTiXianRecordVC::recordsArrived(TLRAccoundRecordRequest& request)
{
    reqSucc_URl_TiXianRecordList(request);
}

void TLFAccountTiXianRecordVC::reqSucc_URl_TiXianRecordList(TLRAccoundRecordRequest& request)
{
    // Runs before the check for records, so the balances of a reply without any withdrawal are
    // still handed on. An unset block is skipped.
    if (balanceBlock)
        balanceBlock(request.balance, request.balanceAuthorized);
    if (request.maryTemp.empty()) {
        LoadFail();
        return;
    }
    hiddenWarningView();
    // Emptied first, or each reload would append the reply to the rows of the one before.
    modelTiXianRecords.clear();
    for (auto& record : request.maryTemp) {
        // A null record or one of another type is dropped here, so there can be fewer rows than
        // entries in maryTemp.
        if (auto model = std::dynamic_pointer_cast<TLMAccountTiXianRecordModel>(record))
            modelTiXianRecords.push_back(model);
    }
    sbTableView->reloadData();
}

void TLFAccountTiXianRecordVC::reqFail_URl_TiXianRecordList(TLRAccoundRecordRequest&) { loadFailed(); }

long TLFAccountTiXianRecordVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return static_cast<long>(modelTiXianRecords.size());
}

std::optional<CGFloat> TLFAccountTiXianRecordVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return rowHeight;
}

Ref<UITableViewCell> TLFAccountTiXianRecordVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<TLFAccountTiXianRecordCell>(
        tableView.dequeueReusableCellWithIdentifier(TLFAccountTiXianRecordCell::reuseIdentifier));
    if (!cell) {
        cell = std::make_shared<TLFAccountTiXianRecordCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, TLFAccountTiXianRecordCell::reuseIdentifier);
    }
    auto row = static_cast<size_t>(indexPath.row());
    // A row past the end gets a cell with no record set instead of a read beyond the vector.
    if (row < modelTiXianRecords.size())
        cell->setConent(modelTiXianRecords[row]);
    return cell;
}
