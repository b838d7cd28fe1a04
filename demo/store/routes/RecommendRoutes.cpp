// The store's guess-you-like service: "/tulo/rec" on the recommendation host answers every slot from the
// catalogue's goods (50 places of its list), so a page size of 20 gives three pages ("box214", the goods list without search
// result, among them). The similar-goods slots have fewer: 40 for "box212", 45 for "box217"; the order detail's
// "box208" 30. The browsing history's "box206" answers each SKU it sends with three related goods, and an interest tag's
// "box207" the goods of its kind.

#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int recommendDemoProductCount = 50;
constexpr int recommendDemoDefaultPageSize = 20;
// The cart's slots (with goods, empty) show one short page; the empty cart's has a list name of its own.
constexpr int recommendDemoCartSlotCount = 8;
// The similar goods of a home-page product ask once for up to 40; the similar goods list pages through 45, three
// pages of 20.
constexpr int recommendDemoSimilarCount = 40;
constexpr int recommendDemoSimilarListCount = 45;
// The order detail's guess-you-like pages through two pages of 20, and so does the account tab's ("box213").
constexpr int recommendDemoOrderDetailCount = 30;
constexpr int recommendDemoAccountCount = 40;
// The strip under empty favourites shows one page of 8; the like list under complete favourites pages through two.
constexpr int recommendDemoFavouriteStripCount = 8;
constexpr int recommendDemoFavouriteLikeCount = 40;
// The flash-sale goods page's guess you like.
constexpr int recommendDemoFlashSaleCount = 7;

// The interest tags of the account centre and the goods of their kind: those of the categories named, and those whose
// name holds one of the words (the floors' and the channel's goods have no category). The last tag has none.
struct RecommendDemoTag {
    const char* tagId;
    std::vector<std::string> catIds;
    std::vector<std::string> words;
};
const std::vector<RecommendDemoTag>& recommendDemoTags()
{
    static const std::vector<RecommendDemoTag> tags {
        { "T1", { "c100", "c203", "c300" }, { "耳机", "手环", "移动电源", "充电宝", "鼠标", "电视" } }, // 数码控
        { "T2", { "c400" }, { "坚果", "茶", "零食", "咖啡", "饼干" } }, // 吃货
        { "T3", {}, { "运动", "跑步", "手环", "水壶" } }, // 运动达人
        { "T4", { "c500" }, { "婴儿", "儿童", "宝宝", "奶粉", "绘本" } }, // 宝妈
        { "T5", { "c200" }, { "毛巾", "浴巾", "方巾", "收纳", "台灯", "杯", "锅", "牙刷", "雨伞", "洗衣" } }, // 家居控
        { "T6", {}, {} }, // 旅行家
    };
    return tags;
}

// The number a text starts with; the fallback when it starts with none or is not positive.
int recommendDemoNumber(const Json& body, const char* key, int fallback)
{
    auto value = body.is_object() ? body.value(key, std::string()) : std::string();
    int number = std::atoi(value.c_str());
    return number > 0 ? number : fallback;
}

// A goods the service recommends: its goods number, the SKU its goods page shows first and its categories.
struct RecommendDemoGoods {
    std::string goodsNo;
    std::string skuID;
    std::string catId;
    std::string subCatId;
    std::string name;
};

// The goods the service recommends: the catalogue's goods that its search and the home page's floors sell and that
// are in stock, each once, the floors' everyday goods first (not those listed only in their own category: the
// contract phone, the phones reserved for a rush, the gift cards).
const std::vector<RecommendDemoGoods>& recommendDemoGoods()
{
    static const auto goods = [] {
        std::vector<RecommendDemoGoods> found;
        std::set<std::string> seen;
        for (bool channel : { true, false }) {
            for (const auto& shelf : DemoCatalogue::shelfGoods()) {
                if (shelf.isRecommended || shelf.isCategoryOnly || shelf.isChannel != channel || !shelf.inStock)
                    continue;
                auto goodsNo = DemoJson::string(shelf.entry, "goodsNo");
                auto skuID = DemoJson::string(shelf.entry, "skuID");
                if (skuID.empty() && !shelf.skus.empty())
                    skuID = DemoJson::string(shelf.skus[0], "skuID");
                const auto& page = DemoCatalogue::goodsPageSku(goodsNo, skuID);
                if (!page.is_object() || DemoJson::string(page, "isOnSale") != "Y"
                    || DemoJson::string(page, "isAvailable") != "Y" || !seen.insert(goodsNo).second)
                    continue;
                found.push_back({ goodsNo, skuID, shelf.catId, shelf.subCatId, DemoJson::string(page, "name") });
            }
        }
        return found;
    }();
    return goods;
}

// The goods recommended around a goods (the goods page's slots, the similar goods): every other goods, those of its
// own category first, its sub-category's before the rest of it. All of them, in their order, around none.
std::vector<const RecommendDemoGoods*> recommendDemoGoodsAround(const std::string& goodsNo)
{
    const auto* around = goodsNo.empty() ? nullptr : DemoCatalogue::listedGoods(goodsNo);
    auto closeness = [around](const RecommendDemoGoods& goods) {
        if (!around || around->catId.empty() || goods.catId != around->catId)
            return 2;
        return goods.subCatId == around->subCatId ? 0 : 1;
    };
    std::vector<const RecommendDemoGoods*> found;
    for (const auto& goods : recommendDemoGoods()) {
        if (goods.goodsNo != goodsNo)
            found.push_back(&goods);
    }
    std::stable_sort(found.begin(), found.end(),
        [&](const RecommendDemoGoods* a, const RecommendDemoGoods* b) { return closeness(*a) < closeness(*b); });
    return found;
}

