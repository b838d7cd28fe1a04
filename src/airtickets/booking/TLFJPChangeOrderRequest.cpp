/*
 * Builds the body of the price request from the chosen flights, the passengers and the logged-in
 * user, and hands it over for encryption. The flights are cut down when they are set, the rest is
 * gathered when the body is asked for.
 */
#include "src/airtickets/booking/TLFJPChangeOrderRequest.h"

#include "src/account/TLFUserInfo.h"
#include "src/airtickets/api/TLFJPPublicUnit.h"
#include "src/airtickets/booking/TLFJPDengJiRenModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFJPChangeOrderRequest, TULO_PROPERTY(gyh), TULO_PROPERTY(profileID))

std::string TLFJPChangeOrderRequest::getStrRequestURL() { return TLFJPPublicUnit::serviceURL("orders/calprice"); }

void TLFJPChangeOrderRequest::setTravels(const Json& given)
{
    _travels = Json::array();
    // Each call starts a new list, so legs from an earlier call are dropped. An entry that is not
    // an object still gives a leg, with all eight keys empty, so positions stay in line with the
    // given list.
    for (const auto& leg : JsonShape::arrayOrEmpty(given)) {
        Json travel = Json::object();
        for (auto key : { "airline", "arrCity", "cabin", "depCity", "depDate", "flightNo", "subCabin", "wflx" }) {
            auto value = leg.is_object() ? leg.value(key, Json()) : Json();
            travel[key] = value.is_null() ? Json("") : value;
        }
        _travels.push_back(std::move(travel));
    }
}

// Null passengers are skipped. Flights that were never set go out as an empty text, while an empty
// list that was set goes out as a list.
Json TLFJPChangeOrderRequest::getDicParam()
{
    auto user = TLFUserInfo::shared();
    Json list = Json::array();
    for (const auto& passenger : passengers) {
        if (passenger)
            list.push_back(passenger->getParams());
    }
    Json params { { "profileID", user ? user->profileID : std::string() }, { "callFrom", "2" },
        { "gys", gys.is_string() ? gys : Json("") }, { "travels", _travels.is_array() ? _travels : Json("") },
        { "passengers", std::move(list) } };
    return TLFJPPublicUnit::getFJPRequestEncryptDict(params, true);
}
