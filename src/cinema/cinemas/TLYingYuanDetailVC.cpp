/*
 * Runs a cinema's page: a table with head, voucher and film rows, and a second section with the
 * showtime pages. The detail and voucher requests start with the view; choosing a film starts the
 * showtimes request and asks for the vouchers again. Replies are stored in members and the table
 * is reloaded, its methods reading only those members. dateIndex ties the showtime pages, their
 * heights and seat selection to one date. A purchase is remembered in members before the login
 * check, so it can go on after a login.
 */
#include "src/cinema/cinemas/TLYingYuanDetailVC.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/cinema/api/JSON.h"
#include "src/cinema/api/TLCityListItem.h"
#include "src/cinema/api/TLHomeMovieListModel.h"
#include "src/cinema/api/TLMovieDetailModel.h"
#include "src/cinema/api/TLPaiQiListmodel.h"
#include "src/cinema/api/TLPaiqiListRequest.h"
#include "src/cinema/api/TLYingYuanDetailModel.h"
#include "src/cinema/cinemas/TLDateScllorVIew.h"
#include "src/cinema/cinemas/TLYingYuanDiZhiVC.h"
#include "src/cinema/city/TLBaiduLocationManager.h"
#include "src/cinema/core/MovieScreens.h"
#include "src/cinema/core/TLLightTimer.h"
#include "src/cinema/core/TLMovieBCLCode.h"
#include "src/cinema/core/TLMovieTabBarC.h"
#include "src/cinema/films/TLMovieDetailVC.h"
#include "src/cinema/vouchers/TLDuiHuanQuanView.h"
#include "src/foundation/Date.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCActionSheet.h"

#include "platform/core/NSArray.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITableView.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace {

// Finds the empty panel again inside a reused cell.
constexpr long cinemaPageEmptyTag = 10000;

CGSize cinemaPageScreenSize() { return UIScreen::mainScreen()->bounds().size; }

// Gives the first argument as T, or null when there is none; the methods called with it return on
// null.
template <class T> Ref<T> cinemaPageArgument(const Values& arguments)
{
    return arguments.empty() ? nullptr : arguments[0].objectAs<T>();
}

}

// Registers the properties and methods that can be reached by name; each wrapper turns the untyped
// arguments into the typed call.
TULO_REGISTER_CLASS(TLYingYuanDetailVC, TULO_PROPERTY(cinemaId), TULO_PROPERTY(cinemaName), TULO_PROPERTY(filmDetail),
    TULO_PROPERTY(strCityID), TULO_PROPERTY(strLastVPageName), TULO_PROPERTY(strPageName),
    TULO_METHOD("didSelectItem:",
        [](TLYingYuanDetailVC& screen, const Values& arguments) -> Value {
            screen.didSelectItem(cinemaPageArgument<TLHomeMovieListItem>(arguments));
            return {};
        }),
    TULO_METHOD("yingPiaoDetail:",
        [](TLYingYuanDetailVC& screen, const Values& arguments) -> Value {
            screen.yingPiaoDetail(cinemaPageArgument<TLHomeMovieListItem>(arguments));
            return {};
        }),
    TULO_METHOD("paiqiDateIndex:",
        [](TLYingYuanDetailVC& screen, const Values& arguments) -> Value {
            // A missing argument falls back to index 0, the first date.
            auto index = arguments.empty() ? Json() : arguments[0].jsonOr(Json());
            screen.paiqiDateIndex(JsonNumber::integerOr<std::int32_t>(index, 0));
            return {};
        }),
    TULO_METHOD("clickBuy:",
        [](TLYingYuanDetailVC& screen, const Values& arguments) -> Value {
            screen.clickBuy(cinemaPageArgument<TLYingPiaoListItem>(arguments));
            return {};
        }),
    TULO_METHOD("clickIndex:", [](TLYingYuanDetailVC&, const Values&) -> Value { return {}; }),
    TULO_METHOD("closeSheet",
        [](TLYingYuanDetailVC& screen, const Values&) -> Value {
            screen.closeSheet();
            return {};
        }),
    TULO_METHOD("setEmptyMovie",
        [](TLYingYuanDetailVC& screen, const Values&) -> Value {
            screen.setEmptyMovie();
            return {};
        }),
    TULO_METHOD("tldOp_loginSuccessAndWillDismiss",
        [](TLYingYuanDetailVC& screen, const Values&) -> Value {
            screen.tldOp_loginSuccessAndWillDismiss();
            return {};
        }),
    TULO_METHOD("tldOp_noLoginAndCancel", [](TLYingYuanDetailVC& screen, const Values&) -> Value {
        screen.tldOp_noLoginAndCancel();
        return {};
    }))

