#include "tests/cart/CartOpsTestSupport.h"

#include "src/cart/TLFSCInfoPlugModel.h"
#include "src/cart/TLMSCEmptyPromModel.h"
#include "src/cart/TLMSCGoodsModel.h"
#include "src/cart/TLMSCInfoModel.h"
#include "src/cart/TLMSCShopInfoModel.h"
#include "src/cart/TLMSCShopPromAddModel.h"
#include "src/cart/TLMSCWarrantyInfosModel.h"
#include "src/cart/TLMShopPromModel.h"
#include "src/cart/views/TLCSCHomeCartEmptyCell.h"
#include "src/cart/views/TLCSCHomeCell.h"
#include "src/cart/views/TLCSCHomeCellHeaderView.h"
#include "src/cart/views/TLCSCHomeDefaultCell.h"
#include "src/cart/views/TLCSCHomeGuessLikeView.h"
#include "src/cart/views/TLCSCHomePromCell.h"
#include "src/cart/views/TLCSCHomeYanBaoView.h"
#include "src/cart/views/TLCSCHomeYouHuiView.h"
#include "src/cart/views/TLCSCHomeZongJiView.h"
#include "src/cart/views/TLCSCHuanGouView.h"
#include "src/hybrid/web/TLWebViewController.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCActionSheet.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/ui/UILabel.h"

#include <algorithm>
#include <atomic>
#include <memory>

namespace {

const char* const cartOpsSelectPath = "/mobile/order/cart/cartSelect.jsp";
const char* const cartOpsOverseasSelectPath = "/mobile/haiwaigou/cart/cartSelect.jsp";

class TLFSCHomeVCCallBackTest : public CartOpsTest {
protected:
    void SetUp() override
    {
        CartOpsTest::SetUp();
        ScreenStandIns::replaceScreen("TLFLoginVC", {});
        ScreenStandIns::replaceScreen("TLFPTGoodsDetailController",
            { "enumPageSource", "goodsNo", "skuId", "strZPHActivityId", "strRecommendPostion" });
        ScreenStandIns::replaceManager("TLFJumpToMyTulo", { "pushToMyTulosVC:" });
        // Success is the default for these changes. A test that needs another outcome registers
        // its own reply for the same path later, and that one takes over.
        for (const char* path : { cartOpsSelectPath, cartOpsOverseasSelectPath, "/mobile/order/cart/cartDel.jsp",
                 "/mobile/haiwaigou/cart/cartDel.jsp", "/mobile/order/cart/cartEditCollect.jsp",
                 "/mobile/order/cart/applyShopPromo.jsp", "/mobile/order/cart/cartAdd.jsp" })
            reply(path, Json { { "isSuccess", "Y" } });
    }

    // Replies to the path are held until letHeldRepliesGo, however slow the machine; those that come after it pass.
    Ref<std::atomic<bool>> holdReplies(const char* path)
    {
        // The flag is shared between the route's handler and the caller: the handler stays
        // registered after this method returns, and the caller needs the same flag to end the
        // holding.
        auto isHolding = std::make_shared<std::atomic<bool>>(true);
        backEnd.route("POST", path, [isHolding](const RecordedRequest&) {
            // The flag is read for each request as it arrives, not once at registration, which is
            // what lets later requests pass.
            return FakeReply { .body = Json { { "isSuccess", "Y" } }.dump(), .isHeld = isHolding->load() };
        });
        return isHolding;
    }
    void letHeldRepliesGo(std::atomic<bool>& isHolding)
    {
        // The flag must drop before the release. In the other order, a request arriving between
        // the two steps would still be held, with no further release coming for it.
        isHolding = false;
        backEnd.releaseHeldReplies();
    }

    // Two ordinary lines in shop G1; with separate carts, one overseas line in shop H1.
    void openCart(bool withOverseas = false)
    {
        // Lines "1" and "2" start out selected, so the first tick on either one clears it.
        reply(queryPath, cartReply(Json::array({ shop("G1", Json::array({ line("1"), line("2") })) })));
        // Line "9" starts out unselected, so a select-all that reaches it shows as a change from
        // "N" to "Y". The reply is registered in both cases, but the overseas cart is loaded only
        // when withOverseas asks for it.
        reply(overseasQueryPath,
            cartReply(Json::array({ shop("H1", Json::array({ line("9", "N", { { "isHaiWaiGoods", "Y" } }) })) })));
        open();
        if (withOverseas) {
            screen->req_SCQueryInfo_URL_Type(TLSCReqInfoTypeQuery, screen->view(), true);
            settle();
        }
        backEnd.clearRequests();
        ScreenStandIns::reset();
    }

