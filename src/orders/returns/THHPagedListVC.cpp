/*
 * Runs a paged list whose loads all go through requestNextPage(). That method raises
 * intCurrentPage before sending, so code that wants the first page sets it to 0 beforehand. The
 * outcome belongs in pageArrived(), which updates the paging state and the rows, or in
 * pageFailed(), which puts the number back so that a retry asks for the right page. Both end the
 * table's loading state.
 */
#include "src/orders/returns/THHPagedListVC.h"

#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/returns/TLMWdtlTHHPageInfo.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLBView.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(THHPagedListVC, TULO_PROPERTY(prop27))

namespace {

// Below the host's 64-point navigation bar and 45-point title bar.
double listHeight() { return ControlStyle::screenHeight() - 64 - 45; }

Ref<TLBView> greyStrip(double height)
{
    auto strip = TLBView::getWithFrame(CGRectMake(0, 0, ControlStyle::screenWidth(), height));
    strip->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    return strip;
}

}

void THHPagedListVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    intCurrentPage = 0;
    intTotalPage = 0;
    createTableViewWithFrame(
        CGRectMake(0, 0, ControlStyle::screenWidth(), listHeight()), UITableViewStyle::Grouped, true, true, false);
    sbTableView->setTableHeaderView(greyStrip(10));
    initBackToTopView();
    requestNextPage();
    sendPageState();
}

void THHPagedListVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void THHPagedListVC::initBackToTopView()
{
    // Keeps to one button if called again.
    if (btnBackToTop)
        return;
    btnBackToTop
        = TLBButton::getWithFrame(CGRectMake(view()->frame().size.width - 44 - 7, listHeight() - 7 - 50, 44, 44),
            TLBControlAction { self<THHPagedListVC>(), &THHPagedListVC::backToTopTapped });
    auto path = NSBundle::mainBundle()->pathForResource("btn_UpToTop", "png");
    btnBackToTop->setImage(UIImage::imageWithContentsOfFile(path), UIControlState::Normal);
    btnBackToTop->layer()->cornerRadius = 5;
    btnBackToTop->setHidden(true);
    view()->addSubview(btnBackToTop);
}

void THHPagedListVC::backToTopTapped(UIControl& sender) { backToTopClick(&sender); }

void THHPagedListVC::backToTopClick(UIControl* sender)
{
    if (!sbTableView)
        return;
    // Setting the offset it has stops a scroll under way.
    sbTableView->setContentOffset(sbTableView->contentOffset(), true);
    WeakRef<TLBTableView> table = sbTableView;
    // A null sender, as after a change of tab, takes the at-once duration; a tap on the button
    // takes the other. The block holds the table weakly and does nothing once it is gone.
    UIView::animateWithDuration(sender ? backToTopSeconds : backToTopAtOnceSeconds, [table] {
        if (auto strongTable = table.lock())
            strongTable->setContentOffset(CGPointMake(0, 0));
    });
}

void THHPagedListVC::scrollViewDidScroll(UIScrollView& scrollView)
{
    // Shown only beyond one view height: with a view 600 high it is hidden at offset 600 and
    // visible at 601.
    if (btnBackToTop && &scrollView == sbTableView.get())
        btnBackToTop->setHidden(!(scrollView.contentOffset().y > view()->frame().size.height));
}

void THHPagedListVC::updateData()
{
    intCurrentPage = 0;
    requestNextPage();
}

void THHPagedListVC::categaryScrollBarDelegateScrollVCWithIndex(TLCategaryScrollBar&, long)
{
    auto protectedSelf = self<THHPagedListVC>();
    updateData();
    backToTopClick(nullptr);
}

void THHPagedListVC::didBeginLoadData(PullRefreshView& pull)
{
    // A pull down starts over, so page 1 is asked for. Any other pull goes on from the current
    // number, unless finishIfHeld() reports the guard as held; then nothing is sent.
    if (pull.pullType() == PullRefreshView::pullDown)
        intCurrentPage = 0;
    else if (pull.finishIfHeld(_pageGuard))
        return;
    requestNextPage();
}

void THHPagedListVC::requestNextPage()
{
    hiddenWarningView();
    // The earlier request is cancelled before the number moves, because pageArrived() takes
    // intCurrentPage as the page that came.
    cancelListRequest();
    ++intCurrentPage;
    // The list before may have reached its end, so a first page allows further pulls again.
    if (intCurrentPage == 1 && sbTableView && sbTableView->pullUpView)
        sbTableView->pullUpView->setHasMore(true);
    // Only a first page shows the indicator, and with it the pipeline's failure toast.
    sendListRequest(std::to_string(intCurrentPage), intCurrentPage == 1 ? view() : nullptr);
}

void THHPagedListVC::pageArrived(const TLMWdtlTHHPageInfo* pageInfo, bool isEmpty, size_t pageRecords)
{
    // A reply without a total keeps the one known before.
    if (pageInfo && !pageInfo->totalPage.empty())
        intTotalPage = OrderDetailLayout::longLongValue(pageInfo->totalPage);
    // Remembered for pageFailed(), which returns to it when a refresh fails.
    _pagesShown = intCurrentPage;
    // An empty further page ends the list whatever the total says: page 3 of 5 without records
    // turns hasMore off.
    bool isEmptyFurtherPage = intCurrentPage > 1 && pageRecords == 0;
    if (sbTableView && sbTableView->pullUpView)
        sbTableView->pullUpView->setHasMore(!isEmptyFurtherPage && intCurrentPage != intTotalPage);
    if (isEmpty) {
        showEmptyViewWithImg(UIImage::imageNamed(emptyImageName()), std::string(emptyMessage()), view());
        if (superViewWarning)
            superViewWarning->setWarningViewType(1);
    }
    if (sbTableView)
        sbTableView->reloadData();
    didLoadFinishTableView();
}

void THHPagedListVC::pageFailed()
{
    // A refresh or a next page that failed keeps the rows shown and says so; a pull asks for the first page again.
    if (shownRecordCount() > 0) {
        // requestNextPage() has already raised the number. A failed page 4 goes back to 3; a
        // failed refresh, at 1, goes back to the last page shown, so with three pages on screen
        // the next one asked for is 4.
        intCurrentPage = intCurrentPage > 1 ? intCurrentPage - 1 : _pagesShown;
        showReportedFailureToast();
        didLoadFinishTableView();
        return;
    }
    // Page 1 stays as it is, because the retry below sets 0 itself.
    if (intCurrentPage > 1)
        --intCurrentPage;
    // Weak, so that the stored retry block does not keep the screen alive.
    auto weakSelf = this->weakSelf<THHPagedListVC>();
    showNoNetWithTitle(std::nullopt, std::nullopt, view(), [weakSelf](long) {
        if (auto strongSelf = weakSelf.lock()) {
            strongSelf->intCurrentPage = 0;
            strongSelf->requestNextPage();
        }
    });
    didLoadFinishTableView();
}

Ref<UIView> THHPagedListVC::tableViewViewForFooterInSection(UITableView&, long) { return greyStrip(10); }
