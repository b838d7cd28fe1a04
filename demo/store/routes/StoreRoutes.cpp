// The demo store's stores: the store finder's cities, the stores of a city and near a position, and the pick-up
// points and pay stores of the run's checkout.

#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoGeo.h"
#include "demo/store/routes/DemoMember.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct DemoCity {
    const char* province;
    const char* code;
    const char* name;
    const char* initials;
};

const std::vector<DemoCity>& demoStoreCities()
{
    static const std::vector<DemoCity> cities {
        { "11", "1101", "北京市", "bjs" },
        { "31", "3101", "上海市", "shs" },
        { "44", "4401", "广州市", "gzs" },
        { "44", "4403", "深圳市", "szs" },
    };
    return cities;
}

Json demoDivision(const std::string& code, const std::string& name)
{
    return { { "divisionCode", code }, { "divisionName", name } };
}

// The four stores of Beijing, by district; coordinates in the "google" system.
Json demoBeijingDistricts()
{
    auto store
        = [](const char* name, const char* address, const char* phone, const char* latitude, const char* longitude) {
              Json record { { "storeName", name }, { "storeAddress", address }, { "storeLatitude", latitude },
                  { "storeLongitude", longitude } };
              if (*phone)
                  record["storeTel"] = phone;
              return record;
          };
    return Json::array({
        { { "divisionName", "朝阳区" },
            { "storeList",
                Json::array({ store("途洛朝阳门店", "北京市朝阳区建国路88号", "010-65001001", "39.9087", "116.4605"),
                    store("云桥呼家楼店", "北京市朝阳区呼家楼京广中心商业街一层", "010-65001002", "39.9213",
                        "116.4580") }) } },
        { { "divisionName", "海淀区" },
            { "storeList",
                Json::array(
                    { store("途洛中关村店", "北京市海淀区中关村大街15号", "010-62001001", "39.9834", "116.3164"),
                        store("云桥五道口店",
                            "北京市海淀区成府路28号五道口购物中心地下一层东侧通道尽头靠近地铁十三号线出口的商铺",
                            "010-62001002", "39.9925", "116.3376") }) } },
    });
}

Json demoAllStores()
{
    Json stores = Json::array();
    for (auto& district : demoBeijingDistricts()) {
        for (auto& store : district["storeList"])
            stores.push_back(store);
    }
    return stores;
}

struct DemoPayStore {
    const char* id;
    const char* name;
    const char* address;
    const char* phone;
};

// The stores an order can be paid at; the first is the one offered before a choice.
const std::vector<DemoPayStore>& demoPayStoreTable()
{
    static const std::vector<DemoPayStore> stores {
        { "S1001", "途洛朝阳门店", "北京市朝阳区建国路88号", "010-65001001" },
        { "S1002", "途洛中关村店", "北京市海淀区中关村大街15号", "010-62001001" },
        { "S1003", "途洛望京店", "北京市朝阳区望京街10号", "010-64001001" },
    };
    return stores;
}

const DemoPayStore& demoPayStoreOf(const Json& choices)
{
    auto chosen = DemoJson::text(choices, "payStoreId");
    for (auto& store : demoPayStoreTable())
        if (chosen == store.id)
            return store;
    return demoPayStoreTable().front();
}

// The pay stores of the checkout, the account's chosen one marked.
Json demoPayStores(const Json& choices)
{
    std::string chosen = demoPayStoreOf(choices).id;
    Json list = Json::array();
    for (auto& store : demoPayStoreTable())
        list.push_back(
            { { "storeId", store.id }, { "storeName", store.name }, { "isSelected", chosen == store.id ? "Y" : "N" } });
    return list;
}

bool demoIsKnownPayStore(const std::string& storeId)
{
    return std::any_of(demoPayStoreTable().begin(), demoPayStoreTable().end(),
        [&](const DemoPayStore& store) { return storeId == store.id; });
}

// The call's parameters; an empty dictionary when they are missing or no dictionary.
Json demoStoreBody(const DemoCall& call)
{
    auto body = call.body();
    return body.is_object() ? body : Json::object();
}

std::string demoLower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}

Json DemoCatalogue::payStore(const std::string& user, DemoState& state)
{
    const auto& store = demoPayStoreOf(DemoMember::choices(state, "payment", user));
    return { { "storeId", store.id }, { "tradeName", store.name }, { "address", store.address },
        { "phoneNumber", store.phone } };
}

