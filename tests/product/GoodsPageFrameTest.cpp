/*
 * Drives the goods page as a whole: its title bar, sideways paging, details scrolling, back
 * button, message dot, sharing, chat entry and floating buttons. A test sets the back end's
 * answers, opens the page through the base fixture, acts by taps or direct calls, and then reads
 * frames, recorded requests and recorded analytics. Animations advance when the test moves the
 * clock, while network answers are awaited with runUntil or settleNetwork. Login state, the
 * calling app's scheme, the application delegate and replaced screens are shared by the process,
 * so the fixture undoes them after each test.
 */
#include "tests/home/MessageDotCases.h"
#include "tests/product/GoodsPageTest.h"

#include "src/ShareModule/TLShareHelper.h"
#include "src/account/TLFBaseUserInfo.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/product/TLFPTGDBottomView.h"
#include "src/product/TLFPTGDGoodsInfoVC.h"
#include "src/product/TLFPTGDMoreView.h"
#include "src/product/TLFPTGDNavTitleView.h"
#include "src/product/TLFPTGDRecXiangSiGoodsView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBScrollView.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Clock.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/ClassMethodStandIn.h"
#include "platform/testing/ScreenStandIns.h"

#include <map>
#include <vector>

namespace {

constexpr const char* summaryPath = "/mobile/profile/userMsgCenter.jsp";

// Lends the test's window to the page's toasts.
class GoodsFrameTestAppDelegate : public NSObject, public UIApplicationDelegate {
    TULO_OBJECT(GoodsFrameTestAppDelegate, NSObject)
public:
    Ref<UIWindow> window() const override { return appWindow; }
    Ref<UIWindow> appWindow;
};

// Extends the common goods page fixture with the screen size, an application delegate that owns
// the window, and access to the titles and the tracked page states.
class GoodsPageFrameTest : public GoodsPageTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because window() is read a few lines later to fill the
        // delegate.
        GoodsPageTest::SetUp();
        RecordingAnalyticsKit::shared().resetForTesting();
        width = UIScreen::mainScreen()->bounds().size.width;
        height = UIScreen::mainScreen()->bounds().size.height;
        appDelegate = std::make_shared<GoodsFrameTestAppDelegate>();
        appDelegate->appWindow = window();
        UIApplication::sharedApplication()->setDelegate(appDelegate);
    }
    void TearDown() override
    {
        // These singletons outlive the test. A login or a calling app's scheme left behind would
        // change the message dot, the address or the back button in a later test.
        TLFBaseUserInfo::shared()->isLogined = false;
        TLBAppInfo::shared()->str3rdAPPScheme.clear();
        // The page is released while the delegate and the base fixture's window and back end are
        // still there.
        page.reset();
        UIApplication::sharedApplication()->setDelegate(nullptr);
        appDelegate.reset();
        ScreenStandIns::restoreReplaced();
        GoodsPageTest::TearDown();
    }

    // Gives null when the bar has no view with that tag or the view is of another type, so tests
    // check the result before using it. It needs a page that has already been created.
    Ref<TLFPTGDNavTitleView> titles() const
    {
        return std::dynamic_pointer_cast<TLFPTGDNavTitleView>(
            page->superNavBarView->viewWithTag(TLFPTGoodsDetailController::navTitleViewTag));
    }

    // Page states sent so far, by name, and forgets them.
    static std::map<std::string, int> takeStates()
    {
        // Counting by name lets a map comparison catch repeats as well as missing or extra pages:
        // a state sent twice gives 2 where 1 is expected.
        std::map<std::string, int> states;
        for (auto& call : RecordingAnalyticsKit::shared().calls()) {
            if (call.kind == AnalyticsCallKind::TrackState)
                ++states[call.name];
        }
        // Clearing after the count makes the next call cover only what happened since this one.
        RecordingAnalyticsKit::shared().resetForTesting();
        return states;
    }

    double width { 0 };
    double height { 0 };
    Ref<GoodsFrameTestAppDelegate> appDelegate;
};

