#pragma once

#include "platform/core/Result.h"

#include <string>
#include <string_view>
#include <vector>

// A client identity for TLS: a certificate with its private key, as the platform's keychain hands one out
// after importing a PKCS #12 file. The key is a secret: never logged.
struct SecIdentity {
    std::string certificatePEM;
    std::string privateKeyPEM;
    // The certificate's subject as one line ("/CN=.../O=...").
    std::string subject;
};

// The certificates that vouch for an identity: its own first, then the chain the file carried.
struct SecTrust {
    std::vector<std::string> certificatesPEM;
};

struct PKCS12Import {
    SecIdentity identity;
    SecTrust trust;
};

namespace SecPKCS12 {

// Reads a PKCS #12 file protected by the pass phrase. Fails (InvalidInput) for data that is not such a file,
// a wrong pass phrase, or a file without both a certificate and its key.
Result<PKCS12Import> import(std::string_view data, std::string_view passPhrase);

}
