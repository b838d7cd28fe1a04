#include "src/account/TLAccountAwait.h"

#include "src/account/TLFUserInfo.h"
#include "src/foundation/PersonalNumberMask.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBCheckRule.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/ui/controls/CountDownBtn.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/Regex.h"
#include "platform/core/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <memory>

std::string TLAccountAwait::mobileBase() { return TLComUtilReqURL::getDefaultUrl() + "/mobile"; }

std::string TLAccountAwait::withHTTPSScheme(const std::string& url)
{
    if (url.rfind("http://", 0) == 0)
        return "https://" + url.substr(7);
    return url;
}

std::string TLAccountAwait::secureURL(const std::string& url, bool& isHTTPS)
{
    auto info = TLBAppInfo::shared()->baseInfo;
    bool isStoreHost = (mobileBase() + "/profile/userLogin.jsp").find("tulo") != std::string::npos;
    isHTTPS = info && info->isSupportedHTTPS() && isStoreHost;
    return isHTTPS ? withHTTPSScheme(url) : url;
}

Json TLAccountAwait::send(Ref<SBRequest>& slot, const Ref<UIView>& indicatorView, const std::string& url,
    const Json& params, bool isHTTPS, FailureToast toast)
{
    if (slot)
        slot->cancelRequest();
    auto request = std::make_shared<SBRequest>();
    slot = request;
    // The flag and the reply outlive the screen if it goes while the request runs.
    auto done = std::make_shared<bool>(false);
    auto reply = std::make_shared<Json>();
    if (indicatorView)
        request->setNetHUDShowView(indicatorView);
    request->setReqUrl(url);
    request->setReqParams(params.is_null() ? Json::object() : params);
    request->setIsHttpsReq(isHTTPS);
    request->setIsNotShowToastView(toast == FailureToast::Left);
    // An expired session runs none of the blocks below; its own block ends the wait.
    request->setBlockHuiHuaGuoQi([done] { *done = true; });
    request->reqSuccess(
        [done, reply](TLBaseDataRequest& finished, long long) {
            *reply = finished.idHandleredResult;
            *done = true;
        },
        [done, reply](TLBaseDataRequest& failed, long long) {
            *reply = failed.idHandleredResult;
            *done = true;
        },
        [done](TLBaseDataRequest&) { *done = true; });
    if (!NSRunLoop::mainRunLoop().runUntil([done] { return *done; }, waitSeconds))
        request->cancelRequest();
    return reply->is_object() ? *reply : Json();
}

bool TLAccountAwait::isSuccess(const Json& reply) { return JsonField::text(reply, "isSuccess") == "Y"; }

RequestFailure TLAccountAwait::failureOf(const Ref<SBRequest>& slot, const Json& reply)
{
    if (reply.is_object() && !reply.empty())
        return RequestFailure::ofAnswer(reply);
    auto failure = slot ? slot->failure() : RequestFailure();
    return failure.kind == RequestFailure::Kind::None ? RequestFailure::network() : failure;
}

std::string TLAccountAwait::newPasswordFault(
    const std::string& password, const std::string& accountName, PasswordRules rules)
{
    if (password.empty())
        return "请输入新密码";
    auto length = Text::utf16Length(password);
    bool isPlain = Regex::matches(password, "^[a-zA-Z0-9_]{0,100}$");
    if (rules == PasswordRules::Recovery) {
        if (!isPlain || length < 6 || length > 20)
            return "请输入正确的密码";
    } else {
        if (!isPlain)
            return "请输入正确的密码";
        if (length < 6 || length > 20)
            return "密码长度为6-20位字符,请确认";
    }
    if (std::all_of(password.begin(), password.end(), [&](char c) { return c == password.front(); }))
        return "密码不能为同一字符";
    if (std::all_of(password.begin(), password.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return "密码不能为纯数字";
    if (!accountName.empty() && password == accountName)
        return "密码不能与账户名相同";
    return {};
}

std::string TLAccountAwait::phoneAndCodeFault(const std::string& phone, const std::string& code,
    const std::string& emptyCodeMessage, const std::string& codeLengthMessage)
{
    if (phone.empty())
        return "请输入手机号";
    if (!TLBCheckRule::isMobileNumberForCode(phone))
        return "请输入正确的手机号";
    if (code.empty())
        return emptyCodeMessage;
    if (Text::utf16Length(code) != 6)
        return codeLengthMessage;
    return {};
}

void TLAccountAwait::recordVerifiedPhone(const Json& reply, const std::string& mobile)
{
    auto user = TLFUserInfo::shared();
    if (reply.is_object() && reply.contains("isActivated") && reply["isActivated"].is_string())
        user->isActivated = reply["isActivated"].get<std::string>();
    if (!mobile.empty())
        user->mobile = mobile;
    user->virtualAccountStatus = "0";
}

void TLAccountAwait::track(const char* table, const char* selector, const Json& first)
{
    ClassRegistry::shared().perform(table, selector, { Value(first) });
}

void TLAccountAwait::track(const char* table, const char* selector, const Json& first, const Json& second)
{
    ClassRegistry::shared().perform(table, selector, { Value(first), Value(second) });
}

void TLAccountCountdownKeeper::enteredBackground(const CountDownBtn* button)
{
    originDate = Clock::now();
    pastTime = button ? button->getRemainingTime() : 0;
    _hasStay = button && button->isCounting();
}

bool TLAccountCountdownKeeper::becameActive(CountDownBtn* button)
{
    if (!_hasStay || !button)
        return false;
    _hasStay = false;
    backGroundTime = std::max<std::int64_t>(0, static_cast<std::int64_t>(std::floor(Clock::now() - originDate)));
    pastTime -= backGroundTime;
    if (backGroundTime > longestStaySeconds || pastTime <= 0) {
        button->endOfCountDown();
        return true;
    }
    button->remainingTime(pastTime);
    return false;
}
