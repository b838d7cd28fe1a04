/*
 * Builds order status and progress rows from small server-like models and checks what they show
 * and which delegate calls they make. Helpers configure a cell, read its countdown as one string
 * and post the app-became-active notice, while a listener logs delegate calls in order. Time moves
 * through the shared Clock, so countdown tests step it by hand and then look at the labels, the
 * timer and the log. A cell is often configured more than once in a test, because rows are reused
 * and old content must not linger.
 */
#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/detail/TLDDXQ_DingDanBuZhouCell.h"
#include "src/orders/detail/TLDDXQ_DingDanZhuangTaiCell.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "tests/orders/OlderDetailFixtures.h"
#include "tests/orders/OrderDetailViews.h"

#include "platform/core/Clock.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/NSTimer.h"
#include "platform/ui/UIColor.h"

#include <gtest/gtest.h>

using namespace OlderDetailFixtures;
using namespace OrderDetailViews;

namespace {

// Keeps the calls in order, so comparing the whole log also catches a repeated or unexpected call.
class StatusListener : public TLDDXQ_DingDanZhuangTaiCellDelegate, public TLDDXQ_DingDanBuZhouCellDelegate {
public:
    void enterDiSanFangDianPu() override { log.push_back("shop"); }
    void enterDingDanGenZong() override { log.push_back("tracking"); }
    void shuaXinJieMian() override { log.push_back("refresh"); }
    std::vector<std::string> log;
};

// A progress row with a countdown of that many seconds (a text, as the server writes it).
Ref<TLDDXQ_DingDanBuZhouCell> progressRow(
    const Ref<TLDDXQ_JiBenXinXiModel>& model, const Ref<StatusListener>& listener, const std::string& isTimeZero = "N")
{
    // The delegate is set before the cell is configured, so a call made during configuration would
    // be logged too.
    auto cell = makeCell<TLDDXQ_DingDanBuZhouCell>(149);
    cell->delegate = listener;
    cell->dingDanBuZhouCell(149, model->headInfo, "已下单", "2026-12-01 10:00", isTimeZero);
    return cell;
}

Ref<TLDDXQ_JiBenXinXiModel> paying(const std::string& seconds)
{
    return smallModel({ { headKey("showRemainingPayTime"), true }, { headKey("remainingPayTime"), seconds } });
}

// Gives "none" while the hour label does not exist, which is how a row without a countdown looks;
// otherwise the three boxes joined by spaces, such as "02 00 00".
std::string countdown(const TLDDXQ_DingDanBuZhouCell& cell)
{
    if (!cell.lab_Hour)
        return "none";
    return cell.lab_Hour->text() + " " + cell.lab_Minute->text() + " " + cell.lab_Second->text();
}

// Stands for the app coming to the front. Moving the clock does not post this notice, so tests of
// a return from the background call it themselves.
void becomeActive() { NSNotificationCenter::defaultCenter().postNotificationName("applicationDidBecomeActive"); }

}

TEST(TLDDXQ_DingDanZhuangTaiCell, AmountAndCaptionByPayType)
{
    struct Case {
        int payType;
        const char* orderType;
        const char* state;
        std::vector<std::string> texts;
    };
    // Pay type 3 stands here twice because the state text decides between its two looks: with
    // 定金已支付 the row shows the deposit, with 待支付 the order amount. The balance of 70 is set below
    // for each case; the other amounts come from the fixture's model.
    const std::vector<Case> cases {
        { 0, "0", "已支付", { "订单状态: ", "已支付" } },
        { 1, "10", "待付定金", { "订单状态: ", "待付定金", "￥30", "定金:" } },
        { 2, "10", "待付尾款", { "订单状态: ", "待付尾款", "￥70", "尾款:" } },
        { 3, "10", "定金已支付", { "订单状态: ", "定金已支付", "￥30", "定金:" } },
        { 3, "10", "待支付", { "订单状态: ", "待支付", "￥99.00", "订单金额:" } },
    };
    for (auto& test : cases) {
        SCOPED_TRACE(test.state);
        // isTulo is N so that the self-run shop line, which ShopLines covers, does not join the
        // texts compared as a whole list.
        auto model = smallModel({ { headKey("payType"), test.payType }, { headKey("orderType"), test.orderType },
            { headKey("state"), test.state }, { headKey("balanceAmount"), "70" },
            { "/orderDetailInfoModel/isTulo", "N" } });
        auto cell = makeCell<TLDDXQ_DingDanZhuangTaiCell>(45);
        cell->dingZhuangTaiCell(45, model);
        EXPECT_EQ(textsOf(cell->view_Bg), test.texts);
        // A case with two texts has neither amount nor caption, so there is nothing to measure.
        if (test.texts.size() < 4)
            continue;
        // Right-aligned against the edge, the caption just before the amount.
        auto amount = frameOfText(cell, test.texts[2]);
        auto caption = frameOfText(cell, test.texts[3]);
        // 305 leaves 15 free at the right of a row 320 wide.
        EXPECT_DOUBLE_EQ(CGRectGetMaxX(amount), 305);
        EXPECT_DOUBLE_EQ(CGRectGetMaxX(caption), amount.origin.x);
    }
}

