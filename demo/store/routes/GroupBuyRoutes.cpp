// The group-buy goods page: the detail of five activities on the catalogue's T-shirt ("TG1" with three SKUs, one
// sold out, its slogan in bold with a promotion word and twelve reviews; "TG2" with one SKU;
// "TG3" starting 65 seconds after the store first showed it; "TG4" ended; "TG5" being updated, with no goods),
// each at the sale state and time left of the activity's own calendar, as the channel's lists show it,
// the stock of the delivery area for the page and for its SKU sheet, and the single-item add of an account that is
// not activated. Registered after the single-item fill order's routes, whose add it passes other calls on to.

#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoActivitySales.h"
#include "demo/store/routes/DemoAppraise.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/GroupBuyChannelRoutes.h"

#include "platform/core/NSFileManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace {

constexpr const char* groupBuyPictures = "https://m.tulo.example/pictures/product/";
// The catalogue's goods of the SKU at the activity's price, sale state, time left and per-person limit; a SKU of an
// activity on sale with no pieces left is sold out.
Json groupBuySku(DemoState& state, const GroupBuyChannelDemo::Activity& activity, const char* skuID,
    const char* colour, const char* size, const char* price)
{
    const auto& activityId = activity.itemId;
    bool isSoldOut = DemoActivitySales::offerLeft(state, "2", activityId, skuID) == 0;
    int saleState = isSoldOut && activity.saleState == 1 ? 2 : activity.saleState;
    const auto* goods = DemoCatalogue::cartGoodsOfSku(skuID);
    std::string name = goods ? DemoCatalogue::goodsNameOf(*goods) : "团购商品";
    std::string goodsNo = goods ? DemoJson::text(*goods, "goodsNo") : "";
    std::string regular = goods ? DemoJson::text(*goods, "price") : "";
    std::string picture
        = std::string(groupBuyPictures) + "P1001-" + (std::string(colour) == "白色" ? "white" : "black") + ".png";
    return { { "skuID", skuID }, { "goodsNo", goodsNo }, { "grouponActivityId", activityId },
        { "skuName", name + " " + colour + " " + size }, { "skuGrouponPriceDesc", std::string("¥") + price },
        { "skuGrouponBuyPrice", price }, { "skuOriginalPriceDesc", "¥" + regular }, { "skuPriceDesc", "¥" + regular },
        { "saleState", saleState }, { "everyoneLimitBuyNum", GroupBuyChannelDemo::perPersonLimit },
        { "boughtNum", GroupBuyChannelDemo::boughtCount(state, activityId) }, { "appraiseCount", 12 },
        { "highPraise", 97.6 }, { "toBeginTime", activity.toBeginSeconds },
        { "ramainTime", activity.remainingSeconds }, { "ad", "" },
        { "skuThumbImgUrl", picture }, { "csUrl", "https://m.tulo.example/groupon/" + activityId + ".html" },
        { "goodsShareUrl", "https://m.tulo.example/groupon/" + activityId + ".html" }, { "firstCategoryName", "服饰" },
        { "secondCategoryName", "男装" }, { "thirdCategoryName", "T恤" },
        { "attributeList",
            Json::array(
                { { { "saName", "颜色" }, { "saValue", colour } }, { { "saName", "尺码" }, { "saValue", size } } }) },
        { "goodsImgUrlList",
            Json::array({ { { "sourceImgUrl", picture }, { "thumbImgUrl", picture } },
                { { "sourceImgUrl", std::string(groupBuyPictures) + "P1001-white.png" },
                    { "thumbImgUrl", std::string(groupBuyPictures) + "P1001-white.png" } } }) } };
}

Json groupBuyProperties(const std::string& chosenColour, const std::string& chosenSize)
{
    auto values = [](std::initializer_list<const char*> titles, const std::string& chosen) {
        Json list = Json::array();
        for (const auto* title : titles)
            list.push_back({ { "title", title }, { "target", chosen == title ? "Y" : "N" } });
        return list;
    };
    return Json::array({ { { "attrName", "颜色" }, { "attrList", values({ "黑色", "白色" }, chosenColour) } },
        { { "attrName", "尺码" }, { "attrList", values({ "M", "L" }, chosenSize) } } });
}

Json groupBuyNewestReview()
{
    return { { "userName", "t***8" }, { "memberIcon", std::string(groupBuyPictures) + "avatar.png" },
        { "gradeImage", std::string(groupBuyPictures) + "level.png" },
        { "appraiseSummary", "面料舒服，团购很划算。" } };
}

