#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// One frame of a crash file's call stack.
class TLMCrashBackTrace : public SBModel {
    TULO_OBJECT(TLMCrashBackTrace, SBModel)
public:
    // "%-25s %s %s" of image name, stack address and load address; "" when either address is empty.
    std::string description() const override;

    std::string strTuloCrashStackAddress; // "0x" and 8 to 16 hexadecimal digits.
    // The app image's load address for a frame of the app, else the frame's symbol.
    std::string strTuloCrashLoadAddress;
    std::string strTuloCrashImageName;
};
