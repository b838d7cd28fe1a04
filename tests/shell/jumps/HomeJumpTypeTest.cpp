#include "src/shell/TLHomeJumpType.h"

#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "tests/shell/jumps/JumpStandIns.h"

#include "platform/core/NSRunLoop.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIViewController.h"

#include <gtest/gtest.h>

namespace {

using JumpStandIns::log;
using JumpStandIns::stackOf;
using Lines = std::vector<std::string>;

class TLHomeJumpTypeTest : public JumpTest {
protected:
    // The log without the hybrid checks and with the web tracking dictionaries cut to their key.
    static Lines jumps()
    {
        Lines found;
        for (auto entry : log()) {
            if (entry.rfind("TLFHybridTools", 0) == 0)
                continue;
            if (entry.rfind("TLFSchemeModel.dicWebBCL=", 0) == 0)
                entry = "TLFSchemeModel.dicWebBCL=";
            found.push_back(entry);
        }
        return found;
    }
    // The alert shows on the next turn of the main loop.
    static std::string alertMessage()
    {
        NSRunLoop::mainRunLoop().runOnce();
        auto alert = AlertPresenter::shared().topAlert();
        // Empty text stands for no alert, so a comparison with "" checks that none is up.
        return alert ? alert->alertMessage() : std::string();
    }
};

TEST_F(TLHomeJumpTypeTest, FiltersKeepTheCodesThisVersionOpens)
{
    Json items = Json::array({ Json { { "activityName", "none" } } });
    // The filter and the jumps don't accept the same codes: 33 is dropped here, yet
    // jumpTypeWithArray opens a screen for it in a test below. An item with no activityType at
    // all, like the first one, is kept.
    for (int code : { 0, 10, 11, 12, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 33, -1 })
        items.push_back(Json { { "activityType", code } });
    // Codes may also arrive as text. The kept item still holds the text, which dump() shows with
    // its quotes.
    items.push_back(Json { { "activityType", "16" } });
    Json kept = TLHomeJumpType::filterType(items);
    Lines codes;
    for (auto& item : kept)
        codes.push_back(item.contains("activityType") ? item["activityType"].dump() : "none");
    EXPECT_EQ(codes, (Lines { "none", "0", "10", "12", "18", "21", "22", "24", "25", "27", "\"16\"" }));

    Json entries = Json::array();
    for (int code : { 5, 7, 30, 998, 999, 13 })
        entries.push_back(Json { { "menuCode", code } });
    // Codes 5, 999 and 13 stay; 7, 30 and 998 are dropped.
    EXPECT_EQ(TLHomeJumpType::quickClickfilterType(entries).size(), 3u);
    // Filtering has a side effect on the shared app info: an entry with code 19 switches this flag
    // on. It has to be checked before that entry is added, and the test relies on the flag being
    // off when it starts.
    EXPECT_FALSE(TLBAppInfo::shared()->isHaveFJPRuKou);
    entries.push_back(Json { { "menuCode", "19" } });
    EXPECT_EQ(TLHomeJumpType::quickClickfilterType(entries),
        (Json::array({ Json { { "menuCode", 5 } }, Json { { "menuCode", 999 } }, Json { { "menuCode", 13 } },
            Json { { "menuCode", "19" } } })));
    EXPECT_TRUE(TLBAppInfo::shared()->isHaveFJPRuKou);
}

TEST_F(TLHomeJumpTypeTest, AreaListsAndNames)
{
    struct Row {
        int32_t code;
        // The four answers are independent of each other, so a code added to one list doesn't
        // follow in the rest. Code 13 is usable and allowed on floors but not for big brands, 7 is
        // the reverse of that, and 17 is usable but allowed in neither. A name doesn't imply use
        // either: 25 has one and is not usable.
        bool isWap, canUse, bigBrand, floor;
        const char* name;
    } rows[] = {
        { 0, false, true, true, true, "普通商品列表" },
        { 10, false, true, true, true, "团购模板" },
        { 13, false, true, false, true, "定时抢购商品列表" },
        { 16, true, true, true, true, "WAP促销模板" },
        { 17, true, true, false, false, "WAP彩票" },
        { 7, false, true, true, false, "抢购商品详情" },
        { 11, false, false, false, false, nullptr },
        { 25, false, false, false, false, "稳钱袋" },
        { 24, false, true, false, false, "星酷券" },
        { -1, false, false, false, false, nullptr },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(TLHomeJumpType::isJumpWapPageWithActivityType(row.code), row.isWap);
        EXPECT_EQ(TLHomeJumpType::isCanUseForType(row.code), row.canUse);
        EXPECT_EQ(TLHomeJumpType::bigBrandIsCanUseForType(row.code), row.bigBrand);
        EXPECT_EQ(TLHomeJumpType::floorIsCanUseForType(row.code), row.floor);
        // The pointer is tested first because a std::string can't be built from null; a null name
        // stands for an expected nullopt.
        EXPECT_EQ(
            TLHomeJumpType::getJumpTypeName(row.code), row.name ? std::optional<std::string>(row.name) : std::nullopt);
    }
}

TEST_F(TLHomeJumpTypeTest, ActivityCodesOpenTheirScreens)
{
    const std::string api = "http://127.0.0.1:";
    // Codes and ids are accepted as numbers or text: the text "3" opens the same way as a number
    // would, and the number 42 is logged as 42.
    struct Row {
        Json item;
        Lines log;
        Lines pushed;
    } rows[] = {
        { { { "activityType", 1 }, { "activityName", "抢" } },
            { "TLActivityRushBuyListVC1407.title=抢",
                "TLActivityRushBuyListVC1407.paramDict={\"activityName\":\"抢\",\"activityType\":1}",
                "TLActivityRushBuyListVC1407.requestString=<api>/promotion/homepageactivities/activitygoods/"
                "rushbuyActivityGoods.jsp",
                "TLActivityRushBuyListVC1407.superViewController=<UIViewController>",
                "TLActivityRushBuyListVC1407.prop27=主页" },
            { "TLActivityRushBuyListVC1407" } },
        { { { "activityType", "3" }, { "activityId", 42 }, { "activityName", "预" } },
            { "TLPreSellAdsViewController.title=预", "TLPreSellAdsViewController.activityId=42",
                "TLPreSellAdsViewController.activityType=3",
                "TLPreSellAdsViewController.superViewController=<UIViewController>",
                "TLPreSellAdsViewController.prop27=主页" },
            { "TLPreSellAdsViewController" } },
        { { { "activityType", 4 } }, {}, { "TLNewHotDealViewController" } },
        { { { "activityType", 5 }, { "relatedID", "S5" } },
            { "TLFPTGoodsDetailController.skuId=S5", "TLFPTGoodsDetailController.prop27=主页" },
            { "TLFPTGoodsDetailController" } },
        { { { "activityType", 7 }, { "relatedID", "R7" } },
            { "TLFQGDetailVC.strRushBuyId=R7", "TLFQGDetailVC.prop27=主页" }, { "TLFQGDetailVC" } },
        { { { "activityType", 9 }, { "relatedID", "P9" } },
            { "TLGroupDetailVC1405.salePromoItemId=P9", "TLGroupDetailVC1405.prop27=主页" },
            { "TLGroupDetailVC1405" } },
        { { { "activityType", 10 }, { "activityId", "A10" } },
            { "TLGroupGridsListVC.activityId=A10", "TLGroupGridsListVC.activityType=10",
                "TLGroupGridsListVC.prop27=主页" },
            { "TLGroupGridsListVC" } },
        { { { "activityType", 13 }, { "activityId", "A13" }, { "activityName", "秒" } },
            { "TLHomepageFlashSaleVC.activityId=A13", "TLHomepageFlashSaleVC.activityName=秒",
                "TLHomepageFlashSaleVC.prop27=主页" },
            { "TLHomepageFlashSaleVC" } },
        { { { "activityType", 15 } },
            { "bus TLMMCManager pushMobileChargeVCFromNav:pro27: <UINavigationController> 主页" }, {} },
        { { { "activityType", 17 } },
            { "TLCaipiaoVC initWithURL:title: https://m.tulo.example/index.php?ctl=lottery&act=index 彩票大厅",
                "TLCaipiaoVC.prop27=主页" },
            { "TLCaipiaoVC" } },
        { { { "activityType", 18 }, { "activityHtmlUrl", "https://m.tulo.example/hb.html" },
              { "activityName", "红包" } },
            { "TLQiangHongBaoWapVC initWithURL:title: https://m.tulo.example/hb.html 红包",
                "TLQiangHongBaoWapVC.shareDesc=https://m.tulo.example/hb.html" },
            { "TLQiangHongBaoWapVC" } },
        { { { "activityType", 21 } }, { "TLYuYueVC.evar27=首页", "TLYuYueVC.prop27=主页" }, { "TLYuYueVC" } },
        { { { "activityType", 22 } },
            { "bus TLMMovieManager pushMovieTabBarVCFromNav:pro27: <UINavigationController> 主页" }, {} },
        { { { "activityType", 24 }, { "activityId", "A24" } },
            { "TLZheKouQuanListVC.activityId=A24", "TLZheKouQuanListVC.activityType=24" }, { "TLZheKouQuanListVC" } },
        // The finance homes get the root screen itself.
        { { { "activityType", 25 } }, { "bus TLFJRPodManager pushToMyTulosWenQianDai:prop27: <UIViewController> " },
            {} },
        { { { "activityType", 27 } },
            { "bus TLFJRPodManager podPushZhongChouHomeVCFormNav:Pro27: <UIViewController> 主页" }, {} },
        { { { "activityType", 33 } }, { "bus TLFJRPodManager podPushJRHomeVCFromNav:Pro27: <UIViewController> 主页" },
            {} },
        { { { "activityType", 16 }, { "activityHtmlUrl", "https://m.tulo.example/a.html?x=1" } },
            { "TLFSchemeModel.strURL=https://m.tulo.example/a.html?x=1", "TLFSchemeModel.strFrom=大牌down",
                "TLFSchemeModel.strProp27=主页", "TLFSchemeModel.strShareDesc=", "TLFSchemeModel.dicWebBCL=",
                "TLFSchemeVC initSchemeVC:schemeModel:dictData: <UIViewController> <TLFSchemeModel> nil" },
            {} },
        // Nothing for an item without a code.
        { { { "activityName", "x" } }, {}, {} },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.item.dump());
        log().clear();
        host.navigation->popToRootViewControllerAnimated(false);
        // The item is wrapped in a list of one, so index 0 is the tapped item. The source text
        // reaches the web page of code 16 as strFrom, and its address stays as it was.
        TLHomeJumpType::jumpTypeWithArray(Json::array({ row.item }), 0, host.root, "大牌down");
        auto seen = jumps();
        // The request address starts with a local server and its port, which the table can't spell
        // out. Everything from there through "/mobile", 7 characters long, becomes <api>, leaving
        // <api>/promotion/ and the rest to compare. The edit is made on the copy, not on the log.
        for (auto& entry : seen) {
            if (auto at = entry.find(api); at != std::string::npos)
                entry.replace(at, entry.find("/mobile") + 7 - at, "<api>");
        }
        EXPECT_EQ(seen, row.log);
        Lines stack = { "UIViewController" };
        stack.insert(stack.end(), row.pushed.begin(), row.pushed.end());
        EXPECT_EQ(stackOf(host.navigation), stack);
        // On this path an item without a code is passed over silently, whereas
        // jumpTypeWithItemDict shows the alert when it finds no code it knows.
        EXPECT_EQ(alertMessage(), "");
    }
}

