/*
 * Registers an after-sales application with its item and its operations. The item is a single Ref,
 * which may be null, whereas the operations form a list whose order matters for display.
 */
#include "src/orders/returns/TLMWdtlTHHReturnRecord.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMWdtlTHHReturnProduct, TULO_PROPERTY(skuid), TULO_PROPERTY(prodName), TULO_PROPERTY(productid),
    TULO_PROPERTY(quantity), TULO_PROPERTY(imageurl))
TULO_REGISTER_CLASS(TLMWdtlTHHReturnButton, TULO_PROPERTY(name), TULO_PROPERTY(value))
TULO_REGISTER_CLASS(TLMWdtlTHHReturnRecord, TULO_PROPERTY(returnRequestId), TULO_PROPERTY(returnRequestType),
    TULO_PROPERTY(exchangeType), TULO_PROPERTY(returnOrderId), TULO_PROPERTY(shipId), TULO_PROPERTY(shipDetailUrl),
    TULO_PROPERTY(requestDateTime), TULO_PROPERTY(returnRequestState), TULO_PROPERTY(requestButtonList),
    TULO_PROPERTY(orderProduct))