TEST_F(GoodsPageFrameTest, TitlesSwitchPagesAndOnlyALandingIsTracked)
{
    open();
    ASSERT_TRUE(titles());
    // The bar at the top takes 64 and the one at the bottom 53, together the 117 taken off the
    // height. Other tests use height - 117 as one page height.
    EXPECT_EQ(page->scrollViewBase->frame(), CGRectMake(0, 64, width, height - 117));
    EXPECT_EQ(page->viewBottom->frame(), CGRectMake(0, height - 53, width, 53));
    // Drops the states sent while opening, so the next check sees the tap alone.
    takeStates();

    ASSERT_TRUE(UIDriver::tap(UIDriver::findByText(titles(), "评价")).ok());
    EXPECT_EQ(page->scrollViewBase->contentOffset().x, 2 * width);
    EXPECT_EQ(titles()->currentIndex, 2);
    EXPECT_EQ(takeStates(), (std::map<std::string, int> { { "普通商品:商品评价页", 1 } }));
    EXPECT_TRUE(page->btnZuJi->isHidden());
    EXPECT_TRUE(page->superUpToTopBtn->isHidden());

    // An offset of 1.5 widths is halfway between the second and third pages. The title keeps its
    // last index until a page is reached exactly.
    page->scrollViewBase->setContentOffset(CGPointMake(width * 1.5, 0));
    EXPECT_TRUE(takeStates().empty()) << "between pages nothing is tracked";
    EXPECT_EQ(titles()->currentIndex, 2);

    page->scrollViewBaseWithIndex(1);
    EXPECT_EQ(titles()->currentIndex, 1);
    EXPECT_EQ(takeStates(), (std::map<std::string, int> { { "普通商品:商品信息页", 1 } }));

    // Returning to the goods page sends no state, unlike landing on the other two, and brings back
    // the button that was hidden there.
    page->scrollViewBaseWithIndex(0);
    EXPECT_TRUE(takeStates().empty());
    EXPECT_FALSE(page->btnZuJi->isHidden());
}

TEST_F(GoodsPageFrameTest, TheDetailsCaptionShowsFromOnePageHeightDown)
{
    open();
    takeStates();
    auto goods = page->scrollViewGoodsDetail;
    // 100 points is less than one page height, so the titles must stay in place.
    goods->setContentOffset(CGPointMake(0, 100));
    Clock::advance(0.1);
    EXPECT_EQ(titles()->frame().origin.y, 20);
    EXPECT_TRUE(takeStates().empty());

    // Exactly one page height is enough to switch. The titles move from 20 to -24, which is 44
    // points up, and the caption comes into view.
    goods->setContentOffset(CGPointMake(0, height - 117));
    Clock::advance(0.1);
    EXPECT_EQ(titles()->frame().origin.y, -24);
    EXPECT_FALSE(titles()->labelGoodsInfo->isHidden());
    EXPECT_FALSE(page->scrollViewBase->scrollEnabled) << "no paging sideways while the details are shown";
    EXPECT_EQ(takeStates(), (std::map<std::string, int> { { "普通商品:商品信息页", 1 } }));

    // Scrolling back has to undo both effects, or sideways paging would stay locked on the goods
    // page.
    goods->setContentOffset(CGPointMake(0, 0));
    Clock::advance(0.1);
    EXPECT_EQ(titles()->frame().origin.y, 20);
    EXPECT_TRUE(page->scrollViewBase->scrollEnabled);
}

