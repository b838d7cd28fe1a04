/*
 * Drives the cart screen against a scripted back end and checks which requests each operation
 * sends and how the screen takes the replies. SetUp gives the change calls on both the ordinary
 * and the overseas path a bare success, so a test replaces just the replies it is about. A test
 * then starts an operation with req_SCQueryInfo_URL_Type, lets it run out with settle(), and reads
 * the recorded paths, toasts and models. A scripted reply stays in force until it is replaced, so
 * it has to be in place before the request that needs it.
 */
#include "tests/cart/CartOpsTestSupport.h"

#include "src/cart/TLFSCHomeRequest.h"
#include "src/cart/TLFSCInfoPlugModel.h"
#include "src/cart/TLMSCEmptyPromModel.h"
#include "src/cart/TLMSCGoodsModel.h"
#include "src/cart/TLMSCInfoModel.h"
#include "src/cart/views/TLCSCHomeZongJiView.h"
#include "src/network/RequestFailure.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/ui/UILabel.h"

#include <algorithm>

namespace {

class TLFSCHomeVCOperationsTest : public CartOpsTest {
protected:
    // The base fixture goes first, since the screen and the scripted back end used below belong to
    // it.
    void SetUp() override
    {
        CartOpsTest::SetUp();
        // Two paths times six operations give twelve routes. The replies hold no cart, so a test
        // that needs goods has to script the query path itself.
        for (const char* side : { "/mobile/order/cart/", "/mobile/haiwaigou/cart/" }) {
            for (const char* name : { "cartSelect.jsp", "cartModify.jsp", "cartEditCollect.jsp", "cartDel.jsp",
                     "applyShopPromo.jsp", "cartAdd.jsp" })
                reply(std::string(side) + name, Json { { "isSuccess", "Y" } });
        }
        // Only the ordinary path gets a promotion reply; it is the one path the tests here expect
        // for TLSCReqInfoTypeRecommend.
        reply("/mobile/order/cart/cartRecommend.jsp",
            Json { { "isSuccess", "Y" }, { "hasPrometion", "Y" }, { "prometionURL", "https://m.tulo.example/p" } });
        // The returned view is dropped: the call is made for its effect, as asking a view
        // controller for its view loads it. Tests that never push the screen still need its views.
        screen->view();
    }

