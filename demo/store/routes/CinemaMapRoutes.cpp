// The demo map service's driving-route page: a page naming the route's two ends and the distance between them, the
// figure the cinema lists give, as the cinema's route screen shows it.

#include "demo/store/DemoStore.h"
#include "demo/store/routes/CinemaRoutes.h"
#include "demo/store/routes/DemoActivityPages.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

namespace {

// The name after "name:" in an end such as "latlng:39.9,116.4|name:王府井"; "" without one.
std::string demoRouteEndName(const std::string& end)
{
    auto name = end.find("|name:");
    return name == std::string::npos ? std::string() : end.substr(name + 6);
}

// The point after "latlng:" in such an end; nothing without one.
std::optional<std::pair<double, double>> demoRouteEndPoint(const std::string& end)
{
    double latitude = 0;
    double longitude = 0;
    if (std::sscanf(end.c_str(), "latlng:%lf,%lf", &latitude, &longitude) != 2)
        return std::nullopt;
    return std::pair { latitude, longitude };
}

// "全程约3.5公里，驾车约12分钟" for the distance between the ends at a city's driving pace; "" without both points.
std::string demoRouteLength(const std::string& origin, const std::string& destination)
{
    auto from = demoRouteEndPoint(origin);
    auto to = demoRouteEndPoint(destination);
    if (!from || !to)
        return {};
    constexpr double cityKmPerHour = 18;
    auto kilometres = DemoCinema::distanceKm(from->first, from->second, to->first, to->second);
    auto minutes = std::max(1L, std::lround(std::ceil(kilometres * 60 / cityKmPerHour)));
    return "全程约" + DemoCinema::distanceText(kilometres) + "公里，驾车约" + std::to_string(minutes) + "分钟";
}
}

DEMO_STORE_ROUTES(cinemaMap)
{
    store.route("GET", "/direction", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState&) {
        auto originEnd = call.field("origin").value_or("");
        auto destinationEnd = call.field("destination").value_or("");
        auto origin = demoRouteEndName(originEnd);
        auto destination = demoRouteEndName(destinationEnd);
        auto ends = DemoActivityPages::escaped(origin.empty() ? "我的位置" : origin) + " 至 "
            + DemoActivityPages::escaped(destination);
        auto length = demoRouteLength(originEnd, destinationEnd);
        auto page = "<html><head><title>驾车路线：" + ends + "</title></head><body><h1>驾车路线</h1><p>" + ends + "</p>"
            + (length.empty() ? std::string() : "<p>" + length + "</p>") + "</body></html>";
        return DemoReply { .contentType = "text/html; charset=utf-8", .body = page };
    });
}
