// The discount vouchers' calls against the demo store, as `make run` meets them.

#include "tests/demo/DemoStoreRun.h"

#include "demo/store/routes/PayKitRoutes.h"

#include <nlohmann/json.hpp>

namespace {

// The two voucher calls take nothing but ids here, so a test reads as the steps of a member.
// Logging in, the call itself and the store object come from DemoStoreRunTest.
class VoucherDemoStoreTest : public DemoStoreRunTest {
protected:
    // Sends the same solutionID whatever the voucher. The order reports "SOL-50" for ZKQ50 all the
    // same, so the solution a test expects belongs to the voucher and not to this request.
    static Json buy(const char* skuID, const char* goodsNo)
    {
        return call("/discountTicket/cart/discountTicketPurchase.jsp",
            { { "skuID", skuID }, { "goodsNo", goodsNo }, { "solutionID", "SOL" } });
    }
    // The goods number travels as productId and the voucher as skuId, spelled otherwise than the
    // skuID of a purchase. Keep both spellings as they are: the keys are case-sensitive.
    static Json exchange(const char* skuId, const char* productId)
    {
        return call(
            "/profile/point/pointConvertDiscountCoupon.jsp", { { "productId", productId }, { "skuId", skuId } });
    }
};

}

TEST_F(VoucherDemoStoreTest, TheActivityListsABannerAndThreeVouchers)
{
    auto list
        = call("/promotion/discountticket/discountTicket.jsp", { { "activityId", "ZK1" }, { "activityType", "24" } });
    ASSERT_EQ(list["discountTicketList"].size(), 3u);
    EXPECT_EQ(list["discountTicketList"][0]["amount"], "50");
    EXPECT_EQ(list["discountTicketList"][0]["saleAmount"], "9.00");
    EXPECT_FALSE(list["activityInfo"]["activityImgUrl"].get<std::string>().empty());
    // An activity the store does not know is answered with an empty list, not with an error.
    auto other = call("/promotion/discountticket/discountTicket.jsp", { { "activityId", "ZK9" } });
    EXPECT_TRUE(other["discountTicketList"].empty());
}

TEST_F(VoucherDemoStoreTest, AnUnpaidOrderRefusesFurtherPurchasesAndExchanges)
{
    ASSERT_TRUE(logIn());
    // The exchange goes through because nothing is unpaid yet, and it leaves nothing unpaid
    // behind: the purchase two steps on succeeds.
    EXPECT_EQ(exchange("ZKQ100", "G-ZKQ100")["isSuccess"], "Y");
    // ZKQ50 sells under G-ZKQ50, so a voucher with another goods number is refused. The refusal
    // opens no order, or the next purchase would be answered with 202.
    EXPECT_EQ(buy("ZKQ50", "G-OTHER")["isSuccess"], "N");
    auto order = buy("ZKQ50", "G-ZKQ50");
    ASSERT_EQ(order["isSuccess"], "Y");
    EXPECT_EQ(order["payAmount"], "9.00");
    EXPECT_EQ(order["paymentMethods"][0]["payModeID"], "onlinePayment");
    // A different voucher is refused too, so one unpaid order blocks them all. Both refusals name
    // the blocking order, the purchase under orderId and the exchange under unfinishedOrderId.
    auto again = buy("ZKQ100", "G-ZKQ100");
    EXPECT_EQ(again["failCode"], "202");
    EXPECT_EQ(again["orderId"], order["orderId"]);
    auto exchanged = exchange("ZKQ100", "G-ZKQ100");
    EXPECT_EQ(exchanged["failCode"], "202");
    EXPECT_EQ(exchanged["unfinishedOrderId"], order["orderId"]);
}

