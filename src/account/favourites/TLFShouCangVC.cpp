/*
 * Runs the favourites screen: one table shared by a goods tab and a shops tab, paged from the
 * server, with recommendations added below a finished goods list or shown in a strip when there
 * are no favourites. The title view's intCurrentSelect is the source of the current tab, and
 * typeOfCell is worked out from it again before use. A request raises its page counter, its answer
 * changes the list, and updateViewsIsShouCang then decides which views are visible. The counters,
 * isShowRecommend and isLoading steer what the next pull does, so they must change together with
 * the lists.
 */
#include "src/account/favourites/TLFShouCangVC.h"

#include "src/account/favourites/TLFDianPuCell.h"
#include "src/account/favourites/TLFDianPuRecommetCollectionCell.h"
#include "src/account/favourites/TLFNoShouCangView.h"
#include "src/account/favourites/TLFSelectAllView.h"
#include "src/account/favourites/TLFShangPingCell.h"
#include "src/account/favourites/TLFShangPingRecommetCollectionCell.h"
#include "src/account/favourites/TLFShouCangTitleView.h"
#include "src/account/favourites/TLMShouCangDianPuModel.h"
#include "src/account/favourites/TLMShouCangShangPinModel.h"
#include "src/account/favourites/TLRShouCangDianPuRequest.h"
#include "src/account/favourites/TLRShouCangShangPingRequest.h"
#include "src/analytics/tables/TLMyTuloBCL.h"
#include "src/cart/TLCartAddRequest.h"
#include "src/catalog/goodslist/TLGLParameterModel.h"
#include "src/catalog/recommend/TLFProbablyLike.h"
#include "src/catalog/recommend/TLFRecommendCell.h"
#include "src/catalog/recommend/TLMBigDataProductInfo.h"
#include "src/catalog/recommend/TLMBigDataProductList.h"
#include "src/catalog/recommend/TLMBigDataRequestParam.h"
#include "src/catalog/recommend/TLMHYSYReCommendPageInfo.h"
#include "src/catalog/recommend/TLRBigDataRecommend.h"
#include "src/network/Reachability.h"
#include "src/network/TLCNetworkManager.h"
#include "src/ui/base/GoodsPageLink.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TLFShouCangVC, TULO_PROPERTY(prop27), TULO_PROPERTY(intType))

namespace {

double screenWidth() { return ControlStyle::screenWidth(); }
double screenHeight() { return ControlStyle::screenHeight(); }

// The text is wrapped as a JSON string rather than parsed as JSON, and intValue does the
// conversion to a number.
long long integerOf(const std::string& text) { return JsonDescription::intValue(Json(text)); }

// A vector of derived references does not convert to a vector of base references, so a new vector
// is built. The models themselves are shared with the source list, not copied.
template <class Model> std::vector<Ref<SBModel>> asModels(const std::vector<Ref<Model>>& list)
{
    return { list.begin(), list.end() };
}

Ref<UIView> greyBand(double height)
{
    auto band = std::make_shared<UIView>();
    band->initWithFrame(CGRectMake(0, 0, screenWidth(), height));
    band->setBackgroundColor(ControlStyle::listBackground());
    return band;
}

}

// Stops the requests that are still running. The handlers of the list and recommendation requests
// hold the screen weakly, so an answer that comes in later finds no screen and does nothing.
TLFShouCangVC::~TLFShouCangVC()
{
    if (reqShangPing)
        reqShangPing->cancelAllRequest();
    if (reqDianPu)
        reqDianPu->cancelAllRequest();
    if (reqBigDataRecommendedPruduct)
        reqBigDataRecommendedPruduct->cancelAllRequest();
    if (reqShouCangRecommend)
        reqShouCangRecommend->cancelAllRequest();
    if (requestAddCart)
        requestAddCart->cancelRequest();
}

// The order matters: the state is cleared first, the views are built next, and initNavView settles
// intType to one of the two tabs before it is tested below. Without a network no request is sent;
// the network view appears and its reload button starts the current tab.
void TLFShouCangVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    initVariable();
    initViews();
    auto network = TLCNetworkManager::shareManager();
    if (network && network->currentNetworkStatus() == TLNetworkStatus::NotReachable) {
        updateViewsIsShouCang(false, true);
        return;
    }
    if (intType == goodsTab)
        req_URL_Shangping();
    else
        req_URL_DianPu();
}

void TLFShouCangVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
    auto application = std::dynamic_pointer_cast<NSObject>(UIApplication::sharedApplication()->delegate());
    // The application delegate is reached by selector name, so the screen does without the cart
    // count when the delegate does not answer to it.
    if (!application || !application->respondsToSelector("getCarCountNumber:"))
        return;
    WeakRef<TLFShouCangVC> weakSelf = self<TLFShouCangVC>();
    WeakRef<NSObject> weakApplication = application;
    application->performSelector(
        "getCarCountNumber:", { Value(Value::Callback([weakSelf, weakApplication](const Values&) {
            // The answer may come after the screen or the application delegate is gone, hence both
            // are weak. The callback's own arguments are ignored; the number is read afterwards
            // through getBadgeNumber, and a result that holds no JSON shows as 0.
            auto strongSelf = weakSelf.lock();
            auto strongApplication = weakApplication.lock();
            if (!strongSelf || !strongApplication || !strongSelf->labGouNum)
                return Value();
            auto count = strongApplication->performSelector("getBadgeNumber", {});
            auto* number = count.json();
            strongSelf->labGouNum->setText(std::to_string(number ? JsonNumber::integerOr<long long>(*number, 0) : 0));
            return Value();
        })) });
}

// Puts the screen in its starting state. A page counter of 0 means that nothing has been asked for
// yet, as the request methods add 1 before they send.
void TLFShouCangVC::initVariable()
{
    intCurrentPageProduct = 0;
    intCurrentPageShop = 0;
    intCurrentPageLike = 0;
    maryShangPingInfo.clear();
    maryDianPuInfo.clear();
    maryShangPingReCommond.clear();
    maryDianPuReCommond.clear();
    maryUrLikeList.clear();
    maryDelete.clear();
    gouwuLayers.clear();
    cnt = 0;
    strZiYing = "N";
    strYouHuo = "N";
    strShaiXuan.clear();
    isShowRecommend = false;
    isHaiWaiGou = false;
    isLastPage = false;
    isShaiXuan = false;
    isZiYingAndYouHuo = false;
    isDeleSucc = false;
}

