/*
 * Builds request values from a method, a URL and JSON parameters; nothing is sent here. Nested
 * parameters are first flattened into key and value pairs, which then become a query, a
 * URL-encoded body or multipart text parts. Both request builders check the URL and parameters
 * first and report bad input as an error result. Header fields and the time-out are read from the
 * serializer at each build, so a change affects only requests built later.
 */
#include "platform/net/HTTPRequestSerializer.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/net/MultipartFormData.h"
#include "platform/net/ParsedURL.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(HTTPRequestSerializer)

namespace {

// Brackets, '&', '=' and '%' are outside the allowed set, so a[b] goes out as a%5Bb%5D, while '/'
// and '?' stay readable.
std::string escapeQueryComponent(std::string_view text)
{
    static const auto allowed = Text::AllowedCharacters::alphanumerics().adding("-._~/?");
    return Text::percentEscape(text, allowed);
}

// Walks the value depth first and appends one pair per leaf, with keys still unescaped. For
// {"a":{"b":[1,2]}} the key grows from a to a[b] to a[b][], giving two pairs with that last key.
// An empty object or array has no leaves and so leaves no trace.
void appendPairs(
    const std::string& key, const Json& value, std::vector<std::pair<std::string, std::optional<std::string>>>& pairs)
{
    if (value.is_object()) {
        for (const auto& [member, memberValue] : value.items())
            appendPairs(key.empty() ? member : key + "[" + member + "]", memberValue, pairs);
    } else if (value.is_array()) {
        for (const auto& element : value)
            appendPairs(key + "[]", element, pairs);
    } else if (value.is_null()) {
        // No value is kept apart from an empty one: the query writes key for null but key= for an
        // empty string.
        pairs.emplace_back(key, std::nullopt);
    } else {
        pairs.emplace_back(key, JsonDescription::describe(value));
    }
}

// The comparison is case-sensitive, so "get" would take the body path.
bool carriesParametersInURI(const std::string& method)
{
    return method == "GET" || method == "HEAD" || method == "DELETE";
}

}

Ref<HTTPRequestSerializer> HTTPRequestSerializer::serializer() { return std::make_shared<HTTPRequestSerializer>(); }

// Passing nullopt removes the field from later requests.
void HTTPRequestSerializer::setValue(const std::optional<std::string>& value, const std::string& field)
{
    if (value)
        _headers.set(field, *value);
    else
        _headers.remove(field);
}

std::optional<std::string> HTTPRequestSerializer::valueForHTTPHeaderField(const std::string& field) const
{
    return _headers.value(field);
}

std::string HTTPRequestSerializer::queryStringFromParameters(const Json& parameters)
{
    if (!parameters.is_object())
        return {};
    std::vector<std::pair<std::string, std::optional<std::string>>> pairs;
    appendPairs({}, parameters, pairs);
    std::string query;
    for (const auto& [key, value] : pairs) {
        if (!query.empty())
            query += '&';
        query += escapeQueryComponent(key);
        if (value)
            query += "=" + escapeQueryComponent(*value);
    }
    return query;
}

// Null yields an empty content type, which tells requestWithMethod to set none; an empty object
// still yields the form type with an empty body.
Result<std::pair<std::string, std::string>> HTTPRequestSerializer::bodyForParameters(const Json& parameters) const
{
    if (parameters.is_null())
        return std::pair<std::string, std::string> {};
    if (!parameters.is_object())
        return Error { ErrorKind::InvalidInput, "The parameters are not a dictionary.", 0 };
    return std::pair<std::string, std::string> { queryStringFromParameters(parameters),
        "application/x-www-form-urlencoded" };
}

Result<NSURLRequest> HTTPRequestSerializer::requestWithMethod(
    const std::string& method, const std::string& URL, const Json& parameters) const
{
    auto url = ParsedURL::shared(URL);
    if (!url || !url->isHTTP())
        return Error { ErrorKind::InvalidInput, "Not an http or https URL.", 0 };
    NSURLRequest request;
    request.URL = URL;
    request.HTTPMethod = method;
    request.allHTTPHeaderFields = _headers;
    request.timeoutInterval = timeoutInterval;
    if (carriesParametersInURI(method)) {
        // Checked here because queryStringFromParameters returns an empty string for an array or a
        // number, which would drop the parameters silently.
        if (!parameters.is_null() && !parameters.is_object())
            return Error { ErrorKind::InvalidInput, "The parameters are not a dictionary.", 0 };
        auto query = queryStringFromParameters(parameters);
        // A URL ending in ?x=1 with the parameter y=2 ends in ?x=1&y=2.
        if (!query.empty())
            request.URL += (url->query ? "&" : "?") + query;
        return request;
    }
    auto body = bodyForParameters(parameters);
    if (!body)
        return body.error();
    request.HTTPBody = std::move(body->first);
    // A Content-Type set through setValue wins over the body's default.
    if (!body->second.empty() && !request.allHTTPHeaderFields.contains("Content-Type"))
        request.allHTTPHeaderFields.set("Content-Type", body->second);
    return request;
}

Result<NSURLRequest> HTTPRequestSerializer::multipartFormRequestWithMethod(const std::string& method,
    const std::string& URL, const Json& parameters, const std::function<void(MultipartFormData&)>& block) const
{
    auto url = ParsedURL::shared(URL);
    if (!url || !url->isHTTP())
        return Error { ErrorKind::InvalidInput, "Not an http or https URL.", 0 };
    if (!parameters.is_null() && !parameters.is_object())
        return Error { ErrorKind::InvalidInput, "The parameters are not a dictionary.", 0 };
    MultipartFormData formData;
    if (parameters.is_object()) {
        std::vector<std::pair<std::string, std::optional<std::string>>> pairs;
        appendPairs({}, parameters, pairs);
        // Multipart has no form for a key without a value, so null becomes an empty part.
        for (const auto& [key, value] : pairs)
            formData.appendPartWithFormData(value.value_or(""), key);
    }
    if (block)
        block(formData);
    // Read only after the block has run, so that failures from its parts are caught too.
    if (formData.error())
        return *formData.error();
    NSURLRequest request;
    request.URL = URL;
    request.HTTPMethod = method;
    request.allHTTPHeaderFields = _headers;
    request.timeoutInterval = timeoutInterval;
    request.HTTPBody = formData.body();
    // Replaces any Content-Type set on the serializer, since a multipart type must name the
    // boundary its body uses.
    request.allHTTPHeaderFields.set("Content-Type", formData.contentType());
    return request;
}
