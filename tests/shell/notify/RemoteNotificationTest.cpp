/*
 * Drives remote push handling through a launched test app: first registering for pushes and
 * reporting to the push server, then opening the target a payload names. The registration tests
 * follow flags and a token kept in the user defaults, in one case over several launches, and read
 * the requests back from the loopback server. The dispatch tests launch and log in once per test,
 * hand payloads to the dispatcher and compare the recorded screens and log lines with what is
 * expected. Answers that cross the network are waited for, while timers run when the clock is
 * advanced.
 */
#include "NotifyStandIns.h"

#include "tests/shell/ShellTestSupport.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/analytics/tables/TLWebBCLParams1503.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBTool.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/shell/TLRemoteNotificationLogic.h"
#include "src/shell/TPTabBarManager.h"

#include "platform/core/Clock.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/kits/PushService.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace {

using Log = std::vector<std::string>;

// The length is given so that the bytes are taken as data and not as text that ends at a zero
// byte. Each byte becomes two lower-case digits in tokenText, leading zero kept: 0x0a gives "0a",
// so nine bytes give 18 digits.
const std::string tokenBytes("\x0a\x1b\x2c\x3d\x4e\x5f\x60\x71\x82", 9);
constexpr const char* tokenText = "0a1b2c3d4e5f607182";

// The parameters each push-server request to the path carried, oldest first.
std::vector<Json> pushServerCalls(const std::string& path)
{
    std::vector<Json> found;
    for (auto& request : ShellTestSupport::backEnd().requests()) {
        if (request.path == path)
            found.push_back(Json::parse(request.field("body").value_or("null")));
    }
    return found;
}

bool flag(const char* key) { return TLBTool::getNSUserDefaultsBoolForKey(key); }

class RemoteNotificationTest : public NotifyFixture {
protected:
    // A start of the app as a device makes it: the launch, then the deferred work one second later.
    void launchAndSettle()
    {
        // Makes a fresh shell, but the stored user defaults have to survive it: the registration
        // test relies on its flags and token passing from one launch to the next.
        ShellTestSupport::resetShell();
        ShellTestSupport::launch("TLAppDelegate");
        Clock::advance(1);
    }

    void logIn(bool isLoggedIn)
    {
        auto user = TLFUserInfo::shared();
        if (!user->baseInfo)
            user->baseInfo = std::make_shared<TLFBaseUserInfo>();
        user->baseInfo->isLogined = isLoggedIn;
    }

    // Writes the token text straight to the defaults, past savePushNotification(), so neither the
    // registered flag nor the delayed registration is set off.
    void storeToken() { NSUserDefaults::standardUserDefaults()->setObject(Json(tokenText), "deviceToken"); }

    // opened() pops back to the root and clears the log, so payloads can be dispatched one after
    // another without seeing each other's results.
    Log dispatch(const Json& payload)
    {
        TLRemoteNotificationLogic::handlePushNotify(navigation(), payload);
        return opened();
    }
};

