// The rush-buy channel: its content page ("channelrushLbuyBN89") with three banners, five time slots around the
// run's clock and the two content columns; each slot's goods page with its further goods (10, then 5, then none);
// the running and coming brand sales, each with a goods page of its own; and the page a banner's key opens.

#include "demo/store/routes/RushBuyRoutes.h"

#include "demo/store/DemoClock.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoActivitySales.h"

#include "platform/core/Clock.h"

#include <nlohmann/json.hpp>

#include <ctime>
#include <utility>
#include <vector>

namespace {

constexpr const char* rushBuyPageKey = "channelrushLbuyBN89";
constexpr const char* rushBuySlotPrefix = "qgSlot";
constexpr const char* rushBuyBrandPrefix = "qgBrand";
constexpr const char* rushBuyBannerKey = "qgBannerPage";
constexpr const char* rushBuyPictures = "https://mobile.tulo.example/home/pictures/";
constexpr long long rushBuyHour = 3600;
constexpr int rushBuyFirstGoods = 11;
// The numbers of the channel's goods: a slot's pages show 26 (11, 10 and 5).
constexpr int rushBuyGoodsCount = 26;

// China's wall clock, which the store writes its times in.
std::string rushBuyTime(long long seconds) { return DemoClock::fullTime(static_cast<double>(seconds)); }

long long rushBuyNow() { return static_cast<long long>(Clock::now()); }

struct RushBuySlot {
    long long start;
    long long end;
};

// The slots are placed around the moment the channel page was first asked for in this store: one ended, one
// running, the first coming one two minutes later (so a visitor sees it start), the next two hours later (room
// for a start reminder) and one four days ahead.
long long rushBuyAnchor(DemoState& state)
{
    auto& section = state.section("rushBuy");
    if (!section.contains("anchor"))
        section["anchor"] = rushBuyNow();
    return DemoJson::integer(section, "anchor", rushBuyNow());
}

RushBuySlot rushBuySlot(DemoState& state, int index)
{
    long long anchor = rushBuyAnchor(state);
    const long long starts[] = { -4 * rushBuyHour, -rushBuyHour, 120, 2 * rushBuyHour, 96 * rushBuyHour };
    long long start = anchor + starts[index];
    return { start, start + 2 * rushBuyHour };
}

// Rush-buy state of the goods of a slot by the clock: 3 ended, 1 on sale, 0 coming.
long long rushBuySlotState(const RushBuySlot& slot)
{
    long long now = rushBuyNow();
    return now >= slot.end ? 3 : now >= slot.start ? 1 : 0;
}

// A channel goods: its id ends in its number ("-g3", "-t1"), which its goods page reads its name and price from.
// What the run's members' orders hold of it is sold too, under either item of a hot three's goods (one stock, see
// RushBuyDemo::stockItemId): at the last piece a goods on sale is sold out. Every one is sold by the store's own
// shop, as its goods page, fill order and order name it, so no list marks it a marketplace shop's.
Json rushBuyGoods(DemoState& store, const std::string& id, int number, long long state, const RushBuySlot& slot)
{
    long long total = 50 + number * 5;
    long long remain = state == 2 ? 0 : total - number * 3 % total;
    remain = std::max(0LL, remain - DemoActivitySales::takenOf(store, "R-" + id));
    if (remain == 0 && state == 1)
        state = 2;
    return { { "goodsId", id }, { "itemId", "I-" + id }, { "isBBC", "N" },
        { "goodsBean",
            { { "productID", "P-" + id }, { "skuID", "S-" + id }, { "skuNo", "N-" + id },
                { "skuName", "限时好货" + std::to_string(number + 1) + "号" },
                { "skuThumbImgUrl", RushBuyDemo::goodsPicture(number) },
                { "priceBean",
                    { { "rushBuyItemId", "R-" + id }, { "skuRushBuyPrice", std::to_string(19 + number) + ".90" },
                        { "skuOriginalPrice", number % 4 == 0 ? "0" : std::to_string(39 + number) + ".00" },
                        { "rushBuyState", state }, { "remainNum", remain }, { "totalNum", total },
                        { "saleNum", total - remain }, { "limitNum", 2 },
                        { "startDate", std::to_string(slot.start * 1000) },
                        { "endDate", std::to_string(slot.end * 1000) } } } } } };
}

Json rushBuyGoodsFloor(const std::string& id, long long rows, Json goods)
{
    return { { "templetCode", "productTemplet" }, { "templetId", id }, { "templetVerson", "1.0" },
        { "goodsTemplet", { { "prodRowNum", rows }, { "goodsList", std::move(goods) } } } };
}

Json rushBuyPictureFloor(const std::string& id, const std::string& picture)
{
    return { { "templetCode", "floorPhotoTemplet" }, { "templetId", id }, { "templetVerson", "1.0" },
        { "floorPhotoTemplet",
            { { "imgRowNum", 1 },
                { "imgList", Json::array({ { { "imageUrl", std::string(rushBuyPictures) + picture } } }) } } } };
}

// The goods of a page from `first` (counting from 0), `count` of them; the first of all is sold out once its sale
// has begun.
Json rushBuyGoodsRange(
    DemoState& store, const std::string& key, int first, int count, long long state, const RushBuySlot& slot)
{
    Json goods = Json::array();
    for (int number = first; number < first + count; ++number)
        goods.push_back(rushBuyGoods(
            store, key + "-g" + std::to_string(number), number, number == 0 && state != 0 ? 2 : state, slot));
    return goods;
}

Json rushBuyChannelPage(DemoState& state)
{
    Json banners = Json::array({
        { { "imageUrl", std::string(rushBuyPictures) + "rushbuy-sale.png" }, { "keyProms", rushBuyBannerKey },
            { "promsName", "限时抢购专场" } },
        { { "imageUrl", std::string(rushBuyPictures) + "rushbuy-hot.png" }, { "productID", "R-qgSlot1-g3" },
            { "promsName", "今日爆款" } },
        { { "imageUrl", std::string(rushBuyPictures) + "rushbuy-guide.png" }, { "plugId", "demoRushBuyPlug" },
            { "promsName", "抢购攻略" } },
    });
    Json slots = Json::array();
    for (int index = 0; index < 5; ++index) {
        auto slot = rushBuySlot(state, index);
        slots.push_back({ { "keyProms", rushBuySlotPrefix + std::to_string(index) },
            { "rushBuyStartDate", rushBuyTime(slot.start) }, { "rushBuyEndDate", rushBuyTime(slot.end) } });
    }
    // Each tab its own sign, grey as its title while another is chosen and red as its title once chosen.
    auto column = [](long long type, const char* name, const std::string& picture) {
        return Json { { "promsType", type }, { "promsName", name },
            { "defaultImageUrl", "https://mobile.tulo.example/pictures/rushbuy/" + picture + ".png" },
            { "selectImageUrl", "https://mobile.tulo.example/pictures/rushbuy/" + picture + "-selected.png" } };
    };
    Json columns = Json::array({ column(52, "精品速抢", "tab-goods"), column(53, "品牌疯抢", "tab-brands") });
    return { { "isSuccess", "Y" }, { "serverTime", rushBuyTime(rushBuyNow()) },
        { "templetList",
            Json::array({ { { "templetCode", "focusPhotoListTemplet" }, { "templetId", "qgBanners" },
                              { "templetVerson", "1.0" }, { "focusPhotoListTemplet", banners } },
                { { "templetCode", "commonTabTagTemplet" }, { "templetId", "qgSlots" }, { "templetVerson", "1.0" },
                    { "commonTabTagTemplet", slots } },
                { { "templetCode", "commonBottomColumnTemplet" }, { "templetId", "qgColumns" },
                    { "templetVerson", "1.0" }, { "backImgUrl", std::string(rushBuyPictures) + "rushbuy-bar.png" },
                    { "commonBottomColumnTemplet",
                        { { "defaultFontColor", "#666666" }, { "selectFontColor", "#ef3030" },
                            { "bottomColumnList", columns } } } } }) } };
}

Json rushBuySlotPage(DemoState& store, int index)
{
    auto slot = rushBuySlot(store, index);
    auto key = rushBuySlotPrefix + std::to_string(index);
    long long state = rushBuySlotState(slot);
    // Four for the three places: the first is always sold out and the floor leaves a sold-out goods out.
    Json three
        = Json::array({ rushBuyGoods(store, key + "-t0", 0, 2, slot), rushBuyGoods(store, key + "-t1", 1, state, slot),
            rushBuyGoods(store, key + "-t2", 2, state, slot), rushBuyGoods(store, key + "-t3", 3, state, slot) });
    return { { "isSuccess", "Y" }, { "serverTime", rushBuyTime(rushBuyNow()) },
        { "templetList",
            Json::array(
                { rushBuyGoodsFloor(key + "-three", 3, three), rushBuyPictureFloor(key + "-pic", "rushbuy-floor.png"),
                    rushBuyGoodsFloor(
                        key + "-list", 1, rushBuyGoodsRange(store, key, 0, rushBuyFirstGoods, state, slot)) }) } };
}

// Brand sales: 13 running (two pages) and 3 coming at the channel's first ask.
int rushBuyBrandCount(long long status) { return status == 2 ? 3 : 13; }

// How far from the channel's first ask a brand sale of that number closes (running) or opens (coming).
constexpr long long rushBuyBrandOffsets[] = { 95, 90061, 300000 };

// A brand sale's window on the store's clock, placed around the channel's first ask as the slots are: a running one
// began a day before it and closes its offset after it; a coming one opens its offset after it and runs two days.
RushBuySlot rushBuyBrandSlot(DemoState& state, long long status, int number)
{
    long long anchor = rushBuyAnchor(state);
    long long offset = rushBuyBrandOffsets[number % 3];
    return status == 2 ? RushBuySlot { anchor + offset, anchor + offset + 2 * 86400 }
                       : RushBuySlot { anchor - 86400, anchor + offset };
}

Json rushBuyBrand(DemoState& store, long long status, int number)
{
    auto slot = rushBuyBrandSlot(store, status, number);
    long long saleState = rushBuySlotState(slot);
    // The seconds its countdown shows: to its end while it runs, to its start while it comes.
    long long remaining = std::max(0LL, (saleState == 0 ? slot.start : slot.end) - rushBuyNow());
    auto key = rushBuyBrandPrefix + std::to_string(status) + "-" + std::to_string(number);
    Json previews = Json::array();
    bool isDynamic = number % 2 == 0;
    // A brand sale previews the first goods of its page, as that page sells them.
    for (int index = 1; isDynamic && index <= 2 + number % 4; ++index) {
        auto goods = rushBuyGoods(store, key + "-g" + std::to_string(index), index, saleState, slot);
        const auto& bean = goods["goodsBean"];
        previews.push_back({ { "itemId", bean["priceBean"]["rushBuyItemId"] }, { "skuID", bean["skuID"] },
            { "isBBC", goods["isBBC"] }, { "skuRushBuyPrice", bean["priceBean"]["skuRushBuyPrice"] },
            { "skuThumbImgUrl", bean["skuThumbImgUrl"] } });
    }
    const char* names[] = { "家电", "美妆", "母婴", "数码", "服饰" };
    // A brand sale's ground shows the sign of the kind of goods its message names.
    return { { "brandImg", std::string(rushBuyPictures) + "rushbuy-brand-" + std::to_string(number % 5) + ".png" },
        { "promMsg", std::string(names[number % 5]) + "品牌日" + std::to_string(number + 1) }, { "idType", "1" },
        { "key", key }, { "shopId", "" }, { "remainingTime", std::to_string(remaining) },
        { "dynamicFlag", isDynamic ? 1 : 0 }, { "startDate", rushBuyTime(slot.start) },
        { "endDate", rushBuyTime(slot.end) }, { "brandGoodsBeans", previews } };
}

// The key of a brand sale: its status and number, when the key is one.
std::optional<std::pair<long long, int>> rushBuyBrandOfKey(const std::string& key)
{
    std::string prefix = rushBuyBrandPrefix;
    if (key.rfind(prefix, 0) != 0 || key.size() < prefix.size() + 3 || key[prefix.size() + 1] != '-')
        return std::nullopt;
    long long status = key[prefix.size()] - '0';
    auto number = std::atoi(key.c_str() + prefix.size() + 2);
    if ((status != 1 && status != 2) || number < 0 || number >= rushBuyBrandCount(status))
        return std::nullopt;
    return std::pair { status, number };
}

Json rushBuyBrandPage(DemoState& store, long long status, int number, const std::string& key)
{
    auto slot = rushBuyBrandSlot(store, status, number);
    long long state = rushBuySlotState(slot);
    Json goods = Json::array();
    for (int index = 0; index < 12; ++index)
        goods.push_back(rushBuyGoods(store, key + "-g" + std::to_string(index + 1), index + 1, state, slot));
    return { { "isSuccess", "Y" }, { "serverTime", rushBuyTime(rushBuyNow()) },
        { "templetList",
            Json::array({ rushBuyPictureFloor(key + "-pic", "rushbuy-brand-floor.png"),
                rushBuyGoodsFloor(key + "-list", 1, std::move(goods)) }) } };
}

std::string rushBuyParameter(const DemoCall& call, const char* name)
{
    if (auto field = call.field(name))
        return *field;
    return DemoJson::text(call.body(), name);
}

}

