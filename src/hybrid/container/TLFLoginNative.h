#pragma once

#include "platform/web/WebPlugin.h"
#include "platform/web/WebPluginCommand.h"

#include <string>

// The native login of hybrid pages: presents the login sheet and answers the last caller after a successful
// login. Main thread.
class TLFLoginNative final : public WebPlugin {
    TULO_OBJECT(TLFLoginNative, WebPlugin)
public:
    void jumpToNativeLogin(WebPluginCommand& command);
    void SendLoginOK();

    std::string strCallbackId_;
};
