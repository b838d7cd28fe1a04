/*
 * Opens the P2P screens for callers that have a navigation controller and a few texts. Each
 * operation can be called directly or by its registered name, where the wrapper unpacks the
 * arguments by position and returns an empty value. Two of them pass their arguments on to other
 * finance classes; the order detail is made and pushed here.
 */
#include "src/finance/p2p/TLMP2PFManager.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLFJRPaySuccessVC.h"
#include "src/finance/centre/TLMJinRongFManager.h"
#include "src/hybrid/bus/TLFBasePodManager.h"

#include "platform/core/Registration.h"
#include "platform/ui/UINavigationController.h"

using TLFBusArgument::object;
using TLFBusArgument::text;

// Argument 0 is the navigation controller and the rest are texts, in the order of the name's
// parts; a change to one must be made in the other.
TULO_REGISTER_CLASS(TLMP2PFManager,
    TULO_CLASS_METHOD("pushP2PHomeVCFromNav:Pro27:",
        [](const Values& arguments) {
            TLMP2PFManager::pushP2PHomeVCFromNav(object<UINavigationController>(arguments, 0), text(arguments, 1));
            return Value();
        }),
    TULO_CLASS_METHOD("pushP2POrderDetailVCFromNav:packageNo:orderNo:pro27:",
        [](const Values& arguments) {
            TLMP2PFManager::pushP2POrderDetailVCFromNav(object<UINavigationController>(arguments, 0),
                text(arguments, 1), text(arguments, 2), text(arguments, 3));
            return Value();
        }),
    TULO_CLASS_METHOD("pushP2PPaySuccessVCFromNav:orderNo:bankName:money:pro27:", [](const Values& arguments) {
        TLMP2PFManager::pushP2PPaySuccessVCFromNav(object<UINavigationController>(arguments, 0), text(arguments, 1),
            text(arguments, 2), text(arguments, 3), text(arguments, 4));
        return Value();
    }))

void TLMP2PFManager::pushP2PHomeVCFromNav(const Ref<UINavigationController>& nav, const std::string& pro27)
{
    TLMJinRongFManager::pushJRVipListVCFromNav(nav, pro27, "020", "010");
}

void TLMP2PFManager::pushP2POrderDetailVCFromNav(const Ref<UINavigationController>& nav, const std::string& packageNo,
    const std::string& orderNo, const std::string& pro27)
{
    // The property names are plain texts, so a renamed property on the screen is not caught when
    // compiling. The package number comes before the order number in the parameters, and as both
    // are strings a swap would compile too.
    auto detail = financeScreen("TLFP2POrderDetailVC",
        { { "strOrderNo", Value(orderNo) }, { "strPackageNo", Value(packageNo) }, { "prop27", Value(pro27) } });
    if (nav && detail)
        nav->pushViewController(detail, true);
}

void TLMP2PFManager::pushP2PPaySuccessVCFromNav(const Ref<UINavigationController>& nav, const std::string& orderNo,
    const std::string& bankName, const std::string& money, const std::string& pro27)
{
    TLFJRPaySuccessVC::pushFromNav(nav, 1, orderNo, bankName, money, pro27);
}
