/*
 * Builds the Alipay order string from the server's reply, hands it to the kit and turns the kit's
 * answer into a success, fail or cancel report. gotoAlixPayWithDict calls the virtual
 * orderStringOf, so the overseas route changes the fields while sharing the payment and the answer
 * handling. paymentResult sorts the answer by status, and for a success it lets getDicVerify split
 * the signed text from its signature before the public key is applied.
 */
#include "src/payment/TLZhiFuBaoPay.h"

#include "src/foundation/ReplyId.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/FormText.h"
#include "platform/core/Json.h"
#include "platform/core/Registration.h"
#include "platform/kits/AlipaySDK.h"
#include "platform/kits/RSADataVerifier.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <initializer_list>

TULO_REGISTER_CLASS(TLZhiFuBaoPay)
TULO_REGISTER_CLASS(TLFHaiWaiAlipay)

namespace {

constexpr const char* zhiFuBaoAlertTitle = "支付宝支付结果";

// Missing fields are written empty: the server signs what it sends, so such an order fails at the service anyway.
void appendAlipayField(std::string& text, const char* name, const std::string& value)
{
    // The separator goes in front of every field but the first: `partner="1"` followed by body x
    // gives `partner="1"&body="x"`.
    if (!text.empty())
        text += "&";
    text += std::string(name) + "=\"" + value + "\"";
}

void appendAlipayFields(std::string& text, const Json& reply, std::initializer_list<const char*> names)
{
    for (auto name : names)
        appendAlipayField(text, name, JsonField::textOrNumberAsJson(reply, name));
}

// The token is written whenever the reply has the key.
void appendAlipayToken(std::string& text, const Json& reply)
{
    if (reply.is_object() && reply.contains("access_token"))
        appendAlipayField(text, "extern_token", JsonField::textOrNumberAsJson(reply, "access_token"));
}

}

// The order of the names is the order in the string. The token goes after the order fields, and
// the signature pair closes the string.
std::string TLZhiFuBaoPay::orderStringOf(const Json& reply) const
{
    std::string text;
    appendAlipayFields(text, reply,
        { "partner", "seller_id", "out_trade_no", "subject", "body", "total_fee", "notify_url", "service",
            "payment_type", "_input_charset", "promo_params" });
    appendAlipayToken(text, reply);
    appendAlipayFields(text, reply, { "sign", "sign_type" });
    return text;
}

// Differs from the base order in carrying "rmb_fee" in place of "total_fee", and in adding the
// cross-border fields.
std::string TLFHaiWaiAlipay::orderStringOf(const Json& reply) const
{
    std::string text;
    appendAlipayFields(text, reply,
        { "partner", "seller_id", "out_trade_no", "subject", "body", "rmb_fee", "notify_url", "service",
            "payment_type", "_input_charset", "forex_biz", "product_code", "currency" });
    // Left out altogether when empty, unlike the listed fields, which are written even without a
    // value.
    auto split = JsonField::textOrNumberAsJson(reply, "split_fund_info");
    if (!split.empty())
        appendAlipayField(text, "split_fund_info", split);
    appendAlipayFields(text, reply, { "promo_params" });
    appendAlipayToken(text, reply);
    appendAlipayFields(text, reply, { "sign", "sign_type" });
    return text;
}

Json TLFHaiWaiAlipay::payParams() const
{
    // "payType" and "payId" are sent in any case, as null when the order lacks them, while the two
    // keys below are added only if present.
    Json params { { "payType", orderDict.value("payType", Json()) }, { "payId", orderDict.value("payId", Json()) },
        { "profileID", TLPayRouteSupport::profileID() } };
    for (auto key : { "orderId", "pentityId" })
        if (orderDict.contains(key))
            params[key] = orderDict.at(key);
    return params;
}

