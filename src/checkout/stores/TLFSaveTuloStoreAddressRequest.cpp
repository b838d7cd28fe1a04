/*
 * Points the pay-store chooser's save at the server page it shares with TLFSaveTuloStoreAddress;
 * keep both paths alike.
 */
#include "src/checkout/stores/TLFSaveTuloStoreAddressRequest.h"

#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFSaveTuloStoreAddressRequest)

std::string TLFSaveTuloStoreAddressRequest::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile/order/checkout/saveTuloStoreAddress.jsp";
}
