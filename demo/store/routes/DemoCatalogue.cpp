// The shelves of the demo store's catalogue: about sixty goods of the phone and appliance categories in fifteen
// brands and seven colours, each in two versions and two colours, sold by the store's own shop, the marketplace shop
// and the overseas one in every one of those categories; goods of the computer, food and baby categories the category
// tab leads to by a word, and of the hot words that no generated name holds; the goods pages' own goods that the lists
// show, each in the category of its kind (the gift cards in one of their own); the recommendation service's fifty
// goods; and the goods of the home page's floors and the mobile-exclusive channel as their pages show them.

#include "demo/store/routes/DemoCatalogue.h"

#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoOverseas.h"

#include "platform/core/Decimal.h"
#include "platform/core/NSFileManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>

namespace {

// A shelf goods' own picture (drawn by scripts/make-demo-pictures from its category, colour and short name).
std::string shelfGoodsPicture(const std::string& goodsNo)
{
    return "https://m.tulo.example/pictures/goods/" + goodsNo + ".png";
}

std::string shelfPriceText(double price)
{
    return DemoCatalogue::moneyText(Decimal::fromString(std::to_string(price)));
}

Json shelfSku(const std::string& skuID, Json values, const std::string& price)
{
    return { { "skuID", skuID }, { "values", std::move(values) }, { "price", price } };
}

// The price of a generated goods' standard version and how much more its larger one costs, as goods of its kind
// cost: accessories from ¥59, phones from ¥999, air conditioners from ¥1899 and fridges from ¥1999.
std::pair<int, int> shelfGeneratedPrices(const std::string& subCatId, int index)
{
    if (subCatId == "c101")
        return { 999 + index * 7 % 30 * 100, 500 };
    if (subCatId == "c201")
        return { 1999 + index * 7 % 40 * 100, 600 };
    if (subCatId == "c202")
        return { 1899 + index * 7 % 30 * 100, 400 };
    return { 59 + index * 37 % 900, 100 };
}

// One of the generated goods of the phone and appliance categories: its list entry as the search writes it, and
// its SKUs (its colour in a standard and a larger version, and the standard one in the next colour).
DemoCatalogue::ShelfGoods shelfGeneratedGoods(int index)
{
    const auto& brands = DemoCatalogue::brands();
    const auto& categories = DemoCatalogue::searchSubCategories();
    const auto& colours = DemoCatalogue::colours();
    DemoCatalogue::ShelfGoods item;
    const auto& brand = brands[static_cast<size_t>(index) % brands.size()];
    const auto& category = categories[static_cast<size_t>(index) % categories.size()];
    const auto& colour = colours[static_cast<size_t>(index) % colours.size()];
    const auto& otherColour = colours[static_cast<size_t>(index + 1) % colours.size()];
    item.catId = category.parent;
    item.subCatId = category.id;
    item.brandId = brand.id;
    item.colour = colour.first;
    auto [lowest, larger] = shelfGeneratedPrices(category.id, index);
    item.isOverseas = index % 10 == 7;
    // Customs take one overseas order up to a limit of its goods and freight: the overseas shop prices each version
    // so that one piece of it, sent the dearer way, can be bought in one order.
    if (item.isOverseas) {
        auto limit = Decimal::fromString(DemoOverseas::transactionLimit);
        auto freight = Decimal::fromString(DemoOverseas::directFreight);
        while (larger > 0 && Decimal::fromInteger(lowest + larger) + freight > limit)
            larger -= 100;
    }
    item.lowestPrice = lowest;
    item.sales = (index * 7) % 97;
    item.reviews = (index * 13) % 500;
    item.inStock = index % 7 != 6;
    // Every third goods is the marketplace shop's, whatever its category; the overseas shop is a marketplace shop too,
    // as its goods pages say.
    item.isMarketplace = item.isOverseas || index % 3 == 1;
    item.shop = item.isOverseas ? "haiwai" : item.isMarketplace ? "bbc" : "tulo";

    auto skuID = "SK" + std::to_string(1000 + index);
    Json entry { { "goodsNo", "S" + std::to_string(1000 + index) },
        // One entry names no SKU: the goods page then shows the goods' first.
        { "skuID", index == 5 ? "" : skuID },
        { "goodsName",
            std::string(brand.name) + " " + colour.second + category.name + " " + std::to_string(index + 1) + "代" },
        { "productImgURL", shelfGoodsPicture("S" + std::to_string(1000 + index)) },
        { "evaluatecount", index % 3 == 0 ? Json(std::to_string(item.reviews)) : Json(item.reviews) },
        { "isBbc", item.isMarketplace ? "Y" : "N" }, { "brandIds", index == 9 ? "" : brand.id },
        { "tuloCardType",
            index == 11       ? Json("ZDZK")
                : index == 23 ? Json("ZSTK")
                              : Json() } };
    std::string lowestText = shelfPriceText(lowest);
    std::string highestText = shelfPriceText(index % 3 == 0 ? lowest : lowest + larger);
    // Equal prices on every third goods and every tenth; a list writes every price as the one money text.
    if (index % 10 == 4)
        highestText = lowestText;
    entry["lowestSalePrice"] = lowestText;
    entry["highestSalePrice"] = highestText;
    if (item.isOverseas)
        entry["marketTag"] = index % 20 == 7 ? Json(1) : Json("1");
    if (index % 12 == 0)
        entry["promoTags"] = { { "promoType", "3" } };
    else if (index % 12 == 6)
        entry["promoTags"] = { { "promoType", 4 } };
    else if (index % 12 == 3)
        entry["promoTags"] = { { "promoType", "1" } };
    // A row marks the promotions its goods page carries (`listPromotionsOf`), none of its own.
    entry["promList"] = Json::array();
    item.onPromotion = entry.contains("promoTags");
    item.entry = std::move(entry);
    item.attributes = { "颜色", "版本" };
    item.skus = Json::array({ shelfSku(skuID, { colour.second, "标准版" }, lowestText),
        shelfSku(skuID + "B", { colour.second, "高配版" }, highestText),
        shelfSku(skuID + "C", { otherColour.second, "标准版" }, lowestText) });
    return item;
}

// A goods the goods page defines itself, listed in its category with the SKUs the goods page sells, at their prices
// (the shelves take them).
DemoCatalogue::ShelfGoods shelfPageGoods(
    const std::string& goodsNo, const char* catId, const char* subCatId, const char* shop, int sales)
{
    auto skus = DemoCatalogue::goodsPageSkus(goodsNo);
    auto name = skus.empty() ? std::string() : DemoJson::string(skus[0], "name");
    DemoCatalogue::ShelfGoods item;
    item.catId = catId;
    item.subCatId = subCatId;
    item.sales = sales;
    item.shop = shop;
    item.isMarketplace = item.shop != "tulo";
    item.isOverseas = item.shop == "haiwai";
    item.entry = { { "goodsNo", goodsNo }, { "skuID", "" }, { "goodsName", name },
        { "productImgURL", "https://m.tulo.example/pictures/product/" + goodsNo + ".png" }, { "evaluatecount", 0 },
        { "isBbc", item.isMarketplace ? "Y" : "N" }, { "lowestSalePrice", "0.00" }, { "highestSalePrice", "0.00" },
        { "promList", Json::array() } };
    for (const auto& sku : skus)
        item.skus.push_back(shelfSku(sku["skuID"], Json::array(), sku["shownPrice"]));
    return item;
}

// A goods of the categories that the category tab leads to by a word (computers, food, baby goods, power banks):
// two sizes at two prices.
DemoCatalogue::ShelfGoods shelfWordGoods(const std::string& goodsNo, const char* catId, const char* subCatId,
    const char* brandId, const std::string& name, int price, const char* small, const char* large)
{
    DemoCatalogue::ShelfGoods item;
    item.catId = catId;
    item.subCatId = subCatId;
    item.brandId = brandId;
    item.lowestPrice = price;
    item.sales = price % 89;
    item.reviews = price % 157;
    auto lowest = shelfPriceText(price);
    auto highest = shelfPriceText(price + price / 5);
    item.entry = { { "goodsNo", goodsNo }, { "skuID", "SK" + goodsNo.substr(1) }, { "goodsName", name },
        { "productImgURL", shelfGoodsPicture(goodsNo) }, { "evaluatecount", item.reviews }, { "isBbc", "N" },
        { "brandIds", brandId }, { "lowestSalePrice", lowest }, { "highestSalePrice", highest },
        { "promList", Json::array() } };
    item.attributes = { "规格" };
    item.skus = Json::array({ shelfSku("SK" + goodsNo.substr(1), { small }, lowest),
        shelfSku("SK" + goodsNo.substr(1) + "B", { large }, highest) });
    return item;
}

// A product of the recommendation service's slots, one SKU each.
DemoCatalogue::ShelfGoods shelfRecommendedGoods(int index)
{
    static constexpr std::array<const char*, 10> names { "保温杯 500毫升", "纯棉毛巾 三条装", "蓝牙耳机", "护手霜 礼盒",
        "不粘锅 28厘米", "无线鼠标", "儿童绘本 套装", "洗衣凝珠 52颗", "跑步鞋", "坚果礼包 1千克" };
    auto number = std::to_string(index + 1);
    auto slot = static_cast<size_t>(index) % names.size();
    // Fourteen tracking fields; the last is the product's group.
    std::string maima = "rec|" + number + "|1|2|3|4|5|6|7|8|9|10|11|G" + std::to_string(index % 3 + 1);
    auto price = std::to_string(19 + index * 7 % 180) + ".00";
    DemoCatalogue::ShelfGoods item;
    item.isRecommended = true;
    item.lowestPrice = 19 + index * 7 % 180;
    item.entry = { { "pid", "R" + std::string(4 - std::min<size_t>(4, number.size()), '0') + number },
        { "sid", "RS" + number }, { "pn", std::string(names[slot]) + " " + number + "号" }, { "price", price },
        { "gprice", "" }, { "iurl", shelfGoodsPicture("R" + std::to_string(slot + 1)) },
        { "PriceType", index % 4 == 0 ? "1" : "0" }, { "maima_param", maima } };
    item.skus = Json::array({ shelfSku("RS" + number, Json::array(), price) });
    return item;
}

// Collects the goods the home page's and the mobile-exclusive channel's files show (a goods bean or a tile naming a
// "productID"), by number, with the price shown when there is one.
void shelfCollectChannelGoods(const Json& value, std::map<std::string, Json>& found)
{
    if (value.is_array()) {
        for (const auto& element : value)
            shelfCollectChannelGoods(element, found);
        return;
    }
    if (!value.is_object())
        return;
    auto goodsNo = DemoJson::string(value, "productID");
    auto skuID = DemoJson::string(value, "skuID");
    if (!goodsNo.empty() && !skuID.empty()) {
        auto& goods = found[goodsNo];
        if (!goods.is_object())
            goods = { { "skuID", skuID }, { "name", "" }, { "price", "" }, { "picture", "" } };
        for (const char* key : { "skuName", "promsName" }) {
            if (goods["name"] == "" && !DemoJson::string(value, key).empty())
                goods["name"] = DemoJson::string(value, key);
        }
        if (auto price = DemoJson::string(value.value("priceBean", Json::object()), "skuPrice"); !price.empty())
            goods["price"] = price;
        // A goods bean's own picture is the goods'; a tile's (a banner's) is the goods' only while no bean shows it.
        if (auto thumb = DemoJson::string(value, "skuThumbImgUrl"); !thumb.empty() && !goods.value("isThumb", false)) {
            goods["picture"] = thumb;
            goods["isThumb"] = true;
        } else if (goods["picture"] == "") {
            goods["picture"] = DemoJson::string(value, "imageUrl");
        }
    }
    for (const auto& [key, element] : value.items())
        shelfCollectChannelGoods(element, found);
}

// The goods of the home page's floors and of the mobile-exclusive channel, which their pages (demo/data/home) show:
// each at the mobile price its page shows; a goods shown without a price costs 25.00.
// The goods the files of the home page's folder show, by number.
std::map<std::string, Json> shelfChannelFilesGoods(std::initializer_list<const char*> names)
{
    std::map<std::string, Json> found;
    for (const char* name : names)
        shelfCollectChannelGoods(DemoJson::dataFile(std::string("/home/") + name), found);
    return found;
}

std::vector<DemoCatalogue::ShelfGoods> shelfChannelGoods()
{
    auto found = shelfChannelFilesGoods({ "promscms.json", "exclusive/promscms.json", "exclusive/pagePromscms.json" });
    std::vector<DemoCatalogue::ShelfGoods> goods;
    for (auto& [goodsNo, seen] : found) {
        DemoCatalogue::ShelfGoods item;
        item.isChannel = true;
        auto price = seen.value("price", "");
        item.entry = { { "goodsNo", goodsNo }, { "skuID", seen["skuID"] }, { "goodsName", seen["name"] },
            { "productImgURL", seen["picture"] } };
        item.skus = Json::array({ shelfSku(seen["skuID"], Json::array(), price.empty() ? "25.00" : price) });
        item.lowestPrice = std::atof(item.skus[0].value("price", "").c_str());
        goods.push_back(std::move(item));
    }
    return goods;
}
}

