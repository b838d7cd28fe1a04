#pragma once

#include "platform/core/Json.h"

#include <string>

// The record shapes the finance tables share: product families (P2P, bill, fixed income, QianHe) go through the
// same home, detail, fill-order, order-success and pay-success pages. Every record carries prop27 (the previous
// page), empty when null. Any thread.
namespace FinanceTrackingKit {

// The channel, prop1 to prop4, prop6 and prop27.
Json pageRecord(const std::string& prop1, const std::string& prop2, const std::string& prop3, const std::string& prop4,
    const std::string& prop6, const Json& prop27, const std::string& channel = "途洛金融");
// A page that repeats its name in every level.
Json flatRecord(const std::string& name, const Json& prop27, const std::string& channel = "途洛金融");
// A family's product home: its own prop1, the name in prop2 to prop4.
Json homeRecord(const std::string& prop1, const std::string& name, const Json& prop27);
// A product page of the family whose path is familyPath ("途洛金融:千合"); viewing it is a product view.
Json detailRecord(
    const std::string& familyPath, const std::string& name, const std::string& products, const Json& prop27);
// The fill order of a family word ("票据"): checking out the family's product.
Json fillOrderRecord(
    const std::string& family, const std::string& prop3, const std::string& products, const Json& prop27);
// The name of a family's order-success page and its purchase record; a null order id is written as "".
std::string orderSuccessName(const std::string& family);
Json orderSuccessRecord(
    const std::string& family, const std::string& products, const Json& orderId, const Json& prop27);
// The name of a family's pay-success page and its record, with the pay way in eVar5.
std::string paySuccessName(const std::string& family);
Json paySuccessRecord(const std::string& family, const std::string& payWay, const Json& prop27);

// A click path of the finance homes: area word and template word, then the floor name when it is a non-empty
// text, then the index's integer value when an index is given (not null).
std::string clickPath(const Json& templet, const Json& area, const Json& floorName, const Json& index);

}
