/*
 * Finds the device's position, asks the server for the stores around it and lists them in a table
 * under a line naming the city. viewDidLoad builds the header and starts the location manager; a
 * position then sets off two independent lookups, requestData for the stores and the geocoder for
 * the place name, and either may answer first. storesArrived fills storeListArray, which the table
 * callbacks read, and creates the table on the first reply that holds stores. The refresh button
 * runs the same path again, with isRefresh marking the round as the user's until a position or an
 * error ends it.
 */
#include "src/checkout/stores/TLNearestStoreViewController.h"

#include "src/analytics/tables/TLMyTuloBCL.h"
#include "src/checkout/stores/TLStoreMapViewController.h"
#include "src/checkout/stores/TLStoreRecord.h"
#include "src/checkout/stores/TLStoreViewController.h"
#include "src/foundation/TLBTool.h"
#include "src/foundation/TLComUtil.h"
#include "src/network/LatestRequest.h"
#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/ui/base/MBProgressHUD.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/kits/CLGeocoder.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <numbers>

TULO_REGISTER_CLASS(TLNearestStoreViewController, TULO_PROPERTY(isLocation), TULO_PROPERTY(prop27))

namespace {

// Points.
constexpr double nearbyTop = 64;
// The distance the device has to move before the location manager reports again. The first report
// that holds a position also stops the updates.
constexpr double nearbyLocateFilterMetres = 5000;
// These tags are how a recycled cell's parts are found again, so they must stay distinct within a
// cell.
constexpr long long nearbyNameTag = 701;
constexpr long long nearbyPhoneTag = 702;
constexpr long long nearbyAddressTag = 703;
constexpr long long nearbyDistanceTag = 704;
constexpr long long nearbyMapTag = 705;

// On a screen 375 points wide the address wraps at 255. The row height and the label's frame both
// use this width, so the text is measured as it will be drawn.
double nearbyAddressWidth() { return DeviceProfile::shared().screenWidth - 120; }

// Measures with the font size and break mode of the address label in the cell; changing one
// without the other would cut lines off or leave a gap. The limit of 10000 points leaves the
// height practically unbounded, so every wrapped line counts.
double nearbyAddressHeight(const std::string& address)
{
    return TLBUITools::getTextFrameWithText(
        address, UIFont::systemFontOfSize(14), CGSizeMake(nearbyAddressWidth(), 10000), NSLineBreakMode::ByCharWrapping)
        .height;
}

}

// Both members are null until the view has loaded and a position has arrived, hence the checks.
TLNearestStoreViewController::~TLNearestStoreViewController()
{
    if (reqNearest)
        reqNearest->cancelRequest();
    if (locationManager)
        locationManager->stopUpdatingLocation();
}

void TLNearestStoreViewController::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle("附近门店");
    // prop27 is read here, so an opener has to set it before the view loads.
    TLMyTuloBCL::sendMaiMaMenDianChaXunWithProp27(prop27, "附近门店");
    createNavLeftBtnWithItem(
        std::string(), { self<TLNearestStoreViewController>(), &TLNearestStoreViewController::backTapped });
    createNavRightBtnWithItem(std::string("自选城市"),
        { self<TLNearestStoreViewController>(), &TLNearestStoreViewController::optionalCityClick });

    auto width = DeviceProfile::shared().screenWidth;
    headerLabel = std::make_shared<UILabel>();
    headerLabel->initWithFrame(CGRectMake(0, nearbyTop, width, headerHeight));
    headerLabel->setTextAlignment(NSTextAlignment::Center);
    headerLabel->setFont(UIFont::boldSystemFontOfSize(16));
    headerLabel->setTextColor(UIColor::colorWithWhite(0.4, 1));
    headerLabel->setText("当前城市 :位置获取中...");
    // A label ignores touches by default, and the refresh button inside it would then receive
    // none.
    headerLabel->userInteractionEnabled = true;
    view()->addSubview(headerLabel);
    refreshButton = UIButton::buttonWithType(UIButtonType::Custom);
    // The button is 45 points square in a 40-point header, so centring puts its top at -2.5. The
    // insets of 10 below leave 25 by 25 points for the icon.
    refreshButton->setFrame(CGRectMake(width - 45, (headerHeight - 45) / 2, 45, 45));
    refreshButton->setImage(UIImage::imageNamed("refresh_red"), UIControlState::Normal);
    refreshButton->setImageEdgeInsets(UIEdgeInsets { 10, 10, 10, 10 });
    refreshButton->exclusiveTouch = true;
    refreshButton->addTarget(self<TLNearestStoreViewController>(), &TLNearestStoreViewController::refreshBtnClick,
        UIControlEvents::TouchUpInside);
    headerLabel->addSubview(refreshButton);

    // The geocoder and the header label must exist before setMylocation, because the location
    // callbacks use both without a null check.
    geocoder = std::make_shared<CLGeocoder>();
    setMylocation();
}

