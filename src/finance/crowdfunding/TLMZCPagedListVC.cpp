/*
 * Runs a list that loads page by page. Loads go out through send(), which drops the request before
 * it and leads the reply to the first-page or next-page handlers; these change the rows through
 * the subclass and then refresh the table. The page number and the flags isShowIndicator,
 * isLoadMoreFailed and isLoading steer the footer, so they must be settled before a refresh. The
 * footer in turn asks for the next page as it comes into view.
 */
#include "src/finance/crowdfunding/TLMZCPagedListVC.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/crowdfunding/TLZCBaseRequest.h"
#include "src/network/RequestFailure.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCWarningView.h"
#include "src/ui/controls/TLCategaryBar.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(TLMZCPagedListVC)

namespace {

constexpr double pagedListTop = 109; // The 64-point bar and the 45-point title bar.
constexpr double pagedListFooterHeight = 45;

CGRect screenBounds() { return UIScreen::mainScreen()->bounds(); }

}

std::string TLMZCPagedListVC::shownNumber(const std::string& number)
{
    constexpr size_t shownLength = 17;
    // Counted in UTF-16 units: a number of 20 units loses its first 3 and keeps the last 17.
    auto length = Text::utf16Length(number);
    return length > shownLength ? Text::substringFromIndex(number, length - shownLength) : number;
}

TLMZCPagedListVC::~TLMZCPagedListVC()
{
    if (_listRequest)
        _listRequest->cancelRequest();
}

void TLMZCPagedListVC::viewDidLoad()
{
    isSupportShouShiBack = false;
    SBViewController::viewDidLoad();
    auto bounds = screenBounds();
    // The order matters: the views take their height from this frame, and the load's handlers show
    // and hide those views.
    view()->setFrame(CGRectMake(0, pagedListTop, bounds.size.width, bounds.size.height - pagedListTop));
    initViews();
    loadFirstPage();
}

void TLMZCPagedListVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLMZCPagedListVC::initViews() { initMainViews(); }

double TLMZCPagedListVC::emptyViewWidth() { return screenBounds().size.width; }

void TLMZCPagedListVC::initMainViews()
{
    auto size = view()->frame().size;
    if (!tabv) {
        tabv = TLBTableView::getWithFrame(CGRectMake(0, 0, size.width, size.height), self<NSObject>());
        // The table and the empty view both start hidden, until the outcome of the first load
        // shows which one applies.
        tabv->setHidden(true);
        view()->addSubview(tabv);
    }
    if (viewEmtpy)
        return;
    double width = emptyViewWidth();
    viewEmtpy = std::make_shared<UIView>();
    viewEmtpy->initWithFrame(CGRectMake(0, 0, width, size.height));
    viewEmtpy->setBackgroundColor(UIColor::clearColor());
    auto picture = std::make_shared<UIImageView>();
    // The picture (80), the gap (15) and the text (20) make 115, so the block as a whole is
    // centred in the height. At a width of 375 the picture starts at 147.5.
    picture->initWithFrame(CGRectMake((width - 80) / 2, (size.height - 115) / 2, 80, 80));
    picture->setImage(UIImage::imageNamed("MT_Empty_jinrong"));
    viewEmtpy->addSubview(picture);
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(CGRectMake(0, CGRectGetMaxY(picture->frame()) + 15, width, 20));
    label->setFont(UIFont::systemFontOfSize(14));
    label->setTextColor(ControlStyle::rgbColor(153, 153, 153));
    label->setTextAlignment(NSTextAlignment::Center);
    label->setText(emptyText());
    viewEmtpy->addSubview(label);
    viewEmtpy->setHidden(true);
    view()->addSubview(viewEmtpy);
}

void TLMZCPagedListVC::loadMore() { loadNextPage(); }

void TLMZCPagedListVC::categaryScrollBarDelegateScrollVCWithIndex(TLCategaryScrollBar&, long) { loadFirstPage(); }

// The touch lock. At the very first load the list's view is not yet in the scroll bar: only the view is locked.
void TLMZCPagedListVC::lockTouches()
{
    auto area = view()->superview();
    auto bar = area ? area->superview() : nullptr;
    if (bar)
        for (const auto& subview : bar->subviews())
            if (auto found = std::dynamic_pointer_cast<TLCategaryBar>(subview)) {
                // Kept so that unlockTouches() can free the bar without searching for it again.
                categaryBar = found;
                found->userInteractionEnabled = false;
            }
    view()->userInteractionEnabled = false;
    if (area)
        area->userInteractionEnabled = false;
}

