/*
 * Opens the goods page on a navigation stack against a fake back end and checks its requests, its
 * rows and the model it fills. The usual path is a product show request whose reply settles the
 * SKU, then an inventory query for that SKU, whose reply fills modelInventory and sets off the
 * side requests. Tests therefore set their routes before open and wait for modelInventory or a
 * request count before they act. Where a request must not be sent, the network is settled before
 * counting, since an early zero would prove nothing. The fixture resets the process-wide state
 * that the page reads, so tests do not depend on their order.
 */
#include "tests/product/GoodsWidgetTest.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/catalog/recommend/TLMBigDataProductInfo.h"
#include "src/catalog/recommend/TLRBigDataRecommend.h"
#include "src/foundation/TLBTool.h"
#include "src/network/TLCNetworkManager.h"
#include "src/product/TLCSkuView.h"
#include "src/product/TLFPTGDBottomGouWuCheBtn.h"
#include "src/product/TLFPTGDBottomView.h"
#include "src/product/TLFPTGoodsDetailController.h"
#include "src/product/TLMPTGDSelectAttributeData.h"
#include "src/shell/TLAppDelegate.h"
#include "src/shell/TPTabBarManager.h"
#include "src/shell/TPTuloTooBar.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/NSBundle.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"

#include <atomic>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr const char* productShowPath = "/mobile/product/newProductShow.jsp";
constexpr const char* inventoryPath = "/mobile/product/newInventoryInquiry.jsp";
constexpr const char* ticketsPath = "/mobile/product/canGetTickets.jsp";
constexpr const char* tariffPath = "/mobile/product/getHwgTariffDesc.jsp";
constexpr const char* validatePath = "/mobile/promotion/sendgift/validateProduct.jsp";
constexpr const char* smartBuyPath = "/mobile/product/smartBuy.jsp";
constexpr const char* evaluatePath = "/mobile/product/productEvaluate.jsp";
constexpr const char* recPath = "/tulo/rec";

// State "Y" stands for goods that have been removed. The SKUs carry no attributes of their own;
// the mark target "Y" on 红 is what gives the page its first attribute text.
Json productReply(const std::string& isBbc, const std::string& state = "N", bool hasSkus = true)
{
    Json data { { "itemInfo", { { "goodsName", "T恤" }, { "state", state }, { "isBbc", isBbc } } },
        { "bbcShopInfo", { { "bbcShopId", "80001" }, { "shopType", 2 } } } };
    if (hasSkus) {
        data["skuList"] = Json::array({ { { "skuID", "S1" }, { "skuName", "T恤 红" }, { "onSale", "Y" } },
            { { "skuID", "S2" }, { "skuName", "T恤 蓝" }, { "onSale", "Y" } } });
        data["salesPropertyList"] = Json::array({ { { "attrName", "颜色" },
            { "attrList", Json::array({ { { "title", "红" }, { "target", "Y" } }, { { "title", "蓝" } } }) } } });
    }
    return Json { { "isSuccess", "Y" }, { "data", data } };
}

Json inventoryReply(const Json& itemInfo)
{
    // The defaults describe goods in stock, with 20 left and coupons allowed. The given fields are
    // laid over them, so { stockNum: 1 } changes the stock and leaves the rest; 20 is well above
    // the range that brings up the low stock notice.
    Json info { { "skuPrice", "99.00" }, { "stockState", "Y" }, { "stockNum", 20 }, { "istlp", "N" } };
    info.update(itemInfo);
    return Json { { "isSuccess", "Y" }, { "data", { { "itemInfo", info } } } };
}

// The goods are numbered from 0, so index 1 is goods G1 with SKU K1. A count of 0 still gives a
// successful reply with an empty list.
Json recReply(int count)
{
    Json goods = Json::array();
    for (int index = 0; index < count; ++index)
        goods.push_back({ { "pid", "G" + std::to_string(index) }, { "sid", "K" + std::to_string(index) } });
    return Json { { "isSuccess", "Y" }, { "lst", Json::array({ { { "lst", goods } } }) } };
}

// Lends the test's window to the page's toasts.
class GoodsPageTestAppDelegate : public NSObject, public UIApplicationDelegate {
    TULO_OBJECT(GoodsPageTestAppDelegate, NSObject)
public:
    Ref<UIWindow> window() const override { return appWindow; }
    Ref<UIWindow> appWindow;
};

}

// Stands at global scope between the two unnamed namespaces. The class can still be named here,
// because the names of an unnamed namespace are visible in the rest of its file.
TULO_REGISTER_CLASS(GoodsPageTestAppDelegate)

namespace {

class TLFPTGoodsDetailControllerTest : public GoodsWidgetTest {
protected:
    void SetUp() override
    {
        // Must run first: the window and the back end used below belong to the base fixture.
        GoodsWidgetTest::SetUp();
        NSBundle::resetForTesting();
        // Recommendations go to a host of their own, read from the bundle's settings. Pointing it
        // at the fake back end lets those requests be answered and counted with the others.
        NSBundle::mainBundle()->setSettingForTesting(TLRBigDataRecommend::hostSetting, backEnd.baseURL());
        TLCNetworkManager::resetForTesting();
        TLCNetworkManager::shareManager()->isNetConnected = true;
        // A complete area is a precondition of the inventory query: with an empty district code
        // the page does not send one.
        storeArea("110105");
        appDelegate = std::make_shared<GoodsPageTestAppDelegate>();
        appDelegate->appWindow = window();
        UIApplication::sharedApplication()->setDelegate(appDelegate);
        // Plain successes for the side requests, so tests that do not care about them need no
        // routes. A test sets its own reply for a path where it matters.
        for (const char* path : { ticketsPath, tariffPath, validatePath, smartBuyPath, evaluatePath })
            backEnd.route("POST", path, FakeReply { .body = R"({"isSuccess":"Y"})" });
        backEnd.route("POST", recPath, FakeReply { .body = recReply(0).dump() });
    }
    void TearDown() override
    {
        // The page and its stack go first, while the application delegate, network manager and
        // back end they may still use are in place. The base comes last because it set those
        // foundations up.
        page.reset();
        navigation.reset();
        UIApplication::sharedApplication()->setDelegate(nullptr);
        appDelegate.reset();
        TLCNetworkManager::resetForTesting();
        NSBundle::resetForTesting();
        GoodsWidgetTest::TearDown();
    }

