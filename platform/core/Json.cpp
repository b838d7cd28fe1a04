#include "platform/core/Json.h"

#include "platform/core/Decimal.h"

#include "platform/core/JsonRelease.h"
#include "platform/core/ThreadCache.h"

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>
#include <tuple>
#include <utility>

namespace {

bool isLeadingWhitespace(char character)
{
    return character == ' ' || character == '\t' || character == '\n' || character == '\r' || character == '\v'
        || character == '\f';
}

size_t skipDigits(std::string_view text, size_t index)
{
    while (index < text.size() && text[index] >= '0' && text[index] <= '9')
        ++index;
    return index;
}

// The leading number of a text as the platform's string reading takes it: whitespace, a sign, digits, and for
// a floating number a fraction and an exponent. Empty when the text does not begin with a number.
std::string_view leadingNumber(std::string_view text, bool allowsFraction)
{
    size_t start = 0;
    while (start < text.size() && isLeadingWhitespace(text[start]))
        ++start;
    size_t index = start;
    if (index < text.size() && (text[index] == '+' || text[index] == '-'))
        ++index;
    size_t digitsStart = index;
    index = skipDigits(text, index);
    size_t digitCount = index - digitsStart;
    if (allowsFraction && index < text.size() && text[index] == '.') {
        size_t fractionEnd = skipDigits(text, index + 1);
        digitCount += fractionEnd - index - 1;
        if (digitCount > 0)
            index = fractionEnd;
    }
    if (digitCount == 0)
        return {};
    if (allowsFraction && index < text.size() && (text[index] == 'e' || text[index] == 'E')) {
        size_t exponent = index + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        size_t exponentEnd = skipDigits(text, exponent);
        if (exponentEnd > exponent)
            index = exponentEnd;
    }
    return text.substr(start, index - start);
}

long long longLongOfText(std::string_view text)
{
    auto number = leadingNumber(text, false);
    if (number.empty())
        return 0;
    bool isNegative = number.front() == '-';
    if (number.front() == '+' || number.front() == '-')
        number.remove_prefix(1);
    // Read as a magnitude, so that the lowest value's text is read without negating anything out of range.
    unsigned long long magnitude = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), magnitude);
    constexpr auto highest = static_cast<unsigned long long>(std::numeric_limits<long long>::max());
    if (error == std::errc::result_out_of_range || magnitude > highest + (isNegative ? 1 : 0))
        return isNegative ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
    return isNegative ? static_cast<long long>(0 - magnitude) : static_cast<long long>(magnitude);
}

double doubleOfText(std::string_view text)
{
    auto number = leadingNumber(text, true);
    if (number.empty())
        return 0;
    if (number.front() == '+')
        number.remove_prefix(1);
    double result = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), result);
    if (error == std::errc::result_out_of_range) {
        // Overflow gives an infinity and underflow zero, as the platform's reading does.
        size_t exponent = number.find_first_of("eE");
        bool isUnderflow = exponent != std::string_view::npos && number.find('-', exponent) != std::string_view::npos;
        if (isUnderflow)
            return 0;
        return number.front() == '-' ? -HUGE_VAL : HUGE_VAL;
    }
    return result;
}

}

