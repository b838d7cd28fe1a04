#pragma once

#include "platform/core/Json.h"

// The home page's table of the floor formats it can draw: templet code to the supported major version.
class TLFShouYeConfig {
public:
    // A new dictionary on every call.
    static Json SYTempletVersionControlInfo();
    // The same table made once, for a reader that keeps no copy: the home page filters its cache on every visit.
    static const Json& sharedTempletVersionControlInfo();
};
