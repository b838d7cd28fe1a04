/*
 * Runs the films tab: the now-showing and coming-soon lists share one table, and isHotShow decides
 * whose rows, scroll offset and paging guard are in use. Start-up takes the stored city or
 * Beijing, loads both lists and the adverts, then looks up the device's city and may offer a
 * switch. List, advert, city and film-detail requests share one HUD count; favourites and orders
 * are sent apart from it. Replies arrive at requestFinished or requestFail, which tell requests
 * apart by address and pass them to a handler. City changes travel as a notification that reloads
 * both lists from page one.
 */
#include "src/cinema/films/TLMovieVC.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/cinema/api/JSON.h"
#include "src/cinema/api/TLAdListModel.h"
#include "src/cinema/api/TLCityListItem.h"
#include "src/cinema/api/TLCityListModel.h"
#include "src/cinema/api/TLCityListRequest.h"
#include "src/cinema/api/TLHomeMovieListModel.h"
#include "src/cinema/api/TLMovieAdListRequest.h"
#include "src/cinema/api/TLMovieDetailModel.h"
#include "src/cinema/api/TLMovieDetailRequest.h"
#include "src/cinema/api/TLMovieHomePageRequest.h"
#include "src/cinema/city/TLBaiduLocationManager.h"
#include "src/cinema/city/TLCityListVC.h"
#include "src/cinema/core/MovieScreens.h"
#include "src/cinema/core/TLMovieBCLCode.h"
#include "src/cinema/core/TLMovieTabBarC.h"
#include "src/cinema/films/MovieToast.h"
#include "src/cinema/films/TLAdvertisementVC.h"
#include "src/cinema/films/TLMovieDetailVC.h"
#include "src/cinema/orders/TLMyMoiveTodayOrderView.h"
#include "src/cinema/orders/TLOrderListModel.h"
#include "src/cinema/orders/TLOrderListRequest.h"
#include "src/foundation/TLBTool.h"
#include "src/network/RequestFailure.h"
#include "src/ui/base/SBReachability.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCarouselPageControl.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITapGestureRecognizer.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <algorithm>

// The quoted names are what callers outside the class use to reach these members, so a rename has
// to be made in the string as well as in the method. Both methods return nothing, hence the empty
// Value.
TULO_REGISTER_CLASS(TLMovieVC, TULO_PROPERTY(strPageName),
    TULO_METHOD("tldOp_loginSuccessAndWillDismiss",
        [](TLMovieVC& screen, const Values&) -> Value {
            screen.tldOp_loginSuccessAndWillDismiss();
            return {};
        }),
    TULO_METHOD("tldOp_noLoginAndCancel", [](TLMovieVC& screen, const Values&) -> Value {
        screen.tldOp_noLoginAndCancel();
        return {};
    }))

namespace {

constexpr const char* hotTitle = "热映影片";
constexpr const char* willTitle = "即将上映";
constexpr const char* emptyText = "一起晚餐、看电影怎么样？\n在我们活着的时间里，一直一直...";

CGSize filmsScreenSize() { return UIScreen::mainScreen()->bounds().size; }

// A missing user object counts as logged out.
bool filmsUserIsLoggedIn()
{
    auto info = TLFBaseUserInfo::shared();
    return info && info->isLogined;
}

// A value that is absent or is not a string reads as empty text, so the city label can be filled
// without a check.
std::string storedText(const char* key)
{
    auto value = TLBTool::getNSUserDefaultsValueForKey(key);
    return value.is_string() ? value.get<std::string>() : std::string();
}

// Where the films tab asks for its city when the device has no fix.
constexpr CLLocationCoordinate2D unlocatedPoint { 39.983713, 116.314638 };

// Only the pixels past 6 from the left and 10 from the top stretch, so the rounded ends keep their
// shape at whatever width the button gets. A missing picture gives null.
Ref<UIImage> switchImage(const char* name)
{
    auto image = UIImage::imageNamed(std::string(name) + ".png");
    return image ? image->stretchableImageWithLeftCapWidth(6, 10) : nullptr;
}

}

// The banner's timer and the pending requests can outlive the screen's last reference, so both are
// stopped here. A new request member belongs in this list too.
TLMovieVC::~TLMovieVC()
{
    NSNotificationCenter::defaultCenter().removeObserver(this);
    if (displayView)
        displayView->stopTimer();
    for (const Ref<TLFMovieBaseReq>& request : std::initializer_list<Ref<TLFMovieBaseReq>> { hotMovieRequest,
             willMovieRequest, reflashWillMovieRequest, movieDetailRequest, adListRequest, cityDetailRequest,
             saveFavoriteMovieRequest, cancelFavoriteMovieRequest, orderListRequest })
        if (request)
            request->cancelRequest();
}

// The number of the page to ask for when this many rows are held, counted from 1. A part-filled
// page counts as a whole one: with a pageSize of 10, 0 rows give page 1, 10 rows give page 2 and
// 13 rows give page 3.
long long TLMovieVC::pageAfter(size_t rows) { return (static_cast<long long>(rows) + pageSize - 1) / pageSize + 1; }

// MARK: - Start-up

void TLMovieVC::viewDidLoad()
{
    TLBaseMovieVC::viewDidLoad();
    hotShowDataArray.clear();
    willShowDataArray.clear();
    locationManager = TLBaiduLocationManager::shareLocationManager();
    // The manager is shared, so it can still say "located" from earlier use. Clearing that makes
    // openLocation wait for the notification of the new fix instead of asking for a city with the
    // old one.
    if (locationManager->locationResault == TLBaiduLocationManager::located)
        locationManager->locationResault = TLBaiduLocationManager::notLocated;
    locationManager->sendLocation();
    firstComeIn = true;
    // The notification centre keeps the closure, so the closure holds the screen weakly; a strong
    // reference there would keep the screen from ever reaching its destructor, where the observer
    // is removed.
    WeakRef<TLMovieVC> weakSelf = self<TLMovieVC>();
    NSNotificationCenter::defaultCenter().addObserver(self<TLMovieVC>(), TLBaiduLocationManager::changeCityNotification,
        nullptr, [weakSelf](const NSNotification& notification) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->changeCityRefrash(notification);
        });
    // Both lists start with more to load, so a switch of list before the first reply still leaves
    // pulling for more open.
    isHotShow = hotMovieHasMore = willMovieHasMore = true;
    initNecessaryViews();
    noNetReflash();
}

