/*
 * Checks a reply's status, content type, emptiness and JSON shape in that order; the first check
 * that fails decides the error.
 */
#include "platform/net/JSONResponseSerializer.h"

#include "platform/core/Registration.h"
#include "platform/net/NSHTTPURLResponse.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(JSONResponseSerializer)

Ref<JSONResponseSerializer> JSONResponseSerializer::serializer() { return std::make_shared<JSONResponseSerializer>(); }

Result<Json> JSONResponseSerializer::responseObjectForResponse(
    const NSHTTPURLResponse& response, const std::string& data) const
{
    int status = response.statusCode;
    if (status < 200 || status > 299)
        return Error { ErrorKind::HttpStatus, "The server answered with status " + std::to_string(status) + ".",
            status };
    // An exact lookup in the set: a type that differs only in case is refused.
    if (!acceptableContentTypes.contains(response.MIMEType))
        return Error { ErrorKind::BadReply, "The reply is not of an acceptable content type.", status };
    if (data.empty())
        return Error { ErrorKind::BadReply, "The reply is empty.", status };
    auto parsed = JsonDescription::parse(data);
    // Valid JSON may be a bare value: 42 parses but is refused, so a success is an object or
    // array.
    if (!parsed || !(parsed->is_object() || parsed->is_array()))
        return Error { ErrorKind::BadReply, "The reply is not a JSON object or array.", status };
    return std::move(*parsed);
}
