// The demo store's overseas purchase of the run: the authorisation the user gives once per run, the overseas
// checkout of the cart's selected overseas goods (business type 7) with its identity for customs, coupons, tax and
// delivery choices,
// the submission checked against the demo pay password, and the identity given later for the seeded unpaid overseas
// order. The overseas checkout shares its paths with the ordinary one: calls without business type 7 go on to the
// ordinary routes, so this set is registered after them.

#include "demo/store/DemoClock.h"
#include "demo/store/DemoCrypto.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoCouponChooser.h"
#include "demo/store/routes/DemoMember.h"
#include "demo/store/routes/DemoOverseas.h"
#include "demo/store/routes/DemoShownFigures.h"
#include "demo/store/routes/OrderListData.h"


#include "platform/core/NSFileManager.h"
#include "platform/core/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace {

Json overseasBody(const DemoCall& call)
{
    auto body = call.body();
    return body.is_object() ? body : Json::object();
}

bool isOverseasCall(const DemoCall& call) { return DemoJson::text(overseasBody(call), "businessType") == "7"; }

Json& overseasOf(const DemoCall& call, DemoState& state)
{
    auto& record = state.section("overseas")[call.user];
    if (!record.is_object())
        record = Json::object();
    return record;
}

Decimal overseasDecimal(const std::string& text)
{
    auto value = Decimal::fromString(text);
    return value.isNaN() ? Decimal::zero() : value;
}

// The account's wallet coupons an overseas order can take: the one list every fill order offers from.
std::vector<DemoCouponChooser::Offered> overseasCoupons(const DemoCall& call, DemoState& state)
{
    return DemoCouponChooser::offered(state, call.user, DemoCouponChooser::OrderKind::Ordinary);
}

// The order's goods as its coupons' rules measure them.
DemoCouponChooser::OrderGoods overseasGoods(const Json& record)
{
    return DemoCouponChooser::orderGoodsOf(record.value("lines", Json::array()));
}

// The selected overseas lines of the user's cart, each {"skuID", "count"}, read as the cart reads them (a cart
// never made is filled at first use, as the cart screen would fill it).
Json overseasCartLines(const DemoCall& call, DemoState& state)
{
    return DemoCatalogue::cartSelectedOverseasLines(call.user, state);
}

// The overseas delivery of the run: a group of each shop that sells the order's goods, by its goods page: the store's
// own (express, or pick-up at one of twelve stores), the overseas shop's (direct mail for 12.50, or from the bonded
// warehouse); the JSD and XSD lines of large goods and the ordinary times with "SLOT". The save keeps the choices;
// the next reply and the checkout detail show them.
Json overseasDays()
{
    Json days = Json::array();
    for (int day = 0; day < 3; ++day) {
        Json slots = Json::array();
        const char* codes[][2] = { { "AM", "上午" }, { "PM", "下午" }, { "EV", "晚上" } };
        for (int slot = 0; slot < 3; ++slot)
            slots.push_back({ { "code", codes[slot][0] }, { "label", codes[slot][1] }, { "selected", "N" },
                { "available", day == 0 && slot == 2 ? "N" : "Y" } });
        days.push_back({ { "date", DemoClock::day(1 + day) }, { "dateStr", DemoClock::shownDay(1 + day, false) },
            { "slots", slots } });
    }
    return days;
}

Json overseasStores()
{
    const char* districts[]
        = { "朝阳", "海淀", "西城", "东城", "丰台", "石景山", "通州", "昌平", "大兴", "顺义", "房山", "门头沟" };
    Json stores = Json::array();
    for (int index = 0; index < 12; ++index) {
        auto number = std::to_string(index + 1);
        stores.push_back({ { "storeId", "HS" + number }, { "storeName", std::string("途洛") + districts[index] + "店" },
            { "storePhone", "010-680010" + std::string(index < 9 ? "0" : "") + number },
            { "storeAddress", std::string("北京市") + districts[index] + "区途洛路" + number + "号" },
            { "selected", "N" } });
    }
    return stores;
}

Json overseasOption(const char* code, const char* label, bool selected)
{
    return { { "code", code }, { "label", label }, { "selected", selected ? "Y" : "N" } };
}

