// The order detail model, the flight card with its paging row and the price cells of the fill order and the order
// detail: mapping, durations and texts, the layouts by legs and children, the counts by age class and the total.

#include "src/airtickets/booking/TLFJPDengJiRenModel.h"
#include "src/airtickets/booking/TLFJPTianXieOrderModel.h"
#include "src/airtickets/lists/TLFJPTuiQianReq.h"
#include "src/airtickets/orders/TLFJPCardView.h"
#include "src/airtickets/orders/TLFJPOrderDetailCardCell.h"
#include "src/airtickets/orders/TLFJPOrderDetailModel.h"
#include "src/airtickets/orders/TLFJPOrderDetailPriceInfoCell.h"
#include "src/airtickets/orders/TLFJPPriceDetailCell.h"
#include "src/airtickets/orders/TLFJPPriceMsgCell.h"
#include "src/ui/controls/TLCarouselPageControl.h"

#include "platform/testing/ReplyRoundTrip.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollView.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// Gives different unit prices to adults and children so that a mixed-up row shows. Adult fees add
// up to 50 + 10 = 60. The total is fixed and does not follow the counts.
Json fare(int adults, int children)
{
    return { { "adTkCnt", adults }, { "adFareTulo", 700 }, { "adConstFee", 50 }, { "adFuelFee", 10 },
        { "chdTkCnt", children }, { "chdFareTulo", 350 }, { "chdConstFee", 0 }, { "chdFuelFee", 5 },
        { "total", 1570 } };
}

// Only the flight number and the fares differ between two tickets, so the number tells which
// ticket a card shows. The times carry seconds, which the card is expected to cut off.
Json detailTicket(const char* number, Json fareCalc)
{
    return { { "cfrq", "2024-03-10" }, { "ddrq", "2024-03-10" }, { "cs", true }, { "jxdm", "320" }, { "jxdx", "L" },
        { "c", "Y" }, { "zc", "B" }, { "jtcs", 1 },
        { "cku",
            { { "cfcsm", "北京" }, { "ddcsm", "上海" }, { "hkgsm", "东方航空" }, { "hbh", number }, { "gx", false },
                { "qfjcm", "首都机场" }, { "qfhzl", "T3" }, { "qfsj", "07:30:00" }, { "ddjcm", "虹桥机场" },
                { "ddhzl", "T2" }, { "ddsj", "09:45:00" }, { "xcls", "2h15m" } } },
        { "jt", Json::array({ { { "qf", "08:40" }, { "dd", "08:10" }, { "jcm", "合肥新桥机场" } } }) },
        { "fareCalc", fareCalc },
        { "tgqgz", { { "ggtj", "起飞前免费更改" }, { "tptj", "收取20%" }, { "qztj", "不可签转" } } } };
}

// The round-trip check and the view tests share this reply. Its amounts are mixed on purpose of
// coverage: payTotal is text, couponTotal a number. The first ticket has one child and the second
// none, which the price row test depends on.
Json orderSample()
{
    return { { "orderFrom", 2 }, { "fromCps", "app" }, { "orderId", "JP00000001" }, { "gys", "TL" },
        { "travelType", 2 }, { "cancelTime", "" }, { "orderStatus", 3 }, { "orderTime", "2024-03-01 10:00" },
        { "payTime", "2024-03-01 10:05" }, { "fareTotal", "1570.5" }, { "balanceUse", "0" }, { "payTotal", "1234.5" },
        { "couponTotal", 30 }, { "insCount", 2 }, { "insPrice", 20 },
        { "contact",
            { { "name", "小明" }, { "phone", "13800138000" }, { "email", "a@b.c" }, { "certId", "1" },
                { "favorite", "0" }, { "profileID", "P100" } } },
        { "itinerary",
            { { "deliver", 3 }, { "counterId", "C1" }, { "name", "张三" }, { "phone", "13900000000" },
                { "city", "北京" }, { "detail", "北京朝阳区建国路1号" }, { "postCode", "100000" } } },
        { "passengers",
            Json::array({ { { "certId", "7" }, { "certName", "张三" }, { "certType", 1 },
                { "certNum", "110101199001011234" }, { "birthDay", "1990-01-01" }, { "phone", "13900000000" },
                { "ageType", 1 }, { "tickets", Json::array({ "781-1234567890", "781-1234567891" }) },
                { "insuranceCount", 1 }, { "gmbx", true } } }) },
        { "tickets", Json::array({ detailTicket("MU5101", fare(1, 1)), detailTicket("MU5102", fare(1, 0)) }) },
        { "couponUse", Json::array({ { { "couponid", "Q1" }, { "price", 30 } } }) }, { "payType", "支付宝" } };
}

