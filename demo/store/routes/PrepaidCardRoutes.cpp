// The demo store's prepaid cards: the member's cards (two usable, one used up, one expired, one frozen), an unbound
// card whose password and captcha come from demo/data/prepaid/prepaidDemo.json (never logged), the cards applied to
// the run's checkout, and the electronic cards of the completed prepaid-card order 5100000112: a texted code, twelve
// cards over two pages (one without a password) and their binding to the member.

#include "demo/store/routes/DemoPrepaid.h"

#include "demo/store/DemoClock.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoMember.h"
#include "demo/store/routes/OrderListData.h"

#include "platform/core/NSFileManager.h"

#include "platform/core/NSFileManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <utility>

namespace {

constexpr const char* prepaidECardOrder = "5100000112";
constexpr long long prepaidECardCount = 12;
constexpr long long prepaidECardPageSize = 10;
constexpr const char* prepaidDemoCardId = "8800000000000158";

const Json& prepaidSettings()
{
    static const Json settings = [] {
        auto bytes = FileIO::readFile(DemoStore::dataFolderFromSettings() + "/prepaid/prepaidDemo.json");
        auto data = bytes ? Json::parse(*bytes, nullptr, false) : Json();
        return data.is_object() ? data : Json::object();
    }();
    return settings;
}

std::string prepaidUnbound(const char* key)
{
    return DemoJson::text(prepaidSettings().value("unboundCard", Json::object()), key);
}

Json prepaidCard(const std::string& id, long long status, const std::string& title, const std::string& remains,
    const std::string& total, const std::string& start, const std::string& end)
{
    return { { "id", id }, { "status", status }, { "title", title }, { "remainsAmount", remains },
        { "totalAmount", total }, { "startDate", start }, { "endDate", end }, { "selected", false } };
}

// A card valid for three years from the day `offsetDays` from today.
std::pair<std::string, std::string> prepaidValidity(double offsetDays)
{
    auto start = DemoClock::day(offsetDays, "%Y.%m.%d");
    return { start, DemoClock::later(start, 36, -1) };
}

// A card number of the member's series: "8800", the series in nine digits and the card's own three ("101"). The seeds'
// owner has series 0; every other member that is given cards has a series of its own, so that no two members hold a
// card of one number.
std::string prepaidNumber(const char* prefix, long long series, const std::string& own)
{
    auto digits = std::to_string(series);
    return prefix + std::string(digits.size() < 9 ? 9 - digits.size() : 0, '0') + digits + own;
}

// Status 1 usable, 2 frozen, 3 used up, 4 expired. Written as of the day the demo card below was bound and placed on
// the app's clock when a member first looks.
Json prepaidSeeds(long long series)
{
    auto id = [series](const char* own) { return prepaidNumber("8800", series, own); };
    return DemoClock::placed(Json::array({
                                 prepaidCard(id("101"), 1, "途洛星点卡", "86.5", "100", "2026.01.01", "2029.12.31"),
                                 prepaidCard(id("102"), 1, "", "200", "200", "2026.06.18", "2029.06.17"),
                                 prepaidCard(id("103"), 3, "途洛星点卡", "0", "50", "2025.01.01", "2028.12.31"),
                                 prepaidCard(id("104"), 4, "途洛星点卡", "12.3", "100", "2022.01.01", "2025.12.31"),
                                 prepaidCard(id("105"), 2, "企业福利卡", "500", "500", "2026.03.01", "2029.02.28"),
                             }),
        "2026-12-18");
}

Json& prepaidCardsOf(const DemoCall& call, DemoState& state)
{
    auto& section = state.section("prepaid");
    auto& mine = section[call.user];
    // A card is money: a member that starts without money (one registered in the run, or a fresh member) holds only
    // the cards it binds.
    if (!mine.is_object()) {
        long long members = 0;
        for (const auto& [user, cards] : section.items())
            members += cards.is_object() ? 1 : 0;
        auto series = call.user == DemoMember::seedOwner ? 0 : members + 1;
        mine = Json { { "cards", DemoMember::startsEmpty(state, call.user) ? Json::array() : prepaidSeeds(series) },
            { "ecards", Json::object() }, { "series", series } };
    }
    return mine;
}

Json& prepaidCardsOf(const std::string& user, DemoState& state)
{
    DemoCall call;
    call.user = user;
    return prepaidCardsOf(call, state);
}

Decimal prepaidDecimal(const Json& card, const char* key)
{
    auto value = Decimal::fromString(DemoJson::text(card, key));
    return value.isNaN() ? Decimal::zero() : value;
}

Json prepaidBody(const DemoCall& call)
{
    auto body = call.body();
    return body.is_object() ? body : Json::object();
}

// The password and captcha check of the balance and binding; nothing when both match.
std::optional<DemoReply> prepaidRefusal(const DemoCall& call)
{
    auto body = prepaidBody(call);
    if (DemoJson::string(body, "captcha") != prepaidUnbound("captcha"))
        return DemoReply::failure("验证码错误");
    if (DemoJson::string(body, "prepaidCardPwd") != prepaidUnbound("password"))
        return DemoReply::failure("卡密码错误，请重新输入");
    return std::nullopt;
}

DemoReply prepaidCardList(const DemoCall& call, DemoState& state)
{
    auto body = prepaidBody(call);
    bool isUsable = DemoJson::text(body, "isUse") != "2";
    auto page = std::max(1LL, DemoJson::number(body, "pageNo", 1));
    auto size = std::max(1LL, DemoJson::number(body, "pageSize", 10));
    Json matching = Json::array();
    for (const auto& card : prepaidCardsOf(call, state)["cards"]) {
        if ((DemoJson::integer(card, "status", 1LL) == 1) == isUsable)
            matching.push_back({ { "status", card["status"] }, { "title", card["title"] },
                { "remainsAmount", card["remainsAmount"] }, { "totalAmount", card["totalAmount"] },
                { "startDate", card["startDate"] }, { "endDate", card["endDate"] } });
    }
    auto total = static_cast<long long>(matching.size());
    Json list = Json::array();
    for (auto index = (page - 1) * size; index < std::min(total, page * size); ++index)
        list.push_back(matching[static_cast<size_t>(index)]);
    return DemoReply::json({ { "isSuccess", "Y" }, { "prepaidCardList", list }, { "totalCount", total },
        { "totalPage", (total + size - 1) / size } });
}

// The member who bound the demo card; "" while it is unbound.
std::string prepaidDemoCardHolder(DemoState& state)
{
    for (const auto& [user, mine] : state.section("prepaid").items()) {
        if (mine.is_object() && mine.value("boundDemoCard", false))
            return user;
    }
    return {};
}

DemoReply prepaidBind(const DemoCall& call, DemoState& state)
{
    if (auto refusal = prepaidRefusal(call))
        return *refusal;
    // The card is one card: bound by a member, it is that member's, and no other account binds it again.
    if (!prepaidDemoCardHolder(state).empty())
        return DemoReply::failure("该星点卡已绑定");
    auto& mine = prepaidCardsOf(call, state);
    mine["boundDemoCard"] = true;
    auto [start, end] = prepaidValidity(0);
    mine["cards"].push_back(prepaidCard(prepaidDemoCardId, 1, "途洛星点卡", prepaidUnbound("remainsAmount"),
        prepaidUnbound("totalAmount"), start, end));
    return DemoReply::json({ { "isSuccess", "Y" } });
}

// What the demo card holds: what its password promises until a member binds it, then what that member's card has
// left after what it paid.
std::string prepaidDemoCardLeft(DemoState& state)
{
    if (auto holder = prepaidDemoCardHolder(state); !holder.empty()) {
        for (const auto& card : prepaidCardsOf(holder, state)["cards"]) {
            if (DemoJson::text(card, "id") == prepaidDemoCardId)
                return DemoJson::text(card, "remainsAmount");
        }
    }
    return prepaidUnbound("remainsAmount");
}

// The checkout's view of the usable cards.
DemoReply prepaidCheckoutCards(const DemoCall& call, DemoState& state)
{
    Json cards = Json::array();
    for (const auto& card : prepaidCardsOf(call, state)["cards"]) {
        if (DemoJson::integer(card, "status", 1LL) != 1)
            continue;
        cards.push_back({ { "ticketId", card["id"] }, { "ticketNo", card["id"] },
            { "balance", DemoCatalogue::moneyText(prepaidDecimal(card, "remainsAmount")) },
            { "amount", DemoJson::text(card, "totalAmount") }, { "startDate", card["startDate"] },
            { "expirationDate", card["endDate"] }, { "selected", card.value("selected", false) ? "Y" : "N" } });
    }
    return DemoReply::json({ { "isSuccess", "Y" }, { "prepaidCards", cards } });
}

DemoReply prepaidUseCard(const DemoCall& call, DemoState& state)
{
    auto body = prepaidBody(call);
    auto id = DemoJson::text(body, "ticketId");
    auto operation = DemoJson::number(body, "operationType", 0);
    for (auto& card : prepaidCardsOf(call, state)["cards"]) {
        if (DemoJson::text(card, "id") != id || DemoJson::integer(card, "status", 1LL) != 1)
            continue;
        if (operation != 1 && operation != 2)
            return DemoReply::failure("操作类型错误");
        card["selected"] = operation == 1;
        return DemoReply::json({ { "isSuccess", "Y" } });
    }
    return DemoReply::failure("星点卡不可用");
}

// The electronic cards of the member's order: card i (from 1) numbered in the member's series, with password "E" and
// eleven digits, except card 7.
Json prepaidECard(long long index, const Json& mine)
{
    auto number = std::to_string(100 + index);
    // Valid from the day of the order (one of the store's own, placed two days before today).
    auto [start, end] = prepaidValidity(-2);
    Json card { { "cardAmount", "100" },
        { "cardCode", prepaidNumber("8900", DemoJson::integer(mine, "series", 0LL), number) }, { "cnStatus", "未绑定" },
        { "startDate", start }, { "endDate", end } };
    if (index != 7)
        card["cardPassword"] = "E7201" + std::string(8 - number.size(), '0') + number + "58";
    return card;
}

// The order of electronic cards, and the caller's own: an account that never bought it (one registered in the run)
// fetches and binds none of its cards.
bool prepaidIsECardOrder(const DemoCall& call, DemoState& state)
{
    if (DemoOrderList::seedOf(DemoJson::text(prepaidBody(call), "orderId")) != prepaidECardOrder)
        return false;
    auto orders = DemoOrderList::allOrders(call, state);
    return std::any_of(orders.begin(), orders.end(),
        [](const Json* order) { return DemoOrderList::seedOf(DemoJson::text(*order, "orderId")) == prepaidECardOrder; });
}

Json prepaidProgress(bool isFetched)
{
    return Json::array({ { { "name", "获取手机验证码" }, { "active", "Y" } },
        { { "name", "获取卡号/卡密" }, { "active", isFetched ? "Y" : "N" } } });
}

DemoReply prepaidECardList(const DemoCall& call, DemoState& state)
{
    if (!prepaidIsECardOrder(call, state))
        return DemoReply::failure("该订单没有电子卡");
    auto code = DemoJson::text(prepaidBody(call), "validateCode");
    if (code.empty() || code != DemoJson::text(prepaidSettings(), "ecardSmsCode"))
        return DemoReply::failure("验证码错误，请重新输入");
    auto& ecards = prepaidCardsOf(call, state)["ecards"];
    ecards["fetched"] = true;
    auto page = std::max(1LL, DemoJson::number(prepaidBody(call), "currentPage", 1));
    Json list = Json::array();
    for (auto index = (page - 1) * prepaidECardPageSize + 1;
         index <= std::min(prepaidECardCount, page * prepaidECardPageSize); ++index) {
        auto card = prepaidECard(index, prepaidCardsOf(call, state));
        if (ecards.value("bound", false))
            card["cnStatus"] = "已绑定";
        list.push_back(card);
    }
    return DemoReply::json({ { "isSuccess", "Y" }, { "ecardBasicInfoList", list },
        { "pageInfo", { { "totalRecords", prepaidECardCount }, { "currentPage", page } } },
        { "isShowEcardBindButton", ecards.value("bound", false) ? "N" : "Y" },
        { "progressNodeList", prepaidProgress(true) } });
}

DemoReply prepaidECardBind(const DemoCall& call, DemoState& state)
{
    if (!prepaidIsECardOrder(call, state))
        return DemoReply::failure("该订单没有电子卡");
    auto& mine = prepaidCardsOf(call, state);
    if (mine["ecards"].value("bound", false))
        return DemoReply::failure("电子卡已绑定");
    auto passwords = DemoJson::text(prepaidBody(call), "cardPasswordArrays");
    for (long long index = 1; index <= prepaidECardCount; ++index) {
        auto card = prepaidECard(index, mine);
        auto password = DemoJson::text(card, "cardPassword");
        if (password.empty() || ("," + passwords + ",").find("," + password + ",") == std::string::npos)
            continue;
        mine["cards"].push_back(prepaidCard(DemoJson::text(card, "cardCode"), 1, "途洛电子星点卡", "100", "100",
            DemoJson::text(card, "startDate"), DemoJson::text(card, "endDate")));
    }
    mine["ecards"]["bound"] = true;
    return DemoReply::json({ { "isSuccess", "Y" } });
}

}

