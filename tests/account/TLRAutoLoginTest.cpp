/*
 * Checks when a remembered login is sent again at launch and what its outcome changes. The
 * decision is made while the request builds its URL, from the stored login row, the cookies and
 * the first-start flag; an empty URL means that nothing is sent. Building the URL also has side
 * effects: it can set isAutoLogin, empty the cookie jar or delete the row. The later tests send
 * the request and follow a success and a time-out through to the shared user state.
 */
#include "src/account/TLRAutoLogin.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLSqlite.h"
#include "src/network/TLFNetCookie.h"
#include "tests/account/AccountTestSupport.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/testing/TestSupport.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* autoLoginPath = "/mobile/profile/userAutoLogin.jsp";

// Stores the cookie by way of the app's own cookie class, under the back end's host, so that the
// code under test finds it there.
void putCookie(const std::string& name, const std::string& value)
{
    TLFNetCookie::getReqCookDic({ NSHTTPCookie::cookieWithProperties(
        { { "Name", name }, { "Value", value }, { "Domain", AccountBackEnd::host }, { "Path", "/" } }) });
}

// Returns "(none)" when there is no row or the row has no user name, which keeps a deleted row
// apart from one that holds an empty name.
std::string rememberedName()
{
    auto row = TLSqlite::queryUserLoginData();
    return row && row->contains("username") ? (*row)["username"].get<std::string>() : std::string("(none)");
}

using TLRAutoLoginTest = AccountTest;

TEST_F(TLRAutoLoginTest, DecidesFromTheRememberedLoginTheCookiesAndTheFirstStart)
{
    // One start of the app: the first fields set up what is remembered, the last three say what
    // must follow. sends stands for both the URL and the isAutoLogin flag, which have to agree.
    struct Case {
        const char* name;
        bool isFirstStart;
        const char* userName; // nullptr: no row.
        const char* password;
        const char* thirdLogin;
        const char* cookie; // "DYN_USER_CONFIRM", "SCN" or nullptr.
        bool sends;
        bool jarEmptied;
        const char* nameAfter;
    };
    // For example, "anna" with a password and the SCN cookie is sent, and her jar and row stay.
    // Without cookies nothing is sent; her row still stays, but the row of an outside account is
    // deleted. On a first start nothing is sent even with a password and a cookie.
    const Case cases[] = {
        { "first start keeps a named row for the sheet", true, "anna", "secret", "NO", "SCN", false, true, "anna" },
        { "first start drops an empty row", true, "", "", "NO", "SCN", false, true, "(none)" },
        { "password login with only SCN", false, "anna", "secret", "NO", "SCN", true, false, "anna" },
        { "password login with the confirmation", false, "anna", "secret", "NO", "DYN_USER_CONFIRM", true, false,
            "anna" },
        { "outside account without cookies", false, "wx***abc", "third_password", "YES", nullptr, false, true,
            "(none)" },
        { "password login without cookies", false, "anna", "secret", "NO", nullptr, false, true, "anna" },
        { "logged out: no password marker", false, "anna", "", "NO", "SCN", false, true, "anna" },
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // The row, the jar and the flags are shared by the whole process, so each case clears what
        // the one before it left.
        TLSqlite::deleteUserLoginTableEx();
        TLFNetCookie::cleanCookie();
        TLFBaseUserInfo::shared()->isAutoLogin = false;
        TLBAppInfo::shared()->isFirstInstallOrUpdate = each.isFirstStart;
        if (each.userName)
            TLSqlite::updateUserLoginData(each.userName, each.password, each.thirdLogin);
        if (each.cookie)
            putCookie(each.cookie, "v1");

        auto request = std::make_shared<TLRAutoLogin>();
        // Asking for the URL is the step under test: the checks below read the side effects of
        // this single call, so it must come first and only once.
        auto url = request->getStrRequestURL();

        EXPECT_EQ(!url.empty(), each.sends);
        EXPECT_EQ(TLFBaseUserInfo::shared()->isAutoLogin, each.sends);
        EXPECT_EQ(TLFNetCookie::getAllCookiesSendReq().empty(), each.jarEmptied);
        EXPECT_EQ(rememberedName(), each.nameAfter);
        // The path is checked only for the cases that send; the others have an empty URL.
        EXPECT_TRUE(!each.sends || url.ends_with(autoLoginPath)) << url;
    }
}

