#include "platform/core/PacedWork.h"

#include "platform/core/Check.h"
#include "platform/core/Clock.h"
#include "platform/core/NSRunLoop.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <charconv>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <limits>
#include <mutex>

namespace {

void endCounted(PacedWork::Activity* activity);

}

class PacedWork::Activity : public std::enable_shared_from_this<PacedWork::Activity> {
public:
    ~Activity() { endCounted(this); }

    // What a stall names: the text given, else what `describe` makes of the subject.
    std::string description;
    Describe describe { nullptr };
    std::weak_ptr<const void> subject;
    // Set before the activity is shared, then only read.
    Order handOff;
    // All below guarded by the registry's mutex.
    Order order;
    // The clock does not pass this moment until the activity has ended or sleeps: a transfer's is its send, so that
    // the back end answers it while the clock still reads that moment, however long it takes in real time.
    double heldFrom { 0 };
    std::uint64_t nextChild { 0 };
    bool isCounted { true };
    bool isSleeping { false };
    // Its thread is putting on the main thread's queue the post it will sleep for: it counts until the post is in.
    bool isAboutToSleep { false };
    bool hasTimedOut { false };
    double sleepDeadline { std::numeric_limits<double>::infinity() };
};

namespace {

// Fire times and stamps computed along different sums of the same intervals still meet.
constexpr double stampToleranceSeconds = 1e-6;

// Whether work is paced: asked at every hand-off and post, so kept apart from the registry, made at compile time (no
// guard to test at each ask). Written under the registry's mutex.
std::atomic<bool>& pacingIsOn()
{
    static constinit std::atomic<bool> isOn { false };
    return isOn;
}

struct Registry {
    std::mutex mutex;
    std::condition_variable changed; // waited on under mutex
    double awaitLimitSeconds { 180 }; // guarded by mutex
    std::vector<PacedWork::Activity*> counted; // guarded by mutex: begun, not ended
    std::atomic<std::uint64_t> changes { 0 }; // raised under mutex
    // How many counted activities are awake, and how many sleep with a time-out: kept under mutex with every change
    // of a counted activity's state, and read without it by the run loop's every turn, which most often finds nothing
    // to wait for and no sleeper to wake.
    std::atomic<std::int64_t> awake { 0 };
    std::atomic<std::int64_t> timedSleepers { 0 };
    std::vector<std::string> stalls; // guarded by mutex
};

Registry& registry()
{
    // Never destroyed: background threads may still end their work while the process exits.
    static auto* shared = new Registry;
    return *shared;
}

// The room of ended activities (each with its owners' count), kept for the next ones: most hand-offs are blocks on
// the background queues, thousands a screen, and each would otherwise make and free one. Activities are made and end
// on any thread.
class ActivityRoom {
public:
    static ActivityRoom& shared()
    {
        // Never destroyed: background threads may still end their work while the process exits.
        static auto* room = new ActivityRoom;
        return *room;
    }
    void* take(std::size_t size)
    {
        {
            std::lock_guard lock(_mutex);
            if (_first && size == _blockSize) {
                auto* block = _first;
                _first = block->next;
                --_count;
                return block;
            }
        }
        return ::operator new(size);
    }
    void give(void* memory, std::size_t size)
    {
        {
            std::lock_guard lock(_mutex);
            if (_count < keptBlocks && (_count == 0 || size == _blockSize)) {
                _blockSize = size;
                _first = new (memory) FreeBlock { _first };
                ++_count;
                return;
            }
        }
        ::operator delete(memory);
    }

private:
    // More than a screen ever has running at once; beyond them an ended activity's room goes back to the allocator.
    static constexpr std::size_t keptBlocks = 256;
    struct FreeBlock {
        FreeBlock* next;
    };
    std::mutex _mutex;
    FreeBlock* _first { nullptr }; // guarded by _mutex
    std::size_t _count { 0 }; // guarded by _mutex
    std::size_t _blockSize { 0 }; // guarded by _mutex: every block is one activity with its count
};

template <class T> struct ActivityAllocator {
    using value_type = T;
    ActivityAllocator() = default;
    template <class Other> ActivityAllocator(const ActivityAllocator<Other>&) { }
    T* allocate(std::size_t count) { return static_cast<T*>(ActivityRoom::shared().take(count * sizeof(T))); }
    void deallocate(T* memory, std::size_t count) { ActivityRoom::shared().give(memory, count * sizeof(T)); }
    template <class Other> bool operator==(const ActivityAllocator<Other>&) const { return true; }
};

std::string stallText(const PacedWork::Activity& activity)
{
    if (!activity.description.empty() || !activity.describe)
        return activity.description;
    auto subject = activity.subject.lock();
    return activity.describe(subject.get());
}

thread_local PacedWork::ActivityRef currentActivity;
thread_local bool waitsInRealTime = false;
thread_local std::optional<double> currentMoment;

bool isAwaited(const PacedWork::Activity& activity) { return activity.isCounted && !activity.isSleeping; }

// Takes the activity out of the registry's counts (-1) before its state changes, and puts it back (+1) after. Under
// the registry's mutex; released, so that a look at a count sees what the activity did before it changed.
void tallyLocked(Registry& shared, const PacedWork::Activity& activity, std::int64_t sign)
{
    if (!activity.isCounted)
        return;
    if (!activity.isSleeping)
        shared.awake.fetch_add(sign, std::memory_order_release);
    else if (std::isfinite(activity.sleepDeadline))
        shared.timedSleepers.fetch_add(sign, std::memory_order_release);
}

void raiseLocked(PacedWork::Activity& activity, double stamp)
{
    activity.order.stamp = std::max(activity.order.stamp, stamp);
    activity.heldFrom = std::max(activity.heldFrom, stamp);
}

// Under the registry's mutex: the counted activity stops counting until it is woken, or until the clock has passed
// its time-out from its moment.
void fallAsleepLocked(Registry& shared, PacedWork::Activity& activity, double timeoutSeconds)
{
    tallyLocked(shared, activity, -1);
    activity.isSleeping = true;
    activity.hasTimedOut = false;
    ++shared.changes;
    activity.sleepDeadline = std::isfinite(timeoutSeconds) ? activity.order.stamp + std::max(0.0, timeoutSeconds)
                                                           : std::numeric_limits<double>::infinity();
    tallyLocked(shared, activity, +1);
    shared.changed.notify_all();
}

struct SleepHook {
    std::mutex mutex;
    std::function<void()> hook; // guarded by mutex
    std::atomic<bool> isSet { false };
};

SleepHook& sleepHook()
{
    // Never destroyed: background threads may still sleep while the process exits.
    static auto* shared = new SleepHook;
    return *shared;
}

// Outside the registry's mutex, on the thread that has just begun to sleep.
void runSleepHook()
{
    auto& shared = sleepHook();
    if (!shared.isSet.load(std::memory_order_acquire))
        return;
    std::function<void()> hook;
    {
        std::lock_guard lock(shared.mutex);
        hook = shared.hook;
    }
    if (hook)
        hook();
}

void endCounted(PacedWork::Activity* activity)
{
    if (!activity)
        return;
    auto& shared = registry();
    std::lock_guard lock(shared.mutex);
    if (!activity->isCounted)
        return;
    tallyLocked(shared, *activity, -1);
    activity->isCounted = false;
    std::erase(shared.counted, activity);
    ++shared.changes;
    shared.changed.notify_all();
}

}