void TLFShouCangVC::initViews()
{
    initNavView();
    initMainViews();
}

void TLFShouCangVC::initNavView()
{
    auto screen = self<TLFShouCangVC>();
    createNavBarViewWithTitle(std::string());
    createNavLeftBtnWithItem(std::string(), TLBControlAction { screen, &TLFShouCangVC::btnClickBack });
    createNavRightBtnWithItem(std::string("编辑"), TLBControlAction { screen, &TLFShouCangVC::btnClickEdit });
    btnNavRight = superNavBarView->btnRight();
    btnNavLeft = superNavBarView->btnLeft();
    // Any value other than the shops tab becomes the goods tab, so the title view and the first
    // request agree on a valid tab.
    if (intType != shopsTab)
        intType = goodsTab;
    viewNavTitile = std::make_shared<TLFShouCangTitleView>();
    // The title is centred with 92 points free on both sides: on a 320-point screen it is 320 -
    // 184 = 136 points wide.
    viewNavTitile->initWithFrame(CGRectMake(92, 28, screenWidth() - 184, 27), static_cast<long>(intType));
    viewNavTitile->setDelegateSegement(screen);
    viewNavTitile->setIntCurrentTitleType(2);
    superNavBarView->addSubview(viewNavTitile);
    // The filter header reads the shared goods-list query's toggles.
    TLGLParameterModel::destory();
}

// Builds the views once and leaves the optional ones hidden; updateViewsIsShouCang and the tab
// change show them later. Later subviews lie above earlier ones, so the order of the addSubview
// calls is also the stacking order.
void TLFShouCangVC::initMainViews()
{
    auto screen = self<TLFShouCangVC>();
    double width = screenWidth();
    double height = screenHeight();
    createTableViewWithFrame(CGRectMake(0, 64, width, height - 64), UITableViewStyle::Grouped, true, true, false);

    viewQuickFilter = std::make_shared<TLFGLQuickFilterHeaderView>();
    viewQuickFilter->initWithFrame(CGRectMake(0, 64, width, 0));
    // Three columns share the width left after 40 points of spacing: 320 points give (320 - 40) /
    // 3, about 93.3 each.
    viewQuickFilter->setFloatWidth((width - 40) / 3);
    viewQuickFilter->setIsFromShouCang(true);
    viewQuickFilter->setDelegate(screen);
    viewQuickFilter->tag = filterHeaderTag;
    viewQuickFilter->setHidden(true);
    view()->addSubview(viewQuickFilter);

    createUpToTopButtonAddTarget(TLBControlAction { screen, &TLFShouCangVC::homePageScrollToTop },
        CGRectMake(width - 51, height - 51, 44, 44), view());

    viewOfSelectAll = std::make_shared<TLFSelectAllView>();
    viewOfSelectAll->initWithFrame(CGRectZero);
    viewOfSelectAll->setHidden(true);
    // The screen owns this bar and the bar owns the two closures, so they hold the screen weakly
    // to avoid a cycle.
    WeakRef<TLFShouCangVC> weakSelf = screen;
    viewOfSelectAll->blockDelete = [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->showDeleteAlertView();
    };
    viewOfSelectAll->btnClickedSelectAll = [weakSelf](bool isSelectedAll) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        // Clearing first serves both cases: deselecting leaves the selection empty, and selecting
        // replaces it with the whole loaded list, so no model is in it twice. Pages not loaded yet
        // are not part of it.
        strongSelf->maryDelete.clear();
        if (isSelectedAll) {
            if (auto list = strongSelf->currentShouCangData())
                strongSelf->maryDelete = *list;
        }
        strongSelf->updateTableView();
    };
    view()->addSubview(viewOfSelectAll);

    viewBackOfRecommend = std::make_shared<UIView>();
    // The 181 points are 35 for the caption and 146 for the strip of tiles, the same 146 that the
    // goods tiles ask for as their height.
    viewBackOfRecommend->initWithFrame(CGRectMake(0, height - 181, width, 181));
    viewBackOfRecommend->setBackgroundColor(UIColor::whiteColor());
    viewBackOfRecommend->setHidden(true);
    viewBackOfRecommend->addSubview(TLBLabel::getWithFrame(
        CGRectMake(15, 7, width - 30, 20), "为您推荐", ControlStyle::midGrey(), UIFont::systemFontOfSize(14)));
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    layout->setScrollDirection(UICollectionViewScrollDirection::Horizontal);
    layout->setMinimumLineSpacing(15);
    layout->setMinimumInteritemSpacing(0);
    layout->setSectionInset(UIEdgeInsetsMake(0, 15, 0, 15));
    collectViewRecommend = std::make_shared<UICollectionView>();
    collectViewRecommend->initWithFrame(CGRectMake(0, 35, width, 146), layout);
    collectViewRecommend->setBackgroundColor(UIColor::whiteColor());
    collectViewRecommend->showsHorizontalScrollIndicator = false;
    // The three identifiers must match what TLFShouCangReCommendCell::reuseIdentifierOfType
    // returns, because dequeuing by an identifier that was never registered fails.
    collectViewRecommend->registerClass<TLFShangPingRecommetCollectionCell>(TLFShouCangReCommendCell::goodsIdentifier);
    collectViewRecommend->registerClass<TLFDianPuRecommetCollectionCell>(TLFShouCangReCommendCell::shopIdentifier);
    collectViewRecommend->registerClass<TLFShouCangReCommendCell>(TLFShouCangReCommendCell::emptyIdentifier);
    collectViewRecommend->setDataSource(screen);
    collectViewRecommend->setDelegate(screen);
    viewBackOfRecommend->addSubview(collectViewRecommend);
    view()->addSubview(viewBackOfRecommend);

    viewOfNoShaiXuan = std::make_shared<TLFNoShouCangView>();
    viewOfNoShaiXuan->initWithFrame(CGRectMake(0, 106, width, height - 106));
    viewOfNoShaiXuan->setStrHint("抱歉，没有找到符合条件的商品");
    viewOfNoShaiXuan->setHidden(true);
    view()->addSubview(viewOfNoShaiXuan);

    viewOfNoShouCanag = std::make_shared<TLFNoShouCangView>();
    // The height leaves out the 64 points above and the 181 of the recommendation strip, so the
    // view ends exactly where the strip begins: 64 + (height - 245) = height - 181.
    viewOfNoShouCanag->initWithFrame(CGRectMake(0, 64, width, height - 245));
    viewOfNoShouCanag->setHidden(true);
    view()->addSubview(viewOfNoShouCanag);

    btnGouWu = TLBButton::getWithFrame(
        CGRectMake(width - 51, height - 51, 44, 44), TLBControlAction { screen, &TLFShouCangVC::btnJumtToGowClick });
    btnGouWu->setImage(UIImage::imageNamed("shoucang_Collection_Cart"), UIControlState::Normal);
    // The count label starts 8 points above the button's top edge, so clipping to the button's
    // bounds would cut it off.
    btnGouWu->layer()->masksToBounds = false;
    btnGouWu->setHidden(true);
    labGouNum = TLBLabel::getWithFrame(
        CGRectMake(24, -8, 20, 20), "", UIColor::whiteColor(), UIFont::systemFontOfSize(10), NSTextAlignment::Center);
    labGouNum->setBackgroundColor(ControlStyle::red());
    // Half of the label's 20-point side, which makes the badge a circle; setClipsToBounds below is
    // what cuts the background to it.
    labGouNum->layer()->cornerRadius = 10;
    labGouNum->layer()->borderWidth = 1;
    labGouNum->layer()->borderColor = ControlStyle::red();
    labGouNum->setClipsToBounds(true);
    labGouNum->setHidden(true);
    btnGouWu->addSubview(labGouNum);
    view()->addSubview(btnGouWu);

    tableFrameForTab(intType == shopsTab ? shopsTab : goodsTab);
}

