// The demo store's orders as one record read by every page: a page that only shows something changes nothing, an
// unpaid order has one deadline, the order detail's money lines add up to what the list shows, a virtual order has
// nothing to ship, the store's own paid orders were paid after they were placed, and an order noticed paid later is
// dated by its payment.

#include "demo/store/DemoClock.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/AirTicketRoutes.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoMember.h"
#include "demo/store/routes/DemoPresale.h"
#include "demo/store/routes/FinanceRoutes.h"
#include "demo/store/routes/LotteryRoutes.h"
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

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr const char* ordersMobileHost = "https://mobile.tulo.example/mobile";

class DemoShopOrdersTest : public DemoShopFixture {
protected:
    HTTPTransferResult perform(HTTPTransfer transfer)
    {
        if (!session.empty())
            transfer.headers.set("Cookie", "SCN=" + session);
        return HTTPTransferEngine::shared().performSynchronously(transfer);
    }
    Json call(const std::string& path, const Json& body = Json::object())
    {
        HTTPTransfer transfer { .URL = ordersMobileHost + path, .method = "POST" };
        transfer.headers.set("Content-Type", "application/x-www-form-urlencoded");
        transfer.body = FormEncoding::urlEncoded({ { "body", body.dump() } });
        auto reply = Json::parse(perform(transfer).body, nullptr, false);
        return reply.is_object() ? reply : Json::object();
    }
    HTTPTransferResult page(const std::string& url) { return perform({ .URL = url, .method = "GET" }); }
    // A call of the phone and data top-up service: the reply's "body".
    Json recharge(const std::string& path, const Json& body = Json())
    {
        auto reply = Json::parse(perform(topUpTransfer("recharge/v3/app/" + path, body)).body, nullptr, false);
        return reply.is_object() ? reply.value("body", Json::object()) : Json::object();
    }
    static std::string at(const Json& reply, const char* pointer)
    {
        auto value = reply.value(Json::json_pointer(pointer), Json());
        return value.is_string() ? value.get<std::string>() : value.is_number() ? value.dump() : std::string();
    }
    void logIn(const std::string& user = "tulo_demo")
    {
        session = call("/test/login.jsp", { { "loginName", user } }).value("session", "");
        ASSERT_FALSE(session.empty());
    }
    std::string balance() { return call("/profile/userProfileA.jsp").value("balance", ""); }
    // The balance's records of what came back for the order ("订单退款"), their amounts.
    std::vector<std::string> balanceReturns(const std::string& orderId)
    {
        std::vector<std::string> amounts;
        for (const auto& record : call("/profile/virtualAccountDetail.jsp").value("virtualAccount", Json::array()))
            if (record.value("orderId", "") == orderId && record.value("type", "") == "订单退款")
                amounts.push_back(record.value("amount", ""));
        return amounts;
    }
    // A gift of the earphones sent straight to a friend: its order's number, "" when the store refused it.
    std::string sendGift()
    {
        if (call("/gift/checkout/sendGiftCheck.jsp", { { "skuID", "1002001" }, { "goodsNo", "P1002" } })
                .value("isSuccess", "")
            != "Y")
            return "";
        return call(
            "/gift/order/submitOrder.jsp", { { "giftModel", "1" }, { "templateId", "1" }, { "giveGiftMes", "" } })
            .value("orderId", "");
    }
    // The numbers of the orders of the account's order list tab of that status, in the list's order.
    std::vector<std::string> tabOrderIds(int status)
    {
        std::vector<std::string> numbers;
        auto list = call("/profile/order/newUserOrderListView.jsp",
            { { "orderStatus", status }, { "pageSize", 50 }, { "currentPage", 1 } });
        for (const auto& each : list.value("orderlist", Json::array()))
            numbers.push_back(each.value("orderId", ""));
        return numbers;
    }
    // The order as the account's order list ("全部") shows it; null when it is not listed.
    Json listed(const std::string& orderId)
    {
        auto list = call("/profile/order/newUserOrderListView.jsp",
            { { "orderStatus", 1 }, { "pageSize", 50 }, { "currentPage", 1 } });
        for (const auto& order : list.value("orderlist", Json::array()))
            if (order.value("orderId", "") == orderId)
                return order;
        return Json();
    }
    // The order's card among the deliveries the customer-service chat offers to send; null when it offers none.
    Json chatCard(const std::string& orderId)
    {
        auto list = call("/profile/order/getCSCOrderList.jsp", { { "pageSize", 100 } });
        for (const auto& card : list.value("orderlist", Json::array()))
            if (card.value("orderId", "") == orderId)
                return card;
        return Json();
    }
    // The order as the older list ("全部") shows it; null when it is not listed.
    Json olderListed(const std::string& orderId)
    {
        auto list = call("/profile/order/userOrderListView.jsp",
            { { "orderStatus", 1 }, { "pageSize", 100 }, { "currentPage", 1 }, { "orderType", 1 } });
        for (const auto& order : list.value("orderlist", Json::array()))
            if (order.value("orderId", "") == orderId)
                return order;
        return Json();
    }
    Json detail(const std::string& orderId)
    {
        return call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", orderId } });
    }
    // One of the goods checked out alone, paid from the balance as far as it goes: the fill order and the order's
    // number.
    std::pair<Json, std::string> order(const std::string& skuID)
    {
        store->changeState([&](DemoState& state) {
            state.section("checkout")["tulo_demo"] = { { "coupons", Json::array() },
                { "lines", Json::array({ { { "skuID", skuID }, { "count", 1 } } }) } };
        });
        EXPECT_EQ(call("/order/checkout/virtualAccountPay.jsp").value("isSuccess", ""), "Y");
        auto fillOrder = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp");
        auto submitted = call("/order/checkout/submitOrder.jsp",
            { { "payPassword", TLBCommonCrypto::desEncrypt("123456", TLBCommonCrypto::keyOf3DES()).value_or("") } });
        EXPECT_EQ(submitted.value("isSuccess", ""), "Y") << submitted.dump();
        return { fillOrder, submitted.value("orderId", "") };
    }
    // The presale laptop booked with its deposit to pay online: the order's number.
    std::string presale()
    {
        call("/presell/cart/presellPurchase.jsp",
            { { "buyCount", "1" }, { "goodsNo", "P1006" }, { "orderModifying", "N" }, { "preSellPromoItem", "PS2026" },
                { "skuID", "1006001" } });
        return call("/presell/checkout/submitOrder.jsp", { { "mobileNum", "13800138000" } }).value("orderId", "");
    }
    // The detail's money lines added up (a money text): goods, freight and tax, less what came off and what the
    // balance and the prepaid cards took.
    static std::string linesTotal(const Json& detail)
    {
        auto money = [&](const char* pointer) {
            auto text = at(detail, pointer);
            return text.empty() ? Decimal::zero() : Decimal::fromString(text);
        };
        Decimal goods;
        for (const auto& row : detail.value(Json::json_pointer("/orderDetailInfoModel/productInfos"), Json::array())) {
            goods = goods
                + Decimal::fromString(row.value("price", "0")) * Decimal::fromString(row.value("quantity", "1"));
            for (const auto& warranty : row.value("extendedWarranty", Json::array()))
                goods = goods + Decimal::fromString(warranty.value("subtotal", "0"));
        }
        return DemoCatalogue::moneyText(goods + money("/orderInfo/shippingAmount")
            + money("/orderInfo/hwgOrderComprehensiveTaxAmount") - money("/orderInfo/orderPromotionAmount")
            - money("/orderInfo/vcPayAmount") - money("/orderInfo/tuloECardPayAmount"));
    }

    std::string session;
};

}

// First: the seeded orders still wait for their payment.
// The split gift was claimed by people of the member's book, as its list, detail and news all say.
TEST_F(DemoShopOrdersTest, TheSplitGiftWasClaimedByPeopleOfTheMembersBookAsItsListDetailAndNewsAllSay)
{
    logIn();
    std::set<std::string> others;
    for (const auto& address : call("/profile/addressList.jsp").value("addressList", Json::array()))
        if (address.value("isDefault", "") != "true")
            others.insert(address.value("consignee", ""));
    Json listedGift;
    for (const auto& gift :
        call("/profile/sendgift/sendGiftOrderList.jsp", { { "pageSize", 20 } }).value("sendGiftList", Json::array()))
        if (gift.value("orderId", "") == "GS1003")
            listedGift = gift;
    auto shown = call("/profile/sendgift/giftOrderDetailInfo.jsp", { { "orderId", "GS1003" } });
    std::vector<std::string> receivers;
    size_t parcels = 0;
    for (const auto& parcel : shown.value("shippingInfoModel", Json::array())) {
        ++parcels;
        if (auto name = parcel.value("receiptor", ""); !name.empty()) {
            EXPECT_TRUE(others.contains(name)) << name;
            receivers.push_back(name);
        }
    }
    ASSERT_EQ(receivers.size(), 2U) << shown.dump();
    EXPECT_EQ(parcels, 3U);
    EXPECT_EQ(listedGift.value("receiptorAmount", ""), "2");
    EXPECT_EQ(listedGift.value("remainAmount", ""), "1");
    EXPECT_EQ(shown.value("receiptorAmount", ""), "2");
    auto news = call("/profile/order/mainOrderViewShipping.jsp", { { "orderId", "GS1003" } })
                    .value("orderHistories", Json::array());
    std::vector<std::string> claims;
    auto now = DemoClock::text("%Y-%m-%d %H:%M:%S");
    for (const auto& step : news) {
        EXPECT_GE(step.value("orderHistoryTime", ""), shown.value("submitTime", ""));
        EXPECT_LT(step.value("orderHistoryTime", ""), now);
        if (auto line = step.value("orderHistoryInfo", ""); line.ends_with("已领取礼物"))
            claims.push_back(line);
    }
    EXPECT_EQ(
        claims, std::vector<std::string>({ "“" + receivers[0] + "” 已领取礼物", "“" + receivers[1] + "” 已领取礼物" }));
    // A parcel on its way opens as an order of its own, as the gift's detail tells of it: its state, its
    // receiver, its share of the pieces; its news is that receiver's alone.
    long long pieces = 0;
    for (const auto& parcel : shown.value("shippingInfoModel", Json::array()))
        pieces += std::stoll(at(parcel, "/productInfos/0/quantity"));
    EXPECT_EQ(std::to_string(pieces), at(listedGift, "/productInfos/0/quantity"));
    const auto& tracked = shown["shippingInfoModel"][0];
    ASSERT_EQ(at(tracked, "/isShowShipHistoryButton"), "Y");
    Json asked { { "orderId", "GS1003" }, { "shippingGroupId", at(tracked, "/shippingId") } };
    auto opened = call("/profile/order/mainOrderViewBasic.jsp", asked);
    ASSERT_EQ(opened.value("isSuccess", ""), "Y") << opened.dump();
    EXPECT_EQ(at(opened, "/headInfo/orderHeadInfo/state"), at(tracked, "/shippingState"));
    EXPECT_EQ(at(opened, "/addressInfo/consignee"), receivers[0]);
    EXPECT_FALSE(at(opened, "/addressInfo/address").empty());
    EXPECT_EQ(at(opened, "/orderDetailInfoModel/productInfos/0/quantity"), at(tracked, "/productInfos/0/quantity"));
    EXPECT_EQ(at(opened, "/orderInfo/needPayAmount"),
        DemoCatalogue::moneyText(Decimal::fromString(at(tracked, "/productInfos/0/price"))
            * Decimal::fromString(at(tracked, "/productInfos/0/quantity"))));
    std::vector<std::string> parcelNews;
    for (const auto& step :
        call("/profile/order/mainOrderViewShipping.jsp", asked).value("orderHistories", Json::array()))
        parcelNews.push_back(step.value("orderHistoryInfo", ""));
    EXPECT_EQ(parcelNews,
        std::vector<std::string>({ "您的礼物订单已提交", "礼物已备好，等待好友领取",
            "“" + receivers[0] + "” 已领取礼物", "礼物已发货，收货人：" + receivers[0] }));
    // A parcel nobody claimed has gone nowhere.
    EXPECT_EQ(
        call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", "GS1003" }, { "shippingGroupId", "SGS1003-3" } })
            .value("isSuccess", ""),
        "N");
    // Who claimed it, and where it went, stays, whatever the book holds later.
    ASSERT_EQ(call("/profile/removeAddress.jsp", { { "id", "2" } }).value("isSuccess", ""), "Y");
    auto again = call("/profile/sendgift/giftOrderDetailInfo.jsp", { { "orderId", "GS1003" } });
    EXPECT_EQ(at(again, "/shippingInfoModel/0/receiptor"), receivers[0]);
    EXPECT_EQ(call("/profile/order/mainOrderViewBasic.jsp", asked)["addressInfo"], opened["addressInfo"]);
    // An unpaid gift has only been submitted.
    auto unpaid = call("/profile/order/mainOrderViewShipping.jsp", { { "orderId", "GS1001" } })
                      .value("orderHistories", Json::array());
    EXPECT_EQ(unpaid.size(), 1U) << unpaid.dump();
}

// A received gift's tracking tells the way its list shows, up to its receipt once confirmed.
TEST_F(DemoShopOrdersTest, AReceivedGiftsTrackingTellsTheWayItsListShowsUpToItsReceiptOnceConfirmed)
{
    logIn();
    auto received = [&] {
        return call("/profile/sendgift/receiveGiftOrderList.jsp", { { "pageSize", 20 } })
            .value("receiveGiftList", Json::array());
    };
    auto news = [&](const std::string& orderId) {
        auto reply = call("/profile/order/mainOrderViewShipping.jsp", { { "orderId", orderId } });
        EXPECT_EQ(reply.value("isSuccess", ""), "Y") << orderId << " " << reply.dump();
        return reply.value("orderHistories", Json::array());
    };
    auto now = DemoClock::text("%Y-%m-%d %H:%M:%S");
    std::string confirmable;
    for (const auto& gift : received()) {
        if (gift.value("isShowShipHistoryButton", "") != "Y")
            continue;
        auto orderId = gift.value("orderId", "");
        SCOPED_TRACE(orderId);
        auto steps = news(orderId);
        ASSERT_FALSE(steps.empty());
        EXPECT_EQ(at(steps[0], "/orderHistoryTime"), gift.value("submitTime", ""));
        for (size_t index = 1; index < steps.size(); ++index)
            EXPECT_LE(at(steps[index - 1], "/orderHistoryTime"), at(steps[index], "/orderHistoryTime"));
        EXPECT_LE(at(steps.back(), "/orderHistoryTime"), now);
        if (gift.value("isShowConfirmOrderButton", "") == "Y")
            confirmable = orderId;
    }
    ASSERT_FALSE(confirmable.empty());
    ASSERT_EQ(call("/order/orderprocessing/confirmReceiveOrderNew.jsp", { { "orderId", confirmable } })
                  .value("isSuccess", ""),
        "Y");
    auto steps = news(confirmable);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(at(steps.back(), "/orderHistoryInfo"), "礼物已签收");
    EXPECT_EQ(at(steps.back(), "/orderHistoryTime"), DemoClock::text("%Y-%m-%d %H:%M:%S"));
}

