/*
 * Runs the home page as one vertical collection view: a section per floor, then a last section for
 * the guess-you-like goods, with a footer that shows the state of their paging. The view model
 * loads the floors, goods, keywords and skins and answers through blocks set in initViewModel,
 * which update the page's lists and reload the collection. Data source and layout methods agree on
 * floorSectionCount() as the index of the goods section, so a change to the section order must be
 * made in all of them. Scrolling asks for further goods pages, and a pull down starts both lists
 * afresh.
 */
#include "src/home/screen/TLFShouYeVC.h"

#include "src/foundation/NamedSetters.h"
#include "src/home/content/TLDSYFloorModelDelegate.h"
#include "src/home/content/TLMFloorPhotoTemplet.h"
#include "src/home/content/TLMPromsCMS.h"
#include "src/home/content/TLMPromsCMSFloatBall.h"
#include "src/home/content/TLMPromsCMSTempletItem.h"
#include "src/home/floors/TLFSYBaseCell.h"
#include "src/home/screen/TLFFloatBallView.h"
#include "src/home/screen/TLFSYCellTapIndex.h"
#include "src/home/screen/TLFSYFooterView.h"
#include "src/home/screen/TLFSYLoadingView.h"
#include "src/home/screen/TLFSYViewModel.h"
#include "src/home/screen/TLFShouYeCache.h"
#include "src/home/screen/TLMSYCaiNiXiHuanGoods.h"
#include "src/home/screen/TLMSYCaiNiXiHuanHeader.h"
#include "src/home/screen/TLMSYDefaultKeyWordItem.h"
#include "src/home/screen/TLMSYGuessULikePageInfo.h"

#include "src/account/TLRXiaoXiHuoQv.h"
#include "src/analytics/beacons/TLFMaiDianManager.h"
#include "src/analytics/tables/TLFShouYeBCL.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBTool.h"
#include "src/network/TLCNetworkManager.h"
#include "src/shell/JumpSupport.h"
#include "src/ui/base/SBReachability.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCommonSearchBar.h"

#include "platform/core/CachedCast.h"
#include "platform/core/Random.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITextField.h"

#include <nlohmann/json.hpp>

#include <cmath>

// Makes these methods callable by name with a list of loose values. Each wrapper checks how many
// arguments came and falls back to null, 0 or empty text, so a shorter call still reaches the
// method. The type counts as 0 unless it is a JSON number, and pushSubNavigation does nothing for
// 0. Arguments past the type, data and tempData, are not read.
TULO_REGISTER_CLASS(TLFShouYeVC,
    TULO_METHOD("homePageScrollToTop",
        [](TLFShouYeVC& self, const Values&) {
            self.homePageScrollToTop();
            return Value();
        }),
    TULO_METHOD("toHomeVCWithVC:withType:data:tempData:",
        [](TLFShouYeVC& self, const Values& arguments) {
            auto navigation = arguments.empty() ? nullptr : arguments[0].objectAs<UINavigationController>();
            long long type = 0;
            if (arguments.size() > 1)
                if (auto* json = arguments[1].json(); json && json->is_number())
                    type = JsonNumber::integerOr<long long>(*json, 0LL);
            self.toHomeVCWithVC(navigation, type);
            return Value();
        }),
    TULO_METHOD("searchModuleFinish:keyword:withCatId:",
        [](TLFShouYeVC& self, const Values& arguments) {
            self.searchModuleFinish(arguments.empty() ? nullptr : arguments[0].objectAs<UIViewController>(),
                JumpSupport::textArgument(arguments, 1).value_or(std::string()),
                arguments.size() > 2 ? arguments[2] : Value());
            return Value();
        }),
    TULO_METHOD("searchModuleCancel:", [](TLFShouYeVC& self, const Values& arguments) {
        self.searchModuleCancel(arguments.empty() ? nullptr : arguments[0].objectAs<UIViewController>());
        return Value();
    }))

