/*
 * Builds the signed parameters for the city list and for the lookup of a point's regions.
 */
#include "src/cinema/api/TLCityListRequest.h"

#include "src/cinema/api/TLCityListItem.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

#include <cstdio>

TULO_REGISTER_CLASS(TLCityListRequest)
TULO_REGISTER_CLASS(TLCityDetailRequest)

TLCityListRequest::TLCityListRequest()
    : param(std::make_shared<TLCityListParam>())
{
}

Json TLCityListRequest::getDicParam()
{
    method = "region_getList";
    // A param set to null asks for level 0.
    return getReqSgin({ { "regionLevel", param ? param->regionLevel : 0 }, { "pageIndex", "1" },
        { "pageSize", "100000" }, { "versionNo", "1.0" } });
}

Json TLCityDetailRequest::getDicParam()
{
    method = "region_getThreeLevel";
    return getReqSgin({ { "coord", coordText(location) } });
}

std::string TLCityDetailRequest::coordText(const CLLocationCoordinate2D& point)
{
    // The longest text for a valid position, such as "-90.000000,-180.000000", has 22 characters;
    // snprintf would cut a longer one at the buffer's end.
    char text[64];
    std::snprintf(text, sizeof text, "%.6f,%.6f", point.latitude, point.longitude);
    return text;
}
