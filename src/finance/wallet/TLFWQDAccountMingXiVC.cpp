/*
 * Shows the wallet's statements as two pages, income and trades, in one scroll bar with a shared
 * filter sheet. The base page does the paging and the table; each concrete page sends its own
 * request and returns through recordsArrived or recordsFailed. The outer screen owns the pages and
 * the filter choices: a chosen row is written to a page or to the screen, the page number goes
 * back to 1 and the request is sent. In return a page tells the screen through showPageState which
 * kind is in front, and isSYMX then decides what the filter applies to.
 */
#include "src/finance/wallet/TLFWQDAccountMingXiVC.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLMJinRongFManager.h"
#include "src/finance/wallet/TLCWQDMingXiCell.h"
#include "src/finance/wallet/TLFWQDMingXiDetailVC.h"
#include "src/finance/wallet/TLFWQDMingXiReq.h"
#include "src/finance/wallet/TLMWQDHomeMod.h"
#include "src/foundation/NamedSetters.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCActionSheet.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <algorithm>

// The two named methods lead to the real setters, so a value passed by name also scrolls the bar
// or rebuilds the title.
TULO_REGISTER_CLASS(TLFAccountMingXiPageVC, TULO_PROPERTY(intDateRangeCode), TULO_PROPERTY(intPage))
TULO_REGISTER_CLASS(TLFAccountMoneyMingXiVC)
TULO_REGISTER_CLASS(TLFAccountSYMingXiVC)
TULO_REGISTER_CLASS(TLFWQDAccountMingXiVC, TULO_PROPERTY(prop27), TULO_PROPERTY(strNavTitle),
    TULO_PROPERTY(intTradeType), TULO_PROPERTY(isShowJY),
    TULO_METHOD("setIsShowJY:",
        [](TLFWQDAccountMingXiVC& screen, const Values& arguments) {
            auto* show = arguments.empty() ? nullptr : arguments[0].json();
            // Only a JSON boolean true selects the trades; a missing argument, the number 1 or the
            // text "true" all count as false.
            screen.setIsShowJY(show && show->is_boolean() && show->get<bool>());
            return Value();
        }),
    TULO_METHOD("setStrNavTitle:", [](TLFWQDAccountMingXiVC& screen, const Values& arguments) {
        screen.setStrNavTitle(NamedSetters::firstText(arguments));
        return Value();
    }))

namespace {

constexpr int statementPageSize = 20;
// Used both as the row height and to work out the sheet's height, so the two agree.
constexpr double statementFilterRowHeight = 45;

}

TLFAccountMingXiPageVC::TLFAccountMingXiPageVC() { isSupportShouShiBack = false; }

Ref<UIView> TLFAccountMingXiPageVC::hudView()
{
    // The wait indicator goes over the whole statement screen when there is one, otherwise over
    // this page alone.
    auto screen = vcMingXi.lock();
    return screen ? screen->view() : view();
}

void TLFAccountMingXiPageVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    auto screen = UIScreen::mainScreen()->bounds().size;
    view()->setFrame(CGRect { 0, 109, screen.width, screen.height - 109 });
    // The table takes its size from the bounds, so the frame has to be set first.
    createTableViewWithFrame(view()->bounds(), UITableViewStyle::Grouped, false, true, false);
    showPageState();
    loadRecords();
}

void TLFAccountMingXiPageVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
}

// The index is not needed, since the page that gets the call knows its own kind from isIncomePage.
void TLFAccountMingXiPageVC::categaryScrollBarDelegateScrollVCWithIndex(TLCategaryScrollBar&, long) { showPageState(); }

void TLFAccountMingXiPageVC::showPageState()
{
    auto screen = vcMingXi.lock();
    if (!screen)
        return;
    // The type button, the highlighted row and the row tap all read this flag, so it has to follow
    // the page in front.
    screen->isSYMX = isIncomePage();
    screen->setStrNavTitle(isIncomePage() ? "收益明细" : "交易明细");
}

