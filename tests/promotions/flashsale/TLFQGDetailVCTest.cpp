// The rush-buy goods screen against the loopback back end: which entry a reply shows, when stock is asked and for
// what, guess you like, buying within the rest, the pull up to the details, the load failures and the shop.

#include "tests/home/HomeTestSupport.h"
#include "tests/promotions/flashsale/FlashSaleTestSupport.h"

#include "src/catalog/recommend/TLMBigDataProductInfo.h"
#include "src/checkout/single/TLFTQFillOrderViewController.h"
#include "src/network/TLCNetworkManager.h"
#include "src/promotions/flashsale/TLCQGBottomStatusView.h"
#include "src/promotions/flashsale/TLFQGDetailAddressTool.h"
#include "src/promotions/flashsale/TLFQGDetailVC.h"
#include "src/promotions/flashsale/TLMQGDetailPingJiaData.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Clock.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/testing/ClassMethodStandIn.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

using namespace FlashSaleTestSupport;

namespace {

constexpr const char* qgDisplayPath = "/mobile/rushbuy/rushBuyGoodsDisplay.jsp";
constexpr const char* qgStockPath = "/mobile/product/newInventoryInquiry.jsp";
constexpr const char* qgCartPath = "/mobile/order/cart/cartSingleAdd.jsp";

// The goods are in stock and S1 is the SKU of the default entry. Tests vary the number.
Json qgStockReply(const std::string& sku, const std::string& number)
{
    return { { "isSuccess", "Y" },
        { "stockList",
            Json::array({ { { "skuID", sku }, { "stockNum", number }, { "stockStateDesc", "有货" },
                { "supportService", Json::array({ { { "serviceType", "1" } } }) } } }) } };
}

// The uv value has to match the box the screen asks for, box221. Products are numbered from 0: P0,
// S0, 商品0 and so on.
Json qgRecommendReply(int count)
{
    Json products = Json::array();
    for (int index = 0; index < count; ++index)
        products.push_back({ { "pid", "P" + std::to_string(index) }, { "sid", "S" + std::to_string(index) },
            { "pn", "商品" + std::to_string(index) } });
    return { { "isSuccess", "Y" }, { "lst", Json::array({ { { "uv", "box221" }, { "lst", products } } }) } };
}

}

// Each test gets its own window and navigation stack, with stock and recommendation replies ready.
// The goods reply is left to the test, because it decides what the screen shows.
class TLFQGDetailVCTest : public HomeBackEndTest {
protected:
    void SetUp() override
    {
        HomeBackEndTest::SetUp();
        // The address tool keeps its state outside the screens, so it is reset before and after
        // each test; a leftover area would change the stock requests.
        TLFQGDetailAddressTool::resetForTesting();
        ScreenStandIns::registerScreen("TLDPHomeVC", {}, { "initWithMerchantId:" });
        ScreenStandIns::reset();
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        auto root = std::make_shared<SBViewController>();
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(root);
        window->setRootViewController(navigation);
        reply(qgStockPath, qgStockReply("S1", "5"));
        reply(recPath, qgRecommendReply(2));
    }
    void TearDown() override
    {
        // Ends running transitions before the window is hidden, so that none carries on into the
        // next test.
        UIViewController::finishTransitionsInFlight();
        window->setHidden(true);
        TLFQGDetailAddressTool::resetForTesting();
        TLCNetworkManager::resetForTesting();
        HomeBackEndTest::TearDown();
    }

    // Pushes a screen and waits until its stock answer is in the model. Use it only for goods sold
    // in the saved city: others never ask for stock, and the wait would be in vain. Requests add
    // up over a test, so on a second call the first wait may pass at once, and the second wait is
    // the one tied to the new screen.
    Ref<TLFQGDetailVC> open(const Json& goods, const Json& id = "R1")
    {
        reply(qgDisplayPath, goods);
        auto screen = std::make_shared<TLFQGDetailVC>();
        // Set before the push, because the id decides both the request's body and which entry of
        // the reply is shown.
        screen->strRushBuyId = id;
        navigation->pushViewController(screen, false);
        UIViewController::finishTransitionsInFlight();
        window->layoutIfNeeded();
        settle([&] { return !requestsTo(qgStockPath).empty() && !requestsTo(recPath).empty(); });
        settle([&] { return screen->modelFrameDetail && screen->modelFrameDetail->mdicAddress.has_value(); });
        window->layoutIfNeeded();
        return screen;
    }

