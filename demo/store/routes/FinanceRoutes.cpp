// The demo finance services' endpoints, "/services.json" on the finance host and "/gfsz/services.json" on the
// crowdfunding host. An envelope is opened with its service's key of the settings and its "sign" checked over the
// same "reqTime"; a bad one is refused with "N" and "resDesc" and a warning in the log. A "userNo" must be that of
// the logged-in member.

#include "demo/store/routes/FinanceRoutes.h"

#include "demo/store/DemoCrypto.h"
#include "demo/store/routes/DemoCatalogue.h"

#include "demo/store/DemoClock.h"
#include "demo/store/DemoStore.h"


#include "platform/core/CryptoLibrary.h"
#include "platform/core/Decimal.h"

#include "platform/core/Log.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

namespace {

constexpr size_t financeAESKeyBytes = 16;

std::map<std::string, DemoFinance::Handler>& financeHandlers()
{
    static std::map<std::string, DemoFinance::Handler> handlers;
    return handlers;
}

// The call being answered; the store answers one call at a time.
const DemoCall*& financeCall()
{
    static const DemoCall* call = nullptr;
    return call;
}

std::map<std::string, DemoFinance::Handler>& crowdfundingHandlers()
{
    static std::map<std::string, DemoFinance::Handler> handlers;
    return handlers;
}

// The two services' keys: the finance one and the crowdfunding one.
struct FinanceServiceKeys {
    std::string aes;
    std::string md5;
};

FinanceServiceKeys financeKeys()
{
    return { DemoCrypto::key("keyOfJR.AES.Pro").substr(0, financeAESKeyBytes), DemoCrypto::key("keyOfJR.MD5.Pro") };
}

FinanceServiceKeys crowdfundingKeys()
{
    return { DemoCrypto::key("keyOfZC.AES").substr(0, financeAESKeyBytes), DemoCrypto::key("keyOfZC.MD5") };
}

std::optional<std::string> financeOpened(const std::string& sealedText, const std::string& aesKey)
{
    return DemoCrypto::aesOpen(sealedText, aesKey, 16);
}

std::string financeSealed(const std::string& text, const std::string& aesKey)
{
    return DemoCrypto::aesSeal(text, aesKey, 16).value_or("");
}

bool financeSameText(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// The parameters of a sound envelope; nothing for a missing field, a wrong sign or a text that does not open.
std::optional<Json> financeParameters(const Json& envelope, const FinanceServiceKeys& keys)
{
    if (!envelope.is_object())
        return std::nullopt;
    auto encReqInfo = DemoJson::string(envelope, "encReqInfo");
    auto reqTime = DemoJson::string(envelope, "reqTime");
    auto systemNo = DemoJson::string(envelope, "systemNo");
    if (encReqInfo.empty() || reqTime.empty() || systemNo != "0002")
        return std::nullopt;
    auto expected = DemoCrypto::md5Upper(systemNo + reqTime + encReqInfo + keys.md5);
    if (expected.empty() || !financeSameText(expected, DemoJson::string(envelope, "sign")))
        return std::nullopt;
    auto text = financeOpened(encReqInfo, keys.aes);
    auto params = text ? JsonDescription::parse(*text) : std::nullopt;
    if (!params || !params->is_object())
        return std::nullopt;
    return *params;
}

std::string financeProfileIDOf(const std::string& user)
{
    auto bytes = FileIO::readFile(DemoStore::dataFolderFromSettings() + "/account/demoAccount.json");
    auto data = bytes ? JsonDescription::parse(*bytes).value_or(Json()) : Json();
    for (auto& account : JsonShape::arrayAt(data, "accounts"))
        if (DemoJson::string(account, "loginName") == user)
            return DemoJson::string(account.value("profile", Json::object()), "profileID");
    // A member registered during the run.
    return "R" + user;
}

// The finance service's clock, as its screens count from it.
std::string financeServerTime() { return DemoClock::text("%Y%m%d%H%M%S"); }

DemoReply financeRefusal(
    const std::string& resDesc, const Json& data = Json(), const FinanceServiceKeys& keys = financeKeys())
{
    Json reply { { "isSuccess", "N" }, { "resCode", "N" }, { "resDesc", resDesc }, { "failReason", resDesc },
        { "serverTime", financeServerTime() } };
    if (!data.is_null())
        reply["encReqInfo"] = financeSealed(JsonDescription::jsonText(data), keys.aes);
    return DemoReply::json(reply);
}

}

namespace DemoFinance {

bool registerRequest(const std::string& reqType, Handler handler)
{
    financeHandlers()[reqType] = std::move(handler);
    return true;
}

bool registerFamilyRequest(const std::string& reqType, const std::string& packageType, Handler handler)
{
    static std::map<std::string, std::map<std::string, Handler>> families;
    auto& byFamily = families[reqType];
    if (byFamily.empty()) {
        registerRequest(reqType, [&byFamily](const Json& params, DemoState& state) {
            auto found = byFamily.find(DemoJson::text(params, "packageType"));
            if (found == byFamily.end())
                return Answer { .resDesc = "暂不支持该业务" };
            return found->second(params, state);
        });
    }
    byFamily[packageType] = std::move(handler);
    return true;
}

bool registerCrowdfundingRequest(const std::string& reqType, Handler handler)
{
    crowdfundingHandlers()[reqType] = std::move(handler);
    return true;
}

// The cashier service's keys, made from the session cookie as the app makes them: its last 32 characters, with the
// letter that the characters at and after each listed position give written at that position.
std::string cashierKey(const std::string& sessionCookie, const char* positionsSetting)
{
    if (sessionCookie.size() < 32)
        return {};
    auto key = sessionCookie.substr(sessionCookie.size() - 32);
    auto positions = NSBundle::mainBundle()->setting(positionsSetting);
    for (auto& position : JsonShape::arrayOrEmpty(positions)) {
        auto index = position.is_number_unsigned() ? position.get<size_t>() : key.size();
        // Compared without adding: the largest index plus one would wrap to 0 and pass.
        if (index >= key.size() - 1)
            continue;
        auto code = (static_cast<unsigned char>(key[index]) * 31 + static_cast<unsigned char>(key[index + 1])) % 52;
        key[index] = static_cast<char>(code < 26 ? 'a' + code : 'A' + code - 26);
    }
    return key;
}

std::string callerLoginName() { return financeCall() ? financeCall()->user : std::string(); }

std::string callerSessionCookie()
{
    if (!financeCall() || financeCall()->user.empty())
        return {};
    for (const auto& [name, value] : financeCall()->cookies)
        if (name == "SCN")
            return value;
    return {};
}

std::optional<Json> contentPage(const std::string& keyProms)
{
    // Only the finance pages' own keys name a file.
    static const std::set<std::string> keys { "channelaUvNI6fYjIH", "homePhtSqFsPgaH", "channelDCYpES5pt9x",
        "exkfpupSLLTyl8P2df", "hppzwddidrrrgOQyB0AKSCBW", "znhhejpJ0p1dwq91kU", "golsovufuxpirEZywHvp4mPh",
        "fphckwfbfnrtvHsunewiePUG2HUiQJ" };
    if (!keys.contains(keyProms))
        return std::nullopt;
    auto bytes = FileIO::readFile(DemoStore::dataFolderFromSettings() + "/finance/pages/" + keyProms + ".json");
    auto page = bytes ? JsonDescription::parse(*bytes) : std::nullopt;
    if (!page || !page->is_object())
        return std::nullopt;
    return *page;
}

std::string sealed(const std::string& text) { return financeSealed(text, financeKeys().aes); }

std::string serverTime() { return financeServerTime(); }

std::string crowdfundingSealed(const std::string& text) { return financeSealed(text, crowdfundingKeys().aes); }

Json listPage(const Json& rows, const Json& params)
{
    auto page = std::max(1L, std::atol(DemoJson::text(params, "startIndex").c_str()));
    auto size = std::max(1L, std::atol(DemoJson::text(params, "pageSize").c_str()));
    auto count = static_cast<long>(rows.size());
    Json list = Json::array();
    for (long index = (page - 1) * size; index < std::min(count, page * size); ++index)
        list.push_back(rows[static_cast<size_t>(index)]);
    return { { "orderList", list }, { "startIndex", std::to_string(page) },
        { "totalPage", std::to_string(std::max(1L, (count + size - 1) / size)) },
        { "totalCount", std::to_string(count) } };
}

Json rowsInState(const Json& rows, const char* key, const std::string& stat)
{
    if (stat.empty())
        return rows;
    Json kept = Json::array();
    for (auto& row : rows)
        if (DemoJson::string(row, key) == stat)
            kept.push_back(row);
    return kept;
}

// The day the finance files are written as of: their seeds were bought the day before it.
static constexpr const char* financeDataDay = "2016-12-20";

Json placed(Json data) { return DemoClock::placed(std::move(data), financeDataDay); }

// The whole days the caller's seeds have aged, set for each finance call.
static long long& callersSeedsAgeDays()
{
    static long long days = 0;
    return days;
}

double seedsAge() { return static_cast<double>(callersSeedsAgeDays()) * DemoClock::daySeconds; }

// The whole days since the member's finance history was first read, that day recorded on its first read (an older
// state file's first read after it kept none is that day).
static long long seedsAgeDaysOf(DemoState& state, const std::string& user)
{
    if (user.empty())
        return 0;
    auto& firstRead = state.section("financeSeeds")["firstRead"];
    if (!firstRead.is_object())
        firstRead = Json::object();
    auto today = DemoClock::dayStart(0);
    if (!firstRead.contains(user) || !firstRead[user].is_number())
        firstRead[user] = today;
    return std::max(
        0LL, static_cast<long long>(std::llround((today - firstRead[user].get<double>()) / DemoClock::daySeconds)));
}

// The day the caller's seeds are placed as if written on: the data's day as many days later as they have aged, so
// that they keep the dates of the day they were first read.
static std::string seedsWrittenOn()
{
    return DemoClock::later(financeDataDay, 0, static_cast<int>(callersSeedsAgeDays()));
}

Json placedAsSeeds(Json data)
{
    auto writtenOn = seedsWrittenOn();
    return DemoClock::placed(std::move(data), writtenOn.c_str());
}

// The parts of a data file that are the member's seeded records, which age; the rest (products, sale windows, other
// buyers' tenders, coupons) is placed on today's clock.
static Json withSeedsPlaced(Json data)
{
    static const char* const seedParts[]
        = { "trades", "tradeDetail", "tradeDetailsOf", "holdings", "orders", "repayments" };
    Json seeds = Json::object();
    for (auto part : seedParts)
        if (data.contains(part)) {
            seeds[part] = std::move(data[part]);
            data.erase(part);
        }
    data = placed(std::move(data));
    seeds = placedAsSeeds(std::move(seeds));
    for (auto& [part, value] : seeds.items())
        data[part] = std::move(value);
    return data;
}

// The number in a coupon's words ("加息0.5%" → 0.5); zero when it names none.
static Decimal couponFigure(const Json& coupon, const char* key)
{
    auto words = DemoJson::string(coupon, key);
    auto start = words.find_first_of("0123456789");
    if (start == std::string::npos)
        return Decimal::zero();
    auto figure = Decimal::fromString(words.substr(start, words.find_first_not_of("0123456789.", start) - start));
    return figure.isNaN() ? Decimal::zero() : figure;
}

TradeFigures tradeFigures(
    const Decimal& principal, const std::string& rate, const std::string& days, const Json& couponInfo)
{
    TradeFigures figures;
    auto addRate = couponFigure(couponInfo, "delayAddrateAmount");
    figures.addedInterest = addRate.isZero() ? Decimal::zero() : expectedProfit(principal, money(addRate), days);
    figures.interest = expectedProfit(principal, rate, days).add(figures.addedInterest);
    figures.total = principal.add(figures.interest);
    return figures;
}

// A coupon's "到期加息" line says what its added rate earns.
static void writeAddedInterest(Json& couponInfo, const Decimal& addedInterest)
{
    if (!couponInfo.is_object() || !couponInfo.contains("couponListDelay") || !couponInfo["couponListDelay"].is_array())
        return;
    for (auto& line : couponInfo["couponListDelay"])
        if (DemoJson::string(line, "amountDesc").rfind("到期加息", 0) == 0)
            line["amountDesc"] = "到期加息" + money(addedInterest) + "元";
}

// The ended holding of a repaid trade that the data file lists without one: its amount, name and product, the
// family's own fields as the file's first holding writes them; its term and earnings are made as every seed's are.
static Json endedHolding(const Json& trade, const Json& model)
{
    auto orderNo = DemoJson::string(trade, "orderNo");
    Json holding { { "orderNo", orderNo }, { "packageNo", DemoJson::string(trade, "packageNo") },
        { "packageNm", DemoJson::string(trade, "packageNm") }, { "orderMoney", DemoJson::string(trade, "orderAmount") },
        { "userProfit", "0.00" }, { "packageStat", "02" }, { "packageStatNm", "已到期" },
        { "contractUrl", "/contract.html?orderNo=" + orderNo } };
    for (auto key : { "packageRateUnit", "orderMoneyUnit", "userProfitUnit", "contractUrlWap", "isYuyueOrder" })
        if (model.contains(key))
            holding[key] = model[key];
    return holding;
}

// A data file's seeded trades with their figures made by the rule the run's trades follow (`tradeFigures`): the
// holding earns the rate, with any added rate, over the term on what was lent (the amount the trade lists), and the
// detail's 本息合计 is what was lent with those earnings; the last repayment is what the others leave of it. A file
// with no trades is as it is.
static Json withSeedFigures(Json data)
{
    if (!data.contains("trades") || !data["trades"].is_array())
        return data;
    auto common = data.value("tradeDetail", Json::object());
    auto& own = data["tradeDetailsOf"];
    if (!own.is_object())
        own = Json::object();
    auto& holdings = data["holdings"];
    if (!holdings.is_array())
        holdings = Json::array();
    // Newest first, as every trade list shows its trades: a trade repaid long ago sorts below this month's.
    std::stable_sort(data["trades"].begin(), data["trades"].end(),
        [](const Json& a, const Json& b) { return DemoJson::string(a, "buyTime") > DemoJson::string(b, "buyTime"); });
    for (auto& trade : data["trades"]) {
        auto orderNo = DemoJson::string(trade, "orderNo");
        if (trade.contains("leftSeconds"))
            continue;
        Json* holding = nullptr;
        for (auto& each : holdings)
            if (DemoJson::string(each, "orderNo") == orderNo)
                holding = &each;
        auto stat = DemoJson::string(trade, "orderStat");
        // A repaid trade ended a holding: the holdings list it as ended and 累计收益 counts what it earned, as it
        // does for an order of the run that matured.
        if (!holding && stat == "B003" && !holdings.empty()) {
            holdings.push_back(endedHolding(trade, holdings.front()));
            holding = &holdings.back();
        }
        auto detail = own.value(orderNo, Json::object());
        auto term = [&](const char* key) {
            for (const Json* source : { &detail, holding ? holding : &detail, &common })
                if (!DemoJson::text(*source, key).empty())
                    return DemoJson::text(*source, key);
            return std::string();
        };
        // The term: the trade's own, else the days from its purchase to the day its holding matures, else the
        // family's.
        auto days = DemoJson::text(detail, "packagePeriod");
        auto stop = holding ? DemoJson::string(*holding, "packageStopTm") : std::string();
        auto bought = DemoJson::string(trade, "buyTime");
        if (days.empty() && stop.size() >= 10 && bought.size() >= 10) {
            auto span = DemoClock::dayStartOf(stop.substr(0, 10)) - DemoClock::dayStartOf(bought.substr(0, 10));
            if (span > 0)
                days = std::to_string(static_cast<long long>(std::llround(span / DemoClock::daySeconds)));
        }
        if (days.empty())
            days = term("packagePeriod");
        auto coupon
            = detail.value("couponInfo", holding ? holding->value("couponInfo", Json::object()) : Json::object());
        auto principal = moneyOf(DemoJson::string(trade, "orderAmount"));
        auto figures = tradeFigures(principal, term("packageRate"), days, coupon);
        if (holding) {
            // A holding whose earnings the file leaves unreported stays so.
            if (!DemoJson::string(*holding, "userProfit").empty())
                (*holding)["userProfit"] = money(figures.interest);
        }
        if (holding && DemoJson::string(*holding, "packageStat") == "02" && !holding->contains("packageStopTm")
            && bought.size() >= 10 && std::atoi(days.c_str()) > 0) {
            auto stopDay = DemoClock::later(bought.substr(0, 10), 0, std::atoi(days.c_str()));
            (*holding)["packageStopTm"] = stopDay;
            std::erase(stopDay, '-');
            (*holding)["packageStopDt"] = stopDay;
            (*holding)["packageRate"] = term("packageRate");
        }
        // A trade that was paid tells its own term in its detail: bought when the list says, maturing that term
        // later, as its holding does; one that never paid tells what the file gives it.
        bool wasPaid = stat == "B002" || stat == "B003";
        if (!own.contains(orderNo) && !wasPaid)
            continue;
        auto& written = own[orderNo];
        if (wasPaid && bought.size() >= 10 && std::atoi(days.c_str()) > 0) {
            written["payBeginTm"] = bought;
            written["packagePeriod"] = days;
            written["packageStopDt"] = DemoClock::later(bought.substr(0, 10), 0, std::atoi(days.c_str()));
        }
        written["totalAmount"] = money(figures.total);
        auto remark = DemoJson::string(written, "totalAmountDesc");
        if (figures.addedInterest.isZero() && remark.find("加息") != std::string::npos)
            written.erase("totalAmountDesc");
        else if (!figures.addedInterest.isZero() && remark.empty())
            written["totalAmountDesc"] = "(含加息)";
        if (written.contains("couponInfo"))
            writeAddedInterest(written["couponInfo"], figures.addedInterest);
        if (written.contains("payList") && written["payList"].is_array() && !written["payList"].empty()) {
            auto& payments = written["payList"];
            auto others = Decimal::zero();
            for (size_t index = 0; index + 1 < payments.size(); ++index)
                others = others.add(moneyOf(DemoJson::string(payments[index], "payAmount")));
            payments.back()["payAmount"] = money(figures.total.subtract(others));
        }
    }
    return data;
}

// Each seeded record's number in a text, by `rewrite` (from the prefix, the eight digits of its day and its serial);
// the number is one of the finance families' prefixes followed by twelve digits and no more, anywhere in the text
// ("已用于订单JR201612180001").
static std::string withSeedNumbers(
    std::string text, const std::function<std::string(const std::string&, const std::string&, long long)>& rewrite)
{
    static const char* const prefixes[] = { "PJO", "GSO", "JR" };
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    for (size_t at = 0; at < text.size(); ++at) {
        for (const char* prefix : prefixes) {
            auto size = std::char_traits<char>::length(prefix);
            if (text.compare(at, size, prefix) != 0
                || (at > 0 && std::isupper(static_cast<unsigned char>(text[at - 1]))))
                continue;
            auto digits = at + size;
            auto end = digits;
            while (end < text.size() && isDigit(text[end]))
                ++end;
            if (end - digits != 12)
                continue;
            auto number = rewrite(prefix, text.substr(digits, 8), std::atoll(text.substr(digits + 8, 4).c_str()));
            if (number.empty())
                continue;
            text.replace(at, end - at, number);
            at += number.size() - 1;
            break;
        }
    }
    return text;
}

static Json withSeedNumbersIn(
    const Json& data, const std::function<std::string(const std::string&, const std::string&, long long)>& rewrite)
{
    if (data.is_string())
        return withSeedNumbers(data.get<std::string>(), rewrite);
    if (data.is_array()) {
        Json rewritten = Json::array();
        for (const auto& item : data)
            rewritten.push_back(withSeedNumbersIn(item, rewrite));
        return rewritten;
    }
    if (data.is_object()) {
        Json rewritten = Json::object();
        for (const auto& [key, value] : data.items())
            rewritten[withSeedNumbers(key, rewrite)] = withSeedNumbersIn(value, rewrite);
        return rewritten;
    }
    return data;
}

// The data file's seeded numbers as the demo member's: each dated by its own day as the file's dates are placed on the
// app's clock, with a seed's serial.
static Json withPlacedSeedNumbers(const Json& data)
{
    auto writtenOn = DemoClock::dayStartOf(seedsWrittenOn());
    return withSeedNumbersIn(data, [writtenOn](const std::string& prefix, const std::string& day, long long serial) {
        auto at = DemoClock::dayStartOf(day);
        if (at < 0 || serial >= seedSerialBase)
            return std::string();
        return seedNumber(prefix, serial, std::round((at - writtenOn) / DemoClock::daySeconds), 0);
    });
}

std::string seedNumberOn(const std::string& number, double at)
{
    auto digits = number.find_first_of("0123456789");
    if (digits == std::string::npos || number.size() < digits + 8)
        return number;
    return number.substr(0, digits) + DemoClock::textAt(at, "%Y%m%d") + number.substr(digits + 8);
}

std::string seededNumber(const std::string& written) { return withPlacedSeedNumbers(Json(written)).get<std::string>(); }

Json ownedSeeds(const Json& data, DemoState& state, const std::string& user)
{
    if (user.empty() || !ownsSeeds(state, user))
        return data;
    auto series = seedSeries(state, user);
    if (series == 0)
        return data;
    return withSeedNumbersIn(data, [series](const std::string& prefix, const std::string& day, long long serial) {
        if (serial <= seedSerialBase || serial >= seedSerialBase + 100)
            return std::string();
        return prefix + day + std::to_string(serial + series * 100);
    });
}

// A seeded holding still held whose maturity day the app's clock has reached: the start of that day.
static std::optional<double> seedMaturedAt(const Json& holding)
{
    if (DemoJson::string(holding, "packageStat") != "01")
        return std::nullopt;
    auto at = DemoClock::dayStartOf(DemoJson::string(holding, "packageStopTm"));
    if (at < 0 || at > DemoClock::now())
        return std::nullopt;
    return at;
}

// Seeded holdings whose day has come end as the run's orders end: the holding ended ("02"), its trade repaid
// ("B003"), so that every list, detail and total reads them so.
static Json withSeedsMatured(Json data)
{
    if (!data.contains("holdings") || !data["holdings"].is_array())
        return data;
    std::set<std::string> matured;
    for (auto& holding : data["holdings"])
        if (seedMaturedAt(holding)) {
            holding["packageStat"] = "02";
            holding["packageStatNm"] = "已到期";
            matured.insert(DemoJson::string(holding, "orderNo"));
        }
    if (data.contains("trades") && data["trades"].is_array())
        for (auto& trade : data["trades"])
            if (matured.contains(DemoJson::string(trade, "orderNo"))
                && DemoJson::string(trade, "orderStat") == "B002") {
                trade["orderStat"] = "B003";
                trade["orderStatNm"] = "已还款";
            }
    return data;
}

// A data file with its seeds placed for the caller, before their maturity is applied.
static Json placedDataFile(const char* name)
{
    // Every finance call reads its families' files, several times over: each is parsed once while it stays the same
    // file, and placed again only when the app's clock or the caller's seeds' age has moved since it was last placed
    // (what placing gives depends on the file, the clock and that age alone).
    struct Parsed {
        FileIO::FileStamp stamp;
        Json value;
        std::optional<std::pair<double, long long>> placedFor;
        Json placed;
    };
    static std::mutex mutex;
    static auto* kept = new std::map<std::string, Parsed>; // Guarded by mutex.
    auto path = DemoStore::dataFolderFromSettings() + "/finance/" + name + ".json";
    auto stamp = FileIO::fileStamp(path);
    auto placedFor = std::make_pair(DemoClock::now(), callersSeedsAgeDays());
    Json data;
    std::unique_lock lock(mutex);
    if (auto found = kept->find(path); stamp && found != kept->end() && found->second.stamp == *stamp) {
        if (found->second.placedFor == placedFor)
            return found->second.placed;
        data = found->second.value;
    } else {
        lock.unlock();
        auto bytes = FileIO::readFile(path);
        data = bytes ? JsonDescription::parse(*bytes).value_or(Json()) : Json();
        lock.lock();
        if (stamp)
            (*kept)[path] = Parsed { *stamp, data, std::nullopt, Json() };
    }
    lock.unlock();
    auto placed
        = data.is_object() ? withPlacedSeedNumbers(withSeedsPlaced(withSeedFigures(std::move(data)))) : Json::object();
    lock.lock();
    if (auto found = kept->find(path); stamp && found != kept->end() && found->second.stamp == *stamp) {
        found->second.placedFor = placedFor;
        found->second.placed = placed;
    }
    return placed;
}

void matureSeeds(DemoState& state, const std::string& user, std::optional<double> upTo)
{
    if (user.empty() || !ownsSeeds(state, user))
        return;
    auto& matured = state.section("financeSeeds")["matured"];
    if (!matured.is_object())
        matured = Json::object();
    auto& own = matured[user];
    if (!own.is_object())
        own = Json::object();
    std::vector<std::pair<double, Json>> due;
    for (auto family : { "bill", "fixedincome", "p2p" }) {
        auto data = ownedSeeds(placedDataFile(family), state, user);
        for (const auto& holding : data.value("holdings", Json::array())) {
            auto orderNo = DemoJson::string(holding, "orderNo");
            auto at = seedMaturedAt(holding);
            if (!at || own.contains(orderNo) || (upTo && *at > *upTo))
                continue;
            auto detail = data.value("tradeDetailsOf", Json::object()).value(orderNo, Json::object());
            auto repaid = moneyOf(DemoJson::string(detail, "totalAmount"));
            if (repaid.isNaN())
                repaid = moneyOf(DemoJson::string(holding, "orderMoney"));
            due.push_back({ *at,
                { { "orderNo", orderNo }, { "packageNm", DemoJson::string(holding, "packageNm") },
                    { "repaidAmount", money(repaid) } } });
        }
    }
    // In the order of their days, each after the wallet's income of the days before it.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [at, seed] : due) {
        auto repaid = moneyOf(DemoJson::string(seed, "repaidAmount"));
        settleWalletIncome(state, user, at);
        if (auto balance = recordedWalletBalance(state, user)) {
            setWalletBalance(state, user, money(moneyOf(*balance).add(repaid)));
            addWalletTrade(state, user,
                { .typeCode = "2",
                    .typeName = "到期回款",
                    .amount = repaid,
                    .belongsTo = DemoJson::string(seed, "packageNm"),
                    .at = at });
        }
        seed["maturedAt"] = at;
        own[DemoJson::string(seed, "orderNo")] = seed;
    }
}

Json dataFile(const char* name) { return withSeedsMatured(placedDataFile(name)); }

Json familyData(const char* name) { return dataFile(name); }

static std::string moneySum(const Json& rows, const char* key, const char* onlyStat)
{
    auto sum = Decimal::zero();
    for (auto& row : rows)
        if (!onlyStat || DemoJson::string(row, "packageStat") == onlyStat)
            sum = sum.add(Decimal::fromString(DemoJson::string(row, key)));
    return DemoFinance::money(sum);
}

Json holdingsPage(const Json& holdings, const Json& params, const Json& states)
{
    auto page = listPage(rowsInState(holdings, "packageStat", DemoJson::text(params, "orderStat")), params);
    page["statList"] = states;
    // 我的理财资产 is what is held now: an ended holding's money went back, only its earnings stay counted.
    page["totalAmount"] = moneySum(holdings, "orderMoney", "01");
    page["totalAmountUnit"] = "元";
    page["totalProfit"] = moneySum(holdings, "userProfit", "02");
    page["totalProfitUnit"] = "元";
    page["totalPrematurityProfit"] = moneySum(holdings, "userProfit", "01");
    page["totalPrematurityProfitUnit"] = "元";
    return page;
}

std::string maturityDay(const Json& order, const std::string& days)
{
    auto buyTime = DemoJson::string(order, "buyTime");
    auto count = std::atoi(days.c_str());
    if (count <= 0 || buyTime.size() < 10)
        return {};
    return DemoClock::later(buyTime.substr(0, 10), 0, count);
}

void setHoldingMaturity(Json& holding, const Json& order, const std::string& days)
{
    auto stop = maturityDay(order, days);
    auto compact = stop;
    std::erase(compact, '-');
    holding["packageStopTm"] = stop;
    holding["packageStopDt"] = compact;
}

// A campaign's cash back comes with the principal when the order matures.
static Decimal orderCashBack(const Json& order)
{
    auto cashBack = moneyOf(DemoJson::string(order.value("offers", Json::object()), "cashBack"));
    return cashBack.isNaN() ? Decimal::zero() : cashBack;
}

Decimal maturityRepayment(const Json& order)
{
    auto lent = moneyOf(DemoJson::string(order, "orderMoney"));
    if (lent.isNaN())
        return Decimal::zero();
    return tradeFigures(lent, DemoJson::text(order, "packageRate"), DemoJson::text(order, "packagePeriod"),
        order.value("couponInfo", Json::object()))
        .total.add(orderCashBack(order));
}

std::string toRepaymentChannel(std::string text, const Json& order)
{
    auto to = DemoJson::string(order, "repaidTo");
    static const std::string wallet = "转入您的稳钱袋";
    if (auto at = text.find(wallet); !to.empty() && at != std::string::npos)
        text.replace(at, wallet.size(), "退回您的" + to);
    return text;
}

void placedOrderTerms(Json& detail, const Json& order, bool isPaid)
{
    auto buyTime = DemoJson::string(order, "buyTime");
    detail["payBeginTm"] = buyTime.empty() ? serverTime() : buyTime;
    for (auto key : { "packageRate", "packagePeriod" })
        if (!DemoJson::text(order, key).empty())
            detail[key] = DemoJson::text(order, key);
    auto days = std::atoi(DemoJson::text(order, "packagePeriod").c_str());
    if (auto stop = maturityDay(order, DemoJson::text(order, "packagePeriod")); !stop.empty())
        detail["packageStopDt"] = stop;
    auto channel = DemoJson::string(order, "payChannel");
    detail["payChannels"] = !isPaid ? "" : channel.empty() ? "稳钱袋" : channel;
    if (isPaid && detail.contains("refundDescList") && detail["refundDescList"].is_array())
        for (auto& line : detail["refundDescList"])
            if (line.is_string())
                line = toRepaymentChannel(line.get<std::string>(), order);
    // 本息合计 is what was lent with what its rate earns over its term, as the holding counts it.
    auto lent = moneyOf(DemoJson::string(order, "orderMoney"));
    if (days > 0 && !DemoJson::text(order, "packageRate").empty() && !lent.isNaN() && !lent.isZero()) {
        auto coupon = order.value("couponInfo", Json::object());
        auto figures
            = tradeFigures(lent, DemoJson::text(order, "packageRate"), DemoJson::text(order, "packagePeriod"), coupon);
        auto cashBack = orderCashBack(order);
        detail["totalAmount"] = money(maturityRepayment(order));
        detail["totalAmountUnit"] = "元";
        if (!cashBack.isZero()) {
            if (!coupon.is_object())
                coupon = Json::object();
            auto& lines = coupon["couponListDelay"];
            if (!lines.is_array())
                lines = Json::array();
            lines.push_back({ { "couponDesc", "活动返现" }, { "amountDesc", "到期返现" + money(cashBack) + "元" } });
        }
        // The coupon the order was placed with, and what an added rate earns it.
        if (coupon.is_object() && !coupon.empty()) {
            writeAddedInterest(coupon, figures.addedInterest);
            detail["couponInfo"] = coupon;
            if (!figures.addedInterest.isZero())
                detail["totalAmountDesc"] = cashBack.isZero() ? "(含加息)" : "(含加息及返现)";
            else if (!cashBack.isZero())
                detail["totalAmountDesc"] = "(含返现)";
        }
    }
}

std::optional<Json> tradeDetail(const Json& trades, const std::string& orderNo, const Json& data, const Json& placed)
{
    Json trade;
    for (auto& row : trades)
        if (DemoJson::string(row, "orderNo") == orderNo)
            trade = row;
    if (!trade.is_object())
        return std::nullopt;
    auto detail = data.value("tradeDetail", Json::object());
    for (auto key : { "orderNo", "orderStat", "orderStatNm", "packageNm", "orderAmount", "orderAmountUnit" })
        detail[key] = trade[key];
    auto own = data.value("tradeDetailsOf", Json::object()).value(orderNo, Json::object());
    for (auto& [key, value] : own.items())
        detail[key] = value;
    if (placed.is_object())
        placedOrderTerms(detail, placed, DemoJson::string(trade, "orderStat") != "B001");
    if (!detail.contains("totalAmount")) {
        detail["totalAmount"] = DemoJson::string(trade, "orderAmount");
        detail["totalAmountUnit"] = "元";
    }
    return detail;
}

}

