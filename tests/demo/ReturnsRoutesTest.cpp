#include "tests/demo/DemoSharedOrdersFeed.h"
#include "tests/demo/DemoStoreRun.h"

#include "demo/store/DemoClock.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/PayKitRoutes.h"

#include "platform/core/Clock.h"

#include "platform/core/Decimal.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

class ReturnsRoutesTest : public DemoStoreRunTest {
protected:
    // Applies for the return of one goods of an order, sent back the given way; answers the submission's reply.
    static Json applyForReturn(const Json& page, const std::string& method)
    {
        return call("/profile/return/newReturnRequestSubmit.jsp",
            { { "md5str", page.value(Json::json_pointer("/submitROPageInitInfo/md5str"), std::string()) },
                { "returnReason", "R01" }, { "returnMethod", method }, { "returnType", "1" },
                { "returnProdPhone", "138****5678" } });
    }
    // Opens the application page of an order's goods and applies; answers the application's number.
    static std::string appliedReturn(const std::string& orderId, const Json& goods, const std::string& method)
    {
        auto page = call(
            "/profile/return/newGoApplyReturn.jsp", { { "orderId", orderId }, { "skuID", goods.value("skuID", "") } });
        auto submitted = applyForReturn(page, method);
        EXPECT_EQ(submitted.value("isSuccess", ""), "Y") << submitted.dump();
        return submitted.value("returnRequestId", "");
    }
};

// Every goods line of a reply, wherever it lies, with whether it offers an after-sales application.
void collectOffers(const Json& reply, std::map<std::string, std::string>& offers)
{
    if (reply.is_object() && reply.contains("isShowSubmitReturnRequestButton"))
        offers[reply.value("skuid", "")] = reply.value("isShowSubmitReturnRequestButton", "");
    if (reply.is_structured())
        for (const auto& part : reply)
            collectOffers(part, offers);
}

std::string stateOf(const Json& list, const std::string& id)
{
    for (auto& record : list.value("returnRequestList", Json::array()))
        if (record.value("returnRequestId", "") == id)
            return record.value("returnRequestState", "");
    return "";
}

}

TEST_F(ReturnsRoutesTest, OnlyTheMembersOwnPendingApplicationIsCalledOff)
{
    ASSERT_TRUE(logIn("tulo_demo"));
    auto list = [] {
        return call("/profile/return/newReturnRecordsList.jsp",
            { { "duration", "0" }, { "returnRequestState", "0" }, { "currentPage", "1" } });
    };
    auto cancel = [](const std::string& id) {
        return call("/profile/return/newCancelReturnRequest.jsp",
            { { "returnRequestId", id }, { "cancelReasonCode", "" }, { "cancelReasonDesc", "" } });
    };
    EXPECT_EQ(list().value("totalPage", ""), "1");
    EXPECT_EQ(cancel("6200000101").value("isSuccess", ""), "N") << "an approved return stays";
    EXPECT_EQ(cancel("9999999999").value("isSuccess", ""), "N");
    EXPECT_EQ(cancel("").value("isSuccess", ""), "N");
    EXPECT_EQ(cancel("6200000102").value("isSuccess", ""), "Y");
    EXPECT_EQ(stateOf(list(), "6200000102"), "已取消");
    EXPECT_EQ(cancel("6200000102").value("isSuccess", ""), "N") << "once called off it stays so";

    // Another member's store has its own applications: the first member's cancellation is not theirs.
    ASSERT_TRUE(logIn("buyer01"));
    EXPECT_EQ(stateOf(list(), "6200000102"), "待审核");
}

TEST_F(ReturnsRoutesTest, TheRefundBreakdownAddsUpToItsTotal)
{
    ASSERT_TRUE(logIn("tulo_demo"));
    auto refunds = call("/profile/return/newRefundRecordList.jsp",
        { { "refundType", "0" }, { "applyDate", "0" }, { "refundStatus", "0" }, { "currentPage", "1" } });
    ASSERT_TRUE(refunds["refundOrderResult"].is_array());
    size_t withBreakdown = 0;
    for (auto& record : refunds["refundOrderResult"]) {
        if (record.value("refundMethodCode", "") != "4")
            continue;
        ++withBreakdown;
        auto sum = Decimal::fromInteger(0);
        for (auto& line : record["refundDetails"])
            sum = sum + Decimal::fromString(line.value("paymentAmmount", ""));
        EXPECT_TRUE(sum == Decimal::fromString(record["refundOrderHistory"].value("refundAmmount", "")));
    }
    // The refund paid back over two methods, and the store's completed return of one goods, paid online.
    EXPECT_EQ(withBreakdown, 2u);
}

// The store reviews an application as time passes on the app's clock, and stamps the review after the submission.
// The application comes first among the member's after-sales calls of the run.
TEST_F(ReturnsRoutesTest, AnApplicationIsReviewedAsTimePasses)
{
    ASSERT_TRUE(logIn("tulo_demo"));
    // The first goods of a completed order of the store's.
    const auto& goods = DemoCatalogue::cartGoods();
    auto sku = goods.at(4 % goods.size()).value("skuID", "");
    auto page = call("/profile/return/newGoApplyReturn.jsp", { { "orderId", "5200000301" }, { "skuID", sku } });
    auto md5str = page.value(Json::json_pointer("/submitROPageInitInfo/md5str"), std::string());
    ASSERT_FALSE(md5str.empty()) << page.dump();
    auto submitted = call("/profile/return/newReturnRequestSubmit.jsp",
        { { "md5str", md5str }, { "returnReason", "R01" }, { "returnMethod", "2" }, { "returnType", "1" } });
    ASSERT_EQ(submitted.value("isSuccess", ""), "Y") << submitted.dump();
    auto id = submitted.value("returnRequestId", "");
    auto list = [] {
        return call("/profile/return/newReturnRecordsList.jsp",
            { { "duration", "0" }, { "returnRequestState", "0" }, { "currentPage", "1" } });
    };
    // The store's own pending application, sent shortly before the first look, moves on by the same rule; so does
    // one an earlier run kept pending without its sending time.
    const char* const seeded = "6200000102";
    for (const auto* each : { id.c_str(), seeded })
        EXPECT_EQ(stateOf(list(), each), "待审核") << each;
    Clock::advance(2 * 3600);
    // The store's own was sent half an hour earlier, and its courier has called since its review.
    for (const auto& [each, shown] : { std::pair { id.c_str(), "审核通过" }, std::pair { seeded, "商品已寄回" } }) {
        SCOPED_TRACE(each);
        EXPECT_EQ(stateOf(list(), each), shown);
        auto progress = call("/profile/return/newReturnOrderProgress.jsp", { { "returnRequestId", each } });
        auto history = progress.value("returnRequestHistoryList", Json::array());
        ASSERT_GE(history.size(), 2u) << progress.dump();
        EXPECT_EQ(history.back().value("historyName", ""), "提交申请");
        for (size_t index = 1; index < history.size(); ++index)
            EXPECT_GT(
                history[index - 1].value("historyDateTimeStr", ""), history[index].value("historyDateTimeStr", ""));
        EXPECT_LE(history[0].value("historyDateTimeStr", ""), DemoClock::text("%Y-%m-%d %H:%M:%S"));
        // Written to the minute, as the progress page's time column holds them.
        for (const auto& step : history)
            EXPECT_EQ(step.value("historyDateTimeStr", "").size(), 16u) << step.dump();
    }
    store->changeState([&](DemoState& state) {
        for (auto& application : state.section("returns")["tulo_demo"]["seedApplications"]) {
            if (application.value("returnRequestId", "") != seeded)
                continue;
            application = { { "returnRequestId", seeded }, { "orderId", "5200000301" }, { "returnType", "2" },
                { "state", "待审核" }, { "time", "2026-11-21 16:40:00" }, { "buttons", { "进度查询", "取消申请" } } };
        }
    });
    EXPECT_EQ(stateOf(list(), seeded), "待审核");
    Clock::advance(2 * 3600);
    EXPECT_EQ(stateOf(list(), seeded), "商品已寄回");
}