// A gift costs its goods and the store's one freight rule from its fill order to its cashier.
TEST_F(DemoShopOrdersTest, AGiftCostsItsGoodsAndTheStoresOneFreightRuleFromItsFillOrderToItsCashier)
{
    logIn();
    ASSERT_EQ(call("/gift/checkout/sendGiftCheck.jsp", { { "skuID", "1002001" }, { "goodsNo", "P1002" } })
                  .value("isSuccess", ""),
        "Y");
    auto fill = call("/gift/checkout/sendGiftPurchase.jsp");
    EXPECT_EQ(fill.value("shippingFreight", ""),
        DemoCatalogue::moneyText(DemoCatalogue::freightOf(Decimal::fromString("499.00"))));
    auto orderId
        = call("/gift/order/submitOrder.jsp", { { "giftModel", "1" }, { "templateId", "1" }, { "giveGiftMes", "" } })
              .value("orderId", "");
    ASSERT_FALSE(orderId.empty());
    auto cashier = [&](const std::string& id) {
        return at(call("/cashier/queryCashierInfoV2.jsp", { { "orderId", id } }), "/cashierHeadInfo/payAmount");
    };
    auto listedAmount = [&](const std::string& id) {
        for (const auto& gift : call("/profile/sendgift/sendGiftOrderList.jsp",
                 { { "pageSize",
                     20 } }).value("sendGiftList", Json::array()))
            if (gift.value("orderId", "") == id)
                return gift.value("orderAmount", "");
        return std::string();
    };
    auto shown = call("/profile/sendgift/giftOrderDetailInfo.jsp", { { "orderId", orderId } });
    EXPECT_EQ(listedAmount(orderId), fill.value("totalPrice", ""));
    EXPECT_EQ(shown.value("orderAmount", ""), fill.value("totalPrice", ""));
    EXPECT_EQ(shown.value("shippingAmount", ""), fill.value("shippingFreight", ""));
    EXPECT_EQ(cashier(orderId), fill.value("totalPrice", ""));
    // A seed an earlier run put at the cashier at the freight of its time is asked, after the next start,
    // what the list shows.
    store->changeState([&](DemoState& state) {
        for (auto& order : state.section("orders")["tulo_demo"])
            if (order.value("orderId", "") == "GS1001")
                order["orderAmount"] = order["payAmount"] = "509.00";
    });
    restartFromEarlierRun();
    EXPECT_EQ(cashier("GS1001"), listedAmount("GS1001"));
    EXPECT_EQ(cashier("GS1001"), "499.00");
}

// Showing the betting page places no bet; confirming it places one, once.
TEST_F(DemoShopOrdersTest, ShowingTheBettingPagePlacesNoBetConfirmingItPlacesOneOnce)
{
    logIn();
    const std::string betting
        = "https://m.tulo.example/index.php?ctl=lottery&act=betting&lott_id=1001&issue=2026145&nlg=1";
    auto before = balance();
    auto shown = page(betting).body;
    page(betting);
    EXPECT_EQ(balance(), before);
    auto mine = [&] { return page("https://m.tulo.example/index.php?ctl=lottery&act=myLottery").body; };
    EXPECT_NE(mine().find("暂无投注记录"), std::string::npos) << mine();
    auto start = shown.find("/index.php?ctl=lottery&act=placeBet");
    ASSERT_NE(start, std::string::npos) << shown;
    auto confirm = "https://m.tulo.example" + shown.substr(start, shown.find('"', start) - start);
    auto placed = page(confirm);
    EXPECT_NE(placed.response.URL.find("/order_success.html?"), std::string::npos) << placed.response.URL;
    // The same confirmation again (a reload) leads to the same order and takes nothing more.
    EXPECT_EQ(page(confirm).response.URL, placed.response.URL);
    EXPECT_EQ(balance(), DemoCatalogue::moneyText(Decimal::fromString(before) - Decimal::fromString("1")));
    EXPECT_NE(mine().find(DemoFinance::recordNumber("CP", 1, 5)), std::string::npos) << mine();
    EXPECT_EQ(mine().find(DemoFinance::recordNumber("CP", 2, 5)), std::string::npos) << mine();
}

// A gift's list, detail and cashier count down to one deadline.
TEST_F(DemoShopOrdersTest, AGiftsListDetailAndCashierCountDownToOneDeadline)
{
    logIn();
    auto orderId = sendGift();
    ASSERT_FALSE(orderId.empty());
    auto seen = [&](const std::string& id) {
        auto list = call("/profile/sendgift/sendGiftOrderList.jsp", { { "currentPage", 1 }, { "pageSize", 20 } });
        std::string left;
        for (const auto& gift : list.value("sendGiftList", Json::array()))
            if (gift.value("orderId", "") == id)
                left = gift.value("payExpiryTime", "");
        auto shown = call("/profile/sendgift/giftOrderDetailInfo.jsp", { { "orderId", id } });
        auto detailLeft = shown.value("remainingPayTime", "");
        EXPECT_EQ(detailLeft, left) << id;
        return left;
    };
    auto bottom = [&](const std::string& id) {
        return at(call("/cashier/queryCashierInfoV2.jsp", { { "orderId", id } }), "/bottomMes");
    };
    EXPECT_EQ(seen(orderId), "3600");
    EXPECT_EQ(bottom(orderId), "请在1小时内完成支付");
    auto seeded = std::atoll(seen("GS1001").c_str());
    EXPECT_GT(seeded, 600);
    Clock::advance(600);
    EXPECT_EQ(seen(orderId), "3000");
    EXPECT_EQ(bottom(orderId), "请在50分钟内完成支付");
    EXPECT_EQ(std::atoll(seen("GS1001").c_str()), seeded - 600);
    // A seeded gift waits at the cashier too, by the same deadline (whole minutes, rounded up).
    EXPECT_EQ(bottom("GS1001"), "请在" + std::to_string((seeded - 600 + 59) / 60) + "分钟内完成支付");
    // Its 65 seconds ran out: it is cancelled, with no time left.
    auto gifts = call("/profile/sendgift/sendGiftOrderList.jsp", { { "currentPage", 1 }, { "pageSize", 20 } })
                     .value("sendGiftList", Json::array());
    auto lapsed = std::find_if(
        gifts.begin(), gifts.end(), [](const Json& gift) { return gift.value("orderId", "") == "GS1002"; });
    ASSERT_NE(lapsed, gifts.end());
    EXPECT_EQ(lapsed->value("orderState", ""), "已取消");
    EXPECT_EQ(lapsed->value("payExpiryTime", ""), "0");
    // Cancelled, it is cancelled in its list; like every gift it is none of the account's orders.
    ASSERT_EQ(call("/order/orderprocessing/cancelOrder.jsp", { { "orderId", orderId } }).value("isSuccess", ""), "Y");
    EXPECT_TRUE(listed(orderId).is_null());
}

// A gift an earlier run kept without a deadline gets a new gift's at the next start, and keeps it.
TEST_F(DemoShopOrdersTest, AGiftAnEarlierRunKeptWithoutADeadlineGetsANewGiftsAtTheNextStartAndKeepsIt)
{
    logIn();
    auto orderId = sendGift();
    ASSERT_FALSE(orderId.empty());
    // As the runs before gifts had a deadline kept the gift and its order at the cashier.
    store->changeState([&](DemoState& state) {
        for (auto& sent : state.section("gifts")["tulo_demo"]["sent"])
            sent.erase("deadline");
        for (auto& order : state.section("orders")["tulo_demo"])
            order.erase("deadline");
    });
    auto left = [&] {
        for (const auto& gift : call("/profile/sendgift/sendGiftOrderList.jsp",
                 { { "pageSize",
                     20 } }).value("sendGiftList", Json::array()))
            if (gift.value("orderId", "") == orderId)
                return std::make_pair(gift.value("payExpiryTime", ""), gift.value("isShowPayButton", ""));
        return std::make_pair(std::string(), std::string());
    };
    auto bottom = [&] { return at(call("/cashier/queryCashierInfoV2.jsp", { { "orderId", orderId } }), "/bottomMes"); };
    restartFromEarlierRun();
    EXPECT_EQ(left(), std::make_pair(std::string("3600"), std::string("Y")));
    EXPECT_EQ(bottom(), "请在1小时内完成支付");
    Clock::advance(600);
    start();
    EXPECT_EQ(left().first, "3000") << "the deadline it was given stays";
    EXPECT_EQ(bottom(), "请在50分钟内完成支付");
}

// The detail's goods total and lines add up to what the member pays, the balance included once paid, which the list
// and the chat's order card show.
TEST_F(DemoShopOrdersTest, TheDetailsGoodsTotalAndLinesAddUpToWhatTheMemberPaysTheBalanceIncludedOncePaidWhichTheList)
{
    logIn();
    // In full from the balance: paid at once, and what it cost is what the balance paid.
    auto placedFully = order("1000002");
    const auto& full = placedFully.first;
    auto fullId = placedFully.second;
    ASSERT_EQ(at(full, "/payAmount"), "0.00") << full.dump();
    auto byBalance = detail(fullId);
    EXPECT_EQ(at(byBalance, "/headInfo/orderHeadInfo/state"), "已支付");
    EXPECT_EQ(at(byBalance, "/orderInfo/amount"), at(full, "/orderAmount"));
    EXPECT_EQ(at(byBalance, "/orderInfo/needPayAmount"), at(full, "/payBalance"));
    EXPECT_EQ(listed(fullId).value("restAmmount", ""), at(full, "/payBalance"));
    EXPECT_EQ(chatCard(fullId).value("orderTotalAmount", ""), at(full, "/payBalance"));

    // In part from the balance: the detail asks what is left and shows what the balance took.
    auto placedPartly = order("1000001");
    const auto& partial = placedPartly.first;
    auto partialId = placedPartly.second;
    auto unpaid = detail(partialId);
    EXPECT_EQ(at(unpaid, "/orderInfo/amount"), at(partial, "/orderAmount"));
    EXPECT_EQ(at(unpaid, "/orderInfo/needPayAmount"), at(partial, "/payAmount"));
    EXPECT_EQ(at(unpaid, "/orderInfo/vcPayAmount"), at(partial, "/payBalance"));
    EXPECT_EQ(linesTotal(unpaid), at(partial, "/payAmount"));
    EXPECT_EQ(listed(partialId).value("restAmmount", ""), at(partial, "/payAmount"));
    EXPECT_EQ(chatCard(partialId).value("orderTotalAmount", ""), at(partial, "/payAmount"));
    // Paid by WeChat, whose offer takes its part off what is paid online.
    ASSERT_EQ(call("/pay/payInfo.jsp", { { "orderId", partialId }, { "payTal", "102" } }).value("isSuccess", ""), "Y");
    auto whole = DemoCatalogue::moneyText(Decimal::fromString(DemoWeixinOffer::charge(at(partial, "/payAmount")))
        + Decimal::fromString(at(partial, "/payBalance")));
    store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, "tulo_demo", partialId); });
    auto paid = detail(partialId);
    EXPECT_EQ(at(paid, "/orderInfo/needPayAmount"), whole);
    EXPECT_EQ(linesTotal(paid), whole);
    EXPECT_EQ(listed(partialId).value("restAmmount", ""), whole);
    EXPECT_EQ(chatCard(partialId).value("orderTotalAmount", ""), whole);

    // A presale order is paid in its deposit and its balance, which its own lines show: nothing came off.
    auto presaleId = presale();
    ASSERT_FALSE(presaleId.empty());
    EXPECT_EQ(at(detail(presaleId), "/orderInfo/orderPromotionAmount"), "");
}

// An unpaid order shows what its prepaid card took as the card's, not as the balance's, once the balance is spent.
TEST_F(DemoShopOrdersTest, AnUnpaidOrderShowsWhatItsPrepaidCardTookAsTheCardsNotAsTheBalances)
{
    logIn();
    // The balance spent first, by an order it pays in full and one it pays in part.
    order("1000002");
    order("1000001");
    auto cards = call("/order/checkoutV2/queryPrepaidCardList.jsp").value("prepaidCards", Json::array());
    ASSERT_FALSE(cards.empty());
    ASSERT_EQ(call("/order/checkoutV2/usePrePaidCard.jsp",
                  { { "ticketId", cards[0].value("ticketId", "") }, { "operationType", 1 } })
                  .value("isSuccess", ""),
        "Y");
    auto [fill, orderId] = order("1000001");
    ASSERT_EQ(at(fill, "/prepaidCardAomount"), cards[0].value("balance", "")) << fill.dump();
    ASSERT_EQ(at(fill, "/payBalance"), "0.00");
    auto unpaid = detail(orderId);
    EXPECT_EQ(at(unpaid, "/orderInfo/isShowtuloECardPayAmount"), "Y");
    EXPECT_EQ(at(unpaid, "/orderInfo/tuloECardPayAmount"), at(fill, "/prepaidCardAomount"));
    EXPECT_EQ(at(unpaid, "/orderInfo/vcPayAmount"), "");
    EXPECT_EQ(linesTotal(unpaid), at(fill, "/payAmount"));
}

// A paid voucher is complete, with nothing to ship.
TEST_F(DemoShopOrdersTest, APaidVoucherIsCompleteWithNothingToShip)
{
    logIn();
    auto bought
        = call("/discountTicket/cart/discountTicketPurchase.jsp", { { "skuID", "ZKQ50" }, { "goodsNo", "G-ZKQ50" } });
    auto orderId = bought.value("orderId", "");
    ASSERT_FALSE(orderId.empty()) << bought.dump();
    store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, "tulo_demo", orderId); });
    auto order = listed(orderId);
    EXPECT_EQ(order.value("orderStatus", ""), "已完成");
    EXPECT_EQ(at(order, "/orderButtons/0/buttonCode"), "btn_del");
    EXPECT_EQ(order.value("orderButtons", Json::array()).size(), 1U);
    EXPECT_EQ(call("/order/details/mainOrder.jsp", { { "orderID", orderId } }).value("orderStatusDes", ""), "已完成");
    EXPECT_TRUE(call("/profile/order/mainOrderViewShipping.jsp", { { "orderId", orderId } })
                    .value("orderHistories", Json::array())
                    .empty());
}

