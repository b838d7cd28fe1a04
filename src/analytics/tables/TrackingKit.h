#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

class Decimal;
class Value;

// What every tracking table uses to write its records: the safe-value rule, colon paths, product strings and
// the exact number formats the records carry. Values that may be absent are JSON values: null stands for an
// absent value and for the null placeholder of reply data, and a number stays a number. Any thread.
namespace TrackingKit {

// The safe-value rule: null becomes the empty text, a text stays as it is, any other value is written as the
// platform describes it.
std::string safe(const Json& value);
// A string of length above 0; null, numbers and "" are not.
bool isNonEmptyString(const Json& value);

// Fills each "%@" of the format with the next text, in order.
std::string format(std::string_view pattern, std::initializer_list<std::string_view> texts);
// Levels joined by ":"; an empty level leaves two colons in a row.
std::string colonPath(std::initializer_list<std::string_view> levels);
// Texts joined by the separator.
std::string joined(std::initializer_list<std::string_view> texts, std::string_view separator);
// The texts of a JSON array, each made safe, joined by the separator; "" for anything but an array.
std::string joinedArray(const Json& array, std::string_view separator);

// The C formats of the records: "%f" of a 32-bit float (six decimals), "%.2f", "%tu", "%ld" and "%d".
std::string formatFloat(float value);
std::string formatTwoDecimals(float value);
std::string formatUnsigned(size_t value);
std::string formatLong(long value);
std::string formatInt(int value);
// A decimal amount rounded half up to two places, always with both digits ("10.00"); NaN counts as zero.
std::string formatDecimalTwoPlaces(const Decimal& value);

// Name=value pairs joined by "|": the events field and the merchandising field of a product string.
std::string pairs(std::initializer_list<std::pair<std::string_view, std::string_view>> namesAndValues);
// A product string: the empty category, then the given fields (id, quantity, price, events, merchandising,
// as far as they are given), each after a ";".
std::string productString(std::initializer_list<std::string_view> fields);

// Reads a registered property path ("modelProduct.itemInfo.isBbc") from a model; nothing when an object on
// the way is missing or a key is unknown. Lets the tables read the models of higher layers by name.
Value valueAtKeyPath(const Ref<NSObject>& object, std::string_view keyPath);
// The value at the path as JSON: null when it is missing or an object.
Json jsonAtKeyPath(const Ref<NSObject>& object, std::string_view keyPath);
bool hasObjectAtKeyPath(const Ref<NSObject>& object, std::string_view keyPath);

}
