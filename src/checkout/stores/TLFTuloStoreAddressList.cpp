/*
 * Points the area's store query at its server page, the same one that
 * TLFTuloStoreAddressListRequest uses.
 */
#include "src/checkout/stores/TLFTuloStoreAddressList.h"

#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFTuloStoreAddressList)

std::string TLFTuloStoreAddressList::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile/order/checkout/tuloStoreAddressList.jsp";
}
