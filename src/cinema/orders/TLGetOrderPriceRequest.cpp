/*
 * Builds the parameters that price an unsaved order, reads the price reply, and builds the
 * parameters that save the order. Both getDicParam methods set the inherited method name and
 * return what getReqSgin makes of their parameters. In the price request, lists travel as JSON
 * text inside a parameter. A ticked coupon in the reply is one shared object held by both
 * couponList and canSelectCouponArray, so changing its tick through one list shows in the other.
 */
#include "src/cinema/orders/TLGetOrderPriceRequest.h"

#include "src/account/TLFUserInfo.h"
#include "src/cinema/api/JSON.h"
#include "src/cinema/orders/TLCouponListVC.h"
#include "src/cinema/orders/TLSubmitOrderParam.h"
#include "src/foundation/TuloJSON.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

TULO_REGISTER_CLASS(TLGetOrderPriceRequest)
TULO_REGISTER_CLASS(TLGetOrderPriceModel)
TULO_REGISTER_CLASS(TLSubmitorderRequest)

namespace {

std::string priceLineText(const std::string& text) { return text; }

// Accepts the tick as a boolean, a number or a text. For example true, 1, "1" and "YES" count as
// ticked, while 2, "2" and null do not.
bool couponIsChecked(const Json& value)
{
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number())
        return value.get<double>() == 1;
    if (!value.is_string())
        return false;
    auto text = value.get<std::string>();
    // The parameter is unsigned char because tolower is undefined for negative values, which bytes
    // outside ASCII can give as plain char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text == "1" || text == "true" || text == "yes";
}

}

Json TLGetOrderPriceRequest::getDicParam()
{
    Json products = Json::array();
    for (const auto& product : productList) {
        if (!product)
            continue;
        // The quantity is sent as text, so 2 becomes "2".
        Json line { { "productID", priceLineText(product->productID) },
            { "productQuantity", std::to_string(product->productQuantity) } };
        if (orderType == 2)
            line["seatID"] = product->setIdList;
        products.push_back(line);
    }
    Json params { { "userID", TLFMovieBaseReq::userID("") }, { "orderType", orderType },
        { "isUseBanlance", isUseBanlance }, { "productList", TuloJSON::JSONRepresentation(products).value_or("[]") } };
    // Just the coupon's ID is sent. Null entries are skipped, and if none remain the couponList
    // key is left out altogether.
    Json coupons = Json::array();
    for (const auto& coupon : couponList)
        if (coupon)
            coupons.push_back({ { "couponID", coupon->couponID } });
    if (!coupons.empty())
        params["couponList"] = TuloJSON::JSONRepresentation(coupons).value_or("[]");
    method = "user_order_getPrice";
    return getReqSgin(params);
}

void TLGetOrderPriceModel::parse()
{
    // Emptied before the payload is checked, so parsing again neither adds to the old lists nor
    // keeps them when the body is not an object.
    productList.clear();
    couponList.clear();
    canSelectCouponArray.clear();
    if (!body.is_object())
        return;
    // The next three texts sit one level down, in an object under "balance"; without it they are
    // read from a null value.
    auto balances = body.contains("balance") ? body["balance"] : Json();
    balance = JSON::tlfunStringForKey(balances, "balance");
    remaining = JSON::tlfunStringForKey(balances, "remaining");
    subtract = JSON::tlfunStringForKey(balances, "subtract");
    balanceTotal = JSON::tlfunStringForKey(body, "balanceTotal");
    couponTotal = JSON::tlfunStringForKey(body, "couponTotal");
    discountTotal = JSON::tlfunStringForKey(body, "discountTotal");
    productTotal = JSON::tlfunStringForKey(body, "productTotal");
    total = JSON::tlfunStringForKey(body, "total");
    if (auto coupons = body.find("couponList"); coupons != body.end() && coupons->is_array()) {
        for (const auto& entry : *coupons) {
            auto coupon = std::make_shared<TLCouponListItem>();
            coupon->couponAmount = JSON::tlfunDoubleForKey(entry, "couponAmount");
            coupon->couponExpirationDate = JSON::tlfunStringForKey(entry, "couponExpirationDate");
            coupon->couponNumber = JSON::tlfunStringForKey(entry, "couponNumber");
            coupon->couponID = JSON::tlfunStringForKey(entry, "couponID");
            // The order of the tests matters: operator[] on a const value must not be given a
            // missing key. A coupon without "isChecked" stays unticked.
            coupon->check = entry.is_object() && entry.contains("isChecked") && couponIsChecked(entry["isChecked"]);
            couponList.push_back(coupon);
            if (coupon->check)
                canSelectCouponArray.push_back(coupon);
        }
    }
    if (auto products = body.find("productList"); products != body.end() && products->is_array())
        for (const auto& entry : *products)
            productList.push_back(TLProductitem::fromLine(entry, TLProductitem::Reader::PriceCheck));
}

// The parameter object exists from the start, so getDicParam can use it without a check; whoever
// replaces it must not set null.
TLSubmitorderRequest::TLSubmitorderRequest()
    : param(std::make_shared<TLSubmitOrderParam>())
{
}

bool TLSubmitorderRequest::endpointIsSecure()
{
    TLSubmitorderRequest probe;
    auto url = probe.getStrRequestURL();
    std::transform(url.begin(), url.end(), url.begin(), [](unsigned char c) { return std::tolower(c); });
    return url.starts_with("https://");
}

Json TLSubmitorderRequest::getDicParam()
{
    // Coupons are handed over as pairs of ID and amount in list order, without null entries.
    std::vector<std::pair<std::string, double>> coupons;
    for (const auto& coupon : param->couponList)
        if (coupon)
            coupons.emplace_back(coupon->couponID, coupon->couponAmount);
    method = "user_order_save";
    return getReqSgin(param->orderSaveParameters(coupons));
}
