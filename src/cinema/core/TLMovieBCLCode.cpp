/*
 * Builds a flat JSON object for each cinema page and hands it to TLAppCount::sendState under a
 * state name; the detail button method alone uses sendAction. bclPage lays down the seven shared
 * keys, bclFlowPage narrows it for the seat and voucher steps, and a method then adds its own
 * product, event and order keys before sending. The checkout, order and payment records share no
 * state here, so sending them in the right sequence is up to the caller.
 */
#include "src/cinema/core/TLMovieBCLCode.h"

#include "src/analytics/gateway/TLAppCount.h"
#include "src/foundation/TLBMoneyCompute.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* filmCategory = "电影";
constexpr const char* voucherCategory = "电影:兑换券";

// A missing or null argument is written as "".
std::string bclText(const Json& value)
{
    // A JSON string is taken out raw and never reaches describe, which handles numbers and other
    // types. Null is caught before describe too, so a missing value gives an empty text.
    if (value.is_string())
        return value.get<std::string>();
    return value.is_null() ? std::string() : JsonDescription::describe(value);
}

// The common part of every page record.
Json bclPage(const std::string& prop1, const std::string& prop2, const std::string& prop3, const std::string& prop4,
    const std::string& prop6, const Json& fromVC)
{
    return Json { { "channel", "电影票" }, { "prop1", prop1 }, { "prop2", prop2 }, { "prop3", prop3 },
        { "prop4", prop4 }, { "prop6", prop6 }, { "prop27", bclText(fromVC) } };
}

// The shopping-flow records use the page name as their second and third levels too.
Json bclFlowPage(const std::string& name, const std::string& prop1, const std::string& prop4, const std::string& prop6,
    const Json& fromVC)
{
    // The name fills both prop2 and prop3, while prop1 is the level above it.
    return bclPage(prop1, name, name, prop4, prop6, fromVC);
}

// ";<id>;<count>;<amount>;;eVar50=<category>", count and amount empty where the record has none.
std::string bclProducts(
    const std::string& id, const std::string& count, const std::string& amount, const char* category)
{
    // Empty fields keep their separators, so the category stays in its position: id "12" with
    // count "2" and amount "70.00" gives ";12;2;70.00;;eVar50=电影", and without count and amount
    // ";12;;;;eVar50=电影".
    return ";" + id + ";" + count + ";" + amount + ";;eVar50=" + category;
}

}

void TLMovieBCLCode::movieHomeHotAndWill(const std::string& listName, long viewPage, const Json& fromVC)
{
    // The page number goes into prop3 only: "热映影片" with page 2 gives "电影票:影片:热映影片:2", while the
    // state name stops before the number, so all pages of a list share one state.
    auto data = bclPage("电影票:影片", "电影票:影片:" + listName,
        "电影票:影片:" + listName + ":" + std::to_string(viewPage), "列表:电影", "影片列表页:" + listName, fromVC);
    if (bclText(fromVC) == "主页") {
        data["eVar3"] = "首页:电影票";
        data["eVar38"] = "首页:电影票";
    }
    TLAppCount::sendState("电影票:影片:" + listName, data);
}

void TLMovieBCLCode::movieDetailFrom(
    const std::string& listName, const std::string& filmName, const std::string& filmID, const Json& fromVC)
{
    auto data = bclPage("电影票:影片", "电影票:影片:" + listName, "电影票:影片详情页:" + listName, "详情:电影",
        "影片详情页:" + listName, fromVC);
    // The category is sent twice, inside the product string and as its own eVar50. The key is
    // "&&products" here but "s.products" in the order and payment records.
    data["&&products"] = bclProducts(filmID, "", "", filmCategory);
    data["eVar50"] = filmCategory;
    data["&&events"] = "prodView,event3";
    TLAppCount::sendState("电影票:影片:" + listName + ":" + filmName, data);
}

void TLMovieBCLCode::movieDetailButtonName(const std::string& buttonName, const std::string& pageName)
{
    // Any name other than "想看" counts as a film now showing: "立即购票" is recorded as
    // "电影票:热映影片详情:立即购票".
    std::string film = buttonName == "想看" ? "即将上映影片详情" : "热映影片详情";
    TLAppCount::sendAction(pageName, Json { { "eVar39", "电影票:" + film + ":" + buttonName } });
}

void TLMovieBCLCode::movieYingYuanListFromName(const std::string& entryName, long pageNum, const Json& fromVC)
{
    // The first level reads "电影票:影片" here, as the reports have always grouped it.
    auto data = bclPage("电影票:影片", "电影票:影院:" + entryName,
        "电影票:影院:" + entryName + ":影院列表:" + std::to_string(pageNum), "列表:影院", "影院列表页", fromVC);
    TLAppCount::sendState("电影票:影院:" + entryName + ":影院列表", data);
}

