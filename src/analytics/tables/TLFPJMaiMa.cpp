/*
 * Sends page states for the bill product and for the my-finance section. The bill methods take
 * their records from the product builders of FinanceTrackingKit, while the three my-finance
 * methods differ only in the parent path they give to one shared helper. Nothing is kept between
 * calls.
 */
#include "src/analytics/tables/TLFPJMaiMa.h"

#include "src/analytics/gateway/TLAppCount.h"
#include "src/analytics/tables/FinanceTrackingKit.h"
#include "src/analytics/tables/TrackingKit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

using namespace TrackingKit;

TULO_REGISTER_CLASS(TLFPJMaiMa)

namespace {

constexpr const char* billProducts = ";票据;;;;eVar50=票据|";

// A my-finance page of one family below its parent page.
void sendMyFinanceState(const std::string& parent, const Json& family, const Json& prop27)
{
    // With the parent "我的途洛:我的金融:我的交易" and the family "票据" the page is "我的途洛:我的金融:我的交易:票据". The
    // record repeats this name in four places and holds the bare parent in one, so the order of
    // the arguments below matters.
    auto name = colonPath({ parent, safe(family) });
    TLAppCount::sendState(name, FinanceTrackingKit::pageRecord(name, name, name, parent, name, prop27, "我的金融"));
}

}

void TLFPJMaiMa::stateBillHomePageMaiMa(const Json& prop27)
{
    auto name = std::string("途洛金融:票据:首页");
    TLAppCount::sendState(name, FinanceTrackingKit::homeRecord("途洛金融:票据", name, prop27));
}

void TLFPJMaiMa::stateBillDetailPageMaiMa(const Json& prop27, const Json& billName)
{
    auto name = colonPath({ "途洛金融:票据", safe(billName) });
    TLAppCount::sendState(name, FinanceTrackingKit::detailRecord("途洛金融:票据", name, billProducts, prop27));
}

void TLFPJMaiMa::stateBillFillOrderPageMaiMa(const Json& prop27, const Json&)
{
    // One text serves as page name and as record level here, so changing it changes both.
    auto name = std::string("途洛金融:购物流程:票据:填写订单");
    TLAppCount::sendState(name, FinanceTrackingKit::fillOrderRecord("票据", name, billProducts, prop27));
}

void TLFPJMaiMa::statOrderDetailPageMaiMa(const Json& prop27, const Json& type)
{
    // Order details hang one level below the trade list's path, which keeps their names apart from
    // those of stateMyOrderPageMaiMa for the same family.
    sendMyFinanceState("我的途洛:我的金融:我的交易:订单详情页", type, prop27);
}

void TLFPJMaiMa::stateMyLiCaiPageMaiMa(const Json& prop27, const Json& type)
{
    sendMyFinanceState("我的途洛:我的金融:我的理财", type, prop27);
}

void TLFPJMaiMa::stateMyOrderPageMaiMa(const Json& prop27, const Json& type)
{
    sendMyFinanceState("我的途洛:我的金融:我的交易", type, prop27);
}