    // Only the district varies between calls. The city code 1101 comes back as netInArea in the
    // purchase parameters of contract phones.
    static void storeArea(const std::string& district)
    {
        TLBTool::setNSUserDefaultsValue(
            Json { { "provinceDict", { { "divisionCode", "11" }, { "divisionName", "北京" } } },
                { "cityDict", { { "divisionCode", "1101" }, { "divisionName", "北京市" } } },
                { "districtDict", { { "divisionCode", district }, { "divisionName", "朝阳区" } } } },
            "areaInfo");
    }

    // A second call for the same path replaces the first reply, also while a page is open. Tests
    // use this to change what the next query gets.
    void replyJson(const char* path, const Json& reply, int delayMilliseconds = 0)
    {
        backEnd.route("POST", path, FakeReply { .body = reply.dump(), .delayMilliseconds = delayMilliseconds });
    }

    // Opens the page on a navigation stack in the key window.
    void open(const std::string& skuId = "S1", const std::string& modelId = "")
    {
        // A new page, stack and root controller on each call, so a test that loops over cases
        // starts every one with fresh page state. Requests already recorded stay until
        // clearRequests.
        page = std::make_shared<TLFPTGoodsDetailController>();
        page->goodsNo = "P1";
        page->skuId = skuId;
        page->strModelId = modelId;
        navigation = std::make_shared<UINavigationController>();
        navigation->initWithRootViewController(page);
        window()->setRootViewController(navigation);
        window()->layoutIfNeeded();
    }

    // Counts requests as they arrive, answered or not: a query whose reply is held back is already
    // included.
    size_t countTo(const std::string& path) const
    {
        size_t count = 0;
        for (auto& request : backEnd.requests())
            count += request.path == path ? 1 : 0;
        return count;
    }

    // Turns the loop until the back end has had `count` requests and every reply and what it sent next are done,
    // so that any further request would have shown.
    void settle(size_t count)
    {
        // A failed assertion here leaves only this helper; the calling test goes on to its own
        // checks.
        ASSERT_TRUE(arrivals(count)) << backEnd.requestCount();
        TestSupport::settleNetwork();
    }

    // The loop keeps overwriting, so the latest request to the path wins. The JSON sits in a form
    // field named body; text that cannot be parsed gives a discarded value instead of an
    // exception. With no such request the result is null, on which value() throws, so callers wait
    // for the request first.
    Json lastBodyTo(const std::string& path) const
    {
        Json body;
        for (auto& request : backEnd.requests()) {
            if (request.path == path)
                body = Json::parse(request.field("body").value_or("null"), nullptr, false);
        }
        return body;
    }

