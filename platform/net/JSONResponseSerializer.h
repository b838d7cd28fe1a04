#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/core/Result.h"

#include <set>
#include <string>

struct NSHTTPURLResponse;

// Reads a reply as JSON. A status outside 200 to 299 fails with the status (HttpStatus, code = status); a
// content type outside the acceptable ones, an empty body, or a body that is not a JSON object or array fails
// as a bad reply. An empty 2xx reply is a failure, never an empty success.
class JSONResponseSerializer final : public NSObject {
    TULO_OBJECT(JSONResponseSerializer, NSObject)
public:
    static Ref<JSONResponseSerializer> serializer();

    // The JSON types and the text types the store's servers label JSON replies with.
    std::set<std::string> acceptableContentTypes { "application/json", "text/json", "text/javascript", "text/html",
        "text/plain" };

    Result<Json> responseObjectForResponse(const NSHTTPURLResponse& response, const std::string& data) const;
};
