/*
 * Fetches one activity's time groups and shows them as tabs over a table of goods. Each accepted
 * reply goes through replyArrived, which stores the groups, builds their entries and then draws
 * the tabs and the table. titleIndex ties the parts together: titleMArray, dataMArray and
 * _groupEntries follow the reply's order, and the table methods read the selected group through
 * selectedGoods. A tab change sets titleIndex and timeGroupID and asks the server again. pastTime
 * counts the seconds since the last reply was drawn and goes to the row countdowns, which call
 * back when a goods entry changes state.
 */
#include "src/promotions/activity/TLHomepageFlashSaleVC.h"

#include "src/promotions/activity/TLRushBuyGoodsCell.h"

#include "src/analytics/tables/TLActivityMaiMa.h"
#include "src/network/RequestFailure.h"
#include "src/network/SBRequest.h"
#include "src/network/TLCNetworkManager.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/base/TLToast.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIActivityIndicatorView.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITableView.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(
    TLHomepageFlashSaleVC, TULO_PROPERTY(activityId), TULO_PROPERTY(activityName), TULO_PROPERTY(prop27))

namespace {

double flashSaleWidth() { return UIScreen::mainScreen()->bounds().size.width; }
double flashSaleHeight() { return UIScreen::mainScreen()->bounds().size.height; }

constexpr const char* limitBuyPath = "/promotion/homepagelimitbuy/homePageLimitbuy.jsp";
constexpr double tabWidth = 105;
// Tab tags count from here, so titleBtnClick gets the index back by subtraction: tag 1002 is index
// 2, the third tab.
constexpr long long firstTabTag = 1000;

// At y 32 with a height of 2, the marker fills the bottom edge of the 34-point tab strip.
void placeLine(UIView& line, double x, double width) { line.setFrame(CGRectMake(x, 32, width, 2)); }

}

TLHomepageFlashSaleVC::~TLHomepageFlashSaleVC()
{
    // The run loop keeps a scheduled timer alive, so dropping the reference alone would leave it
    // ticking; it has to be invalidated.
    stopPastTimer();
    // Each countdown runs timers of its own, apart from pastTimer, and this is where the screen
    // stops them.
    for (auto& view : itemViewArray)
        view->stopTimers();
    NSNotificationCenter::defaultCenter().removeObserver(this);
    if (reqHomePageLimitbuy)
        reqHomePageLimitbuy->cancelRequest();
}

void TLHomepageFlashSaleVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    dataMArray = Json::array();
    titleMArray.clear();
    itemViewArray.clear();
    titleIndex = 0;
    isFirstRequest = true;
    // The name handed in by the opener serves as the title until loadData replaces it with the
    // reply's own.
    createNavBarViewWithTitle(activityName);
    createBackBtnAddTarget(TLBControlAction { self<TLHomepageFlashSaleVC>(), &TLHomepageFlashSaleVC::btnClickBack });
    createNavRightBtnWithItem(std::string("活动规则"),
        TLBControlAction { self<TLHomepageFlashSaleVC>(), &TLHomepageFlashSaleVC::activityRuleBtnClick });
    actiIndicator = std::make_shared<UIActivityIndicatorView>();
    actiIndicator->initWithActivityIndicatorStyle(UIActivityIndicatorViewStyle::White);
    actiIndicator->setFrame(CGRectMake(280, 32, 20, 20));
    actiIndicator->setBackgroundColor(UIColor::clearColor());
    actiIndicator->setHidesWhenStopped(true);
    if (superNavBarView)
        superNavBarView->addSubview(actiIndicator);
    // The table is first made when a reply is drawn, so tView stays null for as long as no request
    // has succeeded. Code that touches it outside drawTableView must test it.
    if (TLCNetworkManager::shareManager()->currentNetworkStatus() != TLNetworkStatus::NotReachable)
        requestData();
    // The observer blocks hold the screen weakly. A strong reference would keep it alive through
    // the notification center, and the destructor that removes the observers would not run.
    WeakRef<TLHomepageFlashSaleVC> weakSelf = self<TLHomepageFlashSaleVC>();
    auto& center = NSNotificationCenter::defaultCenter();
    center.addObserver(
        self<TLHomepageFlashSaleVC>(), "applicationDidBecomeActive", nullptr, [weakSelf](const NSNotification&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->handleNotify();
        });
    center.addObserver(
        self<TLHomepageFlashSaleVC>(), "shouldPopToRootViewController", nullptr, [weakSelf](const NSNotification&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->handleDeallocNotify();
        });
}

void TLHomepageFlashSaleVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false, true);
}

void TLHomepageFlashSaleVC::didMoveToParentViewController(const Ref<UIViewController>& parent)
{
    SBViewController::didMoveToParentViewController(parent);
    // A null parent means that the screen has left its container. Only the elapsed-seconds timer
    // stops here; the row countdowns are left to the destructor.
    if (!parent)
        stopPastTimer();
}

Ref<UIButton> TLHomepageFlashSaleVC::rulesButton() const
{
    // The result is null when there is no navigation bar, so callers test it before they use the
    // button.
    return superNavBarView ? superNavBarView->btnRight() : nullptr;
}

void TLHomepageFlashSaleVC::requestData()
{
    Json parameters = { { "activityId", activityId } };
    // timeGroupID stays empty until a tab is tapped. The key is then left out of the request, and
    // the reply's "isCurrTimeGroup" mark decides the selection.
    if (!timeGroupID.empty())
        parameters["timeGroupID"] = timeGroupID;
    req_HomePageLimitbuy_URL(parameters);
}

void TLHomepageFlashSaleVC::req_HomePageLimitbuy_URL(const Json& parameters)
{
    // Nothing clears the reference after a reply, so the request cancelled here may be one that
    // has already finished.
    if (reqHomePageLimitbuy)
        reqHomePageLimitbuy->cancelRequest();
    auto request = std::make_shared<SBRequest>();
    reqHomePageLimitbuy = request;
    request->setNetHUDShowView(view());
    // The screen's own toast reports a failure.
    request->setIsNotShowToastView(true);
    request->setReqParams(parameters);
    request->setReqUrl(TLComUtilReqURL::getDefaultUrl() + "/mobile" + limitBuyPath);
    // The screen owns the request, so callbacks that owned the screen in turn would close a ring
    // of references. With a weak one, a reply that comes after the screen is gone does nothing.
    WeakRef<TLHomepageFlashSaleVC> weakSelf = self<TLHomepageFlashSaleVC>();
    request->reqSuccess(
        [weakSelf](TLBaseDataRequest& done, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->replyArrived(done.idHandleredResult);
        },
        [weakSelf](TLBaseDataRequest& done, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            auto toast = std::make_shared<TLToast>();
            // A time-out, a 502 or a refusal without words has no reason of its own to show.
            toast->initWithView(strongSelf->view(), RequestFailure::ofAnswer(done.idHandleredResult).message(), 2);
            toast->show();
            // With no groups shown yet the page would stay empty: the failure's view asks for it again.
            if (strongSelf->dataMArray.empty())
                strongSelf->showLoadDataFailedOnSelfAndReload(
                    reloadWhileAlive(strongSelf, &TLHomepageFlashSaleVC::requestData));
        },
        [](TLBaseDataRequest&) {});
}

