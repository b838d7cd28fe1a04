// The demo store's add-on goods: 27 small goods found through the search service's add-on search, and the progress of
// a promotion of the store's set over the per-run cart, with one goods added to it when the call names one. A goods
// counts towards a promotion exactly when the cart and the fill order count it there (its shop's promotions over
// all its goods); a promotion limited to goods of its own lists those goods. Amounts are decimal.
//
// The add-on goods are goods of the catalogue too (each with one SKU), so the goods page opens them and the cart
// takes them.

#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoAppraise.h"
#include "demo/store/routes/DemoCatalogue.h"

#include "platform/core/Decimal.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct CouDanCategory {
    const char* id;
    const char* name;
    const char* parent; // "" for a first-level category.
};

const std::vector<CouDanCategory>& couDanCategories()
{
    static const std::vector<CouDanCategory> categories {
        { "c500", "生活家电", "" },
        { "c501", "厨房小电", "c500" },
        { "c502", "个护健康", "c500" },
        { "c600", "数码配件", "" },
        { "c601", "充电设备", "c600" },
        { "c602", "影音配件", "c600" },
    };
    return categories;
}

struct CouDanGoods {
    const char* name;
    const char* price;
    const char* subCatId;
    int sales;
    int reviews;
    bool isMarketplace;
};

// In the store's own ("综合") order.
const std::vector<CouDanGoods>& couDanGoodsList()
{
    static const std::vector<CouDanGoods> goods {
        { "便携榨汁杯", "79.00", "c501", 320, 85, false },
        { "迷你电饭煲 1.6L", "139.00", "c501", 210, 64, false },
        { "多功能料理棒", "119.00", "c501", 95, 40, true },
        { "电煮锅 2L", "89.90", "c501", 410, 122, false },
        { "家用酸奶机", "69.00", "c501", 58, 13, false },
        { "咖啡研磨机", "129.00", "c501", 77, 31, true },
        { "空气炸锅 3L", "199.00", "c501", 880, 356, false },
        { "三明治早餐机", "99.00", "c501", 150, 47, false },
        { "声波电动牙刷", "149.00", "c502", 990, 512, false },
        { "负离子吹风机", "159.00", "c502", 640, 203, false },
        { "剃须刀 三刀头", "189.00", "c502", 305, 98, true },
        { "体重秤", "59.00", "c502", 720, 260, false },
        { "颈部按摩仪", "169.00", "c502", 120, 39, false },
        { "电子体温计", "39.90", "c502", 455, 140, false },
        { "冲牙器", "129.00", "c502", 260, 77, true },
        { "快充充电器 20W", "49.00", "c601", 1520, 830, false },
        { "充电宝 10000毫安", "99.00", "c601", 1100, 600, false },
        { "无线充电板", "79.00", "c601", 340, 120, true },
        { "编织数据线 1米", "29.90", "c601", 2100, 940, false },
        { "车载充电器", "45.00", "c601", 260, 70, false },
        { "多口充电站", "119.00", "c601", 90, 22, false },
        { "磁吸充电宝", "139.00", "c601", 430, 150, true },
        { "有线耳机", "39.00", "c602", 800, 410, false },
        { "蓝牙音箱 迷你", "129.00", "c602", 560, 233, false },
        { "HDMI高清线 2米", "35.00", "c602", 670, 190, false },
        { "手机支架", "19.90", "c602", 1900, 720, false },
        { "电视落地支架", "99.00", "c602", 140, 36, true },
    };
    return goods;
}

std::string couDanGoodsNo(size_t index) { return "P15" + std::string(index < 10 ? "0" : "") + std::to_string(index); }
std::string couDanSkuID(size_t index) { return couDanGoodsNo(index).substr(1) + "001"; }

const char* couDanParentOf(const std::string& subCatId)
{
    for (const auto& category : couDanCategories()) {
        if (subCatId == category.id)
            return category.parent;
    }
    return "";
}

// A promotion of the store's set that goods can be gathered towards: a full reduction, a gift or an exchange-buy.
const DemoCatalogue::Promotion* couDanPromotion(const std::string& id)
{
    const auto* promotion = DemoCatalogue::promotionOf(id);
    return promotion && promotion->kind != DemoCatalogue::Promotion::Kind::SecondPiece ? promotion : nullptr;
}

// Whether the goods of that SKU counts towards the promotion, as the cart and the fill order count it.
bool couDanCounts(const DemoCatalogue::Promotion& promotion, const std::string& skuID)
{
    const auto* goods = DemoCatalogue::cartGoodsOfSku(skuID);
    if (!goods)
        return false;
    auto carried = DemoCatalogue::promotionsOf(*goods);
    return std::find(carried.begin(), carried.end(), &promotion) != carried.end();
}

// What reaching the promotion gives, for the description line.
std::string couDanReward(const DemoCatalogue::Promotion& promotion)
{
    using Kind = DemoCatalogue::Promotion::Kind;
    if (promotion.kind == Kind::FullReduction)
        return "减" + std::string(promotion.reduction) + "元";
    if (promotion.kind == Kind::Gift) {
        std::string gifts;
        for (const auto& gift : promotion.gifts)
            gifts += (gifts.empty() ? "" : "、") + gift;
        return "赠好礼（" + gifts + "）";
    }
    return "加价换购" + std::string(promotion.exchanges.size() == 1 ? promotion.exchanges[0].name : "指定商品");
}

