// The demo cinema API's cities, films, stills, favourites and advertisements. Beijing has a full programme (35 films
// now showing, 8 coming soon), Shanghai a small one; the favourites of each member are kept for the run.

#include "demo/store/DemoClock.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/CinemaRoutes.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Answers the region, film, still, favourite and advertisement calls from fixed tables, building
// each answer anew. A film is not stored anywhere: demoFilms makes it from its place in a name
// table, and that place then sets its id, formats, running time and base favourite count, and most
// grades. The only thing these routes change is the favourites section of the state, which the
// save and cancel calls write once demoActingMember has accepted the caller. The DemoCinema
// functions at the end lend names, formats and positions to the cinema routes, which in turn tell
// the film lists what a cinema shows and sells.
constexpr const char* cinemaPictures = "https://movie-api.tulo.example/pictures/cinema/";

// The id is what the app sends back as cityRegionID; demoFilms has films only for "2" and "3", so
// the other cities open with empty film lists.
struct DemoCinemaCity {
    const char* id;
    const char* name;
    const char* letters;
    bool hot;
};

// Initials as the service writes them; one city has its letters in lower case.
constexpr DemoCinemaCity demoCities[] = { { "2", "北京市", "BJ", true }, { "3", "上海市", "SH", true },
    { "4", "广州市", "GZ", true }, { "5", "深圳市", "SZ", true }, { "6", "成都市", "CD", true },
    { "7", "杭州市", "HZ", true }, { "8", "武汉市", "WH", true }, { "9", "天津市", "TJ", false },
    { "10", "重庆市", "CQ", false }, { "11", "南京市", "NJ", false }, { "12", "苏州市", "SZ", false },
    { "13", "西安市", "XA", false }, { "14", "长沙市", "CS", false }, { "15", "沈阳市", "SY", false },
    { "16", "青岛市", "QD", false }, { "17", "郑州市", "ZZ", false }, { "18", "大连市", "DL", false },
    { "19", "东莞市", "DG", false }, { "20", "宁波市", "NB", false }, { "21", "厦门市", "XM", false },
    { "22", "福州市", "FZ", false }, { "23", "无锡市", "WX", false }, { "24", "合肥市", "HF", false },
    { "25", "昆明市", "KM", false }, { "26", "哈尔滨市", "HEB", false }, { "27", "济南市", "JN", false },
    { "28", "佛山市", "FS", false }, { "29", "长春市", "CC", false }, { "30", "温州市", "WZ", false },
    { "31", "石家庄市", "SJZ", false }, { "32", "南宁市", "NN", false }, { "33", "常州市", "CZ", false },
    { "34", "泉州市", "QZ", false }, { "35", "南昌市", "NC", false }, { "36", "贵阳市", "GY", false },
    { "37", "太原市", "TY", false }, { "38", "烟台市", "YT", false }, { "39", "嘉兴市", "JX", false },
    { "40", "南通市", "NT", false }, { "41", "拉萨市", "ls", false } };

// A name's place makes its id, the first being F1001 and the last F1035. Inserting or moving a
// name shifts the ids after it, and with them the posters and the special cases that are tied to
// an id, such as F1002's grade and F1035's missing stills.
constexpr const char* hotNames[]
    = { "长安夜行", "星河归途", "北城旧事", "海上烟火", "追风少年", "雪落无声", "山海之间", "末班列车", "迷雾侦探",
          "归来的猫", "夏日终章", "午夜电台", "远方来信", "铁骑传说", "第七扇门", "梦游城市", "孤岛信号", "青春纪念册",
          "逆光飞行", "老街故事", "星际快递", "灯塔守望者", "失落王国", "江湖夜雨", "绿皮火车", "极地救援", "白日焰火",
          "风起时", "小镇来客", "月光剧场", "深海迷航", "回到十七岁", "破晓时分", "天空之城", "大河奔流" };
// The ids run from F2001 to F2008, and demoStillCount names the last one, so a film added at the
// end has to be matched there.
constexpr const char* willNames[]
    = { "春日序曲", "黑夜追踪", "银河漫步", "最后的守护", "云端之上", "沙漠玫瑰", "星光大道", "重返地球" };
