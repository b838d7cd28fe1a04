/*
 * Loads the seats of one showtime, gathers the picks made on the map, locks them on the server and
 * opens the order confirmation with the lock's number. Both requests answer through
 * requestFinished and requestFail, which tell them apart by address. A seat answer fills the head
 * and builds the map, whose blocks then feed setArray; the total, the strip of names and the seat
 * ids are made from that list. foretellID is the showtime wanted and _mapForetellID the one drawn,
 * and while they differ ConfirmClick refuses to lock.
 */
#include "src/cinema/seats/TLThirdXuanZuoVC.h"

#include "src/cinema/api/JSON.h"
#include "src/cinema/api/TLPaiQiListmodel.h"
#include "src/cinema/api/TLZuoWeiListModel.h"
#include "src/cinema/api/TLZuoWeiListRequest.h"
#include "src/cinema/core/MovieScreens.h"
#include "src/cinema/core/TLMovieBCLCode.h"
#include "src/cinema/films/MovieToast.h"
#include "src/cinema/seats/TLThirdXuanZuoNewView.h"
#include "src/foundation/Date.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLCActionSheet.h"

#include "platform/core/Decimal.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <cstdio>

TULO_REGISTER_CLASS(TLThirdXuanZuoVC, TULO_PROPERTY(foretellID), TULO_PROPERTY(showDateName), TULO_PROPERTY(paqiArray),
    TULO_PROPERTY(dateIndex), TULO_PROPERTY(cinemaName), TULO_PROPERTY(filmName), TULO_PROPERTY(strLastVPageName),
    TULO_PROPERTY(fromVC))

namespace {

// The white band takes 0 to 28 and the screen mark 36 to 62, so the mark ends on the head's lower
// edge. The seat map starts there too, at 64 + 62 = 126.
constexpr double headHeight = 62;
constexpr const char* timePattern = "yyyy-MM-dd HH:mm:ss";

CGSize seatScreenSize() { return UIScreen::mainScreen()->bounds().size; }

Ref<UILabel> seatScreenLabel(const CGRect& frame, double fontSize, const Ref<UIColor>& color)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(frame);
    label->setFont(UIFont::systemFontOfSize(fontSize));
    label->setTextColor(color);
    label->setBackgroundColor(UIColor::clearColor());
    return label;
}

// A text written inside a date pattern as it stands: quoted, its own quotes doubled.
std::string quotedForPattern(const std::string& text)
{
    // Bare letters in a date pattern are read as fields, so the text goes between quotes. A quote
    // inside it would end the quoted part early, hence the doubling: it's becomes 'it''s'. Empty
    // text gives '', which a date pattern reads as one literal quote.
    std::string quoted = "'";
    for (char character : text) {
        quoted += character;
        if (character == '\'')
            quoted += '\'';
    }
    return quoted + "'";
}

}

// Cancels whatever is still running when the screen goes. Either request may never have been made,
// the lock in particular, hence the null tests.
TLThirdXuanZuoVC::~TLThirdXuanZuoVC()
{
    if (zuoWeiListRequest)
        zuoWeiListRequest->cancelRequest();
    if (lockSeatRequest)
        lockSeatRequest->cancelRequest();
}

void TLThirdXuanZuoVC::viewDidLoad()
{
    TLBaseMovieVC::viewDidLoad();
    // Set before the request starts, because the first seat answer reads it to report the page
    // view once.
    isMM = true;
    setArray.clear();
    // The views come before the request: initRequest shows its progress over view(), and the
    // answer writes to the head's labels and places the map against headView and seatListView.
    createViews();
    initRequest();
}

