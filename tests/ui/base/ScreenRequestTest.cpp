#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/network/SBRequest.h"
#include "src/network/SBRequestUIHooks.h"
#include "src/network/TLFNetCookie.h"
#include "src/ui/base/MBProgressHUD.h"
#include "src/ui/base/RequestUIHooks.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/core/Clock.h"
#include "platform/core/NSBundle.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

namespace {

// A feature request as the screens write them: the URL of one back-end page and no parameters of its own.
class OrderRequest : public SBRequest {
    TULO_OBJECT(OrderRequest, SBRequest)
public:
    std::string url;
    std::string getStrRequestURL() override { return url; }
    Json getDicParam() override { return Json::object(); }
};

// A screen that loads its content with one request, shows the no-network view when no reply came and sends
// again from its retry button.
class OrderScreen : public SBViewController {
public:
    std::string url;
    int successes { 0 };
    int failures { 0 };
    int reloads { 0 };
    // Shows the no-network view for any failure, as most screens do.
    bool isNoNetForEveryFailure { false };

    void load()
    {
        auto request = std::make_shared<OrderRequest>();
        request->url = url;
        auto weakScreen = weakSelf<OrderScreen>();
        request->reqWithView(
            view(),
            [weakScreen](TLBaseDataRequest&) {
                if (auto strongSelf = weakScreen.lock())
                    ++strongSelf->successes;
            },
            [weakScreen](TLBaseDataRequest& failed) {
                auto strongSelf = weakScreen.lock();
                if (!strongSelf)
                    return;
                ++strongSelf->failures;
                // No reply at all means the network, not the back end, failed.
                if (failed.idHandleredResult.is_null() || strongSelf->isNoNetForEveryFailure) {
                    strongSelf->showNoNetOnSelfWithRrefresh([weakScreen](long) {
                        if (auto screen = weakScreen.lock())
                            screen->noNetReflash();
                    });
                }
            });
        _request = request;
    }
    void noNetReflash()
    {
        ++reloads;
        load();
    }

private:
    Ref<OrderRequest> _request;
};

class ScreenRequestTest : public testing::Test {
protected:
    void SetUp() override
    {
        NSBundle::resetForTesting();
        NSBundle::mainBundle()->setSettingForTesting("TLBCommonCrypto.keyOfPublicYQ", "test-signing-key");
        TLFNetCookie::resetForTesting();
        TLBaseAppInfo::resetForTesting();
        TLBAppInfo::resetForTesting();
        TLBAppInfo::shared()->initInfo();
        SBRequestUIHooks::resetForTesting();
        installRequestUIHooks();
        ASSERT_TRUE(backEnd.start());

        screen = std::make_shared<OrderScreen>();
        screen->url = backEnd.baseURL() + "/mobile/order.jsp";
        auto navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(screen);
        window = std::make_shared<UIWindow>();
        window->initWithFrame(CGRectMake(0, 0, 320, 568));
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
    }
    void TearDown() override
    {
        SBRequestUIHooks::resetForTesting();
        TLFNetCookie::resetForTesting();
        NSBundle::resetForTesting();
    }

