#pragma once

#include "platform/core/NSObject.h"

#include <functional>
#include <string>

inline constexpr const char* CTCallStateDialing = "CTCallStateDialing";
inline constexpr const char* CTCallStateIncoming = "CTCallStateIncoming";
inline constexpr const char* CTCallStateConnected = "CTCallStateConnected";
inline constexpr const char* CTCallStateDisconnected = "CTCallStateDisconnected";

// One phone call of the device.
struct CTCall {
    std::string callID;
    std::string callState;
};

// The device's phone calls as the device profile reports them: while the centre lives, its handler hears each
// change of a call's state, on the thread that reports it.
class CTCallCenter final : public NSObject {
    TULO_OBJECT(CTCallCenter, NSObject)
public:
    CTCallCenter();
    ~CTCallCenter() override;

    std::function<void(const CTCall& call)> callEventHandler;

private:
    int _token { 0 };
};
