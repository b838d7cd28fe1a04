// The demo store's goods pages: one goods for each case the goods page and its bottom bar tell apart, then every
// goods of the catalogue's shelves and the cart's demo lines; their stock and prices, tariff texts, review digests,
// gift check and contract phone numbers. Times of presales and reservations are counted from the store's clock, so
// every run sees them open.

#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoActivitySales.h"
#include "demo/store/routes/DemoAppraise.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoFavourites.h"
#include "demo/store/routes/GroupBuyChannelRoutes.h"
#include "demo/store/routes/DemoOverseas.h"
#include "demo/store/routes/OrderListData.h"
#include "demo/store/routes/DemoPresale.h"
#include "demo/store/routes/DemoQuestions.h"
#include "demo/store/routes/DemoSubsidy.h"
#include "demo/store/routes/RushBuyRoutes.h"

#include "platform/core/Clock.h"
#include "platform/core/Decimal.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <unordered_map>

namespace {

// The gift model id that the demo's gift flow opens goods pages with.
constexpr const char* productDemoGiftModelId = "GM2026";

std::string productPicture(const std::string& name)
{
    return "https://m.tulo.example/pictures/product/" + name + ".png";
}

long long productNowSeconds() { return static_cast<long long>(std::floor(Clock::now())); }

// The shops as the goods page shows them (the catalogue's shops name the marketplace and overseas ones), and below
// the rich goods' inventory and reviews, parsed when a call first asks for them rather than at load: the app holds
// the demo store's code even when it runs against another back end.
const Json& productDemoShops()
{
    static const Json parsed = [] {
        auto shops = Json::parse(R"json({
    "tulo": {"bbcShopId": "", "shopType": 1, "fnShopUrl": "https://m.tulo.example/shop/self.html",
             "isOn": "Y", "shopLevel": "4.9", "productScore": "4.9", "serviceScore": "4.8", "deliverySpeed": "4.9"},
    "bbc": {"shopType": 2, "isOn": "N", "shopLevel": "4.6", "supplierNo": "S80001",
            "productScore": "4.7", "serviceScore": "4.6", "deliverySpeed": "4.5"},
    "haiwai": {"shopType": 2, "isOn": "N", "shopLevel": "4.8",
               "productScore": "4.8", "serviceScore": "4.7", "deliverySpeed": "4.2"}
})json");
        shops["tulo"]["bbcShopName"] = DemoCatalogue::ownShopName();
        for (const auto& shop : DemoCatalogue::shops()) {
            shops[shop.kind]["bbcShopId"] = shop.id;
            shops[shop.kind]["bbcShopName"] = shop.name;
            shops[shop.kind]["bbcShopImgURL"] = DemoCatalogue::shopLogo(shop.id);
        }
        return shops;
    }();
    return parsed;
}

// One goods of the catalogue: its product facts, its SKUs (each with its values and its stock and price fields)
// and the inventory fields every SKU shares.
struct ProductDemoGoods {
    std::string goodsNo;
    std::string name;
    std::string shop { "tulo" }; // A key of productDemoShops(), or "" for goods without a shop.
    std::string state { "N" };
    Json skus = Json::array(); // {"skuID", "values": [...], "price", "item": {...}}; the first is the default.
    Json attributes = Json::array(); // The sales attribute names, in the order of each SKU's "values".
    Json inventory = Json::object(); // Shared "data" of the inventory reply; "itemInfo" is merged per SKU.
    Json appraise = nullptr; // The review digest; null: a small digest without photos.
    std::string picture {}; // The picture of every SKU; empty: the goods' own picture by its number.
};

Json productSku(const std::string& skuID, Json values, const std::string& price, Json item = Json::object())
{
    return { { "skuID", skuID }, { "values", std::move(values) }, { "price", price }, { "item", std::move(item) } };
}

// A SKU's own name, as the store sells it: the goods' name followed by the values that tell its SKUs apart
// ("云桥 白色手机配件 2代 白色 高配版"). Its goods page, the cart, the fill order and the orders name it so.
std::string productSkuName(const ProductDemoGoods& product, const Json& sku)
{
    auto name = product.name;
    for (const auto& value : sku.value("values", Json::array()))
        if (value.is_string() && !value.get<std::string>().empty())
            name += " " + value.get<std::string>();
    return name;
}

Json productPresale()
{
    // Booking closes two days after now, when the balance of an order booked now can be paid; the steps lower the
    // price as more people book.
    return {
        { "presellId", DemoPresale::presellId },
        { "prePrice", DemoPresale::price },
        { "preState", "1" },
        { "deposit", DemoPresale::depositEach },
        { "preSellNum", DemoPresale::earlierBookings },
        { "residueStartDate", (productNowSeconds() + DemoPresale::bookingSeconds) * 1000 },
        { "presellPriceStep", DemoPresale::priceSteps(DemoPresale::earlierBookings) },
    };
}

// A reservation of a goods at its SKU's price, which the cart takes it at once the rush opens.
Json productReservation(long long state, const std::string& price)
{
    auto now = productNowSeconds();
    Json reserve = { { "reserveState", state }, { "userReserveState", 0 }, { "reservePrice", price },
        { "reservePriceDesc", "￥" + price }, { "reserveRushBuyServerDate", now } };
    switch (state) {
    case 1:
        reserve["reserveDelayEndTime"] = now + 3600;
        reserve["rushBuyDelayEndTime"] = now + 7200;
        break;
    case 2:
        reserve["reserveDelayEndTime"] = now - 3600;
        reserve["rushBuyDelayEndTime"] = now + 3600;
        break;
    case 3:
        reserve["reserveDelayEndTime"] = now - 7200;
        reserve["rushBuyDelayEndTime"] = now - 3600;
        break;
    default:
        reserve["reserveDelayEndTime"] = now + 86400;
        reserve["rushBuyDelayEndTime"] = now + 2 * 86400;
        break;
    }
    return reserve;
}

