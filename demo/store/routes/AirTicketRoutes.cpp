// The demo air-ticket service: JSON POSTs under "/travel_api/" whose parameters travel as one JSON text under
// "data". The city list answers its cities only to an older version than the store's.

#include "demo/store/DemoStore.h"

#include "platform/core/NSFileManager.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* airCityVersion = "1";

// The parameters of a call: the "data" text of its JSON body, read as JSON; null when the envelope is broken.
Json airParams(const DemoCall& call)
{
    const auto& body = call.rawJSON;
    auto data = body.is_object() ? body.value("data", Json()) : Json();
    return data.is_string() ? JsonDescription::parse(data.get<std::string>()).value_or(Json()) : Json();
}

DemoReply airSuccess(const Json& data) { return DemoReply::json({ { "isSuccess", "Y" }, { "data", data } }); }

Json airCities()
{
    auto bytes = FileIO::readFile(DemoStore::optionsFromSettings().dataFolder + "/air/cities.json");
    auto cities = bytes ? JsonDescription::parse(*bytes).value_or(Json()) : Json();
    return cities.is_object() ? cities.value("cities", Json::array()) : Json::array();
}

Json airCity(const std::string& name, const std::string& code) { return { { "cn", name }, { "cc", code } }; }

}

DEMO_STORE_ROUTES(airTickets)
{
    store.route(
        "POST", "/travel_api/comm/aviationcities", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState&) {
            auto params = airParams(call);
            if (!params.is_object())
                return DemoReply::failure("参数错误");
            if (params.value("airportsversions", std::string()) == airCityVersion)
                return airSuccess({ { "version", airCityVersion } });
            return airSuccess({ { "version", airCityVersion }, { "cities", airCities() } });
        });
    store.route("POST", "/travel_api/comm/regionCity", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState&) {
        auto params = airParams(call);
        if (!params.is_object())
            return DemoReply::failure("参数错误");
        // The demo's positions lie in Beijing; without one there is no city.
        if (params.value("location", std::string()).empty())
            return airSuccess({ { "cities", Json::array() } });
        return airSuccess({ { "cities", Json::array({ airCity("北京市", "BJS") }) } });
    });
    store.route("POST", "/travel_api/tuload/getAd", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState&) {
        auto params = airParams(call);
        auto code = params.is_object() ? params.value("code", std::string()) : std::string();
        if (code == "app_syjdt")
            return airSuccess(Json::array({ { { "aid", 1 }, { "name", "春运特惠" },
                                                { "pul", "https://mobile.tulo.example/home/pictures/banner1.png" },
                                                { "plk", "https://m.tulo.example/act/demo.html" } },
                { { "aid", 2 }, { "name", "会员专享" },
                    { "pul", "https://mobile.tulo.example/home/pictures/banner1.png" }, { "plk", "#" } } }));
        if (code == "app_gg")
            return airSuccess(Json::array({ { { "aid", 3 }, { "name", "机票返券" }, { "pul", "" }, { "plk", "#" } } }));
        return airSuccess(Json::array());
    });
}
