/*
 * Drives a TLFRecommendView through a fake back end and reads the outcome from its table, its page
 * counter and the plug-in calls it makes. The fixture routes the recommendation path to servePage,
 * a replaceable function from page number to reply that runs on a server thread. A test sets
 * servePage if the default does not suit, builds the view, calls reloadData and waits with
 * settleView before it looks at anything. Taps travel from the view through the test app delegate
 * to a recording class, which writes them into one static list that SetUp clears.
 */
#include "src/catalog/recommend/TLFRecommendView.h"

#include "src/catalog/recommend/RecommendLayout.h"
#include "src/catalog/recommend/TLFRecommendCell.h"
#include "src/catalog/recommend/TLFRecommendCellFactory.h"
#include "src/catalog/recommend/TLFRecommendEmpty.h"
#include "src/catalog/recommend/TLFRecommendGoods.h"
#include "src/catalog/recommend/TLMBigDataProductInfo.h"
#include "src/catalog/recommend/TLMBigDataRequestParam.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "tests/catalog/RecommendBackEnd.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/Registration.h"
#include "platform/testing/ServerShared.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIWindow.h"

#include <atomic>
#include <cstdlib>

namespace {

// Every plug-in call that reached the product-page manager, as "selector(arguments)".
std::vector<std::string>& recommendBusCalls()
{
    // The static list outlives a test, so SetUp has to empty it or calls from the previous test
    // would show up in the next one's expectations.
    static std::vector<std::string> calls;
    return calls;
}

// Joins the arguments with commas, showing JSON strings bare and without quotes. An empty string
// in the middle keeps its place, so "a", "" and "b" give "a,,b".
std::string recommendDescribe(const Values& arguments)
{
    std::string text;
    for (const auto& argument : arguments) {
        text += text.empty() ? "" : ",";
        // A screen becomes a fixed marker, so the expected strings in the tests do not depend on a
        // particular controller instance.
        if (argument.objectAs<SBViewController>())
            text += "<screen>";
        else if (auto* json = argument.json(); json && json->is_string())
            text += json->get<std::string>();
        else
            text += argument.description();
    }
    return text;
}

// Takes the bus messages as the app delegate does and hands them to the manager by name.
class RecommendTestAppDelegate : public NSObject, public UIApplicationDelegate {
    TULO_OBJECT(RecommendTestAppDelegate, NSObject)
};

}

// The registered name has to match the selector the bus uses, because the call is looked up by
// that string and not by a C++ declaration.
TULO_REGISTER_CLASS(RecommendTestAppDelegate,
    TULO_METHOD(
        "synHandleMethodPluginName:MethodName:paramAray:", [](RecommendTestAppDelegate&, const Values& arguments) {
            // The third argument is an object wrapping the real parameter list. If it is of
            // another type the call is dropped and an empty Value goes back.
            auto parameters = arguments.at(2).objectAs<TLBPluginArguments>();
            if (parameters) {
                // Plug-in and method name must both arrive as JSON strings: get_ptr yields null
                // for any other JSON type, and its result is dereferenced here.
                ClassRegistry::shared().perform(*arguments.at(0).json()->get_ptr<const std::string*>(),
                    *arguments.at(1).json()->get_ptr<const std::string*>(), parameters->values);
            }
            return Value();
        }))

