#include "tests/product/GoodsWidgetTest.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/catalog/recommend/TLRBigDataRecommend.h"
#include "src/checkout/area/TLAddressModel.h"
#include "src/checkout/area/TLFAddressManagerView.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/foundation/TLBTool.h"
#include "src/hybrid/web/TLWebViewController.h"
#include "src/network/TLCNetworkManager.h"
#include "src/product/TLFPTGDSmartBuyView.h"
#include "src/product/TLFPTGoodsDetailController.h"
#include "src/product/TLMPTGDAppraise.h"
#include "src/product/TLMPTGDHWGShuiFei.h"
#include "src/product/TLMPTGDSmartBuyList.h"
#include "src/product/TLMPTGoodsDetailTicket.h"
#include "src/shell/TPTabBarManager.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLCActionSheet.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UIView.h"

#include <string>
#include <vector>

namespace {

constexpr const char* sheetsProductPath = "/mobile/product/newProductShow.jsp";
constexpr const char* sheetsInventoryPath = "/mobile/product/newInventoryInquiry.jsp";
constexpr const char* sheetsAddressPath = "/mobile/profile/addressList.jsp";
constexpr const char* sheetsCartPath = "/mobile/order/cart/cartAdd.jsp";

Json sheetsProductReply(const Json& shop)
{
    return Json { { "isSuccess", "Y" },
        { "data",
            { { "itemInfo", { { "goodsNo", "P1" }, { "goodsName", "T恤" }, { "state", "N" }, { "isBbc", "Y" } } },
                { "bbcShopInfo", shop },
                { "skuList", Json::array({ { { "skuID", "S1" }, { "skuName", "T恤 红" }, { "onSale", "Y" } } }) } } } };
}

Json sheetsInventoryReply()
{
    Json services = Json::array({ { { "serviceName", "七天无理由退换" }, { "serviceSort", 1 } } });
    Json features
        = Json::array({ { { "feaType", 1 } }, { { "feaType", 2 } }, { { "feaType", 3 } }, { { "feaType", 9 } } });
    return Json { { "isSuccess", "Y" },
        { "data",
            { { "itemInfo",
                  { { "skuID", "S1" }, { "skuPrice", "99.00" }, { "skuPriceDesc", "￥99.00" }, { "stockState", "Y" },
                      { "stockNum", 20 }, { "istlp", "N" } } },
                { "promList",
                    Json::array({ { { "promType", 1 }, { "promLabel", "满减" }, { "promDesc", "满199减20" } } }) },
                { "expressInfo", { { "fee", "10" }, { "feeDesc", "满99包邮" }, { "supportService", services } } },
                { "featureInfo",
                    { { "feaInfoList", features }, { "pEntryUrl", "https://m.example.test/huanxin" },
                        { "warrantyList",
                            Json::array({ { { "warrantyId", "W1" }, { "warrantyName", "延保一年" } } }) } } } } } };
}

// Lends the test's window to the page's toasts.
class GoodsSheetsTestAppDelegate : public NSObject, public UIApplicationDelegate {
    TULO_OBJECT(GoodsSheetsTestAppDelegate, NSObject)
public:
    Ref<UIWindow> window() const override { return appWindow; }
    Ref<UIWindow> appWindow;
};

// The coupons module's sheet view, answering that module's class name, recording what the page hands it and
// keeping its coupon block.
class RecordingCouponView final : public UIView {
public:
    const char* className() const override { return "TLFGetYouHuiQuanView"; }
    static std::vector<std::string>& log()
    {
        static std::vector<std::string> calls;
        return calls;
    }
    static Value& lastBlock()
    {
        static Value block;
        return block;
    }
};

void installRecordingCouponView()
{
    ClassInfo info;
    info.name = "TLFGetYouHuiQuanView";
    info.superclassName = "UIView";
    info.factory = [] { return std::make_shared<RecordingCouponView>(); };
    for (const char* selector :
        { "initWithFrame:titleStr:productType:", "initWithFrame:modelTicket:", "setIntProductType:", "setStrSkuId:",
            "setStrAreaId:", "setStrDianPuID:", "setVC:", "setBlockLingJuan:" }) {
        std::string name = selector;
        info.instanceMethods[name] = [name](NSObject&, const Values& arguments) {
            if (name == "setBlockLingJuan:" && !arguments.empty())
                RecordingCouponView::lastBlock() = arguments.front();
            // The frames are left out: the sheet sizes its views itself.
            bool hasFrame = name.starts_with("initWithFrame:");
            Values shown(arguments.begin() + (hasFrame ? 1 : 0), arguments.end());
            RecordingCouponView::log().push_back(name + " " + ScreenStandIns::describe(shown));
            return Value();
        };
    }
    ClassRegistry::shared().replaceForTesting(std::move(info));
}

}

