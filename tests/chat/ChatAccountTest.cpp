/*
 * Covers the way from the store's user to a logged-in chat account: choosing endpoints by
 * environment, signing and sending the registration, then logging in to the chat kit. The account
 * fixture directs the register host to a local HTTPS server, scripts the chat peer and records
 * result notifications as strings. Tests start the process with login and wait with settle for a
 * running total of results. The hub, the kit and the user info are shared objects, so they are
 * reset around each test, while the record file carries registrations from one simulated run to
 * the next.
 */
#include "src/account/TLFUserInfo.h"
#include "src/chat/core/TLFZXKFAPPDelegate.h"
#include "src/chat/core/TLFZXKFDefaultUrl.h"
#include "src/chat/core/TLFZXKFEMRegistUtil.h"
#include "src/chat/core/TLFZXKFPodManager.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBTool.h"

#include "platform/core/NSBundle.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/PropertyList.h"
#include "platform/kits/EaseMob.h"
#include "platform/net/HTTPTransferEngine.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/ScriptedChatPeer.h"
#include "platform/testing/TestSupport.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr const char* registerHost = "kf-register.tulo.example";

// Reads a text setting from the main bundle. The JSON conversion throws if the value is not a
// string, so a wrong setting fails the test instead of passing as empty text.
std::string setting(const std::string& name) { return NSBundle::mainBundle()->setting(name).get<std::string>(); }

TEST(TLFZXKFDefaultUrl, EndpointsFollowTheEnvironmentLabel)
{
    struct Case {
        const char* environment;
        bool isTest;
    };
    // The labels SIT, UAT and 预生产 lead to the test endpoints; no label, 生产 and 准生产 lead to
    // production. The last two rows share one address, which shows that the label decides and not
    // the URL.
    const Case cases[] = {
        { nullptr, false },
        { "生产-https://m.tulo.example", false },
        { "SIT-http://sit.tulo.example", true },
        { "UAT-http://uat.tulo.example", true },
        { "预生产-http://pre.tulo.example", true },
        { "准生产-http://pre.tulo.example", false },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.environment ? row.environment : "none");
        // The null row removes the key instead of storing an empty text, because an absent
        // environment is the case being checked.
        if (row.environment)
            TLBTool::setNSUserDefaultsValue(row.environment, "environment");
        else
            TLBTool::removeNSUserDefaultsDataForKey("environment");
        std::string suffix = row.isTest ? ".test" : ".production";
        EXPECT_EQ(TLFZXKFDefaultUrl::getDefaultZXKFUrl(), setting("TLFZXKFDefaultUrl.chatWeb" + suffix));
        EXPECT_EQ(TLFZXKFDefaultUrl::getDefaultZXKFRegestUrl(), setting("TLFZXKFDefaultUrl.register" + suffix));
        EXPECT_EQ(TLFZXKFDefaultUrl::getDefaultZXKFRegestSDK(), setting("TLFZXKFDefaultUrl.registerAppKey" + suffix));
        EXPECT_EQ(TLFZXKFDefaultUrl::getDefaultZXKFLoginSDK(), setting("TLFZXKFDefaultUrl.loginAppKey" + suffix));
        EXPECT_EQ(TLFZXKFDefaultUrl::getDefaultZXKFDownloadUrl(), setting("TLFZXKFDefaultUrl.download" + suffix));
        // The kit always starts against production.
        auto options = TLFZXKFAPPDelegate::startOptions();
        EXPECT_EQ(options["chatPort"], "5222");
        EXPECT_EQ(options["appKey"], setting("TLFZXKFDefaultUrl.loginAppKey.production"));
    }
    // Guards the table above: if both register settings were equal, its comparisons could not tell
    // the environments apart.
    EXPECT_NE(setting("TLFZXKFDefaultUrl.register.production"), setting("TLFZXKFDefaultUrl.register.test"));
}

TEST(TLFZXKFEMRegistUtil, SigningSortsKeysWithoutCaseAndDropsTheSigningWord)
{
    auto word = setting("TLFZXKFEMRegistUtil.signWord");
    // The text that is hashed is A=1&b=2 followed by the signing word as key. The word enters the
    // hash, but the returned parameters hold only the inputs and sign.
    auto signedParams = TLFZXKFEMRegistUtil::getSortDicMd5(Json { { "b", "2" }, { "A", "1" } });
    EXPECT_EQ(signedParams,
        (Json { { "A", "1" }, { "b", "2" }, { "sign", TLBCommonCrypto::md5EncryptLower32("A=1&b=2&key=" + word) } }));
}

class ChatAccountTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The server starts first because the resolve table below needs its port.
        ASSERT_TRUE(backEnd.start());
        // The register host goes over https on its own port.
        HTTPTransferEngine::shared().setResolveTable({ { registerHost, 88, "127.0.0.1", backEnd.port() } });
        // The server's certificate comes from a test authority; the engine has to accept that
        // authority or the https handshake fails.
        HTTPTransferEngine::shared().setExtraCertificateAuthorityFile(backEnd.certificateAuthorityFile());
        // The app key and the user name are path segments. The user name is the profile id with a
        // u appended, so profile 9 becomes 9u.
        backEnd.route("GET", "/api/rest/users/" + setting("TLFZXKFDefaultUrl.registerAppKey.production") + "/9u",
            [this](const RecordedRequest&) {
                // The flag is read when a request arrives, so a test can change the server's
                // answer between two logins without a new route.
                if (registrationFails)
                    return FakeReply { .body = Json { { "isSuccess", "N" } }.dump() };
                return FakeReply { .body = Json { { "isSuccess", "Y" }, { "state", true } }.dump() };
            });
        peer = std::make_shared<ScriptedChatPeer>(setting("TLFZXKFEMRegistUtil.chatPassword"));
        EaseMob::sharedInstance()->resetForTesting();
        EaseMob::sharedInstance()->setPeer(peer);
        TLFZXKFEMRegistUtil::resetForTesting();
        TLFUserInfo::shared()->profileID = "9";
        NSNotificationCenter::defaultCenter().addObserver(observer, TLFZXKFEMRegistUtil::loginFinishNotification,
            nullptr, [this](const NSNotification& notification) {
                // A notification that lacks isSuccess counts as a failure.
                outcomes.push_back(notification.userInfo.value("isSuccess", false) ? "success" : "failure");
            });
        // Unread notices join the same list, so their order after the login result is checked too.
        // A successful login adds two entries and a failed one adds one, which explains the totals
        // passed to settle.
        NSNotificationCenter::defaultCenter().addObserver(observer, TLFZXKFEMRegistUtil::unreadChangeNotification,
            nullptr, [this](const NSNotification&) { outcomes.push_back("unread"); });
    }

    void TearDown() override
    {
        // The observers go before the resets, so nothing posted during these can still reach
        // outcomes.
        NSNotificationCenter::defaultCenter().removeObserver(observer.get());
        TLFZXKFEMRegistUtil::resetForTesting();
        EaseMob::sharedInstance()->resetForTesting();
        HTTPTransferEngine::shared().resetForTesting();
        TLFUserInfo::shared()->profileID.clear();
        backEnd.stop();
    }

    // Starts registration, if needed, and the chat login. The result arrives later through the
    // notifications collected in outcomes.
    void login() { TLFZXKFPodManager::shareInstance()->registerEmAccount(); }
    // outcomeCount is the total since outcomes was last empty, not the number of new entries.
    // After reaching it the network is left to settle, so a surplus request or result is visible
    // to the expectations that follow.
    bool settle(size_t outcomeCount)
    {
        return TestSupport::runUntil([&] { return outcomes.size() >= outcomeCount; }) && TestSupport::settleNetwork();
    }

    // The certificate names the register host because the client checks it against the host in the
    // URL, not against the local address it is directed to.
    FakeBackEnd backEnd { { .transport = FakeBackEnd::Transport::HTTPS, .certificateHostNames = { registerHost } } };
    std::shared_ptr<ScriptedChatPeer> peer;
    std::atomic<bool> registrationFails { false };
    Ref<NSObject> observer { std::make_shared<NSObject>() };
    std::vector<std::string> outcomes;
};

