#include "src/shell/TLFRoutes.h"

#include "src/shell/URLText.h"

#include "platform/core/FormText.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UINavigationController.h"

#include <mutex>

namespace {

std::mutex routesLock;
std::map<std::string, TLFRoutes::Handler>& routesTable() // Guarded by routesLock.
{
    // Created on first use, so it exists whichever code registers a route first.
    static std::map<std::string, TLFRoutes::Handler> table;
    return table;
}

// Returns a copy, not a reference. The mutex is not recursive, so calling a handler under the lock
// would deadlock as soon as it touched the table, and a copy survives a removal during the call.
std::optional<TLFRoutes::Handler> routeHandlerFor(const std::string& key)
{
    std::lock_guard lock(routesLock);
    auto& table = routesTable();
    if (auto found = table.find(key); found != table.end())
        return found->second;
    return std::nullopt;
}

Ref<UINavigationController> routeNavigationArgument(const Values& arguments, size_t index)
{
    return index < arguments.size() ? arguments[index].objectAs<UINavigationController>() : nullptr;
}

// No value means "not a text", which callers can tell from an empty text.
std::optional<std::string> routeTextArgument(const Values& arguments, size_t index)
{
    auto* json = index < arguments.size() ? arguments[index].json() : nullptr;
    if (!json || !json->is_string())
        return std::nullopt;
    return json->get<std::string>();
}

// Anything but a callback becomes an empty value, so a handler has one case to test for "no return
// block".
Value routeReturnBlock(const Values& arguments, size_t index)
{
    return index < arguments.size() && arguments[index].isCallback() ? arguments[index] : Value();
}

// A block handed in by name, called with (parameters, navigation controller, return block).
TLFRoutes::Handler routeBlockHandler(const Value& block)
{
    // The block is captured by value because it must outlive the call that registers it. Missing
    // parameters or navigation become empty values, so it gets three arguments each time.
    return [block](
               const std::optional<Json>& parameters, const Ref<UINavigationController>& navigation, const Value& rtn) {
        return block.call({ parameters ? Value(*parameters) : Value(), navigation ? Value(navigation) : Value(), rtn });
    };
}

Value routeAddByName(const Values& arguments)
{
    auto URL = routeTextArgument(arguments, 0);
    if (URL && arguments.size() > 1 && arguments[1].isCallback())
        TLFRoutes::addRoute(*URL, routeBlockHandler(arguments[1]));
    return Value();
}

}

TULO_REGISTER_CLASS(TLFRoutes,
    TULO_CLASS_METHOD("getTotallRoutes",
        [](const Values&) {
            // By name just the keys are given out, in the sorted order of the map; the handlers
            // are C++ functions.
            Json keys = Json::array();
            for (const auto& [key, ignored] : TLFRoutes::getTotallRoutes())
                keys.push_back(key);
            return Value(keys);
        }),
    TULO_CLASS_METHOD("addRoute:handler:", routeAddByName),
    TULO_CLASS_METHOD("addRouteReturn:handler:", routeAddByName),
    TULO_CLASS_METHOD("removeRoute:",
        [](const Values& arguments) {
            if (auto URL = routeTextArgument(arguments, 0))
                TLFRoutes::removeRoute(*URL);
            return Value();
        }),
    TULO_CLASS_METHOD("routeURL:withNav:rtn:",
        [](const Values& arguments) {
            // The && stops before the dereference when the first argument is no text, and the
            // answer is then false.
            auto URL = routeTextArgument(arguments, 0);
            return Value(URL
                && TLFRoutes::routeURL(*URL, routeNavigationArgument(arguments, 1), routeReturnBlock(arguments, 2)));
        }),
    TULO_CLASS_METHOD("routeURLReturn:withNav:",
        [](const Values& arguments) {
            auto URL = routeTextArgument(arguments, 0);
            return URL ? TLFRoutes::routeURLReturn(*URL, routeNavigationArgument(arguments, 1)) : Value(false);
        }),
    TULO_CLASS_METHOD("getParameterWithURL:",
        [](const Values& arguments) {
            auto URL = routeTextArgument(arguments, 0);
            auto parameters = URL ? TLFRoutes::getParameterWithURL(*URL) : std::nullopt;
            return parameters ? Value(*parameters) : Value();
        }),
    TULO_CLASS_METHOD("getSchemeKey:",
        [](const Values& arguments) {
            auto URL = routeTextArgument(arguments, 0);
            auto key = URL ? TLFRoutes::getSchemeKey(*URL) : std::nullopt;
            return key ? Value(*key) : Value();
        }),
    TULO_CLASS_METHOD("_canRoute2Hybrid:withNav:rtn:", [](const Values& arguments) {
        auto URL = routeTextArgument(arguments, 0);
        return Value(URL
            && TLFRoutes::_canRoute2Hybrid(
                *URL, routeNavigationArgument(arguments, 1), routeReturnBlock(arguments, 2)));
    }))

