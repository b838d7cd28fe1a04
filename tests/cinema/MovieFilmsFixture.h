#pragma once

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/cinema/api/TLFMovieBaseReq.h"
#include "src/cinema/city/TLBaiduLocationManager.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSBundle.h"
#include "platform/kits/BMKGeoCodeSearch.h"
#include "platform/kits/BMKLocationService.h"
#include "platform/kits/CLLocationManager.h"
#include "platform/net/HTTPTransferEngine.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIViewController.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

// An app delegate whose window is the test's, where the screens' toasts go.
class MovieToastAppDelegate : public UIApplicationDelegate {
public:
    Ref<UIWindow> window() const override { return appWindow; }
    Ref<UIWindow> appWindow;
};

// A cinema API over loopback whose methods answer as the test says, a window with a navigation stack, and the
// location service and login reset. Methods without an answer reply "isSuccess" "N".
class MovieFilmsFixture : public testing::Test {
public:
    // A successful reply carrying the payload as its "data" text.
    static Json success(const Json& payload)
    {
        return { { "isSuccess", "Y" }, { "data", payload.dump() }, { "timeSpan", "2026-12-18 10:00:00" } };
    }

    // A successful page of `total` entries under "list", paged by the call's "pageIndex" and "pageSize".
    static Json pageOf(const Json& params, long long total, long long defaultPageSize,
        const std::function<Json(long long index)>& entry)
    {
        auto pageIndex = params.value("pageIndex", 1LL);
        auto pageSize = params.value("pageSize", defaultPageSize);
        Json list = Json::array();
        for (auto index = (pageIndex - 1) * pageSize; index < std::min(total, pageIndex * pageSize); ++index)
            list.push_back(entry(index));
        return success({ { "list", list },
            { "page", { { "pageIndex", pageIndex }, { "pageSize", pageSize }, { "recordCount", total } } } });
    }

protected:
    using Answer = std::function<Json(const Json& params)>;

    MovieFilmsFixture() = default;
    // A cinema API over HTTPS, trusted by the app's transfers for the test.
    explicit MovieFilmsFixture(FakeBackEnd::Transport transport)
        : backEnd(FakeBackEnd::Options { .transport = transport })
    {
    }

    void SetUp() override
    {
        ASSERT_TRUE(backEnd.start());
        if (backEnd.baseURL().starts_with("https://"))
            HTTPTransferEngine::shared().setCertificateAuthorityFile(backEnd.certificateAuthorityFile());
        NSBundle::mainBundle()->setSettingForTesting("TLFMovieBaseReq.host", backEnd.baseURL());
        backEnd.route("POST", TLFMovieBaseReq::endpointPath, [this](const RecordedRequest& request) {
            auto field = request.field("body");
            auto params = field ? Json::parse(*field, nullptr, false) : Json();
            std::lock_guard lock(_mutex);
            auto method = params.is_object() ? params.value("method", "") : "";
            auto answer = _answers.find(method);
            if (answer == _answers.end())
                return FakeReply { .body = Json { { "isSuccess", "N" }, { "failReason", "无" } }.dump() };
            return FakeReply { .body = answer->second(params).dump(),
                .delayMilliseconds
                = delayedMethod.empty() || delayedMethod == method ? replyDelayMilliseconds.load() : 0 };
        });
        CLLocationManager::resetForTesting();
        BMKLocationService::resetForTesting();
        BMKGeoCodeSearch::resetForTesting();
        TLBaiduLocationManager::resetForTesting();
        TLFBaseUserInfo::resetForTesting();
        TLFUserInfo::resetForTesting();
        // The film screens' openers are tested on what they hand the cinema lists; the lists' own tests put the
        // real screens back.
        ScreenStandIns::replaceScreen("TLYingYuanVC", { "fromWap", "filmDetail", "strLastVPageName" });
        ScreenStandIns::replaceScreen("TLChooseMovieVC", { "fromWap", "filmDetail", "strLastVPageName" });
        ScreenStandIns::reset();
        // The toasts' window (one for the program) is made before the test's, so that it lies beneath it: made
        // later, by the first test that asks for it, it would cover that test's screens.
        ClassRegistry::shared().perform("TPTabBarManager", "delegateWindow", {});
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(std::make_shared<SBViewController>());
        window->setRootViewController(navigation);
    }

    void TearDown() override
    {
        UIViewController::finishTransitionsInFlight();
        window->setHidden(true);
        TestSupport::settleNetwork();
        backEnd.stop();
        if (backEnd.baseURL().starts_with("https://"))
            HTTPTransferEngine::shared().resetForTesting();
        ScreenStandIns::restoreReplaced();
        TLBaiduLocationManager::resetForTesting();
        TLFBaseUserInfo::resetForTesting();
        TLFUserInfo::resetForTesting();
        NSBundle::resetForTesting();
    }

    void answer(const std::string& method, Answer reply)
    {
        std::lock_guard lock(_mutex);
        _answers[method] = std::move(reply);
    }

    // The parameters of every call of the method, in order.
    std::vector<Json> sent(const std::string& method) const
    {
        std::vector<Json> bodies;
        for (auto& request : backEnd.requests()) {
            auto field = request.field("body");
            auto params = field ? Json::parse(*field, nullptr, false) : Json();
            if (params.is_object() && params.value("method", "") == method)
                bodies.push_back(params);
        }
        return bodies;
    }

    void logIn(const std::string& profileID)
    {
        TLFBaseUserInfo::shared()->isLogined = true;
        TLFUserInfo::shared()->profileID = profileID;
    }

    void push(const Ref<UIViewController>& screen)
    {
        navigation->pushViewController(screen, false);
        UIViewController::finishTransitionsInFlight();
        window->layoutIfNeeded();
    }

    static void settle() { ASSERT_TRUE(TestSupport::settleNetwork()); }

    FakeBackEnd backEnd;
    // Real time each answered call waits before its reply.
    std::atomic<int> replyDelayMilliseconds { 0 };
    // When set (while no call is in flight), only this method's replies wait.
    std::string delayedMethod;
    Ref<UIWindow> window;
    Ref<SBNavigationController> navigation;

private:
    std::mutex _mutex;
    std::map<std::string, Answer> _answers;
};
