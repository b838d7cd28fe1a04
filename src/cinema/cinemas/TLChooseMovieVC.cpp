/*
 * Loads and lists the cinemas for one film. viewDidLoad builds the table first and then starts the
 * requests; their replies meet again in requestFinished, which tells them apart by request.method.
 * A reply puts its section titles into headKeyArray and its cinemas into movieDic under the same
 * titles, and the table callbacks read both through CinemaSections. The replies may come in any
 * order, so each branch places its own titles instead of relying on what arrived before. Whether
 * the list is empty is decided only when no request is loading.
 */
#include "src/cinema/cinemas/TLChooseMovieVC.h"

#include "src/cinema/api/JSON.h"
#include "src/cinema/api/TLChangQuYingYuanListRequest.h"
#include "src/cinema/api/TLCityListItem.h"
#include "src/cinema/api/TLMovieDetailModel.h"
#include "src/cinema/api/TLYingYuanListModel.h"
#include "src/cinema/api/TLYingYuanListRequest.h"
#include "src/cinema/city/TLBaiduLocationManager.h"
#include "src/cinema/core/MovieScreens.h"
#include "src/cinema/core/TLMovieBCLCode.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

#include <algorithm>

TULO_REGISTER_CLASS(
    TLChooseMovieVC, TULO_PROPERTY(filmDetail), TULO_PROPERTY(strLastVPageName), TULO_PROPERTY(strPageName))

namespace {

// Top edge shared by the table and the empty view, so that both cover the same area: on a screen
// 568 points high they start at 64 and are 504 high.
constexpr double chooseListTop = 64;

CGSize chooseScreenSize() { return UIScreen::mainScreen()->bounds().size; }

}

TLChooseMovieVC::~TLChooseMovieVC()
{
    NSNotificationCenter::defaultCenter().removeObserver(this);
    // The list of base references lets three different request types go through one loop. A
    // request that was never made is null, as the nearby one is while there has been no fix.
    for (const Ref<TLFMovieBaseReq>& request :
        std::initializer_list<Ref<TLFMovieBaseReq>> { changQuYingYuanRequest, nearByYingYuanRequest, yingYuanRequest })
        if (request)
            request->cancelRequest();
}

void TLChooseMovieVC::viewDidLoad()
{
    TLBaseMovieVC::viewDidLoad();
    createNavBarViewWithTitle("选择影院");
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<TLChooseMovieVC>(), &TLChooseMovieVC::btnClickBack });
    // The replies insert titles without looking for existing ones, so the list has to start empty.
    headKeyArray.clear();
    movieDic.clear();
    // The table must exist before the requests start, because requestFinished reloads it without a
    // null check.
    createTableView();
    initRequest();
    if (!fromWap)
        return;
    // The block holds the screen weakly. A strong reference would let the notification center keep
    // the screen alive, and the destructor, which removes the observer, would not run.
    WeakRef<TLChooseMovieVC> weakSelf = self<TLChooseMovieVC>();
    NSNotificationCenter::defaultCenter().addObserver(self<TLChooseMovieVC>(),
        TLBaiduLocationManager::locationNotification, nullptr, [weakSelf](const NSNotification& notification) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->locationBack(notification);
        });
}

void TLChooseMovieVC::viewWillAppear(bool animated)
{
    TLBaseMovieVC::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLChooseMovieVC::createTableView()
{
    auto size = chooseScreenSize();
    chooseTableView = std::make_shared<TLReflashAndLoadMoreTableView>();
    chooseTableView->initWithFrame(CGRectMake(0, chooseListTop, size.width, size.height - chooseListTop),
        UITableViewStyle::Plain, std::static_pointer_cast<TLReflashAndLoadMoreRequestDelegate>(self<TLChooseMovieVC>()),
        false, false);
    chooseTableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    chooseTableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLChooseMovieVC>()));
    chooseTableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLChooseMovieVC>()));
    view()->addSubview(chooseTableView);
}

