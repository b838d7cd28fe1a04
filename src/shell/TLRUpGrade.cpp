#include "src/shell/TLRUpGrade.h"

#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/network/TLComUtilReqURL.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

#include <nlohmann/json.hpp>

#include <optional>

TULO_REGISTER_CLASS(TLRUpGrade, TULO_PROPERTY(strVersion))

namespace {

constexpr const char* lineBreakMarkup = "<br/>";

std::optional<std::string> nonEmptyText(const Json& reply, const char* key)
{
    auto found = reply.find(key);
    if (found == reply.end() || !found->is_string() || found->get<std::string>().empty())
        return std::nullopt;
    return found->get<std::string>();
}

std::string answerText(const Value& value)
{
    auto* json = value.json();
    return json && json->is_string() ? json->get<std::string>() : std::string();
}

Ref<UIColor> grey(double level) { return UIColor::colorWithRed(level / 255, level / 255, level / 255, 1); }

}

std::string TLRUpGrade::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile/supplement/upGrade.jsp";
}

Json TLRUpGrade::getDicParam()
{
    auto info = TLBAppInfo::shared();
    auto base = info->baseInfo ? info->baseInfo : TLBaseAppInfo::shared();
    auto address = base->strIP();
    auto token
        = answerText(ClassRegistry::shared().perform("TLRemoteNotificationLogic", "getPushNotificationToken", {}));
    return Json {
        { "version", strVersion },
        { "platform", base->isPad ? "iPad" : "iPhone" },
        { "clientUUID", base->strUDID },
        { "phoneImei", base->strUDID },
        { "screenResolution", address.empty() ? base->strScreenWH : base->strScreenWH + "_" + address },
        { "phoneNum", "" },
        { "isUserCheck", "N" },
        { "phoneMac", base->strUDID },
        { "channelName", base->strChannel },
        { "bigVersion", bigVersion },
        { "token", token },
    };
}

void TLRUpGrade::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    const Json reply = idHandleredResult;
    if (!reply.is_object())
        return;
    auto storeURL = nonEmptyText(reply, "upgradeURL");
    long tag = 0;
    std::string title;
    std::string message;
    std::string firstButton;
    if (reply.value("needForce", Json()) == Json("Y")) {
        if (auto remarks = nonEmptyText(reply, "forceRemarks")) {
            tag = forcedAlertTag;
            title = reply.contains("forceTitle") && reply["forceTitle"].is_string()
                ? reply["forceTitle"].get<std::string>()
                : std::string();
            message = *remarks;
            firstButton = "退出APP";
        }
    } else if (auto remarks = nonEmptyText(reply, "remarks")) {
        tag = normalAlertTag;
        auto version = reply.contains("versionName") && reply["versionName"].is_string()
            ? reply["versionName"].get<std::string>()
            : std::string();
        title = "发现新版本(" + version + ")，是否升级?";
        message = *remarks;
        firstButton = "一会儿再说";
    }
    message = Text::replaceOccurrences(message, lineBreakMarkup, "\n");
    // The app information and the alerts belong to the main thread.
    auto protectedSelf = self<TLRUpGrade>();
    DispatchQueue::main()->async([protectedSelf, storeURL, tag, title, message, firstButton] {
        if (storeURL)
            TLBAppInfo::shared()->setStrAppStoreURL(*storeURL);
        if (tag != 0)
            protectedSelf->showAlert(tag, title, message, firstButton);
    });
}

void TLRUpGrade::showAlert(
    long tag, const std::string& title, const std::string& message, const std::string& firstButton)
{
    auto alert = std::make_shared<TLCusomAlertView>();
    alert->initWithContentView(nullptr, title, UIFont::systemFontOfSize(16), grey(51), message,
        UIFont::systemFontOfSize(14), grey(102), false,
        std::static_pointer_cast<TLCusomAlertViewDelegate>(self<TLRUpGrade>()), firstButton, { "立即升级" });
    alert->tag = tag;
    alert->setButtonTitleColor(grey(51), 0);
    alert->setButtonTitleColor(UIColor::colorWithRed(199.0 / 255, 0, 0, 1), 1);
    alert->showOverApp();
}

void TLRUpGrade::customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex)
{
    if (alert.tag != normalAlertTag && alert.tag != forcedAlertTag)
        return;
    auto protectedSelf = self<TLRUpGrade>();
    bool isForced = alert.tag == forcedAlertTag;
    if (buttonIndex == 1)
        UIApplication::sharedApplication()->openURL(TLBAppInfo::shared()->urlAppStore);
    auto answer = buttonIndex == 1 ? "版本更新:马上行动" : "版本更新:一会再说";
    ClassRegistry::shared().perform(
        "TLAppCount", "sendAction:data:", { Value("版本更新"), Value(Json { { "eVar39", answer } }) });
    if (isForced)
        UIApplication::sharedApplication()->terminate(0);
}
