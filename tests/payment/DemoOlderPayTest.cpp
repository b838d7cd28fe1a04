/*
 * Checks the demo store's older payment routes: the pay path of each channel, the wallet pages
 * with their confirmations, the signed Alipay result and the older cashier query. App calls go
 * through one request class whose path the caller sets, and wallet pages are fetched with a plain
 * GET as a browser would. Orders are placed and their paid state read directly in the store's
 * state, under the member "buyer01" whom logIn is taken to log in, so the calls and the state
 * speak of the same orders.
 */
#include "demo/store/DemoAlipayKeys.h"
#include "demo/store/routes/DemoMember.h"
#include "demo/store/routes/FinanceRoutes.h"
#include "demo/store/routes/LotteryRoutes.h"
#include "demo/store/routes/PayKitRoutes.h"

#include "tests/demo/DemoStoreRun.h"

#include "platform/kits/RSADataVerifier.h"

#include <nlohmann/json.hpp>

namespace {

class DemoOlderPayRequest : public SBRequest {
    TULO_OBJECT(DemoOlderPayRequest, SBRequest)
public:
    // `path` follows "/mobile", so callers leave that part out: "/pay/alipay/alipayV12.jsp" is
    // enough.
    std::string getStrRequestURL() override { return TLComUtilReqURL::getDefaultUrl() + "/mobile" + path; }
    Json getDicParam() override { return parameters; }
    std::string path;
    Json parameters;
};

class DemoOlderPayTest : public DemoStoreRunTest {
protected:
    // The handled reply of a successful call; null after a failure.
    static Json call(const std::string& path, const Json& parameters)
    {
        auto request = std::make_shared<DemoOlderPayRequest>();
        request->path = path;
        request->parameters = parameters;
        // A refusal shows as a null value, which callers test with is_null(). Calling value() on
        // it throws instead, so an unexpected refusal still fails the test.
        return send(*request) ? request->idHandleredResult : Json();
    }

    // A bet of the logged-in member, as the betting page places it only for one; its order is paid by that member.
    std::string placeLotteryOrder()
    {
        EXPECT_TRUE(logIn());
        std::string orderId;
        // The lambda fills a local by reference, which relies on changeState having run it by the
        // time it returns. isPaid reads its flag the same way.
        store->changeState([&](DemoState& state) { orderId = demoLotteryPlaceOrder(state, "buyer01"); });
        return orderId;
    }

    bool isPaid(const std::string& orderId)
    {
        bool paid = false;
        store->changeState([&](DemoState& state) { paid = demoPayKitsIsPaid(state, "buyer01", orderId); });
        return paid;
    }

    static HTTPTransferResult get(const std::string& address)
    {
        return HTTPTransferEngine::shared().performSynchronously(HTTPTransfer { .URL = address });
    }
};

TEST_F(DemoOlderPayTest, EachPayPathAnswersTheRunsLotteryOrdersUntilPaid)
{
    auto orderId = placeLotteryOrder();
    // Numbered by the app's day.
    EXPECT_EQ(orderId, DemoFinance::recordNumber("CP", 1, 5));
    // The sequence number goes from 1 to 2 within the same day. `orderId` keeps the first order,
    // which the rows below pay.
    EXPECT_EQ(placeLotteryOrder(), DemoFinance::recordNumber("CP", 2, 5)) << "every betting page places a new order";
    // `field` is one key that the path's reply must hold. Its presence shows that the channel's
    // own reply came back; its value is not compared here.
    struct Case {
        const char* path;
        const char* field;
    } cases[] = {
        { "/pay/alipay/alipayV12.jsp", "access_token" },
        { "/pay/alipay/haiwaialipay.jsp", "rmb_fee" },
        { "/pay/unionpay/chinaUnionPay.jsp", "tradeNo" },
        { "/pay/weixinpay/WeixinPay.jsp", "prepayId" },
        { "/pay/bestpay/bestPay.jsp", "paramsStr" },
        { "/pay/baidupay/baidupay.jsp", "sign" },
        { "/pay/papay/wappapay.jsp", "signature" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.path);
        auto reply = call(row.path, { { "payId", "1" }, { "payType", "4" }, { "orderId", orderId } });
        EXPECT_TRUE(reply.contains(row.field)) << reply.dump();
        EXPECT_TRUE(call(row.path, { { "payType", "4" }, { "orderId", "CP0" } }).is_null()) << "unknown order";
    }
    // By now the order has been asked for on all seven paths and still gets an answer, so asking
    // does not mark it paid.
    EXPECT_EQ(call("/pay/alipay/alipayV12.jsp", { { "payType", "4" }, { "orderId", orderId } }).value("total_fee", ""),
        "1.00");

    store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, "buyer01", orderId); });
    EXPECT_TRUE(call("/pay/weixinpay/WeixinPay.jsp", { { "payType", "4" }, { "orderId", orderId } }).is_null())
        << "a paid order is not paid twice";
}

