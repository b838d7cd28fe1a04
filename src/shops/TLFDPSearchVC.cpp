/*
 * Runs a paged shop search and shows the result in a table under a search bar that slides away. A
 * search empties the list and asks for page 1, a pull-up asks for the next page, and both go
 * through startRequest, which allows one live request at a time. Answers are accepted only from
 * the request held in storeRequest; the handlers update maryStore and intCount, and finishPage
 * then refreshes the table, the pull-up view and the tracking. Scrolling drives the navigation
 * bar, the up-to-top button and the row indicator.
 */
#include "src/shops/TLFDPSearchVC.h"

#include "src/analytics/tables/TLGoodListBCL.h"
#include "src/shops/ShopValues.h"
#include "src/shops/TLDPHomeVC.h"
#include "src/shops/TLFDPSearchCell.h"
#include "src/shops/TLMDPSearch.h"
#include "src/shops/TLRStoreRequest.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/base/SBReachability.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLPageIndicatorView.h"

#include "platform/core/Registration.h"
#include "platform/core/Saturating.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TLFDPSearchVC, TULO_PROPERTY(strStoreSearchKeyword), TULO_PROPERTY(isFromHotSearch),
    TULO_PROPERTY(isFromHotKey), TULO_PROPERTY(isFrom), TULO_PROPERTY(prop27),
    TULO_METHOD("setStrStoreSearchKeyword:",
        [](TLFDPSearchVC& self, const Values& arguments) {
            self.strStoreSearchKeyword = ShopValues::textArgument(arguments, 0);
            return Value();
        }),
    TULO_METHOD("searchModuleFinish:keyword:withCatId:",
        [](TLFDPSearchVC& self, const Values& arguments) {
            // Only the second argument, the keyword, is used.
            self.searchModuleFinish(ShopValues::textArgument(arguments, 1));
            return Value();
        }),
    TULO_METHOD("searchModuleCancel:", [](TLFDPSearchVC& self, const Values& arguments) {
        // Called without arguments this passes a null module, which searchModuleCancel ignores.
        self.searchModuleCancel(arguments.empty() ? nullptr : arguments[0].object());
        return Value();
    }))

namespace {

constexpr const char* shopCellIdentifier = "zhongHe";
constexpr const char* spareCellIdentifier = "zongHeCell";
constexpr double navSlideSeconds = 0.5;
constexpr double hiddenNavY = -109; // Points.

// Asks the application's delegate by selector name for the index of the current tab. Gives -1 when
// there is no delegate, it lacks the method or its answer is no integer; sendStateBCL maps -1 to
// its default location.
long currentTab()
{
    auto application = std::dynamic_pointer_cast<NSObject>(UIApplication::sharedApplication()->delegate());
    if (!application || !application->respondsToSelector("getCurNavControllerIndex"))
        return -1;
    auto index = application->performSelector("getCurNavControllerIndex", {}).jsonOr(Json());
    return JsonNumber::integerOr<long>(index, -1);
}

}

TLFDPSearchVC::~TLFDPSearchVC() { dropRequest(); }

void TLFDPSearchVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    initViews();
}

void TLFDPSearchVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    // Runs on each appearance, so the bottom bar is hidden again after returning from a shop's
    // home.
    TLBUITools::showBottomView(false);
}

void TLFDPSearchVC::initViews()
{
    // The navigation part comes first: it creates the table and the search bar that the request
    // started by initMainViews reports into.
    initNavView();
    initMainViews();
}

