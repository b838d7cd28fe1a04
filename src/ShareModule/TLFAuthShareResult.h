#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <string>

// The outcome of one share, as the share sheet hands it to its delegate, or of an authorisation with an outside
// account, with the provider's answer.
class TLFAuthShareResult final : public NSObject {
    TULO_OBJECT(TLFAuthShareResult, NSObject)
public:
    bool isSuccessed { false };
    long long intFailCode { 0 };
    std::string strFailReason;
    Json mdicResponse;
};
