#include "src/hybrid/container/TLFLoginNative.h"

#include "src/foundation/TLBCommonTool.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIViewController.h"
#include "platform/web/WebCommandDelegate.h"

TULO_REGISTER_CLASS(
    TLFLoginNative, TULO_METHOD("jumpToNativeLogin:", [](TLFLoginNative& self, const Values& arguments) {
        if (auto command = arguments.empty() ? nullptr : arguments[0].objectAs<WebPluginCommand>())
            self.jumpToNativeLogin(*command);
        return Value();
    }))

void TLFLoginNative::jumpToNativeLogin(WebPluginCommand& command)
{
    if (command.arguments.empty())
        return;
    strCallbackId_ = command.callbackId;
    auto screen = viewController();
    WeakRef<TLFLoginNative> weakSelf = self<TLFLoginNative>();
    TLBCommonTool::sendMessageToPodManager("TLFHybridAppPodManager", "toLoginVCWithCurrentVC:completion:",
        { screen ? Value(screen) : Value(), Value(Value::Callback([weakSelf](const Values&) {
             if (auto strongSelf = weakSelf.lock())
                 strongSelf->SendLoginOK();
             return Value();
         })) });
}

void TLFLoginNative::SendLoginOK()
{
    if (auto delegate = commandDelegate())
        delegate->sendPluginResult(
            WebPluginResult::resultWithStatus(WebCommandStatus::OK, { { "jumpToNativeLogin", "Y" } }), strCallbackId_);
}
