#pragma once

#include "platform/core/NSObject.h"

#include <string>

class UINavigationController;

// The way into the QianHe product line from the rest of the finance module. Class operations; main thread.
class TLMQHFManager : public NSObject {
    TULO_OBJECT(TLMQHFManager, NSObject)
public:
    // The finance centre's QianHe tab: of the centre the stack shows, else of a new centre.
    static void pushQianHeHomeVCFromNav(const Ref<UINavigationController>& nav, const std::string& pro27);
    // A QianHe product's page; the QianHe product id plays no part.
    static void pushQHGoodsDetailVCFromNav(const Ref<UINavigationController>& nav, const std::string& proID,
        const std::string& productID, const std::string& skuID, const std::string& pro27);
    // The finance pay-success screen of a paid QianHe order (type 3); the bank name is empty after a wallet payment.
    static void pushQHPaySuccessVCFromNav(const Ref<UINavigationController>& nav, const std::string& orderNo,
        const std::string& bankName, const std::string& money, const std::string& pro27);
    // A QianHe order's detail.
    static void pushQHOrderDetailVCFromNav(
        const Ref<UINavigationController>& nav, const std::string& orderNo, const std::string& pro27);
};
