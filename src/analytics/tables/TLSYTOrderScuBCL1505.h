#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

// Tracks the pages that end the shopping flow: the order-success page with its pay list (the record that
// carries the purchase), the pay-channel choice, and the pay-success and pay-failure pages by order kind.
// Null arguments are written as empty texts.
class TLSYTOrderScuBCL1505 final : public NSObject {
    TULO_OBJECT(TLSYTOrderScuBCL1505, NSObject)
public:
    // The order kind word names the page ("海外购" is the overseas flow); source "1" adds the purchase, with the
    // "products" entry of the dictionary; type code "8" (physical prepaid cards) and "9" (electronic ones)
    // change the page kind and the delivery.
    static void sendStateOrderSuc(const Json& dictionary, const Json& orderType, const Json& payMethod,
        const Json& orderId, const Json& prop27, const Json& strSource, const Json& type);
    // The same record without an order type code.
    static void sendStateOrderSuc(const Json& dictionary, const Json& orderType, const Json& payMethod,
        const Json& orderId, const Json& prop27, const Json& strSource);
    static void sendActionOrderSuc(const Json& name, const Json& payType, const Json& orderId);

    // Kinds: 0 ordinary, 1 group buy, 2 flash sale, 3 presale, 4 gift; any other sends nothing.
    static void orderPaySuccessOrderType(long orderType, const Json& superPage);
    // Kinds 0 to 3 as above; the gift and any other kind send nothing.
    static void orderPayFailOrderType(long orderType, const Json& superPage);
};
