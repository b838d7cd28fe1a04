// The demo store's account security: password recovery by SMS code, the member-card password reset, the SMS
// codes and checks of the two-step screens, the login- and pay-password changes, the change of the bound phone,
// the phone verification and the quick logins with outside accounts. The store keeps the hash of each account's new
// password, its phone and pay-password status for the run in state.section("accountSecurity"); the login and the
// profile routes read them from there. Codes and keys are in demo/data/account/accountSecurity.json.

#include "demo/store/DemoCrypto.h"
#include "demo/store/DemoPasswords.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoMember.h"
#include "demo/store/routes/RegisterRoutes.h"


#include "platform/core/Log.h"
#include "platform/core/NSFileManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const Json& securityDemoData()
{
    static const Json none = Json::object();
    const auto& data = DemoJson::dataFile("/account/accountSecurity.json");
    return data.is_object() ? data : none;
}

const Json& securityDemoAccounts()
{
    return JsonShape::arrayAt(DemoJson::dataFile("/account/demoAccount.json"), "accounts");
}

std::string securityDemoText(const Json& value, const char* key)
{
    if (!value.is_object() || !value.contains(key) || !value[key].is_string())
        return {};
    return value[key].get<std::string>();
}

// The per-user record the run keeps: "password", "mobile", "virtualAccountStatus", "isActivated".
Json& securityDemoUser(DemoState& state, const std::string& user)
{
    auto& users = state.section("accountSecurity")["users"];
    if (!users.is_object())
        users = Json::object();
    auto& record = users[user];
    if (!record.is_object())
        record = Json::object();
    return record;
}

// The login names of the accounts the phone registration made this run (each is its number), then those of the
// store member cards bound this run.
std::vector<std::string> securityDemoRegisteredNames(DemoState& state)
{
    std::vector<std::string> names;
    const auto& registration = state.section("registration");
    if (auto accounts = registration.find("accounts"); accounts != registration.end() && accounts->is_object())
        for (const auto& [name, account] : accounts->items())
            names.push_back(name);
    if (auto cards = registration.find("boundCards"); cards != registration.end() && cards->is_object())
        for (const auto& [card, mobile] : cards->items())
            names.push_back(RegisterRoutes::cardAccountName(card));
    return names;
}

// The members' own pay passwords, as hashes ("hashes"), and whose phone answered the pay-password screen's code
// ("checked"): beside the users' records, whose other fields the login replies carry.
Json& securityDemoPayPasswords(DemoState& state, const char* kind)
{
    auto& kept = state.section("accountSecurity")["payPasswords"][kind];
    if (!kept.is_object())
        kept = Json::object();
    return kept;
}

std::string securityDemoCurrentPhone(DemoState& state, const std::string& name)
{
    auto phone = securityDemoText(securityDemoUser(state, name), "mobile");
    if (!phone.empty())
        return phone;
    for (auto& account : securityDemoAccounts()) {
        if (securityDemoText(account, "loginName") == name)
            return securityDemoText(account.value("profile", Json::object()), "mobile");
    }
    // A bound member card's account has the card's phone; a registered account's phone is its number.
    if (auto card = RegisterRoutes::boundCardPhone(state, name); !card.empty())
        return card;
    const auto& registration = state.section("registration");
    auto accounts = registration.find("accounts");
    return accounts != registration.end() && accounts->is_object() && accounts->contains(name) ? name : std::string();
}

// The account whose login name or stored phone is the text (a demo account, or one registered this run, whose
// phone is its number until it changes it); its login name, or empty.
std::string securityDemoAccountOf(DemoState& state, const std::string& nameOrPhone)
{
    for (const auto& name : securityDemoRegisteredNames(state)) {
        auto phone = securityDemoCurrentPhone(state, name);
        if (name == nameOrPhone || (!phone.empty() && phone == nameOrPhone))
            return name;
    }
    for (auto& account : securityDemoAccounts()) {
        auto name = securityDemoText(account, "loginName");
        auto phone = securityDemoText(securityDemoUser(state, name), "mobile");
        if (phone.empty())
            phone = securityDemoText(account.value("profile", Json::object()), "mobile");
        if (name == nameOrPhone || (!phone.empty() && phone == nameOrPhone))
            return name;
    }
    return {};
}

std::optional<std::string> securityDemoDecipher(const Json& body, const char* key)
{
    auto cipher = securityDemoText(body, key);
    if (cipher.empty())
        return std::nullopt;
    return DemoCrypto::desOpen(cipher, DemoCrypto::key("keyOfLogin"));
}

bool securityDemoCodeMatches(const Json& body)
{
    return securityDemoText(body, "verifyCode") == securityDemoText(securityDemoData(), "smsCode");
}

