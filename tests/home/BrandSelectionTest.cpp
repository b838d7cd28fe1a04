#include "src/home/activities/TLTimeLabel.h"
#include "src/home/activities/TLZuiTuLuoVC.h"
#include "src/home/activities/TLzuiTuLuoExplainVC.h"
#include "src/home/activities/TLzuiTuLuoFuWuView.h"
#include "src/home/activities/TLzuiTuLuoPuTongCell.h"
#include "src/home/activities/ZuiTuLuoRowParts.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "tests/home/HomeTestSupport.h"

#include "src/ui/base/TLLoadMoreCell.h"

#include "platform/core/Clock.h"
#include "platform/core/NSBundle.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITextView.h"
#include "platform/ui/UIView.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

constexpr const char* listPath = "/mobile/promotion/homepageactivities/activitygoods/bestTuloActivityGoods.jsp";
constexpr const char* cartPath = "/mobile/order/cart/cartSingleAdd.jsp";
constexpr const char* addPath = "/mobile/profile/addUserCollection.jsp";
constexpr const char* deletePath = "/mobile/profile/deleteUserCollection.jsp";

// The number runs through the identifiers, so goods 1 carry G1 and S1 and can be told apart in
// request bodies and logs. A non-empty favourite marks the goods as already kept by the user.
Json ordinary(int number, const std::string& favourite = "")
{
    auto text = std::to_string(number);
    return { { "goodType", 0 }, { "goodsNo", "G" + text }, { "skuID", "S" + text }, { "skuName", "商品" + text },
        { "skuPromoPrice", "99" }, { "skuOriginalPrice", "120" }, { "skuReducePrice", "21" },
        { "favoriteId", favourite } };
}

// Builds on ordinary(), so a rush buy has the same price fields and adds a sale state, a countdown
// in seconds as text and its own item id, such as R1. State 1 goods leave the list when the
// countdown ends, while state 2 goods stay.
Json rushBuy(int number, const std::string& delay, int state = 1)
{
    auto goods = ordinary(number);
    goods["goodType"] = 1;
    goods["saleState"] = state;
    goods["delayTime"] = delay;
    goods["salePromoItemId"] = "R" + std::to_string(number);
    return goods;
}

Json goodsOf(int count)
{
    // Starting from an explicit array makes a count of zero serialise as [] and not as null.
    Json list = Json::array();
    for (int number = 1; number <= count; ++number)
        list.push_back(ordinary(number));
    return list;
}

}

// Holds the window, navigation stack and page that the tests work on. A test that calls open()
// again gets a new page and stack in the same window, which is how the table-driven tests start
// each case afresh.
class BrandSelectionTest : public HomeBackEndTest {
protected:
    void SetUp() override
    {
        HomeBackEndTest::SetUp();
        // Sends the page's promotion requests to the fake back end. The added /mobile is the start
        // of listPath, so the requested path matches the one replies are registered under.
        NSBundle::mainBundle()->setSettingForTesting(
            "TLFHybridAppURL.promotionBase.production", backEnd.baseURL() + "/mobile");
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        ScreenStandIns::reset();
        // In place of any stand-in another test of the program registered under these names with other keys.
        ScreenStandIns::replaceScreen("TLFQGDetailVC", { "strRushBuyId", "prop27" });
        // The keys are the properties the log reports, as lines like "Screen.key=value". A test
        // that expects a further property in the log needs its key added here.
        ScreenStandIns::replaceScreen(
            "TLFTQFillOrderViewController", { "prop27", "maryTXDDProducts", "mary_Products", "businessType" });
        ScreenStandIns::replaceScreen("TLFPTGoodsDetailController", { "goodsNo", "skuId", "prop27", "prop16" });
    }

    void TearDown() override
    {
        UIViewController::finishTransitionsInFlight();
        page.reset();
        navigation.reset();
        window->setHidden(true);
        window.reset();
        ScreenStandIns::restoreReplaced();
        ScreenStandIns::reset();
        HomeBackEndTest::TearDown();
    }

    // Sets what the list request gets, whatever page it asks for. A non-empty reason turns the
    // reply into a failure with that text; otherwise it is a success. Tests call it again to
    // change the answer for the next load.
    void answer(const Json& goods, const Json& directions = Json::array(), const std::string& reason = "")
    {
        Json body { { "isSuccess", reason.empty() ? "Y" : "N" }, { "bestTuloGoodsList", goods },
            { "directionsList", directions } };
        if (!reason.empty())
            body["failReason"] = reason;
        reply(listPath, body);
    }