void TLFDPSearchVC::initNavView()
{
    double width = ShopValues::screenWidth();
    double height = ShopValues::screenHeight();
    createNavBarViewWithTitle(std::string());
    // The actions hold the screen weakly, because the screen owns the buttons that own the
    // actions; a strong reference would keep it from being destroyed.
    WeakRef<TLFDPSearchVC> weakSelf = self<TLFDPSearchVC>();
    createNavLeftBtnWithItem(std::string(), TLBControlAction([weakSelf](UIControl& sender) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->btnClickBack(sender);
    }));
    createNavRightBtnWithItem(std::string("搜索"), TLBControlAction([weakSelf](UIControl& sender) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->searchBtnClick(sender);
    }));
    _searchContainer = std::make_shared<UIView>();
    // Starts 45 points in and leaves 56 at the right for the search button: on a screen 320 wide
    // it covers 45 to 264.
    _searchContainer->initWithFrame(CGRectMake(45, 0, width - 101, 64));
    _searchContainer->setBackgroundColor(UIColor::clearColor());
    superNavBarView->addSubview(_searchContainer);
    auto bar = std::make_shared<TLCommonSearchBar>();
    bar->initWithFrame(
        CGRectMake(0, 25, width - 101, 40), std::static_pointer_cast<TLCommonSearchBarDelegate>(self<TLFDPSearchVC>()));
    bar->layer()->borderWidth = 0;
    bar->searchTextField->setTextColor(UIColor::blackColor());
    bar->setAlpha(0.9);
    bar->searchTextField->setPlaceholder("输入店铺名称");
    // The keyword is copied into the bar once, here. Setting strStoreSearchKeyword after the view
    // has loaded changes the next request but not the text shown.
    bar->searchTextField->setText(strStoreSearchKeyword);
    _searchContainer->addSubview(bar);
    viewSearchBar = bar;

    auto table = TLBTableView::getWithFrame(
        CGRectMake(0, 64, width, height - 64), self<TLFDPSearchVC>(), UITableViewStyle::Plain);
    table->setFuncIsPullDownValid(false, true);
    if (table->pullUpView) {
        table->pullUpView->setUploadNoMoreKeyWord("没有更多店铺了");
        table->pullUpView->setLoadMoreTextColor(ControlStyle::rgbColor(153, 153, 153));
    }
    // The table lies beneath the bar because showNavAndFliterView stretches it to the top of the
    // screen, where it would otherwise cover the bar as it slides.
    view()->insertSubviewBelowSubview(table, superNavBarView);
    tabvStore = table;
}

void TLFDPSearchVC::initMainViews()
{
    // Without a network neither the row indicator nor the up-to-top button is made here, which is
    // one reason why the scroll methods test both for null.
    if (SBReachability::currentNetworkStatus() == 0) {
        showNoNetView();
        return;
    }
    req_URL_StoreSearch();
    viewNum = std::make_shared<TLPageIndicatorView>();
    viewNum->initWithFrame(CGRectZero);
    viewNum->show(false);
    view()->addSubview(viewNum);
    WeakRef<TLFDPSearchVC> weakSelf = self<TLFDPSearchVC>();
    createUpToTopButtonAddTarget(TLBControlAction([weakSelf](UIControl& sender) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->goToTopOnClick(sender);
    }),
        view());
    // Starts transparent; it becomes visible when showNavAndFliterView shows the bar again and
    // fades once the list is back at the top.
    if (superUpToTopBtn)
        superUpToTopBtn->setAlpha(0);
}

void TLFDPSearchVC::showNoNetView()
{
    double width = ShopValues::screenWidth();
    // Begins below the navigation bar, so going back and searching stay within reach. Its reload
    // runs the search from page 1 with the current keyword.
    showNoNetOnSelfWithFrame(CGRectMake(0, 64, width, ShopValues::screenHeight() - 64),
        reloadWhileAlive(self<TLFDPSearchVC>(), &TLFDPSearchVC::req_URL_StoreSearch));
}

void TLFDPSearchVC::dropRequest()
{
    // After the reset a late answer of the cancelled request no longer matches storeRequest, and
    // the callbacks made in startRequest drop it.
    if (storeRequest) {
        storeRequest->cancelRequest();
        storeRequest.reset();
    }
}

Ref<TLRStoreRequest> TLFDPSearchVC::startRequest(std::int32_t page, bool isFirstPage)
{
    // A new request replaces the one under way, whether that was a first or a further page.
    dropRequest();
    auto request = std::make_shared<TLRStoreRequest>();
    request->strQuestion = strStoreSearchKeyword;
    request->intPageNum = page;
    request->setHttpReqType(3);
    // Has to be set before the callbacks are handed over, since they recognise their own request
    // by comparing it with this field.
    storeRequest = request;
    // The guard is held from here until the request ends; didBeginLoadData looks at it before
    // asking for a further page.
    request->holdUntilEnded(_pageGuard);
    WeakRef<TLFDPSearchVC> weakSelf = self<TLFDPSearchVC>();
    WeakRef<TLRStoreRequest> weakRequest = request;
    // A page that a newer request replaced reports nothing.
    auto current = [weakSelf, weakRequest]() -> std::pair<Ref<TLFDPSearchVC>, Ref<TLRStoreRequest>> {
        auto strongSelf = weakSelf.lock();
        auto sent = weakRequest.lock();
        if (!strongSelf || !sent || strongSelf->storeRequest != sent)
            return {};
        // The returned strong references keep screen and request alive while a handler runs. The
        // handlers need that, as they reset storeRequest while still holding the request by
        // reference.
        return { strongSelf, sent };
    };
    request->reqSuccess(
        [current, isFirstPage](TLBaseDataRequest&, long long) {
            auto [strongSelf, sent] = current();
            if (!strongSelf)
                return;
            if (isFirstPage) {
                // Only a first page puts up the waiting display, so only a first page takes it
                // down.
                strongSelf->tuloShowHUD(false);
                strongSelf->reqSucc_URL_StoreSearch(*sent);
            } else {
                strongSelf->reqSucc_URL_StoreSearchWithPage(*sent);
            }
        },
        [current, isFirstPage](TLBaseDataRequest&, long long) {
            auto [strongSelf, sent] = current();
            if (!strongSelf)
                return;
            if (isFirstPage) {
                strongSelf->tuloShowHUD(false);
                strongSelf->reqFail_URL_StoreSearch(*sent);
            } else {
                strongSelf->reqFail_URL_StoreSearchWithPage(*sent);
            }
        },
        [weakSelf](TLBaseDataRequest&) {
            // Unlike the other two callbacks this one does not ask whether its request is still
            // the current one.
            if (auto strongSelf = weakSelf.lock())
                strongSelf->tuloShowHUD(false);
        });
    return request;
}