DEMO_STORE_ROUTES(stores)
{
    store.route("POST", "/mobile/store/division.jsp", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState&) {
        auto parent = demoStoreBody(call).value("parentDivisionCode", std::string());
        Json divisions = Json::array();
        if (parent.empty()) {
            Json hot = Json::array({ demoDivision("1101", "北京市"), demoDivision("3101", "上海市") });
            divisions
                = Json::array({ demoDivision("11", "北京"), demoDivision("31", "上海"), demoDivision("44", "广东") });
            return DemoReply::json({ { "isSuccess", "Y" }, { "hotDivisionList", hot }, { "divisionList", divisions } });
        }
        for (auto& city : demoStoreCities()) {
            if (parent == city.province)
                divisions.push_back(demoDivision(city.code, city.name));
        }
        return DemoReply::json({ { "isSuccess", "Y" }, { "divisionList", divisions } });
    });
    store.route(
        "POST", "/mobile/store/divisionSearch.jsp", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState&) {
            auto keyword = demoLower(demoStoreBody(call).value("keyword", std::string()));
            Json found = Json::array();
            for (auto& city : demoStoreCities()) {
                bool matches = !keyword.empty()
                    && (std::string(city.name).find(keyword) != std::string::npos
                        || std::string(city.initials).starts_with(keyword));
                if (matches)
                    found.push_back(demoDivision(city.code, city.name));
            }
            return DemoReply::json({ { "isSuccess", "Y" }, { "divisionList", found } });
        });
    store.route(
        "POST", "/mobile/store/divisionStore.jsp", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState&) {
            auto body = demoStoreBody(call);
            if (body.value("coordinateName", std::string()) != "google")
                return DemoReply::failure("不支持的坐标系");
            bool isBeijing = body.value("parentDivisionCode", std::string()) == "1101";
            return DemoReply::json(
                { { "isSuccess", "Y" }, { "divisionList", isBeijing ? demoBeijingDistricts() : Json::array() } });
        });
    store.route(
        "POST", "/mobile/store/nearbyStore.jsp", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState&) {
            auto body = demoStoreBody(call);
            auto latitude = body.find("gpsLatitude");
            auto longitude = body.find("gpsLongitude");
            if (latitude == body.end() || longitude == body.end() || !latitude->is_number() || !longitude->is_number()
                || body.value("coordinateName", std::string()) != "google")
                return DemoReply::failure("位置参数错误");
            std::vector<std::pair<double, Json>> near;
            for (auto store : demoAllStores()) {
                double distance = DemoGeo::kilometresBetween(latitude->get<double>(), longitude->get<double>(),
                    std::stod(store["storeLatitude"].get<std::string>()),
                    std::stod(store["storeLongitude"].get<std::string>()));
                char text[32];
                std::snprintf(text, sizeof text, "%.1fkm", distance);
                store["storeDistance"] = text;
                near.emplace_back(distance, store);
            }
            std::stable_sort(near.begin(), near.end(), [](auto& a, auto& b) { return a.first < b.first; });
            Json list = Json::array();
            for (auto& entry : near)
                list.push_back(entry.second);
            return DemoReply::json({ { "isSuccess", "Y" }, { "storeList", list } });
        });
    store.route("POST", "/mobile/order/checkout/queryPickingupAdd.jsp", DemoStore::Access::LoggedIn,
        [](const DemoCall&, DemoState&) {
            Json points = Json::array({
                { { "tradeName", "途洛朝阳门店自提点" }, { "phoneNumber", "010-65001001" },
                    { "address", "北京市朝阳区建国路88号一层服务台" } },
                { { "tradeName", "途洛中关村店自提点" }, { "phoneNumber", "010-62001001" },
                    { "address", "北京市海淀区中关村大街15号地下一层自提柜，营业时间内凭提货码取货" } },
            });
            return DemoReply::json({ { "isSuccess", "Y" }, { "pickupAddress", points } });
        });
    store.route("POST", "/mobile/order/checkout/tuloStoreAddressList.jsp", DemoStore::Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto body = demoStoreBody(call);
            bool byPosition = body.contains("gpsLongitude") && body.contains("gpsLatitude");
            bool byDistrict = !body.value("districtId", std::string()).empty();
            if (!byPosition && !byDistrict)
                return DemoReply::failure("请选择地区");
            return DemoReply::json({ { "isSuccess", "Y" },
                { "tuloStoreInfoList", demoPayStores(DemoMember::choices(state, "payment", call.user)) } });
        });
    store.route("POST", "/mobile/order/checkout/saveTuloStoreAddress.jsp", DemoStore::Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto storeId = demoStoreBody(call).value("storeId", std::string());
            if (!demoIsKnownPayStore(storeId))
                return DemoReply::failure("门店不存在");
            DemoMember::choices(state, "payment", call.user)["payStoreId"] = storeId;
            return DemoReply::json({ { "isSuccess", "Y" } });
        });
}