PacedWork::Path::Path(std::initializer_list<std::uint64_t> numbers)
{
    for (auto number : numbers)
        push_back(number);
}

void PacedWork::Path::push_back(std::uint64_t number)
{
    if (_size < inlineCapacity) {
        _inline[_size++] = number;
        return;
    }
    if (_size == inlineCapacity)
        _spilled.assign(_inline.begin(), _inline.end());
    _spilled.push_back(number);
    ++_size;
}

bool operator==(const PacedWork::Path& first, const PacedWork::Path& second)
{
    return std::equal(first.begin(), first.end(), second.begin(), second.end());
}

bool operator<(const PacedWork::Path& first, const PacedWork::Path& second)
{
    return std::lexicographical_compare(first.begin(), first.end(), second.begin(), second.end());
}

bool PacedWork::comesBefore(const Order& first, const Order& second)
{
    if (first.stamp != second.stamp)
        return first.stamp < second.stamp;
    return first.path < second.path;
}

bool PacedWork::isOn() { return pacingIsOn().load(std::memory_order_acquire); }

void PacedWork::start(double awaitLimitSeconds)
{
    TULO_CHECK(NSRunLoop::isMainThread() && Clock::isManual());
    auto& shared = registry();
    std::lock_guard lock(shared.mutex);
    shared.awaitLimitSeconds = awaitLimitSeconds;
    pacingIsOn() = true;
}

