#pragma once

#include "platform/core/NSObject.h"

#include <string>

class UINavigationController;

// The way into the fixed-income products from the rest of the finance module. Class operations; main thread.
class TLMGSFManager : public NSObject {
    TULO_OBJECT(TLMGSFManager, NSObject)
public:
    // The finance product list of the family ("040", list kind "010"), whoever calls.
    static void pushGSHomeVCFromNav(const Ref<UINavigationController>& nav, const std::string& pro27);
    // The finance pay-success screen of a paid fixed-income order (type 2); the bank name is empty after a wallet
    // payment.
    static void pushGSPaySuccessVCFromNav(const Ref<UINavigationController>& nav, const std::string& orderNo,
        const std::string& bankName, const std::string& money, const std::string& pro27);
    // The order detail of one of the member's orders.
    static void pushGSOrderDetailVCFromNav(const Ref<UINavigationController>& nav, const std::string& packageNo,
        const std::string& orderNo, const std::string& pro27);
};
