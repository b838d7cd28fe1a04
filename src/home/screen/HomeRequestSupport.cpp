/*
 * Reads the device id, the install channel and the stored district code from the shared app info
 * and the location manager.
 */
#include "src/home/screen/HomeRequestSupport.h"

#include "src/checkout/area/TLAddressModel.h"
#include "src/checkout/area/TLLocationManager.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBaseAppInfo.h"

namespace HomeRequestSupport {

std::string deviceId()
{
    auto appInfo = TLBAppInfo::shared();
    // The base info may be missing as well as the app info itself; either gives "".
    return appInfo && appInfo->baseInfo ? appInfo->baseInfo->strUDID : std::string();
}

std::string installChannel()
{
    auto appInfo = TLBAppInfo::shared();
    return appInfo && appInfo->baseInfo ? appInfo->baseInfo->strChannel : std::string();
}

std::string storedDistrictCode() { return TLLocationManager::getPrefreceAddressModel()->levelCode(3); }

}