    // The flags are set before the push so that they are in place when the page loads its view.
    // The first load must have begun by the time settle() runs, or the wait would end at once. The
    // second layout pass builds the rows from the goods that arrived, so tests can fetch cells
    // straight away.
    void open(bool showsService = true)
    {
        page = std::make_shared<TLZuiTuLuoVC>();
        page->isShowFuWuShuoMing = showsService;
        page->isZuiTuLuo = true;
        navigation = std::make_shared<UINavigationController>();
        navigation->initWithRootViewController(std::make_shared<UIViewController>());
        window->setRootViewController(navigation);
        navigation->pushViewController(page, false);
        UIViewController::finishTransitionsInFlight();
        window->layoutIfNeeded();
        settle([this] { return !page->isLoading; });
        window->layoutIfNeeded();
    }

    // Scrolls to the last row first, because a table view returns no cell for a row that is off
    // screen. With 10 goods there are 21 rows, so the row fetched is 20.
    Ref<UITableViewCell> loadMoreRow()
    {
        auto rows = page->tableView->numberOfRowsInSection(2);
        page->tableView->scrollToRowAtIndexPath(NSIndexPath(2, rows - 1), UITableViewScrollPosition::Bottom, false);
        window->layoutIfNeeded();
        return page->tableView->cellForRowAtIndexPath(NSIndexPath(2, rows - 1));
    }

    bool showsText(const std::string& text) { return UIDriver::findByText(window, text) != nullptr; }

    Ref<UIWindow> window;
    Ref<UINavigationController> navigation;
    Ref<TLZuiTuLuoVC> page;
};

TEST_F(BrandSelectionTest, PagesByTenAndEndsWithAShortPage)
{
    // Ten goods fill a page of size 10, so the list can't know yet whether more exist and offers a
    // further load.
    answer(goodsOf(10), Json::array({ { { "directionName", "正品" } } }));
    open();
    EXPECT_EQ(
        bodiesTo(listPath).front(), (Json { { "currentPage", 1 }, { "isReturnDirections", 1 }, { "pageSize", 10 } }));
    EXPECT_TRUE(page->showIndicator);
    EXPECT_EQ(page->tableView->numberOfRowsInSection(1), 1);
    auto more = std::dynamic_pointer_cast<TLLoadMoreCell>(loadMoreRow());
    ASSERT_TRUE(more);
    EXPECT_EQ(more->cellState(), TLLoadMoreCell::stateTapToLoad);

    // Nine goods are fewer than the page size, which marks the end. They repeat numbers 1 to 9 of
    // the first page, yet the total is 10 + 9 = 19: pages are appended without dropping
    // duplicates.
    answer(goodsOf(9));
    page->loadMore();
    settle([this] { return !page->isLoading; });
    EXPECT_EQ(bodiesTo(listPath).back()["currentPage"], 2);
    EXPECT_EQ(page->dataArray.size(), 19u);
    EXPECT_EQ(loadMoreRow()->textLabel()->text(), "无更多商品");
}

TEST_F(BrandSelectionTest, AnEmptyFirstPageSaysSo)
{
    answer(Json::array(), Json::array({ { { "directionName", "正品" } } }));
    open();
    drain();
    EXPECT_TRUE(showsText("暂无相关商品"));
    // A direction was sent, but the service row is left out when there are no goods.
    EXPECT_EQ(page->tableView->numberOfRowsInSection(1), 0);
    EXPECT_EQ(loadMoreRow()->textLabel()->text(), "暂无商品数据");
}

TEST_F(BrandSelectionTest, AFailureWithoutGoodsShowsTheNoNetworkViewAndALaterOneStepsBack)
{
    // With nothing to show, a failed first load covers the page with the no-network view, which
    // displays the server's reason.
    answer(Json::array(), Json::array(), "活动太火爆了");
    open();
    EXPECT_FALSE(page->notNetView->isHidden());
    EXPECT_EQ(page->notNetView->zhuTishiLable->text(), "活动太火爆了");

    answer(goodsOf(10));
    // Stands for the user's retry on that view. It asks for page 1 again, and success hides the
    // view.
    page->homeNotNetViewRefresh(*page->notNetView);
    settle([this] { return !page->isLoading; });
    EXPECT_TRUE(page->notNetView->isHidden());
    EXPECT_EQ(bodiesTo(listPath).back()["currentPage"], 1);

    answer(Json::array(), Json::array(), "稍后再试");
    page->loadMore();
    settle([this] { return !page->isLoading; });
    // loadMore() moves on to page 2 and the failure takes the number back to 1, so the next try
    // asks for page 2 again and skips nothing. The goods already listed stay visible, and the last
    // row offers another load.
    EXPECT_EQ(page->page, 1);
    EXPECT_TRUE(page->notNetView->isHidden());
    EXPECT_EQ(std::dynamic_pointer_cast<TLLoadMoreCell>(loadMoreRow())->cellState(), TLLoadMoreCell::stateTapToLoad);
}

