/*
 * Sends the page states of the P2P product pages. Each method settles a page name, has
 * FinanceTrackingKit build the record around it and hands both to TLAppCount. Nothing is kept
 * between calls, so they may come in any order.
 */
#include "src/analytics/tables/TLFP2PMaiMa.h"

#include "src/analytics/gateway/TLAppCount.h"
#include "src/analytics/tables/FinanceTrackingKit.h"
#include "src/analytics/tables/TrackingKit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

using namespace TrackingKit;

TULO_REGISTER_CLASS(TLFP2PMaiMa)

namespace {

constexpr const char* p2pProducts = ";P2P理财;;;;eVar50=P2P理财|";

}

void TLFP2PMaiMa::stateP2PShouYeProp27(const Json& prop27)
{
    auto name = std::string("途洛金融:P2P理财:首页");
    TLAppCount::sendState(name, FinanceTrackingKit::homeRecord("途洛金融:P2P理财", name, prop27));
}

void TLFP2PMaiMa::stateP2PGaiShuProp27(const Json& prop27, const Json& packageName)
{
    // The name is both the page sent and a part of the record, so it is built once. For a package
    // "A" it is "途洛金融:P2P理财:A".
    auto name = colonPath({ "途洛金融:P2P理财", safe(packageName) });
    TLAppCount::sendState(name, FinanceTrackingKit::detailRecord("途洛金融:P2P理财", name, p2pProducts, prop27));
}

void TLFP2PMaiMa::stateP2PFillOrderProp27(const Json& prop27, const Json&)
{
    // The page name ends in "页"; its third level does not.
    TLAppCount::sendState("途洛金融:购物流程:P2P理财:填写订单页",
        FinanceTrackingKit::fillOrderRecord("P2P理财", "途洛金融:购物流程:P2P理财:填写订单", p2pProducts, prop27));
}
