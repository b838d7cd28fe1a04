/*
 * Builds the page states of the top-up module. Most methods that take a charge type first turn it
 * into a kind word, stop if there is none, then use the word in the page name and entries and send
 * the record. Entries that depend on the kind or on how the page was reached are added to the
 * record afterwards. The shared instance only holds a charge type for others to read and write;
 * the senders do not consult it and work from their arguments.
 */
#include "src/analytics/tables/TLFMCMaiMa.h"

#include "src/analytics/gateway/TLAppCount.h"
#include "src/analytics/tables/TrackingKit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

#include <optional>

using namespace TrackingKit;

TULO_REGISTER_CLASS(TLFMCMaiMa, TULO_SHARED(&TLFMCMaiMa::shareMCMMObj), TULO_PROPERTY(enumChargeType))

namespace {

// Named because several methods branch on the game kind, which leaves out or replaces some
// entries.
constexpr long gameChargeType = 2;

// An empty result marks an unknown type: 1 gives "流量充值", 7 gives nullopt. Callers must test it
// before using *kind, since dereferencing an empty optional is undefined behaviour. A new kind
// needs a case here before its pages send anything.
std::optional<std::string> topUpKindWord(long chargeType)
{
    switch (chargeType) {
    case 0:
        return "手机充值";
    case 1:
        return "流量充值";
    case gameChargeType:
        return "游戏充值";
    default:
        return std::nullopt;
    }
}

// The help and coupon pages repeat their name in every level.
Json topUpFlatRecord(const std::string& channel, const std::string& name)
{
    return {
        { "channel", channel },
        { "prop1", name },
        { "prop2", name },
        { "prop3", name },
        { "prop4", name },
        { "prop6", name },
    };
}

// The order lists and details of the account area.
void sendTopUpAccountState(const std::string& name, const std::string& prop6, const Json& prop27)
{
    TLAppCount::sendState(name,
        {
            { "channel", "我的途洛" },
            { "prop1", name },
            { "prop2", name },
            { "prop3", name },
            { "prop4", "会员功能页面" },
            { "prop6", prop6 },
            { "prop27", safe(prop27) },
        });
}

}

Ref<TLFMCMaiMa> TLFMCMaiMa::shareMCMMObj()
{
    // A function-local static is made once even when several threads ask first.
    static const auto instance = std::make_shared<TLFMCMaiMa>();
    return instance;
}

// Reading creates the shared instance if it does not exist yet.
long TLFMCMaiMa::currentChargeType() { return shareMCMMObj()->enumChargeType; }

void TLFMCMaiMa::resetForTesting() { shareMCMMObj()->enumChargeType = 0; }

void TLFMCMaiMa::stateMobileChargeMainWithProp27(const Json& prop27, long chargeType)
{
    auto kind = topUpKindWord(chargeType);
    if (!kind)
        return;
    auto name = colonPath({ *kind, "首页" });
    Json record {
        { "channel", *kind },
        { "prop1", *kind },
        { "prop2", name },
        { "prop3", name },
        { "prop4", *kind },
        { "prop6", *kind },
    };
    if (chargeType != gameChargeType)
        record["prop27"] = safe(prop27);
    // Only the phone home gets these two entries. The data home opened from "主页" still records
    // prop27, but neither eVar3 nor eVar38.
    if (chargeType == 0 && safe(prop27) == "主页") {
        record["eVar3"] = "首页:手机充值";
        record["eVar38"] = "首页:手机充值";
    }
    TLAppCount::sendState(name, record);
}

// Sent as a state holding a single entry. Both possible names equal those built by the home and
// pay-success methods, so keep them in step. Type 0, position 3, page type 1 gives the name
// "手机充值:首页" and eVar2 "手机充值首页:首焦:3"; note that the area joins its two words without a colon.
void TLFMCMaiMa::trackMobileChargeMainWithType(long chargeType, long page, long pageType)
{
    auto kind = topUpKindWord(chargeType);
    if (!kind)
        return;
    bool isHome = pageType == 1;
    auto name = isHome ? colonPath({ *kind, "首页" }) : colonPath({ "支付流程", *kind, "支付成功页" });
    auto area = *kind + (isHome ? "首页" : "支付成功");
    TLAppCount::sendState(name, { { "eVar2", colonPath({ area, "首焦", formatLong(page) }) } });
}

