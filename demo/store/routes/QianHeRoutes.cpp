// The demo QianHe service: one endpoint, "/zerobuy/api.do" on the QianHe host. Every call is a raw JSON envelope:
// the parameters encrypted under "encReqInfo", signed over "0002", "reqTime" and that text with the salt of the
// settings, and the operation's code "reqType" in clear beside them. Replies carry their payload encrypted under
// "encResInfo". The catalogue is thirteen goods of the store's shelves, the store's colour and size T-shirt first;
// every product offers three deposit periods whose amounts follow its (SKU's) price.

#include "demo/store/DemoClock.h"
#include "demo/store/DemoCrypto.h"
#include "demo/store/DemoMask.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoPayLimits.h"

#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/FinanceRoutes.h"


#include "platform/core/CryptoLibrary.h"
#include "platform/core/Decimal.h"
#include "platform/core/Log.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/core/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr size_t qianHeKeyBytes = 16;
constexpr long long qianHePageSize = 10;
constexpr const char* qianHeWebHost = "https://m.tulo.example";

std::string qianHeSetting(const char* name)
{
    auto value = NSBundle::mainBundle()->setting(name);
    return value.is_string() ? value.get<std::string>() : std::string();
}

std::string qianHeKey() { return qianHeSetting("TLMQHPublic.aesKey").substr(0, qianHeKeyBytes); }

// The salt envelopes are signed with: the store is a production one, so its salt is production's.
std::string qianHeSalt() { return qianHeSetting("TLMQHPublic.signSalt.production"); }

