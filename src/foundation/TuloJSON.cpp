#include "src/foundation/TuloJSON.h"

#include <nlohmann/json.hpp>

namespace TuloJSON {

namespace {

    bool isContainer(const Json& value) { return value.is_object() || value.is_array(); }

    using Writer = nlohmann::detail::serializer<Json>;

    // The platform writer's pretty form: two spaces a level and " : " between a key and its value. Scalars and keys
    // go through one writer appending to the text, so that every request body is not a string per value.
    void writePretty(const Json& value, int level, std::string& text, Writer& writer)
    {
        if (!isContainer(value) || value.empty()) {
            writer.dump(value, false, false, 0);
            return;
        }
        bool isObject = value.is_object();
        text += isObject ? "{\n" : "[\n";
        bool isFirst = true;
        for (auto item = value.begin(); item != value.end(); ++item) {
            if (!isFirst)
                text += ",\n";
            isFirst = false;
            text.append(static_cast<size_t>(level + 1) * 2, ' ');
            if (isObject) {
                writer.dump(Json(item.key()), false, false, 0);
                text += " : ";
            }
            writePretty(item.value(), level + 1, text, writer);
        }
        text += '\n';
        text.append(static_cast<size_t>(level) * 2, ' ');
        text += isObject ? '}' : ']';
    }

}

std::optional<std::string> JSONStringWithOption(const Json& value, unsigned)
{
    if (!isContainer(value))
        return std::nullopt;
    try {
        std::string text;
        Writer writer(nlohmann::detail::output_adapter<char>(text), ' ');
        writePretty(value, 0, text, writer);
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
