#pragma once

#include "platform/core/Decimal.h"
#include "platform/core/Json.h"

#include <string>
#include <vector>

class DemoState;
struct DemoCall;
struct DemoReply;

// The goods the demo store's cart can hold, shared by the cart routes and the goods-page routes.
//
// Each goods is a JSON object: "skuID", "goodsNo", "skuName", "price" (decimal text), "shop" ("tulo" the store's
// own shop, "bbc" the marketplace shop, "haiwai" the overseas shop), optionally "group" (a goods group of its
// shop), "seed" (the count a fresh cart starts with), "refuse" (the reason the store gives instead of taking
// it), "appliedRate" (the overseas tariff rate) and "line" (further fields of its cart line).
namespace DemoCatalogue {

// Every goods the cart knows, the cart's own demo lines first.
const Json& cartGoods();
// The goods of that SKU; null when the catalogue has none.
const Json* cartGoodsOfSku(const std::string& skuID);
// The goods-page goods that the cart can take as well (defined with the goods-page routes).
Json productCartGoods();

// The checkout's view of the user's cart (defined with the cart routes): the selected lines of the ordinary shops,
// each {"skuID", "count"}, and the removal of the ordered SKUs after a submission.
Json cartSelectedOrdinaryLines(const std::string& user, DemoState& state);
void cartRemoveOrderedLines(const std::string& user, DemoState& state, const std::vector<std::string>& skuIDs);
// Puts lines {"skuID", "count"} of known goods into the user's cart, selected, adding to a line of the same SKU.
void cartAddLines(const std::string& user, DemoState& state, const Json& lines);

// The add-on goods of the promotions (defined with the add-on routes), each {"goodsNo", "skuID", "name", "price",
// "shop"}: goods of the catalogue with one SKU each.
Json couDanCatalogueGoods();
// The search service's add-on search ("/p/wapSearch?from=coudan"): the goods counting towards the promotion
// "shoppingCartActivityId", by "catId", sorted by "sortBy" and paged, with their category tree.
DemoReply couDanSearch(const DemoCall& call);

// Money as the store writes it: two places after the separator.
std::string moneyText(const Decimal& amount);

}
