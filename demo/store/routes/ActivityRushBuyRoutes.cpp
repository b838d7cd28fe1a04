// The activity rush-buy goods lists (both paths: the activity list's and the home page's) and the home page's
// limited-time buy. The list has 14 goods in pages of 10 and 4, in every sale state, counting down from the first
// ask in this store: the first starts 65 seconds after it, so a visitor sees it go on sale. The limited-time buy
// has four time groups a day on the store's clock, each selling from its hour to the next group's; the current one
// is the last whose hour has passed, and it comes with the goods of the group asked for.

#include "demo/store/DemoClock.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoActivitySales.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/RushBuyRoutes.h"

#include "platform/core/Clock.h"
#include "platform/core/Decimal.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>

namespace {

constexpr long long activityRushBuyCount = 14;
// Each goods of the home page's limited-time buy sells this many to a member, as its rules say and its page counts.
constexpr long long limitBuyPerPerson = 1;
constexpr long long activityRushBuyPageSize = 10;
// A sale that opens in the run lasts this long.
constexpr long long activityRushBuyLength = 3600;

long long activityRushBuyNow() { return static_cast<long long>(Clock::now()); }

// The moment the goods of this store were first asked for; the delays count from it.
long long activityRushBuyAnchor(DemoState& state)
{
    auto& section = state.section("activityRushBuy");
    if (!section.contains("anchor"))
        section["anchor"] = activityRushBuyNow();
    return DemoJson::integer(section, "anchor", activityRushBuyNow());
}

// When a goods' sale runs: a coming one opens its delay after the first ask and runs an hour; one on sale at the first
// ask closes its delay after it; the others' windows closed before it.
struct ActivityRushBuyWindow {
    long long start;
    long long end;
};

ActivityRushBuyWindow activityRushBuyWindow(long long number, long long anchor)
{
    const long long delays[] = { 65, 3600, 500000 };
    long long due = anchor + delays[number % 3];
    switch (number % 4) {
    case 0:
        return { due, due + activityRushBuyLength };
    case 1:
    case 2:
        return { anchor - activityRushBuyLength, due };
    default:
        return { anchor - 2 * activityRushBuyLength, anchor - activityRushBuyLength };
    }
}

// The limited-time buy's groups: the hours of the store's day they open at, each running until the next one opens.
constexpr int limitBuyHours[] = { 8, 12, 16, 20 };
constexpr int limitBuyGroupCount = std::size(limitBuyHours);
// Each group sells this many goods of the list's numbers: the first group 0 to 2, the next 3 to 5...
constexpr long long limitBuyGroupSize = 3;

// The group that sells now: the last whose hour has passed today, else yesterday's last, until today's first opens.
int limitBuyCurrentGroup(long long now)
{
    auto today = static_cast<long long>(DemoClock::dayStart());
    int current = limitBuyGroupCount - 1;
    for (int index = 0; index < limitBuyGroupCount; ++index)
        if (now >= today + limitBuyHours[index] * 3600LL)
            current = index;
    return current;
}

// A group's window today: from its hour to the next group's. The current group before today's first hour is
// yesterday's last, which runs until that hour.
ActivityRushBuyWindow limitBuyGroupWindow(int index, long long now)
{
    auto today = static_cast<long long>(DemoClock::dayStart());
    bool isOvernight = index == limitBuyGroupCount - 1 && now < today + limitBuyHours[0] * 3600LL;
    auto day = isOvernight ? today - static_cast<long long>(DemoClock::daySeconds) : today;
    long long start = day + limitBuyHours[index] * 3600LL;
    long long end = index + 1 < limitBuyGroupCount ? day + limitBuyHours[index + 1] * 3600LL
                                                   : day + static_cast<long long>(DemoClock::daySeconds)
            + limitBuyHours[0] * 3600LL;
    return { start, end };
}

// The window of a goods of a list by its item id's prefix: the limited-time buy's ("LB-") is its group's.
ActivityRushBuyWindow activityRushBuyWindowOf(const std::string& prefix, long long number, long long anchor)
{
    if (prefix == "LB-")
        return limitBuyGroupWindow(static_cast<int>(number / limitBuyGroupSize), activityRushBuyNow());
    return activityRushBuyWindow(number, anchor);
}

// What the run's members' orders hold of a goods is sold too: at the last piece a goods on sale is sold out. Its state
// follows the store's clock through its window: coming, on sale (or sold out), ended.
Json activityRushBuyEntry(DemoState& store, long long number, long long anchor, const std::string& prefix)
{
    auto window = activityRushBuyWindowOf(prefix, number, anchor);
    auto now = activityRushBuyNow();
    bool isSoldOut = number % 4 == 2;
    long long state = now < window.start ? 0 : now >= window.end ? 3 : isSoldOut ? 2 : 1;
    // The countdown of its present phase, as the lists count it: to its start while coming, to its end while on sale;
    // its end counts from its start, which the lists switch at.
    long long delay = std::max(0LL, (state == 0 ? window.start : window.end) - now);
    long long delayEnd = std::max(0LL, window.end - std::max(now, window.start));
    long long limit = 20 + number * 5;
    auto price = std::to_string(49 + number * 10) + ".90";
    auto listPrice = std::to_string(99 + number * 10) + ".00";
    // Its discount is its price over its list price, in tenths as the rush lists write it, without the "折".
    auto discount = DemoCatalogue::discountText(Decimal::fromString(price), Decimal::fromString(listPrice));
    if (discount.ends_with("折"))
        discount.erase(discount.size() - std::string("折").size());
    auto itemId = prefix + std::to_string(number + 1);
    long long remain = std::max(0LL, (isSoldOut ? 0 : limit - number) - DemoActivitySales::takenOf(store, itemId));
    if (remain == 0 && state == 1)
        state = 2;
    Json entry = { { "rushBuyItemId", itemId }, { "skuName", "抢购好货" + std::to_string(number + 1) + "号" },
        // Each goods its own picture, drawn with its name (scripts/artwork/demo-pictures.tsv).
        { "skuThumbImgUrl", "https://m.tulo.example/pictures/rushbuy/activity" + std::to_string(number) + ".png" },
        { "skuRushBuyPrice", price }, { "skuOriginalPrice", listPrice }, { "discountRate", discount },
        { "limitNum", limit }, { "remainNum", remain }, { "rushBuyState", state }, { "delayTime", delay },
        { "delayEndTime", delayEnd } };
    if (number == 5)
        entry.erase("rushBuyItemId");
    if (number == 6)
        entry.erase("discountRate");
    return entry;
}

DemoReply activityRushBuyPage(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    long long page = std::max(1LL, DemoJson::number(body, "currentPage", 1));
    long long anchor = activityRushBuyAnchor(state);
    Json goods = Json::array();
    for (long long number = (page - 1) * activityRushBuyPageSize;
         number < std::min(page * activityRushBuyPageSize, activityRushBuyCount); ++number)
        goods.push_back(activityRushBuyEntry(state, number, anchor, "AR-"));
    return DemoReply::json({ { "isSuccess", "Y" }, { "activityInfo", { { "activityName", "限时抢购" } } },
        { "rushBuyGoodsList", goods } });
}

}

