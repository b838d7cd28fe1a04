#pragma once

#include "src/ui/base/SBNavigationController.h"
#include "tests/demo/DemoStoreRun.h"

#include "platform/core/NSObject.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIWindow.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The application delegate: its plug-in bus hands each message to the class of the manager named.
class QianHeBusDelegate final : public NSObject, public UIApplicationDelegate {
    TULO_OBJECT(QianHeBusDelegate, NSObject)
public:
    Ref<UIWindow> window() const override { return _window.lock(); }
    WeakRef<UIWindow> _window;
};

// The QianHe screens against the demo store's QianHe service and content pages, in a window of their own, with the
// fill order, the order detail and the finance plug-in's web page as recording stand-ins and the analytics
// recorded. `answer` may answer a QianHe call ("reqType", its parameters) or a content page ("keyProms") in the
// store's place; `qianHeReply` seals a payload as the service does.
class QianHeServiceTest : public DemoStoreRunTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static void settle();
    bool shows(const std::string& text) const;
    // The QianHe calls the store received since the last look, their "encReqInfo" opened.
    std::vector<Json> sentQianHeCalls();
    // Starts the request as the screens do and turns the run loop until it ended; answers whether it succeeded.
    static bool start(TLBaseDataRequest& request);
    // A successful reply whose payload is sealed under "encResInfo".
    static DemoReply qianHeReply(const Json& payload);
    static DemoReply refusal(const std::string& resDesc);
    // The screen as the root of the test's navigation stack, shown and settled.
    void showRoot(const Ref<UIViewController>& screen);

    std::function<std::optional<DemoReply>(const std::string& reqTypeOrKey, const Json& params)> answer;
    Ref<QianHeBusDelegate> bus { std::make_shared<QianHeBusDelegate>() };
    Ref<UIWindow> window { std::make_shared<UIWindow>() };
    Ref<SBNavigationController> nav { std::make_shared<SBNavigationController>() };

private:
    DemoStore::Handler _originalQianHe;
    DemoStore::Handler _originalContent;
};