// Marks the slot of the saved date and code in the option's days.
void overseasMarkSlot(Json& option, const Json& saved)
{
    for (auto& day : option["fixDeliveryOptions"]) {
        for (auto& slot : day["slots"]) {
            bool chosen = day["date"] == saved.value("fixedTime", Json())
                && slot["code"] == saved.value("userDeliveryTimeslot", Json());
            slot["selected"] = chosen ? "Y" : "N";
        }
    }
}

void overseasSelect(Json& records, const std::string& key, const Json& value)
{
    for (auto& record : records)
        record["selected"] = record.value(key, Json()) == value ? "Y" : "N";
}

// The shop that sells the overseas goods of that SKU, as its goods page names it; null for the store's own.
const DemoCatalogue::Shop* overseasShopOf(const Json& goods)
{
    const auto* known = DemoCatalogue::cartGoodsOfSku(DemoJson::text(goods, "skuID"));
    return known ? DemoCatalogue::shopSelling(*known) : nullptr;
}

// The order's goods by the shop that sells them, each goods once, in the order's order: the store's own overseas shop
// (途洛海外购) and the shops the goods pages name.
struct OverseasShopGoods {
    const DemoCatalogue::Shop* shop;
    Json goods = Json::array();
};
std::vector<OverseasShopGoods> overseasByShop(const Json& goodsList)
{
    std::vector<OverseasShopGoods> groups;
    for (const auto& goods : goodsList) {
        const auto* shop = overseasShopOf(goods);
        auto found = std::find_if(
            groups.begin(), groups.end(), [&](const OverseasShopGoods& group) { return group.shop == shop; });
        if (found == groups.end())
            found = groups.insert(groups.end(), OverseasShopGoods { shop });
        found->goods.push_back(goods);
    }
    return groups;
}

Json overseasShippingInfo(const Json& record, const Json& goodsList, const Json& shops)
{
    Json groups = Json::array();
    // The large goods' times serve every goods of the order.
    long long allPieces = 0;
    for (const auto& goods : goodsList)
        allPieces += DemoJson::integer(goods, "goodsCount", 1LL);
    for (const auto& byShop : overseasByShop(goodsList)) {
        Json thumbs = Json::array();
        long long pieces = 0;
        for (const auto& goods : byShop.goods) {
            thumbs.push_back({ { "skuThumbImgUrl", goods.value("skuThumbImgUrl", "") } });
            pieces += DemoJson::integer(goods, "goodsCount", 1LL);
        }
        if (!byShop.shop) {
            Json pickUp { { "shippingMethod", "Tulo Picking Up" }, { "shippingMethodName", "门店自提" },
                { "shippingFreight", "0" }, { "selected", "N" }, { "tuloStoreList", overseasStores() } };
            groups.push_back({ { "shippingGroupId", "HW1" }, { "isTulo", "Y" }, { "shopName", "途洛海外购" },
                { "goodsCount", pieces }, { "shopGoodsList", thumbs },
                { "shippingMethodArray",
                    Json::array({ { { "shippingMethod", "Tulo Express" }, { "shippingMethodName", "途洛快递" },
                                      { "shippingFreight", "0" }, { "selected", "Y" } },
                        pickUp }) } });
            continue;
        }
        // The overseas shop's group keeps the id its saved choices are kept under.
        groups.push_back({ { "shippingGroupId", "HW2" }, { "isTulo", "N" }, { "shopName", byShop.shop->name },
            { "goodsCount", pieces }, { "shopGoodsList", thumbs },
            { "shippingMethodArray",
                Json::array({ { { "shippingMethod", DemoOverseas::directMethod },
                                  { "shippingMethodName", DemoOverseas::directName },
                                  { "shippingFreight", DemoOverseas::directFreight }, { "selected", "N" } },
                    { { "shippingMethod", DemoOverseas::bondedMethod },
                        { "shippingMethodName", DemoOverseas::bondedName },
                        { "shippingFreight", DemoOverseas::bondedFreight }, { "selected", "Y" } } }) } });
    }
    Json ordinary = Json::array({ overseasOption("WORKDAY", "只工作日送货", true),
        overseasOption("ANYDAY", "工作日、双休日与节假日均可送货", false), overseasOption("SLOT", "指定时间", false) });
    ordinary[2]["fixDeliveryOptions"] = overseasDays();
    Json large
        = Json::array({ overseasOption("JSD", "计时达（次日送达）", true), overseasOption("XSD", "限时达", false) });
    large[0]["fixDeliveryOptions"] = overseasDays();
    large[1]["fixDeliveryOptions"] = overseasDays();
    Json confirm = Json::array({ overseasOption("Y", "是", false), overseasOption("N", "否", true) });
    std::string comments;
    const auto saved = record.value("delivery", Json::object());
    for (auto& group : groups) {
        auto choice = saved.value(group.value("shippingGroupId", ""), Json());
        if (!choice.is_object())
            continue;
        auto& methods = group["shippingMethodArray"];
        if (choice.contains("shippingMethod"))
            overseasSelect(methods, "shippingMethod", choice["shippingMethod"]);
        if (choice.contains("tuloStore") && methods.size() > 1 && methods[1].contains("tuloStoreList"))
            overseasSelect(methods[1]["tuloStoreList"], "storeId", choice["tuloStore"]);
        comments = choice.value("comments", comments);
        if (choice.contains("callconfirm"))
            overseasSelect(confirm, "code", choice["callconfirm"]);
        if (choice.contains("userDeliveryType"))
            overseasSelect(ordinary, "code", choice["userDeliveryType"]);
        if (choice.contains("g3ppDeliveryType")) {
            overseasSelect(large, "code", choice["g3ppDeliveryType"]);
            if (choice["g3ppDeliveryType"] == "XSD")
                overseasMarkSlot(large[1], choice);
        } else if (choice.value("userDeliveryType", "") == "SLOT") {
            overseasMarkSlot(ordinary[2], choice);
        }
    }
    return { { "isSuccess", "Y" }, { "shopCartDeliverInfoList", groups }, { "deliverTimeOptions", ordinary },
        { "g3ppDeliverTimeOptions", large }, { "g3ppGoodClassCount", goodsList.size() },
        { "g3ppGoodsCount", std::to_string(allPieces) }, { "isConfirm", confirm }, { "comments", comments },
        { "shopCartInfoList", shops } };
}

