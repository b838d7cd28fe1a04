/*
 * Turns screen-built dictionaries and cart shops into tracking records sent through TLAppCount.
 * For the cart, parserMaiMaData or parserMaiMaDataSkuID first collects product strings,
 * appCountSendState wraps them in a page dictionary, and sendState copies that into the record
 * that goes out. Nothing is kept between the steps, so the caller carries each result to the next
 * one.
 */
#include "src/analytics/tables/TLSC_MaiMa.h"

#include "src/analytics/gateway/TLAppCount.h"
#include "src/analytics/tables/TrackingKit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

using namespace TrackingKit;

TULO_REGISTER_CLASS(TLSC_MaiMa)

namespace {

// Calls the visitor with every goods item whose "goodIsSelected" is "Y", shop by shop.
template <class Visitor> void forEachSelectedGoods(const Json& shops, const Visitor& visit)
{
    // Shops that are not an array, a shop that is not an object and a goods list that is missing
    // or not an array are skipped without error, so the parsers answer an empty array at worst.
    if (!shops.is_array())
        return;
    for (auto& shop : shops) {
        if (!shop.is_object())
            continue;
        auto goodsList = shop.value("shopGoodsList", Json());
        if (!goodsList.is_array())
            continue;
        for (auto& goods : goodsList) {
            // The object test must come first, because value() throws on anything but an object. A
            // missing flag becomes null, which does not equal "Y", so such goods count as not
            // selected.
            if (goods.is_object() && goods.value("goodIsSelected", Json()) == "Y")
                visit(goods);
        }
    }
}

}

void TLSC_MaiMa::sendState(const Json& dictionary, int type)
{
    // This guard runs before any member is read. With type 0 or 4, for example, nothing reaches
    // TLAppCount.
    if (!dictionary.is_object() || type < 1 || type > 3)
        return;
    Json data {
        { "channel", JsonField::description(dictionary, "channel") },
        { "prop1", JsonField::description(dictionary, "prop1") },
        { "prop2", JsonField::description(dictionary, "prop2") },
        { "prop3", JsonField::description(dictionary, "prop3") },
        { "prop4", JsonField::description(dictionary, "prop4") },
        { "prop6", JsonField::description(dictionary, "prop6") },
        { "prop27", JsonField::description(dictionary, "prop27") },
    };
    // The dictionary holds plain "events" and "products", the keys appCountSendState writes; the
    // "&&" prefix is added only here, on the outgoing record. Type 2 leaves both out entirely
    // instead of sending them empty.
    if (type == 1 || type == 3) {
        data["&&events"] = JsonField::description(dictionary, "events");
        data["&&products"] = JsonField::description(dictionary, "products");
    }
    if (type == 3) {
        data["eVar5"] = JsonField::description(dictionary, "eVar5");
        data["eVar6"] = JsonField::description(dictionary, "eVar6");
        data["eVar11"] = JsonField::description(dictionary, "eVar11");
    }
    TLAppCount::sendState(JsonField::description(dictionary, "pageName"), data);
}

void TLSC_MaiMa::sendEvents(const Json&, const Json& data)
{
    // One text serves twice, as the action's name and as its "&&events" member. The first
    // parameter is ignored; only the data's own "events" counts.
    auto events = JsonField::description(data, "events");
    TLAppCount::sendAction(
        events, { { "&&events", events }, { "&&products", JsonField::description(data, "products") } });
}

Json TLSC_MaiMa::parserMaiMaData(const Json& shops)
{
    Json products = Json::array();
    forEachSelectedGoods(shops, [&products](const Json& goods) {
        // The price is the item's "totalPrice" as given, not multiplied by the count. An item with
        // skuID 1001, goodsCount 2 and totalPrice 59.9 gives ";1001;2;59.90".
        products.push_back(productString({ JsonField::description(goods, "skuID"),
            formatInt(JsonDescription::intValue(goods.value("goodsCount", Json()))),
            formatTwoDecimals(JsonDescription::floatValue(goods.value("totalPrice", Json()))) }));
    });
    return products;
}

Json TLSC_MaiMa::parserMaiMaDataSkuID(const Json& shops)
{
    Json products = Json::array();
    forEachSelectedGoods(shops, [&products](const Json& goods) {
        products.push_back(productString({ JsonField::description(goods, "skuID") }));
    });
    return products;
}

Json TLSC_MaiMa::appCountSendState(const Json& products, const Json& superPageName)
{
    // The keys must stay those sendState reads, since it looks each one up by name. Only "prop27"
    // and "products" vary; the remaining members are fixed for the cart page.
    return {
        { "pageName", "购物流程:普通:购物车页" },
        { "channel", "购物流程" },
        { "prop1", "购物流程:普通流程" },
        { "prop2", "购物流程:购物车页" },
        { "prop3", "购物流程:普通流程:购物车页" },
        { "prop4", "购物车流程" },
        { "prop6", "购物车页" },
        { "prop27", JsonField::description(superPageName, "prop27") },
        { "events", "scView" },
        { "products", joinedArray(products, ",") },
    };
}
