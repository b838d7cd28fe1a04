/*
 * Adds a title, a back button and a route button to the map screen it inherits from its base
 * class. The route button hands the place and the user's position, as they stand at the tap, to a
 * web map page and pushes it.
 */
#include "src/cinema/cinemas/TLYingYuanDiZhiVC.h"

#include "src/cinema/cinemas/TLWebMapViewController.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UINavigationController.h"

TULO_REGISTER_CLASS(TLYingYuanDiZhiVC, TULO_PROPERTY(cityName))

void TLYingYuanDiZhiVC::viewDidLoad()
{
    createNavBarViewWithTitle("影院位置");
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<TLYingYuanDiZhiVC>(), &TLYingYuanDiZhiVC::btnClickBack });
    createNavRightBtnWithItem(
        std::string("查看线路"), TLBControlAction { self<TLYingYuanDiZhiVC>(), &TLYingYuanDiZhiVC::showLines });
    // In place before the base class's viewDidLoad runs; it ignores its result.
    locationResaultBlock = [](bool) {};
    TLBaiduBaseMapViewController::viewDidLoad();
}

void TLYingYuanDiZhiVC::btnClickBack(UIControl&)
{
    // Popping can drop the navigation stack's reference to this controller, so this one keeps it
    // alive until the method returns.
    auto protectedSelf = self<TLYingYuanDiZhiVC>();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLYingYuanDiZhiVC::showLines(UIControl&)
{
    // A route needs its start: until the user's position is known there is none to show.
    if (currentLocation.latitude == 0 && currentLocation.longitude == 0)
        return;
    auto route = std::make_shared<TLWebMapViewController>();
    route->desLocation = location;
    route->desAddress = addressName;
    route->desCity = cityName;
    route->starAddress = currentAddress;
    route->starLocation = currentLocation;
    route->starCity = currentCity;
    if (auto navigation = navigationController())
        navigation->pushViewController(route, true);
}
