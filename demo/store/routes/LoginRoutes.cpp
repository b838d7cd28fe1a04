// The demo store's accounts: the password login with its enciphered fields, its sign and, after repeated
// failures, a picture captcha; the automatic login and the two profile parts of the logged-in user. The accounts,
// their profiles and the captcha's code are in demo/data/account/demoAccount.json.

#include "demo/store/DemoCrypto.h"
#include "demo/store/DemoPasswords.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoAppraise.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoFavourites.h"
#include "demo/store/routes/DemoMember.h"
#include "demo/store/routes/DemoMessages.h"
#include "demo/store/routes/DemoReturns.h"
#include "demo/store/routes/OrderListData.h"
#include "demo/store/routes/RegisterRoutes.h"


#include "platform/core/Decimal.h"
#include "platform/core/Log.h"
#include "platform/core/NSFileManager.h"

#include <nlohmann/json.hpp>

namespace {

// Failed tries of an account from which on the store asks for the captcha (the third failure asks; every try
// after it must carry the captcha).
constexpr int loginDemoTriesBeforeCaptcha = 3;

const Json& loginDemoData()
{
    static const Json none = Json::object();
    const auto& data = DemoJson::dataFile("/account/demoAccount.json");
    return data.is_object() ? data : none;
}

std::optional<std::string> loginDemoDecipher(const Json& body, const char* key)
{
    auto cipher = DemoJson::string(body, key);
    if (cipher.empty())
        return std::nullopt;
    return DemoCrypto::desOpen(cipher, DemoCrypto::key("keyOfLogin"));
}

Json loginDemoAccount(const Json& data, const std::string& name)
{
    for (auto& account : data.value("accounts", Json::array())) {
        if (DemoJson::string(account, "loginName") == name)
            return account;
    }
    return nullptr;
}

// An account the phone registration created this run (its number is its login name), with the hash of its password;
// null when none.
Json loginDemoRegisteredAccount(DemoState& state, const std::string& name)
{
    auto& accounts = state.section("registration")["accounts"];
    if (!accounts.is_object() || !accounts.contains(name) || !accounts[name].is_object())
        return nullptr;
    return { { "loginName", name }, { "passwordHash", DemoJson::string(accounts[name], "password") },
        { "profile",
            { { "profileID", "R" + name }, { "loginName", name }, { "mobile", name }, { "nikeName", name },
                { "isActivated", "Y" }, { "memberType", "1" }, { "isStoreMember", "N" },
                { "virtualAccountStatus", "0" } } } };
}

// The account of the login name: a demo account, one registered this run or a bound member card's; null when none.
Json loginDemoAnyAccount(DemoState& state, const Json& data, const std::string& name)
{
    auto account = loginDemoAccount(data, name);
    if (account.is_null())
        account = loginDemoRegisteredAccount(state, name);
    if (account.is_null())
        account = RegisterRoutes::boundCardAccount(state, name);
    return account;
}

// The session cookies of a login: the store's session "SCN" and the login confirmation beside it.
std::vector<std::string> loginDemoCookies(DemoState& state, const std::string& user)
{
    auto session = state.logIn(user);
    auto confirmation = session;
    auto separator = confirmation.find('=');
    if (separator != std::string::npos)
        confirmation.replace(0, separator, "DYN_USER_CONFIRM");
    return { session, confirmation };
}

// What the account-security routes changed for the user this run: its password, phone and pay-password status.
Json loginDemoKept(DemoState& state, const std::string& name)
{
    auto& users = state.section("accountSecurity")["users"];
    if (!users.is_object() || !users.contains(name) || !users[name].is_object())
        return Json::object();
    return users[name];
}

DemoReply loginDemoFailure(Json& tries, const std::string& name, const std::string& reason, const std::string& code)
{
    int count = tries.value(name, 0) + 1;
    tries[name] = count;
    Json reply { { "isSuccess", "N" }, { "failReason", reason }, { "failCode", code } };
    if (count >= loginDemoTriesBeforeCaptcha)
        reply["isNeedCaptcha"] = "Y";
    // The counted failure is the change this refusal makes.
    auto answer = DemoReply::json(reply);
    answer.keepsChangesOfRefusal = true;
    return answer;
}

// The member's nickname as every page shows it: the one it chose in the run, else its account's, so that the
// account tab's name and the account information's 昵称 are one.
void loginDemoNickName(Json& reply, DemoState& state, const std::string& user, const Json& profile)
{
    auto& users = state.section("profile")["users"];
    auto chosen = users.is_object() && users.contains(user) ? DemoJson::text(users[user], "userNikeName") : "";
    auto name = chosen.empty() ? DemoJson::text(profile, "nikeName") : chosen;
    if (!name.empty())
        reply["userNikeName"] = name;
}

// The store's one ladder of levels, by what a member spent on the orders it received: each level from its amount on.
struct LoginDemoGrade {
    const char* name;
    const char* from;
};
constexpr LoginDemoGrade loginDemoGrades[] = { { "普通会员", "0" }, { "金卡会员", "2000" }, { "白金会员", "5000" } };

// What the member has spent towards its level: before the run, what the account file's level and amount still
// missing imply (nothing for a member that starts empty), then what each order of the run it received was paid, less
// what its returns pay back.
Decimal loginDemoSpent(const DemoCall& call, DemoState& state, const Json& data)
{
    auto spent = Decimal::zero();
    if (!DemoMember::startsEmpty(state, call.user)) {
        auto shown = data.value("profileA", Json::object());
        for (const auto& grade : loginDemoGrades)
            if (DemoJson::text(shown, "nextGradeName") == grade.name)
                spent = Decimal::fromString(grade.from) - Decimal::fromString(DemoJson::text(shown, "upgradeAmount"));
    }
    for (const auto& order : DemoOrderList::orders(call, state))
        if (order.contains("paidTotal") && DemoOrderList::statusText(order) == "已完成")
            spent = spent + Decimal::fromString(DemoJson::text(order, "paidTotal"))
                - DemoReturns::returnedOf(call, state, DemoJson::text(order, "orderId"));
    return spent;
}

// The member's level, the next one and what is still missing to reach it, as the profile's fields; the top level
// has no next one.
void loginDemoGrade(Json& reply, const DemoCall& call, DemoState& state, const Json& data)
{
    auto spent = loginDemoSpent(call, state, data);
    size_t level = 0;
    while (level + 1 < std::size(loginDemoGrades) && !(spent < Decimal::fromString(loginDemoGrades[level + 1].from)))
        ++level;
    reply["gradeName"] = loginDemoGrades[level].name;
    bool isTop = level + 1 == std::size(loginDemoGrades);
    reply["nextGradeName"] = isTop ? "" : loginDemoGrades[level + 1].name;
    reply["upgradeAmount"] = isTop
        ? std::string()
        : DemoCatalogue::moneyText(Decimal::fromString(loginDemoGrades[level + 1].from) - spent);
}

DemoReply loginDemoPasswordLogin(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    auto name = loginDemoDecipher(body, "loginName");
    auto password = loginDemoDecipher(body, "passWord");
    if (!name || !password) {
        Log::warning("demo store: a login without enciphered fields");
        return DemoReply::failure("参数错误");
    }
    auto expectedSign = DemoCrypto::md5Upper(
        *name + *password + DemoCrypto::key("keyOfLoginSign") + DemoCrypto::key("keyOfLoginSignSuffix"));
    if (DemoJson::string(body, "sign") != expectedSign) {
        Log::warning("demo store: a login whose sign does not match its fields");
        return DemoReply::failure("参数错误");
    }
    const auto& data = loginDemoData();
    auto& tries = state.section("login")["tries"];
    if (!tries.is_object())
        tries = Json::object();
    // The captcha check, which names no account, answers for this one.
    state.section("login")["lastTried"] = *name;
    if (tries.value(*name, 0) >= loginDemoTriesBeforeCaptcha
        && DemoJson::string(body, "captcha") != DemoJson::string(data, "captcha"))
        return loginDemoFailure(tries, *name, "请输入正确的验证码", "E003");
    // A name that is no account's may be the phone an account is bound to: the login is that account's.
    auto user = *name;
    auto account = loginDemoAnyAccount(state, data, user);
    if (account.is_null()) {
        if (auto holder = DemoMember::phoneHolder(state, *name); !holder.empty()) {
            user = holder;
            account = loginDemoAnyAccount(state, data, user);
        }
    }
    if (account.is_null())
        return loginDemoFailure(tries, *name, "该账号尚未注册，是否立即注册？", "E002");
    if (!DemoMember::passwordHolds(state, user, *password))
        return loginDemoFailure(tries, *name, "用户名或密码错误", "E001");
    if (account.value("frozen", false))
        return DemoReply::json({ { "isSuccess", "F" }, { "failReason", "您的帐户已被冻结" } });
    tries.erase(*name);
    auto answer = DemoReply::json(DemoMember::loginProfile(call, state, user));
    answer.setCookies = loginDemoCookies(state, user);
    return answer;
}

// The strength of the password the account logs in with: graded when the run set it (a change, a recovery, a
// registration), else from the account file's; empty when neither tells (an older file's registered account).
std::string loginDemoPasswordStrength(DemoState& state, const std::string& user, const Json& account)
{
    if (auto kept = DemoJson::string(loginDemoKept(state, user), "passwordStrength"); !kept.empty())
        return kept;
    auto& registered = state.section("registration")["accounts"];
    if (registered.is_object() && registered.contains(user) && registered[user].is_object())
        return DemoJson::string(registered[user], "passwordStrength");
    auto password = account.is_object() ? DemoJson::string(account, "password") : std::string();
    return password.empty() ? std::string() : DemoPasswords::strength(password);
}

// The logged-in user's profile, or one part of it. Its figures are the member's own records: the funds record's
// balance and points, the coupon list's count and the order list's counts; an account registered during the run or
// marked fresh starts at nothing and as an ordinary member.
DemoReply loginDemoProfile(const DemoCall& call, DemoState& state, const char* part)
{
    const auto& data = loginDemoData();
    auto account = loginDemoAnyAccount(state, data, call.user);
    // A session of a name the accounts do not list (a bound member card, a partner's login) has a profile of its name.
    auto profile = account.is_object() ? account.value("profile", Json::object()) : Json::object();
    if (!profile.contains("loginName"))
        profile["loginName"] = call.user;
    Json reply = part ? data.value(part, Json::object()) : profile;
    if (!reply.is_object())
        reply = Json::object();
    if (!part || std::string(part) == "profileA") {
        loginDemoNickName(reply, state, call.user, profile);
        loginDemoGrade(reply, call, state, data);
    }
    if (part && std::string(part) == "profileB") {
        // The favourite goods and shops are those the user keeps in this run.
        reply["favoritesGoodsNum"] = std::to_string(DemoFavourites::countOf(state, call.user));
        reply["favoritesShopsNum"] = std::to_string(DemoFavourites::shopCountOf(state, call.user));
        reply["couponNum"] = std::to_string(DemoMember::couponCount(state, call.user));
        reply.update(DemoOrderList::counts(call, state));
        reply["waitEvaluateGoodsNum"] = std::to_string(DemoAppraise::waitingCount(call, state));
        // The unread messages are those the member's message centre lists unread.
        reply["waitReadMessageNum"] = std::to_string(DemoMessages::unreadCount(call, state));
        // A member that starts empty was given no coupons that run out.
        if (DemoMember::startsEmpty(state, call.user))
            reply["expiringCouponNum"] = "0";
    }
    if (part && std::string(part) == "profileA") {
        // The phone the account page's 安全等级 counts is the one 账户安全 shows as verified, whichever login the
        // member came by (a member-card login keeps no phone of its own reply).
        if (auto phone = DemoMember::phone(state, call.user); !phone.empty())
            reply["mobile"] = phone;
        auto& funds = DemoMember::funds(state, call.user);
        reply["balance"] = DemoCatalogue::moneyText(DemoMember::balance(state, call.user));
        reply["shanxingAmount"] = std::to_string(DemoMember::shanxing(state, call.user));
        reply["points"] = DemoJson::text(funds, "bluePoints");
        reply["storePoints"] = DemoJson::text(funds, "storePoints");
        // The security level counts what guards the account now: its password, a bound phone, a pay password.
        reply["profileCecurityLevel"] = std::to_string(1 + int(!DemoMember::phone(state, call.user).empty())
            + int(DemoMember::hasPayPassword(state, call.user)));
        if (auto strength = loginDemoPasswordStrength(state, call.user, account); !strength.empty())
            reply["passwordStrength"] = strength;
        // The profile changes of the run (ProfileRoutes.cpp).
        auto& users = state.section("profile")["users"];
        if (users.is_object() && users.contains(call.user) && users[call.user].is_object())
            for (auto& [key, value] : users[call.user].items())
                reply[key] = value;
    }
    if (!part) {
        // The phone as the security records hold it now, the one every page that shows it reads.
        if (auto phone = DemoMember::phone(state, call.user); !phone.empty())
            reply["mobile"] = phone;
        auto kept = loginDemoKept(state, call.user);
        for (auto& [key, value] : kept.items()) {
            if (key != "password")
                reply[key] = value;
        }
    }
    reply["isSuccess"] = "Y";
    return DemoReply::json(reply);
}

// The member's level and what is left to reach the next, read from the same profile the account tab shows, then the
// store's one ladder of levels: the level page and the member club both tell them.
std::string loginDemoLevelParagraphs(const DemoCall& call, DemoState& state)
{
    std::string body;
    if (call.user.empty()) {
        body += "<p>登录后查看您的会员等级和升级进度。</p>";
    } else {
        auto profile = Json::parse(loginDemoProfile(call, state, "profileA").body, nullptr, false);
        auto grade = profile.is_object() ? DemoJson::text(profile, "gradeName") : std::string();
        auto next = profile.is_object() ? DemoJson::text(profile, "nextGradeName") : std::string();
        auto missing = profile.is_object() ? DemoJson::text(profile, "upgradeAmount") : std::string();
        body += "<p>您当前的等级：" + (grade.empty() ? std::string("普通会员") : grade) + "</p>";
        if (!next.empty() && !missing.empty())
            body += "<p>再消费" + missing + "元即可升级为" + next + "</p>";
    }
    return body
        + "<p>会员等级按近12个月的有效消费金额评定：普通会员、金卡会员、白金会员，等级越高，专享价、"
          "生日礼和客服优先等权益越多。</p>";
}

DemoReply loginDemoPage(const std::string& title, const std::string& body)
{
    return DemoReply { .contentType = "text/html; charset=utf-8",
        .body = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + title + "</title></head><body><h1>"
            + title + "</h1>" + body + "</body></html>\n" };
}

DemoReply loginDemoLevelPage(const DemoCall& call, DemoState& state)
{
    return loginDemoPage(
        "会员等级", loginDemoLevelParagraphs(call, state) + "<p>订单确认收货后计入消费金额，退货的金额相应扣除。</p>");
}

// The account tab's member club: the member's level on the same ladder, and where its coupons are taken.
DemoReply loginDemoClubPage(const DemoCall& call, DemoState& state)
{
    return loginDemoPage("会员俱乐部",
        loginDemoLevelParagraphs(call, state)
            + "<p><a href=\"/my_level.html\">查看会员等级</a></p><p><a "
              "href=\"/coupons_center.html\">去领券中心</a></p>");
}

}