namespace {

// The product-page manager of the bus, recording instead of opening pages.
void installRecordingProductPageManager()
{
    // Builds a class description at run time instead of registering a C++ type; the bus finds it
    // by name like a real manager.
    ClassInfo info;
    info.name = "TLFWDTLCommonManager";
    info.superclassName = "NSObject";
    // A call is recorded just for the selectors in this list, so a test expecting another plug-in
    // call needs it added here.
    for (const char* selector : { "BCL_RecommendWithEvar13:actionName:",
             "gotoShipingDetailWithGoodName:skuID:preViewName:superVC:recommendPostion:" }) {
        std::string name = selector;
        // The name is captured by value, since the loop's string is gone by the time the method is
        // called.
        info.classMethods[name] = [name](const Values& arguments) {
            // The selector is cut at its first colon to keep expectations short:
            // "BCL_RecommendWithEvar13:actionName:" is recorded as "BCL_RecommendWithEvar13(...)".
            recommendBusCalls().push_back(name.substr(0, name.find(':')) + "(" + recommendDescribe(arguments) + ")");
            return Value();
        };
    }
    ClassRegistry::shared().replaceForTesting(std::move(info));
}

// All fields derive from the number, so a test can tell products apart: 3 gives pid "P3", sid
// "S3", name "商品3" and price "3.00".
Json recommendProduct(int number, const std::string& group = "")
{
    // The group travels as a fourteenth field behind thirteen fillers. With "G1" a tap reports
    // "box214-G1-0_1"; with no group the field is absent and the same tap reports "box214--0_1".
    std::string maima = "m1|m2|m3|m4|m5|m6|m7|m8|m9|m10|m11|m12|m13";
    if (!group.empty())
        maima += "|" + group;
    return { { "pid", "P" + std::to_string(number) }, { "sid", "S" + std::to_string(number) },
        { "pn", "商品" + std::to_string(number) }, { "price", std::to_string(number) + ".00" },
        { "maima_param", maima } };
}

// A page of the service: products numbered from `first`.
Json recommendPage(int first, int count, int totalPage)
{
    // Starting from an explicit array matters for a count of 0: the reply then carries an empty
    // list and not a JSON null.
    Json products = Json::array();
    for (int number = first; number < first + count; ++number)
        products.push_back(recommendProduct(number));
    // The products sit one level down, in the "lst" of the single entry of the outer "lst", and
    // totalPage is sent as a string. Tests that alter a product therefore reach it as
    // page["lst"][0]["lst"][index].
    return { { "isSuccess", "Y" }, { "totalPage", std::to_string(totalPage) },
        { "lst", Json::array({ { { "pid", "ctx" }, { "lst", products } } }) } };
}

// A 300-point recommendation view for slot "box214" on a screen in a key window, its pages served by the
// fake back end, 2 products a page out of 2 pages unless a test says otherwise.
class RecommendViewTest : public RecommendBackEndTest {
protected:
    // The recording manager and the delegate are in place before a view exists, so even the first
    // tap finds its way to the list.
    void SetUp() override
    {
        RecommendBackEndTest::SetUp();
        recommendBusCalls().clear();
        installRecordingProductPageManager();
        UIApplication::sharedApplication()->setDelegate(std::make_shared<RecommendTestAppDelegate>());
        window = std::make_shared<UIWindow>();
        window->initWithFrame(CGRect { 0, 0, 320, 568 });
        window->makeKeyAndVisible();
        screen = std::make_shared<SBViewController>();
        window->setRootViewController(screen);
        backEnd.route("POST", recPath, [this](const RecordedRequest& request) {
            // The page number is a string inside the JSON of the form field "body". A request
            // without that field or without currentpage counts as page 0.
            auto body = Json::parse(request.field("body").value_or("{}"));
            int page = std::atoi(body.value("currentpage", "0").c_str());
            // The function is fetched anew for each request, so a test may replace servePage after
            // SetUp and the next request already uses it.
            return servePage.get()(page);
        });
    }

    void TearDown() override
    {
        UIApplication::sharedApplication()->resetForTesting();
        RecommendBackEndTest::TearDown();
    }

    // What the back end answers for a page; runs on a server thread.
    ServerShared<std::function<FakeReply(int page)>> servePage { [](int page) {
        // Two products a page without overlap: page 1 starts at (1-1)*2+1 = 1 and holds 1 and 2,
        // page 2 starts at 3 and holds 3 and 4.
        return FakeReply { .body = recommendPage((page - 1) * 2 + 1, 2, 2).dump() };
    } };

