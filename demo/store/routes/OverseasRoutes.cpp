// The demo store's overseas purchase of the run: the authorisation the user gives once per run, the overseas
// checkout of the cart's selected overseas goods (business type 7) with its identity for customs, coupons and tax,
// the submission checked against the demo pay password, and the identity given later for the seeded unpaid overseas
// order. The overseas checkout shares its paths with the ordinary one: calls without business type 7 go on to the
// ordinary routes, so this set is registered after them.

#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/OrderListData.h"

#include "src/foundation/TLBCommonCrypto.h"

#include "platform/core/NSFileManager.h"

#include <nlohmann/json.hpp>

#include <string>

namespace {

constexpr const char* overseasCoupon = "H001";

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

std::string overseasPayPassword()
{
    auto bytes = FileIO::readFile(DemoStore::optionsFromSettings().dataFolder + "/checkout/checkoutDemo.json");
    auto data = bytes ? Json::parse(*bytes, nullptr, false) : Json();
    return data.is_object() ? DemoJson::text(data, "payPassword") : std::string();
}

// The selected overseas lines of the user's cart, each {"skuID", "count"}.
Json overseasCartLines(const DemoCall& call, DemoState& state)
{
    Json selected = Json::array();
    auto& lines = state.section("cart")["users"][call.user]["lines"];
    if (!lines.is_array())
        return selected;
    for (const auto& line : lines) {
        const auto* goods = DemoCatalogue::cartGoodsOfSku(line.value("skuID", ""));
        if (goods && (*goods)["shop"] == "haiwai" && line.value("selected", false))
            selected.push_back({ { "skuID", line["skuID"] }, { "count", line.value("count", 0LL) } });
    }
    return selected;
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
        auto pieces = line.value("count", 1LL);
        auto price = overseasDecimal(DemoJson::text(*goods, "price"));
        auto lineAmount = price * Decimal::fromInteger(pieces);
        auto lineTax = lineAmount * overseasDecimal(DemoJson::text(*goods, "appliedRate"));
        amount = amount + lineAmount;
        tax = tax + lineTax;
        count += pieces;
        goodsList.push_back(
            { { "skuID", (*goods)["skuID"] }, { "skuName", (*goods)["skuName"] }, { "goodsCount", pieces },
                { "originalPrice", DemoCatalogue::moneyText(price) }, { "warrantyLable", "正品保障" },
                { "attributes", Json::array({ { { "value", "800g" } }, { { "value", "3段" } } }) },
                { "tariff", DemoCatalogue::moneyText(lineTax) + "元" },
                { "itemPromList",
                    Json::array({ { { "promType", 5 }, { "promLabel", "赠品" }, { "promDesc", "赠送辅食勺一把" } } }) },
                { "supportService",
                    Json::array({ { { "serviceType", "7" }, { "serviceDesc", "不支持7天无理由退货" } } }) } });
    }
    bool hasCoupon = record.value("coupon", false);
    auto couponAmount = hasCoupon ? overseasDecimal("20") : Decimal::zero();
    auto payAmount = amount + tax - couponAmount;
    Json detail { { "isSuccess", "Y" },
        { "address",
            { { "name", "张三" }, { "consignee", "张三" }, { "mobile", "138****5678" }, { "provinceName", "北京" },
                { "cityName", "北京市" }, { "districtName", "朝阳区" }, { "townName", "建外街道" },
                { "address", "建国路1号" } } },
        { "shopGoodsList", goodsList },
        { "shopCartInfoList", Json::array({ { { "shopName", "途洛海外购" }, { "shopGoodsList", goodsList } } }) },
        { "orderProdCount", count }, { "orderAmount", DemoCatalogue::moneyText(amount) }, { "freight", "0.00" },
        { "paymentMethodDesc", "在线支付" }, { "shippingMethod", "途洛快递" }, { "availableTicketCount", "1" },
        { "usedTicketAmount", DemoCatalogue::moneyText(couponAmount) }, { "rateAmount", DemoCatalogue::moneyText(tax) },
        { "declareInfos", Json::array({ { { "key", "tariffDesc" }, { "value", "跨境综合税" } } }) },
        { "payAmount", DemoCatalogue::moneyText(payAmount) }, { "isNeedPayPassword", hasCoupon ? "Y" : "N" },
        { "virtualAccountStatus", "1" } };
    if (record.contains("identity"))
        detail["identificationBean"] = record["identity"];
    return detail;
}

