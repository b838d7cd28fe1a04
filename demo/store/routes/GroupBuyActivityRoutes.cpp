// The goods of the group-buy activities: "GB10" with two lines of rules and its own colours over a tiled picture;
// "GB11" with rules long enough to sit behind the bar's rules button and their page text; any other activity has
// none. Both list the store's group buys, each as its goods page shows it, in pages of the asked size.

#include "demo/store/DemoStore.h"
#include "demo/store/routes/GroupBuyChannelRoutes.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace {

Json activityGoodsPage(DemoState& state, const std::string& activityId, long long page, long long size)
{
    bool isWinter = activityId == "GB10";
    bool isKnown = isWinter || activityId == "GB11";
    auto activities = isKnown ? GroupBuyChannelDemo::activities(state) : std::vector<GroupBuyChannelDemo::Activity>();
    long long total = static_cast<long long>(activities.size());
    Json list = Json::array();
    for (long long k = (page - 1) * size; k < page * size && k < total; ++k) {
        const auto& activity = activities[static_cast<size_t>(k)];
        list.push_back({ { "salePromoItemId", activity.itemId }, { "skuName", activity.name },
            { "skuThumbImgUrl", activity.picture }, { "skuGrouponBuyPrice", activity.price },
            { "skuOriginalPrice", activity.regularPrice } });
    }
    // The rules state the limit the goods pages show and the add refuses beyond; a coupon may still be used on a
    // group buy's fill order, so the rules promise nothing about other offers.
    auto limit = std::to_string(GroupBuyChannelDemo::perPersonLimit);
    Json info = { { "activityName", isWinter ? "冬日团购节" : "年货团购会" } };
    Json extend = Json::object();
    if (isWinter) {
        info["activityRuleTitle"] = "活动规则";
        info["activityTextDesc"] = "1. 活动期间每人每件限购" + limit + "件；\n2. 团购价仅限活动期间有效。";
        extend = { { "bgColor", "c8283c" }, { "bgImgUrl", "https://m.tulo.example/pictures/groupbuy/activity-bg.png" },
            { "goodsBorderColor", "ffd200" }, { "goodsbgColor", "b41e32" }, { "skuNameColor", "ffffff" },
            { "skuOrgPriceColor", "ffc8c8" }, { "promPriceColor", "ffd200" } };
    } else if (isKnown) {
        info["activityRuleTitle"] = "年货规则";
        info["activityTextDesc"] = "1. 活动时间：腊月初八至除夕；\n2. 每件商品每人限购" + limit
            + "件；\n3. 团购价仅限活动期间有效；\n4. 商品售完即止；\n5. 支持七天无理由退货；\n6. "
              "活动最终解释权归途洛所有。";
        info["activityDesc"] = "<p>年货团购会：腊月初八至除夕，每件商品每人限购" + limit + "件，售完即止。</p>";
        extend = { { "bgColor", "not-a-colour" } };
    }
    return { { "isSuccess", "Y" }, { "activityInfo", info }, { "activityExtendAttr", extend },
        { "grouponBuyList", list } };
}

}

DEMO_STORE_ROUTES(groupBuyActivity)
{
    store.route("POST", "/mobile/promotion/homepageactivities/activitygoods/groupOnActivityGoods.jsp",
        DemoStore::Access::Anyone, [](const DemoCall& call, DemoState& state) {
            auto body = call.body();
            auto page = std::max(1LL, DemoJson::number(body, "currentPage", 1));
            auto size = std::clamp(DemoJson::number(body, "pageSize", 10), 1LL, 50LL);
            return DemoReply::json(activityGoodsPage(state, DemoJson::text(body, "activityId"), page, size));
        });
}