    // Sets the view up but loads nothing; the caller starts with reloadData. The view ends up held
    // both by the returned reference and by the screen's view, so dropping it takes both steps.
    Ref<TLFRecommendView> makeView(double height = 300)
    {
        auto view = std::make_shared<TLFRecommendView>();
        view->initWithFrame(CGRect { 0, 0, 320, height });
        view->superVC = screen;
        auto param = std::make_shared<TLMBigDataRequestParam>();
        param->boxid = "box214";
        param->uni = "box214";
        param->currentpage = "1";
        view->modelRequestParam = param;
        view->strEmptyTip = "宝贝没找到 T_T";
        view->strEmptyImageName = "warning_noResult";
        screen->view()->addSubview(view);
        return view;
    }

    // Waits until the view's request has been answered and handled.
    bool settleView(const Ref<TLFRecommendView>& view, size_t requests)
    {
        // The number of requests is a running total for the whole test, not per load: a third load
        // waits for 3. The count alone would be met while the answer is still out, so the
        // request's operation count has to be back at 0 too. The null check covers a view that has
        // not created its request yet.
        return settle([&] {
            return requestsTo(recPath).size() >= requests && view->reqGuessUrLikeBigData
                && view->reqGuessUrLikeBigData->operationCount() == 0;
        });
    }

    // The pages asked for, in order.
    std::vector<std::string> pagesAsked()
    {
        std::vector<std::string> pages;
        for (auto& body : recBodies())
            pages.push_back(body["currentpage"].get<std::string>());
        return pages;
    }

    // A finger pull past the end of the list, as a person asks for more.
    static void pullUp(const Ref<TLFRecommendView>& view)
    {
        // A person pulls again only once the last load has settled.
        Clock::advance(0.5);
        // The ASSERT macros below end this helper and not the calling test, so a failed pull is
        // reported here while the test carries on.
        auto table = view->tblViewvGuessUrLike;
        // Newly arrived rows must be laid out first, or the content size used for the end of the
        // list would be out of date.
        table->layoutIfNeeded();
        // The offset at which the last row touches the bottom edge: 700 points of content in a
        // 300-point table give 400. Content shorter than the table gives 0 instead of a negative
        // offset.
        double end = std::max(0.0, table->contentSize().height - table->frame().size.height);
        ASSERT_TRUE(UIDriver::scrollTo(table, CGPoint { 0, end }));
        // Starting from the very end, 80 points further up is past the content, which is what
        // reaches the pull-up footer.
        ASSERT_TRUE(UIDriver::drag(table, CGPoint { 0, -80 }));

        Clock::advance(0.5);
    }

    // Section 0 holds the heading, so section n from 1 on shows products 2n-1 and 2n. The row is
    // scrolled into view before its cell is asked for. The result is null if there is no cell or
    // it is of another class, which is why callers assert it.
    Ref<TLFRecommendCell> productRow(const Ref<TLFRecommendView>& view, long section)
    {
        auto table = view->tblViewvGuessUrLike;
        auto indexPath = NSIndexPath::indexPathForRow(0, section);
        UIDriver::scrollTo(table, table->rectForRowAtIndexPath(indexPath).origin);
        return std::dynamic_pointer_cast<TLFRecommendCell>(table->cellForRowAtIndexPath(indexPath));
    }

    Ref<UIWindow> window;
    Ref<SBViewController> screen;
};

}

TEST_F(RecommendViewTest, NoProductsShowTheEmptyStateAndTheHeadingOnly)
{
    // A count of 0 makes a successful reply with an empty product list, which is a different case
    // from a failed request.
    servePage = [](int) { return FakeReply { .body = recommendPage(1, 0, 1).dump() }; };
    auto view = makeView();
    view->reloadData();
    ASSERT_TRUE(settleView(view, 1));

    auto table = view->tblViewvGuessUrLike;
    EXPECT_EQ(table->numberOfSections(), 1);
    // Without products section 0 has two rows, the empty state above the heading, and no product
    // section follows.
    EXPECT_EQ(table->numberOfRowsInSection(0), 2);
    auto texts = UIDriver::visibleTexts(view);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "宝贝没找到 T_T"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "你可能喜欢"), texts.end());
}

