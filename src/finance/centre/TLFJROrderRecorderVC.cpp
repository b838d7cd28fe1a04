/*
 * Loads one package's trade records page by page and lists them, one table section per record.
 * viewDidLoad resets the state and asks for page 1, and pulling up asks for the page in
 * intJYRPage. replyArrived appends to maryJYRData and moves that number on, while replyFailed
 * leaves it alone so the same page can be asked for again. The request held in reqJiaoYiRecord is
 * the current one, and both handlers act only while isCurrent gives the screen back.
 */
#include "src/finance/centre/TLFJROrderRecorderVC.h"

#include "src/account/TLFUserInfo.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLCJROrderRecorderCell.h"
#include "src/finance/centre/TLMJROrderRecorderModel.h"
#include "src/finance/centre/TLRJROrderRecorderRequest.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFJROrderRecorderVC, TULO_PROPERTY(prop27), TULO_PROPERTY(strPackageNo),
    TULO_PROPERTY(enum_Recorder), TULO_PROPERTY(strJYRUserNo))

namespace {

// Maps 0 to 3 onto "010" to "040". Any other family gives an empty text, and the request is still
// sent with it.
std::string recorderFamilyCode(long long family)
{
    switch (family) {
    case 0:
        return "010";
    case 1:
        return "020";
    case 2:
        return "030";
    case 3:
        return "040";
    default:
        return {};
    }
}

}

void TLFJROrderRecorderVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // Page number and records are reset before the request at the end of this method, which reads
    // the page number.
    intJYRPage = 1;
    maryJYRData.clear();
    createNavBarViewWithTitle("交易记录");
    createNavLeftBtnWithItem(SBNavItem(std::string()),
        TLBControlAction { self<TLFJROrderRecorderVC>(), &TLFJROrderRecorderVC::backClicked });
    auto screen = UIScreen::mainScreen()->bounds().size;
    // The table starts at 94, below the 64 points above the column header and that header's own
    // 30. On a screen 667 high it is 573 high.
    createTableViewWithFrame(
        CGRect { 0, 94, screen.width, screen.height - 94 }, UITableViewStyle::Plain, false, true, false);
    viewJYHeader = std::make_shared<TLCJROrderRecorderHeaderView>();
    viewJYHeader->initWithFrame(CGRect { 0, 64, screen.width, 30 });
    view()->addSubview(viewJYHeader);
    req_URL_JiaoYiRecordRequest();
}

void TLFJROrderRecorderVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFJROrderRecorderVC::backClicked(UIControl&)
{
    if (auto nav = navigationController())
        nav->popViewControllerAnimated(true);
}

void TLFJROrderRecorderVC::req_URL_JiaoYiRecordRequest()
{
    // An unfinished ask is cancelled before its replacement is made, so two pages are not loaded
    // at once.
    if (reqJiaoYiRecord)
        reqJiaoYiRecord->cancelRequest();
    reqJiaoYiRecord = std::make_shared<TLRJROrderRecorderRequest>();
    reqJiaoYiRecord->strPackageNo = strPackageNo;
    reqJiaoYiRecord->strType = recorderFamilyCode(enum_Recorder);
    reqJiaoYiRecord->strStartIndex = std::to_string(intJYRPage);
    // Without a login the request keeps its own initial user number.
    if (financeUserLoggedIn()) {
        if (auto user = TLFUserInfo::shared())
            reqJiaoYiRecord->strUserNo = user->profileID;
    }
    auto request = reqJiaoYiRecord;
    // The guard is held for as long as this request runs; didBeginLoadData tests the same guard
    // before it asks for more.
    request->holdUntilEnded(pageGuard);
    auto isCurrent = financeWhileCurrent(self<TLFJROrderRecorderVC>(), &TLFJROrderRecorderVC::reqJiaoYiRecord, request);
    // Only the first page passes the screen's view to the request. Later pages pass null, as the
    // list is already there to read.
    request->reqVirtualWithView(
        intJYRPage == 1 ? view() : nullptr, 0,
        [isCurrent](TLBaseDataRequest& done) {
            if (auto strongSelf = isCurrent())
                strongSelf->replyArrived(static_cast<TLRJROrderRecorderRequest&>(done));
        },
        [isCurrent](TLBaseDataRequest&) {
            if (auto strongSelf = isCurrent())
                strongSelf->replyFailed();
        });
}

