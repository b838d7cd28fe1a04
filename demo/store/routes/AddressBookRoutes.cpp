// The demo store's address book: per run and per user, three seed addresses (the default one, one with a town,
// one without), answered with masked mobile numbers; the account list's delete, set-default and save, and the
// checkout's consignee with its list, save, invoice mailing address and the subsidy order's address.

#include "demo/store/DemoClock.h"
#include "demo/store/DemoCrypto.h"
#include "demo/store/DemoMask.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoMember.h"


#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace {

// District whose delivery the demo goods do not reach.
constexpr const char* addressBookOutOfShippingDistrict = "110228";

const std::map<std::string, std::string>& addressBookRegionNames()
{
    static const std::map<std::string, std::string> names { { "11", "北京" }, { "1101", "北京市" },
        { "110105", "朝阳区" }, { "110105001", "建外街道" }, { "110105002", "呼家楼街道" }, { "110108", "海淀区" },
        { "1102", "北京县" }, { "110228", "密云区" }, { "31", "上海" }, { "3101", "上海市" }, { "310104", "徐汇区" },
        { "310115", "浦东新区" } };
    return names;
}

std::string addressBookRegionName(const std::string& code)
{
    auto found = addressBookRegionNames().find(code);
    return found == addressBookRegionNames().end() ? std::string() : found->second;
}

std::string addressBookNow() { return DemoClock::text("%Y-%m-%d %H:%M:%S"); }

// A record saved now.
Json addressBookRecord(const std::string& id, const std::string& name, const std::string& mobile,
    const std::string& district, const std::string& town, const std::string& street, bool isDefault)
{
    std::string province = district.substr(0, 2);
    std::string city = district.substr(0, 4);
    return Json { { "id", id }, { "name", name }, { "consignee", name }, { "mobile", mobile }, { "phone", "" },
        { "email", "" }, { "zipCode", "" }, { "provinceId", province },
        { "provinceName", addressBookRegionName(province) }, { "cityId", city },
        { "cityName", addressBookRegionName(city) }, { "districtId", district },
        { "districtName", addressBookRegionName(district) }, { "townId", town },
        { "townName", addressBookRegionName(town) }, { "address", street },
        { "isDefault", isDefault ? "true" : "false" }, { "createTime", addressBookNow() },
        { "modifyTime", addressBookNow() } };
}

// The store's own addresses of a member were saved a month before the member first looks.
Json addressBookSeeded(Json record)
{
    record["createTime"] = record["modifyTime"] = DemoClock::day(-30, "%Y-%m-%d 10:00:00");
    return record;
}

// The addresses the store's own members start with, the default one first.
Json addressBookSeeds()
{
    return Json::array({ addressBookSeeded(
                             addressBookRecord("1", "张三", "13812345678", "110105", "110105001", "建国路1号", true)),
        addressBookSeeded(addressBookRecord("2", "李四", "13987654321", "110105", "110105002", "东三环中路7号", false)),
        addressBookSeeded(addressBookRecord("3", "王五", "13700001111", "310104", "", "漕溪北路88号", false)) });
}

// A step of the migration of an earlier run's file: a book it seeded for a member that starts empty loses the store's
// addresses it never changed (an address the member edited is its own by now), once.
void addressBookDropSeeds(Json& book)
{
    if (!book.is_object() || book.value("ownOnly", false) || !book.contains("addresses")
        || !book["addresses"].is_array())
        return;
    book["ownOnly"] = true;
    auto isSeed = [](const Json& address) {
        for (const auto& seed : addressBookSeeds())
            if (DemoJson::text(address, "id") == DemoJson::text(seed, "id")
                && DemoJson::text(address, "name") == DemoJson::text(seed, "name")
                && DemoJson::text(address, "mobile") == DemoJson::text(seed, "mobile")
                && DemoJson::text(address, "address") == DemoJson::text(seed, "address")
                && DemoJson::text(address, "modifyTime") == DemoJson::text(address, "createTime"))
                return true;
        return false;
    };
    auto& addresses = book["addresses"];
    for (auto each = addresses.begin(); each != addresses.end();)
        each = isSeed(*each) ? addresses.erase(each) : each + 1;
    for (const auto* key : { "checkout", "invoice" })
        if (book.contains(key) && isSeed(book[key]))
            book.erase(key);
}

