/*
 * Loads three cinema lists for one city and shows them as a single sectioned table that a bar
 * above it narrows. The state lies in two pairs: headKeyArray and movieDic hold what the requests
 * brought, selectedHeadKeyArray and searchMovieDic what the table draws. viewDidLoad builds the
 * views and sends the requests; requestFinished files each answer under its titles in both pairs
 * and, once no request is loading, fills the district grid or shows the empty view. A change of
 * city starts over through refrashRequest, and so does a new location unless the screen came from
 * a web page.
 */
#include "src/cinema/cinemas/TLYingYuanVC.h"

#include "src/cinema/api/JSON.h"
#include "src/cinema/api/TLChangQuYingYuanListRequest.h"
#include "src/cinema/api/TLCityListItem.h"
#include "src/cinema/api/TLMovieDetailModel.h"
#include "src/cinema/api/TLYingYuanListModel.h"
#include "src/cinema/api/TLYingYuanListRequest.h"
#include "src/cinema/city/TLBaiduLocationManager.h"
#include "src/cinema/city/TLCityListVC.h"
#include "src/cinema/core/MovieScreens.h"
#include "src/cinema/core/TLMovieBCLCode.h"
#include "src/cinema/core/TLMovieTabBarC.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <nlohmann/json.hpp>

#include <algorithm>

TULO_REGISTER_CLASS(
    TLYingYuanVC, TULO_PROPERTY(filmDetail), TULO_PROPERTY(strLastVPageName), TULO_PROPERTY(strPageName))

namespace {

// Stands first in the district grid and is compared again in quYuSelected. It is no section title,
// so both places must use this one constant.
constexpr const char* wholeCity = "全市";
// The search bar starts at 64 and is 50 high while closed, so the list begins at 64 + 50 = 114. A
// change to the bar's frame in viewDidLoad must be carried over here.
constexpr double cinemasListTop = 114;

CGSize cinemasScreenSize() { return UIScreen::mainScreen()->bounds().size; }

}

TLYingYuanVC::~TLYingYuanVC()
{
    // The observers added in viewDidLoad and the running requests both name this screen as their
    // receiver, so both are ended before its members go. A request that was never sent is null and
    // is passed over.
    NSNotificationCenter::defaultCenter().removeObserver(this);
    for (const Ref<TLFMovieBaseReq>& request :
        std::initializer_list<Ref<TLFMovieBaseReq>> { changQuYingYuanRequest, nearByYingYuanRequest, yingYuanRequest })
        if (request)
            request->cancelRequest();
}

// MARK: - Start-up

void TLYingYuanVC::viewDidLoad()
{
    TLBaseMovieVC::viewDidLoad();
    WeakRef<TLYingYuanVC> weakSelf = self<TLYingYuanVC>();
    auto& center = NSNotificationCenter::defaultCenter();
    // The handlers hold the screen weakly, so a registration does not keep it alive. The lock then
    // holds it for the length of one call, or skips the call when the screen is gone.
    center.addObserver(self<TLYingYuanVC>(), TLBaiduLocationManager::locationNotification, nullptr,
        [weakSelf](const NSNotification& notification) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->locationBack(notification);
        });
    center.addObserver(self<TLYingYuanVC>(), TLBaiduLocationManager::changeCityNotification, nullptr,
        [weakSelf](const NSNotification& notification) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->changeCityRefrash(notification);
        });
    // Comes before initNecessaryViews, which reads the city's name through locationManager, and
    // before initRequest, which takes the region from currentCityDetail.
    locationManager = TLBaiduLocationManager::shareLocationManager();
    currentCityDetail = locationManager->cityDetail;
    initNecessaryViews();
    emptySections();
    // The table has to exist before the requests go out, since requestFinished reloads it. The
    // search bar is added last, so that its open panel lies over the list.
    createTableView();
    initRequest();
    auto size = cinemasScreenSize();
    searchV = std::make_shared<TLYingYuanSearchV>();
    searchV->initWithFrame(CGRectMake(0, 64, size.width, 50));
    searchV->delegate = std::static_pointer_cast<TLYingYuanSearchDelegate>(self<TLYingYuanVC>());
    view()->addSubview(searchV);
}