TEST_F(RecommendViewTest, ThreeProductsFillTwoRowsWithABlankLastTile)
{
    servePage = [](int) { return FakeReply { .body = recommendPage(1, 3, 1).dump() }; };
    auto view = makeView();
    view->reloadData();
    ASSERT_TRUE(settleView(view, 1));

    auto table = view->tblViewvGuessUrLike;
    // One heading section plus two product rows, since three products at two a row need a second,
    // half-filled one.
    ASSERT_EQ(table->numberOfSections(), 3);
    EXPECT_EQ(table->numberOfRowsInSection(2), 1);
    auto first = productRow(view, 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->goods1->labGoodName->text(), "商品1");
    EXPECT_EQ(first->goods2->labPrice->text(), "￥2.00");
    auto last = productRow(view, 2);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->goods1->labGoodName->text(), "商品3");
    // The right tile of the last row must carry no product and no leftover text, just the grey
    // background.
    EXPECT_FALSE(last->goods2->modelBigDataRecommend());
    EXPECT_EQ(last->goods2->labGoodName->text(), "");
    ASSERT_TRUE(last->goods2->backgroundColor());
    EXPECT_EQ(*last->goods2->backgroundColor(), *RecommendLayout::grey(242));
}

// Heights are worked out from the index path, the table width and the given view height; the table
// here has no data source at all.
TEST(TLFRecommendCellFactory, TheEmptyStateRowLeavesRoomForTheHeadingAndPartOfAProductRow)
{
    auto table = std::make_shared<UITableView>();
    table->initWithFrame(CGRect { 0, 0, 320, 300 });
    // A 320-point screen: a product row is 237 high.
    const std::pair<long, double> cases[] = { { 300, 98 }, { 100, 220 } };
    // Of 300 points the empty state takes 98, leaving 202: 44 for the heading and 158 of a
    // 237-point product row. A 100-point view has no such room, and there the row is 220 high,
    // taller than the view itself. Heading and product rows keep their height in both cases.
    for (const auto& [viewHeight, expected] : cases) {
        SCOPED_TRACE(viewHeight);
        EXPECT_EQ(TLFRecommendCellFactory::heightForTableView(*table, NSIndexPath::indexPathForRow(0, 0), viewHeight),
            expected);
        EXPECT_EQ(
            TLFRecommendCellFactory::heightForTableView(*table, NSIndexPath::indexPathForRow(1, 0), viewHeight), 44);
        EXPECT_EQ(
            TLFRecommendCellFactory::heightForTableView(*table, NSIndexPath::indexPathForRow(0, 3), viewHeight), 237);
    }
}

