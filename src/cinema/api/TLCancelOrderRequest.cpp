/*
 * Builds the signed parameters of two order operations; each sets method first, because getReqSgin
 * puts that field into the parameters it signs.
 */
#include "src/cinema/api/TLCancelOrderRequest.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLCancelOrderRequest, TULO_PROPERTY(orderID), TULO_PROPERTY(userID))
TULO_REGISTER_CLASS(TLSendOrderSMSDeliveryNotifyRequest, TULO_PROPERTY(orderID), TULO_PROPERTY(siteOrderNo))

Json TLCancelOrderRequest::getDicParam()
{
    method = "order_cancel";
    // The id is that of the user logged in when the parameters are made.
    return getReqSgin({ { "orderID", orderID }, { "userID", TLFMovieBaseReq::userID(" ") } });
}

Json TLSendOrderSMSDeliveryNotifyRequest::getDicParam()
{
    method = "order_SMSDeliveryNotify";
    return getReqSgin({ { "mobile", phone }, { "orderID", orderID }, { "siteOrderNo", siteOrderNo } });
}
