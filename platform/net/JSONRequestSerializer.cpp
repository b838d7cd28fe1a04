/*
 * Supplies the body text and its content type as a pair, in place of the base serializer's
 * encoding.
 */
#include "platform/net/JSONRequestSerializer.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(JSONRequestSerializer)

Ref<JSONRequestSerializer> JSONRequestSerializer::serializer() { return std::make_shared<JSONRequestSerializer>(); }

Result<std::pair<std::string, std::string>> JSONRequestSerializer::bodyForParameters(const Json& parameters) const
{
    // Only null gives two empty strings; an empty object still becomes JSON text.
    if (parameters.is_null())
        return std::pair<std::string, std::string> {};
    return std::pair<std::string, std::string> { JsonDescription::jsonText(parameters), "application/json" };
}