namespace {

// Both the top of the collection view and what is taken off its height: on a screen 667 points
// high the list starts at 64 and is 603 high.
constexpr double homeBarHeight = 64; // Points.
constexpr double homeGoodsGap = 5; // Points around and between the guess-you-like goods.
// Side and insets place the button from the screen's bottom right corner: on a 375 by 667 screen
// its origin is x = 375 - 44 - 7 = 324 and y = 667 - 44 - 59 = 564.
constexpr double upToTopSide = 44;
constexpr double upToTopRightInset = 7;
constexpr double upToTopBottomInset = 59;
// The theme floor of the guess-you-like goods is a photo floor of this template type.
constexpr long long guessThemeTemplateType = 2;

bool isConnectedNow() { return TLCNetworkManager::shareManager()->isConneted(); }

}

TLFShouYeVC::~TLFShouYeVC()
{
    // Either view may be missing here: the loading view is made on the first showLoadingView, and
    // the pull-down view when the page's views are built.
    if (viewLoading)
        viewLoading->stopLoading();
    if (pullDownView)
        pullDownView->stopObserving();
}

// Life cycle.

void TLFShouYeVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    initValues();
    // The views come before the view model because initViewModel ends by starting the load, and
    // its blocks work on the collection view, the pull-down view and the search bar.
    initViews();
    initViewModel();
    TLFMaiDianManager::shareMaiDianManager()->sendHomeReq();
}

void TLFShouYeVC::initValues()
{
    // The number of the next goods page to ask for, counted from 1. It moves on after a page has
    // arrived, not when one is requested.
    intPageNo_ = 1;
    maryGuessULikeGoodsList.clear();
    TLFShouYeCache::deleteOldShouYeCachesData();
}

void TLFShouYeVC::initViews()
{
    initNavView();
    initMainViews();
    monitorNetworkbegin();
}

void TLFShouYeVC::initNavView() { createNavBar(); }

void TLFShouYeVC::initMainViews()
{
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    layout->setScrollDirection(UICollectionViewScrollDirection::Vertical);
    layout->setSectionInset(UIEdgeInsets {});
    // Zero spacing and insets suit the floors, which sit edge to edge. The goods section gets its
    // gaps from the per-section delegate methods further down.
    layout->setMinimumLineSpacing(0);
    layout->setMinimumInteritemSpacing(0);

    auto screen = UIScreen::mainScreen()->bounds().size;
    collectionView = std::make_shared<UICollectionView>();
    collectionView->initWithFrame(CGRect { 0, homeBarHeight, screen.width, screen.height - homeBarHeight }, layout);
    view()->addSubview(collectionView);
    collectionView->setDataSource(std::static_pointer_cast<UICollectionViewDataSource>(self<TLFShouYeVC>()));
    collectionView->setDelegate(std::static_pointer_cast<UICollectionViewDelegate>(self<TLFShouYeVC>()));
    collectionView->setBackgroundColor(UIColor::colorWithRed(248 / 255.0, 248 / 255.0, 248 / 255.0, 1));
    collectionView->showsVerticalScrollIndicator = false;
    registerCollectionCellClass();

    pullDownView = std::make_shared<PullRefreshView>();
    pullDownView->initWithPullType(PullRefreshView::pullDown, collectionView->frame().size.width);
    pullDownView->delegate = std::static_pointer_cast<PullRefreshViewDelegate>(self<TLFShouYeVC>());
    pullDownView->showInScrollView(collectionView);

    // The page owns the button's view tree and the button keeps this action, so a strong reference
    // to the page here would form a cycle and keep both alive.
    createUpToTopButtonAddTarget(TLBControlAction { [weakSelf = WeakRef<TLFShouYeVC>(self<TLFShouYeVC>())](UIControl&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->homePageScrollToTop();
    } },
        CGRect { screen.width - upToTopSide - upToTopRightInset, screen.height - upToTopSide - upToTopBottomInset,
            upToTopSide, upToTopSide },
        view());
    // Hidden until scrollViewDidScroll finds the list far enough down.
    superUpToTopBtn->setHidden(true);
}