// The plug-in bus reaches the module managers through the app delegate.
TULO_REGISTER_CLASS(GoodsSheetsTestAppDelegate,
    TULO_METHOD(
        "synHandleMethodPluginName:MethodName:paramAray:", [](GoodsSheetsTestAppDelegate&, const Values& arguments) {
            auto parameters = arguments.at(2).objectAs<TLBPluginArguments>();
            if (parameters) {
                ClassRegistry::shared().perform(*arguments.at(0).json()->get_ptr<const std::string*>(),
                    *arguments.at(1).json()->get_ptr<const std::string*>(), parameters->values);
            }
            return Value();
        }))

namespace {

class GoodsRowSheetsTest : public GoodsWidgetTest {
protected:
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
        appDelegate = std::make_shared<GoodsSheetsTestAppDelegate>();
        appDelegate->appWindow = window();
        UIApplication::sharedApplication()->setDelegate(appDelegate);
        for (const char* path : { "/mobile/product/canGetTickets.jsp", "/mobile/product/smartBuy.jsp",
                 "/mobile/product/productEvaluate.jsp", "/tulo/rec" })
            backEnd.route("POST", path, FakeReply { .body = R"({"isSuccess":"Y"})" });
        backEnd.route("POST", sheetsInventoryPath, FakeReply { .body = sheetsInventoryReply().dump() });
        ScreenStandIns::reset();
    }
    void TearDown() override
    {
        page.reset();
        navigation.reset();
        TPTabBarManager::resetForTesting();
        UIApplication::sharedApplication()->setDelegate(nullptr);
        appDelegate.reset();
        TLFBaseUserInfo::shared()->isLogined = false;
        TLCNetworkManager::resetForTesting();
        NSBundle::resetForTesting();
        ScreenStandIns::restoreReplaced();
        GoodsWidgetTest::TearDown();
    }

    // Opens the page on a navigation stack in the key window and waits for its rows.
    void open(const Json& shop = Json { { "bbcShopId", "80001" }, { "shopType", 2 } })
    {
        backEnd.route("POST", sheetsProductPath, FakeReply { .body = sheetsProductReply(shop).dump() });
        page = std::make_shared<TLFPTGoodsDetailController>();
        page->goodsNo = "P1";
        page->skuId = "S1";
        navigation = std::make_shared<UINavigationController>();
        navigation->initWithRootViewController(page);
        window()->setRootViewController(navigation);
        window()->layoutIfNeeded();
        TPTabBarManager::share()->controllers = { navigation };
        TPTabBarManager::share()->curNavControllerIndex = 0;
        ASSERT_TRUE(TestSupport::runUntil([&] { return page->modelPTGD->modelInventory != nullptr; }));
    }

    Ref<TLCActionSheet> openSheet() const
    {
        return std::dynamic_pointer_cast<TLCActionSheet>(UIDriver::findByClass(page->view(), "TLCActionSheet"));
    }

    size_t countTo(const std::string& path) const
    {
        size_t count = 0;
        for (auto& request : backEnd.requests())
            count += request.path == path ? 1 : 0;
        return count;
    }

    Ref<UIViewController> topScreen() const { return navigation->viewControllers().back(); }

    Ref<TLFPTGoodsDetailController> page;
    Ref<UINavigationController> navigation;
    Ref<GoodsSheetsTestAppDelegate> appDelegate;
};

