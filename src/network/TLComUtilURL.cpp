#include "src/network/TLComUtilURL.h"

#include "src/network/ServiceHosts.h"

namespace TLComUtilURL {

std::string getDPSearchURL()
{
    const char* host = "TLComUtil.host.shopSearch.production";
    switch (ServiceHosts::currentEnvironment()) {
    case ServiceHosts::Environment::SIT:
        return {};
    case ServiceHosts::Environment::PreProduction:
        host = "TLComUtil.host.shopSearch.preProduction";
        break;
    case ServiceHosts::Environment::UAT:
        host = "TLComUtil.host.shopSearch.uat";
        break;
    default:
        break;
    }
    return ServiceHosts::setting(host) + "/p/asynSearch";
}

std::string getShareUrl()
{
    const char* host = "TLComUtil.host.wap.production";
    switch (ServiceHosts::currentEnvironment()) {
    case ServiceHosts::Environment::PreProduction:
        host = "TLComUtil.host.wap.preProduction";
        break;
    case ServiceHosts::Environment::UAT:
        host = "TLComUtil.host.wap.uat";
        break;
    default:
        break;
    }
    return ServiceHosts::setting(host) + "/ucenter/shareCharges?memberno=";
}

}
