#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/core/Value.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

class UINavigationController;

// The internal route dispatcher of the scheme "tulo": handlers by "scheme://host", and the hybrid path form of
// other URLs ("…/hybrid/<plug-in id>/<page>"), which goes to the "tulo://h5.global" handler. Modules fill the
// table by name ("addRoute:handler:"); the table lives for the process. Main thread.
class TLFRoutes final : public NSObject {
    TULO_OBJECT(TLFRoutes, NSObject)
public:
    // The URL's parameter dictionary (nothing when it has none), the navigation controller to open on, and the
    // caller's return block (only the hybrid path form hands one on; it stands for the "rb" parameter, which a
    // JSON dictionary cannot carry). The answer is what routeURLReturn gives back.
    using Handler = std::function<Value(
        const std::optional<Json>& parameters, const Ref<UINavigationController>& navigation, const Value& rtn)>;

    static constexpr const char* hybridPageRoute = "tulo://h5.global";

    // The registered route keys ("scheme://host").
    static std::map<std::string, Handler> getTotallRoutes();
    // Stores the handler under the URL's route key; a later one replaces it. A text that is not a URL is ignored.
    static void addRoute(const std::string& URL, Handler handler);
    // The same table: handlers that give a value back live beside the others.
    static void addRouteReturn(const std::string& URL, Handler handler) { addRoute(URL, std::move(handler)); }
    static void removeRoute(const std::string& URL);
    // True when a handler took the URL: a "tulo" URL by its route key, any other by the hybrid path rule.
    static bool routeURL(const std::string& URL, const Ref<UINavigationController>& navigation, const Value& rtn = {});
    // The value a handler of a "tulo" URL gives back; a number object no when there is none.
    static Value routeURLReturn(const std::string& URL, const Ref<UINavigationController>& navigation);
    // The query's pairs, each key and value percent-decoded after the split, so an escaped "&" or "=" stays in
    // its value; nothing when the URL has no query.
    static std::optional<Json> getParameterWithURL(const std::string& URL);
    // "scheme://host" of the URL; nothing for a text that is not one.
    static std::optional<std::string> getSchemeKey(const std::string& URL);
    // A path of exactly "hybrid", a plug-in id and a page opens that page through the "tulo://h5.global" route.
    static bool _canRoute2Hybrid(
        const std::string& URL, const Ref<UINavigationController>& navigation, const Value& rtn = {});

    // Empties the table.
    static void resetForTesting();
};
