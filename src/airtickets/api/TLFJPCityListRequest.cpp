/*
 * Fetches the cities with airports together with the version they belong to. The request sends the
 * version kept in the user defaults, the success handler reads the reply into replyVersion and
 * aryCityList, and keepVersion stores the new version as a separate, later step. The handler
 * itself writes nothing to the defaults, so it can run again on a saved reply.
 */
#include "src/airtickets/api/TLFJPCityListRequest.h"

#include "src/airtickets/api/TLFJPPublicUnit.h"
#include "src/airtickets/search/TLFJPSearchCityListModel.h"
#include "src/foundation/TLBTool.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFJPCityListRequest)

std::string TLFJPCityListRequest::getStrRequestURL() { return TLFJPPublicUnit::serviceURL("comm/aviationcities"); }

Json TLFJPCityListRequest::getDicParam()
{
    auto stored = TLBTool::getNSUserDefaultsValueForKey(versionKey);
    return TLFJPPublicUnit::getFJPRequestEncryptDict(
        { { "airportsversions", stored.is_string() ? stored.get<std::string>() : std::string() } }, false);
}

void TLFJPCityListRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    auto data = TLFJPPublicUnit::dataOfReply(idHandleredResult);
    // Cleared first, so that a reply without a version can't leave an earlier one for keepVersion
    // to store.
    replyVersion.clear();
    if (data.is_object() && data.contains("version") && !data["version"].is_null()) {
        // Brought to text, because getDicParam sends a stored value back only when it is a string.
        replyVersion = data["version"].is_string() ? data["version"].get<std::string>()
                                                   : JsonDescription::describe(data["version"]);
    }
    std::vector<Ref<TLFJPSearchCityListModel>> cities;
    for (auto& city : TLFJPPublicUnit::citiesOfReply(idHandleredResult)) {
        auto model = std::make_shared<TLFJPSearchCityListModel>();
        model->toSelfWithCity(city);
        cities.push_back(model);
    }
    aryCityList = std::move(cities);
}

void TLFJPCityListRequest::keepVersion() const
{
    // An empty version leaves the kept one in place, and an unchanged one is not written again.
    if (!replyVersion.empty() && TLBTool::getNSUserDefaultsValueForKey(versionKey) != replyVersion)
        TLBTool::setNSUserDefaultsValue(replyVersion, versionKey);
}

void TLFJPCityListRequest::forgetVersion() { TLBTool::removeNSUserDefaultsDataForKey(versionKey); }
