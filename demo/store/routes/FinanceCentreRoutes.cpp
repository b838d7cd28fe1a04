// The finance centre's service calls: the member's finance totals, the buy check of a product and the order check
// the cashier sends before paying. What they answer is in demo/data/finance/centre.json: the totals per member (any
// other member has none and no wallet), the products that are sold out, and the orders with whether they can still
// be paid.

#include "demo/store/routes/FinanceRoutes.h"

#include "demo/store/routes/DemoCatalogue.h"

#include "demo/store/DemoStore.h"

#include "src/foundation/TLBCommonCrypto.h"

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
    text += "&securitySign=" + TLBCommonCrypto::md5Encrypt(text + "&key=" + md5Key).value_or("");
    return TLBCommonCrypto::aesEncrypt(
        text, aesKey, TLBCommonCrypto::KeySize::AES256, TLBCommonCrypto::CipherEncoding::Base64)
        .value_or("");
}

std::string withoutGrouping(std::string text)
{
    std::erase(text, ',');
    return text;
}

// Money text with its whole yuan grouped by thousands, as the totals are shown ("12,345.67").
std::string grouped(const std::string& money)
{
    auto point = money.find('.');
    auto whole = money.substr(0, point);
    auto rest = point == std::string::npos ? std::string() : money.substr(point);
    size_t digitsStart = !whole.empty() && whole[0] == '-' ? 1 : 0;
    for (auto at = static_cast<long>(whole.size()) - 3; at > static_cast<long>(digitsStart); at -= 3)
        whole.insert(static_cast<size_t>(at), ",");
    return whole + rest;
}
}

// The member's finance totals; "wqdStat" "2" for a member with a wallet. The wealth is the wallet and the holdings:
// the data's figure moves by what the wallet gained or lost in the run and by what the member's paid run orders hold
// (a purchase from the wallet moves money from one to the other; one paid by card adds to the wealth).
DEMO_FINANCE_REQUEST(P100000011)
{
    auto data = financeCentreData();
    auto summaries = data.value("summaries", Json::object());
    auto user = DemoFinance::callerLoginName();
    if (!summaries.is_object() || !summaries.contains(user))
        return { .data = data.value("emptySummary", Json::object()) };
    auto summary = summaries[user];
    auto wealth = Decimal::fromString(withoutGrouping(DemoJson::string(summary, "totalAmount")));
    auto started = DemoFinance::walletStartingBalance(user);
    auto balance = DemoFinance::walletBalance(state, user);
    if (started && balance) {
        auto moved = Decimal::fromString(*balance).subtract(Decimal::fromString(*started));
        if (!moved.isNaN())
            wealth = wealth.add(moved);
    }
    wealth = wealth.add(DemoFinance::paidRunHoldings(state, user));
    if (!wealth.isNaN())
        summary["totalAmount"] = grouped(DemoCatalogue::moneyText(wealth));
    return { .data = summary };
}

// The buy check: a sold-out product refuses with its stock as it is now, and the lists show it sold out from then
// on.
DEMO_FINANCE_REQUEST(P800000003)
{
    auto soldOut = financeCentreData().value("soldOut", Json::object());
    auto packageNo = DemoJson::text(params, "packageNo");
    if (soldOut.is_object() && soldOut.contains(packageNo)) {
        auto stock = soldOut[packageNo];
        state.section("financeProducts")["soldOut"][packageNo] = stock;
        stock["failType"] = "1";
        return { .data = stock, .resDesc = "该产品已售罄" };
    }
    return { .data = { { "packageStat", "05" }, { "failType", "" } } };
}

// The order check: whether the order can still be paid, and the cashier request prepared for it.
DEMO_FINANCE_REQUEST(P200000015)
{
    auto data = financeCentreData();
    auto orders = data.value("orders", Json::object());
    auto orderNo = DemoJson::text(params, "orderNo");
    auto placed = DemoFinance::runOrder(state, orderNo);
    if (!placed && (!orders.is_object() || !orders.contains(orderNo)))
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
