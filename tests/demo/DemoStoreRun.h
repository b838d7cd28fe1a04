#pragma once

#include "demo/store/DemoStateFile.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/OrderListData.h"
#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/network/TLFNetCookie.h"

#include "platform/core/NSBundle.h"
#include "platform/net/HTTPTransferEngine.h"
#include "platform/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

// A test's way to log in as one of the demo store's users without the login sheet's ciphers.
class DemoStoreRunLoginRequest : public SBRequest {
    TULO_OBJECT(DemoStoreRunLoginRequest, SBRequest)
public:
    std::string loginName;
    std::string getStrRequestURL() override { return TLComUtilReqURL::getDefaultUrl() + "/mobile/test/login.jsp"; }
    Json getDicParam() override { return { { "loginName", loginName } }; }
};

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
        addTestLogin(*store);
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

    // The route `logIn` logs in by, without the login sheet's ciphers.
    static void addTestLogin(DemoStore& store)
    {
        store.route(
            "POST", "/mobile/test/login.jsp", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState& state) {
                auto reply = DemoReply::json({ { "isSuccess", "Y" } });
                reply.setCookies.push_back(state.logIn(call.body().value("loginName", "")));
                return reply;
            });
    }

    // Starts the store again from a state file that holds what the store holds now, as a run before the records'
    // shape had versions left it: what the test wrote in an older shape is then brought up to date, as a file of an
    // earlier run is. The session ends with the run.
    void restartFromEarlierRun()
    {
        std::map<std::string, Json> sections;
        store->changeState([&](DemoState& state) { sections = state.keptSections(); });
        HTTPTransferEngine::shared().resetForTesting();
        store.reset();
        auto path = (TestSupport::sandboxRoot() / "demo-earlier-run.sqlite3").string();
        std::filesystem::remove(path);
        auto file = DemoStateFile::open(path);
        ASSERT_TRUE(file && file->save(sections, std::nullopt, 0));
        file.reset();
        auto options = DemoStore::optionsFromSettings();
        options.stateFile = path;
        store = std::make_unique<DemoStore>(options);
        addTestLogin(*store);
        addTestRoutes(*store);
        ASSERT_TRUE(store->start());
        store->installInTransferEngine();
    }

    // Routes a test adds to the store before it starts.
    virtual void addTestRoutes(DemoStore&) { }

    // Sends the request and turns the run loop until one of its blocks ran; answers whether that was success.
    // The outcome is shared, not a local the blocks point into: a reply that comes after the wait gave up must
    // not write into a finished call's frame.
    static bool send(SBRequest& request)
    {
        auto succeeded = std::make_shared<std::optional<bool>>();
        request.reqWithView(
            nullptr, [succeeded](TLBaseDataRequest&) { *succeeded = true; },
            [succeeded](TLBaseDataRequest&) { *succeeded = false; });
        EXPECT_TRUE(TestSupport::runUntil([&] { return succeeded->has_value(); }));
        return succeeded->value_or(false);
    }

    // The reply of a mobile-API call with the parameters, whatever its outcome.
    static Json call(const std::string& path, const Json& params)
    {
        auto request = std::make_shared<SBRequest>();
        auto ended = std::make_shared<bool>(false);
        request->reqWithViewParamsUrl(
            nullptr, params, TLComUtilReqURL::getDefaultUrl() + "/mobile" + path,
            [ended](TLBaseDataRequest&) { *ended = true; }, [ended](TLBaseDataRequest&) { *ended = true; });
        EXPECT_TRUE(TestSupport::runUntil([&] { return *ended; }));
        return request->idHandleredResult.is_object() ? request->idHandleredResult : Json::object();
    }

    // Logs the run in as the demo store's user; answers whether the store took it.
    static bool logIn(const std::string& loginName = "buyer01")
    {
        auto request = std::make_shared<DemoStoreRunLoginRequest>();
        request->loginName = loginName;
        return send(*request);
    }

    // The number the member's copy of the store's seeded order or package carries (each member's its own).
    std::string seeded(const std::string& seed, const std::string& member = "buyer01")
    {
        std::string number;
        store->changeState([&](DemoState& state) { number = DemoOrderList::seedNumber(state, member, seed); });
        return number;
    }

    std::unique_ptr<DemoStore> store;
};
