// The crowdfunding support order: its sections by goods kind and invoice, the amount input, the consignee check,
// the checks before the submission and what the submission sends, against the demo store's crowdfunding service.

#include "src/finance/crowdfunding/TLZCGetOderNORequest.h"

#include "demo/store/DemoOrderStates.h"
#include "demo/store/routes/PayKitRoutes.h"
#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/finance/crowdfunding/TLFZCCheckAddressRequest.h"
#include "src/finance/crowdfunding/TLZCFillOrderGetInfRequest.h"
#include "src/finance/crowdfunding/TLZCFillOrderRows.h"
#include "src/finance/crowdfunding/TLZCFillOrderVC.h"
#include "src/finance/crowdfunding/TLZCOrderModel.h"
#include "src/finance/crowdfunding/TLZCPayRequest.h"
#include "src/finance/crowdfunding/TLZCPayVC.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/payment/TLPayNotConfirmedAlert.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"
#include "tests/finance/crowdfunding/CrowdfundingFixture.h"

#include "platform/core/Clock.h"
#include "platform/testing/BlankIds.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const Json zhangSan { { "id", "1" }, { "name", "张三" }, { "mobile", "13812345678" }, { "provinceId", "11" },
    { "provinceName", "北京" }, { "cityId", "1101" }, { "cityName", "北京市" }, { "districtId", "110105" },
    { "districtName", "朝阳区" }, { "townId", "110105001" }, { "townName", "建外街道" }, { "address", "建国路1号" } };

class CrowdfundingFillOrderTest : public CrowdfundingServiceTest {
protected:
    void SetUp() override
    {
        CrowdfundingServiceTest::SetUp();
        ScreenStandIns::replaceScreen("TLZCPayVC", { "prop27", "dicOrder" });
        ScreenStandIns::replaceManager("TLFJRPodManager",
            { "pushHuiYuanShouHuoDiZhiVCFromNav:frontVC:reflashBlock:editReflashBlock:",
                "pushHuiYuanCheckPhoneNumberVCFromNav:pro27:" });
        ScreenStandIns::reset();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // login.
        ASSERT_TRUE(logIn("tulo_demo"));
        TLFUserInfo::shared()->profileID = "D100000001";
        // The submission stops at a bind-your-phone alert while this number is empty, so the
        // fixture provides one.
        TLFUserInfo::shared()->mobile = "13800000000";
        TLFBaseUserInfo::shared()->isLogined = true;
    }
    void TearDown() override
    {
        // These shared values outlive the test and are cleared before the base fixture takes down
        // its own parts.
        TLFBaseUserInfo::shared()->isLogined = false;
        TLFUserInfo::shared()->profileID.clear();
        TLFUserInfo::shared()->mobile.clear();
        CrowdfundingServiceTest::TearDown();
    }

    // Project 1 sends goods ("0001"); project 2 offers a service ("0004").
    Ref<TLZCFillOrderVC> open(const std::string& packageNo = "ZC20260001", const std::string& gradeNo = "G2")
    {
        auto fill = std::make_shared<TLZCFillOrderVC>();
        fill->strPackageNo = packageNo;
        fill->strGradeNo = gradeNo;
        fill->prop27 = "途洛众筹:项目详情:智能手环第二代";
        nav->pushViewController(fill, false);
        settle();
        // Throws away the lines logged while the screen loaded, so tests can count the calls they
        // cause themselves.
        store->takeReceivedLines();
        return fill;
    }
    // Asks the data source directly for the five sections, so the counts follow the screen's
    // current choices without a table reload.
    static std::vector<long> rows(TLZCFillOrderVC& fill)
    {
        std::vector<long> counts;
        for (long section = 0; section < 5; ++section)
            counts.push_back(fill.tableViewNumberOfRowsInSection(*fill.sbTableView, section));
        return counts;
    }
    // Calls the button's action directly and waits for the outcome. Tests of a double tap call
    // buyToPayOrder themselves, because the wait in here would let the first order finish.
    void pay(TLZCFillOrderVC& fill)
    {
        fill.buyToPayOrder(*fill.bottomV->btnSure);
        settle();
    }
};

}