void TLHomepageFlashSaleVC::replyArrived(const Json& reply)
{
    // A reply that is not marked "Y" changes nothing: the groups, tabs and countdowns of the last
    // good reply stay on screen.
    if (!reply.is_object() || reply.value("isSuccess", Json()) != "Y")
        return;
    auto info = reply.value("activityInfo", Json());
    // A missing or wrongly typed part becomes an empty object or array, so the code below can read
    // fields and loop without testing again.
    activityInfoDict = info.is_object() ? info : Json::object();
    auto groups = reply.value("timeGroupList", Json());
    dataMArray = groups.is_array() ? groups : Json::array();
    _groupEntries.clear();
    // A malformed group still gets its list, built from a null value. Skipping it would shift the
    // later groups, and titleIndex would then pick the wrong goods.
    for (auto& group : dataMArray)
        _groupEntries.push_back(
            TLRushBuyGoodsEntry::entriesOf(group.is_object() ? group.value("rushBuyGoodsList", Json()) : Json()));
    if (!dataMArray.empty()) {
        // This runs for each reply that has groups, tab changes included, and renews
        // activityMaiMa, whose pageName openEntryAt passes on.
        sendBCL();
        titleMArray.clear();
        for (size_t index = 0; index < dataMArray.size(); ++index) {
            titleMArray.push_back(JsonField::text(dataMArray[index], "timeGroupName"));
            // A reply for a group the user chose keeps that choice, whatever group the server marks.
            if (isFirstRequest && timeGroupID.empty() && JsonField::text(dataMArray[index], "isCurrTimeGroup") == "Y")
                titleIndex = static_cast<long long>(index);
        }
    }
    // The flag is cleared only in drawTopView, when the tabs are built with a later group than the
    // first selected. Until then each accepted reply sets the title and the rules button again.
    if (isFirstRequest)
        loadData(activityInfoDict);
    // The titles must be in place before both calls: their number decides whether there is a tab
    // strip and how far down the new table starts.
    drawTopView();
    drawTableView();
}

void TLHomepageFlashSaleVC::sendBCL()
{
    activityMaiMa = TLActivityMaiMa::sendActivityBCLWithDic(Json(), Json(activityName), Json("1"), Json(prop27));
}

void TLHomepageFlashSaleVC::loadData(const Json& activityInfo)
{
    title = JsonField::text(activityInfo, "activityName");
    if (superNavBarView)
        superNavBarView->setIdNavTitle(title);
    // The button is hidden first and comes back only through stopActivityIndicatorView. An
    // activity without an "activityDesc" returns below before that is scheduled, so its button
    // stays hidden.
    auto button = rulesButton();
    if (button)
        button->setHidden(true);
    if (JsonField::text(activityInfo, "activityDesc").empty())
        return;
    actiIndicator->startAnimating();
    WeakRef<TLHomepageFlashSaleVC> weakSelf = self<TLHomepageFlashSaleVC>();
    // The spinner runs for a fixed half second that does not depend on any loading. The weak
    // reference lets the screen go if the user leaves within that time.
    DispatchQueue::main()->after(0.5, [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->stopActivityIndicatorView();
    });
}

void TLHomepageFlashSaleVC::stopActivityIndicatorView()
{
    actiIndicator->stopAnimating();
    if (auto button = rulesButton())
        button->setHidden(false);
}

