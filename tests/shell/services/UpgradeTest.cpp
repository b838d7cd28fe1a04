/*
 * Covers the upgrade check with its alerts, the lookup of the outer address, and the rating
 * prompt. Upgrade tests call check() with a reply, then look at the parameters sent, tap the alert
 * found in the key window, and compare opened addresses and the log. Tracking calls and the app's
 * termination land in that same log, which is how their order can be checked.
 */
#include "ServiceStandIns.h"

#include "tests/shell/ShellTestSupport.h"

#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/shell/TLPingFenLogic.h"
#include "src/shell/TLRGetAddressIP.h"
#include "src/shell/TLRUpGrade.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include "platform/core/NSRunLoop.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

namespace {

using Log = std::vector<std::string>;

class UpgradeTest : public ServicesFixture {
protected:
    void SetUp() override
    {
        ServicesFixture::SetUp();
        launch();
        // Records the exit as an entry like "terminate 0", so a test can see that the app would
        // have ended and after which call.
        UIApplication::sharedApplication()->setTerminateHook(
            [](int status) { ServiceStandIns::log().push_back("terminate " + std::to_string(status)); });
    }

    // Sends the upgrade check for the reply and waits until its hooks and callbacks have run.
    Ref<TLRUpGrade> check(const Json& reply)
    {
        auto& backEnd = ShellTestSupport::backEnd();
        // Earlier checks are forgotten first, so that sentParameters() does not pick up one sent
        // before this call.
        backEnd.clearRequests();
        backEnd.route("POST", "/mobile/supplement/upGrade.jsp", FakeReply { .body = reply.dump() });
        auto request = std::make_shared<TLRUpGrade>();
        request->strVersion = "69";
        bool isDone = false;
        request->reqWithView(
            nullptr, [&](TLBaseDataRequest&) { isDone = true; }, [&](TLBaseDataRequest&) { isDone = true; });
        EXPECT_TRUE(TestSupport::runUntil([&] { return isDone; }));
        return request;
    }

    static Ref<TLCusomAlertView> shownAlert()
    {
        return dynamicCast<TLCusomAlertView>(
            UIDriver::findByClass(UIApplication::sharedApplication()->keyWindow(), "TLCusomAlertView"));
    }

    // The parameters of the latest upgrade check the back end received.
    static Json sentParameters()
    {
        // Works on its own copy of the list and searches from the newest entry back. The
        // parameters travel as JSON text in the form field "body"; a request without that field,
        // or no request at all, gives a JSON null.
        auto requests = ShellTestSupport::backEnd().requests();
        for (auto request = requests.rbegin(); request != requests.rend(); ++request) {
            if (request->path == "/mobile/supplement/upGrade.jsp")
                return Json::parse(request->field("body").value_or("null"));
        }
        return nullptr;
    }
};

TEST_F(UpgradeTest, TheOuterAddressIsTakenOnlyFromAnAddressReply)
{
    auto& backEnd = ShellTestSupport::backEnd();
    struct Case {
        int status;
        std::string body;
        std::string address;
    };
    // The cases build on each other through the shared TLBaseAppInfo. The first two store an
    // address, the first losing its line break. The 502 is refused although its body is a valid
    // address, and the page is refused although its status is 200, so both leave the second case's
    // address in place.
    const Case cases[] = {
        { 200, "203.0.113.9\n", "203.0.113.9" },
        { 200, "2001:db8::7", "2001:db8::7" },
        { 502, "198.51.100.1", "2001:db8::7" },
        { 200, "<html>busy</html>", "2001:db8::7" },
    };
    for (auto& test : cases) {
        backEnd.route("GET", "/ip", FakeReply { .status = test.status, .contentType = "text/plain", .body = test.body });
        auto request = std::make_shared<TLRGetAddressIP>();
        int successes = 0;
        request->sendRequestWithSuccess([&] { ++successes; }, {});
        // The success callback is expected even for the 502 and for the page: a failed lookup does
        // not hold up the caller.
        ASSERT_TRUE(TestSupport::runUntil([&] { return successes == 1; })) << test.body;
        EXPECT_EQ(TLBaseAppInfo::shared()->strIP(), test.address) << test.body;
    }
}

TEST_F(UpgradeTest, TheCheckNamesTheDeviceAndItsAddress)
{
    ServiceStandIns::pushToken() = "token-1";
    TLBaseAppInfo::shared()->setStrIP("203.0.113.9");
    check({ { "isSuccess", "Y" } });
    auto udid = TLBaseAppInfo::shared()->strUDID;
    // One device identifier fills clientUUID, phoneImei and phoneMac. The outer address is
    // appended to the screen size after an underscore; with no address, as checked below, the
    // underscore goes too and "320*568" remains.
    EXPECT_EQ(sentParameters(),
        Json({ { "version", "69" }, { "platform", "iPhone" }, { "clientUUID", udid }, { "phoneImei", udid },
            { "screenResolution", "320*568_203.0.113.9" }, { "phoneNum", "" }, { "isUserCheck", "N" },
            { "phoneMac", udid }, { "channelName", TLBaseAppInfo::shared()->strChannel }, { "bigVersion", "4.3.2" },
            { "token", "token-1" } }));
    TLBaseAppInfo::shared()->setStrIP("");
    ServiceStandIns::pushToken().clear();
    check({ { "isSuccess", "Y" } });
    EXPECT_EQ(sentParameters()["screenResolution"], "320*568");
    EXPECT_EQ(sentParameters()["token"], "");
}

TEST_F(UpgradeTest, AForcedUpgradeEndsTheAppAfterTheAnswer)
{
    auto request = check({ { "isSuccess", "Y" }, { "needForce", "Y" }, { "forceTitle", "必须升级" },
        { "upgradeURL", "https://apps.tulo.example/app/id9" }, { "forceRemarks", "修复问题<br/>提升速度" },
        { "remarks", "不用看" } });
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->tag, TLRUpGrade::forcedAlertTag);
    EXPECT_EQ(alert->titleLabel()->text(), "必须升级");
    // The forced text is shown with its <br/> turned into a line break, and the ordinary remarks
    // are ignored.
    EXPECT_EQ(alert->subTitleLabel()->text(), "修复问题\n提升速度");
    EXPECT_EQ(alert->buttonTitleArray, (std::vector<std::string> { "退出APP", "立即升级" }));
    ASSERT_TRUE(UIDriver::tapText(UIApplication::sharedApplication()->keyWindow(), "立即升级"));
    EXPECT_EQ(UIApplication::sharedApplication()->openedURLs(),
        (std::vector<std::string> { "https://apps.tulo.example/app/id9" }));
    // Tracking has to come before the exit, since nothing could be sent afterwards.
    EXPECT_EQ(ServiceStandIns::log(),
        (Log { "TLAppCount sendAction:data: 版本更新 {\"eVar39\":\"版本更新:马上行动\"}", "terminate 0" }));

