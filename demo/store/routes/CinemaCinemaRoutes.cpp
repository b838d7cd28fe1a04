// The demo cinema API's cinemas, showtimes and vouchers. Beijing has 12 cinemas in 4 districts (one without a
// district id), Shanghai 4; one Beijing cinema sells vouchers, and every cinema shows three days of a film.

#include "demo/store/DemoClock.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/CinemaRoutes.h"

#include "platform/core/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct DemoCinemaSite {
    const char* id;
    const char* city;
    const char* district; // "" for a cinema listed without a district id.
    const char* districtName;
    const char* name;
    const char* address;
    double latitude;
    double longitude;
    std::vector<const char*> formats; // Its halls' projections: "3" 3D, "4" IMAX; 2D is shown everywhere.
};

const std::vector<DemoCinemaSite>& demoCinemaSites()
{
    static const std::vector<DemoCinemaSite> sites {
        { "C201", "2", "201", "东城区", "途洛影城（王府井店）", "东城区王府井大街138号新东安广场5层", 39.9138, 116.4108,
            { "3", "4" } },
        { "C202", "2", "201", "东城区", "东方光影国际影城", "东城区东直门内大街5号", 39.9405, 116.4330, { "3" } },
        { "C203", "2", "201", "东城区", "崇文门星光影院", "东城区崇文门外大街3号新世界百货6层", 39.8990, 116.4180, {} },
        { "C204", "2", "202", "西城区", "西单大悦影城", "西城区西单北大街131号大悦城10层", 39.9110, 116.3735, { "4" } },
        { "C205", "2", "202", "西城区", "金融街国际影城", "西城区金融大街2号购物中心4层", 39.9155, 116.3600, { "3" } },
        { "C206", "2", "202", "西城区", "德胜门胶片影院", "西城区德胜门外大街11号", 39.9470, 116.3790, {} },
        { "C207", "2", "203", "朝阳区", "三里屯巨幕影城",
            "朝阳区三里屯路19号太古里南区地下一层B1-01号商铺，乘地铁10号线至团结湖站A口出向北步行约八百米即到", 39.9330,
            116.4550, { "3", "4" } },
        { "C208", "2", "203", "朝阳区", "望京星河影城", "朝阳区望京街9号望京国际商业中心4层", 39.9970, 116.4700, {} },
        { "C209", "2", "203", "朝阳区", "国贸中心影院", "朝阳区建国门外大街1号国贸商城3层", 39.9090, 116.4590,
            { "4" } },
        { "C210", "2", "204", "海淀区", "中关村数码影城", "海淀区中关村大街15号", 39.9830, 116.3160, { "3" } },
        { "C211", "2", "204", "海淀区", "五道口工人影城", "海淀区成府路28号五道口购物中心5层", 39.9925, 116.3380, {} },
        { "C212", "2", "", "北京市", "首都电影资料馆", "海淀区文慧园路3号", 39.9530, 116.3660, { "3" } },
        { "C301", "3", "301", "黄浦区", "外滩光影影城", "黄浦区南京东路299号宏伊广场6层", 31.2390, 121.4850, { "3" } },
        { "C302", "3", "301", "黄浦区", "人民广场大光明影院", "黄浦区南京西路216号", 31.2330, 121.4700, { "4" } },
        { "C303", "3", "302", "徐汇区", "徐家汇港汇影城", "徐汇区虹桥路1号港汇广场6层", 31.1960, 121.4370,
            { "3", "4" } },
        { "C304", "3", "303", "浦东新区", "陆家嘴正大影城", "浦东新区陆家嘴西路168号正大广场8层", 31.2370, 121.5000,
            {} },
    };
    return sites;
}

const char* demoCityName(const std::string& city) { return city == "3" ? "上海市" : "北京市"; }

// What a cinema sells, as its row marks it: "1" seats, "2" vouchers.
Json demoCinemaServices(const DemoCinemaSite& site)
{
    return site.id == std::string(DemoCinema::voucherCinema) ? Json::array({ "1", "2" }) : Json::array({ "1" });
}

bool demoParsePoint(const std::string& coord, double& latitude, double& longitude)
{
    return std::sscanf(coord.c_str(), "%lf,%lf", &latitude, &longitude) == 2;
}

