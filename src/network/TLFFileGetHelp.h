#pragma once

#include <string>

// The size texts of downloads, always in the C locale whatever the process's locale says.
class TLFFileGetHelp {
public:
    // "%fM", "%fK" or "%fB" of the byte count, six decimals: 1536 gives "1.500000K".
    static std::string getFileSizeString(const std::string& bytes);
    // The byte count of a size text ("12.5K" is 12800; plain digits read as bytes).
    static float getFileSizeNumber(const std::string& size);
    static float getProgress(float total, float currentSize) { return currentSize / total; }
    static bool isExistFile(const std::string& path);
};