void TLFShouYeVC::registerCollectionCellClass()
{
    // The class name serves as the reuse identifier too. It has to equal the floorIdentifier of
    // the models drawn by that cell, since collectionViewCellForItemAtIndexPath dequeues by that
    // text.
    for (const char* name : { "TLFSYMarginCell", "TLFSYJiaoDianTuCell", "TLFSYKuaiJieRuKouCell",
             "TLFSYQiangGouPinDaoCell", "TLFSYDynamicFloorCell", "TLFSYPuTongGuangGaoCell", "TLFSYFloorPhotoCell",
             "TLFSYBigSmall3Cell", "TLFSYBigSmall4Cell", "TLFSYBigSmall5Cell", "TLFSYPromoWordListCell",
             "TLFSYFloorCarouselCell", "TLFSYAreaHuoDongCell", "TLFSYMerchantCell", "TLFSYCaiNiXiHuanZhuanTiCell",
             "TLFSYCaiNiXiHuanHeaderCell", "TLFSYCaiNiXiHuanGoodsCell" })
        collectionView->registerClass(name, name);
    collectionView->registerClass<TLFSYFooterView>(UICollectionElementKindSectionFooter, footerIdentifier);
}

void TLFShouYeVC::initViewModel()
{
    viewModelSY = std::make_shared<TLFSYViewModel>();
    viewModelSY->vcRoot = self<UIViewController>();
    // The view model belongs to the page and holds these blocks, so they capture the page weakly.
    // Each one locks it first and does nothing once the page is gone.
    WeakRef<TLFShouYeVC> weakSelf = self<TLFShouYeVC>();
    viewModelSY->blockLoadCacheFinished = [weakSelf](const Ref<TLMPromsCMS>& page) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->reloadDataWithModel(page, true);
    };
    // The loading view is for a page with nothing on it. When cached or earlier floors are
    // showing, the request runs behind them.
    viewModelSY->blockBeginRequestCMS = [weakSelf] {
        if (auto strongSelf = weakSelf.lock(); strongSelf && strongSelf->maryTempletItems.empty())
            strongSelf->showLoadingView();
    };
    viewModelSY->blockRequestCMSFinished = [weakSelf](const Ref<TLMPromsCMS>& page) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        // Both indicators end before the result is looked at, so an empty or missing page ends
        // them as well. reloadDataWithModel may then put up a warning view in their place.
        if (strongSelf->pullDownView)
            strongSelf->pullDownView->didLoadFinish();
        if (strongSelf->viewLoading)
            strongSelf->viewLoading->stopLoading();
        strongSelf->reloadDataWithModel(page, false);
    };
    viewModelSY->blockRequestGoodsFinished = [weakSelf](const Ref<TLMSYGuessULikePageInfo>& pageInfo,
                                                 const std::optional<std::vector<Ref<TLMSYCaiNiXiHuanGoods>>>& goods) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->requestGoodsFinishedWithPageInfo(pageInfo, goods);
    };
    viewModelSY->blockRequestKeywordsFinished = [weakSelf](const std::vector<Ref<TLMSYDefaultKeyWordItem>>& keywords) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->setDefaultKeywordsWithData(keywords);
    };
    viewModelSY->blockDownloadSkinFinished = [weakSelf](long long skinType) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        // The top skin is drawn by this page's own bar, while the bottom one belongs to the app
        // delegate, which is reached by method name.
        if (skinType == TLFShouYeCache::Top)
            strongSelf->updateNavBarImages();
        else if (skinType == TLFShouYeCache::Bottom)
            JumpSupport::callDelegate("updateBottomViewImages");
    };
    // Comes after all the blocks are set, so no result can arrive before there is a block to take
    // it.
    loadHomeData();
    viewModelSY->requestHomePagePop();
}

void TLFShouYeVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    // Paired with recoverStatusBarStyle in viewWillDisappear: the light style lasts while the page
    // is in front.
    TLBTool::setStatusBarStyle(UIStatusBarStyle::LightContent, false);
    refreshNewMessage();
    auto appInfo = TLBAppInfo::shared();
    // The flag lives in the shared app info and is used up here: it is cleared before the reload,
    // so one login or logout gives one reload, and code that reads it later sees false.
    if (appInfo && appInfo->isLoginStateChanged) {
        appInfo->isLoginStateChanged = false;
        if (collectionView)
            collectionView->reloadData();
    }
}

void TLFShouYeVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(true, true);
}

void TLFShouYeVC::viewWillDisappear(bool animated)
{
    SBViewController::viewWillDisappear(animated);
    TLBTool::recoverStatusBarStyle();
}

