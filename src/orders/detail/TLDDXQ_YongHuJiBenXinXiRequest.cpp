/*
 * Asks for the basic information of an order and turns an accepted reply into a model that the
 * sender reads from this object.
 */
#include "src/orders/detail/TLDDXQ_YongHuJiBenXinXiRequest.h"

#include "src/network/TLComUtilReqURL.h"
#include "src/orders/detail/TLDDXQ_JiBenXinXiModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLDDXQ_YongHuJiBenXinXiRequest, TULO_PROPERTY(modelJiBenXinXi))

std::string TLDDXQ_YongHuJiBenXinXiRequest::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile/profile/order/mainOrderViewBasic.jsp";
}

void TLDDXQ_YongHuJiBenXinXiRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    // A reply that is not an object, or has no "isSuccess", counts as refused.
    auto success = idHandleredResult.is_object() ? idHandleredResult.find("isSuccess") : idHandleredResult.end();
    if (!idHandleredResult.is_object() || success == idHandleredResult.end() || *success != "Y")
        return;
    auto model = std::make_shared<TLDDXQ_JiBenXinXiModel>();
    model->toSelf(idHandleredResult);
    // The field is set only after toSelf has run, so it does not point to a model still being
    // filled.
    modelJiBenXinXi = model;
}