void TLFDPSearchVC::req_URL_StoreSearch()
{
    // startRequest drops the old request as well, but dropping it before the waiting display goes
    // up matters: if cancelling runs the old request's last callback, which hides that display, it
    // cannot hide the new one.
    dropRequest();
    tuloShowHUD(true);
    // The list is emptied without reloading the table, which may still count the old rows until an
    // answer arrives; the row methods check their index for that reason.
    maryStore.clear();
    intCount = 0;
    cintPage = 1;
    startRequest(1, true);
}

void TLFDPSearchVC::req_URL_StoreSearchWithPage(std::int32_t page) { startRequest(page, false); }

void TLFDPSearchVC::finishPage(TLRStoreRequest& request)
{
    auto table = tabvStore.lock();
    // A full page is taken to mean that more may follow. With pages of 20, an answer of 20 keeps
    // loading possible and one of 7 ends it; after exactly 40 shops an empty third page ends it.
    if (table && table->pullUpView)
        table->pullUpView->setHasMore(
            static_cast<std::int64_t>(request.maryShopList.size()) >= TLRStoreRequest::pageSize);
    // Skipped for an empty list, which reqSucc_URL_StoreSearch has already reloaded itself.
    if (table && intCount > 0)
        table->reloadData();
    // Reports the size of maryStore and the page number, so callers have to update the list before
    // calling finishPage.
    sendStateBCL();
    if (table) {
        if (table->pullUpView)
            table->pullUpView->didLoadFinish();
        table->setHidden(false);
    }
}

void TLFDPSearchVC::reqSucc_URL_StoreSearch(TLRStoreRequest& request)
{
    maryStore = request.maryShopList;
    intCount = static_cast<std::int64_t>(maryStore.size());
    // Taken from the first page only; further pages leave the total for the row indicator as it
    // is.
    intTotalCount = request.intTotalCount;
    if (!maryStore.empty()) {
        hiddenWarningView();
    } else {
        // The reload after this removes the rows of the previous search, which finishPage would
        // leave standing because it reloads only when there are shops.
        showEmptyViewWithImg(nullptr, "抱歉，没有找到“" + strStoreSearchKeyword + "”相关的店铺");
        if (auto table = tabvStore.lock())
            table->reloadData();
    }
    finishPage(request);
    storeRequest.reset();
}

void TLFDPSearchVC::reqFail_URL_StoreSearch(TLRStoreRequest&)
{
    storeRequest.reset();
    // A blank keyword is answered with a toast, as trying again would not help; other failures get
    // the no-network view with its reload.
    if (ShopValues::isAllWhitespace(strStoreSearchKeyword)) {
        showToastWithMessage(std::string(ShopValues::blankSearchToast), 1);
        return;
    }
    showNoNetView();
}

void TLFDPSearchVC::reqSucc_URL_StoreSearchWithPage(TLRStoreRequest& request)
{
    // Pages are appended as they come, without a check for repeats: a shop sent on two pages is
    // listed twice. intCount has to follow, because it is the table's row count.
    maryStore.insert(maryStore.end(), request.maryShopList.begin(), request.maryShopList.end());
    intCount = static_cast<std::int64_t>(maryStore.size());
    finishPage(request);
    storeRequest.reset();
}

void TLFDPSearchVC::reqFail_URL_StoreSearchWithPage(TLRStoreRequest&)
{
    storeRequest.reset();
    // The page is asked for again on the next pull.
    cintPage = std::max(1, cintPage - 1);
    if (auto table = tabvStore.lock(); table && table->pullUpView)
        table->pullUpView->didLoadFinish();
}

