#pragma once

#include "platform/core/NSObject.h"

#include <functional>

// The login plug-in that other modules reach through the plug-in bus by its class name. Its operations are
// class operations. The plug-in library builds on this one, so the manager answers the bus by its registered
// selectors rather than deriving from the bus's manager base. Main thread.
class TLFLoginRegisterManager final : public NSObject {
    TULO_OBJECT(TLFLoginRegisterManager, NSObject)
public:
    static Ref<TLFLoginRegisterManager> getValueInstance();
    static void setValueInsetance(const Ref<TLFLoginRegisterManager>& manager);
    void registerSchemes() { }

    // The work after every successful login, in this order: the chat account logs in, the app delegate updates
    // the cart count, the wallet withdraws this run's gesture-lock pass.
    static void loginSuccessOperation();
    // Asks the beacon manager whether a login needs a picture captcha; the block hears the answer.
    static void sendYZMReq(std::function<void(bool)> block);
    // The app delegate's current tab index; 0 without one.
    static long getCurNavControllerIndex();
    // The login beacon.
    static void loginMaiDian();
};