    Ref<TLFPTGoodsDetailController> page;
    Ref<UINavigationController> navigation;
    Ref<GoodsPageTestAppDelegate> appDelegate;
};

TEST_F(TLFPTGoodsDetailControllerTest, RequestChainPerProductKind)
{
    // A row lists only the paths it is about; other requests may go out unmentioned.
    struct Case {
        const char* name;
        std::string isBbc;
        Json itemInfo;
        std::string modelId;
        // Requests after the first inventory reply and after a second inventory query.
        std::map<std::string, size_t> first;
        std::map<std::string, size_t> second;
    };
    // The second map holds running totals, not increases. Recommendations go from 1 to 2 because
    // each inventory asks anew, and from 2 to 4 when out-of-stock goods ask for similar goods as
    // well. Paths asked once per page keep their count.
    const std::vector<Case> cases {
        { "own goods ask for coupons after every inventory", "N", Json::object(), "",
            { { ticketsPath, 1 }, { tariffPath, 0 }, { validatePath, 0 }, { recPath, 1 } },
            { { ticketsPath, 2 }, { recPath, 2 } } },
        { "goods that take no coupons never ask", "N", { { "istlp", "Y" } }, "", { { ticketsPath, 0 } },
            { { ticketsPath, 0 } } },
        { "marketplace goods ask once, before the inventory", "Y", Json::object(), "", { { ticketsPath, 1 } },
            { { ticketsPath, 1 } } },
        { "overseas goods ask for the tariff once", "N", { { "goodsType", 28 } }, "", { { tariffPath, 1 } },
            { { tariffPath, 1 } } },
        { "out-of-stock goods ask for similar goods", "N", { { "stockState", "N" } }, "", { { recPath, 2 } },
            { { recPath, 4 } } },
        { "a gift model asks for the gift check", "N", Json::object(), "M1", { { validatePath, 1 } },
            { { validatePath, 2 } } },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        // The back end outlives each page, so the requests of the row before would otherwise be
        // counted again.
        backEnd.clearRequests();
        replyJson(productShowPath, productReply(row.isBbc));
        auto tariff = row.itemInfo.value("goodsType", 0) == 28;
        replyJson(tariffPath, Json { { "isSuccess", "Y" }, { "sTariffDesc", "税费 11.9%" } });
        replyJson(inventoryPath, inventoryReply(row.itemInfo));
        open("S1", row.modelId);
        size_t expected = 5; // Product show, inventory, smart buy, review digest, guess you like.
        // One recommendation request is already among the five, so only its surplus is added. The
        // first row gives 5 + 1 + 0 + 0 + 0 = 6, and the out-of-stock row 5 + (2 - 1) = 6. This is
        // the least to wait for; settling the network covers requests the row does not list.
        for (auto& [path, count] : row.first)
            expected += path == recPath ? count - 1 : count;
        settle(expected);
        for (auto& [path, count] : row.first)
            EXPECT_EQ(countTo(path), count) << path;
        EXPECT_EQ(countTo(productShowPath), 1u);
        EXPECT_EQ(countTo(inventoryPath), 1u);

        // Queries again for the same SKU. The review digest is asked for again too, so the wait is
        // for both totals to reach 2 before the network is settled.
        page->req_URL_Inventory();
        ASSERT_TRUE(TestSupport::runUntil([&] { return countTo(inventoryPath) == 2 && countTo(evaluatePath) == 2; }));
        TestSupport::settleNetwork();
        for (auto& [path, count] : row.second)
            EXPECT_EQ(countTo(path), count) << path << " after the second inventory";
        // The tariff reply is on offer in every row, but only overseas goods ask for it and end
        // with modelShuiFei set.
        EXPECT_EQ(page->modelShuiFei != nullptr, tariff);
    }
}

TEST_F(TLFPTGoodsDetailControllerTest, AnEmptyOrUnknownSkuOpensTheFirstSku)
{
    replyJson(productShowPath, productReply("N"));
    replyJson(inventoryPath, inventoryReply(Json::object()));
    // An empty SKU, one the product does not have, and a valid one that is not the first.
    for (const char* sku : { "", "ZZ", "S2" }) {
        SCOPED_TRACE(sku);
        backEnd.clearRequests();
        open(sku);
        ASSERT_TRUE(TestSupport::runUntil([&] { return countTo(inventoryPath) == 1; }));
        std::string expected = std::string(sku) == "S2" ? "S2" : "S1";
        // The product request carries the SKU just as it was given, even ZZ. The fallback to S1
        // needs the SKU list from the reply, so it shows first in the inventory query and then in
        // the page's own skuId.
        EXPECT_EQ(lastBodyTo(productShowPath).value("skuID", "?"), sku);
        EXPECT_EQ(lastBodyTo(inventoryPath)["goodsList"][0].value("skuID", "?"), expected);
        EXPECT_EQ(page->skuId, expected);
        // Stays 红 even for S2: the text follows the value marked as target in the product reply,
        // and these SKUs name no attributes.
        EXPECT_EQ(page->modelPTGD->strCurrentAttributeValue, "红");
    }
}

TEST_F(TLFPTGoodsDetailControllerTest, OfTwoQuickSkuChoicesOnlyTheSecondApplies)
{
    replyJson(productShowPath, productReply("N"));
    replyJson(inventoryPath, inventoryReply(Json::object()));
    open();
    // The opening query must be finished before the route changes, or it would be one of the
    // queries under test.
    ASSERT_TRUE(TestSupport::runUntil([&] { return page->modelPTGD->modelInventory != nullptr; }));
    // Answers by the SKU in the request, with a different price for each, so the model shows which
    // reply was applied.
    backEnd.route("POST", inventoryPath, [](const RecordedRequest& request) {
        auto body = Json::parse(request.field("body").value_or("{}"), nullptr, false);
        auto sku = body.is_object() ? body["goodsList"][0].value("skuID", "") : "";
        // The first query's reply is held until the second's has come, however slow the machine.
        return FakeReply { .body
            = inventoryReply({ { "skuID", sku }, { "skuPrice", sku == "S1" ? "1.00" : "2.00" } }).dump(),
            .isHeld = sku == "S1" };
    });
    // The choice is made first and queried second, because the query is sent for the page's
    // current SKU.
    page->buildCurrentSku("S1");
    page->req_URL_Inventory();
    page->buildCurrentSku("S2");
    page->req_URL_Inventory();
    ASSERT_TRUE(TestSupport::runUntil([&] { return page->modelPTGD->modelInventory->itemInfo->skuID == "S2"; }));
    // Only now does the answer for S1 go out, after S2 is on show. Settling gives it the chance to
    // do harm, and the price of 2.00 proves that the late reply was dropped.
    backEnd.releaseHeldReplies();
    TestSupport::settleNetwork();
    EXPECT_EQ(page->modelPTGD->modelInventory->itemInfo->skuPrice, "2.00");
}

TEST_F(TLFPTGoodsDetailControllerTest, LeavingDuringASkuChangeAsksAgainOnReturnAndHoldsTheBuyButtonsMeanwhile)
{
    replyJson(productShowPath, productReply("N"));
    // The query sent just before leaving is held, so the screen leaves before its reply however slow the machine.
    auto queries = std::make_shared<std::atomic<int>>(0);
    backEnd.route("POST", inventoryPath, [queries](const RecordedRequest& request) {
        auto body = Json::parse(request.field("body").value_or("{}"), nullptr, false);
        auto sku = body.is_object() ? body["goodsList"][0].value("skuID", "") : "";
        // The first query is the opening one, the second asks for S2 and is held, and the third is
        // the one made on return. That one takes 200 ms, which leaves time for a tap on the bar
        // before its reply.
        auto isHeld = ++*queries == 2;
        return FakeReply { .body
            = inventoryReply({ { "skuID", sku }, { "skuPrice", sku == "S1" ? "1.00" : "2.00" } }).dump(),
            .delayMilliseconds = isHeld ? 0 : 200,
            .isHeld = isHeld };
    });
    open();
    ASSERT_TRUE(TestSupport::runUntil([&] { return page->modelPTGD->modelInventory != nullptr; }));
    // With two SKUs the bar would otherwise open the sheet first, and the missing cart request
    // below would say nothing about the inventory.
    page->modelPTGD->isHaveShowSku = true;
    page->buildCurrentSku("S2");
    page->req_URL_Inventory();
    ASSERT_TRUE(TestSupport::runUntil([&] { return countTo(inventoryPath) == 2; }));
    auto other = std::make_shared<UIViewController>();
    navigation->pushViewController(other, false);
    // Released after the page was covered. The price stays at that of S1, so the answer no longer
    // reaches the model.
    backEnd.releaseHeldReplies();
    TestSupport::settleNetwork();
    EXPECT_EQ(page->modelPTGD->modelInventory->itemInfo->skuPrice, "1.00") << "the query was cancelled on leaving";

    auto sent = countTo(inventoryPath);
    navigation->popViewControllerAnimated(false);
    // Right after the pop no new query has reached the back end, so the tap below finds the page
    // on S2 while its figures are still those of S1.
    EXPECT_EQ(countTo(inventoryPath), sent);
    // Tag 16 is the add to cart button.
    page->goodsDetailBottomBtnClickWithTag(16);
    TestSupport::settleNetwork();
    EXPECT_EQ(countTo("/mobile/order/cart/cartAdd.jsp"), 0u) << "no add to cart before the new SKU's inventory";
    // The page remembered that S2 was still unanswered and asked again without any call from the
    // test.
    ASSERT_TRUE(TestSupport::runUntil([&] { return page->modelPTGD->modelInventory->itemInfo->skuID == "S2"; }));
    EXPECT_EQ(page->modelPTGD->modelInventory->itemInfo->skuPrice, "2.00");
    EXPECT_EQ(lastBodyTo(inventoryPath)["goodsList"][0].value("skuID", "?"), "S2");
}

TEST_F(TLFPTGoodsDetailControllerTest, LeavingBeforeTheFirstProductReplyLoadsThePageOnReturn)
{
    // The delay lets the page be covered after its request has arrived but before the reply.
    backEnd.route("POST", productShowPath, FakeReply { .body = productReply("N").dump(), .delayMilliseconds = 200 });
    replyJson(inventoryPath, inventoryReply(Json::object()));
    open();
    ASSERT_TRUE(arrivals(1));
    navigation->pushViewController(std::make_shared<UIViewController>(), false);
    TestSupport::settleNetwork();
    // The product reply was due by now; no inventory means that nothing was built from it while
    // the page was covered.
    EXPECT_EQ(page->modelPTGD->modelInventory, nullptr);

    navigation->popViewControllerAnimated(false);
    ASSERT_TRUE(TestSupport::runUntil([&] { return page->modelPTGD->modelInventory != nullptr; }));
    // One request abandoned on leaving and one sent on return.
    EXPECT_EQ(countTo(productShowPath), 2u);
    EXPECT_EQ(page->modelPTGD->modelInventory->itemInfo->skuPrice, "99.00");
}

TEST_F(TLFPTGoodsDetailControllerTest, AnIncompleteAreaFailsTheInventoryWithPlaceholders)
{
    // Overwrites the area stored by SetUp, and has to do so before open. Everything is filled in
    // except the district code, which alone is enough to stop the query.
    TLBTool::setNSUserDefaultsValue(Json { { "provinceDict", { { "divisionCode", "11" }, { "divisionName", "北京" } } },
                                        { "cityDict", { { "divisionCode", "1101" }, { "divisionName", "北京市" } } },
                                        { "districtDict", { { "divisionCode", "" }, { "divisionName", "朝阳区" } } } },
        "areaInfo");
    replyJson(productShowPath, productReply("N"));
    open();
    // The failed query also leaves a model, filled with placeholders, so this wait ends although
    // no request was sent.
    ASSERT_TRUE(TestSupport::runUntil([&] { return page->modelPTGD->modelInventory != nullptr; }));
    auto& info = page->modelPTGD->modelInventory->itemInfo;
    EXPECT_EQ(info->skuPriceDesc, "未查询到相关价格");
    EXPECT_EQ(info->stockStateDesc, "未查到相关库存");
    EXPECT_TRUE(page->modelPTGD->modelInventory->promList.empty());
    EXPECT_FALSE(UIDriver::findByText(window(), "促销")) << "no promotion row for a failed query";
    EXPECT_EQ(countTo(inventoryPath), 0u);
    // The message is waited for, as it may come up later than the model.
    EXPECT_TRUE(
        TestSupport::runUntil([&] { return UIDriver::findByText(window(), "数据查询失败，请重试") != nullptr; }));
    TestSupport::settleNetwork();
    EXPECT_EQ(countTo(smartBuyPath), 0u) << "no side requests after a failed inventory";
}

TEST_F(TLFPTGoodsDetailControllerTest, AnInventoryQueryThatGotNothingKeepsTheSkusFiguresOrShowsThemUnknown)
{
    replyJson(productShowPath, productReply("N"));
    replyJson(inventoryPath, inventoryReply({ { "skuPriceDesc", "¥89.00" }, { "stockStateDesc", "有货" } }));
    open();
    ASSERT_TRUE(TestSupport::runUntil([&] { return page->modelPTGD->modelInventory != nullptr; }));
    // Compared by identity below: the model must be the very same object, not a new one with equal
    // figures.
    auto shown = page->modelPTGD->modelInventory;
    // The connection breaks before an answer comes, unlike a reply that reports a failure.
    backEnd.route("POST", inventoryPath, FakeReply { .body = "{}", .dropsConnection = true });
    // Asked again for the SKU it shows: the figures stay.
    page->req_URL_Inventory();
    // Nothing in the model is due to change, so the wait is for the request to arrive and for the
    // network to come to rest.
    ASSERT_TRUE(TestSupport::runUntil([&] { return countTo(inventoryPath) == 2; }));
    TestSupport::settleNetwork();
    EXPECT_EQ(page->modelPTGD->modelInventory, shown);
    EXPECT_EQ(page->modelPTGD->modelInventory->itemInfo->skuPriceDesc, "¥89.00");
    // Another SKU's figures never came: unknown, not "none found".
    page->buildCurrentSku("S2");
    // S2 has no figures yet, and keeping those of S1 would show a wrong price. The model is
    // replaced with dashes, which differ from the 未查询到相关价格 of a query without a complete area.
    page->req_URL_Inventory();
    ASSERT_TRUE(TestSupport::runUntil([&] { return page->modelPTGD->modelInventory != shown; }));
    EXPECT_EQ(page->modelPTGD->modelInventory->itemInfo->skuPriceDesc, "--");
    EXPECT_EQ(page->modelPTGD->modelInventory->itemInfo->stockStateDesc, "--");
}

TEST_F(TLFPTGoodsDetailControllerTest, LowStockNoticeShowsOnceForOneToThree)
{
    // Both edges of the range: 0 and 4 lie just outside it, 1 and 3 are the first and last values
    // that bring up the notice.
    const std::vector<std::pair<int, bool>> cases { { 0, false }, { 1, true }, { 3, true }, { 4, false } };
    replyJson(productShowPath, productReply("N"));
    for (auto [stock, shown] : cases) {
        SCOPED_TRACE(stock);
        replyJson(inventoryPath, inventoryReply({ { "stockNum", stock } }));
        open();
        ASSERT_TRUE(TestSupport::runUntil([&] { return page->modelPTGD->modelInventory != nullptr; }));
        auto text = "仅剩" + std::to_string(stock) + "件，再不买就没啦";
        // Looked for at once, with no further wait: the notice is on show by the time the wait for
        // the inventory ends.
        EXPECT_EQ(UIDriver::findByText(window(), text) != nullptr, shown);
        if (!shown)
            continue;
        let(3.6);
        EXPECT_FALSE(UIDriver::findByText(window(), text)) << "gone after three seconds";
        // Each successful reply brings a new model object, so a changed pointer marks the second
        // reply as handled. The stock is still 1 or 3 then, and only the page's memory keeps the
        // notice away.
        auto before = page->modelPTGD->modelInventory;
        page->req_URL_Inventory();
        ASSERT_TRUE(TestSupport::runUntil([&] { return page->modelPTGD->modelInventory != before; }));
        EXPECT_FALSE(UIDriver::findByText(window(), text)) << "once per page";
    }
}

TEST_F(TLFPTGoodsDetailControllerTest, RemovedGoodsShowTheMessageAndNoInventory)
{
    replyJson(productShowPath, productReply("N", "Y"));
    replyJson(recPath, recReply(2));
    open();
    // The recommendations arriving is the sign to go on, since modelInventory is not filled for
    // removed goods.
    ASSERT_TRUE(TestSupport::runUntil([&] { return !page->maryGuessULikeGoodsList.empty(); }));
    EXPECT_TRUE(UIDriver::findByText(window(), "抱歉，此商品已经不存在"));
    EXPECT_TRUE(UIDriver::findByText(window(), "  浏览该商品的用户最终购买"));
    EXPECT_EQ(countTo(inventoryPath), 0u);
    // The list holds two goods, so index 5 must be ignored and not read past its end.
    page->caiNiXiHuanViewDidSelectSubGoodsWithIndex(5);
    EXPECT_EQ(navigation->viewControllers().size(), 1u) << "an index outside the list opens nothing";
    page->caiNiXiHuanViewDidSelectSubGoodsWithIndex(1);
    ASSERT_EQ(navigation->viewControllers().size(), 2u);
    // The cast gives null for a screen of another kind, so this also checks that a goods page was
    // opened.
    auto opened = std::dynamic_pointer_cast<TLFPTGoodsDetailController>(navigation->viewControllers().back());
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->goodsNo, "G1");
    EXPECT_EQ(opened->skuId, "K1");
}

