// The goods page's checks before a purchase leaves it (buy now, gift, energy-saving subsidy). The buy-now check
// answers from the catalogue the page itself reads: what the page shows off sale or out of stock, or what the cart
// would refuse (a reserved goods before its rush), is not bought either.

#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"

#include <nlohmann/json.hpp>

namespace {

std::string goodsPageBodyText(const Json& body, const char* key)
{
    return body.is_object() && body.contains(key) ? DemoJson::text(body, key) : "";
}

DemoReply goodsPageCheckPassed(const DemoCall&, DemoState&) { return DemoReply::json({ { "isSuccess", "Y" } }); }

// The refusal of buying that SKU at once; nothing for a goods the page sells. A goods the page does not know (a
// telecom plan, a card) is left to its own fill order.
std::optional<std::string> goodsPageBuyRefusal(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    // No goods is bought in a count that is not a whole number of pieces.
    auto count = DemoJson::piecesAsked(body, "buyCount");
    if (!count)
        return std::string("购买数量有误");
    auto goodsNo = goodsPageBodyText(body, "goodsNo");
    auto skuID = goodsPageBodyText(body, "skuID");
    auto sku = DemoCatalogue::goodsPageSku(goodsNo, skuID);
    if (sku.is_null())
        return std::nullopt;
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
            if (auto refusal = goodsPageBuyRefusal(call, state))
                return DemoReply::failure(*refusal);
            return DemoReply::json({ { "isSuccess", "Y" } });
        });
    store.route("POST", "/mobile/order/cart/validateAllowance.jsp", DemoStore::Access::Anyone, goodsPageCheckPassed);
}