// Two names also stand in Beijing's list, but under other ids: "海上烟火" is S3001 here and F1004
// there. A favourite or a showtime of one is therefore not one of the other.
constexpr const char* shanghaiNames[] = { "海上烟火", "外滩往事", "弄堂童年", "江湖夜雨" };

std::string demoPicture(const std::string& name) { return cinemaPictures + name; }

// The value is passed on as a long long, so the format must hold exactly one %lld and no other
// conversion.
std::string demoFormat(const char* format, long long value)
{
    // snprintf cuts a text longer than 63 characters instead of overrunning the buffer; the ids
    // and grades made here are far shorter.
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The index counts from 0 within one city and one status, so it does not identify a film: F1001,
// F2001, S3001 and S3101 all have 0. Compare films by id, and use the index only to derive their
// figures.
struct DemoFilm {
    std::string id;
    std::string name;
    int status; // 1 now showing, 2 coming soon.
    size_t index;
};

// A status other than 1 is answered with the coming-soon films, whose own status is then 2
// whatever was asked for.
std::vector<DemoFilm> demoFilms(const std::string& cityID, int status)
{
    std::vector<DemoFilm> films;
    if (cityID == "3") {
        if (status == 1)
            for (size_t index = 0; index < std::size(shanghaiNames); ++index)
                films.push_back(
                    { demoFormat("S%lld", 3001 + static_cast<long long>(index)), shanghaiNames[index], 1, index });
        else
            films.push_back({ "S3101", "春日序曲", 2, 0 });
        return films;
    }
    if (cityID != "2")
        return films;
    // Index 34, for example, gives 1001 + 34, so F1035.
    if (status == 1)
        for (size_t index = 0; index < std::size(hotNames); ++index)
            films.push_back({ demoFormat("F%lld", 1001 + static_cast<long long>(index)), hotNames[index], 1, index });
    else
        for (size_t index = 0; index < std::size(willNames); ++index)
            films.push_back({ demoFormat("F%lld", 2001 + static_cast<long long>(index)), willNames[index], 2, index });
    return films;
}

// Every film the service knows, by id.
std::optional<DemoFilm> demoFilm(const std::string& filmID)
{
    // The lists are built afresh for each lookup, so the film is handed back as a copy and never
    // as a pointer into them. Ids do not repeat between lists, so the search order does not affect
    // the result.
    for (const char* city : { "2", "3" })
        for (int status : { 1, 2 })
            for (auto& film : demoFilms(city, status))
                if (film.id == filmID)
                    return film;
    return std::nullopt;
}

// An object from member id to an array of film ids. It is returned by reference, so what a caller
// writes through it stays in the state.
Json& demoFavourites(DemoState& state) { return state.section("cinemaFavourites"); }

bool demoIsFavourite(DemoState& state, const std::string& member, const std::string& filmID)
{
    auto& all = demoFavourites(state);
    // The contains test has to come before all[member], because indexing a JSON object with an
    // absent key would add an empty entry, and a mere look would then change the state.
    if (member.empty() || !all.contains(member))
        return false;
    for (auto& id : all[member])
        if (id == filmID)
            return true;
    return false;
}

long long demoFavouriteCount(DemoState& state, const DemoFilm& film)
{
    // A made-up base that grows with the index, plus one for each member who keeps the film: index
    // 2 starts at 100 + 74 = 174 and reads 175 after one save.
    long long count = 100 + static_cast<long long>(film.index) * 37;
    for (auto& [member, films] : demoFavourites(state).items())
        for (auto& id : films)
            if (id == film.id)
                ++count;
    return count;
}

// The member a favourite call acts for: the one of the call's session, when the app sent that one's id.
std::string demoActingMember(const Json& params)
{
    // An empty result means nobody: reads then show no favourites and writes are refused. The
    // emptiness test matters because an empty userID would otherwise equal an empty session
    // member.
    auto member = DemoCinema::callerProfileID();
    return !member.empty() && DemoJson::string(params, "userID") == member ? member : std::string();
}

// A film's grade, one figure on every list and page that names it; two films carry the ends of the scale.
std::string demoFilmGrade(const DemoFilm& film)
{
    if (film.id == "F1002")
        return "10";
    if (film.id == "F1003")
        return "0";
    // Index 3 gives "7.6", index 4 gives 6 + 0, so "6.5", and index 7 gives 6 + 3, so "9.5". The
    // two extremes above go by id, so Shanghai's films at the same places still get a grade from
    // this line.
    return film.index % 3 == 0 ? "7.6" : demoFormat("%lld.5", 6 + static_cast<long long>(film.index % 4));
}

// The formats of a film: each film list, its showtimes and their seat pages read them.
Json demoFilmFormats(const DemoFilm& film)
{
    // An empty array means 2D only. It is written as Json::array() because plain braces would make
    // a null, which is not a list. The cycle is five long, so index 7 has the formats of index 2,
    // both 3D and IMAX.
    static const Json formats[] = { { "3" }, { "4" }, { "3", "4" }, Json::array(), Json::array() };
    return formats[film.index % std::size(formats)];
}

// Lists, the film page and the favourites all build their rows here, so a film reads the same in
// each. An empty member is allowed and gives a favourite status of "0".
Json demoFilmSummary(DemoState& state, const DemoFilm& film, const std::string& member)
{
    // A film now showing opened 30 days ago, while a coming one at index 3 opens in 13 days. A
    // coming film's filmType is an empty array, since filmServices counts only cinemas that show
    // the film now.
    Json entry { { "filmID", film.id }, { "filmName", film.name }, { "filmShowStatus", film.status },
        { "filmGrade", demoFilmGrade(film) }, { "filmReview", "口碑之作，不容错过" },
        { "filmType", DemoCinema::filmServices(film.id) }, { "filmDimensional", demoFilmFormats(film) },
        { "filmShowDate", DemoClock::day(film.status == 1 ? -30 : 10 + static_cast<double>(film.index)) },
        { "filmFavoriteCount", demoFavouriteCount(state, film) },
        { "filmFavoriteStatus", demoIsFavourite(state, member, film.id) ? "1" : "0" } };
    // Each film its own poster, with its name (scripts/artwork/demo-pictures.tsv); one film has no review.
    auto poster = demoPicture("films/" + film.id + ".png");
    entry["filmSmallPhoto"] = poster;
    entry["filmMiddlePhoto"] = poster;
    entry["filmLargePhoto"] = poster;
    // The test is on place and status, not on the id, so it covers the third current film of
    // either city: F1003 and S3003.
    if (film.index == 2 && film.status == 1)
        entry["filmReview"] = "";
    return entry;
}

// The stills of a film: 30 for the first now-showing film of Beijing, 3 for others, none for the last ones.
size_t demoStillCount(const std::string& filmID)
{
    // The id is compared but not looked up, so one that belongs to no film also gets the three
    // stills at the end.
    if (filmID == "F1001")
        return 30;
    if (filmID == "F1035" || filmID == "F2008")
        return 0;
    return 3;
}

// Ids and names count from 1, while the four pictures take turns: index 5 is P6 and shows
// still2.png.
Json demoStill(size_t index)
{
    return { { "filmPhotoID", "P" + std::to_string(index + 1) },
        { "filmPhotoName", "剧照" + std::to_string(index + 1) },
        { "filmPhotoUrl", demoPicture("still" + std::to_string(index % 4 + 1) + ".png") },
        { "filmPhotoDescription", "" } };
}

// The record count is that of the whole list, not of the rows sent, so that the app can tell
// whether more pages follow.
Json demoPage(long long pageIndex, long long pageSize, size_t total)
{
    return { { "pageIndex", pageIndex }, { "pageSize", pageSize }, { "recordCount", total } };
}

// Rows [first, first + size) of a list of `total`.
std::pair<size_t, size_t> demoSlice(long long pageIndex, long long pageSize, size_t total)
{
    // Without this, page 0 would give a negative start, which turns into a huge number when cast
    // to size_t.
    if (pageIndex < 1 || pageSize < 1)
        return { 0, 0 };
    auto first = static_cast<size_t>((pageIndex - 1) * pageSize);
    // A page past the end is an empty range, not an error. With 35 films at 30 a page, page 2 is
    // [30, 35) and page 3 would start at 60, so it comes back as [35, 35).
    if (first >= total)
        return { total, total };
    return { first, std::min(total, first + static_cast<size_t>(pageSize)) };
}

struct DemoAd {
    const char* id;
    const char* name;
};
// The id goes into the link and the large picture's name, but the banner's number comes from the
// place in this table, so reordering the rows gives the advertisements other banners.
constexpr DemoAd demoAds[] = { { "A1", "周末观影季" }, { "A2", "新片抢先看" }, { "A3", "会员购票立减" } };

Json demoAd(size_t index, bool withDescription)
{
    // Both dates are counted from the demo clock's day, so an advertisement is always a week old
    // with 30 days left.
    Json ad { { "adID", demoAds[index].id }, { "siteID", "3" }, { "adName", demoAds[index].name },
        { "adPlatform", { "APP" } }, { "adType", { "1" } },
        { "adUrl", std::string("https://m.tulo.example/act/page/cinema-") + demoAds[index].id + ".html" },
        { "adSmallImage", demoPicture("banner" + std::to_string(index + 1) + ".png") },
        { "adMiddleImage", demoPicture("banner" + std::to_string(index + 1) + ".png") },
        { "adLargeImage", demoPicture(std::string("adlarge-") + demoAds[index].id + ".png") },
        { "adStartDate", DemoClock::day(-7) }, { "adEndDate", DemoClock::day(30) }, { "adExtend", "" } };
    // Only ad_get asks for the description; list rows go out without the field.
    if (withDescription)
        ad["adDescription"] = std::string("<p>") + demoAds[index].name + "：活动期间在途洛在线选座购票，"
            + DemoCinema::promotionRule() + "。</p><p><a href=\"https://m.tulo.example/act/page/cinema-"
            + demoAds[index].id + ".html\">查看活动规则</a></p>";
    return ad;
}

}

