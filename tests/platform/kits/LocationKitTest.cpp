/*
 * Checks the location manager and the geocoder with scripted permissions, fixes and placemarks.
 * Authorization belongs to the class, not to one manager, and is tied to the device profile's
 * permission; a request settles it from a script or from a button tapped in an alert. Delegates
 * hear of status changes, fixes and failures when the main run loop turns, which lets a test stop
 * a manager or cancel a geocoder request in between.
 */
#include "platform/kits/CLGeocoder.h"
#include "platform/kits/CLLocationManager.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/NSRunLoop.h"
#include "platform/ui/AlertPresenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Flattens each callback to text in one list. Statuses appear as their number, so denied reads
// "status 2", and coordinates get the six decimals of std::to_string, so 31.23 reads "31.230000".
class RecordingLocationDelegate : public CLLocationManagerDelegate {
public:
    void locationManagerDidChangeAuthorizationStatus(CLLocationManager&, CLAuthorizationStatus status) override
    {
        heard.push_back("status " + std::to_string(status));
    }
    void locationManagerDidUpdateLocations(CLLocationManager&, const std::vector<CLLocation>& locations) override
    {
        // One entry per location, so a delivery of several fixes would show as several entries.
        for (auto& location : locations)
            heard.push_back("fix " + std::to_string(location.coordinate.latitude) + " "
                + std::to_string(location.coordinate.longitude));
    }
    void locationManagerDidFailWithError(CLLocationManager&, const Error&) override { heard.push_back("failed"); }
    std::vector<std::string> heard;
};

using Heard = std::vector<std::string>;

TEST(CLLocationManager, StatusIsTheDeviceProfilesPermission)
{
    struct Row {
        CLAuthorizationStatus status;
        PermissionState permission;
    };
    // Two statuses share the permission Authorized, yet each must read back as itself. The
    // permission alone therefore cannot hold the status: "always" and "when in use" have to be
    // told apart elsewhere.
    const Row rows[] = {
        { kCLAuthorizationStatusRestricted, PermissionState::Restricted },
        { kCLAuthorizationStatusDenied, PermissionState::Denied },
        { kCLAuthorizationStatusAuthorizedAlways, PermissionState::Authorized },
        { kCLAuthorizationStatusAuthorizedWhenInUse, PermissionState::Authorized },
        { kCLAuthorizationStatusNotDetermined, PermissionState::NotDetermined },
    };
    for (auto& row : rows) {
        CLLocationManager::setAuthorizationStatus(row.status);
        EXPECT_EQ(DeviceProfile::shared().locationPermission, row.permission);
        EXPECT_EQ(CLLocationManager::authorizationStatus(), row.status);
    }
    // The link works in the other direction too. The loop ended on the undetermined status, so the
    // denied one read here can only come from this write to the profile.
    DeviceProfile::shared().locationPermission = PermissionState::Denied;
    EXPECT_EQ(CLLocationManager::authorizationStatus(), kCLAuthorizationStatusDenied);
}

TEST(CLLocationManager, RequestsMoveOnlyAnUndeterminedStatusAndTellTheDelegateOnTheMainQueue)
{
    auto manager = std::make_shared<CLLocationManager>();
    auto delegate = std::make_shared<RecordingLocationDelegate>();
    manager->delegate = delegate;
    manager->startUpdatingLocation();
    // The first answer belongs to the when-in-use request, the second to the always request. The
    // second must never show, because the status is settled by the time that request is made.
    CLLocationManager::setRequestAnswers(kCLAuthorizationStatusDenied, kCLAuthorizationStatusAuthorizedAlways);
    manager->requestWhenInUseAuthorization();
    // The status changes at once; only the news to the delegate waits for the loop.
    EXPECT_EQ(CLLocationManager::authorizationStatus(), kCLAuthorizationStatusDenied);
    EXPECT_TRUE(delegate->heard.empty()) << "not before the main queue turns";
    NSRunLoop::mainRunLoop().runOnce();
    // A request that finds the status already denied is counted but changes nothing, so the
    // delegate still has a single entry after this second turn.
    manager->requestAlwaysAuthorization();
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_EQ(delegate->heard, (Heard { "status 2" }));
    EXPECT_EQ(CLLocationManager::whenInUseRequestCount(), 1);
    EXPECT_EQ(CLLocationManager::alwaysRequestCount(), 1);
}