void TLThirdXuanZuoVC::createViews()
{
    auto size = seatScreenSize();
    auto self_ = self<TLThirdXuanZuoVC>();
    view()->setBackgroundColor(ControlStyle::rgbColor(236, 236, 236));
    createNavBarViewWithTitle(filmName);
    createNavLeftBtnWithItem(SBNavItem(std::string()), TLBControlAction { self_, &TLThirdXuanZuoVC::cancelBtnClick });
    createNavRightBtnWithItem(
        SBNavItem(std::string("更改场次")), TLBControlAction { self_, &TLThirdXuanZuoVC::changeChangeBtnCiClick });

    headView = std::make_shared<UIView>();
    headView->initWithFrame(CGRectMake(0, 64, size.width, headHeight));
    headView->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    auto band = std::make_shared<UIView>();
    band->initWithFrame(CGRectMake(0, 0, size.width, 28));
    band->setBackgroundColor(UIColor::whiteColor());
    headLabel = seatScreenLabel(CGRectMake(48, 0, 180, 28), 12, ControlStyle::rgbColor(51, 51, 51));
    headLabel->setTextAlignment(NSTextAlignment::Left);
    band->addSubview(headLabel);
    priceLabel = seatScreenLabel(CGRectMake(218, 0, 100, 28), 12, ControlStyle::rgbColor(239, 48, 48));
    band->addSubview(priceLabel);
    headView->addSubview(band);
    auto screenMark = std::make_shared<UIImageView>();
    screenMark->initWithFrame(CGRectMake(57, 36, size.width - 114, 26));
    if (auto image = UIImage::imageNamed("movie_tixing.png"))
        screenMark->setImage(image->stretchableImageWithLeftCapWidth(28, 13));
    subLabel = seatScreenLabel(CGRectMake(8, 0, size.width - 114 - 16, 26), 12, ControlStyle::rgbColor(51, 51, 51));
    subLabel->setTextAlignment(NSTextAlignment::Center);
    screenMark->addSubview(subLabel);
    headView->addSubview(screenMark);
    view()->addSubview(headView);

    // The strip fills the 45 points right above the 50-point foot, from height - 95 to height -
    // 50. It stays hidden until the first pick. createSelectView also uses it as the mark below
    // which the map is inserted.
    seatListView = std::make_shared<UIView>();
    seatListView->initWithFrame(CGRectMake(0, size.height - 95, size.width, 45));
    seatListView->setBackgroundColor(UIColor::whiteColor());
    seatListView->setHidden(true);
    auto seatsLabel = seatScreenLabel(CGRectMake(15, 0, size.width - 30, 45), 14, ControlStyle::rgbColor(51, 51, 51));
    seatsLabel->numberOfLines = 2;
    seatsLabel->tag = seatStripLabelTag;
    seatListView->addSubview(seatsLabel);
    view()->addSubview(seatListView);

    footView = std::make_shared<UIImageView>();
    footView->initWithFrame(CGRectMake(0, size.height - 50, size.width, 50));
    if (auto image = UIImage::imageNamed("goodsDetail_bottom"))
        footView->setImage(image->stretchableImageWithLeftCapWidth(5, 0));
    // An image view takes no touches by default, and neither do its subviews; without this the
    // confirm button inside it could not be pressed.
    footView->userInteractionEnabled = true;
    auto totalTitle = seatScreenLabel(CGRectMake(15, 0, 60, 50), 16, UIColor::blackColor());
    totalTitle->setFont(UIFont::boldSystemFontOfSize(16));
    totalTitle->setText("总额：");
    footView->addSubview(totalTitle);
    TotalPriceLabel = seatScreenLabel(CGRectMake(75, 0, 200, 50), 15, ControlStyle::rgbColor(239, 48, 48));
    TotalPriceLabel->setText(totalText(0, 0));
    footView->addSubview(TotalPriceLabel);
    configerButton = TLBButton::getTypeB20WithFrame(
        CGRectMake(size.width - 105, 5, 90, 40), TLBControlAction { self_, &TLThirdXuanZuoVC::ConfirmClick }, "确定");
    configerButton->tag = confirmTag;
    if (auto image = UIImage::imageNamed("myTulo_yuYue_gray_btn"))
        configerButton->setBackgroundImage(image->stretchableImageWithLeftCapWidth(40, 17), UIControlState::Disabled);
    // Disabled while setArray is empty: seatPicked turns it on, and seatReleased turns it off with
    // the last seat.
    configerButton->setEnabled(false);
    footView->addSubview(configerButton);
    view()->addSubview(footView);
}

// MARK: - Requests

void TLThirdXuanZuoVC::initRequest()
{
    // One request object serves every load, the retry and a change of showtime included. Only the
    // showtime id is renewed each time; the paging values stay as first set.
    if (!zuoWeiListRequest) {
        zuoWeiListRequest = std::make_shared<TLZuoWeiListRequest>();
        zuoWeiListRequest->setNetHUDShowView(view());
        zuoWeiListRequest->pageIndex = 1;
        zuoWeiListRequest->pageSize = 10;
    }
    zuoWeiListRequest->foretellID = foretellID;
    zuoWeiListRequest->startFor(std::static_pointer_cast<TLFMovieRequestOwner>(self<TLThirdXuanZuoVC>()));
}

void TLThirdXuanZuoVC::noNetReflash() { initRequest(); }

bool TLThirdXuanZuoVC::isLocking() const { return lockSeatRequest && lockSeatRequest->isLoading; }

