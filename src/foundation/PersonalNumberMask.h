#pragma once

#include <string>
#include <string_view>

// How identity, bank card and phone numbers that the server sends are shown: masked, so a glance at the screen (or a
// picture of it) never gives the whole number away. Every screen, cell, toast and log of the app masks a number of
// one kind through the one form below: two forms that keep different characters of the same number would give more
// of it away together than either alone. Each form keeps the text's length in UTF-16 units, so a number the server
// already masked comes back unchanged. A number the person has just typed on the same form is shown as typed, never
// through these.
namespace PersonalNumberMask {

// The first 3 and the last 4 characters kept: "320102198001011234" → "320***********1234"; a text too short to keep
// anything is starred whole.
std::string identity(std::string_view number);
// The last 4 characters kept: "6222021234567890" → "************7890"; four characters or fewer are starred whole.
std::string card(std::string_view number);
// The 4th to 7th characters starred: "13800001111" → "138****1111", "1380000" → "138****"; a text of 6 characters
// or fewer is no phone number and shows as it is.
std::string phone(std::string_view number);

}
