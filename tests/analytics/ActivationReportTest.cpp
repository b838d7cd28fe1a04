/*
 * Checks the activation report sent at launch: its parameters and signature, and when it is
 * repeated. The fixture aims the report's host setting at a fake back end, and `launchAndReport`
 * imitates a launch and waits for either callback. The outcome is read from the
 * `isSendMobileActive` default, which holds "YES" after a success and "NO" after a failure, and
 * which decides whether the next launch sends anything. The last test replaces the fake back end
 * with the demo store, which judges the signature itself.
 */
#include "demo/store/DemoStore.h"
#include "src/analytics/activation/TLRYYMobileadActive.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/network/TLFNetCookie.h"
#include "tests/network/IndependentSignature.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/Keychain.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/net/HTTPTransferEngine.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

constexpr const char* activationRoute = "/mobilead/active.ashx";
// SetUp installs this text as the app's signing key and the signature test appends it to its own
// input, so both sides have to share the constant.
constexpr const char* activationKey = "test-activation-key";

class ActivationReport : public testing::Test {
protected:
    void SetUp() override
    {
        NSBundle::resetForTesting();
        TLFNetCookie::resetForTesting();
        TLBaseAppInfo::resetForTesting();
        DeviceProfile::resetForTesting();
        NSUserDefaults::resetForTesting();
        NSBundle::mainBundle()->setSettingForTesting("TLBCommonCrypto.keyOfActivaion", activationKey);
        // The back end must be running before its address is handed to `pointAt`. The route set
        // next answers with success unless a test replaces it.
        ASSERT_TRUE(backEnd.start());
        backEnd.route("POST", activationRoute, FakeReply { .body = R"({"isSuccess":"Y"})" });
        pointAt(backEnd.baseURL());
    }

    void TearDown() override
    {
        HTTPTransferEngine::shared().resetForTesting();
        backEnd.stop();
        TLFNetCookie::resetForTesting();
        TLBaseAppInfo::resetForTesting();
        DeviceProfile::resetForTesting();
        NSBundle::resetForTesting();
    }

    static void pointAt(const std::string& host)
    {
        NSBundle::mainBundle()->setSettingForTesting("TLComUtil.host.mobileAd.production", host);
    }

    // One launch's report, started as the launch starts it; answers whether it reported back.
    bool launchAndReport(double seconds = 3)
    {
        // These resets stand for the restart of the app. The stored flag has to survive them,
        // because a launch after a success is expected to send nothing.
        NSUserDefaults::resetForTesting();
        TLBaseAppInfo::resetForTesting();
        auto report = ClassRegistry::shared().create("TLRYYMobileadActive");
        if (!report)
            return false;
        bool isDone = false;
        // Success and failure set the same variable, so true means only that an answer came; which
        // one it was must be read from `sentFlag`. The local `report` keeps the object alive
        // during the wait.
        std::static_pointer_cast<TLRYYMobileadActive>(report)->reqWithView(
            nullptr, [&isDone](TLBaseDataRequest&) { isDone = true; },
            [&isDone](TLBaseDataRequest&) { isDone = true; });
        return TestSupport::runUntil([&isDone] { return isDone; }, seconds);
    }

    static Json sentFlag() { return NSUserDefaults::standardUserDefaults()->objectForKey("isSendMobileActive"); }

    FakeBackEnd backEnd;
};

// A missing body becomes JSON null and a malformed one a discarded value, so a bad request fails
// the comparison instead of throwing.
Json activationBody(const RecordedRequest& request)
{
    return Json::parse(request.field("body").value_or("null"), nullptr, false);
}

}

TEST_F(ActivationReport, WithoutNetworkItIsSentAgainAtTheNextLaunchAndNeverAfterASuccess)
{
    // Starting and stopping a second back end yields an address where nothing listens any more,
    // which makes the connection fail.
    FakeBackEnd closed;
    ASSERT_TRUE(closed.start());
    pointAt(closed.baseURL());
    closed.stop();
    ASSERT_TRUE(launchAndReport());
    EXPECT_EQ(sentFlag(), "NO");

    pointAt(backEnd.baseURL());
    ASSERT_TRUE(launchAndReport());
    EXPECT_EQ(backEnd.requestCount(), 1u);
    EXPECT_EQ(sentFlag(), "YES");

    // The wait is expected to run out, so it is kept short.
    EXPECT_FALSE(launchAndReport(0.3)) << "nothing is sent, so nothing reports back";
    EXPECT_EQ(backEnd.requestCount(), 1u);
}

