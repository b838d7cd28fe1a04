#include "src/foundation/TuloJSON.h"

#include "platform/core/Encoding.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>

namespace TuloJSON {

namespace {

    bool isContainer(const Json& value) { return value.is_object() || value.is_array(); }

    using Writer = nlohmann::detail::serializer<Json>;

    enum TextKind : unsigned { plain = 0, escaped = 1, nonASCII = 2 };

    // What eight bytes of a text hold that the writer treats apart.
    [[gnu::always_inline]] inline unsigned kindOfWord(std::uint64_t word)
    {
        constexpr std::uint64_t ones = 0x0101010101010101;
        constexpr std::uint64_t highs = 0x8080808080808080;
        // Nonzero when some byte of the word is zero (exact for the word as a whole).
        auto hasZeroByte = [](std::uint64_t bytes) { return (bytes - ones) & ~bytes & highs; };
        unsigned kind = (word & highs) ? nonASCII : plain;
        // Below 0x20 (bytes from 0x80 up are masked by ~word), or a quote, or a backslash.
        if (((word - ones * 0x20) & ~word & highs) || hasZeroByte(word ^ (ones * '"'))
            || hasZeroByte(word ^ (ones * '\\')))
            kind |= escaped;
        return kind;
    }

    // What a text holds that the writer treats apart: a byte it escapes (a control character, quote or backslash)
    // and a byte outside ASCII. Eight bytes are looked at a step, the last step ending at the text's end (over
    // bytes already looked at) and a text shorter than a step filled out with plain bytes: a request body is
    // mostly short plain texts.
    [[gnu::always_inline]] inline unsigned kindOfText(std::string_view value)
    {
        std::uint64_t word = 0x2020202020202020;
        if (value.size() < 8) {
            std::memcpy(&word, value.data(), value.size());
            return kindOfWord(word);
        }
        unsigned seen = plain;
        size_t last = value.size() - 8;
        for (size_t index = 0; index < last; index += 8) {
            std::memcpy(&word, value.data() + index, 8);
            seen |= kindOfWord(word);
        }
        std::memcpy(&word, value.data() + last, 8);
        return seen | kindOfWord(word);
    }

    // A text that needs no escape (no control character, quote or backslash, and UTF-8) is written as the writer
    // would write it, without a JSON value made for it or the writer's byte-by-byte pass.
    [[gnu::always_inline]] inline bool isPlainText(std::string_view value)
    {
        auto kind = kindOfText(value);
        return !(kind & escaped) && (!(kind & nonASCII) || Encoding::isValidUtf8(value));
    }

    // The text as it is written, with room made ahead: a member is one look at the room and a few copies rather
    // than an append, with its own look, for each of its pieces.
    class PrettyText {
    public:
        PrettyText() { _text.resize(initialRoom); }
        // At least `size` bytes to write at; `advance` to the end of what was written.
        char* room(size_t size)
        {
            if (_text.size() - _used < size) [[unlikely]]
                grow(size);
            return _text.data() + _used;
        }
        void advance(const char* end) { _used = static_cast<size_t>(end - _text.data()); }
        void put(char character)
        {
            *room(1) = character;
            ++_used;
        }
        // The library's writer appends to the text itself.
        std::string& forAppending()
        {
            _text.resize(_used);
            return _text;
        }
        void appended() { _used = _text.size(); }
        std::string take()
        {
            _text.resize(_used);
            return std::move(_text);
        }

    private:
        [[gnu::noinline]] void grow(size_t size) { _text.resize(std::max(_text.size() * 2, _used + size)); }

        static constexpr size_t initialRoom = 256;
        std::string _text;
        size_t _used { 0 };
    };

    char* copy(char* out, std::string_view piece)
    {
        std::memcpy(out, piece.data(), piece.size());
        return out + piece.size();
    }

    char* copyQuoted(char* out, std::string_view plainText)
    {
        *out++ = '"';
        out = copy(out, plainText);
        *out++ = '"';
        return out;
    }

    // The platform writer's pretty form: two spaces a level and " : " between a key and its value.
    // The library's writer for what needs it (escaped texts, floating numbers), made at its first use: most request
    // bodies are plain texts, integers and booleans, which are written here as it writes them.
    class LazyWriter {
    public:
        explicit LazyWriter(PrettyText& text)
            : _text(text)
        {
        }
        void dump(const Json& value)
        {
            if (!_writer)
                _writer.emplace(nlohmann::detail::output_adapter<char>(_text.forAppending()), ' ');
            else
                _text.forAppending();
            _writer->dump(value, false, false, 0);
            _text.appended();
        }