// Each lock gets a request of its own, and the one before it is cancelled. seatID and foretellID
// are copied in here, so both must be final before the call.
void TLThirdXuanZuoVC::initLockSeatRequest()
{
    if (lockSeatRequest)
        lockSeatRequest->cancelRequest();
    lockSeatRequest = std::make_shared<TLLockSeatRequest>();
    lockSeatRequest->setNetHUDShowView(view());
    lockSeatRequest->foretellID = foretellID;
    lockSeatRequest->seatID = seatID;
    lockSeatRequest->startFor(std::static_pointer_cast<TLFMovieRequestOwner>(self<TLThirdXuanZuoVC>()));
}

void TLThirdXuanZuoVC::requestFinished(const Json& result, TLFMovieBaseReq& request)
{
    // Holds the screen until the handler ends, even if a call made on the way drops the last other
    // reference to it.
    auto protectedSelf = self<TLThirdXuanZuoVC>();
    // isLocking reads this flag, so it is cleared before anything else; left set after a refused
    // lock, it would keep the confirm and change buttons dead.
    request.isLoading = false;
    hiddenNoNetView();
    // The answer is matched by address with the two current requests. One from a lock request
    // since replaced passes both tests by, so it opens no order.
    if (zuoWeiListRequest && &request == zuoWeiListRequest.get()) {
        zuoZweiListModel = std::make_shared<TLZuoWeiListModel>();
        zuoZweiListModel->initWithJSON(result);
        // Taken from the request, which names the showtime that was asked for. From here on
        // isMapCurrent compares it with foretellID.
        _mapForetellID = zuoWeiListRequest->foretellID;
        setContentForHeadView(zuoZweiListModel->paiqi);
        createSelectView();
        if (isMM)
            xuanzuoLoadMaiMaState();
        return;
    }
    if (lockSeatRequest && &request == lockSeatRequest.get()) {
        auto number = TLLockSeatRequest::lockOrderNumber(result);
        // No number means the server did not lock the seats. The picks and the map stay as they
        // are, so the user can change them or press confirm again.
        if (!number) {
            showToastWithMessage(std::string("锁座失败"));
            return;
        }
        orderID = *number;
        jumpToOrderDown();
    }
}

// Ends the loading state for either request. A failed lock leaves the map and the picks alone, and
// so does a failed reload of the showtime already drawn; only a map of another showtime is taken
// down.
void TLThirdXuanZuoVC::requestFail(const Json&, TLFMovieBaseReq& request)
{
    request.isLoading = false;
    reLoadButtonClicked = false;
    // The map of the showtime left behind must not stand for the one chosen: its seats would be locked under the
    // new showtime's id.
    if (zuoWeiListRequest && &request == zuoWeiListRequest.get() && selectView && !isMapCurrent()) {
        selectView->removeFromSuperview();
        selectView = nullptr;
        zuoZweiListModel = nullptr;
    }
}

// MARK: - Head and seat map

std::string TLThirdXuanZuoVC::showTimeText(const std::string& showDate, const std::string& dayName)
{
    NSDateFormatter reader;
    reader.setDateFormat(timePattern);
    auto date = reader.dateFromString(showDate);
    // A time that does not match the pattern gives an empty text, so the head then shows only the
    // two spaces and the showtime's name.
    if (!date)
        return std::string();
    NSDateFormatter writer;
    // A fixed locale keeps the digits and the 24-hour form independent of the device's settings.
    // With 明天 as the day name the pattern becomes MM-dd ('明天') HH:mm.
    writer.setLocale("en_US");
    // The day named at the moment shown: a 后天 read before midnight is 明天 after it.
    writer.setDateFormat("MM-dd (" + quotedForPattern(Date::dayNameNow(showDate, dayName)) + ") HH:mm");
    return writer.stringFromDate(*date);
}

