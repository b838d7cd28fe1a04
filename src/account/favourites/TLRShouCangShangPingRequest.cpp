/*
 * Builds the body for one page of favourite goods and turns the reply into models. The caller sets
 * strCurrentPage and the optional filters before each send, and netWorkParameters adds the
 * delivery area through areaCode. When the reply arrives, netWorkSuccessPreHandle swaps the old
 * models for the new ones.
 */
#include "src/account/favourites/TLRShouCangShangPingRequest.h"

#include "src/account/favourites/TLMShouCangShaiXuanModel.h"
#include "src/account/favourites/TLMShouCangShangPinModel.h"
#include "src/account/favourites/TLRShouCangDianPuRequest.h"
#include "src/checkout/area/TLLocationManager.h"
#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRShouCangShangPingRequest, TULO_PROPERTY(strCurrentPage), TULO_PROPERTY(strTotalCount))

namespace {

// The division code of one level of the stored area; "" when the level or its code is missing or null.
std::string areaCode(const Json& area, const char* level)
{
    if (!area.is_object())
        return {};
    auto found = area.find(level);
    if (found == area.end() || !found->is_object())
        return {};
    auto code = found->find("divisionCode");
    if (code == found->end() || code->is_null())
        return {};
    // A code stored as text is passed on unchanged and another type is turned into text, so the
    // body carries strings either way.
    return code->is_string() ? code->get<std::string>() : JsonDescription::jsonText(*code);
}

}

std::optional<Json> TLRShouCangShangPingRequest::netWorkURL() { return Json(TLComUtilReqURL::getDefaultUrl() + path); }

std::optional<Json> TLRShouCangShangPingRequest::netWorkParameters()
{
    Json body = Json::object();
    body["currentPage"] = strCurrentPage;
    body["pageSize"] = "10";
    // Only an unset filter is left out; one set to "" is still sent.
    if (strThirdCatld)
        body["thirdCatId"] = *strThirdCatld;
    if (strSpotGoods)
        body["spotGoods"] = *strSpotGoods;
    if (strIsSelfSupport)
        body["isSelfSupport"] = *strIsSelfSupport;
    auto area = TLLocationManager::getPrefrenceAddressDict();
    // All four keys are sent even when no area is stored, each then holding "".
    body["areaParam"]
        = { { "provinceCode", areaCode(area, "provinceDict") }, { "cityCode", areaCode(area, "cityDict") },
              { "districtCode", areaCode(area, "districtDict") }, { "townCode", areaCode(area, "townDict") } };
    return body;
}

void TLRShouCangShangPingRequest::netWorkSuccessPreHandle()
{
    const auto& reply = responseObject();
    // Cleared before the reply is looked at, so a reply that is no object leaves both lists empty
    // instead of showing the previous page; strTotalCount is kept in that case.
    maryShangPing.clear();
    maryShaiXuan.clear();
    if (!reply.is_object())
        return;
    // A list that cannot be converted becomes an empty one.
    if (auto goods = reply.find("goodsList"); goods != reply.end())
        maryShangPing = ModelVusk::instanceArrayWithKeyValuesArray<TLMShouCangShangPinModel>(*goods).value_or(
            std::vector<Ref<TLMShouCangShangPinModel>> {});
    if (auto total = reply.find("totalCount"); total != reply.end())
        strTotalCount = TLRShouCangDianPuRequest::countText(*total);
    if (auto categories = reply.find("thirdCatList"); categories != reply.end())
        maryShaiXuan = ModelVusk::instanceArrayWithKeyValuesArray<TLMShouCangShaiXuanModel>(*categories)
                           .value_or(std::vector<Ref<TLMShouCangShaiXuanModel>> {});
}