DEMO_CINEMA_METHOD(region_getList)
{
    Json list = Json::array();
    for (auto& city : demoCities)
        list.push_back({ { "regionID", city.id }, { "regionName", city.name }, { "regionLetter", city.letters },
            { "regionLevel", 2 }, { "regionHot", city.hot ? "1" : "0" },
            { "regionCode", std::string(city.id) == "2" ? "110000" : std::string("3") + city.id + "0000" },
            { "parentRegionCode", "" }, { "parentRegionID", "1" } });
    // The page size is far above the number of cities, which tells the app that everything is on
    // this one page.
    return { .data = { { "list", list }, { "page", demoPage(1, 100000, list.size()) } } };
}

DEMO_CINEMA_METHOD(region_getThreeLevel)
{
    auto coord = DemoJson::string(params, "coord");
    double latitude = 0, longitude = 0;
    if (std::sscanf(coord.c_str(), "%lf,%lf", &latitude, &longitude) != 2)
        return { .failReason = "坐标有误" };
    Json levels = Json::array();
    // A box of less than one degree either way, not a true distance: 39.5,116.0 counts as Beijing,
    // 38.5,116.4 does not.
    auto near = [&](double lat, double lng) { return std::abs(latitude - lat) < 1 && std::abs(longitude - lng) < 1; };
    // Any point in the box gets the same district. The city and district ids are those the film
    // lists and cinema rows use, so they can be sent back as they are.
    if (near(39.9, 116.4)) {
        levels.push_back({ { "regionID", "1" }, { "regionName", "北京" }, { "regionLevel", 1 } });
        levels.push_back({ { "regionID", "2" }, { "regionName", "北京市" }, { "regionLetter", "BJ" },
            { "regionLevel", 2 }, { "regionCode", "110000" } });
        levels.push_back({ { "regionID", "201" }, { "regionName", "东城区" }, { "regionLevel", 3 } });
    } else if (near(31.2, 121.4)) {
        levels.push_back({ { "regionID", "1" }, { "regionName", "上海" }, { "regionLevel", 1 } });
        levels.push_back({ { "regionID", "3" }, { "regionName", "上海市" }, { "regionLetter", "SH" },
            { "regionLevel", 2 }, { "regionCode", "310000" } });
        levels.push_back({ { "regionID", "301" }, { "regionName", "黄浦区" }, { "regionLevel", 3 } });
    } else {
        // Elsewhere the call still succeeds, but with the country alone: there is no level 2 entry
        // to take a city from.
        levels.push_back({ { "regionID", "1" }, { "regionName", "中国" }, { "regionLevel", 1 } });
    }
    return { .data = levels };
}