TEST(CrowdfundingAmountInput, TheAmountIsPutBackInRangeWhenEditingEnds)
{
    struct Case {
        const char* typed;
        const char* kept;
        bool corrected;
    };
    // 99999999 is the upper end and still allowed; one more is brought back to it. Zero and an
    // empty field become 1. The flag tells the caller that the text was replaced, which is what
    // later triggers the toast about the range.
    for (auto row : { Case { "12.5", "12.5", false }, Case { "99999999", "99999999", false },
             Case { "100000000", "99999999", true }, Case { "0", "1", true }, Case { "", "1", true } }) {
        auto [text, corrected] = TLZCOrderBeiZhuCell::amountInRange(row.typed);
        EXPECT_EQ(text, row.kept) << row.typed;
        EXPECT_EQ(corrected, row.corrected) << row.typed;
    }
    auto cell = std::make_shared<TLZCOrderBeiZhuCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "amount");
    // Type 1 makes this the amount input; the format checks below apply to it.
    cell->setCellType(1);
    auto& field = *cell->textfBeiZhu;
    EXPECT_EQ(cell->textField(field, NSRange { 0, 0 }, "."), false) << "whole numbers only";
    EXPECT_EQ(cell->textField(field, NSRange { 0, 0 }, "12.5"), true) << "a paste that begins with a digit";
    // With ten characters in the field another one is refused, but replacing the last one by
    // nothing has to stay possible, or a full field could not be corrected.
    field.setText("1234567890");
    EXPECT_EQ(cell->textField(field, NSRange { 10, 0 }, "1"), false);
    EXPECT_EQ(cell->textField(field, NSRange { 9, 1 }, ""), true) << "a deletion";
}

TEST_F(CrowdfundingFillOrderTest, SectionsFollowTheGoodsKindAndTheInvoice)
{
    auto goods = open();
    // The sections are consignee, goods, invoice, remark and amounts. A sent reward has 2
    // consignee rows and a sending time as third goods row; without sending these become 0 and 2.
    // The invoice section has 1 row, 3 once an invoice is wanted, and 0 where none can be asked
    // for.
    EXPECT_EQ(rows(*goods), (std::vector<long> { 2, 3, 1, 1, 4 }));
    goods->tlReSelectNeedBill(true);
    EXPECT_EQ(rows(*goods)[2], 3);

    // The freight a sent reward costs is shown beside the support's amount.
    auto freightShown = [](TLZCFillOrderVC& fill) -> std::string {
        // The price row is found by its type, so its position in the section does not matter. A
        // missing row gives a text of its own and cannot pass for a hidden freight.
        for (long row = 0; row < 4; ++row) {
            auto price = std::dynamic_pointer_cast<TLZCOrderPriceCell>(
                fill.tableViewCellForRowAtIndexPath(*fill.sbTableView, NSIndexPath::indexPathForRow(row, 4)));
            if (price)
                return price->labYF->isHidden() ? "none" : price->labYunFei->text();
        }
        return "no price row";
    };
    EXPECT_EQ(freightShown(*goods), "￥8.00");
    // The ¥1 tier's electronic thank-you letter is sent nowhere: no address, no freight.
    auto letter = open("ZC20260001", "G1");
    EXPECT_EQ(rows(*letter), (std::vector<long> { 0, 2, 1, 1, 4 })) << "no consignee, no sending time";
    EXPECT_EQ(freightShown(*letter), "none");
    EXPECT_TRUE(UIDriver::findByText(letter->view(), "￥1.00"));

    auto service = open("ZC20260002");
    EXPECT_EQ(rows(*service), (std::vector<long> { 0, 2, 1, 1, 4 })) << "no consignee, no sending time";
    auto donation = open("ZC20260001", "G5");
    EXPECT_EQ(rows(*donation), (std::vector<long> { 0, 2, 0, 1, 4 }))
        << "no consignee and no sending time for no reward, no invoice can be asked for";
    // The emptied invoice section must not leave a visible gap, so its header shrinks to
    // practically nothing.
    EXPECT_DOUBLE_EQ(*donation->tableViewHeightForHeaderInSection(*donation->sbTableView, 2), 0.001);
    EXPECT_TRUE(std::dynamic_pointer_cast<TLZCOrderBeiZhuCell>(
        donation->tableViewCellForRowAtIndexPath(*donation->sbTableView, NSIndexPath::indexPathForRow(0, 4))))
        << "the supporter types the amount";
}