bool qianHeSameText(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// The parameters of a sound envelope; nothing for a missing field, a wrong sign or a text that does not open.
std::optional<Json> qianHeParameters(const Json& envelope)
{
    if (!envelope.is_object())
        return std::nullopt;
    auto encReqInfo = DemoJson::string(envelope, "encReqInfo");
    auto reqTime = DemoJson::string(envelope, "reqTime");
    auto systemNo = DemoJson::string(envelope, "systemNo");
    if (encReqInfo.empty() || reqTime.empty() || systemNo != "0002" || DemoJson::string(envelope, "version") != "0.1")
        return std::nullopt;
    auto expected = DemoCrypto::md5Upper(systemNo + reqTime + encReqInfo + qianHeSalt());
    if (expected.empty() || !qianHeSameText(expected, DemoJson::string(envelope, "sign")))
        return std::nullopt;
    auto text = DemoCrypto::aesOpen(encReqInfo, qianHeKey(), 16);
    auto params = text ? JsonDescription::parse(*text) : std::nullopt;
    if (!params || !params->is_object())
        return std::nullopt;
    return *params;
}

DemoReply qianHeAnswer(const Json& payload)
{
    auto sealed = DemoCrypto::aesSeal(JsonDescription::jsonText(payload), qianHeKey(), 16);
    return DemoReply::json({ { "isSuccess", "Y" }, { "resDesc", "成功" }, { "encResInfo", sealed.value_or("") } });
}

DemoReply qianHeRefusal(const std::string& resDesc)
{
    return DemoReply::json({ { "isSuccess", "N" }, { "resDesc", resDesc }, { "failReason", resDesc } });
}

// One SKU of a QianHe product: its id, its attribute values and its price.
struct QianHeSku {
    std::string skuID;
    std::vector<std::string> values;
    std::string price;
};

struct QianHeProduct {
    std::string productId;
    std::string name;
    std::string picture;
    std::string state; // At the run's start: "010" and "040" coming, "020" open, "030" sold out.
    std::vector<std::string> attributes;
    std::vector<QianHeSku> skus;
};

// How many pieces a product still had for QianHe orders when the run started, and its sale window in days from the
// run's first QianHe call: the coming ones open a day ("010") or three ("040") after it, the others opened before it;
// each sells for thirty days.
struct QianHeSale {
    long places;
    double startDay;
};

QianHeSale qianHeSaleOf(const QianHeProduct& product)
{
    if (product.state == "010")
        return { 20, 1 };
    if (product.state == "040")
        return { 20, 3 };
    return { product.state == "030" ? 0 : product.productId == "P1001" ? 30 : 20, -10 };
}

constexpr double qianHeSaleDays = 30;

const std::vector<QianHeProduct>& qianHeProducts()
{
    static const std::vector<QianHeProduct> products = [] {
        std::vector<QianHeProduct> list;
        // The T-shirt's SKUs are the ones its goods page sells, by the attributes and prices that page gives them.
        QianHeProduct shirt { "P1001", "纯棉休闲T恤", "https://m.tulo.example/pictures/product/P1001-black.png",
            "020", {}, {} };
        for (const auto& sku : DemoCatalogue::goodsPageSkus(shirt.productId)) {
            if (!sku.value("isSellable", false))
                continue;
            QianHeSku own { DemoJson::string(sku, "skuID"), {}, DemoJson::string(sku, "price") };
            bool namesAttributes = shirt.attributes.empty();
            for (const auto& attribute : sku.value("attributes", Json::array())) {
                own.values.push_back(DemoJson::string(attribute, "value"));
                if (namesAttributes)
                    shirt.attributes.push_back(DemoJson::string(attribute, "name"));
            }
            shirt.skus.push_back(std::move(own));
        }
        list.push_back(std::move(shirt));
        static const char* const states[] = { "020", "010", "020", "030", "040", "020" };
        size_t index = 0;
        for (const auto& goods : DemoCatalogue::shelfGoods()) {
            if (list.size() == 13)
                break;
            auto skuID = DemoJson::string(goods.entry, "skuID");
            if (goods.isCategoryOnly || goods.isRecommended || goods.isChannel || skuID.empty())
                continue;
            // At the price its goods page sells that SKU for, cents and all.
            const auto& page = DemoCatalogue::goodsPageSku(DemoJson::string(goods.entry, "goodsNo"), skuID);
            auto price = page.is_object() ? DemoJson::text(page, "price")
                                          : DemoFinance::money(Decimal::fromString(std::to_string(goods.lowestPrice)));
            list.push_back({ DemoJson::string(goods.entry, "goodsNo"), DemoJson::string(goods.entry, "goodsName"),
                DemoJson::string(goods.entry, "productImgURL"), states[index++ % std::size(states)], {},
                { { skuID, {}, price } } });
        }
        return list;
    }();
    return products;
}

const QianHeProduct* qianHeProduct(const std::string& productId)
{
    for (const auto& product : qianHeProducts())
        if (product.productId == productId)
            return &product;
    return nullptr;
}

std::string qianHeYuan(const Decimal& amount) { return DemoFinance::money(amount) + "元"; }

Json& qianHeOrders(DemoState& state) { return state.section("financeQianHe")["orders"]; }

// The start of the day of the run's first QianHe call, kept with the state: the sale windows are written from it, so
// that a coming product opens as the app's clock moves and a restart keeps the windows where they were.
double qianHeAnchor(DemoState& state)
{
    auto& run = state.section("financeQianHe");
    if (!run.contains("anchor") || !run["anchor"].is_number())
        run["anchor"] = DemoClock::dayStart();
    return run["anchor"].get<double>();
}

// A product's sale as the run has left it: its state ("010"/"040" before its window, "020" while it has pieces left
// within it, else "030") and the pieces left. The run's orders take a piece each while paid or still payable; one
// whose pay time ran out unpaid gives its piece back.
struct QianHeSaleNow {
    std::string state;
    long left;
};

QianHeSaleNow qianHeSaleNow(const QianHeProduct& product, DemoState& state)
{
    auto sale = qianHeSaleOf(product);
    auto now = DemoClock::now();
    long taken = 0;
    const auto& orders = qianHeOrders(state);
    if (orders.is_object())
        for (const auto& order : orders)
            if (DemoJson::string(order, "productId") == product.productId
                && (order.value("paid", false) || order.value("deadline", 0.0) > now))
                ++taken;
    auto left = std::max(0L, sale.places - taken);
    auto start = qianHeAnchor(state) + sale.startDay * DemoClock::daySeconds;
    if (now < start)
        return { product.state == "040" ? "040" : "010", left };
    if (now >= start + qianHeSaleDays * DemoClock::daySeconds || left == 0)
        return { "030", left };
    return { "020", left };
}

// The three periods of a SKU: the deposit whose interest pays for the goods at the period's rate.
Json qianHePeriods(const QianHeSku& sku)
{
    struct Period {
        const char* months;
        const char* rate;
        int times;
    };
    static const Period periods[] = { { "3", "4.00%", 100 }, { "6", "4.00%", 50 }, { "12", "5.00%", 20 } };
    Json list = Json::array();
    auto price = Decimal::fromString(sku.price);
    for (const auto& period : periods) {
        auto deposit = price * Decimal::fromInteger(period.times);
        list.push_back({ { "investPeriod", period.months }, { "investPeriodUnit", "M" },
            { "periodAndUnit", std::string(period.months) + "个月" }, { "buyMoney", DemoFinance::money(deposit) },
            { "buyMoney_column", qianHeYuan(deposit) }, { "bankRate", period.rate },
            { "princeAndInterest", qianHeYuan(deposit) },
            { "proDesc", std::string("存") + period.months + "个月，到期本金全额返还，商品免费拿" } });
    }
    return list;
}

Json qianHeListEntry(const QianHeProduct& product, DemoState& state)
{
    const auto& first = product.skus.front();
    auto deposit = Decimal::fromString(first.price) * Decimal::fromInteger(20);
    auto sale = qianHeSaleNow(product, state);
    return { { "proId", "QH" + product.productId }, { "productId", product.productId }, { "skuId", first.skuID },
        { "proNm", product.name }, { "proDesc", "存钱即可千合商品，到期本金全额返还" }, { "proStat", sale.state },
        { "mainProImages", Json::array({ product.picture }) }, { "subProImages", Json::array() },
        { "proPrice", first.price }, { "proMinPrice", DemoFinance::money(deposit) },
        { "qianheIsEnough", sale.state == "020" ? "Y" : "N" }, { "supportBargain", "N" }, { "serverMessage", "" } };
}

Json qianHeDetail(const QianHeProduct& product, const std::string& skuId, DemoState& state)
{
    const QianHeSku* sku = &product.skus.front();
    for (const auto& candidate : product.skus)
        if (candidate.skuID == skuId)
            sku = &candidate;
    auto detail = qianHeListEntry(product, state);
    detail.erase("proMinPrice");
    detail["skuId"] = sku->skuID;
    detail["proPrice"] = sku->price;
    detail["goodsIsEnough"] = "Y";
    detail["serverMessage"] = "由途洛发货并提供售后服务，支持7天无理由退货";
    detail["periodPeriodunit"] = qianHePeriods(*sku);
    detail["shareDesc"] = product.name;
    detail["shareDetailHref"] = std::string(qianHeWebHost) + "/qianhe/" + product.productId + ".html";
    detail["shareItemHref"] = std::string(qianHeWebHost) + "/qianhe/detail/" + product.productId + ".html";
    Json properties = Json::array();
    for (size_t attribute = 0; attribute < product.attributes.size(); ++attribute) {
        Json values = Json::array();
        for (const auto& candidate : product.skus) {
            Json value { { "title", candidate.values[attribute] } };
            if (std::find(values.begin(), values.end(), value) == values.end())
                values.push_back(value);
        }
        properties.push_back({ { "attrName", product.attributes[attribute] }, { "attrList", values } });
    }
    Json skus = Json::array();
    for (const auto& candidate : product.skus) {
        Json attributes = Json::array();
        for (size_t attribute = 0; attribute < product.attributes.size(); ++attribute)
            attributes.push_back(
                { { "saName", product.attributes[attribute] }, { "saValue", candidate.values[attribute] } });
        skus.push_back({ { "skuID", candidate.skuID }, { "attributeList", attributes } });
    }
    detail["salesPropertyList"] = properties;
    detail["skuList"] = skus;
    return detail;
}

DemoReply qianHeCatalogue(const Json& params, DemoState& state)
{
    const auto& products = qianHeProducts();
    auto total = static_cast<long long>(products.size());
    auto pages = (total + qianHePageSize - 1) / qianHePageSize;
    auto page = DemoJson::number(params, "startIndex", 1);
    if (page < 1 || DemoJson::text(params, "pageFlag") != "Y")
        return qianHeRefusal("参数错误");
    Json list = Json::array();
    for (auto index = (page - 1) * qianHePageSize; index < std::min(total, page * qianHePageSize); ++index)
        list.push_back(qianHeListEntry(products[static_cast<size_t>(index)], state));
    return qianHeAnswer({ { "reqMessageId", "QH" + std::to_string(page) }, { "proList", list },
        { "totalPageCount", std::to_string(pages) }, { "currPageNum", std::to_string(page) },
        { "totalRecordCount", std::to_string(total) }, { "pageSize", std::to_string(qianHePageSize) } });
}

// The district whose delivery the QianHe goods do not reach.
constexpr const char* qianHeNoSaleDistrict = "310104";
constexpr double qianHePaySeconds = DemoPayLimits::seconds(DemoPayLimits::Kind::QianHe);

const Json* qianHePeriodOf(const Json& periods, const std::string& period, const std::string& unit)
{
    for (const auto& candidate : periods)
        if (DemoJson::string(candidate, "investPeriod") == period
            && DemoJson::string(candidate, "investPeriodUnit") == unit)
            return &candidate;
    return nullptr;
}

const QianHeSku* qianHeSkuOf(const QianHeProduct& product, const std::string& skuId)
{
    for (const auto& sku : product.skus)
        if (sku.skuID == skuId)
            return &sku;
    return nullptr;
}

// The terms of an order: the goods, the period's amounts, the risk text and the agreement page.
DemoReply qianHeOrderTerms(const Json& params, DemoState& state)
{
    auto product = qianHeProduct(DemoJson::text(params, "productId"));
    const QianHeSku* sku = product ? qianHeSkuOf(*product, DemoJson::text(params, "skuId")) : nullptr;
    if (!product || !sku)
        return qianHeRefusal("该商品已下架");
    auto periods = qianHePeriods(*sku);
    auto* period
        = qianHePeriodOf(periods, DemoJson::text(params, "investPeriod"), DemoJson::text(params, "investPeriodUnit"));
    if (!period)
        return qianHeRefusal("该存放期限已下架");
    auto terms = qianHeListEntry(*product, state);
    terms.erase("proMinPrice");
    terms["skuId"] = sku->skuID;
    terms["proPrice"] = sku->price;
    terms["goodsIsEnough"] = DemoJson::string(terms, "qianheIsEnough");
    terms.update(*period);
    terms["riskAdvise"]
        = "千合存放期间本金由合作银行托管，到期后本金全额返还至您的稳钱袋；商品在支付成功后7个工作日内发货。"
          "市场有风险，投资需谨慎。";
    terms["xyUrl"] = std::string(qianHeWebHost) + "/qianhe/agreement.html";
    return qianHeAnswer(terms);
}

std::string qianHeNowText() { return DemoClock::text("%Y-%m-%d %H:%M:%S"); }

// What a seeded order of the named product deposited for its months: the deposit that period of the product's first
// SKU asks on its page, as an order placed in the run would have paid.
std::string qianHeSeedDeposit(const std::string& name, const std::string& months)
{
    for (const auto& product : qianHeProducts()) {
        if (product.name != name || product.skus.empty())
            continue;
        auto periods = qianHePeriods(product.skus.front());
        if (const auto* period = qianHePeriodOf(periods, months, "M"))
            return DemoJson::string(*period, "buyMoney");
    }
    return "1980.00";
}

// The orders the member who owns the seeds starts with: one on its way with its tracking, one delivered with an
// invoice, and one that awaits payment from the moment the member first looks. Every other member, a new account
// above all, starts with none: they would count in its wealth as deposits it never paid.
void qianHeSeed(DemoState& state, const std::string& owner)
{
    if (!DemoFinance::ownsSeeds(state, owner))
        return;
    auto& seeded = state.section("financeQianHe")["seeded"];
    if (seeded.is_object() && seeded.value(owner, false))
        return;
    seeded[owner] = true;
    // Each owner's seeds are numbered in its own series, each by the day it was placed on.
    auto series = DemoFinance::seedSeries(state, owner);
    // Sent to the address the owner's book starts with, as the store's other seeded orders are.
    auto consignee = DemoCatalogue::seededConsignee();
    auto base = [&](long long own, double dayOffset, const char* status, const char* name) {
        auto deposit = qianHeSeedDeposit(name, "12");
        auto orderNo = DemoFinance::seedNumber("QH", own, dayOffset, series);
        return Json { { "owner", owner }, { "proOrderId", orderNo }, { "orderId", "G" + orderNo },
            { "orderStatus", status }, { "proNm", name }, { "packageNm", std::string("千合·") + name },
            { "buyMoney", deposit }, { "orderMoney", deposit }, { "payMoney", deposit }, { "orderType", "38" },
            { "investPeriod", "12" }, { "investPeriodUnit", "个月" }, { "bankRate", "5.00%" }, { "consignee", consignee["name"] },
            { "phone", consignee["mobile"] }, { "address", consignee["address"] }, { "isInvoice", "020" },
            { "head", "" }, { "createTime", "2025-11-02 10:15:00" }, { "paid", true } };
    };
    // Written as of 2025-11-05, the day after the shipped order's last step.
    auto shipped = base(1, -3, "040", "纯棉休闲T恤");
    shipped["histories"] = Json::array(
        { { { "statusCode", "02" }, { "statusDate", "2025-11-03 09:00:00" }, { "orderDescription", "商品已出库" } },
            { { "statusCode", "01" }, { "statusDate", "2025-11-02 10:20:00" },
                { "orderDescription", "您的订单已支付成功" } },
            { { "statusCode", "03" }, { "statusDate", "2025-11-04 15:30:00" },
                { "orderDescription", "快递员正在派送，请保持电话畅通" } } });
    auto done = base(2, -28, "020", "纯棉休闲T恤");
    done["isInvoice"] = "010";
    done["head"] = "途洛信息科技有限公司";
    done["createTime"] = "2025-10-08 20:05:00";
    // Placed on the app's clock when seeded.
    shipped = DemoClock::placed(std::move(shipped), "2025-11-05");
    done = DemoClock::placed(std::move(done), "2025-11-05");
    auto unpaid = base(3, 0, "010", "纯棉休闲T恤");
    unpaid["paid"] = false;
    unpaid["createTime"] = qianHeNowText();
    unpaid["deadline"] = DemoClock::now() + qianHePaySeconds;
    auto& orders = qianHeOrders(state);
    for (auto* order : { &shipped, &done, &unpaid })
        if (!orders.is_object() || !orders.contains(DemoJson::string(*order, "proOrderId")))
            orders[DemoJson::string(*order, "proOrderId")] = *order;
}

// The service's state of an order: "010" until paid, then "011"; seeded orders keep theirs.
std::string qianHeStatusOf(const Json& order)
{
    auto status = DemoJson::string(order, "orderStatus");
    if (status == "010" && order.value("paid", false))
        return "011";
    return status;
}

double qianHeLeftSeconds(const Json& order) { return std::max(0.0, order.value("deadline", 0.0) - DemoClock::now()); }

DemoReply qianHeSubmit(const Json& params, const DemoCall& call, DemoState& state)
{
    if (call.user.empty() || DemoJson::text(params, "userNo").empty() || DemoJson::text(params, "userSource") != "060")
        return qianHeRefusal("请重新登录");
    auto product = qianHeProduct(DemoJson::text(params, "productId"));
    const QianHeSku* sku = product ? qianHeSkuOf(*product, DemoJson::text(params, "skuId")) : nullptr;
    if (!product || !sku)
        return qianHeRefusal("该商品已下架");
    // Only within its sale window, and only while a piece is left for it.
    auto sale = qianHeSaleNow(*product, state);
    if (sale.state == "010" || sale.state == "040")
        return qianHeRefusal("该商品尚未开始，敬请期待");
    if (sale.state != "020")
        return qianHeRefusal("该商品已抢光");
    auto periods = qianHePeriods(*sku);
    auto* period
        = qianHePeriodOf(periods, DemoJson::text(params, "investPeriod"), DemoJson::text(params, "investPeriodUnit"));
    if (!period || DemoJson::string(*period, "buyMoney") != DemoJson::text(params, "buyMoney"))
        return qianHeRefusal("存放金额有误");
    if (DemoJson::text(params, "districtId") == qianHeNoSaleDistrict || DemoJson::text(params, "consignee").empty())
        return qianHeRefusal("该地区暂不支持配送");
    auto& run = state.section("financeQianHe");
    auto count = DemoJson::integer(run, "count", 0) + 1;
    run["count"] = count;
    auto orderNo = DemoFinance::recordNumber("QH", count);
    auto money = DemoJson::string(*period, "buyMoney");
    auto isInvoice = DemoJson::text(params, "isInvoice") == "010";
    qianHeOrders(state)[orderNo] = { { "owner", call.user }, { "proOrderId", orderNo },
        { "productId", product->productId }, { "orderId", std::string("G") + orderNo }, { "orderStatus", "010" },
        { "proNm", product->name }, { "packageNm", "千合·" + product->name }, { "buyMoney", money },
        { "orderMoney", money }, { "payMoney", money }, { "orderType", "38" },
        { "investPeriod", DemoJson::string(*period, "investPeriod") },
        { "investPeriodUnit", DemoJson::string(*period, "investPeriodUnit") },
        { "bankRate", DemoJson::string(*period, "bankRate") }, { "consignee", DemoJson::text(params, "consignee") },
        { "phone",
            DemoJson::text(params, "mobilePhone").empty() ? DemoJson::text(params, "phone")
                                                          : DemoJson::text(params, "mobilePhone") },
        { "address", DemoJson::text(params, "address") }, { "isInvoice", isInvoice ? "010" : "020" },
        { "head", isInvoice ? DemoJson::text(params, "invoiceHead") : std::string() },
        { "createTime", qianHeNowText() }, { "deadline", DemoClock::now() + qianHePaySeconds },
        { "histories", Json::array() } };
    return qianHeAnswer({ { "orderId", std::string("G") + orderNo }, { "proOrderId", orderNo }, { "resCode", "0000" },
        { "resDesc", "成功" }, { "orderCreateTime", qianHeNowText() } });
}

// An order of the caller's; nothing for one of another member.
const Json* qianHeOwnOrder(const Json& params, const DemoCall& call, DemoState& state)
{
    qianHeSeed(state, call.user);
    auto& orders = qianHeOrders(state);
    auto orderNo = DemoJson::text(params, "proOrderId");
    if (call.user.empty() || !orders.is_object() || !orders.contains(orderNo)
        || DemoJson::string(orders[orderNo], "owner") != call.user)
        return nullptr;
    return &orders[orderNo];
}

std::string qianHeStatusName(const std::string& status)
{
    static const std::map<std::string, std::string> names { { "010", "待支付" }, { "011", "已支付" },
        { "040", "已发货" }, { "020", "已完成" } };
    auto found = names.find(status);
    return found == names.end() ? std::string("处理中") : found->second;
}

// The period's unit as the fill order showed it ("3个月"): the order keeps the unit code the app sent back ("M").
std::string qianHePeriodUnitShown(const Json& order)
{
    auto unit = DemoJson::string(order, "investPeriodUnit");
    return unit == "M" ? "个月" : unit;
}

// The day an order's rate stops: its investment period after the day it was placed.
std::string qianHeRateStop(const Json& order)
{
    auto created = DemoJson::string(order, "createTime").substr(0, 10);
    auto months = std::atoi(DemoJson::text(order, "investPeriod").c_str());
    return DemoClock::later(created, months > 0 ? months : 12);
}

DemoReply qianHeOrderDetail(const Json& order)
{
    auto status = qianHeStatusOf(order);
    auto money = DemoJson::string(order, "buyMoney");
    auto name = DemoJson::string(order, "proNm");
    const QianHeProduct* product = nullptr;
    for (const auto& candidate : qianHeProducts())
        if (candidate.name == name)
            product = &candidate;
    return qianHeAnswer({ { "orderStatus", status }, { "orderStatus_column", qianHeStatusName(status) },
        { "proOrderId", order["proOrderId"] }, { "orderId", order["orderId"] },
        { "p2pOrderId", "P2P" + DemoJson::string(order, "proOrderId") }, { "orderCreateTime", order["createTime"] },
        { "packageNm", order["packageNm"] }, { "packageRate", order["bankRate"] },
        { "investPeriod", order["investPeriod"] }, { "investPeriodUnit", qianHePeriodUnitShown(order) },
        { "payAmount_column", money + "元" }, { "userProfit", money + "元" }, { "rateStopTm", qianHeRateStop(order) },
        { "paybankcode_colunm",
            !order.value("paid", false)                         ? ""
                : DemoJson::string(order, "payChannel").empty() ? "途洛银行"
                                                                : DemoJson::string(order, "payChannel") },
        { "buyMoney", money }, { "buyMoney_column", money + "元" }, { "consignee", order["consignee"] },
        { "phone", DemoMask::phone(DemoJson::text(order, "phone")) }, { "address", order["address"] },
        { "proNm", name }, { "mainProImages", Json::array({ product ? product->picture : std::string() }) },
        { "shopIcon", DemoCatalogue::shopLogo("") },
        { "shopName", DemoCatalogue::ownShopName() }, { "serviceTel", "400-820-0000" },
        { "isInvoice", order["isInvoice"] },
        { "invoiceType", DemoJson::string(order, "isInvoice") == "010" ? "普通发票" : "" }, { "head", order["head"] },
        { "invoiceContent", DemoJson::string(order, "isInvoice") == "010" ? "明细" : "" }, { "payExpireTime", "" } });
}

// The trade list's code of a QianHe order, as the finance service lists it.
std::string qianHeTradeState(const Json& order)
{
    auto status = qianHeStatusOf(order);
    if (status == "010")
        return qianHeLeftSeconds(order) > 0 ? "B001" : "B004";
    return status == "011" ? "B002" : status == "040" ? "B003" : "B005";
}
}