void TLMZCPagedListVC::unlockTouches()
{
    if (categaryBar)
        categaryBar->userInteractionEnabled = true;
    view()->userInteractionEnabled = true;
    if (auto area = view()->superview())
        area->userInteractionEnabled = true;
}

void TLMZCPagedListVC::loadFirstPage()
{
    // Stays false until this load's reply shows that more pages follow; nextPageArrived() takes in
    // rows only while it is set.
    IsUpdateTable = false;
    intPageIndex = 1;
    isLoading = true;
    isShowIndicator = false;
    send(1, true);
}

void TLMZCPagedListVC::loadNextPage()
{
    // A page on its way holds the guard, so a second call changes nothing, not even the page
    // number.
    if (_pageGuard.isHeld())
        return;
    ++intPageIndex;
    isLoading = true;
    // Failure is assumed until rows arrive, and nextPageArrived() then clears the flag. Until that
    // happens it also stops tableViewWillDisplayCell() from asking again each time the footer
    // comes into view.
    isLoadMoreFailed = true;
    send(intPageIndex, false);
    isLoading = false;
}

void TLMZCPagedListVC::send(long page, bool isFirst)
{
    if (_listRequest) {
        _listRequest->cancelRequest();
        _listRequest = nullptr;
    }
    // Only a first page locks, so the blocks below unlock only for a first page. A next page
    // leaves the list free to scroll.
    if (isFirst)
        lockTouches();
    auto request = makeListRequest(page);
    _listRequest = request;
    request->holdUntilEnded(_pageGuard);
    if (isFirst)
        request->setNetHUDShowView(view());
    request->setReqMode(1);
    request->setHttpReqType(0);
    // Gives the blocks their screen. When it gives none, they return without touching the list.
    auto current = financeWhileCurrent(self<TLMZCPagedListVC>(), &TLMZCPagedListVC::_listRequest, request);
    // A first page that ends by a cancel or an expired session calls none of the reply blocks, yet must not
    // leave the page dead.
    if (isFirst)
        request->setBlockHuiHuaGuoQi([current] {
            if (auto screen = current())
                screen->unlockTouches();
        });
    request->reqSuccess(
        [current, isFirst](TLBaseDataRequest& done, long long) {
            auto screen = current();
            auto* reply = dynamic_cast<TLZCBaseRequest*>(&done);
            if (!screen || !reply)
                return;
            if (isFirst)
                screen->firstPageArrived(*reply);
            else
                screen->nextPageArrived(*reply);
        },
        [current, isFirst](TLBaseDataRequest&, long long) {
            auto screen = current();
            if (!screen)
                return;
            if (isFirst)
                screen->firstPageFailed();
            else
                screen->nextPageFailed();
        },
        [current, isFirst](TLBaseDataRequest&) {
            if (auto screen = current(); screen && isFirst)
                screen->unlockTouches();
        });
}

bool TLMZCPagedListVC::hasMorePages() const
{
    // Rows and pages must both fall short of the totals. With 10 of 23 rows on page 1 of 3 there
    // is more; with 23 rows on page 3 there is not. A reply without totals counts as 0 for both,
    // which gives false.
    return static_cast<long>(rowCount()) < totalRecordCount() && intPageIndex < totalPageCount();
}

void TLMZCPagedListVC::firstPageArrived(TLZCBaseRequest& reply)
{
    // Comes first, because hasMorePages() reads the rows and totals of this very reply.
    replaceRows(reply);
    if (hasMorePages()) {
        // Set before the table reloads, as the number of sections and the footer's state depend on
        // it.
        isShowIndicator = true;
        IsUpdateTable = true;
    }
    isLoading = false;
    showRowsOrEmpty();
    unlockTouches();
    trackListPage();
}

void TLMZCPagedListVC::showRowsOrEmpty()
{
    bool hasRows = rowCount() > 0;
    tabv->setHidden(!hasRows);
    viewEmtpy->setHidden(hasRows);
    if (hasRows)
        tabv->reloadData();
}

