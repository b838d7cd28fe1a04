#include "src/finance/fixedincome/TLMGSFManager.h"

#include "src/finance/centre/TLFJRPaySuccessVC.h"
#include "src/finance/centre/TLMJinRongFManager.h"
#include "src/finance/fixedincome/TLFGuShouOrderDetailVC.h"
#include "src/hybrid/bus/TLFBasePodManager.h"

#include "platform/core/Registration.h"
#include "platform/ui/UINavigationController.h"

using TLFBusArgument::object;
using TLFBusArgument::text;

TULO_REGISTER_CLASS(TLMGSFManager,
    TULO_CLASS_METHOD("pushGSHomeVCFromNav:Pro27:",
        [](const Values& arguments) {
            TLMGSFManager::pushGSHomeVCFromNav(object<UINavigationController>(arguments, 0), text(arguments, 1));
            return Value();
        }),
    TULO_CLASS_METHOD("pushGSPaySuccessVCFromNav:orderNo:bankName:money:pro27:", [](const Values& arguments) {
        TLMGSFManager::pushGSPaySuccessVCFromNav(object<UINavigationController>(arguments, 0), text(arguments, 1),
            text(arguments, 2), text(arguments, 3), text(arguments, 4));
        return Value();
    }),
    TULO_CLASS_METHOD("pushGSOrderDetailVCFromNav:packageNo:orderNo:pro27:", [](const Values& arguments) {
        TLMGSFManager::pushGSOrderDetailVCFromNav(
            object<UINavigationController>(arguments, 0), text(arguments, 1), text(arguments, 2), text(arguments, 3));
        return Value();
    }))

void TLMGSFManager::pushGSHomeVCFromNav(const Ref<UINavigationController>& nav, const std::string& pro27)
{
    TLMJinRongFManager::pushJRVipListVCFromNav(nav, pro27, "040", "010");
}

void TLMGSFManager::pushGSPaySuccessVCFromNav(const Ref<UINavigationController>& nav, const std::string& orderNo,
    const std::string& bankName, const std::string& money, const std::string& pro27)
{
    TLFJRPaySuccessVC::pushFromNav(nav, 2, orderNo, bankName, money, pro27);
}

void TLMGSFManager::pushGSOrderDetailVCFromNav(const Ref<UINavigationController>& nav, const std::string& packageNo,
    const std::string& orderNo, const std::string& pro27)
{
    auto detail = std::make_shared<TLFGuShouOrderDetailVC>();
    detail->strOrderNo = orderNo;
    detail->strPackageNo = packageNo;
    detail->prop27 = pro27;
    if (nav)
        nav->pushViewController(detail, true);
}
