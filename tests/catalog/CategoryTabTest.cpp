/*
 * Runs the whole category tab against a fake server and checks what it asks for, which sections it
 * shows, where its tiles lead and which page states it reports. One route answers all catalogue
 * requests: it takes the category id from the body and looks up how that category should reply. A
 * test sets an answer before the open or tap it concerns, then calls quiet, so that replies and
 * transitions are over before it checks anything. The answers are shared between tests and route
 * handler under _answersLock. takePageStates empties the analytics record, so each call covers
 * only the time since the last reset.
 */
#include "tests/catalog/GoodListScreenFixture.h"

#include "src/catalog/category/TLFenLeiVC.h"
#include "src/catalog/category/TL_FLCunChu.h"
#include "src/catalog/category/TL_FLErJIModel.h"
#include "src/catalog/category/TL_FLSanJIModel.h"
#include "src/catalog/category/TL_FLSecondSangpinCell.h"
#include "src/catalog/category/TL_FLYIJiModel.h"
#include "src/catalog/goodslist/TLGLParameterModel.h"
#include "src/catalog/search/TLSearchModuleVC.h"
#include "src/hybrid/web/TLWebViewController.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/Registration.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>

// The app delegate's part the tab asks by name: the page name of the tab last selected.
class CategoryTabTestAppDelegate : public NSObject, public UIApplicationDelegate {
    TULO_OBJECT(CategoryTabTestAppDelegate, NSObject)
public:
    Ref<UIWindow> window() const override { return appWindow; }
    Ref<UIWindow> appWindow;
};

// The answer is fixed. It comes back as the screen's prop27 and as the referrer at the end of each
// page state the tests expect.
TULO_REGISTER_CLASS(CategoryTabTestAppDelegate,
    TULO_METHOD("getLastSelectedTabPageName", [](CategoryTabTestAppDelegate&, const Values&) { return Value("主页"); }))

namespace {

// How the fake catalogue answers one category's sections.
struct CatalogueAnswer {
    // Applies to failures as well as to successes.
    int delayMilliseconds { 0 };
    // Wins over isEmpty: the route looks at it first and then sends no sections at all.
    bool fails { false };
    // The reply is still a success and still holds the category, but with an empty list of
    // sections.
    bool isEmpty { false };
};

class CategoryTabTest : public GoodListScreenTest {
protected:
    void SetUp() override
    {
        // Goes first, because the window and the server used below belong to the base fixture.
        GoodListScreenTest::SetUp();
        RecordingAnalyticsKit::shared().resetForTesting();
        tabDelegate = std::make_shared<CategoryTabTestAppDelegate>();
        tabDelegate->appWindow = window();
        UIApplication::sharedApplication()->setDelegate(tabDelegate);
        backEnd.route("POST", "/mobile/product/printCatalog.jsp", [this](const RecordedRequest& request) {
            // Parsing doesn't throw here. A body that is no JSON object leaves the id empty and is
            // answered as a request for the first level.
            auto body = Json::parse(request.field("body").value_or("{}"), nullptr, false);
            std::string id = body.is_object() ? body.value("catalogID", std::string()) : std::string();
            if (id.empty())
                return firstLevelAnswer().value_or(FakeReply { .body = firstLevelReply().dump() });
            // A copy taken under the lock, so one reply uses a consistent set of values even if
            // the test changes the answer meanwhile.
            auto answer = answerFor(id);
            if (answer.fails)
                return FakeReply { .body = R"({"isSuccess":"N","failReason":"分类暂不可用"})",
                    .delayMilliseconds = answer.delayMilliseconds };
            return FakeReply { .body = sectionsReply(id, answer.isEmpty).dump(),
                .delayMilliseconds = answer.delayMilliseconds };
        });
    }
    void TearDown() override
    {
        // Ends running transitions while the screen and its navigation controller still exist;
        // both are then released before the base fixture is torn down.
        UIViewController::finishTransitionsInFlight();
        screen.reset();
        tabNavigation.reset();
        RecordingAnalyticsKit::shared().resetForTesting();
        GoodListScreenTest::TearDown();
    }

