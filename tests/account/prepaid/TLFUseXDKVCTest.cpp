/*
 * Drives the checkout screen that lists prepaid cards and applies or removes them, against a fake
 * back end. The list route answers from a shared JSON value, so a test changes what the store
 * holds by changing that value and making the screen ask again. Most checks compare the bodies the
 * back end recorded, which shows both what was sent and how often. The screen is pushed over a
 * plain root controller, so closing it leaves one controller on the stack. Routes are set in
 * SetUp, before a test opens the screen, because opening it already sends the first query.
 */
#include "src/account/prepaid/TLFUseXDKVC.h"
#include "src/account/prepaid/TLFUseXDKCell.h"
#include "src/account/prepaid/TLFXDKBangdingVC.h"
#include "src/network/TLCNetworkManager.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"

#include "tests/account/prepaid/PrepaidTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/core/Value.h"
#include "platform/testing/ServerShared.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* cardsPath = "/mobile/order/checkoutV2/queryPrepaidCardList.jsp";
constexpr const char* usePath = "/mobile/order/checkoutV2/usePrePaidCard.jsp";

// The card number is derived from the id, "B" giving "NOB", so one letter is enough to recognise a
// row on screen. Balance and amount are strings, the form the cell test expects to see after the
// currency sign.
Json checkoutCard(const char* id, const char* selected)
{
    return { { "ticketId", id }, { "ticketNo", std::string("NO") + id }, { "balance", "58.00" }, { "amount", "100" },
        { "startDate", "2026.01.01" }, { "expirationDate", "2029.12.31" }, { "selected", selected } };
}

class TLFUseXDKVCTest : public PrepaidTest {
protected:
    void SetUp() override
    {
        PrepaidTest::SetUp();
        // The value is read on each request, not when the route is set, so later changes to cards
        // reach the next reload.
        backEnd.route("POST", cardsPath, [this](const RecordedRequest&) {
            return CentreTests::success({ { "prepaidCards", cards.get() } });
        });
        // The answer to a use request leaves cards alone, so the selected flags stay as they were
        // however many rows are tapped.
        backEnd.route("POST", usePath, CentreTests::success());
        // This root is what remains when the screen under test closes itself.
        open(std::make_shared<UIViewController>());
    }

    void showCards()
    {
        cardsScreen = std::make_shared<TLFUseXDKVC>();
        push(cardsScreen);
    }

    // The row is tapped and everything it started is allowed to finish, including the reload after
    // a successful use. A test that needs the request still pending has to call selectRow itself.
    // The ASSERT leaves only this helper, not the calling test.
    void tapRow(long row)
    {
        ASSERT_TRUE(UIDriver::selectRow(cardsScreen->sbTableView, NSIndexPath::indexPathForRow(row, 0)).ok());
        settle();
    }

    // One card of each state: row 0 is not selected, row 1 is.
    ServerShared<Json> cards = Json::array({ checkoutCard("A", "N"), checkoutCard("B", "Y") });
    Ref<TLFUseXDKVC> cardsScreen;
};

}

TEST_F(TLFUseXDKVCTest, AnUnsetBusinessTypeIsTenAndEachTapTogglesByTheCardsFlag)
{
    showCards();
    EXPECT_EQ(bodiesTo(cardsPath), (std::vector<Json> { { { "businessType", 10 } } }));
    tapRow(0);
    tapRow(1);
    // Card A carries "N" and is sent with operation 1; card B carries "Y" and is sent with
    // operation 2.
    EXPECT_EQ(bodiesTo(usePath),
        (std::vector<Json> { { { "businessType", 10 }, { "operationType", 1 }, { "ticketId", "A" } },
            { { "businessType", 10 }, { "operationType", 2 }, { "ticketId", "B" } } }));
    // Every change reloads the list, which shows the store's flags.
    EXPECT_EQ(bodiesTo(cardsPath).size(), 3u);
    // A row past the list sends nothing.
    cardsScreen->reqUsePrepaidCard(2);
    cardsScreen->reqUsePrepaidCard(-1);
    settle();
    EXPECT_EQ(bodiesTo(usePath).size(), 2u);

    // The fill order sets its own kind by name.
    auto other = std::make_shared<TLFUseXDKVC>();
    // The kind is set before the push because the first query, sent on opening, must already carry
    // it.
    ASSERT_TRUE(other->setValueForKey("businessType", Value(1LL)));
    push(other);
    EXPECT_EQ(bodiesTo(cardsPath).back(), (Json { { "businessType", 1 } }));
}

