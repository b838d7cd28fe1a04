// The demo store's gifts: the gift check and the gift item of the send-gift fill order with its count and amounts,
// the greetings and questions, the submission that adds an unpaid gift order (type "6", paid through the payment
// provider), the sent list (12 seeds below the run's own orders, then the gifts the other demo members received from
// the member, each the one record both lists show; ten a page, two unpaid with 3500 and 65 seconds
// left to pay when the member first looks, a split and a password gift, and one of no portions), the received list
// (11 seeds, mystery gifts opened and not, with and without buttons) and the detail of a sent order (four steps, two
// reached as its state has them; before the split with pay, cancel and the time left to pay; after it three parcels,
// the last unclaimed). An unpaid gift has one deadline, its creation plus the store's pay window, which the list's
// countdown, the detail's and the cashier's all read. An account registered during the run has no seeded gifts, sent or
// received.

#include "demo/store/DemoClock.h"
#include "demo/store/routes/DemoActivityPages.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoGifts.h"
#include "demo/store/routes/DemoMember.h"
#include "demo/store/routes/DemoShownFigures.h"
#include "demo/store/routes/OrderListData.h"
#include "demo/store/routes/PayKitRoutes.h"

#include "platform/core/Decimal.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* giftSection = "gifts";
constexpr long long giftPageSize = 10;
constexpr int giftMaxCount = 5;
// The freight a gift sent before gifts followed the store's one freight rule was charged, and its amount included.
constexpr const char* giftEarlierFreight = "10.00";
constexpr const char* giftShopHotLine = "4008-708-708";

Json& giftUser(const DemoCall& call, DemoState& state)
{
    auto& user = state.section(giftSection)[call.user];
    if (!user.is_object())
        user = Json::object();
    return user;
}

std::string giftNow(double offsetSeconds = 0) { return DemoClock::text("%Y-%m-%d %H:%M:%S", offsetSeconds); }

bool giftIsIn(const Json& user, const char* list, const std::string& orderId)
{
    auto found = user.find(list);
    return found != user.end() && found->is_array() && std::find(found->begin(), found->end(), orderId) != found->end();
}

void giftMark(Json& user, const char* list, const std::string& orderId)
{
    if (!giftIsIn(user, list, orderId))
        user[list].push_back(orderId);
}

Json giftProduct(const std::string& skuID, const std::string& goodsNo, const std::string& name,
    const std::string& price, const std::string& quantity)
{
    return { { "skuid", skuID }, { "name", name }, { "productID", goodsNo },
        { "imgUrl", DemoCatalogue::pictureOf({ { "goodsNo", goodsNo }, { "skuID", skuID } }) },
        { "quantity", quantity }, { "price", price } };
}

// A gift's goods cost their price times their pieces; the store's one freight rule gives its freight, and the two its
// amount, on the fill order, the lists, the detail and at the cashier alike.
void giftPriced(Json& sent)
{
    Decimal goods;
    for (const auto& product : sent.value("productInfos", Json::array()))
        goods = goods
            + Decimal::fromString(DemoJson::text(product, "price"))
                * Decimal::fromInteger(DemoJson::number(product, "quantity", 1));
    auto freight = DemoCatalogue::freightOf(goods);
    sent["freight"] = DemoCatalogue::moneyText(freight);
    sent["orderAmount"] = DemoCatalogue::moneyText(goods + freight);
}

// When a seeded gift was sent: an unpaid one a pay window before its deadline, the others three days before today
// at ten.
std::string giftSeedTime(long long deadline)
{
    if (deadline > 0)
        return DemoClock::fullTime(static_cast<double>(deadline - DemoOrderList::paySeconds));
    return DemoClock::day(-3, "%Y-%m-%d 10:00:00");
}

// A sent gift as the store keeps it; flags from its state. An unpaid one keeps its deadline (seconds since 1970).
Json giftSent(const std::string& orderId, const std::string& giftType, const std::string& portions, long long deadline,
    bool isSplit, const std::string& amount, Json products)
{
    bool isUnpaid = deadline > 0;
    return { { "orderId", orderId }, { "orderShipid", "S" + orderId },
        { "orderState",
            isUnpaid      ? "待支付"
                : isSplit ? "已拆分"
                          : "待领取" },
        { "totalAmount", portions }, { "remainAmount", isSplit ? "1" : portions },
        { "receiptorAmount", isSplit ? "2" : "0" }, { "submitTime", giftSeedTime(deadline) },
        { "isShowPayButton", isUnpaid ? "Y" : "N" }, { "isShowShipHistoryButton", isSplit ? "Y" : "N" },
        { "isShowCancelOrderButton", isUnpaid ? "Y" : "N" }, { "duration", isUnpaid ? "30" : "" },
        { "isShowPrice", "Y" }, { "orderAmount", amount }, { "isShowPayExpiryTime", isUnpaid ? "Y" : "N" },
        { "deadline", deadline }, { "productInfos", std::move(products) }, { "isSplit", isSplit ? "Y" : "N" },
        { "giftType", giftType },
        { "giftTypeDes",
            giftType == "2"       ? "神秘礼物"
                : giftType == "3" ? "口令礼物"
                                  : "直接送" } };
}

constexpr int giftSplitPortions = 3;
constexpr int giftSplitClaims = 2;

// Who claimed the seeded split gift: people of the member's address book other than the member's own default
// address, as the book held them when the member first looked. Kept, so that a later change of the book does not
// rewrite who received it.
const Json& giftSplitReceivers(const DemoCall& call, DemoState& state)
{
    auto& user = giftUser(call, state);
    if (user.contains("splitReceivers") && user["splitReceivers"].is_array())
        return user["splitReceivers"];
    Json receivers = Json::array();
    const auto& book = DemoCatalogue::memberAddresses(call, state);
    std::string own;
    for (const auto& address : book)
        if (DemoJson::text(address, "isDefault") == "true")
            own = DemoJson::text(address, "name");
    for (const auto& address : book) {
        auto name = DemoJson::text(address, "name");
        if (name.empty() || name == own || std::find(receivers.begin(), receivers.end(), name) != receivers.end())
            continue;
        if (receivers.size() < giftSplitClaims)
            receivers.push_back(name);
    }
    user["splitReceivers"] = std::move(receivers);
    return user["splitReceivers"];
}

// Where each receiver of the seeded split gift had it sent: the receiver's address in the member's book when the
// member first asked, kept as an order keeps its consignee, so that a later change of the book does not move a parcel
// already on its way. A receiver the book no longer names has only the name.
Json giftSplitConsignee(const DemoCall& call, DemoState& state, const std::string& receiver)
{
    auto& user = giftUser(call, state);
    auto& kept = user["splitConsignees"];
    if (!kept.is_object())
        kept = Json::object();
    if (!kept.contains(receiver)) {
        Json consignee { { "name", receiver }, { "mobile", "" }, { "address", "" }, { "region", Json::object() },
            { "street", "" } };
        for (const auto& address : DemoCatalogue::memberAddresses(call, state)) {
            if (DemoJson::text(address, "name") != receiver)
                continue;
            for (const char* part : { "provinceName", "cityName", "districtName", "townName" })
                consignee["region"][part] = DemoJson::text(address, part);
            consignee.update({ { "mobile", DemoJson::text(address, "mobile") },
                { "address", DemoCatalogue::addressLine(address) }, { "street", DemoJson::text(address, "address") } });
            break;
        }
        kept[receiver] = std::move(consignee);
    }
    return kept[receiver];
}