TLYingYuanDetailVC::~TLYingYuanDetailVC()
{
    TLLightTimer::shareLightTimer()->cancelAllTimer();
    NSNotificationCenter::defaultCenter().removeObserver(this);
    // The requests have different types, so the list converts them to their common base. Any of
    // them may be null: the showtimes request exists only after a film was chosen.
    for (const Ref<TLFMovieBaseReq>& request :
        std::initializer_list<Ref<TLFMovieBaseReq>> { yingYuanDetailRequest, paiQiListRequest, yingPiaoListRequest })
        if (request)
            request->cancelRequest();
}

// MARK: - Loading

void TLYingYuanDetailVC::viewDidLoad()
{
    TLBaseMovieVC::viewDidLoad();
    // The notification centre keeps the block, so a strong reference in it would keep the page
    // alive and the destructor that removes the observer would never run.
    WeakRef<TLYingYuanDetailVC> weakSelf = self<TLYingYuanDetailVC>();
    NSNotificationCenter::defaultCenter().addObserver(
        self<TLYingYuanDetailVC>(), noFilmNotification, nullptr, [weakSelf](const NSNotification&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->setEmptyMovie();
        });
    view()->setBackgroundColor(UIColor::whiteColor());
    // The order matters: the city must be known before the table creates the film cell with it,
    // and the table must exist before a reply reloads it.
    initVariable();
    initNecessaryViews();
    initRequest();
    initDuiHuanQuanRequest();
}

void TLYingYuanDetailVC::viewWillAppear(bool animated)
{
    TLBaseMovieVC::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLYingYuanDetailVC::initVariable()
{
    duiHuanQuanArray.clear();
    // A city given by the opener wins. Otherwise the location manager's city is used, and without
    // one the ID stays empty.
    if (strCityID.empty()) {
        auto city = TLBaiduLocationManager::shareLocationManager()->cityDetail;
        strCityID = city ? city->regionID : std::string();
    }
}

void TLYingYuanDetailVC::initNecessaryViews()
{
    auto size = cinemaPageScreenSize();
    // A provisional height, used until the detail reply brings the address to measure.
    headCellHeight = firstHeadHeight;
    imageHeadBackView = std::make_shared<UIImageView>();
    imageHeadBackView->initWithFrame(CGRectMake(0, 0, size.width, firstHeadHeight + 64));
    imageHeadBackView->setImage(UIImage::imageNamed("movie_mohu.png"));
    imageHeadBackView->setBackgroundColor(UIColor::clearColor());
    imageHeadBackView->userInteractionEnabled = true;
    view()->addSubview(imageHeadBackView);
    createNavBarViewWithTitle("影院详情");
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<TLYingYuanDetailVC>(), &TLYingYuanDetailVC::btnClickBack });
    // The bar is made clear with white contents because it lies over the picture;
    // scrollViewDidScroll later changes its colours with the scroll position.
    if (superNavBarView) {
        if (superNavBarView->viewBottomLine)
            superNavBarView->viewBottomLine->setHidden(true);
        superNavBarView->setBackgroundColor(UIColor::clearColor());
        if (superNavBarView->imgvBackGround)
            superNavBarView->imgvBackGround->setHidden(true);
        if (auto back = superNavBarView->btnLeft())
            back->setImage(UIImage::imageNamed("nav_btn_back_bai"), UIControlState::Normal);
        if (superNavBarView->labelTitle)
            superNavBarView->labelTitle->setTextColor(UIColor::whiteColor());
    }
    movieDetailTabelView = std::make_shared<UITableView>();
    movieDetailTabelView->initWithFrame(CGRectMake(0, 0, size.width, size.height), UITableViewStyle::Plain);
    movieDetailTabelView->separatorStyle = UITableViewCellSeparatorStyle::None;
    // The picture lies behind the table and shows through only while the table is clear.
    movieDetailTabelView->setBackgroundColor(UIColor::clearColor());
    movieDetailTabelView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLYingYuanDetailVC>()));
    movieDetailTabelView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLYingYuanDetailVC>()));
    // Over the blurred picture and under the navigation bar.
    if (superNavBarView)
        view()->insertSubviewBelowSubview(movieDetailTabelView, superNavBarView);
    else
        view()->addSubview(movieDetailTabelView);
}

