// The push server: device registration, the state report of a registered device and the report that a push was
// opened, which makes the promotion message it was read on that device. The store's call record keeps what each
// carried; every one succeeds.

#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoMessages.h"

DEMO_STORE_ROUTES(pushServer)
{
    for (auto* path : { "/MessagePush/UpdateDevice.ashx", "/MessagePush/DeviceNetworkStatus.ashx" }) {
        store.route("POST", path, DemoStore::Access::Anyone, [](const DemoCall&, DemoState&) {
            return DemoReply::json(Json { { "isSuccess", "Y" } });
        });
    }
    store.route("POST", "/MessagePush/UpdateMessageHistory.ashx", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState& state) {
            auto body = call.body();
            if (DemoJson::string(body, "isArrivedOrWatch") == "3")
                DemoMessages::markPromotionRead(
                    state, DemoJson::string(body, "deviceSoleId"), DemoJson::string(body, "messageId"));
            return DemoReply::json(Json { { "isSuccess", "Y" } });
        });
}
