#include "src/foundation/TuloJSON.h"

#include "platform/core/Encoding.h"

#include <nlohmann/json.hpp>

#include <array>

namespace TuloJSON {

namespace {

    bool isContainer(const Json& value) { return value.is_object() || value.is_array(); }

    using Writer = nlohmann::detail::serializer<Json>;

    // Writes a text that needs no escape (no control character, quote or backslash, and UTF-8) as the writer
    // would, without a JSON value made for it or the writer's byte-by-byte pass; answers false for any other.
    bool appendPlainText(std::string_view value, std::string& text)
    {
        // By byte: 1 for one the writer escapes, 2 for one outside ASCII.
        static constexpr auto kinds = [] {
            std::array<unsigned char, 256> table {};
            for (size_t byte = 0; byte < 0x20; ++byte)
                table[byte] = 1;
            table['"'] = 1;
            table['\\'] = 1;
            for (size_t byte = 0x80; byte < 0x100; ++byte)
                table[byte] = 2;
            return table;
        }();
        unsigned char seen = 0;
        for (char character : value)
            seen |= kinds[static_cast<unsigned char>(character)];
        if ((seen & 1) || ((seen & 2) && !Encoding::isValidUtf8(value)))
            return false;
        text += '"';
        text += value;
        text += '"';
        return true;
    }

    // The platform writer's pretty form: two spaces a level and " : " between a key and its value. Scalars and keys
    // go through one writer appending to the text, so that every request body is not a string per value.
    void writePretty(const Json& value, int level, std::string& text, Writer& writer)
    {
        if (value.is_string() && appendPlainText(value.get_ref<const std::string&>(), text))
            return;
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
                if (!appendPlainText(item.key(), text))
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
        text.reserve(256);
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
