#include "platform/testing/TestSupport.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSLocale.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/NSTimeZone.h"
#include "platform/kits/BaiDuAppSearch.h"
#include "platform/kits/CLGeocoder.h"
#include "platform/kits/CLLocationManager.h"
#include "platform/kits/IFlySpeechUtility.h"
#include "platform/kits/MKMapItem.h"
#include "platform/net/HTTPRequestOperation.h"
#include "platform/net/HTTPTransferEngine.h"
#include "platform/net/NSHTTPCookieStorage.h"
#include "platform/net/NSURLCache.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/GestureArena.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/SwipeBackNavigation.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIViewController.h"
#include "platform/ui/WebImageDownloader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

constexpr const char* appTabBarManager = "TPTabBarManager";

// Gives every test its own sandbox and clock, so no state leaks from one test to the next.
class PerTestEnvironment final : public testing::EmptyTestEventListener {
    static void resetSharedState()
    {
        NSLocale::resetForTesting();
        NSTimeZone::resetForTesting();
        // Operations whose transfers the engine's reset drops would otherwise wait for them forever.
        HTTPRequestOperation::abandonRunningForTesting();
        HTTPTransferEngine::shared().resetForTesting();
        // A test reaches its loopback servers by the resolve table; any other name fails at once instead of going out.
        HTTPTransferEngine::shared().setRefusesNameLookupsForTesting(true);
        NSHTTPCookieStorage::resetForTesting();
        NSURLCache::resetForTesting();
        UIViewController::dropTransitionsInFlight();
        AlertPresenter::shared().resetForTesting();
        Keyboard::shared().resetForTesting();
        GestureArena::shared().resetForTesting();
        WebImageDownloader::shared().resetForTesting();
        UIApplication::sharedApplication()->resetForTesting();
        SwipeBackNavigation::shared().resetForTesting();
        TestSupport::setPasteboardWritesStick(true);
        BaiDuAppSearch::sharedInstance()->resetForTesting();
        IFlySpeechUtility::resetForTesting();
        CLLocationManager::resetForTesting();
        CLGeocoder::resetForTesting();
        MKMapItem::resetForTesting();
        // A test's stand-ins in place of the program's own classes, and what they heard, end with it.
        ScreenStandIns::endOfTest();
        ScreenStandIns::reset();
        resetAppSingletons();
    }

    // The app's own singletons that a test may leave changed (a member logged in), reached by name as the
    // platform reaches the app: each program resets those of them it links, so no test starts from another's.
    static void resetAppSingletons()
    {
        static constexpr const char* singletons[] = { "TLFUserInfo" };
        auto& registry = ClassRegistry::shared();
        for (const char* name : singletons) {
            if (registry.find(name) && registry.respondsToClassCall(name, "resetForTesting"))
                registry.perform(name, "resetForTesting", {});
        }
    }

    void OnTestStart(const testing::TestInfo& info) override
    {
        TestSupport::setUpSandbox(std::string(info.test_suite_name()) + "." + info.name());
        TestSupport::setUpClock();
        resetSharedState();
    }
    void OnTestEnd(const testing::TestInfo&) override
    {
        // What the test left on the background queues (a request still being prepared, a write) ends with it: run
        // later, it would read the next test's state as it is reset, or at the program's end statics already
        // destroyed. The main loop turns meanwhile, for a block that waits on it; one stuck for good is left.
        TestSupport::runUntil([] { return DispatchQueue::backgroundBlockCount() == 0; }, 2);
        resetSharedState();
        TestSupport::tearDownClock();
        TestSupport::tearDownSandbox();
    }
};

}

// Under the leak checker: the JavaScript engine keeps process-wide allocations of its own (its virtual machine
// lives as long as the process), which are not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libjavascriptcoregtk-4.1.so\n"; }

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new PerTestEnvironment);
    int result = RUN_ALL_TESTS();
    // Every screen that appears becomes the app's tab bar manager's root screen, so the last test's screen would
    // otherwise live on in that shared object until the program's statics go, in an order the tests that ran first
    // decide: its teardown could then reach objects already destroyed. The manager is above this layer, so it is
    // reached by name, and only in a program that has it.
    if (ClassRegistry::shared().find(appTabBarManager))
        ClassRegistry::shared().perform(appTabBarManager, "setPushRootVC:", { Value() });
    // What still ends after this is the program's exit: no screen does UI work from its destructor then.
    NSRunLoop::mainRunLoop().markEnded();
    return result;
}
