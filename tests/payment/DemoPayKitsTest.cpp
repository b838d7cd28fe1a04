/*
 * Checks the demo store's newer payment routes: the request data for each pay channel, and
 * instalments from the bank list to the confirmation code. The fixture adds a route that places an
 * order for the logged-in member, the calls go through the app's request pipeline, and isPaid
 * looks into the store's state. Asking for pay data leaves an order unpaid; it becomes paid when
 * the provider's side marks it or when the right code is confirmed.
 */
#include "demo/store/routes/PayKitRoutes.h"

#include "tests/demo/DemoStoreRun.h"

#include <nlohmann/json.hpp>

namespace {

class DemoPayKitRequest : public SBRequest {
    TULO_OBJECT(DemoPayKitRequest, SBRequest)
public:
    std::string getStrRequestURL() override { return TLComUtilReqURL::getDefaultUrl() + "/mobile" + path; }
    Json getDicParam() override { return parameters; }
    std::string path;
    Json parameters;
};

class DemoPayKitsTest : public DemoStoreRunTest {
protected:
    void addTestRoutes(DemoStore& demo) override
    {
        demo.route("POST", "/mobile/test/placeOrder.jsp", DemoStore::Access::LoggedIn,
            [](const DemoCall& call, DemoState& state) {
                auto& orders = state.section("orders")[call.user];
                if (!orders.is_array())
                    orders = Json::array();
                // An order placed without an amount costs 99.00. That suits the channel checks,
                // while the instalment checks name their amounts, since those decide whether
                // instalments are offered.
                orders.push_back({ { "orderId", call.body().value("orderId", "") },
                    { "payAmount", call.body().value("payAmount", "99.00") } });
                return DemoReply::json({ { "isSuccess", "Y" } });
            });
    }

    // The handled reply of a successful call; null after a failure.
    Json call(const std::string& path, const Json& parameters)
    {
        auto request = std::make_shared<DemoPayKitRequest>();
        request->path = path;
        request->parameters = parameters;
        return send(*request) ? request->idHandleredResult : Json();
    }

    bool isPaid(const std::string& orderId)
    {
        bool paid = false;
        store->changeState([&](DemoState& state) { paid = demoPayKitsIsPaid(state, "buyer01", orderId); });
        return paid;
    }
};

TEST_F(DemoPayKitsTest, PayInfoGivesEachChannelItsRequestAndTheProviderAloneMarksPaid)
{
    ASSERT_TRUE(logIn());
    ASSERT_FALSE(call("/test/placeOrder.jsp", { { "orderId", "D1" } }).is_null());
    // "sdkInfo" is JSON text inside the JSON reply, so it is parsed once more. Parsing without
    // exceptions turns bad text into a value that is no object, and the result is then null. The
    // key's type depends on the channel: text for 101, seven entries for 102, a whole number for
    // 103, an address for 106.
    auto sdkKey = [&](const char* payTal) {
        auto reply = call("/pay/payInfo.jsp", { { "orderId", "D1" }, { "payTal", payTal } });
        auto sdkInfo = Json::parse(reply.value("sdkInfo", ""), nullptr, false);
        return sdkInfo.is_object() ? sdkInfo.value("key", Json()) : Json();
    };
    EXPECT_NE(sdkKey("101").get<std::string>().find("out_trade_no=\"D1\""), std::string::npos);
    auto alipay = call("/pay/payInfo.jsp", { { "orderId", "D1" }, { "payTal", "101" } });
    // The result page's address carries the order's key, as the page has no session of its own.
    auto address = alipay["activityInfo"].value("address", "");
    EXPECT_EQ(address.rfind("https://m.tulo.example/pay/result.html?orderId=D1&key=", 0), 0u) << address;
    EXPECT_EQ(sdkKey("102").size(), 7u);
    EXPECT_TRUE(sdkKey("103").is_number_integer());
    EXPECT_EQ(sdkKey("106"), "https://netpay.bank.example/netpayment/pay?orderId=D1");
    EXPECT_TRUE(call("/pay/payInfo.jsp", { { "orderId", "NOPE" }, { "payTal", "101" } }).is_null());

    EXPECT_FALSE(isPaid("D1"));
    store->changeState([](DemoState& state) { demoPayKitsMarkPaid(state, "buyer01", "D1"); });
    EXPECT_TRUE(isPaid("D1"));
    EXPECT_TRUE(call("/pay/payInfo.jsp", { { "orderId", "D1" }, { "payTal", "101" } }).is_null()) << "already paid";
}

TEST_F(DemoPayKitsTest, InstalmentsRefuseAnUnopenedCardAndConfirmWithTheDemoCode)
{
    ASSERT_TRUE(logIn());
    // Instalments are for an order of more than 100 yuan, as their cashier row says.
    ASSERT_FALSE(call("/test/placeOrder.jsp", { { "orderId", "D3" }, { "payAmount", "100.00" } }).is_null());
    // The limit itself is not enough: 100.00 is refused and 199.00 below is accepted.
    EXPECT_TRUE(call("/pay/queryInstallmentInfo.jsp", { { "orderId", "D3" }, { "payTal", "105" } }).is_null());
    ASSERT_FALSE(call("/test/placeOrder.jsp", { { "orderId", "D2" }, { "payAmount", "199.00" } }).is_null());
    auto info = call("/pay/queryInstallmentInfo.jsp", { { "orderId", "D2" }, { "payTal", "105" } });
    ASSERT_EQ(info["bankList"].size(), 2u);
    EXPECT_EQ(info["bindCardList"].size(), 1u);
    auto updated = call("/pay/updateInstallmentInfo.jsp", { { "bankCode", "CCB" }, { "stagingCount", "12" } });
    // The update names a bank and a count, and the reply marks them in place: CCB is the second
    // bank and 12 its third count.
    EXPECT_EQ(updated["bankList"][1]["stagingCountList"][2]["isSelected"], "Y");

    // This card is not open for instalments, so no code is sent. The token of the bound card gets
    // one.
    EXPECT_TRUE(call("/pay/sendCode.jsp", { { "payTal", "105" }, { "cardNo", "6222000000000003" } }).is_null());
    auto code = call("/pay/sendCode.jsp", { { "payTal", "demo-card-1" } });
    EXPECT_EQ(code.value("payTal", ""), "demo-card-1");
    // A wrong code is refused and leaves D2 unpaid, and the right one can still follow. Neither
    // call names the order.
    EXPECT_TRUE(call("/pay/doublePay.jsp", { { "payTal", "demo-card-1" }, { "validateCode", "111111" } }).is_null());
    EXPECT_FALSE(isPaid("D2"));
    EXPECT_FALSE(call("/pay/doublePay.jsp", { { "payTal", "demo-card-1" }, { "validateCode", "246810" } }).is_null());
    EXPECT_TRUE(isPaid("D2"));

    // The log of calls never shows the card number, the code or the tokens.
    for (auto& line : store->takeReceivedLines()) {
        // The three strings were all sent by the calls above, so a line that repeated a request's
        // values unmasked would show one of them.
        EXPECT_EQ(line.find("6222000000000003"), std::string::npos) << line;
        EXPECT_EQ(line.find("246810"), std::string::npos) << line;
        EXPECT_EQ(line.find("demo-card-1"), std::string::npos) << line;
    }
}

}