TEST_F(TLRAutoLoginTest, ASuccessLogsInOnTheMainQueueBeforeTheLaunchHearsOfIt)
{
    AccountBackEnd backEnd;
    backEnd.route("POST", autoLoginPath,
        FakeReply { .body = R"({"isSuccess":"Y","loginName":"anna","points":"12","nikeName":"An"})" });
    // Both the row and the cookie are needed here, since the request isn't sent without them.
    TLSqlite::updateUserLoginData("wx-anna", "third_password", "YES");
    putCookie("SCN", "session-1");

    auto request = std::make_shared<TLRAutoLogin>();
    bool sawLoggedIn = false;
    bool finished = false;
    // As the launch sends it: by name, without a view, with a 5-second time-out and a success block only.
    Value::Callback launchBlock = [&](const Values&) {
        // The block notes the login state at the moment it is called. Checking it only after the
        // wait would also pass if the login had been completed after the launch was told.
        sawLoggedIn = TLFBaseUserInfo::shared()->isLogined && TLFUserInfo::shared()->points == "12";
        finished = true;
        return Value();
    };
    // The arguments go by position: view, time-out, success and failed. The empty Values stand for
    // the missing view and the missing failure block.
    ClassRegistry::shared().performOn(
        *request, "reqWithView:timeOutSeconds:success:failed:", { Value(), Value(5.0), Value(launchBlock), Value() });
    // The flag is up as soon as the call returns, before any reply, and has to be down again once
    // the login is done.
    ASSERT_TRUE(TLFBaseUserInfo::shared()->isAutoLogin);
    ASSERT_TRUE(waitFor([&] { return finished; }));

    EXPECT_TRUE(sawLoggedIn);
    auto flags = TLFBaseUserInfo::shared();
    EXPECT_TRUE(flags->isLogined);
    EXPECT_FALSE(flags->isAutoLogin);
    EXPECT_TRUE(flags->isQuickLogin);
    EXPECT_EQ(TLFUserInfo::shared()->loginName, "anna");
    // None of the after-login work ran on the pipeline's background queue.
    EXPECT_EQ(log(), (std::vector<std::string> { "chat login", "cart count", "gesture pass false", "money rain 0" }));
}

TEST_F(TLRAutoLoginTest, AReplyAfterFiveSecondsHasAlreadyFailedIt)
{
    AccountBackEnd backEnd;
    // The reply is held back for 1500 milliseconds, while the five seconds of the time-out are
    // passed by moving the test clock. The time-out therefore comes first.
    backEnd.route("POST", autoLoginPath,
        FakeReply { .body = R"({"isSuccess":"Y","loginName":"anna"})", .delayMilliseconds = 1500 });
    TLSqlite::updateUserLoginData("wx-anna", "third_password", "YES");
    putCookie("SCN", "session-1");

    auto request = std::make_shared<TLRAutoLogin>();
    std::vector<std::string> heard;
    request->reqWithViewTimeOutSeconds(
        nullptr, 5, [&](TLBaseDataRequest&) { heard.push_back("success"); },
        [&](TLBaseDataRequest&) { heard.push_back("failure"); });
    // The clock is moved only after the request has reached the back end, so that the time-out
    // strikes a transfer in progress.
    ASSERT_TRUE(waitFor([&] { return !backEnd.requestsTo(autoLoginPath).empty(); }));
    // 4.9 seconds are still within the limit; another 0.2 makes 5.1 and passes it.
    Clock::advance(4.9);
    EXPECT_TRUE(heard.empty());
    Clock::advance(0.2);
    ASSERT_TRUE(waitFor([&] { return !heard.empty(); }));
    // Let the late reply come and go, if the transfer is still waiting for it.
    TestSupport::settleNetwork();

    // Exactly one call is expected: the late reply must neither add a "success" nor log the user
    // in.
    EXPECT_EQ(heard, std::vector<std::string> { "failure" });
    auto flags = TLFBaseUserInfo::shared();
    EXPECT_FALSE(flags->isAutoLogin);
    EXPECT_FALSE(flags->isLogined);
    // An outside account's row goes; the jar stays as it was.
    EXPECT_EQ(rememberedName(), "(none)");
    EXPECT_FALSE(TLFNetCookie::getAllCookiesSendReq().empty());
}

}