// A cinema's distance from the point the app sent ("coord"), "0" (shown as nothing) when it sent none.
std::string demoCinemaDistance(const DemoCinemaSite& site, const Json& params)
{
    double latitude = 0;
    double longitude = 0;
    if (!demoParsePoint(DemoJson::text(params, "coord"), latitude, longitude))
        return "0";
    return DemoCinema::distanceText(DemoCinema::distanceKm(latitude, longitude, site.latitude, site.longitude));
}

Json demoCinemaRow(const DemoCinemaSite& site, const Json& params)
{
    char coord[64];
    std::snprintf(coord, sizeof coord, "%.6f,%.6f", site.latitude, site.longitude);
    Json row { { "cinemaID", site.id }, { "cinemaName", site.name }, { "cinemaAddress", site.address },
        { "cinemaCoord", coord }, { "cinemaCoordDistance", demoCinemaDistance(site, params) }, { "cinemaGrade", "8.5" },
        { "cinemaType", demoCinemaServices(site) }, { "cinemaDimensional", site.formats },
        { "cityRegionID", site.city }, { "cityRegionName", demoCityName(site.city) },
        { "districtRegionName", site.districtName }, { "provinceRegionID", site.city },
        { "provinceRegionName", demoCityName(site.city) },
        { "cinemaLogoUrl", "https://movie-api.tulo.example/pictures/cinema/logo.png" } };
    if (*site.district)
        row["districtRegionID"] = site.district;
    return row;
}

Json demoCinemaPage(long long pageIndex, long long pageSize, size_t total)
{
    return { { "pageIndex", pageIndex }, { "pageSize", pageSize }, { "recordCount", total } };
}

// The answer of a list of rows, all on page 1.
DemoCinema::Answer demoCinemaRows(const std::vector<const DemoCinemaSite*>& sites, const Json& params)
{
    Json list = Json::array();
    for (auto* site : sites)
        list.push_back(demoCinemaRow(*site, params));
    return { .data
        = { { "list", list }, { "page", demoCinemaPage(1, std::max<size_t>(sites.size(), 1), sites.size()) } } };
}

const DemoCinemaSite* demoSite(const std::string& cinemaID)
{
    for (const auto& site : demoCinemaSites())
        if (cinemaID == site.id)
            return &site;
    return nullptr;
}

// Every third cinema is a small one: it shows only the city's first six films; the others show every film the city
// shows now.
bool demoCinemaShows(const DemoCinemaSite& site, const std::string& filmID)
{
    if (filmID.empty())
        return true;
    auto film = DemoCinema::nowShowingIndex(site.city, filmID);
    size_t position = static_cast<size_t>(&site - demoCinemaSites().data());
    return film && (position % 3 != 2 || *film < 6);
}

// A showtime of the film at the cinema, in hall `hall` (from 1), in those of the film's formats that the cinema's
// halls project (2D where none is).
Json demoShowtime(const std::string& id, int hall, const DemoCinemaSite& site, const std::string& film,
    const std::string& start, const std::string& saleEnd, double price, bool promotion)
{
    Json formats = Json::array();
    for (const auto& format : DemoCinema::showFormats(film))
        if (std::find_if(site.formats.begin(), site.formats.end(), [&](const char* each) { return format == each; })
            != site.formats.end())
            formats.push_back(format);
    return { { "foretellID", id }, { "hallID", "H" + std::to_string(hall) }, { "foretellShowDate", start },
        { "foretellSaleEndDate", saleEnd }, { "foretellLanguage", "国语" }, { "foretellMarketPrice", price + 30 },
        { "foretellMallPrice", price + 10 }, { "foretellPrice", price }, { "foretellDimensional", formats },
        { "foretellName", DemoCinema::showFormatName(formats) }, { "isPromotion", promotion ? "1" : "0" } };
}

}

DEMO_CINEMA_METHOD(cinema_getList)
{
    auto city = DemoJson::text(params, "cityRegionID");
    auto film = DemoJson::text(params, "filmID");
    std::vector<const DemoCinemaSite*> sites;
    for (auto& site : demoCinemaSites())
        if (site.city == city && demoCinemaShows(site, film))
            sites.push_back(&site);
    return demoCinemaRows(sites, params);
}

