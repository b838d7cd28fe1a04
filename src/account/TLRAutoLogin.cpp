/*
 * Tries to bring a remembered login back from the stored row and the cookie jar, and applies the
 * outcome to the shared user objects. getStrRequestURL comes first and changes state itself: it
 * either raises isAutoLogin and returns an address, or clears the cookies and returns an empty
 * string. After a reply, each hook runs the base handling and then queues its own changes on the
 * main queue. A failed reply and a row without usable cookies both end in
 * RememberedLoginRule::applyAfterLoginLost.
 */
#include "src/account/TLRAutoLogin.h"

#include "src/account/RememberedLoginRule.h"
#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginRegisterManager.h"
#include "src/account/TLFUserInfo.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLSqlite.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/network/TLFNetCookie.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/ui/UIView.h"

#include <nlohmann/json.hpp>

namespace {

// A block of a call by name as the request's callback; empty when the argument is no block.
TLBaseDataRequest::RequestBlock autoLoginBlockOf(const Values& arguments, size_t index)
{
    if (arguments.size() <= index || !arguments[index].isCallback())
        return nullptr;
    // The callback is copied into the lambda because the reply comes after the argument list may
    // be gone. It is called without the request.
    auto callback = *arguments[index].callback();
    return [callback](TLBaseDataRequest&) { callback({}); };
}

std::string autoLoginRowText(const std::optional<Json>& row, const char* key)
{
    // No row, a missing key and a value that is not a string all read as "", so callers need only
    // test for empty.
    if (!row || !row->is_object() || !row->contains(key) || !(*row)[key].is_string())
        return {};
    return (*row)[key].get<std::string>();
}

}

// The launch sends it by name.
TULO_REGISTER_CLASS(TLRAutoLogin,
    TULO_METHOD("reqWithView:timeOutSeconds:success:failed:", [](TLRAutoLogin& self, const Values& arguments) {
        auto view = arguments.empty() ? nullptr : arguments[0].objectAs<UIView>();
        auto* seconds = arguments.size() > 1 ? arguments[1].json() : nullptr;
        self.reqWithViewTimeOutSeconds(view, seconds && seconds->is_number() ? seconds->get<double>() : 0,
            autoLoginBlockOf(arguments, 2), autoLoginBlockOf(arguments, 3));
        return Value();
    }))

std::string TLRAutoLogin::getStrRequestURL()
{
    auto row = TLSqlite::queryUserLoginData();
    auto userName = autoLoginRowText(row, "username");
    auto passwordMarker = autoLoginRowText(row, "userpwd");
    auto appInfo = TLBAppInfo::shared();
    // After an install or update the cookies go in any case, but the row is deleted only when it
    // holds neither name nor password marker.
    if (appInfo->isFirstInstallOrUpdate) {
        if (userName.empty() && passwordMarker.empty())
            TLSqlite::deleteUserLoginTable();
        TLFNetCookie::cleanCookie();
        return {};
    }
    if (!passwordMarker.empty() && isCookieOK()) {
        TLFBaseUserInfo::shared()->isAutoLogin = true;
        return TLComUtilReqURL::getDefaultUrl() + "/mobile" + path;
    }
    TLFNetCookie::cleanCookie();
    RememberedLoginRule::applyAfterLoginLost();
    return {};
}

bool TLRAutoLogin::isCookieOK()
{
    std::string confirm;
    std::string session;
    for (auto& cookie : TLFNetCookie::getAllCookiesSendReq()) {
        if (!cookie)
            continue;
        // Later cookies overwrite earlier ones, so "SCN" with "a" and then "" counts as empty.
        if (cookie->name() == "DYN_USER_CONFIRM")
            confirm = cookie->value();
        else if (cookie->name() == "SCN")
            session = cookie->value();
    }
    return !confirm.empty() || !session.empty();
}

void TLRAutoLogin::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    // A background queue: the user, the remembered row and what screens show change on the main queue only.
    DispatchQueue::main()->async([reply = idHandleredResult] {
        auto user = TLFUserInfo::shared();
        // The reply is merged before the login status is set and loginSuccessOperation runs, so
        // both work on the new user values.
        user->SetUserValue(reply);
        user->setUserStatusWhenLoginSuccess();
        auto row = TLSqlite::queryUserLoginData();
        TLFBaseUserInfo::shared()->isQuickLogin = autoLoginRowText(row, "ThirdLogin") == "YES";
        TLFLoginRegisterManager::loginSuccessOperation();
        // The money-rain game's shared model, when the game is built.
        ClassRegistry::shared().perform("TLMoneyViewModel", "refreshMoneyViewType:", { Value(0) });
    });
}

void TLRAutoLogin::handleReqFailResult()
{
    SBRequest::handleReqFailResult();
    DispatchQueue::main()->async([] {
        // Takes back the flag that getStrRequestURL raised when it let the request go out.
        TLFBaseUserInfo::shared()->isAutoLogin = false;
        RememberedLoginRule::applyAfterLoginLost();
    });
}
