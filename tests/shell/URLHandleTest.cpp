#include "ShellTestSupport.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBTool.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/network/TLFNetCookie.h"
#include "src/shell/TLFSchemeData.h"
#include "src/shell/TLFWebJumpManage.h"
#include "src/shell/TLURLHandle.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSBundle.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/net/NSHTTPCookieStorage.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIViewController.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <map>

namespace {

class URLHandleTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }

    static void reset()
    {
        ShellTestSupport::resetShell();
        NSBundle::resetForTesting();
        NSHTTPCookieStorage::resetForTesting();
        auto manager = TLFWebJumpManage::sharedManager();
        manager->setJsJumpToTargetVC({});
        manager->setJumpToLoginVC({});
        manager->setWapJumpToClient({});
    }
};

bool performYes(const char* selector, Values arguments)
{
    auto answer = ClassRegistry::shared().perform("TLURLHandle", selector, std::move(arguments));
    auto* json = answer.json();
    return json && json->is_boolean() && json->get<bool>();
}

TEST_F(URLHandleTest, StoreHostsFailClosedUntilTheDomainListArrivesThenOnlyListedHostsPass)
{
    // A cookie domain apart from the service hosts shows which rule lets a host through.
    NSBundle::mainBundle()->setSettingForTesting("TLBTool.cookieDomain", ".shop.example");
    NSBundle::mainBundle()->setSettingForTesting("TLComUtil.host.chaoDian.production", "https://partner.other.example/");
    struct Case {
        const char* URL;
        bool withEmptyList;
        bool withList;
    };
    const Case cases[] = {
        { "https://mobile.tulo.example/a.html", true, false }, // A built-in service host.
        { "https://qiang.m.tulo.example/rushbuy.html", true, false }, // A store page host.
        { "http://mobile-uat.tulo.example/", true, false }, // Another environment's.
        { "https://sale-pre.tulo.example/mobile/x", true, false }, // A promotion base.
        { "https://partner.other.example/x", true, false }, // A service host as overridden.
        { "https://shop.example/", true, false }, // The cookie domain itself.
        { "https://deep.m.shop.example/p?q=1", true, false }, // Under the cookie domain.
        { "https://LISTED.example/page", false, true }, // Listed, whatever the case.
        { "https://evilshop.example/", false, false }, // Only ends like the domain.
        { "https://shop.example.evil.test/", false, false },
        { "https://unknown.tulo.example/", false, false }, // Neither a service host nor in the cookie domain.
        { "https://evil.test/?to=https://mobile.tulo.example", false, false },
        { "https://sub.listed.example/", false, false }, // Listed means exactly that host.
        { "about:blank", false, false },
        { "", false, false },
    };
    for (const auto& entry : cases)
        EXPECT_EQ(TLURLHandle::checkIsTuloHostWithURL(entry.URL), entry.withEmptyList) << "empty list: " << entry.URL;

    TLBAppInfo::shared()->domainList = { "listed.example" };
    for (const auto& entry : cases)
        EXPECT_EQ(TLURLHandle::checkIsTuloHostWithURL(entry.URL), entry.withList) << "listed: " << entry.URL;
    // The web screen asks by name with the URL text.
    EXPECT_TRUE(performYes("checkIsTuloHostWithURL:", { Json("https://listed.example/") }));
    EXPECT_FALSE(performYes("checkIsTuloHostWithURL:", { Json("https://mobile.tulo.example/") }));
    EXPECT_FALSE(performYes("checkIsTuloHostWithURL:", {}));
}

