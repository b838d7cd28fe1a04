#include "src/analytics/tables/TLMJinRongMaiMa.h"

#include "src/analytics/gateway/TLAppCount.h"
#include "src/analytics/tables/FinanceTrackingKit.h"
#include "src/analytics/tables/TrackingKit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

using namespace TrackingKit;

TULO_REGISTER_CLASS(TLMJinRongMaiMa)

void TLMJinRongMaiMa::stateJinRongHomeProp27(const Json& prop27, bool)
{
    TLAppCount::sendState("途洛金融:首页", FinanceTrackingKit::flatRecord("途洛金融:首页", prop27));
}

void TLMJinRongMaiMa::stateJinRongLiCaiProp27(const Json& prop27)
{
    auto name = std::string("途洛金融:理财列表页");
    TLAppCount::sendState(
        name, FinanceTrackingKit::pageRecord(name, name, name, name, "途洛金融理财产品列表页", prop27));
}

void TLMJinRongMaiMa::stateJROneWinningMainViewName(const Json& viewName, const Json& prop27)
{
    auto page = colonPath({ "途洛金融", safe(viewName) });
    auto name = colonPath({ page, "首页" });
    TLAppCount::sendState(name, FinanceTrackingKit::homeRecord(page, name, prop27));
}

void TLMJinRongMaiMa::stateMyJinRongPageMaiMa(const Json& prop27)
{
    TLAppCount::sendState("我的途洛:我的金融", FinanceTrackingKit::flatRecord("我的途洛:我的金融", prop27, "我的金融"));
}

void TLMJinRongMaiMa::ZCHomePageStateMaiMa(const Json& prop27)
{
    auto name = std::string("途洛众筹:首页");
    TLAppCount::sendState(
        name, FinanceTrackingKit::pageRecord(name, name, name, "众筹首页", "众筹首页", prop27, "途洛众筹"));
}

void TLMJinRongMaiMa::stateJRVipShouYeName(const Json& name, const Json& prop27)
{
    auto title = safe(name);
    auto pageName = format("途洛金融:%@:首页", { title });
    TLAppCount::sendState(
        pageName, FinanceTrackingKit::homeRecord(format("途洛金融:%@理财", { title }), pageName, prop27));
}

void TLMJinRongMaiMa::actionJRVipHomeVCAllClickEventTemplet(
    const Json& templet, const Json& actionPageName, const Json& floorName, const Json& index, const Json& strPageName)
{
    TLAppCount::sendAction(
        safe(strPageName), { { "eVar39", FinanceTrackingKit::clickPath(templet, actionPageName, floorName, index) } });
}

void TLMJinRongMaiMa::actionJRGoldMaiMaPageName(const Json& pageName, const Json& evar39)
{
    TLAppCount::sendAction(safe(pageName), { { "evar39", safe(evar39) } });
}

void TLMJinRongMaiMa::stateJinRongBookPageMaiMa(const Json& prop27)
{
    auto name = std::string("途洛金融:预约理财:首页");
    TLAppCount::sendState(name, FinanceTrackingKit::pageRecord(name, name, name, name, "途洛金融:预约理财", prop27));
}

void TLMJinRongMaiMa::stateMyJRBookOrdersPageMaiMa(const Json& prop27)
{
    TLAppCount::sendState("我的途洛:我的预约", FinanceTrackingKit::flatRecord("我的途洛:我的预约", prop27, "我的金融"));
}

void TLMJinRongMaiMa::stateJinRongOrderSuccessPageMaiMa(const Json& prop27, const Json& packageType,
    const Json& productID, const Json& money, const Json& orderID, const Json& evar50)
{
    auto family = safe(packageType);
    auto merchandising = pairs({ { "eVar50", safe(evar50) } });
    if (isNonEmptyString(productID))
        merchandising = format("%@|eVar27=%@", { merchandising, productID.get<std::string>() });
    auto products = productString({ family, "", safe(money), "", merchandising });
    TLAppCount::sendState(FinanceTrackingKit::orderSuccessName(family),
        FinanceTrackingKit::orderSuccessRecord(family, products, orderID, prop27));
}

void TLMJinRongMaiMa::stateYBPPaySuccessWithProp27(const Json& prop27, const Json& orderType, const Json& bankCard)
{
    auto family = safe(orderType);
    TLAppCount::sendState(FinanceTrackingKit::paySuccessName(family),
        FinanceTrackingKit::paySuccessRecord(family, safe(bankCard), prop27));
}