// Start-up and the reload after a network failure both come through here. The city is settled
// before initRequest, which reads its region from currentCityDetail.
void TLMovieVC::noNetReflash()
{
    auto storedID = TLBTool::getNSUserDefaultsValueForKey("lastRegionID");
    auto storedName = TLBTool::getNSUserDefaultsValueForKey("LastRegionName");
    Ref<TLCityListItem> city;
    if (storedID.is_string() && storedName.is_string()) {
        city = TLCityListItem::itemWith(storedID.get<std::string>(), storedName.get<std::string>());
    } else {
        // Both defaults are written together, since readers accept the stored city only when the
        // name and the ID are both strings.
        city = TLCityListItem::beijing();
        TLBTool::setNSUserDefaultsValue(city->regionName, "LastRegionName");
        TLBTool::setNSUserDefaultsValue(city->regionID, "lastRegionID");
    }
    useCity(city);
    locationManager->LocalCityDetail = city;
    initRequest();
    if (SBReachability::currentNetworkStatus() != 0)
        openLocation();
}

// Keeps the screen, the shared manager and the label on one city. The label is looked up by tag
// because it does not exist while the ticket picture stands in its place; it is then skipped, and
// a label built later takes its text from LastRegionName.
void TLMovieVC::useCity(const Ref<TLCityListItem>& city)
{
    currentCityDetail = city;
    locationManager->cityDetail = city;
    if (auto label
        = std::dynamic_pointer_cast<UILabel>(titleRightView ? titleRightView->viewWithTag(cityLabelTag) : nullptr))
        label->setText(city ? city->regionName : std::string());
}

void TLMovieVC::openLocation()
{
    // noNetReflash can run more than once in the life of the screen. Without the flag each run
    // would register the handlers again, and one favourite removed elsewhere would lower its count
    // twice.
    if (!_observesLocation) {
        _observesLocation = true;
        WeakRef<TLMovieVC> weakSelf = self<TLMovieVC>();
        auto& center = NSNotificationCenter::defaultCenter();
        center.addObserver(self<TLMovieVC>(), TLBaiduLocationManager::locationNotification, nullptr,
            [weakSelf](const NSNotification& notification) {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->locationBack(notification);
            });
        center.addObserver(
            self<TLMovieVC>(), TLMovieTabBarC::loginNotification, nullptr, [weakSelf](const NSNotification&) {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->refrashRequest();
            });
        center.addObserver(self<TLMovieVC>(), "DelegateFavouriteMovieNotifation", nullptr,
            [weakSelf](const NSNotification& notification) {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->updateWillFavoriteListDel(notification);
            });
    }
    // A location result that is already in, good or failed, will not be announced again for these
    // new observers, so the city is asked for at once. Otherwise locationBack does it when the
    // notification comes.
    if (locationManager->locationResault != TLBaiduLocationManager::notLocated)
        initGetCityDetailRequest();
}

// Orders are asked for at each appearance, so a ticket bought on another screen shows up in the
// corner on return.
void TLMovieVC::viewWillAppear(bool animated)
{
    TLBaseMovieVC::viewWillAppear(animated);
    if (filmsUserIsLoggedIn())
        initOrderListRequest();
}

// The card hangs on the window and not on this screen's view, so it would stay over the next
// screen if it were not taken off here.
void TLMovieVC::viewWillDisappear(bool animated)
{
    TLBaseMovieVC::viewWillDisappear(animated);
    if (orders)
        orders->removeFromSuperview();
}

// MARK: - Views

void TLMovieVC::initNecessaryViews()
{
    createNavBarViewWithTitle(std::string());
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<TLMovieVC>(), &TLMovieVC::btnClickBack });
    createTitleButton();
    auto size = filmsScreenSize();
    titleRightView = std::make_shared<UIView>();
    titleRightView->initWithFrame(CGRectMake(size.width - 90, 20, 80, 44));
    titleRightView->setBackgroundColor(UIColor::clearColor());
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(self<TLMovieVC>(), &TLMovieVC::gestureTap);
    titleRightView->addGestureRecognizer(tap);
    superNavBarView->addSubview(titleRightView);
    // Fills the corner made just above. The orders array is still empty at start-up, so this first
    // pass shows the city.
    addTitleRightViewSubViews();
    createTableView();
}

// Two halves of one switch, where the disabled button is the chosen one: white title, its own
// picture, full alpha, and no reaction to another tap. On a screen 320 wide each is (320 - 184) /
// 2 = 68 wide; the left spans 92 to 160 and the right 158 to 226, so they overlap by 2 and no gap
// shows.
void TLMovieVC::createTitleButton()
{
    double width = (filmsScreenSize().width - 184) / 2;
    auto makeButton = [&](const CGRect& frame, const char* title, const char* normal, const char* disabled) {
        auto button = std::make_shared<UIButton>();
        button->initWithFrame(frame);
        button->setTitle(title, UIControlState::Normal);
        button->titleLabel()->setFont(UIFont::systemFontOfSize(14));
        button->setTitleColor(ControlStyle::rgbColor(73, 77, 85), UIControlState::Normal);
        button->setTitleColor(UIColor::whiteColor(), UIControlState::Disabled);
        button->setBackgroundImage(switchImage(normal), UIControlState::Normal);
        button->setBackgroundImage(switchImage(normal), UIControlState::Highlighted);
        button->setBackgroundImage(switchImage(disabled), UIControlState::Disabled);
        button->addTarget(self<TLMovieVC>(), &TLMovieVC::titleBtnClicked, UIControlEvents::TouchUpInside);
        superNavBarView->addSubview(button);
        return button;
    };
    leftButton = makeButton(CGRectMake(92, 28, width, 27), hotTitle, "movie_LeftBtn2", "movie_LeftBtn1");
    rightButton
        = makeButton(CGRectMake(92 + width - 2, 28, width, 27), willTitle, "movie_RightBtn2", "movie_RightBtn1");
    leftButton->setEnabled(false);
    leftButton->setAlpha(1);
    rightButton->setEnabled(true);
    rightButton->setAlpha(0.6);
}

