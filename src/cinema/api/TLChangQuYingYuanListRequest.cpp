/*
 * Builds the signed parameters for one page of cinemas from a TLYingYuanListParam that the
 * constructor creates.
 */
#include "src/cinema/api/TLChangQuYingYuanListRequest.h"

#include "src/cinema/api/TLYingYuanListRequest.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLChangQuYingYuanListRequest, TULO_PROPERTY(param))

TLChangQuYingYuanListRequest::TLChangQuYingYuanListRequest()
    : param(std::make_shared<TLYingYuanListParam>())
{
}

Json TLChangQuYingYuanListRequest::getDicParam()
{
    method = "cinema_getOftenGoList";
    // param is public and may have been set to null; a fresh one then supplies its default values.
    auto query = param ? param : std::make_shared<TLYingYuanListParam>();
    Json parameters { { "pageIndex", query->pageIndex }, { "pageSize", query->pageSize }, { "userID", userID(" ") },
        { "coord", query->coord } };
    // Without a film the key is left out altogether, not sent as "".
    if (!query->filmID.empty())
        parameters["filmID"] = query->filmID;
    return getReqSgin(parameters);
}
