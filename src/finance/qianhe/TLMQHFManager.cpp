#include "src/finance/qianhe/TLMQHFManager.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLFJRPaySuccessVC.h"
#include "src/hybrid/bus/TLFBasePodManager.h"

#include "platform/core/Registration.h"
#include "platform/ui/UINavigationController.h"

using TLFBusArgument::object;
using TLFBusArgument::text;

TULO_REGISTER_CLASS(TLMQHFManager,
    TULO_CLASS_METHOD("pushQianHeHomeVCFromNav:Pro27:",
        [](const Values& arguments) {
            TLMQHFManager::pushQianHeHomeVCFromNav(object<UINavigationController>(arguments, 0), text(arguments, 1));
            return Value();
        }),
    TULO_CLASS_METHOD("pushQHGoodsDetailVCFromNav:proID:productID:skuID:pro27:",
        [](const Values& arguments) {
            TLMQHFManager::pushQHGoodsDetailVCFromNav(object<UINavigationController>(arguments, 0), text(arguments, 1),
                text(arguments, 2), text(arguments, 3), text(arguments, 4));
            return Value();
        }),
    TULO_CLASS_METHOD("pushQHPaySuccessVCFromNav:orderNo:bankName:money:pro27:", [](const Values& arguments) {
        TLMQHFManager::pushQHPaySuccessVCFromNav(object<UINavigationController>(arguments, 0), text(arguments, 1),
            text(arguments, 2), text(arguments, 3), text(arguments, 4));
        return Value();
    }),
    TULO_CLASS_METHOD("pushQHOrderDetailVCFromNav:orderNo:pro27:", [](const Values& arguments) {
        TLMQHFManager::pushQHOrderDetailVCFromNav(
            object<UINavigationController>(arguments, 0), text(arguments, 1), text(arguments, 2));
        return Value();
    }))

void TLMQHFManager::pushQianHeHomeVCFromNav(const Ref<UINavigationController>& nav, const std::string& pro27)
{
    financeOpenCentreOnTab(nav, 2, pro27);
}

void TLMQHFManager::pushQHGoodsDetailVCFromNav(const Ref<UINavigationController>& nav, const std::string&,
    const std::string& productID, const std::string& skuID, const std::string& pro27)
{
    auto page = financeScreen("TLFQHDetailVC",
        { { "strProductId", Value(productID) }, { "strSkuid", Value(skuID) }, { "prop27", Value(pro27) } });
    if (nav && page)
        nav->pushViewController(page, true);
}

void TLMQHFManager::pushQHPaySuccessVCFromNav(const Ref<UINavigationController>& nav, const std::string& orderNo,
    const std::string& bankName, const std::string& money, const std::string& pro27)
{
    TLFJRPaySuccessVC::pushFromNav(nav, 3, orderNo, bankName, money, pro27);
}

void TLMQHFManager::pushQHOrderDetailVCFromNav(
    const Ref<UINavigationController>& nav, const std::string& orderNo, const std::string& pro27)
{
    auto page
        = financeScreen("TLFQHOrderDetailVC", { { "strProOrderID", Value(orderNo) }, { "prop27", Value(pro27) } });
    if (nav && page)
        nav->pushViewController(page, true);
}
