// The demo store's figures that one account's records make: the total wealth of the finance centre, added up from
// the wallet and the holdings, and the payment method each account chose for its checkout.

#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoMember.h"
#include "demo/store/routes/FinanceRoutes.h"

#include "platform/core/Decimal.h"
#include "platform/core/NSBundle.h"
#include "platform/net/FormEncoding.h"
#include "platform/net/HTTPTransferEngine.h"
#include "platform/testing/TestSupport.h"
#include "tests/demo/DemoShopFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

namespace {

// Prefix of every path the tests of this class call, so a path passed to call() begins with a
// slash and leaves out "/mobile".
constexpr const char* figuresHost = "https://mobile.tulo.example/mobile";

// Drives the store from two sides. call() goes through its pages as the logged-in account, while
// store->changeState() reaches the records directly, to set up a cart or read a figure. Tests that
// use pages run logIn() first; those that only read or change records need no session.
class DemoShopFiguresTest : public DemoShopFixture {
protected:
    // The name keeps these tests on a database of their own, and start() within a test is expected
    // to find there what was written before it.
    DemoShopFiguresTest()
        : DemoShopFixture("demo-figures.sqlite3")
    {
    }

    // The session is read when the call is made, so the account that answers is the one of the
    // latest logIn(). Before any login an empty session is passed on.
    Json call(const std::string& path, const Json& body = Json::object())
    {
        return postForm(figuresHost + path, body, session);
    }

    // Replaces the session held so far, which is how a test switches accounts halfway.
    void logIn(const std::string& user)
    {
        session = call("/test/login.jsp", { { "loginName", user } }).value("session", "");
        // A fatal assertion returns from the function it stands in, which has to be void, so the
        // session is handed over in the field and not as a result.
        ASSERT_FALSE(session.empty());
    }

    // Reads the total from the records, not from a page, and writes it as money text, so the
    // expected values below are exact strings with two decimals. The state is reachable only
    // inside the callback, hence the text is carried out of it.
    std::string wealth(const std::string& user = "tulo_demo")
    {
        std::string text;
        store->changeState([&](DemoState& state) { text = DemoFinance::money(DemoFinance::totalWealth(state, user)); });
        return text;
    }

    // The payment method the account's checkout shows as chosen.
    std::string chosenMethod()
    {
        // The first method marked "Y" wins. An empty result means that none was marked, which no
        // expected value here matches, so a reply without a choice fails the test.
        auto reply = call("/order/checkout/queryMobilePaymentMethods.jsp");
        for (auto& method : reply.value("paymentMethodArray", Json::array()))
            if (method.value("selected", "") == "Y")
                return method.value("paymentMethod", "");
        return "";
    }

    // Empty until logIn() fills it; call() sends it with each request.
    std::string session;
};

TEST_F(DemoShopFiguresTest, FinanceMoneyIsWrittenWithTwoDecimalsAndReadWithOrWithoutGrouping)
{
    // One amount in three spellings: as given, as money() writes it, and with thousands
    // separators, which moneyOf() has to read as well.
    struct Case {
        const char* amount;
        const char* text;
        const char* grouped;
    };
    // The two texts differ only from a thousand up and where the grouped one is used: 1234567.8 is
    // written "1234567.80" and read back from that or from "1,234,567.80". The negative case keeps
    // its sign in front of the grouping.
    for (auto c :
        { Case { "0", "0.00", "0.00" }, Case { "999.5", "999.50", "999.50" }, Case { "1000", "1000.00", "1000.00" },
            Case { "1234567.8", "1234567.80", "1,234,567.80" }, Case { "-1234.5", "-1234.50", "-1,234.50" } }) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(DemoFinance::money(Decimal::fromString(c.amount)), c.text);
        // Compared by value and not as text, since "999.50" and "999.5" are the same amount.
        EXPECT_EQ(DemoFinance::moneyOf(c.text).compare(Decimal::fromString(c.amount)), 0);
        EXPECT_EQ(DemoFinance::moneyOf(c.grouped).compare(Decimal::fromString(c.amount)), 0) << "an older state's";
    }
}

