// The discount vouchers' calls against the demo store, as `make run` meets them.

#include "tests/demo/DemoStoreRun.h"

#include <nlohmann/json.hpp>

namespace {

class VoucherDemoStoreTest : public DemoStoreRunTest {
protected:
    static Json buy(const char* skuID, const char* goodsNo)
    {
        return call("/discountTicket/cart/discountTicketPurchase.jsp",
            { { "skuID", skuID }, { "goodsNo", goodsNo }, { "solutionID", "SOL" } });
    }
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
    EXPECT_EQ(list["discountTicketList"][0]["amount"], "50.8");
    EXPECT_EQ(list["discountTicketList"][0]["saleAmount"], "9.9");
    EXPECT_FALSE(list["activityInfo"]["activityImgUrl"].get<std::string>().empty());
    auto other = call("/promotion/discountticket/discountTicket.jsp", { { "activityId", "ZK9" } });
    EXPECT_TRUE(other["discountTicketList"].empty());
}

TEST_F(VoucherDemoStoreTest, AnUnpaidOrderRefusesFurtherPurchasesAndExchanges)
{
    ASSERT_TRUE(logIn());
    EXPECT_EQ(exchange("ZKQ100", "G-ZKQ100")["isSuccess"], "Y");
    EXPECT_EQ(buy("ZKQ50", "G-OTHER")["isSuccess"], "N");
    auto order = buy("ZKQ50", "G-ZKQ50");
    ASSERT_EQ(order["isSuccess"], "Y");
    EXPECT_EQ(order["payAmount"], "9.9");
    EXPECT_EQ(order["paymentMethods"][0]["payModeID"], "onlinePayment");
    auto again = buy("ZKQ100", "G-ZKQ100");
    EXPECT_EQ(again["failCode"], "202");
    EXPECT_EQ(again["orderId"], order["orderId"]);
    auto exchanged = exchange("ZKQ100", "G-ZKQ100");
    EXPECT_EQ(exchanged["failCode"], "202");
    EXPECT_EQ(exchanged["unfinishedOrderId"], order["orderId"]);
}