    Ref<TLFSCGoodsPlugModel> row(const std::string& itemID) const
    {
        // Looks through the cart as composed for display, which covers the ordinary and the
        // overseas shops. Rows that carry no goods are skipped, and an unknown id gives null.
        for (const auto& list : screen->modelSCInfoComposed()->shopInfoList)
            for (const auto& each : list.rows)
                if (each->modelSCGoods() && each->modelSCGoods()->commerceItemID == itemID)
                    return each;
        return nullptr;
    }

    // Gives "Y" or "N" as the model holds it. The id must be in the cart, since the row is used
    // without a check.
    std::string selectedOf(const std::string& itemID) const { return row(itemID)->modelSCGoods()->goodIsSelected; }

    Ref<TLCSCHomeCell> cellOf(const std::string& itemID) const
    {
        // Only cells now on screen are searched, so a line that row finds can still give null here
        // when it is scrolled out of view. Cells of other kinds fail the cast and are passed over.
        for (const auto& cell : screen->sbTableView->visibleCells()) {
            auto goods = std::dynamic_pointer_cast<TLCSCHomeCell>(cell);
            if (goods && goods->modelGoods() && goods->modelGoods()->modelSCGoods()
                && goods->modelGoods()->modelSCGoods()->commerceItemID == itemID)
                return goods;
        }
        return nullptr;
    }

    // A header as the table asks for it, wired as the screen wires its headers.
    Ref<TLCSCHomeCellHeaderView> header(long section) const
    {
        return std::dynamic_pointer_cast<TLCSCHomeCellHeaderView>(
            screen->tableViewViewForHeaderInSection(*screen->sbTableView, section));
    }

    std::vector<Json> bodies(const std::string& path) const
    {
        // Keeps the order in which the back end recorded the requests, so comparing with a
        // one-element vector checks the count as well as the content.
        std::vector<Json> result;
        for (const auto& request : backEnd.requests())
            if (request.path == path)
                result.push_back(bodyOf(request));
        return result;
    }

    template <class View> Ref<View> shown(const char* className) const
    {
        // The class name does the finding and the template type the cast, so the two must agree;
        // null means no such view is under the screen, or it is of another type.
        return std::dynamic_pointer_cast<View>(UIDriver::findByClass(screen->view(), className));
    }