// The user's password holds: the one the run set last (kept as a hash), else the hash of a phone registration's, else
// the one the data file gives the demo account or the bound member card.
bool securityDemoPasswordHolds(DemoState& state, const std::string& user, const std::string& password)
{
    if (auto kept = securityDemoText(securityDemoUser(state, user), "password"); !kept.empty())
        return DemoPasswords::matches(kept, password);
    const auto& registration = state.section("registration");
    if (auto accounts = registration.find("accounts"); accounts != registration.end() && accounts->is_object()) {
        if (auto account = accounts->find(user); account != accounts->end())
            return DemoPasswords::matches(securityDemoText(*account, "password"), password);
    }
    for (auto& account : securityDemoAccounts()) {
        if (securityDemoText(account, "loginName") == user)
            return securityDemoText(account, "password") == password;
    }
    if (auto card = RegisterRoutes::boundCardAccount(state, user); card.is_object())
        return securityDemoText(card, "password") == password;
    return false;
}

DemoReply securityDemoSuccess(Json reply = Json::object())
{
    reply["isSuccess"] = "Y";
    return DemoReply::json(reply);
}

// A store session for the user, as the password login gives one.
DemoReply securityDemoLogIn(DemoState& state, const std::string& user)
{
    auto session = state.logIn(user);
    auto confirmation = session;
    auto separator = confirmation.find('=');
    if (separator != std::string::npos)
        confirmation.replace(0, separator, "DYN_USER_CONFIRM");
    auto reply = securityDemoSuccess();
    reply.setCookies = { session, confirmation };
    return reply;
}

DemoReply securityDemoCheckUser(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    auto name = securityDemoAccountOf(state, securityDemoText(body, "loginName"));
    if (name.empty())
        return DemoReply::failure("该手机号未注册或未验证", "E001");
    auto& recovery = state.section("accountSecurity")["recovery"];
    recovery = { { "loginName", name } };
    return securityDemoSuccess({ { "loginName", name }, { "mobile", securityDemoCurrentPhone(state, name) },
        { "successMessage", "验证码已发送至您的手机" } });
}

DemoReply securityDemoCheckRecoveryCode(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    auto& recovery = state.section("accountSecurity")["recovery"];
    if (!recovery.is_object() || securityDemoText(recovery, "loginName") != securityDemoText(body, "loginName"))
        return DemoReply::failure("请先获取验证码");
    if (!securityDemoCodeMatches(body))
        return DemoReply::failure("短信验证码错误");
    auto token = securityDemoText(securityDemoData(), "recoveryToken");
    recovery["token"] = token;
    return securityDemoSuccess({ { "token", token } });
}

DemoReply securityDemoFindBackPassword(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    auto& recovery = state.section("accountSecurity")["recovery"];
    auto name = securityDemoText(body, "loginName");
    auto password = securityDemoDecipher(body, "passWord");
    auto confirmation = securityDemoDecipher(body, "confirmWord");
    if (!recovery.is_object() || securityDemoText(recovery, "loginName") != name
        || securityDemoText(recovery, "token").empty()
        || securityDemoText(body, "token") != securityDemoText(recovery, "token"))
        return DemoReply::failure("验证已过期，请重新获取验证码");
    if (!password || !confirmation || *password != *confirmation)
        return DemoReply::failure("两次输入的新密码不一致");
    auto key = securityDemoText(securityDemoData(), "encryptKey");
    auto expected = DemoCrypto::md5Upper(name + *password + DemoCrypto::key("keyOfRecoverySign") + key.substr(0, 3));
    if (securityDemoText(body, "sign") != expected) {
        Log::warning("demo store: a recovery whose sign does not match its fields");
        return DemoReply::failure("参数错误");
    }
    auto hashed = DemoPasswords::hash(*password);
    if (hashed.empty())
        return DemoReply::failure("参数错误");
    securityDemoUser(state, name)["password"] = hashed;
    securityDemoUser(state, name)["passwordStrength"] = DemoPasswords::strength(*password);
    recovery = Json::object();
    return securityDemoSuccess();
}

DemoReply securityDemoChangePassword(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    auto oldPassword = securityDemoDecipher(body, "oldPassword");
    auto password = securityDemoDecipher(body, "newPassword");
    auto& record = securityDemoUser(state, call.user);
    if (!oldPassword || !securityDemoPasswordHolds(state, call.user, *oldPassword))
        return DemoReply::failure("旧密码错误");
    auto hashed = password ? DemoPasswords::hash(*password) : std::string();
    if (hashed.empty())
        return DemoReply::failure("参数错误");
    record["password"] = hashed;
    record["passwordStrength"] = DemoPasswords::strength(*password);
    return securityDemoSuccess();
}

