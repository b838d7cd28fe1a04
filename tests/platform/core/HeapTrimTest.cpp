#include "platform/core/HeapTrim.h"

#include "platform/core/NSRunLoop.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool usesOwnAllocator = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool usesOwnAllocator = true;
#else
constexpr bool usesOwnAllocator = false;
#endif
#else
constexpr bool usesOwnAllocator = false;
#endif

// This process's resident anonymous memory (heap and stacks) in kB.
long residentAnonymousKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("RssAnon:", 0) == 0)
            return std::stol(line.substr(8));
    }
    return -1;
}

// 32 MB of small blocks made and freed on a thread of their own (so in an arena of that thread), all but the last
// made, which stays until the test ends: the heap's end is in use, so the allocator could give back none of the
// freed pages by itself.
class FreedArena {
public:
    FreedArena()
    {
        std::thread([this] {
            std::vector<char*> blocks;
            for (int index = 0; index < blocksMade; ++index) {
                blocks.push_back(new char[blockBytes]);
                std::fill_n(blocks.back(), blockBytes, static_cast<char>(index));
            }
            _kept = blocks.back();
            blocks.pop_back();
            for (auto* block : blocks)
                delete[] block;
        }).join();
    }
    ~FreedArena() { delete[] _kept; }
    FreedArena(const FreedArena&) = delete;
    FreedArena& operator=(const FreedArena&) = delete;

    static constexpr int blocksMade = 2048;
    static constexpr long blockBytes = 16 * 1024;
    static constexpr long freedKilobytes = (blocksMade - 1) * blockBytes / 1024;

private:
    char* _kept { nullptr };
};

TEST(HeapTrim, FreedPagesGoBackToTheSystemWhenAskedAndWhenTheMainLoopWaits)
{
    if (usesOwnAllocator) {
        GTEST_SKIP() << "the sanitizer's allocator keeps its own pages";
    }
    struct Case {
        const char* name;
        std::function<void()> release;
    };
    const Case cases[] = {
        { "asked", [] { HeapTrim::releaseFreePages(); } },
        // The idle release runs at most once a second, so the loop turns until it has come round.
        { "the main loop waits",
            [] {
                auto before = residentAnonymousKilobytes();
                NSRunLoop::mainRunLoop().runUntil(
                    [&] { return residentAnonymousKilobytes() < before - FreedArena::freedKilobytes / 2; }, 5);
            } },
    };
    for (auto& each : cases) {
        SCOPED_TRACE(each.name);
        FreedArena arena;
        auto held = residentAnonymousKilobytes();
        each.release();
        auto released = held - residentAnonymousKilobytes();
        EXPECT_GT(released, FreedArena::freedKilobytes / 2) << "held " << held << " kB";
    }
}

}
