#pragma once

#include <cstdint>

// Names a block delayed with DispatchQueue::afterCancellable, so that its owner can call it off before its time.
struct DelayedBlockID {
    // Seconds on the platform clock.
    double fireTime { 0 };
    // 0 names no block.
    std::uint64_t sequence { 0 };
};
