// The group-buy goods screen against the loopback back end: the detail, the current SKU, the stock of the delivery
// area, joining and the SKU sheet's result.

#include "src/promotions/groupbuy/TLGroupDetailVC1405.h"
#include "src/promotions/groupbuy/TLTuanGouSkuSelectView.h"
#include "tests/home/HomeTestSupport.h"

#include "src/ShareModule/TLShareHelper.h"
#include "src/account/security/TLActivateCodeViewController.h"
#include "src/checkout/area/TLAddressModel.h"
#include "src/checkout/single/TLFTQFillOrderViewController.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBTool.h"
#include "src/product/TLCSkuView.h"
#include "src/promotions/groupbuy/TLTGGoodsDetailShuLiangCell.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/Clock.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

namespace {

constexpr const char* groupDetailPath = "/mobile/groupon/grouponSearch/detaildisplay/newGroupOnDetailDisplay.jsp";
constexpr const char* groupStockPath = "/mobile/product/newInventoryInquiry.jsp";
constexpr const char* groupAddPath = "/mobile/order/cart/cartSingleAdd.jsp";
constexpr const char* groupSheetStockPath = "/mobile/product/inventoryInquiry.jsp";

// Builds one SKU of the detail reply. The goods number follows the id, so S1 has GS1, but the
// activity is A1 for every SKU unless changed, so two plain SKUs share one activity.
Json groupSku(const std::string& skuID, const Json& changes = Json::object())
{
    Json sku = { { "skuID", skuID }, { "goodsNo", "G" + skuID }, { "grouponActivityId", "A1" },
        { "skuName", "团购好货" }, { "skuGrouponBuyPrice", "99.9" }, { "saleState", 1 }, { "everyoneLimitBuyNum", 3 },
        { "appraiseCount", 12 }, { "highPraise", 97.6 }, { "ramainTime", 3600 }, { "boughtNum", "12" } };
    // Replaces or adds whole top-level keys. A null in changes stays in the SKU as a null value
    // and does not remove the key.
    sku.update(changes);
    return sku;
}

// Builds one entry of the stock reply, in stock with five pieces unless changed. The quantity is a
// string, and the screen picks an entry by its skuID, so the id has to match a SKU of the detail.
Json groupStock(const std::string& skuID, const Json& changes = Json::object())
{
    Json entry = { { "skuID", skuID }, { "stockState", "Y" }, { "stockStateDesc", "有货" }, { "stockNum", "5" },
        { "expDeliveryTime", "明天送达" }, { "freightLH", "免运费" } };
    entry.update(changes);
    return entry;
}

// Runs the goods screen in a real window below a navigation controller, so that pushes, pops,
// presented screens and visible texts can be checked. The root controller is the place a screen
// returns to when it leaves.
class GroupBuyScreenTest : public HomeBackEndTest {
protected:
    void SetUp() override
    {
        HomeBackEndTest::SetUp();
        // The analytics recorder is shared by the process, so it is emptied here and a test can
        // count its own calls from zero.
        RecordingAnalyticsKit::shared().resetForTesting();
        // The share guide shows only where a test asks for it.
        TLBAppInfo::shared()->isFirstInstallOrUpdate = false;
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        root = std::make_shared<SBViewController>();
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(root);
        window->setRootViewController(navigation);
    }
    void TearDown() override
    {
        // Ends running transitions while the window and controllers still exist; the base is torn
        // down last, in reverse order of the set-up.
        UIViewController::finishTransitionsInFlight();
        window->setHidden(true);
        HomeBackEndTest::TearDown();
    }

    // Opens a screen for activity A1 and returns once its detail and stock have been handled.
    // rootChanges replaces or adds top-level keys of the detail reply. Both routes are set before
    // the push, because showing the screen starts the requests.
    Ref<TLGroupDetailVC1405> open(const Json& skus, const Json& stocks, const Json& rootChanges = Json::object())
    {
        Json detail = { { "isSuccess", "Y" }, { "skuList", skus }, { "salesPropertyList", Json::array() } };
        detail.update(rootChanges);
        reply(groupDetailPath, detail);
        reply(groupStockPath, { { "isSuccess", "Y" }, { "stockList", stocks } });
        auto screen = std::make_shared<TLGroupDetailVC1405>();
        screen->salePromoItemId = "A1";
        navigation->pushViewController(screen, false);
        UIViewController::finishTransitionsInFlight();
        // The table appears only after the detail has arrived. The steps after it wait for the
        // stock request that follows, run the queued work and lay out the rows, so callers can
        // read texts and states at once.
        settle([&] { return screen->tableView != nullptr; });
        TestSupport::settleNetwork();
        drain();
        window->layoutIfNeeded();
        return screen;
    }

    Ref<UIWindow> window;
    Ref<SBViewController> root;
    Ref<SBNavigationController> navigation;
};

}