    bool hasToast(const std::string& text)
    {
        // Kept in a local so that begin and end belong to the same container.
        auto shown = toasts();
        return std::find(shown.begin(), shown.end(), text) != shown.end();
    }
};

// A change expects two paths, the operation and then the query that refreshes the cart, both on
// the same side. A query or the promotion expects one path, an unassigned number none. For
// example, an overseas delete goes to haiwaigou/cart/cartDel.jsp and then to overseasQueryPath,
// but once the back end keeps one combined cart the same call goes to order/cart/cartDel.jsp and
// queryPath.
TEST_F(TLFSCHomeVCOperationsTest, EachTypeGoesToItsPathWithItsParameters)
{
    struct Case {
        TLSCReqInfoType type;
        bool isHaiWaiGou;
        bool isCombined; // The back end's cart reply says it keeps both kinds in one cart.
        std::vector<std::string> paths; // What the back end hears, in order.
    };
    // Numbers no operation has: they send nothing.
    auto unassigned = [](unsigned long value) { return static_cast<TLSCReqInfoType>(value); };
    const std::string order = "/mobile/order/cart/";
    const std::string overseas = "/mobile/haiwaigou/cart/";
    const Case cases[] = {
        { TLSCReqInfoTypeSelect, false, false, { order + "cartSelect.jsp", queryPath } },
        { TLSCReqInfoTypeSelect, true, false, { overseas + "cartSelect.jsp", overseasQueryPath } },
        { TLSCReqInfoTypeSelect, true, true, { order + "cartSelect.jsp", queryPath } },
        { TLSCReqInfoTypeModify, true, false, { overseas + "cartModify.jsp", overseasQueryPath } },
        { TLSCReqInfoTypeEditCollect, false, false, { order + "cartEditCollect.jsp", queryPath } },
        { TLSCReqInfoTypeDelete, true, false, { overseas + "cartDel.jsp", overseasQueryPath } },
        { TLSCReqInfoTypeDelete, true, true, { order + "cartDel.jsp", queryPath } },
        { TLSCReqInfoTypeApplyShopPromo, true, false, { overseas + "applyShopPromo.jsp", overseasQueryPath } },
        { TLSCReqInfoTypeAdd, false, false, { order + "cartAdd.jsp", queryPath } },
        { TLSCReqInfoTypeQuery, true, false, { overseasQueryPath } },
        { TLSCReqInfoTypeQuery, true, true, { queryPath } },
        { TLSCReqInfoTypeRecommend, false, false, { order + "cartRecommend.jsp" } },
        { unassigned(4), false, false, {} },
        { unassigned(6), true, false, {} },
        { unassigned(11), false, false, {} },
    };
    // Gives each row its own parameters, "1" for the first, so the body comparison below cannot
    // match a request of another row.
    int serial = 0;
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << "type " << each.type << (each.isHaiWaiGou ? " overseas" : "")
                                        << (each.isCombined ? " combined" : ""));
        // The form of the cart comes from the back end's reply to the screen's own query.
        Json form { { "isZhuoyaInterface", each.isCombined ? "Y" : "N" } };
        // Both query paths answer with the same flag, so the screen learns the same form of cart
        // whichever reply it reads.
        reply(queryPath, cartReply({}, form));
        reply(overseasQueryPath, cartReply({}, form));
        // The form must be known before the operation starts, because the path is chosen from it.
        // The requests of this preparation are cleared afterwards, leaving the operation's own to
        // be compared.
        screen->requestSimultaneously4Normal_HaiWaiGou();
        settle();
        backEnd.clearRequests();

        Json params { { "n", std::to_string(++serial) } };
        screen->req_SCQueryInfo_URL_Type(each.type, params, each.isHaiWaiGou);
        settle();
        EXPECT_EQ(paths(), each.paths);
        auto requests = backEnd.requests();
        // EXPECT_EQ does not stop the test, so the size is checked again before indexing. Rows
        // with one path are left out, as they have no separate change request.
        if (each.paths.size() == 2 && requests.size() == 2) {
            // The change carries exactly the caller's parameters; the overseas mark travels beside them.
            EXPECT_EQ(bodyOf(requests[0]), params);
        }
        backEnd.clearRequests();
    }
}

// A change given a null Json stops before the network: neither the change nor its follow-up query
// is recorded. The rule is not for all types, since the promotion request further down is sent
// with the same Json().
TEST_F(TLFSCHomeVCOperationsTest, QueuedChangeWithoutParametersSendsNothing)
{
    screen->req_SCQueryInfo_URL_Type(TLSCReqInfoTypeSelect, Json(), false);
    settle();
    EXPECT_TRUE(paths().empty());
}

