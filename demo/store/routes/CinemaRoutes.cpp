// The demo cinema API: the one signed endpoint of the cinema module. The store checks the public parameters and
// the signature as the real service does, answers a bad one with "签名错误" and a warning in the log, and hands a
// good call to the method's handler.

#include "demo/store/DemoCrypto.h"
#include "demo/store/routes/CinemaRoutes.h"
#include "demo/store/routes/DemoGeo.h"

#include "demo/store/DemoClock.h"
#include "demo/store/DemoStore.h"


#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

namespace {

std::map<std::string, DemoCinema::Method>& cinemaMethods()
{
    static std::map<std::string, DemoCinema::Method> methods;
    return methods;
}

std::string cinemaSigningValue()
{
    auto value = NSBundle::mainBundle()->setting("TLFMovieReqParamTool.signingValue");
    return value.is_string() ? value.get<std::string>() : std::string();
}

std::string cinemaLowercase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The service's own reading of the signature: every sent pair but "sign", plus the key, sorted without case.
std::string cinemaExpectedSign(const Json& params)
{
    std::vector<std::pair<std::string, std::string>> pairs { { "key", cinemaSigningValue() } };
    for (auto it = params.begin(); it != params.end(); ++it) {
        if (it.key() == "sign")
            continue;
        pairs.emplace_back(it.key(), it->is_string() ? it->get<std::string>() : JsonDescription::describe(*it));
    }
    std::stable_sort(pairs.begin(), pairs.end(),
        [](const auto& a, const auto& b) { return cinemaLowercase(a.first) < cinemaLowercase(b.first); });
    std::string text;
    for (const auto& [key, value] : pairs)
        text += (text.empty() ? "" : "&") + key + "=" + value;
    return DemoCrypto::md5Lower(text);
}

bool cinemaEnvelopeHolds(const Json& params)
{
    static const Json fixed { { "siteID", "3" }, { "version", "1.0" }, { "platform", "APP" }, { "format", "json" },
        { "signType", "MD5" }, { "platformType", "IPHONE" } };
    if (!params.is_object())
        return false;
    for (auto it = fixed.begin(); it != fixed.end(); ++it)
        if (params.value(it.key(), Json()) != *it)
            return false;
    for (const char* key : { "method", "timeSpan", "sign" })
        if (!params.value(key, Json()).is_string())
            return false;
    return params["sign"] == cinemaExpectedSign(params);
}

std::string cinemaNow() { return DemoClock::text("%Y-%m-%d %H:%M:%S"); }

// The logged-in user of the call being answered; the store answers one call at a time.
std::string& cinemaCaller()
{
    static std::string user;
    return user;
}

DemoReply cinemaFailure(const std::string& reason)
{
    return DemoReply::json({ { "isSuccess", "N" }, { "failReason", reason }, { "timeSpan", cinemaNow() } });
}

}

namespace DemoCinema {

bool registerMethod(const std::string& name, Method method)
{
    cinemaMethods()[name] = std::move(method);
    return true;
}

double distanceKm(double latitude, double longitude, double toLatitude, double toLongitude)
{
    return DemoGeo::kilometresBetween(latitude, longitude, toLatitude, toLongitude);
}

std::string distanceText(double kilometres)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", std::max(kilometres, 0.1));
    return text;
}

std::string callerUser() { return cinemaCaller(); }

std::string callerProfileID() { return profileIDOf(cinemaCaller()); }

std::string profileIDOf(const std::string& user)
{
    if (user.empty())
        return {};
    for (const auto& account : JsonShape::arrayAt(DemoJson::dataFile("/account/demoAccount.json"), "accounts"))
        if (DemoJson::string(account, "loginName") == user)
            return DemoJson::string(account.value("profile", Json::object()), "profileID");
    // A store member card's login: its profile is the card's phone's, as the card login answered it.
    if (user.starts_with("hqm_")) {
        for (const auto& card : JsonShape::arrayAt(DemoJson::dataFile("/account/registration.json"), "cards"))
            if ("hqm_" + DemoJson::string(card, "cardNumber") == user)
                return "R" + DemoJson::string(card, "mobile");
    }
    // A member registered during the run.
    return "R" + user;
}

}

DEMO_STORE_ROUTES(cinema)
{
    store.route(
        "POST", "/virtual/platform/api.ashx", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState& state) {
            auto params = call.body();
            if (!cinemaEnvelopeHolds(params)) {
                Log::warning("Demo store: a cinema call without a valid signature was refused");
                return cinemaFailure("签名错误");
            }
            auto method = cinemaMethods().find(params["method"].get<std::string>());
            if (method == cinemaMethods().end())
                return cinemaFailure("暂不支持该操作");
            cinemaCaller() = call.user;
            auto answer = method->second(params, state);
            cinemaCaller().clear();
            if (!answer.failReason.empty())
                return cinemaFailure(answer.failReason);
            return DemoReply::json({ { "isSuccess", "Y" }, { "data", JsonDescription::jsonText(answer.data) },
                { "timeSpan", cinemaNow() } });
        });
}

DEMO_CINEMA_METHOD(site_Config_get)
{
    return { .data
        = { { "ticket", { { "minPurchaseQuantity", 1 }, { "maxPurchaseQuantity", DemoCinema::vouchersMostPerOrder } } },
            { "foretell", { { "minPurchaseQuantity", 1 }, { "maxPurchaseQuantity", DemoCinema::seatsMostPerOrder } } },
            { "banlance", { { "canUseBanlance", 1 } } } } };
}
