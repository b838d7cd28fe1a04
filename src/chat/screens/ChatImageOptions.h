#pragma once

#include "platform/core/NSObject.h"

// The encoding of a sent picture: its JPEG quality, a fraction from 0 to 1.
class ChatImageOptions final : public NSObject {
    TULO_OBJECT(ChatImageOptions, NSObject)
public:
    double compressionQuality { 1 };
    void setCompressionQuality(double quality) { compressionQuality = quality; }
};