TEST_F(BrandSelectionTest, RunOutRushBuysLeaveWhileTheListScrolls)
{
    // Goods 2 and 3 have the same two-second countdown and differ in sale state, so the test shows
    // that the state decides which one leaves.
    answer(Json::array({ ordinary(1), rushBuy(2, "2"), rushBuy(3, "2", 2), ordinary(4) }));
    open();
    // Four goods give 2 * 4 + 1 = 9 rows. Goods 2 have index 1 and so sit at row 3.
    EXPECT_EQ(page->tableView->numberOfRowsInSection(2), 9);
    auto cell
        = std::dynamic_pointer_cast<TLzuiTuLuoQiangGouCell>(page->tableView->cellForRowAtIndexPath(NSIndexPath(2, 3)));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->timeLabel->secondLabel->text(), "02");
    UIDriver::drag(page->tableView, CGPointMake(0, -40));
    // While a list is dragged the run loop is in tracking mode, where a timer scheduled just for
    // the default mode doesn't fire. The label going from 02 to 01 shows that the countdown runs
    // there too.
    NSRunLoop::mainRunLoop().runMode(RunLoopMode::Tracking, 1);
    EXPECT_EQ(cell->timeLabel->secondLabel->text(), "01");
    // Takes the clock past the one second left. R2 goes, leaving three goods and 2 * 3 + 1 = 7
    // rows, and R3 moves up to index 1.
    Clock::advance(2);
    EXPECT_EQ(page->dataArray.size(), 3u);
    EXPECT_EQ(page->tableView->numberOfRowsInSection(2), 7);
    EXPECT_EQ(page->dataArray[1]["salePromoItemId"], "R3");
}

TEST_F(BrandSelectionTest, BuyNowLoggedOutLogsInThenFillsTheOrder)
{
    auto goods = rushBuy(1, "600");
    goods["skuPromoPrice"] = "99";
    answer(Json::array({ goods }));
    backEnd.route("POST", cartPath, FakeReply { .body = Json { { "isSuccess", "Y" } }.dump() });
    open();
    auto cell
        = std::dynamic_pointer_cast<TLzuiTuLuoQiangGouCell>(page->tableView->cellForRowAtIndexPath(NSIndexPath(2, 1)));
    ASSERT_TRUE(cell);
    UIDriver::tap(cell->buyButton);
    UIViewController::finishTransitionsInFlight();
    // The tap presents a login screen and holds the purchase back; no cart request goes out until
    // login succeeds.
    EXPECT_TRUE(page->presentedViewController());
    EXPECT_TRUE(requestsTo(cartPath).empty());
    logIn("P1", "N");
    // Calls the login callback directly instead of working through the login screen. The page then
    // resumes the purchase that was waiting.
    page->tldOp_loginSuccessAndWillDismiss();
    settle([this] { return !requestsTo(cartPath).empty(); });
    // The order screen opens after the cart reply, so the request's arrival alone isn't enough to
    // wait for.
    settle([] { return !ScreenStandIns::log().empty(); });
    EXPECT_EQ(bodiesTo(cartPath).front(),
        (Json { { "businessType", 3 }, { "buyCount", 1 }, { "goodsNo", "G1" }, { "salePromoItem", "R1" },
            { "skuID", "S1" } }));
    // The product entry joins an empty first part, the SKU, the count and the price with
    // semicolons. The price "99" is written with two decimals, giving ";S1;1;99.00".
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLFTQFillOrderViewController init",
            "TLFTQFillOrderViewController.prop27=最途洛:商品列表",
            "TLFTQFillOrderViewController.maryTXDDProducts=[\";S1;1;99.00\"]",
            "TLFTQFillOrderViewController.mary_Products=[\";S1\"]", "TLFTQFillOrderViewController.businessType=3" }));
}