TEST_F(GoodsPageFrameTest, BackReturnsToTheGoodsPageBeforeLeavingOrToTheAppThatAskedForIt)
{
    // Opened on top of another screen, so the navigation holds two controllers and the last back
    // step has one to return to.
    open(true);
    page->scrollViewBaseWithIndex(2);
    auto& application = *UIApplication::sharedApplication();
    // Three back taps follow. The first opens the calling app and leaves the page alone, the
    // second returns from the review page to the goods page, and the third leaves the screen.
    TLBAppInfo::shared()->str3rdAPPScheme = "partnerapp";
    application.addInstalledScheme("partnerapp");
    auto openedBefore = application.openedURLs().size();
    ASSERT_TRUE(UIDriver::tap(page->superNavBarView->btnLeft()).ok());
    ASSERT_EQ(application.openedURLs().size(), openedBefore + 1);
    EXPECT_EQ(application.openedURLs().back(), "partnerapp://");
    EXPECT_EQ(page->scrollViewBase->contentOffset().x, 2 * width) << "the page stays as it was";

    ASSERT_TRUE(UIDriver::tap(page->superNavBarView->btnLeft()).ok());
    EXPECT_EQ(page->scrollViewBase->contentOffset().x, 0);
    EXPECT_EQ(titles()->currentIndex, 0);
    EXPECT_EQ(navigation->viewControllers().size(), 2u);

    ASSERT_TRUE(UIDriver::tap(page->superNavBarView->btnLeft()).ok());
    // Leaving is not finished when the tap returns, so the controller count is awaited.
    EXPECT_TRUE(TestSupport::runUntil([&] { return navigation->viewControllers().size() == 1; }));
}

TEST_F(GoodsPageFrameTest, TheMessageDotFollowsTheLoginTheChatAndTheMessageCentre)
{
    open();
    forEachMessageDotCase([&](const MessageDotCase& row) {
        backEnd.route("POST", summaryPath, row.summary);
        // Starts from the opposite state, so that a missing answer shows.
        page->hiddenImgvNewMessage(row.isDotShown);
        backEnd.clearRequests();
        page->refreshNewMessage();
        // A request is awaited only when logged in. Logged out, none may be sent, so there would
        // be nothing to wait for.
        if (row.isLoggedIn) {
            ASSERT_TRUE(TestSupport::runUntil([&] { return countTo(summaryPath) == 1; }));
        }
        // The request having arrived does not mean its answer has been handled; settling lets the
        // dot reach its final state. It also gives an unwanted request time to show up in the
        // logged-out cases.
        TestSupport::settleNetwork();
        EXPECT_EQ(page->isNewMessageDotHidden(), !row.isDotShown);
        if (!row.isLoggedIn) {
            EXPECT_EQ(countTo(summaryPath), 0u);
        }
    });
    page->hiddenImgvNewMessage(false);
    auto moreButton = std::dynamic_pointer_cast<UIControl>(page->superNavBarView->btnRightAtIndex(0));
    ASSERT_TRUE(moreButton);
    page->moreBtnClicked(*moreButton);
    // The menu is taken as the last subview, which holds because it is added on top of everything
    // else in the page's view.
    auto menu = std::dynamic_pointer_cast<TLFPTGDMoreView>(page->view()->subviews().back());
    ASSERT_TRUE(menu);
    EXPECT_FALSE(menu->imgvNewMessage()->isHidden()) << "the menu's dot follows the bar's";
}

TEST_F(GoodsPageFrameTest, SharingSendsTheGoodsOrSaysItCannot)
{
    // An empty SKU name makes the payload fall back to the goods name, here T恤. Once that is
    // cleared too, the name is an empty string and the payload is still built.
    answerProduct(Json::object(), { { "skuName", "" } });
    open();
    auto payload = page->sharePayload();
    EXPECT_EQ(payload["goodName"], "T恤") << "a SKU without a name shares the goods name";
    EXPECT_EQ(payload["title"], "普通商品");
    EXPECT_EQ(payload["shareUrl"], "https://m.tulo.example/p/P1.html");
    EXPECT_EQ(payload["productId"], "P1");
    EXPECT_EQ(payload["thumbImgUrlSet"].size(), 2u);
    EXPECT_EQ(payload["placeHolder"],
        "我在 @途洛在线 发现这个东东不错~，快来看看吧！【T恤】https://m.tulo.example/p/P1.html\r\n"
        "下载途洛在线iPhone客户端:https://m.tulo.example");
    page->modelPTGD->modelProduct->itemInfo->goodsName.clear();
    EXPECT_EQ(page->sharePayload()["goodName"], "");

    page->moreViewSubBtnClick(3);
    ASSERT_TRUE(page->shareHelper);
    EXPECT_TRUE(page->shareHelper->isShown());
    EXPECT_EQ(page->shareHelper->bodyDict()["productId"], "P1");

    // The helper from the first share is dropped, so a non-null pointer afterwards could only come
    // from the second attempt.
    page->shareHelper.reset();
    // With the current SKU not on sale, sharing creates no helper and shows a message instead,
    // which is looked for in the window lent by the delegate.
    page->modelPTGD->modelCurrentSku->onSale = "N";
    page->shareBtnClick();
    EXPECT_FALSE(page->shareHelper);
    EXPECT_TRUE(TestSupport::runUntil([&] { return UIDriver::findByText(window(), "该商品不支持分享") != nullptr; }));
}

