/*
 * Shows finance products in a paged table, one product per section, with live countdowns, an
 * optional banner above and a way to buy. A request for page intPage ends in replyArrived, which
 * replaces maryVipList on page 1 and appends to it on later pages; the table callbacks then read
 * that list by section index. One timer serves the countdowns, using the server time that came
 * with each page. Buying may detour through the login screen, and the login callback picks up the
 * interrupted action from numSelected and isToMyJinRong.
 */
#include "src/finance/centre/TLFJRVipListVC.h"

#include "src/account/TLFLoginTool.h"
#include "src/analytics/tables/TLGSMaiMa.h"
#include "src/analytics/tables/TLMJinRongMaiMa.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLMJRADImgMod.h"
#include "src/finance/centre/TLMJRListInf.h"
#include "src/finance/centre/TLMJRPackageDB.h"
#include "src/finance/centre/TLMJRPackageInf.h"
#include "src/finance/centre/TLMJRVipCMSDB.h"
#include "src/finance/centre/TLMJinRongFManager.h"
#include "src/finance/centre/TLRJRPackageList.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCLoopPageScrollView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

// These names are looked up as text. tldReJumpToNextView passes the class name and two of the
// property names to financeScreen as strings, so a rename must be made in both places.
TULO_REGISTER_CLASS(TLFJRVipListVC, TULO_PROPERTY(prop27), TULO_PROPERTY(strPackageType), TULO_PROPERTY(strVipType),
    TULO_PROPERTY(strPageName),
    TULO_METHOD("tldOp_loginSuccessAndWillDismiss",
        [](TLFJRVipListVC& screen, const Values&) {
            screen.tldOp_loginSuccessAndWillDismiss();
            return Value();
        }),
    TULO_METHOD("btnToMyJinRong:", [](TLFJRVipListVC& screen, const Values&) {
        screen.btnToMyJinRong();
        return Value();
    }))

TLFJRVipListVC::~TLFJRVipListVC()
{
    // The timer is created in viewDidLoad, so a screen destroyed before its view loaded has none.
    if (timerVip)
        timerVip->stopTimer();
}

// An unknown code gives an empty string. The result serves as the first navigation title and also
// goes into the statistics calls and the banner's page name.
std::string TLFJRVipListVC::familyTitle(const std::string& packageType)
{
    if (packageType == "010")
        return "票据理财";
    if (packageType == "020")
        return "聚金盒";
    if (packageType == "030")
        return "众筹";
    if (packageType == "040")
        return "固收理财";
    return {};
}

// strPackageType and strPageName must be set before the view loads, because they are copied into
// the helpers here. The helpers are built before the first request, since replyArrived uses
// timerVip and loadBanner uses modCMSDB without a null check.
void TLFJRVipListVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    intPage = 1;
    maryVipList.clear();
    timerVip = std::make_shared<TLCTimer>();
    timerVip->delegate = self<TLFJRVipListVC>();
    modCheck = std::make_shared<TLMJRPackageDB>();
    modCheck->initWithVC(self<SBViewController>());
    modCheck->strPageName = strPageName;
    modCMSDB = std::make_shared<TLMJRVipCMSDB>();
    modCMSDB->strPackageType = strPackageType;

    createNavBarViewWithTitle(familyTitle(strPackageType));
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<TLFJRVipListVC>(), &TLFJRVipListVC::backClicked });
    createNavRightBtnWithItem(SBNavItem(UIImage::imageNamed("JR_NavRight_Refresh")),
        TLBControlAction { self<TLFJRVipListVC>(), &TLFJRVipListVC::refreshClicked });
    createTableViewWithIsPullDownValid(true, true);
    createUpToTopButton();

    req_URL_JRVipList(true);
    if (isHomeList())
        loadBanner();
}

void TLFJRVipListVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFJRVipListVC::backClicked(UIControl&)
{
    if (auto nav = navigationController())
        nav->popViewControllerAnimated(true);
}

// Starts again from page 1 but leaves the old rows in place until the reply replaces them. The
// banner is asked for again only when none is showing.
void TLFJRVipListVC::refreshClicked(UIControl&)
{
    hiddenWarningView();
    intPage = 1;
    if (!viewLoopAD && isHomeList())
        loadBanner();
    req_URL_JRVipList(true);
}

// MARK: - Loading

