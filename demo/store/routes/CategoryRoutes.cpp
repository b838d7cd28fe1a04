// The store's catalogue for the category tab: "/mobile/product/printCatalog.jsp" answers the first-level
// categories without "catalogID", and the sections of one category with it. Every category has a section of
// goods types, and one of brands when its goods carry any; the first category adds a banner and a section whose seven
// tiles show each kind of tile (a page address for an id, a goods type recorded among the recent ones). The goods type
// ids are those of the store's goods search, so a tile opens a list with goods in it: a category with goods has a tile
// for its whole list and one for each sub-category its goods are in.

#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* catalogueGoodsPicture = "https://m.tulo.example/pictures/search/goods.png";

// A first-level category of the catalogue, by its id, with what the tab shows of it beyond its name.
struct CatalogueCategory {
    const char* id;
    const char* longName;
    const char* keyword; // The one tile of a category without goods of its own: a search for the word.
};

const std::vector<CatalogueCategory>& catalogueCategories()
{
    static const std::vector<CatalogueCategory> categories {
        { "c100", "手机、配件与通讯", "" },
        { "c200", "大小家电", "" },
        { "c300", "电脑、外设与办公", "笔记本" },
        { "c400", "食品、饮料与酒水", "茶叶" },
        { "c500", "母婴用品与玩具", "奶粉" },
        { "c700", "服装、鞋靴与箱包", "T恤" },
        { "c800", "礼品卡与购物卡", "礼品卡" },
    };
    return categories;
}

// A tile shows the picture of the first goods it leads to whose picture no tile before it in its section shows: its
// category's or the one its name is found in, so that tiles of distinct kinds look distinct (a category's whole list
// beside its first sub-category shows another of its goods); a tile that leads to no goods shows the catalogue's
// goods sign.
std::string catalogueTilePicture(
    const std::string& id, const std::string& name, const std::set<std::string>& shownBefore = {})
{
    for (const auto& goods : DemoCatalogue::shelfGoods()) {
        if (goods.isRecommended || goods.isChannel)
            continue;
        bool leadsThere = !id.empty() && (goods.subCatId == id || goods.catId == id);
        bool isNamed = !name.empty() && DemoJson::string(goods.entry, "goodsName").find(name) != std::string::npos;
        auto picture = DemoCatalogue::pictureOf(goods.entry);
        if ((leadsThere || isNamed) && !shownBefore.contains(picture))
            return picture;
    }
    return catalogueGoodsPicture;
}

Json catalogueTile(const std::string& id, const std::string& name, const std::string& code = "N",
    const std::string& overseas = "", const char* picture = nullptr)
{
    return { { "goodsTypeId", id }, { "goodsTypeName", name },
        { "goodsTypeImgUrl", picture ? std::string(picture) : catalogueTilePicture(id, name) },
        { "categoryHiddenCode", code }, { "isOverseas", overseas } };
}

Json catalogueSection(const std::string& id, const std::string& title, int layout, Json tiles)
{
    // Tiles the goods picture: a later tile whose picture an earlier one shows takes another of its goods'.
    std::set<std::string> shown;
    for (auto& tile : tiles) {
        auto picture = tile.value("goodsTypeImgUrl", "");
        if (shown.contains(picture) && picture != catalogueGoodsPicture) {
            picture = catalogueTilePicture(tile.value("goodsTypeId", ""), tile.value("goodsTypeName", ""), shown);
            tile["goodsTypeImgUrl"] = picture;
        }
        shown.insert(picture);
    }
    return { { "goodsTypeId", id }, { "goodsTypeName", title }, { "brandCategorys", layout },
        { "goodsTypeList", std::move(tiles) } };
}

// The brands the category's goods carry, the hot ones first, at most four: each tile opens the category's list of that
// brand's goods (the list searches the category for the brand's name). None for a category whose goods carry none.
Json catalogueBrands(const std::string& categoryId)
{
    Json brands = Json::array();
    for (const auto& brand : DemoCatalogue::brands()) {
        bool carried = std::any_of(DemoCatalogue::shelfGoods().begin(), DemoCatalogue::shelfGoods().end(),
            [&](const DemoCatalogue::ShelfGoods& goods) {
                return !goods.isRecommended && !goods.isChannel && goods.catId == categoryId
                    && goods.brandId == brand.id;
            });
        if (carried && brands.size() < 4)
            brands.push_back(catalogueTile(categoryId, brand.name, "N", "", DemoCatalogue::tileLogoOf(brand).c_str()));
    }
    return brands.empty() ? Json() : catalogueSection(categoryId + "-b", "推荐品牌", 2, std::move(brands));
}

