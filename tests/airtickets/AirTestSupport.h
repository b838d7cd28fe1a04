#pragma once

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"

#include "platform/core/Clock.h"
#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIViewController.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// What the air-ticket screen tests share: an application delegate whose window the toasts and pickers use, and the
// parameters a request of the air-ticket service carries.
namespace AirTestSupport {

class AppDelegate : public NSObject, public UIApplicationDelegate {
public:
    Ref<UIWindow> window() const override { return appWindow; }
    Ref<UIWindow> appWindow;
};

// A key window that the application delegate names, with the member "P100" logged in; `tearDown` undoes both.
struct LoggedInWindow {
    void setUp()
    {
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        appDelegate = std::make_shared<AppDelegate>();
        appDelegate->appWindow = window;
        UIApplication::sharedApplication()->setDelegate(appDelegate);
        TLFBaseUserInfo::shared()->isLogined = true;
        TLFUserInfo::shared()->profileID = "P100";
    }
    void tearDown()
    {
        window->setHidden(true);
        UIApplication::sharedApplication()->setDelegate(nullptr);
        TLFBaseUserInfo::shared()->isLogined = false;
        TLFUserInfo::shared()->profileID.clear();
    }

    Ref<UIWindow> window;
    std::shared_ptr<AppDelegate> appDelegate;
};

// The JSON text under "data" of the body, read as JSON (a dictionary sent as it is stays itself).
inline Json paramsOf(const RecordedRequest& request)
{
    auto body = JsonDescription::parse(request.body).value_or(Json());
    auto data = body.is_object() ? body.value("data", Json()) : Json();
    return data.is_string() ? JsonDescription::parse(data.get<std::string>()).value_or(Json()) : data;
}

// Lets the replies arrive, the clock move on by `seconds` and the pushes and pops end.
inline void settle(double seconds = 0.5)
{
    EXPECT_TRUE(TestSupport::settleNetwork());
    Clock::advance(seconds);
    UIViewController::finishTransitionsInFlight();
}

// The title and message of the alert on top; empty when none is shown.
inline std::string alertTitle()
{
    auto alert = AlertPresenter::shared().topAlert();
    return alert ? alert->alertTitle() : std::string();
}

inline std::string alertMessage()
{
    auto alert = AlertPresenter::shared().topAlert();
    return alert ? alert->alertMessage() : std::string();
}

// The parameters of every request to the path, oldest first.
inline std::vector<Json> sentTo(FakeBackEnd& backEnd, const std::string& path)
{
    std::vector<Json> sent;
    for (const auto& request : backEnd.requests())
        if (request.path == path)
            sent.push_back(paramsOf(request));
    return sent;
}

}
