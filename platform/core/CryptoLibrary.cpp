#include "platform/core/CryptoLibrary.h"

#include "platform/core/RuntimeLibrary.h"

namespace {

// All three or none, so that a caller checks one.
bool resolveLowLevelSha1(const RuntimeLibrary& library, CryptoLibrary& functions)
{
    if (!library.resolve("SHA1_Init", functions.sha1Init) || !library.resolve("SHA1_Update", functions.sha1Update)
        || !library.resolve("SHA1_Final", functions.sha1Final)) {
        functions.sha1Init = nullptr;
        functions.sha1Update = nullptr;
        functions.sha1Final = nullptr;
    }
    return true;
}

// The library keeps a state for every thread that calls it, freed as that thread ends by a key its clean-up at exit
// deletes. Worker threads that end after that clean-up (the dispatch pool's, joined as statics go) would leave their
// states behind, so the library starts without it: its state lives as long as the process, and each thread's goes
// with the thread. Only the first start decides, so this runs before anything else starts it (the transfer engine
// loads this library before its own).
bool startWithoutCleanUpAtExit(const CryptoLibrary& functions)
{
    functions.opensslInitCrypto(OPENSSL_INIT_NO_ATEXIT, nullptr);
    return true;
}

}

const CryptoLibrary& crypto()
{
    return RuntimeLibrary::loadRequired<CryptoLibrary>(
        TULO_CRYPTO_LIBRARY, "cryptography library", [](const RuntimeLibrary& library, CryptoLibrary& functions) {
            return library.resolve("ASN1_INTEGER_set", functions.asn1IntegerSet)
                && library.resolve("BIO_ctrl", functions.bioCtrl)
                && library.resolve("BIO_free_all", functions.bioFreeAll) && library.resolve("BIO_new", functions.bioNew)
                && library.resolve("BIO_new_mem_buf", functions.bioNewMemBuf)
                && library.resolve("BIO_s_mem", functions.bioSMem)
                && library.resolve("CRYPTO_free", functions.cryptoFree)
                && library.resolve("CRYPTO_memcmp", functions.cryptoMemcmp)
                && library.resolve("ERR_clear_error", functions.errClearError)
                && library.resolve("EVP_CIPHER_CTX_free", functions.evpCipherCtxFree)
                && library.resolve("EVP_CIPHER_CTX_new", functions.evpCipherCtxNew)
                && library.resolve("EVP_CIPHER_fetch", functions.evpCipherFetch)
                && library.resolve("EVP_CIPHER_free", functions.evpCipherFree)
                && library.resolve("EVP_CipherFinal_ex", functions.evpCipherFinalEx)
                && library.resolve("EVP_CipherInit_ex2", functions.evpCipherInitEx2)
                && library.resolve("EVP_CipherUpdate", functions.evpCipherUpdate)
                && library.resolve("EVP_Digest", functions.evpDigest)
                && library.resolve("EVP_DigestFinal_ex", functions.evpDigestFinalEx)
                && library.resolve("EVP_DigestInit_ex", functions.evpDigestInitEx)
                && library.resolve("EVP_DigestInit_ex2", functions.evpDigestInitEx2)
                && library.resolve("EVP_DigestSign", functions.evpDigestSign)
                && library.resolve("EVP_DigestSignInit", functions.evpDigestSignInit)
                && library.resolve("EVP_DigestUpdate", functions.evpDigestUpdate)
                && library.resolve("EVP_DigestVerify", functions.evpDigestVerify)
                && library.resolve("EVP_DigestVerifyInit", functions.evpDigestVerifyInit)
                && library.resolve("EVP_MD_CTX_copy_ex", functions.evpMdCtxCopyEx)
                && library.resolve("EVP_MD_CTX_free", functions.evpMdCtxFree)
                && library.resolve("EVP_MD_CTX_new", functions.evpMdCtxNew)
                && library.resolve("EVP_MD_fetch", functions.evpMdFetch)
                && library.resolve("EVP_PKEY_Q_keygen", functions.evpPkeyQKeygen)
                && library.resolve("EVP_PKEY_free", functions.evpPkeyFree)
                && library.resolve("EVP_PKEY_get_base_id", functions.evpPkeyGetBaseId)
                && library.resolve("EVP_md5", functions.evpMd5) && library.resolve("EVP_sha1", functions.evpSha1)
                && library.resolve("EVP_sha256", functions.evpSha256) && library.resolve("HMAC", functions.hmac)
                && library.resolve("OPENSSL_init_crypto", functions.opensslInitCrypto)
                && library.resolve("OPENSSL_sk_num", functions.skNum)
                && library.resolve("OPENSSL_sk_pop_free", functions.skPopFree)
                && library.resolve("OPENSSL_sk_value", functions.skValue)
                && library.resolve("OSSL_LIB_CTX_free", functions.libCtxFree)
                && library.resolve("OSSL_LIB_CTX_new", functions.libCtxNew)
                && library.resolve("OSSL_PROVIDER_load", functions.providerLoad)
                && library.resolve("PEM_write_X509", functions.pemWriteX509)
                && library.resolve("PEM_write_bio_PrivateKey", functions.pemWriteBioPrivateKey)
                && library.resolve("PEM_write_bio_X509", functions.pemWriteBioX509)
                && library.resolve("PKCS12_free", functions.pkcs12Free)
                && library.resolve("PKCS12_parse", functions.pkcs12Parse)
                && library.resolve("PKCS5_PBKDF2_HMAC", functions.pkcs5Pbkdf2Hmac)
                && library.resolve("RAND_bytes", functions.randBytes)
                && library.resolve("X509V3_EXT_conf_nid", functions.x509v3ExtConfNid)
                && library.resolve("X509V3_set_ctx", functions.x509v3SetCtx)
                && library.resolve("X509_EXTENSION_free", functions.x509ExtensionFree)
                && library.resolve("X509_NAME_add_entry_by_txt", functions.x509NameAddEntryByTxt)
                && library.resolve("X509_NAME_oneline", functions.x509NameOneline)
                && library.resolve("X509_add_ext", functions.x509AddExt)
                && library.resolve("X509_check_private_key", functions.x509CheckPrivateKey)
                && library.resolve("X509_free", functions.x509Free)
                && library.resolve("X509_get_serialNumber", functions.x509GetSerialNumber)
                && library.resolve("X509_get_subject_name", functions.x509GetSubjectName)
                && library.resolve("X509_getm_notAfter", functions.x509GetmNotAfter)
                && library.resolve("X509_getm_notBefore", functions.x509GetmNotBefore)
                && library.resolve("X509_gmtime_adj", functions.x509GmtimeAdj)
                && library.resolve("X509_new", functions.x509New)
                && library.resolve("X509_set_issuer_name", functions.x509SetIssuerName)
                && library.resolve("X509_set_pubkey", functions.x509SetPubkey)
                && library.resolve("X509_set_version", functions.x509SetVersion)
                && library.resolve("X509_sign", functions.x509Sign)
                && library.resolve("d2i_PKCS12_bio", functions.d2iPkcs12Bio)
                && library.resolve("d2i_PUBKEY", functions.d2iPubkey)
                && library.resolve("d2i_PublicKey", functions.d2iPublicKey)
                && library.resolve("i2d_PUBKEY", functions.i2dPubkey) && resolveLowLevelSha1(library, functions)
                && startWithoutCleanUpAtExit(functions);
        });
}
