/*
 * Asks for one game order and keeps the reply as a tree of models: summary, goods with their
 * cards, state history and refunds. The caller sets the order id and time stamp before sending; on
 * success modelDetail holds the tree, on failure the code and reason are filled instead. Readers
 * go through firstGoods() and info(), which spare them the null checks when the reply lacks a
 * part.
 */
#include "src/topup/game/TLRMCGameOderDetailRequest.h"

#include "src/topup/common/TLMCService.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMMCGameOderGameCardsModel, TULO_PROPERTY(gcn), TULO_PROPERTY(gcp))
TULO_REGISTER_CLASS(TLMMCGameOderStatusHistoryModel, TULO_PROPERTY(ots), TULO_PROPERTY(otype), TULO_PROPERTY(odes))
TULO_REGISTER_CLASS(TLMMCGameOderReBackModel, TULO_PROPERTY(rebackid), TULO_PROPERTY(pid), TULO_PROPERTY(pn),
    TULO_PROPERTY(bandnm), TULO_PROPERTY(catenm), TULO_PROPERTY(gicnurl), TULO_PROPERTY(cnname), TULO_PROPERTY(acco),
    TULO_PROPERTY(gsp), TULO_PROPERTY(gpamt), TULO_PROPERTY(np), TULO_PROPERTY(count), TULO_PROPERTY(gstat))
TULO_REGISTER_CLASS(TLMMCGameOderGoodsIitemModel, TULO_PROPERTY(pn), TULO_PROPERTY(bandid), TULO_PROPERTY(cateid),
    TULO_PROPERTY(gicnurl), TULO_PROPERTY(gdid), TULO_PROPERTY(gnm), TULO_PROPERTY(platid), TULO_PROPERTY(gpzn),
    TULO_PROPERTY(gdco), TULO_PROPERTY(gsp), TULO_PROPERTY(gaamt), TULO_PROPERTY(gpamt), TULO_PROPERTY(np),
    TULO_PROPERTY(gstat), TULO_PROPERTY(acco), TULO_PROPERTY(pass), TULO_PROPERTY(acsn), TULO_PROPERTY(ac),
    TULO_PROPERTY(aosn), TULO_PROPERTY(ao), TULO_PROPERTY(grtp), TULO_PROPERTY(areaid), TULO_PROPERTY(gat),
    TULO_PROPERTY(servid), TULO_PROPERTY(gst), TULO_PROPERTY(ruid), TULO_PROPERTY(rufn), TULO_PROPERTY(gcards),
    TULO_PROPERTY(pid), TULO_PROPERTY(labp), TULO_PROPERTY(labacc))
TULO_REGISTER_CLASS(TLMMCGameOderDetailInfModel, TULO_PROPERTY(oid), TULO_PROPERTY(ots), TULO_PROPERTY(ostat),
    TULO_PROPERTY(payrms), TULO_PROPERTY(ptyp), TULO_PROPERTY(sp), TULO_PROPERTY(camt), TULO_PROPERTY(taamt),
    TULO_PROPERTY(tpamt))
TULO_REGISTER_CLASS(TLMMCGameOderDetailModel, TULO_PROPERTY(siteid), TULO_PROPERTY(oinfo), TULO_PROPERTY(gitem),
    TULO_PROPERTY(osh), TULO_PROPERTY(rbitem))
TULO_REGISTER_CLASS(TLRMCGameOderDetailRequest, TULO_PROPERTY(strOrderID), TULO_PROPERTY(strOrderTimeStamp),
    TULO_PROPERTY(intResPonseCOde), TULO_PROPERTY(strFailReason))

Ref<TLMMCGameOderGoodsIitemModel> TLMMCGameOderDetailModel::firstGoods() const
{
    // Only the first entry counts: with a null entry followed by a real one the result is still an
    // empty item. That empty item is made anew on each call and not stored in gitem, so changes
    // written to it are lost.
    return !gitem.empty() && gitem[0] ? gitem[0] : std::make_shared<TLMMCGameOderGoodsIitemModel>();
}

Ref<TLMMCGameOderDetailInfModel> TLMMCGameOderDetailModel::info() const
{
    // As with firstGoods(), the substitute is not kept in oinfo; a caller that must tell a missing
    // summary from one full of zeros has to test oinfo itself.
    return oinfo ? oinfo : std::make_shared<TLMMCGameOderDetailInfModel>();
}

TLRMCGameOderDetailRequest::TLRMCGameOderDetailRequest() { setIsHttpsReq(true); }

std::string TLRMCGameOderDetailRequest::getStrRequestURL() { return TLMCService::url("/gamecard/v1/app/orderdetail"); }

// Both values go out as text just as they were set, without a check here, so an empty id is sent
// as an empty string.
Json TLRMCGameOderDetailRequest::getDicParam() { return { { "oid", strOrderID }, { "ots", strOrderTimeStamp } }; }

void TLRMCGameOderDetailRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    auto model = std::make_shared<TLMMCGameOderDetailModel>();
    model->toSelf(TLMCService::replyBody(idHandleredResult));
    // Assigned only after the model is filled, so modelDetail does not point to a half-read order.
    // A new model per reply also leaves alone the one a screen may still hold from an earlier
    // reply.
    modelDetail = model;
}

void TLRMCGameOderDetailRequest::handleReqFailResult()
{
    SBRequest::handleReqFailResult();
    // This class derives from SBRequest directly, so it reads the failure itself. modelDetail is
    // not cleared here: after a success followed by a failure on the same object, the earlier
    // order is still there.
    TLMCService::readFailure(idHandleredResult, intResPonseCOde, strFailReason);
}
