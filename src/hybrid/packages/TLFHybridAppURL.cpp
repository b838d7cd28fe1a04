#include "src/hybrid/packages/TLFHybridAppURL.h"

#include "src/foundation/TLBTool.h"

#include "platform/core/NSBundle.h"
#include "platform/core/Text.h"

#include <nlohmann/json.hpp>

namespace {

// "PRE" names the pre-production promotion base but not its cookie domain.
enum class HybridEnvironment { Production, QuasiProduction, PreProduction, PreLabel, UAT, SIT, Other };

HybridEnvironment hybridEnvironment()
{
    auto stored = TLBTool::getNSUserDefaultsValueForKey("environment");
    if (!stored.is_string())
        return HybridEnvironment::Other;
    const auto& text = stored.get_ref<const std::string&>();
    if (text.starts_with("生产"))
        return HybridEnvironment::Production;
    if (text.starts_with("准生产"))
        return HybridEnvironment::QuasiProduction;
    if (text.starts_with("预生产"))
        return HybridEnvironment::PreProduction;
    if (text.starts_with("PRE"))
        return HybridEnvironment::PreLabel;
    if (text.starts_with("UAT"))
        return HybridEnvironment::UAT;
    if (text.starts_with("SIT"))
        return HybridEnvironment::SIT;
    return HybridEnvironment::Other;
}

std::string hybridSetting(const std::string& name)
{
    auto value = NSBundle::mainBundle()->setting("TLFHybridAppURL." + name);
    return value.is_string() ? value.get<std::string>() : std::string();
}

std::string hybridBareDomain(std::string domain)
{
    while (!domain.empty() && domain.front() == '.')
        domain.erase(0, 1);
    return Text::lowercase(domain);
}

bool hybridHostLiesIn(const std::string& host, const std::string& domain)
{
    auto bare = hybridBareDomain(domain);
    auto lowered = Text::lowercase(host);
    return !bare.empty() && !lowered.empty() && (lowered == bare || Text::hasSuffix(lowered, "." + bare));
}

}

std::string TLFHybridAppURL::UrlValueEncode(const std::string& text)
{
    static const auto allowed = Text::AllowedCharacters::alphanumerics().adding("-._~");
    return Text::percentEscape(text, allowed);
}

std::string TLFHybridAppURL::getDomainOfEnvironment()
{
    switch (hybridEnvironment()) {
    case HybridEnvironment::PreProduction:
        return hybridSetting("cookieDomain.preProduction");
    case HybridEnvironment::UAT:
        return hybridSetting("cookieDomain.uat");
    case HybridEnvironment::SIT:
        return {};
    default:
        return hybridSetting("cookieDomain.production");
    }
}

std::string TLFHybridAppURL::getHybridAppOfEnvironment()
{
    switch (hybridEnvironment()) {
    case HybridEnvironment::QuasiProduction:
    case HybridEnvironment::SIT:
        return hybridSetting("promotionBase.quasiProduction");
    case HybridEnvironment::PreProduction:
    case HybridEnvironment::PreLabel:
        return hybridSetting("promotionBase.preProduction");
    case HybridEnvironment::UAT:
        return hybridSetting("promotionBase.uat");
    default:
        return getProductionHybridApp();
    }
}

std::string TLFHybridAppURL::getProductionHybridApp() { return hybridSetting("promotionBase.production"); }

bool TLFHybridAppURL::isStoreHost(const std::string& host)
{
    return hybridHostLiesIn(host, getDomainOfEnvironment())
        || hybridHostLiesIn(host, TLBTool::getDomainOfEnvironment());
}
