/*
 * Points the pay-store chooser's query at the page it shares with TLFTuloStoreAddressList; only
 * the callers' parameters differ.
 */
#include "src/checkout/stores/TLFTuloStoreAddressListRequest.h"

#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFTuloStoreAddressListRequest)

std::string TLFTuloStoreAddressListRequest::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile/order/checkout/tuloStoreAddressList.jsp";
}
