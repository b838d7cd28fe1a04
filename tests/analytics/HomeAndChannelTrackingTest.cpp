/*
 * Covers the home page and the smaller channels reached from it: exclusive offers, the shake game,
 * brand sales, the widget, best goods and new discoveries. Each test calls static table methods
 * and compares the complete records that takeRecords() returns in call order. Many cases turn on
 * where the user came from or on input that is null or of the wrong type, since these decide which
 * keys exist and which levels stay empty. The fixture names are aliases of one base, so the tests
 * share the same setup.
 */
#include "src/analytics/tables/TLFShouYeBCL.h"
#include "src/analytics/tables/TLFZSZXBCL.h"
#include "src/analytics/tables/TLHomeBCL150106.h"
#include "src/analytics/tables/TLTodayExtensionBCL.h"
#include "src/analytics/tables/TLXFXBCL.h"
#include "src/analytics/tables/TLYaoYaoXingBCL150112.h"
#include "src/analytics/tables/TLZPHBCL.h"

#include "tests/analytics/TrackingRecords.h"

#include <nlohmann/json.hpp>

namespace {

using TLFShouYeBCLTest = TrackingTest;
using TLFZSZXBCLTest = TrackingTest;
using ChannelTrackingTest = TrackingTest;

}

// The home page has no previous page to pass in, and prop27 is still written as an empty string.
// Both the navigation bar and the promotion popup put one text into eVar3 and eVar38 alike.
TEST_F(TLFShouYeBCLTest, HomePageAndNavigationBar)
{
    TLFShouYeBCL::SYTrackStateBCL();
    TLFShouYeBCL::SYNavBarBCLWithIndex(2);
    TLFShouYeBCL::SYHomePopHuoDongBCL();
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            { State, "主页",
                { { "channel", "主页" }, { "prop1", "主页" }, { "prop2", "主页" }, { "prop3", "主页" },
                    { "prop4", "主页" }, { "prop6", "主页" }, { "prop27", "" } } },
            { Action, "主页", { { "eVar38", "sy-top1-2" }, { "eVar3", "sy-top1-2" } } },
            { Action, "主页", { { "eVar3", "启动:促销页面" }, { "eVar38", "启动:促销页面" } } },
        }));
}

// Five tabs are tapped in turn, and positions 4 and 5 must record eVar38 alone. Index 2 gives
// "sy-bottom1-2" in both keys, index 4 gives "sy-bottom1-4" in eVar38 only.
TEST_F(TLFShouYeBCLTest, CartAndAccountTabsCarryNoEVar3)
{
    for (long index = 1; index <= 5; ++index) {
        SCOPED_TRACE(index);
        TLFShouYeBCL::SYBottomViewBCLWithIndex(index);
        auto value = "sy-bottom1-" + std::to_string(index);
        AnalyticsData data { { "eVar38", value } };
        // The comparison covers all keys, so an eVar3 recorded for tab 4 or 5 would fail the test
        // even with the right value.
        if (index != 4 && index != 5)
            data.emplace("eVar3", value);
        EXPECT_EQ(takeRecords(), (std::vector<TableRecord> { { Action, "主页", data } }));
    }
}

// Null and empty text are different here: null leaves the path without a further level, "" adds a
// level with nothing in it and so a trailing colon.
TEST_F(TLFShouYeBCLTest, LuckyDrawTellsAnAbsentControlFromAnEmptyOne)
{
    TLFShouYeBCL::goodLuckClickBCL(nullptr);
    TLFShouYeBCL::goodLuckClickBCL("");
    TLFShouYeBCL::goodLuckClickBCL("立即参与");
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            { Action, "主页", { { "eVar39", "首页:弹窗:喜从天降活动开始啦" } } },
            { Action, "主页", { { "eVar39", "首页:弹窗:喜从天降活动开始啦:" } } },
            { Action, "主页", { { "eVar39", "首页:弹窗:喜从天降活动开始啦:立即参与" } } },
        }));
}

