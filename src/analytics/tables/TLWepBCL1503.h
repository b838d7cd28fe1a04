#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <string>

// Sends the one page-state record of a web page from the tracking dictionary its opener built, and keeps the
// page name it sent (the web page screen's next prop27).
class TLWepBCL1503 final : public NSObject {
    TULO_OBJECT(TLWepBCL1503, NSObject)
public:
    // A new object that has sent the record.
    static Ref<TLWepBCL1503> sendWebBCL(const Json& dictionary);
    // Sends the record: the nine page members of the dictionary ("" where absent or null) under its
    // "pageName"; anything else in it is not sent. Answers this object.
    Ref<TLWepBCL1503> sendWebBCLOnSelf(const Json& dictionary);

    std::string pageName;
};
