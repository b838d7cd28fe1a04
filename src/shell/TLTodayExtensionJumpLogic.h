#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

// The home-screen widget's jumps: the rush-buy channel, one rush-buy item, or the home banner item the widget
// shows. Class operations; main thread.
class TLTodayExtensionJumpLogic final : public NSObject {
    TULO_OBJECT(TLTodayExtensionJumpLogic, NSObject)
public:
    // True when the parameters were a widget jump ("todayType" a non-empty text).
    static bool handle3rdAppOpenParam(const Json& parameters);
};
