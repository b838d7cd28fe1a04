/*
 * Builds the address and parameters of a phone-credit or data order, while the host check, the
 * coupon and code blocks and the reply handling come from the base class.
 */
#include "src/topup/common/TLRMCGenOrderRequest.h"

#include "src/topup/common/TLMCService.h"
#include "src/topup/phone/TLFChargeCheckPriceRequest.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRMCGenOrderRequest, TULO_PROPERTY(longlongPhoneNumber), TULO_PROPERTY(intBrandID),
    TULO_PROPERTY(intCategoryID), TULO_PROPERTY(intShopID), TULO_PROPERTY(intSalePrice), TULO_PROPERTY(longKeyTime))

std::string TLRMCGenOrderRequest::getStrRequestURL() { return orderURL("/recharge/v3/app/crtorder"); }

Json TLRMCGenOrderRequest::getDicParam()
{
    Json params { { "pn", longlongPhoneNumber }, { "bid", intBrandID }, { "cid", intCategoryID }, { "sid", intShopID },
        { "sp", intSalePrice } };
    addCouponAndCode(params, strPayPassWord, longKeyTime);
    // These three amounts are sent with or without a coupon; the coupon's own amount travels
    // separately inside "cpn".
    params["camt"] = intCouponAMounT;
    params["aamt"] = intActivitiesAMounT;
    params["pamt"] = intPayAMounT;
    params["tmid"] = TLMCService::terminalID;
    if (!aryActivity.empty()) {
        Json activities = Json::array();
        for (const auto& activity : aryActivity) {
            // Null entries are skipped, so a list of nulls alone sends an empty "act", whereas an
            // empty list sends no "act".
            if (activity)
                activities.push_back({ { "actid", activity->actid }, { "amt", activity->amt } });
        }
        params["act"] = activities;
    }
    return params;
}