// The goods of the first seeded gifts: the earphones, so many pieces.
Json giftSeedGoods(const char* quantity)
{
    return Json::array({ giftProduct("1002001", "P1002", "降噪蓝牙耳机", "499.00", quantity) });
}

// The goods of the other seeds, one piece each: the `number`-th goods of the catalogue's own that can be given, each
// at the catalogue's name and price (the gift check's), taken in turn so that seeds side by side differ. Not a presale
// goods nor one reserved for a rush, which the gift check never sells as a gift.
Json giftCatalogueSeedGoods(DemoState& state, int number)
{
    static const std::vector<const Json*> givable = [&state] {
        std::vector<const Json*> goods;
        std::set<std::string> seen { "P1002" };
        for (const auto& each : DemoCatalogue::cartGoods()) {
            auto goodsNo = DemoJson::text(each, "goodsNo");
            auto skuID = DemoJson::text(each, "skuID");
            if (each.contains("refuse") || each.contains("exchangeOf") || goodsNo.empty() || skuID.empty()
                || DemoJson::text(each, "skuName").empty() || DemoJson::text(each, "price").empty()
                || DemoCatalogue::isPresaleSku(skuID)
                || !DemoCatalogue::goodsPageReservation(skuID, "", state).is_null() || !seen.insert(goodsNo).second)
                continue;
            goods.push_back(&each);
        }
        return goods;
    }();
    if (givable.empty())
        return giftSeedGoods("1");
    const auto& goods = *givable[static_cast<size_t>(number) % givable.size()];
    return Json::array({ giftProduct(DemoJson::text(goods, "skuID"), DemoJson::text(goods, "goodsNo"),
        DemoJson::text(goods, "skuName"), DemoJson::text(goods, "price"), "1") });
}

// Who sent the member the seeded gifts it received: another demo member whose records are seeded (the demo member
// for every account but itself, which had them from the buyer).
std::string giftSeedGiver(const std::string& receiver)
{
    return receiver == DemoMember::seedOwner ? std::string("buyer01") : std::string(DemoMember::seedOwner);
}

// The seeded gifts that wait for their payment, and their pieces: they are kept at the cashier.
constexpr std::pair<const char*, const char*> giftUnpaidSeeds[] = { { "GS1001", "1" }, { "GS1002", "2" } };

// The seeded split gift: three portions, each claimed by one of its receivers, the rest waiting.
Json giftSplitSeed(const DemoCall& call, DemoState& state, Json products)
{
    const auto& receivers = giftSplitReceivers(call, state);
    auto claimed = static_cast<int>(receivers.size());
    auto seed = giftSent("GS1003", "1", std::to_string(giftSplitPortions), 0, true, "", std::move(products));
    seed["receiptorAmount"] = std::to_string(claimed);
    seed["remainAmount"] = std::to_string(giftSplitPortions - claimed);
    seed["receivers"] = receivers;
    return seed;
}

// The seeds as of the moment the member first looked at them (seconds since 1970); an account registered during the
// run sent none.
Json giftSentSeeds(const DemoCall& call, DemoState& state, long long seededAt)
{
    if (DemoMember::startsEmpty(state, call.user))
        return Json::array();
    Json seeds = Json::array();
    auto earphones = giftSeedGoods;
    seeds.push_back(giftSent("GS1001", "1", "1", seededAt + 3500, false, "", earphones("1")));
    seeds.push_back(giftSent("GS1002", "2", "2", seededAt + 65, false, "", earphones("2")));
    seeds.push_back(giftSplitSeed(call, state, earphones("3")));
    seeds.push_back(giftSent("GS1004", "3", "1", 0, false, "", giftCatalogueSeedGoods(state, 4)));
    for (auto& seed : seeds)
        giftPriced(seed);
    // A gift of no portions, sent for nothing.
    seeds.push_back(giftSent("GS1005", "1", "0", 0, false, "0.00", earphones("1")));
    seeds.back()["freight"] = "0.00";
    for (int number = 6; number <= 12; ++number) {
        auto orderId = "GS10" + std::string(number < 10 ? "0" : "") + std::to_string(number);
        seeds.push_back(giftSent(orderId, "1", "1", 0, false, "", giftCatalogueSeedGoods(state, number)));
        giftPriced(seeds.back());
    }
    return seeds;
}

// A sent gift as the cashier and the payment provider find it among the run's orders.
Json giftCashierOrder(const Json& sent)
{
    auto amount = DemoJson::string(sent, "orderAmount");
    return { { "orderId", DemoJson::string(sent, "orderId") }, { "deadline", DemoJson::integer(sent, "deadline", 0LL) },
        { "orderAmount", amount }, { "payAmount", amount }, { "orderType", "6" }, { "goods", Json::array() },
        { "paymentMethodDesc", "在线支付" }, { "isGift", true } };
}

// How long a paid gift waits for its friends: what none claimed by then goes back to its giver.
constexpr double giftKeptSeconds = 7 * DemoClock::daySeconds;

// When a sent gift was paid: the payment the run recorded, else (a seed sent paid) when it was sent.
double giftPaidAt(DemoState& state, const std::string& giver, const Json& order)
{
    if (auto paidAt = demoPayKitsPaidAt(state, giver, DemoJson::string(order, "orderId")))
        return static_cast<double>(*paidAt);
    return DemoClock::dayStartOf(DemoJson::string(order, "submitTime"));
}

// Whether a paid gift's unclaimed portions have gone back to its giver, its week of waiting over.
bool giftIsReturned(DemoState& state, const std::string& giver, const Json& order)
{
    auto orderState = DemoJson::string(order, "orderState");
    if (orderState == "待支付" || orderState == "已取消" || orderState == "已完成"
        || std::atoi(DemoJson::string(order, "remainAmount").c_str()) <= 0)
        return false;
    auto paidAt = giftPaidAt(state, giver, order);
    return paidAt >= 0 && DemoClock::now() >= paidAt + giftKeptSeconds;
}

// The seeded members who received the seeded gifts of that giver, in the order the demo's accounts list them.
std::vector<std::string> giftSeedReceiversOf(DemoState& state, const std::string& giver)
{
    std::vector<std::string> receivers;
    for (const auto& account : JsonShape::arrayAt(DemoJson::dataFile("/account/demoAccount.json"), "accounts")) {
        auto name = DemoJson::string(account, "loginName");
        if (!name.empty() && name != giver && giftSeedGiver(name) == giver && !DemoMember::startsEmpty(state, name))
            receivers.push_back(name);
    }
    return receivers;
}

