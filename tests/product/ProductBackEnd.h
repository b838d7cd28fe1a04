#pragma once

#include "src/network/SBRequest.h"

#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

// A loopback back end that the mobile API host points at, with helpers to send a request and read what it posted.
class ProductBackEndTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(backEnd.start());
        setenv("TULO_MOBILE_HOST", backEnd.baseURL().c_str(), 1);
    }
    void TearDown() override
    {
        backEnd.stop();
        unsetenv("TULO_MOBILE_HOST");
    }

    // Sends the request and turns the run loop until one of its blocks ran; answers whether that was success.
    static bool send(SBRequest& request)
    {
        std::optional<bool> succeeded;
        request.reqWithView(
            nullptr, [&](TLBaseDataRequest&) { succeeded = true; }, [&](TLBaseDataRequest&) { succeeded = false; });
        EXPECT_TRUE(TestSupport::runUntil([&] { return succeeded.has_value(); }));
        return succeeded.value_or(false);
    }

    // Answers every POST of the path with the reply.
    void reply(const std::string& path, const std::string& body)
    {
        backEnd.route("POST", "/mobile" + path, FakeReply { .body = body });
    }

    // The decoded "body" of the last request received.
    Json lastBody() const
    {
        auto received = backEnd.requests();
        if (received.empty())
            return nullptr;
        auto body = received.back().field("body").value_or("");
        return body.empty() ? Json() : Json::parse(body);
    }

    std::string lastPath() const
    {
        auto received = backEnd.requests();
        return received.empty() ? std::string() : received.back().path;
    }

    FakeBackEnd backEnd;
};
