#include "platform/core/CTCallCenter.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(CTCallCenter)

CTCallCenter::CTCallCenter()
{
    // The handler is read at each event, so one set after the centre is made is heard.
    _token = DeviceProfile::shared().addPhoneCallObserver([this](const std::string& callID, const std::string& state) {
        if (callEventHandler)
            callEventHandler(CTCall { callID, state });
    });
}

CTCallCenter::~CTCallCenter() { DeviceProfile::shared().removePhoneCallObserver(_token); }
