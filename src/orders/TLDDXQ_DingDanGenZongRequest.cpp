/*
 * Fetches a shipping group's tracking and, once SBRequest has handled the reply, turns an accepted
 * one into a history model.
 */
#include "src/orders/TLDDXQ_DingDanGenZongRequest.h"

#include "src/network/TLComUtilReqURL.h"
#include "src/orders/detail/TLDDXQ_JBXX_OrderHistoriesModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLDDXQ_DingDanGenZongRequest, TULO_PROPERTY(modelOrderHistories))

std::string TLDDXQ_DingDanGenZongRequest::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile/profile/order/mainOrderViewShipping.jsp";
}

void TLDDXQ_DingDanGenZongRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    auto success = idHandleredResult.is_object() ? idHandleredResult.find("isSuccess") : idHandleredResult.end();
    // A missing "isSuccess", or one that is not the text "Y", ends here.
    if (!idHandleredResult.is_object() || success == idHandleredResult.end() || *success != "Y")
        return;
    // Filled before it is published, so modelOrderHistories never points to a half-read model.
    auto model = std::make_shared<TLDDXQ_JBXX_OrderHistoriesModel>();
    model->toSelf(idHandleredResult);
    modelOrderHistories = model;
}