void TLNearestStoreViewController::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

// Runs once, from viewDidLoad. A refresh restarts this same manager, so its accuracy, filter and
// delegate stay as set here.
void TLNearestStoreViewController::setMylocation()
{
    locationManager = std::make_shared<CLLocationManager>();
    locationManager->desiredAccuracy = kCLLocationAccuracyBest;
    locationManager->distanceFilter = nearbyLocateFilterMetres;
    locationManager->delegate
        = std::static_pointer_cast<CLLocationManagerDelegate>(self<TLNearestStoreViewController>());
    // Updates start whatever the check below finds. The alert only tells the user which settings
    // to open; it does not end the attempt.
    locationManager->startUpdatingLocation();
    if (!TLBTool::checkEnableLocation())
        showSettingAlert();
}

void TLNearestStoreViewController::showSettingAlert()
{
    TLBUITools::showAlertWithTitle("定位失败", "请开启“设置->隐私->定位服务”中的相关选项。");
}

void TLNearestStoreViewController::locationManagerDidUpdateLocations(
    CLLocationManager& manager, const std::vector<CLLocation>& locations)
{
    // An empty report leaves the manager running and isRefresh set, so the round goes on until a
    // real position or an error.
    if (locations.empty())
        return;
    // Captured by the geocoder's callback below, this strong reference keeps the screen alive
    // until the place name has arrived.
    auto protectedSelf = self<TLNearestStoreViewController>();
    // The last entry is the most recent position. It is stored before requestData, which takes its
    // coordinates from this field.
    myCoordinate2D = locations.back().coordinate;
    manager.stopUpdatingLocation();
    // Only a round started by the refresh button gets the confirmation; the first one on opening
    // stays silent. Clearing the flag also lets the button's rotation end.
    if (isRefresh) {
        isRefresh = false;
        auto hud = TLBUITools::showHud(view(), "位置更新成功");
        if (hud) {
            hud->setMode(MBProgressHUDMode::Text);
            hud->hide(true, 1.0);
        }
        // Set before requestData, which looks at it to decide whether to show an indicator. The
        // reference is weak, so it empties by itself once the text has gone.
        updatedHUD = hud;
    }
    requestData();
    // The screen stays until the answer has been read, as the header must show it.
    geocoder->reverseGeocodeLocation(locations.back(),
        [protectedSelf](const std::vector<Ref<CLPlacemark>>& placemarks, const std::optional<Error>&) {
            protectedSelf->placemarksArrived(placemarks);
        });
}

void TLNearestStoreViewController::placemarksArrived(const std::vector<Ref<CLPlacemark>>& placemarks)
{
    // The position was found (the stores are listed by it): a place without a name, or without all of it, is
    // shown as far as it is known, never as a failed location.
    if (placemarks.empty() || !placemarks.front()) {
        headerLabel->setText("当前城市 :未知");
        return;
    }
    auto& placemark = *placemarks.front();
    // A place without a locality falls back to its administrative area. With locality "南京市" and
    // subLocality "玄武区" the header reads "当前城市 :南京市玄武区"; with all three names empty it reads "未知".
    cityName = !placemark.locality.empty() ? placemark.locality : placemark.administrativeArea;
    districtName = placemark.subLocality;
    auto place = cityName + districtName;
    headerLabel->setText("当前城市 :" + (place.empty() ? std::string("未知") : place));
}

// A failed round leaves any listed stores in place and sends no request. Stopping the manager
// makes this the end of the attempt until the user refreshes.
void TLNearestStoreViewController::locationManagerDidFailWithError(CLLocationManager& manager, const Error&)
{
    manager.stopUpdatingLocation();
    headerLabel->setText("当前城市 :位置获取失败");
    // The toast answers a tap on refresh; on opening, the header text alone reports the failure.
    // Clearing the flag stops the rotation at the end of its current quarter turn.
    if (isRefresh) {
        isRefresh = false;
        TLComUtil::showToastView(UIApplication::sharedApplication()->keyWindow(), "位置获取失败");
    }
}

