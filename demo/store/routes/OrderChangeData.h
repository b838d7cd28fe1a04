#pragma once

#include "demo/store/DemoStore.h"

#include "platform/core/Json.h"

#include <string>

// What the user changed of an unshipped order this run (consignee, address, delivery time, invoice choice), for
// the order detail to show. The store keeps the full mobile number; replies show it masked.
namespace DemoOrderChange {

// The order's consignee and choices: the user's changes over the order's starting values. Fields: "name",
// "mobile" (full), "address" (the whole line), "region" (its "provinceName", "cityName", "districtName" and
// "townName"), "street" (the line after the region), "deliveryIndex" (into the options), "needInvoice" ("Y"/"N"),
// and, once a change named an ordinary invoice's head, "invoiceHead" and "invoiceHeadType" ("个人" or "单位").
Json consigneeOf(const DemoCall& call, DemoState& state, const std::string& orderId);
// The invoice the order's fill order chose, as its detail and change page word it: "type" ("0" ordinary, "1"
// electronic, "2" VAT), "typeText", "headType" ("个人" or "单位"), "head", "content", "needed" ("Y"/"N"), and for a
// VAT invoice the company's and the mailing fields ("companyName", "taxpayerNo", "regAddress", "regTel",
// "bankName", "bankAccount", "shippingName", "shippingPhone", "shippingAddress"). Null for an order that recorded
// none (the store's own, or one placed before orders kept their invoice).
Json invoiceOf(const Json& order);
// The delivery-time options of the order: the three kinds of days, and after them the dated slot its fill order
// chose ("1月2日 周五 09:00-15:00", code "4"), so that the change page offers and marks what its detail shows.
Json deliveryOptionsOf(const Json* order);
// "139****1111" for "13900001111".
std::string masked(const std::string& mobile);

}
