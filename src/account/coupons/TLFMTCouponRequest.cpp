/*
 * Supplies the addresses and parameters of the wallet's two requests. After the base class has
 * handled a successful page reply, its JSON is mapped into modelCoupon; the count request adds no
 * mapping, so its caller reads idHandleredResult.
 */
#include "src/account/coupons/TLFMTCouponRequest.h"

#include "src/account/coupons/CouponSupport.h"
#include "src/account/coupons/TLFMTCouponModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(
    TLFMTCouponRequest, TULO_PROPERTY(intStatus), TULO_PROPERTY(intCurrentPage), TULO_PROPERTY(intPageSize))
TULO_REGISTER_CLASS(TLFMTCouponCountRequest)

std::string TLFMTCouponRequest::getStrRequestURL() { return CouponSupport::mobileURL("/profile/memberCouponlist.jsp"); }

Json TLFMTCouponRequest::getDicParam()
{
    return Json { { "status", intStatus }, { "currentPage", intCurrentPage }, { "pageSize", pageSize } };
}

void TLFMTCouponRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    auto model = std::make_shared<TLFMTCouponModel>();
    // A reply that is no object leaves an empty page with totalPage 0, so modelCoupon is not null
    // after a success.
    if (idHandleredResult.is_object())
        model->toSelf(idHandleredResult);
    modelCoupon = model;
}

void TLFMTCouponRequest::handleReqFailResult() { SBRequest::handleReqFailResult(); }

std::string TLFMTCouponCountRequest::getStrRequestURL()
{
    return CouponSupport::mobileURL("/profile/memberCouponCount.jsp");
}

Json TLFMTCouponCountRequest::getDicParam() { return nullptr; }
