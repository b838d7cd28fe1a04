#pragma once

#include "platform/web/WebPlugin.h"
#include "platform/web/WebPluginCommand.h"

// The utility actions that page script of a hybrid page calls: login state, toast, title, links, tracking, app
// facts, share content, delivery area, page key, user profile, finance envelope, dialog, consignee address,
// closing the page and device links. Actions that read an argument do nothing without one. Main thread.
class TLFNativeUtils final : public WebPlugin {
    TULO_OBJECT(TLFNativeUtils, WebPlugin)
public:
    // The schemes that openDeviceTool may hand to other apps.
    static bool isDeviceToolScheme(const std::string& lowercasedScheme);

    void isLogin(WebPluginCommand& command);
    void showToast(WebPluginCommand& command);
    void showTitle(WebPluginCommand& command);
    void jumpExternalLink(WebPluginCommand& command);
    void getMeasure(WebPluginCommand& command);
    void getAppEnvironment(WebPluginCommand& command);
    void getAppVersion(WebPluginCommand& command);
    void shareLink(WebPluginCommand& command);
    void getAddressFourArea(WebPluginCommand& command);
    void getPageKey(WebPluginCommand& command);
    void getFOne(WebPluginCommand& command);
    void retrieveSData(WebPluginCommand& command);
    void getUserInfo(WebPluginCommand& command);
    void showNativeDialog(WebPluginCommand& command);
    void getConsigneeAddress(WebPluginCommand& command);
    void nativeFinish(WebPluginCommand& command);
    void openDeviceTool(WebPluginCommand& command);

    // Sends the result at once on the calling thread.
    void _callBackInMainThread(const WebPluginCommand& command, WebCommandStatus status, const Json& result);
    // Sends the result from the bridge's background runner.
    void _callBackInBackgroudThread(const WebPluginCommand& command, WebCommandStatus status, const Json& result);
};