TEST_F(TLFUseXDKVCTest, ASecondTapWhileACardIsAppliedSendsNothing)
{
    showCards();
    auto slow = CentreTests::success();
    // The delay keeps the first answer outstanding long enough for the second tap to fall within
    // it.
    slow.delayMilliseconds = 300;
    backEnd.route("POST", usePath, slow);
    ASSERT_TRUE(UIDriver::selectRow(cardsScreen->sbTableView, NSIndexPath::indexPathForRow(0, 0)).ok());
    // Waiting for the request to be recorded, and not for its answer, puts the second tap in the
    // middle of the exchange. Settling here would let the answer arrive and the test would no
    // longer cover the overlap.
    ASSERT_TRUE(TestSupport::runUntil([&] { return bodiesTo(usePath).size() == 1; }, 3));
    ASSERT_TRUE(UIDriver::selectRow(cardsScreen->sbTableView, NSIndexPath::indexPathForRow(0, 0)).ok());
    settle();
    EXPECT_EQ(bodiesTo(usePath).size(), 1u);
    // The slow route is still in place; what differs is that the earlier answer has come in, so
    // the block must have been lifted.
    tapRow(0);
    EXPECT_EQ(bodiesTo(usePath).size(), 2u) << "a tap after the answer sends again";
}

TEST_F(TLFUseXDKVCTest, ACardRowShowsItsValuesAndTick)
{
    showCards();
    // Row 1 is card B, the one flagged "Y", so the tick image checked below is the one for a
    // selected card.
    auto cell = std::dynamic_pointer_cast<TLFUseXDKCell>(
        cardsScreen->sbTableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(1, 0)));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->lblBalance->text(), "￥58.00");
    EXPECT_EQ(cell->lblCardNo->text(), "NOB");
    // The amount is shown as the store sent it: "100" gets the currency sign but no decimals.
    EXPECT_EQ(cell->lblAmount->text(), "￥100");
    EXPECT_EQ(cell->lblValidity->text(), "2026.01.01  至\n2029.12.31");
    EXPECT_EQ(cell->imgvMark->image()->name(), "icon_duigou0102");
    EXPECT_TRUE(shows("绑定新卡"));
    EXPECT_TRUE(shows("确定"));
}

TEST_F(TLFUseXDKVCTest, NoCardsShowTheEmptyStateAlsoAfterCardsWereListed)
{
    cards = Json::array();
    showCards();
    EXPECT_TRUE(shows("暂无可使用的星点卡"));
    EXPECT_TRUE(shows("绑定新卡"));
    EXPECT_FALSE(shows("确定"));
    // With no cards on the first load there must be no table at all, not just an empty one.
    EXPECT_FALSE(cardsScreen->sbTableView);

    cards = Json::array({ checkoutCard("A", "Y") });
    // The screen stays open and only the query is repeated, so the change from the empty state to
    // a list happens in place.
    cardsScreen->reqQueryPrepaidCardList();
    settle();
    EXPECT_FALSE(shows("暂无可使用的星点卡"));
    EXPECT_TRUE(shows("NOA"));

    // The card is no longer usable: the list empties rather than keeping a card the store dropped.
    backEnd.route("POST", cardsPath, CentreTests::success());
    cardsScreen->reqQueryPrepaidCardList();
    settle();
    EXPECT_TRUE(cardsScreen->mArrInfo.empty());
    EXPECT_FALSE(shows("NOA"));
    EXPECT_TRUE(shows("暂无可使用的星点卡"));
}

TEST_F(TLFUseXDKVCTest, WithoutANetworkNothingIsAskedUntilTheRefresh)
{
    // The status is set before the screen opens, since opening it is what would send the query. It
    // sits on the shared manager, so it is set back before the refresh is tapped.
    TLCNetworkManager::shareManager()->networkStatus = TLNetworkStatus::NotReachable;
    showCards();
    EXPECT_TRUE(backEnd.requestsTo(cardsPath).empty());
    ASSERT_TRUE(shows("重新加载"));
    TLCNetworkManager::shareManager()->networkStatus = TLNetworkStatus::ReachableViaWiFi;
    ASSERT_TRUE(UIDriver::tapText(window, "重新加载").ok());
    settle();
    EXPECT_EQ(backEnd.requestsTo(cardsPath).size(), 1u);
    EXPECT_TRUE(shows("NOA"));
}

TEST_F(TLFUseXDKVCTest, ComingBackFromBindingReloadsAndAFailedUseOnlyToasts)
{
    showCards();
    ASSERT_TRUE(UIDriver::tapText(window, "绑定新卡").ok());
    settle();
    ASSERT_TRUE(std::dynamic_pointer_cast<TLFXDKBangdingVC>(navigation->topViewController()));
    // The new card is added while the binding screen is on top, so it can only show up through a
    // query sent on the return.
    cards.update([&](Json& value) { value.push_back(checkoutCard("C", "N")); });
    navigation->popViewControllerAnimated(false);
    settle();
    EXPECT_EQ(bodiesTo(cardsPath).size(), 2u);
    EXPECT_TRUE(shows("NOC"));

    backEnd.route("POST", usePath, FakeReply { .body = R"({"isSuccess":"N","failReason":"该卡不可用于本订单"})" });
    tapRow(0);
    EXPECT_TRUE(toasts("该卡不可用于本订单"));
    // Still two queries: a refused use does not reload the list, unlike a successful one.
    EXPECT_EQ(bodiesTo(cardsPath).size(), 2u);

    ASSERT_TRUE(UIDriver::tapText(window, "确定").ok());
    settle();
    // Only the root from SetUp is left, so the confirm button has closed the card screen.
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}
