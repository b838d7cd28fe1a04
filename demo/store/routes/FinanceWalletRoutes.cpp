// The quick-pay cashier's wallet payment on the cashier host: the SMS code of a payment and its confirmation. Both
// take the sealed "reqInfo" raw from the query, open it with the keys of the caller's session cookie "SCN" as the
// app makes them, check its "securitySign" and answer "isSuccess", "version", "resDesc", the sealed "rspInfo" and
// the "securitySign" over them. The code is the dev setting "DemoStore.walletPayCode", valid 60 seconds of the run's
// clock from its sending; the pay password is the account's. The wallet record of the run starts with the demo
// user's open wallet (12,345.67 yuan); a confirmed payment debits the order's amount in decimal and marks the
// finance order paid. The same envelope carries the card payments: the pay order with the caller's quick-pay cards,
// the code for a bound card, the first code of a new card (its holder checked) and the payment with either code,
// the first binding the new card to the caller's quick-pay cards; a paid order placed in the run is "B002".
//
// The wallet's own service on the mobile API ("/mobile/profile/richTreasure/"), for the logged-in caller, checks
// the wallet signature "key" of every call (its pairs sorted by key, case aside, with the sign word) besides the
// pipeline's "sn": the account (open for the demo user with its two cards and a banner, frozen what its open
// bookings keep reserved; not open for the other member), the banks a card can be bound with
// (demo/data/finance/wallet.json, 20 a page) and their product codes, the binding code ("011": the card, identity and
// phone fields open with the wallet field key; the code is the dev setting "DemoStore.walletBindCode", 60 seconds) and
// the binding itself, which opens the wallet and adds the card (5 at most); a bound card's detail (its id opened with
// the field key), its unbinding and the bound count with the limit 5; the deposit and withdrawal codes ("009", "010",
// the card id and password opened with the wallet key, the same fixed code), the deposit and the withdrawal (the code
// within its minute and the account's pay password; the run's balance moves in decimal and a trade record is added),
// the withdrawal page (the balance, the fast kind from 1000.00 and the ordinary kind) with its confirmation, and the
// trade and income records by type and date range, 20 a page, with a trade's detail pairs by its number (opened with
// the field key).
// "/mobile/profile/alipayPwdIsCorrect.jsp" checks the account's pay password (sent with the login key), refusing after
// five wrong tries.

#include "demo/store/DemoCrypto.h"
#include "demo/store/DemoMask.h"
#include "demo/store/routes/FinanceRoutes.h"

#include "demo/store/DemoClock.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoMember.h"


#include "platform/core/Clock.h"
#include "platform/core/Decimal.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ctime>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace {

constexpr double codeSeconds = 60;

std::string walletSetting(const char* name)
{
    auto value = NSBundle::mainBundle()->setting(name);
    return value.is_string() ? value.get<std::string>() : std::string();
}

Json demoDataFile(const char* file)
{
    auto bytes = FileIO::readFile(DemoStore::dataFolderFromSettings() + file);
    auto data = bytes ? JsonDescription::parse(*bytes).value_or(Json()) : Json();
    return data.is_object() ? data : Json::object();
}

// The member's own pay password: the one it set, else the store's (in the funds file) for a member the store gave one.
bool walletPayPasswordHolds(DemoState& state, const std::string& user, const std::string& password)
{
    return DemoMember::payPasswordHolds(
        state, user, password, DemoJson::string(demoDataFile("/account/funds.json"), "payPassword"));
}

// The run's wallets by login name, made on first use. A member that owns the seeds has its own open wallet from its
// first look on, with the seeded starting balance; once given (and whatever the member does with it) it is not given
// again.
Json& walletRecord(DemoState& state, const std::string& user)
{
    auto& section = state.section("financeWallet");
    if (!section.contains("wallets"))
        section["wallets"] = Json::object();
    auto& seeded = section["seededWallets"];
    if (!seeded.is_object())
        seeded = Json::object();
    if (auto start = DemoFinance::walletStartingBalance(state, user); start && !seeded.value(user, false)) {
        seeded[user] = true;
        if (!section["wallets"].contains(user))
            section["wallets"][user] = { { "isOpen", "Y" }, { "balance", *start }, { "bankCode", "WQD0001" },
                { "telephone", "13800138000" } };
    }
    return section;
}

struct CashierKeys {
    std::string aes;
    std::string md5;
};

std::optional<CashierKeys> callerKeys(const DemoCall& call)
{
    if (call.user.empty())
        return std::nullopt;
    for (const auto& [name, value] : call.cookies) {
        if (name != "SCN")
            continue;
        CashierKeys keys { DemoFinance::cashierKey(value, "TLFYBPPublicUnit.aesKeyPositions"),
            DemoFinance::cashierKey(value, "TLFYBPPublicUnit.md5KeyPositions") };
        if (keys.aes.empty() || keys.md5.empty())
            return std::nullopt;
        return keys;
    }
    return std::nullopt;
}

std::string sign(const std::string& text, const CashierKeys& keys)
{
    return DemoCrypto::md5Upper(text + "&key=" + keys.md5);
}

// The request's pairs when "reqInfo" opens and its signature over the pairs before it holds.
std::optional<std::map<std::string, std::string>> openedRequest(const DemoCall& call, const CashierKeys& keys)
{
    std::string sealed;
    for (const auto& field : Text::componentsSeparatedByString(call.query, "&"))
        if (field.rfind("reqInfo=", 0) == 0)
            sealed = field.substr(8);
    auto text = DemoCrypto::aesOpen(sealed, keys.aes, 32);
    if (!text)
        return std::nullopt;
    auto signAt = text->rfind("&securitySign=");
    if (signAt == std::string::npos || text->substr(signAt + 14) != sign(text->substr(0, signAt), keys))
        return std::nullopt;
    std::map<std::string, std::string> pairs;
    for (const auto& pair : Text::componentsSeparatedByString(text->substr(0, signAt), "&")) {
        auto equals = pair.find('=');
        if (equals != std::string::npos)
            pairs[pair.substr(0, equals)] = pair.substr(equals + 1);
    }
    return pairs;
}

// The cashier's answer: the fields sealed in "rspInfo" and signed after the envelope's own present texts.
DemoReply cashierAnswer(bool success, const std::string& resDesc,
    const std::vector<std::pair<std::string, std::string>>& fields, const CashierKeys& keys)
{
    std::string isSuccess = success ? "Y" : "N";
    std::string signedText = "isSuccess=" + isSuccess + "&version=0.1";
    if (!resDesc.empty())
        signedText += "&resDesc=" + resDesc;
    std::string opened;
    for (const auto& [name, value] : fields) {
        opened += (opened.empty() ? "" : "&") + name + "=" + value;
        if (!value.empty())
            signedText += "&" + name + "=" + value;
    }
    auto rspInfo = DemoCrypto::aesSeal(opened, keys.aes, 32);
    return DemoReply::json({ { "isSuccess", isSuccess }, { "version", "0.1" }, { "resDesc", resDesc },
        { "rspInfo", rspInfo.value_or("") }, { "securitySign", sign(signedText, keys) } });
}

using CashierHandler = std::function<DemoReply(
    const DemoCall&, DemoState&, std::map<std::string, std::string>& pairs, const CashierKeys& keys)>;

// The route's handler behind the caller's session keys and the request's opened, signed pairs.
DemoStore::Handler cashierCall(CashierHandler handler)
{
    return [handler](const DemoCall& call, DemoState& state) {
        auto keys = callerKeys(call);
        if (!keys)
            return DemoReply::json(
                { { "isSuccess", "N" }, { "version", "0.1" }, { "resDesc", "登录已失效，请重新登录" } });
        auto pairs = openedRequest(call, *keys);
        if (!pairs)
            return cashierAnswer(false, "请求验签失败", {}, *keys);
        return handler(call, state, *pairs, *keys);
    };
}

std::string serverTime() { return DemoFinance::serverTime(); }

// The member's own order: one placed in this run by the member, or a seeded one of the finance data for the member
// who owns the seeds; null for another member's.
Json cashierOrder(DemoState& state, const std::string& orderNo, const std::string& user)
{
    if (auto placed = DemoFinance::membersRunOrder(state, orderNo, user))
        return *placed;
    if (DemoFinance::runOrder(state, orderNo) || !DemoFinance::ownsSeeds(state, user))
        return Json();
    return DemoFinance::ownedSeeds(DemoFinance::dataFile("centre").value("orders", Json::object()), state, user)
        .value(orderNo, Json());
}

// An order whose pay time is over is closed: no cashier takes its payment (its coupon and stock are free again).
bool payTimeOver(const Json& order) { return DemoJson::string(order, "failType") == "2"; }

