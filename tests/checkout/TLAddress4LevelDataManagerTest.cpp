/*
 * Checks the division lookup of TLAddress4LevelDataManager against a scripted back end. The lookup
 * hands its result straight back to the caller, so the tests run it on the main thread and also on
 * a background queue while the main loop keeps turning. Three outcomes are told apart: a filled
 * list, an empty list and nothing at all. The later tests cover how a wait ends early: by its
 * deadline, by an expired session, or by a newer lookup on the same manager.
 */
#include "tests/checkout/AreaBackEnd.h"

#include "src/checkout/area/TLAddress4LevelDataManager.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSRunLoop.h"
#include "platform/ui/UIApplication.h"

#include <atomic>
#include <chrono>
#include <optional>

namespace {

using TLAddress4LevelDataManagerTest = AreaBackEndTest;

constexpr const char* divisionPath = "/product/addressArea.jsp";

// Runs the lookup on a background queue while the main loop turns; answers its result.
std::optional<Json> lookUpInBackground(
    const Ref<TLAddress4LevelDataManager>& manager, const std::string& level, const std::string& parent)
{
    // The result is written before this flag is set. Because the flag is atomic, a main thread
    // that has seen true can read the plain optional without a data race.
    std::atomic<bool> isDone { false };
    std::optional<Json> result;
    DispatchQueue::global()->async([&] {
        result = manager->getAddressListWithLevel(level, parent);
        isDone = true;
    });
    EXPECT_TRUE(TestSupport::runUntil([&] { return isDone.load(); }, 10));
    return result;
}

TEST_F(TLAddress4LevelDataManagerTest, AnswersTheListEmptyListOrNothing)
{
    auto manager = std::make_shared<TLAddress4LevelDataManager>();
    reply(divisionPath, R"({"isSuccess":"Y","divisionList":[{"divisionCode":"11","divisionName":"北京"}]})");
    EXPECT_EQ(
        manager->getAddressListWithLevel("1", ""), Json::parse(R"([{"divisionCode":"11","divisionName":"北京"}])"));
    EXPECT_FALSE(UIApplication::sharedApplication()->networkActivityIndicatorVisible);

    // An empty divisionList and a missing one both come back as an empty array, while isSuccess
    // "N" comes back as nullopt. Callers can thus tell "no lower divisions" from "no answer".
    reply(divisionPath, R"({"isSuccess":"Y","divisionList":[]})");
    EXPECT_EQ(lookUpInBackground(manager, "4", "110105"), Json::array()) << "a district without towns";
    reply(divisionPath, R"({"isSuccess":"Y"})");
    EXPECT_EQ(manager->getAddressListWithLevel("4", "110105"), Json::array());
    reply(divisionPath, R"({"isSuccess":"N","failReason":"无此地区"})");
    EXPECT_EQ(manager->getAddressListWithLevel("4", "999"), std::nullopt);
    // The first lookup passed an empty parent, and its body has no parentDivisionCode key at all.
    EXPECT_EQ(bodies(),
        (std::vector<Json> { { { "divisionLevel", "1" } },
            { { "divisionLevel", "4" }, { "parentDivisionCode", "110105" } },
            { { "divisionLevel", "4" }, { "parentDivisionCode", "110105" } },
            { { "divisionLevel", "4" }, { "parentDivisionCode", "999" } } }));
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_FALSE(UIApplication::sharedApplication()->networkActivityIndicatorVisible);
}

TEST_F(TLAddress4LevelDataManagerTest, WaitsEndOnTheirDeadlineAndOnAnExpiredSession)
{
    auto manager = std::make_shared<TLAddress4LevelDataManager>();
    manager->waitTimeOutSeconds = 0.3;
    // The reply comes after 3000 milliseconds, ten times the 0.3 second wait, so nothing but the
    // deadline can end these lookups.
    reply(divisionPath, R"({"isSuccess":"Y","divisionList":[]})", 3000);
    EXPECT_EQ(manager->getAddressListWithLevel("2", "11"), std::nullopt) << "main thread";
    EXPECT_EQ(lookUpInBackground(manager, "2", "11"), std::nullopt) << "background";

    // With 8 seconds for each wait, two lookups that finish together in under 4 cannot have run
    // into a deadline.
    manager->waitTimeOutSeconds = 8;
    reply(divisionPath, R"({"isSuccess":"N","isSessionExpired":"Y"})");
    auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(manager->getAddressListWithLevel("2", "11"), std::nullopt);
    EXPECT_EQ(lookUpInBackground(manager, "2", "11"), std::nullopt);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(4))
        << "the expiry ends the wait, not the deadline";
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_FALSE(UIApplication::sharedApplication()->networkActivityIndicatorVisible);
}

TEST_F(TLAddress4LevelDataManagerTest, ANewLookupEndsTheRunningOneWithNothing)
{
    auto manager = std::make_shared<TLAddress4LevelDataManager>();
    backEnd.route("POST", "/mobile/product/addressArea.jsp", [](const RecordedRequest& request) {
        bool isFirst = request.field("body").value_or("").find("\"first\"") != std::string::npos;
        return FakeReply { .body = R"({"isSuccess":"Y","divisionList":[{"divisionCode":"2"}]})",
            .delayMilliseconds = isFirst ? 2000 : 0 };
    });
    std::atomic<bool> isFirstDone { false };
    // Starts as a value no lookup returns, so finding nullopt later proves that the first lookup
    // really assigned its result.
    std::optional<Json> first = Json("unset");
    DispatchQueue::global()->async([&] {
        first = manager->getAddressListWithLevel("2", "first");
        isFirstDone = true;
    });
    // The second lookup must not start until the first request has reached the back end; otherwise
    // there would be no running lookup to end.
    ASSERT_TRUE(TestSupport::runUntil([&] { return backEnd.requestCount() == 1; }));
    auto second = manager->getAddressListWithLevel("2", "second");
    ASSERT_TRUE(TestSupport::runUntil([&] { return isFirstDone.load(); }));
    EXPECT_EQ(first, std::nullopt);
    EXPECT_EQ(second, Json::parse(R"([{"divisionCode":"2"}])"));
}

}
