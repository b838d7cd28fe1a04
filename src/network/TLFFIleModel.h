#pragma once

#include "platform/core/NSObject.h"

#include <string>

// The file model of one download (packages, patches, skins): where it comes from and goes, and its progress.
// The download transport writes the progress on the main thread.
class TLFFIleModel : public NSObject {
    TULO_OBJECT(TLFFIleModel, NSObject)
public:
    std::string fileURL;
    std::string destinationPath;
    std::string tempPath; // The partial file a resumed transfer continues.
    long long loaded { 0 }; // Bytes already on disk from an earlier attempt.
    std::string fileSize; // Size text of the whole file ("1.500000M").
    std::string fileReceivedSize; // Decimal count of the bytes received so far.
};
