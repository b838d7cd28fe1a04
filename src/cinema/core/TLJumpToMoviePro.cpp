/*
 * Turns the name of a web page and its query into a cinema screen on the given navigation stack.
 * goToMovie keeps the three inputs in members, and pushScreenOfPage reads them to set the city and
 * push the matching screen. Except for the film list, it then requests the site settings and
 * starts the location service. The settings reply arrives later in requestFinished, which writes
 * it to the user defaults. Each new call overwrites the members and replaces the request of the
 * one before.
 */
#include "src/cinema/core/TLJumpToMoviePro.h"

#include "src/cinema/api/JSON.h"
#include "src/cinema/api/TLSiteConfigGetRequest.h"
#include "src/cinema/core/MovieLocation.h"
#include "src/cinema/core/MovieScreens.h"
#include "src/cinema/core/TLBaseMovieVC.h"
#include "src/cinema/core/TLMovieTabBarC.h"
#include "src/foundation/TLBTool.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <mutex>
#include <optional>

TULO_REGISTER_CLASS(TLJumpToMoviePro, TULO_SHARED([] { return TLJumpToMoviePro::shareMoviePro(); }),
    TULO_CLASS_METHOD("shareMoviePro", [](const Values&) { return Value(TLJumpToMoviePro::shareMoviePro()); }),
    TULO_METHOD("goToMovie:type:param:", [](TLJumpToMoviePro& entry, const Values& arguments) -> Value {
        // Arguments left out by a call by name become a null navigation, an empty type and a null
        // query. A type that is not text is also taken as empty and matches no page.
        auto navigation = arguments.size() > 0 ? arguments[0].objectAs<UINavigationController>() : nullptr;
        auto type = arguments.size() > 1 ? arguments[1].jsonOr(Json()) : Json();
        auto query = arguments.size() > 2 ? arguments[2].jsonOr(Json()) : Json();
        entry.goToMovie(navigation, type.is_string() ? type.get<std::string>() : std::string(), query);
        return {};
    }))

namespace {

// A query value as text; nothing when the page does not give it.
std::optional<std::string> entryQueryText(const Json& query, const char* key)
{
    if (!query.is_object())
        return std::nullopt;
    auto found = query.find(key);
    if (found == query.end() || found->is_null())
        return std::nullopt;
    // A value that is not text, such as a number given as the city ID, is taken in its described
    // form instead of being dropped.
    return found->is_string() ? found->get<std::string>() : JsonDescription::describe(*found);
}

// An escaped query value decoded as UTF-8; a text that does not decode stays as it came.
std::optional<std::string> entryDecodedText(const Json& query, const char* key)
{
    auto raw = entryQueryText(query, key);
    if (!raw)
        return std::nullopt;
    return Text::percentUnescape(*raw).value_or(*raw);
}

// A missing text becomes an empty Value, which keeps it apart from a text that is present but
// empty.
Value entryValue(const std::optional<std::string>& text) { return text ? Value(*text) : Value(); }

}

Ref<TLJumpToMoviePro> TLJumpToMoviePro::shareMoviePro()
{
    static std::once_flag once;
    static Ref<TLJumpToMoviePro> shared;
    // The first caller builds the instance, and callers arriving at the same time wait for it, so
    // there is just one.
    std::call_once(once, [] { shared = std::make_shared<TLJumpToMoviePro>(); });
    return shared;
}

void TLJumpToMoviePro::goToMovie(
    const Ref<UINavigationController>& navigation, const std::string& type, const Json& query)
{
    // The member is weak, so this long-lived shared object does not keep a closed navigation stack
    // alive.
    nav = navigation;
    // A query that is no object becomes an empty one, and each lookup then finds nothing.
    param = query.is_object() ? query : Json::object();
    typeUrl = type;
    // The push comes first because it also puts the page's city in place and marks the location as
    // not found, before sendLocation starts the service. An unknown page name pushes nothing, but
    // the settings and the location are still requested.
    pushScreenOfPage();
    if (typeUrl == "film_list.html")
        return;
    loadSiteConfig();
    MovieLocation::sendLocation();
}