// A refund to the account balance is a balance record, and moves the balance, once it completes: the store's completed
// one is in the balance's history, its pending one pays in an hour after the member first looked at its refunds,
// whichever page reads first then, and only once however often the pages are read.
TEST_F(ReturnsRoutesTest, ARefundToTheBalancePaysIntoItOnceAsItCompletes)
{
    ASSERT_TRUE(logIn("tulo_demo"));
    auto refundStatus = [](const char* id) {
        auto refunds = call("/profile/return/newRefundRecordList.jsp", { { "currentPage", "1" } });
        for (const auto& record : refunds.value("refundOrderResult", Json::array()))
            if (record["refundOrderHistory"].value("refundRequestId", "") == id)
                return record["refundOrderHistory"].value("status", "");
        return std::string();
    };
    auto balance
        = [] { return Decimal::fromString(call("/profile/userProfileA.jsp", Json::object()).value("balance", "")); };
    // The balance records of returned goods: "orderId amount" each.
    auto returnRecords = [] {
        std::vector<std::string> rows;
        for (const auto& row :
            call("/profile/virtualAccountDetail.jsp", Json::object()).value("virtualAccount", Json::array()))
            if (row.value("type", "") == "退货退款")
                rows.push_back(row.value("orderId", "") + " " + row.value("amount", ""));
        return rows;
    };
    const std::vector<std::pair<const char*, std::function<void()>>> firstReads {
        { "the refund list", [&] { refundStatus("7100000102"); } },
        { "the balance page", [&] { returnRecords(); } },
        { "the account tab", [&] { balance(); } },
    };
    for (const auto& [name, readFirst] : firstReads) {
        SCOPED_TRACE(name);
        store->changeState([](DemoState& state) {
            for (auto* section : { &state.section("returns"), &state.section("funds")["members"] })
                if (section->is_object())
                    section->erase("tulo_demo");
        });
        auto before = balance();
        EXPECT_EQ(refundStatus("7100000103"), "退款成功");
        EXPECT_EQ(refundStatus("7100000102"), "退款中");
        EXPECT_EQ(returnRecords(), std::vector<std::string> { "5100000106 +499.00" });
        Clock::advance(3600);
        readFirst();
        EXPECT_EQ(refundStatus("7100000102"), "退款成功");
        EXPECT_TRUE(balance() == before + Decimal::fromString("99.00")) << balance().toString();
        EXPECT_EQ(returnRecords(), (std::vector<std::string> { "5100000112 +99.00", "5100000106 +499.00" }));
    }
    // A new account had nothing refunded, and nothing pays in.
    store->changeState(
        [](DemoState& state) { state.section("registration")["accounts"]["13700002476"] = Json::object(); });
    ASSERT_TRUE(logIn("13700002476"));
    Clock::advance(3600);
    EXPECT_TRUE(balance().isZero());
    EXPECT_TRUE(returnRecords().empty());
}

// The store's own orders are not open to after-sales service for a new account, which never had them.
TEST_F(ReturnsRoutesTest, ANewAccountCannotApplyForTheStoresOwnOrders)
{
    store->changeState(
        [](DemoState& state) { state.section("registration")["accounts"]["13700002473"] = Json::object(); });
    ASSERT_TRUE(logIn("13700002473"));
    const auto& goods = DemoCatalogue::cartGoods();
    auto sku = goods.at(6 % goods.size()).value("skuID", "");
    EXPECT_EQ(call("/profile/return/newGoApplyReturn.jsp", { { "orderId", "5200000301" }, { "skuID", sku } })
                  .value("isSuccess", ""),
        "N");
}

