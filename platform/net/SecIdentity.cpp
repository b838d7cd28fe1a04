#include "platform/net/SecIdentity.h"

#include "platform/core/CryptoLibrary.h"

#include <climits>
#include <memory>

namespace {

// Frees with the library's function of that member.
template <class T, void (*CryptoLibrary::*Free)(T*)> struct Deleter {
    void operator()(T* pointer) const { (crypto().*Free)(pointer); }
};
using BioPointer = std::unique_ptr<BIO, Deleter<BIO, &CryptoLibrary::bioFreeAll>>;
using PKCS12Pointer = std::unique_ptr<PKCS12, Deleter<PKCS12, &CryptoLibrary::pkcs12Free>>;
using KeyPointer = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, &CryptoLibrary::evpPkeyFree>>;
using CertificatePointer = std::unique_ptr<X509, Deleter<X509, &CryptoLibrary::x509Free>>;

// sk_X509_pop_free, sk_X509_num and sk_X509_value, through the library's stack functions.
struct CertificatesDeleter {
    void operator()(STACK_OF(X509) * certificates) const
    {
        crypto().skPopFree(ossl_check_X509_sk_type(certificates), ossl_check_X509_freefunc_type(crypto().x509Free));
    }
};
using CertificatesPointer = std::unique_ptr<STACK_OF(X509), CertificatesDeleter>;
int certificateCount(const STACK_OF(X509) * certificates)
{
    return crypto().skNum(ossl_check_const_X509_sk_type(certificates));
}
X509* certificateAt(const STACK_OF(X509) * certificates, int index)
{
    return static_cast<X509*>(crypto().skValue(ossl_check_const_X509_sk_type(certificates), index));
}

std::string bioText(BIO* bio)
{
    char* data = nullptr;
    long length = crypto().bioCtrl(bio, BIO_CTRL_INFO, 0, reinterpret_cast<char*>(&data)); // BIO_get_mem_data
    return length > 0 ? std::string(data, static_cast<size_t>(length)) : std::string();
}

std::string certificatePEM(X509* certificate)
{
    BioPointer bio(crypto().bioNew(crypto().bioSMem()));
    if (!bio || crypto().pemWriteBioX509(bio.get(), certificate) != 1)
        return {};
    return bioText(bio.get());
}

Error refused(const char* message)
{
    // OpenSSL's queue would otherwise carry this failure into the next caller's error report.
    crypto().errClearError();
    return Error { ErrorKind::InvalidInput, message, 0 };
}

}

namespace SecPKCS12 {

Result<PKCS12Import> import(std::string_view data, std::string_view passPhrase)
{
    if (data.empty() || data.size() > INT_MAX)
        return refused("Not a PKCS #12 file.");
    BioPointer input(crypto().bioNewMemBuf(data.data(), static_cast<int>(data.size())));
    PKCS12Pointer file(input ? crypto().d2iPkcs12Bio(input.get(), nullptr) : nullptr);
    if (!file)
        return refused("Not a PKCS #12 file.");
    std::string phrase(passPhrase);
    EVP_PKEY* rawKey = nullptr;
    X509* rawCertificate = nullptr;
    STACK_OF(X509)* rawChain = nullptr;
    if (crypto().pkcs12Parse(file.get(), phrase.c_str(), &rawKey, &rawCertificate, &rawChain) != 1)
        return refused("The PKCS #12 file could not be opened with the pass phrase.");
    KeyPointer key(rawKey);
    CertificatePointer certificate(rawCertificate);
    CertificatesPointer chain(rawChain);
    if (!key || !certificate || crypto().x509CheckPrivateKey(certificate.get(), key.get()) != 1)
        return refused("The PKCS #12 file holds no certificate with its key.");

    PKCS12Import imported;
    BioPointer keyText(crypto().bioNew(crypto().bioSMem()));
    if (!keyText
        || crypto().pemWriteBioPrivateKey(keyText.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1)
        return refused("The key of the PKCS #12 file could not be read.");
    imported.identity.privateKeyPEM = bioText(keyText.get());
    imported.identity.certificatePEM = certificatePEM(certificate.get());
    char subject[512] = {};
    crypto().x509NameOneline(crypto().x509GetSubjectName(certificate.get()), subject, sizeof subject);
    imported.identity.subject = subject;
    imported.trust.certificatesPEM.push_back(imported.identity.certificatePEM);
    for (int index = 0; chain && index < certificateCount(chain.get()); ++index)
        imported.trust.certificatesPEM.push_back(certificatePEM(certificateAt(chain.get(), index)));
    return imported;
}

}