    bool hasToast(const std::string& text)
    {
        // Held in a local so that begin and end belong to the same list.
        auto texts = toasts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

TEST_F(TLFSCHomeVCCallBackTest, TicksShowAtOnceAndComeBackWhenTheChangeFails)
{
    struct Failure {
        const char* name;
        std::optional<std::string> reason; // Nothing: a transport failure.
    };
    const Failure failures[] = { { "refused", "库存不足" }, { "transport", std::nullopt } };
    enum class Tick { Goods, Shop, All };
    // Six rounds, three kinds of tick with two failures each. All of them clear a selection that
    // starts at "Y", so the change and its undoing are both visible.
    for (auto tick : { Tick::Goods, Tick::Shop, Tick::All }) {
        for (const auto& failure : failures) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(tick) << " " << failure.name);
            openCart();
            if (failure.reason)
                reply(cartOpsSelectPath, Json { { "isSuccess", "N" }, { "failReason", *failure.reason } });
            else
                fail(cartOpsSelectPath);
            Json expected;
            if (tick == Tick::Goods) {
                ASSERT_TRUE(cellOf("1"));
                cellOf("1")->blockBtnSelectProd(nullptr, false);
                expected
                    = { { "shopChecked", Json::array({ { { "commerceItemID", "1" } } }) }, { "checkStatus", "4" } };
            } else if (tick == Tick::Shop) {
                ASSERT_TRUE(header(0));
                // The string handed to the block does not reach the request: the expected body
                // names the shop of section 0, by its shippingId and shopNo.
                header(0)->blockAllSelected("{\"ignored\":1}", 0, false, false);
                expected = { { "shopChecked", Json::array({ { { "shippingId", "G1" }, { "shopNo", "BG1" } } }) },
                    { "checkStatus", "2" } };
            } else {
                // Here the first object is the request body as it stands, and the empty second one
                // means there is nothing to send for the overseas cart.
                screen->viewZongJi()->blockSCAllSelected(Json { { "checkStatus", 0 } }, Json(), false);
                expected = { { "checkStatus", 0 } };
            }
            EXPECT_EQ(selectedOf("1"), "N") << "shown at once";
            // A goods tick touches line "1" alone, so line "2" keeps its "Y"; a shop or select-all
            // tick clears both.
            EXPECT_EQ(tick == Tick::Goods ? "Y" : "N", selectedOf("2"));
            // Required after a goods or select-all tick; for a shop tick either value passes.
            EXPECT_TRUE(screen->isManualChoice() || tick == Tick::Shop);
            settle();
            EXPECT_EQ(bodies(cartOpsSelectPath), std::vector<Json> { expected });
            EXPECT_EQ(selectedOf("1"), "Y") << "put back";
            EXPECT_EQ(selectedOf("2"), "Y");
            // A refusal shows the back end's failReason word for word. A transport failure has no
            // reason to show, so the general network message is expected.
            EXPECT_TRUE(hasToast(failure.reason.value_or("网络请求失败,请检查你的网络")));
            if (tick == Tick::Shop) {
                // The shop keeps a selected flag of its own besides those of its lines, and a
                // failed shop tick must restore that too.
                EXPECT_EQ(screen->modelSCInfoComposed()->shopInfoList[0].shop->shopIsAllSelected, "Y");
            }
            // Each round needs its own screen. The old one is popped and its transition ended
            // before it is replaced, so the next openCart starts from a fresh load.
            navigation->popToRootViewControllerAnimated(false);
            UIViewController::finishTransitionsInFlight();
            screen = std::make_shared<TLFSCHomeVC>();
        }
    }
}

TEST_F(TLFSCHomeVCCallBackTest, SelectAllReachesOverseasMainLinesOnlyWithOverseasParameters)
{
    for (bool withOverseas : { false, true }) {
        SCOPED_TRACE(withOverseas);
        openCart(true);
        ASSERT_TRUE(row("9"));
        // The two objects are the parameters for the ordinary and the overseas cart. With the
        // second left empty, line "9" must stay at "N" and the overseas path must get no request.
        screen->viewZongJi()->blockSCAllSelected(
            Json { { "checkStatus", 1 } }, withOverseas ? Json { { "checkStatus", 1 } } : Json(), true);
        EXPECT_EQ(selectedOf("9"), withOverseas ? "Y" : "N");
        settle();
        EXPECT_EQ(bodies(cartOpsSelectPath).size(), 1u);
        EXPECT_EQ(bodies(cartOpsOverseasSelectPath).size(), withOverseas ? 1u : 0u);
        navigation->popToRootViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
        screen = std::make_shared<TLFSCHomeVC>();
    }
}

TEST_F(TLFSCHomeVCCallBackTest, ATickTheQueueRefusesChangesNothing)
{
    openCart();
    // Four slow changes hold every permit of the queue.
    auto isHolding = holdReplies("/mobile/order/cart/cartModify.jsp");
    // The differing n keeps the four bodies distinct, so none can be dropped as a repeat of
    // another and leave a permit free.
    for (int count = 1; count <= 4; ++count)
        screen->req_SCQueryInfo_URL_Type(TLSCReqInfoTypeModify, Json { { "n", count } }, false);
    cellOf("1")->blockBtnSelectProd(nullptr, false);
    // Confirms that the queue really was full when the tick was made; without this the checks
    // below would not be about a refusal.
    EXPECT_FALSE(TLFSCHomeNetWorkManager::scHomeNetWorkManager()->canAddRequest());
    EXPECT_EQ(selectedOf("1"), "Y");
    EXPECT_FALSE(screen->isManualChoice());
    // Once the four changes finish, permits are free again. The select path still has no request
    // after settle, so the refused tick was dropped and not kept for later.
    letHeldRepliesGo(*isHolding);
    settle();
    EXPECT_TRUE(bodies(cartOpsSelectPath).empty());
}

TEST_F(TLFSCHomeVCCallBackTest, OneLineMovesAndDeletesAreBusyUntilTheySucceed)
{
    openCart();
    auto first = row("1");
    Json params { { "cartDelList", Json::array({ { { "commerceItemID", "1" } } }) } };
    cellOf("1")->blockDeleted(first, params, false);
    // The first call has marked the line busy, so this repeat is ignored and only one request goes
    // out.
    cellOf("1")->blockDeleted(first, params, false);
    EXPECT_TRUE(first->isNowAddCollectionOrDelete);
    settle();
    EXPECT_EQ(bodies("/mobile/order/cart/cartDel.jsp"), std::vector<Json> { params });
    EXPECT_TRUE(hasToast("删除成功"));
    // Success clears the mark on the same row object the test has held since before the request.
    EXPECT_FALSE(first->isNowAddCollectionOrDelete);

    // A guest is sent to log in; the line stays busy until the cart is built again.
    auto second = row("2");
    // Nobody has logged in here, so the move opens the login screen and posts nothing, yet it
    // still marks the line busy. That mark is why the delete on the next line is ignored.
    cellOf("2")->blockCollected(second, Json { { "goodsList", "x" } }, false);
    cellOf("2")->blockDeleted(second, Json { { "cartDelList", "y" } }, false);
    settle();
    EXPECT_EQ(ScreenStandIns::log(), std::vector<std::string> { "TLFLoginVC init" });
    EXPECT_TRUE(second->isNowAddCollectionOrDelete);
    EXPECT_TRUE(bodies("/mobile/order/cart/cartEditCollect.jsp").empty());
    // The requests were not cleared since the first half, so the one counted here is the delete of
    // line "1".
    EXPECT_EQ(bodies("/mobile/order/cart/cartDel.jsp").size(), 1u);
}

TEST_F(TLFSCHomeVCCallBackTest, EditModeSendsOneOperationPerCartAndAGuestCannotMove)
{
    struct Case {
        bool isMove;
        std::vector<std::string> paths;
    };
    const Case cases[] = {
        { false, { "/mobile/order/cart/cartDel.jsp", "/mobile/haiwaigou/cart/cartDel.jsp" } },
        { true, {} },
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.isMove);
        // The default replies cover this operation for the ordinary cart only, so the overseas
        // path gets its own.
        reply("/mobile/haiwaigou/cart/cartEditCollect.jsp", Json { { "isSuccess", "Y" } });
        openCart(true);
        screen->btnEditShopCart(nullptr);
        ASSERT_TRUE(screen->isEditing());
        screen->viewZongJi()->blockSCAllSelectedForEditing(true);
        if (each.isMove)
            screen->viewZongJi()->blockMove2Collection();
        else
            screen->viewZongJi()->blockDelete();
        // For the delete case this is 2 * 2 = 4 paths: one delete for each cart, and cart queries
        // that the loop below leaves out. For the guest's move it is 0.
        waitForPaths(each.paths.size() * 2);
        std::vector<std::string> changes;
        for (const auto& path : paths())
            if (path.find("cartQueryV2") == std::string::npos)
                changes.push_back(path);
        // Both lists are sorted because the order in which the two carts' requests arrive is not
        // part of what is checked.
        std::sort(changes.begin(), changes.end());
        auto expected = each.paths;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(changes, expected);
        // The move case expects no paths and one log entry, the login. The delete case expects an
        // empty log, so a guest may delete without logging in.
        EXPECT_EQ(ScreenStandIns::log().size(), each.paths.empty() ? 1u : 0u) << "the login sheet";
        settle();
        navigation->popToRootViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
        screen = std::make_shared<TLFSCHomeVC>();
    }
}

