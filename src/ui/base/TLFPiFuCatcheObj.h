#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/ui/Forward.h"

#include <optional>
#include <string>

// Reads the home page's cached skin picture for the refresh figure: the file "1" in the caches folder's
// "ShouYeCaches", a property-list array of encoded pictures of which the first is used.
class TLFPiFuCatcheObj : public NSObject {
    TULO_OBJECT(TLFPiFuCatcheObj, NSObject)
public:
    // The app's caches folder "TuloCaches", made when missing.
    static std::string getFilePathWithTuloCaches();
    // Its "ShouYeCaches" folder, made when missing.
    static std::string getSYCacheFilePath();
    // The cached array; nothing when the file is missing or is not an array.
    static std::optional<Json> getPiFuImageCacheReflesh();
    // The first picture of a non-empty cached array; nullptr otherwise.
    static Ref<UIImage> cachedSkinImage();
};