TEST_F(DemoShopFiguresTest, TheTotalWealthIsTheWalletAndWhatTheMemberHolds)
{
    // The wallet's 12,345.67, the bill (5,000), fixed-income (5,000 + 3,000 + 800) and P2P (6,400) holdings still
    // held, the two paid QianHe deposits (2 × 1,980) and the two open bookings' reserved 3,000 each.
    EXPECT_EQ(wealth(), "42505.67");
    // Another member's seeds, made when that member first looks, leave the demo member's records as they are.
    wealth("tulo_second");
    EXPECT_EQ(wealth(), "42505.67");

    // Goods paid from the wallet leave the member's wealth.
    store->changeState(
        [](DemoState& state) { EXPECT_TRUE(DemoFinance::walletPay(state, "tulo_demo", Decimal::fromString("1000"))); });
    // 42505.67 less the 1000 paid. No holding grows in exchange, unlike the P2P payment further
    // down.
    EXPECT_EQ(wealth(), "41505.67");

    // A P2P order waits unpaid, then the wallet pays it as the cashier does: it moves from the wallet to the
    // holdings, and the holdings' total shows it.
    store->changeState([](DemoState& state) {
        // The order is filed under its number and carries no paid mark. Its 500.00 must stay out
        // of the wealth until markRunOrderPaid() has run.
        state.section("financeP2P")["orders"]["JR202612018001"]
            = { { "orderMoney", "500.00" }, { "payMoney", "500.00" }, { "orderType", "31" },
                  { "packageNo", "P2P20260023" }, { "packageNm", "聚金盒23期" }, { "deadline", 4e9 } };
    });
    EXPECT_EQ(wealth(), "41505.67") << "an unpaid order holds nothing";
    store->changeState([](DemoState& state) {
        // The balance is dereferenced unchecked, so the member must have a wallet balance by now;
        // the wealth read and the payment above have already relied on it.
        auto balance = Decimal::fromString(*DemoFinance::walletBalance(state, "tulo_demo"));
        DemoFinance::setWalletBalance(state, "tulo_demo", balance.subtract(Decimal::fromString("500")).toString());
        // Both halves of the payment are needed for an unchanged total: with the wallet lowered
        // and the order left unpaid, the wealth would read 41005.67.
        DemoFinance::markRunOrderPaid(state, "JR202612018001");
        auto holdings = DemoFinance::p2pHoldings(state, "tulo_demo");
        // Leaves the callback before the first holding is indexed, as there would be nothing to
        // read in an empty list.
        ASSERT_FALSE(holdings.empty());
        // The order just paid is expected in front of the member's seeded P2P holdings, so this
        // also holds their order.
        EXPECT_EQ(holdings[0].value("orderNo", ""), "JR202612018001");
        EXPECT_EQ(holdings[0].value("orderMoney", ""), "500.00");
    });
    // 500 left the wallet and 500 joined the holdings, so the sum stays where it was before the
    // order was paid.
    EXPECT_EQ(wealth(), "41505.67");

    // The figure is the records', so the next start reads the same.
    start();
    EXPECT_EQ(wealth(), "41505.67");
}

// Two accounts save different methods, and both are read again after start(). A choice kept once
// for the whole store would fail at the second login; one kept only in memory would fail after the
// restart.
TEST_F(DemoShopFiguresTest, EachAccountKeepsItsOwnPaymentMethod)
{
    logIn("tulo_demo");
    // The method shown to an account that has saved nothing; the second account must start from it
    // too.
    EXPECT_EQ(chosenMethod(), "onlinePayment");
    EXPECT_EQ(
        call("/order/checkout/savePaymentMethod.jsp", { { "payModeID", "cashOnDelivery" }, { "subPayModeID", "cash" } })
            .value("isSuccess", ""),
        "Y");
    EXPECT_EQ(chosenMethod(), "cashOnDelivery");

    logIn("tulo_second");
    EXPECT_EQ(chosenMethod(), "onlinePayment") << "another account never sees the demo member's choice";
    EXPECT_EQ(
        call("/order/checkout/savePaymentMethod.jsp", { { "payModeID", "companyTransfer" } }).value("isSuccess", ""),
        "Y");

    // Each account logs in anew after the restart, and each must find its own choice, not the one
    // saved last.
    start();
    logIn("tulo_demo");
    EXPECT_EQ(chosenMethod(), "cashOnDelivery");
    logIn("tulo_second");
    EXPECT_EQ(chosenMethod(), "companyTransfer");
}

