// The demo store's delivery of the run's checkout: the shipping information with its groups, methods, pick-up
// stores and delivery times, the saves that keep the choices for the next reply and for the checkout detail, the
// goods lists of the ordinary, presale and overseas checkouts, and the presale twins. The groups and lists hold the
// checkout's own goods, by shop.

#include "demo/store/DemoClock.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoMember.h"
#include "demo/store/routes/DemoSubsidy.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

Json deliveryBody(const DemoCall& call)
{
    auto body = call.body();
    return body.is_object() ? body : Json::object();
}

Json deliveryOption(const char* code, const char* label, bool selected)
{
    return { { "code", code }, { "label", label }, { "selected", selected ? "Y" : "N" } };
}

// The delivery slots of a day: code and label.
constexpr const char* deliverySlots[][2]
    = { { "0918", "09:00-18:00" }, { "1822", "18:00-22:00" }, { "0914", "09:00-14:00" } };

// The three days after today, of three slots each; the evening of the first is full. A day is shown by its month and
// day alone: the calendar's day label is 60 points wide in 12 points, short of a weekday beside the date.
Json deliveryDays()
{
    Json days = Json::array();
    for (int day = 0; day < 3; ++day) {
        Json list = Json::array();
        for (const auto& slot : deliverySlots) {
            list.push_back({ { "code", slot[0] }, { "label", slot[1] }, { "selected", "N" },
                { "available", day == 0 && &slot == &deliverySlots[1] ? "N" : "Y" } });
        }
        days.push_back(
            { { "date", DemoClock::day(1 + day) }, { "dateStr", DemoClock::shownDay(1 + day, false) }, { "slots", list } });
    }
    return days;
}

// A saved choice's day and slot as the order shows them ("2026-01-02 09:00-18:00"): the slot by its label, a slot
// the store does not know as it came.
std::string deliveryShownTime(const Json& choice)
{
    auto slot = choice.value("userDeliveryTimeslot", "");
    for (const auto& known : deliverySlots)
        if (slot == known[0])
            slot = known[1];
    return choice.value("fixedTime", "") + " " + slot;
}

Json deliveryStores()
{
    return Json::array({
        { { "storeId", "P1001" }, { "storeName", "途洛朝阳门店" }, { "storePhone", "010-65001001" },
            { "storeAddress", "北京市朝阳区建国路88号" }, { "selected", "N" } },
        { { "storeId", "P1002" }, { "storeName", "途洛中关村店" }, { "storePhone", "010-62001001" },
            { "storeAddress", "北京市海淀区中关村大街15号地下一层自提柜旁的途洛服务台，营业时间内凭提货码取货" },
            { "selected", "N" } },
        { { "storeId", "P1003" }, { "storeName", "途洛西单店" }, { "storePhone", "010-66001001" },
            { "storeAddress", "北京市西城区西单北大街120号" }, { "selected", "N" } },
    });
}

// Which checkout the delivery serves.
enum class DeliveryCheckout { Ordinary, Presale, Overseas, Single };

// The single-item checkout's type a delivery call names ("2" group buy, "3" flash sale); "" for the ordinary one.
std::string deliverySingleType(const DemoCall& call) { return DemoCatalogue::fillOrderTypeOf(call); }

// The checkout's goods by shop: the store's own and the marketplace shop's (the overseas shop's are its own).
struct DeliveryGoods {
    Json own = Json::array();
    Json shop = Json::array();
    long long ownPieces { 0 };
    long long shopPieces { 0 };
};

