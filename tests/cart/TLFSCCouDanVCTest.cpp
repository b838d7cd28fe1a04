#include "tests/cart/CartScreenFixture.h"

#include "src/cart/TLFSCCouDanVC.h"
#include "src/cart/TLMSCCouDanModel.h"
#include "src/cart/views/TLCSCCouDanSortView.h"
#include "src/cart/views/TLCSCCouDanViews.h"
#include "src/foundation/TLBTool.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLFlagView.h"
#include "src/ui/controls/TLGoodListSortBtn.h"

#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIView.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <mutex>

// An application delegate that also records the pushes of a new cart screen.
class CouDanTestAppDelegate : public CartScreenTestAppDelegate {
    TULO_OBJECT(CouDanTestAppDelegate, CartScreenTestAppDelegate)
public:
    long cartPushes { 0 };
};

// The handler is registered under the selector name in the string. It counts the call and pushes
// no screen, so the navigation stack stays as it was.
TULO_REGISTER_CLASS(CouDanTestAppDelegate,
    TULO_METHOD("toNewGouWuCheVCFromNav:WithData:", [](CouDanTestAppDelegate& self, const Values&) {
        ++self.cartPushes;
        return Value();
    }))

namespace {

// Used twice: to install the fake routes and, as a prefix, to pick requests out of the record.
constexpr const char* couDanSearchPath = "/p/wapSearch";
constexpr const char* couDanJoinPath = "/mobile/order/cart/JoinSingleAdd.jsp";

// The index names an article by its place: index 1 gives P1, S1 and one review. Odd goods are
// marked isBbc "Y" and even ones "N", so neighbouring rows show both kinds.
Json couDanGoods(int index)
{
    return Json { { "goodsNo", "P" + std::to_string(index) }, { "skuID", "S" + std::to_string(index) },
        { "goodsName", "凑单商品" + std::to_string(index) }, { "lowestSalePrice", "10.00" },
        { "highestSalePrice", "10.00" }, { "isBbc", index % 2 ? "Y" : "N" }, { "evaluatecount", index } };
}

// Two groups of different size, so that a wrong choice shows: row 1 of the first group is c12,
// while the second group has no row 1.
Json couDanCategories()
{
    return Json::array({ { { "catId", "c1" }, { "catName", "食品" },
                             { "catList",
                                 Json::array({ { { "catId", "c11" }, { "catName", "零食" } },
                                     { { "catId", "c12" }, { "catName", "饮料" } } }) } },
        { { "catId", "c2" }, { "catName", "日用" },
            { "catList", Json::array({ { { "catId", "c21" }, { "catName", "纸品" } } }) } } });
}

// The route handlers read the fields when a request comes in, so a test changes the next answer by
// changing a field between two requests.
class CouDanScreen : public CartScreenTest {
protected:
    void SetUp() override
    {
        // Comes first, since backEnd and window(), used below, belong to the base fixture.
        CartScreenTest::SetUp();
        NSBundle::mainBundle()->setSettingForTesting("TLComUtil.host.search.production", backEnd.baseURL());
        // The stored delivery area. The district code becomes the regionID of a search; province,
        // city and district codes go into the join call.
        TLBTool::setNSUserDefaultsValue(
            Json { { "provinceDict", { { "divisionCode", "11" } } }, { "cityDict", { { "divisionCode", "1101" } } },
                { "districtDict", { { "divisionCode", "110105" } } }, { "townDict", { { "divisionCode", "" } } } },
            "areaInfo");
        couDanDelegate = std::make_shared<CouDanTestAppDelegate>();
        couDanDelegate->appWindow = window();
        UIApplication::sharedApplication()->setDelegate(couDanDelegate);
        ScreenStandIns::replaceScreen("TLFPTGoodsDetailController", { "enumPageSource", "goodsNo", "skuId", "prop27" });
        backEnd.route("POST", couDanSearchPath, [this](const RecordedRequest& request) {
            std::lock_guard lock(mutex);
            // A set searchReply goes before everything else, the page number and failFurtherPages
            // included.
            if (searchReply)
                return FakeReply { .body = *searchReply };
            // Parsed without exceptions: a body that is no JSON gives a discarded value, which is
            // no object and counts as page 1.
            auto body = Json::parse(request.field("body").value_or("{}"), nullptr, false);
            int page = body.is_object() ? body.value("currentPage", 1) : 1;
            // Page 1 is answered even then, so that the screen opens normally and fails while
            // scrolling.
            if (page > 1 && failFurtherPages)
                return FakeReply { .status = 500, .body = "" };
            Json goods = Json::array();
            // With 27 goods page 1 holds the indexes 0 to 19 and page 2 holds 20 to 26. The page
            // count below rounds up: (27 + 19) / 20 = 2.
            for (int index = (page - 1) * 20; index < std::min(page * 20, totalGoods); ++index)
                goods.push_back(couDanGoods(index));
            // While categoriesOnce is set, the tree also comes with page 1 of later searches,
            // which shows whether the screen replaces the tree it has.
            Json reply { { "goodsList", goods },
                { "pageBar",
                    { { "totalCount", totalGoods }, { "totalPage", (totalGoods + 19) / 20 }, { "pageNumber", page },
                        { "pageSize", 20 } } },
                { "filterCatList", categoriesOnce && page == 1 ? couDanCategories() : Json::array() } };
            return FakeReply { .body = reply.dump() };
        });
        backEnd.route("POST", couDanJoinPath, [this](const RecordedRequest& request) {
            std::lock_guard lock(mutex);
            auto body = Json::parse(request.field("body").value_or("{}"), nullptr, false);
            // goodLists tells the two uses of this route apart: with it goods are added, without
            // it the screen asks how far the promotion is met.
            bool adding = body.is_object() && body.contains("goodLists");
            // A refused addition still carries the changed progress, so addSuccess is the one
            // field here that tells it from an accepted one.
            Json reply { { "desc", "满100减20" }, { "condition", adding ? "已满足" : "还差100元" },
                { "amount", adding ? "￥10.00" : "￥0.00" }, { "discount", adding ? "已减20" : "" },
                { "addSuccess", refuseAdding ? "N" : "Y" } };
            return FakeReply { .body = reply.dump() };
        });
    }

