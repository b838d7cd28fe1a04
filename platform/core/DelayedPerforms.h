#pragma once

#include "platform/core/DelayedBlockID.h"
#include "platform/core/NSObject.h"

#include <cstdint>
#include <functional>
#include <vector>

// The platform's delayed performs on a target (performSelector:withObject:afterDelay:) and their cancellation
// (cancelPreviousPerformRequestsWithTarget:). Unlike the platform, a pending perform holds its target weakly:
// one whose target has gone does not run. Delays run on the main queue under the platform clock. Main thread.
class DelayedPerforms {
public:
    static DelayedPerforms& shared();

    // Runs `block` `seconds` from now unless the target has gone or its performs were cancelled meanwhile.
    void performAfterDelay(const Ref<NSObject>& target, double seconds, std::function<void()> block);
    void cancelPreviousPerformRequestsWithTarget(const NSObject& target);
    // Performs of the target still waiting.
    std::size_t pendingCount(const NSObject& target) const;
    void resetForTesting();

private:
    struct Pending {
        std::uint64_t identifier { 0 };
        const NSObject* key { nullptr };
        WeakRef<NSObject> target;
        std::function<void()> block;
        // Called off with the perform, so that a cancelled one leaves nothing waiting in the run loop.
        DelayedBlockID timer;
    };
    void fire(std::uint64_t identifier);

    std::vector<Pending> _pending;
    std::uint64_t _lastIdentifier { 0 };
};
