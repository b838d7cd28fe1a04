/*
 * Drives the map, speech, payment, push and app-search kits through calls an app would make, then
 * looks at what they recorded and what delegates or callbacks heard. Most comparisons use a whole
 * list, so a missing, extra or reordered call fails. Map answers arrive when the main run loop
 * turns and push answers when the clock is advanced by zero, while payment callbacks have run by
 * the time their results are compared. The push and payment kits keep scripts and records in
 * shared state, so their tests reset them before scripting anything.
 */
#include "platform/core/ClassRegistry.h"
#include "platform/kits/BMKMapManager.h"
#include "platform/kits/BaiDuAppSearch.h"
#include "platform/kits/IFlySpeechUtility.h"
#include "platform/kits/PaymentKits.h"
#include "platform/kits/PushService.h"

#include "platform/core/Clock.h"
#include "platform/core/DeviceProfile.h"
#include "platform/ui/UIApplication.h"

#include "platform/core/NSRunLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Both callbacks write to one list, so a test can check their order as well as their values. The
// prefix tells them apart: a permission state of -300 becomes "permission -300".
class RecordingMapDelegate : public BMKGeneralDelegate {
public:
    void onGetNetworkState(int error) override { heard.push_back("network " + std::to_string(error)); }
    void onGetPermissionState(int error) override { heard.push_back("permission " + std::to_string(error)); }
    std::vector<std::string> heard;
};

TEST(BaiDuAppSearch, RecordsStartsAndURLsInOrder)
{
    // Nothing clears the shared kit first, so the exact list below holds only while no earlier
    // code in the process has recorded a call on it.
    auto kit = BaiDuAppSearch::sharedInstance();
    kit->onAppStart();
    kit->parseRequest("tuloeshop://goods?id=1");
    kit->onAppStart();
    EXPECT_EQ(
        kit->calls(), (std::vector<std::string> { "onAppStart", "parseRequest:tuloeshop://goods?id=1", "onAppStart" }));
}

TEST(BMKMapManager, StartsWithAKeyAndAnswersTheChecksOnTheNextTurn)
{
    auto manager = std::make_shared<BMKMapManager>();
    auto delegate = std::make_shared<RecordingMapDelegate>();
    // An empty key is refused and leaves the manager unstarted. The count of 1 further down shows
    // that the refused attempt is not counted as a start.
    EXPECT_FALSE(manager->start("", delegate));
    EXPECT_FALSE(manager->isStarted());

    // Only the permission answer is scripted; the network answer comes back as 0 without a script.
    manager->scriptedPermissionState = -300;
    EXPECT_TRUE(manager->start("map-key", delegate));
    EXPECT_TRUE(manager->isStartedWithKey("map-key"));
    EXPECT_FALSE(manager->isStartedWithKey("other"));
    EXPECT_EQ(manager->startCount(), 1);
    // A successful start only queues the two answers. One turn of the loop then delivers both,
    // network before permission.
    EXPECT_TRUE(delegate->heard.empty());
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_EQ(delegate->heard, (std::vector<std::string> { "network 0", "permission -300" }));
}

TEST(BMKMapManager, ADelegateThatHasGoneHearsNothing)
{
    auto manager = std::make_shared<BMKMapManager>();
    auto delegate = std::make_shared<RecordingMapDelegate>();
    // Watches the delegate without owning it. If the manager held a strong reference, the reset
    // below would not destroy the delegate and the last check would fail; the turn of the loop has
    // to cope with a delegate that is gone.
    WeakRef<RecordingMapDelegate> weakDelegate = delegate;
    manager->start("map-key", delegate);
    delegate.reset();
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_TRUE(weakDelegate.expired());
}

TEST(IFlySpeechUtility, KeepsTheLatestUtilityAndReadsItsParameters)
{
    // Needs a process in which no utility has been created yet.
    EXPECT_EQ(IFlySpeechUtility::getUtility(), nullptr);
    EXPECT_EQ(IFlySpeechUtility::createUtility(""), nullptr);
    // The text is split at commas into key and value pairs, here "appid" and "timeout". Values
    // stay text, and a key that was not given yields nullopt, not an empty string.
    auto utility = IFlySpeechUtility::createUtility("appid=0a1b2c3d,timeout=20000");
    ASSERT_TRUE(utility);
    EXPECT_EQ(IFlySpeechUtility::getUtility(), utility);
    EXPECT_EQ(utility->parameterForKey("appid"), "0a1b2c3d");
    EXPECT_EQ(utility->parameterForKey("timeout"), "20000");
    EXPECT_EQ(utility->parameterForKey("engine"), std::nullopt);
}

// Notes the token's length instead of its bytes, which need not be printable: a token of three
// bytes becomes "token 3". Tokens and errors share one list to show their order.
class TokenDelegate : public UIApplicationDelegate {
public:
    void applicationDidRegisterForRemoteNotificationsWithDeviceToken(UIApplication&, const std::string& token) override
    {
        heard.push_back("token " + std::to_string(token.size()));
    }
    void applicationDidFailToRegisterForRemoteNotificationsWithError(UIApplication&, const Error& error) override
    {
        heard.push_back("error " + error.message);
    }
    std::vector<std::string> heard;
};

