/*
 * Runs one family's holdings list from request to cards. load() sends intPage and strReqState
 * through the family's sendPage, and the answer comes back to loadSucceeded or loadFailed, which
 * read intPage again to tell a first page from a later one. This object answers for two tables,
 * the holdings and the filter sheet's choices, and tells them apart by address. Each holding is a
 * section with a single row, so the section number is the index into maryOrderList. The container
 * is looked up anew at each use and may be absent.
 */
#include "src/finance/fixedincome/FinanceHoldingsVC.h"

#include "src/analytics/tables/TLFPJMaiMa.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLFJRHuanKuanInfoVC.h"
#include "src/finance/centre/TLFJRMineLiCaiVC.h"
#include "src/finance/centre/TLMJinRongFManager.h"
#include "src/finance/coupons/TLMFXYHQFPopView.h"
#include "src/finance/fixedincome/FinanceHoldingCell.h"
#include "src/finance/fixedincome/FinanceHoldingInfo.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/network/TLBaseDataRequest.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCActionSheet.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

#include <algorithm>

// The container calls the page through these strings, so a method renamed in C++ must keep its
// string here.
TULO_REGISTER_CLASS(FinanceHoldingsVC, TULO_PROPERTY(prop27),
    TULO_METHOD("showActionSheet",
        [](FinanceHoldingsVC& screen, const Values&) {
            screen.showActionSheet();
            return Value();
        }),
    TULO_METHOD("pullDownRefreshRequest",
        [](FinanceHoldingsVC& screen, const Values&) {
            screen.pullDownRefreshRequest();
            return Value();
        }),
    TULO_METHOD("categaryScrollBarDelegateScrollVC:withIndex:", [](FinanceHoldingsVC& screen, const Values&) {
        screen.cameToFront();
        return Value();
    }))

namespace {

constexpr double holdingStateRowHeight = 45;

// The header's text of a total: the value, a blank and the unit, or "--" for a value of nothing but blanks.
std::string totalText(const std::string& value, const std::string& unit)
{
    // Only the test is trimmed; a value that passes is shown with its blanks as it was sent.
    return TLBExtension::tlSpaceTrimAll(value).empty() ? std::string("--") : value + " " + unit;
}

}

void FinanceHoldingsVC::viewDidLoad()
{
    isSupportShouShiBack = false;
    SBViewController::viewDidLoad();
    // The lists are emptied before the tables exist, as the tables take their counts from them.
    initVariable();
    auto screen = UIScreen::mainScreen()->bounds().size;
    createTableViewWithFrame(tableFrame(), UITableViewStyle::Grouped, false, true, false);
    sbTableView->scrollEnabled = false;
    // The height is provisional: showActionSheet sets it from the number of choices at each
    // opening.
    tabvActionSheet
        = TLBTableView::getWithFrame(CGRect { 0, 0, screen.width, 132.5 }, self<NSObject>(), UITableViewStyle::Plain);
    tabvActionSheet->separatorStyle = UITableViewCellSeparatorStyle::SingleLine;
}

// Resets the lists, the page number and the indicator; the chosen filter and the kept totals stay
// as they are.
void FinanceHoldingsVC::initVariable()
{
    isShowIndicator = true;
    maryOrderList.clear();
    maryOrderState.clear();
    intPage = 1;
}

Ref<TLFJRMineLiCaiVC> FinanceHoldingsVC::container() const
{
    // Gives null when the parent is missing or of another class, so callers test the result before
    // using it.
    return std::dynamic_pointer_cast<TLFJRMineLiCaiVC>(parentViewController());
}

void FinanceHoldingsVC::categaryScrollBarDelegateScrollVCWithIndex(TLCategaryScrollBar&, long) { cameToFront(); }

void FinanceHoldingsVC::cameToFront()
{
    // The totals may have arrived while another family was in front and been kept without being
    // shown; they are put in the header now.
    tabShown();
    showTotals();
}

void FinanceHoldingsVC::showFilterButton()
{
    auto holder = container();
    if (auto filter = holder && holder->superNavBarView ? holder->superNavBarView->btnRight() : nullptr)
        filter->setHidden(!isShowSX);
}

void FinanceHoldingsVC::endContainerPullDown()
{
    auto holder = container();
    if (holder && holder->sbTableView)
        holder->sbTableView->didLoadFinish();
}

void FinanceHoldingsVC::pullDownRefreshRequest()
{
    // The filter stays as chosen, and the present cards remain until the first page's reply
    // replaces them.
    intPage = 1;
    load();
}