    static Json firstLevelReply()
    {
        Json categories = Json::array();
        // The order matters to the tests: row 0 of the left table is c1 and row 3 is c4.
        for (const char* id : { "c1", "c2", "c3", "c4" })
            categories.push_back({ { "goodsTypeId", id }, { "goodsTypeName", std::string("分类") + id } });
        return { { "isSuccess", "Y" }, { "firstLevelCategories", categories } };
    }

    // c1: a banner, goods types (one recorded, one page, one by name only, one with nothing) and brands (one
    // without id); the others one section of goods types named after the category.
    Json sectionsReply(const std::string& id, bool isEmpty) const
    {
        Json sections = Json::array();
        Json category = { { "goodsTypeId", id } };
        if (isEmpty) {
        } else if (id == "c1") {
            category["imageUrl"] = "https://m.tulo.example/banner.png";
            // Sent as null on purpose, to check that the model turns it into an empty string.
            category["activityHtmlUrl"] = nullptr;
            // Five tiles at three to a row: the first three are row 0 with tags 1 to 3, the last
            // two are row 1 with tags 1 and 2. The test cases address them by these numbers.
            sections.push_back({ { "goodsTypeName", "常用" }, { "brandCategorys", 1 },
                { "goodsTypeList",
                    Json::array({ tileJson("g1", "手机", "Y"), tileJson(backEnd.baseURL() + "/page.html", "新品", "Y"),
                        tileJson("", "充电宝", "N"), tileJson("", "", "N"),
                        tileJson("g5", "海外手机", "N", "海外购") }) } });
            // This section differs from the one above by brandCategorys 2, and its row is expected
            // to have the lower height of a brand row.
            sections.push_back({ { "goodsTypeName", "品牌" }, { "brandCategorys", 2 },
                { "goodsTypeList", Json::array({ tileJson("b1", "途洛", "N"), tileJson("", "云桥", "N") }) } });
        } else {
            // Section and tile carry the category id, so a title such as 区c3 shows whose reply is
            // on screen.
            sections.push_back({ { "goodsTypeName", "区" + id }, { "brandCategorys", 1 },
                { "goodsTypeList", Json::array({ tileJson("g" + id, "类" + id, "N") }) } });
        }
        category["secondLevelCategories"] = sections;
        return { { "isSuccess", "Y" }, { "firstLevelCategories", Json::array({ category }) } };
    }

    // The code decides whether a tapped tile is recorded as recently used: the tests expect that
    // for "Y" and not for "N".
    static Json tileJson(
        const std::string& id, const std::string& name, const std::string& code, const std::string& overseas = "")
    {
        return { { "goodsTypeId", id }, { "goodsTypeName", name }, { "goodsTypeImgUrl", "" },
            { "categoryHiddenCode", code }, { "isOverseas", overseas } };
    }

    void answer(const std::string& id, CatalogueAnswer how)
    {
        std::lock_guard lock(_answersLock);
        _answers[id] = how;
    }
    CatalogueAnswer answerFor(const std::string& id)
    {
        std::lock_guard lock(_answersLock);
        // An id without an entry gets a default one here, which means an immediate success with
        // sections.
        return _answers[id];
    }
    void answerFirstLevel(std::optional<FakeReply> reply)
    {
        std::lock_guard lock(_answersLock);
        // Passing nullopt brings back the normal list of four categories.
        _firstLevel = std::move(reply);
    }
    std::optional<FakeReply> firstLevelAnswer()
    {
        std::lock_guard lock(_answersLock);
        return _firstLevel;
    }

    void open()
    {
        // Created by its registered name, so a missing registration shows up as a null pointer and
        // stops at the assertion below. Calling open again replaces the screen and the window's
        // root with new ones.
        screen = std::dynamic_pointer_cast<TLFenLeiVC>(ClassRegistry::shared().create("TLFenLeiVC"));
        ASSERT_TRUE(screen);
        tabNavigation = std::make_shared<SBNavigationController>();
        tabNavigation->initWithRootViewController(screen);
        window()->setRootViewController(tabNavigation);
        quiet();
    }

    // Lets every reply arrive and every transition end.
    void quiet()
    {
        // The network comes first, since a reply can start further work. Moving the clock by 0.4
        // seconds lets short timers fall due, and the second drain runs what they set off.
        EXPECT_TRUE(TestSupport::waitForQuietNetwork());
        UIViewController::finishTransitionsInFlight();
        drain();
        Clock::advance(0.4);
        drain();
    }

