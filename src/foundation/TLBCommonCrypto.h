#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// What the ciphers, digests and encoders take, as a parameter only (it refers to the caller's value): text
// (its UTF-8 bytes), raw bytes (`data`), a JSON value (a string is its text, a dictionary its canonical query
// text; other kinds are refused), or nothing (refused, except as an initialisation vector). Text and raw
// bytes differ only for decryption, which first decodes text by the cipher encoding.
class TLBCryptoInput {
public:
    TLBCryptoInput(std::nullopt_t) { }
    TLBCryptoInput(const char* text)
        : _value(Text { text })
    {
    }
    TLBCryptoInput(std::string_view text)
        : _value(Text { text })
    {
    }
    TLBCryptoInput(const std::string& text)
        : _value(Text { text })
    {
    }
    TLBCryptoInput(const Json& value)
        : _value(&value)
    {
    }
    static TLBCryptoInput data(std::string_view bytes)
    {
        TLBCryptoInput input(std::nullopt);
        input._value = Data { bytes };
        return input;
    }

    bool isNothing() const { return std::holds_alternative<std::monostate>(_value); }
    bool isData() const { return std::holds_alternative<Data>(_value); }
    // The bytes to work on; nothing for nothing and for refused kinds. A dictionary is accepted only where
    // acceptsDictionary says so (values, not keys).
    std::optional<std::string> bytes(bool acceptsDictionary = true) const;
    // The same bytes without a copy where they already lie whole (a text, data or a JSON text), else in `storage`.
    std::optional<std::string_view> bytesIn(std::string& storage, bool acceptsDictionary = true) const;

private:
    struct Text {
        std::string_view text;
    };
    struct Data {
        std::string_view bytes;
    };
    std::variant<std::monostate, Text, Data, const Json*> _value;
};

// The app's ciphers, digests, encodings and named keys. Every operation answers nothing on any failure (a
// refused argument, a key or IV too short for the cipher, a cipher failure, a result that is not UTF-8) and
// logs nothing. Results are text or raw bytes in a std::string, as outFormat asks. Any thread.
class TLBCommonCrypto : public NSObject {
    TULO_OBJECT(TLBCommonCrypto, NSObject)
public:
    using Input = TLBCryptoInput;

    enum class KeySize : long long {
        AES128 = 0, // 16-byte key.
        AES192 = 1, // 24-byte key.
        AES256 = 2, // 32-byte key.
        DES = 3, // 8-byte key.
        TripleDES = 4, // 24-byte key.
    };
    enum class CipherEncoding : long long { Base64 = 0, Hex = 1 /* upper case */ };
    enum class OutFormat : long long {
        Text = 0, // Encoded text; for decryption and decoding, the plaintext as UTF-8.
        Data = 1, // Raw bytes; the cipher encoding then plays no part in the output.
    };

    // The UTF-8 bytes of the dictionary's canonical query text: "key=value" pairs joined by "&", keys sorted
    // without regard to case and percent-escaped, values as their plain text.
    static std::string convertDicToData(const Json& dictionary);

    // AES in ECB mode with PKCS #7 padding; the IV plays no part but must be of an accepted kind. The key's first
    // 16, 24 or 32 bytes are used.
    static std::optional<std::string> aesEncrypt(Input value, Input key, Input iv, KeySize, CipherEncoding, OutFormat);
    static std::optional<std::string> aesEncrypt(Input value, Input key, Input iv, KeySize, CipherEncoding);
    static std::optional<std::string> aesEncrypt(Input value, Input key, KeySize, CipherEncoding);
    static std::optional<std::string> aesEncrypt(Input value, Input key);
    static std::optional<std::string> aesDecrypt(Input value, Input key, Input iv, KeySize, CipherEncoding, OutFormat);
    static std::optional<std::string> aesDecrypt(Input value, Input key, Input iv, KeySize, CipherEncoding);
    static std::optional<std::string> aesDecrypt(Input value, Input key, KeySize, CipherEncoding);
    static std::optional<std::string> aesDecrypt(Input value, Input key);

    // Single DES (KeySize::DES) or triple DES in CBC mode with PKCS #7 padding; the IV's first 8 bytes, or
    // eight zero bytes when the IV is nothing. Results are limited to 1024 bytes: longer ones answer nothing.
    // The short forms use the default IV; the shortest is single DES with base64 text.
    static std::optional<std::string> desEncrypt(Input value, Input key, Input iv, KeySize, CipherEncoding, OutFormat);
    static std::optional<std::string> desEncrypt(Input value, Input key, Input iv, KeySize, CipherEncoding);
    static std::optional<std::string> desEncrypt(Input value, Input key, KeySize, CipherEncoding);
    static std::optional<std::string> desEncrypt(Input value, Input key);
    static std::optional<std::string> desDecrypt(Input value, Input key, Input iv, KeySize, CipherEncoding, OutFormat);
    static std::optional<std::string> desDecrypt(Input value, Input key, Input iv, KeySize, CipherEncoding);
    static std::optional<std::string> desDecrypt(Input value, Input key, KeySize, CipherEncoding);
    static std::optional<std::string> desDecrypt(Input value, Input key);

