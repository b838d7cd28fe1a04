#include "src/finance/bill/TLMPJFManager.h"

#include "src/finance/bill/TLFPJOrderDetailVC.h"
#include "src/finance/centre/TLFJRPaySuccessVC.h"
#include "src/finance/centre/TLMJinRongFManager.h"
#include "src/hybrid/bus/TLFBasePodManager.h"

#include "platform/core/Registration.h"
#include "platform/ui/UINavigationController.h"

using TLFBusArgument::object;
using TLFBusArgument::text;

TULO_REGISTER_CLASS(TLMPJFManager,
    TULO_CLASS_METHOD("pushPJHomeVCFromNav:Pro27:",
        [](const Values& arguments) {
            TLMPJFManager::pushPJHomeVCFromNav(object<UINavigationController>(arguments, 0), text(arguments, 1));
            return Value();
        }),
    TULO_CLASS_METHOD("pushPJPaySuccessVCFromNav:orderNo:bankName:money:pro27:",
        [](const Values& arguments) {
            TLMPJFManager::pushPJPaySuccessVCFromNav(object<UINavigationController>(arguments, 0), text(arguments, 1),
                text(arguments, 2), text(arguments, 3), text(arguments, 4));
            return Value();
        }),
    TULO_CLASS_METHOD("pushPJOrderDetailVCFromNav:packageNo:orderNo:pro27:", [](const Values& arguments) {
        TLMPJFManager::pushPJOrderDetailVCFromNav(
            object<UINavigationController>(arguments, 0), text(arguments, 1), text(arguments, 2), text(arguments, 3));
        return Value();
    }))

void TLMPJFManager::pushPJHomeVCFromNav(const Ref<UINavigationController>& nav, const std::string& pro27)
{
    TLMJinRongFManager::pushJRVipListVCFromNav(nav, pro27, "010", "010");
}

void TLMPJFManager::pushPJPaySuccessVCFromNav(const Ref<UINavigationController>& nav, const std::string& orderNo,
    const std::string& bankName, const std::string& money, const std::string& pro27)
{
    TLFJRPaySuccessVC::pushFromNav(nav, 0, orderNo, bankName, money, pro27);
}

void TLMPJFManager::pushPJOrderDetailVCFromNav(const Ref<UINavigationController>& nav, const std::string& packageNo,
    const std::string& orderNo, const std::string& pro27)
{
    auto detail = std::make_shared<TLFPJOrderDetailVC>();
    detail->strOrderNo = orderNo;
    detail->strPackageNo = packageNo;
    detail->prop27 = pro27;
    if (nav)
        nav->pushViewController(detail, true);
}
