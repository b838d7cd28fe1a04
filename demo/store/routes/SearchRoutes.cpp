// The demo store's goods search: about sixty goods of two categories, filtered, sorted and paged as the search
// service does, with the filter lists of the result.

#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

struct SearchBrand {
    const char* id;
    const char* name;
    const char* pinyin;
    int isHot;
};

// Fifteen brands, eight of them hot; two file under "#" (no pinyin, and "3").
const std::vector<SearchBrand>& searchBrands()
{
    static const std::vector<SearchBrand> brands {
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
    return brands;
}

const std::vector<std::pair<const char*, const char*>>& searchColours()
{
    static const std::vector<std::pair<const char*, const char*>> colours { { "black", "黑色" }, { "white", "白色" },
        { "red", "红色" }, { "blue", "蓝色" }, { "gold", "金色" }, { "silver", "银色" }, { "green", "绿色" } };
    return colours;
}

struct SearchSubCategory {
    const char* parent;
    const char* id;
    const char* name;
};

const std::vector<SearchSubCategory>& searchSubCategories()
{
    static const std::vector<SearchSubCategory> categories {
        { "c100", "c101", "手机" },
        { "c100", "c102", "手机配件" },
        { "c200", "c201", "冰箱" },
        { "c200", "c202", "空调" },
    };
    return categories;
}

// One goods with the fields the search filters on beside its entry.
struct SearchGoods {
    Json entry;
    std::string catId;
    std::string subCatId;
    std::string brandId;
    std::string colour;
    double lowestPrice { 0 };
    int sales { 0 };
    int reviews { 0 };
    bool inStock { true };
    bool onPromotion { false };
    bool isOverseas { false };
    bool isMarketplace { false };
    // Listed only in its own category, never in other lists or searches.
    bool isCategoryOnly { false };
};

const std::vector<SearchGoods>& searchGoods()
{
    static const std::vector<SearchGoods> goods = [] {
        std::vector<SearchGoods> list;
        for (int index = 0; index < 60; ++index) {
            SearchGoods item;
            const auto& brand = searchBrands()[static_cast<size_t>(index) % searchBrands().size()];
            const auto& category = searchSubCategories()[static_cast<size_t>(index) % searchSubCategories().size()];
            const auto& colour = searchColours()[static_cast<size_t>(index) % searchColours().size()];
            item.catId = category.parent;
            item.subCatId = category.id;
            item.brandId = brand.id;
            item.colour = colour.first;
            int lowest = 59 + (index * 37) % 900;
            item.lowestPrice = lowest;
            item.sales = (index * 7) % 97;
            item.reviews = (index * 13) % 500;
            item.inStock = index % 7 != 6;
            item.isOverseas = index % 10 == 7;
            item.isMarketplace = index % 4 == 1;

            Json entry { { "goodsNo", "S" + std::to_string(1000 + index) },
                { "skuID", index == 5 ? "" : "SK" + std::to_string(1000 + index) },
                { "goodsName",
                    std::string(brand.name) + " " + colour.second + category.name + " " + std::to_string(index + 1)
                        + "代" },
                { "productImgURL", "https://m.tulo.example/pictures/search/goods.png" },
                { "evaluatecount", index % 3 == 0 ? Json(std::to_string(item.reviews)) : Json(item.reviews) },
                { "isBbc", item.isMarketplace ? "Y" : "N" }, { "brandIds", index == 9 ? "" : brand.id },
                { "tuloCardType",
                    index == 11       ? Json("ZDZK")
                        : index == 23 ? Json("ZSTK")
                                      : Json() } };
            // Equal prices on every third goods, and prices as text with the digits the service writes.
            if (index % 10 == 4) {
                entry["lowestSalePrice"] = "12.50";
                entry["highestSalePrice"] = "12.50";
                item.lowestPrice = 12.5;
            } else {
                entry["lowestSalePrice"] = lowest;
                entry["highestSalePrice"] = index % 3 == 0 ? lowest : lowest + 100;
            }
            if (item.isOverseas)
                entry["marketTag"] = index % 20 == 7 ? Json(1) : Json("1");
            if (index % 12 == 0)
                entry["promoTags"] = { { "promoType", "3" } };
            else if (index % 12 == 6)
                entry["promoTags"] = { { "promoType", 4 } };
            else if (index % 12 == 3)
                entry["promoTags"] = { { "promoType", "1" } };
            Json promotions = Json::array();
            if (index % 5 == 0) {
                for (int type : { 1, 2, 4, 20, 99 })
                    promotions.push_back({ { "promType", type }, { "promDesc", "促销" + std::to_string(type) } });
            } else if (index % 5 == 1) {
                promotions.push_back({ { "promType", 7 }, { "promDesc", "赠品" } });
            } else if (index % 5 == 2) {
                promotions.push_back({ { "promType", 5 }, { "promDesc", "满减" } });
                promotions.push_back({ { "promType", 6 }, { "promDesc", "加价购" } });
            }
            entry["promList"] = promotions;
            item.onPromotion = !promotions.empty() || entry.contains("promoTags");
            item.entry = std::move(entry);
            list.push_back(std::move(item));
        }
        // The goods page's colour and size goods, in a clothing category of its own.
        SearchGoods clothing;
        clothing.catId = "c300";
        clothing.subCatId = "c301";
        clothing.lowestPrice = 89;
        clothing.isCategoryOnly = true;
        clothing.entry = { { "goodsNo", "P1001" }, { "skuID", "1001001" }, { "goodsName", "纯棉休闲T恤" },
            { "productImgURL", "https://m.tulo.example/pictures/product/P1001-black.png" }, { "evaluatecount", 3 },
            { "isBbc", "N" }, { "lowestSalePrice", "89.00" }, { "highestSalePrice", "99.00" },
            { "promList", Json::array() } };
        list.push_back(std::move(clothing));
        return list;
    }();
    return goods;
}

// The filter lists of every result: the category tree, the brand, colour and price conditions and four switches.
Json searchFilterLists()
{
    Json categories = Json::array();
    for (const auto& [id, name] : { std::pair { "c100", "手机通讯" }, std::pair { "c200", "家用电器" } }) {
        Json subCategories = Json::array();
        for (const auto& sub : searchSubCategories()) {
            if (std::string(sub.parent) == id)
                subCategories.push_back({ { "catId", sub.id }, { "catName", sub.name }, { "count", 15 } });
        }
        categories.push_back({ { "catId", id }, { "catName", name }, { "count", 30 }, { "catList", subCategories } });
    }
    Json brands = Json::array();
    long index = 0;
    for (const auto& brand : searchBrands()) {
        brands.push_back({ { "filterVal", brand.id }, { "filterValName", brand.name }, { "count", 4 },
            { "pinyin", brand.pinyin }, { "index", ++index }, { "isHot", brand.isHot }, { "isSelected", false } });
    }
    Json colours = Json::array();
    index = 0;
    for (const auto& [key, name] : searchColours()) {
        colours.push_back({ { "filterVal", key }, { "filterValName", name }, { "count", 8 }, { "pinyin", "" },
            { "index", ++index }, { "isHot", "1" } });
    }
    Json prices = Json::array();
    for (const auto& [key, name] :
        { std::pair { "0x99", "0-99" }, std::pair { "100x499", "100-499" }, std::pair { "500x*", "500以上" } })
        prices.push_back({ { "filterVal", key }, { "filterValName", name }, { "isHot", 0 } });
    Json conditions = Json::array({
        { { "filterConId", "brand" }, { "filterConName", "品牌" }, { "filterModel", 2 }, { "index", 1 },
            { "filterType", 1 }, { "isHot", 1 }, { "sortByPinyin", "Y" }, { "filterValList", brands } },
        { { "filterConId", "color" }, { "filterConName", "颜色" }, { "filterModel", 2 }, { "index", 2 },
            { "filterType", 0 }, { "isHot", "1" }, { "sortByPinyin", "N" }, { "filterValList", colours } },
        { { "filterConId", "1001" }, { "filterConName", "价格" }, { "filterModel", 1 }, { "index", 3 },
            { "filterType", 0 }, { "isHot", 0 }, { "sortByPinyin", "N" }, { "filterValList", prices } },
    });
    Json switches = Json::array({
        { { "text", "自营" }, { "isOuter", 1 }, { "key", "deliveryType" } },
        { { "text", "有货" }, { "isOuter", 1 }, { "key", "stockState" } },
        { { "text", "促销" }, { "isOuter", 1 }, { "key", "promoType" } },
        { { "text", "海外购" }, { "isOuter", 1 }, { "key", "market" } },
    });
    return { { "filterCatList", categories }, { "filterConList", conditions }, { "specialFilterConList", switches } };
}

// "lowxhigh" or "lowx*": whether the price lies in the range; a malformed range lets every price through.
bool searchPriceInRange(const std::string& range, double price)
{
    auto separator = range.find('x');
    if (separator == std::string::npos)
        return true;
    double low = std::atof(range.substr(0, separator).c_str());
    std::string high = range.substr(separator + 1);
    return price >= low && (high == "*" || high.empty() || price <= std::atof(high.c_str()));
}

bool searchMatchesConditions(const SearchGoods& goods, const Json& conditions)
{
    if (!conditions.is_array())
        return true;
    for (const auto& condition : conditions) {
        if (!condition.is_object() || !condition.contains("filterValList") || !condition["filterValList"].is_array()
            || condition["filterValList"].empty())
            continue;
        std::string id = DemoJson::string(condition, "filterConId");
        bool matches = false;
        for (const auto& value : condition["filterValList"]) {
            std::string key = DemoJson::string(value, "filterVal");
            if ((id == "brand" && key == goods.brandId) || (id == "color" && key == goods.colour)
                || (id == "1001" && searchPriceInRange(key, goods.lowestPrice)))
                matches = true;
        }
        if (!matches)
            return false;
    }
    return true;
}

bool searchMatches(const SearchGoods& goods, const Json& body)
{
    std::string name = goods.entry["goodsName"].get<std::string>();
    for (const char* key : { "keyWord", "extraWord" }) {
        std::string word = DemoJson::string(body, key);
        if (!word.empty() && name.find(word) == std::string::npos)
            return false;
    }
    std::string category = DemoJson::string(body, "catId");
    if (!category.empty() && category != goods.catId && category != goods.subCatId)
        return false;
    if (goods.isCategoryOnly && category.empty())
        return false;
    if (!DemoJson::string(body, "bigPromo").empty() && !goods.onPromotion)
        return false;
    long delivery = DemoJson::number(body, "deliveryType", 0);
    if ((delivery == 1 && goods.isMarketplace) || (delivery == 2 && !goods.isMarketplace))
        return false;
    if (DemoJson::number(body, "stockState", 0) == 1 && !goods.inStock)
        return false;
    if (DemoJson::number(body, "promoType", 0) == 1 && !goods.onPromotion)
        return false;
    if (DemoJson::string(body, "market") == "21" && !goods.isOverseas)
        return false;
    std::string price = DemoJson::string(body, "price");
    if (!price.empty() && !searchPriceInRange(price, goods.lowestPrice))
        return false;
    return searchMatchesConditions(goods, body.value("filterConList", Json()));
}

}

