// The promotion goods pages' SKU sheets against their pages: while the sheet holds a choice that names no SKU (the
// shopper's last tap dropped a chip), the page's chosen-values row shows the values chosen so far; closing the sheet
// there names the page's SKU again, and a complete choice names its own SKU.

#include "tests/home/HomeTestSupport.h"
#include "tests/promotions/flashsale/FlashSaleTestSupport.h"

#include "src/product/TLCSkuView.h"
#include "src/promotions/flashsale/TLFQGDetaiSkuView.h"
#include "src/promotions/flashsale/TLFQGDetailAddressTool.h"
#include "src/promotions/flashsale/TLFQGDetailVC.h"
#include "src/promotions/groupbuy/TLGroupDetailVC1405.h"
#include "src/promotions/groupbuy/TLTuanGouSkuSelectView.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/TLCActionSheet.h"

#include "platform/core/Clock.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <functional>

namespace {

// Red comes in the standard version only, white in both; the page holds red standard.
Json skuAttributes(const char* colour, const char* version)
{
    return Json::array(
        { { { "saName", "颜色" }, { "saValue", colour } }, { { "saName", "版本" }, { "saValue", version } } });
}

Json markedProperties()
{
    auto value = [](const char* title, bool isTarget) {
        return Json { { "title", title }, { "target", isTarget ? "Y" : "N" } };
    };
    return Json::array({ { { "attrName", "颜色" },
                             { "attrList", Json::array({ value("白色", false), value("红色", true) }) } },
        { { "attrName", "版本" }, { "attrList", Json::array({ value("标准版", true), value("高配版", false) }) } } });
}

// What a row of the table needs from its page: open it with its sheet shown, read the page's chosen values, and
// close the sheet the way its close button does.
struct SheetPage {
    std::function<Ref<TLCSkuView>()> picker;
    std::function<std::string()> shownValues;
    std::function<void()> close;
};

class SkuSheetIncompleteChoiceTest : public HomeBackEndTest {
protected:
    void SetUp() override
    {
        HomeBackEndTest::SetUp();
        TLFQGDetailAddressTool::resetForTesting();
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(std::make_shared<SBViewController>());
        window->setRootViewController(navigation);
    }
    void TearDown() override
    {
        UIViewController::finishTransitionsInFlight();
        window->setHidden(true);
        TLFQGDetailAddressTool::resetForTesting();
        HomeBackEndTest::TearDown();
    }

    void push(const Ref<UIViewController>& screen)
    {
        navigation->pushViewController(screen, false);
        UIViewController::finishTransitionsInFlight();
        TestSupport::settleNetwork();
        drain();
        window->layoutIfNeeded();
    }
    void closeSheet(const Ref<TLCActionSheet>& sheet)
    {
        ASSERT_TRUE(sheet);
        sheet->close(nullptr);
        Clock::advance(1);
        drain();
    }

    SheetPage groupBuyPage()
    {
        auto sku = [](const char* id, const char* colour, const char* version) {
            return Json { { "skuID", id }, { "goodsNo", "G1" }, { "grouponActivityId", "A1" },
                { "skuName", "团购好货" }, { "skuGrouponBuyPrice", "99.9" }, { "saleState", 1 },
                { "everyoneLimitBuyNum", 3 }, { "attributeList", skuAttributes(colour, version) } };
        };
        reply("/mobile/groupon/grouponSearch/detaildisplay/newGroupOnDetailDisplay.jsp",
            { { "isSuccess", "Y" }, { "salesPropertyList", markedProperties() },
                { "skuList",
                    Json::array(
                        { sku("S1", "红色", "标准版"), sku("S2", "白色", "标准版"), sku("S3", "白色", "高配版") }) } });
        reply("/mobile/product/newInventoryInquiry.jsp", { { "isSuccess", "Y" }, { "stockList", Json::array() } });
        auto screen = std::make_shared<TLGroupDetailVC1405>();
        screen->salePromoItemId = "A1";
        push(screen);
        settle([&] { return screen->tableView != nullptr; });
        screen->showSkuSheet();
        window->layoutIfNeeded();
        return { [screen] {
                    auto sheet = std::dynamic_pointer_cast<TLTuanGouSkuSelectView>(
                        UIDriver::findByClass(screen->view(), "TLTuanGouSkuSelectView"));
                    return sheet ? sheet->skuView : nullptr;
                },
            [screen] { return JsonField::textOrNumber(screen->shuXingDict, "currentSkuAttributes"); },
            [this, screen] { closeSheet(screen->actionSheetSku_); } };
    }

    SheetPage flashSalePage()
    {
        auto sku = [](const char* id, const char* colour, const char* version) {
            return FlashSaleTestSupport::skuEntry(
                { { "skuID", id }, { "attributeList", skuAttributes(colour, version) } });
        };
        reply("/mobile/rushbuy/rushBuyGoodsDisplay.jsp",
            FlashSaleTestSupport::goodsReply(
                Json::array({ sku("S1", "红色", "标准版"), sku("S2", "白色", "标准版"), sku("S3", "白色", "高配版") }),
                { { "salesPropertyList", markedProperties() } }));
        auto screen = std::make_shared<TLFQGDetailVC>();
        screen->strRushBuyId = "R1";
        push(screen);
        settle([&] { return screen->modelFrameDetail && screen->modelFrameDetail->modelGoodsDetailData; });
        screen->gotoSkuSelectView();
        window->layoutIfNeeded();
        return { [screen] { return screen->viewSku ? screen->viewSku->skuView : nullptr; },
            [screen] {
                auto goods = screen->modelFrameDetail ? screen->modelFrameDetail->modelGoodsDetailData : nullptr;
                return goods ? goods->strAttributesValue : std::string("-");
            },
            [this, screen] { closeSheet(screen->skuActionSheet); } };
    }

    Ref<UIWindow> window;
    Ref<SBNavigationController> navigation;
};

}

TEST_F(SkuSheetIncompleteChoiceTest, ThePageShowsTheValuesChosenSoFarUntilTheSheetClosesOnItsSku)
{
    struct Case {
        const char* name;
        std::function<SheetPage()> open;
    };
    const Case cases[] = {
        { "group buy", [this] { return groupBuyPage(); } },
        { "flash sale", [this] { return flashSalePage(); } },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        auto page = test.open();
        EXPECT_EQ(page.shownValues(), "红色 标准版");
        auto picker = page.picker();
        ASSERT_TRUE(picker && picker->blockButtonClick);
        // What a tap on 高配版 after 红色 reports: red has no larger version, so the colour chip goes dark.
        picker->blockButtonClick(std::nullopt, "高配版", "颜色", 80);
        EXPECT_EQ(page.shownValues(), "高配版") << "the page follows the chips that are lit";
        page.close();
        EXPECT_EQ(page.shownValues(), "红色 标准版") << "closed, the page names the SKU it holds";
        navigation->popToRootViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
    }
}
