/*
 * Runs many timed actions from one repeating timer. Registration adds an entry and answers its
 * tag, which later calls use to pause, resume or remove it. On each tick timeCycle counts the
 * entries up and collects those due under _lock, then performs them with the lock released. The
 * shared instance sits in a slot with a mutex of its own, and fetching it restarts a tick that was
 * stopped.
 */
#include "src/cinema/core/TLLightTimer.h"

#include "platform/core/NSRunLoop.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"

#include <algorithm>
#include <utility>

TULO_REGISTER_CLASS(TLtimerTagetObj)
TULO_REGISTER_CLASS(TLLightTimer)

namespace {

// Never destroyed, like the slot below: the cinema's screens let go of their timed actions in their destructors, also
// when process-wide objects (the tab bar's navigation stacks) release them after main has returned.
std::mutex& sharedLightTimerMutex()
{
    static auto* mutex = new std::mutex;
    return *mutex;
}

Ref<TLLightTimer>& sharedLightTimerSlot()
{
    static auto* shared = new Ref<TLLightTimer>();
    return *shared;
}

}

Ref<TLLightTimer> TLLightTimer::shareLightTimer()
{
    Ref<TLLightTimer> shared;
    {
        std::lock_guard lock(sharedLightTimerMutex());
        auto& slot = sharedLightTimerSlot();
        if (!slot)
            slot = std::make_shared<TLLightTimer>();
        shared = slot;
    }
    if (!shared->isTicking())
        shared->startTick();
    return shared;
}

void TLLightTimer::resetForTesting()
{
    Ref<TLLightTimer> shared;
    {
        std::lock_guard lock(sharedLightTimerMutex());
        // The slot is emptied under its own mutex and the timers are cancelled after that, so the
        // two mutexes are not held together.
        shared = std::exchange(sharedLightTimerSlot(), nullptr);
    }
    if (shared)
        shared->cancelAllTimer();
}

TLLightTimer::~TLLightTimer()
{
    // The run loop holds the timer as well, so without this it would go on ticking after its owner
    // is gone.
    if (_tick)
        _tick->invalidate();
}

void TLLightTimer::startTick()
{
    // This object owns the timer and the timer owns the block; a strong capture would close the
    // circle and the destructor would not run.
    WeakRef<TLLightTimer> weakSelf = self<TLLightTimer>();
    _tick = NSTimer::timerWithTimeInterval(tickSeconds, true, [weakSelf](NSTimer& timer) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->timeCycle(timer);
    });
    // Common modes: the tick goes on while the user scrolls.
    NSRunLoop::mainRunLoop().addTimer(_tick, RunLoopMode::Common);
}

bool TLLightTimer::isTicking() const { return _tick && _tick->isValid(); }

std::int64_t TLLightTimer::scheduledTimerWithTimeInterval(
    double seconds, const WeakRef<NSObject>& target, const std::string& selector, const Value& userInfo, bool repeats)
{
    auto entry = std::make_shared<TLtimerTagetObj>();
    // 0.5 seconds gives 30 ticks. 0.01 seconds gives 0.6, cut to 0, and such an entry is due on
    // every tick, since its count of 1 already reaches 0.
    entry->time = static_cast<std::int32_t>(seconds * 60);
    entry->target = target;
    entry->selector = selector;
    entry->userInfo = userInfo;
    entry->isRepeat = repeats;
    std::lock_guard lock(_lock);
    // Tags start at 1 and count up without reuse, so 0 is no entry's tag.
    entry->tagC = ++timerTag;
    targetObjArray.push_back(entry);
    return timerTag;
}

void TLLightTimer::timeCycle(NSTimer&)
{
    auto protectedSelf = self<TLLightTimer>();
    struct Firing {
        Ref<TLtimerTagetObj> entry;
        Ref<NSObject> target;
    };
    std::vector<Firing> due;
    {
        std::lock_guard lock(_lock);
        // The index moves on only when the entry stays; after an erase the next entry already
        // stands at the same index.
        for (size_t index = 0; index < targetObjArray.size();) {
            auto entry = targetObjArray[index];
            // A paused entry keeps its count: stopped at 20 of 30 ticks, it fires 10 ticks after
            // it is resumed.
            if (entry->stop) {
                ++index;
                continue;
            }
            if (++entry->cycletime >= entry->time) {
                entry->cycletime = 0;
                // The target is locked now because a one-shot entry loses its weak reference a few
                // lines below. The strong reference also keeps the target alive through its
                // action.
                due.push_back({ entry, entry->target.lock() });
                // A one-shot entry marks itself here and is erased in the same pass. _isRemoved
                // stays false, so its action is still performed.
                entry->stop = !entry->isRepeat;
                entry->cancel = entry->stop;
            }
            if (entry->cancel) {
                entry->target.reset();
                targetObjArray.erase(targetObjArray.begin() + static_cast<std::ptrdiff_t>(index));
                continue;
            }
            ++index;
        }
        for (auto& firing : due)
            _firing.push_back(firing.entry);
    }
    // Performed without the lock: an action may cancel or register entries, its own included.
    for (auto& [entry, target] : due) {
        bool isRemoved = false;
        {
            std::lock_guard lock(_lock);
            // Read again before each action, since an action performed earlier in this tick may
            // have cancelled this entry.
            isRemoved = entry->_isRemoved;
        }
        if (!isRemoved && target && target->respondsToSelector(entry->selector))
            target->performSelector(entry->selector, { entry->userInfo });
    }
    std::lock_guard lock(_lock);
    for (auto& firing : due)
        std::erase(_firing, firing.entry);
}

Ref<TLtimerTagetObj> TLLightTimer::findLocked(std::int64_t tag) const
{
    auto found = std::find_if(targetObjArray.begin(), targetObjArray.end(),
        [tag](const Ref<TLtimerTagetObj>& entry) { return entry->tagC == tag; });
    return found == targetObjArray.end() ? nullptr : *found;
}

void TLLightTimer::cancelTimer(std::int64_t tag)
{
    std::lock_guard lock(_lock);
    auto entry = findLocked(tag);
    if (!entry)
        return;
    entry->cancel = true;
    entry->_isRemoved = true;
    entry->target.reset();
    std::erase(targetObjArray, entry);
}

void TLLightTimer::stopTimer(std::int64_t tag)
{
    std::lock_guard lock(_lock);
    if (auto entry = findLocked(tag))
        entry->stop = true;
}

void TLLightTimer::starTimer(std::int64_t tag)
{
    std::lock_guard lock(_lock);
    if (auto entry = findLocked(tag))
        entry->stop = false;
}

void TLLightTimer::cancelAllTimer()
{
    {
        std::lock_guard lock(_lock);
        // A one-shot entry due in this tick has already left targetObjArray and is found only in
        // _firing, so both lists are marked.
        for (auto* entries : { &targetObjArray, &_firing })
            for (auto& entry : *entries)
                entry->_isRemoved = true;
        targetObjArray.clear();
    }
    if (_tick) {
        _tick->invalidate();
        _tick = nullptr;
    }
}

void TLLightTimer::stopAllTimer()
{
    std::lock_guard lock(_lock);
    // Only the entries pause; the shared tick goes on, and starTimer resumes them one by one.
    for (auto& entry : targetObjArray)
        entry->stop = true;
}

std::vector<Ref<TLtimerTagetObj>> TLLightTimer::entries() const
{
    std::lock_guard lock(_lock);
    return targetObjArray;
}
