#include "demo/store/DemoAlipayKeys.h"

#include "demo/store/DemoStore.h"
#include "platform/core/CryptoLibrary.h"
#include "platform/core/Encoding.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Log.h"

#include <filesystem>
#include <vector>

struct DemoAlipayKeys::Impl {
    EVP_PKEY* key { nullptr };
};

DemoAlipayKeys& DemoAlipayKeys::shared()
{
    static DemoAlipayKeys keys;
    return keys;
}

namespace {

// The store's test key pair, kept beside its data folder (demo/alipay-signing-key.pem, PEM), out of the folder the
// store serves. nullptr when the file is missing or holds no RSA key.
EVP_PKEY* demoAlipayKeyOfSettings()
{
    auto file = std::filesystem::path(DemoStore::dataFolderFromSettings()).parent_path() / "alipay-signing-key.pem";
    auto bytes = FileIO::readFile(file.string());
    if (!bytes)
        return nullptr;
    std::unique_ptr<BIO, decltype(&BIO_free)> text(BIO_new_mem_buf(bytes->data(), int(bytes->size())), BIO_free);
    EVP_PKEY* key = text ? PEM_read_bio_PrivateKey(text.get(), nullptr, nullptr, nullptr) : nullptr;
    if (key && EVP_PKEY_get_base_id(key) != EVP_PKEY_RSA) {
        EVP_PKEY_free(key);
        key = nullptr;
    }
    if (!key)
        Log::warning("DemoAlipayKeys: " + file.string() + " holds no RSA key; the run makes its own");
    return key;
}

}

DemoAlipayKeys::DemoAlipayKeys()
    : _impl(std::make_unique<Impl>())
{
    // Reading the kept pair costs a fraction of making one (a prime search of a second or so of an unoptimised run's
    // CPU, in every run that pays by Alipay); a store started without its folder makes one for the run.
    _impl->key = demoAlipayKeyOfSettings();
    if (!_impl->key)
        _impl->key = EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", size_t { 2048 });
    if (!_impl->key) {
        Log::error("DemoAlipayKeys: could not make the run's key pair");
        return;
    }
    unsigned char* der = nullptr;
    int length = i2d_PUBKEY(_impl->key, &der);
    if (length > 0 && der)
        _publicKey = Encoding::base64Encode(std::string_view(reinterpret_cast<const char*>(der), length));
    OPENSSL_free(der);
}

DemoAlipayKeys::~DemoAlipayKeys()
{
    if (_impl && _impl->key)
        EVP_PKEY_free(_impl->key);
}

std::string DemoAlipayKeys::sign(std::string_view text) const
{
    if (!_impl->key)
        return {};
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    size_t length = 0;
    if (!context || EVP_DigestSignInit(context.get(), nullptr, EVP_sha1(), nullptr, _impl->key) != 1
        || EVP_DigestSign(
               context.get(), nullptr, &length, reinterpret_cast<const unsigned char*>(text.data()), text.size())
            != 1)
        return {};
    std::vector<unsigned char> signature(length);
    if (EVP_DigestSign(
            context.get(), signature.data(), &length, reinterpret_cast<const unsigned char*>(text.data()), text.size())
        != 1)
        return {};
    return Encoding::base64Encode(std::string_view(reinterpret_cast<const char*>(signature.data()), length));
}

std::string demoAlipaySignedResult(const std::string& orderString)
{
    // The order's own signature fields are the last ones it carries.
    auto signedPart = orderString;
    for (auto* field : { "&sign=\"", "&sign_type=\"" }) {
        auto at = signedPart.find(field);
        if (at != std::string::npos)
            signedPart.erase(at);
    }
    signedPart += std::string(signedPart.empty() ? "" : "&") + "success=\"true\"";
    return signedPart + "&sign_type=\"RSA\"&sign=\"" + DemoAlipayKeys::shared().sign(signedPart) + "\"";
}
