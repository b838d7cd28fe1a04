/*
 * Shows a list of projects found by keyword or category, with a strip of filters above it and
 * paging below. Each load starts by setting enumLoadType_ (first load, reload or next page);
 * req_SearchPage_URL_More derives the page number and filter values from it, and the reply
 * handlers read it again to decide whether to replace, extend or keep the list. The filter strip
 * is built from the first reply that brings filter lists, and a choice in it leads back to a
 * reload. An empty result is shown as one placeholder entry in the table or as a view over the
 * whole screen.
 */
#include "src/finance/crowdfunding/TLFZCSearchResaultVC.h"

#include "src/analytics/tables/TLZCMaiMa.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/crowdfunding/TLFZCSearchResaultRequest.h"
#include "src/finance/crowdfunding/TLFZCSearchView.h"
#include "src/finance/crowdfunding/TLZCHPPageListModel.h"
#include "src/finance/crowdfunding/TLZCHPPageModel.h"
#include "src/finance/crowdfunding/TLZCHomePageCell.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITextField.h"

#include <nlohmann/json.hpp>

// The values registered here have to be set before the view loads: initVariable copies
// strCategoryNo, and initNavView chooses its layout by enumFromPage.
TULO_REGISTER_CLASS(TLFZCSearchResaultVC, TULO_PROPERTY(prop27), TULO_PROPERTY(enumFromPage),
    TULO_PROPERTY(strCategoryNo), TULO_METHOD("hiddenKeyBoard", [](TLFZCSearchResaultVC& screen, const Values&) {
        screen.hiddenKeyBoard();
        return Value();
    }))

namespace {

constexpr double stripTop = 64;
constexpr double stripHeight = 45;

// Gives the first column of that kind, or null without a model or a match. The pointer leads into
// the model's own list, so it must not be kept beyond the model.
const TLZCHPPageModel::FilterColumn* columnOfKind(const Ref<TLZCHPPageModel>& model, TLZCHPPageModel::FilterKind kind)
{
    if (!model)
        return nullptr;
    for (const auto& column : model->aryTitleList)
        if (column.kind == kind)
            return &column;
    return nullptr;
}

}

TLFZCSearchResaultVC::~TLFZCSearchResaultVC()
{
    NSNotificationCenter::defaultCenter().removeObserver(this);
    // The strip is held only weakly here and may live on in another owner's hands, so its link
    // back to this screen is cut.
    if (auto strip = viewSearch.lock())
        strip->vcRoot.reset();
    if (reqZCHPInfo)
        reqZCHPInfo->cancelRequest();
}

void TLFZCSearchResaultVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    WeakRef<TLFZCSearchResaultVC> weakSelf = self<TLFZCSearchResaultVC>();
    NSNotificationCenter::defaultCenter().addObserver(
        self<TLFZCSearchResaultVC>(), TLZCProjectFollowersChanged, nullptr, [weakSelf](const NSNotification& note) {
            // The table is reloaded only when takeProjectFollowers reports that the notification
            // concerned a project in this list.
            auto screen = weakSelf.lock();
            if (screen && takeProjectFollowers(screen->marySearchResault_, note.userInfo) && screen->sbTableView)
                screen->sbTableView->reloadData();
        });
    // Must precede initNavView, which may already send the first request with these values.
    initVariable();
    initNavView();
}

void TLFZCSearchResaultVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFZCSearchResaultVC::initVariable()
{
    strTypeFlag = "Y";
    strAdviseFlag = "020";
    strSubTypeNo = strCategoryNo;
    enumLoadType_ = FirstLoad;
    marySearchResault_.clear();
    isActionMaiMa = false;
}

