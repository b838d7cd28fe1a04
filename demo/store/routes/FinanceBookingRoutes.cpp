// The demo finance service's bookings ("P900000001" to "P900000006"): four product families with their periods
// and yields, the wallet of the run (a member without an open wallet is refused with failType "1", an amount above
// the balance with "2"), a check that sends the fixed code "123456", a booking that reserves its amount from the
// balance (state "010"), a cancel that gives the part still reserved back (state "050"), seeded bookings in
// "010" to "040" with their result groups, and the list's filter states (state "financeBookings").

#include "demo/store/routes/FinanceRoutes.h"

#include "demo/store/DemoClock.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"

#include "platform/core/Decimal.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

// P900000003 and P900000006 compare it as text with "messageNum" before they look at a wallet or a
// booking.
constexpr const char* bookingCode = "123456";
// Kept as long long so that std::min and std::max in P900000004 get operands of one type.
constexpr long long bookingPageSize = 10;
// A booking not invested within its days expires ("validity").
constexpr double bookingValidDays = 7;

// The 30-day period preselects the low yield and the 90-day one the high yield: "5.0" and "6.0"
// mark "5.0%" as default under 30 days and "6.0%" under 90. The two yields must differ, or both
// entries of a period would be marked default.
Json bookingPeriods(const char* yieldLow, const char* yieldHigh)
{
    // Wrapping one side in std::string makes the comparison one of content; two const char* would
    // compare addresses.
    auto ratios = [&](const char* defaultYield) {
        return Json::array({ { { "userYield", "01" }, { "userYieldNm", std::string(yieldLow) + "%" },
                                 { "isDefault", std::string(defaultYield) == yieldLow ? "1" : "0" } },
            { { "userYield", "02" }, { "userYieldNm", std::string(yieldHigh) + "%" },
                { "isDefault", std::string(defaultYield) == yieldHigh ? "1" : "0" } } });
    };
    return Json::array(
        { { { "period", "30" }, { "periodNm", "30天" }, { "isDefault", "1" }, { "ratioList", ratios(yieldLow) } },
            { { "period", "90" }, { "periodNm", "90天" }, { "isDefault", "0" }, { "ratioList", ratios(yieldHigh) } } });
}

Json bookingFamilies()
{
    return Json::array({ { { "packageNm", "不限" }, { "packageType", "000" }, { "isDefault", "1" },
                             { "periodList", bookingPeriods("5.0", "6.0") } },
        { { "packageNm", "票据" }, { "packageType", "010" }, { "isDefault", "0" },
            { "periodList", bookingPeriods("5.5", "6.5") } },
        { { "packageNm", "P2P" }, { "packageType", "020" }, { "isDefault", "0" },
            { "periodList", bookingPeriods("7.0", "8.0") } },
        { { "packageNm", "固收" }, { "packageType", "040" }, { "isDefault", "0" },
            { "periodList", bookingPeriods("4.5", "5.5") } } });
}

// A booking made `daysAgo` days before today at ten (0: made now).
Json seededBooking(
    const char* id, const char* amount, const char* invested, const char* status, const char* name, double daysAgo = 0)
{
    // Text amounts are subtracted as decimals: "5000.00" with "2000.00" invested leaves 3000.
    auto left = Decimal::fromString(amount).subtract(Decimal::fromString(invested));
    // Status is turned into the button flags once, here. Later code asks "showCancelOrderButton"
    // whether a booking is open, so a change of status must change the flags too.
    bool open = std::string(status) == "010" || std::string(status) == "020";
    auto at = daysAgo > 0 ? DemoClock::dayStart(-daysAgo) + 10 * 3600 : DemoClock::now();
    // A closed booking shows "0.00" left even where part was never invested, so that part has to
    // be worked out from "orderAmount" and "investedAmount". "at" keeps the exact moment behind
    // the "orderTm" text for the expiry reckoning.
    return { { "yuyueId", id }, { "orderAmount", amount }, { "orderAmountUnit", "元" },
        { "orderTm", DemoClock::fullTime(at) }, { "at", at }, { "orderStatus", status },
        { "orderStatusNm", name }, { "investedAmount", invested }, { "investedAmountUnit", "元" },
        { "showCancelOrderButton", open ? "1" : "0" }, { "showOrderMoreButton", open ? "0" : "1" },
        { "yuyueLeftAmount", open ? DemoFinance::money(left) : "0.00" }, { "packageNm", "不限" },
        { "periodNm", "30天" }, { "userYieldNm", "5.0%" } };
}

