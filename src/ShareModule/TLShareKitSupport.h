#pragma once

#include "platform/core/NSObject.h"
#include "platform/ui/Forward.h"

#include <optional>
#include <string>

// Byte counts of UTF-8 texts that may be nil, as the kits' limits count them.
inline size_t shareByteCount(const std::optional<std::string>& text) { return text ? text->size() : 0; }
inline bool shareIsNilOrEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

// The first URL scheme of the app's URL type of that name (Info.plist "CFBundleURLTypes"); nothing when the
// bundle has none.
std::optional<std::string> shareURLSchemeNamed(const std::string& name);

// Image bytes of a share. The data, shrunk to at most `maxWidth` pixels wide (an image that fits keeps its size)
// and encoded as JPEG at that quality (1 to 100); empty when the data is no image.
std::string shareShrunkJPEG(const std::string& data, int maxWidth, int quality);
// Width of the image the data holds; 0 when it is no image.
int shareImageWidth(const std::string& data);
// PNG bytes of an image: the file it was read from when that is a PNG, else its pixels (decoded, or drawn for an
// image that keeps none) encoded. Empty for an image of no size or past the pixel limit. Main thread only.
std::string sharePNGData(const Ref<UIImage>& image);