// The store's own paid orders were paid after they were placed and before now.
TEST_F(DemoShopOrdersTest, TheStoresOwnPaidOrdersWerePaidAfterTheyWerePlacedAndBeforeNow)
{
    logIn();
    auto now = DemoClock::text("%Y-%m-%d %H:%M:%S");
    for (const char* orderId : { "5100000104", "5100000106", "5100000107", "5100000109", "5100000111" }) {
        SCOPED_TRACE(orderId);
        auto submitted = at(detail(orderId), "/headInfo/orderHeadInfo/submittedTime");
        auto steps = call("/profile/order/mainOrderViewShipping.jsp", { { "orderId", orderId } })
                         .value("orderHistories", Json::array());
        ASSERT_FALSE(steps.empty());
        auto paidAt = steps.front().value("orderHistoryTime", "");
        EXPECT_GT(paidAt, submitted);
        EXPECT_LT(paidAt, now);
    }
}

// The store's own orders cost what their goods, freight and tax come to.
TEST_F(DemoShopOrdersTest, TheStoresOwnOrdersCostWhatTheirGoodsFreightAndTaxComeTo)
{
    logIn();
    auto list = call(
        "/profile/order/newUserOrderListView.jsp", { { "orderStatus", 1 }, { "pageSize", 50 }, { "currentPage", 1 } });
    for (const auto& order : list.value("orderlist", Json::array())) {
        auto orderId = order.value("orderId", "");
        if (!orderId.starts_with("51") || order.value("isShip", "") == "Y")
            continue;
        SCOPED_TRACE(orderId);
        auto shown = detail(orderId);
        EXPECT_EQ(at(shown, "/orderInfo/needPayAmount"), order.value("restAmmount", ""));
        // They were sold at their goods' prices: nothing came off.
        EXPECT_EQ(at(shown, "/orderInfo/orderPromotionAmount"), "");
        if (order.value("ordertype", "") != "5") {
            EXPECT_EQ(linesTotal(shown), order.value("restAmmount", ""));
        }
    }
    // A goods returned in full comes back at what its order cost, the goods its order holds.
    auto refunds = call("/profile/return/newRefundRecordList.jsp", { { "currentPage", 1 } });
    for (const auto& refund : refunds.value("refundOrderResult", Json::array())) {
        if (at(refund, "/refundOrderHistory/refundType") != "退货退款"
            || at(refund, "/refundOrderHistory/status") != "退款成功")
            continue;
        auto orderId = refund.value("associatedOrderId", "");
        SCOPED_TRACE(orderId);
        auto order = listed(orderId);
        // A return of some of an order's goods pays back their share alone.
        if (refund.value("productItem", Json::array()).size() != order.value("orderProducts", Json::array()).size())
            continue;
        EXPECT_EQ(at(refund, "/refundOrderHistory/refundAmmount"), order.value("restAmmount", ""));
        EXPECT_EQ(
            refund.value("productItem", Json::array()).size(), order.value("orderProducts", Json::array()).size());
    }
}

// A top-up noticed paid later is dated by its payment, not by the look.
TEST_F(DemoShopOrdersTest, ATopUpNoticedPaidLaterIsDatedByItsPaymentNotByTheLook)
{
    logIn();
    auto due = recharge("tlprice?pn=13900005555&cid=2").value("osp", -1LL);
    ASSERT_GT(due, 0);
    auto orderId = recharge("crtorder", { { "cid", 2 }, { "pn", 13900005555LL }, { "pamt", due } }).value("oid", "");
    ASSERT_FALSE(orderId.empty());
    store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, "tulo_demo", orderId); });
    // Topping up takes a minute from the payment: a first look a minute later finds it done.
    Clock::advance(60);
    EXPECT_EQ(recharge("orderdetail?oid=" + orderId).value(Json::json_pointer("/oinfo/ostat"), -1LL), 3);
}

// An unpaid top-up closes after its half hour and pays no more.
TEST_F(DemoShopOrdersTest, AnUnpaidTopUpClosesAfterItsHalfHourAndPaysNoMore)
{
    logIn();
    auto due = recharge("tlprice?pn=13900005555&cid=2").value("osp", -1LL);
    auto orderId = recharge("crtorder", { { "cid", 2 }, { "pn", 13900005555LL }, { "pamt", due } }).value("oid", "");
    ASSERT_FALSE(orderId.empty());
    auto cashier = [&] { return call("/cashier/queryCashierInfoV2.jsp", { { "orderId", orderId } }); };
    EXPECT_FALSE(at(cashier(), "/cashierHeadInfo/payAmount").empty()) << cashier().dump();
    // The cashier gives it the half hour it has, not an ordinary order's hour.
    EXPECT_EQ(cashier().value("bottomMes", ""), "请在30分钟内完成支付");
    Clock::advance(30 * 60);
    EXPECT_EQ(recharge("orderdetail?oid=" + orderId).value(Json::json_pointer("/oinfo/ostat"), -1LL), 6);
    // The cashier tells it cancelled, as every cancelled order, and offers no way to pay it.
    EXPECT_EQ(at(cashier(), "/cashierHeadInfo/payOrderMes"), "订单已取消") << cashier().dump();
    EXPECT_EQ(cashier().value("payList", Json()), Json::array());
    // An account registered during the run has none of the member's sample orders.
    store->changeState(
        [](DemoState& state) { state.section("registration")["accounts"]["13700002472"] = Json::object(); });
    session = call("/test/login.jsp", { { "loginName", "13700002472" } }).value("session", "");
    for (const char* list : { "mtorderlst?len=20&pg=1", "dtorderlst?len=20&pg=1" })
        EXPECT_EQ(recharge(list).value("olst", Json()), Json::array()) << list;
}

// A group buy's tip asks for its payment only while the order waits for it.
TEST_F(DemoShopOrdersTest, AGroupBuysTipAsksForItsPaymentOnlyWhileTheOrderWaitsForIt)
{
    logIn();
    // Worded in minutes or in whole hours, as much as its countdown has left.
    EXPECT_NE(listed("5100000103").value("fightGroupPayTip", "").find("内支付"), std::string::npos);
    ASSERT_EQ(
        call("/order/orderprocessing/cancelOrder.jsp", { { "orderId", "5100000103" } }).value("isSuccess", ""), "Y");
    EXPECT_EQ(listed("5100000103").value("orderStatus", ""), "已取消");
    EXPECT_EQ(listed("5100000103").value("fightGroupPayTip", "?"), "");
}

// The older cashier words the time the order's deadline has left, as the newer one does.
TEST_F(DemoShopOrdersTest, TheOlderCashierWordsTheTimeTheOrdersDeadlineHasLeftAsTheNewerOneDoes)
{
    logIn();
    logIn();
    auto orderId = order("1000001").second;
    ASSERT_FALSE(orderId.empty());
    auto head = [&] {
        auto desk = call("/cashier/queryCashierInfo.jsp", { { "orderIds", Json::array({ orderId }) } });
        return std::make_pair(at(desk, "/cashierHeadInfo/payOrderMes"), at(desk, "/cashierHeadInfo/cancelWarningMes"));
    };
    EXPECT_EQ(head(),
        std::make_pair(std::string("请您在1小时内完成支付，否则订单会被自动取消"),
            std::string("订单将为您保留1小时，超时后将自动取消")));
    Clock::advance(600);
    EXPECT_EQ(head().first, "请您在50分钟内完成支付，否则订单会被自动取消");
    EXPECT_EQ(
        at(call("/cashier/queryCashierInfoV2.jsp", { { "orderId", orderId } }), "/bottomMes"), "请在50分钟内完成支付");
}

// Last: it moves the clock two days on.
// A presale order an earlier run kept paid in whole by its deposit asks its balance after the next start.
TEST_F(DemoShopOrdersTest, APresaleOrderAnEarlierRunKeptPaidInWholeByItsDepositAsksItsBalanceAfterTheNextStart)
{
    logIn();
    logIn();
    auto orderId = presale();
    ASSERT_FALSE(orderId.empty());
    // As the runs before the balance had its own payment kept the order once its deposit was paid.
    store->changeState([&](DemoState& state) {
        for (auto& order : state.section("orders")["tulo_demo"]) {
            if (order.value("orderId", "") != orderId)
                continue;
            for (const char* key : { "balanceOpensAt", "balanceClosesAt" })
                order.erase(key);
        }
        state.section("payKits")["paid"][orderId] = true;
    });
    restartFromEarlierRun();
    auto order = listed(orderId);
    EXPECT_EQ(order.value("orderStatus", ""), "定金已支付");
    EXPECT_NE(order.value("depositDoneTip", "").find("尾款支付时间"), std::string::npos) << order.dump();
    Clock::advance(DemoPresale::bookingSeconds);
    EXPECT_EQ(at(call("/cashier/queryCashierInfoV2.jsp", { { "orderId", orderId } }), "/cashierHeadInfo/payAmount"),
        "1899.00");
}

// The change page of an unpaid order shows the region the order went to, the seeded orders' and one placed to another
// consignee alike, and a change of its street keeps that region on the order.
// A received order deleted to the recycle bin shows there the amount its list row showed: what it cost the member,
// also where the balance paid all of it or part of it.
TEST_F(DemoShopOrdersTest, TheRecycleBinShowsTheAmountTheListShowed)
{
    logIn();
    auto fully = order("1000002").second;
    auto partly = order("1000001").second;
    store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, "tulo_demo", partly); });
    Clock::advance(static_cast<double>(DemoOrderList::autoReceivedAfterSeconds) + 60);
    for (const auto& orderId : { fully, partly }) {
        SCOPED_TRACE(orderId);
        auto shown = listed(orderId).value("restAmmount", "");
        ASSERT_FALSE(shown.empty());
        ASSERT_NE(shown, "0.00");
        ASSERT_EQ(call("/profile/order/orderOperate.jsp", { { "orderId", orderId }, { "operateType", "1" } })
                      .value("isSuccess", ""),
            "Y");
        Json binned;
        for (const auto& each : call("/profile/order/recycleOrderList.jsp",
                 { { "pageSize",
                     50 } }).value("recycleOrderList", Json::array()))
            if (each.value("orderId", "") == orderId)
                binned = each;
        ASSERT_TRUE(binned.is_object());
        EXPECT_EQ(binned.value("orderPrice", ""), shown);
        EXPECT_EQ(binned.value(Json::json_pointer("/shipGroups/0/shipPrice"), ""), shown);
    }
}

// The delete the list offers is the delete the store takes: the received parcel of the three-package order, whose
// other parcels are on their way, offers none (the store keeps the order until all are received); every order or
// parcel of the member's list that offers it is deleted, and every one that does not is refused.
TEST_F(DemoShopOrdersTest, TheListOffersADeleteOnlyWhereTheStoreTakesIt)
{
    logIn();
    auto offersDelete = [](const Json& buttons) {
        for (const auto& button : buttons)
            if (button.value("buttonCode", "") == "btn_del")
                return true;
        return false;
    };
    auto list = call(
        "/profile/order/newUserOrderListView.jsp", { { "orderStatus", 1 }, { "pageSize", 50 }, { "currentPage", 1 } })
                    .value("orderlist", Json::array());
    ASSERT_FALSE(list.empty());
    int offered = 0;
    bool isSplitListed = false;
    for (const auto& order : list) {
        auto orderId = order.value("orderId", "");
        SCOPED_TRACE(orderId);
        bool isOffered = offersDelete(order.value("orderButtons", Json::array()));
        for (const auto& ship : order.value("ships", Json::array()))
            isOffered = isOffered || offersDelete(ship.value("shipButtons", Json::array()));
        if (orderId == "5100000201") {
            isSplitListed = true;
            EXPECT_FALSE(isOffered) << "one parcel received, two on their way";
        }
        offered += isOffered ? 1 : 0;
        auto deleted = call("/profile/order/orderOperate.jsp", { { "orderId", orderId }, { "operateType", "1" } });
        EXPECT_EQ(deleted.value("isSuccess", "") == "Y", isOffered) << deleted.dump();
    }
    EXPECT_GT(offered, 0);
    EXPECT_TRUE(isSplitListed);
}

// The older list's swipe delete follows the same rule: an order, or a parcel of a split order, offers it only where the
// store takes its order's delete.
TEST_F(DemoShopOrdersTest, TheOlderListOffersADeleteOnlyWhereTheStoreTakesIt)
{
    logIn();
    auto list = call(
        "/profile/order/userOrderListView.jsp", { { "orderStatus", 1 }, { "pageSize", 50 }, { "currentPage", 1 } })
                    .value("orderlist", Json::array());
    ASSERT_FALSE(list.empty());
    int offered = 0;
    bool isSplitListed = false;
    for (const auto& order : list) {
        auto orderId = order.value("orderId", "");
        SCOPED_TRACE(orderId);
        // A shipped order's cards are its parcels, each with its own flag; an unshipped one is one card.
        bool isShipped = order.value("isShip", "N") != "N";
        bool isOffered = !isShipped && order.value("isCanBedelete", "") == "Y";
        for (const auto& ship : order.value("ships", Json::array()))
            isOffered = isOffered || (isShipped && ship.value("isCanBedelete", "") == "Y");
        if (orderId == "5100000201") {
            isSplitListed = true;
            EXPECT_FALSE(isOffered) << "one parcel received, two on their way";
        }
        offered += isOffered ? 1 : 0;
        auto deleted = call("/profile/order/orderOperate.jsp", { { "orderId", orderId }, { "operateType", "1" } });
        EXPECT_EQ(deleted.value("isSuccess", "") == "Y", isOffered) << deleted.dump();
    }
    EXPECT_GT(offered, 0);
    EXPECT_TRUE(isSplitListed);
}

// The list and the detail say their amount was paid only for money taken: an order waiting for its payment or
// cancelled before it was paid shows what it costs, a paid one, also once cancelled, what was paid.
TEST_F(DemoShopOrdersTest, TheListSaysPaidOnlyForMoneyTaken)
{
    logIn();
    auto paidFlag = [&](const std::string& orderId) {
        auto flag = listed(orderId).value("isShowActualPayAmount", "");
        EXPECT_EQ(at(detail(orderId), "/orderInfo/isShowActualPayAmount"), flag) << orderId;
        return flag;
    };
    auto waiting = order("1000001").second;
    auto paid = order("1000002").second;
    EXPECT_EQ(paidFlag(waiting), "N");
    store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, "tulo_demo", paid); });
    EXPECT_EQ(paidFlag(paid), "Y");
    for (const auto& orderId : { waiting, paid })
        ASSERT_EQ(
            call("/order/orderprocessing/cancelOrder.jsp", { { "orderId", orderId } }).value("isSuccess", ""), "Y");
    EXPECT_EQ(paidFlag(waiting), "N") << "cancelled unpaid";
    EXPECT_EQ(paidFlag(paid), "Y") << "cancelled after it was paid";
}