    std::vector<std::string> texts() { return UIDriver::visibleTexts(window); }
    bool shows(const std::string& text)
    {
        auto all = texts();
        return std::find(all.begin(), all.end(), text) != all.end();
    }

    Ref<UIWindow> window;
    Ref<SBNavigationController> navigation;
};

// Two entries carry R1, so the result tells the last match (S2) from the first (S1). The stock
// request must then name the SKU shown and not the first in the reply.
TEST_F(TLFQGDetailVCTest, ShowsTheLastMatchingEntryAndAsksItsStockForTheSavedArea)
{
    auto screen = open(goodsReply(Json::array({ skuEntry({ { "grouponActivityId", "R2" }, { "skuID", "S0" } }),
                           skuEntry({ { "grouponActivityId", "R1" }, { "skuID", "S1" } }),
                           skuEntry({ { "grouponActivityId", "R1" }, { "skuID", "S2" } }) })),
        "R1");
    ASSERT_TRUE(screen->goodsEntry());
    EXPECT_EQ(screen->goodsEntry()->skuID, "S2");
    EXPECT_EQ(bodiesTo(qgDisplayPath).front(), (Json { { "salePromoItemId", "R1" } }));
    auto stock = bodiesTo(qgStockPath).front();
    EXPECT_EQ(stock["goodsList"],
        (Json::array({ { { "activityId", "R1" }, { "goodsNo", "G1" }, { "skuID", "S2" }, { "itemFlag", 4 } } })));
    // Province 11 and city 1101 are the saved area. It has no town, so the key is left out
    // altogether.
    EXPECT_EQ(stock["provinceId"], "11");
    EXPECT_EQ(stock["cityId"], "1101");
    EXPECT_FALSE(stock.contains("townId"));
    EXPECT_EQ(bodiesTo(recPath).front().value("boxid", ""), "box221");

    // None matching: the first entry.
    auto other
        = open(goodsReply(Json::array({ skuEntry({ { "skuID", "S7" } }), skuEntry({ { "skuID", "S8" } }) })), "R9");
    EXPECT_EQ(other->goodsEntry()->skuID, "S7");
}

TEST_F(TLFQGDetailVCTest, AnUnsetIdSendsNoParameters)
{
    reply(qgDisplayPath, goodsReply(Json::array({ skuEntry() })));
    auto screen = std::make_shared<TLFQGDetailVC>();
    // This screen is never pushed and sends nothing; the request checked below comes from the
    // second screen, whose id was never set.
    screen->schemeData(Json::object());
    EXPECT_EQ(screen->strRushBuyId, "");
    auto unset = std::make_shared<TLFQGDetailVC>();
    navigation->pushViewController(unset, false);
    settle([&] { return !requestsTo(qgDisplayPath).empty(); });
    EXPECT_EQ(bodiesTo(qgDisplayPath).front(), Json::object());
}

TEST_F(TLFQGDetailVCTest, GoodsNotSoldInTheCityAskNoStockAndShowNone)
{
    // The saved city is 1101 and the goods are sold in 4403 only. The screen must settle this
    // itself and fill in 无货 without asking the back end.
    reply(qgDisplayPath, goodsReply(Json::array({ skuEntry({ { "divisionCode", Json::array({ "4403" }) } }) })));
    auto screen = std::make_shared<TLFQGDetailVC>();
    screen->strRushBuyId = "R1";
    navigation->pushViewController(screen, false);
    // Recommendations are asked for in any case, so they mark the point up to which the load has
    // come. The drain then gives a stock request that should not exist time to arrive.
    settle([&] { return !requestsTo(recPath).empty(); });
    drain();
    EXPECT_TRUE(requestsTo(qgStockPath).empty());
    ASSERT_TRUE(screen->modelFrameDetail->mdicAddress);
    EXPECT_EQ(screen->modelFrameDetail->mdicAddress->text("stockStateDesc"), "无货");
    EXPECT_FALSE(screen->imgvBottomStatus()->btnQGStatus->isEnabled());

    // Served: the area's city is listed.
    auto served = open(goodsReply(Json::array({ skuEntry({ { "divisionCode", Json::array({ "1101" }) } }) })));
    // The count covers both screens, so 1 also confirms that the first one never asked.
    EXPECT_EQ(requestsTo(qgStockPath).size(), 1u);
    EXPECT_EQ(served->modelFrameDetail->mdicAddress->text("yunfei"), "免运费");
    EXPECT_TRUE(served->imgvBottomStatus()->btnQGStatus->isEnabled());
}