DEMO_CINEMA_METHOD(film_getList)
{
    auto films = demoFilms(
        DemoJson::text(params, "cityRegionID"), static_cast<int>(DemoJson::number(params, "filmShowStatus", 1)));
    // A cinema's page lists the films it shows, the same ones its showtimes and the film's cinemas name.
    auto cinema = DemoJson::text(params, "cinemaID");
    // The filter has to run before the slice, so that pages are full and the record count covers
    // only this cinema's films.
    if (!cinema.empty())
        std::erase_if(films, [&](const DemoFilm& film) {
            // Current films follow the cinema's own rule, so an unknown cinema id loses them all.
            // Coming films have no showtimes to agree with, and the first six are kept for
            // whatever cinema is named.
            return film.status == 1 ? !DemoCinema::cinemaShowsFilm(cinema, film.id) : film.index >= 6;
        });
    auto pageIndex = DemoJson::number(params, "pageIndex", 1);
    auto pageSize = DemoJson::number(params, "pageSize", 30);
    auto [first, last] = demoSlice(pageIndex, pageSize, films.size());
    auto member = demoActingMember(params);
    Json list = Json::array();
    for (auto index = first; index < last; ++index)
        list.push_back(demoFilmSummary(state, films[index], member));
    return { .data = { { "list", list }, { "page", demoPage(pageIndex, pageSize, films.size()) } } };
}

