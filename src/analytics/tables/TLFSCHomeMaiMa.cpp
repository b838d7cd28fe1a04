/*
 * Turns cart goods into product entry texts and sends the cart's tracking records. Rows or ready
 * goods lines go through the parserMaiMa overloads into five lists held by the instance, while the
 * other parsers return their entries and leave those lists alone. Page states and the cart page
 * record are delegated to TLSC_MaiMa, and actions go to TLAppCount either straight or through the
 * instance methods. Only the five lists are state, so a reader of them needs a parserMaiMa call
 * first.
 */
#include "src/analytics/tables/TLFSCHomeMaiMa.h"

#include "src/analytics/gateway/TLAppCount.h"
#include "src/analytics/tables/TLSC_MaiMa.h"
#include "src/analytics/tables/TrackingKit.h"

#include "platform/core/Decimal.h"
#include "platform/core/Registration.h"
#include "platform/core/Saturating.h"
#include "platform/core/Value.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string_view>

using namespace TrackingKit;

// The lists are named here as well as in the class, so renaming one means changing both places.
TULO_REGISTER_CLASS(TLFSCHomeMaiMa, TULO_PROPERTY(aryMaiMaSkuID4SC), TULO_PROPERTY(aryMaiMaSkuID4Order),
    TULO_PROPERTY(aryMaiMa4SYT), TULO_PROPERTY(aryHWGMaiMaSkuID4Order), TULO_PROPERTY(aryHWGMaiMa4SYT))

namespace {

bool isDigit(char character) { return character >= '0' && character <= '9'; }

// The cart's row kinds that are goods: a main goods and an accessory sold with it.
constexpr long long cartMainGoodsRow = 4;
constexpr long long cartAccessoryGoodsRow = 5;

// True for a price the cart already writes as its two-place text would be: a whole part without a leading zero
// (or the single zero), a point and two digits.
bool isTwoPlacesText(std::string_view price)
{
    // The length test demands exactly two characters after the point, which also makes the two
    // index reads at the end valid. "12.50" has its point at 2 and a length of 5, so it passes;
    // ".50", "12.5" and "12" fail.
    auto point = price.find('.');
    if (point == std::string_view::npos || point == 0 || price.size() != point + 3)
        return false;
    // "0.50" is accepted, while "00.50" and "012.50" are left to the decimal formatter.
    if (price[0] == '0' && point != 1)
        return false;
    // Signs, spaces and grouping commas fail the digit test, so "-1.00" and "1,234.00" also take
    // the slower way through Decimal.
    return std::all_of(price.begin(), price.begin() + static_cast<long>(point), isDigit) && isDigit(price[point + 1])
        && isDigit(price[point + 2]);
}

// ";sku;count;price" with the price to two places, read exactly. A cart reply's prices mostly come in that form
// already, and every line of a cart is tracked on each showing, so those are taken as they are.
std::string cartFullEntry(const std::string& skuID, long long count, const std::string& totalPrice)
{
    // SKU "100" with count 2 and price "19.90" gives ";100;2;19.90", the price copied as it is. A
    // price of "19.9" goes through Decimal and comes out as "19.90". The count is narrowed with
    // saturation, so a huge value stays at the limit of int instead of wrapping.
    return productString({ skuID, formatInt(saturatingCast<int>(count)),
        isTwoPlacesText(totalPrice) ? totalPrice : formatDecimalTwoPlaces(Decimal::fromString(totalPrice)) });
}

std::string cartFullEntry(const Json& skuID, const Json& count, const Json& totalPrice)
{
    return cartFullEntry(safe(skuID), JsonDescription::intValue(count), safe(totalPrice));
}

std::string cartShortEntry(const Json& skuID) { return productString({ safe(skuID) }); }

// An answer that holds no JSON becomes null, so the caller can convert it without a separate
// check.
Json cartAnswerJson(const Value& answer) { return answer.jsonOr(Json()); }

// Calls the visitor with every item dictionary of a raw cart reply's groups, in reply order.
template <class Visitor> void forEachCartReplyItem(const Json& replyGroups, const Visitor& visit)
{
    if (!replyGroups.is_array())
        return;
    for (auto& element : replyGroups) {
        // The value lookup of nlohmann::json throws on anything but an object, hence the type
        // check before each lookup. A level that is missing or malformed is passed over, and the
        // walk goes on with its neighbours.
        auto groups = element.is_object() ? element.value("normalCartGroups", Json()) : Json();
        if (!groups.is_array())
            continue;
        for (auto& group : groups) {
            auto items = group.is_object() ? group.value("itemList", Json()) : Json();
            if (!items.is_array())
                continue;
            // Items are passed on without a type check, so the visitor must cope with one that is
            // not a dictionary. Both callers then read its fields as null and still add an entry.
            for (auto& item : items)
                visit(item);
        }
    }
}

// An action whose record is the event and one product entry, in the table's form.
void sendCartProductEvent(const char* event, const Json& dictionary)
{
    Json record { { "events", event },
        { "products", cartShortEntry(dictionary.is_object() ? dictionary.value("maima", Json()) : Json()) } };
    // sendEvents is an instance method, so a short-lived instance is made for the call. Its lists
    // stay null, which does no harm because sendEvents does not read them.
    std::make_shared<TLFSCHomeMaiMa>()->sendEvents(Json(), record);
}

void sendCartAction(const std::string& name) { TLAppCount::sendAction(name, { { "eVar39", name } }); }

}