constexpr const char* payTimeOverText = "订单已超过支付时限";

// Why the cashier takes no payment of the order, if it does not: gone, paid, or past its pay time. A code is checked
// only for an order that can be paid, so that a closed one says it is closed, also to a right code.
std::optional<std::string> cashierRefusal(DemoState& state, const std::string& user, const std::string& orderNo)
{
    auto order = cashierOrder(state, orderNo, user);
    if (!order.is_object() || DemoFinance::walletPaidOrders(state, user).contains(orderNo))
        return "订单不存在或已支付";
    if (payTimeOver(order))
        return payTimeOverText;
    return std::nullopt;
}

void addStatement(DemoState& state, const std::string& user, const std::string& typeCode, const Decimal& signedAmount);

DemoReply sendCode(
    const DemoCall& call, DemoState& state, std::map<std::string, std::string>& pairs, const CashierKeys& keys)
{
    auto& record = walletRecord(state, call.user);
    auto wallet = record["wallets"].value(call.user, Json());
    if (!wallet.is_object() || DemoJson::string(wallet, "isOpen") != "Y")
        return cashierAnswer(false, "稳钱袋未开通", {}, keys);
    if (pairs["bankCode"] != DemoJson::string(wallet, "bankCode"))
        return cashierAnswer(false, "银行编码有误", {}, keys);
    if (auto refusal = cashierRefusal(state, call.user, pairs["cashierNo"]))
        return cashierAnswer(false, *refusal, {}, keys);
    auto transNo = "WQD" + std::to_string(static_cast<long long>(Clock::now() * 1000));
    record["codes"][call.user]
        = { { "transNo", transNo }, { "sentAt", Clock::now() }, { "cashierNo", pairs["cashierNo"] } };
    return cashierAnswer(true, "",
        { { "transNo", transNo }, { "countDown", std::to_string(static_cast<int>(codeSeconds)) },
            { "rtnTime", serverTime() } },
        keys);
}

DemoReply confirmPay(
    const DemoCall& call, DemoState& state, std::map<std::string, std::string>& pairs, const CashierKeys& keys)
{
    auto refuse = [&](const std::string& reason) {
        return cashierAnswer(false, reason,
            { { "isSuccess", "N" }, { "version", "0.1" }, { "resDesc", reason }, { "rtnTime", serverTime() } }, keys);
    };
    auto& record = walletRecord(state, call.user);
    if (auto refusal = cashierRefusal(state, call.user, pairs["cashierNo"]))
        return refuse(*refusal);
    auto code = record["codes"].value(call.user, Json());
    if (!code.is_object() || DemoJson::string(code, "transNo") != pairs["transNo"]
        || Clock::now() - code.value("sentAt", 0.0) > codeSeconds
        || pairs["validateCode"] != walletSetting("DemoStore.walletPayCode"))
        return refuse("验证码错误或已失效");
    if (!walletPayPasswordHolds(state, call.user, pairs["payPassword"]))
        return refuse("支付密码错误");
    auto orderNo = pairs["cashierNo"];
    auto order = cashierOrder(state, orderNo, call.user);
    DemoFinance::settleWalletIncome(state, call.user);
    auto& wallet = record["wallets"][call.user];
    auto balance = Decimal::fromString(DemoJson::string(wallet, "balance"));
    auto amount = Decimal::fromString(DemoJson::string(order, "payMoney"));
    if (amount.isNaN() || balance.compare(amount) < 0)
        return refuse("账户余额不足");
    wallet["balance"] = balance.subtract(amount).roundedToScale(2, RoundingMode::Plain).toString();
    DemoFinance::walletPaidOrders(state, call.user)[orderNo] = true;
    DemoFinance::markRunOrderPaid(state, orderNo, call.user, "稳钱袋");
    // The payment is one of the wallet's trades, as a goods order's wallet share is.
    addStatement(state, call.user, "4", Decimal::zero().subtract(amount));
    record["codes"].erase(call.user);
    return cashierAnswer(
        true, "", { { "isSuccess", "Y" }, { "version", "0.1" }, { "resDesc", "" }, { "rtnTime", serverTime() } }, keys);
}

// MARK: - The wallet service

std::string lowerText(std::string text)
{
    for (auto& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string pairText(const Json& value)
{
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_null())
        return {};
    return JsonDescription::jsonText(value);
}

// The wallet signature of the body as the service computes it.
bool walletKeyHolds(const Json& body)
{
    if (!body.is_object() || !body.contains("key") || !body["key"].is_string())
        return false;
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& item : body.items())
        if (item.key() != "key")
            pairs.emplace_back(item.key(), pairText(item.value()));
    pairs.emplace_back("key", walletSetting("TLFWQDPublicUnit.signWord"));
    std::stable_sort(pairs.begin(), pairs.end(),
        [](const auto& a, const auto& b) { return lowerText(a.first) < lowerText(b.first); });
    std::string text;
    for (const auto& [name, value] : pairs)
        text += (text.empty() ? "" : "&") + name + "=" + value;
    return DemoCrypto::md5Upper(text) == body["key"].get<std::string>();
}

Json walletData() { return DemoFinance::dataFile("wallet"); }

// The key of the member's seeds in the wallet's data file: the seeds' owner's for every member that owns the seeds.
std::string walletSeedKey(DemoState& state, const std::string& user)
{
    return DemoFinance::ownsSeeds(state, user) ? std::string(DemoMember::seedOwner) : user;
}

// The caller's cards, seeded from the data file on first use.
Json& walletCards(DemoState& state, const std::string& user)
{
    auto& record = walletRecord(state, user);
    if (!record["cards"].contains(user))
        record["cards"][user]
            = walletData().value("cards", Json::object()).value(walletSeedKey(state, user), Json::array());
    return record["cards"][user];
}

Json walletHolder(DemoState& state, const std::string& user)
{
    auto& record = walletRecord(state, user);
    if (record["holders"].contains(user))
        return record["holders"][user];
    return walletData().value("holders", Json::object()).value(walletSeedKey(state, user), Json::object());
}

bool walletOpen(DemoState& state, const std::string& user)
{
    auto wallet = walletRecord(state, user)["wallets"].value(user, Json());
    return wallet.is_object() && DemoJson::string(wallet, "isOpen") == "Y";
}

using WalletHandler = std::function<DemoReply(const DemoCall&, DemoState&, const Json&)>;

// The route's handler behind the wallet signature check.
DemoStore::Handler signedWalletCall(WalletHandler handler)
{
    return [handler](const DemoCall& call, DemoState& state) {
        auto body = call.body();
        if (!walletKeyHolds(body))
            return DemoReply::failure("签名校验失败");
        return handler(call, state, body);
    };
}

std::string bindingTime();

// The wallet's income per ten thousand yuan a day, as the finance home's wallet card shows it.
Decimal walletIncomePerTenThousand()
{
    return DemoFinance::moneyOf(DemoJson::text(
        DemoFinance::dataFile("products").value("featured", Json::object()).value("wqdInfo", Json::object()),
        "wanRate"));
}

// The wallet's income records, newest first: the interest the demo member's wallet paid on the balance it started
// with, at the 万份收益 the wallet card shows; a wallet opened in the run has earned nothing yet, and a closed one has
// none.
Json walletIncome(DemoState& state, const std::string& user)
{
    DemoFinance::settleWalletIncome(state, user);
    Json income = Json::array();
    auto balance = DemoFinance::walletStartingBalance(state, user);
    auto perTenThousand = walletIncomePerTenThousand();
    auto& record = walletRecord(state, user);
    if (walletOpen(state, user) && balance && !perTenThousand.isNaN()) {
        auto earned = (DemoFinance::moneyOf(*balance) * perTenThousand / Decimal::fromInteger(10000))
                          .roundedToScale(2, RoundingMode::Plain);
        // The seeded wallet's last income came on the day the member first looked at it.
        auto& started = record["incomeSince"];
        auto since = started.is_object() ? started.value(user, DemoClock::dayStart(0)) : DemoClock::dayStart(0);
        income.push_back({ { "tradeNo", "I0001" }, { "date", DemoClock::textAt(since, "%Y-%m-%d") }, { "at", since },
            { "tradeTypeCode", "6" }, { "tradeType", "收益" }, { "belongNoDesc", "稳钱袋收益" },
            { "value", "+" + DemoFinance::money(earned) } });
    }
    if (record.contains("income") && record["income"].is_object() && walletOpen(state, user))
        for (auto& day : record["income"].value(user, Json::array()))
            income.push_back(day);
    return income;
}

// The wallet's seven-day yield, as the finance home's wallet card shows it (its 万份收益 follows from it).
std::string walletSevenDayRate()
{
    return DemoJson::text(
        DemoFinance::dataFile("products").value("featured", Json::object()).value("wqdInfo", Json::object()),
        "revenueRate");
}