// Four launches run in one test because each depends on the flags, token and system version the
// previous one left stored. Reordering the phases changes what they start from.
TEST_F(RemoteNotificationTest, RegistrationFollowsTheStoredStateOverLaunches)
{
    auto service = PushService::shared();
    auto& backEnd = ShellTestSupport::backEnd();
    NSUserDefaults::standardUserDefaults()->removeObjectForKey("CurAppVersion");
    NSUserDefaults::standardUserDefaults()->setObject(Json("广东"), "DeviceActivationAddress");
    DeviceProfile::shared().systemVersion = "8.1";
    service->setScriptedAllowedTypes(UIUserNotificationTypeBadge | UIUserNotificationTypeAlert);
    service->setScriptedDeviceToken(tokenBytes);

    // First start of this version: registration with the system, the token, then the device 15 s later.
    launchAndSettle();
    // The order counts: settings first, then the registration. 7 is badge (1), sound (2) and alert
    // (4) together, the types asked for, not the scripted two that are allowed.
    EXPECT_EQ(service->calls(), (Log { "registerUserNotificationSettings:7", "registerForRemoteNotifications" }));
    EXPECT_EQ(TLRemoteNotificationLogic::getPushNotificationToken(), tokenText);
    // The token is stored but the server has not been told yet: the first flag follows the token,
    // the second the server's answer.
    EXPECT_TRUE(flag("isResigerNotification"));
    EXPECT_FALSE(flag("isSended"));
    EXPECT_TRUE(pushServerCalls("/MessagePush/UpdateDevice.ashx").empty());
    // The token arrived within the second already run, so 15 more are enough to make the delayed
    // registration due.
    Clock::advance(15);
    NSDateFormatter formatter;
    formatter.setDateFormat("yyyy-MM-dd HH:mm:ss");
    // Taken after the clock has moved, since the request carries the time of the registration and
    // not that of the launch.
    auto boundTime = formatter.stringFromDate(NSDate::date());
    ASSERT_TRUE(TestSupport::runUntil([] { return flag("isSended"); }));
    auto facts = TLBaseAppInfo::shared();
    EXPECT_EQ(pushServerCalls("/MessagePush/UpdateDevice.ashx"),
        (std::vector<Json> { Json {
            { "token", tokenText },
            { "mobileModel", facts->strModel },
            { "systemVersion", "8.1" },
            { "operator", facts->strCarrier },
            { "softwareVersion", "4.3.2" },
            { "mobileImei", facts->strUDID },
            { "mobileMac", facts->strUDID },
            { "netType", facts->strNetType() },
            { "location", "广东" },
            { "screenResolution", facts->strScreenWH },
            { "deviceType", "iPhone" },
            { "mobileManufacturer", "apple" },
            { "boundTime", boundTime },
        } }));

    // A later start, unchanged: only the state report.
    service->resetForTesting();
    backEnd.clearRequests();
    launchAndSettle();
    ASSERT_TRUE(
        TestSupport::runUntil([] { return !pushServerCalls("/MessagePush/DeviceNetworkStatus.ashx").empty(); }));
    EXPECT_TRUE(service->calls().empty());
    EXPECT_TRUE(pushServerCalls("/MessagePush/UpdateDevice.ashx").empty());
    EXPECT_EQ(pushServerCalls("/MessagePush/DeviceNetworkStatus.ashx"),
        (std::vector<Json> { Json {
            { "deviceSoleId", facts->strUDID },
            { "token", tokenText },
            { "softwareVersion", "4.3.2" },
            { "push", "1" },
            { "netType", facts->strNetType() },
        } }));

    // The acknowledgement never came: the registration is sent again at once.
    NSUserDefaults::standardUserDefaults()->setObject(Json(false), "isSended");
    backEnd.clearRequests();
    launchAndSettle();
    ASSERT_TRUE(TestSupport::runUntil([] { return flag("isSended"); }));
    EXPECT_EQ(pushServerCalls("/MessagePush/UpdateDevice.ashx").size(), 1u);
    // The repeated registration takes the place of the state report; this launch does not send
    // both.
    EXPECT_TRUE(pushServerCalls("/MessagePush/DeviceNetworkStatus.ashx").empty());

    // A system update: registration with the system again, both flags off until a token comes.
    service->resetForTesting();
    // Differs from the 8.1 of the launches before; that difference is what sets off the new
    // registration.
    DeviceProfile::shared().systemVersion = "9.0";
    backEnd.clearRequests();
    launchAndSettle();
    EXPECT_EQ(service->calls(), (Log { "registerUserNotificationSettings:7", "registerForRemoteNotifications" }));
    EXPECT_FALSE(flag("isResigerNotification"));
    EXPECT_FALSE(flag("isSended"));
    EXPECT_EQ(TLBTool::getNSUserDefaultsValueForKey("systemVersion"), Json("9.0"));
    Clock::advance(20);
    EXPECT_TRUE(pushServerCalls("/MessagePush/UpdateDevice.ashx").empty());
    EXPECT_TRUE(pushServerCalls("/MessagePush/DeviceNetworkStatus.ashx").empty());
}

TEST_F(RemoteNotificationTest, OlderSystemsRegisterTheTypesInOneCall)
{
    // Set before the call because the system version decides the way: 7.1 gets one call with the
    // types, while 8.1 and 9.0 get settings and registration as two.
    DeviceProfile::shared().systemVersion = "7.1";
    TLRemoteNotificationLogic::registerForRemoteNotification();
    EXPECT_EQ(PushService::shared()->calls(), (Log { "registerForRemoteNotificationTypes:7" }));
}

