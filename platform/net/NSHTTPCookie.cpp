#include "platform/net/NSHTTPCookie.h"

#include "platform/core/Clock.h"
#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/net/HTTPHeaders.h"
#include "platform/net/ParsedURL.h"

#include <libpsl.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <ctime>
#include <limits>
#include <map>

TULO_REGISTER_CLASS(NSHTTPCookie)

namespace {

constexpr const char* trueText = "TRUE";

bool isFlagSet(const Json& properties, const char* key)
{
    auto found = properties.find(key);
    if (found == properties.end())
        return false;
    if (found->is_boolean())
        return found->get<bool>();
    if (found->is_string())
        return Text::caseInsensitiveCompare(found->get<std::string>(), trueText) == 0;
    if (found->is_number())
        return found->get<double>() != 0;
    return false;
}

std::optional<std::string> stringProperty(const Json& properties, const char* key)
{
    auto found = properties.find(key);
    if (found == properties.end() || !found->is_string())
        return std::nullopt;
    return found->get<std::string>();
}

bool hasControlCharacter(std::string_view text)
{
    for (unsigned char character : text) {
        if (character < 0x20 || character == 0x7f)
            return true;
    }
    return false;
}

// Spaces and commas inside a name are kept, as browsers keep them ("foo bar=baz"); at either end a space would not
// survive the reply's parse, which trims the name.
bool isValidName(std::string_view name)
{
    if (name.empty() || hasControlCharacter(name) || name.front() == ' ' || name.back() == ' ')
        return false;
    return name.find_first_of(";=") == std::string_view::npos;
}

bool isValidValue(std::string_view value)
{
    return !hasControlCharacter(value) && value.find(';') == std::string_view::npos;
}

std::string_view trim(std::string_view text) { return HTTPHeaders::trimmedWhitespace(text); }

// The name prefixes that bind a cookie to how it was set, compared without regard to case as browsers do:
// "__Secure-" only with Secure; "__Host-" besides only for the host that set it, on the whole of it.
bool hasNamePrefix(std::string_view name, std::string_view prefix)
{
    return name.size() >= prefix.size() && Text::caseInsensitiveCompare(name.substr(0, prefix.size()), prefix) == 0;
}

constexpr std::string_view securePrefix = "__Secure-";
constexpr std::string_view hostPrefix = "__Host-";

// A prefixed name whose cookie breaks its prefix's rule: such a cookie is never made, whoever asks for it.
bool breaksItsNamePrefix(std::string_view name, bool isSecure, std::string_view domain, std::string_view path)
{
    bool isHostBound = hasNamePrefix(name, hostPrefix);
    if (!isHostBound && !hasNamePrefix(name, securePrefix))
        return false;
    if (!isSecure)
        return true;
    return isHostBound && ((!domain.empty() && domain.front() == '.') || path != "/");
}

// The cookies of the store's session ("NSHTTPCookie.httpsOnlyNames"): whatever their flags say, they never go on a
// plain-http request to another machine, where anyone on the way could read them.
bool isHTTPSOnlyName(const std::string& name)
{
    auto names = NSBundle::mainBundle()->setting("NSHTTPCookie.httpsOnlyNames");
    if (!names.is_array())
        return false;
    return std::any_of(names.begin(), names.end(),
        [&](const Json& listed) { return listed.is_string() && listed.get_ref<const std::string&>() == name; });
}

// A request to this very machine crosses no network, so nothing on the way can read it.
bool isLoopbackHost(const std::string& host)
{
    if (host == "localhost" || host == "::1")
        return true;
    // 127.0.0.0/8, written as an address: digits and dots only (a name cannot end in a number).
    return Text::hasPrefix(host, "127.") && host.back() != '.'
        && std::all_of(host.begin(), host.end(),
            [](char character) { return character == '.' || (character >= '0' && character <= '9'); });
}

// A cookie date, read as browsers read it (RFC 6265, section 5.1.1): the text splits at the delimiters into tokens,
// and the first token of each kind names the time, the day of the month, the month and the year. A kind's first
// token counts even when its value is out of range, and then the whole date is refused; so is a date that does not
// exist (the 31st of a 30-day month).
std::optional<double> parseCookieDate(std::string_view text)
{
    static constexpr std::array<const char*, 12> months
        = { "jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec" };
    auto isDelimiter = [](unsigned char character) {
        return character == 0x09 || (character >= 0x20 && character <= 0x2f) || (character >= 0x3b && character <= 0x40)
            || (character >= 0x5b && character <= 0x60) || (character >= 0x7b && character <= 0x7e);
    };
    auto isDigit = [](char character) { return character >= '0' && character <= '9'; };
    // The leading digits of a text: their count, and their value.
    auto leadingDigits = [&](std::string_view part, int& value) {
        size_t count = 0;
        value = 0;
        while (count < part.size() && isDigit(part[count]) && count < 9)
            value = value * 10 + (part[count++] - '0');
        return count < part.size() && isDigit(part[count]) ? part.size() : count;
    };
    std::optional<int> hour, minute, second, day, month, year;
    size_t index = 0;
    while (index < text.size()) {
        while (index < text.size() && isDelimiter(static_cast<unsigned char>(text[index])))
            ++index;
        size_t start = index;
        while (index < text.size() && !isDelimiter(static_cast<unsigned char>(text[index])))
            ++index;
        auto token = text.substr(start, index - start);
        if (token.empty())
            continue;
        if (!hour) {
            // hms-time: three fields of one or two digits joined by ":", then anything but a digit.
            int fields[3] = { 0, 0, 0 };
            auto rest = token;
            bool matches = true;
            for (int field = 0; field < 3 && matches; ++field) {
                size_t digits = leadingDigits(rest, fields[field]);
                matches = digits >= 1 && digits <= 2;
                rest.remove_prefix(std::min(digits, rest.size()));
                if (field < 2) {
                    matches = matches && !rest.empty() && rest.front() == ':';
                    if (matches)
                        rest.remove_prefix(1);
                }
            }
            if (matches) {
                hour = fields[0];
                minute = fields[1];
                second = fields[2];
                continue;
            }
        }
        int number = 0;
        size_t digits = leadingDigits(token, number);
        if (!day && digits >= 1 && digits <= 2) {
            day = number;
            continue;
        }
        if (!month && token.size() >= 3) {
            auto prefix = Text::lowercase(token.substr(0, 3));
            auto found = std::find_if(
                months.begin(), months.end(), [&](const char* name) { return prefix == std::string_view(name); });
            if (found != months.end()) {
                month = static_cast<int>(found - months.begin());
                continue;
            }
        }
        if (!year && digits >= 2 && digits <= 4) {
            year = number;
            continue;
        }
    }
    if (!hour || !day || !month || !year)
        return std::nullopt;
    if (*year >= 70 && *year <= 99)
        *year += 1900;
    else if (*year >= 0 && *year <= 69)
        *year += 2000;
    if (*day < 1 || *day > 31 || *year < 1601 || *hour > 23 || *minute > 59 || *second > 59)
        return std::nullopt;
    static constexpr std::array<int, 12> daysInMonth = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    bool isLeapYear = (*year % 4 == 0 && *year % 100 != 0) || *year % 400 == 0;
    if (*day > daysInMonth[*month] + (*month == 1 && isLeapYear ? 1 : 0))
        return std::nullopt;
    std::tm parts {};
    parts.tm_year = *year - 1900;
    parts.tm_mon = *month;
    parts.tm_mday = *day;
    parts.tm_hour = *hour;
    parts.tm_min = *minute;
    parts.tm_sec = *second;
    return static_cast<double>(timegm(&parts));
}

// The folder of the request path, as the default path of a cookie set without one.
std::string defaultCookiePath(const std::string& requestPath)
{
    if (requestPath.empty() || requestPath.front() != '/')
        return "/";
    auto lastSlash = requestPath.rfind('/');
    if (lastSlash == 0)
        return "/";
    return requestPath.substr(0, lastSlash);
}

bool hostDomainMatches(const std::string& host, const std::string& domain, bool hostIsIPAddress)
{
    if (host == domain)
        return true;
    if (hostIsIPAddress || host.size() <= domain.size())
        return false;
    return Text::hasSuffix(host, domain) && host[host.size() - domain.size() - 1] == '.';
}

// A host or domain name that a cookie may belong to: labels separated by single dots, none of them empty.
bool hasOnlyFullLabels(std::string_view name)
{
    return !name.empty() && name.front() != '.' && name.back() != '.' && name.find("..") == std::string_view::npos;
}

// Longer attribute values are ignored, as browsers ignore them: a reply cannot make every kept cookie (and the
// jar's stored copy) large through its path or domain.
constexpr size_t maximumAttributeValueBytes = 1024;

Ref<NSHTTPCookie> parseSetCookie(std::string_view line, const ParsedURL& url)
{
    bool hostIsIP = url.hostIsIPAddress();
    if (!hostIsIP && !hasOnlyFullLabels(url.host))
        return nullptr;
    auto pieces = Text::componentsSeparatedByString(line, ";");
    auto pair = pieces.empty() ? std::string_view() : std::string_view(pieces.front());
    auto equals = pair.find('=');
    if (equals == std::string_view::npos)
        return nullptr;
    if (trim(pair.substr(0, equals)).size() + trim(pair.substr(equals + 1)).size() > NSHTTPCookie::maximumBytes)
        return nullptr;
    Json properties = Json::object();
    properties["Name"] = std::string(trim(pair.substr(0, equals)));
    properties["Value"] = std::string(trim(pair.substr(equals + 1)));
    properties["Version"] = "0";

    std::optional<double> expires;
    std::optional<double> maxAgeExpires;
    std::optional<std::string> domainAttribute;
    std::string path;
    for (size_t index = 1; index < pieces.size(); ++index) {
        std::string_view attribute = pieces[index];
        auto attributeEquals = attribute.find('=');
        auto key = Text::lowercase(trim(attribute.substr(0, attributeEquals)));
        auto value = attributeEquals == std::string_view::npos ? std::string_view()
                                                               : trim(attribute.substr(attributeEquals + 1));
        if (value.size() > maximumAttributeValueBytes)
            continue;
        if (key == "expires") {
            if (auto date = parseCookieDate(value))
                expires = date;
        } else if (key == "max-age") {
            long long seconds = 0;
            bool isNegative = !value.empty() && value.front() == '-';
            auto digits = isNegative ? value.substr(1) : value;
            if (!digits.empty() && Text::isAllDigits(digits)) {
                auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), seconds);
                if (error == std::errc::result_out_of_range)
                    seconds = std::numeric_limits<long long>::max() / 2;
                maxAgeExpires = (isNegative || seconds == 0) ? 0.0 : Clock::now() + static_cast<double>(seconds);
            }
        } else if (key == "domain") {
            // One leading "." is allowed and means nothing; what remains is checked below.
            std::string domain = Text::lowercase(value);
            if (!domain.empty() && domain.front() == '.')
                domain.erase(0, 1);
            if (!domain.empty())
                domainAttribute = domain;
        } else if (key == "path") {
            // The last Path counts; one that is empty or does not start with "/" asks for the default path.
            path = !value.empty() && value.front() == '/' ? std::string(value) : std::string();
        } else if (key == "secure") {
            properties["Secure"] = trueText;
        } else if (key == "httponly") {
            properties["HttpOnly"] = trueText;
        }
    }

    // Only a reply that came over HTTPS can vouch for a cookie kept for HTTPS alone.
    if (properties.contains("Secure") && !url.isHTTPS())
        return nullptr;
    // A host-bound name is set by its host alone: even a Domain attribute that names the host itself is refused.
    if (domainAttribute && hasNamePrefix(properties["Name"].get_ref<const std::string&>(), hostPrefix))
        return nullptr;
    if (domainAttribute) {
        if (!hasOnlyFullLabels(*domainAttribute) || !hostDomainMatches(url.host, *domainAttribute, hostIsIP))
            return nullptr;
        // A public suffix would hand the cookie to every site under it; set by that very host, it stays its own.
        bool isPublicSuffix = NSHTTPCookie::isPublicSuffix(*domainAttribute);
        if (isPublicSuffix && *domainAttribute != url.host)
            return nullptr;
        bool isHostOnly = hostIsIP || isPublicSuffix;
        properties["Domain"] = isHostOnly ? *domainAttribute : "." + *domainAttribute;
    } else {
        properties["Domain"] = url.host;
    }
    properties["Path"] = path.empty() ? defaultCookiePath(url.path) : path;
    if (maxAgeExpires)
        properties["Expires"] = *maxAgeExpires;
    else if (expires)
        properties["Expires"] = *expires;
    return NSHTTPCookie::cookieWithProperties(properties);
}

}

