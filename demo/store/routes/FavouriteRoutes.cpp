// The demo store's favourites of the logged-in user during a run: goods kept from the goods pages (adding a goods
// already kept answers "E003", removing one not kept "E004", each with the reason shown) and favourite shops. A
// user's first call finds 13 favourite goods, which cover the rows' cases (the marketplace and the store's own
// goods, a price dropped since it was kept, promotions, goods off the shelf or out of stock, gift cards, an overseas
// goods), and the catalogue's shops as favourite shops, each with its first goods. A row shows only what its goods
// page carries.

#include "demo/store/DemoClock.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoFavourites.h"
#include "demo/store/routes/DemoMember.h"
#include "demo/store/routes/DemoShopHomes.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr const char* favouritesSection = "favourites";
constexpr long long goodsPageSize = 10;
constexpr long long shopsPageSize = 5;

// The goods a member's favourites start with, newest first, by SKU. The television was kept when it cost more than
// it does now: its row shows the drop.
struct FavouriteSeed {
    const char* skuID;
    const char* goodsNo;
    const char* keptAbove; // How much more it cost when kept than its goods page asks now; "" the same.
};

constexpr FavouriteSeed favouriteSeeds[] = {
    { "1011001", "P1011", "12.50" },
    { "1012001", "P1012", "" },
    { "1002001", "P1002", "" },
    { "1005001", "P1005", "" },
    { "1010001", "P1010", "" },
    { "1009001", "P1009", "" },
    { "1001003", "P1001", "" },
    { "1001004", "P1001", "" },
    { "1006001", "P1006", "" },
    { "1008001", "P1008", "" },
    { "1071001", "P1071", "" },
    { "1072001", "P1072", "" },
    { "1073001", "P1073", "" },
};

// The price its goods page shows now; "" for a goods the page no longer sells.
std::string favouriteShownPrice(const std::string& goodsNo, const std::string& skuID)
{
    const auto& page = DemoCatalogue::goodsPageSku(goodsNo, skuID);
    return page.is_object() ? DemoJson::string(page, "shownPrice") : std::string();
}

// The favourites list's code of a promotion its goods page carries, by the promotion's label; "" for a kind the list
// has no mark for.
std::string favouritePromotionCode(const std::string& label)
{
    static const std::map<std::string, std::string> codes { { "满减", "20" }, { "满返", "21" }, { "满赠", "5" },
        { "满折", "2" } };
    auto found = codes.find(label);
    return found == codes.end() ? std::string() : found->second;
}

// How many members keep the shop among their favourites, as the store's records hold them.
long long favouriteShopKeepers(DemoState& state, const std::string& merchantId)
{
    long long keepers = 0;
    auto& members = state.section(favouritesSection)["shops"];
    for (auto& [member, kept] : JsonShape::objectOrEmpty(members).items()) {
        if (!kept.is_array())
            continue;
        keepers += std::any_of(kept.begin(), kept.end(),
            [&](const Json& shop) { return DemoJson::text(shop, "merchantId") == merchantId; });
    }
    return keepers;
}

// A favourite shop as the list shows it: the catalogue's shop with the first five goods its home shows, each at the
// price its goods page shows, and how many members keep it.
Json favouriteShopRow(DemoState& state, const DemoCatalogue::Shop& shop)
{
    constexpr size_t shownGoods = 5;
    Json goods = Json::array();
    for (const auto* listed : DemoShopHomes::shownGoods(shop)) {
        if (goods.size() == shownGoods || listed->skus.empty())
            break;
        const auto& sku = listed->skus[0];
        goods.push_back({ { "productId", DemoJson::string(listed->entry, "goodsNo") },
            { "productName", DemoJson::string(listed->entry, "goodsName") },
            { "skuId", DemoJson::string(sku, "skuID") }, { "price", DemoJson::string(sku, "price") },
            { "imgUrl", DemoJson::string(listed->entry, "productImgURL") } });
    }
    return { { "merchantId", shop.id }, { "merchantName", shop.name }, { "isOn", "Y" },
        { "shopLogoURL", DemoCatalogue::shopLogo(shop.id) },
        { "collectionAmount", std::to_string(DemoFavourites::shopFollowersOf(state, shop.id)) },
        { "shopGoodsList", std::move(goods) } };
}