TEST_F(CrowdfundingFillOrderTest, OnlyACheckedAddressIsTakenAndAnEditOfAnotherIsNotChecked)
{
    auto fill = open();
    fill->req_ZCCheckAddress(zhangSan);
    settle();
    EXPECT_EQ(fill->dicAddress.value("name", ""), "张三");

    // A copy with another id, name and town, which the demo service refuses. An accepted address
    // is already chosen at this point, so the check below shows that the old one is not kept
    // either.
    auto liSi = zhangSan;
    liSi.update({ { "id", "2" }, { "name", "李四" }, { "townId", "110105002" } });
    fill->req_ZCCheckAddress(liSi);
    settle();
    EXPECT_TRUE(fill->dicAddress.is_null()) << "a refused address clears the choice";
    EXPECT_TRUE(shows("该地区暂不支持配送"));

    fill->req_ZCCheckAddress(zhangSan);
    settle();
    sentCrowdfundingCalls();
    fill->chooseAddress();
    ASSERT_EQ(ScreenStandIns::log().size(), 1u);
    // The address list calls back through the blocks handed over: an edit of another address checks nothing.
    EXPECT_EQ(ScreenStandIns::log()[0].rfind("TLFJRPodManager pushHuiYuanShouHuoDiZhiVCFromNav", 0), 0u);
}

TEST_F(CrowdfundingFillOrderTest, TheChecksBeforeTheSubmissionInTheirOrder)
{
    // Every step removes one obstacle and meets the next: no phone number, no address, no invoice
    // title, a title too long. If the order of the checks changed, an earlier step would show the
    // wrong message.
    auto fill = open();
    TLFUserInfo::shared()->mobile.clear();
    pay(*fill);
    ASSERT_TRUE(UIDriver::tapAlertButton("确定")) << "您还未绑定手机号，请先绑定";
    EXPECT_EQ(ScreenStandIns::log().back().rfind("TLFJRPodManager pushHuiYuanCheckPhoneNumberVCFromNav:pro27:", 0), 0u);
    TLFUserInfo::shared()->mobile = "13800000000";

    pay(*fill);
    EXPECT_TRUE(shows("请先填写收货地址"));
    fill->req_ZCCheckAddress(zhangSan);
    settle();
    fill->tlReSelectNeedBill(true);
    pay(*fill);
    EXPECT_TRUE(shows("请填写您的发票抬头信息"));
    // 26 characters, one more than allowed.
    fill->strBillTitle = std::string(26, 'a');
    pay(*fill);
    EXPECT_TRUE(shows("发票抬头最多可输入25个字"));
    // None of the refused submissions may reach the service; the one call counted is the address
    // check made above.
    EXPECT_TRUE(sentCrowdfundingCalls().size() == 1u) << "only the address check reached the service";
}

TEST(CrowdfundingAmountInput, TypedAndPastedTextsAreHeldToTheAmountsFormat)
{
    auto cell = std::make_shared<TLZCOrderBeiZhuCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "amount");
    cell->setCellType(1);
    auto& field = *cell->textfBeiZhu;
    struct Case {
        const char* before;
        NSRange range;
        const char* change;
        bool accepted;
    };
    // Each case gives the text before, the range replaced and the change; the resulting text
    // decides. "12" plus "." would be "12." and is refused, "12.3" plus "4" gives "12.34" and
    // passes, a third decimal does not, and "9" put in at position 2 gives "129.34", which still
    // has two decimals.
    for (auto row : { Case { "", { 0, 0 }, "1e3", false }, Case { "", { 0, 0 }, "12.345", false },
             Case { "", { 0, 0 }, "1 000", false }, Case { "", { 0, 0 }, "-5", false },
             Case { "12", { 2, 0 }, ".", false }, Case { "12.3", { 4, 0 }, "4", true },
             Case { "12.34", { 5, 0 }, "5", false }, Case { "12.34", { 2, 0 }, "9", true },
             Case { "250", { 3, 0 }, "e2", false } }) {
        SCOPED_TRACE(std::string(row.before) + " + " + row.change);
        field.setText(row.before);
        EXPECT_EQ(cell->textField(field, row.range, row.change), row.accepted);
    }
    // An accepted change fits the field to the whole amount, spacers and all.
    field.setText("25");
    ASSERT_EQ(cell->textField(field, NSRange { 2, 0 }, "0"), true);
    // The delegate call only approves a change and does not make it, so the new text is set by
    // hand before the width is measured.
    field.setText("250");
    EXPECT_GE(field.textRectForBounds(field.bounds()).size.width, TLBExtension::tlWidthWithFont("250", field.font()));

    // Whatever else reaches the field stands for no amount when editing ends.
    for (const char* text : { "1e3", "0x10", "12.345" }) {
        // "1e3" must not be read as 1000 nor "0x10" as 16: a text outside the amount's format
        // falls back to 1 and is reported as corrected.
        auto [kept, corrected] = TLZCOrderBeiZhuCell::amountInRange(text);
        EXPECT_EQ(kept, "1") << text;
        EXPECT_TRUE(corrected) << text;
    }
}