TEST_F(GroupBuyScreenTest, NoSkusAlertsSendsNothingMoreAndLeavesAfterTwoSeconds)
{
    reply(groupDetailPath, { { "isSuccess", "Y" }, { "skuList", Json::array() } });
    auto screen = std::make_shared<TLGroupDetailVC1405>();
    navigation->pushViewController(screen, false);
    settle([&] { return screen->_alertView != nullptr; });
    ASSERT_TRUE(screen->_alertView);
    EXPECT_EQ(screen->_alertView->message, "亲，商品正在更新中。。。");
    EXPECT_TRUE(screen->_alertView->isVisible());
    // At 1.9 seconds the screen must still be on top; the 0.2 added next makes 2.1 and passes the
    // two-second limit.
    Clock::advance(1.9);
    EXPECT_EQ(navigation->topViewController(), screen);
    Clock::advance(0.2);
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->topViewController(), root);
    EXPECT_FALSE(screen->_alertView->isVisible());
    // Without a SKU there is nothing to ask the stock for, and no page view is recorded.
    EXPECT_TRUE(requestsTo(groupStockPath).empty());
    EXPECT_TRUE(RecordingAnalyticsKit::shared().calls().empty());
    // No salePromoItemId was set, so the body holds the coordinate name alone and no empty id.
    EXPECT_EQ(bodiesTo(groupDetailPath).front(), (Json { { "coordinateName", "google" } }));
}

TEST_F(GroupBuyScreenTest, LeavingTimerDoesNotKeepTheScreen)
{
    reply(groupDetailPath, { { "isSuccess", "Y" }, { "skuList", Json::array() } });
    auto screen = std::make_shared<TLGroupDetailVC1405>();
    // Loads the view, and with it the detail request, without pushing the screen, so no navigation
    // controller holds a reference to it.
    screen->view();
    settle([&] { return screen->_alertView != nullptr; });
    // Closes the alert so that the leaving timer is what remains of the empty detail.
    screen->_alertView->dismissWithClickedButtonIndex(0, false);
    WeakRef<TLGroupDetailVC1405> weakScreen = screen;
    screen.reset();
    // Goes past the two seconds with the test's own reference already dropped; the screen has to
    // be freed by then.
    Clock::advance(3);
    EXPECT_TRUE(weakScreen.expired());
}

TEST_F(GroupBuyScreenTest, ChoosesTheSkuByIdByActivityOrTheFirst)
{
    struct Row {
        Json skus;
        std::string id;
        std::string currentSkuId;
        std::string chosen;
    };
    // currentSkuId holds a SKU id or an activity id, depending on how the choice was made. S2 is
    // found by id. Without an id, activity A1 finds S2 and the activity is kept. If neither
    // matches, the first SKU is taken by its own id. An unknown S9 falls back to the activity, and
    // as both SKUs carry A1, the last one wins.
    const Row rows[] = {
        { Json::array({ groupSku("S1"), groupSku("S2") }), "S2", "S2", "S2" },
        { Json::array({ groupSku("S1", { { "grouponActivityId", "B" } }), groupSku("S2") }), "", "A1", "S2" },
        { Json::array(
              { groupSku("S1", { { "grouponActivityId", "B" } }), groupSku("S2", { { "grouponActivityId", "C" } }) }),
            "", "S1", "S1" },
        { Json::array({ groupSku("S1"), groupSku("S2") }), "S9", "A1", "S2" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.skus.dump());
        auto screen = std::make_shared<TLGroupDetailVC1405>();
        screen->salePromoItemId = "A1";
        screen->skuList = row.skus;
        // The choice needs just skuList and salePromoItemId, so it runs without a view or a reply.
        screen->buildSkuDataWith(row.id);
        EXPECT_EQ(screen->currentSkuId, row.currentSkuId);
        EXPECT_EQ((*screen->currentSkuDict)["skuID"], row.chosen);
    }
}

TEST_F(GroupBuyScreenTest, AdvertisingWithoutBlanksAndWithPromotionWords)
{
    struct Row {
        Json changes;
        std::string ad;
    };
    // Each &nbsp; is removed from ad, then promWords follow after one space. A blank ad with words
    // thus becomes a space and the words, while empty words add no space.
    const Row rows[] = {
        { { { "ad", "&nbsp;" } }, "" },
        { { { "ad", "&nbsp;" }, { "promWords", "满减" } }, " 满减" },
        { { { "ad", "好&nbsp;货" }, { "promWords", "" } }, "好货" },
    };
    for (const auto& row : rows) {
        auto screen = std::make_shared<TLGroupDetailVC1405>();
        screen->skuList = Json::array({ groupSku("S1", row.changes) });
        screen->buildSkuDataWith("S1");
        EXPECT_EQ(screen->goodsInfoDict["ad"], row.ad);
        // The cleaned text is in the SKU as well as in goodsInfoDict, so both readers see the same
        // words.
        EXPECT_EQ((*screen->currentSkuDict)["ad"], row.ad);
    }
}