// What the fill order's delivery row shows of the saved choices, and the freight they cost.
void overseasDeliveryLines(const Json& record, const Json& goodsList, Json& detail, Decimal& freight)
{
    auto info = overseasShippingInfo(record, goodsList, Json::array());
    std::string methods;
    std::string large;
    std::string ordinary;
    for (auto& group : info["shopCartDeliverInfoList"]) {
        for (auto& method : group["shippingMethodArray"]) {
            if (method["selected"] != "Y")
                continue;
            auto name = method.value("shippingMethodName", std::string());
            for (auto& store : method.value("tuloStoreList", Json::array())) {
                if (store["selected"] == "Y")
                    name += "（" + store.value("storeName", std::string()) + "）";
            }
            methods += (methods.empty() ? "" : " / ") + name;
            freight = freight + overseasDecimal(method.value("shippingFreight", "0"));
        }
    }
    // The delivery times are the order's, saved with its first group.
    auto first = info["shopCartDeliverInfoList"].empty()
        ? std::string("HW1")
        : DemoJson::text(info["shopCartDeliverInfoList"][0], "shippingGroupId");
    auto saved = record.value("delivery", Json::object()).value(first, Json::object());
    auto slotText = [](const Json& option, const Json& choice) {
        for (auto& day : option["fixDeliveryOptions"]) {
            for (auto& slot : day["slots"]) {
                if (day["date"] == choice.value("fixedTime", Json())
                    && slot["code"] == choice.value("userDeliveryTimeslot", Json()))
                    return day.value("dateStr", std::string()) + slot.value("label", std::string());
            }
        }
        return std::string();
    };
    if (saved.contains("g3ppDeliveryType"))
        large = saved["g3ppDeliveryType"] == "XSD" ? "限时达 " + slotText(info["g3ppDeliverTimeOptions"][1], saved)
                                                   : "计时达（次日送达）";
    for (auto& option : info["deliverTimeOptions"]) {
        if (option["selected"] == "Y" && saved.contains("userDeliveryType"))
            ordinary = option["code"] == "SLOT" ? "指定时间 " + slotText(option, saved) : option.value("label", "");
    }
    detail["shippingMethod"] = methods;
    detail["shippingTimeG3pp"] = large;
    detail["shippingTimeSmi"] = ordinary;
}

