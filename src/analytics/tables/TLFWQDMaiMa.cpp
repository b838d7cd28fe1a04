/*
 * Sends the page states and taps of the wallet product. Most states go through one helper that
 * fills the record from a page name and its levels, and a flat variant repeats the name in each
 * level. Deposit and withdrawal share their code: a type number becomes a word, from which the
 * page texts are formatted. A number outside the known range sends nothing. No state is kept
 * between calls.
 */
#include "src/analytics/tables/TLFWQDMaiMa.h"

#include "src/analytics/gateway/TLAppCount.h"
#include "src/analytics/tables/TrackingKit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

#include <iterator>
#include <optional>

using namespace TrackingKit;

TULO_REGISTER_CLASS(TLFWQDMaiMa)

namespace {

// Filled by position at the call sites, so the order of the fields must not change without
// changing those calls.
struct WalletLevels {
    std::string prop1;
    std::string prop2;
    std::string prop3;
    // Both prop4 and prop6.
    std::string kind;
};

// The extra keys default to an empty object because the update below throws when it is given null.
void sendWalletState(const std::string& name, const WalletLevels& levels, const Json& prop27,
    const char* channel = "稳钱袋", Json extra = Json::object())
{
    Json record {
        { "channel", channel },
        { "prop1", levels.prop1 },
        { "prop2", levels.prop2 },
        { "prop3", levels.prop3 },
        { "prop4", levels.kind },
        { "prop6", levels.kind },
        { "prop27", safe(prop27) },
    };
    // Merged last, so an extra key would replace a level of the same name.
    record.update(extra);
    TLAppCount::sendState(name, record);
}

// Pages that repeat their name in every level.
void sendWalletFlatState(const std::string& name, const Json& prop27, const char* channel = "稳钱袋")
{
    sendWalletState(name, { name, name, name, name }, prop27, channel);
}

void sendWalletAction(const std::string& name, const std::string& path)
{
    TLAppCount::sendAction(name, { { "eVar39", path } });
}

// Deposit (0) and withdrawal (1) pages share their shape.
std::optional<std::string> walletFlowWord(long type)
{
    // No value means an unknown type. Callers test for it and return without sending, so a new
    // type has to be added here before any shared page reports it.
    switch (type) {
    case 0:
        return "存入";
    case 1:
        return "取现";
    default:
        return std::nullopt;
    }
}

// "存入" gives "稳钱袋:存入页面", the parent path of the deposit's result and help pages.
std::string walletFlowPage(const std::string& flow) { return format("稳钱袋:%@页面", { flow }); }

}

void TLFWQDMaiMa::stateWQDMaiMaShouYeProp27(const Json& prop27, bool isKaiHu, bool isShouYe)
{
    auto word = std::string(isKaiHu ? "已开户" : "未开户");
    // With an account the page is "稳钱袋:首页:已开户", and without one it is "稳钱袋:首页:未开户". The second
    // text is repeated in the start-earning tap below, so the two must stay the same for the tap
    // to fall under this page.
    auto name = colonPath({ "稳钱袋:首页", word });
    Json record {
        { "channel", "稳钱袋" },
        { "prop1", "稳钱袋:首页" },
        { "prop2", name },
        { "prop3", name },
        { "prop4", colonPath({ "稳钱袋", word }) },
        { "prop6", "稳钱袋首页" },
        { "prop27", safe(prop27) },
    };
    // The key is left out altogether when the flag is false, not sent as an empty text.
    if (isShouYe)
        record["eVar38"] = "首页:稳钱袋";
    TLAppCount::sendState(name, record);
}

void TLFWQDMaiMa::actionWQDMaiMaShouYeKaiShiZhuanQianClick()
{
    sendWalletAction("稳钱袋:首页:未开户", "稳钱袋首页:开始赚钱");
}

void TLFWQDMaiMa::stateWQDMaiMaChiKanRenInfoProp27(const Json& prop27)
{
    sendWalletFlatState("稳钱袋:填写银行卡信息", prop27);
}

void TLFWQDMaiMa::stateWQDMaiMaSheZhiJieMianProp27(const Json& prop27) { sendWalletFlatState("稳钱袋:设置", prop27); }

void TLFWQDMaiMa::actionWQDMaiMaSheZhiJieMianCellClickWithName(long item)
{
    // The position in this array is the item number the caller passes, so entries must not be
    // reordered. 0 is "开户验证", 5 is "稳钱袋帮助", and 6 or a negative number sends nothing.
    static const char* const words[] = { "开户验证", "银行卡管理", "手机号", "支付密码", "手势密码", "稳钱袋帮助" };
    if (item < 0 || item >= static_cast<long>(std::size(words)))
        return;
    sendWalletAction("稳钱袋:设置", colonPath({ "稳钱袋:设置", words[item] }));
}

void TLFWQDMaiMa::stateWQDMaiMaChargeFillYeMianProp27(const Json& prop27, const Json& bankName)
{
    auto name = std::string("稳钱袋:存入页面:存入填写页面");
    auto bank = safe(bankName);
    // The bank shows in "prop3" and "eVar53" but not in the page name. For a bank "A" they are
    // "稳钱袋:存入页面:存入填写页面:A" and "存入银行:A".
    sendWalletState(name, { "稳钱袋:存入页面", name, colonPath({ name, bank }), "稳钱袋:填写信息页" }, prop27, "稳钱袋",
        { { "eVar53", colonPath({ "存入银行", bank }) } });
}