// The notification name goes into eVar53 unchanged, full-width colon included, and null becomes an
// empty string. The record name stays "推送" in each case.
TEST_F(TLFShouYeBCLTest, LocalNotificationNames)
{
    // Each element is spelled as Json so that the braced list has one element type the loop can
    // deduce.
    for (Json name :
        { Json("本地推送：首发购买消息"), Json("本地推送：离线推送消息"), Json("本地推送：抢购我的提醒"), Json() }) {
        SCOPED_TRACE(name.dump());
        TLFShouYeBCL::sendPushBCLWithName(name);
        EXPECT_EQ(takeRecords(),
            (std::vector<TableRecord> {
                { Action, "推送", { { "eVar53", name.is_null() ? "" : name.get<std::string>() } } } }));
    }
}

// Only prop27 depends on the input. A null previous page keeps the key and empties its value.
TEST_F(TLFZSZXBCLTest, PageState)
{
    for (Json previous : { Json("主页"), Json() }) {
        TLFZSZXBCL::zszxStateBCLWithProp27(previous);
        EXPECT_EQ(takeRecords(),
            (std::vector<TableRecord> { { State, "掌上专享:商品列表",
                { { "channel", "掌上专享" }, { "prop1", "掌上专享:商品列表" }, { "prop2", "掌上专享:商品列表" },
                    { "prop3", "掌上专享:商品列表" }, { "prop4", "列表:商品" }, { "prop6", "推荐商品列表页" },
                    { "prop27", previous.is_null() ? "" : "主页" } } } }));
    }
}

// The template name is turned into an area word and the position is appended. The focus picture
// list is recorded under eVar2, all other areas under prop17, so the key is part of each case.
TEST_F(TLFZSZXBCLTest, FloorAreasAndKeys)
{
    struct Case {
        Json templateName;
        Json position;
        const char* key;
        const char* value;
    } cases[] = {
        { "focusPhotoListTemplet", "3", "eVar2", "掌上专享:焦点图:3" },
        { "1-floorPhotoTemplet", "1", "prop17", "掌上专享:一图楼层:1" },
        { "2-floorPhotoTemplet", "1", "prop17", "掌上专享:二图楼层:1" },
        { "3-floorPhotoTemplet", "2", "prop17", "掌上专享:三图楼层:2" },
        { "4-bigSmallTemplet", "2", "prop17", "掌上专享:四图楼层:2" },
        { "9-bigSmallTemplet", "1", "prop17", "掌上专享::1" },
        { "goodsCarouselTemplet", "4", "prop17", "掌上专享:单品轮播:4" },
        { "家", "2", "prop17", "掌上专享:家:2" },
        { "家电floorPhotoTemplet", "2", "prop17", "掌上专享::2" },
        { "floorPhotoTemplet", "1", "prop17", "掌上专享:floorPhotoTemplet:1" },
        { nullptr, nullptr, "prop17", "掌上专享::" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.templateName.dump());
        TLFZSZXBCL::zszxActionBCLwithTemplateName(row.templateName, row.position);
        EXPECT_EQ(
            takeRecords(), (std::vector<TableRecord> { { Action, "掌上专享:商品列表", { { row.key, row.value } } } }));
    }
}

// The home page of the game adds eVar3 and eVar38 only when the previous page is exactly "主页";
// coming from "更多服务" or from nowhere adds neither. The prize page does not add them even when it
// is entered from "主页".
TEST_F(ChannelTrackingTest, ShakeGamePages)
{
    auto page = [](const char* name, const char* previous) {
        return AnalyticsData { { "channel", "摇摇星" }, { "prop1", "摇摇星" }, { "prop2", name }, { "prop3", name },
            { "prop4", "摇摇星" }, { "prop6", "摇摇星" }, { "prop27", previous } };
    };
    // Starts from the common keys and adds the two extra ones, so this record differs from the
    // next only in those and in prop27.
    auto fromHome = page("摇摇星:首页", "主页");
    fromHome.emplace("eVar3", "首页:摇摇星");
    fromHome.emplace("eVar38", "首页:摇摇星");
    TLYaoYaoXingBCL150112::yaoYaoXingShow("主页");
    TLYaoYaoXingBCL150112::yaoYaoXingShow("更多服务");
    TLYaoYaoXingBCL150112::yaoYaoXingShow(nullptr);
    TLYaoYaoXingBCL150112::yaoYaoxingWinPrize("主页");
    TLYaoYaoXingBCL150112::yaoYaoxingWinPrize(nullptr);
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            { State, "摇摇星:首页", fromHome },
            { State, "摇摇星:首页", page("摇摇星:首页", "更多服务") },
            { State, "摇摇星:首页", page("摇摇星:首页", "") },
            { State, "摇摇星:奖品页", page("摇摇星:奖品页", "主页") },
            { State, "摇摇星:奖品页", page("摇摇星:奖品页", "") },
        }));
}

