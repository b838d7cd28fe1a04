/*
 * Names the category screens for analytics in two ways: the three void methods send their records
 * to TLAppCount at once, while the two that return Json leave the sending to the caller. Names are
 * colon paths built from level texts passed through safe, so a null level becomes an empty level.
 * No state is shared between calls.
 */
#include "src/analytics/tables/TL_FL_BCL.h"

#include "src/analytics/gateway/TLAppCount.h"
#include "src/analytics/tables/TrackingKit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

using namespace TrackingKit;

TULO_REGISTER_CLASS(TL_FL_BCL)

void TL_FL_BCL::trackStateWithYiJiName(const Json& yiJiName, bool isShouYeFrom, const Json& prop27)
{
    // With "手机" the name is "商品列表:分类浏览:手机"; the overload without the bool gives "商品列表:手机".
    // Dropping that argument therefore reports a different page.
    auto name = colonPath({ "商品列表", "分类浏览", safe(yiJiName) });
    Json data {
        { "channel", "商品列表" },
        { "prop1", "商品列表" },
        { "prop2", "商品列表:分类浏览" },
        { "prop3", name },
        { "prop4", "列表:商品" },
        { "prop6", "商品列表导航页" },
        { "prop27", safe(prop27) },
    };
    // Otherwise both keys are absent from the record, not empty.
    if (isShouYeFrom) {
        data["eVar3"] = "首页:底部导航:商品列表";
        data["eVar38"] = "首页:底部导航:商品列表";
    }
    TLAppCount::sendState(name, data);
}

void TL_FL_BCL::trackStateWithYiJiName(const Json& yiJiName, const Json& prop27)
{
    auto name = colonPath({ "商品列表", safe(yiJiName) });
    TLAppCount::sendState(name,
        {
            { "channel", "商品列表" },
            { "prop1", name },
            { "prop2", name },
            { "prop3", name },
            { "prop4", "列表:商品" },
            { "prop6", "一级列表页" },
            { "prop27", safe(prop27) },
        });
}

void TL_FL_BCL::yuYinShouSuoActionBCLWithYiJiName(const Json& yiJiName)
{
    // The same path as the navigation page's state, so the tap falls under that page.
    TLAppCount::sendAction(
        colonPath({ "商品列表", "分类浏览", safe(yiJiName) }), { { "eVar39", "分类浏览:语音搜索" } });
}

Json TL_FL_BCL::trackStateBCLLeiBiaoYePinPanWithYiJiName(const Json& yiJiName, const Json& sanJiName)
{
    auto first = safe(yiJiName);
    auto brand = safe(sanJiName);
    // The empty last level is what puts the closing ":" on prop3: "手机" and "X" give
    // "商品列表:手机:推荐品牌:X:", while pageName ends at "X".
    return {
        { "pageName", colonPath({ "商品列表", first, "推荐品牌", brand }) },
        { "channel", "商品列表" },
        { "prop1", colonPath({ "商品列表", first }) },
        { "prop2", colonPath({ "商品列表", first, "推荐品牌" }) },
        { "prop3", colonPath({ "商品列表", first, "推荐品牌", brand, "" }) },
        { "prop4", "列表:商品" },
        { "prop6", "三级列表页" },
    };
}

Json TL_FL_BCL::trackStateBCLLeiBiaoYeShangPinWithYiJiName(
    const Json& yiJiName, const Json& erJiName, const Json& sanJiName)
{
    auto first = safe(yiJiName);
    auto second = safe(erJiName);
    auto third = safe(sanJiName);
    // Levels A, B and C give prop1 "商品列表:A", prop2 "商品列表:A:B" and prop3 "商品列表:A:B:C:"; with a null
    // second level pageName is "商品列表:A::C".
    return {
        { "pageName", colonPath({ "商品列表", first, second, third }) },
        { "channel", "商品列表" },
        { "prop1", colonPath({ "商品列表", first }) },
        { "prop2", colonPath({ "商品列表", first, second }) },
        { "prop3", colonPath({ "商品列表", first, second, third, "" }) },
        { "prop4", "列表:商品" },
        { "prop6", "三级列表页" },
    };
}
