/*
 * Builds the reply's address from the default host, "/mobile" and the path, and sends the post,
 * the product and the text as its three parameters.
 */
#include "src/discovery/TLDZSPingJiaReq.h"

#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLDZSPingJiaReq, TULO_PROPERTY(strShareId), TULO_PROPERTY(strProductId), TULO_PROPERTY(strContent))

std::string TLDZSPingJiaReq::getStrRequestURL() { return TLComUtilReqURL::getDefaultUrl() + "/mobile" + path; }

Json TLDZSPingJiaReq::getDicParam()
{
    return Json { { "shareId", strShareId }, { "productId", strProductId }, { "content", strContent } };
}
