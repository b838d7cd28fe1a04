#pragma once

#include "platform/core/Json.h"

#include <optional>
#include <string>
#include <string_view>

// What every request to the mobile API carries besides its own parameters, the same on both request stacks:
// the device header "gparams", the time-stamp header "tsp" and the signature "sn". Any thread.
namespace MobileAPIEnvelope {

// The block-based stack leaves the data-saver member out of "gparams".
enum class ProvincialFlowMember { Include, Omit };

// The "gparams" members, all strings, from the shared device facts.
Json gparamsObject(ProvincialFlowMember);
// The "gparams" header value: the members as compact JSON on one line.
std::string gparams(ProvincialFlowMember);
// The "tsp" header value: whole seconds since 1970 on the platform clock, then "-1".
std::string tsp();

// The session cookie's part of the signed text: empty for no cookie or one of 7 or fewer characters, the first
// 32 characters of a longer one (characters counted in UTF-16 units).
std::string signingSCN(const std::optional<std::string>& scn);
// The text after the last "/"; nothing when the text has no "/" (such a URL is not signed).
std::optional<std::string> pathAfterLastSlash(std::string_view text);
// The "sn" value: 40 lower-case hex digits of the HMAC-SHA1, under the request-signing key, of the Base64 text
// of D' "@" SCN "@" TSP "@" PATH, where D' is `data` when it is longer than 7 characters and empty otherwise.
// `scn` is already cut by signingSCN.
std::string sign(std::string_view data, std::string_view scn, std::string_view tsp, std::string_view path);

}
