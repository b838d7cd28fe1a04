/*
 * Builds the film query and the two requests that set and clear a user's favourite mark, and
 * judges the replies to those two through MovieFavorite::isDone.
 */
#include "src/cinema/api/TLMovieDetailRequest.h"

#include "src/cinema/api/JSON.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMovieDetailRequest, TULO_PROPERTY(filmId))
TULO_REGISTER_CLASS(TLSaveFavoriteMovieRequest, TULO_PROPERTY(filmID))
TULO_REGISTER_CLASS(TLCancelFavoriteMovieRequest, TULO_PROPERTY(filmID))

Json TLMovieDetailRequest::getDicParam()
{
    method = "film_get";
    return getReqSgin({ { "filmID", filmId }, { "userID", userID("") } });
}

Json TLSaveFavoriteMovieRequest::getDicParam()
{
    method = "filmFavorite_save";
    return getReqSgin({ { "filmID", filmID }, { "userID", userID(" ") } });
}

Json TLCancelFavoriteMovieRequest::getDicParam()
{
    method = "filmFavorite_cancel";
    return getReqSgin({ { "filmID", filmID }, { "userID", userID(" ") } });
}

namespace MovieFavorite {

bool isDone(const Json& reply, const char* resultKey)
{
    if (JSON::tlfunStringForKey(reply, "isSuccess") != "Y")
        return false;
    // The data is JSON text inside the JSON reply, so it is decoded a second time; text that does
    // not parse becomes null. With the key "saveResult", the text {"saveResult":1} gives true. The
    // is_object test is needed because value throws on anything but a dictionary.
    auto data = reply.is_object() ? reply.value("data", Json()) : Json();
    auto decoded = data.is_string() ? JsonDescription::parse(data.get<std::string>()).value_or(Json()) : Json();
    return JsonField::intValue(decoded, resultKey) == 1;
}

}
