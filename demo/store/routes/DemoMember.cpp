// The member's figures: one funds record per account, which the account tab, the fill orders, the balance and points
// pages and the payments all read. Each member's record is its own, kept in state.section("funds")["members"]: the
// demo member's starts from demo/data/account/funds.json (as does any other member with a history of its own in the
// store), a member the accounts file marks fresh and an account registered during the run start at nothing.

#include "demo/store/routes/DemoMember.h"

#include "demo/store/DemoClock.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoPrepaid.h"
#include "demo/store/routes/DemoReturns.h"
#include "demo/store/routes/FinanceRoutes.h"
#include "demo/store/routes/OrderListData.h"


#include "platform/core/Check.h"
#include "platform/core/Clock.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

// The keys of one member's funds. The migration moves all of them out of the old shared record,
// while `funds` copies all but "blueCoupons" from the data file, so a key added here takes part in
// both.
constexpr const char* demoMemberKeys[] = { "balance", "balanceAuthorized", "balanceRecords", "withdrawals",
    "storePoints", "bluePoints", "shanxing", "blueCoupons" };

// The most 闪星 one order takes.
constexpr long long demoMemberPointsPerOrder = 500;

// A missing or unreadable amount counts as zero, so the sums and comparisons built on it do not
// have to deal with NaN.
Decimal demoMemberDecimal(const Json& value, const char* key)
{
    auto amount = Decimal::fromString(DemoJson::text(value, key));
    return amount.isNaN() ? Decimal::zero() : amount;
}

// What the demo member starts with. The file is written as of the day after its newest record: its records are placed
// on the app's clock when the member's record is first made, and age from then like the run's own.
Json demoMemberPlacedFunds() { return DemoClock::placed(DemoJson::dataFile("/account/funds.json"), "2026-12-13"); }

// Puts the store's history of the member's store points (the file's, placed on the app's clock) after the run's own
// movements, once: a record made before the history was kept gets it on its first read, so that the points detail
// always adds up to the points held.
void demoMemberSeedPointHistory(Json& record, const Json& placedData)
{
    // The flag, and not the presence of rows, tells whether the history is in: a record may
    // already hold movements of the run and still lack it.
    if (record.value("pointHistorySeeded", false))
        return;
    auto& records = record["pointRecords"];
    if (!records.is_array())
        records = Json::array();
    // Records are kept newest first and the run's own are inserted at the front, so the older
    // history goes to the back.
    for (const auto& row : placedData.value("storePointHistory", Json::array()))
        records.push_back(row);
    record["pointHistorySeeded"] = true;
}

// The record a member without funds starts with.
Json demoMemberEmptyFunds()
{
    return { { "balance", "0.00" }, { "balanceAuthorized", "0.00" }, { "balanceRecords", Json::array() },
        { "withdrawals", Json::array() }, { "storePoints", "0" }, { "bluePoints", "0" }, { "shanxing", "0" } };
}

// A withdrawal is handled within the one working day its success page promises: from the start of the working day
// after the day it was applied for (a Saturday and a Sunday are no working days) it is paid out, 已到账, and its amount
// leaves what the balance holds back for it.
void demoMemberSettleWithdrawals(Json& record)
{
    // Runs whenever `funds` reads a kept record, so no timer is needed: a withdrawal that fell due
    // in the meantime is settled on the next read.
    auto& withdrawals = record["withdrawals"];
    if (!withdrawals.is_array())
        return;
    auto now = DemoClock::now();
    for (auto& row : withdrawals) {
        // Changing the status below is what keeps an amount from being released twice, since only
        // rows still "审核中" get past this test.
        if (!row.is_object() || DemoJson::text(row, "status") != "审核中")
            continue;
        auto day = DemoJson::text(row, "date");
        // The rows write their day with slashes, while `dayStartOf` is given it with dashes. A day
        // it cannot read gives a negative value, and the row is left waiting.
        std::replace(day.begin(), day.end(), '/', '-');
        auto applied = DemoClock::dayStartOf(day);
        if (applied < 0)
            continue;
        // Applied for on a Friday, a withdrawal falls due at the start of Monday and stays in
        // review over the weekend.
        auto due = DemoClock::nextWorkingDayStart(applied);
        if (now < due)
            continue;
        row["status"] = "已到账";
        // Only the held-back amount shrinks; "balance" is not touched here. The floor at zero
        // covers a record that holds back less than the row asks for.
        auto held = demoMemberDecimal(record, "balanceAuthorized") - demoMemberDecimal(row, "amount");
        record["balanceAuthorized"] = DemoCatalogue::moneyText(held.isNegative() ? Decimal::zero() : held);
    }
}
}

