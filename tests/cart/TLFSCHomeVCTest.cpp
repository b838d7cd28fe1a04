/*
 * Opens the cart as a tab or as a pushed page, feeds it replies, and checks layout, checkout mode,
 * edit mode, scrolling and the road to checkout. Several tests put a cart in place with applyReply
 * or addSCModel and then call the screen's table and button methods directly. Others go through
 * the scripted back end and hold a reply there to keep an operation open while a button is
 * pressed. The user defaults, the app info and the screen log are shared between carts, so loops
 * over cases reset what they read and close one cart before opening the next.
 */
#include "tests/cart/CartScreenFixture.h"

#include "src/analytics/tables/TLFSCHomeMaiMa.h"
#include "src/cart/TLFSCGoodsPlugModel.h"
#include "src/cart/TLFSCInfoPlugModel.h"
#include "src/cart/TLMSCGoodsModel.h"
#include "src/cart/TLMSCInfoModel.h"
#include "src/cart/views/TLCSCHomeGuessLikeView.h"
#include "src/cart/views/TLCSCHomeZongJiView.h"
#include "src/cart/views/TLCSCJieSuanSelectView.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBTool.h"
#include "src/network/TLCNetworkManager.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

namespace {

class CartScreen : public CartScreenTest {
protected:
    // The tab's cart with one shop of twelve goods lines, "c0"…"c11" (SKUs "s0"…"s11"): more than one screen holds.
    Ref<TLFSCHomeVC> openCartOfTwelveLines()
    {
        auto cart = openTabCart();
        // The cart id and the SKU carry the same index, so one line can be found as "c7" or as
        // "s7".
        std::vector<Json> lines;
        for (int index = 0; index < 12; ++index)
            lines.push_back(lineJson("c" + std::to_string(index), "s" + std::to_string(index)));
        applyReply(cart, cartWithShops({ shopJson("店铺一", lines) }));
        return cart;
    }
};

// The numbers come from a totals bar of 46 and a tab bar of 49. A tab cart with goods keeps 46 +
// 49 = 95 free under the list, an empty one 49, as its totals bar is hidden; a pushed cart has no
// tab bar and keeps 46 or 0. The bar's position does not depend on its being hidden: 568 − 46 − 49
// = 473 in the tab, 568 − 46 = 522 when pushed.
TEST_F(CartScreen, TabAndPushedCartsDifferInInsetsBarBackButtonAndTabBar)
{
    struct Case {
        const char* name;
        bool pushed;
        bool empty;
        double bottomInset;
        double barY;
        bool backHidden;
        const char* tabBar;
    };
    // The screen is 568 points high.
    const Case cases[] = {
        { "tab cart with goods", false, false, 95, 568 - 46 - 49, true,
            "TPTabBarManager showBottomView:animation: true true" },
        { "tab cart, empty", false, true, 49, 568 - 46 - 49, true,
            "TPTabBarManager showBottomView:animation: true true" },
        { "pushed cart with goods", true, false, 46, 568 - 46, false,
            "TPTabBarManager showBottomView:animation: false true" },
        { "pushed cart, empty", true, true, 0, 568 - 46, false,
            "TPTabBarManager showBottomView:animation: false true" },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Cleared before the cart opens, so that the last tab bar entry read below was logged by
        // this row.
        ScreenStandIns::reset();
        auto cart = row.pushed ? openPushedCart() : openTabCart();
        applyReply(cart, row.empty ? emptyCart() : cartWithShops({ shopJson("店铺一", { lineJson("c1", "s1") }) }));
        EXPECT_EQ(cart->sbTableView->contentInset().bottom, row.bottomInset);
        auto bar = cart->viewZongJi();
        EXPECT_EQ(bar->frame().origin.y, row.barY);
        EXPECT_EQ(bar->isHidden(), row.empty);
        EXPECT_EQ(cart->superNavBarView->btnLeft()->isHidden(), row.backHidden);
        auto tabBar = TestSupport::entriesStartingWith(ScreenStandIns::log(), "TPTabBarManager");
        // Stops the test when nothing was logged, since back() must not be called on an empty
        // list.
        ASSERT_FALSE(tabBar.empty());
        // The last entry is the state the tab bar is left in; earlier calls during opening do not
        // matter.
        EXPECT_EQ(tabBar.back(), row.tabBar);
        closeCart();
    }
}

// An empty cart is one section with one row, and the row takes the height that is left over but at
// least 310. In the tab a guest would get 568 − 64 − 49 − 192 − 44 = 219 and a signed-in user 263,
// so both end at 310. The pushed cart at the end has enough room to show the sum itself.
TEST_F(CartScreen, EmptyCartShowsOneRowWithHeaderByLoginAndGuessLikeFooter)
{
    for (bool loggedIn : { false, true }) {
        SCOPED_TRACE(loggedIn ? "logged in" : "guest");
        // An empty id means a guest. It is set before the cart opens, and decides whether the
        // login banner of 44 points is the header.
        logIn(loggedIn ? "u1" : "");
        auto cart = openTabCart();
        // With this model the footer is 192 high. The pushed cart below has none and gets 0.0001,
        // the value the screen uses for no header or footer.
        cart->modelGuessLike = guessLike();
        applyReply(cart, emptyCart());
        auto& table = *cart->sbTableView;
        EXPECT_EQ(cart->numberOfSectionsInTableView(table), 1);
        EXPECT_EQ(cart->tableViewNumberOfRowsInSection(table, 0), 1);
        EXPECT_EQ(cart->tableViewHeightForHeaderInSection(table, 0), loggedIn ? 0.0001 : 44);
        EXPECT_EQ(cart->tableViewHeightForFooterInSection(table, 0), 192);
        EXPECT_TRUE(cart->tableViewViewForFooterInSection(table, 0));
        // 568 − 64 − 49 (tab bar) − 192 (guess-you-like) − 44 (guest banner) is below the floor.
        EXPECT_EQ(cart->tableViewHeightForRowAtIndexPath(table, { 0, 0 }), 310);
        EXPECT_TRUE(UIDriver::findByText(cart->view(), "此处略冷清..."));
        closeCart();
    }
    // Relies on the loop having ended with "u1" signed in: a guest's banner would take 44 points
    // from the expected 504.
    auto cart = openPushedCart();
    TLBAppInfo::shared()->isFromNavPush = true;
    applyReply(cart, emptyCart());
    // A pushed cart has no tab bar; without guess-you-like a signed-in user's row takes the rest: 568 − 64.
    EXPECT_EQ(cart->heightForEmptyCell(), 504);
    EXPECT_EQ(cart->tableViewHeightForFooterInSection(*cart->sbTableView, 0), 0.0001);
}

// A combined reply names the mode by goodsGroupType: "0" both, "1" ordinary, "2" overseas, "3"
// none. Separate carts are judged by which selectTotalCount is above zero: ordinary 0 with
// overseas 2 gives overseas, 1 with 1 gives both. The tariff flag is set in exactly the modes that
// include overseas goods.
TEST_F(CartScreen, RepliesSetCheckoutModeTariffAndTheCombinedSwitch)
{
    struct Case {
        const char* name;
        Json ordinary;
        Json overseas; // Null: none.
        TLSCJieSuanType mode;
        bool tariff;
    };
    auto combined = [](const char* group) {
        return Json { { "isZhuoyaInterface", "Y" }, { "goodsGroupType", group } };
    };
    const Case cases[] = {
        { "combined, both kinds", combined("0"), nullptr, TLSCJieSuanTypeBoth, true },
        { "combined, ordinary", combined("1"), nullptr, TLSCJieSuanTypeNormal, false },
        { "combined, overseas", combined("2"), nullptr, TLSCJieSuanTypeHaiWaiGou, true },
        { "combined, nothing", combined("3"), nullptr, TLSCJieSuanTypeNone, false },
        { "separate, overseas only", { { "selectTotalCount", 0 } }, { { "selectTotalCount", 2 } },
            TLSCJieSuanTypeHaiWaiGou, true },
        { "separate, both", { { "selectTotalCount", 1 } }, { { "selectTotalCount", 1 } }, TLSCJieSuanTypeBoth, true },
        { "separate, ordinary", { { "selectTotalCount", 3 } }, nullptr, TLSCJieSuanTypeNormal, false },
        { "separate, nothing", { { "selectTotalCount", 0 } }, nullptr, TLSCJieSuanTypeNone, false },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // The switch is kept in the user defaults and outlives a cart, so without this a combined
        // row would still be in force for the separate rows after it.
        TLBTool::setNSUserDefaultsBool(false, "kSCIsSwitch2ZhuoYa");
        auto cart = openTabCart();
        // The second argument marks the overseas cart. The mode is read after both models are in,
        // because it depends on the two counts together.
        if (!row.overseas.is_null())
            cart->addSCModel(infoModel(row.overseas), true);
        cart->addSCModel(infoModel(row.ordinary), false);
        EXPECT_EQ(cart->enumJieSuanType(), row.mode);
        EXPECT_EQ(cart->modelSCInfoComposed()->modelSCInfo()->isNeedShowGuanShui, row.tariff);
        closeCart();
    }

    // An unknown group keeps the mode; the switch is saved and read back at the next appearance.
    auto cart = openTabCart();
    cart->addSCModel(infoModel(combined("2")), false);
    // Group "9" follows group "2", so that keeping the overseas mode can be told apart from
    // falling back to none.
    cart->addSCModel(infoModel(combined("9")), false);
    EXPECT_EQ(cart->enumJieSuanType(), TLSCJieSuanTypeHaiWaiGou);
    EXPECT_TRUE(TLBTool::getNSUserDefaultsBoolForKey("kSCIsSwitch2ZhuoYa"));
    // This screen has received no reply of its own, so a true switch has to come from the saved
    // value.
    auto next = std::make_shared<TLFSCHomeVC>();
    next->initVariable();
    EXPECT_TRUE(next->isSwitch2ZhuoYa()) << "an appearance reads the saved switch";
    cart->addSCModel(infoModel({ { "isZhuoyaInterface", "N" } }), false);
    EXPECT_FALSE(TLBTool::getNSUserDefaultsBoolForKey("kSCIsSwitch2ZhuoYa"));
}

// maimaDataQueryHandle builds the tracking lists from the goods on show. Every shown line goes
// into the first list; the ticked ones are then split by kind, each kind with a list of SKUs and a
// list with count and price. Prices get two decimals: s1 with count 2 and totalPrice "9.9" becomes
// ";s1;2;9.90". s2 is not ticked and stays in the first list alone.
TEST_F(CartScreen, TrackedProductsAreTheShownGoodsLinesAndTheTickedOnesByKind)
{
    auto line = [](const char* skuID, const char* selected, long long count, const char* price, const char* overseas) {
        auto json = lineJson(std::string("c") + skuID, skuID);
        json["goodIsSelected"] = selected;
        json["goodsCount"] = count;
        json["totalPrice"] = price;
        json["isHaiWaiGoods"] = overseas;
        return json;
    };
    auto cart = openTabCart();
    // Overseas goods come here in the same reply as ordinary ones, so the split has to follow the
    // line's isHaiWaiGoods and not the cart it arrived in.
    applyReply(cart,
        cartWithShops({ shopJson("店铺一", { line("s1", "Y", 2, "9.9", "N"), line("s2", "N", 1, "5", "N") }),
            shopJson("店铺二", { line("s3", "Y", 1, "12.5", "Y") }) }));
    cart->maimaDataQueryHandle();
    auto& tracked = *cart->maiMa;
    EXPECT_EQ(tracked.aryMaiMaSkuID4SC, Json::array({ ";s1", ";s2", ";s3" }));
    EXPECT_EQ(tracked.aryMaiMaSkuID4Order, Json::array({ ";s1" }));
    EXPECT_EQ(tracked.aryMaiMa4SYT, Json::array({ ";s1;2;9.90" }));
    EXPECT_EQ(tracked.aryHWGMaiMaSkuID4Order, Json::array({ ";s3" }));
    EXPECT_EQ(tracked.aryHWGMaiMa4SYT, Json::array({ ";s3;1;12.50" }));
}

// Ticked rows become request parameters under one key for each cart. A move names commerceItemID,
// goodsNo and skuID, a delete just commerceItemID. Accessories are not named in the parameters,
// yet they leave together with their main line.
TEST_F(CartScreen, EditModeParametersTakeTickedLinesWithTheirAccessories)
{
    auto cart = openTabCart();
    Json main = lineJson("c1", "s1");
    main["goodsNo"] = "g1";
    main["peijianGoodsList"] = Json::array({ lineJson("a1", "sa1"), lineJson("a2", "sa2") });
    Json overseasLine = lineJson("h1", "sh1");
    overseasLine["isHaiWaiGoods"] = "Y";
    auto shops
        = cartWithShops({ shopJson("店铺一", { main, lineJson("c2", "s2") }), shopJson("海外店", { overseasLine }) });
    applyReply(cart, shops);
    cart->btnEditShopCart(nullptr);
    ASSERT_TRUE(cart->isEditing());
    EXPECT_EQ(UIDriver::textOf(cart->superNavBarView->btnRight()), "完成");
    // Tick the first main line and the overseas line.
    for (auto& list : cart->aryModelSCInfo) {
        for (auto& row : list.rows) {
            // A row may have no goods model, so this is checked first; the empty id then matches
            // neither ticked line and the row stays unticked.
            auto id = row->modelSCGoods() ? row->modelSCGoods()->commerceItemID : "";
            row->isSelectedCell = id == "c1" || id == "h1";
        }
    }

    // True asks for the move to favourites, false further down for the delete. The call does more
    // than return parameters: it also fills the two caches checked below, with the rows that stay
    // when the request succeeds.
    auto params = cart->paramsForRequestAddGoods2CollectionOrDelete(true);
    EXPECT_EQ(params,
        (Json { { "kCollectionOrDeleteParams4Normal",
                    { { "goodsList", { { { "commerceItemID", "c1" }, { "goodsNo", "g1" }, { "skuID", "s1" } } } } } },
            { "kCollectionOrDeleteParams4HaiWaiGou",
                { { "goodsList", { { { "commerceItemID", "h1" }, { "goodsNo", "" }, { "skuID", "sh1" } } } } } } }));
    // The first shop keeps only the line that was not ticked; its accessories leave with the ticked one; the
    // overseas shop is gone.
    ASSERT_EQ(cart->aryCache2CollectionOrDeleteOfGoods.size(), 1u);
    // A "-" would mark a row without goods, so the comparison also shows that no such row was
    // kept.
    std::vector<std::string> kept;
    for (auto& row : cart->aryCache2CollectionOrDeleteOfGoods[0].rows)
        kept.push_back(row->modelSCGoods() ? row->modelSCGoods()->commerceItemID : "-");
    EXPECT_EQ(kept, std::vector<std::string> { "c2" });
    EXPECT_EQ(cart->aryCache2CollectionOrDeleteOfIndexPath.size(), 2u);

    // With the combined back end the overseas line goes with the ordinary ones; deletes name only the line.
    shops["isZhuoyaInterface"] = "Y";
    // Applying a reply in edit mode keeps the ticks: c1 and h1 are named again below without
    // having been ticked a second time.
    applyReply(cart, shops);
    EXPECT_EQ(cart->paramsForRequestAddGoods2CollectionOrDelete(false),
        (Json { { "kCollectionOrDeleteParams4Normal",
            { { "cartDelList", { { { "commerceItemID", "c1" } }, { { "commerceItemID", "h1" } } } } } } }));

    cart->btnEditShopCart(nullptr);
    EXPECT_FALSE(cart->isEditing());
    EXPECT_EQ(UIDriver::textOf(cart->superNavBarView->btnRight()), "编辑");
}

// The edit button is ignored while a query is out, whether it began with the loading view or with
// a pull-down. Holding the reply keeps the query open for as long as the button is tried.
TEST_F(CartScreen, EditButtonWaitsForRunningQueries)
{
    auto cart = openTabCart();
    auto shops = cartWithShops({ shopJson("店铺一", { lineJson("c1", "s1") }) });
    applyReply(cart, shops);
    auto editTitle = [&] { return UIDriver::textOf(cart->superNavBarView->btnRight()); };
    // Sets the query route and, when not holding, also lets the waiting reply go. The route is
    // replaced first, so that a query sent after the release finds a reply that is not held.
    auto holdQuery = [&](bool isHeld) {
        backEnd.route(
            "POST", "/mobile/order/cart/cartQueryV2.jsp", FakeReply { .body = shops.dump(), .isHeld = isHeld });
        if (!isHeld)
            backEnd.releaseHeldReplies();
    };
    // A query with its loading view, then a pull-down, each still waiting for its reply.
    for (bool isPull : { false, true }) {
        SCOPED_TRACE(isPull ? "pull-down" : "loading view");
        holdQuery(true);
        if (isPull)
            cart->didBeginLoadData(*cart->sbTableView->pullDownView);
        else
            cart->requestSimultaneously4Normal_HaiWaiGou();
        // The query has to be under way before the button is pressed, as the refusal depends on
        // it.
        ASSERT_TRUE(sentWithin(1));
        cart->btnEditShopCart(nullptr);
        EXPECT_EQ(editTitle(), "编辑");
        holdQuery(false);
        settle();
    }
    cart->btnEditShopCart(nullptr);
    EXPECT_EQ(editTitle(), "完成");
    // The next appearance ends edit mode.
    cart->viewWillAppear(false);
    EXPECT_EQ(editTitle(), "编辑");
}

// updateTableViewVisualScope looks for the line queued in maryForComItemID and empties that list
// whether or not it scrolls. It leaves the offset alone when the row is fully in view, was not
// visible before or is no longer in the cart. Otherwise it centres the row, as far as the end of
// the list allows.
TEST_F(CartScreen, ChangedRowStaysInView)
{
    auto cart = openCartOfTwelveLines();
    auto& table = *cart->sbTableView;
    table.layoutIfNeeded();
    auto height = table.frame().size.height;
    // Searches the first shop by id instead of computing the index, since rows without goods may
    // stand between the lines. An unknown id gives an empty rectangle.
    auto rowRect = [&](const std::string& id) {
        const auto& rows = cart->modelSCInfoComposed()->shopInfoList[0].rows;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (rows[row]->modelSCGoods() && rows[row]->modelSCGoods()->commerceItemID == id)
                return table.rectForRowAtIndexPath({ 0, static_cast<long>(row) });
        }
        return CGRect {};
    };
    // Plays the change of one line: its id is queued, then the screen is told whether the row was
    // visible beforehand.
    auto keep = [&](const std::string& id, bool visible) {
        cart->maryForComItemID.push_back({ id, Json::array() });
        cart->updateTableViewVisualScope(visible);
        EXPECT_TRUE(cart->maryForComItemID.empty());
    };