TEST(PushService, AnswersAsScriptedThroughTheDelegateOnTheNextTurn)
{
    auto service = PushService::shared();
    service->resetForTesting();
    auto application = UIApplication::sharedApplication();
    auto delegate = std::make_shared<TokenDelegate>();
    application->setDelegate(delegate);

    // Unscripted: nobody answers, the permission stays undetermined.
    service->registerUserNotificationSettings(UIUserNotificationTypeAlert);
    service->registerForRemoteNotifications();
    // Advancing by zero lets answers that are already due come through without moving the time on.
    Clock::advance(0);
    EXPECT_TRUE(delegate->heard.empty());
    EXPECT_EQ(DeviceProfile::shared().notificationPermission, PermissionState::NotDetermined);

    // The kit grants the overlap of what is allowed and what is asked. Allowed is alert and badge
    // (4 + 1), asked is alert and sound (4 + 2), so alert (4) alone remains and the permission
    // becomes authorized.
    service->setScriptedAllowedTypes(UIUserNotificationTypeAlert | UIUserNotificationTypeBadge);
    // The explicit length makes this exactly three raw bytes, which the delegate reports as "token
    // 3".
    service->setScriptedDeviceToken(std::string("\x01\x02\x03", 3));
    service->registerUserNotificationSettings(UIUserNotificationTypeAlert | UIUserNotificationTypeSound);
    service->registerForRemoteNotifications();
    EXPECT_TRUE(delegate->heard.empty());
    Clock::advance(0);
    EXPECT_EQ(service->currentUserNotificationTypes(), UIUserNotificationTypeAlert);
    EXPECT_EQ(DeviceProfile::shared().notificationPermission, PermissionState::Authorized);

    // Allowing no type turns the permission from authorized to denied. The token scripted above
    // has not been cleared, yet the error takes precedence: the delegate hears "error no service"
    // and no second token.
    service->setScriptedAllowedTypes(UIUserNotificationTypeNone);
    service->setScriptedRegistrationError("no service");
    service->registerForRemoteNotificationTypes(UIUserNotificationTypeBadge);
    Clock::advance(0);
    EXPECT_EQ(DeviceProfile::shared().notificationPermission, PermissionState::Denied);
    EXPECT_EQ(delegate->heard, (std::vector<std::string> { "token 3", "error no service" }));
    // Calls are recorded with the types asked for, not those granted, so the second registration
    // shows 6 although only 4 was allowed. The unscripted pair at the start is recorded too.
    EXPECT_EQ(service->calls(),
        (std::vector<std::string> { "registerUserNotificationSettings:4", "registerForRemoteNotifications",
            "registerUserNotificationSettings:6", "registerForRemoteNotifications",
            "registerForRemoteNotificationTypes:1" }));
    // The delegate, the scripts and the permission are all shared, so each is put back for
    // whatever test runs next.
    application->resetForTesting();
    service->resetForTesting();
    DeviceProfile::resetForTesting();
}

TEST(PaymentKits, RecordTheReturnURLsAndAnswerAsScripted)
{
    BestpaySDK::resetForTesting();
    UPPaymentControl::defaultControl()->resetForTesting();
    AlipaySDK::defaultService()->resetForTesting();
    std::vector<std::string> results;
    // Turns each result into text so that answers from different kits fit in one list and can be
    // compared in order.
    auto keep = [&](const Json& result) { results.push_back(result.dump()); };

    // Without a scripted result a kit records the call but leaves the callback alone, so the list
    // is still empty afterwards.
    BestpaySDK::processOrderWithPaymentResult("bestPay4TuloEShop://pay?r=1", keep);
    AlipaySDK::defaultService()->processOrderWithPaymentResult("TuloEShop://safepay/?a=1", keep);
    EXPECT_TRUE(results.empty());

    BestpaySDK::setScriptedResult(Json { { "resultCode", "00" } });
    AlipaySDK::defaultService()->scriptedResult = Json { { "resultStatus", "9000" } };
    UPPaymentControl::defaultControl()->scriptedResult = std::pair { std::string("success"), Json::object() };
    // As the app hands the Bestpay app's return over: by name.
    ClassRegistry::shared().perform("BestpaySDK", "processOrderWithPaymentResult:standbyCallback:",
        { Value(Json("bestPay4TuloEShop://pay?r=2")), Value(Value::Callback([&](const Values& arguments) {
             // A call without arguments still adds an entry, which makes the comparison below fail
             // instead of passing unnoticed.
             keep(arguments.empty() ? Json() : arguments[0].jsonOr(Json()));
             return Value();
         })) });
    AlipaySDK::defaultService()->processAuth_V2Result("TuloEShop://safepay/?b=2", keep);
    UPPaymentControl::defaultControl()->handlePaymentResult(
        "unionPay4TuloEShop://pay", [&](const std::string& code, const Json&) { results.push_back(code); });
    EXPECT_EQ(
        results, (std::vector<std::string> { R"({"resultCode":"00"})", R"({"resultStatus":"9000"})", "success" }));
    // The direct call and the one made by name land in the same record, and the first is there
    // although it was never answered.
    EXPECT_EQ(BestpaySDK::calls(),
        (std::vector<std::string> { "processOrderWithPaymentResult:bestPay4TuloEShop://pay?r=1",
            "processOrderWithPaymentResult:bestPay4TuloEShop://pay?r=2" }));
    EXPECT_EQ(AlipaySDK::defaultService()->calls(),
        (std::vector<std::string> { "processOrderWithPaymentResult:TuloEShop://safepay/?a=1",
            "processAuth_V2Result:TuloEShop://safepay/?b=2" }));
    EXPECT_EQ(UPPaymentControl::defaultControl()->calls(),
        (std::vector<std::string> { "handlePaymentResult:unionPay4TuloEShop://pay" }));
}

}
