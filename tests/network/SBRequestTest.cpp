/*
 * Drives form-post requests against a fake back end and checks what the caller, the server and the
 * screen each see. Replies are scripted per path with backEnd.route. Hooks and callbacks write
 * lines into log, indicator and toast events go into ui, and the tests compare those lists in
 * order. Callbacks arrive later on the main queue, so a test waits for an expected count before it
 * compares, and proves that something does not happen by waiting a short bounded time. The small
 * account and delegate classes at the top exist for the session-expiry test, which reaches them
 * through their registrations.
 */
#include "tests/network/FormPostFixture.h"
#include "tests/network/RequestFailureTold.h"

#include "platform/core/Clock.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIApplication.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>

namespace {

// The app delegate as the shell will have it: it answers "handleSessionOut" by name.
class SessionRecordingAppDelegate : public NSObject, public UIApplicationDelegate {
    TULO_OBJECT(SessionRecordingAppDelegate, NSObject)
public:
    // Counts deliveries rather than setting a flag, so a logout announced twice would show up as
    // 2.
    int sessionOuts { 0 };
};

// The account classes the logout reaches by name, as the account subsystem will register them.
class TLFBaseUserInfo : public NSObject {
    TULO_OBJECT(TLFBaseUserInfo, NSObject)
public:
    bool isLogined { true };
};

class TLFUserInfo : public NSObject {
    TULO_OBJECT(TLFUserInfo, NSObject)
public:
    // One instance, built on first use with its baseInfo already filled in. The registration below
    // hands out this same accessor, so the logout changes the very object that the test inspects.
    static Ref<TLFUserInfo> shared()
    {
        static auto instance = [] {
            auto made = std::make_shared<TLFUserInfo>();
            made->baseInfo = std::make_shared<TLFBaseUserInfo>();
            return made;
        }();
        return instance;
    }
    // Typed as the base class, so readers must cast. The static cast in the expiry test is valid
    // only while shared() stores a TLFBaseUserInfo here.
    Ref<NSObject> baseInfo;
};

}

TULO_REGISTER_CLASS(TLFBaseUserInfo, TULO_PROPERTY(isLogined))
TULO_REGISTER_CLASS(TLFUserInfo, TULO_PROPERTY(baseInfo), TULO_SHARED(&TLFUserInfo::shared))

TULO_REGISTER_CLASS(SessionRecordingAppDelegate,
    TULO_METHOD("handleSessionOut", [](SessionRecordingAppDelegate& delegate, const Values&) {
        ++delegate.sessionOuts;
        return Value();
    }))

namespace {

using SBRequestTest = FormPostTest;

// A request without a body field parses as JSON null instead of making the parser throw on empty
// text, so the mismatch appears as a failed expectation.
Json bodyOf(const RecordedRequest& request) { return Json::parse(request.field("body").value_or("null")); }

TEST_F(SBRequestTest, QueuedSendsRunOneAtATimeThroughTheLatestCallbacks)
{
    std::atomic<int> served { 0 }; // Counted on a server thread.
    backEnd.route("POST", "/mobile/list.jsp", [&](const RecordedRequest&) {
        ++served;
        // Only the first reply is held, for 300 ms. That leaves a window in which a second send
        // would be noticed if it did not wait its turn.
        return FakeReply { .body = R"({"isSuccess":"Y"})", .delayMilliseconds = served == 1 ? 300 : 0 };
    });
    auto request = makeRequest("/mobile/list.jsp", { { "page", 1 } });
    request->setIntReqTag(7);
    request->reqSuccess(noteTag("success first"), noteTag("failure first"), nullptr);
    // Params are replaced while the first send may still be in flight. The bodies checked at the
    // end must read 1, 2, 3, which shows that a queued send keeps the params it was made with,
    // although its callbacks are the latest ones set.
    request->params = { { "page", 2 } };
    request->reqSuccess(noteTag("success second"), noteTag("failure second"), nullptr);
    request->params = { { "page", 3 } };
    request->reqSuccess(noteTag("success third"), noteTag("failure third"), nullptr);

    ASSERT_TRUE(waitForArrivals(1));
    // The 0.1 second wait must stay shorter than the 300 ms reply delay, or the second send could
    // start legitimately.
    EXPECT_FALSE(waitForArrivals(2, 0.1)) << "the second send started while the first was in flight";
    // Three sends with one hook line and one callback line each make six entries.
    ASSERT_TRUE(waitForLog(6));
    // The gate opens when a transfer completes, not when its callback has run: the next send's hook may come
    // before the previous callback. What holds is that every callback follows its own send's hook.
    auto entries = log->entries();
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "hook success"), 3);
    // The request holds one set of callbacks, and the third call replaced the earlier two before
    // any reply was handled. The trailing 7 is the tag set above.
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "success third 7"), 3);
    int hooksAhead = 0;
    for (const auto& entry : entries) {
        // A running balance: hook, hook, callback, callback gives 1, 2, 1, 0 and passes, while a
        // callback that comes first gives -1 and fails.
        hooksAhead += entry == "hook success" ? 1 : -1;
        EXPECT_GE(hooksAhead, 0) << "a callback ran before its hook: " << testing::PrintToString(entries);
    }
    auto received = backEnd.requests();
    ASSERT_EQ(received.size(), 3u);
    for (int page = 1; page <= 3; ++page)
        EXPECT_EQ(bodyOf(received[page - 1])["page"], page);
}