TEST_F(TLFPTGoodsDetailControllerTest, GuessYouLikeFillsItsRowOnlyAboveFive)
{
    replyJson(productShowPath, productReply("N"));
    replyJson(inventoryPath, inventoryReply(Json::object()));
    // The limit itself and the first value above it: five goods leave the row out, six fill it.
    for (int count : { 5, 6 }) {
        SCOPED_TRACE(count);
        replyJson(recPath, recReply(count));
        backEnd.clearRequests();
        open();
        ASSERT_TRUE(TestSupport::runUntil([&] { return countTo(recPath) == 1; }));
        // With five goods nothing changes that could be waited for, so the row is looked up only
        // after the reply has surely been handled.
        TestSupport::settleNetwork();
        EXPECT_EQ(page->mdicCellDatas.count("TLFPTGDCaiNiXiHuanCell"), count > 5 ? 1u : 0u);
    }
}

TEST_F(TLFPTGoodsDetailControllerTest, RowsFollowTheInventory)
{
    replyJson(productShowPath, productReply("N"));
    // Spelled out in full because promList and expressInfo stand beside itemInfo, where
    // inventoryReply cannot put them.
    replyJson(inventoryPath,
        Json { { "isSuccess", "Y" },
            { "data",
                { { "itemInfo", { { "skuPrice", "99.00" }, { "stockState", "Y" }, { "skuPriceType", 6 } } },
                    { "promList", Json::array({ { { "promType", 6 } } }) },
                    { "expressInfo", { { "fee", "10" }, { "feeDesc", "满99包邮" } } } } } });
    open();
    ASSERT_TRUE(TestSupport::runUntil([&] { return page->modelPTGD->modelInventory != nullptr; }));
    // The review rows follow the review reply, which may come before or after the inventory: only the inventory's
    // rows are read here.
    const std::set<std::string> reviewRows { "TLFPTGDNewestGoodAppraiseCell", "TLFPTGDPingJiaZiXunCell" };
    std::vector<std::string> present;
    // Going through the class list, and not through the map, puts the names in page order, so the
    // comparison checks the order of the rows too.
    for (auto& name : TLFPTGoodsDetailController::getCellClasses()) {
        if (page->mdicCellDatas.count(name) && !reviewRows.contains(name))
            present.push_back(name);
    }
    EXPECT_EQ(present,
        (std::vector<std::string> { "TLFPTGDGoodsInfoCell", "TLFPTGDPriceTypeCell", "TLFPTGDPromEntranceCell",
            "TLFPTGDSelectedAttributeCell", "TLFPTGDSongZhiCell", "TLFPTGDYunFeiCell", "TLFPTGDShopInfoCell" }));
    // The number of sections does not depend on the data: a row without data leaves its section
    // empty. Section 8 has its row here, while section 0 has none.
    EXPECT_EQ(page->tabvMain->numberOfSections(), 19);
    EXPECT_EQ(page->tabvMain->numberOfRowsInSection(8), 1);
    EXPECT_EQ(page->tabvMain->numberOfRowsInSection(0), 0);
    auto attributes = std::dynamic_pointer_cast<TLMPTGDSelectAttributeData>(
        page->mdicCellDatas["TLFPTGDSelectedAttributeCell"].object);
    ASSERT_TRUE(attributes);
    // The product reply lists S1 and S2, which makes this a product with more than one SKU.
    EXPECT_TRUE(attributes->isMultiSku);
}

