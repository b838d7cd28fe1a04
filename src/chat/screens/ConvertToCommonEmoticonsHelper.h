#pragma once

#include "platform/core/NSObject.h"

#include <optional>
#include <string>

// Face codes in message text: the app's face codes (what the face panel inserts) against the common codes that
// messages carry, from the bundle's "faceInfo_trast.plist" (common code → app code), and the fixed table of system
// emoji against bracket codes. The table is loaded once on first use; afterwards it is only read, from any thread.
class ConvertToCommonEmoticonsHelper final : public NSObject {
    TULO_OBJECT(ConvertToCommonEmoticonsHelper, NSObject)
public:
    // Nothing counts as the empty text.
    static std::string convertToCommonEmoticonsNew(const std::optional<std::string>& text);
    static std::string convertToSystemEmoticonsNew(const std::optional<std::string>& text);
    static void readEmotionFile();

    static std::string convertToCommonEmoticons(const std::string& text);
    static std::string convertToSystemEmoticons(const std::string& text);
};