TEST_F(SBRequestTest, AReusedRequestAnswersEachActionThroughThatActionsCallbacks)
{
    backEnd.route("POST", "/mobile/again.jsp", FakeReply { .body = R"({"isSuccess":"Y"})" });
    auto request = makeRequest("/mobile/again.jsp");
    request->reqSuccess(noteTag("queued first"), noteTag("queued first failure"), nullptr);
    // Waiting for both lines before the next call matters: a later call replaces the callbacks, so
    // overlapping sends would answer through the wrong ones.
    ASSERT_TRUE(waitForLog(2));
    request->reqSuccess(noteTag("queued second"), noteTag("queued second failure"), nullptr);
    ASSERT_TRUE(waitForLog(4));
    request->reqWithView(view, note("direct first"), note("direct first failure"));
    ASSERT_TRUE(waitForLog(6));
    request->reqWithView(view, note("direct second"), note("direct second failure"));
    ASSERT_TRUE(waitForLog(8));
    std::vector<std::string> callbacks;
    for (auto& entry : log->entries()) {
        if (!entry.starts_with("hook"))
            callbacks.push_back(entry);
    }
    EXPECT_EQ(
        callbacks, (std::vector<std::string> { "queued first 0", "queued second 0", "direct first", "direct second" }));
}

TEST_F(SBRequestTest, SetReqUrlOverridesOneSend)
{
    backEnd.route("POST", "/mobile/set.jsp", FakeReply { .body = R"({"isSuccess":"Y"})" });
    backEnd.route("POST", "/mobile/hook.jsp", FakeReply { .body = R"({"isSuccess":"Y"})" });
    auto request = makeRequest("/mobile/hook.jsp");
    // The override is used up by the first send; the second falls back to the request's own url.
    request->setReqUrl(backEnd.baseURL() + "/mobile/set.jsp");
    request->reqSuccess(noteTag("success"), noteTag("failure"), nullptr);
    request->reqSuccess(noteTag("success"), noteTag("failure"), nullptr);
    ASSERT_TRUE(waitForLog(4));
    auto received = backEnd.requests();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].path, "/mobile/set.jsp");
    EXPECT_EQ(received[1].path, "/mobile/hook.jsp");
}

TEST_F(SBRequestTest, EmptyURLSendsAndReportsNothing)
{
    auto request = makeRequest("");
    // Cleared explicitly, so the test does not depend on what makeRequest builds from an empty
    // path.
    request->url.clear();
    request->setNetHUDShowView(view);
    request->reqSuccess(noteTag("success"), noteTag("failure"), note("cancel"));
    request->reqWithView(view, note("success"), note("failure"));
    EXPECT_FALSE(TestSupport::runUntil([&] { return !log->entries().empty(); }, 0.2));
    EXPECT_EQ(backEnd.requestCount(), 0u);
    EXPECT_TRUE(ui->entries().empty());
}