namespace JsonDescription {

std::string shortestText(double value)
{
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    // The shortest digits that read back as the same double, as d.ddde±XX; where those need all 17 digits, the
    // double rounded to 16 (as "%0.16g" rounds it), so that 0.1 + 0.2 still reads 0.3.
    char scientific[64];
    auto written = std::to_chars(scientific, scientific + sizeof(scientific), value, std::chars_format::scientific);
    std::string_view text(scientific, static_cast<size_t>(written.ptr - scientific));
    if (text.find('e') > (text.front() == '-' ? 18u : 17u))
        text = std::string_view(
            scientific, static_cast<size_t>(std::snprintf(scientific, sizeof(scientific), "%.15e", value)));
    auto exponentAt = text.find('e');
    int exponent = 0;
    std::from_chars(
        text.data() + exponentAt + (text[exponentAt + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    std::string result;
    std::string_view mantissa = text.substr(0, exponentAt);
    if (mantissa.front() == '-') {
        result = "-";
        mantissa.remove_prefix(1);
    }
    std::string digits(mantissa.substr(0, 1));
    if (mantissa.size() > 2)
        digits += mantissa.substr(2);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    // Laid out as "%g" with 16 digits lays out a number: plain from 10^-4 up to below 10^16, else with an exponent.
    if (exponent < -4 || exponent >= 16) {
        result += digits.substr(0, 1);
        if (digits.size() > 1)
            result += "." + digits.substr(1);
        char exponentText[16];
        std::snprintf(exponentText, sizeof(exponentText), "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return result + exponentText;
    }
    if (exponent < 0)
        return result + "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    auto whole = static_cast<size_t>(exponent) + 1;
    if (digits.size() <= whole)
        return result + digits + std::string(whole - digits.size(), '0');
    return result + digits.substr(0, whole) + "." + digits.substr(whole);
}

std::string describe(const Json& value)
{
    switch (value.type()) {
    case Json::value_t::null:
        return "<null>";
    case Json::value_t::boolean:
        return value.get<bool>() ? "1" : "0";
    case Json::value_t::number_integer:
        return std::to_string(value.get<long long>());
    case Json::value_t::number_unsigned:
        return std::to_string(value.get<unsigned long long>());
    case Json::value_t::number_float:
        return shortestText(value.get<double>());
    case Json::value_t::string:
        return value.get<std::string>();
    default:
        // Text that is not UTF-8 (a reply or cookie in another encoding) is described, not thrown about.
        return jsonText(value);
    }
}

std::string jsonText(const Json& value, int indent)
{
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

bool boolValue(std::string_view text)
{
    size_t index = 0;
    while (index < text.size() && (text[index] == ' ' || text[index] == '\t' || text[index] == '\n'))
        ++index;
    if (index == text.size())
        return false;
    char first = text[index];
    if (first == 'Y' || first == 'y' || first == 'T' || first == 't')
        return true;
    if (first == '+' || first == '-')
        ++index;
    while (index < text.size() && text[index] == '0')
        ++index;
    return index < text.size() && text[index] >= '1' && text[index] <= '9';
}

bool boolValue(const Json& value)
{
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number())
        return value.get<double>() != 0;
    return value.is_string() && boolValue(std::string_view(value.get_ref<const std::string&>()));
}

long long longLongValue(const Json& value)
{
    switch (value.type()) {
    case Json::value_t::boolean:
        return value.get<bool>() ? 1 : 0;
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
        return JsonNumber::integerOr(value, 0LL);
    case Json::value_t::string:
        return longLongOfText(value.get_ref<const std::string&>());
    default:
        return 0;
    }
}

// The loose integer as an int: a value beyond the 32-bit range reads as its nearest limit, as a text does, never as
// its low bits.
int intValue(const Json& value)
{
    return static_cast<int>(
        std::clamp<long long>(longLongValue(value), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

float floatValue(const Json& value)
{
    switch (value.type()) {
    case Json::value_t::boolean:
        return value.get<bool>() ? 1 : 0;
    case Json::value_t::number_integer:
        return static_cast<float>(value.get<long long>());
    case Json::value_t::number_unsigned:
        return static_cast<float>(value.get<unsigned long long>());
    case Json::value_t::number_float:
        return static_cast<float>(value.get<double>());
    case Json::value_t::string:
        return static_cast<float>(doubleOfText(value.get_ref<const std::string&>()));
    default:
        return 0;
    }
}

bool isNestedDeeperThan(std::string_view text, size_t limit)
{
    size_t depth = 0;
    bool isInString = false;
    for (size_t index = 0; index < text.size(); ++index) {
        char character = text[index];
        if (isInString) {
            if (character == '\\')
                ++index;
            else if (character == '"')
                isInString = false;
            continue;
        }
        if (character == '"') {
            isInString = true;
        } else if (character == '[' || character == '{') {
            if (++depth > limit)
                return true;
        } else if ((character == ']' || character == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

namespace {

    // Builds the value as the library's own parser does, and stops at the first array or object nested too deep, so
    // that the depth costs no pass over the text of its own.
    class DepthBoundedBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
    public:
        explicit DepthBoundedBuilder(Json& result)
            : json_sax_dom_parser(result, false)
        {
        }
        bool start_object(std::size_t size) { return enter() && json_sax_dom_parser::start_object(size); }
        bool end_object()
        {
            --_depth;
            return json_sax_dom_parser::end_object();
        }
        bool start_array(std::size_t size) { return enter() && json_sax_dom_parser::start_array(size); }
        bool end_array()
        {
            --_depth;
            return json_sax_dom_parser::end_array();
        }

    private:
        bool enter() { return ++_depth <= maximumNestingDepth; }

        size_t _depth { 0 };
    };

    // The library's own parser: the judge of what is JSON, and the reader of every text the fast reader leaves.
    std::optional<Json> parseByLibrary(std::string_view text)
    {
        // Everything that walks a value (model mapping, writing, comparing) recurses once per level.
        Json result;
        DepthBoundedBuilder builder(result);
        if (!Json::sax_parse(text.begin(), text.end(), &builder) || builder.is_errored())
            return std::nullopt;
        return result;
    }

    // Replies are read on the main thread as they arrive, and most of a screen's reply handling was the library's
    // character-by-character scan: a vectorised reader (simdjson) reads the text first and the value is built from what
    // it read. It takes only texts on which the two cannot differ; it leaves the rest to the library's parser, so what
    // is refused and every value's kind are the library's: big integers and numbers out of range (the library makes
    // them floating), a byte-order mark, text the reader refuses for any reason, and an integer "-0", which the reader
    // gives as zero while the library keeps it signed where it keeps "0" unsigned.
    constexpr size_t largestFastText = 1u << 20; // Bytes; the reader keeps buffers as large as its largest text.

    bool hasNegativeIntegerZero(std::string_view text)
    {
        for (auto at = text.find("-0"); at != std::string_view::npos; at = text.find("-0", at + 2)) {
            char next = at + 2 < text.size() ? text[at + 2] : ' ';
            if ((next < '0' || next > '9') && next != '.' && next != 'e' && next != 'E')
                return true;
        }
        return false;
    }

    // Where the value of an element is made, from the arguments of one of the library's value constructors: at an
    // array's end, as an object's member or as the root.
    struct PlaceItem {
        Json::array_t& items;
        template <class... Arguments> Json& operator()(Arguments&&... arguments) const
        {
            return items.emplace_back(std::forward<Arguments>(arguments)...);
        }
    };

    struct PlaceMember {
        Json::object_t& members;
        std::string_view key;
        // Texts written with sorted keys (as the library writes them) insert at the end without a search. A repeated
        // key keeps its last value, as the library's parser does.
        template <class... Arguments> Json& operator()(const Arguments&... arguments) const
        {
            auto count = members.size();
            auto member = members.emplace_hint(members.end(), std::piecewise_construct, std::forward_as_tuple(key),
                std::forward_as_tuple(arguments...));
            if (members.size() == count)
                member->second = Json(arguments...);
            return member->second;
        }
    };

    struct PlaceRoot {
        Json& value;
        template <class... Arguments> Json& operator()(Arguments&&... arguments) const
        {
            value = Json(std::forward<Arguments>(arguments)...);
            return value;
        }
    };

    // Makes the value of one element as the library's parser would, in its place, straight from what the reader read: a
    // value made first and then moved to its place would be made, moved and destroyed again for every value of a reply.
    // False for nesting deeper than the limit, which the library's parser refuses too. `depth` counts the arrays and
    // objects around the element.
    template <class Place> bool placeValue(simdjson::dom::element element, size_t depth, const Place& place)
    {
        using Type = simdjson::dom::element_type;
        switch (element.type()) {
        case Type::ARRAY: {
            simdjson::dom::array array;
            if (depth >= maximumNestingDepth || element.get(array) != simdjson::SUCCESS)
                return false;
            auto& items = place(Json::value_t::array).template get_ref<Json::array_t&>();
            items.reserve(array.size());
            for (auto child : array) {
                if (!placeValue(child, depth + 1, PlaceItem { items }))
                    return false;
            }
            return true;
        }
        case Type::OBJECT: {
            simdjson::dom::object object;
            if (depth >= maximumNestingDepth || element.get(object) != simdjson::SUCCESS)
                return false;
            auto& members = place(Json::value_t::object).template get_ref<Json::object_t&>();
            for (auto field : object) {
                if (!placeValue(field.value, depth + 1, PlaceMember { members, field.key }))
                    return false;
            }
            return true;
        }
        case Type::INT64: {
            auto number = element.get_int64().value_unsafe();
            // The library keeps a number without a sign unsigned.
            if (number < 0)
                place(static_cast<long long>(number));
            else
                place(static_cast<unsigned long long>(number));
            return true;
        }
        case Type::UINT64:
            place(static_cast<unsigned long long>(element.get_uint64().value_unsafe()));
            return true;
        case Type::DOUBLE:
            place(element.get_double().value_unsafe());
            return true;
        case Type::STRING:
            place(element.get_string().value_unsafe());
            return true;
        case Type::BOOL:
            place(element.get_bool().value_unsafe());
            return true;
        case Type::NULL_VALUE:
            place(nullptr);
            return true;
        }
        return false;
    }

    // The value, or nothing when the fast reader leaves the text to the library's parser (or it nests too deep).
    std::optional<Json> parseByFastReader(std::string_view text)
    {
        if (text.size() > largestFastText || hasNegativeIntegerZero(text))
            return std::nullopt;
        // The reader reads a little past the text's end; each thread keeps one padded copy and one reader.
        struct FastReader {
            std::string padded;
            simdjson::dom::parser reader;
        };
        auto* fast = threadCache<FastReader>();
        if (!fast)
            return std::nullopt;
        auto& [padded, reader] = *fast;
        padded.assign(text);
        padded.append(simdjson::SIMDJSON_PADDING, '\0');
        simdjson::dom::element root;
        if (reader.parse(padded.data(), text.size(), false).get(root) != simdjson::SUCCESS)
            return std::nullopt;
        Json value;
        if (!placeValue(root, 0, PlaceRoot { value }))
            return std::nullopt;
        return value;
    }

}

namespace {

    // Empties the containers under the value deepest first, so that each is destroyed without children of its own.
    // Levels beyond the bound are left to the library's destructor, which needs no stack of calls.
    void releaseChildren(Json& value, size_t depth)
    {
        if (depth >= maximumNestingDepth)
            return;
        if (value.is_array()) {
            auto& items = value.get_ref<Json::array_t&>();
            for (auto& item : items) {
                if (item.is_structured())
                    releaseChildren(item, depth + 1);
            }
            items.clear();
        } else if (value.is_object()) {
            auto& members = value.get_ref<Json::object_t&>();
            for (auto& member : members) {
                if (member.second.is_structured())
                    releaseChildren(member.second, depth + 1);
            }
            members.clear();
        }
    }

}

void release(Json& value)
{
    releaseChildren(value, 0);
    value = nullptr;
}

std::optional<Json> parse(std::string_view text)
{
    // JSON text holds no NUL byte, but both parsers take one for the text's end: a file's unwritten blocks after its
    // text (a crash mid-write) would read as the whole.
    if (std::memchr(text.data(), '\0', text.size()))
        return std::nullopt;
    if (auto value = parseByFastReader(text))
        return std::move(*value);
    // The library's parser judges every text the fast reader does not take: its refusals are the answer.
    return parseByLibrary(text);
}

}

namespace {

// Never destroyed, so a loop in a destructor at the program's exit may still walk it.
const Json& emptyArray()
{
    static const auto* empty = new Json(Json::array());
    return *empty;
}

}

namespace JsonShape {

const Json& arrayOrEmpty(const Json& value) { return value.is_array() ? value : emptyArray(); }

const Json& arrayOrEmpty(const Json* value) { return value ? arrayOrEmpty(*value) : emptyArray(); }

const Json& objectOrEmpty(const Json& value)
{
    static const auto* empty = new Json(Json::object());
    return value.is_object() ? value : *empty;
}

const Json& arrayAt(const Json& value, std::string_view key)
{
    if (!value.is_object())
        return emptyArray();
    auto found = value.find(key);
    return found == value.end() ? emptyArray() : arrayOrEmpty(*found);
}

}

namespace JsonNumber {

namespace {

    // A floating number truncated toward zero and held to the range of T; NaN has no integer.
    template <class T> std::optional<T> clampedFloating(double number)
    {
        if (std::isnan(number))
            return std::nullopt;
        // The limits as doubles: the largest is rounded up to a power of two, so "at or beyond" catches it exactly.
        if (number >= static_cast<double>(std::numeric_limits<T>::max()))
            return std::numeric_limits<T>::max();
        if (number <= static_cast<double>(std::numeric_limits<T>::min()))
            return std::numeric_limits<T>::min();
        return static_cast<T>(number);
    }

}

std::optional<long long> signedValue(const Json& value)
{
    switch (value.type()) {
    case Json::value_t::number_integer:
        return value.get<long long>();
    case Json::value_t::number_unsigned: {
        auto number = value.get<unsigned long long>();
        auto largest = static_cast<unsigned long long>(std::numeric_limits<long long>::max());
        return number > largest ? std::numeric_limits<long long>::max() : static_cast<long long>(number);
    }
    case Json::value_t::number_float:
        return clampedFloating<long long>(value.get<double>());
    default:
        return std::nullopt;
    }
}

std::optional<unsigned long long> unsignedValue(const Json& value)
{
    switch (value.type()) {
    case Json::value_t::number_integer: {
        auto number = value.get<long long>();
        return number < 0 ? 0ULL : static_cast<unsigned long long>(number);
    }
    case Json::value_t::number_unsigned:
        return value.get<unsigned long long>();
    case Json::value_t::number_float:
        return clampedFloating<unsigned long long>(value.get<double>());
    default:
        return std::nullopt;
    }
}

Decimal amount(const Json& value)
{
    switch (value.type()) {
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
        return Decimal::fromString(JsonDescription::describe(value));
    case Json::value_t::string:
        return Decimal::fromString(value.get_ref<const std::string&>());
    default:
        return Decimal::notANumber();
    }
}

long long count(const Json& value)
{
    auto number = amount(value);
    if (number.isNaN() || number.isNegative())
        return 0;
    // integerValue drops the fraction and holds the value to the 64-bit range, so the bound below is exact.
    return std::clamp(number.integerValue(), 0LL, maximumCount);
}

std::string amountText(const Json& value, std::string_view unreadable)
{
    auto number = amount(value);
    return number.isNaN() ? std::string(unreadable) : number.moneyText();
}

}

namespace JsonField {

const Json* find(const Json& value, std::string_view key)
{
    if (!value.is_object())
        return nullptr;
    auto found = value.find(key);
    return found == value.end() || found->is_null() ? nullptr : &*found;
}

std::string text(const Json& value, std::string_view key)
{
    auto* found = find(value, key);
    return found && found->is_string() ? found->get<std::string>() : std::string();
}

namespace {

    // A text field as it is; any other value as `written` writes it ("" for none); "" when absent.
    template <typename Written> std::string textOr(const Json& value, std::string_view key, Written written)
    {
        auto* found = JsonField::find(value, key);
        if (!found)
            return {};
        return found->is_string() ? found->get<std::string>() : written(*found);
    }

}

std::string textOrNumber(const Json& value, std::string_view key)
{
    return textOr(value, key, [](const Json& found) {
        if (!found.is_number())
            return std::string();
        // A whole number past what a double holds exactly is an identifier (an order number beyond the 64-bit
        // range, which the parser keeps as floating): its digits, never an exponent a person cannot read back.
        if (found.is_number_float()) {
            double number = found.get<double>();
            if (std::isfinite(number) && number == std::trunc(number) && std::fabs(number) >= 9007199254740992.0) {
                // The shortest digits that read back as this double, then the zeros its exponent stands for.
                char scientific[64];
                auto written = std::to_chars(
                    scientific, scientific + sizeof(scientific), number, std::chars_format::scientific);
                std::string_view text(scientific, static_cast<size_t>(written.ptr - scientific));
                auto exponentAt = text.find('e');
                int exponent = 0;
                std::from_chars(text.data() + exponentAt + (text[exponentAt + 1] == '+' ? 2 : 1),
                    text.data() + text.size(), exponent);
                std::string digits;
                for (char character : text.substr(0, exponentAt))
                    if (character != '.')
                        digits += character;
                auto significant = static_cast<int>(digits.size()) - (digits.front() == '-' ? 1 : 0);
                if (written.ec == std::errc() && exponent >= significant - 1)
                    return digits + std::string(static_cast<size_t>(exponent - (significant - 1)), '0');
            }
        }
        return JsonDescription::describe(found);
    });
}

std::string textOrNumberAsJson(const Json& value, std::string_view key)
{
    return textOr(value, key,
        [](const Json& found) { return found.is_number() ? JsonDescription::jsonText(found) : std::string(); });
}

std::string textOrInteger(const Json& value, std::string_view key)
{
    return textOr(value, key,
        [](const Json& found) { return found.is_number_integer() ? JsonDescription::jsonText(found) : std::string(); });
}

std::string textOrJson(const Json& value, std::string_view key)
{
    return textOr(value, key, [](const Json& found) { return JsonDescription::jsonText(found); });
}

std::string description(const Json& value, std::string_view key) { return description(value, key, {}); }

std::string description(const Json& value, std::string_view key, std::string_view absent)
{
    auto* found = find(value, key);
    if (!found)
        return std::string(absent);
    return found->is_string() ? found->get<std::string>() : JsonDescription::describe(*found);
}

std::string plainDescription(const Json& value, std::string_view key)
{
    auto* found = find(value, key);
    return found && !found->is_structured() ? description(value, key) : std::string();
}

int intValue(const Json& value, std::string_view key)
{
    auto* found = find(value, key);
    return found ? JsonDescription::intValue(*found) : 0;
}

long long longLongValue(const Json& value, std::string_view key)
{
    auto* found = find(value, key);
    return found ? JsonDescription::longLongValue(*found) : 0;
}

long long count(const Json& value, std::string_view key)
{
    auto* found = find(value, key);
    return found ? JsonNumber::count(*found) : 0;
}

std::optional<long long> countIfSent(const Json& value, std::string_view key)
{
    auto* found = find(value, key);
    if (!found || JsonNumber::amount(*found).isNaN())
        return std::nullopt;
    return JsonNumber::count(*found);
}

Decimal amount(const Json& value, std::string_view key)
{
    auto* found = find(value, key);
    return found ? JsonNumber::amount(*found) : Decimal::notANumber();
}

std::string amountText(const Json& value, std::string_view key, std::string_view unreadable)
{
    auto* found = find(value, key);
    return found ? JsonNumber::amountText(*found, unreadable) : std::string(unreadable);
}

const Json& object(const Json& value, std::string_view key)
{
    auto* found = find(value, key);
    return found ? JsonShape::objectOrEmpty(*found) : JsonShape::objectOrEmpty(Json());
}

const Json& array(const Json& value, std::string_view key) { return JsonShape::arrayAt(value, key); }

}