TEST_F(GoodsRowSheetsTest, RowTapsOpenTheirSheets)
{
    open();
    auto tariff = std::make_shared<TLMPTGDHWGShuiFei>();
    tariff->sTariffDesc = "税费 11.9%";
    tariff->desc = "本商品税费由商家代缴";
    page->updateHaiWaiGouShuiFeiData(tariff);
    auto smartBuy = std::make_shared<TLMPTGDSmartBuyList>();
    smartBuy->smartBuyList = { std::make_shared<TLMPTGDSmartBuy>() };
    page->updateSmartBuyData(smartBuy);

    struct Case {
        const char* row;
        const char* title; // Empty: a sheet without a title bar.
        const char* content; // A text or a class name inside the sheet.
    };
    const std::vector<Case> cases {
        { "TLFPTGDShuiFeiCell", "税费说明", "本商品税费由商家代缴" },
        { "TLFPTGDCongMingGouCell", "", "TLFPTGDSmartBuyView" },
        { "TLFPTGDPromEntranceCell", "促销", "满199减20" },
        // A municipality's city level repeats the province and is left out.
        { "TLFPTGDYunFeiCell", "运费说明", "送至: 北京＞朝阳区" },
        { "TLFPTGDFuWuCell", "服务说明", "七天无理由退换" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.row);
        page->cellDidSeletedWithClassName(row.row);
        let(1);
        window()->layoutIfNeeded();
        auto sheet = openSheet();
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->labTitle ? UIDriver::textOf(sheet->labTitle) : "", row.title);
        std::string content = row.content;
        EXPECT_TRUE(content.starts_with("TLF") ? UIDriver::findByClass(sheet, content) != nullptr
                                               : UIDriver::findByText(sheet, content) != nullptr);
        ASSERT_TRUE(sheet->btnRight);
        UIDriver::tap(sheet->btnRight);
        let(1);
        EXPECT_FALSE(openSheet()) << "the close button closes the sheet";
    }
}

TEST_F(GoodsRowSheetsTest, CouponSheetHandsTheCouponsModuleThePageValuesAndKeepsCollectedCoupons)
{
    installRecordingCouponView();
    RecordingCouponView::log().clear();
    open();
    TestSupport::settleNetwork(); // The page's own coupon request has been answered.
    page->modelTicket = std::make_shared<TLMPTGoodsDetailTicket>();
    page->modelTicket->merchantName = "途洛旗舰店";
    page->cellDidSeletedWithClassName("TLFPTGDGetTicketCell");
    EXPECT_EQ(RecordingCouponView::log(),
        (std::vector<std::string> { "initWithFrame:titleStr:productType: 途洛旗舰店 1",
            "initWithFrame:modelTicket: <TLMPTGoodsDetailTicket>", "setIntProductType: 1", "setStrSkuId: S1",
            "setStrAreaId: 1101", "setStrDianPuID: 80001", "setVC: <TLFPTGoodsDetailController>",
            "setBlockLingJuan: <block>" }));
    ASSERT_TRUE(openSheet());

    auto collected = std::make_shared<TLMPTGoodsDetailTicket>();
    RecordingCouponView::lastBlock().call({ Value(collected) });
    EXPECT_EQ(page->modelTicket, collected);

    WeakRef<TLFPTGoodsDetailController> weakPage = page;
    window()->setRootViewController(nullptr);
    TPTabBarManager::resetForTesting();
    navigation.reset();
    page.reset();
    let(1);
    RecordingCouponView::lastBlock().call({ Value(std::make_shared<TLMPTGoodsDetailTicket>()) });
    EXPECT_TRUE(weakPage.expired()) << "the coupon block does not keep the page";
}

