// Each kind of order has one time limit: the time its cashier or page states is the time the store takes a payment
// (or a submission) in, and after it the store refuses.

#include "demo/store/routes/DemoPayLimits.h"
#include "demo/store/DemoClock.h"
#include "demo/store/routes/FinanceFamilyTable.h"
#include "demo/store/routes/FinanceRoutes.h"
#include "demo/store/routes/PayKitRoutes.h"
#include "src/airtickets/orders/TLFJPOrderSuccessVC.h"
#include "src/cinema/orders/TLXZPayQueRenVC.h"
#include "src/cinema/vouchers/TLDHQOrderDetailVC.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/payment/TLCCashierGSYJCell.h"
#include "src/product/TLPTGDCellPhoneNumberView.h"

#include "platform/core/Clock.h"
#include "tests/demo/DemoShopFixture.h"

#include <optional>
#include <regex>
#include <string>

namespace {

// The seconds a stated limit gives ("请在1小时内完成支付", "保留15分钟", "24小时内付清款项"): its first time in hours
// and minutes; nothing when the text states none.
std::optional<long long> payLimitsStatedSeconds(const std::string& text)
{
    std::smatch found;
    if (!std::regex_search(text, found, std::regex("(\\d+)小时(?:(\\d+)分钟)?|(\\d+)分钟")))
        return std::nullopt;
    long long hours = found[1].matched ? std::stoll(found[1].str()) : 0;
    long long minutes = found[2].matched ? std::stoll(found[2].str())
        : found[3].matched               ? std::stoll(found[3].str())
                                         : 0;
    return hours * 3600 + minutes * 60;
}

class DemoPayLimitsTest : public DemoShopMemberFixture {
protected:
    void SetUp() override
    {
        DemoShopMemberFixture::SetUp();
        logIn();
    }

    static std::string at(const Json& reply, const char* pointer)
    {
        auto value = reply.value(Json::json_pointer(pointer), Json());
        return value.is_string() ? value.get<std::string>() : std::string();
    }

    // An order of the television from the cart, paid the way named: its number.
    std::string placeFromCart(const char* payModeID)
    {
        call("/order/cart/cartAdd.jsp", { { "skuID", "SK1008B" }, { "number", 1 } });
        call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } });
        EXPECT_TRUE(succeeded(call("/order/checkout/savePaymentMethod.jsp", { { "payModeID", payModeID } })));
        call("/order/checkoutV2/mobileCheckoutDetailV2.jsp");
        return call("/order/checkout/submitOrder.jsp").value("orderId", "");
    }

    // The member's draw order of ten chances, as the buy pop-up's check books it: its number.
    std::string placeDraw()
    {
        auto text = TLBCommonCrypto::aesEncrypt(Json { { "reqType", "P1000000008" }, { "packageNo", "DB001" },
                                                    { "buyLotteryTimes", "10" }, { "buyMoney", "10" } }
                                                    .dump(),
            TLBCommonCrypto::keyOfJR("aes").substr(0, 16), TLBCommonCrypto::KeySize::AES128,
            TLBCommonCrypto::CipherEncoding::Base64)
                        .value_or("");
        std::string reqTime = "20260101080000";
        Json envelope { { "encReqInfo", text }, { "reqTime", reqTime }, { "systemNo", "0002" },
            { "reqType", "P1000000008" },
            { "sign",
                TLBCommonCrypto::md5Encrypt("0002" + reqTime + text + TLBCommonCrypto::keyOfJR("md5")).value_or("") } };
        HTTPTransfer transfer { .URL = "https://finance.tulo.example/services.json", .method = "POST" };
        transfer.headers.set("Cookie", "SCN=" + session);
        transfer.headers.set("Content-Type", "application/json");
        transfer.body = envelope.dump();
        auto reply = Json::parse(HTTPTransferEngine::shared().performSynchronously(transfer).body, nullptr, false);
        EXPECT_EQ(reply.is_object() ? reply.value("isSuccess", "") : "", "Y") << reply.dump();
        std::string orderNo;
        store->changeState([&](DemoState& state) { orderNo = DemoFinance::drawOrderNoOf(state, member); });
        return orderNo;
    }

    std::string cashierLimit(const std::string& orderId)
    {
        return at(call("/cashier/queryCashierInfoV2.jsp", { { "orderId", orderId } }), "/bottomMes");
    }

    std::optional<std::string> refusal(const std::string& orderId)
    {
        std::optional<std::string> refused;
        store->changeState([&](DemoState& state) { refused = demoPayKitsRefusal(state, member, orderId, "101"); });
        return refused;
    }

    std::string member { "tulo_demo" };
};