// A paid order cancelled before its goods left shows in its list, its detail and the chat's order card what it cost
// the member, which is what goes back, and its detail no longer promises 闪星: paid whole from the balance, or in part
// and the rest by WeChat, whose offer took its part off.
TEST_F(DemoShopOrdersTest, APaidOrderCancelledShowsWhatItCost)
{
    logIn();
    auto fully = order("1000002");
    auto partly = order("1000001");
    ASSERT_EQ(
        call("/pay/payInfo.jsp", { { "orderId", partly.second }, { "payTal", "102" } }).value("isSuccess", ""), "Y");
    store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, "tulo_demo", partly.second); });
    for (const auto& [fill, orderId] : { fully, partly }) {
        SCOPED_TRACE(orderId);
        auto paid = listed(orderId).value("restAmmount", "");
        ASSERT_FALSE(paid.empty());
        EXPECT_GT(detail(orderId).value(Json::json_pointer("/headInfo/orderHeadInfo/tuloBeanSendCount"), 0LL), 0);
        ASSERT_EQ(
            call("/order/orderprocessing/cancelOrder.jsp", { { "orderId", orderId } }).value("isSuccess", ""), "Y");
        auto cancelled = listed(orderId);
        EXPECT_EQ(cancelled.value("orderStatus", ""), "已取消");
        EXPECT_EQ(cancelled.value("restAmmount", ""), paid);
        auto shown = detail(orderId);
        EXPECT_EQ(at(shown, "/orderInfo/needPayAmount"), paid);
        EXPECT_EQ(linesTotal(shown), paid);
        // Never to be received, it promises no 闪星.
        EXPECT_EQ(shown.value(Json::json_pointer("/headInfo/orderHeadInfo/tuloBeanSendCount"), -1LL), 0);
        EXPECT_EQ(chatCard(orderId).value("orderTotalAmount", ""), paid);
    }
}

TEST_F(DemoShopOrdersTest, AnOrdersChangePageShowsTheRegionItWasSentToAndChangesOnlyItsStreet)
{
    logIn();
    auto region = [](const Json& info) {
        return info.value("stateName", "") + info.value("cityName", "") + info.value("countyName", "")
            + info.value("townName", "");
    };
    // A seeded order went to the book's default; one placed now goes to the consignee chosen, in Shanghai.
    ASSERT_EQ(call("/profile/addressList.jsp").value("addressList", Json::array()).size(), 3U);
    store->changeState([&](DemoState& state) {
        auto& book = state.section("addressBook")["tulo_demo"];
        for (const auto& address : book["addresses"])
            if (address.value("id", "") == "3")
                book["checkout"] = address;
    });
    auto placed = order("1000001").second;
    ASSERT_FALSE(placed.empty());
    const struct {
        std::string orderId, region, street;
    } cases[]
        = { { "5100000102", "北京北京市朝阳区建外街道", "建国路1号" }, { placed, "上海上海市徐汇区", "漕溪北路88号" } };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.orderId);
        auto info = call("/profile/order/queryOrderForModify.jsp", { { "orderId", row.orderId } })
                        .value("orderEditInfo", Json::object());
        EXPECT_EQ(region(info), row.region) << info.dump();
        EXPECT_EQ(info.value("address", ""), row.street);
        EXPECT_EQ(at(detail(row.orderId), "/addressInfo/address"), row.region + row.street);
        auto mobile
            = TLBCommonCrypto::desEncrypt(info.value("mobileNumber", ""), TLBCommonCrypto::keyOfPhone()).value_or("");
        ASSERT_EQ(call("/profile/order/orderModify.jsp",
                      { { "orderId", row.orderId }, { "name", info.value("name", "") }, { "mobileNumber", mobile },
                          { "address", "新街1号" }, { "needInvoice", "Y" } })
                      .value("isSuccess", ""),
            "Y");
        auto changed = call("/profile/order/queryOrderForModify.jsp", { { "orderId", row.orderId } })
                           .value("orderEditInfo", Json::object());
        EXPECT_EQ(region(changed), row.region);
        EXPECT_EQ(changed.value("address", ""), "新街1号");
        EXPECT_EQ(at(detail(row.orderId), "/addressInfo/address"), row.region + "新街1号");
    }
}

// The cart asks for its selected ordinary goods what their fill order, the cashier and the order then ask: one full
// reduction taken off in the cart's total and saving as on the fill order, and one freight rule on its banner and its
// delivery screen, where the choice made there is what the fill order charges.
TEST_F(DemoShopOrdersTest, TheCartAsksForItsSelectionWhatItsFillOrderCashierAndOrderAsk)
{
    logIn();
    auto kettle = Json::array({ { { "skuID", "1000004" }, { "count", 1 }, { "selected", true } } });
    // Each shop's goods count towards its own shop's reduction: the kettle's 89 towards none, the earphones' 499
    // towards the marketplace shop's 满200减20.
    auto kettleAndEarphones = Json::array({ { { "skuID", "1000004" }, { "count", 1 }, { "selected", true } },
        { { "skuID", "2000001" }, { "count", 1 }, { "selected", true } } });
    const struct {
        const char* name;
        Json lines;
        // The delivery's choices by group ("G1" the store's own, "G2" the marketplace shop's); none saved when null.
        Json delivery;
        const char* reduction;
        const char* freight;
    } rows[] = {
        { "below the free freight", kettle, nullptr, "0.00", "10.00" },
        { "free freight, below the reduction",
            Json::array({ { { "skuID", "1000002" }, { "count", 1 }, { "selected", true } } }), nullptr, "0.00",
            "0.00" },
        { "the reduction reached",
            Json::array({ { { "skuID", "1000002" }, { "count", 2 }, { "selected", true } },
                { { "skuID", "1000004" }, { "count", 1 }, { "selected", false } } }),
            nullptr, "30.00", "0.00" },
        { "picked up at a store below the free freight", kettle,
            { { "G1", { { "shippingMethod", "Tulo Picking Up" }, { "tuloStore", "P1001" } } } }, "0.00", "0.00" },
        { "sent by the store's express again after a pick-up", kettle,
            { { "G1", { { "shippingMethod", "Tulo Express" } } } }, "0.00", "10.00" },
        { "the marketplace shop's own delivery beside the store's express", kettleAndEarphones,
            { { "G1", { { "shippingMethod", "Tulo Express" } } }, { "G2", { { "shippingMethod", "SHOP_DELIVERY" } } } },
            "20.00", "22.50" },
        { "the marketplace shop's free delivery, the store's goods picked up", kettleAndEarphones,
            { { "G1", { { "shippingMethod", "Tulo Picking Up" }, { "tuloStore", "P1002" } } },
                { "G2", { { "shippingMethod", "SHOP_FREE" } } } },
            "20.00", "0.00" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        store->changeState([&](DemoState& state) {
            state.section("cart")["users"]["tulo_demo"] = { { "lines", row.lines } };
            state.section("checkout").erase("tulo_demo");
            state.section("delivery")["users"]["tulo_demo"] = Json::object();
        });
        auto cart = call("/order/cart/cartQueryV2.jsp");
        EXPECT_EQ(cart.value("cartDiscountAmount", ""), row.reduction);
        ASSERT_EQ(call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } }).value("isSuccess", ""), "Y");
        if (!row.delivery.is_null()) {
            Json groups = Json::array();
            for (const auto& [id, choice] : row.delivery.items()) {
                groups.push_back(choice);
                groups.back()["shippingGroupId"] = id;
            }
            ASSERT_EQ(
                call("/order/checkout/saveShippingmethod.jsp", { { "shippingGroups", groups } }).value("isSuccess", ""),
                "Y");
        }
        auto fill = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp");
        EXPECT_EQ(fill.value("promDiscount", ""), row.reduction);
        EXPECT_EQ(fill.value("freight", ""), row.freight);
        // The delivery screen's methods chosen cost what the fill order charges.
        Decimal shown;
        auto delivery = call("/order/checkout/orderShippingInfo.jsp");
        for (const auto& group : delivery["shopCartDeliverInfoList"])
            for (const auto& method : group["shippingMethodArray"])
                if (method.value("selected", "") == "Y")
                    shown = shown + Decimal::fromString(method.value("shippingFreight", ""));
        EXPECT_EQ(DemoCatalogue::moneyText(shown), row.freight);
        EXPECT_EQ(cart.value("normalCartAmount", ""),
            DemoCatalogue::moneyText(
                Decimal::fromString(fill.value("payAmount", "0")) - Decimal::fromString(row.freight)));
        EXPECT_EQ(cart.value("orderAmount", ""), cart.value("normalCartAmount", "?"));
        auto submitted = call("/order/checkout/submitOrder.jsp");
        auto orderId = submitted.value("orderId", "");
        ASSERT_FALSE(orderId.empty()) << submitted.dump();
        EXPECT_EQ(at(call("/cashier/queryCashierInfoV2.jsp", { { "orderId", orderId } }), "/cashierHeadInfo/payAmount"),
            fill.value("payAmount", ""));
        EXPECT_EQ(at(detail(orderId), "/orderInfo/needPayAmount"), fill.value("payAmount", ""));
    }
}

// Every name a reply gives a goods line, wherever it sits.
void collectLineNames(const Json& value, std::vector<std::string>& names)
{
    if (value.is_object()) {
        for (const auto& [key, item] : value.items()) {
            if ((key == "skuName" || key == "prodName") && item.is_string())
                names.push_back(item.get<std::string>());
            collectLineNames(item, names);
        }
    } else if (value.is_array()) {
        for (const auto& item : value)
            collectLineNames(item, names);
    }
}

TEST_F(DemoShopOrdersTest, EveryLineNamesTheSkuBought)
{
    logIn();
    // The larger version of a phone accessory the marketplace shop sells in white.
    store->changeState([&](DemoState& state) {
        state.section("cart")["users"]["tulo_demo"]
            = { { "lines", Json::array({ { { "skuID", "SK1001B" }, { "count", 1 }, { "selected", true } } }) } };
        state.section("checkout").erase("tulo_demo");
    });
    const std::string bought = "云桥 白色手机配件 2代 白色 高配版";
    auto names = [](const Json& reply) {
        std::vector<std::string> found;
        collectLineNames(reply, found);
        return found;
    };
    EXPECT_EQ(names(call("/order/cart/cartQueryV2.jsp")), std::vector<std::string> { bought }) << "the cart";
    ASSERT_EQ(call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } }).value("isSuccess", ""), "Y");
    for (const auto& name : names(call("/order/checkoutV2/mobileCheckoutDetailV2.jsp")))
        EXPECT_EQ(name, bought) << "the fill order";
    auto orderId = call("/order/checkout/submitOrder.jsp").value("orderId", "");
    ASSERT_FALSE(orderId.empty());
    EXPECT_EQ(names(listed(orderId)), std::vector<std::string> { bought }) << "the order list";
    std::vector<std::string> detailRows;
    std::function<void(const Json&)> rows = [&](const Json& value) {
        if (value.is_object() && value.contains("productInfos")) {
            for (const auto& row : value["productInfos"])
                detailRows.push_back(row.value("name", ""));
            return;
        }
        if (value.is_structured())
            for (const auto& item : value)
                rows(item);
    };
    rows(detail(orderId));
    EXPECT_EQ(detailRows, std::vector<std::string> { bought }) << "the order's detail";
}

// After a payment the app opens the list the cashier's header names: all the orders for a presale order's deposit
// (kind "4", pay status "2"), else the goods on their way (待收货). The order just paid is in that list at once.
TEST_F(DemoShopOrdersTest, AnOrderJustPaidIsInTheListItsCashierLeadsTo)
{
    logIn();
    ASSERT_FALSE(listed("5100000101").is_null());
    auto placedAt = Clock::now();
    auto presaleId = presale();
    ASSERT_FALSE(presaleId.empty());
    constexpr long long allOrders = 1;
    constexpr long long onTheirWay = 3;
    struct Payment {
        const char* name;
        std::string orderId;
        double afterPlacing; // Seconds on the app's clock.
        long long listShown;
        const char* resultWords;
    };
    // The result page's word on what comes next: a deposit leaves the balance to pay, no goods ship before it.
    const Payment payments[] = {
        { "an ordinary order", "5100000101", 0, onTheirWay, "我们将尽快为您发货" },
        { "a presale order's deposit", presaleId, 0, allOrders, "定金已付，尾款支付时间：" },
        { "its balance, once its time opened", presaleId, DemoPresale::bookingSeconds, onTheirWay,
            "我们将尽快为您发货" },
    };
    for (const auto& payment : payments) {
        SCOPED_TRACE(payment.name);
        if (auto ahead = placedAt + payment.afterPlacing - Clock::now(); ahead > 0)
            Clock::advance(ahead);
        auto head = call("/cashier/queryCashierInfoV2.jsp", { { "orderId", payment.orderId } })
                        .value("cashierHeadInfo", Json::object());
        ASSERT_FALSE(head.value("payAmount", "").empty()) << head.dump();
        bool toAll = head.value("orderType", "") == "4" && head.value("payStatus", "") == "2";
        EXPECT_EQ(toAll ? allOrders : onTheirWay, payment.listShown);
        auto asked = call("/pay/payInfo.jsp", { { "orderId", payment.orderId }, { "payTal", "101" } });
        ASSERT_EQ(asked.value("isSuccess", ""), "Y");
        store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, "tulo_demo", payment.orderId); });
        auto text = asked.dump();
        auto from = text.find("https://m.tulo.example/pay/result.html");
        ASSERT_NE(from, std::string::npos) << text;
        HTTPTransfer page { .URL = text.substr(from, text.find('"', from) - from), .method = "GET" };
        auto result = HTTPTransferEngine::shared().performSynchronously(page).body;
        EXPECT_NE(result.find("支付成功"), std::string::npos) << result;
        EXPECT_NE(result.find(payment.resultWords), std::string::npos) << result;
        auto list = call("/profile/order/newUserOrderListView.jsp",
            { { "orderStatus", payment.listShown }, { "pageSize", 50 }, { "currentPage", 1 } });
        auto orders = list.value("orderlist", Json::array());
        EXPECT_TRUE(std::any_of(orders.begin(), orders.end(), [&](const Json& order) {
            return order.value("orderId", "") == payment.orderId;
        })) << list.dump();
    }
}

