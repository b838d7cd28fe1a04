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

namespace DemoCatalogue {

const std::vector<ShopCoupon>& shopCoupons()
{
    // The store's codes keep the numbers earlier sheets gave them, which the members' collected lists hold.
    static const std::vector<ShopCoupon> coupons {
        { "C200", "tulo", "20", "199", false },
        { "C201", "tulo", "50", "399", false },
        { "C202", "tulo", "100", "999", false },
        { "C203", "tulo", "200", "1999", true },
        { "C210", "bbc", "10", "100", false },
        { "C211", "bbc", "30", "300", false },
    };
    return coupons;
}

const ShopCoupon* shopCouponOf(const std::string& code)
{
    auto dash = code.find('-');
    for (const auto& coupon : shopCoupons()) {
        if (code.substr(0, dash) != coupon.code)
            continue;
        // A goods' code is only one its sheet gives: a SKU its shop sells, so no made-up code is another coupon.
        if (dash != std::string::npos && shopCouponCode(coupon, code.substr(dash + 1)) != code)
            return nullptr;
        return &coupon;
    }
    return nullptr;
}

std::string shopCouponCode(const ShopCoupon& coupon, const std::string& skuID)
{
    const auto* goods = skuID.empty() ? nullptr : cartGoodsOfSku(skuID);
    if (!goods || DemoJson::string(*goods, "shop") != coupon.shop)
        return coupon.code;
    return std::string(coupon.code) + "-" + skuID;
}

const Json* shopCouponGoods(const std::string& code)
{
    auto dash = code.find('-');
    return dash == std::string::npos ? nullptr : cartGoodsOfSku(code.substr(dash + 1));
}

}

DEMO_STORE_ROUTES(goodsSide)
{
    store.route("POST", "/mobile/product/canGetTickets.jsp", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState& demoState) {
            auto body = call.body();
            bool marketplace = body.is_object() && body.value("productType", Json(0)) == Json(1);
            // The sheet is the shop's whose goods page asks: the one its merchant id names (the overseas shop offers
            // no coupons), else the marketplace shop's for a marketplace goods and the store's own for the others.
            std::string kind = marketplace ? "bbc" : "tulo";
            std::string shopName = DemoCatalogue::ownShopName();
            for (const auto& shop : DemoCatalogue::shops()) {
                if (marketplace && shop.kind == kind)
                    shopName = shop.name;
            }
            if (const auto* shop = marketplace ? DemoCatalogue::shopOf(DemoJson::string(body, "merchantId")) : nullptr) {
                kind = shop->kind;
                shopName = shop->name;
            }
            Json tickets = Json::array();
            // What the member collected; a guest collected nothing.
            auto collected = call.user.empty()
                ? Json::array()
                : DemoMember::ownList(demoState.section("couponSheet"), "collected", call.user);
            // The sheet offers the coupons of the shop that sells the goods, each as the wallet then holds it. The
            // own shop's goods page says its coupons are for its goods alone, so there each code names the goods.
            auto skuID = marketplace ? std::string() : DemoJson::string(body, "skuId");
            int number = 0;
            for (const auto& coupon : DemoCatalogue::shopCoupons()) {
                if (std::string(coupon.shop) != kind)
                    continue;
                auto code = DemoCatalogue::shopCouponCode(coupon, skuID);
                bool isCollected = collected.is_array()
                    && std::find(collected.begin(), collected.end(), code) != collected.end();
                tickets.push_back({ { "ticketName", "店铺券" + std::to_string(++number) },
                    { "activeId", "A" + std::string(coupon.code).substr(1) }, { "code", code },
                    { "denomination", coupon.amount }, { "currentNum", coupon.isGone ? "0" : "100" },
                    { "ticketState",
                        isCollected         ? 2
                            : coupon.isGone ? 1
                                            : 0 },
                    { "limitprice", std::string("满") + coupon.threshold + "减" + coupon.amount },
                    { "effectiveDate",
                        DemoClock::day(DemoCatalogue::shopCouponFromDays, "%Y.%m.%d") + "-"
                            + DemoClock::day(DemoCatalogue::shopCouponToDays, "%Y.%m.%d") } });
            }
            return DemoReply::json({ { "isSuccess", "Y" }, { "ticketType", marketplace ? 1 : 3 },
                { "merchantId", DemoJson::string(body, "merchantId") },
                { "merchantName", shopName },
                { "tickets", tickets } });
        });
    store.route(
        "POST", "/mobile/product/smartBuy.jsp", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState&) {
            auto skuID = DemoJson::string(call.body(), "skuID");
            const auto* goods = DemoCatalogue::cartGoodsOfSku(skuID);
            Json list = Json::array();
            // Each other site sells the goods dearer by its own share of the goods page's price, so a comparison
            // saves in proportion to what the goods costs; a saving below a cent is no comparison and is not listed.
            auto price = goods ? Decimal::fromString(DemoJson::text(
                             DemoCatalogue::goodsPageSku(DemoJson::text(*goods, "goodsNo"), skuID), "shownPrice"))
                               : Decimal::notANumber();
            if (goods && goods->value("shop", "") == "tulo" && !price.isNaN()) {
                const std::pair<const char*, const char*> sites[] = { { "云购网", "0.05" }, { "优品汇", "0.03" } };
                const char* seenAt[] = { "2026-12-16 20:15:32", "2026-12-17 08:02:09" };
                for (size_t index = 0; index < std::size(sites); ++index) {
                    auto saving = (price * Decimal::fromString(sites[index].second)).roundedToScale(2, RoundingMode::Down);
                    if (saving < Decimal::fromString("0.01"))
                        continue;
                    auto reduce = DemoCatalogue::moneyText(saving);
                    auto origin = DemoCatalogue::moneyText(price + saving);
                    list.push_back({ { "productID", goods->value("goodsNo", "") }, { "skuID", skuID },
                        { "sbOriginName", sites[index].first }, { "sbOriginPrice", origin },
                        { "sbReducePrice", reduce }, { "sbOriginPriceDesc", "￥" + origin },
                        { "sbReducePriceDesc", "￥" + reduce }, { "sbTime", seenAt[index] } });
                }
            }
            // The prices were seen on the two days before today.
            return DemoReply::json({ { "isSuccess", "Y" }, { "totalCount", list.size() }, { "totalPage", 1 },
                { "pageSize", 10 }, { "currentPage", 1 }, { "smartBuyList", DemoClock::placed(list, "2026-12-18") } });
        });
}
