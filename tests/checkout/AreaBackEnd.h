/*
 * Gives checkout tests a local HTTP server in place of the mobile API and lets them inspect what
 * the app posted to it. A test sets its answers with reply, runs the code, then reads the decoded
 * requests from bodies and the saved-address notifications from noticeCount. The host is passed
 * through an environment variable, so it must be set before the code under test makes a request.
 */
#pragma once

#include "src/foundation/TLBTool.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

// A loopback back end that the mobile API host points at, and a record of "UserSaveAddress" posts.
class AreaBackEndTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(backEnd.start());
        setenv("TULO_MOBILE_HOST", backEnd.baseURL().c_str(), 1);
        _observer = NSNotificationCenter::defaultCenter().addObserverForName(
            "UserSaveAddress", nullptr, nullptr, [this](const NSNotification&) { ++noticeCount; });
    }

    void TearDown() override
    {
        // The observer's block captures this fixture, so it is removed before the fixture goes
        // away.
        NSNotificationCenter::defaultCenter().removeObserver(_observer.get());
        backEnd.stop();
        unsetenv("TULO_MOBILE_HOST");
    }

    // The path is given without the "/mobile" prefix, which is added here.
    void reply(const std::string& path, const std::string& body, int delayMilliseconds = 0)
    {
        backEnd.route("POST", "/mobile" + path, FakeReply { .body = body, .delayMilliseconds = delayMilliseconds });
    }

    // The decoded "body" of each request, in order.
    std::vector<Json> bodies() const
    {
        std::vector<Json> result;
        for (auto& request : backEnd.requests()) {
            // The form field is preferred and the query string is the fallback. With neither, the
            // result holds a null entry, so positions still match the requests.
            auto body = request.field("body").value_or(request.queryField("body").value_or(""));
            result.push_back(body.empty() ? Json() : Json::parse(body));
        }
        return result;
    }

    static Json stored(const std::string& key) { return TLBTool::getNSUserDefaultsValueForKey(key); }

    FakeBackEnd backEnd;
    int noticeCount { 0 };

private:
    Ref<NSObject> _observer;
};
