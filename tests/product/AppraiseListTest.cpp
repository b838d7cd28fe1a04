#include "src/product/TLFAppraiseListVC.h"

#include "src/catalog/recommend/TLFRecommendView.h"
#include "src/catalog/recommend/TLMBigDataRequestParam.h"
#include "src/catalog/recommend/TLRBigDataRecommend.h"
#include "src/hybrid/web/TLWebViewController.h"
#include "src/orders/list/TLFOrderListRealGoodVC.h"
#include "src/product/TLCAppraiseListGoodCell.h"
#include "src/product/TLFPTGoodsDetailController.h"
#include "src/product/TLPingLunAndAddPingLunVC.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/core/NSBundle.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

const char* const listPath = "/mobile/profile/unEvaluationPartsList.jsp";

Json item(const std::string& sku, Json extra = Json::object())
{
    Json made { { "goodsNo", "G" + sku }, { "skuID", sku }, { "skuName", "商品" + sku }, { "productImgURL", "" },
        { "orderID", "O1" }, { "shippingID", "S1" }, { "userReviewId", "R" + sku } };
    made.update(extra);
    return made;
}

Json reply(const Json& goods, const Json& tip = "谨防诈骗", const Json& link = "https://m.tulo.test/notice.html")
{
    return { { "isSuccess", "Y" }, { "goodsList", goods }, { "fraudPreventionTip", tip },
        { "fraudPreventionLink", link } };
}

class AppraiseListTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(backEnd.start());
        setenv("TULO_MOBILE_HOST", backEnd.baseURL().c_str(), 1);
        NSBundle::mainBundle()->setSettingForTesting(TLRBigDataRecommend::hostSetting, backEnd.baseURL());
        RecordingAnalyticsKit::shared().resetForTesting();
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        root = std::make_shared<SBViewController>();
        navigation = std::make_shared<UINavigationController>();
        navigation->initWithRootViewController(root);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
    }
    void TearDown() override
    {
        window->setHidden(true);
        backEnd.stop();
        unsetenv("TULO_MOBILE_HOST");
        NSBundle::resetForTesting();
    }

    void answer(const Json& body) { backEnd.route("POST", listPath, FakeReply { .body = body.dump() }); }

    Ref<TLFAppraiseListVC> open()
    {
        auto screen = std::make_shared<TLFAppraiseListVC>();
        screen->viewsActualVC = root;
        screen->prop27 = "我的途洛:首页:已登录";
        navigation->pushViewController(screen, false);
        UIViewController::finishTransitionsInFlight();
        window->layoutIfNeeded();
        return screen;
    }

    void settle(const Ref<TLFAppraiseListVC>& screen, size_t requests)
    {
        EXPECT_TRUE(TestSupport::runUntil([&] { return listRequests() >= requests; }));
        TestSupport::settleNetwork();
        screen->sbTableView->layoutIfNeeded();
    }

    size_t listRequests() const
    {
        size_t count = 0;
        for (auto& request : backEnd.requests())
            count += request.path == listPath ? 1 : 0;
        return count;
    }

    static bool showsWarning(const Ref<TLFAppraiseListVC>& screen)
    {
        return screen->superViewWarning && screen->superViewWarning->superview();
    }

    std::vector<std::string> actions() const
    {
        std::vector<std::string> names;
        for (auto& call : RecordingAnalyticsKit::shared().calls())
            if (call.kind == AnalyticsCallKind::TrackAction)
                names.push_back(call.name);
        return names;
    }

    FakeBackEnd backEnd;
    Ref<UIWindow> window;
    Ref<SBViewController> root;
    Ref<UINavigationController> navigation;
};