void TLYingYuanDetailVC::initRequest()
{
    // Cancelling first keeps an earlier detail load from replying next to the new one.
    if (yingYuanDetailRequest)
        yingYuanDetailRequest->cancelRequest();
    yingYuanDetailRequest = std::make_shared<TLYingYuanDetailRequest>();
    yingYuanDetailRequest->cinemaID = cinemaId;
    yingYuanDetailRequest->setNetHUDShowView(view());
    yingYuanDetailRequest->startFor(std::static_pointer_cast<TLFMovieRequestOwner>(self<TLYingYuanDetailVC>()));
}

void TLYingYuanDetailVC::initDuiHuanQuanRequest()
{
    // The request is created once and used again for later films: cinema and paging stay, and only
    // the film changes.
    if (!yingPiaoListRequest) {
        yingPiaoListRequest = std::make_shared<TLYingPiaoListRequest>();
        yingPiaoListRequest->pageIndex = 1;
        yingPiaoListRequest->pageSize = 10;
        yingPiaoListRequest->cinemaID = cinemaId;
    }
    // The film is held weakly. Before a choice, or once the film is gone, the empty ID is sent, as
    // happens on the first call from viewDidLoad.
    auto film = selectMovie.lock();
    yingPiaoListRequest->filmID = film ? film->filmID : std::string();
    yingPiaoListRequest->setNetHUDShowView(view());
    yingPiaoListRequest->startFor(std::static_pointer_cast<TLFMovieRequestOwner>(self<TLYingYuanDetailVC>()));
}

void TLYingYuanDetailVC::noNetReflash()
{
    initRequest();
    // The film cell loads its own content, so it is told separately, and only while it is on
    // screen.
    if (auto cell = shownXuanZuoCell())
        cell->reflash();
}

void TLYingYuanDetailVC::btnClickBack(UIControl&)
{
    auto protectedSelf = self<TLYingYuanDetailVC>();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// MARK: - Replies

void TLYingYuanDetailVC::requestFinished(const Json& result, TLFMovieBaseReq& request)
{
    // Keeps the page alive until the reply is dealt with, even if something called from here lets
    // go of it.
    auto protectedSelf = self<TLYingYuanDetailVC>();
    request.isLoading = false;
    hiddenNoNetView();
    auto size = cinemaPageScreenSize();
    // Replies are told apart by the request's method, not by the request object, so the three
    // requests need different methods.
    if (yingYuanDetailRequest && request.method == yingYuanDetailRequest->method) {
        auto model = std::make_shared<TLYingYuanDetailModel>();
        model->initWithJSON(result);
        detailItem = model->item;
        // The height is rounded up before the fixed part is added: an address of 16.7 points
        // counts as 17 and gives 146. The table reads this value for the head row, so it must be
        // set before the reload.
        headCellHeight = static_cast<float>(
            std::ceil(TLYingYuanDetailHeadCell::addressHeight(detailItem ? detailItem->cinemaAddress : "")) + 129);
        imageHeadBackView->setFrame(CGRectMake(0, 0, size.width, headCellHeight));
        movieDetailTabelView->reloadData();
    } else if (paiQiListRequest && request.method == paiQiListRequest->method) {
        auto model = std::make_shared<TLPaiQiListmodel>();
        model->initWithJSON(result);
        // One name per date, in the order of the dates, so that an index means the same day in the
        // strip and in paiQiListArray.
        std::vector<std::string> names;
        for (auto& date : model->itemArray)
            names.push_back(Date::dayNameNow(date->showDate, date->showDateName));
        paiQiListArray = model->itemArray;
        // Makes the next showtime cell rebuild its pages for the new film, so it has to be set
        // before the reload.
        isSelectMovie = true;
        handOverDates(names);
        movieDetailTabelView->reloadData();
        view()->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    } else if (yingPiaoListRequest && request.method == yingPiaoListRequest->method) {
        // This model is kept whole, since buyCouponClick also needs its hasMore.
        yingPiaoListModel = std::make_shared<TLYingPiaoListModel>();
        yingPiaoListModel->initWithJSON(result);
        duiHuanQuanArray = yingPiaoListModel->itemArray;
        movieDetailTabelView->reloadData();
        TLMovieBCLCode::movieYingYuanDetailYingYuanName(cinemaName, 1, Json(strLastVPageName));
        // The page's name for the screens opened from here, which receive it as strLastVPageName.
        strPageName = "电影票:影院:影院详情:" + cinemaName;
    }
}

void TLYingYuanDetailVC::requestFail(const Json& result, TLFMovieBaseReq& request)
{
    auto protectedSelf = self<TLYingYuanDetailVC>();
    request.isLoading = false;
    bool isShowtimes = paiQiListRequest && request.method == paiQiListRequest->method;
    // The failed reply is parsed like a good one, and whatever dates it holds replace the former
    // film's. The strip is emptied as well.
    if (isShowtimes) {
        auto model = std::make_shared<TLPaiQiListmodel>();
        model->initWithJSON(result);
        handOverDates({});
        paiQiListArray = model->itemArray;
        movieDetailTabelView->reloadData();
        view()->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    }
    // A failure of the detail or the showtimes request clears the reload mark; one of the voucher
    // request leaves it.
    if (reLoadButtonClicked && yingYuanDetailRequest && request.method == yingYuanDetailRequest->method) {
        reLoadButtonClicked = false;
        return;
    }
    if (isShowtimes)
        reLoadButtonClicked = false;
}

void TLYingYuanDetailVC::handOverDates(const std::vector<std::string>& names)
{
    // With the film row out of view the names are not passed on.
    if (auto cell = shownXuanZuoCell())
        cell->setpaiQiViewArray(names);
}

Ref<TLYingYuanDetailXuanZuoCell> TLYingYuanDetailVC::shownXuanZuoCell() const
{
    // Without films, row 2 holds the empty cell instead of the film cell.
    if (noYingPian || !xuanZuoCell || !movieDetailTabelView)
        return nullptr;
    // The table returns a cell only for a row in view, so this comparison tells a film cell on
    // screen from one that is merely kept.
    auto shown = movieDetailTabelView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(2, 0));
    return shown == xuanZuoCell ? xuanZuoCell : nullptr;
}

