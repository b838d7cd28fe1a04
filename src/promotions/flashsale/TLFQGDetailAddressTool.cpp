/*
 * Supplies the delivery area from one process-wide slot. An empty slot is filled from the saved
 * area first and, in the asynchronous call only, from the device position when nothing is saved.
 * The synchronous call hands out a blank area in that case and leaves the slot empty.
 */
#include "src/promotions/flashsale/TLFQGDetailAddressTool.h"

#include "src/checkout/area/TLAddressModel.h"
#include "src/checkout/area/TLLocationManager.h"
#include "src/foundation/TLBTool.h"

#include <nlohmann/json.hpp>

namespace {

Ref<TLAddressModel>& qgDetailCachedAddress()
{
    static Ref<TLAddressModel> cached;
    return cached;
}

}

Ref<TLAddressModel> TLFQGDetailAddressTool::qgDetailAddress()
{
    auto& cached = qgDetailCachedAddress();
    if (!cached)
        cached = build4LevelAddress();
    // An empty area is not cached, so that a position lookup still under way fills the cache when it answers.
    return cached ? cached : std::make_shared<TLAddressModel>();
}

// With a saved area `ready` runs before this method returns; otherwise it runs later, when the
// lookup answers, so callers must cope with both.
void TLFQGDetailAddressTool::qgDetailAddressIsNeedUpdate(bool update, Ready ready)
{
    auto& cached = qgDetailCachedAddress();
    if (update)
        cached = nullptr;
    if (!cached)
        cached = build4LevelAddress();
    if (cached) {
        if (ready)
            ready(cached);
        return;
    }
    req_gpsAddress_URL([ready](const Ref<TLAddressModel>& address) {
        auto& slot = qgDetailCachedAddress();
        // The slot may have been filled while the lookup ran, and then the earlier value wins. A
        // lookup without a result stores a blank area, which stops further lookups until a call
        // with `update`.
        if (!slot)
            slot = address ? address : std::make_shared<TLAddressModel>();
        if (ready)
            ready(slot);
    });
}

Ref<TLAddressModel> TLFQGDetailAddressTool::build4LevelAddress()
{
    auto area = TLBTool::getNSUserDefaultsValueForKey("areaInfo");
    if (!area.is_object() || area.empty())
        return nullptr;
    auto address = std::make_shared<TLAddressModel>();
    const char* keys[] = { "provinceDict", "cityDict", "districtDict", "townDict" };
    for (int level = 1; level <= 4; ++level) {
        auto found = area.find(keys[level - 1]);
        Json dict = found != area.end() ? *found : Json();
        address->setLevel(level, JsonField::text(dict, "divisionCode"), JsonField::text(dict, "divisionName"));
    }
    // The level counts from 0 by the number of saved entries: a province and a city give 1, all
    // four levels give 3.
    address->currentLevel = static_cast<long long>(area.size()) - 1;
    return address;
}

void TLFQGDetailAddressTool::req_gpsAddress_URL(Ready ready)
{
    auto lookup = std::make_shared<TLLocationManager>();
    // The lookup keeps itself alive until it answers.
    lookup->getAddressWithGps(Json(), false, [lookup, ready](const Ref<TLAddressModel>& address) {
        if (ready)
            ready(address);
    });
}

void TLFQGDetailAddressTool::resetForTesting() { qgDetailCachedAddress() = nullptr; }