// Code 0 means no prize, and a missing code is treated the same even if an amount is given. Codes
// 1 to 4 name a coupon and append the amount with 元: code 3 with amount 20 gives "蓝券20元".
TEST_F(ChannelTrackingTest, ShakeGamePrizes)
{
    struct Case {
        Json prize;
        const char* text;
    } cases[] = {
        { { { "priceReturnCode", 0 }, { "amount", 5 } }, "摇摇星:未中奖" },
        { { { "priceReturnCode", 1 }, { "amount", 5 } }, "摇摇星:奖品:店铺券5元" },
        { { { "priceReturnCode", "2" }, { "amount", "10" } }, "摇摇星:奖品:品牌券10元" },
        { { { "priceReturnCode", 3 }, { "amount", 20 } }, "摇摇星:奖品:蓝券20元" },
        { { { "priceReturnCode", 4 }, { "amount", nullptr } }, "摇摇星:奖品:红券元" },
        { { { "priceReturnCode", 5 } }, "摇摇星:奖品:再抽一次\u00a0" },
        { { { "priceReturnCode", 6 }, { "goodBean", { { "goodsNo", "100012" } } } }, "摇摇星:奖品:商品推荐100012" },
        { { { "priceReturnCode", 6 }, { "goodBean", "100012" } }, "摇摇星:奖品:商品推荐" },
        { { { "priceReturnCode", 7 }, { "amount", 5 } }, "" },
        { { { "amount", 5 } }, "摇摇星:未中奖" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.prize.dump());
        TLYaoYaoXingBCL150112::yaoYaoxingWinPrizeAction(row.prize);
        EXPECT_EQ(
            takeRecords(), (std::vector<TableRecord> { { Action, "摇摇星:奖品页", { { "eVar39", row.text } } } }));
    }
    // A prize that is not an object, whether text or null, leaves no record at all, unlike an
    // object with an unknown code.
    TLYaoYaoXingBCL150112::yaoYaoxingWinPrizeAction("5");
    TLYaoYaoXingBCL150112::yaoYaoxingWinPrizeAction(nullptr);
    EXPECT_EQ(takeRecords(), std::vector<TableRecord> {});
}

// In the brand sale the tab word forms a level of the name, and null leaves it empty as
// "臻品惠::活动列表". The brand list instead picks the first level of its name from the previous page.
TEST_F(ChannelTrackingTest, BrandSaleAndBrandList)
{
    TLZPHBCL::zphHuoDongListBXLWithTap("女装", "2", "主页");
    TLZPHBCL::zphHuoDongListBXLWithTap(nullptr, nullptr, nullptr);
    // Name and keys vary apart from each other: whichever prefix the name gets, these keys start
    // with "大牌down", so the prefix is passed in the expected record and not here.
    auto list = [](const char* page, const char* previous) {
        return AnalyticsData { { "channel", "大牌down" }, { "prop1", "大牌down" }, { "prop2", "大牌down:活动列表" },
            { "prop3", std::string("大牌down:") + page }, { "prop4", "列表:活动" }, { "prop6", "推荐品牌列表页" },
            { "prop27", previous } };
    };
    TLZPHBCL::dpdBXLWithPage("1", "主页");
    // "主页:底部导航" starts with "主页" but is not equal to it, so this page falls under 更多服务. A check on
    // the beginning of the text would wrongly give 首页.
    TLZPHBCL::dpdBXLWithPage("2", "主页:底部导航");
    TLZPHBCL::dpdBXLWithPage(nullptr, nullptr);
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            { State, "臻品惠:女装:活动列表",
                { { "channel", "臻品惠" }, { "prop1", "臻品惠:女装" }, { "prop2", "臻品惠:女装:活动列表" },
                    { "prop3", "臻品惠:女装:2" }, { "prop4", "列表:活动" }, { "prop6", "促销活动页" },
                    { "prop27", "主页" } } },
            { State, "臻品惠::活动列表",
                { { "channel", "臻品惠" }, { "prop1", "臻品惠:" }, { "prop2", "臻品惠::活动列表" },
                    { "prop3", "臻品惠::" }, { "prop4", "列表:活动" }, { "prop6", "促销活动页" }, { "prop27", "" } } },
            { State, "首页:大牌down:活动列表", list("1", "主页") },
            { State, "更多服务:大牌down:活动列表", list("2", "主页:底部导航") },
            { State, "更多服务:大牌down:活动列表", list("", "") },
        }));
}

