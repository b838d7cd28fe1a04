/*
 * Sends a web page's state from a prepared dictionary, such as those TLWebBCLParams1503 builds,
 * and remembers the page name on the tracker it returns.
 */
#include "src/analytics/tables/TLWepBCL1503.h"

#include "src/analytics/gateway/TLAppCount.h"
#include "src/analytics/tables/TrackingKit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

using namespace TrackingKit;

TULO_REGISTER_CLASS(TLWepBCL1503, TULO_PROPERTY(pageName))

Ref<TLWepBCL1503> TLWepBCL1503::sendWebBCL(const Json& dictionary)
{
    return std::make_shared<TLWepBCL1503>()->sendWebBCLOnSelf(dictionary);
}

Ref<TLWepBCL1503> TLWepBCL1503::sendWebBCLOnSelf(const Json& dictionary)
{
    Json record = Json::object();
    // Each listed key is written even when the dictionary lacks it, so the record always has the
    // same nine members.
    for (auto* key : { "channel", "prop1", "prop2", "prop3", "prop4", "prop6", "eVar3", "eVar38", "prop27" })
        record[key] = JsonField::description(dictionary, key);
    auto page = JsonField::description(dictionary, "pageName");
    TLAppCount::sendState(page, record);
    pageName = page;
    return self<TLWepBCL1503>();
}