TEST_F(CrowdfundingFillOrderTest, AnOrderReplyWithoutItsNumberOpensNoPayScreen)
{
    auto fill = open();
    fill->req_ZCCheckAddress(zhangSan);
    settle();
    for (const auto& row : BlankIds::rows()) {
        // Rows that carry a usable id are skipped; the remaining ones are the forms of a missing
        // number.
        if (row.id)
            continue;
        SCOPED_TRACE(row.name);
        // The row is captured by value because the reply hook stays set after this pass of the
        // loop.
        alterReply = [row](Json& data) { data = BlankIds::with(data, "orderNo", row); };
        ScreenStandIns::reset();
        pay(*fill);
        EXPECT_TRUE(TestSupport::entriesStartingWith(ScreenStandIns::log(), "TLZCPayVC").empty());
        EXPECT_TRUE(shows("服务器开小差儿了，请稍后再试")) << "an answer without an order is no network failure";
        // Moves time on between the rows, since the next one looks for the same toast text.
        Clock::advance(3);
    }
}

TEST_F(CrowdfundingFillOrderTest, TheSubmissionSendsWhatWasChosenOnceAndOpensThePayScreen)
{
    auto fill = open();
    fill->req_ZCCheckAddress(zhangSan);
    settle();
    sentCrowdfundingCalls();
    // A title typed just before "去支付" is what goes out.
    fill->tlReSelectNeedBill(true);
    settle();
    // Row 1 of the invoice section is the title, which exists only after the invoice was asked for
    // above.
    auto title = std::dynamic_pointer_cast<TLCZCOrderBillInfCell>(
        fill->tableViewCellForRowAtIndexPath(*fill->sbTableView, NSIndexPath::indexPathForRow(1, 2)));
    ASSERT_TRUE(title);
    title->texfSingle->setText("张三");
    // Ending the edit is what hands the typed title to the screen; setting the field's text alone
    // does not call the delegate.
    title->textFieldDidEndEditing(*title->texfSingle);
    // Both taps come before settle(), so the second arrives while the first order is still
    // unanswered and has to be ignored.
    fill->buyToPayOrder(*fill->bottomV->btnSure);
    fill->buyToPayOrder(*fill->bottomV->btnSure);
    settle();
    auto submissions = sentCrowdfundingCalls();
    ASSERT_EQ(submissions.size(), 1u) << "two taps, one order";
    auto& order = submissions[0];
    EXPECT_EQ(order["reqType"], "10000006");
    EXPECT_EQ(order["payType"], "0001");
    EXPECT_EQ(order["needInvoice"], "01");
    EXPECT_EQ(order["headType"], "1");
    EXPECT_EQ(order["invoiceTitle"], "***") << "masked in the store's log";
    EXPECT_EQ(order["invoiceContentType"], "01");
    EXPECT_FALSE(order.contains("note")) << "no remark typed";
    EXPECT_EQ(order["orderAmount"], "107.00");
    auto& log = ScreenStandIns::log();
    // Guards the subtractions below: with a shorter log the unsigned index would wrap around.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[log.size() - 3], "TLZCPayVC init");
    EXPECT_EQ(log[log.size() - 2], "TLZCPayVC.prop27=购物流程:众筹:填写订单");
    // The keys stand in alphabetical order because the JSON library keeps objects sorted, so the
    // dump can be compared as one text.
    EXPECT_EQ(log.back(),
        "TLZCPayVC.dicOrder={\"gradeNo\":\"G2\",\"orderNo\":\"ZCO202601010001\",\"orderPrice\":\"107.00\","
        "\"packageNm\":"
        "\"智能手环第二代\"}");
}