// A selection that fails itself, refused or lost in transport, toasts a reason and runs the
// completion once with false. When the selection succeeds and the query after it fails, the
// completion does not run at all, so a caller must not count on being called back.
TEST_F(TLFSCHomeVCOperationsTest, FailedSelectionsToastAndRunTheCompletion)
{
    struct Case {
        const char* name;
        std::optional<Json> changeReply; // Nothing: the change fails in transport.
        bool isQueryFailing;
        // Nothing here means that no toast is looked for in that row, not that none may appear.
        std::optional<std::string> toast;
        bool isCompletionRun;
    };
    const Case cases[] = {
        { "refused", Json { { "isSuccess", "N" }, { "failReason", "库存不足" } }, false, "库存不足", true },
        { "transport", std::nullopt, false, "网络请求失败,请检查你的网络", true },
        // The change went through; only its follow-up query failed, which reports as a query.
        { "follow-up query", Json { { "isSuccess", "Y" } }, true, std::nullopt, false },
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Each row sets both routes anew, as the reply or failure of the row before would
        // otherwise still be in force.
        if (each.changeReply)
            reply("/mobile/order/cart/cartSelect.jsp", *each.changeReply);
        else
            fail("/mobile/order/cart/cartSelect.jsp");
        if (each.isQueryFailing)
            fail(queryPath);
        else
            reply(queryPath, cartReply({}));
        // A list records how often the completion ran as well as the value passed, so a second
        // call would show.
        std::vector<bool> completions;
        screen->req_SCQueryInfo_URL_Type(
            TLSCReqInfoTypeSelect, Json { { "case", each.name } }, [&](bool value) { completions.push_back(value); },
            false);
        settle();
        auto shown = toasts();
        if (each.toast) {
            EXPECT_NE(std::find(shown.begin(), shown.end(), *each.toast), shown.end());
        }
        EXPECT_EQ(completions, each.isCompletionRun ? std::vector<bool> { false } : std::vector<bool> {});
    }
}

// Two waits meet a reply marked isSessionExpired: a checkout waiting behind a delete, and a query
// with a loading view. Both have to end without toasting the failReason or the network message.
TEST_F(TLFSCHomeVCOperationsTest, AnExpiredSessionEndsTheWaitsQuietly)
{
    const Json expired { { "isSuccess", "N" }, { "isSessionExpired", "Y" }, { "failReason", "请重新登录" } };

    open();
    // A change pending behind checkout ends the wait; nothing is toasted and checkout does not follow.
    logIn();
    // Shared because the route's handler keeps its own hold on the flag, and atomic so that the
    // test and the handler may touch it from different threads.
    auto isHolding = std::make_shared<std::atomic<bool>>(true);
    backEnd.route("POST", "/mobile/order/cart/cartDel.jsp", [isHolding, expired](const RecordedRequest&) {
        return FakeReply { .body = expired.dump(), .isHeld = isHolding->load() };
    });
    screen->req_SCQueryInfo_URL_Type(TLSCReqInfoTypeDelete, Json { { "cartDelList", Json::array() } }, false);
    // The delete must have reached the back end before checkout is pressed, or there would be
    // nothing to wait behind.
    ASSERT_TRUE(waitForPaths(1));
    screen->viewZongJi()->blockSCQuJieSuan();
    // HUD is a weak reference, so a null from lock() means that the indicator is gone.
    EXPECT_NE(screen->HUD.lock(), nullptr) << "the checkout waits behind the indicator";
    *isHolding = false;
    // Lowering the flag affects just the requests still to come; the delete already held needs
    // this call to get its reply.
    backEnd.releaseHeldReplies();
    settle();
    EXPECT_EQ(screen->HUD.lock(), nullptr);

    // A query with a loading view no longer leaves the screen loading, which kept the edit button dead.
    auto editTitle = [&] { return UIDriver::textOf(screen->superNavBarView->btnRight()); };
    reply(queryPath, expired);
    screen->req_SCQueryInfo_URL_Type(TLSCReqInfoTypeQuery, screen->view(), false);
    // There is no settle() before this press, because it has to land while the query is still
    // loading.
    screen->btnEditShopCart(nullptr);
    EXPECT_EQ(editTitle(), "编辑") << "no edit mode while the query loads";
    settle();
    screen->btnEditShopCart(nullptr);
    EXPECT_EQ(editTitle(), "完成");
    auto shown = toasts();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "网络请求失败,请检查你的网络"), 0);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "请重新登录"), 0);
    // The requests are not cleared in this test, so the list reaches back to the delete.
    auto sent = paths();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "/mobile/order/checkout/moveToCheckout.jsp"), 0);
}

