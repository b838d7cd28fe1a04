/*
 * Runs a paged coupon list on one request object that is reused for each page. loadPage sends
 * intPage, and the success handler either replaces maryCoupon (page 1) or appends to it before
 * reloading the table. intPage is raised before a pull-up's request leaves, so both handlers read
 * it as the number of the page being answered, and a failed later page has to lower it again.
 * Subclasses choose between current coupons and history, supply the title, and may report an
 * unfolded row.
 */
#include "src/finance/coupons/FinanceCouponListVC.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/coupons/TLCFXMyAllCouponCell.h"
#include "src/finance/coupons/TLMFXCouponInf.h"
#include "src/finance/coupons/TLRFXMyAllCoupon.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(FinanceCouponListVC)

void FinanceCouponListVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // The paging state is reset before the table exists, so the table starts from an empty list
    // and the first request asks for page 1.
    intPage = 1;
    maryCoupon.clear();
    createNavBarViewWithTitle(listTitle());
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<FinanceCouponListVC>(), &FinanceCouponListVC::backClicked });
    addNavigationButtons();
    createTableViewWithIsPullDownValid(true, true);
    createUpToTopButton();
    loadPage(true);
}

void FinanceCouponListVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
}

void FinanceCouponListVC::backClicked(UIControl&)
{
    if (auto nav = navigationController())
        nav->popViewControllerAnimated(true);
}

void FinanceCouponListVC::loadPage(bool showProgress)
{
    // Settings that stay the same are made once; the page, the coupon state and the progress view
    // are set again on every call, because the same object serves them all.
    if (!_request) {
        _request = std::make_shared<TLRFXMyAllCoupon>();
        _request->setHttpReqType(0);
        _request->setReqMode(1);
        _request->setIsNotShowToastView(true);
    }
    _request->setNetHUDShowView(showProgress ? view() : nullptr);
    _request->strStartIndex = std::to_string(intPage);
    _request->strCouponState = isHistoryList() ? "0" : "1";
    // The screen owns the request, so handlers holding the screen strongly could keep both alive.
    // With a weak reference, a reply that arrives after the screen is gone does nothing.
    WeakRef<FinanceCouponListVC> weakSelf = self<FinanceCouponListVC>();
    // Ties the guard to this request before it is sent; didBeginLoadData asks the same guard
    // whether a pull-up may go ahead.
    _request->holdUntilEnded(_pageGuard);
    _request->reqSuccess(
        [weakSelf](TLBaseDataRequest& done, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqSucc_URL_MyAllCouponUnused(static_cast<TLRFXMyAllCoupon&>(done));
        },
        [weakSelf](TLBaseDataRequest& done, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqFail_URL_MyAllCouponUnused(static_cast<TLRFXMyAllCoupon&>(done));
        },
        nullptr);
}

void FinanceCouponListVC::reqSucc_URL_MyAllCouponUnused(TLRFXMyAllCoupon& request)
{
    didLoadFinishTableView();
    auto page = request.modCouponList;
    // An earlier empty first page may have hidden the table, so it is shown again here and hidden
    // below only if page 1 is empty once more.
    if (sbTableView)
        sbTableView->setHidden(false);
    if (page)
        strCouponRulesUrl = page->couponRulesUrl;
    // Page 1 replaces the list, which serves the first load, a pull-down and a retry alike; later
    // pages are appended to what is there.
    if (intPage == 1) {
        maryCoupon.clear();
        if (!page || page->couponList.empty()) {
            if (sbTableView)
                sbTableView->setHidden(true);
            auto picture = UIImage::imageWithContentsOfFile(
                NSBundle::mainBundle()->pathForResource("MT_Empty_youhuiquan", "png"));
            showEmptyViewWithImg(picture, std::string("您还没有相关理财券"));
            if (superViewWarning)
                superViewWarning->setWarningViewType(1);
            return;
        }
        hiddenWarningView();
    }
    if (page) {
        for (const auto& coupon : page->couponList) {
            // Null entries are dropped, so each section of the table has a coupon behind it.
            if (coupon)
                maryCoupon.push_back(coupon);
        }
    }
    // With a totalPage of 3, page 2 still offers more and page 3 does not. A reply without a page
    // model also ends the pull-up.
    if (sbTableView && sbTableView->pullUpView)
        sbTableView->pullUpView->setHasMore(page && intPage < JsonDescription::intValue(Json(page->totalPage)));
    if (sbTableView)
        sbTableView->reloadData();
}