// The reservation of a SKU on the store's clock: its phases count from the reservation's one start, which its list
// counts from too, each as far from it as the goods' own reservation places it from its making; one the member booked
// is the member's, and bought once the member's order holds its piece.
Json productReservationNow(const Json& reserve, const std::string& skuID, const std::string& user, DemoState& state)
{
    auto made = DemoJson::integer(reserve, "reserveRushBuyServerDate", 0LL);
    auto start = RushBuyDemo::reservationStart(skuID, state);
    auto placed = reserve;
    for (const char* key : { "reserveDelayEndTime", "rushBuyDelayEndTime" })
        placed[key] = start + DemoJson::integer(reserve, key, made) - made;
    auto now = productNowSeconds();
    placed["reserveRushBuyServerDate"] = now;
    // Its phase by the clock, as its list shows it: reserving, then the rush, then ended (a reservation made before
    // its phases, 999, is reserving as soon as its list offers it).
    if (DemoJson::integer(reserve, "reserveState", 0LL) >= 1)
        placed["reserveState"] = now < DemoJson::integer(placed, "reserveDelayEndTime", 0LL) ? 1
            : now < DemoJson::integer(placed, "rushBuyDelayEndTime", 0LL)                    ? 2
                                                                                             : 3;
    placed["userReserveState"] = !RushBuyDemo::reservationIsTheMembers(user, skuID, state) ? 0
        : RushBuyDemo::reservationOrder(user, skuID, state).empty()                       ? 1
                                                                                          : 2;
    return placed;
}

const Json& productRichInventory()
{
    static const Json parsed = [] {
        auto inventory = Json::parse(R"json({
    "featureInfo": {
        "pEntryUrl": "https://m.tulo.example/tradein.html",
        "feaInfoList": [{"feaType": 1, "feaDesc": "旧机最高抵800元"}, {"feaType": 2, "feaDesc": "千合分期 0 利率"},
                        {"feaType": 3, "feaDesc": "延保服务，买贵必赔"}],
        "warrantyList": [
            {"displayName": "延保一年", "warrantyProId": "W1", "warrantySkuId": "WS1", "warrantyYears": "1", "price": "199.00", "type": 1},
            {"displayName": "延保两年", "warrantyProId": "W2", "warrantySkuId": "WS2", "warrantyYears": "2", "price": "299.00", "type": 0}
        ]
    },
    "promotionBundle": {"pid": "B2026", "suits": [
        {"productID": "A92001", "skuID": "9200001", "name": "高清HDMI线 1.5米 搭配装", "matchprice": "9.90",
         "matchpriceDesc": "￥9.90", "savePrice": "10.00", "savePriceDesc": "￥10.00", "pictureOf": "A91001"},
        {"productID": "A92002", "skuID": "9200002", "name": "电视挂架 搭配装", "matchprice": "19.90",
         "matchpriceDesc": "￥19.90", "savePrice": "9.10", "savePriceDesc": "￥9.10", "pictureOf": "A91002"},
        {"productID": "A92003", "skuID": "9200003", "name": "屏幕清洁套装 搭配装", "matchprice": "5.90",
         "matchpriceDesc": "￥5.90", "savePrice": "4.00", "savePriceDesc": "￥4.00", "pictureOf": "A91003"}
    ]},
    "extras": {"quickBuy": "Y"}
})json");
        // Each goods of the bundle, a goods of its own sold at the bundle's price, shows the picture of the goods it is
        // a set of.
        for (auto& suit : inventory["promotionBundle"]["suits"]) {
            suit["imgUrl"] = productPicture(DemoJson::string(suit, "pictureOf"));
            suit.erase("pictureOf");
        }
        return inventory;
    }();
    return parsed;
}

const Json& productPhotoAppraise()
{
    static const Json parsed = Json::parse(R"json({
    "appraiseNum": 1280, "goodAppraiseNum": 98, "showPicNum": 2, "questionNum": 36,
    "newestGoodAppraise": {"userName": "t***3", "appraiseSummary": "画面清晰，安装师傅很专业。", "appraiseGrade": 5,
                           "gradeName": "金卡会员", "goodsAttr": "55英寸"},
    "showPictureList": [
        {"userName": "l***9", "appraiseSummary": "很满意", "appraiseGrade": "5", "goodsAttr": "55英寸",
         "imageUrl": ["https://m.tulo.example/pictures/product/review-tv1.png", "https://m.tulo.example/pictures/product/review-tv2.png"], "imageCount": 2},
        {"userName": "w***1", "appraiseSummary": "物流很快", "appraiseGrade": "4", "goodsAttr": "55英寸",
         "imageUrl": ["https://m.tulo.example/pictures/product/review-tv1.png"], "imageCount": 1}
    ]
})json");
    return parsed;
}

