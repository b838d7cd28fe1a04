/*
 * Ends the user's session in two independent steps, the isLogined flag and the delegate call: a
 * missing class, object or method skips its own step alone.
 */
#include "src/network/SessionOut.h"
#include "src/foundation/NamedSetters.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/Value.h"
#include "platform/ui/UIApplication.h"

namespace SessionOut {

void logOut()
{
    // The account state and the app delegate belong to the main thread; a check on another queue hands over.
    if (!NSRunLoop::isMainThread()) {
        // The caller on another thread returns at once, before the flag has changed.
        DispatchQueue::main()->async([] { logOut(); });
        return;
    }
    if (auto* userInfoClass = ClassRegistry::shared().find("TLFUserInfo");
        userInfoClass && userInfoClass->sharedInstance) {
        if (auto userInfo = userInfoClass->sharedInstance()) {
            if (auto baseInfo = userInfo->valueForKey("baseInfo").object())
                NamedSetters::setKey(*baseInfo, "isLogined", Value(false));
        }
    }
    // The cast gives nullptr for no delegate or one that is not an NSObject.
    auto delegate = std::dynamic_pointer_cast<NSObject>(UIApplication::sharedApplication()->delegate());
    if (delegate && delegate->respondsToSelector("handleSessionOut"))
        delegate->performSelector("handleSessionOut", {});
}

}
