#pragma once

#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

// OpenSSL's functions, loaded with the first digest, cipher, key or certificate a run needs instead of with the
// program: the library binds some three thousand of its own symbols at load, which every start would otherwise pay
// before main. Each member is named after its function in camelCase. A macro of OpenSSL's that stands for a function
// is called as that function: OPENSSL_free as cryptoFree, BIO_get_mem_data as bioCtrl, sk_X509_* as sk*.
// Loading it starts the library without its clean-up at exit (see crypto()).
struct CryptoLibrary {
    decltype(&ASN1_INTEGER_set) asn1IntegerSet { nullptr };
    decltype(&BIO_ctrl) bioCtrl { nullptr };
    decltype(&BIO_free_all) bioFreeAll { nullptr };
    decltype(&BIO_new) bioNew { nullptr };
    decltype(&BIO_new_mem_buf) bioNewMemBuf { nullptr };
    decltype(&BIO_s_mem) bioSMem { nullptr };
    decltype(&CRYPTO_free) cryptoFree { nullptr };
    decltype(&CRYPTO_memcmp) cryptoMemcmp { nullptr };
    decltype(&ERR_clear_error) errClearError { nullptr };
    decltype(&EVP_CIPHER_CTX_free) evpCipherCtxFree { nullptr };
    decltype(&EVP_CIPHER_CTX_new) evpCipherCtxNew { nullptr };
    decltype(&EVP_CIPHER_fetch) evpCipherFetch { nullptr };
    decltype(&EVP_CIPHER_free) evpCipherFree { nullptr };
    decltype(&EVP_CipherFinal_ex) evpCipherFinalEx { nullptr };
    decltype(&EVP_CipherInit_ex2) evpCipherInitEx2 { nullptr };
    decltype(&EVP_CipherUpdate) evpCipherUpdate { nullptr };
    decltype(&EVP_Digest) evpDigest { nullptr };
    decltype(&EVP_DigestFinal_ex) evpDigestFinalEx { nullptr };
    decltype(&EVP_DigestInit_ex) evpDigestInitEx { nullptr };
    decltype(&EVP_DigestInit_ex2) evpDigestInitEx2 { nullptr };
    decltype(&EVP_DigestSign) evpDigestSign { nullptr };
    decltype(&EVP_DigestSignInit) evpDigestSignInit { nullptr };
    decltype(&EVP_DigestUpdate) evpDigestUpdate { nullptr };
    decltype(&EVP_DigestVerify) evpDigestVerify { nullptr };
    decltype(&EVP_DigestVerifyInit) evpDigestVerifyInit { nullptr };
    decltype(&EVP_MD_CTX_copy_ex) evpMdCtxCopyEx { nullptr };
    decltype(&EVP_MD_CTX_free) evpMdCtxFree { nullptr };
    decltype(&EVP_MD_CTX_new) evpMdCtxNew { nullptr };
    decltype(&EVP_MD_fetch) evpMdFetch { nullptr };
    decltype(&EVP_PKEY_Q_keygen) evpPkeyQKeygen { nullptr };
    decltype(&EVP_PKEY_free) evpPkeyFree { nullptr };
    decltype(&EVP_PKEY_get_base_id) evpPkeyGetBaseId { nullptr };
    decltype(&EVP_md5) evpMd5 { nullptr };
    decltype(&EVP_sha1) evpSha1 { nullptr };
    decltype(&EVP_sha256) evpSha256 { nullptr };
    decltype(&HMAC) hmac { nullptr };
    decltype(&OPENSSL_init_crypto) opensslInitCrypto { nullptr };
    decltype(&OPENSSL_sk_num) skNum { nullptr };
    decltype(&OPENSSL_sk_pop_free) skPopFree { nullptr };
    decltype(&OPENSSL_sk_value) skValue { nullptr };
    decltype(&OSSL_LIB_CTX_free) libCtxFree { nullptr };
    decltype(&OSSL_LIB_CTX_new) libCtxNew { nullptr };
    decltype(&OSSL_PROVIDER_load) providerLoad { nullptr };
    decltype(&PEM_write_X509) pemWriteX509 { nullptr };
    decltype(&PEM_write_bio_PrivateKey) pemWriteBioPrivateKey { nullptr };
    decltype(&PEM_write_bio_X509) pemWriteBioX509 { nullptr };
    decltype(&PKCS12_free) pkcs12Free { nullptr };
    decltype(&PKCS12_parse) pkcs12Parse { nullptr };
    decltype(&PKCS5_PBKDF2_HMAC) pkcs5Pbkdf2Hmac { nullptr };
    decltype(&RAND_bytes) randBytes { nullptr };
    decltype(&X509V3_EXT_conf_nid) x509v3ExtConfNid { nullptr };
    decltype(&X509V3_set_ctx) x509v3SetCtx { nullptr };
    decltype(&X509_EXTENSION_free) x509ExtensionFree { nullptr };
    decltype(&X509_NAME_add_entry_by_txt) x509NameAddEntryByTxt { nullptr };
    decltype(&X509_NAME_oneline) x509NameOneline { nullptr };
    decltype(&X509_add_ext) x509AddExt { nullptr };
    decltype(&X509_check_private_key) x509CheckPrivateKey { nullptr };
    decltype(&X509_free) x509Free { nullptr };
    decltype(&X509_get_serialNumber) x509GetSerialNumber { nullptr };
    decltype(&X509_get_subject_name) x509GetSubjectName { nullptr };
    decltype(&X509_getm_notAfter) x509GetmNotAfter { nullptr };
    decltype(&X509_getm_notBefore) x509GetmNotBefore { nullptr };
    decltype(&X509_gmtime_adj) x509GmtimeAdj { nullptr };
    decltype(&X509_new) x509New { nullptr };
    decltype(&X509_set_issuer_name) x509SetIssuerName { nullptr };
    decltype(&X509_set_pubkey) x509SetPubkey { nullptr };
    decltype(&X509_set_version) x509SetVersion { nullptr };
    decltype(&X509_sign) x509Sign { nullptr };
    decltype(&d2i_PKCS12_bio) d2iPkcs12Bio { nullptr };
    decltype(&d2i_PUBKEY) d2iPubkey { nullptr };
    decltype(&d2i_PublicKey) d2iPublicKey { nullptr };
    decltype(&i2d_PUBKEY) i2dPubkey { nullptr };
    // SHA-1 below the digest interface, whose state is a plain structure a keyed MAC copies for each text; null
    // when the library no longer has them (the digest interface serves then). Typed by hand: the library marks
    // them deprecated.
    int (*sha1Init)(SHA_CTX*) { nullptr };
    int (*sha1Update)(SHA_CTX*, const void*, size_t) { nullptr };
    int (*sha1Final)(unsigned char*, SHA_CTX*) { nullptr };
};

// The library, loaded with the first call, whichever thread makes it. Without it no request can be signed, so a run
// that cannot load it stops, naming the library.
const CryptoLibrary& crypto();