// A shop's own goods: 23 of the catalogue per shop, 13 in the shop's category "sc11" and 5 each in "sc12" (both
// under "sc1") and "sc2"; "0" or no category is the whole shop.
bool shopGoodsMatches(const std::string& merchant, size_t index, const SearchGoods& goods, const Json& body)
{
    constexpr size_t goodsPerShop = 23;
    size_t first = merchant == "80001" ? 0 : goodsPerShop;
    if (goods.isCategoryOnly || index < first || index >= first + goodsPerShop)
        return false;
    size_t place = index - first;
    std::string category = place < 13 ? "sc11" : place < 18 ? "sc12" : "sc2";
    std::string wanted = DemoJson::text(body, "catId");
    if (!wanted.empty() && wanted != "0" && wanted != category && !(wanted == "sc1" && category != "sc2"))
        return false;
    std::string keyword = DemoJson::string(body, "keyWord");
    if (!keyword.empty() && goods.entry.value("goodsName", "").find(keyword) == std::string::npos)
        return false;
    long promoType = DemoJson::number(body, "promoType", 0);
    if (promoType != 0) {
        bool hasPromotion = false;
        for (const auto& promotion : goods.entry.value("promList", Json::array()))
            hasPromotion = hasPromotion || DemoJson::number(promotion, "promType", 0) == promoType;
        return hasPromotion;
    }
    return true;
}