// The goods of the tag's kind, in the service's order; none for a tag the account centre does not give.
std::vector<const RecommendDemoGoods*> recommendDemoTagGoods(const std::string& tagId)
{
    std::vector<const RecommendDemoGoods*> found;
    for (const auto& tag : recommendDemoTags()) {
        if (tagId != tag.tagId)
            continue;
        auto isOfKind = [&tag](const RecommendDemoGoods& goods) {
            if (std::find(tag.catIds.begin(), tag.catIds.end(), goods.catId) != tag.catIds.end()
                || std::find(tag.catIds.begin(), tag.catIds.end(), goods.subCatId) != tag.catIds.end())
                return true;
            return std::any_of(tag.words.begin(), tag.words.end(),
                [&](const std::string& word) { return goods.name.find(word) != std::string::npos; });
        };
        for (const auto& goods : recommendDemoGoods()) {
            if (isOfKind(goods))
                found.push_back(&goods);
        }
    }
    return found;
}

// The service's product at that place of its list: the goods' name, picture and price as its goods page shows them,
// so that the row opens the page it describes.
Json recommendDemoProduct(int index, const std::vector<const RecommendDemoGoods*>& goods)
{
    if (goods.empty())
        return Json::object();
    const auto& chosen = *goods[static_cast<size_t>(index) % goods.size()];
    const auto& page = DemoCatalogue::goodsPageSku(chosen.goodsNo, chosen.skuID);
    auto number = std::to_string(index + 1);
    // Fourteen tracking fields; the last is the product's group.
    std::string maima = "rec|" + number + "|1|2|3|4|5|6|7|8|9|10|11|G" + std::to_string(index % 3 + 1);
    return { { "pid", chosen.goodsNo }, { "sid", chosen.skuID }, { "pn", DemoJson::string(page, "name") },
        { "price", DemoCatalogue::moneyText(Decimal::fromString(DemoJson::text(page, "shownPrice"))) },
        { "gprice", "" }, { "iurl", DemoJson::string(page, "picture") }, { "PriceType", "0" },
        { "maima_param", maima } };
}

// One entry per SKU of the comma-separated "sid" (goods ids from "pid"), each with three of the products.
Json recommendDemoRelated(const Json& body)
{
    auto split = [](const std::string& text) {
        std::vector<std::string> parts;
        size_t start = 0;
        while (!text.empty()) {
            auto end = text.find(',', start);
            parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
        return parts;
    };
    auto skus = split(DemoJson::string(body, "sid"));
    auto goods = split(DemoJson::string(body, "pid"));
    Json lists = Json::array();
    for (size_t index = 0; index < skus.size(); ++index) {
        Json products = Json::array();
        auto around = recommendDemoGoodsAround(index < goods.size() ? goods[index] : "");
        for (int related = 0; related < 3; ++related)
            products.push_back(recommendDemoProduct(related, around));
        lists.push_back(
            { { "pid", index < goods.size() ? goods[index] : "" }, { "sid", skus[index] }, { "lst", products } });
    }
    return { { "isSuccess", "Y" }, { "bn", "相关推荐" }, { "totalPage", "1" }, { "lst", lists } };
}
}

DEMO_STORE_ROUTES(recommend)
{
    store.route("POST", "/tulo/rec", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState&) {
        auto body = call.body();
        auto box = body.is_object() ? body.value("boxid", std::string()) : std::string();
        if (box == "box206")
            return DemoReply::json(recommendDemoRelated(body));
        bool isCartSlot = box == "box201" || box == "box202";
        int count = isCartSlot ? recommendDemoCartSlotCount
            : box == "box212"  ? recommendDemoSimilarCount
            : box == "box217"  ? recommendDemoSimilarListCount
            : box == "box208"  ? recommendDemoOrderDetailCount
            : box == "box213"  ? recommendDemoAccountCount
            : box == "box204"  ? recommendDemoFavouriteStripCount
            : box == "box220"  ? recommendDemoFavouriteLikeCount
            : box == "box221"  ? recommendDemoFlashSaleCount
                               : recommendDemoProductCount;
        // A slot that names a goods recommends around it, an interest tag's the goods of its kind (each once); the
        // others the service's list as it stands.
        bool isTag = box == "box207";
        auto goods = isTag ? recommendDemoTagGoods(DemoJson::text(body, "tag"))
                           : recommendDemoGoodsAround(DemoJson::string(body, "pid"));
        if (isTag)
            count = static_cast<int>(goods.size());
        int size = isCartSlot ? count : recommendDemoNumber(body, "pagesize", recommendDemoDefaultPageSize);
        int page = isCartSlot ? 1 : recommendDemoNumber(body, "currentpage", 1);
        int totalPage = (count + size - 1) / size;
        Json products = Json::array();
        for (int index = (page - 1) * size; index < std::min(page * size, count); ++index)
            products.push_back(recommendDemoProduct(isCartSlot && box == "box202" ? index + 20 : index, goods));
        return DemoReply::json({ { "isSuccess", "Y" }, { "bn", box == "box202" ? "为你精选" : "猜你喜欢" },
            { "totalcount", std::to_string(count) }, { "totalPage", std::to_string(totalPage) },
            { "pageSize", std::to_string(size) }, { "currentPage", std::to_string(page) },
            { "lst",
                Json::array({ { { "shopid", "" }, { "c1n", "" }, { "uv", box }, { "pid", "" }, { "sid", "" },
                    { "lst", products } } }) } });
    });
}
