/*
 * Asks the server for one top-up order and turns the reply into a detail model, for phone credit
 * and data alike. The request sends the order's id and time; on success fillDetail builds a model
 * of the wanted type from the reply body and leaves it in modelDetail for the caller. The model
 * also works out which goods item to show and which text fits the state.
 */
#include "src/topup/phone/TLFMCHuaFeiOrderDetailRequest.h"

#include "src/topup/common/TLMCService.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMMCHuaFeiOrderDetaiInfolModel, TULO_PROPERTY(oid), TULO_PROPERTY(ots), TULO_PROPERTY(ostat),
    TULO_PROPERTY(payrms), TULO_PROPERTY(sp), TULO_PROPERTY(camt), TULO_PROPERTY(taamt), TULO_PROPERTY(tpamt),
    TULO_PROPERTY(paytype))
TULO_REGISTER_CLASS(TLMMCHuaFeiOrderDetaiGIItemlModel, TULO_PROPERTY(pid), TULO_PROPERTY(pn), TULO_PROPERTY(phone),
    TULO_PROPERTY(dtv), TULO_PROPERTY(bandid), TULO_PROPERTY(bandnm), TULO_PROPERTY(cateid), TULO_PROPERTY(catenm),
    TULO_PROPERTY(gicnurl), TULO_PROPERTY(gsp), TULO_PROPERTY(gaamt), TULO_PROPERTY(gpamt), TULO_PROPERTY(np),
    TULO_PROPERTY(gstat), TULO_PROPERTY(count), TULO_PROPERTY(sid), TULO_PROPERTY(cnname), TULO_PROPERTY(rebackid),
    TULO_PROPERTY(rt))
TULO_REGISTER_CLASS(TLMMCHuaFeiOrderDetaiOSHlModel, TULO_PROPERTY(ots), TULO_PROPERTY(otype), TULO_PROPERTY(odes))
TULO_REGISTER_CLASS(TLMMCHuaFeiOrderDetaiRBItemlModel, TULO_PROPERTY(rebackid), TULO_PROPERTY(pid), TULO_PROPERTY(pn),
    TULO_PROPERTY(bandnm), TULO_PROPERTY(catenm), TULO_PROPERTY(gicnurl), TULO_PROPERTY(gsp), TULO_PROPERTY(gpamt),
    TULO_PROPERTY(np), TULO_PROPERTY(count), TULO_PROPERTY(cnname), TULO_PROPERTY(gstat))
TULO_REGISTER_CLASS(TLMMCHuaFeiOrderDetailModel, TULO_PROPERTY(siteid), TULO_PROPERTY(oinfo), TULO_PROPERTY(gitem),
    TULO_PROPERTY(osh), TULO_PROPERTY(rbitem))
TULO_REGISTER_CLASS(TLFMCHuaFeiOrderDetailRequest, TULO_PROPERTY(strOid), TULO_PROPERTY(strOts))
TULO_REGISTER_CLASS(TLMMCLiuLiangOrderDetailModel)
TULO_REGISTER_CLASS(TLFMCLiuLiangOrderDetailRequest)

namespace {

// Each reply gets a new model, so one handed out earlier does not change under a screen that still
// shows it. The template parameter lets the data request keep its own subclass in the same field.
template <class Model> void fillDetail(TLFMCHuaFeiOrderDetailRequest& request)
{
    auto model = std::make_shared<Model>();
    auto& reply = request.idHandleredResult;
    model->toSelf(TLMCService::replyBody(reply));
    // The constructor already creates oinfo; this covers a model whose oinfo is null after the
    // reply has been read into it.
    if (!model->oinfo)
        model->oinfo = std::make_shared<TLMMCHuaFeiOrderDetaiInfolModel>();
    request.modelDetail = model;
}

}

TLMMCHuaFeiOrderDetailModel::TLMMCHuaFeiOrderDetailModel()
    : oinfo(std::make_shared<TLMMCHuaFeiOrderDetaiInfolModel>())
{
}

// Only the first entry counts. An empty list or a null first entry gives a new blank item that is
// not part of gitem, so the result is never null.
Ref<TLMMCHuaFeiOrderDetaiGIItemlModel> TLMMCHuaFeiOrderDetailModel::firstGoods() const
{
    if (!gitem.empty() && gitem.front())
        return gitem.front();
    return std::make_shared<TLMMCHuaFeiOrderDetaiGIItemlModel>();
}

std::string TLMMCHuaFeiOrderDetailModel::stateText() const
{
    switch (oinfo ? oinfo->ostat : 0) {
    case 1:
        return "等待付款";
    case 2:
        return "充值处理中";
    case 3:
        return "已完成";
    // The first refund record decides: gstat 2 gives "退款中", 5 gives "退款失败" and 6 gives "退款成功".
    // Every path returns, so nothing falls through to case 5.
    case 4: {
        if (rbitem.empty() || !rbitem.front())
            return "充值失败";
        auto refund = rbitem.front()->gstat;
        if (refund == 1 || refund == 2 || refund == 4)
            return "退款中";
        if (refund == 3 || refund == 5 || refund == 7)
            return "退款失败";
        return "退款成功";
    }
    case 5:
        return "充值部分成功";
    case 6:
        return "已取消";
    default:
        return "";
    }
}

TLFMCHuaFeiOrderDetailRequest::TLFMCHuaFeiOrderDetailRequest() { setIsHttpsReq(true); }

std::string TLFMCHuaFeiOrderDetailRequest::getStrRequestURL()
{
    return TLMCService::url("/recharge/v3/app/orderdetail");
}

// A braced list of pairs that each start with a string becomes a JSON object, not an array.
Json TLFMCHuaFeiOrderDetailRequest::getDicParam() { return { { "oid", strOid }, { "ots", strOts } }; }

void TLFMCHuaFeiOrderDetailRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    fillDetail<TLMMCHuaFeiOrderDetailModel>(*this);
}

void TLFMCLiuLiangOrderDetailRequest::handleReqSuccResult()
{
    // Calls SBRequest directly, because the parent's handler would first build a phone-credit
    // model.
    SBRequest::handleReqSuccResult();
    fillDetail<TLMMCLiuLiangOrderDetailModel>(*this);
}
