#include "src/hybrid/container/TLFNativeUtils.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/analytics/tables/TLFHybridBCL.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/hybrid/container/PLRViewController.h"
#include "src/hybrid/container/TLFBybirdMainVC.h"
#include "src/hybrid/packages/TLFGetwwwPath.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/NSUserDefaults.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"
#include "platform/web/WebCommandDelegate.h"

namespace {

constexpr const char* utilsHybridManager = "TLFHybridAppPodManager";

bool utilsIsNonEmptyDictionary(const Json& value) { return value.is_object() && !value.empty(); }

// A bus completion that answers the page: a non-empty dictionary gives OK with it, anything else error {}.
Value utilsAnswerCompletion(const WeakRef<TLFNativeUtils>& weakSelf, const Ref<WebPluginCommand>& command)
{
    return Value(Value::Callback([weakSelf, command](const Values& arguments) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return Value();
        auto* result = arguments.empty() ? nullptr : arguments[0].json();
        if (result && utilsIsNonEmptyDictionary(*result))
            strongSelf->_callBackInMainThread(*command, WebCommandStatus::OK, *result);
        else
            strongSelf->_callBackInMainThread(*command, WebCommandStatus::Error, Json::object());
        return Value();
    }));
}

template <void (TLFNativeUtils::*Action)(WebPluginCommand&)>
Value utilsAction(TLFNativeUtils& self, const Values& arguments)
{
    if (auto command = arguments.empty() ? nullptr : arguments[0].objectAs<WebPluginCommand>())
        (self.*Action)(*command);
    return Value();
}

}

TULO_REGISTER_CLASS(TLFNativeUtils, TULO_METHOD("isLogin:", utilsAction<&TLFNativeUtils::isLogin>),
    TULO_METHOD("showToast:", utilsAction<&TLFNativeUtils::showToast>),
    TULO_METHOD("showTitle:", utilsAction<&TLFNativeUtils::showTitle>),
    TULO_METHOD("jumpExternalLink:", utilsAction<&TLFNativeUtils::jumpExternalLink>),
    TULO_METHOD("getMeasure:", utilsAction<&TLFNativeUtils::getMeasure>),
    TULO_METHOD("getAppEnvironment:", utilsAction<&TLFNativeUtils::getAppEnvironment>),
    TULO_METHOD("getAppVersion:", utilsAction<&TLFNativeUtils::getAppVersion>),
    TULO_METHOD("shareLink:", utilsAction<&TLFNativeUtils::shareLink>),
    TULO_METHOD("getAddressFourArea:", utilsAction<&TLFNativeUtils::getAddressFourArea>),
    TULO_METHOD("getPageKey:", utilsAction<&TLFNativeUtils::getPageKey>),
    TULO_METHOD("getFOne:", utilsAction<&TLFNativeUtils::getFOne>),
    TULO_METHOD("retrieveSData:", utilsAction<&TLFNativeUtils::retrieveSData>),
    TULO_METHOD("getUserInfo:", utilsAction<&TLFNativeUtils::getUserInfo>),
    TULO_METHOD("showNativeDialog:", utilsAction<&TLFNativeUtils::showNativeDialog>),
    TULO_METHOD("getConsigneeAddress:", utilsAction<&TLFNativeUtils::getConsigneeAddress>),
    TULO_METHOD("nativeFinish:", utilsAction<&TLFNativeUtils::nativeFinish>),
    TULO_METHOD("openDeviceTool:", utilsAction<&TLFNativeUtils::openDeviceTool>))

void TLFNativeUtils::_callBackInMainThread(const WebPluginCommand& command, WebCommandStatus status, const Json& result)
{
    if (auto delegate = commandDelegate())
        delegate->sendPluginResult(WebPluginResult::resultWithStatus(status, result), command.callbackId);
}

void TLFNativeUtils::_callBackInBackgroudThread(
    const WebPluginCommand& command, WebCommandStatus status, const Json& result)
{
    auto delegate = commandDelegate();
    if (!delegate)
        return;
    delegate->runInBackground([delegate, status, result, callbackId = command.callbackId] {
        delegate->sendPluginResult(WebPluginResult::resultWithStatus(status, result), callbackId);
    });
}

void TLFNativeUtils::isLogin(WebPluginCommand& command)
{
    auto baseInfo = TLFUserInfo::shared()->baseInfo;
    bool isLogined = baseInfo && baseInfo->isLogined;
    _callBackInMainThread(command, WebCommandStatus::OK, { { "isLogin", isLogined ? "Y" : "N" } });
}