TEST_F(RemoteNotificationTest, TheTokenIsKeptAsBareHexadecimalAndNothingIsSentWithoutOne)
{
    auto logic = TLRemoteNotificationLogic::shareRemoteNotificationLogic();
    // Only data counts as a token.
    logic->performSelector("savePushNotification:", { Value(Json(42)) });
    // 42 is JSON and not data, so the call leaves the defaults without the key. The Value made
    // from a std::string below does carry data and is accepted.
    EXPECT_FALSE(TLBTool::checkNSUserDefaultsKeyIsExist("deviceToken"));

    logic->performSelector("savePushNotification:", { Value(tokenBytes) });
    EXPECT_EQ(TLBTool::getNSUserDefaultsValueForKey("deviceToken"), Json(tokenText));
    EXPECT_TRUE(flag("isResigerNotification"));

    // Empty data gives no digits: the flag goes off.
    logic->savePushNotification("");
    EXPECT_FALSE(flag("isResigerNotification"));

    // Without a stored token no request is sent, and the flag stays off.
    TLRemoteNotificationLogic::deleteAllPushUserDefaults();
    // Turned on by hand, so that the later check shows the senders turning it off and not a flag
    // that was off already.
    TLBTool::setNSUserDefaultsBool(true, "isResigerNotification");
    logic->sendRegisterData();
    logic->req_DeviceNetworkStatus_URL();
    logic->sendFeedbackData("m1");
    EXPECT_FALSE(flag("isResigerNotification"));
    // Null members show that no request object was even made, so there is no need to look at the
    // server.
    EXPECT_EQ(logic->reqSendRegisterData, nullptr);
    EXPECT_EQ(logic->reqDeviceNetworkPushStatus, nullptr);
    EXPECT_EQ(logic->reqSendFeedbackData, nullptr);
    // The registration due 15 s after the first token finds none either.
    Clock::advance(15);
    // The first saved token started the delay, and the token has been deleted since; the timer has
    // to look up the stored token when it fires, not keep its own copy.
    EXPECT_EQ(logic->reqSendRegisterData, nullptr);
}

class PushDispatchTest : public RemoteNotificationTest {
protected:
    // Being logged in lets member targets open directly. The last call throws away what the launch
    // itself opened or logged, so the first dispatch starts from an empty record.
    void SetUp() override
    {
        RemoteNotificationTest::SetUp();
        ShellTestSupport::launch("TLAppDelegate");
        Clock::advance(1);
        logIn(true);
        opened();
    }

    // Some targets are handed the navigation controller and others its top screen; the tables use
    // nav() and top() to tell the two apart.
    std::string nav() const { return ShellTestSupport::describe(Value(navigation())); }
    std::string top() const { return ShellTestSupport::describe(Value(navigation()->topViewController())); }

    static Json tracking(const std::string& title)
    {
        return TLWebBCLParams1503::getCuXiaoListBCL(Json(title), Json(""), Json("推送消息"));
    }

    std::string webPage(const std::string& url, const std::string& title, const std::string& share) const
    {
        return "TLFSchemeVC " + nav() + " "
            + Json {
                  { "strURL", url }, { "strTitle", title }, { "strShareDesc", share }, { "strProp27", "推送消息" },
                  { "dicWebBCL", tracking(title) }
              }.dump();
    }
};

