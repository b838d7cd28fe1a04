// The subsidy checkout's delivery, payment and fee calls against the demo store, as `make run` meets them.

#include "src/foundation/TLBCommonCrypto.h"
#include "tests/demo/DemoStoreRun.h"

#include "platform/core/Decimal.h"

#include <nlohmann/json.hpp>

namespace {

// Each test starts logged in, with one unit of the subsidised item as the current checkout. The
// tests then call the store's endpoints and read the outcome back through `detail()` or a fresh
// list.
class SubsidyDemoStoreTest : public DemoStoreRunTest {
protected:
    // Makes the logged-in user's current checkout the subsidy purchase of one air conditioner.
    void addTestRoutes(DemoStore& demo) override
    {
        // The route is registered with the `/mobile` prefix, which `call` leaves to be added.
        demo.route("POST", "/mobile/test/subsidyCheckout.jsp", DemoStore::Access::LoggedIn,
            [](const DemoCall& call, DemoState& state) {
                // Replaces the user's whole checkout entry, so nothing from an earlier one carries
                // over.
                state.section("checkout")[call.user]
                    = { { "subsidy", true }, { "lines", Json::array({ { { "skuID", "1012001" }, { "count", 1 } } }) } };
                return DemoReply::json({ { "isSuccess", "Y" } });
            });
    }

    void SetUp() override
    {
        DemoStoreRunTest::SetUp();
        // The route below admits logged-in users only, so the login comes first. A failed ASSERT
        // in SetUp keeps the test body from running.
        ASSERT_TRUE(logIn());
        call("/test/subsidyCheckout.jsp", Json::object());
    }

    // Asks the store anew each time, so it shows what was saved and not what the test sent.
    static Json detail() { return call("/order/checkoutV2/allowance/mobileCheckoutDetail.jsp", Json::object()); }
};

TEST_F(SubsidyDemoStoreTest, TheDeliverySaveWithoutABusinessTypeFeedsTheSubsidyCheckout)
{
    auto info = call("/order/checkoutV2/allowance/shippingMethodInfo.jsp", Json::object());
    auto& groups = info["shopCartDeliverInfoList"];
    // The purchase's one goods is the store's own: one group, holding it.
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0]["shopGoodsList"].size(), 1u);
    EXPECT_EQ(groups[0]["shippingMethodArray"][1]["tuloStoreList"].size(), 12u);
    // The second large-appliance option has a day with every slot taken, the case in which a day
    // is listed but can't be picked.
    for (auto& slot : info["g3ppDeliverTimeOptions"][1]["fixDeliveryOptions"][1]["slots"])
        EXPECT_EQ(slot["available"], "N");

    // JN03 is the third store, so it must come back selected at index 2.
    Json save { { "shippingGroups",
        Json::array({ { { "shippingGroupId", "JG1" }, { "shippingMethod", "Tulo Picking Up" }, { "tuloStore", "JN03" },
                          { "callconfirm", "Y" }, { "comments", "放门口" } } }) } };
    EXPECT_EQ(call("/order/checkout/saveShippingmethod.jsp", save)["isSuccess"], "Y");
    // Assigning to `info` invalidates `groups`, which refers into it; the checks from here on go
    // through `info`.
    info = call("/order/checkoutV2/allowance/shippingMethodInfo.jsp", Json::object());
    EXPECT_EQ(info["shopCartDeliverInfoList"][0]["shippingMethodArray"][1]["selected"], "Y");
    EXPECT_EQ(info["shopCartDeliverInfoList"][0]["shippingMethodArray"][1]["tuloStoreList"][2]["selected"], "Y");
    EXPECT_EQ(info["isConfirm"][0]["selected"], "Y");
    EXPECT_EQ(info["comments"], "放门口");
    // The detail gives the method's label, where the save sent its code.
    EXPECT_EQ(detail()["shippingMethod"], "门店自提");

    // With a business type the call is the ordinary checkout's: the subsidy choice stays.
    save["businessType"] = 1;
    save["shippingGroups"][0]["shippingMethod"] = "Tulo Express";
    // The reply isn't checked; what matters is that express does not replace the pick-up saved
    // before.
    call("/order/checkout/saveShippingmethod.jsp", save);
    EXPECT_EQ(detail()["shippingMethod"], "门店自提");
}