// Writes a checkout that is a subsidy purchase and holds a coupon at the same time, submits it,
// and then looks for the coupon among the unused ones.
TEST_F(DemoShopFiguresTest, CouponsChosenWhileTheSubsidyPurchaseIsTheCheckoutStayUnused)
{
    logIn("tulo_demo");
    long long before = 0;
    Json ticket;
    store->changeState([&](DemoState& state) {
        before = DemoMember::couponCount(state, "tulo_demo");
        // at() throws on an empty list, so the demo member needs at least one unused coupon. The
        // id is kept as Json so that it is later compared with its own type, whether number or
        // text.
        ticket = DemoMember::unusedCoupons(state, "tulo_demo").at(0).value("ticketID", Json());
        // The subsidy purchase is the current checkout, and a coupon was chosen on the shared chooser meanwhile.
        state.section("checkout")["tulo_demo"] = { { "coupons", Json::array({ ticket }) }, { "subsidy", true },
            { "lines", Json::array({ { { "skuID", "1012001" }, { "count", 1 } } }) } };
    });
    // Guards the search at the end: a null id would equal the default given for any coupon that
    // has no "ticketID", and the test could pass without finding the right one.
    ASSERT_FALSE(ticket.is_null());
    // No moveToCheckout call comes before this one, because the checkout record was written by
    // hand above.
    auto placed = call("/order/checkout/submitOrder.jsp");
    ASSERT_EQ(placed.value("isSuccess", ""), "Y") << placed.dump();
    store->changeState([&](DemoState& state) {
        // The count alone would not notice one coupon exchanged for another, so the id is searched
        // for as well.
        EXPECT_EQ(DemoMember::couponCount(state, "tulo_demo"), before) << "the subsidy order took no coupon off";
        auto unused = DemoMember::unusedCoupons(state, "tulo_demo");
        EXPECT_TRUE(std::any_of(unused.begin(), unused.end(),
            [&](const Json& coupon) { return coupon.value("ticketID", Json()) == ticket; }));
    });
}