void TLChooseMovieVC::btnClickBack(UIControl&)
{
    // Popping can release the navigation stack's reference to this screen, so one is held until
    // the method returns.
    auto protectedSelf = self<TLChooseMovieVC>();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// MARK: - Requests

std::string TLChooseMovieVC::filmID() const { return filmDetail ? filmDetail->filmID : std::string(); }

// Also the retry after a lost connection, through noNetReflash. Each running request is cancelled
// before its field is overwritten, since the field is the screen's only handle for cancelling it
// later.
void TLChooseMovieVC::initRequest()
{
    auto owner = std::static_pointer_cast<TLFMovieRequestOwner>(self<TLChooseMovieVC>());
    if (changQuYingYuanRequest)
        changQuYingYuanRequest->cancelRequest();
    changQuYingYuanRequest = std::make_shared<TLChangQuYingYuanListRequest>();
    // Asks for a page of 2 cinemas and gives no position, unlike the other two requests. Without a
    // filmDetail the film id is an empty string.
    changQuYingYuanRequest->param = CinemaSections::query(2, std::string(), filmID());
    CinemaSections::start(changQuYingYuanRequest, view(), false, owner);

    // Without a fix nearByYingYuanRequest stays null on the first load, and locationBack takes
    // that as the sign that the nearby cinemas are still to be asked for.
    if (CinemaSections::isLocated())
        sendNearbyRequest();

    if (yingYuanRequest)
        yingYuanRequest->cancelRequest();
    yingYuanRequest = std::make_shared<TLYingYuanListRequest>();
    // loadMoreRequest does nothing on this screen, so this single page of cityPageSize entries has
    // to hold the city's whole list.
    yingYuanRequest->param = CinemaSections::query(cityPageSize, CinemaSections::devicePosition(), filmID());
    // The region is added after query has made the param and before start sends it. With no city
    // chosen it is an empty string.
    auto city = TLBaiduLocationManager::shareLocationManager()->cityDetail;
    yingYuanRequest->param->cityRegionID = city ? city->regionID : std::string();
    CinemaSections::start(yingYuanRequest, view(), false, owner);
}

void TLChooseMovieVC::sendNearbyRequest()
{
    if (nearByYingYuanRequest)
        nearByYingYuanRequest->cancelRequest();
    nearByYingYuanRequest = std::make_shared<TLNearByYingYuanListRequest>();
    nearByYingYuanRequest->param = CinemaSections::query(2, CinemaSections::devicePosition(), filmID());
    CinemaSections::start(
        nearByYingYuanRequest, view(), false, std::static_pointer_cast<TLFMovieRequestOwner>(self<TLChooseMovieVC>()));
}

// A request that was never made counts as back, so without a fix only the usual and the city's
// cinemas are waited for. The answer is right only if both reply handlers clear isLoading before
// anything asks.
bool TLChooseMovieVC::justAllRequestBack() const
{
    return !(changQuYingYuanRequest && changQuYingYuanRequest->isLoading)
        && !(nearByYingYuanRequest && nearByYingYuanRequest->isLoading)
        && !(yingYuanRequest && yingYuanRequest->isLoading);
}

void TLChooseMovieVC::locationBack(const NSNotification&)
{
    // Only the first notification counts: once asked, the nearby cinemas come with that reply.
    if (nearByYingYuanRequest)
        return;
    auto protectedSelf = self<TLChooseMovieVC>();
    // A notification can arrive while there is still no position. The request then stays null, and
    // the next notification tries again.
    if (CinemaSections::isLocated())
        sendNearbyRequest();
    // Title and rows are removed together, so that no header stays behind without its cinemas. The
    // nearby reply puts both back.
    std::erase(headKeyArray, std::string(CinemaSections::nearbyTitle));
    movieDic.erase(CinemaSections::nearbyTitle);
    chooseTableView->reloadData();
}

void TLChooseMovieVC::requestFinished(const Json& result, TLFMovieBaseReq& request)
{
    auto protectedSelf = self<TLChooseMovieVC>();
    // Cleared first, because justAllRequestBack below would otherwise count this very request as
    // still loading.
    request.isLoading = false;
    hiddenNoNetView();
    auto model = std::make_shared<TLYingYuanListModel>();
    model->initWithJSON(result);
    if (request.method == "cinema_getOftenGoList") {
        changeQumodel = model;
        if (!model->itemArray.empty()) {
            // Goes to the front whatever has already arrived: if the city's reply came first with
            // districts A and B, the order becomes usual, A, B.
            headKeyArray.insert(headKeyArray.begin(), CinemaSections::oftenTitle);
            movieDic[CinemaSections::oftenTitle] = model->itemArray;
            chooseTableView->reloadData();
        }
    } else if (request.method == "cinema_getNearList") {
        if (!model->itemArray.empty()) {
            movieDic[CinemaSections::nearbyTitle] = model->itemArray;
            CinemaSections::insertNearbyTitle(headKeyArray);
            chooseTableView->reloadData();
        }
    } else if (request.method == "cinema_getList") {
        if (!model->itemArray.empty()) {
            // KeyArray gives the order of the districts, while itemDic is only looked up by title.
            // A reply without itemDic adds titles but no rows.
            headKeyArray.insert(headKeyArray.end(), model->KeyArray.begin(), model->KeyArray.end());
            for (auto& [title, cinemas] : model->itemDic.value_or(CinemaSections::Sections {}))
                movieDic[title] = cinemas;
            chooseTableView->reloadData();
        }
        // Runs for an empty city reply too. strPageName is set only here, so a cinema opened from
        // an earlier section, before this reply, is not yet given this page name.
        TLMovieBCLCode::movieYingYuanListFromName("立即购票", 1, Json(strLastVPageName));
        strPageName = CinemaSections::listPageName;
    }
    // Only the reply that leaves nothing loading decides on the empty view. If the usual cinemas
    // come back empty while the city's are still loading, this returns and the empty text does not
    // flash up.
    if (!justAllRequestBack())
        return;
    if (!headKeyArray.empty()) {
        hiddenEmptyView();
    } else {
        auto size = chooseScreenSize();
        showEmptyViewForText(
            CinemaSections::emptyCityText, CGRectMake(0, chooseListTop, size.width, size.height - chooseListTop));
    }
}

void TLChooseMovieVC::requestFail(const Json&, TLFMovieBaseReq& request)
{
    // A failure only ends the loading state; sections that other replies brought stay in the list.
    // The reload flag is dropped by a failed city request alone.
    request.isLoading = false;
    if (reLoadButtonClicked && request.method == "cinema_getList")
        reLoadButtonClicked = false;
}

// MARK: - The list

const std::vector<Ref<TLYingYuanListItem>>* TLChooseMovieVC::rowsOf(long section) const
{
    return CinemaSections::rowsOf(headKeyArray, movieDic, section);
}

std::optional<long> TLChooseMovieVC::numberOfSectionsInTableView(UITableView&)
{
    // One section for each title, so a title without rows still shows its header.
    return static_cast<long>(headKeyArray.size());
}

long TLChooseMovieVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    auto rows = rowsOf(section);
    // rowsOf gives null when it finds no rows for the section, which counts as zero.
    return rows ? static_cast<long>(rows->size()) : 0;
}

