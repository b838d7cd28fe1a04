#include "src/shell/TLFRoutes.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/net/ParsedURL.h"
#include "platform/ui/UINavigationController.h"

#include <map>
#include <mutex>

namespace {

std::mutex routesLock;
std::map<std::string, TLFRoutes::Handler>& routesTable() // Guarded by routesLock.
{
    static std::map<std::string, TLFRoutes::Handler> table;
    return table;
}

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

}

TULO_REGISTER_CLASS(TLFRoutes,
    TULO_CLASS_METHOD("addRoute:handler:",
        [](const Values& arguments) {
            auto* URL = arguments.size() > 0 ? arguments[0].json() : nullptr;
            if (!URL || !URL->is_string() || arguments.size() < 2 || !arguments[1].isCallback())
                return Value();
            TLFRoutes::addRoute(URL->get<std::string>(),
                [block = arguments[1]](const std::optional<Json>& parameters,
                    const Ref<UINavigationController>& navigation, const Value& rtn) {
                    return block.call(
                        { parameters ? Value(*parameters) : Value(), navigation ? Value(navigation) : Value(), rtn });
                });
            return Value();
        }),
    TULO_CLASS_METHOD("routeURL:withNav:rtn:",
        [](const Values& arguments) {
            auto* URL = arguments.size() > 0 ? arguments[0].json() : nullptr;
            if (!URL || !URL->is_string())
                return Value(false);
            Value rtn = arguments.size() > 2 && arguments[2].isCallback() ? arguments[2] : Value();
            return Value(TLFRoutes::routeURL(URL->get<std::string>(), routeNavigationArgument(arguments, 1), rtn));
        }),
    TULO_CLASS_METHOD("routeURLReturn:withNav:",
        [](const Values& arguments) {
            auto* URL = arguments.size() > 0 ? arguments[0].json() : nullptr;
            if (!URL || !URL->is_string())
                return Value(false);
            return TLFRoutes::routeURLReturn(URL->get<std::string>(), routeNavigationArgument(arguments, 1));
        }),
    TULO_CLASS_METHOD("getParameterWithURL:", [](const Values& arguments) {
        auto* URL = arguments.size() > 0 ? arguments[0].json() : nullptr;
        if (!URL || !URL->is_string())
            return Value();
        auto parameters = TLFRoutes::getParameterWithURL(URL->get<std::string>());
        return parameters ? Value(*parameters) : Value();
    }))

void TLFRoutes::addRoute(const std::string& URL, Handler handler)
{
    auto parts = ParsedURL::parse(URL);
    if (!parts || !handler)
        return;
    std::lock_guard lock(routesLock);
    routesTable()[parts->scheme + "://" + parts->host] = std::move(handler);
}

bool TLFRoutes::routeURL(const std::string& URL, const Ref<UINavigationController>& navigation, const Value& rtn)
{
    auto parts = ParsedURL::parse(URL);
    if (!parts)
        return false;
    if (parts->scheme == "tulo") {
        auto handler = routeHandlerFor("tulo://" + parts->host);
        if (!handler)
            return false;
        (*handler)(getParameterWithURL(URL), navigation, Value());
        return true;
    }
    // The hybrid path form: exactly "hybrid", the plug-in id and the page.
    auto path = parts->path.starts_with("/") ? parts->path.substr(1) : parts->path;
    auto components = Text::componentsSeparatedByString(path, "/");
    if (components.size() != 3 || components[0] != "hybrid")
        return false;
    auto handler = routeHandlerFor(hybridPageRoute);
    if (!handler)
        return false;
    auto html = components[2] + "?" + parts->query.value_or("");
    if (Text::utf16Length(html) < 2)
        html.clear();
    Json parameters = { { "id", components[1] }, { "html", html } };
    (*handler)(parameters, navigation, rtn.isCallback() ? rtn : Value());
    return true;
}

Value TLFRoutes::routeURLReturn(const std::string& URL, const Ref<UINavigationController>& navigation)
{
    auto parts = ParsedURL::parse(URL);
    if (!parts || parts->scheme != "tulo")
        return Value(false);
    auto handler = routeHandlerFor("tulo://" + parts->host);
    if (!handler)
        return Value(false);
    return (*handler)(getParameterWithURL(URL), navigation, Value());
}

std::optional<Json> TLFRoutes::getParameterWithURL(const std::string& URL)
{
    std::string query;
    if (auto parts = ParsedURL::parse(URL); parts && parts->query) {
        query = Text::percentUnescape(*parts->query).value_or(*parts->query);
    } else {
        auto unescaped = Text::percentUnescape(URL).value_or(URL);
        if (auto mark = unescaped.find('?'); mark != std::string::npos)
            query = unescaped.substr(mark + 1);
    }
    if (query.empty())
        return std::nullopt;
    Json parameters = Json::object();
    for (auto& piece : Text::componentsSeparatedByString(query, "&")) {
        auto pair = Text::componentsSeparatedByString(piece, "=");
        parameters[pair[0]] = pair.size() == 2 ? pair[1] : "";
    }
    return parameters;
}

void TLFRoutes::resetForTesting()
{
    std::lock_guard lock(routesLock);
    routesTable().clear();
}
