// The demo air-ticket service: JSON POSTs under "/travel_api/" whose parameters travel as one JSON text under "data". A
// call made in the login envelope ("callFrom" beside "data") must come from the logged-in member: its profile id, its
// login confirmation as "jId" and the signature of "data". The city list answers its cities only to an older version
// than the store's. Every route and day has the same flights between its own cities' airports, except the days to 北海,
// each sold until it leaves on the store's clock; flights from 上海 keep their own timetable, for the way back of a
// return trip; every cabin has its change rules except under one special policy; a cabin's price cut and a flight's
// lowest price follow from its fares. Booking checks the chosen cabins, prices them (20.00 a copy of insurance per
// leg, the member fare's reduction against the printed fare; the first price calculation of a run answers "价格已变动"
// once) and creates an unpaid order, paid within 30 minutes of the store's clock and before its first flight leaves,
// whose pay total must be the member's last price. Itineraries can be picked up at the one counter of Beijing
// Capital. An order the payment provider marked paid is being ticketed ("出票中") and is ticketed five minutes later;
// a ticketed order has its ticket numbers and is complete once its trip has landed.

#include "demo/store/routes/AirTicketRoutes.h"
#include "demo/store/routes/DemoPayLimits.h"

#include "demo/store/DemoClock.h"
#include "demo/store/DemoCrypto.h"
#include "demo/store/DemoMask.h"
#include "demo/store/DemoOrderStates.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoMember.h"
#include "demo/store/routes/OrderListData.h"
#include "demo/store/routes/PayKitRoutes.h"


