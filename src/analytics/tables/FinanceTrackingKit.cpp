/*
 * Builds the page records and page names of the finance pages as plain values; nothing is sent or
 * kept here. pageRecord lays down the keys shared by the pages, and the other record functions
 * call it with their own paths, some then adding events, products, order or payment keys. The
 * success pages take prop3 from the matching name function, so a caller using that function gets
 * the same name as the record.
 */
#include "src/analytics/tables/FinanceTrackingKit.h"

#include "src/analytics/tables/TrackingKit.h"

#include <nlohmann/json.hpp>

using namespace TrackingKit;

namespace FinanceTrackingKit {

// prop27 is the one argument that may be null; safe turns it into a text, so the key is present in
// every record.
Json pageRecord(const std::string& prop1, const std::string& prop2, const std::string& prop3, const std::string& prop4,
    const std::string& prop6, const Json& prop27, const std::string& channel)
{
    return {
        { "channel", channel },
        { "prop1", prop1 },
        { "prop2", prop2 },
        { "prop3", prop3 },
        { "prop4", prop4 },
        { "prop6", prop6 },
        { "prop27", safe(prop27) },
    };
}

Json flatRecord(const std::string& name, const Json& prop27, const std::string& channel)
{
    return pageRecord(name, name, name, name, name, prop27, channel);
}

Json homeRecord(const std::string& prop1, const std::string& name, const Json& prop27)
{
    return pageRecord(prop1, name, name, name, "途洛金融理财产品首页", prop27);
}

// For the family path "途洛金融:千合", prop1 is that path and prop2 is "途洛金融:千合:商品"; prop4 stays
// "途洛金融:商品" for every family.
Json detailRecord(
    const std::string& familyPath, const std::string& name, const std::string& products, const Json& prop27)
{
    auto record = pageRecord(
        familyPath, colonPath({ familyPath, "商品" }), name, "途洛金融:商品", "途洛金融理财产品详情页", prop27);
    record["events"] = "prodView,event3";
    record["products"] = products;
    return record;
}

// Takes the bare family word, not a path as detailRecord does: "票据" gives prop1 "途洛金融:票据" and
// prop2 "途洛金融:购物流程:票据".
Json fillOrderRecord(
    const std::string& family, const std::string& prop3, const std::string& products, const Json& prop27)
{
    auto record = pageRecord(colonPath({ "途洛金融", family }), colonPath({ "途洛金融:购物流程", family }), prop3,
        "途洛金融:购物流程", "途洛金融理财产品填写订单页", prop27);
    record["events"] = "scCheckout";
    record["products"] = products;
    return record;
}

// "票据" gives "途洛金融:购物流程:票据:订单成功页".
std::string orderSuccessName(const std::string& family)
{
    return format("途洛金融:购物流程:%@:订单成功页", { family });
}

Json orderSuccessRecord(const std::string& family, const std::string& products, const Json& orderId, const Json& prop27)
{
    auto record = pageRecord(colonPath({ "途洛金融", family }), colonPath({ "途洛金融:购物流程", family }),
        orderSuccessName(family), "途洛金融:购物流程", "途洛金融理财产品订单成功页", prop27);
    // Converted once and written under three keys, so they agree, also when the id is null.
    auto order = safe(orderId);
    record["events"] = "purchase";
    record["products"] = products;
    record["eVar11"] = order;
    record["Transaction ID"] = order;
    record["purchase ID"] = order;
    return record;
}

std::string paySuccessName(const std::string& family) { return format("途洛金融:支付流程:%@:支付成功页", { family }); }

Json paySuccessRecord(const std::string& family, const std::string& payWay, const Json& prop27)
{
    auto record = pageRecord(colonPath({ "途洛金融", family }), colonPath({ "途洛金融:支付流程", family }),
        paySuccessName(family), "途洛金融:支付流程", "途洛金融理财产品支付成功页", prop27);
    record["eVar5"] = payWay;
    return record;
}

// The area leads the path although templet is the first parameter. Area "A", templet "B", no floor
// name and index 2 give "A:B:2".
std::string clickPath(const Json& templet, const Json& area, const Json& floorName, const Json& index)
{
    auto path = colonPath({ safe(area), safe(templet) });
    if (isNonEmptyString(floorName))
        path = colonPath({ path, floorName.get<std::string>() });
    // Only null leaves the index out; index 0 is a real position and is appended.
    if (!index.is_null())
        path = colonPath({ path, formatInt(JsonDescription::intValue(index)) });
    return path;
}

}
