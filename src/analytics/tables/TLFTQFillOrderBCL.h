#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

// The single-item fill order's page state and its balance and points taps. Business type 1 is ordinary, 2
// group buy, 3 flash sale.
class TLFTQFillOrderBCL final : public NSObject {
    TULO_OBJECT(TLFTQFillOrderBCL, NSObject)
public:
    // With a non-empty sub-page name, the page name itself is sent as the previous page. Events and products
    // travel under the plain keys "events" and "products".
    static void trackStateWithFillOrderSubPageName(
        const Json& subPageName, const Json& prop27, const Json& products, long businessType);
    // The user applied balance ("余额"), loyalty points ("闪星") or store points ("门店积分").
    static void pointConvertTrackActionBCL(const Json& itemName, long businessType);
};
