/*
 * Reads loosely typed JSON and call arguments, answering a missing value with an empty array, an
 * empty text or 0, so callers need no checks of their own. It also trims texts and gives the
 * screen size.
 */
#include "src/shops/ShopValues.h"

#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

namespace ShopValues {

Json array(const Json& dictionary, std::string_view key)
{
    if (!dictionary.is_object())
        return Json::array();
    auto found = dictionary.find(key);
    // Returns a copy, which stays valid when the dictionary changes.
    return found != dictionary.end() && found->is_array() ? *found : Json::array();
}

std::string textArgument(const Values& arguments, size_t index)
{
    if (index >= arguments.size())
        return {};
    auto* json = arguments[index].json();
    if (!json || json->is_null())
        return {};
    return json->is_string() ? json->get<std::string>() : JsonDescription::jsonText(*json);
}

long long integerArgument(const Values& arguments, size_t index)
{
    if (index >= arguments.size())
        return 0;
    auto json = arguments[index].jsonOr(Json());
    // Whole numbers are read directly; other kinds go through the looser conversion.
    if (json.is_number_integer())
        return JsonNumber::integerOr(json, 0LL);
    return JsonDescription::intValue(json);
}

std::string trimmed(const std::string& text)
{
    auto begin = text.find_first_not_of(" \t\r\n");
    // Without this return, substr would throw for a text of blanks only.
    if (begin == std::string::npos)
        return {};
    auto end = text.find_last_not_of(" \t\r\n");
    // For " ab " begin is 1 and end is 2, so two characters are kept.
    return text.substr(begin, end - begin + 1);
}

bool isAllWhitespace(const std::string& text) { return trimmed(text).empty(); }

double screenWidth() { return UIScreen::mainScreen()->bounds().size.width; }

double screenHeight() { return UIScreen::mainScreen()->bounds().size.height; }

}
