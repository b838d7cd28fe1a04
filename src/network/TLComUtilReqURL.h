#pragma once

#include "platform/core/Json.h"

#include <string>
#include <string_view>

// The request addresses of the store's services and small URL text helpers (the utility class's request-URL
// extension). The per-environment addresses read the user default "environment" on every call; any thread,
// except setURLWithDefaultMobileInfo.
namespace TLComUtilReqURL {

// The mobile API host as an origin ("http://host[:port]", no trailing "/"), the same in every environment: the
// environment variable TULO_MOBILE_HOST when it holds an http or https origin, else the production setting.
std::string getDefaultUrl();
// The store's mobile web site for the environment (production, pre-production, UAT; anything else production).
std::string wapDefaultUrl();
// The production promotion content host.
std::string getDefaultCMSUrl();
// The production mobile web site.
std::string getPushCMSUrl();
// The user-tag service's base. In production it is the mobile API host the tester chose: the stored
// environment from its "http" on; pre-production, UAT and SIT have settings of their own; anything else, and a
// production choice without an address, is the production mobile API host (getDefaultUrl).
std::string getUserTagUrl();
// The push service's base for the environment (production when the environment has no setting of its own).
std::string getRemotePushUrl();

// Registers the web views' user agent as the registration default "UserAgent" of the standard user defaults
// (never stored), from the device facts. Once at launch, on the main thread.
void setURLWithDefaultMobileInfo();

// "scheme://host/path" of a URL: port, query and fragment dropped, the path decoded as URL paths read;
// "" for text that is not an absolute URL with a host.
std::string getUrlAddress(std::string_view url);

// As the same-named operations of TLBTool.
std::string UrlValueEncode(std::string_view text);
Json getParameterWithURL(std::string_view url);
std::string combinationURL(std::string_view base, const Json& parameters);

}
