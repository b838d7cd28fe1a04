/*
 * Presets two inherited fields at construction; everything else is inherited.
 */
#include "src/finance/bill/TLFPJAdReq.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFPJAdReq)

TLFPJAdReq::TLFPJAdReq()
{
    strKeyProms = "znhhejpJ0p1dwq91kU";
    firstTempletOnly = false;
}