TEST_F(GoodsPageFrameTest, TheChatEntryGetsTheGoodsValues)
{
    std::vector<Values> created;
    std::vector<Values> updates;
    ClassMethodStandIn create("TLFZXKFPodManager",
        "createIconItemWithRightbouds:type:strPageName:GoodsType:strPinjie:bbcShopId:goodsDic:",
        [&](const Values& arguments) {
            created.push_back(arguments);
            // The returned view becomes the page's chat entry, and the page itself has to add it
            // to the navigation bar.
            auto entry = std::make_shared<UIView>();
            entry->initWithFrame(CGRectMake(0, 20, 44, 44));
            return Value(std::static_pointer_cast<NSObject>(entry));
        });
    ClassMethodStandIn update(
        "TLFZXKFPodManager", "updateKeFuStatusWithSuperClass:param:", [&](const Values& arguments) {
            updates.push_back(arguments);
            return Value();
        });
    answerProduct({ { "skuID", "PS9" }, { "isBbc", "Y" }, { "firstCategoryId", "C1" }, { "secondCategoryId", "C12" },
                      { "thirdCategoryID", "C123" }, { "brandId", "B1" } },
        Json::object());
    open();
    ASSERT_EQ(created.size(), 1u);
    ASSERT_TRUE(page->zxkfPodManager);
    EXPECT_EQ(page->zxkfPodManager->superview(), page->superNavBarView);
    auto goods = page->getChatGoodsDic();
    EXPECT_EQ(goods,
        (Json { { "goodsId", "PS9" }, { "goodsShareUrl", "https://m.tulo.example/p/P1.html" },
            { "goodsImage", "https://m.tulo.example/a.png" }, { "goodsName", "T恤 红" }, { "goodsPrice", "99.00" } }))
        << "the goods id is the product's SKU id, not the goods number";
    // Three category ids from the first level to the third, then the brand id, joined by
    // underscores.
    EXPECT_EQ(page->getChatStringFromGoodDetail(), "C1_C12_C123_B1_11");
    EXPECT_EQ(page->getKuFuGoodType(), "3");
    EXPECT_EQ(page->getsupplierNo(), "S80001");
    // Arguments are stored in selector order, so index 2 is the value for strPageName.
    EXPECT_EQ(*created[0][2].json(), "商品:普通商品:T恤 红");

    // One update with the category string when made, one with the goods after each inventory answer.
    ASSERT_EQ(updates.size(), 2u);
    EXPECT_EQ(*updates[0][1].json(), "C1_C12_C123_B1_11");
    EXPECT_EQ(updates[1][1].json()->value("goodsPrice", ""), "99.00");
}