    // "退出APP" ends it too, after its tracking action.
    ServiceStandIns::log().clear();
    // No title and no address this time: the forced text alone is enough to bring up the alert.
    request = check({ { "isSuccess", "Y" }, { "needForce", "Y" }, { "forceRemarks", "必须" } });
    ASSERT_TRUE(UIDriver::tapText(UIApplication::sharedApplication()->keyWindow(), "退出APP"));
    EXPECT_EQ(ServiceStandIns::log(),
        (Log { "TLAppCount sendAction:data: 版本更新 {\"eVar39\":\"版本更新:一会再说\"}", "terminate 0" }));

    // Forced without its text: no alert, whatever else the reply holds.
    check({ { "isSuccess", "Y" }, { "needForce", "Y" }, { "remarks", "新版本" } });
    // The ordinary remarks do not stand in for the missing forced text, and the reply does not
    // fall back to a normal upgrade either.
    EXPECT_FALSE(shownAlert());
}

TEST_F(UpgradeTest, ANormalUpgradeMayWait)
{
    auto request = check({ { "isSuccess", "Y" }, { "versionName", "7.0" }, { "remarks", "更快" } });
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->titleLabel()->text(), "发现新版本(7.0)，是否升级?");
    // The button reads "一会儿再说" while the tracked value reads "一会再说", one character shorter. They
    // are separate texts, so changing one must not change the other.
    ASSERT_TRUE(UIDriver::tapText(UIApplication::sharedApplication()->keyWindow(), "一会儿再说"));
    EXPECT_FALSE(shownAlert());
    // No "terminate" entry follows: putting off a normal upgrade leaves the app running.
    EXPECT_EQ(ServiceStandIns::log(), (Log { "TLAppCount sendAction:data: 版本更新 {\"eVar39\":\"版本更新:一会再说\"}" }));
    EXPECT_TRUE(UIApplication::sharedApplication()->openedURLs().empty());
}

TEST_F(UpgradeTest, TheRatingPromptShowsTwicePerVersion)
{
    auto defaults = NSUserDefaults::standardUserDefaults();
    TLBAppInfo::shared()->isFirstInstallOrUpdate = true;
    // A count of 0 means no prompt, as the end of this test shows. Starting from 0 therefore
    // proves that the reset below, with the install flag set, is what allows the two prompts.
    defaults->setInteger(0, TLPingFenLogic::countKey);
    TLPingFenLogic::resetPingFenLogin();
    auto logic = std::make_shared<TLPingFenLogic>();
    for (int payment = 1; payment <= 3; ++payment) {
        logic->checkPingFenLogic();
        // The prompt is looked for after one turn of the main loop, here and below, not directly
        // after the call.
        NSRunLoop::mainRunLoop().runOnce();
        bool isShown = !AlertPresenter::shared().visibleAlerts().empty();
        EXPECT_EQ(isShown, payment <= 2) << payment;
        if (isShown) {
            // Each prompt is dismissed before the next round; otherwise the third round would
            // still find the second one on screen.
            ASSERT_TRUE(AlertPresenter::shared().tapButton("稍后提醒"));
        }
    }
    // Rating at once ends the prompts until the next install or update.
    TLPingFenLogic::resetPingFenLogin();
    logic->checkPingFenLogic();
    NSRunLoop::mainRunLoop().runOnce();
    ASSERT_TRUE(AlertPresenter::shared().tapButton("去评分"));
    // Rating drops the count straight to 0, although only one of the two prompts was used.
    EXPECT_EQ(defaults->integerForKey(TLPingFenLogic::countKey), 0);
    EXPECT_EQ(UIApplication::sharedApplication()->openedURLs().size(), 1u);
    logic->checkPingFenLogic();
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_TRUE(AlertPresenter::shared().visibleAlerts().empty());
    // A start that is no install or update leaves the counter.
    TLBAppInfo::shared()->isFirstInstallOrUpdate = false;
    TLPingFenLogic::resetPingFenLogin();
    EXPECT_EQ(defaults->integerForKey(TLPingFenLogic::countKey), 0);
}

}
