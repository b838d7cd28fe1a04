#include "src/foundation/TuloJSON.h"

#include "platform/core/Encoding.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <optional>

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
    // The library's writer for what needs it (escaped texts, floating numbers), made at its first use: most request
    // bodies are plain texts, integers and booleans, which are written here as it writes them.
    class LazyWriter {
    public:
        explicit LazyWriter(std::string& text)
            : _text(text)
        {
        }
        void dump(const Json& value)
        {
            if (!_writer)
                _writer.emplace(nlohmann::detail::output_adapter<char>(_text), ' ');
            _writer->dump(value, false, false, 0);
        }

    private:
        std::string& _text;
        std::optional<Writer> _writer;
    };

    bool appendPlainScalar(const Json& value, std::string& text)
    {
        switch (value.type()) {
        case Json::value_t::null:
            text.append("null", 4);
            return true;
        case Json::value_t::boolean:
            value.get<bool>() ? text.append("true", 4) : text.append("false", 5);
            return true;
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: {
            char digits[24];
            auto written = value.is_number_unsigned()
                ? std::to_chars(std::begin(digits), std::end(digits), value.get<std::uint64_t>())
                : std::to_chars(std::begin(digits), std::end(digits), value.get<std::int64_t>());
            text.append(digits, static_cast<size_t>(written.ptr - digits));
            return true;
        }
        case Json::value_t::string:
            return appendPlainText(value.get_ref<const std::string&>(), text);
        default:
            return false;
        }
    }

    // A line break and the next line's indent in one append: "\n" or ",\n", then two spaces a level.
    void appendBreak(std::string& text, bool afterMember, size_t level)
    {
        static constexpr std::string_view breaks
            = ",\n                                                                ";
        size_t spaces = level * 2;
        if (spaces + 2 <= breaks.size()) {
            text.append(breaks.data() + (afterMember ? 0 : 1), spaces + (afterMember ? 2 : 1));
            return;
        }
        text.append(afterMember ? ",\n" : "\n");
        text.append(spaces, ' ');
    }

    void writePretty(const Json& value, size_t level, std::string& text, LazyWriter& writer);

    // The members in the object's own order (its keys sorted), read from the map itself rather than through the
    // library's iterator, which asks the value's type at every step.
    void writeMembers(const Json::object_t& members, size_t level, std::string& text, LazyWriter& writer)
    {
        text += '{';
        bool isFirst = true;
        for (const auto& [key, member] : members) {
            appendBreak(text, !isFirst, level + 1);
            isFirst = false;
            if (!appendPlainText(key, text))
                writer.dump(Json(key));
            text.append(" : ", 3);
            writePretty(member, level + 1, text, writer);
        }
        appendBreak(text, false, level);
        text += '}';
    }

    void writeItems(const Json::array_t& items, size_t level, std::string& text, LazyWriter& writer)
    {
        text += '[';
        bool isFirst = true;
        for (const auto& item : items) {
            appendBreak(text, !isFirst, level + 1);
            isFirst = false;
            writePretty(item, level + 1, text, writer);
        }
        appendBreak(text, false, level);
        text += ']';
    }

    void writePretty(const Json& value, size_t level, std::string& text, LazyWriter& writer)
    {
        if (appendPlainScalar(value, text))
            return;
        if (!isContainer(value) || value.empty()) {
            writer.dump(value);
            return;
        }
        if (value.is_object())
            writeMembers(value.get_ref<const Json::object_t&>(), level, text, writer);
        else
            writeItems(value.get_ref<const Json::array_t&>(), level, text, writer);
    }

}

std::optional<std::string> JSONStringWithOption(const Json& value, unsigned)
{
    if (!isContainer(value))
        return std::nullopt;
    try {
        std::string text;
        text.reserve(256);
        LazyWriter writer(text);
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
