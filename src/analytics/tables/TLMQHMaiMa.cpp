#include "src/analytics/tables/TLMQHMaiMa.h"

#include "src/analytics/gateway/TLAppCount.h"
#include "src/analytics/tables/FinanceTrackingKit.h"
#include "src/analytics/tables/TrackingKit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

using namespace TrackingKit;

TULO_REGISTER_CLASS(TLMQHMaiMa)

namespace {

// QianHe records the product id with the family.
std::string qianHeProducts(const Json& productid)
{
    return productString({ "千合", "", "", "", pairs({ { "eVar50", "千合" }, { "eVar27", safe(productid) } }) });
}

}

void TLMQHMaiMa::stateQianHeShouYeProp27(const Json& prop27, bool)
{
    auto name = std::string("途洛金融:千合:首页");
    TLAppCount::sendState(name, FinanceTrackingKit::homeRecord("途洛金融:千合", name, prop27));
}

void TLMQHMaiMa::actionQianHePlayJieDuPageName(const Json& pageName)
{
    TLAppCount::sendAction(safe(pageName), { { "eVar39", "千合首页:玩法解读" } });
}

void TLMQHMaiMa::actionQianHeHomeVCAllClickEventTemplet(
    const Json& templet, const Json& actionPageName, const Json& floorName, const Json& index, const Json& strPageName)
{
    TLAppCount::sendAction(
        safe(strPageName), { { "eVar39", FinanceTrackingKit::clickPath(templet, actionPageName, floorName, index) } });
}

void TLMQHMaiMa::stateQianHeGoodDetailVCGoodName(const Json& goodName, const Json& prop27, const Json& productid)
{
    auto name = colonPath({ "途洛金融:千合", safe(goodName) });
    TLAppCount::sendState(
        name, FinanceTrackingKit::detailRecord("途洛金融:千合", name, qianHeProducts(productid), prop27));
}

void TLMQHMaiMa::stateQianHeFillOrderProductid(const Json& productid, const Json& prop27)
{
    auto name = std::string("途洛金融:购物流程:千合:填写订单");
    TLAppCount::sendState(name, FinanceTrackingKit::fillOrderRecord("千合", name, qianHeProducts(productid), prop27));
}
