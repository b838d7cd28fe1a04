/*
 * Loads a paged list of notices and shows it in a table that can be pulled down to refresh and
 * pulled up for more. intReqCurrentPage drives it: a pull sets the number, req_URL_Notice sends
 * it, and the success handler replaces or extends maryNotice by the same number, so it must not
 * change while a page is under way. The past winners' screen reuses all of this and overrides only
 * the navigation bar and the period. Taps on a row change nothing but the row's selection.
 */
#include "src/finance/crowdfunding/TLFZCNoticeVC.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/crowdfunding/TLCZCNoticeCell.h"
#include "src/finance/crowdfunding/TLRZCNoticeRequest.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFZCNoticeVC)
TULO_REGISTER_CLASS(TLFZCPastWinNoticeVC)

TLFZCNoticeVC::~TLFZCNoticeVC()
{
    // The request may still be running when the screen goes, so it is cancelled here.
    if (reqNotice)
        reqNotice->cancelRequest();
}

void TLFZCNoticeVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    maryNotice.clear();
    intReqCurrentPage = 1;
    // A virtual call: the past winners' screen gets its own bar here, while the rest of the set-up
    // is shared.
    initNavView();
    initMainViews();
    req_URL_Notice(0);
}

void TLFZCNoticeVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFZCNoticeVC::initNavView()
{
    createNavBarViewWithTitle("公告");
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<TLFZCNoticeVC>(), &TLFZCNoticeVC::btnClickBack });
    createNavRightBtnWithItem(
        SBNavItem(std::string("往期中奖")), TLBControlAction { self<TLFZCNoticeVC>(), &TLFZCNoticeVC::btnRightClick });
}

void TLFZCPastWinNoticeVC::initNavView()
{
    createNavBarViewWithTitle("往期中奖");
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<TLFZCNoticeVC>(), &TLFZCNoticeVC::btnClickBack });
}

void TLFZCNoticeVC::initMainViews()
{
    createTableViewWithFrame(CGRect { 0, 64, ControlStyle::screenWidth(), ControlStyle::screenHeight() - 64 },
        UITableViewStyle::Plain, true, true, false);
}

void TLFZCNoticeVC::btnClickBack(UIControl&)
{
    if (auto nav = navigationController())
        nav->popViewControllerAnimated(true);
}

void TLFZCNoticeVC::btnRightClick(UIControl&)
{
    auto past = std::make_shared<TLFZCPastWinNoticeVC>();
    if (auto nav = navigationController())
        nav->pushViewController(past, true);
}

// MARK: - Loading

void TLFZCNoticeVC::req_URL_Notice(long loadingKind)
{
    // One request at a time: a pull-down during a load drops the earlier request, so that its page
    // is not mixed into the refreshed list.
    if (reqNotice) {
        reqNotice->cancelRequest();
        reqNotice = nullptr;
    }
    auto request = std::make_shared<TLRZCNoticeRequest>();
    request->intStartIndex = static_cast<long>(intReqCurrentPage);
    request->strPeriod = period();
    request->setReqMode(1);
    request->setNetHUDShowView(SBViewController::getRequestLoadingV(loadingKind, view()));
    // Stored before sending, because reqSucc_URL_Notice reads the reply from this member and not
    // from an argument.
    reqNotice = request;
    // Ties the guard to this request; didBeginLoadData asks the same guard before it lets a
    // pull-up raise the page number.
    request->holdUntilEnded(_pageGuard);
    auto current = financeWhileCurrent(self<TLFZCNoticeVC>(), &TLFZCNoticeVC::reqNotice, request);
    request->reqSuccess(
        [current](TLBaseDataRequest&, long long) {
            if (auto screen = current())
                screen->reqSucc_URL_Notice();
        },
        [current](TLBaseDataRequest&, long long) {
            if (auto screen = current())
                screen->reqFail_URL_Notice();
        },
        [](TLBaseDataRequest&) {});
}

void TLFZCNoticeVC::reqSucc_URL_Notice()
{
    auto reply = reqNotice ? reqNotice->modelReqResult : nullptr;
    // The old entries go only once page 1 has arrived, so they stay in the list during a refresh
    // and after a failed one.
    if (intReqCurrentPage == 1)
        maryNotice.clear();
    if (reply)
        for (auto& notice : reply->noticeList)
            if (notice)
                maryNotice.push_back(notice);
    // Only an empty first page shows the empty view; an empty later page leaves the notices
    // already listed.
    if (intReqCurrentPage == 1 && maryNotice.empty())
        showEmptyViewWithImg(nullptr, std::string("暂无相关公告"));
    else
        hiddenWarningView();
    // With 3 pages in total, page 2 leaves more to fetch (2 < 3) and page 3 ends the list (3 < 3
    // is false).
    if (sbTableView && sbTableView->pullUpView)
        sbTableView->pullUpView->setHasMore(static_cast<long long>(intReqCurrentPage)
            < JsonDescription::intValue(Json(reply ? reply->totalPageCount : std::string())));
    didLoadFinishTableView();
    updateDefaultTableView();
}

void TLFZCNoticeVC::reqFail_URL_Notice()
{
    didLoadFinishTableView();
    // If page 3 fails, the number falls back to 2 and the next pull-up raises it to 3 again. Page
    // 1 has no number to fall back to and gets the reload view instead.
    if (intReqCurrentPage > 1) {
        // The next pull-up asks for the same page again.
        --intReqCurrentPage;
        return;
    }
    updateDefaultTableView();
    showNoNetOnSelfWithReload(&TLFZCNoticeVC::req_URL_Notice, 0);
}

void TLFZCNoticeVC::didBeginLoadData(PullRefreshView& view)
{
    // A pull-down is not held back by the guard: it starts again at page 1, and req_URL_Notice
    // cancels whatever is running.
    if (view.pullType() == PullRefreshView::pullDown) {
        intReqCurrentPage = 1;
    } else {
        // Must come before the increment: leaving here keeps the number of the page still on its
        // way.
        if (view.finishIfHeld(_pageGuard))
            return;
        ++intReqCurrentPage;
    }
    req_URL_Notice(3);
}

// MARK: - Table

long TLFZCNoticeVC::tableViewNumberOfRowsInSection(UITableView&, long) { return static_cast<long>(maryNotice.size()); }

Ref<UITableViewCell> TLFZCNoticeVC::tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<TLCZCNoticeCell>(
        tableView.dequeueReusableCellWithIdentifier("strTLCZCNoticeCellIde"));
    if (!cell) {
        // Divider settings are made once, on creation; a reused cell already has them.
        cell = std::make_shared<TLCZCNoticeCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "strTLCZCNoticeCellIde");
        cell->setIsDivider(true);
        cell->setFltCommonDividerX(15);
    }
    auto row = indexPath.row();
    // A row outside the list passes null to the cell instead of reading past the vector.
    cell->setCellContent(row >= 0 && row < static_cast<long>(maryNotice.size()) ? maryNotice[row] : nullptr);
    cell->tableViewCell(tableView, indexPath, false);
    return cell;
}

std::optional<CGFloat> TLFZCNoticeVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return TLCZCNoticeCell::rowHeight;
}

void TLFZCNoticeVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, false);
}
