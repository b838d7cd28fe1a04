/*
 * Checks run loop timers against a clock that the tests move by hand, so no real time passes.
 * Clock::advance fires the timers that fall due on the way, while after Clock::jumpInBackground a
 * test turns the run loop itself. The tests cover repeating, stopping, pausing by fire date, and
 * owners that die before their timer does. Timers still valid at the end of a test are invalidated
 * there.
 */
#include "platform/core/NSTimer.h"

#include "platform/core/Clock.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/Registration.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A screen-like owner: it starts a countdown whose block captures weakSelf, and stops it in its destructor.
class TimerCountdownOwner : public NSObject {
    // The block must not hold the owner strongly: owner, timer and block would then keep each
    // other alive and the destructor that stops the timer would never run.
    TULO_OBJECT(TimerCountdownOwner, NSObject)
public:
    ~TimerCountdownOwner() override
    {
        // The timer is null when start was never called.
        if (_timer)
            _timer->invalidate();
    }

    // The block keeps a reference to the log, so the log must outlive the timer.
    void start(std::vector<int>& log)
    {
        auto weakSelf = this->weakSelf<TimerCountdownOwner>();
        _timer = NSTimer::scheduledTimerWithTimeInterval(1, true, [weakSelf, &log](NSTimer&) {
            // The lock keeps the owner alive until the block returns.
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            log.push_back(--strongSelf->remaining);
        });
    }

    Ref<NSTimer> timer() const { return _timer; }
    int remaining { 60 };

private:
    Ref<NSTimer> _timer;
};

}

TULO_REGISTER_CLASS(TimerCountdownOwner)

TEST(NSTimer, RepeatsAtFixedPeriodsUntilInvalidated)
{
    double start = Clock::now();
    std::vector<double> fireTimes;
    auto timer = NSTimer::scheduledTimerWithTimeInterval(2, true, [&](NSTimer& firing) {
        fireTimes.push_back(Clock::now() - start);
        // Stops the timer from inside its own block. Without this, advancing by 20 would give ten
        // firings instead of three.
        if (fireTimes.size() == 3)
            firing.invalidate();
    });
    EXPECT_EQ(timer->timeInterval(), 2);
    Clock::advance(20);
    EXPECT_EQ(fireTimes, (std::vector<double> { 2, 4, 6 }));
    EXPECT_FALSE(timer->isValid());
}

TEST(NSTimer, ReleasedOwnersBlockIsNotCalled)
{
    std::vector<int> log;
    auto owner = std::make_shared<TimerCountdownOwner>();
    owner->start(log);
    Clock::advance(2);
    EXPECT_EQ(log, (std::vector<int> { 59, 58 }));

    WeakRef<TimerCountdownOwner> weakOwner = owner;
    // A separate reference lets the test ask the timer about its state once the owner is gone.
    auto timer = owner->timer();
    owner = nullptr;
    // Neither the run loop nor the timer kept the owner alive.
    EXPECT_TRUE(weakOwner.expired());
    EXPECT_FALSE(timer->isValid());
    Clock::advance(5);
    EXPECT_EQ(log, (std::vector<int> { 59, 58 }));
}

TEST(NSTimer, WeakCaptureKeepsAnOwnerThatForgotToInvalidateFromBeingCalled)
{
    int calls = 0;
    auto owner = std::make_shared<NSObject>();
    WeakRef<NSObject> weakOwner = owner;
    auto timer = NSTimer::scheduledTimerWithTimeInterval(1, true, [weakOwner, &calls](NSTimer&) {
        if (weakOwner.lock())
            ++calls;
    });
    Clock::advance(1);
    owner = nullptr;
    // The timer is still valid and goes on firing here, but the lock fails, so the count stays at
    // 1.
    Clock::advance(3);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(weakOwner.expired());
    timer->invalidate();
}

TEST(NSTimer, FireDateCanPauseAndResumeACountdown)
{
    double start = Clock::now();
    std::vector<double> fireTimes;
    auto timer = NSTimer::scheduledTimerWithTimeInterval(
        1, true, [&](NSTimer&) { fireTimes.push_back(Clock::now() - start); });
    Clock::advance(2.5);
    // Paused with a far-future date, as the app does when its countdown screen goes away.
    timer->setFireDate(64092211200.0);
    Clock::advance(10);
    // Now is 12.5, so the next firing is at 13. Later periods count from that new date: 14
    // follows, and the clock stops at 14.5.
    timer->setFireDate(Clock::now() + 0.5);
    Clock::advance(2);
    EXPECT_EQ(fireTimes, (std::vector<double> { 1, 2, 13, 14 }));
    timer->invalidate();
}

TEST(NSTimer, UnscheduledTimerWaitsForAddTimerAndFireInvalidatesAOneShot)
{
    int calls = 0;
    auto timer = NSTimer::timerWithTimeInterval(1, false, [&](NSTimer&) { ++calls; });
    // A one-shot timer reports an interval of 0, although it was made with 1.
    EXPECT_EQ(timer->timeInterval(), 0);
    Clock::advance(2);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(timer->isValid());

    timer->fire();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(timer->isValid());
    // Invalid timers are neither scheduled nor fired again.
    NSRunLoop::mainRunLoop().addTimer(timer, RunLoopMode::Default);
    timer->fire();
    Clock::advance(2);
    EXPECT_EQ(calls, 1);
}

TEST(NSTimer, LateOneShotTimerAddedAfterItsDateFiresAtTheNextTurn)
{
    int calls = 0;
    auto timer = NSTimer::timerWithTimeInterval(1, false, [&](NSTimer&) { ++calls; });
    // The date passes while the timer is on no run loop; adding it late must not lose the firing.
    Clock::jumpInBackground(5);
    NSRunLoop::mainRunLoop().addTimer(timer, RunLoopMode::Default);
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(timer->isValid());
}

TEST(NSTimer, RepeatingTimerWakesOnceAfterAJumpPastEveryPeriodCount)
{
    // Far more periods than a whole number counts: the timer fires once on waking and goes on a period later.
    std::vector<double> fireTimes;
    auto timer = NSTimer::scheduledTimerWithTimeInterval(1, true, [&](NSTimer&) { fireTimes.push_back(Clock::now()); });
    // That is 8.64e19 one-second periods, more than a 64-bit integer holds, so the missed periods
    // can't be counted in one.
    Clock::jumpInBackground(1e15 * 24 * 3600);
    NSRunLoop::mainRunLoop().runOnce();
    ASSERT_EQ(fireTimes.size(), 1u);
    // Doubles of this size lie 16384 apart, so adding 1 to the date changes nothing. The next date
    // must still be later than now, or the timer would stay due forever.
    EXPECT_GT(timer->fireDate(), Clock::now());
    timer->invalidate();
}