// All entries share one record name and differ only in eVar53. The product position follows its
// word directly, as in "抢购商品2", without the colon that other tables put before an index.
TEST_F(ChannelTrackingTest, TodayWidgetEntries)
{
    TLTodayExtensionBCL::todayExtensionToHomePage();
    TLTodayExtensionBCL::todayExtensionToHomeAdd();
    TLTodayExtensionBCL::todayExtensionToQiangGouDetail(2);
    TLTodayExtensionBCL::todayExtensionToQiangGouList();
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            { Action, "iOS顶部提醒", { { "eVar53", "iOS顶部消息:默认" } } },
            { Action, "iOS顶部提醒", { { "eVar53", "iOS顶部消息:首焦" } } },
            { Action, "iOS顶部提醒", { { "eVar53", "iOS顶部消息:抢购商品2" } } },
            { Action, "iOS顶部提醒", { { "eVar53", "iOS顶部消息:查看更多" } } },
        }));
}

// The best-goods page appends its page number to prop3, and null leaves the colon at the end. The
// new-discovery page takes no arguments, so its previous page is always the bottom navigation.
TEST_F(ChannelTrackingTest, BestGoodsAndNewDiscovery)
{
    TLHomeBCL150106::bestTuloBCLWithPage("1", true, "主页");
    TLHomeBCL150106::bestTuloBCLWithPage(nullptr, false, nullptr);
    // Row 5 of the table is goods row 5 ÷ 2 + 1, as the best-goods screen counts it.
    TLHomeBCL150106::bestTuloActionBCLWithPage("p1", std::to_string(5 / 2 + 1));
    TLXFXBCL::xinFaXianBCL();
    TLXFXBCL::xinFaXianActionBCL(nullptr, "1");
    // Area and item become two levels after "惊喜"; the null area in the call before keeps its place
    // as an empty level, giving "惊喜::1".
    TLXFXBCL::xinFaXianActionBCL("快捷入口", "签到");
    auto best = [](const char* prop3, const char* previous) {
        return AnalyticsData { { "channel", "最途洛" }, { "prop1", "最途洛" }, { "prop2", "最途洛:商品列表" },
            { "prop3", prop3 }, { "prop4", "列表:商品" }, { "prop6", "推荐商品列表页" }, { "prop27", previous } };
    };
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            { State, "最途洛:商品列表", best("最途洛:商品列表:1", "主页") },
            { State, "最途洛:商品列表", best("最途洛:商品列表:", "") },
            { Action, "最途洛:商品列表", { { "prop17", "最途洛:p1:3" } } },
            { State, "惊喜:新发现:频道列表",
                { { "channel", "惊喜" }, { "prop1", "惊喜" }, { "prop2", "惊喜:频道列表" },
                    { "prop3", "惊喜:新发现:频道列表" }, { "prop4", "列表:频道" }, { "prop6", "推荐频道列表页" },
                    { "prop27", "主页:底部导航" } } },
            { Action, "惊喜:新发现:频道列表", { { "prop17", "惊喜::1" } } },
            { Action, "惊喜:新发现:频道列表", { { "prop17", "惊喜:快捷入口:签到" } } },
        }));
}