Json& bookingsOf(DemoState& state, const std::string& user);

// Text that doesn't parse counts as zero, so one bad field can't turn a sum or a balance into NaN.
Decimal bookingDecimal(const Json& booking, const char* key)
{
    auto value = Decimal::fromString(DemoJson::string(booking, key));
    return value.isNaN() ? Decimal::zero() : value;
}

// When the booking was made, on the app's clock: its own moment, or for a booking an earlier state file kept without
// one the start of the day it names; now for one that names none.
double bookingMadeAt(const Json& booking)
{
    if (booking.contains("at") && booking["at"].is_number())
        return booking["at"].get<double>();
    // A negative result means no day could be read. Such a booking counts as made now on every
    // call, so its expiry stays seven days ahead.
    auto day = DemoClock::dayStartOf(DemoJson::string(booking, "orderTm"));
    return day < 0 ? DemoClock::now() : day;
}

// The sign of `amount` tells the direction: negative takes from the balance, positive gives back.
// Only the trade is written here; balances are changed by the callers.
void bookingTrade(DemoState& state, const std::string& user, const Json& booking, const char* typeCode,
    const char* typeName, const Decimal& amount, double at)
{
    // Callers pass every step unconditionally; a booking with nothing invested gets no unfreeze or
    // payment lines this way.
    if (amount.isZero())
        return;
    // The time is capped at now because the investment is dated an hour after the booking, which
    // can still lie ahead.
    DemoFinance::addWalletTrade(state, user,
        { .typeCode = typeCode,
            .typeName = typeName,
            .amount = amount,
            .belongsTo = "预约单" + DemoJson::string(booking, "yuyueId"),
            .at = std::min(at, DemoClock::now()) });
}

// The booking's part not invested goes back from frozen to the wallet's balance, with its unfreeze.
void releaseBooking(DemoState& state, const std::string& user, Json& booking, double at)
{
    // Read before the field is set to "0.00" below. Only this part goes back: of 5000.00 with
    // 2000.00 invested, 3000.00.
    auto left = bookingDecimal(booking, "yuyueLeftAmount");
    // Without a recorded balance, or with nothing left, no balance is written; the rest of the
    // release still takes place.
    if (auto balance = DemoFinance::recordedWalletBalance(state, user); balance && !left.isZero())
        DemoFinance::setWalletBalance(
            state, user, Decimal::fromString(*balance).add(left).roundedToScale(2, RoundingMode::Plain).toString());
    bookingTrade(state, user, booking, "1", "解冻", left, at);
    // settleBooking tests this mark before it writes an unfreeze for an ended booking.
    booking["releaseRecorded"] = true;
    // Closing the flag ends the booking for the expiry test, the cancel call and bookedInTheRun,
    // so the amount can't be given back a second time.
    booking["showCancelOrderButton"] = "0";
    booking["showOrderMoreButton"] = "1";
    booking["yuyueLeftAmount"] = "0.00";
}