    table.setContentOffset({ 0, 0 });
    keep("c0", true);
    EXPECT_EQ(table.contentOffset().y, 0) << "a row fully in view does not move";
    keep("c7", false);
    EXPECT_EQ(table.contentOffset().y, 0) << "a row that was not visible before is not followed";
    keep("gone", true);
    EXPECT_EQ(table.contentOffset().y, 0) << "a line no longer in the cart scrolls nowhere";

    auto middle = rowRect("c5");
    // Leaves just the last 10 points of the row at the top edge, so it is partly cut off and has
    // to move. With a row 100 high at 600 in a table 500 high, the list starts at 690 and centring
    // brings it to 600 − (500 − 100) / 2 = 400.
    table.setContentOffset({ 0, middle.origin.y + middle.size.height - 10 });
    keep("c5", true);
    EXPECT_EQ(table.contentOffset().y, middle.origin.y - (height - middle.size.height) / 2);

    table.setContentOffset({ 0, 0 });
    // Centring the last line would scroll past the content, so the offset stops at content height
    // minus table height.
    keep("c11", true);
    EXPECT_EQ(table.contentOffset().y, table.contentSize().height - height) << "clamped at the end";
}

// couDanAddedGoods names the goods and a reload does the scrolling, in deferred work that drain()
// lets run. A reload in edit mode neither scrolls nor forgets the goods; the first one outside
// uses them up.
TEST_F(CartScreen, GoodsAddedOnTheAddOnScreenComeToTheTopOnceOutsideEditMode)
{
    auto cart = openCartOfTwelveLines();
    auto& table = *cart->sbTableView;
    table.layoutIfNeeded();
    auto rowOf = [&](const std::string& sku) {
        const auto& rows = cart->modelSCInfoComposed()->shopInfoList[0].rows;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (rows[row]->modelSCGoods() && rows[row]->modelSCGoods()->skuID == sku)
                return static_cast<long>(row);
        }
        return -1L;
    };
    // The list cannot scroll past its end, so the target is the row's top or the last possible
    // offset, whichever is smaller. A row at 900 in content 1300 high with a table of 500 gives
    // 800.
    auto topOf = [&](long row) {
        auto most = table.contentSize().height - table.frame().size.height;
        return std::min(table.rectForRowAtIndexPath({ 0, row }).origin.y, most);
    };
    // Rows up to 2 follow another rule, tested at the end, so the goods must lie further down. The
    // -1 for a missing line fails here as well.
    ASSERT_GT(rowOf("s6"), 2);

    // In edit mode the goods wait; the first reload outside it brings them to the top.
    cart->btnEditShopCart(nullptr);
    cart->couDanAddedGoods("s6");
    cart->reloadData();
    drain();
    EXPECT_EQ(table.contentOffset().y, 0);
    // Leaving edit mode reloads the list by itself, so no reloadData() is needed before the offset
    // is checked.
    cart->btnEditShopCart(nullptr);
    drain();
    EXPECT_EQ(table.contentOffset().y, topOf(rowOf("s6")));

    // Only once: a later reload leaves the list where the person put it.
    table.setContentOffset({ 0, 0 });
    cart->reloadData();
    drain();
    EXPECT_EQ(table.contentOffset().y, 0);

    // The first shop's second and third rows show from the top of the shop.
    for (long row : { 1L, 2L }) {
        auto sku = cart->modelSCInfoComposed()->shopInfoList[0].rows[static_cast<std::size_t>(row)]->modelSCGoods();
        ASSERT_TRUE(sku);
        // Starts 300 points down, so that ending at the top of the shop takes a real scroll.
        table.setContentOffset({ 0, 300 });
        cart->couDanAddedGoods(sku->skuID);
        cart->reloadData();
        drain();
        EXPECT_EQ(table.contentOffset().y, topOf(0)) << "row " << row;
    }
}