NSHTTPCookie::NSHTTPCookie(Json properties)
    : _properties(std::make_shared<const Json>(std::move(properties)))
{
    const Json& stored = *_properties;
    _name = stringProperty(stored, "Name").value_or("");
    _value = stringProperty(stored, "Value").value_or("");
    _domain = Text::lowercase(stringProperty(stored, "Domain").value_or(""));
    _path = stringProperty(stored, "Path").value_or("/");
    auto expires = stored.find("Expires");
    if (expires != stored.end() && expires->is_number())
        _expires = expires->get<double>();
    _isSecure = isFlagSet(stored, "Secure");
    _isHTTPOnly = isFlagSet(stored, "HttpOnly");
    _isDiscard = isFlagSet(stored, "Discard");
}

Ref<NSHTTPCookie> NSHTTPCookie::cookieWithProperties(const Json& properties)
{
    if (!properties.is_object())
        return nullptr;
    auto name = stringProperty(properties, "Name");
    auto value = stringProperty(properties, "Value");
    if (!name || !value || !isValidName(*name) || !isValidValue(*value))
        return nullptr;
    Json complete = properties;
    auto domain = stringProperty(properties, "Domain");
    if (!domain || domain->empty()) {
        auto origin = stringProperty(properties, "OriginURL");
        auto url = origin ? ParsedURL::parse(*origin) : std::nullopt;
        if (!url)
            return nullptr;
        complete["Domain"] = url->host;
    }
    auto path = stringProperty(properties, "Path");
    if (!path || path->empty())
        complete["Path"] = "/";
    if (breaksItsNamePrefix(*name, isFlagSet(complete, "Secure"), complete["Domain"].get_ref<const std::string&>(),
            complete["Path"].get_ref<const std::string&>()))
        return nullptr;
    return std::make_shared<NSHTTPCookie>(std::move(complete));
}