#include "platform/core/Clock.h"
#include "platform/core/Decimal.h"
#include "platform/core/Log.h"
#include "platform/core/NSFileManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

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
    auto bytes = FileIO::readFile(DemoStore::dataFolderFromSettings() + "/" + path);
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
    for (auto& account : JsonShape::arrayAt(data, "accounts")) {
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
    if (call.user.empty() || DemoJson::integer(body, "callFrom", 0LL) != 2)
        return false;
    auto jId = airText(body, "jId");
    if (jId.empty() || state.userOfSession(jId) != call.user || airText(body, "profileID") != airProfileID(call.user))
        return false;
    if (airText(body, "sign") != DemoCrypto::md5Upper(airText(body, "data") + DemoCrypto::key("keyOfAirTicket"))) {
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

// The fare a member pays for a cabin: its member fare where it has one, else its printed fare.
long long airMemberFare(const Json& cabin)
{
    auto memberFare = DemoJson::integer(cabin, "adFareTulo", 0);
    return memberFare > 0 ? memberFare : DemoJson::integer(cabin, "crj", 0);
}

// Seconds since 1970 at "HH:mm" of the day "yyyy-MM-dd" (a flight's departure or landing); nothing for either
// unreadable.
std::optional<double> airMomentAt(const std::string& day, const std::string& clock)
{
    unsigned hours = 0;
    unsigned minutes = 0;
    char tail = 0;
    if (!airDay(day) || std::sscanf(clock.c_str(), "%2u:%2u%c", &hours, &minutes, &tail) != 2)
        return std::nullopt;
    return DemoClock::dayStartOf(day) + hours * 3600.0 + minutes * 60.0;
}

// Whether a flight leaving at "HH:mm" on that day has left by the store's clock: it is no longer sold.
bool airHasDeparted(const std::string& day, const std::string& clock)
{
    auto departure = airMomentAt(day, clock);
    return departure && *departure <= DemoClock::now();
}

// When a flight leaving on `day` lands, as "yyyy-MM-dd HH:mm": an arrival earlier in the day than the departure is on
// the next day.
std::string airArrivalText(const std::string& day, const Json& flight)
{
    auto arrival = airText(flight, "ddsj");
    auto date = airDay(day);
    if (date && !arrival.empty() && arrival < airText(flight, "qfsj"))
        return airDayText(*date + std::chrono::days(1)) + " " + arrival;
    return day + " " + arrival;
}

// The airport a city's flights use ("code", "name", "terminal"); null for a city the table does not know.
Json airAirport(const std::string& cityCode)
{
    auto airports = airDataFile("air/airports.json");
    return airports.is_object() ? airports.value(cityCode, Json()) : Json();
}

// The flights departing from a city, as the list shows them. A cabin's "已降" offer is what its member fare takes
// off its printed fare (none where nothing is taken off), and a flight's lowest price is its lowest printed fare:
// so the list, the cabins and the price calculation read one fare for every cabin. That cut is a cabin's only offer:
// the store gives back no air-ticket voucher after payment and sells insurance by the copy in every cabin, so no
// cabin promises either. Asked for a day, only the flights of that day that have not left yet. Every route flies the
// same timetable, but between its own cities' airports: a flight listed for 广州-成都 leaves 白云机场 and lands at
// 双流机场, and so do its order and its detail (without the arrival city, the airports on file).
Json airFlightsFrom(const std::string& depCity, const std::string& day = {}, const std::string& arrCity = {})
{
    auto data = airDataFile(depCity == "SHH" ? "air/flightsFromShanghai.json" : "air/flights.json");
    if (!data.is_object())
        return data;
    auto& flights = data["hb"];
    auto departs = airAirport(depCity);
    auto lands = arrCity.empty() ? Json() : airAirport(arrCity);
    if (departs.is_object() && lands.is_object() && flights.is_array()) {
        data["qfjczd"] = { { airText(departs, "code"), airText(departs, "name") } };
        data["ddjczd"] = { { airText(lands, "code"), airText(lands, "name") } };
        for (auto& flight : flights) {
            flight["qfjc"] = airText(departs, "code");
            flight["qfhzl"] = airText(departs, "terminal");
            flight["ddjc"] = airText(lands, "code");
            flight["ddhzl"] = airText(lands, "terminal");
        }
    }
    if (!day.empty() && flights.is_array())
        flights.erase(std::remove_if(flights.begin(), flights.end(),
                          [&](const Json& flight) { return airHasDeparted(day, airText(flight, "qfsj")); }),
            flights.end());
    for (auto& flight : flights) {
        long long lowest = 0;
        for (auto& cabin : flight["cwlb"]) {
            Json offers = Json::array();
            auto cut = DemoJson::integer(cabin, "crj", 0) - airMemberFare(cabin);
            if (cut > 0)
                offers.push_back({ { "l", 1 }, { "z", cut } });
            cabin["yh"] = offers;
            auto printed = DemoJson::integer(cabin, "crj", 0);
            if (printed > 0 && (lowest == 0 || printed < lowest))
                lowest = printed;
        }
        if (lowest > 0)
            flight["hbzdj"] = lowest;
    }
    return data;
}

// The lowest fare a member pays on a route's flights of a day that have not left yet; 0 when it has none.
long long airLowestFare(const std::string& depCity, const std::string& arrCity, const std::string& day)
{
    if (depCity == "BHY" || arrCity == "BHY")
        return 0;
    long long lowest = 0;
    auto data = airFlightsFrom(depCity, day, arrCity);
    for (const auto& flight : JsonShape::arrayAt(data, "hb")) {
        for (const auto& cabin : flight.value("cwlb", Json::array())) {
            auto fare = airMemberFare(cabin);
            if (fare > 0 && (lowest == 0 || fare < lowest))
                lowest = fare;
        }
    }
    return lowest;
}

// The lowest fares of the days asked for (at most 62): every day has the same flights, so every day the lowest fare
// of its flights still to leave, as that day's list sells them; a day without one (a route without flights, a day
// gone by) has no row.
Json airLowPrices(
    const std::string& depCity, const std::string& arrCity, const std::string& begin, const std::string& end)
{
    auto first = airDay(begin);
    auto last = airDay(end);
    Json rows = Json::array();
    if (!first || !last)
        return rows;
    int index = 0;
    for (auto day = *first; day <= *last && index < 62; day += std::chrono::days(1), ++index) {
        if (auto fare = airLowestFare(depCity, arrCity, airDayText(day)); fare > 0)
            rows.push_back({ { "rq", airDayText(day) }, { "pr", fare } });
    }
    return rows;
}

constexpr const char* airInsurancePrice = "20";

Decimal airAmount(const Json& value)
{
    if (value.is_number())
        return Decimal::fromString(JsonDescription::describe(value));
    return value.is_string() ? Decimal::fromString(value.get<std::string>()) : Decimal();
}

// A decimal as a JSON number with its own digits.
Json airNumber(const Decimal& amount)
{
    return JsonDescription::parse(amount.roundedToScale(2, RoundingMode::Plain).toString()).value_or(Json(0));
}

// The flight and cabin a leg of the booking names, from the flights of its departure city that day; null when either
// is unknown or, asked for what is on sale, the flight has left.
std::pair<Json, Json> airLegFlight(const Json& leg, bool onSaleOnly)
{
    auto day = airText(leg, "depDate");
    auto data = airFlightsFrom(airText(leg, "depCity"), onSaleOnly && airDay(day) ? day : "", airText(leg, "arrCity"));
    for (const auto& flight : JsonShape::arrayAt(data, "hb")) {
        if (airText(flight, "hbh") != airText(leg, "flightNo"))
            continue;
        for (const auto& cabin : flight.value("cwlb", Json::array())) {
            if (airText(cabin, "c") != airText(leg, "cabin") || airText(cabin, "zc") != airText(leg, "subCabin"))
                continue;
            auto named = flight;
            named["hkgsName"]
                = data.value("hkgszd", Json::object()).value(airText(flight, "hkgs"), airText(flight, "hkgs"));
            named["qfjcName"]
                = data.value("qfjczd", Json::object()).value(airText(flight, "qfjc"), airText(flight, "qfjc"));
            named["ddjcName"]
                = data.value("ddjczd", Json::object()).value(airText(flight, "ddjc"), airText(flight, "ddjc"));
            return { named, cabin };
        }
    }
    return { Json(), Json() };
}

// The priced legs of a booking; empty when a leg names no flight on file, or, for a booking, one that has left (a
// seeded order's legs may have flown).
Json airTickets(const Json& travels, bool forBooking = true)
{
    Json tickets = Json::array();
    for (const auto& leg : JsonShape::arrayOrEmpty(travels)) {
        auto [flight, cabin] = airLegFlight(leg, forBooking);
        if (!flight.is_object())
            return Json::array();
        auto day = airText(leg, "depDate");
        tickets.push_back({ { "hkgs", flight.value("hkgsName", "") }, { "hkgsdm", flight.value("hkgs", "") },
            { "hbh", flight.value("hkgs", "") + flight.value("hbh", "") }, { "gx", flight.value("gx", false) },
            { "cs", flight.value("cs", false) }, { "qfjc", flight.value("qfjcName", "") },
            { "qfjcdm", flight.value("qfjc", "") }, { "qfhzl", flight.value("qfhzl", "") },
            { "qfsj", day + " " + flight.value("qfsj", "") }, { "ddjc", flight.value("ddjcName", "") },
            { "ddjcdm", flight.value("ddjc", "") }, { "ddhzl", flight.value("ddhzl", "") },
            { "ddsj", airArrivalText(day, flight) }, { "xcls", flight.value("xcls", "") },
            { "jtcs", DemoJson::integer(flight, "jtcs", 0) }, { "jxdm", flight.value("jxdm", "") },
            { "jxdx", flight.value("jxdx", "") }, { "jjf", DemoJson::integer(flight, "jjf", 0) },
            { "ryf", DemoJson::integer(flight, "ryf", 0) }, { "etryf", 0 }, { "c", cabin.value("c", "") },
            { "zc", cabin.value("zc", "") }, { "gys", cabin.value("gys", "") }, { "gyh", cabin.value("gyh", "") },
            { "sy", DemoJson::integer(cabin, "sy", 0) }, { "zk", DemoJson::integer(cabin, "zk", 0) },
            { "zkkz", DemoJson::integer(cabin, "zkkz", 0) }, { "adFare", DemoJson::integer(cabin, "crj", 0) },
            { "adFareTulo", cabin.value("adFareTulo", DemoJson::integer(cabin, "crj", 0)) },
            { "adTuloCode", cabin.value("adTuloCode", "") }, { "chFare", DemoJson::integer(cabin, "etj", 0) },
            { "chFareTulo", cabin.value("chFareTulo", DemoJson::integer(cabin, "etj", 0)) },
            { "yej", DemoJson::integer(cabin, "yej", 0) }, { "jcyj", DemoJson::integer(cabin, "jcyj", 0) } });
    }
    return tickets;
}

// The most passengers one booking takes, as the passenger picker allows.
constexpr size_t airPassengersMost = 9;
constexpr const char* airPassengerCountRefusal = "400:登机人(最多只能填写9位登机人)";

// Whether a booking's passenger list holds more passengers than one booking takes (a first price of the legs alone
// has none).
bool airHasTooManyPassengers(const Json& passengers)
{
    return passengers.is_array() && passengers.size() > airPassengersMost;
}

// Whether the passengers sent are the ones priced, each once, by their certificate.
bool airArePricedPassengers(const Json& sent, const Json& priced)
{
    auto keys = [](const Json& passengers) {
        std::multiset<std::pair<std::string, std::string>> found;
        for (const auto& passenger : passengers.is_array() ? passengers : Json::array())
            if (passenger.is_object())
                found.insert({ airText(passenger, "certName"), airText(passenger, "certNum") });
        return found;
    };
    return sent.is_array() && priced.is_array() && sent.size() == priced.size() && keys(sent) == keys(priced);
}

// The order priced for its passengers: adults pay the member fare with airport fee and fuel, children the child
// fare with the child fuel, every insured passenger a copy per leg.
Json airPricedOrder(const Json& tickets, const Json& passengers)
{
    Decimal total;
    Decimal reduction;
    long long copies = 0;
    Json priced = Json::array();
    for (auto passenger : JsonShape::arrayOrEmpty(passengers)) {
        if (!passenger.is_object())
            continue;
        bool isChild = DemoJson::integer(passenger, "ageType", 1) == 2;
        bool insured = passenger.value("gmbx", false);
        for (const auto& ticket : tickets) {
            if (isChild) {
                total = total.add(airAmount(ticket["chFareTulo"])).add(airAmount(ticket["etryf"]));
            } else {
                total = total.add(airAmount(ticket["adFareTulo"]))
                            .add(airAmount(ticket["jjf"]))
                            .add(airAmount(ticket["ryf"]));
                reduction = reduction.add(airAmount(ticket["adFare"]).subtract(airAmount(ticket["adFareTulo"])));
            }
            if (insured) {
                total = total.add(Decimal::fromString(airInsurancePrice));
                ++copies;
            }
        }
        passenger["insuranceCount"] = insured ? static_cast<long long>(tickets.size()) : 0;
        if (DemoJson::integer(passenger, "ageType", 0) == 0)
            passenger["ageType"] = 1;
        priced.push_back(passenger);
    }
    return { { "tickets", tickets }, { "scdjrxx", priced }, { "bxzfs", copies },
        { "bxdj", airNumber(Decimal::fromString(airInsurancePrice)) }, { "yfje", airNumber(total) },
        { "zjzj", airNumber(reduction) } };
}

// A passenger's age class on the store's clock: a child (2) under 12, an adult (1) otherwise or without a birthday.
int airAgeType(const std::string& birthDay)
{
    auto born = airDay(birthDay);
    if (!born)
        return 1;
    auto today = airDay(DemoClock::day(0));
    if (!today)
        return 1;
    std::chrono::year_month_day bornDay(*born);
    std::chrono::year_month_day now(*today);
    int age = static_cast<int>(now.year()) - static_cast<int>(bornDay.year());
    if (std::chrono::month_day(now.month(), now.day()) < std::chrono::month_day(bornDay.month(), bornDay.day()))
        --age;
    return age < 12 ? 2 : 1;
}

// The passengers the store's own members start with: two adults and a child.
Json airSeedPassengers()
{
    return Json::array({ { { "certId", 1 }, { "certName", "张三" }, { "certType", 1 },
                             { "certNum", "110101198001011234" }, { "birthDay", "1980-01-01" } },
        { { "certId", 2 }, { "certName", "李四" }, { "certType", 2 }, { "certNum", "E12345678" },
            { "birthDay", "1985-06-15" } },
        { { "certId", 3 }, { "certName", "张小宝" }, { "certType", 1 }, { "certNum", "110101201801011236" },
            { "birthDay", "2018-01-01" } } });
}

// The member's stored passengers, seeded on first use; a member that starts empty has only those it adds.
Json& airPassengers(DemoState& state, const std::string& user)
{
    auto& members = state.section("airPassengers");
    bool startsEmpty = DemoMember::startsEmpty(state, user);
    if (!members.contains(user) && startsEmpty) {
        members[user] = { { "next", 1 }, { "list", Json::array() }, { "ownOnly", true } };
    } else if (!members.contains(user)) {
        members[user] = { { "next", 4 }, { "list", airSeedPassengers() } };
    }
    return members[user];
}

constexpr int airUnpaid = 1;
constexpr int airTicketing = 2;
constexpr int airTicketed = 3;
constexpr int airCancelled = 5;
constexpr int airCompleted = 6;
// Seconds of the store's clock between the payment and the tickets.
constexpr long long airTicketingSeconds = 5 * 60;

// The city name of a city code, or the code itself when the list has no such city.
std::string airCityName(const std::string& code)
{
    for (const auto& city : airCities()) {
        if (airText(city, "cc") == code)
            return airText(city, "cn");
    }
    return code;
}

// A leg of a seeded order: the economy cabin of the airline's flight of that number, as its departure city's
// flights sell it that day; null when the flights hold no such flight.
Json airSeedTicket(const char* from, const std::string& day, const std::string& airline, const std::string& number)
{
    auto data = airFlightsFrom(from);
    for (const auto& flight : JsonShape::arrayAt(data, "hb")) {
        if (airText(flight, "hkgs") != airline || airText(flight, "hbh") != number)
            continue;
        for (const auto& cabin : flight.value("cwlb", Json::array())) {
            if (airText(cabin, "c") != "Y")
                continue;
            auto tickets = airTickets(Json::array({ { { "depCity", from }, { "flightNo", number }, { "cabin", "Y" },
                                          { "subCabin", airText(cabin, "zc") }, { "depDate", day } } }),
                false);
            return tickets.empty() ? Json() : tickets[0];
        }
    }
    return Json();
}

// A priced leg in the shape the fill order sends its legs.
Json airSeedLeg(const char* from, const char* to, const Json& ticket)
{
    return { { "cfcs", from }, { "ddcs", to }, { "cfrq", ticket.value("qfsj", "") }, { "hbh", ticket.value("hbh", "") },
        { "hkgsdm", ticket.value("hkgsdm", "") }, { "c", ticket.value("c", "") }, { "zc", ticket.value("zc", "") },
        { "cfjc", ticket.value("qfjcdm", "") }, { "ddjc", ticket.value("ddjcdm", "") },
        { "adFare", ticket.value("adFare", Json(0)) }, { "jjf", ticket.value("jjf", Json(0)) },
        { "ryf", ticket.value("ryf", Json(0)) } };
}

// The store's day in `days` days, as "yyyy-MM-dd".
std::string airDayFromNow(int days) { return DemoClock::day(days); }

std::string airNextOrderNumber(Json& booking)
{
    long long number = DemoJson::integer(booking, "nextOrder", 1);
    booking["nextOrder"] = number + 1;
    char identifier[32];
    std::snprintf(identifier, sizeof identifier, "JP%08lld", number);
    return identifier;
}

// How a seeded order's voucher travels: 1 not at all, 2 by courier and 3 by post to the member's address, 4 from
// the counter at Beijing Capital.
Json airSeedItinerary(int deliver)
{
    Json itinerary { { "deliver", deliver } };
    if (deliver == 2 || deliver == 3) {
        // Sent to the address the member's book starts with, as the store's own seeded orders are.
        auto consignee = DemoCatalogue::seededConsignee();
        itinerary.update({ { "name", consignee["name"] }, { "phone", consignee["mobile"] }, { "city", "110100" },
            { "detail", consignee["address"] }, { "postCode", "100022" } });
    }
    if (deliver == 4)
        itinerary.update({ { "counterId", "PEK-T3-01" }, { "detail", "首都机场T3航站楼出发层B岛旅客服务柜台" } });
    return itinerary;
}

// A step of the migration of an earlier run's file, which seeded the orders of a member that starts empty too. Once
// ("ownOnly"), those go: the orders without a contact (which every order the member places has) made in the seeding's
// second, the member's first; a seed the member paid stays, as its payment does.
void airDropEarlierSeeds(DemoState& state, Json& booking, const std::string& user)
{
    if (!DemoMember::dropsEarlierSeedsNow(state, booking["ownOnly"], user))
        return;
    auto& orders = booking["orders"];
    if (!orders.is_object())
        return;
    std::optional<long long> seededAt;
    std::vector<std::string> seeds;
    for (const auto& [identifier, order] : orders.items()) {
        if (airText(order, "user") != user || order.contains("contact"))
            continue;
        // A seed placed in the past keeps the second of its seeding beside its own time.
        auto seeding = DemoJson::integer(order, "seededAt", DemoJson::integer(order, "orderTime", 0));
        if (!seededAt)
            seededAt = seeding;
        if (seeding == *seededAt && !order.contains("paidAt") && !demoPayKitsIsPaid(state, user, identifier))
            seeds.push_back(identifier);
    }
    for (const auto& identifier : seeds)
        orders.erase(identifier);
}

Json airLegFacts(const Json& leg);

// When the first of an order's priced legs leaves ("qfsj" as the price calculation gave it); nothing without one.
std::optional<double> airFirstDeparture(const Json& pricedTickets)
{
    if (!pricedTickets.is_array() || pricedTickets.empty())
        return std::nullopt;
    auto departure = airText(pricedTickets.front(), "qfsj");
    return departure.size() > 11 ? airMomentAt(departure.substr(0, 10), departure.substr(11)) : std::nullopt;
}

// Until when an order placed now may be paid: its half hour, ending earlier when its first flight leaves before that.
long long airPayDeadline(const Json& pricedTickets)
{
    auto deadline = static_cast<long long>(Clock::now()) + DemoPayLimits::seconds(DemoPayLimits::Kind::AirTickets);
    auto leaves = airFirstDeparture(pricedTickets);
    return leaves ? std::min(deadline, static_cast<long long>(*leaves)) : deadline;
}

// Whether the last leg of an order has landed by the store's clock.
bool airHasLanded(const Json& order)
{
    auto tickets = order.value("tickets", Json::array());
    if (!tickets.is_array() || tickets.empty())
        return false;
    auto arrival = airLegFacts(tickets.back()).value("arrival", std::string());
    auto landed = arrival.size() > 11 ? airMomentAt(arrival.substr(0, 10), arrival.substr(11)) : std::nullopt;
    return landed && *landed <= DemoClock::now();
}

// The member's orders, seeded on first use: an unpaid one-way order, an unpaid return order whose price has risen
// since, a ticketed return order and orders in the states 4, 5 and 6. An account registered during the run has only
// the orders it places.
Json& airOrders(DemoState& state, const std::string& user)
{
    auto& booking = state.section("airBooking");
    if (DemoMember::startsEmpty(state, user))
        booking["seeded"][user] = true;
    if (!booking.value("seeded", Json::object()).value(user, false)) {
        booking["seeded"][user] = true;
        auto passengers = airPassengers(state, user)["list"];
        // Each seed is priced as a booking is: the legs' fares and the passengers', less its coupon. The completed
        // one flew a fortnight ago and the cancelled one went unpaid past its half hour yesterday; the others were
        // placed now for the days ahead.
        struct Seed {
            int status;
            bool isReturn;
            int risen; // What its price has risen by since it was placed.
            bool withChild;
            int deliver;
            int tripDay; // The outbound flight's day from today; the way back flies three days later.
            int placedDaysAgo;
        } seeds[] = { { 4, false, 0, false, 1, 3, 0 }, { airCancelled, false, 0, false, 1, 4, 1 },
            { airCompleted, false, 0, false, 4, -15, 20 }, { airTicketed, true, 0, true, 3, 6, 0 },
            { airUnpaid, false, 0, false, 1, 7, 0 }, { airUnpaid, true, 60, false, 2, 8, 0 } };
        for (const auto& seed : seeds) {
            auto day = airDayFromNow(seed.tripDay);
            long long placedAt = static_cast<long long>(Clock::now()) - seed.placedDaysAgo * 86400LL;
            Json priced = Json::array({ airSeedTicket("BJS", day, "CA", "1501") });
            Json tickets = Json::array({ airSeedLeg("BJS", "SHH", priced[0]) });
            if (seed.isReturn) {
                priced.push_back(airSeedTicket("SHH", airDayFromNow(seed.tripDay + 3), "CA", "1502"));
                tickets.push_back(airSeedLeg("SHH", "BJS", priced[1]));
            }
            Json travellers = Json::array({ passengers[0] });
            if (seed.withChild)
                travellers.push_back(passengers[2]);
            for (auto& traveller : travellers)
                traveller["ageType"] = airAgeType(airText(traveller, "birthDay"));
            int coupon = seed.withChild ? 30 : 0;
            auto total = airAmount(airPricedOrder(priced, travellers)["yfje"]).subtract(Decimal::fromInteger(coupon));
            Json order { { "user", user }, { "payTotal", total.toString() }, { "status", seed.status },
                { "payBefore", placedAt + 30 * 60 }, { "orderTime", placedAt }, { "tickets", tickets },
                { "passengers", travellers }, { "itinerary", airSeedItinerary(seed.deliver) },
                { "pricedTickets", priced } };
            if (seed.placedDaysAgo != 0)
                order["seededAt"] = static_cast<long long>(Clock::now());
            if (coupon != 0)
                order["coupon"] = coupon;
            if (seed.risen != 0)
                order["newPrice"] = total.add(Decimal::fromInteger(seed.risen)).toString();
            booking["orders"][airNextOrderNumber(booking)] = order;
        }
    }
    auto& orders = booking["orders"];
    long long now = static_cast<long long>(Clock::now());
    for (auto& [identifier, order] : orders.items()) {
        int status = DemoJson::integer(order, "status", 0);
        auto owner = DemoJson::string(order, "user");
        // A payment counts when it was made within the half hour, also when it is noticed later.
        auto paidAt = demoPayKitsIsPaid(state, owner, identifier)
            ? std::optional<long long>(demoPayKitsPaidAt(state, owner, identifier).value_or(now))
            : std::nullopt;
        // The order goes as far as the clock has come since it was last read (paid, ticketed and flown after days
        // unread), so that the first list or detail to read it shows where it stands.
        if (status == airUnpaid && paidAt && *paidAt < DemoJson::integer(order, "payBefore", *paidAt + 1)) {
            order["status"] = status = airTicketing;
            order["paidAt"] = *paidAt;
            order["paidChannel"] = demoPayKitsChannel(state, owner, identifier);
        }
        if (status == airTicketing && now - order.value("paidAt", now) >= airTicketingSeconds)
            order["status"] = status = airTicketed;
        // Its trip flown, the order is complete.
        if (status == airTicketed && airHasLanded(order))
            order["status"] = status = airCompleted;
        // Unpaid past its half hour, it is cancelled, as its payment confirmation's countdown said: it pays no more.
        if (status == airUnpaid && now >= DemoJson::integer(order, "payBefore", now + 1))
            order["status"] = airCancelled;
    }
    return orders;
}

// The airports a flight or a priced leg flies between, "PEK-SHA": every route flies the same timetable, so a flight
// number and time name one flight only together with them.
std::string airRouteOf(const std::string& departs, const std::string& lands) { return departs + "-" + lands; }

// How many seats of a cabin are left on a flight: its stock on file, less the passengers of the orders members placed
// for that flight ("CZ3901"), route, departure ("yyyy-MM-dd HH:mm") and cabin that still hold their seats (unpaid
// within their time, being ticketed, ticketed or flown), whoever placed them. The store's own history of orders
// (which carries no contact) sold its seats before the stock on file was counted.
long long airSeatsLeft(DemoState& state, const std::string& code, const std::string& route,
    const std::string& departure, const std::string& cabin, const std::string& subCabin, long long stock)
{
    long long left = stock;
    long long now = static_cast<long long>(Clock::now());
    const auto& booking = state.section("airBooking");
    if (!booking.contains("orders") || !booking["orders"].is_object())
        return left;
    for (const auto& [identifier, order] : booking["orders"].items()) {
        int status = DemoJson::integer(order, "status", 0);
        auto payBefore = DemoJson::integer(order, "payBefore", now + 1);
        // An order paid in its time holds its seats also before its payment is noticed.
        auto owner = airText(order, "user");
        bool paidInTime = status == airUnpaid && demoPayKitsIsPaid(state, owner, identifier)
            && demoPayKitsPaidAt(state, owner, identifier).value_or(now) < payBefore;
        if (!order.contains("contact") || status == airCancelled
            || (status == airUnpaid && now >= payBefore && !paidInTime))
            continue;
        for (const auto& leg : order.value("pricedTickets", Json::array()))
            if (airText(leg, "hbh") == code && airRouteOf(airText(leg, "qfjcdm"), airText(leg, "ddjcdm")) == route
                && airText(leg, "qfsj") == departure && airText(leg, "c") == cabin && airText(leg, "zc") == subCabin)
                left -= static_cast<long long>(order.value("passengers", Json::array()).size());
    }
    return std::max(0LL, left);
}

// The flights of a day as they are on sale: each cabin with the seats left, a sold-out cabin not offered and a flight
// without a cabin left not listed.
void airOfferSeatsLeft(DemoState& state, Json& data, const std::string& day)
{
    auto& flights = data["hb"];
    if (!flights.is_array())
        return;
    for (auto& flight : flights) {
        Json offered = Json::array();
        for (auto cabin : flight.value("cwlb", Json::array())) {
            auto left = airSeatsLeft(state, airText(flight, "hkgs") + airText(flight, "hbh"),
                airRouteOf(airText(flight, "qfjc"), airText(flight, "ddjc")), day + " " + airText(flight, "qfsj"),
                airText(cabin, "c"), airText(cabin, "zc"), DemoJson::integer(cabin, "sy", 0));
            cabin["sy"] = left;
            if (left > 0)
                offered.push_back(cabin);
        }
        flight["cwlb"] = offered;
    }
    flights.erase(
        std::remove_if(flights.begin(), flights.end(), [](const Json& flight) { return flight["cwlb"].empty(); }),
        flights.end());
}

// Whether every priced leg has a seat left for each of the passengers; each leg says what seats are left.
bool airHasSeatsFor(DemoState& state, Json& pricedTickets, size_t passengers)
{
    if (!pricedTickets.is_array())
        return true;
    bool enough = true;
    for (auto& leg : pricedTickets) {
        auto left = airSeatsLeft(state, airText(leg, "hbh"), airRouteOf(airText(leg, "qfjcdm"), airText(leg, "ddjcdm")),
            airText(leg, "qfsj"), airText(leg, "c"), airText(leg, "zc"), DemoJson::integer(leg, "sy", 0));
        leg["sy"] = left;
        enough = enough && left >= static_cast<long long>(passengers);
    }
    return enough;
}

// The list line of an order: its trip, its departures and its amount.
Json airOrderSummary(const std::string& identifier, const Json& order)
{
    auto tickets = order.value("tickets", Json::array());
    auto outbound = tickets.empty() ? Json::object() : tickets[0];
    bool isReturn = tickets.size() > 1;
    auto from = airCityName(airText(outbound, "cfcs"));
    auto to = airCityName(airText(outbound, "ddcs"));
    Json summary { { "orderId", identifier }, { "orderStatus", DemoJson::integer(order, "status", 0) },
        { "travelType", isReturn ? 2 : 1 }, { "sum", from + "-" + to + (isReturn ? " 往返" : " 单程") },
        { "qcqfcsm", from }, { "validStart", airText(outbound, "cfrq") },
        { "payTotal", order.value("payTotal", Json()) } };
    if (isReturn) {
        summary["fcqfcsm"] = airCityName(airText(tickets[1], "cfcs"));
        summary["validEnd"] = airText(tickets[1], "cfrq");
    }
    return summary;
}

// The member's order named by the call's "tuloOrderId"; nullptr when it is not theirs.
Json* airOrderOf(DemoState& state, const DemoCall& call)
{
    auto& orders = airOrders(state, call.user);
    auto identifier = airText(airParams(call), "tuloOrderId");
    if (identifier.empty() || !orders.contains(identifier) || airText(orders[identifier], "user") != call.user)
        return nullptr;
    return &orders[identifier];
}

// The change, refund and transfer rules of a cabin.
Json airRules(const std::string& cabin)
{
    if (cabin == "Y")
        return { { "ggtj", "航班起飞前2小时（含）以外免费更改，2小时以内收取票面价10%的更改费" },
            { "tptj", "航班起飞前2小时（含）以外收取票面价20%的退票费，2小时以内收取票面价30%的退票费" },
            { "qztj", "不得签转" } };
    return { { "ggtj", "免费更改" }, { "tptj", "收取票面价5%的退票费" }, { "qztj", "可签转至同等舱位" } };
}

// Seconds of the store's clock as "yyyy-MM-dd HH:mm" in Beijing time.
std::string airClockText(long long seconds) { return DemoClock::minuteTime(static_cast<double>(seconds)); }

// The facts of one leg of an order, as the fill order sent it or a seed has it, completed from the flights on
// file: cities and airports by name, the airline, times, terminals and the aircraft.
Json airLegFacts(const Json& leg)
{
    auto from = airText(leg, "cfcs");
    auto data = airFlightsFrom(from, {}, airText(leg, "ddcs"));
    // An order an earlier run booked may name the airports on file.
    auto onFile = airFlightsFrom(from);
    auto airline = airText(leg, "hkgsdm");
    auto number = airText(leg, "hbh");
    Json flight = Json::object();
    for (const auto& candidate : JsonShape::arrayAt(data, "hb")) {
        if (airline + airText(candidate, "hbh") == number)
            flight = candidate;
    }
    auto named = [&](const char* table, const std::string& code) {
        auto own = data.is_object() ? data.value(table, Json::object()) : Json::object();
        auto fallback = onFile.is_object() ? onFile.value(table, Json::object()).value(code, code) : code;
        return own.value(code, fallback);
    };
    auto either = [&](const char* legKey, const char* flightKey) {
        auto text = airText(leg, legKey);
        return text.empty() ? airText(flight, flightKey) : text;
    };
    auto departure = airText(leg, "cfrq");
    auto day = departure.substr(0, 10);
    auto arrival = airText(leg, "ddrq");
    if (arrival.empty())
        arrival = airArrivalText(day, flight);
    return { { "from", from }, { "to", airText(leg, "ddcs") }, { "fromName", airCityName(from) },
        { "toName", airCityName(airText(leg, "ddcs")) }, { "departure", departure }, { "arrival", arrival },
        { "airline", named("hkgszd", airline) }, { "flightNo", number },
        { "depPort", named("qfjczd", airText(leg, "cfjc")) }, { "arrPort", named("ddjczd", airText(leg, "ddjc")) },
        { "depTerminal", either("qfhzl", "qfhzl") }, { "arrTerminal", either("ddhzl", "ddhzl") },
        { "gx", leg.value("gx", flight.value("gx", false)) }, { "jtcs", DemoJson::integer(flight, "jtcs", 0) != 0 },
        { "xcls", airText(flight, "xcls") }, { "jxdm", airText(flight, "jxdm") }, { "jxdx", airText(flight, "jxdx") },
        { "cabin", airText(leg, "c") }, { "subCabin", airText(leg, "zc") },
        { "adFare", airAmount(leg.value("adFare", Json(0))).integerValue() },
        { "jjf", airAmount(leg.value("jjf", Json(0))).integerValue() },
        { "ryf", airAmount(leg.value("ryf", Json(0))).integerValue() } };
}

// The "HH:mm" of a "yyyy-MM-dd HH:mm" text.
std::string airClock(const std::string& time) { return time.size() > 11 ? time.substr(11) : std::string(); }

// The pay summary of an order: the amounts, the time left to pay in milliseconds and the flights.
Json airPaySummary(const std::string& identifier, const Json& order)
{
    Json flights = Json::array();
    int flightType = 1;
    for (const auto& leg : order.value("tickets", Json::array())) {
        auto facts = airLegFacts(leg);
        flights.push_back({ { "gx", facts["gx"] }, { "jtcs", facts["jtcs"] }, { "flightType", flightType++ },
            { "startCity", facts["fromName"] }, { "arriveCity", facts["toName"] }, { "startTime", facts["departure"] },
            { "arriveTime", facts["arrival"] }, { "airline", facts["airline"] }, { "airlineNo", facts["flightNo"] },
            { "startPort", facts["depPort"] }, { "arrivePort", facts["arrPort"] },
            { "startTerminal", facts["depTerminal"] }, { "arriveTerminal", facts["arrTerminal"] } });
    }
    auto pay = airAmount(order.value("payTotal", Json()));
    auto coupon = Decimal::fromInteger(DemoJson::integer(order, "coupon", 0));
    long long left = std::max(0LL, DemoJson::integer(order, "payBefore", 0LL) - static_cast<long long>(Clock::now()));
    if (DemoJson::integer(order, "status", 0) != airUnpaid)
        left = 0;
    return { { "tuloOrderId", identifier }, { "totoalCount", airNumber(pay.add(coupon)) },
        { "quanCount", airNumber(coupon) }, { "yuerCount", 0 }, { "payCount", airNumber(pay) },
        { "restTime", left * 1000 }, { "tickets", flights } };
}

// When an order unpaid is, or was, cancelled: the end of its half hour, or when it was cancelled before that. A paid
// order has none.
std::string airCancelTime(const Json& order)
{
    auto status = DemoJson::integer(order, "status", 0);
    if (status != airUnpaid && status != airCancelled)
        return {};
    auto deadline = DemoJson::integer(order, "payBefore", 0LL);
    auto cancelled = DemoJson::integer(order, "cancelledAt", deadline);
    return airClockText(status == airCancelled ? std::min(cancelled, deadline) : deadline);
}

// The platform that paid the order, named as its payment confirmation offers it; a seeded order was paid by Alipay.
std::string airPaidWith(const Json& order)
{
    auto channel = airText(order, "paidChannel");
    if (channel == "102")
        return "微信支付";
    if (channel == "103")
        return "银联在线支付";
    return "支付宝钱包支付";
}

// The contact the order was booked with, its phone masked as the voucher's is; a seeded order's is the member, at the
// phone its security records hold.
Json airContact(const Json& order, const std::string& memberPhone)
{
    auto contact = order.value("contact", Json());
    if (!contact.is_object() || airText(contact, "name").empty())
        contact = { { "name", airText(order, "user") }, { "phone", memberPhone } };
    if (contact.contains("phone"))
        contact["phone"] = DemoMask::phone(DemoJson::text(contact, "phone"));
    return contact;
}

// The order as its detail shows it: flights with their facts, fares and rules, the passengers with their ticket
// numbers once ticketed, the voucher's delivery and the coupon.
Json airOrderDetail(const std::string& identifier, const Json& order, const std::string& memberPhone)
{
    int status = DemoJson::integer(order, "status", 0);
    bool isTicketed = status == airTicketed || status == airCompleted;
    auto passengers = order.value("passengers", Json::array());
    int adults = 0;
    int children = 0;
    for (const auto& passenger : passengers) {
        if (airAgeType(airText(passenger, "birthDay")) == 2)
            ++children;
        else
            ++adults;
    }
    Json flights = Json::array();
    auto pricedTickets = order.value("pricedTickets", Json::array());
    size_t legIndex = 0;
    for (const auto& leg : order.value("tickets", Json::array())) {
        auto facts = airLegFacts(leg);
        long long adFare = facts["adFare"];
        long long jjf = facts["jjf"];
        long long ryf = facts["ryf"];
        long long childFare = adFare / 2;
        // An order of the run was priced at the member fare: the detail shows the fares it was sold at.
        if (pricedTickets.is_array() && legIndex < pricedTickets.size() && pricedTickets[legIndex].is_object()) {
            const auto& sold = pricedTickets[legIndex];
            adFare = std::atoll(
                airAmount(sold.value("adFareTulo", Json())).roundedToScale(0, RoundingMode::Plain).toString().c_str());
            childFare = std::atoll(
                airAmount(sold.value("chFareTulo", Json())).roundedToScale(0, RoundingMode::Plain).toString().c_str());
        }
        ++legIndex;
        flights.push_back({ { "cfrq", facts["departure"].get<std::string>().substr(0, 10) },
            { "ddrq", facts["arrival"].get<std::string>().substr(0, 10) }, { "cs", false }, { "jxdm", facts["jxdm"] },
            { "jxdx", facts["jxdx"] }, { "c", facts["cabin"] }, { "zc", facts["subCabin"] },
            { "jtcs", facts["jtcs"].get<bool>() ? 1 : 0 },
            { "cku",
                { { "cfcsm", facts["fromName"] }, { "ddcsm", facts["toName"] }, { "hkgsm", facts["airline"] },
                    { "hbh", facts["flightNo"] }, { "gx", facts["gx"] }, { "qfjcm", facts["depPort"] },
                    { "qfhzl", facts["depTerminal"] }, { "qfsj", airClock(facts["departure"]) },
                    { "ddjcm", facts["arrPort"] }, { "ddhzl", facts["arrTerminal"] },
                    { "ddsj", airClock(facts["arrival"]) }, { "xcls", facts["xcls"] } } },
            { "jt", Json::array() },
            { "fareCalc",
                { { "adTkCnt", adults }, { "adFareTulo", adFare }, { "adConstFee", jjf }, { "adFuelFee", ryf },
                    { "chdTkCnt", children }, { "chdFareTulo", childFare }, { "chdConstFee", 0 }, { "chdFuelFee", 0 },
                    { "total", adults * (adFare + jjf + ryf) + children * childFare } } },
            { "tgqgz", airRules(facts["cabin"]) } });
    }
    Json travellers = Json::array();
    int index = 0;
    // The copies of insurance the order recorded for its passengers, which its price lines count.
    long long insured = 0;
    for (const auto& passenger : passengers) {
        insured += DemoJson::integer(passenger, "insuranceCount", 0LL);
        Json numbers = Json::array();
        for (size_t leg = 0; isTicketed && leg < flights.size(); ++leg) {
            numbers.push_back("999-" + identifier.substr(2) + std::to_string(index) + std::to_string(leg));
        }
        travellers.push_back({ { "certId", std::to_string(DemoJson::integer(passenger, "certId", 0)) },
            { "certName", airText(passenger, "certName") }, { "certType", DemoJson::integer(passenger, "certType", 1) },
            { "certNum", airText(passenger, "certNum") }, { "birthDay", airText(passenger, "birthDay") },
            { "phone", "" }, { "ageType", airAgeType(airText(passenger, "birthDay")) }, { "tickets", numbers },
            { "insuranceCount", DemoJson::integer(passenger, "insuranceCount", 0) },
            { "gmbx", passenger.value("gmbx", false) } });
        ++index;
    }
    auto pay = airAmount(order.value("payTotal", Json()));
    int coupon = DemoJson::integer(order, "coupon", 0);
    auto itinerary = order.value("itinerary", Json::object());
    if (!itinerary.is_object() || !itinerary.contains("deliver"))
        itinerary = { { "deliver", 1 } };
    // The order keeps the number it was sent; its detail shows it masked, as a real service does.
    if (itinerary.contains("phone"))
        itinerary["phone"] = DemoMask::phone(DemoJson::text(itinerary, "phone"));
    Json detail { { "orderFrom", 2 }, { "fromCps", "app" }, { "orderId", identifier }, { "gys", "TL" },
        { "travelType", flights.size() > 1 ? 2 : 1 }, { "cancelTime", airCancelTime(order) }, { "orderStatus", status },
        { "orderTime", airClockText(DemoJson::integer(order, "orderTime", 0LL)) },
        { "payTime", order.contains("paidAt") ? airClockText(DemoJson::integer(order, "paidAt", 0LL)) : std::string() },
        { "fareTotal", pay.add(Decimal::fromInteger(coupon)).toString() }, { "balanceUse", "0" },
        { "payTotal", pay.toString() }, { "couponTotal", coupon }, { "insCount", insured }, { "insPrice", 20 },
        { "contact", airContact(order, memberPhone) }, { "itinerary", itinerary }, { "passengers", travellers },
        { "tickets", flights }, { "couponUse", Json::array() },
        { "payType", status == airUnpaid || status == airCancelled ? "" : airPaidWith(order) } };
    if (coupon != 0)
        detail["couponUse"].push_back({ { "couponid", "AIR30" }, { "price", coupon } });
    return detail;
}

}

std::optional<std::string> demoAirOrderAmount(DemoState& state, const std::string& user, const std::string& orderId)
{
    auto& orders = airOrders(state, user);
    if (orderId.empty() || !orders.contains(orderId) || airText(orders[orderId], "user") != user)
        return std::nullopt;
    if (DemoJson::integer(orders[orderId], "status", 0) != airUnpaid)
        return std::nullopt;
    // In two places, as every pay path asks an amount.
    return DemoCatalogue::moneyText(airAmount(orders[orderId]["payTotal"]));
}

bool demoAirOrderIsCancelled(DemoState& state, const std::string& user, const std::string& orderId)
{
    auto& orders = airOrders(state, user);
    return !orderId.empty() && orders.contains(orderId) && airText(orders[orderId], "user") == user
        && DemoJson::integer(orders[orderId], "status", 0) == airCancelled;
}

// The air records of a file of an earlier run, which gave the seeds to a member that starts empty too: once
// ("ownOnly"), the passengers it never changed go, the ids going on from where they were, and so do the seeded orders
// it never paid.
DEMO_STATE_MIGRATION(airTickets, 1)
{
    auto& sections = state.keptSections();
    if (auto found = sections.find("airPassengers"); found != sections.end() && found->second.is_object()) {
        auto seeds = airSeedPassengers();
        for (auto& [member, mine] : found->second.items()) {
            if (!mine.is_object() || mine.value("ownOnly", false) || !DemoMember::startsEmpty(state, member))
                continue;
            mine["ownOnly"] = true;
            if (auto& list = mine["list"]; list.is_array())
                for (auto each = list.begin(); each != list.end();)
                    each = std::find(seeds.begin(), seeds.end(), *each) != seeds.end() ? list.erase(each) : each + 1;
        }
    }
    auto found = sections.find("airBooking");
    if (found == sections.end() || !found->second.is_object() || !found->second.contains("orders")
        || !found->second["orders"].is_object())
        return;
    std::set<std::string> members;
    for (const auto& [identifier, order] : found->second["orders"].items())
        members.insert(airText(order, "user"));
    for (const auto& member : members)
        if (!member.empty() && DemoMember::startsEmpty(state, member))
            airDropEarlierSeeds(state, found->second, member);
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
    // Every advertisement opens a page of the store's that holds what it names; none offers a ticket voucher, which
    // the store does not give.
    airRoute(store, "tuload/getAd", [](const DemoCall& call, DemoState&) {
        auto params = airParams(call);
        auto code = params.is_object() ? params.value("code", std::string()) : std::string();
        Json promotion { { "aid", 1 }, { "name", "春运特惠" },
            { "pul", "https://mobile.tulo.example/pictures/airtickets/ad-spring.png" },
            { "plk", "https://m.tulo.example/act/page/air-spring.html" } };
        if (code == "app_syjdt")
            return airSuccess(Json::array({ promotion,
                { { "aid", 2 }, { "name", "会员专享" },
                    { "pul", "https://mobile.tulo.example/pictures/airtickets/ad-member.png" },
                    { "plk", "https://m.tulo.example/member/club.html" } } }));
        if (code == "app_gg")
            return airSuccess(Json::array({ promotion }));
        return airSuccess(Json::array());
    });
    airRoute(store, "dflights/flights", [](const DemoCall& call, DemoState& state) {
        auto params = airParams(call);
        if (!params.is_object())
            return DemoReply::failure("参数错误");
        auto arrival = params.value("arrCity", std::string());
        if (params.value("depCity", std::string()) == "BHY" || arrival == "BHY")
            return DemoReply::json({ { "isSuccess", "N" }, { "failReason", "404:查询的航班信息不存在!" } });
        auto data
            = airFlightsFrom(params.value("depCity", std::string()), params.value("depDate", std::string()), arrival);
        if (!data.is_object())
            return DemoReply::failure("航班查询失败");
        airOfferSeatsLeft(state, data, params.value("depDate", std::string()));
        // A day whose flights have all left (a day gone by, late today) has none to sell.
        if (data.value("hb", Json::array()).empty())
            return DemoReply::json({ { "isSuccess", "N" }, { "failReason", "404:查询的航班信息不存在!" } });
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
        if (DemoJson::integer(params, "specialPolicyId", 0LL) == airPolicyWithoutRules)
            return DemoReply::json({ { "isSuccess", "N" }, { "failReason", "退改签规则查询失败" } });
        return airSuccess(airRules(params.value("cabin", std::string())));
    });
    airRoute(store, "dflights/lowPriceCalendars", [](const DemoCall& call, DemoState&) {
        auto params = airParams(call);
        if (!params.is_object())
            return DemoReply::failure("参数错误");
        return airSuccess(airLowPrices(params.value("depCity", std::string()), params.value("arrCity", std::string()),
            params.value("beginDate", std::string()), params.value("endDate", std::string())));
    });
    airRoute(store, "member/certificates/get", [](const DemoCall& call, DemoState& state) {
        if (call.user.empty())
            return DemoReply::json({ { "isSuccess", "N" }, { "failReason", "401:登录异常" } });
        Json list = Json::array();
        for (auto passenger : airPassengers(state, call.user)["list"]) {
            passenger["ageType"] = airAgeType(passenger.value("birthDay", ""));
            passenger["insuranceCount"] = 1;
            list.push_back(passenger);
        }
        return airSuccess(list);
    });
    airRoute(store, "member/certificates/add", [](const DemoCall& call, DemoState& state) {
        auto params = airParams(call);
        if (call.user.empty() || airText(params, "certName").empty() || airText(params, "certNum").empty())
            return DemoReply::json({ { "isSuccess", "N" }, { "failReason", "400:参数错误(请填写姓名和证件号码)" } });
        auto& member = airPassengers(state, call.user);
        long long certId = DemoJson::integer(member, "next", 1);
        member["next"] = certId + 1;
        Json passenger { { "certId", certId }, { "certName", airText(params, "certName") },
            { "certType", DemoJson::integer(params, "certType", 1) }, { "certNum", airText(params, "certNum") },
            { "birthDay", airText(params, "birthDay") } };
        member["list"].push_back(passenger);
        passenger["ageType"] = airAgeType(airText(params, "birthDay"));
        return airSuccess(passenger);
    });
    airRoute(store, "member/certificates/update", [](const DemoCall& call, DemoState& state) {
        auto params = airParams(call);
        if (call.user.empty())
            return DemoReply::json({ { "isSuccess", "N" }, { "failReason", "401:登录异常" } });
        for (auto& passenger : airPassengers(state, call.user)["list"]) {
            if (std::to_string(DemoJson::integer(passenger, "certId", 0)) != airText(params, "certId"))
                continue;
            passenger["certName"] = airText(params, "certName");
            passenger["certType"] = JsonDescription::intValue(params.value("certType", Json()));
            passenger["certNum"] = airText(params, "certNum");
            passenger["birthDay"] = airText(params, "birthDay");
            return airSuccess({ { "certName", passenger["certName"] }, { "certType", passenger["certType"] },
                { "certNum", passenger["certNum"] }, { "birthDay", passenger["birthDay"] } });
        }
        return DemoReply::json({ { "isSuccess", "N" }, { "failReason", "404:登机人不存在" } });
    });
    airRoute(store, "member/certificates/delete", [](const DemoCall& call, DemoState& state) {
        auto params = airParams(call);
        if (call.user.empty())
            return DemoReply::json({ { "isSuccess", "N" }, { "failReason", "401:登录异常" } });
        auto& list = airPassengers(state, call.user)["list"];
        for (auto passenger = list.begin(); passenger != list.end(); ++passenger) {
            if (std::to_string(passenger->value("certId", 0)) == airText(params, "certId")) {
                list.erase(passenger);
                return airSuccess(Json::object());
            }
        }
        return DemoReply::json({ { "isSuccess", "N" }, { "failReason", "404:登机人不存在" } });
    });
    airRoute(store, "orders/checktravel", [](const DemoCall& call, DemoState&) {
        auto params = airParams(call);
        auto tickets = airTickets(params.is_object() ? params.value("travels", Json()) : Json());
        if (tickets.empty())
            return DemoReply::json({ { "isSuccess", "N" }, { "failReason", "404:航班信息已变动" } });
        return airSuccess(airPricedOrder(tickets, Json::array()));
    });
    airRoute(store, "orders/calprice", [](const DemoCall& call, DemoState& state) {
        auto params = airParams(call);
        auto tickets = airTickets(params.is_object() ? params.value("travels", Json()) : Json());
        if (tickets.empty())
            return DemoReply::json({ { "isSuccess", "N" }, { "failReason", "404:航班信息已变动" } });
        auto& booking = state.section("airBooking");
        if (!booking.value("priceChangeTold", false)) {
            booking["priceChangeTold"] = true;
            // The fare moves once a run: telling so is the change this refusal makes.
            auto reply = DemoReply::json({ { "isSuccess", "N" }, { "failReason", "400:价格变动(价格已变动)" } });
            reply.keepsChangesOfRefusal = true;
            return reply;
        }
        if (airHasTooManyPassengers(params.value("passengers", Json::array())))
            return DemoReply::json({ { "isSuccess", "N" }, { "failReason", airPassengerCountRefusal } });
        // A cabin sold out since the list was shown is no longer sold: the flight has changed.
        if (!airHasSeatsFor(state, tickets, std::max<size_t>(1, params.value("passengers", Json::array()).size())))
            return DemoReply::json({ { "isSuccess", "N" }, { "failReason", "404:航班信息已变动" } });
        auto order = airPricedOrder(tickets, params.value("passengers", Json::array()));
        booking["lastPrice"][call.user] = order["yfje"];
        // The order the create call makes is the one priced here: its fares and its insured passengers.
        booking["lastPriced"][call.user] = { { "tickets", order["tickets"] }, { "passengers", order["scdjrxx"] } };
        return airSuccess(order);
    });
    airRoute(store, "orders/create", [](const DemoCall& call, DemoState& state) {
        auto params = airParams(call);
        if (call.user.empty() || !params.is_object())
            return DemoReply::json({ { "isSuccess", "N" }, { "failReason", "401:登录异常" } });
        auto& booking = state.section("airBooking");
        auto lastPrice = booking.value("lastPrice", Json::object()).value(call.user, Json());
        if (lastPrice.is_null() || airAmount(params.value("payTotal", Json())).compare(airAmount(lastPrice)) != 0)
            return DemoReply::json({ { "isSuccess", "N" }, { "failReason", "400:价格变动(价格已变动)" } });
        auto passengers = params.value("passengers", Json::array());
        if (!passengers.is_array() || passengers.empty())
            return DemoReply::json({ { "isSuccess", "N" }, { "failReason", "400:登机人(请选择登机人)" } });
        if (airHasTooManyPassengers(passengers))
            return DemoReply::json({ { "isSuccess", "N" }, { "failReason", airPassengerCountRefusal } });
        // Each passenger keeps the insurance and fare the price calculation gave it.
        auto priced = booking.value("lastPriced", Json::object()).value(call.user, Json::object());
        // The price is the one of the passengers priced: an order of others is priced again first.
        if (!airArePricedPassengers(passengers, priced.value("passengers", Json::array())))
            return DemoReply::json({ { "isSuccess", "N" }, { "failReason", "400:价格变动(价格已变动)" } });
        // A flight that left since it was priced is no longer sold.
        auto pricedTickets = priced.value("tickets", Json::array());
        if (auto leaves = airFirstDeparture(pricedTickets); leaves && *leaves <= Clock::now())
            return DemoReply::json({ { "isSuccess", "N" }, { "failReason", "404:航班信息已变动" } });
        // Another member's order may have taken the last seats since this one was priced.
        if (!airHasSeatsFor(state, pricedTickets, passengers.size()))
            return DemoReply::json({ { "isSuccess", "N" }, { "failReason", "404:航班信息已变动" } });
        auto pricedPassengers = priced.value("passengers", Json::array());
        for (auto& passenger : passengers) {
            for (const auto& match : pricedPassengers) {
                if (passenger.is_object() && match.is_object()
                    && airText(match, "certNum") == airText(passenger, "certNum")
                    && airText(match, "certName") == airText(passenger, "certName")) {
                    passenger["insuranceCount"] = DemoJson::integer(match, "insuranceCount", 0);
                    passenger["gmbx"] = match.value("gmbx", false);
                }
            }
        }
        airOrders(state, call.user);
        auto identifier = airNextOrderNumber(booking);
        booking["orders"][identifier] = { { "user", call.user }, { "payTotal", lastPrice }, { "status", airUnpaid },
            { "payBefore", airPayDeadline(priced.value("tickets", Json::array())) },
            { "orderTime", static_cast<long long>(Clock::now()) }, { "tickets", params.value("tickets", Json()) },
            { "passengers", passengers }, { "contact", params.value("contact", Json()) },
            { "itinerary", params.value("itinerary", Json()) },
            { "pricedTickets", priced.value("tickets", Json::array()) } };
        return airSuccess({ { "tuloOrderId", identifier },
            { "restTime",
                DemoJson::integer(booking["orders"][identifier], "payBefore", 0LL)
                    - static_cast<long long>(Clock::now()) } });
    });
    airRoute(store, "orders/dflights/orderSummaries", [](const DemoCall& call, DemoState& state) {
        if (call.user.empty())
            return DemoReply::json({ { "isSuccess", "N" }, { "failReason", "401:登录异常" } });
        bool unpaidOnly = DemoJson::integer(airParams(call), "orderStatus", 0) == airUnpaid;
        Json summaries = Json::array();
        const auto& orders = airOrders(state, call.user);
        // Newest first.
        for (auto order = orders.rbegin(); order != orders.rend(); ++order) {
            if (airText(order.value(), "user") != call.user)
                continue;
            if (unpaidOnly && DemoJson::integer(order.value(), "status", 0) != airUnpaid)
                continue;
            summaries.push_back(airOrderSummary(order.key(), order.value()));
        }
        return airSuccess(
            { { "totalPage", 1 }, { "page", 1 }, { "len", summaries.size() }, { "orderSummaries", summaries } });
    });
    airRoute(store, "orders/sdetail", [](const DemoCall& call, DemoState& state) {
        auto* order = airOrderOf(state, call);
        if (!order)
            return DemoReply::json({ { "isSuccess", "N" }, { "failReason", "404:订单不存在" } });
        return airSuccess(airPaySummary(airText(airParams(call), "tuloOrderId"), *order));
    });
    airRoute(store, "orders/detail", [](const DemoCall& call, DemoState& state) {
        auto* order = airOrderOf(state, call);
        if (!order)
            return DemoReply::json({ { "isSuccess", "N" }, { "failReason", "404:订单不存在" } });
        // A walk's switch answers the detail in its state, whatever the run did with the order.
        Json shown = *order;
        switch (DemoOrderStates::of(state, "air")) {
        case DemoOrderStates::State::AsStored:
            break;
        case DemoOrderStates::State::Paid:
            shown["status"] = airTicketing;
            break;
        case DemoOrderStates::State::Unpaid:
            shown["status"] = airUnpaid;
            break;
        case DemoOrderStates::State::Expired:
        case DemoOrderStates::State::Cancelled:
            shown["status"] = airCancelled;
            break;
        }
        return airSuccess(airOrderDetail(
            airText(airParams(call), "tuloOrderId"), shown, DemoMember::phone(state, airText(shown, "user"))));
    });
    airRoute(store, "orders/valid", [](const DemoCall& call, DemoState& state) {
        auto* order = airOrderOf(state, call);
        // A cancelled order is told as cancelled, as the store tells it everywhere.
        if (order && order->value("status", 0) == airCancelled)
            return DemoReply::json({ { "isSuccess", "N" }, { "failReason", DemoOrderList::cancelledMessage } });
        if (!order || order->value("status", 0) != airUnpaid)
            return DemoReply::json({ { "isSuccess", "N" }, { "failReason", "404:订单不存在" } });
        auto before = (*order)["payTotal"];
        auto now = order->value("newPrice", before);
        return airSuccess({ { "ddyj", airNumber(airAmount(before)) }, { "ddxj", airNumber(airAmount(now)) } });
    });
    // A new order at the new price takes the place of the old one, which is cancelled.
    airRoute(store, "orders/reOrder", [](const DemoCall& call, DemoState& state) {
        auto* order = airOrderOf(state, call);
        if (!order || order->value("status", 0) != airUnpaid)
            return DemoReply::json({ { "isSuccess", "N" }, { "failReason", "订单已失效" } });
        auto renewed = *order;
        renewed["payTotal"] = airAmount(order->value("newPrice", (*order)["payTotal"])).toString();
        renewed.erase("newPrice");
        renewed["payBefore"] = airPayDeadline(renewed.value("pricedTickets", Json::array()));
        renewed["orderTime"] = static_cast<long long>(Clock::now());
        (*order)["status"] = airCancelled;
        (*order)["cancelledAt"] = static_cast<long long>(Clock::now());
        auto& booking = state.section("airBooking");
        auto identifier = airNextOrderNumber(booking);
        booking["orders"][identifier] = renewed;
        return airSuccess({ { "tuloOrderId", identifier } });
    });
    // Only an unpaid order can be cancelled.
    airRoute(store, "orders/cancel", [](const DemoCall& call, DemoState& state) {
        auto* order = airOrderOf(state, call);
        if (!order || order->value("status", 0) != airUnpaid)
            return DemoReply::json({ { "isSuccess", "N" }, { "failReason", "订单取消失败！" } });
        (*order)["status"] = airCancelled;
        (*order)["cancelledAt"] = static_cast<long long>(Clock::now());
        return airSuccess(Json::object());
    });
    airRoute(store, "dflights/getstopinfo", [](const DemoCall& call, DemoState&) {
        auto query = call.rawJSON.is_object() ? call.rawJSON.value("data", Json()) : Json();
        // The one flight with a stop on file lands in Hefei on the way.
        if (airText(query, "flightNo") == "9951")
            return airSuccess(Json::array({ { { "jcm", "合肥新桥机场" }, { "dd", "09:05" }, { "qf", "09:50" } } }));
        return airSuccess(Json::array());
    });
    // The pick-up counters of the trip's airports: only Beijing Capital has one.
    airRoute(store, "flightComm/counters", [](const DemoCall& call, DemoState&) {
        auto params = airParams(call);
        Json places = Json::array();
        if (airText(params, "qfjc") == "PEK" || airText(params, "ddjc") == "PEK")
            places.push_back({ { "id", "PEK-T3-01" }, { "servTime", "06:00-22:00" },
                { "tip", "首都机场T3航站楼出发层B岛旅客服务柜台，凭登机人证件领取" } });
        return airSuccess(places);
    });
}

// An air order takes its payment within its half hour only: cancelled, or unpaid past it, it pays no more. Read as
// kept: a member who never opened the air tickets has no seeds to make for a payment of another module.
DEMO_PAY_CHECK(airOrders)
{
    const auto& booking = state.section("airBooking");
    if (!booking.contains("orders") || !booking["orders"].is_object())
        return std::nullopt;
    const auto& orders = booking["orders"];
    auto found = orders.find(orderId);
    if (found == orders.end() || airText(*found, "user") != user)
        return std::nullopt;
    int status = DemoJson::integer(*found, "status", 0);
    auto now = static_cast<long long>(Clock::now());
    if (status == airCancelled)
        return std::string("订单已取消");
    if (status == airUnpaid && now >= DemoJson::integer(*found, "payBefore", now + 1))
        return std::string("订单已超时取消");
    return std::nullopt;
}
