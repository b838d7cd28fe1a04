#pragma once

#include "platform/core/Json.h"

#include <optional>
#include <string>
#include <vector>

class DemoState;
struct DemoCall;

namespace DemoCatalogue {
struct Shop;
}

// What the run's members bought of a group-buy, flash-sale or presale activity, which its pages count with what the store sold
// before the run. A single-item order keeps the activity it was placed under. Its pieces leave the activity's stock
// when the order is made and come back when it is cancelled or its time to pay runs out, so two members never both
// order the last pieces; its member counts among the buyers once its fill order paid it in full or the payment
// provider was paid for it.
namespace DemoActivitySales {

struct Paid {
    long long members { 0 }; // Each member with at least one paid order of the activity, once.
};

Paid paidOf(DemoState& state, const std::string& activityId);
// The pieces every member's orders of the activity hold that were not cancelled, paid or still to pay: what its
// stock no longer has.
long long takenOf(DemoState& state, const std::string& activityId);
// The pieces of the SKU the activity has left, the one figure its page, its area stock, its SKU sheet, the single
// cart and the fill order read; nothing where the activity does not sell that SKU. `type` is the business type of
// the single cart: "2" group buy, "3" flash sale.
std::optional<long long> piecesLeft(
    DemoState& state, const std::string& type, const std::string& activityId, const std::string& skuID);
// The pieces the store's offer of the SKU has left under the activity, its orders taken off, before any page of the
// activity is read: what the group-buy page marks a SKU sold out by.
long long offerLeft(DemoState& state, const std::string& type, const std::string& activityId, const std::string& skuID);
// The pieces the member's orders of the activity hold that were not cancelled, paid or still to pay: what its
// per-person limit ("每人限购3件") already counts of that member.
long long heldBy(const DemoCall& call, DemoState& state, const std::string& activityId);
// The store's refusal of `count` more pieces where `left` are left and the member holds `held` of a per-person limit
// of `limit` (0 none): sold out, over the limit, more than are left; nothing when they can be had.
std::optional<std::string> refusal(long long left, long long count, long long limit, long long held);

// An activity of the store's own group-buy web page as its single cart sells it: the SKU, its goods' number and name,
// the price, the per-person limit (0 none), the pieces left and the pieces the page's link puts in the cart.
struct PageOffer {
    std::string activityId;
    std::string type; // "2" group buy, "3" flash sale.
    std::string skuID;
    std::string goodsNo;
    std::string name;
    std::string price;
    long long limit { 0 };
    long long left { 0 };
    long long buyCount { 1 };
};
std::vector<PageOffer> webPageOffers(DemoState& state);

// A SKU's entry on the goods page of the activity as that page shows it ("skuGrouponBuyPrice",
// "everyoneLimitBuyNum", "saleState"...), with "shopName" the shop the page names ("" the store's own): the group-buy
// page (defined with its routes) and the flash-sale page (defined with its routes). Null where that page does not
// show the activity's SKU (an activity of a store page of its own); an empty object where the group-buy page shows
// the activity and does not sell that SKU.
Json groupBuyPageSku(DemoState& state, const std::string& activityId, const std::string& skuID);
// The entry of that SKU in an activity page's reply ("skuList", "isBbc", "bbcShopInfo"), as those two give it; null
// for a SKU the reply does not hold.
Json pageSku(const Json& page, const std::string& skuID);
Json flashSalePageSku(DemoState& state, const std::string& itemId, const std::string& skuID);

// The shop that sells the catalogue's goods of that SKU, the one its goods page names: null for the store's own shop
// and for a SKU the catalogue does not hold. Every page of an activity, its lists, its fill order and its order name
// this one shop, so a channel never sells a goods under a shop its goods page does not name.
const DemoCatalogue::Shop* shopOfSku(const std::string& skuID);
// Marks an activity page's reply ("isBbc", "bbcShopInfo") with the shop that sells the catalogue's goods of that SKU;
// a page of goods the catalogue does not hold keeps the marks it has.
void markShopOfSku(Json& reply, const std::string& skuID);
}
