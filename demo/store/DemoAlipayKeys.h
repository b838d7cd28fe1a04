#pragma once

#include <memory>
#include <string>
#include <string_view>

// The RSA key pair the demo's Alipay signs its payment results with: the store's test pair kept in
// demo/alipay-signing-key.pem (a key of the demo alone, which nothing outside the demo trusts), read once per run
// (per process), or one made for the run when that file is missing. Its public half stands in for the store's Alipay
// key for that run only; the private half is never sent or logged. Thread-safe.
class DemoAlipayKeys {
public:
    static DemoAlipayKeys& shared();

    // The public key as Base64 DER (SubjectPublicKeyInfo), the form the app's Alipay key setting holds.
    const std::string& publicKey() const { return _publicKey; }
    // SHA1withRSA (PKCS#1 v1.5) of the text, Base64; empty when signing failed.
    std::string sign(std::string_view text) const;

    ~DemoAlipayKeys();
    DemoAlipayKeys(const DemoAlipayKeys&) = delete;
    DemoAlipayKeys& operator=(const DemoAlipayKeys&) = delete;

private:
    DemoAlipayKeys();

    struct Impl;
    std::unique_ptr<Impl> _impl;
    std::string _publicKey;
};

// The result text the Alipay app hands back for a paid order string: the order's fields without its own
// signature, the success flag, then the demo's signature over all that, so that the app can verify it.
std::string demoAlipaySignedResult(const std::string& orderString);