void TLFShouYeVC::monitorNetworkDidChanged(const NSNotification& notification)
{
    SBViewController::monitorNetworkDidChanged(notification);
    // A returning network matters to a page without floors: the warning goes and the load starts
    // again. A page that already has floors is left alone and waits for a pull down.
    if (SBReachability::statusOfNotification(notification) != 0 && maryTempletItems.empty()) {
        hiddenWarningView();
        loadHomeData();
    }
}

// Loading.

void TLFShouYeVC::loadHomeData()
{
    // viewModelSY is null until initViewModel has made it. The tracking call below is sent on each
    // load, so retries and pull-down refreshes count too.
    if (viewModelSY)
        viewModelSY->loadHomeFloorsData();
    TLFShouYeBCL::SYTrackStateBCL();
}

// Takes both the cached page and the network reply. A page with floors replaces the list. An empty
// or null one leaves the current floors standing, and leads to a warning view when it came from
// the network and there is nothing to show. An empty cache is passed over silently, as the request
// may still bring floors.
void TLFShouYeVC::reloadDataWithModel(const Ref<TLMPromsCMS>& model, bool isCache)
{
    if (model && !model->templetList.empty()) {
        maryTempletItems.assign(model->templetList.begin(), model->templetList.end());
        // The goods header is added as one more floor behind the page's own, which puts it right
        // above the goods section. A stored server time that is not a string becomes empty text.
        auto header = std::make_shared<TLMSYCaiNiXiHuanHeader>();
        auto serverTime = TLBTool::getNSUserDefaultsValueForKey(TLFSYViewModel::serverTimeDefaultsKey);
        header->strServerTime = serverTime.is_string() ? serverTime.get<std::string>() : std::string();
        maryTempletItems.push_back(header);
        // Moves the goods theme floor behind the header, next to the goods. With floors A, theme,
        // B the list is A, theme, B, header before the loop and A, B, header, theme after it. Only
        // the first match is moved.
        for (auto it = maryTempletItems.begin(); it != maryTempletItems.end(); ++it) {
            auto floor = std::dynamic_pointer_cast<TLMPromsCMSTempletItem>(*it);
            if (!floor || floor->templetCode != "floorPhotoTemplet" || !floor->floorPhotoTemplet
                || floor->floorPhotoTemplet->templateType != guessThemeTemplateType)
                continue;
            // The copy keeps the floor alive through erase. Both erase and push_back can
            // invalidate the iterator, so the loop must end right after them.
            auto theme = *it;
            maryTempletItems.erase(it);
            maryTempletItems.push_back(theme);
            break;
        }
        if (collectionView)
            collectionView->reloadData();
    } else if (!isCache && maryTempletItems.empty()) {
        // One retry action serves both warnings; the connection at this moment decides which of
        // them is shown.
        auto retry = reloadWhileAlive(self<TLFShouYeVC>(), &TLFShouYeVC::loadHomeData);
        if (isConnectedNow())
            showLoadDataFailedOnSelfAndReload(retry);
        else
            showNoNetOnSelfWithRrefresh(retry);
    }
    // The float ball follows any page that arrived, even one without floors. A null page, as after
    // a failed request, leaves the ball as it is.
    if (model) {
        if (model->floatBall)
            showFloatBallViewWithModel(model->floatBall);
        else if (viewFloatBall)
            viewFloatBall->setHidden(true);
    }
}

// Ends one goods request. Missing and empty lists are both treated as a failure: the footer is
// told so and intPageNo_ stays, so the next attempt asks for the same page.
void TLFShouYeVC::requestGoodsFinishedWithPageInfo(
    const Ref<TLMSYGuessULikePageInfo>& pageInfo, const std::optional<std::vector<Ref<TLMSYCaiNiXiHuanGoods>>>& goods)
{
    if (goods && !goods->empty()) {
        if (viewFooter)
            viewFooter->loadDataDidSucessed(true);
        maryGuessULikeGoodsList.insert(maryGuessULikeGoodsList.end(), goods->begin(), goods->end());
        if (collectionView)
            collectionView->reloadData();
        // With totalPage 3 the number goes 1, 2, 3; when page 3 has arrived, 3 < 3 is false and
        // the footer stops further requests. A reply without page info ends the paging as well.
        if (pageInfo && intPageNo_ < pageInfo->totalPage)
            ++intPageNo_;
        else if (viewFooter)
            viewFooter->setIsHaveMore(false);
    } else if (viewFooter) {
        viewFooter->loadDataDidSucessed(false);
    }
    // Cleared on success and failure alike. Left set, it would block every further request from
    // scrollViewDidScroll until a pull-down refresh.
    isLoadingGoodsList_ = false;
}

