// The store's seeded history is the demo member's alone: every module's list gives it to `tulo_demo` and to no member
// that starts empty (the fresh member, an account registered in the run), also after a restart; a state file of an
// earlier run that gave the seeds to such a member loses them, but keeps what the member did itself. The extended
// warranties are those the member's orders were bought with.

#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoMember.h"
#include "demo/store/routes/PayKitRoutes.h"

#include "platform/net/HTTPTransferEngine.h"
#include "tests/demo/DemoShopFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr const char* seedsMobileHost = "https://mobile.tulo.example/mobile";
constexpr const char* seedsNewAccount = "13700002481";

class DemoSeedsTest : public DemoShopFixture {
protected:
    DemoSeedsTest()
        : DemoShopFixture("demo-seeds.sqlite3")
    {
    }

    void logIn(const std::string& user)
    {
        session = call("/test/login.jsp", { { "loginName", user } }).value("session", "");
        ASSERT_FALSE(session.empty());
    }
    Json call(const std::string& path, const Json& body = Json::object())
    {
        return postForm(seedsMobileHost + path, body, session);
    }
    Json topUp(const std::string& path)
    {
        auto transfer = topUpTransfer(path, Json());
        transfer.headers.set("Cookie", "SCN=" + session);
        auto reply = Json::parse(HTTPTransferEngine::shared().performSynchronously(transfer).body, nullptr, false);
        return reply.is_object() ? reply.value("body", Json::object()) : Json::object();
    }
    Json air(const std::string& path, const Json& params = Json::object())
    {
        HTTPTransfer transfer { .URL = "https://air.tulo.example/travel_api/" + path, .method = "POST" };
        transfer.headers.set("Cookie", "SCN=" + session);
        transfer.headers.set("Content-Type", "application/json");
        transfer.body = Json { { "data", params.dump() } }.dump();
        auto reply = Json::parse(HTTPTransferEngine::shared().performSynchronously(transfer).body, nullptr, false);
        return reply.is_object() ? reply.value("data", Json()) : Json();
    }
    Json cinema(const std::string& method, Json params, const std::string& profileID)
    {
        auto reply = postForm("https://cinema.tulo.example/virtual/platform/api.ashx",
            cinemaEnvelope(method, std::move(params), profileID), session);
        if (reply.value("isSuccess", "") != "Y")
            return Json();
        return Json::parse(reply.value("data", "null"), nullptr, false);
    }
    static size_t sizeOf(const Json& list) { return list.is_array() ? list.size() : 0; }

