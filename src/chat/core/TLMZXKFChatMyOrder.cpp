/*
 * Registers the order model with all its text fields as properties; a field added to the class
 * needs its own entry here to be listed with them.
 */
#include "src/chat/core/TLMZXKFChatMyOrder.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMZXKFChatMyOrder, TULO_PROPERTY(orderId), TULO_PROPERTY(shipId), TULO_PROPERTY(duration),
    TULO_PROPERTY(orderStatus), TULO_PROPERTY(orderTotalAmount), TULO_PROPERTY(ordertype), TULO_PROPERTY(skuid),
    TULO_PROPERTY(productid), TULO_PROPERTY(quantity), TULO_PROPERTY(prodName), TULO_PROPERTY(imageurl),
    TULO_PROPERTY(proddetailurl), TULO_PROPERTY(itemType), TULO_PROPERTY(activityType), TULO_PROPERTY(consigneeName),
    TULO_PROPERTY(consigneeMoblie), TULO_PROPERTY(submitTime))