TEST_F(GoodsRowSheetsTest, DeliverToOpensTheAreaPanelAndANewAreaReloadsTheInventory)
{
    backEnd.route("POST", sheetsAddressPath,
        FakeReply { .body = Json { { "isSuccess", "Y" },
                        { "addressList", Json::array({ { { "id", "A1" }, { "consignee", "张三" } } }) } }
                                .dump() });
    open();
    page->cellDidSeletedWithClassName("TLFPTGDSongZhiCell");
    ASSERT_TRUE(page->address4levelView);
    EXPECT_FALSE(page->address4levelView->listView) << "logged out: the region chooser alone";
    EXPECT_EQ(countTo(sheetsAddressPath), 0u);
    EXPECT_EQ(page->address4levelView->maryAddressCode, Json::array({ "11", "1101", "110105" }));

    TLFBaseUserInfo::shared()->isLogined = true;
    page->cellDidSeletedWithClassName("TLFPTGDSongZhiCell");
    ASSERT_TRUE(TestSupport::runUntil([&] { return page->address4levelView && page->address4levelView->listView; }));
    EXPECT_EQ(page->address4levelView->aryAddress.size(), 1u);
    let(1);
    EXPECT_EQ(UIDriver::findAllByClass(page->view(), "TLCActionSheet").size(), 1u) << "the older panel was closed";

    backEnd.route("POST", sheetsAddressPath, FakeReply { .status = 500 });
    page->cellDidSeletedWithClassName("TLFPTGDSongZhiCell");
    ASSERT_TRUE(TestSupport::runUntil([&] { return countTo(sheetsAddressPath) == 2; }));
    ASSERT_TRUE(TestSupport::runUntil([&] { return !page->address4levelView->listView; }))
        << "a failed consignee request still opens the chooser";

    page->modelPTGD->strTeleNum = "13800000000";
    auto inventories = countTo(sheetsInventoryPath);
    page->address4levelView->selectRegionBlock(Json::array({ { { "name", "北京" }, { "code", "11" } },
        { { "name", "北京市" }, { "code", "1101" } }, { { "name", "海淀区" }, { "code", "110108" } } }));
    EXPECT_TRUE(page->modelPTGD->strTeleNum.empty()) << "the contract number belongs to the old area";
    EXPECT_EQ(page->modelAddress->addressLevelCode3.value_or(""), "110108");
    ASSERT_TRUE(TestSupport::runUntil([&] { return countTo(sheetsInventoryPath) == inventories + 1; }));
    let(1);
    EXPECT_FALSE(openSheet());
}

TEST_F(GoodsRowSheetsTest, TheSimilarGoodsStripsChangeAddressAsksForTheAreaAsTheDeliveryRowDoes)
{
    auto inventory = sheetsInventoryReply();
    inventory["data"]["itemInfo"]["stockState"] = "N";
    backEnd.route("POST", sheetsInventoryPath, FakeReply { .body = inventory.dump() });
    backEnd.route(
        "POST", "/tulo/rec", FakeReply { .body = R"({"isSuccess":"Y","lst":[{"lst":[{"pid":"G1","sid":"K1"}]}]})" });
    backEnd.route("POST", sheetsAddressPath,
        FakeReply { .body = Json { { "isSuccess", "Y" },
                        { "addressList", Json::array({ { { "id", "A1" }, { "consignee", "张三" } } }) } }
                                .dump() });
    open();
    ASSERT_TRUE(TestSupport::runUntil([&] { return page->viewXiangSiGoods != nullptr; }));
    let(1);
    ASSERT_TRUE(UIDriver::tapText(page->viewXiangSiGoods, "更改地址"));
    ASSERT_TRUE(page->address4levelView) << "a guest gets the area chooser";
    EXPECT_FALSE(page->address4levelView->listView);
    EXPECT_EQ(countTo(sheetsAddressPath), 0u);

    TLFBaseUserInfo::shared()->isLogined = true;
    page->closeAddressActionSheet();
    let(1);
    ASSERT_TRUE(UIDriver::tapText(page->viewXiangSiGoods, "更改地址"));
    ASSERT_TRUE(TestSupport::runUntil([&] { return page->address4levelView && page->address4levelView->listView; }));
    EXPECT_EQ(countTo(sheetsAddressPath), 1u);
}

TEST_F(GoodsRowSheetsTest, ShopRowOpensTheShopPageTheShopHomeOrNothing)
{
    ScreenStandIns::registerScreen("TLDPHomeVC", {}, { "initWithMerchantId:" });
    struct Case {
        const char* name;
        Json shop;
        std::string opened; // The class of the pushed screen; empty: nothing.
        std::vector<std::string> log;
    };
    const std::vector<Case> cases {
        { "own shop page",
            { { "bbcShopId", "80001" }, { "shopType", 1 }, { "fnShopUrl", "https://m.example.test/shop" } },
            "TLWebViewController", {} },
        { "own shop without a page", { { "bbcShopId", "80001" }, { "shopType", 1 }, { "isOn", "Y" } }, "", {} },
        { "marketplace shop", { { "bbcShopId", "80002" }, { "shopType", 2 }, { "isOn", "N" } }, "TLDPHomeVC",
            { "TLDPHomeVC init", "TLDPHomeVC initWithMerchantId: 80002" } },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        open(row.shop);
        ScreenStandIns::reset();
        page->cellSubViewDidClickedWithClassName("TLFPTGDShopInfoCell", 0);
        EXPECT_EQ(navigation->viewControllers().size() == 2 ? std::string(topScreen()->className()) : "", row.opened);
        EXPECT_EQ(ScreenStandIns::log(), row.log);
    }
}