void TLFJRVipListVC::req_URL_JRVipList(bool force)
{
    hiddenWarningView();
    // One request object is reused for all pages, so its fields are filled in afresh before each
    // send.
    if (!reqVipList) {
        reqVipList = std::make_shared<TLRJRPackageList>();
        reqVipList->setReqMode(1);
    }
    // A forced load, or one with no rows yet, gets the HUD on the screen's view. Pull gestures
    // pass force as false, so with rows present they hand over no view.
    reqVipList->setNetHUDShowView(maryVipList.empty() || force ? view() : nullptr);
    reqVipList->intStartIndex = intPage;
    reqVipList->packageType = strPackageType;
    reqVipList->vipType = strVipType;
    // The screen owns the request, so a strong capture in its blocks would let the two keep each
    // other alive.
    WeakRef<TLFJRVipListVC> weakSelf = self<TLFJRVipListVC>();
    // The same guard is asked in didBeginLoadData before a pull-up may move on to the next page.
    reqVipList->holdUntilEnded(_pageGuard);
    reqVipList->reqSuccess(
        [weakSelf](TLBaseDataRequest& done, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->replyArrived(static_cast<TLRJRPackageList&>(done));
        },
        [weakSelf](TLBaseDataRequest&, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->replyFailed();
        },
        nullptr);
}

// A reply without a list is treated as an empty one: on page 1 it clears the table and shows the
// empty view, on later pages it adds no rows.
void TLFJRVipListVC::replyArrived(TLRJRPackageList& request)
{
    auto reply = request.modList ? request.modList : std::make_shared<TLMJRListInf>();
    auto title = familyTitle(strPackageType);
    if (intPage == 1) {
        // One begin time is added per reply and each product keeps its page number, so the times
        // must be dropped together with the products they belong to.
        timerVip->removeAllBeginTimes();
        maryVipList.clear();
        if (sbTableView)
            sbTableView->setContentOffset(CGPoint { 0, 0 });
        // A product with an empty number counts as absent. When present it takes section 0 and
        // moves the ordinary products down by one, so ten of them give eleven sections; modVip
        // also steers the section headers.
        modVip = reply->packageInfo && !reply->packageInfo->packageNo.empty() ? reply->packageInfo : nullptr;
        if (modVip) {
            modVip->intAllowPage = 1;
            maryVipList.push_back(modVip);
        }
        if (!reply->channelTitle.empty())
            createNavBarViewWithTitle(reply->channelTitle);
        // Sits inside the page 1 branch, so loading further pages does not report another page
        // view.
        if (request.vipType == "020")
            TLGSMaiMa::stateJRVipPageWithJRType(Json(title), Json(prop27));
        else
            TLMJinRongMaiMa::stateJRVipShouYeName(Json(title), Json(prop27));
    }
    // Added before the table reloads, because cells built for this page work out their countdown
    // from it.
    timerVip->addBeginTime(reply->serverTime, "yyyyMMddHHmmss");
    if (!timerVip->isStart())
        timerVip->startTimer();
    // Null entries are dropped here, since every entry of maryVipList becomes a section of its
    // own.
    for (auto& product : reply->packageList) {
        if (!product)
            continue;
        product->intAllowPage = intPage;
        maryVipList.push_back(product);
    }
    if (sbTableView)
        sbTableView->reloadData();
    if (!maryVipList.empty()) {
        // Pages count from 1: after page 2 of 3 the test 2 < 3 leaves more to load, after page 3
        // it does not.
        if (sbTableView && sbTableView->pullUpView)
            sbTableView->pullUpView->setHasMore(
                request.intStartIndex < JsonDescription::intValue(Json(reply->totalPageCount)));
        didLoadFinishTableView();
    } else {
        didLoadFinishTableView();
        showEmptyViewOnSelf();
    }
}

// The rows already loaded are kept. A failed first page offers a retry, which asks for page 1
// again.
void TLFJRVipListVC::replyFailed()
{
    if (intPage == 1) {
        WeakRef<TLFJRVipListVC> weakSelf = self<TLFJRVipListVC>();
        showNoNetOnSelfWithRrefresh([weakSelf](long) {
            if (auto strongSelf = weakSelf.lock()) {
                strongSelf->intPage = 1;
                strongSelf->req_URL_JRVipList(true);
            }
        });
    } else {
        // Takes back the step made by the pull-up, so the next one asks for the same page: a
        // failure on page 4 returns to 3, and the next pull makes it 4 again.
        --intPage;
    }
    didLoadFinishTableView();
}

