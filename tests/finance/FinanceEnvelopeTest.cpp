// The finance envelope: what it encrypts and signs, which keys it takes, and how it opens replies.

#include "src/finance/cashier/TLFYBPPublicUnit.h"
#include "src/finance/centre/TLJRPublicUnit.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/network/TLFNetCookie.h"
#include "tests/network/IndependentSignature.h"

#include "platform/core/Clock.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/core/Regex.h"
#include "platform/net/NSHTTPCookie.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

// The finance envelope is sealed with AES-128, which takes a 16-byte key, so only the first 16
// characters of the configured key count. Reading them through keyOfJR keeps the tests in step
// with the configuration.
std::string productionKey() { return TLBCommonCrypto::keyOfJR("aes").substr(0, 16); }

// Builds a reply as the service would, under whichever key a case needs. A failed encryption gives
// an empty text.
std::string sealWith(const std::string& key, const std::string& text)
{
    return TLBCommonCrypto::aesEncrypt(
        text, key, TLBCommonCrypto::KeySize::AES128, TLBCommonCrypto::CipherEncoding::Base64)
        .value_or("");
}

std::string openWith(const std::string& key, const Json& sealed)
{
    return TLBCommonCrypto::aesDecrypt(
        sealed.get<std::string>(), key, TLBCommonCrypto::KeySize::AES128, TLBCommonCrypto::CipherEncoding::Base64)
        .value_or("<none>");
}

// The envelope's sign is in upper case, so the independently computed digest is raised before the
// two are compared. The unsigned char parameter keeps std::toupper defined for bytes above 127.
std::string upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

}

// Even with no parameters all five fields are present, and the sealed part holds "{}" rather than
// being left out.
TEST(TLJRPublicUnit, AnEmptyDictionaryBuildsTheFullSignedEnvelope)
{
    // The clock is held still so that reqTime can be predicted: 1767225600.123456 seconds is
    // 1767225600123 whole milliseconds plus a fraction.
    Clock::useManual(1767225600.123456);
    auto envelope = TLJRPublicUnit::getJRRequestEncryptDict(Json::object());
    ASSERT_EQ(envelope.size(), 5u);
    EXPECT_EQ(envelope["systemNo"], "0002");
    EXPECT_EQ(envelope["version"], "3.0");
    EXPECT_EQ(openWith(productionKey(), envelope["encReqInfo"]), "{}");

    auto reqTime = envelope["reqTime"].get<std::string>();
    // Six decimals of a millisecond are finer than a double can hold for a time this large, so
    // their form is checked here and only the 13 whole digits are compared by value.
    EXPECT_TRUE(Regex::matches(reqTime, "^[0-9]{13}\\.[0-9]{6}$")) << reqTime;
    EXPECT_EQ(reqTime.substr(0, 13), "1767225600123");
    // The signed text holds the very reqTime that is sent.
    auto sign = envelope["sign"].get<std::string>();
    // The signed text is the system number, reqTime, the sealed text and the MD5 key, joined
    // without separators. The version is not part of it, so a different version leaves the sign
    // valid.
    EXPECT_EQ(sign,
        upper(IndependentSignature::md5Hex(
            "0002" + reqTime + envelope["encReqInfo"].get<std::string>() + TLBCommonCrypto::keyOfJR("md5"))));
    EXPECT_TRUE(Regex::matches(sign, "^[0-9A-F]{32}$")) << sign;
}