namespace DemoCatalogue {

std::string pictureAddress(const std::string& path) { return "https://m.tulo.example" + path; }

std::string warrantyPicture() { return pictureAddress("/pictures/product/warranty.png"); }

std::string pictureOf(const Json& goods)
{
    auto picture = DemoJson::string(goods, "picture");
    if (!picture.empty())
        return picture;
    auto goodsNo = DemoJson::string(goods, "goodsNo");
    if (!goodsNo.empty())
        picture = DemoJson::string(goodsPageSku(goodsNo, DemoJson::string(goods, "skuID")), "picture");
    return picture.empty() ? pictureAddress("/pictures/cart/goods.png") : picture;
}

const std::vector<Brand>& brands()
{
    // Fifteen brands, eight of them hot; two file under "#" (no pinyin, and "3").
    static const std::vector<Brand> list {
        { "b01", "途洛", "T", 1 },
        { "b02", "云桥", "Y", 1 },
        { "b03", "星河", "X", 1 },
        { "b04", "北辰", "B", 1 },
        { "b05", "华映", "H", 1 },
        { "b06", "明川", "M", 1 },
        { "b07", "蓝岸", "L", 1 },
        { "b08", "三木", "3", 1 },
        { "b09", "松风", "S", 0 },
        { "b10", "青禾", "Q", 0 },
        { "b11", "安和", "A", 0 },
        { "b12", "乐途", "", 0 },
        { "b13", "知远", "Z", 0 },
        { "b14", "沃野", "W", 0 },
        { "b15", "晨光", "C", 0 },
    };
    return list;
}

std::string logoOf(const Brand& brand)
{
    return "https://m.tulo.example/pictures/brand/" + std::string(brand.id) + ".png";
}

std::string tileLogoOf(const Brand& brand)
{
    return "https://m.tulo.example/pictures/brand/tile-" + std::string(brand.id) + ".png";
}

const std::vector<std::pair<const char*, const char*>>& colours()
{
    static const std::vector<std::pair<const char*, const char*>> list { { "black", "黑色" }, { "white", "白色" },
        { "red", "红色" }, { "blue", "蓝色" }, { "gold", "金色" }, { "silver", "银色" }, { "green", "绿色" } };
    return list;
}

const std::vector<Category>& categories()
{
    static const std::vector<Category> list {
        { "c100", "手机通讯", "" },
        { "c101", "手机", "c100" },
        { "c102", "手机配件", "c100" },
        { "c200", "家用电器", "" },
        { "c201", "冰箱", "c200" },
        { "c202", "空调", "c200" },
        { "c203", "电视", "c200" },
        { "c204", "洗衣机", "c200" },
        { "c300", "电脑办公", "" },
        { "c302", "笔记本", "c300" },
        { "c400", "食品酒水", "" },
        { "c401", "茶叶", "c400" },
        { "c500", "母婴玩具", "" },
        { "c501", "奶粉", "c500" },
        { "c700", "服饰鞋包", "" },
        { "c701", "T恤", "c700" },
        { "c800", "礼品卡券", "" },
        { "c801", "礼品卡", "c800" },
    };
    return list;
}

std::string categoryName(const std::string& id)
{
    for (const auto& category : categories()) {
        if (id == category.id)
            return category.name;
    }
    return {};
}

const std::vector<Shop>& shops()
{
    // The ids, names and scores the goods pages show.
    static const std::vector<Shop> list {
        { "80001", "云川数码旗舰店", "浙江 杭州", "4.6", "bbc" },
        { "90001", "海外直邮馆", "上海 浦东", "4.8", "haiwai" },
    };
    return list;
}

const std::string& ownShopName()
{
    static const std::string name = "途洛自营";
    return name;
}

const Shop* shopOf(const std::string& shopId)
{
    for (const auto& shop : shops()) {
        if (shopId == shop.id)
            return &shop;
    }
    return nullptr;
}

const Shop* shopSelling(const Json& goods)
{
    auto goodsNo = DemoJson::text(goods, "goodsNo");
    if (!goodsPageSku(goodsNo, DemoJson::text(goods, "skuID")).is_null())
        return shopOf(goodsPageShopId(goodsNo));
    auto kind = DemoJson::text(goods, "shop");
    for (const auto& shop : shops()) {
        if (kind == shop.kind)
            return &shop;
    }
    return nullptr;
}

std::string shopLogo(const std::string& shopId)
{
    return pictureAddress(shopOf(shopId) ? "/pictures/shops/" + shopId + ".png" : "/pictures/product/shop.png");
}

std::string shopWideLogo(const std::string& shopId)
{
    return pictureAddress(
        shopOf(shopId) ? "/pictures/shops/" + shopId + "-wide.png" : "/pictures/product/shop-wide.png");
}

const std::vector<Category>& searchSubCategories()
{
    static const std::vector<Category> list = [] {
        std::vector<Category> found;
        for (const auto& category : categories()) {
            for (const char* id : { "c101", "c102", "c201", "c202" }) {
                if (category.id == std::string(id))
                    found.push_back(category);
            }
        }
        return found;
    }();
    return list;
}

// A goods the goods page defines itself is listed at the goods page's prices: its tile's range is its SKUs' lowest
// and highest price, and the SKU it names is one of them (the goods page's default otherwise), so that the list, the
// goods page and the SKU read one price.
void shelfTakeGoodsPagePrices(ShelfGoods& goods)
{
    if (goods.isRecommended || !goods.entry.is_object() || !goods.entry.contains("lowestSalePrice"))
        return;
    auto skus = goodsPageSkus(DemoJson::string(goods.entry, "goodsNo"));
    if (skus.empty())
        return;
    const Json* named = &skus[0];
    std::optional<Decimal> lowest;
    std::optional<Decimal> highest;
    for (const auto& sku : skus) {
        if (DemoJson::string(sku, "skuID") == DemoJson::string(goods.entry, "skuID"))
            named = &sku;
        auto price = Decimal::fromString(DemoJson::string(sku, "shownPrice"));
        if (price.isNaN())
            continue;
        if (!lowest || price < *lowest)
            lowest = price;
        if (!highest || price > *highest)
            highest = price;
    }
    if (!lowest)
        return;
    goods.entry["skuID"] = (*named)["skuID"];
    goods.entry["lowestSalePrice"] = moneyText(*lowest);
    goods.entry["highestSalePrice"] = moneyText(*highest);
    goods.lowestPrice = std::stod(moneyText(*lowest));
}

std::string goodsCategoryOf(const std::string& goodsNo, const std::string& skuID)
{
    for (const auto& goods : shelfGoods()) {
        if (!goods.catId.empty() && DemoJson::string(goods.entry, goods.isRecommended ? "pid" : "goodsNo") == goodsNo)
            return goods.catId;
    }
    const auto* goods = cartGoodsOfSku(skuID);
    return goods ? DemoJson::string(*goods, "catId") : std::string();
}

const Brand* brandOf(const std::string& goodsNo, const std::string& skuID)
{
    std::string brandId;
    for (const auto& goods : shelfGoods()) {
        if (!goods.brandId.empty() && DemoJson::string(goods.entry, "goodsNo") == goodsNo)
            brandId = goods.brandId;
    }
    if (const auto* goods = brandId.empty() ? cartGoodsOfSku(skuID) : nullptr)
        brandId = DemoJson::string(*goods, "brandId");
    for (const auto& brand : brands()) {
        if (!brandId.empty() && brandId == brand.id)
            return &brand;
    }
    return nullptr;
}

bool isExclusiveChannelGoods(const std::string& goodsNo)
{
    static const auto found = shelfChannelFilesGoods({ "exclusive/promscms.json", "exclusive/pagePromscms.json" });
    return found.contains(goodsNo);
}

const std::vector<ShelfGoods>& shelfGoods()
{
    static const std::vector<ShelfGoods> goods = [] {
        std::vector<ShelfGoods> list;
        for (int index = 0; index < 60; ++index)
            list.push_back(shelfGeneratedGoods(index));
        // The goods page's colour and size goods, in the clothing category; its tile names the SKU at the price it
        // shows (white L, 89). A list shows each goods' review count from its own review list.
        ShelfGoods clothing;
        clothing.catId = "c700";
        clothing.subCatId = "c701";
        clothing.lowestPrice = 89;
        clothing.isCategoryOnly = true;
        clothing.entry = { { "goodsNo", "P1001" }, { "skuID", "1001005" }, { "goodsName", "纯棉休闲T恤" },
            { "productImgURL", "https://m.tulo.example/pictures/product/P1001-white.png" }, { "evaluatecount", 0 },
            { "isBbc", "N" }, { "lowestSalePrice", "89.00" }, { "highestSalePrice", "99.00" },
            { "promList", Json::array() } };
        list.push_back(std::move(clothing));
        // The goods page's subsidised air conditioner, which searches for "空调" find, its presale laptop, which
        // searches for "笔记本" find, and the three earphones the scanner finds, two of them the marketplace shop's.
        list.push_back(shelfPageGoods("P1012", "c200", "c202", "tulo", 1000));
        list.push_back(shelfPageGoods("P1006", "c300", "c302", "tulo", 180));
        list.push_back(shelfPageGoods("P1002", "c100", "c102", "bbc", 12));
        list.push_back(shelfPageGoods("P1013", "c100", "c102", "bbc", 8));
        list.push_back(shelfPageGoods("P1014", "c100", "c102", "tulo", 15));
        // The goods page's other goods, each in the category of its kind, which lists them (and so do the favourites
        // that keep them): the television, the overseas milk powder, the contract phone, the phones reserved for a
        // rush and the gift cards.
        for (auto [goodsNo, catId, subCatId, shop] : std::initializer_list<std::array<const char*, 4>> {
                 { "P1011", "c200", "c203", "tulo" }, { "P1005", "c500", "c501", "haiwai" },
                 { "P1008", "c100", "c101", "tulo" }, { "P1071", "c100", "c101", "tulo" },
                 { "P1072", "c100", "c101", "tulo" }, { "P1073", "c100", "c101", "tulo" },
                 { "P1009", "c800", "c801", "tulo" }, { "P1010", "c800", "c801", "tulo" } }) {
            auto goods = shelfPageGoods(goodsNo, catId, subCatId, shop, 0);
            goods.isCategoryOnly = true;
            list.push_back(std::move(goods));
        }
        list.push_back(
            shelfWordGoods("S3001", "c300", "c302", "b01", "途洛 轻薄笔记本 14英寸", 4299, "16G+512G", "32G+1T"));
        list.push_back(
            shelfWordGoods("S3002", "c300", "c302", "b02", "云桥 游戏笔记本 16英寸", 6999, "16G+1T", "32G+2T"));
        list.push_back(shelfWordGoods("S3003", "c400", "c401", "b06", "明川 西湖龙井茶叶", 168, "250克", "500克"));
        list.push_back(shelfWordGoods("S3004", "c400", "c401", "b10", "青禾 普洱茶叶 饼茶", 238, "357克", "两饼装"));
        list.push_back(shelfWordGoods("S3005", "c500", "c501", "b11", "安和 婴儿奶粉 1段", 298, "800克", "两罐装"));
        list.push_back(shelfWordGoods("S3006", "c500", "c501", "b15", "晨光 婴儿奶粉 2段", 288, "800克", "两罐装"));
        list.push_back(
            shelfWordGoods("S3007", "c100", "c102", "b07", "蓝岸 充电宝 快充", 149, "10000毫安", "20000毫安"));
        list.push_back(shelfWordGoods("S3008", "c100", "c102", "b13", "知远 降噪耳机 头戴式", 299, "标准版", "无线版"));
        list.push_back(shelfWordGoods("S3009", "c200", "c203", "b05", "华映 4K电视 55英寸", 3299, "55英寸", "65英寸"));
        list.push_back(shelfWordGoods("S3010", "c200", "c204", "b14", "沃野 滚筒洗衣机", 2499, "8公斤", "10公斤"));
        for (int index = 0; index < 50; ++index)
            list.push_back(shelfRecommendedGoods(index));
        // A floor may show a goods of the shelves (a shop's floor does): it stays the one goods it is.
        std::set<std::string> shelved;
        for (const auto& goods : list)
            shelved.insert(DemoJson::string(goods.entry, goods.isRecommended ? "pid" : "goodsNo"));
        for (auto& goods : shelfChannelGoods()) {
            if (!shelved.contains(DemoJson::string(goods.entry, "goodsNo")))
                list.push_back(std::move(goods));
        }
        for (auto& goods : list)
            shelfTakeGoodsPagePrices(goods);
        return list;
    }();
    return goods;
}

const std::vector<ShelfGoods>& nameOnlyGoods()
{
    static const std::vector<ShelfGoods> goods = [] {
        std::set<std::string> listed;
        for (const auto& shelf : shelfGoods())
            listed.insert(DemoJson::string(shelf.entry, shelf.isRecommended ? "pid" : "goodsNo"));
        Json sold = Json::array();
        for (const auto& line : cartDemoLines()) {
            sold.push_back(line);
            for (const auto& accessory : line.value("line", Json::object()).value("peijianGoodsList", Json::array()))
                sold.push_back({ { "goodsNo", accessory.value("goodsNo", "") },
                    { "skuID", accessory.value("skuID", "") }, { "skuName", accessory.value("skuName", "") },
                    { "catId", line.value("catId", "") }, { "shop", "tulo" } });
        }
        std::vector<ShelfGoods> list;
        for (const auto& line : sold) {
            auto goodsNo = DemoJson::string(line, "goodsNo");
            auto skuID = DemoJson::string(line, "skuID");
            static const Json none;
            const auto& page = goodsNo.empty() ? none : goodsPageSku(goodsNo, skuID);
            if (!page.is_object() || !listed.insert(goodsNo).second)
                continue;
            ShelfGoods item;
            item.isNameOnly = true;
            // The categories a search shows them in: the sub-category of their kind, and none for a goods of no kind
            // the categories name (a router, a kettle, a network cable), which only its name finds.
            static const std::map<std::string, std::pair<const char*, const char*>> kinds {
                { "A1000001", { "c200", "c203" } }, { "A1000003", { "c100", "c101" } },
                { "B2000001", { "c100", "c102" } }, { "H3000001", { "c500", "c501" } } };
            if (auto kind = kinds.find(goodsNo); kind != kinds.end()) {
                item.catId = kind->second.first;
                item.subCatId = kind->second.second;
            }
            item.brandId = DemoJson::string(line, "brandId");
            item.shop = DemoJson::string(line, "shop").empty() ? std::string("tulo") : DemoJson::string(line, "shop");
            item.isMarketplace = item.shop != "tulo";
            item.isOverseas = item.shop == "haiwai";
            item.inStock = DemoJson::string(page, "isAvailable") != "N";
            auto price = DemoJson::text(page, "shownPrice");
            item.lowestPrice = std::atof(price.c_str());
            item.entry = { { "goodsNo", goodsNo }, { "skuID", skuID }, { "goodsName", DemoJson::string(line, "skuName") },
                { "productImgURL", pictureOf(line) }, { "evaluatecount", 0 },
                { "isBbc", item.isMarketplace ? "Y" : "N" }, { "lowestSalePrice", price },
                { "highestSalePrice", price }, { "promList", Json::array() } };
            item.skus = Json::array({ shelfSku(skuID, Json::array(), price) });
            list.push_back(std::move(item));
        }
        return list;
    }();
    return goods;
}

std::vector<const ShelfGoods*> shopGoods(const std::string& shopId)
{
    std::vector<const ShelfGoods*> found;
    if (shopId.empty())
        return found;
    for (const auto& goods : shelfGoods()) {
        if (goods.isCategoryOnly || goods.isRecommended || goods.isChannel)
            continue;
        if (goodsPageShopId(DemoJson::string(goods.entry, "goodsNo")) == shopId)
            found.push_back(&goods);
    }
    return found;
}

std::string shopCategoryOf(const ShelfGoods& goods)
{
    if (goods.subCatId == "c101")
        return "sc11";
    return goods.catId == "c100" ? "sc12" : "sc2";
}

const ShelfGoods* listedGoods(const std::string& goodsNo)
{
    for (const auto& goods : shelfGoods()) {
        if (!goods.isRecommended && !goods.isChannel && DemoJson::string(goods.entry, "goodsNo") == goodsNo)
            return &goods;
    }
    return nullptr;
}
}