TEST_F(BrandSelectionTest, BuyNowForGoodsGoneMeanwhileDoesNothing)
{
    answer(Json::array({ rushBuy(1, "600"), ordinary(2) }));
    // The cart would accept the purchase, so a request sent by mistake would also open the order
    // screen and show up in the log.
    backEnd.route("POST", cartPath, FakeReply { .body = Json { { "isSuccess", "Y" } }.dump() });
    open();
    auto cell
        = std::dynamic_pointer_cast<TLzuiTuLuoQiangGouCell>(page->tableView->cellForRowAtIndexPath(NSIndexPath(2, 1)));
    ASSERT_TRUE(cell);
    UIDriver::tap(cell->buyButton);
    // A pull-down reload meanwhile lists other goods at the tapped row.
    answer(Json::array({ ordinary(3), rushBuy(4, "600") }));
    page->refreshHeaderDidTriggerRefresh(*page->rHeaderView);
    settle([this] { return !page->isLoading; });
    logIn("P1", "N");
    // The tapped R1 is no longer listed, and row 1 now holds ordinary goods 3. The pending
    // purchase must follow the goods and not the row, or the user would buy something else.
    page->tldOp_loginSuccessAndWillDismiss();
    // There is no event to wait for when nothing should happen, so pending work is run to its end
    // before the checks.
    drain();
    EXPECT_TRUE(requestsTo(cartPath).empty());
    EXPECT_TRUE(ScreenStandIns::log().empty());
}

TEST_F(BrandSelectionTest, FavouriteRepliesSetTheHeart)
{
    // heart and favoriteId are the state expected once the reply is handled. A toast of
    // std::nullopt means that no text is looked for.
    struct Case {
        const char* name;
        bool isAdd;
        Json reply;
        bool heart;
        std::string favoriteId;
        std::optional<std::string> toast;
    };
    // E003 on adding and E004 on removing say that the wanted state already holds, so the heart
    // keeps its new state although isSuccess is "N". Other failures undo the tap: a refused
    // removal brings back both the full heart and F1. A failure without a reason falls back to a
    // general message.
    for (auto& each : std::vector<Case> {
             { "added", true, { { "isSuccess", "Y" }, { "favoriteId", "F9" } }, true, "F9", std::nullopt },
             { "already kept", true,
                 { { "isSuccess", "N" }, { "failCode", "E003" }, { "failReason", "已收藏" }, { "favoriteId", "F8" } },
                 true, "F8", "已收藏" },
             { "add refused", true, { { "isSuccess", "N" }, { "failCode", "E009" }, { "failReason", "失败" } }, false,
                 "", "失败" },
             { "add without a code", true, { { "isSuccess", "N" } }, false, "", "服务器开小差儿了，请稍后再试" },
             { "removed", false, { { "isSuccess", "Y" } }, false, "", std::nullopt },
             { "already gone", false, { { "isSuccess", "N" }, { "failCode", "E004" }, { "failReason", "不在收藏夹" } },
                 false, "", "不在收藏夹" },
             { "remove refused", false, { { "isSuccess", "N" }, { "failCode", "E1" }, { "failReason", "稍后" } }, true,
                 "F1", "稍后" } }) {
        SCOPED_TRACE(each.name);
        // Login comes before open(), since a logged-out user sees empty hearts even for kept
        // goods.
        logIn("P1", "N");
        answer(Json::array({ ordinary(1, each.isAdd ? "" : "F1") }));
        reply(each.isAdd ? addPath : deletePath, each.reply);
        open();
        auto cell = std::dynamic_pointer_cast<TLzuiTuLuoPuTongCell>(
            page->tableView->cellForRowAtIndexPath(NSIndexPath(2, 1)));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->collectButton->isSelected(), !each.isAdd);
        UIDriver::tap(cell->collectButton);
        // The heart turns at the tap, before the reply is handled; a refusal turns it back later.
        EXPECT_EQ(cell->collectButton->isSelected(), each.isAdd);
        settle([this, &each] { return !requestsTo(each.isAdd ? addPath : deletePath).empty(); });
        TestSupport::settleNetwork();
        drain();
        window->layoutIfNeeded();
        EXPECT_EQ(page->dataArray[0]["favoriteId"], each.favoriteId);
        // Fetched anew, because the table may show the row with another cell after an update.
        auto shown = std::dynamic_pointer_cast<TLzuiTuLuoPuTongCell>(
            page->tableView->cellForRowAtIndexPath(NSIndexPath(2, 1)));
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->collectButton->isSelected(), each.heart);
        if (each.toast) {
            EXPECT_TRUE(showsText(*each.toast));
        }
        // Without this, the wait for a request in the next case would be met at once by one left
        // from this case.
        backEnd.clearRequests();
    }
}