void TLMovieVC::addTitleRightViewSubViews()
{
    // Works on a copy of the list, because removeFromSuperview changes the parent's own list
    // during the loop.
    for (auto& subview : std::vector<Ref<UIView>>(titleRightView->subviews()))
        subview->removeFromSuperview();
    // Today's orders win over the city: with at least one, the corner holds only the ticket
    // picture, and gestureTap tests the same array so that the tap does what the picture shows.
    if (!todayOrdersArray.empty()) {
        auto ticket = std::make_shared<UIImageView>();
        ticket->initWithFrame(CGRectMake(36, 0, 44, 44));
        ticket->setImage(UIImage::imageNamed("Film_Btn_Ticket"));
        titleRightView->addSubview(ticket);
        return;
    }
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(CGRectMake(0, 12, 60, 20));
    label->setBackgroundColor(UIColor::clearColor());
    label->setFont(UIFont::systemFontOfSize(15));
    label->setTextColor(ControlStyle::rgbColor(73, 77, 85));
    label->setTextAlignment(NSTextAlignment::Right);
    // The tag is how useCity, changeCityRefrash and cityLabelText find this label again; no member
    // holds it.
    label->tag = cityLabelTag;
    label->setText(storedText("LastRegionName"));
    titleRightView->addSubview(label);
    auto arrow = std::make_shared<UIImageView>();
    arrow->initWithFrame(CGRectMake(68, 19, 8, 5));
    arrow->setImage(UIImage::imageNamed("movie_jiantou.png"));
    titleRightView->addSubview(arrow);
}

void TLMovieVC::createTableView()
{
    auto size = filmsScreenSize();
    movieTableView = TLBTableView::getWithFrame(
        CGRectMake(0, 64, size.width, size.height - 64 - TLMovieTabBarC::barHeight), self<TLMovieVC>(),
        UITableViewStyle::Plain);
    movieTableView->setFuncIsPullDownValid(true, true);
    movieTableView->setUploadNoMoreKeyWord("客官，已经到底喽");
    view()->addSubview(movieTableView);
}

// Shows addArray as the table's header. An empty reply leaves a banner that is already up as it
// was, and a banner the person closed does not come back.
void TLMovieVC::createHeadView()
{
    if (closeAdd || addArray.empty())
        return;
    // The existing view is kept and only its pictures change; the timer is stopped first so that
    // it does not turn a page during the swap.
    if (displayView) {
        displayView->stopTimer();
        displayView->resetImageArray(addArray);
        return;
    }
    // The banner keeps a ratio of 320 to 50: a width of 320 gives a height of 50, and 640 gives
    // 100. The page dots start at four fifths of that height.
    double width = filmsScreenSize().width;
    displayView = TLTimerScllorViewDispayView::initWithFrame(CGRectMake(0, 0, width, width * 50 / 320), addArray);
    if (!displayView)
        return;
    auto pageControl = std::make_shared<TLCarouselPageControl>();
    pageControl->initWithFrame(CGRectMake(0, width * 40 / 320, width, 10));
    displayView->setPactl(pageControl);
    displayView->delegate = std::static_pointer_cast<TLTimerScllorViewDispayViewDelegate>(self<TLMovieVC>());
    // The pictures carry no text; the label names the banner for assistive touch.
    displayView->accessibilityLabel = "电影广告";
    movieTableView->setTableHeaderView(displayView);
}

// MARK: - Requests

void TLMovieVC::showHubWithReqCount(std::int32_t count)
{
    intReqCount = count;
    tuloShowHUD(true);
}

// The count can fall below zero, because refreshes and further pages are sent without raising it
// while their replies still lower it. A test for exactly zero would then leave the HUD up.
void TLMovieVC::hiddenHubWithReqCount()
{
    if (intReqCount <= 0)
        tuloShowHUD(false);
}

// Sends a request whose reply is counted. With showHub true the reply leaves intReqCount alone;
// the callers here pass false, so each reply takes one off.
void TLMovieVC::sendRequestWith(const Ref<TLFMovieBaseReq>& request, bool showHub)
{
    request->setReqMode(0);
    request->setTimeOut(15);
    request->setIsNotShowToastView(true);
    WeakRef<TLMovieVC> weakSelf = self<TLMovieVC>();
    // The closure holds the screen weakly, so a reply that comes after the screen is gone does
    // nothing. A request that is not a TLFMovieBaseReq is dropped too, as the handlers take that
    // type.
    auto finish = [weakSelf, showHub](TLBaseDataRequest& sent, bool succeeded) {
        auto strongSelf = weakSelf.lock();
        auto* movieRequest = dynamic_cast<TLFMovieBaseReq*>(&sent);
        if (!strongSelf || !movieRequest)
            return;
        // The count drops before the handler runs and is tested after it. A handler may start a
        // new round: fallBackToStoredCity sets the count to 3, and the test below must see 3 and
        // keep the HUD. Lowering it afterwards would charge this reply to the new round.
        if (!showHub)
            --strongSelf->intReqCount;
        if (succeeded)
            strongSelf->requestFinished(sent.idHandleredResult, *movieRequest);
        else
            strongSelf->requestFail(sent.idHandleredResult, *movieRequest);
        strongSelf->hiddenHubWithReqCount();
    };
    request->reqSuccess([finish](TLBaseDataRequest& sent, long long) { finish(sent, true); },
        [finish](TLBaseDataRequest& sent, long long) { finish(sent, false); }, nullptr);
}

// For favourites and orders: the screen itself is handed over as the owner that is told the
// outcome, and intReqCount is not touched.
void TLMovieVC::startOwnRequest(const Ref<TLFMovieBaseReq>& request)
{
    request->setNetHUDShowView(view());
    request->startFor(std::static_pointer_cast<TLFMovieRequestOwner>(self<TLMovieVC>()));
}

void TLMovieVC::initRequest()
{
    // Requests of an earlier run are cancelled: their replies would add a page that the new run asks again.
    for (auto* held : { &hotMovieRequest, &willMovieRequest })
        if (*held)
            (*held)->cancelRequest();
    if (adListRequest)
        adListRequest->cancelRequest();
    auto regionID = currentCityDetail ? currentCityDetail->regionID : std::string();
    // The page follows from the rows already held, so a first run asks for page 1 and a run with
    // rows in place asks for the page after them, which handleListReply appends.
    auto makeList = [&](long long status, long long tag, size_t rows) {
        auto request = std::make_shared<TLMovieHomePageRequest>();
        request->param->cityRegionID = regionID;
        request->param->filmShowStatus = status;
        request->param->pageNum = pageAfter(rows);
        request->param->pageSize = pageSize;
        request->tag = tag;
        return request;
    };
    // Status 1 is the now-showing list and 2 the coming-soon list; goBuyTicket relies on the same
    // 2 to refuse a film that is not on sale yet.
    hotMovieRequest = makeList(1, hotTag, hotShowDataArray.size());
    willMovieRequest = makeList(2, willTag, willShowDataArray.size());
    adListRequest = std::make_shared<TLMovieAdListRequest>();
    adListRequest->pageSize = 10;
    adListRequest->pageIndex = 1;
    adListRequest->adType = 1;
    sendListPage(hotMovieRequest, true);
    sendListPage(willMovieRequest, false);
    sendRequestWith(adListRequest, false);
    // Three replies are due: two lists and the adverts. A city request still under way lowers the
    // same count when it ends, so it adds one, giving 4.
    showHubWithReqCount(3 + (cityDetailRequest && cityDetailRequest->isLoading ? 1 : 0));
}

