/*
 * Offers the login operations by selector name and passes each on to the beacon manager, the app
 * delegate or a class found in the registry. The operations are static and use no instance state;
 * the instance itself is made on first request under a lock. Delegate and registry calls go by
 * name, so nothing here depends on the headers of those classes.
 */
#include "src/account/TLFLoginRegisterManager.h"

#include "src/analytics/beacons/TLFMaiDianManager.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIApplication.h"

#include <nlohmann/json.hpp>

#include <mutex>

namespace {

std::mutex loginManagerLock;
Ref<TLFLoginRegisterManager> loginManagerInstance; // Guarded by loginManagerLock.

// Sends a selector to the app delegate when it answers it.
Value loginManagerAskDelegate(std::string_view selector)
{
    auto delegate = std::dynamic_pointer_cast<NSObject>(UIApplication::sharedApplication()->delegate());
    // No delegate, or one without the selector, gives an empty Value, so a caller needs no check
    // of its own before asking.
    if (!delegate || !delegate->respondsToSelector(selector))
        return {};
    return delegate->performSelector(selector, {});
}

}

TULO_REGISTER_CLASS(TLFLoginRegisterManager, TULO_SHARED([] { return TLFLoginRegisterManager::getValueInstance(); }),
    TULO_METHOD("registerSchemes", [](TLFLoginRegisterManager&, const Values&) { return Value(); }),
    TULO_CLASS_METHOD(
        "getValueInstance", [](const Values&) { return Value(TLFLoginRegisterManager::getValueInstance()); }),
    TULO_CLASS_METHOD("loginSuccessOperation",
        [](const Values&) {
            TLFLoginRegisterManager::loginSuccessOperation();
            return Value();
        }),
    TULO_CLASS_METHOD("sendYZMReq:",
        [](const Values& arguments) {
            // The argument is copied into the closure, which may run after the argument list is
            // gone. If it is no callback the request still goes out and the answer is dropped.
            Value block = arguments.empty() ? Value() : arguments[0];
            TLFLoginRegisterManager::sendYZMReq([block](bool isNeeded) {
                if (block.isCallback())
                    block.call({ Value(isNeeded) });
            });
            return Value();
        }),
    TULO_CLASS_METHOD("getCurNavControllerIndex",
        [](const Values&) {
            return Value(static_cast<long long>(TLFLoginRegisterManager::getCurNavControllerIndex()));
        }),
    TULO_CLASS_METHOD("loginMaiDian", [](const Values&) {
        TLFLoginRegisterManager::loginMaiDian();
        return Value();
    }))

Ref<TLFLoginRegisterManager> TLFLoginRegisterManager::getValueInstance()
{
    std::lock_guard lock(loginManagerLock);
    if (!loginManagerInstance)
        loginManagerInstance = std::make_shared<TLFLoginRegisterManager>();
    return loginManagerInstance;
}

void TLFLoginRegisterManager::setValueInsetance(const Ref<TLFLoginRegisterManager>& manager)
{
    // Later getValueInstance calls return the instance set here; after a null one the next call
    // makes a new manager.
    std::lock_guard lock(loginManagerLock);
    loginManagerInstance = manager;
}

void TLFLoginRegisterManager::loginSuccessOperation()
{
    auto& registry = ClassRegistry::shared();
    registry.perform("TLFZXKFPodManager", "registerEmAccount", {});
    loginManagerAskDelegate("updateShoppingCartNumber");
    registry.perform("TLWQDSSMMTool", "setIsHasValidSYMM:", { Value(false) });
}

void TLFLoginRegisterManager::sendYZMReq(std::function<void(bool)> block)
{
    TLFMaiDianManager::shareMaiDianManager()->sendYZMReq(std::move(block));
}

long TLFLoginRegisterManager::getCurNavControllerIndex()
{
    auto answer = loginManagerAskDelegate("getCurNavControllerIndex");
    auto* json = answer.json();
    // An answer without JSON gives 0, the same as a real index of 0, so callers cannot tell the
    // two apart.
    return json ? JsonNumber::integerOr<long>(*json, 0) : 0;
}

void TLFLoginRegisterManager::loginMaiDian() { TLFMaiDianManager::shareMaiDianManager()->sendDengLuReq(); }