// The numbers of a receiver's seeded gifts: "GR20NN" for the demo member's, as they always were, and "GR2KNN" for
// the k-th receiver of the demo member's own gifts, so that no two gifts in the store share a number (each is in its
// giver's sent list and its receiver's received list alike). Earlier runs numbered every receiver's "GR20NN".
std::string giftReceivedPrefix(DemoState& state, const std::string& receiver)
{
    if (receiver == DemoMember::seedOwner)
        return "GR20";
    auto receivers = giftSeedReceiversOf(state, giftSeedGiver(receiver));
    auto at = std::find(receivers.begin(), receivers.end(), receiver);
    return "GR2" + std::to_string(at - receivers.begin() + 1);
}

std::string giftNumbered(const std::string& prefix, int number)
{
    return prefix + std::string(number < 10 ? "0" : "") + std::to_string(number);
}

Json giftReceived(const std::string& orderId, int number, const std::string& giftType, const std::string& state,
    bool confirmButton, bool trackButton, const std::string& mystery, const std::string& giver, DemoState& store)
{
    return { { "orderId", orderId }, { "orderShipid", "RS" + orderId }, { "orderState", state },
        { "submitTime", DemoClock::day(-2, "%Y-%m-%d 09:30:00") }, { "giftSource", giver },
        { "isShowConfirmOrderButton", confirmButton ? "Y" : "N" },
        { "isShowShipHistoryButton", trackButton ? "Y" : "N" }, { "duration", "" }, { "isShowPrice", "N" },
        { "productInfos", giftCatalogueSeedGoods(store, 12 + number) }, { "giftType", giftType }, { "giftTypeDes", "" },
        { "mysteriousGiftDes", mystery } };
}

// The seeded gifts a member received, as its list shows them now (its confirmations kept in its own record); an
// account registered during the run received none.
Json giftReceivedSeeds(DemoState& state, const std::string& receiver)
{
    if (DemoMember::startsEmpty(state, receiver))
        return Json::array();
    auto giver = DemoMember::nickname(state, giftSeedGiver(receiver));
    auto prefix = giftReceivedPrefix(state, receiver);
    struct Seed {
        const char* giftType;
        const char* state;
        bool confirmButton;
        bool trackButton;
        const char* mystery;
    };
    constexpr Seed seeds[] = { { "2", "待收货", true, true, "一份神秘的礼物，收到才知道是什么" },
        { "2", "已完成", false, false, "一份神秘的礼物" }, { "3", "待收货", true, true, "" },
        { "1", "待收货", false, true, "" }, { "2", "待收货", false, false, "" }, { "1", "已完成", false, false, "" } };
    Json all = Json::array();
    for (int number = 1; number <= 11; ++number) {
        const auto& seed = number <= 6 ? seeds[number - 1] : Seed { "1", "已完成", false, false, "" };
        all.push_back(giftReceived(giftNumbered(prefix, number), number, seed.giftType, seed.state, seed.confirmButton,
            seed.trackButton, seed.mystery, giver, state));
    }
    const auto& everyone = state.section(giftSection);
    auto user = everyone.find(receiver);
    if (user == everyone.end() || !user->is_object())
        return all;
    for (int number = 1; number <= 11; ++number) {
        auto& order = all[static_cast<size_t>(number - 1)];
        if (!giftIsIn(*user, "confirmed", DemoJson::string(order, "orderId"))
            && !giftIsIn(*user, "confirmed", giftNumbered("GR20", number)))
            continue;
        order["orderState"] = "已完成";
        order["isShowConfirmOrderButton"] = "N";
    }
    return all;
}

Json giftReceivedOrders(const DemoCall& call, DemoState& state) { return giftReceivedSeeds(state, call.user); }

// The seeded gifts the member sent its demo friends, as its sent list shows them: one record with what each friend's
// received list shows (its number, goods, kind and time), priced as the member paid it, claimed by that friend.
Json giftSentToFriends(DemoState& state, const std::string& giver)
{
    Json all = Json::array();
    for (const auto& receiver : giftSeedReceiversOf(state, giver)) {
        auto name = DemoMember::nickname(state, receiver);
        for (const auto& received : giftReceivedSeeds(state, receiver)) {
            auto orderId = DemoJson::string(received, "orderId");
            auto sent = giftSent(orderId, DemoJson::string(received, "giftType"), "1", 0, false, "",
                received.value("productInfos", Json::array()));
            giftPriced(sent);
            bool isReceived = DemoJson::string(received, "orderState") == "已完成";
            sent["orderShipid"] = DemoJson::string(received, "orderShipid");
            sent["submitTime"] = DemoJson::string(received, "submitTime");
            sent["orderState"] = "已完成";
            sent["remainAmount"] = "0";
            sent["receiptorAmount"] = "1";
            sent["receivers"] = Json::array({ name });
            sent["parcelState"] = isReceived ? "已签收" : "已发货";
            // Claimed an hour after it was sent, as the friend's tracking says.
            sent["claimedAt"] = DemoClock::dayStartOf(DemoJson::string(received, "submitTime")) + 9.5 * 3600 + 3600;
            all.push_back(std::move(sent));
        }
    }
    return all;
}

// The run's own orders first, then the seeds; a paid or cancelled order answers its new state.
Json giftSentOrders(const DemoCall& call, DemoState& state)
{
    auto& user = giftUser(call, state);
    Json all = Json::array();
    auto placed = user.value("sent", Json::array());
    for (auto order = placed.rbegin(); order != placed.rend(); ++order)
        all.push_back(*order);
    // The seeds' deadlines run from the member's first look, as an order's from its creation.
    if (!user.contains("seededAt"))
        user["seededAt"] = static_cast<long long>(std::floor(DemoClock::now()));
    for (auto& seed : giftSentSeeds(call, state, DemoJson::integer(user, "seededAt", 0LL)))
        all.push_back(seed);
    if (!DemoMember::startsEmpty(state, call.user))
        for (auto& gift : giftSentToFriends(state, call.user))
            all.push_back(std::move(gift));
    for (auto& order : all) {
        auto orderId = DemoJson::string(order, "orderId");
        bool isPaid = demoPayKitsIsPaid(state, call.user, orderId);
        // Unpaid past its deadline, a gift is cancelled, as its order is among the account's orders.
        auto deadlineAt = DemoJson::integer(order, "deadline", 0LL);
        bool isLapsed = !isPaid && deadlineAt > 0 && DemoOrderList::secondsUntil(deadlineAt) == 0;
        if (giftIsIn(user, "cancelled", orderId) || isLapsed) {
            order["orderState"] = "已取消";
            isPaid = true;
        } else if (isPaid && DemoJson::string(order, "isShowPayButton") == "Y") {
            order["orderState"] = "待领取";
        }
        if (isPaid) {
            for (auto key : { "isShowPayButton", "isShowCancelOrderButton", "isShowPayExpiryTime" })
                order[key] = "N";
        }
        // Unclaimed a week after its payment, a whole gift is refunded (a split one keeps what its friends claimed).
        if (DemoJson::string(order, "isSplit") != "Y" && giftIsReturned(state, call.user, order))
            order["orderState"] = "已退款";
        auto deadline = DemoJson::integer(order, "deadline", 0LL);
        bool isUnpaid = !isPaid && deadline > 0;
        order["payExpiryTime"] = std::to_string(isUnpaid ? DemoOrderList::secondsUntil(deadline) : 0);
        order["deadline"] = isUnpaid ? deadline : 0;
    }
    return all;
}