DEMO_STORE_ROUTES(search)
{
    store.route("POST", "/p/wapSearch", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState&) {
        if (call.field("from") == "coudan")
            return DemoCatalogue::couDanSearch(call);
        Json body = call.body();
        if (!body.is_object())
            body = Json::object();
        Json reply = searchFilterLists();
        reply["isSuccess"] = "Y";
        if (DemoJson::number(body, "searchType", 0) == 3)
            return DemoReply::json(reply);

        std::vector<const SearchGoods*> found;
        std::string merchant = DemoJson::text(body, "merchantId");
        for (size_t index = 0; index < searchGoods().size(); ++index) {
            const auto& goods = searchGoods()[index];
            if (merchant.empty() ? searchMatches(goods, body) : shopGoodsMatches(merchant, index, goods, body))
                found.push_back(&goods);
        }
        long sortBy = DemoJson::number(body, "sortBy", 0);
        std::stable_sort(found.begin(), found.end(), [sortBy](const SearchGoods* a, const SearchGoods* b) {
            switch (sortBy) {
            case 1:
                return a->lowestPrice < b->lowestPrice;
            case 2:
                return a->lowestPrice > b->lowestPrice;
            case 3:
                return a->sales > b->sales;
            case 4:
                return a->reviews > b->reviews;
            default:
                return false;
            }
        });
        long pageSize = std::max(1LL, DemoJson::number(body, "pageSize", 20));
        long page = std::max(1LL, DemoJson::number(body, "currentPage", 1));
        long total = static_cast<long>(found.size());
        Json pageGoods = Json::array();
        for (long index = (page - 1) * pageSize; index < std::min(total, page * pageSize); ++index)
            pageGoods.push_back(found[static_cast<size_t>(index)]->entry);
        reply["goodsList"] = pageGoods;
        reply["pageBar"] = { { "totalCount", total }, { "totalPage", (total + pageSize - 1) / pageSize } };
        reply["promoInfo"] = Json::array({ { { "id", "P100" }, { "text", "满199减100 · 部分商品参加" } } });
        std::string keyword = DemoJson::string(body, "keyWord");
        for (const auto& brand : searchBrands()) {
            if (!keyword.empty() && keyword == brand.name)
                reply["banner"] = { { "logo", "https://m.tulo.example/pictures/search/brand.png" },
                    { "name", std::string(brand.name) + "官方旗舰店" },
                    { "type", std::string(brand.id) == "b01" ? 1 : 2 }, { "appUrl", "m.tulo.example/act/demo.html" } };
        }
        return DemoReply::json(reply);
    });
}