    // The "catalogID" of every catalogue request, in order; "" for the first level.
    std::vector<std::string> askedCategories() const
    {
        std::vector<std::string> asked;
        for (const auto& request : requestsTo("/mobile/product/printCatalog.jsp")) {
            // Reads the body by the same rule as the route in SetUp, so both agree on what counts
            // as a first-level request.
            auto body = Json::parse(request.field("body").value_or("{}"), nullptr, false);
            asked.push_back(body.is_object() ? body.value("catalogID", std::string()) : std::string());
        }
        return asked;
    }

    void tapLeftRow(long row)
    {
        // Calls the table's tap handling directly and drains without waiting for the network. A
        // test can therefore tap again while a reply is still on its way.
        screen->tabvFirst->handleTapOnRow(NSIndexPath::indexPathForRow(row, 0));
        drain();
    }

    std::vector<std::string> shownSections() const
    {
        // Reads the screen's data, not its cells, so sections scrolled out of view are included.
        std::vector<std::string> titles;
        for (const auto& section : screen->marySecond_)
            titles.push_back(section->goodsTypeName);
        return titles;
    }

    // The tile button of a right-pane row, as the screen filled it.
    Ref<TLBButton> tileButton(const std::string& sectionTitle, long row, long tag)
    {
        // Found by title and not by a fixed index, because the section of recent goods types
        // shifts the others down by one when it appears.
        auto titles = shownSections();
        auto section = static_cast<long>(std::find(titles.begin(), titles.end(), sectionTitle) - titles.begin());
        auto cell = screen->tabvSecond->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(row, section));
        for (auto& button : UIDriver::findAllByClass(cell, "TLBButton")) {
            if (button->tag == tag)
                return std::dynamic_pointer_cast<TLBButton>(button);
        }
        return nullptr;
    }

    // The names of the tab's pages sent since the last look, with their referrer.
    std::vector<std::string> takePageStates()
    {
        std::vector<std::string> names;
        // Waits first, so that calls still on their way are counted in this look and not in the
        // next.
        TestSupport::settleNetwork();
        for (const auto& call : RecordingAnalyticsKit::shared().calls()) {
            // rfind from position 0 tests for a prefix. Other analytics calls are passed over
            // here, but the reset below drops them too.
            if (call.kind == AnalyticsCallKind::TrackState && call.name.rfind("商品列表:分类", 0) == 0)
                names.push_back(call.name + (call.data.count("prop27") ? " " + call.data.at("prop27") : ""));
        }
        RecordingAnalyticsKit::shared().resetForTesting();
        return names;
    }

    Ref<UIViewController> top() const { return tabNavigation->topViewController(); }

    Ref<CategoryTabTestAppDelegate> tabDelegate;
    Ref<TLFenLeiVC> screen;
    Ref<SBNavigationController> tabNavigation;

private:
    // The route handler reads the answers while a test may be changing them, so both go through
    // the locked helpers above.
    std::mutex _answersLock;
    std::map<std::string, CatalogueAnswer> _answers; // Guarded by _answersLock.
    std::optional<FakeReply> _firstLevel; // Guarded by _answersLock; the list of categories when none.
};

}