namespace RushBuyDemo {

std::optional<Json> contentPage(const std::string& keyProms, DemoState& state)
{
    if (keyProms == rushBuyPageKey)
        return rushBuyChannelPage(state);
    std::string slotPrefix = rushBuySlotPrefix;
    if (keyProms.size() == slotPrefix.size() + 1 && keyProms.rfind(slotPrefix, 0) == 0) {
        int index = keyProms.back() - '0';
        if (index >= 0 && index < 5)
            return rushBuySlotPage(state, index);
    }
    if (auto brand = rushBuyBrandOfKey(keyProms))
        return rushBuyBrandPage(state, brand->first, brand->second, keyProms);
    return std::nullopt;
}

std::optional<Json> channelGoods(const std::string& itemId, DemoState& state)
{
    if (itemId.rfind("R-", 0) != 0)
        return std::nullopt;
    auto id = itemId.substr(2);
    auto at = id.find_last_of('-');
    if (at == std::string::npos || at == 0 || at + 2 >= id.size() || id.size() - at > 4
        || (id[at + 1] != 'g' && id[at + 1] != 't') || id.find_first_not_of("0123456789", at + 2) != std::string::npos)
        return std::nullopt;
    auto key = id.substr(0, at);
    bool isOfThree = id[at + 1] == 't';
    int number = std::atoi(id.c_str() + at + 2);
    std::string slotPrefix = rushBuySlotPrefix;
    if (key.size() == slotPrefix.size() + 1 && key.rfind(slotPrefix, 0) == 0 && key.back() >= '0'
        && key.back() <= '4') {
        auto slot = rushBuySlot(state, key.back() - '0');
        long long slotState = rushBuySlotState(slot);
        // As the slot's page shows them: the first of the three always sold out, the list's first once begun.
        if (isOfThree)
            return number <= 3 ? std::optional(rushBuyGoods(state, id, number, number == 0 ? 2 : slotState, slot))
                               : std::nullopt;
        if (number >= rushBuyGoodsCount)
            return std::nullopt;
        return rushBuyGoods(state, id, number, number == 0 && slotState != 0 ? 2 : slotState, slot);
    }
    auto brand = rushBuyBrandOfKey(key);
    if (!brand || isOfThree || number < 1 || number > 12)
        return std::nullopt;
    auto slot = rushBuyBrandSlot(state, brand->first, brand->second);
    return rushBuyGoods(state, id, number, rushBuySlotState(slot), slot);
}

std::string stockItemId(const std::string& itemId)
{
    std::string prefix = std::string("R-") + rushBuySlotPrefix;
    auto at = itemId.find_last_of('-');
    if (itemId.rfind(prefix, 0) != 0 || at != prefix.size() + 1 || at + 3 != itemId.size() || itemId[at + 1] != 't'
        || itemId.back() < '0' || itemId.back() > '3')
        return itemId;
    auto stock = itemId;
    stock[at + 1] = 'g';
    return stock;
}

std::optional<Json> moreGoods(const DemoCall& call, DemoState& state)
{
    auto key = rushBuyParameter(call, "keyProms");
    std::string slotPrefix = rushBuySlotPrefix;
    if (rushBuyBrandOfKey(key))
        return Json { { "isSuccess", "Y" }, { "serverTime", rushBuyTime(rushBuyNow()) },
            { "goodsList", Json::array() } };
    if (key.size() != slotPrefix.size() + 1 || key.rfind(slotPrefix, 0) != 0 || key.back() < '0' || key.back() > '4')
        return std::nullopt;
    int index = key.back() - '0';
    // The anchor is the last goods shown: the first page ends with number 10, the next with 20, the last with 25.
    auto anchor = rushBuyParameter(call, "goodsId");
    auto mark = anchor.rfind("-g");
    int last = mark == std::string::npos ? -1 : std::atoi(anchor.c_str() + mark + 2);
    int count = last == rushBuyFirstGoods - 1 ? 10 : last == rushBuyFirstGoods + 9 ? 5 : 0;
    return Json { { "isSuccess", "Y" }, { "serverTime", rushBuyTime(rushBuyNow()) },
        { "goodsList",
            rushBuyGoodsRange(state, key, last + 1, count, rushBuySlotState(rushBuySlot(state, index)),
                rushBuySlot(state, index)) } };
}

}

