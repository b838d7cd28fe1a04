#include "platform/net/HTTPHeaders.h"

#include <algorithm>
#include <strings.h>
#include <tuple>
#include <utility>

HTTPHeaders::HTTPHeaders(std::initializer_list<Field> fields)
    : _fields(fields)
{
}

bool HTTPHeaders::namesMatch(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

std::string_view HTTPHeaders::trimmedWhitespace(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

const std::string* HTTPHeaders::find(std::string_view name) const
{
    for (const auto& [fieldName, fieldValue] : _fields) {
        if (namesMatch(fieldName, name))
            return &fieldValue;
    }
    return nullptr;
}

std::optional<std::string> HTTPHeaders::value(std::string_view name) const
{
    if (const auto* found = find(name))
        return *found;
    return std::nullopt;
}

std::vector<std::string> HTTPHeaders::values(std::string_view name) const
{
    std::vector<std::string> answer;
    for (const auto& [fieldName, fieldValue] : _fields) {
        if (namesMatch(fieldName, name))
            answer.push_back(fieldValue);
    }
    return answer;
}

bool HTTPHeaders::contains(std::string_view name) const
{
    return std::any_of(
        _fields.begin(), _fields.end(), [&](const Field& field) { return namesMatch(field.first, name); });
}

template <class Value> void HTTPHeaders::place(std::string_view name, Value&& value)
{
    auto first = std::find_if(
        _fields.begin(), _fields.end(), [&](const Field& field) { return namesMatch(field.first, name); });
    if (first == _fields.end()) {
        append(name, std::forward<Value>(value));
        return;
    }
    first->second = std::forward<Value>(value);
    auto firstIndex = first - _fields.begin();
    auto next = _fields.begin() + firstIndex + 1;
    _fields.erase(
        std::remove_if(next, _fields.end(), [&](const Field& field) { return namesMatch(field.first, name); }),
        _fields.end());
}

template <class Value> void HTTPHeaders::append(std::string_view name, Value&& value)
{
    // A request's head has about ten fields: room for them at once, not a move of every field at each growth.
    constexpr size_t usualFieldCount = 12;
    if (_fields.capacity() == 0)
        _fields.reserve(usualFieldCount);
    _fields.emplace_back(
        std::piecewise_construct, std::forward_as_tuple(name), std::forward_as_tuple(std::forward<Value>(value)));
}

void HTTPHeaders::set(std::string_view name, std::string_view value) { place(name, value); }

void HTTPHeaders::setTaking(std::string_view name, std::string&& value) { place(name, std::move(value)); }

void HTTPHeaders::add(std::string_view name, std::string_view value) { append(name, value); }

void HTTPHeaders::remove(std::string_view name)
{
    std::erase_if(_fields, [&](const Field& field) { return namesMatch(field.first, name); });
}
