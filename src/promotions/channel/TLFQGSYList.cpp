/*
 * Shows the channel's time slots as pages swiped sideways, each holding a table of goods floors.
 * The pager row owns a collection whose cells each own one list, and binding a cell to a slot
 * makes its list load that slot through a fresh view model. The answer is filtered into
 * arrayTempletList, from which the table reads its sections, rows and headers. Row taps leave
 * through the shared jump. Notifications pass the right to scroll between these tables and the
 * screen around them, with canScroll as each list's own share of that state.
 */
#include "src/promotions/channel/TLFQGSYList.h"

#include "src/home/content/TLMCommonTabTagItem.h"
#include "src/home/content/TLMGoodsListItem.h"
#include "src/home/content/TLMGoodsTemplet.h"
#include "src/home/content/TLMPromsCMS.h"
#include "src/home/content/TLMPromsCMSTempletItem.h"
#include "src/home/content/TLRPagePromsCMS_New.h"
#include "src/home/content/TLRPromsCMS_New.h"
#include "src/promotions/channel/TLFQGHeaderView.h"
#include "src/promotions/channel/TLFQGLoadMoreView.h"
#include "src/promotions/channel/TLFQGSYBaseVC.h"
#include "src/promotions/channel/TLFQGSYJump.h"
#include "src/promotions/channel/TLFQGSYViewModel.h"

#include "src/network/RequestFailure.h"
#include "src/network/TLCNetworkManager.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/ui/UICollectionViewFlowLayout.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TLFQGSYList)
TULO_REGISTER_CLASS(TLFQGSYCollectionCell)
TULO_REGISTER_CLASS(TLFQGSYCollectionList)
TULO_REGISTER_CLASS(TLQGSYCollectionListCell, TULO_CLASS_METHOD("getSizeWithModel:", [](const Values&) -> Value {
    // The size depends on the screen alone, so the model argument is dropped.
    return TLFQGSYBaseCell::sizeValue(TLQGSYCollectionListCell::getSizeWithModel(nullptr));
}))

namespace {

double listScreenWidth() { return UIScreen::mainScreen()->bounds().size.width; }
double listScreenHeight() { return UIScreen::mainScreen()->bounds().size.height; }

const Json listCanScrollInfo { { "canScroll", "1" } };

// Type checks come before the read because get<std::string>() throws on a JSON value that is not a
// string. The flag is the text "1", so a number 1 or a true does not count.
bool listSaysCanScroll(const NSNotification& notification)
{
    auto& info = notification.userInfo;
    return info.is_object() && info.contains("canScroll") && info["canScroll"].is_string()
        && info["canScroll"].get<std::string>() == "1";
}

}

// MARK: - The goods list of a slot

TLFQGSYList::~TLFQGSYList()
{
    NSNotificationCenter::defaultCenter().removeObserver(this);
    // The table may be held elsewhere for longer than this list, so it must stop calling back
    // here.
    if (tabView) {
        tabView->setDelegate(WeakRef<UITableViewDelegate>());
        tabView->setDataSource(WeakRef<UITableViewDataSource>());
    }
    cancelLoader();
}

void TLFQGSYList::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    arrayTempletList.clear();
}

// Without a slot the state is empty, which matches none of the coming, running or over states.
std::string TLFQGSYList::timeState() const { return tabItem ? tabItem->timeState : std::string(); }

void TLFQGSYList::cancelLoader()
{
    if (!viewModel)
        return;
    // Cleared before the cancels, so a cancel that reports back at once finds no block to call.
    viewModel->blockReqPageCMSFinished = nullptr;
    if (viewModel->reqPageCMS)
        viewModel->reqPageCMS->cancelRequest();
    if (viewModel->reqProductCMS)
        viewModel->reqProductCMS->cancelRequest();
    viewModel = nullptr;
}

// Binds the list to a slot, also when a reused page cell moves on to another one. The fields are
// set before the request because requestCMS passes on the index and key, and reqFinished filters
// by the slot's state. Clearing isLoadMore lets an empty first page show the warning instead of
// keeping the last slot's rows.
void TLFQGSYList::refreshQGPageDataWithIndex(long long index, const Ref<TLMCommonTabTagItem>& item)
{
    curPageIndex = index;
    tabItem = item;
    strKeyProms = item ? item->keyProms : "";
    isLoadMore = false;
    if (tabView)
        tabView->setContentOffset(CGPointMake(0, 0), false);
    requestCMS(true);
}