void TLJumpToMoviePro::pushScreenOfPage()
{
    auto navigation = nav.lock();
    if (!navigation)
        return;
    if (typeUrl == "film_list.html") {
        auto root = std::make_shared<TLMovieTabBarC>();
        root->prop27 = "主页";
        navigation->pushViewController(root, true);
        return;
    }
    if (typeUrl == "film_detail.html") {
        // The city is set before the screen is made, so the screen starts with the page's city. A
        // page without a cityId sets an empty region ID.
        MovieLocation::useCityOfWebPage(entryQueryText(param, "cityId").value_or(""), std::nullopt);
        MovieScreens::push(navigation, "TLMovieDetailVC",
            { { "firmId", entryValue(entryQueryText(param, "filmId")) }, { "fromVc", Value(2LL) },
                { "fromWap", Value(true) } });
        return;
    }
    if (typeUrl == "film_cinemalist.html") {
        // Unlike the film detail page, a missing city name is passed as an empty text here, so the
        // region name is assigned either way.
        MovieLocation::useCityOfWebPage(
            entryQueryText(param, "cityId").value_or(""), entryDecodedText(param, "cityName").value_or(""));
        auto filmId = entryQueryText(param, "filmId");
        // The film decides the screen: without a filmId the plain cinema screen opens, with one
        // the film's record is built and handed to the choosing screen.
        if (!filmId) {
            MovieScreens::push(navigation, "TLYingYuanVC", { { "fromWap", Value(true) } });
            return;
        }
        auto score = entryQueryText(param, "filmScore");
        auto film = MovieScreens::make("TLMovieDetailItem",
            { { "filmID", Value(*filmId) }, { "filmSmallPhoto", entryValue(entryQueryText(param, "smallImage")) },
                { "filmGrade", Value(score ? std::strtod(score->c_str(), nullptr) : 0.0) },
                { "filmName", entryValue(entryDecodedText(param, "filmName")) } });
        // When the record's class is not registered the screen is still pushed, with an empty
        // film.
        MovieScreens::push(navigation, "TLChooseMovieVC",
            { { "fromWap", Value(true) }, { "filmDetail", film ? Value(film) : Value() } });
        return;
    }
    if (typeUrl == "film_cinema_detail.html") {
        MovieLocation::useCityOfWebPage(entryQueryText(param, "cityId").value_or(""), std::nullopt);
        MovieScreens::push(navigation, "TLYingYuanDetailVC",
            { { "fromWap", Value(true) }, { "cinemaId", entryValue(entryQueryText(param, "cinemaId")) },
                { "cinemaName", entryValue(entryDecodedText(param, "cinemaName")) } });
    }
}

void TLJumpToMoviePro::loadSiteConfig()
{
    // The defaults are written only while no saved copy exists; otherwise the values already in
    // the user defaults stay until the reply comes.
    if (!TLBaseMovieVC::getDataInFileName(TLSiteConfigGetRequest::savedCopyName))
        TLBTool::setNSUserDefaultsValue(
            TLSiteConfigGetRequest::defaultSettings(), TLSiteConfigGetRequest::userDefaultsKey);
    // Cancelling the earlier request first keeps two quick entries from leaving two loads running.
    if (requestSiteConfig) {
        requestSiteConfig->cancelRequest();
        requestSiteConfig = nullptr;
    }
    requestSiteConfig = std::make_shared<TLSiteConfigGetRequest>();
    requestSiteConfig->startFor(std::static_pointer_cast<TLFMovieRequestOwner>(self<TLJumpToMoviePro>()));
}

void TLJumpToMoviePro::requestFinished(const Json& result, TLFMovieBaseReq& request)
{
    request.isLoading = false;
    if (request.method != "site_Config_get")
        return;
    // A reply without usable settings leaves the stored ones as they are.
    if (auto settings = TLSiteConfigGetRequest::settingsFromReply(result))
        TLBTool::setNSUserDefaultsValue(*settings, TLSiteConfigGetRequest::userDefaultsKey);
}

// No setting is touched on failure, so the defaults or the earlier values stay in use.
void TLJumpToMoviePro::requestFail(const Json&, TLFMovieBaseReq& request) { request.isLoading = false; }
