/*
 * Reads the product lines of server replies into objects and writes a finished order out as one
 * flat set of submission parameters. Both directions depend on the login key: codes found in a
 * reply are decrypted with it, and the pay password is encrypted with it. Which codes are read
 * depends on the reply the line came from, so a line from a price check carries none. The amounts
 * of the order pass through as the strings they arrived as; the coupon amounts are the ones
 * converted to numbers.
 */
#include "src/cinema/orders/TLSubmitOrderParam.h"

#include "src/account/TLFUserInfo.h"
#include "src/cinema/api/JSON.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TuloJSON.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

#include <cmath>

// The exchange codes ticketCode and thirdTicketCode, and payPassword further down, are not among
// the registered names, so whatever works from registered properties does not reach them.
TULO_REGISTER_CLASS(TLProductitem, TULO_PROPERTY(productID), TULO_PROPERTY(productName),
    TULO_PROPERTY(productMarketPrice), TULO_PROPERTY(productMallPrice), TULO_PROPERTY(productPrice),
    TULO_PROPERTY(productQuantity), TULO_PROPERTY(productTotal), TULO_PROPERTY(productExtend),
    TULO_PROPERTY(cinemaName), TULO_PROPERTY(hallName), TULO_PROPERTY(foretellShowDate), TULO_PROPERTY(seatName),
    TULO_PROPERTY(ticketEnableDay), TULO_PROPERTY(ticketExpiresDate), TULO_PROPERTY(filmID), TULO_PROPERTY(filmName),
    TULO_PROPERTY(ticketOrderID), TULO_PROPERTY(setIdList))
TULO_REGISTER_CLASS(TLSubmitOrderParam, TULO_PROPERTY(orderType), TULO_PROPERTY(productTotal),
    TULO_PROPERTY(discountTotal), TULO_PROPERTY(couponTotal), TULO_PROPERTY(balanceTotal), TULO_PROPERTY(total),
    TULO_PROPERTY(isUseBanlance), TULO_PROPERTY(lockSeatOrderID))

namespace {

// A coupon's amount as a JSON number: a whole amount as a whole number, any other as the shortest decimal that
// reads back as the same double.
Json couponAmountNumber(double value)
{
    // JSON has no form for NaN or infinity, so such an amount goes out as 0.
    if (!std::isfinite(value))
        return 0;
    // Doubles hold whole numbers exactly up to about 9.007e15, so below this bound the cast loses
    // nothing and cannot overflow. 30.0 is written as 30, while 29.9 fails the first test and
    // stays 29.9.
    if (value == std::trunc(value) && std::fabs(value) < 9.0e15)
        return static_cast<long long>(value);
    return value;
}

}

std::string TLProductitem::decryptedCode(const std::string& cipher)
{
    // A single space counts as no code, just like an empty string, and is not handed to the
    // decryption.
    if (cipher.empty() || cipher == " ")
        return "";
    auto key = TLBCommonCrypto::keyOfLogin();
    return TLBCommonCrypto::desDecrypt(
        cipher, key, key, TLBCommonCrypto::KeySize::DES, TLBCommonCrypto::CipherEncoding::Hex)
        .value_or("");
}

