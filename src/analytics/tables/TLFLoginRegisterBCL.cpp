/*
 * Sends the page states of login, registration and card password reset. Most methods only choose
 * texts and pass them to sendLoginRegisterState, which fills the common set of entries; the
 * verification pages go through a second helper on top of it. The two success pages that carry an
 * event build their dictionary themselves, because the helper has no entry for one. No state is
 * kept, so the order of calls is up to the caller.
 */
#include "src/analytics/tables/TLFLoginRegisterBCL.h"

#include "src/analytics/gateway/TLAppCount.h"
#include "src/analytics/tables/TrackingKit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

using namespace TrackingKit;

TULO_REGISTER_CLASS(TLFLoginRegisterBCL)

namespace {

// The shape of most rows: prop2 and prop3 repeat the page name.
void sendLoginRegisterState(const std::string& channel, const std::string& name, const std::string& prop1,
    const std::string& prop4, const std::string& prop6, const Json& prop27)
{
    TLAppCount::sendState(name,
        {
            { "channel", channel },
            { "prop1", prop1 },
            { "prop2", name },
            { "prop3", name },
            { "prop4", prop4 },
            { "prop6", prop6 },
            { "prop27", safe(prop27) },
        });
}

// The verification pages repeat the page name in prop1 to prop4.
void sendLoginVerificationState(const std::string& name, const std::string& prop6, const Json& prop27)
{
    // The name is passed three times to fill the page name, prop1 and prop4; the shared helper
    // then copies it into prop2 and prop3.
    sendLoginRegisterState("登录", name, name, name, prop6, prop27);
}

std::string loginKindWord(bool isOutsideService) { return isOutsideService ? "第三方登录" : "普通登录"; }

}

// The service name does two jobs: whether it is empty picks the kind, and its text becomes the
// last level of the page name. Null gives "登录流程:普通登录:首页"; a service "A" gives "登录流程:第三方登录:A".
void TLFLoginRegisterBCL::sendMaiMaYiBanDengLuWithProp27(const Json& prop27, const Json& diSanFang)
{
    auto service = safe(diSanFang);
    auto kind = loginKindWord(!service.empty());
    auto entry = service.empty() ? std::string("首页") : service;
    sendLoginRegisterState("登录", colonPath({ "登录流程", kind, entry }), colonPath({ "登录流程", kind }),
        colonPath({ "登录", kind }), "登录页", prop27);
}

// Takes a flag instead of the service name, so the success page tells outside from ordinary login
// but not which service was used. Its prop1 and prop4 match those of the login page for the same
// kind, which keeps both under one path.
void TLFLoginRegisterBCL::sendMaiMaDengLuChengGongWithProp27(const Json& prop27, bool diSanFang)
{
    auto kind = loginKindWord(diSanFang);
    auto name = colonPath({ "登录流程", kind, "登录成功" });
    TLAppCount::sendState(name,
        {
            { "channel", "登录" },
            { "prop1", colonPath({ "登录流程", kind }) },
            { "prop2", name },
            { "prop3", name },
            { "prop4", colonPath({ "登录", kind }) },
            { "prop6", "登录成功页" },
            { "prop27", safe(prop27) },
            { "&&events", "event5" },
        });
}

void TLFLoginRegisterBCL::sendMaiMaMenDianShouYeWithProp27(const Json& prop27)
{
    sendLoginRegisterState(
        "登录", "登录流程:门店会员卡登录:首页", "登录流程:门店会员卡登录", "登录:门店会员卡登录", "登录页", prop27);
}

// Unlike the other login success page, this one carries no "&&events" entry.
void TLFLoginRegisterBCL::sendMaiMaMenDianDengLuChengGongWithProp27(const Json& prop27)
{
    sendLoginRegisterState("登录", "登录流程:门店会员卡登录:登录成功", "登录流程:门店会员卡登录", "登录:门店会员卡登录",
        "登录成功页", prop27);
}

void TLFLoginRegisterBCL::sendMaiMaMenDianDengLuYanZhengWithProp27(const Json& prop27)
{
    sendLoginVerificationState("登录流程:验证账号信息", "验证账号信息页", prop27);
}

void TLFLoginRegisterBCL::sendMaiMaMenDianDengLuYanZhengChengGongWithProp27(const Json& prop27)
{
    sendLoginVerificationState("登录流程:验证成功", "验证账号成功页", prop27);
}

// Filed under ordinary login: prop1, prop4 and prop6 equal those of the ordinary login page, and
// only the page name sets it apart.
void TLFLoginRegisterBCL::sendMaiMaZhaoHuiMiMaWithProp27(const Json& prop27)
{
    sendLoginRegisterState(
        "登录", "登录流程:普通登录:找回密码", "登录流程:普通登录", "登录:普通登录", "登录页", prop27);
}

void TLFLoginRegisterBCL::sendMaiMaKuaiSuZhuCeWithProp27(const Json& prop27)
{
    sendLoginRegisterState(
        "注册", "注册流程:快速注册:获取密码", "注册流程:快速注册", "注册:获取密码", "注册页", prop27);
}

void TLFLoginRegisterBCL::sendMaiMaPuTongZhuCeWithProp27(const Json& prop27)
{
    sendLoginRegisterState(
        "注册", "注册流程:普通注册:注册信息", "注册流程:普通注册", "注册:注册信息", "注册页", prop27);
}

void TLFLoginRegisterBCL::sendMaiMaZhuCeChengGongWithProp27(const Json& prop27, bool shiFouPuTongZhuCe)
{
    // True means ordinary registration. The word must stay the same as in the two registration
    // pages above, so that prop1, such as "注册流程:快速注册", groups the form with its success page.
    auto kind = std::string(shiFouPuTongZhuCe ? "普通注册" : "快速注册");
    auto name = colonPath({ "注册流程", kind, "注册成功" });
    TLAppCount::sendState(name,
        {
            { "channel", "注册" },
            { "prop1", colonPath({ "注册流程", kind }) },
            { "prop2", name },
            { "prop3", name },
            { "prop4", "注册:注册成功" },
            { "prop6", "注册成功" },
            { "prop27", safe(prop27) },
            { "&&events", "event4" },
        });
}

// Belongs to the account area, not the login channel, and its prop1 repeats the full page name.
void TLFLoginRegisterBCL::sendMaiSettingMengDianWithProp27(const Json& prop27)
{
    auto name = std::string("我的途洛:会员卡密码重置");
    sendLoginRegisterState("我的途洛", name, name, "会员功能页面", "会员卡密码重置页面", prop27);
}