// The user's book (a guest's without a session), seeded on first use: {"nextId", "addresses", "checkout",
// "invoice"}; a member that starts empty gets no seeds.
Json& addressBookOf(const std::string& user, DemoState& state)
{
    auto& book = state.section("addressBook")[user.empty() ? std::string("guest") : user];
    if ((!book.is_object() || !book.contains("addresses")) && !user.empty() && DemoMember::startsEmpty(state, user)) {
        // A new or fresh account has only the addresses it saves.
        book = Json { { "nextId", 1 }, { "addresses", Json::array() }, { "ownOnly", true } };
    } else if (!book.is_object() || !book.contains("addresses")) {
        book = Json { { "nextId", 4 }, { "addresses", addressBookSeeds() } };
        book["checkout"] = book["addresses"][0];
    }
    return book;
}

Json addressBookShown(Json record)
{
    if (record.is_object())
        record["mobile"] = DemoMask::phone(record.value("mobile", ""));
    return record;
}

// The consignee the fill orders start from: the one the checkout keeps, else (kept from now on) the book's default
// address, else its first; null when the book is empty.
Json addressBookCheckout(Json& book)
{
    if (auto kept = book.find("checkout"); kept != book.end() && kept->is_object())
        return *kept;
    const auto list = book.value("addresses", Json::array());
    if (list.empty())
        return Json();
    auto chosen = list[0];
    for (const auto& record : list)
        if (record.value("isDefault", "") == "true")
            chosen = record;
    book["checkout"] = chosen;
    return chosen;
}

Json addressBookList(const Json& book)
{
    Json list = Json::array();
    for (auto& record : book["addresses"])
        list.push_back(addressBookShown(record));
    return list;
}

Json* addressBookFind(Json& book, const std::string& id)
{
    for (auto& record : book["addresses"])
        if (record.value("id", "") == id)
            return &record;
    return nullptr;
}