// The goods page's own goods, apart from the shelves': the shelves read their prices (`goodsPageSkus`).
std::vector<ProductDemoGoods> makeProductOwnGoods()
{
    std::vector<ProductDemoGoods> goods;
    // Self-run clothing in two colours and three sizes; white XL is not made.
    goods.push_back({ .goodsNo = "P1001",
        .name = "纯棉休闲T恤",
        .skus = Json::array({ productSku("1001001", { "黑色", "M" }, "99.00", { { "stockNum", 50 } }),
            productSku("1001002", { "黑色", "L" }, "99.00", { { "stockNum", 2 }, { "stockNumDesc", "仅剩2件" } }),
            productSku("1001003", { "黑色", "XL" }, "99.00", { { "onSale", "N" } }),
            productSku("1001004", { "白色", "M" }, "89.00", { { "stockState", "N" }, { "stockStateDesc", "无货" } }),
            productSku("1001005", { "白色", "L" }, "89.00") }),
        .attributes = { "颜色", "尺码" },
        // Its consultations are the demo's (GoodsQuestionRoutes).
        .appraise = Json { { "appraiseNum", 3 }, { "goodAppraiseNum", 100 }, { "questionNum", 14 },
            { "newestGoodAppraise",
                { { "userName", "m***7" }, { "appraiseSummary", "不错，值得购买。" }, { "appraiseGrade", 5 } } } } });
    goods.push_back({ .goodsNo = "P1002",
        .name = "降噪蓝牙耳机",
        .shop = "bbc",
        .skus = Json::array({ productSku("1002001", Json::array(), "499.00") }) });
    goods.push_back({ .goodsNo = "P1003",
        .name = "已下架的电饭煲",
        .state = "Y",
        .skus = Json::array({ productSku("1003001", Json::array(), "299.00") }),
        .appraise = Json::object() });
    goods.push_back({ .goodsNo = "P1004", .name = "无规格的礼品包装" });
    goods.push_back({ .goodsNo = "P1005",
        .name = "进口婴儿奶粉 800g",
        .shop = "haiwai",
        .skus = Json::array({ productSku("1005001", Json::array(), "238.00", { { "goodsType", 28 } }) }) });
    goods.push_back({ .goodsNo = "P1006",
        .name = "新款笔记本电脑 预售",
        .skus
        = Json::array({ productSku("1006001", Json::array(), "2299.00", { { "preSellInfo", productPresale() } }) }) });
    // The phones reserved for a rush, one in each phase of its reservation, each a model of its own.
    const std::pair<long long, const char*> reserved[]
        = { { 1, "新款智能手机 预约抢购" }, { 2, "新款智能手机 疾风版 预约抢购" },
              { 3, "新款智能手机 青春版 预约抢购" }, { 999, "新款智能手机 典藏版 预约抢购" } };
    for (auto [state, name] : reserved) {
        auto number = "P107" + std::to_string(state % 10);
        goods.push_back({ .goodsNo = number,
            .name = name,
            .skus = Json::array({ productSku(number.substr(1) + "001", Json::array(), "2599.00",
                { { "reserveInfo", productReservation(state, "2599.00") } }) }) });
    }
    goods.push_back({ .goodsNo = "P1008",
        .name = "合约机 4G 套餐版",
        .skus = Json::array({ productSku("1008001", Json::array(), "1999.00",
            { { "teleId", "TP2026" }, { "teleInfo", "月租58元，含通话500分钟" } }) }) });
    goods.push_back({ .goodsNo = "P1009",
        .name = "实体礼品卡 500元",
        .skus = Json::array({ productSku("1009001", Json::array(), "500.00", { { "goodsType", 103 } }) }) });
    goods.push_back({ .goodsNo = "P1010",
        .name = "电子礼品卡 200元",
        .skus = Json::array({ productSku("1010001", Json::array(), "200.00", { { "goodsType", 104 } }) }) });
    goods.push_back({ .goodsNo = "P1011",
        .name = "65英寸4K智能电视",
        .skus = Json::array({ productSku("1011001", Json::array(), "4999.00") }),
        .inventory = productRichInventory(),
        .appraise = productPhotoAppraise() });
    // The subsidy row names the subsidy the fill order takes off one piece at its price.
    constexpr const char* subsidyGoodsPrice = "3299.00";
    goods.push_back({ .goodsNo = "P1012",
        .name = "一级能效变频空调",
        .skus = Json::array({ productSku("1012001", Json::array(), subsidyGoodsPrice) }),
        .inventory = { { "extras",
            { { "quickBuy", "Y" },
                { "subsidyInfo",
                    { { "isBuTie", "Y" }, { "buTieDesc", DemoSubsidy::goodsPageText(subsidyGoodsPrice) },
                        { "buTieUrl", "https://m.tulo.example/butie.html" } } } } } } });
    // The two other earphones the scanner finds by the earphone's bar code.
    goods.push_back({ .goodsNo = "P1013",
        .name = "无线降噪耳机",
        .shop = "bbc",
        .skus = Json::array({ productSku("1013001", Json::array(), "599.00") }) });
    goods.push_back({ .goodsNo = "P1014",
        .name = "运动蓝牙耳机",
        .skus = Json::array({ productSku("1014001", Json::array(), "199.00") }) });
    // The small goods that count towards the promotions, one SKU each.
    for (const auto& addOn : DemoCatalogue::couDanCatalogueGoods()) {
        goods.push_back({ .goodsNo = addOn["goodsNo"].get<std::string>(),
            .name = addOn["name"].get<std::string>(),
            .shop = addOn["shop"].get<std::string>(),
            .skus = Json::array(
                { productSku(addOn["skuID"].get<std::string>(), Json::array(), addOn["price"].get<std::string>()) }) });
    }
    return goods;
}

const std::vector<ProductDemoGoods>& productOwnGoods()
{
    // Made once per process; the times in it are relative to the clock when the first call comes.
    static const auto own = makeProductOwnGoods();
    return own;
}

std::vector<ProductDemoGoods> makeProductDemoCatalogue()
{
    auto goods = productOwnGoods();
    auto isKnown = [&goods](const std::string& goodsNo) {
        return std::any_of(
            goods.begin(), goods.end(), [&](const ProductDemoGoods& each) { return each.goodsNo == goodsNo; });
    };
    // The goods of the shelves, which the lists show.
    for (const auto& shelf : DemoCatalogue::shelfGoods()) {
        auto goodsNo = DemoJson::string(shelf.entry, shelf.isRecommended ? "pid" : "goodsNo");
        if (isKnown(goodsNo))
            continue;
        ProductDemoGoods product { .goodsNo = goodsNo,
            .name = DemoJson::string(shelf.entry, shelf.isRecommended ? "pn" : "goodsName"),
            .shop = shelf.shop,
            .attributes = shelf.attributes,
            .picture = DemoJson::string(shelf.entry, shelf.isRecommended ? "iurl" : "productImgURL") };
        for (const auto& sku : shelf.skus) {
            Json item = shelf.inStock ? Json::object() : Json { { "stockState", "N" }, { "stockStateDesc", "无货" } };
            if (shelf.isOverseas)
                item["goodsType"] = 28;
            product.skus.push_back(productSku(sku["skuID"], sku["values"], sku["price"], std::move(item)));
        }
        product.appraise = Json { { "appraiseNum", shelf.reviews }, { "goodAppraiseNum", 96 } };
        goods.push_back(std::move(product));
    }
    // The cart's own demo lines, which the cart opens on the goods page.
    for (const auto& line : DemoCatalogue::cartDemoLines()) {
        auto goodsNo = DemoJson::string(line, "goodsNo");
        if (isKnown(goodsNo))
            continue;
        Json values = Json::array();
        Json attributes = Json::array();
        for (const auto& attribute : line.value("line", Json::object()).value("attributes", Json::array())) {
            attributes.push_back(attribute.value("name", ""));
            values.push_back(attribute.value("value", ""));
        }
        // A line reserved for a rush that has started is a rush-buy on its goods page too, reserved by the member.
        Json item = Json::object();
        if (line.value("line", Json::object()).value("reserveState", "") == "qianggou") {
            auto reserve = productReservation(2, DemoJson::string(line, "price"));
            reserve["userReserveState"] = 1;
            item["reserveInfo"] = reserve;
        }
        goods.push_back({ .goodsNo = goodsNo,
            .name = DemoJson::string(line, "skuName"),
            .shop = DemoJson::string(line, "shop"),
            .skus = Json::array({ productSku(line["skuID"], values, line["price"], std::move(item)) }),
            .attributes = attributes });
    }
    // The goods the cart offers with its lines, which orders of them hold too: the exchange-buy goods at the price
    // their promotion offers them at, and a line's accessories at theirs.
    Json offered = DemoCatalogue::cartExchangeGoods();
    for (const auto& line : DemoCatalogue::cartDemoLines()) {
        for (const auto& accessory : line.value("line", Json::object()).value("peijianGoodsList", Json::array()))
            offered.push_back({ { "goodsNo", accessory.value("goodsNo", "") },
                { "skuID", accessory.value("skuID", "") }, { "skuName", accessory.value("skuName", "") },
                { "price", accessory.value("originalPrice", "") }, { "shop", "tulo" } });
    }
    // The goods of the bundles, at the bundle's price, show the picture of the goods they are sets of.
    for (auto& bundled : DemoCatalogue::productBundleGoods())
        offered.push_back(std::move(bundled));
    for (const auto& more : offered) {
        auto goodsNo = DemoJson::string(more, "goodsNo");
        if (goodsNo.empty() || isKnown(goodsNo))
            continue;
        goods.push_back({ .goodsNo = goodsNo,
            .name = DemoJson::string(more, "skuName"),
            .shop = DemoJson::string(more, "shop"),
            .skus = Json::array({ productSku(more["skuID"], Json::array(), more["price"]) }),
            .picture = DemoJson::string(more, "picture") });
    }
    return goods;
}

