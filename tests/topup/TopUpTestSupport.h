#pragma once

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/analytics/tables/TLFMCMaiMa.h"
#include "src/network/SBRequest.h"
#include "src/shell/TPTabBarManager.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/NSBundle.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIViewController.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <string>

// Starts a request of the top-up service without a toast and turns the run loop until one of its blocks ran;
// answers whether that was success.
bool sendTopUp(SBRequest& request);

// The app's part of a bus call: the plug-in registry delivers it, as in the app.
class TopUpAppDelegate final : public NSObject, public UIApplicationDelegate {
    TULO_OBJECT(TopUpAppDelegate, NSObject)
public:
    Ref<UIWindow> window() const override { return appWindow.lock(); }
    WeakRef<UIWindow> appWindow;
};

// A top-up service on loopback: each path answers the reply set for it (a success with an empty body when none
// is), and every request is recorded. The store's content host points at it too, and the screens of the module
// that are not built here are recording stand-ins.
class TopUpTest : public testing::Test {
protected:
    TopUpTest() = default;
    // A top-up service over HTTPS, trusted by the app's transfers for the test.
    explicit TopUpTest(FakeBackEnd::Transport transport)
        : backEnd(FakeBackEnd::Options { .transport = transport })
    {
    }

    void SetUp() override;
    void TearDown() override;

    void reply(const std::string& path, const Json& body)
    {
        std::lock_guard lock(_mutex);
        _replies[path] = Json { { "isSuccess", "Y" }, { "body", body } };
    }
    void fail(const std::string& path, long long code, const std::string& reason = "")
    {
        std::lock_guard lock(_mutex);
        _replies[path] = Json { { "isSuccess", "N" }, { "rpco", code }, { "failReason", reason } };
    }
    static void logIn(const std::string& mobile = "13900005555")
    {
        auto user = TLFUserInfo::shared();
        if (!user->baseInfo)
            user->baseInfo = TLFBaseUserInfo::shared();
        user->baseInfo->isLogined = true;
        user->mobile = mobile;
    }
    // The requests to a path, in order.
    std::vector<RecordedRequest> requestsTo(const std::string& path) const
    {
        std::vector<RecordedRequest> found;
        for (const auto& request : backEnd.requests()) {
            if (request.path == path)
                found.push_back(request);
        }
        return found;
    }
    // Transitions, layout and every reply, a few rounds, since a reply often starts the next request.
    void settle();
    // Answers the top-up page's own alert that the contacts are not allowed (a new phone's), which takes every touch
    // until it is answered; nothing when it is not shown.
    static void answerContactsRefusal();

    FakeBackEnd backEnd;
    Ref<UIWindow> window;
    Ref<SBNavigationController> navigation;
    Ref<TopUpAppDelegate> appDelegate;

private:
    std::mutex _mutex;
    std::map<std::string, Json> _replies; // Guarded by _mutex.
};
