#include "src/promotions/activity/TLRushBuyGoodsEntry.h"

#include "src/foundation/TLBMoneyCompute.h"

#include "platform/core/Decimal.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace TLRushBuyGoodsEntry {

namespace {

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
    if (!list.is_array())
        return entries;
    for (auto& element : list)
        entries.push_back(std::make_shared<Json>(element));
    return entries;
}

long long integerOf(const Json& entry, std::string_view key)
{
    auto value = valueOf(entry, key);
    if (!value)
        return 0;
    if (value->is_number_integer())
        return JsonNumber::integerOr(*value, 0LL);
    if (value->is_number_float()) {
        double number = value->get<double>();
        // A time or count beyond the range is no reading at all here, not its nearest limit.
        if (!(number > -9.2e18 && number < 9.2e18))
            return 0;
        return JsonNumber::integerOr(*value, 0LL);
    }
    if (value->is_boolean())
        return value->get<bool>() ? 1 : 0;
    if (value->is_string())
        return std::strtoll(value->get_ref<const std::string&>().c_str(), nullptr, 10);
    return 0;
}

long long secondsOf(const Json& entry, std::string_view key)
{
    long long seconds = integerOf(entry, key);
    return seconds < 0 ? 0 : seconds;
}

std::string twoDecimalPrice(const Json& entry, std::string_view key)
{
    return TLBMoneyCompute::twoPlaces(JsonField::textOrNumber(entry, key));
}

std::pair<std::string, std::string> priceParts(const std::string& twoDecimals)
{
    auto point = twoDecimals.find('.');
    if (point == std::string::npos)
        return { twoDecimals, "" };
    return { twoDecimals.substr(0, point), twoDecimals.substr(point + 1) };
}

std::string quantityPrefix(const Json& entry) { return integerOf(entry, "rushBuyState") != 0 ? "仅剩 : " : "限量 : "; }

long long quantityCount(const Json& entry)
{
    return integerOf(entry, integerOf(entry, "rushBuyState") != 0 ? "remainNum" : "limitNum");
}

std::string discountText(const Json& entry)
{
    auto value = valueOf(entry, "discountRate");
    return " " + (value ? JsonDescription::describe(*value) : std::string()) + "折";
}

bool hasRushBuyItemId(const Json& entry)
{
    auto value = valueOf(entry, "rushBuyItemId");
    return value && !value->is_null();
}

}
