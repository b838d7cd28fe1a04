// The finance centre's service calls: the member's finance totals (the total wealth added up from the member's
// records), the buy check of a product and the order check
// the cashier sends before paying. What they answer of the data is in demo/data/finance/centre.json: the orders with
// whether they can still be paid.

#include "demo/store/DemoCrypto.h"
#include "demo/store/routes/FinanceRoutes.h"

#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoMember.h"
#include "demo/store/routes/FinanceFamilyTable.h"

#include "demo/store/DemoClock.h"
#include "demo/store/DemoStore.h"


#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

Json financeCentreData() { return DemoFinance::dataFile("centre"); }

// A cashier request as the finance service prepares it: the pairs and their signature, sealed with the cashier key.
std::string cashierSealed(const std::vector<std::pair<std::string, std::string>>& pairs)
{
    auto session = DemoFinance::callerSessionCookie();
    auto aesKey = DemoFinance::cashierKey(session, "TLFYBPPublicUnit.aesKeyPositions");
    auto md5Key = DemoFinance::cashierKey(session, "TLFYBPPublicUnit.md5KeyPositions");
    if (aesKey.empty() || md5Key.empty())
        return {};
    std::string text;
    for (const auto& [name, value] : pairs)
        text += (text.empty() ? "" : "&") + name + "=" + value;
    text += "&securitySign=" + DemoCrypto::md5Upper(text + "&key=" + md5Key);
    return DemoCrypto::aesSeal(text, aesKey, 32).value_or("");
}

}

std::string DemoFinance::money(const Decimal& amount) { return DemoCatalogue::moneyText(amount); }

std::string DemoFinance::recordNumber(const std::string& prefix, long long serial, int digits, double dayOffset)
{
    auto number = std::to_string(serial);
    if (static_cast<int>(number.size()) < digits)
        number.insert(0, static_cast<size_t>(digits) - number.size(), '0');
    return prefix + DemoClock::day(dayOffset, "%Y%m%d") + number;
}

long long DemoFinance::seedSeries(DemoState& state, const std::string& user)
{
    if (user == DemoMember::seedOwner)
        return 0;
    auto& series = state.section("financeSeeds")["series"];
    if (!series.is_object())
        series = Json::object();
    if (!series.contains(user) || !series[user].is_number_integer())
        series[user] = static_cast<long long>(series.size()) + 1;
    return JsonNumber::integerOr(series[user], 0LL);
}

std::string DemoFinance::seedNumber(const std::string& prefix, long long own, double dayOffset, long long series)
{
    return recordNumber(prefix, seedSerialBase + series * 100 + own, 4, dayOffset);
}

Decimal DemoFinance::moneyOf(const std::string& text)
{
    std::string digits;
    for (auto c : text)
        if (c != ',')
            digits += c;
    return Decimal::fromString(digits);
}

Decimal DemoFinance::totalWealth(DemoState& state, const std::string& user)
{
    auto total = moneyOf(walletBalance(state, user).value_or("0"));
    // A holding of every family is held until it ends ("02", paid back into the wallet).
    auto held = [&](const Json& holdings) {
        for (auto& holding : holdings)
            if (DemoJson::string(holding, "packageStat") == "01") {
                auto amount = moneyOf(DemoJson::string(holding, "orderMoney"));
                if (!amount.isNaN())
                    total = total.add(amount);
            }
    };
    held(billTable().holdings(state, user));
    held(fixedIncomeTable().holdings(state, user));
    held(p2pHoldings(state, user));
    total = total.add(qianHeDeposits(state, user)).add(bookingsReserved(state, user));
    return total;
}

std::string DemoFinance::orderOwner(const Json& order)
{
    // The QianHe orders name theirs "owner".
    auto user = DemoJson::string(order, "user");
    if (user.empty())
        user = DemoJson::string(order, "owner");
    return user.empty() ? std::string("tulo_demo") : user;
}

bool DemoFinance::ownsSeeds(DemoState& state, const std::string& user) { return !DemoMember::startsEmpty(state, user); }

Decimal DemoFinance::expectedProfit(const Decimal& amount, const std::string& ratePercent, const std::string& days)
{
    auto rate = Decimal::fromString(ratePercent);
    auto term = Decimal::fromString(days);
    if (amount.isNaN() || rate.isNaN() || term.isNaN())
        return Decimal::zero();
    return (amount * rate * term / Decimal::fromInteger(100 * 365)).roundedToScale(2, RoundingMode::Plain);
}

