/*
 * Drives coupon pages through a failed first load and a reload that works. Table rows give the
 * path, the good answer, a text to look for and a factory; one loop shows the page with the
 * connection dropped, then swaps the route and taps the reload button. The warning view in
 * superViewWarning must be there after the failure and gone after the reload.
 */
#include "src/account/coupons/TLLingQuYouHuiQuanVC.h"
#include "src/account/coupons/TLYaoYaoXingRuleVC.h"
#include "src/ui/controls/TLCWarningView.h"
#include "tests/account/coupons/CouponTestSupport.h"

#include "platform/testing/UIDriver.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace {

// The coupon pages that are nothing but what their first load brings.
struct PageCase {
    const char* name;
    const char* path;
    Json answer;
    const char* shownAfter; // A text the page shows once its load came.
    std::function<Ref<SBViewController>()> make;
};

std::vector<PageCase> pageCases()
{
    // Both rows carry enough of an answer to draw one known text: the collecting page gets a tag
    // with no coupons, so its empty text is expected, while the rules page shows its single rule.
    return {
        { "collecting page", "/mobile/promotion/fetchcoupon/showCoupons.jsp",
            { { "activityInfo", { { "activityName", "领券节" } } },
                { "firstLevelTagList",
                    Json::array({ { { "tagName", "全场券" }, { "couponList", Json::array() } } }) } },
            "暂无可领取的优惠券", [] { return std::make_shared<TLLingQuYouHuiQuanVC>(); } },
        { "shake rules", "/mobile/promotion/tuloshakeprize/globalShakePrizeRules.jsp",
            { { "rules", Json::array({ Json::array({ "每天可摇三次" }) }) } }, "每天可摇三次",
            [] { return std::make_shared<TLYaoYaoXingRuleVC>(); } },
    };
}

class CouponPagesLoadFailureTest : public CouponTest { };

}

TEST_F(CouponPagesLoadFailureTest, AFirstLoadThatGotNothingShowsTheNetworkViewWhoseReloadAsksAgain)
{
    for (const auto& page : pageCases()) {
        SCOPED_TRACE(page.name);
        backEnd.route("POST", page.path, FakeReply { .dropsConnection = true });
        auto screen = page.make();
        show(screen);
        settle(1);
        ASSERT_TRUE(screen->superViewWarning);
        EXPECT_TRUE(UIDriver::findByText(screen->superViewWarning, "网络请求失败,请检查你的网络"));

        // The new route has to be in place before the tap, since the tap sends the request.
        backEnd.route("POST", page.path, CentreTests::success(page.answer));
        ASSERT_TRUE(UIDriver::tapText(screen->view(), "重新加载"));
        settle(1);
        EXPECT_FALSE(screen->superViewWarning);
        EXPECT_TRUE(shows(page.shownAfter));
        // Two requests are the first load and the reload, so a page that retried on its own would
        // fail here.
        EXPECT_EQ(backEnd.requestsTo(page.path).size(), 2u);
    }
}