    void TearDown() override
    {
        if (couDan)
            couDan.reset();
        CartScreenTest::TearDown();
        ScreenStandIns::restoreReplaced();
        NSBundle::resetForTesting();
        TLBTool::removeNSUserDefaultsDataForKey("areaInfo");
    }

    // The screen pushed over a cart screen (source "2") or a plain screen (source "1").
    Ref<TLFSCCouDanVC> open(const std::string& source)
    {
        if (source == "2") {
            // The push below needs navigation, which this call has to leave set. In the other
            // branch cart stays null, so the screen has no cart to go back to.
            cart = openPushedCart();
        } else {
            auto root = std::make_shared<SBViewController>();
            navigation = std::make_shared<SBNavigationController>();
            navigation->initWithRootViewController(root);
            window()->setRootViewController(navigation);
            drain();
        }
        couDan = TLFSCCouDanVC::couDanVC("prom1", source);
        couDan->weakSCHomeVC = cart;
        couDan->prop27 = "购物车";
        // Drops what the cart asked for, so that the record begins with the screen's own first
        // requests.
        backEnd.clearRequests();
        navigation->pushViewController(couDan, false);
        quiet();
        return couDan;
    }

    // Lets the requests end and keeps them for reading.
    void quiet()
    {
        // An answer handled in drain() may send another request, which the next round then waits
        // for.
        for (int round = 0; round < 3; ++round) {
            TestSupport::settleNetwork(5);
            drain(0.5);
        }
    }

    std::vector<Json> bodies(const std::string& path)
    {
        std::vector<Json> found;
        for (const auto& request : backEnd.requests()) {
            // Compares the start of the path, so a request with a query string behind it counts
            // too. The bodies keep the order of sending.
            if (request.path.rfind(path, 0) == 0)
                found.push_back(bodyOf(request));
        }
        return found;
    }