// A step of the migration of an earlier run's file, which seeded the goods of a member that starts empty: those seeds
// go (a seed's time is the seeds' ten o'clock, or none in a file older still), what the member kept itself stays.
void favouriteDropSeeds(Json& kept)
{
    auto isSeed = [](const Json& entry) {
        auto time = DemoJson::text(entry, "collectionTime");
        if (!time.empty() && !time.ends_with(" 10:00:00"))
            return false;
        for (const auto& seed : favouriteSeeds)
            if (DemoJson::text(entry, "skuID") == seed.skuID && DemoJson::text(entry, "goodsNo") == seed.goodsNo)
                return true;
        return false;
    };
    for (auto each = kept.begin(); each != kept.end();)
        each = isSeed(*each) ? kept.erase(each) : each + 1;
}

// The user's kept goods, newest first: an array of {"goodsNo", "skuID", "favoriteId"}; seeded on first use for the
// demo member's history.
Json& favouritesOf(DemoState& state, const std::string& user)
{
    auto& section = state.section(favouritesSection);
    auto& kept = section["users"][user];
    bool startsEmpty = DemoMember::startsEmpty(state, user);
    if (!kept.is_array()) {
        kept = Json::array();
        // A new or fresh account keeps only what it adds.
        if (startsEmpty)
            return kept;
        // The seeds were kept a day apart, the first yesterday.
        for (const auto& seed : favouriteSeeds) {
            long long next = DemoJson::integer(section, "nextId", 1LL);
            section["nextId"] = next + 1;
            auto price = favouriteShownPrice(seed.goodsNo, seed.skuID);
            if (*seed.keptAbove && !price.empty())
                price = DemoCatalogue::moneyText(Decimal::fromString(price) + Decimal::fromString(seed.keptAbove));
            kept.push_back(
                { { "goodsNo", seed.goodsNo }, { "skuID", seed.skuID }, { "favoriteId", "FAV" + std::to_string(next) },
                    { "collectionTime", DemoClock::day(-static_cast<double>(kept.size() + 1), "%Y-%m-%d 10:00:00") },
                    { "keptPrice", price } });
        }
    }
    return kept;
}

// Every shop of the catalogue, as a member's favourite shops are seeded.
Json favouriteShopSeeds()
{
    Json all = Json::array();
    for (const auto& shop : DemoCatalogue::shops())
        all.push_back({ { "merchantId", shop.id } });
    return all;
}

// The user's favourite shops, each {"merchantId"}: seeded on first use with every shop of the catalogue.
Json& shopsOf(DemoState& state, const std::string& user)
{
    auto& kept = state.section(favouritesSection)["shops"][user];
    if (!kept.is_array())
        kept = DemoMember::startsEmpty(state, user) ? Json::array() : favouriteShopSeeds();
    return kept;
}

Json::iterator favouriteFind(Json& kept, const std::string& goodsNo, const std::string& skuID)
{
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        if ((*it)["goodsNo"] == goodsNo && (*it)["skuID"] == skuID)
            return it;
    }
    return kept.end();
}

// When a goods was kept.
std::string favouriteTime(const Json& kept) { return DemoJson::text(kept, "collectionTime"); }