// MARK: - Films, dates and buying

void TLYingYuanDetailVC::didSelectItem(const Ref<TLHomeMovieListItem>& film)
{
    if (!film)
        return;
    // The old index belongs to the former film's dates, so the new film starts at its first date.
    dateIndex = 0;
    selectMovie = film;
    // Otherwise a late reply for the former film could fill the page under the new one.
    if (paiQiListRequest)
        paiQiListRequest->cancelRequest();
    paiQiListRequest = std::make_shared<TLPaiqiListRequest>();
    paiQiListRequest->pageIndex = 1;
    paiQiListRequest->pageSize = 10;
    paiQiListRequest->cinemaID = cinemaId;
    paiQiListRequest->filmID = film->filmID;
    paiQiListRequest->setNetHUDShowView(view());
    paiQiListRequest->startFor(std::static_pointer_cast<TLFMovieRequestOwner>(self<TLYingYuanDetailVC>()));
    // Called after selectMovie is set, because it reads the film from there.
    initDuiHuanQuanRequest();
}

void TLYingYuanDetailVC::yingPiaoDetail(const Ref<TLHomeMovieListItem>& film)
{
    if (!film)
        return;
    auto detail = std::make_shared<TLMovieDetailVC>();
    detail->firmId = film->filmID;
    detail->fromVc = 3;
    if (auto navigation = navigationController())
        navigation->pushViewController(detail, true);
}

void TLYingYuanDetailVC::paiqiDateIndex(std::int32_t index)
{
    // The section's height, its header and the shown page all follow dateIndex, hence the full
    // reload.
    dateIndex = index;
    movieDetailTabelView->reloadData();
}

// A swipe moves the date strip and leaves dateIndex alone; paiqiDateIndex is what stores a newly
// chosen date and reloads the table.
void TLYingYuanDetailVC::scllorViewScllorToIndex(std::int32_t index)
{
    // Out of view the row has no cell: the date stays as it was.
    if (auto cell = shownXuanZuoCell())
        cell->dateScllor->setScllorIndex(index);
}