// A goods the search lists, with what it sorts and filters by.
struct CouDanListed {
    Json entry;
    std::string subCatId; // "" for a goods of no add-on category.
    Decimal price;
    int sales;
    long long reviews;
};

CouDanListed couDanListed(size_t index)
{
    const auto& goods = couDanGoodsList()[index];
    Json entry { { "goodsNo", couDanGoodsNo(index) }, { "skuID", couDanSkuID(index) }, { "goodsName", goods.name },
        { "ad", index % 4 == 0 ? "凑单好物，满额更优惠" : "" }, { "lowestSalePrice", goods.price },
        { "highestSalePrice", goods.price }, { "evaluatecount", goods.reviews },
        // The goods' own picture, the one its goods page shows.
        { "productImgURL", "https://m.tulo.example/pictures/product/" + couDanGoodsNo(index) + ".png" },
        { "isBbc", goods.isMarketplace ? "Y" : "N" } };
    return { std::move(entry), goods.subCatId, Decimal::fromString(goods.price), goods.sales, goods.reviews };
}

// The goods that count towards the promotion: the add-on goods it takes, else the goods it is limited to.
std::vector<CouDanListed> couDanGoodsOf(const DemoCatalogue::Promotion& promotion)
{
    std::vector<CouDanListed> found;
    for (size_t index = 0; index < couDanGoodsList().size(); ++index)
        if (couDanCounts(promotion, couDanSkuID(index)))
            found.push_back(couDanListed(index));
    if (!found.empty())
        return found;
    for (const auto& goods : DemoCatalogue::cartGoods()) {
        auto goodsNo = DemoJson::text(goods, "goodsNo");
        bool isNamed = std::find(promotion.goods.begin(), promotion.goods.end(), goodsNo) != promotion.goods.end();
        if (!isNamed || !couDanCounts(promotion, DemoJson::text(goods, "skuID")))
            continue;
        auto price = DemoJson::text(goods, "price");
        found.push_back({ { { "goodsNo", goodsNo }, { "skuID", DemoJson::text(goods, "skuID") },
                              { "goodsName", DemoCatalogue::goodsNameOf(goods) }, { "ad", "" },
                              { "lowestSalePrice", price }, { "highestSalePrice", price }, { "evaluatecount", 0 },
                              { "productImgURL", DemoCatalogue::pictureOf(goods) },
                              { "isBbc", DemoJson::text(goods, "shop") == "tulo" ? "N" : "Y" } },
            "", Decimal::fromString(price), 0, 0 });
    }
    return found;
}

// The category tree of the listed goods with the number of them in each, as the filter shows it.
Json couDanCategoryTree(const std::vector<CouDanListed>& listed)
{
    Json tree = Json::array();
    for (const auto& top : couDanCategories()) {
        if (*top.parent)
            continue;
        Json children = Json::array();
        long total = 0;
        for (const auto& sub : couDanCategories()) {
            if (std::string(sub.parent) != top.id)
                continue;
            long count = std::count_if(
                listed.begin(), listed.end(), [&](const CouDanListed& goods) { return goods.subCatId == sub.id; });
            total += count;
            if (count > 0)
                children.push_back({ { "catId", sub.id }, { "catName", sub.name }, { "count", count } });
        }
        if (total > 0)
            tree.push_back(
                { { "catId", top.id }, { "catName", top.name }, { "count", total }, { "catList", children } });
    }
    return tree;
}

// The promotion's progress over the user's cart: the selected lines of the goods that count towards it.
Json couDanProgress(const DemoCatalogue::Promotion& promotion, const DemoCall& call, DemoState& state)
{
    using Kind = DemoCatalogue::Promotion::Kind;
    Decimal amount;
    long long count = 0;
    for (const auto& line : DemoCatalogue::cartSelectedOrdinaryLines(call.user, state)) {
        auto skuID = line.value("skuID", std::string());
        const auto* goods = DemoCatalogue::cartGoodsOfSku(skuID);
        if (!goods || !couDanCounts(promotion, skuID))
            continue;
        auto lineCount = DemoJson::integer(line, "count", 0LL);
        amount = amount + Decimal::fromString((*goods).value("price", "0")) * Decimal::fromInteger(lineCount);
        count += lineCount;
    }
    auto threshold = Decimal::fromString(promotion.threshold);
    bool reached = amount >= threshold;
    auto missing = DemoCatalogue::moneyText(threshold - amount);
    std::string thresholdText = promotion.threshold;
    auto reward = couDanReward(promotion);
    std::string desc = reached ? "已满" + thresholdText + "元，" + reward
                               : "以下商品满" + thresholdText + "元" + reward + "，还差" + missing + "元";
    std::string discount;
    if (promotion.kind == Kind::FullReduction)
        discount = reached ? "已减: ￥" + DemoCatalogue::moneyText(Decimal::fromString(promotion.reduction))
                           : "还差￥" + missing + "可减" + promotion.reduction + "元";
    else if (promotion.kind == Kind::Gift)
        discount = reached ? "已满足赠品条件" : "还差￥" + missing + "可获赠品";
    else
        discount = reached ? "已可换购" : "还差￥" + missing + "可换购";
    return { { "isSuccess", "Y" }, { "proId", promotion.id }, { "type", std::to_string(promotion.promType) },
        { "desc", desc }, { "condition", "已选" + std::to_string(count) + "件" },
        { "amount", "￥" + DemoCatalogue::moneyText(amount) }, { "discount", discount } };
}