// Two opposite requests overlap and the older one is answered last. The heart and the stored id
// must follow the newer tap, not the order of arrival.
TEST_F(BrandSelectionTest, AHeartTurnedTwiceShowsTheNewestTapWhateverAnswersLast)
{
    struct Case {
        const char* name;
        std::string favoriteId; // Before the taps.
        const char* firstPath; // Its answer comes last.
        const char* secondPath;
        Json secondReply;
        bool heart;
        std::string favoriteIdAfter;
    };
    for (auto& each :
        std::vector<Case> { { "on then off", "", addPath, deletePath, { { "isSuccess", "Y" } }, false, "" },
            { "off then on", "F1", deletePath, addPath, { { "isSuccess", "Y" }, { "favoriteId", "F9" } }, true,
                "F9" } }) {
        SCOPED_TRACE(each.name);
        logIn("P1", "N");
        answer(Json::array({ ordinary(1, each.favoriteId) }));
        // The reply is held until releaseHeldReplies(). Its id F7 is expected in neither case, so
        // the late reply would be noticed if it overwrote the stored id.
        backEnd.route("POST", each.firstPath,
            FakeReply { .body = Json { { "isSuccess", "Y" }, { "favoriteId", "F7" } }.dump(), .isHeld = true });
        reply(each.secondPath, each.secondReply);
        open();
        auto cell = std::dynamic_pointer_cast<TLzuiTuLuoPuTongCell>(
            page->tableView->cellForRowAtIndexPath(NSIndexPath(2, 1)));
        ASSERT_TRUE(cell);
        UIDriver::tap(cell->collectButton);
        // The second tap waits until the first request has reached the back end, which fixes the
        // order of the two.
        settle([this, &each] { return !requestsTo(each.firstPath).empty(); });
        UIDriver::tap(cell->collectButton);
        settle([this, &each] { return !requestsTo(each.secondPath).empty(); });
        TestSupport::settleNetwork();
        drain();
        // By now the second reply has been handled, so the first one arrives as an outdated
        // answer.
        backEnd.releaseHeldReplies();
        TestSupport::settleNetwork();
        drain();
        window->layoutIfNeeded();
        EXPECT_EQ(page->dataArray[0]["favoriteId"], each.favoriteIdAfter);
        auto shown = std::dynamic_pointer_cast<TLzuiTuLuoPuTongCell>(
            page->tableView->cellForRowAtIndexPath(NSIndexPath(2, 1)));
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->collectButton->isSelected(), each.heart);
        backEnd.clearRequests();
    }
}

TEST_F(BrandSelectionTest, HeartsOfALoggedOutUserAreEmptyAndAskForALogin)
{
    // The goods carry a favourite id, yet the heart is empty because nobody is logged in.
    answer(Json::array({ ordinary(1, "F1") }));
    open();
    auto cell
        = std::dynamic_pointer_cast<TLzuiTuLuoPuTongCell>(page->tableView->cellForRowAtIndexPath(NSIndexPath(2, 1)));
    ASSERT_TRUE(cell);
    EXPECT_FALSE(cell->collectButton->isSelected());
    UIDriver::tap(cell->collectButton);
    UIViewController::finishTransitionsInFlight();
    // Unlike for a logged-in user, the tap doesn't turn the heart; it just presents the login.
    EXPECT_FALSE(cell->collectButton->isSelected());
    EXPECT_TRUE(page->presentedViewController());
    drain();
    EXPECT_TRUE(requestsTo(addPath).empty());
}

TEST_F(BrandSelectionTest, GoodsTapsOpenTheirPages)
{
    answer(Json::array({ rushBuy(1, "600"), ordinary(2) }));
    open();
    // Each goods page is left again before the next row is chosen.
    UIDriver::selectRow(page->tableView, NSIndexPath(2, 1));
    navigation->popToViewController(page, false);
    UIDriver::selectRow(page->tableView, NSIndexPath(2, 3));
    // A rush buy is opened by its sale item id, R1, and ordinary goods by goods number and SKU, G2
    // and S2. Both pass the same list name in prop27.
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLFQGDetailVC init", "TLFQGDetailVC.strRushBuyId=R1",
            "TLFQGDetailVC.prop27=最途洛:商品列表", "TLFPTGoodsDetailController init",
            "TLFPTGoodsDetailController.goodsNo=G2", "TLFPTGoodsDetailController.skuId=S2",
            "TLFPTGoodsDetailController.prop27=最途洛:商品列表", "TLFPTGoodsDetailController.prop16=最途洛" }));
}