// addSCModel changes the model at once while the table keeps its old rows until the deferred
// reload. In between the table may ask for rows and sections that the model no longer has. The
// answers must stay within bounds: height 0, and still a cell and a header view, because a table
// view cannot take a null cell.
TEST_F(CartScreen, DeferredReloadReadsNothingPastTheLists)
{
    auto cart = openTabCart();
    applyReply(cart,
        cartWithShops({ shopJson("一", { lineJson("c1", "s1"), lineJson("c2", "s2") }),
            shopJson("二", { lineJson("c3", "s3") }) }));
    auto& table = *cart->sbTableView;
    // A reply that leaves one shop with one line, applied while the table still holds the old rows.
    cart->addSCModel(infoModel(cartWithShops({ shopJson("一", { lineJson("c1", "s1") }) })), false);
    // Two bounds are tried: section 0 exists but has too few rows, while section 1 is gone
    // altogether.
    EXPECT_EQ(cart->tableViewHeightForRowAtIndexPath(table, { 0, 5 }), 0);
    EXPECT_EQ(cart->tableViewHeightForRowAtIndexPath(table, { 1, 0 }), 0);
    EXPECT_TRUE(cart->tableViewCellForRowAtIndexPath(table, { 1, 0 }));
    EXPECT_TRUE(cart->tableViewViewForHeaderInSection(table, 1));
}

