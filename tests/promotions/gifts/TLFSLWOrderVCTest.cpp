// The send-gift fill order against the loopback back end: its two loads, the mode panel, the count change, the
// submission and the cashier, and the rows it draws.
#include "src/promotions/gifts/TLFSLWOrderVC.h"

#include "tests/promotions/gifts/GiftScreens.h"

#include "src/payment/TLFCashierVC.h"
#include "src/payment/TLMCashierModel.h"
#include "src/promotions/gifts/TLCSLWBottomView.h"
#include "src/promotions/gifts/TLCSLWOrderCells.h"
#include "src/promotions/gifts/TLFCountSelectorView.h"
#include "src/promotions/gifts/TLFSLWTopView.h"
#include "src/promotions/gifts/TLMSLWOrderModel.h"
#include "src/ui/controls/CustomPickerView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextView.h"

#include "platform/core/DeviceProfile.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/BlankIds.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <cmath>
#include <limits>

namespace {

constexpr const char* giftPurchasePath = "/mobile/gift/checkout/sendGiftPurchase.jsp";
constexpr const char* giftContentPath = "/mobile/gift/order/getGiftContent.jsp";
constexpr const char* giftCartModifyPath = "/mobile/gift/order/cartModify.jsp";
constexpr const char* giftSubmitPath = "/mobile/gift/order/submitOrder.jsp";

// The changes replace whole top-level keys, since update does not merge deeper, so a test names
// just the fields it cares about. The base figures agree with one another: 499.00 for one item
// plus 10.00 freight gives the 509.00 total, and a test that alters the count or the freight has
// to alter totalPrice with it.
Json giftPurchaseReply(const Json& changes = Json::object())
{
    Json reply { { "isSuccess", "Y" }, { "shopName", "途洛自营" }, { "skuID", "S1" }, { "goodsNo", "G1" },
        { "skuName", "降噪蓝牙耳机" }, { "commerceID", "ci1" }, { "goodsCount", 1 }, { "originalPrice", "499.00" },
        { "totalPrice", "509.00" }, { "shippingFreight", "10.00" }, { "maxBuyQuantity", 5 },
        { "defaultMessage", "祝你开心" }, { "defaultSubject", "我们在哪里认识？" } };
    reply.update(changes);
    return reply;
}

// The second message is blank on purpose: the suggestions expected after loading hold "生日快乐" but
// no empty entry, so the blank one must be dropped on the way into the model.
Json giftContentReply()
{
    return { { "isSuccess", "Y" },
        { "giftMessageList", Json::array({ { { "giftMessage", "生日快乐" } }, { { "giftMessage", "" } } }) },
        { "commondList", Json::array({ { { "subject", "我最喜欢的颜色？" } } }) } };
}

class FillOrderTest : public GiftScreensTest {
protected:
    void SetUp() override
    {
        // The analytics recorder is shared by the whole process, so calls left by an earlier test
        // would otherwise turn up in tracked().
        GiftScreensTest::SetUp();
        RecordingAnalyticsKit::shared().resetForTesting();
    }

    // The values of the tracked actions' "eVar39", and the names of the page states, in order.
    static std::vector<std::string> tracked(AnalyticsCallKind kind)
    {
        std::vector<std::string> found;
        for (const auto& call : RecordingAnalyticsKit::shared().calls()) {
            if (call.kind != kind)
                continue;
            // An action without "eVar39" still takes a place in the list, as an empty string, so
            // an unexpected call breaks the comparison instead of going unnoticed.
            auto value = call.data.find("eVar39");
            found.push_back(kind == AnalyticsCallKind::TrackState ? call.name
                    : value == call.data.end()                    ? ""
                                                                  : value->second);
        }
        return found;
    }

    // Both replies are set before the push, because showing the screen starts the loading. The
    // requests of both loads have been recorded by the time this returns, so callers read the
    // panel and the model straight away.
    Ref<TLFSLWOrderVC> open(const Json& purchase = giftPurchaseReply())
    {
        reply(giftPurchasePath, purchase);
        reply(giftContentPath, giftContentReply());
        screen = TLFSLWOrderVC::slwOrderVCWithSkuID("S1", "G1");
        push(screen);
        return screen;
    }