// A kept goods as the favourites list shows it: as its goods page shows that SKU, with the page's promotions and
// how much its price dropped since it was kept (nothing known for one kept before the store noted its price).
Json favouriteRow(const Json& kept)
{
    auto skuID = DemoJson::string(kept, "skuID");
    const auto& page = DemoCatalogue::goodsPageSku(DemoJson::string(kept, "goodsNo"), skuID);
    auto shown = [&](const char* key, const char* fallback) {
        return page.is_object() ? DemoJson::string(page, key) : std::string(fallback);
    };
    auto shop = shown("shop", "");
    std::string reducePrice;
    auto keptPrice = DemoJson::string(kept, "keptPrice");
    auto price = shown("shownPrice", "");
    if (!keptPrice.empty() && !price.empty()) {
        auto drop = Decimal::fromString(keptPrice) - Decimal::fromString(price);
        if (!drop.isNaN() && drop > Decimal::zero())
            reducePrice = DemoCatalogue::moneyText(drop);
    }
    Json promotions = Json::array();
    for (const auto& label : JsonShape::arrayAt(page, "promotions")) {
        auto code = favouritePromotionCode(label.is_string() ? label.get<std::string>() : std::string());
        if (!code.empty())
            promotions.push_back({ { "promType", code } });
    }
    return { { "id", kept.value("favoriteId", "") }, { "goodsNo", kept.value("goodsNo", "") }, { "skuID", skuID },
        { "skuName", shown("name", "") }, { "salePrice", price },
        // The marketplace's shops, the overseas one among them, are not the store's own.
        { "isBbc", shop == "bbc" || shop == "haiwai" ? "Y" : "N" }, { "productImgURL", shown("picture", "") },
        { "isOnSale", shown("isOnSale", "N") }, { "isAvailable", shown("isAvailable", "N") },
        { "goodsType", shown("goodsType", "0") }, { "isSkuPalmVipPrice", "N" }, { "reducePrice", reducePrice },
        { "promList", std::move(promotions) }, { "collectionTime", favouriteTime(kept) } };
}

// The category that lists the goods, as its goods page names it (the last level); "" for a goods no category lists.
std::string categoryOf(const Json& kept)
{
    const auto* listed = DemoCatalogue::listedGoods(DemoJson::string(kept, "goodsNo"));
    return listed ? listed->subCatId : std::string();
}

DemoReply goodsList(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    auto category = DemoJson::string(body, "thirdCatId");
    bool inStockOnly = DemoJson::string(body, "spotGoods") == "Y";
    bool ownOnly = DemoJson::string(body, "isSelfSupport") == "Y";
    long long page = std::max(1LL, DemoJson::number(body, "currentPage", 1));
    long long size = std::max(1LL, DemoJson::number(body, "pageSize", goodsPageSize));
    const auto& kept = favouritesOf(state, call.user);

    Json matching = Json::array();
    std::map<std::string, long long> totals;
    for (const auto& entry : kept) {
        ++totals[categoryOf(entry)];
        auto row = favouriteRow(entry);
        if (!category.empty() && categoryOf(entry) != category)
            continue;
        if (inStockOnly && (row["isAvailable"] == "N" || row["isOnSale"] == "N"))
            continue;
        if (ownOnly && row["isBbc"] == "Y")
            continue;
        matching.push_back(std::move(row));
    }
    Json pageOfGoods = Json::array();
    for (long long index = (page - 1) * size; index < std::min<long long>(page * size, matching.size()); ++index)
        pageOfGoods.push_back(matching[static_cast<size_t>(index)]);

    // The catalogue's categories that list a kept goods, in the category tab's order.
    Json categoryList = Json::array({ { { "id", "sum" }, { "name", "总数" }, { "total", std::to_string(kept.size()) },
        { "isSelected", category.empty() ? "Y" : "N" } } });
    for (const auto& listing : DemoCatalogue::categories()) {
        if (auto total = totals.find(listing.id); total != totals.end() && !total->first.empty()) {
            categoryList.push_back({ { "id", listing.id }, { "name", listing.name },
                { "total", std::to_string(total->second) }, { "isSelected", total->first == category ? "Y" : "N" } });
        }
    }
    return DemoReply::json({ { "isSuccess", "Y" }, { "goodsList", pageOfGoods },
        { "totalCount", static_cast<long long>(matching.size()) }, { "thirdCatList", categoryList } });
}