TEST(CLLocationManager, APhoneThatAsksPutsTheQuestionAndTheDelegateHearsTheAnswer)
{
    for (bool allows : { true, false }) {
        SCOPED_TRACE(allows ? "allowed" : "refused");
        // A settled status is not asked about again, so the second round would see no alert
        // without this reset.
        CLLocationManager::resetForTesting();
        DeviceProfile::shared().askedPermissions = { PermissionKind::Location };
        auto manager = std::make_shared<CLLocationManager>();
        auto delegate = std::make_shared<RecordingLocationDelegate>();
        manager->delegate = delegate;
        manager->startUpdatingLocation();
        manager->requestWhenInUseAuthorization();
        auto question = AlertPresenter::shared().topAlert();
        ASSERT_TRUE(question);
        EXPECT_EQ(question->alertTitle(), "“Tulo”想访问您的位置");
        // While the alert is up the status stays undetermined; the button tapped decides it.
        EXPECT_EQ(CLLocationManager::authorizationStatus(), kCLAuthorizationStatusNotDetermined);
        ASSERT_TRUE(AlertPresenter::shared().tapButton(allows ? "好" : "不允许"));
        NSRunLoop::mainRunLoop().runOnce();
        EXPECT_EQ(CLLocationManager::authorizationStatus(),
            allows ? kCLAuthorizationStatusAuthorizedWhenInUse : kCLAuthorizationStatusDenied);
        // The expected text is built from the current status, which the check above has already
        // compared with a constant.
        EXPECT_EQ(delegate->heard, (Heard { "status " + std::to_string(CLLocationManager::authorizationStatus()) }));
        manager->requestWhenInUseAuthorization();
        EXPECT_EQ(AlertPresenter::shared().topAlert(), nullptr) << "asked once";
    }
    // Left in place, this entry would make later location requests in the process put up an alert.
    DeviceProfile::shared().askedPermissions.clear();
    CLLocationManager::resetForTesting();
}

TEST(CLLocationManager, FixesAndFailuresReachOnlyManagersThatAreUpdating)
{
    auto updating = std::make_shared<CLLocationManager>();
    auto idle = std::make_shared<CLLocationManager>();
    auto updatingDelegate = std::make_shared<RecordingLocationDelegate>();
    auto idleDelegate = std::make_shared<RecordingLocationDelegate>();
    updating->delegate = updatingDelegate;
    idle->delegate = idleDelegate;
    updating->startUpdatingLocation();
    // Starting and then stopping this manager, instead of never starting it, shows that a stop
    // really takes it out of the count.
    idle->startUpdatingLocation();
    idle->stopUpdatingLocation();
    EXPECT_EQ(CLLocationManager::updatingCount(), 1);

    // A fix and a failure are both posted before the loop turns; one turn delivers them in that
    // order.
    CLLocationManager::deliverFix(31.23, 121.47);
    CLLocationManager::failFix();
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_EQ(updatingDelegate->heard, (Heard { "fix 31.230000 121.470000", "failed" }));
    EXPECT_TRUE(idleDelegate->heard.empty());

    // A manager that stops before the queue turns hears nothing of a fix already posted.
    CLLocationManager::deliverFix(1, 2);
    // Whether a manager is updating is decided at delivery, not at posting. The fix at 1, 2 was
    // posted while it still was, yet the list stays at two entries.
    updating->stopUpdatingLocation();
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_EQ(updatingDelegate->heard.size(), 2u);
}

TEST(CLGeocoder, AnswersWithTheScriptedPlacemarksOnceAndCancelEndsARequest)
{
    auto placemark = std::make_shared<CLPlacemark>();
    placemark->administrativeArea = "上海市";
    CLGeocoder::setPlacemarks({ placemark });
    auto geocoder = std::make_shared<CLGeocoder>();
    std::vector<std::string> heard;
    // Puts either the error's kind or the first placemark's area in the list. A success without
    // placemarks would make at(0) throw, so it cannot slip by.
    auto record = [&](const std::vector<Ref<CLPlacemark>>& placemarks, const std::optional<Error>& error) {
        heard.push_back(
            error ? "error " + std::to_string(static_cast<int>(error->kind)) : placemarks.at(0)->administrativeArea);
    };
    geocoder->reverseGeocodeLocation(CLLocation { { 31.2, 121.4 } }, record);
    // The geocoder counts as busy from the request until its answer has been delivered.
    EXPECT_TRUE(geocoder->isGeocoding());
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_FALSE(geocoder->isGeocoding());
    // Cancelling after the answer has nothing left to end and must not call the handler again, or
    // an extra entry would appear in the list.
    geocoder->cancel();

    geocoder->reverseGeocodeLocation(CLLocation { { 1, 1 } }, record);
    // A pending request that is cancelled gets one answer, the Cancelled error, and no placemark
    // although one is still scripted.
    geocoder->cancel();
    NSRunLoop::mainRunLoop().runOnce();

    // The failure wins over the placemark set earlier, which was never removed.
    CLGeocoder::setFailure(Error { ErrorKind::NotFound, "no result", 8 });
    geocoder->reverseGeocodeLocation(CLLocation { { 2, 2 } }, record);
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_EQ(heard,
        (std::vector<std::string> { "上海市", "error " + std::to_string(static_cast<int>(ErrorKind::Cancelled)),
            "error " + std::to_string(static_cast<int>(ErrorKind::NotFound)) }));
    // The cancelled and the failed request are remembered along with the successful one.
    EXPECT_EQ(CLGeocoder::requestedLocations().size(), 3u);
}

}
