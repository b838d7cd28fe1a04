/*
 * Joins a base address read from the ServiceHosts settings with a path fixed in the code. Two
 * functions choose their setting with a switch of their own; the other settings are read through
 * two small helpers or straight from settingForEnvironment. Nothing is cached here, so a caller
 * that keeps a result keeps the address of the environment that was current when it asked.
 */
#include "src/network/TLComUtilURL.h"

#include "src/network/ServiceHosts.h"
#include "src/network/TLComUtilReqURL.h"

namespace TLComUtilURL {

std::string getDPSearchURL()
{
    // Production is the starting value, so an environment without a case below keeps it.
    const char* host = "TLComUtil.host.shopSearch.production";
    switch (ServiceHosts::currentEnvironment()) {
    case ServiceHosts::Environment::SIT:
        // Leaves before the path is joined, so the result is wholly empty and not a bare
        // "/p/asynSearch".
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
    // SIT has no case in this switch and so gets the production host, unlike in getDPSearchURL.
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

namespace {

    // The base of a service in the current environment.
    std::string host(std::string_view service)
    {
        // The name ends without an environment, since settingForEnvironment picks that part:
        // "lottery" asks for "TLComUtil.host.lottery".
        return ServiceHosts::settingForEnvironment("TLComUtil.host." + std::string(service));
    }

    // A service whose address does not change with the environment.
    std::string productionHost(std::string_view service)
    {
        // Here the environment is written into the name: "baifubao" reads
        // "TLComUtil.host.baifubao.production" in every environment.
        return ServiceHosts::setting("TLComUtil.host." + std::string(service) + ".production");
    }

}

std::string getHouZhuiUrl() { return "/Messagepush/messagelist.ashx"; }
std::string getDefaultPhoneChargeUrl() { return host("phoneCharge"); }
std::string getDefaultJRAdUrl() { return host("financeAd") + "/digital"; }
std::string getDefaultMobileADUrl() { return host("mobileAd") + "/mobilead/active.ashx"; }
std::string getCaipiaoEnvironmentURL() { return host("lottery"); }
std::string getUnionpayURL() { return host("wapPages") + "/unionpay.html"; }
std::string getWarrantyURL() { return host("wapPages") + "/warranty_active.html"; }
std::string getDPHomeURL() { return host("shopHome") + "/shop-"; }

std::string getKeywordSearchURL(std::string_view from)
{
    // Only the source is escaped, so that a "&" in it stays part of "from" and does not begin
    // another parameter.
    return host("wap") + "/p/wapSearch?from=" + TLComUtilReqURL::UrlValueEncode(from);
}

std::string getGoodLuckNumURL() { return host("goodLuck") + "/promotion/luck/app/normal/getUserGoodLuckNum.do?"; }
std::string getGoodLuckURL() { return host("goodLuck") + "/promotion/luck/app/normal/goodLuck.do?"; }
std::string getGoodLuckActivityInfoURL() { return host("goodLuck") + "/promotion/luck/app/order/getActivityInfo.do?"; }
std::string getPingAnPayURL() { return host("pingAnPay") + "/revOrder"; }
std::string getBaifubaoURL() { return productionHost("baifubao") + "/api/0/pay/0/wapdirect"; }
std::string getDefaultZCUrl() { return host("crowdfunding"); }
// This and the next two read the one setting "financeMobile", so a change to it moves all three.
std::string getDefaultPJUrl() { return host("financeMobile"); }
std::string getDefaultP2PUrl() { return host("financeMobile"); }
std::string getDefaultGSUrl() { return host("financeMobile"); }
std::string getDefaultBNUrl() { return host("qianHe"); }
std::string getDefaultYBPUrl() { return host("walletCashier"); }
std::string getDefaultZXKFUrl() { return host("serviceChat"); }
std::string getDefaultZXKFRegestUrl() { return host("serviceChatRegister"); }
// The chat identifiers are not addresses: their settings lie outside "TLComUtil.host.", so host()
// cannot read them.
std::string getDefaultZXKFRegestSDK() { return ServiceHosts::settingForEnvironment("TLComUtil.chatKitRegisterApp"); }
std::string getDefaultZXKFLoginSDK() { return ServiceHosts::settingForEnvironment("TLComUtil.chatKitLoginApp"); }
std::string getDefaultChaoDianUrl() { return productionHost("chaoDian"); }
std::string getBangZhuFanKuiUrl() { return host("wapPages") + "/helpFeedBack.html"; }
// The address already has a query, so a further parameter must be joined with "&".
std::string getJiaDianGuanJiaUrl() { return host("wapPages") + "/housekeeper.html?from=app_more"; }
std::string getDomainOfEnvironment() { return ServiceHosts::settingForEnvironment("TLComUtil.cookieDomain"); }

}