    private:
        PrettyText& _text;
        std::optional<Writer> _writer;
    };

    // Room for the longest integer and for "false".
    constexpr size_t scalarRoom = 24;

    bool writePlainScalar(const Json& value, PrettyText& text)
    {
        switch (value.type()) {
        case Json::value_t::null:
            text.advance(copy(text.room(4), "null"));
            return true;
        case Json::value_t::boolean:
            text.advance(copy(text.room(5), *value.get_ptr<const Json::boolean_t*>() ? "true" : "false"));
            return true;
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: {
            char* out = text.room(scalarRoom);
            auto written = value.is_number_unsigned()
                ? std::to_chars(out, out + scalarRoom, *value.get_ptr<const Json::number_unsigned_t*>())
                : std::to_chars(out, out + scalarRoom, *value.get_ptr<const Json::number_integer_t*>());
            text.advance(written.ptr);
            return true;
        }
        case Json::value_t::string: {
            const auto& string = *value.get_ptr<const Json::string_t*>();
            if (!isPlainText(string))
                return false;
            text.advance(copyQuoted(text.room(string.size() + 2), string));
            return true;
        }
        default:
            return false;
        }
    }

    // A line break and the next line's indent: "\n" or ",\n", then two spaces a level. The room it needs holds
    // a whole short indent, so that one is a copy of fixed length.
    constexpr size_t shortIndent = 16;
    size_t breakRoom(size_t level) { return std::max(level * 2, shortIndent) + 2; }
    char* writeBreak(char* out, bool afterMember, size_t level)
    {
        if (afterMember)
            *out++ = ',';
        *out++ = '\n';
        size_t spaces = level * 2;
        if (spaces <= shortIndent)
            std::memcpy(out, "                ", shortIndent);
        else
            std::memset(out, ' ', spaces);
        return out + spaces;
    }

    void writePretty(const Json& value, size_t level, PrettyText& text, LazyWriter& writer);

    // The members in the object's own order (its keys sorted), read from the map itself rather than through the
    // library's iterator, which asks the value's type at every step.
    void writeMembers(const Json::object_t& members, size_t level, PrettyText& text, LazyWriter& writer)
    {
        text.put('{');
        bool isFirst = true;
        for (const auto& [key, member] : members) {
            if (isPlainText(key)) {
                char* out = text.room(breakRoom(level + 1) + key.size() + 5);
                out = writeBreak(out, !isFirst, level + 1);
                out = copyQuoted(out, key);
                text.advance(copy(out, " : "));
            } else {
                text.advance(writeBreak(text.room(breakRoom(level + 1)), !isFirst, level + 1));
                writer.dump(Json(key));
                text.advance(copy(text.room(3), " : "));
            }
            isFirst = false;
            writePretty(member, level + 1, text, writer);
        }
        char* out = writeBreak(text.room(breakRoom(level) + 1), false, level);
        *out++ = '}';
        text.advance(out);
    }

    void writeItems(const Json::array_t& items, size_t level, PrettyText& text, LazyWriter& writer)
    {
        text.put('[');
        bool isFirst = true;
        for (const auto& item : items) {
            text.advance(writeBreak(text.room(breakRoom(level + 1)), !isFirst, level + 1));
            isFirst = false;
            writePretty(item, level + 1, text, writer);
        }
        char* out = writeBreak(text.room(breakRoom(level) + 1), false, level);
        *out++ = ']';
        text.advance(out);
    }

    void writePretty(const Json& value, size_t level, PrettyText& text, LazyWriter& writer)
    {
        if (writePlainScalar(value, text))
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
        PrettyText text;
        LazyWriter writer(text);
        writePretty(value, 0, text, writer);
        return text.take();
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
        // The platform's serialisation fails on a string that is not UTF-8, as the callers expect.
        return value.dump(-1, ' ', false, Json::error_handler_t::strict);
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

std::optional<std::string> stringWithFragment(const Json& value) { return JSONStringWithOption(value, 0); }

std::optional<Json> JSONRepresentationWithData(std::string_view data) { return JSONValue(data); }

std::optional<Json> JSONValue(std::string_view text)
{
    auto value = JsonDescription::parse(text);
    if (!value || !isContainer(*value))
        return std::nullopt;
    return value;
}

}