// Each after-sales record names an order of the member's list in the state it implies (an application or a return's
// refund a completed order, a cancellation's refund a cancelled one), and a goods refunded or with the after-sales
// service is offered neither for another application (the list of orders open to it, the order detail) nor for a
// review. A new account's records name nothing.
TEST_F(ReturnsRoutesTest, TheAfterSalesRecordsAgreeWithTheMembersOrders)
{
    store->changeState(
        [](DemoState& state) { state.section("registration")["accounts"]["13700002473"] = Json::object(); });
    struct Case {
        const char* member;
        bool hasRecords;
    };
    for (const auto& each : { Case { "tulo_demo", true }, Case { "13700002473", false } }) {
        SCOPED_TRACE(each.member);
        ASSERT_TRUE(logIn(each.member));
        std::map<std::string, Json> orders;
        auto list = call("/profile/order/newUserOrderListView.jsp",
            { { "orderStatus", 1 }, { "pageSize", 50 }, { "currentPage", 1 } });
        for (const auto& order : list.value("orderlist", Json::array()))
            orders[order.value("orderId", "")] = order;
        auto statusOf = [&](const std::string& orderId) {
            return orders.contains(orderId) ? orders[orderId].value("orderStatus", "") : "not listed";
        };
        // A completed order is named refunded once every goods of it came back, each return refunded.
        auto expectCompleted = [&](const std::string& orderId, const std::string& recordState, const Json& record) {
            auto status = statusOf(orderId);
            EXPECT_TRUE(status == "已完成" || status == "已退款") << status << " " << record.dump();
            if (status == "已退款" && recordState != "已取消") {
                EXPECT_EQ(recordState, "退款成功") << record.dump();
            }
        };

        std::set<std::pair<std::string, std::string>> taken;
        auto applications = call("/profile/return/newReturnRecordsList.jsp",
            { { "duration", "0" }, { "returnRequestState", "0" }, { "currentPage", "1" } });
        for (const auto& record : applications.value("returnRequestList", Json::array())) {
            auto orderId = record.value("returnOrderId", "");
            expectCompleted(orderId, record.value("returnRequestState", ""), record);
            if (record.value("returnRequestState", "") != "已取消")
                taken.insert({ orderId, record["orderProduct"].value("skuid", "") });
        }
        auto refunds = call("/profile/return/newRefundRecordList.jsp",
            { { "refundType", "0" }, { "applyDate", "0" }, { "refundStatus", "0" }, { "currentPage", "1" } });
        for (const auto& record : refunds.value("refundOrderResult", Json::array())) {
            auto orderId = record.value("associatedOrderId", "");
            bool isCancellation = record["refundOrderHistory"].value("refundType", "") == "取消订单退款";
            if (isCancellation)
                EXPECT_EQ(statusOf(orderId), "已取消") << record.dump();
            else
                expectCompleted(orderId, record["refundOrderHistory"].value("status", ""), record);
            // The refunded goods, by their names in the order.
            for (const auto& item : record.value("productItem", Json::array()))
                for (const auto& product : orders[orderId].value("orderProducts", Json::array()))
                    if (product.value("prodName", "") == item.value("productName", ""))
                        taken.insert({ orderId, product.value("skuid", "") });
        }
        EXPECT_EQ(!taken.empty(), each.hasRecords);

        size_t offered = 0;
        for (long long page = 1, pages = 1; page <= pages; ++page) {
            auto open = call("/profile/return/newReturnApplyRecords.jsp",
                { { "currentPage", std::to_string(page) }, { "duration", "0" } });
            pages = std::atoll(open.value("totalPage", "0").c_str());
            for (const auto& order : open.value("returnOrderList", Json::array())) {
                auto orderId = order.value("returnOrderId", "");
                // A split order is open to it once a package of it is received, the others still on their way.
                auto ships = orders[orderId].value("ships", Json::array());
                bool hasReceivedPackage = std::any_of(ships.begin(), ships.end(),
                    [](const Json& ship) { return ship.value("shipStatus", "") == "已完成"; });
                EXPECT_TRUE(statusOf(orderId) == "已完成" || hasReceivedPackage) << orderId;
                for (const auto& item : order.value("orderProducts", Json::array())) {
                    bool isOffered = item.value("isShowSubmitReturnRequestButton", "") == "Y";
                    offered += isOffered ? 1 : 0;
                    EXPECT_FALSE(isOffered && taken.contains({ orderId, item.value("skuid", "") }))
                        << orderId << " " << item.value("prodName", "");
                }
            }
        }
        EXPECT_EQ(offered > 0, each.hasRecords) << "the member's other delivered goods stay open to it";
        for (const auto& [orderId, sku] : taken) {
            std::map<std::string, std::string> offers;
            collectOffers(call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", orderId } }), offers);
            EXPECT_EQ(offers[sku], "N") << orderId << " " << sku;
        }
        auto waiting = call("/profile/unEvaluationPartsList.jsp", Json::object());
        for (const auto& goods : waiting.value("goodsList", Json::array()))
            EXPECT_FALSE(taken.contains({ goods.value("orderID", ""), goods.value("skuID", "") })) << goods.dump();
    }
}

// A question asked on a goods page shows on top of its asker's consultation replies, unanswered, and in no one
// else's; the goods page lists it under the asker's masked name. The demo member's earlier questions, which the goods
// pages name as its, are in its replies beneath and in no other account's, the seeded fresh account's included.
TEST_F(ReturnsRoutesTest, AQuestionAskedOnAGoodsPageShowsInTheAskersConsultations)
{
    store->changeState(
        [](DemoState& state) { state.section("registration")["accounts"]["13700002473"] = Json::object(); });
    struct Asker {
        const char* member;
        const char* goodsNo;
        const char* categoryId;
        const char* question;
        size_t earlier;
        const char* shownAs;
        const char* category; // As the member's consultations name it.
    };
    const Asker askers[] = { { "tulo_demo", "P1001", "2", "能开增值税发票吗", 12, "t***o", "售后咨询" },
        { "tulo_fresh", "P1011", "1", "能挂墙吗", 0, "t***h", "商品咨询" },
        { "13700002473", "A1000001", "3", "什么时候能送到", 0, "1***3", "库存配送" } };
    auto consultations = [] {
        return call("/profile/goodsQuestionList.jsp",
            { { "currentPage", 1 }, { "pageSize", 50 }, { "categoryId", 0 }, { "returnStatus", 0 } })
            .value("quesArray", Json::array());
    };
    for (const auto& asker : askers) {
        ASSERT_TRUE(logIn(asker.member));
        auto asked = call("/product/submitQuestion.jsp",
            { { "goodsNo", asker.goodsNo }, { "questionContent", asker.question },
                { "categoryId", asker.categoryId } });
        ASSERT_EQ(asked.value("isSuccess", ""), "Y") << asked.dump();
    }
    for (const auto& asker : askers) {
        SCOPED_TRACE(asker.member);
        ASSERT_TRUE(logIn(asker.member));
        auto mine = consultations();
        ASSERT_EQ(mine.size(), asker.earlier + 1);
        EXPECT_EQ(mine[0].value("questionContent", ""), asker.question);
        EXPECT_EQ(mine[0].value("goodsNo", ""), asker.goodsNo);
        EXPECT_EQ(mine[0].value("categoryId", 0), std::atoi(asker.categoryId));
        EXPECT_EQ(mine[0].value("category", ""), asker.category);
        EXPECT_EQ(mine[0].value("returnStatus", ""), "N");
        EXPECT_FALSE(mine[0].value("skuName", "").empty());
        auto onPage = call("/product/goodsQuestion.jsp",
            { { "goodsNo", asker.goodsNo }, { "categoryId", 0 }, { "currentPage", 1 }, { "pageSize", 10 } });
        ASSERT_FALSE(onPage["quesArray"].empty());
        EXPECT_EQ(onPage["quesArray"][0].value("questionContent", ""), asker.question);
        EXPECT_FALSE(onPage["quesArray"][0].contains("asker"));
        EXPECT_EQ(onPage["quesArray"][0].value("appraiseName", ""), asker.shownAs);
    }
    ASSERT_TRUE(logIn("buyer01"));
    EXPECT_TRUE(consultations().empty());
}

// A state file of an earlier run kept the member's order list without the older completed orders its after-sales
// records name: the list gains them, once.
TEST_F(ReturnsRoutesTest, AnEarlierRunsOrderListGainsTheOrdersItsAfterSalesName)
{
    ASSERT_TRUE(logIn("tulo_demo"));
    auto listed = [] {
        std::vector<std::string> ids;
        auto list = call("/profile/order/newUserOrderListView.jsp",
            { { "orderStatus", 1 }, { "pageSize", 50 }, { "currentPage", 1 } });
        for (const auto& order : list.value("orderlist", Json::array()))
            ids.push_back(order.value("orderId", ""));
        return ids;
    };
    auto fresh = listed();
    ASSERT_EQ(std::count(fresh.begin(), fresh.end(), "5200000301"), 1);
    store->changeState([](DemoState& state) {
        auto& mine = state.section("orderlist")["tulo_demo"];
        mine.erase(std::remove_if(mine.begin(), mine.end(),
                       [](const Json& order) { return order.value("orderId", "").starts_with("52000003"); }),
            mine.end());
    });
    restartFromEarlierRun();
    ASSERT_TRUE(logIn("tulo_demo"));
    EXPECT_EQ(listed(), fresh);
    EXPECT_EQ(listed(), fresh);
}

// A return of the run goes through the store's steps as the app's clock passes, each stamped in turn and never before
// its order: its list, its progress, its refund record, the order's offer and the balance agree at every step, and
// the refund's balance part pays in once as it completes. A return sent by courier waits for its shipment.
TEST_F(ReturnsRoutesTest, AReturnMovesOnWithTheClockUntilItsRefundPaysIn)
{
    ASSERT_TRUE(logIn("tulo_demo"));
    const auto& goods = DemoCatalogue::cartGoods();
    auto sku = goods.at(4 % goods.size()).value("skuID", "");
    auto balance = [] { return call("/profile/userProfileA.jsp", Json::object()).value("balance", ""); };
    auto balancePage = [] { return call("/profile/virtualAccountDetail.jsp", Json::object()); };
    auto refundOf = [](const std::string& id) {
        for (const auto& record : call("/profile/return/newRefundRecordList.jsp",
                 { { "currentPage",
                     "1" } }).value("refundOrderResult", Json::array()))
            if (record["refundOrderHistory"].value("refundRequestId", "") == "R" + id)
                return record;
        return Json();
    };
    auto apply = [&](const char* method) {
        auto page = call("/profile/return/newGoApplyReturn.jsp", { { "orderId", "5200000301" }, { "skuID", sku } });
        auto submitted = applyForReturn(page, method);
        EXPECT_EQ(submitted.value("isSuccess", ""), "Y") << submitted.dump();
        return submitted.value("returnRequestId", "");
    };
    // The store's own pending refund has paid in before the run's return starts.
    refundOf("");
    Clock::advance(3600);
    balance();
    auto submittedAt = DemoClock::text("%Y-%m-%d %H:%M:%S");
    auto id = apply("1");
    ASSERT_FALSE(id.empty());
    // Half of the goods' refund is owed to the balance, as if its order had been paid so.
    std::string part;
    store->changeState([&](DemoState& state) {
        for (auto& application : state.section("returns")["tulo_demo"]["applications"]) {
            auto& methods = application["refund"]["payMethodList"];
            ASSERT_EQ(methods.size(), 1u);
            auto total = Decimal::fromString(application["refund"].value("refundAmount", ""));
            auto half = DemoCatalogue::moneyText(total / Decimal::fromInteger(2));
            part = half;
            methods = Json::array({ { { "payMethodName", "在线支付" }, { "payAmount", half } },
                { { "payMethodName", "余额" }, { "payAmount", half } } });
            application["refundParts"]["balance"] = half;
            application["refundParts"]["rest"] = half;
        }
    });
    auto start = Decimal::fromString(balance());
    struct Step {
        double after; // Seconds of the clock before the step is looked at.
        const char* state;
        const char* code;
        const char* refund; // The refund record's status; "" while there is none.
        bool isPaidIn;
    };
    const Step steps[] = {
        { 0, "待审核", "1", "", false },
        { 2 * 3600, "审核通过", "2", "", false },
        { 1800, "商品已寄回", "3", "", false },
        { 3600, "商品已收到", "3", "", false },
        { 1800, "退款中", "4", "退款中", false },
        { 1800, "退款成功", "10", "退款成功", true },
        { 24 * 3600, "退款成功", "10", "退款成功", true },
    };
    size_t historySize = 0;
    for (const auto& step : steps) {
        Clock::advance(step.after);
        SCOPED_TRACE(step.state);
        auto list = call("/profile/return/newReturnRecordsList.jsp", { { "currentPage", "1" } });
        EXPECT_EQ(stateOf(list, id), step.state);
        auto progress = call("/profile/return/newReturnOrderProgress.jsp", { { "returnRequestId", id } });
        EXPECT_EQ(
            progress.value(Json::json_pointer("/returnRequestHeadInfo/returnRequestState"), std::string()), step.state);
        EXPECT_EQ(progress.value(Json::json_pointer("/returnRequestHeadInfo/returnRequestStateCode"), std::string()),
            step.code);
        // One step more each time the state moves, newest first, none before the order's application or after now.
        auto history = progress.value("returnRequestHistoryList", Json::array());
        EXPECT_GE(history.size(), historySize);
        historySize = history.size();
        for (size_t index = 0; index < history.size(); ++index) {
            auto time = history[index].value("historyDateTimeStr", "");
            EXPECT_GE(time, submittedAt.substr(0, 16)) << "to the minute";
            EXPECT_LE(time, DemoClock::text("%Y-%m-%d %H:%M:%S"));
            if (index > 0) {
                EXPECT_LE(time, history[index - 1].value("historyDateTimeStr", ""));
            }
        }
        auto record = refundOf(id);
        EXPECT_EQ(record.is_object() ? record["refundOrderHistory"].value("status", "") : "", step.refund);
        // The goods stay with the after-sales service on the order's detail.
        std::map<std::string, std::string> offers;
        collectOffers(call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", "5200000301" } }), offers);
        EXPECT_EQ(offers[sku], "N");
        // The account tab and the balance page read one balance, moved by the balance part once.
        auto expected = start + (step.isPaidIn ? Decimal::fromString(part) : Decimal::zero());
        auto page = balancePage();
        EXPECT_EQ(balance(), DemoCatalogue::moneyText(expected));
        EXPECT_EQ(page.value("balance", ""), DemoCatalogue::moneyText(expected));
        auto paidIn = std::count_if(page["virtualAccount"].begin(), page["virtualAccount"].end(), [&](const Json& row) {
            return row.value("orderId", "") == "5200000301" && row.value("type", "") == "退货退款";
        });
        EXPECT_EQ(paidIn, step.isPaidIn ? 1 : 0);
    }

    // Sent by courier, a return waits for its shipment after its review, then goes back at once.
    store->changeState([](DemoState& state) { state.section("returns")["tulo_demo"].erase("applications"); });
    auto sent = apply("2");
    auto listed = [&] {
        return stateOf(call("/profile/return/newReturnRecordsList.jsp", { { "currentPage", "1" } }), sent);
    };
    Clock::advance(2 * 3600);
    EXPECT_EQ(listed(), "审核通过");
    Clock::advance(24 * 3600);
    EXPECT_EQ(listed(), "审核通过");
    EXPECT_EQ(call("/profile/return/newSetReturnShipInfo.jsp",
                  { { "returnRequestId", sent }, { "expressCompaneyCode", "SF" }, { "expressCompaneyName", "顺丰速运" },
                      { "expressNo", "SF1234567890" } })
                  .value("isSuccess", ""),
        "Y");
    EXPECT_EQ(listed(), "商品已寄回");
    auto progress = call("/profile/return/newReturnOrderProgress.jsp", { { "returnRequestId", sent } });
    EXPECT_EQ(progress.value(Json::json_pointer("/roHistoryExtInfo/isSetRSNumber"), std::string()), "Y");
    EXPECT_EQ(progress.value(Json::json_pointer("/returnRequestHistoryList/0/historyDes"), std::string()),
        "您已寄回商品：顺丰速运 SF1234567890");
    Clock::advance(3600);
    EXPECT_EQ(listed(), "商品已收到");
}

// An application is for the pieces of its line not yet with after-sales, and its list, its progress and its refund
// record give those pieces and their share of what the line was paid (less its part of a coupon on its order); the
// line is then offered no more. An application of an earlier run, which kept no count, took its whole line.
TEST_F(ReturnsRoutesTest, AnApplicationTakesThePiecesLeftOfItsLineAndRefundsTheirShare)
{
    ASSERT_TRUE(logIn("tulo_demo"));
    const auto& goods = DemoCatalogue::cartGoods();
    struct Row {
        const char* name;
        const char* orderId;
        size_t goods; // The catalogue position of the line's goods.
        long long pieces;
        const char* refund;
        const char* application; // The store's own; empty for one the row applies for.
    };
    const Row rows[] = {
        { "two pieces", "5200000301", 4, 2, "998.00", "" },
        { "one piece of an order a ¥2.00 coupon took off from", "5200000302", 8, 1, "7.90", "" },
        { "the store's approved return", "5200000303", 6, 1, "19.90", "6200000101" },
        { "the store's completed return", "5200000303", 9, 1, "99.00", "6200000103" },
    };
    // The one-piece order's goods ¥9.90 and freight ¥10.00 cost the member ¥17.90.
    call("/profile/order/newUserOrderListView.jsp", { { "orderStatus", 1 }, { "currentPage", 1 } });
    store->changeState([](DemoState& state) {
        for (auto& order : state.section("orderlist")["tulo_demo"])
            if (order.value("orderId", "") == "5200000302")
                order["paidTotal"] = "17.90";
    });
    auto line = [](const char* orderId, const std::string& sku) {
        return call("/profile/return/newGoApplyReturn.jsp", { { "orderId", orderId }, { "skuID", sku } });
    };
    std::vector<std::string> ids;
    for (const auto& row : rows) {
        if (*row.application) {
            ids.push_back(row.application);
            continue;
        }
        auto sku = goods.at(row.goods % goods.size()).value("skuID", "");
        auto page = line(row.orderId, sku);
        EXPECT_EQ(page.value(Json::json_pointer("/returnItemInfo/returnItemList/0/returnItemBaseInfo/quantity"),
                      std::string()),
            std::to_string(row.pieces))
            << row.name;
        auto submitted = applyForReturn(page, "1");
        ASSERT_EQ(submitted.value("isSuccess", ""), "Y") << row.name << submitted.dump();
        ids.push_back(submitted.value("returnRequestId", ""));
        EXPECT_EQ(line(row.orderId, sku).value("isSuccess", ""), "N") << row.name << ": no piece is left";
    }
    // The store's approved return goes back by courier: its waybill sends it.
    ASSERT_EQ(
        call("/profile/return/newSetReturnShipInfo.jsp",
            { { "returnRequestId", "6200000101" }, { "expressCompaneyCode", "SF" }, { "expressNo", "SF1234567890" } })
            .value("isSuccess", ""),
        "Y");
    // Past the review, the pick-up, the way back and the check: every refund is under way.
    Clock::advance(6 * 3600);
    auto listed = call("/profile/return/newReturnRecordsList.jsp", { { "currentPage", "1" } });
    auto refunds = call("/profile/return/newRefundRecordList.jsp", { { "currentPage", "1" } });
    for (size_t index = 0; index < std::size(rows); ++index) {
        const auto& row = rows[index];
        SCOPED_TRACE(row.name);
        std::string share = row.refund;
        std::string pieces;
        for (const auto& record : listed.value("returnRequestList", Json::array()))
            if (record.value("returnRequestId", "") == ids[index])
                pieces = record["orderProduct"].value("quantity", "");
        EXPECT_EQ(pieces, std::to_string(row.pieces));
        auto progress = call("/profile/return/newReturnOrderProgress.jsp", { { "returnRequestId", ids[index] } });
        EXPECT_EQ(progress.value(
                      Json::json_pointer("/returnRequestRightInfo/returnRefundInfoDto/refundAmount"), std::string()),
            share);
        Json refund;
        for (const auto& record : refunds.value("refundOrderResult", Json::array()))
            if (record["refundOrderHistory"].value("refundRequestId", "") == "R" + ids[index]
                || (ids[index] == "6200000103"
                    && record["refundOrderHistory"].value("refundRequestId", "") == "7100000104"))
                refund = record;
        ASSERT_TRUE(refund.is_object()) << refunds.dump();
        EXPECT_EQ(refund["refundOrderHistory"].value("refundAmmount", ""), share);
        EXPECT_EQ(refund["productItem"][0].value("productCount", ""), std::to_string(row.pieces));
        EXPECT_EQ(refund["productItem"][0].value("productAmmount", ""), share);
    }

    // A record of an earlier run kept no count: it took the whole line, and is priced and listed so.
    store->changeState([](DemoState& state) {
        for (auto& application : state.section("returns")["tulo_demo"]["applications"]) {
            application.erase("quantity");
            application.erase("refund");
        }
    });
    auto kept = call("/profile/return/newReturnRecordsList.jsp", { { "currentPage", "1" } });
    for (const auto& record : kept.value("returnRequestList", Json::array()))
        if (record.value("returnRequestId", "") == ids[0]) {
            EXPECT_EQ(record["orderProduct"].value("quantity", ""), "2");
        }
    EXPECT_EQ(line("5200000301", goods.at(4 % goods.size()).value("skuID", "")).value("isSuccess", ""), "N");
}

// The store's own orders, after-sales records and refunds are the demo member's history: a member that starts empty
// (the fresh demo account, an account registered in the run) sees none of them, also from a file of an earlier run
// that gave them to every member, and its balance takes none of the store's refunds as time passes. Each lists only
// what it placed itself.
TEST_F(ReturnsRoutesTest, TheStoresOwnHistoryIsTheDemoMembersAlone)
{
    store->changeState(
        [](DemoState& state) { state.section("registration")["accounts"]["13700002473"] = Json::object(); });
    // An earlier run's file, where the fresh member looked at the demo member's lists.
    ASSERT_TRUE(logIn("tulo_demo"));
    call("/profile/return/newRefundRecordList.jsp", { { "currentPage", "1" } });
    store->changeState([](DemoState& state) {
        for (const char* section : { "orderlist", "olderorderlist", "prepaidcardorders", "orders", "returns" })
            state.section(section)["tulo_fresh"] = state.section(section)["tulo_demo"];
        for (auto& refund : state.section("returns")["tulo_fresh"]["balanceRefunds"])
            refund["paid"] = false;
    });
    restartFromEarlierRun();
    const std::pair<const char*, Json> lists[] = {
        { "/profile/order/newUserOrderListView.jsp",
            { { "orderStatus", 1 }, { "pageSize", 50 }, { "currentPage", 1 } } },
        { "/profile/order/userOrderListView.jsp", { { "orderStatus", 1 }, { "pageSize", 50 }, { "currentPage", 1 } } },
        { "/profile/order/userOrderListView.jsp", { { "orderStatus", 1 }, { "orderType", 8 } } },
        { "/profile/return/newReturnApplyRecords.jsp", { { "currentPage", "1" } } },
        { "/profile/return/newReturnRecordsList.jsp", { { "currentPage", "1" } } },
        { "/profile/return/newRefundRecordList.jsp", { { "currentPage", "1" } } },
        { "/profile/unEvaluationPartsList.jsp", Json::object() },
        { "/profile/myWarrantyOrder.jsp", { { "currentPage", 1 } } },
    };
    auto items = [](const Json& reply) {
        for (const char* key :
            { "orderlist", "returnOrderList", "returnRequestList", "refundOrderResult", "goodsList", "warranty" })
            if (reply.contains(key))
                return reply[key].size();
        return size_t { 0 };
    };
    struct Member {
        const char* name;
        bool holdsHistory;
    };
    for (const auto& member :
        { Member { "tulo_demo", true }, Member { "tulo_fresh", false }, Member { "13700002473", false } }) {
        SCOPED_TRACE(member.name);
        ASSERT_TRUE(logIn(member.name));
        // An extended warranty is a contract once its order is paid: the seeded television's order waits for it.
        if (member.holdsHistory)
            store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, member.name, "5100000101"); });
        auto start = call("/profile/userProfileA.jsp", Json::object()).value("balance", "");
        for (const auto& [path, body] : lists)
            EXPECT_EQ(items(call(path, body)) > 0, member.holdsHistory) << path << " " << body.dump();
        auto counts = call("/profile/userProfileB.jsp", Json::object());
        if (!member.holdsHistory) {
            EXPECT_EQ(counts.value("waitPayOrderNum", ""), "0") << counts.dump();
            EXPECT_EQ(
                call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", "5200000301" } }).value("isSuccess", ""),
                "N");
        }
        // The store's pending refund to the balance completes an hour after the first look: the demo member's alone.
        Clock::advance(3600);
        auto balance = Decimal::fromString(call("/profile/userProfileA.jsp", Json::object()).value("balance", ""));
        EXPECT_EQ(balance > Decimal::fromString(start), member.holdsHistory) << start;
    }
}

