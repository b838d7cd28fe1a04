#pragma once

#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/foundation/TuloJSON.h"
#include "src/network/SBRequestUIHooks.h"
#include "src/network/TLFNetCookie.h"
#include "src/network/TLNetWorking.h"
#include "tests/network/IndependentSignature.h"
#include "tests/network/ScreenObserver.h"

#include "platform/core/NSBundle.h"
#include "platform/core/NSRunLoop.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/UIView.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// A loopback back end, the device facts, a test signing key, and the screen base's indicator and toast on a key
// window, observed into one log with the callbacks (all on the main thread). Views are told apart by their tag.
class BlockStackTest : public testing::Test {
protected:
    static constexpr const char* signingKey = "block-stack-test-key";

    void SetUp() override
    {
        NSBundle::resetForTesting();
        NSBundle::mainBundle()->setSettingForTesting("TLBCommonCrypto.keyOfPublicYQ", signingKey);
        TLFNetCookie::resetForTesting();
        TLBaseAppInfo::resetForTesting();
        TLBAppInfo::resetForTesting();
        TLBAppInfo::shared()->initInfo();
        ASSERT_TRUE(backEnd.start());
        window = ScreenObserver::makeKeyWindow();
        view = ScreenObserver::makeHostView(window, 1);
        ScreenObserver::install([this](std::string entry) { log.push_back(std::move(entry)); },
            [](const Ref<UIView>& on) { return std::to_string(on->tag); });
    }

    void TearDown() override
    {
        SBRequestUIHooks::resetForTesting();
        TLFNetCookie::resetForTesting();
        NSBundle::resetForTesting();
    }

    std::string url(const std::string& path) const { return backEnd.baseURL() + path; }

    TLNetWorking::Callback note(const std::string& name)
    {
        return [this, name](const Ref<TLNetWorking>& request, const Ref<HTTPRequestOperation>&) {
            log.push_back(name + " " + request->responseObject().dump());
        };
    }

    // Turns the run loop until an entry starting with the prefix is logged, then lets later main-queue work
    // (toasts) run.
    bool waitForEntry(const std::string& prefix, double seconds = 5)
    {
        bool found = TestSupport::runUntil(
            [&] {
                return std::ranges::any_of(log, [&](const std::string& entry) { return entry.starts_with(prefix); });
            },
            seconds);
        NSRunLoop::mainRunLoop().runOnce();
        return found;
    }

    static std::string expectedSN(
        const std::string& data, const std::string& scn, const std::string& tsp, const std::string& path)
    {
        return IndependentSignature::sn(signingKey, data, scn, tsp, path);
    }
    static std::string pretty(const Json& value) { return TuloJSON::prettyJSONString(value).value_or(""); }
    static Json fieldsObject(const RecordedRequest::Fields& fields)
    {
        Json object = Json::object();
        for (const auto& [name, value] : fields)
            object[name] = value;
        return object;
    }

    FakeBackEnd backEnd;
    Ref<UIWindow> window;
    Ref<UIView> view;
    std::vector<std::string> log;
};