// The unpaid seeds wait at the cashier and the payment provider with the run's orders, as a submitted gift does,
// from when the member sees them; they stay out of the account's order list, as they always were.
void giftSeedsAtCashier(const DemoCall& call, DemoState& state)
{
    auto& user = giftUser(call, state);
    if (user.value("seedsAtCashier", false))
        return;
    user["seedsAtCashier"] = true;
    DemoOrderList::orders(call, state);
    auto& waiting = state.section("orders")[call.user];
    for (const auto& seed : giftSentSeeds(call, state, DemoJson::integer(user, "seededAt", 0LL))) {
        if (DemoJson::integer(seed, "deadline", 0LL) <= 0)
            continue;
        auto order = giftCashierOrder(seed);
        order["isSeed"] = true;
        waiting.push_back(std::move(order));
    }
}

// The sent order of that number, as the list shows it now; nothing for an id of no sent gift.
std::optional<Json> giftSentOrder(const DemoCall& call, DemoState& state, const std::string& orderId)
{
    for (auto& order : giftSentOrders(call, state)) {
        if (DemoJson::string(order, "orderId") == orderId)
            return order;
    }
    return std::nullopt;
}

// The way of a gift the member received, as its list tells it: the friend's gift ready, claimed by the member an
// hour later and sent two hours after that; received once the member confirmed it (a gift received before the run
// was received the day after it was sent). Nothing for an id of no received gift.
std::optional<DemoReply> giftReceivedNews(const DemoCall& call, DemoState& state)
{
    auto orderId = DemoJson::text(call.body(), "orderId");
    for (const auto& order : giftReceivedOrders(call, state)) {
        if (DemoJson::string(order, "orderId") != orderId)
            continue;
        auto written = DemoJson::string(order, "submitTime");
        auto sentAt = DemoClock::dayStartOf(written);
        // The time of day after the date ("2026-01-01 09:30:00").
        if (written.size() >= 19)
            sentAt += std::atoi(written.substr(11, 2).c_str()) * 3600 + std::atoi(written.substr(14, 2).c_str()) * 60
                + std::atoi(written.substr(17, 2).c_str());
        auto at = [](double seconds) { return DemoClock::fullTime(seconds); };
        auto giver = DemoJson::string(order, "giftSource");
        Json news = Json::array(
            { { { "orderHistoryInfo", (giver.empty() ? std::string("好友") : giver) + "送您的礼物已备好，等待您领取" },
                  { "orderHistoryTime", at(sentAt) } },
                { { "orderHistoryInfo", "您已领取礼物" }, { "orderHistoryTime", at(sentAt + 3600) } },
                { { "orderHistoryInfo", "礼物已发货" }, { "orderHistoryTime", at(sentAt + 3 * 3600) } } });
        if (DemoJson::string(order, "orderState") == "已完成") {
            const auto& confirmed = giftUser(call, state).value("confirmedAt", Json::object());
            auto receivedAt = confirmed.contains(orderId) && confirmed[orderId].is_number()
                ? confirmed[orderId].get<double>()
                : sentAt + DemoClock::daySeconds;
            news.push_back({ { "orderHistoryInfo", "礼物已签收" }, { "orderHistoryTime", at(receivedAt) } });
        }
        return DemoReply::json(
            { { "isSuccess", "Y" }, { "orderTrackingInfo", Json::object() }, { "orderHistories", news } });
    }
    return std::nullopt;
}

DemoReply giftPage(const DemoCall& call, const Json& all, const char* listKey, bool withServerTime)
{
    auto body = call.body();
    auto page = std::max(1LL, DemoJson::number(body, "currentPage", 1));
    auto size = std::max(1LL, DemoJson::number(body, "pageSize", giftPageSize));
    Json list = Json::array();
    for (long long index = (page - 1) * size; index < page * size && index < static_cast<long long>(all.size());
         ++index)
        list.push_back(all[static_cast<size_t>(index)]);
    Json reply { { "isSuccess", "Y" }, { listKey, list } };
    if (withServerTime)
        reply["serverTime"] = giftNow();
    return DemoReply::json(reply);
}

// The user's gift item, made at the gift check.
Json& giftItem(const DemoCall& call, DemoState& state) { return giftUser(call, state)["item"]; }

// The shop a gift of that goods comes from: the one its goods page names, else the store's own.
Json giftShopOf(const std::string& goodsNo)
{
    auto shopId = DemoCatalogue::goodsPageShopId(goodsNo);
    if (const auto* shop = shopId.empty() ? nullptr : DemoCatalogue::shopOf(shopId))
        return { { "bbcShopId", shop->id }, { "bbcShopName", shop->name }, { "shopHotLine", giftShopHotLine },
            { "bbcShopImgURL", DemoCatalogue::shopLogo(shop->id) }, { "isTulo", "N" } };
    return { { "bbcShopId", "80000001" }, { "bbcShopName", DemoCatalogue::ownShopName() },
        { "shopHotLine", giftShopHotLine }, { "bbcShopImgURL", DemoCatalogue::shopLogo("") }, { "isTulo", "Y" } };
}

Json giftPurchase(const Json& item)
{
    auto skuID = DemoJson::string(item, "skuID");
    const auto* goods = DemoCatalogue::cartGoodsOfSku(skuID);
    auto price = goods ? DemoJson::text(*goods, "price") : std::string("499.00");
    auto count = DemoJson::number(item, "count", 1);
    auto goodsTotal = Decimal::fromString(price) * Decimal::fromInteger(count);
    auto freight = DemoCatalogue::freightOf(goodsTotal);
    auto total = goodsTotal + freight;
    // The sales attributes of the SKU its goods page chose, as that page names them; none for a goods without.
    Json attributes = Json::array();
    for (const auto& sku : DemoCatalogue::goodsPageSkus(DemoJson::string(item, "goodsNo")))
        if (DemoJson::string(sku, "skuID") == skuID)
            attributes = sku.value("attributes", Json::array());
    return { { "isSuccess", "Y" }, { "shopName", giftShopOf(DemoJson::string(item, "goodsNo"))["bbcShopName"] },
        { "skuID", skuID }, { "goodsNo", DemoJson::string(item, "goodsNo") }, { "skuNo", skuID },
        { "skuName", goods ? DemoJson::text(*goods, "skuName") : std::string("降噪蓝牙耳机") },
        { "commerceID", "ci" + skuID },
        { "skuThumbImgUrl",
            DemoCatalogue::pictureOf({ { "goodsNo", DemoJson::string(item, "goodsNo") }, { "skuID", skuID } }) },
        { "goodsCount", count }, { "originalPrice", price }, { "totalPrice", DemoCatalogue::moneyText(total) },
        { "shippingFreight", DemoCatalogue::moneyText(freight) }, { "orderAmount", DemoCatalogue::moneyText(total) },
        { "maxBuyQuantity", giftMaxCount }, { "defaultMessage", "愿这份小礼物，带给你满满的好心情！" },
        { "defaultSubject", "我们第一次见面是在哪里？" }, { "attributes", attributes } };
}