// The ordinary route at the path for calls of other business types.
DemoStore::Handler overseasOrOrdinary(DemoStore& store, const std::string& path, DemoStore::Handler overseas)
{
    auto ordinary = store.routeHandler("POST", path);
    return [ordinary, overseas](const DemoCall& call, DemoState& state) {
        if (isOverseasCall(call))
            return overseas(call, state);
        return ordinary ? ordinary(call, state) : DemoReply::failure("结算类型有误");
    };
}

DemoReply overseasSubmit(const DemoCall& call, DemoState& state)
{
    auto detail = overseasDetail(call, state);
    if (detail["shopGoodsList"].empty())
        return DemoReply::failure("结算商品已失效，请返回购物车");
    if (DemoJson::text(detail, "isNeedPayPassword") == "Y") {
        auto sent = DemoJson::text(overseasBody(call), "payPassword");
        auto password = TLBCommonCrypto::desDecrypt(sent, TLBCommonCrypto::keyOf3DES());
        if (sent.empty() || !password || *password != overseasPayPassword())
            return DemoReply::failure("支付密码错误", "0010300099");
    }
    auto& orders = state.section("orders")[call.user];
    if (!orders.is_array())
        orders = Json::array();
    auto orderId = "8" + std::to_string(8000000 + orders.size() + 1);
    std::vector<std::string> ordered;
    for (auto& goods : detail["shopGoodsList"])
        ordered.push_back(DemoJson::text(goods, "skuID"));
    orders.push_back({ { "orderId", orderId }, { "orderAmount", detail["orderAmount"] },
        { "payAmount", detail["payAmount"] }, { "goods", detail["shopGoodsList"] }, { "address", detail["address"] },
        { "paymentMethodDesc", detail["paymentMethodDesc"] }, { "ordertype", "14" }, { "isHaveAuthentication", "Y" } });
    DemoCatalogue::cartRemoveOrderedLines(call.user, state, ordered);
    overseasOf(call, state).erase("lines");
    overseasOf(call, state).erase("coupon");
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
            [](const DemoCall& call, DemoState& state) { return DemoReply::json(overseasDetail(call, state)); }));
    const std::string couponsPath = "/mobile/order/checkoutV2/availableCoupon.jsp";
    store.route("POST", couponsPath, Access::LoggedIn,
        overseasOrOrdinary(store, couponsPath, [](const DemoCall& call, DemoState& state) {
            Json coupon { { "couponId", overseasCoupon }, { "couponAmount", "20.00" },
                { "couponDesc", "海外购满200减20" }, { "expirationDate", "2027-06-30" }, { "startDate", "2026-01-01" },
                { "selected", overseasOf(call, state).value("coupon", false) ? "Y" : "N" }, { "available", "Y" } };
            return DemoReply::json({ { "isSuccess", "Y" }, { "isSupportSuperCode", "N" }, { "couponDesc", "" },
                { "blueCouponList", Json::array({ coupon }) }, { "shopList", Json::array() } });
        }));
    const std::string applyPath = "/mobile/order/checkoutV2/applyCouponV2.jsp";
    store.route("POST", applyPath, Access::LoggedIn,
        overseasOrOrdinary(store, applyPath, [](const DemoCall& call, DemoState& state) {
            auto body = overseasBody(call);
            auto ids = body.value("couponIds", Json::array());
            if (!ids.is_array() || ids.empty() || ids[0] != overseasCoupon)
                return DemoReply::failure("该优惠券不可用");
            overseasOf(call, state)["coupon"] = DemoJson::text(body, "operationType") != "2";
            return DemoReply::json({ { "isSuccess", "Y" } });
        }));
    const std::string submitPath = "/mobile/order/checkout/submitOrder.jsp";
    store.route("POST", submitPath, Access::LoggedIn, overseasOrOrdinary(store, submitPath, overseasSubmit));
    store.route("POST", "/mobile/haiwaigou/checkout/saveUserIdentification.jsp", Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto body = overseasBody(call);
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
                if (DemoJson::text(order, "orderId") == orderId) {
                    order["isHaveAuthentication"] = "Y";
                    return DemoReply::json({ { "isSuccess", "Y" } });
                }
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