    // Null when the purchase load failed, because the panel is built from a successful reply.
    Ref<TLFSLWTopView> panel() { return screen->viewTop.lock(); }

    // Looks the cell up in the table on each call, so a test that has caused a re-query should
    // call this again instead of keeping the earlier selector. Gives null when the second row is
    // off screen or is not a count cell.
    Ref<TLFCountSelectorView> selector()
    {
        auto cell = dynamicCast<TLCSLWOrderCountCell>(
            screen->sbTableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(1, 0)));
        return cell ? cell->viewSelectCount.lock() : nullptr;
    }

    void typeAnswer(const std::string& password)
    {
        // A failed ASSERT leaves just this helper, not the test that called it; the test would go
        // on and fail later at the submitted body.
        auto field = panel()->textv4Answer.lock();
        ASSERT_TRUE(field);
        field->setText(password);
    }

    Ref<TLFSLWOrderVC> screen;
};

}

TEST_F(FillOrderTest, TheContentIsAskedOnlyAfterThePurchaseAndExtendsTheSuggestions)
{
    open();
    EXPECT_EQ(paths(), (std::vector<std::string> { giftPurchasePath, giftContentPath }));
    EXPECT_EQ(bodiesTo(giftPurchasePath).at(0), (Json { { "skuID", "S1" }, { "goodsNo", "G1" } }));
    // The default from the purchase reply comes first and the content reply is appended, which is
    // why the panel opens with "祝你开心". The same order holds for the questions.
    EXPECT_EQ(screen->modelSLW->aryMyWords, Json::array({ "祝你开心", "生日快乐" }));
    EXPECT_EQ(screen->modelSLW->aryQuestions, Json::array({ "我们在哪里认识？", "我最喜欢的颜色？" }));
    EXPECT_EQ(panel()->message(), "祝你开心");
    EXPECT_TRUE(shows("￥509.00"));

    // A failed purchase leaves the screen empty and asks for no content.
    backEnd.clearRequests();
    // The content reply from open() is still in place here, so its absence from the paths below
    // shows that the screen did not ask, not that the back end had no answer.
    reply(giftPurchasePath, Json { { "isSuccess", "N" }, { "failReason", "礼物已失效" } });
    auto second = TLFSLWOrderVC::slwOrderVCWithSkuID("S1", "G1");
    push(second);
    EXPECT_EQ(paths(), (std::vector<std::string> { giftPurchasePath }));
    EXPECT_FALSE(second->viewTop.lock());
}