TEST_F(GroupBuyScreenTest, JoinButtonBySaleStateAndStock)
{
    struct Row {
        int saleState;
        const char* stockState;
        bool isEnabled;
        const char* title;
    };
    // Stock matters only for sale state 1, and being out of stock disables the button without
    // changing its title. The other states disable it whatever the stock says, and 7, a state
    // without its own row title, reads like 3.
    const Row rows[] = {
        { 1, "Y", true, "立即参团" },
        { 1, "N", false, "立即参团" },
        { 0, "Y", false, "尚未开始" },
        { 2, "Y", false, "抢光了" },
        { 3, "Y", false, "已结束" },
        { 7, "Y", false, "已结束" },
    };
    // One screen serves all rows, so each update must set both the title and the enabled state;
    // anything left from the row before would show.
    auto screen = std::make_shared<TLGroupDetailVC1405>();
    screen->initBottomView();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.saleState);
        (*screen->currentSkuDict)["saleState"] = row.saleState;
        screen->addressDict.texts["stockState"] = row.stockState;
        screen->updataBuyingBtnState();
        EXPECT_EQ(screen->canYuTuanGouButton->isEnabled(), row.isEnabled);
        EXPECT_EQ(screen->canYuTuanGouButton->currentTitle(), row.title);
    }
}

TEST_F(GroupBuyScreenTest, StockOfTheStoredAreaFillsTheRowsAndEnablesJoining)
{
    // The first entry belongs to another SKU and the last two both to S1. The entry is matched by
    // id, not by position, and the first match wins.
    auto screen = open(Json::array({ groupSku("S1") }),
        Json::array({ groupStock("S9"), groupStock("S1", { { "stockNumDesc", "库存5件" } }),
            groupStock("S1", { { "stockStateDesc", "第二条" } }) }));
    auto bodies = bodiesTo(groupStockPath);
    ASSERT_EQ(bodies.size(), 1u);
    // The whole body is compared. The stored area gives three levels and no townId, unlike the
    // four-level area confirmed in a later test. itemFlag goes out as a number, the ids as
    // strings.
    EXPECT_EQ(bodies[0],
        (Json { { "provinceId", "11" }, { "cityId", "1101" }, { "districtId", "110105" }, { "inventoryFlag", "Y" },
            { "supportFlag", "Y" }, { "priceFlag", "N" }, { "favoriteFlag", "N" }, { "serviceFlag", "N" },
            { "warrantyFlag", "N" }, { "activitiesFlag", "N" }, { "promFlag", "N" },
            { "goodsList",
                Json::array(
                    { { { "activityId", "A1" }, { "goodsNo", "GS1" }, { "skuID", "S1" }, { "itemFlag", 3 } } }) } }));
    EXPECT_EQ(screen->addressDict.texts["stockStateDesc"], "有货") << "the first matching entry";
    EXPECT_EQ(screen->shuXingDict["stockNum"], "5");
    EXPECT_EQ(screen->shuXingDict["onlyShowCount"], "Y");
    EXPECT_EQ(screen->fuWuDict["freightLH"], "免运费");
    EXPECT_TRUE(screen->canYuTuanGouButton->isEnabled());
    EXPECT_TRUE(UIDriver::findByText(window, "12 人已参团"));
    EXPECT_TRUE(UIDriver::findByText(window, "1 \u2215 0") == nullptr);

    // A later entry without a stock state keeps the one before; a sold-out SKU cannot be delivered.
    screen->dataAnalysis_inventoryInquiry_With({ { "isSuccess", "Y" },
        { "stockList", Json::array({ { { "skuID", "S1" }, { "stockStateDesc", "少量" } } }) } });
    // The entry changed the description alone. A missing stockState does not clear the one before,
    // so joining stays possible.
    EXPECT_EQ(screen->addressDict.texts["stockState"], "Y");
    (*screen->currentSkuDict)["saleState"] = 2;
    screen->dataAnalysis_inventoryInquiry_With(
        { { "isSuccess", "Y" }, { "stockList", Json::array({ groupStock("S1") }) } });
    // The entry says that the goods are in stock, but sale state 2 overrides it.
    EXPECT_EQ(screen->addressDict.texts["stockStateDesc"], "暂不可送");
    screen->dataAnalysis_inventoryInquiry_With({ { "isSuccess", "N" } });
    // A refused inquiry sets the state to N and puts the no-delivery words into regionDict too.
    EXPECT_EQ(screen->addressDict.texts["stockState"], "N");
    EXPECT_EQ(screen->regionDict["stockStateDesc"], "暂不可送");
}

