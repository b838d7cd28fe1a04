/*
 * Names the server pages for querying and saving the payment method and turns the query's reply
 * into a model that screens can edit.
 */
#include "src/checkout/options/PaymentRequests.h"

#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(
    TLFPaymentMethodsModel, TULO_PROPERTY_CLASS(paymentMethodArray, "NSArray"), TULO_PROPERTY(paymentSlogan))
TULO_REGISTER_CLASS(TLFQueryMobilePaymentMethodsRequest)
TULO_REGISTER_CLASS(TLFSavePaymentMethodRequest)

std::string TLFQueryMobilePaymentMethodsRequest::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile/order/checkout/queryMobilePaymentMethods.jsp";
}

void TLFQueryMobilePaymentMethodsRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    if (!idHandleredResult.is_object()) {
        // Drops the model of an earlier reply, so stale methods are not offered; readers must
        // therefore expect null even after a success.
        modelPaymentMethods = nullptr;
        return;
    }
    auto model = std::make_shared<TLFPaymentMethodsModel>();
    model->toSelf(idHandleredResult);
    // A missing or odd list becomes empty, so a model that exists can be looped over unchecked.
    if (!model->paymentMethodArray.is_array())
        model->paymentMethodArray = Json::array();
    modelPaymentMethods = model;
}

std::string TLFSavePaymentMethodRequest::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile/order/checkout/savePaymentMethod.jsp";
}