// The version outside the seal comes from the second argument, never from the parameters: the
// caller's own "9.9" stays sealed inside while the envelope says "3.0".
TEST(TLJRPublicUnit, VersionsAndParametersTravelAsGiven)
{
    // The keys already stand in byte order, so the exact text compared below is the same whether
    // the JSON type sorts its keys or keeps them as inserted.
    Json params { { "reqType", "P100000011" }, { "version", "9.9" }, { "名称", "金融" } };
    auto plain = TLJRPublicUnit::getJRRequestEncryptDict(params);
    EXPECT_EQ(plain["version"], "3.0");
    EXPECT_EQ(Json::parse(openWith(productionKey(), plain["encReqInfo"])), params);
    // Compact text, non-ASCII written as it is.
    EXPECT_EQ(openWith(productionKey(), plain["encReqInfo"]),
        "{\"reqType\":\"P100000011\",\"version\":\"9.9\",\"名称\":\"金融\"}");

    EXPECT_EQ(TLJRPublicUnit::getJRRequestEncryptDict(params, "4.0")["version"], "4.0");
    // An explicit null is not the same as leaving the argument out: it gives an empty version, not
    // "3.0".
    EXPECT_EQ(TLJRPublicUnit::getJRRequestEncryptDict(params, Json())["version"], "");

    // Only an object is accepted. The last value is an object, but its bytes are not valid UTF-8
    // and cannot be written as JSON text. Each refusal gives an empty object, not an exception.
    for (auto refused : { Json(), Json::array(), Json("text"), Json { { "bad", "\xff\xfe" } } })
        EXPECT_EQ(TLJRPublicUnit::getJRRequestEncryptDict(refused), Json::object()) << refused.type_name();
}

TEST(TLJRPublicUnit, TheEnvironmentChoosesOnlyTheKeys)
{
    // A quasi-production label speaks to the production service with the production keys.
    NSUserDefaults::standardUserDefaults()->setObject("准生产环境", "environment");
    auto envelope = TLJRPublicUnit::getJRRequestEncryptDict(Json { { "a", 1 } });
    EXPECT_EQ(openWith(productionKey(), envelope["encReqInfo"]), "{\"a\":1}");
    EXPECT_EQ(envelope["sign"],
        upper(IndependentSignature::md5Hex("0002" + envelope["reqTime"].get<std::string>()
            + envelope["encReqInfo"].get<std::string>() + TLBCommonCrypto::keyOfJR("md5"))));

    // The label has no say in the address: even under "UAT" the services URL is built from the
    // production host setting.
    NSBundle::mainBundle()->setSettingForTesting("TLComUtil.host.financeMobile.production", "https://jr.example");
    NSUserDefaults::standardUserDefaults()->setObject("UAT", "environment");
    EXPECT_EQ(TLJRPublicUnit::servicesURL(), "https://jr.example/services.json");
}

// "short" has 5 characters where 16 are needed, so each call gives its own empty result: an empty
// object, no text, or null.
TEST(TLJRPublicUnit, AKeyTooShortBuildsNoEnvelope)
{
    NSBundle::mainBundle()->setSettingForTesting("TLBCommonCrypto.keyOfJR.AES.Pro", "short");
    TLBCommonCrypto::deleAllMs();
    EXPECT_EQ(TLJRPublicUnit::getJRRequestEncryptDict(Json { { "a", 1 } }), Json::object());
    EXPECT_FALSE(TLJRPublicUnit::getJRRequestEncryptStr("text"));
    // This text is properly sealed, since its key has exactly 16 characters; the null comes from
    // the configured key being unusable.
    EXPECT_TRUE(TLJRPublicUnit::getJRResponseDecryptAES(sealWith("shortshortshort!", "{}")).is_null());
}

// A reply that opens to a JSON object or array comes back parsed, and one that is not JSON comes
// back as text. A bare JSON scalar and everything that fails to open give null.
TEST(TLJRPublicUnit, RepliesOpenToContainersTextsOrNothing)
{
    auto key = productionKey();
    struct Case {
        const char* name;
        Json reply;
        Json expected;
    };
    Case cases[] = {
        { "dictionary", sealWith(key, "{\"isOK\":\"05\",\"list\":[1]}"), Json { { "isOK", "05" }, { "list", { 1 } } } },
        { "array", sealWith(key, "[1,2]"), Json { 1, 2 } },
        { "plain text", sealWith(key, "not json"), "not json" },
        { "lone \\u kept literally", sealWith(key, "{\"t\":\"a\\u12\"}"), Json { { "t", "a\\u12" } } },
        { "scalar JSON", sealWith(key, "12"), Json() },
        { "not a text", Json(), Json() },
        { "length not a multiple of 4", "abcde", Json() },
        { "not Base64", "ab*d", Json() },
        { "wrong key", sealWith("0123456789abcdef", "{}"), Json() },
        { "not UTF-8", sealWith(key, "\xff\xfe"), Json() },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TLJRPublicUnit::getJRResponseDecryptAES(row.reply), row.expected);
    }
    // A bare text can be sealed too, and since it is not JSON it returns as the same text. A null
    // cannot be sealed.
    auto sealed = TLJRPublicUnit::getJRRequestEncryptStr("明文");
    ASSERT_TRUE(sealed);
    EXPECT_EQ(TLJRPublicUnit::getJRResponseDecryptAES(*sealed), "明文");
    EXPECT_FALSE(TLJRPublicUnit::getJRRequestEncryptStr(Json()));
}

