/*
 * Builds the parameters of the two cinema list queries, by city and by nearness. Both requests
 * share cinemaListParameters() for page, position and film, then pass the result through
 * getReqSgin(); the city query adds its region id in between.
 */
#include "src/cinema/api/TLYingYuanListRequest.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLYingYuanListParam, TULO_PROPERTY(pageIndex), TULO_PROPERTY(pageSize), TULO_PROPERTY(cityRegionID),
    TULO_PROPERTY(coord), TULO_PROPERTY(filmID), TULO_PROPERTY(userID))
TULO_REGISTER_CLASS(TLYingYuanListRequest, TULO_PROPERTY(param))
TULO_REGISTER_CLASS(TLNearByYingYuanListRequest, TULO_PROPERTY(param))

namespace {

// The page and the position and film where there are any.
Json cinemaListParameters(const Ref<TLYingYuanListParam>& param)
{
    // A param reset to null is replaced by a default one, so the query then carries page 0 and
    // size 0 and neither position nor film.
    auto query = param ? param : std::make_shared<TLYingYuanListParam>();
    Json parameters { { "pageIndex", query->pageIndex }, { "pageSize", query->pageSize } };
    if (!query->coord.empty())
        parameters["coord"] = query->coord;
    if (!query->filmID.empty())
        parameters["filmID"] = query->filmID;
    return parameters;
}

}

// The param exists from construction on, so a caller can fill in its fields without creating one.
TLYingYuanListRequest::TLYingYuanListRequest()
    : param(std::make_shared<TLYingYuanListParam>())
{
}

Json TLYingYuanListRequest::getDicParam()
{
    method = "cinema_getList";
    auto parameters = cinemaListParameters(param);
    // FIXME: a caller without a city sends "" (every caller sets one).
    parameters["cityRegionID"] = param ? param->cityRegionID : std::string();
    return getReqSgin(parameters);
}

TLNearByYingYuanListRequest::TLNearByYingYuanListRequest()
    : param(std::make_shared<TLYingYuanListParam>())
{
}

Json TLNearByYingYuanListRequest::getDicParam()
{
    method = "cinema_getNearList";
    return getReqSgin(cinemaListParameters(param));
}