void TLFSCHomeMaiMa::parserMaiMa(const std::vector<ShopRows>& shopInfoList)
{
    std::vector<ShopGoodsLines> shops;
    shops.reserve(shopInfoList.size());
    for (auto& shop : shopInfoList) {
        // The shop's list is added before its rows are looked at, so a shop without goods keeps
        // its place as an empty list.
        auto& lines = shops.emplace_back();
        for (auto& row : shop) {
            if (!row)
                continue;
            // The kind is read before the goods, so "modelSCGoods" is asked only of rows that have
            // one of the two goods kinds.
            auto kind = JsonDescription::intValue(cartAnswerJson(row->performSelector("enumModelType", {})));
            if (kind != cartMainGoodsRow && kind != cartAccessoryGoodsRow)
                continue;
            auto goods = row->performSelector("modelSCGoods", {}).object();
            // A flag counts as set only when it equals "Y". Null, a missing value or "N" all give
            // false.
            lines.push_back({ .skuID = safe(jsonAtKeyPath(goods, "skuID")),
                .goodsCount = JsonDescription::intValue(jsonAtKeyPath(goods, "goodsCount")),
                .totalPrice = safe(jsonAtKeyPath(goods, "totalPrice")),
                .isSelected = jsonAtKeyPath(goods, "goodIsSelected") == "Y",
                .isOverseas = jsonAtKeyPath(goods, "isHaiWaiGoods") == "Y" });
        }
    }
    // The overload for ready goods lines does the sorting into lists, so both ways into the parser
    // give the same result.
    parserMaiMa(shops);
}

void TLFSCHomeMaiMa::parserMaiMa(const std::vector<ShopGoodsLines>& shopGoodsLines)
{
    // Starting from arrays instead of null makes an empty cart leave five empty arrays, which a
    // reader can tell from "not parsed yet".
    Json all = Json::array();
    Json order = Json::array();
    Json full = Json::array();
    Json overseasOrder = Json::array();
    Json overseasFull = Json::array();
    for (auto& shop : shopGoodsLines) {
        for (auto& line : shop) {
            auto shortEntry = productString({ line.skuID });
            // Every line reaches the list of all goods, but only a selected one reaches the order
            // lists. A selected overseas line with SKU "7", count 1 and price "5.00" puts
            // ";7;1;5.00" into the overseas full list and ";7" into the overseas short list. Both
            // are added together, so the same index in a full list and its short list means the
            // same goods.
            if (line.isSelected) {
                auto fullEntry = cartFullEntry(line.skuID, line.goodsCount, line.totalPrice);
                (line.isOverseas ? overseasFull : full).push_back(std::move(fullEntry));
                (line.isOverseas ? overseasOrder : order).push_back(shortEntry);
            }
            // This has to stay last, because the move leaves shortEntry without a usable text for
            // the order lists.
            all.push_back(std::move(shortEntry));
        }
    }
    // The members are replaced only after the whole cart has been walked, so entries of an earlier
    // parse do not mix with the new ones.
    aryMaiMaSkuID4SC = std::move(all);
    aryMaiMaSkuID4Order = std::move(order);
    aryMaiMa4SYT = std::move(full);
    aryHWGMaiMaSkuID4Order = std::move(overseasOrder);
    aryHWGMaiMa4SYT = std::move(overseasFull);
}

void TLFSCHomeMaiMa::sendState(const Json& record, int type)
{
    // The shopping-flow tracker sends records of this form by the same rules.
    std::make_shared<TLSC_MaiMa>()->sendState(record, type);
}

void TLFSCHomeMaiMa::sendEvents(const Json&, const Json& record)
{
    if (record.is_null())
        return;
    // The event text is both the action's name and its "&&events" value. The record's plain keys
    // are rewritten with the "&&" prefix, and its other keys are not sent.
    auto events = JsonField::description(record, "events");
    TLAppCount::sendAction(
        events, { { "&&events", events }, { "&&products", JsonField::description(record, "products") } });
}