CGRect FinanceHoldingsVC::tableFrame() { return view()->bounds(); }

Ref<UIView> FinanceHoldingsVC::loadFailedHost() { return sbTableView; }

std::optional<std::string> FinanceHoldingsVC::contractOf(const FinanceHoldingInfo& holding) const
{
    return financeContractAddress(contractHost(), holding);
}

Ref<UIView> FinanceHoldingsVC::indicatorView()
{
    // Inside the container the indicator goes over the container's view, otherwise over the page's
    // own.
    auto holder = container();
    return holder ? holder->view() : view();
}

void FinanceHoldingsVC::holdPage(TLBaseDataRequest& request) { request.holdUntilEnded(_pageGuard); }

void FinanceHoldingsVC::load() { sendPage(intPage, strReqState, isShowIndicator ? indicatorView() : nullptr); }

void FinanceHoldingsVC::loadSucceeded(const FinanceHoldingsPage& page)
{
    // From the first success on, loads run without the indicator until a filter is picked.
    isShowIndicator = false;
    TLFPJMaiMa::stateMyLiCaiPageMaiMa(Json(prop27), Json(trackingType()));
    // intPage still names the page this reply belongs to, because only the latest load is
    // answered. A first page replaces the cards, a later one is appended to them.
    if (intPage == 1) {
        maryOrderList.clear();
        if (!endsPullDownAfterEachReply())
            endContainerPullDown();
    }
    maryOrderList.insert(maryOrderList.end(), page.orderList.begin(), page.orderList.end());
    // The empty view is only for a first page without holdings; a later page that brings none
    // leaves the earlier cards on show.
    if (intPage != 1 || !maryOrderList.empty()) {
        hiddenWarningView();
        sbTableView->setHidden(false);
    } else {
        showEmptyViewWithImg(UIImage::imageNamed("MT_Empty_jinrong"), emptyMessage(), sbTableView);
        if (superViewWarning)
            superViewWarning->setWarningViewType(1);
    }
    // Page 2 of 3 leaves more to pull, page 3 of 3 doesn't.
    if (sbTableView->pullUpView)
        sbTableView->pullUpView->setHasMore(intPage < financePageCount(page.totalPage));
    // A reply without states hides the filter button but leaves the earlier choices in
    // maryOrderState.
    if (!page.statList.empty()) {
        maryOrderState = page.statList;
        tabvActionSheet->reloadData();
        isShowSX = true;
    } else {
        isShowSX = false;
    }
    showFilterButton();
    // Both branches do the same closing steps in a different order, and this one also ends the
    // container's pull-down, after the totals are in. The return keeps the steps below from
    // running a second time.
    if (endsPullDownAfterEachReply()) {
        updateMoneyInf(page);
        didLoadFinishTableView();
        endContainerPullDown();
        updateDefaultTableView();
        return;
    }
    updateDefaultTableView();
    updateMoneyInf(page);
    didLoadFinishTableView();
}

void FinanceHoldingsVC::updateMoneyInf(const FinanceHoldingsPage& page)
{
    // The texts are kept even if showTotals can't show them yet; cameToFront tries again.
    totals
        = Totals { totalText(page.totalAmount, page.totalAmountUnit), totalText(page.totalProfit, page.totalProfitUnit),
              totalText(page.totalPrematurityProfit, page.totalPrematurityProfitUnit) };
    showTotals();
}

// The header is the family on show's: the families load apart, and a reply of one that comes while another is in
// front would otherwise put its totals over the shown family's.
void FinanceHoldingsVC::showTotals()
{
    auto holder = container();
    if (!holder || !totals || holder->enumSubVC != tabIndex())
        return;
    holder->setStrMyLiCaiMoney(totals->money);
    holder->setStrAllSY(totals->profit);
    holder->setStrYQSY(totals->prematurityProfit);
}

void FinanceHoldingsVC::loadFailed(const Json& reply)
{
    // The loading views end before the family reports its failure, the order reportFailure is
    // promised.
    didLoadFinishTableView();
    reportFailure(reply);
    if (intPage == 1) {
        updateDefaultTableView();
        endContainerPullDown();
        // The retry runs load() with the same page and filter, as neither is changed on this path.
        showLoadDataFailedOnView(
            loadFailedHost(), reloadWhileAlive(self<FinanceHoldingsVC>(), &FinanceHoldingsVC::load));
    } else {
        // Takes back the step made by didBeginLoadData: if page 3 fails, intPage returns to 2 and
        // the next pull asks for page 3 again rather than 4.
        --intPage;
        if (!endsPullDownAfterEachReply())
            endContainerPullDown();
    }
}

