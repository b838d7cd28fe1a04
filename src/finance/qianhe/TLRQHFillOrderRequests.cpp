/*
 * Builds and reads the three calls of filling a QianHe order: its terms, the district check and
 * the submission. Each gives its own keys in ownParams, and each handler runs the base's handler
 * first and then maps the opened reply into a new model. The terms are read on success only, while
 * the check and the submission read a refusal too. A model is assigned to its public field last,
 * once it is filled.
 */
#include "src/finance/qianhe/TLRQHFillOrderRequests.h"

#include "src/finance/qianhe/TLMQianHeFillOrderGoodsInfoModel.h"
#include "src/foundation/ReplyId.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMQHFillOrderCheckAddressModel, TULO_PROPERTY(onSaleStatusFlag), TULO_PROPERTY(noSaleMessage),
    TULO_PROPERTY(resDesc))
TULO_REGISTER_CLASS(TLMQHFillOrderSubmitSuccModel, TULO_PROPERTY(orderId), TULO_PROPERTY(proOrderId),
    TULO_PROPERTY(resCode), TULO_PROPERTY(resDesc), TULO_PROPERTY(serverTime), TULO_PROPERTY(orderCreateTime),
    TULO_PROPERTY(payExpireTime))
TULO_REGISTER_CLASS(TLRQHFillOrderInfoRequest, TULO_PROPERTY(strQHSkuId), TULO_PROPERTY(strQHProductId),
    TULO_PROPERTY(strInvestPeriodUnit), TULO_PROPERTY(strInvestPeriod))
TULO_REGISTER_CLASS(
    TLRQHFillOrderCheckAddressReq, TULO_PROPERTY(strProductId), TULO_PROPERTY(strSkuId), TULO_PROPERTY(strDistrictId))
TULO_REGISTER_CLASS(TLRFillOrderSubmitRequest)

Json TLRQHFillOrderInfoRequest::ownParams() const
{
    return Json { { "skuId", strQHSkuId }, { "productId", strQHProductId }, { "investPeriod", strInvestPeriod },
        { "investPeriodUnit", strInvestPeriodUnit } };
}

void TLRQHFillOrderInfoRequest::handleReqSuccResult()
{
    TLRQHBaseRequest::handleReqSuccResult();
    auto goods = std::make_shared<TLMQianHeFillOrderGoodsInfoModel>();
    goods->toSelf(openedReply());
    // Both texts come from the mapped reply, so measuring has to follow toSelf. On a screen 320
    // wide the risk text wraps at 300 and the goods name at 225.
    auto width = ControlStyle::screenWidth();
    // The widths of the risk label and the goods name label of the fill order's rows.
    goods->fltFXPrompHeigh
        = TLBExtension::tlHeightWithFont(goods->riskAdvise, UIFont::fontWithName("Arial", 13), width - 20);
    goods->fltGoodsNameHeigh
        = TLBExtension::tlHeightWithFont(goods->proNm, UIFont::fontWithName("Arial", 12), width - 95);
    modelFillOrderInfo = goods;
}

Json TLRQHFillOrderCheckAddressReq::ownParams() const
{
    return Json { { "productId", strProductId }, { "skuId", strSkuId }, { "districtId", strDistrictId } };
}

void TLRQHFillOrderCheckAddressReq::handleReqSuccResult()
{
    TLRQHBaseRequest::handleReqSuccResult();
    auto check = std::make_shared<TLMQHFillOrderCheckAddressModel>();
    // No fallback on success: a payload that does not open is mapped as it is, and the outer reply
    // is not read.
    check->toSelf(openedReply());
    modelCheck = check;
}

void TLRQHFillOrderCheckAddressReq::handleReqFailResult()
{
    TLRQHBaseRequest::handleReqFailResult();
    // A refusal without a sealed payload still says why, in the reply itself.
    auto check = std::make_shared<TLMQHFillOrderCheckAddressModel>();
    auto opened = openedReply();
    // An opened object wins; anything else, null included, gives way to the outer reply.
    check->toSelf(opened.is_object() ? opened : idHandleredResult);
    modelCheck = check;
}

Json TLRFillOrderSubmitRequest::ownParams() const
{
    // Every key is sent, an unset field as an empty text: without an invoice title "invoiceHead"
    // still goes as "".
    return Json { { "userSource", "060" }, { "userNo", strUserNo }, { "tuloAccount", strTuloAccount },
        { "proId", strProId }, { "productId", strProductId }, { "skuId", strSkuId },
        { "investPeriodUnit", strInvestPeriodUnit }, { "buyMoney", strBuyMoney }, { "consignee", strConsignee },
        { "investPeriod", strInvestPeriod }, { "mobilePhone", strMobilePhone }, { "phone", strPhone },
        { "address", strAddress }, { "provinceId", strProvinceId }, { "cityId", strCityId },
        { "districtId", strDistrictId }, { "isInvoice", strIsInvoice }, { "invoiceHead", strInvoiceHead },
        { "zipCode", strZipCode }, { "headType", strHeadType }, { "consigneeId", strConsigneeId } };
}

// Shared by both handlers. Only a refusal may fall back to the outer reply; a success that does
// not open stays null, so no order is read from outside the payload.
void TLRFillOrderSubmitRequest::keepReply(bool isRefusal)
{
    auto result = std::make_shared<TLMQHFillOrderSubmitSuccModel>();
    auto opened = openedReply();
    // A refusal without a sealed payload still says why, in the reply itself.
    const auto& read = opened.is_object() || !isRefusal ? opened : idHandleredResult;
    // Mapping comes first, since it would otherwise write its own reading of proOrderId over the
    // checked one below.
    result->toSelf(read);
    // Only a real id names the order: the model would take a blank or a boolean ("1") as one.
    result->proOrderId = ReplyId::idOf(read, "proOrderId").value_or(std::string());
    modelSuccess = result;
}

void TLRFillOrderSubmitRequest::handleReqSuccResult()
{
    TLRQHBaseRequest::handleReqSuccResult();
    keepReply(false);
}

void TLRFillOrderSubmitRequest::handleReqFailResult()
{
    TLRQHBaseRequest::handleReqFailResult();
    keepReply(true);
}