    // The screen holds its parts through weak references, so lock() gives null once a part is
    // gone. The tests use panel() in this way to tell an open category panel from a closed one.
    Ref<TLCSCCouDanSortView> sortBar() { return couDan->viewTopBar.lock(); }
    void tapSort(long index)
    {
        // Cleared first, so that bodies() afterwards holds what this tap caused and nothing older.
        backEnd.clearRequests();
        sortBar()->selectBtnWithTag(index);
        quiet();
    }
    void scrollToEnd()
    {
        auto table = couDan->tableGoods;
        // Layout comes first so that contentSize covers the rows just loaded. The offset then goes
        // 10 beyond the end: 2000 of content in a table 500 high gives 1510.
        table->layoutIfNeeded();
        backEnd.clearRequests();
        UIDriver::scrollTo(table, CGPointMake(0, table->contentSize().height - table->frame().size.height + 10));
        quiet();
    }
    bool categoryArrowIs(std::string_view name)
    {
        auto arrows = UIDriver::findAllByImageName(sortBar()->sortBtnAtIndex(0), name);
        return !arrows.empty();
    }
    Ref<TLCSCCouDanCategoryView> panel() { return couDan->viewCat.lock(); }
    // Tag 1000 is the list of groups, 1001 the list of the children of the chosen group. The panel
    // has to be open.
    Ref<UITableView> panelList(long tag) { return dynamicCast<UITableView>(UIDriver::findByTag(panel(), tag)); }

    Ref<CouDanTestAppDelegate> couDanDelegate;
    Ref<TLFSCCouDanVC> couDan;
    Ref<TLFSCHomeVC> cart;
    std::mutex mutex;
    // Sent word for word in place of a built page; reset() brings the built pages back.
    std::optional<std::string> searchReply;
    // Makes one full page and a short one of 7, enough to see both appending and the end of
    // paging.
    int totalGoods { 27 };
    bool categoriesOnce { true };
    std::atomic<bool> failFurtherPages { false };
    bool refuseAdding { false };
};

TEST_F(CouDanScreen, SearchBodiesFollowTheSortButtons)
{
    open("2");
    struct Step {
        long tap;
        long sortBy;
    };
    // Before any tap 6; "价格" flips only on a repeated tap.
    const Step steps[] = { { -1, 6 }, { 1, 1 }, { 1, 2 }, { 1, 1 }, { 2, 3 }, { 3, 4 }, { 1, 1 } };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.tap);
        if (step.tap >= 0) {
            tapSort(step.tap);
        } else {
            backEnd.clearRequests();
            // -1 stands for no tap: a first-page search is started directly, with the sort order
            // untouched.
            couDan->req_searchGoodsMore(false);
            quiet();
        }
        auto sent = bodies(couDanSearchPath);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]["sortBy"], step.sortBy);
        EXPECT_EQ(sent[0]["currentPage"], 1);
    }
    couDan->req_searchGoodsMore(false);
    quiet();
    auto first = bodies(couDanSearchPath).back();
    // The whole body is compared, so an extra key fails too; with no category chosen, catId has to
    // be missing. sortBy 1 is left from the last step.
    EXPECT_EQ(first,
        (Json { { "currentPage", 1 }, { "pageSize", 20 }, { "sortBy", 1 }, { "searchType", 0 }, { "market", 20 },
            { "deliveryType", 0 }, { "promoType", 0 }, { "stockState", 1 }, { "regionID", "110105" },
            { "isPim3Category", "N" }, { "shoppingCartActivityId", "prom1" } }));
}