TEST(ZuiTuLuoRows, BadgesCutsAndSavings)
{
    // A badge of four characters is split into two lines of two; those of two and five characters
    // stay on one line.
    EXPECT_EQ(ZuiTuLuoRowParts::badgeText("限时特惠"), "限时\n特惠");
    EXPECT_EQ(ZuiTuLuoRowParts::badgeText("特价"), "特价");
    EXPECT_EQ(ZuiTuLuoRowParts::badgeText("超级特价啦"), "超级特价啦");
    EXPECT_EQ(ZuiTuLuoRowParts::cutTo("正品保障承诺书", 6), "正品保障承诺");
    // A cut that would fall inside an emoji keeps the emoji whole or leaves it out, never half of it.
    EXPECT_EQ(ZuiTuLuoRowParts::cutTo("品牌直供😀好", 6), "品牌直供😀");
    EXPECT_EQ(ZuiTuLuoRowParts::cutTo("品牌直供好😀", 6), "品牌直供好");

    auto cell = std::make_shared<TLzuiTuLuoPuTongCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "puTongCell");
    // A saving of zero, however it is written, or an empty one hides the label instead of showing
    // that nothing is saved.
    for (auto* saving : { "0.00", "0", "" }) {
        auto goods = ordinary(1);
        goods["skuReducePrice"] = saving;
        cell->setdataWithDict(goods);
        EXPECT_TRUE(cell->explainLabel->isHidden()) << saving;
    }
    auto goods = ordinary(1);
    goods["skuCornerTitle"] = "新品";
    cell->setdataWithDict(goods);
    EXPECT_FALSE(cell->explainLabel->isHidden());
    EXPECT_EQ(cell->explainLabel->text(), "省:￥21");
    EXPECT_FALSE(cell->imageLabel->isHidden());
    // A rush buy given to an ordinary row leaves it as it was.
    cell->setdataWithDict(rushBuy(9, "5"));
    EXPECT_EQ(cell->nowLabel->text(), "￥99");
    EXPECT_EQ(cell->explainLabel->text(), "省:￥21");
}

TEST(ZuiTuLuoRows, TheExplanationLinksPhonesAndAddresses)
{
    auto explanation = std::make_shared<TLzuiTuLuoExplainVC>();
    explanation->titleString = "最途洛 最劲爆";
    explanation->textString
        = "详情 https://m.tulo.example/act.html 或 www.tulo.example，电话 400-820-0000，2026年12月18日。";
    // Asking for the view makes the controller load it, which has to happen before textView can be
    // read.
    explanation->view();
    auto links = explanation->textView->detectedLinks();
    std::vector<std::string> urls;
    for (auto& link : links)
        urls.push_back(link.URL);
    // Links come in text order. An address without a scheme gets http, a phone number loses its
    // hyphens, and the date at the end of the text gives no link.
    EXPECT_EQ(urls,
        (std::vector<std::string> { "https://m.tulo.example/act.html", "http://www.tulo.example", "tel:4008200000" }));
}

TEST(ZuiTuLuoRows, ServiceColumnsCutTheirTexts)
{
    auto view = std::make_shared<TLzuiTuLuoFuWuView>();
    view->initWithFrame(CGRectMake(0, 0, 320, 51));
    view->setData(Json::array({ { { "directionName", "正品保障七天内" }, { "directionContent", "品牌直供假一赔十啊" } },
        Json::object(), { { "directionName", "包邮" } }, { { "directionName", "第四" } } }));
    // Titles are cut to six characters and contents to eight: the seven-character title and the
    // nine-character content each lose their last one.
    EXPECT_EQ(view->biaoGanZhuLabel->text(), "正品保障七天");
    EXPECT_EQ(view->biaoGanFuLabel->text(), "品牌直供假一赔十");
    EXPECT_TRUE(view->biaoGanFuImageView->isHidden());
    EXPECT_EQ(view->baoZhangZhuLabel->text(), "包邮");
}