    struct Member {
        const char* user;
        const char* profileID; // The cinema service's id of the member.
        bool holdsSeeds;
    };
    static constexpr Member members[] = {
        { "tulo_demo", "D100000001", true },
        { "tulo_fresh", "D100000002", false },
        { seedsNewAccount, "R13700002481", false },
    };
    struct Module {
        const char* name;
        std::function<size_t(const Member&)> count;
    };
    std::vector<Module> modules()
    {
        return {
            { "favourite goods",
                [&](const Member&) {
                    return sizeOf(
                        call("/profile/userCollectionList.jsp", { { "currentPage", "1" }, { "pageSize", "50" } })
                            .value("goodsList", Json()));
                } },
            { "favourite shops",
                [&](const Member&) {
                    return static_cast<size_t>(std::stoll(call("/profile/mall/shopUserCollectionList.jsp",
                        { { "currentPage", "1" },
                            { "pageSize", "5" } }).value("totalCount", "0")));
                } },
            { "gifts sent",
                [&](const Member&) {
                    return sizeOf(call("/profile/sendgift/sendGiftOrderList.jsp",
                        { { "pageSize",
                            50 } }).value("sendGiftList", Json()));
                } },
            { "gifts received",
                [&](const Member&) {
                    return sizeOf(call("/profile/sendgift/receiveGiftOrderList.jsp",
                        { { "pageSize",
                            50 } }).value("receiveGiftList", Json()));
                } },
            { "addresses",
                [&](const Member&) { return sizeOf(call("/profile/addressList.jsp").value("addressList", Json())); } },
            { "reservations",
                [&](const Member&) {
                    return sizeOf(call("/profile/reserve/userReserveGoodsList.jsp",
                        { { "pageSize",
                            50 } }).value("goodsList", Json()));
                } },
            { "questions",
                [&](const Member&) {
                    return sizeOf(
                        call("/profile/goodsQuestionList.jsp", { { "pageSize", 50 } }).value("quesArray", Json()));
                } },
            // A contract is the member's once its order is paid: the seeded television's order waits for its payment.
            { "warranties",
                [&](const Member& member) {
                    store->changeState(
                        [&](DemoState& state) { demoPayKitsMarkPaid(state, member.user, "5100000101"); });
                    return sizeOf(
                        call("/profile/myWarrantyOrder.jsp", { { "currentPage", 1 } }).value("warranty", Json()));
                } },
            { "tags",
                [&](const Member&) { return sizeOf(call("/profile/userTagRealtime.jsp").value("tagList", Json())); } },
            { "cart",
                [&](const Member&) {
                    return static_cast<size_t>(call("/order/cart/cartCountQuery.jsp").value("totalCount", 0LL));
                } },
            { "phone top-ups",
                [&](const Member&) {
                    return sizeOf(topUp("recharge/v3/app/mtorderlst?len=50&pg=1").value("olst", Json()));
                } },
            { "data top-ups",
                [&](const Member&) {
                    return sizeOf(topUp("recharge/v3/app/dtorderlst?len=50&pg=1").value("olst", Json()));
                } },
            { "game cards",
                [&](const Member&) { return sizeOf(topUp("gamecard/v1/app/orderlst?len=50").value("olst", Json())); } },
            { "air orders",
                [&](const Member&) {
                    return sizeOf(air("orders/dflights/orderSummaries").value("orderSummaries", Json()));
                } },
            { "air passengers", [&](const Member&) { return sizeOf(air("member/certificates/get")); } },
            { "cinema orders",
                [&](const Member& member) {
                    return sizeOf(
                        cinema("order_getList", { { "pageIndex", "1" }, { "pageSize", "50" } }, member.profileID)
                            .value("list", Json()));
                } },
        };
    }

    std::string session;
};

TEST_F(DemoSeedsTest, EveryModuleGivesItsSeedsToTheDemoMemberAlone)
{
    store->changeState(
        [](DemoState& state) { state.section("registration")["accounts"][seedsNewAccount] = Json::object(); });
    for (bool isRestarted : { false, true }) {
        if (isRestarted)
            start();
        for (const auto& member : members) {
            logIn(member.user);
            for (const auto& module : modules()) {
                SCOPED_TRACE(std::string(member.user) + ", " + module.name + (isRestarted ? ", after a restart" : ""));
                auto count = module.count(member);
                if (member.holdsSeeds)
                    EXPECT_GT(count, 0U);
                else
                    EXPECT_EQ(count, 0U);
            }
        }
    }
}