TEST_F(ChatAccountTest, TheFirstLoginRegistersOnceAndTwoQuickCallsMakeOneAttempt)
{
    login();
    // The second call arrives while the first is under way and joins it: one request, one login at
    // the peer and one pair of results.
    login();
    ASSERT_TRUE(settle(2));
    ASSERT_EQ(backEnd.requestCount(), 1u);
    auto request = backEnd.requests().front();
    auto appKey = setting("TLFZXKFDefaultUrl.registerAppKey.production");
    auto word = setting("TLFZXKFEMRegistUtil.signWord");
    // The query carries only the signature. The app key and the user name are part of the signed
    // text but travel in the path.
    EXPECT_EQ(request.query,
        "sign=" + TLBCommonCrypto::md5EncryptLower32("appkey=" + appKey + "&key=" + word + "&username=9u"));
    EXPECT_EQ(outcomes, (std::vector<std::string> { "success", "unread" }));
    EXPECT_EQ(peer->logins, (std::vector<std::string> { "9u" }));
    auto record = PropertyList::readFile(*TLFZXKFEMRegistUtil::regestFilePath());
    ASSERT_TRUE(record);
    EXPECT_EQ(*record, (Json { { "9u", "1" } }));

    // Logged off and on again (a new run: the hub reads its record back) the account is not registered again.
    TLFZXKFEMRegistUtil::shareTLFZXKFEMRegistUtil()->loginOffEmAccount();
    TLFZXKFEMRegistUtil::resetForTesting();
    login();
    // Two results from the first login and two from this one make four. The peer sees a second
    // login while the request count stays at one, since the record file already names 9u.
    ASSERT_TRUE(settle(4));
    EXPECT_EQ(backEnd.requestCount(), 1u);
    EXPECT_EQ(peer->logins, (std::vector<std::string> { "9u", "9u" }));
    // Already logged in as this user: success without asking anyone.
    login();
    // Two more results arrive although the peer sees no third login, so listeners are told in this
    // case as well.
    ASSERT_TRUE(settle(6));
    EXPECT_EQ(peer->logins.size(), 2u);
}

TEST_F(ChatAccountTest, AnotherUsersLoginIsLoggedOffFirst)
{
    login();
    ASSERT_TRUE(settle(2));
    TLFUserInfo::shared()->profileID = "10";
    // Records the current user, so it has to follow the change of profile id. With 10u marked as
    // registered, the login goes to the kit without needing a route for that user.
    TLFZXKFEMRegistUtil::shareTLFZXKFEMRegistUtil()->saveRegestUserID();
    login();
    ASSERT_TRUE(settle(4));
    EXPECT_EQ(peer->logins, (std::vector<std::string> { "9u", "10u" }));
    EXPECT_EQ(EaseMob::sharedInstance()->loginInfo().value("username", ""), "10u");
}

TEST_F(ChatAccountTest, AStoreLogoutEndsTheChatAttemptInFlightAndTheNextUserIsThemselves)
{
    auto appKey = setting("TLFZXKFDefaultUrl.registerAppKey.production");
    // The route from SetUp answers for 9u only, so the second user needs one of its own.
    backEnd.route("GET", "/api/rest/users/" + appKey + "/10u", [](const RecordedRequest&) {
        return FakeReply { .body = Json { { "isSuccess", "Y" }, { "state", true } }.dump() };
    });
    auto hub = TLFZXKFEMRegistUtil::shareTLFZXKFEMRegistUtil();
    struct Step {
        const char* name;
        bool registered; // The first user's account was registered in an earlier run: only the login is in flight.
    } steps[] = { { "registration in flight", false }, { "login in flight", true } };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        TLFZXKFEMRegistUtil::resetForTesting();
        EaseMob::sharedInstance()->resetForTesting();
        EaseMob::sharedInstance()->setPeer(peer);
        peer->logins.clear();
        outcomes.clear();
        // A record left by the previous row would make its users count as registered. The file is
        // removed before the hub is fetched again, so each row starts without registrations.
        if (auto path = TLFZXKFEMRegistUtil::regestFilePath())
            std::filesystem::remove(*path);
        hub = TLFZXKFEMRegistUtil::shareTLFZXKFEMRegistUtil();
        TLFUserInfo::shared()->profileID = "9";
        // The profile id must be 9 by now, because saveRegestUserID marks the current user.
        if (step.registered)
            hub->saveRegestUserID();

        login();
        // The log-off follows login directly, with no turn of the run loop between them, so the
        // attempt cannot have finished.
        hub->loginOffEmAccount();
        EXPECT_FALSE(hub->getIsLoginIngIn()) << "the next user need not wait for the old attempt";
        ASSERT_TRUE(settle(1));
        EXPECT_EQ(outcomes, (std::vector<std::string> { "failure" })) << "the waiting callers hear the end";
        TLFUserInfo::shared()->profileID = "10";
        login();
        // The failure of the first attempt plus success and unread for the second user make three.
        ASSERT_TRUE(settle(3));
        ASSERT_TRUE(TestSupport::settleNetwork());
        EXPECT_EQ(EaseMob::sharedInstance()->loginInfo().value("username", ""), "10u");
        EXPECT_EQ(peer->logins.back(), "10u");
        // In the other row the login itself was in flight, so the peer may have seen 9u already
        // and only the last login is fixed.
        if (!step.registered) {
            EXPECT_EQ(peer->logins, (std::vector<std::string> { "10u" })) << "the first user's account never logs in";
        }
        auto record = PropertyList::readFile(*TLFZXKFEMRegistUtil::regestFilePath());
        ASSERT_TRUE(record);
        // A registration that was cut short leaves no entry for 9u; in the second row that entry
        // was written before the login began.
        EXPECT_EQ(*record, (step.registered ? Json { { "9u", "1" }, { "10u", "1" } } : Json { { "10u", "1" } }));
        // The old user's chat account is not logged in, and logging the store's user off leaves no chat login.
        hub->loginOffEmAccount();
        ASSERT_TRUE(TestSupport::runUntil([] { return !EaseMob::sharedInstance()->isLoggedIn(); }));
    }
}