void TLFQGSYList::requestCMS(bool fromCache)
{
    cancelLoader();
    // Numbers the requests so that a late answer can be told apart: one made at generation 4 is
    // dropped once the next request has raised the counter to 5. Loading more keeps the same view
    // model and number, so its answer still passes.
    auto generation = ++_generation;
    viewModel = std::make_shared<TLFQGSYViewModel>();
    // Weak because the list owns the view model, which owns this block; a strong capture would be
    // a cycle.
    WeakRef<TLFQGSYList> weakSelf = self<TLFQGSYList>();
    viewModel->blockReqPageCMSFinished = [weakSelf, generation](const Ref<TLMPromsCMS>& page, bool loadMore) {
        auto strongSelf = weakSelf.lock();
        if (strongSelf && strongSelf->_generation == generation)
            strongSelf->reqFinished(page, loadMore);
    };
    viewModel->refreshQGPageDataWithIndex(curPageIndex, strKeyProms, fromCache);
}

// Takes first loads and further ones alike. With floors, it rebuilds the rows; without, it keeps
// the old rows if more was being loaded, or else empties the table and shows a warning. A null
// page counts as one without floors.
void TLFQGSYList::reqFinished(const Ref<TLMPromsCMS>& page, bool)
{
    auto protectedSelf = self<TLFQGSYList>();
    size_t floors = page ? page->templetList.size() : 0;
    if (floors > 0) {
        // An earlier empty answer may have switched scrolling off and left a warning up.
        if (tabView)
            tabView->scrollEnabled = true;
        if (warningView)
            warningView->setHidden(true);
        // The rows are replaced, not appended, so the page must carry the floors loaded before as
        // well.
        arrayTempletList.clear();
        intSingleTempCount = 0;
        bool ended = timeState() == TLFQGSYViewModel::timeStateOver;
        for (auto& floor : page->templetList) {
            bool single = floor && floor->goodsTemplet && floor->goodsTemplet->prodRowNum == 1;
            // An ended slot keeps only its one-per-row floors. With row numbers 1, 3, 1 it shows
            // two sections, a running slot three; intSingleTempCount is 2 in both.
            if (ended && !single)
                continue;
            arrayTempletList.push_back(floor);
            if (single)
                ++intSingleTempCount;
        }
        // Must precede the footer calls: on the first answer this is what creates tabView and
        // viewFooter.
        initTableView();
        viewFooter->setHasMore(page->haveMorePage);
        isLoading_ = false;
        viewFooter->loadDataSucessed(true);
        tabView->didLoadFinish();
        return;
    }
    if (viewFooter)
        viewFooter->loadDataSucessed(false);
    // Rows are already on screen, so the footer alone tells of the failure.
    if (isLoadMore)
        return;
    if (tabView)
        tabView->scrollEnabled = false;
    arrayTempletList.clear();
    initTableView();
    // A page that came without goods is empty; a failed load says why (the warning view tells an answer that came).
    auto network = TLCNetworkManager::shareManager();
    bool failed = RequestFailure::beingReported().kind != RequestFailure::Kind::None;
    // The empty-result text needs both no reported failure and a reachable network. In other
    // cases, a missing network manager included, the network text with its retry button is shown.
    if (!failed && network && network->networkStatus != TLNetworkStatus::NotReachable)
        initNoDataViewwWithImageName("warning_noResult", "宝贝没找到 T_T", true);
    else
        initNoDataViewwWithImageName("icon_wuwangluo", "网络被拐跑啦！", false);
    tabView->didLoadFinish();
}

void TLFQGSYList::initNoDataViewwWithImageName(const std::string& imageName, const std::string& title, bool isSuccess)
{
    // Takes the old warning off first, so that repeated failures do not stack views on the table.
    if (warningView)
        warningView->removeFromSuperview();
    warningView = nullptr;
    auto warning = std::make_shared<TLCWarningView>();
    WeakRef<TLFQGSYList> weakSelf = self<TLFQGSYList>();
    // A retry skips the cache, unlike the first load of a slot. The list is captured weakly
    // because it holds the warning.
    warning->initWarningViewWithIcon(UIImage::imageNamed(imageName), std::nullopt, title, tabView, [weakSelf](long) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->requestCMS(false);
    });
    auto size = frame().size;
    // Raised 69 points above the middle: in a list 460 high the centre lies at 230 - 49 - 20 =
    // 161.
    warning->setCenter(CGPointMake(size.width * 0.5, size.height * 0.5 - 49 - 20));
    if (!isSuccess)
        warning->setAryBtns(
            { NSBundle::mainBundle()->localizedStringForKey("WarningNoNet.Button", "", "WarningView") });
    warningView = warning;
    if (tabView)
        tabView->addSubview(warning);
}

