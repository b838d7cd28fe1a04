/*
 * Lists usable cards page by page, with the binding row as section 0 and one section per card
 * after it. Appearing, pulling and the tab control all go through req_URL_avaliableXDK, which
 * picks the page from isPullDown and sends it. The reply comes back through
 * reqSucc_URl_avaliableXDKsList or reqFail_URl_avaliableXDKsList, and both clear isPullDown so
 * that the next plain load starts at page 1 again.
 */
#include "src/account/prepaid/TLFXDKAvaliableVC.h"

#include "src/account/prepaid/PrepaidCardRequests.h"
#include "src/account/prepaid/TLFXDKAvaliableBDCell.h"
#include "src/account/prepaid/TLFXDKAvaliableCell.h"
#include "src/account/prepaid/TLMXDKItemModel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFXDKAvaliableVC)

void TLFXDKAvaliableVC::viewDidLoad()
{
    XDKCardListVC::viewDidLoad();
    intPageIndex = 1;
    isSupportShouShiBack = false;
    makeTable();
}

void TLFXDKAvaliableVC::viewWillAppear(bool animated)
{
    XDKCardListVC::viewWillAppear(animated);
    // isScroll skips one load only: it is cleared right below, so the next appearance asks the
    // server again.
    if (!isScroll)
        req_URL_avaliableXDK();
    isScroll = false;
}

void TLFXDKAvaliableVC::viewWillDisappear(bool animated)
{
    XDKCardListVC::viewWillDisappear(animated);
    isScroll = false;
}

void TLFXDKAvaliableVC::req_URL_avaliableXDK()
{
    // Despite its name, isPullDown is set by the upward pull at the list's end. With it, page 3 is
    // followed by 4; without it, loading restarts at 1 and the pull-up view is hidden.
    if (isPullDown) {
        ++intPageIndex;
    } else {
        intPageIndex = 1;
        if (sbTableView && sbTableView->pullUpView)
            sbTableView->pullUpView->setHidden(true);
    }
    sendPage(intPageIndex);
}

void TLFXDKAvaliableVC::reqSucc_URl_avaliableXDKsList(TLRXDKAvaliableReq& request)
{
    // A negative total is not passed on, so the listener keeps the count it was last told.
    auto total = totalCountOf(request);
    if (total >= 0 && blockXDKAvaliableCount)
        blockXDKAvaliableCount(total);
    // applyPage needs to know whether this was a next page, so the flag is cleared only after it.
    applyPage(request, isPullDown);
    isPullDown = false;
    // A fresh first page is shown from its top. Section 0 exists whenever there are cards, so the
    // index path is valid here.
    if (intPageIndex == 1 && cards().size() >= 2 && sbTableView)
        sbTableView->scrollToRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0), UITableViewScrollPosition::Top, false);
    isFail = false;
}

void TLFXDKAvaliableVC::reqFail_URl_avaliableXDKsList(TLRXDKAvaliableReq&)
{
    // A next page that failed is asked for again by the next pull, rather than skipped.
    if (isPullDown && intPageIndex > 1)
        --intPageIndex;
    isPullDown = false;
    // The retry runs after isPullDown was cleared, so it loads page 1 unless a new pull has set
    // the flag by then. It holds the screen weakly and does nothing once the screen is gone.
    auto weakSelf = this->weakSelf<TLFXDKAvaliableVC>();
    applyFailure([weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->req_URL_avaliableXDK();
    });
}

void TLFXDKAvaliableVC::didBeginLoadData(PullRefreshView& pull)
{
    auto offset = currentOffsetY();
    if (pull.pullType() == PullRefreshView::pullDown) {
        pull.setHidden(false);
        oldOffsetY = offset;
        intPageIndex = 1;
        req_URL_avaliableXDK();
        return;
    }
    if (pull.pullType() != PullRefreshView::pullUp)
        return;
    // This returns without touching oldOffsetY, so the same pull counts as new once the running
    // page has arrived.
    if (isPageLoading()) {
        pull.didLoadFinish();
        return;
    }
    // After a pull at 420, another at 420 loads nothing. A pull at 350 loads nothing either but is
    // stored below, so 420 counts as further down again.
    if (offset > oldOffsetY) {
        pull.setHidden(false);
        isPullDown = true;
        req_URL_avaliableXDK();
    } else {
        // A pull that does not reach further down than the last one asks for nothing; its spinner only stops.
        pull.didLoadFinish();
    }
    oldOffsetY = offset;
}

void TLFXDKAvaliableVC::categaryScrollBarDelegateScrollVCWithIndex(TLCategaryScrollBar&, long)
{
    intPageIndex = 1;
    // Set before the screen appears, this keeps viewWillAppear from loading a second time.
    isScroll = true;
    oldOffsetY = currentOffsetY();
    cards().clear();
    req_URL_avaliableXDK();
}

std::optional<long> TLFXDKAvaliableVC::numberOfSectionsInTableView(UITableView&)
{
    // Three cards give four sections. Without cards there are none at all, so the binding row goes
    // too.
    return cards().empty() ? 0 : static_cast<long>(cards().size()) + 1;
}

long TLFXDKAvaliableVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

Ref<UITableViewCell> TLFXDKAvaliableVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    if (indexPath.section() == 0) {
        auto row = std::make_shared<TLFXDKAvaliableBDCell>();
        row->initWithStyle(UITableViewCellStyle::Default, "");
        auto weakSelf = this->weakSelf<TLFXDKAvaliableVC>();
        // The table holds the row and the row holds the block; a strong reference to the screen
        // would close the circle and keep all of them alive.
        row->setTapClick([weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->openBinding();
        });
        return row;
    }
    auto cell = reusableCell<TLFXDKAvaliableCell>(tableView, "strAvaliableCell");
    auto frame = cell->frame();
    frame.origin.x = 10;
    frame.size.width = ControlStyle::screenWidth() - 20;
    cell->setFrame(frame);
    // Section 1 shows card 0. The test below covers a section the table still knows while cards()
    // has already been cleared.
    auto index = static_cast<size_t>(indexPath.section() - 1);
    if (index < cards().size())
        cell->setModelAvaliableXDK(cards()[index]);
    return cell;
}

std::optional<CGFloat> TLFXDKAvaliableVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // The 35 matches the height the binding row draws itself with.
    return indexPath.section() == 0 ? 35 : XDKCardCell::cardHeight(ControlStyle::screenWidth());
}

std::optional<CGFloat> TLFXDKAvaliableVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    // Between two cards lie the footer's 10 points and this 0.1, so 10.1 in all.
    return section == 0 ? 10 : 0.1;
}

std::optional<CGFloat> TLFXDKAvaliableVC::tableViewHeightForFooterInSection(UITableView&, long) { return 10; }