std::string payLimitsCellNotes(const char* reuseIdentifier)
{
    auto cell = std::make_shared<TLCCashierGSYJCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, reuseIdentifier);
    return cell->strContent;
}

}

// What each module's screen or page says of its limit is the limit the store keeps for that kind.
TEST_F(DemoPayLimitsTest, EachModuleStatesTheLimitTheStoreKeeps)
{
    using Kind = DemoPayLimits::Kind;
    auto remittanceOrder = placeFromCart("companyTransfer");
    auto ordinaryOrder = placeFromCart("onlinePayment");
    auto drawOrder = placeDraw();
    struct Row {
        const char* where;
        Kind kind;
        std::string stated;
    };
    const Row rows[] = {
        { "the cashier of an order paid online", Kind::Ordinary, cashierLimit(ordinaryOrder) },
        { "the cashier of an order paid by bank transfer", Kind::Remittance, cashierLimit(remittanceOrder) },
        { "the bank transfer's notes", Kind::Remittance, payLimitsCellNotes("cashierGSCell") },
        { "the post-office remittance's notes", Kind::Remittance, payLimitsCellNotes("cashierYJCell") },
        { "the draw's cashier", Kind::Draw, cashierLimit(drawOrder) },
        { "the contract phone's number picker", Kind::ContractNumber, TLPTGDCellPhoneNumberView::holdNotice },
        { "the seat order's time-out", Kind::CinemaSeats, TLXZPayQueRenVC::expiredTitle },
        { "the cinema voucher order's note", Kind::CinemaVouchers, TLDHQOrderDetailVC::unpaidNote },
        { "the air order's time-out", Kind::AirTickets, TLFJPOrderSuccessVC::expiredTitle },
        { "the top-up rules page", Kind::TopUp, page("https://m.tulo.example/act/topup6.html") },
        { "the bill product's unpaid order", Kind::FinanceBill, DemoFinance::billTable().seedPayLimitNote },
        { "the fixed-income product's order", Kind::FinanceFixedIncome, DemoFinance::fixedIncomeTable().payNote },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.where);
        auto stated = payLimitsStatedSeconds(row.stated);
        ASSERT_TRUE(stated.has_value()) << row.stated;
        EXPECT_EQ(*stated, DemoPayLimits::seconds(row.kind)) << row.stated;
    }
}

