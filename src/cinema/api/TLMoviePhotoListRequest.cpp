/*
 * Builds the paged queries for a film's stills and its trailers, which differ in the method name.
 */
#include "src/cinema/api/TLMoviePhotoListRequest.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMoviePhotoListRequest, TULO_PROPERTY(pageNum), TULO_PROPERTY(pageSize), TULO_PROPERTY(filmId))
TULO_REGISTER_CLASS(
    TLMovieYuLanPianListRequest, TULO_PROPERTY(pageIndex), TULO_PROPERTY(pageSize), TULO_PROPERTY(filmID))

Json TLMoviePhotoListRequest::getDicParam()
{
    method = "filmPhoto_getList";
    // The keys differ from the fields pageNum and filmId, so renaming a field must leave its key
    // as it is.
    return getReqSgin({ { "pageIndex", pageNum }, { "pageSize", pageSize }, { "filmID", filmId } });
}

Json TLMovieYuLanPianListRequest::getDicParam()
{
    method = "filmPreview_getList";
    return getReqSgin({ { "pageIndex", pageIndex }, { "pageSize", pageSize }, { "filmID", filmID } });
}
