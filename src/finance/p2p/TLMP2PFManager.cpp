#include "src/finance/p2p/TLMP2PFManager.h"

#include "src/finance/centre/TLMJinRongFManager.h"
#include "src/hybrid/bus/TLFBasePodManager.h"

#include "platform/core/Registration.h"
#include "platform/ui/UINavigationController.h"

using TLFBusArgument::object;
using TLFBusArgument::text;

TULO_REGISTER_CLASS(TLMP2PFManager, TULO_CLASS_METHOD("pushP2PHomeVCFromNav:Pro27:", [](const Values& arguments) {
    TLMP2PFManager::pushP2PHomeVCFromNav(object<UINavigationController>(arguments, 0), text(arguments, 1));
    return Value();
}))

void TLMP2PFManager::pushP2PHomeVCFromNav(const Ref<UINavigationController>& nav, const std::string& pro27)
{
    TLMJinRongFManager::pushJRVipListVCFromNav(nav, pro27, "020", "010");
}
