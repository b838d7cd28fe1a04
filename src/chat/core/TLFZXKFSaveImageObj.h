#pragma once

#include "platform/core/NSObject.h"

#include <optional>
#include <string>

class ALAsset;
class UIImage;

// Writes the album pictures the chat sends into its picture folder: JPEG at full quality, at most 1000 points
// wide. Any thread.
class TLFZXKFSaveImageObj final : public NSObject {
    TULO_OBJECT(TLFZXKFSaveImageObj, NSObject)
public:
    static constexpr double maxWidth = 1000; // Points.

    // "TuloCaches/chatImageFile" in the caches folder, made when missing; nothing when it cannot be made.
    static std::optional<std::string> chatImageFolder();
    // The file of an asset: its library URL's "id" as one file name with ".png"; nothing for an id that could name
    // anything but one file in the folder.
    static std::optional<std::string> pathForAsset(const ALAsset& asset);

    // The asset's full-screen picture, written to the path, replacing a file there.
    void saveImageWithUrl(const ALAsset& asset, const std::string& path);
    static bool writePicture(const UIImage& image, const std::string& path);
};
