/*
 * Registers the login flags so that they can be read by name, and keeps the one instance that the
 * whole process shares.
 */
#include "src/account/TLFBaseUserInfo.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFBaseUserInfo, TULO_SHARED(&TLFBaseUserInfo::shared), TULO_PROPERTY(isLogined),
    TULO_PROPERTY(isAutoLogin), TULO_PROPERTY(isQuickLogin),
    TULO_METHOD("isLogined", [](TLFBaseUserInfo& self, const Values&) { return Value(self.isLogined); }),
    TULO_METHOD("isAutoLogin", [](TLFBaseUserInfo& self, const Values&) { return Value(self.isAutoLogin); }),
    TULO_METHOD("isQuickLogin", [](TLFBaseUserInfo& self, const Values&) { return Value(self.isQuickLogin); }))

Ref<TLFBaseUserInfo> TLFBaseUserInfo::shared()
{
    // A function-local static is made once even when several threads ask first.
    static const auto instance = std::make_shared<TLFBaseUserInfo>();
    return instance;
}

void TLFBaseUserInfo::resetForTesting() { shared()->baseLoginOut(); }

// The flags are cleared in place and the object is not replaced, so references taken earlier see
// the change too.
void TLFBaseUserInfo::baseLoginOut()
{
    isLogined = false;
    isQuickLogin = false;
    isAutoLogin = false;
}
