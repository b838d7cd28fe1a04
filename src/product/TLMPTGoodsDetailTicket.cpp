/*
 * Registers the goods' coupons and their group; a new group starts with one blank coupon as the
 * list's prototype, so its ticket list is not empty before a reply is read.
 */
#include "src/product/TLMPTGoodsDetailTicket.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMPTGoodsDetailTicketItem, TULO_PROPERTY(ticketName), TULO_PROPERTY(activeId), TULO_PROPERTY(code),
    TULO_PROPERTY(denomination), TULO_PROPERTY(currentNum), TULO_PROPERTY(ticketState), TULO_PROPERTY(limitprice),
    TULO_PROPERTY(effectiveDate))

TULO_REGISTER_CLASS(TLMPTGoodsDetailTicket, TULO_PROPERTY(ticketType), TULO_PROPERTY(merchantId),
    TULO_PROPERTY(merchantName), TULO_PROPERTY(tickets))

TLMPTGoodsDetailTicket::TLMPTGoodsDetailTicket() { tickets = { std::make_shared<TLMPTGoodsDetailTicketItem>() }; }
