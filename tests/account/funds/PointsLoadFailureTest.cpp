/*
 * Checks what two points exchange screens do when a load gets no answer. One test takes both
 * screens through the same course: a dropped first load puts up a warning view, its reload button
 * brings the row, and a dropped read after that leaves the row in place and shows a toast. A
 * shared flag switches the routed reply between an answer and a dropped connection, so each path
 * is routed once.
 */
#include "src/account/points/TLBlueCreditsDuiHuanVC.h"
#include "src/account/points/TLFMenDianJiFenVC.h"
#include "src/ui/controls/TLCWarningView.h"
#include "tests/account/funds/FundsTestSupport.h"

#include <atomic>
#include <functional>

namespace {

// The two points exchanges, whose whole page is the list their first load brings.
struct ExchangeCase {
    const char* name;
    const char* path;
    // The fields of the successful reply; they must contain the text in row, or the check after
    // the reload fails.
    Json list;
    const char* row; // A text the list shows.
    std::function<Ref<SBViewController>()> make;
    // The cast inside is unchecked, so this must be given the screen that make of the same case
    // returned.
    std::function<void(SBViewController&)> readAgain; // As after an exchange.
};

std::vector<ExchangeCase> exchangeCases()
{
    return {
        { "store points", "/mobile/profile/point/pointConvertCouponList.jsp",
            { { "storePoints", "300" },
                { "storeTicketList",
                    Json::array(
                        { { { "ticketAmount", "100" }, { "desc", "满500元可用" }, { "isAllowedSelect", "Y" } } }) } },
            "满500元可用",
            [] {
                auto screen = std::make_shared<TLFMenDianJiFenVC>();
                screen->isFrmeMyTulo = true;
                return screen;
            },
            [](SBViewController& screen) {
                static_cast<TLFMenDianJiFenVC&>(screen).post_pointConvertCouponList_URL();
            } },
        { "blue coupons", "/mobile/promotion/pointconvert/pointConvertBuleTicketList.jsp",
            { { "activityInfo", { { "activityId", "BC2026" }, { "activityName", "积分兑蓝券" } } },
                { "userInfo", { { "loginName", "tulo_demo" }, { "points", 1280 } } },
                { "couponList",
                    Json::array({ { { "couponId", "BC01" }, { "couponAmount", "10" }, { "needPoint", "100" },
                        { "desc", "满99元可用" }, { "isAllowedSelect", "Y" } } }) },
                { "goodsList", Json::array() } },
            "满99元可用",
            [] {
                auto screen = std::make_shared<TLBlueCreditsDuiHuanVC>();
                screen->activityId = "BC2026";
                return screen;
            },
            [](SBViewController& screen) { static_cast<TLBlueCreditsDuiHuanVC&>(screen).requestData(); } },
    };
}

class PointsLoadFailureTest : public FundsTest { };

}

TEST_F(PointsLoadFailureTest, AFirstListThatGotNothingOffersAReloadAndAListReadAgainKeepsItsRows)
{
    std::atomic<bool> drops { true }; // Read on a server thread.
    for (const auto& exchange : exchangeCases()) {
        SCOPED_TRACE(exchange.name);
        drops = true;
        // The body is built once and copied into the handler, while drops is held by reference.
        // Changing the flag therefore changes the next reply without a new route.
        backEnd.route(
            "POST", exchange.path, [&drops, body = CentreTests::success(exchange.list).body](const RecordedRequest&) {
                return FakeReply { .body = body, .dropsConnection = drops.load() };
            });
        auto screen = exchange.make();
        open(screen);
        // Stops the test here when there is no warning view, as the next check searches inside it.
        ASSERT_TRUE(screen->superViewWarning);
        EXPECT_TRUE(UIDriver::findByText(screen->superViewWarning, "网络请求失败,请检查你的网络"));
        EXPECT_FALSE(shows(exchange.row));

        // The flag must change before the tap, because the tap sends the next request.
        drops = false;
        ASSERT_TRUE(UIDriver::tapText(screen->view(), "重新加载"));
        settle();
        EXPECT_FALSE(screen->superViewWarning);
        EXPECT_TRUE(shows(exchange.row));

        // Read again over the rows (after an exchange) and got nothing: the rows stay, with no view over them.
        drops = true;
        // A toast left over from the first failure could carry the same words and satisfy the
        // toast check below.
        clearToasts();
        exchange.readAgain(*screen);
        settle();
        EXPECT_FALSE(screen->superViewWarning);
        EXPECT_TRUE(shows(exchange.row));
        EXPECT_TRUE(toasted("网络请求失败,请检查你的网络"));
        // Three reads: the dropped first load, the reload and the dropped read over the rows. The
        // count is per path, so the two cases do not add up.
        EXPECT_EQ(sent(exchange.path), 3u);
    }
}