DEMO_STORE_ROUTES(finance)
{
    store.route("POST", "/services.json", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState& state) {
        auto params = financeParameters(call.rawJSON, financeKeys());
        if (!params) {
            Log::warning("Demo store: a finance call without a sound envelope was refused");
            return financeRefusal("签名错误");
        }
        auto handler = financeHandlers().find(DemoJson::string(*params, "reqType"));
        if (handler == financeHandlers().end())
            return financeRefusal("暂不支持该业务");
        // An empty member number, as public records send for nobody logged in, names no member.
        if (!DemoJson::text(*params, "userNo").empty()
            && (call.user.empty() || DemoJson::text(*params, "userNo") != financeProfileIDOf(call.user))) {
            Log::warning("Demo store: a finance call for another member was refused");
            return financeRefusal("请重新登录");
        }
        financeCall() = &call;
        DemoFinance::callersSeedsAgeDays() = DemoFinance::seedsAgeDaysOf(state, call.user);
        // The run's orders and bookings as of the app's clock, before any figure is read.
        DemoFinance::closeLapsedOrders(state);
        DemoFinance::matureRunOrders(state);
        DemoFinance::matureSeeds(state, call.user);
        DemoFinance::settleBookings(state, call.user);
        auto answer = handler->second(*params, state);
        financeCall() = nullptr;
        DemoFinance::callersSeedsAgeDays() = 0;
        if (!answer.picture.empty())
            return DemoReply { .contentType = "image/png", .body = answer.picture };
        answer.data["resCode"] = answer.resDesc.empty() ? "Y" : "N";
        if (!answer.resDesc.empty()) {
            answer.data["resDesc"] = answer.resDesc;
            return financeRefusal(answer.resDesc, answer.data);
        }
        return DemoReply::json(
            { { "isSuccess", "Y" }, { "encReqInfo", DemoFinance::sealed(JsonDescription::jsonText(answer.data)) },
                { "serverTime", financeServerTime() } });
    });
    // The crowdfunding service: the same envelope with its own keys and no outer version. Its lists are open to
    // visitors ("userNo" ""); a "userNo" given must be the session's member.
    store.route("POST", "/gfsz/services.json", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState& state) {
        auto keys = crowdfundingKeys();
        auto params = financeParameters(call.rawJSON, keys);
        if (!params) {
            Log::warning("Demo store: a crowdfunding call without a sound envelope was refused");
            return financeRefusal("签名错误", Json(), keys);
        }
        auto userNo = DemoJson::text(*params, "userNo");
        if (!userNo.empty() && (call.user.empty() || userNo != financeProfileIDOf(call.user))) {
            Log::warning("Demo store: a crowdfunding call for another member was refused");
            return financeRefusal("请重新登录", Json(), keys);
        }
        auto handler = crowdfundingHandlers().find(DemoJson::string(*params, "reqType"));
        if (handler == crowdfundingHandlers().end())
            return financeRefusal("暂不支持该业务", Json(), keys);
        financeCall() = &call;
        auto answer = handler->second(*params, state);
        financeCall() = nullptr;
        if (!answer.resDesc.empty())
            return financeRefusal(answer.resDesc, answer.data, keys);
        return DemoReply::json({ { "isSuccess", "Y" }, { "resDesc", "成功" },
            { "encReqInfo", DemoFinance::crowdfundingSealed(JsonDescription::jsonText(answer.data)) } });
    });
}