TEST_F(DemoOlderPayTest, WalletConfirmationPaysAndReturnsToTheStoreResultPage)
{
    auto orderId = placeLotteryOrder();
    // In this reply "sign" holds a whole query string, which is put behind the wallet page's
    // address as it stands.
    auto query = call("/pay/baidupay/baidupay.jsp", { { "payType", "4" }, { "orderId", orderId } }).value("sign", "");
    auto page = get("https://wallet-partner.tulo.example/api/0/pay/0/wapdirect?" + query);
    EXPECT_NE(page.body.find("确认支付"), std::string::npos);
    EXPECT_NE(page.body.find("¥1"), std::string::npos);
    // Opening the wallet page leaves the order unpaid; the confirmation below is what pays it.
    EXPECT_FALSE(isPaid(orderId));

    auto confirmed = get("https://wallet-partner.tulo.example/api/0/pay/0/confirm?order_no=" + orderId);
    // The one redirect is the step from the wallet to the store, and response.URL is the address
    // reached after following it.
    ASSERT_EQ(confirmed.redirects.size(), 1u);
    EXPECT_EQ(confirmed.response.URL,
        "https://m.tulo.example/pay/baidupay_success.html?order_no=" + orderId + "&pay_result=1");
    EXPECT_TRUE(isPaid(orderId));

    // The Ping An wallet returns only to the store's own result page. It pays the member whose pay path opened it:
    // an order no member asked to pay is not paid by a confirmation alone.
    auto other = placeLotteryOrder();
    EXPECT_TRUE(get("https://wallet-b.pay.example/revOrder/confirm?mercOrderNo=" + other).redirects.empty());
    EXPECT_FALSE(isPaid(other));
    ASSERT_FALSE(call("/pay/papay/wappapay.jsp", { { "payType", "4" }, { "orderId", other } }).is_null());
    // The return address names another host but ends in the same file name as the store's page, so
    // matching the name alone would accept it. The redirect still lands on the store's host.
    auto back = get("https://wallet-b.pay.example/revOrder/confirm?mercOrderNo=" + other
        + "&frontEndUrl=https%3A%2F%2Fevil.example%2Fpingan_pay_result.html");
    EXPECT_EQ(back.response.URL, "https://m.tulo.example/pay/pingan_pay_result.html?resCode=0000");
    EXPECT_TRUE(isPaid(other));
    EXPECT_TRUE(get("https://wallet-b.pay.example/revOrder/confirm?mercOrderNo=CP0").redirects.empty());
}