DEMO_STORE_ROUTES(rushBuy)
{
    store.route("POST", "/mobile/promotion/brandlist/brandlist.jsp", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState& state) {
            long long status = DemoJson::number(call.body(), "brandStatus", 1) == 2 ? 2 : 1;
            long long page = std::max(1LL, DemoJson::number(call.body(), "pageNo", 1));
            // Each list holds the brand sales in its state now: a coming one that opened runs, an ended one is gone.
            std::vector<std::pair<long long, int>> chosen;
            for (long long of : { 1LL, 2LL }) {
                for (int number = 0; number < rushBuyBrandCount(of); ++number)
                    if (rushBuySlotState(rushBuyBrandSlot(state, of, number)) == (status == 2 ? 0 : 1))
                        chosen.emplace_back(of, number);
            }
            int total = static_cast<int>(chosen.size());
            int pages = (total + 9) / 10;
            Json brands = Json::array();
            for (auto index = (page - 1) * 10; index < total && index < page * 10; ++index)
                brands.push_back(rushBuyBrand(state, chosen[index].first, chosen[index].second));
            return DemoReply::json(
                { { "isSuccess", "Y" }, { "serverTime", rushBuyTime(rushBuyNow()) }, { "pageNo", page },
                    { "pageSize", 10 }, { "total", total }, { "totalPage", pages }, { "brandList", brands } });
        });
    store.route("GET", std::string("/digital-") + rushBuyBannerKey + ".html", DemoStore::Access::Anyone,
        [](const DemoCall&, DemoState&) {
            return DemoReply { .contentType = "text/html; charset=utf-8",
                .body = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>限时抢购专场</title></head>"
                        "<body><h1>限时抢购专场</h1><p>每天整点开抢，好货限量。</p></body></html>" };
        });
}

std::string RushBuyDemo::goodsPicture(int number)
{
    // Each goods of a number is drawn with its name (scripts/artwork/demo-pictures.tsv).
    return "https://m.tulo.example/pictures/rushbuy/goods"
        + std::to_string((number % rushBuyGoodsCount + rushBuyGoodsCount) % rushBuyGoodsCount) + ".png";
}
