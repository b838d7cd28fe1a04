/*
 * Registers one refund record and the three models nested in it. Products and breakdown lines are
 * lists that may be empty, while refundOrderHistory is a single Ref that may be null and needs a
 * check before use.
 */
#include "src/orders/returns/TLMWdtlTHHRefundList.h"

#include "platform/core/Registration.h"

// The macros take the members' own identifiers, so a spelling such as productAmmount must stay the
// same here and in the class.
TULO_REGISTER_CLASS(TLMWdtlTHHRefundPruduct, TULO_PROPERTY(isShow), TULO_PROPERTY(productAmmount),
    TULO_PROPERTY(productCount), TULO_PROPERTY(productName), TULO_PROPERTY(productPicture))
TULO_REGISTER_CLASS(
    TLMWdtlTHHRefundListDetail, TULO_PROPERTY(paymentAmmount), TULO_PROPERTY(paymentMethod), TULO_PROPERTY(paymentType))
TULO_REGISTER_CLASS(TLMWdtlTHHRefundHistory, TULO_PROPERTY(createDate2), TULO_PROPERTY(refundAmmount),
    TULO_PROPERTY(refundMethod), TULO_PROPERTY(refundRequestId), TULO_PROPERTY(refundType), TULO_PROPERTY(status))
TULO_REGISTER_CLASS(TLMWdtlTHHRefundList, TULO_PROPERTY(associatedOrderId), TULO_PROPERTY(refundMethod),
    TULO_PROPERTY(refundMethodCode), TULO_PROPERTY(productItem), TULO_PROPERTY(refundDetails),
    TULO_PROPERTY(refundOrderHistory))