TEST_F(GoodsRowSheetsTest, SpecialServiceTapsByFeatureType)
{
    ScreenStandIns::registerManager(
        "TLFJRPodManager", { "podPushQHGoodsDetailVCFromNav:proID:productID:skuID:pro27:" });
    open();
    ScreenStandIns::reset();
    page->cellSubViewDidClickedWithClassName("TLFPTGDTeSeFuWuCell", 3);
    page->cellSubViewDidClickedWithClassName("TLFPTGDTeSeFuWuCell", 4);
    page->cellSubViewDidClickedWithClassName("TLFPTGDTeSeFuWuCell", -1);
    EXPECT_EQ(navigation->viewControllers().size(), 1u) << "unknown types and indexes outside the list do nothing";
    EXPECT_FALSE(page->modelPTGD->isShowingSku);

    page->cellSubViewDidClickedWithClassName("TLFPTGDTeSeFuWuCell", 1);
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLFJRPodManager podPushQHGoodsDetailVCFromNav:proID:productID:skuID:pro27: "
                                    "<TLFPTGoodsDetailController> nil P1 S1 nil" }));

    page->cellSubViewDidClickedWithClassName("TLFPTGDTeSeFuWuCell", 2);
    EXPECT_TRUE(page->modelPTGD->isShowingSku) << "extended warranty opens the SKU sheet";
    EXPECT_TRUE(page->skuSelectView());

    page->cellSubViewDidClickedWithClassName("TLFPTGDTeSeFuWuCell", 0);
    ASSERT_EQ(navigation->viewControllers().size(), 2u);
    auto web = std::dynamic_pointer_cast<TLWebViewController>(topScreen());
    ASSERT_TRUE(web) << "trade-in opens its page through the page-URL dispatcher";
    EXPECT_TRUE(web->strCurUrl.starts_with("https://m.example.test/huanxin")) << web->strCurUrl;
}

TEST_F(GoodsRowSheetsTest, GoodsInfoRowShareButtonOpensTheShareSheet)
{
    open();
    EXPECT_FALSE(page->shareHelper);
    page->cellSubViewDidClickedWithClassName("TLFPTGDGoodsInfoCell", 0);
    EXPECT_TRUE(page->shareHelper);
}

TEST_F(GoodsRowSheetsTest, ReviewTapsLoadTheReviewPageOrOpenThePhotoBrowser)
{
    const std::string load = "req_URL_AppraiseWithGoodsNo:isOnlyFirstRequest:isOrderShow:";
    ScreenStandIns::replaceScreen("TLFPTGDPingJiaListVC", {}, { load });
    ScreenStandIns::replaceScreen("TLFPTGDPJImgBrowserVC", { "modelOrderShow" });
    ScreenStandIns::replaceManager("TLMPTGDOrderShow", { "convertModelWithTLMPTGDAppraise:" });
    open();
    auto digest = std::make_shared<TLMPTGDAppraise>();
    digest->showPictureList = { std::make_shared<TLMPTGDShowPicture>() };
    page->updatePingJiaData(digest);
    ASSERT_TRUE(page->pingJiaListVC());
    EXPECT_EQ(page->pingJiaListVC(), page->vcPingJiaList) << "one review page for the page's life";
    ScreenStandIns::reset();

    page->cellDidSeletedWithClassName("TLFPTGDNewestGoodAppraiseCell");
    page->cellSubViewDidClickedWithClassName("TLFPTGDPingJiaZiXunCell", 0);
    page->cellSubViewDidClickedWithClassName("TLFPTGDShowPictureCell", 1608241653);
    page->cellSubViewDidClickedWithClassName("TLFPTGDShowPictureCell", 1);
    EXPECT_EQ(navigation->viewControllers().size(), 1u) << "a photo index outside the list opens nothing";
    page->cellSubViewDidClickedWithClassName("TLFPTGDShowPictureCell", 0);
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLFPTGDPingJiaListVC " + load + " P1 false false",
            "TLFPTGDPingJiaListVC " + load + " P1 false false", "TLFPTGDPingJiaListVC " + load + " P1 false true",
            "TLMPTGDOrderShow convertModelWithTLMPTGDAppraise: <TLMPTGDShowPicture>", "TLFPTGDPJImgBrowserVC init",
            "TLFPTGDPJImgBrowserVC.modelOrderShow=null" }));
    ASSERT_EQ(navigation->viewControllers().size(), 2u);
    EXPECT_EQ(std::string(topScreen()->className()), "TLFPTGDPJImgBrowserVC");
}