TEST_F(TLFSCHomeVCCallBackTest, CheckoutWaitsForChangesInFlight)
{
    logIn();
    openCart();
    // The answer is a refusal; the test looks only at whether and when this request goes out.
    reply("/mobile/order/checkout/moveToCheckout.jsp", Json { { "isSuccess", "N" } });
    auto isHolding = holdReplies(cartOpsSelectPath);
    cellOf("1")->blockBtnSelectProd(nullptr, false);
    // The tick has to be counted as in flight before checkout is pressed. With nothing in flight
    // the checkout goes out at once, as the second part of the test shows.
    ASSERT_TRUE(TestSupport::runUntil([&] { return screen->operationsInFlight() > 0; }));
    screen->viewZongJi()->blockSCQuJieSuan();
    EXPECT_TRUE(screen->isClickQJSWhileWaitHTTPCallBack());
    // HUD is a weak reference, so lock gives null once the indicator is gone; the same call below
    // checks that it was taken down.
    EXPECT_NE(screen->HUD.lock(), nullptr);
    EXPECT_TRUE(bodies("/mobile/order/checkout/moveToCheckout.jsp").empty());
    letHeldRepliesGo(*isHolding);
    settle();
    // The first settle handles the released reply, the clock step makes delayed work fall due, and
    // the second settle carries out whatever that work starts.
    Clock::advance(1);
    settle();
    EXPECT_FALSE(screen->isClickQJSWhileWaitHTTPCallBack()) << "the last reply ends the wait";
    EXPECT_EQ(screen->HUD.lock(), nullptr);
    EXPECT_EQ(bodies("/mobile/order/checkout/moveToCheckout.jsp").size(), 1u) << "and the checkout follows";

    // Cleared so that the count of 1 below belongs to this second press alone.
    backEnd.clearRequests();
    screen->viewZongJi()->blockSCQuJieSuan();
    settle();
    EXPECT_EQ(bodies("/mobile/order/checkout/moveToCheckout.jsp").size(), 1u) << "nothing in flight: at once";

    // A guest logs in first.
    TLFUserInfo::shared()->baseInfo->isLogined = false;
    backEnd.clearRequests();
    ScreenStandIns::reset();
    screen->viewZongJi()->blockSCQuJieSuan();
    settle();
    EXPECT_EQ(ScreenStandIns::log(), std::vector<std::string> { "TLFLoginVC init" });
    EXPECT_TRUE(paths().empty());
}

