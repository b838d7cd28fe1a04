// The goods of the group-buy activities: "GB10" with 23 goods in pages of the asked size (10, 10 and 3), two lines
// of rules and its own colours over a tiled picture; "GB11" with rules long enough to sit behind the bar's rules
// button, their page text and five goods; any other activity has none.

#include "demo/store/DemoStore.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace {

constexpr const char* activityGoodsPictures = "https://m.tulo.example/pictures/product/";

Json activityGoodsPage(const std::string& activityId, long long page, long long size)
{
    bool isWinter = activityId == "GB10";
    long long total = isWinter ? 23 : activityId == "GB11" ? 5 : 0;
    static const char* items[] = { "TG1", "TG2", "TG3", "TG4", "TG5" };
    static const char* pictures[] = { "P1001-black.png", "P1002.png", "P1003.png", "P1005.png", "P1006.png" };
    Json list = Json::array();
    for (long long k = (page - 1) * size; k < page * size && k < total; ++k)
        list.push_back({ { "salePromoItemId", items[k % 5] },
            { "skuName", std::string(isWinter ? "冬日团购好物 " : "年货团购 ") + std::to_string(k + 1) },
            { "skuThumbImgUrl", std::string(activityGoodsPictures) + pictures[k % 5] },
            { "skuGrouponBuyPrice", std::to_string(59 + k * 10) + ".00" },
            { "skuOriginalPrice", k % 4 == 3 ? std::to_string(59 + k * 10) + ".00" : std::to_string(99 + k * 10) } });
    Json info = { { "activityName", isWinter ? "冬日团购节" : "年货团购会" } };
    Json extend = Json::object();
    if (isWinter) {
        info["activityRuleTitle"] = "活动规则";
        info["activityTextDesc"] = "1. 活动期间每人每件限购2件，超出部分按原价结算；\n2. 团购商品不与其他优惠同享。";
        extend = { { "bgColor", "c8283c" }, { "bgImgUrl", "https://m.tulo.example/pictures/groupbuy/activity-bg.png" },
            { "goodsBorderColor", "ffd200" }, { "goodsbgColor", "b41e32" }, { "skuNameColor", "ffffff" },
            { "skuOrgPriceColor", "ffc8c8" }, { "promPriceColor", "ffd200" } };
    } else if (total > 0) {
        info["activityRuleTitle"] = "年货规则";
        info["activityTextDesc"] = "1. 活动时间：腊月初八至除夕；\n2. 每件商品每人限购一件；\n3. "
                                   "团购价仅限活动期间有效；\n4. 商品售完即止；\n5. 支持七天无理由退货；\n6. "
                                   "活动最终解释权归途洛所有。";
        info["activityDesc"] = "<p>年货团购会：腊月初八至除夕，每件商品每人限购一件，售完即止。</p>";
        extend = { { "bgColor", "not-a-colour" } };
    }
    return { { "isSuccess", "Y" }, { "activityInfo", info }, { "activityExtendAttr", extend },
        { "grouponBuyList", list } };
}

}

DEMO_STORE_ROUTES(groupBuyActivity)
{
    store.route("POST", "/mobile/promotion/homepageactivities/activitygoods/groupOnActivityGoods.jsp",
        DemoStore::Access::Anyone, [](const DemoCall& call, DemoState&) {
            auto body = call.body();
            auto page = std::max(1LL, DemoJson::number(body, "currentPage", 1));
            auto size = std::clamp(DemoJson::number(body, "pageSize", 10), 1LL, 50LL);
            return DemoReply::json(activityGoodsPage(DemoJson::text(body, "activityId"), page, size));
        });
}
