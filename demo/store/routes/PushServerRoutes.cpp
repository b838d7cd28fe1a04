// The push server: device registration, the state report of a registered device and the report that a push was
// opened. The store's call record keeps what each carried; every one succeeds.

#include "demo/store/DemoStore.h"

DEMO_STORE_ROUTES(pushServer)
{
    for (auto* path : { "/MessagePush/UpdateDevice.ashx", "/MessagePush/DeviceNetworkStatus.ashx",
             "/MessagePush/UpdateMessageHistory.ashx" }) {
        store.route("POST", path, DemoStore::Access::Anyone, [](const DemoCall&, DemoState&) {
            return DemoReply::json(Json { { "isSuccess", "Y" } });
        });
    }
}