// Two pages of two products let a single pull reach the end. The request numbers given to
// settleView run on across the reload, so the reloaded first page is request 3.
TEST_F(RecommendViewTest, PagingStopsAtTheLastPageAndStartsAgainOnReload)
{
    auto view = makeView();
    view->reloadData();
    ASSERT_TRUE(settleView(view, 1));
    auto footer = view->tblViewvGuessUrLike->pullUpView;
    ASSERT_TRUE(footer);

    pullUp(view);
    ASSERT_TRUE(settleView(view, 2));
    Clock::advance(0.5);
    // Page 2 is appended to page 1, so the list holds all four products.
    EXPECT_EQ(view->maryUrLikeList.size(), 4u);
    EXPECT_FALSE(footer->hasMore());
    EXPECT_EQ(footer->titleLabel->text(), TLFRecommendView::noMoreText);

    // Past the last page a pull asks for nothing.
    pullUp(view);
    // Proving that nothing is sent takes a wait: a third request gets 0.3 seconds to appear, and
    // its absence is the expected result.
    EXPECT_FALSE(backEnd.waitForRequests(3, 0.3));
    EXPECT_EQ(pagesAsked(), (std::vector<std::string> { "1", "2" }));

    // A reload starts at page 1 again, replacing the list, and pulling pages again.
    view->updateOffsetToZero();
    view->reloadData();
    ASSERT_TRUE(settleView(view, 3));
    // Two and not six: the first page of a reload replaces what was loaded before.
    EXPECT_EQ(view->maryUrLikeList.size(), 2u);
    EXPECT_TRUE(footer->hasMore());
    pullUp(view);
    ASSERT_TRUE(settleView(view, 4));
    EXPECT_EQ(pagesAsked(), (std::vector<std::string> { "1", "2", "1", "2" }));
}

TEST_F(RecommendViewTest, APullUpWhileAPageIsOnItsWayAsksForNothing)
{
    // The delay keeps page 1 out long enough for a pull to happen meanwhile, and three total pages
    // make sure paging does not stop for lack of more.
    servePage = [](int page) {
        return FakeReply { .body = recommendPage((page - 1) * 2 + 1, 2, 3).dump(), .delayMilliseconds = 200 };
    };
    auto view = makeView();
    view->reloadData();
    // Waits just for the request to arrive, not for its answer. settleView here would remove the
    // overlap the test is about.
    ASSERT_TRUE(backEnd.waitForRequests(1));
    // Page 1 is still on its way: asking for page 2 would call it off, and its goods would never show.
    pullUp(view);
    // The refused pull must not leave the footer in its loading state, since the pull after page 1
    // has settled is expected to load page 2.
    EXPECT_FALSE(view->tblViewvGuessUrLike->pullUpView->isLoading());
    ASSERT_TRUE(settleView(view, 1));
    pullUp(view);
    ASSERT_TRUE(settleView(view, 2));
    // The exact list shows that the early pull sent nothing; a request of its own would appear as
    // an extra entry.
    EXPECT_EQ(pagesAsked(), (std::vector<std::string> { "1", "2" }));
    EXPECT_EQ(view->maryUrLikeList.size(), 4u);
}

TEST_F(RecommendViewTest, AFailedPageIsRolledBackAndAskedForAgain)
{
    // Atomic because the reply function runs on a server thread. It is captured by reference, so
    // the requests have to be answered before the test returns.
    std::atomic<int> failures { 1 };
    servePage = [&failures](int page) {
        // The page is compared first, so page 1 does not use up the failure. fetch_sub returns the
        // old value: the first request for page 2 sees 1 and fails, the second sees 0 and
        // succeeds.
        if (page == 2 && failures.fetch_sub(1) > 0)
            return FakeReply { .body = R"({"isSuccess":"N","failReason":"忙"})" };
        return FakeReply { .body = recommendPage((page - 1) * 2 + 1, 2, 3).dump() };
    };
    auto view = makeView();
    view->reloadData();
    ASSERT_TRUE(settleView(view, 1));

    pullUp(view);
    ASSERT_TRUE(settleView(view, 2));
    // The counter had moved on for the request and must return to 1 after the failure. Left at 2,
    // the next attempt would ask for page 3 and skip two products.
    EXPECT_EQ(view->intCurrentPage, 1);
    EXPECT_EQ(view->maryUrLikeList.size(), 2u);
    Clock::advance(0.5);
    EXPECT_FALSE(view->tblViewvGuessUrLike->pullUpView->isLoading());

    // The footer asks again (its failure text was tapped, or the list pulled once more).
    view->didBeginLoadData(*view->tblViewvGuessUrLike->pullUpView);
    ASSERT_TRUE(settleView(view, 3));
    // The repeated "2" is the retry.
    EXPECT_EQ(pagesAsked(), (std::vector<std::string> { "1", "2", "2" }));
    EXPECT_EQ(view->maryUrLikeList.size(), 4u);
}