    // Base64 with padding and no line breaks; the same text either way of outFormat.
    static std::optional<std::string> base64Encode(Input value, OutFormat = OutFormat::Text);
    // Nothing for a text whose length is not a multiple of 4 or that holds characters outside the alphabet.
    static std::optional<std::string> base64Decode(Input value, OutFormat = OutFormat::Text);

    // Two upper-case hex digits per byte.
    static std::string hexEncrypt(std::string_view bytes);
    // Either case; a final odd digit is ignored; nothing when a character is not a hex digit.
    static std::optional<std::string> hexDecrypt(std::string_view text);

    // HMAC-SHA1 (20 bytes) under a key of any length; the shortest form gives 40 upper-case hex digits.
    static std::optional<std::string> hmacEncrypt(Input value, Input key, CipherEncoding, OutFormat);
    static std::optional<std::string> hmacEncrypt(Input value, Input key, CipherEncoding);
    static std::optional<std::string> hmacEncrypt(Input value, Input key);
    // HMAC-SHA1 of raw bytes under a raw key, as 40 lower-case hex digits: the request signature's form, with no
    // input forms to resolve and no digest text between the MAC and its digits.
    static std::optional<std::string> hmacSha1LowerHex(std::string_view value, std::string_view key);

    // MD5; outSize 32 keeps the 16 digest bytes, 16 the last 8, any other size none. The shortest form gives 32
    // upper-case hex digits.
    static std::optional<std::string> md5Encrypt(Input value, long long outSize, CipherEncoding, OutFormat);
    static std::optional<std::string> md5Encrypt(Input value, long long outSize, CipherEncoding);
    static std::optional<std::string> md5Encrypt(Input value, long long outSize);
    static std::optional<std::string> md5Encrypt(Input value);
    // 32 lower-case hex digits of the digest of the text up to its first zero byte.
    static std::string md5EncryptLower32(std::string_view text);

    // SHA-1 (20 bytes); the shortest form gives 40 upper-case hex digits.
    static std::optional<std::string> sha1Encrypt(Input value, CipherEncoding, OutFormat);
    static std::optional<std::string> sha1Encrypt(Input value, CipherEncoding);
    static std::optional<std::string> sha1Encrypt(Input value);

    // Named keys and signing values, from the bundle's settings. The run-time ones are kept in the keychain
    // in scrambled form ("TLBCommonCrypto_<getter>"), built on first use. Secrets: never log them.
    static std::string keyOfAliPay();
    // A key that replaces keyOfAliPay for this run only (the demo store's own key pair): taken before the keychain's
    // cache and never stored. Empty gives the usual key back.
    static void setKeyOfAliPayForRun(const std::string& publicKey);
    // The same, with the key made by `makeKey` when it is first asked for (once, then kept), so that a run that
    // never pays never makes it. Null gives the usual key back.
    static void setKeyOfAliPayForRun(std::function<std::string()> makeKey);
    static std::string keyOfLogin();
    static std::string keyOfActivaion();
    static std::string keyOfMobileExchange();
    static std::string keyOfYYX();
    static std::string keyOfBaiduMap();
    static std::string keyOfQRS();
    static std::string keyOfWQD();
    static std::string KeyOfHTTPS();
    static std::string keyOfAirTicket();
    // The lucky-draw service's signing key.
    static std::string keyOfGoodLuck();
    static std::string keyOfMD();
    static std::string keyOfMDYZM();
    static std::string keyOfPublicYQ();
    // Finance keys by kind: "aes" or "md5" in any case for production, "<anything>_aes" or "<anything>_md5" for
    // the test environment; "" for any other kind.
    static std::string keyOfJR(std::string_view kind);
    // Crowdfunding keys: exactly "aes" or "md5"; "" for any other kind.
    static std::string keyOfZC(std::string_view kind);
    static std::string keyOf3DES();
    static std::string keyOfPhone();
    static std::string keyOfZGRZ();
    static std::string AESkeyOfYuE();
    static std::string MD5keyOfZGRZ();
    static std::string AESkeyOfRegister();
    static std::string MD5keyOfRegister();
    static std::string hmacHybridDownLoadKey();
    // The password login's signing word (11 characters) and the suffix (3) that follows it in the signed text;
    // both shared with the server.
    static std::string keyOfLoginSign();
    static std::string keyOfLoginSignSuffix();
    // The word mixed into the device fingerprint report's digest, shared with the fingerprint service.
    static std::string keyOfDeviceFingerprint();
    // The word (11 characters) inside the sign of the password recovery's submit, shared with the server.
    static std::string keyOfRecoverySign();
    // Removes the keychain items of every run-time key; the next call of a getter stores its item again.
    static void deleAllMs();
};
