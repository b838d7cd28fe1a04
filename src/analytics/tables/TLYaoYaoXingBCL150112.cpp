/*
 * Builds the page-state and action records of one game channel and hands them to TLAppCount. Both
 * page methods start from the same base record under their own page name, and the first adds two
 * entries for one particular previous page. The prize action turns a return code into a single
 * eVar39 text. Nothing is kept between calls, so the methods need no order.
 */
#include "src/analytics/tables/TLYaoYaoXingBCL150112.h"

#include "src/analytics/gateway/TLAppCount.h"
#include "src/analytics/tables/TrackingKit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

using namespace TrackingKit;

TULO_REGISTER_CLASS(TLYaoYaoXingBCL150112)

namespace {

Json yaoYaoXingPageData(const std::string& name, const Json& prop27)
{
    // The name goes into prop2 and prop3 here while the caller also passes it as the state's name,
    // so both must come from the same string.
    return {
        { "channel", "摇摇星" },
        { "prop1", "摇摇星" },
        { "prop2", name },
        { "prop3", name },
        { "prop4", "摇摇星" },
        { "prop6", "摇摇星" },
        { "prop27", safe(prop27) },
    };
}

// The eVar39 text of a prize by its return code; "" for an unknown code.
std::string yaoYaoXingPrizeText(const Json& prize)
{
    // Used by codes 1 to 4: with code 3 and an amount of "10" the text is "摇摇星:奖品:蓝券10元".
    auto amount = JsonField::description(prize, "amount");
    switch (JsonDescription::intValue(prize.value("priceReturnCode", Json()))) {
    case 0:
        return "摇摇星:未中奖";
    case 1:
        return format("摇摇星:奖品:店铺券%@元", { amount });
    case 2:
        return format("摇摇星:奖品:品牌券%@元", { amount });
    case 3:
        return format("摇摇星:奖品:蓝券%@元", { amount });
    case 4:
        return format("摇摇星:奖品:红券%@元", { amount });
    // Ends in a no-break space, as the reports have always carried it.
    case 5:
        return "摇摇星:奖品:再抽一次\u00a0";
    // A "goodBean" that is no dictionary gives an empty goods number.
    case 6:
        return format("摇摇星:奖品:商品推荐%@", { JsonField::description(prize.value("goodBean", Json()), "goodsNo") });
    default:
        return {};
    }
}

}

void TLYaoYaoXingBCL150112::yaoYaoXingShow(const Json& prop27)
{
    static const std::string name = "摇摇星:首页";
    auto data = yaoYaoXingPageData(name, prop27);
    // A null prop27 compares unequal to the text, so it needs no check of its own.
    if (prop27 == "主页") {
        data["eVar3"] = "首页:摇摇星";
        data["eVar38"] = "首页:摇摇星";
    }
    TLAppCount::sendState(name, data);
}

void TLYaoYaoXingBCL150112::yaoYaoxingWinPrize(const Json& prop27)
{
    static const std::string name = "摇摇星:奖品页";
    TLAppCount::sendState(name, yaoYaoXingPageData(name, prop27));
}

void TLYaoYaoXingBCL150112::yaoYaoxingWinPrizeAction(const Json& prize)
{
    // The lookups by key in yaoYaoXingPrizeText need an object; value() of the JSON library throws
    // on other types.
    if (!prize.is_object())
        return;
    // An unknown return code still sends the action, with an empty eVar39.
    TLAppCount::sendAction("摇摇星:奖品页", { { "eVar39", yaoYaoXingPrizeText(prize) } });
}