void FinanceHoldingsVC::didBeginLoadData(PullRefreshView& view)
{
    // Only pull type 1 loads a further page here; refreshing comes from the container through
    // pullDownRefreshRequest.
    if (view.pullType() != 1)
        return;
    // Must come before the increment. With page 3 on its way, another pull would set intPage to 4,
    // and the reply for page 3 would then be handled as page 4.
    if (view.finishIfHeld(_pageGuard))
        return;
    ++intPage;
    load();
}

void FinanceHoldingsVC::scrollViewDidScroll(UIScrollView& scrollView)
{
    // The filter table reports to this object too, so its scrolling is sorted out first. The
    // container is told only when the list is pulled at least 10 points past its top: an offset of
    // -12 counts, -9 doesn't.
    if (!sbTableView || &scrollView != sbTableView.get() || scrollView.contentOffset().y > -10)
        return;
    if (auto holder = container())
        holder->resetCategaryAllVCScrollEnable(false);
}

void FinanceHoldingsVC::showActionSheet()
{
    auto screen = UIScreen::mainScreen()->bounds().size;
    if (!labTopActionSheet)
        labTopActionSheet = TLBLabel::getWithFrame(CGRect { 0, 0, screen.width, 45 }, "请选择状态",
            ControlStyle::rgbColor(0x26, 0x26, 0x26), UIFont::systemFontOfSize(15), NSTextAlignment::Center);
    // The sheet is made anew for each opening, while its title and its table are kept and moved
    // into it.
    viewActionSheet = std::make_shared<TLCActionSheet>();
    viewActionSheet->init();
    viewActionSheet->initTopViewWithView(labTopActionSheet);
    tabvActionSheet->setFrame(CGRect { 0, 0, screen.width, filterTableHeight(maryOrderState.size()) });
    viewActionSheet->initMainViewWithView(tabvActionSheet);
    viewActionSheet->initRightBtnWithImage(UIImage::imageNamed("address4_guanbi"));
    viewActionSheet->showInView(nullptr, nullptr);
}

double FinanceHoldingsVC::filterTableHeight(size_t choices)
{
    // On a screen 667 high a third is about 222: three choices take 135 points, while five would
    // need 225 and are cut to that third, the rest being reached by scrolling.
    return std::min(
        static_cast<double>(choices) * holdingStateRowHeight, UIScreen::mainScreen()->bounds().size.height / 3);
}

void FinanceHoldingsVC::LookAtTheContractWithIndex(const NSIndexPath& indexPath)
{
    // The index comes from a card's tap, so it is checked against the list as it is now.
    auto section = static_cast<size_t>(indexPath.section());
    if (section >= maryOrderList.size() || !maryOrderList[section])
        return;
    if (auto address = contractOf(*maryOrderList[section]))
        TLMJinRongFManager::pushWebViewInteractionJS(self<FinanceHoldingsVC>(), Json(*address), "");
}

void FinanceHoldingsVC::orderShowFXYHJInf(const NSIndexPath& indexPath, UIControl& sender)
{
    auto section = static_cast<size_t>(indexPath.section());
    if (!sbTableView || section >= maryOrderList.size() || !maryOrderList[section])
        return;
    // The row's rectangle is converted to the table's superview, which takes the scroll position
    // into account. The pop-over's right edge meets the button's, and its top overlaps the button
    // by 5 points: a card at 0, 200 with a button at 306, 0 of 18 by 45 puts it at 224, 240.
    auto card = sbTableView->convertRectToView(sbTableView->rectForRowAtIndexPath(indexPath), sbTableView->superview());
    auto button = sender.frame();
    auto pop = std::make_shared<TLMFXYHQFPopView>();
    pop->showInfEndWithInf(financeHoldingCouponLines(maryOrderList[section]->couponInfo.get()),
        CGRect { card.origin.x + button.origin.x + button.size.width - 100,
            card.origin.y + button.origin.y + button.size.height - 5, 100, 50 },
        true, view());
}

std::optional<long> FinanceHoldingsVC::numberOfSectionsInTableView(UITableView& tableView)
{
    if (&tableView == tabvActionSheet.get())
        return 1;
    return static_cast<long>(maryOrderList.size());
}