DEMO_CINEMA_METHOD(film_get)
{
    auto film = demoFilm(DemoJson::string(params, "filmID"));
    if (!film)
        return { .failReason = "影片不存在" };
    auto record = demoFilmSummary(state, *film, demoActingMember(params));
    // One film comes without its facts.
    if (film->id != "F1004") {
        // For F1004 these fields are left out altogether, not sent empty.
        record["filmDirector"] = "林远";
        record["filmActor"] = "陈星、王一舟、李沐";
        record["filmCategory"] = "剧情/冒险";
        record["filmCountry"] = "中国大陆";
        record["filmDuration"] = std::to_string(DemoCinema::filmMinutes(film->id));
    }
    record["filmCompany"] = "途洛影业";
    record["filmDescription"] = "《" + film->name
        + "》讲述了一群普通人在一个不平凡的夜晚相遇的故事。他们各自带着心事出发，却在旅途中发现了彼此的"
          "温暖与勇气。影片用细腻的镜头记录城市的灯火与人心的变化，带来一段笑中有泪的观影体验。";
    auto stills = demoStillCount(film->id);
    Json list = Json::array();
    for (size_t index = 0; index < std::min<size_t>(stills, 10); ++index)
        list.push_back(demoStill(index));
    // At most ten stills are sent along, but the count is the full one: F1001 has 10 rows here and
    // a record count of 30, and filmPhoto_getList serves the rest.
    record["filmPhotoList"] = { { "list", list }, { "page", demoPage(1, 10, stills) } };
    return { .data = record };
}

DEMO_CINEMA_METHOD(filmPhoto_getList)
{
    auto total = demoStillCount(DemoJson::string(params, "filmID"));
    auto pageIndex = DemoJson::number(params, "pageIndex", 1);
    // At this default F1001's 30 stills take two pages, of 28 and 2.
    auto pageSize = DemoJson::number(params, "pageSize", 28);
    auto [first, last] = demoSlice(pageIndex, pageSize, total);
    Json list = Json::array();
    for (auto index = first; index < last; ++index)
        list.push_back(demoStill(index));
    return { .data = { { "list", list }, { "page", demoPage(pageIndex, pageSize, total) } } };
}

DEMO_CINEMA_METHOD(filmFavorite_save)
{
    auto member = demoActingMember(params);
    auto filmID = DemoJson::string(params, "filmID");
    // A refusal is a normal answer with result 0, not a fail reason; cancelling does the same.
    if (member.empty() || !demoFilm(filmID))
        return { .data = { { "saveResult", 0 } } };
    // Indexing creates the member's entry as null on the first save, which is why it is made an
    // array next.
    auto& films = demoFavourites(state)[member];
    if (!films.is_array())
        films = Json::array();
    // Saving twice succeeds but keeps one entry. A duplicate would be counted twice by
    // demoFavouriteCount and listed twice.
    if (!demoIsFavourite(state, member, filmID))
        films.push_back(filmID);
    return { .data = { { "saveResult", 1 } } };
}

