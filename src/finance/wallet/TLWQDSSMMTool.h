#pragma once

#include "platform/core/NSObject.h"

// Whether the wallet's gesture lock was passed (or its setting skipped) since the app last came back from the
// background and since the last login; false at launch. The background and login steps clear it by class name.
// Main thread.
class TLWQDSSMMTool : public NSObject {
    TULO_OBJECT(TLWQDSSMMTool, NSObject)
public:
    static Ref<TLWQDSSMMTool> shareWQDTool();

    bool isHasValidSYMM { false };
};