TEST_F(URLHandleTest, EveryStoreCheckReadsAnAddressAsTheFetchDoesAndTakesOnlyWebPages)
{
    // Each check answers for where the web view would go: the scheme and the host libcurl reads, whatever the text
    // makes of user info, backslashes, escapes or a second address inside it.
    struct Row {
        const char* URL;
        bool isStorePage; // The web screen's check.
        bool opensInApp; // A store page the app opens itself: its host as written is a page host too.
    };
    const Row rows[] = {
        { "https://m.tulo.example/product-1-2.html", true, true },
        { "http://m.tulo.example/product-1-2.html", true, true },
        { "javascript://m.tulo.example/product-1-2.html", false, false },
        { "javascript://m.tulo.example/%0Aalert(document.cookie)//product-1-2.html", false, false },
        { "JavaScript://m.tulo.example/product-1-2.html", false, false },
        { "file://m.tulo.example/product-1-2.html", false, false },
        { "ftp://m.tulo.example/product-1-2.html", false, false },
        { "data://m.tulo.example/product-1-2.html", false, false },
        // A link to the app names a store page too, but is no page for the web screen.
        { "tuloeshop://m.tulo.example/product-1-2.html", false, true },
        { "TuloEShop://m.tulo.example/product-1-2.html", false, true },
        { "tuloeshop://m.tulo.example@evil.test/product-1-2.html", false, false },
        { "https://evil.test@m.tulo.example/product-1-2.html", true, true },
        { "https://m.tulo.example@evil.test/product-1-2.html", false, false },
        { "https://m.tulo.example:443@evil.test/product-1-2.html", false, false },
        { "https://m.tulo.example:pass@evil.test/product-1-2.html", false, false },
        { "https://evil.test#@m.tulo.example/product-1-2.html", false, false },
        { "https://evil.test?@m.tulo.example/product-1-2.html", false, false },
        { "https://evil.test\\@m.tulo.example/product-1-2.html", true, true },
        { "https://m.tulo.example.evil.test/product-1-2.html", false, false },
        { "https://evil.test/m.tulo.example/product-1-2.html", false, false },
        { "https://evil.test/?u=https://m.tulo.example/product-1-2.html", false, false },
        { "https://m%2Etulo%2Eexample/product-1-2.html", true, false },
        { "https://m.tulo.example%00.evil.test/product-1-2.html", false, false },
        { "https://[::1]/product-1-2.html", false, false },
        { " https://m.tulo.example/product-1-2.html", false, false },
        { "https://m.tulo.example\t/product-1-2.html", false, false },
        { "//m.tulo.example/product-1-2.html", false, false },
        { "m.tulo.example/product-1-2.html", false, false },
    };
    auto table = TLFSchemeData::shareInstance();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.URL);
        EXPECT_EQ(TLURLHandle::checkIsTuloHostWithURL(row.URL), row.isStorePage);
        EXPECT_EQ(table->parseUrl(row.URL), row.opensInApp ? std::optional<std::string>("product") : std::nullopt);
    }
}

TEST_F(URLHandleTest, LoginCookiesGoToTheSharedStoreOnlyForALoggedInUserOnAStorePage)
{
    auto jarCookie = [](const char* name, const char* value) {
        return NSHTTPCookie::cookieWithProperties(
            Json { { "Name", name }, { "Value", value }, { "Domain", ".tulo.example" }, { "Path", "/" } });
    };
    TLFNetCookie::getReqCookDic({ jarCookie("DYN_USER_CONFIRM", "a b/c"), jarCookie("DYN_USER_ID", "") });
    TLBaseAppInfo::shared()->setStrDeviceFingerprints("fp-1");
    auto stored = [] {
        std::map<std::string, std::string> result;
        for (const auto& cookie : NSHTTPCookieStorage::sharedHTTPCookieStorage().cookies())
            result[cookie->name()] = cookie->value() + "|" + cookie->domain() + "|" + cookie->path();
        return result;
    };

    // Nobody logged in: nothing, and the URL comes back as it was.
    EXPECT_EQ(TLURLHandle::assemblyRequestWithRequest("https://m.tulo.example/p"), "https://m.tulo.example/p");
    EXPECT_TRUE(stored().empty());

    TLFUserInfo::shared()->baseInfo->isLogined = true;
    ClassRegistry::shared().perform("TLURLHandle", "assemblyRequestWithRequest:", { Json("https://evil.test/p") });
    EXPECT_TRUE(stored().empty()) << "another host gets no login cookie";

    ClassRegistry::shared().perform("TLURLHandle", "assemblyRequestWithRequest:", { Json("https://m.tulo.example/p") });
    // The empty user id is left out.
    EXPECT_EQ(stored(),
        (std::map<std::string, std::string> {
            { "DYN_USER_CONFIRM", "a%20b%2Fc|.tulo.example|/" }, { "GDF", "fp-1|.tulo.example|/" } }));
}