// Progress of a promotion; with "goodLists", its goods go into the cart first. A goods the cart does not know is
// refused with "addSuccess" "N" and the progress as it stands.
DemoReply couDanJoinSingleAdd(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    if (!body.is_object())
        return DemoReply::failure("参数有误");
    const auto* promotion = couDanPromotion(DemoJson::text(body, "promotionId"));
    if (!promotion)
        return DemoReply::failure("该促销活动已结束");
    bool refused = false;
    Json added = Json::array();
    for (const auto& goods : body.value("goodLists", Json::array())) {
        auto skuID = DemoJson::text(goods, "skuId");
        const auto* known = DemoCatalogue::cartGoodsOfSku(skuID);
        if (!known || known->contains("refuse") || !couDanCounts(*promotion, skuID)) {
            refused = true;
            continue;
        }
        auto pieces = DemoJson::piecesAsked(goods, "number");
        if (!pieces) {
            refused = true;
            continue;
        }
        added.push_back({ { "skuID", skuID }, { "count", *pieces } });
    }
    if (!refused)
        refused = DemoCatalogue::cartAddLines(call.user, state, added).has_value();
    auto reply = couDanProgress(*promotion, call, state);
    if (body.contains("goodLists"))
        reply["addSuccess"] = refused ? "N" : "Y";
    return DemoReply::json(reply);
}

}

namespace DemoCatalogue {

Json couDanCatalogueGoods()
{
    Json goods = Json::array();
    const auto& list = couDanGoodsList();
    for (size_t index = 0; index < list.size(); ++index) {
        goods.push_back(
            { { "goodsNo", couDanGoodsNo(index) }, { "skuID", couDanSkuID(index) }, { "name", list[index].name },
                { "price", list[index].price }, { "shop", list[index].isMarketplace ? "bbc" : "tulo" },
                { "reviews", list[index].reviews } });
    }
    return goods;
}

DemoReply couDanSearch(const DemoCall& call, DemoState& state)
{
    Json body = call.body();
    if (!body.is_object())
        body = Json::object();
    std::vector<CouDanListed> found;
    std::vector<CouDanListed> counted;
    if (const auto* promotion = couDanPromotion(DemoJson::text(body, "shoppingCartActivityId"))) {
        counted = couDanGoodsOf(*promotion);
        auto catId = DemoJson::text(body, "catId");
        for (const auto& goods : counted)
            if (catId.empty() || catId == goods.subCatId || catId == couDanParentOf(goods.subCatId))
                found.push_back(goods);
    }
    // Sorted by, and showing, the count its goods' review list holds, the run's reviews included.
    for (auto& goods : found) {
        auto goodsNo = DemoJson::string(goods.entry, "goodsNo");
        DemoAppraise::showReviewCount(state, goods.entry, "evaluatecount", goodsNo);
        goods.reviews = DemoAppraise::reviewCount(state, goodsNo);
    }
    long sortBy = DemoJson::number(body, "sortBy", 6);
    std::stable_sort(found.begin(), found.end(), [sortBy](const CouDanListed& first, const CouDanListed& second) {
        switch (sortBy) {
        case 1:
            return first.price < second.price;
        case 2:
            return first.price > second.price;
        case 3:
            return first.sales > second.sales;
        case 4:
            return first.reviews > second.reviews;
        default:
            return false;
        }
    });
    long pageSize = std::max(1LL, DemoJson::number(body, "pageSize", 20));
    long page = std::max(1LL, DemoJson::number(body, "currentPage", 1));
    long total = static_cast<long>(found.size());
    Json goods = Json::array();
    for (long index = (page - 1) * pageSize; index < std::min(total, page * pageSize); ++index) {
        goods.push_back(found[static_cast<size_t>(index)].entry);
    }
    Json reply { { "isSuccess", "Y" }, { "goodsList", goods },
        { "pageBar",
            { { "totalCount", total }, { "totalPage", (total + pageSize - 1) / pageSize }, { "pageNumber", page },
                { "pageSize", pageSize } } },
        { "filterCatList", total > 0 ? couDanCategoryTree(counted) : Json::array() } };
    return DemoReply::json(reply);
}

}

DEMO_STORE_ROUTES(couDan)
{
    store.route("POST", "/mobile/order/cart/JoinSingleAdd.jsp", DemoStore::Access::Anyone, couDanJoinSingleAdd);
}