// Sets the table's frame and footer for a tab. Goods start at 106, which leaves 42 points under
// the navigation bar for the quick filter; shops have no filter and start at 64.
void TLFShouCangVC::tableFrameForTab(long tab)
{
    if (!sbTableView)
        return;
    double width = screenWidth();
    double height = screenHeight();
    if (tab == shopsTab) {
        sbTableView->setFrame(CGRectMake(0, 64, width, height - 64));
        sbTableView->setTableFooterView(nullptr);
    } else {
        sbTableView->setFrame(CGRectMake(0, 106, width, height - 106));
        // Room for the edit bar under the last row.
        auto footer = std::make_shared<UIView>();
        footer->initWithFrame(CGRectMake(0, 0, width, TLFSelectAllView::barHeight));
        sbTableView->setTableFooterView(footer);
    }
}

void TLFShouCangVC::btnClickBack(UIControl&)
{
    if (sbTableView)
        sbTableView->setEditing(false, false);
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFShouCangVC::homePageScrollToTop(UIControl&)
{
    if (sbTableView)
        sbTableView->setContentOffset(CGPointZero, false);
}

// Called by the switch after the title view has taken over the new tab, so the code below already
// reads the new selection. Both tabs share one table, which is why the frame, the scroll position
// and the page counter are set afresh before the first page is requested.
void TLFShouCangVC::shouCangSegment(TLFShouCangSegement&, long type)
{
    // Keeps the screen alive to the end of the method, whatever the calls below release.
    auto protectedSelf = self<TLFShouCangVC>();
    if (superUpToTopBtn)
        superUpToTopBtn->setHidden(true);
    // The other tab's list starts at its top, not where this one was scrolled to.
    sbTableView->setContentOffset(CGPointZero, false);
    double width = screenWidth();
    double height = screenHeight();
    if (type == shopsTab) {
        sbTableView->setFrame(CGRectMake(0, 64, width, height - 64));
        intCurrentPageShop = 0;
        // The recommendation sections belong to the goods list. Left on, this flag would give the
        // shops table extra sections and make didBeginLoadData refuse to load shops.
        isShowRecommend = false;
        req_URL_DianPu();
        btnGouWu->setHidden(true);
        viewOfNoShaiXuan->setHidden(true);
    } else if (type == goodsTab) {
        btnGouWu->setHidden(cnt <= 0);
        sbTableView->setFrame(CGRectMake(0, 106, width, height - 106));
        restartGoods();
    }
}

// Turns the title's selected tab into the cell type the row factories take: goods 1, shops 2, and
// 4 for no known tab, which they treat as the empty row.
void TLFShouCangVC::getShouCangDataAndCellType()
{
    long select = viewNavTitile ? viewNavTitile->intCurrentSelect : 0;
    typeOfCell = select == goodsTab ? 1 : select == shopsTab ? 2 : 4;
}

void TLFShouCangVC::getRecommendedDataAndCelltype() { getShouCangDataAndCellType(); }

// Returns a new vector that shares its models with the tab's list, so flags set on a model show in
// both. No value means no known tab, which is different from a tab with an empty list.
std::optional<std::vector<Ref<SBModel>>> TLFShouCangVC::currentShouCangData() const
{
    long select = viewNavTitile ? viewNavTitile->intCurrentSelect : 0;
    if (select == goodsTab)
        return asModels(maryShangPingInfo);
    if (select == shopsTab)
        return asModels(maryDianPuInfo);
    return std::nullopt;
}

size_t TLFShouCangVC::currentShouCangCount() const
{
    long select = viewNavTitile ? viewNavTitile->intCurrentSelect : 0;
    return select == goodsTab ? maryShangPingInfo.size() : select == shopsTab ? maryDianPuInfo.size() : 0;
}

// Hands the edit bar the current list. The bar receives a separate vector, so this has to be
// called again after pages are added or the list is replaced.
void TLFShouCangVC::updateSelectViewData()
{
    if (viewOfSelectAll)
        viewOfSelectAll->setMaryData(currentShouCangData());
}

void TLFShouCangVC::updateTableView()
{
    if (sbTableView)
        sbTableView->reloadData();
}

Ref<PullRefreshView> TLFShouCangVC::pullUpView() const { return sbTableView ? sbTableView->pullUpView : nullptr; }

// Starts the goods from page 1: the counter is set to 0 and the request raises it to 1. The goods
// already shown stay in the list until an answer arrives, so a failed refresh can keep them.
void TLFShouCangVC::restartGoods()
{
    intCurrentPageProduct = 0;
    intCurrentPageLike = 0;
    isShowRecommend = false;
    req_URL_Shangping();
}

void TLFShouCangVC::restartShops()
{
    intCurrentPageShop = 0;
    req_URL_DianPu();
}

// The reload action of the network view. Whatever is not the shops tab restarts as goods.
void TLFShouCangVC::restartCurrentTab()
{
    getShouCangDataAndCellType();
    if (typeOfCell == 2)
        restartShops();
    else
        restartGoods();
}

// Requests the next goods page with the filters now set. The counter goes up before sending, so
// while the request runs it names the page being loaded, not the last one shown; the failure
// handler has to undo that.
void TLFShouCangVC::req_URL_Shangping()
{
    isLoading = true;
    if (!reqShangPing)
        reqShangPing = std::make_shared<TLRShouCangShangPingRequest>();
    // One live goods page at a time.
    reqShangPing->cancelAllRequest();
    // A restart undoes what the end of the previous list left behind: the recommendation sections,
    // their page counter and a footer that has no more pages to load.
    if (intCurrentPageProduct == 0) {
        isShowRecommend = false;
        intCurrentPageLike = 0;
        if (auto pullUp = pullUpView())
            pullUp->setHasMore(true);
    }
    ++intCurrentPageProduct;
    reqShangPing->strCurrentPage = std::to_string(intCurrentPageProduct);
    reqShangPing->strThirdCatld = strShaiXuan;
    reqShangPing->strSpotGoods = strYouHuo;
    reqShangPing->strIsSelfSupport = strZiYing;
    WeakRef<TLFShouCangVC> weakSelf = self<TLFShouCangVC>();
    reqShangPing->netWorkWithView(
        intCurrentPageProduct == 1 ? view() : nullptr, std::nullopt, Json(),
        [weakSelf](const Ref<TLNetWorking>& request, const Ref<HTTPRequestOperation>&) {
            // The request object is reused for every goods page, so unlike the shops handler this
            // one does not compare it with the member. Stale pages are dealt with by cancelling
            // before each send.
            auto strongSelf = weakSelf.lock();
            auto goods = std::dynamic_pointer_cast<TLRShouCangShangPingRequest>(request);
            if (strongSelf && goods)
                strongSelf->reqSucc_URL_ShangPing(*goods);
        },
        [weakSelf](const Ref<TLNetWorking>& request, const Ref<HTTPRequestOperation>&) {
            auto strongSelf = weakSelf.lock();
            auto goods = std::dynamic_pointer_cast<TLRShouCangShangPingRequest>(request);
            if (strongSelf && goods)
                strongSelf->reqFail_URL_ShangPing(*goods);
        });
}

// Handles three outcomes: a page with goods, an empty later page, and an empty list. The views are
// refreshed last, since they depend on the list, the totals and the flags set before.
void TLFShouCangVC::reqSucc_URL_ShangPing(TLRShouCangShangPingRequest& request)
{
    auto protectedSelf = self<TLFShouCangVC>();
    buildFilter(request);
    takeTotals();
    viewOfNoShaiXuan->setHidden(true);
    if (!request.maryShangPing.empty()) {
        isLastPage = false;
        showFilterButtonWithGoods();
        isDeleSucc = false;
        // The old list is dropped only once page 1 has brought goods, so a refresh does not blank
        // the rows while it loads.
        if (intCurrentPageProduct == 1) {
            TLMyTuloBCL::sendMaiMaWoDeShouCangWithProp27(Json(prop27), Json("商品收藏"));
            maryShangPingInfo.clear();
        }
        maryShangPingInfo.insert(maryShangPingInfo.end(), request.maryShangPing.begin(), request.maryShangPing.end());
        countMatches(request);
        // Compares the size after the append with the total. With interCount at 25 and pages of
        // 10, pages 1 and 2 give 10 and 20 and paging goes on; page 3 gives 25 and the list is
        // complete.
        if (static_cast<long long>(maryShangPingInfo.size()) >= interCount)
            goodsListCompleted();
    } else if (intCurrentPageProduct > 1 && !maryShangPingInfo.empty()) {
        // An empty later page means every favourite is loaded: the list stays, and paging ends as for a complete
        // list.
        isDeleSucc = false;
        goodsListCompleted();
    } else {
        maryShangPingInfo.clear();
        if (auto pullUp = pullUpView())
            pullUp->setHasMore(false);
        interCount = interAll;
        applyNoMatchRules();
        isDeleSucc = false;
    }
    // Remembers how far the list on screen reaches, so that a failed refresh can restore the
    // counter to it.
    _pagesShownProduct = intCurrentPageProduct;
    updateSelectViewData();
    updateViewsIsShouCang(true, false);
    if (sbTableView)
        sbTableView->didLoadFinish();
    isLoading = false;
}

// Ends the paging of goods. In edit mode the footer simply stops; otherwise isShowRecommend makes
// further pull-ups load recommendation pages under the list instead of goods.
void TLFShouCangVC::goodsListCompleted()
{
    isLastPage = true;
    if (isEditing) {
        if (auto pullUp = pullUpView())
            pullUp->setHasMore(false);
        return;
    }
    isShowRecommend = true;
    req_URL_ShouCangRecommed();
}

// Puts the page counter back to match what is still on screen. With pages 1 to 3 shown, a failed
// refresh goes from 1 back to 3, and a failed page 4 goes from 4 to 3; in both cases the next
// pull-up asks for page 4.
void TLFShouCangVC::reqFail_URL_ShangPing(TLRShouCangShangPingRequest&)
{
    auto protectedSelf = self<TLFShouCangVC>();
    bool keepsWhatWasShown = !maryShangPingInfo.empty();
    // A failed refresh of a list shown asks again from where the list stands, a failed next page for that page.
    if (intCurrentPageProduct == 1 && keepsWhatWasShown)
        intCurrentPageProduct = _pagesShownProduct;
    else if (intCurrentPageProduct > 1)
        --intCurrentPageProduct;
    isLoading = false;
    updateSelectViewData();
    // What was shown stays, told that the load failed; only a list with nothing to keep gives way to the network's
    // view with its reload.
    updateViewsIsShouCang(true, !keepsWhatWasShown);
    if (keepsWhatWasShown)
        TLBUITools::showToastWithMessage(std::nullopt);
    if (sbTableView)
        sbTableView->didLoadFinish();
}

// Requests the next shops page. A restart must have set the counter to 0, which also turns the
// pull-up footer on again.
void TLFShouCangVC::req_URL_DianPu()
{
    isLoading = true;
    if (intCurrentPageShop == 0) {
        if (auto pullUp = pullUpView())
            pullUp->setHasMore(true);
    }
    if (reqDianPu)
        reqDianPu->cancelAllRequest();
    // A new object is made for each page, and the handlers compare the answering request with this
    // member. An answer from a page that has since been replaced is therefore dropped, even if it
    // arrives after the cancel.
    reqDianPu = std::make_shared<TLRShouCangDianPuRequest>();
    ++intCurrentPageShop;
    reqDianPu->strCurrentPage = std::to_string(intCurrentPageShop);
    WeakRef<TLFShouCangVC> weakSelf = self<TLFShouCangVC>();
    reqDianPu->netWorkWithView(
        intCurrentPageShop == 1 ? view() : nullptr, std::nullopt, Json(),
        [weakSelf](const Ref<TLNetWorking>& request, const Ref<HTTPRequestOperation>&) {
            auto strongSelf = weakSelf.lock();
            auto shops = std::dynamic_pointer_cast<TLRShouCangDianPuRequest>(request);
            if (strongSelf && shops && shops == strongSelf->reqDianPu)
                strongSelf->reqSucc_URL_DianPu(*shops);
        },
        [weakSelf](const Ref<TLNetWorking>& request, const Ref<HTTPRequestOperation>&) {
            auto strongSelf = weakSelf.lock();
            auto shops = std::dynamic_pointer_cast<TLRShouCangDianPuRequest>(request);
            if (strongSelf && shops && shops == strongSelf->reqDianPu)
                strongSelf->reqFail_URL_DianPu(*shops);
        });
}

// Adds a page of shops and works out whether the footer may ask for more. The page number is
// recorded as shown for the use of the failure handler.
void TLFShouCangVC::reqSucc_URL_DianPu(TLRShouCangDianPuRequest& request)
{
    auto protectedSelf = self<TLFShouCangVC>();
    // Without a value the footer is left as it is, which happens when the first page is empty and
    // comes with no total.
    std::optional<bool> hasMore;
    if (!request.maryDianPu.empty()) {
        if (intCurrentPageShop == 1) {
            TLMyTuloBCL::sendMaiMaWoDeShouCangWithProp27(Json(prop27), Json("店铺收藏"));
            maryDianPuInfo.clear();
        }
        maryDianPuInfo.insert(maryDianPuInfo.end(), request.maryDianPu.begin(), request.maryDianPu.end());
        // The total decides when the server sends one: 8 shops loaded of 12 means more to come.
        // Without a total the page size decides: 5 shops or more mean another page is worth asking
        // for, 4 or fewer end the list.
        if (!request.strTotalCount.empty())
            hasMore = static_cast<long long>(maryDianPuInfo.size()) < integerOf(request.strTotalCount);
        else
            hasMore = request.maryDianPu.size() > 4;
    } else if (intCurrentPageShop > 1) {
        // A later page with no shops ends the list, whatever the count says: the shops shown stay.
        hasMore = false;
    } else if (!request.strTotalCount.empty()) {
        hasMore = static_cast<long long>(maryDianPuInfo.size()) < integerOf(request.strTotalCount);
    }
    if (auto pullUp = pullUpView(); pullUp && hasMore)
        pullUp->setHasMore(*hasMore);
    _pagesShownShop = intCurrentPageShop;
    updateSelectViewData();
    updateViewsIsShouCang(true, false);
    if (sbTableView)
        sbTableView->didLoadFinish();
    isLoading = false;
}

// Follows the same rule as for goods: rows already shown stay with a message, and the counter
// returns to the last page shown, or steps back by one after a failed later page.
void TLFShouCangVC::reqFail_URL_DianPu(TLRShouCangDianPuRequest&)
{
    auto protectedSelf = self<TLFShouCangVC>();
    bool keepsWhatWasShown = !maryDianPuInfo.empty();
    updateSelectViewData();
    updateViewsIsShouCang(true, !keepsWhatWasShown);
    if (keepsWhatWasShown)
        TLBUITools::showToastWithMessage(std::nullopt);
    if (intCurrentPageShop == 1 && keepsWhatWasShown)
        intCurrentPageShop = _pagesShownShop;
    else if (intCurrentPageShop > 1)
        --intCurrentPageShop;
    if (sbTableView)
        sbTableView->didLoadFinish();
    isLoading = false;
}

// Loads the next page of the products listed under the complete goods list. The counter is tested
// at its old value and then raised, so the first call sees 0, turns the footer on and asks for
// page 1.
void TLFShouCangVC::req_URL_ShouCangRecommed()
{
    if (reqShouCangRecommend)
        reqShouCangRecommend->cancelAllRequest();
    auto request = std::make_shared<TLRBigDataRecommend>();
    reqShouCangRecommend = request;
    if (intCurrentPageLike++ == 0) {
        if (auto pullUp = pullUpView())
            pullUp->setHasMore(true);
    }
    auto parameter = std::make_shared<TLMBigDataRequestParam>();
    parameter->boxid = "box220";
    parameter->uni = "box220";
    parameter->currentpage = std::to_string(intCurrentPageLike);
    request->modelReqParam = parameter;
    // didBeginLoadData checks the same guard before it sends another page, so repeated pull-ups do
    // not stack up requests.
    request->holdUntilEnded(_recommendGuard);
    WeakRef<TLFShouCangVC> weakSelf = self<TLFShouCangVC>();
    // The request keeps its own handlers, so capturing it strongly would make it own itself. The
    // member reqShouCangRecommend is what keeps it alive here.
    WeakRef<TLRBigDataRecommend> weakRequest = request;
    request->netWorkWithMethod(
        TLNetMethod::PostWithBody, std::nullopt, Json(),
        [weakSelf, weakRequest](const Ref<TLNetWorking>&, const Ref<HTTPRequestOperation>&) {
            auto strongSelf = weakSelf.lock();
            auto finished = weakRequest.lock();
            if (strongSelf && finished && finished == strongSelf->reqShouCangRecommend)
                strongSelf->reqSuss_URL_ShouCangRecommed(*finished);
        },
        [weakSelf, weakRequest](const Ref<TLNetWorking>&, const Ref<HTTPRequestOperation>&) {
            auto strongSelf = weakSelf.lock();
            auto finished = weakRequest.lock();
            if (strongSelf && finished && finished == strongSelf->reqShouCangRecommend)
                strongSelf->reqFailed_URL_ShouCangRecommed(*finished);
        });
}

void TLFShouCangVC::reqSuss_URL_ShouCangRecommed(TLRBigDataRecommend& request)
{
    auto protectedSelf = self<TLFShouCangVC>();
    auto total = request.modelPageInfo ? request.modelPageInfo->totalPage : std::string();
    // A missing page total counts as 0, so the test below ends the paging after this page. With a
    // total of 3, pages 1 and 2 leave the footer on and page 3 turns it off.
    intTotalPage = total.empty() ? 0 : integerOf(total);
    if (intCurrentPageLike >= intTotalPage) {
        if (auto pullUp = pullUpView())
            pullUp->setHasMore(false);
    }
    auto& lists = request.maryProductList;
    // Only the first list of the answer is used. Page 1 replaces the earlier products and later
    // pages are appended; an answer without a list leaves the products as they are.
    if (lists && !lists->empty() && lists->front()) {
        if (intCurrentPageLike == 1)
            maryUrLikeList.clear();
        auto& products = lists->front()->lst;
        maryUrLikeList.insert(maryUrLikeList.end(), products.begin(), products.end());
    }
    if (sbTableView) {
        sbTableView->didLoadFinish();
        // The number of sections depends on maryUrLikeList, so the table has to be reloaded after
        // the list changes.
        sbTableView->reloadData();
    }
}

// Takes back the step made when sending, so the next pull-up asks for the same page again. After a
// failed page 1 the counter is back at 0 and the footer is turned on again with the retry.
void TLFShouCangVC::reqFailed_URL_ShouCangRecommed(TLRBigDataRecommend&)
{
    auto protectedSelf = self<TLFShouCangVC>();
    if (intCurrentPageLike > 0)
        --intCurrentPageLike;
    if (sbTableView) {
        sbTableView->didLoadFinish();
        sbTableView->reloadData();
    }
}

// Loads the strip of products shown when there are no favourite goods. It is a single page of up
// to 40 and is not paged further. Success leads to the no-favourites layout, failure to the
// network view.
void TLFShouCangVC::req_URL_ShangPingRecommond()
{
    if (reqBigDataRecommendedPruduct)
        reqBigDataRecommendedPruduct->cancelAllRequest();
    auto request = std::make_shared<TLRBigDataRecommend>();
    reqBigDataRecommendedPruduct = request;
    auto parameter = std::make_shared<TLMBigDataRequestParam>();
    parameter->boxid = "box204";
    parameter->uni = "box204";
    parameter->currentpage = "1";
    parameter->pagesize = "40";
    request->modelReqParam = parameter;
    WeakRef<TLFShouCangVC> weakSelf = self<TLFShouCangVC>();
    WeakRef<TLRBigDataRecommend> weakRequest = request;
    request->netWorkWithMethod(
        TLNetMethod::PostWithBody, std::nullopt, Json(),
        [weakSelf, weakRequest](const Ref<TLNetWorking>&, const Ref<HTTPRequestOperation>&) {
            auto strongSelf = weakSelf.lock();
            auto finished = weakRequest.lock();
            if (!strongSelf || !finished || finished != strongSelf->reqBigDataRecommendedPruduct)
                return;
            auto& lists = finished->maryProductList;
            // An answer without a list keeps the products of an earlier one. If there are none
            // either, updateViewsIsShouCang shows the no-favourites view without the strip.
            if (lists && !lists->empty() && lists->front())
                strongSelf->maryShangPingReCommond = lists->front()->lst;
            strongSelf->isLoading = false;
            strongSelf->updateViewsIsShouCang(false, false);
        },
        [weakSelf, weakRequest](const Ref<TLNetWorking>&, const Ref<HTTPRequestOperation>&) {
            auto strongSelf = weakSelf.lock();
            auto finished = weakRequest.lock();
            if (!strongSelf || !finished || finished != strongSelf->reqBigDataRecommendedPruduct)
                return;
            strongSelf->isLoading = false;
            strongSelf->updateViewsIsShouCang(false, true);
        });
}

// Shops have no recommendations to request, so this goes straight to the no-favourites layout.
void TLFShouCangVC::req_URL_DianPuRecommond() { updateViewsIsShouCang(false, false); }

// Hides the views that updateViewsIsShouCang chooses between, so each of its branches only has to
// show what it needs.
void TLFShouCangVC::resetAllView()
{
    hiddenWarningView();
    sbTableView->setHidden(true);
    viewOfNoShouCanag->setHidden(true);
    viewBackOfRecommend->setHidden(true);
    collectViewRecommend->setHidden(true);
    viewOfSelectAll->setHidden(true);
    auto right = btnNavRight.lock();
    // The button is hidden only while it offers to start editing. With any other title it stays
    // visible, so edit mode can still be left when the list has become empty.
    if (right && right->titleForState(UIControlState::Normal) == "编辑")
        right->setHidden(true);
}

// Shows the no-favourites text with the strip below it. The filter is hidden because there is
// nothing to filter.
void TLFShouCangVC::showRecommendView()
{
    viewQuickFilter->setHidden(true);
    viewBackOfRecommend->setHidden(false);
    viewOfNoShouCanag->setHidden(false);
    collectViewRecommend->setHidden(false);
    collectViewRecommend->reloadData();
}

// Decides what the screen shows. isNoNet wins over everything; otherwise isShouCang false gives
// the no-favourites layout and true gives the list. An empty list first waits for emptyStripDelay
// and then comes back here with isShouCang false, for goods by way of the recommendation request.
void TLFShouCangVC::updateViewsIsShouCang(bool isShouCang, bool isNoNet)
{
    auto protectedSelf = self<TLFShouCangVC>();
    double width = screenWidth();
    double height = screenHeight();
    resetAllView();
    getShouCangDataAndCellType();
    // The filter stays visible on an empty goods list as long as a filter is set, as the user
    // could not remove it otherwise.
    viewQuickFilter->setHidden(!(typeOfCell == 1 && (interCount != 0 || isZiYingAndYouHuo || isShaiXuan)));

    if (isNoNet) {
        showNoNetOnSelfWithReload(&TLFShouCangVC::restartCurrentTab);
        return;
    }

    if (!isShouCang) {
        getRecommendedDataAndCelltype();
        // The strip is shown only on the goods tab and only with products in it; in the other
        // cases the text stands alone.
        if (typeOfCell == 1 && !maryShangPingReCommond.empty()) {
            viewOfNoShouCanag->setFrame(CGRectMake(0, 64, width, height - 245));
            viewOfNoShouCanag->setStrHint("您还没有收藏商品");
            viewBackOfRecommend->setFrame(CGRectMake(0, height - 181, width, 181));
            collectViewRecommend->setFrame(CGRectMake(0, 35, width, 146));
            showRecommendView();
        } else {
            viewOfNoShouCanag->setStrHint(typeOfCell == 2 ? "您还没有收藏店铺" : "您还没有收藏商品");
            viewOfNoShouCanag->setHidden(false);
        }
        return;
    }

    size_t count = currentShouCangCount();
    if (count > 0) {
        auto right = btnNavRight.lock();
        if (right && right->titleForState(UIControlState::Normal) == "编辑")
            right->setHidden(false);
        // The goods table keeps its height in edit mode, since its footer leaves room for the edit
        // bar. The shops table has no footer and is made 46 points shorter instead.
        if (typeOfCell == 1)
            sbTableView->setFrame(CGRectMake(0, 106, width, height - 106));
        else
            sbTableView->setFrame(CGRectMake(0, 64, width, isEditing ? height - 110 : height - 64));
        if (isEditing) {
            viewOfSelectAll->setHidden(false);
            viewOfSelectAll->selectNum(static_cast<long>(maryDelete.size()), typeOfCell == 1);
        }
        sbTableView->setHidden(false);
        std::string noMore = typeOfCell == 1 ? (isEditing ? "没有更多商品了" : "看完喽，下次再逛吧") : "没有更多店铺了";
        double rowHeight = typeOfCell == 1 ? TLFShangPingCell::rowHeight : std::floor(TLFDianPuCell::rowHeight());
        // Drops the end-of-list text when the rows fit on the screen. With rows 100 points high on
        // a 568-point screen, 4 rows need 508 and the text goes, while 5 need 608 and it stays. A
        // filtered list outside edit mode keeps it however short it is.
        if (height > static_cast<double>(count) * rowHeight + 108 && (!isShaiXuan || isEditing))
            noMore.clear();
        if (auto pullUp = pullUpView())
            pullUp->setUploadNoMoreKeyWord(noMore);
        sbTableView->reloadData();
        return;
    }

    WeakRef<TLFShouCangVC> weakSelf = self<TLFShouCangVC>();
    if (typeOfCell == 2) {
        // The screen may be closed during the delay, so the block holds it weakly and then does
        // nothing.
        DispatchQueue::main()->after(emptyStripDelay, [weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->req_URL_DianPuRecommond();
        });
    } else if (typeOfCell == 1 && !isShaiXuan && !isZiYingAndYouHuo && interCount == 0) {
        DispatchQueue::main()->after(emptyStripDelay, [weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->req_URL_ShangPingRecommond();
        });
    }
}

// Sends a pull to the right request. The recommendation state is checked first: there a pull-up
// loads more products and a pull-down goes back to goods page 1. Otherwise a pull-up loads the
// tab's next page and a pull-down restarts it.
void TLFShouCangVC::didBeginLoadData(PullRefreshView& pullView)
{
    auto protectedSelf = self<TLFShouCangVC>();
    getShouCangDataAndCellType();
    bool isPullUp = pullView.pullType() == PullRefreshView::pullUp;
    if (isShowRecommend) {
        if (typeOfCell == 1 && isPullUp) {
            // When the guard is still held the pull is finished without a new request; otherwise
            // the next recommendation page is loaded.
            if (!pullView.finishIfHeld(_recommendGuard))
                req_URL_ShouCangRecommed();
        } else if (typeOfCell == 1) {
            restartGoods();
        } else {
            pullView.didLoadFinish();
        }
        return;
    }
    if (isPullUp) {
        // isLoading keeps a pull-up from raising the page counter a second time while a page is
        // under way, which would skip a page.
        if (currentShouCangCount() == 0 || isLoading) {
            // Nothing to page: the footer stops at once.
            pullView.didLoadFinish();
            return;
        }
        if (typeOfCell == 2)
            req_URL_DianPu();
        else
            req_URL_Shangping();
        return;
    }
    // The selection refers to models of the list that is about to be replaced, so it is emptied
    // before the refresh.
    if (isEditing)
        maryDelete.clear();
    if (typeOfCell == 2)
        restartShops();
    else
        restartGoods();
}

// Section 0 holds the favourites, section 1 the heading of the recommendations, and each section
// after that one row of two products. An odd product gets its own row: 5 products give 2 + (5 + 1)
// / 2 = 5 sections.
std::optional<long> TLFShouCangVC::numberOfSectionsInTableView(UITableView&)
{
    if (!isShowRecommend || maryUrLikeList.empty())
        return 1;
    return 2 + static_cast<long>((maryUrLikeList.size() + 1) / 2);
}

long TLFShouCangVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    getShouCangDataAndCellType();
    if (section == 0)
        return static_cast<long>(currentShouCangCount());
    return 1;
}