void TLYingYuanVC::viewWillAppear(bool animated)
{
    TLBaseMovieVC::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLYingYuanVC::viewWillDisappear(bool animated)
{
    TLBaseMovieVC::viewWillDisappear(animated);
    // With false the button keeps the district's name, which still fits the sections the list
    // shows when the screen comes back. The bar is null until viewDidLoad has run.
    if (searchV)
        searchV->cancelSearchResetQuYu(false);
}

void TLYingYuanVC::initNecessaryViews()
{
    createNavBarViewWithTitle("影院");
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<TLYingYuanVC>(), &TLYingYuanVC::btnClickBack });
    auto size = cinemasScreenSize();
    titleRightView = std::make_shared<UIView>();
    // The strip ends 9 points from the screen's right edge: at a width of 375 it runs from 286 to
    // 366. Inside its 80 points the label takes 0 to 60 and the arrow 68 to 76.
    titleRightView->initWithFrame(CGRectMake(size.width - 89, 32, 80, 20));
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(CGRectMake(0, 0, 60, 20));
    label->setFont(UIFont::systemFontOfSize(15));
    label->setTextColor(ControlStyle::rgbColor(73, 77, 85));
    label->setTextAlignment(NSTextAlignment::Right);
    label->setBackgroundColor(UIColor::clearColor());
    // No field keeps this label: gestureTap and changeCityRefrash find it again by the tag.
    label->tag = cityLabelTag;
    label->setText(locationManager->cityDetail ? locationManager->cityDetail->regionName : std::string());
    titleRightView->addSubview(label);
    auto arrow = std::make_shared<UIImageView>();
    arrow->initWithFrame(CGRectMake(68, 7, 8, 5));
    arrow->setImage(UIImage::imageNamed("movie_jiantou.png"));
    titleRightView->addSubview(arrow);
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(self<TLYingYuanVC>(), &TLYingYuanVC::gestureTap);
    titleRightView->addGestureRecognizer(tap);
    superNavBarView->addSubview(titleRightView);
}

void TLYingYuanVC::createTableView()
{
    auto size = cinemasScreenSize();
    chooseTableView = std::make_shared<TLReflashAndLoadMoreTableView>();
    // The list ends at the tab bar's top: the bar's dark glass would let its rows show through.
    chooseTableView->initWithFrame(
        CGRectMake(0, cinemasListTop, size.width, size.height - cinemasListTop - TLMovieTabBarC::barHeight),
        UITableViewStyle::Plain, std::static_pointer_cast<TLReflashAndLoadMoreRequestDelegate>(self<TLYingYuanVC>()),
        false, false);
    chooseTableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    chooseTableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLYingYuanVC>()));
    // As the table's delegate this screen also receives its scroll events, and the two scroll
    // methods at the end pass them back to the table.
    chooseTableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLYingYuanVC>()));
    view()->addSubview(chooseTableView);
}

// MARK: - Requests

std::string TLYingYuanVC::filmID() const { return filmDetail ? filmDetail->filmID : std::string(); }

void TLYingYuanVC::initRequest()
{
    auto owner = std::static_pointer_cast<TLFMovieRequestOwner>(self<TLYingYuanVC>());
    auto film = filmID();
    // A film's cinemas are not ranked by distance: its lists go without the position.
    auto coord = filmDetail ? std::string() : CinemaSections::devicePosition();

    // The old request is cancelled before its pointer is replaced, so that an answer for the
    // former city or position does not land in the new sections.
    if (changQuYingYuanRequest)
        changQuYingYuanRequest->cancelRequest();
    changQuYingYuanRequest = std::make_shared<TLChangQuYingYuanListRequest>();
    // The first argument is the page size, as cityPageSize in the city's query shows: the usual
    // and the nearby list ask for two cinemas each.
    changQuYingYuanRequest->param = CinemaSections::query(2, coord, film);
    CinemaSections::start(changQuYingYuanRequest, view(), true, owner);

    if (CinemaSections::isLocated())
        sendNearbyRequest(film);

    if (yingYuanRequest)
        yingYuanRequest->cancelRequest();
    yingYuanRequest = std::make_shared<TLYingYuanListRequest>();
    yingYuanRequest->param = CinemaSections::query(cityPageSize, coord, film);
    // With no city known the region goes out as an empty string. currentCityDetail must therefore
    // be set before this method runs, as changeCityRefrash does.
    yingYuanRequest->param->cityRegionID = currentCityDetail ? currentCityDetail->regionID : std::string();
    CinemaSections::start(yingYuanRequest, view(), true, owner);
}