TEST_F(GroupBuyScreenTest, AreasThatCannotBeAskedShowNoDelivery)
{
    struct Row {
        Json area;
        Json sku;
    };
    // Works on a copy of the area, so the second row still gets a complete one. An empty district
    // code leaves the stock question incomplete.
    auto noDistrict = beijingArea();
    noDistrict["districtDict"]["divisionCode"] = "";
    // The second row has a complete area, but the SKU is limited to city 4403 while the area's
    // city is 1101.
    const Row rows[] = {
        { noDistrict, groupSku("S1") },
        { beijingArea(), groupSku("S1", { { "divisionCode", Json::array({ "4403" }) } }) },
    };
    for (const auto& row : rows) {
        storeArea(row.area);
        // Drops the requests of the previous row; otherwise they would count against this one.
        backEnd.clearRequests();
        auto screen = open(Json::array({ row.sku }), Json::array({ groupStock("S1") }));
        EXPECT_TRUE(requestsTo(groupStockPath).empty());
        EXPECT_EQ(screen->addressDict.texts["stockStateDesc"], "暂不可送");
        EXPECT_EQ(screen->addressDict.texts["stockState"], "N");
        // The stock route would answer that S1 is available, so a disabled button also shows that
        // its reply was not used.
        EXPECT_FALSE(screen->canYuTuanGouButton->isEnabled());
        navigation->popToRootViewControllerAnimated(false);
    }
}

TEST_F(GroupBuyScreenTest, ConfirmedAreaIsSavedAnnouncedAndAskedAgain)
{
    auto screen = open(Json::array({ groupSku("S1") }), Json::array({ groupStock("S1") }));
    std::vector<std::string> heard;
    auto observer = std::make_shared<NSObject>();
    // Each observer block takes its own copy of name but refers to heard, so the observer is
    // removed below before heard goes out of scope.
    for (const char* name : { "UserSaveAddress", "goodsDetailAddressChange" })
        NSNotificationCenter::defaultCenter().addObserver(
            observer, name, nullptr, [&heard, name](const NSNotification&) { heard.push_back(name); });
    auto area = std::make_shared<TLAddressModel>();
    area->setLevel(1, "44", "广东");
    area->setLevel(2, "4403", "深圳市");
    area->setLevel(3, "440305", "南山区");
    area->setLevel(4, "44030501", "粤海街道");
    screen->addressSelectDidConfirmAddress(area);
    // The first request came from opening the screen; the second is the one for the new area.
    settle([&] { return bodiesTo(groupStockPath).size() >= 2; });
    NSNotificationCenter::defaultCenter().removeObserver(observer.get());
    // The general notice goes out before the one for goods details, and the vector checks that
    // order.
    EXPECT_EQ(heard, (std::vector<std::string> { "UserSaveAddress", "goodsDetailAddressChange" }));
    auto body = bodiesTo(groupStockPath).back();
    EXPECT_EQ(body["cityId"], "4403");
    // The fourth level of the confirmed area goes out as townId.
    EXPECT_EQ(body["townId"], "44030501");
    EXPECT_TRUE(screen->isReceivedNoticeOfUpdataAddress) << "its own save checks again on the next appearance";
}

TEST_F(GroupBuyScreenTest, JoiningAddsAndOpensTheGroupBuyFillOrder)
{
    logIn("P1", "N");
    auto screen = open(Json::array({ groupSku("S1") }), Json::array({ groupStock("S1") }));
    reply(groupAddPath, { { "isSuccess", "Y" } });
    // Three is exactly the limit per buyer and below the stock of five, so it goes out unreduced.
    screen->buyCount = 3;
    screen->toBuy();
    settle([&] { return navigation->topViewController() != screen; });
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(bodiesTo(groupAddPath).front(),
        (Json { { "skuID", "S1" }, { "goodsNo", "GS1" }, { "salePromoItem", "A1" }, { "buyCount", "3" },
            { "businessType", 2 } }));
    auto order = std::dynamic_pointer_cast<TLFTQFillOrderViewController>(navigation->topViewController());
    ASSERT_TRUE(order);
    EXPECT_EQ(order->businessType, 2u);
    EXPECT_EQ(order->prop27, "商品:团购商品:团购好货");
    // The product string is built as ;id;count;amount, here 3 × 99.9 with two decimals. The other
    // list carries the id alone.
    EXPECT_EQ(order->maryTXDDProducts, Json::array({ ";S1;3;299.70" })) << "the amount in decimal";
    EXPECT_EQ(order->mary_Products, Json::array({ ";S1" }));
}

