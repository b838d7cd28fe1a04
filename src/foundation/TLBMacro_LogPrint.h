#pragma once

#include "platform/core/Json.h"

#include <string_view>

// A logging entry point kept for callers of the debug logging macro; this build writes nothing.
class TLBMacro_LogPrint {
public:
    static void printLogWithFile(
        std::string_view file, long long line, const Json& userInfo, const Json& comInfo, const Json& showInfo)
    {
    }
};
