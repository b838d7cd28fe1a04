/*
 * Keeps one fixed table of readers, each a lambda that puts the given text into the carrier its
 * parser expects (a query behind an address, fields after signed ones, a sealed body, a header
 * field) and turns the parser's answer into one string. A caller takes the whole table or looks up
 * one entry by id, then calls its read with the raw text. The cashier entry also works through the
 * shared cookie jar: it plants a session, seals and opens under it, then resets the jar.
 */
#include "fuzz/ReplyTextReaders.h"

#include "src/ShareModule/SDK/SinaWeiboPage/SinaWeiboRequest.h"
#include "src/ShareModule/SDK/TCWeiBoSDK/TCWBEngine.h"
#include "src/account/TLFLoginVC.h"
#include "src/finance/cashier/TLFYBPPublicUnit.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBTool.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/network/TLFNetCookie.h"
#include "src/payment/TLWalletPayRoutes.h"
#include "src/payment/TLZhiFuBaoPay.h"
#include "src/shell/TLFRoutes.h"

#include "platform/core/Json.h"
#include "platform/kits/IFlySpeechUtility.h"
#include "platform/net/FormEncoding.h"
#include "platform/net/HTTPHeaders.h"
#include "platform/net/NSHTTPCookie.h"

#include <nlohmann/json.hpp>

namespace ReplyTextReaders {

namespace {

    // The quotes keep a missing value apart from a found one: a value of none comes out as "none"
    // in quotes, an empty one as a bare pair of quotes, and no value as the unquoted word.
    std::string describedOrNone(const std::optional<std::string>& value)
    {
        return value ? "\"" + *value + "\"" : "none";
    }

    // The cashier's text sealed as the cashier service seals it, under the key of a session of its own.
    std::optional<std::string> sealedAsTheCashierSeals(const std::string& text)
    {
        // The cookie goes into the shared jar before the key is asked for and stays there on
        // return, because the opening needs the same session. The caller must reset the jar
        // afterwards, also when nothing was sealed.
        TLFNetCookie::getReqCookDic({ NSHTTPCookie::cookieWithProperties(
            { { "Name", "SCN" }, { "Value", "0123456789abcdef0123456789abcdef01234567" }, { "Domain", ".tulo.example" },
                { "Path", "/" } }) });
        auto key = TLFYBPPublicUnit::getYBPAESKey();
        if (!key)
            return std::nullopt;
        return TLBCommonCrypto::aesEncrypt(
            text, *key, TLBCommonCrypto::KeySize::AES256, TLBCommonCrypto::CipherEncoding::Base64);
    }

}

const std::vector<Reader>& all()
{
    // Built on the first call and kept until the program ends, so pointers handed out by withId
    // stay valid.
    static const std::vector<Reader> readers = {
        { "TencentToken", "TCWBEngine token text",
            [](const std::string& text) {
                auto described = JsonDescription::jsonText(Json(TCWBEngine::createDicforAccesstoken(text)));
                // The refresh and the authorisation page fail with the error of a text that mentions a code.
                if (text.find("errorCode=") != std::string::npos) {
                    auto error = TCWBEngine::errorOfTokenText(text);
                    described += " error " + error->domain + " " + std::to_string(error->code);
                }
                return described;
            } },
        { "AlipayAuth", "TLFLoginVC Alipay authorisation result",
            [](const std::string& text) { return JsonDescription::jsonText(TLFLoginVC::parseAlipayResult(text)); } },
        { "AlipayPayment", "TLZhiFuBaoPay signed payment result",
            [](const std::string& text) {
                // The fixed part ends in an ampersand, so the text starts a field of its own: a=1
                // is read as the third field, after success and sign_type.
                return JsonDescription::jsonText(
                    TLZhiFuBaoPay::getDicVerify(R"(success="true"&sign_type="RSA"&)" + text));
            } },
        { "PageQuery", "TLBTool query of a page",
            [](const std::string& text) {
                return JsonDescription::jsonText(
                    TLBTool::getParameterWithURL("https://m.tulo.example/page.html?" + text));
            } },
        { "LinkQuery", "TLFRoutes query of a link",
            [](const std::string& text) {
                auto parameters = TLFRoutes::getParameterWithURL("tulo://route/page?" + text);
                // No parameters at all is told apart from a set of parameters, which is written as
                // JSON.
                return parameters ? JsonDescription::jsonText(*parameters) : std::string("none");
            } },
        { "WalletResult", "TLWalletPayVC result page",
            [](const std::string& text) {
                // The page name stands both in the address and in the argument after it; keep the
                // two the same when changing either.
                return describedOrNone(TLWalletPayVC::resultOfAddress(
                    TLComUtilReqURL::wapDefaultUrl() + "/baidupay_success.html?" + text, "baidupay_success.html",
                    "errorCode", "36"));
            } },
        { "FormBody", "FormEncoding form body",
            [](const std::string& text) {
                return JsonDescription::jsonText(Json(FormEncoding::decodeURLEncoded(text)));
            } },
        { "SpeechParameters", "IFlySpeechUtility parameters",
            [](const std::string& text) {
                // Two different misses: no utility was made from the text, or one was made but
                // holds no errorCode, which gives none.
                auto utility = IFlySpeechUtility::createUtility(text);
                return utility ? describedOrNone(utility->parameterForKey("errorCode")) : std::string("no utility");
            } },
        { "SinaRedirect", "SinaWeiboRequest redirect address",
            [](const std::string& text) {
                return describedOrNone(
                    SinaWeiboRequest::getParamValueFromUrl("https://m.tulo.example/callback?" + text, "errorCode"));
            } },
        { "CashierText", "TLFYBPPublicUnit cashier text",
            [](const std::string& text) {
                // The input is the plain text, so it is sealed first and the bytes under test
                // reach the parser behind the decryption.
                auto sealed = sealedAsTheCashierSeals(text);
                auto opened = sealed ? JsonDescription::jsonText(TLFYBPPublicUnit::getYBPResponseDecryptAES(*sealed))
                                     : std::string("none");
                // Only after the opening, which still needs the session's cookie. The result is
                // already a string of its own, so clearing the jar cannot change it.
                TLFNetCookie::resetForTesting();
                return opened;
            } },
        { "ReplyCookie", "NSHTTPCookie reply cookie",
            [](const std::string& text) {
                // Made an array at once, since a default Json is null: a field that yields no
                // cookie is then described as an empty array.
                Json cookies = Json::array();
                auto read = NSHTTPCookie::cookiesWithResponseHeaderFields(
                    { { "Set-Cookie", text } }, "https://m.tulo.example/");
                for (auto& cookie : read)
                    cookies.push_back(cookie->name() + "=" + cookie->value());
                return JsonDescription::jsonText(cookies);
            } },
    };
    return readers;
}

const Reader* withId(std::string_view id)
{
    // Compares the characters, not the pointers, and case matters. Were two entries to share an
    // id, the first would win.
    for (const auto& reader : all()) {
        if (id == reader.id)
            return &reader;
    }
    return nullptr;
}

}
