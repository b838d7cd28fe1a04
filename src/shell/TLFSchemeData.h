#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <string>

class UIViewController;

// The table of store web pages that have native screens. Empty for now: no page is known, so every page stays a
// web page. Main thread.
class TLFSchemeData final : public NSObject {
    TULO_OBJECT(TLFSchemeData, NSObject)
public:
    static Ref<TLFSchemeData> shareInstance();

    bool isSchemeUrl(const std::string& URL) const;
    // Opens the page's native screen on the screen's navigation controller; false when the table has none.
    bool schemeUrl(const std::string& URL, const Json& schemeData, const Ref<UIViewController>& controller);
};