// The cart's total is what its rows show, less what it says was saved, with the tax: an accessory shown under a line
// and a warranty chosen on it are bought with it, a trade-up goods at its own price, a line unticked with nothing of
// its own. The fill order charges the ordinary goods the cart added up, the same saving, and the order keeps it.
TEST_F(DemoShopFiguresTest, TheCartsTotalIsItsRowsAndTheFillOrderAndOrderChargeIt)
{
    // Both figures leave overseas goods out, because the fill order of business type 1 takes only
    // the ordinary ones.
    struct Row {
        const char* name;
        Json lines;
        const char* ordinary; // The ordinary goods the rows show, ticked.
        long long pieces; // The ordinary pieces ticked, a line's accessory among them.
    };
    // Builds a cart line as the state keeps it. Fields in the last argument are merged in and
    // replace those of the same name, which is how a warranty or an offer gets onto a line.
    auto line = [](const char* sku, int count, bool selected, Json more = Json::object()) {
        Json made { { "skuID", sku }, { "count", count }, { "selected", selected } };
        made.update(more);
        return made;
    };
    // In the first row the four pieces are two routers, one earphones and one cable; the two of
    // milk are overseas and not counted. In the second the warranty adds no piece, so the
    // television and the trade-up goods make two. In the third the unticked router leaves the two
    // earphones.
    const Row rows[] = {
        { "a router with its cable, overseas milk and shop earphones",
            Json::array({ line("1000002", 2, true), line("3000001", 2, true), line("2000001", 1, true) }),
            "833.80", 4 },
        { "a television with a warranty and its trade-up goods",
            Json::array({ line("1000001", 1, true, { { "warranty", "W1" } }), line("9100001", 1, true) }), "3517.90",
            2 },
        { "the router unticked, the earphones on their second-piece offer",
            Json::array(
                { line("1000002", 1, false), line("2000001", 2, true, { { "promId", "P3002" } }) }),
            "998.00", 2 },
    };
    logIn("tulo_demo");
    auto money = [](const Json& reply, const char* key) { return Decimal::fromString(reply.value(key, "")); };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Replaces the whole cart and drops the checkout, so nothing of the previous row's
        // purchase reaches this one.
        store->changeState([&](DemoState& state) {
            state.section("cart")["users"]["tulo_demo"] = { { "lines", row.lines } };
            state.section("checkout").erase("tulo_demo");
        });
        auto cart = call("/order/cart/cartQueryV2.jsp");
        Decimal ordinary;
        Decimal overseas;
        // SKUs of the ticked rows from both sides, ordinary and overseas; the overseas one is
        // taken out again before the comparison with the fill order.
        std::set<std::string> ticked;
        long long shownPieces = 0;
        long long tickedPieces = 0;
        for (const auto& shop : cart.value("shopCartInfoList", Json::array()))
            for (const auto& group : shop.value("normalCartGroups", Json::array()))
                for (const auto& item : group.value("itemList", Json::array())) {
                    // Every row the cart shows is goods in it, an accessory's row under its line too.
                    long long rowPieces = DemoJson::integer(item, "goodsCount", 0LL);
                    for (const auto& accessory : item.value("peijianGoodsList", Json::array()))
                        rowPieces += DemoJson::integer(accessory, "goodsCount", 0LL);
                    shownPieces += rowPieces;
                    // The order matters here: an unticked row has already been added to the shown
                    // pieces, but must reach neither the ticked ones nor the money.
                    if (item.value("goodIsSelected", "") != "Y")
                        continue;
                    tickedPieces += rowPieces;
                    // A reference to one of the two sums, so an accessory's price lands on the
                    // same side as the line it hangs under.
                    auto& side = item.value("isHaiWaiGoods", "") == "Y" ? overseas : ordinary;
                    side = side + money(item, "totalPrice");
                    ticked.insert(item.value("skuID", ""));
                    for (const auto& accessory : item.value("peijianGoodsList", Json::array())) {
                        side = side + money(accessory, "totalPrice");
                        ticked.insert(accessory.value("skuID", ""));
                    }
                }
        EXPECT_EQ(DemoCatalogue::moneyText(ordinary), row.ordinary);
        // The badge, the checkout button and the fill order count the same pieces the rows show.
        EXPECT_EQ(DemoJson::integer(cart, "totalCount", -1LL), shownPieces);
        // Read with a plain number as default, for which value() throws if the reply holds text,
        // so this page has to answer with a real number.
        EXPECT_EQ(call("/order/cart/cartCountQuery.jsp").value("totalCount", -1LL), shownPieces);
        // Counts overseas pieces too, so in the first row it is larger than the ordinary count
        // checked next.
        EXPECT_EQ(DemoJson::integer(cart, "selectTotalCount", -1LL), tickedPieces);
        EXPECT_EQ(cart.value("normalCartSelectedCount", ""), std::to_string(row.pieces));
        // The cart's amount covers both sides, the tax and the saving. The field of the same name
        // in the fill order, checked below, is the ordinary goods alone before any saving.
        EXPECT_EQ(cart.value("orderAmount", ""),
            DemoCatalogue::moneyText(ordinary + overseas + money(cart, "totalTariff") - money(cart, "cartDiscountAmount")))
            << cart.dump();

        // Has to come before the fill order is asked for, since the checkout was erased at the top
        // of the loop.
        ASSERT_EQ(call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } }).value("isSuccess", ""), "Y");
        auto fill = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp");
        EXPECT_EQ(fill.value("orderAmount", ""), row.ordinary);
        EXPECT_EQ(fill.value("promDiscount", ""), cart.value("discountAmount", ""));
        EXPECT_EQ(DemoJson::integer(fill, "orderProdCount", -1LL), row.pieces);
        Decimal filled;
        std::set<std::string> filledSkus;
        for (const auto& goods : fill.value("shopGoodsList", Json::array())) {
            filled = filled + money(goods, "totalPrice");
            filledSkus.insert(goods.value("skuID", ""));
        }
        // The amount in the fill order's head and the sum of its rows are checked apart, so a
        // goods line that is missing or listed twice shows up here.
        EXPECT_EQ(DemoCatalogue::moneyText(filled), row.ordinary);
        std::set<std::string> tickedOrdinary;
        // 3000001 is the only overseas SKU in the rows above. A new row with another one must be
        // left out here as well.
        for (const auto& sku : ticked)
            if (sku != "3000001")
                tickedOrdinary.insert(sku);
        EXPECT_EQ(filledSkus, tickedOrdinary);
        // The delivery screen's shops count the fill order's goods and pieces, an accessory as a goods of its own.
        auto delivery = call("/order/checkout/orderShippingInfo.jsp");
        // Pieces and kinds are summed over the shops, as one order's goods may be split among
        // several groups. A line of two routers adds two to the pieces and one to the kinds.
        long long deliveredPieces = 0;
        long long deliveredKinds = 0;
        std::set<std::string> deliveredSkus;
        for (const auto& group : delivery.value("shopCartDeliverInfoList", Json::array())) {
            deliveredPieces += DemoJson::integer(group, "goodsCount", 0LL);
            deliveredKinds += DemoJson::integer(group, "goodClassCount", 0LL);
            for (const auto& goods : group.value("shopGoodsList", Json::array()))
                deliveredSkus.insert(goods.value("skuID", ""));
        }
        EXPECT_EQ(deliveredPieces, row.pieces) << delivery.dump();
        // The number of goods lines in the fill order, not of pieces.
        EXPECT_EQ(deliveredKinds, static_cast<long long>(fill.value("shopGoodsList", Json::array()).size()));
        EXPECT_EQ(deliveredSkus, filledSkus);

        auto submitted = call("/order/checkout/submitOrder.jsp");
        ASSERT_EQ(submitted.value("isSuccess", ""), "Y") << submitted.dump();
        Json listed;
        // value() returns a list of its own, which the loop keeps alive, so the reply it came from
        // may go. The page size leaves room for the orders of the earlier rows.
        for (const auto& order : call("/profile/order/newUserOrderListView.jsp",
                 { { "orderStatus", 1 }, { "pageSize", 50 }, { "currentPage", 1 } })
                                     .value("orderlist", Json::array()))
            if (order.value("orderId", "") == submitted.value("orderId", ""))
                listed = order;
        // Still null if the order was not in the list, which stops the test before its fields are
        // read.
        ASSERT_TRUE(listed.is_object());
        EXPECT_EQ(listed.value("orderTotalAmount", ""), fill.value("payAmount", ""));
        EXPECT_EQ(DemoJson::integer(listed, "orderProductTotalCount", -1LL), row.pieces);
        auto cashier = call("/cashier/queryCashierInfoV2.jsp", { { "orderId", submitted.value("orderId", "") } });
        // With a pointer, value() gives the default when a step of the path is missing, so a reply
        // of another shape fails as an empty amount and does not throw.
        EXPECT_EQ(cashier.value(Json::json_pointer("/cashierHeadInfo/payAmount"), ""), fill.value("payAmount", ""));
        // The order's goods come to what the fill order's did, an accessory and a warranty with them.
        auto detail = call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", submitted.value("orderId", "") } });
        // The goods before saving, to be told apart from the head's total on the next check, which
        // is what the member pays.
        EXPECT_EQ(detail.value(Json::json_pointer("/orderInfo/amount"), ""), row.ordinary) << detail.dump();
        EXPECT_EQ(detail.value(Json::json_pointer("/headInfo/orderHeadInfo/total"), ""), fill.value("payAmount", ""));
    }
}