// A chart page of the wallet: the figure of each of the last seven days, oldest first, a row a day under its title.
// The store keeps one figure, today's, so the week reads level at it.
DemoReply walletChartPage(const std::string& title, const std::string& figure)
{
    std::string body = "<html><head><title>" + title + "</title></head><body><h3>" + title + "</h3>";
    for (int day = -6; day <= 0; ++day)
        body += "<p>" + DemoClock::textAt(DemoClock::dayStart(day), "%m-%d") + "　" + figure + "</p>";
    return DemoReply { .contentType = "text/html; charset=utf-8", .body = body + "</body></html>" };
}

// The wallet page's banners: the newcomers' only to a member with no wallet history (never opened, no trade).
Json walletBanners(DemoState& state, const std::string& user)
{
    auto banners = walletData().value("banners", Json::object());
    bool newcomer = !walletOpen(state, user) && DemoFinance::walletTrades(state, user).empty();
    return banners.value(newcomer ? "newcomers" : "members", Json::array());
}

DemoReply richAccount(const DemoCall& call, DemoState& state, const Json&)
{
    // A booking that ended by itself gave its part back to the balance before the balance is read.
    DemoFinance::settleBookings(state, call.user);
    DemoFinance::settleWalletIncome(state, call.user);
    bool open = walletOpen(state, call.user);
    auto holder = walletHolder(state, call.user);
    Json reply { { "isSuccess", "Y" }, { "vezAccountState", open ? "2" : "1" }, { "times", "10" },
        { "dayOfSevenRate", walletSevenDayRate() },
        { "isHavePayPwd", DemoMember::hasPayPassword(state, call.user) ? "Y" : "N" }, { "isActivatityMobile", "Y" },
        { "mobileNumber", DemoMask::phone(DemoJson::string(holder, "mobileNumber")) },
        { "isBindingIDCard", holder.contains("idCardNo") ? "Y" : "N" }, { "name", DemoJson::string(holder, "name") },
        { "idCardNo", DemoMask::identity(DemoJson::string(holder, "idCardNo")) }, { "smsFlag", "1" },
        { "bankCardNumber", static_cast<int>(walletCards(state, call.user).size()) },
        { "picSorll", walletBanners(state, call.user) } };
    if (open) {
        auto wallet = walletRecord(state, call.user)["wallets"][call.user];
        auto available = Decimal::fromString(DemoJson::string(wallet, "balance"));
        // Frozen is what the member's open bookings still keep reserved of the wallet: the bookings' own records.
        auto frozen = DemoFinance::bookingsReserved(state, call.user);
        // The income figures are the income records': yesterday's, paid this morning, and all of them added up.
        auto income = walletIncome(state, call.user);
        auto total = Decimal::zero();
        for (auto& record : income)
            total = total.add(Decimal::fromString(DemoJson::string(record, "value")));
        auto lastDay = income.empty() || income.back().value("at", 0.0) < DemoClock::dayStart(0)
            ? Decimal::zero()
            : Decimal::fromString(DemoJson::string(income.back(), "value"));
        reply.update(
            { { "availableAmount", DemoFinance::money(available) }, { "frozenAmount", DemoFinance::money(frozen) },
                { "totalAmount", DemoFinance::money(available.add(frozen)) },
                { "lastDayIncomeAmount", DemoFinance::money(lastDay) },
                { "totalUpIncomeAmount", DemoFinance::money(total) } });
    }
    return DemoReply::json(reply);
}

DemoReply bankList(const DemoCall& call, DemoState& state, const Json& body)
{
    constexpr long long pageSize = 20;
    auto type = DemoJson::text(body, "type");
    Json items = type == "2" ? walletCards(state, call.user) : walletData().value("banks", Json::array());
    auto page = std::max(1LL, DemoJson::number(body, "currentPage", 1));
    auto total = static_cast<long long>(items.size());
    Json slice = Json::array();
    for (auto i = (page - 1) * pageSize; i < std::min(total, page * pageSize); ++i)
        slice.push_back(items[static_cast<size_t>(i)]);
    if (type == "2" && walletOpen(state, call.user)) {
        // Every card can take out what the wallet holds now, and its codes go to the holder's phone: both are read
        // at the time of asking, so a card listed after a deposit shows the balance the next form shows.
        auto balance = DemoJson::string(walletRecord(state, call.user)["wallets"][call.user], "balance");
        auto phone = DemoMask::phone(DemoJson::string(walletHolder(state, call.user), "mobileNumber"));
        for (auto& card : slice) {
            // A card that lists no amount (one that takes no withdrawal) keeps listing none.
            if (!DemoJson::string(card, "avaliableAmount").empty())
                card["avaliableAmount"] = balance;
            card["mobileNumber"] = phone;
        }
    }
    return DemoReply::json(
        { { "isSuccess", "Y" }, { "totalPageCnt", std::to_string(std::max(1LL, (total + pageSize - 1) / pageSize)) },
            { "bindLimit", "5" }, { type == "2" ? "bindedBankList" : "avaliableBankList", slice } });
}

DemoReply bankDetail(const DemoCall&, DemoState&, const Json& body)
{
    for (const auto& bank : walletData().value("banks", Json::array()))
        if (DemoJson::string(bank, "bankId") == DemoJson::text(body, "bankId"))
            return DemoReply::json({ { "isSuccess", "Y" }, { "platformCode", DemoJson::string(bank, "platformCode") },
                { "fundCode", DemoJson::string(bank, "fundCode") } });
    return DemoReply::failure("银行不存在");
}

std::string openedField(const Json& body, const char* name)
{
    return DemoCrypto::desOpen(DemoJson::text(body, name), walletSetting("TLFWQDPublicUnit.fieldKey"))
        .value_or("");
}

std::string bindingTime()
{
    auto now = Clock::now();
    auto text = DemoClock::fullTime(now);
    auto millis = static_cast<int>((now - std::floor(now)) * 1000);
    char withMillis[48];
    std::snprintf(withMillis, sizeof withMillis, "%s %03d", text.c_str(), millis);
    return withMillis;
}

DemoReply bindingCode(const DemoCall& call, DemoState& state, const Json& body)
{
    if (DemoJson::text(body, "type") != "011")
        return DemoReply::failure("暂不支持该验证码类型");
    auto card = openedField(body, "bankCardNo");
    auto phone = openedField(body, "mobileNumber");
    auto certificate = openedField(body, "certificateNo");
    if (card.size() < 12 || card.size() > 19 || !Text::isAllDigits(card))
        return DemoReply::failure("银行卡号有误");
    if (phone.size() != 11 || phone.front() != '1' || !Text::isAllDigits(phone))
        return DemoReply::failure("手机号码有误");
    if (certificate.empty() || DemoJson::text(body, "userName").empty())
        return DemoReply::failure("持卡人信息有误");
    auto applicationNo = "WA" + std::to_string(static_cast<long long>(Clock::now() * 1000));
    walletRecord(state, call.user)["bindings"][call.user] = { { "applicationNo", applicationNo },
        { "sentAt", Clock::now() }, { "card", card }, { "phone", phone }, { "certificate", certificate },
        { "name", DemoJson::text(body, "userName") }, { "bankId", DemoJson::text(body, "bankId") } };
    return DemoReply::json({ { "isSuccess", "Y" }, { "leftSec", "60" }, { "applicationNo", applicationNo },
        { "serverTime", bindingTime() } });
}

