/*
 * Lets the base class handle the reply first and then reads idHandleredResult; a reply that is not
 * a "Y" dictionary leaves an earlier modelQuanList as it was.
 */
#include "src/account/coupons/TLFAvailableCouponRequest.h"

#include "src/account/coupons/TLFQuanListModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFAvailableCouponRequest)

void TLFAvailableCouponRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    auto reply = idHandleredResult;
    if (!reply.is_object() || reply.value("isSuccess", Json()) != "Y")
        return;
    auto model = std::make_shared<TLFQuanListModel>();
    model->toSelf(reply);
    modelQuanList = model;
}
