// The lottery pages of the store's mobile web site: the hall, the number picking of one lottery, its betting page
// and the order result link that the app opens natively. Each page is chosen by the "act" of "/index.php".

#include "demo/store/routes/LotteryRoutes.h"
#include "demo/store/routes/ScanRoutes.h"

#include "demo/store/DemoStore.h"

#include "platform/core/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

constexpr const char* lotteryDemoPickLink
    = "/index.php?ctl=lottery&act=pick&lott_id=1001&issue=2026145&AppTitle=%E5%8F%8C%E8%89%B2%E7%90%83";

std::string lotteryDemoPage(const std::string& title, const std::string& body)
{
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + title + "</title></head>\n<body>" + body
        + "</body></html>\n";
}

// The order result link of the betting page: paid 2.00 from the balance, 8.00 still to pay, and the user's
// lottery orders as the escaped return address.
std::string lotteryDemoOrderLink(const std::string& host, const std::string& orderId)
{
    auto returnURL = "https://" + host + "/index.php?ctl=lottery&act=myLottery";
    static const auto valueAllowed = Text::AllowedCharacters::alphanumerics().adding("-._~");
    return "/order_success.html?skipType=2&gopay=1&pfrom=1&orderId=" + orderId
        + "&lotteryType="
          "%E5%8F%8C%E8%89%B2%E7%90%83&num=4&times=1&payType=%E5%9C%A8%E7%BA%BF%E6%94%AF%E4%BB%98&pay=8&paied=2"
          "&ReturnURL="
        + Text::percentEscape(returnURL, valueAllowed);
}

}

DEMO_STORE_ROUTES(lottery)
{
    store.route("GET", "/index.php", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState& state) {
        if (call.field("ctl") == "guaguacard")
            return demoScratchCardPage(call);
        auto act = call.field("act").value_or("");
        std::string page;
        if (act == "index") {
            page = lotteryDemoPage("彩票大厅",
                "<h1>彩票大厅</h1><a href=\"" + std::string(lotteryDemoPickLink)
                    + "\">双色球</a><p>每周二、四、日开奖</p>");
        } else if (act == "pick") {
            page = call.field("pt")
                ? lotteryDemoPage(call.field("pt") == "1" ? "近期开奖" : "玩法介绍", "<p>第2026145期</p>")
                : lotteryDemoPage("双色球选号",
                    "<p>红球 03 08 15 21 27 33 蓝球 09</p><a href=\"/index.php?ctl=lottery&act=betting&lott_id=1001"
                    "&issue=2026145\">去投注</a>");
        } else if (act == "betting") {
            page = lotteryDemoPage("投注确认",
                "<p>4注 共8元</p><a href=\"" + lotteryDemoOrderLink(call.host, demoLotteryPlaceOrder(state))
                    + "\">确认投注</a>");
        } else if (act == "myLottery") {
            page = lotteryDemoPage("我的彩票", "<p>CP2026121700001 双色球 4注 待开奖</p>");
        } else {
            page = lotteryDemoPage("彩票", "<p>彩票</p>");
        }
        return DemoReply { .contentType = "text/html; charset=utf-8", .body = page };
    });
}

// Each betting page places the run's next order: 8.00 to pay online.
std::string demoLotteryPlaceOrder(DemoState& state)
{
    auto& section = state.section("lottery");
    auto number = DemoJson::integer(section, "orderCount", 0) + 1;
    section["orderCount"] = number;
    auto digits = std::to_string(number);
    auto orderId = "CP20261217" + std::string(5 - std::min<size_t>(5, digits.size()), '0') + digits;
    section["orders"][orderId] = { { "payAmount", "8.00" } };
    return orderId;
}

std::optional<std::string> demoLotteryOrderAmount(DemoState& state, const std::string& orderId)
{
    auto& orders = state.section("lottery")["orders"];
    if (!orders.is_object() || !orders.contains(orderId))
        return std::nullopt;
    return orders[orderId].value("payAmount", std::string());
}
