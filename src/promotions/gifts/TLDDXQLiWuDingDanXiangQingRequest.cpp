/*
 * Names the addresses of the two gift order requests and turns a good detail reply into a record.
 * Cancelling needs no parsing of its own.
 */
#include "src/promotions/gifts/TLDDXQLiWuDingDanXiangQingRequest.h"

#include "src/promotions/gifts/TLSLWOrderDetailModel.h"
#include "src/shell/JumpSupport.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLDDXQLiWuDingDanXiangQingRequest)
TULO_REGISTER_CLASS(TLDDXQcancelOrderRequest)

std::string TLDDXQLiWuDingDanXiangQingRequest::getStrRequestURL() { return JumpSupport::mobileAPIBase() + path; }

void TLDDXQLiWuDingDanXiangQingRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    // Without a "Y" the record keeps its former value, which is null on a new request, so readers
    // must test it.
    if (JsonField::textOrNumber(idHandleredResult, "isSuccess") != "Y")
        return;
    auto order = std::make_shared<TLSLWOrderDetailModel>();
    order->toSelf(idHandleredResult);
    modelLiWuOrderDetail = order;
}

std::string TLDDXQcancelOrderRequest::getStrRequestURL() { return JumpSupport::mobileAPIBase() + path; }
