/*
 * Forwards each jump to the application delegate, which is looked up anew on every call, so
 * nothing is held between calls. A missing delegate turns the jumps into no-ops.
 */
#include "src/shell/TLComUtilVCJump.h"

#include "src/shell/TLAppDelegate.h"

#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"

namespace VCJump {

namespace {

    Ref<TLAppDelegate> jumpAppDelegate()
    {
        auto application = UIApplication::sharedApplication();
        // The cast gives null for a delegate of another class, which callers treat like a missing
        // one.
        return application ? std::dynamic_pointer_cast<TLAppDelegate>(application->delegate()) : nullptr;
    }

}

void toHomeVCWithType(long long type, const Value& data, const Value& tempData)
{
    if (auto delegate = jumpAppDelegate())
        delegate->toHomeVCWithType(type, data, tempData);
}

void toGouWuCheVCWithType(long long type, const Value& data, const Value&)
{
    if (auto delegate = jumpAppDelegate())
        delegate->toGouWuCheVCWithType(type, data, Value());
}

void toNewGouWuCheVCFromNav(const Ref<UINavigationController>& navigation, const Value& data)
{
    if (auto delegate = jumpAppDelegate())
        delegate->toNewGouWuCheVCFromNav(navigation, data);
}

bool isDefalutGouWuCheVc(const Ref<NSObject>& screen)
{
    auto delegate = jumpAppDelegate();
    // Without the app's delegate no screen counts as the cart root, so the answer is false.
    return delegate && delegate->isDefalutGouWuCheVc(screen);
}

}
