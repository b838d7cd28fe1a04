/*
 * Builds the parameters of a game top-up order from the models the user's choices left on the
 * request. The ids and prices come from the platform, price and face-value models, while optional
 * choices add their key only when set. Coupon and code handling and the URL check come from the
 * base class, shared with other orders.
 */
#include "src/topup/game/TLRMCGenGameOderRequest.h"

#include "src/topup/common/TLMCService.h"
#include "src/topup/game/TLFPhoneGameChargeDetailRequest.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRMCGenGameOderRequest, TULO_PROPERTY(modelPlatform), TULO_PROPERTY(modelTLPrice),
    TULO_PROPERTY(modelValueType), TULO_PROPERTY(modelArea), TULO_PROPERTY(modelServe), TULO_PROPERTY(modelLeiXing),
    TULO_PROPERTY(modelOwner), TULO_PROPERTY(intGoodsDemandCount), TULO_PROPERTY(strGameAccoun),
    TULO_PROPERTY(strGamePassort), TULO_PROPERTY(longlongKeyTime), TULO_PROPERTY(aryACTivities))

std::string TLRMCGenGameOderRequest::getStrRequestURL() { return orderURL("/gamecard/v1/app/crtorder"); }

Json TLRMCGenGameOderRequest::getDicParam()
{
    // A missing model is replaced by an empty one, so the parameters can be built without null
    // checks; its fields then go out with their default values.
    auto platform = modelPlatform ? modelPlatform : std::make_shared<TLFPhoneGameChargeYunYingModel>();
    auto price = modelTLPrice ? modelTLPrice : std::make_shared<TLFPhoneGameChargeVIPPriceModel>();
    auto value = modelValueType ? modelValueType : std::make_shared<TLFPhoneGameChargeValueTypeModel>();
    Json params { { "gdid", platform->gdid }, { "platid", platform->platid }, { "bid", price->bid },
        { "grtp", value->grtp }, { "cid", price->cid }, { "gdsp", value->gdsp }, { "gdco", intGoodsDemandCount },
        { "sp", price->sp }, { "acco", strGameAccoun } };
    // Only the first recharge unit is used; without one "ruid" is left out altogether.
    if (!value->gruit.empty() && value->gruit[0])
        params["ruid"] = value->gruit[0]->ruid;
    if (!strGamePassort.empty())
        params["pass"] = strGamePassort;
    // From here on a null choice means that the game does not have it or nothing was chosen, and
    // its key stays out rather than carrying an id of 0.
    if (modelOwner)
        params["aosn"] = modelOwner->aosn;
    if (modelLeiXing)
        params["acsn"] = modelLeiXing->acsn;
    if (modelArea)
        params["areaid"] = modelArea->areaid;
    if (modelServe)
        params["servid"] = modelServe->servid;
    addCouponAndCode(params, strPayPassWorD, longlongKeyTime);
    if (!aryACTivities.empty()) {
        // Starting from an explicit array keeps "act" an array even when all entries are null and
        // skipped.
        Json activities = Json::array();
        for (const auto& activity : aryACTivities) {
            if (activity)
                activities.push_back({ { "actid", activity->actid }, { "amt", activity->amt } });
        }
        params["act"] = activities;
    }
    // Written after addCouponAndCode, so the values set from here on are the ones sent.
    params["camt"] = intCouponAMounT;
    // The deduction is taken from the price model, not summed from aryACTivities; the two agree
    // only when the list comes from that same price.
    params["aamt"] = price->aamt;
    params["pamt"] = intPayAMounT;
    params["tmid"] = TLMCService::terminalID;
    return params;
}
