/*
 * Drives the favourites screen through edit mode, removal and the cart button against a fake back
 * end. Each test sets its routes before the action that sends the request, acts mostly through
 * taps, then compares what the window shows with the recorded requests and the controller's own
 * lists. Ticked rows collect in maryDelete, which the removal question, the request and the
 * clean-up afterwards all work from. Helpers that tap also let the reply and delayed work run, so
 * the checks that follow see the settled state.
 */
#include "src/account/favourites/TLFSelectAllView.h"
#include "src/account/favourites/TLFShangPingCell.h"
#include "src/account/favourites/TLFShouCangTitleView.h"
#include "src/account/favourites/TLFavoritesListModel.h"
#include "src/account/favourites/TLMShouCangDianPuModel.h"
#include "src/account/favourites/TLMShouCangShangPinModel.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "tests/account/favourites/FavouritesTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIView.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

using namespace FavouritesTests;

namespace {

class FavouritesEditingTest : public FavouritesTest {
protected:
    // Replies with goods 1 to count and a total of the same number, whatever page or filter is
    // asked for. The first page is therefore the whole list, and the screen goes on to ask for
    // recommendations, which is why that route is answered too.
    void openGoods(int count)
    {
        routeGoodsPages([count](int, const Json&) {
            return Json { { "goodsList", goodsRange(1, count) }, { "totalCount", count },
                { "thirdCatList", categoryList(count) } };
        });
        backEnd.route("POST", recommendPath, CentreTests::success(recommendReply(2)));
        open();
    }

    // Lays the window out first so that the cell exists, then looks it up in section 0, the
    // favourites themselves. The result is null when there is no cell there or it is of another
    // class, so callers assert it before use.
    Ref<TLFShouCangCell> row(long index)
    {
        window->layoutIfNeeded();
        return std::dynamic_pointer_cast<TLFShouCangCell>(
            favourites->sbTableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(index, 0)));
    }

    // Enters edit mode or leaves it, depending on the current state, since one button does both. A
    // failed ASSERT ends this helper but not the test that called it.
    void toggleEdit()
    {
        auto right = favourites->btnNavRight.lock();
        ASSERT_TRUE(right);
        ASSERT_TRUE(UIDriver::tap(right).ok());
        settleAfterRequest();
    }

    // Answers the removal question as a finger does.
    void answer(const char* button)
    {
        ASSERT_TRUE(UIDriver::tapText(window, button).ok());
        settleAfterRequest();
    }

    // Ticks the rows in edit mode as a finger on each row does.
    void tick(std::initializer_list<long> rows)
    {
        // A tap toggles, so naming a row that is already ticked unticks it. Each cell is looked up
        // after the previous tap, so a reload caused by that tap can't leave a stale cell in hand.
        for (long index : rows) {
            auto cell = row(index);
            ASSERT_TRUE(cell);
            ASSERT_TRUE(UIDriver::tap(cell->viewBack).ok());
        }
    }

    // The controller holds the button weakly. If it is gone the title comes back empty, and the
    // comparison fails instead of crashing.
    std::string rightTitle() const
    {
        auto right = favourites->btnNavRight.lock();
        return right ? right->titleForState(UIControlState::Normal) : std::string();
    }
};

}