TEST_F(URLHandleTest, TheShareAddressDropsTheUsersDataFromTheQuery)
{
    struct Case {
        Json URL;
        const char* expected;
    };
    const Case cases[] = {
        { Json(), "" },
        { Json(5), "" },
        { Json(""), "" },
        { Json("https://m.tulo.example/a.html"), "https://m.tulo.example/a.html" },
        { Json("https://m.tulo.example/a.html?SCN=s&cityjson=%7B%7D"), "https://m.tulo.example/a.html" },
        { Json("https://m.tulo.example/a.html?z=%2F1&DYN_USER_CONFIRM=c&DNY_USER_ID=9&SCN=s&b=2&cityjson=x"),
            "https://m.tulo.example/a.html?b=2&z=%2F1" },
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(TLURLHandle::deleteJsonAndUserMessageWithURL(entry.URL), entry.expected) << entry.URL.dump();
        auto answer = ClassRegistry::shared().perform("TLURLHandle", "deleteJsonAndUserMessageWithURL:", { entry.URL });
        ASSERT_TRUE(answer.json() && answer.json()->is_string());
        EXPECT_EQ(answer.json()->get<std::string>(), entry.expected);
    }
}

TEST_F(URLHandleTest, UnsetJumpBlocksLetThePageLoad)
{
    auto screen = std::make_shared<UIViewController>();
    EXPECT_TRUE(TLURLHandle::handleWithRequest("https://m.tulo.example/a?skipType=1", screen));
    EXPECT_TRUE(TLURLHandle::handleWithRequest("https://m.tulo.example/a", screen));
    auto jump = ClassRegistry::shared().perform("TLFWebJumpManage", "jsJumpToTargetVC", {});
    ASSERT_TRUE(jump.isCallback());
    auto answer = jump.call({ Json::object(), Value(std::static_pointer_cast<NSObject>(screen)), Json::object() });
    EXPECT_TRUE(answer.json() && answer.json()->get<bool>());
}

TEST_F(URLHandleTest, TheSkipTypeChoosesWhatFollowsTheWapJump)
{
    struct Case {
        const char* URL;
        std::vector<bool> wapAnswers; // One per call, in order.
        bool loginAnswer;
        bool expected;
        const char* calls;
        bool opensWithTheSystem;
    };
    const Case cases[] = {
        { "https://m.tulo.example/a?skipType=1", { false }, true, false, "wap", false },
        { "https://m.tulo.example/a?skipType=2", { true, false }, true, false, "wap wap", false },
        { "https://m.tulo.example/a?skipType=2", { true, true }, false, true, "wap wap", false },
        { "https://m.tulo.example/a?skipType=1", { true }, false, false, "wap login", false },
        { "https://m.tulo.example/a", { true }, false, false, "wap login", false },
        { "https://m.tulo.example/a", { true }, true, true, "wap login", false },
        { "https://m.tulo.example/a?skipType=0", { true }, true, false, "wap", true },
        { "nosuchapp://open?skipType=0", { true }, false, true, "wap", false },
        { "https://m.tulo.example/a?skipType=7", { true }, false, true, "wap", false },
        { "https://m.tulo.example/a?skipType=x", { true }, false, true, "wap", false },
    };
    auto screen = std::make_shared<UIViewController>();
    for (const auto& entry : cases) {
        reset();
        std::string calls;
        size_t wapCall = 0;
        Values lastArguments;
        ClassRegistry::shared().perform("TLFWebJumpManage", "setWapJumpToClient:",
            { Value(Value::Callback([&](const Values& arguments) {
                calls += calls.empty() ? "wap" : " wap";
                lastArguments = arguments;
                return Value(entry.wapAnswers.at(wapCall++));
            })) });
        ClassRegistry::shared().perform("TLFWebJumpManage", "setJumpToLoginVC:",
            { Value(Value::Callback([&](const Values& arguments) {
                calls += " login";
                lastArguments = arguments;
                return Value(entry.loginAnswer);
            })) });

        // As the web screen asks: the URL text and the screen.
        EXPECT_EQ(performYes("handleWithRequest:byPushVC:",
                      { Json(entry.URL), Value(std::static_pointer_cast<NSObject>(screen)) }),
            entry.expected)
            << entry.URL;
        EXPECT_EQ(calls, entry.calls) << entry.URL;
        // The blocks hear the URL's parameters, the screen and the URL text.
        ASSERT_EQ(lastArguments.size(), 3u);
        EXPECT_EQ(*lastArguments[0].json(), TLBTool::getParameterWithURL(entry.URL));
        EXPECT_EQ(lastArguments[1].object(), screen);
        EXPECT_EQ(lastArguments[2].json()->get<std::string>(), entry.URL);
        auto& opened = UIApplication::sharedApplication()->openedURLs();
        EXPECT_EQ(opened.size(), entry.opensWithTheSystem ? 1u : 0u) << entry.URL;
    }
}

}