DemoReply bindCard(const DemoCall& call, DemoState& state, const Json& body)
{
    auto& record = walletRecord(state, call.user);
    auto binding = record["bindings"].value(call.user, Json());
    if (!binding.is_object() || DemoJson::string(binding, "applicationNo") != DemoJson::text(body, "applicationNo")
        || Clock::now() - binding.value("sentAt", 0.0) > codeSeconds
        || DemoJson::text(body, "verifyCode") != walletSetting("DemoStore.walletBindCode"))
        return DemoReply::failure("验证码错误或已失效");
    if (openedField(body, "bankCardNo") != DemoJson::string(binding, "card")
        || openedField(body, "mobileNumber") != DemoJson::string(binding, "phone"))
        return DemoReply::failure("银行卡信息与验证码不符");
    auto& cards = walletCards(state, call.user);
    if (cards.size() >= 5)
        return DemoReply::failure("最多可绑定5张银行卡");
    Json bank;
    for (const auto& listed : walletData().value("banks", Json::array()))
        if (DemoJson::string(listed, "bankId") == DemoJson::text(body, "bankId"))
            bank = listed;
    if (!bank.is_object())
        return DemoReply::failure("银行不存在");
    auto card = DemoJson::string(binding, "card");
    cards.push_back({ { "bankId", bank["bankId"] }, { "bankName", bank["bankName"] }, { "bankCode", bank["bankCode"] },
        { "bankType", bank["bankType"] }, { "bankTypeName", bank["bankTypeName"] },
        { "bankCardId", "C" + std::to_string(static_cast<long long>(Clock::now() * 1000)) },
        { "tailNo", card.substr(card.size() - 4) }, { "bankIcon", DemoJson::string(bank, "bankIcon") },
        { "avaliableAmount", "0.00" }, { "depositFreeze", "N" }, { "redeemFreeze", "N" },
        { "timesLimitedAmount", DemoJson::string(bank, "timesLimitedAmount") },
        { "dayLimitedAmount", DemoJson::string(bank, "dayLimitedAmount") },
        { "bundingDate", DemoClock::text("%Y-%m-%d %H:%M:%S") } });
    if (!walletOpen(state, call.user)) {
        record["wallets"][call.user] = { { "isOpen", "Y" }, { "balance", "0.00" }, { "bankCode", "WQD0002" },
            { "telephone", DemoJson::string(binding, "phone") } };
        record["holders"][call.user] = { { "name", binding["name"] }, { "idCardNo", binding["certificate"] },
            { "mobileNumber", binding["phone"] } };
    }
    record["bindings"].erase(call.user);
    return DemoReply::json({ { "isSuccess", "Y" } });
}

// MARK: - Cards and money

Json* cardById(DemoState& state, const std::string& user, const std::string& cardId)
{
    for (auto& card : walletCards(state, user))
        if (DemoJson::string(card, "bankCardId") == cardId)
            return &card;
    return nullptr;
}

std::string walletOpened(const Json& body, const char* name)
{
    return DemoCrypto::desOpen(DemoJson::text(body, name), DemoCrypto::key("keyOfWQD")).value_or("");
}

DemoReply cardDetail(const DemoCall& call, DemoState& state, const Json& body)
{
    auto card = cardById(state, call.user, openedField(body, "bankCardId"));
    if (!card)
        return DemoReply::failure("银行卡不存在");
    auto holder = walletHolder(state, call.user);
    auto detail = *card;
    detail["userName"] = DemoJson::string(holder, "name");
    detail["idCardNo"] = DemoMask::identity(DemoJson::string(holder, "idCardNo"));
    // A card of the wallet's data was bound a month before today.
    if (DemoJson::text(detail, "bundingDate").empty())
        detail["bundingDate"] = DemoClock::day(-30, "%Y-%m-%d 10:20:30");
    return DemoReply::json({ { "isSuccess", "Y" }, { "bankDetail", detail } });
}

DemoReply unbindCard(const DemoCall& call, DemoState& state, const Json& body)
{
    auto& cards = walletCards(state, call.user);
    auto cardId = DemoJson::text(body, "bankCardId");
    for (auto it = cards.begin(); it != cards.end(); ++it)
        if (DemoJson::string(*it, "bankCardId") == cardId) {
            cards.erase(it);
            return DemoReply::json({ { "isSuccess", "Y" } });
        }
    return DemoReply::failure("银行卡不存在");
}

DemoReply cardLimit(const DemoCall& call, DemoState& state, const Json&)
{
    return DemoReply::json({ { "isSuccess", "Y" },
        { "bindedCount", static_cast<int>(walletCards(state, call.user).size()) }, { "limitCount", 5 } });
}

// "011" the binding code; "009" and "010" the deposit's and the withdrawal's, for a card of the caller's.
DemoReply verifyCode(const DemoCall& call, DemoState& state, const Json& body)
{
    auto type = DemoJson::text(body, "type");
    if (type == "011")
        return bindingCode(call, state, body);
    if (type != "009" && type != "010")
        return DemoReply::failure("暂不支持该验证码类型");
    if (!cardById(state, call.user, walletOpened(body, "cardId")))
        return DemoReply::failure("银行卡不存在");
    walletRecord(state, call.user)["moneyCodes"][call.user] = { { "type", type }, { "sentAt", Clock::now() } };
    return DemoReply::json({ { "isSuccess", "Y" }, { "leftSec", "60" } });
}

// The code of the kind, within its minute, and the account's pay password; the failure reason otherwise.
std::optional<std::string> moneyCheckFails(const DemoCall& call, DemoState& state, const Json& body, const char* type)
{
    auto& codes = walletRecord(state, call.user)["moneyCodes"];
    auto code = codes.is_object() ? codes.value(call.user, Json()) : Json();
    if (!code.is_object() || DemoJson::string(code, "type") != type
        || Clock::now() - code.value("sentAt", 0.0) > codeSeconds
        || DemoJson::text(body, "verifyCode") != walletSetting("DemoStore.walletBindCode"))
        return "验证码错误或已失效";
    if (!walletPayPasswordHolds(state, call.user, walletOpened(body, "password")))
        return "支付密码错误";
    return std::nullopt;
}

const char* tradeTypeName(const std::string& code)
{
    static const std::map<std::string, const char*> names { { "0", "预约" }, { "1", "冻结" }, { "2", "存入" },
        { "3", "取现" }, { "4", "支付" }, { "5", "撤消" }, { "6", "收益" } };
    auto found = names.find(code);
    return found == names.end() ? "交易" : found->second;
}

// A trade record of the run, now, of the wallet itself.
void addStatement(DemoState& state, const std::string& user, const std::string& typeCode, const Decimal& signedAmount)
{
    DemoFinance::addWalletTrade(
        state, user, { .typeCode = typeCode, .amount = signedAmount, .belongsTo = "稳钱袋", .at = Clock::now() });
}

// The records of the date range ("0" all, "1" today, "2" a week, "3" a month, "4" six months) and type ("7" all),
// newest first, 20 a page.
Json statementPage(const Json& records, const Json& body, const char* typeKey)
{
    static const std::map<std::string, double> spans { { "1", 86400.0 }, { "2", 7 * 86400.0 }, { "3", 30 * 86400.0 },
        { "4", 182 * 86400.0 } };
    auto range = spans.find(DemoJson::text(body, "dateRangeType"));
    auto type = typeKey ? DemoJson::text(body, typeKey) : std::string("7");
    Json matching = Json::array();
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        if (range != spans.end() && Clock::now() - it->value("at", 0.0) > range->second)
            continue;
        if (type != "7" && DemoJson::string(*it, "tradeTypeCode") != type)
            continue;
        matching.push_back(*it);
    }
    auto page = std::max(1LL, DemoJson::number(body, "currentPage", 1));
    Json slice = Json::array();
    for (auto i = (page - 1) * 20; i < std::min<long long>(static_cast<long long>(matching.size()), page * 20); ++i)
        slice.push_back(matching[static_cast<size_t>(i)]);
    return slice;
}

DemoReply tradeDetails(const DemoCall& call, DemoState& state, const Json& body)
{
    // The bookings' freezes and unfreezes are the wallet's trades too, also those of a booking that ended by itself.
    DemoFinance::settleBookings(state, call.user);
    auto& statements = walletRecord(state, call.user)["statements"];
    auto records = statements.is_object() ? statements.value(call.user, Json::array()) : Json::array();
    return DemoReply::json({ { "isSuccess", "Y" }, { "tradeDetailList", statementPage(records, body, "tradeType") } });
}

DemoReply incomeDetails(const DemoCall& call, DemoState& state, const Json& body)
{
    auto income = walletIncome(state, call.user);
    return DemoReply::json({ { "isSuccess", "Y" }, { "incomeDetailList", statementPage(income, body, nullptr) } });
}

// One trade record of the caller's as title and value pairs, the amount first; the number comes encrypted with the
// field key.
DemoReply tradeDetail(const DemoCall& call, DemoState& state, const Json& body)
{
    auto tradeNo = openedField(body, "tradeNo");
    DemoFinance::settleBookings(state, call.user);
    auto& statements = walletRecord(state, call.user)["statements"];
    auto records = statements.is_object() ? statements.value(call.user, Json::array()) : Json::array();
    for (const auto& record : records)
        if (!tradeNo.empty() && DemoJson::string(record, "tradeNo") == tradeNo)
            return DemoReply::json({ { "isSuccess", "Y" },
                { "tradeDetail",
                    Json::array({ Json::array({ "交易金额", DemoJson::string(record, "value") }),
                        Json::array({ "交易类型", DemoJson::string(record, "tradeType") }),
                        Json::array({ "交易时间", DemoJson::string(record, "date") }),
                        Json::array({ "交易状态", DemoJson::string(record, "status") }),
                        Json::array({ "交易账户", DemoJson::string(record, "belongNoDesc") }),
                        Json::array({ "交易单号", tradeNo }) }) } });
    return DemoReply::failure("交易记录不存在");
}