TEST_F(TLFPTGoodsDetailControllerTest, SkuCompletenessAsksForTheSheetThenForTheMissingValue)
{
    replyJson(productShowPath, productReply("N"));
    // The teleId makes the goods a contract phone, which adds the phone number as the last thing
    // to be asked for.
    replyJson(inventoryPath, inventoryReply({ { "teleId", "T1" } }));
    open();
    ASSERT_TRUE(TestSupport::runUntil([&] { return page->modelPTGD->modelInventory != nullptr; }));
    // The checks come in a fixed order, and each call stops at the first thing missing: the sheet
    // not yet shown, then an open attribute, then the phone number. The test removes one obstacle
    // at a time until the call returns true.
    EXPECT_FALSE(page->isHaveCompletedSkuSelect()) << "two SKUs: the sheet opens first";
    EXPECT_TRUE(page->modelPTGD->isShowingSku);
    EXPECT_TRUE(page->skuSelectView());
    // Sets by hand what the sheet writes when a choice is incomplete.
    page->modelPTGD->isNeedValue = true;
    page->modelPTGD->strNeedValue = "颜色";
    EXPECT_FALSE(page->isHaveCompletedSkuSelect());
    EXPECT_TRUE(TestSupport::runUntil([&] { return UIDriver::findByText(window(), "请选择颜色") != nullptr; }));
    // Gives the first message time to go before the next one is called for.
    let(2);
    page->modelPTGD->isNeedValue = false;
    EXPECT_FALSE(page->isHaveCompletedSkuSelect());
    EXPECT_TRUE(TestSupport::runUntil([&] { return UIDriver::findByText(window(), "请选择手机号码") != nullptr; }));
    page->modelPTGD->strTeleNum = "13800000000";
    EXPECT_TRUE(page->isHaveCompletedSkuSelect());
}

