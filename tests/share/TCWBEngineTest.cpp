#include "src/ShareModule/SDK/TCWeiBoSDK/TCWBEngine.h"

#include "src/ShareModule/SDK/TCWeiBoSDK/FileStreame.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/Encoding.h"
#include "platform/core/Keychain.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSDate.h"
#include "platform/core/PropertyList.h"
#include "platform/core/Sandbox.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Hears the engine's selectors: "ok:" and "ok2:" with a reply, "fail:" and "fail2:" with an error.
class EngineListener final : public NSObject {
    TULO_OBJECT(EngineListener, NSObject)
public:
    std::vector<std::string> log;
    std::vector<Json> replies;
    std::vector<Ref<TCWBError>> errors;
};

const bool listenerInstalled = [] {
    ClassInfo info;
    info.name = "EngineListener";
    info.superclassName = "NSObject";
    for (std::string selector : { "ok:", "ok2:", "fail:", "fail2:" }) {
        info.instanceMethods.emplace(selector, [selector](NSObject& target, const Values& arguments) -> Value {
            auto& listener = static_cast<EngineListener&>(target);
            listener.log.push_back(selector);
            if (auto error = arguments.empty() ? nullptr : arguments[0].objectAs<TCWBError>())
                listener.errors.push_back(error);
            else
                listener.replies.push_back(arguments.empty() ? Json() : arguments[0].jsonOr(Json()));
            return {};
        });
    }
    ClassRegistry::shared().replaceForTesting(std::move(info));
    return true;
}();

const std::string tokenText
    = "access_token=AT&expires_in=604800&openid=OID&openkey=OKEY&refresh_token=RT&name=tulo_user&nick=途洛";

class TCWBEngineTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(listenerInstalled);
        ASSERT_TRUE(backEnd.start());
        NSBundle::mainBundle()->setSettingForTesting("TCWBEngine.host.openAPI", backEnd.baseURL());
        TCWBEngine::resetForTesting();
        Keychain::resetForTesting();
        engine = makeEngine();
    }
    void TearDown() override { TCWBEngine::resetForTesting(); }

    static Ref<TCWBEngine> makeEngine()
    {
        auto made = std::make_shared<TCWBEngine>();
        made->initWithAppKey("677926778", "secret", "https://m.tulo.example");
        return made;
    }

    void signIn()
    {
        engine->saveAccessTokenInfo(tokenText);
        engine->saveAuthorizeDataToKeychain();
    }

    void fetchFriends(const char* failure = "fail:")
    {
        engine->getFriendIdolListWithFormat("json", 1000, 0, 0, Json(), listener, "ok:", failure);
    }

    bool heard(size_t count)
    {
        return TestSupport::runUntil([&] { return listener->log.size() >= count; });
    }

    FakeBackEnd backEnd;
    Ref<TCWBEngine> engine;
    Ref<EngineListener> listener = std::make_shared<EngineListener>();
};

}

TEST_F(TCWBEngineTest, TokenTextSetsTheAccountAndItsKeychainCopyLivesUntilExpiry)
{
    const double before = NSDate::date().timeIntervalSince1970();
    ASSERT_TRUE(engine->saveAccessTokenInfo(tokenText));
    EXPECT_EQ(engine->accessToken, "AT");
    EXPECT_EQ(engine->openId, "OID");
    EXPECT_EQ(engine->openKey, "OKEY");
    EXPECT_EQ(engine->refreshToken, "RT");
    EXPECT_EQ(engine->name, "tulo_user");
    EXPECT_DOUBLE_EQ(engine->expireTime, before + 604800);

    EXPECT_FALSE(engine->saveAccessTokenInfo("errorCode=36&access_token=X"));
    EXPECT_EQ(engine->accessToken, "AT") << "a token text with an error changes nothing";

    ASSERT_TRUE(engine->saveAuthorizeDataToKeychain());
    auto restored = makeEngine();
    EXPECT_TRUE(restored->isLoggedIn());
    EXPECT_EQ(restored->openKey, "OKEY");
    EXPECT_DOUBLE_EQ(restored->expireTime, engine->expireTime);
    EXPECT_FALSE(restored->isAuthorizeExpired());

    Clock::advance(604801);
    EXPECT_TRUE(restored->isAuthorizeExpired());
    EXPECT_TRUE(restored->accessToken.empty());
    EXPECT_TRUE(Keychain::shared().itemsMatching({ .service = "TC_677926778_WeiBoServiceName" }).empty());
    auto empty = makeEngine();
    EXPECT_FALSE(empty->isLoggedIn());
    EXPECT_TRUE(empty->name.empty());
    EXPECT_EQ(empty->expireTime, 0);
}