DEMO_CINEMA_METHOD(cinema_getNearList)
{
    double latitude = 0;
    double longitude = 0;
    if (!demoParsePoint(DemoJson::text(params, "coord"), latitude, longitude))
        return demoCinemaRows({}, params);
    std::vector<const DemoCinemaSite*> sites;
    for (auto& site : demoCinemaSites())
        sites.push_back(&site);
    auto distance = [&](const DemoCinemaSite* site) {
        return DemoCinema::distanceKm(latitude, longitude, site->latitude, site->longitude);
    };
    auto film = DemoJson::text(params, "filmID");
    std::erase_if(sites, [&](auto* site) { return !demoCinemaShows(*site, film); });
    std::sort(sites.begin(), sites.end(), [&](auto* a, auto* b) { return distance(a) < distance(b); });
    sites.resize(std::min<size_t>(sites.size(), 2));
    return demoCinemaRows(sites, params);
}

DEMO_CINEMA_METHOD(cinema_getOftenGoList)
{
    auto member = DemoCinema::callerProfileID();
    if (member.empty() || DemoJson::string(params, "userID") != member)
        return demoCinemaRows({}, params);
    // The cinemas the member has ordered at, as the film asked for narrows them; a new account goes to none yet.
    auto film = DemoJson::text(params, "filmID");
    auto size = DemoJson::number(params, "pageSize", 2);
    std::vector<const DemoCinemaSite*> sites;
    for (const auto& id : DemoCinema::cinemasOfOrders(state, member)) {
        auto* site = demoSite(id);
        if (site && demoCinemaShows(*site, film) && static_cast<long long>(sites.size()) < std::max(size, 1LL))
            sites.push_back(site);
    }
    return demoCinemaRows(sites, params);
}

Json DemoCinema::filmServices(const std::string& filmID)
{
    Json services = Json::array();
    for (const auto& site : demoCinemaSites())
        if (demoCinemaShows(site, filmID))
            for (const auto& service : demoCinemaServices(site))
                if (std::find(services.begin(), services.end(), service) == services.end())
                    services.push_back(service);
    std::sort(services.begin(), services.end());
    return services;
}

bool DemoCinema::cinemaShowsFilm(const std::string& cinemaID, const std::string& filmID)
{
    auto* site = demoSite(cinemaID);
    return site && demoCinemaShows(*site, filmID);
}

