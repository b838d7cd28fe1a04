#pragma once

#include <string>
#include <string_view>

// The mobile API's signature and digests computed straight with OpenSSL, to check the app's own against.
namespace IndependentSignature {

// 40 lower-case hex digits of HMAC-SHA1 under `key` of the Base64 text of D' "@" SCN "@" TSP "@" PATH, where D'
// is `data` when longer than 7 characters (ASCII here) and empty otherwise.
std::string sn(
    std::string_view key, std::string_view data, std::string_view scn, std::string_view tsp, std::string_view path);
// 32 lower-case hex digits.
std::string md5Hex(std::string_view text);

}
