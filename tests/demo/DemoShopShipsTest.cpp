// An order of the store's own goods and a marketplace shop's goods: one order to pay, then one shipment per shop,
// each with its goods, its freight and its share of what came off and of what was paid, the shares adding up to the
// order; an order of one shop's goods ships whole as before.

#include "demo/store/DemoClock.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoMember.h"
#include "demo/store/routes/OrderListData.h"
#include "demo/store/routes/PayKitRoutes.h"
#include "src/foundation/TLBCommonCrypto.h"

#include "platform/core/Clock.h"
#include "platform/core/Decimal.h"
#include "platform/net/FormEncoding.h"
#include "platform/net/HTTPTransferEngine.h"
#include "tests/demo/DemoShopFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Amount fields are read from replies with "" as the default, so an absent or blank amount counts
// as zero and the sums below need no special case for it.
Decimal money(const std::string& text) { return text.empty() ? Decimal::zero() : Decimal::fromString(text); }
// Sums are compared with reply fields as text, so they go through the store's own money format
// first; a bare Decimal would not compare with a string such as "100.00".
std::string text(const Decimal& amount) { return DemoCatalogue::moneyText(amount); }

// Drives one order through the store's routes: checkOut leaves it submitted but unpaid, pay marks
// it paid in the state, and listed and detail read it back as the app would see it. Several tests
// here place more than one order on the same store, so every lookup goes by order id rather than
// by position in the list.
class DemoShopShipsTest : public DemoShopMemberFixture {
protected:
    // Looks through the first page of 100 orders only and gives a null Json when the id is not
    // there. Callers that may be handed an order of the older list test for that null and ask
    // again with the other path.
    Json listed(const std::string& orderId, const char* path = "/profile/order/newUserOrderListView.jsp")
    {
        auto list
            = call(path, { { "orderStatus", 1 }, { "pageSize", 100 }, { "currentPage", 1 }, { "orderType", 1 } });
        for (const auto& order : list.value("orderlist", Json::array()))
            if (order.value("orderId", "") == orderId)
                return order;
        return Json();
    }
    // Reads a reply field as text whether it was sent as a string or as a number; a missing path,
    // or a value of another type, gives an empty string. Asking for a Json default first keeps a
    // type mismatch from throwing, which value() with a string default would do on a number.
    static std::string at(const Json& reply, const char* pointer)
    {
        auto value = reply.value(Json::json_pointer(pointer), Json());
        return value.is_string() ? value.get<std::string>() : value.is_number() ? value.dump() : std::string();
    }
    // An empty shipId asks for the order as a whole; a shipment's id asks for that parcel's own
    // amounts and state.
    Json detail(const std::string& orderId, const std::string& shipId = "")
    {
        return call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", orderId }, { "shippingGroupId", shipId } });
    }
    // The lines checked out with the delivery's choices by group and the payment aids: the fill order and the order.
    std::pair<Json, std::string> checkOut(
        const Json& lines, const Json& delivery, bool points, bool balance, const char* coupon = nullptr)
    {
        // Replaces the cart, drops the checkout in progress and clears the delivery choices kept
        // from earlier orders. Without this a row of a table test would start from the choices of
        // the row before it.
        store->changeState([&](DemoState& state) {
            state.section("cart")["users"]["tulo_demo"] = { { "lines", lines } };
            state.section("checkout").erase("tulo_demo");
            state.section("delivery")["users"]["tulo_demo"] = Json::object();
        });
        EXPECT_EQ(call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } }).value("isSuccess", ""), "Y");
        // Only the groups named in delivery are sent, so { "G2": "SHOP_DELIVERY" } leaves the
        // other group as the store set it, and an empty object makes no call at all.
        Json groups = Json::array();
        for (const auto& [id, method] : delivery.items())
            groups.push_back({ { "shippingGroupId", id }, { "shippingMethod", method } });
        if (!groups.empty()) {
            EXPECT_EQ(call("/order/checkout/saveShippingmethod.jsp", { { "shippingGroups", groups } })
                          .value("isSuccess", ""),
                "Y");
        }
        if (points)
            call("/order/checkoutV2/applyTuloPoint.jsp", { { "operationType", "1" } });
        if (balance)
            call("/order/checkout/virtualAccountPay.jsp");
        if (coupon) {
            EXPECT_EQ(call("/order/checkoutV2/applyCouponV2.jsp",
                          { { "businessType", "1" }, { "couponType", "1" }, { "operationType", "1" },
                              { "couponIds", Json::array({ coupon }) } })
                          .value("isSuccess", ""),
                "Y");
        }
        // Read after delivery, points, balance and coupon have been applied and before the order
        // is submitted, so its figures are the final ones the tests hold the order's shipments
        // against.
        auto fill = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp");
        auto submitted = call("/order/checkout/submitOrder.jsp",
            { { "payPassword", TLBCommonCrypto::desEncrypt("123456", TLBCommonCrypto::keyOf3DES()).value_or("") } });
        // This function returns a value, and the fatal ASSERT macros work only in functions
        // returning void. A failed submit is therefore recorded here and the run goes on, so
        // callers check the returned order id for emptiness before using it.
        EXPECT_EQ(submitted.value("isSuccess", ""), "Y") << submitted.dump();
        return { fill, submitted.value("orderId", "") };
    }
    // Marks the order paid directly in the state, without going through the cashier. A test that
    // needs a certain way to pay has to ask the cashier for it before calling this.
    void pay(const std::string& orderId)
    {
        store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, "tulo_demo", orderId); });
    }
};