TEST_F(TLFSCHomeVCCallBackTest, PromotionSheetAddsTheShopAndLine)
{
    openCart();
    auto promotion = std::make_shared<TLMShopPromModel>();
    cellOf("1")->blockXiuGaiYouHui({ promotion }, false);
    auto content = shown<TLCSCHomeYouHuiView>("TLCSCHomeYouHuiView");
    ASSERT_TRUE(content);
    // The sheet hands over only the promotion's two fields. The screen adds shippingId from shop
    // G1 and commerceItemId from the line whose cell opened the sheet; note that this request
    // spells the key differently from the commerceItemID used for ticks and deletes.
    content->blockOK2Choice(Json { { "promotionId", "P9" }, { "businessType", "1" } });
    Clock::advance(1);
    settle();
    const Json expected { { "promotionId", "P9" }, { "businessType", "1" }, { "shippingId", "G1" },
        { "commerceItemId", "1" } };
    EXPECT_EQ(bodies("/mobile/order/cart/applyShopPromo.jsp"), std::vector<Json> { expected });

    // Closed without a choice: nothing is sent.
    backEnd.clearRequests();
    cellOf("1")->blockXiuGaiYouHui({ promotion }, false);
    // An empty object is how the sheet reports that it was closed without a choice.
    shown<TLCSCHomeYouHuiView>("TLCSCHomeYouHuiView")->blockOK2Choice(Json());
    Clock::advance(1);
    settle();
    EXPECT_TRUE(paths().empty());
}

