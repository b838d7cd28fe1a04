/*
 * Builds the showtime query and the voucher query, which send the same four parameters under
 * different method names.
 */
#include "src/cinema/api/TLPaiqiListRequest.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLPaiqiListRequest, TULO_PROPERTY(pageIndex), TULO_PROPERTY(pageSize), TULO_PROPERTY(cinemaID),
    TULO_PROPERTY(filmID))
TULO_REGISTER_CLASS(TLYingPiaoListRequest, TULO_PROPERTY(pageIndex), TULO_PROPERTY(pageSize), TULO_PROPERTY(cinemaID),
    TULO_PROPERTY(filmID))

Json TLPaiqiListRequest::getDicParam()
{
    method = "foretell_getList";
    // Both IDs go out as they stand, with no check here, so the caller has to set the cinema
    // first.
    return getReqSgin(
        { { "pageIndex", pageIndex }, { "pageSize", pageSize }, { "cinemaID", cinemaID }, { "filmID", filmID } });
}

Json TLYingPiaoListRequest::getDicParam()
{
    method = "ticket_getList";
    return getReqSgin(
        { { "pageIndex", pageIndex }, { "pageSize", pageSize }, { "cinemaID", cinemaID }, { "filmID", filmID } });
}