std::string DemoMember::gradeName(const DemoCall& call, DemoState& state)
{
    Json reply;
    loginDemoGrade(reply, call, state, loginDemoData());
    return DemoJson::string(reply, "gradeName");
}

Json DemoMember::loginProfile(const DemoCall& call, DemoState& state, const std::string& user)
{
    auto asMember = call;
    asMember.user = user;
    auto profile = Json::parse(loginDemoProfile(asMember, state, nullptr).body, nullptr, false);
    return profile.is_object() ? profile : Json { { "isSuccess", "Y" }, { "loginName", user } };
}

bool DemoMember::loginNeedsCaptcha(DemoState& state)
{
    auto& login = state.section("login");
    auto name = DemoJson::string(login, "lastTried");
    auto tries = login.value("tries", Json::object());
    return !name.empty() && tries.is_object() && tries.value(name, 0) >= loginDemoTriesBeforeCaptcha;
}

DEMO_STORE_ROUTES(login)
{
    store.route("GET", "/my_level.html", DemoStore::Access::Anyone, loginDemoLevelPage);
    store.route("GET", "/member/club.html", DemoStore::Access::Anyone, loginDemoClubPage);
    store.route("POST", "/mobile/profile/userLogin.jsp", DemoStore::Access::Anyone, loginDemoPasswordLogin);
    // The web pages ask before they reload with the login cookies; a call without a live session is refused as
    // expired by the store itself.
    store.route("POST", "/mobile/profile/checkSessionExpired.jsp", DemoStore::Access::LoggedIn,
        [](const DemoCall&, DemoState&) {
            return DemoReply::json({ { "isSuccess", "Y" }, { "isSessionExpired", "N" } });
        });
    store.route("POST", "/mobile/profile/userAutoLogin.jsp", DemoStore::Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) { return loginDemoProfile(call, state, nullptr); });
    store.route("POST", "/mobile/profile/userProfileA.jsp", DemoStore::Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) { return loginDemoProfile(call, state, "profileA"); });
    store.route("POST", "/mobile/profile/userProfileB.jsp", DemoStore::Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) { return loginDemoProfile(call, state, "profileB"); });
    // One captcha path for a login or registration (no session yet) and for a logged-in coupon activation, whose
    // picture the coupon routes serve.
    store.route("POST", "/mobile/profile/pictureCheckCode.jsp", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState&) {
            auto picture = call.user.empty() ? "/pictures/account/checkCode.png" : "/profile/checkCodePicture.jsp";
            return DemoReply::json({ { "isSuccess", "Y" }, { "photoUrl", picture } });
        });
}
