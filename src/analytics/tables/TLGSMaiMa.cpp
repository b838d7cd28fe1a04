/*
 * Sends the page states and taps of the finance home, the fixed-income pages and the newcomer
 * zone. Page records come from FinanceTrackingKit, and this code supplies the names and the
 * product text. Taps carry a colon path in eVar39: those on the finance home share one sender with
 * a fixed page name, while those on a product list go out under the page name the caller passes.
 * No state is kept between calls.
 */
#include "src/analytics/tables/TLGSMaiMa.h"

#include "src/analytics/gateway/TLAppCount.h"
#include "src/analytics/tables/FinanceTrackingKit.h"
#include "src/analytics/tables/TrackingKit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

using namespace TrackingKit;

TULO_REGISTER_CLASS(TLGSMaiMa)

namespace {

// Fixed income counts under eVar29 and, unlike the other families, ends without a bar.
constexpr const char* fixedIncomeProducts = ";固收理财;;;;eVar29=固收理财";

// The action name equals the one stateJinRongShouYeProp27 sends, so taps and views of the home
// fall under the same page; change both together.
void sendFinanceHomeAction(const std::string& path) { TLAppCount::sendAction("途洛金融:首页", { { "eVar39", path } }); }

// "%dP": a position followed by the letter P.
std::string positionP(int index) { return formatInt(index) + "P"; }

}

void TLGSMaiMa::stateJinRongShouYeProp27(const Json& prop27, bool)
{
    TLAppCount::sendState("途洛金融:首页", FinanceTrackingKit::flatRecord("途洛金融:首页", prop27));
}

void TLGSMaiMa::actionBiaoQianGuShouJinRongShouYeMaiMaWithIndex(long index)
{
    sendFinanceHomeAction(colonPath({ "途洛金融首页:快捷入口", formatLong(index) }));
}

void TLGSMaiMa::actionBannerJinRongShouYeMaiMaWithIndex(long index)
{
    sendFinanceHomeAction(colonPath({ "途洛金融首页:首焦:焦点图", formatLong(index) }));
}

void TLGSMaiMa::actionGongGaoJinRongShouYeMaiMaIndex(long index)
{
    sendFinanceHomeAction(colonPath({ "途洛金融首页:公告", formatLong(index) }));
}

void TLGSMaiMa::actionJRShouYeVipWithIndex(int index)
{
    // Unlike the other home taps, this position is written with a letter: index 2 ends the path in
    // "2P", not "2".
    sendFinanceHomeAction(colonPath({ "途洛金融首页:新手专区", positionP(index) }));
}

void TLGSMaiMa::stateGuShouShouYeWithProp27(const Json& prop27)
{
    auto name = std::string("途洛金融:固收理财:首页");
    TLAppCount::sendState(name, FinanceTrackingKit::homeRecord("途洛金融:固收理财", name, prop27));
}

void TLGSMaiMa::stateGuShouXiangQingWithProp27(const Json& prop27, const Json& productName)
{
    // The product name appears in the page name only; the products field is the same for every
    // fixed-income product.
    auto name = colonPath({ "途洛金融:固收理财", safe(productName) });
    auto record = FinanceTrackingKit::pageRecord(
        "途洛金融:固收理财", name, name, "途洛金融:固收理财:商品", "途洛金融理财产品详情页", prop27);
    // pageRecord takes no event or product argument, so both fields are set on its result and must
    // be in place before the record is sent. The fill order needs no such step, as fillOrderRecord
    // takes the products text itself.
    record["events"] = "prodView,event3";
    record["products"] = fixedIncomeProducts;
    TLAppCount::sendState(name, record);
}

void TLGSMaiMa::stateGuShouFillOrderWithProp27(const Json& prop27)
{
    auto name = std::string("途洛金融:购物流程:固收理财:填写订单");
    TLAppCount::sendState(name, FinanceTrackingKit::fillOrderRecord("固收理财", name, fixedIncomeProducts, prop27));
}

void TLGSMaiMa::stateJRVipPageWithJRType(const Json& jrType, const Json& prop27)
{
    // For "固收理财" the list level is "途洛金融:固收理财" and the page name adds ":新手专区".
    // actionJRVipSelectWithJRType builds the same name again, so the two must stay in step.
    auto list = colonPath({ "途洛金融", safe(jrType) });
    auto name = colonPath({ list, "新手专区" });
    TLAppCount::sendState(
        name, FinanceTrackingKit::pageRecord(list, name, name, name, "途洛金融理财产品新手专区", prop27));
}

void TLGSMaiMa::actionJRVipSelectWithJRType(const Json& jrType, int index)
{
    auto title = safe(jrType);
    TLAppCount::sendAction(colonPath({ "途洛金融", title, "新手专区" }),
        { { "eVar39", colonPath({ title + "新手专区", "项目列表", positionP(index) }) } });
}

void TLGSMaiMa::actionListJRVipWithIndex(int index, const Json& jrType, const Json& pageName)
{
    // The tap happens on a list page, so the caller names it; the path for index 1 reads
    // "固收理财首页:新手专区:1P".
    TLAppCount::sendAction(
        safe(pageName), { { "eVar39", colonPath({ safe(jrType) + "首页", "新手专区", positionP(index) }) } });
}

void TLGSMaiMa::actionJRVipMoreWithJRType(const Json& jrType, const Json& pageName)
{
    TLAppCount::sendAction(safe(pageName), { { "eVar39", colonPath({ safe(jrType) + "首页", "新手专区", "更多" }) } });
}