TEST_F(TLFPTGoodsDetailControllerTest, AnIncompleteSheetChoiceIsShownUntilTheSheetClosesOnThePagesSku)
{
    // White in both versions, red in the standard one only; the page holds red standard.
    auto value = [](const char* title, bool isTarget) {
        return isTarget ? Json { { "title", title }, { "target", "Y" } } : Json { { "title", title } };
    };
    auto sku = [](const char* id, const char* colour, const char* size) {
        return Json { { "skuID", id }, { "onSale", "Y" },
            { "attributeList",
                Json::array({ { { "saName", "颜色" }, { "saValue", colour } },
                    { { "saName", "版本" }, { "saValue", size } } }) } };
    };
    auto product = productReply("N");
    product["data"]["salesPropertyList"] = Json::array(
        { { { "attrName", "颜色" }, { "attrList", Json::array({ value("白色", false), value("红色", true) }) } },
            { { "attrName", "版本" },
                { "attrList", Json::array({ value("标准版", true), value("高配版", false) }) } } });
    product["data"]["skuList"]
        = Json::array({ sku("S1", "白色", "标准版"), sku("S2", "白色", "高配版"), sku("S3", "红色", "标准版") });
    replyJson(productShowPath, product);
    replyJson(inventoryPath, inventoryReply(Json::object()));
    open();
    ASSERT_TRUE(TestSupport::runUntil([&] { return page->modelPTGD->modelInventory != nullptr; }));
    // Put together from the values marked as target, in the order of the attributes and with a
    // space between them.
    EXPECT_EQ(page->modelPTGD->strCurrentAttributeValue, "红色 标准版");
    page->showSkuSelectView();
    auto sheet = page->skuSelectView();
    ASSERT_TRUE(sheet);
    window()->layoutIfNeeded();
    // The attribute view reports the larger version with the colour dropped (as a tap on 高配版 after 红色 does
    // when red has no larger version): the page's 已选 no longer names red standard.
    ASSERT_TRUE(sheet->skuView && sheet->skuView->blockButtonClick);
    // An empty first argument means that no SKU was resolved. The second becomes the text on the
    // page, and the third the name of the attribute still to be chosen.
    sheet->skuView->blockButtonClick(std::nullopt, "高配版", "颜色", 80);
    EXPECT_TRUE(page->modelPTGD->isNeedValue);
    EXPECT_EQ(page->modelPTGD->strNeedValue, "颜色");
    EXPECT_EQ(page->modelPTGD->strCurrentAttributeValue, "高配版");
    // Called directly, as when the sheet closes. No new SKU was completed, so the text must go
    // back to what it was before the sheet was opened.
    page->skuActionSheetDidClosed();
    EXPECT_EQ(page->modelPTGD->strCurrentAttributeValue, "红色 标准版") << "closed, the page names the SKU it holds";
}