// Builds the table on the first call and just reloads it on later ones, so callers use it for
// both. The early return also keeps the observers below from being added twice.
void TLFQGSYList::initTableView()
{
    if (tabView) {
        tabView->reloadData();
        return;
    }
    tabView = TLBTableView::getWithFrame(bounds(), self<TLFQGSYList>());
    tabView->setRowHeight(120);
    tabView->setFuncIsPullDownValid(false, false);
    addSubview(tabView);
    viewFooter = std::make_shared<TLFQGLoadMoreView>();
    viewFooter->initWithFrame(CGRectMake(0, 0, listScreenWidth(), 79));
    tabView->setTableFooterView(viewFooter);
    auto& center = NSNotificationCenter::defaultCenter();
    // Captured weakly so that the handlers do not keep the list alive; its destructor is what
    // removes them.
    WeakRef<TLFQGSYList> weakSelf = self<TLFQGSYList>();
    auto status = [weakSelf](const NSNotification& notification) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->scrollStatus(notification);
    };
    center.addObserver(self<TLFQGSYList>(), "goTop", nullptr, status);
    center.addObserver(self<TLFQGSYList>(), "leaveTop", nullptr, status);
    // Redraws from the floors already held, with no new request.
    center.addObserver(self<TLFQGSYList>(), "UpdateQGSYList", nullptr, [weakSelf](const NSNotification&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->initTableView();
    });
}

void TLFQGSYList::refreshPageDataWithPassTime(long long passTime)
{
    // The home reads the elapsed seconds from the notification's dictionary.
    NSNotificationCenter::defaultCenter().postNotificationName(
        "UpdateCommonTabStatus", nullptr, Json { { "PassTime", passTime } });
    // Skips the cache, since the slot's time has run out and a stored page could still describe
    // the old state.
    requestCMS(false);
}

// Grants or takes back this table's right to scroll. goTop counts only with the "1" flag, leaveTop
// without any check. The observers filter by no sender, so a leaveTop posted by one page resets
// the tables of the other live pages too.
void TLFQGSYList::scrollStatus(const NSNotification& notification)
{
    if (!tabView)
        return;
    if (notification.name == "goTop") {
        if (listSaysCanScroll(notification)) {
            canScroll = true;
            tabView->showsVerticalScrollIndicator = true;
        }
    } else if (notification.name == "leaveTop") {
        tabView->setContentOffset(CGPointMake(0, 0));
        canScroll = false;
        tabView->showsVerticalScrollIndicator = false;
    }
}

// Gives 0 for a section out of range, a null floor or one without goods data. A result of 1 or 3
// therefore proves that the floor and its goodsTemplet exist, and other methods here rely on that
// before they dereference them.
long long TLFQGSYList::prodRowNum(long section) const
{
    if (section < 0 || section >= static_cast<long>(arrayTempletList.size()))
        return 0;
    auto& floor = arrayTempletList[static_cast<size_t>(section)];
    return floor && floor->goodsTemplet ? floor->goodsTemplet->prodRowNum : 0;
}

std::optional<long> TLFQGSYList::numberOfSectionsInTableView(UITableView&)
{
    return static_cast<long>(arrayTempletList.size());
}

long TLFQGSYList::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    if (section < 0 || section >= static_cast<long>(arrayTempletList.size()))
        return 0;
    // A floor of this kind is a single row that gets the whole floor: 3 goods make 1 row, while a
    // one-per-row floor with 5 goods makes 5.
    if (prodRowNum(section) == 3)
        return 1;
    auto& floor = arrayTempletList[static_cast<size_t>(section)];
    return floor && floor->goodsTemplet ? static_cast<long>(floor->goodsTemplet->goodsList.size()) : 0;
}

std::optional<CGFloat> TLFQGSYList::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    long section = indexPath.section();
    if (section >= static_cast<long>(arrayTempletList.size()) || prodRowNum(section) == 1)
        return 120.0;
    // Keeps the 320 by 147 proportion at any width: 320 gives 147, 375 gives about 172.3. The
    // width is a double, so nothing is cut off by integer division.
    if (prodRowNum(section) == 3)
        return listScreenWidth() * 147 / 320;
    return TLFQGSYBaseCell::getSizeWithModel(arrayTempletList[static_cast<size_t>(section)]).height;
}

