/*
 * Asks the content service for shops that suit this device and, when one is stored, its district,
 * then maps an object reply onto a new model.
 */
#include "src/home/screen/TLRSYShopRecommend.h"

#include "src/home/content/TLRPromsCMS_New.h"
#include "src/home/screen/HomeRequestSupport.h"
#include "src/home/screen/TLMSYShopRecommend.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRSYShopRecommend)

std::string TLRSYShopRecommend::getStrRequestURL()
{
    return TLRPromsCMS_New::contentServiceBase() + "/promotion/promscms/shopRecommendation.jsp";
}

Json TLRSYShopRecommend::getDicParam()
{
    Json parameters = { { "cid", HomeRequestSupport::deviceId() } };
    auto district = HomeRequestSupport::storedDistrictCode();
    // Without a stored district cityCode is left out, while cid is sent even if empty.
    if (!district.empty())
        parameters["cityCode"] = district;
    return parameters;
}

void TLRSYShopRecommend::handleReqSuccResult()
{
    // A reply of another kind keeps the shops of the earlier one.
    if (!idHandleredResult.is_object())
        return;
    modelShopRecommend = std::make_shared<TLMSYShopRecommend>();
    modelShopRecommend->toSelf(idHandleredResult);
}
