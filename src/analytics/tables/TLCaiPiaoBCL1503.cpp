/*
 * Builds the lottery page-state records and sends them through TLAppCount. Each page has a static
 * form, which makes a new tracker and calls the instance form on it; the instance form builds the
 * record and ends in send. Because send returns the same tracker and overwrites pageName, a
 * tracker used for several pages holds the name of the last one.
 */
#include "src/analytics/tables/TLCaiPiaoBCL1503.h"

#include "src/analytics/gateway/TLAppCount.h"
#include "src/analytics/tables/TrackingKit.h"

#include "platform/core/Decimal.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"

#include <nlohmann/json.hpp>

using namespace TrackingKit;

TULO_REGISTER_CLASS(TLCaiPiaoBCL1503, TULO_PROPERTY(pageName))

namespace {

constexpr const char* lotteryChannel = "彩票";
constexpr const char* defaultLotteryName = "双色球";

// The text check comes before the typed read, so null, a number or "" takes the fallback and never
// reaches get.
std::string lotteryNameOr(const Json& name, std::string_view fallback)
{
    return isNonEmptyString(name) ? name.get<std::string>() : std::string(fallback);
}

// An amount of the order parameters, a number or a text; anything unreadable counts as zero.
Decimal lotteryAmount(const Json& order, const char* key)
{
    // Reads the value through its text form, so numbers and texts take the same path. An
    // unreadable amount must become zero here, since a NaN would carry over into the sum of the
    // order and lose the readable amount too.
    auto amount = Decimal::fromString(JsonField::description(order, key));
    return amount.isNaN() ? Decimal::zero() : amount;
}

}

Ref<TLCaiPiaoBCL1503> TLCaiPiaoBCL1503::send(const std::string& page, const Json& data)
{
    TLAppCount::sendState(page, data);
    pageName = page;
    return self<TLCaiPiaoBCL1503>();
}

// With a null lottery name and the label "投注页", the page, prop2 and prop3 are "彩票:投注页:双色球", prop1
// is "彩票:投注页" and prop4 is "彩票:双色球".
Ref<TLCaiPiaoBCL1503> TLCaiPiaoBCL1503::sendNamedPage(
    const Json& lotteryName, const char* label, const char* title, const Json& prop27)
{
    auto name = lotteryNameOr(lotteryName, defaultLotteryName);
    auto page = colonPath({ lotteryChannel, label, name });
    return send(page,
        {
            { "channel", lotteryChannel },
            { "prop1", colonPath({ lotteryChannel, label }) },
            { "prop2", page },
            { "prop3", page },
            { "prop4", colonPath({ lotteryChannel, name }) },
            { "prop6", title },
            { "prop27", safe(prop27) },
        });
}

Ref<TLCaiPiaoBCL1503> TLCaiPiaoBCL1503::sendCaiPiaoHomeBCL(const Json& prop27)
{
    return std::make_shared<TLCaiPiaoBCL1503>()->sendCaiPiaoHomeBCLOnSelf(prop27);
}

Ref<TLCaiPiaoBCL1503> TLCaiPiaoBCL1503::sendCaiPiaoHomeBCLOnSelf(const Json& prop27)
{
    // A missing referrer becomes "主页" and so also counts as an entry from the home page.
    auto referrer = lotteryNameOr(prop27, "主页");
    // Only the referrer "主页" fills the entry path; for any other one eVar3 and eVar38 are still in
    // the record, as "".
    auto entry = referrer == "主页" ? std::string("首页:彩票") : std::string();
    auto page = colonPath({ lotteryChannel, "彩票大厅", "首页" });
    return send(page,
        {
            { "channel", lotteryChannel },
            { "prop1", "彩票:彩票大厅" },
            { "prop2", page },
            { "prop3", page },
            { "prop4", "彩票首页" },
            { "prop6", "彩票首页" },
            { "prop27", referrer },
            { "eVar3", entry },
            { "eVar38", entry },
        });
}

Ref<TLCaiPiaoBCL1503> TLCaiPiaoBCL1503::sendPickNumBCL(const Json& lotteryName, const Json& prop27)
{
    return std::make_shared<TLCaiPiaoBCL1503>()->sendPickNumBCLProp27(lotteryName, prop27);
}

