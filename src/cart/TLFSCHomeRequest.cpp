/*
 * Builds the cart query's address and area parameters, and turns an accepted reply into the model
 * that belongs to the request's type. Set the type and the overseas flag before sending, because
 * they select the address, the parameters and the mapping. Types other than 0, 7 and 8 leave the
 * models unset, so their replies are read from idHandleredResult.
 */
#include "src/cart/TLFSCHomeRequest.h"

#include "src/cart/TLFSCGuessLikeModel.h"
#include "src/cart/TLMSCEmptyPromModel.h"
#include "src/cart/TLMSCInfoModel.h"
#include "src/foundation/TLBTool.h"
#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFSCHomeRequest)

namespace {

constexpr unsigned long homeCartQueryType = 0;
constexpr unsigned long guessLikeType = 7;
constexpr unsigned long emptyCartType = 8;

}

std::optional<std::string> TLFSCHomeRequest::areaDivisionCode(const Json& area, const char* level)
{
    if (!area.is_object())
        return std::nullopt;
    auto found = area.find(level);
    if (found == area.end() || !found->is_object())
        return std::nullopt;
    // An empty code counts as missing, so no blank region id is sent.
    auto code = found->find("divisionCode");
    if (code == found->end() || !code->is_string() || code->get_ref<const std::string&>().empty())
        return std::nullopt;
    return code->get<std::string>();
}

std::string TLFSCHomeRequest::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile"
        + (isHaiWaiGouRequest ? "/haiwaigou/cart/cartQueryV2.jsp" : "/order/cart/cartQueryV2.jsp");
}

Json TLFSCHomeRequest::getDicParam()
{
    if (enumReqInfoType == emptyCartType)
        return nullptr;
    auto area = TLBTool::getNSUserDefaultsValueForKey("areaInfo");
    Json params = Json::object();
    const std::pair<const char*, const char*> levels[] = {
        { "provinceId", "provinceDict" },
        { "cityId", "cityDict" },
        { "districtId", "districtDict" },
        { "townId", "townDict" },
    };
    // Levels without a code are left out: an area with just a province and a city sends provinceId
    // and cityId.
    for (const auto& [key, level] : levels) {
        if (auto code = areaDivisionCode(area, level))
            params[key] = *code;
    }
    return params;
}

void TLFSCHomeRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    switch (enumReqInfoType) {
    case homeCartQueryType:
        modelSCInfo = std::make_shared<TLMSCInfoModel>();
        // Mapped first; the two counts are written afterwards and so win over what the mapping
        // stored.
        modelSCInfo->toSelf(idHandleredResult);
        // The badge and the totals show these: counts, never below zero whatever the reply says.
        modelSCInfo->totalCount = JsonField::count(idHandleredResult, "totalCount");
        modelSCInfo->selectTotalCount = JsonField::count(idHandleredResult, "selectTotalCount");
        break;
    case guessLikeType:
        // A new model for each reply, so no value of an earlier reply shows through.
        modelSCGuessLike = std::make_shared<TLFSCGuessLikeModel>();
        modelSCGuessLike->toSelf(idHandleredResult);
        break;
    case emptyCartType:
        modelSCEmptyProm = std::make_shared<TLMSCEmptyPromModel>();
        modelSCEmptyProm->toSelf(idHandleredResult);
        break;
    default:
        break;
    }
}