    bool isIndicatorShown() const { return MBProgressHUD::HUDForView(screen->view()) != nullptr; }
    // Lets the indicator's and the toast's fades finish.
    static void settle()
    {
        Clock::advance(1);
        TestSupport::settleNetwork();
    }
    bool isShowing(const std::string& text) const
    {
        auto texts = UIDriver::visibleTexts(window);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    FakeBackEnd backEnd;
    Ref<OrderScreen> screen;
    Ref<UIWindow> window;
};

TEST_F(ScreenRequestTest, IndicatorShowsWhileTheRequestIsOut)
{
    backEnd.route("POST", "/mobile/order.jsp", FakeReply { .body = R"({"isSuccess":"Y"})", .delayMilliseconds = 300 });
    screen->load();
    ASSERT_TRUE(TestSupport::runUntil([&] { return isIndicatorShown(); }, 5));
    EXPECT_EQ(screen->successes, 0);

    ASSERT_TRUE(TestSupport::runUntil([&] { return screen->successes == 1; }, 5));
    settle();
    EXPECT_FALSE(isIndicatorShown());
    EXPECT_EQ(screen->failures, 0);
    EXPECT_EQ(backEnd.requests().size(), 1u);
}

TEST_F(ScreenRequestTest, FailureReplyShowsItsReasonAsAToast)
{
    backEnd.route("POST", "/mobile/order.jsp", FakeReply { .body = R"({"isSuccess":"N","failReason":"库存不足"})" });
    screen->load();
    ASSERT_TRUE(TestSupport::runUntil([&] { return screen->failures == 1; }, 5));
    ASSERT_TRUE(TestSupport::runUntil(
        [&] {
            Clock::advance(0.1);
            return isShowing("库存不足");
        },
        5));
    EXPECT_EQ(screen->successes, 0);
    EXPECT_FALSE(screen->superViewWarning) << "a refusal by the back end is no network failure";
}

TEST_F(ScreenRequestTest, RetryFromTheNoNetworkViewSendsAgain)
{
    std::atomic<int> served { 0 }; // Counted on a server thread.
    backEnd.route("POST", "/mobile/order.jsp", [&](const RecordedRequest&) {
        ++served;
        if (served == 1)
            return FakeReply { .body = R"({"isSuccess":"Y"})", .dropsConnection = true };
        return FakeReply { .body = R"({"isSuccess":"Y"})" };
    });
    screen->load();
    ASSERT_TRUE(TestSupport::runUntil([&] { return screen->failures == 1; }, 5));
    settle();
    ASSERT_TRUE(screen->superViewWarning);
    EXPECT_TRUE(isShowing("网络请求失败,请检查你的网络"));

    ASSERT_TRUE(UIDriver::tapText(screen->view(), "重新加载"));
    EXPECT_EQ(screen->reloads, 1);
    ASSERT_TRUE(TestSupport::runUntil([&] { return screen->successes == 1; }, 5));
    settle();
    EXPECT_TRUE(UIDriver::findAllByClass(screen->view(), "TLCWarningView").empty());
    EXPECT_FALSE(isIndicatorShown());
    EXPECT_EQ(backEnd.requests().size(), 2u);
}

// A screen underneath the one in front (its view in no window) still has its request's failure seen.
TEST_F(ScreenRequestTest, AFailureOfAScreenUnderneathIsToldOnTheScreenInFront)
{
    backEnd.route("POST", "/mobile/order.jsp",
        FakeReply { .body = R"({"isSuccess":"N","failReason":"库存不足"})", .isHeld = true });
    auto front = std::make_shared<SBViewController>();
    screen->navigationController()->pushViewController(front, false);
    UIViewController::finishTransitionsInFlight();
    ASSERT_FALSE(screen->view()->window());
    screen->load();
    ASSERT_TRUE(TestSupport::runUntil([&] { return backEnd.requests().size() == 1; }, 5));
    backEnd.releaseHeldReplies();
    ASSERT_TRUE(TestSupport::runUntil([&] { return screen->failures == 1; }, 5));
    ASSERT_TRUE(TestSupport::runUntil(
        [&] {
            Clock::advance(0.1);
            return isShowing("库存不足");
        },
        5));
    EXPECT_FALSE(UIDriver::findByText(screen->view(), "库存不足"));
    settle();
    EXPECT_FALSE(MBProgressHUD::HUDForView(window)) << "nothing stays over the screen in front";
}
}

// A screen that shows the no-network view for any failure of its load shows the store's words for a refusal in that
// view, never the network's; its reload stays, as a refusal may be for now ("服务繁忙").
TEST_F(ScreenRequestTest, TheNoNetworkViewOfARefusalSaysTheStoresWords)
{
    struct Row {
        const char* name;
        FakeReply reply;
        const char* said; // By the view.
    };
    const Row rows[] = {
        { "refused", { .body = R"({"isSuccess":"N","failReason":"服务繁忙"})" }, "服务繁忙" },
        // An answer that came is no missing network, with words or without.
        { "refused without words", { .body = R"({"isSuccess":"N"})" }, "服务器开小差儿了，请稍后再试" },
        { "server error", { .status = 500, .body = "" }, "服务器开小差儿了，请稍后再试" },
    };
    screen->isNoNetForEveryFailure = true;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        backEnd.route("POST", "/mobile/order.jsp", row.reply);
        int failures = screen->failures;
        screen->load();
        ASSERT_TRUE(TestSupport::runUntil([&] { return screen->failures == failures + 1; }, 5));
        settle();
        // The failure view itself says it (a toast may say it too).
        ASSERT_TRUE(screen->superViewWarning);
        auto said = screen->superViewWarning->strSubHeading().value_or("");
        EXPECT_EQ(said, row.said);
        EXPECT_FALSE(isShowing("网络请求失败,请检查你的网络"));
        EXPECT_TRUE(isShowing("重新加载"));
    }
    // Outside a failure's callback the view is the no-network one, as asked.
    screen->showNoNetOnSelfWithRrefresh(nullptr);
    EXPECT_TRUE(isShowing("重新加载"));
}