// A state file of an earlier run kept one funds record for the demo's members, at the top of the section, and the
// registered accounts' records under "newAccounts": the shared record was the demo member's, and each account's its
// own.
DEMO_STATE_MIGRATION(funds, 1)
{
    // Searches the kept sections instead of asking for the section by name, so a state without
    // funds stays without them. `keepAsMembers` does the move, and the records go over unchanged.
    auto& sections = state.keptSections();
    auto found = sections.find("funds");
    if (found == sections.end()
        || !DemoMember::keepAsMembers(found->second, demoMemberKeys, [](Json kept, bool) { return kept; }))
        return;
}

namespace DemoMember {

void keepListAsOwn(Json& section, const char* key, const std::string& seedKey)
{
    // Once moved, the value is an object and no longer an array, so a second call changes nothing.
    if (section.is_object() && section.contains(key) && section[key].is_array())
        section[key] = Json { { seedKey, section[key] } };
}

Json& ownList(Json& section, const char* key, const std::string& member)
{
    // An empty name would give all guests one common list, so callers must deal with a guest
    // before they come here.
    TULO_CHECK(!member.empty());
    if (!section.is_object())
        section = Json::object();
    auto& lists = section[key];
    // A flat list still lying under the key would be replaced by an empty object here, so
    // `keepListAsOwn` has to run before the first call for a section that may hold one.
    if (!lists.is_object())
        lists = Json::object();
    auto& mine = lists[member];
    if (!mine.is_array())
        mine = Json::array();
    return mine;
}

bool isNew(DemoState& state, const std::string& user)
{
    // A guest is not a new member here, although `startsEmpty` does treat a guest as starting with
    // nothing.
    if (user.empty())
        return false;
    auto& registration = state.section("registration");
    auto& accounts = registration["accounts"];
    if (accounts.is_object() && accounts.contains(user))
        return true;
    // A store member card's login made its online account when the card was bound ("hqm_" and the card number).
    auto cards = registration.value("boundCards", Json::object());
    return user.starts_with("hqm_") && cards.is_object() && cards.contains(user.substr(4));
}

// Decides whether a member gets the store's seeded history. A login name that neither registered
// in the run nor appears in the accounts file gets false and so starts with the history.
bool startsEmpty(DemoState& state, const std::string& user)
{
    if (user.empty() || isNew(state, user))
        return true;
    for (const auto& account : JsonShape::arrayAt(DemoJson::dataFile("/account/demoAccount.json"), "accounts"))
        if (DemoJson::string(account, "loginName") == user)
            return account.value("fresh", false);
    return false;
}

bool hasPaidAnOrder(DemoState& state, const std::string& user)
{
    if (user.empty())
        return false;
    // A member with the store's history counts as having paid, so the searches below are only for
    // members who started empty.
    if (!startsEmpty(state, user))
        return true;
    // The object test comes first because `value` throws when called on anything but an object or
    // null's like.
    auto isPaid = [](const Json& order, const char* key) { return order.is_object() && order.value(key, false); };
    const auto& orders = state.section("orders");
    if (orders.is_object() && orders.contains(user) && orders[user].is_array())
        for (const auto& order : orders[user])
            if (isPaid(order, "isPaid"))
                return true;
    // Each place an order can be paid in keeps its own mark, so they are asked one after another
    // and the first hit ends the search. A new kind of order needs a step of its own here.
    auto provided = state.section("payKits").value(Json::json_pointer("/members/" + user + "/paid"), Json());
    // The mark must be exactly true; another value under an order's id does not count as paid.
    if (provided.is_object())
        for (const auto& [orderId, mark] : provided.items())
            if (mark == Json(true))
                return true;
    for (const auto& order : state.section("cinemaOrders").value("orders", Json::array()))
        if (DemoJson::string(order, "user") == user && isPaid(order, "paid"))
            return true;
    for (const char* family : { "financeP2P", "financeBill", "financeFixedIncome", "financeQianHe" }) {
        auto familyOrders = state.section(family).value("orders", Json::object());
        if (!familyOrders.is_object())
            continue;
        for (const auto& [orderNo, order] : familyOrders.items())
            if (isPaid(order, "paid") && DemoFinance::orderOwner(order) == user)
                return true;
    }
    return false;
}

std::string nickname(DemoState& state, const std::string& user)
{
    // The name set during the run goes first, then the one in the accounts file, and last the
    // login name, so the result is empty only for an empty user.
    std::string name;
    auto& users = state.section("profile")["users"];
    if (users.is_object() && users.contains(user))
        name = DemoJson::text(users[user], "userNikeName");
    if (name.empty())
        for (const auto& account : JsonShape::arrayAt(DemoJson::dataFile("/account/demoAccount.json"), "accounts"))
            if (DemoJson::string(account, "loginName") == user)
                name = DemoJson::text(account.value("profile", Json::object()), "nikeName");
    return name.empty() ? user : name;
}

// Answers true once for each member who started empty and sets the mark in the same step. A caller
// that gets true has to drop the old seeds then, because the next call says false.
bool dropsEarlierSeedsNow(DemoState& state, Json& marks, const std::string& user)
{
    if (!startsEmpty(state, user))
        return false;
    if (!marks.is_object())
        marks = Json::object();
    if (marks.value(user, false))
        return false;
    marks[user] = true;
    return true;
}

// Moves a section of the old layout to "members" and returns whether it changed anything. `own`
// may reshape a record on its way and learns from its second argument whether it was the shared
// one.
bool keepAsMembers(Json& section, std::span<const char* const> sharedKeys, Json (*own)(Json kept, bool isShared))
{
    if (!section.is_object())
        return false;
    bool isMended = false;
    auto keep = [&](const std::string& user, Json kept, bool isShared) {
        auto& members = section["members"];
        if (!members.is_object())
            members = Json::object();
        // A record already under the member's name wins over the old one, so newer figures are not
        // overwritten.
        if (auto& mine = members[user]; !mine.is_object())
            mine = own(std::move(kept), isShared);
    };
    // The accounts' own records are moved before the shared one. If the seed owner has a record
    // among them, that one is kept and the shared one is dropped.
    if (auto accounts = section.find("newAccounts"); accounts != section.end()) {
        if (accounts->is_object())
            for (auto& [user, record] : accounts->items())
                keep(user, record, false);
        section.erase("newAccounts");
        isMended = true;
    }
    Json shared = Json::object();
    for (const auto* key : sharedKeys) {
        if (auto kept = section.find(key); kept != section.end()) {
            shared[key] = *kept;
            // The old keys are erased whether or not they were needed, so a second run finds
            // nothing and returns false.
            section.erase(key);
        }
    }
    if (!shared.empty()) {
        keep(seedOwner, std::move(shared), true);
        isMended = true;
    }
    return isMended;
}

// Returns the live record, made on first use; changes through the reference are changes to the
// state. The other functions here read figures through it, so refunds and withdrawals that fell
// due are settled before a figure is shown or spent.
Json& funds(DemoState& state, const std::string& user)
{
    // A guest holds nothing, and nothing it is shown is kept.
    if (user.empty()) {
        // The guest's record is reset on each call. The reference holds only until the next guest
        // call on the same thread, and what was written to it is then gone.
        thread_local Json guest;
        guest = demoMemberEmptyFunds();
        return guest;
    }
    auto& record = state.section("funds")["members"][user];
    if (record.is_object()) {
        DemoReturns::settleBalanceRefunds(state, user, record);
        demoMemberSettleWithdrawals(record);
        return record;
    }
    // A fresh record has no withdrawals yet, so only the refunds need settling here.
    if (startsEmpty(state, user)) {
        record = demoMemberEmptyFunds();
        DemoReturns::settleBalanceRefunds(state, user, record);
        return record;
    }
    auto data = demoMemberPlacedFunds();
    record = Json::object();
    for (const auto* key : demoMemberKeys) {
        // The blue coupons are the points activity's, for every member alike; the member keeps only its exchanges.
        if (std::string_view(key) != "blueCoupons")
            record[key] = data.value(key, Json());
    }
    // A record of one of the store's own orders names the member's own copy of it.
    if (auto& rows = record["balanceRecords"]; rows.is_array())
        for (auto& row : rows)
            if (auto orderId = DemoJson::text(row, "orderId"); !orderId.empty())
                row["orderId"] = DemoOrderList::seedNumber(state, user, orderId);
    // Uses the same placed data as the records above, so the points history and the balance
    // records share one time base.
    demoMemberSeedPointHistory(record, data);
    DemoReturns::settleBalanceRefunds(state, user, record);
    demoMemberSettleWithdrawals(record);
    return record;
}

Decimal balance(DemoState& state, const std::string& user) { return demoMemberDecimal(funds(state, user), "balance"); }

long long shanxing(DemoState& state, const std::string& user)
{
    return DemoJson::number(funds(state, user), "shanxing", 0);
}

long long storePoints(DemoState& state, const std::string& user)
{
    return DemoJson::number(funds(state, user), "storePoints", 0);
}

long long appliedStorePoints(const Json& record) { return DemoJson::number(record, "storePointsApplied", 0); }

long long storePointsLeft(DemoState& state, const std::string& user, const Json& record)
{
    // Points applied to this order are still part of the points held until
    // `spendAppliedStorePoints` takes them, so they are subtracted here.
    return std::max<long long>(0, storePoints(state, user) - appliedStorePoints(record));
}

// Only reserves points on the order's record; the member's points stay as they are until
// `spendAppliedStorePoints`. Returns the refusal's words, or nothing once the points are applied.
std::optional<std::string> applyStorePoints(DemoState& state, const std::string& user, Json& record,
    const Decimal& amount, long long perOrder, const Decimal& goodsAmount)
{
    auto applied = appliedStorePoints(record);
    // The limit per order covers all points applied so far: with 300 held, a limit of 200 and 50
    // already applied, 150 more may be used. `perOrder` must not be negative, as `clamp` needs its
    // bounds in order.
    auto usable = std::clamp<long long>(storePoints(state, user), 0, perOrder) - applied;
    // One point is one yuan of red coupon, as the store-points page exchanges them.
    auto before = Decimal::fromString(DemoJson::text(record, "storeCoupon"));
    auto coupons = before.isNaN() ? amount : before + amount;
    // Refuses zero, negative and fractional amounts, more than the usable points, and a coupon
    // total above the goods. NaN is tested first, so the comparisons after it see a real number.
    if (amount.isNaN() || amount <= Decimal::zero() || amount > Decimal::fromInteger(usable)
        || amount.compare(amount.roundedToScale(0, RoundingMode::Down)) != 0 || coupons > goodsAmount)
        return std::string("兑换积分超出可用积分");
    auto points = std::atoll(amount.roundedToScale(0, RoundingMode::Down).toString().c_str());
    record["storePointsApplied"] = applied + points;
    record["storeCoupon"] = DemoCatalogue::moneyText(coupons);
    return std::nullopt;
}

// Takes the reserved points when the order goes through. False means the member no longer holds
// enough, and nothing was changed. The order's record keeps its reservation, so a second call
// would take the points again.
bool spendAppliedStorePoints(DemoState& state, const std::string& user, const Json& record)
{
    auto applied = appliedStorePoints(record);
    auto held = storePoints(state, user);
    if (applied <= 0)
        return true;
    if (held < applied)
        return false;
    funds(state, user)["storePoints"] = std::to_string(held - applied);
    addPointRecord(state, user, "订单使用积分", -applied, Clock::now());
    return true;
}

PointsOffer pointsOffer(DemoState& state, const std::string& user)
{
    PointsOffer offer;
    offer.held = shanxing(state, user);
    // Rounds down to whole hundreds, each worth one yuan: 370 held gives 300 usable and a value of
    // 3, and 1234 held is cut to 500.
    offer.usable = std::min<long long>(offer.held, demoMemberPointsPerOrder) / 100 * 100;
    offer.value = Decimal::fromString(std::to_string(offer.usable / 100));
    return offer;
}

PointsOffer pointsOffer(DemoState& state, const std::string& user, const Decimal& orderAmount)
{
    auto offer = pointsOffer(state, user);
    // Limits the points to half the order, in whole yuan: an order of 5.80 counts as 5, half of it
    // is 2, so at most 200 points can be used. An order below 2 yuan takes none.
    auto halfYuan = std::max(0LL, std::atoll(DemoCatalogue::moneyText(orderAmount).c_str())) / 2;
    offer.usable = std::min(offer.usable, halfYuan * 100);
    offer.value = Decimal::fromString(std::to_string(offer.usable / 100));
    return offer;
}

long long PointsOffer::spentFor(const Decimal& taken) const
{
    // One hundred points make a yuan, so 2.50 taken costs 250 points. The clamp keeps the result
    // within what was offered.
    auto spent = std::atoll(DemoCatalogue::moneyText(taken * Decimal::fromInteger(100)).c_str());
    return std::clamp(spent, 0LL, usable);
}

std::string PointsOffer::text() const
{
    return "共" + std::to_string(held) + "闪星，本单可用" + std::to_string(usable) + "闪星抵¥"
        + DemoCatalogue::moneyText(value);
}

bool spend(
    DemoState& state, const std::string& user, const Decimal& amount, long long points, const std::string& orderId)
{
    auto& record = funds(state, user);
    auto held = demoMemberDecimal(record, "balance");
    auto heldPoints = DemoJson::number(record, "shanxing", 0);
    // Both figures are checked before either is touched, so a payment short of points does not
    // take the balance.
    if (amount > held || points > heldPoints)
        return false;
    if (!amount.isZero()) {
        record["balance"] = DemoCatalogue::moneyText(held - amount);
        if (!record["balanceRecords"].is_array())
            record["balanceRecords"] = Json::array();
        record["balanceRecords"].insert(record["balanceRecords"].begin(),
            Json { { "type", "余额支付" }, { "amount", "-" + DemoCatalogue::moneyText(amount) }, { "date", today() },
                { "orderId", orderId } });
    }
    // The points go through `moveShanxing`, which also writes their record; the check above makes
    // sure the full number is there to take.
    if (points > 0)
        moveShanxing(state, user, "订单抵扣", -points, Clock::now(), orderId);
    return true;
}

void refund(DemoState& state, const std::string& user, const Decimal& amount, const std::string& orderId,
    const std::string& date)
{
    credit(state, user, amount, "订单退款", orderId, date);
}

void credit(DemoState& state, const std::string& user, const Decimal& amount, const std::string& type,
    const std::string& orderId, const std::string& date)
{
    // Amounts of zero or less are ignored without a record, so callers such as `giveBack` can pass
    // on an order's balance part without testing it first.
    if (amount.isNaN() || amount.isZero() || amount.isNegative())
        return;
    auto& record = funds(state, user);
    record["balance"] = DemoCatalogue::moneyText(demoMemberDecimal(record, "balance") + amount);
    if (!record["balanceRecords"].is_array())
        record["balanceRecords"] = Json::array();
    record["balanceRecords"].insert(record["balanceRecords"].begin(),
        Json { { "type", type }, { "amount", "+" + DemoCatalogue::moneyText(amount) }, { "date", date },
            { "orderId", orderId } });
}

Json Taken::record() const
{
    // Writes the form `demoMemberTakenOf` reads back, so a key changed here must change there too.
    // A list that was never set is written as an empty array.
    return { { "balance", DemoCatalogue::moneyText(balance) }, { "shanxing", shanxing }, { "storePoints", storePoints },
        { "coupons", coupons.is_array() ? coupons : Json::array() },
        { "prepaidCards", prepaidCards.is_array() ? prepaidCards : Json::array() },
        { "wallet", DemoCatalogue::moneyText(wallet) } };
}

namespace {

