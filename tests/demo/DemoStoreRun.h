#pragma once

#include "demo/store/DemoStore.h"
#include "src/network/SBRequest.h"
#include "src/network/TLFNetCookie.h"

#include "platform/core/NSBundle.h"
#include "platform/net/HTTPTransferEngine.h"
#include "platform/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>

// The demo store of a run of the app, with every store host pointed at it, for features that drive their own
// requests against its routes.
class DemoStoreRunTest : public testing::Test {
protected:
    void SetUp() override
    {
        NSBundle::resetForTesting();
        TLFNetCookie::resetForTesting();
        unsetenv("TULO_MOBILE_HOST");
        store = std::make_unique<DemoStore>(DemoStore::optionsFromSettings());
        addTestRoutes(*store);
        ASSERT_TRUE(store->start());
        store->installInTransferEngine();
    }
    void TearDown() override
    {
        HTTPTransferEngine::shared().resetForTesting();
        store.reset();
        TLFNetCookie::resetForTesting();
    }

    // Routes a test adds to the store before it starts.
    virtual void addTestRoutes(DemoStore&) { }

    // Sends the request and turns the run loop until one of its blocks ran; answers whether that was success.
    static bool send(SBRequest& request)
    {
        std::optional<bool> succeeded;
        request.reqWithView(
            nullptr, [&](TLBaseDataRequest&) { succeeded = true; }, [&](TLBaseDataRequest&) { succeeded = false; });
        EXPECT_TRUE(TestSupport::runUntil([&] { return succeeded.has_value(); }));
        return succeeded.value_or(false);
    }

    std::unique_ptr<DemoStore> store;
};