namespace DemoPrepaid {

long long usableCount(const std::string& user, DemoState& state)
{
    const auto& cards = prepaidCardsOf(user, state)["cards"];
    return std::count_if(
        cards.begin(), cards.end(), [](const Json& card) { return DemoJson::integer(card, "status", 1LL) == 1; });
}

long long spentCount(const std::string& user, DemoState& state)
{
    const auto& cards = prepaidCardsOf(user, state)["cards"];
    return static_cast<long long>(cards.size()) - usableCount(user, state);
}

Decimal appliedAmount(const std::string& user, DemoState& state)
{
    Decimal total;
    for (const auto& card : prepaidCardsOf(user, state)["cards"]) {
        if (DemoJson::integer(card, "status", 1LL) == 1 && card.value("selected", false))
            total = total + prepaidDecimal(card, "remainsAmount");
    }
    return total;
}

Json spendApplied(const std::string& user, DemoState& state, const Decimal& amount)
{
    Json taken = Json::array();
    auto left = amount.isNaN() || amount.isNegative() ? Decimal::zero() : amount;
    for (auto& card : prepaidCardsOf(user, state)["cards"]) {
        if (!card.value("selected", false))
            continue;
        card["selected"] = false;
        auto remains = prepaidDecimal(card, "remainsAmount");
        if (DemoJson::integer(card, "status", 1LL) != 1 || left.isZero() || remains.isZero())
            continue;
        auto part = remains > left ? left : remains;
        left = left - part;
        auto rest = remains - part;
        // Written as the cards' own records write it ("86.5").
        card["remainsAmount"] = rest.toString();
        if (rest.isZero())
            card["status"] = 3;
        taken.push_back({ { "id", card["id"] }, { "amount", DemoCatalogue::moneyText(part) } });
    }
    return taken;
}

void giveBack(const std::string& user, DemoState& state, const Json& taken)
{
    if (!taken.is_array())
        return;
    for (const auto& part : taken) {
        auto amount = prepaidDecimal(part, "amount");
        if (amount.isZero() || amount.isNegative())
            continue;
        for (auto& card : prepaidCardsOf(user, state)["cards"]) {
            if (DemoJson::text(card, "id") != DemoJson::text(part, "id"))
                continue;
            card["remainsAmount"] = (prepaidDecimal(card, "remainsAmount") + amount).toString();
            if (DemoJson::integer(card, "status", 1LL) == 3)
                card["status"] = 1;
        }
    }
}
}