TEST_F(AppraiseListTest, CardsNoticeAndParsing)
{
    answer(reply(Json::array({ item("A", { { "isBbc", "Y" }, { "bbcShopInfo", { { "shopName", "店" } } } }), 7,
        Json::object(), item("B"), item("C") })));
    auto screen = open();
    settle(screen, 1);
    // Elements that are not filled dictionaries are skipped.
    ASSERT_EQ(screen->maryAppraiseGoodList.size(), 3u);
    EXPECT_EQ(screen->maryAppraiseGoodList[0]->isBbc, "Y");
    EXPECT_EQ(screen->maryAppraiseGoodList[0]->bbcShopInfo["shopName"], "店");
    EXPECT_EQ(screen->maryAppraiseGoodList[1]->isBbc, "");
    auto& table = *screen->sbTableView;
    auto first = table.rectForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0));
    auto second = table.rectForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 1));
    EXPECT_EQ(first.size.height, 140);
    EXPECT_NEAR(second.origin.y - CGRectGetMaxY(first), 10, 0.02);
    auto cell = std::dynamic_pointer_cast<TLCAppraiseListGoodCell>(
        table.cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 1)));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->labName->text(), "商品B");
    EXPECT_EQ(cell->btnAppraise->titleForState(UIControlState::Normal), "评价得闪星");
    EXPECT_EQ(table.tableHeaderView(), screen->noteView);
    EXPECT_EQ(screen->noteView->strNote(), "谨防诈骗");

    // The notice opens its link in the app's own web page; the card opens the goods.
    screen->didClickedNoteView(*screen->noteView);
    UIViewController::finishTransitionsInFlight();
    auto web = std::dynamic_pointer_cast<TLWebViewController>(navigation->topViewController());
    ASSERT_TRUE(web);
    navigation->popViewControllerAnimated(false);
    UIViewController::finishTransitionsInFlight();
    cell->tapClickedDetail(*std::make_shared<UIGestureRecognizer>());
    UIViewController::finishTransitionsInFlight();
    auto goods = std::dynamic_pointer_cast<TLFPTGoodsDetailController>(navigation->topViewController());
    ASSERT_TRUE(goods);
    EXPECT_EQ(goods->goodsNo + "/" + goods->skuId + "/" + goods->prop27, "GB/B/我的途洛:全部订单:实物订单:待评价");
}

TEST_F(AppraiseListTest, NullNoticeAndEmptyLinkDoNothing)
{
    answer(reply(Json::array({ item("A") }), nullptr, nullptr));
    auto screen = open();
    settle(screen, 1);
    EXPECT_EQ(screen->sbTableView->tableHeaderView(), screen->noteEmptyView);
    auto depth = navigation->viewControllers().size();
    screen->didClickedNoteView(*screen->noteView);
    EXPECT_EQ(navigation->viewControllers().size(), depth);
}

TEST_F(AppraiseListTest, EmptyThenItemsThenReviewedAndFailure)
{
    answer(reply(Json::array()));
    auto screen = open();
    settle(screen, 1);
    ASSERT_TRUE(screen->emptyView);
    EXPECT_TRUE(screen->emptyView->superview());
    EXPECT_EQ(screen->emptyView->strEmptyTip, "您还没有相关订单");
    EXPECT_EQ(screen->emptyView->strEmptyImageName, "MT_Empty_dingdan");
    EXPECT_EQ(screen->emptyView->modelRequestParam->boxid, "box209");
    EXPECT_EQ(screen->emptyView->superVC.lock(), root);

    // A pull-up reloads the same whole list; items drop the empty view.
    answer(reply(Json::array({ item("A"), item("B") })));
    screen->didBeginLoadData(*screen->sbTableView->pullUpView);
    settle(screen, 2);
    EXPECT_FALSE(screen->emptyView);
    EXPECT_EQ(screen->maryAppraiseGoodList.size(), 2u);

    // An accepted review drops its item at once, without a request; the last one leaves an empty table.
    screen->appraiseSuccess(screen->maryAppraiseGoodList[0]);
    screen->appraiseSuccess(screen->maryAppraiseGoodList[0]);
    EXPECT_EQ(screen->sbTableView->numberOfSections(), 0);
    EXPECT_FALSE(screen->emptyView);
    EXPECT_EQ(listRequests(), 2u);

    // A failure shows the no-network view, whose button loads again.
    backEnd.route("POST", listPath, FakeReply { .status = 500 });
    screen->didBeginLoadData(*screen->sbTableView->pullDownView);
    settle(screen, 3);
    EXPECT_TRUE(showsWarning(screen));
    EXPECT_EQ(screen->sbTableView->tableHeaderView(), screen->noteEmptyView);
    answer(reply(Json::array({ item("C") })));
    screen->superViewWarning->blockWarningBtnEvent(0);
    settle(screen, 4);
    EXPECT_FALSE(showsWarning(screen));
    EXPECT_EQ(screen->maryAppraiseGoodList.size(), 1u);
}