// The join sends a quantity of at least one and at most the stock and the limit allow, and nothing when not even one
// may be bought.
TEST_F(GroupBuyScreenTest, JoiningSendsAQuantityWithinTheStockAndTheLimit)
{
    logIn("P1", "N");
    struct Case {
        const char* stock;
        long long count;
        const char* sent; // Nothing sent for null.
    };
    // The limit per buyer is 3 throughout. Counts of -2 and 0 are raised to 1; a count of 4 with a
    // stock of 2 is cut to the smallest of 4, 3 and 2. A stock of 0 or -2 leaves nothing to buy,
    // so no request goes out.
    for (auto [stock, count, sent] : { Case { "5", -2, "1" }, Case { "5", 0, "1" }, Case { "2", 4, "2" },
             Case { "-2", 1, nullptr }, Case { "0", 1, nullptr } }) {
        SCOPED_TRACE(std::string(stock) + " " + std::to_string(count));
        auto screen
            = open(Json::array({ groupSku("S1") }), Json::array({ groupStock("S1", { { "stockNum", stock } }) }));
        reply(groupAddPath, { { "isSuccess", "Y" } });
        // Requests of earlier cases stay in the list, so each case is measured against the count
        // before it.
        auto before = bodiesTo(groupAddPath).size();
        screen->buyCount = count;
        screen->toBuy();
        // Waits for the network in the cases that send nothing too, so that an unwanted request
        // would have arrived before the count is taken.
        TestSupport::settleNetwork();
        drain();
        auto bodies = bodiesTo(groupAddPath);
        if (!sent) {
            EXPECT_EQ(bodies.size(), before);
        } else {
            ASSERT_EQ(bodies.size(), before + 1);
            EXPECT_EQ(bodies.back()["buyCount"], sent);
        }
        // Goes back to the root from whatever the join pushed, so the next case opens on a clean
        // stack.
        navigation->popToRootViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
    }
}

TEST_F(GroupBuyScreenTest, JoiningNeedsALoginAndAnActivatedAccount)
{
    auto screen = open(Json::array({ groupSku("S1") }), Json::array({ groupStock("S1") }));
    screen->toBuy();
    TestSupport::settleNetwork();
    EXPECT_TRUE(requestsTo(groupAddPath).empty()) << "the join does not go before a login";

    // Clears away a screen the first half may have presented; otherwise the wait below would take
    // it for the activation screen.
    if (navigation->presentedViewController())
        navigation->dismissViewControllerAnimated(false);
    UIViewController::finishTransitionsInFlight();
    logIn("P1", "N");
    navigation->popToRootViewControllerAnimated(false);
    screen = open(Json::array({ groupSku("S1") }), Json::array({ groupStock("S1") }));
    reply(groupAddPath, { { "isSuccess", "N" }, { "failReason", "请先激活" }, { "isActivated", "N" } });
    screen->toBuy();
    // The transitions are finished inside the condition, because the presentation starts at an
    // unknown moment during the wait.
    settle([&] {
        UIViewController::finishTransitionsInFlight();
        return navigation->presentedViewController() != nullptr;
    });
    // The activation screen is presented inside its own navigation controller, so it is looked for
    // at the top of that one.
    auto presented = std::dynamic_pointer_cast<UINavigationController>(navigation->presentedViewController());
    ASSERT_TRUE(presented);
    EXPECT_TRUE(std::dynamic_pointer_cast<TLActivateCodeViewController>(presented->topViewController()));
}

TEST_F(GroupBuyScreenTest, SheetResultsTakeTheChoiceAndRunAPendingJoin)
{
    logIn("P1", "N");
    auto screen = open(Json::array({ groupSku("S1"), groupSku("S2", { { "skuGrouponBuyPrice", "10" } }) }),
        Json::array({ groupStock("S1") }));
    // The join is answered with a refusal, which is enough here: the checks look at what was sent,
    // not at what follows.
    reply(groupAddPath, { { "isSuccess", "N" }, { "failReason", "测试" } });
    // Stands for a press on the join button that is waiting for the sheet to close.
    screen->_isToBuy = true;
    *screen->skuBackDict = { { "StockResutType", "1" }, { "currentSkuId", "S2" }, { "buyCount", "2" },
        { "regionDict", { { "stockStateDesc", "暂不可送" } } } };
    screen->skuActionSheetDidClose();
    // Result type 1 means a failed check. Its own words replace those the sheet left in
    // regionDict, yet the new SKU S2 is still taken over.
    EXPECT_EQ(screen->addressDict.texts["stockStateDesc"], "查询失败");
    EXPECT_EQ(screen->currentSkuId, "S2");
    EXPECT_TRUE(screen->_isToBuy) << "a failed check keeps the join pending";
    EXPECT_FALSE(screen->canYuTuanGouButton->isEnabled());

    *screen->skuBackDict = { { "StockResutType", "10" }, { "buyCount", "3" } };
    // The second result has no currentSkuId, so S2 from the first result stays chosen. It also
    // runs the join left pending by the failed check, with the new count of 3.
    screen->skuActionSheetDidClose();
    settle([&] { return !requestsTo(groupAddPath).empty(); });
    EXPECT_FALSE(screen->_isToBuy);
    EXPECT_EQ(bodiesTo(groupAddPath).back()["buyCount"], "3");
    EXPECT_EQ(bodiesTo(groupAddPath).back()["skuID"], "S2");

    // A choice by activity comes back by activity; the add goes at once even though the new stock disables joining.
    screen->_isToBuy = true;
    *screen->skuBackDict = { { "StockResutType", "0" }, { "currentSkuId", "A1" }, { "buyCount", "1" },
        { "currentSkuValue", "白色" },
        { "regionDict",
            { { "isSuccess", "Y" }, { "stockList", Json::array({ groupStock("S2", { { "stockState", "N" } }) }) } } } };
    screen->skuActionSheetDidClose();
    // A1 is the activity of both SKUs; the id is kept as the sheet gave it and is not turned into
    // a SKU id.
    EXPECT_EQ(screen->currentSkuId, "A1");
    EXPECT_EQ(screen->shuXingDict["currentSkuAttributes"], "白色");
    settle([&] { return requestsTo(groupAddPath).size() >= 2; });
    // Exactly two adds for three results: none for the failed check and one for each of the
    // others.
    EXPECT_EQ(requestsTo(groupAddPath).size(), 2u);
}

