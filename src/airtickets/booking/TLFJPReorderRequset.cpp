/*
 * Supplies only the service path; sending and answering are left to what SBRequest provides.
 */
#include "src/airtickets/booking/TLFJPReorderRequset.h"

#include "src/airtickets/api/TLFJPPublicUnit.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFJPReorderRequset)

std::string TLFJPReorderRequset::getStrRequestURL() { return TLFJPPublicUnit::serviceURL("orders/reOrder"); }