TEST_F(TCWBEngineTest, RequestsCarryOAuthInTheAddressAndTheirParametersAfterIt)
{
    backEnd.route("GET", "/api/friends/idollist", FakeReply { .body = R"({"ret":0,"errorcode":0})" });
    backEnd.route("POST", "/api/t/add", FakeReply { .body = R"([1,2])" });
    signIn();
    engine->ip_iphone = "10.0.0.7";
    fetchFriends();
    engine->postTextTweetWithFormat(
        "json", "你好 & @途洛", "10.0.0.7", "", "", Json { { "appfrom", "mine" } }, listener, "ok2:", "fail:");
    ASSERT_TRUE(heard(2));
    EXPECT_EQ(listener->log.size(), 2u);
    EXPECT_TRUE(listener->errors.empty()) << "errorcode 0 and an array reply are successes";

    const std::string oauth
        = "access_token=AT&oauth_consumer_key=677926778&openid=OID&clientip=10.0.0.7&oauth_version=2.a&scope=all";
    for (const auto& sent : backEnd.requests()) {
        if (sent.path == "/api/friends/idollist") {
            EXPECT_EQ(sent.query, oauth + "&format=json&reqnum=1000&startindex=0&install=0&appfrom=ios-sdk-2.0");
        } else {
            EXPECT_EQ(sent.query, oauth) << "a POST sends its parameters in the body only";
            EXPECT_EQ(sent.body,
                "format=json&content=%E4%BD%A0%E5%A5%BD%20%26%20%40%E9%80%94%E6%B4%9B&clientip=10.0.0.7"
                "&appfrom=mine");
        }
    }
}

TEST_F(TCWBEngineTest, RepliesAreReadAsUtf8OrGB18030AndErrorCodesFail)
{
    const auto chinese = Encoding::toGB18030(R"({"data":{"nick":"张三"},"errorcode":0})");
    ASSERT_TRUE(chinese);
    backEnd.route("GET", "/api/friends/idollist", FakeReply { .contentType = "text/plain", .body = *chinese });
    signIn();
    fetchFriends();
    ASSERT_TRUE(heard(1));
    ASSERT_EQ(listener->replies.size(), 1u);
    EXPECT_EQ(listener->replies[0]["data"]["nick"], "张三");

    backEnd.route("GET", "/api/friends/idollist", FakeReply { .body = R"({"errorcode":100,"msg":"no"})" });
    fetchFriends();
    ASSERT_TRUE(heard(2));
    backEnd.route("GET", "/api/friends/idollist", FakeReply { .contentType = "text/html", .body = "<html>" });
    fetchFriends();
    ASSERT_TRUE(heard(3));
    ASSERT_EQ(listener->errors.size(), 2u);
    EXPECT_EQ(listener->errors[0]->code, 100);
    EXPECT_EQ(listener->errors[0]->userInfo["msg"], "no");
    EXPECT_EQ(listener->errors[1]->code, 101);
    EXPECT_EQ(listener->errors[1]->userInfo, (Json { { "TCSDKErrorCodeKey", "200" } }));
}

TEST_F(TCWBEngineTest, EachFailureReachesTheSelectorOfItsOwnRequest)
{
    backEnd.route("GET", "/api/friends/idollist", FakeReply { .body = R"({"errorcode":1})" });
    signIn();
    fetchFriends("fail:");
    fetchFriends("fail2:");
    ASSERT_TRUE(heard(2));
    std::sort(listener->log.begin(), listener->log.end());
    EXPECT_EQ(listener->log, (std::vector<std::string> { "fail2:", "fail:" }));
}