TEST_F(GoodsPageFrameTest, TheMoreMenuReloadsTheGoodsFromTheTop)
{
    open();
    page->pushUpScrollView();
    Clock::advance(0.3);
    // Makes sure the page really has moved; otherwise the later check for offset 0 would pass
    // without any scrolling back.
    ASSERT_GT(page->scrollViewGoodsDetail->contentOffset().y, 0);
    // Forgets the requests made while opening, so a count of 1 means exactly one reload.
    backEnd.clearRequests();
    page->moreViewSubBtnClick(TLFPTGDMoreView::refreshIndex);
    Clock::advance(0.3);
    EXPECT_EQ(page->scrollViewGoodsDetail->contentOffset().y, 0);
    EXPECT_TRUE(TestSupport::runUntil([&] { return countTo(productShowPath) == 1; }));
    // An index without an entry in the menu must not open another screen.
    page->moreViewSubBtnClick(7);
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

TEST_F(GoodsPageFrameTest, PullingUpNinetyPointsOpensTheDetails)
{
    open();
    auto table = page->tabvMain;
    EXPECT_TRUE(table->tableHeaderView());
    ASSERT_TRUE(page->viewTableFooter);
    EXPECT_FALSE(page->viewTableFooter->isHidden()) << "shown once the inventory is in";
    constexpr const char* summaryInfoPath = "/mobile/product/productSummaryInfo.jsp";
    ASSERT_TRUE(TestSupport::runUntil([&] { return countTo(summaryInfoPath) == 1; })) << "the details page's";
    // The side answers add rows: the end of the table is read once they are in.
    TestSupport::settleNetwork();
    auto pullTo = [&](double beyondEnd) {
        // Content height minus frame height is the offset at which the table's end meets the
        // bottom edge. Adding beyondEnd gives the distance pulled past it.
        table->setContentOffset(CGPointMake(0, table->contentSize().height - table->frame().size.height + beyondEnd));
        // Setting an offset does not end a drag, so the delegate method is called by hand, with no
        // deceleration to follow.
        page->scrollViewDidEndDragging(*table, false);
        Clock::advance(0.3);
    };

    // 89 and 90 sit on either side of the limit: 89 leaves the page where it is and 90 already
    // opens the details.
    pullTo(89);
    EXPECT_EQ(page->scrollViewGoodsDetail->contentOffset().y, 0);

    pullTo(90);
    EXPECT_EQ(page->scrollViewGoodsDetail->contentOffset().y, table->frame().size.height);
    EXPECT_FALSE(page->superUpToTopBtn->isHidden());
    // The first request came from the separate details page and was counted before pulling. The
    // second shows that the details under the goods wait until they are reached.
    EXPECT_TRUE(TestSupport::runUntil([&] { return countTo(summaryInfoPath) == 2; }))
        << "the details under the goods load when shown";

    // The button returns both scroll views to the top, the outer one and the table inside it, and
    // then hides again.
    ASSERT_TRUE(UIDriver::tap(page->superUpToTopBtn).ok());
    Clock::advance(0.3);
    EXPECT_EQ(page->scrollViewGoodsDetail->contentOffset().y, 0);
    EXPECT_EQ(table->contentOffset().y, 0);
    EXPECT_TRUE(page->superUpToTopBtn->isHidden());
}

TEST_F(GoodsPageFrameTest, FloatingButtonsStayAboveTheBarOrTheSimilarGoodsStrip)
{
    backEnd.route(
        "POST", "/tulo/rec", FakeReply { .body = R"({"isSuccess":"Y","lst":[{"lst":[{"pid":"G1","sid":"K1"}]}]})" });
    // The two numbers are distances from the bottom of the screen to the upper edge of each
    // button, whatever the screen height.
    struct Case {
        bool withStrip;
        bool hidden;
        double top;
        double footprint;
    };
    // The strip raises both buttons by 38 (113 to 151). A visible top button pushes the footprint
    // button up by another 50 (113 to 163, 151 to 201); when it is hidden, the footprint button
    // takes its place.
    const std::vector<Case> cases {
        { false, true, 113, 113 },
        { false, false, 113, 163 },
        { true, true, 151, 151 },
        { true, false, 151, 201 },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::to_string(row.withStrip) + std::to_string(row.hidden));
        answerInventory({ { "stockState", row.withStrip ? "N" : "Y" } });
        open();
        if (row.withStrip) {
            // The strip comes with a separate answer, and the positions are only right to read
            // once it exists.
            ASSERT_TRUE(TestSupport::runUntil([&] { return page->viewXiangSiGoods != nullptr; }));
        }
        page->hiddenTopBackBtn(row.hidden);
        EXPECT_EQ(page->superUpToTopBtn->isHidden(), row.hidden);
        EXPECT_EQ(page->superUpToTopBtn->frame().origin.y, height - row.top);
        EXPECT_EQ(page->btnZuJi->frame().origin.y, height - row.footprint);
    }
}

}