// Asks for the stores around the last stored position. A retry from the failure view comes
// straight here, so it repeats the question for that same position without locating again.
void TLNearestStoreViewController::requestData()
{
    auto request = std::make_shared<SBRequest>();
    request->setReqUrl(TLComUtilReqURL::getDefaultUrl() + "/mobile/store/nearbyStore.jsp");
    request->setReqParams({ { "gpsLongitude", myCoordinate2D.longitude }, { "gpsLatitude", myCoordinate2D.latitude },
        { "coordinateName", "google" } });
    // A request takes down every indicator on its view when it ends, so while "位置更新成功" has its second the
    // request shows none of its own: a quick reply would otherwise hide the text before anyone could read it.
    request->setNetHUDShowView(updatedHUD.lock() ? nullptr : view());
    // Both handlers reach the screen through current(), and a null from it means the reply is
    // dropped.
    auto current
        = keepAsLatestRequest(self<TLNearestStoreViewController>(), &TLNearestStoreViewController::reqNearest, request);
    request->reqSuccess(
        [current](TLBaseDataRequest& done, long long) {
            if (auto strongSelf = current())
                strongSelf->storesArrived(done.idHandleredResult);
        },
        [current](TLBaseDataRequest&, long long) {
            auto strongSelf = current();
            // The stores shown stay; with none shown, the failure's view under the city line, whose 重新加载 asks
            // again, rather than a page that holds only the city.
            if (!strongSelf || strongSelf->tableView)
                return;
            auto& device = DeviceProfile::shared();
            // The failure view takes the same area as the table, so the city line and its refresh
            // button stay visible and usable.
            double top = nearbyTop + headerHeight;
            strongSelf->showNoNetOnSelfWithFrame(CGRectMake(0, top, device.screenWidth, device.screenHeight - top),
                reloadWhileAlive(strongSelf, &TLNearestStoreViewController::requestData));
        },
        [](TLBaseDataRequest&) {});
}

void TLNearestStoreViewController::storesArrived(const Json& reply)
{
    auto stores = JsonField::array(reply, "storeList");
    // A reply without stores changes nothing: a list from an earlier position stays on show, and
    // no table is created if there was none.
    if (stores.empty())
        return;
    storeListArray = stores;
    hiddenWarningView();
    // The table is made once and then reused. Since it is created only here, a non-null tableView
    // means that stores have been listed, which is what the failure handler in requestData tests.
    if (!tableView) {
        auto& device = DeviceProfile::shared();
        double top = nearbyTop + headerHeight;
        tableView = std::make_shared<UITableView>();
        tableView->initWithFrame(
            CGRectMake(0, top, device.screenWidth, device.screenHeight - top), UITableViewStyle::Plain);
        tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLNearestStoreViewController>()));
        tableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLNearestStoreViewController>()));
        view()->addSubview(tableView);
    }
    tableView->reloadData();
}

void TLNearestStoreViewController::refreshBtnClick(UIControl&)
{
    headerLabel->setText("当前城市 :位置更新中...");
    // Must be set before rotationButton, whose completion reads it to decide on another turn, and
    // before the restart, whose callbacks clear it.
    isRefresh = true;
    rotationButton();
    locationManager->startUpdatingLocation();
}

// Spins the button by chaining quarter turns: each completion starts the next while isRefresh
// holds. If the position arrives after 0.7 seconds, the turn that ends at 0.9 is the last, and the
// button goes from 270 degrees back to upright.
void TLNearestStoreViewController::rotationButton()
{
    // The completion holds the screen weakly, so a running spin does not keep a closed screen
    // alive; the chain just ends.
    WeakRef<TLNearestStoreViewController> weakSelf = self<TLNearestStoreViewController>();
    auto button = refreshButton;
    // The linear curve keeps the speed constant across the joins, so the separate turns look like
    // one rotation.
    UIView::animateWithDuration(
        quarterTurnSeconds, 0, UIViewAnimationOptionCurveLinear,
        [button] { button->setTransform(CGAffineTransformRotate(button->transform(), std::numbers::pi / 2)); },
        [weakSelf](bool) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            if (strongSelf->isRefresh)
                strongSelf->rotationButton();
            else
                strongSelf->refreshButton->setTransform(CGAffineTransformIdentity);
        });
}

void TLNearestStoreViewController::optionalCityClick(UIControl&)
{
    auto navigation = navigationController();
    if (!navigation)
        return;
    // When the city finder opened this screen it lies just beneath, so going back is enough.
    // Otherwise a new finder is pushed, with isOptional set.
    if (!isLocation) {
        navigation->popViewControllerAnimated(true);
        return;
    }
    auto finder = std::make_shared<TLStoreViewController>();
    finder->isOptional = true;
    navigation->pushViewController(finder, true);
}

double TLNearestStoreViewController::storeRowHeight(const std::string& address)
{
    // The address starts 50 points down, so 70 extra leaves 20 below it. A height of 34 gives a
    // row of 104, while one of 17 gets the minimum of 90; at exactly 20 both branches agree on 90.
    double height = nearbyAddressHeight(address);
    return height > 20 ? height + 70 : 90;
}

long TLNearestStoreViewController::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return static_cast<long>(storeListArray.size());
}