// Follows quJieSuan from the checkout mode to the path, the reply and the screen that opens. The
// ordinary mode sends businessType 1, the overseas mode 7. An overseas refusal with failCode
// E00_OVERSEA_UNAUTHORIZE opens TLShouQuanVC in place of the order screen, and with nothing
// selected no request goes out.
TEST_F(CartScreen, CheckoutRoadByReply)
{
    // The screens that may open are replaced by ones that log the listed properties when they are
    // set, as "class.property=value". The screenLog strings in the table have this form.
    ScreenStandIns::replaceScreen("TLFPTTianXieDingDanVC", { "businessType", "maryTXDDProducts", "mary_Products" });
    ScreenStandIns::replaceScreen("TLFHaiWaiGouTXDingDanVC", { "maryTXDDProducts", "mary_Products", "prop27" });
    ScreenStandIns::replaceScreen("TLShouQuanVC", { "fromViewController" });
    struct Case {
        const char* name;
        TLSCJieSuanType mode;
        Json reply;
        const char* path; // Empty: nothing sent.
        const char* screenLog; // Empty: nothing opened.
    };
    const Case cases[] = {
        { "ordinary", TLSCJieSuanTypeNormal, { { "isSuccess", "Y" } }, "/mobile/order/checkout/moveToCheckout.jsp",
            "TLFPTTianXieDingDanVC.businessType=1" },
        { "overseas", TLSCJieSuanTypeHaiWaiGou, { { "isSuccess", "Y" } },
            "/mobile/haiwaigou/checkout/moveToCheckout.jsp", "TLFHaiWaiGouTXDingDanVC.prop27=购物车" },
        { "not authorised", TLSCJieSuanTypeHaiWaiGou,
            { { "isSuccess", "N" }, { "failCode", "E00_OVERSEA_UNAUTHORIZE" } },
            "/mobile/haiwaigou/checkout/moveToCheckout.jsp", "TLShouQuanVC.fromViewController=<TLFSCHomeVC>" },
        { "nothing selected", TLSCJieSuanTypeNone, { { "isSuccess", "Y" } }, "", "" },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        ScreenStandIns::reset();
        backEnd.clearRequests();
        // Both paths give the same reply, so a request on the wrong one is caught by the path
        // comparison and not by a missing answer.
        backEnd.route("POST", "/mobile/order/checkout/moveToCheckout.jsp", FakeReply { .body = row.reply.dump() });
        backEnd.route("POST", "/mobile/haiwaigou/checkout/moveToCheckout.jsp", FakeReply { .body = row.reply.dump() });
        auto cart = openPushedCart();
        // The combined back end names the checkout mode by its group.
        const char* group = row.mode == TLSCJieSuanTypeNormal ? "1" : row.mode == TLSCJieSuanTypeHaiWaiGou ? "2" : "3";
        cart->addSCModel(infoModel({ { "isZhuoyaInterface", "Y" }, { "goodsGroupType", group } }), false);
        // Opening the cart sends requests of its own; they are cleared so that the count and
        // front() below concern the checkout.
        backEnd.clearRequests();
        cart->quJieSuan();
        if (!*row.path) {
            // Nothing signals a request that is not sent, so some time has to pass before the
            // count of zero means anything.
            drain(0.5);
            EXPECT_EQ(backEnd.requestCount(), 0u);
            closeCart();
            continue;
        }
        ASSERT_TRUE(sentWithin(1));
        auto request = backEnd.requests().front();
        EXPECT_EQ(request.path, row.path);
        EXPECT_EQ(bodyOf(request)["businessType"], row.mode == TLSCJieSuanTypeNormal ? 1 : 7);
        // Taken by reference, so that the wait below sees entries logged while it runs.
        auto& log = ScreenStandIns::log();
        EXPECT_TRUE(TestSupport::runUntil([&] { return std::ranges::count(log, std::string(row.screenLog)) == 1; }))
            << testing::PrintToString(log);
        // Lets the push finish before the top screen is compared.
        drain(0.5);
        ASSERT_FALSE(ScreenStandIns::madeScreens().empty());
        EXPECT_EQ(navigation->topViewController(), ScreenStandIns::madeScreens().back());
        closeCart();
    }
}