// Sets the age class alone: the price cells count 1 as an adult and 2 as a child, while 3 is
// counted as neither.
Ref<TLFJPDengJiRenModel> passenger(int age)
{
    auto made = std::make_shared<TLFJPDengJiRenModel>();
    made->ageType = age;
    return made;
}

// Builds a fill order with the given legs and one passenger for each entry in ages. The fees of a
// leg are jjf plus ryf: 50 + 0.1 = 50.1 on the first, 50 + 20 = 70 on the second, so the blocks of
// the two legs cannot be confused.
Ref<TLFJPTianXieOrderModel> priced(size_t legs, std::vector<int> ages)
{
    Json tickets = Json::array();
    for (size_t leg = 0; leg < legs; ++leg)
        tickets.push_back({ { "adFareTulo", leg == 0 ? 699.9 : 600 }, { "jjf", 50 }, { "ryf", leg == 0 ? 0.1 : 20 },
            { "chFareTulo", 350.5 }, { "etryf", 5 } });
    auto order = TLFJPTianXieOrderModel::fromData(
        { { "yfje", 1234.5 }, { "bxzfs", 2 }, { "bxdj", 20 }, { "tickets", tickets } });
    // A new order can already hold a passenger, as the empty model does, so the list is cleared to
    // let the counts come from ages alone.
    order->scdjrxx.clear();
    for (int age : ages)
        order->scdjrxx.push_back(passenger(age));
    return order;
}

// Walks up through the superviews, because a view inside a hidden container keeps its own flag
// unset. The view does not have to be in a window; a null view ends the walk at once and counts as
// shown.
bool isShown(const Ref<UIView>& view)
{
    for (auto current = view; current; current = current->superview())
        if (current->isHidden())
            return false;
    return true;
}

// Measured in the coordinates of the superview, like the frame itself.
double bottomOf(const Ref<UIView>& view) { return view->frame().origin.y + view->frame().size.height; }

}

class AirOrderCardTest : public ::testing::Test {
protected:
    void SetUp() override { TestSupport::setUpSandbox("AirOrderCardTest"); }
    void TearDown() override { TestSupport::tearDownSandbox(); }
};

TEST_F(AirOrderCardTest, TheOrderDetailMapsEveryKeyAndLeavesMissingArraysEmpty)
{
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLFJPOrderDetailModel", orderSample()));
    auto order = TLFJPOrderDetailModel::fromData(orderSample());
    ASSERT_TRUE(order);
    EXPECT_EQ(order->payTotal, "1234.5");
    ASSERT_EQ(order->tickets.size(), 2u);
    EXPECT_EQ(order->tickets[0]->tgqgz->ggtj, "起飞前免费更改");
    EXPECT_EQ(order->passengers[0]->tickets[1], "781-1234567891");
    EXPECT_EQ(TLFJPOrderDetailBaoXiaoInfoModel::deliverText(order->itinerary->deliver), "邮寄");
    EXPECT_EQ(TLFJPOrderDetailBaoXiaoInfoModel::deliverText(7), "");

    // A reply with a single key still yields a model, with empty lists in place of the missing
    // arrays. Only a reply that is not an object, such as the array below, yields null.
    auto bare = TLFJPOrderDetailModel::fromData({ { "orderStatus", 7 } });
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->orderStatus, 7);
    EXPECT_TRUE(bare->tickets.empty());
    EXPECT_TRUE(bare->passengers.empty());
    EXPECT_FALSE(TLFJPOrderDetailModel::fromData(Json::array()));
}

