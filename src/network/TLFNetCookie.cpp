#include "src/network/TLFNetCookie.h"

#include "src/foundation/TLBKeyChain.h"
#include "src/foundation/TLBTool.h"

#include "platform/core/Encoding.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/net/HTTPRequest.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/net/NSHTTPCookieStorage.h"
#include "platform/net/ParsedURL.h"

#include <nlohmann/json.hpp>

#include <map>
#include <mutex>
#include <vector>

TULO_REGISTER_CLASS(TLFNetCookie)

namespace {

constexpr const char* jarKeychainKey = "2";
constexpr const char* sessionCookieName = "SCN";
constexpr const char* nullText = "null";

// The jar: cookie name to cookie, for the whole process.
struct Jar {
    std::mutex mutex;
    std::map<std::string, Ref<NSHTTPCookie>> cookies; // Guarded by mutex.
    std::vector<std::string> order; // Guarded by mutex; the names of cookies, oldest first.

    void forget(const std::string& name) { std::erase(order, name); }
    // Puts a new name in, then evicts the oldest cookies beyond the limits a browser keeps, so that a reply
    // cannot grow the jar (and every request that carries it) without bound.
    void addLocked(const Ref<NSHTTPCookie>& cookie)
    {
        cookies[cookie->name()] = cookie;
        order.push_back(cookie->name());
        std::vector<Ref<NSHTTPCookie>> oldestFirst;
        for (const auto& name : order)
            oldestFirst.push_back(cookies.at(name));
        for (const auto& evicted : NSHTTPCookie::cookiesOverTheLimits(oldestFirst)) {
            cookies.erase(evicted->name());
            forget(evicted->name());
        }
    }
    void replaceAllLocked(std::map<std::string, Ref<NSHTTPCookie>> loaded)
    {
        cookies = std::move(loaded);
        order.clear();
        for (const auto& [name, cookie] : cookies)
            order.push_back(name);
    }
};

Jar& jar()
{
    static Jar theJar;
    return theJar;
}

// True when every text of the cookie is UTF-8, so that it can be stored and read back unchanged.
bool isStorable(const NSHTTPCookie& cookie)
{
    for (const auto& [key, value] : cookie.properties().items()) {
        if (!Encoding::isValidUtf8(key)
            || (value.is_string() && !Encoding::isValidUtf8(value.get_ref<const std::string&>())))
            return false;
    }
    return true;
}

void saveLocked(const std::map<std::string, Ref<NSHTTPCookie>>& cookies)
{
    if (cookies.empty())
        return;
    Json archived = Json::object();
    for (const auto& [name, cookie] : cookies) {
        // A server may set bytes that are not UTF-8 (a city name in GBK): such a cookie still goes with this
        // run's requests, but is kept in memory only, since stored text would come back changed.
        if (isStorable(*cookie))
            archived[name] = cookie->properties();
    }
    // FIXME: a failed keychain write keeps the jar in memory only; nothing can be done about it here.
    TLBKeyChain::setValues(TLBKeyChain::archive(archived), jarKeychainKey);
}

bool isUsableText(const Json& value) { return !value.is_string() || value.get<std::string>() != nullText; }

std::string withoutLeadingDot(std::string_view domain)
{
    return std::string(Text::hasPrefix(domain, ".") ? domain.substr(1) : domain);
}

// True when the domain is the store's cookie domain or lies under it.
bool liesInDomain(std::string_view domain, const std::string& storeDomain)
{
    auto bare = Text::lowercase(withoutLeadingDot(domain));
    return !storeDomain.empty() && (bare == storeDomain || Text::hasSuffix(bare, "." + storeDomain));
}

}

