// A state file written before the records' shape had versions is brought to the current shape once, at the store's
// first call, and saved with the current version: the pages then show what they showed of it before, and a file
// already at the current version is read as it stands.

#include "DemoShopFixture.h"

#include "demo/store/DemoClock.h"
#include "demo/store/DemoStateFile.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoOverseas.h"

#include "platform/core/Clock.h"
#include "platform/core/Decimal.h"

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

namespace {

// The records a run before versions kept, small, in the older shapes the store brings up to date: the demo member's
// order list without its older completed orders, its pick-up order without the way it goes, its overseas order taxed a
// flat 30.00, a gift listed as an order and its three-package order among the older list's own; its after-sales records
// with the address book's phone in a step written to the second, a button the store has no road behind and an
// exchange's end on a return; a kept goods without its time; the guest's cart with a seeded line; a bet without a
// deadline, count or draw; and the fresh member given the demo member's orders, applications, pending refund and a
// seeded goods. "DEADLINE" stands for a moment an hour ahead of the test's clock.
constexpr const char* earlierRunState = R"({
  "orderlist": {
    "tulo_demo": [
      { "orderId": "5100000101", "state": "unpaid", "ordertype": "1", "isShip": "N", "submitTime": "2025-12-30 10:00:00",
        "orderTotalAmount": "59.00", "restAmmount": "59.00", "orderPayType": "在线支付", "deadline": "DEADLINE",
        "orderProducts": [], "ships": [] },
      { "orderId": "5100000108", "state": "unpaid", "ordertype": "1", "isShip": "N", "submitTime": "2025-12-30 10:00:00",
        "tax": "30.00", "orderTotalAmount": "268.00", "restAmmount": "268.00", "orderPayType": "在线支付",
        "deadline": "DEADLINE", "orderProducts": [], "ships": [] },
      { "orderId": "GS1001", "state": "unpaid", "ordertype": "1", "isShip": "N", "orderProducts": [], "ships": [] }
    ],
    "tulo_fresh": [
      { "orderId": "5100000103", "state": "completed", "ordertype": "1", "isShip": "N", "orderProducts": [],
        "ships": [] }
    ]
  },
  "olderorderlist": {
    "tulo_demo": [
      { "orderId": "5100000201", "state": "shipped", "ordertype": "1", "isShip": "Y", "orderProducts": [],
        "ships": [ { "shipId": "6100000201", "state": "shipped", "shipProducts": [] },
                   { "shipId": "6100000202", "state": "completed", "shipProducts": [] } ] }
    ]
  },
  "orders": {
    "tulo_demo": [
      { "orderId": "5100000108", "isSeed": true, "payAmount": "268.00", "orderAmount": "268.00",
        "deadline": "DEADLINE" },
      { "orderId": "GS1001", "isSeed": true, "isGift": true, "payAmount": "499.00", "orderAmount": "499.00",
        "deadline": "DEADLINE" }
    ],
    "tulo_fresh": [ { "orderId": "5100000103", "isSeed": true, "payAmount": "59.00" } ]
  },
  "favourites": {
    "users": {
      "tulo_demo": [ { "goodsNo": "P1003", "skuID": "1003001", "favoriteId": "FAV9" } ],
      "tulo_fresh": [ { "goodsNo": "P1011", "skuID": "1011001", "favoriteId": "FAV1",
                        "collectionTime": "2026-12-29 10:00:00" } ]
    }
  },
  "cart": { "guest": { "lines": [ { "skuID": "1000004", "count": 1, "selected": true } ] } },
  "lottery": { "orderCount": 1,
               "orders": { "CP2026121700001": { "user": "tulo_demo", "payAmount": "8.00", "balancePaid": "0.00" } } },
  "returns": {
    "tulo_demo": {
      "seedApplications": [
        { "returnRequestId": "6200000101", "returnType": "1", "state": "审核通过", "time": "2026-12-29 10:12:00",
          "submittedAt": 1798500000, "approvedAt": 1798507200, "returnMethod": "2",
          "buttons": [ "进度查询", "邮费返现", "联系客服" ],
          "history": [
            { "historyName": "审核通过", "historyDes": "审核通过，请寄回商品并填写物流信息，客服电话13812345678",
              "historyDateTimeStr": "2026-12-29 12:12:31" },
            { "historyName": "提交申请", "historyDes": "您的售后申请已提交，等待审核",
              "historyDateTimeStr": "2026-12-29 10:12:00" } ] },
        { "returnRequestId": "6200000103", "returnType": "1", "state": "已完成", "time": "2026-11-05 09:00:00",
          "buttons": [ "进度查询", "邮费返现", "查看物流", "再次申请" ] }
      ]
    },
    "tulo_fresh": {
      "seedApplications": [
        { "returnRequestId": "6200000102", "returnType": "2", "state": "待审核", "time": "2026-11-21 16:40:00",
          "buttons": [ "进度查询", "取消申请" ] } ],
      "balanceRefunds": { "7100000102": { "orderId": "5100000112", "amount": "99.00", "completesAt": 0,
                                          "paid": false } }
    }
  }
})";

