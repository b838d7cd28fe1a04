/*
 * Builds a table of one or two sections from the floors of modelCMS and keeps the slot bar and the
 * pager of goods lists on the same curTagIndex. initVariable picks out the banner flag and the
 * slots; section numbers, heights and cells follow from those two, so it has to run before
 * initTableView. Notifications then steer the screen: some open or close the outer scrolling
 * through canScroll, others refresh the slots' time states. scrollViewDidScroll passes the
 * scrolling on by posting goTop.
 */
#include "src/promotions/channel/TLFQGShouYeVC.h"

#include "src/home/content/TLMCommonTabTagItem.h"
#include "src/home/content/TLMPromsCMS.h"
#include "src/home/content/TLMPromsCMSTempletItem.h"
#include "src/promotions/channel/TLFQGSYViewModel.h"
#include "src/promotions/channel/TLFQGTools.h"
#include "src/promotions/channel/TLQGSYShouJiaoCell.h"

#include "src/analytics/tables/TLFQGSYBCL.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITabBarController.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

TULO_REGISTER_CLASS(TLFQGShouYeVC, TULO_PROPERTY(pageName), TULO_PROPERTY(curTagIndex))

namespace {

double homeScreenWidth() { return UIScreen::mainScreen()->bounds().size.width; }
double homeScreenHeight() { return UIScreen::mainScreen()->bounds().size.height; }

constexpr const char* homeBecameActive = "applicationDidBecomeActive";

}

TLFQGShouYeVC::~TLFQGShouYeVC() { NSNotificationCenter::defaultCenter().removeObserver(this); }

void TLFQGShouYeVC::viewDidLoad()
{
    TLFQGSYBaseVC::viewDidLoad();
    initTableView();
    auto& center = NSNotificationCenter::defaultCenter();
    WeakRef<TLFQGShouYeVC> weakSelf = self<TLFQGShouYeVC>();
    auto scroll = [weakSelf](const NSNotification& notification) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->acceptScrollMsg(notification);
    };
    center.addObserver(self<TLFQGShouYeVC>(), "leaveTop", nullptr, scroll);
    center.addObserver(self<TLFQGShouYeVC>(), "ScrollHorizon", nullptr, scroll);
    center.addObserver(self<TLFQGShouYeVC>(), "UpdateCommonTabStatus", nullptr, [weakSelf](const NSNotification& n) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->updateCommonTabTagTemplet(n);
    });
    center.addObserver(self<TLFQGShouYeVC>(), homeBecameActive, nullptr, [weakSelf](const NSNotification&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->handleNotifyActive();
    });
}

// Reads modelCMS, which must be set beforehand; without it the banner flag is simply false. Null
// floors are skipped, and if several floors carry slots the last one wins.
void TLFQGShouYeVC::initVariable()
{
    hasFocusPhoto = false;
    if (!modelCMS)
        return;
    for (auto& floor : modelCMS->templetList) {
        if (!floor)
            continue;
        if (floor->templetCode == "focusPhotoListTemplet")
            hasFocusPhoto = true;
        else if (floor->templetCode == "commonTabTagTemplet")
            commonTabTagTemplet = floor->commonTabTagTemplet;
    }
}

// Doubles as the reload: the first call that has something to show builds the table, later ones
// only reload it, which handleNotifyActive relies on.
void TLFQGShouYeVC::initTableView()
{
    if (commonTabTagTemplet.empty() && !hasFocusPhoto) {
        showEmptyViewOnSelf();
        return;
    }
    if (tableView) {
        tableView->reloadData();
        return;
    }
    tableView = std::make_shared<TLCRecognizerTableView>();
    tableView->initWithFrame(CGRectMake(0, 64, homeScreenWidth(), homeScreenHeight() - 64), UITableViewStyle::Plain);
    tableView->setDataSource(self<TLFQGShouYeVC>());
    tableView->setDelegate(self<TLFQGShouYeVC>());
    tableView->setFuncIsPullDownValid(false, false);
    // The clear footer gives the outer table room to travel beyond the banner, where
    // scrollViewDidScroll stops it. With a screen height of 800 and a banner of 150, the content
    // is 150 + 44 + 692 + 49 = 935 in a frame of 736, so the offset could reach 199 but is held at
    // 150.
    auto footer = std::make_shared<UIView>();
    footer->initWithFrame(CGRectMake(0, 0, homeScreenWidth(), 49));
    footer->setBackgroundColor(UIColor::clearColor());
    tableView->setTableFooterView(footer);
    view()->addSubview(tableView);
}

void TLFQGShouYeVC::viewDidAppear(bool animated)
{
    TLFQGSYBaseVC::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
    NSNotificationCenter::defaultCenter().postNotificationName("UpdateQGSYList");
}

void TLFQGShouYeVC::btnClickBack(UIControl&)
{
    // The pop goes through the navigation controller that holds the tab bar controller, so it
    // leaves the whole channel and not just this tab; without one nothing happens.
    auto channel = tabBarController();
    if (auto navigation = channel ? channel->navigationController() : nullptr)
        navigation->popToRootViewControllerAnimated(true);
}

