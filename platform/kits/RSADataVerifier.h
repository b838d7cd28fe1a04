#pragma once

#include "platform/core/NSObject.h"

#include <string>
#include <string_view>

// Checks a payment service's SHA1withRSA signature (PKCS#1 v1.5) with its public key. Anything it cannot read, a
// key or a signature, verifies as false.
class RSADataVerifier final : public NSObject {
    TULO_OBJECT(RSADataVerifier, NSObject)
public:
    // The public key as Base64 of its DER form (SubjectPublicKeyInfo, or a bare PKCS#1 RSA key).
    void initWithPublicKey(std::string_view base64Key);
    // The signature in Base64.
    bool verifyString(std::string_view text, std::string_view base64Signature) const;

private:
    std::string _derKey;
};
