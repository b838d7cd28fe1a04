#pragma once

#include "platform/core/NSObject.h"

#include <string>

class UINavigationController;

// The way into the bill products from the rest of the finance module. Class operations; main thread.
class TLMPJFManager : public NSObject {
    TULO_OBJECT(TLMPJFManager, NSObject)
public:
    // The finance product list of the family ("010", list kind "010"), whoever calls.
    static void pushPJHomeVCFromNav(const Ref<UINavigationController>& nav, const std::string& pro27);
    // The finance pay-success screen of a paid bill order (type 0); the bank name is empty after a wallet payment.
    static void pushPJPaySuccessVCFromNav(const Ref<UINavigationController>& nav, const std::string& orderNo,
        const std::string& bankName, const std::string& money, const std::string& pro27);
    // The order detail of one of the member's bill orders.
    static void pushPJOrderDetailVCFromNav(const Ref<UINavigationController>& nav, const std::string& packageNo,
        const std::string& orderNo, const std::string& pro27);
};