// The progress of an approved application names the way its goods go back as it was applied for, and the address
// that way needs: the member's own for a pick-up, the store's service centre for goods sent by courier.
TEST_F(ReturnsRoutesTest, TheProgressShowsTheWayItsGoodsGoBackAsAppliedFor)
{
    ASSERT_TRUE(logIn("tulo_demo"));
    const auto& goods = DemoCatalogue::cartGoods();
    struct Row {
        const char* orderId;
        size_t goods;
        const char* method;
        const char* shown;
        const char* addressName;
    };
    const Row rows[]
        = { { "5200000301", 4, "1", "上门取货", "张三" }, { "5200000302", 8, "2", "快递至途洛", "途洛售后服务中心" } };
    std::vector<std::string> ids;
    for (const auto& row : rows) {
        ids.push_back(appliedReturn(row.orderId, goods.at(row.goods % goods.size()), row.method));
    }
    Clock::advance(2 * 3600);
    for (size_t index = 0; index < std::size(rows); ++index) {
        SCOPED_TRACE(rows[index].shown);
        auto right = call("/profile/return/newReturnOrderProgress.jsp", { { "returnRequestId", ids[index] } })
                         .value("returnRequestRightInfo", Json::object());
        EXPECT_EQ(right.value(Json::json_pointer("/returnRequestCommonInfo/returnShipMethod"), std::string()),
            rows[index].shown);
        EXPECT_EQ(right.value(Json::json_pointer("/returnRequestCommonInfo/returnShipMethodCode"), std::string()),
            rows[index].method);
        EXPECT_EQ(right.value(Json::json_pointer("/returnAddress/name"), std::string()), rows[index].addressName);
    }
}