void TLYingYuanDetailVC::selectSetTabIndex(std::int32_t date, std::int32_t row)
{
    auto day = objectAtindex::objectAtIndexOverstep(paiQiListArray, date);
    auto showtime = day ? objectAtindex::objectAtIndexOverstep(day->foretellList, row) : nullptr;
    // A row that is not there opens nothing.
    if (!showtime)
        return;
    selectPaiqi = showtime;
    // Seat selection gets the date of the page the row stood on, even when another page was chosen last.
    dateIndex = date;
    // Set before the login check, so that after a login gotoNetController still goes to the seats
    // and not to the vouchers.
    iselectXuanZuo = true;
    auto info = TLFBaseUserInfo::shared();
    if (info && info->isLogined)
        gotoNetController(selectPaiqi);
    else
        askForLogin();
}

void TLYingYuanDetailVC::clickBuy(const Ref<TLYingPiaoListItem>& voucher)
{
    if (!voucher)
        return;
    // The voucher travels in the member, not as an argument: gotoNetController reads it there both
    // now and after a login.
    yingpiaoItem = voucher;
    iselectXuanZuo = false;
    // Missing user information counts as not logged in.
    auto info = TLFBaseUserInfo::shared();
    if (info && info->isLogined)
        gotoNetController(nullptr);
    else
        askForLogin();
}

// The pending purchase stays in iselectXuanZuo, selectPaiqi and yingpiaoItem, from which
// tldOp_loginSuccessAndWillDismiss carries on.
void TLYingYuanDetailVC::askForLogin()
{
    TLFLoginTool::toLoginVCWithCurrentVC(self<TLYingYuanDetailVC>(), self<TLYingYuanDetailVC>(), Json(), [] {});
}

void TLYingYuanDetailVC::tldOp_loginSuccessAndWillDismiss()
{
    auto protectedSelf = self<TLYingYuanDetailVC>();
    // Observers run while the notification is posted, so they have heard of the login before the
    // next screen opens.
    NSNotificationCenter::defaultCenter().postNotificationName(TLMovieTabBarC::loginNotification);
    // For a voucher purchase the showtime passed here is ignored, as iselectXuanZuo is false then.
    gotoNetController(selectPaiqi);
}

// Opens the order screen for a voucher or the seat screen for a showtime, as iselectXuanZuo says.
// If what the purchase needs is missing, nothing opens.
void TLYingYuanDetailVC::gotoNetController(const Ref<TLPaiQiItem>& showtime)
{
    auto protectedSelf = self<TLYingYuanDetailVC>();
    auto navigation = navigationController();
    long long fromVC = filmDetail ? 1 : 0;
    if (!iselectXuanZuo) {
        if (!yingpiaoItem)
            return;
        MovieScreens::push(navigation, "TLDHQOrderQueRenVC",
            { { "cinimaName", Value(detailItem ? detailItem->cinemaName : std::string()) },
                { "productID", Value(yingpiaoItem->ticketID) }, { "fromVC", Value(fromVC) },
                { "strLastVPageName", Value(strPageName) } });
        // The voucher may have been chosen in the open sheet, which would otherwise still cover
        // the page on return.
        closeSheet();
        return;
    }
    // The list may have changed while the user logged in, so the date is looked up again and a
    // missing one ends here.
    auto day = objectAtindex::objectAtIndexOverstep(paiQiListArray, dateIndex);
    if (!showtime || !day)
        return;
    auto film = selectMovie.lock();
    // The seat screen receives all dates together with the chosen index, not only the one
    // showtime.
    MovieScreens::push(navigation, "TLThirdXuanZuoVC",
        { { "paqiArray", Value(NSArray::arrayWithObjects(paiQiListArray)) },
            { "dateIndex", Value(static_cast<long long>(dateIndex)) }, { "showDateName", Value(day->showDateName) },
            { "foretellID", Value(showtime->foretellID) }, { "cinemaName", Value(cinemaName) },
            { "strLastVPageName", Value(strPageName) }, { "filmName", Value(film ? film->filmName : std::string()) },
            { "fromVC", Value(fromVC) } });
}