TEST_F(FavouritesEditingTest, EditModeTicksRowsAndAsksByCountAndNoun)
{
    openGoods(3);
    toggleEdit();
    EXPECT_EQ(rightTitle(), "完成");
    EXPECT_TRUE(shows("商品编辑"));
    // While editing, the list can't be refreshed by pulling and the recommendations are dropped,
    // so the rows left to tick are favourites.
    EXPECT_FALSE(favourites->sbTableView->pullDownView);
    EXPECT_TRUE(favourites->maryUrLikeList.empty());
    EXPECT_FALSE(favourites->viewOfSelectAll->isHidden());
    tick({ 0, 2 });
    EXPECT_TRUE(shows("已选2件"));
    EXPECT_EQ(favourites->maryDelete.size(), 2u);
    // Row 2 is tapped a second time, which takes it out again: two ticked become one.
    tick({ 2 });
    EXPECT_TRUE(shows("已选1件"));
    // One ticked row gets a question without a number; the plural form further down names the
    // count.
    favourites->showDeleteAlertView();
    EXPECT_TRUE(shows("确定删除此商品吗？"));
    favourites->alertDeleteView->dismiss();
    // Dismissing the question leaves maryDelete alone. Row 0 is still ticked, so adding rows 1 and
    // 2 makes the three that the next question names.
    tick({ 1, 2 });
    favourites->showDeleteAlertView();
    EXPECT_TRUE(shows("确认删除这3个商品吗？"));
    favourites->alertDeleteView->dismiss();

    // Nothing ticked: nothing is sent.
    favourites->maryDelete.clear();
    favourites->showDeleteAlertView();
    EXPECT_FALSE(favourites->alertDeleteView);
    settle();
    // This alert's button carries the same text as the removal's confirm button, so the check
    // below that no request went out is what tells the two apart.
    EXPECT_TRUE(UIDriver::tapAlertButton("确定").ok()) << "the alert \"数据操作异常，请重试\"";
    EXPECT_TRUE(backEnd.requestsTo(goodsRemovalPath).empty());
}

TEST_F(FavouritesEditingTest, RemovedGoodsLeaveTheListAndTheLocalFavourites)
{
    openGoods(3);
    // The local favourites are kept apart from the server's list and have to lose the same goods.
    // All three are stored first so that the one left over, S2, shows exactly which were removed.
    auto local = std::make_shared<TLFavoritesListModel>();
    local->addFavoriteWithSkuID("S1", "G1");
    local->addFavoriteWithSkuID("S2", "G2");
    local->addFavoriteWithSkuID("S3", "G3");
    backEnd.route("POST", goodsRemovalPath, CentreTests::success({ { "result", "Y" } }));
    toggleEdit();
    tick({ 0, 2 });
    favourites->showDeleteAlertView();
    // Counted just before the answer, so that the single reload caused by the removal can be told
    // from earlier page requests.
    auto pages = goodsBodies().size();
    answer("确定");
    // Rows 0 and 2 are goods 1 and 3. Each entry needs all three identifiers: the SKU, the goods
    // number and the favourite's own id.
    EXPECT_EQ(backEnd.lastBodyTo(goodsRemovalPath),
        (Json { { "delCollectionList",
            Json::array({ { { "skuID", "S1" }, { "goodsNo", "G1" }, { "id", "F1" } },
                { { "skuID", "S3" }, { "goodsNo", "G3" }, { "id", "F3" } } }) } }));
    // A new model reads the stored file, which shows that the removal was saved and not just
    // applied to a list in memory.
    auto reread = std::make_shared<TLFavoritesListModel>();
    reread->readFile();
    EXPECT_EQ(reread->favoritesList, Json::array({ { { "skuID", "S2" }, { "goodsNo", "G2" } } }));
    // Edit mode ends a tenth of a second later, and page 1 comes again.
    EXPECT_FALSE(favourites->isEditing);
    EXPECT_EQ(goodsBodies().size(), pages + 1);
    EXPECT_EQ(goodsBodies().back().value("currentPage", ""), "1");
}

TEST_F(FavouritesEditingTest, AFailedRemovalChangesNothing)
{
    openGoods(2);
    struct Case {
        const char* name;
        FakeReply reply;
    };
    // For goods, isSuccess alone is not enough: a successful reply whose result is "N" or absent
    // counts as a failure, just like a refusal, a server error or an expired session.
    const Case cases[] = {
        { "result N", CentreTests::success({ { "result", "N" } }) },
        { "no result", CentreTests::success() },
        { "refused", FakeReply { .body = R"({"isSuccess":"N","failReason":"稍后再试"})" } },
        { "server error", FakeReply { .status = 500 } },
        { "expired session", FakeReply { .body = R"({"isSuccess":"N","isSessionExpired":"Y"})" } },
    };
    toggleEdit();
    tick({ 1 });
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        backEnd.route("POST", goodsRemovalPath, row.reply);
        // The direct call checks the returned verdict; the question and its answer then run the
        // removal the way a user does.
        EXPECT_FALSE(favourites->req_deleteCollectionArray(favourites->maryDelete));
        favourites->showDeleteAlertView();
        answer("确定");
        // Goods, tick and edit mode all survive a failure. The loop depends on this too, since
        // each case starts with the row ticked before the first one.
        EXPECT_EQ(favourites->maryShangPingInfo.size(), 2u);
        EXPECT_EQ(favourites->maryDelete.size(), 1u);
        EXPECT_TRUE(favourites->isEditing);
    }
}

