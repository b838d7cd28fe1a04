/*
 * Registers the shared-order post record, listing by name every field that its class declares.
 */
#include "src/discovery/TLMJXDouZaiShaiData.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMJXDouZaiShaiData, TULO_PROPERTY(userPic), TULO_PROPERTY(userName), TULO_PROPERTY(shareId),
    TULO_PROPERTY(postTime), TULO_PROPERTY(content), TULO_PROPERTY(mobileApproveNum), TULO_PROPERTY(replyNum),
    TULO_PROPERTY(isPraised), TULO_PROPERTY(productId), TULO_PROPERTY(pictures), TULO_PROPERTY(bigPictures),
    TULO_PROPERTY(skuId))