DEMO_STORE_ROUTES(prepaidCards)
{
    using Access = DemoStore::Access;
    store.route("*", "/mobile/profile/memberNewRequire/getPrepaidCardList.jsp", Access::LoggedIn, prepaidCardList);
    // The fill order's card rules are the store's one rules page, the one the card list's help links to.
    store.route("GET", "/order_fill/instructions", Access::Anyone, [](const DemoCall&, DemoState&) {
        auto page = FileIO::readFile(DemoStore::dataFolderFromSettings() + "/tulo_card_rules.html");
        if (!page)
            return DemoReply { .status = 404, .contentType = "text/html; charset=utf-8", .body = "" };
        return DemoReply { .contentType = "text/html; charset=utf-8", .body = *page };
    });
    store.route("POST", "/mobile/profile/memberNewRequire/getPrepaidCardRemainsAmount.jsp", Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            if (auto refusal = prepaidRefusal(call))
                return *refusal;
            return DemoReply::json({ { "isSuccess", "Y" }, { "remainsAmount", prepaidDemoCardLeft(state) } });
        });
    store.route("POST", "/mobile/profile/memberNewRequire/bindPrepaidCard.jsp", Access::LoggedIn, prepaidBind);
    store.route("POST", "/mobile/order/checkoutV2/queryPrepaidCardList.jsp", Access::LoggedIn, prepaidCheckoutCards);
    store.route("POST", "/mobile/order/checkoutV2/usePrePaidCard.jsp", Access::LoggedIn, prepaidUseCard);
    store.route("POST", "/mobile/profile/memberNewRequire/getEcardProgressBar.jsp", Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            if (!prepaidIsECardOrder(call, state))
                return DemoReply::failure("该订单没有电子卡");
            bool isFetched = prepaidCardsOf(call, state)["ecards"].value("fetched", false);
            return DemoReply::json({ { "isSuccess", "Y" }, { "progressNodeList", prepaidProgress(isFetched) } });
        });
    store.route("POST", "/mobile/profile/memberNewRequire/getEcardPhoneCheckResult.jsp", Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            if (!prepaidIsECardOrder(call, state))
                return DemoReply::failure("该订单没有电子卡");
            return DemoReply::json({ { "isSuccess", "Y" } });
        });
    store.route("POST", "/mobile/profile/memberNewRequire/getEcardList.jsp", Access::LoggedIn, prepaidECardList);
    store.route("POST", "/mobile/profile/memberNewRequire/bindEcard.jsp", Access::LoggedIn, prepaidECardBind);
}