// A pick-up is collected at the address its application gave: the one the page proposed while the member kept it
// (its masked number the book's), or the contact, number, street and region the member wrote over it; the progress
// keeps it when the address book changes afterwards.
TEST_F(ReturnsRoutesTest, APickUpIsCollectedAtTheAddressItsApplicationGave)
{
    ASSERT_TRUE(logIn("tulo_demo"));
    const auto& goods = DemoCatalogue::cartGoods();
    struct Row {
        const char* orderId;
        size_t goods;
        Json written;
        const char* name;
        const char* phone;
        const char* line;
    };
    const Row rows[] = {
        { "5200000301", 4, Json::object(), "张三", "138****5678", "北京北京市朝阳区建外街道建国路1号" },
        { "5200000302", 8,
            { { "returnProdConsignee", "赵六" }, { "returnProdPhone", "13911112222" },
                { "returnProdDetailAddress", "光华路9号" }, { "returnProdState", "11" }, { "returnProdCity", "1101" },
                { "returnProdCounty", "110105" }, { "returnProdTown", "110105002" } },
            "赵六", "139****2222", "北京北京市朝阳区呼家楼街道光华路9号" },
    };
    std::vector<std::string> ids;
    for (const auto& row : rows) {
        auto page = call("/profile/return/newGoApplyReturn.jsp",
            { { "orderId", row.orderId }, { "skuID", goods.at(row.goods % goods.size()).value("skuID", "") } });
        Json body { { "md5str", page.value(Json::json_pointer("/submitROPageInitInfo/md5str"), std::string()) },
            { "returnReason", "R01" }, { "returnMethod", "1" }, { "returnType", "1" },
            { "returnProdPhone", "138****5678" } };
        body.update(row.written);
        auto submitted = call("/profile/return/newReturnRequestSubmit.jsp", body);
        ASSERT_EQ(submitted.value("isSuccess", ""), "Y") << submitted.dump();
        ids.push_back(submitted.value("returnRequestId", ""));
    }
    // The book's default moves elsewhere once both were sent.
    ASSERT_EQ(call("/profile/removeAddress.jsp", { { "id", "1" } }).value("isSuccess", ""), "Y");
    Clock::advance(2 * 3600);
    for (size_t index = 0; index < std::size(rows); ++index) {
        SCOPED_TRACE(rows[index].name);
        auto address = call("/profile/return/newReturnOrderProgress.jsp", { { "returnRequestId", ids[index] } })
                           .value(Json::json_pointer("/returnRequestRightInfo/returnAddress"), Json::object());
        EXPECT_EQ(address.value("name", ""), rows[index].name);
        EXPECT_EQ(address.value("phoneNum", ""), rows[index].phone);
        EXPECT_EQ(address.value("addressDetial", ""), rows[index].line);
    }
}