TEST_F(CategoryTabTest, EachCategoryIsAskedForOnceAndTheFirstShowsItsBanner)
{
    open();
    ASSERT_EQ(screen->tabvFirst->numberOfRowsInSection(0), 4);
    EXPECT_EQ(shownSections(), (std::vector<std::string> { "常用", "品牌" }));
    // Compares pointers: the shown category is the very object from the list, not a copy.
    EXPECT_EQ(screen->modelNow, screen->maryFirst_[0]);
    EXPECT_EQ(screen->prop27, "主页");
    EXPECT_EQ(takePageStates(), (std::vector<std::string> { "商品列表:分类浏览:分类c1 主页" }));
    // The banner heads the first section; a null page address reads as none.
    double banner = (240.0 - 16) * 70 / 227;
    // 224 × 70 / 227 is about 69.07, so the first header is about 99.07 high. The second section
    // has no banner and takes 22.
    EXPECT_DOUBLE_EQ(*screen->tableViewHeightForHeaderInSection(*screen->tabvSecond, 0), banner + 30);
    EXPECT_DOUBLE_EQ(*screen->tableViewHeightForHeaderInSection(*screen->tabvSecond, 1), 22);
    EXPECT_EQ(screen->modelNow->activityHtmlUrl, "");
    // Four goods types make two rows; a brand row is 4/7 of a tile plus 8.
    EXPECT_EQ(screen->tabvSecond->numberOfRowsInSection(0), 2);
    EXPECT_NEAR(*screen->tableViewHeightForRowAtIndexPath(*screen->tabvSecond, NSIndexPath::indexPathForRow(0, 1)),
        (240.0 - 32) / 3 * 4 / 7 + 8, 1e-9);

    tapLeftRow(2);
    quiet();
    EXPECT_EQ(shownSections(), (std::vector<std::string> { "区c3" }));
    // No wait between these taps. c1 and c3 were both loaded before, so neither is asked for
    // again, and the second tap on row 2 hits the row already selected.
    tapLeftRow(0);
    tapLeftRow(2);
    tapLeftRow(2);
    quiet();
    EXPECT_EQ(askedCategories(), (std::vector<std::string> { "", "c1", "c3" }));
    EXPECT_EQ(shownSections(), (std::vector<std::string> { "区c3" }));
    // The marker sits beside row 2: 2 × 48 = 96 from the top and one row high.
    EXPECT_EQ(screen->labLine->frame(), CGRectMake(0, 96, 3, 48));
    // Three states for four taps, since tapping the selected row reports nothing. A tap also
    // reports a shorter name than the first appearance, without 分类浏览.
    EXPECT_EQ(takePageStates(),
        (std::vector<std::string> { "商品列表:分类c3 主页", "商品列表:分类c1 主页", "商品列表:分类c3 主页" }));
}

TEST_F(CategoryTabTest, AReplyForAnotherCategoryLeavesTheShownOneAlone)
{
    open();
    // c3 answers late, c4 fails late; meanwhile the user is back on the first category, which is kept.
    answer("c3", { .delayMilliseconds = 300 });
    answer("c4", { .delayMilliseconds = 300, .fails = true });
    // c3 is still loading when row 0 is tapped, so its sections arrive while c1 is on show.
    tapLeftRow(2);
    tapLeftRow(0);
    quiet();
    // The same sequence with a failure: c4's late error must not clear the sections of c1.
    tapLeftRow(3);
    tapLeftRow(0);
    quiet();
    EXPECT_EQ(shownSections(), (std::vector<std::string> { "常用", "品牌" }));
    EXPECT_EQ(screen->modelNow, screen->maryFirst_[0]);
    EXPECT_EQ(screen->tabvSecond->numberOfSections(), 2);

    // The late sections were kept for their own category: showing it asks nothing more.
    tapLeftRow(2);
    quiet();
    EXPECT_EQ(shownSections(), (std::vector<std::string> { "区c3" }));
    // c3 was shown twice but asked for once, and the return to c1 caused no request either.
    EXPECT_EQ(askedCategories(), (std::vector<std::string> { "", "c1", "c3", "c4" }));
}

TEST_F(CategoryTabTest, AFailedOrEmptyCategoryIsAskedForAgain)
{
    // Has to be set before open, because opening the tab already asks for the first category.
    answer("c1", { .fails = true });
    open();
    EXPECT_TRUE(screen->marySecond_.empty());
    // The current category is set only once its sections have arrived, so after a failure there is
    // none.
    EXPECT_FALSE(screen->modelNow);
    EXPECT_EQ(screen->tabvSecond->numberOfSections(), 0);

    answer("c1", { .isEmpty = true });
    // Appearing again is what repeats the request. The first-level list is there already and isn't
    // asked for a second time.
    screen->viewDidAppear(false);
    quiet();
    EXPECT_TRUE(screen->marySecond_.empty());
    EXPECT_TRUE(UIDriver::findByText(window(), "数据加载失败，请重试"));

    answer("c1", {});
    screen->viewDidAppear(false);
    quiet();
    EXPECT_EQ(shownSections(), (std::vector<std::string> { "常用", "品牌" }));
    // One request each for the failure, the empty reply and the good one. An empty reply isn't
    // kept, or the third would be missing.
    EXPECT_EQ(askedCategories(), (std::vector<std::string> { "", "c1", "c1", "c1" }));
}