TEST_F(TLHomeJumpTypeTest, GeneralListPagesThroughTheGeneralItemsFromTheTappedOne)
{
    // Items a and c are of the general type 0, one as a number and one as text, and b is not.
    // Tapping index 2, item c, must therefore give a list of two with current row 1; passing 2 on
    // would point past its end.
    Json items = Json::array(
        { Json { { "activityType", 0 }, { "activityId", "a" } }, Json { { "activityType", 1 }, { "activityId", "b" } },
            Json { { "activityType", "0" }, { "activityId", "c" } } });
    TLHomeJumpType::jumpTypeWithArray(items, 2, host.root, std::nullopt);
    auto lists = JumpStandIns::entriesStartingWith("TLActivityNormalListVC1407.allActivityDictArray=");
    // An assertion rather than an expectation, because lists[0] is read next.
    ASSERT_EQ(lists.size(), 1u);
    // Keys come out in alphabetical order, so activityId is first here although the items were
    // written with activityType first.
    EXPECT_EQ(lists[0],
        "TLActivityNormalListVC1407.allActivityDictArray=[{\"activityId\":\"a\",\"activityType\":0},"
        "{\"activityId\":\"c\",\"activityType\":\"0\"}]");
    // The current row counts within that list.
    EXPECT_EQ(JumpStandIns::entriesStartingWith("TLActivityNormalListVC1407.currentRow="),
        Lines { "TLActivityNormalListVC1407.currentRow=1" });
    EXPECT_EQ(stackOf(host.navigation), (Lines { "UIViewController", "TLActivityNormalListVC1407" }));
}