std::optional<CGFloat> TLFQGSYList::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    // Tiny rather than 0, because a grouped UITableView can take 0 as a request for its default
    // header height.
    return prodRowNum(section) == 1 ? 30.0 : 0.00001;
}

std::optional<CGFloat> TLFQGSYList::tableViewHeightForFooterInSection(UITableView&, long) { return 8.0; }

Ref<UITableViewCell> TLFQGSYList::tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    long section = indexPath.section();
    if (section >= static_cast<long>(arrayTempletList.size()))
        return std::make_shared<UITableViewCell>();
    auto floor = arrayTempletList[static_cast<size_t>(section)];
    auto identifier = TLFQGSYBaseCell::identifierWithModel(floor);
    auto cell = std::dynamic_pointer_cast<TLFQGSYBaseCell>(tableView.dequeueReusableCellWithIdentifier(identifier));
    if (!cell) {
        cell = std::dynamic_pointer_cast<TLFQGSYBaseCell>(ClassRegistry::shared().create(identifier));
        // The table must be given a cell, so a floor whose name makes no row class gets a plain
        // blank one.
        if (!cell) {
            auto blank = std::make_shared<UITableViewCell>();
            blank->initWithStyle(UITableViewCellStyle::Default, "");
            return blank;
        }
        cell->initWithStyle(UITableViewCellStyle::Default, identifier);
        cell->style = 1;
        // This block runs once per new cell; what can differ between uses is set after it, for
        // reused cells too.
        cell->rootVC = rootVC;
        cell->setIsDivider(true);
        WeakRef<TLFQGSYList> weakSelf = self<TLFQGSYList>();
        cell->blockLoginSuccess = [weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->initTableView();
        };
    }
    cell->setIndexPath(indexPath);
    cell->setIsShowDivider(true);
    cell->pageType = 0;
    // Set before handleModel, so that the row can read the slot's state while it fills itself.
    cell->timeState = timeState();
    long long rows = prodRowNum(section);
    // One-per-row floors hand over the single goods entry, three-per-row floors the whole floor.
    // With another row number the cell gets no model.
    if (rows == 1) {
        auto& goods = floor->goodsTemplet->goodsList;
        if (indexPath.row() < static_cast<long>(goods.size()))
            cell->handleModel(goods[static_cast<size_t>(indexPath.row())]);
    } else if (rows == 3) {
        cell->handleModel(floor);
    }
    return cell;
}

Ref<UIView> TLFQGSYList::tableViewViewForHeaderInSection(UITableView&, long section)
{
    if (prodRowNum(section) != 1)
        return nullptr;
    // A lone header is kept across reloads. With two or more such sections one view cannot stand
    // in both places, so a new one is made for each request.
    if (!headView || intSingleTempCount > 1) {
        headView = std::make_shared<TLFQGHeaderView>();
        headView->initWithFrame(CGRectMake(0, 0, listScreenWidth(), TLFQGHeaderView::height), true);
        WeakRef<TLFQGSYList> weakSelf = self<TLFQGSYList>();
        headView->blockDelayEndTime = [weakSelf](long long, long long passTime) {
            // Never inside the header's own tick.
            DispatchQueue::main()->async([weakSelf, passTime] {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->refreshPageDataWithPassTime(passTime);
            });
        };
    }
    auto state = timeState();
    std::string date;
    // The header gets the moment the state will change: the start for a coming slot, the end for a
    // running one, and an empty date otherwise.
    if (tabItem && state == TLFQGSYViewModel::timeStateComing)
        date = tabItem->rushBuyStartDate;
    else if (tabItem && state == TLFQGSYViewModel::timeStateRunning)
        date = tabItem->rushBuyEndDate;
    auto& floor = arrayTempletList[static_cast<size_t>(section)];
    headView->refreshDataWithTimeState(state, date, floor ? floor->serverTime : "");
    return headView;
}