TEST_F(PushDispatchTest, SkipTypesOpenTheirTargets)
{
    const std::string store = "https://m.tulo.example/sale.html";
    auto pushed
        = [](const std::string& screen, const Json& keys) { return screen + " " + keys.dump() + " prop27=推送消息"; };
    auto bus = [&](const std::string& call, const std::string& arguments) { return "bus " + call + " " + arguments; };
    struct Row {
        Json payload;
        Log expected;
    };
    // "sT" may be a number or text, and "curIndex" given as "1" reaches the screen as the number
    // 1. For 7 and 28 "spid" is split at semicolons into title, address and share text: "分享" under
    // 7 is kept, while "不分享" under 28 leaves the share text empty. Type 8 depends on "spid": empty
    // opens TLActivityViewController, a store page opens the web view titled "名品折扣", an app link
    // opens nothing. The nav() and top() texts are worked out before the loop and stay right
    // because each dispatch returns to the root.
    std::vector<Row> rows {
        { { { "sT", 1 }, { "spid", "n9" } },
            { pushed("TLNoticeDetailViewController",
                { { "isPushNotification", true }, { "leftTitle", "首页" }, { "newsid", "n9" } }) } },
        { { { "sT", "3" }, { "curIndex", "1" } }, { pushed("TLFQGSYTabBarVC", { { "curPageIndex", 1 } }) } },
        { { { "sT", 4 } }, { pushed("TLNewHotDealViewController", Json::object()) } },
        { { { "sT", 5 } }, { pushed("TLFTGShouYeVC", Json::object()) } },
        { { { "sT", 6 }, { "spid", "100200" } }, { pushed("TLFPTGoodsDetailController", { { "skuId", "100200" } }) } },
        { { { "sT", 7 }, { "spid", "特卖;" + store + ";分享" } }, { webPage(store, "特卖", "分享") } },
        // Only the store's own web pages open.
        { { { "sT", 7 }, { "spid", "特卖;javascript:alert(1)" } }, {} },
        { { { "sT", 7 }, { "spid", "特卖;https://pages.elsewhere.example/x.html" } }, {} },
        { { { "sT", 7 }, { "spid", "只有标题" } }, {} },
        { { { "sT", 8 }, { "spid", "" } }, { pushed("TLActivityViewController", Json::object()) } },
        { { { "sT", 8 }, { "spid", store } }, { webPage(store, "名品折扣", "") } },
        { { { "sT", 8 }, { "spid", "tuloeshop://open?type=10" } }, {} },
        { { { "sT", 9 } }, { bus("TLMMCManager pushMobileChargeVCFromNav:pro27:", nav() + " 推送消息") } },
        { { { "sT", 10 } }, { pushed("TLServiceCenterVC", Json::object()) } },
        { { { "sT", 11 } },
            { pushed("TLCaipiaoVC",
                { { "init",
                    { TLComUtilReqURL::wapDefaultUrl() + "/index.php?ctl=lottery&act=index", "彩票大厅" } } }) } },
        { { { "sT", 12 } }, { pushed("TLYaoYaoXingVC1406", Json::object()) } },
        { { { "sT", 13 } }, { pushed("TLZuiTuLuoVC", { { "isShowFuWuShuoMing", true }, { "isZuiTuLuo", true } }) } },
        { { { "sT", 14 } }, { pushed("TLFZSZXMainVC", Json::object()) } },
        { { { "sT", 15 }, { "spid", "77" } },
            { pushed("TLZheKouQuanListVC", { { "activityId", "77" }, { "activityType", "24" } }) } },
        { { { "sT", 16 } }, { bus("TLFJRPodManager podPushJRHomeVCFromNav:Pro27:", top() + " 推送消息") } },
        { { { "sT", 19 } }, { bus("TLFJRPodManager podPushZhongChouHomeVCFormNav:Pro27:", top() + " 推送消息") } },
        { { { "sT", 22 } }, { bus("TLMMCManager pushMobileChargeVCFromNav:pro27:jumpType:", nav() + " 推送消息 2") } },
        { { { "sT", 23 } }, { bus("TLFJRPodManager podPushQianHeHomeVCFromNav:Pro27:", top() + " 推送消息") } },
        { { { "sT", 25 } },
            { "TLFJumpToMyTulo pushToMyTulosVC: "
                + Json { { "jumpToMyTuloVCType", 205 }, { "nav", nav() }, { "strProp27", "推送消息" } }.dump() } },
        { { { "sT", 28 }, { "spid", "标题;" + store + ";不分享" } }, { webPage(store, "标题", "") } },
        { { { "sT", 29 } }, {} },
        { { { "sT", "abc" } }, {} },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.payload.dump());
        EXPECT_EQ(dispatch(row.payload), row.expected);
    }
}