std::vector<Ref<NSHTTPCookie>> NSHTTPCookie::cookiesWithResponseHeaderFields(
    const HTTPHeaders& headerFields, const std::string& URL)
{
    std::vector<Ref<NSHTTPCookie>> cookies;
    // Most replies set no cookie: the URL is parsed only for one that does.
    if (!headerFields.contains("Set-Cookie"))
        return cookies;
    auto url = ParsedURL::shared(URL);
    if (!url)
        return cookies;
    for (const auto& [name, line] : headerFields) {
        if (!HTTPHeaders::namesMatch(name, "Set-Cookie"))
            continue;
        if (auto cookie = parseSetCookie(line, *url)) {
            cookie->_isFromInsecureReply = !url->isHTTPS();
            cookies.push_back(std::move(cookie));
        }
    }
    return cookies;
}

HTTPHeaders NSHTTPCookie::requestHeaderFieldsWithCookies(const std::vector<Ref<NSHTTPCookie>>& cookies)
{
    HTTPHeaders fields;
    if (auto header = cookieHeaderValue(cookies); !header.empty())
        fields.add("Cookie", header);
    return fields;
}

std::string NSHTTPCookie::cookieHeaderValue(const std::vector<Ref<NSHTTPCookie>>& cookies)
{
    // Sized at once: a signed-in request carries a dozen cookies or more, and the text would grow several times.
    size_t length = 0;
    for (const auto& cookie : cookies) {
        if (cookie)
            length += cookie->name().size() + cookie->value().size() + 3;
    }
    std::string header;
    header.reserve(length);
    for (const auto& cookie : cookies) {
        if (!cookie)
            continue;
        if (!header.empty())
            header += "; ";
        header.append(cookie->name()).append(1, '=').append(cookie->value());
    }
    return header;
}

