#pragma once

#include "tests/product/GoodsWidgetTest.h"

#include "src/catalog/recommend/TLRBigDataRecommend.h"
#include "src/foundation/TLBTool.h"
#include "src/network/TLCNetworkManager.h"
#include "src/product/TLFPTGoodsDetailController.h"

#include "platform/core/NSBundle.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"

#include <string>

// The goods page on a navigation stack in a visible key window, its requests answered by the loopback back end:
// a two-SKU product and an inventory with stock, and empty answers for the side requests.
class GoodsPageTest : public GoodsWidgetTest {
protected:
    static constexpr const char* productShowPath = "/mobile/product/newProductShow.jsp";
    static constexpr const char* inventoryPath = "/mobile/product/newInventoryInquiry.jsp";

    void SetUp() override
    {
        GoodsWidgetTest::SetUp();
        NSBundle::resetForTesting();
        NSBundle::mainBundle()->setSettingForTesting(TLRBigDataRecommend::hostSetting, backEnd.baseURL());
        TLCNetworkManager::resetForTesting();
        TLCNetworkManager::shareManager()->isNetConnected = true;
        TLBTool::setNSUserDefaultsValue(
            Json { { "provinceDict", { { "divisionCode", "11" }, { "divisionName", "北京" } } },
                { "cityDict", { { "divisionCode", "1101" }, { "divisionName", "北京市" } } },
                { "districtDict", { { "divisionCode", "110105" }, { "divisionName", "朝阳区" } } } },
            "areaInfo");
        for (const char* path : { "/mobile/product/canGetTickets.jsp", "/mobile/product/smartBuy.jsp",
                 "/mobile/product/productEvaluate.jsp", "/mobile/product/productSummaryInfo.jsp" })
            backEnd.route("POST", path, FakeReply { .body = R"({"isSuccess":"Y"})" });
        backEnd.route("POST", "/tulo/rec", FakeReply { .body = R"({"isSuccess":"Y"})" });
        answerProduct(Json::object(), Json::object());
        answerInventory(Json::object());
    }
    void TearDown() override
    {
        page.reset();
        navigation.reset();
        TLCNetworkManager::resetForTesting();
        NSBundle::resetForTesting();
        GoodsWidgetTest::TearDown();
    }

    // The product show answer: its "itemInfo" and first SKU take the fields given.
    void answerProduct(const Json& itemInfo, const Json& firstSku)
    {
        Json info { { "goodsName", "T恤" }, { "goodsNo", "P1" }, { "skuID", "S1" }, { "state", "N" },
            { "isBbc", "N" } };
        info.update(itemInfo);
        Json sku { { "skuID", "S1" }, { "skuName", "T恤 红" }, { "onSale", "Y" },
            { "goodsImgUrlList", Json::array({ "https://m.tulo.example/a.png", "https://m.tulo.example/b.png" }) } };
        sku.update(firstSku);
        Json data { { "itemInfo", info }, { "bbcShopInfo", { { "bbcShopId", "80001" }, { "supplierNo", "S80001" } } },
            { "skuList", Json::array({ sku, { { "skuID", "S2" }, { "skuName", "T恤 蓝" }, { "onSale", "Y" } } }) } };
        backEnd.route("POST", productShowPath,
            FakeReply { .body = Json { { "isSuccess", "Y" }, { "data", data } }.dump() });
    }

    void answerInventory(const Json& itemInfo)
    {
        Json info { { "skuPrice", "99.00" }, { "skuPriceDesc", "￥99.00" }, { "stockState", "Y" }, { "stockNum", 20 },
            { "istlp", "N" }, { "cpsUrl", "https://m.tulo.example/p/P1.html" } };
        info.update(itemInfo);
        backEnd.route("POST", inventoryPath,
            FakeReply { .body = Json { { "isSuccess", "Y" }, { "data", { { "itemInfo", info } } } }.dump() });
    }

    // Puts a new page for the goods "P1" and its SKU "S1" on a navigation stack in the window, over a first screen
    // when asked (so that it can be left).
    void start(bool overAScreen = false)
    {
        page = std::make_shared<TLFPTGoodsDetailController>();
        page->goodsNo = "P1";
        page->skuId = "S1";
        navigation = std::make_shared<UINavigationController>();
        Ref<UIViewController> root = page;
        if (overAScreen)
            root = std::make_shared<UIViewController>();
        navigation->initWithRootViewController(root);
        window()->setRootViewController(navigation);
        if (overAScreen)
            navigation->pushViewController(page, false);
        window()->layoutIfNeeded();
    }

    // Opens the page and waits for its inventory answer.
    void open(bool overAScreen = false)
    {
        start(overAScreen);
        ASSERT_TRUE(TestSupport::runUntil([&] { return page->modelPTGD->modelInventory != nullptr; }));
    }

    size_t countTo(const std::string& path) const
    {
        size_t count = 0;
        for (auto& request : backEnd.requests())
            count += request.path == path ? 1 : 0;
        return count;
    }

    Ref<TLFPTGoodsDetailController> page;
    Ref<UINavigationController> navigation;
};
