// The pay check of unpaid top-up orders: its request, its reply and the decision every caller shares.

#include "src/topup/common/TLFMobileChargeZhiFuRequest.h"
#include "src/topup/common/TLMCService.h"
#include "tests/topup/TopUpTestSupport.h"

namespace {

constexpr const char* payCheckCashier = "pushTLFCashierVCFromNav:orderId:source:orderSource:orderDate:fromFillOrder:"
                                        "pageType:buyNum:totalPrice:orderNo:fromOrder:pro27:";

}

class TLFMobileChargeZhiFuRequestTest : public TopUpTest {
protected:
    void SetUp() override
    {
        TopUpTest::SetUp();
        ScreenStandIns::replaceManager("TLMMCManager", { payCheckCashier });
        ScreenStandIns::reset();
    }
    void TearDown() override
    {
        // The real manager is put back before the base class cleans up.
        ScreenStandIns::restoreReplaced();
        TopUpTest::TearDown();
    }
};

TEST_F(TLFMobileChargeZhiFuRequestTest, OnlyAPayableWaitingOrderOpensTheCashier)
{
    // pable matters only while ostat is 1. The row 0/4 still reads as paid, and 1/6 as timed out
    // although pable is 1.
    struct Case {
        int pable, ostat;
        const char* message; // "" opens the cashier.
    } cases[]
        = { { 1, 1, "" }, { 0, 1, "订单支付超时，请重新充值" }, { 1, 2, "订单已成功支付" }, { 1, 3, "订单已成功支付" },
              { 0, 4, "订单已成功支付" }, { 1, 5, "订单已成功支付" }, { 1, 6, "订单支付超时，请重新充值" },
              { 1, 0, "订单支付超时，请重新充值" }, { 1, 7, "订单支付超时，请重新充值" } };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.pable << "/" << row.ostat);
        TLMMobileChargeZhiFuModel model;
        model.pable = row.pable;
        model.ostat = row.ostat;
        // No message and an empty one compare alike here, so "" in a row stands for an order that
        // may go on to the cashier.
        EXPECT_EQ(TLFMobileChargeZhiFuRequest::alertMessageFor(model).value_or(""), row.message);
    }
}

TEST_F(TLFMobileChargeZhiFuRequestTest, TheCheckAsksByOrderAndReadsItsReplyOrFailure)
{
    reply("/recharge/v3/app/orderpaid", { { "pable", 1 }, { "pamt", 1999 }, { "ostat", 1 }, { "poid", "P" } });
    auto request = std::make_shared<TLFMobileChargeZhiFuRequest>();
    TLMCService::configure(*request, true);
    // Only the order time is set. The id was left out, so oid reads back empty while ots is sent
    // as given.
    request->strOts = "1766016000000";
    ASSERT_TRUE(sendTopUp(*request));
    auto sent = requestsTo("/recharge/v3/app/orderpaid");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "GET");
    EXPECT_EQ(sent[0].queryField("oid"), "");
    EXPECT_EQ(sent[0].queryField("ots"), "1766016000000");
    ASSERT_TRUE(request->modelZhiFu);
    EXPECT_EQ(request->modelZhiFu->pamt, 1999);

    // The same request object is sent again, and the failure leaves its code and reason on it for
    // the caller.
    fail("/recharge/v3/app/orderpaid", 601, "x");
    EXPECT_FALSE(sendTopUp(*request));
    EXPECT_EQ(request->intResPonseCOde, 601);
    EXPECT_EQ(request->strFailReason, "x");
}

TEST_F(TLFMobileChargeZhiFuRequestTest, TheCashierGetsTheCheckedAmountInYuanWithTwoDecimals)
{
    // The amount goes in as fen and comes out as yuan: 1999 becomes 19.99, and 5 is padded to
    // 0.05. The id is passed once but logged twice, as orderId and orderNo.
    TLMCService::openCashier(navigation, "MC1", 1766016000000LL, 9, 2, 2, "1", 1999, "Y", "流量订单");
    TLMCService::openCashier(navigation, "MC2", 5, 8, 2, 1, "1", 5, "Y", "话费订单");
    EXPECT_EQ(TestSupport::entriesStartingWith(ScreenStandIns::log(), "TLMMCManager"),
        (std::vector<std::string> { std::string("TLMMCManager ") + payCheckCashier
                + " <SBNavigationController> MC1 2 9 1766016000000 2 2 1 19.99 MC1 Y 流量订单",
            std::string("TLMMCManager ") + payCheckCashier
                + " <SBNavigationController> MC2 2 8 5 2 1 1 0.05 MC2 Y 话费订单" }));
}
