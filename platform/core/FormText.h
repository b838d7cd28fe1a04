#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using Json = nlohmann::json;

// A text of "name=value" fields, as a token reply, a pay kit's answer, a link's query or a decrypted cashier text
// writes them, read by name: a name the text does not hold is nothing, never a field read past. The readers of such
// texts differ only in the syntax below, so each names its own and none splits a text by hand.
class FormText {
public:
    // Where a field's value ends, for a field holding more than one "=".
    enum class ValueEnd {
        AtFieldEnd, // "a=b=c" is a with "b=c".
        AtNextEquals, // "a=b=c" is a with "b": the second part of a split at every "=".
        OnlyOfTwoParts, // "a=b=c" is a with "": a value only when a split at every "=" gives exactly two parts.
    };
    enum class Decoding {
        None, // Names and values as received.
        // Percent escapes decoded as UTF-8 after the split, so an escaped "&" or "=" stays in its name or value; one
        // that does not decode stays as received.
        PercentOrAsReceived,
        // An HTML form's encoding: "+" is a space, then percent escapes are decoded; a field that does not decode and
        // an empty field are dropped.
        Form,
    };
    // A field without "=", the empty field between two separators included.
    enum class BareName { Skipped, EmptyValue };
    struct Syntax {
        char separator { '&' };
        ValueEnd valueEnd { ValueEnd::AtFieldEnd };
        Decoding decoding { Decoding::None };
        BareName bareName { BareName::Skipped };
    };
    struct Field {
        std::string name;
        std::string value;
        bool operator==(const Field&) const = default;
    };

    FormText() = default;
    // Fields split at "&", values to the field's end, as received, fields without "=" skipped.
    explicit FormText(std::string_view text);
    FormText(std::string_view text, const Syntax& syntax);

    // Every field, in the order of the text; a text read in place (a loop over FormText(text).fields()) hands its
    // fields over, so that the loop never walks the fields of a reading that has gone.
    const std::vector<Field>& fields() const& { return _fields; }
    std::vector<Field> fields() && { return std::move(_fields); }
    bool contains(std::string_view name) const;
    // The value of the last field of that name (a later field replaces an earlier one), or nothing.
    std::optional<std::string> value(std::string_view name) const;
    // The value of the first field of that name, or nothing.
    std::optional<std::string> firstValue(std::string_view name) const;
    // An object of the last value of each name.
    Json object() const;

    // A value written in double quotes (name="value"): the text inside them, up to the closing quote or the end when
    // there is none; a value that opens with no quote as it stands.
    static std::string unquoted(std::string_view value);

private:
    std::vector<Field> _fields;
};