// What the gift's fill order shows, which its submission must charge: the postage and the whole amount.
DemoShownFigures::Figures giftFigures(const Json& purchase)
{
    auto money = [&purchase](const char* key) {
        auto value = Decimal::fromString(DemoJson::text(purchase, key));
        return value.isNaN() ? Decimal::zero() : value;
    };
    return DemoShownFigures::Figures().amount("运费", money("shippingFreight")).amount("应付金额", money("totalPrice"));
}

// The store's next gift order number: one count for every member, so that no two members' gifts share a number (the
// payment provider knows an order by its number alone).
long long giftNextNumber(DemoState& state)
{
    auto& numbering = state.section("giftNumbers");
    auto last = std::max(0LL, DemoJson::integer(numbering, "last", 0LL));
    numbering["last"] = last + 1;
    return last + 1;
}

DemoReply giftSubmit(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    auto model = DemoJson::text(body, "giftModel");
    if (model != "1" && model != "2" && model != "3")
        return DemoReply::failure("请选择送礼方式");
    if (DemoJson::text(body, "templateId") != "1")
        return DemoReply::failure("礼物模板不存在");
    if (model == "3") {
        auto command = body.value("command", Json::object());
        if (DemoJson::string(command, "subject").empty() || DemoJson::string(command, "password").empty())
            return DemoReply::failure("请填写口令问题和答案");
    } else if (!body.contains("giveGiftMes")) {
        return DemoReply::failure("请填写祝福语");
    }
    auto& item = giftItem(call, state);
    if (!item.is_object())
        return DemoReply::failure("礼物已失效，请重新选择");
    auto purchase = giftPurchase(item);
    if (auto refusal = DemoShownFigures::refusal(state, call.user, "gift", giftFigures(purchase), item))
        return DemoReply::failure(*refusal, DemoShownFigures::changedCode);
    auto& user = giftUser(call, state);
    auto number = giftNextNumber(state);
    user["counter"] = number;
    auto orderId = "GS9" + std::to_string(100000 + number);
    auto count = std::to_string(DemoJson::number(item, "count", 1));
    auto amount = DemoJson::string(purchase, "totalPrice");
    auto deadline = DemoOrderList::payDeadline();
    auto sent = giftSent(orderId, model, count, deadline, false, amount,
        Json::array({ giftProduct(DemoJson::string(item, "skuID"), DemoJson::string(item, "goodsNo"),
            DemoJson::string(purchase, "skuName"), DemoJson::string(purchase, "originalPrice"), count) }));
    sent["submitTime"] = giftNow();
    sent["freight"] = purchase["shippingFreight"];
    // The words the friend reads with the gift are the giver's own.
    if (model != "3")
        sent["greeting"] = DemoJson::text(body, "giveGiftMes");
    user["sent"].push_back(sent);
    // The cashier and the payment provider find the order with the other orders of the run.
    DemoOrderList::orders(call, state);
    state.section("orders")[call.user].push_back(giftCashierOrder(sent));
    DemoShownFigures::forget(state, call.user, "gift");
    return DemoReply::json({ { "isSuccess", "Y" }, { "orderId", orderId } });
}

// The parcels of a sent gift. A split gift goes out one parcel a portion, each with its share of the pieces: the
// claimed ones name their receivers and are on their way, the rest wait. An unsplit gift is one parcel.
Json giftParcels(const Json& order)
{
    auto orderId = DemoJson::string(order, "orderId");
    auto products = order.value("productInfos", Json::array());
    Json shop = giftShopOf(products.empty() ? std::string() : DemoJson::string(products[0], "productID"));
    Json parcels = Json::array();
    if (DemoJson::string(order, "isSplit") != "Y") {
        // A whole gift a friend claimed goes to that friend.
        auto receivers = order.value("receivers", Json::array());
        auto receiver = !receivers.empty() && receivers[0].is_string() ? receivers[0].get<std::string>() : "";
        parcels.push_back({ { "shippingId", DemoJson::string(order, "orderShipid") },
            { "shippingState", DemoJson::string(order, "parcelState") }, { "isShowShipHistoryButton", "N" },
            { "receiptor", receiver }, { "productInfos", products }, { "shopInfo", shop } });
        return parcels;
    }
    auto receivers = order.value("receivers", Json::array());
    auto portions = std::atoi(DemoJson::string(order, "totalAmount").c_str());
    Json share = products;
    for (auto& product : share) {
        auto pieces = DemoJson::number(product, "quantity", 1);
        if (portions > 0 && pieces % portions == 0)
            product["quantity"] = std::to_string(pieces / portions);
    }
    for (int index = 0; index < portions; ++index) {
        auto at = static_cast<size_t>(index);
        auto receiver = at < receivers.size() && receivers[at].is_string() ? receivers[at].get<std::string>() : "";
        parcels.push_back({ { "shippingId", "S" + orderId + "-" + std::to_string(index + 1) },
            { "shippingState", receiver.empty() ? "待领取" : "已发货" },
            { "isShowShipHistoryButton", index == 0 && !receiver.empty() ? "Y" : "N" }, { "receiptor", receiver },
            { "productInfos", share }, { "shopInfo", shop } });
    }
    return parcels;
}

// The claimed parcel of the member's sent gift that the call names ("orderId", "shippingGroupId"), with its gift.
struct GiftParcel {
    Json gift;
    Json parcel;
};

std::optional<GiftParcel> giftParcelOf(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    auto parcelId = DemoJson::text(body, "shippingGroupId");
    if (parcelId.empty())
        return std::nullopt;
    auto gift = giftSentOrder(call, state, DemoJson::text(body, "orderId"));
    if (!gift || DemoJson::string(*gift, "isSplit") != "Y")
        return std::nullopt;
    for (const auto& parcel : giftParcels(*gift))
        if (DemoJson::string(parcel, "shippingId") == parcelId && !DemoJson::string(parcel, "receiptor").empty())
            return GiftParcel { std::move(*gift), parcel };
    return std::nullopt;
}

// The words a gift goes with: those its giver wrote, else the store's own.
std::string giftGreeting(const Json& order)
{
    auto greeting = DemoJson::text(order, "greeting");
    return greeting.empty() ? std::string("送你一份心意") : greeting;
}

// What a gift shares with its friend: its page and its words.
Json giftShared(const Json& order)
{
    return { { "sendGiftUrl",
                 "https://m.tulo.example/gift/receive.html?orderId=" + DemoJson::string(order, "orderId") },
        { "memo", "我在途洛给你挑了一份礼物，快来领取吧" }, { "greetingWords", giftGreeting(order) } };
}

