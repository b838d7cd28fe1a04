/*
 * Names the server pages for querying and saving the invoice choice and turns the query's reply
 * into a model. The query's success handler evens out the lists first, so code that reads the
 * model can loop over them unchecked.
 */
#include "src/checkout/options/InvoiceRequests.h"

#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFQueryUnionInvoiceV2Model, TULO_PROPERTY(isSuportNoInvoice),
    TULO_PROPERTY_CLASS(invoiceBox, "NSArray"), TULO_PROPERTY_CLASS(invoiceTypeBox, "NSArray"),
    TULO_PROPERTY(eleInvoiceMobile), TULO_PROPERTY_CLASS(vatInvoiceInfo, "NSDictionary"),
    TULO_PROPERTY_CLASS(invoiceClasses, "NSArray"), TULO_PROPERTY_CLASS(vatInvoiceClasses, "NSArray"),
    TULO_PROPERTY(shopInvoiceContext), TULO_PROPERTY(invoiceDeclare), TULO_PROPERTY_CLASS(declareInfos, "NSArray"),
    TULO_PROPERTY_CLASS(currentAddress, "NSDictionary"))
TULO_REGISTER_CLASS(TLFQueryUnionInvoiceV2Request)
TULO_REGISTER_CLASS(TLFSaveUnionInvoiceV2Request)
TULO_REGISTER_CLASS(TLFSaveUnionInvoiceRequest)

std::string TLFQueryUnionInvoiceV2Request::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile/order/checkoutV2/queryUnionInvoiceV2.jsp";
}

void TLFQueryUnionInvoiceV2Request::handleReqSuccResult()
{
    // The base handling goes first, as the lines below read idHandleredResult.
    SBRequest::handleReqSuccResult();
    auto model = std::make_shared<TLFQueryUnionInvoiceV2Model>();
    // A reply that is no object is read as an empty one, so a model is still made after a success.
    model->toSelf(idHandleredResult.is_object() ? idHandleredResult : Json::object());
    // A missing list reads as an empty one.
    for (auto* list : { &model->invoiceBox, &model->invoiceTypeBox, &model->invoiceClasses, &model->vatInvoiceClasses,
             &model->declareInfos }) {
        // Only these five lists are evened out; vatInvoiceInfo and currentAddress may be of
        // another kind, so check them before use.
        if (!list->is_array())
            *list = Json::array();
    }
    modelQueryUnionInvoice = model;
}

std::string TLFSaveUnionInvoiceV2Request::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile/order/checkoutV2/saveUnionInvoiceV2.jsp";
}
