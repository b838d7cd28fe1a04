#pragma once

#include <nlohmann/json_fwd.hpp>

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// Every dynamic value of the platform (dictionaries, arrays, strings, numbers, booleans, null) is one JSON
// value. Objects keep their keys sorted, so texts written from them are deterministic.
using Json = nlohmann::json;

namespace JsonDescription {

// The platform's description of a plain value: integers as integers, doubles as shortestText gives them, true as
// "1" and false as "0", strings as themselves, null as "<null>", containers as compact JSON.
std::string describe(const Json& value);
// A double as the platform's number describes it, in at most 16 significant digits: the shortest text that reads back
// as the same double (8.7 as "8.7", never "8.699999999999999"), or, where that needs 17 digits, the double rounded to
// 16 as "%0.16g" rounds it (0.1 + 0.2 as "0.3"). Laid out as "%0.16g" lays out a number: plain from 0.0001 up to below
// 10^16 ("0.0001", "1234567890123456"), with an exponent beyond ("1e-05", "1e+21"); "nan", "inf" and "-inf".
std::string shortestText(double value);

// The platform's intValue and floatValue of a loose value: a number as itself (a double truncated toward zero
// for intValue, true as 1), a string's leading number after leading whitespace ("12abc" gives 12), and 0 for a
// string without a leading number, NaN, null, arrays and dictionaries. For intValue a number or an integer text
// beyond the 32-bit range gives its nearest limit.
int intValue(const Json& value);
// The platform's longLongValue: as intValue over the 64-bit range (a text of digits beyond it reads as its nearest
// limit, as a number does).
long long longLongValue(const Json& value);
float floatValue(const Json& value);
// The platform's boolValue: a boolean as itself, a number when not 0, a text that after leading whitespace starts
// with "Y", "y", "T" or "t", or with a number whose first non-zero digit comes before anything else ("1", "-02",
// "7 days"); false for anything else.
bool boolValue(const Json& value);
bool boolValue(std::string_view text);
inline bool boolValue(const std::string& text) { return boolValue(std::string_view(text)); }

// The value as JSON text, compact or indented by `indent` spaces. The bytes of a string that are not UTF-8 (a form
// reply's, a file name's, a peer's message) are written as U+FFFD where the library would throw: every JSON text the
// app writes is made here.
std::string jsonText(const Json& value, int indent = -1);

// Parses text as JSON; answers nothing (not an exception) for malformed text.
// Deeper nesting than any real reply, and shallow enough that the code walking a parsed value recursively
// cannot exhaust the stack (the property-list reader keeps the same bound).
constexpr size_t maximumNestingDepth = 256;

// Parses text as JSON; answers nothing (not an exception) for malformed text, for text holding a NUL byte and for
// arrays and objects nested deeper than maximumNestingDepth.
std::optional<Json> parse(std::string_view text);
// True when arrays and objects in the JSON text nest deeper than the limit (strings are skipped).
bool isNestedDeeperThan(std::string_view text, size_t limit);

}

class Decimal;