void TLFAccountMingXiPageVC::recordsArrived(const std::vector<Ref<TLMWQDMingXiInfMod>>& list)
{
    hiddenWarningView();
    auto& shown = records();
    // An empty first page means there are no records at all for the filter. An empty later page
    // goes on below, adds nothing and ends the paging.
    if (list.empty() && intPage == 1) {
        shown.clear();
        updateDefaultTableView();
        didLoadFinishTableView();
        showEmptyViewWithImg(UIImage::imageNamed("MT_Empty_jifen"), "暂无交易记录", sbTableView);
        // Only the income page is locked while empty; the trade page can still be scrolled and
        // pulled.
        if (isIncomePage() && sbTableView)
            sbTableView->scrollEnabled = false;
        return;
    }
    // Undoes the lock that an earlier empty income page has set.
    if (sbTableView)
        sbTableView->scrollEnabled = true;
    // Old rows are removed only now that their replacement is here, so a failed refresh leaves
    // them on screen.
    if (intPage == 1)
        shown.clear();
    for (const auto& record : list)
        if (record)
            shown.push_back(record);
    updateDefaultTableView();
    didLoadFinishTableView();
    // A full page suggests there is more: 20 records allow another pull-up, 7 do not. With exactly
    // 40 in total, page 3 comes back empty and ends it. The count is taken from the reply, so
    // skipped null entries do not make a full page look like the last.
    if (sbTableView && sbTableView->pullUpView)
        sbTableView->pullUpView->setHasMore(list.size() >= statementPageSize);
}

void TLFAccountMingXiPageVC::recordsFailed()
{
    // The next pull-up asks for the same page again; the records shown stay.
    if (intPage != 1)
        --intPage;
    didLoadFinishTableView();
}

void TLFAccountMingXiPageVC::didBeginLoadData(PullRefreshView& pull)
{
    if (pull.pullType() == PullRefreshView::pullDown) {
        intPage = 1;
    } else if (pull.pullType() == PullRefreshView::pullUp) {
        // Asked before intPage goes up: with a page still on its way the pull is ended and the
        // number stays right for the running request.
        if (pull.finishIfHeld(_pageGuard))
            return;
        ++intPage;
    } else {
        return;
    }
    loadRecords();
}

std::optional<long> TLFAccountMingXiPageVC::numberOfSectionsInTableView(UITableView&) { return 1; }

long TLFAccountMingXiPageVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return static_cast<long>(records().size());
}

Ref<UITableViewCell> TLFAccountMingXiPageVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<TLCWQDMingXiCell>(
        tableView.dequeueReusableCellWithIdentifier("TLShouYiMingXiCell"));
    if (!cell) {
        cell = std::make_shared<TLCWQDMingXiCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "TLShouYiMingXiCell");
    }
    cell->setIndexPath(indexPath);
    cell->isFirstCellFltX0 = false;
    auto row = static_cast<size_t>(indexPath.row());
    auto& shown = records();
    // A row past the end is given a null record. The second argument tells the shared cell which
    // of the two kinds it shows.
    cell->setContent(row < shown.size() ? shown[row] : nullptr, isIncomePage());
    return cell;
}

std::optional<CGFloat> TLFAccountMingXiPageVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return 50;
}

// A grouped table takes a header height of 0 as a wish for its default height, so a tiny positive
// value hides the header instead.
std::optional<CGFloat> TLFAccountMingXiPageVC::tableViewHeightForHeaderInSection(UITableView&, long) { return 0.001; }

void TLFAccountMoneyMingXiVC::req_URL_JYMXList()
{
    // Made on first use and kept; the view for the wait indicator is chosen just this once.
    if (!reqMX) {
        reqMX = std::make_shared<TLFWQDMoneyMIngXiReq>();
        reqMX->setNetHUDShowView(hudView());
    }
    auto screen = vcMingXi.lock();
    // The page, date range and type are read afresh on each call, so a caller changes the fields
    // first and then calls this.
    reqMX->intCurrentPage = intPage;
    reqMX->intDateRangeType = intDateRangeCode;
    // Without the outer screen the code is 7, the one paired with 交易明细 in the type list.
    reqMX->intTradeType = screen ? screen->intTradeType : 7;
    WeakRef<TLFAccountMoneyMingXiVC> weakSelf = self<TLFAccountMoneyMingXiVC>();
    // Held until the request ends, which is what the pull-up check in didBeginLoadData looks at.
    reqMX->holdUntilEnded(_pageGuard);
    reqMX->reqSuccess(
        [weakSelf](TLBaseDataRequest& done, long long) {
            if (auto strongSelf = weakSelf.lock()) {
                auto page = static_cast<TLFWQDMoneyMIngXiReq&>(done).modMingXiList;
                // A reply without a page is treated as an empty list, so the table still finishes
                // its loading state.
                strongSelf->recordsArrived(page ? page->tradeDetailList : std::vector<Ref<TLMWQDMingXiInfMod>> {});
            }
        },
        [weakSelf](TLBaseDataRequest&, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->recordsFailed();
        },
        nullptr);
}

