#include "src/analytics/tables/TLHomeBCL150106.h"

#include "src/analytics/gateway/TLAppCount.h"
#include "src/analytics/tables/TrackingKit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

using namespace TrackingKit;

TULO_REGISTER_CLASS(TLHomeBCL150106)

namespace {

constexpr const char* bestTuloPage = "最途洛:商品列表";

}

void TLHomeBCL150106::bestTuloBCLWithPage(const Json& page, bool, const Json& prop27)
{
    TLAppCount::sendState(bestTuloPage,
        {
            { "channel", "最途洛" },
            { "prop1", "最途洛" },
            { "prop2", bestTuloPage },
            { "prop3", format("%@:%@", { bestTuloPage, safe(page) }) },
            { "prop4", "列表:商品" },
            { "prop6", "推荐商品列表页" },
            { "prop27", safe(prop27) },
        });
}

void TLHomeBCL150106::bestTuloActionBCLWithPage(const Json& page, const Json& weiZhi)
{
    TLAppCount::sendAction(bestTuloPage, { { "prop17", format("%@:%@:%@", { "最途洛", safe(page), safe(weiZhi) }) } });
}