TEST_F(GroupBuyScreenTest, SheetJoinAsksForAMissingAttribute)
{
    auto screen = open(Json::array({ groupSku("S1"), groupSku("S2") }), Json::array({ groupStock("S1") }));
    // Makes the button act as the one below an open sheet, which reads the missing attribute from
    // skuBackDict.
    screen->isSkuShowing_ = true;
    *screen->skuBackDict = { { "needValue", "颜色" }, { "needToShow", true } };
    screen->erCanTuanButonPress(*screen->canYuTuanGouButton);
    // Without the attribute no join is left pending, so closing the sheet later does not send one.
    EXPECT_FALSE(screen->_isToBuy);
    drain();
    // The hint comes up through queued work and a short delay, hence the drain and the step of the
    // clock before the text is looked for.
    Clock::advance(0.1);
    EXPECT_TRUE(UIDriver::findByText(window, "请选择颜色"));
}

TEST_F(GroupBuyScreenTest, ShareWithoutGoodsNumberHasNoProductId)
{
    // The null replaces the generated goods number GS1, so the key is present without a value.
    auto screen = open(Json::array({ groupSku("S1", { { "goodsNo", nullptr } }) }), Json::array({ groupStock("S1") }));
    screen->btnClick2Share(*screen->canYuTuanGouButton);
    ASSERT_TRUE(screen->share);
    const auto& body = screen->share->bodyDict();
    // The key is left out altogether, whereas the share address is kept as an empty string.
    EXPECT_FALSE(body.contains("productId"));
    EXPECT_EQ(body["shareUrl"], "");
    EXPECT_EQ(body["goodName"], "团购好货");
    EXPECT_EQ(body["title"], "团购商品");
}

TEST_F(GroupBuyScreenTest, RowHeights)
{
    auto screen = open(Json::array({ groupSku("S1"), groupSku("S2") }), Json::array({ groupStock("S1") }));
    auto& table = *screen->tableView;
    // Takes section before row, the reverse of indexPathForRow. A row for which the screen gives
    // no height yields -1 and cannot match an expected one by chance.
    auto height = [&](long section, long row) {
        return screen->tableViewHeightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(row, section)).value_or(-1);
    };
    screen->goodsInfoDict = { { "skuName", "短名" }, { "ad", "" }, { "skuOriginalPriceDesc", "¥0" } };
    // An empty ad together with the price "¥0" takes 18 and 25 off the full 122, leaving 79. With
    // an ad and "¥0.00" the row below has its full height.
    EXPECT_EQ(height(1, 0), 122 - 18 - 25);
    screen->goodsInfoDict = { { "skuName", "短名" }, { "ad", "广告" }, { "skuOriginalPriceDesc", "¥0.00" } };
    EXPECT_EQ(height(1, 0), 122);
    EXPECT_EQ(height(1, 1), 65);
    (*screen->currentSkuDict)["saleState"] = 0;
    // The row falls from 65 to 38 once the current SKU has sale state 0, so it depends on the SKU
    // and not on goodsInfoDict.
    EXPECT_EQ(height(1, 1), 38);
    // With two SKUs the row is as high as specHeight() asks. Once onlyShowCount is "Y" it needs
    // just the fixed 54 for the quantity.
    EXPECT_EQ(height(2, 1), screen->specHeight());
    screen->shuXingDict["onlyShowCount"] = "Y";
    EXPECT_EQ(height(2, 1), 54);
    screen->pingJiaDict = { { "appraiseNum", "0" }, { "newestGoodAppraise", { { "userName", "u" } } } };
    // A count of "0" keeps the row at 45 even though a newest appraisal is there; the count
    // decides, not the entry.
    EXPECT_EQ(height(3, 2), 45);
    screen->pingJiaDict["appraiseNum"] = "3";
    EXPECT_EQ(height(3, 2), 105);
    screen->fuWuDict = { { "supportService", Json::array({ { { "serviceType", 3 } } }) } };
    // The height with service type 3 alone is the base, and an added type 2 must raise it by 26.
    // Comparing the difference leaves the base itself open.
    double plain = height(1, 2);
    screen->fuWuDict["supportService"].push_back({ { "serviceType", 2 } });
    EXPECT_EQ(height(1, 2), plain + 26);
    EXPECT_EQ(screen->tableViewNumberOfRowsInSection(table, 4), 0) << "the store's own goods have no shop row";
}

