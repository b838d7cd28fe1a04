// The demo store's new accounts: the phone registration (captcha check, SMS code, picture captcha from the third
// send to one number, the code's check and the enciphered registration), the store member-card login that binds a
// demo card, and the partner quick login whose page sets the store's "isSuccess" cookie. The run keeps the new
// accounts and the bound cards in state.section("registration"). Codes, cards and the partner page are in
// demo/data/account/registration.json; the SMS code is the one of accountSecurity.json.

#include "demo/store/routes/RegisterRoutes.h"

#include "demo/store/DemoCrypto.h"
#include "demo/store/DemoPasswords.h"
#include "demo/store/routes/DemoMember.h"


#include "platform/core/Log.h"
#include "platform/core/NSFileManager.h"

#include <nlohmann/json.hpp>

namespace {

// Sends of a code to one number from which on the store asks for the picture captcha.
constexpr int registerDemoSendsBeforeCaptcha = 2;

Json registerDemoFile(const char* name)
{
    const auto& data = DemoJson::dataFile(std::string("/account/") + name);
    return data.is_object() ? data : Json::object();
}

std::string registerDemoText(const Json& value, const char* key)
{
    if (!value.is_object() || !value.contains(key) || !value[key].is_string())
        return {};
    return value[key].get<std::string>();
}

Json& registerDemoSection(DemoState& state, const char* part)
{
    auto& section = state.section("registration")[part];
    if (!section.is_object())
        section = Json::object();
    return section;
}

// A number that has an account: one registered this run, or a member's phone as it is bound now (a demo account's,
// or one a member bound on its security page).
bool registerDemoIsTaken(DemoState& state, const std::string& mobile)
{
    return registerDemoSection(state, "accounts").contains(mobile) || !DemoMember::phoneHolder(state, mobile).empty();
}

Json registerDemoProfile(const std::string& loginName, const std::string& mobile, const std::string& activated)
{
    return { { "isSuccess", "Y" }, { "profileID", "R" + mobile }, { "loginName", loginName }, { "mobile", mobile },
        { "nikeName", loginName }, { "isActivated", activated }, { "memberType", "1" }, { "isStoreMember", "N" },
        // No pay password until the member sets one.
        { "virtualAccountStatus", "0" } };
}

Json registerDemoCardProfile(const std::string& user, const Json& card)
{
    auto profile
        = registerDemoProfile(user, registerDemoText(card, "mobile"), registerDemoText(card, "isActivated"));
    profile["isStoreMember"] = "Y";
    return profile;
}

// A login made by registering or by a member card is kept as a password login is: the session "SCN" and the login
// confirmation beside it.
DemoReply registerDemoLoggedIn(DemoState& state, const std::string& user, Json reply)
{
    auto answer = DemoReply::json(reply);
    auto session = state.logIn(user);
    auto confirmation = session;
    if (auto separator = confirmation.find('='); separator != std::string::npos)
        confirmation.replace(0, separator, "DYN_USER_CONFIRM");
    answer.setCookies = { session, confirmation };
    return answer;
}

DemoReply registerDemoNewAccount(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    auto reqInfo = registerDemoText(body, "reqInfo");
    auto digest = DemoCrypto::md5Upper(DemoCrypto::key("MD5keyOfRegister"));
    if (reqInfo.empty() || registerDemoText(body, "sign") != registerDemoText(body, "reqTime") + reqInfo + digest) {
        Log::warning("demo store: a registration whose sign does not match its envelope");
        return DemoReply::failure("参数错误");
    }
    auto text = DemoCrypto::aesOpen(reqInfo, DemoCrypto::key("AESkeyOfRegister"), 16);
    auto fields = text ? Json::parse(*text, nullptr, false) : Json();
    auto mobile = registerDemoText(fields, "mobile");
    auto password = registerDemoText(fields, "passWord");
    if (mobile.empty() || password.empty()) {
        Log::warning("demo store: a registration without its number or password");
        return DemoReply::failure("参数错误");
    }
    if (registerDemoIsTaken(state, mobile))
        return DemoReply::failure("该手机号已注册", "E0002");
    auto& verified = registerDemoSection(state, "verified");
    if (!verified.value(mobile, false))
        return DemoReply::failure("请先验证手机号");
    auto hashed = DemoPasswords::hash(password);
    if (hashed.empty())
        return DemoReply::failure("参数错误");
    registerDemoSection(state, "accounts")[mobile]
        = { { "password", hashed }, { "passwordStrength", DemoPasswords::strength(password) } };
    return registerDemoLoggedIn(state, mobile, DemoMember::loginProfile(call, state, mobile));
}

DemoReply registerDemoCardLogin(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    auto key = DemoCrypto::key("keyOf3DES");
    auto name = DemoCrypto::desOpen(registerDemoText(body, "loginName"), key);
    auto password = DemoCrypto::desOpen(registerDemoText(body, "passWord"), key);
    if (!name || !password) {
        Log::warning("demo store: a member-card login without enciphered fields");
        return DemoReply::failure("参数错误");
    }
    auto signingKey = registerDemoText(registerDemoFile("accountSecurity.json"), "encryptKey");
    auto expected = DemoCrypto::md5Upper(*name + *password + DemoCrypto::key("keyOfLoginSign") + signingKey.substr(0, 3));
    if (registerDemoText(body, "sign") != expected) {
        Log::warning("demo store: a member-card login whose sign does not match its fields");
        return DemoReply::failure("参数错误");
    }
    for (auto& card : registerDemoFile("registration.json").value("cards", Json::array())) {
        bool matches = registerDemoText(card, "cardNumber") == *name || registerDemoText(card, "mobile") == *name;
        if (!matches)
            continue;
        auto cardNumber = registerDemoText(card, "cardNumber");
        auto user = RegisterRoutes::cardAccountName(cardNumber);
        // The card's account logs in with the password it has now: the card's until the member changes it on
        // 账户安全, the new one after (a refusal leaves the card unbound as it was).
        registerDemoSection(state, "boundCards")[cardNumber] = registerDemoText(card, "mobile");
        if (!DemoMember::passwordHolds(state, user, *password))
            return DemoReply::failure("会员卡号或密码错误", "E001");
        return registerDemoLoggedIn(state, user, DemoMember::loginProfile(call, state, user));
    }
    return DemoReply::failure("会员卡号或密码错误", "E001");
}

DemoReply registerDemoQuickUrl(const DemoCall& call, DemoState&)
{
    auto partner = registerDemoText(call.body(), "quickLoginCode");
    if (partner.empty())
        return DemoReply::failure("参数错误");
    return DemoReply::json({ { "isSuccess", "Y" },
        { "codeUrl", "http://" + call.host + "/mobile/profile/quicklogin/partnerPage.jsp?partner=" + partner } });
}

// The partner's page after its sign-in: the store marks the finished flow with "isSuccess" on its own domain
// and opens the partner account's session.
DemoReply registerDemoPartnerPage(const DemoCall&, DemoState& state)
{
    auto data = registerDemoFile("registration.json");
    auto user = registerDemoText(data, "partnerUser");
    DemoReply page { .contentType = "text/html; charset=utf-8",
        .body = "<html><head><title>授权成功</title></head><body><p>授权成功，正在返回途洛在线</p></body></html>" };
    page.setCookies
        = { state.logIn(user), "isSuccess=Y; Domain=" + registerDemoText(data, "cookieDomain") + "; Path=/" };
    return page;
}

}