TEST_F(VoucherDemoStoreTest, AVoucherOrderIsReadPaidAndNoLongerBlocks)
{
    ASSERT_TRUE(logIn());
    auto orderId = buy("ZKQ50", "G-ZKQ50")["orderId"].get<std::string>();
    // Asks the store anew at every call, so the same lambda shows the order before and after the
    // payment.
    auto read = [&] { return call("/order/details/mainOrder.jsp", { { "orderID", orderId }, { "isHistory", "N" } }); };
    auto order = read();
    EXPECT_EQ(order["orderProcess"], "1");
    EXPECT_EQ(order["cancelAble"], "Y");
    EXPECT_EQ(order["onlinePayAble"], "Y");
    EXPECT_EQ(order["discountSolutionId"], "SOL-50");
    EXPECT_EQ(order["shopCartInfoList"][0]["shopGoodsList"][0]["totalPrice"], "9.00");
    ASSERT_EQ(order["traces"].size(), 2u);
    // The second trace puts more than one line into its dealValue, separated by a line break
    // inside the text.
    EXPECT_EQ(order["traces"][1]["dealValue"].get<std::string>().find('\n') != std::string::npos, true);
    // ZK1 is the id of an activity; as an order id it finds nothing and the call is refused.
    EXPECT_EQ(call("/order/details/mainOrder.jsp", { { "orderID", "ZK1" } })["isSuccess"], "N");
    // The payment channels know its amount; the provider's word pays it.
    auto info = call("/pay/alipay/alipayV12.jsp", { { "orderId", orderId }, { "payId", "1" }, { "payType", "1" } });
    EXPECT_EQ(info["isSuccess"], "Y");
    // Marks the order paid in the store's own state, in the place of a provider's notice. The
    // order is looked up under the member, so the name has to be the one the test is logged in as.
    store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, "buyer01", orderId); });
    order = read();
    EXPECT_EQ(order["orderProcess"], "3");
    EXPECT_EQ(order["onlinePayAble"], "N");
    EXPECT_EQ(call("/order/orderprocessing/checkCancelAble.jsp", { { "orderId", orderId } })["result"], "N");
    // The same purchase gets failCode 202 while an order is unpaid; here it passes because the
    // payment has lifted the block.
    EXPECT_EQ(buy("ZKQ100", "G-ZKQ100")["isSuccess"], "Y");
}

TEST_F(VoucherDemoStoreTest, AnUnpaidVoucherOrderIsCancelledThroughTheOrderList)
{
    ASSERT_TRUE(logIn());
    auto orderId = buy("ZKQ50", "G-ZKQ50")["orderId"].get<std::string>();
    // The answer is taken before and after the cancellation, so the N further down is the effect
    // of cancelOrder and not the store's constant reply.
    EXPECT_EQ(call("/order/orderprocessing/checkCancelAble.jsp", { { "orderId", orderId } })["result"], "Y");
    auto cancelled = call("/order/orderprocessing/cancelOrder.jsp", { { "orderId", orderId } });
    EXPECT_EQ(cancelled["flag"], "Y");
    auto order = call("/order/details/mainOrder.jsp", { { "orderID", orderId } });
    EXPECT_EQ(order["orderStatusDes"], "已取消");
    EXPECT_EQ(order["cancelAble"], "N");
    EXPECT_EQ(call("/order/orderprocessing/checkCancelAble.jsp", { { "orderId", orderId } })["result"], "N");
    // A cancelled order blocks as little as a paid one: the exchange that an unpaid order would
    // refuse goes through.
    EXPECT_EQ(exchange("ZKQ100", "G-ZKQ100")["isSuccess"], "Y");
}

// The order-success page promises no channel an offer: each of its channels pays a voucher order its whole amount,
// and the paid order shows what was taken.
TEST_F(VoucherDemoStoreTest, ThePaymentPromotionsAreOnlyOffersThePaymentTakes)
{
    // Asked before the login, so the empty list does not depend on a member or an order.
    EXPECT_EQ(call("/pay/payPromos.jsp", Json::object())["activityList"], Json::array());
    ASSERT_TRUE(logIn());
    auto orderId = buy("ZKQ50", "G-ZKQ50")["orderId"].get<std::string>();
    // Reading with a default turns a reply without isSuccess into a failed comparison instead of
    // an exception.
    EXPECT_EQ(call("/pay/weixinpay/WeixinPay.jsp", { { "orderId", orderId }, { "payId", "5" }, { "payType", "1" } })
                  .value("isSuccess", ""),
        "Y");
    store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, "buyer01", orderId); });
    auto order = call("/order/details/mainOrder.jsp", { { "orderID", orderId } });
    EXPECT_EQ(order["orderStatusDes"], "已完成");
    // The price paid is the voucher's full 9.00, with no offer taken off.
    EXPECT_EQ(order["orderPayPrice"], "9.00");
}