TEST_F(TCWBEngineTest, PreflightRefusesWithoutRefreshTokenAndRefreshesAnExpiredToken)
{
    fetchFriends();
    ASSERT_EQ(listener->errors.size(), 1u) << "told at once";
    EXPECT_EQ(listener->errors[0]->code, 201);
    EXPECT_EQ(listener->errors[0]->domain, "TCSDKErrorDomain");

    signIn();
    Clock::advance(604801);
    backEnd.route("GET", "/cgi-bin/oauth2/access_token", FakeReply { .contentType = "text/plain", .body = "" });
    fetchFriends();
    ASSERT_TRUE(heard(2));
    EXPECT_EQ(listener->errors.back()->code, 202) << "no reply from the refresh";

    backEnd.route("GET", "/cgi-bin/oauth2/access_token",
        FakeReply { .contentType = "text/plain", .body = "access_token=NEW&expires_in=3600&refresh_token=RT2&name=u" });
    backEnd.route("GET", "/api/friends/idollist", FakeReply { .body = R"({"ret":0})" });
    fetchFriends();
    ASSERT_TRUE(heard(3));
    EXPECT_EQ(listener->log.back(), "ok:");
    const auto refresh = backEnd.requests().at(backEnd.requests().size() - 2);
    EXPECT_EQ(refresh.queryField("client_id"), "677926778");
    EXPECT_EQ(refresh.queryField("grant_type"), "refresh_token");
    EXPECT_EQ(refresh.queryField("refresh_token"), "RT");
    EXPECT_EQ(backEnd.requests().back().queryField("access_token"), "NEW");
}

TEST_F(TCWBEngineTest, AFailedRefreshIsToldAndANewAuthorisationMakesRequestsGoAgain)
{
    signIn();
    Clock::advance(604801);
    backEnd.route("GET", "/cgi-bin/oauth2/access_token",
        FakeReply { .contentType = "text/plain", .body = "errorCode=36&domain=TCOAuthErrorDomain" });
    fetchFriends();
    ASSERT_TRUE(heard(1));
    EXPECT_EQ(listener->errors.back()->code, 36);
    EXPECT_EQ(listener->errors.back()->domain, "TCOAuthErrorDomain");
    EXPECT_FALSE(engine->isRefreshTokenSuccess);

    // A redirect whose token text holds an error is a failure, and changes nothing.
    auto page = std::make_shared<TCWBAuthorizeViewController>();
    engine->logInWithDelegate(listener, "ok2:", "fail2:");
    engine->authorizeDidSucceedWithAccessToken(*page, "errorCode=5");
    EXPECT_EQ(listener->log.back(), "fail2:");
    EXPECT_EQ(listener->errors.back()->code, 5);
    EXPECT_TRUE(engine->accessToken.empty());

    engine->authorizeDidSucceedWithAccessToken(*page, tokenText);
    EXPECT_EQ(listener->log.back(), "ok2:");
    backEnd.route("GET", "/api/friends/idollist", FakeReply { .body = R"({"ret":0})" });
    fetchFriends();
    ASSERT_TRUE(heard(4));
    EXPECT_EQ(listener->log.back(), "ok:");
}

TEST_F(TCWBEngineTest, ARefreshReplyThatOnlyMentionsAnErrorCodeFailsWithTheCodeItNames)
{
    struct Row {
        const char* reply;
        long long code;
        const char* domain;
    };
    // Each mentions "errorCode=" without the field, or holds it among others.
    const Row rows[] = {
        { "msg=errorCode=36", 0, "TCSDKErrorDomain" },
        { "xerrorCode=36&domain=D", 0, "D" },
        { "errorCode=&domain=D", 0, "D" },
        { "a=1&errorCode=36&errorCode=37", 37, "TCSDKErrorDomain" },
        { "errorCode=9223372036854775808000", 9223372036854775807, "TCSDKErrorDomain" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reply);
        signIn();
        Clock::advance(604801);
        backEnd.route(
            "GET", "/cgi-bin/oauth2/access_token", FakeReply { .contentType = "text/plain", .body = row.reply });
        auto heardBefore = listener->log.size();
        fetchFriends();
        ASSERT_TRUE(heard(heardBefore + 1));
        EXPECT_EQ(listener->log.back(), "fail:");
        ASSERT_EQ(listener->errors.size(), heardBefore + 1);
        EXPECT_EQ(listener->errors.back()->code, row.code);
        EXPECT_EQ(listener->errors.back()->domain, row.domain);
        EXPECT_FALSE(engine->isRefreshTokenSuccess);
        engine = makeEngine();
    }
}

TEST_F(TCWBEngineTest, RegistryDropsCompletedRequestsAndKeepsCancelledOnes)
{
    backEnd.route("GET", "/api/user/info", FakeReply { .body = "{}", .delayMilliseconds = 300 });
    backEnd.route("GET", "/api/friends/idollist", FakeReply { .body = "{}" });
    signIn();
    fetchFriends();
    ASSERT_TRUE(heard(1));
    engine->getUserInfoWithFormat("json", Json(), listener, "ok:", "fail:");
    ASSERT_EQ(engine->httpRequests.size(), 1u) << "the completed entry went at the next registration";
    engine->cancelSpecifiedDelegateAllRequest(listener);
    engine->getUserTimelineWithFormat("json", 0, "", 10, "", "", "", 0, 0, Json(), listener, "ok:", "fail:");
    ASSERT_TRUE(TestSupport::settleNetwork());
    EXPECT_EQ(engine->httpRequests.size(), 1u) << "a cancelled request stays; a timeline without ids sends nothing";
    EXPECT_EQ(listener->log.size(), 1u);
}