TEST_F(FavouritesEditingTest, ShopsAreRemovedByTheirJoinedIds)
{
    backEnd.route("POST", shopsPath, CentreTests::success({ { "shopsList", shopsRange(11, 3) } }));
    open(2);
    // This reply has no "result" field and the removal still succeeds, unlike the one for goods,
    // where "result" must be "Y".
    backEnd.route("POST", shopsRemovalPath, CentreTests::success());
    toggleEdit();
    EXPECT_TRUE(shows("店铺编辑"));
    tick({ 0, 1, 2 });
    favourites->showDeleteAlertView();
    EXPECT_TRUE(shows("确认删除这3个店铺吗？"));
    EXPECT_FALSE(shows("已选3件")) << "the shops tab shows no count";
    EXPECT_TRUE(favourites->viewOfSelectAll->btnDelete->isEnabled());
    answer("确定");
    // Shops go out as one comma-joined string of merchant ids, not as an array of objects like
    // goods.
    EXPECT_EQ(backEnd.lastBodyTo(shopsRemovalPath), (Json { { "merchantIds", "11,12,13" }, { "isDelFlag", "Y" } }));
    EXPECT_FALSE(favourites->isEditing);
    // One request came from opening the tab and one follows the removal, so entering edit mode
    // asks for no page.
    EXPECT_EQ(backEnd.requestsTo(shopsPath).size(), 2u) << "page 1 again after the removal";
}

TEST_F(FavouritesEditingTest, SwipeRemovalOnlyOnListRowsOutsideEditMode)
{
    openGoods(2);
    auto& table = *favourites->sbTableView;
    EXPECT_TRUE(*favourites->tableViewCanEditRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, 0)));
    // Section 2 holds recommended goods, which are not favourites and so can't be swiped away. The
    // delegate answers with an optional, hence the dereference.
    EXPECT_FALSE(*favourites->tableViewCanEditRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, 2)));
    EXPECT_EQ(favourites->tableViewTitleForDeleteConfirmationButtonForRowAtIndexPath(
                  table, NSIndexPath::indexPathForRow(0, 0)),
        "取消\n收藏");
    // Swiping puts row 1 in maryDelete and asks the same question as edit mode, so both ways share
    // one removal path.
    ASSERT_TRUE(UIDriver::deleteRow(favourites->sbTableView, NSIndexPath::indexPathForRow(1, 0)).ok());
    EXPECT_TRUE(shows("确定删除此商品吗？"));
    answer("取消");
    EXPECT_EQ(favourites->maryDelete.size(), 1u) << "cancelling keeps what was chosen";
    toggleEdit();
    EXPECT_FALSE(*favourites->tableViewCanEditRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, 0)));
}

TEST_F(FavouritesEditingTest, LeavingEditModeReloadsAndBringsPullDownBack)
{
    openGoods(2);
    toggleEdit();
    // Taken after edit mode has begun, so the one extra request below belongs to leaving it.
    auto pages = goodsBodies().size();
    toggleEdit();
    EXPECT_EQ(rightTitle(), "编辑");
    EXPECT_EQ(goodsBodies().size(), pages + 1);
    EXPECT_EQ(goodsBodies().back().value("currentPage", ""), "1");
    EXPECT_TRUE(favourites->sbTableView->pullDownView);
    EXPECT_FALSE(favourites->viewNavTitile->shouCangSegment->alpha() == 0);
}