TEST(TLDDXQ_DingDanZhuangTaiCell, ShopLines)
{
    auto listener = std::make_shared<StatusListener>();
    // The two shop lines count differently. The self-run line adds up quantities, and a text that
    // is no number adds nothing: 2 + 3 + 0 = 5. The named shop's line counts the entries, giving
    // 3.
    auto goods = Json::parse(R"([{"quantity": "2"}, {"quantity": "3"}, {"quantity": "几"}])");
    struct Case {
        const char* isTulo;
        const char* showShopName;
        std::string line;
        bool hasButton;
    };
    // When both flags are Y the named shop wins, with its button. The self-run line has no button,
    // since there is no shop page to open from it.
    for (auto& test : std::vector<Case> { { "Y", "N", "途洛在线自营(5)", false }, { "Y", "Y", "优选店(3)", true },
             { "N", "Y", "优选店(3)", true }, { "N", "N", "", false } }) {
        SCOPED_TRACE(std::string(test.isTulo) + test.showShopName);
        auto model = smallModel({ { "/orderDetailInfoModel/isTulo", test.isTulo },
            { "/orderDetailInfoModel/shopInfo/showShopName", test.showShopName },
            { "/orderDetailInfoModel/shopInfo/bbcShopName", "优选店" },
            { "/orderDetailInfoModel/productInfos", goods } });
        auto cell = makeCell<TLDDXQ_DingDanZhuangTaiCell>(90);
        cell->delegate = listener;
        cell->dingZhuangTaiCell(90, model);
        auto window = windowHolding(cell);
        auto texts = textsOf(cell->view_Bg);
        // Without a shop line the amount's caption is the last text, which shows that nothing was
        // added after it.
        EXPECT_EQ(texts.back(), test.line.empty() ? "订单金额:" : test.line);
        auto buttons = UIDriver::findAllByClass(cell, "TLBButton");
        ASSERT_EQ(buttons.size(), test.hasButton ? 1u : 0u);
        if (!test.hasButton)
            continue;
        EXPECT_EQ(buttons[0]->frame(), CGRectMake(0, 45, 320, 45));
        listener->log.clear();
        ASSERT_TRUE(UIDriver::tap(buttons[0]).ok());
        EXPECT_EQ(listener->log, std::vector<std::string> { "shop" });
    }
}

TEST(TLDDXQ_DingDanBuZhouCell, StepsLitByCountWhateverTheirPositions)
{
    auto listener = std::make_shared<StatusListener>();
    // Two nodes have arrived, the second and the fourth. The row takes the number 2 and lights the
    // first two steps, so 提交 is green although its own flag is false, and 完成 stays grey although
    // its flag is true.
    auto nodes = Json::parse(R"([{"name": "提交", "arrive": false}, {"name": "付款", "arrive": true},
        {"name": "出库", "arrive": false}, {"name": "完成", "arrive": true}])");
    auto cell = progressRow(smallModel({ { "/headInfo/groupNodes", nodes } }), listener);
    auto green = OrderDetailLayout::rgb(58, 161, 26);
    auto grey = OrderDetailLayout::rgb(204, 204, 204);
    std::vector<std::string> steps;
    for (auto* name : { "提交", "付款", "出库", "完成" }) {
        auto label = std::dynamic_pointer_cast<UILabel>(UIDriver::findByText(cell->view_BuZhouLiuCheng, name));
        ASSERT_TRUE(label);
        steps.push_back(sameColor(label->textColor(), green) ? "lit"
                : sameColor(label->textColor(), grey)        ? "grey"
                                                             : "?");
    }
    EXPECT_EQ(steps, (std::vector<std::string> { "lit", "lit", "grey", "grey" }));
    // Four steps share 320, so each is 80 wide and a circle of 20 sits 30 in from its step's left
    // edge. The third starts at 160 + 30 = 190.
    EXPECT_EQ(frameOfText(cell->view_BuZhouLiuCheng, "3"), CGRectMake(80 * 2 + 30, 20, 20, 20));

    // The same cell takes an order without steps, so the four drawn before must go.
    cell->dingDanBuZhouCell(134, smallModel()->headInfo, "", "", "N");
    EXPECT_EQ(cell->view_BuZhouLiuCheng->subviews().size(), 1u) << "only the base line";
}