void TLYingYuanVC::sendNearbyRequest(const std::string& film)
{
    if (nearByYingYuanRequest)
        nearByYingYuanRequest->cancelRequest();
    nearByYingYuanRequest = std::make_shared<TLNearByYingYuanListRequest>();
    nearByYingYuanRequest->param
        = CinemaSections::query(2, filmDetail ? std::string() : CinemaSections::devicePosition(), film);
    CinemaSections::start(
        nearByYingYuanRequest, view(), true, std::static_pointer_cast<TLFMovieRequestOwner>(self<TLYingYuanVC>()));
}

void TLYingYuanVC::refrashRequest()
{
    // The sections are emptied after the sending, so an answer counts only when it arrives after
    // this method. The reload then clears the old rows from the table while the new lists are on
    // their way.
    initRequest();
    emptySections();
    chooseTableView->reloadData();
}

bool TLYingYuanVC::justAllRequestBack() const
{
    // A request that was never sent counts as back, so a screen without a fix does not wait for
    // the nearby list.
    return !(changQuYingYuanRequest && changQuYingYuanRequest->isLoading)
        && !(nearByYingYuanRequest && nearByYingYuanRequest->isLoading)
        && !(yingYuanRequest && yingYuanRequest->isLoading);
}

void TLYingYuanVC::emptySections()
{
    headKeyArray.clear();
    selectedHeadKeyArray.clear();
    movieDic.clear();
    searchMovieDic.clear();
}

void TLYingYuanVC::removeNearbySection()
{
    // The title leaves both lists and the rows leave both dictionaries, so the pairs stay in step.
    // Without a nearby section nothing changes.
    for (auto* titles : { &headKeyArray, &selectedHeadKeyArray })
        std::erase(*titles, std::string(CinemaSections::nearbyTitle));
    movieDic.erase(CinemaSections::nearbyTitle);
    searchMovieDic.erase(CinemaSections::nearbyTitle);
}

void TLYingYuanVC::requestFinished(const Json& result, TLFMovieBaseReq& request)
{
    auto protectedSelf = self<TLYingYuanVC>();
    // Must be cleared before justAllRequestBack is asked at the end, or the last answer would
    // still count as loading and the district grid would never be filled.
    request.isLoading = false;
    hiddenNoNetView();
    auto model = std::make_shared<TLYingYuanListModel>();
    model->initWithJSON(result);
    if (request.method == "cinema_getOftenGoList") {
        changeQumodel = model;
        if (!model->itemArray.empty()) {
            // The usual cinemas go in front whatever order the answers take: if the city's list
            // came first with districts A and B, the titles become usual, A, B. District titles
            // are appended at the end for the same reason.
            for (auto* titles : { &headKeyArray, &selectedHeadKeyArray })
                titles->insert(titles->begin(), CinemaSections::oftenTitle);
            // Each dictionary gets its own vector, so a keyword can replace the rows in
            // searchMovieDic while movieDic keeps the full list. The cinemas themselves are
            // shared.
            movieDic[CinemaSections::oftenTitle] = searchMovieDic[CinemaSections::oftenTitle] = model->itemArray;
            chooseTableView->reloadData();
        }
    } else if (request.method == "cinema_getNearList") {
        if (!model->itemArray.empty()) {
            movieDic[CinemaSections::nearbyTitle] = searchMovieDic[CinemaSections::nearbyTitle] = model->itemArray;
            // Both lists take the title where the shown one has it, so the two stay in the same order.
            CinemaSections::insertNearbyTitle(headKeyArray);
            CinemaSections::insertNearbyTitle(selectedHeadKeyArray);
            chooseTableView->reloadData();
        }
    } else if (request.method == "cinema_getList") {
        if (!model->itemArray.empty()) {
            for (auto* titles : { &headKeyArray, &selectedHeadKeyArray })
                titles->insert(titles->end(), model->KeyArray.begin(), model->KeyArray.end());
            // value_or makes a copy that lives for the whole loop, and an answer without itemDic
            // gives no turns.
            for (auto& [title, cinemas] : model->itemDic.value_or(CinemaSections::Sections {}))
                movieDic[title] = searchMovieDic[title] = cinemas;
            chooseTableView->reloadData();
            TLMovieBCLCode::movieYingYuanListFromName("立即购票", 1, Json(strLastVPageName));
            // Goes on to the cinema's page as its strLastVPageName when a row is tapped.
            strPageName = CinemaSections::listPageName;
        }
    }
    if (!justAllRequestBack())
        return;
    // Reached once per round, by the answer that finds no other request loading. The grid is built
    // from the titles shown now, with the whole city put in front.
    if (!selectedHeadKeyArray.empty()) {
        hiddenEmptyView();
        auto districts = CinemaSections::districtTitles(selectedHeadKeyArray);
        districts.insert(districts.begin(), wholeCity);
        searchV->setArrQuYu(districts);
    } else {
        auto size = cinemasScreenSize();
        // The empty view starts at 64, where the search bar starts, and not at 114, so it takes
        // the bar's place as well as the list's.
        showEmptyViewForText(CinemaSections::emptyCityText, CGRectMake(0, 64, size.width, size.height - 64));
    }
}