void TLFAccountMoneyMingXiVC::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto row = static_cast<size_t>(indexPath.row());
    // The tap is ignored for a row that no longer exists, since the list may have been replaced
    // since it was drawn.
    if (row >= maryMoneyMX.size() || !maryMoneyMX[row])
        return;
    const auto& record = maryMoneyMX[row];
    auto detail = std::make_shared<TLFWQDMingXiDetailVC>();
    detail->strTradeNo = record->tradeNo;
    // The type code passes through Json so that intValue can turn it into the integer the detail
    // screen takes.
    detail->intJYType = JsonDescription::intValue(Json(record->tradeTypeCode));
    detail->strNavTitle = record->tradeType + "详情";
    // This page is a child of the statement screen, so the detail is pushed on that screen's
    // navigation; its own is used only when the screen is gone.
    auto screen = vcMingXi.lock();
    if (auto nav = screen ? screen->navigationController() : navigationController())
        nav->pushViewController(detail, true);
}

void TLFAccountSYMingXiVC::req_URL_SYMXList()
{
    if (!reqSYMX) {
        reqSYMX = std::make_shared<TLFWQDSYMingXiReq>();
        reqSYMX->setNetHUDShowView(hudView());
    }
    reqSYMX->intCurrentPage = intPage;
    // Income has a date range but no trade type; otherwise the request runs like the trade one,
    // with the same guard and the same two outcomes.
    reqSYMX->intDateRangeType = intDateRangeCode;
    WeakRef<TLFAccountSYMingXiVC> weakSelf = self<TLFAccountSYMingXiVC>();
    reqSYMX->holdUntilEnded(_pageGuard);
    reqSYMX->reqSuccess(
        [weakSelf](TLBaseDataRequest& done, long long) {
            if (auto strongSelf = weakSelf.lock()) {
                auto page = static_cast<TLFWQDSYMingXiReq&>(done).modSYList;
                strongSelf->recordsArrived(page ? page->incomeDetailList : std::vector<Ref<TLMWQDMingXiInfMod>> {});
            }
        },
        [weakSelf](TLBaseDataRequest&, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->recordsFailed();
        },
        nullptr);
}

// The filter lists are filled on construction, so they are ready before the view loads.
TLFWQDAccountMingXiVC::TLFWQDAccountMingXiVC() { initVariable(); }

void TLFWQDAccountMingXiVC::initVariable()
{
    // Labels and codes are paired by position: row 2, 最近一周, sends code 2. An entry added to one
    // list needs its partner at the same place in the other.
    aryJYTimeLimit = { "全部", "今天", "最近一周", "一个月内", "六个月内" };
    aryJYTimeCode = { 0, 1, 2, 3, 4 };
    // Here the codes do not follow the row numbers: row 1, 存入明细, sends 2 and row 7, 预约明细, sends 0.
    // The row must therefore be looked up in aryJYTypeCode and not sent itself.
    aryJYTypeLimit = { "交易明细", "存入明细", "取现明细", "支付明细", "撤消明细", "收益明细", "冻结明细", "预约明细" };
    aryJYTypeCode = { 7, 2, 3, 4, 5, 6, 1, 0 };
}

void TLFWQDAccountMingXiVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle(strNavTitle);
    createNavLeftBtnWithItem(SBNavItem(std::string()),
        TLBControlAction { self<TLFWQDAccountMingXiVC>(), &TLFWQDAccountMingXiVC::btnClickBack });
    createNavRightBtnWithItem(SBNavItem(std::string("筛选")),
        TLBControlAction { self<TLFWQDAccountMingXiVC>(), &TLFWQDAccountMingXiVC::btnRightShaiXuanClick });

    auto screen = UIScreen::mainScreen()->bounds().size;
    vcJYMX = std::make_shared<TLFAccountMoneyMingXiVC>();
    vcSYMX = std::make_shared<TLFAccountSYMingXiVC>();
    // Set before the pages go into the bar, because on loading they use this link for the title,
    // the wait indicator and the trade type.
    vcJYMX->vcMingXi = self<TLFWQDAccountMingXiVC>();
    vcSYMX->vcMingXi = self<TLFWQDAccountMingXiVC>();
    addChildViewController(vcSYMX);
    addChildViewController(vcJYMX);

    categaryBarVC = TLCategaryScrollBar::categaryScrollBar();
    categaryBarVC->setIsReponseDelegate(true);
    categaryBarVC->setFrame(CGRect { 0, 64, screen.width, screen.height - 64 });
    // Income is tab 0 and trades tab 1. The order given to setMaryVC, the start index and the
    // title change in the row tap all depend on this.
    categaryBarVC->categaryBarTitle({ "收益明细", "交易明细" }, false);
    view()->addSubview(categaryBarVC);

    // The list is not added to this view; showFilterSheet puts it into a sheet and replaces the
    // height given here.
    tabvActionSheet = TLBTableView::getWithFrame(
        CGRect { 0, 0, screen.width, 132.5 }, self<TLFWQDAccountMingXiVC>(), UITableViewStyle::Plain);
    tabvActionSheet->separatorStyle = UITableViewCellSeparatorStyle::SingleLine;
    tabvActionSheet->setRowHeight(statementFilterRowHeight);

    btnJYType = TLBButton::getWithFrame(CGRect { screen.width - 50, 8, 30, 30 },
        TLBControlAction { self<TLFWQDAccountMingXiVC>(), &TLFWQDAccountMingXiVC::btnJYTypeClick });
    btnJYType->setImage(UIImage::imageNamed("WQD_xialajiantou"), UIControlState::Normal);
    categaryBarVC->addSubview(btnJYType);

    // isShowJY may have been set before the view existed, and this is where it then takes effect.
    long first = isShowJY ? 1 : 0;
    categaryBarVC->setMaryVC({ vcSYMX, vcJYMX }, first);
    categaryBarVC->automaticScroll(first, false);
}

void TLFWQDAccountMingXiVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFWQDAccountMingXiVC::viewDidDisappear(bool animated)
{
    SBViewController::viewDidDisappear(animated);
    // A detail pushed over the statements covers them; only leaving the navigation stack lets the views go.
    auto nav = navigationController();
    // Without a navigation controller the screen counts as gone and its views are removed.
    if (nav) {
        const auto& stack = nav->viewControllers();
        if (std::find(stack.begin(), stack.end(), self<UIViewController>()) != stack.end())
            return;
    }
    // A copy of the list, so removing views does not disturb the loop over it.
    auto subviews = view()->subviews();
    for (const auto& subview : subviews)
        subview->removeFromSuperview();
}

void TLFWQDAccountMingXiVC::setIsShowJY(bool show)
{
    // Before the bar exists the flag is merely stored for viewDidLoad; afterwards the bar scrolls
    // at once.
    isShowJY = show;
    if (categaryBarVC)
        categaryBarVC->automaticScroll(show ? 1 : 0);
}

void TLFWQDAccountMingXiVC::setStrNavTitle(const std::string& title)
{
    // Stored first, because viewDidLoad builds the bar from it. Once a bar exists it is rebuilt,
    // which is how the title changes as the pages switch.
    strNavTitle = title;
    if (superNavBarView)
        createNavBarViewWithTitle(strNavTitle);
}

void TLFWQDAccountMingXiVC::btnClickBack(UIControl&)
{
    // Back does not pop this screen here but leaves the way home to TLMJinRongFManager.
    TLMJinRongFManager::pushToWenQianDaiHomePage(self<TLFWQDAccountMingXiVC>(), "");
}

void TLFWQDAccountMingXiVC::btnRightShaiXuanClick(UIControl&)
{
    // Has to be set before the sheet is shown, since the row count, labels and height all depend
    // on it.
    isShowTimeLimit = true;
    showFilterSheet();
}

void TLFWQDAccountMingXiVC::btnJYTypeClick(UIControl&)
{
    // Income cannot be filtered by type, so the button does nothing while that page is in front.
    if (isSYMX)
        return;
    isShowTimeLimit = false;
    showFilterSheet();
}