// No reader fills setIdList. A line that is to be submitted with seats needs it set afterwards, as
// the order page does before it sends.
Ref<TLProductitem> TLProductitem::fromLine(const Json& line, Reader reader)
{
    auto item = std::make_shared<TLProductitem>();
    item->productID = JSON::tlfunStringForKey(line, "productID");
    item->productName = JSON::tlfunStringForKey(line, "productName");
    item->productMarketPrice = JSON::tlfunStringForKey(line, "productMarketPrice");
    item->productMallPrice = JSON::tlfunStringForKey(line, "productMallPrice");
    item->productPrice = JSON::tlfunStringForKey(line, "productPrice");
    item->productQuantity = JsonField::intValue(line, "productQuantity");
    item->productTotal = JSON::tlfunStringForKey(line, "productTotal");
    item->productExtend = JSON::tlfunStringForKey(line, "productExtend");
    item->cinemaName = JSON::tlfunStringForKey(line, "cinemaName");
    item->hallName = JSON::tlfunStringForKey(line, "hallName");
    item->foretellShowDate = JSON::tlfunStringForKey(line, "foretellShowDate");
    item->seatName = JSON::tlfunStringForKey(line, "seatName");
    item->ticketEnableDay = JsonField::intValue(line, "ticketEnableDay");
    item->ticketExpiresDate = JSON::tlfunStringForKey(line, "ticketExpiresDate");
    // The other two readers take the ticket code; a price check line keeps it empty.
    if (reader != Reader::PriceCheck)
        item->ticketCode = decryptedCode(JSON::tlfunStringForKey(line, "ticketCode"));
    // These keys are read for the order detail alone; on lines from the other replies the fields
    // keep their empty defaults.
    if (reader == Reader::OrderDetail) {
        item->filmID = JSON::tlfunStringForKey(line, "filmID");
        item->filmName = JSON::tlfunStringForKey(line, "filmName");
        item->ticketOrderID = decryptedCode(JSON::tlfunStringForKey(line, "ticketOrderID"));
        item->thirdTicketCode = decryptedCode(JSON::tlfunStringForKey(line, "thirdTicketCode"));
    }
    return item;
}

// productList and couponList are placed in the result as JSON text inside strings, not as nested
// arrays, and become "[]" when they cannot be written. Null product lines are skipped.
Json TLSubmitOrderParam::orderSaveParameters(const std::vector<std::pair<std::string, double>>& applied) const
{
    Json products = Json::array();
    for (const auto& product : productList) {
        if (!product)
            continue;
        Json line { { "productID", product->productID }, { "productQuantity", product->productQuantity },
            { "productExtend", product->productExtend } };
        // An empty amount is left out of the line altogether, so the key is absent instead of
        // present with "".
        for (auto [key, value] : { std::pair { "productMallPrice", &product->productMallPrice },
                 std::pair { "productPrice", &product->productPrice },
                 std::pair { "productTotal", &product->productTotal } })
            if (!value->empty())
                line[key] = *value;
        // The joined seat ids travel under "seatID"; a line without seats, such as a voucher, has
        // no such key.
        if (!product->setIdList.empty())
            line["seatID"] = product->setIdList;
        products.push_back(line);
    }
    Json coupons = Json::array();
    for (const auto& [couponID, couponAmount] : applied)
        coupons.push_back({ { "couponID", couponID }, { "couponAmount", couponAmountNumber(couponAmount) } });
    std::string password;
    // An order that needs no password sends "" here, and so does one whose password could not be
    // encrypted.
    if (!payPassword.empty()) {
        auto key = TLBCommonCrypto::keyOfLogin();
        password = TLBCommonCrypto::desEncrypt(
            payPassword, key, key, TLBCommonCrypto::KeySize::DES, TLBCommonCrypto::CipherEncoding::Hex)
                       .value_or("");
    }
    // The identity is that of the user signed in at this moment. The userID and userName members
    // of this object are not consulted, and without a user both parameters are "".
    auto user = TLFUserInfo::shared();
    return { { "userID", user && !user->profileID.empty() ? user->profileID : "" },
        { "userName", user && !user->loginName.empty() ? user->loginName : "" }, { "orderType", orderType },
        { "productList", TuloJSON::JSONRepresentation(products).value_or("[]") },
        { "couponList", TuloJSON::JSONRepresentation(coupons).value_or("[]") }, { "mobile", mobile },
        { "productTotal", productTotal }, { "discountTotal", discountTotal }, { "couponTotal", couponTotal },
        { "balanceTotal", balanceTotal }, { "total", total }, { "isUseBanlance", isUseBanlance },
        { "payPassword", password }, { "siteOrderNo", lockSeatOrderID } };
}
