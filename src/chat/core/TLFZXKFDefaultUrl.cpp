/*
 * Looks up the chat's endpoints and app keys in the bundle's settings. The getDefault methods go
 * through chatEndpoint, which picks the test or production variant from the stored environment
 * label, while the production methods ask chatSetting for the production variant directly.
 */
#include "src/chat/core/TLFZXKFDefaultUrl.h"

#include "src/foundation/TLBTool.h"

#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

namespace {

bool chatUsesTestService()
{
    auto stored = TLBTool::getNSUserDefaultsValueForKey("environment");
    // A missing or non-string label becomes an empty string, which matches no prefix and so means
    // production.
    auto environment = stored.is_string() ? stored.get<std::string>() : std::string();
    // Compares the start only: "预生产" contains "生产" but does not begin with it, so it is not taken
    // for production.
    auto begins = [&](std::string_view label) { return environment.rfind(label, 0) == 0; };
    if (begins("生产"))
        return false;
    return begins("预生产") || begins("UAT") || begins("SIT");
}

std::string chatSetting(const std::string& name, bool isTest)
{
    // The name "register" on the test service reads "TLFZXKFDefaultUrl.register.test". A missing
    // or non-string setting gives an empty string and no error.
    auto value = NSBundle::mainBundle()->setting("TLFZXKFDefaultUrl." + name + (isTest ? ".test" : ".production"));
    return value.is_string() ? value.get<std::string>() : std::string();
}

std::string chatEndpoint(const std::string& name) { return chatSetting(name, chatUsesTestService()); }

}

TULO_REGISTER_CLASS(TLFZXKFDefaultUrl)

std::string TLFZXKFDefaultUrl::getDefaultZXKFUrl() { return chatEndpoint("chatWeb"); }

std::string TLFZXKFDefaultUrl::getDefaultZXKFRegestUrl() { return chatEndpoint("register"); }

std::string TLFZXKFDefaultUrl::getDefaultZXKFRegestSDK() { return chatEndpoint("registerAppKey"); }

std::string TLFZXKFDefaultUrl::getDefaultZXKFLoginSDK() { return chatEndpoint("loginAppKey"); }

std::string TLFZXKFDefaultUrl::getDefaultZXKFDownloadUrl() { return chatEndpoint("download"); }

std::string TLFZXKFDefaultUrl::productionRegestUrl() { return chatSetting("register", false); }

std::string TLFZXKFDefaultUrl::productionRegestSDK() { return chatSetting("registerAppKey", false); }

std::string TLFZXKFDefaultUrl::productionLoginSDK() { return chatSetting("loginAppKey", false); }

std::string TLFZXKFDefaultUrl::productionZXKFUrl() { return chatSetting("chatWeb", false); }
