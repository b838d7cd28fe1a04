/*
 * Turns loosely typed values into the exact texts that tracking records hold. safe handles single
 * values and the items of joinedArray, joined carries colonPath and productString, and format
 * fills patterns. The key-path functions share one walk, valueAtKeyPath, and differ in how they
 * read its result. Nothing here keeps state between calls.
 */
#include "src/analytics/tables/TrackingKit.h"

#include "src/foundation/TLBMoneyCompute.h"

#include "platform/core/Decimal.h"
#include "platform/core/Value.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace TrackingKit {

std::string safe(const Json& value)
{
    if (value.is_null())
        return {};
    if (value.is_string())
        return value.get<std::string>();
    return JsonDescription::describe(value);
}

bool isNonEmptyString(const Json& value) { return value.is_string() && !value.get_ref<const std::string&>().empty(); }

std::string format(std::string_view pattern, std::initializer_list<std::string_view> texts)
{
    std::string result;
    auto text = texts.begin();
    size_t start = 0;
    while (true) {
        size_t marker = pattern.find("%@", start);
        // With more texts than markers the extra ones are dropped; with fewer, the markers left
        // over stay in the result as written.
        if (marker == std::string_view::npos || text == texts.end()) {
            result.append(pattern.substr(start));
            return result;
        }
        result.append(pattern.substr(start, marker - start));
        result.append(*text++);
        // Steps over the two characters of the marker. The search goes on in the pattern, not in
        // the result, so a "%@" inside a filled-in text is not filled again.
        start = marker + 2;
    }
}

std::string joined(std::initializer_list<std::string_view> texts, std::string_view separator)
{
    std::string result;
    // A flag instead of a test for an empty result, because a leading empty text must still get
    // its separator: "" and "a" joined by ":" give ":a".
    bool isFirst = true;
    for (auto text : texts) {
        if (!isFirst)
            result.append(separator);
        result.append(text);
        isFirst = false;
    }
    return result;
}

std::string colonPath(std::initializer_list<std::string_view> levels) { return joined(levels, ":"); }

std::string joinedArray(const Json& array, std::string_view separator)
{
    std::string result;
    if (!array.is_array())
        return result;
    for (size_t index = 0; index < array.size(); ++index) {
        if (index > 0)
            result.append(separator);
        result.append(safe(array[index]));
    }
    return result;
}

namespace {

    template <class Number> std::string printed(const char* pattern, Number value)
    {
        // The largest float has 39 digits before the point, so its "%f" text fits with room to
        // spare.
        char text[512];
        std::snprintf(text, sizeof(text), pattern, value);
        return text;
    }

}

// The digits are those of the 32-bit value: 1234.56f prints as "1234.560059".
std::string formatFloat(float value) { return printed("%f", static_cast<double>(value)); }

std::string formatTwoDecimals(float value) { return printed("%.2f", static_cast<double>(value)); }

std::string formatUnsigned(size_t value) { return std::to_string(value); }

std::string formatLong(long value) { return std::to_string(value); }

std::string formatInt(int value) { return std::to_string(value); }

std::string formatDecimalTwoPlaces(const Decimal& value) { return TLBMoneyCompute::twoPlaces(value); }

std::string pairs(std::initializer_list<std::pair<std::string_view, std::string_view>> namesAndValues)
{
    std::string result;
    bool isFirst = true;
    for (auto& [name, value] : namesAndValues) {
        if (!isFirst)
            result.push_back('|');
        result.append(name).append("=").append(value);
        isFirst = false;
    }
    return result;
}

// The fields "1" and "2" give ";1;2", and an empty list gives a lone ";".
std::string productString(std::initializer_list<std::string_view> fields) { return ";" + joined(fields, ";"); }

Value valueAtKeyPath(const Ref<NSObject>& object, std::string_view keyPath)
{
    Ref<NSObject> current = object;
    // Takes one key per turn. The last key returns its value whatever its kind; an earlier key has
    // to yield an object, or the walk ends with an empty value.
    while (current) {
        size_t dot = keyPath.find('.');
        // Without a dot the length is npos, so substr takes the whole rest of the path as the key.
        auto value = current->valueForKey(keyPath.substr(0, dot));
        if (dot == std::string_view::npos)
            return value;
        current = value.object();
        keyPath.remove_prefix(dot + 1);
    }
    return {};
}

Json jsonAtKeyPath(const Ref<NSObject>& object, std::string_view keyPath)
{
    return valueAtKeyPath(object, keyPath).jsonOr(Json());
}

bool hasObjectAtKeyPath(const Ref<NSObject>& object, std::string_view keyPath)
{
    return valueAtKeyPath(object, keyPath).isObject();
}

}