const std::vector<ProductDemoGoods>& productDemoCatalogue()
{
    // Made once per process; the times in it are relative to the clock when the first call comes.
    static const auto catalogue = makeProductDemoCatalogue();
    return catalogue;
}

const ProductDemoGoods* productDemoGoods(const std::string& goodsNo)
{
    // The fixed catalogue indexed once, the first goods of a number kept as a search from the front would find it.
    static const auto byNumber = [] {
        std::unordered_map<std::string, const ProductDemoGoods*> index;
        for (const auto& goods : productDemoCatalogue())
            index.try_emplace(goods.goodsNo, &goods);
        return index;
    }();
    auto found = byNumber.find(goodsNo);
    return found == byNumber.end() ? nullptr : found->second;
}

// The SKU of that ID in the fixed catalogue, the first of it as a search from the front would find; null for none.
// Asked of the goods of every cart reply (their refusals and reservations): the catalogue is indexed once.
const Json* productCatalogueSku(const std::string& skuID)
{
    static const auto bySku = [] {
        std::unordered_map<std::string, const Json*> index;
        for (const auto& product : productDemoCatalogue())
            for (const auto& sku : product.skus)
                if (sku.contains("skuID") && sku["skuID"].is_string())
                    index.try_emplace(sku["skuID"].get<std::string>(), &sku);
        return index;
    }();
    auto found = bySku.find(skuID);
    return found == bySku.end() ? nullptr : found->second;
}

// The SKU asked for, else the goods' first; null for goods without SKUs.
const Json* productDemoSku(const ProductDemoGoods& goods, const std::string& skuID)
{
    for (const auto& sku : goods.skus) {
        if (sku["skuID"] == skuID)
            return &sku;
    }
    return goods.skus.empty() ? nullptr : &goods.skus[0];
}

std::string productPictureOf(const ProductDemoGoods& goods, const Json& sku)
{
    if (!goods.picture.empty())
        return goods.picture;
    if (goods.goodsNo == "P1001")
        return productPicture(sku["values"][0] == "黑色" ? "P1001-black" : "P1001-white");
    return productPicture(goods.goodsNo);
}

Json productShowData(const ProductDemoGoods& goods, const std::string& skuID, DemoState& state)
{
    const auto* current = productDemoSku(goods, skuID);
    // A goods the lists show names the category that lists it, its sub-category the last level; any other names none.
    const auto* listed = DemoCatalogue::listedGoods(goods.goodsNo);
    std::string firstId = listed ? listed->catId : "";
    std::string lastId = listed ? listed->subCatId : "";
    // The goods' brand as its details and the brand coupons name it; a goods of no brand is the store's own label's.
    const auto* brand = DemoCatalogue::brandOf(goods.goodsNo, current ? DemoJson::string(*current, "skuID") : "");
    Json data = { { "itemInfo",
        { { "goodsName", goods.name }, { "goodsNo", goods.goodsNo }, { "skuID", current ? (*current)["skuID"] : "" },
            { "brandName", brand ? brand->name : "Tulo优选" }, { "brandId", brand ? brand->id : "BR01" },
            { "firstCategoryName", DemoCatalogue::categoryName(firstId) },
            { "secondCategoryName", DemoCatalogue::categoryName(lastId) },
            { "thirdCategoryName", DemoCatalogue::categoryName(lastId) }, { "firstCategoryId", firstId },
            { "secondCategoryId", lastId }, { "thirdCategoryID", lastId }, { "state", goods.state },
            { "isBbc", goods.shop == "tulo" || goods.shop.empty() ? "N" : "Y" } } } };
    if (!goods.shop.empty()) {
        data["bbcShopInfo"] = productDemoShops()[goods.shop];
        // The count of goods its shop's lists show, and its followers as the favourite shops list counts them.
        if (goods.shop == "bbc") {
            auto shopId = DemoJson::string(data["bbcShopInfo"], "bbcShopId");
            data["bbcShopInfo"]["shopGoodsNum"] = std::to_string(DemoCatalogue::shopGoods(shopId).size());
            data["bbcShopInfo"]["shopHeat"] = std::to_string(DemoFavourites::shopFollowersOf(state, shopId));
        }
    }
    if (goods.skus.empty())
        return data;
    data["skuList"] = Json::array();
    for (const auto& sku : goods.skus) {
        Json attributes = Json::array();
        for (size_t i = 0; i < sku["values"].size() && i < goods.attributes.size(); ++i)
            attributes.push_back({ { "saName", goods.attributes[i] }, { "saValue", sku["values"][i] } });
        auto picture = productPictureOf(goods, sku);
        data["skuList"].push_back({ { "skuID", sku["skuID"] }, { "skuName", productSkuName(goods, sku) },
            { "onSale", sku["item"].value("onSale", "Y") }, { "goodsImgUrlList", Json::array({ picture, picture }) },
            { "attributeList", std::move(attributes) } });
    }
    data["salesPropertyList"] = Json::array();
    for (size_t i = 0; i < goods.attributes.size(); ++i) {
        Json values = Json::array();
        for (const auto& sku : goods.skus) {
            const auto& value = sku["values"][i];
            bool seen = std::any_of(values.begin(), values.end(), [&](const Json& v) { return v["title"] == value; });
            if (!seen)
                values.push_back({ { "title", value }, { "target", (*current)["values"][i] == value ? "Y" : "N" } });
        }
        data["salesPropertyList"].push_back({ { "attrName", goods.attributes[i] },
            { "attrID", "AT" + std::to_string(i + 1) }, { "attrList", values } });
    }
    return data;
}