// MARK: - Card limits

// A card's limit in yuan from its text in units of 10,000 yuan ("5", "1,000"); none for a text not above 0 ("-1", "").
std::optional<Decimal> limitInYuan(const Json& card, const char* field)
{
    auto text = DemoJson::text(card, field);
    text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    auto tenThousands = Decimal::fromString(text);
    if (tenThousands.isNaN() || tenThousands.compare(Decimal::zero()) <= 0)
        return std::nullopt;
    return tenThousands * Decimal::fromInteger(10000);
}

// The bank's entry of the wallet's data by its code: its limits are those of every card of that bank.
Json bankOfCode(const std::string& bankCode)
{
    for (const auto& bank : walletData().value("banks", Json::array()))
        if (DemoJson::string(bank, "bankCode") == bankCode)
            return bank;
    return Json::object();
}

// The quick-pay cashier's limit text of a card of that bank, as its card list shows it.
std::string limitShowOf(const Json& bank)
{
    auto times = DemoJson::text(bank, "timesLimitedAmount");
    auto day = DemoJson::text(bank, "dayLimitedAmount");
    if (!limitInYuan(bank, "timesLimitedAmount"))
        return "具体限额以银行为准";
    if (!limitInYuan(bank, "dayLimitedAmount"))
        return "单笔限额" + times + "万元";
    return "单笔限额" + times + "万元，单日限额" + day + "万元";
}

Json& cardPayments(DemoState& state, const std::string& user)
{
    auto& payments = walletRecord(state, user)["cardPayments"][user];
    if (!payments.is_array())
        payments = Json::array();
    return payments;
}

Json& quickPayCards(DemoState& state, const std::string& user);

// The card itself, whichever road pays with it: the wallet's card and the quick-pay cashier's card of one bank and
// one number's tail are one card ("card:TLB:2222"), with one day's total.
std::string cardKeyOf(const std::string& bankCode, const std::string& tail) { return "card:" + bankCode + ":" + tail; }

std::string walletCardKey(const Json& card)
{
    return cardKeyOf(DemoJson::string(card, "bankCode"), DemoJson::string(card, "tailNo"));
}

std::string quickCardKey(const Json& card)
{
    return cardKeyOf(DemoJson::string(card, "bankCode"), DemoJson::string(card, "cardNoShort"));
}

// A payment's card as recorded; an older state named the road's own card ("wallet:" its id, "quick:" its serial).
std::string recordedCardKey(DemoState& state, const std::string& user, const std::string& recorded)
{
    if (recorded.starts_with("wallet:"))
        if (auto* card = cardById(state, user, recorded.substr(7)))
            return walletCardKey(*card);
    if (recorded.starts_with("quick:"))
        for (const auto& card : quickPayCards(state, user))
            if (DemoJson::string(card, "cardSerial") == recorded.substr(6))
                return quickCardKey(card);
    return recorded;
}

// What the card moved today on the app's clock, by either road.
Decimal cardMovedToday(DemoState& state, const std::string& user, const std::string& cardKey)
{
    auto today = DemoClock::day(0);
    auto moved = Decimal::zero();
    for (const auto& payment : cardPayments(state, user))
        if (recordedCardKey(state, user, DemoJson::string(payment, "card")) == cardKey
            && DemoClock::textAt(payment.value("at", 0.0), "%Y-%m-%d") == today)
            moved = moved.add(Decimal::fromString(DemoJson::string(payment, "amount")));
    return moved;
}

// Why the card may not move the amount: above its single limit, or above its day's limit with what it moved today
// ("存入" or "支付" names the move in the message); none when it may.
std::optional<std::string> cardLimitRefusal(DemoState& state, const std::string& user, const std::string& cardKey,
    const Json& limits, const Decimal& amount, const char* move)
{
    if (auto single = limitInYuan(limits, "timesLimitedAmount"); single && amount.compare(*single) > 0)
        return "超过该银行卡单笔限额" + DemoJson::text(limits, "timesLimitedAmount") + "万元";
    if (auto day = limitInYuan(limits, "dayLimitedAmount")) {
        auto left = day->subtract(cardMovedToday(state, user, cardKey));
        if (amount.compare(left) > 0)
            return "超过该银行卡单日限额" + DemoJson::text(limits, "dayLimitedAmount") + "万元，今日还可" + move
                + DemoFinance::money(left.compare(Decimal::zero()) > 0 ? left : Decimal::zero()) + "元";
    }
    return std::nullopt;
}

// The limits of a quick-pay card: those its wallet twin keeps when the member's wallet holds the same card, so that
// one card has one single and one daily limit; else its bank's.
Json quickCardLimits(DemoState& state, const std::string& user, const Json& card)
{
    for (const auto& walletCard : walletCards(state, user))
        if (walletCardKey(walletCard) == quickCardKey(card))
            return walletCard;
    return bankOfCode(DemoJson::string(card, "bankCode"));
}

void recordCardMove(DemoState& state, const std::string& user, const std::string& cardKey, const Decimal& amount)
{
    cardPayments(state, user)
        .push_back({ { "card", cardKey }, { "at", Clock::now() }, { "amount", DemoFinance::money(amount) } });
}

DemoReply deposit(const DemoCall& call, DemoState& state, const Json& body)
{
    auto card = cardById(state, call.user, walletOpened(body, "bankCardId"));
    if (!card || !walletOpen(state, call.user))
        return DemoReply::failure("银行卡不存在");
    if (JsonDescription::boolValue(DemoJson::string(*card, "depositFreeze")))
        return DemoReply::failure(DemoJson::string(*card, "depositFreezePrompt"));
    auto amount = Decimal::fromString(DemoJson::text(body, "amount"));
    if (amount.isNaN() || amount.compare(Decimal::zero()) <= 0)
        return DemoReply::failure("存入金额有误");
    auto cardKey = walletCardKey(*card);
    if (auto reason = cardLimitRefusal(state, call.user, cardKey, *card, amount, "存入"))
        return DemoReply::failure(*reason);
    if (auto reason = moneyCheckFails(call, state, body, "009"))
        return DemoReply::failure(*reason);
    recordCardMove(state, call.user, cardKey, amount);
    DemoFinance::settleWalletIncome(state, call.user);
    auto& wallet = walletRecord(state, call.user)["wallets"][call.user];
    wallet["balance"] = DemoFinance::money(Decimal::fromString(DemoJson::string(wallet, "balance")).add(amount));
    walletRecord(state, call.user)["moneyCodes"].erase(call.user);
    addStatement(state, call.user, "2", amount);
    return DemoReply::json({ { "isSuccess", "Y" }, { "desc", "存入成功" },
        { "advice", "预计" + DemoFinance::money(amount) + "元将于下一个交易日开始计算收益" } });
}

const Json withdrawalKinds = Json::array({
    { { "redeemTypeLabe", "快速取现" }, { "redeemTypeValue", "1" }, { "selected", "Y" },
        { "desc", "快速取现单笔不低于1000.00元，2小时内到账" } },
    { { "redeemTypeLabe", "普通取现" }, { "redeemTypeValue", "2" }, { "selected", "N" },
        { "desc", "普通取现下一个交易日到账" } },
});

DemoReply withdrawalPage(const DemoCall& call, DemoState& state, const Json&)
{
    auto wallet = walletRecord(state, call.user)["wallets"].value(call.user, Json::object());
    auto holder = walletHolder(state, call.user);
    return DemoReply::json({ { "isSuccess", "Y" }, { "availableAmount", DemoJson::string(wallet, "balance") },
        { "smsFlag", "1" }, { "mobileNumber", DemoMask::phone(DemoJson::string(holder, "mobileNumber")) },
        { "redeemTypeList", withdrawalKinds }, { "leastAmount", "1000.00" } });
}

DemoReply withdrawalInfo(const DemoCall&, DemoState&, const Json& body)
{
    return DemoReply::json({ { "isSuccess", "Y" }, { "amount", DemoJson::text(body, "amount") },
        { "bankCardTailNo", DemoJson::text(body, "bankCardTailNo") }, { "bankCode", DemoJson::text(body, "bankCode") },
        { "bankName", DemoJson::text(body, "bankName") }, { "bankType", DemoJson::text(body, "bankType") },
        { "expectedReceiveTime", DemoJson::text(body, "redeemTypeValue") == "1" ? "2小时内" : "下一个交易日" } });
}

