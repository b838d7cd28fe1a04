/*
 * Keeps a process-wide list of weak references to the motion managers whose accelerometer updates
 * are on. Starting puts a manager on the list, stopping or destruction takes it off, and a sample
 * is queued for each live entry. The mutex guards the list, and no handler runs under it.
 */
#include "platform/ui/CMMotionManager.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"

#include <algorithm>
#include <mutex>
#include <vector>

TULO_REGISTER_CLASS(CMMotionManager, TULO_PROPERTY(accelerometerUpdateInterval))

namespace {

struct MotionManagerRegistry {
    std::mutex mutex;
    std::vector<std::weak_ptr<CMMotionManager>> active; // Guarded by mutex.
};

// Lives as long as the process: managers held by other long-lived objects (a screen kept by a singleton) stop
// their updates while the program ends, after a registry of static storage would already be gone.
MotionManagerRegistry& motionManagerRegistry()
{
    static auto* registry = new MotionManagerRegistry;
    return *registry;
}

void motionManagerForget(const CMMotionManager* manager)
{
    auto& registry = motionManagerRegistry();
    std::lock_guard lock(registry.mutex);
    std::erase_if(registry.active, [manager](const std::weak_ptr<CMMotionManager>& entry) {
        auto strong = entry.lock();
        return !strong || strong.get() == manager;
    });
}

}

CMMotionManager::~CMMotionManager()
{
    auto& registry = motionManagerRegistry();
    std::lock_guard lock(registry.mutex);
    // The weak references to this object have already expired here, so its entry can't be matched
    // by address; sweeping out the expired ones removes it.
    std::erase_if(registry.active, [](const std::weak_ptr<CMMotionManager>& entry) { return entry.expired(); });
}

void CMMotionManager::startAccelerometerUpdatesToQueue(const Ref<DispatchQueue>& queue, CMAccelerometerHandler handler)
{
    // Drops the entry of an earlier start, which would bring each sample twice. It must come
    // before the lock below, since it takes the same mutex.
    motionManagerForget(this);
    _queue = queue ? queue : DispatchQueue::main();
    _handler = std::move(handler);
    _isActive = true;
    auto& registry = motionManagerRegistry();
    std::lock_guard lock(registry.mutex);
    registry.active.push_back(weakSelf<CMMotionManager>());
}

void CMMotionManager::stopAccelerometerUpdates()
{
    _isActive = false;
    _handler = nullptr;
    motionManagerForget(this);
}

void CMMotionManager::deliverAccelerationForTesting(const CMAcceleration& acceleration)
{
    // Strong references, so that the managers outlive the lock until their blocks are queued.
    std::vector<Ref<CMMotionManager>> managers;
    {
        auto& registry = motionManagerRegistry();
        std::lock_guard lock(registry.mutex);
        for (auto& entry : registry.active) {
            if (auto manager = entry.lock())
                managers.push_back(manager);
        }
    }
    for (auto& manager : managers) {
        std::weak_ptr<CMMotionManager> weakManager = manager;
        manager->_queue->async([weakManager, acceleration] {
            auto strongManager = weakManager.lock();
            // Updates may have stopped between queueing and running.
            if (!strongManager || !strongManager->_isActive || !strongManager->_handler)
                return;
            // A copy, because a handler that stops the updates clears the member while it runs.
            auto handler = strongManager->_handler;
            handler(CMAccelerometerData { acceleration });
        });
    }
}