// A booking's trades as its state says, each written once: the freeze of its amount when it was made; what it
// invested, unfrozen and paid; for one that ended (completed, expired, cancelled) its part never invested unfrozen.
// An open booking past its seven days expires first.
void settleBooking(DemoState& state, const std::string& user, Json& booking)
{
    auto madeAt = bookingMadeAt(booking);
    // The trades of the invested part are dated one hour, 3600 seconds, after the booking.
    auto investedAt = madeAt + 3600;
    auto expiresAt = madeAt + bookingValidDays * DemoClock::daySeconds;
    // bookingsOf settles the whole list on every read; without this mark each read would add the
    // same trades again.
    if (!booking.value("frozenRecorded", false)) {
        // A booking without "orderAmount" falls back to what it has left.
        auto amount = booking.contains("orderAmount") ? bookingDecimal(booking, "orderAmount")
                                                      : bookingDecimal(booking, "yuyueLeftAmount");
        // Negated, as a freeze takes from the balance. For 5000.00 with 2000.00 invested the
        // trades are -5000, +2000 and a payment of -2000; the two of type "1" sum to -3000, the
        // part still frozen.
        bookingTrade(state, user, booking, "1", "冻结", Decimal::zero().subtract(amount), madeAt);
        auto invested = bookingDecimal(booking, "investedAmount");
        bookingTrade(state, user, booking, "1", "解冻", invested, investedAt);
        bookingTrade(state, user, booking, "4", "支付", Decimal::zero().subtract(invested), investedAt);
        booking["frozenRecorded"] = true;
        // An ended booking of the seeds or of an earlier file gave its part back when it ended.
        if (DemoJson::string(booking, "showCancelOrderButton") != "1" && !booking.value("releaseRecorded", false)) {
            // "yuyueLeftAmount" is already "0.00" on an ended booking, hence the subtraction. The
            // seeded 1000.00 booking of 20 days ago gets an unfreeze of 1000 dated 13 days ago;
            // the completed one comes to zero and gets none. The balance stays as it is.
            auto left = bookingDecimal(booking, "orderAmount").subtract(invested);
            auto status = DemoJson::string(booking, "orderStatus");
            bookingTrade(state, user, booking, "1", "解冻", left, status == "040" ? expiresAt : DemoClock::now());
            booking["releaseRecorded"] = true;
        }
    }
    // Stands outside the block above because an open booking can expire on any later read, and
    // after it so that the freeze is recorded before its release. The release is dated to the
    // expiry, not to the read that noticed it.
    if (DemoJson::string(booking, "showCancelOrderButton") == "1" && DemoClock::now() >= expiresAt) {
        releaseBooking(state, user, booking, expiresAt);
        booking["orderStatus"] = "040";
        booking["orderStatusNm"] = "已过期";
    }
}

// The member's bookings, newest first, seeded for the demo member on first use, brought up to the app's clock.
Json& bookingsOf(DemoState& state, const std::string& user)
{
    auto& run = state.section("financeBookings");
    // The key alone marks a member as set up. A member without seeds gets an empty array, so the
    // seeding isn't tried again.
    if (!run["byUser"].contains(user)) {
        Json seeded = Json::array();
        if (DemoFinance::ownsSeeds(state, user)) {
            // A booking is valid for seven days: the open ones are recent, the expired one older than that.
            seeded.push_back(seededBooking("YY20261201001", "3000.00", "0.00", "010", "预约中", 1));
            seeded.push_back(seededBooking("YY20261201002", "5000.00", "2000.00", "020", "部分投资", 3));
            seeded.push_back(seededBooking("YY20261201003", "2000.00", "2000.00", "030", "已完成", 12));
            seeded.push_back(seededBooking("YY20261201004", "1000.00", "0.00", "040", "已过期", 20));
        }
        run["byUser"][user] = seeded;
    }
    // A reference into the state: what settleBooking and the callers change is kept without
    // writing it back.
    auto& bookings = run["byUser"][user];
    // Oldest first, so that the wallet's trades of an older booking come before a newer one's.
    for (auto it = bookings.rbegin(); it != bookings.rend(); ++it)
        settleBooking(state, user, *it);
    return bookings;
}

// The pointer leads into the stored array, so edits through it last, but an insert into that array
// invalidates it. The lookup settles first, so a booking past its days is already "040" when
// found. Null when no booking has the id.
Json* bookingById(DemoState& state, const std::string& user, const std::string& id)
{
    for (auto& booking : bookingsOf(state, user))
        if (DemoJson::string(booking, "yuyueId") == id)
            return &booking;
    return nullptr;
}

Json bookingRow(const Json& booking)
{
    // Works on a copy; the stored booking keeps its marks and the names that P900000005 shows.
    // Erasing a key that isn't there does nothing.
    Json row = booking;
    for (auto* key : { "packageNm", "periodNm", "userYieldNm", "at", "frozenRecorded", "releaseRecorded", "isRun" })
        row.erase(key);
    return row;
}

