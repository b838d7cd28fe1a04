/*
 * Registers the models of the progress detail and gives the root its reading helpers. The reply is
 * a tree of Refs, and a Ref is null when its part is absent, so the helpers test each level before
 * going deeper. Text helpers fall back to an empty string and the part helpers to a null pointer,
 * which callers must test.
 */
#include "src/orders/returns/TLMWdtlTHHProgDetailInfo.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMWdtlTHHProgHeaderInfo, TULO_PROPERTY(returnRequestState), TULO_PROPERTY(returnRequestType),
    TULO_PROPERTY(returnRequestTypeCode), TULO_PROPERTY(returnRequestStateCode))
TULO_REGISTER_CLASS(
    TLMWdtlTHHProgHistory, TULO_PROPERTY(historyName), TULO_PROPERTY(historyDes), TULO_PROPERTY(historyDateTimeStr))
TULO_REGISTER_CLASS(
    TLMWdtlTHHProgHistoryExtInfo, TULO_PROPERTY(isShowFillInRSNumberButton), TULO_PROPERTY(isSetRSNumber))
TULO_REGISTER_CLASS(TLMWdtlTHHProgExpressName, TULO_PROPERTY(name), TULO_PROPERTY(code), TULO_PROPERTY(isSelected))
TULO_REGISTER_CLASS(TLMWdtlTHHProgShipExpressInfo, TULO_PROPERTY(expressCompaneyMap),
    TULO_PROPERTY(expressCompaneyCode), TULO_PROPERTY(expressCompaneyName), TULO_PROPERTY(expressNo))
TULO_REGISTER_CLASS(TLMWdtlTHHProgRightCommonInfo, TULO_PROPERTY(returnRequestId), TULO_PROPERTY(returnRequestType),
    TULO_PROPERTY(returnShipMethod), TULO_PROPERTY(returnShipMethodCode))
TULO_REGISTER_CLASS(TLMWdtlTHHProgRightAddress, TULO_PROPERTY(addressDetial), TULO_PROPERTY(mailNum),
    TULO_PROPERTY(name), TULO_PROPERTY(phoneNum))
TULO_REGISTER_CLASS(TLMWdtlTHHProgRightpayMethod, TULO_PROPERTY(payMethodName), TULO_PROPERTY(payAmount))
TULO_REGISTER_CLASS(
    TLMWdtlTHHProgRightRefund, TULO_PROPERTY(freight), TULO_PROPERTY(refundAmount), TULO_PROPERTY(payMethodList))
TULO_REGISTER_CLASS(TLMWdtlTHHProgRightInfo, TULO_PROPERTY(returnRequestCommonInfo), TULO_PROPERTY(returnAddress),
    TULO_PROPERTY(returnRefundInfoDto), TULO_PROPERTY(returnAddressDesc))
TULO_REGISTER_CLASS(TLMWdtlTHHProgDetailInfo, TULO_PROPERTY(returnRequestHeadInfo),
    TULO_PROPERTY(returnRequestHistoryList), TULO_PROPERTY(roHistoryExtInfo), TULO_PROPERTY(returnShipExpressInfo),
    TULO_PROPERTY(returnRequestRightInfo))

std::string TLMWdtlTHHProgDetailInfo::headerText(std::string TLMWdtlTHHProgHeaderInfo::*field) const
{
    // The caller picks the text with a pointer to member, so one null check serves the four header
    // fields.
    return returnRequestHeadInfo ? (*returnRequestHeadInfo).*field : std::string();
}

std::string TLMWdtlTHHProgDetailInfo::commonText(std::string TLMWdtlTHHProgRightCommonInfo::*field) const
{
    auto* right = returnRequestRightInfo.get();
    // Two levels can be missing, the right-hand information and its common part; either gives an
    // empty text.
    return right && right->returnRequestCommonInfo ? (*right->returnRequestCommonInfo).*field : std::string();
}

std::string TLMWdtlTHHProgDetailInfo::addressText(std::string TLMWdtlTHHProgRightAddress::*field) const
{
    auto* right = returnRequestRightInfo.get();
    return right && right->returnAddress ? (*right->returnAddress).*field : std::string();
}

const std::vector<Ref<TLMWdtlTHHProgExpressName>>* TLMWdtlTHHProgDetailInfo::companies() const
{
    // Null means the shipment part is missing, while an empty list means it came without
    // companies. The pointer leads into returnShipExpressInfo and must not be kept after that part
    // is replaced.
    return returnShipExpressInfo ? &returnShipExpressInfo->expressCompaneyMap : nullptr;
}

const TLMWdtlTHHProgRightRefund* TLMWdtlTHHProgDetailInfo::refund() const
{
    // Null when either the right-hand information or its refund is missing; ownership stays with
    // the model.
    return returnRequestRightInfo ? returnRequestRightInfo->returnRefundInfoDto.get() : nullptr;
}

bool TLMWdtlTHHProgDetailInfo::isApproved() const
{
    auto code = headerText(&TLMWdtlTHHProgHeaderInfo::returnRequestStateCode);
    // Codes are compared as whole texts, so "10" matches but "1" does not, and a missing header
    // gives "" and so false.
    return code == "2" || code == "3" || code == "4" || code == "10";
}
