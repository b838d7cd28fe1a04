/*
 * Asks for the site configuration and turns the reply into a flat dictionary of decimal texts.
 * settingsFromReply tests the success flag, decodes the data and reads each value through
 * siteLimit; defaultSettings supplies values that need no reply.
 */
#include "src/cinema/api/TLSiteConfigGetRequest.h"

#include "src/cinema/api/JSON.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

#include <algorithm>

TULO_REGISTER_CLASS(TLSiteConfigGetRequest)

namespace {

// The limits are small counts; a value out of reason from the server must not open the seat map to thousands of
// seats or go negative.
std::string siteLimit(const Json& payload, const char* group, const char* field)
{
    auto section = payload.is_object() ? payload.value(group, Json()) : Json();
    // Held to the range while still a number, then made text: 250 gives "99", -3 gives "0" and 6
    // gives "6".
    return std::to_string(std::clamp<long long>(JsonField::longLongValue(section, field), 0, 99));
}

}

Json TLSiteConfigGetRequest::getDicParam()
{
    method = "site_Config_get";
    return getReqSgin(Json::object());
}

Json TLSiteConfigGetRequest::defaultSettings()
{
    return Json { { couponMinKey, "1" }, { couponMaxKey, "99" }, { seatMinKey, "1" }, { seatMaxKey, "2" },
        { canUseBanlanceKey, "1" }, { canUseCouponKey, "1" } };
}

std::optional<Json> TLSiteConfigGetRequest::settingsFromReply(const Json& reply)
{
    if (!reply.is_object() || reply.value("isSuccess", Json()) != "Y")
        return std::nullopt;
    auto data = reply.value("data", Json());
    auto payload = data.is_string() ? JsonDescription::parse(data.get<std::string>()).value_or(Json()) : Json();
    // canUseCouponKey is not among these keys, so laying this result over the defaults keeps that
    // setting, while replacing the defaults with it drops it.
    return Json { { couponMinKey, siteLimit(payload, "ticket", "minPurchaseQuantity") },
        { couponMaxKey, siteLimit(payload, "ticket", "maxPurchaseQuantity") },
        { seatMinKey, siteLimit(payload, "foretell", "minPurchaseQuantity") },
        { seatMaxKey, siteLimit(payload, "foretell", "maxPurchaseQuantity") },
        { canUseBanlanceKey, siteLimit(payload, "banlance", "canUseBanlance") } };
}