void PacedWork::stop()
{
    auto& shared = registry();
    std::lock_guard lock(shared.mutex);
    pacingIsOn() = false;
    for (auto* activity : shared.counted)
        activity->isCounted = false;
    shared.counted.clear();
    shared.awake.store(0, std::memory_order_release);
    shared.timedSleepers.store(0, std::memory_order_release);
    ++shared.changes;
    shared.changed.notify_all();
}

PacedWork::ActivityRef PacedWork::begin(std::string description, double delaySeconds)
{
    auto activity = begin(nullptr, {}, delaySeconds);
    if (activity)
        activity->description = std::move(description);
    return activity;
}

PacedWork::ActivityRef PacedWork::begin(Describe describe, std::weak_ptr<const void> subject, double delaySeconds)
{
    if (!isOn())
        return nullptr;
    auto activity = std::allocate_shared<Activity>(ActivityAllocator<Activity>());
    activity->describe = describe;
    activity->subject = std::move(subject);
    auto& shared = registry();
    // The parent's order and numbering are read under the lock: its thread may hand off work at the same time.
    auto parent = currentActivity;
    std::optional<double> now;
    if (!parent)
        now = Clock::now();
    std::lock_guard lock(shared.mutex);
    double from = parent ? parent->order.stamp : *now;
    activity->heldFrom = from;
    activity->order.stamp = from + delaySeconds;
    if (parent) {
        activity->order.path = parent->order.path;
        activity->order.path.push_back(parent->nextChild++);
    } else {
        activity->order.path.push_back(NSRunLoop::nextSequence());
    }
    activity->handOff = { from, activity->order.path };
    shared.counted.push_back(activity.get());
    tallyLocked(shared, *activity, +1);
    ++shared.changes;
    return activity;
}

void PacedWork::end(const ActivityRef& activity) { endCounted(activity.get()); }

PacedWork::Order PacedWork::handOffOf(const ActivityRef& activity) { return activity ? activity->handOff : Order {}; }

std::string PacedWork::describe(const Order& order)
{
    // The shortest text that reads back as the same stamp: every transfer carries one, and a formatted print of all
    // its digits costs more than the rest of the send's pacing. Written into place first, so that the text is made
    // once, in place when it is short.
    constexpr std::ptrdiff_t numberRoom = 32; // The longest number's text and a separator.
    // The sends of one moment share their stamp, and the shortest text of a double is the dearest part: the text of
    // the thread's last stamp is kept. Compared by bits, so that 0 and -0 keep texts of their own.
    struct LastStamp {
        std::uint64_t bits { std::bit_cast<std::uint64_t>(std::numeric_limits<double>::quiet_NaN()) };
        std::array<char, numberRoom> text {};
        std::size_t size { 0 };
    };
    thread_local LastStamp last;
    auto bits = std::bit_cast<std::uint64_t>(order.stamp);
    if (bits != last.bits || last.size == 0) {
        auto [stampEnd, stampError] = std::to_chars(last.text.data(), last.text.data() + last.text.size(), order.stamp);
        TULO_CHECK(stampError == std::errc());
        last.bits = bits;
        last.size = static_cast<std::size_t>(stampEnd - last.text.data());
    }
    std::array<char, 8 * numberRoom> room;
    auto* end = std::copy_n(last.text.data(), last.size, room.data());
    auto* roomEnd = room.data() + room.size();
    *end++ = ';';
    std::string text;
    for (size_t index = 0; index < order.path.size(); ++index) {
        if (roomEnd - end < numberRoom) {
            text.append(room.data(), end);
            end = room.data();
        }
        if (index > 0)
            *end++ = '.';
        auto [numberEnd, error] = std::to_chars(end, roomEnd, order.path[index]);
        TULO_CHECK(error == std::errc());
        end = numberEnd;
    }
    if (text.empty())
        return std::string(room.data(), end);
    text.append(room.data(), end);
    return text;
}

std::optional<PacedWork::Order> PacedWork::parse(std::string_view text)
{
    auto separator = text.find(';');
    if (separator == std::string_view::npos || separator == 0)
        return std::nullopt;
    Order order;
    auto stampText = text.substr(0, separator);
    auto [stampEnd, stampError] = std::from_chars(stampText.data(), stampText.data() + stampText.size(), order.stamp);
    if (stampError != std::errc() || stampEnd != stampText.data() + stampText.size() || !std::isfinite(order.stamp))
        return std::nullopt;
    auto rest = text.substr(separator + 1);
    while (!rest.empty()) {
        auto dot = rest.find('.');
        auto number = rest.substr(0, dot);
        std::uint64_t value = 0;
        auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        if (number.empty() || error != std::errc() || end != number.data() + number.size())
            return std::nullopt;
        order.path.push_back(value);
        if (dot == std::string_view::npos)
            break;
        rest = rest.substr(dot + 1);
        if (rest.empty())
            return std::nullopt;
    }
    return order;
}