// The detail of the activity; nothing for one the store does not know.
Json groupBuyDetail(const std::string& activityId, DemoState& state)
{
    Json reply = { { "isSuccess", "Y" }, { "isBbc", "N" }, { "salesPropertyList", Json::array() },
        { "skuList", Json::array() } };
    if (activityId == "TG5")
        return reply;
    auto activity = GroupBuyChannelDemo::activity(state, activityId);
    if (!activity)
        return Json();
    if (activityId == "TG1") {
        auto first = groupBuySku(state, *activity, "1001001", "黑色", "M", "79.00");
        first["ad"] = "<b>纯棉舒适</b>&nbsp;夏日必备";
        first["promWords"] = GroupBuyChannelDemo::deliveryWords(activity);
        first["skuOriginalPriceDesc"] = "¥ 0 ";
        auto soldOut = groupBuySku(state, *activity, "1001002", "黑色", "L", "79.00");
        auto white = groupBuySku(state, *activity, "1001004", "白色", "M", "69.00");
        white["skuOriginalPriceDesc"] = "¥0.00";
        // By activity the last entry is shown first.
        reply["skuList"] = Json::array({ soldOut, white, first });
        reply["salesPropertyList"] = groupBuyProperties("黑色", "M");
        reply["newestGoodAppraise"] = groupBuyNewestReview();
    } else if (activityId == "TG2") {
        reply["skuList"] = Json::array({ groupBuySku(state, *activity, "1001005", "白色", "L", "59.00") });
        reply["salesPropertyList"] = groupBuyProperties("白色", "L");
    } else {
        reply["skuList"] = Json::array({ groupBuySku(state, *activity, activity->skuID.c_str(),
            activity->colour.c_str(), activity->size.c_str(), activity->price.c_str()) });
    }
    DemoActivitySales::markShopOfSku(reply, activity->skuID);
    // The goods' own review count and grades, as its goods page and lists show them.
    DemoAppraise::showChannelReviews(state, reply);
    return reply;
}

Json groupBuyBody(const DemoCall& call)
{
    auto body = call.body();
    return body.is_object() ? body : Json::object();
}

Json groupBuyAsked(const Json& body)
{
    auto list = body.value("goodsList", Json());
    return list.is_array() && !list.empty() && list[0].is_object() ? list[0] : Json::object();
}

// The stock of a group-buy SKU in any area: the pieces its activity has left, as its single cart sells them,
// delivered tomorrow, every service, sent by the shop that sells it under that shop's freight rule.
Json groupBuyStock(DemoState& state, const Json& asked)
{
    // The page names its activity "activityId", its SKU sheet "grouponActivityId".
    auto activityId = DemoJson::text(asked, "activityId");
    if (activityId.empty())
        activityId = DemoJson::text(asked, "grouponActivityId");
    auto skuID = DemoJson::text(asked, "skuID");
    auto left = DemoActivitySales::piecesLeft(state, "2", activityId, skuID).value_or(0);
    const auto* goods = DemoCatalogue::cartGoodsOfSku(skuID);
    const auto* shop = DemoActivitySales::shopOfSku(skuID);
    auto freight = shop
        ? "由" + std::string(shop->name) + "发货并提供售后服务，" + GroupBuyChannelDemo::shopDeliveryWords
        : std::string("由Tulo发货并提供售后服务，满99元免运费");
    return { { "skuID", skuID }, { "goodsNo", goods ? DemoJson::text(*goods, "goodsNo") : "" }, { "stockState", left > 0 ? "Y" : "N" },
        { "stockStateDesc", left > 0 ? "有货" : "无货" }, { "stockNum", std::to_string(left) },
        { "stockNumDesc", "库存" + std::to_string(left) + "件" },
        { "expDeliveryTime", "明天送达" }, { "isPreSell", "N" }, { "freightLH", freight },
        { "supportService",
            Json::array({ { { "serviceType", 0 } }, { { "serviceType", 1 } }, { { "serviceType", 2 } } }) },
        { "promList", Json::array() } };
}

bool groupBuyIsNotActivated(const DemoCall& call, DemoState& state)
{
    auto& users = state.section("accountSecurity")["users"];
    if (users.is_object() && users.contains(call.user) && DemoJson::text(users[call.user], "isActivated") == "N")
        return true;
    for (const auto& account : JsonShape::arrayAt(DemoJson::dataFile("/account/demoAccount.json"), "accounts")) {
        if (DemoJson::text(account, "loginName") == call.user)
            return DemoJson::text(account.value("profile", Json::object()), "isActivated") == "N";
    }
    return false;
}

}