// The category's sections with its brands' section after them, when its goods carry brands.
void catalogueAddBrands(Json& sections, const std::string& categoryId)
{
    if (auto brands = catalogueBrands(categoryId); !brands.is_null())
        sections.push_back(std::move(brands));
}

// The tiles the goods name for a category: one for the whole category, then one per sub-category its goods are in
// that `shown` has no tile for yet, in the goods' order. None for a category without goods.
Json catalogueDataTiles(const CatalogueCategory& category, Json shown = Json::array())
{
    auto has = [&](const std::string& id) {
        return std::any_of(
            shown.begin(), shown.end(), [&](const Json& tile) { return tile.value("goodsTypeId", "") == id; });
    };
    Json tiles = Json::array();
    for (const auto& goods : DemoCatalogue::shelfGoods()) {
        if (goods.isRecommended || goods.isChannel || goods.catId != category.id)
            continue;
        if (tiles.empty() && !has(category.id))
            tiles.push_back(catalogueTile(category.id, "全部" + DemoCatalogue::categoryName(category.id)));
        if (!goods.subCatId.empty() && !has(goods.subCatId)) {
            auto tile = catalogueTile(goods.subCatId, DemoCatalogue::categoryName(goods.subCatId));
            tiles.push_back(tile);
            shown.push_back(tile);
        }
    }
    return tiles;
}

Json catalogueSections(const CatalogueCategory& category)
{
    std::string id = category.id;
    Json sections = Json::array();
    if (id == "c100") {
        Json tiles = Json::array({
            catalogueTile("c101", "手机", "Y"),
            catalogueTile("c102", "手机配件", "Y"),
            catalogueTile("https://m.tulo.example/act/page/new-phones.html", "新品首发", "Y"),
            catalogueTile("", "充电宝"),
            catalogueTile("c102", "蓝牙耳机与音箱配件", "N"),
        });
        for (auto& tile : catalogueDataTiles(category, tiles))
            tiles.push_back(tile);
        sections.push_back(catalogueSection("c100-1", "热门分类", 1, std::move(tiles)));
        catalogueAddBrands(sections, id);
        return sections;
    }
    if (id == "c200") {
        Json tiles = Json::array({ catalogueTile("c201", "冰箱", "Y"), catalogueTile("c202", "空调", "Y") });
        for (auto& tile : catalogueDataTiles(category, tiles))
            tiles.push_back(tile);
        sections.push_back(catalogueSection("c200-1", "大家电", 1, std::move(tiles)));
        catalogueAddBrands(sections, id);
        return sections;
    }
    // The other categories show their goods' tiles, and lead to the whole search for their word unless a tile of
    // that name is there already.
    auto tiles = catalogueDataTiles(category);
    auto named = std::any_of(tiles.begin(), tiles.end(),
        [&](const Json& tile) { return tile.value("goodsTypeName", "") == category.keyword; });
    if (!named)
        tiles.push_back(catalogueTile("", category.keyword));
    sections.push_back(catalogueSection(id + "-1", "热门分类", 1, std::move(tiles)));
    catalogueAddBrands(sections, id);
    return sections;
}

Json catalogueFirstLevel(const CatalogueCategory& category)
{
    bool hasBanner = std::string(category.id) == "c100";
    return { { "goodsTypeId", category.id }, { "goodsTypeName", DemoCatalogue::categoryName(category.id) },
        { "goodsTypeLongName", category.longName },
        { "imageUrl", hasBanner ? "https://m.tulo.example/pictures/search/phone-festival.png" : "" },
        { "shareDesc", hasBanner ? "途洛手机节，好货低价" : "" },
        { "activityHtmlUrl", hasBanner ? "https://m.tulo.example/act/page/phone-festival.html" : "" },
        { "activityTitle", hasBanner ? "途洛手机节" : "" } };
}

}

DEMO_STORE_ROUTES(category)
{
    store.route(
        "POST", "/mobile/product/printCatalog.jsp", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState&) {
            Json body = call.body();
            std::string catalogID;
            if (body.is_object() && body.contains("catalogID") && body["catalogID"].is_string())
                catalogID = body["catalogID"].get<std::string>();
            Json categories = Json::array();
            if (catalogID.empty()) {
                for (const auto& category : catalogueCategories())
                    categories.push_back(catalogueFirstLevel(category));
                return DemoReply::json({ { "isSuccess", "Y" }, { "firstLevelCategories", categories } });
            }
            for (const auto& category : catalogueCategories()) {
                if (catalogID != category.id)
                    continue;
                auto first = catalogueFirstLevel(category);
                first["secondLevelCategories"] = catalogueSections(category);
                categories.push_back(first);
            }
            if (categories.empty())
                return DemoReply::failure("分类不存在");
            return DemoReply::json({ { "isSuccess", "Y" }, { "firstLevelCategories", categories } });
        });
}