void FinanceCouponListVC::reqFail_URL_MyAllCouponUnused(TLRFXMyAllCoupon& request)
{
    didLoadFinishTableView();
    // The full-screen retry appears only when there is nothing to show; coupons already loaded
    // stay visible and the failure becomes a toast.
    if (intPage == 1 && maryCoupon.empty()) {
        WeakRef<FinanceCouponListVC> weakSelf = self<FinanceCouponListVC>();
        showNoNetOnSelfWithRrefresh([weakSelf](long) {
            if (auto strongSelf = weakSelf.lock()) {
                strongSelf->intPage = 1;
                strongSelf->loadPage(true);
            }
        });
        return;
    }
    // The list stays as it was: the page asked for is asked again next time.
    --intPage;
    // Without the service's words (no reply) the toast says the network failed.
    showToastWithMessage(financeResDesc(request.idHandleredResult));
}

void FinanceCouponListVC::didBeginLoadData(PullRefreshView& view)
{
    if (view.pullType() == PullRefreshView::pullDown) {
        intPage = 1;
    } else if (view.pullType() == PullRefreshView::pullUp) {
        // This has to come before the increment: returning after it would count a page that was
        // never asked for, and the next pull-up would skip that page.
        if (view.finishIfHeld(_pageGuard))
            return;
        ++intPage;
    } else {
        return;
    }
    loadPage(false);
}

void FinanceCouponListVC::scrollViewDidScroll(UIScrollView& scrollView) { scrollViewDidScrollSupperVC(scrollView); }

std::optional<long> FinanceCouponListVC::numberOfSectionsInTableView(UITableView&)
{
    // Each coupon is a section with a single row, so the section header makes the gap between
    // cards and the section number is the index into maryCoupon.
    return static_cast<long>(maryCoupon.size());
}

long FinanceCouponListVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

std::optional<CGFloat> FinanceCouponListVC::tableViewHeightForHeaderInSection(UITableView&, long) { return 10; }

std::optional<CGFloat> FinanceCouponListVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto section = static_cast<size_t>(indexPath.section());
    // An index past the list or a null coupon gives null lines, and the height is still worked
    // out.
    auto lines = section < maryCoupon.size() && maryCoupon[section] ? maryCoupon[section]->extendInfo : Json();
    return TLCFXMyAllCouponCell::getCellHeightWithShowDetail(unfoldedSection() == indexPath.section(), lines);
}

Ref<UITableViewCell> FinanceCouponListVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    // The history flag is given to a cell only when it is created, so the two kinds need separate
    // identifiers or a reused card could have the wrong style.
    auto identifier = std::string(TLCFXMyAllCouponCell::reuseIdentifier) + (isHistoryList() ? "History" : "");
    auto cell
        = std::dynamic_pointer_cast<TLCFXMyAllCouponCell>(tableView.dequeueReusableCellWithIdentifier(identifier));
    if (!cell) {
        cell = std::make_shared<TLCFXMyAllCouponCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, identifier, isHistoryList());
    }
    cell->setIndexPath(indexPath);
    auto section = static_cast<size_t>(indexPath.section());
    cell->setModCouponInf(section < maryCoupon.size() ? maryCoupon[section] : nullptr);
    // Must follow the same test as the row height above, or an unfolded card would be drawn in a
    // folded row's space.
    cell->setIsShowDetail(unfoldedSection() == indexPath.section());
    return cell;
}
