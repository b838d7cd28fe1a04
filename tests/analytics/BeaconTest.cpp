/*
 * Tests the small beacons and the captcha check that one shared manager sends. The manager keeps a
 * pending request per kind in a slot, such as `reqHome` or `reqYZM`, and empties it when the
 * request ends, so the tests wait on these slots as well as on the requests received. Replies come
 * from a fake back end, delayed where a test needs a request to stay pending. The last test sends
 * hand-made beacons to the demo store, which decides for itself whether to take them.
 */
#include "demo/store/DemoStore.h"
#include "src/analytics/beacons/TLFMaiDianManager.h"
#include "src/analytics/beacons/TLFMaiDianReq.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/ui/base/MBProgressHUD.h"
#include "src/ui/base/RequestUIHooks.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/net/HTTPTransferEngine.h"
#include "platform/testing/ClassMethodStandIn.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

constexpr const char* beaconPath = "/mobile/images/logo/mobileLogo.png";
constexpr const char* captchaPath = "/mobile/profile/checkIsNeedCaptcha.jsp";
constexpr const char* deviceId = "0f8fad5b-d9cb-469f-a165-70867728950e";

FakeReply pictureReply(int delayMilliseconds = 0)
{
    return FakeReply {
        .contentType = "image/png", .body = std::string("\x89PNG\r\n\x1a\n", 8), .delayMilliseconds = delayMilliseconds
    };
}

FakeReply captchaReply(const char* body, int status = 200, int delayMilliseconds = 0)
{
    return FakeReply { .status = status, .body = body, .delayMilliseconds = delayMilliseconds };
}

// The tab bar manager of the app shell answering delegateWindow with the test's window while it lives.
class TabBarWindowForBeacons {
public:
    explicit TabBarWindowForBeacons(const Ref<UIWindow>& window)
        : _standIn("TPTabBarManager", "delegateWindow",
            [weakWindow = WeakRef<UIWindow>(window)](const Values&) -> Value { return weakWindow.lock(); })
    {
    }

private:
    ClassMethodStandIn _standIn;
};

class TLFMaiDianManagerTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(backEnd.start());
        // The address exists only once the back end has started, and it must be in the environment
        // before a test sends its first request.
        setenv("TULO_MOBILE_HOST", backEnd.baseURL().c_str(), 1);
        backEnd.route("POST", beaconPath, pictureReply());
        TLBaseAppInfo::resetForTesting();
        TLBAppInfo::resetForTesting();
        // The app info is joined to the newly reset base info, so an id changed later through
        // `TLBAppInfo` changes the same shared object.
        TLBAppInfo::shared()->baseInfo = TLBaseAppInfo::shared();
        TLBAppInfo::shared()->baseInfo->strUDID = deviceId;
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        // Another test of this program may have emptied the indicator hooks.
        installRequestUIHooks();
    }

    void TearDown() override
    {
        // The manager goes first, with the requests it still holds, then the transfer engine, and
        // only then the back end that serves them.
        TLFMaiDianManager::resetForTesting();
        HTTPTransferEngine::shared().resetForTesting();
        backEnd.stop();
        unsetenv("TULO_MOBILE_HOST");
        TLBAppInfo::resetForTesting();
        TLBaseAppInfo::resetForTesting();
    }

    static Ref<TLFMaiDianManager> manager() { return TLFMaiDianManager::shareMaiDianManager(); }

    // The decoded "body" parameters of every request to the path, in order.
    std::vector<Json> bodiesTo(const std::string& path) const
    {
        // A body that is missing or cannot be parsed still takes its place in the list, so the
        // entries match the requests one to one.
        std::vector<Json> bodies;
        for (auto& request : backEnd.requests()) {
            if (request.path == path)
                bodies.push_back(Json::parse(request.field("body").value_or("null"), nullptr, false));
        }
        return bodies;
    }

    // Runs one captcha check against the reply; answers what the block heard, once, or nothing.
    std::optional<bool> check(FakeReply reply)
    {
        // Setting the route again replaces the reply of the previous check, which lets one test
        // run through several replies.
        backEnd.route("POST", captchaPath, std::move(reply));
        std::vector<bool> heard;
        manager()->sendYZMReq([&heard](bool isNeeded) { heard.push_back(isNeeded); });
        // Waiting for the empty slot as well as the answer ensures that the next check does not
        // start while this one is pending and cancel it.
        EXPECT_TRUE(TestSupport::runUntil([&] { return !heard.empty() && !manager()->reqYZM; }));
        // A second answer would arrive on the main queue too.
        TestSupport::settleNetwork();
        EXPECT_LE(heard.size(), 1u);
        // An unanswered check gives no value, which differs from both true and false and therefore
        // fails any comparison with an expected answer.
        return heard.empty() ? std::nullopt : std::optional<bool>(heard.front());
    }

    FakeBackEnd backEnd;
    Ref<UIWindow> window;
};

}