class DemoStateMigrationTest : public DemoShopMemberFixture {
protected:
    DemoStateMigrationTest()
        : DemoShopMemberFixture("demo-state-migration.sqlite3")
    {
    }

    // The store started on a file holding those records (or others), at that version.
    void startOnFile(int version, std::string text = earlierRunState)
    {
        store.reset();
        for (const char* suffix : { "", "-wal", "-shm", "-journal" })
            std::filesystem::remove(stateFile + suffix);
        auto deadline = std::to_string(static_cast<long long>(Clock::now()) + 3600);
        for (auto at = text.find("\"DEADLINE\""); at != std::string::npos; at = text.find("\"DEADLINE\""))
            text.replace(at, std::strlen("\"DEADLINE\""), deadline);
        auto kept = Json::parse(text);
        std::map<std::string, Json> sections;
        for (const auto& [name, value] : kept.items())
            sections[name] = value;
        auto file = DemoStateFile::open(stateFile);
        ASSERT_TRUE(file && file->save(sections, std::nullopt, version));
        file.reset();
        start();
    }

    int fileVersion()
    {
        auto file = DemoStateFile::open(stateFile);
        return file ? file->version() : -1;
    }

    std::set<std::string> listed(const char* path, long long status = 1)
    {
        std::set<std::string> ids;
        auto list = call(path, { { "orderStatus", status }, { "pageSize", 100 }, { "currentPage", 1 } });
        for (const auto& order : list.value("orderlist", Json::array()))
            ids.insert(order.value("orderId", ""));
        return ids;
    }

    std::string betState()
    {
        return call("/lottery/queryOrderPayState.jsp", { { "orderId", "CP2026121700001" } }).value("payState", "");
    }

    Json returnRecord(const std::string& id)
    {
        auto list = call("/profile/return/newReturnRecordsList.jsp",
            { { "duration", "0" }, { "returnRequestState", "0" }, { "currentPage", "1" } });
        for (const auto& record : list.value("returnRequestList", Json::array()))
            if (record.value("returnRequestId", "") == id)
                return record;
        return Json::object();
    }
};

// What the pages showed of an earlier run's file, they show after its migration: each row a record the store brought
// up to date and the page that shows it.
TEST_F(DemoStateMigrationTest, AnEarlierRunsFileShowsWhatItShowedBeforeOnEveryPage)
{
    startOnFile(0);
    const auto& overseas = *DemoCatalogue::cartGoodsOfSku("3000001");
    auto price = Decimal::fromString(overseas.value("price", ""));
    auto ruleTotal = DemoCatalogue::moneyText(
        price + DemoOverseas::tariffOf(price, Decimal::fromString(overseas.value("appliedRate", ""))));
    struct Row {
        const char* what;
        const char* member;
        std::function<bool()> holds;
    };
    const Row rows[] = {
        { "the older completed orders join the list", "tulo_demo",
            [this] {
                auto ids = listed("/profile/order/newUserOrderListView.jsp");
                return ids.contains("5200000301") && ids.contains("5200000303");
            } },
        { "the three-package order comes over from the older list", "tulo_demo",
            [this] {
                return listed("/profile/order/newUserOrderListView.jsp").contains("5100000201")
                    && !listed("/profile/order/userOrderListView.jsp").empty();
            } },
        { "a gift is no row of the order list", "tulo_demo",
            [this] { return !listed("/profile/order/newUserOrderListView.jsp").contains("GS1001"); } },
        { "the pick-up order is collected at the store", "tulo_demo",
            [this] {
                return call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", "5100000101" } })
                           .dump()
                           .find("门店自提")
                    != std::string::npos;
            } },
        { "the unpaid order is dated by its deadline", "tulo_demo",
            [this] {
                auto list = call("/profile/order/newUserOrderListView.jsp",
                    { { "orderStatus", 1 }, { "pageSize", 100 }, { "currentPage", 1 } });
                for (const auto& order : list.value("orderlist", Json::array()))
                    if (order.value("orderId", "") == "5100000101")
                        return order.value("submitTime", "").starts_with(DemoClock::text("%Y-%m-%d"));
                return false;
            } },
        { "the overseas order is taxed by the rule at the cashier", "tulo_demo",
            [&] {
                auto cashier = call("/cashier/queryCashierInfoV2.jsp", { { "orderId", "5100000108" } });
                return cashier.value(Json::json_pointer("/cashierHeadInfo/payAmount"), "") == ruleTotal;
            } },
        { "the review's step names the service line, to the minute", "tulo_demo",
            [this] {
                auto history
                    = call("/profile/return/newReturnOrderProgress.jsp", { { "returnRequestId", "6200000101" } })
                          .value("returnRequestHistoryList", Json::array());
                auto text = history.dump();
                return text.find("客服电话18600008200") != std::string::npos
                    && text.find("13812345678") == std::string::npos && text.find("12:12:31") == std::string::npos;
            } },
        { "a return ends refunded and offers only its progress", "tulo_demo",
            [this] {
                auto record = returnRecord("6200000103");
                Json captions = Json::array();
                for (const auto& button : record.value("requestButtonList", Json::array()))
                    captions.push_back(button.value("value", ""));
                return record.value("returnRequestState", "") == "退款成功" && captions == Json::array({ "进度查询" });
            } },
        { "a courier return offers only the buttons the store serves", "tulo_demo",
            [this] {
                Json captions = Json::array();
                for (const auto& button : returnRecord("6200000101").value("requestButtonList", Json::array()))
                    captions.push_back(button.value("value", ""));
                return captions == Json::array({ "进度查询", "邮费返现" });
            } },
        { "a goods kept before the time was noted counts as kept yesterday", "tulo_demo",
            [this] {
                auto goods = call("/profile/userCollectionList.jsp", { { "currentPage", "1" }, { "pageSize", "50" } })
                                 .value("goodsList", Json::array());
                return goods.size() == 1
                    && goods[0].value("collectionTime", "") == DemoClock::day(-1, "%Y-%m-%d 10:00:00");
            } },
        { "the guest's cart holds none of the demo's lines", "",
            [this] { return call("/order/cart/cartCountQuery.jsp").value("totalCount", -1LL) == 0; } },
        { "a bet kept without a deadline waits for its payment", "tulo_demo",
            [this] { return betState() == "unpaid"; } },
        { "the fresh member has none of the store's orders", "tulo_fresh",
            [this] { return listed("/profile/order/newUserOrderListView.jsp").empty(); } },
        { "nor its applications", "tulo_fresh",
            [this] {
                return call("/profile/return/newReturnRecordsList.jsp", { { "currentPage", "1" } })
                    .value("returnRequestList", Json::array())
                    .empty();
            } },
        { "nor its goods", "tulo_fresh",
            [this] {
                return call("/profile/userCollectionList.jsp", { { "currentPage", "1" }, { "pageSize", "50" } })
                    .value("goodsList", Json::array())
                    .empty();
            } },
        { "nor its refund to the balance", "tulo_fresh",
            [this] {
                return call("/profile/return/newRefundRecordList.jsp", { { "currentPage", "1" } })
                           .value("refundOrderResult", Json::array())
                           .empty()
                    && call("/profile/userProfileA.jsp").value("balance", "") == "0.00";
            } },
    };
    for (bool isRestarted : { false, true }) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(row.what) + (isRestarted ? ", after a restart" : ""));
            session.clear();
            if (*row.member)
                logIn(row.member);
            EXPECT_TRUE(row.holds());
        }
        EXPECT_EQ(fileVersion(), DemoState::currentVersion()) << "saved with the current version";
        start();
    }
}