// A presale order's balance: nothing is asked before its window opens, then the list, the older list, the detail and
// the cashier ask exactly the balance until the window closes; paid once, the order is paid at deposit and balance
// and ships as every paid order does, and the same balance is not paid twice.
TEST_F(DemoShopOrdersTest, APresaleOrdersBalanceIsPaidOnceInItsWindow)
{
    logIn();
    auto placedAt = Clock::now();
    // Its deposit paid online (its freight free by the store's rule), as the provider took it.
    auto book = [&] {
        auto orderId = presale();
        EXPECT_EQ(
            call("/pay/payInfo.jsp", { { "orderId", orderId }, { "payTal", "101" } }).value("isSuccess", ""), "Y");
        store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, "tulo_demo", orderId); });
        return orderId;
    };
    auto paid = book();
    auto lapsed = book();
    ASSERT_FALSE(paid.empty());
    ASSERT_FALSE(lapsed.empty());
    auto buttons = [](const Json& order) {
        std::string codes;
        for (const auto& button : order.value("orderButtons", Json::array()))
            codes += (codes.empty() ? "" : ",") + button.value("buttonCode", "");
        return codes;
    };

    constexpr double day = 86400;
    struct Moment {
        const char* name;
        double afterPlacing; // Seconds on the app's clock.
        const std::string& orderId;
        bool paysTheBalance; // The provider takes the balance first.
        const char* status;
        const char* buttons;
        const char* shownAmount; // The list's amount line: the deposit, the balance, or what the order cost.
        const char* olderBalanceButton;
        const char* balanceRemaining; // The older list's and the detail's seconds left to pay the balance.
        bool detailPaysNow;
        const char* cashierAmount; // Empty: the desk asks nothing.
        const char* payRefusal; // The pay step's failure; empty when it takes the payment.
        bool inUnpaidTab;
    };
    const Moment moments[] = {
        { "deposit paid, the booking still runs", 0, paid, false, "定金已支付", "", "100.00", "N", "", false, "",
            "尾款支付尚未开始", true },
        { "a minute before the window opens", 2 * day - 60, paid, false, "定金已支付", "", "100.00", "N", "", false, "",
            "尾款支付尚未开始", true },
        { "the window opens", 2 * day, paid, false, "待付尾款", "btn_fpay", "1899.00", "Y", "259200", true, "1899.00",
            "", true },
        { "the window is open for the other order too", 2 * day + 3600, lapsed, false, "待付尾款", "btn_fpay",
            "1899.00", "Y", "255600", true, "1899.00", "", true },
        { "the balance paid", 2 * day + 3600, paid, true, "已支付", "btn_track", "1999.00", "N", "", false, "",
            "订单已支付", false },
        { "a paid balance ships as every paid order", 3 * day, paid, false, "已出库", "btn_cfm,btn_track", "1999.00",
            "N", "", false, "", "订单已支付", false },
        { "the window closed unpaid: the order is cancelled", 5 * day, lapsed, false, "已取消", "btn_buyaga,btn_del",
            "100.00", "N", "", false, "", "订单已取消", false },
    };
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.name);
        if (auto ahead = placedAt + moment.afterPlacing - Clock::now(); ahead > 0)
            Clock::advance(ahead);
        if (moment.paysTheBalance) {
            ASSERT_EQ(
                call("/pay/payInfo.jsp", { { "orderId", moment.orderId }, { "payTal", "101" } }).value("isSuccess", ""),
                "Y");
            store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, "tulo_demo", moment.orderId); });
        }
        auto order = listed(moment.orderId);
        EXPECT_EQ(order.value("orderStatus", ""), moment.status);
        EXPECT_EQ(buttons(order), moment.buttons);
        auto shown = order.value("isShowDepositAmount", "") == "Y" ? order.value("depositAmount", "")
            : order.value("isShowBalanceAmount", "") == "Y"        ? order.value("balanceAmount", "")
                                                                   : order.value("restAmmount", "");
        EXPECT_EQ(shown, moment.shownAmount);
        // While nothing can be paid the list says when the balance can, and only then.
        auto tip = order.value("depositDoneTip", "");
        EXPECT_EQ(!tip.empty(), std::string(moment.status) == "定金已支付") << tip;
        auto inOlder = olderListed(moment.orderId);
        EXPECT_EQ(inOlder.value("isShowPayBalanceButton", ""), moment.olderBalanceButton);
        EXPECT_EQ(inOlder.value("payBalanceRemainTime", ""), moment.balanceRemaining);

        auto shownDetail = detail(moment.orderId);
        EXPECT_EQ(at(shownDetail, "/headInfo/orderHeadInfo/state"), moment.status);
        // The head names the presale kind, and the stage to pay: its balance while that is due, else nothing.
        EXPECT_EQ(at(shownDetail, "/headInfo/orderHeadInfo/orderType"), "10");
        EXPECT_EQ(at(shownDetail, "/headInfo/orderHeadInfo/payType"), moment.detailPaysNow ? "2" : "3");
        EXPECT_EQ(at(shownDetail, "/orderInfo/depositsAmount"), "100.00");
        EXPECT_EQ(
            shownDetail.value(Json::json_pointer("/headInfo/orderHeadInfo/payOrderNow"), Json()), moment.detailPaysNow);
        EXPECT_EQ(at(shownDetail, "/headInfo/orderHeadInfo/balanceAmount"), "1899.00");
        if (moment.detailPaysNow) {
            EXPECT_EQ(at(shownDetail, "/headInfo/orderHeadInfo/remainingPayTime"), moment.balanceRemaining);
        }
        // Paid its deposit and waiting, or given up once its balance time closed, the order shows what the deposit
        // cost, as its cashier took it.
        std::string status = moment.status;
        EXPECT_EQ(at(shownDetail, "/orderInfo/needPayAmount"),
            status == "已支付" || status == "已出库"           ? "1999.00"
                : status == "定金已支付" || status == "已取消" ? "100.00"
                                                               : "1899.00");

        auto desk = call("/cashier/queryCashierInfoV2.jsp", { { "orderId", moment.orderId } });
        EXPECT_EQ(at(desk, "/cashierHeadInfo/payAmount"), moment.cashierAmount) << desk.dump();
        EXPECT_EQ(desk.value("payList", Json::array()).empty(), std::string(moment.cashierAmount).empty());
        auto pay = call("/pay/payInfo.jsp", { { "orderId", moment.orderId }, { "payTal", "101" } });
        if (*moment.payRefusal)
            EXPECT_TRUE(pay.value("failReason", "").starts_with(moment.payRefusal)) << pay.dump();
        else
            EXPECT_EQ(pay.value("isSuccess", ""), "Y") << pay.dump();

        auto unpaidTab = call("/profile/order/newUserOrderListView.jsp",
            { { "orderStatus", 2 }, { "pageSize", 50 }, { "currentPage", 1 } });
        auto orders = unpaidTab.value("orderlist", Json::array());
        EXPECT_EQ(std::any_of(orders.begin(), orders.end(),
                      [&](const Json& each) { return each.value("orderId", "") == moment.orderId; }),
            moment.inUnpaidTab);
    }
}

// An unpaid order is kept until its deadline, as the cashier promises, and cancelled then: the list, its tabs, the
// account's count, the detail, the cashier and the pay app all say so at once, while a payment made before the
// deadline counts also when the list first looks after it, and an order paid at a store has no deadline to pass.
TEST_F(DemoShopOrdersTest, AnUnpaidOrderIsCancelledAtItsDeadlineOnEveryPage)
{
    logIn();
    // The cashier tells a cancelled order so in place of its amount, and offers no way to pay it.
    auto cashierSaysCancelled = [&](const std::string& orderId) {
        auto desk = call("/cashier/queryCashierInfoV2.jsp", { { "orderId", orderId } });
        return at(desk, "/cashierHeadInfo/payOrderMes") == "订单已取消" && desk.value("payList", Json::array()).empty();
    };
    // The account's 待支付 count is the tab's.
    auto tab = [&](int status) { return tabOrderIds(status); };
    auto isIn = [](const std::vector<std::string>& numbers, const std::string& orderId) {
        return std::find(numbers.begin(), numbers.end(), orderId) != numbers.end();
    };
    struct Row {
        const char* name;
        double secondsAfterPlacing;
        bool isPaidFirst;
        const char* status;
        bool isPayable;
    };
    const Row rows[] = {
        { "a second before its deadline it still waits", DemoOrderList::paySeconds - 1, false, "待支付", true },
        { "at its deadline it is cancelled", DemoOrderList::paySeconds, false, "已取消", false },
        { "long after, it stays cancelled", 3 * DemoOrderList::paySeconds, false, "已取消", false },
        { "paid a second before its deadline, it is paid when first listed after", DemoOrderList::paySeconds - 1, true,
            "已支付", false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto orderId = order("1000001").second;
        ASSERT_FALSE(orderId.empty());
        ASSERT_EQ(listed(orderId).value("orderStatus", ""), "待支付");
        Clock::advance(row.secondsAfterPlacing);
        if (row.isPaidFirst) {
            ASSERT_EQ(
                call("/pay/payInfo.jsp", { { "orderId", orderId }, { "payTal", "101" } }).value("isSuccess", ""), "Y");
            store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, "tulo_demo", orderId); });
            Clock::advance(2);
        }
        auto shown = listed(orderId);
        bool isCancelled = std::string(row.status) == "已取消";
        EXPECT_EQ(shown.value("orderStatus", ""), row.status);
        EXPECT_EQ(at(detail(orderId), "/headInfo/orderHeadInfo/state"), row.status);
        auto waiting = tab(2);
        EXPECT_EQ(isIn(waiting, orderId), row.isPayable);
        EXPECT_EQ(isIn(tab(4), orderId), isCancelled);
        EXPECT_EQ(call("/profile/userProfileB.jsp").value("waitPayOrderNum", ""), std::to_string(waiting.size()));
        if (isCancelled) {
            EXPECT_EQ(at(shown, "/orderButtons/0/buttonCode"), "btn_buyaga") << shown.dump();
            EXPECT_TRUE(cashierSaysCancelled(orderId));
            EXPECT_EQ(call("/pay/payInfo.jsp", { { "orderId", orderId }, { "payTal", "101" } }).value("failReason", ""),
                "订单已取消");
            EXPECT_EQ(
                call("/order/orderprocessing/cancelOrder.jsp", { { "orderId", orderId } }).value("isSuccess", ""), "N");
        } else if (row.isPayable) {
            EXPECT_EQ(at(call("/cashier/queryCashierInfoV2.jsp", { { "orderId", orderId } }), "/bottomMes"),
                "请在1分钟内完成支付");
        }
    }
    // A gift is an order too: its own list and the cashier agree once it lapsed, a seeded gift as a sent one; the
    // gifts' list is where it shows, not among the account's orders.
    auto gift = sendGift();
    ASSERT_FALSE(gift.empty());
    // The seeded gifts' time runs from the member's first look at the list.
    call("/profile/sendgift/sendGiftOrderList.jsp", { { "currentPage", 1 }, { "pageSize", 20 } });
    Clock::advance(DemoOrderList::paySeconds);
    auto sentGifts = call("/profile/sendgift/sendGiftOrderList.jsp", { { "currentPage", 1 }, { "pageSize", 20 } })
                         .value("sendGiftList", Json::array());
    for (const auto* orderId : { gift.c_str(), "GS1001" }) {
        SCOPED_TRACE(orderId);
        auto sent = std::find_if(
            sentGifts.begin(), sentGifts.end(), [&](const Json& each) { return each.value("orderId", "") == orderId; });
        ASSERT_NE(sent, sentGifts.end());
        EXPECT_EQ(sent->value("orderState", ""), "已取消");
        EXPECT_EQ(sent->value("isShowPayButton", ""), "N");
        EXPECT_TRUE(cashierSaysCancelled(orderId));
    }
    EXPECT_TRUE(listed(gift).is_null());
    // Paid at a store on pick-up, an order waits for no online payment and so for no deadline: one kept while such
    // orders waited unpaid goes its way from its placing.
    auto storePaid = order("1000001").second;
    ASSERT_EQ(listed(storePaid).value("orderStatus", ""), "待支付");
    store->changeState([&](DemoState& state) {
        for (auto& record : state.section("orderlist")["tulo_demo"])
            if (record.value("orderId", "") == storePaid)
                record["isPaidAtStore"] = true;
    });
    Clock::advance(2 * DemoOrderList::paySeconds);
    EXPECT_EQ(listed(storePaid).value("orderStatus", ""), "已出库（到店付款）");
    // The seeded pick-up order ran out of time too: cancelled, it has no code to collect goods with.
    auto television = detail("5100000101");
    EXPECT_EQ(at(television, "/headInfo/orderHeadInfo/state"), "已取消");
    EXPECT_EQ(television.value(Json::json_pointer("/headInfo/orderHeadInfo/showDecipheringCode"), Json()), "N");
}