Ref<TLCaiPiaoBCL1503> TLCaiPiaoBCL1503::sendPickNumBCLProp27(const Json& lotteryName, const Json& prop27)
{
    // The label becomes part of the page paths, while the title goes to prop6 alone.
    return sendNamedPage(lotteryName, "选号首页", "彩票选号页面", prop27);
}

Ref<TLCaiPiaoBCL1503> TLCaiPiaoBCL1503::sendCaiPiaoBetBCL(const Json& lotteryName, const Json& prop27)
{
    return std::make_shared<TLCaiPiaoBCL1503>()->sendCaiPiaoBetBCLProp27(lotteryName, prop27);
}

Ref<TLCaiPiaoBCL1503> TLCaiPiaoBCL1503::sendCaiPiaoBetBCLProp27(const Json& lotteryName, const Json& prop27)
{
    return sendNamedPage(lotteryName, "投注页", "彩票投注页面", prop27);
}

Ref<TLCaiPiaoBCL1503> TLCaiPiaoBCL1503::sendOrderSuccessBCL(const Json& order, const Json& prop27)
{
    return std::make_shared<TLCaiPiaoBCL1503>()->sendOrderSuccessBCLProp27(order, prop27);
}

Ref<TLCaiPiaoBCL1503> TLCaiPiaoBCL1503::sendOrderSuccessBCLProp27(const Json& order, const Json& prop27)
{
    auto escaped = JsonField::description(order, "lotteryType");
    // A text that cannot be unescaped becomes "" and then takes the default name, just as an empty
    // type does.
    std::string type = Text::percentUnescape(escaped).value_or(std::string());
    if (type.empty())
        type = defaultLotteryName;
    // Summed exactly: single precision would turn 9999999.99 into 10000000.00.
    auto amount = formatDecimalTwoPlaces(lotteryAmount(order, "pay") + lotteryAmount(order, "paied"));
    // Type "双色球", num "2", pay "10" and paied "5.5" give "双色球;2;15.50;eVar50=彩票": both amounts are
    // added, then written with two decimals. The semicolons separate the fields, so their order
    // matters.
    auto products = joined({ type, JsonField::description(order, "num"), amount, "eVar50=彩票" }, ";");
    // The page name, prop2 and prop3 are three different paths. For "双色球" the page is
    // "购物流程:彩票:订单成功页:双色球", prop2 drops "彩票", and prop3 has "彩票流程" in its place.
    return send(colonPath({ "购物流程", lotteryChannel, "订单成功页", type }),
        {
            { "channel", lotteryChannel },
            { "prop1", "购物流程:彩票流程" },
            { "prop2", colonPath({ "购物流程", "订单成功页", type }) },
            { "prop3", colonPath({ "购物流程", "彩票流程", "订单成功页", type }) },
            { "prop4", "购物流程" },
            { "prop6", "订单成功页" },
            { "&&events", "purchase" },
            { "&&products", products },
            { "eVar5", JsonField::description(order, "payType") },
            { "eVar11", JsonField::description(order, "orderId") },
            { "prop27", safe(prop27) },
        });
}

Ref<TLCaiPiaoBCL1503> TLCaiPiaoBCL1503::sendPaySuccessBCL(const Json& lotteryName, const Json& prop27)
{
    return std::make_shared<TLCaiPiaoBCL1503>()->sendPaySuccessBCLProp27(lotteryName, prop27);
}

Ref<TLCaiPiaoBCL1503> TLCaiPiaoBCL1503::sendPaySuccessBCLProp27(const Json& lotteryName, const Json& prop27)
{
    // Used as it comes, unlike the order's type: unescaping a decoded name again could change one
    // that contains a percent sign.
    auto name = lotteryNameOr(lotteryName, defaultLotteryName);
    auto paths = colonPath({ "支付流程", lotteryChannel, "支付成功页", name });
    // The page name is built apart from prop2 and prop3: for "双色球" it is "彩票支付流程:支付成功:双色球", while
    // both props hold "支付流程:彩票:支付成功页:双色球". pageName keeps the former.
    return send(colonPath({ "彩票支付流程", "支付成功", name }),
        {
            { "channel", lotteryChannel },
            { "prop1", "支付流程:彩票:支付成功页" },
            { "prop2", paths },
            { "prop3", paths },
            { "prop4", "支付流程" },
            { "prop6", "支付成功页" },
            { "prop27", safe(prop27) },
        });
}
