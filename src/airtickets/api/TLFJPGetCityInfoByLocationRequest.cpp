/*
 * Sends the device's position to the air-ticket service and keeps the first city of the reply as
 * the model.
 */
#include "src/airtickets/api/TLFJPGetCityInfoByLocationRequest.h"

#include "src/airtickets/api/TLFJPPublicUnit.h"
#include "src/airtickets/search/TLFJPSearchCityListModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFJPGetCityInfoByLocationRequest, TULO_PROPERTY(strLatitude), TULO_PROPERTY(strLongitude))

std::string TLFJPGetCityInfoByLocationRequest::getStrRequestURL()
{
    return TLFJPPublicUnit::serviceURL("comm/regionCity");
}

Json TLFJPGetCityInfoByLocationRequest::getDicParam()
{
    // Both halves are needed: "31.2" and "121.5" go out as "31.2,121.5", while one of them alone
    // sends "".
    auto location = strLatitude.empty() || strLongitude.empty() ? std::string() : strLatitude + "," + strLongitude;
    return TLFJPPublicUnit::getFJPRequestEncryptDict({ { "location", location } }, false);
}

void TLFJPGetCityInfoByLocationRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    auto cities = TLFJPPublicUnit::citiesOfReply(idHandleredResult);
    if (cities.empty())
        return;
    auto city = std::make_shared<TLFJPSearchCityListModel>();
    city->toSelf(cities.front());
    // Assigned only after the new model is filled, so a reader of model sees either the previous
    // city or the complete new one.
    model = city;
}