DeliveryGoods deliveryGoodsOf(
    const std::string& user, DemoState& state, DeliveryCheckout checkout, const std::string& singleType = "")
{
    Json lines;
    if (checkout == DeliveryCheckout::Single) {
        lines = DemoCatalogue::singleCheckoutLines(user, state, singleType);
    } else if (checkout == DeliveryCheckout::Presale) {
        auto& presale = state.section("presale")[user];
        auto count = std::max(1LL, std::atoll(DemoJson::text(presale, "buyCount").c_str()));
        lines = Json::array({ { { "skuID", "1006001" }, { "count", count } } });
    } else if (checkout == DeliveryCheckout::Overseas) {
        lines = DemoCatalogue::cartSelectedOverseasLines(user, state);
    } else {
        lines = DemoCatalogue::checkoutLines(user, state);
    }
    DeliveryGoods goods;
    for (const auto& line : lines) {
        const auto* known = DemoCatalogue::cartGoodsOfSku(line.value("skuID", ""));
        // A goods the catalogue does not hold (a rush-buy channel's) is the one its line describes.
        if (!known && line.contains("skuName"))
            known = &line;
        if (!known)
            continue;
        auto count = std::max(1LL, DemoJson::integer(line, "count", 1LL));
        // A single-item checkout sells its goods at its activity's price.
        Json entry { { "skuID", (*known)["skuID"] }, { "skuName", (*known)["skuName"] }, { "goodsCount", count },
            { "originalPrice", line.contains("price") ? line["price"] : (*known)["price"] },
            { "skuThumbImgUrl", DemoCatalogue::pictureOf(*known) },
            { "supportService", Json::array({ { { "serviceType", "6" }, { "serviceDesc", "支持7天无理由退货" } } }) } };
        bool isShop = DemoJson::string(*known, "shop") == "bbc";
        (isShop ? goods.shop : goods.own).push_back(std::move(entry));
        (isShop ? goods.shopPieces : goods.ownPieces) += count;
    }
    return goods;
}

// The goods whose installation the buyer may ask for: the first of the store's own, by its cart line id.
std::string deliveryRackItem(const DeliveryGoods& goods)
{
    return goods.own.empty() ? std::string() : "ci" + DemoJson::string(goods.own[0], "skuID");
}

// The freight of the store's own express for the store's own goods of the checkout: the store's one rule over their
// amount, as the cart's banner measures it (a marketplace shop's goods go by the shop's own delivery).
std::string deliveryExpressFreight(const DeliveryGoods& goods)
{
    Decimal amount;
    for (const auto& entry : goods.own) {
        auto price = Decimal::fromString(DemoJson::text(entry, "originalPrice"));
        if (!price.isNaN())
            amount = amount + price * Decimal::fromInteger(DemoJson::integer(entry, "goodsCount", 1LL));
    }
    auto freight = DemoCatalogue::freightOf(amount);
    return freight.isZero() ? std::string("0") : DemoCatalogue::moneyText(freight);
}

// The shipping groups as the server offers them, before any choice of the run.
Json deliveryGroups(const DeliveryGoods& goods, bool presale)
{
    Json own { { "shippingGroupId", "G1" }, { "isTulo", "Y" }, { "shopName", DemoCatalogue::ownShopName() },
        { "goodsCount", goods.ownPieces }, { "goodClassCount", goods.own.size() }, { "shopGoodsList", goods.own },
        { "shippingMethodArray",
            Json::array({
                // Express until a choice is saved, as the fill orders and the order booked from them say.
                { { "shippingMethod", "Tulo Express" }, { "shippingMethodName", "途洛快递" },
                    { "shippingFreight", deliveryExpressFreight(goods) }, { "selected", "Y" } },
                { { "shippingMethod", "Tulo Picking Up" }, { "shippingMethodName", "门店自提" },
                    { "shippingFreight", "0" }, { "selected", "N" },
                    { "tuloStoreList", deliveryStores() } },
            }) } };
    if (presale || goods.shop.empty())
        return Json::array({ own });
    Json shop { { "shippingGroupId", "G2" }, { "isTulo", "N" }, { "shopName", "云川数码旗舰店" },
        { "goodsCount", goods.shopPieces }, { "goodClassCount", goods.shop.size() }, { "shopGoodsList", goods.shop },
        { "shippingMethodArray",
            Json::array({
                // The shop sends free until the buyer asks for its own delivery: a fill order always names the
                // method its goods go by, at the freight it charges.
                { { "shippingMethod", "SHOP_DELIVERY" }, { "shippingMethodName", "商家配送" },
                    { "shippingFreight", "12.5" }, { "selected", "N" } },
                { { "shippingMethod", "SHOP_FREE" }, { "shippingMethodName", "商家包邮" }, { "shippingFreight", "0" },
                    { "selected", "Y" } },
            }) } };
    // A group ships goods: only the shop's when the store's own has none.
    if (goods.own.empty())
        return Json::array({ shop });
    return Json::array({ own, shop });
}