TEST_F(CrowdfundingFillOrderTest, ATypedAmountIsSubmittedWithoutAnInvoice)
{
    // This tier sends nothing, so the order goes through without an address check.
    auto fill = open("ZC20260002", "G5");
    sentCrowdfundingCalls();
    // The second argument names the field, 1 for the amount and 0 for the remark; the third says
    // that the amount had to be corrected, and that brings up the toast.
    fill->cellTextFieldEndEdit("1", 1, true);
    settle();
    EXPECT_TRUE(shows("亲！目前只支持\n1.00 ~ 99999999\n范围内的金额"));
    fill->cellTextFieldEndEdit("250", 1, false);
    fill->cellTextFieldEndEdit("加油", 0, false);
    pay(*fill);
    auto order = sentCrowdfundingCalls().at(0);
    EXPECT_EQ(order["purchaseAmount"], "250");
    // A typed amount travels as typed, "250", unlike the fixed tier's "107.00".
    EXPECT_EQ(order["orderAmount"], "250");
    EXPECT_EQ(order["needInvoice"], "02");
    EXPECT_FALSE(order.contains("invoiceTitle"));
    EXPECT_EQ(order["note"], "加油");
}

namespace {

class CrowdfundingPayTest : public CrowdfundingFillOrderTest {
protected:
    void SetUp() override
    {
        CrowdfundingFillOrderTest::SetUp();
        ScreenStandIns::replaceManager("TLFJRPodManager",
            { "pushCheckOutVCFromNav:dicParams:", "pushToMyTulosJingRong:prop27:",
                "pushMyTuloHomeToZhongChouVCWithEnum:" });
        ScreenStandIns::reset();
    }
    // A support order placed through the demo service, and its pay screen on top of the stack.
    Ref<TLZCPayVC> placeOrderAndOpenPay()
    {
        auto fill = open();
        // Without a checked address the submission would stop at its toast and there would be no
        // order number to pay for.
        fill->req_ZCCheckAddress(zhangSan);
        settle();
        pay(*fill);
        // The fill order opened a stand-in of the pay screen; the real one takes its place.
        nav->popToViewController(fill, false);
        auto pay = std::make_shared<TLZCPayVC>();
        // Uses the number the service returned for this very order, so the later trade and paid
        // states belong to an order the demo store knows.
        pay->dicOrder = Json { { "orderNo", fill->reqGetOrder->strOrderNo.value_or("") }, { "orderPrice", "107.00" },
            { "gradeNo", "G2" }, { "packageNm", "智能手环第二代" } };
        nav->pushViewController(pay, false);
        settle();
        ScreenStandIns::reset();
        return pay;
    }
};

}

TEST(CrowdfundingPayCells, TheOrderSummaryShowsTheNumbersEnd)
{
    auto cell = std::make_shared<TLZCPayInfCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "orderinf");
    cell->setDicOrder(Json { { "orderNo", "123456789012345678" }, { "orderPrice", "" } });
    // The label keeps the last 17 characters: of 18 digits the leading 1 is cut, while the number
    // of exactly 17 below stays whole.
    EXPECT_EQ(cell->labOrderID->text(), "23456789012345678");
    EXPECT_EQ(cell->labOrderPrice->text(), "￥--") << "a blank price is none the order was sent with";
    cell->setDicOrder(Json { { "orderNo", "12345678901234567" }, { "orderPrice", "12.5" } });
    EXPECT_EQ(cell->labOrderID->text(), "12345678901234567");
    EXPECT_EQ(cell->labOrderPrice->text(), "￥12.50");
    EXPECT_EQ(TLZCPayVC::getPayDescriptionWithZFPay(1), 5);
    EXPECT_EQ(TLZCPayVC::getPayStringWithZFPay(2), "银联在线支付");
}

