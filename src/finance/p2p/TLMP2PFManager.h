#pragma once

#include "platform/core/NSObject.h"

#include <string>

class UINavigationController;

// The way into the P2P lending screens from the rest of the finance module and the cashier. Class operations that
// keep no state and push a new screen each time; main thread.
class TLMP2PFManager : public NSObject {
    TULO_OBJECT(TLMP2PFManager, NSObject)
public:
    // The finance product list of the family ("020", list kind "010"), whoever calls.
    static void pushP2PHomeVCFromNav(const Ref<UINavigationController>& nav, const std::string& pro27);
    // The order detail (made by class name); nothing while it is not there.
    static void pushP2POrderDetailVCFromNav(const Ref<UINavigationController>& nav, const std::string& packageNo,
        const std::string& orderNo, const std::string& pro27);
    // The finance pay-success screen in its P2P form.
    static void pushP2PPaySuccessVCFromNav(const Ref<UINavigationController>& nav, const std::string& orderNo,
        const std::string& bankName, const std::string& money, const std::string& pro27);
};