namespace {

// The programme of every cinema: six showtimes on the run's first day, none the day after, three the next, and so on
// in turn, at three prices; the second of a day is sold at the activity price. The names are the tabs' by the day's
// distance from today.
struct DemoProgrammeDay {
    const char* name;
    int count;
};
constexpr DemoProgrammeDay demoProgramme[] = { { "今天", 6 }, { "明天", 0 }, { "后天", 3 } };
constexpr double demoProgrammePrices[] = { 30, 35, 60 };

std::string demoProgrammeDate(size_t dayIndex)
{
    return DemoClock::textAt(DemoClock::dayStart(double(dayIndex)), "%Y-%m-%d");
}

constexpr double demoHour = 3600;
// The latest time of day a day's programme is laid from: its last showtime then still starts before midnight, so that
// every showtime is on the day its list names (a later one would be the next day's, under "今天").
constexpr double demoProgrammeLatestTimeOfDay = 10 * demoHour;

// Seconds after midnight (the store's zone) of the run's first look at a programme, at most the latest above. Every
// day's showtimes start at the same times of day from it, so that a showtime keeps its time as the clock moves on (the
// seat page, the order and its lists agree) while the first one of that day has just stopped selling (for a first
// look later in the day, those before it have).
double demoProgrammeTimeOfDay(DemoState& state)
{
    auto& section = state.section("cinemaProgramme");
    if (!section.is_object())
        section = Json::object();
    if (!section.value("base", Json()).is_number())
        section["base"] = DemoClock::now();
    double base = section["base"].get<double>();
    return std::min(base - DemoClock::dayStartOf(DemoClock::textAt(base, "%Y-%m-%d")), demoProgrammeLatestTimeOfDay);
}

// How many days the day `dayIndex` days from today lies after the day of the run's first look at a programme. A day's
// programme is its date's, laid from that first day: a showtime chosen before midnight is still the same showtime, at
// the same time and price, after it.
long long demoProgrammeDayOfRun(DemoState& state, double dayIndex)
{
    demoProgrammeTimeOfDay(state);
    double base = state.section("cinemaProgramme")["base"].get<double>();
    double firstDay = DemoClock::dayStartOf(DemoClock::textAt(base, "%Y-%m-%d"));
    return static_cast<long long>(std::llround((DemoClock::dayStart(dayIndex) - firstDay) / (24 * demoHour)));
}

// The showtimes of the day `dayIndex` days from today: the first day's six, none the day after, three the next, and so
// on in turn.
int demoProgrammeCount(DemoState& state, size_t dayIndex)
{
    auto day = demoProgrammeDayOfRun(state, double(dayIndex));
    auto count = static_cast<long long>(std::size(demoProgramme));
    return demoProgramme[static_cast<size_t>(((day % count) + count) % count)].count;
}

// When the showtime `index` of the day `dayIndex` days from today starts: the first day's first has just begun at the
// run's first look, the others follow two and a half hours apart.
double demoProgrammeStart(DemoState& state, double dayIndex, int index)
{
    bool isFirstOfRun = index == 0 && demoProgrammeDayOfRun(state, dayIndex) == 0;
    return DemoClock::dayStart(dayIndex) + demoProgrammeTimeOfDay(state)
        + (isFirstOfRun ? -0.5 : 1.0 + 2.5 * index) * demoHour;
}

// The showtime `index` of day `dayIndex` of the cinema, for the film: its id names all four, so that every route
// that is handed the id finds the same showtime.
Json demoProgrammeShowtime(
    DemoState& state, const std::string& cinema, const std::string& film, size_t dayIndex, int index)
{
    auto id
        = cinema + "-" + demoProgrammeDate(dayIndex) + "-" + std::to_string(index) + (film.empty() ? "" : "-" + film);
    double start = demoProgrammeStart(state, double(dayIndex), index);
    // A showtime stops selling a quarter of an hour before it starts.
    auto saleEnd = DemoClock::fullTime(start - 0.25 * demoHour);
    auto startText = DemoClock::fullTime(start);
    // A day's showtimes are in the halls one after the other, whichever film they show.
    return demoShowtime(
        id, index + 1, *demoSite(cinema), film, startText, saleEnd, demoProgrammePrices[index % 3], index == 1);
}

}

double DemoCinema::programmePrice(int hall)
{
    return demoProgrammePrices[static_cast<size_t>(std::max(hall - 1, 0)) % std::size(demoProgrammePrices)];
}

double DemoCinema::programmeStart(DemoState& state, double after, int hall)
{
    int index = std::max(hall - 1, 0);
    double day = std::round(
        (DemoClock::dayStartOf(DemoClock::textAt(after, "%Y-%m-%d")) - DemoClock::dayStart()) / demoHour / 24);
    double start = demoProgrammeStart(state, day, index);
    return start >= after ? start : demoProgrammeStart(state, day + 1, index);
}

DEMO_CINEMA_METHOD(foretell_getList)
{
    auto cinema = DemoJson::text(params, "cinemaID");
    auto film = DemoJson::text(params, "filmID");
    auto* site = demoSite(cinema);
    bool shown = site && demoCinemaShows(*site, film);
    Json days = Json::array();
    for (size_t dayIndex = 0; dayIndex < std::size(demoProgramme); ++dayIndex) {
        auto& day = demoProgramme[dayIndex];
        Json showtimes = Json::array();
        for (int index = 0, count = demoProgrammeCount(state, dayIndex); shown && index < count; ++index)
            showtimes.push_back(demoProgrammeShowtime(state, cinema, film, dayIndex, index));
        days.push_back({ { "showDate", demoProgrammeDate(dayIndex) }, { "showDateName", day.name },
            { "foretellList", showtimes } });
    }
    return { .data = { { "list", days } } };
}

