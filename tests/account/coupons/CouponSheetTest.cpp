/*
 * Checks the coupon sheet in its two forms, a title strip and a list of tickets, mostly through
 * selectors called by name. The list tests build tickets with sheetTickets, put the view on screen
 * with makeList, and then either read the drawn rows or call yanZhengIsLogined to collect row 0.
 * What a collect did is read back from the ticket's state, the toast, the success block and the
 * request body. The product type, 0 or 1, decides both the title wording and whether a reply
 * changes the row.
 */
#include "src/account/coupons/TLFGetYouHuiQuanView.h"

#include "src/account/coupons/TLGoodsdetailLingQuJuanCell.h"
#include "src/product/TLMPTGoodsDetailTicket.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "tests/account/coupons/CouponTestSupport.h"

#include "platform/core/ClassRegistry.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* collectPath = "/mobile/promotion/takeUpAllCoupon.jsp";

// Makes one ticket per denomination, with codes and names numbered from zero: { "1000", "20" }
// gives C0 and C1. The states are left at their default, which the tests rely on being 0.
Ref<TLMPTGoodsDetailTicket> sheetTickets(long long type, std::vector<std::string> denominations)
{
    auto ticket = std::make_shared<TLMPTGoodsDetailTicket>();
    ticket->ticketType = type;
    ticket->tickets.clear();
    for (size_t index = 0; index < denominations.size(); ++index) {
        auto item = std::make_shared<TLMPTGoodsDetailTicketItem>();
        item->code = "C" + std::to_string(index);
        item->denomination = denominations[index];
        item->ticketName = "券" + std::to_string(index);
        ticket->tickets.push_back(item);
    }
    return ticket;
}

class CouponSheetTest : public CouponTest {
protected:
    // A list view made by name, as the goods page and the cart make it.
    Ref<TLFGetYouHuiQuanView> makeList(long long productType, const Ref<TLMPTGoodsDetailTicket>& tickets)
    {
        auto list
            = std::dynamic_pointer_cast<TLFGetYouHuiQuanView>(ClassRegistry::shared().create("TLFGetYouHuiQuanView"));
        // The frame travels as a string and is parsed by the view. The product type and the owning
        // screen are set afterwards, before the view goes into the window.
        list->performSelector("initWithFrame:modelTicket:", { Value("{{0, 0}, {320, 277.8}}"), Value(tickets) });
        list->performSelector("setIntProductType:", { Value(productType) });
        list->setValueForKey("VC", Value(std::static_pointer_cast<NSObject>(screen)));
        screen->view()->addSubview(list);
        // A table hands out cells just for rows it has laid out, so without this pass row() could
        // get null.
        window->layoutIfNeeded();
        return list;
    }

    Ref<TLGoodsdetailLingQuJuanCell> row(TLFGetYouHuiQuanView& list, long index)
    {
        return std::dynamic_pointer_cast<TLGoodsdetailLingQuJuanCell>(
            list.tabV->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(index, 0)));
    }
};

}

TEST_F(CouponSheetTest, TheTitleSaysWhereTheCouponsApply)
{
    auto title = std::make_shared<TLFGetYouHuiQuanView>();
    // This call gives the frame as an array of four numbers and the next ones give it as a string,
    // so both forms are covered. With product type 0 the shop name is not shown at all.
    title->performSelector(
        "initWithFrame:titleStr:productType:", { Value(Json::array({ 0, 0, 320, 63 })), Value("好店"), Value(0LL) });
    EXPECT_EQ(UIDriver::visibleTexts(title), (std::vector<std::string> { "领取优惠券（限本商品使用）" }));
    auto shop = std::make_shared<TLFGetYouHuiQuanView>();
    shop->performSelector(
        "initWithFrame:titleStr:productType:", { Value("{{0, 0}, {320, 63}}"), Value("好店"), Value(1LL) });
    EXPECT_EQ(UIDriver::visibleTexts(shop), (std::vector<std::string> { "好店（限本店使用）", "领取优惠券" }));
    auto unnamed = std::make_shared<TLFGetYouHuiQuanView>();
    // A null name must not show up as text: what is left is the bracketed scope alone, where a
    // named shop has its name in front of it.
    unnamed->performSelector(
        "initWithFrame:titleStr:productType:", { Value("{{0, 0}, {320, 63}}"), Value(NullMarker()), Value(1LL) });
    EXPECT_EQ(UIDriver::visibleTexts(unnamed).front(), "（限本店使用）");
}