TEST_F(TLFPTGoodsDetailControllerTest, APageGoneBeforeItsRepliesGetsNoCalls)
{
    replyJson(productShowPath, productReply("N"), 200);
    open();
    ASSERT_TRUE(arrivals(1));
    // Taken while the page is alive, as it is the only way to ask about the page after the three
    // owners below have let go: the window, the stack and the fixture.
    WeakRef<TLFPTGoodsDetailController> weakPage = page;
    window()->setRootViewController(nullptr);
    navigation.reset();
    page.reset();
    TestSupport::settleNetwork();
    // A pending request that held the page strongly would keep it alive and fail here.
    EXPECT_TRUE(weakPage.expired());
    EXPECT_EQ(countTo(inventoryPath), 0u);
}

TEST_F(TLFPTGoodsDetailControllerTest, LeavingCancelsAndAnAreaSavedMeanwhileReloadsOnReturn)
{
    replyJson(productShowPath, productReply("N"));
    replyJson(inventoryPath, inventoryReply(Json::object()));
    open();
    ASSERT_TRUE(TestSupport::runUntil([&] { return page->modelPTGD->modelInventory != nullptr; }));
    // The side requests finish before the page is covered, so that leaving has nothing pending to
    // cancel and nothing to make up for on return.
    TestSupport::settleNetwork();
    auto cover = std::make_shared<UIViewController>();
    navigation->pushViewController(cover, false);
    window()->layoutIfNeeded();
    navigation->popViewControllerAnimated(false);
    window()->layoutIfNeeded();
    TestSupport::settleNetwork();
    EXPECT_EQ(countTo(inventoryPath), 1u) << "not restarted without an area change";

    navigation->pushViewController(cover, false);
    window()->layoutIfNeeded();
    // Stored before the notification is posted, so whoever reads the area on being told finds the
    // new district.
    storeArea("110108");
    NSNotificationCenter::defaultCenter().postNotification(
        NSNotification { .name = "UserSaveAddress", .object = nullptr, .userInfo = Json() });
    TestSupport::settleNetwork();
    // The covered page takes note of the change but sends nothing; the query follows once it is
    // back in view.
    EXPECT_EQ(countTo(inventoryPath), 1u) << "not while covered";
    navigation->popViewControllerAnimated(false);
    window()->layoutIfNeeded();
    ASSERT_TRUE(TestSupport::runUntil([&] { return countTo(inventoryPath) == 2; }));
    EXPECT_EQ(lastBodyTo(inventoryPath).value("districtId", ""), "110108");
}

}

namespace {

TEST_F(TLFPTGoodsDetailControllerTest, PurchaseValidationBusinessTypes)
{
    struct Case {
        const char* name;
        Json itemInfo;
        std::string teleNum;
        Json expected;
    };
    // The goods type decides first: 103 and 104 give 9 and 10 even when a teleId is present. A
    // non-empty teleId then gives 11, and everything else 8. Contract phones carry the teleId as
    // both buyWay and setMeal, and mobileNumber is left out while no number is chosen.
    const std::vector<Case> cases {
        { "ordinary goods", Json::object(), "", { { "businessType", 8 } } },
        { "an empty teleId is ordinary", { { "teleId", "" } }, "", { { "businessType", 8 } } },
        { "physical gift card", { { "goodsType", 103 }, { "teleId", "T1" } }, "", { { "businessType", 9 } } },
        { "electronic gift card wins over the contract", { { "goodsType", 104 }, { "teleId", "T1" } }, "",
            { { "businessType", 10 } } },
        { "contract phone without a number", { { "teleId", "T1" } }, "",
            { { "businessType", 11 }, { "buyWay", "T1" }, { "setMeal", "T1" }, { "netInArea", "1101" } } },
        { "contract phone with a number", { { "teleId", "T1" } }, "13800000000",
            { { "businessType", 11 }, { "buyWay", "T1" }, { "setMeal", "T1" }, { "netInArea", "1101" },
                { "mobileNumber", "13800000000" } } },
    };
    replyJson(productShowPath, productReply("N"));
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        replyJson(inventoryPath, inventoryReply(row.itemInfo));
        open();
        ASSERT_TRUE(TestSupport::runUntil([&] { return page->modelPTGD->modelInventory != nullptr; }));
        // Written after the inventory has arrived, so that the values are those the parameters are
        // built from and no reply comes in between.
        page->modelPTGD->buyCount = 2;
        page->modelPTGD->strTeleNum = row.teleNum;
        Json expected = row.expected;
        // The fields common to all rows are added here. The replies used carry no goodsNo, and the
        // parameters show it as empty, not as the page's P1.
        expected["goodsNo"] = "";
        expected["skuID"] = "S1";
        expected["buyCount"] = 2;
        EXPECT_EQ(page->purchaseValidationParams(), expected);
    }
}

