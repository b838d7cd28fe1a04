/*
 * Checks a signature over a text with OpenSSL. initWithPublicKey keeps the decoded key bytes, and
 * each verifyString call parses them again before running the digest check, so the key must be set
 * first.
 */
#include "platform/kits/RSADataVerifier.h"

#include "platform/core/CryptoLibrary.h"
#include "platform/core/Encoding.h"
#include "platform/core/Registration.h"

#include <memory>

TULO_REGISTER_CLASS(RSADataVerifier)

namespace {

using RsaKeyPointer = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

RsaKeyPointer rsaPublicKeyOf(const std::string& der)
{
    const auto* cursor = reinterpret_cast<const unsigned char*>(der.data());
    EVP_PKEY* key = d2i_PUBKEY(nullptr, &cursor, static_cast<long>(der.size()));
    if (!key) {
        // Starts the second parse at the first byte again, since the d2i functions work through a
        // moving cursor.
        cursor = reinterpret_cast<const unsigned char*>(der.data());
        key = d2i_PublicKey(EVP_PKEY_RSA, nullptr, &cursor, static_cast<long>(der.size()));
    }
    // A SubjectPublicKeyInfo can also carry other key types, such as EC; those are freed here
    // because no smart pointer owns the key yet.
    if (key && EVP_PKEY_get_base_id(key) != EVP_PKEY_RSA) {
        EVP_PKEY_free(key);
        key = nullptr;
    }
    return RsaKeyPointer(key, EVP_PKEY_free);
}

}

void RSADataVerifier::initWithPublicKey(std::string_view base64Key)
{
    // Undecodable Base64 leaves an empty key, replacing any earlier one.
    _derKey = Encoding::base64Decode(base64Key).value_or(std::string());
}

bool RSADataVerifier::verifyString(std::string_view text, std::string_view base64Signature) const
{
    if (_derKey.empty())
        return false;
    auto signature = Encoding::base64Decode(base64Signature);
    if (!signature || signature->empty())
        return false;
    auto key = rsaPublicKeyOf(_derKey);
    if (!key)
        return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha1(), nullptr, key.get()) != 1)
        return false;
    // OpenSSL returns 1 for a match, 0 for a mismatch and possibly a negative value for an error,
    // so only 1 may count as true.
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature->data()), signature->size(),
               reinterpret_cast<const unsigned char*>(text.data()), text.size())
        == 1;
}