void TLFJRVipListVC::didBeginLoadData(PullRefreshView& view)
{
    if (view.pullType() == PullRefreshView::pullDown) {
        intPage = 1;
    } else if (view.pullType() == PullRefreshView::pullUp) {
        // Must come before the increment; otherwise a pull refused while the guard is held would
        // still advance intPage and a page would be skipped.
        if (view.finishIfHeld(_pageGuard))
            return;
        ++intPage;
    } else {
        return;
    }
    req_URL_JRVipList(false);
}

// MARK: - Banner

void TLFJRVipListVC::loadBanner()
{
    WeakRef<TLFJRVipListVC> weakSelf = self<TLFJRVipListVC>();
    modCMSDB->reqCMSInf([weakSelf] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        // The screen keeps its own list, because layBanner draws from it and a later tap is
        // resolved against it by index.
        strongSelf->aryImgs = strongSelf->modCMSDB->aryImgs;
        strongSelf->layBanner();
    });
}

void TLFJRVipListVC::layBanner()
{
    if (!sbTableView)
        return;
    if (aryImgs.empty()) {
        // Dropping the view makes refreshClicked ask for the banner again. The 0.001-point header
        // replaces any earlier banner while taking no visible room.
        viewLoopAD = nullptr;
        auto empty = std::make_shared<UIView>();
        empty->initWithFrame(CGRect { 0, 0, financeScreenWidth(), 0.001 });
        sbTableView->setTableHeaderView(empty);
        return;
    }
    auto width = financeScreenWidth();
    if (!viewLoopAD) {
        viewLoopAD = std::make_shared<TLCLoopPageScrollView>();
        // Keeps the 320 by 114 proportion at any screen width; a width of 640 gives a height of
        // 228.
        viewLoopAD->initWithFrame(CGRect { 0, 0, width, width / 320 * 114 }, 0);
        WeakRef<TLFJRVipListVC> weakSelf = self<TLFJRVipListVC>();
        viewLoopAD->viewClickBlock = [weakSelf](long index) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->loopScrollViewDidSelectIndex(index);
        };
    }
    // An image that is null still adds an empty URL instead of being skipped, so a tapped index
    // matches the same index in aryImgs.
    std::vector<Value> URLs;
    for (auto& image : aryImgs)
        URLs.emplace_back(image ? image->imageUrl : std::string());
    viewLoopAD->setMaryData(URLs);
    sbTableView->setTableHeaderView(viewLoopAD);
}

void TLFJRVipListVC::loopScrollViewDidSelectIndex(long index)
{
    if (index < 0 || index >= static_cast<long>(aryImgs.size()) || !aryImgs[static_cast<size_t>(index)])
        return;
    auto& image = aryImgs[static_cast<size_t>(index)];
    auto title = familyTitle(strPackageType);
    auto pageName = "途洛金融:" + title + ":首页";
    TLMJinRongFManager::pushToNextVCWithMod(image->promsType, image->keyProms, image->promsUrl, Json(image->promsName),
        Json(image->plugId), self<UIViewController>(), pageName);
    // Positions are reported from 1, so the first image, index 0, is sent as 1.
    TLMJinRongMaiMa::actionJRVipHomeVCAllClickEventTemplet(
        Json("首焦"), Json(title + "首页"), Json("焦点图"), Json(index + 1), Json(pageName));
}

// MARK: - Countdowns

std::string TLFJRVipListVC::countdownOf(const TLMJRPackageInf& product)
{
    // intAllowPage ties the product to the server time of the page it arrived on, so products from
    // different pages are not measured against one shared start.
    return timerVip->timeHas(
        JsonDescription::floatValue(Json(product.startOverTime)), static_cast<long>(product.intAllowPage));
}

// Writes the new text straight into the visible cells instead of reloading the table. Rows off
// screen need nothing, as they get a fresh countdown when their cell is next filled.
void TLFJRVipListVC::tldOpDelayTime(const std::vector<double>&)
{
    if (!sbTableView)
        return;
    for (auto& visible : sbTableView->visibleCells()) {
        auto cell = std::dynamic_pointer_cast<TLCJRLiCaiInfCell>(visible);
        if (!cell || !cell->indexPath())
            continue;
        auto section = cell->indexPath()->section();
        // A cell may still carry an index from a longer list, so its section is checked before it
        // is used.
        if (section < 0 || section >= static_cast<long>(maryVipList.size()))
            continue;
        auto& product = maryVipList[static_cast<size_t>(section)];
        if (product && product->packageStat == "04")
            cell->setStrTimeHas(countdownOf(*product));
    }
}