std::optional<CGFloat> TLChooseMovieVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    return CinemaSections::rowHeight(CinemaSections::cinemaAt(headKeyArray, movieDic, indexPath));
}

std::optional<CGFloat> TLChooseMovieVC::tableViewHeightForHeaderInSection(UITableView&, long)
{
    return CinemaSections::headerHeight;
}

Ref<UIView> TLChooseMovieVC::tableViewViewForHeaderInSection(UITableView&, long section)
{
    double width = chooseScreenSize().width;
    return CinemaSections::headerView(
        objectAtindex::objectAtIndexOverstep(headKeyArray, section), section == 0, width, width - 57);
}

Ref<UITableViewCell> TLChooseMovieVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    // This list never shows distances.
    return CinemaSections::cinemaCell(tableView, CinemaSections::cinemaAt(headKeyArray, movieDic, indexPath), false);
}

void TLChooseMovieVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, false);
    auto cinema = CinemaSections::cinemaAt(headKeyArray, movieDic, indexPath);
    if (!cinema)
        return;
    // This screen's strPageName becomes the next screen's strLastVPageName, so the chain of page
    // names moves on by one. A missing film is passed as an empty Value.
    MovieScreens::push(navigationController(), "TLYingYuanDetailVC",
        { { "cinemaId", Value(cinema->cinemaID) }, { "cinemaName", Value(cinema->cinemaName) },
            { "filmDetail", filmDetail ? Value(filmDetail) : Value() }, { "strLastVPageName", Value(strPageName) } });
}

void TLChooseMovieVC::scrollViewDidScroll(UIScrollView& scrollView)
{
    // This screen is the table's delegate, so the table learns of its own scrolling and dragging
    // only when the events are handed on here and in scrollViewDidEndDragging.
    if (&scrollView == chooseTableView.get())
        chooseTableView->tableViewDidScroll(scrollView);
}

void TLChooseMovieVC::scrollViewDidEndDragging(UIScrollView& scrollView, bool decelerate)
{
    if (&scrollView == chooseTableView.get())
        chooseTableView->tableViewDidEndDragging(scrollView, decelerate);
}
