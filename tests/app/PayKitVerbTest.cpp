/*
 * Plays the other app's part in an Alipay payment and checks what the answer leaves behind: the
 * return URL, the result code the kit reports and whether the demo store counts the order as paid.
 * A payment begins with startAlipayPayment and is settled by answer, which works on the same store
 * that isPaid asks. The codes gather in `heard` and the URLs in `opened` from one payment to the
 * next within a test, so later expectations include the earlier results.
 */
#include "app/PayKitVerb.h"

#include "demo/store/DemoStore.h"
#include "demo/store/routes/PayKitRoutes.h"
#include "src/payment/TLFPayManager.h"
#include "src/payment/TLMCashierPayModel.h"

#include "platform/kits/AlipaySDK.h"
#include "platform/kits/PaymentKits.h"
#include "platform/kits/WXApi.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

class PayKitVerbTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The kits and the pay manager are shared objects, so a payment left by another test could
        // otherwise still be waiting here.
        AlipaySDK::defaultService()->resetForTesting();
        UPPaymentControl::defaultControl()->resetForTesting();
        WXApi::shared()->resetForTesting();
        TLFPayManager::resetForTesting();
        store = std::make_unique<DemoStore>(DemoStore::optionsFromSettings());
    }

    void TearDown() override
    {
        AlipaySDK::defaultService()->resetForTesting();
        TLFPayManager::resetForTesting();
    }

    // Hands the return URL to the kit as the app delegate does.
    std::string answer(std::string_view action)
    {
        return answerPendingPayment(action, store.get(), [this](const std::string& url) -> std::optional<bool> {
            opened.push_back(url);
            AlipaySDK::defaultService()->processOrderWithPaymentResult(url, [](const Json&) {});
            return true;
        });
    }

    // A payment of the member's order, which the member asked the store how to pay.
    void startAlipayPayment(const std::string& orderId)
    {
        store->changeState([&](DemoState& state) { demoPayKitsNotePayer(state, "buyer01", orderId); });
        auto model = TLMCashierPayModel::payModel();
        model->orderId = orderId;
        TLFPayManager::payManager()->modelPay = model;
        AlipaySDK::defaultService()->payOrder(
            "order", "TuloEShop", [this](const Json& result) { heard.push_back(result.value("resultStatus", "")); });
    }

    bool isPaid(const std::string& orderId)
    {
        bool paid = false;
        // The result leaves through the captured local, so this relies on changeState running the
        // function before it returns.
        store->changeState([&](DemoState& state) { paid = demoPayKitsIsPaid(state, "buyer01", orderId); });
        return paid;
    }

    std::unique_ptr<DemoStore> store;
    std::vector<std::string> opened;
    std::vector<std::string> heard;
};

TEST_F(PayKitVerbTest, AnswersThePendingPaymentAndOnlyPayMarksTheOrderPaid)
{
    EXPECT_EQ(answer("pay"), "no payment is waiting for the other app");
    EXPECT_EQ(answer("refund"), "kit needs pay, claim, cancel or fail");

    startAlipayPayment("K1");
    EXPECT_EQ(answer("claim"), "");
    // A claim reports 9000 just as a payment does, yet the order stays unpaid in the store.
    EXPECT_EQ(heard, std::vector<std::string> { "9000" });
    EXPECT_FALSE(isPaid("K1"));

    startAlipayPayment("K2");
    EXPECT_EQ(answer("cancel"), "");
    startAlipayPayment("K3");
    EXPECT_EQ(answer("pay"), "");
    // K1's 9000 is still there; K2's cancel adds 6001 and K3's payment the last 9000.
    EXPECT_EQ(heard, (std::vector<std::string> { "9000", "6001", "9000" }));
    EXPECT_FALSE(isPaid("K2"));
    EXPECT_TRUE(isPaid("K3"));
    EXPECT_EQ(opened.back(), "TuloEShop://safepay/?standIn=alipay");
}

}
