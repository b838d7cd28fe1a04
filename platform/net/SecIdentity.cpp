/*
 * Opens a PKCS #12 file with OpenSSL and hands its key, certificate and chain back as text, so no
 * OpenSSL object outlives the call. The import decodes the file, unlocks it, checks that key and
 * certificate belong together, then writes each as PEM through a memory BIO. Owning pointers free
 * what was made so far on an early return, and failures leave through one helper that also empties
 * OpenSSL's error queue.
 */
#include "platform/net/SecIdentity.h"

#include "platform/core/CryptoLibrary.h"

#include <climits>
#include <memory>

namespace {

// Frees with the library's function for that type.
template <class T, void (*Free)(T*)> struct Deleter {
    void operator()(T* pointer) const { Free(pointer); }
};
using BioPointer = std::unique_ptr<BIO, Deleter<BIO, &BIO_free_all>>;
using PKCS12Pointer = std::unique_ptr<PKCS12, Deleter<PKCS12, &PKCS12_free>>;
using KeyPointer = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, &EVP_PKEY_free>>;
using CertificatePointer = std::unique_ptr<X509, Deleter<X509, &X509_free>>;

struct CertificatesDeleter {
    // Frees each certificate as well as the stack, so pointers taken from the stack are borrowed
    // and must not be freed on their own.
    void operator()(STACK_OF(X509) * certificates) const { sk_X509_pop_free(certificates, X509_free); }
};
using CertificatesPointer = std::unique_ptr<STACK_OF(X509), CertificatesDeleter>;
int certificateCount(const STACK_OF(X509) * certificates) { return sk_X509_num(certificates); }
X509* certificateAt(const STACK_OF(X509) * certificates, int index) { return sk_X509_value(certificates, index); }

std::string bioText(BIO* bio)
{
    char* data = nullptr;
    long length = BIO_get_mem_data(bio, &data);
    // The bytes belong to the BIO, so they are copied out before its owner frees it.
    return length > 0 ? std::string(data, static_cast<size_t>(length)) : std::string();
}

std::string certificatePEM(X509* certificate)
{
    BioPointer bio(BIO_new(BIO_s_mem()));
    if (!bio || PEM_write_bio_X509(bio.get(), certificate) != 1)
        return {};
    return bioText(bio.get());
}

Error refused(const char* message)
{
    // OpenSSL's queue would otherwise carry this failure into the next caller's error report.
    ERR_clear_error();
    return Error { ErrorKind::InvalidInput, message, 0 };
}

}

namespace SecPKCS12 {

Result<PKCS12Import> import(std::string_view data, std::string_view passPhrase)
{
    // The BIO takes its length as an int: a larger size could turn negative, which OpenSSL reads
    // as "measure up to the first NUL".
    if (data.empty() || data.size() > INT_MAX)
        return refused("Not a PKCS #12 file.");
    BioPointer input(BIO_new_mem_buf(data.data(), static_cast<int>(data.size())));
    PKCS12Pointer file(input ? d2i_PKCS12_bio(input.get(), nullptr) : nullptr);
    if (!file)
        return refused("Not a PKCS #12 file.");
    // A string_view need not end in a NUL, which the C call below relies on.
    std::string phrase(passPhrase);
    EVP_PKEY* rawKey = nullptr;
    X509* rawCertificate = nullptr;
    STACK_OF(X509)* rawChain = nullptr;
    if (PKCS12_parse(file.get(), phrase.c_str(), &rawKey, &rawCertificate, &rawChain) != 1)
        return refused("The PKCS #12 file could not be opened with the pass phrase.");
    KeyPointer key(rawKey);
    CertificatePointer certificate(rawCertificate);
    CertificatesPointer chain(rawChain);
    // The parse can succeed on a file that lacks a key or a certificate, leaving that pointer
    // null, so both are checked before they are compared.
    if (!key || !certificate || X509_check_private_key(certificate.get(), key.get()) != 1)
        return refused("The PKCS #12 file holds no certificate with its key.");

    PKCS12Import imported;
    BioPointer keyText(BIO_new(BIO_s_mem()));
    // With no cipher given the PEM holds the key unencrypted, so it can be used without the pass
    // phrase.
    if (!keyText || PEM_write_bio_PrivateKey(keyText.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1)
        return refused("The key of the PKCS #12 file could not be read.");
    imported.identity.privateKeyPEM = bioText(keyText.get());
    imported.identity.certificatePEM = certificatePEM(certificate.get());
    // A subject longer than 511 characters is cut to fit, with its ending NUL.
    char subject[512] = {};
    X509_NAME_oneline(X509_get_subject_name(certificate.get()), subject, sizeof subject);
    imported.identity.subject = subject;
    imported.trust.certificatesPEM.push_back(imported.identity.certificatePEM);
    // The chain is null when the file carries no further certificates.
    for (int index = 0; chain && index < certificateCount(chain.get()); ++index)
        imported.trust.certificatesPEM.push_back(certificatePEM(certificateAt(chain.get(), index)));
    return imported;
}

}
