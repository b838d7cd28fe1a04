/*
 * Runs each payment test against a loopback host: the fixture starts the host, points the app's
 * mobile host at it through an environment variable, and gives the test a fresh pay manager. Tests
 * read back what the app sent by decoding the recorded requests, and they wait by polling those
 * same records.
 */
#pragma once

#include "src/payment/TLFPayManager.h"

#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

// A loopback mobile host for the payment requests, and a fresh pay manager.
class PaymentBackEndTest : public testing::Test {
protected:
    static constexpr const char* payStepPath = "/mobile/pay/paysteplog/paysteplog.jsp";

    void SetUp() override
    {
        ASSERT_TRUE(backEnd.start());
        setenv("TULO_MOBILE_HOST", backEnd.baseURL().c_str(), 1);
        backEnd.route("POST", payStepPath, FakeReply { .body = R"({"isSuccess":"Y"})" });
        TLFPayManager::resetForTesting();
    }

    void TearDown() override
    {
        TestSupport::settleNetwork();
        backEnd.stop();
        TLFPayManager::resetForTesting();
        unsetenv("TULO_MOBILE_HOST");
    }

    // The decoded "body" of every request to that path so far.
    std::vector<Json> bodiesTo(const std::string& path) const
    {
        std::vector<Json> bodies;
        for (auto& request : backEnd.requests()) {
            if (request.path != path)
                continue;
            // A request without the field, or with an empty one, still adds a null entry, so the
            // size of the result is the number of requests to that path.
            auto body = request.field("body").value_or("");
            bodies.push_back(body.empty() ? Json() : Json::parse(body));
        }
        return bodies;
    }

    bool waitForBodies(const std::string& path, size_t count)
    {
        return TestSupport::runUntil([&] { return bodiesTo(path).size() >= count; }, 5);
    }

    FakeBackEnd backEnd;
};