void TLFMCMaiMa::stateMobileChargeGetCouponWithProp27(const Json& prop27)
{
    auto record = topUpFlatRecord("手机充值:领取优惠券", "手机充值:领取优惠券");
    record["prop27"] = safe(prop27);
    TLAppCount::sendState("手机充值:领取优惠券", record);
}

void TLFMCMaiMa::stateMobileChargeHelpWithProp27(const Json& prop27)
{
    auto record = topUpFlatRecord("手机充值:帮助", "手机充值:帮助");
    record["prop27"] = safe(prop27);
    TLAppCount::sendState("手机充值:帮助", record);
}

// Unlike the phone help page, the channel here is the bare kind and there is no prop27.
void TLFMCMaiMa::stateMobileChargeGameHelp()
{
    TLAppCount::sendState("游戏充值:帮助", topUpFlatRecord("游戏充值", "游戏充值:帮助"));
}

// The kind shows in prop1 and prop3, while prop2 is the same text for all three kinds. In the
// product string, empty texts hold the second to fourth places so that the pair stays fifth; its
// key is eVar29 for game and eVar50 for phone and data.
void TLFMCMaiMa::stateMobileChargeFillOrderWithProp27(const Json& prop27, long chargeType)
{
    auto kind = topUpKindWord(chargeType);
    if (!kind)
        return;
    bool isGame = chargeType == gameChargeType;
    auto name = colonPath({ "购物流程", *kind, "填写订单" });
    Json record {
        { "channel", *kind },
        { "prop1", colonPath({ "购物流程", *kind }) },
        { "prop2", "购物流程:填写订单" },
        { "prop3", name },
        { "prop4", "购物流程" },
        { "prop6", isGame ? "购物流程:游戏充值" : "填写订单页" },
        { "events", "scCheckout" },
        { "products", productString({ *kind, "", "", "", pairs({ { isGame ? "eVar29" : "eVar50", *kind } }) }) },
    };
    if (!isGame)
        record["prop27"] = safe(prop27);
    TLAppCount::sendState(name, record);
}

void TLFMCMaiMa::stateMobileChargeShouYinTaiWithType(long chargeType, const Json& buyNum, const Json& totalPrice,
    const Json& orderNo, const Json& fromOrder, const Json& prop27)
{
    auto kind = topUpKindWord(chargeType);
    if (!kind)
        return;
    auto name = colonPath({ "购物流程", *kind, "订单成功页" });
    Json record {
        { "channel", "购物流程" },
        { "prop1", colonPath({ "购物流程", *kind }) },
        { "prop2", name },
        { "prop3", name },
        { "prop4", "购物流程" },
        { "prop6", "订单成功页" },
        { "prop27", safe(prop27) },
    };
    // Only the exact text "Y" suppresses the purchase. Null becomes an empty text and therefore
    // counts as a new order, so a caller coming from the order list has to pass "Y" or the
    // purchase is sent again.
    if (safe(fromOrder) != "Y") {
        record["events"] = "purchase";
        record["products"] = productString({ *kind, safe(buyNum), safe(totalPrice) });
        record["eVar11"] = safe(orderNo);
    }
    TLAppCount::sendState(name, record);
}

void TLFMCMaiMa::stateMobileChargePaySuccessWithProp27(const Json& prop27, const Json& payType, long chargeType)
{
    auto kind = topUpKindWord(chargeType);
    if (!kind)
        return;
    bool isGame = chargeType == gameChargeType;
    auto name = colonPath({ "支付流程", *kind, "支付成功页" });
    Json record {
        { "channel", *kind },
        { "prop1", colonPath({ "支付流程", *kind }) },
        { "prop2", "支付流程:支付成功页" },
        { "prop3", name },
        { "prop4", "支付流程" },
        { "prop6", isGame ? "支付流程:购物流程" : "支付成功页" },
    };
    // payType is looked at only for phone and data. A null or unknown type lands in the last
    // branch and is written as both ways of paying.
    if (!isGame) {
        auto type = safe(payType);
        record["prop27"] = safe(prop27);
        record["eVar5"] = type == "1" ? "在线支付" : type == "2" ? "余额支付" : "在线支付:余额支付";
    }
    TLAppCount::sendState(name, record);
}