TEST_F(PushDispatchTest, ActivitySubTypesOpenTheirLists)
{
    const std::string store = "https://m.tulo.example/red.html";
    const auto base = TLComUtilReqURL::getDefaultUrl() + "/mobile";
    auto pushed
        = [](const std::string& screen, const Json& keys) { return screen + " " + keys.dump() + " prop27=推送消息"; };
    // The expected keys of an activity list. The type is the text placed in "paramDict", which is
    // not always the sub-type: 3 and 4 open the lists of 0 and 1 from another path and again carry
    // "0" and "1".
    auto list = [&](const char* type, const std::string& path, std::optional<std::string> title) {
        Json keys { { "isPushNotification", true },
            { "paramDict", { { "activityId", "a1" }, { "activityType", type } } }, { "requestString", base + path } };
        if (title)
            keys["title"] = *title;
        return keys;
    };
    struct Row {
        Json spt;
        std::string spid;
        Log expected;
    };
    // "spid" is split at semicolons: "a1;9" gives the activity id "a1" and the type "9". The JSON
    // type counts too, since sub-type 2 passes the number 10 while 6 passes the text "9".
    // Sub-types 10 and 11 take a title and a store page; 11 uses the page address as the share
    // text as well.
    std::vector<Row> rows {
        { 0, "a1",
            { pushed("TLActivityNormalListVC1407",
                list("0", "/promotion/homepageactivities/activitygoods/generalActivityGoods.jsp", std::nullopt)) } },
        { 1, "a1",
            { pushed("TLActivityRushBuyListVC1407",
                list("1", "/promotion/homepageactivities/activitygoods/rushbuyActivityGoods.jsp", "限时抢购")) } },
        { 2, "a1", { pushed("TLGroupGridsListVC", { { "activityId", "a1" }, { "activityType", 10 } }) } },
        { 3, "a1",
            { pushed("TLActivityNormalListVC1407", list("0", "/activities/generalActivityGoods.jsp", std::nullopt)) } },
        { 4, "a1",
            { pushed(
                "TLActivityRushBuyListVC1407", list("1", "/activities/rushbuyActivityGoods.jsp", std::nullopt)) } },
        { "6", "a1;9", { pushed("TLPreSellAdsViewController", { { "activityId", "a1" }, { "activityType", "9" } }) } },
        { 7, "a1;领券", { pushed("TLLingQuYouHuiQuanVC", { { "activityId", "a1" }, { "title", "领券" } }) } },
        { 8, "a1;闪购", { pushed("TLHomepageFlashSaleVC", { { "activityId", "a1" }, { "activityName", "闪购" } }) } },
        { 9, "a1;兑换", { pushed("TLBlueCreditsDuiHuanVC", { { "activityId", "a1" }, { "title", "兑换" } }) } },
        // Two parts are needed.
        { 9, "a1", {} },
        { 10, "红包;" + store, { webPage(store, "红包", "") } },
        { 10, "红包;ftp://m.tulo.example/x", {} },
        { 11, "红包;" + store,
            { pushed("TLQiangHongBaoWapVC", { { "init", { store, "红包" } }, { "shareDesc", store } }) } },
        { 11, "红包;http://pages.elsewhere.example/x", {} },
        { 12, "a1", {} },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.spt.dump() + " " + row.spid);
        EXPECT_EQ(dispatch({ { "sT", 2 }, { "spt", row.spt }, { "spid", row.spid } }), row.expected);
    }
}

// Numbers out of range, NaN and texts where a push carries numbers read through the clamping reader: nothing is
// undefined, a value beyond every route opens nothing, and a clamped page index reaches the channel as it is.
TEST_F(PushDispatchTest, NumbersOutOfRangeAndTextsWhereNumbersGoOpenNothingUnknown)
{
    const Json nan = Json(std::numeric_limits<double>::quiet_NaN());
    const std::vector<Json> wild { Json(1e99), Json(-1e99), Json(1e30), Json(18446744073709551615ULL),
        Json(9223372036854775807LL), Json(-9223372036854775807LL - 1), Json("99999999999999999999"),
        Json("-99999999999999999999") };
    auto channel = [](long long index) {
        return Log { "TLFQGSYTabBarVC " + Json { { "curPageIndex", index } }.dump() + " prop27=推送消息" };
    };
    struct Row {
        Json payload;
        Log expected;
    };
    std::vector<Row> rows;
    // Each value is tried both as skip type and as activity sub-type: eight values give 16 rows,
    // all expected to open nothing.
    for (auto& value : wild) {
        rows.push_back({ { { "sT", value } }, {} });
        rows.push_back({ { { "sT", 2 }, { "spt", value }, { "spid", "a1" } }, {} });
    }
    // NaN and texts without a number read as 0: the home tab for "sT", the general list for "spt".
    for (auto& zero : { nan, Json("--9223372036854775808"), Json("+-1"), Json("") })
        rows.push_back({ { { "sT", zero } }, {} });
    // 3.9 is cut to 3 and still reaches the channel, while 1e99 is clamped to the largest long
    // long, 9223372036854775807.
    rows.push_back({ { { "sT", 3.9 }, { "curIndex", 1e99 } }, channel(9223372036854775807LL) });
    rows.push_back({ { { "sT", "3" }, { "curIndex", -1e99 } }, channel(-9223372036854775807LL - 1) });
    rows.push_back({ { { "sT", 3 }, { "curIndex", nan } }, channel(0) });
    rows.push_back({ { { "sT", 3 }, { "curIndex", "七" } }, channel(0) });
    rows.push_back({ { { "sT", 3 }, { "curIndex", "99999999999999999999" } }, channel(9223372036854775807LL) });
    for (auto& row : rows) {
        SCOPED_TRACE(row.payload.dump(-1, ' ', false, Json::error_handler_t::replace));
        EXPECT_EQ(dispatch(row.payload), row.expected);
    }
}