namespace RegisterRoutes {

bool isRegistrationCall(const DemoCall& call) { return registerDemoText(call.body(), "operateType") == "11"; }

DemoReply sendCode(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    auto mobile = registerDemoText(body, "mobile");
    if (mobile.size() != 11 || mobile[0] != '1')
        return DemoReply::failure("请输入正确的手机号");
    if (registerDemoIsTaken(state, mobile))
        return DemoReply::failure("该手机号已注册，是否立即登录？", "E0002");
    auto& sends = registerDemoSection(state, "sends");
    int count = sends.value(mobile, 0);
    if (count >= registerDemoSendsBeforeCaptcha) {
        auto captcha = registerDemoText(registerDemoFile("demoAccount.json"), "captcha");
        if (!body.contains("captcha"))
            return DemoReply::failure("请输入图片验证码", "E003");
        if (registerDemoText(body, "captcha") != captcha)
            return DemoReply::failure("图片验证码错误", "E000");
    }
    sends[mobile] = count + 1;
    return DemoReply::json({ { "isSuccess", "Y" }, { "successMessage", "短信验证码已发出" } });
}

std::string cardAccountName(const std::string& cardNumber) { return "hqm_" + cardNumber; }

std::string boundCardPhone(DemoState& state, const std::string& user)
{
    if (!user.starts_with("hqm_"))
        return {};
    return registerDemoText(registerDemoSection(state, "boundCards"), user.substr(4).c_str());
}

Json boundCardAccount(DemoState& state, const std::string& user)
{
    if (boundCardPhone(state, user).empty())
        return nullptr;
    for (auto& card : registerDemoFile("registration.json").value("cards", Json::array())) {
        if (cardAccountName(registerDemoText(card, "cardNumber")) != user)
            continue;
        auto profile = registerDemoCardProfile(user, card);
        profile.erase("isSuccess");
        return { { "loginName", user }, { "password", registerDemoText(card, "password") }, { "profile", profile } };
    }
    return nullptr;
}

DemoReply checkCode(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    auto code = registerDemoText(registerDemoFile("accountSecurity.json"), "smsCode");
    if (registerDemoText(body, "verifyCode") != code)
        return DemoReply::failure("短信验证码错误");
    registerDemoSection(state, "verified")[registerDemoText(body, "mobile")] = true;
    return DemoReply::json({ { "isSuccess", "Y" } });
}

}

DEMO_STORE_ROUTES(registration)
{
    using Access = DemoStore::Access;
    store.route(
        "POST", "/mobile/profile/profileNewRequire/userNewRegister.jsp", Access::Anyone, registerDemoNewAccount);
    store.route("POST", "/mobile/profile/hqmMobileBind.jsp", Access::Anyone, registerDemoCardLogin);
    store.route("POST", "/mobile/profile/quicklogin/quickUrlLogin.jsp", Access::Anyone, registerDemoQuickUrl);
    store.route("GET", "/mobile/profile/quicklogin/partnerPage.jsp", Access::Anyone, registerDemoPartnerPage);
}