// The review's step names the after-sales team's line, in the form the progress page links, for every way an
// application reaches it: the run's pick-up and courier returns, the store's own, and one an earlier run's file
// wrote with the member's own phone.
TEST_F(ReturnsRoutesTest, TheReviewsStepNamesTheServicesLineNotTheMembersPhone)
{
    ASSERT_TRUE(logIn("tulo_demo"));
    const auto& goods = DemoCatalogue::cartGoods();
    std::vector<std::string> ids { appliedReturn("5200000301", goods.at(4 % goods.size()), "1"),
        appliedReturn("5200000302", goods.at(8 % goods.size()), "2"), "6200000101" };
    call("/profile/return/newReturnRecordsList.jsp",
        { { "duration", "0" }, { "returnRequestState", "0" }, { "currentPage", "1" } });
    Clock::advance(2 * 3600);
    store->changeState([&](DemoState& state) {
        for (auto& application : state.section("returns")["tulo_demo"]["seedApplications"]) {
            auto& history = application["history"];
            if (history.is_array() && !history.empty())
                history[0]["historyDes"] = "审核通过，请寄回商品并填写物流信息，客服电话13812345678";
        }
    });
    restartFromEarlierRun();
    ASSERT_TRUE(logIn("tulo_demo"));
    for (const auto& id : ids) {
        SCOPED_TRACE(id);
        auto history = call("/profile/return/newReturnOrderProgress.jsp",
            { { "returnRequestId",
                id } }).value("returnRequestHistoryList", Json::array());
        int named = 0;
        for (const auto& step : history) {
            auto text = step.value("historyDes", "");
            if (text.find("客服电话") == std::string::npos)
                continue;
            ++named;
            EXPECT_NE(text.find("客服电话18600008200"), std::string::npos) << text;
            EXPECT_EQ(text.find("13812345678"), std::string::npos) << text;
        }
        EXPECT_EQ(named, 1) << history.dump();
    }
}

// A return refunded offers what every refunded return of the way it went back offers, the store's own as the run's,
// also from an earlier run's file that gave one buttons the store has no road behind.
TEST_F(ReturnsRoutesTest, EveryRefundedPickUpOffersItsProgressAlone)
{
    ASSERT_TRUE(logIn("tulo_demo"));
    auto list = [] {
        return call("/profile/return/newReturnRecordsList.jsp",
            { { "duration", "0" }, { "returnRequestState", "0" }, { "currentPage", "1" } })
            .value("returnRequestList", Json::array());
    };
    list();
    store->changeState([](DemoState& state) {
        for (auto& application : state.section("returns")["tulo_demo"]["seedApplications"])
            if (application.value("returnRequestId", "") == "6200000103")
                application["buttons"] = { "进度查询", "邮费返现", "查看物流", "联系客服", "再次申请" };
    });
    restartFromEarlierRun();
    ASSERT_TRUE(logIn("tulo_demo"));
    size_t refunded = 0;
    for (const auto& record : list()) {
        if (record.value("returnRequestState", "") != "退款成功")
            continue;
        ++refunded;
        Json captions = Json::array();
        for (const auto& button : record.value("requestButtonList", Json::array()))
            captions.push_back(button.value("value", ""));
        EXPECT_EQ(captions, Json::array({ "进度查询" })) << record.value("returnRequestId", "");
    }
    EXPECT_GE(refunded, 2u);
}

// The store's own applications are placed on the app's clock at the member's first look, their steps after their
// order was placed and none ahead of now, and move on as the run's do: the approved return, sent by courier, waits
// for its waybill and is refunded two hours after it is sent.
TEST_F(ReturnsRoutesTest, TheStoresOwnApplicationsFollowTheAppsClockFromAfterTheirOrder)
{
    ASSERT_TRUE(logIn("tulo_demo"));
    std::string placed;
    for (const auto& order : call("/profile/order/newUserOrderListView.jsp",
             { { "orderStatus", 1 }, { "pageSize", 50 }, { "currentPage", 1 } })
                                 .value("orderlist", Json::array()))
        if (order.value("orderId", "") == "5200000303")
            placed = order.value("submitTime", "");
    ASSERT_FALSE(placed.empty());
    struct Step {
        double after;
        const char* approved; // 6200000101's state.
        bool isSent; // Its waybill is set first.
    };
    const Step steps[] = { { 0, "审核通过", false }, { 24 * 3600, "审核通过", false }, { 0, "商品已寄回", true },
        { 3600, "商品已收到", false }, { 1800, "退款中", false }, { 1800, "退款成功", false } };
    for (const auto& step : steps) {
        Clock::advance(step.after);
        if (step.isSent) {
            ASSERT_EQ(call("/profile/return/newSetReturnShipInfo.jsp",
                          { { "returnRequestId", "6200000101" }, { "expressCompaneyCode", "SF" },
                              { "expressNo", "SF1234567890" } })
                          .value("isSuccess", ""),
                "Y");
        }
        SCOPED_TRACE(step.approved);
        auto now = DemoClock::text("%Y-%m-%d %H:%M:%S");
        auto list = call("/profile/return/newReturnRecordsList.jsp", { { "currentPage", "1" } });
        EXPECT_EQ(stateOf(list, "6200000101"), step.approved);
        EXPECT_EQ(stateOf(list, "6200000103"), "退款成功");
        for (const char* id : { "6200000101", "6200000102", "6200000103" }) {
            auto history = call("/profile/return/newReturnOrderProgress.jsp",
                { { "returnRequestId",
                    id } }).value("returnRequestHistoryList", Json::array());
            ASSERT_FALSE(history.empty()) << id;
            for (size_t index = 0; index < history.size(); ++index) {
                auto time = history[index].value("historyDateTimeStr", "");
                EXPECT_GT(time, placed) << id;
                EXPECT_LE(time, now) << id;
                if (index > 0) {
                    EXPECT_LE(time, history[index - 1].value("historyDateTimeStr", "")) << id;
                }
            }
        }
    }
}