std::optional<NSDate> NSHTTPCookie::expiresDate() const
{
    if (!_expires)
        return std::nullopt;
    return NSDate::dateWithTimeIntervalSince1970(*_expires);
}

bool NSHTTPCookie::isSessionOnly() const { return !_expires || _isDiscard; }

bool NSHTTPCookie::isExpired() const { return _expires && *_expires <= Clock::now(); }

namespace {

// The domain rule for a host already in lower case, as a parsed URL's is.
bool cookieDomainCovers(const std::string& domain, const std::string& lowerHost)
{
    if (domain.empty())
        return false;
    if (domain.front() != '.')
        return lowerHost == domain;
    // The domain itself, or a name below it ("x.a.com" ends with ".a.com"), never an address: every request
    // asks this of every kept cookie, so it reads in place.
    if (std::string_view(lowerHost) == std::string_view(domain).substr(1))
        return true;
    return Text::hasSuffix(lowerHost, domain) && !ParsedURL::isIPAddress(lowerHost);
}

// The path rule: the request path is the cookie's path, or lies below it on whole segments.
bool pathMatches(const std::string& requestPath, const std::string& cookiePath)
{
    if (requestPath == cookiePath)
        return true;
    if (!Text::hasPrefix(requestPath, cookiePath))
        return false;
    return (!cookiePath.empty() && cookiePath.back() == '/') || requestPath[cookiePath.size()] == '/';
}

std::string withoutLeadingDot(const std::string& domain)
{
    return !domain.empty() && domain.front() == '.' ? domain.substr(1) : domain;
}

}