void TLYingYuanDetailVC::buyCouponClick()
{
    auto size = cinemaPageScreenSize();
    // A new sheet for each tap, kept in the member so that closeSheet can reach it.
    sheet = std::make_shared<TLCActionSheet>();
    sheet->initWithFrame(CGRectMake(0, 0, size.width, 0.6 * size.height));
    auto film = selectMovie.lock();
    auto panel = std::make_shared<TLDuiHuanQuanView>();
    // The panel has the sheet's size, 288 points high on a 480-point screen. It starts from the
    // vouchers already loaded, and without a voucher reply hasMore counts as false.
    panel->initWithFrame(CGRectMake(0, 0, size.width, 0.6 * size.height), film ? film->filmID : std::string(), cinemaId,
        duiHuanQuanArray, yingPiaoListModel && yingPiaoListModel->hasMore);
    sheet->initMainViewWithView(panel);
    sheet->setEnumAnimationType(2);
    sheet->showInView(view(), nullptr);
}

void TLYingYuanDetailVC::closeSheet()
{
    if (sheet)
        sheet->close(nullptr);
}

void TLYingYuanDetailVC::setEmptyMovie()
{
    // From now on the table has one section instead of two, and row 2 becomes the empty panel
    // filling the screen below the head.
    noYingPian = true;
    movieDetailTabelView->reloadData();
}

// MARK: - Head icons

std::string TLYingYuanDetailVC::dialable(const std::string& number)
{
    // Keeps digits, "+" and "-" in their order: "Tel (01) 23-45" becomes "0123-45", and a text
    // with none of them becomes empty.
    std::string kept;
    std::copy_if(number.begin(), number.end(), std::back_inserter(kept),
        [](char c) { return (c >= '0' && c <= '9') || c == '+' || c == '-'; });
    return kept;
}

std::vector<std::string> TLYingYuanDetailVC::dialableNumbers() const
{
    std::vector<std::string> numbers;
    if (!detailItem)
        return numbers;
    // Entries with nothing to dial are left out, so positions in the result can differ from those
    // in cinemaTel.
    for (auto& number : detailItem->cinemaTel)
        if (auto kept = dialable(number); !kept.empty())
            numbers.push_back(kept);
    return numbers;
}

void TLYingYuanDetailVC::gestureTapStyle(std::uint64_t tag)
{
    if (tag == TLYingYuanDetailHeadCell::phoneTag) {
        auto numbers = dialableNumbers();
        if (numbers.empty())
            return;
        phoneSheet = std::make_shared<UIActionSheet>();
        phoneSheet->initWithTitle("", std::static_pointer_cast<UIActionSheetDelegate>(self<TLYingYuanDetailVC>()),
            std::nullopt, std::nullopt, {});
        // Buttons are added in the order of the numbers, so a button's index is its number's
        // index. The cancel button comes last: with two numbers it has index 2.
        for (auto& number : numbers)
            phoneSheet->addButtonWithTitle(number);
        phoneSheet->cancelButtonIndex = phoneSheet->addButtonWithTitle("取消");
        phoneSheet->showInView(view());
        return;
    }
    if (tag == TLYingYuanDetailHeadCell::mapTag && detailItem) {
        auto place = std::make_shared<TLYingYuanDiZhiVC>();
        place->location = detailItem->cinemaCoord;
        place->titleName = detailItem->cinemaName;
        place->addressName = detailItem->cinemaAddress;
        place->cityName = detailItem->cityRegionName;
        if (auto navigation = navigationController())
            navigation->pushViewController(place, true);
    }
}

void TLYingYuanDetailVC::actionSheetClickedButtonAtIndex(UIActionSheet& actionSheet, long buttonIndex)
{
    auto numbers = dialableNumbers();
    // The cancel button's index equals the count of numbers and is stopped here, as is a negative
    // index.
    if (buttonIndex < 0 || static_cast<size_t>(buttonIndex) >= numbers.size())
        return;
    // The number is taken from the button's title, so what is dialled is what the user saw.
    UIApplication::sharedApplication()->openURL("tel:" + actionSheet.buttonTitleAtIndex(buttonIndex));
}

// MARK: - The table

bool TLYingYuanDetailVC::sellsVouchers() const
{
    // The codes are compared as JSON strings: "2" matches, the number 2 does not. Anything but an
    // array counts as no vouchers.
    return detailItem && detailItem->cinemaType.is_array()
        && std::find(detailItem->cinemaType.begin(), detailItem->cinemaType.end(), Json("2"))
        != detailItem->cinemaType.end();
}

