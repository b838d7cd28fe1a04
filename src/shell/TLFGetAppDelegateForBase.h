#pragma once

#include "platform/core/NSObject.h"

#include <string>

// What lower layers ask of the app delegate without knowing it.
class TLFGetAppDelegateForBase : public NSObject {
    TULO_OBJECT(TLFGetAppDelegateForBase, NSObject)
public:
    // The class name of the current tab's top screen when it is a kind of SBViewController; otherwise
    // "没有找到合适的View Controller".
    static std::string getCurrentViewController();
};