TEST_F(CrowdfundingPayTest, AClaimLeavesThePayScreenAndOnlyAPaidOrderSucceeds)
{
    auto pay = placeOrderAndOpenPay();
    sentCrowdfundingCalls();
    UIControl sender;
    // Paying takes two steps: the service is asked for a trade id first, and the reply's id then
    // goes to the payment manager.
    pay->payButtonClick(sender);
    settle();
    auto trade = sentCrowdfundingCalls().at(0);
    EXPECT_EQ(trade["reqType"], "10000012");
    EXPECT_EQ(trade["payType"], "1") << "the Alipay wallet by default";
    ASSERT_EQ(ScreenStandIns::log().size(), 1u);
    EXPECT_EQ(ScreenStandIns::log()[0],
        "TLFJRPodManager pushCheckOutVCFromNav:dicParams: <TLZCPayVC> "
        "{\"orderId\":\"ZCP2026010100011\",\"payId\":\"1\",\"payType\":\"7\"}");

    // The kit says paid, the service does not: the user stays, ready to pay again.
    pay->payResult(Json { { "resultId", "1" } });
    settle();
    EXPECT_EQ(nav->topViewController(), pay);
    // Marks the trade paid at the store, behind the screen's back. The screen shows success on the
    // next claim only, so the service's answer decides and not the kit's.
    store->changeState([](DemoState& state) { demoPayKitsMarkPaid(state, "tulo_demo", "ZCP2026010100011"); });
    pay->payResult(Json { { "resultId", 1 } });
    settle();
    auto success = std::dynamic_pointer_cast<TLZCPayResultVC>(nav->topViewController());
    ASSERT_TRUE(success);
    EXPECT_EQ(success->strPayType, "在线支付:支付宝钱包支付");

    ScreenStandIns::reset();
    success->supportButtonClick(sender);
    success->btnClickBack(sender);
    // The two buttons lead to different places, and the order of the lines follows the order of
    // the presses.
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLFJRPodManager pushToMyTulosJingRong:prop27: nil nil",
            "TLFJRPodManager pushMyTuloHomeToZhongChouVCWithEnum: 1" }));
}

// A person may choose another method after the Alipay wallet was opened, then pay there: the result names the method
// whose payment answered.
TEST_F(CrowdfundingPayTest, TheResultNamesTheMethodThatPaidNotTheRowChosenLast)
{
    auto pay = placeOrderAndOpenPay();
    UIControl sender;
    pay->payButtonClick(sender);
    settle();
    // Changes the chosen row after the trade has been handed over. The result still names the
    // first method, because the answer's own payId "1" counts and not the current choice.
    pay->SetZhiFuStyle(1);
    store->changeState([](DemoState& state) { demoPayKitsMarkPaid(state, "tulo_demo", "ZCP2026010100011"); });
    pay->payResult(Json { { "resultId", 1 }, { "payId", "1" }, { "payType", "7" }, { "orderId", "ZCP2026010100011" } });
    settle();
    auto success = std::dynamic_pointer_cast<TLZCPayResultVC>(nav->topViewController());
    ASSERT_TRUE(success);
    EXPECT_EQ(success->strPayType, "在线支付:支付宝钱包支付");
    EXPECT_TRUE(shows("支付方式：支付宝钱包支付"));
}

TEST_F(CrowdfundingPayTest, ATradeIdReplyWithoutTheIdHandsNothingOverAndTapsWaitForIt)
{
    auto pay = placeOrderAndOpenPay();
    sentCrowdfundingCalls();
    for (const auto& row : BlankIds::rows()) {
        if (row.id)
            continue;
        SCOPED_TRACE(row.name);
        alterReply = [row](Json& data) { data = BlankIds::with(data, "payTradid", row); };
        ScreenStandIns::reset();
        UIControl sender;
        pay->payButtonClick(sender);
        // The second tap comes before the reply to the first and must send nothing. After the
        // failed reply the button works again, otherwise the next row of the loop could not pay.
        pay->payButtonClick(sender);
        settle();
        EXPECT_EQ(sentCrowdfundingCalls().size(), 1u) << "a tap while the trade id is on its way is ignored";
        EXPECT_TRUE(ScreenStandIns::log().empty()) << "nothing handed to the dispatcher";
        EXPECT_TRUE(shows("服务器开小差儿了，请稍后再试"));
        EXPECT_TRUE(pay->butPay->isEnabled());
        Clock::advance(3);
    }
}