void TLMZCPagedListVC::firstPageFailed()
{
    isLoading = false;
    unlockTouches();
    // Rows from an earlier load stay on screen, so a failed refresh costs the member no more than
    // a toast.
    if (rowCount() > 0) {
        tabv->reloadData();
        showReportedFailureToast();
        return;
    }
    // A load that did not come says nothing about the orders: the failure's view, whose 重新加载 asks again, not the
    // picture of having none.
    auto failure = RequestFailure::beingReported();
    if (failure.kind != RequestFailure::Kind::None) {
        tabv->setHidden(true);
        viewEmtpy->setHidden(true);
        showRequestFailureOnSelf(failure, reloadWhileAlive(self<TLMZCPagedListVC>(), &TLMZCPagedListVC::loadFirstPage));
        return;
    }
    showEmptyViewWithImg(UIImage::imageNamed("MT_Empty_jinrong"), std::string("您还没有相关订单"), view());
    if (superViewWarning)
        superViewWarning->setWarningViewType(1);
}

void TLMZCPagedListVC::nextPageArrived(TLZCBaseRequest& reply)
{
    // Say page 2 was asked for. If it brings rows, the flag is cleared and the index stays 2. If
    // it brings none, the flag stays set, the indicator ends and the index goes back to 1, so it
    // still names the last page that gave rows.
    if (IsUpdateTable) {
        if (appendRows(reply) > 0) {
            isLoadMoreFailed = false;
            // Judged after the append, since the rows just added count towards the total.
            if (!hasMorePages())
                isShowIndicator = false;
        } else {
            isShowIndicator = false;
        }
        if (isLoadMoreFailed)
            --intPageIndex;
    }
    tabv->reloadData();
    trackListPage();
}

void TLMZCPagedListVC::nextPageFailed()
{
    // The footer offers the same page again behind its tap.
    --intPageIndex;
    tabv->reloadData();
    showReportedFailureToast();
}

void TLMZCPagedListVC::removeRowNumbered(const std::string& number)
{
    auto index = indexOfRowNumbered(number);
    if (!index)
        return;
    removeRowAt(*index);
    tabv->reloadData();
    // Removing one of 6 rows leaves 5, and page 1 is asked for again, which replaces the rows and
    // starts the paging over. Removing one of 7 leaves 6, and the list stays as it is.
    if (rowCount() <= 5)
        loadFirstPage();
}

std::optional<long> TLMZCPagedListVC::numberOfSectionsInTableView(UITableView&)
{
    auto rows = static_cast<long>(rowCount());
    // Without rows there is one section, for a bare footer cell. While the indicator is on, the
    // footer is one section more than the rows. With the indicator off and isLoadMoreFailed clear,
    // 7 rows give 7 sections and no footer, but 10 rows give 11, the last one carrying the end
    // text.
    if (rows == 0)
        return 1;
    if (!isShowIndicator && (isLoadMoreFailed || rowCount() < pageSize))
        return rows;
    return rows + 1;
}

long TLMZCPagedListVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

std::optional<CGFloat> TLMZCPagedListVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    // The section just past the last row is the footer, which gets next to no gap above it; the
    // rows are set 10 apart.
    return section == static_cast<long>(rowCount()) ? 0.01 : 10.0;
}

std::optional<CGFloat> TLMZCPagedListVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    return indexPath.section() < static_cast<long>(rowCount()) ? rowHeight() : pagedListFooterHeight;
}

Ref<UITableViewCell> TLMZCPagedListVC::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    if (indexPath.section() < static_cast<long>(rowCount()))
        return rowCell(table, indexPath.section());
    auto cell = std::dynamic_pointer_cast<TLLoadMoreCell>(table.dequeueReusableCellWithIdentifier("loadMoreCell"));
    if (!cell) {
        cell = std::make_shared<TLLoadMoreCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "loadMoreCell");
    }
    cell->delegate = std::static_pointer_cast<LoadMoreCellDelegate>(self<TLMZCPagedListVC>());
    if (rowCount() == 0)
        return cell;
    if (isShowIndicator) {
        // After a failed page the footer waits for a tap, because tableViewWillDisplayCell() no
        // longer asks by itself.
        cell->setCellState(isLoadMoreFailed ? TLLoadMoreCell::stateTapToLoad : TLLoadMoreCell::stateLoading);
    } else {
        cell->setCellState(TLLoadMoreCell::stateNoMore);
        cell->textLabel()->setText(endText());
    }
    return cell;
}

void TLMZCPagedListVC::tableViewWillDisplayCell(UITableView&, UITableViewCell&, const NSIndexPath& indexPath)
{
    // Asks only for the footer, and not during a first load (isLoading) or after a page that
    // failed (isLoadMoreFailed). Without the last check, a failing page would be asked for again
    // each time the footer came into view.
    if (rowCount() > 0 && indexPath.section() == static_cast<long>(rowCount()) && isShowIndicator && !isLoading
        && !isLoadMoreFailed)
        loadNextPage();
}