// Puts the reason code in the data and the message beside it. Callers pass an empty failType for
// refusals other than a missing wallet or a short balance.
DemoFinance::Answer refused(const char* failType, const char* text)
{
    return { .data = { { "failType", failType } }, .resDesc = text };
}

}

// Adds the full "orderAmount" of bookings made through P900000003 that are still open; seeded ones
// lack "isRun" and don't count.
Decimal DemoFinance::bookedInTheRun(DemoState& state)
{
    auto booked = Decimal::zero();
    // value() returns a copy, so the loop isn't disturbed when bookingsOf changes the stored
    // lists. Only the user names are used from it.
    auto byUser = state.section("financeBookings").value("byUser", Json::object());
    if (!byUser.is_object())
        return booked;
    for (auto& [user, bookings] : byUser.items())
        for (auto& booking : bookingsOf(state, user))
            if (booking.value("isRun", false) && DemoJson::string(booking, "showCancelOrderButton") == "1")
                booked = booked.add(bookingDecimal(booking, "orderAmount"));
    return booked;
}

void DemoFinance::settleBookings(DemoState& state, const std::string& user)
{
    // An empty name is skipped, since bookingsOf would create a list under it.
    if (!user.empty())
        bookingsOf(state, user);
}

Decimal DemoFinance::bookingsReserved(DemoState& state, const std::string& user)
{
    // Frozen is what the freeze records took from the balance and their unfreezes have not given back.
    settleBookings(state, user);
    // Subtracting turns the signs round: a freeze of -5000 adds 5000, an unfreeze of 2000 takes it
    // off. The four seeds alone give 3000 + 3000 + 0 + 0 = 6000 while the first two are open.
    auto frozen = Decimal::zero();
    for (auto& trade : walletTrades(state, user))
        if (DemoJson::string(trade, "tradeTypeCode") == "1") {
            auto value = Decimal::fromString(DemoJson::string(trade, "value"));
            if (!value.isNaN())
                frozen = frozen.subtract(value);
        }
    return frozen;
}

DEMO_FINANCE_REQUEST(P900000001)
{
    auto user = DemoFinance::callerLoginName();
    auto balance = DemoFinance::walletBalance(state, user);
    Json wallet { { "accountStat", balance ? "2" : "1" }, { "availableAmountUnit", "元" },
        { "accountDesc", balance ? "稳钱袋可用余额" : "您还未开通稳钱袋，请先开通" },
        { "serviceTel", "400-820-0000" } };
    // A member without a wallet gets no "availableAmount" at all, rather than a zero.
    if (balance)
        wallet["availableAmount"] = *balance;
    // The cast to int makes "validity" read "7"; std::to_string of the double would give
    // "7.000000".
    return { .data = { { "packageList", bookingFamilies() },
                 { "dealList", Json::array({ "用户138****0000预约了5000元", "预约成功后按预约收益自动投资" }) },
                 { "wqdInfo", wallet }, { "descUrl", "https://m.tulo.example/hybrid/finance/bookhelp.html" },
                 { "protocolUrl", "https://m.tulo.example/hybrid/finance/bookprotocol.html" },
                 { "orderDesc", "预约金额将从稳钱袋中冻结" }, { "minAmount", "100" }, { "maxAmount", "1000000" },
                 { "validity", std::to_string(static_cast<int>(bookingValidDays)) } } };
}