DEMO_CINEMA_METHOD(filmFavorite_cancel)
{
    auto member = demoActingMember(params);
    auto filmID = DemoJson::string(params, "filmID");
    // Unlike a repeated save, cancelling a film that is not a favourite answers 0.
    if (member.empty() || !demoIsFavourite(state, member, filmID))
        return { .data = { { "cancelResult", 0 } } };
    auto& films = demoFavourites(state)[member];
    // The others are copied over in their order, and a member who cancels the last one keeps an
    // empty array.
    Json kept = Json::array();
    for (auto& id : films)
        if (id != filmID)
            kept.push_back(id);
    films = kept;
    return { .data = { { "cancelResult", 1 } } };
}

DEMO_CINEMA_METHOD(filmFavorite_getList)
{
    auto member = demoActingMember(params);
    Json list = Json::array();
    auto& all = demoFavourites(state);
    // Rows come in the order they were saved, oldest first. An id that no longer names a film is
    // skipped, so the whole list is built before paging to get the right count.
    if (!member.empty() && all.contains(member))
        for (auto& id : all[member])
            if (auto film = demoFilm(id.get<std::string>()))
                list.push_back(demoFilmSummary(state, *film, member));
    auto pageIndex = DemoJson::number(params, "pageIndex", 1);
    auto pageSize = DemoJson::number(params, "pageSize", 10);
    auto [first, last] = demoSlice(pageIndex, pageSize, list.size());
    Json page = Json::array();
    for (auto index = first; index < last; ++index)
        page.push_back(list[index]);
    return { .data = { { "list", page }, { "page", demoPage(pageIndex, pageSize, list.size()) } } };
}

DEMO_CINEMA_METHOD(ad_getList)
{
    Json list = Json::array();
    for (size_t index = 0; index < std::size(demoAds); ++index)
        list.push_back(demoAd(index, false));
    return { .data = { { "list", list }, { "page", demoPage(1, 10, list.size()) } } };
}

DEMO_CINEMA_METHOD(ad_get)
{
    auto adID = DemoJson::string(params, "adID");
    for (size_t index = 0; index < std::size(demoAds); ++index)
        if (adID == demoAds[index].id)
            return { .data = demoAd(index, true) };
    return { .failReason = "广告不存在" };
}

// The index is added to 95, so F1001 runs 95 minutes and F1035 runs 129. F1004 and unknown ids get
// 120, so a caller always has a usable length.
int DemoCinema::filmMinutes(const std::string& filmID)
{
    // One film's page comes without its facts.
    for (const auto* city : { "2", "3" })
        for (int status : { 1, 2 })
            for (const auto& film : demoFilms(city, status))
                if (film.id == filmID && film.id != "F1004")
                    return 95 + static_cast<int>(film.index);
    return 120;
}

// An unknown or empty id gives an empty name, as for a showtime that was listed without a film.
std::string DemoCinema::filmName(const std::string& filmID)
{
    for (const auto* city : { "2", "3" }) {
        for (int status : { 1, 2 }) {
            for (const auto& film : demoFilms(city, status)) {
                if (film.id == filmID)
                    return film.name;
            }
        }
    }
    return {};
}

Json DemoCinema::showFormats(const std::string& filmID)
{
    auto film = demoFilm(filmID);
    // With no known film the answer is 3D, which demoShowtime still narrows to what the cinema's
    // halls project, leaving 2D where they have no 3D.
    return film ? demoFilmFormats(*film) : Json::array({ "3" });
}

std::string DemoCinema::showFormatName(const Json& formats)
{
    auto holds
        = [&](const char* code) { return std::find(formats.begin(), formats.end(), Json(code)) != formats.end(); };
    // IMAX is tested first because it can be joined with 3D. The order of the codes does not
    // matter, and an empty array falls through to 2D.
    if (holds("4"))
        return holds("3") ? "国语IMAX 3D" : "国语IMAX";
    return holds("3") ? "国语3D" : "国语2D";
}

// A coming film, or one of another city, gives nothing. The first film's index is 0, so callers
// must test the optional itself and not its value.
std::optional<size_t> DemoCinema::nowShowingIndex(const std::string& cityID, const std::string& filmID)
{
    for (const auto& film : demoFilms(cityID, 1))
        if (film.id == filmID)
            return film.index;
    return std::nullopt;
}