Decimal DemoFinance::qianHeDeposits(DemoState& state, const std::string& user)
{
    // A paid order's deposit stays with the bank for its period, whatever became of its goods.
    qianHeSeed(state, user);
    auto total = Decimal::zero();
    auto& orders = qianHeOrders(state);
    for (auto& [number, order] : JsonShape::objectOrEmpty(orders).items())
        if (!user.empty() && DemoJson::string(order, "owner") == user && order.value("paid", false)) {
            auto money = Decimal::fromString(DemoJson::string(order, "buyMoney"));
            if (!money.isNaN())
                total = total.add(money);
        }
    return total;
}

// The member's QianHe trades, newest first, ten a page.
DEMO_FINANCE_REQUEST(P500000001)
{
    auto user = DemoFinance::callerLoginName();
    qianHeSeed(state, user);
    static const std::vector<std::pair<std::string, std::string>> states { { "B001", "待支付" }, { "B002", "已支付" },
        { "B003", "已发货" }, { "B004", "支付失败" }, { "B005", "已完成" } };
    auto filter = DemoJson::text(params, "orderStat");
    std::vector<Json> mine;
    auto& orders = qianHeOrders(state);
    for (auto& [number, order] : JsonShape::objectOrEmpty(orders).items())
        if (!user.empty() && DemoJson::string(order, "owner") == user
            && (filter.empty() || qianHeTradeState(order) == filter))
            mine.push_back(order);
    std::sort(mine.begin(), mine.end(), [](const Json& a, const Json& b) {
        return DemoJson::string(a, "createTime") > DemoJson::string(b, "createTime");
    });
    auto page = std::max<long long>(1, DemoJson::number(params, "startIndex", 1));
    auto total = static_cast<long long>(mine.size());
    Json list = Json::array();
    for (auto index = (page - 1) * qianHePageSize; index < std::min(total, page * qianHePageSize); ++index) {
        const auto& order = mine[static_cast<size_t>(index)];
        auto code = qianHeTradeState(order);
        std::string name;
        for (const auto& [stat, statNm] : states)
            if (stat == code)
                name = statNm;
        list.push_back({ { "orderNo", order["proOrderId"] }, { "orderStat", code }, { "orderStatNm", name },
            { "packageNm", order["packageNm"] }, { "orderAmount", order["buyMoney"] }, { "orderAmountUnit", "元" },
            { "buyTime", order["createTime"] },
            { "leftTime", std::to_string(static_cast<long long>(qianHeLeftSeconds(order))) },
            { "packageNo", order["proNm"] }, { "note", "" } });
    }
    Json stateList = Json::array();
    for (const auto& [stat, statNm] : states)
        stateList.push_back({ { "stat", stat }, { "statNm", statNm } });
    return { .data
        = { { "orderList", list }, { "totalPage", std::to_string((total + qianHePageSize - 1) / qianHePageSize) },
            { "totalCount", std::to_string(total) }, { "startIndex", std::to_string(page) },
            { "orderStatList", stateList }, { "serverTime", DemoFinance::serverTime() } } };
}

