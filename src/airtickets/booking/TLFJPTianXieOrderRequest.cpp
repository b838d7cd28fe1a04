/*
 * Builds the parameters of the trip check from dicParams, which must be set before getDicParam is
 * called, and wraps them through TLFJPPublicUnit.
 */
#include "src/airtickets/booking/TLFJPTianXieOrderRequest.h"

#include "src/account/TLFUserInfo.h"
#include "src/airtickets/api/TLFJPPublicUnit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFJPTianXieOrderRequest, TULO_PROPERTY(dicParams))

std::string TLFJPTianXieOrderRequest::getStrRequestURL() { return TLFJPPublicUnit::serviceURL("orders/checktravel"); }

Json TLFJPTianXieOrderRequest::getDicParam()
{
    Json params { { "callFrom", 2 } };
    auto user = TLFUserInfo::shared();
    if (user && !user->profileID.empty())
        params["profileID"] = user->profileID;
    auto gys = dicParams.is_object() ? dicParams.value("gys", Json()) : Json();
    // A missing or null gys goes out as an empty text, so the key is always there.
    params["gys"] = gys.is_null() ? Json("") : gys;
    Json travels = Json::array();
    auto given = dicParams.is_object() ? dicParams.value("travels", Json()) : Json();
    for (const auto& leg : JsonShape::arrayOrEmpty(given)) {
        Json travel = Json::object();
        // Keys that a leg lacks are left out. A leg that is no object still adds an empty one, so
        // the number and order of legs stay as given.
        for (auto key : { "depCity", "arrCity", "depDate", "flightNo", "subCabin", "cabin", "airline", "wflx" }) {
            if (leg.is_object() && leg.contains(key))
                travel[key] = leg[key];
        }
        travels.push_back(std::move(travel));
    }
    params["travels"] = std::move(travels);
    return TLFJPPublicUnit::getFJPRequestEncryptDict(params, true);
}
