#include "src/catalog/goodslist/GoodsEntry.h"

#include "src/foundation/TLBMoneyCompute.h"

#include "platform/core/Decimal.h"

#include <nlohmann/json.hpp>

namespace GoodsEntry {

std::string priceText(const Json& entry)
{
    // Compared as decimals: in single precision two prices a fen apart above about ¥131,072 would read as one.
    // A missing or unreadable price counts as 0.
    auto priceOf = [&](const char* key) {
        auto price = entry.is_object() && entry.contains(key) ? TLBMoneyCompute::amountOf(entry[key]) : Decimal::zero();
        return price.isNaN() ? Decimal::zero() : price;
    };
    // An entry with one bound shows that one: a range with a missing end would read "￥-99" or "￥59-".
    auto isThere = [&](const char* key) {
        return entry.is_object() && entry.contains(key) && !TLBMoneyCompute::amountOf(entry[key]).isNaN()
            && !JsonField::description(entry, key).empty();
    };
    bool hasLowest = isThere("lowestSalePrice");
    if (hasLowest != isThere("highestSalePrice")) {
        const char* key = hasLowest ? "lowestSalePrice" : "highestSalePrice";
        return priceOf(key) <= Decimal::zero() ? "暂无价格" : "￥" + TLBMoneyCompute::readableAmount(entry, key);
    }
    auto lowest = priceOf("lowestSalePrice");
    auto highest = priceOf("highestSalePrice");
    if (lowest != highest)
        return "￥" + TLBMoneyCompute::readableAmount(entry, "lowestSalePrice") + "-"
            + TLBMoneyCompute::readableAmount(entry, "highestSalePrice");
    if (lowest <= Decimal::zero())
        return "暂无价格";
    return "￥" + TLBMoneyCompute::readableAmount(entry, "lowestSalePrice");
}

bool isOverseas(const Json& entry) { return JsonField::description(entry, "marketTag") == "1"; }

std::optional<std::string> promoTagsType(const Json& entry)
{
    if (!entry.is_object())
        return std::nullopt;
    auto tags = entry.find("promoTags");
    if (tags == entry.end() || !tags->is_object() || tags->empty())
        return std::nullopt;
    return JsonField::description(*tags, "promoType");
}

}