PacedWork::Scope::Scope(ActivityRef activity)
    : _previous(std::exchange(currentActivity, std::move(activity)))
{
}

PacedWork::Scope::~Scope() { currentActivity = std::move(_previous); }

PacedWork::RealTimeWaits::RealTimeWaits()
    : _previous(std::exchange(waitsInRealTime, true))
{
}

PacedWork::RealTimeWaits::~RealTimeWaits() { waitsInRealTime = _previous; }

PacedWork::MomentScope::MomentScope(double stamp)
    : _previous(std::exchange(currentMoment, stamp))
{
}

PacedWork::MomentScope::~MomentScope() { currentMoment = _previous; }

std::optional<double> PacedWork::currentActivityStamp()
{
    if (currentMoment && isOn())
        return currentMoment;
    if (!currentActivity || !isOn())
        return std::nullopt;
    std::lock_guard lock(registry().mutex);
    return currentActivity->order.stamp;
}

void PacedWork::raiseStamp(double stamp)
{
    if (!currentActivity)
        return;
    std::lock_guard lock(registry().mutex);
    raiseLocked(*currentActivity, stamp);
    ++registry().changes;
    registry().changed.notify_all();
}

std::optional<PacedWork::Order> PacedWork::orderForPost()
{
    if (!isOn() || NSRunLoop::isMainThread())
        return std::nullopt;
    auto activity = currentActivity;
    if (!activity) {
        // A thread of nobody's (none of the app's work runs there): its posts still wait for the clock.
        return Order { Clock::now(), { NSRunLoop::nextSequence() } };
    }
    std::lock_guard lock(registry().mutex);
    Order order = activity->order;
    order.path.push_back(activity->nextChild++);
    return order;
}

PacedWork::ActivityRef PacedWork::sleep(double timeoutSeconds)
{
    auto activity = currentActivity;
    if (!activity || waitsInRealTime || !isOn())
        return nullptr;
    auto& shared = registry();
    {
        std::lock_guard lock(shared.mutex);
        if (!activity->isCounted)
            return nullptr;
        fallAsleepLocked(shared, *activity, timeoutSeconds);
    }
    runSleepHook();
    return activity;
}

PacedWork::ActivityRef PacedWork::sleepAfterPosting(
    double timeoutSeconds, const std::function<void(const ActivityRef& sleeper)>& post)
{
    auto activity = currentActivity;
    bool isPaced = activity && !waitsInRealTime && isOn();
    auto& shared = registry();
    if (isPaced) {
        std::lock_guard lock(shared.mutex);
        isPaced = activity->isCounted;
        activity->isAboutToSleep = isPaced;
    }
    if (!isPaced) {
        post(nullptr);
        return nullptr;
    }
    // Still counting: the run loop waits for this thread until the post is in its queue.
    post(activity);
    {
        std::lock_guard lock(shared.mutex);
        bool isWokenAlready = !activity->isAboutToSleep;
        activity->isAboutToSleep = false;
        if (isWokenAlready || !activity->isCounted)
            return activity;
        fallAsleepLocked(shared, *activity, timeoutSeconds);
    }
    runSleepHook();
    return activity;
}

void PacedWork::wake(const ActivityRef& sleeper)
{
    if (!sleeper)
        return;
    // The waker's moment: the main thread's now, or the stamp of the activity that wakes it.
    double wakerStamp = Clock::now();
    if (auto stamp = currentActivityStamp())
        wakerStamp = *stamp;
    auto& shared = registry();
    std::lock_guard lock(shared.mutex);
    if (sleeper->isAboutToSleep) {
        // Its post ran before its thread had begun to sleep: it goes on counting, at the waker's moment.
        sleeper->isAboutToSleep = false;
        raiseLocked(*sleeper, wakerStamp);
        ++shared.changes;
        shared.changed.notify_all();
        return;
    }
    if (!sleeper->isSleeping)
        return;
    tallyLocked(shared, *sleeper, -1);
    sleeper->isSleeping = false;
    tallyLocked(shared, *sleeper, +1);
    raiseLocked(*sleeper, wakerStamp);
    ++shared.changes;
}