TEST_F(TLHomeJumpTypeTest, IndexesOutsideTheArrayAndNullItemsDoNothing)
{
    // With one item, index 1 is the first past the end. Type 4 would push a screen if an index
    // were let through, which the stack check would show.
    Json items = Json::array({ Json { { "activityType", 4 } } });
    TLHomeJumpType::jumpTypeWithArray(items, 1, host.root, std::nullopt);
    TLHomeJumpType::jumpTypeWithArray(items, -1, host.root, std::nullopt);
    TLHomeJumpType::jumpTypeWithoutFloorArray(items, 1, host.root, std::nullopt);
    TLHomeJumpType::newjumpTypeWithArray(items, 5, host.root, std::nullopt);
    TLHomeJumpType::jumpTypeWithItemDict(Json(), host.root, std::nullopt);
    // The whole log has to be empty, not just jumps(), so the hybrid check must not be asked
    // either.
    EXPECT_TRUE(log().empty());
    EXPECT_EQ(stackOf(host.navigation), Lines { "UIViewController" });
}

TEST_F(TLHomeJumpTypeTest, DataTypesAndUnknownCodesShowTheVersionAlert)
{
    // For dataType 1 the activityId has to split at the slash into exactly two parts: G1/S1 gives
    // goods G1 and SKU S1, while G1 or G/S/X opens nothing and shows no alert. With dataType 0 the
    // activityType decides, but for fewer codes than in an array jump: 10 opens its list, 4 ends
    // in the alert. An item without a dataType also goes by its activityType.
    struct Row {
        Json item;
        Lines log;
        bool showsAlert;
    } rows[] = {
        { { { "dataType", 1 }, { "activityId", "G1/S1" } },
            { "TLFPTGoodsDetailController.goodsNo=G1", "TLFPTGoodsDetailController.skuId=S1",
                "TLFPTGoodsDetailController.prop27=首页" },
            false },
        { { { "dataType", 1 }, { "activityId", "G1" } }, {}, false },
        { { { "dataType", 1 }, { "activityId", "G/S/X" } }, {}, false },
        { { { "dataType", "2" }, { "activityId", "R2" } },
            { "TLFQGDetailVC.strRushBuyId=R2", "TLFQGDetailVC.prop27=主页" }, false },
        { { { "dataType", 3 }, { "activityId", "P3" } },
            { "TLGroupDetailVC1405.salePromoItemId=P3", "TLGroupDetailVC1405.prop27=主页" }, false },
        { { { "dataType", 0 }, { "activityType", 10 }, { "activityId", "A" }, { "activityName", "团" } },
            { "TLGroupGridsListVC.activityId=A", "TLGroupGridsListVC.activityName=团",
                "TLGroupGridsListVC.activityType=10", "TLGroupGridsListVC.prop27=主页" },
            false },
        { { { "dataType", 5 } }, {}, true },
        { { { "dataType", 0 } }, {}, true },
        { { { "dataType", 0 }, { "activityType", 4 } }, {}, true },
        { { { "activityType", 11 } }, {}, true },
        { { { "activityType", 6 } }, { "TLFQGSYTabBarVC.prop27=主页" }, false },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.item.dump());
        log().clear();
        // Removes the alert of the row before, which would otherwise be read again for a row that
        // shows none.
        AlertPresenter::shared().resetForTesting();
        TLHomeJumpType::jumpTypeWithItemDict(row.item, host.root, std::nullopt);
        EXPECT_EQ(jumps(), row.log);
        EXPECT_EQ(alertMessage(), row.showsAlert ? "当前版本过低,请升级后重试" : "");
    }
}

