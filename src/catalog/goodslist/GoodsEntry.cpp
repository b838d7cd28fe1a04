#include "src/catalog/goodslist/GoodsEntry.h"

#include <nlohmann/json.hpp>

namespace GoodsEntry {

std::string textOf(const Json& entry, const char* key)
{
    if (!entry.is_object())
        return {};
    auto found = entry.find(key);
    if (found == entry.end() || found->is_null())
        return {};
    return JsonDescription::describe(*found);
}

std::string priceText(const Json& entry)
{
    auto priceOf = [&](const char* key) {
        return entry.is_object() && entry.contains(key) ? JsonDescription::floatValue(entry[key]) : 0.0f;
    };
    float lowest = priceOf("lowestSalePrice");
    float highest = priceOf("highestSalePrice");
    if (lowest != highest)
        return "￥" + textOf(entry, "lowestSalePrice") + "-" + textOf(entry, "highestSalePrice");
    if (lowest <= 0)
        return "暂无价格";
    return "￥" + textOf(entry, "lowestSalePrice");
}

bool isOverseas(const Json& entry) { return textOf(entry, "marketTag") == "1"; }

std::optional<std::string> promoTagsType(const Json& entry)
{
    if (!entry.is_object())
        return std::nullopt;
    auto tags = entry.find("promoTags");
    if (tags == entry.end() || !tags->is_object() || tags->empty())
        return std::nullopt;
    return textOf(*tags, "promoType");
}

}