bool PacedWork::hasTimedOut(const ActivityRef& sleeper)
{
    if (!sleeper)
        return false;
    std::lock_guard lock(registry().mutex);
    return sleeper->hasTimedOut;
}

std::uint64_t PacedWork::changeCount() { return registry().changes.load(std::memory_order_acquire); }

bool PacedWork::isAnyAwake() { return registry().awake.load(std::memory_order_acquire) != 0; }

bool PacedWork::awaitDueBy(double time)
{
    // Nothing awake, nothing to wait for: the lock is not taken.
    if (!isAnyAwake())
        return false;
    auto& shared = registry();
    std::unique_lock lock(shared.mutex);
    auto blocker = [&]() -> Activity* {
        for (auto* activity : shared.counted) {
            if (isAwaited(*activity) && activity->heldFrom <= time + stampToleranceSeconds)
                return activity;
        }
        return nullptr;
    };
    bool hasWaited = false;
    while (auto* waitedFor = blocker()) {
        hasWaited = true;
        auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(shared.awaitLimitSeconds);
        bool ended = shared.changed.wait_until(lock, limit, [&] {
            return std::find(shared.counted.begin(), shared.counted.end(), waitedFor) == shared.counted.end()
                || !isAwaited(*waitedFor) || waitedFor->heldFrom > time + stampToleranceSeconds;
        });
        if (!ended) {
            // Given up on, so that the app goes on; whoever drives it reports the stall.
            shared.stalls.push_back(stallText(*waitedFor) + " was still running after "
                + std::to_string(static_cast<long>(shared.awaitLimitSeconds)) + " seconds");
            tallyLocked(shared, *waitedFor, -1);
            waitedFor->isCounted = false;
            std::erase(shared.counted, waitedFor);
            ++shared.changes;
        }
    }
    return hasWaited;
}

std::optional<double> PacedWork::nextPendingStamp()
{
    auto& shared = registry();
    // A sleeper without a time-out has no pending stamp.
    if (!isAnyAwake() && shared.timedSleepers.load(std::memory_order_acquire) == 0)
        return std::nullopt;
    std::lock_guard lock(shared.mutex);
    std::optional<double> earliest;
    for (auto* activity : shared.counted) {
        double stamp = activity->isSleeping ? activity->sleepDeadline : activity->order.stamp;
        if (std::isfinite(stamp) && (!earliest || stamp < *earliest))
            earliest = stamp;
    }
    return earliest;
}

std::optional<std::pair<PacedWork::Order, PacedWork::ActivityRef>> PacedWork::earliestTimeout(double limit)
{
    auto& shared = registry();
    // A sleeper without a time-out never times out at a finite limit.
    if (std::isfinite(limit) && shared.timedSleepers.load(std::memory_order_acquire) == 0)
        return std::nullopt;
    std::lock_guard lock(shared.mutex);
    Activity* earliest = nullptr;
    Order earliestOrder;
    for (auto* activity : shared.counted) {
        if (!activity->isSleeping || activity->sleepDeadline > limit + stampToleranceSeconds)
            continue;
        Order order { activity->sleepDeadline, activity->order.path };
        if (!earliest || comesBefore(order, earliestOrder)) {
            earliest = activity;
            earliestOrder = order;
        }
    }
    if (!earliest)
        return std::nullopt;
    // The registry holds its activities by address only; the sleeper's own thread holds it alive while it sleeps.
    if (auto alive = earliest->weak_from_this().lock())
        return std::make_pair(earliestOrder, alive);
    return std::nullopt;
}

void PacedWork::timeOut(const ActivityRef& sleeper)
{
    if (!sleeper)
        return;
    auto& shared = registry();
    std::lock_guard lock(shared.mutex);
    if (!sleeper->isSleeping)
        return;
    tallyLocked(shared, *sleeper, -1);
    sleeper->isSleeping = false;
    sleeper->hasTimedOut = true;
    tallyLocked(shared, *sleeper, +1);
    raiseLocked(*sleeper, sleeper->sleepDeadline);
    ++shared.changes;
}

std::vector<std::string> PacedWork::takeStalls()
{
    std::lock_guard lock(registry().mutex);
    return std::exchange(registry().stalls, {});
}

void PacedWork::setSleepHookForTesting(std::function<void()> hook)
{
    auto& shared = sleepHook();
    std::lock_guard lock(shared.mutex);
    shared.isSet.store(static_cast<bool>(hook), std::memory_order_release);
    shared.hook = std::move(hook);
}
