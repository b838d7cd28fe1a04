#pragma once

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "tests/account/AccountScreenSupport.h"
#include "tests/account/centre/CentreTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// The balance, withdrawal and points screens against the store on loopback, with a logged-in user.
class FundsTest : public AccountTest {
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        ScreenStandIns::reset();
        TLFBaseUserInfo::shared()->isLogined = true;
        appDelegate->mainWindow = window;
    }

    void TearDown() override
    {
        ScreenStandIns::restoreReplaced();
        ScreenStandIns::reset();
        AccountTest::TearDown();
    }

    // The screen at the root of a navigation stack in the window, its first replies in.
    Ref<UINavigationController> open(const Ref<UIViewController>& screen)
    {
        navigation = CentreTests::show(window, screen);
        settle();
        return navigation;
    }

    // The replies in reach, then half a second of the clock, so that indicators and animations end.
    void settle()
    {
        CentreTests::settle();
        Clock::advance(0.5);
        UIViewController::finishTransitionsInFlight();
        window->layoutIfNeeded();
    }

    // A refusal of the mobile API: "isSuccess" "N" with the fields given.
    static FakeReply refusal(Json reply = Json::object())
    {
        reply["isSuccess"] = "N";
        return FakeReply { .body = reply.dump() };
    }

    void clearToasts()
    {
        for (auto& toast : UIDriver::findAllByClass(window, "TLToast"))
            toast->removeFromSuperview();
    }

    bool shows(const std::string& text) { return CentreTests::showsText(window, text); }
    bool toasted(const std::string& text) { return AccountScreens::hasToast(window, text); }
    std::string alertMessage()
    {
        auto alert = AlertPresenter::shared().topAlert();
        return alert ? alert->alertMessage() : std::string();
    }
    Json lastBody(const std::string& path) { return backEnd.lastBodyTo(path); }
    size_t sent(const std::string& path) { return backEnd.requestsTo(path).size(); }
    Ref<UIView> tagged(long long tag) { return UIDriver::findByTag(window, tag); }
    void type(long long tag, const std::string& text)
    {
        auto field = tagged(tag);
        ASSERT_TRUE(field) << tag;
        ASSERT_TRUE(UIDriver::tap(field)) << tag;
        ASSERT_TRUE(UIDriver::typeText(field, text)) << tag;
    }
    void tap(const std::string& text)
    {
        auto status = UIDriver::tapText(window, text);
        EXPECT_TRUE(status) << text << ": " << (status ? std::string() : status.error().message);
    }

    CentreBackEnd backEnd;
    Ref<UINavigationController> navigation;
};