TEST(TLDDXQ_DingDanBuZhouCell, CountdownFromTwoHoursToTheEnd)
{
    auto listener = std::make_shared<StatusListener>();
    // 7201 is one second over the two-hour limit; 7200, used below, is the largest value that
    // still shows.
    EXPECT_EQ(countdown(*progressRow(paying("7201"), listener)), "none");
    EXPECT_EQ(countdown(*progressRow(paying("600"), listener, "Y")), "none") << "the screen knows it ran out";

    auto cell = progressRow(paying("7200"), listener);
    EXPECT_EQ(countdown(*cell), "02 00 00");
    EXPECT_EQ(cell->lab_ShengYuShiBT->text(), "剩余支付时间:");
    EXPECT_EQ(cell->view_Second->frame(), CGRectMake(152, 16 + 32, 17, 17));
    Clock::advance(1);
    EXPECT_EQ(countdown(*cell), "01 59 59");

    // This row shares the listener with the two-hour row above, which is still running and also
    // hears the notice. The single refresh at the end therefore also proves that the longer
    // countdown asked for none.
    auto ending = progressRow(paying("3"), listener);
    Clock::advance(2);
    EXPECT_EQ(countdown(*ending), "00 00 01");
    EXPECT_TRUE(listener->log.empty());
    Clock::advance(1);
    EXPECT_EQ(countdown(*ending), "00 00 00");
    EXPECT_EQ(ending->shengYuTimer(), nullptr);
    // More seconds and a notice after the end must not bring a second refresh.
    Clock::advance(5);
    becomeActive();
    EXPECT_EQ(listener->log, std::vector<std::string> { "refresh" });
}

TEST(TLDDXQ_DingDanBuZhouCell, ReturningFromTheBackgroundShowsTheTrueTime)
{
    auto listener = std::make_shared<StatusListener>();
    auto model = paying("600");
    auto cell = progressRow(model, listener);
    // The table configures the row again and again as it scrolls; none of that moves the count.
    for (int reload = 0; reload < 3; ++reload)
        cell->dingDanBuZhouCell(149, model->headInfo, "已下单", "", "N");
    // 600 - 100 = 500 seconds, which is 8 minutes 20. One further tick gives 499, so counting goes
    // on from the corrected value.
    Clock::jumpInBackground(100);
    becomeActive();
    EXPECT_EQ(countdown(*cell), "00 08 20");
    Clock::advance(1);
    EXPECT_EQ(countdown(*cell), "00 08 19");

    // A countdown the screen stopped starts again, at the true time, at the next configuration.
    cell->shengYuTimer()->invalidate();
    // The timer is both invalidated and cleared. The model still says 600, yet the next
    // configuration shows 499 - 60 = 439 seconds, 7 minutes 19, so the remaining time is not
    // simply read from the model again.
    cell->setShengYuTimer(nullptr);
    Clock::advance(60);
    cell->dingDanBuZhouCell(149, model->headInfo, "已下单", "", "N");
    EXPECT_EQ(countdown(*cell), "00 07 19");

    // The jump goes far beyond the 439 seconds left. The labels stop at zero instead of going
    // negative, and one refresh follows.
    Clock::jumpInBackground(1000);
    becomeActive();
    EXPECT_EQ(countdown(*cell), "00 00 00");
    EXPECT_EQ(cell->shengYuTimer(), nullptr);
    Clock::advance(2);
    EXPECT_EQ(listener->log, std::vector<std::string> { "refresh" });
}

TEST(TLDDXQ_DingDanBuZhouCell, WithoutACountdownTheNoticeChangesNothing)
{
    auto listener = std::make_shared<StatusListener>();
    auto cell = progressRow(smallModel(), listener);
    becomeActive();
    EXPECT_EQ(countdown(*cell), "none");
    EXPECT_TRUE(listener->log.empty());
}

TEST(TLDDXQ_DingDanBuZhouCell, AReleasedCellIsNotKeptByItsTimer)
{
    auto listener = std::make_shared<StatusListener>();
    auto cell = progressRow(paying("3"), listener);
    // The test holds the timer itself, so that its validity can still be asked once the cell is
    // gone.
    auto timer = cell->shengYuTimer();
    ASSERT_TRUE(timer);
    WeakRef<TLDDXQ_DingDanBuZhouCell> weakCell = cell;
    // This drops the test's own reference. If the timer or the notification centre held the cell
    // strongly, the weak reference would not expire.
    cell = nullptr;
    EXPECT_TRUE(weakCell.expired());
    EXPECT_FALSE(timer->isValid());
    // Well past the 3 seconds the countdown had, so a timer still running would have asked for a
    // refresh by now.
    Clock::advance(10);
    becomeActive();
    EXPECT_TRUE(listener->log.empty());
}

TEST(TLDDXQ_DingDanBuZhouCell, TheLowerPartOpensTracking)
{
    auto listener = std::make_shared<StatusListener>();
    auto cell = progressRow(smallModel(), listener);
    // progressRow has already configured the cell once with 已下单. One button and two texts after
    // this second call show that the lower part is replaced, not added to.
    cell->dingDanBuZhouCell(134, smallModel()->headInfo, "已签收", "2026-12-02", "N");
    EXPECT_EQ(UIDriver::findAllByClass(cell->view_buZhouLiuChengNeiRong, "TLBButton").size(), 1u);
    EXPECT_EQ(textsOf(cell->view_buZhouLiuChengNeiRong), (std::vector<std::string> { "已签收", "2026-12-02" }));
    auto window = windowHolding(cell);
    ASSERT_TRUE(UIDriver::tap(UIDriver::findByClass(cell->view_buZhouLiuChengNeiRong, "TLBButton")).ok());
    EXPECT_EQ(listener->log, std::vector<std::string> { "tracking" });
}
