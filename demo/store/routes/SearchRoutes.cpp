// The demo store's goods search: the catalogue's shelves, filtered, sorted and paged as the search service does,
// with the filter lists of the result.

#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoActivityPages.h"
#include "demo/store/routes/DemoAppraise.h"
#include "demo/store/routes/DemoCatalogue.h"

#include "platform/core/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using SearchGoods = DemoCatalogue::ShelfGoods;

const std::vector<DemoCatalogue::Brand>& searchBrands() { return DemoCatalogue::brands(); }
const std::vector<std::pair<const char*, const char*>>& searchColours() { return DemoCatalogue::colours(); }
const std::vector<DemoCatalogue::Category>& searchSubCategories() { return DemoCatalogue::searchSubCategories(); }

// The first-level categories of the search's category filter.
constexpr const char* searchFirstLevels[] = { "c100", "c200" };

bool searchNameHas(const SearchGoods& goods, const std::string& word)
{
    return goods.entry.value("goodsName", "").find(word) != std::string::npos;
}

// The suggestions for a typed word, from the catalogue: the first-level category most of its goods are in, then the
// word itself, the words of goods names and the category names that start with it, most goods first, each with its
// count of goods.
Json searchSuggestions(const std::string& typed)
{
    Json suggestions = Json::array();
    if (typed.empty())
        return suggestions;
    std::vector<const SearchGoods*> listed;
    // A search within a category lists the goods listed only there as well.
    std::vector<const SearchGoods*> categoryListed;
    for (const auto& goods : DemoCatalogue::shelfGoods()) {
        // A word finds every goods with a page of its own, the goods listed only in their category among them.
        if (!goods.isRecommended)
            listed.push_back(&goods);
        if (!goods.isRecommended && !goods.isChannel)
            categoryListed.push_back(&goods);
    }
    // And the goods of the cart that no shelf lists, by a word of their names.
    for (const auto& goods : DemoCatalogue::nameOnlyGoods()) {
        listed.push_back(&goods);
        categoryListed.push_back(&goods);
    }
    auto countOf = [&](const std::string& word) {
        return std::count_if(
            listed.begin(), listed.end(), [&](const SearchGoods* goods) { return searchNameHas(*goods, word); });
    };
    std::set<std::string> words { typed };
    for (const auto* goods : listed) {
        for (const auto& word : Text::componentsSeparatedByString(goods->entry.value("goodsName", ""), " ")) {
            if (Text::hasPrefix(word, typed))
                words.insert(word);
        }
    }
    for (const auto& category : searchSubCategories()) {
        if (Text::hasPrefix(category.name, typed))
            words.insert(category.name);
    }
    std::vector<std::pair<long, std::string>> counted;
    for (const auto& word : words) {
        if (auto count = countOf(word); count > 0)
            counted.emplace_back(count, word);
    }
    std::stable_sort(counted.begin(), counted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const char* level : searchFirstLevels) {
        std::string id = level;
        auto inCategory = std::count_if(categoryListed.begin(), categoryListed.end(),
            [&](const SearchGoods* goods) { return goods->catId == id && searchNameHas(*goods, typed); });
        if (inCategory > 0 && inCategory * 2 >= countOf(typed)) {
            suggestions.push_back({ { "keyword", typed }, { "count", std::to_string(inCategory) },
                { "catList", { { "catName", DemoCatalogue::categoryName(id) }, { "catID", id } } } });
        }
    }
    constexpr size_t searchMostSuggestions = 8;
    for (const auto& [count, word] : counted) {
        if (suggestions.size() < searchMostSuggestions)
            suggestions.push_back({ { "keyword", word }, { "count", std::to_string(count) } });
    }
    return suggestions;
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

// What a search's body asks, read once for the whole of the shelves it is matched against: a result's filter lists
// count the shelves over again for each of their choices.
struct SearchQuery {
    // A filter condition of the body: its id ("brand", "color", "1001") and the values any one of which a goods
    // matches.
    struct Condition {
        std::string id;
        std::vector<std::string> keys;
    };
    std::string keyWord;
    std::string extraWord;
    std::string category;
    std::string promotion;
    long long delivery;
    long long stockState;
    long long promoType;
    std::string market;
    std::string price;
    std::vector<Condition> conditions;

    explicit SearchQuery(const Json& body)
        : keyWord(DemoJson::string(body, "keyWord"))
        , extraWord(DemoJson::string(body, "extraWord"))
        , category(DemoJson::string(body, "catId"))
        , promotion(DemoJson::string(body, "bigPromo"))
        , delivery(DemoJson::number(body, "deliveryType", 0))
        , stockState(DemoJson::number(body, "stockState", 0))
        , promoType(DemoJson::number(body, "promoType", 0))
        , market(DemoJson::string(body, "market"))
        , price(DemoJson::string(body, "price"))
    {
        const auto given = body.value("filterConList", Json());
        if (!given.is_array())
            return;
        for (const auto& condition : given) {
            if (!condition.is_object() || !condition.contains("filterValList") || !condition["filterValList"].is_array()
                || condition["filterValList"].empty())
                continue;
            Condition read { DemoJson::string(condition, "filterConId"), {} };
            for (const auto& value : condition["filterValList"])
                read.keys.push_back(DemoJson::string(value, "filterVal"));
            conditions.push_back(std::move(read));
        }
    }
};

bool searchMatchesConditions(const SearchGoods& goods, const std::vector<SearchQuery::Condition>& conditions)
{
    for (const auto& condition : conditions) {
        const auto& id = condition.id;
        bool matches = std::any_of(condition.keys.begin(), condition.keys.end(), [&](const std::string& key) {
            return (id == "brand" && key == goods.brandId) || (id == "color" && key == goods.colour)
                || (id == "1001" && searchPriceInRange(key, goods.lowestPrice));
        });
        if (!matches)
            return false;
    }
    return true;
}

// The promotions a listed goods' page carries, which its row marks: a row promises no promotion its page lacks.
Json searchRowPromotions(const SearchGoods& goods)
{
    auto skuID = DemoJson::string(goods.entry, "skuID");
    if (skuID.empty() && !goods.skus.empty())
        skuID = DemoJson::string(goods.skus[0], "skuID");
    return DemoCatalogue::listPromotionsOf(DemoJson::string(goods.entry, "goodsNo"), skuID);
}

// On promotion: carrying a promotion of its page, or marked by the sale it is in.
bool searchOnPromotion(const SearchGoods& goods)
{
    return goods.entry.contains("promoTags") || !searchRowPromotions(goods).empty();
}

bool searchCarries(const SearchGoods& goods, const std::string& promotion)
{
    auto carried = searchRowPromotions(goods);
    return std::any_of(carried.begin(), carried.end(),
        [&](const Json& shown) { return DemoJson::string(shown, "promId") == promotion; });
}

bool searchMatches(const SearchGoods& goods, const SearchQuery& query)
{
    // The goods the home's floors sell have no category: a word finds them, as the search bar's keyword does.
    if (goods.isRecommended || ((goods.isChannel || goods.isNameOnly) && query.keyWord.empty()))
        return false;
    const auto& name = goods.entry["goodsName"].get_ref<const std::string&>();
    for (const auto* word : { &query.keyWord, &query.extraWord }) {
        if (!word->empty() && name.find(*word) == std::string::npos)
            return false;
    }
    const auto& category = query.category;
    if (!category.empty() && category != goods.catId && category != goods.subCatId)
        return false;
    if (goods.isCategoryOnly && category.empty() && query.keyWord.empty())
        return false;
    // Under a promotion's heading: the goods that promotion covers, as the cart counts them towards it.
    if (!query.promotion.empty() && !searchCarries(goods, query.promotion))
        return false;
    if ((query.delivery == 1 && goods.isMarketplace) || (query.delivery == 2 && !goods.isMarketplace))
        return false;
    if (query.stockState == 1 && !goods.inStock)
        return false;
    if (query.promoType == 1 && !searchOnPromotion(goods))
        return false;
    if (query.market == "21" && !goods.isOverseas)
        return false;
    if (!query.price.empty() && !searchPriceInRange(query.price, goods.lowestPrice))
        return false;
    return searchMatchesConditions(goods, query.conditions);
}

// The goods of the shelves a search of that body lists.
long searchCount(const Json& body)
{
    SearchQuery query(body);
    long count = 0;
    for (const auto* shelves : { &DemoCatalogue::shelfGoods(), &DemoCatalogue::nameOnlyGoods() })
        count += static_cast<long>(std::count_if(
            shelves->begin(), shelves->end(), [&](const SearchGoods& goods) { return searchMatches(goods, query); }));
    return count;
}

// The search's body with one condition's values replaced by that one value, the others kept.
Json searchWithValue(const Json& body, const char* conditionId, const std::string& value)
{
    Json chosen = body;
    Json conditions = Json::array();
    for (const auto& condition : body.value("filterConList", Json::array())) {
        if (condition.is_object() && DemoJson::string(condition, "filterConId") != conditionId)
            conditions.push_back(condition);
    }
    conditions.push_back(
        { { "filterConId", conditionId }, { "filterValList", Json::array({ { { "filterVal", value } } }) } });
    chosen["filterConList"] = conditions;
    return chosen;
}

// The filter lists of a result: the category tree, the brand, colour and price conditions and four switches. Each
// category, brand and colour counts the goods the search lists once it is chosen, its other filters kept; one that
// would list none is not offered, nor is such a price range.
Json searchFilterLists(const Json& body)
{
    auto inCategory = [&](const std::string& id) {
        Json chosen = body;
        chosen["catId"] = id;
        return searchCount(chosen);
    };
    // Every category of the shelves that the result holds goods of (the laptops', the tea's, the television's too),
    // with its sub-categories: theirs add up to it.
    Json categories = Json::array();
    for (const auto& level : DemoCatalogue::categories()) {
        std::string id = level.id;
        if (*level.parent)
            continue;
        Json subCategories = Json::array();
        for (const auto& sub : DemoCatalogue::categories()) {
            if (auto count = std::string(sub.parent) == id ? inCategory(sub.id) : 0; count > 0)
                subCategories.push_back({ { "catId", sub.id }, { "catName", sub.name }, { "count", count } });
        }
        if (auto count = inCategory(id); count > 0)
            categories.push_back({ { "catId", id }, { "catName", level.name }, { "count", count },
                { "catList", subCategories } });
    }
    Json brands = Json::array();
    long index = 0;
    for (const auto& brand : searchBrands()) {
        if (auto count = searchCount(searchWithValue(body, "brand", brand.id)); count > 0)
            brands.push_back({ { "filterVal", brand.id }, { "filterValName", brand.name }, { "count", count },
                { "pinyin", brand.pinyin }, { "index", ++index }, { "isHot", brand.isHot }, { "isSelected", false } });
    }
    Json colours = Json::array();
    index = 0;
    for (const auto& [key, name] : searchColours()) {
        if (auto count = searchCount(searchWithValue(body, "color", key)); count > 0)
            colours.push_back({ { "filterVal", key }, { "filterValName", name }, { "count", count }, { "pinyin", "" },
                { "index", ++index }, { "isHot", "1" } });
    }
    // A price range too is offered only where it lists some goods: a search of laptops offers no "0-99".
    Json prices = Json::array();
    for (const auto& [key, name] :
        { std::pair { "0x99", "0-99" }, std::pair { "100x499", "100-499" }, std::pair { "500x*", "500以上" } }) {
        if (searchCount(searchWithValue(body, "1001", key)) > 0)
            prices.push_back({ { "filterVal", key }, { "filterValName", name }, { "isHot", 0 } });
    }
    Json conditions = Json::array();
    if (!brands.empty())
        conditions.push_back(
            { { "filterConId", "brand" }, { "filterConName", "品牌" }, { "filterModel", 2 }, { "index", 1 },
                { "filterType", 1 }, { "isHot", 1 }, { "sortByPinyin", "Y" }, { "filterValList", brands } });
    if (!colours.empty())
        conditions.push_back(
            { { "filterConId", "color" }, { "filterConName", "颜色" }, { "filterModel", 2 }, { "index", 2 },
                { "filterType", 0 }, { "isHot", "1" }, { "sortByPinyin", "N" }, { "filterValList", colours } });
    if (!prices.empty())
        conditions.push_back({ { "filterConId", "1001" }, { "filterConName", "价格" }, { "filterModel", 1 },
            { "index", 3 }, { "filterType", 0 }, { "isHot", 0 }, { "sortByPinyin", "N" }, { "filterValList", prices } });
    Json switches = Json::array({
        { { "text", "自营" }, { "isOuter", 1 }, { "key", "deliveryType" } },
        { { "text", "有货" }, { "isOuter", 1 }, { "key", "stockState" } },
        { { "text", "促销" }, { "isOuter", 1 }, { "key", "promoType" } },
        { { "text", "海外购" }, { "isOuter", 1 }, { "key", "market" } },
    });
    return { { "filterCatList", categories }, { "filterConList", conditions }, { "specialFilterConList", switches } };
}

// A floor goods' list entry at its goods page's price and marked by the shop that page names.
void searchShowGoodsPage(Json& entry)
{
    const auto& shown
        = DemoCatalogue::goodsPageSku(DemoJson::string(entry, "goodsNo"), DemoJson::string(entry, "skuID"));
    if (!shown.is_object())
        return;
    auto price = DemoJson::text(shown, "shownPrice");
    entry["lowestSalePrice"] = price;
    entry["highestSalePrice"] = price;
    auto shop = DemoJson::text(shown, "shop");
    entry["isBbc"] = shop.empty() || shop == "tulo" ? "N" : "Y";
}

// One of a shop's own goods (the goods its goods page names the shop of) matching the shop's list filters: its shop
// category ("0" or none the whole shop, "sc1" both of its subcategories), the word and the promotion type.
bool shopGoodsMatches(const SearchGoods& goods, const Json& body)
{
    std::string category = DemoCatalogue::shopCategoryOf(goods);
    std::string wanted = DemoJson::text(body, "catId");
    if (!wanted.empty() && wanted != "0" && wanted != category && !(wanted == "sc1" && category != "sc2"))
        return false;
    std::string keyword = DemoJson::string(body, "keyWord");
    if (!keyword.empty() && goods.entry.value("goodsName", "").find(keyword) == std::string::npos)
        return false;
    long promoType = DemoJson::number(body, "promoType", 0);
    if (promoType != 0) {
        bool hasPromotion = false;
        for (const auto& promotion : searchRowPromotions(goods))
            hasPromotion = hasPromotion || DemoJson::number(promotion, "promType", 0) == promoType;
        return hasPromotion;
    }
    return true;
}

}