DemoReply shopsList(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    long long page = std::max(1LL, DemoJson::number(body, "currentPage", 1));
    long long size = std::max(1LL, DemoJson::number(body, "pageSize", shopsPageSize));
    const auto& kept = shopsOf(state, call.user);
    Json list = Json::array();
    for (long long index = (page - 1) * size; index < std::min<long long>(page * size, kept.size()); ++index)
        if (const auto* shop = DemoCatalogue::shopOf(DemoJson::text(kept[static_cast<size_t>(index)], "merchantId")))
            list.push_back(favouriteShopRow(state, *shop));
    return DemoReply::json(
        { { "isSuccess", "Y" }, { "shopsList", list }, { "totalCount", std::to_string(kept.size()) } });
}

DemoReply shopCollection(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    if (DemoJson::string(body, "isDelFlag") != "Y")
        return DemoReply::failure("暂不支持该操作");
    auto ids = DemoJson::string(body, "merchantIds");
    if (ids.empty())
        return DemoReply::failure("请选择要取消收藏的店铺");
    std::vector<std::string> removed;
    for (size_t start = 0; start <= ids.size();) {
        auto end = ids.find(',', start);
        removed.push_back(ids.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    auto& kept = shopsOf(state, call.user);
    Json left = Json::array();
    for (const auto& shop : kept) {
        if (std::find(removed.begin(), removed.end(), shop.value("merchantId", "")) == removed.end())
            left.push_back(shop);
    }
    kept = left;
    return DemoReply::json({ { "isSuccess", "Y" } });
}

}

namespace DemoFavourites {

std::string favouriteIdOf(
    DemoState& state, const std::string& user, const std::string& goodsNo, const std::string& skuID)
{
    if (user.empty())
        return {};
    auto& kept = favouritesOf(state, user);
    auto found = favouriteFind(kept, goodsNo, skuID);
    return found == kept.end() ? std::string() : DemoJson::string(*found, "favoriteId");
}

std::string keep(DemoState& state, const std::string& user, const std::string& goodsNo, const std::string& skuID)
{
    if (goodsNo.empty() || DemoCatalogue::goodsPageSku(goodsNo, skuID).is_null())
        return {};
    auto& kept = favouritesOf(state, user);
    if (auto found = favouriteFind(kept, goodsNo, skuID); found != kept.end())
        return DemoJson::string(*found, "favoriteId");
    auto& section = state.section(favouritesSection);
    long long next = DemoJson::integer(section, "nextId", 1LL);
    section["nextId"] = next + 1;
    // The newest favourite comes first in the list.
    auto favoriteId = "FAV" + std::to_string(next);
    Json added = { { "goodsNo", goodsNo }, { "skuID", skuID }, { "favoriteId", favoriteId },
        { "collectionTime", DemoClock::text("%Y-%m-%d %H:%M:%S") },
        { "keptPrice", favouriteShownPrice(goodsNo, skuID) } };
    kept.insert(kept.begin(), std::move(added));
    return favoriteId;
}

long long countOf(DemoState& state, const std::string& user)
{
    return user.empty() ? 0 : static_cast<long long>(favouritesOf(state, user).size());
}

long long shopCountOf(DemoState& state, const std::string& user)
{
    return user.empty() ? 0 : static_cast<long long>(shopsOf(state, user).size());
}

std::vector<std::string> shopIdsOf(DemoState& state, const std::string& user)
{
    std::vector<std::string> ids;
    if (!user.empty()) {
        for (const auto& shop : shopsOf(state, user))
            ids.push_back(DemoJson::text(shop, "merchantId"));
    }
    return ids;
}

long long shopFollowersOf(DemoState& state, const std::string& shopId)
{
    // Only the marketplace shop shows a follower figure; the others count their keepers alone.
    const long long seeded = shopId == "80001" ? 1286 : 0;
    return seeded + favouriteShopKeepers(state, shopId);
}

}

// The favourites of a file of an earlier run, in the shape the lists read now. An earlier run seeded the goods and the
// shops of a member that starts empty too: its goods still as seeded go, and its shops while the list is still as
// seeded, once (a member the run had already dropped them for is marked so beside the records); what the member kept
// itself stays. A goods kept before the store wrote the time down counts as kept yesterday. A shop the store no longer
// has (an older file kept some) goes from every list.
DEMO_STATE_MIGRATION(favourites, 1)
{
    auto* kept = state.keptObject(favouritesSection);
    if (!kept)
        return;
    auto& section = *kept;
    auto isDroppedNow = [&](const char* marks, const std::string& member) {
        return DemoMember::startsEmpty(state, member)
            && !(section.contains(marks) && section[marks].is_object() && section[marks].value(member, false));
    };
    if (section.contains("users") && section["users"].is_object())
        for (auto& [member, kept] : section["users"].items())
            if (kept.is_array()) {
                if (isDroppedNow("ownGoods", member))
                    favouriteDropSeeds(kept);
                // One kept before the store wrote the time down counts as kept yesterday.
                for (auto& entry : kept)
                    if (entry.is_object() && DemoJson::text(entry, "collectionTime").empty())
                        entry["collectionTime"] = DemoClock::day(-1, "%Y-%m-%d 10:00:00");
            }
    if (section.contains("shops") && section["shops"].is_object())
        for (auto& [member, kept] : section["shops"].items()) {
            if (!kept.is_array())
                continue;
            if (isDroppedNow("ownShops", member) && kept == favouriteShopSeeds()) {
                kept = Json::array();
                continue;
            }
            Json known = Json::array();
            for (const auto& shop : kept)
                if (DemoCatalogue::shopOf(DemoJson::text(shop, "merchantId")))
                    known.push_back({ { "merchantId", DemoJson::text(shop, "merchantId") } });
            kept = std::move(known);
        }
}

DEMO_STORE_ROUTES(favourites)
{
    store.route("POST", "/mobile/profile/addUserCollection.jsp", DemoStore::Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto body = call.body();
            auto goodsNo = DemoJson::string(body, "goodsNo");
            auto skuID = DemoJson::string(body, "skuID");
            // Only a goods the store sells under that number and SKU is kept.
            if (goodsNo.empty() || DemoCatalogue::goodsPageSku(goodsNo, skuID).is_null())
                return DemoReply::failure("商品信息有误，请稍后再试");
            auto& kept = favouritesOf(state, call.user);
            if (favouriteFind(kept, goodsNo, skuID) != kept.end())
                return DemoReply::failure("该商品已在您的收藏夹中", "E003");
            return DemoReply::json(
                { { "isSuccess", "Y" }, { "favoriteId", DemoFavourites::keep(state, call.user, goodsNo, skuID) } });
        });
    store.route("POST", "/mobile/profile/deleteUserCollection.jsp", DemoStore::Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto body = call.body();
            auto list = body.is_object() ? body.value("delCollectionList", Json::array()) : Json::array();
            if (!list.is_array() || list.empty())
                return DemoReply::failure("请选择要取消收藏的商品");
            auto& kept = favouritesOf(state, call.user);
            // Every entry must be kept before any is removed, so that a refused call changes nothing.
            for (const auto& entry : list) {
                if (favouriteFind(kept, DemoJson::string(entry, "goodsNo"), DemoJson::string(entry, "skuID"))
                    == kept.end())
                    return DemoReply::failure("该商品不在您的收藏夹中", "E004");
            }
            for (const auto& entry : list)
                kept.erase(favouriteFind(kept, DemoJson::string(entry, "goodsNo"), DemoJson::string(entry, "skuID")));
            return DemoReply::json({ { "isSuccess", "Y" }, { "result", "Y" } });
        });
    store.route("POST", "/mobile/profile/userCollectionList.jsp", DemoStore::Access::LoggedIn, goodsList);
    store.route("POST", "/mobile/profile/mall/shopUserCollectionList.jsp", DemoStore::Access::LoggedIn, shopsList);
    store.route("POST", "/mobile/profile/mall/shopCollection.jsp", DemoStore::Access::LoggedIn, shopCollection);
}