// quJieSuanWithCond is handed the reply directly, without the network. A refusal with isActivated
// "N" presents a navigation controller for the verification, while a refusal for a changed cart
// shows the reply's own failReason in an alert with an empty title.
TEST_F(CartScreen, CheckoutRefusalsAskForVerificationOrWarnOfAChangedCart)
{
    auto cart = openPushedCart();
    cart->quJieSuanWithCond({ { "isSuccess", "N" }, { "isActivated", "N" } }, false);
    drain(0.5);
    auto presented = cart->presentedViewController();
    ASSERT_TRUE(presented);
    EXPECT_TRUE(presented->isKindOfClass("UINavigationController"));
    // Takes the verification away first, so that the second refusal starts with nothing presented
    // over the cart.
    cart->dismissViewControllerAnimated(false);
    drain(0.5);

    cart->quJieSuanWithCond(
        { { "isSuccess", "N" }, { "failReason", "您购物车商品发生了变化，请重新加载购物车。" } }, false);
    drain(0.5);
    auto alert = std::dynamic_pointer_cast<UIAlertView>(AlertPresenter::shared().topAlert());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, "");
    EXPECT_EQ(alert->message, "您购物车商品发生了变化，请重新加载购物车。");
    EXPECT_TRUE(UIDriver::tapAlertButton("确定"));
}