TEST_F(CouponSheetTest, RowsDrawTheirPriceAndState)
{
    // The denominations sit on both sides of a font step: "1000" with four digits is drawn at 15
    // points, "10000" with five at 13. States 1 and 2 each have their own button title, and both
    // disable the button.
    auto tickets = sheetTickets(1, { "1000", "10000", "20" });
    tickets->tickets[1]->ticketState = 1;
    tickets->tickets[2]->ticketState = 2;
    auto list = makeList(1, tickets);
    struct Row {
        long index;
        double fontSize;
        const char* button;
        bool isEnabled;
    };
    const Row rows[] = { { 0, 15, "领取", true }, { 1, 13, "已领光", false }, { 2, 15, "已领取", false } };
    for (auto& expected : rows) {
        SCOPED_TRACE(expected.index);
        auto cell = row(*list, expected.index);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->labPrice->font()->pointSize(), expected.fontSize);
        EXPECT_EQ(cell->but->titleForState(UIControlState::Normal), expected.button);
        EXPECT_EQ(cell->but->isEnabled(), expected.isEnabled);
    }
}

TEST_F(CouponSheetTest, CollectRepliesFollowTheSheetKind)
{
    struct Row {
        long long productType;
        Json reply;
        long long state; // The row's state afterwards.
        bool isToasted;
    };
    // For product type 1, status Y with isReceive 0 is a success: isAgain N moves the row to state
    // 2, and isAgain Y leaves it at 0 so it can be collected again. With status N, isReceive 1
    // gives state 2, 3 gives state 1, and 7 changes nothing. For product type 0 the state stays 0
    // even on success. isReceive comes as a number and as a string, and both must be read alike.
    const Row rows[] = {
        { 1, { { "isSuccess", "Y" }, { "status", "Y" }, { "isReceive", 0 }, { "isAgain", "N" } }, 2, true },
        { 1, { { "isSuccess", "Y" }, { "status", "Y" }, { "isReceive", "0" }, { "isAgain", "Y" } }, 0, true },
        { 1, { { "isSuccess", "Y" }, { "status", "N" }, { "isReceive", 1 } }, 2, false },
        { 1, { { "isSuccess", "N" }, { "status", "N" }, { "isReceive", 3 }, { "failReason", "无" } }, 1, false },
        { 1, { { "isSuccess", "Y" }, { "status", "N" }, { "isReceive", 7 } }, 0, false },
        { 0, { { "isSuccess", "Y" }, { "status", "Y" }, { "isReceive", 0 }, { "isAgain", "N" } }, 0, true },
        { 0, { { "isSuccess", "Y" }, { "status", "N" }, { "isReceive", 3 } }, 0, false },
    };
    for (auto& expected : rows) {
        SCOPED_TRACE(expected.reply.dump() + " " + std::to_string(expected.productType));
        backEnd.route("POST", collectPath, FakeReply { .body = expected.reply.dump() });
        int tracked = 0;
        auto list = makeList(expected.productType, sheetTickets(3, { "20" }));
        // The counter is captured by reference and starts anew with each row. The block is
        // expected once, after a success with product type 1, and not at all otherwise.
        list->blockLingQuanSuccessMaiMaInShopCart = [&tracked] { ++tracked; };
        list->yanZhengIsLogined(0);
        // The clock moves just a tenth of a second, so a toast is still up when the checks look
        // for it.
        settle(0.1);
        EXPECT_EQ(list->modelTicket->tickets[0]->ticketState, expected.state);
        EXPECT_EQ(CentreTests::showsText(window, "领取成功"), expected.isToasted);
        EXPECT_EQ(tracked, expected.isToasted && expected.productType == 1 ? 1 : 0);
        // Requests pile up over the loop, so the last one belongs to this row. C0 is the code
        // sheetTickets gave the first ticket.
        EXPECT_EQ(CentreTests::bodyOf(backEnd.requestsTo(collectPath).back()), (Json { { "couponParam", "C0" } }));
        list->removeFromSuperview();
        // The old toast needs time to leave the window. Otherwise the third row, which expects no
        // toast, would find the one from the second.
        settle(2);
    }
}

TEST_F(CouponSheetTest, AReplyThatIsNoDictionaryChangesNothing)
{
    // The array holds the same key and number that would put the row in state 1 if they came in a
    // dictionary, so a state of 0 shows that the shape of the reply is checked first.
    backEnd.route("POST", collectPath, FakeReply { .body = R"(["isReceive", 3])" });
    auto list = makeList(1, sheetTickets(3, { "20" }));
    list->yanZhengIsLogined(0);
    settle(0.1);
    EXPECT_EQ(list->modelTicket->tickets[0]->ticketState, 0);
}

TEST_F(CouponSheetTest, AGuestLogsInFirstAndNothingIsCollected)
{
    // SetUp logged the member in, so this has to undo it before the collect is tried.
    logIn(false);
    auto list = makeList(1, sheetTickets(3, { "20" }));
    list->yanZhengIsLogined(0);
    settle(1);
    EXPECT_TRUE(backEnd.requestsTo(collectPath).empty());
    EXPECT_EQ(list->intRow, 0);
}