void TLFSCHomeMaiMa::sendAction(const Json& name, const Json& dictionary)
{
    if (dictionary.is_object() && !dictionary.empty())
        TLAppCount::sendAction(safe(name), dictionary);
}

Json TLFSCHomeMaiMa::parserMaiMaDataTXDD(const Json& goodsList)
{
    Json entries = Json::array();
    if (!goodsList.is_array())
        return entries;
    for (auto& goods : goodsList) {
        // The result has as many entries as the input has elements, since one that is not a
        // dictionary is written from null fields instead of being skipped.
        entries.push_back(cartFullEntry(goods.is_object() ? goods.value("skuID", Json()) : Json(),
            goods.is_object() ? goods.value("goodsCount", Json()) : Json(),
            goods.is_object() ? goods.value("totalPrice", Json()) : Json()));
    }
    return entries;
}

Json TLFSCHomeMaiMa::parserMaiMaData(const Json& replyGroups)
{
    Json entries = Json::array();
    // The lambda may hold entries by reference because the visitor runs to its end inside this
    // call.
    forEachCartReplyItem(replyGroups, [&entries](const Json& item) {
        auto field = [&item](const char* key) { return item.is_object() ? item.value(key, Json()) : Json(); };
        entries.push_back(cartFullEntry(field("skuID"), field("goodsCount"), field("totalPrice")));
    });
    return entries;
}

Json TLFSCHomeMaiMa::parserMaiMaDataSkuID(const Json& replyGroups)
{
    Json entries = Json::array();
    forEachCartReplyItem(replyGroups, [&entries](const Json& item) {
        entries.push_back(cartShortEntry(item.is_object() ? item.value("skuID", Json()) : Json()));
    });
    return entries;
}

Json TLFSCHomeMaiMa::appCountSendState(const Json& shortEntries, const Json& superPageName)
{
    return TLSC_MaiMa::appCountSendState(shortEntries, superPageName);
}

void TLFSCHomeMaiMa::sendMaiMaForYanBao(const Json& title)
{
    std::string name;
    // A match with either text proves that the title is a string, so the get below cannot throw.
    if (title == "购买延保" || title == "修改延保")
        name = colonPath({ "购物车页面", title.get<std::string>() });
    sendCartAction(name);
}

void TLFSCHomeMaiMa::sendMaiMaFor2LingQuan() { sendCartAction("购物车页面:领券"); }

void TLFSCHomeMaiMa::sendMaiMaFor2LingQuanSuccess() { sendCartAction("购物车页面:领券成功"); }

void TLFSCHomeMaiMa::sendMaiMaForGoToThirdShop(const Json&) { sendCartAction("购物车页面:此处是联营店铺"); }

void TLFSCHomeMaiMa::sendMaiMaForGuessLikeShowButton() { sendCartAction("购物车页面:猜你喜欢下拉按钮"); }

void TLFSCHomeMaiMa::sendMaiMaForGuessLikeGoToGoodsDetail()
{
    // This tap is recorded under "eVar54", so it cannot use sendCartAction, which writes "eVar39".
    TLAppCount::sendAction("购物车页面:猜你喜欢", { { "eVar54", "购物车页面:猜你喜欢" } });
}

void TLFSCHomeMaiMa::sendMaiMaForXiuGaiYouHui(const Json& promFlag)
{
    // The action name is fixed and the flag shows only in "eVar39": a flag "A" gives "购物车页面:A".
    TLAppCount::sendAction("购物车页面:修改优惠", { { "eVar39", colonPath({ "购物车页面", safe(promFlag) }) } });
}

void TLFSCHomeMaiMa::sendMaiMaForHuanGou(const Json& huangouFlag)
{
    TLAppCount::sendAction("购物车页面:换购", { { "eVar39", colonPath({ "购物车页面", safe(huangouFlag) }) } });
}

void TLFSCHomeMaiMa::sendMaimaDataCollectionHandle(const Json& dictionary)
{
    sendCartProductEvent("event25", dictionary);
}

void TLFSCHomeMaiMa::sendMaimaDeleteGoodsHandle(const Json& dictionary)
{
    sendCartProductEvent("scRemove", dictionary);
}

void TLFSCHomeMaiMa::sendMaimaDataModifyHandle(const Json& parameters)
{
    auto list = parameters.is_object() ? parameters.value("cartModifyList", Json()) : Json();
    if (!list.is_array())
        return;
    // An empty list has no front element to read, so null stands in for it and the event is still
    // sent. With several changes in the list, only the first one's "number" is reported.
    auto first = list.empty() ? Json() : list.front();
    TLAppCount::sendAction(
        "event11", { { "&&events", "event11" }, { "eVar12", JsonField::description(first, "number") } });
}