// Reloads the coming-soon rows after a login, when the marks of the person now known may differ on
// many rows. It asks for one page as long as the whole list, so 23 rows loaded in several pages
// come back as one page of 23 and the place in the list is kept.
void TLMovieVC::initWillShowRequest()
{
    showHubWithReqCount(1);
    reflashWillMovieRequest = std::make_shared<TLMovieHomePageRequest>();
    reflashWillMovieRequest->param->cityRegionID = currentCityDetail ? currentCityDetail->regionID : std::string();
    reflashWillMovieRequest->param->filmShowStatus = 2;
    reflashWillMovieRequest->param->pageNum = 1;
    reflashWillMovieRequest->param->pageSize = static_cast<long long>(willShowDataArray.size());
    reflashWillMovieRequest->tag = reflashWillTag;
    sendRequestWith(reflashWillMovieRequest, false);
}

// Starts both lists again at page 1 for the current city. The old rows stay on screen until the
// replies come; the two flags tell handleListReply to clear them then. The held request objects
// are reused, so the check by address in requestFinished still knows them.
void TLMovieVC::refrashRequest()
{
    reLoadButtonClicked = true;
    changeCityReflashReYing = changeCityReflashJiJiang = true;
    // The hidden list's offset is reset as well, since it will hold other rows when it is next
    // shown.
    hotscllorContentOffset = willscllorContentOffset = CGPointMake(0, 0);
    auto regionID = currentCityDetail ? currentCityDetail->regionID : std::string();
    for (auto& request : { hotMovieRequest, willMovieRequest }) {
        if (!request)
            continue;
        request->param->cityRegionID = regionID;
        request->param->pageNum = 1;
        sendListPage(request, request == hotMovieRequest);
    }
    if (adListRequest)
        sendRequestWith(adListRequest, false);
}

// Asks for the next page of the list on screen through its own request, leaving the other list's
// paging as it is.
void TLMovieVC::loadMoreRequest()
{
    reLoadButtonClicked = true;
    auto& request = isHotShow ? hotMovieRequest : willMovieRequest;
    if (!request)
        return;
    request->param->pageNum = pageAfter(shownList().size());
    sendListPage(request, isHotShow);
}

// Ties the list's guard to the request until it ends. didBeginLoadData looks at the guard before
// it loads more: the page number comes from the rows held, so two requests before a reply would
// ask for the same page and append its films twice.
void TLMovieVC::sendListPage(const Ref<TLMovieHomePageRequest>& request, bool isHot)
{
    request->holdUntilEnded(isHot ? _hotPageGuard : _willPageGuard);
    sendRequestWith(request, false);
}

// MARK: - Lists

const std::vector<Ref<TLHomeMovieListItem>>& TLMovieVC::shownList() const
{
    return isHotShow ? hotShowDataArray : willShowDataArray;
}

std::string TLMovieVC::shownListTitle() const { return isHotShow ? hotTitle : willTitle; }

// Null when the screen does not sit in the cinema's tab bar.
Json TLMovieVC::referrer() const
{
    auto root = std::dynamic_pointer_cast<TLMovieTabBarC>(tabBarController());
    return root ? Json(root->prop27) : Json();
}

// Run this after isHotShow has changed: the page name is built from it, and the detail and cinema
// screens are later given that name as the page they were opened from.
void TLMovieVC::recordShownPage()
{
    TLMovieBCLCode::movieHomeHotAndWill(shownListTitle(), static_cast<long>(pageAfter(shownList().size())), referrer());
    strPageName = "电影票:影片:" + shownListTitle();
}

void TLMovieVC::titleBtnClicked(UIControl& sender)
{
    auto button = std::dynamic_pointer_cast<UIButton>(sender.self<UIControl>());
    if (!button)
        return;
    // The empty cell turns the table grey, so white is put back before the other list is drawn.
    movieTableView->setBackgroundColor(UIColor::whiteColor());
    bool willShow = changeTitleButtonSatate(*button);
    // Must come before the offset is set. Moving the table calls scrollViewDidScroll, which saves
    // into the slot of the list isHotShow names; with the old value, the new list's position would
    // overwrite the old list's.
    isHotShow = !willShow;
    if (movieTableView->pullUpView)
        movieTableView->pullUpView->setHasMore(isHotShow ? hotMovieHasMore : willMovieHasMore);
    movieTableView->setContentOffset(isHotShow ? hotscllorContentOffset : willscllorContentOffset);
    recordShownPage();
    movieTableView->reloadData();
    movieTableView->didLoadFinish();
}

// Makes the tapped button the chosen one and frees the other. Answers true when the coming-soon
// side was chosen.
bool TLMovieVC::changeTitleButtonSatate(UIButton& button)
{
    auto other = &button == leftButton.get() ? rightButton : leftButton;
    button.setEnabled(false);
    button.setAlpha(1);
    other->setEnabled(true);
    other->setAlpha(0.6);
    return &button == rightButton.get();
}

// Remembers the position for the list on screen only, so that titleBtnClicked can return to it.
void TLMovieVC::scrollViewDidScroll(UIScrollView& scrollView)
{
    if (&scrollView != movieTableView.get())
        return;
    (isHotShow ? hotscllorContentOffset : willscllorContentOffset) = scrollView.contentOffset();
}

// Pulling down reloads both lists whatever is under way. Pulling up stops when a page of the shown
// list is still held, and the guard differs by list, so a slow page of one does not block the
// other.
void TLMovieVC::didBeginLoadData(PullRefreshView& pull)
{
    if (pull.pullType() == PullRefreshView::pullDown) {
        refrashRequest();
        return;
    }
    if (pull.finishIfHeld(isHotShow ? _hotPageGuard : _willPageGuard))
        return;
    loadMoreRequest();
}

long TLMovieVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    auto rows = static_cast<long>(shownList().size());
    // An empty list still has one row, which carries the "no films" view. It has none until the
    // now-showing list has answered or a film list has failed, so that view does not flash up
    // while the first load runs.
    if (rows > 0)
        return rows;
    // No "no films" picture under the network's view: nothing came, which says nothing about the films.
    return firstComeIn || hasNoNetView() ? 0 : 1;
}

// The single row of an empty list fills the space under the bars: 568 - 113 = 455 on a screen 568
// high. Film rows are 107 high.
std::optional<CGFloat> TLMovieVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return shownList().empty() ? filmsScreenSize().height - 113 : 107;
}

Ref<UITableViewCell> TLMovieVC::tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    auto size = filmsScreenSize();
    if (shownList().empty()) {
        // The two lists use separate identifiers, so their empty cells are not reused for each
        // other. The cell takes no touches, so a tap on it does not open a film.
        auto identifier = isHotShow ? "TLHotEmptyMovieCell" : "TLWillEmptyMovieCell";
        auto cell = tableView.dequeueReusableCellWithIdentifier(identifier);
        if (!cell) {
            cell = std::make_shared<UITableViewCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, identifier);
            auto empty = std::make_shared<TLMovieEmptyView>();
            empty->initWithFrame(CGRectMake(0, 0, size.width, size.height - 113), emptyText);
            cell->contentView()->addSubview(empty);
            cell->userInteractionEnabled = false;
        }
        tableView.setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<TLMovieCell>(tableView.dequeueReusableCellWithIdentifier("TLMovieCell"));
    if (!cell) {
        cell = std::make_shared<TLMovieCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "TLMovieCell");
        cell->delegate = std::static_pointer_cast<TLMovieCelldelegate>(self<TLMovieVC>());
    }
    // A reused cell still carries its last film and list type, so type, row and content are set on
    // each pass; only the delegate is set once, as it stays the same.
    cell->setMovieType(isHotShow ? 1 : 2);
    cell->indexPath = indexPath;
    cell->setContent(objectAtindex::objectAtIndexOverstep(shownList(), indexPath.row()));
    return cell;
}

void TLMovieVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, false);
    if (auto film = objectAtindex::objectAtIndexOverstep(shownList(), indexPath.row()))
        pushDetailOf(film);
}

// Both lists open the same detail screen, and fromVc tells it how to behave: 2 to buy, 0 to mark
// as wanted. Only the coming-soon side gets the callbacks that bring a changed mark back to this
// list.
void TLMovieVC::pushDetailOf(const Ref<TLHomeMovieListItem>& film)
{
    TLMovieBCLCode::movieDetailFrom(shownListTitle(), film->filmName, film->filmID, Json(strPageName));
    auto detail = std::make_shared<TLMovieDetailVC>();
    detail->firmId = film->filmID;
    detail->strLastVPageName = strPageName;
    if (isHotShow) {
        detail->fromVc = 2;
        detail->strPageName = "电影票:影片:热映影片:" + film->filmID;
    } else {
        detail->fromVc = 0;
        detail->strPageName = "电影票:影片:即将上映:" + film->filmID;
        WeakRef<TLMovieVC> weakSelf = self<TLMovieVC>();
        // The film is held weakly: if a reload has replaced the list's items meanwhile, the lock
        // fails and the old item is left alone. While it lives it is the very object in
        // willShowDataArray, so changing it and reloading the table is enough.
        WeakRef<TLHomeMovieListItem> weakFilm = film;
        detail->favouriteMovieClickBlock = [weakSelf, weakFilm] {
            auto strongSelf = weakSelf.lock();
            auto strongFilm = weakFilm.lock();
            if (!strongSelf || !strongFilm)
                return;
            strongFilm->hasColect = true;
            ++strongFilm->filmFavoriteCount;
            strongSelf->movieTableView->reloadData();
        };
        detail->favouriteMovieCancelClickBlock = [weakSelf, weakFilm] {
            auto strongSelf = weakSelf.lock();
            auto strongFilm = weakFilm.lock();
            if (!strongSelf || !strongFilm)
                return;
            strongFilm->hasColect = false;
            --strongFilm->filmFavoriteCount;
            strongSelf->movieTableView->reloadData();
        };
        // After a login on the detail screen, marks on other rows may be out of date too, so the
        // list is fetched again instead of changing one film.
        detail->favouriteMovieClickForLoginBlock = [weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->initWillShowRequest();
        };
    }
    if (auto navigation = navigationController())
        navigation->pushViewController(detail, true);
}

// MARK: - City and other screens

void TLMovieVC::changeCityRefrash(const NSNotification& notification)
{
    auto city = TLBaiduLocationManager::cityOfNotification(notification);
    if (!city)
        return;
    if (auto label
        = std::dynamic_pointer_cast<UILabel>(titleRightView ? titleRightView->viewWithTag(cityLabelTag) : nullptr))
        label->setText(city->regionName);
    locationManager->cityDetail = city;
    currentCityDetail = city;
    refrashRequest();
}

void TLMovieVC::updateWillFavoriteListDel(const NSNotification& notification)
{
    auto film = std::dynamic_pointer_cast<TLHomeMovieListItem>(notification.object);
    if (film) {
        // Matched by ID, since the sender may hold another object for the same film. A film that
        // is not among the loaded rows changes nothing.
        auto held = std::find_if(willShowDataArray.begin(), willShowDataArray.end(),
            [&](const auto& item) { return item->filmID == film->filmID; });
        if (held != willShowDataArray.end()) {
            (*held)->hasColect = false;
            --(*held)->filmFavoriteCount;
        }
    }
    movieTableView->reloadData();
}

// The page number is used as an index into adListArray, which works because handleAdReply builds
// the pictures from that array in the same order.
void TLMovieVC::AdImagesClick(std::int32_t page)
{
    auto ad = objectAtindex::objectAtIndexOverstep(adListArray, page);
    if (!ad)
        return;
    auto screen = std::make_shared<TLAdvertisementVC>();
    screen->adId = ad->adID;
    if (auto navigation = navigationController())
        navigation->pushViewController(screen, true);
}