// Heights follow the screen width. At 320 points a shop row is (320 - 62) / 3 + 70 = 156 high and
// a product row 320 * 130 / 320 + 107 = 237.
std::optional<CGFloat> TLFShouCangVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    getShouCangDataAndCellType();
    if (indexPath.section() == 0) {
        if (typeOfCell == 1)
            return TLFShangPingCell::rowHeight;
        if (typeOfCell == 2)
            return (screenWidth() - 32 - 30) / 3 + 44 + 26;
        return 0.001;
    }
    if (indexPath.section() == 1)
        return 44;
    return screenWidth() * 130 / 320 + 107;
}

std::optional<CGFloat> TLFShouCangVC::tableViewHeightForHeaderInSection(UITableView&, long) { return 0.01; }

std::optional<CGFloat> TLFShouCangVC::tableViewHeightForFooterInSection(UITableView&, long section)
{
    return section < 2 ? 0 : 5;
}

Ref<UIView> TLFShouCangVC::tableViewViewForHeaderInSection(UITableView&, long) { return greyBand(0.01); }

// The 5-point grey bands separate the product rows; the favourites and the heading have none. The
// heights must agree with tableViewHeightForFooterInSection.
Ref<UIView> TLFShouCangVC::tableViewViewForFooterInSection(UITableView&, long section)
{
    return greyBand(section < 2 ? 0 : 5);
}