Json DemoCatalogue::listPromotionsOf(const std::string& goodsNo, const std::string& skuID)
{
    const auto& shown = goodsPageSku(goodsNo, skuID);
    Json list = Json::array();
    for (const auto& carried : JsonShape::arrayAt(shown, "promList"))
        list.push_back({ { "promId", DemoJson::text(carried, "promId") },
            { "promType", carried.value("promType", Json(0)) }, { "promDesc", DemoJson::text(carried, "promDesc") } });
    return list;
}

namespace {

// The page a brand's banner on the search opens ("/act/brand/<id>.html"): its flagship shop's goods, the goods of
// that brand the search lists, at their goods pages' prices.
DemoReply searchBrandPage(const DemoCall& call, DemoState&)
{
    auto id = DemoActivityPages::nameOf(call.path);
    for (const auto& brand : searchBrands()) {
        if (id != brand.id)
            continue;
        auto title = std::string(brand.name) + "官方旗舰店";
        std::string body = "<h1>" + title + "</h1><p>" + brand.name + "品牌正品，官方授权销售。</p>";
        for (const auto& goods : DemoCatalogue::shelfGoods())
            if (goods.brandId == id && !goods.isRecommended && !goods.isCategoryOnly && !goods.isChannel
                && !goods.skus.empty())
                body += DemoActivityPages::goodsRow(DemoJson::string(goods.entry, "goodsNo"),
                    DemoJson::string(goods.skus[0], "skuID"), DemoJson::string(goods.entry, "goodsName"),
                    DemoJson::string(goods.skus[0], "price"));
        return DemoActivityPages::reply(title, body);
    }
    return DemoActivityPages::notFound();
}

}

