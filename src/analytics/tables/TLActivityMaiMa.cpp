/*
 * Sends one page-state record for an activity list through TLAppCount and keeps the page path it
 * was sent under. The static form makes a tracker and runs the instance method on it, so both send
 * the same record.
 */
#include "src/analytics/tables/TLActivityMaiMa.h"

#include "src/analytics/gateway/TLAppCount.h"
#include "src/analytics/tables/TrackingKit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

using namespace TrackingKit;

TULO_REGISTER_CLASS(TLActivityMaiMa, TULO_PROPERTY(pageName))

Ref<TLActivityMaiMa> TLActivityMaiMa::sendActivityBCLWithDic(
    const Json& dic, const Json& name, const Json& pageNum, const Json& prop27)
{
    return std::make_shared<TLActivityMaiMa>()->sendActivityBCLWithDicNamePageNumProp27(dic, name, pageNum, prop27);
}

Ref<TLActivityMaiMa> TLActivityMaiMa::sendActivityBCLWithDicNamePageNumProp27(
    const Json& dic, const Json& name, const Json& pageNum, const Json& prop27)
{
    // Name "A" with page number "2" gives the page and prop2 "促销专区:A" and prop3 "促销专区:A:2".
    // pageName leaves the page number out.
    auto page = colonPath({ "促销专区", safe(name) });
    TLAppCount::sendState(page,
        {
            { "channel", "促销专区" },
            { "prop1", "促销专区:促销专区列表页" },
            { "prop2", page },
            { "prop3", colonPath({ page, safe(pageNum) }) },
            { "prop4", "列表:商品" },
            { "prop6", "促销活动页" },
            { "prop27", safe(prop27) },
            { "eVar3", JsonField::text(dic, "eVar3") },
            { "eVar38", JsonField::text(dic, "eVar38") },
        });
    pageName = page;
    return self<TLActivityMaiMa>();
}
