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

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRAutoLogin)

namespace {

std::string autoLoginRowText(const std::optional<Json>& row, const char* key)
{
    if (!row || !row->is_object() || !row->contains(key) || !(*row)[key].is_string())
        return {};
    return (*row)[key].get<std::string>();
}

}

std::string TLRAutoLogin::getStrRequestURL()
{
    auto row = TLSqlite::queryUserLoginData();
    auto userName = autoLoginRowText(row, "username");
    auto passwordMarker = autoLoginRowText(row, "userpwd");
    auto appInfo = TLBAppInfo::shared();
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
        TLFBaseUserInfo::shared()->isAutoLogin = false;
        RememberedLoginRule::applyAfterLoginLost();
    });
}