// The cashier's keys come from the session cookie, so before the cookie arrives any reply opens to
// an empty object.
TEST(TLFYBPPublicUnit, TheCashierTextOpensWithTheSessionsKeyIntoFields)
{
    TLFNetCookie::resetForTesting();
    EXPECT_EQ(TLFYBPPublicUnit::getYBPResponseDecryptAES("anything"), Json::object());
    TLFNetCookie::getReqCookDic({ NSHTTPCookie::cookieWithProperties({ { "Name", "SCN" },
        { "Value", "0123456789abcdef0123456789abcdef01234567" }, { "Domain", ".tulo.example" }, { "Path", "/" } }) });
    auto aesKey = TLFYBPPublicUnit::getYBPAESKey();
    auto md5Key = TLFYBPPublicUnit::getYBPMd5Key();
    ASSERT_TRUE(aesKey && md5Key);
    // The cookie's last 32 characters, five of them replaced by letters, differently for each key.
    EXPECT_EQ(aesKey->size(), 32u);
    EXPECT_NE(*aesKey, *md5Key);
    // The right-hand text is the cookie's last 32 characters unchanged, so this shows that the
    // replacement took place.
    EXPECT_NE(*aesKey, "89abcdef0123456789abcdef01234567");
    // Each pair tests one rule. The bracketed value is parsed into an array, "note" has no equals
    // sign and is dropped, "empty=" has no value and is dropped, 60 stays text, and "a=b=c" splits
    // at its first equals sign only.
    auto sealed = TLBCommonCrypto::aesEncrypt("siteAccount=S1&bindCard=[\"6222\"]&note&countDown=60&empty=&a=b=c",
        *aesKey, TLBCommonCrypto::KeySize::AES256, TLBCommonCrypto::CipherEncoding::Base64);
    ASSERT_TRUE(sealed);
    EXPECT_EQ(TLFYBPPublicUnit::getYBPResponseDecryptAES(*sealed),
        (Json {
            { "siteAccount", "S1" }, { "bindCard", Json::array({ "6222" }) }, { "countDown", "60" }, { "a", "b=c" } }));
    // Sixteen Base64 characters with two pads hold 10 bytes, less than one AES block, so nothing
    // can be opened.
    EXPECT_EQ(TLFYBPPublicUnit::getYBPResponseDecryptAES("bm90IHNlYWxlZA=="), Json::object());
    TLFNetCookie::resetForTesting();
}

namespace {

// Both cashier keys derive from this cookie, so it must be called before cashierSign or
// cashierSeal; without it they fall back to an empty key.
void useCashierSession()
{
    TLFNetCookie::resetForTesting();
    TLFNetCookie::getReqCookDic({ NSHTTPCookie::cookieWithProperties({ { "Name", "SCN" },
        { "Value", "0123456789abcdef0123456789abcdef01234567" }, { "Domain", ".tulo.example" }, { "Path", "/" } }) });
}

// The cashier's signature covers the joined pairs followed by "&key=" and the MD5 key, so an empty
// text still has a signature.
std::string cashierSign(const std::string& text)
{
    return TLBCommonCrypto::md5Encrypt(text + "&key=" + TLFYBPPublicUnit::getYBPMd5Key().value_or("")).value_or("");
}

std::string cashierSeal(const std::string& text)
{
    return TLBCommonCrypto::aesEncrypt(text, TLFYBPPublicUnit::getYBPAESKey().value_or(""),
        TLBCommonCrypto::KeySize::AES256, TLBCommonCrypto::CipherEncoding::Base64)
        .value_or("");
}

}