// The promotions of the store's one set that the SKU's goods carries, as its page lists them; none for a goods the
// cart does not sell.
Json productPromotions(const Json& sku)
{
    const auto* sold = DemoCatalogue::cartGoodsOfSku(DemoJson::text(sku, "skuID"));
    return DemoCatalogue::promotionList(
        sold ? DemoCatalogue::promotionsOf(*sold) : std::vector<const DemoCatalogue::Promotion*> {});
}

Json productInventoryData(const ProductDemoGoods& goods, const Json& sku)
{
    auto data = goods.inventory;
    data["promList"] = productPromotions(sku);
    Json item = { { "cpsUrl", "https://m.tulo.example/product/" + goods.goodsNo + ".html" },
        { "goodsNo", goods.goodsNo }, { "skuID", sku["skuID"] }, { "goodsType", 0 }, { "stockNum", 200 },
        { "stockState", "Y" }, { "stockStateDesc", "有货" }, { "goodsMaxCount", 5 }, { "skuPrice", sku["price"] },
        { "skuPriceDesc", "￥" + sku["price"].get<std::string>() }, { "skuPriceType", 0 }, { "istlp", "N" } };
    item.update(sku["item"]);
    item.erase("onSale");
    // A SKU the store has none of has no pieces either; an activity that sells it sells from its own allotment, which
    // its own stock route answers.
    if (DemoJson::text(item, "stockState") == "N")
        item["stockNum"] = 0;
    data["itemInfo"] = item;
    if (!data.contains("expressInfo")) {
        // One piece of the store's own goods is sent at the store's one freight rule, which the fill order charges; a
        // marketplace shop's delivery costs nothing until the fill order's delivery screen chooses one.
        auto fee = goods.shop.empty() || goods.shop == "tulo"
            ? DemoCatalogue::freightOf(Decimal::fromString(DemoJson::text(sku, "price")))
            : Decimal::fromInteger(0);
        // An overseas goods is paid online only, as its checkout takes it, and is not returned without a reason, as
        // its fill order says.
        bool isOverseas = goods.shop == "haiwai";
        Json services = Json::array();
        if (!isOverseas)
            services.push_back({ { "serviceType", 0 }, { "serviceName", "货到付款" }, { "serviceSort", 1 } });
        services.push_back(isOverseas
                ? Json { { "serviceType", 7 }, { "serviceName", "不支持7天无理由退货" }, { "serviceSort", 1 } }
                : Json { { "serviceType", 6 }, { "serviceName", "七天无理由退换" }, { "serviceSort", 1 } });
        data["expressInfo"] = { { "fee", DemoCatalogue::moneyText(fee) }, { "feeDesc", "满99元免运费" },
            { "freightUH", "今日22点前下单" }, { "freightLH", "明日送达" }, { "supportService", services } };
        // A marketplace shop sends free unless its own delivery is chosen at the checkout, whatever the amount.
        // It sends them itself, and its fill order's delivery names no day: nor does its page, which says who sends.
        if (!isOverseas && !goods.shop.empty() && goods.shop != "tulo") {
            data["expressInfo"]["feeDesc"] = GroupBuyChannelDemo::shopDeliveryWords;
            data["expressInfo"]["freightUH"] = "";
            data["expressInfo"]["freightLH"]
                = "由" + DemoJson::text(productDemoShops().value(goods.shop, Json::object()), "bbcShopName") + "发货";
        }
        // An overseas goods leaves from the bonded warehouse free of charge unless direct mail is chosen at its
        // checkout, and takes days, not the next day.
        if (isOverseas) {
            data["expressInfo"]["feeDesc"] = std::string(DemoOverseas::bondedName) + "免运费；选" + DemoOverseas::directName
                + "运费" + DemoOverseas::directFreight + "元";
            data["expressInfo"]["freightUH"] = "";
            data["expressInfo"]["freightLH"] = DemoOverseas::arrivalTime;
        }
    }
    return data;
}

std::string productBodyText(const Json& body, const char* key)
{
    return body.is_object() && body.contains(key) && body[key].is_string() ? body[key].get<std::string>() : "";
}

Json productTeleNumbers()
{
    Json numbers = Json::array();
    for (int i = 0; i < 40; ++i) {
        auto tail = std::to_string(1000 + i * 37 % 9000);
        numbers.push_back("1860123" + std::string(4 - tail.size(), '0') + tail);
    }
    return numbers;
}

}

