#include "src/home/screen/HomeRequestSupport.h"

#include "src/checkout/area/TLLocationManager.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBaseAppInfo.h"

#include <nlohmann/json.hpp>

namespace HomeRequestSupport {

std::string deviceId()
{
    auto appInfo = TLBAppInfo::shared();
    return appInfo && appInfo->baseInfo ? appInfo->baseInfo->strUDID : std::string();
}

std::string installChannel()
{
    auto appInfo = TLBAppInfo::shared();
    return appInfo && appInfo->baseInfo ? appInfo->baseInfo->strChannel : std::string();
}

std::string storedDistrictCode()
{
    auto area = TLLocationManager::getPrefrenceAddressDict();
    if (!area.is_object() || area.empty())
        return {};
    auto district = area.find("districtDict");
    if (district == area.end() || !district->is_object())
        return {};
    auto code = district->find("divisionCode");
    return code != district->end() && code->is_string() ? code->get<std::string>() : std::string();
}

}
