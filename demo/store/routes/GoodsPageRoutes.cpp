// The goods page's checks before a purchase leaves it (buy now, energy-saving subsidy). The buy-now check
// answers from the catalogue the page itself reads: what the page shows off sale or out of stock, or what the cart
// would refuse (a reserved goods before its rush), is not bought either. A buy-now that passes puts its goods alone
// into the member's checkout, of the business type the goods page sells it by: the fill order, its submission and
// the order then hold that goods and nothing of the cart.

#include "demo/store/DemoClock.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"

#include <nlohmann/json.hpp>

#include <variant>

namespace {

std::string goodsPageBodyText(const Json& body, const char* key)
{
    return body.is_object() && body.contains(key) ? DemoJson::text(body, key) : "";
}

// The business type the goods page buys that SKU by: 9 a physical gift card, 10 an electronic one, 11 a contract
// phone, 8 any other goods.
std::string goodsPageBuyType(const Json& sku)
{
    auto goodsType = DemoJson::text(sku, "goodsType");
    if (goodsType == "103")
        return "9";
    if (goodsType == "104")
        return "10";
    return DemoJson::text(sku, "teleId").empty() ? "8" : "11";
}

// The contract a phone is bought under: the number chosen, the plan and the area the number joins the network in.
std::variant<Json, std::string> goodsPageContract(const Json& body, const Json& sku)
{
    auto number = goodsPageBodyText(body, "mobileNumber");
    if (number.empty())
        return std::string("请选择手机号码");
    if (!DemoJson::isMobileNumber(number) || !DemoCatalogue::isOfferedTeleNumber(number))
        return std::string("该号码不可选，请重新选择");
    auto plan = DemoJson::text(sku, "teleId");
    if (goodsPageBodyText(body, "setMeal") != plan || goodsPageBodyText(body, "buyWay") != plan)
        return std::string("该套餐不可办理，请重新选择");
    // The number is held for this purchase from now, for the time its picker states.
    return Json { { "mobileNumber", number }, { "setMealName", DemoJson::text(sku, "teleInfo") },
        { "area", DemoCatalogue::regionName(goodsPageBodyText(body, "netInArea")) },
        { "heldAt", static_cast<long long>(DemoClock::now()) } };
}

// The refusal of buying that SKU at once; nothing for a goods the page sells.
std::optional<std::string> goodsPageBuyRefusal(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    // No goods is bought in a count that is not a whole number of pieces.
    auto count = DemoJson::piecesAsked(body, "buyCount");
    if (!count)
        return std::string("购买数量有误");
    auto goodsNo = goodsPageBodyText(body, "goodsNo");
    auto skuID = goodsPageBodyText(body, "skuID");
    const auto& sku = DemoCatalogue::goodsPageSku(goodsNo, skuID);
    if (sku.is_null() || !DemoCatalogue::cartGoodsOfSku(skuID))
        return std::string("该商品不存在或已下架");
    // The page names the kind of purchase by the goods; a card is never bought as another goods, nor goods as a card.
    if (goodsPageBodyText(body, "businessType") != goodsPageBuyType(sku))
        return std::string("该商品不能以此方式购买");
    if (DemoJson::text(sku, "isOnSale") == "N")
        return "该商品已下架，暂不能立即购买";
    if (DemoJson::text(sku, "isAvailable") == "N")
        return "该商品库存不足，暂不能立即购买";
    // A purchase at once is of pieces a cart line could hold.
    if (auto refusal = DemoCatalogue::cartCountRefusal(skuID, *count))
        return refusal;
    return DemoCatalogue::cartRefusal(skuID, state, call.user, *count);
}

}

DEMO_STORE_ROUTES(goodsPage)
{
    store.route("POST", "/mobile/order/cart/cartSingleAdd.jsp", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState& state) {
            if (call.user.empty())
                return DemoReply::sessionExpired();
            if (auto refusal = goodsPageBuyRefusal(call, state))
                return DemoReply::failure(*refusal);
            auto body = call.body();
            auto sku
                = DemoCatalogue::goodsPageSku(goodsPageBodyText(body, "goodsNo"), goodsPageBodyText(body, "skuID"));
            auto type = goodsPageBuyType(sku);
            Json contract;
            if (type == "11") {
                auto made = goodsPageContract(body, sku);
                if (auto* refusal = std::get_if<std::string>(&made))
                    return DemoReply::failure(*refusal);
                contract = std::get<Json>(made);
            }
            DemoCatalogue::checkoutBuyNow(call.user, state, type,
                { { "skuID", DemoJson::text(sku, "skuID") }, { "count", *DemoJson::piecesAsked(body, "buyCount") } },
                contract);
            return DemoReply::json({ { "isSuccess", "Y" } });
        });
    // The subsidy is of a goods its page offers it on, bought in whole pieces.
    store.route("POST", "/mobile/order/cart/validateAllowance.jsp", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState&) {
            auto body = call.body();
            auto sku
                = DemoCatalogue::goodsPageSku(goodsPageBodyText(body, "goodsNo"), goodsPageBodyText(body, "skuID"));
            if (DemoJson::text(sku, "hasSubsidy") != "Y")
                return DemoReply::failure("该商品不参加节能补贴");
            auto count = DemoJson::piecesAsked(body, "buyCount");
            if (!count)
                return DemoReply::failure("购买数量有误");
            if (auto refusal = DemoCatalogue::cartCountRefusal(DemoJson::text(sku, "skuID"), *count))
                return DemoReply::failure(*refusal);
            return DemoReply::json({ { "isSuccess", "Y" } });
        });
}
