#include "platform/core/FormText.h"

#include "platform/core/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

std::string formTextDecoded(std::string_view text, FormText::Decoding decoding, bool& isDecoded)
{
    switch (decoding) {
    case FormText::Decoding::None:
        return std::string(text);
    case FormText::Decoding::PercentOrAsReceived:
        return Text::percentUnescape(text).value_or(std::string(text));
    case FormText::Decoding::Form: {
        std::string spaced(text);
        std::replace(spaced.begin(), spaced.end(), '+', ' ');
        auto decoded = Text::percentUnescape(spaced);
        isDecoded = isDecoded && decoded.has_value();
        return decoded.value_or(std::string());
    }
    }
    return std::string(text);
}

}

FormText::FormText(std::string_view text)
    : FormText(text, Syntax {})
{
}

FormText::FormText(std::string_view text, const Syntax& syntax)
{
    size_t start = 0;
    while (start <= text.size()) {
        auto end = std::min(text.find(syntax.separator, start), text.size());
        auto piece = text.substr(start, end - start);
        start = end + 1;
        auto equals = piece.find('=');
        if (equals == std::string_view::npos
            && (syntax.bareName == BareName::Skipped || (piece.empty() && syntax.decoding == Decoding::Form)))
            continue;
        auto name = piece.substr(0, equals);
        std::string_view value;
        if (equals != std::string_view::npos) {
            value = piece.substr(equals + 1);
            auto next = value.find('=');
            if (next != std::string_view::npos && syntax.valueEnd == ValueEnd::AtNextEquals)
                value = value.substr(0, next);
            else if (next != std::string_view::npos && syntax.valueEnd == ValueEnd::OnlyOfTwoParts)
                value = {};
        }
        bool isDecoded = true;
        Field field { formTextDecoded(name, syntax.decoding, isDecoded),
            formTextDecoded(value, syntax.decoding, isDecoded) };
        if (isDecoded)
            _fields.push_back(std::move(field));
    }
}

bool FormText::contains(std::string_view name) const { return firstValue(name).has_value(); }

std::optional<std::string> FormText::value(std::string_view name) const
{
    for (auto field = _fields.rbegin(); field != _fields.rend(); ++field) {
        if (field->name == name)
            return field->value;
    }
    return std::nullopt;
}

std::optional<std::string> FormText::firstValue(std::string_view name) const
{
    for (const auto& field : _fields) {
        if (field.name == name)
            return field.value;
    }
    return std::nullopt;
}

Json FormText::object() const
{
    Json object = Json::object();
    for (const auto& field : _fields)
        object[field.name] = field.value;
    return object;
}

std::string FormText::unquoted(std::string_view value)
{
    if (value.empty() || value.front() != '"')
        return std::string(value);
    value.remove_prefix(1);
    return std::string(value.substr(0, value.find('"')));
}