void TLFZCSearchResaultVC::initNavView()
{
    createNavLeftBtnWithItem(SBNavItem(std::string()),
        TLBControlAction { self<TLFZCSearchResaultVC>(), &TLFZCSearchResaultVC::btnClickBack });
    // From page 0 the screen opens with a search field and the keyboard up, and sends nothing
    // until a keyword is entered. The other origins have a text title and load at once.
    if (enumFromPage == 0) {
        auto width = ControlStyle::screenWidth();
        viewSearchBar = std::make_shared<TLCommonSearchBar>();
        // On a screen 375 points wide the field is 283 wide and runs from 44 to 327, which leaves
        // 48 at the right.
        viewSearchBar->initWithFrame(CGRect { 44, 25, width - 92, TLCommonSearchBar::barHeight },
            std::static_pointer_cast<TLCommonSearchBarDelegate>(self<TLFZCSearchResaultVC>()));
        viewSearchBar->setAlpha(0.9);
        viewSearchBar->searchTextField->setPlaceholder("请输入关键字");
        viewSearchBar->searchTextField->setTextColor(UIColor::blackColor());
        createNavBarViewWithTitle(std::static_pointer_cast<UIView>(viewSearchBar));
        viewSearchBar->setFrame(CGRect { 44, 25, width - 92, TLCommonSearchBar::barHeight });
        viewSearchBar->searchTextField->becomeFirstResponder();
        return;
    }
    // For origin 1 the title starts empty; createSearchTitleView fills it in when the reply brings
    // the categories.
    setNavTitle(enumFromPage == 1 ? "" : "全部");
    req_SearchPage_URL_More(0);
}

void TLFZCSearchResaultVC::setNavTitle(const std::string& title) { createNavBarViewWithTitle(title); }

std::string TLFZCSearchResaultVC::searchName() const
{
    // With a search field in the bar, the title is a view and not a string, so the name falls
    // through to the keyword of the last request, or to the entered keyword if there is no
    // request.
    if (superNavBarView)
        if (auto* title = std::get_if<std::string>(&superNavBarView->idNavTitle()); title && !title->empty())
            return *title;
    return reqZCHPInfo ? reqZCHPInfo->strPackageNm : strPackageNm;
}

void TLFZCSearchResaultVC::btnClickBack(UIControl&)
{
    if (auto nav = navigationController())
        nav->popViewControllerAnimated(true);
}

void TLFZCSearchResaultVC::hiddenKeyBoard()
{
    if (!viewSearchBar)
        return;
    if (viewSearchBar->mask)
        viewSearchBar->mask->userInteractionEnabled = false;
    viewSearchBar->searchTextField->resignFirstResponder();
}

// MARK: - Loading

void TLFZCSearchResaultVC::req_SearchPage_URL_More(long loadingType)
{
    // A newer load replaces the running one, so that two replies cannot both change the list.
    if (reqZCHPInfo) {
        reqZCHPInfo->cancelRequest();
        reqZCHPInfo = nullptr;
    }
    auto request = std::make_shared<TLFZCSearchResaultRequest>();
    request->setIsNotShowToastView(false);
    if (enumLoadType_ == NextPage) {
        // The next page follows from the projects held, not from a counter: 20 give 2 + 0 + 1 =
        // page 3, and 23 give 2 + 1 + 1 = page 4. A failed page adds no projects, so the next
        // pull-up asks for it again.
        auto shown = static_cast<long>(marySearchResault_.size());
        request->intPageIndex = shown / 10 + (shown % 10 ? 1 : 0) + 1;
    } else {
        request->intPageIndex = 1;
    }
    // A first load drops the chosen sort order and state, goes back to the opening category and
    // asks for the filter lists. The other loads keep the choices and do without the lists, so the
    // strip stays as it is.
    if (enumLoadType_ == FirstLoad) {
        strSortType.clear();
        strPackageStatNo.clear();
        strSubTypeNo = strCategoryNo;
        strTypeFlag = "Y";
    } else {
        strTypeFlag = "N";
    }
    request->strPackageNo = strPackageNo;
    request->strPackageNm = strPackageNm;
    request->strSortType = strSortType;
    request->strSubTypeNo = strSubTypeNo;
    request->strPackageStatNo = strPackageStatNo;
    request->strAdviseFlag = strAdviseFlag;
    request->strTypeFlag = strTypeFlag;
    request->setNetHUDShowView(SBViewController::getRequestLoadingV(loadingType, view()));
    request->setReqMode(1);
    // Set before sending, since the success handler and searchName read the request from this
    // member.
    reqZCHPInfo = request;
    request->holdUntilEnded(_pageGuard);
    auto current = financeWhileCurrent(self<TLFZCSearchResaultVC>(), &TLFZCSearchResaultVC::reqZCHPInfo, request);
    // isPullingDown_ is copied into the callbacks because didBeginLoadData resets it as soon as
    // the request is sent. The third callback is treated like a failure, so the table's loading
    // state ends there too.
    request->reqSuccess(
        [current](TLBaseDataRequest&, long long) {
            if (auto screen = current())
                screen->reqSucc_URL_Search();
        },
        [current, isPullDown = isPullingDown_](TLBaseDataRequest&, long long) {
            if (auto screen = current())
                screen->reqFail_URL_Search(isPullDown);
        },
        [current, isPullDown = isPullingDown_](TLBaseDataRequest&) {
            if (auto screen = current())
                screen->reqFail_URL_Search(isPullDown);
        });
}