DEMO_STORE_ROUTES(qianHe)
{
    store.route("POST", "/zerobuy/api.do", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState& state) {
        auto params = qianHeParameters(call.rawJSON);
        if (!params) {
            Log::warning("Demo store: a QianHe call without a sound envelope was refused");
            return qianHeRefusal("签名错误");
        }
        auto reqType = DemoJson::string(call.rawJSON, "reqType");
        if (reqType == "10000011")
            return qianHeCatalogue(*params, state);
        if (reqType == "10000003") {
            auto product = qianHeProduct(DemoJson::text(*params, "productId"));
            if (!product)
                return qianHeRefusal("该商品已下架");
            return qianHeAnswer(qianHeDetail(*product, DemoJson::text(*params, "skuId"), state));
        }
        if (reqType == "10000004")
            return qianHeOrderTerms(*params, state);
        if (reqType == "10000012") {
            if (DemoJson::text(*params, "districtId") == qianHeNoSaleDistrict)
                return qianHeAnswer({ { "onSaleStatusFlag", "N" },
                    { "noSaleMessage", "很抱歉，该商品暂不支持配送至徐汇区，请更换收货地址或选择其他商品" } });
            return qianHeAnswer({ { "onSaleStatusFlag", "Y" }, { "noSaleMessage", "" } });
        }
        if (reqType == "10000006")
            return qianHeSubmit(*params, call, state);
        if (reqType == "10000008" || reqType == "10000010") {
            auto* order = qianHeOwnOrder(*params, call, state);
            if (!order)
                return qianHeRefusal("订单不存在");
            if (reqType == "10000008")
                return qianHeOrderDetail(*order);
            return qianHeAnswer({ { "resCode", "0000" }, { "resDesc", "成功" }, { "orderStatusList", Json::array() },
                { "statusHistoriesList", order->value("histories", Json::array()) } });
        }
        return qianHeRefusal("暂不支持该业务");
    });
}
