// The cipher entry points on outside bytes: the first line is a key, the rest the value, decrypted as text
// and as bytes, encrypted and decrypted back, digested and decoded.
#include "fuzz/FuzzInput.h"

#include "src/foundation/TLBCommonCrypto.h"

#include <nlohmann/json.hpp>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using Crypto = TLBCommonCrypto;
    auto lines = FuzzInput::lines(FuzzInput::text(data, size), 2);
    const std::string& key = lines[0];
    const std::string& value = lines.size() > 1 ? lines[1] : lines[0];
    auto bytes = Crypto::Input::data(value);
    (void)Crypto::aesDecrypt(value, key);
    (void)Crypto::aesDecrypt(bytes, key);
    (void)Crypto::desDecrypt(value, key);
    (void)Crypto::desDecrypt(bytes, key);
    if (auto sealed = Crypto::aesEncrypt(value, key))
        (void)Crypto::aesDecrypt(*sealed, key);
    if (auto sealed = Crypto::desEncrypt(value, key))
        (void)Crypto::desDecrypt(*sealed, key);
    (void)Crypto::base64Decode(value);
    (void)Crypto::hexDecrypt(value);
    (void)Crypto::hmacEncrypt(value, key);
    (void)Crypto::md5Encrypt(value);
    (void)Crypto::md5EncryptLower32(value);
    return 0;
}
