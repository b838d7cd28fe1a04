// The demo store's regions: the delivery area of a position, the division lists and both cascade-area trees,
// all read from one small region tree.

#include "demo/store/DemoStore.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

// One region of the demo tree: code, name and the regions below it. One town carries a code starting with "#",
// as some of the store's towns do.
struct DemoRegion {
    const char* code;
    const char* name;
    std::vector<DemoRegion> below;
};

const DemoRegion& demoRegionRoot()
{
    static const DemoRegion root { "", "",
        {
            { "11", "北京",
                {
                    { "1101", "北京市",
                        {
                            { "110105", "朝阳区",
                                {
                                    { "110105001", "建外街道", {} },
                                    { "110105002", "呼家楼街道", {} },
                                    { "#110105", "暂不选择", {} },
                                } },
                            { "110108", "海淀区", {} },
                        } },
                    { "1102", "北京县", { { "110228", "密云区", {} } } },
                } },
            { "31", "上海", { { "3101", "上海市", { { "310104", "徐汇区", {} }, { "310115", "浦东新区", {} } } } } },
        } };
    return root;
}

// The region with that code, searched from the root; nothing when no region has it.
const DemoRegion* findDemoRegion(const DemoRegion& from, const std::string& code)
{
    if (from.code == code)
        return &from;
    for (auto& region : from.below) {
        if (auto* found = findDemoRegion(region, code))
            return found;
    }
    return nullptr;
}

// The regions below `parent` in the cascade form, the one with `currentCode` marked.
Json demoCascadeLevel(const DemoRegion& parent, const std::string& currentCode)
{
    Json entries = Json::array();
    for (auto& region : parent.below)
        entries.push_back(
            { { "code", region.code }, { "name", region.name }, { "current", region.code == currentCode } });
    return entries;
}

// The area sent: a first load lists levels counted from "0", one entry each; a pick sends one entry counted from
// "1".
DemoReply demoCascade(const DemoCall& call)
{
    auto areas = call.body().value("areas", Json::array());
    if (!areas.is_array())
        areas = Json::array();
    if (areas.size() == 1 && areas[0].value("level", "0") != "0") {
        auto* picked = findDemoRegion(demoRegionRoot(), areas[0].value("code", ""));
        if (!picked || picked->below.empty())
            return DemoReply::failure("该地区没有下级地区");
        auto next = std::to_string(std::stoi(areas[0].value("level", "1")) + 1);
        return DemoReply::json(
            { { "isSuccess", "Y" }, { "levels", next }, { "areaLv" + next, demoCascadeLevel(*picked, "") } });
    }
    Json reply { { "isSuccess", "Y" } };
    std::string levels;
    const DemoRegion* parent = &demoRegionRoot();
    for (size_t index = 0; parent && !parent->below.empty(); ++index) {
        auto code = index < areas.size() && areas[index].is_object() ? areas[index].value("code", "") : "";
        auto number = std::to_string(index + 1);
        levels += (levels.empty() ? "" : ",") + number;
        reply["areaLv" + number] = demoCascadeLevel(*parent, code);
        parent = code.empty() ? nullptr : findDemoRegion(*parent, code);
    }
    reply["levels"] = levels;
    return DemoReply::json(reply);
}

Json demoAreaOf(const char* provinceCode, const char* cityCode, const char* districtCode)
{
    Json reply { { "isSuccess", "Y" } };
    const char* keys[][2]
        = { { "provinceId", "provinceName" }, { "cityId", "cityName" }, { "districtId", "districtName" } };
    const char* codes[] = { provinceCode, cityCode, districtCode };
    for (int level = 0; level < 3; ++level) {
        auto* region = findDemoRegion(demoRegionRoot(), codes[level]);
        reply[keys[level][0]] = codes[level];
        reply[keys[level][1]] = region ? region->name : "";
    }
    return reply;
}

}

DEMO_STORE_ROUTES(area)
{
    // Any position lies in the demo district; without one the store answers its default area.
    store.route("POST", "/mobile/product/gpsArea.jsp", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState&) {
        auto body = call.body();
        bool hasPosition = body.is_object() && body.contains("gpsLongitude") && body.contains("gpsLatitude");
        return DemoReply::json(hasPosition ? demoAreaOf("11", "1101", "110105") : demoAreaOf("31", "3101", "310104"));
    });
    store.route(
        "POST", "/mobile/product/addressArea.jsp", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState&) {
            auto body = call.body();
            auto parentCode = body.is_object() ? body.value("parentDivisionCode", "") : "";
            auto* parent = findDemoRegion(demoRegionRoot(), parentCode);
            Json divisions = Json::array();
            if (parent) {
                for (auto& region : parent->below)
                    divisions.push_back({ { "divisionCode", region.code }, { "divisionName", region.name } });
            }
            return DemoReply::json({ { "isSuccess", "Y" }, { "divisionList", divisions } });
        });
    for (auto* path : { "/mobile/productUrl/getCascadeDeliveryArea.jsp", "/mobile/productUrl/getCascadeArea.jsp" })
        store.route("POST", path, DemoStore::Access::Anyone,
            [](const DemoCall& call, DemoState&) { return demoCascade(call); });
}