void TLFShouYeVC::setDefaultKeywordsWithData(const std::vector<Ref<TLMSYDefaultKeyWordItem>>& keywords)
{
    std::string placeholder = placeholderText;
    // The list must not be empty here, as the remainder by its size picks the index: a random
    // value of 17 with 5 keywords gives index 2.
    if (!keywords.empty()) {
        // The platform's sequence, so that a run of the app goes the same way each time it is repeated.
        auto& chosen = keywords[static_cast<size_t>(PlatformRandom::random()) % keywords.size()];
        auto keyword = chosen ? chosen->keyword : std::string();
        // The stored keyword is the same text the search field shows, so the two must be set
        // together. With no keywords a null is stored and the field falls back to placeholderText.
        TLBTool::setNSUserDefaultsValue(Json(keyword), keywordDefaultsKey);
        placeholder = keyword;
    } else {
        TLBTool::setNSUserDefaultsValue(Json(), keywordDefaultsKey);
    }
    if (searchBar && searchBar->searchTextField)
        searchBar->searchTextField->setPlaceholder(placeholder);
}

void TLFShouYeVC::showLoadingView()
{
    auto host = view();
    // Made once, centred in the page, and kept for later loads.
    if (!viewLoading) {
        auto size = host->frame().size;
        viewLoading = std::make_shared<TLFSYLoadingView>();
        viewLoading->initWithFrame(CGRect { (size.width - TLFSYLoadingView::width) / 2,
            (size.height - TLFSYLoadingView::height) / 2, TLFSYLoadingView::width, TLFSYLoadingView::height });
    }
    viewLoading->startLoadingWithView(host);
}

void TLFShouYeVC::showFloatBallViewWithModel(const Ref<TLMPromsCMSFloatBall>& model)
{
    if (!viewFloatBall) {
        auto screen = UIScreen::mainScreen()->bounds().size;
        // The ball touches the right edge, with its centre two thirds down the screen: at y = 400
        // on a screen 600 points high. It is made once, and later pages just hand it a new model.
        viewFloatBall = std::make_shared<TLFFloatBallView>();
        viewFloatBall->initWithFrame(CGRect { screen.width - TLFFloatBallView::side,
            screen.height / 3 * 2 - TLFFloatBallView::side / 2, TLFFloatBallView::side, TLFFloatBallView::side });
        viewFloatBall->vcRoot = self<UIViewController>();
        // Just above the floors: a pop-up laid over the page before the ball came (the start picture, the money
        // rain) keeps its dimming veil over the ball, as over the rest of the page.
        if (collectionView && collectionView->superview() == view())
            view()->insertSubviewAboveSubview(viewFloatBall, collectionView);
        else
            view()->addSubview(viewFloatBall);
    }
    viewFloatBall->setModelBall(model);
}

void TLFShouYeVC::homePageScrollToTop()
{
    if (collectionView)
        collectionView->setContentOffset(CGPoint { 0, 0 }, true);
}

void TLFShouYeVC::toHomeVCWithVC(const Ref<UINavigationController>& navigation, long long type)
{
    pushSubNavigation(navigation, type);
}

