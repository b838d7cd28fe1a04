#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/ui/Forward.h"

// Starts the instant-messaging kit at launch with the production private-server options and keeps handing it the
// application's lifecycle events for the life of the process. Main thread.
class TLFZXKFAPPDelegate final : public NSObject {
    TULO_OBJECT(TLFZXKFAPPDelegate, NSObject)
public:
    static Ref<TLFZXKFAPPDelegate> shareDelegate();

    // The hub comes up first (it listens to the kit and loads its record), then the kit starts.
    void easemobApplication(const Ref<UIApplication>& application, const Ref<UIApplicationLaunchOptions>& options);
    // The seven start options: production app key and hosts, port "5222", whatever the environment.
    static Json startOptions();

    static void resetForTesting();

private:
    void registEMWithApplication();
    void setupNotifiers();

    bool _isObserving { false };
};
