#include "platform/core/DelayedPerforms.h"

#include "platform/core/DispatchQueue.h"

#include <algorithm>
#include <iterator>

DelayedPerforms& DelayedPerforms::shared()
{
    static DelayedPerforms performs;
    return performs;
}

void DelayedPerforms::performAfterDelay(const Ref<NSObject>& target, double seconds, std::function<void()> block)
{
    if (!target || !block)
        return;
    auto identifier = ++_lastIdentifier;
    auto timer = DispatchQueue::main()->afterCancellable(
        seconds, [identifier] { DelayedPerforms::shared().fire(identifier); });
    _pending.push_back({ identifier, target.get(), target, std::move(block), timer });
}

void DelayedPerforms::fire(std::uint64_t identifier)
{
    auto found = std::find_if(_pending.begin(), _pending.end(),
        [identifier](const Pending& pending) { return pending.identifier == identifier; });
    if (found == _pending.end())
        return;
    auto target = found->target.lock();
    auto block = std::move(found->block);
    _pending.erase(found);
    if (target)
        block();
}

void DelayedPerforms::cancelPreviousPerformRequestsWithTarget(const NSObject& target)
{
    auto cancelled = std::stable_partition(
        _pending.begin(), _pending.end(), [&target](const Pending& pending) { return pending.key != &target; });
    std::vector<Pending> dropped(std::make_move_iterator(cancelled), std::make_move_iterator(_pending.end()));
    _pending.erase(cancelled, _pending.end());
    // Once they are out of the list: what a dropped block holds may, as it goes, perform or cancel again.
    for (auto& pending : dropped)
        DispatchQueue::cancelDelayed(pending.timer);
}

std::size_t DelayedPerforms::pendingCount(const NSObject& target) const
{
    return static_cast<std::size_t>(std::count_if(_pending.begin(), _pending.end(),
        [&target](const Pending& pending) { return pending.key == &target && !pending.target.expired(); }));
}

void DelayedPerforms::resetForTesting() { _pending.clear(); }
