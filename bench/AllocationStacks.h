#pragma once

// Where the counted allocations come from: with TULO_BENCH_ALLOCATION_STACKS=FILE set, every allocation the counter
// counts also has its call stack tallied, and FILE gets one line per distinct stack at exit, "COUNT MODULE+OFFSET ...",
// innermost first, for bench/allocation-sites to name. Nothing is tallied when it is not set. The table is fixed
// and never allocates, since it runs inside operator new.

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <execinfo.h>
#include <mutex>

namespace allocation_stacks {

constexpr int depth = 24;
constexpr std::size_t slots = 1 << 16;

struct Stack {
    std::uint64_t hash;
    long long count;
    int frames;
    void* addresses[depth];
};

inline Stack table[slots];
inline std::mutex lock;
inline thread_local bool isInside = false;
inline std::atomic<int> isOn { -1 };
inline std::atomic<long long> dropped { 0 };

inline void write();

inline bool on()
{
    int value = isOn.load(std::memory_order_relaxed);
    if (value < 0) {
        value = std::getenv("TULO_BENCH_ALLOCATION_STACKS") ? 1 : 0;
        isOn = value;
        if (value)
            std::atexit(write);
    }
    return value;
}

inline void tally()
{
    if (isInside || !on())
        return;
    isInside = true;
    void* addresses[depth + 2];
    int frames = backtrace(addresses, depth + 2);
    // This function and operator new left out.
    int skip = frames > 2 ? 2 : 0;
    frames -= skip;
    std::uint64_t hash = 1469598103934665603ull;
    for (int frame = 0; frame < frames; ++frame)
        hash = (hash ^ reinterpret_cast<std::uintptr_t>(addresses[skip + frame])) * 1099511628211ull;
    {
        std::lock_guard guard(lock);
        std::size_t slot = hash & (slots - 1);
        for (std::size_t probe = 0; probe < slots; ++probe, slot = (slot + 1) & (slots - 1)) {
            auto& entry = table[slot];
            if (entry.count == 0) {
                entry.hash = hash;
                entry.frames = frames;
                std::memcpy(entry.addresses, addresses + skip, sizeof(void*) * frames);
            } else if (entry.hash != hash)
                continue;
            ++entry.count;
            isInside = false;
            return;
        }
        ++dropped;
    }
    isInside = false;
}

inline void write()
{
    isInside = true;
    FILE* file = std::fopen(std::getenv("TULO_BENCH_ALLOCATION_STACKS"), "w");
    if (!file)
        return;
    for (auto& entry : table) {
        if (!entry.count)
            continue;
        std::fprintf(file, "%lld", entry.count);
        for (int frame = 0; frame < entry.frames; ++frame) {
            Dl_info info {};
            if (dladdr(entry.addresses[frame], &info) && info.dli_fname)
                // The return address less one: the call's own instruction.
                std::fprintf(file, " %s+0x%lx", info.dli_fname,
                    static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(entry.addresses[frame])
                        - reinterpret_cast<std::uintptr_t>(info.dli_fbase) - 1));
            else
                std::fprintf(file, " ?");
        }
        std::fprintf(file, "\n");
    }
    if (dropped)
        std::fprintf(file, "%lld dropped\n", dropped.load());
    std::fclose(file);
}

}