TEST_F(GoodsRowSheetsTest, AddToCartFliesThePictureThenToastsUnlessTheSheetIsOpen)
{
    backEnd.route("POST", sheetsCartPath, FakeReply { .body = R"({"isSuccess":"Y","isSubmit":"Y"})" });
    open();
    page->modelPTGD->isHaveShowSku = true;
    page->goodsDetailBottomBtnClickWithTag(16);
    ASSERT_TRUE(TestSupport::runUntil([&] { return countTo(sheetsCartPath) == 1; }));
    TestSupport::settleNetwork();
    EXPECT_FALSE(UIDriver::findByText(window(), "成功加入购物车")) << "the toast waits for the flight";
    let(1.1);
    EXPECT_TRUE(UIDriver::findByText(window(), "成功加入购物车"));
    let(3);

    page->showSkuSelectView();
    page->goodsDetailBottomBtnClickWithTag(16);
    ASSERT_TRUE(TestSupport::runUntil([&] { return countTo(sheetsCartPath) == 2; }));
    TestSupport::settleNetwork();
    let(1.1);
    EXPECT_FALSE(UIDriver::findByText(window(), "成功加入购物车")) << "from the SKU sheet the sheet closes instead";
    EXPECT_FALSE(page->modelPTGD->isShowingSku);
    let(3);

    page->showAddShoppingCartAnimation();
    WeakRef<TLFPTGoodsDetailController> weakPage = page;
    navigation->popToRootViewControllerAnimated(false);
    window()->setRootViewController(nullptr);
    TPTabBarManager::resetForTesting();
    navigation.reset();
    page.reset();
    EXPECT_TRUE(weakPage.expired()) << "the flight does not keep the page";
    let(1.1);
    EXPECT_FALSE(UIDriver::findByText(window(), "成功加入购物车"));
}

TEST_F(GoodsRowSheetsTest, GiftGuideSlidesThreeTimesAndFadesAfterTheFourthButton)
{
    open();
    page->goodsDetailBottomBtnClickWithTag(0x4000);
    auto guide = std::dynamic_pointer_cast<UIScrollView>(UIDriver::findByTag(page->view(), 1608291432));
    ASSERT_TRUE(guide);
    EXPECT_FALSE(guide->scrollEnabled);
    auto width = UIScreen::mainScreen()->bounds().size.width;
    auto buttons = UIDriver::findAllByClass(guide, "TLBButton");
    ASSERT_EQ(buttons.size(), 4u);
    std::vector<std::string> titles;
    for (auto& button : buttons)
        titles.push_back(UIDriver::textOf(button));
    EXPECT_EQ(titles, (std::vector<std::string> { "下一步", "下一步", "下一步", "快来体验吧" }));
    for (size_t index = 0; index < buttons.size(); ++index) {
        SCOPED_TRACE(index);
        ASSERT_TRUE(buttons[index]);
        ASSERT_TRUE(UIDriver::tap(buttons[index]).ok());
        let(0.5);
        EXPECT_EQ(guide->contentOffset().x, width * static_cast<double>(index + 1));
        let(1);
        EXPECT_EQ(guide->superview() != nullptr, index < 3) << "only the last button fades the guide away";
    }
    EXPECT_FALSE(UIDriver::findByTag(page->view(), 1608291432));
}

}