void TLFQGSYList::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    long section = indexPath.section();
    // Besides choosing the kind of row, this guards the dereferences below.
    if (prodRowNum(section) != 1)
        return;
    auto& goods = arrayTempletList[static_cast<size_t>(section)]->goodsTemplet->goodsList;
    if (indexPath.row() >= static_cast<long>(goods.size()))
        return;
    // The shared instance is tracked with whatever context it holds, so it is set before the jump;
    // clearing btnTitle keeps an earlier tap's button from being sent with this one.
    auto jump = TLFQGSYJump::shareInstance();
    jump->timeState = timeState();
    jump->pageType = 0;
    jump->btnTitle = std::nullopt;
    TLFQGSYJump::jumpWithModel(Value(goods[static_cast<size_t>(indexPath.row())]), rootVC.lock(), 2);
}

// Pins the table while it may not scroll, gives up the right to scroll when pulled past the top,
// and asks for more floors near the end. The offset is read again after these steps, as they may
// have moved it.
void TLFQGSYList::scrollViewDidScroll(UIScrollView& scrollView)
{
    auto& center = NSNotificationCenter::defaultCenter();
    if (!canScroll) {
        center.postNotificationName("ScrollHorizon", nullptr, listCanScrollInfo);
        // The check for a non-zero offset stops the recursion: setting the offset may call this
        // method again, which then finds 0.
        if (scrollView.contentOffset().x != 0 || scrollView.contentOffset().y != 0)
            scrollView.setContentOffset(CGPointMake(0, 0));
    }
    if (scrollView.contentOffset().y < 0)
        center.postNotificationName("leaveTop", nullptr, listCanScrollInfo);
    double y = scrollView.contentOffset().y;
    // Needs a downward move close to the end, no load under way and more pages to come. With
    // content 2000 high in a frame of 460, loading starts at 1540 less loadMoreDistance.
    if (y > 0 && y > fltLastOffSetY_
        && y >= scrollView.contentSize().height - scrollView.frame().size.height - loadMoreDistance && !isLoading_
        && viewFooter && viewFooter->hasMore()) {
        auto network = TLCNetworkManager::shareManager();
        if (network && network->isConneted()) {
            isLoading_ = true;
            isLoadMore = true;
            if (viewModel)
                viewModel->loadMoreData();
            viewFooter->beginLoadData();
        } else {
            // Left unset without a network, so a later downward scroll can try again.
            isLoading_ = false;
            viewFooter->loadDataSucessed(false);
        }
    }
    // Stored last, because the test above compares against the offset of the previous call.
    fltLastOffSetY_ = y;
}

// reqFinished leaves isLoading_ set when a load brings no floors; clearing it here lets a later
// scroll ask again.
void TLFQGSYList::scrollViewDidEndDecelerating(UIScrollView&) { isLoading_ = false; }

// MARK: - The pages

void TLFQGSYCollectionCell::initWithFrame(const CGRect& frame)
{
    UICollectionViewCell::initWithFrame(frame);
    viewList = std::make_shared<TLFQGSYList>();
    // 108 is the 64 + 44 that the pager row takes off the screen height, so the list fills the
    // row: 460 on a screen 568 high. The two must change together.
    viewList->initWithFrame(CGRectMake(0, 0, listScreenWidth(), listScreenHeight() - 108));
    contentView()->addSubview(viewList);
}

void TLFQGSYCollectionList::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    initCollectionView();
}

void TLFQGSYCollectionList::initCollectionView()
{
    // Makes the call repeatable: reloadDataWithArrayTempletList calls it too, and must not add a
    // second collection.
    if (collectionView)
        return;
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    layout->setMinimumLineSpacing(0);
    layout->setMinimumInteritemSpacing(0);
    layout->setScrollDirection(UICollectionViewScrollDirection::Horizontal);
    // An item as large as the view, with no spacing, makes one page exactly one width, which the
    // index sum in scrollViewDidEndDecelerating depends on.
    layout->setItemSize(frame().size);
    collectionView = std::make_shared<UICollectionView>();
    collectionView->initWithFrame(CGRectMake(0, 0, frame().size.width, frame().size.height), layout);
    collectionView->setBackgroundColor(ControlStyle::rgbColor(230, 230, 230));
    collectionView->pagingEnabled = true;
    collectionView->showsHorizontalScrollIndicator = false;
    collectionView->registerClass<TLFQGSYCollectionCell>(cellIdentifier);
    collectionView->setDataSource(self<TLFQGSYCollectionList>());
    collectionView->setDelegate(self<TLFQGSYCollectionList>());
    addSubview(collectionView);
}