TEST(FileStreame, KeepsCacheFilesInOneFolderPerAccount)
{
    const auto topic = FileStreame::getTopicPath("tulo_user");
    ASSERT_TRUE(topic);
    EXPECT_EQ(*topic, Sandbox::documentsPath() + "/TecentMicroBlogSdk/tulo_user/topic.plist");
    EXPECT_EQ(PropertyList::readFile(*topic), Json::array());
    PropertyList::writeFile(*topic, Json::array({ "旅行" }));
    FileStreame::getTopicPath("tulo_user");
    EXPECT_EQ(PropertyList::readFile(*topic), Json::array({ "旅行" })) << "an existing file is left alone";

    EXPECT_EQ(FileStreame::getHeadName("http://app.qlogo.example/mbloghead/abc123"), "abc123");
    EXPECT_EQ(FileStreame::getHeadName("plain"), "plain");
    EXPECT_FALSE(FileStreame::deleteDirectory(Sandbox::documentsPath() + "/missing"));

    for (const char* unsafe : { "", ".", "..", "../Documents", "a/b" }) {
        SCOPED_TRACE(unsafe);
        EXPECT_FALSE(FileStreame::getUserDirectory(unsafe));
        EXPECT_FALSE(FileStreame::getTopicPath(unsafe));
    }
    for (const char* unsafe : { "http://h/", "http://h/.", "http://h/..", "" })
        EXPECT_FALSE(FileStreame::getHeadPath("tulo_user", unsafe)) << unsafe;
    EXPECT_TRUE(std::filesystem::exists(Sandbox::documentsPath())) << "Documents itself is never a target";

    auto engine = std::make_shared<TCWBEngine>();
    engine->initWithAppKey("677926778", "s", "");
    engine->name = "..";
    engine->logOut();
    EXPECT_TRUE(std::filesystem::exists(*topic)) << "a log-out under an unsafe name deletes nothing";
    engine->name = "tulo_user";
    engine->logOut();
    EXPECT_FALSE(std::filesystem::exists(*topic));
}

TEST(FileStreame, FirstLettersOfCharacters)
{
    struct Row {
        char16_t character;
        char letter;
    } rows[] = { { u'张', 'z' }, { u'王', 'w' }, { u'一', 'y' }, { u'国', 'g' }, { 0x9FA5, 'y' }, { 'Z', 'z' },
        { 'q', 'q' }, { 0x9FA6, '#' }, { 0x4DFF, '#' }, { '7', '#' }, { '@', '#' } };
    for (const auto& row : rows)
        EXPECT_EQ(firstLetterOfCharacter(row.character), row.letter) << static_cast<int>(row.character);
}

TEST(TCWBRequest, AMultipartBodyIsWellFormedWithOrWithoutPictures)
{
    const std::string jpeg = "\xFF\xD8\xFF\xE0jpeg";
    struct Case {
        const char* name;
        std::vector<std::string> pictures;
    } cases[] = { { "text only", {} }, { "one picture", { jpeg } }, { "two pictures", { jpeg, jpeg } } };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        TCWBParams params;
        params.set("content", "你好");
        for (size_t index = 0; index < row.pictures.size(); ++index)
            params.setPicture("pic" + std::to_string(index), row.pictures[index]);
        auto request = TCWBRequest::requestWithURL(
            "https://open.t.qq.example/api/t/add_pic", "POST", params, TCWBRequest::postDataTypeMultipart, Json(), {});
        auto body = request->postBody();
        auto received = FakeBackEnd::recordedRequest("POST", "/api/t/add_pic",
            { { "Content-Type", std::string("multipart/form-data; boundary=") + TCWBRequest::boundary } }, body,
            FakeBackEnd::Transport::HTTPS);
        EXPECT_EQ(received.field("content"), "你好");
        ASSERT_EQ(received.files.size(), row.pictures.size());
        for (const auto& file : received.files) {
            EXPECT_EQ(file.contentType, "image/jpeg");
            EXPECT_EQ(file.data, jpeg);
        }
        EXPECT_TRUE(body.ends_with(std::string("\r\n--") + TCWBRequest::boundary + "--\r\n"));
    }
}