// Why the number cannot become the user's phone: one phone is one account's, since the password recovery and the
// registration find the account by its number; nullopt when it can.
std::optional<std::string> securityDemoBindRefusal(DemoState& state, const std::string& user, const std::string& mobile)
{
    if (mobile.size() != 11 || mobile.find_first_not_of("0123456789") != std::string::npos || mobile[0] != '1')
        return std::string("请输入正确的手机号");
    if (auto holder = securityDemoAccountOf(state, mobile); !holder.empty() && holder != user)
        return std::string("该手机号已被其他账户绑定");
    return std::nullopt;
}

DemoReply securityDemoCheckCode(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    if (!securityDemoCodeMatches(body))
        return DemoReply::failure("短信验证码错误");
    // The pay-password screen's first step: its bound phone answered, so the next call may set the pay password.
    if (call.path.ends_with("/vaccount/validateVerifyCode.jsp")) {
        securityDemoPayPasswords(state, "checked")[call.user] = true;
        return securityDemoSuccess();
    }
    if (securityDemoText(body, "operateType") == "8") {
        if (auto refusal = securityDemoBindRefusal(state, call.user, securityDemoText(body, "mobile")))
            return DemoReply::failure(*refusal);
        auto& record = securityDemoUser(state, call.user);
        record["mobile"] = securityDemoText(body, "mobile");
        record["isActivated"] = "Y";
        record["virtualAccountStatus"] = "0";
        return securityDemoSuccess({ { "isActivated", "Y" } });
    }
    return securityDemoSuccess();
}

DemoReply securityDemoVerifyPhone(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    if (!securityDemoCodeMatches(body))
        return DemoReply::failure("短信验证码错误");
    if (auto refusal = securityDemoBindRefusal(state, call.user, securityDemoText(body, "mobile")))
        return DemoReply::failure(*refusal);
    auto& record = securityDemoUser(state, call.user);
    record["mobile"] = securityDemoText(body, "mobile");
    record["isActivated"] = "Y";
    record["virtualAccountStatus"] = "0";
    return securityDemoSuccess(
        { { "isActivated", "Y" }, { "mobile", securityDemoText(body, "mobile") }, { "loginName", call.user } });
}

// The pay password the member chose, kept as a hash: every payment that asks for a pay password checks it from now
// on. Only after the member's phone answered its code on the screen's first step, once for each change.
DemoReply securityDemoSetPayPassword(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    auto password = securityDemoDecipher(body, "payPassWord");
    auto confirmation = securityDemoDecipher(body, "confirmPayPassWord");
    auto& checked = securityDemoPayPasswords(state, "checked");
    if (!checked.value(call.user, false))
        return DemoReply::failure("请先验证手机号");
    if (!password || password->empty())
        return DemoReply::failure("参数错误");
    if (!confirmation || *confirmation != *password)
        return DemoReply::failure("两次输入的支付密码不一致");
    auto hashed = DemoPasswords::hash(*password);
    if (hashed.empty())
        return DemoReply::failure("参数错误");
    securityDemoPayPasswords(state, "hashes")[call.user] = hashed;
    checked.erase(call.user);
    securityDemoUser(state, call.user)["virtualAccountStatus"] = "1";
    return securityDemoSuccess();
}

DemoReply securityDemoCardReset(const DemoCall& call, DemoState&)
{
    auto body = call.body();
    if (securityDemoText(body, "cardId").empty() || securityDemoText(body, "phone").empty())
        return DemoReply::failure("会员卡号或手机号错误");
    return securityDemoSuccess();
}

// The store's answer to a call that needs a login and carries no session.
DemoReply securityDemoNoSession(const DemoCall& call)
{
    Log::warning("Demo store refused " + call.shown() + ": no login session");
    auto reply = DemoReply::failure("请先登录");
    auto body = Json::parse(reply.body, nullptr, false);
    body["isSessionExpired"] = "Y";
    reply.body = JsonDescription::jsonText(body);
    return reply;
}

DemoReply securityDemoQuickExchange(const DemoCall& call, DemoState& state, const char* field, const char* expectedKey)
{
    const auto& data = securityDemoData();
    if (securityDemoText(call.body(), field) != securityDemoText(data, expectedKey))
        return DemoReply::failure("授权失败");
    return securityDemoLogIn(state, securityDemoText(data, "quickLoginUser"));
}

}

bool DemoMember::hasPayPassword(DemoState& state, const std::string& user)
{
    if (user.empty())
        return false;
    return !securityDemoText(securityDemoPayPasswords(state, "hashes"), user.c_str()).empty()
        || !DemoMember::startsEmpty(state, user);
}