// Integers read from replies, files and settings: a number of any kind read as an integer type without undefined
// behaviour. An integer keeps its value; a floating number is truncated toward zero; a value beyond the type's range
// (1e30, -1e30, 2^64-1 into a signed type, -1 into an unsigned one) reads as the type's nearest limit; NaN, booleans,
// strings, null and containers read as missing.
namespace JsonNumber {

std::optional<long long> signedValue(const Json& value);
std::optional<unsigned long long> unsignedValue(const Json& value);

template <std::integral T> std::optional<T> integer(const Json& value)
{
    if constexpr (std::is_signed_v<T>) {
        auto number = signedValue(value);
        if (!number)
            return std::nullopt;
        return static_cast<T>(
            std::clamp<long long>(*number, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else {
        auto number = unsignedValue(value);
        if (!number)
            return std::nullopt;
        return static_cast<T>(std::min<unsigned long long>(*number, std::numeric_limits<T>::max()));
    }
}

// The integer, or the fallback when the value is missing as above.
template <std::integral T> T integerOr(const Json& value, T fallback) { return integer<T>(value).value_or(fallback); }

// The largest count a reply's count reads as: any real count is far below it, and a count of it still adds to others
// and shows without overflow.
constexpr long long maximumCount = std::numeric_limits<int>::max();
// A count (of goods, orders, messages): a whole number from 0 to maximumCount, from a number or a number text ("12",
// " 12", "1e3"). A fraction is cut toward zero (3.7 as 3); a negative count reads as 0 and one beyond the range as
// maximumCount; NaN, booleans, other texts ("abc", "12件"), null and containers read as 0. Never negative.
long long count(const Json& value);
// An amount, as an exact decimal of any size: a number by its shortest text that reads back as the same double (8.7,
// never 8.699999999999999; 1.234567890123457e+29 as 123456789012345700000000000000), a text as Decimal::fromString
// reads it ("19.90", "1e30", "-5"); NaN for booleans, other texts, null and containers.
Decimal amount(const Json& value);
// The amount as money text with exactly two decimals, never an exponent ("12.50", "123456789012345700000000000000.00",
// "-5.00"); halves round away from zero. `unreadable` when the value is no amount as above.
std::string amountText(const Json& value, std::string_view unreadable = "0.00");

}

// For a loop over a value of unsure kind: the value itself when it is of the kind the loop walks, else an empty one
// that lives as long as the program. The loop then neither copies the value nor walks a temporary that has gone
// (`x.is_object() ? x.items() : Json::object().items()` walks a proxy into an object ended with its statement).
namespace JsonShape {

const Json& arrayOrEmpty(const Json& value);
// Nothing (a key not found, a record not there) walks as the empty array.
const Json& arrayOrEmpty(const Json* value);
const Json& objectOrEmpty(const Json& value);
// The array under the key when the value is an object holding one there, else the empty array.
const Json& arrayAt(const Json& value, std::string_view key);

}

// A field of a reply read by one rule a name. `value` may be of any kind: a field of a value that is not an object is
// absent, as is a null field, and every rule answers its empty value or the fallback for it.
namespace JsonField {

// The field itself; nullptr when absent or null.
const Json* find(const Json& value, std::string_view key);
// A text only: the string at the key, "" for anything else (a number is not a text).
std::string text(const Json& value, std::string_view key);
// A text, or a number as written: an integer by its digits, a floating number as JsonDescription::shortestText gives
// it; "" for booleans, containers and anything absent.
std::string textOrNumber(const Json& value, std::string_view key);
// A text, or a number as JSON writes it: as textOrNumber, but a floating number keeps its point and every digit a
// round trip needs (100.0 as "100.0", 0.1 + 0.2 as "0.30000000000000004").
std::string textOrNumberAsJson(const Json& value, std::string_view key);
// A text, or an integer by its digits; "" for a floating number, booleans, containers and anything absent.
std::string textOrInteger(const Json& value, std::string_view key);
// A text, or any other value as JSON writes it (true as "true", 100.0 as "100.0", a container as compact JSON); ""
// only when absent.
std::string textOrJson(const Json& value, std::string_view key);
// Any plain value as the platform describes it (JsonDescription::describe: true as "1", a container as compact
// JSON); "" only when absent, or the text given for that.
std::string description(const Json& value, std::string_view key);
std::string description(const Json& value, std::string_view key, std::string_view absent);
// A plain value as description gives it, a container as "" (an object or a list where a value belongs shows nothing).
std::string plainDescription(const Json& value, std::string_view key);
// The platform's intValue of the field (a number, or a text's leading number); 0 when absent.
int intValue(const Json& value, std::string_view key);
// The platform's longLongValue of the field: as intValue over the 64-bit range; 0 when absent.
long long longLongValue(const Json& value, std::string_view key);
// A number read as an integer of T as JsonNumber reads it (a fraction cut toward zero, beyond the range its nearest
// limit); the fallback when absent or no number (a text of digits is no number).
template <std::integral T> T integer(const Json& value, std::string_view key, T fallback)
{
    auto* found = find(value, key);
    return found ? JsonNumber::integerOr<T>(*found, fallback) : fallback;
}
// The field as a count, as JsonNumber::count reads it: never negative, at most JsonNumber::maximumCount; 0 when absent.
long long count(const Json& value, std::string_view key);
// The field as a count as count reads it, or nothing when the reply did not send one: absent, null, or a value no
// amount reads (a text that is no number, a boolean, a container). A screen shows nothing as unknown, never as 0.
std::optional<long long> countIfSent(const Json& value, std::string_view key);
// The field as an amount, as JsonNumber::amount reads it (a decimal of any size); NaN when absent.
Decimal amount(const Json& value, std::string_view key);
// The field as money text with two decimals, as JsonNumber::amountText writes it ("0.00" for an absent or unreadable
// field, or the text given for that).
std::string amountText(const Json& value, std::string_view key, std::string_view unreadable = "0.00");
// The object or the array at the key, else an empty one that lives as long as the program.
const Json& object(const Json& value, std::string_view key);
const Json& array(const Json& value, std::string_view key);

}