// The mobile number a save carries: DES under the phone key; a masked one (returned untouched) keeps the
// number stored for that address. Nothing when it does not decipher to a number.
std::optional<std::string> addressBookMobile(const Json& body, const Json* stored)
{
    auto text = DemoCrypto::desOpen(DemoJson::text(body, "mobile"), DemoCrypto::key("keyOfPhone"));
    if (!text)
        return std::nullopt;
    if (text->find("****") != std::string::npos)
        return stored ? std::optional<std::string>(stored->value("mobile", "")) : std::nullopt;
    if (text->size() != 11 || text->find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return text;
}

// A record from the save parameters, over the stored one when editing; a failure reason otherwise.
std::variant<Json, std::string> addressBookRecordOf(const Json& body, const Json* stored)
{
    auto mobile = addressBookMobile(body, stored);
    if (!mobile)
        return std::string("手机号码格式不正确");
    std::string district = DemoJson::text(body, "districtId");
    std::string name = DemoJson::text(body, "consignee");
    if (name.empty() || addressBookRegionName(district).empty() || district.size() < 4
        || DemoJson::text(body, "address").empty())
        return std::string("收货地址信息不完整");
    Json record = addressBookRecord(stored ? stored->value("id", "") : "", name, *mobile, district,
        DemoJson::text(body, "townId"), DemoJson::text(body, "address"),
        stored && stored->value("isDefault", "") == "true");
    // An edit keeps when the address was first saved.
    if (stored && stored->contains("createTime"))
        record["createTime"] = (*stored)["createTime"];
    return record;
}

// The address of the id becomes the book's one default.
void addressBookMakeDefault(Json& book, const Json& id)
{
    for (auto& record : book["addresses"])
        record["isDefault"] = record["id"] == id ? "true" : "false";
}

// A book that holds addresses has a default one: the first, when the member saved none as default or deleted its
// default, which is the address the fill orders then start from (addressBookCheckout).
void addressBookKeepADefault(Json& book)
{
    auto& list = book["addresses"];
    for (const auto& record : list)
        if (record.value("isDefault", "") == "true")
            return;
    if (!list.empty())
        list[0]["isDefault"] = "true";
}

DemoReply addressBookSaveInto(Json& book, const Json& body, bool asDefault)
{
    std::string id = DemoJson::text(body, "id");
    Json* stored = id.empty() ? nullptr : addressBookFind(book, id);
    if (!id.empty() && !stored)
        return DemoReply::failure("地址不存在");
    auto made = addressBookRecordOf(body, stored);
    if (auto* reason = std::get_if<std::string>(&made))
        return DemoReply::failure(*reason);
    auto record = std::get<Json>(made);
    if (stored) {
        *stored = record;
        // The fill orders send to the book's address as it now reads.
        if (book.contains("checkout") && DemoJson::text(book["checkout"], "id") == id)
            book["checkout"] = record;
    } else {
        if (book["addresses"].size() >= 20)
            return DemoReply::failure("您最多只能保存20条收货人信息");
        auto nextId = DemoJson::integer(book, "nextId", 1LL);
        record["id"] = std::to_string(nextId);
        book["nextId"] = nextId + 1;
        book["addresses"].push_back(record);
    }
    if (asDefault)
        addressBookMakeDefault(book, record["id"]);
    addressBookKeepADefault(book);
    return DemoReply::json({ { "isSuccess", "Y" }, { "id", record["id"] } });
}

// The checkout's consignee save: a district out of reach answers the goods that cannot go there.
DemoReply addressBookModAddress(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    auto& book = addressBookOf(call.user, state);
    if (DemoJson::text(body, "districtId") == addressBookOutOfShippingDistrict)
        return DemoReply::json({ { "isSuccess", "N" }, { "isOutOfShipping", "Y" },
            { "outOfShippingList",
                Json::array({ { { "skuName", "冰箱 BCD-215" } }, { { "skuName", "洗衣机 XQB60" } } }) } });
    std::string id = DemoJson::text(body, "id");
    Json* stored = id.empty() ? nullptr : addressBookFind(book, id);
    auto made = addressBookRecordOf(body, stored);
    if (auto* reason = std::get_if<std::string>(&made))
        return DemoReply::failure(*reason);
    auto record = std::get<Json>(made);
    if (stored) {
        record["id"] = id;
        if (DemoJson::text(body, "addToUsedAddresses") == "Y") {
            *stored = record;
            // The editor's "设为默认地址" switch, shown for an address that is not the default yet.
            if (body.value("isDefault", false) == true)
                addressBookMakeDefault(book, record["id"]);
            record = *stored;
        }
    } else if (DemoJson::text(body, "addToUsedAddresses") == "Y") {
        auto saved = addressBookSaveInto(book, body, body.value("isDefault", false) == true);
        if (saved.body.find("\"Y\"") == std::string::npos)
            return saved;
        record["id"] = Json::parse(saved.body)["id"];
    }
    book["checkout"] = record;
    return DemoReply::json({ { "isSuccess", "Y" } });
}

}

std::string DemoCatalogue::regionName(const std::string& code) { return addressBookRegionName(code); }

std::string DemoCatalogue::addressLine(const Json& address)
{
    std::string line;
    for (const char* part : { "provinceName", "cityName", "districtName", "townName", "address" })
        line += DemoJson::text(address, part);
    return line;
}

Json DemoCatalogue::seededConsignee()
{
    auto address = addressBookSeeds()[0];
    Json region = Json::object();
    for (const char* part : { "provinceName", "cityName", "districtName", "townName" })
        region[part] = address[part];
    return { { "name", address["name"] }, { "mobile", address["mobile"] }, { "address", addressLine(address) },
        { "region", region }, { "street", address["address"] } };
}

const Json& DemoCatalogue::memberAddresses(const DemoCall& call, DemoState& state)
{
    return addressBookOf(call.user, state)["addresses"];
}

Json DemoMember::checkoutConsignee(DemoState& state, const std::string& user)
{
    // A kept consignee is read as it stands, so a book an earlier run kept without its list is not seeded over.
    auto& kept = state.section("addressBook")[user.empty() ? std::string("guest") : user];
    auto& book = kept.is_object() && kept.contains("checkout") ? kept : addressBookOf(user, state);
    auto consignee = addressBookCheckout(book);
    return consignee.is_object() ? addressBookShown(consignee) : Json();
}