void TLYingYuanVC::requestFail(const Json&, TLFMovieBaseReq& request)
{
    auto protectedSelf = self<TLYingYuanVC>();
    // Cleared for each of the three lists, since a failed one must not hold justAllRequestBack
    // back. A failure of the usual or the nearby list stays silent and its section is simply
    // missing.
    request.isLoading = false;
    if (request.method != "cinema_getList")
        return;
    reLoadButtonClicked = false;
    // The city's list is the page: one that got nothing gives way to the network's view with its 重新加载, which
    // sends every list again; a list shown stays, and the failure is told over it.
    tellLoadFailure(request, !movieDic.empty());
}

// MARK: - Location and city

void TLYingYuanVC::locationBack(const NSNotification&)
{
    auto protectedSelf = self<TLYingYuanVC>();
    if (fromWap) {
        // A screen from a web page keeps its city's sections and only gains the nearby one.
        if (!CinemaSections::isLocated())
            return;
        // The old section is taken out at once, and the answer puts the nearby cinemas of the new
        // position back in. The usual and the district sections stay untouched.
        sendNearbyRequest(filmID());
        removeNearbySection();
        chooseTableView->reloadData();
        return;
    }
    refrashRequest();
}

void TLYingYuanVC::changeCityRefrash(const NSNotification& notification)
{
    auto city = TLBaiduLocationManager::cityOfNotification(notification);
    if (!city)
        return;
    auto protectedSelf = self<TLYingYuanVC>();
    if (auto label = std::dynamic_pointer_cast<UILabel>(titleRightView->viewWithTag(cityLabelTag)))
        label->setText(city->regionName);
    // Both the screen and the shared manager take the new city before refrashRequest, because
    // initRequest reads the region from currentCityDetail. The bar is reset too, since the chosen
    // district belonged to the former city.
    currentCityDetail = city;
    locationManager->cityDetail = city;
    searchV->cancelSearchResetQuYu(true);
    refrashRequest();
}

void TLYingYuanVC::gestureTap(UIGestureRecognizer&)
{
    auto cities = std::make_shared<TLCityListVC>();
    if (auto label = std::dynamic_pointer_cast<UILabel>(titleRightView->viewWithTag(cityLabelTag)))
        cities->cityName = label->text();
    // The choice is posted and not handed to this screen, so the block holds no reference to it.
    // changeCityRefrash takes a posted city up.
    cities->citySelectBlock = [](const Ref<TLCityListItem>& city) { TLBaiduLocationManager::postCityChange(city); };
    if (auto navigation = navigationController())
        navigation->pushViewController(cities, true);
}