TEST_F(CategoryTabTest, AnAnswerTheTabCannotUseIsNoMissingNetwork)
{
    const std::string noNetwork = "网络请求失败,请检查你的网络";
    const std::string unusable = "服务器开小差儿了，请稍后再试";
    struct Row {
        const char* name;
        FakeReply reply;
        std::string said;
    };
    // Only a connection that ends without an answer is reported as a network problem. A status of
    // 500 or a page of HTML shows that the server was reached, so it gets the other text.
    const Row rows[] = {
        { "random bytes",
            FakeReply { .contentType = "application/octet-stream", .body = std::string("\x9f\x01\xfe\x7a", 4) },
            unusable },
        { "an HTML page", FakeReply { .contentType = "text/html", .body = "<html><body>维护中</body></html>" },
            unusable },
        { "a success without categories", FakeReply { .body = R"({"isSuccess":"Y","firstLevelCategories":[]})" },
            unusable },
        { "a server error", FakeReply { .status = 500, .body = "<html>500</html>" }, unusable },
        { "no answer", FakeReply { .dropsConnection = true }, noNetwork },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        answerFirstLevel(row.reply);
        open();
        // Searches the view of the newly opened screen, so a message left by an earlier row can't
        // satisfy the check.
        EXPECT_TRUE(UIDriver::findByText(screen->view(), row.said));
        // Looks for the opposite message, so a screen that showed both would fail.
        EXPECT_FALSE(UIDriver::findByText(screen->view(), row.said == unusable ? noNetwork : unusable));
    }
}

TEST_F(CategoryTabTest, ARecordedGoodsTypeHeadsTheFirstCategoryAfterItsList)
{
    open();
    // Discards the state sent on opening, which would otherwise be mixed up with later ones.
    takePageStates();
    screen->tabvSecond->setContentOffset(CGPointMake(0, 30));
    ASSERT_TRUE(tapped(tileButton("常用", 0, 1)));
    quiet();
    auto list = std::dynamic_pointer_cast<TLGoodListVC>(top());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->prop27, "商品列表:分类浏览:分类c1");
    // The name is put together from category, section and tile, in that order.
    EXPECT_EQ(list->mdicFenLeiBCL.value("pageName", ""), "商品列表:分类c1:常用:手机");
    EXPECT_EQ(TLGLParameterModel::shared()->catId, "g1");
    EXPECT_FALSE(list->isFromSearch);
    takePageStates();

    // Back through the list's own button: no page state on this return, the recent section on top in red, and
    // the pane where it was.
    list->btnClickBack(*std::make_shared<UIControl>());
    quiet();
    EXPECT_EQ(top(), screen);
    EXPECT_EQ(shownSections(), (std::vector<std::string> { "最近使用", "常用", "品牌" }));
    EXPECT_EQ(screen->marySecond_[0]->goodsTypeList.front()->goodsTypeName, "手机");
    // The offset must still be 30, although a new section has been added above the old content.
    EXPECT_EQ(screen->tabvSecond->contentOffset(), CGPointMake(0, 30));
    auto recentCell = std::dynamic_pointer_cast<TL_FLSecondSangpinCell>(
        screen->tabvSecond->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0)));
    ASSERT_TRUE(recentCell);
    EXPECT_EQ(*recentCell->labOne->textColor(), *ControlStyle::rgbColor(239, 48, 48));
    EXPECT_TRUE(takePageStates().empty());
    // The silence lasts for one return only; the next appearance reports the page again.
    screen->viewDidAppear(false);
    quiet();
    EXPECT_EQ(takePageStates(), (std::vector<std::string> { "商品列表:分类浏览:分类c1 主页" }));
    // Appearing again must not add a second section of recent goods types.
    EXPECT_EQ(shownSections(), (std::vector<std::string> { "最近使用", "常用", "品牌" }));
}

