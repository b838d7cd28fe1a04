#pragma once

#include "platform/core/NSObject.h"

#include <string>

// The per-environment addresses of the virtual-goods services (cinema, lottery, game cards, air tickets,
// top-up). Each base is the setting "TLFVirtualUtilURL.host.<service>.<environment>", production when the
// environment (the user default "environment", read on every call) has none. Any thread.
class TLFVirtualUtilURL : public NSObject {
    TULO_OBJECT(TLFVirtualUtilURL, NSObject)
public:
    // The cinema API: its host followed by "/virtual/platform/api.ashx".
    static std::string getDefaultMovieUrl();
    static std::string getCaipiaoEnvironmentURL();
    static std::string getGameCouponEnvironmentURL();
    static std::string getFeiJiPiaoEnvironmentURL();
    // The top-up service's base, for phone and game top-ups alike.
    static std::string getDefaultMobileChargeUrl();
    static std::string getDefaultGameChargeUrl();
    // The top-up advertising page: its host followed by "/digital".
    static std::string getDefaultMobileChargeCMSAdUrl();
};