// The goods groups of the goods lists; "G3PP" keeps the store's own goods only.
Json deliveryShopCart(const DeliveryGoods& goods, bool g3ppOnly)
{
    Json groups = Json::array();
    if (!goods.own.empty())
        groups.push_back({ { "shopName", DemoCatalogue::ownShopName() }, { "isTulo", "Y" }, { "isFnShop", "N" },
            { "shopGoodsList", goods.own } });
    if (!g3ppOnly && !goods.shop.empty())
        groups.push_back({ { "shopName", "云川数码旗舰店" }, { "isTulo", "N" }, { "isFnShop", "N" },
            { "shopGoodsList", goods.shop } });
    return groups;
}

void deliverySelect(Json& records, const std::string& key, const std::string& value)
{
    for (auto& record : records)
        record["selected"] = record.value(key, "") == value ? "Y" : "N";
}

}

Json DemoCatalogue::pickUpStore(const std::string& storeId)
{
    for (auto& store : deliveryStores())
        if (DemoJson::text(store, "storeId") == storeId)
            return { { "storeName", store["storeName"] }, { "storeAddress", store["storeAddress"] },
                { "storePhone", store["storePhone"] } };
    return nullptr;
}

Json DemoCatalogue::orderDeliveryOf(const Json& detail, const Json& groups)
{
    Json delivery { { "method", detail.value("shippingMethod", Json("")) },
        { "time", detail.value("shippingTimeSmi", detail.value("shippingTimeG3pp", Json(""))) },
        { "confirm", callConfirmOf(groups) } };
    if (!groups.is_object())
        return delivery;
    for (const auto& [id, choice] : groups.items()) {
        if (DemoJson::text(choice, "shippingMethod") != "Tulo Picking Up")
            continue;
        if (auto store = pickUpStore(DemoJson::text(choice, "tuloStore")); store.is_object())
            delivery["tuloStore"] = DemoJson::text(store, "storeName") + " " + DemoJson::text(store, "storeAddress");
    }
    return delivery;
}

std::optional<Json> DemoCatalogue::orderPayStore(
    const std::string& user, DemoState& state, const std::string& payModeID, const Json& groups)
{
    if (payModeID == "tuloStore")
        return payStore(user, state);
    if (payModeID != "storePick")
        return Json();
    Json pickUp;
    const auto& chosen = groups.is_object() ? groups : Json::object();
    for (const auto& [id, choice] : chosen.items())
        if (auto store = pickUpStore(DemoJson::text(choice, "tuloStore")); store.is_object())
            pickUp = { { "tradeName", store["storeName"] }, { "address", store["storeAddress"] },
                { "phoneNumber", store["storePhone"] } };
    if (!pickUp.is_object())
        return std::nullopt;
    return pickUp;
}

std::string DemoCatalogue::callConfirmOf(const Json& groups)
{
    if (!groups.is_object())
        return "N";
    for (auto& [id, choice] : groups.items())
        if (DemoJson::text(choice, "callconfirm") == "Y")
            return "Y";
    return "N";
}

Json& DemoCatalogue::fillOrderChoices(
    DemoState& state, const char* kind, const std::string& user, const std::string& singleType)
{
    // The cart's keep the section's top level, where older state files hold them.
    auto& section = DemoMember::choices(state, kind, user);
    if (singleType.empty())
        return section;
    auto& singles = section["single"];
    if (!singles.is_object())
        singles = Json::object();
    auto& record = singles[singleType];
    if (!record.is_object())
        record = Json::object();
    return record;
}