// The fill order's goods by shop, as the delivery groups them.
Json overseasShops(const Json& goodsList)
{
    Json shops = Json::array();
    for (const auto& byShop : overseasByShop(goodsList))
        shops.push_back(
            { { "shopName", byShop.shop ? byShop.shop->name : "途洛海外购" }, { "shopGoodsList", byShop.goods } });
    return shops;
}

// The overseas checkout detail, the amounts in decimal: goods, tax at each goods' rate, the coupon.
Json overseasDetail(const DemoCall& call, DemoState& state)
{
    auto& record = overseasOf(call, state);
    Json goodsList = Json::array();
    Decimal amount = Decimal::zero();
    Decimal tax = Decimal::zero();
    long long count = 0;
    for (const auto& line : record.value("lines", Json::array())) {
        const auto* goods = DemoCatalogue::cartGoodsOfSku(line.value("skuID", ""));
        if (!goods)
            continue;
        auto pieces = DemoJson::integer(line, "count", 1LL);
        auto price = overseasDecimal(DemoJson::text(*goods, "price"));
        auto lineAmount = price * Decimal::fromInteger(pieces);
        auto lineTax = DemoOverseas::tariffOf(price, overseasDecimal(DemoJson::text(*goods, "appliedRate")), pieces);
        amount = amount + lineAmount;
        tax = tax + lineTax;
        count += pieces;
        goodsList.push_back({ { "skuID", (*goods)["skuID"] }, { "skuName", (*goods)["skuName"] },
            { "goodsCount", pieces }, { "skuThumbImgUrl", DemoCatalogue::pictureOf(*goods) },
            { "originalPrice", DemoCatalogue::moneyText(price) }, { "warrantyLable", "正品保障" },
            // Its own attributes as the cart shows them (the milk powder's name says its stage and weight).
            { "attributes", goods->value("line", Json::object()).value("attributes", Json::array()) },
            { "tariff", DemoCatalogue::moneyText(lineTax) + "元" },
            // The promotions its goods page carries, and so the order gives: none for an overseas goods.
            { "itemPromList", DemoCatalogue::promotionList(DemoCatalogue::promotionsOf(*goods)) },
            { "supportService",
                Json::array({ { { "serviceType", "7" }, { "serviceDesc", "不支持7天无理由退货" } } }) } });
    }
    Json delivery = Json::object();
    auto freight = Decimal::zero();
    overseasDeliveryLines(record, goodsList, delivery, freight);
    // The chosen wallet coupons, never beyond what is left to pay.
    auto offered = overseasCoupons(call, state);
    auto chosen = record.value("coupons", Json::array());
    auto couponAmount = DemoCouponChooser::amountOf(offered, chosen, overseasGoods(record));
    if (couponAmount > amount + tax + freight)
        couponAmount = amount + tax + freight;
    bool hasCoupon = !couponAmount.isZero();
    auto payAmount = amount + tax + freight - couponAmount;
    Json detail { { "isSuccess", "Y" }, { "shopGoodsList", goodsList },
        { "shopCartInfoList", overseasShops(goodsList) }, { "orderProdCount", count },
        { "orderAmount", DemoCatalogue::moneyText(amount) }, { "freight", DemoCatalogue::moneyText(freight) },
        { "paymentMethodDesc", "在线支付" }, { "shippingMethod", delivery["shippingMethod"] },
        { "shippingTimeG3pp", delivery["shippingTimeG3pp"] }, { "shippingTimeSmi", delivery["shippingTimeSmi"] },
        { "availableTicketCount", std::to_string(DemoCouponChooser::usableCount(offered, overseasGoods(record))) },
        { "usedTicketAmount", DemoCatalogue::moneyText(couponAmount) }, { "rateAmount", DemoCatalogue::moneyText(tax) },
        { "declareInfos", Json::array({ { { "key", "tariffDesc" }, { "value", "跨境综合税" } } }) },
        { "payAmount", DemoCatalogue::moneyText(payAmount) }, { "isNeedPayPassword", hasCoupon ? "Y" : "N" },
        { "virtualAccountStatus", DemoMember::payPasswordStatus(state, call.user) } };
    if (auto address = DemoMember::checkoutConsignee(state, call.user); address.is_object())
        detail["address"] = address;
    if (record.contains("identity"))
        detail["identificationBean"] = record["identity"];
    return detail;
}

