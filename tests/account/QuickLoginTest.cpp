/*
 * Drives the quick-login bar of the login sheet from the tap to the stored session, with the
 * provider kits scripted and the store on loopback. A test shapes the provider list with listing,
 * opens the sheet with open, which waits for the bar, and taps an item by position; it then checks
 * request bodies, login state and alerts. WeChat comes first in the bar when it is installed and
 * the listed providers follow, so with the default list positions 0, 1 and 2 are WeChat, Alipay
 * and QQ. The screen for other providers is swapped in the class registry for one that logs the
 * code it is given.
 */
#include "src/account/TLDThirdLogInView.h"
#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/account/TLFLoginVC.h"
#include "src/account/TLFUserInfo.h"
#include "src/foundation/TLSqlite.h"
#include "src/network/TLFNetCookie.h"
#include "tests/account/AccountScreenSupport.h"
#include "tests/account/AccountTestSupport.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/DeviceProfile.h"
#include "platform/kits/AlipaySDK.h"
#include "platform/kits/TencentOAuth.h"
#include "platform/kits/WXApi.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/net/NSHTTPCookieStorage.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UITableView.h"

namespace {

constexpr const char* quickListPath = "/mobile/profile/quicklogin/quickLoginList.jsp";
constexpr const char* quickWeChatPath = "/mobile/profile/quicklogin/wechatQuickLoginRedirect.jsp";
constexpr const char* quickSignPath = "/mobile/profile/alipaySign.jsp";
constexpr const char* quickAlipayPath = "/mobile/profile/alipayLogin.jsp";
constexpr const char* quickQQPath = "/mobile/profile/qqLogin.jsp";
constexpr const char* quickProfilePath = "/mobile/profile/userProfileA.jsp";

// Lives as long as the process, so the fixture clears it before each test.
std::vector<std::string>& quickScreenLog()
{
    static std::vector<std::string> log;
    return log;
}

// Stands in for the quick-login screen of the other providers, made by name.
class TLQuickLoginViewController final : public UIViewController {
    TULO_OBJECT(TLQuickLoginViewController, UIViewController)
};

// The initializer of this constant runs before main, so the class is in the registry before a test
// can ask for it by name.
const bool quickLoginStandInInstalled = [] {
    ClassInfo info;
    info.name = "TLQuickLoginViewController";
    info.superclassName = "UIViewController";
    info.factory = [] { return std::static_pointer_cast<NSObject>(std::make_shared<TLQuickLoginViewController>()); };
    info.instanceMethods.emplace("setQuickLoginInfo:", [](NSObject&, const Values& arguments) -> Value {
        // Keeps the code alone; an item without one logs an empty string.
        quickScreenLog().push_back(arguments.at(0).json()->value("quickLoginCode", ""));
        return {};
    });
    ClassRegistry::shared().replaceForTesting(std::move(info));
    return true;
}();

// Gives the first count providers of a fixed list of five, so count must stay within 0 to 5. A
// count of 4 ends with "other".
Json quickItems(int count)
{
    const char* codes[] = { "alipay", "qq", "partner", "other", "more" };
    Json items = Json::array();
    for (int index = 0; index < count; ++index)
        items.push_back({ { "quickLoginIcon", std::string("https://m.tulo.example/q/") + codes[index] + ".png" },
            { "quickLoginCode", codes[index] }, { "quickLoginName", codes[index] } });
    return items;
}

class QuickLoginTest : public AccountTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(quickLoginStandInInstalled);
        AccountTest::SetUp();
        quickScreenLog().clear();
        // The kits are shared objects: an answer scripted by one test would otherwise still be
        // given in the next.
        WXApi::shared()->resetForTesting();
        TencentOAuth::shared()->resetForTesting();
        AlipaySDK::defaultService()->resetAuthForTesting();
        listing(2);
        for (auto* path : { quickWeChatPath, quickAlipayPath, quickQQPath })
            backEnd.route(
                "POST", path, FakeReply { .setCookies = { "SCN=q-1; Path=/" }, .body = R"({"isSuccess":"Y"})" });
        backEnd.route(
            "POST", quickSignPath, FakeReply { .body = R"({"isSuccess":"Y","signRequest":"app_id=1&sign=x"})" });
        backEnd.route("POST", quickProfilePath, FakeReply { .body = R"({"isSuccess":"Y","points":"9"})" });
    }

    // Replaces the list reply, which counts for sheets opened afterwards; a sheet already open
    // keeps its bar.
    void listing(int count)
    {
        Json reply = { { "isSuccess", "Y" }, { "quickloginResponse", quickItems(count) } };
        backEnd.route("POST", quickListPath, FakeReply { .body = reply.dump() });
    }

    // Opens the sheet over the screen and returns once its bar exists, which it does for an empty
    // list too. If the returned controller is not a TLFLoginVC the wait runs out and the result is
    // null, so callers that use it assert on it.
    Ref<TLFLoginVC> open()
    {
        auto sheet = std::dynamic_pointer_cast<TLFLoginVC>(
            TLFLoginTool::toLoginVCWithCurrentVC(screen, nullptr, Json(), nullptr));
        UIViewController::finishTransitionsInFlight();
        EXPECT_TRUE(waitFor([&] { return sheet && sheet->viewThrid; }));
        AccountScreens::settle();
        // The list's indicator fades away.
        Clock::advance(1);
        window->layoutIfNeeded();
        return sheet;
    }

    // Tags come in subview order, so comparing them checks the order of the items as well as which
    // are there.
    std::vector<long> barTags(TLFLoginVC& sheet)
    {
        std::vector<long> tags;
        for (auto& view : sheet.viewThrid->subviews())
            tags.push_back(view->tag);
        return tags;
    }

    void tapItem(long position)
    {
        // Indicators of earlier requests fade away first.
        Clock::advance(1);
        auto tapped = UIDriver::tap(UIDriver::findByTag(window, TLFLoginVC::quickLoginButtonTag + position));
        // A fatal failure here leaves this helper but not the test that called it.
        ASSERT_TRUE(tapped.ok()) << tapped.error().message;
    }

    // Looks at the topmost alert only, and wants the whole message to match.
    bool alerted(const std::string& message)
    {
        AccountScreens::settle();
        auto alert = AlertPresenter::shared().topAlert();
        return alert && alert->alertMessage() == message;
    }

    AccountBackEnd backEnd;
};