namespace DemoCatalogue {

bool isOfferedTeleNumber(const std::string& number)
{
    const auto numbers = productTeleNumbers();
    return std::find(numbers.begin(), numbers.end(), Json(number)) != numbers.end();
}

Json goodsPageReservation(const std::string& skuID, const std::string& user, DemoState& state)
{
    const auto* sku = productCatalogueSku(skuID);
    if (!sku)
        return nullptr;
    const auto& reserve = (*sku)["item"].value("reserveInfo", Json());
    return reserve.is_object() ? productReservationNow(reserve, skuID, user, state) : Json();
}

bool isPresaleSku(const std::string& skuID)
{
    const auto* sku = productCatalogueSku(skuID);
    if (!sku)
        return false;
    const auto& presale = (*sku)["item"].value("preSellInfo", Json());
    return presale.is_object() && !DemoJson::text(presale, "presellId").empty();
}

namespace {

// The pieces of the SKU the member holds: its cart's line (selected or not) and its orders that were not cancelled,
// paid or still to pay.
long long cartMemberPieces(const std::string& skuID, DemoState& state, const std::string& user)
{
    // The cart as its own screens show it: a first look fills a new cart, as it would have on the cart's page.
    cartSelectedOrdinaryLines(user, state);
    long long pieces = 0;
    const auto& users = state.section("cart").value("users", Json::object());
    Json lines = users.is_object() && users.contains(user) && users[user].is_object()
        ? users[user].value("lines", Json::array())
        : Json::array();
    for (const auto& line : JsonShape::arrayOrEmpty(lines))
        if (DemoJson::text(line, "skuID") == skuID)
            pieces += DemoJson::integer(line, "count", 0LL);
    // Copied first: whether an order is cancelled is read through the order lists, which may bring it up to date.
    auto orders = state.section("orders").value(user, Json::array());
    DemoCall owner;
    owner.user = user;
    for (const auto& order : JsonShape::arrayOrEmpty(orders)) {
        long long ordered = 0;
        for (const auto& line : order.value("goods", Json::array()))
            if (DemoJson::text(line, "skuID") == skuID)
                ordered += std::max(1LL, DemoJson::integer(line, "goodsCount", 1LL));
        if (ordered > 0 && !DemoOrderList::isCancelled(owner, state, DemoJson::string(order, "orderId")))
            pieces += ordered;
    }
    return pieces;
}

}

std::optional<std::string> cartRefusal(
    const std::string& skuID, DemoState& state, const std::string& user, long long adding)
{
    const auto* found = productCatalogueSku(skuID);
    if (!found)
        return std::nullopt;
    const auto& sku = *found;
    // A presale goods is bought only by its deposit then its balance, at the presale's price its pages show;
    // its goods page offers the booking alone.
    if (isPresaleSku(skuID))
        return std::string("预售商品请在商品页支付定金预定");
    // What a goods page says is out of stock (its own goods' and the shelves' 无货) is not sold outside an
    // activity's own allotment.
    if (DemoJson::text(sku["item"], "stockState") == "N")
        return std::string("该商品暂时无货");
    const auto& reserve = sku["item"].value("reserveInfo", Json());
    if (!reserve.is_object())
        return std::nullopt;
    // The rush opens when the reservation phase ends, on the app's clock (its own countdown is to its end), and
    // sells to the members who reserved it until it ends, as its goods page offers it.
    auto placed = productReservationNow(reserve, skuID, user, state);
    auto now = productNowSeconds();
    if (now < DemoJson::integer(placed, "reserveDelayEndTime", 0LL))
        return std::string("预约成功，开抢后可购买");
    if (now >= DemoJson::integer(placed, "rushBuyDelayEndTime", 0LL))
        return std::nullopt;
    if (!RushBuyDemo::reservationIsTheMembers(user, skuID, state))
        return std::string("您没有预约过此商品，不能购买");
    // Its rush sells each member who reserved it the pieces its rules allow, whichever road asks; a
    // cancelled order gives its pieces back.
    return DemoActivitySales::refusal(std::numeric_limits<long long>::max(), adding,
        RushBuyDemo::reservationPersonLimit, cartMemberPieces(skuID, state, user));
}

// The price the goods page shows of the SKU: the presale's own while the goods is on presale, else the SKU's.
Json productShownPrice(const Json& sku)
{
    auto presale = DemoJson::string(sku["item"].value("preSellInfo", Json::object()), "prePrice");
    return presale.empty() ? sku["price"] : Json(presale);
}

Json goodsPageSkus(const std::string& goodsNo)
{
    Json skus = Json::array();
    for (const auto& product : productOwnGoods()) {
        if (product.goodsNo != goodsNo)
            continue;
        for (const auto& sku : product.skus) {
            const auto& item = sku["item"];
            bool isSellable = item.value("onSale", "Y") != "N" && item.value("stockState", "Y") != "N";
            Json attributes = Json::array();
            const auto& values = sku.value("values", Json::array());
            for (size_t index = 0; index < values.size() && index < product.attributes.size(); ++index)
                attributes.push_back({ { "name", product.attributes[index] }, { "value", values[index] } });
            skus.push_back({ { "skuID", sku["skuID"] }, { "name", product.name }, { "price", sku["price"] },
                { "shownPrice", productShownPrice(sku) }, { "isSellable", isSellable }, { "attributes", attributes } });
        }
    }
    return skus;
}

std::string goodsPageShopId(const std::string& goodsNo)
{
    for (const auto& product : productDemoCatalogue()) {
        if (product.goodsNo == goodsNo)
            return product.shop.empty() ? std::string()
                                        : DemoJson::string(productDemoShops()[product.shop], "bbcShopId");
    }
    return {};
}

std::string goodsPageName(const std::string& goodsNo)
{
    const auto* goods = productDemoGoods(goodsNo);
    return goods ? goods->name : std::string();
}

namespace {

// What the goods page shows of a SKU, made anew (goodsPageSku keeps it).
Json makeGoodsPageSku(const std::string& goodsNo, const std::string& skuID)
{
    const auto* goods = productDemoGoods(goodsNo);
    if (!goods)
        return nullptr;
    for (const auto& sku : goods->skus) {
        if (sku["skuID"] != skuID)
            continue;
        const auto& item = sku["item"];
        auto goodsType = DemoJson::text(item, "goodsType");
        auto promList = productPromotions(sku);
        Json promotions = Json::array();
        for (const auto& promotion : promList)
            promotions.push_back(DemoJson::text(promotion, "promLabel"));
        return { { "goodsNo", goodsNo }, { "skuID", skuID }, { "name", goods->name }, { "price", sku["price"] },
            { "shownPrice", productShownPrice(sku) }, { "picture", productPictureOf(*goods, sku) },
            { "shop", goods->shop },
            { "isOnSale", goods->state == "Y" || item.value("onSale", "Y") == "N" ? "N" : "Y" },
            { "isAvailable", item.value("stockState", "Y") == "N" ? "N" : "Y" },
            { "goodsType", goodsType.empty() ? "0" : goodsType }, { "teleId", DemoJson::text(item, "teleId") },
            { "teleInfo", DemoJson::text(item, "teleInfo") },
            { "hasSubsidy",
                goods->inventory.value(Json::json_pointer("/extras/subsidyInfo/isBuTie"), Json()) == "Y" ? "Y" : "N" },
            { "promotions", std::move(promotions) }, { "promList", std::move(promList) } };
    }
    return nullptr;
}

}

const Json& goodsPageSku(const std::string& goodsNo, const std::string& skuID)
{
    // Asked of nearly every goods of nearly every reply, and of the same few goods again and again; it reads the
    // fixed catalogue alone (no state, no clock), so each answer is made once per process and kept. A SKU the goods
    // page does not sell is not kept: a call may name any.
    struct Kept {
        std::mutex mutex;
        std::map<std::pair<std::string, std::string>, Json> answers; // Guarded by mutex; its nodes never move.
    };
    static auto* kept = new Kept;
    std::pair<std::string, std::string> key { goodsNo, skuID };
    {
        std::lock_guard lock(kept->mutex);
        if (auto found = kept->answers.find(key); found != kept->answers.end())
            return found->second;
    }
    static const Json none;
    auto made = makeGoodsPageSku(goodsNo, skuID);
    if (made.is_null())
        return none;
    std::lock_guard lock(kept->mutex);
    return kept->answers.try_emplace(std::move(key), std::move(made)).first->second;
}

Json productCartGoods()
{
    Json goods = Json::array();
    // The goods of the bundles the cart knows as such (productBundleGoods), sold only with theirs.
    const auto bundled = productBundleGoods();
    for (const auto& product : productDemoCatalogue()) {
        if (product.state == "Y" || product.shop.empty()
            || std::any_of(bundled.begin(), bundled.end(),
                [&product](const Json& each) { return DemoJson::text(each, "goodsNo") == product.goodsNo; }))
            continue;
        for (const auto& sku : product.skus) {
            Json entry = { { "skuID", sku["skuID"] }, { "goodsNo", product.goodsNo },
                { "skuName", productSkuName(product, sku) }, { "goodsName", product.name }, { "price", sku["price"] },
                { "shop", product.shop }, { "picture", productPictureOf(product, sku) } };
            if (product.shop == "haiwai")
                entry["appliedRate"] = DemoOverseas::defaultRate;
            if (sku["item"].value("onSale", "Y") == "N")
                entry["refuse"] = "该商品已下架，无法加入购物车";
            // The warranties its page offers, its cart line offers too, at the same prices.
            Json warranties = Json::array();
            for (const auto& warranty :
                product.inventory.value("featureInfo", Json::object()).value("warrantyList", Json::array()))
                warranties.push_back({ { "commerceItemId", "" }, { "warrantyType", DemoJson::text(warranty, "type") },
                    { "displayName", warranty["displayName"] }, { "warrantyProId", warranty["warrantyProId"] },
                    { "warrantySkuId", warranty["warrantySkuId"] }, { "warrantyQuantity", "1" }, { "selected", "N" },
                    { "price", warranty["price"] } });
            if (!warranties.empty())
                entry["line"] = { { "hasBuyWarranty", "Y" }, { "canSelectWarrantyInfos", std::move(warranties) } };
            goods.push_back(std::move(entry));
        }
    }
    return goods;
}

Json productBundleGoods()
{
    Json goods = Json::array();
    for (const auto& product : productOwnGoods()) {
        const auto bundle = product.inventory.value("promotionBundle", Json::object());
        for (const auto& suit : bundle.value("suits", Json::array()))
            goods.push_back({ { "skuID", suit["skuID"] }, { "goodsNo", suit["productID"] }, { "skuName", suit["name"] },
                { "price", suit["matchprice"] }, { "shop", product.shop }, { "picture", suit["imgUrl"] },
                { "group", "own-" + product.goodsNo }, { "bundleOf", bundle["pid"] }, { "bundleWith", product.goodsNo },
                { "line", { { "canModify", "N" } } } });
    }
    return goods;
}
}