std::map<std::string, TLFRoutes::Handler> TLFRoutes::getTotallRoutes()
{
    std::lock_guard lock(routesLock);
    return routesTable();
}

void TLFRoutes::addRoute(const std::string& URL, Handler handler)
{
    auto key = getSchemeKey(URL);
    if (!key || !handler)
        return;
    std::lock_guard lock(routesLock);
    routesTable()[*key] = std::move(handler);
}

void TLFRoutes::removeRoute(const std::string& URL)
{
    // Any URL with the same scheme and host removes the entry, whatever its path.
    auto key = getSchemeKey(URL);
    if (!key)
        return;
    std::lock_guard lock(routesLock);
    routesTable().erase(*key);
}

std::optional<std::string> TLFRoutes::getSchemeKey(const std::string& URL)
{
    auto parts = URLText::split(URL);
    if (!parts)
        return std::nullopt;
    return parts->scheme + "://" + parts->host;
}

bool TLFRoutes::routeURL(const std::string& URL, const Ref<UINavigationController>& navigation, const Value& rtn)
{
    auto parts = URLText::split(URL);
    if (!parts)
        return false;
    if (parts->scheme != "tulo")
        return _canRoute2Hybrid(URL, navigation, rtn);
    // On this way the caller's return block is not passed on and the handler's answer is dropped;
    // true says only that a handler ran.
    auto handler = routeHandlerFor("tulo://" + parts->host);
    if (!handler)
        return false;
    (*handler)(getParameterWithURL(URL), navigation, Value());
    return true;
}

bool TLFRoutes::_canRoute2Hybrid(
    const std::string& URL, const Ref<UINavigationController>& navigation, const Value& rtn)
{
    auto parts = URLText::split(URL);
    if (!parts)
        return false;
    // One leading slash is dropped before the split, so "/hybrid/12/a.html" gives the three pieces
    // "hybrid", "12" and "a.html". Any other count is refused.
    auto path = parts->path.starts_with("/") ? parts->path.substr(1) : parts->path;
    auto components = Text::componentsSeparatedByString(path, "/");
    if (components.size() != 3 || components[0] != "hybrid")
        return false;
    auto handler = routeHandlerFor(hybridPageRoute);
    if (!handler)
        return false;
    // The "?" is added even without a query: "a.html" becomes "a.html?". If page and query are
    // both empty, the lone "?" is shorter than 2 and is cleared to an empty text.
    auto html = components[2] + "?" + parts->query.value_or("");
    if (Text::utf16Length(html) < 2)
        html.clear();
    Json parameters = { { "id", components[1] }, { "html", html } };
    (*handler)(parameters, navigation, rtn.isCallback() ? rtn : Value());
    return true;
}

Value TLFRoutes::routeURLReturn(const std::string& URL, const Ref<UINavigationController>& navigation)
{
    auto parts = URLText::split(URL);
    // There is no hybrid attempt here: a URL of another scheme answers false at once.
    if (!parts || parts->scheme != "tulo")
        return Value(false);
    auto handler = routeHandlerFor("tulo://" + parts->host);
    if (!handler)
        return Value(false);
    return (*handler)(getParameterWithURL(URL), navigation, Value());
}

std::optional<Json> TLFRoutes::getParameterWithURL(const std::string& URL)
{
    std::optional<std::string> query;
    // The fallback serves texts that do not split as a URL, or split without a query: "page?a=1"
    // still gives "a=1". A text ending in "?" gives an empty query, which is not the same as none.
    if (auto parts = URLText::split(URL); parts && parts->query && !parts->query->empty())
        query = parts->query;
    else if (auto mark = URL.find('?'); mark != std::string::npos)
        query = URL.substr(mark + 1);
    if (!query)
        return std::nullopt;
    // Split first: an escaped "&" or "=" belongs to its value.
    return FormText(*query,
        { .valueEnd = FormText::ValueEnd::OnlyOfTwoParts,
            .decoding = FormText::Decoding::PercentOrAsReceived,
            .bareName = FormText::BareName::EmptyValue })
        .object();
}

void TLFRoutes::resetForTesting()
{
    std::lock_guard lock(routesLock);
    routesTable().clear();
}