// The store's own goods below the free-shipping line and above it: the cart's banner says what is missing, the fill
// order charges the freight exactly when something is, and the order, its cashier and its detail charge the same.
TEST_F(DemoShopFiguresTest, TheFreightIsChargedWhereTheCartSaysTheLineIsNotReached)
{
    // A towel set costs 39.00. One is 60.00 short of 99, so the freight of 10.00 makes 49.00; two
    // come to 78.00, 21.00 short, and cost 88.00; three reach 117.00 and pay no freight. The last
    // row has two unticked pieces of another SKU, which must not help to reach the line.
    const struct {
        const char* name;
        Json lines;
        const char* banner;
        const char* freight;
        const char* payAmount;
    } rows[] = {
        { "one towel set", Json::array({ { { "skuID", "HS1003" }, { "count", 1 }, { "selected", true } } }),
            "满99元免运费，还差60.00元", "10.00", "49.00" },
        { "two towel sets", Json::array({ { { "skuID", "HS1003" }, { "count", 2 }, { "selected", true } } }),
            "满99元免运费，还差21.00元", "10.00", "88.00" },
        { "three towel sets", Json::array({ { { "skuID", "HS1003" }, { "count", 3 }, { "selected", true } } }),
            "已满99元，免运费", "0.00", "117.00" },
        { "one towel set ticked, two more unticked",
            Json::array({ { { "skuID", "HS1003" }, { "count", 1 }, { "selected", true } },
                { { "skuID", "1000002" }, { "count", 2 }, { "selected", false } } }),
            "满99元免运费，还差60.00元", "10.00", "49.00" },
    };
    logIn("tulo_fresh");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        store->changeState([&](DemoState& state) {
            state.section("cart")["users"]["tulo_fresh"] = { { "lines", row.lines } };
            state.section("checkout").erase("tulo_fresh");
        });
        std::string banner;
        // Only shops that carry the tip are looked at, and the last of them counts. With none the
        // banner stays empty and fails against each row.
        for (const auto& shop : call("/order/cart/cartQueryV2.jsp").value("shopCartInfoList", Json::array()))
            if (shop.contains("freeMailTip"))
                banner = shop.value("freeMailTip", "");
        EXPECT_EQ(banner, row.banner);
        ASSERT_EQ(call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } }).value("isSuccess", ""), "Y");
        auto fill = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp");
        // Parsed and written again, so "10" and "10.00" are equal here. The amount to pay is
        // compared as the text the page shows.
        EXPECT_EQ(DemoCatalogue::moneyText(Decimal::fromString(fill.value("freight", ""))), row.freight);
        EXPECT_EQ(fill.value("payAmount", ""), row.payAmount);
        auto orderId = call("/order/checkout/submitOrder.jsp").value("orderId", "");
        ASSERT_FALSE(orderId.empty());
        auto cashier = call("/cashier/queryCashierInfoV2.jsp", { { "orderId", orderId } });
        EXPECT_EQ(cashier.value(Json::json_pointer("/cashierHeadInfo/payAmount"), ""), row.payAmount);
        auto detail = call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", orderId } });
        // A detail without a shipping amount reads as no freight, which satisfies only the row
        // that has none.
        EXPECT_EQ(DemoCatalogue::moneyText(
                      Decimal::fromString(detail.value(Json::json_pointer("/orderInfo/shippingAmount"), "0"))),
            row.freight);
        // Nothing has been paid on this order yet, so what it still needs is the whole amount,
        // freight included.
        EXPECT_EQ(detail.value(Json::json_pointer("/orderInfo/needPayAmount"), ""), row.payAmount);
    }
}