TEST_F(TLHomeJumpTypeTest, NewWebItemsCarryTheirPositionInTheURL)
{
    // The position is added as intcmp, with an ampersand after a query such as x=1 and a question
    // mark when there is no query. An empty or absent position leaves the address unchanged.
    struct Row {
        const char* URL;
        std::optional<std::string> from;
        const char* opened;
    } rows[] = {
        { "https://m.tulo.example/a.html?x=1", "pos-app-plF2-1",
            "https://m.tulo.example/a.html?x=1&intcmp=pos-app-plF2-1" },
        { "https://m.tulo.example/a.html", "pos", "https://m.tulo.example/a.html?intcmp=pos" },
        { "https://m.tulo.example/a.html?", "pos", "https://m.tulo.example/a.html??intcmp=pos" },
        { "https://m.tulo.example/a.html", "", "https://m.tulo.example/a.html" },
        { "https://m.tulo.example/a.html", std::nullopt, "https://m.tulo.example/a.html" },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.URL);
        log().clear();
        TLHomeJumpType::jumpTypeWithItemDict(
            Json { { "dataType", 0 }, { "activityType", 16 }, { "activityHtmlUrl", row.URL }, { "shareDesc", "分享" } },
            host.root, row.from);
        // The prefix picks the model's text fields and leaves out the tracking dictionary. As the
        // list is compared whole, it also shows that strFrom isn't set here, unlike in the array
        // jump.
        EXPECT_EQ(JumpStandIns::entriesStartingWith("TLFSchemeModel.str"),
            (Lines { std::string("TLFSchemeModel.strURL=") + row.opened, "TLFSchemeModel.strProp27=主页",
                "TLFSchemeModel.strShareDesc=分享" }));
    }
}