void TLMovieVC::closeScllorView()
{
    // Stays set for the life of the screen, so adverts that arrive with a later refresh do not
    // open the banner again.
    closeAdd = true;
    movieTableView->setTableHeaderView(nullptr);
}

// Pops the navigation that holds the whole tab bar, so the person leaves the cinema part and not
// just this tab. The local reference keeps the screen alive until the method ends, as the pop can
// drop the last other one.
void TLMovieVC::btnClickBack(UIControl&)
{
    auto protectedSelf = self<TLMovieVC>();
    if (displayView)
        displayView->stopTimer();
    auto root = tabBarController();
    if (auto navigation = root ? root->navigationController() : nullptr)
        navigation->popViewControllerAnimated(true);
}

// MARK: - Buying and wanting

void TLMovieVC::askForLogin(bool forCollect)
{
    _loginForCollect = forCollect;
    TLFLoginTool::toLoginVCWithCurrentVC(self<TLMovieVC>(), self<TLMovieVC>(), Json(), [] {});
}

void TLMovieVC::buyMovieWithIndex(std::int32_t row)
{
    if (!filmsUserIsLoggedIn()) {
        askForLogin(false);
        return;
    }
    sendMovieRequestIndex(row);
}

// Buying first fetches the film's full detail, as a list row does not hold the item the cinema
// screen needs. The reply goes through handleMovieDetailReply to goBuyTicket. Works only while the
// now-showing list is on screen, since the row counts in that list.
void TLMovieVC::sendMovieRequestIndex(std::int32_t row)
{
    if (!isHotShow || hotShowDataArray.empty())
        return;
    auto film = objectAtindex::objectAtIndexOverstep(hotShowDataArray, row);
    if (!film)
        return;
    movieDetailRequest = std::make_shared<TLMovieDetailRequest>();
    movieDetailRequest->tag = movieDetailTag;
    movieDetailRequest->filmId = film->filmID;
    sendRequestWith(movieDetailRequest, false);
    showHubWithReqCount(1);
}

// Opens the cinema screen by class name; the keys are the names of the properties it is given.
void TLMovieVC::goBuyTicket()
{
    if (!detailItem || detailItem->filmShowStatus == 2)
        return;
    MovieScreens::push(navigationController(), "TLYingYuanVC",
        { { "filmDetail", Value(detailItem) }, { "strLastVPageName", Value(strPageName) } });
}

void TLMovieVC::collectMovie(bool add, std::int32_t row)
{
    // The row and the direction are kept in members because they are needed again later: after a
    // login to send the request, and on the reply to find the film to change.
    collectIndex = row;
    isCollect_ = add;
    if (filmsUserIsLoggedIn())
        sendColectHttpRequest();
    else
        askForLogin(true);
}

void TLMovieVC::tldOp_loginSuccessAndWillDismiss()
{
    // The flag is read and cleared at once, so a later login for a purchase does not repeat this
    // favourite.
    bool forCollect = _loginForCollect;
    _loginForCollect = false;
    if (!forCollect)
        return;
    fromLogin = true;
    sendColectHttpRequest();
}

// The film is looked up by row at the time of sending, so a row that no longer exists sends
// nothing. Each direction keeps one request object and only its film ID changes.
void TLMovieVC::sendColectHttpRequest()
{
    auto film = objectAtindex::objectAtIndexOverstep(willShowDataArray, collectIndex);
    if (!film)
        return;
    if (isCollect_) {
        if (!saveFavoriteMovieRequest)
            saveFavoriteMovieRequest = std::make_shared<TLSaveFavoriteMovieRequest>();
        saveFavoriteMovieRequest->filmID = film->filmID;
        startOwnRequest(saveFavoriteMovieRequest);
    } else {
        if (!cancelFavoriteMovieRequest)
            cancelFavoriteMovieRequest = std::make_shared<TLCancelFavoriteMovieRequest>();
        cancelFavoriteMovieRequest->filmID = film->filmID;
        startOwnRequest(cancelFavoriteMovieRequest);
    }
}

// MARK: - Replies

void TLMovieVC::requestFinished(const Json& result, TLFMovieBaseReq& request)
{
    // A handler can open other screens or alerts; this reference keeps the screen alive until the
    // method is done.
    auto protectedSelf = self<TLMovieVC>();
    if (cityDetailRequest)
        cityDetailRequest->isLoading = false;
    // Only the requests held now are heard: a reply of a request replaced since is dropped.
    if (&request == hotMovieRequest.get())
        handleListReply(result, true);
    else if (&request == willMovieRequest.get())
        handleListReply(result, false);
    else if (&request == reflashWillMovieRequest.get())
        handleReflashWillReply(result);
    else if (&request == adListRequest.get())
        handleAdReply(result);
    else if (&request == saveFavoriteMovieRequest.get())
        handleFavoriteReply(result, true);
    else if (&request == cancelFavoriteMovieRequest.get())
        handleFavoriteReply(result, false);
    else if (&request == movieDetailRequest.get())
        handleMovieDetailReply(result);
    else if (&request == cityDetailRequest.get())
        handleCityReply(result);
    else if (&request == orderListRequest.get())
        handleOrderListReply(result);
}

void TLMovieVC::handleListReply(const Json& result, bool isHot)
{
    hiddenNoNetView();
    if (isHot)
        firstComeIn = false;
    auto model = std::make_shared<TLHomeMovieListModel>();
    model->initWithJSON(result);
    auto& rows = isHot ? hotShowDataArray : willShowDataArray;
    auto& replace = isHot ? changeCityReflashReYing : changeCityReflashJiJiang;
    // After a refresh the first reply replaces the rows, and the flag is cleared so that the next
    // page is appended. Clearing here and not at sending keeps the old films visible when the
    // refresh fails.
    if (replace) {
        rows.clear();
        replace = false;
    }
    rows.insert(rows.end(), model->itemArray.begin(), model->itemArray.end());
    movieTableView->reloadData();
    // The pull-up view belongs to the list on screen, so a reply for the hidden list only stores
    // its hasMore, which titleBtnClicked applies on the switch.
    if (isHotShow == isHot) {
        if (movieTableView->pullUpView)
            movieTableView->pullUpView->setHasMore(model->hasMore);
        recordShownPage();
    }
    (isHot ? hotMovieHasMore : willMovieHasMore) = model->hasMore;
    movieTableView->didLoadFinish();
}