void TLFDPSearchVC::didBeginLoadData(PullRefreshView& pull)
{
    if (pull.pullType() != PullRefreshView::pullUp)
        return;
    // While another page is on its way the pull asks for nothing and cintPage stays put.
    if (pull.finishIfHeld(_pageGuard))
        return;
    req_URL_StoreSearchWithPage(cintPage + 1);
    // The counter moves on before the answer arrives. With page 2 loaded a pull asks for 3 and
    // sets the counter to 3; if that fails it goes back to 2, and the next pull asks for 3 again.
    cintPage += 1;
}

void TLFDPSearchVC::searchBtnClick(UIControl&)
{
    if (auto bar = viewSearchBar.lock())
        bar->searchFinish();
}

void TLFDPSearchVC::searchTextFinish(TLCommonSearchBar& bar, const std::string& text)
{
    bar.searchTextField->resignFirstResponder();
    // Set before the request, which reads the keyword from this field.
    strStoreSearchKeyword = text;
    req_URL_StoreSearch();
}

void TLFDPSearchVC::searchModuleFinish(const std::string& keyword)
{
    // Changes the visible text only; the keyword in use and the list stay as they are until a
    // search is run.
    if (auto bar = viewSearchBar.lock())
        bar->searchTextField->setText(keyword);
}

void TLFDPSearchVC::searchModuleCancel(const Ref<NSObject>& module)
{
    auto screen = std::dynamic_pointer_cast<UIViewController>(module);
    // Takes the top screen off the module's own navigation stack, without animation. An object
    // that is no view controller, or one outside a navigation stack, is ignored.
    if (auto navigation = screen ? screen->navigationController() : nullptr)
        navigation->popViewControllerAnimated(false);
}

void TLFDPSearchVC::sendStateBCL()
{
    long local = 0;
    // Arriving by a hot key outranks the tab: the location is then 2, whatever currentTab would
    // answer.
    if (isFromHotKey) {
        local = 2;
    } else {
        switch (currentTab()) {
        case 0:
            local = 0;
            break;
        case 1:
            local = 3;
            break;
        case 2:
            local = 1;
            break;
        default:
            // The tracking table writes no location for a code outside its list.
            local = 5;
            break;
        }
    }
    // The first match wins, in the order hot search, hot key, voice. With both flags set the type
    // is 1 while the location above is still 2.
    long searchType = isFromHotSearch ? 1 : isFromHotKey ? 2 : isFrom == voiceSearchOrigin ? 3 : 0;
    TLGoodListBCL::seachGoodListFinishBCLWithLocal(
        local, searchType, strStoreSearchKeyword, maryStore.size(), cintPage, prop27, "店铺");
}

void TLFDPSearchVC::showNavAndFliterView(bool show)
{
    // Recorded before the animation starts, so scroll events during the half-second slide do not
    // start it again.
    _isNavShown = show;
    double width = ShopValues::screenWidth();
    double height = ShopValues::screenHeight();
    // Local copies let the animation block work without capturing the screen itself.
    auto bar = superNavBarView;
    auto table = tabvStore.lock();
    auto top = superUpToTopBtn;
    UIView::animateWithDuration(navSlideSeconds, [=] {
        if (bar) {
            CGRect frame = bar->frame();
            frame.origin.y = show ? 0 : hiddenNavY;
            bar->setFrame(frame);
        }
        if (table)
            table->setFrame(show ? CGRectMake(0, 64, width, height - 64) : CGRectMake(0, 0, width, height));
        if (top)
            top->setAlpha(show ? 1 : 0);
    });
}

void TLFDPSearchVC::goToTopOnClick(UIControl&)
{
    auto table = tabvStore.lock();
    // Asks the table for its row count, since scrolling to row 0 of an empty table would be out of
    // range.
    if (table && table->numberOfRowsInSection(0) > 0)
        table->scrollToRowAtIndexPath(NSIndexPath(0, 0), UITableViewScrollPosition::Top, true);
    showNavAndFliterView(true);
}

void TLFDPSearchVC::btnClickBack(UIControl&)
{
    // Cancelled at once, not only in the destructor, because the screen can outlive the tap while
    // it is animated away.
    dropRequest();
    auto navigation = navigationController();
    if (!navigation)
        return;
    // Returns to the first search module found from the bottom of the stack, skipping screens in
    // between; without one it goes back a single screen.
    for (auto& screen : navigation->viewControllers()) {
        if (screen->isKindOfClass("TLSearchModuleVC")) {
            navigation->popToViewController(screen, true);
            return;
        }
    }
    navigation->popViewControllerAnimated(true);
}