// Zero hours are dropped when no day part is written, so 0h50m reads as minutes only. With a day
// part the hours stay, even in 0d0h40m, where the zero day itself is dropped. A day above zero
// without hours gets them filled in: 1d30m reads as 1 day, 0 hours, 30 minutes. A number in place
// of text, such as 125, gives no text.
TEST_F(AirOrderCardTest, DurationsReadAsWords)
{
    struct Case {
        Json duration;
        const char* shown;
    } cases[] = { { "2h35m", "约 2小时35分" }, { "0h50m", "约 50分钟" }, { "45m", "约 45分钟" },
        { "1d2h5m", "约 1天2小时5分" }, { "0d0h40m", "约 0小时40分" }, { "0d40m", "约 40分钟" },
        { "3h", "约 3小时0分" }, { "1d30m", "约 1天0小时30分" }, { 125, "" }, { "", "约 0分钟" } };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.duration.dump());
        EXPECT_EQ(TLFJPCardView::getFormatDayHourMinute(row.duration), row.shown);
    }
}

TEST_F(AirOrderCardTest, ACardShowsItsTicketAndHidesWhatIsMissing)
{
    auto card = std::make_shared<TLFJPCardView>();
    card->initWithFrame(CGRectMake(0, 0, 300, 178));
    auto order = TLFJPOrderDetailModel::fromData(orderSample());
    card->setTicket(order->tickets[0]);
    // The texts are collected from the whole card and searched without regard to order. Several
    // are joined from two fields: hkgsm and hbh, airport and terminal, the cabin word for Y and
    // zc, jxdm and the size word for L.
    auto texts = UIDriver::visibleTexts(card);
    for (const char* text : { "东方航空MU5101", "首都机场T3", "07:30", "2024-03-10", "虹桥机场T2", "09:45",
             "约 2小时15分", "经停 • 合肥新桥机场", "经济舱B", "320(大型机)", "有餐" })
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;

    // A freshly parsed ticket, so the changes below do not reach the one the card already holds.
    // The copied reference keeps it alive after the temporary order is gone.
    auto odd = TLFJPOrderDetailModel::fromData(orderSample())->tickets[0];
    odd->c = "A";
    odd->jxdx = "X";
    odd->cs = false;
    // A time without seconds stays whole, where 07:30:00 was cut to 07:30.
    odd->cku->qfsj = "7:30";
    odd->jt[0]->jcm = "";
    card->setTicket(odd);
    EXPECT_EQ(card->cangWeiLab->text(), "");
    EXPECT_EQ(card->jiXingLab->text(), "");
    EXPECT_EQ(card->haveFoodLab->text(), "无餐");
    EXPECT_EQ(card->qiFeiTimeLab->text(), "7:30");
    EXPECT_TRUE(card->jingTing->isHidden());
    odd->jt.clear();
    // The card already holds this same ticket object. Clearing it first makes the next call a real
    // change of ticket rather than a repeat.
    card->ticket = nullptr;
    card->setTicket(odd);
    EXPECT_TRUE(card->jingTing->isHidden());
}

// One row goes from one ticket to two and then to three, so each call also has to undo the layout
// of the one before. isShown is needed because the cards can be hidden through their containers.
TEST_F(AirOrderCardTest, TwoTicketsPageAndAThirdIsIgnored)
{
    auto row = std::make_shared<TLFJPOrderDetailCardCell>();
    row->initWithStyle(UITableViewCellStyle::Default, "TLFJPOrderDetailCardCell");
    auto order = TLFJPOrderDetailModel::fromData(orderSample());
    row->setTickets({ order->tickets[0] });
    EXPECT_TRUE(isShown(row->singleCard));
    EXPECT_FALSE(isShown(row->doubleCard));
    EXPECT_TRUE(row->singleCard->goOrBackLab->isHidden());

    row->setTickets(order->tickets);
    EXPECT_FALSE(isShown(row->singleCard));
    EXPECT_TRUE(isShown(row->page));
    // The second card is reached by its tag inside the scroll view; the cast gives null if the tag
    // belongs to another kind of view.
    auto second = std::dynamic_pointer_cast<TLFJPCardView>(
        row->doubleCard->viewWithTag(TLFJPOrderDetailCardCell::secondCardTag));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->goOrBackLab->text(), "返程");
    EXPECT_EQ(second->airlineCompanyLab->text(), "东方航空MU5102");
    EXPECT_EQ(row->crrentTicketPage, 1);
    // 143 points on a 320-point screen is the threshold.
    row->doubleCard->setContentOffset(CGPointMake(143, 0));
    EXPECT_EQ(row->crrentTicketPage, 1);
    row->doubleCard->setContentOffset(CGPointMake(150, 0));
    // crrentTicketPage counts from 1 but the page control counts from 0, so the second page is 2
    // in one and 1 in the other.
    EXPECT_EQ(row->crrentTicketPage, 2);
    EXPECT_EQ(row->page->currentPage(), 1);

    // The third ticket repeats the first, MU5101. If it were written into the second card, that
    // card would no longer read MU5102.
    auto three = order->tickets;
    three.push_back(order->tickets[0]);
    row->setTickets(three);
    EXPECT_EQ(second->airlineCompanyLab->text(), "东方航空MU5102");
    EXPECT_TRUE(isShown(row->doubleCard));
}