// Checkout pressed during a count change shows the indicator and waits for the change. The check
// request then goes out only with goods selected and if endCheckoutWait has not ended the wait
// meanwhile. In all three cases the indicator has to be gone at the end.
TEST_F(CartScreen, CheckoutWaitGoesOnOnlyWhenTheIndicatorLeavesWithGoodsSelected)
{
    const std::string checkPath = "/mobile/order/checkout/moveToCheckout.jsp";
    const std::string modifyPath = "/mobile/order/cart/cartModify.jsp";
    backEnd.route("POST", checkPath, FakeReply { .body = R"({"isSuccess":"N"})" });
    struct Case {
        const char* name;
        long long selected;
        bool endedByExpiry;
        bool checks;
    };
    const Case cases[] = {
        { "goods selected", 1, false, true },
        { "nothing selected", 0, false, false },
        { "operation expired", 1, true, false },
    };
    auto checks = [&] {
        auto sent = backEnd.requests();
        return std::ranges::count_if(sent, [&](const RecordedRequest& request) { return request.path == checkPath; });
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Json reply = cartWithShops({ shopJson("店铺一", { lineJson("c1", "s1") }) });
        reply["selectTotalCount"] = row.selected;
        // The opening query and the one after the count change both get this selectTotalCount, so
        // the number is the same whichever of them was applied last.
        backEnd.route("POST", "/mobile/order/cart/cartQueryV2.jsp", FakeReply { .body = reply.dump() });
        // Held, so that the count change is still in flight when the checkout button is pressed.
        backEnd.route("POST", modifyPath, FakeReply { .body = R"({"isSuccess":"Y"})", .isHeld = true });
        logIn("u1");
        auto cart = openPushedCart();
        // The checkout button while a count change waits for its reply.
        cart->req_SCQueryInfo_URL_Type(TLSCReqInfoTypeModify, Json { { "count", 2 } }, false);
        // blockSCQuJieSuan waits only behind an operation that is running, so the change has to be
        // counted before the button is pressed.
        ASSERT_TRUE(TestSupport::runUntil([&] { return cart->operationsInFlight() > 0; }));
        cart->viewZongJi()->blockSCQuJieSuan();
        ASSERT_TRUE(cart->HUD.lock());
        if (row.endedByExpiry)
            cart->endCheckoutWait();
        backEnd.route("POST", modifyPath, FakeReply { .body = R"({"isSuccess":"Y"})" });
        backEnd.releaseHeldReplies();
        // One reply leads to the next request: the change, then its query, then the checkout
        // check. Several rounds of network and run loop let this chain run out, which the rows
        // expecting no check need just as much.
        for (int round = 0; round < 3; ++round) {
            TestSupport::settleNetwork(5);
            drain(0.5);
        }
        EXPECT_FALSE(cart->HUD.lock());
        EXPECT_EQ(checks(), row.checks ? 1 : 0);
        backEnd.clearRequests();
        closeCart();
    }
}