namespace {

TEST_F(GoodsPageFrameTest, EachInventoryAnswerFillsTheDetailsAndReviewPages)
{
    const char* reviewSelector = "req_URL_AppraiseWithGoodsNo:isOnlyFirstRequest:isOrderShow:";
    ScreenStandIns::replaceScreen("TLFPTGDPingJiaListVC", {}, { reviewSelector });
    ScreenStandIns::reset();
    struct Case {
        const char* name;
        Json itemInfo;
        std::string price;
    };
    // The SKU's price gets a currency sign in front, while a reservation's description is taken as
    // it stands and wins over the SKU's price.
    const std::vector<Case> cases {
        { "the SKU's price", { { "promDesc", "满100减10" } }, "￥99.00" },
        { "a reservation's price first", { { "reserveInfo", { { "reservePriceDesc", "￥88.00" } } } }, "￥88.00" },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Without this, the last log entry could be left over from the previous case.
        ScreenStandIns::log().clear();
        answerInventory(row.itemInfo);
        open();
        ASSERT_TRUE(page->vcPingJiaList);
        EXPECT_EQ(page->vcPingJiaList->view()->frame().origin.x, 2 * width);
        EXPECT_EQ(page->vcPingJiaList->view()->superview(), page->scrollViewBase);
        EXPECT_EQ(
            ScreenStandIns::log().back(), std::string("TLFPTGDPingJiaListVC ") + reviewSelector + " P1 true false");
        auto& details = *page->vcGoodsXinXi;
        EXPECT_EQ(details.view()->frame().origin.x, width);
        EXPECT_EQ(details.goodsNo.value_or(""), "P1");
        EXPECT_EQ(details.curSkuId.value_or(""), "S1");
        EXPECT_EQ(details.goodPicUrl, "https://m.tulo.example/a.png");
        EXPECT_EQ(details.goodMingChengStr, "T恤 红");
        EXPECT_EQ(details.goodJiaGe, row.price);
        // The second case has no promotion, so the details must receive an empty text.
        EXPECT_EQ(details.goodCuXiaoYu, row.itemInfo.value("promDesc", ""));
    }
}

}

namespace {

TEST_F(GoodsPageFrameTest, RemovedGoodsKeepOneTitleAndGoodsWithoutSkusIgnoreTaps)
{
    backEnd.route("POST", productShowPath,
        FakeReply { .body = R"({"isSuccess":"Y","data":{"itemInfo":{"goodsNo":"P1","state":"Y"}}})" });
    start();
    // A single title is 50 wide against 150 for the full set, so the width tells when the answer
    // has been applied.
    ASSERT_TRUE(TestSupport::runUntil([&] { return titles() && titles()->frame().size.width == 50; }));
    EXPECT_TRUE(UIDriver::findByText(titles(), "商品"));
    // With no delegate set, tapping the remaining title has nobody to report to.
    EXPECT_FALSE(titles()->navTitleViewDelegate.lock());
    EXPECT_EQ(page->scrollViewBase->contentSize().width, width) << "one page only";
    EXPECT_FALSE(page->tabvMain);

    // The same answer with state N keeps the full titles but turns off their interaction, and
    // shows a message in place of the goods.
    backEnd.route("POST", productShowPath,
        FakeReply { .body = R"({"isSuccess":"Y","data":{"itemInfo":{"goodsNo":"P1","state":"N"}}})" });
    start();
    ASSERT_TRUE(TestSupport::runUntil([&] { return !titles()->userInteractionEnabled; }));
    EXPECT_TRUE(UIDriver::findByText(window(), "暂无相关商品"));
    EXPECT_EQ(titles()->frame().size.width, 150);
}

}