TEST_F(CouDanScreen, FurtherPagesAppendAndANewSortReplaces)
{
    open("2");
    ASSERT_EQ(couDan->aryProducts.size(), 20u);
    EXPECT_TRUE(couDan->tableGoods->pullUpView->hasMore());
    scrollToEnd();
    auto sent = bodies(couDanSearchPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["currentPage"], 2);
    ASSERT_EQ(couDan->aryProducts.size(), 27u);
    // Page 2 brings the indexes 20 to 26, so the joined list ends at S26.
    EXPECT_EQ(couDan->aryProducts.back()->skuID, "S26");
    EXPECT_FALSE(couDan->tableGoods->pullUpView->hasMore());
    backEnd.clearRequests();
    scrollToEnd();
    EXPECT_TRUE(bodies(couDanSearchPath).empty()) << "the last page was listed";

    // Goods loaded in the old order no longer fit, so the search starts over at page 1 and its 20
    // goods take the place of the 27.
    tapSort(2);
    EXPECT_EQ(bodies(couDanSearchPath).at(0)["currentPage"], 1);
    EXPECT_EQ(couDan->aryProducts.size(), 20u);
    EXPECT_EQ(couDan->aryProducts.front()->skuID, "S0");
}

TEST_F(CouDanScreen, AFailedFurtherPageIsAskedAgainByTheNextScroll)
{
    open("2");
    failFurtherPages = true;
    scrollToEnd();
    EXPECT_FALSE(couDan->isLoading);
    // The page number may rise only with a page that arrived: at 2 the next scroll would ask for
    // page 3 and leave a gap in the list.
    EXPECT_EQ(couDan->intCurrentPage, 1u);
    EXPECT_EQ(couDan->aryProducts.size(), 20u);
    failFurtherPages = false;
    // Back to the top, so that the second scroll to the end changes the offset again.
    couDan->tableGoods->setContentOffset(CGPointMake(0, 0));
    scrollToEnd();
    auto sent = bodies(couDanSearchPath);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back()["currentPage"], 2);
    EXPECT_EQ(couDan->aryProducts.size(), 27u);
}

TEST_F(CouDanScreen, EmptyAndUnreadableReplies)
{
    // Set before open(), because the first page and the category tree are asked for while the
    // screen opens.
    totalGoods = 0;
    categoriesOnce = false;
    open("2");
    EXPECT_TRUE(UIDriver::findByText(couDan->view(), "宝贝没找到 T_T"));
    EXPECT_EQ(couDan->labDesc.lock()->text(), "满100减20");
    // The first sort button keeps its title although no tree came.
    EXPECT_FALSE(UIDriver::findByText(couDan->view(), "全部分类") == nullptr);
    tapSort(0);
    EXPECT_FALSE(panel()) << "no categories, no panel";

    totalGoods = 27;
    // Valid JSON, but an array in place of an object: the request succeeds and the reading fails.
    searchReply = R"(["not a dictionary"])";
    tapSort(2);
    // Searched from the window, so that a message outside the screen's own view is found too.
    EXPECT_TRUE(UIDriver::findByText(window(), "服务器开小差儿了，请稍后再试"))
        << "an answer came and could not be read";
    EXPECT_TRUE(couDan->aryProducts.empty());
    EXPECT_FALSE(couDan->isLoading);
}

// Unlike a reply with status 500, which the next scroll asks for again, an answer that arrived
// without usable goods ends the paging. Otherwise scrolling would ask for the same page over and
// over.
TEST_F(CouDanScreen, AnEmptyOrUnreadableFurtherPageKeepsTheGoodsAndEndsPaging)
{
    // The page bar of each promises more than the page brings.
    const char* furtherPages[]
        = { R"({"goodsList":[],"pageBar":{"totalCount":60,"totalPage":3,"pageNumber":2}})", R"(["not a dictionary"])" };
    for (const char* further : furtherPages) {
        SCOPED_TRACE(further);
        totalGoods = 60;
        {
            std::lock_guard lock(mutex);
            // The round before left its own reply in place, and page 1 has to be a built one
            // again. 60 goods make 3 pages, so the list expects more after it.
            searchReply.reset();
        }
        open("2");
        ASSERT_EQ(couDan->aryProducts.size(), 20u);
        {
            std::lock_guard lock(mutex);
            searchReply = further;
        }
        scrollToEnd();
        EXPECT_EQ(bodies(couDanSearchPath).size(), 1u);
        EXPECT_EQ(couDan->aryProducts.size(), 20u) << "the goods shown stay";
        EXPECT_FALSE(couDan->tableGoods->pullUpView->hasMore());
        couDan->tableGoods->setContentOffset(CGPointMake(0, 0));
        scrollToEnd();
        EXPECT_TRUE(bodies(couDanSearchPath).empty()) << "no page is asked for after the end";
        // Takes this round's screen off the stack before the next round opens another.
        navigation->popToRootViewControllerAnimated(false);
        quiet();
    }
}