// The cases run in order on one screen and each starts from the state the one before it left. The
// last depends on the tick made in the second, so reordering them changes what is submitted.
TEST_F(FillOrderTest, EachModeSwitchesThePanelTheTableAndWhatIsSubmitted)
{
    open();
    // A refusal keeps the order screen on top, so the next case can submit from it; an accepted
    // order would move on to the cashier.
    reply(giftSubmitPath, Json { { "isSuccess", "N" }, { "failReason", "x" } });
    struct Case {
        const char* name;
        std::function<void()> choose;
        Json submitted;
    };
    auto top = panel();
    auto tick = [&] { tap(top->btnMystery.lock()); };
    // The mode number follows the choice: 1 direct, 2 mystery, 3 guess. Direct and mystery send
    // the message as giveGiftMes, while a guess sends the question and password as command and
    // leaves the message out. The bodies are compared whole, so an extra field fails too.
    Case cases[] = {
        { "direct", [] {}, { { "giftModel", "1" }, { "templateId", "1" }, { "giveGiftMes", "祝你开心" } } },
        { "mystery", tick, { { "giftModel", "2" }, { "templateId", "1" }, { "giveGiftMes", "祝你开心" } } },
        { "guess",
            [&] {
                tap(top->btnGuess.lock());
                typeAnswer("芝麻开门");
            },
            { { "giftModel", "3" }, { "templateId", "1" },
                { "command", { { "subject", "我们在哪里认识？" }, { "password", "芝麻开门" } } } } },
        // Back from guessing, the tick still holds: the gift is a mystery again.
        { "back to mystery", [&] { tap(top->btnSong.lock()); },
            { { "giftModel", "2" }, { "templateId", "1" }, { "giveGiftMes", "祝你开心" } } },
    };
    size_t sent = 0;
    for (auto& test : cases) {
        SCOPED_TRACE(test.name);
        test.choose();
        // Lets the panel finish its move between heights before the submission.
        Clock::advance(TLFSLWTopView::switchSeconds);
        screen->reqQuJieSuan();
        waitForNetwork();
        // Counting first means that back() below reads this case's body: a submission that was not
        // sent would otherwise be judged by the body of the case before, or by an empty list.
        ASSERT_EQ(bodiesTo(giftSubmitPath).size(), ++sent);
        EXPECT_EQ(bodiesTo(giftSubmitPath).back(), test.submitted);
    }
    // The panel's type and the model's type are different scales. With the mystery tick on, the
    // panel still reports 1, the message side, while the model holds 2.
    EXPECT_EQ(top->enumType, 1U);
    EXPECT_EQ(screen->modelSLW->intSLWType, 2);
    EXPECT_EQ(screen->sbTableView->frame().origin.y, TLFSLWTopView::normalHeight);
    tap(top->btnGuess.lock());
    Clock::advance(TLFSLWTopView::switchSeconds);
    // The table starts where the panel ends, so both have to move to the guess height together; a
    // table left at the normal height would lie under the taller panel.
    EXPECT_EQ(screen->sbTableView->frame().origin.y, TLFSLWTopView::guessHeight);
    EXPECT_EQ(top->frame().size.height, TLFSLWTopView::guessHeight);
    EXPECT_EQ(screen->modelSLW->intSLWType, 3);
    // Four taps give four actions; the direct case taps nothing and reports nothing. Going back
    // from the guess is reported as "直接送" even though the tick still makes the gift a mystery,
    // because the action names the button and not the resulting mode.
    EXPECT_EQ(tracked(AnalyticsCallKind::TrackAction),
        (std::vector<std::string> {
            "送礼物订单:神秘", "送礼物订单:猜口令", "送礼物订单:直接送", "送礼物订单:猜口令" }));
    EXPECT_EQ(tracked(AnalyticsCallKind::TrackState), (std::vector<std::string> { "购物流程:礼物:填写订单" }));
}

TEST_F(FillOrderTest, AGuessNeedsAQuestionThenAPasswordAndEachModeKeepsItsOwnSuggestion)
{
    // With the default subject blank, the content reply's question is the only one, so the list of
    // questions has length one while the list of messages has two.
    open(giftPurchaseReply({ { "defaultSubject", "" } }));
    auto top = panel();
    // Moves the message suggestion from "祝你开心" to the second one. The questions keep a position of
    // their own, which the switch to guessing below relies on.
    tap(top->btnSwitchQuestion.lock());
    EXPECT_EQ(top->message(), "生日快乐");
    tap(top->btnGuess.lock());
    EXPECT_EQ(top->question4Guess(), "我最喜欢的颜色？");
    // One question: the suggestion comes round to itself.
    tap(top->btnSwitchQuestion.lock());
    EXPECT_EQ(top->question4Guess(), "我最喜欢的颜色？");
    top->textv4Question.lock()->setText("");
    // Question and password are both empty at this point and the notice is about the question,
    // which fixes the order of the checks. Once a question is there, the next attempt stops at the
    // password.
    screen->reqQuJieSuan();
    waitForNetwork();
    EXPECT_TRUE(shows("请输入领取礼物需要回答的问题"));
    top->textv4Question.lock()->setText("问题");
    Clock::advance(2);
    screen->reqQuJieSuan();
    waitForNetwork();
    EXPECT_TRUE(shows("请输入领取礼物的口令"));
    // Both checks run before anything is sent, so neither attempt may reach the back end.
    EXPECT_TRUE(bodiesTo(giftSubmitPath).empty());
    tap(top->btnSong.lock());
    // The message side is still at its second suggestion: stepping through the questions has not
    // moved it.
    EXPECT_EQ(top->message(), "生日快乐");
}

