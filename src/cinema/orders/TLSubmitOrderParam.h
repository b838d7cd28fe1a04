#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class TLCouponListItem;

// One product line of a cinema order: a showtime's tickets or a cinema's vouchers, with the seats and, once
// issued, the exchange codes.
class TLProductitem : public NSObject {
    TULO_OBJECT(TLProductitem, NSObject)
public:
    // Which reply the line comes from: each reads its own keys.
    enum class Reader { PriceCheck, OrderList, OrderDetail };
    // The line of a reply's "productList". The exchange codes arrive encrypted and are kept decrypted; a code that
    // does not decrypt is kept as "".
    static Ref<TLProductitem> fromLine(const Json& line, Reader reader);
    // A code of the reply decrypted under the login key (single DES, upper-case hex); "" when it does not decrypt.
    static std::string decryptedCode(const std::string& cipher);

    std::string productID; // The showtime for tickets, the voucher for vouchers.
    std::string productName;
    std::string productMarketPrice;
    std::string productMallPrice;
    std::string productPrice;
    std::int32_t productQuantity { 0 };
    std::string productTotal;
    std::string productExtend; // The server's own; carried back unchanged.
    std::string cinemaName;
    std::string hallName;
    std::string foretellShowDate;
    std::string seatName;
    std::int32_t ticketEnableDay { 0 };
    std::string ticketExpiresDate;
    std::string filmID;
    std::string filmName;
    std::string ticketCode; // Bearer codes: never logged.
    std::string ticketOrderID;
    std::string thirdTicketCode;
    std::string setIdList; // The picked seats' ids joined with ",".
};

// Everything one order submission carries; built afresh for each press of the submit button.
class TLSubmitOrderParam : public NSObject {
    TULO_OBJECT(TLSubmitOrderParam, NSObject)
public:
    // The fourteen parameters of the order submission ("user_order_save"), before signing, with the applied
    // coupons as (couponID, couponAmount) read from couponList by the caller, which knows the coupon record.
    Json orderSaveParameters(const std::vector<std::pair<std::string, double>>& coupons) const;

    std::int32_t orderType { 0 }; // 2 tickets, 3 vouchers.
    std::vector<Ref<TLProductitem>> productList;
    std::vector<Ref<TLCouponListItem>> couponList; // Each answers couponID and couponAmount.
    std::string mobile;
    std::string productTotal;
    std::string discountTotal;
    std::string couponTotal;
    std::string balanceTotal;
    std::string total;
    std::int32_t isUseBanlance { 0 };
    std::string payPassword; // As typed; sent only encrypted.
    std::string lockSeatOrderID;
    std::string userID;
    std::string userName;
};