DEMO_STORE_ROUTES(product)
{
    store.route("POST", "/mobile/product/newProductShow.jsp", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState& state) {
            auto body = call.body();
            const auto* goods = productDemoGoods(productBodyText(body, "goodsNo"));
            if (!goods)
                return DemoReply::failure("商品不存在");
            return DemoReply::json(
                { { "isSuccess", "Y" }, { "data", productShowData(*goods, productBodyText(body, "skuID"), state) } });
        });
    store.route("POST", "/mobile/product/newInventoryInquiry.jsp", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState& state) {
            auto body = call.body();
            Json asked = body.is_object() && body.contains("goodsList") && body["goodsList"].is_array()
                    && !body["goodsList"].empty()
                ? body["goodsList"][0]
                : Json::object();
            const auto* goods = productDemoGoods(productBodyText(asked, "goodsNo"));
            const auto* sku = goods ? productDemoSku(*goods, productBodyText(asked, "skuID")) : nullptr;
            if (!sku)
                return DemoReply::failure("未查询到相关价格");
            auto data = productInventoryData(*goods, *sku);
            if (auto& item = data["itemInfo"]; item.contains("reserveInfo"))
                item["reserveInfo"]
                    = productReservationNow(item["reserveInfo"], DemoJson::text(item, "skuID"), call.user, state);
            // The presale's bookings are the store's earlier ones and the members' of the run.
            // Its stock is what its orders left of its allotment, which its booking check refuses beyond.
            if (auto& presale = data["itemInfo"]; presale.contains("preSellInfo")) {
                auto booked = DemoPresale::bookings(state);
                presale["preSellInfo"]["preSellNum"] = booked;
                presale["preSellInfo"]["presellPriceStep"] = DemoPresale::priceSteps(booked);
                presale["preSellInfo"]["prePrice"] = DemoPresale::priceAt(booked);
                // The booking's one end, which a restart keeps and every booking's balance opens at.
                presale["preSellInfo"]["residueStartDate"] = DemoPresale::bookingEndsAt(state) * 1000;
                auto left = DemoPresale::piecesLeft(state);
                presale["stockNum"] = left;
                presale["stockState"] = left > 0 ? "Y" : "N";
                presale["stockStateDesc"] = left > 0 ? "有货" : "无货";
                presale["goodsMaxCount"] = std::clamp(left, 1LL, DemoPresale::personLimit);
            }
            auto favoriteId
                = DemoFavourites::favouriteIdOf(state, call.user, goods->goodsNo, (*sku)["skuID"].get<std::string>());
            if (!favoriteId.empty())
                data["itemInfo"]["favoriteId"] = favoriteId;
            return DemoReply::json(
                { { "isSuccess", "Y" }, { "serverTime", productNowSeconds() * 1000 }, { "data", std::move(data) } });
        });
    store.route("POST", "/mobile/promotion/sendgift/validateProduct.jsp", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState&) {
            bool isGift = productBodyText(call.body(), "modelId") == productDemoGiftModelId;
            return DemoReply::json({ { "isSuccess", "Y" }, { "isGiftProduct", isGift ? "Y" : "N" } });
        });
    store.route("POST", "/mobile/product/getHwgTariffDesc.jsp", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState&) {
            // The tax of one piece of the SKU at its goods' rate, by the rule its cart line and fill order tax it.
            // A call naming the goods alone asks for its first SKU, the one its page opens with.
            auto skuId = productBodyText(call.body(), "skuId");
            const auto* product = productDemoGoods(productBodyText(call.body(), "prodId"));
            if (skuId.empty() && product && !product->skus.empty())
                skuId = DemoJson::text(product->skus[0], "skuID");
            // A goods of the shelves the cart does not sell states only the rate.
            const auto* goods = DemoCatalogue::cartGoodsOfSku(skuId);
            bool isSold = goods && goods->contains("appliedRate");
            auto rate = Decimal::fromString(isSold ? DemoJson::text(*goods, "appliedRate") : DemoOverseas::defaultRate);
            auto line = DemoOverseas::rateText(rate);
            if (isSold) {
                // The page asks once and keeps the line whichever version is chosen after: it states the tax of
                // each price the goods sells at, from its cheapest version's to its dearest's.
                auto lowest = DemoOverseas::tariffOf(Decimal::fromString(DemoJson::text(*goods, "price")), rate);
                auto highest = lowest;
                for (const auto& sku : JsonShape::arrayOrEmpty(product ? &product->skus : nullptr)) {
                    const auto* version = DemoCatalogue::cartGoodsOfSku(DemoJson::text(sku, "skuID"));
                    if (!version || !version->contains("appliedRate"))
                        continue;
                    auto tax = DemoOverseas::tariffOf(Decimal::fromString(DemoJson::text(*version, "price")),
                        Decimal::fromString(DemoJson::text(*version, "appliedRate")));
                    lowest = tax < lowest ? tax : lowest;
                    highest = highest < tax ? tax : highest;
                }
                line = DemoOverseas::tariffText(lowest, highest, rate) + "/件";
            }
            return DemoReply::json({ { "isSuccess", "Y" },
                { "desc",
                    "跨境电商综合税 = (关税 × 0 + 增值税 × 70% + 消费税 × 70%)，"
                    "每件按商品单价计算，精确到分，再乘以件数。单次交易限值 5000 元（商品金额加运费），超出请分开下单。" },
                { "sTariffDesc", "税费 " + line }, { "shipAddress", DemoOverseas::shipAddress },
                { "arrivalTime", DemoOverseas::arrivalTime } });
        });
    store.route("POST", "/mobile/product/productEvaluate.jsp", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState& state) {
            auto goodsNo = productBodyText(call.body(), "goodsNo");
            const auto* goods = productDemoGoods(goodsNo);
            Json appraise = goods && !goods->appraise.is_null()
                ? goods->appraise
                : Json { { "appraiseNum", 3 }, { "goodAppraiseNum", 100 },
                      { "newestGoodAppraise",
                          { { "userName", "m***7" }, { "appraiseSummary", "不错，值得购买。" },
                              { "appraiseGrade", 5 } } } };
            // The counts, the grades and the reviews shown are the review and question lists' own, as the lists
            // show them.
            auto summed = DemoAppraise::digest(state, goodsNo);
            appraise["appraiseNum"] = summed.count;
            appraise["goodAppraiseNum"] = summed.goodShare;
            appraise["questionNum"] = DemoQuestions::countOf(state, goodsNo);
            if (summed.newestGood.is_null())
                appraise.erase("newestGoodAppraise");
            else
                appraise["newestGoodAppraise"] = summed.newestGood;
            if (appraise.contains("showPictureList")) {
                appraise["showPicNum"] = summed.withPictures;
                appraise["showPictureList"] = summed.pictureReviews;
            }
            return DemoReply::json({ { "isSuccess", "Y" }, { "appraiseInfo", appraise } });
        });
    store.route("POST", "/mobile/productUrl/getTelePackageNums.jsp", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState&) {
            auto body = call.body();
            auto keyword = productBodyText(body, "keyword");
            Json numbers = Json::array();
            for (const auto& number : productTeleNumbers()) {
                if (number.get<std::string>().find(keyword) != std::string::npos)
                    numbers.push_back(number);
            }
            long long pageSize
                = body.is_object() ? std::max(1, JsonDescription::intValue(body.value("pageSize", Json(16)))) : 16;
            long long page
                = body.is_object() ? std::max(1, JsonDescription::intValue(body.value("currentPage", Json(1)))) : 1;
            auto count = static_cast<long long>(numbers.size());
            auto pages = (count + pageSize - 1) / pageSize;
            Json pageNumbers = Json::array();
            for (auto i = (page - 1) * pageSize; i < std::min(count, page * pageSize); ++i)
                pageNumbers.push_back(numbers[static_cast<size_t>(i)]);
            return DemoReply::json({ { "isSuccess", "Y" }, { "currentPage", page }, { "totalPage", pages },
                { "totalCount", count }, { "numList", pageNumbers } });
        });
}
