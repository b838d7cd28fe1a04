#pragma once

#include "src/cart/TLFSCHomeNetWorkManager.h"

#include "platform/core/Clock.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// A loopback back end that every store host of the test points at, and a fresh cart request queue.
class CartBackEndTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(backEnd.start());
        setenv("TULO_MOBILE_HOST", backEnd.baseURL().c_str(), 1);
        TLFSCHomeNetWorkManager::resetForTesting();
    }

    void TearDown() override
    {
        backEnd.stop();
        // Lets what is still in flight end against this test's queue before the next test gets its own.
        auto manager = TLFSCHomeNetWorkManager::scHomeNetWorkManager();
        for (int step = 0; step < 20; ++step) {
            Clock::advance(0.1);
            if (TestSupport::runUntil(
                    [&] { return manager->dictOpCache().empty() && manager->getOpCacheKey().empty(); }, 0.1))
                break;
        }
        TLFSCHomeNetWorkManager::resetForTesting();
        unsetenv("TULO_MOBILE_HOST");
    }

    std::string url(const std::string& path) const { return backEnd.baseURL() + path; }

    static Json bodyOf(const RecordedRequest& request)
    {
        auto body = request.field("body").value_or("");
        return body.empty() ? Json() : Json::parse(body);
    }

    FakeBackEnd backEnd;
};
