/*
 * Configures the inherited banner request through two fields set at construction.
 */
#include "src/finance/p2p/TLFP2PAdReq.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFP2PAdReq)

TLFP2PAdReq::TLFP2PAdReq()
{
    strKeyProms = "exkfpupSLLTyl8P2df";
    firstTempletOnly = false;
}