void TLMovieVC::handleReflashWillReply(const Json& result)
{
    auto model = std::make_shared<TLHomeMovieListModel>();
    model->initWithJSON(result);
    // An empty answer is ignored, so the rows already shown are not wiped by it.
    if (!model->itemArray.empty())
        willShowDataArray = model->itemArray;
    movieTableView->reloadData();
}

void TLMovieVC::handleAdReply(const Json& result)
{
    auto model = std::make_shared<TLAdListModel>();
    model->initWithJSON(result);
    // Both arrays are rebuilt together and in one order, which AdImagesClick depends on.
    adListArray = model->itemArray;
    addArray.clear();
    for (auto& ad : adListArray)
        addArray.push_back(ad->adSmallImage);
    createHeadView();
}

void TLMovieVC::handleFavoriteReply(const Json& result, bool isSave)
{
    bool done = MovieFavorite::isDone(result, isSave ? "saveResult" : "cancelResult");
    // First favourite after a login: the list is fetched again whether or not the save worked,
    // because the new login alone can change the marks. A failure is told before that.
    if (isSave && fromLogin) {
        fromLogin = false;
        if (!done)
            MovieToast::show("收藏失败");
        initWillShowRequest();
        return;
    }
    if (!done) {
        MovieToast::show(isSave ? "收藏失败" : "取消收藏失败");
        return;
    }
    // Here the mark is changed locally without another request: a film wanted by 41 people goes to
    // 42 on a save, and back to 41 on a cancel.
    auto film = objectAtindex::objectAtIndexOverstep(willShowDataArray, collectIndex);
    if (!film)
        return;
    film->hasColect = isSave;
    film->filmFavoriteCount += isSave ? 1 : -1;
    // collectIndex counts rows of the coming-soon list, so the row is redrawn only while that list
    // is on screen; otherwise the switch to it reloads the table anyway.
    if (!isHotShow)
        movieTableView->reloadRowsAtIndexPaths(
            { NSIndexPath::indexPathForRow(collectIndex, 0) }, UITableViewRowAnimation::None);
}

void TLMovieVC::handleMovieDetailReply(const Json& result)
{
    auto model = std::make_shared<TLMovieDetailModel>();
    model->initWithJSON(result);
    detailItem = model->detailItem;
    goBuyTicket();
}

void TLMovieVC::requestFail(const Json&, TLFMovieBaseReq& request)
{
    auto protectedSelf = self<TLMovieVC>();
    if (cityDetailRequest)
        cityDetailRequest->isLoading = false;
    // The method name covers the two lists and the coming-soon reload after a login, which are
    // three separate request objects.
    bool isFilmList = request.method == "film_getList";
    if (isFilmList)
        firstComeIn = false;
    movieTableView->didLoadFinish();
    if (isFilmList || &request == saveFavoriteMovieRequest.get() || &request == cancelFavoriteMovieRequest.get()
        || &request == movieDetailRequest.get())
        reLoadButtonClicked = false;
    if (isFilmList) {
        // Runs after firstComeIn is cleared, so an empty list can now show its one row, unless the
        // network's view is up.
        movieTableView->reloadData();
        tellFilmListFailure(request);
    }
    if (&request == cityDetailRequest.get())
        fallBackToStoredCity();
}

void TLMovieVC::tellFilmListFailure(TLFMovieBaseReq& request)
{
    // The list's own toast is off: the screen tells it. A list the person sees with nothing in it would say there are
    // no films; a list that got nothing gives way to the network's view with its 重新加载, and a list shown stays.
    bool isShownList = &request == (isHotShow ? hotMovieRequest.get() : willMovieRequest.get());
    // A failure of the hidden list, or of the reload after a login, is not told: the person is not
    // looking at that load.
    if (!isShownList)
        return;
    bool isShowingList = !shownList().empty();
    tellLoadFailure(request, isShowingList);
    // tellLoadFailure may have put up the network's view, and the row count depends on it, so the
    // table has to ask again.
    if (!isShowingList)
        movieTableView->reloadData();
}

// MARK: - City decision

std::string TLMovieVC::cityLabelText() const
{
    auto label
        = std::dynamic_pointer_cast<UILabel>(titleRightView ? titleRightView->viewWithTag(cityLabelTag) : nullptr);
    return label ? label->text() : std::string();
}

void TLMovieVC::locationBack(const NSNotification&) { initGetCityDetailRequest(); }

void TLMovieVC::initGetCityDetailRequest()
{
    // One city request at a time: a second location notification during the first is dropped.
    if (cityDetailRequest && cityDetailRequest->isLoading)
        return;
    if (!cityDetailRequest)
        cityDetailRequest = std::make_shared<TLCityDetailRequest>();
    // Joins a round that is already counting by adding one; setting the count to 1 there would
    // hide the HUD while the lists are still loading.
    if (intReqCount == 0)
        showHubWithReqCount(1);
    else
        ++intReqCount;
    // The reply is asked for even without a fix, with the fixed point in place of the device's, so
    // handleCityReply can still decide what to do about a failed location.
    bool located = locationManager->locationResault == TLBaiduLocationManager::located && locationManager->userLocation;
    cityDetailRequest->location = located ? locationManager->userLocation->location.coordinate : unlocatedPoint;
    sendRequestWith(cityDetailRequest, false);
}

void TLMovieVC::settleCity(const Ref<TLCityListItem>& city)
{
    useCity(city);
    locationManager->LocalCityDetail = city;
}

// Decides between the found city and the stored one. A real fix in another city asks the person:
// with "1" stored and "2" found, the switch alert comes up and nothing changes until it is
// answered. The same city changes nothing. With no stored ID the found city is taken and the lists
// load. A failed location ends in the offer to choose by hand.
void TLMovieVC::handleCityReply(const Json& result)
{
    auto model = std::make_shared<TLCItyDetailModel>();
    model->initWithJSON(result);
    // Kept in a member, because the alert is answered later and its handler needs the city it
    // offered.
    currentCityDetailrequestData = model->cityDetail;
    if (!currentCityDetailrequestData) {
        logionFailAlert();
        return;
    }
    auto storedID = TLBTool::getNSUserDefaultsValueForKey("lastRegionID");
    bool located = locationManager->locationResault == TLBaiduLocationManager::located;
    bool failed = locationManager->locationResault == TLBaiduLocationManager::failed;
    if (located && storedID != Json(currentCityDetailrequestData->regionID) && !isempty(storedID)) {
        auto alert = std::make_shared<UIAlertView>();
        alert->initWithTitle("", "当前的定位城市在" + currentCityDetailrequestData->regionName + ",是否切换?",
            std::static_pointer_cast<UIAlertViewDelegate>(self<TLMovieVC>()), "取消", { "切换" });
        alert->tag = switchCityAlertTag;
        alert->show();
        return;
    }
    if (storedID.is_null()) {
        settleCity(currentCityDetailrequestData);
        initRequest();
    }
    if (failed)
        logionFailAlert();
}

