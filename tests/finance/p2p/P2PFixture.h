#pragma once

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/finance/centre/TLJRPublicUnit.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/SBViewController.h"
#include "tests/demo/DemoStoreRun.h"

#include "platform/core/Clock.h"
#include "platform/core/NSBundle.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// The P2P screens against the demo store's finance service, in a window with a navigation stack, or against a
// loopback finance service that answers each request type as the test says (`answer`), for replies the demo never
// gives. The cashier is a recording stand-in.
class P2PTest : public DemoStoreRunTest {
protected:
    void SetUp() override
    {
        DemoStoreRunTest::SetUp();
        ScreenStandIns::replaceScreen(
            "TLFYBPOrderMainVC", { "strOrderNo", "strOrderAmount", "strOrderType", "strPackageID", "prop27" });
        ScreenStandIns::reset();
        TLFBaseUserInfo::shared()->isLogined = false;
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        nav->initWithRootViewController(std::make_shared<SBViewController>());
        window->setRootViewController(nav);
    }
    void TearDown() override
    {
        ScreenStandIns::restoreReplaced();
        window->setHidden(true);
        TLFBaseUserInfo::shared()->isLogined = false;
        TLFUserInfo::shared()->profileID.clear();
        TLFUserInfo::shared()->loginName.clear();
        DemoStoreRunTest::TearDown();
    }

    void logInAsDemo()
    {
        ASSERT_TRUE(logIn("tulo_demo"));
        TLFUserInfo::shared()->profileID = "D100000001";
        TLFUserInfo::shared()->loginName = "tulo_demo";
        TLFBaseUserInfo::shared()->isLogined = true;
    }

    // The finance host becomes a loopback service that answers from `answers` by request type: the data sealed as
    // "encReqInfo" (none for null) beside the outer fields, "isSuccess" "Y" unless the outer fields say otherwise.
    void useLoopbackService()
    {
        ASSERT_TRUE(service.start());
        NSBundle::mainBundle()->setSettingForTesting("TLComUtil.host.financeMobile.production", service.baseURL());
        service.routeOthers([this](const RecordedRequest& request) {
            auto envelope = JsonDescription::parse(request.body).value_or(Json());
            auto params = TLJRPublicUnit::getJRResponseDecryptAES(
                envelope.is_object() ? envelope.value("encReqInfo", Json()) : Json());
            auto type = params.is_object() ? params.value("reqType", "") : std::string();
            std::lock_guard lock(answersLock);
            sent.push_back(params);
            auto found = answers.find(type);
            if (found == answers.end())
                return FakeReply { .body = Json { { "isSuccess", "N" }, { "resDesc", "?" } }.dump() };
            Json reply { { "isSuccess", "Y" } };
            for (auto& [key, value] : found->second.outer.items())
                reply[key] = value;
            if (!found->second.data.is_null())
                reply["encReqInfo"] = *TLJRPublicUnit::getJRRequestEncryptStr(found->second.data.dump());
            return FakeReply { .body = reply.dump(), .delayMilliseconds = found->second.delayMilliseconds };
        });
    }
    struct Answer {
        Json data;
        Json outer = Json::object();
        int delayMilliseconds { 0 };
    };
    void answer(const std::string& reqType, Json data, Json outer = Json::object(), int delayMilliseconds = 0)
    {
        std::lock_guard lock(answersLock);
        answers[reqType] = Answer { std::move(data), std::move(outer), delayMilliseconds };
    }
    // The parameters the loopback service received of one request type, oldest first.
    std::vector<Json> sentOf(const std::string& reqType)
    {
        std::lock_guard lock(answersLock);
        std::vector<Json> found;
        for (auto& params : sent)
            if (params.is_object() && params.value("reqType", "") == reqType)
                found.push_back(params);
        return found;
    }

    // Posts the request's envelope as the screens do and turns the run loop until it ends; answers whether it was
    // a success.
    static bool post(TLBaseDataRequest& request)
    {
        std::optional<bool> succeeded;
        request.reqVirtualWithView(
            nullptr, 0, [&](TLBaseDataRequest&) { succeeded = true; }, [&](TLBaseDataRequest&) { succeeded = false; });
        EXPECT_TRUE(TestSupport::runUntil([&] { return succeeded.has_value(); }));
        return succeeded.value_or(false);
    }

    template <class Screen> Ref<Screen> show(Ref<Screen> screen)
    {
        nav->pushViewController(screen, false);
        settle();
        return screen;
    }
    static void settle()
    {
        Clock::advance(0.2);
        TestSupport::settleNetwork();
        Clock::advance(0.2);
        TestSupport::settleNetwork();
    }
    bool shows(const std::string& text) const
    {
        auto texts = UIDriver::visibleTexts(window);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // The visible texts that begin with the prefix.
    std::vector<std::string> showing(const std::string& prefix) const
    {
        std::vector<std::string> found;
        for (auto& text : UIDriver::visibleTexts(window))
            if (text.starts_with(prefix))
                found.push_back(text);
        return found;
    }

    Ref<UIWindow> window { std::make_shared<UIWindow>() };
    Ref<SBNavigationController> nav { std::make_shared<SBNavigationController>() };
    FakeBackEnd service;
    std::mutex answersLock;
    std::map<std::string, Answer> answers; // Guarded by answersLock.
    std::vector<Json> sent; // Guarded by answersLock.
};