// Outside edit mode the refreshed cart is stored only if the caller passed a completion. The order
// of the steps matters: modelSCInfoNormal can be seen as null only before the delete with a
// completion has filled it.
TEST_F(TLFSCHomeVCOperationsTest, MovesAndDeletesApplyTheCartOnlyWithACompletionOutsideEditMode)
{
    reply(queryPath, cartReply(Json::array({ shop("G1", Json::array({ line("1") })) })));

    // Without a completion nothing is applied.
    screen->req_SCQueryInfo_URL_Type(TLSCReqInfoTypeEditCollect, Json { { "goodsList", "a" } }, false);
    settle();
    EXPECT_EQ(screen->modelSCInfoNormal, nullptr);

    // With one, the refreshed cart is in place when it runs.
    std::vector<size_t> shopsWhenDone;
    // The completion reads the model at the moment it runs, so the recorded 1 proves the order,
    // cart first and callback second. Without a model it would record 0.
    screen->req_SCQueryInfo_URL_Type(
        TLSCReqInfoTypeDelete, Json { { "cartDelList", "b" } }, Json(),
        [&](bool) {
            shopsWhenDone.push_back(screen->modelSCInfoNormal ? screen->modelSCInfoNormal->shopCartInfoList.size() : 0);
        },
        false);
    settle();
    EXPECT_EQ(shopsWhenDone, std::vector<size_t> { 1 });

    // A refused move toasts its own failure and keeps the completion back.
    reply("/mobile/order/cart/cartEditCollect.jsp", Json { { "isSuccess", "N" }, { "failReason", "不可收藏" } });
    bool isDone = false;
    screen->req_SCQueryInfo_URL_Type(
        TLSCReqInfoTypeEditCollect, Json { { "goodsList", "c" } }, Json(), [&](bool) { isDone = true; }, false);
    settle();
    // The toast is a fixed text for a failed move, not the failReason 不可收藏 from the reply.
    EXPECT_TRUE(hasToast("移入收藏失败"));
    EXPECT_FALSE(isDone);
}

// In edit mode a delete works from the cache of rows to keep instead of the refreshed cart. A
// cache with an unticked row replaces the shown list and edit mode goes on; an empty cache ends
// edit mode. The cache is filled by hand here; on the screen
// paramsForRequestAddGoods2CollectionOrDelete fills it.
TEST_F(TLFSCHomeVCOperationsTest, EditModeDeletionShowsTheKeptRowsAndLeavesWhenAllLeftAreTicked)
{
    reply(queryPath, cartReply(Json::array({ shop("G1", Json::array({ line("1") })) })));
    // One shop whose one main line is kept and not ticked.
    auto composed = std::make_shared<TLFSCInfoPlugModel>();
    composed->aryShopMainGoodsCount = { 1 };
    screen->setModelSCInfoComposed(composed);
    auto goods = std::make_shared<TLMSCGoodsModel>();
    auto kept = TLFSCGoodsPlugModel::goodsPlugWithModel(goods, false);
    kept->enumModelType = TLFSCGoodsPlugModel::goodsRow;
    kept->isEditingCell = true;
    screen->btnEditShopCart(nullptr);
    ASSERT_TRUE(screen->isEditing());
    // Two empty sections are put in, so the drop to one shows that the cached list has replaced
    // the shown one.
    screen->aryModelSCInfo.resize(2);
    screen->aryCache2CollectionOrDeleteOfGoods = { TLFSCShopRowList { nullptr, { kept } } };
    screen->req_SCQueryInfo_URL_Type(TLSCReqInfoTypeDelete, Json { { "cartDelList", "a" } }, false);
    settle();
    // Asserted rather than expected, because the next line indexes the first section.
    ASSERT_EQ(screen->aryModelSCInfo.size(), 1u);
    EXPECT_EQ(screen->aryModelSCInfo[0].rows, std::vector<Ref<TLFSCGoodsPlugModel>> { kept });
    EXPECT_TRUE(screen->isEditing());
    EXPECT_EQ(screen->modelSCInfoNormal, nullptr) << "the refreshed cart waits for edit mode to end";
    EXPECT_TRUE(hasToast("删除成功"));

    // Nothing unticked is left: edit mode ends and the cart is asked again.
    screen->aryCache2CollectionOrDeleteOfGoods.clear();
    screen->req_SCQueryInfo_URL_Type(TLSCReqInfoTypeDelete, Json { { "cartDelList", "b" } }, false);
    settle();
    EXPECT_FALSE(screen->isEditing());
    EXPECT_TRUE(hasToast("删除成功"));
}

