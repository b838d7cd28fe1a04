/*
 * Sends hybrid page states through two overloads told apart by argument count: one forwards a
 * ready-made record, the other builds a fixed one around a text.
 */
#include "src/analytics/tables/TLFHybridBCL.h"

#include "src/analytics/gateway/TLAppCount.h"
#include "src/analytics/tables/TrackingKit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

using namespace TrackingKit;

TULO_REGISTER_CLASS(TLFHybridBCL)

void TLFHybridBCL::sendhybridBCL(const Json& record)
{
    if (!record.is_object() || record.empty())
        return;
    // Work on a copy, since the record is const and its "pageName" must not travel as an entry.
    Json data = record;
    // Erasing an absent key does nothing, so a record without "pageName" passes too.
    data.erase("pageName");
    TLAppCount::sendState(JsonField::description(record, "pageName"), data);
}

void TLFHybridBCL::sendhybridBCL(const Json& text, const Json& eVar3, const Json& prop27)
{
    // get<std::string>() throws on a non-text value, so the check guards it.
    auto page = colonPath({ "促销专区", isNonEmptyString(text) ? text.get<std::string>() : "促销专区" });
    TLAppCount::sendState(page,
        {
            { "channel", "促销专区" },
            { "prop1", "促销专区:促销专区列表页" },
            { "prop2", page },
            { "prop3", page },
            { "prop4", "列表:商品" },
            { "prop6", "混合模板" },
            { "eVar3", safe(eVar3) },
            { "eVar38", safe(eVar3) },
            { "prop27", safe(prop27) },
        });
}
