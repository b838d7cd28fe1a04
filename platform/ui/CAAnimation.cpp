/*
 * Works out how long an animation runs, stores its free-form values and ends its runs. A layer
 * adds activeDuration to the start time to plan the stop timer, and didStopRun closes the run when
 * that timer fires or the animation is removed early. The run's state is settled before the hook
 * and the delegate hear of it, because either may add the same animation again.
 */
#include "platform/ui/CAAnimation.h"

#include "platform/core/Clock.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"

#include <cmath>
#include <limits>
#include <utility>

TULO_REGISTER_CLASS(CAAnimation)
TULO_REGISTER_CLASS(CAPropertyAnimation)
TULO_REGISTER_CLASS(CABasicAnimation)
TULO_REGISTER_CLASS(CAKeyframeAnimation)
TULO_REGISTER_CLASS(CAAnimationGroup)

double CACurrentMediaTime() { return Clock::monotonicNow(); }

Ref<CAAnimation> CAAnimation::animation() { return std::make_shared<CAAnimation>(); }

// An endless setting wins, then repeatCount, then repeatDuration, which replaces the pass length
// instead of multiplying it. With duration 0, autoreverses and a repeatCount of 3 the result is
// 0.25 × 2 × 3 = 1.5 seconds.
double CAAnimation::activeDuration() const
{
    constexpr double defaultDuration = 0.25;
    double pass = duration > 0 ? duration : defaultDuration;
    if (autoreverses)
        pass *= 2;
    if (std::isinf(repeatCount) || repeatCount >= std::numeric_limits<float>::max() || std::isinf(repeatDuration))
        return std::numeric_limits<double>::infinity();
    if (repeatCount > 0)
        return pass * repeatCount;
    if (repeatDuration > 0)
        return repeatDuration;
    return pass;
}

void CAAnimation::setValueForAnyKey(const std::string& key, const Value& value)
{
    // Replacing in place keeps each key to one entry.
    for (auto& entry : _anyKeyValues) {
        if (entry.first == key) {
            entry.second = value;
            return;
        }
    }
    _anyKeyValues.emplace_back(key, value);
}

Value CAAnimation::valueForAnyKey(const std::string& key) const
{
    for (auto& entry : _anyKeyValues) {
        if (entry.first == key)
            return entry.second;
    }
    return Value();
}

void CAAnimation::didStopRun(bool finished)
{
    auto protectedSelf = self<CAAnimation>();
    _isRunning = false;
    _didFinish = finished;
    ++_run;
    // An emptied hold also makes its whenDropped return at once, so cancelling the timers below
    // does not end the run a second time.
    if (auto held = _heldByTimers.lock()) {
        held->animation.reset();
        held->layer.reset();
    }
    _heldByTimers.reset();
    // Before the hook and the delegate, which may start the next run with timers of its own.
    auto timers = std::exchange(_runTimers, {});
    for (auto& timer : timers)
        DispatchQueue::cancelDelayed(timer);
    // The hook and the delegate may start new animations on the same layer; they see this run as over.
    if (auto hook = std::move(_stopHook)) {
        _stopHook = nullptr;
        // Both fields are cleared before the call, so a hook set during it survives; the local
        // keeps what the hook reaches alive until it returns.
        auto keeps = std::move(_stopHookKeeps);
        _stopHookKeeps = nullptr;
        hook(finished);
    }
    if (auto strongDelegate = delegate.lock())
        strongDelegate->animationDidStop(*this, finished);
}

Ref<CAPropertyAnimation> CAPropertyAnimation::animationWithKeyPath(const std::string& keyPath)
{
    auto animation = std::make_shared<CAPropertyAnimation>();
    animation->keyPath = keyPath;
    return animation;
}

Ref<CABasicAnimation> CABasicAnimation::animationWithKeyPath(const std::string& keyPath)
{
    auto animation = std::make_shared<CABasicAnimation>();
    animation->keyPath = keyPath;
    return animation;
}

Ref<CAKeyframeAnimation> CAKeyframeAnimation::animationWithKeyPath(const std::string& keyPath)
{
    auto animation = std::make_shared<CAKeyframeAnimation>();
    animation->keyPath = keyPath;
    return animation;
}

Ref<CAAnimationGroup> CAAnimationGroup::animation() { return std::make_shared<CAAnimationGroup>(); }
