/*
 * Builds the P600000005 request and stores its reply in one of two ways, with isImg choosing both
 * what is sent and how the answer is read. In picture mode the reply's bytes become imgCode;
 * otherwise the opened reply fills strTitle and strContent. isImg must therefore keep its value
 * from getDicParam until handleReqSuccResult.
 */
#include "src/finance/coupons/TLRFXActiveCheckCode.h"

#include "src/account/TLFUserInfo.h"
#include "src/finance/centre/TLJRPublicUnit.h"
#include "src/finance/coupons/FinanceCouponReply.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRFXActiveCheckCode)

std::string TLRFXActiveCheckCode::getStrRequestURL() { return TLJRPublicUnit::servicesURL(); }

Json TLRFXActiveCheckCode::getDicParam()
{
    Json params { { "reqType", "P600000005" } };
    if (isImg)
        params["userNo"] = TLFUserInfo::shared()->profileID;
    return TLJRPublicUnit::getJRRequestEncryptDict(params);
}

void TLRFXActiveCheckCode::handleReqSuccResult()
{
    TLJRBaseRequest::handleReqSuccResult();
    if (isImg) {
        // The reply is the picture itself; the note keeps its texts.
        imgCode = dataHandleredResult ? UIImage::imageWithData(*dataHandleredResult) : nullptr;
        return;
    }
    auto reply = FinanceCouponReply::opened(idHandleredResult);
    // Cleared first, so that a reused request whose new reply lacks a key ends with an empty text,
    // not the previous one.
    strTitle.clear();
    strContent.clear();
    if (reply.is_object() && reply.contains("title"))
        strTitle = JsonField::textOrNumberAsJson(reply, "title");
    if (reply.is_object() && reply.contains("channels"))
        strContent = JsonField::textOrNumberAsJson(reply, "channels");
}