bool NSHTTPCookie::domainMatches(const std::string& host) const
{
    return cookieDomainCovers(_domain, Text::lowercase(host));
}

bool NSHTTPCookie::matchesURL(const ParsedURL& url) const
{
    if (!url.isHTTP() || isExpired() || (_isSecure && !url.isHTTPS()) || !cookieDomainCovers(_domain, url.host))
        return false;
    if (!pathMatches(url.path, _path))
        return false;
    return url.isHTTPS() || isLoopbackHost(url.host) || !isHTTPSOnlyName(_name);
}

bool NSHTTPCookie::matchesURL(const std::string& URL) const
{
    auto url = ParsedURL::shared(URL);
    return url && matchesURL(*url);
}

bool NSHTTPCookie::isSameCookie(const NSHTTPCookie& other) const
{
    return _name == other._name && _domain == other._domain && _path == other._path;
}

bool NSHTTPCookie::isSecureNamesakeOf(const NSHTTPCookie& newcomer) const
{
    if (!_isSecure || _name != newcomer._name)
        return false;
    auto mine = withoutLeadingDot(_domain);
    auto theirs = withoutLeadingDot(newcomer._domain);
    bool domainsMatch = hostDomainMatches(mine, theirs, ParsedURL::isIPAddress(mine))
        || hostDomainMatches(theirs, mine, ParsedURL::isIPAddress(theirs));
    return domainsMatch && pathMatches(newcomer._path, _path);
}

bool NSHTTPCookie::isPublicSuffix(std::string_view domain)
{
    if (domain.find('.') == std::string_view::npos)
        return true;
    // The list built into the library: a fixed table that needs no file at run time and is never freed. Without
    // one every domain counts as a public suffix, so no cookie is shared across a domain's hosts.
    static const psl_ctx_t* list = psl_builtin();
    return !list || psl_is_public_suffix2(list, std::string(domain).c_str(), PSL_TYPE_ANY) != 0;
}

std::vector<Ref<NSHTTPCookie>> NSHTTPCookie::cookiesOverTheLimits(const std::vector<Ref<NSHTTPCookie>>& oldestFirst)
{
    auto baseDomain = [](const NSHTTPCookie& cookie) {
        std::string_view domain = cookie.domain();
        return std::string(!domain.empty() && domain.front() == '.' ? domain.substr(1) : domain);
    };
    std::map<std::string, size_t> perDomain;
    for (const auto& cookie : oldestFirst)
        ++perDomain[baseDomain(*cookie)];
    size_t total = oldestFirst.size();
    std::vector<Ref<NSHTTPCookie>> evicted;
    for (const auto& cookie : oldestFirst) {
        auto& count = perDomain[baseDomain(*cookie)];
        if (count > maximumPerDomain || total > maximumCount) {
            evicted.push_back(cookie);
            --count;
            --total;
        }
    }
    return evicted;
}

std::string NSHTTPCookie::description() const
{
    // The value stays out: cookies carry sessions.
    return "<NSHTTPCookie " + _name + " domain " + _domain + " path " + _path + (_isSecure ? " secure" : "") + ">";
}