void TLFZCSearchResaultVC::reqSucc_URL_Search()
{
    auto request = reqZCHPInfo;
    // An empty model takes the place of a missing one, so the code below needs no null checks on
    // reply. Projects in the reply therefore also mean that request is not null.
    auto reply = request && request->modelDate ? request->modelDate : std::make_shared<TLZCHPPageModel>();
    bool broughtLists = !reply->aryTitleList.empty();
    // Replies without lists leave modelTitleData alone, because the strip's column numbers still
    // refer to it. The strip is built before searchName is called, as building it can change the
    // title that is reported.
    if (broughtLists) {
        modelTitleData = reply;
        createSearchTitleView();
    }

    auto name = searchName();
    // A reply to a filter choice is reported as an action, other replies as a page display. The
    // flag is cleared afterwards so that it counts for one reply only.
    if (isActionMaiMa) {
        auto strip = viewSearch.lock();
        TLZCMaiMa::ZCSearchResaultPageActionMaiMa(Json(name), Json(strip ? strip->strSearchAllName : std::string()));
    } else {
        TLZCMaiMa::ZCSearchResaultPageStateMaiMa(Json(prop27), Json(name), static_cast<long>(reply->packageList.size()),
            request ? request->intPageIndex : 1);
    }
    isActionMaiMa = false;

    if (!reply->packageList.empty()) {
        // The old projects are dropped only now that there are new ones to replace them; a next
        // page is added after them.
        if (enumLoadType_ != NextPage)
            marySearchResault_.clear();
        for (auto& project : reply->packageList)
            if (project)
                marySearchResault_.push_back(project);
        // Creates the table on first use, so sbTableView can be used below without a check.
        createTableView();
        sbTableView->reloadData();
        if (auto& pullUp = sbTableView->pullUpView) {
            // Page 2 of 3 leaves more to load, page 3 of 3 does not. Showing the control again
            // undoes endPaging after an earlier empty result.
            pullUp->setHasMore(request->intPageIndex < JsonDescription::intValue(Json(reply->totalPageCount)));
            pullUp->setHidden(false);
        }
        hiddenWarningView();
        // A replaced list starts at its top, but the offset is left alone while the pull-down view
        // is still loading.
        if (enumLoadType_ != NextPage && !(sbTableView->pullDownView && sbTableView->pullDownView->isLoading()))
            sbTableView->setContentOffset(CGPoint { 0, 0 }, false);
    } else if (enumLoadType_ == NextPage) {
        // A further page with no projects ends the list: the projects shown stay, filter lists or not.
        if (sbTableView && sbTableView->pullUpView)
            sbTableView->pullUpView->setHasMore(false);
    } else if (enumLoadType_ == Reload || broughtLists) {
        // Nothing matched, but there are filters to change: the strip stays and the placeholder
        // fills the table below it.
        createTableView();
        addEmptyModel();
        endPaging();
    } else {
        // A first load with neither projects nor filter lists: the strip goes before
        // layoutResultTable runs, so that the table moves up into its place.
        if (auto strip = viewSearch.lock())
            strip->removeFromSuperview();
        viewSearch.reset();
        marySearchResault_.clear();
        if (sbTableView)
            sbTableView->reloadData();
        layoutResultTable();
        showEmptyViewWithImg(
            UIImage::imageNamed("warning_noResult"), std::string(enumFromPage != 0 ? "暂无筛选结果" : "暂无搜索结果"));
        endPaging();
    }
    didLoadFinishTableView();
}