TEST_F(AppraiseListTest, BackToTopAndTabReturn)
{
    std::vector<Json> many;
    for (int index = 0; index < 12; ++index)
        many.push_back(item(std::to_string(index)));
    answer(reply(Json(many)));
    auto screen = open();
    settle(screen, 1);
    auto& table = *screen->sbTableView;
    table.setContentOffset(CGPointMake(0, screen->view()->frame().size.height));
    EXPECT_TRUE(screen->btnBackToTop->isHidden());
    table.setContentOffset(CGPointMake(0, screen->view()->frame().size.height + 1));
    EXPECT_FALSE(screen->btnBackToTop->isHidden());
    screen->btnBackToTop->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_TRUE(TestSupport::runUntil([&] { return table.contentOffset().y == 0; }));

    // Coming back to the tab reloads and jumps to the top at once.
    table.setContentOffset(CGPointMake(0, 500));
    TLCategaryScrollBar bar;
    screen->categaryScrollBarDelegateScrollVCWithIndex(bar, 3);
    EXPECT_TRUE(TestSupport::runUntil([&] { return table.contentOffset().y == 0; }));
    settle(screen, 2);
}

TEST_F(AppraiseListTest, TheHostClosesTheNoticeOnAllPagesOnce)
{
    answer(reply(Json::array({ item("A") })));
    backEnd.route("POST", "/mobile/profile/order/newUserOrderListView.jsp",
        FakeReply { .body = Json { { "isSuccess", "Y" }, { "orderlist", Json::array() } }.dump() });
    auto host = std::make_shared<TLFOrderListRealGoodVC>();
    host->setSuperVC(root);
    host->setRealGoodType(3);
    navigation->pushViewController(host, false);
    UIViewController::finishTransitionsInFlight();
    window->layoutIfNeeded();
    auto page = std::dynamic_pointer_cast<TLFAppraiseListVC>(host->appraiseListVC);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->realGoodType, 3);
    EXPECT_EQ(page->viewsActualVC.lock(), root);
    EXPECT_TRUE(TestSupport::runUntil([&] { return page->isViewLoaded() && !page->maryAppraiseGoodList.empty(); }));
    TestSupport::settleNetwork();
    EXPECT_EQ(page->sbTableView->tableHeaderView(), page->noteView);
    RecordingAnalyticsKit::shared().resetForTesting();
    page->didClickedClose(*page->noteView);
    EXPECT_EQ(actions().size(), 1u);
    EXPECT_TRUE(host->isClosedNoteView);
    EXPECT_TRUE(page->isClosedNoteView);
    EXPECT_EQ(page->sbTableView->tableHeaderView(), page->noteEmptyView);
    // Reloads keep it closed.
    page->refreshOrderList();
    EXPECT_TRUE(TestSupport::runUntil([&] { return listRequests() >= 2; }));
    TestSupport::settleNetwork();
    EXPECT_EQ(page->sbTableView->tableHeaderView(), page->noteEmptyView);
}

}

namespace {

TEST_F(AppraiseListTest, CommentingAllAtOnce)
{
    answer(reply(Json::array({ item("A", { { "isBbc", "Y" } }), item("B"), item("C") })));
    auto screen = open();
    settle(screen, 1);
    // Two or more items: "批量评价" below them opens the comment screen with all of them, in list order.
    ASSERT_TRUE(screen->sbTableView->tableFooterView());
    auto button = UIDriver::findByText(screen->sbTableView->tableFooterView(), "批量评价");
    ASSERT_TRUE(button);
    screen->btnClickedCommentAll(*std::static_pointer_cast<UIControl>(button));
    UIViewController::finishTransitionsInFlight();
    auto comments = std::dynamic_pointer_cast<TLPingLunAndAddPingLunVC>(navigation->topViewController());
    ASSERT_TRUE(comments);
    EXPECT_EQ(comments->pingLunAndAddPingLun, 0);
    ASSERT_EQ(comments->goodsArray.size(), 3u);
    EXPECT_EQ(comments->goodsArray[0]["isBbc"], "Y");
    EXPECT_EQ(comments->goodsArray[2]["userReviewId"], "RC");
    EXPECT_EQ(comments->firstVC.lock(), screen);

    // The accepted goods leave the list; with one left the button goes; with none the list is asked again.
    screen->performSelector(
        "deleteCommentgoods:", { Value(Json::array({ comments->goodsArray[0], comments->goodsArray[2] })) });
    ASSERT_EQ(screen->maryAppraiseGoodList.size(), 1u);
    EXPECT_EQ(screen->maryAppraiseGoodList[0]->skuID, "B");
    EXPECT_FALSE(screen->sbTableView->tableFooterView());
    EXPECT_EQ(listRequests(), 1u);
    answer(reply(Json::array()));
    screen->deleteCommentgoods(Json::array({ comments->goodsArray[1] }));
    settle(screen, 2);
    EXPECT_TRUE(screen->emptyView);
}

}