TEST_F(TLFPTGoodsDetailControllerTest, BarTagsDispatch)
{
    ScreenStandIns::reset();
    // Puts a recording screen in place of the order form. It logs its creation and the named
    // properties as they are set, so the log shows both the values and their order.
    ScreenStandIns::replaceScreen("TLFPTTianXieDingDanVC", { "businessType", "prop27", "mary_Products" });
    backEnd.route("POST", "/mobile/order/cart/cartSingleAdd.jsp", FakeReply { .body = R"({"isSuccess":"Y"})" });
    // The request succeeds but the cart refuses the goods: isSuccess is Y and isSubmit is N. The
    // page has to look at both and show failReason.
    backEnd.route("POST", "/mobile/order/cart/cartAdd.jsp",
        FakeReply { .body = R"({"isSuccess":"Y","isSubmit":"N","failReason":"超出限购数量"})" });
    replyJson(productShowPath, productReply("N"));
    replyJson(inventoryPath, inventoryReply(Json::object()));
    // A shared flag that outlives the page, so the last line of the test sets it back.
    TLFBaseUserInfo::shared()->isLogined = true;
    open();
    ASSERT_TRUE(TestSupport::runUntil([&] { return page->modelPTGD->modelInventory != nullptr; }));
    // Lets the taps go straight on; with two SKUs the first one would open the sheet instead.
    page->modelPTGD->isHaveShowSku = true;

    // Tag 32 buys at once and leads to the order form, for ordinary goods with business type 8.
    page->goodsDetailBottomBtnClickWithTag(32);
    ASSERT_TRUE(TestSupport::runUntil([&] { return navigation->viewControllers().size() == 2; }));
    // The product entry joins goods number and SKU with a semicolon. The goods number is empty, as
    // in the purchase parameters, which leaves ";S1".
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLFPTTianXieDingDanVC init", "TLFPTTianXieDingDanVC.businessType=8",
            "TLFPTTianXieDingDanVC.prop27=普通商品详情页", R"(TLFPTTianXieDingDanVC.mary_Products=[";S1"])" }));
    navigation->popViewControllerAnimated(false);

    page->goodsDetailBottomBtnClickWithTag(16);
    ASSERT_TRUE(TestSupport::runUntil([&] {
        auto alert = std::dynamic_pointer_cast<UIAlertView>(AlertPresenter::shared().topAlert());
        return alert && alert->message == "超出限购数量";
    })) << "a refused add to cart shows the reason";
    // Clears the alert away so that it does not stand over the navigation that follows.
    AlertPresenter::shared().resetForTesting();

    page->enumPageSource = 2;
    auto cover = std::make_shared<TLFPTGoodsDetailController>();
    navigation->pushViewController(cover, false);
    cover->enumPageSource = 3;
    // Tag 8 is the cart button. The tap goes to the covering page, whose source is 3, so one
    // controller left means that this page took itself off the stack.
    cover->goodsDetailBottomBtnClickWithTag(8);
    EXPECT_EQ(navigation->viewControllers().size(), 1u) << "opened from the cart, the cart button goes back";
    TLFBaseUserInfo::shared()->isLogined = false;
}

}

namespace {

// A login over the page asks the cart count twice: the page as it comes back into view, then the login's own refresh
// of the tab badge. The later ask releases the earlier; the page still shows the count that answers, as the tab does.
TEST_F(TLFPTGoodsDetailControllerTest, ThePageShowsTheCartCountAskedAgainWhileItsOwnWasPending)
{
    constexpr const char* countPath = "/mobile/order/cart/cartCountQuery.jsp";
    // Replaces the fixture's delegate for this test, because the cart count and its waiting
    // completions belong to the application's own delegate.
    auto shell = std::make_shared<TLAppDelegate>();
    UIApplication::sharedApplication()->setDelegate(shell);
    auto bar = std::make_shared<TPTuloTooBar>();
    bar->init();
    bar->drawNecessaryView();
    // The tab bar has to be registered before the count is asked for, so that its badge can take
    // the answer.
    TPTabBarManager::share()->toorBarView = bar;
    replyJson(productShowPath, productReply("N"));
    replyJson(inventoryPath, inventoryReply(Json::object()));
    replyJson(countPath, { { "isSuccess", "Y" }, { "totalCount", 2 } });
    open();
    ASSERT_TRUE(TestSupport::runUntil([&] { return page->modelPTGD->modelInventory != nullptr; }));
    auto badge = [&] { return UIDriver::textOf(page->viewBottom->btnGouWuChe()->labIcon); };
    // The first count must be on show before the reply changes, so that the later 10 can only come
    // from the new queries.
    ASSERT_TRUE(TestSupport::runUntil([&] { return badge() == "2"; }));

    auto cover = std::make_shared<UIViewController>();
    navigation->pushViewController(cover, false);
    window()->layoutIfNeeded();
    // The 50 ms keep the page's own query unanswered while the second one is made right after the
    // pop.
    replyJson(countPath, { { "isSuccess", "Y" }, { "totalCount", 10 } }, 50);
    navigation->popViewControllerAnimated(false);
    // Asks with an empty completion, as a caller that does not want the number itself. The page's
    // earlier completion must still be served by this answer.
    shell->getCarCountNumber({});
    ASSERT_TRUE(TestSupport::runUntil([&] { return bar->goodsNumStr() == "10"; }));
    TestSupport::settleNetwork();
    EXPECT_EQ(badge(), "10");
    // Both callers have been served, so no completion is left over to fire on some later count.
    EXPECT_TRUE(shell->cartCountCompletions.empty());

    // The delegate made here ends with the test body, before TearDown runs, so it is taken out of
    // the application now.
    UIApplication::sharedApplication()->setDelegate(nullptr);
    TPTabBarManager::resetForTesting();
}

}
