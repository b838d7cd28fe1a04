#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

// Sends the page states of hybrid pages: the page's own record as its script built it, and the fixed
// promotion-area list page.
class TLFHybridBCL final : public NSObject {
    TULO_OBJECT(TLFHybridBCL, NSObject)
public:
    // A page state named by the dictionary's "pageName" ("" when missing or null) carrying every other entry
    // unchanged; nothing for an empty dictionary or anything but a dictionary.
    static void sendhybridBCL(const Json& record);
    // The promotion-area list page for the text ("促销专区" when it is null, not a text or "").
    static void sendhybridBCL(const Json& text, const Json& eVar3, const Json& prop27);
};
