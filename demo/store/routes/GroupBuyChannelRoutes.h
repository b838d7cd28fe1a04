#pragma once

#include "platform/core/Json.h"

#include <optional>
#include <string>
#include <vector>

class DemoState;

// The group-buy channel's content page, served through the content routes of the home page.
namespace GroupBuyChannelDemo {

// What the marketplace shop's group buy promises of its delivery: the shop's free delivery, which its fill order's
// delivery screen offers for any count.
inline constexpr const char* shopDeliveryWords = "商家包邮";

// How many pieces of an activity's goods a member buys, counted over its orders: what its goods page shows, its add
// refuses beyond, and the activity pages' rules state.
inline constexpr long long perPersonLimit = 3;

// The channel page for its page key; nothing for any other key.
std::optional<Json> contentPage(const std::string& keyProms, DemoState& state);

// A group-buy activity as every page of it shows it: the SKU its lists show first, that SKU's name as its goods page
// gives it (the goods' name, colour and size: two SKUs of one goods are never listed alike), that colour and size,
// picture address and its
// own price, the group price, and the sale state on the app's clock (0 not started, 1 on sale, 3 ended) with
// the seconds left to its start and to its end (for one not started, its first round); whether the store sells it
// itself, not a marketplace shop.
struct Activity {
    std::string itemId;
    std::string skuID;
    std::string name;
    std::string colour;
    std::string size;
    std::string picture;
    std::string regularPrice;
    std::string price;
    int saleState { 1 };
    long long toBeginSeconds { 0 };
    long long remainingSeconds { 0 };
    bool isSelfRun { true };
};

// The store's group-buy activities, in the channel's order: those whose goods page shows goods to sell (one being
// updated shows none, so no list offers it).
std::vector<Activity> activities(DemoState& state);
// The activity of that id; nothing for one the store does not run.
std::optional<Activity> activity(DemoState& state, const std::string& itemId);

// What an activity's pages promise of its delivery, as its fill order charges it: the marketplace shop's free
// delivery, the store's own rule from ¥99 for the store's own goods.
inline std::string deliveryWords(const std::optional<Activity>& activity)
{
    return activity && !activity->isSelfRun ? shopDeliveryWords : "满99元免运费";
}

// How many people joined the group-buy activity: the one figure its lists and its page show. The store's shoppers
// joined before the run; a member of the run counts once it paid an order of the activity, once however many it paid.
long long boughtCount(DemoState& state, const std::string& activityId);

}
