// The account centre's reservations and consultation replies. The reservations are the goods of the
// reservation-purchase list the member reserved, in the phases their goods pages show; the user has asked 12
// questions about goods, 7 about the goods itself and 5 about after-sales, 8 of them answered. Both page by ten. A
// new account has neither, only the goods it books on the reservation-purchase list and the questions it asks on
// goods pages.

#include "demo/store/DemoClock.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoMember.h"
#include "demo/store/routes/DemoQuestions.h"
#include "demo/store/routes/RushBuyRoutes.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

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
    // A new account has reserved nothing and asked nothing before the run.
    store.route("POST", "/mobile/profile/reserve/userReserveGoodsList.jsp", DemoStore::Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto body = call.body();
            auto page = std::max(1LL, DemoJson::number(body, "currentPage", 1));
            auto size = std::max(1LL, DemoJson::number(body, "pageSize", 10));
            auto all = RushBuyDemo::reservationsBooked(call, state);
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
