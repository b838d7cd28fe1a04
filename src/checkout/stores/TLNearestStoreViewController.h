#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"
#include "platform/kits/CLLocationManager.h"

#include <string>

class CLGeocoder;
class CLPlacemark;
class MBProgressHUD;
class SBRequest;
class UIButton;
class UILabel;

// The stores near the device ("附近门店"): locates once (again on refresh), names the city and district in a
// header line and lists the nearby stores with their distance; a store opens on the map. isLocation is true when
// the screen was opened directly, false when the city finder opened it. Main thread.
class TLNearestStoreViewController final : public SBViewController, public CLLocationManagerDelegate {
    TULO_OBJECT(TLNearestStoreViewController, SBViewController)
public:
    // Points and seconds.
    static constexpr double headerHeight = 40;
    static constexpr double quarterTurnSeconds = 0.3;

    ~TLNearestStoreViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void setMylocation();
    void showSettingAlert();
    void requestData();
    void refreshBtnClick(UIControl&);
    void rotationButton();
    void optionalCityClick(UIControl&);

    // The address height plus 70 when it is over 20 points, else 90.
    static double storeRowHeight(const std::string& address);

    void locationManagerDidUpdateLocations(
        CLLocationManager& manager, const std::vector<CLLocation>& locations) override;
    void locationManagerDidFailWithError(CLLocationManager& manager, const Error& error) override;

    long tableViewNumberOfRowsInSection(UITableView&, long) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    Json storeListArray = Json::array();
    CLLocationCoordinate2D myCoordinate2D;
    std::string cityName;
    std::string districtName;
    bool isLocation { false };
    bool isRefresh { false };
    Ref<CLLocationManager> locationManager;
    Ref<CLGeocoder> geocoder;
    Ref<UILabel> headerLabel;
    Ref<UIButton> refreshButton;
    Ref<UITableView> tableView;
    // The request in flight; none once it has ended.
    Ref<SBRequest> reqNearest;

private:
    // The refresh's "位置更新成功" while it shows.
    WeakRef<MBProgressHUD> updatedHUD;

    void storesArrived(const Json& reply);
    void placemarksArrived(const std::vector<Ref<CLPlacemark>>& placemarks);
    void backTapped(UIControl&);
};
