#pragma once

#include "platform/core/NSObject.h"

#include <string>

class UINavigationController;

// The way into the P2P lending products from the rest of the finance module. Class operations; main thread.
class TLMP2PFManager : public NSObject {
    TULO_OBJECT(TLMP2PFManager, NSObject)
public:
    // The finance product list of the family ("020", list kind "010"), whoever calls.
    static void pushP2PHomeVCFromNav(const Ref<UINavigationController>& nav, const std::string& pro27);
};