void TLFShouYeVC::pushSubNavigation(const Ref<UINavigationController>& navigation, long long type)
{
    // Type 1 starts from the controller passed in; the other cases use the page or its own
    // navigation controller. Types without a case, such as 0 and 3, do nothing.
    switch (type) {
    case 1:
        JumpSupport::busCall("TLFJRPodManager", "podPushJRHomeVCFromNav:Pro27:",
            { navigation ? Value(navigation->topViewController()) : Value(), Value(pageName) });
        break;
    case 2:
        pushScreen(makeChannelScreen("TLFTGShouYeVC"));
        break;
    case 4:
    case 5:
    case 6:
        // Types 4, 5 and 6 share one call and differ in the jump type, sent as text: 4 - 4 gives
        // "0", 5 gives "1" and 6 gives "2".
        JumpSupport::busCall("TLMMCManager", "pushMobileChargeVCFromNav:pro27:jumpType:",
            { navigationController() ? Value(navigationController()) : Value(), Value(pageName),
                Value(std::to_string(type - 4)) });
        break;
    case 7:
        JumpSupport::busCall(
            "TLFJRPodManager", "podPushZhongChouHomeVCFormNav:Pro27:", { Value(self<TLFShouYeVC>()), Value("首页") });
        break;
    default:
        break;
    }
}

void TLFShouYeVC::didBeginLoadData(PullRefreshView& view)
{
    // The page handles pulls from the top alone; goods paging is driven by scrollViewDidScroll.
    if (view.pullType() != PullRefreshView::pullDown)
        return;
    // A page asked for before the refresh belongs to the old list: it must neither land in the new one nor keep
    // page 1 from being asked.
    if (viewModelSY)
        viewModelSY->cancelGoodsList();
    isLoadingGoodsList_ = false;
    // Only the goods are emptied. The floors stay on the page until new ones arrive, so a failed
    // refresh does not leave it blank.
    maryGuessULikeGoodsList.clear();
    // The goods section follows the emptied list at once, so no row outlives its goods.
    if (collectionView)
        collectionView->reloadData();
    // The last page of the old list may have switched this off, and scrolling asks for nothing
    // while it is off.
    if (viewFooter)
        viewFooter->setIsHaveMore(true);
    intPageNo_ = 1;
    loadHomeData();
}

void TLFShouYeVC::pushScreen(const Ref<UIViewController>& screen, bool animated)
{
    // A null screen is skipped, so the result of makeChannelScreen can be passed on unchecked.
    if (screen)
        JumpSupport::push(navigationController(), screen, animated);
}

Ref<UIViewController> TLFShouYeVC::makeChannelScreen(std::string_view className)
{
    auto screen = JumpSupport::makeScreen(className);
    // The screen is made from a class name and its type is unknown here, so the property is set by
    // key.
    if (screen)
        NamedSetters::setKey(*screen, "prop27", Value(pageName));
    return screen;
}

// The collection.

TLDSYFloorModelDelegate* TLFShouYeVC::floorOfSection(long section)
{
    if (section < 0 || section >= floorSectionCount())
        return nullptr;
    auto index = static_cast<size_t>(section);
    // Remembers for each section the result of the cast to the floor interface, because the
    // collection asks for floors again and again while laying out and scrolling. The returned
    // pointer is borrowed from the model in maryTempletItems and must not be kept past a change of
    // that list.
    if (_floorsOfSections.size() < maryTempletItems.size())
        _floorsOfSections.resize(maryTempletItems.size());
    auto& model = maryTempletItems[index];
    auto& known = _floorsOfSections[index];
    // An entry counts when it refers to the very object now in the section: neither side orders
    // before the other just when both share one owner. The weak reference also keeps that owner
    // record from being reused, so a new model at an old address is not mistaken for the old one.
    // After a reload or a moved floor the entry fails this test and is made anew.
    bool isKnown
        = model && !known.model.expired() && !known.model.owner_before(model) && !model.owner_before(known.model);
    if (!isKnown) {
        known.model = model;
        known.floor = cachedDynamicCast<TLDSYFloorModelDelegate>(model.get());
    }
    return known.floor;
}

// The single mapping from an index path to its model, used for both cells and sizes. With 3
// floors, sections 0 to 2 ask their floor, section 3 reads the goods list and section 4 gives
// null. A goods row past the end gives null too, while the range of a floor's rows is left to the
// floor.
Ref<NSObject> TLFShouYeVC::rowModelAtIndexPath(const NSIndexPath& indexPath)
{
    auto section = indexPath.section();
    auto row = indexPath.item();
    if (section < 0 || row < 0)
        return nullptr;
    if (section < floorSectionCount()) {
        auto* floor = floorOfSection(section);
        return floor ? floor->rowModelAtIndex(row) : nullptr;
    }
    if (section == floorSectionCount() && row < static_cast<long>(maryGuessULikeGoodsList.size()))
        return maryGuessULikeGoodsList[row];
    return nullptr;
}