TEST_F(TLFQGDetailVCTest, GuessYouLikeKeepsThreeInOneRow)
{
    // Seven products are offered, more than the three that are kept. The route must be replaced
    // before the screen opens and asks.
    reply(recPath, qgRecommendReply(7));
    auto screen = open(goodsReply(Json::array({ skuEntry() })));
    settle([&] { return !screen->aryGuessLike.empty(); });
    EXPECT_EQ(screen->aryGuessLike.size(), 3u);
    // Asks for the recommendations again. The list of kinds must still hold each value once: a
    // second answer replaces the row and does not add another.
    screen->req_GoodsDetail_URL_Type(2);
    settle([&] { return requestsTo(recPath).size() == 2; });
    drain();
    EXPECT_EQ(kinds(*screen->modelFrameDetail), (std::vector<unsigned long> { 0, 1, 2, 3, 5 }));
}

TEST_F(TLFQGDetailVCTest, ConfirmingAnAreaPostsTheChangeBeforeAskingStock)
{
    auto screen = open(goodsReply(Json::array({ skuEntry() })));
    std::vector<std::string> log;
    auto observer = std::make_shared<NSObject>();
    NSNotificationCenter::defaultCenter().addObserver(
        observer, "goodsDetailAddressChange", nullptr, [&](const NSNotification&) {
            // Notes how many stock requests had gone out when the notification came. 1 is the
            // request from opening the screen, so the one for the new area had not been sent yet.
            log.push_back("change, stock asked " + std::to_string(requestsTo(qgStockPath).size()));
        });
    auto address = std::make_shared<TLAddressModel>();
    address->setLevel(1, "44", "广东");
    address->setLevel(2, "4403", "深圳市");
    address->setLevel(3, "440305", "南山区");
    screen->addressSelectDidConfirmAddress(address);
    settle([&] { return requestsTo(qgStockPath).size() == 2; });
    // The centre is shared by all tests, and the block refers to the local log, so it has to be
    // removed before this test ends.
    NSNotificationCenter::defaultCenter().removeObserver(observer.get());
    EXPECT_EQ(log, (std::vector<std::string> { "change, stock asked 1" }));
    EXPECT_EQ(bodiesTo(qgStockPath).back()["cityId"], "4403");
}

