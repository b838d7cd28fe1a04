#pragma once

#include "platform/core/Json.h"

#include <optional>
#include <string>

class DemoState;
struct DemoCall;

// The rush-buy channel's content pages, served through the content routes of the home page: the channel page, the
// pages of its time slots and of its brand sales, and their further goods. Times follow the run's clock; the
// slots are placed around the first ask for the channel page in the store's state.
namespace RushBuyDemo {

// The pieces a member who reserved a goods of the reservation-purchase list buys in its rush, as the list's rules say.
inline constexpr long long reservationPersonLimit = 1;

// The page of a rush-buy page key; nothing for any other key.
std::optional<Json> contentPage(const std::string& keyProms, DemoState& state);
// The further goods of a rush-buy page ("keyProms" and the anchor "goodsId"); nothing for any other page.
std::optional<Json> moreGoods(const DemoCall& call, DemoState& state);
// A goods of the channel's pages by its rush-buy item id ("R-", its page's key, "-g" or "-t" and its number), as its
// page lists it, in its slot's or brand sale's state on the store's clock; nothing for any other id.
std::optional<Json> channelGoods(const std::string& itemId, DemoState& state);
// The item whose stock and per-person limit a rush item sells under: a slot's hot three ("R-qgSlot1-t2") are the first
// goods of its list ("R-qgSlot1-g2"), the same goods on the same slot; any other item is its own.
std::string stockItemId(const std::string& itemId);
// The picture of the channel's goods of that number, as the channel's lists and its goods page show it.
std::string goodsPicture(int number);
// A goods of the activity rush-buy lists and the home page's limited-time buy by its item id ("AR-" or "LB-" and its
// number), as those lists show it; nothing for any other id (defined with the activity rush-buy routes).
std::optional<Json> activityGoods(const std::string& itemId, DemoState& state);
// The per-person limit the rules of an activity list's goods state: the home page's limited-time buy's ("LB-");
// nothing where the list states none, and its page's own limit holds.
std::optional<long long> activityPersonLimit(const std::string& itemId);
// The goods a flash-sale item's page sells ("QG1"...), as that page shows it: "goodsNo", "skuID", "skuName",
// "skuThumbImgUrl", "skuGrouponBuyPrice", "skuOriginalPrice" ("¥" and its goods page's price) and "priceDiscount"
// among them (defined with the flash-sale routes).
Json flashSaleGoods(const std::string& itemId, DemoState& state);
// When the reservation of that SKU started, in seconds on the store's clock: its list and its goods page count its
// phases from here. Each reservation keeps one start in the state, taken when either first showed it (an older state
// file's one start of the list serves every reservation it has no start of). Defined with the flash-sale routes.
long long reservationStart(const std::string& skuID, DemoState& state);
// Whether the member booked the reservation of that SKU in the run, on its list or its goods page (defined with the
// flash-sale routes).
bool reservationIsBooked(const std::string& user, const std::string& skuID, DemoState& state);
// Whether the reservation of that SKU is the member's: booked in the run, or before it by one of the store's older
// members, as the reservation list shows it to the member (defined with the flash-sale routes).
bool reservationIsTheMembers(const std::string& user, const std::string& skuID, DemoState& state);
// The member's newest order of the run that holds the SKU and was not cancelled, paid or still to pay: a reserved
// goods the member has bought, its piece of the rush taken; "" while it has none (defined with the flash-sale routes).
std::string reservationOrder(const std::string& user, const std::string& skuID, DemoState& state);
// The goods of the reservation-purchase list the member booked in the run, newest first, then those the store's older
// members reserved before it, as the account's 我的预约 lists its reservations (defined with the flash-sale routes).
Json reservationsBooked(const DemoCall& call, DemoState& state);
}