std::optional<Json> RushBuyDemo::activityGoods(const std::string& itemId, DemoState& state)
{
    auto prefix = itemId.substr(0, 3);
    if ((prefix != "AR-" && prefix != "LB-") || itemId.size() < 4
        || itemId.find_first_not_of("0123456789", 3) != std::string::npos || itemId.size() > 6)
        return std::nullopt;
    long long number = std::stoll(itemId.substr(3)) - 1;
    if (number < 0 || number >= (prefix == "LB-" ? limitBuyGroupCount * limitBuyGroupSize : activityRushBuyCount))
        return std::nullopt;
    return activityRushBuyEntry(state, number, activityRushBuyAnchor(state), prefix);
}

std::optional<long long> RushBuyDemo::activityPersonLimit(const std::string& itemId)
{
    if (itemId.starts_with("LB-"))
        return limitBuyPerPerson;
    return std::nullopt;
}

DEMO_STORE_ROUTES(activityRushBuy)
{
    for (const char* path : { "/mobile/activities/rushbuyActivityGoods.jsp",
             "/mobile/promotion/homepageactivities/activitygoods/rushbuyActivityGoods.jsp" })
        store.route("POST", path, DemoStore::Access::Anyone, activityRushBuyPage);
    store.route("POST", "/mobile/promotion/homepagelimitbuy/homePageLimitbuy.jsp", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState& state) {
            auto body = call.body();
            auto asked = DemoJson::string(body, "timeGroupID");
            long long anchor = activityRushBuyAnchor(state);
            int current = limitBuyCurrentGroup(activityRushBuyNow());
            Json groups = Json::array();
            for (int index = 0; index < limitBuyGroupCount; ++index) {
                std::string id = "TG" + std::to_string(index + 1);
                bool isCurrent = index == current;
                Json goods = Json::array();
                if (asked == id || (asked.empty() && isCurrent)) {
                    for (long long number = 0; number < limitBuyGroupSize; ++number)
                        goods.push_back(
                            activityRushBuyEntry(state, index * limitBuyGroupSize + number, anchor, "LB-"));
                }
                auto hour = std::to_string(limitBuyHours[index]);
                auto name = std::string(hour.size() < 2 ? "0" : "") + hour + ":00";
                groups.push_back({ { "timeGroupName", name }, { "timeGroupID", id },
                    { "isCurrTimeGroup", isCurrent ? "Y" : "N" }, { "rushBuyGoodsList", goods } });
            }
            return DemoReply::json({ { "isSuccess", "Y" },
                { "activityInfo",
                    { { "activityName", "限时抢购" },
                        { "activityDesc",
                            "<p>每个时段限量供应，售完即止。</p><p>每人每件限购" + std::to_string(limitBuyPerPerson)
                                + "件。</p>" } } },
                { "timeGroupList", groups } });
        });
}
