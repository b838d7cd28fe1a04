#pragma once

#include <string>
#include <string_view>

// How the store masks the personal numbers it sends back (identity, card and phone numbers), by its own rule: a number
// the app shows is the store's masked text, so the app's masking is checked against this one rather than made by it.
// A mask keeps the number's length; a number already masked comes back as it is.
namespace DemoMask {

// The first 3 and last 4 characters kept; shorter numbers starred whole.
std::string identity(std::string_view number);
// The last 4 characters kept; four or fewer starred whole.
std::string card(std::string_view number);
// The 4th to 7th characters starred; 6 characters or fewer are no phone number and go as they are.
std::string phone(std::string_view number);
// Whether the text is a mainland mobile number: "1" and ten more digits, nothing else.
bool isMobileNumber(std::string_view text);

}