TEST_F(GroupBuyScreenTest, ShareGuideOncePerInstall)
{
    // Overrides the false set by the fixture. Opening the first screen uses the flag up, so the
    // second one has no guide.
    TLBAppInfo::shared()->isFirstInstallOrUpdate = true;
    auto first = open(Json::array({ groupSku("S1") }), Json::array({ groupStock("S1") }));
    EXPECT_TRUE(first->shareWindow);
    EXPECT_FALSE(TLBAppInfo::shared()->isFirstInstallOrUpdate);
    auto second = open(Json::array({ groupSku("S1") }), Json::array({ groupStock("S1") }));
    EXPECT_FALSE(second->shareWindow);
}

// Runs without the back-end fixture, so it stores the delivery area itself; the sheet reads it
// from the user defaults under areaInfo.
TEST(TLTuanGouSkuSelectView, QuantityBoundsAndUnservedCity)
{
    TLBTool::setNSUserDefaultsValue(
        Json { { "provinceDict", { { "divisionCode", "11" } } }, { "cityDict", { { "divisionCode", "1101" } } },
            { "districtDict", { { "divisionCode", "110105" } } } },
        "areaInfo");
    struct Row {
        Json sku;
        Json region;
        std::string maximum;
        std::string count;
    };
    // The maximum is the smaller of the limit and the stock: a missing limit gives 0, 5 in stock
    // with a limit of 3 gives 3. Without a stock number, the state Y counts as one piece. The
    // shown count does not fall below 1, even where the maximum is 0.
    const Row rows[] = {
        { { { "skuID", "S1" }, { "saleState", 1 } }, { { "stockNum", "5" } }, "0", "1" },
        { { { "skuID", "S1" }, { "saleState", 1 }, { "everyoneLimitBuyNum", 3 } }, { { "stockState", "Y" } }, "1",
            "1" },
        { { { "skuID", "S1" }, { "saleState", 1 }, { "everyoneLimitBuyNum", 3 } }, { { "stockNum", "5" } }, "3", "3" },
        // A negative stock is no quantity: one is shown and joining is off.
        { { { "skuID", "S1" }, { "saleState", 1 }, { "everyoneLimitBuyNum", 3 } },
            { { "stockNum", "-2" }, { "stockState", "Y" } }, "0", "1" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.sku.dump());
        auto sheet = std::make_shared<TLTuanGouSkuSelectView>();
        sheet->initWithFrame(CGRectMake(0, 0, 320, 340));
        // The dictionary is shared between the sheet and its opener, so the corrected count can be
        // read from it here. The 7 lies above each maximum below, so every row has to cut it down.
        auto shared = GroupBuySupport::makeDict({ { "skuID", "S1" }, { "skuList", Json::array({ row.sku }) },
            { "regionDict", row.region }, { "buyCount", "7" } });
        sheet->setSkuBackDict(shared);
        sheet->updateTableView();
        // The cells exist only after a layout; the quantity is row 1 of section 0 here.
        sheet->tView->layoutIfNeeded();
        auto cell = std::dynamic_pointer_cast<TLTGGoodsDetailShuLiangCell>(
            sheet->tView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(1, 0)));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->shuLiangMDict["goodsMaxCount"], row.maximum);
        EXPECT_EQ(cell->shuLiangMDict["buyCount"], row.count);
        EXPECT_EQ((*shared)["buyCount"], row.count);
        if (row.maximum == "0") {
            EXPECT_FALSE(sheet->canTuanButton->isEnabled());
        }
    }
    auto sheet = std::make_shared<TLTuanGouSkuSelectView>();
    sheet->initWithFrame(CGRectMake(0, 0, 320, 340));
    // The SKU is limited to city 4403, while the stored area has city 1101.
    auto shared = GroupBuySupport::makeDict({ { "skuID", "S1" },
        { "skuList", Json::array({ { { "skuID", "S1" }, { "divisionCode", Json::array({ "4403" }) } } }) } });
    sheet->setSkuBackDict(shared);
    sheet->updateTableView();
    sheet->post_inventoryInquiry_URL();
    // The refusal is written as type 1, which the goods screen treats as a failed check when the
    // sheet closes.
    EXPECT_EQ((*shared)["StockResutType"], "1");
    EXPECT_EQ((*shared)["regionDict"]["stockStateDesc"], "暂不可送");
    EXPECT_FALSE(sheet->reqInventoryInquiry) << "no request for a city outside the list";
    EXPECT_EQ((*shared)["needToShow"], false);
}