// The member's own unpaid orders keep their deadlines over restarts: the account's 待支付 count is the 待支付 tab's
// list at every moment, the one about to run out leaves both (for 已取消) when its time is up and not before, and a
// restart neither brings it back nor loses another.
TEST_F(DemoShopOrdersTest, TheUnpaidCountIsTheUnpaidTabOverRestartsAndALapse)
{
    auto tab = [&](int status) {
        auto numbers = tabOrderIds(status);
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    };
    auto isIn = [](const std::vector<std::string>& numbers, const char* orderId) {
        return std::find(numbers.begin(), numbers.end(), orderId) != numbers.end();
    };
    // The seeded order whose time to pay is nearly over when the orders are first shown.
    const char* closing = "5100000115";
    logIn();
    auto first = tab(2);
    ASSERT_TRUE(isIn(first, closing));
    auto others = first;
    std::erase(others, closing);
    struct Row {
        const char* name;
        double advance; // Seconds the clock moves before the look.
        bool isRestart;
        bool isClosingUnpaid;
    };
    const Row rows[] = {
        { "a restart just after the first look", 1, true, true },
        { "before its deadline", 30, false, true },
        { "past its deadline", 60, false, false },
        { "a restart after it lapsed", 1, true, false },
        { "ten minutes on, another restart", 600, true, false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Clock::advance(row.advance);
        if (row.isRestart) {
            start();
            logIn();
        }
        auto waiting = tab(2);
        EXPECT_EQ(call("/profile/userProfileB.jsp").value("waitPayOrderNum", ""), std::to_string(waiting.size()));
        EXPECT_EQ(isIn(waiting, closing), row.isClosingUnpaid);
        EXPECT_EQ(isIn(tab(4), closing), !row.isClosingUnpaid);
        auto rest = waiting;
        std::erase(rest, closing);
        EXPECT_EQ(rest, others);
    }
}

// A lottery bet waits for the rest of its price until the one deadline every order has: at it, the bet is cancelled on
// the member's lottery page, the pay step refuses it and the 1.00 the balance paid comes back once with its record;
// a payment made in time keeps it, also when it is noticed only after the deadline.
TEST_F(DemoShopOrdersTest, ALotteryBetUnpaidAtItsDeadlineIsCancelledAndGivesBackItsBalance)
{
    logIn();
    auto pay = [&](const std::string& orderId) {
        return call("/pay/alipay/alipayV12.jsp", { { "orderId", orderId }, { "payType", "4" } });
    };
    struct Row {
        const char* name;
        double after; // Seconds from the bet to the look.
        bool isPaidFirst; // Paid a second before its deadline.
        const char* shown; // Its line on the member's lottery page.
        bool givesBack;
    };
    // The bet still waiting last: the others' deadlines pass before its own.
    const Row rows[] = {
        { "at its deadline it is cancelled", DemoOrderList::paySeconds, false, "已取消", true },
        { "paid in time, looked at after its deadline", DemoOrderList::paySeconds + 60, true, "待开奖", false },
        { "a second before its deadline it still waits", DemoOrderList::paySeconds - 1, false, "待支付", false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto placedAt = Clock::now();
        auto before = Decimal::fromString(balance());
        std::string orderId;
        store->changeState([&](DemoState& state) { orderId = demoLotteryPlaceOrder(state, "tulo_demo"); });
        ASSERT_EQ(balance(), DemoCatalogue::moneyText(before - Decimal::fromString("1")));
        if (row.isPaidFirst) {
            Clock::advance(DemoOrderList::paySeconds - 1);
            ASSERT_EQ(pay(orderId).value("isSuccess", ""), "Y");
            store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, "tulo_demo", orderId); });
        }
        Clock::advance(placedAt + row.after - Clock::now());
        for (int look = 0; look < 2; ++look) {
            auto mine = page("https://m.tulo.example/index.php?ctl=lottery&act=myLottery").body;
            auto line = mine.substr(mine.find(orderId), mine.find("</p>", mine.find(orderId)) - mine.find(orderId));
            EXPECT_NE(line.find(row.shown), std::string::npos) << line;
            bool isCancelled = std::string(row.shown) == "已取消";
            // The refusal says where the balance's part went.
            EXPECT_EQ(pay(orderId).value("failReason", "") == "订单已取消，使用的余额¥1.00已退回原账户", isCancelled);
            EXPECT_EQ(balance(), DemoCatalogue::moneyText(before - Decimal::fromString(row.givesBack ? "0" : "1")));
            EXPECT_EQ(balanceReturns(orderId),
                row.givesBack ? std::vector<std::string> { "+1.00" } : std::vector<std::string> {});
        }
    }
}

// A reservation of the reservation-purchase list is the member's own: the count of people who reserved a goods moves
// by each member's booking (and stays after a restart), the goods shows reserved to that member only, its 我的预约
// lists it first, and a goods the member reserved already, before the run or in it, is refused. A new account has
// reserved nothing before.
TEST_F(DemoShopOrdersTest, AReservationIsTheMembersOwnAndItsCountMovesWithEachBooking)
{
    // The goods as the list shows it to whoever is logged in: its count and the member's state.
    auto listed = [&](const char* skuID) {
        auto list = call("/promotion/homepageactivities/activitygoods/reserveActivityGoods.jsp",
            { { "currentPage", 1 }, { "pageSize", 20 } });
        for (const auto& goods : list.value("goodsList", Json::array()))
            if (goods.value("skuID", "") == skuID)
                return goods.value("boughtNum", "") + " " + goods.value("userReserveState", "");
        return std::string();
    };
    auto reserve = [&](const char* skuID) {
        return call("/profile/reserve/reserveCheck.jsp", { { "skuID", skuID } }).value("isSuccess", "") == "Y";
    };
    auto firstReserved = [&] {
        auto mine = call("/profile/reserve/userReserveGoodsList.jsp", { { "currentPage", 1 }, { "pageSize", 10 } })
                        .value("goodsList", Json::array());
        return mine.empty() ? std::string() : mine[0].value("skuId", "") + " " + mine[0].value("userReserveState", "");
    };
    store->changeState(
        [](DemoState& state) { state.section("registration")["accounts"]["tulo_newbie"] = Json::object(); });
    struct Row {
        const char* name;
        const char* user;
        const char* skuID;
        bool isTaken;
        const char* shownAfter; // The count and the member's state after the attempt.
    };
    // 1079001 starts at 157 people; 1000003 is one the demo members reserved before the run.
    const Row rows[] = {
        { "the demo member books a goods", "tulo_demo", "1079001", true, "158 1" },
        { "and cannot book it twice", "tulo_demo", "1079001", false, "158 1" },
        { "nor one it reserved before the run", "tulo_demo", "1000003", false, "231 1" },
        { "a second member's booking counts too", "tulo_second", "1079001", true, "159 1" },
        { "a new account has reserved nothing before, nor can once its rush began", "tulo_newbie", "1000003", false,
            "231 0" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        logIn(row.user);
        auto before = firstReserved();
        EXPECT_EQ(reserve(row.skuID), row.isTaken);
        EXPECT_EQ(listed(row.skuID), row.shownAfter);
        EXPECT_EQ(firstReserved(), row.isTaken ? std::string(row.skuID) + " 1" : before);
    }
    logIn("tulo_newbie");
    EXPECT_EQ(listed("1079001"), "159 0") << "the others' bookings are not the new account's";
    start();
    logIn("tulo_newbie");
    EXPECT_EQ(listed("1079001"), "159 0");
    EXPECT_EQ(listed("1000003"), "231 0");
}

// A presale order whose deposit a red coupon paid part of shows the coupon among its detail's lines, which add up to
// what the member paid: the deposit's cost while the balance waits, deposit and balance once that is paid too.
TEST_F(DemoShopOrdersTest, APresaleOrdersDetailShowsTheRedCouponItsDepositTook)
{
    logIn("buyer01");
    ASSERT_EQ(call("/presell/cart/presellPurchase.jsp",
                  { { "buyCount", "1" }, { "goodsNo", "P1006" }, { "orderModifying", "N" },
                      { "preSellPromoItem", "PS2026" }, { "skuID", "1006001" } })
                  .value("isSuccess", ""),
        "Y");
    call("/presell/checkout/applyCoupon.jsp", { { "redCouponIds", Json::array({ "YS10" }) } });
    auto submitted = call("/presell/checkout/submitOrder.jsp",
        { { "mobileNum", "13800138000" },
            { "payPassword", TLBCommonCrypto::desEncrypt("123456", TLBCommonCrypto::keyOf3DES()).value_or("") } });
    auto orderId = submitted.value("orderId", "");
    ASSERT_FALSE(orderId.empty()) << submitted.dump();
    auto payOnline = [&] {
        ASSERT_EQ(
            call("/pay/payInfo.jsp", { { "orderId", orderId }, { "payTal", "101" } }).value("isSuccess", ""), "Y");
        store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, "buyer01", orderId); });
    };
    auto lines = [&] {
        auto info = detail(orderId).value("orderInfo", Json::object());
        std::vector<std::string> shown;
        for (const char* key : { "depositsAmount", "giftCertPayAmount", "needPayAmount" })
            shown.push_back(std::string(key) + " " + info.value(key, ""));
        shown.push_back(std::string("isShowGiftCertPayAmount ") + info.value("isShowGiftCertPayAmount", ""));
        return shown;
    };
    EXPECT_EQ(
        at(call("/cashier/queryCashierInfoV2.jsp", { { "orderId", orderId } }), "/cashierHeadInfo/payAmount"), "90.00");
    payOnline();
    EXPECT_EQ(lines(),
        (std::vector<std::string> {
            "depositsAmount 100.00", "giftCertPayAmount 10.00", "needPayAmount 90.00", "isShowGiftCertPayAmount Y" }));
    Clock::advance(DemoPresale::bookingSeconds + 60);
    EXPECT_EQ(at(call("/cashier/queryCashierInfoV2.jsp", { { "orderId", orderId } }), "/cashierHeadInfo/payAmount"),
        "1899.00");
    payOnline();
    EXPECT_EQ(lines(),
        (std::vector<std::string> { "depositsAmount 100.00", "giftCertPayAmount 10.00", "needPayAmount 1989.00",
            "isShowGiftCertPayAmount Y" }));
}

// A reserved goods the member bought in its rush is bought wherever its reservation shows: its goods page, the
// reservation-purchase list and 我的预约, which opens the order; the piece given back by a cancelled order is the
// member's to buy again.
TEST_F(DemoShopOrdersTest, AReservedGoodsBoughtInItsRushShowsBoughtWhereverItsReservationShows)
{
    logIn("buyer01");
    auto inventory = [&] {
        return call("/product/newInventoryInquiry.jsp",
            { { "goodsList", Json::array({ { { "goodsNo", "P1071" }, { "skuID", "1071001" } } }) } })
            .value(Json::json_pointer("/data/itemInfo/reserveInfo"), Json::object());
    };
    // The member's state of the goods, as each place shows it, and the order 我的预约 opens.
    auto shown = [&] {
        std::string listed;
        for (const auto& goods : call("/promotion/homepageactivities/activitygoods/reserveActivityGoods.jsp",
                 { { "currentPage", 1 }, { "pageSize", 20 } })
                                     .value("goodsList", Json::array()))
            if (goods.value("skuID", "") == "1071001")
                listed = goods.value("userReserveState", "");
        std::string mine;
        for (const auto& goods :
            call("/profile/reserve/userReserveGoodsList.jsp", { { "currentPage", 1 }, { "pageSize", 10 } })
                .value("goodsList", Json::array()))
            if (goods.value("skuId", "") == "1071001")
                mine = goods.value("userReserveState", "") + " " + goods.value("orderId", "");
        return std::vector<std::string> { "page " + std::to_string(inventory().value("userReserveState", -1)),
            "list " + listed, "mine " + mine };
    };
    ASSERT_EQ(call("/profile/reserve/reserveCheck.jsp", { { "skuID", "1071001" } }).value("isSuccess", ""), "Y");
    Clock::advance(inventory().value("reserveDelayEndTime", 0LL) - Clock::now() + 1);
    EXPECT_EQ(shown(), (std::vector<std::string> { "page 1", "list 1", "mine 1 " }));
    ASSERT_EQ(call("/order/cart/cartAdd.jsp", { { "skuID", "1071001" }, { "goodsNo", "P1071" }, { "number", "1" } })
                  .value("isSubmit", ""),
        "Y");
    EXPECT_EQ(shown(), (std::vector<std::string> { "page 1", "list 1", "mine 1 " })) << "a cart line is not bought";
    ASSERT_EQ(call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } }).value("isSuccess", ""), "Y");
    call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", { { "businessType", 1 } });
    auto orderId = call("/order/checkout/submitOrder.jsp", { { "businessType", 1 } }).value("orderId", "");
    ASSERT_FALSE(orderId.empty());
    EXPECT_EQ(shown(), (std::vector<std::string> { "page 2", "list 2", "mine 2 " + orderId }));
    EXPECT_EQ(
        call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", orderId } }).dump().find("新款智能手机 预约抢购")
            != std::string::npos,
        true);
    ASSERT_EQ(call("/order/orderprocessing/cancelOrder.jsp", { { "orderId", orderId } }).value("isSuccess", ""), "Y");
    EXPECT_EQ(shown(), (std::vector<std::string> { "page 1", "list 1", "mine 1 " }));
}

// An air-ticket order costs what its fill order priced on every page that tells it (its list, its pay summary, its
// detail and the pay step), takes nothing of the member's balance (the fill order offers none), and waits for its
// payment for half an hour: unpaid then, it is cancelled and paid no more; a payment made in time tickets it also when
// it is noticed later, and one made after the half hour does not.
TEST_F(DemoShopOrdersTest, AnAirTicketOrderCostsWhatItsFillOrderPricedAndLapsesAtItsHalfHour)
{
    logIn();
    auto air = [&](const std::string& path, const Json& params) {
        HTTPTransfer transfer { .URL = "https://air.tulo.example/travel_api/" + path, .method = "POST" };
        transfer.headers.set("Cookie", "SCN=" + session);
        transfer.headers.set("Content-Type", "application/json");
        transfer.body = Json { { "data", params.dump() } }.dump();
        auto reply = Json::parse(perform(transfer).body, nullptr, false);
        return reply.is_object() ? reply.value("data", Json::object()) : Json::object();
    };
    auto olderPay = [&](const std::string& orderId) {
        return call("/pay/alipay/alipayV12.jsp", { { "orderId", orderId }, { "payType", "6" } });
    };
    Json travels = Json::array({ { { "depCity", "BJS" }, { "flightNo", "1501" }, { "cabin", "Y" }, { "subCabin", "Y" },
        { "depDate", DemoClock::day(3) } } });
    Json passengers = Json::array({ { { "certName", "王小明" }, { "certNum", "110101199203154321" }, { "certType", 1 },
        { "birthDay", "1992-03-15" }, { "ageType", 1 }, { "gmbx", true } } });
    // The first price calculation of a run tells of a changed price.
    air("orders/calprice", { { "travels", travels }, { "passengers", passengers } });
    // An order as its fill order places it: its number and the price it was sold at.
    auto place = [&] {
        auto priced = air("orders/calprice", { { "travels", travels }, { "passengers", passengers } });
        auto created = air("orders/create",
            { { "payTotal", priced["yfje"] }, { "fareTotal", priced["yfje"] }, { "balanceUse", 0 },
                { "passengers", passengers }, { "tickets", travels },
                { "contact", { { "name", "王小明" }, { "phone", "13800138000" } } } });
        return std::make_pair(created.value("tuloOrderId", ""), Decimal::fromString(priced["yfje"].dump()));
    };
    auto status = [&](const std::string& orderId) {
        return air("orders/detail", { { "tuloOrderId", orderId } }).value("orderStatus", 0);
    };
    auto held = balance();
    auto placedFirst = place();
    auto orderId = placedFirst.first;
    auto price = placedFirst.second;
    ASSERT_FALSE(orderId.empty());
    ASSERT_FALSE(price.isNaN());
    auto summary = [&] {
        for (const auto& each :
            air("orders/dflights/orderSummaries", { { "orderStatus", 0 } }).value("orderSummaries", Json::array()))
            if (each.value("orderId", "") == orderId)
                return Decimal::fromString(
                    each["payTotal"].is_string() ? each["payTotal"].get<std::string>() : each["payTotal"].dump());
        return Decimal();
    };
    auto paySummary = air("orders/sdetail", { { "tuloOrderId", orderId } });
    auto shown = air("orders/detail", { { "tuloOrderId", orderId } });
    std::optional<std::string> asked;
    store->changeState([&](DemoState& state) { asked = demoAirOrderAmount(state, "tulo_demo", orderId); });
    EXPECT_EQ(DemoCatalogue::moneyText(summary()), DemoCatalogue::moneyText(price));
    EXPECT_EQ(
        DemoCatalogue::moneyText(Decimal::fromString(paySummary["payCount"].dump())), DemoCatalogue::moneyText(price));
    EXPECT_EQ(paySummary.value("yuerCount", -1), 0);
    EXPECT_EQ(
        DemoCatalogue::moneyText(Decimal::fromString(shown.value("payTotal", ""))), DemoCatalogue::moneyText(price));
    EXPECT_EQ(shown.value("balanceUse", ""), "0");
    EXPECT_EQ(asked.value_or(""), DemoCatalogue::moneyText(price));
    EXPECT_EQ(balance(), held) << "the fill order offers no balance";
    constexpr double halfHour = 30 * 60;
    // The detail gives the half hour's end as its cancel time, and the contact the order was booked with.
    auto clockText = [](double at) { return DemoClock::textAt(std::floor(at), "%Y-%m-%d %H:%M"); };
    EXPECT_EQ(shown.value("cancelTime", ""), clockText(Clock::now() + halfHour));
    EXPECT_EQ(shown.value(Json::json_pointer("/contact/name"), Json("")), "王小明");
    struct Row {
        const char* name;
        double askedAt; // Seconds after the placing at which the pay step is asked; below 0, never.
        double paidAt; // Seconds after the placing at which the provider took the payment.
        double lookedAt;
        int status; // 2 being ticketed, 5 cancelled.
    };
    const Row rows[] = {
        { "unpaid at its half hour", -1, -1, halfHour, 5 },
        { "paid a second before its half hour and noticed after", halfHour - 2, halfHour - 1, halfHour + 60, 2 },
        { "asked in time but paid after its half hour", halfHour - 2, halfHour + 1, halfHour + 60, 5 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto placedAt = Clock::now();
        auto placed = place().first;
        ASSERT_FALSE(placed.empty());
        if (row.askedAt >= 0) {
            Clock::advance(placedAt + row.askedAt - Clock::now());
            ASSERT_EQ(olderPay(placed).value("isSuccess", ""), "Y");
            Clock::advance(placedAt + row.paidAt - Clock::now());
            store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, "tulo_demo", placed); });
        }
        Clock::advance(placedAt + row.lookedAt - Clock::now());
        EXPECT_EQ(status(placed), row.status);
        auto detail = air("orders/detail", { { "tuloOrderId", placed } });
        EXPECT_EQ(detail.value("cancelTime", ""), row.status == 5 ? clockText(placedAt + halfHour) : "");
        EXPECT_EQ(detail.value("payType", ""), row.status == 5 ? "" : "支付宝钱包支付");
        if (row.status == 5) {
            EXPECT_EQ(olderPay(placed).value("failReason", ""), "订单已取消");
        }
        EXPECT_EQ(balance(), held);
    }
    // Paid by WeChat, the detail names WeChat.
    auto byWeixin = place().first;
    ASSERT_EQ(
        call("/pay/weixinpay/WeixinPay.jsp", { { "orderId", byWeixin }, { "payType", "6" } }).value("isSuccess", ""),
        "Y");
    store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, "tulo_demo", byWeixin); });
    EXPECT_EQ(air("orders/detail", { { "tuloOrderId", byWeixin } }).value("payType", ""), "微信支付");
}

