#pragma once

#include "src/cinema/api/TLFMovieBaseReq.h"
#include "src/cinema/api/TLModel.h"

#include <cstdint>
#include <string>
#include <vector>

class TLCouponListItem;
class TLProductitem;
class TLSubmitOrderParam;

// Prices a cinema order still being put together ("user_order_getPrice"): the products, the coupons chosen and
// whether the balance is used. Tickets (orderType 2) always carry their seats; vouchers (3) none.
class TLGetOrderPriceRequest : public TLFMovieBaseReq {
    TULO_OBJECT(TLGetOrderPriceRequest, TLFMovieBaseReq)
public:
    Json getDicParam() override;

    std::vector<Ref<TLProductitem>> productList;
    std::vector<Ref<TLCouponListItem>> couponList;
    std::int32_t orderType { 0 };
    std::int32_t isUseBanlance { 0 };
};

// A price reply. Amounts are the server's decimal texts; a missing or null one reads " ". Without an object
// payload the lists are empty and there are no amounts.
class TLGetOrderPriceModel : public TLModel {
    TULO_OBJECT(TLGetOrderPriceModel, TLModel)
public:
    void parse() override;

    std::vector<Ref<TLProductitem>> productList;
    std::vector<Ref<TLCouponListItem>> couponList;
    // The coupons of couponList the server applied to this price.
    std::vector<Ref<TLCouponListItem>> canSelectCouponArray;
    std::string productTotal;
    std::string discountTotal;
    std::string couponTotal;
    std::string balanceTotal;
    std::string total;
    std::string balance;
    std::string remaining;
    std::string subtract;
};

// Creates the order from the last price ("user_order_save"). It carries the pay password, so it is sent only to a
// verified HTTPS endpoint: over anything else it fails at once without sending.
class TLSubmitorderRequest : public TLFMovieBaseReq {
    TULO_OBJECT(TLSubmitorderRequest, TLFMovieBaseReq)
public:
    TLSubmitorderRequest();
    Json getDicParam() override;
    // Whether the cinema API endpoint is HTTPS.
    static bool endpointIsSecure();

    Ref<TLSubmitOrderParam> param;
};