// Serves two steps. With a "yuyueId" it shows an existing booking ahead of a cancel; without one
// it checks the amount and issues a number for a new booking. Nothing is frozen here.
DEMO_FINANCE_REQUEST(P900000002)
{
    auto user = DemoFinance::callerLoginName();
    auto id = DemoJson::string(params, "yuyueId");
    auto amount = Decimal::fromString(DemoJson::string(params, "yuyueAmount"));
    Json reply { { "rtnTime", DemoFinance::serverTime() }, { "countDown", "60" }, { "mobile", "138****0000" } };
    if (!id.empty()) {
        auto* booking = bookingById(state, user, id);
        if (!booking)
            return refused("", "预约单不存在");
        for (auto* key :
            { "orderStatus", "orderStatusNm", "showCancelOrderButton", "showOrderMoreButton", "yuyueLeftAmount" })
            reply[key] = (*booking)[key];
        reply["yuyueId"] = id;
        // The reply still carries the booking's present state, so the caller gets it along with
        // the refusal.
        if (DemoJson::string(*booking, "showCancelOrderButton") != "1")
            return { .data = reply, .resDesc = "该预约单不能取消" };
        return { .data = reply };
    }
    auto balance = DemoFinance::walletBalance(state, user);
    if (!balance)
        return refused("1", "您还未开通稳钱袋");
    // NaN has to be turned away before the comparison with the balance below.
    if (amount.isNaN() || amount.isZero() || amount.isNegative())
        return refused("", "请输入预约金额");
    // An amount equal to the whole balance passes.
    if (Decimal::fromString(*balance).compare(amount) < 0)
        return refused("2", "稳钱袋余额不足");
    auto& run = state.section("financeBookings");
    // One counter serves all members. It starts at 1, so the first serial is 101, clear of the
    // seeds' 001 to 004.
    auto next = DemoJson::integer(run, "next", 1);
    run["next"] = next + 1;
    auto issued = DemoFinance::recordNumber("YY", 100 + next, 3);
    // The number is the member's to book with once: the booking takes no number of its own choosing.
    run["issued"][user][issued] = DemoFinance::money(amount);
    reply["yuyueId"] = issued;
    reply["yuyueAmount"] = DemoFinance::money(amount);
    return { .data = reply };
}

// Every check comes before the first change, so a refused request leaves the balance alone and the
// issued number still usable.
DEMO_FINANCE_REQUEST(P900000003)
{
    auto user = DemoFinance::callerLoginName();
    if (DemoJson::string(params, "messageNum") != bookingCode)
        return refused("", "短信验证码错误");
    auto balance = DemoFinance::walletBalance(state, user);
    if (!balance)
        return refused("1", "您还未开通稳钱袋");
    auto amount = Decimal::fromString(DemoJson::string(params, "yuyueAmount"));
    auto available = Decimal::fromString(*balance);
    // A negative amount would fill the wallet in place of freezing it.
    if (amount.isNaN() || amount.isZero() || amount.isNegative())
        return refused("", "请输入预约金额");
    if (available.compare(amount) < 0)
        return refused("2", "稳钱袋余额不足");
    auto id = DemoJson::string(params, "yuyueId");
    // For a member who was issued nothing, [] yields null, which the is_object test below refuses.
    auto& issued = state.section("financeBookings")["issued"][user];
    if (!issued.is_object() || !issued.contains(id))
        return refused("", "预约单不存在");
    // Taken out before booking, so sending the same request again is refused.
    issued.erase(id);
    // Written before bookingsOf runs below: an expiry there adds to the recorded balance, and
    // writing this earlier reading afterwards would lose that amount.
    DemoFinance::setWalletBalance(
        state, user, available.subtract(amount).roundedToScale(2, RoundingMode::Plain).toString());
    auto booking = seededBooking(id.c_str(), DemoFinance::money(amount).c_str(), "0.00", "010", "预约中");
    // bookedInTheRun counts by this mark.
    booking["isRun"] = true;
    // Fetched before the insert so that a member's first booking doesn't take the place of the
    // seeds. The front position keeps the list newest first.
    auto& bookings = bookingsOf(state, user);
    bookings.insert(bookings.begin(), booking);
    // The list was settled before this booking joined it, so its freeze is recorded now. The
    // stored element is passed, as the local `booking` is only a copy.
    settleBooking(state, user, bookings.front());
    return { .data
        = { { "yuyueId", id }, { "orderDesc", "预约成功" },
            { "promptDesc", "预约金额已从稳钱袋冻结，产品上线后自动投资" },
            { "orderInfo", Json::array({ "预约金额：" + DemoFinance::money(amount) + "元", "预约期限：30天" }) } } };
}