std::string DemoCatalogue::fillOrderTypeOf(const DemoCall& call)
{
    auto type = DemoJson::text(deliveryBody(call), "businessType");
    return type == "2" || type == "3" ? type : std::string();
}

namespace {

// The reply with the run's saved choices put back in; of the single-item checkout of that type where one is named.
Json deliveryShippingInfo(const std::string& user, DemoState& state, bool presale, const std::string& singleType = "")
{
    auto& section = presale ? DemoMember::choices(state, "delivery", user)
                            : DemoCatalogue::fillOrderChoices(state, "delivery", user, singleType);
    auto checkout = presale ? DeliveryCheckout::Presale
                            : (singleType.empty() ? DeliveryCheckout::Ordinary : DeliveryCheckout::Single);
    auto goods = deliveryGoodsOf(user, state, checkout, singleType);
    auto groups = deliveryGroups(goods, presale);
    // An order carries one delivery time, and with the 计时达 goods' options offered the app sends theirs (a 限时达
    // slot) and never a 指定时间 of the other goods: so 指定时间 is not offered beside them, where its slot would be
    // lost.
    Json ordinary = Json::array({ deliveryOption("WORKDAY", "工作日送货", true) });
    Json g3pp = Json::array({ deliveryOption("JSD", "计时达", true), deliveryOption("XSD", "限时达", false) });
    g3pp[0]["fixDeliveryOptions"] = deliveryDays();
    g3pp[1]["fixDeliveryOptions"] = deliveryDays();
    // Only the store's own goods go by 计时达 or 限时达: an order of a marketplace shop's goods alone has no such line,
    // and its time is the ordinary goods' one.
    if (goods.own.empty())
        g3pp = Json::array();
    Json confirm = Json::array({ deliveryOption("Y", "是", false), deliveryOption("N", "否", true) });
    std::string comments;
    auto& saved = section[presale ? "presaleGroups" : "groups"];
    for (auto& group : groups) {
        auto found = saved.is_object() ? saved.find(group.value("shippingGroupId", "")) : saved.end();
        if (!saved.is_object() || found == saved.end())
            continue;
        auto& choice = *found;
        auto& methods = group["shippingMethodArray"];
        if (choice.contains("shippingMethod"))
            deliverySelect(methods, "shippingMethod", choice.value("shippingMethod", ""));
        if (choice.contains("tuloStore")) {
            for (auto& method : methods) {
                if (method.contains("tuloStoreList"))
                    deliverySelect(method["tuloStoreList"], "storeId", choice.value("tuloStore", ""));
            }
        }
        comments = choice.value("comments", comments);
        if (choice.contains("callconfirm"))
            deliverySelect(confirm, "code", choice.value("callconfirm", ""));
        if (choice.contains("userDeliveryType"))
            deliverySelect(ordinary, "code", choice.value("userDeliveryType", ""));
        if (choice.contains("g3ppDeliveryType"))
            deliverySelect(g3pp, "code", choice.value("g3ppDeliveryType", ""));
        // The 限时达 slot saved shows picked again.
        for (auto& option : g3pp) {
            if (!choice.contains("fixedTime") || option.value("code", "") != choice.value("g3ppDeliveryType", ""))
                continue;
            for (auto& day : option["fixDeliveryOptions"])
                for (auto& slot : day["slots"])
                    slot["selected"] = day.value("date", "") == choice.value("fixedTime", "")
                            && slot.value("code", "") == choice.value("userDeliveryTimeslot", "")
                        ? "Y"
                        : "N";
        }
    }
    return { { "isSuccess", "Y" }, { "shopCartDeliverInfoList", groups }, { "deliverTimeOptions", ordinary },
        { "g3ppDeliverTimeOptions", g3pp }, { "g3ppGoodClassCount", goods.own.size() },
        { "g3ppGoodsCount", std::to_string(goods.ownPieces) }, { "isConfirm", confirm },
        { "rackCommerceItemIds", presale ? std::string() : deliveryRackItem(goods) },
        { "rackLable",
            goods.own.empty() ? std::string() : DemoJson::string(goods.own[0], "skuName") + " 需要安装服务" },
        { "rackSelect", section.value("rackSelect", "N") }, { "comments", comments },
        { "shopCartInfoList", deliveryShopCart(goods, false) } };
}

// Keeps the groups' choices, and what the checkout detail shows of them.
DemoReply deliverySave(const DemoCall& call, DemoState& state, bool presale)
{
    auto groups = deliveryBody(call).value("shippingGroups", Json());
    if (!groups.is_array())
        return DemoReply::failure("配送信息有误");
    auto single = presale ? std::string() : deliverySingleType(call);
    auto info = deliveryShippingInfo(call.user, state, presale, single);
    auto& section = presale ? DemoMember::choices(state, "delivery", call.user)
                            : DemoCatalogue::fillOrderChoices(state, "delivery", call.user, single);
    Json saved = Json::object();
    std::string methods;
    std::string smi;
    std::string g3pp;
    bool isSlotPicked = false;
    for (auto& group : groups) {
        if (!group.is_object())
            continue;
        saved[group.value("shippingGroupId", "")] = group;
        // A pick-up the person cannot make is not booked: 门店自提 needs a store the store offers.
        if (DemoJson::text(group, "shippingMethod") == "Tulo Picking Up"
            && !DemoCatalogue::pickUpStore(DemoJson::text(group, "tuloStore")).is_object())
            return DemoReply::failure("请选择自提门店");
        for (auto& offered : info["shopCartDeliverInfoList"]) {
            if (offered.value("shippingGroupId", "") != group.value("shippingGroupId", ""))
                continue;
            for (auto& method : offered["shippingMethodArray"]) {
                if (method.value("shippingMethod", "") == group.value("shippingMethod", ""))
                    methods += (methods.empty() ? "" : " / ") + method.value("shippingMethodName", std::string());
            }
        }
        if (group.contains("userDeliveryType"))
            smi = group.value("userDeliveryType", "") == "SLOT" ? deliveryShownTime(group) : "工作日送货";
        if (group.contains("g3ppDeliveryType")) {
            bool isTimeLimited = group.value("g3ppDeliveryType", "") != "JSD";
            g3pp = isTimeLimited ? "限时达" : "计时达";
            // The 限时达 slot picked is the order's delivery time.
            if (isTimeLimited && !group.value("fixedTime", "").empty()) {
                g3pp += " " + deliveryShownTime(group);
                isSlotPicked = true;
            }
        }
    }
    // Then the order's time is that slot, not the other goods' default.
    if (isSlotPicked && smi == "工作日送货")
        smi.clear();
    section[presale ? "presaleGroups" : "groups"] = saved;
    if (!presale)
        section["checkout"]
            = { { "shippingMethod", methods }, { "shippingTimeSmi", smi }, { "shippingTimeG3pp", g3pp } };
    return DemoReply::json({ { "isSuccess", "Y" } });
}

}