void TLFNativeUtils::showToast(WebPluginCommand& command)
{
    if (command.arguments.empty())
        return;
    auto screen = viewController();
    auto text = command.argumentAtIndex(0);
    if (screen && text.is_string())
        TLBUITools::showToastWithView(screen->view(), text.get<std::string>());
}

void TLFNativeUtils::showTitle(WebPluginCommand& command)
{
    if (command.arguments.empty())
        return;
    auto screen = std::dynamic_pointer_cast<SBViewController>(viewController());
    auto text = command.argumentAtIndex(0);
    if (!screen || !screen->superNavBarView || !text.is_string())
        return;
    screen->superNavBarView->setIdNavTitle(text.get<std::string>());
}

void TLFNativeUtils::jumpExternalLink(WebPluginCommand& command)
{
    if (command.arguments.empty())
        return;
    auto screen = viewController();
    auto URL = command.argumentAtIndex(0);
    if (!screen || !URL.is_string())
        return;
    auto opened = TLBCommonTool::sendMessageToPodManagerCanBack(
        utilsHybridManager, "judgeIsJumpToHybridAppWithVC:url:", { Value(screen), Value(URL) });
    if (opened.isYes())
        return;
    auto webPage = TLBCommonTool::sendMessageToPodManagerCanBack(
        utilsHybridManager, "getTLWebViewControllerWithTitle:url:", { Value(""), Value(URL) })
                       .objectAs<UIViewController>();
    if (auto navigation = screen->navigationController(); navigation && webPage)
        navigation->pushViewController(webPage, true);
}

void TLFNativeUtils::getMeasure(WebPluginCommand& command)
{
    if (command.arguments.empty())
        return;
    TLFHybridBCL::sendhybridBCL(command.argumentAtIndex(0));
}

void TLFNativeUtils::getAppEnvironment(WebPluginCommand& command)
{
    _callBackInMainThread(command, WebCommandStatus::OK, { { "environment", TLFGetwwwPath::getEnvironmentType() } });
}

void TLFNativeUtils::getAppVersion(WebPluginCommand& command)
{
    _callBackInMainThread(command, WebCommandStatus::OK, { { "dev_version", "69.0.1" }, { "user_version", "4.3.2" } });
}

void TLFNativeUtils::shareLink(WebPluginCommand& command)
{
    if (command.arguments.empty())
        return;
    auto argument = command.argumentAtIndex(0);
    if (!utilsIsNonEmptyDictionary(argument))
        return;
    auto title = JsonField::plainDescription(argument, "title");
    auto shareDesc = JsonField::plainDescription(argument, "shareDesc");
    auto shareUrl = JsonField::plainDescription(argument, "shareUrl");
    Json share = { { "title", title }, { "goodName", title },
        { "placeHolder", "我在 @途洛在线 " + shareDesc + " " + shareUrl }, { "shareUrl", shareUrl },
        { "strNoShareUrlPlaceHolder", "我在 @途洛在线 " + shareDesc + " " } };
    if (auto image = argument.find("shareImageUrl"); image != argument.end() && !image->is_null())
        share["thumbImgUrlSet"] = Json::array({ JsonField::plainDescription(argument, "shareImageUrl") });
    auto screen = std::dynamic_pointer_cast<TLFBybirdMainVC>(viewController());
    if (!screen)
        return;
    if (auto button = screen->shareButton())
        button->setHidden(false);
    screen->dicShare = share;
}

void TLFNativeUtils::getAddressFourArea(WebPluginCommand& command)
{
    auto area = NSUserDefaults::standardUserDefaults()->objectForKey("areaInfo");
    if (!utilsIsNonEmptyDictionary(area)) {
        _callBackInMainThread(command, WebCommandStatus::OK, Json::object());
        return;
    }
    auto level = [&](const char* key) {
        auto entry = area.contains(key) ? area[key] : Json();
        return Json { { "name", JsonField::plainDescription(entry, "divisionName") },
            { "code", JsonField::plainDescription(entry, "divisionCode") } };
    };
    _callBackInMainThread(command, WebCommandStatus::OK,
        { { "province", level("provinceDict") }, { "city", level("cityDict") }, { "district", level("districtDict") },
            { "town", level("townDict") } });
}

void TLFNativeUtils::getPageKey(WebPluginCommand& command)
{
    auto screen = std::dynamic_pointer_cast<PLRViewController>(viewController());
    if (!screen) {
        _callBackInMainThread(command, WebCommandStatus::Error, { { "pageKey", "" } });
        return;
    }
    _callBackInMainThread(command, WebCommandStatus::OK, { { "pageKey", screen->getPageKey().value_or("") } });
}

