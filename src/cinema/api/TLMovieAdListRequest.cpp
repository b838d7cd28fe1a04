/*
 * Builds the parameters of the two advertisement queries: each getDicParam first sets the service
 * method's name, then passes its fields to the inherited getReqSgin and returns what that gives.
 */
#include "src/cinema/api/TLMovieAdListRequest.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMovieAdListRequest, TULO_PROPERTY(pageIndex), TULO_PROPERTY(pageSize), TULO_PROPERTY(adType))
TULO_REGISTER_CLASS(TLMovieAdDetailRequest, TULO_PROPERTY(adID))

Json TLMovieAdListRequest::getDicParam()
{
    method = "ad_getList";
    return getReqSgin({ { "pageIndex", pageIndex }, { "pageSize", pageSize }, { "adType", adType } });
}

Json TLMovieAdDetailRequest::getDicParam()
{
    method = "ad_get";
    return getReqSgin({ { "adID", adID } });
}
