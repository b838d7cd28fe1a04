#pragma once

#include <atomic>
#include <functional>

// Under callgrind run with --collect-atstart=no, a benchmark counts the instructions of its timed part only, but
// callgrind keeps the collection switch for each thread apart: the main thread turning it on leaves the worker pool,
// the operation threads and the network thread uncounted, while the CPU time beside the count holds every thread's.
// So a benchmark sets the timed flag, and each app thread, around each job it runs, brings its own switch in line
// with it. Threads that never run a job (the demo store's server threads) stay uncounted, as their CPU time is left
// out of the figures too. Without valgrind a job pays for one test of a flag set at start.
class InstructionCollection {
public:
    // Main thread, by a benchmark: whether its timed part runs. This thread's own collection follows at once; the
    // app's other threads follow from their next job on.
    static void setTimedPart(bool isTimed);
    static bool isTimedPart();

    // This thread's own collection, on or off; returns what it was. Callgrind only toggles the switch, so each
    // thread's state is tracked here, and every change must come through this call.
    static bool setThreadCollecting(bool isCollecting);
    static bool isThreadCollecting();

    // Made on an app thread around one job (a queue's block, an operation, a turn of the network loop): the thread
    // collects while the timed part runs, and goes back to what it did before when the job ends.
    class Job {
    public:
        Job()
        {
            if (_isFollowing.load(std::memory_order_relaxed)) [[unlikely]]
                _wasCollecting = setThreadCollecting(isTimedPart());
        }
        ~Job()
        {
            if (_isFollowing.load(std::memory_order_relaxed)) [[unlikely]]
                setThreadCollecting(_wasCollecting);
        }
        Job(const Job&) = delete;
        Job& operator=(const Job&) = delete;

    private:
        bool _wasCollecting { false };
    };

    // Stands in for callgrind's toggle, on whichever thread toggles, and makes jobs follow the flag as under valgrind;
    // an empty function goes back to valgrind's own. Set while no app thread runs a job.
    static void setToggleForTesting(std::function<void()> toggle);

private:
    // Whether jobs follow the flag: under valgrind, or with a toggle for testing. Written only at start and by tests.
    static std::atomic<bool> _isFollowing;
};