std::string DemoCatalogue::checkoutMethodsOf(const std::string& user, DemoState& state, const std::string& businessType)
{
    std::string names;
    auto info = deliveryShippingInfo(user, state, false, businessType);
    for (const auto& group : info["shopCartDeliverInfoList"])
        for (const auto& method : group["shippingMethodArray"])
            if (DemoJson::text(method, "selected") == "Y") {
                names += (names.empty() ? "" : " / ") + DemoJson::text(method, "shippingMethodName");
                // A pick-up names the store it is picked up at.
                for (const auto& store : JsonShape::arrayAt(method, "tuloStoreList"))
                    if (DemoJson::text(store, "selected") == "Y")
                        names += "（" + DemoJson::text(store, "storeName") + "）";
            }
    return names;
}

std::vector<DemoCatalogue::CheckoutGroup> DemoCatalogue::checkoutGroupsOf(
    const std::string& user, DemoState& state, const std::string& businessType)
{
    std::vector<CheckoutGroup> groups;
    auto info = deliveryShippingInfo(user, state, false, businessType);
    for (const auto& group : info["shopCartDeliverInfoList"]) {
        CheckoutGroup each { DemoJson::text(group, "shippingGroupId"),
            DemoJson::text(group, "isTulo") == "Y" ? "tulo" : "bbc", "", Decimal::zero() };
        for (const auto& method : group["shippingMethodArray"]) {
            if (DemoJson::text(method, "selected") != "Y")
                continue;
            each.methodName += (each.methodName.empty() ? "" : " / ") + DemoJson::text(method, "shippingMethodName");
            auto charge = Decimal::fromString(DemoJson::text(method, "shippingFreight"));
            if (!charge.isNaN())
                each.freight = each.freight + charge;
        }
        groups.push_back(std::move(each));
    }
    return groups;
}

