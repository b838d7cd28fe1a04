/*
 * Small stateless helpers that build API addresses, choose the transport and convert values for
 * the account screens.
 */
#include "src/account/funds/FundsSupport.h"

#include "src/network/TLComUtilReqURL.h"

#include "platform/core/NSBundle.h"
#include "platform/core/Text.h"
#include "platform/net/ParsedURL.h"
#include "platform/ui/UIColor.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace FundsSupport {

std::string mobileAPIBase() { return TLComUtilReqURL::getDefaultUrl() + "/mobile"; }

bool isSecureTransport()
{
    auto parts = ParsedURL::parse(TLComUtilReqURL::getDefaultUrl());
    // An address that does not parse counts as secure, so HTTPS is the fallback.
    if (!parts)
        return true;
    auto host = Text::lowercase(parts->host);
    bool isLoopback = host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0;
    return !isLoopback;
}

std::string secureURL(const std::string& url)
{
    if (isSecureTransport() && url.rfind("http://", 0) == 0)
        return "https://" + url.substr(7);
    return url;
}

// "12abc" gives 12 and "" gives 0; a number too large is clamped to the limit of long long.
long long integerOf(const std::string& text)
{
    auto trimmed = Text::trimCharacters(text, " \t\n");
    return std::strtoll(trimmed.c_str(), nullptr, 10);
}

Ref<UIColor> rgb(int red, int green, int blue)
{
    // Dividing by 255.0 keeps the fraction: 51 gives 0.2, where integer division would give 0.
    return UIColor::colorWithRed(red / 255.0, green / 255.0, blue / 255.0, 1);
}

std::string hotline()
{
    auto value = NSBundle::mainBundle()->setting("customerService.hotline");
    return value.is_string() ? value.get<std::string>() : std::string();
}

}