TEST_F(FillOrderTest, WhatThePersonTypesAsMessageOrQuestionOutlivesASwitchOfMode)
{
    open(giftPurchaseReply({ { "defaultSubject", "" } }));
    auto top = panel();
    // One text view serves as the message in the first mode and as the question in the guess mode.
    // The panel therefore has to put the typed text aside for the mode being left and bring back
    // that of the mode being entered, or the message would turn up as the question.
    auto text = top->textv4Question.lock();
    ASSERT_TRUE(text && text->becomeFirstResponder());
    text->setText({});
    // Text is inserted into the first responder, as the keyboard would do it, so it counts as
    // typed by the person and not as a suggestion the panel set.
    text->insertText("早日康复");
    tap(top->btnGuess.lock());
    // Nothing has been typed as a question yet, so the suggestion appears and the typed message is
    // not carried over.
    EXPECT_EQ(top->question4Guess(), "我最喜欢的颜色？");
    ASSERT_TRUE(text->becomeFirstResponder());
    text->setText({});
    text->insertText("我们在哪里认识的？");
    tap(top->btnSong.lock());
    EXPECT_EQ(top->message(), "早日康复");
    tap(top->btnGuess.lock());
    EXPECT_EQ(top->question4Guess(), "我们在哪里认识的？");
    // The next suggestion asked for takes the typed question's place, and stays through a switch.
    tap(top->btnSwitchQuestion.lock());
    EXPECT_EQ(top->question4Guess(), "我最喜欢的颜色？");
    tap(top->btnSong.lock());
    tap(top->btnGuess.lock());
    EXPECT_EQ(top->question4Guess(), "我最喜欢的颜色？");
}

TEST_F(FillOrderTest, OneCountChangeRunsAtATimeAndTheSubmitWaitsForIt)
{
    open();
    // The delay keeps the count change in flight while the second tap and the submission below are
    // made; with an immediate answer there would be no overlap to test.
    backEnd.route("POST", giftCartModifyPath, FakeReply { .body = R"({"isSuccess": "Y"})", .delayMilliseconds = 300 });
    // Set after open(), so only the re-query that follows the count change can bring these
    // figures: 2 × 499.00 + 10.00 = 1008.00.
    reply(giftPurchasePath, giftPurchaseReply({ { "goodsCount", 2 }, { "totalPrice", "1008.00" } }));
    auto count = selector();
    ASSERT_TRUE(count);
    // Tapped through UIDriver directly, and the network is not waited for until the two calls
    // below have been made, so that both meet a running change.
    auto first = UIDriver::tap(count->btnAdd.lock());
    ASSERT_TRUE(first.ok()) << first.error().message;
    // The loading indicator covers the screen; a tap that gets through all the same is ignored.
    count->btnAddClick(*count->btnAdd.lock());
    // The submission is dropped and not queued: the submit path is still empty after the network
    // has settled.
    screen->reqQuJieSuan();
    waitForNetwork();
    // The item is named by the purchase reply's commerceID and the number is the new count, not
    // the difference. A single body shows that the second tap sent nothing, neither a repeat nor a
    // count of 3.
    EXPECT_EQ(bodiesTo(giftCartModifyPath),
        std::vector<Json>(
            { { { "cartModifyList", Json::array({ { { "commerceItemID", "ci1" }, { "number", 2 } } }) } } }));
    EXPECT_TRUE(bodiesTo(giftSubmitPath).empty());
    // The re-query brings the server's count and amount.
    EXPECT_EQ(selector()->lab4Count.lock()->text(), "2");
    EXPECT_EQ(screen->viewBottom.lock()->labAmount.lock()->text(), "￥1008.00");
    // The flag is false while a change runs and blocks further changes and submissions, so each
    // way a change can end must set it back to true.
    EXPECT_TRUE(screen->isReqCountCompletion_);

    // A refusal puts the old count back.
    reply(giftCartModifyPath, Json { { "isSuccess", "N" }, { "failReason", "超出可购买数量" } });
    // The count stands at 2 of 5, so the tap asks for 3. After the refusal both the label and the
    // model must read 2, or the next submission would rest on a count the server did not accept.
    tap(selector()->btnAdd.lock());
    EXPECT_EQ(selector()->lab4Count.lock()->text(), "2");
    EXPECT_EQ(screen->modelSLW->goodsCount, 2);
    EXPECT_TRUE(screen->isReqCountCompletion_);
}