// Saves an invoice, then compares what the fill order says of it with what the submitted order's
// detail says. The two replies name their fields differently, so each is checked against the row.
TEST_F(DemoShopFiguresTest, TheFillOrdersInvoiceRowIsTheInvoiceItsOrderShows)
{
    struct Row {
        const char* name;
        Json saved; // Null: nothing saved.
        const char* type;
        const char* head;
        const char* content;
        const char* shown; // The detail's "isShowInvoice".
    };
    // The content is a list with a single entry. Its class and code together select the text: C1
    // with 11 gives 明细, C1 with 12 家用电器, and C2 with 22 安装费.
    auto content = [](const char* classId, const char* code) {
        return Json::array({ { { "invoiceClassId", classId }, { "contextTypeId", code } } });
    };
    // An empty personal title is shown as 个人, while a given one is shown as it is. The VAT row
    // sends no title at all, so its head has to come from the member's company. "isNeedInvoice" is
    // "0" where an invoice is wanted and "1" where it is not; in that last case type, head and
    // content still read as the defaults.
    const Row rows[] = {
        { "nothing chosen", Json(), "普通发票", "个人", "明细", "Y" },
        { "an ordinary personal invoice of appliances",
            { { "isNeedInvoice", "0" }, { "invoiceType", "0" }, { "invoiceTitleType", "0" }, { "invoiceTitle", "" },
                { "invoiceContentArray", content("C1", "12") } },
            "普通发票", "个人", "家用电器", "Y" },
        { "an ordinary invoice to a company",
            { { "isNeedInvoice", "0" }, { "invoiceType", "0" }, { "invoiceTitleType", "1" },
                { "invoiceTitle", "北京示例商贸有限公司" }, { "invoiceContentArray", content("C1", "11") } },
            "普通发票", "北京示例商贸有限公司", "明细", "Y" },
        { "an electronic invoice of a service",
            { { "isNeedInvoice", "0" }, { "invoiceType", "1" }, { "invoiceTitleType", "0" },
                { "invoiceTitle", "李四" }, { "elecMobile", "13900001111" },
                { "invoiceContentArray", content("C2", "22") } },
            "电子发票", "李四", "安装费", "Y" },
        { "a VAT invoice to the member's company",
            { { "isNeedInvoice", "0" }, { "invoiceType", "2" }, { "shippingName", "王会计" },
                { "shippingPhone", "13700002222" }, { "shippingAddress", "北京市朝阳区示例路3号" },
                { "invoiceContentArray", content("C1", "11") } },
            "增值税专用发票", "示例科技有限公司", "明细", "Y" },
        { "no invoice", { { "isNeedInvoice", "1" }, { "invoiceType", "0" } }, "普通发票", "个人", "明细", "N" },
    };
    logIn("tulo_demo");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Clears the saved invoice along with the checkout. Without that, a row would begin with
        // the choice of the one before it.
        store->changeState([&](DemoState& state) {
            state.section("cart")["users"]["tulo_demo"]
                = { { "lines", Json::array({ { { "skuID", "1000002" }, { "count", 1 }, { "selected", true } } }) } };
            state.section("checkout").erase("tulo_demo");
            DemoMember::choices(state, "invoice", "tulo_demo") = Json::object();
        });
        if (row.saved.is_object()) {
            // A copy, since the rows are const and the business type has to be added. It is the
            // same type that moveToCheckout is called with.
            auto saved = row.saved;
            saved["businessType"] = 1;
            ASSERT_EQ(call("/order/checkoutV2/saveUnionInvoiceV2.jsp", saved).value("isSuccess", ""), "Y");
        }
        ASSERT_EQ(call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } }).value("isSuccess", ""), "Y");
        auto fill = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp").value("invoiceUnionInfo", Json::object());
        EXPECT_EQ(fill.value("invoiceType", ""), row.type) << fill.dump();
        EXPECT_EQ(fill.value("invoiceHead", ""), row.head);
        EXPECT_EQ(fill.value("invoiceContext", ""), row.content);
        // The row's text is made a std::string because comparing two char pointers with == would
        // compare addresses and not letters.
        EXPECT_EQ(fill.value("onInviceDesc", ""), std::string(row.shown) == "N" ? "不需要发票" : "");

        auto submitted = call("/order/checkout/submitOrder.jsp");
        ASSERT_EQ(submitted.value("isSuccess", ""), "Y") << submitted.dump();
        auto detail = call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", submitted.value("orderId", "") } })
                          .value("invoiceInfo", Json::object());
        EXPECT_EQ(detail.value("invoiceTypeStr", ""), row.type) << detail.dump();
        EXPECT_EQ(detail.value("head", ""), row.head);
        EXPECT_EQ(detail.value("content", ""), row.content);
        // The only field of the detail that tells "no invoice" from "nothing chosen"; the other
        // three are equal in those two rows.
        EXPECT_EQ(detail.value("isShowInvoice", ""), row.shown);
    }
}

