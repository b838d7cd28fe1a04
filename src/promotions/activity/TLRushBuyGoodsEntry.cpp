/*
 * Turns the JSON dictionaries of a rush-buy list into the texts and numbers shown for one goods.
 * entriesOf wraps the list's elements in shared pointers, and the other functions read a value
 * from one such entry or split a finished price text. No function here keeps state, so they can be
 * called in any order.
 */
#include "src/promotions/activity/TLRushBuyGoodsEntry.h"

#include "src/foundation/ReplyList.h"
#include "src/foundation/TLBMoneyCompute.h"

#include "platform/core/Decimal.h"

#include <nlohmann/json.hpp>

namespace TLRushBuyGoodsEntry {

namespace {

    // The pointer leads into the entry itself, so it holds only while that value stays in place.
    const Json* valueOf(const Json& entry, std::string_view key)
    {
        if (!entry.is_object())
            return nullptr;
        auto found = entry.find(std::string(key));
        return found == entry.end() ? nullptr : &*found;
    }

}

std::vector<RushBuyEntry> entriesOf(const Json& list)
{
    std::vector<RushBuyEntry> entries;
    for (auto& element : ReplyList::objectsOf(list))
        entries.push_back(std::make_shared<Json>(std::move(element)));
    return entries;
}

long long secondsOf(const Json& entry, std::string_view key)
{
    long long seconds = JsonField::longLongValue(entry, key);
    return seconds < 0 ? 0 : seconds;
}

std::string twoDecimalPrice(const Json& entry, std::string_view key)
{
    return TLBMoneyCompute::twoPlacesOrUnknown(JsonField::textOrNumber(entry, key));
}

std::pair<std::string, std::string> priceParts(const std::string& twoDecimals)
{
    // "99.00" gives "99" and "00"; a text without a point comes back whole, with empty decimals.
    auto point = twoDecimals.find('.');
    if (point == std::string::npos)
        return { twoDecimals, "" };
    return { twoDecimals.substr(0, point), twoDecimals.substr(point + 1) };
}

std::string quantityPrefix(const Json& entry)
{
    return JsonField::longLongValue(entry, "rushBuyState") != 0 ? "仅剩 : " : "限量 : ";
}

long long quantityCount(const Json& entry)
{
    // Tests the state just as quantityPrefix does, so that the word and the number speak of the
    // same quantity.
    return JsonField::longLongValue(
        entry, JsonField::longLongValue(entry, "rushBuyState") != 0 ? "remainNum" : "limitNum");
}

std::string discountText(const Json& entry)
{
    auto value = valueOf(entry, "discountRate");
    return " " + (value ? JsonDescription::describe(*value) : std::string()) + "折";
}

bool hasRushBuyItemId(const Json& entry)
{
    auto value = valueOf(entry, "rushBuyItemId");
    // A key that is there but holds JSON null counts as missing.
    return value && !value->is_null();
}

}