TEST_F(DemoSeedsTest, AnEarlierRunsSeedsOfAMemberThatStartsEmptyGoButWhatItDidItselfStays)
{
    // The demo member's seeds, as an earlier run made them for every member alike.
    logIn("tulo_demo");
    for (const auto& module : modules())
        module.count(members[0]);
    // Each row: the modules it counts, how the earlier run's file gave the fresh member the seeds and what the
    // member did itself, how many of the records are the member's own, then what the member does next (checking what
    // else shows) and how many are its own after that on the next start.
    struct Row {
        std::vector<std::string> modules;
        std::function<void(DemoState&)> earlierRun;
        size_t own;
        std::function<void()> then;
        size_t ownLater;
    };
    std::vector<Row> rows {
        { { "favourite goods" },
            [](DemoState& state) {
                // The member kept a goods of its own.
                state.section("favourites")["users"]["tulo_fresh"] = Json::array({
                    { { "goodsNo", "P1011" }, { "skuID", "1011001" }, { "favoriteId", "FAV1" },
                        { "collectionTime", "2026-12-29 10:00:00" } },
                    { { "goodsNo", "P1012" }, { "skuID", "1012001" }, { "favoriteId", "FAV2" } },
                    { { "goodsNo", "P1003" }, { "skuID", "1003001" }, { "favoriteId", "FAV14" },
                        { "collectionTime", "2026-12-30 15:42:07" } },
                });
            },
            1,
            [&] {
                auto goods = call("/profile/userCollectionList.jsp", { { "currentPage", "1" }, { "pageSize", "50" } })
                                 .value("goodsList", Json::array());
                EXPECT_EQ(goods.size() == 1 ? goods[0].value("skuID", "") : goods.dump(), "1003001");
                // What the member keeps from now on stays, also the same goods again.
                EXPECT_EQ(call("/profile/addUserCollection.jsp", { { "goodsNo", "P1011" }, { "skuID", "1011001" } })
                              .value("isSuccess", ""),
                    "Y");
            },
            2 },
        { { "addresses" },
            [](DemoState& state) {
                // The member edited one address.
                state.section("addressBook")["tulo_fresh"] = { { "nextId", 4 },
                    { "addresses",
                        Json::array({ { { "id", "1" }, { "name", "张三" }, { "mobile", "13812345678" },
                                          { "address", "建国路1号" }, { "createTime", "2026-11-30 10:00:00" },
                                          { "modifyTime", "2026-11-30 10:00:00" } },
                            { { "id", "2" }, { "name", "李四" }, { "mobile", "13900001234" },
                                { "address", "东三环中路7号" }, { "createTime", "2026-12-30 09:00:00" },
                                { "modifyTime", "2026-12-30 09:00:00" } } }) },
                    { "checkout",
                        { { "id", "1" }, { "name", "张三" }, { "mobile", "13812345678" }, { "address", "建国路1号" },
                            { "createTime", "2026-11-30 10:00:00" }, { "modifyTime", "2026-11-30 10:00:00" } } } };
            },
            1,
            [&] {
                auto addresses = call("/profile/addressList.jsp").value("addressList", Json::array());
                EXPECT_EQ(addresses.size() == 1 ? addresses[0].value("mobile", "") : addresses.dump(), "139****1234")
                    << "the address the member edited is its own";
            },
            1 },
        { { "air passengers" },
            [](DemoState& state) {
                // The member renamed a seeded passenger and added one.
                auto& members = state.section("airPassengers");
                auto mine = members["tulo_demo"];
                mine.erase("ownOnly");
                mine["list"][1]["certName"] = "李思";
                mine["list"].push_back({ { "certId", 4 }, { "certName", "王芳" }, { "certType", 1 },
                    { "certNum", "110101199001011238" }, { "birthDay", "1990-01-01" } });
                mine["next"] = 5;
                members["tulo_fresh"] = mine;
            },
            2, nullptr, 2 },
        { { "air orders" },
            [](DemoState& state) {
                // The member paid a seeded order (its payment stays, and the order with it) and booked a trip of its
                // own, with its contact.
                auto& booking = state.section("airBooking");
                booking["seeded"]["tulo_fresh"] = true;
                Json seeds = Json::array();
                for (const auto& [identifier, order] : booking["orders"].items())
                    if (order.value("user", "") == "tulo_demo")
                        seeds.push_back(order);
                auto next = booking.value("nextOrder", 1LL);
                auto add = [&](Json order) {
                    order["user"] = "tulo_fresh";
                    char identifier[32];
                    std::snprintf(identifier, sizeof identifier, "JP%08lld", next++);
                    booking["orders"][identifier] = std::move(order);
                };
                seeds.back()["status"] = 2;
                seeds.back()["paidAt"] = seeds.back().value("orderTime", 0LL) + 60;
                for (const auto& seed : seeds)
                    add(seed);
                auto own = seeds.at(0);
                own["contact"] = { { "name", "王芳" }, { "phone", "13700002481" } };
                own["orderTime"] = own.value("orderTime", 0LL) + 600;
                add(own);
                booking["nextOrder"] = next;
            },
            2, nullptr, 2 },
        { { "cart" },
            [](DemoState& state) {
                // The member raised the count of the first line and let the others be.
                auto cart = state.section("cart")["users"]["tulo_demo"];
                cart["lines"][0]["count"] = 7;
                state.section("cart")["users"]["tulo_fresh"] = cart;
            },
            7,
            [&] {
                // A line the member puts there from now on stays, also one just as a seeded line was.
                EXPECT_EQ(
                    call("/order/cart/cartAdd.jsp", { { "skuID", "1000002" }, { "number", 2 } }).value("isSubmit", ""),
                    "Y");
            },
            10 }, // Seven, and two routers with their cable.
        { { "phone top-ups", "data top-ups", "game cards" },
            [](DemoState& state) {
                // The member topped up the sample number once itself.
                auto& topUp = state.section("topUp");
                auto orders = topUp["orders"]["tulo_demo"];
                // An earlier run's phone and data samples topped up the store's sample number.
                for (auto& order : orders)
                    if (order.value("orderSource", "") != "10")
                        order["pn"] = 13900005555LL;
                for (const auto* key : { "seeded", "gameSeeded" })
                    topUp[key]["tulo_fresh"] = true;
                auto own = orders.at(0);
                own["oid"] = "MC" + own.value("oid", std::string()).substr(2, 8) + "001";
                orders.push_back(own);
                topUp["orders"]["tulo_fresh"] = orders;
            },
            1, nullptr, 1 },
    };
    auto countOf = [&](const Row& row) {
        size_t count = 0;
        for (const auto& module : modules())
            if (std::find(row.modules.begin(), row.modules.end(), module.name) != row.modules.end())
                count += module.count(members[1]);
        return count;
    };
    store->changeState([&](DemoState& state) {
        for (const auto& row : rows)
            row.earlierRun(state);
    });
    restartFromEarlierRun();
    logIn("tulo_fresh");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.modules[0]);
        EXPECT_EQ(countOf(row), row.own);
        if (row.then)
            row.then();
    }
    // Once mended, the member's lists are its own: what it did since stays on the next start.
    start();
    logIn("tulo_fresh");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.modules[0] + ", after a restart");
        EXPECT_EQ(countOf(row), row.ownLater);
    }
}