Json DemoFinance::financeSummary(DemoState& state, const std::string& user)
{
    Earnings earnings;
    addEarnings(billTable().holdings(state, user), earnings);
    addEarnings(fixedIncomeTable().holdings(state, user), earnings);
    addEarnings(p2pHoldings(state, user), earnings);
    return { { "wqdStat", walletBalance(state, user) ? "2" : "0" }, { "totalAmount", money(totalWealth(state, user)) },
        { "totalAmountUnit", "元" }, { "totalIncome", money(earnings.received) }, { "totalIncomeUnit", "元" },
        { "totalPrematurityProfit", money(earnings.expected) }, { "totalPrematurityProfitUnit", "元" } };
}

void DemoFinance::addEarnings(const Json& holdings, Earnings& earnings)
{
    for (auto& holding : holdings) {
        auto profit = moneyOf(DemoJson::string(holding, "userProfit"));
        if (profit.isNaN())
            continue;
        auto stat = DemoJson::string(holding, "packageStat");
        if (stat == "02")
            earnings.received = earnings.received.add(profit);
        else if (stat == "01")
            earnings.expected = earnings.expected.add(profit);
    }
}

// The member's finance totals, the member's own records added up as they stand; a member who holds nothing has
// zeros, and "wqdStat" says whether the member's own wallet is open.
DEMO_FINANCE_REQUEST(P100000011)
{
    return { .data = DemoFinance::financeSummary(state, DemoFinance::callerLoginName()) };
}

// The buy check reads the product as its list shows it now: one with nothing left (sold out from the start, or by
// the members' orders) refuses with its stock as it is, and the lists already say so; the check itself changes
// nothing.
DEMO_FINANCE_REQUEST(P800000003)
{
    auto product = DemoFinance::familyProductOf(DemoJson::text(params, "packageNo"), state);
    auto left = DemoFinance::moneyOf(DemoJson::text(product, "leftAmount"));
    if (product.is_object()
        && (DemoJson::string(product, "packageStat") == "06"
            || (!left.isNaN() && (left.isZero() || left.isNegative())))) {
        Json stock { { "leftAmount", DemoFinance::money(left.isNaN() ? Decimal::zero() : left) },
            { "leftAmountUnit", "元" }, { "soldPro", "100" }, { "soldProUnit", "%" }, { "packageStat", "06" },
            { "failType", "1" } };
        return { .data = stock, .resDesc = "该产品已售罄" };
    }
    return { .data = { { "packageStat", "05" }, { "failType", "" } } };
}

// The order check: whether the order can still be paid, and the cashier request prepared for it.
DEMO_FINANCE_REQUEST(P200000015)
{
    auto data = financeCentreData();
    auto orderNo = DemoJson::text(params, "orderNo");
    // Only the member's own order: one of the run by its owner, a seeded one by the member who owns the seeds.
    auto user = DemoFinance::callerLoginName();
    auto orders = DemoFinance::ownedSeeds(data.value("orders", Json::object()), state, user);
    auto placed = DemoFinance::membersRunOrder(state, orderNo, user);
    if (!placed && (!DemoFinance::ownsSeeds(state, user) || !orders.is_object() || !orders.contains(orderNo)))
        return { .resDesc = "订单不存在" };
    auto order = placed ? *placed : orders[orderNo];
    auto siteAccount = DemoJson::string(data, "siteAccount");
    auto reqInfo = cashierSealed({ { "version", "0.1" }, { "siteAccount", siteAccount }, { "orderNo", orderNo },
        { "orderType", DemoJson::text(params, "orderType") }, { "orderMoney", DemoJson::string(order, "orderMoney") },
        { "payMoney", DemoJson::string(order, "payMoney") }, { "userNo", DemoJson::text(params, "userNo") },
        { "notifyUrl", "https://finance.tulo.example/notify.json" },
        { "pageBackUrl", "https://finance.tulo.example/back.json" } });
    return { .data
        = { { "siteAccount", siteAccount }, { "reqInfo", reqInfo }, { "note", DemoJson::string(order, "note") },
            { "leftTime", DemoJson::string(order, "leftTime") }, { "oderStat", DemoJson::string(order, "oderStat") },
            { "failType", DemoJson::string(order, "failType") } } };
}

// The finance help page the my-finance tab opens.
DEMO_STORE_ROUTES(financeHelp)
{
    store.route("GET", "/finance_help.html", DemoStore::Access::Anyone, [](const DemoCall&, DemoState&) {
        return DemoReply { .contentType = "text/html; charset=utf-8",
            .body = "<html><head><meta charset=\"utf-8\"><title>金融理财帮助</title></head><body>"
                    "<h1>金融理财帮助</h1><p>理财产品到期后，本金和收益自动返还至稳钱袋。</p>"
                    "<p>如有疑问，请联系途洛客服。</p></body></html>" };
    });
}