void TLFNetCookie::getCookieFromeUserDefaults()
{
    auto& theJar = jar();
    std::lock_guard lock(theJar.mutex);
    auto stored = TLBKeyChain::getValuesForKey(jarKeychainKey);
    if (!stored.is_object() || stored.empty())
        return;
    std::map<std::string, Ref<NSHTTPCookie>> loaded;
    for (const auto& [name, properties] : stored.items()) {
        if (auto cookie = NSHTTPCookie::cookieWithProperties(properties))
            loaded[name] = std::move(cookie);
    }
    if (!loaded.empty())
        theJar.replaceAllLocked(std::move(loaded));
}

void TLFNetCookie::saveCookiesForUserDefaults()
{
    auto& theJar = jar();
    std::lock_guard lock(theJar.mutex);
    saveLocked(theJar.cookies);
}

namespace {

// Appends the jar's cookies that may go to a parsed URL, as getCookiesSendReqForURL gives them.
void appendCookiesSendReqForParsedURL(const ParsedURL& url, std::vector<Ref<NSHTTPCookie>>& cookies)
{
    if (!url.isHTTP())
        return;
    // The store's domain matters only for a cookie the URL does not match as it stands; most requests have none.
    std::optional<std::string> storeDomain;
    bool isStoreHost = false;
    auto all = TLFNetCookie::getAllCookiesSendReq();
    cookies.reserve(cookies.size() + all.size());
    for (const auto& cookie : all) {
        if (cookie->matchesURL(url)) {
            cookies.push_back(cookie);
            continue;
        }
        if (!storeDomain) {
            storeDomain = Text::lowercase(withoutLeadingDot(TLBTool::getDomainOfEnvironment()));
            isStoreHost = liesInDomain(url.host, *storeDomain);
        }
        // A store cookie set by one of the store's hosts also goes to its other hosts; matchesURL of the widened
        // copy still applies the path, "Secure" and expiry rules.
        if (!isStoreHost || !liesInDomain(cookie->domain(), *storeDomain))
            continue;
        auto properties = cookie->properties();
        properties["Domain"] = "." + *storeDomain;
        auto widened = NSHTTPCookie::cookieWithProperties(properties);
        if (widened && widened->matchesURL(url))
            cookies.push_back(std::move(widened));
    }
}

}

void TLFNetCookie::setCookiesWithRequest(HTTPRequest& request)
{
    request.useCookiePersistence = false;
    const auto* url = request.parsedURL();
    if (!url)
        return;
    appendCookiesSendReqForParsedURL(*url, request.requestCookies);
}

std::vector<Ref<NSHTTPCookie>> TLFNetCookie::getAllCookiesSendReq()
{
    auto& theJar = jar();
    std::lock_guard lock(theJar.mutex);
    std::vector<Ref<NSHTTPCookie>> cookies;
    cookies.reserve(theJar.cookies.size());
    for (const auto& [name, cookie] : theJar.cookies)
        cookies.push_back(cookie);
    return cookies;
}

std::vector<Ref<NSHTTPCookie>> TLFNetCookie::getCookiesSendReqForURL(const std::string& url)
{
    std::vector<Ref<NSHTTPCookie>> cookies;
    if (auto parsed = ParsedURL::parse(url))
        appendCookiesSendReqForParsedURL(*parsed, cookies);
    return cookies;
}