TEST_F(TLFMaiDianManagerTest, EachBeaconPostsItsLetterAloneWithTheEncipheredDeviceId)
{
    // Pairs each sending method with the one letter its body must use as key.
    struct Case {
        void (TLFMaiDianManager::*send)();
        const char* letter;
    } cases[] = {
        { &TLFMaiDianManager::sendHomeReq, "h" },
        { &TLFMaiDianManager::sendDengLuReq, "l" },
        { &TLFMaiDianManager::sendYinDaoYeReq, "s" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.letter);
        backEnd.clearRequests();
        (manager().get()->*row.send)();
        // Arrival at the back end is not the end of a beacon; its slot empties only after the
        // reply has been handled. Waiting for both keeps one row from running into the next.
        ASSERT_TRUE(TestSupport::runUntil([&] {
            auto& m = *manager();
            return backEnd.requestCount() == 1 && !m.reqHome && !m.reqDenglu && !m.reqYinDao;
        }));
        auto request = backEnd.requests().front();
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.path, beaconPath);
        EXPECT_TRUE(request.field("sn").has_value()) << "signed as every mobile API request";
        auto body = bodiesTo(beaconPath).front();
        ASSERT_TRUE(body.is_object());
        // The letter must be the only key, since it alone tells the kind of beacon.
        ASSERT_EQ(body.size(), 1u);
        ASSERT_TRUE(body.contains(row.letter));
        auto cipher = body[row.letter].get<std::string>();
        EXPECT_NE(cipher, deviceId);
        // Deciphering and comparing proves that the content is the device id, where the check
        // above shows only that it was not sent in plain form.
        EXPECT_EQ(TLBCommonCrypto::desDecrypt(cipher, TLBCommonCrypto::keyOfMD()), deviceId);
    }
}

TEST_F(TLFMaiDianManagerTest, WithoutADeviceIdTheEmptyTextIsStillEnciphered)
{
    TLBAppInfo::shared()->baseInfo->strUDID = "";
    manager()->sendHomeReq();
    ASSERT_TRUE(TestSupport::runUntil([&] { return backEnd.requestCount() == 1; }));
    auto cipher = bodiesTo(beaconPath).front().value("h", std::string());
    // Padding turns an empty text into one full DES block of 8 bytes, and Base64 writes 8 bytes as
    // 12 characters.
    EXPECT_EQ(cipher.size(), 12u);
    EXPECT_EQ(TLBCommonCrypto::desDecrypt(cipher, TLBCommonCrypto::keyOfMD()), "");
}

TEST_F(TLFMaiDianManagerTest, ASecondBeaconOfAKindCancelsThePendingOneWhileOtherKindsGoOn)
{
    // The delay of 300 milliseconds keeps the beacons pending long enough for the second login
    // beacon to meet the first.
    backEnd.route("POST", beaconPath, pictureReply(300));
    manager()->sendHomeReq();
    auto home = manager()->reqHome;
    manager()->sendDengLuReq();
    // Held weakly on purpose: a strong reference here would keep the cancelled beacon alive and
    // defeat the check that it expires.
    WeakRef<TLFMaiDianReq> firstLogin = manager()->reqDenglu;
    manager()->sendDengLuReq();
    auto secondLogin = manager()->reqDenglu;
    ASSERT_TRUE(secondLogin);
    EXPECT_NE(secondLogin, firstLogin.lock());
    EXPECT_EQ(manager()->reqHome, home) << "a login beacon leaves the home beacon pending";

    // The cancelled beacon never reports: only its successor empties the slot, and only once it has its reply.
    bool sawSuccessorReplaced = false;
    // The slots are watched during the whole wait, because a late report from the cancelled beacon
    // could change the login slot for a moment only.
    ASSERT_TRUE(TestSupport::runUntil([&] {
        auto& m = *manager();
        if (m.reqDenglu && m.reqDenglu != secondLogin)
            sawSuccessorReplaced = true;
        return !m.reqHome && !m.reqDenglu;
    }));
    EXPECT_FALSE(sawSuccessorReplaced);
    EXPECT_TRUE(firstLogin.expired()) << "nothing keeps a cancelled beacon";
    std::vector<std::string> letters;
    for (auto& body : bodiesTo(beaconPath))
        letters.push_back(body.begin().key());
    EXPECT_EQ(std::count(letters.begin(), letters.end(), "h"), 1);
    // The cancelled login beacon may or may not have reached the back end before it was stopped,
    // so one or two are accepted. The home beacon was left alone and must arrive exactly once.
    EXPECT_GE(std::count(letters.begin(), letters.end(), "l"), 1);
}