TEST_F(QuickLoginTest, TheBarShowsUpToThreeProvidersAndAMoreButton)
{
    const long first = TLFLoginVC::quickLoginButtonTag;
    const long more = TLFLoginVC::moreQuickLoginButtonTag;
    struct Case {
        bool isWeChatInstalled;
        int listed;
        std::vector<long> tags;
    };
    // Three providers fit. WeChat with four listed makes five, so the bar shows WeChat, alipay and
    // qq and the more button stands for the other two; WeChat with two listed makes exactly three
    // and needs no such button.
    const Case cases[] = {
        { true, 2, { first, first + 1, first + 2 } },
        { false, 1, { first } },
        { true, 4, { first, first + 1, first + 2, more } },
        { false, 0, {} },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.listed);
        WXApi::shared()->isInstalled = row.isWeChatInstalled;
        listing(row.listed);
        auto sheet = open();
        ASSERT_TRUE(sheet);
        EXPECT_EQ(barTags(*sheet), row.tags);
        // With nothing to offer the bar is still made but never added to the sheet.
        EXPECT_EQ(sheet->viewThrid->superview() != nullptr, !row.tags.empty());
        if (!row.tags.empty()) {
            double width = DeviceProfile::shared().screenWidth;
            // On a screen 375 wide this is (375 - 276 + 24) / 2 = 61.5. It does not depend on the
            // row, so a single item starts where the first of three does.
            EXPECT_DOUBLE_EQ(sheet->viewThrid->subviews()[0]->frame().origin.x, (width - 276 + 24) / 2);
            EXPECT_EQ(
                UIDriver::findByTag(window, first)->accessibilityLabel, row.isWeChatInstalled ? "微信" : "alipay");
        }
        // The sheet has to be gone before the next row, or the search by tag could find the
        // buttons of this one.
        sheet->closeSheet();
        UIViewController::finishTransitionsInFlight();
    }
}

TEST_F(QuickLoginTest, ThePopUpListsTheRestAndOpensTheQuickLoginScreen)
{
    listing(4);
    auto sheet = open();
    ASSERT_TRUE(UIDriver::tap(UIDriver::findByTag(window, TLFLoginVC::moreQuickLoginButtonTag)).ok());
    auto popUp = std::dynamic_pointer_cast<TLDThirdLogInView>(UIDriver::findByClass(window, "TLDThirdLogInView"));
    ASSERT_TRUE(popUp);
    // Tags in the pop-up count from the start of the whole list. WeChat, alipay and qq are in the
    // bar, so offsets 3 and 4 are "partner" and "other", and tapping the second of them logs
    // "other".
    auto fourth = UIDriver::findByTag(popUp, TLDThirdLogInView::firstItemTag + 3);
    auto fifth = UIDriver::findByTag(popUp, TLDThirdLogInView::firstItemTag + 4);
    ASSERT_TRUE(fourth && fifth);
    EXPECT_EQ(fourth->frame(), (CGRect { 33, 75, 45, 45 }));
    EXPECT_EQ(fifth->frame(), (CGRect { 108, 75, 45, 45 }));
    EXPECT_TRUE(UIDriver::findByText(popUp, "其他的登录方式"));
    ASSERT_TRUE(UIDriver::tap(fifth).ok());
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(quickScreenLog(), (std::vector<std::string> { "other" }));
    EXPECT_EQ(popUp->superview(), nullptr);
}