std::optional<Json> DemoCinema::showtime(DemoState& state, const std::string& foretellID)
{
    // "<cinema>-<yyyy>-<MM>-<dd>-<index>", then "-<film>" when the list was asked for a film.
    auto parts = Text::componentsSeparatedByString(foretellID, "-");
    if (parts.size() != 5 && parts.size() != 6)
        return std::nullopt;
    auto film = parts.size() == 6 ? parts[5] : std::string();
    const auto* site = demoSite(parts[0]);
    if (!site || !demoCinemaShows(*site, film) || parts[4].empty()
        || parts[4].find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    auto date = parts[1] + "-" + parts[2] + "-" + parts[3];
    auto index = std::atoi(parts[4].c_str());
    for (size_t dayIndex = 0; dayIndex < std::size(demoProgramme); ++dayIndex) {
        if (demoProgrammeDate(dayIndex) != date || index >= demoProgrammeCount(state, dayIndex))
            continue;
        auto shown = demoProgrammeShowtime(state, site->id, film, dayIndex, index);
        shown["cinemaID"] = site->id;
        shown["cinemaName"] = site->name;
        shown["filmID"] = film;
        shown["filmName"] = DemoCinema::filmName(film);
        shown["hallName"] = shown.value("hallID", "H1").substr(1) + "号厅";
        return shown;
    }
    return std::nullopt;
}

namespace {

constexpr size_t demoVoucherCount = 11;

// The index of a voucher id of the panel, nothing for another id.
std::optional<size_t> demoVoucherIndex(const std::string& ticketID)
{
    for (size_t index = 0; index < demoVoucherCount; ++index)
        if (ticketID == "T" + std::to_string(101 + index))
            return index;
    return std::nullopt;
}

// The cinema page says its vouchers start at the first one's price ("￥30.00起"), so none after it is cheaper.
double demoVoucherPriceAt(size_t index)
{
    const double firstPrices[] = { 30, 35, 40 };
    return index < 3 ? firstPrices[index] : 35 + double(index);
}

}

std::optional<double> DemoCinema::voucherPrice(const std::string& ticketID)
{
    auto index = demoVoucherIndex(ticketID);
    return index ? std::optional<double>(demoVoucherPriceAt(*index)) : std::nullopt;
}

std::string DemoCinema::voucherName(const std::string& ticketID)
{
    auto index = demoVoucherIndex(ticketID);
    return index ? "2D通兑券" + std::to_string(*index + 1) : std::string();
}

DEMO_CINEMA_METHOD(ticket_getList)
{
    auto pageIndex = DemoJson::number(params, "pageIndex", 1);
    auto pageSize = DemoJson::number(params, "pageSize", 10);
    size_t total = DemoJson::text(params, "cinemaID") == DemoCinema::voucherCinema ? demoVoucherCount : 0;
    Json list = Json::array();
    if (pageIndex >= 1 && pageSize >= 1)
        for (size_t index = static_cast<size_t>((pageIndex - 1) * pageSize);
             index < total && index < static_cast<size_t>(pageIndex * pageSize); ++index) {
            double price = demoVoucherPriceAt(index);
            list.push_back({ { "ticketID", "T" + std::to_string(101 + index) },
                { "ticketName", "2D通兑券" + std::to_string(index + 1) }, { "ticketMarketPrice", price + 40 },
                { "ticketMallPrice", price + 5 }, { "ticketPrice", price },
                { "ticketDescription", "2D影片通用，不含特殊场次" }, { "ticketEnableDay", 90 },
                { "ticketExpiresDate", DemoClock::day(90) }, { "ticketDimensional", { "2" } },
                { "isPromotion", index == 0 ? "1" : "0" } });
        }
    return { .data = { { "list", list }, { "page", demoCinemaPage(pageIndex, pageSize, total) } } };
}

DEMO_CINEMA_METHOD(cinema_get)
{
    auto id = DemoJson::text(params, "cinemaID");
    for (auto& site : demoCinemaSites()) {
        if (id != site.id)
            continue;
        auto record = demoCinemaRow(site, params);
        // Two numbers, one with a space as the cinemas write them.
        record["cinemaTel"] = std::string("010-6512 ") + (site.id + 1) + ",400-660-" + (site.id + 1);
        return { .data = record };
    }
    return { .failReason = "影院不存在" };
}
