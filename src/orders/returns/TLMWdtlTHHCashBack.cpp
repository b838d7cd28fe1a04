/*
 * Registers the postage page model and the company choice the screen builds from it.
 * expressCompanyList and csrExchImages are held as Json rather than text, so a reader must check
 * their shape before walking them.
 */
#include "src/orders/returns/TLMWdtlTHHCashBack.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMWdtlTHHCashBack, TULO_PROPERTY(returnRequestId), TULO_PROPERTY(productid), TULO_PROPERTY(skuid),
    TULO_PROPERTY(prodName), TULO_PROPERTY(imageUrl), TULO_PROPERTY(sellType), TULO_PROPERTY(expressCompanyList),
    TULO_PROPERTY(expressCompany), TULO_PROPERTY(expressNo), TULO_PROPERTY(expressFee), TULO_PROPERTY(extenedWarranty),
    TULO_PROPERTY(csrExchImages), TULO_PROPERTY(returnDesc), TULO_PROPERTY(status), TULO_PROPERTY(md5str))
TULO_REGISTER_CLASS(TLMWdtlTHHCashBackExpressInfo, TULO_PROPERTY(name), TULO_PROPERTY(code), TULO_PROPERTY(isSelected))
