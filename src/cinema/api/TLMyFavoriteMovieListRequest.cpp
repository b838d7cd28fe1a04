/*
 * Builds the query for one page of a user's favourite films.
 */
#include "src/cinema/api/TLMyFavoriteMovieListRequest.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(
    TLMyFavoriteMovieListRequest, TULO_PROPERTY(pageIndex), TULO_PROPERTY(pageSize), TULO_PROPERTY(userID))

Json TLMyFavoriteMovieListRequest::getDicParam()
{
    method = "filmFavorite_getList";
    // The call is qualified because the text field userID hides the inherited method of that name;
    // unqualified it would not compile.
    return getReqSgin(
        { { "pageIndex", pageIndex }, { "pageSize", pageSize }, { "userID", TLFMovieBaseReq::userID(" ") } });
}