// What the overseas fill order shows of its detail, which its submission must charge.
DemoShownFigures::Figures overseasFigures(const DemoCall& call, DemoState& state, const Json& detail)
{
    auto& record = overseasOf(call, state);
    return DemoShownFigures::ofCheckoutDetail(detail,
        DemoCouponChooser::namesOf(
            overseasCoupons(call, state), record.value("coupons", Json::array()), overseasGoods(record)));
}

// The ordinary route at the path for calls of other business types.
DemoStore::Handler overseasOrOrdinary(DemoStore& store, const std::string& path, DemoStore::Handler overseas,
    bool (*isOverseas)(const DemoCall&) = isOverseasCall)
{
    auto ordinary = store.routeHandler("POST", path);
    return [ordinary, overseas, isOverseas](const DemoCall& call, DemoState& state) {
        if (isOverseas(call))
            return overseas(call, state);
        return ordinary ? ordinary(call, state) : DemoReply::failure("结算类型有误");
    };
}

DemoReply overseasSubmit(const DemoCall& call, DemoState& state)
{
    auto detail = overseasDetail(call, state);
    if (detail["shopGoodsList"].empty())
        return DemoReply::failure("结算商品已失效，请返回购物车");
    // A count the cart would not hold is checked again here, whatever road set it.
    for (const auto& goods : detail["shopGoodsList"])
        if (auto refusal = DemoCatalogue::cartCountRefusal(
                DemoJson::text(goods, "skuID"), DemoJson::integer(goods, "goodsCount", 0LL)))
            return DemoReply::failure(*refusal);
    auto declared
        = overseasDecimal(DemoJson::text(detail, "orderAmount")) + overseasDecimal(DemoJson::text(detail, "freight"));
    if (declared > Decimal::fromString(DemoOverseas::transactionLimit))
        return DemoReply::failure(DemoOverseas::overLimitRefusal);
    // Customs clears an overseas order only for the person its identity names.
    if (!detail.contains("identificationBean"))
        return DemoReply::failure(DemoOverseas::identityMissingRefusal);
    if (auto refusal = DemoShownFigures::refusal(
            state, call.user, "overseas", overseasFigures(call, state, detail), overseasOf(call, state)))
        return DemoReply::failure(*refusal, DemoShownFigures::changedCode);
    if (DemoJson::text(detail, "isNeedPayPassword") == "Y") {
        auto sent = DemoJson::text(overseasBody(call), "payPassword");
        auto password = DemoCrypto::desOpen(sent, DemoCrypto::key("keyOf3DES"));
        if (sent.empty() || !password
            || !DemoMember::payPasswordHolds(state, call.user, *password, DemoMember::storePayPassword()))
            return DemoReply::failure("支付密码错误", "0010300099");
    }
    auto& orders = state.section("orders")[call.user];
    if (!orders.is_array())
        orders = Json::array();
    // The store's one sequence of order numbers: the pay provider knows an order by its number alone.
    auto orderId = DemoOrderList::nextOrderId(state);
    std::vector<std::string> ordered;
    for (auto& goods : detail["shopGoodsList"])
        ordered.push_back(DemoJson::text(goods, "skuID"));
    // The coupons the order took leave the wallet's unused list, as every fill order's do, and come back should the
    // order be cancelled unpaid.
    DemoMember::Taken taken { .coupons
        = DemoMember::useCoupons(state, call.user, overseasOf(call, state).value("coupons", Json::array())) };
    // The order keeps what its fill order showed, as every checkout's does: an order its coupon paid in full waits
    // for no payment, and nothing of the balance was taken.
    orders.push_back({ { "orderId", orderId }, { "deadline", DemoOrderList::payDeadline() },
        { "isPaid", overseasDecimal(DemoJson::text(detail, "payAmount")).isZero() },
        { "orderAmount", detail["orderAmount"] }, { "payAmount", detail["payAmount"] },
        { "freight", detail["freight"] }, { "tax", detail["rateAmount"] }, { "payBalance", "0.00" },
        { "goods", detail["shopGoodsList"] }, { "address", detail["address"] },
        { "consignee", DemoCatalogue::orderConsignee(call.user, state, detail) },
        { "paymentMethodDesc", detail["paymentMethodDesc"] },
        { "delivery",
            { { "method", detail["shippingMethod"] },
                { "time",
                    DemoJson::text(detail, "shippingTimeG3pp").empty() ? detail["shippingTimeSmi"]
                                                                       : detail["shippingTimeG3pp"] },
                { "confirm",
                    DemoCatalogue::callConfirmOf(overseasOf(call, state).value("delivery", Json::object())) } } },
        { "ordertype", "14" }, { "isHaveAuthentication", "Y" }, { "took", taken.record() } });
    DemoCatalogue::cartRemoveOrderedLines(call.user, state, ordered);
    overseasOf(call, state).erase("lines");
    overseasOf(call, state).erase("coupons");
    overseasOf(call, state).erase("delivery");
    DemoShownFigures::forget(state, call.user, "overseas");
    return DemoReply::json({ { "isSuccess", "Y" }, { "orderId", orderId } });
}

