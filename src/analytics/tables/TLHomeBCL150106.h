#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

// Tracks the best-goods list "最途洛" of the home page.
class TLHomeBCL150106 final : public NSObject {
    TULO_OBJECT(TLHomeBCL150106, NSObject)
public:
    // The flag changes nothing.
    static void bestTuloBCLWithPage(const Json& page, bool yesOrNoShouYeToSelf, const Json& prop27);
    static void bestTuloActionBCLWithPage(const Json& page, const Json& weiZhi);
};
