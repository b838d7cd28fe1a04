// The demo map service's driving-route page: a page naming the route's two ends, as the cinema's route screen shows
// it.

#include "demo/store/DemoStore.h"

#include <string>

namespace {

// The name after "name:" in an end such as "latlng:39.9,116.4|name:王府井"; "" without one.
std::string demoRouteEndName(const std::string& end)
{
    auto name = end.find("|name:");
    return name == std::string::npos ? std::string() : end.substr(name + 6);
}

std::string demoHTMLText(const std::string& text)
{
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

}

DEMO_STORE_ROUTES(cinemaMap)
{
    store.route("GET", "/direction", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState&) {
        auto origin = demoRouteEndName(call.field("origin").value_or(""));
        auto destination = demoRouteEndName(call.field("destination").value_or(""));
        auto ends = demoHTMLText(origin.empty() ? "我的位置" : origin) + " 至 " + demoHTMLText(destination);
        auto page = "<html><head><title>驾车路线：" + ends + "</title></head><body><h1>驾车路线</h1><p>" + ends
            + "</p><p>全程约3.5公里，驾车约12分钟</p></body></html>";
        return DemoReply { .contentType = "text/html; charset=utf-8", .body = page };
    });
}