DemoReply withdraw(const DemoCall& call, DemoState& state, const Json& body)
{
    auto card = cardById(state, call.user, walletOpened(body, "bankCardId"));
    if (!card || !walletOpen(state, call.user))
        return DemoReply::failure("银行卡不存在");
    if (JsonDescription::boolValue(DemoJson::string(*card, "redeemFreeze")))
        return DemoReply::failure(DemoJson::string(*card, "redeemFreezePrompt"));
    auto amount = Decimal::fromString(DemoJson::text(body, "amount"));
    DemoFinance::settleWalletIncome(state, call.user);
    auto& wallet = walletRecord(state, call.user)["wallets"][call.user];
    auto balance = Decimal::fromString(DemoJson::string(wallet, "balance"));
    if (amount.isNaN() || amount.compare(Decimal::zero()) <= 0 || amount.compare(balance) > 0)
        return DemoReply::failure("取现金额有误");
    if (DemoJson::text(body, "getType") == "1" && amount.compare(Decimal::fromInteger(1000)) < 0)
        return DemoReply::failure("快速取现金额不能小于1000.00元");
    if (auto reason = moneyCheckFails(call, state, body, "010"))
        return DemoReply::failure(*reason);
    wallet["balance"] = DemoFinance::money(balance.subtract(amount));
    walletRecord(state, call.user)["moneyCodes"].erase(call.user);
    addStatement(state, call.user, "3", Decimal::zero().subtract(amount));
    bool fast = DemoJson::text(body, "getType") == "1";
    return DemoReply::json({ { "isSuccess", "Y" }, { "advice", "取现申请已提交" },
        { "expectedReceiveTimeDesc", fast ? "预计2小时内到账" : "预计下一个交易日到账" } });
}

DemoReply payPasswordCheck(const DemoCall& call, DemoState& state)
{
    auto& tries = walletRecord(state, call.user)["payPasswordTries"];
    if (!tries.is_object())
        tries = Json::object();
    auto wrong = tries.value(call.user, 0);
    if (!DemoMember::hasPayPassword(state, call.user))
        return DemoReply::json({ { "isSuccess", "Y" }, { "alipayPwdIsCorrect", "N" }, { "pwdIsFiveError", "N" },
            { "information", "您还没有设置支付密码" } });
    if (wrong >= 5)
        return DemoReply::json({ { "isSuccess", "Y" }, { "alipayPwdIsCorrect", "N" }, { "pwdIsFiveError", "Y" },
            { "information", "支付密码已连续输错5次，请明日再试" } });
    auto password = DemoCrypto::desOpen(DemoJson::text(call.body(), "password"), DemoCrypto::key("keyOfLogin"));
    if (password && walletPayPasswordHolds(state, call.user, *password)) {
        tries[call.user] = 0;
        return DemoReply::json({ { "isSuccess", "Y" }, { "alipayPwdIsCorrect", "Y" }, { "pwdIsFiveError", "N" } });
    }
    tries[call.user] = ++wrong;
    if (wrong >= 5)
        return DemoReply::json({ { "isSuccess", "Y" }, { "alipayPwdIsCorrect", "N" }, { "pwdIsFiveError", "Y" },
            { "information", "支付密码已连续输错5次，请明日再试" } });
    return DemoReply::json({ { "isSuccess", "Y" }, { "alipayPwdIsCorrect", "N" }, { "pwdIsFiveError", "N" },
        { "information", "支付密码错误，还可输入" + std::to_string(5 - wrong) + "次" } });
}

// The caller's quick-pay cards in this run: the data file's, then those a first payment bound.
Json& quickPayCards(DemoState& state, const std::string& user)
{
    auto& record = walletRecord(state, user);
    if (!record["quickPayCards"].contains(user))
        record["quickPayCards"][user]
            = walletData().value("quickPayCards", Json::object()).value(walletSeedKey(state, user), Json::array());
    return record["quickPayCards"][user];
}

// The cashier's pay order for a prepared request: the cashier number is the order's, the amount in decimal, the
// demo member's two quick-pay cards, and the caller's wallet as the run has it (closed for a member without one).
// An order seeded with "payMode" keeps it ("070": the wallet only).
DemoReply payRequest(
    const DemoCall& call, DemoState& state, std::map<std::string, std::string>& pairs, const CashierKeys& keys)
{
    auto orderNo = pairs["orderNo"];
    auto order = cashierOrder(state, orderNo, call.user);
    if (!order.is_object())
        return cashierAnswer(false, "订单不存在", {}, keys);
    if (payTimeOver(order))
        return cashierAnswer(false, payTimeOverText, {}, keys);
    auto amount = Decimal::fromString(DemoJson::string(order, "payMoney"));
    auto payMode = DemoJson::string(order, "payMode");
    auto wallet = walletRecord(state, call.user)["wallets"].value(call.user, Json());
    if (!wallet.is_object())
        wallet = { { "isOpen", "N" } };
    auto cards = quickPayCards(state, call.user);
    return cashierAnswer(true, "",
        { { "orderNo", orderNo }, { "cashierNo", orderNo }, { "cashierCode", "YBP" + orderNo },
            { "payMoney", amount.isNaN() ? "0.00" : DemoFinance::money(amount) }, { "moneyUnit", "元" },
            { "payMode", payMode.empty() ? "010" : payMode }, { "bindCard", JsonDescription::jsonText(cards) },
            { "stagingCard", "" }, { "wqdInfo", JsonDescription::jsonText(wallet) }, { "rtnTime", serverTime() } },
        keys);
}

// The SMS code for a bound quick-pay card of the caller (the same fixed code as the wallet's, 60 seconds).
DemoReply secondSend(
    const DemoCall& call, DemoState& state, std::map<std::string, std::string>& pairs, const CashierKeys& keys)
{
    auto cards = quickPayCards(state, call.user);
    auto known = std::any_of(cards.begin(), cards.end(),
        [&](const Json& card) { return DemoJson::string(card, "cardSerial") == pairs["cardSerial"]; });
    if (!known)
        return cashierAnswer(false, "银行卡不存在", {}, keys);
    if (auto refusal = cashierRefusal(state, call.user, pairs["cashierNo"]))
        return cashierAnswer(false, *refusal, {}, keys);
    auto transNo = "QP" + std::to_string(static_cast<long long>(Clock::now() * 1000));
    walletRecord(state, call.user)["cardCodes"][call.user] = { { "transNo", transNo }, { "sentAt", Clock::now() },
        { "cashierNo", pairs["cashierNo"] }, { "cardSerial", pairs["cardSerial"] } };
    return cashierAnswer(true, "",
        { { "transNo", transNo }, { "countDown", std::to_string(static_cast<int>(codeSeconds)) },
            { "rtnTime", serverTime() } },
        keys);
}

// The first SMS code of a card the caller has not bound: a card the card check knows, the bank's phone, and the
// holder's name and ID number ("DEFAULT" for both only where the cashier knows the holder of that number).
DemoReply firstSend(
    const DemoCall& call, DemoState& state, std::map<std::string, std::string>& pairs, const CashierKeys& keys)
{
    auto orderNo = pairs["cashierNo"];
    auto order = cashierOrder(state, orderNo, call.user);
    if (!order.is_object() || DemoFinance::walletPaidOrders(state, call.user).contains(orderNo))
        return cashierAnswer(false, "订单不存在或已支付", {}, keys);
    if (payTimeOver(order))
        return cashierAnswer(false, payTimeOverText, {}, keys);
    auto cardNo = pairs["cardNo"];
    bool debit = cardNo.rfind("6222", 0) == 0;
    if (cardNo.size() < 14 || cardNo.size() > 19 || !Text::isAllDigits(cardNo)
        || (!debit && cardNo.rfind("6258", 0) != 0) || pairs["cardType"] != (debit ? "010" : "020"))
        return cashierAnswer(false, "暂不支持该银行卡", {}, keys);
    auto phone = pairs["phone"];
    if (phone.size() != 11 || phone.front() != '1' || !Text::isAllDigits(phone))
        return cashierAnswer(false, "手机号码有误", {}, keys);
    bool holderKnown = cardNo == "6222000011112222333";
    bool defaulted = pairs["owner"] == "DEFAULT" && pairs["idCard"] == "DEFAULT";
    auto idCard = pairs["idCard"];
    bool idReads = (idCard.size() == 15 && Text::isAllDigits(idCard))
        || (idCard.size() == 18 && Text::isAllDigits(idCard.substr(0, 17))
            && (std::isdigit(static_cast<unsigned char>(idCard[17])) || idCard[17] == 'x' || idCard[17] == 'X'));
    if (defaulted ? !holderKnown : (pairs["owner"].empty() || !idReads))
        return cashierAnswer(false, "持卡人信息有误", {}, keys);
    auto now = std::to_string(static_cast<long long>(Clock::now() * 1000));
    auto transNo = "QF" + now;
    auto cardSerial = "QN" + now;
    walletRecord(state, call.user)["firstCodes"][call.user]
        = { { "transNo", transNo }, { "sentAt", Clock::now() }, { "cashierNo", orderNo }, { "cardSerial", cardSerial },
              { "card",
                  { { "bankCode", pairs["bankCode"] }, { "bankIma", "" },
                      { "limitShow", limitShowOf(bankOfCode(pairs["bankCode"])) },
                      { "cardNoShort", cardNo.substr(cardNo.size() - 4) }, { "cardType", pairs["cardType"] },
                      { "telephone", phone }, { "cardSerial", cardSerial }, { "isValidate", "Y" },
                      { "bankName", debit ? "途洛银行" : "江南银行" } } } };
    auto amount = Decimal::fromString(DemoJson::string(order, "payMoney"));
    return cashierAnswer(true, "",
        { { "transNo", transNo }, { "cardSerial", cardSerial },
            { "payMoney", amount.isNaN() ? "0.00" : DemoFinance::money(amount) }, { "moneyUnit", "元" },
            { "countDown", std::to_string(static_cast<int>(codeSeconds)) }, { "rtnTime", serverTime() } },
        keys);
}

