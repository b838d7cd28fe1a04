#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

// Tracks the quick-pay cashier of the finance orders: order confirmation, adding a bank card, card-holder
// information, quick pay and pay success. The family word ("聚金盒理财", "票据理财", "固收理财", "千合理财", or
// empty for an unknown order type) names the pages. Null texts are written as empty texts.
class TLFYBPMaiMa final : public NSObject {
    TULO_OBJECT(TLFYBPMaiMa, NSObject)
public:
    // The purchase of a cashier order; the goods name is not recorded.
    static void stateYBPOrderPayWithOrderType(
        const Json& orderType, const Json& prop27, const Json& goodName, const Json& orderNo, const Json& orderPrice);
    static void stateYBPAddBankCardPageWithProp27(const Json& prop27);
    static void stateYBPHolderInfPageWithProp27(const Json& prop27);
    // The family word is also the channel.
    static void stateYBPQuickPayPageWithProp27(const Json& prop27, const Json& orderType);
    // The pay way is the quick pay with the card text.
    static void stateYBPPaySuccessWithProp27(const Json& prop27, const Json& orderType, const Json& bankCard);
};
