/*
 * Gives the shared banner request its page key and limits it to the first template.
 */
#include "src/finance/fixedincome/TLFGSAdReq.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFGSAdReq)

TLFGSAdReq::TLFGSAdReq()
{
    strKeyProms = "hppzwddidrrrgOQyB0AKSCBW";
    firstTempletOnly = true;
}