// Name and the 18-character number of a resident identity card; the reason of a refusal otherwise.
std::string overseasIdentityRefusal(const Json& body)
{
    if (DemoJson::text(body, "name").empty())
        return "请填写姓名";
    if (DemoJson::text(body, "identificationNum").size() != 18)
        return "请输入正确的身份证号";
    return {};
}

}

DEMO_STORE_ROUTES(overseas)
{
    using Access = DemoStore::Access;
    store.route("POST", "/mobile/haiwaigou/cart/overseasAuthorize.jsp", Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            overseasOf(call, state)["authorised"] = true;
            return DemoReply::json({ { "isSuccess", "Y" } });
        });
    store.route("POST", "/mobile/haiwaigou/checkout/moveToCheckout.jsp", Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto& record = overseasOf(call, state);
            if (!record.value("authorised", false))
                return DemoReply::failure("请先完成海外购实名认证", "E00_OVERSEA_UNAUTHORIZE");
            auto lines = overseasCartLines(call, state);
            if (lines.empty())
                return DemoReply::failure("请选择要结算的商品");
            record["lines"] = lines;
            return DemoReply::json({ { "isSuccess", "Y" } });
        });
    const std::string detailPath = "/mobile/order/checkoutV2/mobileCheckoutDetailV2.jsp";
    store.route("POST", detailPath, Access::LoggedIn,
        overseasOrOrdinary(store, detailPath,
            [](const DemoCall& call, DemoState& state) {
                auto detail = overseasDetail(call, state);
                DemoShownFigures::remember(
                    state, call.user, "overseas", overseasFigures(call, state, detail), overseasOf(call, state));
                return DemoReply::json(detail);
            }));
    const std::string couponsPath = "/mobile/order/checkoutV2/availableCoupon.jsp";
    store.route("POST", couponsPath, Access::LoggedIn,
        overseasOrOrdinary(store, couponsPath, [](const DemoCall& call, DemoState& state) {
            auto& record = overseasOf(call, state);
            return DemoReply::json(DemoCouponChooser::availableReply(overseasCoupons(call, state),
                record.value("coupons", Json::array()), overseasGoods(record), { "途洛海外购" }));
        }));
    const std::string applyPath = "/mobile/order/checkoutV2/applyCouponV2.jsp";
    store.route("POST", applyPath, Access::LoggedIn,
        overseasOrOrdinary(store, applyPath, [](const DemoCall& call, DemoState& state) {
            auto& record = overseasOf(call, state);
            auto offered = overseasCoupons(call, state);
            return DemoCouponChooser::apply(offered, record["coupons"], overseasBody(call), overseasGoods(record));
        }));
    const std::string shippingPath = "/mobile/order/checkout/orderShippingInfo.jsp";
    store.route("POST", shippingPath, Access::LoggedIn,
        overseasOrOrdinary(store, shippingPath, [](const DemoCall& call, DemoState& state) {
            auto detail = overseasDetail(call, state);
            return DemoReply::json(
                overseasShippingInfo(overseasOf(call, state), detail["shopGoodsList"], detail["shopCartInfoList"]));
        }));
    // The overseas save names its business type as the last element of its groups.
    const std::string savePath = "/mobile/order/checkout/saveShippingmethod.jsp";
    store.route("POST", savePath, Access::LoggedIn,
        overseasOrOrdinary(
            store, savePath,
            [](const DemoCall& call, DemoState& state) {
                auto groups = overseasBody(call)["shippingGroups"];
                Json saved = Json::object();
                for (size_t index = 0; index + 1 < groups.size(); ++index) {
                    auto& group = groups[index];
                    if (!group.is_object() || !group.contains("shippingGroupId"))
                        return DemoReply::failure("配送信息有误");
                    if (Text::utf16Length(DemoJson::text(group, "comments")) > 15)
                        return DemoReply::failure("订单备注不能超过15个字");
                    saved[DemoJson::text(group, "shippingGroupId")] = group;
                }
                overseasOf(call, state)["delivery"] = saved;
                return DemoReply::json({ { "isSuccess", "Y" } });
            },
            [](const DemoCall& call) {
                auto groups = overseasBody(call).value("shippingGroups", Json());
                return groups.is_array() && !groups.empty() && DemoJson::text(groups.back(), "businessType") == "7";
            }));
    const std::string submitPath = "/mobile/order/checkout/submitOrder.jsp";
    store.route("POST", submitPath, Access::LoggedIn, overseasOrOrdinary(store, submitPath, overseasSubmit));
    store.route("POST", "/mobile/haiwaigou/checkout/saveUserIdentification.jsp", Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto body = overseasBody(call);
            // A name changed alone keeps the number the store holds: the app sends a held number only when the
            // person replaced it.
            const auto& held = overseasOf(call, state).value("identity", Json());
            if (!body.contains("identificationNum") && held.is_object())
                body["identificationNum"] = DemoJson::text(held, "identificationNum");
            if (auto refusal = overseasIdentityRefusal(body); !refusal.empty())
                return DemoReply::failure(refusal);
            overseasOf(call, state)["identity"] = { { "name", DemoJson::text(body, "name") },
                { "identificationNum", DemoJson::text(body, "identificationNum") } };
            return DemoReply::json({ { "isSuccess", "Y" } });
        });
    store.route("POST", "/mobile/profile/order/saveUserIdentification.jsp", Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto body = overseasBody(call);
            if (auto refusal = overseasIdentityRefusal(body); !refusal.empty())
                return DemoReply::failure(refusal);
            auto orderId = DemoJson::text(body, "orderId");
            for (auto& order : DemoOrderList::orders(call, state)) {
                if (DemoJson::text(order, "orderId") != orderId)
                    continue;
                order["isHaveAuthentication"] = "Y";
                // The order now waits at the cashier as a checkout's order does.
                auto& placed = state.section("orders")[call.user];
                if (!placed.is_array())
                    placed = Json::array();
                bool isPlaced = std::any_of(placed.begin(), placed.end(),
                    [&](const Json& each) { return DemoJson::text(each, "orderId") == orderId; });
                if (!isPlaced) {
                    // It keeps the deadline its list counts down to.
                    placed.push_back({ { "orderId", orderId },
                        { "deadline", DemoJson::integer(order, "deadline", DemoOrderList::payDeadline()) },
                        { "orderAmount", order.value("orderTotalAmount", Json()) },
                        { "payAmount", order.value("restAmmount", Json()) }, { "goods", Json::array() },
                        { "paymentMethodDesc", "在线支付" }, { "ordertype", "14" }, { "isHaveAuthentication", "Y" } });
                }
                return DemoReply::json({ { "isSuccess", "Y" } });
            }
            return DemoReply::failure("订单不存在");
        });
    // The authorisation notice of the store's mobile web site.
    store.route("GET", "/xuzhi.html", Access::Anyone, [](const DemoCall&, DemoState&) {
        DemoReply reply;
        reply.contentType = "text/html; charset=utf-8";
        reply.body = "<html><body><h3>途洛海外购授权须知</h3><p>授权后，途洛海外购可读取您的用户名等基本信息，"
                     "并为您创建新的交易订单。</p></body></html>";
        return reply;
    });
}