    Taken demoMemberTakenOf(const Json& order)
    {
        Taken taken;
        auto took = order.find("took");
        // An order without a "took" record is known only by its "payBalance", so its balance is
        // all that can be given back.
        if (took == order.end() || !took->is_object()) {
            taken.balance = demoMemberDecimal(order, "payBalance");
            return taken;
        }
        taken.balance = demoMemberDecimal(*took, "balance");
        // A negative count is read as zero, so giving back cannot take points away.
        taken.shanxing = std::max<long long>(0, DemoJson::number(*took, "shanxing", 0));
        taken.storePoints = std::max<long long>(0, DemoJson::number(*took, "storePoints", 0));
        taken.coupons = took->value("coupons", Json::array());
        taken.prepaidCards = took->value("prepaidCards", Json::array());
        taken.wallet = demoMemberDecimal(*took, "wallet");
        return taken;
    }

}

bool tookAny(const Json& order)
{
    // True as soon as one of the parts holds something that `giveBack` would return.
    auto taken = demoMemberTakenOf(order);
    auto some = [](const Decimal& amount) { return !amount.isZero() && !amount.isNegative(); };
    return some(taken.balance) || taken.shanxing > 0 || taken.storePoints > 0
        || (taken.coupons.is_array() && !taken.coupons.empty())
        || (taken.prepaidCards.is_array() && !taken.prepaidCards.empty()) || some(taken.wallet);
}

// Returns all that a cancelled order took. The order itself is not changed, so the caller has to
// make sure this runs once for each order; a second call would pay everything out again.
void giveBack(DemoState& state, const std::string& user, const std::string& orderId, const Json& order, double at)
{
    auto taken = demoMemberTakenOf(order);
    refund(state, user, taken.balance, orderId, DemoClock::slashDay(at));
    giveBackReached(state, user, orderId, order, at, "订单取消退回", "订单取消退回积分");
    DemoPrepaid::giveBack(user, state, taken.prepaidCards);
    if (!taken.wallet.isZero() && !taken.wallet.isNegative())
        DemoFinance::walletRefund(state, user, taken.wallet, at);
}

// Gives back points, store points and coupons but no money; `giveBack` handles the balance, cards
// and wallet around it. The sources are parameters because their words show in the member's
// records.
void giveBackReached(DemoState& state, const std::string& user, const std::string& orderId, const Json& order,
    double at, const std::string& shanxingSource, const std::string& pointSource)
{
    auto taken = demoMemberTakenOf(order);
    auto& record = funds(state, user);
    moveShanxing(state, user, shanxingSource, taken.shanxing, at, orderId);
    // The held points and their record are changed together, so that the points detail still adds
    // up. `moveShanxing` above does both in one step and ignores a zero.
    if (taken.storePoints > 0) {
        record["storePoints"] = std::to_string(DemoJson::number(record, "storePoints", 0) + taken.storePoints);
        addPointRecord(state, user, pointSource, taken.storePoints, at);
    }
    restoreCoupons(state, user, taken.coupons);
}

// Returns part of the money an order took and lowers its "took" record by the same amount, so a
// later return can pay out only the rest. Points and coupons stay in the record untouched.
void giveBackShare(
    DemoState& state, const std::string& user, const std::string& orderId, Json& order, const Json& shares, double at)
{
    auto taken = demoMemberTakenOf(order);
    auto part = [&](const char* key, const Decimal& held) {
        auto share = demoMemberDecimal(shares, key);
        if (share.isNaN() || share.isNegative() || held.isNaN() || held.isNegative())
            return Decimal::zero();
        // A share above what the order still holds is cut to that: with 30 left, a share of 50
        // returns 30.
        return share > held ? held : share;
    };
    auto balance = part("payBalance", taken.balance);
    auto wallet = part("usedWqdAmount", taken.wallet);
    auto cardsHeld = Decimal::zero();
    for (const auto& card : taken.prepaidCards)
        cardsHeld = cardsHeld + demoMemberDecimal(card, "amount");
    auto cards = part("prepaidCardAomount", cardsHeld);
    refund(state, user, balance, orderId, DemoClock::slashDay(at));
    if (wallet > Decimal::zero())
        DemoFinance::walletRefund(state, user, wallet, at);
    // The cards' share goes back to the cards in the order they paid.
    Json cardsBack = Json::array();
    auto left = cards;
    for (auto& card : taken.prepaidCards) {
        auto amount = demoMemberDecimal(card, "amount");
        // With cards that paid 30 and 50 and a share of 40, the first gets 30 back and the second
        // 10. Their amounts become 0.00 and 40.00, and once `left` is zero the remaining cards are
        // skipped.
        if (!(left > Decimal::zero()) || amount.isNaN() || !(amount > Decimal::zero()))
            continue;
        auto back = amount > left ? left : amount;
        cardsBack.push_back({ { "id", card.value("id", Json()) }, { "amount", DemoCatalogue::moneyText(back) } });
        card["amount"] = DemoCatalogue::moneyText(amount - back);
        left = left - back;
    }
    DemoPrepaid::giveBack(user, state, cardsBack);
    taken.balance = taken.balance - balance;
    taken.wallet = taken.wallet - wallet;
    // Also gives an order that had only "payBalance" a "took" record, which later reads then use
    // instead.
    order["took"] = taken.record();
}

// Adds or takes points together with their record and returns what was really moved, which can be
// less than asked.
long long moveShanxing(DemoState& state, const std::string& user, const std::string& source, long long signedPoints,
    double at, const std::string& orderId)
{
    if (user.empty() || signedPoints == 0)
        return 0;
    auto& record = funds(state, user);
    auto held = std::max<long long>(0, DemoJson::number(record, "shanxing", 0));
    // The points cannot fall below zero: with 30 held, a move of -50 becomes -30, and that is the
    // number recorded. With none held, nothing is written.
    auto moved = std::max(signedPoints, -held);
    if (moved == 0)
        return 0;
    record["shanxing"] = std::to_string(held + moved);
    auto& records = record["shanxingRecords"];
    if (!records.is_array())
        records = Json::array();
    records.insert(records.begin(),
        Json { { "source", source }, { "date", DemoClock::textAt(at, "%Y-%m-%d") },
            { "points", (moved > 0 ? "+" : "") + std::to_string(moved) }, { "orderId", orderId } });
    return moved;
}

Json shanxingRecords(DemoState& state, const std::string& user)
{
    if (user.empty())
        return Json::array();
    // Hands out a copy, so changing the result does not change the member's record.
    auto records = funds(state, user).value("shanxingRecords", Json::array());
    return records.is_array() ? records : Json::array();
}

Json& pointRecords(DemoState& state, const std::string& user)
{
    auto& record = funds(state, user);
    // Catches up a record `funds` made before the history existed. Members who start empty are
    // left out, since the store's history is not theirs.
    if (!record.value("pointHistorySeeded", false) && !startsEmpty(state, user))
        demoMemberSeedPointHistory(record, demoMemberPlacedFunds());
    auto& records = record["pointRecords"];
    if (!records.is_array())
        records = Json::array();
    return records;
}

// Writes only the record row; the caller changes "storePoints" itself, as
// `spendAppliedStorePoints` and `giveBackReached` do.
void addPointRecord(
    DemoState& state, const std::string& user, const std::string& source, long long signedPoints, double at)
{
    if (user.empty() || signedPoints == 0)
        return;
    auto& records = pointRecords(state, user);
    records.insert(records.begin(),
        Json { { "pointSource", source }, { "pointDate", DemoClock::textAt(at, "%Y-%m-%d") },
            { "point", (signedPoints > 0 ? "+" : "") + std::to_string(signedPoints) } });
}

Json& choices(DemoState& state, const char* kind, const std::string& user)
{
    // Guests share one entry, "guest", which is kept in the state, unlike their funds. The
    // reference is live, so writing to it saves the choice.
    auto& record = state.section(kind)["users"][user.empty() ? std::string("guest") : user];
    if (!record.is_object())
        record = Json::object();
    return record;
}

// The form with slashes that balance records use; the points records write their days with dashes.
std::string today() { return DemoClock::text("%Y/%m/%d"); }

}
