#include "src/account/TLDLoginViewDelegate.h"

#include "src/account/TLFBaseUserInfo.h"

#include "platform/core/ClassRegistry.h"

bool TLDLoginViewDelegate::send(const Ref<NSObject>& delegate, std::string_view selector)
{
    if (!delegate)
        return false;
    auto& registry = ClassRegistry::shared();
    if (!registry.findInstanceMethod(delegate->className(), selector))
        return false;
    registry.performOn(*delegate, selector, {});
    return true;
}

bool TLDLoginViewDelegate::reportDismissal(const Ref<NSObject>& delegate)
{
    return send(delegate, TLFBaseUserInfo::shared()->isLogined ? loginSuccessAndWillDismiss : noLoginAndCancel);
}
