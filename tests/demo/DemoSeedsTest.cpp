// The store's seeded history is the demo member's alone: every module's list gives it to `tulo_demo` and to no member
// that starts empty (the fresh member, an account registered in the run), also after a restart; a state file of an
// earlier run that gave the seeds to such a member loses them, but keeps what the member did itself. The extended
// warranties are those the member's orders were bought with.

#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoMember.h"

#include "platform/net/HTTPTransferEngine.h"
#include "tests/demo/DemoShopFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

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
                    return sizeOf(call("/profile/userCollectionList.jsp", { { "currentPage", "1" }, { "pageSize", "50" } })
                                      .value("goodsList", Json()));
                } },
            { "favourite shops",
                [&](const Member&) {
                    return static_cast<size_t>(std::stoll(
                        call("/profile/mall/shopUserCollectionList.jsp", { { "currentPage", "1" }, { "pageSize", "5" } })
                            .value("totalCount", "0")));
                } },
            { "gifts sent",
                [&](const Member&) {
                    return sizeOf(
                        call("/profile/sendgift/sendGiftOrderList.jsp", { { "pageSize", 50 } }).value("sendGiftList", Json()));
                } },
            { "gifts received",
                [&](const Member&) {
                    return sizeOf(call("/profile/sendgift/receiveGiftOrderList.jsp", { { "pageSize", 50 } })
                                      .value("receiveGiftList", Json()));
                } },
            { "addresses", [&](const Member&) { return sizeOf(call("/profile/addressList.jsp").value("addressList", Json())); } },
            { "reservations",
                [&](const Member&) {
                    return sizeOf(call("/profile/reserve/userReserveGoodsList.jsp", { { "pageSize", 50 } })
                                      .value("goodsList", Json()));
                } },
            { "questions",
                [&](const Member&) {
                    return sizeOf(call("/profile/goodsQuestionList.jsp", { { "pageSize", 50 } }).value("quesArray", Json()));
                } },
            { "warranties",
                [&](const Member&) {
                    return sizeOf(call("/profile/myWarrantyOrder.jsp", { { "currentPage", 1 } }).value("warranty", Json()));
                } },
            { "tags", [&](const Member&) { return sizeOf(call("/profile/userTagRealtime.jsp").value("tagList", Json())); } },
            { "cart",
                [&](const Member&) {
                    return static_cast<size_t>(call("/order/cart/cartCountQuery.jsp").value("totalCount", 0LL));
                } },
            { "phone top-ups",
                [&](const Member&) { return sizeOf(topUp("recharge/v3/app/mtorderlst?len=50&pg=1").value("olst", Json())); } },
            { "data top-ups",
                [&](const Member&) { return sizeOf(topUp("recharge/v3/app/dtorderlst?len=50&pg=1").value("olst", Json())); } },
            { "game cards",
                [&](const Member&) { return sizeOf(topUp("gamecard/v1/app/orderlst?len=50").value("olst", Json())); } },
            { "air orders",
                [&](const Member&) {
                    return sizeOf(air("orders/dflights/orderSummaries").value("orderSummaries", Json()));
                } },
            { "air passengers", [&](const Member&) { return sizeOf(air("member/certificates/get")); } },
            { "cinema orders",
                [&](const Member& member) {
                    return sizeOf(cinema("order_getList", { { "pageIndex", "1" }, { "pageSize", "50" } }, member.profileID)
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
    // A state file of an earlier run seeded the fresh member's favourites and address book as the demo member's, and
    // the member then kept a goods of its own, unfollowed no shop and edited one address.
    store->changeState([](DemoState& state) {
        auto& favourites = state.section("favourites");
        favourites["users"]["tulo_fresh"] = Json::array({
            { { "goodsNo", "P1011" }, { "skuID", "1011001" }, { "favoriteId", "FAV1" },
                { "collectionTime", "2026-12-29 10:00:00" } },
            { { "goodsNo", "P1012" }, { "skuID", "1012001" }, { "favoriteId", "FAV2" } },
            { { "goodsNo", "P1003" }, { "skuID", "1003001" }, { "favoriteId", "FAV14" },
                { "collectionTime", "2026-12-30 15:42:07" } },
        });
        state.section("addressBook")["tulo_fresh"] = { { "nextId", 4 },
            { "addresses",
                Json::array({ { { "id", "1" }, { "name", "张三" }, { "mobile", "13812345678" }, { "address", "建国路1号" },
                                  { "createTime", "2026-11-30 10:00:00" }, { "modifyTime", "2026-11-30 10:00:00" } },
                    { { "id", "2" }, { "name", "李四" }, { "mobile", "13900001234" }, { "address", "东三环中路7号" },
                        { "createTime", "2026-12-30 09:00:00" }, { "modifyTime", "2026-12-30 09:00:00" } } }) },
            { "checkout", { { "id", "1" }, { "name", "张三" }, { "mobile", "13812345678" }, { "address", "建国路1号" },
                              { "createTime", "2026-11-30 10:00:00" }, { "modifyTime", "2026-11-30 10:00:00" } } } };
    });
    start();
    logIn("tulo_fresh");
    auto goods = call("/profile/userCollectionList.jsp", { { "currentPage", "1" }, { "pageSize", "50" } })
                     .value("goodsList", Json::array());
    ASSERT_EQ(goods.size(), 1U) << goods.dump();
    EXPECT_EQ(goods[0].value("skuID", ""), "1003001");
    auto addresses = call("/profile/addressList.jsp").value("addressList", Json::array());
    ASSERT_EQ(addresses.size(), 1U) << addresses.dump();
    EXPECT_EQ(addresses[0].value("mobile", ""), "139****1234") << "the address the member edited is its own";
    // What the member keeps from now on stays, also the same goods again.
    EXPECT_EQ(call("/profile/addUserCollection.jsp", { { "goodsNo", "P1011" }, { "skuID", "1011001" } })
                  .value("isSuccess", ""),
        "Y");
    start();
    logIn("tulo_fresh");
    EXPECT_EQ(sizeOf(call("/profile/userCollectionList.jsp", { { "currentPage", "1" }, { "pageSize", "50" } })
                         .value("goodsList", Json())),
        2U);
    EXPECT_EQ(sizeOf(call("/profile/addressList.jsp").value("addressList", Json())), 1U);
}

TEST_F(DemoSeedsTest, TheWarrantiesAreThoseTheMembersOrdersWereBoughtWith)
{
    logIn("tulo_demo");
    auto warranties = call("/profile/myWarrantyOrder.jsp", { { "currentPage", 1 } }).value("warranty", Json::array());
    ASSERT_EQ(warranties.size(), 1U) << warranties.dump();
    const auto& contract = warranties[0];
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