DEMO_FINANCE_REQUEST(P900000004)
{
    auto user = DemoFinance::callerLoginName();
    auto filter = DemoJson::string(params, "orderStat");
    Json rows = Json::array();
    // Settling comes before filtering, so a booking that has just run out is listed under "040".
    for (auto& booking : bookingsOf(state, user))
        if (filter.empty() || filter == "000" || DemoJson::string(booking, "orderStatus") == filter)
            rows.push_back(bookingRow(booking));
    // atoll gives 0 for text that isn't a number, and the maximum lifts zero and negatives to page
    // 1.
    auto page = std::max(1LL, std::atoll(DemoJson::string(params, "startIndex").c_str()));
    auto total = static_cast<long long>(rows.size());
    Json pageRows = Json::array();
    // With 12 rows page 2 covers indexes 10 and 11; a page past the end comes back empty.
    for (auto index = (page - 1) * bookingPageSize; index < std::min(total, page * bookingPageSize); ++index)
        pageRows.push_back(rows[index]);
    // Rounds up: 12 rows give (12 + 9) / 10 = 2 pages. An empty list still reports one page.
    return { .data = { { "orderList", pageRows },
                 { "totalPage", std::to_string(std::max(1LL, (total + bookingPageSize - 1) / bookingPageSize)) },
                 { "startIndex", std::to_string(page) }, { "totalCount", std::to_string(total) },
                 { "orderStatList",
                     Json::array({ { { "stat", "000" }, { "statNm", "全部" } },
                         { { "stat", "010" }, { "statNm", "预约中" } }, { { "stat", "020" }, { "statNm", "部分投资" } },
                         { { "stat", "030" }, { "statNm", "已完成" } }, { { "stat", "040" }, { "statNm", "已过期" } },
                         { { "stat", "050" }, { "statNm", "已取消" } } }) },
                 { "orderStat", filter.empty() ? "000" : filter } } };
}

DEMO_FINANCE_REQUEST(P900000005)
{
    auto* booking = bookingById(state, DemoFinance::callerLoginName(), DemoJson::string(params, "yuyueId"));
    if (!booking)
        return { .resDesc = "预约单不存在" };
    auto text = [&](const char* key) { return DemoJson::string(*booking, key); };
    Json groups = Json::array();
    // A text comparison, so it relies on amounts being kept with two decimals. The issue name
    // takes the id from its eleventh character, "002" of "YY20261201002"; substr throws for an id
    // shorter than ten. With nothing invested the list holds one empty group.
    if (text("investedAmount") != "0.00")
        groups.push_back(Json::array({ Json::array({ "投资产品", "稳盈票据第" + text("yuyueId").substr(10) + "期" }),
            Json::array({ "投资金额", text("investedAmount") + "元" }) }));
    else
        groups.push_back(Json::array());
    return { .data = { { "orderStatus", text("orderStatus") }, { "yuyueLeftAmount", text("yuyueLeftAmount") },
                 { "orderInfo",
                     Json::array({ Json::array({ "预约单号", text("yuyueId") }),
                         Json::array({ "预约状态", text("orderStatusNm") }),
                         Json::array({ "预约金额", text("orderAmount") + "元" }),
                         Json::array({ "已投资金额", text("investedAmount") + "元" }),
                         Json::array({ "预约产品", text("packageNm") }), Json::array({ "预约期限", text("periodNm") }),
                         Json::array({ "预期年化收益", text("userYieldNm") }),
                         Json::array({ "预约时间", text("orderTm") }) }) },
                 { "orderList", groups } } };
}

DEMO_FINANCE_REQUEST(P900000006)
{
    auto user = DemoFinance::callerLoginName();
    if (DemoJson::string(params, "messageNum") != bookingCode)
        return { .resDesc = "短信验证码错误" };
    // The lookup may itself expire the booking, in which case the money is already back and the
    // cancel is refused.
    auto* booking = bookingById(state, user, DemoJson::string(params, "yuyueId"));
    if (!booking || DemoJson::string(*booking, "showCancelOrderButton") != "1")
        return { .resDesc = "该预约单不能取消" };
    // The invested part stays invested: cancelling the seeded 5000.00 booking returns 3000.00.
    // releaseBooking leaves the status alone, so it is set here.
    releaseBooking(state, user, *booking, DemoClock::now());
    (*booking)["orderStatus"] = "050";
    (*booking)["orderStatusNm"] = "已取消";
    return { .data = { { "orderStatus", "050" }, { "orderStatusNm", "已取消" }, { "showCancelOrderButton", "0" },
                 { "showOrderMoreButton", "1" }, { "resDesc", "预约已取消" } } };
}