TEST_F(SubsidyDemoStoreTest, ThePaymentSaveAndTheFeesFollowTheAmountToPay)
{
    auto list = call("/order/checkoutV2/allowance/queryMobilePaymentMethods.jsp", Json::object());
    auto& methods = list["paymentMethodArray"];
    // ASSERT, because the lines below index up to 6.
    ASSERT_EQ(methods.size(), 7u);
    EXPECT_EQ(methods[0]["selected"], "Y");
    EXPECT_EQ(methods[1]["secPaymentMethodArray"][1]["available"], "N");
    // A bank without instalment rates has an empty list, not a missing key.
    EXPECT_EQ(methods[6]["secPaymentMethodArray"][0]["bankInfos"][1]["rateInfos"], Json::array());

    // Instalments need a bank and periods it offers; cash on delivery refuses its unavailable kind.
    auto refused
        = [](const Json& params) { return call("/order/checkout/savePaymentMethod.jsp", params)["isSuccess"] != "Y"; };
    EXPECT_TRUE(refused({ { "payModeID", "cmbinstalments" }, { "bankId", "DEMO" } }));
    EXPECT_TRUE(refused({ { "payModeID", "cashOnDelivery" }, { "subPayModeID", "pos" } }));
    EXPECT_FALSE(refused({ { "payModeID", "cmbinstalments" }, { "bankId", "CMB" }, { "period", "6" } }));
    EXPECT_EQ(detail()["paymentMethodDesc"], "招行分期 6期");
    list = call("/order/checkoutV2/allowance/queryMobilePaymentMethods.jsp", Json::object());
    auto& bank = list["paymentMethodArray"][6]["secPaymentMethodArray"][0]["bankInfos"][0];
    EXPECT_EQ(bank["selected"], "Y");
    EXPECT_EQ(bank["rateInfos"][1]["selected"], "Y");

    // The fees: 4 % of the amount to pay over 6 months, the first month taking the remainder.
    auto payAmount = Decimal::fromString(detail().value("payAmount", ""));
    auto fees = call("/order/checkout/queryInstallmentFeeRate.jsp", { { "bankId", "CMB" }, { "period", "6" } });
    auto fee = Decimal::fromString(fees.value("totalFee", ""));
    auto first = Decimal::fromString(fees.value("firstPortion", ""));
    auto each = Decimal::fromString(fees.value("eachPortion", ""));
    EXPECT_EQ(fee, (payAmount * Decimal::fromString("0.04")).roundedToScale(2, RoundingMode::Plain));
    // For 100.00 the fee is 4.00 and the total 104.00. With 17.33 for each of five months, 86.65
    // in all, the first month must be 17.35.
    EXPECT_EQ(first + each * Decimal::fromInteger(5), payAmount + fee);
    EXPECT_NE(call("/order/checkout/queryInstallmentFeeRate.jsp", { { "bankId", "CMB" } })["isSuccess"], "Y");
}

}

// The subsidy purchase takes a whole count a cart line could hold, and keeps the checkout it had otherwise.
TEST_F(SubsidyDemoStoreTest, ThePurchaseTakesAWholeCountWithinTheLinesMost)
{
    // Records as uploaded the same two image paths that the purchase below names.
    store->changeState([](DemoState& state) {
        state.section("subsidy")["buyer01"] = { { "uploaded", Json::array({ "/p/1.png", "/p/2.png" }) } };
    });
    // Only the count varies between calls, so a refusal can be put down to it.
    auto purchase = [](const Json& count) {
        return call("/order/cart/allowancePurchase.jsp",
            { { "skuID", "1012001" }, { "goodsNo", "P1012" }, { "buyCount", count }, { "name", "王小明" },
                { "idCardNo", *TLBCommonCrypto::desEncrypt("110101199203154321", TLBCommonCrypto::keyOfZGRZ()) },
                { "cardType", "1" }, { "idCardFrontUrl", "/p/1.png" }, { "idCardbackUrl", "/p/2.png" } });
    };
    // Covers zero, negative, fractional and exponent forms, a value beyond 64 bits and one just
    // above the line's most. 2147483648 is one more than a signed 32-bit integer holds, so
    // narrowing it before the check could turn it negative.
    for (const Json& count : { Json("0"), Json("-2"), Json("1.5"), Json("1e30"), Json("99999999999999999999"),
             Json("100"), Json(2147483648LL) }) {
        SCOPED_TRACE(count.dump());
        auto refused = purchase(count);
        EXPECT_EQ(refused.value("isSuccess", ""), "N");
        EXPECT_EQ(refused.value("failReason", ""), "购买数量有误");
        // The count of 1 comes from SetUp; a refused purchase must not have touched it.
        EXPECT_EQ(detail()["shopGoodsList"][0].value("goodsCount", Json()), 1) << "the checkout it had";
    }
    EXPECT_EQ(purchase("2").value("isSuccess", ""), "Y");
    // The count went in as the text "2" and comes back as a number.
    EXPECT_EQ(detail()["shopGoodsList"][0].value("goodsCount", Json()), 2);
}
