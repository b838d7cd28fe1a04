#pragma once

#include "platform/core/NSObject.h"

#include <functional>

class DispatchQueue;

// One accelerometer sample, in units of g.
struct CMAcceleration {
    double x { 0 };
    double y { 0 };
    double z { 0 };
};

struct CMAccelerometerData {
    CMAcceleration acceleration;
};

// The motion manager, headless: a device has no sensor here, so samples come only from
// CMMotionManager::deliverAccelerationForTesting (tests and the runner), which hands one to every manager whose
// accelerometer updates are on, on the queue each gave. Managers are not kept alive by their updates.
class CMMotionManager : public NSObject {
    TULO_OBJECT(CMMotionManager, NSObject)
public:
    using CMAccelerometerHandler = std::function<void(const CMAccelerometerData&)>;

    ~CMMotionManager() override;

    double accelerometerUpdateInterval { 0.01 }; // Seconds; recorded only.
    bool isAccelerometerAvailable() const { return true; }
    bool isAccelerometerActive() const { return _isActive; }
    // Starts updates (replacing the handler of a start before); each sample runs the handler on the queue.
    void startAccelerometerUpdatesToQueue(const Ref<DispatchQueue>& queue, CMAccelerometerHandler handler);
    void stopAccelerometerUpdates();

    // Hands the sample to every manager whose updates are on.
    static void deliverAccelerationForTesting(const CMAcceleration& acceleration);

private:
    bool _isActive { false };
    Ref<DispatchQueue> _queue;
    CMAccelerometerHandler _handler;
};