TEST_F(QuickLoginTest, WeChatExchangesItsCodeAndRemembersAQuickLogin)
{
    auto sheet = open();
    tapItem(0);
    // The profile request follows the code exchange and is the last of the chain; settling
    // afterwards lets its reply be taken in before the state is read.
    ASSERT_TRUE(waitFor([&] { return !backEnd.requestsTo(quickProfilePath).empty(); }));
    AccountScreens::settle();
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(backEnd.lastBodyTo(quickWeChatPath), (Json { { "code", "demo-wechat-code" } }));
    EXPECT_TRUE(TLFBaseUserInfo::shared()->isLogined);
    EXPECT_TRUE(TLFBaseUserInfo::shared()->isQuickLogin);
    EXPECT_EQ(TLFUserInfo::shared()->points, "9");
    auto row = TLSqlite::queryUserLoginData();
    ASSERT_TRUE(row);
    // A quick login is remembered under this fixed name, with ThirdLogin marking the row, not
    // under a name from the provider.
    EXPECT_EQ((*row)["username"], "third_Name");
    EXPECT_EQ((*row)["ThirdLogin"], "YES");
    EXPECT_EQ(screen->presentedViewController(), nullptr);
}

TEST_F(QuickLoginTest, AlipayAndQQSendWhatTheirKitsAnswered)
{
    auto sheet = open();
    tapItem(1);
    ASSERT_TRUE(waitFor([&] { return !backEnd.requestsTo(quickProfilePath).empty(); }));
    EXPECT_EQ(backEnd.lastBodyTo(quickAlipayPath), (Json { { "authCode", "demo-alipay-auth" } }));
    EXPECT_EQ(AlipaySDK::defaultService()->authCalls, (std::vector<std::string> { "auth_V2WithInfo:TuloEShop" }));
    AccountScreens::settle();

    // Put back by hand so that the QQ half starts logged out within the same test.
    TLFBaseUserInfo::shared()->isLogined = false;
    // A null openId and a nickname that is missing altogether both have to reach the store as
    // empty strings.
    TencentOAuth::shared()->scriptedAnswer = { { "accessToken", "t" }, { "openId", nullptr } };
    sheet = open();
    tapItem(2);
    ASSERT_TRUE(waitFor([&] { return !backEnd.requestsTo(quickQQPath).empty(); }));
    EXPECT_EQ(
        backEnd.lastBodyTo(quickQQPath), (Json { { "access_token", "t" }, { "nickName", "" }, { "openid", "" } }));
}

TEST_F(QuickLoginTest, FailuresClearTheJarAndAlertExceptTheSilentOnes)
{
    // Seeds the jar, so that finding it empty after the failure proves that it was cleared.
    auto cookie = NSHTTPCookie::cookieWithProperties(
        { { "Name", "SCN" }, { "Value", "old" }, { "Domain", AccountBackEnd::host }, { "Path", "/" } });
    NSHTTPCookieStorage::sharedHTTPCookieStorage().setCookie(cookie);
    WXApi::shared()->scriptedCode = std::nullopt;
    auto sheet = open();
    tapItem(0);
    EXPECT_TRUE(alerted("登录失败"));
    EXPECT_TRUE(NSHTTPCookieStorage::sharedHTTPCookieStorage().cookies().empty());
    EXPECT_TRUE(backEnd.requestsTo(quickWeChatPath).empty());
    // The alert has to be dismissed before the next provider is tried: the next failure uses the
    // same words, and the silent case after it expects no alert at all.
    ASSERT_TRUE(UIDriver::tapAlertButton("确定").ok());

    // An Alipay result without "9000".
    AlipaySDK::defaultService()->scriptedAuthResult = { { "resultStatus", "6001" } };
    tapItem(1);
    EXPECT_TRUE(alerted("登录失败"));
    EXPECT_TRUE(backEnd.requestsTo(quickAlipayPath).empty());
    ASSERT_TRUE(UIDriver::tapAlertButton("确定").ok());

    // A refused QQ authorisation and a profile that is not a dictionary end without a word.
    TencentOAuth::shared()->isSuccess = false;
    tapItem(2);
    EXPECT_EQ(AlertPresenter::shared().topAlert(), nullptr);
    EXPECT_TRUE(backEnd.requestsTo(quickQQPath).empty());
    TencentOAuth::shared()->isSuccess = true;
    // Now the QQ exchange itself succeeds and only the profile is unusable, which must leave the
    // user logged out with the sheet still up.
    backEnd.route("POST", quickProfilePath, FakeReply { .body = R"(["isSuccess"])" });
    tapItem(2);
    ASSERT_TRUE(waitFor([&] { return !backEnd.requestsTo(quickProfilePath).empty(); }));
    AccountScreens::settle();
    EXPECT_FALSE(TLFBaseUserInfo::shared()->isLogined);
    EXPECT_NE(screen->presentedViewController(), nullptr);
}

}
