#include "src/foundation/TuloJSON.h"

#include <nlohmann/json.hpp>

namespace TuloJSON {

namespace {

    bool isContainer(const Json& value) { return value.is_object() || value.is_array(); }

    // The platform writer's pretty form: two spaces a level and " : " between a key and its value.
    void writePretty(const Json& value, int level, std::string& text)
    {
        if (!isContainer(value) || value.empty()) {
            text += value.dump();
            return;
        }
        std::string indent(static_cast<size_t>(level + 1) * 2, ' ');
        bool isObject = value.is_object();
        text += isObject ? "{\n" : "[\n";
        bool isFirst = true;
        for (auto item = value.begin(); item != value.end(); ++item) {
            if (!isFirst)
                text += ",\n";
            isFirst = false;
            text += indent;
            if (isObject)
                text += Json(item.key()).dump() + " : ";
            writePretty(item.value(), level + 1, text);
        }
        text += "\n" + std::string(static_cast<size_t>(level) * 2, ' ') + (isObject ? "}" : "]");
    }

}

std::optional<std::string> JSONStringWithOption(const Json& value, unsigned)
{
    if (!isContainer(value))
        return std::nullopt;
    try {
        std::string text;
        writePretty(value, 0, text);
        return text;
    } catch (const Json::exception&) {
        // Text that is not UTF-8 cannot be written.
        return std::nullopt;
    }
}

std::optional<std::string> prettyJSONString(const Json& value) { return JSONStringWithOption(value, 0); }

std::optional<std::string> JSONRepresentation(const Json& value)
{
    if (!isContainer(value))
        return std::nullopt;
    try {
        return value.dump();
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

std::optional<std::string> stringWithFragment(const Json& value) { return JSONStringWithOption(value, 0); }

std::optional<Json> JSONRepresentationWithData(std::string_view data) { return JSONValue(data); }

std::optional<Json> JSONValue(std::string_view text)
{
    auto value = JsonDescription::parse(std::string(text));
    if (!value || !isContainer(*value))
        return std::nullopt;
    return value;
}

}
