/*
 * Fills the header through the base list first, then adds the outbound flight's text.
 */
#include "src/airtickets/lists/TLFJPHangBanFanListV.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFJPHangBanFanListV)

void TLFJPHangBanFanListV::writeValueToHeadView(TLFJPHangBanHeadV& header)
{
    TLFJPHangBanListV::writeValueToHeadView(header);
    header.writeQuJPInf(strQuJPInf);
}
