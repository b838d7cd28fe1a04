#include "src/topup/game/TLFPhoneGameChargeDetailRequest.h"

#include "src/topup/common/TLMCService.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFPhoneGamePlatformItemModel, TULO_PROPERTY(platid), TULO_PROPERTY(gpzn), TULO_PROPERTY(gaot),
    TULO_PROPERTY(gacc), TULO_PROPERTY(labp), TULO_PROPERTY(labacc), TULO_PROPERTY_CLASS(ruers, "NSArray"))
TULO_REGISTER_CLASS(TLFPhoneGameChargeDetalModel, TULO_PROPERTY(gdid), TULO_PROPERTY(bdzn), TULO_PROPERTY(bdlu),
    TULO_PROPERTY(bdou), TULO_PROPERTY(gcbsn), TULO_PROPERTY(inbr), TULO_PROPERTY(gpit), TULO_PROPERTY(hreccp))
TULO_REGISTER_CLASS(TLFPhoneGameChargeYunYingGuiShuModel, TULO_PROPERTY(aosn), TULO_PROPERTY(aofn))
TULO_REGISTER_CLASS(TLFPhoneGameChargeYunYingLeiXingModel, TULO_PROPERTY(acsn), TULO_PROPERTY(acfn))
TULO_REGISTER_CLASS(TLFPhoneGameChargeYunYingFenQuServerModel, TULO_PROPERTY(servid), TULO_PROPERTY(gsfn))
TULO_REGISTER_CLASS(
    TLFPhoneGameChargeYunYingFenQuModel, TULO_PROPERTY(areaid), TULO_PROPERTY(gafn), TULO_PROPERTY(gsit))
TULO_REGISTER_CLASS(TLFPhoneGameChargeRechargeUnitModel, TULO_PROPERTY(ruid), TULO_PROPERTY(rufn), TULO_PROPERTY(ruer),
    TULO_PROPERTY(quan))
TULO_REGISTER_CLASS(TLFPhoneGameChargeValueTypeModel, TULO_PROPERTY(cateid), TULO_PROPERTY(grtp), TULO_PROPERTY(gdfn),
    TULO_PROPERTY(gdsp), TULO_PROPERTY(sp), TULO_PROPERTY(gdsc), TULO_PROPERTY(gaot), TULO_PROPERTY(grit),
    TULO_PROPERTY(gacc), TULO_PROPERTY(stgs), TULO_PROPERTY(gruit), TULO_PROPERTY(isdef))
TULO_REGISTER_CLASS(TLFPhoneGameChargeVIPPriceActivityModel, TULO_PROPERTY(actid), TULO_PROPERTY(title),
    TULO_PROPERTY(amt), TULO_PROPERTY(nvc))
TULO_REGISTER_CLASS(TLFPhoneGameChargeVIPPriceModel, TULO_PROPERTY(bid), TULO_PROPERTY(cid), TULO_PROPERTY(sp),
    TULO_PROPERTY(act), TULO_PROPERTY(aamt), TULO_PROPERTY(osp), TULO_PROPERTY(login), TULO_PROPERTY(gdsp))
TULO_REGISTER_CLASS(TLFPhoneGameChargeYunYingModel, TULO_PROPERTY(gdid), TULO_PROPERTY(platid), TULO_PROPERTY(gaoit),
    TULO_PROPERTY(gacit), TULO_PROPERTY(stgs), TULO_PROPERTY(gait), TULO_PROPERTY_CLASS(grtit, "NSArray"),
    TULO_PROPERTY(defrt), TULO_PROPERTY(cateit), TULO_PROPERTY(tlpobj))
TULO_REGISTER_CLASS(TLFPhoneGameChargeDetailRequest, TULO_PROPERTY(intGdId))
TULO_REGISTER_CLASS(
    TLFPhoneGameChargeYunYingRequest, TULO_PROPERTY(intGdId), TULO_PROPERTY(intPlatId), TULO_PROPERTY(strUrl))
TULO_REGISTER_CLASS(
    TLFPhoneGameChargeValueTypeRequest, TULO_PROPERTY(intGdId), TULO_PROPERTY(intPlatId), TULO_PROPERTY(intGrtp))
TULO_REGISTER_CLASS(TLFPhoneGameChargeVipPriceRequest, TULO_PROPERTY(intGdId), TULO_PROPERTY(intPlatId),
    TULO_PROPERTY(intCateid), TULO_PROPERTY(intGdco))

namespace {

template <class Model> Ref<Model> gameBodyModel(const Json& reply)
{
    auto model = std::make_shared<Model>();
    model->toSelf(TLMCService::replyBody(reply));
    return model;
}

}

TLFPhoneGameChargeDetailRequest::TLFPhoneGameChargeDetailRequest() { TLMCService::configure(*this, true); }

std::string TLFPhoneGameChargeDetailRequest::getStrRequestURL()
{
    return TLMCService::url("/gamecard/v1/app/gamedetail");
}

Json TLFPhoneGameChargeDetailRequest::getDicParam()
{
    return { { "gdid", intGdId }, { "tmid", TLMCService::terminalID } };
}

void TLFPhoneGameChargeDetailRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    modelDetail = gameBodyModel<TLFPhoneGameChargeDetalModel>(idHandleredResult);
}

TLFPhoneGameChargeYunYingRequest::TLFPhoneGameChargeYunYingRequest() { TLMCService::configure(*this, true); }

std::string TLFPhoneGameChargeYunYingRequest::getStrRequestURL() { return strUrl; }

Json TLFPhoneGameChargeYunYingRequest::getDicParam()
{
    return { { "gdid", intGdId }, { "platid", intPlatId }, { "tmid", TLMCService::terminalID } };
}

void TLFPhoneGameChargeYunYingRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    modeYunYing = gameBodyModel<TLFPhoneGameChargeYunYingModel>(idHandleredResult);
}

TLFPhoneGameChargeValueTypeRequest::TLFPhoneGameChargeValueTypeRequest() { TLMCService::configure(*this, true); }

std::string TLFPhoneGameChargeValueTypeRequest::getStrRequestURL()
{
    return TLMCService::url("/gamecard/v1/app/goodslist");
}

Json TLFPhoneGameChargeValueTypeRequest::getDicParam()
{
    return { { "gdid", intGdId }, { "platid", intPlatId }, { "grtp", intGrtp } };
}

void TLFPhoneGameChargeValueTypeRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    maryValueType.clear();
    auto body = TLMCService::replyBody(idHandleredResult);
    if (!body.is_array())
        return;
    for (const auto& element : body) {
        auto model = std::make_shared<TLFPhoneGameChargeValueTypeModel>();
        model->toSelf(element);
        maryValueType.push_back(model);
    }
}

TLFPhoneGameChargeVipPriceRequest::TLFPhoneGameChargeVipPriceRequest() { TLMCService::configure(*this, true); }

std::string TLFPhoneGameChargeVipPriceRequest::getStrRequestURL()
{
    return TLMCService::url("/gamecard/v1/app/tlprice");
}

Json TLFPhoneGameChargeVipPriceRequest::getDicParam()
{
    return { { "gdid", intGdId }, { "platid", intPlatId }, { "cateid", intCateid }, { "gdco", intGdco },
        { "tmid", TLMCService::terminalID } };
}

void TLFPhoneGameChargeVipPriceRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    modelVipPrice = gameBodyModel<TLFPhoneGameChargeVIPPriceModel>(idHandleredResult);
}