// Here the failure is an HTTP error with a plain-text body, unlike the well-formed refusal in the
// previous test, and it hits the first page, where the list is still empty.
TEST_F(RecommendViewTest, AFailedFirstPageIsAskedForAgainOnReload)
{
    std::atomic<int> failures { 1 };
    servePage = [&failures](int page) {
        if (failures.fetch_sub(1) > 0)
            return FakeReply { .status = 500, .contentType = "text/plain", .body = "oops" };
        return FakeReply { .body = recommendPage(1, 2, 1).dump() };
    };
    auto view = makeView();
    view->reloadData();
    ASSERT_TRUE(settleView(view, 1));
    // 0 means that no page is loaded, so the following reload asks for page 1.
    EXPECT_EQ(view->intCurrentPage, 0);
    view->reloadData();
    ASSERT_TRUE(settleView(view, 2));
    EXPECT_EQ(pagesAsked(), (std::vector<std::string> { "1", "1" }));
    EXPECT_EQ(view->maryUrLikeList.size(), 2u);
}

TEST_F(RecommendViewTest, AReplacedRequestsLateEndDoesNotMoveThePageCounter)
{
    // The delay makes sure the first request is still unanswered when the second reload replaces
    // it.
    servePage = [](int page) { return FakeReply { .body = recommendPage(1, 2, 3).dump(), .delayMilliseconds = 200 }; };
    auto view = makeView();
    view->reloadData();
    ASSERT_TRUE(backEnd.waitForRequests(1));
    // A second start while the first is out cancels it; the cancelled one's end must not roll page 1 back.
    view->reloadData();
    ASSERT_TRUE(settleView(view, 2));
    // The cancelled request may still have work queued. Running it before the checks gives a wrong
    // rollback its chance to show, as a counter of 0.
    drain();
    EXPECT_EQ(view->intCurrentPage, 1);
    EXPECT_EQ(view->maryUrLikeList.size(), 2u);
}

TEST_F(RecommendViewTest, TheBackToTopButtonShowsAViewHeightDownAndGlidesToTheTop)
{
    // Ten products make five rows of 237 points, 1185 in all, so there is room to scroll past the
    // view's 300.
    servePage = [](int) { return FakeReply { .body = recommendPage(1, 10, 1).dump() }; };
    auto view = makeView();
    view->reloadData();
    ASSERT_TRUE(settleView(view, 1));
    auto table = view->tblViewvGuessUrLike;
    EXPECT_TRUE(view->btnBackToTop->isHidden());

    // 290 is just short of the view height of 300 and keeps the button hidden; 400 is beyond it
    // and shows the button.
    ASSERT_TRUE(UIDriver::scrollTo(table, CGPoint { 0, 290 }));
    EXPECT_TRUE(view->btnBackToTop->isHidden());
    ASSERT_TRUE(UIDriver::scrollTo(table, CGPoint { 0, 400 }));
    EXPECT_FALSE(view->btnBackToTop->isHidden());
    // The 44-point button ends 7 points from both edges: 269 + 44 = 313 of 320 across, 249 + 44 =
    // 293 of 300 down.
    EXPECT_EQ(view->btnBackToTop->frame(), (CGRect { 269, 249, 44, 44 }));

    ASSERT_TRUE(UIDriver::tap(view->btnBackToTop));
    // The way back to the top is animated, so the clock has to move before the offset is read.
    Clock::advance(0.3);
    EXPECT_EQ(table->contentOffset(), (CGPoint { 0, 0 }));
    EXPECT_TRUE(view->btnBackToTop->isHidden());
}

