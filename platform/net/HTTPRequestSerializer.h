#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/core/Result.h"
#include "platform/net/HTTPHeaders.h"
#include "platform/net/NSURLRequest.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

class MultipartFormData;

// Turns a method, a URL and parameters into a request: the parameters go into the query for GET, HEAD and
// DELETE and into a URL-encoded body otherwise. Its header fields and time-out go into every request it makes.
class HTTPRequestSerializer : public NSObject {
    TULO_OBJECT(HTTPRequestSerializer, NSObject)
public:
    static Ref<HTTPRequestSerializer> serializer();

    double timeoutInterval { 60 }; // Seconds.

    const HTTPHeaders& HTTPRequestHeaders() const { return _headers; }
    // Sets a header field of every request; nothing removes it.
    void setValue(const std::optional<std::string>& value, const std::string& field);
    std::optional<std::string> valueForHTTPHeaderField(const std::string& field) const;

    // Fails for a URL that is not http or https, and for parameters that are neither an object nor null.
    Result<NSURLRequest> requestWithMethod(
        const std::string& method, const std::string& URL, const Json& parameters) const;
    // A multipart body: one text part per parameter, then what the block appends. Fails as above, or when the
    // block appended a part that could not be read.
    Result<NSURLRequest> multipartFormRequestWithMethod(const std::string& method, const std::string& URL,
        const Json& parameters, const std::function<void(MultipartFormData&)>& block) const;

    // "key=value&..." of an object's members in key order; nested objects as key[member], arrays as key[],
    // null as the key alone. Keys and values are percent-escaped so that none can split or add a parameter.
    static std::string queryStringFromParameters(const Json& parameters);

protected:
    // The body a method that carries its parameters in the body sends, and that body's content type.
    virtual Result<std::pair<std::string, std::string>> bodyForParameters(const Json& parameters) const;

private:
    HTTPHeaders _headers;
};