TEST_F(ChatAccountTest, FailuresPostFailureAndKeepTheRecord)
{
    // The first failure comes from the server: registration is refused, so nothing is recorded and
    // no login reaches the peer.
    registrationFails = true;
    login();
    ASSERT_TRUE(settle(1));
    EXPECT_EQ(outcomes, (std::vector<std::string> { "failure" }));
    EXPECT_FALSE(TLFZXKFEMRegistUtil::shareTLFZXKFEMRegistUtil()->judgeIsRegestUserID());
    EXPECT_TRUE(peer->logins.empty());

    registrationFails = false;
    // The second failure comes from the peer: registration now succeeds and stays recorded
    // although the login is refused. The refused and the accepted registration make two requests.
    peer->refusedAccounts.insert("9u");
    login();
    ASSERT_TRUE(settle(2));
    EXPECT_EQ(outcomes, (std::vector<std::string> { "failure", "failure" }));
    EXPECT_EQ(backEnd.requestCount(), 2u);
    EXPECT_TRUE(TLFZXKFEMRegistUtil::shareTLFZXKFEMRegistUtil()->judgeIsRegestUserID());
    EXPECT_FALSE(TLFZXKFEMRegistUtil::shareTLFZXKFEMRegistUtil()->isLogin());
}

TEST_F(ChatAccountTest, AProfileIdThatIsNotOneSegmentSendsNothing)
{
    // The profile id becomes part of a path segment in the register URL. One containing ../ would
    // change the path, so the attempt ends before a request is sent.
    TLFUserInfo::shared()->profileID = "../9";
    login();
    ASSERT_TRUE(settle(1));
    EXPECT_EQ(outcomes, (std::vector<std::string> { "failure" }));
    EXPECT_EQ(backEnd.requestCount(), 0u);
}

TEST_F(ChatAccountTest, LaunchStartsTheKitWithProductionOptions)
{
    // A test environment is set on purpose, to show that the launch options do not follow it.
    TLBTool::setNSUserDefaultsValue("SIT-http://sit.tulo.example", "environment");
    TLFZXKFPodManager::shareInstance()->easemobApplication(nullptr, nullptr);
    auto kit = EaseMob::sharedInstance();
    EXPECT_EQ(kit->privateServerOptions(), TLFZXKFAPPDelegate::startOptions());
    // The third call in the list below shows that launch also tied the kit to the application's
    // life cycle notifications.
    NSNotificationCenter::defaultCenter().postNotificationName("UIApplicationDidEnterBackgroundNotification");
    EXPECT_EQ(kit->calls(),
        (std::vector<std::string> {
            "registerPrivateServer", "registerSDKWithApplication", "applicationDidEnterBackground:" }));
    TLFZXKFAPPDelegate::resetForTesting();
}

}