// The card payment with the code texted for that card and cashier number, a bound card's or a new card's first;
// the first payment binds the new card. The order is paid once and is "B002" from then on.
DemoReply secondPay(
    const DemoCall& call, DemoState& state, std::map<std::string, std::string>& pairs, const CashierKeys& keys)
{
    auto& record = walletRecord(state, call.user);
    auto matches = [&](const Json& code) {
        return code.is_object() && DemoJson::string(code, "transNo") == pairs["transNo"]
            && DemoJson::string(code, "cardSerial") == pairs["cardSerial"]
            && DemoJson::string(code, "cashierNo") == pairs["cashierNo"]
            && Clock::now() - code.value("sentAt", 0.0) <= codeSeconds;
    };
    auto codeOf = [&](const char* kind) {
        const auto& codes = record[kind];
        return codes.is_object() ? codes.value(call.user, Json()) : Json();
    };
    if (auto refusal = cashierRefusal(state, call.user, pairs["cashierNo"]))
        return cashierAnswer(false, *refusal, {}, keys);
    auto bound = codeOf("cardCodes");
    auto first = codeOf("firstCodes");
    bool isFirst = !matches(bound) && matches(first);
    if ((!matches(bound) && !isFirst) || pairs["validateCode"] != walletSetting("DemoStore.walletPayCode"))
        return cashierAnswer(false, "验证码错误", {}, keys);
    auto orderNo = pairs["cashierNo"];
    auto order = cashierOrder(state, orderNo, call.user);
    auto card = isFirst ? first["card"] : Json();
    for (const auto& bound : quickPayCards(state, call.user))
        if (!isFirst && DemoJson::string(bound, "cardSerial") == pairs["cardSerial"])
            card = bound;
    auto amount = Decimal::fromString(DemoJson::string(order, "payMoney"));
    auto cardKey = quickCardKey(card);
    if (!amount.isNaN()) {
        if (auto reason
            = cardLimitRefusal(state, call.user, cardKey, quickCardLimits(state, call.user, card), amount, "支付"))
            return cashierAnswer(false, *reason, {}, keys);
        recordCardMove(state, call.user, cardKey, amount);
    }
    DemoFinance::walletPaidOrders(state, call.user)[orderNo] = true;
    // The order's pay channel is the card that paid it, as the cashier named it ("途洛银行(尾号2222)").
    auto channel = DemoJson::string(card, "bankName");
    if (!DemoJson::string(card, "cardNoShort").empty())
        channel += "(尾号" + DemoJson::string(card, "cardNoShort") + ")";
    DemoFinance::markRunOrderPaid(state, orderNo, call.user, channel);
    if (isFirst)
        quickPayCards(state, call.user).push_back(first["card"]);
    record[isFirst ? "firstCodes" : "cardCodes"].erase(call.user);
    return cashierAnswer(true, "", { { "rtnTime", serverTime() } }, keys);
}

// The cashier's look-up of a new card number: "6222…" a debit card of 途洛银行 (whose holder the cashier knows for
// one number), "6258…" a credit card of 江南银行, any other not supported.
DemoReply bankMap(const DemoCall&, DemoState&, std::map<std::string, std::string>& pairs, const CashierKeys& keys)
{
    auto cardNo = pairs["cardNo"];
    auto tail = cardNo.size() >= 4 ? cardNo.substr(cardNo.size() - 4) : cardNo;
    if (cardNo.rfind("6222", 0) == 0) {
        bool known = cardNo == "6222000011112222333";
        return cashierAnswer(true, "",
            { { "owner", known ? "途*" : "" }, { "idCard", known ? "3201**********1234" : "" }, { "bankCode", "TLB" },
                { "bankName", "途洛银行" }, { "cardNoShort", tail }, { "cardType", "010" }, { "supplierNo", "S01" },
                { "rtnTime", serverTime() } },
            keys);
    }
    if (cardNo.rfind("6258", 0) == 0)
        return cashierAnswer(true, "",
            { { "owner", "" }, { "idCard", "" }, { "bankCode", "JNB" }, { "bankName", "江南银行" },
                { "cardNoShort", tail }, { "cardType", "020" }, { "supplierNo", "S02" }, { "rtnTime", serverTime() } },
            keys);
    return cashierAnswer(false, "暂不支持该银行卡", {}, keys);
}

// The banks whose debit cards the cashier takes, in display order, each with its own logo.
DemoReply quickBanks(const DemoCall&, DemoState&, std::map<std::string, std::string>&, const CashierKeys& keys)
{
    Json banks = Json::array();
    for (const auto& [code, name] : std::vector<std::pair<std::string, std::string>> { { "TLB", "途洛银行" },
             { "JNB", "江南银行" }, { "HBB", "海滨银行" }, { "SCB", "山城银行" }, { "PYB", "平原银行" } }) {
        auto logo = "https://mobile.tulo.example/pictures/finance/bank/" + code + ".png";
        banks.push_back(
            { { "bankCode", code }, { "bankName", name }, { "logoBigUrl", logo }, { "logoSmallUrl", logo } });
    }
    return cashierAnswer(
        true, "", { { "bankList", JsonDescription::jsonText(banks) }, { "rtnTime", serverTime() } }, keys);
}

}

DEMO_STORE_ROUTES(financeWallet)
{
    using Access = DemoStore::Access;
    const std::string wallet = "/mobile/profile/richTreasure/";
    store.route("POST", wallet + "myRichAccount.jsp", Access::LoggedIn, signedWalletCall(richAccount));
    store.route("POST", wallet + "availableBankListV2.jsp", Access::LoggedIn, signedWalletCall(bankList));
    store.route("POST", wallet + "getBankDetail.jsp", Access::LoggedIn, signedWalletCall(bankDetail));
    store.route("POST", wallet + "sendVerifyCode.jsp", Access::LoggedIn, signedWalletCall(verifyCode));
    store.route("POST", wallet + "bankDetail.jsp", Access::LoggedIn, signedWalletCall(cardDetail));
    store.route("POST", wallet + "unbindbankById.jsp", Access::LoggedIn, signedWalletCall(unbindCard));
    store.route("POST", wallet + "bindedAndLimitCard.jsp", Access::LoggedIn, signedWalletCall(cardLimit));
    store.route("POST", wallet + "deposit.jsp", Access::LoggedIn, signedWalletCall(deposit));
    store.route("POST", wallet + "queryWithdrawalBaseInfo.jsp", Access::LoggedIn, signedWalletCall(withdrawalPage));
    store.route("POST", wallet + "queryWithdrawalInfo.jsp", Access::LoggedIn, signedWalletCall(withdrawalInfo));
    store.route("POST", wallet + "withDrawal.jsp", Access::LoggedIn, signedWalletCall(withdraw));
    store.route("POST", wallet + "tradeDetails.jsp", Access::LoggedIn, signedWalletCall(tradeDetails));
    store.route("POST", wallet + "incomeDetails.jsp", Access::LoggedIn, signedWalletCall(incomeDetails));
    store.route("POST", wallet + "queryTradeDetailsByTradeNo.jsp", Access::LoggedIn, signedWalletCall(tradeDetail));
    store.route("POST", wallet + "fastBindingBank.jsp", Access::LoggedIn, signedWalletCall(bindCard));
    store.route("POST", "/mobile/profile/alipayPwdIsCorrect.jsp", Access::LoggedIn, payPasswordCheck);
    // The wallet's pages on the mobile web site: the two charts and the service agreement.
    for (const auto& [path, title] :
        std::vector<std::pair<std::string, std::string>> { { "/wenqiandai_service_agreement.html", "稳钱袋服务协议" },
            { "/wenqiandai_recharge_help.html", "存入帮助" }, { "/wenqiandai_withdraw_help.html", "取现帮助" },
            { "/wqd_help.html", "稳钱袋帮助" } }) {
        store.route("GET", path, Access::Anyone, [title = title](const DemoCall&, DemoState&) {
            return DemoReply { .contentType = "text/html; charset=utf-8",
                .body = "<html><head><title>" + title + "</title></head><body><p>" + title + "</p></body></html>" };
        });
    }
    store.route("GET", "/wenqiandai.html", Access::Anyone,
        [](const DemoCall&, DemoState&) { return walletChartPage("七日年化收益率", walletSevenDayRate()); });
    store.route("GET", "/wenqiandai_income_map.html", Access::Anyone, [](const DemoCall&, DemoState&) {
        return walletChartPage("每万份收益", DemoFinance::money(walletIncomePerTenThousand()));
    });
    store.route("GET", "/requestapi/payrequest.dhtml", DemoStore::Access::Anyone, cashierCall(payRequest));
    store.route("GET", "/sendvalidatecode/secondsend.dhtml", DemoStore::Access::Anyone, cashierCall(secondSend));
    store.route("GET", "/secondpayapi/secondpay.dhtml", DemoStore::Access::Anyone, cashierCall(secondPay));
    store.route("GET", "/sendvalidatecode/firstsend.dhtml", DemoStore::Access::Anyone, cashierCall(firstSend));
    store.route("GET", "/bankmapapi/bankmap.dhtml", DemoStore::Access::Anyone, cashierCall(bankMap));
    store.route("GET", "/quickbankqueryapi/queryquickbank.dhtml", DemoStore::Access::Anyone, cashierCall(quickBanks));
    store.route("GET", "/wqdsendvalidatecode/sendCode.dhtml", DemoStore::Access::Anyone, cashierCall(sendCode));
    store.route("GET", "/wqdConfirmPay/confirmPay.dhtml", DemoStore::Access::Anyone, cashierCall(confirmPay));
}

