/*
 * Builds two variants of one film list query. filmListParameters turns a TLMovieHomeParam into the
 * four shared parameters; one request then adds the user, the other the cinema.
 */
#include "src/cinema/api/TLMovieHomePageRequest.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMovieHomeParam, TULO_PROPERTY(cityRegionID), TULO_PROPERTY(filmShowStatus),
    TULO_PROPERTY(pageNum), TULO_PROPERTY(pageSize), TULO_PROPERTY(userID), TULO_PROPERTY(cinemaID))
TULO_REGISTER_CLASS(TLMovieHomePageRequest, TULO_PROPERTY(param))
TULO_REGISTER_CLASS(TLMovieListRequest, TULO_PROPERTY(param))

namespace {

Json filmListParameters(const Ref<TLMovieHomeParam>& param)
{
    // A null param is replaced by a fresh one, so page, size and status go out as 0 and the query
    // is still built.
    auto query = param ? param : std::make_shared<TLMovieHomeParam>();
    return { { "pageIndex", query->pageNum }, { "pageSize", query->pageSize }, { "cityRegionID", query->cityRegionID },
        { "filmShowStatus", query->filmShowStatus } };
}

}

TLMovieHomePageRequest::TLMovieHomePageRequest()
    : param(std::make_shared<TLMovieHomeParam>())
{
}

Json TLMovieHomePageRequest::getDicParam()
{
    method = "film_getList";
    auto parameters = filmListParameters(param);
    parameters["userID"] = userID("");
    return getReqSgin(parameters);
}

TLMovieListRequest::TLMovieListRequest()
    : param(std::make_shared<TLMovieHomeParam>())
{
}

Json TLMovieListRequest::getDicParam()
{
    method = "film_getList";
    auto parameters = filmListParameters(param);
    // Tested again because the helper replaces a null param only in its own local variable; the
    // member stays null.
    parameters["cinemaID"] = param ? param->cinemaID : std::string();
    return getReqSgin(parameters);
}