void TLFNetCookie::getReqCookDic(const std::vector<Ref<NSHTTPCookie>>& cookies)
{
    // Most replies set no cookie: nothing to merge, nothing to save.
    if (cookies.empty())
        return;
    auto storeDomain = Text::lowercase(withoutLeadingDot(TLBTool::getDomainOfEnvironment()));
    auto& theJar = jar();
    std::lock_guard lock(theJar.mutex);
    bool hasChanged = false;
    for (const auto& cookie : cookies) {
        if (!cookie)
            continue;
        const auto& incoming = cookie->properties();
        auto known = theJar.cookies.find(cookie->name());
        // A reply over plain http, which anyone on the way could have written, never sets a Secure cookie and never
        // takes the slot of one: the jar keeps one cookie per name and widens the store's cookies to all its hosts,
        // so any namesake would overwrite it.
        if (cookie->isFromInsecureReply()
            && (cookie->isSecure()
                || (known != theJar.cookies.end() && known->second->isSecure() && !known->second->isExpired())))
            continue;
        // The jar keeps one cookie per name, so a host outside the store's domain never takes the slot of a store
        // cookie (its "SCN" would end the session), while a store cookie takes the slot of any other.
        if (known != theJar.cookies.end()) {
            bool isKnownStore = liesInDomain(known->second->domain(), storeDomain);
            bool isIncomingStore = liesInDomain(cookie->domain(), storeDomain);
            if (isKnownStore && !isIncomingStore)
                continue;
            if (!isKnownStore && isIncomingStore) {
                theJar.forget(known->first);
                theJar.cookies.erase(known);
                known = theJar.cookies.end();
            }
        }
        if (known == theJar.cookies.end()) {
            auto value = incoming.find("Value");
            bool hasUsableValue = value != incoming.end() && isUsableText(*value);
            if (cookie->name() == sessionCookieName && !hasUsableValue)
                continue;
            theJar.addLocked(cookie);
            hasChanged = true;
            continue;
        }
        // Only the properties the known cookie already has are renewed, and a "null" text never overwrites; but a
        // Secure cookie (over https alone, as its parse holds) makes the known one Secure from then on, whoever named
        // it first.
        auto renewed = known->second->properties();
        bool hasRenewed = false;
        if (cookie->isSecure() && !known->second->isSecure()) {
            renewed["Secure"] = "TRUE";
            hasRenewed = true;
            hasChanged = true;
        }
        for (auto property = renewed.begin(); property != renewed.end(); ++property) {
            auto value = incoming.find(property.key());
            if (value == incoming.end() || value->is_null() || !isUsableText(*value) || *value == *property)
                continue;
            *property = *value;
            hasRenewed = true;
            if (value->is_string())
                hasChanged = true;
        }
        if (!hasRenewed)
            continue;
        if (auto replacement = NSHTTPCookie::cookieWithProperties(renewed))
            known->second = std::move(replacement);
    }
    if (hasChanged)
        saveLocked(theJar.cookies);
}

void TLFNetCookie::deleteCookieByDomain(const std::string& domain)
{
    auto& theJar = jar();
    std::lock_guard lock(theJar.mutex);
    size_t removed = std::erase_if(theJar.cookies, [&](const auto& entry) {
        auto stored = entry.second->properties().find("Domain");
        bool isRemoved = stored != entry.second->properties().end() && stored->is_string()
            && stored->template get<std::string>() == domain;
        if (isRemoved)
            theJar.forget(entry.first);
        return isRemoved;
    });
    if (removed == 0)
        return;
    // An empty jar is never written, so its item would bring the deleted cookies back at the next start.
    if (theJar.cookies.empty())
        TLBKeyChain::deleteForKey(jarKeychainKey);
    else
        saveLocked(theJar.cookies);
}

void TLFNetCookie::cleanCookie()
{
    {
        auto& theJar = jar();
        std::lock_guard lock(theJar.mutex);
        TLBKeyChain::deleteForKey(jarKeychainKey);
        theJar.replaceAllLocked({});
    }
    auto& storage = NSHTTPCookieStorage::sharedHTTPCookieStorage();
    for (const auto& cookie : storage.cookies())
        storage.deleteCookie(*cookie);
}

std::optional<std::string> TLFNetCookie::getSCNFromCookie()
{
    auto& theJar = jar();
    std::lock_guard lock(theJar.mutex);
    auto found = theJar.cookies.find(sessionCookieName);
    if (found == theJar.cookies.end())
        return std::nullopt;
    return found->second->value();
}

void TLFNetCookie::resetForTesting()
{
    auto& theJar = jar();
    std::lock_guard lock(theJar.mutex);
    theJar.replaceAllLocked({});
}