long FinanceHoldingsVC::tableViewNumberOfRowsInSection(UITableView& tableView, long)
{
    if (&tableView == tabvActionSheet.get())
        return static_cast<long>(maryOrderState.size());
    return 1;
}

Ref<UITableViewCell> FinanceHoldingsVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    if (&tableView == tabvActionSheet.get()) {
        auto identifier = stateCellIdentifier();
        auto cell = std::dynamic_pointer_cast<SBTableViewCell>(tableView.dequeueReusableCellWithIdentifier(identifier));
        // Colours, font and arrow are set once for a new cell; only the text changes on reuse.
        if (!cell) {
            cell = std::make_shared<SBTableViewCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, identifier);
            cell->selectionStyle = UITableViewCellSelectionStyle::Gray;
            auto arrow = std::make_shared<UIImageView>();
            arrow->initWithImage(UIImage::imageNamed("icon_jiantou_small"));
            cell->setAccessoryView(arrow);
            cell->textLabel()->setTextColor(ControlStyle::rgbColor(0x26, 0x26, 0x26));
            cell->textLabel()->setFont(UIFont::systemFontOfSize(15));
        }
        auto row = static_cast<size_t>(indexPath.row());
        // A row without a state behind it gets an empty text, which also clears what a reused cell
        // showed before.
        cell->textLabel()->setText(
            row < maryOrderState.size() && maryOrderState[row] ? maryOrderState[row]->statNm : std::string());
        return cell;
    }
    auto identifier = cardCellIdentifier();
    auto cell = std::dynamic_pointer_cast<FinanceHoldingCell>(tableView.dequeueReusableCellWithIdentifier(identifier));
    if (!cell) {
        // makeCard supplies the family's subclass, and initWithStyle then builds its parts with
        // this screen as owner, so makeCard needn't initialise it.
        cell = makeCard();
        cell->initWithStyle(UITableViewCellStyle::Default, identifier, self<FinanceHoldingsVC>());
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        cell->tableViewCell(tableView, indexPath, true);
        cell->setIsDivider(false);
    }
    // Set on new and reused cards alike: the buttons report this path, and an old one would open
    // another holding's contract or coupons.
    cell->setIndexPath(indexPath);
    cell->deleget = self<FinanceHoldingsVC>();
    auto section = static_cast<size_t>(indexPath.section());
    if (section < maryOrderList.size())
        cell->setCellContent(maryOrderList[section]);
    return cell;
}

std::optional<CGFloat> FinanceHoldingsVC::tableViewHeightForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    if (&tableView == tabvActionSheet.get())
        return holdingStateRowHeight;
    auto section = static_cast<size_t>(indexPath.section());
    // A section with no holding behind it counts as having no contract and gets the lower height.
    auto contract = section < maryOrderList.size() && maryOrderList[section]
        && FinanceHoldingCell::hasContract(*maryOrderList[section]);
    return contract ? 164 : 120;
}

std::optional<CGFloat> FinanceHoldingsVC::tableViewHeightForHeaderInSection(UITableView& tableView, long)
{
    // As each card is its own section, the header height of 10 is the gap above it.
    return &tableView == tabvActionSheet.get() ? financeNoHeight : 10;
}

void FinanceHoldingsVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, false);
    if (&tableView == tabvActionSheet.get()) {
        auto row = static_cast<size_t>(indexPath.row());
        if (row >= maryOrderState.size() || !maryOrderState[row])
            return;
        if (viewActionSheet)
            viewActionSheet->close(nullptr);
        // A new filter starts again at the first page with the indicator on. The cards of the old
        // filter stay until that page arrives.
        strReqState = maryOrderState[row]->stat;
        intPage = 1;
        isShowIndicator = true;
        load();
        return;
    }
    auto section = static_cast<size_t>(indexPath.section());
    if (section >= maryOrderList.size() || !maryOrderList[section])
        return;
    auto& holding = maryOrderList[section];
    auto schedule = std::make_shared<TLFJRHuanKuanInfoVC>();
    schedule->strPackageNo = holding->packageNo;
    schedule->strOrderNo = holding->orderNo;
    schedule->prop27 = pageName;
    auto holder = container();
    // Within the container the schedule goes onto the container's navigation stack; the page's own
    // controller serves only when there is no container.
    if (auto nav = holder ? holder->navigationController() : navigationController())
        nav->pushViewController(schedule, true);
}