Decimal DemoCatalogue::checkoutFreightOf(const std::string& user, DemoState& state, const std::string& businessType)
{
    Decimal freight;
    for (const auto& group : checkoutGroupsOf(user, state, businessType))
        freight = freight + group.freight;
    return freight;
}

DEMO_STORE_ROUTES(delivery)
{
    for (bool presale : { false, true }) {
        std::string prefix = presale ? "/mobile/presell/checkout/" : "/mobile/order/checkout/";
        store.route("POST", prefix + "orderShippingInfo.jsp", DemoStore::Access::LoggedIn,
            [presale](const DemoCall& call, DemoState& state) {
                return DemoReply::json(deliveryShippingInfo(
                    call.user, state, presale, presale ? std::string() : deliverySingleType(call)));
            });
        store.route("POST", prefix + "saveShippingmethod.jsp", DemoStore::Access::LoggedIn,
            [presale](const DemoCall& call, DemoState& state) {
                if (auto subsidy = presale ? std::nullopt : DemoSubsidy::saveShippingMethod(call, state))
                    return *subsidy;
                return deliverySave(call, state, presale);
            });
    }
    store.route("POST", "/mobile/order/checkout/saveRack.jsp", DemoStore::Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto body = deliveryBody(call);
            auto choice = body.value("rackSelect", "");
            auto single = deliverySingleType(call);
            auto item = deliveryRackItem(deliveryGoodsOf(
                call.user, state, single.empty() ? DeliveryCheckout::Ordinary : DeliveryCheckout::Single, single));
            if (item.empty() || body.value("commerceItemIds", "") != item || (choice != "Y" && choice != "N"))
                return DemoReply::failure("安装信息有误");
            DemoCatalogue::fillOrderChoices(state, "delivery", call.user, single)["rackSelect"] = choice;
            return DemoReply::json({ { "isSuccess", "Y" } });
        });
    const std::pair<const char*, DeliveryCheckout> checkouts[]
        = { { "/mobile/order/checkout/", DeliveryCheckout::Ordinary },
              { "/mobile/presell/checkout/", DeliveryCheckout::Presale },
              { "/mobile/haiwaigou/checkout/", DeliveryCheckout::Overseas } };
    for (const auto& each : checkouts) {
        auto checkout = each.second;
        store.route("POST", std::string(each.first) + "shopCartQuery.jsp", DemoStore::Access::LoggedIn,
            [checkout](const DemoCall& call, DemoState& state) {
                bool g3ppOnly = deliveryBody(call).value("shippingId", "") == "G3PP";
                // The goods list names no checkout: it lists the one the member has open, a single-item fill order
                // where one was opened after the cart's.
                auto single = checkout == DeliveryCheckout::Ordinary
                    ? DemoCatalogue::openSingleCheckout(call.user, state)
                    : std::string();
                auto goods
                    = deliveryGoodsOf(call.user, state, single.empty() ? checkout : DeliveryCheckout::Single, single);
                return DemoReply::json(
                    { { "isSuccess", "Y" }, { "shopCartInfoList", deliveryShopCart(goods, g3ppOnly) } });
            });
    }
}
