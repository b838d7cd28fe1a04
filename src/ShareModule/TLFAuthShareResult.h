#pragma once

#include "platform/core/NSObject.h"

// The outcome of one share, as the share sheet hands it to its delegate.
class TLFAuthShareResult final : public NSObject {
    TULO_OBJECT(TLFAuthShareResult, NSObject)
public:
    bool isSuccessed { false };
};
