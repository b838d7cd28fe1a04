#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

// Tracks the bill product pages and the my-finance pages of every product family: trade lists, holdings and
// order details, each named by the family word the screen passes. Null texts are written as empty texts.
class TLFPJMaiMa final : public NSObject {
    TULO_OBJECT(TLFPJMaiMa, NSObject)
public:
    static void stateBillHomePageMaiMa(const Json& prop27);
    static void stateBillDetailPageMaiMa(const Json& prop27, const Json& billName);
    // The bill name is not recorded.
    static void stateBillFillOrderPageMaiMa(const Json& prop27, const Json& billName);
    static void statOrderDetailPageMaiMa(const Json& prop27, const Json& type);
    static void stateMyLiCaiPageMaiMa(const Json& prop27, const Json& type);
    static void stateMyOrderPageMaiMa(const Json& prop27, const Json& type);
};