Json giftDetail(const Json& order)
{
    auto orderId = DemoJson::string(order, "orderId");
    bool isSplit = DemoJson::string(order, "isSplit") == "Y";
    bool isUnpaid = DemoJson::string(order, "isShowPayButton") == "Y";
    auto parcels = giftParcels(order);
    Json steps = Json::array();
    for (const char* name : { "提交订单", "付款成功", "好友领取", "完成" })
        steps.push_back({ { "name", name } });
    // The steps reached are those of its state: an unpaid or cancelled gift is only submitted, a paid one waits for
    // its friends, a split one has been received in part.
    auto orderState = DemoJson::string(order, "orderState");
    int reached = orderState == "待支付" || orderState == "已取消" ? 1 : orderState == "已完成" ? 4 : isSplit ? 3 : 2;
    Json detail { { "isSuccess", "Y" }, { "orderId", orderId }, { "orderType", "6" },
        { "orderstate", DemoJson::string(order, "orderState") },
        { "orderAmount", DemoJson::string(order, "orderAmount") },
        { "needPayAmount", isUnpaid ? DemoJson::string(order, "orderAmount") : "0.00" },
        { "shippingAmount", order.value("freight", Json(giftEarlierFreight)) },
        { "receiptorAmount", DemoJson::string(order, "receiptorAmount") },
        { "remainAmount", DemoJson::string(order, "remainAmount") },
        { "submitTime", DemoJson::string(order, "submitTime") }, { "orderPayType", "在线支付" },
        { "isShowRemainingPayTime", isUnpaid ? "Y" : "N" },
        // The list's countdown: one deadline for both.
        { "remainingPayTime", DemoJson::string(order, "payExpiryTime") }, { "isSplit", isSplit ? "Y" : "N" },
        { "isShowCancelOrderButton", DemoJson::string(order, "isShowCancelOrderButton") },
        { "isShowPayButton", isUnpaid ? "Y" : "N" }, { "isCanBedelete", "N" }, { "batchId", "B" + orderId },
        { "orderProcess", reached }, { "totalAmount", DemoJson::string(order, "totalAmount") }, { "groupnodes", steps },
        { "shippingInfoModel", parcels } };
    detail.update(giftShared(order));
    return detail;
}

// Who sent the gift of that number and the gift as its giver's list shows it now: the caller's own (a giver opening
// its own link), else the run's gift of whichever member sent it, else the store's seed of a member who has seen its
// seeds. Nothing for a number no member sent; a member's seeds are not started by a stranger's asking.
std::optional<std::pair<std::string, Json>> giftOfReceivePage(
    const DemoCall& call, DemoState& state, const std::string& orderId)
{
    if (orderId.empty())
        return std::nullopt;
    bool isSeed = (orderId.starts_with("GS10") || orderId.starts_with("GR2")) && orderId.size() == 6;
    auto sent = [&](const Json& user, bool isOwn) {
        if (!user.is_object())
            return isOwn && isSeed;
        for (const auto& order : user.value("sent", Json::array()))
            if (DemoJson::string(order, "orderId") == orderId)
                return true;
        return isSeed && (isOwn || user.contains("seededAt"));
    };
    const auto& everyone = state.section(giftSection);
    std::vector<std::string> givers;
    auto own = call.user.empty() ? everyone.end() : everyone.find(call.user);
    if (!call.user.empty() && sent(own == everyone.end() ? Json() : *own, true))
        givers.push_back(call.user);
    for (const auto& [member, user] : everyone.items())
        if (member != call.user && sent(user, false))
            givers.push_back(member);
    for (const auto& giver : givers) {
        DemoCall asGiver = call;
        asGiver.user = giver;
        if (auto order = giftSentOrder(asGiver, state, orderId))
            return std::pair { giver, std::move(*order) };
    }
    return std::nullopt;
}

// The page a gift's friend opens: the gift's goods and picture, who sent it, and where the gift stands.
DemoReply giftReceivePage(const DemoCall& call, DemoState& state)
{
    auto found = giftOfReceivePage(call, state, call.field("orderId").value_or(""));
    if (!found)
        return DemoActivityPages::notFound();
    const auto& [giver, order] = *found;
    // The giver's name and words are the giver's own text, shown to someone else: as text, never as markup.
    std::string body = "<h1>送你一份心意</h1><p>" + DemoActivityPages::escaped(DemoMember::nickname(state, giver))
        + " 在途洛送你一份礼物：" + DemoActivityPages::escaped(giftGreeting(order)) + "</p>";
    for (const auto& product : order.value("productInfos", Json::array()))
        body += "<p><img src=\"" + DemoJson::text(product, "imgUrl") + "\" width=\"120\"></p><p>"
            + DemoJson::text(product, "name") + " ×" + DemoJson::text(product, "quantity") + "</p>";
    auto orderState = DemoJson::string(order, "orderState");
    auto total = std::atoi(DemoJson::string(order, "totalAmount").c_str());
    auto left = std::atoi(DemoJson::string(order, "remainAmount").c_str());
    std::string standing;
    if (orderState == "待支付")
        standing = "送礼人付款后，礼物即可领取。";
    else if (orderState == "已取消")
        standing = "这份礼物已取消。";
    else if (orderState == "已完成" || left <= 0)
        standing = "礼物已被领取。";
    else if (giftIsReturned(state, giver, order))
        standing = "礼物7天内未被领取，已退款给送礼人。";
    else if (left < total)
        standing = "已有" + std::to_string(total - left) + "位好友领取，还剩" + std::to_string(left) + "份待领取。";
    else
        standing = "礼物等待领取，填写收货地址后即为你发货。";
    body += "<p class=\"figure\">" + standing + "</p><p class=\"note\">礼物7天内未领取，将退款给送礼人。</p>";
    return DemoActivityPages::reply("领取礼物", body);
}

}