void TLFMCMaiMa::stateMobileChargeOrderSuccessWithProp27(const Json& prop27, const Json& productPrice,
    const Json& payNum, const Json& operatorAndphoneNum, bool fromOrder, long chargeType)
{
    auto kind = topUpKindWord(chargeType);
    // Game orders stop here because they have their own method below, with different product
    // fields.
    if (!kind || chargeType == gameChargeType)
        return;
    auto name = colonPath({ "购物流程", *kind, "订单成功页" });
    Json record {
        { "channel", *kind },
        { "prop1", colonPath({ "购物流程", *kind }) },
        { "prop2", "购物流程:订单成功页" },
        { "prop3", name },
        { "prop4", "购物流程" },
        { "prop6", "订单成功页" },
        { "prop27", safe(prop27) },
        { "eVar65", safe(operatorAndphoneNum) },
    };
    // Here fromOrder is a flag, not the "Y" text of the cashier method. When true, the page is
    // still sent with eVar65 but without event, products and order number, so an order is not
    // counted a second time. The quantity is fixed at "1".
    if (!fromOrder) {
        record["events"] = "purchase";
        record["products"] = productString({ *kind, "1", safe(productPrice), "", pairs({ { "eVar50", *kind } }) });
        record["eVar11"] = safe(payNum);
    }
    TLAppCount::sendState(name, record);
}

void TLFMCMaiMa::stateMobileChargeGameOrderSuccessWithProp27(const Json&, const Json& gameId, const Json& buyNum,
    const Json& mianZhi, const Json& orderNo, const Json& gameName, const Json& quFu, const Json& fangshi,
    bool fromOrder, long)
{
    // Fixed text, equal to the name the cashier method builds for type 2.
    auto name = std::string("购物流程:游戏充值:订单成功页");
    Json record {
        { "channel", "游戏充值" },
        { "prop1", "购物流程:游戏充值" },
        { "prop2", "购物流程:订单成功页" },
        { "prop3", name },
        { "prop4", "购物流程" },
        { "prop6", "购物流程:游戏充值" },
    };
    if (!fromOrder) {
        // One order number fills three entries, so it is converted once.
        auto order = safe(orderNo);
        record["events"] = "purchase";
        record["products"]
            = productString({ safe(gameId), safe(buyNum), safe(mianZhi), "", pairs({ { "eVar29", "游戏充值" } }) });
        record["eVar5"] = colonPath({ "游戏充值", safe(fangshi) });
        record["eVar11"] = order;
        record["purchaseID"] = order;
        record["transactionID"] = order;
        // eVar50 holds the game name and quFu joined by an underscore, for example "A_B", whereas
        // the phone and data pages put the kind word there.
        record["eVar50"] = joined({ safe(gameName), safe(quFu) }, "_");
    }
    TLAppCount::sendState(name, record);
}

void TLFMCMaiMa::stateMobileChargeOrderListWithProp27(const Json& prop27)
{
    sendTopUpAccountState("我的途洛:手机订单", "手机订单页面", prop27);
}

void TLFMCMaiMa::stateMobileChargeGameOrderListWithProp27(const Json& prop27)
{
    sendTopUpAccountState("我的途洛:游戏订单", "游戏订单页面", prop27);
}

// The detail pages extend their list page's name by one level, "我的途洛:手机订单" becoming
// "我的途洛:手机订单:订单详情", so renaming a list means renaming its detail page too.
void TLFMCMaiMa::stateMobileChargeOrderDetailWithProp27(const Json& prop27)
{
    sendTopUpAccountState("我的途洛:手机订单:订单详情", "手机订单:订单详情页面", prop27);
}

void TLFMCMaiMa::stateMobileChargeGameOrderDetailWithProp27(const Json& prop27)
{
    sendTopUpAccountState("我的途洛:游戏订单:订单详情", "游戏订单:订单详情页面", prop27);
}