TEST_F(ActivationReport, AFailedReplyLeavesItForTheNextLaunch)
{
    backEnd.route("POST", activationRoute, FakeReply { .body = R"({"isSuccess":"N"})" });
    ASSERT_TRUE(launchAndReport());
    EXPECT_EQ(sentFlag(), "NO");
}

TEST_F(ActivationReport, ParametersAndSignatureOnPhoneAndTablet)
{
    for (auto idiom : { UserInterfaceIdiom::Phone, UserInterfaceIdiom::Pad }) {
        bool isPad = idiom == UserInterfaceIdiom::Pad;
        SCOPED_TRACE(isPad ? "tablet" : "phone");
        // The first pass ends in a success, and its flag would keep the second pass from sending.
        // The requests are cleared as well, so that exactly one is counted per pass.
        NSUserDefaults::standardUserDefaults()->removeObjectForKey("isSendMobileActive");
        backEnd.clearRequests();
        DeviceProfile::shared().userInterfaceIdiom = idiom;
        ASSERT_TRUE(launchAndReport());
        auto requests = backEnd.requests();
        ASSERT_EQ(requests.size(), 1u);
        auto body = activationBody(requests[0]);
        // Read after the launch, because `launchAndReport` resets the app info first.
        const std::string id = TLBaseAppInfo::shared()->strUDID;
        const std::string appId = isPad ? "tuloeshopHD" : "tuloeshop";
        // The signed text joins the values in a fixed order: the device id three times, system,
        // version, app id, then the key. Only the app id differs between phone and tablet.
        auto sign
            = Text::uppercase(IndependentSignature::md5Hex(id + id + id + "IOS" + "69.0.1" + appId + activationKey));
        EXPECT_EQ(body,
            (Json { { "mac", id }, { "udId", id }, { "openId", id }, { "mobileSystem", "IOS" },
                { "versions", "69.0.1" }, { "appId", appId }, { "sign", sign } }));
    }
}

TEST_F(ActivationReport, TheLaunchStartsItByName)
{
    auto report = ClassRegistry::shared().create("TLRYYMobileadActive");
    ASSERT_TRUE(report);
    report->performSelector("reqWithView:success:failed:", { Value(), Value(), Value() });
    ASSERT_TRUE(TestSupport::runUntil([this] { return backEnd.requestCount() == 1; }));
    // The request is counted before its reply has been handled, so the flag needs a wait of its
    // own.
    EXPECT_TRUE(TestSupport::runUntil([] { return sentFlag() == "YES"; }));
}

namespace {

// A report whose signature was altered on the way.
class TamperedActivationReport : public TLRYYMobileadActive {
    TULO_OBJECT(TamperedActivationReport, TLRYYMobileadActive)
public:
    Json getDicParam() override
    {
        // The inherited parameters are built first and just the signature is overwritten, so a
        // refusal can only be due to the signature.
        auto parameters = TLRYYMobileadActive::getDicParam();
        parameters["sign"] = "00000000000000000000000000000000";
        return parameters;
    }
};

}

TULO_REGISTER_CLASS(TamperedActivationReport)

TEST_F(ActivationReport, TheDemoStoreAcceptsOnlyASoundSignature)
{
    DemoStore store(DemoStore::Options { .dataFolder = (TestSupport::sandboxRoot() / "demo-data").string(),
        .hostNames = { "mobilead.tulo.example" },
        .mobileAPIHost = "mobile.tulo.example" });
    ASSERT_TRUE(store.start());
    store.installInTransferEngine();
    pointAt("https://mobilead.tulo.example");

    auto send = [](const Ref<TLRYYMobileadActive>& report) {
        bool isDone = false;
        report->reqWithView(
            nullptr, [&isDone](TLBaseDataRequest&) { isDone = true; },
            [&isDone](TLBaseDataRequest&) { isDone = true; });
        return TestSupport::runUntil([&isDone] { return isDone; }, 5);
    };
    // The altered report goes first: after a success the flag would hold back any later one.
    ASSERT_TRUE(send(std::make_shared<TamperedActivationReport>()));
    EXPECT_EQ(sentFlag(), "NO");
    ASSERT_TRUE(send(std::make_shared<TLRYYMobileadActive>()));
    EXPECT_EQ(sentFlag(), "YES");
    auto lines = store.takeReceivedLines();
    // The store logs the refused request too, which makes the accepted one the second line.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find("POST mobilead.tulo.example/mobilead/active.ashx"), std::string::npos) << lines[1];
}