// The extra section holds the goods and exists even while they are empty. Without floors it is
// section 0.
std::optional<long> TLFShouYeVC::numberOfSectionsInCollectionView(UICollectionView&) { return floorSectionCount() + 1; }

long TLFShouYeVC::collectionViewNumberOfItemsInSection(UICollectionView&, long section)
{
    if (section < floorSectionCount()) {
        auto* floor = floorOfSection(section);
        return floor ? static_cast<long>(floor->numbersOfSubModel()) : 0;
    }
    return static_cast<long>(maryGuessULikeGoodsList.size());
}

namespace {

// Gives the cell class that draws a model, or empty text for a model that cannot be drawn. The
// callers read empty as a blank cell and a zero size. The result is a view of text held elsewhere,
// so use it while the model is alive or copy it.
std::string_view cellNameOf(const Ref<NSObject>& model)
{
    auto* drawable = cachedDynamicCast<TLDSYModelHuiZhiDelegate>(model.get());
    return drawable ? drawable->floorIdentifier().value_or(std::string_view()) : std::string_view();
}

}

Ref<UICollectionViewCell> TLFShouYeVC::collectionViewCellForItemAtIndexPath(
    UICollectionView& collection, const NSIndexPath& indexPath)
{
    auto model = rowModelAtIndexPath(indexPath);
    std::string name(cellNameOf(model));
    Ref<UICollectionViewCell> cell;
    if (!name.empty())
        cell = collection.dequeueReusableCellWithReuseIdentifier(name, indexPath);
    // When the collection has no cell to give, one is created from the class registry under the
    // same name.
    if (!cell && !name.empty())
        cell = std::dynamic_pointer_cast<UICollectionViewCell>(ClassRegistry::shared().create(name));
    if (!cell) {
        // A row without a drawable model shows an empty cell rather than none.
        cell = std::make_shared<UICollectionViewCell>();
        cell->initWithFrame(CGRectZero);
        return cell;
    }
    if (auto floorCell = cachedDynamicPointerCast<TLDSYCellDelegate>(cell)) {
        floorCell->handleModel(model);
        WeakRef<TLFShouYeVC> weakSelf = self<TLFShouYeVC>();
        // A cell can outlive its row's model in the collection's reuse, so its tap block must not
        // keep the model alive. Once a refresh has dropped the model, a tap does nothing. The row
        // number is copied because indexPath is a reference that belongs to this call.
        WeakRef<NSObject> weakModel = model;
        auto row = indexPath.item();
        floorCell->setTapViewBlock([weakSelf, weakModel, row](long long tapIndex) {
            auto strongSelf = weakSelf.lock();
            auto tapped = weakModel.lock();
            if (!strongSelf || !tapped)
                return;
            auto index = std::make_shared<TLFSYCellTapIndex>();
            // Joins the row within the section and the place tapped within the cell, which
            // jumpWithModel needs along with the model.
            index->initWithCellRow(row, tapIndex);
            strongSelf->jumpWithModel(tapped, *index);
        });
    }
    return cell;
}

Ref<UICollectionReusableView> TLFShouYeVC::collectionViewViewForSupplementaryElementOfKindAtIndexPath(
    UICollectionView& collection, const std::string& kind, const NSIndexPath& indexPath)
{
    // This condition must match collectionViewLayoutReferenceSizeForFooterInSection, which
    // reserves the footer's room in the same case.
    if (kind != UICollectionElementKindSectionFooter || floorSectionCount() == 0
        || indexPath.section() != floorSectionCount())
        return nullptr;
    auto footer = std::dynamic_pointer_cast<TLFSYFooterView>(
        collection.dequeueReusableSupplementaryViewOfKind(kind, footerIdentifier, indexPath));
    // The page learns of its footer here, when the collection first asks for it. Until then
    // viewFooter is null, which is why its other users check it, and scrolling requests no goods
    // before it exists.
    if (footer)
        viewFooter = footer;
    return footer;
}

