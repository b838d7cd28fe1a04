#include "src/network/TLBCommonCryptoTulo.h"

#include "src/foundation/TLBCommonCrypto.h"

#include "platform/core/Encoding.h"
#include "platform/core/Text.h"

namespace TLBCommonCryptoTulo {

namespace {

    // A body text this short (the pretty text of an empty dictionary, say) is signed as the empty text.
    constexpr size_t longestUnsignedText = 7;

}

std::string hmacSha1EncryptJson(std::string_view text, const std::vector<std::string>& publicParam)
{
    if (publicParam.size() != 3)
        return {};
    const auto& tsp = publicParam[0];
    const auto& path = publicParam[1];
    const auto& scn = publicParam[2];
    // No UTF-16 unit takes more than three bytes, so a longer text need not be counted.
    bool isTextSigned = text.size() > 3 * longestUnsignedText || Text::utf16Length(text) > longestUnsignedText;
    // The text, then "@" and the session cookie, then combinationURL's "@" and each of tsp and path.
    std::string signedText;
    signedText.reserve((isTextSigned ? text.size() : 0) + scn.size() + tsp.size() + path.size() + 3);
    if (isTextSigned)
        signedText.append(text);
    signedText.push_back('@');
    signedText.append(scn).push_back('@');
    signedText.append(tsp).push_back('@');
    signedText.append(path);
    auto key = TLBCommonCrypto::keyOfPublicYQ();
    if (key.empty())
        return {};
    return TLBCommonCrypto::hmacSha1LowerHex(Encoding::base64Encode(signedText), key).value_or(std::string());
}

std::string hmacSha1EncryptUrl(std::string_view text, const std::vector<std::string>& publicParam)
{
    return hmacSha1EncryptJson(text, publicParam);
}

std::string combinationURL(std::string_view text, const std::vector<std::string>& parameters)
{
    std::string result(text);
    for (const auto& parameter : parameters)
        result.append("@").append(parameter);
    return result;
}

}