TEST_F(DemoSeedsTest, TheWarrantiesAreThoseTheMembersOrdersWereBoughtWith)
{
    logIn("tulo_demo");
    auto warranties = [&] {
        return call("/profile/myWarrantyOrder.jsp", { { "currentPage", 1 } }).value("warranty", Json::array());
    };
    EXPECT_TRUE(warranties().empty()) << "the television's order is not paid yet";
    store->changeState([](DemoState& state) { demoPayKitsMarkPaid(state, "tulo_demo", "5100000101"); });
    auto paid = warranties();
    ASSERT_EQ(paid.size(), 1U) << paid.dump();
    const auto& contract = paid[0];
    EXPECT_EQ(contract.value("orderId", ""), "5100000101");
    EXPECT_EQ(contract.value("warrantyProductName", ""), "电视延保2年");
    EXPECT_EQ(contract.value("warrantyContraceNo", ""), "YB510000010101");
    // The contract names the goods line its order bought it with, as the order's detail shows that line.
    auto detail = call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", "5100000101" } });
    std::string lineWithWarranty;
    std::function<void(const Json&)> find = [&](const Json& value) {
        if (value.is_object()) {
            if (value.contains("extendedWarranty") && value["extendedWarranty"].is_array()
                && !value["extendedWarranty"].empty())
                lineWithWarranty = value.value("name", value.value("prodName", ""));
            for (const auto& [key, each] : value.items())
                find(each);
        } else if (value.is_array()) {
            for (const auto& each : value)
                find(each);
        }
    };
    find(detail);
    EXPECT_EQ(contract.value("mainProductName", ""), lineWithWarranty) << detail.dump().substr(0, 400);
    EXPECT_FALSE(lineWithWarranty.empty());
}

}