TEST_F(CouDanScreen, CategoriesAreTakenOnceAndTheChoiceFiltersTheSearch)
{
    open("2");
    // The two groups of the reply plus "全部分类", which the screen puts in front itself and whose
    // child starts out selected.
    ASSERT_EQ(couDan->aryCategory.size(), 3u);
    EXPECT_EQ(couDan->aryCategory[0]->catName, "全部分类");
    EXPECT_TRUE(couDan->aryCategory[0]->catList.at(0)->blIsSelected);
    EXPECT_EQ(couDan->aryCategory[1]->catId, "c1");
    // Kept to compare the pointer later: a tree read anew would hold other objects, even with
    // equal contents.
    auto first = couDan->aryCategory[1];

    tapSort(0);
    ASSERT_TRUE(panel());
    EXPECT_TRUE(categoryArrowIs("icon_Arrow1"));
    backEnd.clearRequests();
    // The left row picks group c1, the right row its second child, c12. The choice on the right
    // closes the panel and starts the search.
    UIDriver::selectRow(panelList(1000), NSIndexPath::indexPathForRow(1, 0));
    UIDriver::selectRow(panelList(1001), NSIndexPath::indexPathForRow(1, 0));
    quiet();
    EXPECT_FALSE(panel());
    auto sent = bodies(couDanSearchPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["catId"], "c12");
    // Still the value from before any sort tap: choosing a category leaves the order alone.
    EXPECT_EQ(sent[0]["sortBy"], 6);
    EXPECT_EQ(sortBar()->sortBtnAtIndex(0)->titleLabel->text(), "饮料");
    EXPECT_EQ(couDan->aryCategory[1], first) << "later replies leave the tree";

    // Reopened on the last choice; the dimmed area only closes it.
    tapSort(0);
    ASSERT_TRUE(panel());
    EXPECT_EQ(panel()->int4LeftSelected, 1);
    auto chosen = panelList(1001)->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(1, 0));
    ASSERT_TRUE(chosen);
    EXPECT_TRUE(*chosen->textLabel()->textColor() == *ControlStyle::red());
    backEnd.clearRequests();
    // A spot of the dimmed area under the lists.
    auto spot = std::make_shared<UIView>();
    spot->initWithFrame(CGRectMake(0, 400, 100, 40));
    spot->userInteractionEnabled = false;
    panel()->viewBG->addSubview(spot);
    ASSERT_TRUE(UIDriver::tap(spot));
    quiet();
    EXPECT_FALSE(panel());
    EXPECT_TRUE(bodies(couDanSearchPath).empty());
    EXPECT_TRUE(categoryArrowIs("icon_Arrow2_new"));

    // "全部分类" sends no "catId".
    tapSort(0);
    backEnd.clearRequests();
    UIDriver::selectRow(panelList(1000), NSIndexPath::indexPathForRow(0, 0));
    UIDriver::selectRow(panelList(1001), NSIndexPath::indexPathForRow(0, 0));
    quiet();
    sent = bodies(couDanSearchPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_FALSE(sent[0].contains("catId"));
}