void TLFZCSearchResaultVC::reqFail_URL_Search(bool isPullDown)
{
    // A filter choice is a reload as well, but not a pull-down: its failure goes to the
    // placeholder, since the projects listed belong to the former filters. A placeholder does not
    // count as projects worth keeping.
    if (enumLoadType_ == Reload && isPullDown && !marySearchResault_.empty() && !showsPlaceholder()) {
        // A failed pull-down keeps the projects it had and says that it failed.
        showToastWithMessage(financeFailureText(reqZCHPInfo ? reqZCHPInfo->idHandleredResult : Json()));
    } else if (enumLoadType_ == Reload) {
        createTableView();
        addEmptyModel();
        endPaging();
    } else if (enumLoadType_ == FirstLoad) {
        // The retry sets the load type again because it may have changed since the failure. The
        // block holds the screen weakly, as the warning view it is given to belongs to the screen.
        WeakRef<TLFZCSearchResaultVC> weakSelf = self<TLFZCSearchResaultVC>();
        showNoNetOnSelfWithRrefresh([weakSelf](long) {
            if (auto strongSelf = weakSelf.lock()) {
                strongSelf->enumLoadType_ = FirstLoad;
                strongSelf->req_SearchPage_URL_More(0);
            }
        });
    }
    didLoadFinishTableView();
}

void TLFZCSearchResaultVC::endPaging()
{
    // Hidden as well as ended, since a placeholder has nothing to continue; the next reply with
    // projects shows the control again.
    if (sbTableView && sbTableView->pullUpView) {
        sbTableView->pullUpView->setHasMore(false);
        sbTableView->pullUpView->setHidden(true);
    }
}

void TLFZCSearchResaultVC::searchTextFinish(TLCommonSearchBar&, const std::string& text)
{
    // The keyboard goes even for an empty text, which otherwise keeps the former keyword and list.
    hiddenKeyBoard();
    if (text.empty())
        return;
    strPackageNm = text;
    // A new keyword counts as a first load, so the filters chosen for the former keyword are
    // reset.
    enumLoadType_ = FirstLoad;
    req_SearchPage_URL_More(1);
}

void TLFZCSearchResaultVC::didBeginLoadData(PullRefreshView& view)
{
    // Only a pull-up waits for the running page, because its page number depends on the projects
    // already received. A pull-down may replace the running request.
    if (view.pullType() != PullRefreshView::pullDown && view.finishIfHeld(_pageGuard))
        return;
    enumLoadType_ = view.pullType() != PullRefreshView::pullDown ? NextPage : Reload;
    // Holds just for the call below, which copies it; a later filter reload must not pass for a
    // pull-down.
    isPullingDown_ = view.pullType() == PullRefreshView::pullDown;
    req_SearchPage_URL_More(3);
    isPullingDown_ = false;
}

void TLFZCSearchResaultVC::setReqParamBySelectStr(const std::string& code, long column, long row)
{
    // The numbers come from the strip, so the column is checked against the current lists before
    // it is used as an index.
    if (!modelTitleData || column < 0 || column >= static_cast<long>(modelTitleData->aryTitleList.size()))
        return;
    // The strip only has columns for the lists the server sent: a column's kind, not its place, says what it sets.
    switch (modelTitleData->aryTitleList[column].kind) {
    case TLZCHPPageModel::FilterKind::Category:
        strSubTypeNo = code;
        // Not done for origin 0, where the bar holds the search field and a text title would
        // replace it.
        if (enumFromPage != 0)
            setTitleWithIndex(row);
        break;
    case TLZCHPPageModel::FilterKind::Sort:
        strSortType = code;
        break;
    case TLZCHPPageModel::FilterKind::State:
        strPackageStatNo = code;
        break;
    }
    // Only records the choice; the strip's block sends the request afterwards. As a reload it
    // starts at page 1 and keeps the other filters.
    enumLoadType_ = Reload;
}