// Calls shareOut alone, with no store behind it. The checks are on sums and bounds, not on which
// shipment gets an odd cent, so the rounding may be arranged differently as long as everything
// still adds up.
TEST(DemoOrderShares, AnOrderIsSharedOutAmongItsShipmentsToTheCent)
{
    using Part = DemoOrderList::ShipPart;
    // Sets only the inputs of a part; its deduction, cost and payments are left for shareOut to
    // fill in.
    auto part = [](const char* goods, const char* freight, const char* promotion) {
        return Part { .goods = money(goods), .freight = money(freight), .promotion = money(promotion) };
    };
    const struct {
        const char* name;
        std::vector<Part> parts;
        // What came off the order besides the shops' own promotions. In the second row 20.00 of
        // promotion and 5.00 here make 25.00 off 598.00 of goods and freight, which leaves 573.00.
        const char* otherDeductions;
        // A row's payments must add up to goods plus freight less all deductions, or the checks
        // below cannot all hold: 100.00 + 473.00 = 573.00 in the second row, and 0.01 + 0 + 28.99
        // = 30.00 - 1.00 in the third.
        std::vector<const char*> payments; // The last one paid online.
    } rows[] = {
        { "one shop", { part("89.00", "10.00", "0") }, "1.00", { "20.00", "78.00" } },
        { "two shops, a shop's own promotion", { part("89.00", "10.00", "0"), part("499.00", "0", "20.00") }, "5.00",
            { "100.00", "473.00" } },
        { "three shops, thirds that round", { part("10.00", "0", "0"), part("10.00", "0", "0"), part("10.00", "0", "0") },
            "1.00", { "0.01", "0", "28.99" } },
        { "paid in full by the balance", { part("59.90", "10.00", "0"), part("99.00", "12.50", "0") }, "0",
            { "181.40", "0" } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // shareOut writes its results into the parts it is given, so it works on a copy and the
        // row keeps the inputs that the promotions are added up from afterwards.
        auto parts = row.parts;
        std::vector<Decimal> payments;
        for (const auto* payment : row.payments)
            payments.push_back(money(payment));
        DemoOrderList::shareOut(parts, money(row.otherDeductions), payments);
        Decimal in, off, cost;
        std::vector<Decimal> paid(payments.size(), Decimal::zero());
        for (const auto& each : parts) {
            in = in + each.goods + each.freight;
            off = off + each.deduction;
            cost = cost + each.cost;
            // A shop's own promotion stays with its parcel, and the share of the other deductions
            // comes on top, so the deduction can never be less than the promotion.
            EXPECT_GE(each.deduction, each.promotion);
            EXPECT_GE(each.cost, Decimal::zero());
            // Each cost has to be a whole number of cents. In the row of thirds 1.00 is spread
            // over three equal parts, 0.333... each, so the parts cannot all be rounded alike:
            // 0.33 three times would lose a cent.
            EXPECT_EQ(each.cost, each.cost.roundedToScale(2, RoundingMode::Plain));
            Decimal mine;
            for (size_t kind = 0; kind < payments.size(); ++kind) {
                paid[kind] = paid[kind] + each.payments[kind];
                mine = mine + each.payments[kind];
            }
            // The payments form a table of parts by kinds that has to add up both ways: across the
            // kinds to each part's cost here, and down the parts to each payment of the order at
            // the end of the loop.
            EXPECT_EQ(text(mine), text(each.cost));
        }
        Decimal promotions;
        for (const auto& each : row.parts)
            promotions = promotions + each.promotion;
        // Uses the promotions of the untouched input row, so a shareOut that altered the
        // promotions it was given could not hide a wrong total.
        EXPECT_EQ(text(off), text(promotions + money(row.otherDeductions)));
        EXPECT_EQ(text(cost), text(in - off));
        for (size_t kind = 0; kind < payments.size(); ++kind)
            EXPECT_EQ(text(paid[kind]), text(payments[kind]));
    }
}

// The kettle (¥89, the store's own) and the earphones (¥499, the marketplace shop's, its 满200减20): paid, the order
// is one shipment per shop in the list, the older list and the detail, whose amounts and freights add up to the fill
// order's; each shipment then goes its own way.
TEST_F(DemoShopShipsTest, AnOrderOfTwoShopsGoodsShipsEachShopsGoodsApart)
{
    logIn();
    auto line = [](const char* skuID, long long count) {
        return Json { { "skuID", skuID }, { "count", count }, { "selected", true } };
    };
    const struct {
        const char* name;
        Json lines;
        // An object of group id to shipping method. A braced list made up only of pairs that begin
        // with a string is turned into an object by the JSON library, which is why the rows can
        // write it as { "G1", "Tulo Express" } pairs.
        Json delivery;
        bool points;
        bool balance;
        // Zero means the order stays whole: isShip is "N" and there is no list of shipments.
        size_t shipments;
        bool byWeChat = false; // Its offer takes ¥2 off the online payment.
    } rows[] = {
        { "the store's own goods alone", Json::array({ line("1000004", 1) }), Json::object(), false, false, 0 },
        { "the shop's goods alone", Json::array({ line("2000001", 1) }), Json::object(), true, false, 0 },
        { "both, free shop delivery", Json::array({ line("1000004", 1), line("2000001", 1) }), Json::object(), false,
            false, 2 },
        { "both, the shop's own delivery, paid in full by points and the balance",
            Json::array({ line("1000004", 2), line("2000001", 1) }),
            { { "G1", "Tulo Express" }, { "G2", "SHOP_DELIVERY" } }, true, true, 2 },
        { "both, the balance and the rest online", Json::array({ line("1000004", 1), line("2000001", 3) }),
            { { "G2", "SHOP_DELIVERY" } }, false, true, 2 },
        { "both, paid by WeChat with its offer", Json::array({ line("1000004", 1), line("2000001", 1) }),
            { { "G2", "SHOP_DELIVERY" } }, false, false, 2, true },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto [fill, orderId] = checkOut(row.lines, row.delivery, row.points, row.balance);
        ASSERT_FALSE(orderId.empty());
        // What the order should come to once paid: the online amount plus what the balance and the
        // other aids covered. The fill order is read before a way to pay is chosen, so it does not
        // know the WeChat offer, and the 2.00 is taken off here.
        auto paidTotal = text(money(fill.value("payAmount", "")) + money(fill.value("payBalance", ""))
            + money(fill.value("usedWqdAmount", "")) + money(fill.value("prepaidCardAomount", ""))
            - money(row.byWeChat ? "2.00" : "0"));
        // Unpaid, it is one order to pay: one block, one cashier amount.
        if (!money(fill.value("payAmount", "")).isZero()) {
            // A row paid in full by points and the balance has nothing left to pay online and
            // skips this block.
            auto unpaid = listed(orderId);
            EXPECT_EQ(unpaid.value("isShip", ""), "N");
            EXPECT_EQ(unpaid.value("restAmmount", ""), fill.value("payAmount", ""));
            // The plan for splitting the order is the store's own record and must not show in the
            // reply while the order is still one to pay.
            EXPECT_FALSE(unpaid.contains("shipPlan"));
        }
        if (row.byWeChat) {
            // The cashier has to be asked for this way to pay before the order is marked paid,
            // since the offer comes with it.
            EXPECT_EQ(call("/pay/payInfo.jsp", { { "orderId", orderId }, { "payTal", "102" } }).value("isSuccess", ""),
                "Y");
        }
        pay(orderId);
        auto order = listed(orderId);
        auto ships = order.value("ships", Json::array());
        // Before payment this field held only the amount still to pay online; once paid it holds
        // the whole sum, with the balance and the other aids counted in.
        EXPECT_EQ(order.value("restAmmount", ""), paidTotal);
        if (row.shipments == 0) {
            EXPECT_EQ(order.value("isShip", ""), "N");
            EXPECT_TRUE(ships.empty());
            EXPECT_EQ(detail(orderId).value(Json::json_pointer("/orderInfo/shippingAmount"), Json("")),
                fill.value("freight", ""));
            continue;
        }
        ASSERT_EQ(order.value("isShip", ""), "Y") << order.dump();
        // Fatal, because the lines below index ships[0] and ships[1] directly.
        ASSERT_EQ(ships.size(), row.shipments);
        // The store's own parcel carries an empty shop name. The "?" default keeps a missing field
        // from passing as that empty name.
        EXPECT_EQ(ships[0].value("shopName", "?"), "");
        EXPECT_EQ(ships[1].value("shopName", ""), "云川数码旗舰店");
        Decimal amounts, freights;
        for (const auto& ship : ships) {
            auto shipId = ship.value("shipId", "");
            EXPECT_EQ(ship.value("shipStatus", ""), "已支付");
            EXPECT_FALSE(ship.value("shipProducts", Json::array()).empty());
            // The split of payments per parcel is kept in the stored record for refunds and must
            // not be sent to the app.
            EXPECT_FALSE(ship.contains("payShares"));
            auto shown = detail(orderId, shipId).value("orderInfo", Json::object());
            EXPECT_EQ(shown.value("sgId", ""), shipId);
            EXPECT_EQ(shown.value("needPayAmount", ""), ship.value("shippingActualPayAmount", ""));
            // Its lines add up to what it cost.
            EXPECT_EQ(text(money(shown.value("amount", "")) + money(shown.value("shippingAmount", ""))
                          - money(shown.value("orderPromotionAmount", ""))),
                shown.value("needPayAmount", ""));
            amounts = amounts + money(ship.value("shippingActualPayAmount", ""));
            freights = freights + money(shown.value("shippingAmount", ""));
        }
        EXPECT_EQ(text(amounts), paidTotal);
        EXPECT_EQ(text(freights), fill.value("freight", ""));
        // The older list shows the same packages.
        EXPECT_EQ(listed(orderId, "/profile/order/userOrderListView.jsp").value("ships", Json::array()).size(),
            row.shipments);
        // Each shipment leaves the warehouse with the order's payment, and is received on its own.
        Clock::advance(static_cast<double>(DemoOrderList::shippedAfterSeconds) + 60);
        // Only the store's parcel is confirmed. The other one must stay shipped, which shows that
        // receipt is recorded per shipment and not on the order.
        auto first = ships[0].value("shipId", "");
        EXPECT_EQ(call("/order/orderprocessing/confirmReceiveOrderNew.jsp", { { "orderId", orderId }, { "sgId", first } })
                      .value("isSuccess", ""),
            "Y");
        auto after = listed(orderId).value("ships", Json::array());
        ASSERT_EQ(after.size(), row.shipments);
        EXPECT_EQ(after[0].value("shipStatus", ""), "已完成");
        EXPECT_EQ(after[1].value("shipStatus", ""), "已出库");
        // A return of the received parcel's goods finds them in it and pays back what the parcel cost for them.
        auto kettle = at(ships[0], "/shipProducts/0/skuid");
        auto page = call("/profile/return/newGoApplyReturn.jsp", { { "orderId", orderId }, { "skuID", kettle } });
        // The submit names neither the order nor the goods: the md5str handed out with the
        // application page is what ties it to them, so the page has to be asked for first.
        auto applied = call("/profile/return/newReturnRequestSubmit.jsp",
            { { "md5str", at(page, "/submitROPageInitInfo/md5str") }, { "returnReason", "R01" },
                { "returnMethod", "2" }, { "returnType", "1" } });
        ASSERT_EQ(applied.value("isSuccess", ""), "Y") << applied.dump();
        // Earlier rows leave their own returns behind, so entry 0 is this row's return only
        // because the newest comes first.
        EXPECT_EQ(at(call("/profile/return/newReturnApplyRecords.jsp", { { "currentPage", 1 } }),
                      "/returnOrderList/0/orderProducts/0/shipId"),
            first);
        Clock::advance(2 * 3600);
        auto progress = call(
            "/profile/return/newReturnOrderProgress.jsp", { { "returnRequestId", applied.value("returnRequestId", "") } });
        auto shown = detail(orderId, first).value("orderInfo", Json::object());
        auto goods = money(shown.value("amount", ""));
        // What the parcel cost without its freight. For example, with 89.00 of goods, 10.00 of
        // freight and 2.00 off, the parcel costs 97.00, the share is 87.00, and the refund is that
        // 87.00 rather than the 89.00 of the goods' price.
        auto share = money(ships[0].value("shippingActualPayAmount", "")) - money(shown.value("shippingAmount", ""));
        EXPECT_EQ(at(progress, "/returnRequestRightInfo/returnRefundInfoDto/refundAmount"),
            text(goods <= share ? goods : share));
    }
}

// A coupon of one shop's goods lowers only that shop's parcel: the store's appliance coupon over the television leaves
// the marketplace earphones at their own cost, and their return pays that back whole.
TEST_F(DemoShopShipsTest, ACouponStaysWithTheShopWhoseGoodsItCovers)
{
    logIn();
    auto line = [](const char* skuID, long long count) {
        return Json { { "skuID", skuID }, { "count", count }, { "selected", true } };
    };
    auto [fill, orderId] = checkOut(
        Json::array({ line("1000001", 1), line("2000001", 1) }), Json::object(), false, false, "T1100蓝");
    ASSERT_FALSE(orderId.empty());
    // Makes sure the coupon was really taken, and at its full 100.00; otherwise the checks on
    // which parcel bore it would prove nothing.
    EXPECT_EQ(fill.value("usedTicketAmount", ""), "100.00");
    pay(orderId);
    auto ships = listed(orderId).value("ships", Json::array());
    ASSERT_EQ(ships.size(), 2u);
    // The store's parcel comes first and the marketplace shop's second.
    auto own = detail(orderId, ships[0].value("shipId", "")).value("orderInfo", Json::object());
    auto shop = detail(orderId, ships[1].value("shipId", "")).value("orderInfo", Json::object());
    // The earphones' parcel costs its goods and freight less its shop's own promotion, nothing of the coupon.
    EXPECT_EQ(shop.value("needPayAmount", ""),
        text(money(shop.value("amount", "")) + money(shop.value("shippingAmount", ""))
            - DemoCatalogue::promotionDeductionOf(Json::array({ line("2000001", 1) }), "bbc")));
    // The television's parcel took the whole coupon.
    EXPECT_EQ(text(money(own.value("amount", "")) + money(own.value("shippingAmount", ""))
                  - money(own.value("orderPromotionAmount", ""))),
        own.value("needPayAmount", ""));
    // Neither points nor balance were used, so the two parcels together must cost exactly what was
    // paid online.
    EXPECT_EQ(text(money(ships[0].value("shippingActualPayAmount", ""))
                  + money(ships[1].value("shippingActualPayAmount", ""))),
        fill.value("payAmount", ""));

    // A parcel can be confirmed only after it has left the warehouse, so the clock is moved a
    // minute past that moment first.
    Clock::advance(static_cast<double>(DemoOrderList::shippedAfterSeconds) + 60);
    auto shipId = ships[1].value("shipId", "");
    ASSERT_EQ(call("/order/orderprocessing/confirmReceiveOrderNew.jsp", { { "orderId", orderId }, { "sgId", shipId } })
                  .value("isSuccess", ""),
        "Y");
    auto page = call("/profile/return/newGoApplyReturn.jsp", { { "orderId", orderId }, { "skuID", "2000001" } });
    auto applied = call("/profile/return/newReturnRequestSubmit.jsp",
        { { "md5str", at(page, "/submitROPageInitInfo/md5str") }, { "returnReason", "R01" }, { "returnMethod", "2" },
            { "returnType", "1" } });
    ASSERT_EQ(applied.value("isSuccess", ""), "Y") << applied.dump();
    Clock::advance(2 * 3600);
    auto progress = call(
        "/profile/return/newReturnOrderProgress.jsp", { { "returnRequestId", applied.value("returnRequestId", "") } });
    // The freight is not given back. With earphones at 499.00 and 20.00 of the shop's own
    // promotion the refund is 479.00, whatever the store's coupon took off the television.
    EXPECT_EQ(at(progress, "/returnRequestRightInfo/returnRefundInfoDto/refundAmount"),
        text(money(shop.value("needPayAmount", "")) - money(shop.value("shippingAmount", ""))));
}

// Unpaid, the order of two shops' goods is called off whole, and never ships.
TEST_F(DemoShopShipsTest, AnUnpaidOrderOfTwoShopsGoodsIsCancelledWhole)
{
    logIn();
    auto [fill, orderId] = checkOut(Json::array({ { { "skuID", "1000004" }, { "count", 1 }, { "selected", true } },
                                        { { "skuID", "2000001" }, { "count", 1 }, { "selected", true } } }),
        Json::object(), false, false);
    ASSERT_FALSE(orderId.empty());
    EXPECT_EQ(call("/order/orderprocessing/cancelOrder.jsp", { { "orderId", orderId } }).value("isSuccess", ""), "Y");
    // Moves past the moment a paid order would have left the warehouse, so an order that wrongly
    // went on after being cancelled would show as shipped.
    Clock::advance(static_cast<double>(DemoOrderList::shippedAfterSeconds) + 60);
    auto order = listed(orderId);
    EXPECT_EQ(order.value("isShip", ""), "N");
    EXPECT_EQ(order.value("orderStatus", ""), "已取消");
    // Both goods stay listed under the order itself, as it was never split into shipments.
    EXPECT_EQ(order.value("orderProducts", Json::array()).size(), 2u);
    EXPECT_EQ(detail(orderId).value(Json::json_pointer("/headInfo/orderHeadInfo/state"), Json("")), "已取消");
}


// A parcel left uncollected at its pick-up store gives back what was paid for it, each part where it came from; the
// 闪星 the whole order reached go back only once every parcel is called off, and nothing goes back twice.
TEST_F(DemoShopShipsTest, AParcelCalledOffGivesBackItsShareAndTheWholeOrderTheRest)
{
    logIn();
    // Reads the balance and the 闪星 straight from the state, without calling a route.
    auto held = [&] {
        std::pair<Decimal, long long> figures;
        store->changeState([&](DemoState& state) {
            figures = { DemoMember::balance(state, "tulo_demo"), DemoMember::shanxing(state, "tulo_demo") };
        });
        return figures;
    };
    const struct {
        const char* name;
        // Indexes into the order's shipments: 0 is the store's parcel, 1 the marketplace shop's.
        std::vector<size_t> leftAtStore;
        const char* orderState;
    } rows[] = {
        // The order called off whole first: the other's shop parcel, still on its way when its row ends, is received
        // later and gives its 闪星 then, which would count in a row after it.
        { "both parcels left there", { 0, 1 }, "已取消" },
        { "the store's parcel left there, the shop's on its way", { 0 }, "已出库" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto [balanceBefore, pointsBefore] = held();
        auto checkedOut = checkOut(Json::array({ { { "skuID", "1000004" }, { "count", 1 }, { "selected", true } },
                                       { { "skuID", "2000001" }, { "count", 1 }, { "selected", true } } }),
            Json::object(), true, true);
        // Named through references because the lambda below captures orderId, and capturing a
        // structured binding is not accepted by every compiler.
        const auto& fill = checkedOut.first;
        const auto& orderId = checkedOut.second;
        ASSERT_FALSE(orderId.empty());
        // Submitting the order takes the points, before it is paid. The assertions that follow
        // make sure both points and balance were really spent, or the refund checks would pass
        // with nothing to give back.
        auto pointsTaken = pointsBefore - held().second;
        ASSERT_GT(pointsTaken, 0);
        ASSERT_FALSE(money(fill.value("payBalance", "")).isZero());
        pay(orderId);
        Clock::advance(static_cast<double>(DemoOrderList::shippedAfterSeconds) + 60);
        ASSERT_EQ(listed(orderId).value("ships", Json::array()).size(), 2u);
        auto sharesBack = Decimal::zero();
        // Turns the chosen parcels into store pick-ups by editing the stored order after it has
        // shipped, and adds up the balance share of each from the same record. The shares are in
        // the stored order only, not in the replies.
        store->changeState([&](DemoState& state) {
            for (auto& record : state.section("orderlist")["tulo_demo"]) {
                if (record.value("orderId", "") != orderId)
                    continue;
                for (auto index : row.leftAtStore) {
                    auto& ship = record["ships"][index];
                    ship["delivery"]["method"] = "门店自提";
                    sharesBack = sharesBack + money(ship["payShares"].value("payBalance", ""));
                }
            }
        });
        // Adds the time to reach the pick-up store and the full keeping period, in seconds, on top
        // of the time already passed, with a minute to spare.
        Clock::advance(static_cast<double>(
            DemoOrderList::pickUpArrivedAfterSeconds + DemoOrderList::pickUpKeptDays * 86400 + 60));
        auto order = listed(orderId);
        for (auto index : row.leftAtStore)
            EXPECT_EQ(order["ships"][index].value("shipStatus", ""), "已取消");
        EXPECT_EQ(order.value("orderStatus", ""), row.orderState);
        // Lists the order once more before the balance is read, so a refund made again on a second
        // look would show in the figure below.
        listed(orderId);
        auto balanceAfter = held().first;
        // Only the shares of the parcels called off come back. Starting from 1000.00 with 300.00
        // spent, of which 50.00 was the abandoned parcel's share, the balance ends at 750.00.
        EXPECT_EQ(text(balanceAfter), text(balanceBefore - money(fill.value("payBalance", "")) + sharesBack));
        // The order's own 闪星 movements: the earlier row's order may be received meanwhile and give its own.
        long long moved = 0;
        store->changeState([&](DemoState& state) {
            for (const auto& each : DemoMember::shanxingRecords(state, "tulo_demo"))
                if (each.value("orderId", "") == orderId)
                    moved += std::atoll(each.value("points", "0").c_str());
        });
        // The taking is recorded as a negative movement. With both parcels called off the points
        // come back and the sum is zero; with one still on its way the whole amount stays taken,
        // with no part given back for the other.
        EXPECT_EQ(moved, row.leftAtStore.size() == 2 ? 0 : -pointsTaken);
    }
}

// A shipped order nobody confirms is received by itself when its confirm period ends on the app's clock: the store's
// own orders and the run's, whole or per shipment, in the list, its detail and its tracking alike.
TEST_F(DemoShopShipsTest, AShippedOrderNobodyConfirmsIsReceivedWhenItsConfirmPeriodEnds)
{
    logIn();
    auto line = [](const char* skuID) { return Json { { "skuID", skuID }, { "count", 1 }, { "selected", true } }; };
    auto own = checkOut(Json::array({ line("1000004") }), Json::object(), false, false).second;
    auto split = checkOut(Json::array({ line("1000004"), line("2000001") }), Json::object(), false, false).second;
    ASSERT_FALSE(own.empty());
    ASSERT_FALSE(split.empty());
    pay(own);
    pay(split);
    const auto period = static_cast<double>(DemoOrderList::autoReceivedAfterSeconds);
    // One thing to be received: a whole order, or a single shipment of an order. isSeed tells the
    // store's own orders from those placed in this test, which come due at a different moment.
    struct Row {
        std::string orderId;
        std::string shipId; // Empty: the whole order.
        bool isSeed;
    };
    // The order of these rows matters: rows[0] and rows[5] are read below as the samples for the
    // two due moments, so a new row belongs after them.
    std::vector<Row> rows = { { "5100000111", "", true }, { "5100000107", "", true },
        { "5100000104", "6100000104", true }, { "5100000104", "6100000105", true },
        { "5100000201", "6100000202", true }, { own, "", false } };
    for (const auto& ship : listed(split).value("ships", Json::array()))
        rows.push_back({ split, ship.value("shipId", ""), false });
    // Six fixed rows and the two shipments of the split order. If that order had not been split,
    // its rows would be missing and the checks would silently cover less.
    ASSERT_EQ(rows.size(), 8u);
    // An order may be in either stored list, so both are searched; zero means it was found in
    // neither.
    auto paidAt = [&](const Row& row) {
        double paid = 0;
        store->changeState([&](DemoState& state) {
            for (const auto* section : { "orderlist", "olderorderlist" })
                for (const auto& order : state.section(section)["tulo_demo"])
                    if (order.value("orderId", "") == row.orderId)
                        paid = static_cast<double>(DemoJson::integer(order, "paidAt", 0LL));
        });
        return paid;
    };
    auto stateOf = [&](const Row& row) {
        return at(detail(row.orderId, row.shipId), "/headInfo/orderHeadInfo/state");
    };
    auto tracking = [&](const Row& row) {
        return call("/profile/order/mainOrderViewShipping.jsp",
            { { "orderId", row.orderId }, { "shippingGroupId", row.shipId } })
            .value("orderHistories", Json::array());
    };
    listed(own);
    // The store's orders were paid days before the run's: each comes due in turn.
    auto seedDue = paidAt(rows[0]) + period;
    auto runDue = paidAt(rows[5]) + period;
    // The middle check stands a minute after the first moment and expects the run's orders to be
    // still on their way, so the two groups must come due in this order.
    ASSERT_LT(seedDue, runDue);
    // Compares the detail, the list and the tracking of every row at the present clock. A fatal
    // assertion in here ends only this lambda, not the test.
    auto check = [&](const char* moment, bool isSeedDue, bool isRunDue) {
        SCOPED_TRACE(moment);
        for (const auto& row : rows) {
            SCOPED_TRACE(row.orderId + " " + row.shipId);
            bool isReceived = row.isSeed ? isSeedDue : isRunDue;
            EXPECT_EQ(stateOf(row), isReceived ? "已完成" : "已出库");
            // The older list's own orders are in that list alone; it offers receipt by a flag.
            auto order = listed(row.orderId);
            bool isOlder = order.is_null();
            if (isOlder)
                order = listed(row.orderId, "/profile/order/userOrderListView.jsp");
            ASSERT_TRUE(order.is_object());
            std::string listedState = order.value("orderStatus", "");
            auto buttons = order.value("orderButtons", Json::array()).dump();
            for (const auto& ship : order.value("ships", Json::array()))
                if (ship.value("shipId", "") == row.shipId) {
                    // For a row of a single shipment the parcel's own state and buttons replace
                    // the order's. A row for a whole order has an empty shipId and keeps those of
                    // the order.
                    listedState = ship.value("shipStatus", "");
                    // The older list sends a Y flag instead of a list of buttons; turning it into
                    // the button's name lets one search below serve both lists.
                    buttons = isOlder ? ship.value("isShowConfirmOrderButton", "") == "Y" ? "btn_cfm" : ""
                                      : ship.value("shipButtons", Json::array()).dump();
                }
            EXPECT_EQ(listedState, isReceived ? "已完成" : "已出库");
            EXPECT_EQ(buttons.find("btn_cfm") != std::string::npos, !isReceived) << buttons;
            auto steps = tracking(row);
            ASSERT_FALSE(steps.empty());
            EXPECT_EQ(steps.back().value("orderHistoryInfo", "") == DemoOrderList::autoReceivedText, isReceived);
            if (isReceived) {
                // The time recorded is the moment the period ended, not the moment somebody
                // looked: the checks run a minute after the due time, yet the step must show the
                // due time itself.
                EXPECT_EQ(steps.back().value("orderHistoryTime", ""),
                    DemoClock::textAt(row.isSeed ? seedDue : runDue, "%Y-%m-%d %H:%M:%S"));
            }
        }
    };
    // The clock is moved by a difference, so the present time is taken off the target. The 120
    // seconds that follow then lead from a minute before the due moment to a minute after it.
    Clock::advance(seedDue - 60 - Clock::now());
    check("a minute before the store's orders are due", false, false);
    Clock::advance(120);
    check("a minute after", true, false);
    // Received, it can no longer be confirmed.
    EXPECT_EQ(call("/order/orderprocessing/confirmReceiveOrderNew.jsp", { { "orderId", "5100000111" } })
                  .value("isSuccess", ""),
        "N");
    Clock::advance(runDue + 60 - Clock::now());
    check("a minute after the run's orders are due", true, true);
    // Nothing is left to receive, and a restart keeps them received.
    auto toReceive = [&] {
        // The default of -1 keeps a reply without a count from passing as an empty list.
        return call("/profile/order/newUserOrderListView.jsp", { { "orderStatus", 3 }, { "pageSize", 100 } })
            .value(Json::json_pointer("/pageInfo/totalRecords"), -1);
    };
    EXPECT_EQ(toReceive(), 0);
    start();
    logIn();
    EXPECT_EQ(toReceive(), 0);
    EXPECT_EQ(stateOf(rows[0]), "已完成");
}


// The 闪星 an order gives are shared among its shipments' details, never given once per shipment.
TEST_F(DemoShopShipsTest, TheShipmentsOfAnOrderGiveNoMoreStarsThanTheOrder)
{
    logIn();
    auto line = [](const char* skuID) { return Json { { "skuID", skuID }, { "count", 1 }, { "selected", true } }; };
    auto split = checkOut(Json::array({ line("1000004"), line("2000001") }), Json::object(), false, false).second;
    pay(split);
    Clock::advance(static_cast<double>(DemoOrderList::shippedAfterSeconds) + 60);
    // The pointer from split.c_str() stays valid throughout the loop because split outlives it and
    // is not changed.
    for (const auto* orderId : { "5100000104", "5100000201", split.c_str() }) {
        SCOPED_TRACE(orderId);
        auto order = listed(orderId);
        if (order.is_null())
            order = listed(orderId, "/profile/order/userOrderListView.jsp");
        auto ships = order.value("ships", Json::array());
        // With fewer than two shipments there would be nothing to share out and the sum would
        // prove little.
        ASSERT_GE(ships.size(), 2u);
        long long given = 0;
        for (const auto& ship : ships) {
            // A missing count reads as -1 and fails the check below, where a default of zero would
            // pass unseen.
            auto stars = detail(orderId, ship.value("shipId", ""))
                             .value(Json::json_pointer("/headInfo/orderHeadInfo/tuloBeanSendCount"), -1LL);
            EXPECT_GE(stars, 0);
            given += stars;
        }
        // One star for every full 10 of the order's total; atoll stops at the decimal point, so
        // "588.00" gives 58. Parcels of 99.00 and 489.00 rounded down separately would give 9 + 48
        // = 57, so the shares must be worked out from the order's figure, not from each parcel
        // alone.
        EXPECT_EQ(given, std::atoll(order.value("orderTotalAmount", "").c_str()) / 10);
    }
}

}
