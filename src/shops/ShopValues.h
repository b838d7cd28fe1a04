#pragma once

#include "platform/core/Json.h"
#include "platform/core/Value.h"

#include <string>
#include <string_view>

// Loose reads of the dictionaries the shop pages, the shop services and the search service send, which are used
// as they come. Never throw.
namespace ShopValues {

// The array at the key; an empty array when missing or not an array.
Json array(const Json& dictionary, std::string_view key);
// The arguments of calls by selector: a text (a number as its JSON text, "" when missing or null) and an integer
// (a text's leading number).
std::string textArgument(const Values& arguments, size_t index);
long long integerArgument(const Values& arguments, size_t index);
// Said when a search is asked for with no text.
inline constexpr const char* blankSearchToast = "请输入搜索内容";
// True for a text of nothing but blanks and line ends (the empty text included).
bool isAllWhitespace(const std::string& text);
// The text without leading and trailing blanks and line ends.
std::string trimmed(const std::string& text);

// The screen's width and height in points.
double screenWidth();
double screenHeight();

}