void TLFZCSearchResaultVC::setTitleWithIndex(long row)
{
    auto* categories = columnOfKind(modelTitleData, TLZCHPPageModel::FilterKind::Category);
    if (!categories || row < 0 || row >= static_cast<long>(categories->entries.size()))
        return;
    setNavTitle(JsonField::text(categories->entries[row], "typeName"));
}

// MARK: - Views

void TLFZCSearchResaultVC::createSearchTitleView()
{
    // Each reply with lists builds a fresh strip, so the old one is removed first to avoid two on
    // top of each other.
    if (auto old = viewSearch.lock())
        old->removeFromSuperview();
    if (!modelTitleData)
        return;
    auto strip = std::make_shared<TLFZCSearchView>();
    strip->initWithFrame(CGRect { 0, stripTop, ControlStyle::screenWidth(), stripHeight });
    strip->vcRoot = self<SBViewController>();
    // The lists go to the strip in the order of aryTitleList. This has to stay so, because the
    // strip reports a column number and setReqParamBySelectStr uses it as an index into that same
    // list.
    std::vector<Json> lists;
    for (const auto& column : modelTitleData->aryTitleList)
        lists.push_back(column.entries);
    strip->setDataArray(lists);
    // The screen's view owns the strip and the strip owns the block, so a strong reference here
    // would keep the screen alive for good.
    WeakRef<TLFZCSearchResaultVC> weakSelf = self<TLFZCSearchResaultVC>();
    strip->blockSelect = [weakSelf](long column, long row, const Json& entry) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        // The order matters: the flag and the new filter value must be in place before the request
        // is built and its reply reported.
        strongSelf->isActionMaiMa = true;
        strongSelf->setReqParamBySelectStr(JsonField::text(entry, "typeNo"), column, row);
        strongSelf->req_SearchPage_URL_More(0);
    };
    view()->addSubview(strip);
    viewSearch = strip;

    // Runs only for a category given on opening: finds it among the lists, selects it in the strip
    // and shows its name as the title.
    if (!strCategoryNo.empty()) {
        const auto& columns = modelTitleData->aryTitleList;
        std::optional<std::pair<long, long>> found;
        // The first match ends both loops, the inner one by break and the outer one by its
        // condition.
        for (size_t column = 0; column < columns.size() && !found; ++column) {
            if (columns[column].kind != TLZCHPPageModel::FilterKind::Category)
                continue;
            for (size_t row = 0; row < columns[column].entries.size(); ++row)
                if (JsonField::text(columns[column].entries[row], "typeNo") == strCategoryNo) {
                    found = std::pair { static_cast<long>(column), static_cast<long>(row) };
                    break;
                }
        }
        if (found) {
            strip->setIntmainSelectIndex(found->first, found->second);
            setNavTitle(JsonField::text(columns[found->first].entries[found->second], "typeName"));
        } else {
            setNavTitle("全部");
        }
        // Cleared so that it is applied once. Reloads still use the copy in strSubTypeNo, while a
        // later first load copies the empty value and searches without a category.
        strCategoryNo.clear();
    }
    layoutResultTable();
}

void TLFZCSearchResaultVC::createTableView()
{
    if (sbTableView)
        return;
    auto table = TLBTableView::getWithFrame(CGRectZero, self<NSObject>(), UITableViewStyle::Grouped);
    table->showsVerticalScrollIndicator = false;
    table->showsHorizontalScrollIndicator = false;
    table->setFuncIsPullDownValid(true, true);
    sbTableView = table;
    // Placed under the navigation bar where possible, so that the table does not cover it.
    if (superNavBarView && superNavBarView->superview() == view())
        view()->insertSubviewBelowSubview(table, superNavBarView);
    else
        view()->addSubview(table);
    layoutResultTable();
    createUpToTopButton();
    if (superUpToTopBtn)
        superUpToTopBtn->setHidden(true);
}

void TLFZCSearchResaultVC::layoutResultTable()
{
    if (!sbTableView)
        return;
    // With the strip the table starts at 64 + 45 = 109, without it at 64. On a screen 667 points
    // high that leaves a height of 558 or 603.
    double top = viewSearch.lock() ? stripTop + stripHeight : stripTop;
    auto width = ControlStyle::screenWidth();
    sbTableView->setFrame(CGRect { 15, top, width - 30, ControlStyle::screenHeight() - top });
}

