#pragma once

#include "platform/core/Json.h"

#include <string>

// The cinema API's public parameters and signature over a parameter dictionary.
namespace SortNSDictionary {

// A copy of the dictionary with the eight public parameters set; a business key of the same name gives way.
// "timeSpan" is the device's local time now.
Json getPublicParam(const Json& dictionary, const std::string& method);
// A copy of the dictionary with "sign": the lower-case MD5 of the signing text of the dictionary plus the pair
// "key" = the module's signing value, which is never part of what is sent.
Json getsortDicMd5(const Json& dictionary);
// The signing text: the keys sorted without regard to case, each written "key=value" (texts as they are,
// numbers in decimal), joined with "&", nothing escaped.
std::string getpinjieString(const Json& dictionary);

}
