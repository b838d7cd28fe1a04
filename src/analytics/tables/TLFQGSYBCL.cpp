/*
 * Builds and sends the records of the flash-sale channel. A numeric type picks the fixed texts of
 * a page or of a tapped list, the caller's texts are added as further path levels, and the result
 * goes to TLAppCount as a state or an action. The type numbers of the page method and of the tap
 * method are separate scales: 1 and 2 are one page for the first but two different lists for the
 * second.
 */
#include "src/analytics/tables/TLFQGSYBCL.h"

#include "src/analytics/gateway/TLAppCount.h"
#include "src/analytics/tables/TrackingKit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

using namespace TrackingKit;

TULO_REGISTER_CLASS(TLFQGSYBCL)

namespace {

// The word of a row's time state; "" for any other text.
std::string flashSaleStateWord(const Json& timeState)
{
    // Comparing the Json itself lets null or a number simply fail to match, where extracting a
    // string first would throw.
    if (timeState == "已结束")
        return "往期精品回顾";
    if (timeState == "进行中")
        return "抢购进行时";
    if (timeState == "即将开始")
        return "开抢倒计时";
    return {};
}

}

void TLFQGSYBCL::qiangGouSYTrackStateBCLWithPageType(
    long pageType, const Json&, const Json& tagName, const Json& strProp27)
{
    std::string page;
    std::string path;
    std::string title;
    if (pageType == 0) {
        // The page name holds the level "首页" and the path does not. For a tag "A" they are
        // "抢购:首页:精品速抢:A" and "抢购:精品速抢:A".
        page = colonPath({ "抢购", "首页", "精品速抢", safe(tagName) });
        path = colonPath({ "抢购", "精品速抢", safe(tagName) });
        title = "抢购精品速抢";
    } else if (pageType == 1 || pageType == 2) {
        page = "抢购:首页:品牌疯抢";
        path = "抢购:品牌疯抢";
        title = "抢购品牌疯抢";
    } else {
        page = "抢购:首页:我的提醒";
        path = "抢购:我的提醒";
        title = "抢购我的提醒";
    }
    TLAppCount::sendState(page,
        {
            { "channel", "抢购" },
            { "prop1", "抢购:首页" },
            { "prop2", path },
            { "prop3", path },
            { "prop4", "列表:商品" },
            { "prop6", title },
            { "prop27", safe(strProp27) },
        });
}

void TLFQGSYBCL::trackActionBCL(
    long type, const Json& promName, const Json& timeState, const Json& touchTitle, const Json& skuId)
{
    auto state = flashSaleStateWord(timeState);
    // The check has to come before get, which throws when the value is not a string.
    auto title = isNonEmptyString(touchTitle) ? touchTitle.get<std::string>() : std::string("商品");
    std::string name;
    std::string element;
    switch (type) {
    case 2:
        // Only this list puts the promotion into the action name. For "A", a running sale and no
        // title, the element is "抢购:首页:品牌疯抢:A:抢购进行时:商品".
        name = colonPath({ "抢购", "首页", "品牌疯抢", safe(promName) });
        element = colonPath({ name, state, title });
        break;
    case 1:
        name = "抢购:首页:品牌疯抢";
        element = "抢购:首页:品牌疯抢:商品";
        break;
    case 0:
        name = "抢购:首页:精品速抢";
        // Without a known time state the title is dropped too, and the element is just the page.
        // With "即将开始" and the title "A" it is "抢购:首页:精品速抢:开抢倒计时:A".
        element = state.empty() ? name : colonPath({ name, state, title });
        break;
    default:
        name = "抢购:首页:我的提醒";
        element = colonPath({ name, state, title });
        break;
    }
    // The plain "products" key, as the channel's reports have always carried it.
    TLAppCount::sendAction(name, { { "eVar39", element }, { "products", ";" + safe(skuId) + ";;;;eVar50=抢购" } });
}

void TLFQGSYBCL::trackStateQGBrandsBCL(const Json& promName, long)
{
    // The promotion appears in the page name alone. The levels below are fixed, so they are the
    // same for every brand list.
    TLAppCount::sendState(colonPath({ "抢购", "品牌疯抢", safe(promName) }),
        {
            { "channel", "抢购" },
            { "prop1", "抢购" },
            { "prop2", "抢购:品牌疯抢" },
            { "prop3", "抢购:品牌疯抢" },
            { "prop4", "列表:商品" },
            { "prop6", "抢购品牌疯抢页" },
            { "prop27", "抢购:品牌疯抢" },
        });
}
