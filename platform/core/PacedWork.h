#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Work that other threads do for the app, paced by the manual clock as the timers are, so that what the app sees
// depends only on its own sequence of events and never on how fast the machine runs.
//
// While pacing is on, every piece of work handed off the main thread (a block on a background queue, an operation,
// a transfer) is an activity stamped with the app-clock moment it is due: the moment of whoever handed it off, plus a
// latency for a transfer. What an activity posts to the main thread is held, in the order of its stamp and of its
// origin in the app's own sequence, until the clock passes that moment; the run loop then waits in real time for
// every activity due by then before it runs anything due later. A thread that waits for the main thread (a semaphore
// the main thread signals, a block it must run) stops counting until it is woken, and its time-out passes on the
// app's clock; a block it must run is in the main thread's queue before it stops counting.
class PacedWork {
public:
    // The numbers of an origin, compared as a sequence. The few of a usual origin are held in place: an order is
    // copied at each hand-off and post, which would otherwise each allocate.
    class Path {
    public:
        Path() = default;
        Path(std::initializer_list<std::uint64_t> numbers);
        void push_back(std::uint64_t number);
        std::size_t size() const { return _size; }
        bool empty() const { return _size == 0; }
        const std::uint64_t* begin() const { return _size > inlineCapacity ? _spilled.data() : _inline.data(); }
        const std::uint64_t* end() const { return begin() + _size; }
        std::uint64_t operator[](std::size_t index) const { return begin()[index]; }
        friend bool operator==(const Path& first, const Path& second);
        friend bool operator<(const Path& first, const Path& second);

    private:
        static constexpr std::size_t inlineCapacity = 6;
        std::size_t _size { 0 };
        std::array<std::uint64_t, inlineCapacity> _inline {};
        std::vector<std::uint64_t> _spilled; // Every number, once there are more than fit in place.
    };
    // Where a post stands among everything that reaches the main thread: its app-clock moment, then its origin. The
    // path's first number is the run loop's sequence (shared with timers and delayed blocks); each later one numbers a
    // child or a post of the activity before it.
    struct Order {
        double stamp { 0 };
        Path path {};
    };
    static bool comesBefore(const Order& first, const Order& second);
    // An order as text ("12.5;3.0.1", the stamp exact), to carry it where only text goes; and back, nullopt for any
    // other text.
    static std::string describe(const Order& order);
    static std::optional<Order> parse(std::string_view text);

    class Activity;
    using ActivityRef = std::shared_ptr<Activity>;

    static bool isOn();
    // Main thread, manual clock. Anything waited for longer than `awaitLimitSeconds` of real time is given up on and
    // reported by takeStalls.
    static void start(double awaitLimitSeconds);
    static void stop();

    // A piece of work handed off by the current thread, due `delaySeconds` after the current thread's moment; nullptr
    // when pacing is off. `description` names it in a stall ("GET /mobile/…").
    static ActivityRef begin(std::string description, double delaySeconds = 0);
    // The same for work handed off often (a block on a queue, an operation): no text is made unless a stall names it,
    // then by `describe` from the subject, nullptr once that has gone. A hand-off allocates nothing once a few
    // activities have ended, as their room serves the next ones.
    using Describe = std::string (*)(const void* subject);
    static ActivityRef begin(Describe describe, std::weak_ptr<const void> subject, double delaySeconds = 0);
    // Stops the activity counting; safe to repeat. Dropping its last reference ends it too.
    static void end(const ActivityRef& activity);
    // Where the activity was handed off: the moment of whoever handed it off, and its origin. Any thread.
    static Order handOffOf(const ActivityRef& activity);

    // Makes the activity the current thread's while the scope lasts: what the thread hands off and posts is its.
    class Scope {
    public:
        explicit Scope(ActivityRef activity);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ActivityRef _previous;
    };
    // While it lasts, the current thread's semaphore waits keep it counting: for a wait that ends without the main
    // thread (a transfer's reply), so that the clock holds for it.
    class RealTimeWaits {
    public:
        RealTimeWaits();
        ~RealTimeWaits();
        RealTimeWaits(const RealTimeWaits&) = delete;
        RealTimeWaits& operator=(const RealTimeWaits&) = delete;

    private:
        bool _previous;
    };

    // While it lasts, the current thread's moment is `stamp` (app seconds), though it does no work of the app's: a
    // server thread answering a paced send lives at the moment the send was made.
    class MomentScope {
    public:
        explicit MomentScope(double stamp);
        ~MomentScope();
        MomentScope(const MomentScope&) = delete;
        MomentScope& operator=(const MomentScope&) = delete;

    private:
        std::optional<double> _previous;
    };

    // The current thread's moment under pacing (a background thread's now): its MomentScope's, else its activity's.
    static std::optional<double> currentActivityStamp();
    // The current thread's activity is due no earlier than `stamp` from now on (it waited for a reply due then).
    static void raiseStamp(double stamp);

    // The place of a post from the current thread to the main thread, which then holds it; nullopt when it goes
    // straight in (pacing off, or the main thread posting).
    static std::optional<Order> orderForPost();

    // The current thread's activity waits for the main thread: it stops counting until woken, or until
    // `timeoutSeconds` of app time (infinity: none) from its moment have passed on the clock. nullptr when the thread
    // is not paced (no activity, real-time waits, pacing off): it then waits as it would anyway.
    static ActivityRef sleep(double timeoutSeconds);
    // The current thread's activity waits for the main thread to run a post of its own: `post` is called with the
    // sleeper (nullptr when the thread is not paced) and puts on the main thread's queue the block that wakes it. The
    // activity counts until the post is in, and only then sleeps as `sleep` does, so that the run loop, which looks
    // again whenever an activity sleeps, finds the post there, however long the thread takes to make it. A wake
    // before then (the block ran at once) leaves it counting.
    static ActivityRef sleepAfterPosting(
        double timeoutSeconds, const std::function<void(const ActivityRef& sleeper)>& post);
    // Counts the sleeper again, due at least at the waker's moment; called before the sleeper is let go.
    static void wake(const ActivityRef& sleeper);
    // True once the clock passed the sleeper's time-out before it was woken.
    static bool hasTimedOut(const ActivityRef& sleeper);

    // Main thread: waits in real time until no counting activity may post or is on its way at `time` (app seconds).
    // True when it waited for one (or gave up on it).
    static bool awaitDueBy(double time);
    // Whether some counting activity is awake, without the registry's lock: when none is, awaitDueBy has nothing to
    // wait for.
    static bool isAnyAwake();
    // Goes up whenever an activity begins, ends, sleeps or wakes: a look at what is due that saw the same count, and
    // no wait since, still holds.
    static std::uint64_t changeCount();
    // The earliest moment at which a counting activity may post, or a sleeper times out; nullopt when none.
    static std::optional<double> nextPendingStamp();
    // The sleeper that times out first at or before `limit`, with its place; the run loop wakes it there.
    static std::optional<std::pair<Order, ActivityRef>> earliestTimeout(double limit);
    // Wakes the sleeper as timed out.
    static void timeOut(const ActivityRef& sleeper);

    // What was given up on after the await limit since the last look, one line each.
    static std::vector<std::string> takeStalls();

    // Runs on a thread just after its activity has begun to sleep, as a busy machine may hold the thread there; until
    // reset with an empty hook.
    static void setSleepHookForTesting(std::function<void()> hook);
};
