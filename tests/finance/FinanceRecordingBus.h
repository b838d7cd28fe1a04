#pragma once

#include "platform/core/NSObject.h"
#include "platform/ui/UIApplication.h"

#include <string>
#include <vector>

// The app delegate's side of the plug-in bus, recording each message as "manager method arguments".
class FinanceRecordingBus final : public NSObject, public UIApplicationDelegate {
    TULO_OBJECT(FinanceRecordingBus, NSObject)
public:
    std::vector<std::string> messages;
};