// Only non-empty strings become pairs: the empty text, the null and the number 60 add nothing. The
// order of adding is the order signed.
TEST(TLFYBPPublicUnit, TheRequestTextSignsThePresentPairsInOrderAndSealsThem)
{
    useCashierSession();
    std::vector<std::string> pairs;
    TLFYBPPublicUnit::maryAddObject(pairs, "version", Json("0.1"));
    TLFYBPPublicUnit::maryAddObject(pairs, "empty", Json(""));
    TLFYBPPublicUnit::maryAddObject(pairs, "missing", Json());
    TLFYBPPublicUnit::maryAddObject(pairs, "number", Json(60));
    // Space, plus, slash and equals sign go into the pair unescaped, and the opened text below
    // must show them unchanged.
    TLFYBPPublicUnit::maryAddObject(pairs, "orderNo", Json("JR 1+2/3="));
    EXPECT_EQ(pairs, (std::vector<std::string> { "version=0.1", "orderNo=JR 1+2/3=" }));

    auto sealed = TLFYBPPublicUnit::getYBPRequestEncryptAry(pairs);
    ASSERT_TRUE(sealed);
    EXPECT_EQ(sealed->find(' '), std::string::npos);
    auto opened = TLBCommonCrypto::aesDecrypt(*sealed, *TLFYBPPublicUnit::getYBPAESKey(),
        TLBCommonCrypto::KeySize::AES256, TLBCommonCrypto::CipherEncoding::Base64);
    auto plain = std::string("version=0.1&orderNo=JR 1+2/3=");
    // The signature is computed over the joined pairs first and then appended as one more pair, so
    // it does not cover itself.
    EXPECT_EQ(opened, plain + "&securitySign=" + cashierSign(plain));
    EXPECT_FALSE(TLFYBPPublicUnit::getYBPRequestEncryptAry({}));

    // Without the session cookie no key exists, so nothing is built.
    TLFNetCookie::resetForTesting();
    EXPECT_FALSE(TLFYBPPublicUnit::getYBPRequestEncryptAry(pairs));
    EXPECT_TRUE(TLFYBPPublicUnit::isHttps());
}

// The check rebuilds the signed text from the reply's own present fields, followed by the named
// fields found in the opened rspInfo.
TEST(TLFYBPPublicUnit, TheReplyCheckSignsWhatIsPresentUpperCaseOnly)
{
    useCashierSession();
    auto rspInfo = cashierSeal("orderNo=JR1&bindCard=[{\"cardNo\":\"6222\"}]&loose&countDown=60&rtnTime=");
    Json reply { { "isSuccess", "Y" }, { "version", "0.1" }, { "resDesc", "" }, { "rspInfo", rspInfo } };
    const std::vector<std::string> fields { "orderNo", "bindCard", "countDown", "rtnTime" };
    // resDesc and rtnTime are empty and "loose" has no value, so none of them is signed. rspInfo
    // itself is left out as well; its opened pairs stand in for it.
    auto sign = cashierSign("isSuccess=Y&version=0.1&orderNo=JR1&bindCard=[{\"cardNo\":\"6222\"}]&countDown=60");
    reply["securitySign"] = sign;
    EXPECT_TRUE(TLFYBPPublicUnit::checkSignMd5DecryptDic(reply, fields));
    // The same digest in lower case is refused, so the comparison is exact.
    auto lower = sign;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    reply["securitySign"] = lower;
    EXPECT_FALSE(TLFYBPPublicUnit::checkSignMd5DecryptDic(reply, fields));

    auto fieldsOpened = TLFYBPPublicUnit::getYBPResponseDecryptAES(rspInfo);
    EXPECT_EQ(fieldsOpened["bindCard"], Json::parse(R"([{"cardNo":"6222"}])"));
    EXPECT_EQ(fieldsOpened["countDown"], "60");

    // Nothing present: the sign of "&key=" and the key alone.
    EXPECT_TRUE(TLFYBPPublicUnit::checkSignMd5DecryptDic(Json { { "securitySign", cashierSign("") } }, fields));

    TLFNetCookie::resetForTesting();
    EXPECT_FALSE(TLFYBPPublicUnit::checkSignMd5DecryptDic(Json { { "securitySign", sign } }, fields));
}