TEST_F(TLFMaiDianManagerTest, AFailedBeaconIsDroppedSilently)
{
    backEnd.route("POST", beaconPath, FakeReply { .status = 500 });
    manager()->sendHomeReq();
    ASSERT_TRUE(TestSupport::runUntil([&] { return backEnd.requestCount() == 1 && !manager()->reqHome; }));
    // The failure empties the slot but puts nothing on the window, so the user does not notice it.
    EXPECT_FALSE(MBProgressHUD::HUDForView(window));
}

TEST_F(TLFMaiDianManagerTest, CaptchaCheckAnswersYesOnlyForY)
{
    TabBarWindowForBeacons tabBar(window);
    // Only the text "Y" in a successful reply means yes. A JSON true does not count, and neither
    // does a "Y" that arrives with status 500.
    struct Case {
        const char* label;
        FakeReply reply;
        bool isNeeded;
    } cases[] = {
        { "Y", captchaReply(R"({"isSuccess":"Y","isNeedCaptcha":"Y"})"), true },
        { "N", captchaReply(R"({"isSuccess":"Y","isNeedCaptcha":"N"})"), false },
        { "missing key", captchaReply(R"({"isSuccess":"Y"})"), false },
        { "not a text", captchaReply(R"({"isSuccess":"Y","isNeedCaptcha":true})"), false },
        { "HTTP 500", captchaReply(R"({"isSuccess":"Y","isNeedCaptcha":"Y"})", 500), false },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(check(row.reply), row.isNeeded);
    }
    // Covers the requests of all rows, as nothing clears them in between. The check sends its id
    // under `c` and with a key of its own, `keyOfMDYZM`, not the one the beacons use.
    for (auto& body : bodiesTo(captchaPath)) {
        ASSERT_TRUE(body.is_object());
        EXPECT_EQ(body.size(), 1u);
        EXPECT_EQ(TLBCommonCrypto::desDecrypt(body.value("c", std::string()), TLBCommonCrypto::keyOfMDYZM()), deviceId);
    }
}

TEST_F(TLFMaiDianManagerTest, CaptchaCheckShowsItsIndicatorOnTheAppWindowAndACancelAnswersNo)
{
    TabBarWindowForBeacons tabBar(window);
    // Two seconds leave time to find the indicator and cancel it before the reply arrives.
    backEnd.route("POST", captchaPath, captchaReply(R"({"isSuccess":"Y","isNeedCaptcha":"Y"})", 200, 2000));
    std::vector<bool> heard;
    manager()->sendYZMReq([&heard](bool isNeeded) { heard.push_back(isNeeded); });
    ASSERT_TRUE(TestSupport::runUntil([&] { return MBProgressHUD::HUDForView(window) != nullptr; }));
    auto hud = MBProgressHUD::HUDForView(window);
    auto delegate = hud->delegate.lock();
    ASSERT_TRUE(delegate);
    // The user cancels the indicator.
    delegate->cancelReqWasHidden(*hud);
    // No waiting comes between the cancel and this line: the block has to hear false, and the slot
    // has to be empty, within the cancel call itself.
    EXPECT_EQ(heard, std::vector<bool> { false });
    EXPECT_FALSE(manager()->reqYZM);
    TestSupport::settleNetwork();
    EXPECT_EQ(heard, std::vector<bool> { false }) << "the reply of a cancelled check is never heard";
}

TEST_F(TLFMaiDianManagerTest, ASecondCheckCallsOnlyTheSecondBlock)
{
    TabBarWindowForBeacons tabBar(window);
    backEnd.route("POST", captchaPath, captchaReply(R"({"isSuccess":"Y","isNeedCaptcha":"Y"})", 200, 300));
    std::vector<std::string> heard;
    manager()->sendYZMReq([&heard](bool isNeeded) { heard.push_back(isNeeded ? "first YES" : "first NO"); });
    manager()->sendYZMReq([&heard](bool isNeeded) { heard.push_back(isNeeded ? "second YES" : "second NO"); });
    ASSERT_TRUE(TestSupport::runUntil([&] { return !heard.empty(); }));
    TestSupport::settleNetwork();
    // The replaced check stays silent and does not even answer NO, unlike a check that the user
    // cancels.
    EXPECT_EQ(heard, std::vector<std::string> { "second YES" });
}

