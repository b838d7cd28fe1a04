#pragma once

#include "platform/core/Json.h"

#include <string>

class DemoState;

// What the run's members bought of a group-buy or flash-sale activity, which its pages count with what the store sold
// before the run. A single-item order keeps the activity it was placed under; it counts once its fill order paid it
// in full or the payment provider was paid for it.
namespace DemoActivitySales {

struct Paid {
    long long members { 0 }; // Each member with at least one paid order of the activity, once.
    long long pieces { 0 }; // The pieces of those orders.
};

Paid paidOf(DemoState& state, const std::string& activityId);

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

}