// With both kinds selected no check is sent at once; a sheet asks which kind to check out.
// Meanwhile the totals bar moves down by its own height and the tab bar's, 46 + 49 = 95, so from
// 473 to 568, just below the screen. The choice sends the check for that kind and brings the bar
// back.
TEST_F(CartScreen, BothKindsSelectedOfferTheSplitSheet)
{
    backEnd.route(
        "POST", "/mobile/haiwaigou/checkout/moveToCheckout.jsp", FakeReply { .body = R"({"isSuccess":"N"})" });
    auto cart = openTabCart();
    Json combined = cartWithShops({ shopJson("店铺一", { lineJson("c1", "s1") }) });
    combined.update({ { "isZhuoyaInterface", "Y" }, { "goodsGroupType", "0" }, { "haiwaiCartSelectedCount", "2" },
        { "haiwaiCartAmount", "30.00" }, { "normalCartSelectedCount", "1" }, { "normalCartAmount", "9.90" } });
    applyReply(cart, combined);
    auto barY = cart->viewZongJi()->frame().origin.y;
    cart->quJieSuan();
    drain(1);
    auto root = window();
    EXPECT_TRUE(UIDriver::findByText(root, "海外购商品与其他商品请分开结算"));
    EXPECT_TRUE(UIDriver::findByText(root, "其它商品"));
    EXPECT_EQ(cart->viewZongJi()->frame().origin.y, barY + 46 + 49);
    auto choice = UIDriver::findByClass(root, "TLCSCJieSuanSelectView");
    ASSERT_TRUE(choice);
    // The cast rests on the search above, which found the view by this class name.
    auto& view = static_cast<TLCSCJieSuanSelectView&>(*choice);
    // True chooses the overseas goods, as the path checked next shows.
    view.blockJieSuanBtnClick(true);
    ASSERT_TRUE(sentWithin(1));
    EXPECT_EQ(backEnd.requests().front().path, "/mobile/haiwaigou/checkout/moveToCheckout.jsp");
    drain(1);
    EXPECT_EQ(cart->viewZongJi()->frame().origin.y, barY);
}

// viewWillAppear compares the signed-in user with the one the cart belongs to. For the same user
// nothing is dropped; for another one the models go and a new table is built, so that the goods of
// one person are not shown to the next.
TEST_F(CartScreen, AnotherUserDropsThePreviousCart)
{
    logIn("u1");
    auto cart = openTabCart();
    applyReply(cart, cartWithShops({ shopJson("店铺一", { lineJson("c1", "s1") }) }));
    // Holding this reference keeps the old table alive, so a new one cannot get the same address
    // and pass for it.
    auto oldTable = cart->sbTableView;
    cart->viewWillAppear(false);
    EXPECT_EQ(cart->sbTableView, oldTable) << "the same user keeps the cart";
    EXPECT_TRUE(cart->modelSCInfoComposed());
    logIn("u2");
    cart->viewWillAppear(false);
    EXPECT_FALSE(cart->modelSCInfoComposed());
    EXPECT_FALSE(cart->modelSCInfoNormal);
    EXPECT_NE(cart->sbTableView, oldTable);
    EXPECT_FALSE(UIDriver::findByText(cart->view(), "店铺一"));
}