DEMO_STORE_ROUTES(search)
{
    store.routeBelow("GET", "/act/brand/", DemoStore::Access::Anyone, searchBrandPage);
    store.route(
        "POST", "/mobile/product/keywordsPrompt.jsp", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState&) {
            return DemoReply::json({ { "isSuccess", "Y" },
                { "keywordsList", searchSuggestions(DemoJson::string(call.body(), "keyword")) } });
        });
    store.route("POST", "/p/wapSearch", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState& state) {
        if (call.field("from") == "coudan")
            return DemoCatalogue::couDanSearch(call, state);
        Json body = call.body();
        if (!body.is_object())
            body = Json::object();
        Json reply = searchFilterLists(body);
        reply["isSuccess"] = "Y";
        if (DemoJson::number(body, "searchType", 0) == 3)
            return DemoReply::json(reply);

        std::vector<const SearchGoods*> found;
        std::string merchant = DemoJson::text(body, "merchantId");
        if (merchant.empty()) {
            SearchQuery query(body);
            for (const auto* shelves : { &DemoCatalogue::shelfGoods(), &DemoCatalogue::nameOnlyGoods() })
                for (const auto& goods : *shelves) {
                    if (searchMatches(goods, query))
                        found.push_back(&goods);
                }
        } else {
            for (const auto* goods : DemoCatalogue::shopGoods(merchant)) {
                if (shopGoodsMatches(*goods, body))
                    found.push_back(goods);
            }
        }
        long sortBy = DemoJson::number(body, "sortBy", 0);
        // Sorting by reviews reads the count the list shows, the goods' own review list.
        std::map<const SearchGoods*, long long> reviews;
        if (sortBy == 4) {
            for (const auto* goods : found)
                reviews[goods] = DemoAppraise::reviewCount(state, DemoJson::string(goods->entry, "goodsNo"));
        }
        std::stable_sort(found.begin(), found.end(), [sortBy, &reviews](const SearchGoods* a, const SearchGoods* b) {
            // The goods only a word of their name finds come after the shelves', however the list is sorted.
            if (a->isNameOnly != b->isNameOnly)
                return b->isNameOnly;
            switch (sortBy) {
            case 1:
                return a->lowestPrice < b->lowestPrice;
            case 2:
                return a->lowestPrice > b->lowestPrice;
            case 3:
                return a->sales > b->sales;
            case 4:
                return reviews[a] > reviews[b];
            default:
                return false;
            }
        });
        long pageSize = std::max(1LL, DemoJson::number(body, "pageSize", 20));
        long page = std::max(1LL, DemoJson::number(body, "currentPage", 1));
        long total = static_cast<long>(found.size());
        Json pageGoods = Json::array();
        for (long index = (page - 1) * pageSize; index < std::min(total, page * pageSize); ++index) {
            const auto& goods = *found[static_cast<size_t>(index)];
            auto entry = goods.entry;
            if (goods.isChannel)
                searchShowGoodsPage(entry);
            if (!goods.isRecommended)
                entry["promList"] = searchRowPromotions(goods);
            DemoAppraise::showReviewCount(state, entry, "evaluatecount", DemoJson::string(entry, "goodsNo"));
            pageGoods.push_back(std::move(entry));
        }
        reply["goodsList"] = pageGoods;
        reply["pageBar"] = { { "totalCount", total }, { "totalPage", (total + pageSize - 1) / pageSize } };
        // The promotion row narrows the list to the goods that promotion covers: it heads only a list that holds some.
        const auto& promotion = DemoCatalogue::storePromotion();
        if (std::any_of(found.begin(), found.end(),
                [&](const SearchGoods* goods) { return searchCarries(*goods, promotion.id); }))
            reply["promoInfo"] = Json::array(
                { { { "id", promotion.id }, { "text", std::string(promotion.desc) + " · 途洛自营商品参加" } } });
        std::string keyword = DemoJson::string(body, "keyWord");
        for (const auto& brand : searchBrands()) {
            if (!keyword.empty() && keyword == brand.name)
                reply["banner"] = { { "logo", DemoCatalogue::logoOf(brand) },
                    { "name", std::string(brand.name) + "官方旗舰店" },
                    { "type", std::string(brand.id) == "b01" ? 1 : 2 }, { "appUrl", "m.tulo.example/act/brand/" + std::string(brand.id) + ".html" } };
        }
        return DemoReply::json(reply);
    });
}