// A success fills modelSCEmptyProm, and a failure sets it back to null instead of leaving the
// earlier promotion. The success has to come first, or the null at the end would prove nothing.
TEST_F(TLFSCHomeVCOperationsTest, EmptyCartPromotionIsKeptOrClearedByItsReply)
{
    screen->req_SCQueryInfo_URL_Type(TLSCReqInfoTypeRecommend, Json(), false);
    settle();
    ASSERT_NE(screen->modelSCEmptyProm, nullptr);
    EXPECT_EQ(screen->modelSCEmptyProm->prometionURL, "https://m.tulo.example/p");

    fail("/mobile/order/cart/cartRecommend.jsp");
    screen->req_SCQueryInfo_URL_Type(TLSCReqInfoTypeRecommend, Json(), false);
    settle();
    EXPECT_EQ(screen->modelSCEmptyProm, nullptr);
}

}

// On the separate carts the overseas cart follows the ordinary one: when it gets nothing, an empty ordinary cart
// must not show the empty cart's picture (the goods may lie in the overseas one), and goods shown stay.
TEST_F(TLFSCHomeVCOperationsTest, AnOverseasCartThatGotNothingIsToldAndNeverShownEmpty)
{
    struct Case {
        const char* name;
        Json ordinary;
        // True expects the view with the reload button; false expects the goods to stay, with one
        // toast.
        bool isNetworkView;
    };
    const Case cases[] = {
        { "empty ordinary cart", cartReply({}), true },
        { "goods in the ordinary cart", cartReply(Json::array({ shop("G1", Json::array({ line("1") })) })), false },
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Each row starts with a new screen and the class's shared state reset, so nothing of one
        // row's carts reaches the next.
        TLFSCHomeVC::resetForTesting();
        screen = std::make_shared<TLFSCHomeVC>();
        reply(queryPath, each.ordinary);
        fail(overseasQueryPath);
        // Pushing the screen starts its queries by itself, so both routes have to be set before
        // this line.
        navigation->pushViewController(screen, false);
        UIViewController::finishTransitionsInFlight();
        settle();
        EXPECT_EQ(UIDriver::findByText(screen->view(), "重新加载") != nullptr, each.isNetworkView);
        EXPECT_FALSE(UIDriver::findByText(screen->view(), "此处略冷清..."));
        auto shown = toasts();
        // With goods on show the failure is told by one toast; the empty case is told by the
        // reload view instead.
        if (!each.isNetworkView)
            EXPECT_EQ(std::count(shown.begin(), shown.end(), RequestFailure::networkMessage), 1);
        if (each.isNetworkView) {
            // The route changes from failure to goods before the tap, because the tap sends the
            // queries again.
            reply(overseasQueryPath, cartReply(Json::array({ shop("H1", Json::array({ line("9") })) })));
            ASSERT_TRUE(UIDriver::tapText(screen->view(), "重新加载").ok());
            settle();
            EXPECT_FALSE(UIDriver::findByText(screen->view(), "重新加载"));
            EXPECT_TRUE(screen->modelSCInfoHaiWaiGou);
        }
        // Takes the screen down and lets its remaining work finish before the next row changes the
        // routes.
        navigation->popToRootViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
        settle();
    }
}
