#pragma once

#include "platform/core/NSObject.h"

#include <string>

// The chat's endpoints and app keys per server environment, read from the user default "environment" on every
// call: a label beginning "生产" is production, one beginning "预生产", "UAT" or "SIT" the test service, anything
// else (and no label, the normal case) production. The values are settings. Any thread.
class TLFZXKFDefaultUrl final : public NSObject {
    TULO_OBJECT(TLFZXKFDefaultUrl, NSObject)
public:
    // The customer-service web service.
    static std::string getDefaultZXKFUrl();
    // The IM registration service.
    static std::string getDefaultZXKFRegestUrl();
    // The app key as the registration service spells it ("org*app").
    static std::string getDefaultZXKFRegestSDK();
    // The app key as the kit spells it ("org#app").
    static std::string getDefaultZXKFLoginSDK();
    // The image host of the downloadable emoticon packages.
    static std::string getDefaultZXKFDownloadUrl();

    // The production values, which the start options and the registration use in every environment.
    static std::string productionRegestUrl();
    static std::string productionRegestSDK();
    static std::string productionLoginSDK();
    // The customer-service web service of production, which its requests use in every environment.
    static std::string productionZXKFUrl();
};