void TLFZCSearchResaultVC::addEmptyModel()
{
    auto placeholder = std::make_shared<TLZCHPPageListModel>();
    // Type 4 marks the entry as a placeholder; showsPlaceholder, the cell, the heights and the row
    // tap all go by it.
    placeholder->enumPageType = 4;
    marySearchResault_ = { placeholder };
    if (sbTableView)
        sbTableView->reloadData();
}

bool TLFZCSearchResaultVC::showsPlaceholder() const
{
    return !marySearchResault_.empty() && marySearchResault_.front() && marySearchResault_.front()->enumPageType == 4;
}

// MARK: - Table

std::optional<long> TLFZCSearchResaultVC::numberOfSectionsInTableView(UITableView&)
{
    // Each project is a section with a single row, so that the section header can serve as the gap
    // between cards.
    return static_cast<long>(marySearchResault_.size());
}

long TLFZCSearchResaultVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

Ref<UITableViewCell> TLFZCSearchResaultVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto section = indexPath.section();
    auto project = section < static_cast<long>(marySearchResault_.size()) ? marySearchResault_[section] : nullptr;
    if (!project || project->enumPageType == 4) {
        auto cell = tableView.dequeueReusableCellWithIdentifier("cellEmpty");
        if (!cell) {
            cell = std::make_shared<UITableViewCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "cellEmpty");
            cell->userInteractionEnabled = false;
        }
        // The subviews are fetched before the loop, as removing them changes the content view.
        // Without the removal a reused cell would pile up warning views.
        auto previous = cell->contentView()->subviews();
        for (auto& old : previous)
            old->removeFromSuperview();
        auto warning = std::make_shared<TLCWarningView>();
        warning->initWarningViewWithIcon(UIImage::imageNamed("warning_noResult"), std::nullopt,
            std::string(enumFromPage != 0 ? "暂无筛选结果" : "暂无搜索结果"),
            std::static_pointer_cast<UIView>(sbTableView), nullptr);
        cell->contentView()->addSubview(warning);
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<TLZCHomePageCell>(tableView.dequeueReusableCellWithIdentifier("cell"));
    if (!cell) {
        cell = std::make_shared<TLZCHomePageCell>();
        cell->initWithStyle(static_cast<UITableViewCellStyle>(3), "cell");
    }
    cell->setModelPageList(project);
    cell->setIsDivider(false);
    cell->style = 1;
    return cell;
}

std::optional<CGFloat> TLFZCSearchResaultVC::tableViewHeightForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath&)
{
    // The placeholder takes the table's whole height, so its warning fills the visible area.
    if (showsPlaceholder())
        return tableView.frame().size.height;
    // At a width of 375 this is 345 * 0.6 + 45 + 63 = 207 + 108 = 315 points.
    return (ControlStyle::screenWidth() - 30) * 0.6 + 45 + 63;
}

std::optional<CGFloat> TLFZCSearchResaultVC::tableViewHeightForHeaderInSection(UITableView&, long)
{
    // Tiny instead of 0, because a grouped table can take a header height of 0 as a request for
    // its default height.
    return showsPlaceholder() ? 0.01 : 10;
}

void TLFZCSearchResaultVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, true);
    auto section = indexPath.section();
    // The placeholder is an entry of the list too, but has no project to open.
    if (section < 0 || section >= static_cast<long>(marySearchResault_.size()) || showsPlaceholder())
        return;
    auto detail = financeScreen("TLZCXiangQingMainVC",
        { { "strPackageNo", Value(marySearchResault_[section]->packageNo) },
            { "prop27", Value("途洛众筹:搜索结果页:" + searchName()) } });
    // Nothing is pushed if the detail screen could not be made from its class name.
    if (auto nav = navigationController(); nav && detail)
        nav->pushViewController(detail, true);
}

void TLFZCSearchResaultVC::scrollViewDidScroll(UIScrollView& scrollView) { scrollViewDidScrollSupperVC(scrollView); }

void TLFZCSearchResaultVC::scrollViewWillBeginDragging(UIScrollView& scrollView)
{
    scrollViewWillBeginDraggingSupperVC(scrollView);
}
