/*
 * Asks for one page of the user's top-up orders and turns the reply into a page model that the
 * list reads from `modeHuaFei`. The data request replaces the address alone and shares the
 * parameters and the parsing.
 */
#include "src/topup/phone/TLFMCHuaFeiOrderListRequest.h"

#include "src/topup/common/TLMCService.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMMCHuaFeiOrderListArrayModel, TULO_PROPERTY(oid), TULO_PROPERTY(osum), TULO_PROPERTY(pamt),
    TULO_PROPERTY(ostat), TULO_PROPERTY(otss), TULO_PROPERTY(paytype), TULO_PROPERTY(payrms), TULO_PROPERTY(ots),
    TULO_PROPERTY_CLASS(gicnurl, "NSArray"))
TULO_REGISTER_CLASS(TLMMCHuaFeiOrderListModel, TULO_PROPERTY(rpco), TULO_PROPERTY(len), TULO_PROPERTY(curpg),
    TULO_PROPERTY(tpage), TULO_PROPERTY(siteid), TULO_PROPERTY(olst))
TULO_REGISTER_CLASS(TLFMCHuaFeiOrderListRequest, TULO_PROPERTY(intStartIndex), TULO_PROPERTY(strOstat))
TULO_REGISTER_CLASS(TLMMCLiuLiangOrderListArrayModel)
TULO_REGISTER_CLASS(TLMMCLiuLiangOrderListModel)
TULO_REGISTER_CLASS(TLFMCLiuLiangOrderListRequest)

TLFMCHuaFeiOrderListRequest::TLFMCHuaFeiOrderListRequest() { setIsHttpsReq(true); }

std::string TLFMCHuaFeiOrderListRequest::getStrRequestURL() { return TLMCService::url("/recharge/v3/app/mtorderlst"); }

Json TLFMCHuaFeiOrderListRequest::getDicParam()
{
    // All values go out as text, the page number included. Pages count from 1.
    return { { "otime", "2" }, { "ostat", strOstat }, { "len", "10" }, { "curpg", std::to_string(intStartIndex) } };
}

void TLFMCHuaFeiOrderListRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    // A new model is made for each reply because the list reuses one request object for all its
    // pages; filling the old model could mix in an earlier page.
    auto model = std::make_shared<TLMMCHuaFeiOrderListModel>();
    model->toSelf(TLMCService::replyBody(idHandleredResult));
    modeHuaFei = model;
}

std::string TLFMCLiuLiangOrderListRequest::getStrRequestURL()
{
    return TLMCService::url("/recharge/v3/app/dtorderlst");
}