void TLFQGSYCollectionList::reloadDataWithArrayTempletList(const std::vector<Ref<TLMPromsCMSTempletItem>>& templets,
    const std::vector<Ref<TLMCommonTabTagItem>>& tabs, bool animated)
{
    // Both lists are stored before the reload, as the data source reads the tabs for its count and
    // cells.
    arrayTempletList = templets;
    arrayCommonTabTagList = tabs;
    initCollectionView();
    collectionView->reloadData();
    if (intCurIndex != 0)
        scrollToItemWithIndex(intCurIndex, animated);
}

void TLFQGSYCollectionList::scrollToItemWithIndex(long long index, bool animated)
{
    // Stored before the range check, so an index chosen before the tabs have arrived is kept and
    // applied by the next reload.
    intCurIndex = index;
    if (index < 0 || index >= static_cast<long long>(arrayCommonTabTagList.size()) || !collectionView)
        return;
    collectionView->scrollToItemAtIndexPath(
        NSIndexPath::indexPathForItem(static_cast<long>(index), 0), UICollectionViewScrollPosition::Right, animated);
}

long TLFQGSYCollectionList::collectionViewNumberOfItemsInSection(UICollectionView&, long)
{
    return static_cast<long>(arrayCommonTabTagList.size());
}

Ref<UICollectionViewCell> TLFQGSYCollectionList::collectionViewCellForItemAtIndexPath(
    UICollectionView& view, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<TLFQGSYCollectionCell>(
        view.dequeueReusableCellWithReuseIdentifier(cellIdentifier, indexPath));
    long item = indexPath.item();
    if (cell && item < static_cast<long>(arrayCommonTabTagList.size())) {
        auto& slot = arrayCommonTabTagList[static_cast<size_t>(item)];
        // Written into the slot before the list is bound to it, so the slot carries the pager's
        // server time from the start.
        if (slot)
            slot->serverTime = serverTime;
        cell->viewList->rootVC = rootVc;
        // Binding starts a load at once and cancels the one a reused cell had under way, so rootVC
        // is set first.
        cell->viewList->refreshQGPageDataWithIndex(item, slot);
    }
    return cell;
}

void TLFQGSYCollectionList::scrollViewDidScroll(UIScrollView&)
{
    // The pages post the same name with "1"; sideways movement posts "0".
    NSNotificationCenter::defaultCenter().postNotificationName("ScrollHorizon", nullptr, { { "canScroll", "0" } });
}

void TLFQGSYCollectionList::scrollViewWillBeginDecelerating(UIScrollView&)
{
    NSNotificationCenter::defaultCenter().postNotificationName("ScrollHorizon", nullptr, { { "canScroll", "0" } });
}

void TLFQGSYCollectionList::scrollViewDidEndDecelerating(UIScrollView& scrollView)
{
    auto target = delegate.lock();
    if (!target)
        return;
    double width = scrollView.frame().size.width;
    if (width <= 0)
        return;
    // Rounds to the nearest page: with a width of 320, an offset of 470 gives 1 and 500 gives 2.
    // The width check above prevents a division by zero.
    intCurIndex = static_cast<long long>(std::floor(scrollView.contentOffset().x / width + 0.5));
    target->collectionViewScrollToIndex(intCurIndex);
}

// MARK: - The pager row

CGSize TLQGSYCollectionListCell::getSizeWithModel(const Ref<NSObject>&)
{
    // The screen less 64 and 44 points of height: 320 by 568 gives 320 by 460.
    return CGSizeMake(listScreenWidth(), listScreenHeight() - 64 - 44);
}

void TLQGSYCollectionListCell::initWithFrame(const CGRect& frame)
{
    // Under its class name, so that the home's reloads keep the one pager.
    TLFQGSYBaseCell::initWithStyle(UITableViewCellStyle::Default, reuseIdentifier);
    setFrame(frame);
    viewList = std::make_shared<TLFQGSYCollectionList>();
    viewList->initWithFrame(frame);
    viewList->delegate = std::static_pointer_cast<TLFQGSYCollectionListDelegate>(self<TLQGSYCollectionListCell>());
    // curTagIndex is copied here, so it has to be set before this call to choose the first page.
    viewList->intCurIndex = curTagIndex;
    contentView()->addSubview(viewList);
}

void TLQGSYCollectionListCell::collectionViewScrollToIndex(long long index)
{
    // Passes the settled page on to the owner; without a block the swipe still changes the page
    // but nobody is told.
    if (blockScrollToIndex)
        blockScrollToIndex(index);
}