namespace DemoGifts {

Json shared(const DemoCall& call, DemoState& state, const std::string& orderId)
{
    auto order = giftSentOrder(call, state, orderId).value_or(Json::object());
    order["orderId"] = orderId;
    return giftShared(order);
}

bool isSentOrder(const DemoCall& call, DemoState& state, const std::string& orderId)
{
    if (call.user.empty() || orderId.empty())
        return false;
    auto sent = giftSentOrders(call, state);
    return std::any_of(
        sent.begin(), sent.end(), [&](const Json& order) { return DemoJson::string(order, "orderId") == orderId; });
}

bool isCancelled(const DemoCall& call, DemoState& state, const std::string& orderId)
{
    // A member who never saw or sent a gift has none: asking starts no seeds' time.
    const auto& everyone = state.section(giftSection);
    auto mine = everyone.find(call.user);
    if (mine == everyone.end() || !mine->is_object() || (!mine->contains("seededAt") && !mine->contains("sent")))
        return false;
    for (const auto& order : giftSentOrders(call, state))
        if (DemoJson::string(order, "orderId") == orderId)
            return DemoJson::string(order, "orderState") == "已取消";
    return false;
}

std::vector<bool> areCancelled(const DemoCall& call, DemoState& state, const std::vector<std::string>& orderIds)
{
    std::vector<bool> cancelled(orderIds.size(), false);
    // A member who never saw or sent a gift has none: asking starts no seeds' time.
    const auto& everyone = state.section(giftSection);
    auto mine = everyone.find(call.user);
    if (mine == everyone.end() || !mine->is_object() || (!mine->contains("seededAt") && !mine->contains("sent")))
        return cancelled;
    // The first sent order of each number answers for it.
    std::map<std::string, bool> isCancelledOf;
    for (const auto& order : giftSentOrders(call, state))
        isCancelledOf.try_emplace(DemoJson::string(order, "orderId"), DemoJson::string(order, "orderState") == "已取消");
    for (size_t index = 0; index < orderIds.size(); ++index)
        if (auto found = isCancelledOf.find(orderIds[index]); found != isCancelledOf.end())
            cancelled[index] = found->second;
    return cancelled;
}

std::optional<DemoReply> cancel(const DemoCall& call, DemoState& state)
{
    auto order = giftSentOrder(call, state, DemoJson::text(call.body(), "orderId"));
    if (!order)
        return std::nullopt;
    if (DemoJson::string(*order, "isShowCancelOrderButton") != "Y")
        return DemoReply::failure("该订单当前状态不能取消");
    giftMark(giftUser(call, state), "cancelled", DemoJson::string(*order, "orderId"));
    return DemoReply::json({ { "isSuccess", "Y" }, { "flag", "Y" } });
}

std::optional<DemoReply> confirm(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    auto orderId = DemoJson::text(body, "orderId");
    for (auto& order : giftReceivedOrders(call, state)) {
        if (DemoJson::string(order, "orderId") != orderId)
            continue;
        if (DemoJson::string(order, "isShowConfirmOrderButton") != "Y")
            return DemoReply::failure("该订单当前状态不能确认收货");
        auto& user = giftUser(call, state);
        giftMark(user, "confirmed", orderId);
        user["confirmedAt"][orderId] = static_cast<long long>(std::floor(DemoClock::now()));
        return DemoReply::json({ { "isSuccess", "Y" } });
    }
    return std::nullopt;
}

std::optional<Json> parcelOrder(const DemoCall& call, DemoState& state)
{
    auto found = giftParcelOf(call, state);
    if (!found)
        return std::nullopt;
    const auto& gift = found->gift;
    const auto& parcel = found->parcel;
    // The parcel's goods at the gift's prices; the gift's freight stays with the gift, so the parcel costs its goods.
    Json goods = Json::array();
    Decimal amount;
    for (const auto& product : parcel.value("productInfos", Json::array())) {
        auto price = DemoJson::text(product, "price");
        auto pieces = DemoJson::number(product, "quantity", 1);
        amount = amount + Decimal::fromString(price) * Decimal::fromInteger(pieces);
        goods.push_back({ { "itemType", 1 }, { "prodName", DemoJson::text(product, "name") }, { "salePrice", price },
            { "quantity", pieces }, { "skuid", DemoJson::text(product, "skuid") },
            { "productid", DemoJson::text(product, "productID") }, { "imageurl", DemoJson::text(product, "imgUrl") } });
    }
    auto paid = DemoCatalogue::moneyText(amount);
    return Json { { "orderId", DemoJson::string(gift, "orderId") },
        { "orderShipid", DemoJson::string(parcel, "shippingId") }, { "ordertype", "6" }, { "isGiftParcel", true },
        { "shippingState", DemoJson::string(parcel, "shippingState") }, { "state", "shipped" },
        { "submitTime", DemoJson::string(gift, "submitTime") }, { "orderPayType", "在线支付" },
        { "orderProducts", std::move(goods) }, { "orderTotalAmount", paid }, { "restAmmount", paid },
        { "paidTotal", paid }, { "freight", "0.00" },
        { "consignee", giftSplitConsignee(call, state, DemoJson::string(parcel, "receiptor")) } };
}

std::optional<DemoReply> shippingNews(const DemoCall& call, DemoState& state)
{
    auto order = giftSentOrder(call, state, DemoJson::text(call.body(), "orderId"));
    if (!order)
        return giftReceivedNews(call, state);
    // A claimed parcel's news is its own receiver's: the gift's first steps, its claim and its leaving the warehouse.
    auto parcel = giftParcelOf(call, state);
    auto parcelReceiver = parcel ? DemoJson::string(parcel->parcel, "receiptor") : std::string();
    // The news follows the gift's own record: submitted, then (once paid) ready at its payment, then each claim a day
    // after it was sent, one hour apart; an unpaid or cancelled gift was only submitted.
    auto orderId = DemoJson::string(*order, "orderId");
    auto submitTime = DemoJson::string(*order, "submitTime");
    Json news = Json::array({ { { "orderHistoryInfo", "您的礼物订单已提交" }, { "orderHistoryTime", submitTime } } });
    auto orderState = DemoJson::string(*order, "orderState");
    if (orderState != "待支付" && orderState != "已取消") {
        auto paidAt = demoPayKitsPaidAt(state, call.user, orderId);
        news.push_back({ { "orderHistoryInfo", "礼物已备好，等待好友领取" },
            { "orderHistoryTime", paidAt ? DemoClock::fullTime(static_cast<double>(*paidAt)) : submitTime } });
        auto sentAt = DemoClock::dayStartOf(submitTime);
        int index = 0;
        for (const auto& receiver : order->value("receivers", Json::array())) {
            if (!receiver.is_string() || sentAt < 0)
                continue;
            auto claimedAt = order->contains("claimedAt") ? order->value("claimedAt", 0.0)
                                                          : sentAt + DemoClock::daySeconds + 10 * 3600 + 3600 * index++;
            auto name = receiver.get<std::string>();
            if (parcel && name != parcelReceiver)
                continue;
            news.push_back({ { "orderHistoryInfo", "“" + name + "” 已领取礼物" },
                { "orderHistoryTime", DemoClock::fullTime(claimedAt) } });
            if (parcel)
                news.push_back({ { "orderHistoryInfo", "礼物已发货，收货人：" + name },
                    { "orderHistoryTime", DemoClock::fullTime(claimedAt + 2 * 3600) } });
        }
        // Unclaimed for its week, it went back to its giver: its news ends so, not with the wait for a friend.
        if (orderState == "已退款")
            if (auto paidAt = giftPaidAt(state, call.user, *order); paidAt >= 0)
                news.push_back({ { "orderHistoryInfo", "礼物7天内未被领取，已退款给送礼人" },
                    { "orderHistoryTime", DemoClock::fullTime(paidAt + giftKeptSeconds) } });
    }
    Json tracking = Json::object();
    if (parcel) {
        Json pictures = Json::array();
        for (const auto& product : parcel->parcel.value("productInfos", Json::array()))
            pictures.push_back(DemoJson::text(product, "imgUrl"));
        auto parcelId = DemoJson::string(parcel->parcel, "shippingId");
        tracking = { { "freightId", "TL" + parcelId }, { "freightCompanyName", "途洛快运" },
            { "freightCompanyPhone", "400-820-0000" }, { "shippingGroupId", parcelId }, { "productImgUrl", pictures },
            { "productQuantity", std::to_string(pictures.size()) } };
    }
    return DemoReply::json({ { "isSuccess", "Y" }, { "orderTrackingInfo", tracking }, { "orderHistories", news } });
}

}