TEST_F(SBRequestTest, ReplyCheckDecidesTheRoadAndTheToast)
{
    // A reply that came without words could not be read; the network's failure is in the transport tests.
    const std::string unreadable = "toast 服务器开小差儿了，请稍后再试 1.5";
    struct Row {
        std::string name;
        FakeReply reply;
        std::vector<std::string> log;
        std::vector<std::string> ui;
        std::string failure; // Why the screen is told it failed.
    };
    // The ui lists are ordered: a toast comes before the indicator goes down. A numeric failReason
    // gives no toast at all yet still counts as unreadable, and a JSON array passes as success
    // because it carries no refusal.
    const Row rows[] = {
        { "success", { .body = R"({"isSuccess":"Y","n":1})" }, { "hook success", "success" },
            { "show indicator", "hide indicator" }, "none" },
        { "refused with reason", { .body = R"({"isSuccess":"N","failReason":"库存不足"})" },
            { "hook failure", "failure" }, { "show indicator", "toast 库存不足 1.5", "hide indicator" },
            "refused 库存不足" },
        { "refused without reason", { .body = R"({"isSuccess":"N"})" }, { "hook failure", "failure" },
            { "show indicator", unreadable, "hide indicator" }, "unreadable" },
        { "reason that is no text", { .body = R"({"isSuccess":"N","failReason":5})" }, { "hook failure", "failure" },
            { "show indicator", "hide indicator" }, "unreadable" },
        { "array", { .body = "[1,2]" }, { "hook success", "success" }, { "show indicator", "hide indicator" }, "none" },
        { "not JSON", { .contentType = "text/html", .body = "<html>busy</html>" }, { "hook failure", "failure" },
            { "show indicator", unreadable, "hide indicator" }, "unreadable" },
        // A status other than success is still an answer that came: the server's fault, not the network's.
        { "HTTP 500", { .status = 500, .body = R"({"isSuccess":"Y"})" }, { "hook failure", "failure" },
            { "show indicator", unreadable, "hide indicator" }, "unreadable" },
    };
    // Each row's request stays with its screen; one that went away would take down the next row's indicator.
    std::vector<Ref<ProbeRequest>> requests;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Fresh logs for each row. The waits below use per-row totals, 2 log lines and 1 hide,
        // which the previous row's entries would otherwise satisfy at once.
        log = std::make_shared<EventLog>();
        ui = std::make_shared<EventLog>();
        backEnd.route("POST", "/mobile/check.jsp", row.reply);
        auto request = makeRequest("/mobile/check.jsp");
        requests.push_back(request);
        request->reqWithView(view, note("success"), note("failure"));
        ASSERT_TRUE(waitForLog(2));
        // The callbacks can finish before the indicator is taken down, so the ui list is compared
        // only after the hide is recorded.
        ASSERT_TRUE(TestSupport::runUntil([&] { return ui->count("hide indicator") == 1; }));
        EXPECT_EQ(log->entries(), row.log);
        EXPECT_EQ(ui->entries(), row.ui);
        EXPECT_EQ(requestFailureTold(request->failure()), row.failure);
        if (row.name == "success") {
            EXPECT_EQ(request->idHandleredResult["n"], 1);
        }
    }
}

TEST_F(SBRequestTest, CallbackSeesWhatTheHookStored)
{
    class ModelRequest : public ProbeRequest {
    public:
        // Runs before the success callback, which is why the callback can read aryResult already
        // filled from the parsed reply.
        void handleReqSuccResult() override { aryResult = idHandleredResult["items"]; }
    };
    backEnd.route("POST", "/mobile/items.jsp", FakeReply { .body = R"({"isSuccess":"Y","items":[3,4]})" });
    auto request = std::make_shared<ModelRequest>();
    request->url = backEnd.baseURL() + "/mobile/items.jsp";
    Json seen;
    bool isDone = false;
    request->reqWithView(
        nullptr,
        [&](TLBaseDataRequest& done) {
            seen = done.aryResult;
            isDone = true;
        },
        nullptr);
    ASSERT_TRUE(TestSupport::runUntil([&] { return isDone; }));
    EXPECT_EQ(seen, Json::array({ 3, 4 }));
}

TEST_F(SBRequestTest, ExpiredSessionLogsOutWithoutCallbacks)
{
    auto account = std::static_pointer_cast<TLFBaseUserInfo>(TLFUserInfo::shared()->baseInfo);
    // The account is shared for the whole process, so the starting state is set here rather than
    // assumed.
    account->isLogined = true;
    auto appDelegate = std::make_shared<SessionRecordingAppDelegate>();
    UIApplication::sharedApplication()->setDelegate(appDelegate);
    // The reply also says isSuccess Y, so the test shows that expiry is decided first and the
    // success road is not taken.
    backEnd.route("POST", "/mobile/cart.jsp", FakeReply { .body = R"({"isSessionExpired":"Y","isSuccess":"Y"})" });
    auto request = makeRequest("/mobile/cart.jsp");
    request->setBlockHuiHuaGuoQi([log = log] { log->add("expiry block"); });
    request->reqWithView(view, note("success"), note("failure"));

    ASSERT_TRUE(TestSupport::runUntil([&] { return ui->count("hide indicator") == 1; }));
    // One entry, the expiry block, is expected; a hook or callback arriving within 0.2 seconds
    // would make a second.
    EXPECT_FALSE(TestSupport::runUntil([&] { return log->entries().size() > 1; }, 0.2));
    EXPECT_EQ(log->entries(), (std::vector<std::string> { "expiry block" }));
    EXPECT_EQ(appDelegate->sessionOuts, 1);
    EXPECT_FALSE(account->isLogined);
    EXPECT_EQ(ui->entries(), (std::vector<std::string> { "show indicator", "hide indicator" }));
}