// An expired login is a third way for a change to end, beside success and refusal. If it left the
// flag false, the screen would ignore each later submission, so the test goes on to submit and
// counts one request.
TEST_F(FillOrderTest, AnExpiredLoginInACountChangeStillEndsIt)
{
    open();
    reply(giftCartModifyPath, Json { { "isSuccess", "N" }, { "isSessionExpired", "Y" } });
    tap(selector()->btnAdd.lock());
    EXPECT_TRUE(screen->isReqCountCompletion_);
    reply(giftSubmitPath, Json { { "isSuccess", "N" }, { "failReason", "x" } });
    logIn("P1", "N");
    screen->reqQuJieSuan();
    waitForNetwork();
    EXPECT_EQ(bodiesTo(giftSubmitPath).size(), 1U);
}

TEST_F(FillOrderTest, ASubmittedOrderGoesToTheCashierAndOneWithoutAnIdStays)
{
    open();
    // Goes through the forms an order id can take in a successful reply, usable and blank. Success
    // alone is not enough to open the cashier, since the cashier needs an id to pay for.
    for (const auto& row : BlankIds::rows()) {
        SCOPED_TRACE(row.name);
        reply(giftSubmitPath, BlankIds::with({ { "isSuccess", "Y" } }, "orderId", row));
        screen->reqQuJieSuan();
        waitForNetwork();
        auto cashier = dynamicCast<TLFCashierVC>(navigation->topViewController());
        // The cashier opens exactly when the row carries a usable id, so this one check covers
        // both a missing cashier and one opened without an id.
        EXPECT_EQ(cashier != nullptr, row.id.has_value());
        if (!cashier) {
            EXPECT_TRUE(shows("网络出现异常，请重试"));
            Clock::advance(2);
            continue;
        }
        EXPECT_EQ(cashier->prop27, "购物流程:礼物:填写订单");
        EXPECT_EQ(cashier->modelCashier->orderId, *row.id);
        EXPECT_EQ(cashier->modelCashier->enumSourceType, 1U);
        EXPECT_EQ(cashier->modelCashier->enumOrderSourceType, 1U);
        // The same order screen submits again for the next row, which also shows that an accepted
        // order does not leave submission blocked.
        navigation->popToViewController(screen, false);
        UIViewController::finishTransitionsInFlight();
    }
}

TEST_F(FillOrderTest, APasswordOnASmallScreenLiftsTheScreenUntilTheTableScrolls)
{
    // Set before the screen opens, on a profile shared by the whole process. It has to go back to
    // 568 at the end, or the tests that run afterwards in this process would lay out for a small
    // screen.
    DeviceProfile::shared().screenHeight = 480;
    open();
    auto top = panel();
    tap(top->btnGuess.lock());
    Clock::advance(TLFSLWTopView::switchSeconds);
    // Starting to edit the password triggers the lift. The 0.3 seconds let the move end, so the
    // frame is read at rest.
    tap(top->textv4Answer.lock());
    Clock::advance(0.3);
    EXPECT_EQ(screen->view()->frame().origin.y, -TLFSLWOrderVC::smallScreenLift);
    // Calls the scroll callback directly, as a drag of the table would, and the screen returns to
    // its original place.
    screen->scrollViewDidScroll(*screen->sbTableView);
    Clock::advance(0.3);
    EXPECT_EQ(screen->view()->frame().origin.y, 0);
    DeviceProfile::shared().screenHeight = 568;
}

