/*
 * Checks the login through a partner's web page. The screen posts a quick login code, receives a
 * page address and loads it in its web view. A success cookie for the store's domain then leads to
 * the profile request, which signs the user in and closes the sheet. The shared cookie storage is
 * emptied before and after each test, because a cookie left behind could start or block that
 * chain. pageSets runs the steps up to the finished page, so a test sets its profile reply
 * beforehand.
 */
#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/account/login/TLQuickLoginViewController.h"
#include "src/foundation/TLSqlite.h"
#include "src/network/TLFNetCookie.h"
#include "tests/account/AccountScreenSupport.h"
#include "tests/account/AccountTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/net/NSHTTPCookieStorage.h"

namespace {

constexpr const char* webQuickUrlPath = "/mobile/profile/quicklogin/quickUrlLogin.jsp";
constexpr const char* webQuickPagePath = "/partner/login.html";
constexpr const char* webQuickProfilePath = "/mobile/profile/userProfileA.jsp";

class WebQuickLoginTest : public AccountTest {
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        NSHTTPCookieStorage::resetForTesting();
        // The page address points at the back end's own host, so the page is also answered by a
        // route of the test.
        backEnd.route("POST", webQuickUrlPath,
            FakeReply {
                .body = Json({ { "isSuccess", "Y" },
                                 { "codeUrl", std::string("http://") + AccountBackEnd::host + webQuickPagePath } })
                            .dump() });
        presenter = std::make_shared<UIViewController>();
        window->setRootViewController(presenter);
        sheet = std::make_shared<UINavigationController>();
        // The sheet has a page of its own below the screen, so that going back can pop to it and
        // leave the sheet open.
        sheet->initWithRootViewController(std::make_shared<UIViewController>());
        presenter->presentViewController(sheet, false);
        screen = std::make_shared<::TLQuickLoginViewController>();
        screen->quickLoginInfo = { { "quickLoginCode", "partner" } };
        sheet->pushViewController(screen, false);
        UIViewController::finishTransitionsInFlight();
        window->layoutIfNeeded();
    }
    void TearDown() override
    {
        NSHTTPCookieStorage::resetForTesting();
        AccountTest::TearDown();
    }
    // The partner page sets these cookies; the screen then sees the page finish.
    void pageSets(std::vector<std::string> cookies)
    {
        backEnd.route("GET", webQuickPagePath,
            FakeReply { .setCookies = std::move(cookies), .contentType = "text/html", .body = "<html></html>" });
        // The page's address is read half a second after it arrives.
        ASSERT_TRUE(waitFor([&] {
            // Each poll moves the clock by a tenth of a second, so the half second is over after
            // about five polls.
            Clock::advance(0.1);
            return screen->webView != nullptr;
        }));
        ASSERT_TRUE(waitFor([&] { return !backEnd.requestsTo(webQuickPagePath).empty(); }));
        ASSERT_TRUE(waitFor([&] { return !screen->webView->isLoading(); }));
    }

    AccountBackEnd backEnd;
    Ref<UIViewController> presenter;
    Ref<UINavigationController> sheet;
    Ref<::TLQuickLoginViewController> screen;
};

TEST_F(WebQuickLoginTest, TheStoreCookieBringsTheProfileAndClosesTheSheet)
{
    backEnd.route(
        "POST", webQuickProfilePath, FakeReply { .body = R"({"isSuccess":"Y","profileID":"Q1","nikeName":""})" });
    pageSets({ "isSuccess=Y; Domain=.tulo.example; Path=/" });
    // The cookie and the profile come through asynchronous steps, so the test waits for the login
    // instead of reading it at once.
    ASSERT_TRUE(waitFor([] { return TLFBaseUserInfo::shared()->isLogined; }));
    EXPECT_EQ(backEnd.lastBodyTo(webQuickUrlPath), (Json { { "quickLoginCode", "partner" } }));
    EXPECT_TRUE(TLFBaseUserInfo::shared()->isQuickLogin);
    EXPECT_EQ(TLFUserInfo::shared()->profileID, "Q1");
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(presenter->presentedViewController(), nullptr);
    // The profile brings an empty nikeName, yet the remembered user name must not be empty.
    auto remembered = TLSqlite::queryUserLoginData();
    ASSERT_TRUE(remembered);
    EXPECT_FALSE((*remembered)["username"].get<std::string>().empty());
}

TEST_F(WebQuickLoginTest, AForeignOrUnfinishedCookieRequestsNothing)
{
    // The value "Y" would count as a success if the domain were ignored. The store's own cookie
    // set below says "N", so neither of the two may lead to a profile request.
    NSHTTPCookieStorage::sharedHTTPCookieStorage().setCookie(NSHTTPCookie::cookieWithProperties(
        { { "Name", "isSuccess" }, { "Value", "Y" }, { "Domain", ".partner.example" }, { "Path", "/" } }));
    pageSets({ "isSuccess=N; Domain=.tulo.example; Path=/" });
    AccountScreens::settle();
    EXPECT_TRUE(backEnd.requestsTo(webQuickProfilePath).empty());
    // The foreign cookie must also stay out of the list that goes along with requests.
    for (auto& cookie : TLFNetCookie::getAllCookiesSendReq())
        EXPECT_NE(cookie->domain(), ".partner.example");
}

TEST_F(WebQuickLoginTest, AFailedProfileClearsTheCookies)
{
    backEnd.route("POST", webQuickProfilePath, FakeReply { .body = R"({"isSuccess":"N","failReason":"授权失败"})" });
    pageSets({ "isSuccess=Y; Domain=.tulo.example; Path=/" });
    // A refused profile has to empty the storage itself as well as the list sent with requests,
    // which is checked below.
    ASSERT_TRUE(waitFor([&] { return NSHTTPCookieStorage::sharedHTTPCookieStorage().cookies().empty(); }));
    EXPECT_FALSE(TLFBaseUserInfo::shared()->isLogined);
    EXPECT_TRUE(TLFNetCookie::getAllCookiesSendReq().empty());
}

// The page name and the error code must both match. The second address differs from the first just
// in the code's last digit, and the third just in its page.
TEST_F(WebQuickLoginTest, OnlyThePartnersRefusalGoesBack)
{
    struct Case {
        const char* url;
        bool refused;
    } cases[] = {
        { "https://p.example/sinaQuickLoginRedirect.jsp?error=access_denied&error_code=21330", true },
        { "https://p.example/sinaQuickLoginRedirect.jsp?error=access_denied&error_code=21331", false },
        { "https://p.example/other.jsp?error=access_denied&error_code=21330", false },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.url);
        EXPECT_EQ(screen->checkSinaWeiBoCancelAuthorize(row.url), row.refused);
    }
    AccountScreens::settle();
    UIViewController::finishTransitionsInFlight();
    // The check does more than answer: for the refused row it also takes the screen off the sheet.
    // The fixture's reference keeps the screen alive for the rows after that.
    EXPECT_NE(sheet->topViewController(), screen);
}

}