TEST_F(TLFSCHomeVCCallBackTest, WarrantyRefreshGoesThroughTheQueueOnce)
{
    openCart();
    // The delay keeps the first refresh in flight while the next sheet is opened and closed, which
    // is what makes the second refresh a duplicate of one still pending.
    backEnd.route("POST", queryPath,
        FakeReply { .body = cartReply(Json::array({ shop("G1", Json::array({ line("1") })) })).dump(),
            .delayMilliseconds = 200 });
    auto warranty = std::make_shared<TLMSCWarrantyInfosModel>();
    // The first round reports no change and must not refresh, the second sends the query, and the
    // third asks for the same query again and is dropped. One path in total is therefore expected.
    for (bool isChanged : { false, true, true }) {
        cellOf("1")->blockXiuGaiYanBao({ warranty }, false);
        auto content = shown<TLCSCHomeYanBaoView>("TLCSCHomeYanBaoView");
        ASSERT_TRUE(content);
        content->blockOK2Purchase(isChanged);
        Clock::advance(1);
        // Waits only until the sheet has gone, so that the next round finds its own sheet and not
        // the old one. A settle here would let the delayed reply finish, and the third round would
        // no longer overlap with it.
        TestSupport::runUntil([&] { return !UIDriver::findByClass(screen->view(), "TLCSCHomeYanBaoView"); }, 1);
    }
    settle();
    EXPECT_EQ(paths(), std::vector<std::string> { queryPath }) << "a second identical refresh is dropped";
    EXPECT_EQ(screen->HUD.lock(), nullptr);
}

TEST_F(TLFSCHomeVCCallBackTest, SmallRowsOpenTheirPages)
{
    openCart();
    auto freight = TLCSCHomeDefaultCell::scHomeDefaultCellInTableView(*screen->sbTableView);
    screen->funcFreightCellResponseToEvents(freight);
    freight->block2FreightDetail();
    UIViewController::finishTransitionsInFlight();
    auto page = std::dynamic_pointer_cast<TLWebViewController>(navigation->topViewController());
    ASSERT_TRUE(page);
    // A prefix check: rfind with position 0 can match only at the start, so whatever follows the
    // page name in the address does not matter.
    EXPECT_EQ(page->strCurUrl.rfind(backEnd.baseURL() + "/freight_note.html", 0), 0u);
    EXPECT_EQ(page->title, "运费说明");
    navigation->popViewControllerAnimated(false);
    UIViewController::finishTransitionsInFlight();

    // The goods page from a line carries the cart's page source.
    cellOf("1")->blockProdDetail(row("1")->modelSCGoods(), false);
    UIViewController::finishTransitionsInFlight();
    auto log = ScreenStandIns::log();
    // Searched for and not compared as a whole, because the log also holds other entries for the
    // same screen.
    EXPECT_NE(std::find(log.begin(), log.end(), "TLFPTGoodsDetailController.enumPageSource=2"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "TLFPTGoodsDetailController.goodsNo=P1"), log.end());
    navigation->popViewControllerAnimated(false);
    UIViewController::finishTransitionsInFlight();

    // The exchange-buy sheet of a category promotion toasts its limit.
    auto promotionRow = std::make_shared<TLFSCGoodsPlugModel>();
    promotionRow->enumModelType = TLFSCGoodsPlugModel::categoryPromotionRow;
    promotionRow->aryGeneralPromotions = { std::make_shared<TLMSCShopPromAddModel>() };
    auto promotionCell = TLCSCHomePromCell::scHomePromCellInTableView(*screen->sbTableView);
    promotionCell->setModelGoodsPlug(promotionRow);
    screen->funcPromCellResponseToEvents(promotionCell, NSIndexPath::indexPathForRow(0, 0));
    promotionCell->blockSelectYouHuiCouDan(0, "", "换购");
    auto exchange = shown<TLCSCHuanGouView>("TLCSCHuanGouView");
    ASSERT_TRUE(exchange);
    exchange->blockCantSelectToast("2", 2);
    EXPECT_TRUE(hasToast("最多可换购 2 件"));
}

