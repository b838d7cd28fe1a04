/*
 * Points the pay store save at its server page, the same one that TLFSaveTuloStoreAddressRequest
 * uses.
 */
#include "src/checkout/stores/TLFSaveTuloStoreAddress.h"

#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFSaveTuloStoreAddress)

std::string TLFSaveTuloStoreAddress::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile/order/checkout/saveTuloStoreAddress.jsp";
}