void TLHomepageFlashSaleVC::drawTopView()
{
    long long count = static_cast<long long>(titleMArray.size());
    // One group needs no tabs. The strip is built once: later replies stop here, so the captions
    // and the number of tabs stay those of the reply that built it.
    if (count < 2 || titleScrollView)
        return;
    double width = flashSaleWidth();
    titleScrollView = std::make_shared<UIScrollView>();
    titleScrollView->initWithFrame(CGRectMake(0, 64, width, 34));
    titleScrollView->setBackgroundColor(ControlStyle::rgbColor(204, 204, 204));
    titleScrollView->showsHorizontalScrollIndicator = false;
    titleScrollView->setContentSize(CGSizeMake(tabWidth * static_cast<double>(count), 34));
    view()->addSubview(titleScrollView);
    // True when the strip is first built with a later group selected; the marker and the scroll
    // position then have to start away from the left edge.
    bool startsLater = isFirstRequest && titleIndex > 0;
    if (startsLater)
        isFirstRequest = false;
    long long selected = startsLater ? titleIndex : 0;
    lineView = std::make_shared<UIView>();
    lineView->initWithFrame(CGRectZero);
    lineView->setBackgroundColor(ControlStyle::rgbColor(239, 48, 48));
    auto separator = [this](double x) {
        auto line = std::make_shared<UIImageView>();
        line->initWithFrame(CGRectMake(x, 11, 2, 12));
        line->setImage(UIImage::imageNamed("line"));
        titleScrollView->addSubview(line);
    };
    for (long long index = 0; index < count; ++index) {
        auto button = UIButton::buttonWithType(UIButtonType::Custom);
        double x = static_cast<double>(index);
        // Two tabs share 320 points evenly. Three or more take 105 points each and scroll, shifted
        // by 2 points: index 2 starts at 105 * 2 + 2 = 212.
        if (count == 2)
            button->setFrame(CGRectMake(160 * x, 0, 160, 34));
        else
            button->setFrame(CGRectMake(tabWidth * x + 2, 0, startsLater ? width / 3 : tabWidth, 34));
        button->tag = firstTabTag + index;
        button->setTitle(titleMArray[static_cast<size_t>(index)], UIControlState::Normal);
        button->titleLabel()->setFont(UIFont::systemFontOfSize(16));
        button->setTitleColor(ControlStyle::rgbColor(102, 102, 102), UIControlState::Normal);
        button->setTitleColor(ControlStyle::rgbColor(239, 48, 48), UIControlState::Selected);
        // Keeps two tabs from being pressed at the same time, which would send two choices at
        // once.
        button->exclusiveTouch = true;
        button->addTarget(
            self<TLHomepageFlashSaleVC>(), &TLHomepageFlashSaleVC::titleBtnClick, UIControlEvents::TouchUpInside);
        titleScrollView->addSubview(button);
        if (index == selected) {
            button->setSelected(true);
            currentBtn = button;
        }
        if (startsLater && count >= 3 && index >= 1)
            separator(tabWidth * x + 2);
    }
    if (count == 2) {
        // The separator is 2 points wide, so starting at 159 centres it on the boundary at 160.
        separator(159);
        placeLine(*lineView, 160 * static_cast<double>(selected), 160);
    } else if (startsLater) {
        // With three groups and the last one current, the marker starts at 105 * 2 + 2 + 2 = 214.
        double x = tabWidth * static_cast<double>(selected) + 2 + (count == 3 && selected == 2 ? 2 : 0);
        placeLine(*lineView, x, tabWidth);
        if (count >= 4) {
            // Leaves one tab visible before the selected one, or two before the last. With five
            // tabs, index 2 scrolls to 105 and index 4 to 210. The selected index is at least 1
            // here, so the offset cannot be negative.
            double offset = tabWidth * static_cast<double>(selected == count - 1 ? selected - 2 : selected - 1);
            titleScrollView->setContentOffset(CGPointMake(offset, 0), false);
        }
    } else {
        placeLine(*lineView, 0, tabWidth);
    }
    // Added after the buttons so that the marker is drawn over them.
    titleScrollView->addSubview(lineView);
}

void TLHomepageFlashSaleVC::titleBtnClick(UIControl& sender)
{
    long long chosen = sender.tag - firstTabTag;
    long long count = static_cast<long long>(titleMArray.size());
    // Tapping the selected tab sends no request. Up to the assignment further down, titleIndex
    // still holds the old tab, which the scroll direction and the marker's starting point depend
    // on.
    if (chosen == titleIndex)
        return;
    if (count >= 3) {
        if (count >= 4) {
            // Brings the tab before the chosen one to the left edge. With six tabs, going from 1
            // to 3 scrolls to 105 * 2 + 2 = 212, and going back from 3 to 2 scrolls to 105 - 2 =
            // 103. Near either end no offset is set and the strip stays where it is.
            std::optional<double> offset;
            if (chosen > titleIndex && chosen >= 2 && count - chosen >= 2)
                offset = tabWidth * static_cast<double>(chosen - 1) + 2;
            else if (chosen < titleIndex && chosen >= 1 && count - chosen >= 3)
                offset = tabWidth * static_cast<double>(chosen - 1) - 2;
            if (offset)
                titleScrollView->setContentOffset(CGPointMake(*offset, 0), true);
        }
        double k = chosen >= 1 ? 3 : 0;
        double last = chosen == count - 1 ? 2 : 0;
        // The marker is first put at the old tab without animation, so the slide starts there.
        // With three tabs, going from 0 to 2 moves it from 3 to 210 + 3 + 2 = 215.
        placeLine(*lineView, tabWidth * static_cast<double>(titleIndex) + k, tabWidth);
        // The block holds the marker itself and not the screen, so an animation under way does not
        // keep the screen alive.
        auto line = lineView;
        double target = tabWidth * static_cast<double>(chosen) + k + last;
        UIView::animateWithDuration(0.5, [line, target] { placeLine(*line, target, tabWidth); });
    } else if (count == 2) {
        placeLine(*lineView, 160 * static_cast<double>(titleIndex), 160);
        auto line = lineView;
        double target = 160 * static_cast<double>(chosen);
        UIView::animateWithDuration(0.5, [line, target] { placeLine(*line, target, 160); });
    }
    titleIndex = chosen;
    if (currentBtn)
        currentBtn->setSelected(false);
    currentBtn = std::dynamic_pointer_cast<UIButton>(sender.self<UIControl>());
    if (currentBtn)
        currentBtn->setSelected(true);
    // The tabs may outnumber the groups of a later reply, hence the range test. An empty id makes
    // requestData leave the group out.
    timeGroupID = chosen >= 0 && chosen < static_cast<long long>(dataMArray.size())
        ? JsonField::text(dataMArray[static_cast<size_t>(chosen)], "timeGroupID")
        : "";
    requestData();
}