// insuranceY is where the insurance block starts, below the legs. One leg ends at 51, and the
// children's rows add 40 for each leg: 51 + 40 = 91 and 142 + 80 = 222. A second child adds no
// height, only the presence of one counts. A lone passenger of class 3 gives zero adults and no
// children's rows.
TEST_F(AirOrderCardTest, TheFillOrderBreakdownFollowsLegsAndChildren)
{
    struct Case {
        size_t legs;
        std::vector<int> ages;
        double insuranceY;
        bool showsReturn;
        bool showsChildren;
        const char* adults;
    } cases[] = { { 1, { 1, 1 }, 51, false, false, "x2" }, { 1, { 1, 2 }, 91, false, true, "x1" },
        { 2, { 1 }, 142, true, false, "x1" }, { 2, { 1, 2, 2 }, 222, true, true, "x1" },
        { 1, { 3 }, 51, false, false, "x0" } };
    auto cell = std::make_shared<TLFJPPriceDetailCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "TLFJPPriceDetailCell");
    for (const auto& row : cases) {
        SCOPED_TRACE(std::to_string(row.legs) + " legs, " + std::to_string(row.ages.size()) + " passengers");
        cell->setModel(priced(row.legs, row.ages));
        EXPECT_EQ(cell->baoXianView->frame().origin.y, row.insuranceY);
        EXPECT_EQ(cell->back.view->isHidden(), !row.showsReturn);
        EXPECT_EQ(cell->go.child.price->isHidden(), !row.showsChildren);
        EXPECT_EQ(cell->go.adult.number->text(), row.adults);
        EXPECT_EQ(cell->go.adult.price->text(), "￥699.90/人");
        EXPECT_EQ(cell->go.adultFees.price->text(), "￥50.10/人");
        // The insurance count comes from bxzfs in the reply, so it stays at 2 even in the cases
        // with one passenger.
        EXPECT_EQ(cell->insurance.number->text(), "x2");
        EXPECT_EQ(cell->insurance.price->text(), "￥20.00/份");
        if (row.showsReturn) {
            EXPECT_EQ(cell->back.adultFees.price->text(), "￥70.00/人");
            EXPECT_EQ(cell->back.adult.number->text(), row.adults);
        }
    }
    // The breakdown ends at the row heights the fill order gives it.
    cell->setModel(priced(2, { 1, 2 }));
    // The insurance block starts at 222 and is 40 high, which gives 262. The fill order's row
    // height has to change together with this layout.
    EXPECT_EQ(bottomOf(cell->baoXianView), 262);

    // The empty model before the first reply: one empty leg and one passenger of no age class, and prices nobody
    // has sent yet.
    cell->setModel(std::make_shared<TLFJPTianXieOrderModel>());
    EXPECT_EQ(cell->go.adult.number->text(), "x0");
    EXPECT_EQ(cell->go.adult.price->text(), "￥--/人");
    EXPECT_EQ(cell->insurance.price->text(), "￥--/份");
    // The empty leg still takes the height of one leg without children, 51 + 40 = 91, and the
    // return block left from the model before takes no room.
    EXPECT_EQ(bottomOf(cell->baoXianView), 91);
}