// Writes the texts first, then sets the time and the price side by side from their measured
// widths. Without a showtime the head keeps what it showed before.
void TLThirdXuanZuoVC::setContentForHeadView(const Ref<TLPaiQiItem>& showtime)
{
    if (!showtime)
        return;
    double width = seatScreenSize().width;
    char price[64];
    std::snprintf(price, sizeof price, "¥ %s/1张",
        TLBMoneyCompute::twoPlaces(Decimal::fromDouble(showtime->foretellPrice)).c_str());
    priceLabel->setText(price);
    headLabel->setText(showTimeText(showtime->foretellShowDate, showDateName) + "  " + showtime->foretellName);
    subLabel->setText(showtime->hallName + "屏幕");

    CGSize bounds = CGSizeMake(100000, 15);
    double p
        = TextMetrics::sizeWithFont(priceLabel->text(), priceLabel->font(), bounds, priceLabel->lineBreakMode()).width;
    double h
        = TextMetrics::sizeWithFont(headLabel->text(), headLabel->font(), bounds, headLabel->lineBreakMode()).width;
    CGRect head = headLabel->frame();
    // Both texts and the 12-point gap are centred as one when they fit. On a width of 375 with h
    // 200 and p 80 they need 292, so the time starts at 41.5 and the price at 253.5.
    if (p + 12 + h <= width) {
        head.origin.x = (width - h - p - 12) / 2;
        head.size.width = h;
    } else {
        // Otherwise the widths are fixed: the time gets width - 142 from 15 on and the price 100.
        // On 375 that is 15 to 248, then 260 to 360, which leaves 15 points at both sides.
        head.origin.x = 15;
        head.size.width = width - 142;
        p = 100;
    }
    headLabel->setFrame(head);
    CGRect priceFrame = priceLabel->frame();
    priceFrame.origin.x = CGRectGetMaxX(head) + 12;
    priceFrame.size.width = p;
    priceLabel->setFrame(priceFrame);
}

// Replaces the map with one built from zuoZweiListModel, which must be set by then. The map
// reaches down to the screen's bottom edge, behind the strip and the foot.
void TLThirdXuanZuoVC::createSelectView()
{
    if (selectView)
        selectView->removeFromSuperview();
    auto size = seatScreenSize();
    double top = CGRectGetMaxY(headView->frame());
    // The screen owns the map and the map owns its blocks, so a strong reference in them would be
    // a cycle that keeps both alive.
    WeakRef<TLThirdXuanZuoVC> weakSelf = self<TLThirdXuanZuoVC>();
    selectView = std::make_shared<TLThirdXuanZuoNewView>();
    // The finish block goes in with the frame because the map can call it while still
    // initialising, when its canvas has no width. The two seat blocks are needed only once seats
    // can be tapped, so they are set afterwards.
    selectView->initWithFrame(CGRectMake(0, top, size.width, size.height - top), zuoZweiListModel, [weakSelf] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        if (strongSelf->superNavBarView)
            strongSelf->view()->bringSubviewToFront(strongSelf->superNavBarView);
        strongSelf->view()->bringSubviewToFront(strongSelf->headView);
    });
    selectView->selectZuoWeiBlock = [weakSelf](const Ref<TLZuoWeiListItem>& seat) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->seatPicked(seat);
    };
    selectView->cancelSelectZuoWeiBlock = [weakSelf](const Ref<TLZuoWeiListItem>& seat) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->seatReleased(seat);
    };
    view()->insertSubviewBelowSubview(selectView, seatListView);
}

std::string TLThirdXuanZuoVC::totalText(double price, size_t count)
{
    // Multiplied as decimals so that binary rounding cannot shift the last cent: 39.9 for 3 seats
    // reads ¥119.70/3张.
    auto total = Decimal::fromDouble(price) * Decimal::fromInteger(static_cast<long long>(count));
    char text[96];
    std::snprintf(text, sizeof text, "¥%s/%zu张", TLBMoneyCompute::twoPlaces(total).c_str(), count);
    return text;
}

// Rebuilds the total and the strip from setArray, so it has to run after the list has changed. The
// price counts as 0 while no showtime is loaded.
void TLThirdXuanZuoVC::refreshTotals()
{
    auto showtime = zuoZweiListModel ? zuoZweiListModel->paiqi : nullptr;
    TotalPriceLabel->setText(totalText(showtime ? showtime->foretellPrice : 0, setArray.size()));
    std::string names;
    for (const auto& seat : setArray) {
        // A copy, so that taking out the line breaks leaves the seat's own name untouched. The
        // strip has two lines for all names, which are parted by two spaces.
        auto name = seat->seatName;
        std::erase(name, '\n');
        if (!names.empty())
            names += "  ";
        names += name;
    }
    if (auto label = std::dynamic_pointer_cast<UILabel>(seatListView->viewWithTag(seatStripLabelTag)))
        label->setText(names);
}

void TLThirdXuanZuoVC::seatPicked(const Ref<TLZuoWeiListItem>& seat)
{
    if (!seat)
        return;
    setArray.push_back(seat);
    configerButton->setEnabled(true);
    seatListView->setHidden(false);
    refreshTotals();
}

void TLThirdXuanZuoVC::seatReleased(const Ref<TLZuoWeiListItem>& seat)
{
    // Compares references, not seat contents: the map must hand back the same object it gave to
    // seatPicked. A seat that is not in the list changes nothing.
    std::erase(setArray, seat);
    if (setArray.empty()) {
        configerButton->setEnabled(false);
        seatListView->setHidden(true);
    }
    refreshTotals();
}