TEST_F(CategoryTabTest, TilesOpenAListAPageOrAToast)
{
    struct Case {
        const char* section;
        long row;
        long tag;
        const char* opens; // The class of the screen on top afterwards, or "" for none.
        // nullopt means the query has no category at all, which is different from an empty id.
        std::optional<std::string> catId;
        std::string word; // Searched for: the key word, or the extra word within a category.
        bool isFromSearch;
        const char* market = "20";
    };
    const Case cases[] {
        // A goods type whose id is a page address opens the page.
        { "常用", 0, 2, "TLWebViewController", {}, "", false },
        // A goods type with a name only: a keyword list, not a search.
        { "常用", 0, 3, "TLGoodListVC", std::nullopt, "充电宝", false },
        // Neither id nor name: a toast and nothing opened.
        { "常用", 1, 1, "", {}, "", false },
        // An overseas goods type searches the overseas market.
        { "常用", 1, 2, "TLGoodListVC", "g5", "", false, "21" },
        // A brand with id and name, and one with a name only: both lists of a search.
        { "品牌", 0, 1, "TLGoodListVC", "b1", "途洛", true },
        { "品牌", 0, 2, "TLGoodListVC", std::nullopt, "云桥", true },
    };
    open();
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.section) + ":" + std::to_string(row.row) + ":" + std::to_string(row.tag));
        ASSERT_TRUE(tapped(tileButton(row.section, row.row, row.tag)));
        quiet();
        // Must hold after each tap, also after the one that opens nothing, or the screen would
        // take no further taps.
        EXPECT_TRUE(screen->view()->userInteractionEnabled);
        // True for the empty class name, which marks the case where only a toast is expected.
        if (!*row.opens) {
            EXPECT_EQ(top(), screen);
            EXPECT_TRUE(UIDriver::findByText(window(), "数据连接异常，请重试"));
            continue;
        }
        ASSERT_TRUE(top()->isKindOfClass(row.opens));
        // The cast gives null for the web page, so the query is checked only when a goods list was
        // opened.
        if (auto list = std::dynamic_pointer_cast<TLGoodListVC>(top())) {
            EXPECT_EQ(TLGLParameterModel::shared()->catId, row.catId);
            auto query = TLGLParameterModel::shared();
            // The word may be in either field, depending on how the list was opened. The key word
            // is looked at first, and the extra word only if there is none.
            EXPECT_EQ(query->keyWord.value_or(query->extraWord.value_or("")), row.word);
            EXPECT_EQ(list->isFromSearch, row.isFromSearch);
            EXPECT_EQ(query->market, row.market);
        }
        // The tab has to be on top again before the next tile is tapped.
        tabNavigation->popToRootViewControllerAnimated(false);
        quiet();
    }
    // Of the tiles tapped, only the page carries the recording code.
    std::vector<std::string> recorded;
    for (const auto& model : std::make_shared<TL_FLCunChu>()->getModelArray())
        recorded.push_back(model->goodsTypeName);
    EXPECT_EQ(recorded, (std::vector<std::string> { "新品" }));
}

TEST_F(CategoryTabTest, ASearchWordOpensAKeywordListInPlaceOfTheSearchScreen)
{
    open();
    ASSERT_TRUE(UIDriver::tap(screen->btnSearch));
    quiet();
    auto search = std::dynamic_pointer_cast<TLSearchModuleVC>(top());
    ASSERT_TRUE(search);
    EXPECT_EQ(search->delegate.lock(), screen);
    // Called by selector name, the way a delegate call arrives: the search screen, the word and a
    // category id.
    screen->performSelector(
        "searchModuleFinish:keyword:withCatId:", { Value(Ref<NSObject>(search)), Value("手机"), Value("c9") });
    quiet();
    // The list takes the place of the search screen, leaving the tab and the list. Pushed on top
    // of it, the stack would hold three.
    ASSERT_EQ(tabNavigation->viewControllers().size(), 2u);
    auto list = std::dynamic_pointer_cast<TLGoodListVC>(top());
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->isFromSearch);
    EXPECT_EQ(TLGLParameterModel::shared()->keyWord, "手机");
    // The id c9 handed over with the word isn't used for the query.
    EXPECT_EQ(TLGLParameterModel::shared()->catId, std::nullopt);
    EXPECT_FALSE(list->delegate.lock());
}