// Every refund of a return leads to the application behind it and to its order: the application names the order and
// goods the record does, is in the state the refund is in and pays back the record's total. The store's pending
// refund to the balance completes for both at once.
TEST_F(ReturnsRoutesTest, EachReturnsRefundLeadsToItsApplicationAndOrder)
{
    ASSERT_TRUE(logIn("tulo_demo"));
    std::map<std::string, std::string> placed;
    for (const auto& order : call("/profile/order/newUserOrderListView.jsp",
             { { "orderStatus", 1 }, { "pageSize", 50 }, { "currentPage", 1 } })
                                 .value("orderlist", Json::array()))
        placed[order.value("orderId", "")] = order.value("submitTime", "");
    for (double later : { 0.0, 3600.0 }) {
        Clock::advance(later);
        SCOPED_TRACE(later);
        auto refunds = call("/profile/return/newRefundRecordList.jsp", { { "currentPage", "1" } });
        auto applications = call("/profile/return/newReturnRecordsList.jsp",
            { { "currentPage",
                "1" } }).value("returnRequestList", Json::array());
        size_t returns = 0;
        for (const auto& record : refunds.value("refundOrderResult", Json::array())) {
            const auto& history = record["refundOrderHistory"];
            if (history.value("refundType", "") != "退货退款")
                continue;
            ++returns;
            auto orderId = record.value("associatedOrderId", "");
            auto goods = record["productItem"][0].value("productName", "");
            SCOPED_TRACE(orderId + " " + goods);
            auto behind = std::find_if(applications.begin(), applications.end(), [&](const Json& application) {
                return application.value("returnOrderId", "") == orderId
                    && application["orderProduct"].value("prodName", "") == goods;
            });
            ASSERT_NE(behind, applications.end());
            EXPECT_EQ(behind->value("returnRequestState", ""), history.value("status", ""));
            auto progress = call("/profile/return/newReturnOrderProgress.jsp",
                { { "returnRequestId", behind->value("returnRequestId", "") } });
            EXPECT_EQ(progress.value(Json::json_pointer("/returnRequestRightInfo/returnRefundInfoDto/refundAmount"),
                          std::string()),
                history.value("refundAmmount", ""));
            // Its steps came after its order was placed and none is ahead of now.
            auto now = DemoClock::text("%Y-%m-%d %H:%M:%S");
            for (const auto& step : progress.value("returnRequestHistoryList", Json::array())) {
                EXPECT_GT(step.value("historyDateTimeStr", ""), placed[orderId]);
                EXPECT_LE(step.value("historyDateTimeStr", ""), now);
            }
            std::map<std::string, std::string> offers;
            collectOffers(call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", orderId } }), offers);
            EXPECT_EQ(offers[behind->value("/orderProduct/skuid"_json_pointer, std::string())], "N");
        }
        EXPECT_EQ(returns, 4u) << "the store's three and its completed return";
    }
}

// Only goods the member sends back wait for a waybill and have postage to claim back: a pick-up is collected by the
// store's courier, before its goods leave and after.
TEST_F(ReturnsRoutesTest, OnlyGoodsTheMemberSendsBackAskForAWaybillAndAPostageClaim)
{
    ASSERT_TRUE(logIn("tulo_demo"));
    const auto& goods = DemoCatalogue::cartGoods();
    struct Row {
        const char* name;
        const char* orderId; // Empty for the store's own application.
        size_t goods;
        const char* method;
        const char* application;
        bool isSentByMember;
    };
    const Row rows[] = {
        { "a pick-up", "5200000301", 4, "1", "", false },
        { "a return by courier", "5200000302", 8, "2", "", true },
        { "the store's return by courier", "", 0, "", "6200000101", true },
        { "the store's completed pick-up", "", 0, "", "6200000103", false },
    };
    std::vector<std::string> ids;
    for (const auto& row : rows) {
        if (*row.application) {
            ids.push_back(row.application);
            continue;
        }
        ids.push_back(appliedReturn(row.orderId, goods.at(row.goods % goods.size()), row.method));
    }
    Clock::advance(2 * 3600);
    auto list = call("/profile/return/newReturnRecordsList.jsp", { { "currentPage", "1" } });
    for (size_t index = 0; index < std::size(rows); ++index) {
        const auto& row = rows[index];
        SCOPED_TRACE(row.name);
        std::set<std::string> buttons;
        for (const auto& record : list.value("returnRequestList", Json::array()))
            if (record.value("returnRequestId", "") == ids[index])
                for (const auto& button : record.value("requestButtonList", Json::array()))
                    buttons.insert(button.value("name", ""));
        EXPECT_TRUE(buttons.contains("进度查询"));
        EXPECT_EQ(buttons.contains("邮费返现"), row.isSentByMember);
        auto yes = row.isSentByMember ? "Y" : "N";
        auto progress = call("/profile/return/newReturnOrderProgress.jsp", { { "returnRequestId", ids[index] } });
        if (std::string(progress.value("/returnRequestHeadInfo/returnRequestState"_json_pointer, std::string()))
            == "审核通过") {
            EXPECT_EQ(progress.value("/roHistoryExtInfo/isShowFillInRSNumberButton"_json_pointer, std::string()), yes);
        }
        EXPECT_EQ(call("/profile/return/newReturnPostagePage.jsp", { { "returnRequestId", ids[index] } })
                      .value("isSuccess", ""),
            yes);
    }
    // A pick-up's goods are the courier's to collect: no waybill is taken for them.
    EXPECT_EQ(call("/profile/return/newSetReturnShipInfo.jsp",
                  { { "returnRequestId", ids[0] }, { "expressCompaneyCode", "SF" }, { "expressNo", "SF1234567890" } })
                  .value("isSuccess", ""),
        "N");
}

// A gift came with the goods it was given with and is no goods the member bought: it waits for no review, and the
// account's count of goods waiting is the list's.
TEST_F(ReturnsRoutesTest, AGiftWaitsForNoReviewAndTheCountIsTheLists)
{
    ASSERT_TRUE(logIn("tulo_demo"));
    std::set<std::pair<std::string, std::string>> gifts;
    for (const auto& order : call("/profile/order/newUserOrderListView.jsp",
             { { "orderStatus", 1 }, { "pageSize", 50 }, { "currentPage", 1 } })
                                 .value("orderlist", Json::array()))
        for (const auto& product : order.value("orderProducts", Json::array()))
            if (product.value("itemType", 1) == 2)
                gifts.insert({ order.value("orderId", ""), product.value("skuid", "") });
    ASSERT_FALSE(gifts.empty());
    auto waiting = call("/profile/unEvaluationPartsList.jsp", Json::object()).value("goodsList", Json::array());
    for (const auto& goods : waiting)
        EXPECT_FALSE(gifts.contains({ goods.value("orderID", ""), goods.value("skuID", "") })) << goods.dump();
    EXPECT_EQ(call("/profile/userProfileB.jsp", Json::object()).value("waitEvaluateGoodsNum", ""),
        std::to_string(waiting.size()));
}

// A member who writes on a goods page is shown there under one name, on its review and on its question alike.
TEST_F(ReturnsRoutesTest, AMemberIsShownUnderOneNameOnItsReviewsAndItsQuestions)
{
    ASSERT_TRUE(logIn("tulo_demo"));
    auto waiting = call("/profile/unEvaluationPartsList.jsp", Json::object()).value("goodsList", Json::array());
    ASSERT_FALSE(waiting.empty());
    auto goodsNo = waiting[0].value("goodsNo", "");
    ASSERT_EQ(call("/product/userOrderGoodsComment.jsp",
                  { { "userReviewId", waiting[0].value("userReviewId", "") }, { "goodsNo", goodsNo },
                      { "summary", "很好用" }, { "score", 5 } })
                  .value("isSuccess", ""),
        "Y");
    ASSERT_EQ(call("/product/submitQuestion.jsp",
                  { { "goodsNo", goodsNo }, { "questionContent", "有几种颜色" }, { "categoryId", "1" } })
                  .value("isSuccess", ""),
        "Y");
    auto reviewed = call("/product/goodsAppraise.jsp",
        { { "goodsNo", goodsNo }, { "appraiseType", 0 }, { "currentPage", 1 }, { "pageSize", 10 } });
    auto asked = call("/product/goodsQuestion.jsp",
        { { "goodsNo", goodsNo }, { "categoryId", 0 }, { "currentPage", 1 }, { "pageSize", 10 } });
    ASSERT_FALSE(reviewed.value("appraiseArray", Json::array()).empty());
    ASSERT_FALSE(asked.value("quesArray", Json::array()).empty());
    EXPECT_EQ(reviewed["appraiseArray"][0].value("summary", ""), "很好用");
    EXPECT_EQ(reviewed["appraiseArray"][0].value("appraiseName", ""), "t***o");
    EXPECT_EQ(asked["quesArray"][0].value("appraiseName", ""), "t***o");
}

// The shared-orders feed is the members' reviews with pictures: each goods' posts are what its goods page counts under
// 有图, a review written in the run with a photo is on top under the writer's shown name with its goods and photo
// (one without a photo is not a post), and each post's reply count is its reply list's.
TEST_F(ReturnsRoutesTest, TheSharedOrdersFeedIsTheMembersReviewsWithPictures)
{
    ASSERT_TRUE(logIn("tulo_demo"));
    auto feed = [] {
        return sharedOrdersFeed([](const std::string& path, const Json& params) { return call(path, params); });
    };
    auto expectCountsAgree = [](const Json& posts) {
        std::map<std::string, long long> byGoods;
        for (const auto& post : posts)
            ++byGoods[post.value("productId", "")];
        for (const auto& [goodsNo, count] : byGoods)
            EXPECT_EQ(count,
                call("/product/orderShow.jsp", { { "goodsNo", goodsNo }, { "currentPage", 1 }, { "pageSize", 10 } })
                    .value("count", -1LL))
                << goodsNo;
    };
    auto before = feed();
    ASSERT_GE(before.size(), 2u);
    expectCountsAgree(before);
    for (const auto& post : before) {
        SCOPED_TRACE(post.value("shareId", ""));
        EXPECT_FALSE(post.value("pictures", Json::array()).empty());
        EXPECT_EQ(post.value("userName", "").find("晒客"), std::string::npos);
        size_t replies = 0;
        for (long long page = 1, pages = 1; page <= pages; ++page) {
            auto data = call("/activities/jxpd/jxpdShareOrderReplyList.jsp",
                { { "shareId", post.value("shareId", "") }, { "pageNo", page } })
                            .value("data", Json());
            pages = data.value("totalPage", 0LL);
            replies += data.value("replyList", Json::array()).size();
        }
        EXPECT_EQ(std::to_string(replies), post.value("replyNum", ""));
    }

    auto waiting = call("/profile/unEvaluationPartsList.jsp", Json::object()).value("goodsList", Json::array());
    ASSERT_GE(waiting.size(), 2u);
    // A photo the review uploader kept: a review shows only those.
    store->changeState([](DemoState& state) {
        state.section("appraise")["pictures"] = Json::array({ Json {
            { "user", "tulo_demo" }, { "picture", Json::binary_t(std::vector<uint8_t> { 0xFF, 0xD8, 0xFF }) } } });
    });
    const std::string photo = "https://m.tulo.example/pictures/review/upload.jpg?id=1";
    for (size_t index = 0; index < 2; ++index) {
        Json review { { "userReviewId", waiting[index].value("userReviewId", "") },
            { "goodsNo", waiting[index].value("goodsNo", "") }, { "summary", "收到了，和图片一样" }, { "score", 5 } };
        if (index == 0)
            review["sharePicturePath"] = photo;
        ASSERT_EQ(call("/product/userOrderGoodsComment.jsp", review).value("isSuccess", ""), "Y");
    }
    auto after = feed();
    ASSERT_EQ(after.size(), before.size() + 1);
    expectCountsAgree(after);
    const auto& mine = after[0];
    EXPECT_EQ(mine.value("userName", ""), "t***o");
    EXPECT_EQ(mine.value("content", ""), "收到了，和图片一样");
    EXPECT_EQ(mine.value("productId", ""), waiting[0].value("goodsNo", ""));
    EXPECT_EQ(mine.value("skuId", ""), waiting[0].value("skuID", ""));
    EXPECT_EQ(mine.value("pictures", Json::array()), Json::array({ photo }));
    EXPECT_EQ(mine.value("replyNum", ""), "0");
    ASSERT_EQ(call("/activities/jxpd/jxpdShareOrderPraise.jsp",
                  { { "shareId", mine.value("shareId", "") }, { "isPraise", true } })
                  .value("isSuccess", ""),
        "Y");
    EXPECT_EQ(feed()[0].value("mobileApproveNum", ""), "1");
}

// Every refunded order, the store's and the run's, shows the same refund wherever it is looked at first: its
// detail names what came back, its refund records add up to that, and its applications say where the refund is.
TEST_F(ReturnsRoutesTest, EveryRefundedOrderShowsItsRefundInItsDetailItsRecordsAndItsApplications)
{
    ASSERT_TRUE(logIn("tulo_demo"));
    struct Row {
        const char* orderId;
        const char* refund;
        const char* state;
    };
    const Row seeded[] = {
        { "5100000109", "3299.00", "退款成功" },
        { "5100000112", "99.00", "退款中" },
        { "5100000106", "499.00", "退款成功" },
        { "5200000303", "99.00", "退款成功" },
    };
    auto tipOf = [](const char* orderId) {
        return call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", orderId } })
            .value(Json::json_pointer("/headInfo/orderHeadInfo/orderStatusTip"), std::string());
    };
    auto check = [&](const Row& row) {
        SCOPED_TRACE(row.orderId);
        EXPECT_EQ(tipOf(row.orderId), std::string("已退款¥") + row.refund + "，详情请在“退款/售后”中查看");
        auto recorded = Decimal::zero();
        for (const auto& record : call("/profile/return/newRefundRecordList.jsp",
                 { { "currentPage",
                     "1" } }).value("refundOrderResult", Json::array()))
            if (record.value("associatedOrderId", "") == row.orderId)
                recorded = recorded + Decimal::fromString(record["refundOrderHistory"].value("refundAmmount", ""));
        EXPECT_EQ(DemoCatalogue::moneyText(recorded), row.refund);
        std::set<std::string> states;
        for (const auto& record : call("/profile/return/newReturnRecordsList.jsp",
                 { { "currentPage",
                     "1" } }).value("returnRequestList", Json::array()))
            if (record.value("returnOrderId", "") == row.orderId && record.value("returnRequestState", "") != "审核通过"
                && record.value("returnRequestState", "") != "待审核")
                states.insert(record.value("returnRequestState", ""));
        EXPECT_EQ(states, std::set<std::string> { row.state });
    };
    // Each detail is the first thing looked at: nothing else priced its returns before.
    for (const auto& row : seeded)
        check(row);

    // The run's return of both pieces of a delivered order, past its review, pick-up, way back and check.
    const auto& goods = DemoCatalogue::cartGoods();
    auto page = call("/profile/return/newGoApplyReturn.jsp",
        { { "orderId", "5200000301" }, { "skuID", goods.at(4 % goods.size()).value("skuID", "") } });
    ASSERT_EQ(applyForReturn(page, "1").value("isSuccess", ""), "Y");
    EXPECT_EQ(tipOf("5200000301"), "");
    Clock::advance(6 * 3600);
    check({ "5200000301", "998.00", "退款成功" });
}