// Copies the product held by the cell back into the list, so the row shows the same state after a
// reload or when its cell is reused. If the row has no cell, the list stays as it is.
void TLFJRVipListVC::timeEndUpdatePackageInf(const NSIndexPath& indexPath)
{
    auto cell = sbTableView
        ? std::dynamic_pointer_cast<TLCJRLiCaiInfCell>(sbTableView->cellForRowAtIndexPath(indexPath))
        : nullptr;
    auto section = indexPath.section();
    if (cell && cell->modPackage && section >= 0 && section < static_cast<long>(maryVipList.size()))
        maryVipList[static_cast<size_t>(section)] = cell->modPackage;
}

// MARK: - Buying

std::optional<long> TLFJRVipListVC::sectionOfPackage(const std::string& packageNo) const
{
    // Returns the first match, so a product that is both in section 0 and further down resolves to
    // section 0.
    for (size_t i = 0; i < maryVipList.size(); ++i)
        if (maryVipList[i] && maryVipList[i]->packageNo == packageNo)
            return static_cast<long>(i);
    return std::nullopt;
}

void TLFJRVipListVC::btnJRPackageBuy(const NSIndexPath& indexPath)
{
    auto section = indexPath.section();
    if (section < 0 || section >= static_cast<long>(maryVipList.size()))
        return;
    buyProduct(maryVipList[static_cast<size_t>(section)]);
}

void TLFJRVipListVC::buyProduct(const Ref<TLMJRPackageInf>& product)
{
    if (!product)
        return;
    // The package number is remembered rather than the section, because the list may have been
    // reloaded by the time login ends.
    numSelected = product->packageNo;
    if (!financeUserLoggedIn()) {
        // Tells the login callback to resume this purchase instead of opening the account page.
        isToMyJinRong = false;
        TLFLoginTool::toLoginVCWithCurrentVC(self<NSObject>(), self<NSObject>(), Json(), nullptr);
        return;
    }
    // Only the states "05" and "A1" go on to the buy check; a product in any other state opens its
    // detail page.
    if (product->packageStat != "05" && product->packageStat != "A1") {
        modCheck->jumpToPackageDetailPageWithInf(product, self<UIViewController>());
        return;
    }
    // The block holds the screen weakly: the buy check it owns keeps the block while the check runs.
    WeakRef<TLFJRVipListVC> weakSelf = self<TLFJRVipListVC>();
    modCheck->reqCheckBuy(product, [weakSelf](const Ref<TLMJRPackageInf>& refused) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf || !refused)
            return;
        // The section is looked up now, not captured earlier, since the list may have changed
        // during the check. If the product is gone, only the remembered number is cleared.
        auto section = strongSelf->sectionOfPackage(refused->packageNo);
        strongSelf->numSelected.reset();
        if (!section)
            return;
        strongSelf->maryVipList[static_cast<size_t>(*section)] = refused;
        if (strongSelf->sbTableView)
            strongSelf->sbTableView->reloadRowsAtIndexPaths(
                { NSIndexPath::indexPathForRow(0, *section) }, UITableViewRowAnimation::Automatic);
    });
}

// Resumes whatever opened the login. A purchase goes through buyProduct again with the product as
// it now stands in the list, and nothing happens if its number is no longer there.
void TLFJRVipListVC::tldOp_loginSuccessAndWillDismiss()
{
    if (isToMyJinRong) {
        btnToMyJinRong();
        return;
    }
    auto section = numSelected ? sectionOfPackage(*numSelected) : std::nullopt;
    if (section)
        buyProduct(maryVipList[static_cast<size_t>(*section)]);
}

void TLFJRVipListVC::btnToMyJinRong()
{
    if (!financeUserLoggedIn()) {
        // After login the callback sees this flag and calls this method a second time, which then
        // takes the path below.
        isToMyJinRong = true;
        TLFLoginTool::toLoginVCWithCurrentVC(self<NSObject>(), self<NSObject>(), Json(), nullptr);
        return;
    }
    TLBCommonTool::sendMessageToPodManager(
        "TLFJRPodManager", "pushToMyTulosJingRong:prop27:", { Value(self<NSObject>()), Value(strPageName) });
}