// MARK: - Actions

bool TLThirdXuanZuoVC::timercha(TLPaiQiItem& showtime)
{
    NSDateFormatter reader;
    reader.setLocale("en_US");
    reader.setDateFormat(timePattern);
    auto end = reader.dateFromString(showtime.foretellSaleEndDate);
    // The moment of the end itself still counts as on sale. An end time that cannot be read counts
    // as over, so such a showtime cannot be locked.
    showtime.isShow = end && NSDate::date().compare(*end) <= 0;
    return showtime.isShow;
}

void TLThirdXuanZuoVC::ConfirmClick(UIControl&)
{
    auto showtime = zuoZweiListModel ? zuoZweiListModel->paiqi : nullptr;
    // A map left from the former showtime is refused here, since its seat ids would go out under
    // the new foretellID.
    if (setArray.empty() || !showtime || isLocking() || !isMapCurrent())
        return;
    // Checked at the press, not at loading, because the sale may end while the user is choosing.
    if (!timercha(*showtime)) {
        MovieToast::show("排期已过期，请重新选择");
        return;
    }
    // Must precede the lock request, which copies seatID; jumpToOrderDown later passes the same
    // string to the confirmation.
    seatID = TLLockSeatRequest::joinedSeatIDs(setArray);
    initLockSeatRequest();
}

void TLThirdXuanZuoVC::jumpToOrderDown()
{
    auto showtime = zuoZweiListModel ? zuoZweiListModel->paiqi : nullptr;
    MovieScreens::push(navigationController(), "TLXZOrderQueRenVC",
        { { "setIdList", Value(seatID) }, { "setNums", Value(static_cast<long long>(setArray.size())) },
            { "productID", Value(foretellID) }, { "lockSeatOrderID", Value(orderID) },
            { "filmID", Value(showtime ? showtime->filmID : std::string()) },
            { "strLastVPageName", Value(strPageName) } });
}

void TLThirdXuanZuoVC::changeChangeBtnCiClick(UIControl&)
{
    // A new choice would overwrite foretellID, which jumpToOrderDown passes on together with the
    // number of the lock then under way.
    if (isLocking())
        return;
    auto size = seatScreenSize();
    sheet = std::make_shared<TLCActionSheet>();
    sheet->initWithFrame(CGRectMake(0, 0, size.width, 0.6 * size.height));
    auto switcher = std::make_shared<TLCinimaChangCiView>();
    switcher->initWithFrame(CGRectMake(0, 0, size.width, 0.6 * size.height), paqiArray, dateIndex);
    sheet->initMainViewWithView(switcher);
    switcher->delegate = std::static_pointer_cast<TLCinimaChangCiViewDelegate>(self<TLThirdXuanZuoVC>());
    sheet->showInView(view(), nullptr);
}

void TLThirdXuanZuoVC::reflashZuoWeiView(const std::string& showtimeID, const std::string& dayName, std::int32_t index)
{
    auto protectedSelf = self<TLThirdXuanZuoVC>();
    // The new showtime is stored before the rest: isMapCurrent and initRequest read foretellID,
    // and the head's text is later made with showDateName. Storing also comes before the sheet
    // that offered the choice is closed.
    dateIndex = index;
    showDateName = dayName;
    foretellID = showtimeID;
    // Until the new showtime's seats arrive the old map takes no taps.
    if (selectView && !isMapCurrent())
        selectView->userInteractionEnabled = false;
    initRequest();
    if (sheet)
        sheet->close(nullptr);
    setArray.clear();
    TotalPriceLabel->setText(totalText(0, 0));
    if (auto label = std::dynamic_pointer_cast<UILabel>(seatListView->viewWithTag(seatStripLabelTag)))
        label->setText("");
    // No seat is picked on the new map: the strip that names the picks goes with them.
    seatListView->setHidden(true);
    configerButton->setEnabled(false);
}

void TLThirdXuanZuoVC::closeCurrentView()
{
    if (sheet)
        sheet->close(nullptr);
}

void TLThirdXuanZuoVC::cancelBtnClick(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// Reports the page view with the cinema and the page the user came from, and clears isMM so that
// later maps on this screen report nothing. strPageName is filled here too, and the confirmation
// receives it as its previous page.
void TLThirdXuanZuoVC::xuanzuoLoadMaiMaState()
{
    TLMovieBCLCode::movieThirdXuanZuoYingYuanName(cinemaName, Json(strLastVPageName));
    strPageName = pageName;
    isMM = false;
}
