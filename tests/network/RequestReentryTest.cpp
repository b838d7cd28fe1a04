#include "tests/network/FormPostFixture.h"

#include <nlohmann/json.hpp>

namespace {

using RequestReentryTest = FormPostTest;

// What a callback saw of its request and of its own captures after it had sent again on that request.
struct ReentrySeen {
    bool ran { false };
    bool capturesAlive { false };
    Json reply;
};

// A send in the style asked for (queued or direct) whose callbacks, accepted or refused, hold a capture that
// `alive` watches and send again from inside; `inner` notes the nested send's callback.
void sendAndSendAgainInside(const Ref<ProbeRequest>& request, const Ref<UIView>& view, bool queued, ReentrySeen& seen,
    std::shared_ptr<int>& innerRuns)
{
    auto capture = std::make_shared<int>(1);
    std::weak_ptr<int> alive = capture;
    // The outer callback: everything it reads after the nested start is on the stack or in the request.
    auto outer = [&seen, alive, capture, queued, view, innerRuns](TLBaseDataRequest& sent) {
        auto* record = &seen;
        auto watch = alive;
        auto* request = static_cast<ProbeRequest*>(&sent);
        auto inner = [innerRuns](TLBaseDataRequest&) { ++*innerRuns; };
        if (queued)
            request->reqSuccess([inner](TLBaseDataRequest& again, long long) { inner(again); },
                [inner](TLBaseDataRequest& again, long long) { inner(again); }, nullptr);
        else
            request->reqWithView(view, inner, inner);
        record->ran = true;
        record->capturesAlive = !watch.expired();
        record->reply = request->idHandleredResult;
    };
    if (queued)
        request->reqSuccess([outer](TLBaseDataRequest& sent, long long) { outer(sent); },
            [outer](TLBaseDataRequest& sent, long long) { outer(sent); }, nullptr);
    else
        request->reqWithView(view, outer, outer);
}

TEST_F(RequestReentryTest, ACallbackThatSendsAgainKeepsItsCapturesAndItsReply)
{
    struct Case {
        const char* name;
        const char* body;
    };
    for (const auto& reply : { Case { "accepted", R"({"isSuccess":"Y","n":1})" },
             Case { "refused", R"({"isSuccess":"N","failReason":"无货","n":1})" } }) {
        for (bool queued : { true, false }) {
            SCOPED_TRACE(std::string(reply.name) + (queued ? " queued" : " direct"));
            backEnd.route("POST", "/mobile/again.jsp", FakeReply { .body = reply.body });
            auto request = makeRequest("/mobile/again.jsp");
            ReentrySeen seen;
            auto innerRuns = std::make_shared<int>(0);
            sendAndSendAgainInside(request, view, queued, seen, innerRuns);
            ASSERT_TRUE(TestSupport::runUntil([&] { return *innerRuns == 1; }));
            EXPECT_TRUE(seen.ran);
            EXPECT_TRUE(seen.capturesAlive) << "the running callback was freed by the send from inside it";
            EXPECT_EQ(seen.reply.value("n", 0), 1) << "the send from inside cleared the reply under the callback";
            EXPECT_EQ(backEnd.requestCount(), 2u);
            // The nested send then stands alone: its own reply, and no callback of the first send again.
            EXPECT_EQ(request->idHandleredResult.value("n", 0), 1);
            EXPECT_FALSE(TestSupport::runUntil([&] { return *innerRuns > 1; }, 0.1));
            EXPECT_FALSE(request->isReporting());
            backEnd.clearRequests();
        }
    }
}

TEST_F(RequestReentryTest, AHolderSendingFromInsideACallbackGetsANewRequest)
{
    backEnd.route("POST", "/mobile/again.jsp", FakeReply { .body = R"({"isSuccess":"Y"})" });
    Ref<ProbeRequest> kept;
    auto make = [&] { return makeRequest("/mobile/again.jsp"); };
    auto first = requestFreeToSend(kept, make);
    ASSERT_TRUE(first);
    EXPECT_EQ(requestFreeToSend(kept, make), first) << "an idle request is sent with again";
    Ref<ProbeRequest> inside;
    bool wasReporting = false;
    first->reqSuccess(
        [&](TLBaseDataRequest& sent, long long) {
            wasReporting = sent.isReporting();
            inside = requestFreeToSend(kept, make);
            inside->reqSuccess(nullptr, nullptr, nullptr);
        },
        nullptr, nullptr);
    ASSERT_TRUE(TestSupport::runUntil([&] { return backEnd.requestCount() == 2; }));
    EXPECT_TRUE(wasReporting);
    ASSERT_TRUE(inside);
    EXPECT_NE(inside, first);
    EXPECT_EQ(kept, inside);
}

}
