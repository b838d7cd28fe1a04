#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The header fields of one request or response, in the order they were written or received. Names compare
// without regard to case, as HTTP defines them; a name may repeat (a reply's several "Set-Cookie" lines each
// stay a field of their own, so no cookie is lost by joining them).
class HTTPHeaders {
public:
    using Field = std::pair<std::string, std::string>;

    HTTPHeaders() = default;
    HTTPHeaders(std::initializer_list<Field> fields);

    // The first field of that name.
    std::optional<std::string> value(std::string_view name) const;
    // The same without a copy: nullptr when there is none; valid until the fields change.
    const std::string* find(std::string_view name) const;
    // Every field of that name, in order.
    std::vector<std::string> values(std::string_view name) const;
    bool contains(std::string_view name) const;

    // Replaces every field of that name by one field, at the place of the first one (at the end when new).
    void set(std::string_view name, std::string_view value);
    // The same for a value made for the field: its text moves in rather than being copied.
    void setTaking(std::string_view name, std::string&& value);
    // Appends a field, keeping any others of that name.
    void add(std::string_view name, std::string_view value);
    void remove(std::string_view name);
    void clear() { _fields.clear(); }

    const std::vector<Field>& fields() const { return _fields; }
    bool empty() const { return _fields.empty(); }
    size_t size() const { return _fields.size(); }
    std::vector<Field>::const_iterator begin() const { return _fields.begin(); }
    std::vector<Field>::const_iterator end() const { return _fields.end(); }

    bool operator==(const HTTPHeaders&) const = default;

    // True when the two names are the same field name.
    static bool namesMatch(std::string_view a, std::string_view b);
    // The text without the optional whitespace HTTP allows around a field's name, value or parameter: spaces and
    // tabs only.
    static std::string_view trimmedWhitespace(std::string_view text);

private:
    template <class Value> void place(std::string_view name, Value&& value);
    template <class Value> void append(std::string_view name, Value&& value);

    std::vector<Field> _fields;
};
