#include "platform/ui/UIApplicationMain.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/NSRunLoop.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIApplicationLaunchOptions.h"

int UIApplicationMain(int, char**, const std::string& principalClassName, const std::string& delegateClassName)
{
    if (!principalClassName.empty() && principalClassName != "UIApplication") {
        Log::error("UIApplicationMain: only the platform's application class can be the principal class");
        return 1;
    }
    auto application = UIApplication::sharedApplication();
    if (!application->launch(delegateClassName, application->takeLaunchOptionsForNextLaunch()))
        return 1;
    if (Clock::isManual())
        return 0;
    // Real time: the loop turns until the app is asked to stop, waking at least every tenth of a second to
    // look at the request.
    while (!application->isStopRequested())
        NSRunLoop::mainRunLoop().runUntil([&] { return application->isStopRequested(); }, 0.1);
    if (auto delegate = application->delegate())
        delegate->applicationWillTerminate(*application);
    application->tearDown();
    return 0;
}
