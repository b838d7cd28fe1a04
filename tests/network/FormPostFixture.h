#pragma once

#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/network/SBRequest.h"
#include "src/network/SBRequestUIHooks.h"
#include "src/network/TLFNetCookie.h"
#include "tests/network/ScreenObserver.h"

#include "platform/core/NSBundle.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/UIView.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

// One ordered record of what the requests, their hooks, callbacks and the UI hooks did; hooks write it from a
// background queue, so it has its own lock.
class EventLog {
public:
    void add(std::string entry)
    {
        std::lock_guard lock(_mutex);
        _entries.push_back(std::move(entry));
    }
    std::vector<std::string> entries() const
    {
        std::lock_guard lock(_mutex);
        return _entries;
    }
    size_t count(const std::string& entry) const
    {
        std::lock_guard lock(_mutex);
        return static_cast<size_t>(std::count(_entries.begin(), _entries.end(), entry));
    }

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _entries;
};

// A feature request as the screens write them: its URL and parameters, and hooks that note themselves.
class ProbeRequest : public SBRequest {
    TULO_OBJECT(ProbeRequest, SBRequest)
public:
    std::string url;
    Json params = nullptr;
    std::shared_ptr<EventLog> log = std::make_shared<EventLog>();

    std::string getStrRequestURL() override { return url; }
    Json getDicParam() override { return params; }
    void handleReqSuccResult() override { log->add("hook success"); }
    void handleReqFailResult() override { log->add("hook failure"); }
};

// A loopback back end, the device facts every request describes, a test signing key, and the screen base's
// indicator and toast on a key window, observed into `ui`.
class FormPostTest : public testing::Test {
protected:
    static constexpr const char* signingKey = "test-signing-key";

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
        view = ScreenObserver::makeHostView(window);
        ScreenObserver::install([this](std::string entry) { ui->add(std::move(entry)); },
            [](const Ref<UIView>&) { return std::string("indicator"); });
    }

    void TearDown() override
    {
        SBRequestUIHooks::resetForTesting();
        TLFNetCookie::resetForTesting();
        NSBundle::resetForTesting();
    }

    Ref<ProbeRequest> makeRequest(const std::string& path, Json params = Json::object())
    {
        auto request = std::make_shared<ProbeRequest>();
        request->url = backEnd.baseURL() + path;
        request->params = std::move(params);
        request->log = log;
        return request;
    }

    // Callbacks that note themselves in the shared log.
    TLBaseDataRequest::RequestTagBlock noteTag(std::string name)
    {
        return [log = log, name](TLBaseDataRequest&, long long tag) { log->add(name + " " + std::to_string(tag)); };
    }
    TLBaseDataRequest::RequestBlock note(std::string name)
    {
        return [log = log, name](TLBaseDataRequest&) { log->add(name); };
    }

    // Turns the run loop until the log holds `count` entries; a failure lists what it holds.
    testing::AssertionResult waitForLog(size_t count, double seconds = 5)
    {
        if (TestSupport::runUntil([&] { return log->entries().size() >= count; }, seconds))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the log holds " << testing::PrintToString(log->entries()) << " after "
                                           << backEnd.requestCount() << " requests";
    }
    // Turns the run loop (which starts the transfers) until the back end has received `count` requests.
    bool waitForArrivals(size_t count, double seconds = 5)
    {
        return TestSupport::runUntil([&] { return backEnd.requestCount() >= count; }, seconds);
    }

    FakeBackEnd backEnd;
    Ref<UIWindow> window;
    Ref<UIView> view;
    std::shared_ptr<EventLog> log = std::make_shared<EventLog>();
    // What the screen showed; the hooks note into it (ScreenObserver).
    std::shared_ptr<EventLog> ui = std::make_shared<EventLog>();
};
