#pragma once

#include <string>
#include <string_view>
#include <vector>

// The request-signing routines of the mobile API (see MobileAPIEnvelope::sign for the rule). Any thread.
namespace TLBCommonCryptoTulo {

// `publicParam` is { TSP, PATH, SCN }: the signed text is D' "@" SCN "@" TSP "@" PATH (D' empty for a text of
// 7 or fewer characters); answers the 40 lower-case hex digits of its signature, or the empty text when
// publicParam does not hold three texts.
std::string hmacSha1EncryptJson(std::string_view text, const std::vector<std::string>& publicParam);
// The same routine, for the query text of a GET.
std::string hmacSha1EncryptUrl(std::string_view text, const std::vector<std::string>& publicParam);
// The text followed by "@" and each parameter in order.
std::string combinationURL(std::string_view text, const std::vector<std::string>& parameters);

}