void TLYingYuanVC::btnClickBack(UIControl&)
{
    auto protectedSelf = self<TLYingYuanVC>();
    // Opened neither from the web nor for a film, the screen is a tab of the cinema root and has
    // nothing to pop, so back goes to the first tab. Otherwise it was pushed and is popped;
    // protectedSelf keeps it alive while that happens.
    if (!fromWap && !filmDetail) {
        if (auto root = std::dynamic_pointer_cast<TLMovieTabBarC>(tabBarController()))
            root->jumpToIndex(0);
        return;
    }
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// MARK: - Narrowing

void TLYingYuanVC::quYuSelected(const std::string& name)
{
    if (name.empty())
        return;
    // The sections keep the rows last stored for them, also those a keyword narrowed.
    if (name == wholeCity)
        selectedHeadKeyArray = headKeyArray;
    else
        selectedHeadKeyArray = { name };
    searchV->labQuYu->setText(name);
    chooseTableView->reloadData();
}

void TLYingYuanVC::searchYinYuantext(const std::string& text)
{
    if (text.empty()) {
        // Earlier keywords have overwritten rows in searchMovieDic, so they are copied back from
        // movieDic along with the full list of titles.
        selectedHeadKeyArray = headKeyArray;
        for (auto& [title, cinemas] : movieDic)
            searchMovieDic[title] = cinemas;
    } else {
        std::vector<std::string> found;
        // Each keyword searches the full lists and not the last result, so deleting a letter
        // widens the list again. With A holding two cinemas and B one, a text found in just one
        // name of A leaves the titles { A } with one row. The search covers the sections of the
        // whole city, also when a district was chosen before.
        for (auto& title : headKeyArray) {
            std::vector<Ref<TLYingYuanListItem>> matching;
            for (auto& cinema : movieDic[title])
                if (cinema && cinema->cinemaName.find(text) != std::string::npos)
                    matching.push_back(cinema);
            if (matching.empty())
                continue;
            found.push_back(title);
            searchMovieDic[title] = std::move(matching);
        }
        selectedHeadKeyArray = std::move(found);
    }
    chooseTableView->reloadData();
}

// MARK: - The list

const std::vector<Ref<TLYingYuanListItem>>* TLYingYuanVC::rowsOf(long section) const
{
    return CinemaSections::rowsOf(selectedHeadKeyArray, searchMovieDic, section);
}

std::optional<long> TLYingYuanVC::numberOfSectionsInTableView(UITableView&)
{
    return static_cast<long>(selectedHeadKeyArray.size());
}

long TLYingYuanVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    auto rows = rowsOf(section);
    // A null result stands for a section without rows and counts as 0.
    return rows ? static_cast<long>(rows->size()) : 0;
}

std::optional<CGFloat> TLYingYuanVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    return CinemaSections::rowHeight(CinemaSections::cinemaAt(selectedHeadKeyArray, searchMovieDic, indexPath));
}

std::optional<CGFloat> TLYingYuanVC::tableViewHeightForHeaderInSection(UITableView&, long)
{
    return CinemaSections::headerHeight;
}

Ref<UIView> TLYingYuanVC::tableViewViewForHeaderInSection(UITableView&, long section)
{
    return CinemaSections::headerView(
        objectAtindex::objectAtIndexOverstep(selectedHeadKeyArray, section), section == 0, 320, 250);
}

Ref<UITableViewCell> TLYingYuanVC::tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    return CinemaSections::cinemaCell(tableView,
        CinemaSections::cinemaAt(selectedHeadKeyArray, searchMovieDic, indexPath), CinemaSections::isLocated());
}

void TLYingYuanVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, false);
    auto cinema = CinemaSections::cinemaAt(selectedHeadKeyArray, searchMovieDic, indexPath);
    if (!cinema)
        return;
    MovieScreens::Properties properties { { "cinemaId", Value(cinema->cinemaID) } };
    // The section is indexed directly because a cinema was just found in it. A nearby cinema
    // belongs to the city the device is in, which can differ from the one chosen at the top, so
    // that city's region goes along.
    if (selectedHeadKeyArray[static_cast<size_t>(indexPath.section())] == CinemaSections::nearbyTitle
        && locationManager->LocalCityDetail)
        properties.emplace_back("strCityID", Value(locationManager->LocalCityDetail->regionID));
    if (filmDetail)
        properties.emplace_back("filmDetail", Value(filmDetail));
    properties.emplace_back("cinemaName", Value(cinema->cinemaName));
    properties.emplace_back("strLastVPageName", Value(strPageName));
    MovieScreens::push(navigationController(), "TLYingYuanDetailVC", properties);
}

void TLYingYuanVC::scrollViewDidScroll(UIScrollView& scrollView)
{
    // Scroll events of another view are not the table's and are dropped.
    if (&scrollView == chooseTableView.get())
        chooseTableView->tableViewDidScroll(scrollView);
}

void TLYingYuanVC::scrollViewDidEndDragging(UIScrollView& scrollView, bool decelerate)
{
    if (&scrollView == chooseTableView.get())
        chooseTableView->tableViewDidEndDragging(scrollView, decelerate);
}