// The gifts of a file of an earlier run, in the shape the pages read now: a sent gift kept before gifts had their one
// deadline has none, and showed a dimmed pay button at 00:00:00: it gets the deadline a gift sent now gets, so that it
// can be paid or cancelled as any other. An earlier run counted each member's gift numbers apart: the store's one
// count starts above the highest of those.
DEMO_STATE_MIGRATION(gifts, 1)
{
    auto& sections = state.keptSections();
    auto found = sections.find(giftSection);
    if (found == sections.end() || !found->second.is_object())
        return;
    if (auto numbering = sections.find("giftNumbers");
        numbering == sections.end() || !numbering->second.is_object() || !numbering->second.contains("last")) {
        long long last = 0;
        for (const auto& [name, member] : found->second.items())
            if (member.is_object())
                last = std::max(last, DemoJson::integer(member, "counter", 0LL));
        if (last > 0)
            state.section("giftNumbers")["last"] = last;
    }
    // The unpaid seeds an earlier run put at the cashier were priced with the freight of its time.
    if (auto orders = sections.find("orders"); orders != sections.end() && orders->second.is_object()) {
        for (auto& [member, waiting] : orders->second.items()) {
            if (!waiting.is_array())
                continue;
            for (auto& order : waiting) {
                if (!order.is_object() || !order.value("isGift", false) || !order.value("isSeed", false))
                    continue;
                for (const auto& [orderId, pieces] : giftUnpaidSeeds) {
                    if (DemoJson::string(order, "orderId") != orderId)
                        continue;
                    Json priced { { "productInfos", giftSeedGoods(pieces) } };
                    giftPriced(priced);
                    order["orderAmount"] = order["payAmount"] = priced["orderAmount"];
                }
            }
        }
    }
    for (auto& [name, user] : found->second.items()) {
        if (!user.is_object() || !user.contains("sent") || !user["sent"].is_array())
            continue;
        for (auto& sent : user["sent"]) {
            if (sent.is_object() && !sent.contains("deadline"))
                sent["deadline"] = DemoOrderList::payDeadline();
            // A gift kept before its goods carried pictures shows its goods page's picture.
            if (!sent.is_object() || !sent.contains("productInfos") || !sent["productInfos"].is_array())
                continue;
            for (auto& product : sent["productInfos"]) {
                if (product.is_object() && DemoJson::text(product, "imgUrl").empty())
                    product["imgUrl"] = DemoCatalogue::pictureOf({ { "goodsNo", DemoJson::text(product, "productID") },
                        { "skuID", DemoJson::text(product, "skuid") } });
            }
        }
    }
}

DEMO_STORE_ROUTES(gifts)
{
    using Access = DemoStore::Access;
    store.route("POST", "/mobile/gift/checkout/sendGiftCheck.jsp", Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto body = call.body();
            auto skuID = DemoJson::text(body, "skuID");
            if (skuID.empty())
                return DemoReply::failure("请选择商品");
            // A gift is bought as the cart buys the goods: not one the store does not sell, nor one the cart
            // refuses the member (a rush not yet open, a presale).
            const auto* goods = DemoCatalogue::cartGoodsOfSku(skuID);
            if (!goods || goods->contains("refuse"))
                return DemoReply::failure("该商品不存在或已下架");
            // The fill order opens on the count the goods page chose, which a per-person limit counts whole.
            auto asked = DemoJson::piecesAsked(body, "buyCount");
            if (!asked || *asked > giftMaxCount)
                return DemoReply::failure("超出可购买数量");
            auto count = *asked;
            if (auto refusal = DemoCatalogue::cartRefusal(skuID, state, call.user, count))
                return DemoReply::failure(*refusal);
            giftItem(call, state)
                = { { "skuID", skuID }, { "goodsNo", DemoJson::text(body, "goodsNo") }, { "count", count } };
            return DemoReply::json({ { "isSuccess", "Y" } });
        });
    store.route("POST", "/mobile/gift/checkout/sendGiftPurchase.jsp", Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto& item = giftItem(call, state);
            if (!item.is_object())
                return DemoReply::failure("礼物已失效，请重新选择");
            auto purchase = giftPurchase(item);
            DemoShownFigures::remember(state, call.user, "gift", giftFigures(purchase), item);
            return DemoReply::json(purchase);
        });
    store.route("POST", "/mobile/gift/order/getGiftContent.jsp", Access::LoggedIn, [](const DemoCall&, DemoState&) {
        return DemoReply::json({ { "isSuccess", "Y" },
            { "giftMessageList",
                Json::array({ { { "giftMessage", "生日快乐，天天开心！" } }, { { "giftMessage", "" } },
                    { { "giftMessage", "谢谢你一直在我身边。" } } }) },
            { "commondList",
                Json::array(
                    { { { "subject", "我最喜欢的颜色是什么？" } }, { { "subject", "我的生日是几月几号？" } } }) } });
    });
    store.route(
        "POST", "/mobile/gift/order/cartModify.jsp", Access::LoggedIn, [](const DemoCall& call, DemoState& state) {
            auto& item = giftItem(call, state);
            auto list = call.body().value("cartModifyList", Json::array());
            if (!item.is_object() || !list.is_array() || list.size() != 1)
                return DemoReply::failure("礼物已失效，请重新选择");
            auto count = DemoJson::wholeCount(list[0], "number");
            if (!count || *count < 1 || *count > giftMaxCount)
                return DemoReply::failure("超出可购买数量");
            item["count"] = *count;
            return DemoReply::json({ { "isSuccess", "Y" } });
        });
    store.route("POST", "/mobile/gift/order/submitOrder.jsp", Access::LoggedIn, giftSubmit);
    store.route("POST", "/mobile/profile/sendgift/sendGiftOrderList.jsp", Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto all = giftSentOrders(call, state);
            giftSeedsAtCashier(call, state);
            return giftPage(call, all, "sendGiftList", true);
        });
    store.route("POST", "/mobile/profile/sendgift/receiveGiftOrderList.jsp", Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            return giftPage(call, giftReceivedOrders(call, state), "receiveGiftList", false);
        });
    store.route("GET", "/gift/receive.html", Access::Anyone, giftReceivePage);
    store.route("POST", "/mobile/profile/sendgift/giftOrderDetailInfo.jsp", Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto order = giftSentOrder(call, state, DemoJson::text(call.body(), "orderId"));
            if (!order)
                return DemoReply::failure("订单不存在");
            return DemoReply::json(giftDetail(*order));
        });
}
