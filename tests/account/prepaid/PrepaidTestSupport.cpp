/*
 * Prepares the network, pasteboard and window state for tests of prepaid-card screens and gives
 * them short ways to show a screen, wait for it and read it. open() has to come before push(),
 * which uses the navigation controller made there.
 */
#include "tests/account/prepaid/PrepaidTestSupport.h"

#include "src/network/TLCNetworkManager.h"

#include "tests/account/AccountScreenSupport.h"

#include "platform/testing/UIDriver.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIPasteboard.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <algorithm>

void PrepaidTest::SetUp()
{
    AccountTest::SetUp();
    appDelegate->mainWindow = window;
    TLCNetworkManager::resetForTesting();
    // Has to follow the reset, which would otherwise undo it.
    TLCNetworkManager::shareManager()->networkStatus = TLNetworkStatus::ReachableViaWiFi;
    UIPasteboard::resetForTesting();
}

void PrepaidTest::TearDown()
{
    // Lets the screens go while the base fixture is still in place.
    navigation = nullptr;
    TLCNetworkManager::resetForTesting();
    AccountTest::TearDown();
}

void PrepaidTest::open(const Ref<UIViewController>& screen)
{
    navigation = CentreTests::show(window, screen);
    settle();
}

void PrepaidTest::push(const Ref<UIViewController>& screen)
{
    navigation->pushViewController(screen, false);
    settle();
}

void PrepaidTest::settle()
{
    // Replies come first because they can start transitions and change views; the layout comes
    // last so that frames and texts are final for the checks.
    CentreTests::settle();
    UIViewController::finishTransitionsInFlight();
    window->layoutIfNeeded();
}

std::vector<std::string> PrepaidTest::texts() const { return CentreTests::texts(window); }

bool PrepaidTest::shows(const std::string& text) const { return CentreTests::showsText(window, text); }

bool PrepaidTest::toasts(const std::string& text) const { return AccountScreens::hasToast(window, text); }

std::vector<Json> PrepaidTest::bodiesTo(const std::string& path) const
{
    std::vector<Json> bodies;
    for (const auto& request : backEnd.requestsTo(path))
        bodies.push_back(CentreTests::bodyOf(request));
    return bodies;
}

namespace PrepaidTests {

std::string mobile(const std::string& path) { return "/mobile" + path; }

}