void TLFWQDAccountMingXiVC::showFilterSheet()
{
    // One table serves both lists, so it must drop the rows of the list shown last.
    tabvActionSheet->reloadData();
    viewActionSheet = std::make_shared<TLCActionSheet>();
    viewActionSheet->init();
    viewActionSheet->initTopViewWithTitle("", 45);
    auto screen = UIScreen::mainScreen()->bounds().size;
    auto rows = static_cast<double>(isShowTimeLimit ? aryJYTimeLimit.size() : aryJYTypeLimit.size());
    // The list gets its full height up to a third of the screen and scrolls beyond that. Five time
    // rows need 225: a 736-point screen allows about 245 and shows them all, a 568-point one cuts
    // the list to about 189.
    auto height = std::min(rows * statementFilterRowHeight, screen.height / 3);
    tabvActionSheet->setFrame(CGRect { 0, 0, screen.width, height });
    // The sheet fills a share of the screen: the share of its top bar and the list keeps the list's height.
    viewActionSheet->setTotalHeightPercent((45 + height) / screen.height);
    viewActionSheet->initMainViewWithView(tabvActionSheet);
    viewActionSheet->initRightBtnWithImage(UIImage::imageNamed("address4_guanbi"));
    viewActionSheet->showInView(nullptr, nullptr);
}

long long TLFWQDAccountMingXiVC::chosenFilterRow() const
{
    // The income page keeps its own time choice, apart from the one for trades. It comes first
    // because the time list is the only one that page can open.
    if (isSYMX)
        return intSYSelectedTimeLimit;
    return isShowTimeLimit ? intJYSelectedTimeLimit : intSelectedJYType;
}

long TLFWQDAccountMingXiVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return static_cast<long>(isShowTimeLimit ? aryJYTimeLimit.size() : aryJYTypeLimit.size());
}

Ref<UITableViewCell> TLFWQDAccountMingXiVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell = tableView.dequeueReusableCellWithIdentifier("cellIdentifier");
    if (!cell) {
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "cellIdentifier");
        cell->selectionStyle = UITableViewCellSelectionStyle::Gray;
        cell->textLabel()->setFont(UIFont::systemFontOfSize(15));
    }
    const auto& labels = isShowTimeLimit ? aryJYTimeLimit : aryJYTypeLimit;
    auto row = static_cast<size_t>(indexPath.row());
    cell->textLabel()->setText(row < labels.size() ? labels[row] : std::string());
    // Set on each pass and not just for new cells, because a reused cell may still be red from
    // another row.
    cell->textLabel()->setTextColor(indexPath.row() == chosenFilterRow() ? UIColor::redColor() : UIColor::blackColor());
    return cell;
}

std::optional<CGFloat> TLFWQDAccountMingXiVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return statementFilterRowHeight;
}

void TLFWQDAccountMingXiVC::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto row = indexPath.row();
    const auto& labels = isShowTimeLimit ? aryJYTimeLimit : aryJYTypeLimit;
    // The negative check comes before the cast, which would turn -1 into a huge unsigned value.
    if (row < 0 || static_cast<size_t>(row) >= labels.size())
        return;
    auto index = static_cast<size_t>(row);
    // Three cases: a time for income, a time for trades, or a trade type. Each remembers the row
    // for highlighting and goes back to page 1, so the reply replaces the old records.
    if (isShowTimeLimit && isSYMX) {
        intSYSelectedTimeLimit = row;
        // The code and page number must be in place before the request, which copies them when it
        // is called.
        vcSYMX->intDateRangeCode = aryJYTimeCode[index];
        vcSYMX->intPage = 1;
        vcSYMX->req_URL_SYMXList();
    } else if (isShowTimeLimit) {
        intJYSelectedTimeLimit = row;
        vcJYMX->intDateRangeCode = aryJYTimeCode[index];
        vcJYMX->intPage = 1;
        vcJYMX->req_URL_JYMXList();
    } else {
        intSelectedJYType = row;
        // The type is kept on this screen and the trade page reads it back through vcMingXi. Row
        // 2, for example, stores code 3 and renames tab 1 to 取现明细. The date range chosen earlier
        // stays in force.
        intTradeType = aryJYTypeCode[index];
        categaryBarVC->setCategaryTitle(aryJYTypeLimit[index], 1);
        vcJYMX->intPage = 1;
        vcJYMX->req_URL_JYMXList();
    }
    // The sheet closes right after the request is sent and does not wait for the reply.
    if (viewActionSheet)
        viewActionSheet->close(nullptr);
}
