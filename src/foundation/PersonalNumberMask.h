#pragma once

#include <string>
#include <string_view>

// How identity, bank card and phone numbers that the server sends are shown: masked, so a glance at the screen (or a
// picture of it) never gives the whole number away. Each form keeps the text's length in UTF-16 units, so a number
// the server already masked comes back unchanged, and a text too short to keep anything is masked whole. A number
// the person has just typed on the same form is shown as typed, never through these.
namespace PersonalNumberMask {

// The first 3 and the last 4 characters kept: "320102198001011234" → "320***********1234".
std::string identity(std::string_view number);
// The last 4 characters kept: "6222021234567890" → "************7890".
std::string card(std::string_view number);
// The first 3 and the last 4 kept, the rest starred: "13800001111" → "138****1111".
std::string phone(std::string_view number);

}
