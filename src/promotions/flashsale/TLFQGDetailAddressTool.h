#pragma once

#include <functional>
#include <memory>

class TLAddressModel;

// The rush-buy goods page's cached delivery area: the preferred area ("areaInfo") as read when the cache was last
// built, or the device position's area when none is saved. One cache for the process. Main thread only.
class TLFQGDetailAddressTool {
public:
    using Ready = std::function<void(const std::shared_ptr<TLAddressModel>& address)>;

    // The cached area, built from the saved one when the cache is empty; never nothing.
    static std::shared_ptr<TLAddressModel> qgDetailAddress();
    // With `update` the cache is dropped first. Without a saved area the device position's area is looked up off
    // the main thread; `ready` runs on the main thread with the cached area either way.
    static void qgDetailAddressIsNeedUpdate(bool update, Ready ready);
    // The saved area, or nothing when "areaInfo" is not a non-empty dictionary.
    static std::shared_ptr<TLAddressModel> build4LevelAddress();
    // The device position's area, looked up off the main thread; `ready` runs on the main thread.
    static void req_gpsAddress_URL(Ready ready);
    static void resetForTesting();
};