void TLFWQDMaiMa::stateWQDMaiMaTiXianFillYeMianProp27(const Json& prop27, const Json& bankName)
{
    auto name = std::string("稳钱袋:取现页面:取现填写页面");
    // Unlike the deposit page, the third level stays without the bank, which is found in "eVar53"
    // only.
    sendWalletState(name, { "稳钱袋:取现页面", name, name, "稳钱袋:填写信息页" }, prop27, "稳钱袋",
        { { "eVar53", colonPath({ "取现银行", safe(bankName) }) } });
}

void TLFWQDMaiMa::stateWQDMaiMaSubmitSuccessProp27(const Json& prop27, long type, const Json& bankName)
{
    // Card binding is handled first because walletFlowWord knows only 0 and 1 and would make the
    // method return without sending.
    if (type == 2) {
        sendWalletFlatState("稳钱袋:开户页面:银行卡绑定成功", prop27);
        return;
    }
    auto flow = walletFlowWord(type);
    if (!flow)
        return;
    auto page = walletFlowPage(*flow);
    // Type 1 gives "稳钱袋:取现页面:取现成功页面". The bank is added in "prop3" alone, so the page name is the
    // same for every bank.
    auto name = colonPath({ page, *flow + "成功页面" });
    sendWalletState(
        name, { page, name, colonPath({ name, safe(bankName) }), format("稳钱袋:%@成功页", { *flow }) }, prop27);
}

void TLFWQDMaiMa::stateWQDMaiMaSubmitFaileProp27(
    const Json& prop27, long type, const Json& faileMessage, const Json& bankName)
{
    auto flow = walletFlowWord(type);
    if (!flow)
        return;
    auto page = walletFlowPage(*flow);
    auto name = colonPath({ page, *flow + "失败页面" });
    // Only the deposit failure names its reason.
    if (type == 0)
        name = colonPath({ name, safe(faileMessage) });
    sendWalletState(
        name, { page, name, colonPath({ name, safe(bankName) }), format("稳钱袋:%@失败页", { *flow }) }, prop27);
}

void TLFWQDMaiMa::stateWQDMaiMaBankListJieMianProp27(const Json& prop27, long type)
{
    if (auto flow = walletFlowWord(type))
        sendWalletFlatState(format("稳钱袋:开户成功:%@银行卡列表", { *flow }), prop27);
}

void TLFWQDMaiMa::actionWQDMaiMaTiXianCardListCellClickWithTitle(const Json& title)
{
    sendWalletAction("稳钱袋:取现页面:选择银行页面", colonPath({ "稳钱袋:取现页面", safe(title) }));
}

void TLFWQDMaiMa::actionWQDMaiMaTiXianListClickWithBankName(const Json& bankName)
{
    sendWalletAction("稳钱袋:取现页面:选择银行页面", colonPath({ "稳钱袋:取现页面", safe(bankName) }));
}

void TLFWQDMaiMa::stateWQDMaiMaTradingInfoScreeningProp27(const Json& prop27, long screeningType)
{
    // Indexed by the screening type, 0 to 4, so the order is part of the contract with the caller.
    // The chosen word goes into the page name and the two middle levels, while "prop1" and the
    // kind stay the same for every filter.
    static const char* const words[] = { "交易明细", "存入明细", "取现明细", "支付明细", "冻结明细" };
    if (screeningType < 0 || screeningType >= static_cast<long>(std::size(words)))
        return;
    auto name = colonPath({ "稳钱袋:账户明细", words[screeningType] });
    sendWalletState(name, { "稳钱袋:账户明细", name, name, "稳钱袋:账户明细" }, prop27);
}

void TLFWQDMaiMa::actionWQDMaiMaTiedCardSuccessJump()
{
    // The action name repeats the page that stateWQDMaiMaSubmitSuccessProp27 sends for type 2, so
    // a change to one text belongs in the other as well.
    sendWalletAction("稳钱袋:开户页面:银行卡绑定成功", "稳钱袋:开户页面:银行卡绑定成功:立即赚钱");
}

void TLFWQDMaiMa::stateWQDMaiMaMyWenQianDaiProp27(const Json& prop27)
{
    // The one page here that is filed under the channel "我的金融" instead of the wallet's own.
    sendWalletFlatState("我的途洛:我的金融:我的稳钱袋", prop27, "我的金融");
}

void TLFWQDMaiMa::stateWQDMaiMaBangZhuWapProp27(const Json& prop27, long type)
{
    // Only 0 and 1 have a help page. Type 2, which the success page accepts, sends nothing here.
    auto flow = walletFlowWord(type);
    if (!flow)
        return;
    auto page = walletFlowPage(*flow);
    auto name = colonPath({ page, *flow + "帮助页面" });
    sendWalletState(name, { page, name, name, format("稳钱袋:%@帮助页", { *flow }) }, prop27);
}

void TLFWQDMaiMa::stateWQDMaiMaBankCardChooseTypeProp27(const Json& prop27)
{
    sendWalletFlatState("稳钱袋:开户页面:选择银行卡类型", prop27);
}

void TLFWQDMaiMa::stateWQDMaiMaManagerBankCardCellProp27(const Json& prop27)
{
    sendWalletFlatState("稳钱袋:设置:银行卡管理:已绑定", prop27);
}

void TLFWQDMaiMa::stateWQDMaiMaBankCardDetailProp27(const Json& prop27)
{
    sendWalletFlatState("稳钱袋:设置:银行卡管理:银行卡详情", prop27);
}

void TLFWQDMaiMa::actionWQDMaiMaJieBangCard()
{
    // The first text is the page name of the card detail state above, and the second adds the
    // tapped control to it.
    sendWalletAction("稳钱袋:设置:银行卡管理:银行卡详情", "稳钱袋:设置:银行卡管理:银行卡详情:解绑");
}