const std::vector<RushBuyEntry>& TLHomepageFlashSaleVC::selectedGoods()
{
    // The function returns a reference, so the empty case needs a list that outlives the call. A
    // reference into _groupEntries holds only until the next accepted reply rebuilds it.
    static const std::vector<RushBuyEntry> none;
    if (titleIndex < 0 || titleIndex >= static_cast<long long>(_groupEntries.size()))
        return none;
    return _groupEntries[static_cast<size_t>(titleIndex)];
}

void TLHomepageFlashSaleVC::reset()
{
    // Without this stop, each accepted reply would add another timer and pastTime would run
    // several seconds per second.
    stopPastTimer();
    pastTime = 0;
    WeakRef<TLHomepageFlashSaleVC> weakSelf = self<TLHomepageFlashSaleVC>();
    pastTimer = TLNewRushBuyTimeView::secondTimerInCommonModes([weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->timerHandle();
    });
}

void TLHomepageFlashSaleVC::timerHandle() { ++pastTime; }

void TLHomepageFlashSaleVC::stopPastTimer()
{
    // Safe to repeat: the back button, the parent change, the notification and the destructor may
    // all come here, and a null timer is skipped.
    if (pastTimer)
        pastTimer->invalidate();
    pastTimer = nullptr;
}

void TLHomepageFlashSaleVC::drawTableView()
{
    // The reset comes before the reload because the rows built by the reload pass pastTime on, and
    // the new entries' delays count from this reply.
    reset();
    if (tView) {
        tView->reloadData();
        return;
    }
    bool hasTabs = titleMArray.size() >= 2;
    // 98 is the 64 points above the strip plus its 34. On a screen 568 points high the table gets
    // 470 points with tabs and 504 without.
    double top = hasTabs ? 98 : 64;
    double tabs = hasTabs ? 34 : 0;
    tView = std::make_shared<UITableView>();
    tView->initWithFrame(CGRectMake(0, top, flashSaleWidth(), flashSaleHeight() - 64 - tabs), UITableViewStyle::Plain);
    tView->separatorStyle = UITableViewCellSeparatorStyle::None;
    tView->setBackgroundColor(UIColor::clearColor());
    tView->setDelegate(self<TLHomepageFlashSaleVC>());
    tView->setDataSource(self<TLHomepageFlashSaleVC>());
    view()->addSubview(tView);
}

void TLHomepageFlashSaleVC::didRushBuyStateChanged()
{
    // No request is needed: the countdown has already written the new state into the shared entry,
    // and the reload reads it from there.
    if (tView)
        tView->reloadData();
}

long TLHomepageFlashSaleVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    auto& goods = selectedGoods();
    // An empty group still reports one row, which carries the "暂无商品" text. The height and cell
    // methods make the same test and must change together with this one.
    return goods.empty() ? 1 : static_cast<long>(goods.size());
}

std::optional<CGFloat> TLHomepageFlashSaleVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return selectedGoods().empty() ? 45 : TLRushBuyGoodsCell::smallHeight;
}

Ref<UITableViewCell> TLHomepageFlashSaleVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto& goods = selectedGoods();
    if (goods.empty() || indexPath.row() >= static_cast<long>(goods.size())) {
        auto cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "Cell");
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        cell->textLabel()->setText("暂无商品");
        cell->textLabel()->setTextAlignment(NSTextAlignment::Center);
        cell->textLabel()->setFont(UIFont::systemFontOfSize(15));
        cell->textLabel()->setTextColor(ControlStyle::rgbColor(153, 153, 153));
        return cell;
    }
    // An empty queue leaves the pointer null and a new cell is built. The build step with its
    // button action runs once per cell; a reused cell is only filled again.
    auto cell = std::dynamic_pointer_cast<TLRushBuyGoodsCell>(tableView.dequeueReusableCellWithIdentifier("smallCell"));
    if (!cell) {
        cell = std::make_shared<TLRushBuyGoodsCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "smallCell");
        cell->buildWithIsBig(
            false, TLBControlAction { self<TLHomepageFlashSaleVC>(), &TLHomepageFlashSaleVC::goodsBtnClicked });
    }
    auto entry = goods[static_cast<size_t>(indexPath.row())];
    cell->fillWithEntry(*entry, indexPath);
    // The elapsed seconds go along for rows that first appear some time after the reply.
    // itemViewArray is the list that the destructor walks to stop the timers.
    cell->placeCountdown(TLRushBuyGoodsCell::countdownFor(
        itemViewArray, entry, TLRushBuyGoodsCell::smallFlag, pastTime, self<TLHomepageFlashSaleVC>()));
    return cell;
}

void TLHomepageFlashSaleVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, true);
    openEntryAt(indexPath);
}

void TLHomepageFlashSaleVC::goodsBtnClicked(UIControl& sender)
{
    auto* button = dynamic_cast<TLBButton*>(&sender);
    if (button && button->indexPath)
        openEntryAt(*button->indexPath);
}

void TLHomepageFlashSaleVC::openEntryAt(const NSIndexPath& indexPath)
{
    auto& goods = selectedGoods();
    // The placeholder row can be tapped too: with no goods, row 0 is already out of range and
    // nothing opens.
    if (indexPath.row() < 0 || indexPath.row() >= static_cast<long>(goods.size()))
        return;
    auto& entry = *goods[static_cast<size_t>(indexPath.row())];
    TLRushBuyGoodsCell::openGoodsPage(
        entry, navigationController(), activityMaiMa ? activityMaiMa->pageName : std::string(), activityName);
}

void TLHomepageFlashSaleVC::activityRuleBtnClick(UIControl&)
{
    // The rules screen is created by its registered name, so this code does not depend on its
    // header. If the name gives no view controller, the tap does nothing.
    auto rules = ClassRegistry::shared().create("TLActivityRuleViewController");
    auto screen = std::dynamic_pointer_cast<UIViewController>(rules);
    auto navigation = navigationController();
    if (!screen || !navigation)
        return;
    // The rules are handed over before the push, so the screen has them by the time it is shown.
    screen->performSelector("setActivityDict:", { Value(activityInfoDict) });
    navigation->pushViewController(screen, true);
}

void TLHomepageFlashSaleVC::btnClickBack(UIControl&)
{
    actiIndicator->stopAnimating();
    stopPastTimer();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLHomepageFlashSaleVC::handleNotify()
{
    // Timers do not tick while the app is suspended, so the counts fall behind and a new reply
    // sets them right. A group without goods has no countdown to correct.
    if (isFirstResponderController() && !selectedGoods().empty())
        requestData();
}

void TLHomepageFlashSaleVC::handleDeallocNotify() { stopPastTimer(); }
