/*
 * Maps each virtual-goods service to its address setting through the one helper host, and adds a
 * fixed path where the service needs one.
 */
#include "src/network/TLFVirtualUtilURL.h"

#include "src/network/ServiceHosts.h"

#include "platform/core/Registration.h"

#include <string_view>

TULO_REGISTER_CLASS(TLFVirtualUtilURL)

namespace {

// The service name completes the setting's key: "movie" asks for "TLFVirtualUtilURL.host.movie".
std::string host(std::string_view service)
{
    return ServiceHosts::settingForEnvironment("TLFVirtualUtilURL.host." + std::string(service));
}

}

std::string TLFVirtualUtilURL::getDefaultMovieUrl() { return host("movie") + "/virtual/platform/api.ashx"; }
std::string TLFVirtualUtilURL::getCaipiaoEnvironmentURL() { return host("lottery"); }
std::string TLFVirtualUtilURL::getGameCouponEnvironmentURL() { return host("gameCoupon"); }
std::string TLFVirtualUtilURL::getFeiJiPiaoEnvironmentURL() { return host("airTicket"); }
std::string TLFVirtualUtilURL::getDefaultMobileChargeUrl() { return host("topUp"); }
// Shares the "topUp" key with the phone top-up, so a change of that setting moves both.
std::string TLFVirtualUtilURL::getDefaultGameChargeUrl() { return host("topUp"); }
std::string TLFVirtualUtilURL::getDefaultMobileChargeCMSAdUrl() { return host("topUpAd") + "/digital"; }
