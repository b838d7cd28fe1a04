#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

// Tracks two feeds of the discovery tab: the shared-orders feed and the trend-shop feed. Type 0 is the feed's
// page state, types 1 to 3 its taps; any other type sends nothing.
class TLFJXPDMaiMa final : public NSObject {
    TULO_OBJECT(TLFJXPDMaiMa, NSObject)
public:
    // Types 1 to 3: praise, comment, want to buy.
    static void JingXiDZSMaiMaClickType(unsigned long type);
    // The dictionary gives "pageNum" and "prop27" (type 0) and "goodsNum" (type 1); types 2 and 3 are comment
    // and praise.
    static void JingXiChaoDianMaiMaType(unsigned long type, const Json& dicMaiMa);
};