TEST_F(TLHomeJumpTypeTest, PositionLabels)
{
    // The 运营商 row takes its label from this carrier name, so it has to be in place before the
    // loop.
    TLBAppInfo::shared()->baseInfo = std::make_shared<TLBaseAppInfo>();
    TLBAppInfo::shared()->baseInfo->strCarrier = "中国移动";
    // Floors and indexes count from 0 in the input and from 1 in the label: plF3 with index 0
    // gives 4F:1. A missing floor number counts as floor 0, so plF gives 1F. A source holding both
    // the floor and the sy-sj part is labelled by its floor. 极信通 and 运营商 have labels without a
    // position, and an unknown or absent source gives empty text.
    struct Row {
        std::optional<std::string> from;
        long long index;
        const char* label;
    } rows[] = {
        { "x-app-plF3-", 0, "首页:4F:1" },
        { "x-app-plF3-2-app-sy-sj-", 4, "首页:4F:5" },
        { "x-app-plF", 0, "首页:1F:1" },
        { "x-app-sy-sj-", 2, "首页:首焦:3" },
        { "大牌down", 1, "首页:大牌down:N2" },
        { "极信通", 7, "首页:底通" },
        { "运营商", 0, "首页:中国移动" },
        { "其他", 0, "" },
        { std::nullopt, 0, "" },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.from.value_or("(none)"));
        EXPECT_EQ(TLHomeJumpType::positionLabel(row.from, row.index), row.label);
    }
}

TEST_F(TLHomeJumpTypeTest, AnOpenedHybridPageEndsTheJump)
{
    JumpStandIns::answers()["TLFHybridTools judgeIsJumpToHybridApp:withNav:home_position:home_omniture:"]
        = [](const Values&) { return Value(true); };
    // Index 1 picks the second item, whose type 7 would push TLFQGDetailVC if the jump went on
    // after the hybrid check.
    TLHomeJumpType::jumpTypeWithArray(
        Json::array({ Json { { "activityType", 4 } }, Json { { "activityType", 7 }, { "plugId", "p" } } }), 1,
        host.root, std::nullopt);
    // jumps() would drop this entry, so log() is compared. The check receives the whole item, not
    // just its plugId.
    EXPECT_EQ(log(),
        Lines { "TLFHybridTools judgeIsJumpToHybridApp:withNav:home_position:home_omniture: "
                "{\"activityType\":7,\"plugId\":\"p\"} <UINavigationController> sj 1" });
    EXPECT_EQ(stackOf(host.navigation), Lines { "UIViewController" });
}

}