void DemoFinance::addWalletTrade(DemoState& state, const std::string& user, const WalletTrade& trade)
{
    auto& record = walletRecord(state, user);
    auto& list = record["statements"][user];
    if (!list.is_array())
        list = Json::array();
    // Numbered by its time and the record's count, so that two trades of one moment (a booking's freeze and the
    // wallet's payment) keep numbers of their own.
    auto count = DemoJson::integer(record, "tradeCount", 0) + 1;
    record["tradeCount"] = count;
    char tradeNo[40];
    std::snprintf(tradeNo, sizeof tradeNo, "T%lld%03lld", static_cast<long long>(trade.at * 1000),
        static_cast<long long>(count % 1000));
    Json row { { "tradeNo", tradeNo }, { "date", DemoClock::minuteTime(trade.at) }, { "at", trade.at },
        { "tradeTypeCode", trade.typeCode },
        { "tradeType", trade.typeName.empty() ? tradeTypeName(trade.typeCode) : trade.typeName.c_str() },
        { "status", "成功" }, { "belongNoDesc", trade.belongsTo },
        { "value", (trade.amount.compare(Decimal::zero()) > 0 ? "+" : "") + DemoFinance::money(trade.amount) } };
    // The list stays in the order of time, as the pages read it newest first.
    auto at = list.end();
    while (at != list.begin() && std::prev(at)->value("at", 0.0) > trade.at)
        --at;
    list.insert(at, row);
}

Json DemoFinance::walletTrades(DemoState& state, const std::string& user)
{
    auto& statements = walletRecord(state, user)["statements"];
    auto records = statements.is_object() ? statements.value(user, Json::array()) : Json::array();
    return records.is_array() ? records : Json::array();
}

// An earlier run's file kept one record for the whole store ({ orderNo: true }). Each number was one member's order
// (a run's order names its member, the seeded ones are the demo member's), so each mark becomes that member's.
Json& DemoFinance::walletPaidOrders(DemoState& state, const std::string& user)
{
    auto& paid = walletRecord(state, user)["paidOrders"];
    if (!paid.is_object())
        paid = Json::object();
    std::vector<std::string> older;
    for (const auto& [key, mark] : paid.items()) {
        if (mark.is_boolean())
            older.push_back(key);
    }
    for (const auto& orderNo : older) {
        auto mark = paid[orderNo];
        paid.erase(orderNo);
        auto order = DemoFinance::runOrder(state, orderNo);
        paid[order ? DemoFinance::orderOwner(*order) : std::string(DemoMember::seedOwner)][orderNo] = mark;
    }
    auto& mine = paid[user];
    if (!mine.is_object())
        mine = Json::object();
    return mine;
}

std::optional<std::string> DemoFinance::walletBalance(DemoState& state, const std::string& user)
{
    // A booking that ended by itself has given its part back by now, and the days passed paid their income.
    settleBookings(state, user);
    settleWalletIncome(state, user);
    return recordedWalletBalance(state, user);
}

void DemoFinance::settleWalletIncome(DemoState& state, const std::string& user, std::optional<double> upTo)
{
    auto perTenThousand = walletIncomePerTenThousand();
    if (user.empty() || !walletOpen(state, user) || perTenThousand.isNaN())
        return;
    auto& record = walletRecord(state, user);
    auto& since = record["incomeSince"];
    auto& settled = record["incomeSettled"];
    for (auto* each : { &since, &settled })
        if (!each->is_object())
            *each = Json::object();
    // A wallet starts earning on the day it is first looked at: what it earned before is the seeds' record.
    if (!settled.contains(user)) {
        since[user] = DemoClock::dayStart(0);
        settled[user] = DemoClock::dayStart(0);
        return;
    }
    auto& paid = record["income"][user];
    if (!paid.is_array())
        paid = Json::array();
    auto& wallet = record["wallets"][user];
    auto limit = upTo.value_or(DemoClock::now());
    for (auto day = settled[user].get<double>() + DemoClock::daySeconds; day <= limit; day += DemoClock::daySeconds) {
        settled[user] = day;
        auto balance = moneyOf(DemoJson::string(wallet, "balance"));
        if (balance.isNaN())
            continue;
        auto earned = (balance * perTenThousand / Decimal::fromInteger(10000)).roundedToScale(2, RoundingMode::Plain);
        if (earned.compare(Decimal::zero()) <= 0)
            continue;
        wallet["balance"] = money(balance.add(earned));
        paid.push_back({ { "tradeNo", "I" + DemoClock::textAt(day, "%Y%m%d") },
            { "date", DemoClock::textAt(day, "%Y-%m-%d") }, { "at", day }, { "tradeTypeCode", "6" },
            { "tradeType", "收益" }, { "belongNoDesc", "稳钱袋收益" }, { "value", "+" + money(earned) } });
    }
}

std::optional<std::string> DemoFinance::recordedWalletBalance(DemoState& state, const std::string& user)
{
    if (!walletOpen(state, user))
        return std::nullopt;
    return DemoJson::string(walletRecord(state, user)["wallets"][user], "balance");
}

std::optional<std::string> DemoFinance::walletStartingBalance(DemoState& state, const std::string& user)
{
    if (ownsSeeds(state, user))
        return std::string("12345.67");
    return std::nullopt;
}

void DemoFinance::setWalletBalance(DemoState& state, const std::string& user, const std::string& balance)
{
    if (walletOpen(state, user))
        walletRecord(state, user)["wallets"][user]["balance"] = balance;
}

bool DemoFinance::walletPay(DemoState& state, const std::string& user, const Decimal& amount)
{
    if (amount.isZero())
        return true;
    if (!walletOpen(state, user) || amount.isNaN() || amount.compare(Decimal::zero()) < 0)
        return false;
    settleBookings(state, user);
    settleWalletIncome(state, user);
    auto& wallet = walletRecord(state, user)["wallets"][user];
    auto balance = Decimal::fromString(DemoJson::string(wallet, "balance"));
    if (balance.isNaN() || balance.compare(amount) < 0)
        return false;
    wallet["balance"] = DemoFinance::money(balance.subtract(amount));
    addStatement(state, user, "4", Decimal::zero().subtract(amount));
    return true;
}

void DemoFinance::walletRefund(DemoState& state, const std::string& user, const Decimal& amount, double at)
{
    if (amount.isNaN() || amount.isZero() || amount.isNegative() || !walletOpen(state, user))
        return;
    settleBookings(state, user);
    settleWalletIncome(state, user);
    auto& wallet = walletRecord(state, user)["wallets"][user];
    auto balance = Decimal::fromString(DemoJson::string(wallet, "balance"));
    wallet["balance"] = DemoFinance::money((balance.isNaN() ? Decimal::zero() : balance).add(amount));
    DemoFinance::addWalletTrade(state, user, { .typeCode = "5", .amount = amount, .belongsTo = "稳钱袋", .at = at });
}