TEST_F(FavouritesEditingTest, CartButtonFliesPicturesAndCountsTheCart)
{
    // Goods 2 has type "28", which sends it to the overseas cart while goods 1 goes to the
    // ordinary one.
    routeGoodsPages([](int, const Json&) {
        return Json { { "goodsList", Json::array({ goods(1), goods(2, { { "goodsType", "28" } }) }) },
            { "totalCount", 2 }, { "thirdCatList", categoryList(2) } };
    });
    backEnd.route("POST", recommendPath, CentreTests::success(recommendReply(0)));
    // Raised before each reply, so the two carts answer 100 and 101, both past what the badge
    // shows in full.
    int count = 99;
    auto cartReply = [&](const RecordedRequest&) { return CentreTests::success({ { "totalCount", ++count } }); };
    backEnd.route("POST", cartPath, cartReply);
    backEnd.route("POST", overseasCartPath, cartReply);
    open();
    auto first = std::dynamic_pointer_cast<TLFShangPingCell>(row(0));
    auto second = std::dynamic_pointer_cast<TLFShangPingCell>(row(1));
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(UIDriver::tap(first->btnAdd).ok());
    // The cart button and the flying layer appear with the tap itself, before the reply has been
    // waited for.
    EXPECT_FALSE(favourites->btnGouWu->isHidden());
    EXPECT_EQ(favourites->gouwuLayers.size(), 1u);
    settleAfterRequest();
    ASSERT_TRUE(UIDriver::tap(second->btnAdd).ok());
    ASSERT_EQ(favourites->gouwuLayers.size(), 2u);
    // Kept so that the check after the first landing can tell which of the two layers is left.
    auto newer = favourites->gouwuLayers[1];
    settleAfterRequest();
    EXPECT_EQ(backEnd.requestsTo(cartPath).size(), 1u);
    ASSERT_EQ(backEnd.requestsTo(overseasCartPath).size(), 1u);
    EXPECT_EQ(CentreTests::bodyOf(backEnd.requestsTo(overseasCartPath)[0]).value("skuID", ""), "S2");
    Clock::advance(0.1);
    ASSERT_EQ(favourites->gouwuLayers.size(), 1u) << "the oldest flight lands first";
    EXPECT_EQ(favourites->gouwuLayers[0], newer);
    // Once the second flight has ended too, the layer list is empty and the badge shows the cart's
    // count.
    Clock::advance(0.5);
    EXPECT_TRUE(favourites->gouwuLayers.empty());
    EXPECT_FALSE(favourites->labGouNum->isHidden());
    EXPECT_EQ(favourites->labGouNum->text(), "99+");
}

TEST_F(FavouritesEditingTest, BadgeShowsTheCountUpToNinetyNine)
{
    openGoods(1);
    struct Case {
        long long count;
        bool hidden;
        const char* text;
    };
    // The edges of the badge: 0 still writes its text but stays hidden, 99 is the last count shown
    // as it is, and 100 turns into "99+".
    const Case cases[] = { { 0, true, "0" }, { 99, false, "99" }, { 100, false, "99+" } };
    for (auto& row : cases) {
        SCOPED_TRACE(row.count);
        // Hidden again before each case, so a visible badge is the work of this updateBadge call
        // and not left over from the case before.
        favourites->labGouNum->setHidden(true);
        favourites->cnt = row.count;
        favourites->updateBadge();
        EXPECT_EQ(favourites->labGouNum->isHidden(), row.hidden);
        EXPECT_EQ(favourites->labGouNum->text(), row.text);
    }
}

TEST_F(FavouritesEditingTest, AFailedAddToCartSaysSo)
{
    openGoods(1);
    backEnd.route("POST", cartPath, FakeReply { .body = R"({"isSuccess":"N","failReason":"库存不足"})" });
    auto goodsRow = std::dynamic_pointer_cast<TLFShangPingCell>(row(0));
    ASSERT_TRUE(goodsRow);
    ASSERT_TRUE(UIDriver::tap(goodsRow->btnAdd).ok());
    settle();
    // The screen shows its own fixed text, not the failReason in the reply. It is waited for
    // because it may come after the reply has been handled.
    EXPECT_TRUE(waitFor([&] { return shows("加入购物车失败"); }));
    // The cart button was shown by the tap, so a failed reply doesn't take it away; the count
    // stays at 0.
    EXPECT_FALSE(favourites->btnGouWu->isHidden());
    EXPECT_EQ(favourites->cnt, 0);
}
