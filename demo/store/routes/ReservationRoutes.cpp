// The account centre's reservations and consultation replies. The user has reserved 12 goods for rush buys: four
// waiting, four running (one of them refused by the cart), three ended and one bought, with an order of the list;
// and has asked 12 questions about goods, 7 about the goods itself and 5 about after-sales, 8 of them answered.
// Both page by ten. A new account has neither, only the goods it books on the reservation-purchase list and the
// questions it asks on goods pages.

#include "demo/store/DemoClock.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoMember.h"
#include "demo/store/routes/DemoQuestions.h"
#include "demo/store/routes/RushBuyRoutes.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

constexpr int reservationDemoCount = 12;
// A shipped order of the order list.
constexpr const char* reservationDemoOrderId = "5100000104";

// When a reservation's rush starts, at ten on the app's clock by its phase: one still taking reservations starts
// on a later day, a running rush started this morning or yesterday, and an ended one days ago.
long long reservationDemoStart(int index, const std::string& sale)
{
    double day = sale == "1" ? 1 + index % 3 : sale == "2" ? -(index % 2) : -3 - index;
    auto start = DemoClock::dayStart(day) + 10 * 3600;
    // Before ten today a rush of today has not begun yet: it started yesterday.
    if (sale == "2" && start > DemoClock::now())
        start -= DemoClock::daySeconds;
    return static_cast<long long>(start);
}

// The cart's goods that it takes, and one that it refuses.
std::vector<const Json*> reservationDemoGoods(bool refused)
{
    std::vector<const Json*> chosen;
    for (const auto& goods : DemoCatalogue::cartGoods()) {
        if (goods.contains("refuse") == refused && goods.contains("goodsNo") && goods.contains("skuID"))
            chosen.push_back(&goods);
    }
    return chosen;
}

Json reservationDemoList()
{
    auto taken = reservationDemoGoods(false);
    auto refused = reservationDemoGoods(true);
    // user state, sale state.
    static const std::pair<const char*, const char*> states[reservationDemoCount]
        = { { "1", "2" }, { "1", "2" }, { "1", "1" }, { "2", "3" }, { "1", "3" }, { "1", "1" }, { "1", "2" },
              { "1", "3" }, { "1", "1" }, { "1", "2" }, { "1", "3" }, { "1", "1" } };
    Json list = Json::array();
    for (int index = 0; index < reservationDemoCount && !taken.empty(); ++index) {
        const Json& goods = index == 1 && !refused.empty() ? *refused.front() : *taken[index % taken.size()];
        auto [user, sale] = states[index];
        long long start = reservationDemoStart(index, sale);
        list.push_back({ { "id", "YY" + std::to_string(index + 1) }, { "productId", DemoJson::text(goods, "goodsNo") },
            { "skuId", DemoJson::text(goods, "skuID") }, { "skuName", DemoJson::text(goods, "skuName") },
            { "productImagePath", DemoJson::text(goods, "picture") }, { "salePrice", DemoJson::text(goods, "price") },
            { "reserveState", sale }, { "userReserveState", user },
            { "orderId", std::string(user) == "2" ? reservationDemoOrderId : "" },
            { "reserveTime", std::to_string(start - 3 * 86400) }, { "rushbuyStartTime", std::to_string(start) } });
    }
    return list;
}

// The entries of the page, ten to a page from page 1.
Json demoPage(const Json& all, long long page, long long size)
{
    Json chosen = Json::array();
    for (auto index = (page - 1) * size;
         index >= 0 && index < page * size && index < static_cast<long long>(all.size()); ++index)
        chosen.push_back(all[static_cast<size_t>(index)]);
    return chosen;
}

}

DEMO_STORE_ROUTES(reservation)
{
    // A new account has reserved nothing and asked nothing: the lists are the demo member's.
    store.route("POST", "/mobile/profile/reserve/userReserveGoodsList.jsp", DemoStore::Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto body = call.body();
            auto page = std::max(1LL, DemoJson::number(body, "currentPage", 1));
            auto size = std::max(1LL, DemoJson::number(body, "pageSize", 10));
            // The goods the member booked on the reservation-purchase list come first.
            auto all = RushBuyDemo::reservationsBooked(call, state);
            if (!DemoMember::isNew(state, call.user))
                for (auto& reservation : reservationDemoList())
                    all.push_back(std::move(reservation));
            return DemoReply::json({ { "isSuccess", "Y" }, { "goodsList", demoPage(all, page, size) } });
        });
    store.route("POST", "/mobile/profile/goodsQuestionList.jsp", DemoStore::Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto body = call.body();
            auto page = std::max(1LL, DemoJson::number(body, "currentPage", 1));
            auto size = std::max(1LL, DemoJson::number(body, "pageSize", 10));
            auto category = DemoJson::number(body, "categoryId", 0);
            auto status = DemoJson::number(body, "returnStatus", 0);
            Json chosen = Json::array();
            auto asked = DemoQuestions::askedBy(state, call.user);
            for (const auto& question : asked) {
                if (category != 0 && DemoJson::integer(question, "categoryId", 0) != category)
                    continue;
                bool isReplied = question.value("returnStatus", "") == "Y";
                if ((status == 1 && !isReplied) || (status == 2 && isReplied))
                    continue;
                chosen.push_back(question);
            }
            Json types = Json::array({ { { "categoryName", "全部类型" }, { "categoryId", 0 } },
                { { "categoryName", "商品咨询" }, { "categoryId", 1 } },
                { { "categoryName", "售后咨询" }, { "categoryId", 2 } } });
            return DemoReply::json(
                { { "isSuccess", "Y" }, { "quesArray", demoPage(chosen, page, size) }, { "quesTypeArray", types } });
        });
}
