/*
 * Shows the spent cards as a paged table with one card per section. Page 1 is requested on load,
 * on a pull down and when the category bar calls back, while a pull up asks for the next page.
 * Answers come in through the pageArrived and pageFailed overrides. The page number, the card
 * array and the last pull offset are shared by these paths, so a restart resets the first two
 * before it sends.
 */
#include "src/account/prepaid/TLFXDKExpiredVC.h"

#include "src/account/prepaid/PrepaidCardRequests.h"
#include "src/account/prepaid/TLFXDKExpiredCell.h"
#include "src/account/prepaid/TLMXDKItemModel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/ReusableCell.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFXDKExpiredVC)

void TLFXDKExpiredVC::viewDidLoad()
{
    XDKCardListVC::viewDidLoad();
    isSupportShouShiBack = false;
    intPageIndex = 1;
    makeTable();
    req_URL_expiredXDKList();
}

void TLFXDKExpiredVC::req_URL_expiredXDKList() { sendPage(intPageIndex); }

void TLFXDKExpiredVC::reqSucc_URl_expiredXDKList(TLRXDKAvaliableReq& request)
{
    auto total = totalCountOf(request);
    if (total >= 1 && blockXDKExpiredCount)
        blockXDKExpiredCount(total);
    // The array was dropped before every first page, so every reply adds to it.
    applyPage(request, true);
    isFail = false;
}

// When page 3 fails the index returns to 2, and the next accepted pull up raises it to 3 again.
// Page 1 stays at 1.
void TLFXDKExpiredVC::reqFail_URl_expiredXDKList(TLRXDKAvaliableReq&)
{
    // A next page that failed is asked for again by the next pull, rather than skipped.
    if (intPageIndex > 1)
        --intPageIndex;
    // The retry holds the screen weakly, so it does nothing once the screen is gone.
    auto weakSelf = this->weakSelf<TLFXDKExpiredVC>();
    applyFailure([weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->req_URL_expiredXDKList();
    });
}

void TLFXDKExpiredVC::didBeginLoadData(PullRefreshView& pull)
{
    auto offset = currentOffsetY();
    if (pull.pullType() == PullRefreshView::pullDown) {
        intPageIndex = 1;
        cards().clear();
        req_URL_expiredXDKList();
        return;
    }
    if (pull.pullType() != PullRefreshView::pullUp)
        return;
    // A pull during a running load must not raise intPageIndex, or the number would run ahead of
    // the reply still awaited.
    if (isPageLoading()) {
        pull.didLoadFinish();
        return;
    }
    // With oldOffsetY at 400, a pull at 650 loads a page and stores 650; another at 650 loads
    // none. The offset is stored after a refused pull too, so one at 300 lowers the mark and a
    // later one at 400 loads again.
    if (offset > oldOffsetY) {
        ++intPageIndex;
        req_URL_expiredXDKList();
    } else {
        // A pull that does not reach further down than the last one asks for nothing; its spinner only stops.
        pull.didLoadFinish();
    }
    oldOffsetY = offset;
}

void TLFXDKExpiredVC::categaryScrollBarDelegateScrollVCWithIndex(TLCategaryScrollBar&, long)
{
    intPageIndex = 1;
    oldOffsetY = currentOffsetY();
    cards().clear();
    req_URL_expiredXDKList();
}

std::optional<long> TLFXDKExpiredVC::numberOfSectionsInTableView(UITableView&)
{
    return static_cast<long>(cards().size());
}

long TLFXDKExpiredVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

Ref<UITableViewCell> TLFXDKExpiredVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell = reusableCell<TLFXDKExpiredCell>(tableView, "strExpiredXDKCell");
    auto index = static_cast<size_t>(indexPath.section());
    // A restart empties the array before its reply arrives, so the table may still ask for a
    // section that has no card now.
    if (index < cards().size())
        cell->setModelExpiredXDK(cards()[index]);
    return cell;
}

std::optional<CGFloat> TLFXDKExpiredVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return XDKCardCell::cardHeight(ControlStyle::screenWidth());
}

// Each card is its own section, so this header forms the gap above it.
std::optional<CGFloat> TLFXDKExpiredVC::tableViewHeightForHeaderInSection(UITableView&, long) { return 10; }

std::optional<CGFloat> TLFXDKExpiredVC::tableViewHeightForFooterInSection(UITableView&, long) { return 0.1; }