std::optional<CGSize> TLFShouYeVC::collectionViewLayoutSizeForItemAtIndexPath(
    UICollectionView&, UICollectionViewLayout&, const NSIndexPath& indexPath)
{
    auto model = rowModelAtIndexPath(indexPath);
    auto name = cellNameOf(model);
    if (name.empty())
        return CGSizeZero;
    // The size comes from the cell class and the model, without a cell being made. The height is
    // cut to whole points, 123.7 to 123, while the width is kept.
    auto size = TLFSYBaseCell::sizeOfCellClass(name, model);
    return CGSize { size.width, std::trunc(size.height) };
}

std::optional<UIEdgeInsets> TLFShouYeVC::collectionViewLayoutInsetForSectionAtIndex(
    UICollectionView&, UICollectionViewLayout&, long section)
{
    // The order is top, left, bottom, right, so the goods have no gap below them, before the
    // footer. On a screen 375 points wide, 365 are left for the goods and the gaps between them.
    if (section == floorSectionCount())
        return UIEdgeInsets { homeGoodsGap, homeGoodsGap, 0, homeGoodsGap };
    return UIEdgeInsets {};
}

std::optional<CGFloat> TLFShouYeVC::collectionViewLayoutMinimumLineSpacingForSectionAtIndex(
    UICollectionView&, UICollectionViewLayout&, long section)
{
    return section == floorSectionCount() ? homeGoodsGap : 0;
}

std::optional<CGFloat> TLFShouYeVC::collectionViewLayoutMinimumInteritemSpacingForSectionAtIndex(
    UICollectionView&, UICollectionViewLayout&, long section)
{
    return section == floorSectionCount() ? homeGoodsGap : 0;
}

std::optional<CGSize> TLFShouYeVC::collectionViewLayoutReferenceSizeForHeaderInSection(
    UICollectionView&, UICollectionViewLayout&, long)
{
    // A height of 0 reserves no room for a header, in line with the supplementary view method,
    // which returns null for kinds other than the footer.
    return CGSize { view()->frame().size.width, 0 };
}

std::optional<CGSize> TLFShouYeVC::collectionViewLayoutReferenceSizeForFooterInSection(
    UICollectionView&, UICollectionViewLayout&, long section)
{
    if (section == floorSectionCount() && floorSectionCount() > 0)
        return CGSize { UIScreen::mainScreen()->bounds().size.width, TLFSYFooterView::height };
    return CGSizeZero;
}

void TLFShouYeVC::scrollViewDidScroll(UIScrollView& scrollView)
{
    auto offsetY = scrollView.contentOffset().y;
    // The button shows from one and a half list heights on: for a list 603 points high, at an
    // offset of 904.5.
    if (superUpToTopBtn)
        superUpToTopBtn->setHidden(offsetY < scrollView.frame().size.height * 1.5);
    if (collectionView && &scrollView == collectionView.get()) {
        auto height = collectionView->frame().size.height;
        bool isMovingDown = offsetY > fltLastOffSetY_;
        // The furthest offset is the content height less the visible height: 3000 - 603 = 2397.
        // Loading starts loadMoreDistance before that point. Content shorter than the list makes
        // the limit negative, so any downward move from the top counts as near the end.
        bool isNearEnd = offsetY >= collectionView->contentSize().height - height - loadMoreDistance;
        // Scroll events come in quick succession, so a request needs all of these: movement down
        // the list, no request under way, and a footer that still expects more.
        if (isMovingDown && isNearEnd && !isLoadingGoodsList_ && viewFooter && viewFooter->isHaveMore()) {
            if (isConnectedNow()) {
                // Set before the request, since requestGoodsFinishedWithPageInfo clears it; set
                // afterwards, it would stay on if the answer came during the call.
                isLoadingGoodsList_ = true;
                viewModelSY->requestGoodsListWithPageNo(intPageNo_);
                viewFooter->beginLoadData();
            } else {
                // Offline, the footer shows a failure and the page number stays, so a later
                // downward scroll near the end tries again.
                isLoadingGoodsList_ = false;
                viewFooter->loadDataDidSucessed(false);
            }
        }
    }
    // Recorded on each event, whether or not a page was requested, so the next one compares with
    // the latest position.
    fltLastOffSetY_ = scrollView.contentOffset().y;
}
