/*
 * Turns one queued send's type and parameters into its final address: the setter picks what goes
 * into the query, combinationURL writes the pairs and queryText gives each value its text.
 */
#include "src/network/TLFRequestParam.h"

#include "src/foundation/TuloJSON.h"
#include "src/network/TLFFIleModel.h"

#include "platform/core/Registration.h"
#include "platform/net/FormEncoding.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFRequestParam)

namespace {

// The query text of one value: containers as their pretty JSON text (the empty text when it cannot be
// written), anything else as its description.
std::string queryText(const Json& value)
{
    if (value.is_object() || value.is_array())
        return TuloJSON::prettyJSONString(value).value_or("");
    return JsonDescription::describe(value);
}

}

// Reads enumTypeReq and dicParam as they stand at the call; changing either afterwards leaves the
// stored URL as it was.
void TLFRequestParam::setStrRequestURL(std::string_view url)
{
    switch (enumTypeReq) {
    case 2: {
        // Null parameters give the empty text, so the query ends in "body=" and not in a JSON
        // null.
        auto body = dicParam.is_null() ? std::string() : TuloJSON::prettyJSONString(dicParam).value_or("");
        _strRequestURL = combinationURL(url, Json { { "body", body } });
        break;
    }
    case 1:
        _strRequestURL = combinationURL(url, dicParam);
        break;
    default:
        _strRequestURL = url;
        break;
    }
}

std::string TLFRequestParam::combinationURL(std::string_view url, const Json& parameters)
{
    std::string result(url);
    // Null or an array has no keys to write, so the URL comes back without even a "?".
    if (!parameters.is_object())
        return result;
    bool isFirst = true;
    for (const auto& [key, value] : parameters.items()) {
        result.append(isFirst ? "?" : "&")
            .append(FormEncoding::escape(key))
            .append("=")
            .append(FormEncoding::escape(queryText(value)));
        isFirst = false;
    }
    return result;
}