std::optional<long> TLFQGShouYeVC::numberOfSectionsInTableView(UITableView&) { return hasFocusPhoto ? 2 : 1; }

long TLFQGShouYeVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

std::optional<CGFloat> TLFQGShouYeVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // The pager fills what the fixed 64 points and the bar leave: 800 - 64 - 44 = 692, or 736 when
    // there are no slots and the bar has no height.
    if (indexPath.section() == pagerSection())
        return homeScreenHeight() - 64 - barHeight();
    Ref<TLMPromsCMSTempletItem> first = modelCMS && !modelCMS->templetList.empty() ? modelCMS->templetList[0] : nullptr;
    bannerRowHeight = TLQGSYShouJiaoCell::getSizeWithModel(first).height;
    return bannerRowHeight;
}

std::optional<CGFloat> TLFQGShouYeVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    return section == pagerSection() ? barHeight() : 0.0;
}

Ref<UIView> TLFQGShouYeVC::tableViewViewForHeaderInSection(UITableView&, long section)
{
    if (section != pagerSection() || !modelCMS || commonTabTagTemplet.empty())
        return nullptr;
    // The section number doubles as the floor's position: the slots' floor must be templetList[1]
    // below a banner, or templetList[0] without one. With any other order no bar is made.
    if (section >= static_cast<long>(modelCMS->templetList.size()))
        return nullptr;
    auto& floor = modelCMS->templetList[static_cast<size_t>(section)];
    if (!floor || floor->templetCode != "commonTabTagTemplet")
        return nullptr;
    categaryBar = std::make_shared<TLCategarySlideBar>();
    categaryBar->initWithFrame(CGRectMake(0, 0, homeScreenWidth(), slotBarHeight));
    categaryBar->setBackgroundColor(ControlStyle::rgbColor(239, 48, 48));
    categaryBar->delegate = std::static_pointer_cast<TLCategarySlideBarDelegate>(self<TLFQGShouYeVC>());
    categaryBar->setDataArray(commonTabTagTemplet);
    categaryBar->scrollToIndex(curTagIndex);
    return categaryBar;
}

Ref<UITableViewCell> TLFQGShouYeVC::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    if (indexPath.section() != pagerSection()) {
        Ref<TLMPromsCMSTempletItem> first
            = modelCMS && !modelCMS->templetList.empty() ? modelCMS->templetList[0] : nullptr;
        auto identifier = TLFQGSYBaseCell::identifierWithModel(first);
        auto cell = std::dynamic_pointer_cast<TLFQGSYBaseCell>(table.dequeueReusableCellWithIdentifier(identifier));
        if (!cell) {
            // The reuse identifier is also the name the registry creates the cell from. If no
            // TLFQGSYBaseCell results, the row falls through to the pager cell.
            cell = std::dynamic_pointer_cast<TLFQGSYBaseCell>(ClassRegistry::shared().create(identifier));
            if (cell) {
                cell->initWithStyle(UITableViewCellStyle::Default, identifier);
                cell->rootVC = self<TLFQGShouYeVC>();
            }
        }
        if (cell) {
            cell->handleModel(first);
            return cell;
        }
    }
    return pagerCell(table);
}

Ref<UITableViewCell> TLFQGShouYeVC::pagerCell(UITableView& table)
{
    auto cell = std::dynamic_pointer_cast<TLQGSYCollectionListCell>(
        table.dequeueReusableCellWithIdentifier(TLQGSYCollectionListCell::reuseIdentifier));
    if (!cell) {
        cell = std::make_shared<TLQGSYCollectionListCell>();
        cell->curTagIndex = curTagIndex;
        cell->initWithFrame(CGRectMake(0, 0, homeScreenWidth(), homeScreenHeight() - 64 - barHeight()));
        cell->viewList->intCurIndex = curTagIndex;
        cell->viewList->rootVc = self<TLFQGShouYeVC>();
    }
    collectionList = cell->viewList;
    // The table owned by this controller holds the cell, so a strong capture in the cell's block
    // would form a cycle and neither would be freed.
    WeakRef<TLFQGShouYeVC> weakSelf = self<TLFQGShouYeVC>();
    cell->blockScrollToIndex = [weakSelf](long long index) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->collectionViewScrollToIndex(index);
    };
    cell->viewList->reloadDataWithArrayTempletList(arrayTempletList, commonTabTagTemplet, true);
    return cell;
}

void TLFQGShouYeVC::selector(TLCategarySlideBar&, long long index)
{
    // This has to come before curTagIndex changes, since the distance is measured from the old
    // slot: from 2 to 3 it is 1 and the flag is true, from 0 to 3 it is 3 and the flag is false.
    if (collectionList)
        collectionList->scrollToItemWithIndex(index, std::llabs(curTagIndex - index) < 2);
    curTagIndex = index;
    sendBCLWithIndex(index);
}

void TLFQGShouYeVC::collectionViewScrollToIndex(long long index)
{
    // The pager has already moved, so only the bar is told to follow; selector does the reverse.
    if (categaryBar)
        categaryBar->scrollToIndex(index);
    curTagIndex = index;
    sendBCLWithIndex(index);
}