std::optional<CGFloat> TLNearestStoreViewController::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    auto row = static_cast<size_t>(indexPath.row());
    // A row past the end of the list is measured as one with an empty address.
    return storeRowHeight(
        row < storeListArray.size() ? JsonField::plainDescription(storeListArray[row], "storeAddress") : "");
}

Ref<UITableViewCell> TLNearestStoreViewController::tableViewCellForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    static const std::string identifier = "TLNearestStoreCell";
    auto width = DeviceProfile::shared().screenWidth;
    auto cell = table.dequeueReusableCellWithIdentifier(identifier);
    // Only what is the same for every store is set up here. Frames that depend on the address and
    // all texts are set further down on each use, as a recycled cell still carries those of
    // another store.
    if (!cell) {
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, identifier);
        cell->selectionStyle = UITableViewCellSelectionStyle::Gray;
        auto add = [&](long long tag, const Ref<UIFont>& font, const Ref<UIColor>& color) {
            auto label = std::make_shared<UILabel>();
            label->initWithFrame(CGRectZero);
            label->tag = tag;
            label->setFont(font);
            label->setTextColor(color);
            cell->contentView()->addSubview(label);
            return label;
        };
        add(nearbyNameTag, UIFont::boldSystemFontOfSize(15), UIColor::blackColor());
        add(nearbyPhoneTag, UIFont::systemFontOfSize(14), UIColor::colorWithWhite(0.6, 1));
        auto address = add(nearbyAddressTag, UIFont::systemFontOfSize(14), UIColor::blackColor());
        // Zero lifts the limit on lines, so the label can wrap as far as nearbyAddressHeight
        // measured.
        address->numberOfLines = 0;
        address->setLineBreakMode(NSLineBreakMode::ByCharWrapping);
        auto distance = add(nearbyDistanceTag, UIFont::systemFontOfSize(14),
            UIColor::colorWithRed(239 / 255.0, 48 / 255.0, 48 / 255.0, 1));
        distance->setTextAlignment(NSTextAlignment::Right);
        auto map = std::make_shared<UIImageView>();
        map->initWithFrame(CGRectZero);
        map->setImage(UIImage::imageNamed("map"));
        map->tag = nearbyMapTag;
        cell->contentView()->addSubview(map);
    }
    auto row = static_cast<size_t>(indexPath.row());
    // As one branch is a temporary, the result is a copy, and binding it to the reference keeps it
    // alive to the end of the method. A row past the end gives a null value.
    const Json& store = row < storeListArray.size() ? storeListArray[row] : Json();
    auto address = JsonField::plainDescription(store, "storeAddress");
    // The same calculation as the height callback, because the map icon and the distance are
    // placed from the row's bottom edge.
    double height = storeRowHeight(address);
    auto content = cell->contentView();
    auto name = dynamicCast<UILabel>(content->viewWithTag(nearbyNameTag));
    name->setFrame(CGRectMake(15, 8, width - 30, 18));
    name->setText(JsonField::plainDescription(store, "storeName"));
    auto phone = dynamicCast<UILabel>(content->viewWithTag(nearbyPhoneTag));
    phone->setFrame(CGRectMake(15, 30, nearbyAddressWidth(), 17));
    phone->setText("Tel:" + JsonField::plainDescription(store, "storeTel"));
    auto addressLabel = dynamicCast<UILabel>(content->viewWithTag(nearbyAddressTag));
    addressLabel->setFrame(CGRectMake(15, 50, nearbyAddressWidth(), nearbyAddressHeight(address)));
    addressLabel->setText(address);
    // Icon and distance share a bottom edge 4 points above the row's. In a 90-point row on a
    // 375-point screen the icon starts at (324, 50) and the distance at (264, 69), ending where
    // the icon begins.
    content->viewWithTag(nearbyMapTag)->setFrame(CGRectMake(width - 15 - 36, height - 4 - 36, 36, 36));
    auto distance = dynamicCast<UILabel>(content->viewWithTag(nearbyDistanceTag));
    distance->setFrame(CGRectMake(width - 15 - 36 - 60, height - 4 - 17, 60, 17));
    distance->setText(JsonField::plainDescription(store, "storeDistance"));
    return cell;
}

void TLNearestStoreViewController::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    table.deselectRowAtIndexPath(indexPath, true);
    auto row = static_cast<size_t>(indexPath.row());
    if (row >= storeListArray.size())
        return;
    auto map = std::make_shared<TLStoreMapViewController>();
    // The map screen takes an array of stores, so the single one is wrapped.
    map->dataArray = Json::array({ storeListArray[row] });
    if (auto navigation = navigationController())
        navigation->pushViewController(map, true);
}

void TLNearestStoreViewController::backTapped(UIControl&)
{
    // Popping may release the navigation stack's reference to this screen; the local one keeps it
    // alive until the method returns.
    auto protectedSelf = self<TLNearestStoreViewController>();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
