/*
 * Turns the stored environment label into a service address or key in two steps: labelOf maps the
 * label's prefix to a column, and valueOf uses that column to pick a setting name and read it from
 * the main bundle. Each service is one constant row of the table, and the public functions only
 * choose a row and, for some, a path to append. Nothing is cached, so a changed environment takes
 * effect on the next call. A value that can't be found comes back as an empty string.
 */
#include "src/finance/centre/TLComJinRongURL.h"

#include "src/foundation/TLBTool.h"

#include "platform/core/NSBundle.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string_view>

namespace {

// The enumerators' order is the column order of settingOf. Moving or inserting one means changing
// the rows of the table and the array size with it.
enum class Label { Production, QuasiProduction, PreProduction, UAT, SIT, Unmatched };

// Where each label of one service finds its value: the setting "TLComJinRongURL.<service>.<name>", or "" for a
// label the service has no address for.
struct Service {
    const char* name;
    std::array<const char*, 6> settingOf; // Indexed by Label.
    // Lets a label starting with "PRE" count as pre-production; for a service without it, such a
    // label ends up as Unmatched.
    bool acceptsPRE { false };
};

Label labelOf(const Service& service)
{
    auto stored = TLBTool::getNSUserDefaultsValueForKey("environment");
    // A missing or non-text value becomes an empty text, which has none of the prefixes and so
    // gives Unmatched.
    auto text = stored.is_string() ? stored.get<std::string>() : std::string();
    auto starts = [&text](std::string_view prefix) { return text.starts_with(prefix); };
    // Only the start of the text is compared, so "准生产" isn't caught here although it contains
    // "生产", and whatever follows the label has no influence.
    if (starts("生产"))
        return Label::Production;
    if (starts("准生产"))
        return Label::QuasiProduction;
    if (starts("预生产") || (service.acceptsPRE && starts("PRE")))
        return Label::PreProduction;
    if (starts("UAT"))
        return Label::UAT;
    if (starts("SIT"))
        return Label::SIT;
    return Label::Unmatched;
}

// Example: with an environment that starts with "UAT", mobileAd picks "uat" and reads the setting
// "TLComJinRongURL.mobileAd.uat", while pingAnPay picks "test".
std::string valueOf(const Service& service)
{
    const char* setting = service.settingOf[static_cast<size_t>(labelOf(service))];
    // An empty name marks a column without an address, so no setting is looked up.
    if (!*setting)
        return {};
    auto value = NSBundle::mainBundle()->setting(std::string("TLComJinRongURL.") + service.name + "." + setting);
    return value.is_string() ? value.get<std::string>() : std::string();
}

// The label columns: production, quasi-production, pre-production, UAT, SIT, unmatched.
constexpr Service financeAd { "financeAd",
    { "production", "production", "preProduction", "test", "test", "production" } };
constexpr Service mobileAd { "mobileAd", { "production", "production", "preProduction", "uat", "sit", "uat" } };
constexpr Service pingAnPay { "pingAnPay", { "production", "production", "test", "test", "test", "production" } };
// The same setting in each column makes this address independent of the environment.
constexpr Service baifubao { "baifubao", { "all", "all", "all", "all", "all", "all" } };
constexpr Service crowdfunding { "crowdfunding", { "production", "production", "test", "test", "test", "production" } };
constexpr Service familyHost { "financeFamily",
    { "production", "quasiProduction", "preProduction", "test", "test", "production" } };
// Shares its settings with familyHost and differs only in the last column, where an unmatched
// label reads "fallback" instead of "production".
constexpr Service familyHostWithFallback { "financeFamily",
    { "production", "quasiProduction", "preProduction", "test", "test", "fallback" } };
constexpr Service lottery { "lottery", { "production", "production", "preProduction", "uat", "sit", "production" } };
constexpr Service qianHe { "qianHe", { "production", "production", "test", "test", "test", "production" } };
constexpr Service cashier { "walletCashier",
    { "production", "production", "preProduction", "test", "test", "production" } };
constexpr Service draws { "draws", { "production", "production", "test", "test", "test", "production" } };
constexpr Service chatRegister { "chatKitRegisterApp",
    { "production", "production", "test", "test", "test", "production" } };
constexpr Service chatLogin { "chatKitLoginApp", { "production", "production", "test", "test", "test", "production" } };
constexpr Service chaoDian { "chaoDian", { "all", "all", "all", "all", "all", "all" } };
constexpr Service wapPages { "wapPages", { "production", "production", "preProduction", "uat", "", "production" } };
constexpr Service cookieDomain { "cookieDomain",
    { "production", "production", "preProduction", "uat", "", "production" } };
// Under SIT this service uses the quasi-production setting.
constexpr Service hybrid { "hybrid",
    { "production", "quasiProduction", "preProduction", "uat", "quasiProduction", "production" }, true };
// Reads the same settings as wapPages, but SIT falls to production here, so a share address can
// exist where the help page has none.
constexpr Service share { "wapPages",
    { "production", "production", "preProduction", "uat", "production", "production" } };

// An empty host stays empty instead of becoming a bare path such as "/digital", so callers can
// test the result for emptiness.
std::string withPath(const Service& service, const char* path)
{
    auto host = valueOf(service);
    return host.empty() ? host : host + path;
}

}

namespace TLComJinRongURL {

std::string getDefaultJRAdUrl() { return withPath(financeAd, "/digital"); }
std::string getDefaultMobileADUrl() { return withPath(mobileAd, "/mobilead/active.ashx"); }
std::string getPingAnPayURL() { return withPath(pingAnPay, "/revOrder"); }
std::string getBaifubaoURL() { return withPath(baifubao, "/api/0/pay/0/wapdirect"); }
std::string getDefaultZCUrl() { return valueOf(crowdfunding); }
std::string getDefaultPJUrl() { return valueOf(familyHost); }
std::string getCaipiaoEnvironmentURL() { return valueOf(lottery); }
std::string getDefaultP2PUrl() { return valueOf(familyHostWithFallback); }
std::string getDefaultGSUrl() { return valueOf(familyHostWithFallback); }
std::string getDefaultQHUrl() { return valueOf(qianHe); }
std::string getDefaultYBPUrl() { return valueOf(cashier); }
std::string getDefaultDuoBaoUrl() { return valueOf(draws); }
std::string getDefaultMobileChargeCMSAdUrl() { return withPath(financeAd, "/digital"); }
std::string getDefaultZXKFRegestSDK() { return valueOf(chatRegister); }
std::string getDefaultZXKFLoginSDK() { return valueOf(chatLogin); }
std::string getDefaultChaoDianUrl() { return valueOf(chaoDian); }
std::string getBangZhuFanKuiUrl() { return withPath(wapPages, "/helpFeedBack.html"); }
std::string getDomainOfEnvironment() { return valueOf(cookieDomain); }
std::string getHybridAppOfEnvironment() { return withPath(hybrid, "/mobile"); }
std::string getShareUrl() { return withPath(share, "/ucenter/shareCharges?memberno="); }

}
