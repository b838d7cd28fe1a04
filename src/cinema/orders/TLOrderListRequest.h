#pragma once

#include "src/cinema/api/TLFMovieBaseReq.h"

#include <cstdint>
#include <optional>
#include <string>

// The query of a page of the member's cinema orders. Which keys are sent depends on what is filled (see
// TLOrderListRequest); a new query asks nothing in particular.
class TLOrderListParam : public NSObject {
    TULO_OBJECT(TLOrderListParam, NSObject)
public:
    // The seat tickets issued today, in one page.
    static Ref<TLOrderListParam> todaysIssuedTickets();
    // Today's date on the device's clock and time zone, "yyyy-MM-dd".
    static std::string today();

    long long pageIndex { 0 }; // 1-based.
    long long pageSize { 0 };
    std::int32_t orderType { 0 }; // 2 seat tickets, 3 vouchers, 0 every type.
    std::int32_t orderStatus { 0 }; // 0 every state; 1 unpaid; others only with a creation-day range.
    std::optional<std::string> createDateStart; // "yyyy-MM-dd".
    std::optional<std::string> createDateEnd;
    std::optional<std::string> isExpiration; // Sent with the day range; "0" when unset.
};

// A page of the member's cinema orders ("order_getList"); " " stands for no user. The request keeps its query
// between pages.
class TLOrderListRequest : public TLFMovieBaseReq {
    TULO_OBJECT(TLOrderListRequest, TLFMovieBaseReq)
public:
    TLOrderListRequest();
    Json getDicParam() override;
    // The parameters before signing.
    Json businessParameters() const;

    Ref<TLOrderListParam> param;
};

// One cinema order as the detail gives it ("order_get"); " " stands for no user. `userID` is not sent.
class TLOrderDetailRequest : public TLFMovieBaseReq {
    TULO_OBJECT(TLOrderDetailRequest, TLFMovieBaseReq)
public:
    Json getDicParam() override;

    std::string orderID;
    std::string userID;
};
