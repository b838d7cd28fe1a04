#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/core/Value.h"

#include <functional>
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
    // caller's return block (nothing unless the caller gave one). The answer is what routeURLReturn gives back.
    using Handler = std::function<Value(
        const std::optional<Json>& parameters, const Ref<UINavigationController>& navigation, const Value& rtn)>;

    static constexpr const char* hybridPageRoute = "tulo://h5.global";

    // Stores the handler under the URL's scheme and host; a later one replaces it. A text that is not a URL
    // is ignored.
    static void addRoute(const std::string& URL, Handler handler);
    // True when a handler took the URL.
    static bool routeURL(const std::string& URL, const Ref<UINavigationController>& navigation, const Value& rtn = {});
    // The value a handler of a "tulo" URL gives back; a number object no when there is none.
    static Value routeURLReturn(const std::string& URL, const Ref<UINavigationController>& navigation);
    static std::optional<Json> getParameterWithURL(const std::string& URL);

    // Empties the table.
    static void resetForTesting();
};