// The same order is shown twice, first with payment, two legs, children and a coupon, then
// stripped of all four. The payment line moves the block viewAirlineBack down by 20, from 41 to
// 61.
TEST_F(AirOrderCardTest, TheOrderDetailPriceRowShowsPaymentAndCoupon)
{
    auto cell = std::make_shared<TLFJPOrderDetailPriceInfoCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "priceInfoCell");
    auto order = TLFJPOrderDetailModel::fromData(orderSample());
    cell->setOrderDetial(order);
    EXPECT_EQ(cell->paymentModeLab->text(), "支付宝");
    EXPECT_FALSE(cell->paymentModeLab->isHidden());
    EXPECT_EQ(cell->viewAirlineBack->frame().origin.y, 61);
    EXPECT_FALSE(cell->ViewCouponTotal->isHidden());
    EXPECT_EQ(cell->labCouponTotal->text(), "￥30.00");
    EXPECT_EQ(cell->ViewCouponTotal->frame().origin.y, 255);
    EXPECT_EQ(cell->go.adultFees.price->text(), "￥60.00/人");
    // The outbound leg's children decide for both blocks.
    EXPECT_FALSE(cell->back.child.price->isHidden());
    // The height is worked out from the order without a cell, so it must stay in step with what
    // setOrderDetial lays out, including the payment offset of 61 or 41.
    EXPECT_EQ(TLFJPOrderDetailPriceInfoCell::heightFor(*order), 61 + 260 + 15);

    order->orderStatus = 1;
    order->couponTotal = 0;
    order->tickets.resize(1);
    // A ticket without fares counts as zero people at 0.00, unlike the fill order, which shows
    // dashes for prices not yet sent. The children's rows go away as well.
    order->tickets[0]->fareCalc = nullptr;
    cell->setOrderDetial(order);
    EXPECT_TRUE(cell->paymentTitleLab->isHidden());
    EXPECT_EQ(cell->viewAirlineBack->frame().origin.y, 41);
    EXPECT_TRUE(cell->ViewCouponTotal->isHidden());
    EXPECT_EQ(cell->go.adult.number->text(), "x0");
    EXPECT_EQ(cell->go.adult.price->text(), "￥0.00/人");
    EXPECT_TRUE(cell->go.child.price->isHidden());
    EXPECT_EQ(TLFJPOrderDetailPriceInfoCell::heightFor(*order), 41 + 90);
}

// Type 0 is a plain heading with the total hidden; types 1 and 2 share the total's title. The
// amount has no currency sign when it comes from the model, but has one when it comes from the
// reply passed to getAllFJPTotalPrice.
TEST_F(AirOrderCardTest, TheSummaryRowShowsTheServicesTotal)
{
    auto cell = std::make_shared<TLFJPPriceMsgCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "TLFJPPriceMsgCell");
    cell->setTypeName(0);
    EXPECT_EQ(cell->typeNameLabel->text(), "价格信息");
    EXPECT_TRUE(cell->totalPriceLabel->isHidden());
    EXPECT_EQ(cell->downLineIV->frame().origin.x, 15);

    cell->setTypeName(1);
    auto order = priced(1, { 1 });
    cell->setModel(order);
    EXPECT_EQ(cell->typeNameLabel->text(), "应付总额");
    EXPECT_EQ(cell->totalPriceLabel->text(), "1234.50");
    // Setting the same order object again leaves the shown total at 1234.50 although yfje has
    // changed, so changing the order in place does not refresh this row.
    order->yfje = "99";
    cell->setModel(order);
    EXPECT_EQ(cell->totalPriceLabel->text(), "1234.50");
    cell->setTypeName(2);
    EXPECT_EQ(cell->typeNameLabel->text(), "应付总额");
    // Takes the reply itself, not a model, and replaces the total shown so far: 88.5 becomes 88.50
    // with the sign in front.
    cell->getAllFJPTotalPrice({ { "yfje", 88.5 } });
    EXPECT_EQ(cell->totalPriceLabel->text(), "￥88.50");
}
