#include "tests/network/IndependentSignature.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cstdio>
#include <vector>

namespace IndependentSignature {

namespace {

    std::string hex(const unsigned char* bytes, unsigned length)
    {
        std::string text;
        char digit[3];
        for (unsigned index = 0; index < length; ++index) {
            std::snprintf(digit, sizeof digit, "%02x", bytes[index]);
            text += digit;
        }
        return text;
    }

}

std::string sn(
    std::string_view key, std::string_view data, std::string_view scn, std::string_view tsp, std::string_view path)
{
    std::string signedText = std::string(data.size() > 7 ? data : "") + "@" + std::string(scn) + "@" + std::string(tsp)
        + "@" + std::string(path);
    std::vector<unsigned char> base64(4 * ((signedText.size() + 2) / 3) + 1);
    int base64Length = EVP_EncodeBlock(
        base64.data(), reinterpret_cast<const unsigned char*>(signedText.data()), static_cast<int>(signedText.size()));
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned digestLength = 0;
    HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()), base64.data(), static_cast<size_t>(base64Length), digest,
        &digestLength);
    return hex(digest, digestLength);
}

std::string md5Hex(std::string_view text)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned digestLength = 0;
    EVP_Digest(text.data(), text.size(), digest, &digestLength, EVP_md5(), nullptr);
    return hex(digest, digestLength);
}

}