TEST_F(TLFSCHomeVCCallBackTest, EmptyCartButtonsOpenOnlyWebLinks)
{
    openCart();
    auto cell = TLCSCHomeCartEmptyCell::scHomeCartEmptyCellInTableView(*screen->sbTableView, 310);
    screen->funcHomeEmptyCellResponseToEvents(cell);
    const std::string web = backEnd.baseURL() + "/sale";
    // The order matters: the web link comes last because the page it pushes stays on top. Placed
    // earlier, it would make the refused links after it look as if they had opened.
    for (const std::string& url :
        { std::string(), std::string("javascript:alert(1)"), std::string("tulo://home"), web }) {
        SCOPED_TRACE(url);
        auto promotion = std::make_shared<TLMSCEmptyPromModel>();
        promotion->prometionURL = url;
        promotion->prometionTitle = "大促";
        // The cell is wired once, before the loop. The button reads the promotion the screen holds
        // at the moment of the press, so replacing it here is enough.
        screen->modelSCEmptyProm = promotion;
        cell->blockBtnQG();
        UIViewController::finishTransitionsInFlight();
        auto page = std::dynamic_pointer_cast<TLWebViewController>(navigation->topViewController());
        EXPECT_EQ(page != nullptr, url == web);
    }
    // One pop is enough, as only the web link pushed a page.
    navigation->popViewControllerAnimated(false);
    UIViewController::finishTransitionsInFlight();

    // Set to true first, so that the false checked below can only come from the button's handler.
    TLBAppInfo::shared()->isFromGoodsDetail = true;
    cell->blockBtnKanShouCang();
    ASSERT_EQ(ScreenStandIns::log().size(), 1u);
    EXPECT_EQ(ScreenStandIns::log()[0].rfind("TLFJumpToMyTulo pushToMyTulosVC:", 0), 0u);
    EXPECT_FALSE(TLBAppInfo::shared()->isFromGoodsDetail);
}

TEST_F(TLFSCHomeVCCallBackTest, RowEventsOfAGoneScreenDoNothing)
{
    openCart();
    // The cell and the row are held here so that they outlive the screen and their blocks can
    // still be called.
    auto cell = cellOf("1");
    auto goods = row("1");
    WeakRef<TLFSCHomeVC> weakScreen = screen;
    navigation->popToRootViewControllerAnimated(false);
    UIViewController::finishTransitionsInFlight();
    // The fixture's own reference must go as well, or the screen would live on and the calls below
    // would reach it.
    screen = nullptr;
    settle();
    cell->blockBtnSelectProd(nullptr, false);
    cell->blockDeleted(goods, Json { { "cartDelList", "z" } }, false);
    settle();
    // The cell and its blocks still exist at this point, so an expired reference also proves that
    // they do not own the screen.
    EXPECT_TRUE(weakScreen.expired());
    EXPECT_TRUE(paths().empty());
    // Fills the fixture's member again, so that it is not null when the test ends.
    screen = std::make_shared<TLFSCHomeVC>();
}

}

namespace {

TEST_F(TLFSCHomeVCCallBackTest, UnfoldingGuessYouLikeScrollsToTheEndAndFoldingDoesNot)
{
    Json lines = Json::array();
    for (int index = 1; index <= 8; ++index)
        lines.push_back(line(std::to_string(index)));
    reply(queryPath, cartReply(Json::array({ shop("G1", lines) })));
    open();
    auto table = screen->sbTableView;
    auto guessView = screen->viewGuessView();
    ASSERT_TRUE(guessView && guessView->blockShowPromGoods);
    auto fold = std::make_shared<TLBButton>();
    // Taken before unfolding, since the expected offset starts from the folded height.
    double height = table->contentSize().height;
    guessView->blockShowPromGoods(fold);
    // Unfolding adds 145 to the content, and the end is reached when the offset is content height
    // less table height. With a folded height of 900 and a table of 500 that is 900 + 145 - 500 =
    // 545; with a height of 300 it would be -55, which is raised to 0.
    EXPECT_DOUBLE_EQ(table->contentOffset().y, std::max(0.0, height + 145 - table->frame().size.height));

    auto offset = table->contentOffset();
    // The button's selected state tells the block which way to go: unselected unfolds, selected
    // folds.
    fold->setSelected(true);
    guessView->blockShowPromGoods(fold);
    EXPECT_EQ(table->contentOffset(), offset);
}

TEST_F(TLFSCHomeVCCallBackTest, AWarrantyRefreshTheQueueRefusesTakesTheIndicatorDownAtOnce)
{
    openCart();
    auto isHolding = holdReplies("/mobile/order/cart/cartModify.jsp");
    for (int count = 1; count <= 4; ++count)
        screen->req_SCQueryInfo_URL_Type(TLSCReqInfoTypeModify, Json { { "n", count } }, false);
    cellOf("1")->blockXiuGaiYanBao({ std::make_shared<TLMSCWarrantyInfosModel>() }, false);
    shown<TLCSCHomeYanBaoView>("TLCSCHomeYanBaoView")->blockOK2Purchase(true);
    // The sheet's close runs the refresh; the check comes before any of the held changes can report.
    Clock::advance(1);
    // Shows that the queue is still full, so the refresh was refused and not merely slow.
    EXPECT_FALSE(TLFSCHomeNetWorkManager::scHomeNetWorkManager()->canAddRequest());
    EXPECT_FALSE(screen->isClickQJSWhileWaitHTTPCallBack());
    auto indicator = screen->HUD.lock();
    // The indicator may be gone, hidden or nearly faded out; any of these counts as down, so the
    // check does not depend on how far its removal has got.
    EXPECT_TRUE(!indicator || indicator->isHidden() || indicator->alpha() < 0.1) << "not left swallowing touches";
    letHeldRepliesGo(*isHolding);
    settle();
}

}