TEST_F(TLFMaiDianManagerTest, TheLoginPlugInReachesTheManagerByName)
{
    TabBarWindowForBeacons tabBar(window);
    backEnd.route("POST", captchaPath, captchaReply(R"({"isSuccess":"Y","isNeedCaptcha":"Y"})"));
    std::optional<bool> heard;
    // Calls by class and method name, as a caller without the manager's header would. The block
    // travels inside a `Value` and gets its answer as the first argument.
    ClassRegistry::shared().perform("TLFMaiDianManager", "sendDengLuReq", {});
    ClassRegistry::shared().perform(
        "TLFMaiDianManager", "sendYZMReq:", { Value(Value::Callback([&heard](const Values& arguments) {
            heard = arguments.at(0).jsonOr(false) == true;
            return Value();
        })) });
    // Two independent requests are under way and may finish in either order, so the wait covers
    // both.
    ASSERT_TRUE(TestSupport::runUntil([&] { return heard.has_value() && bodiesTo(beaconPath).size() == 1; }));
    EXPECT_EQ(heard, true);
    EXPECT_TRUE(bodiesTo(beaconPath).front().contains("l"));
}

namespace {

// A beacon whose parameters the test gives.
class HandMadeBeacon : public TLFMaiDianReq {
    TULO_OBJECT(HandMadeBeacon, TLFMaiDianReq)
public:
    // Null parameters mean the regular ones, so the same class serves for ordinary beacons and for
    // deliberately odd ones.
    Json getDicParam() override { return parameters.is_null() ? TLFMaiDianReq::getDicParam() : parameters; }

    Json parameters;
};

// Sends the beacon and answers whether the store took it.
bool isTakenByTheStore(const Ref<HandMadeBeacon>& beacon)
{
    // Stays empty until one of the two callbacks runs, which keeps a refusal apart from no answer.
    // The callbacks write to this local, so the function waits before it returns.
    std::optional<bool> isTaken;
    beacon->reqSuccess([&](TLBaseDataRequest&, long long) { isTaken = true; },
        [&](TLBaseDataRequest&, long long) { isTaken = false; }, nullptr);
    EXPECT_TRUE(TestSupport::runUntil([&] { return isTaken.has_value(); }));
    return isTaken.value_or(false);
}

}

TEST_F(TLFMaiDianManagerTest, TheDemoStoreTakesSoundBeaconsAndAnswersTheCheck)
{
    auto options = DemoStore::optionsFromSettings();
    options.dataFolder = (TestSupport::sandboxRoot() / "demo-data").string();
    DemoStore store(options);
    ASSERT_TRUE(store.start());
    store.installInTransferEngine();
    // The setting from SetUp would keep sending requests to the fake back end instead of the
    // store.
    unsetenv("TULO_MOBILE_HOST");
    TabBarWindowForBeacons tabBar(window);

    auto beacon = [](const char* letter, Json parameters = nullptr) {
        auto request = std::make_shared<HandMadeBeacon>();
        request->strF = letter;
        request->parameters = std::move(parameters);
        return request;
    };
    EXPECT_TRUE(isTakenByTheStore(beacon("h")));
    EXPECT_FALSE(isTakenByTheStore(beacon("x")));
    // The qualified call goes straight to the inherited parameters and yields a genuine cipher, so
    // the next beacon can be wrong only in carrying two letters.
    auto sound = beacon("l")->TLFMaiDianReq::getDicParam()["l"];
    EXPECT_FALSE(isTakenByTheStore(beacon("l", { { "l", sound }, { "h", sound } })));
    // One known letter, but its text is no cipher, so the store must refuse it.
    EXPECT_FALSE(isTakenByTheStore(beacon("l", { { "l", "不是密文" } })));
    TLBAppInfo::shared()->baseInfo->strUDID = "";
    // An empty device id is still enciphered and therefore taken; the store judges the cipher and
    // not whether an id is present.
    EXPECT_TRUE(isTakenByTheStore(beacon("s")));

    std::optional<bool> heard;
    manager()->sendYZMReq([&heard](bool isNeeded) { heard = isNeeded; });
    ASSERT_TRUE(TestSupport::runUntil([&] { return heard.has_value(); }));
    EXPECT_EQ(heard, false);
    auto lines = store.takeReceivedLines();
    // Five beacons, whether taken or refused, and the captcha check make six lines, with the check
    // last because it was sent last.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_NE(lines.back().find("/mobile/profile/checkIsNeedCaptcha.jsp"), std::string::npos) << lines.back();
}
