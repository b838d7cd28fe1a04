#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

// Tracks the P2P lending product pages: home, overview and fill order. Null texts are written as empty texts.
class TLFP2PMaiMa final : public NSObject {
    TULO_OBJECT(TLFP2PMaiMa, NSObject)
public:
    static void stateP2PShouYeProp27(const Json& prop27);
    static void stateP2PGaiShuProp27(const Json& prop27, const Json& packageName);
    // The package name is not recorded.
    static void stateP2PFillOrderProp27(const Json& prop27, const Json& packageName);
};