// The shop coupon views, recording how the cart builds them.
class CartCouponViewStandIn : public UIView {
    TULO_OBJECT(CartCouponViewStandIn, UIView)
public:
    static std::vector<std::string>& calls()
    {
        // One list serves all instances and lasts for the whole run, so a test must clear it
        // before it counts calls.
        static std::vector<std::string> made;
        return made;
    }
};

TULO_REGISTER_CLASS(CartCouponViewStandIn,
    TULO_METHOD("initWithFrame:titleStr:productType:",
        [](CartCouponViewStandIn&, const Values& arguments) {
            // The handlers only record their arguments. The leading "title" or "content" tells
            // afterwards which of the two initialisers was called.
            CartCouponViewStandIn::calls().push_back("title " + ScreenStandIns::describe(arguments));
            return Value();
        }),
    TULO_METHOD("initWithFrame:modelTicket:", [](CartCouponViewStandIn&, const Values& arguments) {
        CartCouponViewStandIn::calls().push_back("content " + ScreenStandIns::describe(arguments));
        return Value();
    }))

namespace {

TEST_F(TLFSCHomeVCCallBackTest, ShopCouponsOpenTheirSheetForALoggedInUser)
{
    ClassInfo info;
    info.name = "TLFGetYouHuiQuanView";
    info.superclassName = "UIView";
    info.factory = [] { return std::make_shared<CartCouponViewStandIn>(); };
    ClassRegistry::shared().replaceForTesting(std::move(info));
    CartCouponViewStandIn::calls().clear();
    reply("/mobile/product/canGetTickets.jsp", Json { { "isSuccess", "Y" }, { "merchantName", "好店" } });
    openCart();

    header(0)->blockLingQuan("M7");
    EXPECT_EQ(ScreenStandIns::log(), std::vector<std::string> { "TLFLoginVC init" }) << "a guest logs in first";

    logIn();
    header(0)->blockLingQuan("M7");
    settle();
    // The requests were not cleared between the two presses, so a count of 1 also shows that the
    // guest's press sent nothing.
    ASSERT_EQ(bodies("/mobile/product/canGetTickets.jsp").size(), 1u);
    auto sent = bodies("/mobile/product/canGetTickets.jsp")[0];
    EXPECT_EQ(sent["productType"], 1);
    // Only this value comes from the block's argument; productType and areaId are added on the way
    // to the request.
    EXPECT_EQ(sent["merchantId"], "M7");
    EXPECT_EQ(sent["areaId"], "1101");
    ASSERT_EQ(CartCouponViewStandIn::calls().size(), 2u);
    // The name in the title is the reply's merchantName, and the 1 after it matches the
    // productType that was sent.
    EXPECT_EQ(CartCouponViewStandIn::calls()[0], "title [0,0,320.0,63] 好店 1");
    // Only the start is compared, which leaves the height of the content view open.
    EXPECT_EQ(CartCouponViewStandIn::calls()[1].rfind("content [0,0,320.0,", 0), 0u);

    // Closing the sheet loads the cart again: these replies are the separate carts', so the overseas one follows.
    backEnd.clearRequests();
    auto sheet = shown<TLCActionSheet>("TLCActionSheet");
    ASSERT_TRUE(sheet);
    sheet->close(nullptr);
    Clock::advance(1);
    settle();
    // Compared as a whole, so the ordinary cart's query must come first and the overseas one
    // second, with nothing else sent.
    EXPECT_EQ(paths(), (std::vector<std::string> { queryPath, "/mobile/haiwaigou/cart/cartQueryV2.jsp" }));
}

}