void TLFNativeUtils::getFOne(WebPluginCommand& command)
{
    auto argument = command.argumentAtIndex(0);
    std::string text;
    if (argument.is_string())
        text = argument.get<std::string>();
    else if (!argument.is_null())
        text = Value(argument).description();
    _callBackInMainThread(command, WebCommandStatus::OK, { { text, text } });
}

void TLFNativeUtils::retrieveSData(WebPluginCommand& command)
{
    if (command.arguments.empty())
        return;
    auto argument = command.argumentAtIndex(0);
    auto fail = [&] { _callBackInMainThread(command, WebCommandStatus::Error, Json::object()); };
    if (!argument.is_object() || JsonField::plainDescription(argument, "product") != "1"
        || !argument["product"].is_string()) {
        fail();
        return;
    }
    auto type = argument.contains("type") && argument["type"].is_string() ? argument["type"].get<std::string>() : "";
    int operation = type == "1" ? 0 : type == "2" ? 1 : -1;
    if (operation < 0) {
        fail();
        return;
    }
    auto data = argument.contains("data") ? argument["data"] : Json();
    auto value = TLBCommonTool::sendMessageToPodManagerCanBack("TLFJRPodManager",
        "podCalleSecurityWithEnum:object:", { Value(operation), data.is_null() ? Value() : Value(data) });
    auto* result = value.json();
    if (!result || result->is_null()) {
        fail();
        return;
    }
    _callBackInMainThread(command, WebCommandStatus::OK, *result);
}

void TLFNativeUtils::getUserInfo(WebPluginCommand& command)
{
    auto profile = TLFUserInfo::shared()->getUserInfoDict();
    _callBackInMainThread(command, WebCommandStatus::OK, utilsIsNonEmptyDictionary(profile) ? profile : Json::object());
}

void TLFNativeUtils::showNativeDialog(WebPluginCommand& command)
{
    auto screen = viewController();
    auto params = command.arguments.empty() ? Json::object() : command.argumentAtIndex(0);
    auto protectedCommand
        = WebPluginCommand::command(command.pluginName, command.methodName, command.arguments, command.callbackId);
    TLBCommonTool::sendMessageToPodManager(utilsHybridManager, "showDialog:params:completion:",
        { screen ? Value(screen) : Value(), Value(params),
            utilsAnswerCompletion(weakSelf<TLFNativeUtils>(), protectedCommand) });
}

void TLFNativeUtils::getConsigneeAddress(WebPluginCommand& command)
{
    auto screen = viewController();
    auto protectedCommand
        = WebPluginCommand::command(command.pluginName, command.methodName, command.arguments, command.callbackId);
    TLBCommonTool::sendMessageToPodManager(utilsHybridManager, "getConsigneeAddress:completion:",
        { screen ? Value(screen) : Value(), utilsAnswerCompletion(weakSelf<TLFNativeUtils>(), protectedCommand) });
}

void TLFNativeUtils::nativeFinish(WebPluginCommand&)
{
    auto screen = viewController();
    if (auto navigation = screen ? screen->navigationController() : nullptr)
        navigation->popViewControllerAnimated(true);
}

bool TLFNativeUtils::isDeviceToolScheme(const std::string& lowercasedScheme)
{
    return lowercasedScheme == "tel" || lowercasedScheme == "sms" || lowercasedScheme == "mailto"
        || lowercasedScheme == "http" || lowercasedScheme == "https";
}

void TLFNativeUtils::openDeviceTool(WebPluginCommand& command)
{
    auto argument = command.argumentAtIndex(0);
    auto type = Text::lowercase(JsonField::plainDescription(argument, "type"));
    auto content = JsonField::plainDescription(argument, "content");
    // Only the phone, message, mail and web schemes leave the app: a page may not start other apps.
    if (!utilsIsNonEmptyDictionary(argument) || type.empty() || content.empty() || !isDeviceToolScheme(type)) {
        _callBackInMainThread(command, WebCommandStatus::Error, Json::object());
        return;
    }
    auto URL = type + "://" + content;
    auto application = UIApplication::sharedApplication();
    if (!application->canOpenURL(URL) || !application->openURL(URL)) {
        _callBackInMainThread(command, WebCommandStatus::Error, Json::object());
        return;
    }
    _callBackInMainThread(command, WebCommandStatus::OK, Json::object());
}
