// The demo air-ticket service: JSON POSTs under "/travel_api/" whose parameters travel as one JSON text under
// "data". A call made in the login envelope ("callFrom" beside "data") must come from the logged-in member: its
// profile id, its login confirmation as "jId" and the signature of "data". The city list answers its cities only
// to an older version than the store's. Every route and day has the same flights, except the days to 北海; flights
// from 上海 land in Beijing, for the way back of a return trip; every cabin has its change rules except under one
// special policy.

#include "demo/store/DemoStore.h"

#include "src/foundation/TLBCommonCrypto.h"

#include "platform/core/Log.h"
#include "platform/core/NSFileManager.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>

namespace {

constexpr const char* airCityVersion = "1";
constexpr long long airPolicyWithoutRules = 404;

// The parameters of a call: the "data" text of its JSON body, read as JSON; null when the envelope is broken.
Json airParams(const DemoCall& call)
{
    const auto& body = call.rawJSON;
    auto data = body.is_object() ? body.value("data", Json()) : Json();
    return data.is_string() ? JsonDescription::parse(data.get<std::string>()).value_or(Json()) : Json();
}

DemoReply airSuccess(const Json& data) { return DemoReply::json({ { "isSuccess", "Y" }, { "data", data } }); }

Json airCity(const std::string& name, const std::string& code) { return { { "cn", name }, { "cc", code } }; }

// A reply file of demo/data by its path there.
Json airDataFile(const char* path)
{
    auto bytes = FileIO::readFile(DemoStore::optionsFromSettings().dataFolder + "/" + path);
    return bytes ? JsonDescription::parse(*bytes).value_or(Json()) : Json();
}

Json airCities()
{
    auto cities = airDataFile("air/cities.json");
    return cities.is_object() ? cities.value("cities", Json::array()) : Json::array();
}

// The demo member's profile id: as the account file gives it, "R" and the number for an account registered here.
std::string airProfileID(const std::string& user)
{
    auto data = airDataFile("account/demoAccount.json");
    for (auto& account : data.is_object() ? data.value("accounts", Json::array()) : Json::array()) {
        if (account.is_object() && account.value("loginName", std::string()) == user)
            return account.value("profile", Json::object()).value("profileID", std::string());
    }
    return "R" + user;
}

std::string airText(const Json& body, const char* key)
{
    auto value = body.is_object() ? body.value(key, Json()) : Json();
    return value.is_string() ? value.get<std::string>() : std::string();
}

// Whether a call in the login envelope comes from the live session's member, signed with the service key.
bool airLoginHolds(const DemoCall& call, const DemoState& state)
{
    const auto& body = call.rawJSON;
    auto callFrom = body.value("callFrom", Json());
    if (call.user.empty() || !callFrom.is_number_integer() || callFrom.get<long long>() != 2)
        return false;
    auto jId = airText(body, "jId");
    if (jId.empty() || state.userOfSession(jId) != call.user || airText(body, "profileID") != airProfileID(call.user))
        return false;
    auto expected = TLBCommonCrypto::md5Encrypt(airText(body, "data") + TLBCommonCrypto::keyOfAirTicket());
    if (!expected || airText(body, "sign") != *expected) {
        Log::warning("Demo store: an air-ticket call with a wrong signature was refused");
        return false;
    }
    return true;
}

// Every air route: a call in the login envelope is answered only for the member it names.
void airRoute(DemoStore& store, const std::string& path, DemoStore::Handler handler)
{
    store.route("POST", "/travel_api/" + path, DemoStore::Access::Anyone,
        [handler = std::move(handler)](const DemoCall& call, DemoState& state) {
            if (call.rawJSON.is_object() && call.rawJSON.contains("callFrom") && !airLoginHolds(call, state))
                return DemoReply::json({ { "isSuccess", "N" }, { "failReason", "401:登录异常" } });
            return handler(call, state);
        });
}

// "yyyy-MM-dd" as a day; nothing for any other text.
std::optional<std::chrono::sys_days> airDay(const std::string& text)
{
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    char tail = 0;
    if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2u-%2u%c", &year, &month, &day, &tail) != 3)
        return std::nullopt;
    std::chrono::year_month_day date { std::chrono::year(year), std::chrono::month(month), std::chrono::day(day) };
    if (!date.ok())
        return std::nullopt;
    return std::chrono::sys_days(date);
}

std::string airDayText(std::chrono::sys_days day)
{
    std::chrono::year_month_day date(day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
        static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

// The lowest fares of the days asked for (at most 62): the 4th and 11th share the lowest fare, the 6th has none
// ("pr" 0) and the 8th is missing.
Json airLowPrices(const std::string& begin, const std::string& end)
{
    auto first = airDay(begin);
    auto last = airDay(end);
    Json rows = Json::array();
    if (!first || !last)
        return rows;
    int index = 0;
    for (auto day = *first; day <= *last && index < 62; day += std::chrono::days(1), ++index) {
        if (index == 7)
            continue;
        int fare = index == 3 || index == 10 ? 380 : index == 5 ? 0 : 400 + (index * 37) % 300;
        rows.push_back({ { "rq", airDayText(day) }, { "pr", fare } });
    }
    return rows;
}

}

DEMO_STORE_ROUTES(airTickets)
{
    airRoute(store, "comm/aviationcities", [](const DemoCall& call, DemoState&) {
        auto params = airParams(call);
        if (!params.is_object())
            return DemoReply::failure("参数错误");
        if (params.value("airportsversions", std::string()) == airCityVersion)
            return airSuccess({ { "version", airCityVersion } });
        return airSuccess({ { "version", airCityVersion }, { "cities", airCities() } });
    });
    airRoute(store, "comm/regionCity", [](const DemoCall& call, DemoState&) {
        auto params = airParams(call);
        if (!params.is_object())
            return DemoReply::failure("参数错误");
        // The demo's positions lie in Beijing; without one there is no city.
        if (params.value("location", std::string()).empty())
            return airSuccess({ { "cities", Json::array() } });
        return airSuccess({ { "cities", Json::array({ airCity("北京市", "BJS") }) } });
    });
    airRoute(store, "tuload/getAd", [](const DemoCall& call, DemoState&) {
        auto params = airParams(call);
        auto code = params.is_object() ? params.value("code", std::string()) : std::string();
        if (code == "app_syjdt")
            return airSuccess(Json::array({ { { "aid", 1 }, { "name", "春运特惠" },
                                                { "pul", "https://mobile.tulo.example/home/pictures/banner1.png" },
                                                { "plk", "https://m.tulo.example/act/demo.html" } },
                { { "aid", 2 }, { "name", "会员专享" },
                    { "pul", "https://mobile.tulo.example/home/pictures/banner1.png" }, { "plk", "#" } } }));
        if (code == "app_gg")
            return airSuccess(Json::array({ { { "aid", 3 }, { "name", "机票返券" }, { "pul", "" }, { "plk", "#" } } }));
        return airSuccess(Json::array());
    });
    airRoute(store, "dflights/flights", [](const DemoCall& call, DemoState&) {
        auto params = airParams(call);
        if (!params.is_object())
            return DemoReply::failure("参数错误");
        auto arrival = params.value("arrCity", std::string());
        if (params.value("depCity", std::string()) == "BHY" || arrival == "BHY")
            return DemoReply::json({ { "isSuccess", "N" }, { "failReason", "404:查询的航班信息不存在!" } });
        auto data = airDataFile(
            params.value("depCity", std::string()) == "SHH" ? "air/flightsFromShanghai.json" : "air/flights.json");
        if (!data.is_object())
            return DemoReply::failure("航班查询失败");
        data["cfcs"] = params.value("depCity", std::string());
        data["ddcs"] = arrival;
        data["cfrq"] = params.value("depDate", std::string());
        return airSuccess(data);
    });
    airRoute(store, "dflights/changerules", [](const DemoCall& call, DemoState&) {
        auto params = airParams(call);
        if (!params.is_object())
            return DemoReply::failure("参数错误");
        // One special policy has no rules on file.
        auto policy = params.value("specialPolicyId", Json());
        if (policy.is_number_integer() && policy.get<long long>() == airPolicyWithoutRules)
            return DemoReply::json({ { "isSuccess", "N" }, { "failReason", "退改签规则查询失败" } });
        if (params.value("cabin", std::string()) == "Y")
            return airSuccess({ { "ggtj", "航班起飞前2小时（含）以外免费更改，2小时以内收取票面价10%的更改费" },
                { "tptj", "航班起飞前2小时（含）以外收取票面价20%的退票费，2小时以内收取票面价30%的退票费" },
                { "qztj", "不得签转" } });
        return airSuccess(
            { { "ggtj", "免费更改" }, { "tptj", "收取票面价5%的退票费" }, { "qztj", "可签转至同等舱位" } });
    });
    airRoute(store, "dflights/lowPriceCalendars", [](const DemoCall& call, DemoState&) {
        auto params = airParams(call);
        if (!params.is_object())
            return DemoReply::failure("参数错误");
        return airSuccess(
            airLowPrices(params.value("beginDate", std::string()), params.value("endDate", std::string())));
    });
}
