#include "src/hybrid/lottery/TLQiangHongBaoWapVC.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/hybrid/lottery/TLHongBaoHandleUrl.h"
#include "src/network/TLFNetCookie.h"
#include "src/ui/controls/TLBButton.h"
#include "tests/hybrid/LotteryTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/net/NSHTTPCookieStorage.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

namespace {

using Log = std::vector<std::string>;

class TLQiangHongBaoWapVCTest : public LotteryTest {
protected:
    // The base class goes first because it owns backEnd, to which the route is added. TearDown
    // runs in the opposite order.
    void SetUp() override
    {
        LotteryTest::SetUp();
        TLFNetCookie::resetForTesting();
        backEnd.route("GET", "/hb.html", FakeReply { .contentType = "text/html", .body = "<title>抢红包</title>" });
    }
    void TearDown() override
    {
        TLFNetCookie::resetForTesting();
        LotteryTest::TearDown();
    }
    // The share link is set before the push, so the bar is built with it known. The wait uses
    // EXPECT since the ASSERT macros need a function that returns void; on a timeout the screen is
    // still returned.
    Ref<TLQiangHongBaoWapVC> openEnvelope(const std::string& link)
    {
        auto screen = std::make_shared<TLQiangHongBaoWapVC>();
        screen->initWithURL(base() + "/hb.html", "抢红包");
        screen->setShareDesc(Value(link));
        navigation->pushViewController(screen, false);
        EXPECT_TRUE(TestSupport::runUntil([&] { return !screen->webView->isLoading(); }, 10));
        return screen;
    }
    // The cookie carries the sharer id encrypted with the login key, and shareLink() later shows
    // the plain id. A failed encryption would leave an empty cookie value.
    static void setSharerCookie(const std::string& sharerId)
    {
        auto cipher = TLBCommonCrypto::desEncrypt(sharerId, TLBCommonCrypto::keyOfLogin()).value_or("");
        TLFNetCookie::getReqCookDic({ NSHTTPCookie::cookieWithProperties(
            Json { { "Name", "DYN_USER_ID" }, { "Value", cipher }, { "Domain", ".tulo.example" }, { "Path", "/" } }) });
    }
};

TEST_F(TLQiangHongBaoWapVCTest, OnlyNlgOneNeedsALoginAndCouponsOpenNatively)
{
    auto screen = openEnvelope("");
    EXPECT_TRUE(screen->shareButton()->isHidden()) << "an empty link hides the share button";
    LotteryStandIns::log().clear();
    struct Row {
        const char* label;
        std::string URL;
        bool loads;
    };
    // Matching is exact: "01" does not count as 1 and "y" does not count as "Y". In the last row
    // skipType 5 loads despite nlg=1, without a login.
    const Row rows[] = {
        { "nlg 01 is not 1 here", base() + "/hb.html?nlg=01", true },
        { "nlg 1, logged out", base() + "/hb.html?nlg=1", false },
        { "goCoupon on skipType 2", base() + "/hb.html?skipType=2&goCoupon=Y", false },
        { "other skipType 2 is swallowed", base() + "/hb.html?skipType=2&goCoupon=y", false },
        { "skipType 5 loads", base() + "/hb.html?skipType=5&nlg=1", true },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(TLHongBaoHandleUrl::handleWithRequest(row.URL, screen), row.loads);
    }
    // Two of the three refused rows leave a trace. The swallowed one opens nothing.
    EXPECT_EQ(LotteryStandIns::log(), (Log { "login sheet", "account page 302 on nav" }));

    // A logged-in user with a live session: one fresh load, which then goes through.
    TLFBaseUserInfo::shared()->isLogined = true;
    LotteryStandIns::log().clear();
    // The answer is false even for a logged-in user, because the rule starts its own load of the
    // same address; the wait and the URL check below follow that load.
    EXPECT_FALSE(TLHongBaoHandleUrl::handleWithRequest(base() + "/hb.html?nlg=1", screen));
    ASSERT_TRUE(TestSupport::runUntil([&] { return !screen->webView->isLoading(); }, 10));
    EXPECT_EQ(screen->webView->request().URL, base() + "/hb.html?nlg=1");
}

TEST_F(TLQiangHongBaoWapVCTest, SharingNeedsALoginAndAddsTheSharerToTheLink)
{
    auto screen = openEnvelope("http://m.tulo.example/hb.html?act=1");
    EXPECT_FALSE(screen->shareButton()->isHidden());
    LotteryStandIns::log().clear();
    screen->sharedBtn(nullptr);
    EXPECT_EQ(LotteryStandIns::log(), Log { "login sheet" });
    EXPECT_EQ(screen->share, nullptr);

    TLFBaseUserInfo::shared()->isLogined = true;
    EXPECT_EQ(screen->shareLink(), "http://m.tulo.example/hb.html?act=1&fb=") << "no sharer cookie";
    // The id holds a space and an ampersand on purpose. They must come out as %20 and %26, or the
    // "2" would be read as a parameter of its own.
    setSharerCookie("u 1&2");
    struct Row {
        const char* link;
        std::string expected;
    };
    // The id is joined with "&" when the link already has a query and with "?" when it has none.
    const Row rows[] = {
        { "http://m.tulo.example/hb.html?act=1", "http://m.tulo.example/hb.html?act=1&fb=u%201%262" },
        { "http://m.tulo.example/hb.html", "http://m.tulo.example/hb.html?fb=u%201%262" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.link);
        screen->setShareDesc(Value(row.link));
        EXPECT_EQ(screen->shareLink(), row.expected);
    }
    auto body = screen->shareBody();
    EXPECT_EQ(body["title"], "抢红包");
    EXPECT_EQ(body["goodName"], "抢红包");
    // The loop above left the second link set, so the body is built from that one.
    EXPECT_EQ(body["shareUrl"], rows[1].expected);
    EXPECT_EQ(body["placeHolder"],
        "途洛在线过生日喽，今天你去抢红包了么？每10分钟就有2418个红包可抢，将活动分享到微信朋友圈，每有1个好友参加，你"
        "就可"
        "再多得1个红包！快分享到朋友圈，邀请好友一起参加吧！"
            + rows[1].expected + "\r\n下载途洛在线iPhone客户端:" + base() + "/m");
    screen->sharedBtn(nullptr);
    EXPECT_NE(screen->share, nullptr);
}

TEST_F(TLQiangHongBaoWapVCTest, AfterALoginTheRequestIsDecidedAgainAPauseLater)
{
    auto screen = openEnvelope("x");
    // Replaces the remembered request with one that needs a login. Nobody is logged in here, so
    // the login sheet in the log is the trace that the decision was made again.
    screen->request = NSURLRequest { base() + "/hb.html?nlg=1" };
    LotteryStandIns::log().clear();
    screen->tldOp_loginSuccessAndWillDismiss();
    // The two steps, 0.29 and then 0.31 in total, close in on the pause from both sides.
    Clock::advance(0.29);
    EXPECT_EQ(LotteryStandIns::log(), Log {});
    Clock::advance(0.02);
    EXPECT_EQ(LotteryStandIns::log(), Log { "login sheet" });
}

}