void TLMovieBCLCode::movieYingYuanDetailYingYuanName(const std::string& cinemaName, long pageNum, const Json& fromVC)
{
    auto data = bclPage("电影票:影院", "电影票:影院:影院详情", "电影票:影院:影院详情:" + std::to_string(pageNum),
        "详情:影院", "影院详情页", fromVC);
    // The cinema's name appears in the state name alone; the props hold the generic level and the
    // page number.
    TLAppCount::sendState("电影票:影院:影院详情:" + cinemaName, data);
}

void TLMovieBCLCode::movieThirdXuanZuoYingYuanName(const std::string&, const Json& fromVC)
{
    // This page is the top of the seat flow, so one name serves as prop1, prop2, prop3 and the
    // state name.
    std::string name = "电影票:在线选座";
    TLAppCount::sendState(name, bclFlowPage(name, name, "电影:在线选座流程", "在线选座页", fromVC));
}

void TLMovieBCLCode::movieXuanZuoQueRenOrderFilmId(const std::string& filmId, const Json& fromVC)
{
    std::string name = "电影票:在线选座:填写订单页";
    auto data = bclFlowPage(name, "电影票:在线选座", "购物流程", "填写订单页", fromVC);
    data["&&events"] = "scCheckout";
    data["s.products"] = bclProducts(filmId, "", "", filmCategory);
    TLAppCount::sendState(name, data);
}

void TLMovieBCLCode::movieZuanZuoPayQueRenOrder(const Json& orderId, const Json& zhifuFangShi,
    const std::string& filmID, const Json& fromVC, long ticketsCount, const Decimal& orderTotal)
{
    std::string name = "电影票:在线选座:订单成功页";
    auto data = bclFlowPage(name, "电影票:在线选座", "购物流程", "订单成功页", fromVC);
    data["&&events"] = "purchase";
    // orderTotal is written as one sum beside the ticket count; nothing is multiplied here.
    data["s.products"]
        = bclProducts(filmID, std::to_string(ticketsCount), TLBMoneyCompute::twoPlaces(orderTotal), filmCategory);
    data["eVar5"] = bclText(zhifuFangShi);
    data["eVar11"] = bclText(orderId);
    TLAppCount::sendState(name, data);
}

void TLMovieBCLCode::movieXuanZuoPaySuccess(const std::string& orderId, const std::string& filmID, const Json& fromVC)
{
    std::string name = "电影票:在线选座:支付成功页";
    auto data = bclFlowPage(name, "电影票:在线选座", "购物流程", "支付成功页", fromVC);
    data["s.products"] = bclProducts(filmID, "", "", filmCategory);
    // The order id is attached to the event itself, so id "881" gives "event12:881", and is
    // repeated in eVar11.
    data["s.events"] = "event12:" + orderId;
    data["eVar11"] = orderId;
    TLAppCount::sendState(name, data);
}

void TLMovieBCLCode::movieDuiHuanQuanQueRenOrder(const std::string& productId, const std::string&, const Json& fromVC)
{
    std::string name = "电影票:兑换券:填写订单页";
    auto data = bclFlowPage(name, "电影票:兑换券", "购物流程", "填写订单页", fromVC);
    data["&&events"] = "scCheckout";
    data["s.products"] = bclProducts(productId, "", "", voucherCategory);
    TLAppCount::sendState(name, data);
}

// The film id comes before the payment method here, the reverse of movieZuanZuoPayQueRenOrder. A
// std::string converts to Json silently, so two swapped string arguments would still compile.
void TLMovieBCLCode::movieDuiHuanQuanPayQueRenOrder(const Json& orderId, const std::string& filmId,
    const Json& zhifuFangShi, const Json& fromVC, long ticketsCount, const Decimal& orderTotal)
{
    std::string name = "电影票:兑换券:订单成功页";
    auto data = bclFlowPage(name, "电影票:兑换券", "购物流程", "订单成功页", fromVC);
    data["&&events"] = "purchase";
    data["s.products"]
        = bclProducts(filmId, std::to_string(ticketsCount), TLBMoneyCompute::twoPlaces(orderTotal), voucherCategory);
    data["eVar5"] = bclText(zhifuFangShi);
    data["eVar11"] = bclText(orderId);
    TLAppCount::sendState(name, data);
}

void TLMovieBCLCode::movieDuiHuanQuanPaySuccessOrder(
    const std::string& orderId, const std::string& productID, const Json& fromVC)
{
    std::string name = "电影票:兑换券:支付成功页";
    // prop4 is "支付流程" in this record, while the other voucher records carry "购物流程".
    auto data = bclFlowPage(name, "电影票:兑换券", "支付流程", "支付成功页", fromVC);
    data["s.products"] = bclProducts(productID, "", "", voucherCategory);
    data["s.events"] = "event12:" + orderId;
    data["eVar11"] = orderId;
    TLAppCount::sendState(name, data);
}