// The address books of a file of an earlier run: each of a member that starts empty loses the store's addresses it
// never changed, once.
DEMO_STATE_MIGRATION(addressBooks, 1)
{
    auto* found = state.keptObject("addressBook");
    if (!found)
        return;
    for (auto& [member, book] : found->items())
        if (member != "guest" && DemoMember::startsEmpty(state, member))
            addressBookDropSeeds(book);
}

DEMO_STORE_ROUTES(addressBook)
{
    using Access = DemoStore::Access;
    store.route("POST", "/mobile/profile/addressList.jsp", Access::Anyone, [](const DemoCall& call, DemoState& state) {
        return DemoReply::json(
            { { "isSuccess", "Y" }, { "addressList", addressBookList(addressBookOf(call.user, state)) } });
    });
    store.route(
        "POST", "/mobile/profile/removeAddress.jsp", Access::Anyone, [](const DemoCall& call, DemoState& state) {
            auto& book = addressBookOf(call.user, state);
            std::string id = DemoJson::text(call.body(), "id");
            auto& list = book["addresses"];
            for (auto entry = list.begin(); entry != list.end(); ++entry) {
                if (entry->value("id", "") == id) {
                    list.erase(entry);
                    // An address the book no longer holds is sent nothing: the fill orders start from the book's
                    // default again (addressBookCheckout).
                    if (book.contains("checkout") && DemoJson::text(book["checkout"], "id") == id)
                        book.erase("checkout");
                    addressBookKeepADefault(book);
                    return DemoReply::json({ { "isSuccess", "Y" } });
                }
            }
            return DemoReply::failure("地址不存在");
        });
    store.route(
        "GET", "/mobile/profile/saveDefaultAddress.jsp", Access::Anyone, [](const DemoCall& call, DemoState& state) {
            auto& book = addressBookOf(call.user, state);
            std::string id = DemoJson::text(call.body(), "nikename");
            if (!addressBookFind(book, id))
                return DemoReply::failure("地址不存在");
            addressBookMakeDefault(book, Json(id));
            // The next fill order starts from the new default, as the book now shows it.
            book.erase("checkout");
            return DemoReply::json({ { "isSuccess", "Y" } });
        });
    store.route("POST", "/mobile/profile/saveAddress.jsp", Access::Anyone, [](const DemoCall& call, DemoState& state) {
        return addressBookSaveInto(addressBookOf(call.user, state), call.body(), false);
    });
    store.route(
        "POST", "/mobile/order/checkout/addressList.jsp", Access::Anyone, [](const DemoCall& call, DemoState& state) {
            auto& book = addressBookOf(call.user, state);
            return DemoReply::json(
                { { "isSuccess", "Y" }, { "currentAddress", addressBookShown(addressBookCheckout(book)) },
                    { "addressList", addressBookList(book) } });
        });
    store.route("POST", "/mobile/order/checkout/modAddress.jsp", Access::Anyone, addressBookModAddress);
    store.route("POST", "/mobile/presell/checkout/modAddress.jsp", Access::Anyone, addressBookModAddress);
    store.route("POST", "/mobile/order/checkoutV2/SaveInvoiceAddress.jsp", Access::Anyone,
        [](const DemoCall& call, DemoState& state) {
            auto made = addressBookRecordOf(call.body(), nullptr);
            if (auto* reason = std::get_if<std::string>(&made))
                return DemoReply::failure(*reason);
            addressBookOf(call.user, state)["invoice"] = std::get<Json>(made);
            return DemoReply::json({ { "isSuccess", "Y" } });
        });
    store.route("POST", "/mobile/order/checkoutV2/allowance/addressInfo.jsp", Access::Anyone,
        [](const DemoCall& call, DemoState& state) {
            // The subsidy order sends where every other fill order sends: the kept consignee, else the default.
            auto address = addressBookCheckout(addressBookOf(call.user, state));
            return DemoReply::json({ { "isSuccess", "Y" },
                { "address", address.is_object() ? addressBookShown(address) : Json::object() } });
        });
}