TEST_F(DemoOlderPayTest, TheRunsAlipayResultsVerifyWithTheRunsPublicKey)
{
    auto result
        = demoAlipaySignedResult(R"(partner="2088"&out_trade_no="CP1"&total_fee="8.00"&sign="server"&sign_type="RSA")");
    const std::string marker = "&sign_type=\"RSA\"&sign=\"";
    // The marker separates the signed text from the signature. The signature runs from the end of
    // the marker to just before the closing quote, hence the final - 1 in its length.
    auto at = result.find(marker);
    ASSERT_NE(at, std::string::npos);
    auto signedPart = result.substr(0, at);
    // The server's own "sign" and "sign_type" fields are gone from the signed text, and
    // success="true" has been added at its end.
    EXPECT_EQ(signedPart, R"(partner="2088"&out_trade_no="CP1"&total_fee="8.00"&success="true")");
    auto signature = result.substr(at + marker.size(), result.size() - at - marker.size() - 1);
    auto verifier = std::make_shared<RSADataVerifier>();
    verifier->initWithPublicKey(DemoAlipayKeys::shared().publicKey());
    EXPECT_TRUE(verifier->verifyString(signedPart, signature));
    EXPECT_FALSE(verifier->verifyString(signedPart + "x", signature));
}

TEST_F(DemoOlderPayTest, TheOlderCashierQueryListsEveryChannelOfTheUsersOrder)
{
    ASSERT_TRUE(logIn());
    store->changeState([](DemoState& state) {
        state.section("orders")["buyer01"] = Json::array({ { { "orderId", "D9" }, { "payAmount", "99.00" } },
            { { "orderId", "G1" }, { "payAmount", "20.00" }, { "orderType", "6" } } });
    });
    auto reply = call("/cashier/queryCashierInfo.jsp", { { "orderIds", Json::array({ "D9" }) }, { "source", "1" } });
    ASSERT_EQ(reply.value("payType", ""), "1");
    std::vector<std::string> ids;
    std::vector<std::string> toResultPage;
    for (auto& channel : reply["payList"]) {
        ids.push_back(channel.value("payId", ""));
        auto address = channel.value("successUrl", "");
        // Channels 4, 6 and 9 have no return address, so they are in `ids` but not in
        // `toResultPage`.
        if (address.empty())
            continue;
        // Every pay app lands on the store's result page of the order.
        EXPECT_EQ(address.rfind("https://m.tulo.example/pay/result.html?orderId=D9&key=", 0), 0u) << address;
        toResultPage.push_back(channel.value("payId", ""));
    }
    EXPECT_EQ(ids, (std::vector<std::string> { "1", "5", "3", "4", "6", "8", "9", "10" }));
    EXPECT_EQ(toResultPage, (std::vector<std::string> { "1", "5", "3", "8", "10" }));
    EXPECT_EQ(reply["cashierHeadInfo"].value("combinedPayOrder", ""), "D9");
    EXPECT_TRUE(call("/cashier/queryCashierInfo.jsp", { { "orderIds", Json::array({ "NOPE" }) } }).is_null());
    reply = call("/cashier/queryCashierInfo.jsp", { { "orderIds", Json::array({ "G1" }) } });
    EXPECT_EQ(reply["cashierHeadInfo"].value("orderType", ""), "6") << "a gift order";

    // Only the saved payment method changes between the two queries for D9, and the pay type moves
    // from "1" to "3".
    store->changeState(
        [](DemoState& state) { DemoMember::choices(state, "payment", "buyer01")["payModeID"] = "storePick"; });
    reply = call("/cashier/queryCashierInfo.jsp", { { "orderIds", Json::array({ "D9" }) }, { "source", "1" } });
    EXPECT_EQ(reply.value("payType", ""), "3");
    // The store the newer cashier names for the same order.
    auto newer = call("/cashier/queryCashierInfoV2.jsp", { { "orderId", "D9" } });
    // Two missing addresses would compare equal below, so the store's name is first shown to be
    // there.
    EXPECT_FALSE(reply["pickupAddress"].value("tradeName", "").empty());
    EXPECT_EQ(reply["pickupAddress"], newer["pickupAddress"]) << newer.dump();
}

}
