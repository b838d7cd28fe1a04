#include "platform/kits/BMKMapManager.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(BMKMapManager)

bool BMKMapManager::start(const std::string& key, const WeakRef<BMKGeneralDelegate>& generalDelegate)
{
    if (key.empty())
        return false;
    _key = key;
    _isStarted = true;
    ++_startCount;
    DispatchQueue::main()->async(
        [generalDelegate, network = scriptedNetworkState, permission = scriptedPermissionState] {
            if (auto delegate = generalDelegate.lock()) {
                delegate->onGetNetworkState(network);
                delegate->onGetPermissionState(permission);
            }
        });
    return true;
}