bool DemoMember::payPasswordHolds(
    DemoState& state, const std::string& user, const std::string& password, const std::string& storeDefault)
{
    if (auto kept = securityDemoText(securityDemoPayPasswords(state, "hashes"), user.c_str()); !kept.empty())
        return DemoPasswords::matches(kept, password);
    return hasPayPassword(state, user) && !storeDefault.empty() && password == storeDefault;
}

std::string DemoMember::storePayPassword()
{
    const auto& data = DemoJson::dataFile("/checkout/checkoutDemo.json");
    return data.is_object() ? DemoJson::text(data, "payPassword") : std::string();
}

DEMO_STORE_ROUTES(accountSecurity)
{
    using Access = DemoStore::Access;
    store.route("POST", "/mobile/profile/pwdreset/checkUserName.jsp", Access::Anyone, securityDemoCheckUser);
    store.route(
        "POST", "/mobile/profile/pwdreset/validateVerifyCode.jsp", Access::Anyone, securityDemoCheckRecoveryCode);
    store.route("POST", "/mobile/supplement/encryptKey.jsp", Access::Anyone, [](const DemoCall&, DemoState&) {
        return securityDemoSuccess({ { "key", securityDemoText(securityDemoData(), "encryptKey") } });
    });
    store.route("POST", "/mobile/profile/pwdreset/findBackPassword.jsp", Access::Anyone, securityDemoFindBackPassword);
    store.route("POST", "/mobile/profile/profileNewRequire/hqmPwdRest.jsp", Access::Anyone, securityDemoCardReset);
    // A registration's code is for a number without an account: those calls go to the registration's routes.
    store.route("POST", "/mobile/profile/generateMobileVerifictioncode.jsp", Access::Anyone,
        [](const DemoCall& call, DemoState& state) {
            if (RegisterRoutes::isRegistrationCall(call))
                return RegisterRoutes::sendCode(call, state);
            if (call.user.empty())
                return securityDemoNoSession(call);
            return securityDemoSuccess({ { "successMessage", "短信验证码已发出" } });
        });
    store.route("POST", "/mobile/profile/common/validateMobileVerifyCode.jsp", Access::Anyone,
        [](const DemoCall& call, DemoState& state) {
            if (RegisterRoutes::isRegistrationCall(call))
                return RegisterRoutes::checkCode(call, state);
            if (call.user.empty())
                return securityDemoNoSession(call);
            return securityDemoCheckCode(call, state);
        });
    store.route("POST", "/mobile/profile/vaccount/validateVerifyCode.jsp", Access::LoggedIn, securityDemoCheckCode);
    store.route("POST", "/mobile/profile/wap/changePassword.jsp", Access::LoggedIn, securityDemoChangePassword);
    store.route("POST", "/mobile/profile/vaccount/setOrChangeVirtualAccountPwd.jsp", Access::LoggedIn,
        securityDemoSetPayPassword);
    store.route("POST", "/mobile/profile/validateMobileVerifictioncode.jsp", Access::LoggedIn, securityDemoVerifyPhone);
    store.route(
        "POST", "/mobile/profile/quicklogin/quickLoginList.jsp", Access::Anyone, [](const DemoCall&, DemoState&) {
            return securityDemoSuccess(
                { { "quickloginResponse", securityDemoData().value("quickLogins", Json::array()) } });
        });
    store.route("POST", "/mobile/profile/quicklogin/wechatQuickLoginRedirect.jsp", Access::Anyone,
        [](const DemoCall& call, DemoState& state) {
            return securityDemoQuickExchange(call, state, "code", "wechatCode");
        });
    store.route("POST", "/mobile/profile/alipaySign.jsp", Access::Anyone, [](const DemoCall&, DemoState&) {
        return securityDemoSuccess({ { "signRequest", securityDemoText(securityDemoData(), "alipaySign") } });
    });
    store.route("POST", "/mobile/profile/alipayLogin.jsp", Access::Anyone, [](const DemoCall& call, DemoState& state) {
        return securityDemoQuickExchange(call, state, "authCode", "alipayAuthCode");
    });
    store.route("POST", "/mobile/profile/qqLogin.jsp", Access::Anyone, [](const DemoCall& call, DemoState& state) {
        return securityDemoQuickExchange(call, state, "access_token", "qqAccessToken");
    });
}

std::string DemoMember::phoneHolder(DemoState& state, const std::string& number)
{
    return number.empty() ? std::string() : securityDemoAccountOf(state, number);
}

bool DemoMember::passwordHolds(DemoState& state, const std::string& user, const std::string& password)
{
    return !user.empty() && securityDemoPasswordHolds(state, user, password);
}

std::string DemoMember::phone(DemoState& state, const std::string& user)
{
    return user.empty() ? std::string() : securityDemoCurrentPhone(state, user);
}