TEST(TLCSLWOrderCells, AttributesCountsAndTheAmountReadAsShown)
{
    // Only an entry with both a name and a value is written, as "name: value; " with the separator
    // kept after the last one. The version without a value, the bare string, the empty object and
    // the blank name are each skipped without ending the list.
    EXPECT_EQ(TLCSLWOrderProductCell::attribute(Json::parse(
                  R"([{"name": "颜色", "value": "黑"}, {"name": "版本"}, "x", {}, {"name": "", "value": "v"}])")),
        "颜色: 黑; ");
    EXPECT_EQ(TLCSLWOrderProductCell::attribute(Json()), "");

    auto model = std::make_shared<TLMSLWOrderModel>();
    struct Case {
        double goodsCount;
        double maxBuyQuantity;
        const char* shown;
        double maximum;
    };
    // The count is rounded for display, so 2.6 reads "3". A maximum of 0 is raised to 1, so one
    // item can still be chosen. A count above the maximum, 7 of 3, is shown as it is and not cut
    // down, because it is what the server reported.
    Case cases[] = { { 2.6, 5, "3", 5 }, { 1, 0, "1", 1 }, { 7, 3, "7", 3 } };
    for (auto& test : cases) {
        SCOPED_TRACE(test.goodsCount);
        model->goodsCount = test.goodsCount;
        model->maxBuyQuantity = test.maxBuyQuantity;
        auto cell = std::make_shared<TLCSLWOrderCountCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, TLCSLWOrderCountCell::identifier());
        cell->setModelOrder(model);
        auto selector = cell->viewSelectCount.lock();
        EXPECT_EQ(selector->lab4Count.lock()->text(), test.shown);
        EXPECT_EQ(selector->fltMaxCount, test.maximum);
    }

    // Minus at 1 and plus at the maximum report nothing.
    std::vector<std::pair<int, int>> reported;
    auto selector = TLFCountSelectorView::csViewWithFrame(CGRectMake(0, 0, 96, 28));
    selector->blockChangeCount = [&](int count, int old) { reported.emplace_back(count, old); };
    // At 1 of 2 the minus does nothing and the plus goes to 2, reporting (2, 1): new count first,
    // old count second. At 2 of 2 the plus does nothing. Setting the count from code with
    // currentCount reports nothing either, or the list would hold more than one pair.
    selector->currentCount("1", 2);
    selector->btnReduceClick(*selector->btnReduce.lock());
    selector->btnAddClick(*selector->btnAdd.lock());
    selector->currentCount("2", 2);
    selector->btnAddClick(*selector->btnAdd.lock());
    EXPECT_EQ(reported, (std::vector<std::pair<int, int>> { { 2, 1 } }));

    auto bar = TLCSLWBottomView::slwBottomViewWithFrame(CGRectMake(0, 0, 320, 46));
    bar->setStrAmount("");
    // An empty amount leaves the currency sign alone, without a made-up zero.
    EXPECT_EQ(bar->labAmount.lock()->text(), "￥");
}

// The count picker lists the counts up to the maximum the reply gave, never more rows than it can hold.
TEST_F(GiftScreensTest, TheCountPickerListsNoMoreRowsThanItHolds)
{
    auto selector = TLFCountSelectorView::csViewWithFrame(CGRectMake(0, 0, 96, 28));
    window->addSubview(selector);
    // The maximum is a double from a reply, so it has to be bounded before it becomes an integer:
    // converting NaN, infinity or a value out of range is undefined in C++. 9223372036854775808.0
    // is 2^63, the first value too large for a signed 64-bit integer. Large values end at 999
    // rows, negative ones and NaN at 1, and 4.5 is cut to 4.
    const struct {
        double maximum;
        size_t rows;
    } pickers[] = { { 1e99, 999 }, { -1e99, 1 }, { 3e9, 999 }, { std::nan(""), 1 }, { 9223372036854775808.0, 999 },
        { std::numeric_limits<double>::infinity(), 999 }, { 4.5, 4 } };
    // Serves only as the argument the handler takes; the handler is called directly and no touch
    // is sent.
    auto tap = std::make_shared<UITapGestureRecognizer>();
    for (const auto& row : pickers) {
        SCOPED_TRACE(row.maximum);
        selector->currentCount("2", row.maximum);
        selector->changeTextFCount(*tap);
        auto picker = selector->picvChangeCount.lock();
        ASSERT_TRUE(picker);
        ASSERT_EQ(picker->dataList().size(), 1u);
        EXPECT_EQ(picker->dataList()[0].size(), row.rows);
        // The last entry equals the number of rows, so the picker counts up to the limit instead
        // of ending on some other number.
        EXPECT_EQ(picker->dataList()[0].back(), std::to_string(row.rows));
    }
}

