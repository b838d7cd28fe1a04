#pragma once

#include "src/analytics/crash/TLMCrashBackTrace.h"
#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

// The content of one crash file, which maps onto it with the model mapper.
class TLMCrashInfo : public SBModel {
    TULO_OBJECT(TLMCrashInfo, SBModel)
public:
    // Starts with one empty frame, the element prototype of the mapper.
    TLMCrashInfo();

    std::string strTuloCrashReson;
    std::string strTuloCrashName;
    std::string strTuloCrashArch;
    std::string strTuloCrashSystemVersion;
    std::string strTuloCrashOther;
    std::vector<Ref<TLMCrashBackTrace>> aryTuloCrashThreadBackTrace;
};
