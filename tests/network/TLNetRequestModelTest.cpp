/*
 * Runs TLNetRequestModel builders against a back end with fixed replies and reads the outcome from
 * one shared log. A builder made by the fixture carries a name and a tagged indicator, so a send
 * that succeeds or fails leaves three entries in order: "show" and "hide" with the tag, then the
 * callback under the name. Single sends, chains in which one builder waits for another, and the
 * synchronous send are covered. Most checks compare the whole log, which also proves what did not
 * run.
 */
#include "src/network/TLNetRequestModel.h"

#include "tests/network/BlockStackFixture.h"

#include "platform/net/HTTPRequestOperation.h"

namespace {

class TLNetRequestModelTest : public BlockStackTest {
protected:
    void SetUp() override
    {
        BlockStackTest::SetUp();
        backEnd.route("POST", "/mobile/ok.jsp", FakeReply { .body = R"({"isSuccess":"Y"})" });
        backEnd.route("POST", "/mobile/refused.jsp", FakeReply { .body = R"({"isSuccess":"N","failReason":"no"})" });
    }

    // A builder whose callbacks note its name; its indicator view (tagged) notes when it is sent.
    Ref<TLNetRequestModel> model(const std::string& name, const std::string& path, long long tag)
    {
        auto indicator = ScreenObserver::makeHostView(window, tag);
        // Held until the test ends, so the indicator lives through the asynchronous send whatever
        // the builder itself keeps.
        views.push_back(indicator);
        return TLNetRequestModel::defaultModel()
            ->url(url(path))
            ->params(Json { { "who", name } })
            ->Indicator(indicator)
            ->showToast(false)
            ->success([this, name](const Ref<TLNetWorking>&, const Ref<HTTPRequestOperation>&) {
                log.push_back(name + " success");
            })
            ->failed([this, name](const Ref<TLNetWorking>&, const Ref<HTTPRequestOperation>&) {
                log.push_back(name + " failure");
            });
    }

    std::vector<Ref<UIView>> views;
};

}

TEST_F(TLNetRequestModelTest, ADefaultChainSendsASignedFormPost)
{
    auto builder = model("order", "/mobile/ok.jsp", 7);
    builder->request();
    ASSERT_TRUE(waitForEntry("order"));
    auto received = backEnd.requests().back();
    EXPECT_EQ(received.method, "POST");
    EXPECT_EQ(received.field("body"), pretty(Json { { "who", "order" } }));
    EXPECT_TRUE(received.field("sn").has_value());
    EXPECT_EQ(log, (std::vector<std::string> { "show 7", "hide 7", "order success" }));
}

TEST_F(TLNetRequestModelTest, DependentsStartAfterTheirParentAsTheyAsk)
{
    struct Case {
        std::string parentPath;
        // Chooses the parent's outcome that starts the child: 1 after success, 2 after failure, 3
        // after either.
        unsigned long long optionDepend;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        { "/mobile/ok.jsp", 1, { "show 1", "hide 1", "parent success", "show 2", "hide 2", "child success" } },
        { "/mobile/refused.jsp", 1, { "show 1", "hide 1", "parent failure" } },
        { "/mobile/ok.jsp", 2, { "show 1", "hide 1", "parent success" } },
        { "/mobile/refused.jsp", 2, { "show 1", "hide 1", "parent failure", "show 2", "hide 2", "child success" } },
        { "/mobile/ok.jsp", 3, { "show 1", "hide 1", "parent success", "show 2", "hide 2", "child success" } },
        { "/mobile/refused.jsp", 3, { "show 1", "hide 1", "parent failure", "show 2", "hide 2", "child success" } },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.parentPath + " " + std::to_string(testCase.optionDepend));
        log.clear();
        backEnd.clearRequests();
        auto parent = model("parent", testCase.parentPath, 1);
        auto child = model("child", "/mobile/ok.jsp", 2)->depend(parent)->optionDepend(testCase.optionDepend);
        // The child comes first in the list: only the parent is sent at once.
        TLNetRequestModel::requset({ child, parent });
        EXPECT_EQ(log, (std::vector<std::string> { "show 1" }));
        ASSERT_TRUE(waitForEntry("parent"));
        // Each send leaves three entries, so six mean that the child runs too; with three there is
        // no further callback to wait for.
        if (testCase.expected.size() > 3) {
            ASSERT_TRUE(waitForEntry("child"));
        }
        EXPECT_EQ(log, testCase.expected);
        // 3 / 3 expects one request and 6 / 3 two, so a child that must not start is checked at
        // the back end as well as in the log.
        EXPECT_EQ(backEnd.requestCount(), testCase.expected.size() / 3);
    }
}

TEST_F(TLNetRequestModelTest, AParentCallbackMayStillChangeItsDependent)
{
    auto parent = model("parent", "/mobile/ok.jsp", 1);
    auto child = model("child", "/mobile/ok.jsp", 2)->depend(parent);
    // This replaces the callback that logs "parent success". It runs before the child is sent, so
    // the child's body must come from the new params and not from those given when it was built.
    parent->success([child](const Ref<TLNetWorking>&, const Ref<HTTPRequestOperation>&) {
        child->params(Json { { "orderId", "42" } });
    });
    TLNetRequestModel::requset({ parent, child });
    ASSERT_TRUE(waitForEntry("child"));
    EXPECT_EQ(backEnd.requests().back().field("body"), pretty(Json { { "orderId", "42" } }));
}

TEST_F(TLNetRequestModelTest, SessionExpiryReachesTheBuilderAndStopsTheChain)
{
    backEnd.route("POST", "/mobile/expired.jsp", FakeReply { .body = R"({"isSessionExpired":"Y"})" });
    auto parent = model("parent", "/mobile/expired.jsp", 1)->sessionTimeout([this] { log.push_back("expired"); });
    // Option 3 starts a child after success and after failure alike, so its absence from the log
    // shows that an expired session counts as neither.
    auto child = model("child", "/mobile/ok.jsp", 2)->depend(parent)->optionDepend(3);
    TLNetRequestModel::requset({ parent, child });
    ASSERT_TRUE(waitForEntry("expired"));
    EXPECT_EQ(log, (std::vector<std::string> { "show 1", "hide 1", "expired" }));
}

TEST_F(TLNetRequestModelTest, SyncRequestIsAFormPostWhateverTheMethod)
{
    // The path answers GET too, so a send that followed the method set below would still get a
    // good reply and be caught by the check on the method.
    backEnd.route("GET", "/mobile/ok.jsp", FakeReply { .body = R"({"isSuccess":"Y"})" });
    auto builder = model("sync", "/mobile/ok.jsp", 3)->method(TLNetMethod::Get)->mode(TLNetMode::JSON);
    auto child = model("child", "/mobile/ok.jsp", 4);
    builder->addDependencyRequest(child);
    builder->syncRequest();
    // No wait is needed before this check: the synchronous send has finished when the call
    // returns, while its dependent has only just been sent.
    EXPECT_EQ(log, (std::vector<std::string> { "show 3", "hide 3", "sync success", "show 4" }));
    auto received = backEnd.requests().front();
    EXPECT_EQ(received.method, "POST");
    EXPECT_EQ(received.field("body"), pretty(Json { { "who", "sync" } }));
    ASSERT_TRUE(waitForEntry("child"));
}
