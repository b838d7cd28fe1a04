/*
 * Turns a JSON value from a reply into an id text, or nothing when it names none. A lookup by key
 * ends in the same conversion as a bare value, where strings pass the blank test and then the test
 * for zero or less, and numbers are handled by their stored kind. Nothing is kept between calls.
 */
#include "src/foundation/ReplyId.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ReplyId {

namespace {

    // Beyond 2^53 a double no longer holds every integer, so its digits would name another id.
    constexpr double largestExactDouble = 9007199254740992.0;

    // Compares against fixed characters, so the result does not depend on the locale.
    bool isSpace(char character)
    {
        return character == ' ' || character == '\t' || character == '\n' || character == '\r' || character == '\v'
            || character == '\f';
    }

    // True for a text without characters too, since no character fails the test.
    bool isBlank(const std::string& text) { return std::all_of(text.begin(), text.end(), isSpace); }

    // Whether the text, blanks around it aside, is a decimal number of 0 or less ("0", "-1", "0.0", "-0", "+00").
    bool readsAsNothingPositive(std::string_view text)
    {
        while (!text.empty() && isSpace(text.front()))
            text.remove_prefix(1);
        while (!text.empty() && isSpace(text.back()))
            text.remove_suffix(1);
        bool isNegative = false;
        // One sign at most is taken off; a second one fails the digit loop, so "--1" does not read
        // as a number.
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
            isNegative = text.front() == '-';
            text.remove_prefix(1);
        }
        bool hasDigit = false;
        bool hasNonZero = false;
        bool hasPoint = false;
        for (char character : text) {
            // A second point falls through to the last branch, so "0.0.0" is not a number.
            if (character == '.' && !hasPoint) {
                hasPoint = true;
            } else if (character >= '0' && character <= '9') {
                hasDigit = true;
                hasNonZero = hasNonZero || character != '0';
            } else {
                return false;
            }
        }
        // "-5" and "0.0" give true, "0.5" gives false. A lone "-" has no digit and gives false, so
        // it stays an id.
        return hasDigit && (isNegative || !hasNonZero);
    }

}

std::optional<std::string> namedText(const Json& value)
{
    if (!value.is_string())
        return std::nullopt;
    const auto& text = value.get_ref<const std::string&>();
    if (isBlank(text))
        return std::nullopt;
    return text;
}

std::optional<std::string> idText(const Json& value)
{
    if (value.is_string()) {
        auto text = namedText(value);
        // The trimming is for the test only: " 12 " is returned with its blanks, while " 0 " gives
        // nothing.
        if (text && readsAsNothingPositive(*text))
            return std::nullopt;
        return text;
    }
    // Tested before the signed case, because is_number_integer is true for unsigned numbers as
    // well and reading one above the signed range as long long would change its value.
    if (value.is_number_unsigned()) {
        auto number = value.get<unsigned long long>();
        if (number == 0)
            return std::nullopt;
        return std::to_string(number);
    }
    if (value.is_number_integer()) {
        auto number = value.get<long long>();
        if (number <= 0)
            return std::nullopt;
        return std::to_string(number);
    }
    if (value.is_number_float()) {
        double number = value.get<double>();
        // 12.0 passes and gives "12"; 12.5 fails the trunc comparison, and infinities and NaN fail
        // the first test.
        if (!std::isfinite(number) || std::trunc(number) != number || std::fabs(number) > largestExactDouble
            || number <= 0)
            return std::nullopt;
        // The bound above limits the text to 16 digits, well within the buffer.
        char digits[32];
        std::snprintf(digits, sizeof digits, "%.0f", number);
        return std::string(digits);
    }
    return std::nullopt;
}

std::optional<std::string> idOf(const Json& reply, std::string_view key)
{
    if (!reply.is_object())
        return std::nullopt;
    auto found = reply.find(key);
    if (found == reply.end())
        return std::nullopt;
    return idText(*found);
}

}