// An order waits for its payment only until its time runs out: past its deadline (a presale order whose deposit is
// paid, past the close of its balance time) it is cancelled in its list, its tab and its detail, the cashier tells it
// cancelled and the pay step refuses it, and what it took from the member comes back once: the balance's part to the
// balance with its record, a deposit paid online as a refund the way it was paid. An order paid in time keeps what it
// took, even when the payment is noticed only after its deadline.
TEST_F(DemoShopOrdersTest, AnOrderWhoseTimeRanOutIsCancelledAndGivesBackWhatItTook)
{
    logIn();
    struct Placed {
        std::string orderId;
        std::string fromBalance; // What the fill order took from the balance.
        std::string online; // What the provider took before the order's time ran out.
    };
    auto payOnline = [&](const std::string& orderId) {
        EXPECT_EQ(
            call("/pay/payInfo.jsp", { { "orderId", orderId }, { "payTal", "101" } }).value("isSuccess", ""), "Y");
        store->changeState(
            [&](DemoState& state) { demoPayKitsMarkPaid(state, demoPayKitsPayer(state, orderId), orderId); });
    };
    auto partly = [&] {
        auto [fillOrder, orderId] = order("1000001");
        return Placed { orderId, at(fillOrder, "/payBalance"), "" };
    };
    auto booked = [&](bool usesBalance) {
        call("/presell/cart/presellPurchase.jsp",
            { { "buyCount", "1" }, { "goodsNo", "P1006" }, { "orderModifying", "N" }, { "preSellPromoItem", "PS2026" },
                { "skuID", "1006001" } });
        if (usesBalance)
            call("/presell/checkout/virtualAccountPay.jsp", { { "vPayAmount", "" } });
        auto submitted = call("/presell/checkout/submitOrder.jsp",
            { { "mobileNum", "13800138000" },
                { "payPassword", TLBCommonCrypto::desEncrypt("123456", TLBCommonCrypto::keyOf3DES()).value_or("") } });
        auto orderId = submitted.value("orderId", "");
        EXPECT_FALSE(orderId.empty()) << submitted.dump();
        if (!usesBalance)
            payOnline(orderId);
        return Placed { orderId, usesBalance ? "100.00" : "", usesBalance ? "" : "100.00" };
    };
    constexpr double presaleClosing = DemoPresale::bookingSeconds + DemoPresale::balanceSeconds;
    // The presale books only until its booking ends: the booking paid online is made beside the first, while it runs,
    // and looked at in its own row.
    Placed bookedOnline;
    struct Row {
        const char* name;
        std::function<Placed()> place;
        double after; // Seconds on the app's clock from the placing to the look.
        const char* status;
        bool givesBack;
    };
    const Row rows[] = {
        { "unpaid past its hour, part of it paid from the balance", partly, DemoOrderList::paySeconds, "已取消", true },
        { "cancelled by its buyer",
            [&] {
                auto placed = partly();
                EXPECT_EQ(call("/order/orderprocessing/cancelOrder.jsp", { { "orderId", placed.orderId } })
                              .value("isSuccess", ""),
                    "Y");
                return placed;
            },
            60, "已取消", true },
        { "a presale order whose deposit the balance paid, past its balance time",
            [&] {
                bookedOnline = booked(false);
                return booked(true);
            },
            presaleClosing, "已取消", true },
        { "a presale order whose deposit was paid online, past its balance time", [&] { return bookedOnline; },
            presaleClosing, "已取消", true },
        // After the rows that give back: it keeps the balance it took.
        { "paid in time and looked at only after its deadline",
            [&] {
                auto placed = partly();
                payOnline(placed.orderId);
                return placed;
            },
            DemoOrderList::paySeconds + 60, "已支付", false },
        // Last: the account keeps paying at the store.
        { "paid at the store, which has no time to pay in",
            [&] {
                store->changeState([&](DemoState& state) {
                    DemoMember::choices(state, "payment", "tulo_demo")["payModeID"] = "tuloStore";
                    state.section("checkout")["tulo_demo"] = { { "coupons", Json::array() },
                        { "lines", Json::array({ { { "skuID", "1000004" }, { "count", 1 } } }) } };
                });
                return Placed { call("/order/checkout/submitOrder.jsp").value("orderId", ""), "", "" };
            },
            DemoOrderList::paySeconds + 60, "待发货（到店付款）", false },
    };
    auto money = [](const std::string& text) { return text.empty() ? Decimal::zero() : Decimal::fromString(text); };
    auto refunded = [&](const std::string& orderId) {
        auto list = call("/profile/return/newRefundRecordList.jsp", { { "currentPage", "1" } });
        for (const auto& record : list.value("refundOrderResult", Json::array()))
            if (record.value("associatedOrderId", "") == orderId)
                return at(record, "/refundOrderHistory/refundAmmount");
        return std::string();
    };
    // The store's own refund to the balance, under way at the first look at the refunds, completes an hour later:
    // done before the rows, each row's balance moves by its order alone.
    refunded("");
    Clock::advance(3600);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto placedAt = Clock::now();
        auto held = money(balance());
        auto placed = row.place();
        ASSERT_FALSE(placed.orderId.empty());
        Clock::advance(placedAt + row.after - Clock::now());
        bool isCancelled = std::string(row.status) == "已取消";
        // Every look sees the same: the returns happened once, when the order's time ran out.
        for (int look = 0; look < 2; ++look) {
            EXPECT_EQ(listed(placed.orderId).value("orderStatus", ""), row.status);
            EXPECT_EQ(at(detail(placed.orderId), "/headInfo/orderHeadInfo/state"), row.status);
            auto cancelledTab = call("/profile/order/newUserOrderListView.jsp",
                { { "orderStatus", 4 }, { "pageSize", 50 },
                    { "currentPage",
                        1 } }).value("orderlist", Json::array());
            EXPECT_EQ(std::any_of(cancelledTab.begin(), cancelledTab.end(),
                          [&](const Json& each) { return each.value("orderId", "") == placed.orderId; }),
                isCancelled);
            // A presale order given up after its balance time was paid its deposit, no more.
            if (listed(placed.orderId).value("ordertype", "") == "5") {
                EXPECT_EQ(at(detail(placed.orderId), "/orderInfo/needPayAmount"), "100.00");
            }
            auto desk = call("/cashier/queryCashierInfoV2.jsp", { { "orderId", placed.orderId } });
            // A presale order's desk says why it was cancelled and where its deposit went.
            EXPECT_EQ(at(desk, "/cashierHeadInfo/payOrderMes").find("订单已取消") != std::string::npos, isCancelled)
                << desk.dump();
            if (isCancelled && listed(placed.orderId).value("ordertype", "") == "5")
                EXPECT_NE(at(desk, "/cashierHeadInfo/payOrderMes").find("定金已退回"), std::string::npos);
            auto pay = call("/pay/payInfo.jsp", { { "orderId", placed.orderId }, { "payTal", "101" } });
            EXPECT_EQ(pay.value("failReason", "") == "订单已取消", isCancelled) << pay.dump();

            auto givenBack = row.givesBack ? money(placed.fromBalance) : Decimal::zero();
            EXPECT_EQ(DemoCatalogue::moneyText(money(balance())),
                DemoCatalogue::moneyText(held - money(placed.fromBalance) + givenBack));
            EXPECT_EQ(balanceReturns(placed.orderId),
                givenBack.isZero() ? std::vector<std::string> {}
                                   : std::vector<std::string> { "+" + DemoCatalogue::moneyText(givenBack) });
            EXPECT_EQ(refunded(placed.orderId), row.givesBack ? placed.online : "");
        }
    }
}

// A completed order, or a completed group of a split order, offers its review (评价得闪星 in the order list, 评价晒单
// in the older list) only while goods of it wait for the member's review: the seeded orders whose goods were refunded
// and those reviewed wait for none, and the older list's own split order's completed group waits in the review list
// as the order list's do. Its 待评价 filter holds the orders with goods waiting.
TEST_F(DemoShopOrdersTest, ACompletedOrderOffersItsReviewOnlyWhileGoodsOfItWait)
{
    logIn();
    std::set<std::string> waiting;
    std::set<std::string> waitingOrders;
    for (const auto& goods : call("/profile/unEvaluationPartsList.jsp").value("goodsList", Json::array())) {
        waiting.insert(goods.value("orderID", ""));
        waiting.insert(goods.value("shippingID", ""));
        waitingOrders.insert(goods.value("orderID", ""));
    }
    auto offersReview = [](const Json& buttons) {
        return std::any_of(buttons.begin(), buttons.end(),
            [](const Json& button) { return button.value("buttonCode", "") == "btn_ars"; });
    };
    // Each completed order or group a list shows, and whether it offers the review.
    using Completed = std::vector<std::pair<std::string, bool>>;
    auto newer = [&] {
        Completed completed;
        auto list = call("/profile/order/newUserOrderListView.jsp",
            { { "orderStatus", 1 }, { "pageSize", 100 }, { "currentPage", 1 } });
        for (const auto& order : list.value("orderlist", Json::array())) {
            if (order.value("orderStatus", "") == "已完成")
                completed.emplace_back(order.value("orderId", ""), offersReview(order.value("orderButtons", Json())));
            for (const auto& ship : order.value("ships", Json::array()))
                if (ship.value("shipStatus", "") == "已完成")
                    completed.emplace_back(ship.value("shipId", ""), offersReview(ship.value("shipButtons", Json())));
        }
        return completed;
    };
    auto olderPage = [&](int status) {
        return call("/profile/order/userOrderListView.jsp",
            { { "orderStatus", status }, { "pageSize", 100 }, { "currentPage", 1 }, { "orderType", 1 } })
            .value("orderlist", Json::array());
    };
    // The older list offers the review on groups only.
    auto older = [&] {
        Completed completed;
        for (const auto& order : olderPage(1))
            for (const auto& ship : order.value("ships", Json::array()))
                if (ship.value("shipStatus", "") == "已完成")
                    completed.emplace_back(
                        ship.value("shipId", ""), ship.value("isShowCommentProductButton", "") == "Y");
        return completed;
    };
    auto toReview = [&] {
        std::set<std::string> numbers;
        for (const auto& order : olderPage(7))
            numbers.insert(order.value("orderId", ""));
        return numbers;
    };
    struct Row {
        const char* name;
        std::function<Completed()> read;
        bool hasWithheld; // Whether the seeds show a completed one with nothing left to review.
    };
    const Row rows[] = { { "the order list", newer, true }, { "the older list", older, false } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        int offered = 0;
        int withheld = 0;
        for (const auto& [number, offers] : row.read()) {
            SCOPED_TRACE(number);
            EXPECT_EQ(offers, waiting.contains(number));
            ++(offers ? offered : withheld);
        }
        EXPECT_GT(offered, 0);
        EXPECT_EQ(withheld > 0, row.hasWithheld);
    }
    // The older list's own three-package order has a completed package waiting, and once its goods are reviewed the
    // package offers no review and the order leaves 待评价.
    ASSERT_TRUE(waiting.contains("6100000201"));
    EXPECT_EQ(toReview(), waitingOrders);
    ASSERT_TRUE(toReview().contains("5100000201"));
    for (const auto& goods : call("/profile/unEvaluationPartsList.jsp").value("goodsList", Json::array()))
        if (goods.value("shippingID", "") == "6100000201") {
            ASSERT_EQ(call("/product/userOrderGoodsComment.jsp",
                          { { "userReviewId", goods.value("userReviewId", "") },
                              { "goodsNo", goods.value("goodsNo", "") }, { "summary", "很好" }, { "score", 5 } })
                          .value("isSuccess", ""),
                "Y");
        }
    auto reviewed = older();
    auto package
        = std::find_if(reviewed.begin(), reviewed.end(), [](const auto& each) { return each.first == "6100000201"; });
    ASSERT_NE(package, reviewed.end());
    EXPECT_FALSE(package->second);
    EXPECT_FALSE(toReview().contains("5100000201"));
    // The older list's own order opens its detail, as the order list's do: its completed package.
    auto opened = call(
        "/profile/order/mainOrderViewBasic.jsp", { { "orderId", "5100000201" }, { "shippingGroupId", "6100000201" } });
    EXPECT_EQ(opened.value("isSuccess", ""), "Y") << opened.dump();
    EXPECT_EQ(at(opened, "/headInfo/orderHeadInfo/state"), "已完成") << opened.dump();
}

