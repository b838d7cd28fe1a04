// The light timer: ticks counted per entry on one shared tick, one-shot and repeating entries, pausing, and actions
// that cancel or register entries while the tick runs.

#include "src/cinema/core/TLLightTimer.h"

#include "platform/core/Clock.h"
#include "platform/core/Registration.h"

#include <gtest/gtest.h>

namespace {

// Counts its firings and runs what the test gives it on each.
class TimerTarget : public NSObject {
    // Gives the class the name and type data under which the registration below adds its method.
    TULO_OBJECT(TimerTarget, NSObject)
public:
    int fired { 0 };
    Value lastInfo;
    std::function<void()> onFire;
};

}

// The timer is given its action as the text "fire:", so the target's method has to be registered
// under that name.
TULO_REGISTER_CLASS(TimerTarget, TULO_METHOD("fire:", [](TimerTarget& target, const Values& arguments) -> Value {
    ++target.fired;
    target.lastInfo = arguments.empty() ? Value() : arguments[0];
    // Runs after the count is raised, so an action that cancels its own entry has still been
    // counted.
    if (target.onFire)
        target.onFire();
    return {};
}))

class LightTimerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The clock goes manual before the timer is created, so ticks come from Clock::advance()
        // and not from real time.
        Clock::useManual();
        TLLightTimer::resetForTesting();
        timer = TLLightTimer::shareLightTimer();
    }
    void TearDown() override
    {
        TLLightTimer::resetForTesting();
        Clock::useReal();
    }

    // Just past n ticks, so that float rounding of the tick's period cannot drop the last.
    static void ticks(int count) { Clock::advance(count * TLLightTimer::tickSeconds + 0.001); }

    Ref<TLLightTimer> timer;
    Ref<TimerTarget> target = std::make_shared<TimerTarget>();
};

TEST_F(LightTimerTest, HalfASecondIsThirtyTicksAndARepeatingEntryKeepsFiring)
{
    auto tag = timer->scheduledTimerWithTimeInterval(0.5, target, "fire:", Value("info"), true);
    ASSERT_EQ(timer->entries().at(0)->time, 30);
    // One millisecond short of 29 ticks. The ticks(1) below adds a tick and that millisecond,
    // which makes exactly 30, the count at which the entry fires.
    Clock::advance(29 * TLLightTimer::tickSeconds - 0.001);
    EXPECT_EQ(target->fired, 0);
    ticks(1);
    EXPECT_EQ(target->fired, 1);
    EXPECT_EQ(target->lastInfo.jsonOr(Json()), "info");
    ticks(30);
    EXPECT_EQ(target->fired, 2);
    EXPECT_EQ(timer->entries().size(), 1u);
    timer->cancelTimer(tag);
    ticks(60);
    EXPECT_EQ(target->fired, 2);
}

TEST_F(LightTimerTest, AOneShotEntryFiresOnceAndItsTagThenMatchesNothing)
{
    // 0.1 seconds is 6 ticks and 1 second is 60, so after 6 ticks the first entry is spent and the
    // second is still waiting.
    auto tag = timer->scheduledTimerWithTimeInterval(0.1, target, "fire:", Value(), false);
    auto other = timer->scheduledTimerWithTimeInterval(1, target, "fire:", Value(), false);
    EXPECT_EQ(other, tag + 1);
    ticks(6);
    EXPECT_EQ(target->fired, 1);
    ASSERT_EQ(timer->entries().size(), 1u);
    EXPECT_EQ(timer->entries()[0]->tagC, other);
    // The tag of a spent entry must not reach the one that has moved into its place in the list.
    timer->stopTimer(tag);
    EXPECT_FALSE(timer->entries()[0]->stop);
}

TEST_F(LightTimerTest, APausedEntryKeepsItsCountAndFiresAfterTheRest)
{
    auto tag = timer->scheduledTimerWithTimeInterval(0.5, target, "fire:", Value(), true);
    ticks(20);
    timer->stopTimer(tag);
    // Paused, the entry does not count these 100 ticks. It stays at 20 of 30, so after the restart
    // 9 ticks are too few and the tenth fires it.
    ticks(100);
    EXPECT_EQ(target->fired, 0);
    EXPECT_EQ(timer->entries()[0]->cycletime, 20);
    timer->starTimer(tag);
    ticks(9);
    EXPECT_EQ(target->fired, 0);
    ticks(1);
    EXPECT_EQ(target->fired, 1);
    timer->stopAllTimer();
    EXPECT_TRUE(timer->entries()[0]->stop);
}

TEST_F(LightTimerTest, AGoneTargetIsNotCalledAndItsOneShotEntryIsStillRemoved)
{
    int calls = 0;
    {
        // The block holds the last reference. The target goes at its end, which shows that an
        // entry does not keep its target alive.
        auto gone = std::make_shared<TimerTarget>();
        gone->onFire = [&] { ++calls; };
        timer->scheduledTimerWithTimeInterval(0.05, gone, "fire:", Value(), false);
    }
    // 0.05 seconds is 3 ticks. The entry comes due without a target and is still removed.
    ticks(3);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(timer->entries().empty());
}

TEST_F(LightTimerTest, AnActionMayCancelItselfAndRegisterAnotherEntry)
{
    std::int64_t own = 0;
    std::int64_t victimTag = 0;
    auto second = std::make_shared<TimerTarget>();
    auto victim = std::make_shared<TimerTarget>();
    // The tags are captured by reference because they are known only after the entries are
    // registered, further down.
    target->onFire = [&] {
        timer->cancelTimer(own);
        // A later entry due in the same tick and cancelled here is not performed.
        timer->cancelTimer(victimTag);
        timer->scheduledTimerWithTimeInterval(0, second, "fire:", Value(), false);
    };
    own = timer->scheduledTimerWithTimeInterval(0, target, "fire:", Value(), true);
    victimTag = timer->scheduledTimerWithTimeInterval(0, victim, "fire:", Value(), true);
    ticks(1);
    EXPECT_EQ(target->fired, 1);
    EXPECT_EQ(victim->fired, 0);
    // The entry registered during the first tick is a one-shot with interval 0. It has fired by
    // now and removed itself, and the two cancelled ones are gone, so the list is empty.
    ticks(2);
    EXPECT_EQ(second->fired, 1);
    EXPECT_EQ(target->fired, 1);
    EXPECT_EQ(victim->fired, 0);
    EXPECT_TRUE(timer->entries().empty());
}

TEST_F(LightTimerTest, CancellingEverythingStopsTheTickUntilTheNextUse)
{
    timer->scheduledTimerWithTimeInterval(0, target, "fire:", Value(), true);
    timer->cancelAllTimer();
    EXPECT_FALSE(timer->isTicking());
    EXPECT_TRUE(timer->entries().empty());
    ticks(5);
    EXPECT_EQ(target->fired, 0);
    // Asking for the shared timer returns the same object and starts its tick again, so no
    // separate restart is needed.
    EXPECT_EQ(TLLightTimer::shareLightTimer(), timer);
    EXPECT_TRUE(timer->isTicking());
}
