// The demo QianHe service: one endpoint, "/zerobuy/api.do" on the QianHe host. Every call is a raw JSON envelope:
// the parameters encrypted under "encReqInfo", signed over "0002", "reqTime" and that text with the salt of the
// settings, and the operation's code "reqType" in clear beside them. Replies carry their payload encrypted under
// "encResInfo". The catalogue is thirteen goods of the store's shelves, the store's colour and size T-shirt first;
// every product offers three deposit periods whose amounts follow its (SKU's) price.

#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"

#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBTool.h"

#include "platform/core/Decimal.h"
#include "platform/core/Log.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/core/Text.h"

#include <nlohmann/json.hpp>
#include <openssl/crypto.h>

#include <algorithm>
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

// The salt the app signs with: the test one in a test build, unless it speaks to quasi-production.
std::string qianHeSalt()
{
    auto environment = NSUserDefaults::standardUserDefaults()->stringForKey("environment");
    bool quasiProduction = environment && Text::hasPrefix(*environment, "准生产");
    return qianHeSetting(TLBTool::checkTestEnvironment() && !quasiProduction ? "TLMQHPublic.signSalt.test"
                                                                             : "TLMQHPublic.signSalt.production");
}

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
    auto expected = TLBCommonCrypto::md5Encrypt(systemNo + reqTime + encReqInfo + qianHeSalt());
    if (!expected || !qianHeSameText(*expected, DemoJson::string(envelope, "sign")))
        return std::nullopt;
    auto text = TLBCommonCrypto::aesDecrypt(
        encReqInfo, qianHeKey(), TLBCommonCrypto::KeySize::AES128, TLBCommonCrypto::CipherEncoding::Base64);
    auto params = text ? JsonDescription::parse(*text) : std::nullopt;
    if (!params || !params->is_object())
        return std::nullopt;
    return *params;
}

DemoReply qianHeAnswer(const Json& payload)
{
    auto sealed = TLBCommonCrypto::aesEncrypt(
        payload.dump(), qianHeKey(), TLBCommonCrypto::KeySize::AES128, TLBCommonCrypto::CipherEncoding::Base64);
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
    std::string state; // "010" and "040" coming, "020" open, "030" sold out.
    std::vector<std::string> attributes;
    std::vector<QianHeSku> skus;
};

const std::vector<QianHeProduct>& qianHeProducts()
{
    static const std::vector<QianHeProduct> products = [] {
        std::vector<QianHeProduct> list;
        list.push_back({ "P1001", "纯棉休闲T恤", "https://m.tulo.example/pictures/product/P1001-black.png", "020",
            { "颜色", "尺码" },
            { { "1001001", { "黑色", "M" }, "99.00" }, { "1001002", { "黑色", "L" }, "99.00" },
                { "1001003", { "白色", "M" }, "89.00" }, { "1001004", { "白色", "L" }, "89.00" } } });
        static const char* const states[] = { "020", "010", "020", "030", "040", "020" };
        size_t index = 0;
        for (const auto& goods : DemoCatalogue::shelfGoods()) {
            if (list.size() == 13)
                break;
            auto skuID = DemoJson::string(goods.entry, "skuID");
            if (goods.isCategoryOnly || goods.isRecommended || goods.isChannel || skuID.empty())
                continue;
            auto price = DemoCatalogue::moneyText(Decimal::fromString(std::to_string(long(goods.lowestPrice))));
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

std::string qianHeYuan(const Decimal& amount) { return DemoCatalogue::moneyText(amount) + "元"; }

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
            { "periodAndUnit", std::string(period.months) + "个月" }, { "buyMoney", DemoCatalogue::moneyText(deposit) },
            { "buyMoney_column", qianHeYuan(deposit) }, { "bankRate", period.rate },
            { "princeAndInterest", qianHeYuan(deposit) },
            { "proDesc", std::string("存") + period.months + "个月，到期本金全额返还，商品免费拿" } });
    }
    return list;
}

Json qianHeListEntry(const QianHeProduct& product)
{
    const auto& first = product.skus.front();
    auto deposit = Decimal::fromString(first.price) * Decimal::fromInteger(20);
    return { { "proId", "QH" + product.productId }, { "productId", product.productId }, { "skuId", first.skuID },
        { "proNm", product.name }, { "proDesc", "存钱即可千合商品，到期本金全额返还" }, { "proStat", product.state },
        { "mainProImages", Json::array({ product.picture }) }, { "subProImages", Json::array() },
        { "proPrice", first.price }, { "proMinPrice", DemoCatalogue::moneyText(deposit) },
        { "qianheIsEnough", product.state == "020" ? "Y" : "N" }, { "supportBargain", "N" }, { "serverMessage", "" } };
}

Json qianHeDetail(const QianHeProduct& product, const std::string& skuId)
{
    const QianHeSku* sku = &product.skus.front();
    for (const auto& candidate : product.skus)
        if (candidate.skuID == skuId)
            sku = &candidate;
    auto detail = qianHeListEntry(product);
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

DemoReply qianHeCatalogue(const Json& params)
{
    const auto& products = qianHeProducts();
    auto total = static_cast<long long>(products.size());
    auto pages = (total + qianHePageSize - 1) / qianHePageSize;
    auto page = DemoJson::number(params, "startIndex", 1);
    if (page < 1 || DemoJson::text(params, "pageFlag") != "Y")
        return qianHeRefusal("参数错误");
    Json list = Json::array();
    for (auto index = (page - 1) * qianHePageSize; index < std::min(total, page * qianHePageSize); ++index)
        list.push_back(qianHeListEntry(products[static_cast<size_t>(index)]));
    return qianHeAnswer({ { "reqMessageId", "QH" + std::to_string(page) }, { "proList", list },
        { "totalPageCount", std::to_string(pages) }, { "currPageNum", std::to_string(page) },
        { "totalRecordCount", std::to_string(total) }, { "pageSize", std::to_string(qianHePageSize) } });
}

}

DEMO_STORE_ROUTES(qianHe)
{
    store.route("POST", "/zerobuy/api.do", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState&) {
        auto params = qianHeParameters(call.rawJSON);
        if (!params) {
            Log::warning("Demo store: a QianHe call without a sound envelope was refused");
            return qianHeRefusal("签名错误");
        }
        auto reqType = DemoJson::string(call.rawJSON, "reqType");
        if (reqType == "10000011")
            return qianHeCatalogue(*params);
        if (reqType == "10000003") {
            auto product = qianHeProduct(DemoJson::text(*params, "productId"));
            if (!product)
                return qianHeRefusal("该商品已下架");
            return qianHeAnswer(qianHeDetail(*product, DemoJson::text(*params, "skuId")));
        }
        return qianHeRefusal("暂不支持该业务");
    });
}