TEST_F(TLFQGDetailVCTest, BuyingStaysWithinTheRest)
{
    auto screen = open(goodsReply(Json::array({ skuEntry() })));
    // Not logged in: the login sheet and nothing else.
    screen->buyAction();
    drain();
    EXPECT_TRUE(navigation->presentedViewController());
    navigation->dismissViewControllerAnimated(false, nullptr);
    UIViewController::finishTransitionsInFlight();
    logIn("u1", "N");
    struct Case {
        int total;
        int bought;
        std::uint64_t count;
        const char* toast;
    };
    // The rest is total less bought. 12 - 10 = 2 is less than the 3 wanted; with nothing left even
    // a count of 0 is refused; and 10 - 12 = -2 goes into the message as it is, whereas the SKU
    // sheet would show 0.
    const Case cases[] = {
        { 12, 10, 3, "此商品仅剩2件，抢购数量超限，请修改" },
        { 10, 10, 0, "此商品仅剩0件，抢购数量超限，请修改" },
        { 10, 12, 1, "此商品仅剩-2件，抢购数量超限，请修改" },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.toast);
        // Written straight into the entry on screen, so each row takes effect without another
        // load.
        screen->goodsEntry()->totalNum = row.total;
        screen->goodsEntry()->boughtNum = row.bought;
        screen->intGoodsCount = row.count;
        screen->buyAction();
        Clock::advance(0.1);
        EXPECT_TRUE(shows(row.toast));
        // Lets this toast run out before the next row shows its own.
        Clock::advance(2);
    }
    drain();
    // Checked once for all three refusals: none of them may have reached the cart.
    EXPECT_TRUE(requestsTo(qgCartPath).empty());

    reply(qgCartPath, { { "isSuccess", "Y" } });
    // Now 40 are left and 2 are wanted, so the purchase goes through.
    screen->goodsEntry()->totalNum = 50;
    screen->goodsEntry()->boughtNum = 10;
    screen->goodsEntry()->skuGrouponBuyPrice = "99.90";
    screen->intGoodsCount = 2;
    screen->buyAction();
    // The order screen is pushed only after the cart has answered, so the test waits for the top
    // screen to change.
    settle([&] { return navigation->topViewController() != screen; });
    EXPECT_EQ(bodiesTo(qgCartPath).front(),
        (Json { { "businessType", 3 }, { "buyCount", 2 }, { "goodsNo", "G1" }, { "salePromoItem", "R1" },
            { "skuID", "S1" } }));
    auto fillOrder = std::dynamic_pointer_cast<TLFTQFillOrderViewController>(navigation->topViewController());
    ASSERT_TRUE(fillOrder);
    // The last field is the price for the whole quantity, 2 × 99.90 = 199.80, with two decimals.
    EXPECT_EQ(fillOrder->maryTXDDProducts, Json::array({ ";S1;2;199.80" }));
    EXPECT_EQ(fillOrder->mary_Products, Json::array({ ";S1" }));
    EXPECT_EQ(fillOrder->businessType, 3u);
}

TEST_F(TLFQGDetailVCTest, PullingUpNinetyPointsOpensTheDetailsOnce)
{
    auto screen = open(goodsReply(Json::array({ skuEntry() })));
    auto& table = *screen->sbTableView;
    // The offset at which the last row touches the table's bottom edge; anything beyond it is the
    // distance pulled up.
    double end = table.contentSize().height - table.frame().size.height;
    table.setContentOffset(CGPointMake(0, end + 89));
    EXPECT_FALSE(screen->isScroll2AttachView);
    // 89 points did nothing and 90 is enough, so the threshold itself counts. The background then
    // scrolls by one table height, which brings the details into view.
    table.setContentOffset(CGPointMake(0, end + 90));
    EXPECT_TRUE(screen->isScroll2AttachView);
    EXPECT_EQ(screen->scrvBackground()->contentOffset().y, table.frame().size.height);
    // The details' request may still be on its way: count once it has arrived, and again after the second pull.
    ASSERT_TRUE(TestSupport::settleNetwork());
    auto sent = requestsTo("/mobile/product/productSummaryInfo.jsp").size();
    // A second pull past the threshold. Half a second later the flag is down again, and the number
    // of requests shows that the details were not loaded anew.
    table.setContentOffset(CGPointMake(0, end + 95));
    Clock::advance(0.5);
    EXPECT_FALSE(screen->isScroll2AttachView);
    ASSERT_TRUE(TestSupport::settleNetwork());
    EXPECT_EQ(requestsTo("/mobile/product/productSummaryInfo.jsp").size(), sent);
}

TEST_F(TLFQGDetailVCTest, AFailedLoadOffersARetryOrTheNoNetworkView)
{
    backEnd.route("POST", qgDisplayPath, FakeReply { .status = 500, .body = "" });
    // Set by hand, as the status picks the branch after a failure: with a connection the user gets
    // a retry alert, without one the no-network view. TearDown resets the manager.
    TLCNetworkManager::shareManager()->networkStatus = TLNetworkStatus::ReachableViaWiFi;
    auto screen = std::make_shared<TLFQGDetailVC>();
    screen->strRushBuyId = "R1";
    navigation->pushViewController(screen, false);
    settle([&] { return !AlertPresenter::shared().visibleAlerts().empty(); });
    auto alert = std::dynamic_pointer_cast<UIAlertView>(AlertPresenter::shared().visibleAlerts().back());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message, "数据连接失败，请重试");
    // The good reply has to be in place before the tap, because the retry sends its request right
    // away.
    reply(qgDisplayPath, goodsReply(Json::array({ skuEntry() })));
    ASSERT_TRUE(UIDriver::tapAlertButton("重试"));
    settle([&] { return screen->goodsEntry() != nullptr; });
    EXPECT_EQ(requestsTo(qgDisplayPath).size(), 2u);

    backEnd.route("POST", qgDisplayPath, FakeReply { .status = 500, .body = "" });
    TLCNetworkManager::shareManager()->networkStatus = TLNetworkStatus::NotReachable;
    // Loads again on the same screen, now failing without a connection. The warning view must come
    // alone, with no alert on top.
    screen->req_GoodsDetail_URL_Type(0);
    settle([&] { return screen->superViewWarning != nullptr; });
    EXPECT_TRUE(AlertPresenter::shared().visibleAlerts().empty());
}