void TLFJROrderRecorderVC::replyArrived(TLRJROrderRecorderRequest& request)
{
    didLoadFinishTableView();
    // A reply without a model is treated as one with no records, so the steps below need no null
    // test.
    auto reply = request.modJiaoYiRecord ? request.modJiaoYiRecord : std::make_shared<TLMJROrderRecorderModel>();
    // Has to come before the page number moves on, as the test would otherwise see 2 after the
    // first reply and keep old records.
    if (intJYRPage == 1)
        maryJYRData.clear();
    // intJYRPage is the page just received until it is raised here to the next one. With three
    // pages, replies 1 and 2 raise it to 2 and 3; at the third, 3 < 3 is false, so it stays and
    // the pull-up is told there is no more.
    if (intJYRPage < JsonDescription::intValue(Json(reply->totalPageCount))) {
        ++intJYRPage;
        hiddenWarningView();
    } else if (sbTableView && sbTableView->pullUpView) {
        sbTableView->pullUpView->setHasMore(false);
    }
    // Null records are dropped here, so each section has a record to hand to its cell.
    for (const auto& record : reply->tradeList) {
        if (record)
            maryJYRData.push_back(record);
    }
    if (maryJYRData.empty()) {
        // Made once and kept for later empty replies. It takes the table's frame, which leaves the
        // column header above it uncovered.
        if (!viewEmpty) {
            viewEmpty = std::make_shared<UIView>();
            viewEmpty->initWithFrame(sbTableView ? sbTableView->frame() : view()->bounds());
            view()->addSubview(viewEmpty);
        }
        showEmptyViewWithImg(nullptr, std::string("暂无交易记录"), viewEmpty);
    }
    if (sbTableView)
        sbTableView->reloadData();
}

void TLFJROrderRecorderVC::replyFailed()
{
    didLoadFinishTableView();
    // A later page that fails keeps what is shown; pulling up again asks for it again.
    if (intJYRPage != 1)
        return;
    // Reached only when page 1 fails. The page number is still 1, so running the request method
    // again starts from the first page.
    updateDefaultTableView();
    financeShowNoNet(self<TLFJROrderRecorderVC>(), &TLFJROrderRecorderVC::req_URL_JiaoYiRecordRequest);
}

void TLFJROrderRecorderVC::didBeginLoadData(PullRefreshView& view)
{
    if (view.pullType() != PullRefreshView::pullUp)
        return;
    // While a page is still loading the pull asks for nothing. Going on would cancel the running
    // request and ask for the same page from the start.
    if (view.finishIfHeld(pageGuard))
        return;
    req_URL_JiaoYiRecordRequest();
}

std::optional<long> TLFJROrderRecorderVC::numberOfSectionsInTableView(UITableView&)
{
    return static_cast<long>(maryJYRData.size());
}

long TLFJROrderRecorderVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

std::optional<CGFloat> TLFJROrderRecorderVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return 44;
}

Ref<UITableViewCell> TLFJROrderRecorderVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto section = static_cast<size_t>(indexPath.section());
    // A section beyond the records gets a blank cell, which avoids reading past the end of the
    // vector.
    if (section >= maryJYRData.size()) {
        auto empty = std::make_shared<UITableViewCell>();
        empty->initWithStyle(UITableViewCellStyle::Default, "");
        return empty;
    }
    auto cell = std::dynamic_pointer_cast<TLCJROrderRecorderCell>(
        tableView.dequeueReusableCellWithIdentifier(TLCJROrderRecorderCell::reuseIdentifier));
    if (!cell) {
        cell = std::make_shared<TLCJROrderRecorderCell>();
        // Set before initWithStyle, so the value is already in place while the cell is being set
        // up.
        cell->isFirstCellFltX0 = true;
        cell->initWithStyle(UITableViewCellStyle::Default, TLCJROrderRecorderCell::reuseIdentifier);
    }
    cell->setIndexPath(indexPath);
    cell->setCellContent(maryJYRData[section]);
    return cell;
}
