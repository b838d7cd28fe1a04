#include "platform/kits/RSADataVerifier.h"

#include "platform/core/CryptoLibrary.h"
#include "platform/core/Encoding.h"
#include "platform/core/Registration.h"

#include <memory>

TULO_REGISTER_CLASS(RSADataVerifier)

namespace {

using RsaKeyPointer = std::unique_ptr<EVP_PKEY, decltype(CryptoLibrary::evpPkeyFree)>;

RsaKeyPointer rsaPublicKeyOf(const std::string& der)
{
    const auto* cursor = reinterpret_cast<const unsigned char*>(der.data());
    EVP_PKEY* key = crypto().d2iPubkey(nullptr, &cursor, static_cast<long>(der.size()));
    if (!key) {
        cursor = reinterpret_cast<const unsigned char*>(der.data());
        key = crypto().d2iPublicKey(EVP_PKEY_RSA, nullptr, &cursor, static_cast<long>(der.size()));
    }
    if (key && crypto().evpPkeyGetBaseId(key) != EVP_PKEY_RSA) {
        crypto().evpPkeyFree(key);
        key = nullptr;
    }
    return RsaKeyPointer(key, crypto().evpPkeyFree);
}

}

void RSADataVerifier::initWithPublicKey(std::string_view base64Key)
{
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
    std::unique_ptr<EVP_MD_CTX, decltype(CryptoLibrary::evpMdCtxFree)> context(
        crypto().evpMdCtxNew(), crypto().evpMdCtxFree);
    if (!context || crypto().evpDigestVerifyInit(context.get(), nullptr, crypto().evpSha1(), nullptr, key.get()) != 1)
        return false;
    return crypto().evpDigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature->data()),
               signature->size(), reinterpret_cast<const unsigned char*>(text.data()), text.size())
        == 1;
}
