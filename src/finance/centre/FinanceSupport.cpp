#include "src/finance/centre/FinanceSupport.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"

#include "platform/core/ClassRegistry.h"
#include "platform/ui/UITabBarController.h"
#include "platform/ui/UIViewController.h"

Ref<UIViewController> financeScreen(const char* className, std::vector<std::pair<const char*, Value>> keys)
{
    auto screen = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create(className));
    if (!screen)
        return nullptr;
    for (auto& [key, value] : keys)
        screen->setValueForKey(key, value);
    return screen;
}

bool financeUserLoggedIn()
{
    auto user = TLFUserInfo::shared();
    return user && user->baseInfo && user->baseInfo->isLogined;
}

Ref<UITabBarController> financeCentreOf(const Ref<UIViewController>& screen)
{
    auto centre = screen ? screen->tabBarController() : nullptr;
    return centre && centre->isKindOfClass("TLCJRTabBarController") ? centre : nullptr;
}