// Two quick taps on "去结算" make one gift order; once it has ended, however, the next tap makes another.
TEST_F(FillOrderTest, TwoQuickTapsMakeOneGiftOrder)
{
    open();
    // A refusal and an expired login both have to release the submission. The expired login comes
    // second, so the accepted order after the loop shows that it released too.
    for (const auto& answer : { Json { { "isSuccess", "N" }, { "failReason", "x" } },
             Json { { "isSuccess", "N" }, { "isSessionExpired", "Y" } } }) {
        SCOPED_TRACE(answer.dump());
        reply(giftSubmitPath, answer);
        // Earlier submissions stay recorded, so each round counts from where it began.
        auto before = bodiesTo(giftSubmitPath).size();
        // Both calls come before any waiting, so the second one meets the first still in flight.
        screen->reqQuJieSuan();
        screen->reqQuJieSuan();
        waitForNetwork();
        EXPECT_EQ(bodiesTo(giftSubmitPath).size(), before + 1);
        Clock::advance(2);
    }
    reply(giftSubmitPath, Json { { "isSuccess", "Y" }, { "orderId", "GS9" } });
    screen->reqQuJieSuan();
    waitForNetwork();
    EXPECT_TRUE(dynamicCast<TLFCashierVC>(navigation->topViewController()));
}

TEST_F(FillOrderTest, AStaleFiguresRefusalSaysWhatChangedAndReadsTheGiftAgain)
{
    open();
    // The server's sentence is shown word for word. Its figures match the reply set below: 499.00
    // + 20.00 = 519.00.
    const std::string words = "运费由¥10.00变为¥20.00，应付金额由¥509.00变为¥519.00";
    // The failCode is what sets this refusal apart: the one further down has none and leads to no
    // second reading.
    reply(giftSubmitPath, Json { { "isSuccess", "N" }, { "failCode", "0010300050" }, { "failReason", words } });
    // In place before the submission, because the screen reads the gift again by itself as soon as
    // the refusal arrives.
    reply(giftPurchasePath, giftPurchaseReply({ { "shippingFreight", "20.00" }, { "totalPrice", "519.00" } }));
    auto reads = bodiesTo(giftPurchasePath).size();
    screen->reqQuJieSuan();
    waitForNetwork();
    EXPECT_TRUE(shows(words));
    EXPECT_EQ(bodiesTo(giftPurchasePath).size(), reads + 1);
    EXPECT_EQ(screen->modelSLW->totalPrice, "519.00");
    EXPECT_TRUE(shows("￥519.00"));
    // The order is not sent again with the new figures; the person stays on the order screen, sees
    // the new amount and has to submit once more.
    EXPECT_FALSE(dynamicCast<TLFCashierVC>(navigation->topViewController()));

    // Another refusal reads nothing again.
    Clock::advance(2);
    reply(giftSubmitPath, Json { { "isSuccess", "N" }, { "failReason", "礼物已失效，请重新选择" } });
    screen->reqQuJieSuan();
    waitForNetwork();
    EXPECT_TRUE(shows("礼物已失效，请重新选择"));
    // Still the one extra reading from before, so a plain refusal shows its reason and leaves the
    // figures alone.
    EXPECT_EQ(bodiesTo(giftPurchasePath).size(), reads + 1);
}