std::optional<long> TLYingYuanDetailVC::numberOfSectionsInTableView(UITableView&) { return noYingPian ? 1 : 2; }

long TLYingYuanDetailVC::tableViewNumberOfRowsInSection(UITableView&, long section) { return section == 0 ? 3 : 1; }

std::optional<CGFloat> TLYingYuanDetailVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    if (indexPath.section() == 1)
        return TLMainScllorViewCell::pageHeight(paiQiListArray, dateIndex);
    switch (indexPath.row()) {
    case 0:
        return headCellHeight;
    case 1:
        // Without vouchers the row shrinks to almost nothing instead of being left out, so the
        // film row keeps index 2, which shownXuanZuoCell relies on.
        return sellsVouchers() ? 69 : 0.001;
    default:
        if (noYingPian)
            return cinemaPageScreenSize().height - headCellHeight;
        return paiQiListArray.empty() ? 190 : 235;
    }
}

std::optional<CGFloat> TLYingYuanDetailVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    if (section != 1)
        return 0;
    // The hint about prices gets its 25 points only when the chosen date has showtimes; a date out
    // of range counts as one without.
    auto day = objectAtindex::objectAtIndexOverstep(paiQiListArray, dateIndex);
    return day && !day->foretellList.empty() ? 25 : 0;
}

Ref<UIView> TLYingYuanDetailVC::tableViewViewForHeaderInSection(UITableView&, long section)
{
    if (section != 1)
        return nullptr;
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRectMake(0, 0, cinemaPageScreenSize().width, 25));
    header->setBackgroundColor(ControlStyle::rgbColor(251, 219, 220));
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(CGRectMake(15, 5, 250, 15));
    label->setFont(UIFont::systemFontOfSize(12));
    label->setTextColor(ControlStyle::rgbColor(239, 48, 48));
    label->setText("提示：带“降”图标为途洛活动价");
    header->addSubview(label);
    return header;
}

Ref<UITableViewCell> TLYingYuanDetailVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto size = cinemaPageScreenSize();
    if (indexPath.section() == 1) {
        // The pages live in one cell held by the page, not in the table's reuse queue, so they
        // outlast reloads.
        if (!showtimePages) {
            showtimePages = std::make_shared<TLMainScllorViewCell>();
            showtimePages->initWithStyle(UITableViewCellStyle::Default, "ssssss", UIColor::whiteColor());
            showtimePages->delegate
                = std::static_pointer_cast<TLMainScllorViewCellDelegate>(self<TLYingYuanDetailVC>());
        }
        // The flag is used up here: the first display after a showtimes reply rebuilds the pages,
        // while later reloads, such as for another date, pass false.
        showtimePages->setContent(paiQiListArray, dateIndex, isSelectMovie);
        isSelectMovie = false;
        return showtimePages;
    }
    if (indexPath.row() == 0) {
        auto head = std::dynamic_pointer_cast<TLYingYuanDetailHeadCell>(
            tableView.dequeueReusableCellWithIdentifier("TLYngYuanDetailHeadCell"));
        // Covers both an empty reuse queue and a cell of another type, which the cast turns into
        // null.
        if (!head) {
            head = std::make_shared<TLYingYuanDetailHeadCell>();
            head->initWithStyle(UITableViewCellStyle::Default, "TLYngYuanDetailHeadCell");
            head->delegate = std::static_pointer_cast<TLYingYuanDetailHeadCellDelegate>(self<TLYingYuanDetailVC>());
        }
        head->setcontent(detailItem);
        return head;
    }
    if (indexPath.row() == 1) {
        auto coupon = std::dynamic_pointer_cast<TLYingYuanCouponCell>(
            tableView.dequeueReusableCellWithIdentifier("duihuanquan"));
        if (!coupon) {
            coupon = std::make_shared<TLYingYuanCouponCell>();
            coupon->initWithStyle(UITableViewCellStyle::Default, "duihuanquan");
            coupon->delegate = std::static_pointer_cast<TLYingYuanCouponCellDelegate>(self<TLYingYuanDetailVC>());
        }
        // The row is then only 0.001 high, but its views keep their sizes and could be drawn over
        // the next row, so the cell is hidden too.
        coupon->setHidden(!sellsVouchers());
        coupon->setcontent(duiHuanQuanArray);
        return coupon;
    }
    if (noYingPian) {
        auto empty = tableView.dequeueReusableCellWithIdentifier("TLYngYuanDetailXuanZuoEmptyCell");
        if (!empty) {
            empty = std::make_shared<UITableViewCell>();
            empty->initWithStyle(UITableViewCellStyle::Default, "TLYngYuanDetailXuanZuoEmptyCell");
            // The empty panel is not meant to be touched or selected.
            empty->userInteractionEnabled = false;
            auto panel = std::make_shared<TLMovieEmptyView>();
            panel->initWithFrame(CGRectMake(0, 0, size.width, size.height - headCellHeight), noFilmText);
            panel->tag = cinemaPageEmptyTag;
            empty->contentView()->addSubview(panel);
        }
        // The head may have changed height since the cell was made, so the panel is fitted again
        // at each use.
        if (auto panel = empty->contentView()->viewWithTag(cinemaPageEmptyTag))
            panel->setFrame(CGRectMake(0, 0, size.width, size.height - headCellHeight));
        return empty;
    }
    // The cinema, city and film are passed once, when the cell is created; later changes of these
    // members do not reach it. The delegate is set first, so it is already in place while
    // initWithStyle runs.
    if (!xuanZuoCell) {
        xuanZuoCell = std::make_shared<TLYingYuanDetailXuanZuoCell>();
        xuanZuoCell->delegate
            = std::static_pointer_cast<TLYingYuanDetailXuanZuoCellDelegate>(self<TLYingYuanDetailVC>());
        xuanZuoCell->initWithStyle(
            UITableViewCellStyle::Default, "TLYngYuanDetailXuanZuoCell", cinemaId, strCityID, filmDetail);
    }
    return xuanZuoCell;
}

void TLYingYuanDetailVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    // The showtime pages buy through their buttons alone; a selection of their row does nothing.
    tableView.deselectRowAtIndexPath(indexPath, true);
}

void TLYingYuanDetailVC::scrollViewDidScroll(UIScrollView& scrollView)
{
    // Only the page's own table drives the picture and the bar.
    if (&scrollView != movieDetailTabelView.get())
        return;
    auto size = cinemaPageScreenSize();
    double y = scrollView.contentOffset().y;
    // Pulling down enlarges the picture around the head's centre in its own proportions. With a
    // width of 320, a head of 160 and a pull of 20 it becomes 400 by 200 and covers -20 to 180,
    // just as far as the head row has moved down.
    if (y < 0) {
        double pulled = -y;
        auto frame = imageHeadBackView->frame();
        imageHeadBackView->setFrame(CGRectMake(frame.origin.x, frame.origin.y,
            size.width + pulled * (size.width / headCellHeight) * 2, 2 * pulled + headCellHeight));
        // Set after the frame, since the new size grew from the old origin and has to be centred
        // again.
        imageHeadBackView->setCenter(CGPointMake(size.width / 2, headCellHeight / 2));
    }
    imageHeadBackView->setHidden(y > 200);
    double range = scrollView.contentSize().height - scrollView.frame().size.height;
    // Content exactly as high as the table leaves no range, and the check avoids dividing by zero.
    // With a range of 320, a pull of 160 gives -0.5.
    double ratio = range != 0 ? y / range : 0;
    if (!superNavBarView)
        return;
    // Once the header's dark picture has scrolled out from under the clear bar, the light rows lie there: a white
    // arrow and title would not be seen on them.
    bool isOverRows = y > headCellHeight - 64;
    // With a head of 146 the bar's contents turn dark once the table has scrolled more than 82
    // points, or when it is pulled down by half the range.
    bool isDark = ratio <= -0.5 || isOverRows;
    if (superNavBarView->labelTitle)
        superNavBarView->labelTitle->setTextColor(isDark ? ControlStyle::rgbColor(73, 77, 85) : UIColor::whiteColor());
    if (auto back = superNavBarView->btnLeft())
        back->setImage(UIImage::imageNamed(isDark ? "nav_btn_back" : "nav_btn_back_bai"), UIControlState::Normal);
    auto grey = ControlStyle::rgbColor(242, 242, 242);
    // The bar's opacity follows the pull: a ratio of -0.25 gives a quarter, while a positive ratio
    // is clamped to 0 and leaves the bar clear.
    superNavBarView->setBackgroundColor(grey->colorWithAlphaComponent(std::clamp(-ratio, 0.0, 1.0)));
}