// Builds the row for a section: a favourite, the recommendation heading, or a pair of products.
// Rows are reused, so everything that depends on the position is set again on each call.
Ref<UITableViewCell> TLFShouCangVC::tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    getShouCangDataAndCellType();
    if (indexPath.section() == 0) {
        auto cell = TLFShouCangCell::getShouCangCellFromTableView(tableView, typeOfCell);
        if (typeOfCell == 1 || typeOfCell == 2) {
            cell->delegateShouCangEdit = self<TLFShouCangVC>();
            auto row = static_cast<size_t>(indexPath.row());
            if (typeOfCell == 1 && row < maryShangPingInfo.size())
                cell->setModel(maryShangPingInfo[row]);
            else if (typeOfCell == 2 && row < maryDianPuInfo.size())
                cell->setModel(maryDianPuInfo[row]);
            // The model and the edit state must be in place before refreshData, which draws the
            // row from them.
            cell->isEditing = isEditing;
            cell->setIndexPath(indexPath);
            if (auto goodsCell = std::dynamic_pointer_cast<TLFShangPingCell>(cell)) {
                WeakRef<TLFShouCangVC> weakSelf = self<TLFShouCangVC>();
                // The cell owns this closure, so it refers to itself weakly. A strong capture
                // would keep the row alive for ever.
                WeakRef<TLFShangPingCell> weakCell = goodsCell;
                goodsCell->addToGouWuChe = [weakSelf, weakCell](const Ref<UIImage>& picture, CGPoint start) {
                    auto strongSelf = weakSelf.lock();
                    auto strongCell = weakCell.lock();
                    if (!strongSelf || !strongCell)
                        return;
                    // The row is looked up at the time of the tap, not captured, because a reused
                    // cell may stand at another position by then. Without an index path the row is
                    // set to the list's size, which fails the range test and yields an empty
                    // model.
                    auto path = strongCell->indexPath();
                    auto row = path ? static_cast<size_t>(path->row()) : strongSelf->maryShangPingInfo.size();
                    auto goods = row < strongSelf->maryShangPingInfo.size()
                        ? strongSelf->maryShangPingInfo[row]
                        : std::make_shared<TLMShouCangShangPinModel>();
                    strongSelf->addToCart(goods, picture, start);
                };
            }
            cell->refreshData();
        }
        return cell;
    }
    if (indexPath.section() == 1) {
        auto cell = std::dynamic_pointer_cast<TLFProbablyLike>(
            tableView.dequeueReusableCellWithIdentifier(TLFProbablyLike::reuseIdentifier));
        if (!cell) {
            cell = std::make_shared<TLFProbablyLike>();
            cell->initWithStyle(UITableViewCellStyle::Default, TLFProbablyLike::reuseIdentifier);
        }
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<TLFRecommendCell>(
        tableView.dequeueReusableCellWithIdentifier(TLFRecommendCell::reuseIdentifier));
    if (!cell) {
        cell = std::make_shared<TLFRecommendCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, TLFRecommendCell::reuseIdentifier);
    }
    // The row gets the whole product list rather than its own pair. Its index path and
    // intStartSection, the section where the products begin, give its place in that list.
    cell->setIndexPath(indexPath);
    cell->intStartSection = 2;
    cell->superVC = self<TLFShouCangVC>();
    cell->streVar13 = "shoucang-box220";
    cell->strActionName = "我的途洛:商品收藏";
    cell->strBoxID = "box220";
    cell->strProp27 = "我的途洛:商品收藏";
    cell->setAryRecommendList(maryUrLikeList);
    return cell;
}

