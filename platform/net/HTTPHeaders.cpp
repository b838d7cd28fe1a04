#include "platform/net/HTTPHeaders.h"

#include <algorithm>
#include <strings.h>

HTTPHeaders::HTTPHeaders(std::initializer_list<Field> fields)
    : _fields(fields)
{
}

bool HTTPHeaders::namesMatch(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

std::optional<std::string> HTTPHeaders::value(std::string_view name) const
{
    for (const auto& [fieldName, fieldValue] : _fields) {
        if (namesMatch(fieldName, name))
            return fieldValue;
    }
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

bool HTTPHeaders::contains(std::string_view name) const { return value(name).has_value(); }

void HTTPHeaders::set(std::string_view name, std::string_view value)
{
    auto first = std::find_if(
        _fields.begin(), _fields.end(), [&](const Field& field) { return namesMatch(field.first, name); });
    if (first == _fields.end()) {
        _fields.emplace_back(std::string(name), std::string(value));
        return;
    }
    first->second = std::string(value);
    auto firstIndex = first - _fields.begin();
    auto next = _fields.begin() + firstIndex + 1;
    _fields.erase(
        std::remove_if(next, _fields.end(), [&](const Field& field) { return namesMatch(field.first, name); }),
        _fields.end());
}

void HTTPHeaders::add(std::string_view name, std::string_view value)
{
    _fields.emplace_back(std::string(name), std::string(value));
}

void HTTPHeaders::remove(std::string_view name)
{
    std::erase_if(_fields, [&](const Field& field) { return namesMatch(field.first, name); });
}