void TLFJRVipListVC::tldReJumpToNextView(long long)
{
    // Pushes another instance of this same screen for the same family, with vipType "020"; that
    // value also selects the other page statistic in replyArrived.
    auto more = financeScreen(
        "TLFJRVipListVC", { { "strPackageType", Value(strPackageType) }, { "strVipType", Value("020") } });
    if (auto nav = navigationController(); nav && more)
        nav->pushViewController(more, true);
}

// MARK: - Table

std::optional<long> TLFJRVipListVC::numberOfSectionsInTableView(UITableView&)
{
    // Section index and list index are the same number throughout this class, and each section has
    // a single row.
    return static_cast<long>(maryVipList.size());
}

long TLFJRVipListVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

Ref<UITableViewCell> TLFJRVipListVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell
        = std::dynamic_pointer_cast<TLCJRLiCaiInfCell>(tableView.dequeueReusableCellWithIdentifier("JRVipIdentified"));
    if (!cell) {
        cell = std::make_shared<TLCJRLiCaiInfCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "JRVipIdentified", self<SBViewController>());
    }
    auto section = indexPath.section();
    auto product = section >= 0 && section < static_cast<long>(maryVipList.size())
        ? maryVipList[static_cast<size_t>(section)]
        : nullptr;
    // A reused cell still holds its former position, and tldOpDelayTime finds the product through
    // this one.
    cell->setIndexPath(indexPath);
    cell->setModPackage(product);
    // Filled in at once, so a reused cell need not wait for the next tick to show the right time.
    if (product && product->packageStat == "04")
        cell->setStrTimeHas(countdownOf(*product));
    return cell;
}

std::optional<CGFloat> TLFJRVipListVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return rowHeight;
}

// The conditions must agree with tableViewViewForHeaderInSection. With modVip, sections 0 and 1
// both get 50 points; without it only section 0 does.
std::optional<CGFloat> TLFJRVipListVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    if (!isHomeList())
        return financeNoHeight;
    if (section == 0)
        return 50;
    return section == 1 && modVip ? 50 : financeNoHeight;
}

std::optional<CGFloat> TLFJRVipListVC::tableViewHeightForFooterInSection(UITableView&, long section)
{
    return isHomeList() && section == 0 ? financeNoHeight : 10;
}

Ref<UIView> TLFJRVipListVC::tableViewViewForHeaderInSection(UITableView&, long section)
{
    if (!isHomeList())
        return nullptr;
    if (section == 0 || (section == 1 && modVip)) {
        auto header = std::make_shared<TLCJRHeadView>();
        header->init();
        header->setBackgroundColor(UIColor::clearColor());
        header->delegate = self<TLFJRVipListVC>();
        // With modVip, section 0 carries the server's vipTitle and the "more" mark, and section 1
        // is titled "全部产品". Without it, section 0 takes that title itself.
        auto newcomerHeader = section == 0 && modVip;
        auto vipTitle = reqVipList && reqVipList->modList ? reqVipList->modList->vipTitle : std::string();
        header->setStrTitle(newcomerHeader ? vipTitle : std::string("全部产品"));
        header->setIsHasMore(newcomerHeader);
        return header;
    }
    auto empty = std::make_shared<UIView>();
    empty->initWithFrame(CGRect { 0, 0, 0, 0 });
    return empty;
}

void TLFJRVipListVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, true);
    auto section = indexPath.section();
    // Rows are reported from 1, so section 0 is sent as 1.
    TLGSMaiMa::actionJRVipSelectWithJRType(Json(familyTitle(strPackageType)), static_cast<int>(section + 1));
    if (section < 0 || section >= static_cast<long>(maryVipList.size()))
        return;
    // Unlike buyProduct, a tap on the row goes to the detail page whatever packageStat says and
    // without this screen asking for a login first.
    modCheck->jumpToPackageDetailPageWithInf(maryVipList[static_cast<size_t>(section)], self<UIViewController>());
}

void TLFJRVipListVC::scrollViewDidScroll(UIScrollView& scrollView) { scrollViewDidScrollSupperVC(scrollView); }