// An order is paid within the time its cashier states and refused after it: a bank transfer's day, a draw's hour.
TEST_F(DemoPayLimitsTest, AnOrderTakesItsPaymentForTheTimeItsCashierStatesAndNoLonger)
{
    struct Row {
        const char* name;
        std::function<std::string()> place;
        const char* refusal;
    };
    const Row rows[] = {
        { "an order paid online", [&] { return placeFromCart("onlinePayment"); }, "订单已取消" },
        { "an order paid by bank transfer", [&] { return placeFromCart("companyTransfer"); }, "订单已取消" },
        { "an order paid by post-office remittance", [&] { return placeFromCart("mailRemittance"); }, "订单已取消" },
        { "a draw", [&] { return placeDraw(); }, "订单已超时关闭" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto orderId = row.place();
        ASSERT_FALSE(orderId.empty());
        auto limit = payLimitsStatedSeconds(cashierLimit(orderId));
        ASSERT_TRUE(limit.has_value());
        Clock::advance(static_cast<double>(*limit - 60));
        EXPECT_EQ(refusal(orderId), std::nullopt);
        // The cashier still offers the payment, with the time left.
        EXPECT_EQ(cashierLimit(orderId), "请在1分钟内完成支付");
        Clock::advance(61);
        EXPECT_EQ(refusal(orderId).value_or(""), row.refusal);
        // Its cashier then asks nothing, and says nothing was taken in place of the time left.
        auto desk = call("/cashier/queryCashierInfoV2.jsp", { { "orderId", orderId } });
        EXPECT_EQ(at(desk, "/bottomMes"), "订单未扣款，无需退款");
        EXPECT_TRUE(desk.value("payList", Json::array()).empty());
    }
}

// A contract phone's number is held for the fill order's submission for the picker's quarter of an hour.
TEST_F(DemoPayLimitsTest, AContractPhonesNumberIsHeldForTheTimeItsPickerStates)
{
    const Json typed { { "businessType", 11 } };
    auto held = [&](double secondsLater) {
        auto bought = call("/order/cart/cartSingleAdd.jsp",
            { { "goodsNo", "P1008" }, { "skuID", "1008001" }, { "buyCount", 1 }, { "mobileNumber", "18601231000" },
                { "buyWay", "TP2026" }, { "setMeal", "TP2026" }, { "netInArea", "110100" }, { "businessType", 11 } });
        EXPECT_TRUE(succeeded(bought)) << bought.dump();
        EXPECT_TRUE(succeeded(call("/order/checkout/saveOperatorIdenInfo.jsp",
            { { "idCardRealName", "张三" }, { "idCardNumber", "110101199003071234" }, { "selectChargesWay", "1" },
                { "businessType", 11 } })));
        call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", typed);
        Clock::advance(secondsLater);
        return call("/order/checkout/submitOrder.jsp", typed);
    };
    auto limit = payLimitsStatedSeconds(TLPTGDCellPhoneNumberView::holdNotice).value_or(0);
    auto inTime = held(static_cast<double>(limit - 1));
    EXPECT_TRUE(succeeded(inTime)) << inTime.dump();
    auto late = held(static_cast<double>(limit));
    EXPECT_FALSE(succeeded(late));
    EXPECT_EQ(late.value("failReason", ""), "号码保留时间已过，请返回重新选择号码") << late.dump();
}

// A scan-to-pay code is paid by the older pay paths under its pay entity: each of them takes it while its orders wait
// for their payment and refuses it, as the pay information does, once their time ran out.
TEST_F(DemoPayLimitsTest, EveryOlderPayPathRefusesAScanCodeWhoseOrdersTimeRanOut)
{
    ASSERT_EQ(call("/pay/barcodepay/barcodePay.jsp", { { "pentityId", "PE2001" } }).value("isSuccess", ""), "Y");
    const char* paths[]
        = { "/pay/alipay/alipayV12.jsp", "/pay/unionpay/chinaUnionPay.jsp", "/pay/weixinpay/WeixinPay.jsp",
              "/pay/bestpay/bestPay.jsp", "/pay/baidupay/baidupay.jsp", "/pay/papay/wappapay.jsp" };
    auto ask = [&](const char* path) { return call(path, { { "pentityId", "PE2001" }, { "payType", "1" } }); };
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        EXPECT_EQ(ask(path).value("isSuccess", ""), "Y") << ask(path).dump();
    }
    Clock::advance(static_cast<double>(DemoPayLimits::seconds(DemoPayLimits::Kind::Ordinary) + 1));
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        auto refused = ask(path);
        EXPECT_EQ(refused.value("isSuccess", ""), "N");
        EXPECT_EQ(refused.value("failReason", ""), "订单已取消");
    }
}
