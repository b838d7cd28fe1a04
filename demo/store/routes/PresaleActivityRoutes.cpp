// The demo store's presale activities, as the activity list, the home jumps and pushes open them: "PS1" of type 3
// (rules that fold, an HTML description for the rules screen, a tall poster and the hotline bar) and "PS2" of
// type 2 (a one-line rule and a short poster). Both present the presale laptop of the catalogue. An unknown
// activity is a failure.

#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"

#include <nlohmann/json.hpp>

#include <string>

namespace {

constexpr const char* presaleActivityPictures = "https://mobile.tulo.example/act/presale/";

std::string presaleActivityGoodsName()
{
    const auto* goods = DemoCatalogue::cartGoodsOfSku("1006001");
    auto name = goods ? DemoJson::text(*goods, "skuName") : std::string();
    return name.empty() ? std::string("新款笔记本电脑") : name;
}

Json presaleActivityInfo(const std::string& activityId)
{
    auto goods = presaleActivityGoodsName();
    if (activityId == "PS1")
        return { { "activityId", "PS1" }, { "activityType", "3" }, { "activityName", goods + " 预售专场" },
            { "activityRuleTitle", "预售规则" },
            { "activityTextDesc",
                // What the store does with an order whose balance is not paid in time: it is given up, its
                // deposit returned. A booking keeps the tier's price in force when its deposit was paid.
                "1.支付定金即可锁定预售价；2.尾款须在预售结束后三日内付清，逾期视为放弃，定金退回；"
                "3.阶梯价按支付定金时的预订人数计算；4.详询客服热线。" },
            { "activityDesc",
                "<p>支付定金锁定预售价，尾款在预售结束后三日内付清。</p><p>阶梯价按支付定金时的预订人数计算。</p>" },
            { "activityHtmlUrl", std::string(presaleActivityPictures) + "poster_tall.png" } };
    if (activityId == "PS2")
        return { { "activityId", "PS2" }, { "activityType", "2" }, { "activityName", goods + " 定金预订" },
            { "activityRuleTitle", "预售规则" }, { "activityTextDesc", "定金100元，尾款在预售结束后三日内付清。" },
            { "activityDesc", "<p>定金100元，尾款在预售结束后三日内付清。</p>" },
            { "activityHtmlUrl", std::string(presaleActivityPictures) + "poster.png" } };
    return {};
}

}

DEMO_STORE_ROUTES(presaleActivity)
{
    store.route("POST", "/mobile/promotion/homepageactivities/activitygoods/presellActivityGoods.jsp",
        DemoStore::Access::Anyone, [](const DemoCall& call, DemoState&) {
            auto info = presaleActivityInfo(DemoJson::text(call.body(), "activityId"));
            if (info.is_null())
                return DemoReply::failure("活动不存在");
            return DemoReply::json({ { "isSuccess", "Y" }, { "activityInfo", info } });
        });
}