// showNoNetWarningView does nothing while the network is there. Without it the table and the
// totals bar give way to superViewWarning, and hiddenNoNetWarningView takes the warning away and
// shows the table again.
TEST_F(CartScreen, NoNetworkShowsTheWarningInPlaceOfTheCart)
{
    auto cart = openTabCart();
    applyReply(cart, cartWithShops({ shopJson("店铺一", { lineJson("c1", "s1") }) }));
    cart->showNoNetWarningView();
    EXPECT_FALSE(cart->sbTableView->isHidden()) << "only without network";
    TLCNetworkManager::shareManager()->networkStatus = TLNetworkStatus::NotReachable;
    cart->showNoNetWarningView();
    EXPECT_TRUE(cart->sbTableView->isHidden());
    // The bar may be hidden or taken out of its parent; either way it is not on the screen.
    EXPECT_TRUE(cart->viewZongJi()->isHidden() || !cart->viewZongJi()->superview());
    EXPECT_TRUE(cart->superViewWarning);
    cart->hiddenNoNetWarningView();
    EXPECT_FALSE(cart->sbTableView->isHidden());
    EXPECT_FALSE(cart->superViewWarning);
}

}

namespace {

// The tab cart asks for the promotion at each appearance, but stops while isFromNavPush is set. A
// pushed cart asks at its first appearance and not when the person comes back to it.
TEST_F(CartScreen, EmptyCartPromotionIsAskedOncePerPushedCartAndEachTimeByTheTabCart)
{
    // Each call waits for the network, counts and then clears the record, so a number covers just
    // the time since the call before.
    auto promotionsAsked = [&] {
        TestSupport::settleNetwork(5);
        drain(0.5);
        std::size_t count = 0;
        for (const auto& request : backEnd.requests())
            count += request.path == "/mobile/order/cart/cartRecommend.jsp" ? 1 : 0;
        backEnd.clearRequests();
        return count;
    };
    backEnd.clearRequests();
    // The screen is put up step by step after the record was cleared, so that the requests of its
    // first appearance are counted.
    auto tabCart = std::make_shared<TLFSCHomeVC>();
    appDelegate->tabCart = tabCart;
    navigation = std::make_shared<SBNavigationController>();
    navigation->initWithRootViewController(tabCart);
    window()->setRootViewController(navigation);
    EXPECT_EQ(promotionsAsked(), 1u) << "first appearance of the tab cart";
    tabCart->viewWillAppear(false);
    EXPECT_EQ(promotionsAsked(), 1u) << "again while no cart is pushed";

    // A pushed cart asks at its first appearance only, and the tab cart stops asking while carts are pushed.
    TLBAppInfo::shared()->isFromNavPush = true;
    auto pushed = std::make_shared<TLFSCHomeVC>();
    navigation->pushViewController(pushed, false);
    EXPECT_EQ(promotionsAsked(), 1u) << "first appearance of the pushed cart";
    // Another screen pushed over the cart and popped again gives the cart its second appearance.
    navigation->pushViewController(std::make_shared<SBViewController>(), false);
    drain(1);
    navigation->popViewControllerAnimated(false);
    EXPECT_EQ(promotionsAsked(), 0u) << "back from a goods page";
    navigation->popViewControllerAnimated(false);
    EXPECT_EQ(promotionsAsked(), 0u) << "the tab cart while the push lasts";
}

}

namespace {

// Under a single shop the footer takes the space that is left, but at least 192. With a table 504
// high and rows of 100 in all, 504 − 44 − 95 − (100 + 50) = 215 is used; rows of 150 would leave
// 165, so 192 holds.
TEST_F(CartScreen, GuessLikeFooterFillsTheScreenUnderOneOrTwoShops)
{
    auto cart = openTabCart();
    cart->modelGuessLike = guessLike();
    applyReply(cart, cartWithShops({ shopJson("店铺一", { lineJson("c1", "s1") }) }));
    auto& table = *cart->sbTableView;
    // A guest's tab cart: 44 for the login banner, 95 for the totals and tab bars, 50 for the shop header.
    double expected = std::max(192.0, table.frame().size.height - 44 - 95 - (cart->heightForAllCells() + 50));
    EXPECT_EQ(cart->tableViewHeightForFooterInSection(table, 0), expected);
    EXPECT_GE(expected, 192);
    EXPECT_EQ(cart->tableViewHeightForFooterInSection(table, 1), 0.0001) << "past the last section";

    // Three shops take the strip's own height.
    applyReply(cart,
        cartWithShops({ shopJson("一", { lineJson("c1", "s1") }), shopJson("二", { lineJson("c2", "s2") }),
            shopJson("三", { lineJson("c3", "s3") }) }));
    // The footer belongs to the last section: with three shops that is index 2, and section 0,
    // which had it before, gets 0.0001.
    EXPECT_EQ(cart->tableViewHeightForFooterInSection(table, 2), 192);
    EXPECT_EQ(cart->tableViewHeightForFooterInSection(table, 0), 0.0001);
}

}