TEST_F(GroupBuyScreenTest, AreaSavedElsewhereIsCheckedOnTheNextAppearance)
{
    auto screen = open(Json::array({ groupSku("S1") }), Json::array({ groupStock("S1") }));
    auto shenzhen = beijingArea();
    // Only the city is replaced, and the check below looks at cityId alone.
    shenzhen["cityDict"] = { { "divisionCode", "4403" }, { "divisionName", "深圳市" } };
    storeArea(shenzhen);
    NSNotificationCenter::defaultCenter().postNotificationName("UserSaveAddress");
    // The notice just marks the area as changed; the one request is still that of the opening.
    EXPECT_EQ(bodiesTo(groupStockPath).size(), 1u);
    // Called by hand in place of a real return to the screen; this is where the mark is acted on
    // and then cleared.
    screen->viewWillAppear(false);
    settle([&] { return bodiesTo(groupStockPath).size() >= 2; });
    EXPECT_EQ(bodiesTo(groupStockPath).back()["cityId"], "4403");
    EXPECT_FALSE(screen->isReceivedNoticeOfUpdataAddress);
}

TEST_F(GroupBuyScreenTest, PageViewRecordedOncePerDetail)
{
    open(Json::array({ groupSku("S1") }), Json::array({ groupStock("S1") }),
        { { "bbcShopInfo", { { "isOn", "Y" }, { "bbcShopId", "80001" }, { "bbcShopName", "云川" } } } });
    // One call in all, although a detail and a stock reply were both handled.
    EXPECT_EQ(RecordingAnalyticsKit::shared().calls().size(), 1u);
}

TEST_F(GroupBuyScreenTest, CustomerServiceOfShopGoodsNamesTheShop)
{
    // The log line starts with the manager's name and this selector, followed by the seven
    // arguments in the selector's order.
    const char* create = "createIconItemWithRightbouds:type:strPageName:GoodsType:strPinjie:bbcShopId:goodsDic:";
    // Another test of the program may have left its own entry under this name: this one replaces it.
    ScreenStandIns::replaceManager("TLFZXKFPodManager", { create, "updateKeFuStatusWithSuperClass:param:" });
    ScreenStandIns::reset();
    open(Json::array({ groupSku("S1", { { "bbcShopId", "70001" } }) }), Json::array({ groupStock("S1") }),
        { { "bbcShopInfo", { { "isOn", "N" }, { "bbcShopId", "80001" } } } });
    auto created = TestSupport::entriesStartingWith(ScreenStandIns::log(), std::string("TLFZXKFPodManager ") + create);
    // Stops here if nothing was logged, since front() needs at least one entry.
    ASSERT_FALSE(created.empty());
    // Read in the selector's order: bounds 50, type 4, the page name, goods type 3, an empty
    // strPinjie between the two spaces, and the shop. The shop 80001 of the detail wins over the
    // SKU's 70001, even with isOn at N.
    EXPECT_NE(created.front().find(" 50 4 商品:团购商品:团购好货 3  80001 "), std::string::npos) << created.front();
    EXPECT_NE(created.front().find("\"TLE_GoodsDetailStyle\":1"), std::string::npos);
    // Gives the manager's name back the entry it had before, for the tests that follow.
    ScreenStandIns::restoreReplaced();
}

TEST(TLTuanGouSkuSelectView, AnOpenChoiceAsksForTheAttributeWithoutARequest)
{
    auto sheet = std::make_shared<TLTuanGouSkuSelectView>();
    sheet->initWithFrame(CGRectMake(0, 0, 320, 340));
    Json skus = Json::array({ { { "skuID", "S1" },
        { "attributeList", Json::array({ { { "saName", "颜色" }, { "saValue", "黑色" } } }) } } });
    auto shared = GroupBuySupport::makeDict({ { "skuID", "S1" }, { "skuList", skus },
        { "salesPropertyList",
            Json::array({ { { "attrName", "颜色" }, { "attrList", Json::array({ { { "title", "黑色" } } }) } } }) } });
    sheet->setSkuBackDict(shared);
    sheet->updateTableView();
    sheet->tView->layoutIfNeeded();
    // The choice view and its callback are set up while the table is laid out, so both are checked
    // before the call.
    ASSERT_TRUE(sheet->skuView && sheet->skuView->blockButtonClick);
    // Plays a choice that has no SKU yet: nothing chosen, an empty id and the name of the
    // attribute still open.
    sheet->skuView->blockButtonClick(std::nullopt, "", "颜色", 60);
    EXPECT_EQ((*shared)["needToShow"], true);
    EXPECT_EQ((*shared)["needValue"], "颜色");
    // The open choice clears the earlier S1, so the opener cannot join with a SKU that is no
    // longer chosen. needToShow and needValue are what the goods screen turns into its hint.
    EXPECT_EQ((*shared)["skuID"], "");
    EXPECT_FALSE(sheet->reqInventoryInquiry);
}