// Two members are tried, so a number fixed in the store for one of them could not pass for both.
TEST_F(DemoShopFiguresTest, TheWalletsCodeGoesToTheMembersOwnPhone)
{
    for (const char* user : { "tulo_demo", "buyer01" }) {
        SCOPED_TRACE(user);
        logIn(user);
        std::string phone;
        store->changeState([&](DemoState& state) {
            // Taken from the member's own record and not written out here, so the test follows
            // whatever number the account holds.
            phone = DemoMember::phone(state, user);
            state.section("cart")["users"][user]
                = { { "lines", Json::array({ { { "skuID", "1000002" }, { "count", 1 }, { "selected", true } } }) } };
        });
        ASSERT_EQ(call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } }).value("isSuccess", ""), "Y");
        // Without this an empty number would match the default of a reply that has no
        // "wqdMobileNumber", and the comparison below would prove nothing.
        EXPECT_FALSE(phone.empty());
        EXPECT_EQ(call("/order/checkoutV2/mobileCheckoutDetailV2.jsp").value("wqdMobileNumber", ""), phone);
    }
}


// Asks for the offer directly from the records. Nothing is spent between the rows, so each of them
// starts from the same 860.
TEST_F(DemoShopFiguresTest, ThePointsPayAtMostHalfTheOrderAndSpendOnlyWhatTheyTook)
{
    // The demo member holds 860 闪星; an order takes at most 500 of them.
    struct Row {
        // The amount of the order, as text for Decimal; "usable" is in 闪星, a hundred of them to
        // the yuan.
        const char* order;
        long long usable;
        const char* taken; // What was left to pay took of the offer.
        long long spent;
    };
    // Half of 6632.80 is far above the cap, so 500 are offered. Half of 9.98 is 4.99, cut to whole
    // yuan: 400. When only 2.50 of those 4.00 is taken, 250 are spent, so the cut to whole yuan
    // holds for the offer and not for the spending. Half of 1.50 is under one yuan and offers
    // nothing.
    const Row rows[] = {
        { "6632.80", 500, "5.00", 500 },
        { "9.98", 400, "4.00", 400 },
        { "9.98", 400, "2.50", 250 },
        { "1.50", 0, "0.00", 0 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.order);
        store->changeState([&](DemoState& state) {
            auto offer = DemoMember::pointsOffer(state, "tulo_demo", Decimal::fromString(row.order));
            EXPECT_EQ(offer.held, 860);
            EXPECT_EQ(offer.usable, row.usable);
            // The integer division loses nothing, as each usable figure in the rows is a multiple
            // of a hundred.
            EXPECT_EQ(DemoCatalogue::moneyText(offer.value),
                DemoCatalogue::moneyText(Decimal::fromInteger(row.usable / 100)));
            EXPECT_EQ(offer.spentFor(Decimal::fromString(row.taken)), row.spent);
        });
    }
}

}