// Only goods have tiles. On the shops tab the strip reports 0 items even if goods recommendations
// are still held.
long TLFShouCangVC::collectionViewNumberOfItemsInSection(UICollectionView&, long)
{
    getRecommendedDataAndCelltype();
    return typeOfCell == 1 ? static_cast<long>(maryShangPingReCommond.size()) : 0;
}

Ref<UICollectionViewCell> TLFShouCangVC::collectionViewCellForItemAtIndexPath(
    UICollectionView& collectionView, const NSIndexPath& indexPath)
{
    getRecommendedDataAndCelltype();
    auto tile = TLFShouCangReCommendCell::getReCommendCellFromCollectionView(collectionView, indexPath, typeOfCell);
    if (!tile)
        return nullptr;
    auto item = static_cast<size_t>(indexPath.item());
    // The index is checked against the list as it is now; a tile outside it is drawn without being
    // given a new model.
    if (typeOfCell == 1 && item < maryShangPingReCommond.size())
        tile->setModel(maryShangPingReCommond[item]);
    tile->refreshData();
    return tile;
}

// A goods tile is as high as the strip, 146 points. With no known tab the size is close to nothing
// but still positive.
std::optional<CGSize> TLFShouCangVC::collectionViewLayoutSizeForItemAtIndexPath(
    UICollectionView&, UICollectionViewLayout&, const NSIndexPath&)
{
    getRecommendedDataAndCelltype();
    if (typeOfCell == 1)
        return CGSizeMake(80, 146);
    if (typeOfCell == 2)
        return CGSizeMake(80, 106);
    return CGSizeMake(0.0001, 0.0001);
}

// Opens the product page for a tapped tile. Taps on another tab, outside the list or on a null
// entry are ignored, so the product can be used without further tests.
void TLFShouCangVC::collectionViewDidSelectItemAtIndexPath(UICollectionView&, const NSIndexPath& indexPath)
{
    getRecommendedDataAndCelltype();
    auto item = static_cast<size_t>(indexPath.item());
    if (typeOfCell != 1 || item >= maryShangPingReCommond.size() || !maryShangPingReCommond[item])
        return;
    auto& product = *maryShangPingReCommond[item];
    // The position in the link counts from 1, while the item index counts from 0: the first tile
    // of group G gives "box204-G-0_1".
    GoodsPageLink link { .goodsNo = product.pid,
        .skuId = product.sid,
        .strRecommendPostion = "box204-" + product.strGroupID() + "-0_" + std::to_string(item + 1) };
    // The suffix is added only to an existing source text; when prop27 is empty, the link's own
    // field keeps its default.
    if (!prop27.empty())
        link.prop27 = prop27 + ":商品收藏";
    GoodsPage::open(navigationController(), link);
}
