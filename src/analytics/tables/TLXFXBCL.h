#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

// Tracks the new-discovery channel of the discovery tab.
class TLXFXBCL final : public NSObject {
    TULO_OBJECT(TLXFXBCL, NSObject)
public:
    // Its previous page is always the tab bar of the home page, whatever led there.
    static void xinFaXianBCL();
    static void xinFaXianActionBCL(const Json& name, const Json& weiZhi);
};