TEST_F(RecommendViewTest, ATileTapTracksAndOpensTheProductWithItsPosition)
{
    // The first load groups two products; the second has no groups at all.
    std::atomic<int> loads { 0 };
    // fetch_add returns the old count, so the first load gets the altered page and later loads the
    // plain one. Product 3, at index 2, loses its sid to cover a product without a SKU.
    servePage = [&loads](int) {
        Json page = recommendPage(1, 4, 1);
        if (loads.fetch_add(1) > 0)
            return FakeReply { .body = page.dump() };
        page["lst"][0]["lst"][0] = recommendProduct(1, "G1");
        page["lst"][0]["lst"][3] = recommendProduct(4, "G4");
        page["lst"][0]["lst"][2]["sid"] = "";
        return FakeReply { .body = page.dump() };
    };
    auto view = makeView();
    view->streVar13 = "ddlb-box209";
    view->strActionName = "订单列表";
    view->strProp27 = "订单列表";
    view->reloadData();
    ASSERT_TRUE(settleView(view, 1));

    auto first = productRow(view, 1);
    ASSERT_TRUE(first);
    // Image and name label are tapped in turn, as both have to open the product.
    ASSERT_TRUE(UIDriver::tap(first->goods1->imgvGood));
    ASSERT_TRUE(UIDriver::tap(first->goods2->labGoodName));
    auto second = productRow(view, 2);
    ASSERT_TRUE(second);
    // Without a SKU only the tracking call goes.
    ASSERT_TRUE(UIDriver::tap(second->goods1->imgvGood));
    ASSERT_TRUE(UIDriver::tap(second->goods2->imgvGood));

    // The last argument is put together from the box, the product's group and its position in the
    // whole list counted from 1, so the right tile of the second row ends in 0_4. Product 2 has no
    // group, which leaves two dashes together. Product 3 adds a tracking call without an opening
    // one, hence the two tracking entries in a row.
    EXPECT_EQ(recommendBusCalls(),
        (std::vector<std::string> {
            "BCL_RecommendWithEvar13(ddlb-box209,订单列表)",
            "gotoShipingDetailWithGoodName(P1,S1,订单列表,<screen>,box214-G1-0_1)",
            "BCL_RecommendWithEvar13(ddlb-box209,订单列表)",
            "gotoShipingDetailWithGoodName(P2,S2,订单列表,<screen>,box214--0_2)",
            "BCL_RecommendWithEvar13(ddlb-box209,订单列表)",
            "BCL_RecommendWithEvar13(ddlb-box209,订单列表)",
            "gotoShipingDetailWithGoodName(P4,S4,订单列表,<screen>,box214-G4-0_4)",
        }));

    recommendBusCalls().clear();
    view->updateOffsetToZero();
    view->reloadData();
    ASSERT_TRUE(settleView(view, 2));
    first = productRow(view, 1);
    ASSERT_TRUE(first);
    ASSERT_TRUE(UIDriver::tap(first->goods1->imgvGood));
    // The group of the first load must be gone after the second. The opening call comes after the
    // tracking call, so it is the last entry.
    EXPECT_EQ(recommendBusCalls().back(), "gotoShipingDetailWithGoodName(P1,S1,订单列表,<screen>,box214--0_1)");
}

TEST_F(RecommendViewTest, AViewDroppedWhileItsPageIsOutIsNotKeptAlive)
{
    servePage = [](int) { return FakeReply { .body = recommendPage(1, 2, 1).dump(), .delayMilliseconds = 100 }; };
    auto view = makeView();
    view->reloadData();
    ASSERT_TRUE(backEnd.waitForRequests(1));
    // With the view taken off its superview and the local reference reset, the outstanding request
    // is what could still hold it. The weak reference shows that it does not.
    WeakRef<TLFRecommendView> weakView = view;
    view->removeFromSuperview();
    view.reset();
    EXPECT_TRUE(weakView.expired());
    // The late answer finds nobody to call.
    TestSupport::settleNetwork();
    drain();
}
