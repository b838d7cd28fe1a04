#pragma once

#include "platform/web/WebPlugin.h"
#include "platform/web/WebPluginCommand.h"

#include <string>
#include <vector>

class TLFHybridRequest;

// Sends the requests of hybrid page script through the app's request pipeline (device headers, session and
// login cookies, signature) and hands the reply back unchanged. Requests carry the store's secrets, so they go
// only to the store's hosts; any other host is answered error {} without a request. A failed layout request
// shows the screen's retry view. Requests still running when the plug-in goes are cancelled, never answered.
// Main thread.
class TLFRequestNative final : public WebPlugin {
    TULO_OBJECT(TLFRequestNative, WebPlugin)
public:
    ~TLFRequestNative() override;

    void sendNativeRequest(WebPluginCommand& command);
    void sendNativeLayoutRequest(WebPluginCommand& command);
    void sendNativeHttpsRequest(WebPluginCommand& command);
    void sendRequestWithParam(const Json& request, bool isSupportHttps, const std::string& callbackId, bool isLayout);
    void reqSuccess(TLFHybridRequest& request);
    void reqFail(TLFHybridRequest& request);

    void dispose() override;
    bool hasPendingOperation() const override { return !maryReq_.empty(); }

    std::vector<Ref<TLFHybridRequest>> maryReq_;

private:
    void answer(const std::string& callbackId, WebCommandStatus status, const Json& message);
    void remove(TLFHybridRequest& request);
};
