#include "tests/app/RunnerOverBackEnd.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/hybrid/lottery/TLCaipiaoVC.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Json.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIViewController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string answer(const Json& reply) { return reply.dump(); }

// A screen of a library the runner reaches by class name only.
Ref<UIViewController> byName(const char* className)
{
    return std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create(className));
}

// The runner over a loopback back end, a member logged in: each row opens a screen whose control sends an intent
// (a cancel, a coupon taken, a bet), taps that control twice in one turn of the run loop, answers what asks for a
// confirmation and taps once more while the send is on its way; the store holds its answer until the test has looked.
class SecondTapTest : public RunnerOverBackEnd {
protected:
    void SetUp() override
    {
        startRunner();
        ASSERT_TRUE(runner);
        TLFBaseUserInfo::shared()->isLogined = true;
    }
    void TearDown() override
    {
        TLFBaseUserInfo::shared()->isLogined = false;
        RunnerOverBackEnd::TearDown();
    }
    // The app's clock moves with the runner's waits, the back end's replies come in real time: both are given time.
    bool waitFor(const std::function<bool()>& condition, int looks = 100)
    {
        for (int look = 0; look < looks && !condition(); ++look) {
            run("wait 0.1");
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return condition();
    }
    size_t requestsTo(const std::string& path) const
    {
        size_t count = 0;
        for (auto& request : backEnd.requests())
            count += request.path == path;
        return count;
    }
};

TEST_F(SecondTapTest, AControlThatSendsAnIntentTakesNoSecondTapUntilItsRequestHasAnswered)
{
    struct Row {
        const char* name;
        // Routes what the screen loads and opens it.
        std::function<Ref<UIViewController>(FakeBackEnd&)> open;
        std::vector<const char*> beforeTap;
        const char* control;
        // The confirmation the first tap asks, if any.
        const char* confirm;
        std::string sentPath;
    };
    const Row rows[] {
        { "a returns application's 取消申请",
            [](FakeBackEnd& backEnd) -> Ref<UIViewController> {
                backEnd.route("POST", "/mobile/profile/return/newReturnApplyRecords.jsp",
                    FakeReply { .body = answer({ { "isSuccess", "Y" }, { "returnOrderList", Json::array() } }) });
                Json card = { { "returnRequestId", "R1" }, { "returnRequestState", "待审核" },
                    { "orderProduct", { { "prodName", "电视" } } },
                    { "requestButtonList", Json::array({ { { "name", "n" }, { "value", "取消申请" } } }) } };
                backEnd.route("POST", "/mobile/profile/return/newReturnRecordsList.jsp",
                    FakeReply { .body = answer({ { "isSuccess", "Y" }, { "totalPage", "1" },
                                    { "returnRequestList", Json::array({ card }) } }) });
                backEnd.route("POST", "/mobile/profile/return/newCancelReturnRequest.jsp",
                    FakeReply { .body = answer({ { "isSuccess", "Y" } }), .isHeld = true });
                return byName("TLFWdtlTHHMainVC");
            },
            { "tap 进度查询" }, "取消申请", "确认", "/mobile/profile/return/newCancelReturnRequest.jsp" },
        { "the coupon centre's 领取",
            [](FakeBackEnd& backEnd) -> Ref<UIViewController> {
                Json coupon = { { "couponId", "C1" }, { "promoId", "P1" }, { "couponType", 1 }, { "fetchState", "1" },
                    { "couponName", "满100减10" }, { "couponAmount", "10" } };
                backEnd.route("POST", "/mobile/promotion/fetchcoupon/showCoupons.jsp",
                    FakeReply {
                        .body = answer({ { "isSuccess", "Y" }, { "activityInfo", { { "activityName", "领券中心" } } },
                            { "firstLevelTagList",
                                Json::array(
                                    { { { "tagName", "全部" }, { "couponList", Json::array({ coupon }) } } }) } }) });
                backEnd.route("POST", "/mobile/profile/fetchCoupon.jsp",
                    FakeReply { .body = answer({ { "isSuccess", "Y" } }), .isHeld = true });
                return byName("TLLingQuYouHuiQuanVC");
            },
            {}, "满100减10", nullptr, "/mobile/profile/fetchCoupon.jsp" },
        { "a lottery bet's 确认投注",
            [](FakeBackEnd& backEnd) -> Ref<UIViewController> {
                auto base = backEnd.baseURL();
                backEnd.route("GET", "/index.php",
                    FakeReply { .contentType = "text/html; charset=utf-8",
                        .body = "<html><head><title>投注确认</title></head><body><a href=\"" + base
                            + "/bet.php?bet=1\">确认投注</a></body></html>" });
                backEnd.route("GET", "/bet.php",
                    FakeReply { .contentType = "text/html; charset=utf-8",
                        .body = "<html><head><title>投注成功</title></head><body>投注成功</body></html>",
                        .isHeld = true });
                auto screen = std::make_shared<TLCaipiaoVC>();
                screen->initWithURL(base + "/index.php?ctl=lottery&act=betting", "彩票");
                return screen;
            },
            {}, "确认投注", nullptr, "/bet.php" },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto screen = row.open(backEnd);
        runner->navigation()->pushViewController(screen, false);
        for (auto* line : row.beforeTap)
            run(line);
        // The back end answers in real time: the screen is given until its control shows.
        EXPECT_TRUE(waitFor([&] {
            auto texts = UIDriver::visibleTexts(runner->window());
            return std::find(texts.begin(), texts.end(), row.control) != texts.end();
        }));
        auto tapped = run(std::string("doubletap ") + row.control);
        EXPECT_EQ(tapped.find("error:"), std::string::npos) << tapped;
        if (row.confirm) {
            auto confirmed = run(std::string("alert ") + row.confirm);
            EXPECT_EQ(confirmed.find("error:"), std::string::npos) << confirmed;
            EXPECT_EQ(AlertPresenter::shared().topAlert(), nullptr) << "a second confirmation";
        }
        // Once the first send has reached the store, and before it answers, the control is tapped again: it still
        // holds (a send called off and made again would reach the store a second time). The app's clock stands
        // meanwhile, so the indicator the send puts up after a moment is not yet over the control.
        EXPECT_TRUE(TestSupport::runUntil([&] { return requestsTo(row.sentPath) > 0; }, 10));
        run(std::string("tap ") + row.control);
        // Time for a second send to reach the store, were one made.
        waitFor([] { return false; }, 15);
        EXPECT_EQ(requestsTo(row.sentPath), 1u);
        if (row.confirm) {
            EXPECT_EQ(AlertPresenter::shared().topAlert(), nullptr) << "a confirmation while the first is on its way";
        }
        // The screen goes before the store answers, so that no answer of one row shows over the next.
        runner->navigation()->popToRootViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
        screen.reset();
        backEnd.releaseHeldReplies();
        while (AlertPresenter::shared().topAlert())
            AlertPresenter::shared().topAlert()->tapButtonAtIndex(0);
        run("wait 1");
    }
}

}