const DemoCatalogue::Shop* DemoActivitySales::shopOfSku(const std::string& skuID)
{
    const auto* goods = DemoCatalogue::cartGoodsOfSku(skuID);
    return goods ? DemoCatalogue::shopSelling(*goods) : nullptr;
}

void DemoActivitySales::markShopOfSku(Json& reply, const std::string& skuID)
{
    if (!DemoCatalogue::cartGoodsOfSku(skuID))
        return;
    const auto* shop = shopOfSku(skuID);
    reply["isBbc"] = shop ? "Y" : "N";
    if (!shop) {
        reply.erase("bbcShopInfo");
        for (auto& entry : reply["skuList"])
            entry.erase("bbcShopId");
        return;
    }
    std::string id = shop->id;
    reply["bbcShopInfo"] = { { "isOn", "Y" }, { "bbcShopId", id }, { "bbcShopName", shop->name }, { "shopType", "2" },
        { "shopLevel", shop->score }, { "fnShopUrl", "https://m.tulo.example/shop-" + id + ".html" } };
    for (auto& entry : reply["skuList"])
        entry["bbcShopId"] = id;
}

Json DemoActivitySales::groupBuyPageSku(DemoState& state, const std::string& activityId, const std::string& skuID)
{
    auto detail = groupBuyDetail(activityId, state);
    if (!detail.is_object())
        return nullptr;
    auto entry = pageSku(detail, skuID);
    return entry.is_null() ? Json::object() : entry;
}

DEMO_STORE_ROUTES(groupBuy)
{
    store.route("POST", "/mobile/groupon/grouponSearch/detaildisplay/newGroupOnDetailDisplay.jsp",
        DemoStore::Access::Anyone, [](const DemoCall& call, DemoState& state) {
            auto detail = groupBuyDetail(DemoJson::text(groupBuyBody(call), "salePromoItemId"), state);
            if (detail.is_null())
                return DemoReply::failure("该团购活动不存在");
            return DemoReply::json(detail);
        });
    // The page asks with "itemFlag" 3; the goods page's own asks go on to its route.
    const std::string stockPath = "/mobile/product/newInventoryInquiry.jsp";
    auto goodsPageStock = store.routeHandler("POST", stockPath);
    store.route("POST", stockPath, DemoStore::Access::Anyone, [goodsPageStock](const DemoCall& call, DemoState& state) {
        auto asked = groupBuyAsked(groupBuyBody(call));
        if (DemoJson::text(asked, "itemFlag") != "3")
            return goodsPageStock ? goodsPageStock(call, state) : DemoReply::failure("未查询到相关价格");
        return DemoReply::json(
            { { "isSuccess", "Y" }, { "stockList", Json::array({ groupBuyStock(state, asked) }) } });
    });
    store.route("POST", "/mobile/product/inventoryInquiry.jsp", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState& state) {
            auto asked = groupBuyAsked(groupBuyBody(call));
            return DemoReply::json({ { "isSuccess", "Y" },
                { "stockList", Json::array({ groupBuyStock(state, asked) }) } });
        });
    const std::string addPath = "/mobile/order/cart/cartSingleAdd.jsp";
    auto singleAdd = store.routeHandler("POST", addPath);
    store.route("POST", addPath, DemoStore::Access::Anyone, [singleAdd](const DemoCall& call, DemoState& state) {
        // A group buy of the channel is sold while its activity is on sale, as its page's button says.
        if (DemoJson::text(groupBuyBody(call), "businessType") == "2" && !call.user.empty()) {
            auto activity = GroupBuyChannelDemo::activity(state, DemoJson::text(groupBuyBody(call), "salePromoItem"));
            if (activity && activity->saleState != 1)
                return DemoReply::failure("该商品不在活动中");
        }
        if (DemoJson::text(groupBuyBody(call), "businessType") == "2" && !call.user.empty()
            && groupBuyIsNotActivated(call, state)) {
            auto reply = DemoReply::failure("您的账户尚未激活，请先激活");
            auto failure = JsonDescription::parse(reply.body).value_or(Json::object());
            failure["isActivated"] = "N";
            reply.body = JsonDescription::jsonText(failure);
            return reply;
        }
        return singleAdd ? singleAdd(call, state) : DemoReply::failure("该商品不在活动中");
    });
}
