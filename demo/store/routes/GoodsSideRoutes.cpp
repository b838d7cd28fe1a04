// The goods page's side replies: the coupons that can be collected and the smart-buy price comparison.

#include "demo/store/DemoClock.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoMember.h"

#include "platform/core/Decimal.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {
}

DEMO_STORE_ROUTES(goodsSide)
{
    store.route("POST", "/mobile/product/canGetTickets.jsp", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState& demoState) {
            auto body = call.body();
            bool marketplace = body.is_object() && body.value("productType", Json(0)) == Json(1);
            Json tickets = Json::array();
            const char* names[] = { "满199减20", "满399减50", "满999减100", "满1999减200" };
            // The fourth is gone by the time it is collected; the coupon routes record what was collected.
            // What the member collected; a guest collected nothing.
            auto collected = call.user.empty()
                ? Json::array()
                : DemoMember::ownList(demoState.section("couponSheet"), "collected", call.user);
            for (int state = 0; state < 4; ++state) {
                auto code = "C20" + std::to_string(state);
                bool isCollected
                    = collected.is_array() && std::find(collected.begin(), collected.end(), code) != collected.end();
                tickets.push_back({ { "ticketName", std::string("店铺券") + std::to_string(state + 1) },
                    { "activeId", "A20" + std::to_string(state) }, { "code", code },
                    { "denomination", std::to_string((state + 1) * 20) }, { "currentNum", "100" },
                    { "ticketState", isCollected ? 2 : state % 3 }, { "limitprice", names[state] },
                    { "effectiveDate", DemoClock::day(-5, "%Y.%m.%d") + "-" + DemoClock::day(55, "%Y.%m.%d") } });
            }
            return DemoReply::json({ { "isSuccess", "Y" }, { "ticketType", marketplace ? 1 : 3 },
                { "merchantId", DemoJson::string(body, "merchantId") },
                { "merchantName", marketplace ? "云川数码旗舰店" : DemoCatalogue::ownShopName() },
                { "tickets", tickets } });
        });
    store.route(
        "POST", "/mobile/product/smartBuy.jsp", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState&) {
            auto skuID = DemoJson::string(call.body(), "skuID");
            const auto* goods = DemoCatalogue::cartGoodsOfSku(skuID);
            Json list = Json::array();
            // Each other site's price is the goods page's price and the saving it shows over it.
            auto price = goods ? Decimal::fromString(DemoJson::text(
                             DemoCatalogue::goodsPageSku(DemoJson::text(*goods, "goodsNo"), skuID), "shownPrice"))
                               : Decimal::notANumber();
            if (goods && goods->value("shop", "") == "tulo" && !price.isNaN()) {
                const std::pair<const char*, const char*> sites[] = { { "云购网", "10.00" }, { "优品汇", "5.50" } };
                const char* seenAt[] = { "2026-12-16 20:15:32", "2026-12-17 08:02:09" };
                for (size_t index = 0; index < std::size(sites); ++index) {
                    auto saving = Decimal::fromString(sites[index].second);
                    auto origin = DemoCatalogue::moneyText(price + saving);
                    list.push_back({ { "productID", goods->value("goodsNo", "") }, { "skuID", skuID },
                        { "sbOriginName", sites[index].first }, { "sbOriginPrice", origin },
                        { "sbReducePrice", sites[index].second }, { "sbOriginPriceDesc", "￥" + origin },
                        { "sbReducePriceDesc", std::string("￥") + sites[index].second },
                        { "sbTime", seenAt[index] } });
                }
            }
            // The prices were seen on the two days before today.
            return DemoReply::json({ { "isSuccess", "Y" }, { "totalCount", list.size() }, { "totalPage", 1 },
                { "pageSize", 10 }, { "currentPage", 1 }, { "smartBuyList", DemoClock::placed(list, "2026-12-18") } });
        });
}