// Every order a list offers to pay waits at the cashier for the amount the list and the detail show, and the
// provider's payment pays it there: the store's own unpaid orders (the group buy, the overseas order, the one about to
// run out, the offline one, the prepaid card) and one placed this run.
TEST_F(DemoShopOrdersTest, EveryOrderAListOffersToPayIsPaidAtTheCashierForTheAmountShown)
{
    logIn();
    // A run's order to pay online in full.
    ASSERT_EQ(call("/order/cart/cartAdd.jsp", { { "skuID", "1002001" }, { "number", 1 } }).value("isSuccess", ""), "Y");
    ASSERT_EQ(call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } }).value("isSuccess", ""), "Y");
    auto placed = call("/order/checkout/submitOrder.jsp").value("orderId", "");
    ASSERT_FALSE(placed.empty());
    struct Offered {
        std::string orderId;
        std::string amount; // What the list shows it asks.
    };
    // What a list offers to pay at the cashier now: the order list's pay buttons, the older list's pay flags, by kind.
    // An order paid offline is paid by a transfer its buyer reports, which its button leads to.
    auto offered = [&] {
        std::vector<Offered> found;
        auto list = call("/profile/order/newUserOrderListView.jsp",
            { { "orderStatus", 2 }, { "pageSize", 100 }, { "currentPage", 1 } });
        for (const auto& order : list.value("orderlist", Json::array()))
            for (const auto& button : order.value("orderButtons", Json::array())) {
                if (!order.value("paymentGroupCustomType", "").empty())
                    continue;
                auto code = button.value("buttonCode", "");
                if (code == "btn_pay" || code == "btn_dpay" || code == "btn_fpay")
                    found.push_back({ order.value("orderId", ""),
                        order.value(code == "btn_dpay" ? "depositAmount"
                                : code == "btn_fpay"   ? "balanceAmount"
                                                       : "restAmmount",
                            "") });
            }
        for (int kind : { 1, 8 }) {
            auto older = call("/profile/order/userOrderListView.jsp",
                { { "orderStatus", 2 }, { "pageSize", 100 }, { "currentPage", 1 }, { "orderType", kind } });
            for (const auto& order : older.value("orderlist", Json::array()))
                if (order.value("isShowPayButton", "") == "Y" && order.value("paymentGroupCustomType", "").empty())
                    found.push_back({ order.value("orderId", ""), order.value("restAmmount", "") });
        }
        return found;
    };
    std::set<std::string> seen;
    auto before = offered();
    for (const auto& each : before) {
        SCOPED_TRACE(each.orderId);
        seen.insert(each.orderId);
        auto desk = call("/cashier/queryCashierInfoV2.jsp", { { "orderId", each.orderId } });
        ASSERT_EQ(desk.value("isSuccess", ""), "Y") << desk.dump();
        EXPECT_EQ(at(desk, "/cashierHeadInfo/payAmount"), each.amount);
        auto shown = detail(each.orderId);
        ASSERT_EQ(shown.value("isSuccess", ""), "Y") << shown.dump();
        if (at(shown, "/orderInfo/orderType") != "5") {
            EXPECT_EQ(at(shown, "/orderInfo/needPayAmount"), each.amount);
        }
        EXPECT_EQ(
            call("/pay/payInfo.jsp", { { "orderId", each.orderId }, { "payTal", "101" } }).value("isSuccess", ""), "Y");
    }
    for (const char* orderId : { "5100000101", "5100000103", "5100000108", "5100000115", "5800000001" })
        EXPECT_TRUE(seen.contains(orderId)) << orderId;
    EXPECT_TRUE(seen.contains(placed));
    // Paid through the provider, none is offered to pay any more.
    store->changeState([&](DemoState& state) {
        for (const auto& each : before)
            demoPayKitsMarkPaid(state, "tulo_demo", each.orderId);
    });
    for (const auto& each : offered()) {
        // A presale order paid its deposit waits for its balance's time.
        EXPECT_TRUE(!seen.contains(each.orderId) || each.orderId == "5100000102") << each.orderId << " " << each.amount;
    }
}

// What an order cost the member is what its detail's money lines add up to, in its list, its detail and at the
// cashier: the store's own orders and a run's, unpaid and paid.
TEST_F(DemoShopOrdersTest, EveryOrdersAmountIsWhatItsDetailsLinesAddUpTo)
{
    logIn();
    auto [fillOrder, placed] = order("1002001");
    ASSERT_FALSE(placed.empty());
    auto list = call(
        "/profile/order/newUserOrderListView.jsp", { { "orderStatus", 1 }, { "pageSize", 100 }, { "currentPage", 1 } });
    int checked = 0;
    for (const auto& order : list.value("orderlist", Json::array())) {
        auto orderId = order.value("orderId", "");
        SCOPED_TRACE(orderId);
        // A presale order's lines are its deposit and balance; a split order's each group's.
        if (order.value("ordertype", "") == "5" || order.value("isShip", "") == "Y")
            continue;
        auto shown = detail(orderId);
        auto paid = at(shown, "/orderInfo/needPayAmount");
        EXPECT_EQ(linesTotal(shown), paid) << shown.dump();
        EXPECT_EQ(order.value("restAmmount", ""), paid);
        EXPECT_EQ(olderListed(orderId).value("restAmmount", ""), paid);
        // One paid offline is paid by a reported transfer, not at the cashier.
        if (order.value("orderStatus", "") == "待支付" && order.value("paymentGroupCustomType", "").empty()) {
            EXPECT_EQ(
                at(call("/cashier/queryCashierInfoV2.jsp", { { "orderId", orderId } }), "/cashierHeadInfo/payAmount"),
                paid);
        }
        // Its pieces are the goods', a gift that came with them apart.
        EXPECT_EQ(order.value("orderProductTotalCount", 0LL),
            shown.value(Json::json_pointer("/orderDetailInfoModel/orderProductTotalCount"), 0LL));
        ++checked;
    }
    EXPECT_GT(checked, 10);
}

// The address the goods of an after-sales application are picked up at is one of the member's book, wherever the
// after-sales pages name it: the application page's proposal and an approved application's progress.
TEST_F(DemoShopOrdersTest, TheAfterSalesPickUpAddressIsOneOfTheMembersBook)
{
    logIn();
    struct Named {
        std::string name;
        std::string phone; // Masked, as every page shows it.
        std::string street; // Below the town, or the whole line where the page writes it whole.
        std::string district;
    };
    std::vector<Named> book;
    for (const auto& address : call("/profile/addressList.jsp").value("addressList", Json::array())) {
        auto line = address.value("provinceName", "") + address.value("cityName", "")
            + address.value("districtName", "") + address.value("townName", "") + address.value("address", "");
        for (const auto& street : { address.value("address", ""), line })
            book.push_back(
                { address.value("name", ""), address.value("mobile", ""), street, address.value("districtName", "") });
    }
    ASSERT_FALSE(book.empty());
    const auto& goods = DemoCatalogue::cartGoods();
    auto page = call("/profile/return/newGoApplyReturn.jsp",
        { { "orderId", "5200000301" }, { "skuID", goods.at(4 % goods.size()).value("skuID", "") } });
    // The store's return behind its refund 7100000101 was picked up.
    auto progress = call("/profile/return/newReturnOrderProgress.jsp", { { "returnRequestId", "6200000104" } });
    struct Row {
        const char* name;
        Named shown;
        bool hasDistrict;
    };
    const Row rows[] = {
        { "the application page",
            { at(page, "/submitROPageInitInfo/pageHideParam/returnProdConsignee"),
                at(page, "/submitROPageInitInfo/pageHideParam/returnProdPhone"),
                at(page, "/submitROPageInitInfo/pageHideParam/returnProdDetailAddress"),
                at(page, "/submitROPageInitInfo/baseAddressInfo/countyAddressInfo/selectedAddressName") },
            true },
        { "an approved pick-up's progress",
            { at(progress, "/returnRequestRightInfo/returnAddress/name"),
                at(progress, "/returnRequestRightInfo/returnAddress/phoneNum"),
                at(progress, "/returnRequestRightInfo/returnAddress/addressDetial"), "" },
            false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(std::any_of(book.begin(), book.end(),
            [&](const Named& address) {
                return address.name == row.shown.name && address.phone == row.shown.phone
                    && address.street == row.shown.street
                    && (!row.hasDistrict || address.district == row.shown.district);
            }))
            << row.shown.name << " " << row.shown.phone << " " << row.shown.street << " " << row.shown.district;
    }
}

// An approved return pays back what its goods cost in their order (price times pieces), all of it in its pay methods:
// the store's own approved return and one of the run, reviewed as time passes.
TEST_F(DemoShopOrdersTest, AnApprovedReturnPaysBackWhatItsGoodsCostInTheirOrder)
{
    logIn();
    const auto& goods = DemoCatalogue::cartGoods();
    auto twoPieces = goods.at(4 % goods.size());
    auto page = call(
        "/profile/return/newGoApplyReturn.jsp", { { "orderId", "5200000301" }, { "skuID", twoPieces["skuID"] } });
    auto submitted = call("/profile/return/newReturnRequestSubmit.jsp",
        { { "md5str", at(page, "/submitROPageInitInfo/md5str") }, { "returnReason", "R01" }, { "returnMethod", "2" },
            { "returnType", "1" } });
    ASSERT_EQ(submitted.value("isSuccess", ""), "Y") << submitted.dump();
    Clock::advance(2 * 3600);
    struct Row {
        std::string application;
        Decimal cost;
    };
    const Row rows[] = {
        { "6200000101", Decimal::fromString(goods.at(6 % goods.size()).value("price", "")) },
        { submitted.value("returnRequestId", ""),
            Decimal::fromString(twoPieces.value("price", "")) * Decimal::fromInteger(2) },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.application);
        auto progress = call("/profile/return/newReturnOrderProgress.jsp", { { "returnRequestId", row.application } });
        auto refund = progress.value(Json::json_pointer("/returnRequestRightInfo/returnRefundInfoDto"), Json::object());
        ASSERT_FALSE(refund.empty()) << progress.dump();
        EXPECT_EQ(refund.value("refundAmount", ""), DemoCatalogue::moneyText(row.cost));
        auto paid = Decimal::zero();
        for (const auto& method : refund.value("payMethodList", Json::array()))
            paid = paid + Decimal::fromString(method.value("payAmount", "0"));
        EXPECT_EQ(DemoCatalogue::moneyText(paid), DemoCatalogue::moneyText(row.cost));
    }
}

// Every after-sales record names its goods' number as its order's detail does: the store's own, a run's, and one an
// earlier run kept without it, in the records list and on the postage page of an approved one.
TEST_F(DemoShopOrdersTest, EveryAfterSalesRecordNamesItsGoodsNumberAsItsOrderDoes)
{
    logIn();
    const auto& goods = DemoCatalogue::cartGoods();
    auto page = call("/profile/return/newGoApplyReturn.jsp",
        { { "orderId", "5200000301" }, { "skuID", goods.at(4 % goods.size())["skuID"] } });
    auto submitted = call("/profile/return/newReturnRequestSubmit.jsp",
        { { "md5str", at(page, "/submitROPageInitInfo/md5str") }, { "returnReason", "R01" }, { "returnMethod", "2" },
            { "returnType", "1" } });
    auto runs = submitted.value("returnRequestId", "");
    ASSERT_FALSE(runs.empty()) << submitted.dump();
    Clock::advance(2 * 3600);
    // The goods number the order's detail names for that SKU; "" when it names none.
    auto orderGoodsNo = [&](const std::string& orderId, const std::string& skuID) {
        return fieldOfLine(
            call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", orderId } }), "skuid", skuID, "productid");
    };
    struct Row {
        const char* name;
        std::string application;
        std::function<void()> before;
    };
    const Row rows[] = {
        { "the store's own", "6200000101", nullptr },
        { "a run's", runs, nullptr },
        { "an earlier run's, kept without its goods' number", runs,
            [&] {
                store->changeState([&](DemoState& state) {
                    for (auto& application : state.section("returns")["tulo_demo"]["applications"])
                        application.erase("productid");
                });
                restartFromEarlierRun();
            } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.before)
            row.before();
        Json record;
        for (const auto& each : call("/profile/return/newReturnRecordsList.jsp",
                 { { "currentPage",
                     1 } }).value("returnRequestList", Json::array()))
            if (each.value("returnRequestId", "") == row.application)
                record = each;
        ASSERT_TRUE(record.is_object());
        auto expected = orderGoodsNo(record.value("returnOrderId", ""), at(record, "/orderProduct/skuid"));
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(at(record, "/orderProduct/productid"), expected);
        auto postage = call("/profile/return/newReturnPostagePage.jsp", { { "returnRequestId", row.application } });
        ASSERT_EQ(postage.value("isSuccess", ""), "Y") << postage.dump();
        EXPECT_EQ(at(postage, "/returnPostage/productid"), expected) << postage.dump();
    }
}

// A deposit paid by WeChat, whose offer took its part off, lists and heads its order as what it cost, not what it
// asked.
TEST_F(DemoShopOrdersTest, ADepositPaidByWeChatShowsWhatWasTaken)
{
    logIn();
    auto orderId = presale();
    ASSERT_FALSE(orderId.empty());
    ASSERT_EQ(call("/pay/payInfo.jsp", { { "orderId", orderId }, { "payTal", "102" } }).value("isSuccess", ""), "Y");
    store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, "tulo_demo", orderId); });
    auto taken = DemoWeixinOffer::charge("100.00");
    ASSERT_NE(taken, "100.00");
    auto order = listed(orderId);
    EXPECT_EQ(order.value("orderStatus", ""), "定金已支付");
    EXPECT_EQ(order.value("depositAmount", ""), taken);
    auto shown = detail(orderId);
    EXPECT_EQ(at(shown, "/headInfo/orderHeadInfo/depositsAmount"), taken);
    EXPECT_EQ(at(shown, "/orderInfo/needPayAmount"), taken);
}