long TLFDPSearchVC::tableViewNumberOfRowsInSection(UITableView&, long) { return static_cast<long>(intCount); }

std::optional<CGFloat> TLFDPSearchVC::tableViewHeightForHeaderInSection(UITableView&, long) { return 0.01; }

// Leaves room for the shop cell, whose lowest label ends at 64 + 14 = 78.
std::optional<CGFloat> TLFDPSearchVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) { return 81; }

Ref<UITableViewCell> TLFDPSearchVC::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& path)
{
    // Reached when the table still counts rows of a list that a new search has emptied: row 12 of
    // the old result then gets a plain cell. It has its own identifier, so it is not handed out as
    // a shop cell.
    if (path.row() < 0 || static_cast<size_t>(path.row()) >= maryStore.size()) {
        auto spare = table.dequeueReusableCellWithIdentifier(spareCellIdentifier);
        if (!spare) {
            spare = std::make_shared<UITableViewCell>();
            spare->initWithStyle(UITableViewCellStyle::Default, spareCellIdentifier);
        }
        return spare;
    }
    auto cell = std::dynamic_pointer_cast<TLFDPSearchCell>(table.dequeueReusableCellWithIdentifier(shopCellIdentifier));
    if (!cell) {
        cell = std::make_shared<TLFDPSearchCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, shopCellIdentifier);
    }
    cell->setModelDPSearch(maryStore[static_cast<size_t>(path.row())]);
    cell->setIndexPath(path);
    cell->isFirstCellFltX0 = false;
    return cell;
}

void TLFDPSearchVC::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& path)
{
    table.deselectRowAtIndexPath(path, true);
    // A tap on such a spare row opens nothing.
    if (path.row() < 0 || static_cast<size_t>(path.row()) >= maryStore.size())
        return;
    auto home = std::make_shared<TLDPHomeVC>();
    home->initWithMerchantId(maryStore[static_cast<size_t>(path.row())]->shopId);
    if (auto navigation = navigationController())
        navigation->pushViewController(home, true);
}

void TLFDPSearchVC::scrollViewWillBeginDragging(UIScrollView& scrollView)
{
    // The reference point for scrollViewDidScroll; it also serves while the list coasts on after
    // the finger is lifted.
    pointBeginContentOffset = scrollView.contentOffset();
}

void TLFDPSearchVC::scrollViewDidScroll(UIScrollView& scrollView)
{
    if (auto window = UIApplication::sharedApplication()->keyWindow())
        window->endEditing(true);
    double offsetY = scrollView.contentOffset().y;
    // Movement since the drag began, cut towards zero. From offset 100, reaching 150.9 counts as
    // 50 and leaves the bar alone; reaching 151 counts as 51 and hides it. Back up, it takes 11
    // points to show it. The limit of 105 keeps the bar in place near the top.
    long distance = static_cast<long>(std::trunc(offsetY - pointBeginContentOffset.y));
    if (offsetY > 105 && distance > 50) {
        if (_isNavShown)
            showNavAndFliterView(false);
    } else if (distance < -10) {
        if (!_isNavShown)
            showNavAndFliterView(true);
    }
    if (offsetY <= 0 && superUpToTopBtn)
        superUpToTopBtn->setAlpha(0);
    auto table = tabvStore.lock();
    if (!table || !viewNum)
        return;
    auto visible = table->indexPathsForVisibleRows();
    if (visible.empty())
        return;
    viewNum->show(true);
    // Shows the last visible row, counted from 1, against the total: row 7 reads 8. A total beyond
    // 32 bits is held at the limit instead of wrapping.
    viewNum->changeCurNum(
        static_cast<std::int32_t>(visible.back().row() + 1), saturatingCast<std::int32_t>(intTotalCount));
}

void TLFDPSearchVC::scrollViewDidEndDragging(UIScrollView&, bool willDecelerate)
{
    // If the list still coasts, the indicator stays until scrollViewDidEndDecelerating hides it.
    if (!willDecelerate && viewNum)
        viewNum->show(false);
}

void TLFDPSearchVC::scrollViewDidEndDecelerating(UIScrollView&)
{
    if (viewNum)
        viewNum->show(false);
    // A list shorter than one page may not scroll far enough to bring the bar back by dragging, so
    // it returns when the list comes to rest.
    if (maryStore.size() < static_cast<size_t>(TLRStoreRequest::pageSize))
        showNavAndFliterView(true);
}
