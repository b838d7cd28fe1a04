#pragma once

#include "platform/core/NSObject.h"

#include <string>

// What the map kit tells the app after its start: the outcome of its network and permission checks (0 means
// success).
class BMKGeneralDelegate {
public:
    virtual ~BMKGeneralDelegate() = default;
    virtual void onGetNetworkState(int error) { }
    virtual void onGetPermissionState(int error) { }
};

// The map kit's manager, started once with the app's key. The stand-in keeps the key only to compare it
// (never shows or logs it) and, on the next turn of the main queue, answers the two checks with the scripted
// codes. Main thread only.
class BMKMapManager final : public NSObject {
    TULO_OBJECT(BMKMapManager, NSObject)
public:
    // Refused (false) for an empty key. The delegate is held weakly.
    bool start(const std::string& key, const WeakRef<BMKGeneralDelegate>& generalDelegate);

    bool isStarted() const { return _isStarted; }
    // Whether the kit was started with exactly this key.
    bool isStartedWithKey(const std::string& key) const { return _isStarted && key == _key; }
    int startCount() const { return _startCount; }

    // The codes the checks answer with after a start.
    int scriptedNetworkState { 0 };
    int scriptedPermissionState { 0 };

private:
    std::string _key;
    bool _isStarted { false };
    int _startCount { 0 };
};