TEST_F(CouDanScreen, AddingReportsOnlyAcceptedGoodsAndBackTellsTheCart)
{
    open("2");
    // Opening the screen asks for the progress once, without goodLists, so nothing is added yet.
    auto progress = bodies(couDanJoinPath);
    ASSERT_EQ(progress.size(), 1u);
    EXPECT_EQ(progress[0],
        (Json { { "provinceId", "11" }, { "cityId", "1101" }, { "districtId", "110105" }, { "promotionId", "prom1" },
            { "pageSource", "2" } }));
    auto bottom = couDan->viewBottomBar.lock();
    EXPECT_EQ(bottom->labDescTop.lock()->attributedText()->string(), "还差100元, 总计: ￥0.00");

    refuseAdding = true;
    backEnd.clearRequests();
    // Called directly with the article at index 1, hence S1 and P1 in the body. The number goes
    // out as a string.
    couDan->req_joinSingleAdd(couDan->aryProducts.at(1));
    quiet();
    EXPECT_EQ(bodies(couDanJoinPath).at(0)["goodLists"],
        Json::array({ { { "skuId", "S1" }, { "productId", "P1" }, { "number", "1" } } }));
    EXPECT_FALSE(UIDriver::findByText(window(), "成功加入购物车"));
    EXPECT_FALSE(couDan->isAddNewGoods2SC);
    EXPECT_EQ(bottom->labDescBottom.lock()->text(), "已减20") << "the progress still shows";

    refuseAdding = false;
    auto cell = dynamicCast<TLCSCCouDanGoodsCell>(
        couDan->tableGoods->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(2, 0)));
    // The table gives a cell for a visible row and null for others, so row 2 has to be on screen.
    ASSERT_TRUE(cell);
    UIDriver::tap(cell->moreBtn);
    quiet();
    EXPECT_TRUE(UIDriver::findByText(window(), "成功加入购物车"));
    // The id of the accepted article, which is handed to the cart below.
    EXPECT_EQ(couDan->strCouDanSkuId, "S2");
    EXPECT_EQ(bottom->labDescTop.lock()->attributedText()->string(), "已满足, 总计: ￥10.00");

    // "去购物车" from the cart goes back to it, which then scrolls to the goods.
    UIDriver::tap(bottom->btnSC.lock());
    drain(1);
    EXPECT_EQ(cart->couDanScroll(), TLSCCouDanScroll::Pending);
    EXPECT_EQ(cart->strCouDanSkuId, "S2");
    EXPECT_EQ(navigation->topViewController(), cart);
    // Going back must not open a second cart.
    EXPECT_EQ(couDanDelegate->cartPushes, 0);
}

TEST_F(CouDanScreen, FromTheGoodsPageTheBottomButtonPushesACart)
{
    // Comes before open(), because the page view is recorded while the screen opens.
    RecordingAnalyticsKit::shared().resetForTesting();
    open("1");
    std::vector<AnalyticsData> states;
    // The name picks this screen's page view out of the record, and the size check below also
    // catches one sent twice.
    for (const auto& call : RecordingAnalyticsKit::shared().calls()) {
        if (call.kind == AnalyticsCallKind::TrackState && call.name == "购物流程:购物车凑单")
            states.push_back(call.data);
    }
    ASSERT_EQ(states.size(), 1u);
    const std::pair<const char*, const char*> expected[]
        = { { "channel", "购物流程" }, { "prop1", "购物流程:购物车凑单" }, { "prop3", "购物流程:购物车凑单" },
              { "prop4", "购物车流程" }, { "prop6", "购物车页" }, { "prop27", "购物车" } };
    for (const auto& [key, value] : expected)
        EXPECT_EQ(states[0][key], value) << key;
    EXPECT_EQ(bodies(couDanJoinPath).at(0)["pageSource"], "1");
    UIDriver::tap(couDan->viewBottomBar.lock()->btnSC.lock());
    drain(1);
    // With source "1" no cart lies behind the screen, so the button asks the delegate for a new
    // one.
    EXPECT_EQ(couDanDelegate->cartPushes, 1);
    EXPECT_EQ(navigation->topViewController(), couDan);
}