void TLZhiFuBaoPay::gotoAlixPayWithDict(const Json& reply)
{
    // Without its trade number the order string pays nothing the store could confirm.
    if (!ReplyId::idOf(reply, "out_trade_no")) {
        PayChannelSupport::showUnusableReply();
        return;
    }
    auto orderString = orderStringOf(reply);
    // Taken before the kit starts, so the callback can compare it with the route's current
    // payment. An answer is passed on only while the two are still equal.
    auto payment = beginAppPayment();
    auto protectedSelf = self<TLZhiFuBaoPay>();
    // The kit's callback holds the route until it has run.
    AlipaySDK::defaultService()->payOrder(orderString, "TuloEShop", [protectedSelf, payment](const Json& result) {
        if (protectedSelf->currentPayment() == payment)
            protectedSelf->paymentResult(result);
    });
}

void TLZhiFuBaoPay::paymentResult(const Json& result)
{
    if (!result.is_object() || result.empty())
        return;
    auto status = JsonField::longLongValue(result, "resultStatus");
    // A replaced payment's cancel or failure shows nothing; its success still goes through the signature check.
    if (!hearsAnswer(status == 9000))
        return;
    // The kit's own message is shown when there is one; the fixed text keeps the alert from being
    // empty.
    auto memo = JsonField::textOrNumberAsJson(result, "memo");
    if (memo.empty())
        memo = "支付失败";
    if (status == 9000) {
        auto parts = getDicVerify(JsonField::textOrNumberAsJson(result, "result"));
        auto signedPart = JsonField::textOrNumberAsJson(parts, "strVerifyResult");
        auto signature = JsonField::textOrNumberAsJson(parts, "strVerifySign");
        // Starts as false, so an answer that lacks the signed text or the signature ends as a
        // failed check without the key being used.
        bool isValid = false;
        if (!signedPart.empty() && !signature.empty()) {
            auto verifier = std::make_shared<RSADataVerifier>();
            verifier->initWithPublicKey(TLBCommonCrypto::keyOfAliPay());
            isValid = verifier->verifyString(signedPart, signature);
        }
        if (isValid)
            handleSuccess();
        else
            handleFail("安全签名校验失败");
    } else if (status == 6001) {
        // 6001 is the kit's status for a payment the user cancelled. Every status other than this
        // and 9000 counts as a failure.
        handleCancel(memo);
    } else {
        handleFail(memo);
    }
}

// Given `partner="1"&fee="2"&sign_type="RSA"&sign="abc"`, the signed part is
// `partner="1"&fee="2"`, byte for byte as received, and the signature is `abc`. Rebuilding the
// signed part from parsed fields could change it and break the check.
Json TLZhiFuBaoPay::getDicVerify(const std::string& result)
{
    Json parts = Json::object();
    static const std::string marker = "&sign_type=\"";
    auto markerAt = result.find(marker);
    // Both keys are then absent, which paymentResult reads as empty text and treats as a failed
    // check.
    if (markerAt == std::string::npos)
        return parts;
    parts["strVerifyResult"] = result.substr(0, markerAt);
    // The search starts behind the opening quote, which belongs to the marker, and so finds the
    // quote that closes the sign type.
    auto typeEnd = result.find('"', markerAt + marker.size());
    if (typeEnd == std::string::npos)
        return parts;
    // The signature is the quoted value of the field named "sign" after the sign type, read by its name: a field
    // whose name only ends in "sign" is another field.
    auto sign = FormText(std::string_view(result).substr(typeEnd + 1)).firstValue("sign");
    // A value that does not open with a quote is left out, so the check fails instead of running
    // on half-read text.
    if (sign && sign->starts_with('"'))
        parts["strVerifySign"] = FormText::unquoted(*sign);
    return parts;
}

void TLZhiFuBaoPay::handleSuccess() { report("success", "1"); }

// The alert goes up before the report here, while handleCancel reports first and alerts after.
void TLZhiFuBaoPay::handleFail(const std::string& message)
{
    TLBUITools::showAlertWithTitle(zhiFuBaoAlertTitle, message);
    report("fail", "2");
}

void TLZhiFuBaoPay::handleCancel(const std::string& message)
{
    report("cancel", "3");
    TLBUITools::showAlertWithTitle(zhiFuBaoAlertTitle, message);
}
