#pragma once

#include "src/ui/base/SBNavigationController.h"
#include "tests/demo/DemoStoreRun.h"

#include "platform/core/NSObject.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIWindow.h"

#include <functional>
#include <string>
#include <vector>

// The application delegate: its plug-in bus hands each message to the class of the manager named.
class CrowdfundingBusDelegate final : public NSObject, public UIApplicationDelegate {
    TULO_OBJECT(CrowdfundingBusDelegate, NSObject)
public:
    static Value route(const Values& arguments);
    // The test's window, where the screens show their toasts.
    Ref<UIWindow> window() const override { return _window.lock(); }
    WeakRef<UIWindow> _window;
};

// The crowdfunding screens against the demo store's crowdfunding service, in a window of their own, with the
// project detail and the finance plug-in's web page as recording stand-ins and the analytics recorded. `failing`
// refuses the service calls it answers true for (counted from 1 over the test) with "服务繁忙".
class CrowdfundingServiceTest : public DemoStoreRunTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static void settle();
    bool shows(const std::string& text) const;
    // The parameters of the crowdfunding calls the store received since the last look, as the app sent them (with
    // the store's masking).
    std::vector<Json> sentCrowdfundingCalls();

    Ref<CrowdfundingBusDelegate> bus { std::make_shared<CrowdfundingBusDelegate>() };
    DemoStore::Handler original;
    int calls { 0 };
    std::function<bool(int)> failing;
    // Changes the business data of each successful reply before it is sealed again and sent.
    std::function<void(Json& data)> alterReply;
    Ref<UIWindow> window { std::make_shared<UIWindow>() };
    Ref<SBNavigationController> nav { std::make_shared<SBNavigationController>() };
};
