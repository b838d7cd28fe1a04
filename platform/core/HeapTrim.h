#pragma once

// The C library's allocator keeps the pages of freed blocks for reuse, in the main heap and in an arena for each
// thread that allocates (the network thread, the worker pool, the demo store's server threads), and gives back only
// what lies free at a heap's end. Over a long run the pages of blocks freed in the middle add up (a 5,000-command soak
// held 25 MB of heap for under 9 MB in use); trimming hands every whole free page back to the system.
class HeapTrim {
public:
    // Any thread. The allocator's free pages go back to the system; the memory stays reserved and reads as zero pages
    // when used again.
    static void releaseFreePages();
    // The same, at most once a second of real time, for the main run loop when it is about to wait with nothing to do.
    static void releaseFreePagesWhenIdle();
    // For any other thread about to wait with nothing to do, at most once a second of real time for each: the pages
    // its own heap emptied (blocks it made that other threads freed among them) go back. mimalloc keeps a heap for
    // each thread and only that thread tidies it, so a worker that sleeps between bursts would otherwise hold them.
    static void releaseThreadFreePagesWhenIdle();

    // Whether the idle trim runs (On at start). A benchmark turns it off: its timed parts wait for replies, and a
    // trim paced by real time lands in some of them and not others (under callgrind, slowed many times, in most).
    enum class IdleTrim { On, Off };
    static void setIdleTrim(IdleTrim idleTrim);
};
