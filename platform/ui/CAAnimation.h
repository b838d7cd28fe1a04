#pragma once

#include "platform/core/DelayedBlockID.h"
#include "platform/core/NSObject.h"
#include "platform/core/Value.h"
#include "platform/ui/Forward.h"

#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

// Layer animations. Nothing is drawn headless, so an animation changes no model value: it is a record on
// the platform clock that starts, runs its time and stops, telling its delegate. Values (from, to, keyframes)
// are numbers, JSON arrays for geometry ([w, h] for a size, [x, y] for a point) or objects (images for
// "contents").

// Seconds on the platform clock's monotonic time: the time base of beginTime.
double CACurrentMediaTime();

// Repeats without end (the platform uses the largest float; infinity works too).
inline constexpr float CAAnimationRepeatForever = std::numeric_limits<float>::max();

inline constexpr const char* kCAMediaTimingFunctionLinear = "linear";
inline constexpr const char* kCAMediaTimingFunctionEaseIn = "easeIn";
inline constexpr const char* kCAMediaTimingFunctionEaseOut = "easeOut";
inline constexpr const char* kCAMediaTimingFunctionEaseInEaseOut = "easeInEaseOut";
inline constexpr const char* kCAMediaTimingFunctionDefault = "default";

inline constexpr const char* kCAFillModeRemoved = "removed";
inline constexpr const char* kCAFillModeForwards = "forwards";
inline constexpr const char* kCAFillModeBackwards = "backwards";
inline constexpr const char* kCAFillModeBoth = "both";

inline constexpr const char* kCAAnimationLinear = "linear";
inline constexpr const char* kCAAnimationDiscrete = "discrete";
inline constexpr const char* kCAAnimationPaced = "paced";

// Told when an animation added to a layer starts and stops. Held weakly by the animation.
class CAAnimationDelegate {
public:
    virtual ~CAAnimationDelegate() = default;
    virtual void animationDidStart(CAAnimation& animation) { }
    // finished is false when the animation was removed (or replaced under its key) before its end.
    virtual void animationDidStop(CAAnimation& animation, bool finished) { }
};

class CAAnimation : public NSObject {
    TULO_OBJECT(CAAnimation, NSObject)
public:
    static Ref<CAAnimation> animation();

    // Seconds for one pass; 0 means the platform's default of 0.25.
    double duration { 0 };
    // Absolute start on CACurrentMediaTime(); 0 starts when added.
    double beginTime { 0 };
    float repeatCount { 0 };
    // Seconds of repeating in total, when repeatCount is 0.
    double repeatDuration { 0 };
    bool autoreverses { false };
    bool removedOnCompletion { true };
    std::string fillMode { kCAFillModeRemoved };
    // A kCAMediaTimingFunction name; empty for linear.
    std::string timingFunction;
    WeakRef<CAAnimationDelegate> delegate;

    // The platform's key-value storage of an animation: any key, read back as stored (nothing when unset).
    void setValueForAnyKey(const std::string& key, const Value& value);
    Value valueForAnyKey(const std::string& key) const;

    // Seconds from start to stop: one pass (twice when autoreversing) times the repeats; infinity for an
    // animation that repeats without end.
    double activeDuration() const;

    // The record on the clock, set when the animation is added to a layer (monotonic seconds).
    double startTime() const { return _startTime; }
    double stopTime() const { return _stopTime; }
    bool isRunning() const { return _isRunning; }
    bool didFinish() const { return _didFinish; }

private:
    friend class CALayer;
    friend class UIView;

    // Ends the current run: records the end, then tells the view animation hook and the delegate.
    void didStopRun(bool finished);

    WeakRef<CALayer> _layer;
    double _startTime { 0 };
    double _stopTime { 0 };
    bool _isRunning { false };
    bool _didFinish { false };
    // Changes on every add and removal, so that a timer of an earlier run does nothing.
    unsigned long long _run { 0 };
    // View animations hear the stop of their records through this; what the hook reaches is kept by _stopHookKeeps,
    // so that the hook itself is a plain pointer's call and needs no storage of its own.
    std::function<void(bool finished)> _stopHook;
    std::shared_ptr<void> _stopHookKeeps;
    // What the current run's timers reach the animation and its layer through: emptied when the run stops, so that
    // an animation removed long before its planned end (a loading indicator's thousand-second spin) is not kept
    // alive by them, nor its layer's storage.
    struct RunHold {
        Ref<CAAnimation> animation;
        WeakRef<CALayer> layer;
        unsigned long long run { 0 };
        // Set for a finite run, whose stop timer is what ends it: called as the last timer lets go of the hold,
        // which for a run still going means the run loop dropped its stop unrun.
        void (*whenDropped)(RunHold&) { nullptr };

        RunHold() = default;
        RunHold(const RunHold&) = delete;
        RunHold& operator=(const RunHold&) = delete;
        ~RunHold()
        {
            if (whenDropped)
                whenDropped(*this);
        }
    };
    std::weak_ptr<RunHold> _heldByTimers;
    // The current run's start and stop timers, called off when the run stops early: a spin of a thousand seconds
    // that a loading indicator drops after one would otherwise keep its blocks in the run loop until then, one
    // set per indicator shown. Held in place: a view's animated change makes an animation every time.
    std::array<DelayedBlockID, 2> _runTimers {};
    std::vector<std::pair<std::string, Value>> _anyKeyValues;
};

class CAPropertyAnimation : public CAAnimation {
    TULO_OBJECT(CAPropertyAnimation, CAAnimation)
public:
    static Ref<CAPropertyAnimation> animationWithKeyPath(const std::string& keyPath);

    // "transform.scale", "transform.rotation.z", "opacity", "contents" …
    std::string keyPath;
    bool additive { false };
    bool cumulative { false };
};

class CABasicAnimation : public CAPropertyAnimation {
    TULO_OBJECT(CABasicAnimation, CAPropertyAnimation)
public:
    static Ref<CABasicAnimation> animationWithKeyPath(const std::string& keyPath);

    Value fromValue;
    Value toValue;
    Value byValue;
};

class CAKeyframeAnimation : public CAPropertyAnimation {
    TULO_OBJECT(CAKeyframeAnimation, CAPropertyAnimation)
public:
    static Ref<CAKeyframeAnimation> animationWithKeyPath(const std::string& keyPath);

    std::vector<Value> values;
    // Fractions of the duration, one per value; empty spaces the values evenly.
    std::vector<double> keyTimes;
    std::vector<std::string> timingFunctions;
    std::string calculationMode { kCAAnimationLinear };
    // When set, the animation travels along the path by length and ignores `values` (a "position" animation).
    Ref<CGPath> path;
};

// Plays its animations together for the group's own duration; theirs are cut at the group's end.
class CAAnimationGroup : public CAAnimation {
    TULO_OBJECT(CAAnimationGroup, CAAnimation)
public:
    static Ref<CAAnimationGroup> animation();

    std::vector<Ref<CAAnimation>> animations;
};