TEST_F(SBRequestTest, TimeOutFollowsThePlatformClock)
{
    backEnd.route("POST", "/mobile/slow.jsp", FakeReply { .body = R"({"isSuccess":"Y"})", .delayMilliseconds = 3000 });
    auto request = makeRequest("/mobile/slow.jsp");
    request->reqWithViewTimeOutSeconds(view, 5, note("success"), note("failure"));
    // The clock is moved only once the request has reached the server, so the timeout hits a
    // transfer in flight.
    ASSERT_TRUE(waitForArrivals(1));
    Clock::advance(4.5);
    EXPECT_FALSE(TestSupport::runUntil([&] { return !log->entries().empty(); }, 0.1));
    // The total is now 5.5 seconds, past the limit of 5; the 4.5 before it had to leave the
    // request waiting.
    Clock::advance(1);
    ASSERT_TRUE(waitForLog(2));
    EXPECT_EQ(log->entries(), (std::vector<std::string> { "hook failure", "failure" }));
    ASSERT_TRUE(TestSupport::runUntil([&] { return ui->count("hide indicator") == 1; }));
    EXPECT_EQ(ui->count("toast 网络请求失败,请检查你的网络 1.5"), 1u);
}

TEST_F(SBRequestTest, IndicatorCancelDropsTheSendAndReportsTheCancel)
{
    backEnd.route("POST", "/mobile/slow.jsp", FakeReply { .body = R"({"isSuccess":"Y"})", .delayMilliseconds = 300 });
    auto request = makeRequest("/mobile/slow.jsp");
    request->setNetHUDShowView(view);
    request->setCanCanCelForHUD(true);
    request->reqSuccess(noteTag("success"), noteTag("failure"), note("cancel"));
    ASSERT_TRUE(waitForArrivals(1));
    ASSERT_TRUE(TestSupport::runUntil([&] { return ScreenObserver::showsIndicator(view); }));
    auto hud = MBProgressHUD::HUDForView(view);
    ASSERT_TRUE(UIDriver::tap(UIDriver::findByClass(hud, "TLBButton")));
    // Waits 0.5 seconds, longer than the 300 ms reply delay, so a late reply that still reached
    // the callbacks would be caught.
    EXPECT_FALSE(TestSupport::runUntil([&] { return log->entries().size() > 1; }, 0.5));
    EXPECT_EQ(log->entries(), (std::vector<std::string> { "cancel" }));
    EXPECT_FALSE(ScreenObserver::showsIndicator(view));
}

// An end on the main thread goes straight back when there is nothing to take down; an indicator whose show is
// still on its way to the main queue is not nothing.
TEST_F(SBRequestTest, AnEndMadeBeforeItsShowRanStillTakesTheIndicatorDown)
{
    auto request = makeRequest("/mobile/a.jsp");
    request->setNetHUDShowView(view);
    request->startRequestNotification();
    // Called straight after the start, without letting the main queue run in between; a pause here
    // would let the show happen first and lose the case under test.
    request->endRequestNotification();
    ASSERT_TRUE(TestSupport::runUntil([&] { return ui->count("hide indicator") == 1; }));
    EXPECT_EQ(ui->count("show indicator"), 1u);
    EXPECT_FALSE(ScreenObserver::showsIndicator(view));
}

TEST_F(SBRequestTest, SynchronousSendsAnswerInPlace)
{
    backEnd.route("POST", "/mobile/sync.jsp", [](const RecordedRequest& request) {
        // The answer depends on the body text, so one route serves both the accepted and the
        // refused call.
        bool isRefused = request.field("body").value_or("").find("refuse") != std::string::npos;
        return FakeReply { .body
            = isRefused ? R"({"isSuccess":"N","failReason":"no"})" : R"({"isSuccess":"Y","v":1})" };
    });
    auto request = makeRequest("/mobile/sync.jsp", { { "a", "ok" } });
    auto answer = request->reqSyncWithParams(R"({"a":"ok"})", request->url);
    ASSERT_TRUE(answer);
    EXPECT_EQ((*answer)["v"], 1);
    // A refusal comes back as an empty optional; the failReason does not reach the caller this
    // way.
    EXPECT_EQ(request->reqSyncWithParams(R"({"a":"refuse"})", request->url), std::nullopt);
    auto received = backEnd.requests();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].field("body"), R"({"a":"ok"})");
    EXPECT_TRUE(received[0].field("sn"));
    EXPECT_TRUE(log->entries().empty()) << "a synchronous call runs no hook or callback";

    request->reqSyncWithView(view, nullptr, {}, note("success"), note("failure"));
    // Checked before anything pumps the main queue: two earlier sends plus this one make 3. Unlike
    // the calls above, this form does report through the hook and callback, which are waited for
    // next.
    EXPECT_EQ(backEnd.requestCount(), 3u) << "the send was not made in place";
    ASSERT_TRUE(waitForLog(2));
    EXPECT_EQ(log->entries(), (std::vector<std::string> { "hook success", "success" }));
}

}
