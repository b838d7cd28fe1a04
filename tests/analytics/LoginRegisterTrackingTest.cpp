/*
 * Calls the login and registration senders one at a time and compares what each leaves in the
 * analytics log with a full expected record. The expected records come from a helper that fills
 * the columns from a few texts, while the table pairs each with the call that should produce it.
 * The loop sends, takes the log and compares before going on, so a row passes only if takeRecords
 * leaves nothing behind for the next one.
 */
#include "src/analytics/tables/TLFLoginRegisterBCL.h"

#include "tests/analytics/TrackingRecords.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace {

// Seven data keys are filled from six texts because the page name serves three times: as the
// record's own name, as prop2 and as prop3. prop1 and prop4 stay separate arguments since their
// prefixes can differ, for example "登录流程:普通登录" beside "登录:普通登录".
TableRecord loginPage(const std::string& channel, const std::string& name, const std::string& prop1,
    const std::string& prop4, const std::string& prop6, const std::string& prop27, const std::string& event = "")
{
    TableRecord record { State, name,
        {
            { "channel", channel },
            { "prop1", prop1 },
            { "prop2", name },
            { "prop3", name },
            { "prop4", prop4 },
            { "prop6", prop6 },
            { "prop27", prop27 },
        } };
    // An empty event leaves the key out instead of storing an empty text. The maps are compared
    // whole, so the member card success row, which passes no event, also proves that its sender
    // writes no "&&events" key.
    if (!event.empty())
        record.data.emplace("&&events", event);
    return record;
}

}

using TLFLoginRegisterBCLTest = TrackingTest;

// The flag has opposite meanings in the two success senders: for login false goes with the 普通登录
// page and true with 第三方登录, while for registration false goes with 快速注册 and true with 普通注册.
TEST_F(TLFLoginRegisterBCLTest, EveryRowSendsItsPage)
{
    struct Case {
        const char* label;
        // Wrapping the call in a function delays it until the loop reaches the row. Calling the
        // senders while the table is built would put all their records in the log before the first
        // comparison.
        std::function<void()> send;
        TableRecord expected;
    } cases[] = {
        { "login sheet", [] { TLFLoginRegisterBCL::sendMaiMaYiBanDengLuWithProp27("主页", nullptr); },
            loginPage("登录", "登录流程:普通登录:首页", "登录流程:普通登录", "登录:普通登录", "登录页", "主页") },
        { "login sheet, empty service", [] { TLFLoginRegisterBCL::sendMaiMaYiBanDengLuWithProp27("主页", ""); },
            loginPage("登录", "登录流程:普通登录:首页", "登录流程:普通登录", "登录:普通登录", "登录页", "主页") },
        { "WeChat button", [] { TLFLoginRegisterBCL::sendMaiMaYiBanDengLuWithProp27("主页", "微信"); },
            loginPage("登录", "登录流程:第三方登录:微信", "登录流程:第三方登录", "登录:第三方登录", "登录页", "主页") },
        { "password login success",
            [] { TLFLoginRegisterBCL::sendMaiMaDengLuChengGongWithProp27("登录流程:普通登录:首页", false); },
            loginPage("登录", "登录流程:普通登录:登录成功", "登录流程:普通登录", "登录:普通登录", "登录成功页",
                "登录流程:普通登录:首页", "event5") },
        { "third-party login success",
            [] { TLFLoginRegisterBCL::sendMaiMaDengLuChengGongWithProp27("登录流程:第三方登录:qq", true); },
            loginPage("登录", "登录流程:第三方登录:登录成功", "登录流程:第三方登录", "登录:第三方登录", "登录成功页",
                "登录流程:第三方登录:qq", "event5") },
        { "member card login", [] { TLFLoginRegisterBCL::sendMaiMaMenDianShouYeWithProp27("x"); },
            loginPage("登录", "登录流程:门店会员卡登录:首页", "登录流程:门店会员卡登录", "登录:门店会员卡登录",
                "登录页", "x") },
        { "member card login success, no event",
            [] { TLFLoginRegisterBCL::sendMaiMaMenDianDengLuChengGongWithProp27("x"); },
            loginPage("登录", "登录流程:门店会员卡登录:登录成功", "登录流程:门店会员卡登录", "登录:门店会员卡登录",
                "登录成功页", "x") },
        { "verification", [] { TLFLoginRegisterBCL::sendMaiMaMenDianDengLuYanZhengWithProp27("x"); },
            loginPage("登录", "登录流程:验证账号信息", "登录流程:验证账号信息", "登录流程:验证账号信息",
                "验证账号信息页", "x") },
        { "verification success",
            [] { TLFLoginRegisterBCL::sendMaiMaMenDianDengLuYanZhengChengGongWithProp27("登录流程:验证账号信息"); },
            loginPage("登录", "登录流程:验证成功", "登录流程:验证成功", "登录流程:验证成功", "验证账号成功页",
                "登录流程:验证账号信息") },
        { "password recovery", [] { TLFLoginRegisterBCL::sendMaiMaZhaoHuiMiMaWithProp27(nullptr); },
            loginPage("登录", "登录流程:普通登录:找回密码", "登录流程:普通登录", "登录:普通登录", "登录页", "") },
        { "quick registration", [] { TLFLoginRegisterBCL::sendMaiMaKuaiSuZhuCeWithProp27(nullptr); },
            loginPage("注册", "注册流程:快速注册:获取密码", "注册流程:快速注册", "注册:获取密码", "注册页", "") },
        { "ordinary registration", [] { TLFLoginRegisterBCL::sendMaiMaPuTongZhuCeWithProp27(""); },
            loginPage("注册", "注册流程:普通注册:注册信息", "注册流程:普通注册", "注册:注册信息", "注册页", "") },
        { "quick registration success",
            [] { TLFLoginRegisterBCL::sendMaiMaZhuCeChengGongWithProp27("注册流程:快速注册:获取密码", false); },
            loginPage("注册", "注册流程:快速注册:注册成功", "注册流程:快速注册", "注册:注册成功", "注册成功",
                "注册流程:快速注册:获取密码", "event4") },
        { "ordinary registration success",
            [] { TLFLoginRegisterBCL::sendMaiMaZhuCeChengGongWithProp27("注册流程:普通注册:注册信息", true); },
            loginPage("注册", "注册流程:普通注册:注册成功", "注册流程:普通注册", "注册:注册成功", "注册成功",
                "注册流程:普通注册:注册信息", "event4") },
        { "member card password reset", [] { TLFLoginRegisterBCL::sendMaiSettingMengDianWithProp27(Json()); },
            loginPage("我的途洛", "我的途洛:会员卡密码重置", "我的途洛:会员卡密码重置", "会员功能页面",
                "会员卡密码重置页面", "") },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.label);
        row.send();
        // Comparing against a one-element vector also fails when a sender logs nothing or logs
        // twice.
        EXPECT_EQ(takeRecords(), std::vector<TableRecord> { row.expected });
    }
}