// A file already at the current version is read as it stands: the migration ran once, and the pages read the current
// shape alone (here, the older records as if they were current ones).
TEST_F(DemoStateMigrationTest, AFileAtTheCurrentVersionIsNotMigratedAgain)
{
    startOnFile(DemoState::currentVersion());
    logIn("tulo_demo");
    EXPECT_EQ(call("/cashier/queryCashierInfoV2.jsp", { { "orderId", "5100000108" } })
                  .value(Json::json_pointer("/cashierHeadInfo/payAmount"), ""),
        "268.00");
    auto history = call("/profile/return/newReturnOrderProgress.jsp", { { "returnRequestId", "6200000101" } })
                       .value("returnRequestHistoryList", Json::array());
    EXPECT_NE(history.dump().find("13812345678"), std::string::npos) << history.dump();
    EXPECT_EQ(fileVersion(), DemoState::currentVersion());
}

// A file is brought up to date at the store's first call, on the app's clock as the run has set it by then (a run of
// the app sets the phone's clock after its store started): a bet the migration gives its deadline has its whole time
// to pay from then.
TEST_F(DemoStateMigrationTest, AnEarlierRunsFileIsBroughtUpToDateOnTheAppsClockAtTheFirstCall)
{
    startOnFile(0);
    Clock::advance(2 * 3600);
    logIn("tulo_demo");
    EXPECT_EQ(betState(), "unpaid");
    Clock::advance(3600);
    EXPECT_EQ(betState(), "cancelled") << "its hour to pay ran from the first call";
}

// A file with a record no step can read (a hand-edited one) is read as it stands for the run: the store answers, and
// the file keeps its version for the next run to try again.
TEST_F(DemoStateMigrationTest, AFileNoStepCanReadIsReadAsItStandsAndTriedAgainNextRun)
{
    startOnFile(0, R"({ "crowdfunding": { "orders": [ { "orderNo": "ZCO1", "seeded": "yes" } ] } })");
    logIn("tulo_demo");
    EXPECT_FALSE(call("/profile/order/newUserOrderListView.jsp", { { "orderStatus", 1 } })
                     .value("orderlist", Json::array())
                     .empty());
    EXPECT_EQ(fileVersion(), 0);
}

// A new file takes the current version at the store's first call, so that a later run never takes its records for an
// earlier run's.
TEST_F(DemoStateMigrationTest, ANewFileIsWrittenAtTheCurrentVersion)
{
    logIn("tulo_demo");
    EXPECT_EQ(fileVersion(), DemoState::currentVersion());
    EXPECT_GE(DemoState::currentVersion(), 1);
}

}