void TLFQGShouYeVC::sendBCLWithIndex(long long index)
{
    if (index < 0 || index >= static_cast<long long>(commonTabTagTemplet.size()))
        return;
    auto& slot = commonTabTagTemplet[static_cast<size_t>(index)];
    TLFQGSYBCL::qiangGouSYTrackStateBCLWithPageType(0, Json(pageName), Json(slot ? slot->tagName : ""), Json("首页"));
}

// Both callers get the same result whatever count they pass. The flag is cleared first and so
// speaks for the latest pass only.
void TLFQGShouYeVC::updateCommonTabTagTempletWithPassTime(long long)
{
    NSDateFormatter formatter;
    formatter.setDateFormat(TLFQGSYViewModel::dateFormat);
    auto now = formatter.stringFromDate(NSDate::date());
    isNeedRefreshCurPage = false;
    for (size_t index = 0; index < commonTabTagTemplet.size(); ++index) {
        auto& slot = commonTabTagTemplet[index];
        if (!slot)
            continue;
        // A slot from 10:00:00 to 12:00:00 is still running at 12:00:00, since the bounds count,
        // and over at 12:00:01; the pass that sees the change drops the slot's cached page and
        // raises the flag.
        auto state = TLFQGSYViewModel::compareStartDate(slot->rushBuyStartDate, slot->rushBuyEndDate, now);
        bool changed = state != slot->timeState;
        slot->timeState = state;
        if (changed) {
            // The position in the list is the cache key, so a null slot must keep its place for
            // the later indexes to match.
            TLFQGTools::removeCatheDataWithPageIndex(static_cast<long long>(index));
            isNeedRefreshCurPage = true;
        }
    }
    if (categaryBar)
        categaryBar->setDataArray(commonTabTagTemplet);
}

void TLFQGShouYeVC::updateCommonTabTagTemplet(const NSNotification& notification)
{
    long long passTime = 0;
    if (notification.userInfo.is_object())
        if (auto found = notification.userInfo.find("PassTime"); found != notification.userInfo.end())
            passTime = JsonNumber::integerOr<long long>(*found, 0);
    updateCommonTabTagTempletWithPassTime(passTime);
}

void TLFQGShouYeVC::handleNotifyActive()
{
    updateCommonTabTagTempletWithPassTime(0);
    if (isNeedRefreshCurPage)
        initTableView();
}

void TLFQGShouYeVC::acceptScrollMsg(const NSNotification& notification)
{
    // Closed unless the message says otherwise: only the text "1" opens the scrolling, while a
    // number 1, true or a missing entry leaves it closed.
    canScroll = false;
    if (notification.userInfo.is_object())
        if (auto found = notification.userInfo.find("canScroll"); found != notification.userInfo.end())
            canScroll = found->is_string() && found->get<std::string>() == "1";
}

void TLFQGShouYeVC::scrollViewDidScroll(UIScrollView& scrollView)
{
    // An offset set back here sends one more scroll event: it is the correction's own, not the finger's.
    if ((tableView && &scrollView != tableView.get()) || isSettingOffset)
        return;
    auto setOffset = [&](CGPoint point) {
        isSettingOffset = true;
        scrollView.setContentOffset(point);
        isSettingOffset = false;
    };
    // While scrolling is closed, the table is put back to the last offset it reached on its own.
    // offset is not updated on this path, so repeated events cannot creep away from it.
    if (!canScroll) {
        if (scrollView.contentOffset().y != offset.y || scrollView.contentOffset().x != offset.x)
            setOffset(offset);
        return;
    }
    double top = hasFocusPhoto ? bannerRowHeight : 0;
    // The previous state must be taken before the new one is worked out; the pair tells arriving
    // at the top from staying there.
    isTopIsCanNotMoveTabViewPre = isTopIsCanNotMoveTabView;
    if (scrollView.contentOffset().y >= top) {
        // With a banner of 150, an event at 163 is set back to 150. Arriving there posts goTop,
        // closes canScroll and stores the offset (0, 150), which later events are then held to.
        if (scrollView.contentOffset().y != top)
            setOffset(CGPointMake(0, top));
        isTopIsCanNotMoveTabView = true;
    } else {
        isTopIsCanNotMoveTabView = false;
    }
    const Json info { { "canScroll", "1" } };
    if (isTopIsCanNotMoveTabView && !isTopIsCanNotMoveTabViewPre) {
        NSNotificationCenter::defaultCenter().postNotificationName("goTop", nullptr, info);
        canScroll = false;
    } else if (isTopIsCanNotMoveTabView == isTopIsCanNotMoveTabViewPre) {
        // Covers a table that stays at the top after scrolling was opened again, and the page
        // without a banner: goTop is sent once more.
        if (!hasFocusPhoto || scrollView.contentOffset().y >= bannerRowHeight)
            NSNotificationCenter::defaultCenter().postNotificationName("goTop", nullptr, info);
    }
    offset = scrollView.contentOffset();
}