TEST_F(TLFQGDetailVCTest, TheShopOpensItsWebHomeOrItsShopHome)
{
    auto screen = open(goodsReply(Json::array({ skuEntry() })));
    screen->modelDianPu = std::make_shared<TLMQGDetailDianPuData>();
    screen->modelDianPu->shopType = "1";
    screen->modelDianPu->bbcShopId = "B7";
    // Not a web page address, so it must not be opened; the shop id B7 is used instead, and the
    // log shows it reaching the shop's home.
    screen->modelDianPu->fnShopUrl = "javascript:alert(1)";
    screen->gotoDianPuVC();
    drain();
    EXPECT_EQ(
        ScreenStandIns::log(), (std::vector<std::string> { "TLDPHomeVC init", "TLDPHomeVC initWithMerchantId: B7" }));
    // Goes back to the goods screen first, so that the next call starts from there and its toast
    // is not mixed with the shop's home.
    navigation->popToViewController(screen, false);
    screen->modelDianPu->bbcShopId = "";
    screen->modelDianPu->fnShopUrl = "";
    screen->gotoDianPuVC();
    Clock::advance(0.1);
    EXPECT_TRUE(shows("数据连接失败，请重试"));
}

TEST_F(TLFQGDetailVCTest, TheChatIconIsMadeOnceThenUpdatedOverTheBus)
{
    // Installed before the screen opens, because the icon is created while the goods load.
    HomeTestSupport::installBusDelegate();
    std::vector<std::string> log;
    auto icon = std::make_shared<UIView>();
    ClassMethodStandIn create("TLFZXKFPodManager",
        "createIconItemWithRightbouds:type:strPageName:GoodsType:strPinjie:bbcShopId:goodsDic:",
        [&](const Values& arguments) {
            // Arguments follow the selector's parts: index 2 is the page name and 6 the goods
            // card. The size is checked first, so a shorter list logs blanks and does not read
            // past the end.
            auto* page = arguments.size() > 2 ? arguments[2].json() : nullptr;
            auto* card = arguments.size() > 6 ? arguments[6].json() : nullptr;
            log.push_back("create " + (page ? page->get<std::string>() : "") + " "
                + (card ? card->value("goodsPrice", "") + " " + card->value("goodsId", "") : ""));
            // Hands the test's own view back as the created icon, so the last check can tell that
            // the screen kept this very object.
            return Value(std::static_pointer_cast<NSObject>(icon));
        });
    ClassMethodStandIn update(
        "TLFZXKFPodManager", "updateKeFuStatusWithSuperClass:param:", [&](const Values& arguments) {
            auto* value = arguments.size() > 1 ? arguments[1].json() : nullptr;
            // The same method carries two kinds of parameter, told apart by type: an object is the
            // goods card, anything else is logged as text.
            log.push_back(value && value->is_object() ? "update card" : "update text");
            return Value();
        });
    auto screen = open(goodsReply(Json::array({ skuEntry() })));
    // A full second load. Across both loads four calls are expected, and only the first may be a
    // creation; the existing icon is updated from then on.
    screen->req_GoodsDetail_URL_Type(0);
    settle([&] { return log.size() == 4; });
    HomeTestSupport::removeBusDelegate();
    EXPECT_EQ(log,
        (std::vector<std::string> {
            "create 商品:抢购商品:抢购测试商品 ¥99.00 S1", "update card", "update text", "update card" }));
    EXPECT_EQ(screen->keFuClass, icon);
}