TEST_F(CrowdfundingPayTest, NoResultAlertsAndBackSkipsTheSubmittedFillOrder)
{
    auto pay = placeOrderAndOpenPay();
    // An empty result says neither paid nor cancelled, so it ends in an alert; tapping its button
    // also proves that the alert was shown.
    pay->payResult(Json());
    settle();
    EXPECT_TRUE(UIDriver::tapAlertButton("确定")) << "支付出现异常！";
    settle();

    // A trade-id refusal hands nothing over.
    pay->dicOrder["orderNo"] = "ZCO404";
    UIControl sender;
    pay->payButtonClick(sender);
    settle();
    EXPECT_TRUE(ScreenStandIns::log().empty());
    EXPECT_TRUE(shows("订单不存在"));

    // A copy of the stack as it was, so its size can still be compared after going back.
    auto stack = nav->viewControllers();
    ASSERT_GE(stack.size(), 3u);
    ASSERT_TRUE(std::dynamic_pointer_cast<TLZCFillOrderVC>(stack[stack.size() - 2]));
    pay->btnClickBack(sender);
    settle();
    // Two screens leave at once, the pay screen and the fill order beneath it: from three screens
    // one remains, so nobody returns to a form already submitted.
    EXPECT_EQ(nav->viewControllers().size(), stack.size() - 2);
}

TEST_F(CrowdfundingFillOrderTest, AFingerOnNeedInvoiceAddsTheTitleRows)
{
    auto fill = open();
    // The rows have to be laid out first, or there is no option on screen to find and touch.
    fill->sbTableView->layoutIfNeeded();
    auto need = UIDriver::findByAccessibilityLabel(window, "需发票");
    ASSERT_TRUE(need);
    // Sends a real touch through the view tree where other tests call the handler, so it also
    // fails when something covers the option.
    auto status = UIDriver::tap(need);
    EXPECT_TRUE(status) << (status ? "" : status.error().message);
    EXPECT_TRUE(fill->isNeedBill);
}

// What the person sees after a pay app's claim, by the support order's state at the service: only paid opens the
// pay result; awaiting payment, cancelled or expired says the payment is not confirmed.
TEST_F(CrowdfundingPayTest, AfterAClaimOnlyThePaidStateCountsAsPaid)
{
    auto pay = placeOrderAndOpenPay();
    // "paid" comes last because it puts the result screen on top, where it would stay for any row
    // after it.
    const std::pair<const char*, bool> rows[]
        = { { "unpaid", false }, { "cancelled", false }, { "expired", false }, { "paid", true } };
    for (const auto& [word, isPaid] : rows) {
        SCOPED_TRACE(word);
        // Clears alerts left by the row before, which would otherwise be read as this row's own.
        AlertPresenter::shared().resetForTesting();
        std::string answer = word;
        store->changeState([answer](DemoState& state) { DemoOrderStates::set(state, "crowdfunding", answer); });
        pay->payResult(Json { { "resultId", 1 } });
        settle();
        EXPECT_EQ(std::dynamic_pointer_cast<TLZCPayResultVC>(nav->topViewController()) != nullptr, isPaid);
        auto alert = AlertPresenter::shared().topAlert();
        // No alert reads as an empty title, so a single comparison covers both outcomes: the
        // not-confirmed title while unpaid, nothing once paid.
        EXPECT_EQ(alert ? alert->alertTitle() : std::string(), isPaid ? std::string() : TLPayNotConfirmedAlert::title);
    }
    // Switches the forced order state off again at the store.
    store->changeState([](DemoState& state) { DemoOrderStates::set(state, "crowdfunding", "off"); });
}

TEST_F(CrowdfundingPayTest, AnOrderPastItsTimeIsRefusedInTheServicesWordsAndLeavesNoWayToPay)
{
    auto pay = placeOrderAndOpenPay();
    // Two hours take the order past its time to pay.
    Clock::advance(2 * 3600);
    UIControl sender;
    pay->payButtonClick(sender);
    settle();
    EXPECT_TRUE(ScreenStandIns::log().empty()) << "no pay app is asked";
    // Lays out the changed rows before the texts are looked up.
    pay->view()->layoutIfNeeded();
    EXPECT_TRUE(UIDriver::findByText(pay->sbTableView, "订单已取消"));
    EXPECT_TRUE(pay->butPay->isHidden());
    EXPECT_FALSE(UIDriver::findByText(pay->view(), "支付宝钱包支付"));
    // Its number stays; nothing is said to be due.
    EXPECT_TRUE(UIDriver::findByText(pay->sbTableView, "您的订单号 ："));
    EXPECT_FALSE(UIDriver::isVisible(UIDriver::findByText(pay->sbTableView, "应付金额 ：")));
    sentCrowdfundingCalls();
    pay->payButtonClick(sender);
    settle();
    // The handler is called although its button is hidden, so the refusal to send rests on the
    // order's state and not on the button being out of reach.
    EXPECT_TRUE(sentCrowdfundingCalls().empty());
}