// The city lookup failed, so the screen goes on with the last stored city, or with Beijing when
// none is stored, and loads the lists for it.
void TLMovieVC::fallBackToStoredCity()
{
    auto storedID = TLBTool::getNSUserDefaultsValueForKey("lastRegionID");
    auto storedName = TLBTool::getNSUserDefaultsValueForKey("LastRegionName");
    settleCity(storedID.is_string() && storedName.is_string()
            ? TLCityListItem::itemWith(storedID.get<std::string>(), storedName.get<std::string>())
            : TLCityListItem::beijing());
    initRequest();
}

void TLMovieVC::logionFailAlert()
{
    // Set once the person has answered this alert, whichever button it was, so the screen does not
    // ask again.
    if (regionFailNotExchangeCity)
        return;
    auto alert = std::make_shared<UIAlertView>();
    alert->initWithTitle("定位不成功", "是否手动选择所在城市",
        std::static_pointer_cast<UIAlertViewDelegate>(self<TLMovieVC>()), "否", { "是" });
    alert->tag = locateFailAlertTag;
    alert->show();
}

void TLMovieVC::alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex)
{
    auto protectedSelf = self<TLMovieVC>();
    if (alert.tag == switchCityAlertTag) {
        // Index 1 is the button after the cancel button, and 0 is cancel. On a switch the defaults
        // are written before the city is posted, so a label rebuilt from them shows the new name.
        // The lists are not requested here: the posted change comes back to changeCityRefrash,
        // which reloads them.
        if (buttonIndex == 1 && currentCityDetailrequestData) {
            auto city = currentCityDetailrequestData;
            TLBTool::setNSUserDefaultsValue(city->regionID, "lastRegionID");
            TLBTool::setNSUserDefaultsValue(city->regionName, "LastRegionName");
            settleCity(city);
            TLBaiduLocationManager::postCityChange(city);
        } else if (buttonIndex == 0) {
            auto storedID = TLBTool::getNSUserDefaultsValueForKey("lastRegionID");
            auto storedName = TLBTool::getNSUserDefaultsValueForKey("LastRegionName");
            // Staying puts the stored city back in the screen and the manager without a reload.
            if (storedID.is_string() && storedName.is_string()) {
                auto city = TLCityListItem::itemWith(storedID.get<std::string>(), storedName.get<std::string>());
                currentCityDetail = city;
                locationManager->cityDetail = city;
                locationManager->LocalCityDetail = city;
            }
        }
        return;
    }
    if (alert.tag != locateFailAlertTag)
        return;
    regionFailNotExchangeCity = true;
    locationManager->sendLocaionFailMessage = true;
    if (buttonIndex != 1)
        return;
    // The alert can be answered while another screen is in front, so the city list is pushed onto
    // that screen's navigation, or onto this one's when none is reported. If a city list is
    // already in front, a second is not stacked on it.
    auto front = std::dynamic_pointer_cast<UIViewController>(
        ClassRegistry::shared().perform("TPTabBarManager", "pushRootVC", {}).object());
    if (std::dynamic_pointer_cast<TLCityListVC>(front))
        return;
    pushCityScreen(front ? front->navigationController() : navigationController());
}

void TLMovieVC::pushCityScreen(const Ref<UINavigationController>& navigation)
{
    if (!navigation)
        return;
    auto cities = std::make_shared<TLCityListVC>();
    cities->cityName = cityLabelText();
    // The choice is posted instead of being set here, so it takes the same path as a switch from
    // the alert; the block holds no reference to this screen.
    cities->citySelectBlock = [](const Ref<TLCityListItem>& city) { TLBaiduLocationManager::postCityChange(city); };
    navigation->pushViewController(cities, true);
}

// MARK: - Today's tickets

void TLMovieVC::initOrderListRequest()
{
    // A fresh request replaces the earlier one at each appearance. The old one is cancelled, and a
    // late reply from it would no longer match by address.
    if (orderListRequest)
        orderListRequest->cancelRequest();
    orderListRequest = std::make_shared<TLOrderListRequest>();
    orderListRequest->param = TLOrderListParam::todaysIssuedTickets();
    orderListRequest->tag = orderListTag;
    startOwnRequest(orderListRequest);
}

void TLMovieVC::handleOrderListReply(const Json& result)
{
    auto model = std::make_shared<TLOrderListModel>();
    model->initWithJSON(result);
    // Set before the corner is rebuilt, which picks the ticket or the city by this array.
    todayOrdersArray = model->itemArray;
    addTitleRightViewSubViews();
    auto today = TLOrderListParam::today();
    // The card opens by itself once a day. The date is written only when there are orders to show,
    // so a day that began without tickets still gets its card after the first purchase.
    if (todayOrdersArray.empty() || TLBTool::getNSUserDefaultsValueForKey("MovieVCTodayOrderDate") == Json(today))
        return;
    TLBTool::setNSUserDefaultsValue(today, "MovieVCTodayOrderDate");
    showTodayOrders();
}

void TLMovieVC::showTodayOrders()
{
    // Built once with the orders of that moment; later replies change only the city area.
    if (!orders) {
        orders = std::make_shared<TLMyMoiveTodayOrderView>();
        orders->initWithOrders(todayOrdersArray);
    }
    // Over the whole window: the cinema's own tab bar lies over the screen's view, and a veil under it would leave
    // the tabs bright and live beside the card.
    auto window = view()->window();
    // Falls back to the screen's own view when it is not in a window.
    orders->show(window ? std::static_pointer_cast<UIView>(window) : view());
}

void TLMovieVC::gestureTap(UIGestureRecognizer&)
{
    auto protectedSelf = self<TLMovieVC>();
    // The tap follows what the corner shows: the ticket opens the orders card again, the city name
    // opens the city list.
    if (!todayOrdersArray.empty()) {
        showTodayOrders();
        return;
    }
    pushCityScreen(navigationController());
}