// The target waits behind the login sheet: the dispatch shows only the sheet, and the saved
// success block then continues to the target with its values, here page index 2.
TEST_F(PushDispatchTest, MemberTargetsAskForALoginFirst)
{
    logIn(false);
    EXPECT_EQ(dispatch({ { "sT", 3 }, { "curIndex", 2 } }), (Log { "TLFLoginVC shown" }));
    ASSERT_TRUE(NotifyStandIns::pendingLoginSuccess());
    logIn(true);
    NotifyStandIns::pendingLoginSuccess()();
    EXPECT_EQ(opened(), (Log { "TLFQGSYTabBarVC {\"curPageIndex\":2} prop27=推送消息" }));

    logIn(false);
    // Takes the first sheet away before the next dispatch has to show one.
    navigation()->dismissViewControllerAnimated(false, nullptr);
    EXPECT_EQ(dispatch({ { "sT", 24 } }), (Log { "TLFLoginVC shown" }));
    // The user is still logged out here, yet the target opens without a second sheet: the block
    // goes straight to the target and does not ask again.
    NotifyStandIns::pendingLoginSuccess()();
    EXPECT_EQ(opened(),
        (Log { "TLFJumpToMyTulo pushToMyTulosVC: "
            + Json { { "jumpToMyTuloVCType", 302 }, { "nav", nav() }, { "strProp27", "推送消息" } }.dump() }));
}

TEST_F(PushDispatchTest, HomeTargetReturnsToTheHomeTab)
{
    TPTabBarManager::share()->jumpToNav(101);
    // Without this the last check could pass although the dispatch did nothing, because 0 is also
    // the home tab's index.
    ASSERT_NE(TPTabBarManager::share()->curNavControllerIndex, 0);
    dispatch({ { "sT", 0 } });
    EXPECT_EQ(TPTabBarManager::share()->curNavControllerIndex, 0);
}

TEST_F(PushDispatchTest, AnOpenedPushIsReportedWhenItCarriesAMessageId)
{
    // Needed because the feedback sender makes no request without a stored token.
    storeToken();
    auto& backEnd = ShellTestSupport::backEnd();
    backEnd.clearRequests();
    auto pushActions = [] {
        std::vector<AnalyticsData> found;
        for (auto& call : RecordingAnalyticsKit::shared().calls()) {
            if (call.kind == AnalyticsCallKind::TrackAction && call.name == "推送")
                found.push_back(call.data);
        }
        return found;
    };

    // Reported even when the skip type opens nothing.
    dispatch({ { "sT", 99 }, { "mId", "m-7" } });
    ASSERT_EQ(pushActions().size(), 1u);
    EXPECT_EQ(pushActions()[0].at("eVar53"), "m-7");
    ASSERT_TRUE(
        TestSupport::runUntil([] { return !pushServerCalls("/MessagePush/UpdateMessageHistory.ashx").empty(); }));
    EXPECT_EQ(pushServerCalls("/MessagePush/UpdateMessageHistory.ashx"),
        (std::vector<Json> { { { "deviceSoleId", tokenText }, { "isArrivedOrWatch", "3" }, { "messageId", "m-7" } } }));

    for (auto& payload : { Json { { "sT", 4 } }, Json { { "sT", 4 }, { "mId", "" } } }) {
        // Type 4 opens a screen, but without a message id, or with an empty one, the count stays
        // at the one from before.
        dispatch(payload);
        EXPECT_EQ(pushActions().size(), 1u);
    }
    // Gives a stray report time to go out and arrive before the count; without it the check could
    // pass too early.
    Clock::advance(1);
    TestSupport::settleNetwork();
    EXPECT_EQ(pushServerCalls("/MessagePush/UpdateMessageHistory.ashx").size(), 1u);
}

}
