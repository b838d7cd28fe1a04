#include "src/foundation/TLBTapGuard.h"
#include "src/network/LatestRequest.h"
#include "tests/network/BlockStackFixture.h"
#include "tests/network/FormPostFixture.h"

#include "platform/core/NSRunLoop.h"
#include "platform/core/Registration.h"

namespace {

// Every way a send can end, as both stacks meet it.
struct Ending {
    const char* name;
    FakeReply reply;
};

const std::vector<Ending>& endings()
{
    static const std::vector<Ending> cases = {
        { "accepted", { .body = R"({"isSuccess":"Y"})" } },
        { "refused", { .body = R"({"isSuccess":"N","failReason":"库存不足"})" } },
        { "server error", { .status = 500, .body = R"({"isSuccess":"Y"})" } },
        { "session expired", { .body = R"({"isSessionExpired":"Y","isSuccess":"Y"})" } },
        { "not JSON", { .contentType = "text/html", .body = "<html>" } },
    };
    return cases;
}

using RequestEndedFormPostTest = FormPostTest;
using RequestEndedBlockStackTest = BlockStackTest;

}

TEST(TLBTapGuard, OneHoldAtATimeAndOnlyItsOwnReleaserFreesIt)
{
    TLBTapGuard guard;
    ASSERT_TRUE(guard.take());
    EXPECT_FALSE(guard.take());
    auto first = guard.releaser();
    first();
    EXPECT_FALSE(guard.isHeld());

    // A second intent's hold is not freed by the first send ending late.
    ASSERT_TRUE(guard.take());
    auto second = guard.releaser();
    first();
    EXPECT_TRUE(guard.isHeld());
    TLBTapGuard copy = guard;
    second();
    EXPECT_FALSE(copy.isHeld());
}

TEST_F(RequestEndedFormPostTest, EverySendEndReleasesTheGuardInBothStyles)
{
    for (bool queued : { false, true }) {
        for (const auto& ending : endings()) {
            SCOPED_TRACE(std::string(ending.name) + (queued ? " queued" : " direct"));
            backEnd.route("POST", "/mobile/submit.jsp", ending.reply);
            TLBTapGuard guard;
            ASSERT_TRUE(guard.take());
            auto request = makeRequest("/mobile/submit.jsp");
            auto ends = std::make_shared<int>(0);
            request->addBlockRequestEnded([ends, release = guard.releaser()] {
                ++*ends;
                release();
            });
            if (queued)
                request->reqSuccess(noteTag("success"), noteTag("failure"), note("cancel"));
            else
                request->reqWithView(view, note("success"), note("failure"));
            ASSERT_TRUE(TestSupport::runUntil([&] { return *ends > 0; }));
            EXPECT_FALSE(TestSupport::runUntil([&] { return *ends > 1; }, 0.1));
            EXPECT_FALSE(guard.isHeld());
            // The end comes after whatever callback the send ran.
            EXPECT_EQ(*ends, 1);
        }
    }
}

TEST_F(RequestEndedFormPostTest, TheIndicatorsCancelEndsTheSend)
{
    backEnd.route("POST", "/mobile/slow.jsp", FakeReply { .body = R"({"isSuccess":"Y"})", .delayMilliseconds = 300 });
    TLBTapGuard guard;
    ASSERT_TRUE(guard.take());
    auto request = makeRequest("/mobile/slow.jsp");
    request->releaseWhenEnded(guard);
    request->setNetHUDShowView(view);
    request->setCanCanCelForHUD(true);
    request->reqSuccess(noteTag("success"), noteTag("failure"), note("cancel"));
    ASSERT_TRUE(waitForArrivals(1));
    ASSERT_TRUE(TestSupport::runUntil([&] { return ScreenObserver::showsIndicator(view); }));
    request->cancelReqWasHidden();
    EXPECT_FALSE(guard.isHeld());
}

TEST_F(RequestEndedBlockStackTest, EverySendEndReleasesTheGuard)
{
    for (const auto& ending : endings()) {
        SCOPED_TRACE(ending.name);
        backEnd.route("POST", "/mobile/submit.jsp", ending.reply);
        TLBTapGuard guard;
        ASSERT_TRUE(guard.take());
        auto request = std::make_shared<TLNetWorking>();
        request->releaseWhenEnded(guard);
        request->netWorkWithView(view, url("/mobile/submit.jsp"), Json::object(), nullptr, nullptr);
        EXPECT_TRUE(TestSupport::runUntil([&] { return !guard.isHeld(); }));

        // The class-level sends end through the object they answer, while the caller holds it.
        TLBTapGuard classGuard;
        ASSERT_TRUE(classGuard.take());
        auto classRequest
            = TLNetWorking::classNetWorkWithURL(url("/mobile/submit.jsp"), Json::object(), nullptr, nullptr);
        classRequest->releaseWhenEnded(classGuard);
        EXPECT_TRUE(TestSupport::runUntil([&] { return !classGuard.isHeld(); }));
    }
}

namespace {

// A screen that keeps its latest submission in a slot, as the fill orders do: the slot blocks a second tap.
class SlotOwner : public NSObject {
    TULO_OBJECT(SlotOwner, NSObject)
public:
    Ref<ProbeRequest> submission;
    std::vector<std::string> heard;
};

}

TULO_REGISTER_CLASS(SlotOwner)

TEST_F(RequestEndedFormPostTest, TheLatestRequestsSlotIsEmptiedHoweverItsSendEnds)
{
    for (const auto& ending : endings()) {
        SCOPED_TRACE(ending.name);
        backEnd.route("POST", "/mobile/submit.jsp", ending.reply);
        auto owner = std::make_shared<SlotOwner>();
        auto request = makeRequest("/mobile/submit.jsp");
        auto current = keepAsLatestRequest(
            owner, &SlotOwner::submission, request, [](SlotOwner& screen) { screen.heard.push_back("unanswered"); });
        request->reqWithView(
            view,
            [current](TLBaseDataRequest&) {
                if (auto screen = current())
                    screen->heard.push_back("success");
            },
            [current](TLBaseDataRequest&) {
                if (auto screen = current())
                    screen->heard.push_back("failure");
            });
        ASSERT_TRUE(TestSupport::runUntil([&] { return !owner->submission; }));
        EXPECT_FALSE(TestSupport::runUntil([&] { return owner->heard.size() > 1; }, 0.1));
        // Exactly one of the three: what answered, or the end of a send that answered nothing.
        ASSERT_EQ(owner->heard.size(), 1u);
        bool isExpired = std::string(ending.name) == "session expired";
        EXPECT_EQ(owner->heard[0] == "unanswered", isExpired);
    }
}