TEST_F(CouDanScreen, RowsShowPriceFlagAndOpenTheGoodsPage)
{
    struct Case {
        const char* lowest;
        const char* highest;
        const char* text;
    };
    // The prices are text but compare by value: 0 and 0.00 mean no price, and 9.90 and 9.9 count
    // as one price with the narrow sign ¥. A range such as 12.50 to 30 shows its lowest price with
    // the wide sign ￥.
    const Case cases[] = { { "0", "0.00", "暂无价格" }, { "12.50", "30", "￥ 12.50" }, { "9.90", "9.9", "¥ 9.90" } };
    for (const auto& row : cases) {
        TLMSCCouDanProductModel goods;
        goods.lowestSalePrice = row.lowest;
        goods.highestSalePrice = row.highest;
        EXPECT_EQ(TLCSCCouDanGoodsCell::priceText(goods), row.text);
    }

    open("2");
    auto table = couDan->tableGoods;
    auto own = dynamicCast<TLCSCCouDanGoodsCell>(table->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0)));
    auto shop = dynamicCast<TLCSCCouDanGoodsCell>(table->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(1, 0)));
    ASSERT_TRUE(own && shop);
    EXPECT_FALSE(own->flagZiYing->isHidden());
    // Eight spaces before the name leave room for the flag.
    EXPECT_EQ(own->labName->text(), "        凑单商品0");
    EXPECT_TRUE(shop->flagZiYing->isHidden());
    EXPECT_EQ(shop->labReviews->text(), "1人评论");

    // Empties the log so that it holds just what the row's tap causes. The entries follow the
    // order of the settings, and prop27 is the value given in open() with ":凑单" added.
    ScreenStandIns::reset();
    UIDriver::selectRow(table, NSIndexPath::indexPathForRow(1, 0));
    drain(1);
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLFPTGoodsDetailController init", "TLFPTGoodsDetailController.enumPageSource=2",
            "TLFPTGoodsDetailController.goodsNo=P1", "TLFPTGoodsDetailController.skuId=S1",
            "TLFPTGoodsDetailController.prop27=购物车:凑单" }));
}

TEST(CouDanSortBar, DirectionFlipsOnlyOnARepeatedTapAndLongTitlesAreCut)
{
    auto bar = std::make_shared<TLCSCCouDanSortView>();
    bar->init();
    auto price = bar->sortBtnAtIndex(1);
    bar->selectBtnWithTag(1);
    EXPECT_TRUE(price->isUp);
    bar->selectBtnWithTag(1);
    EXPECT_FALSE(price->isUp);
    // Choosing another button sets the price button back to up, so the next tap on it starts there
    // and does not flip.
    bar->selectBtnWithTag(2);
    EXPECT_FALSE(price->isSelected());
    EXPECT_TRUE(price->isUp);
    bar->selectBtnWithTag(1);
    EXPECT_TRUE(price->isUp);
    // The bar has the buttons 0 to 3; an index past them gives null.
    EXPECT_FALSE(bar->sortBtnAtIndex(4));

    auto category = bar->sortBtnAtIndex(0);
    // Four buttons share the screen width. At 320 a button is 80 wide, which limits the cut title
    // to 80 - 18 + 1 = 63.
    double quarter = ControlStyle::screenWidth() / 4;
    category->titleLabel->setText("一个非常非常长的分类名称");
    bar->updateTitle4Index0(*category, false);
    auto cut = category->titleLabel->text();
    EXPECT_NE(cut, "一个非常非常长的分类名称");
    EXPECT_NE(cut.find("..."), std::string::npos);
    double width = TLBUITools::getTextFrameWithText(
        cut, category->titleLabel->font(), CGSizeMake(quarter - 6, 45), NSLineBreakMode::ByCharWrapping)
                       .width;
    EXPECT_LE(width, quarter - 18 + 1);
    // The title is centred in its quarter, so its right end lies at quarter / 2 + width / 2 and
    // the arrow 2 beyond it. A title 60 wide in a quarter of 80 puts the arrow at 72.
    EXPECT_DOUBLE_EQ(category->upDownImage->frame().origin.x, width / 2 + quarter / 2 + 2);
}

}
