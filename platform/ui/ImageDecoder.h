#pragma once

#include "platform/ui/Bitmap.h"

#include <optional>
#include <string_view>
#include <vector>

// The one place encoded pictures (PNG, JPEG, GIF, BMP) become pixels: PNG through libpng, JPEG through libjpeg-turbo,
// GIF through giflib, and the plain kinds of BMP read here. Every picture comes from outside (a download, a skin, an
// ad, a paste) and may be made to hurt: bytes that do not decode, or claim more than `maximumPixels`, give nothing,
// never a crash. Safe on any thread.
namespace ImageDecoder {

// Pictures come from the network: a size whose pixels alone would take hundreds of megabytes is refused.
inline constexpr long long maximumPixels = 40'000'000;

struct Size {
    int width { 0 };
    int height { 0 };
};

// The size the picture's header claims, reading no pixels; nothing when the bytes are no picture of a known kind or
// claim more than `maximumPixels`.
std::optional<Size> headerSize(std::string_view data);

// The pixels of the picture (of that frame of an animated GIF, the first when it has fewer), decoded whole; nothing
// when the bytes do not decode.
std::optional<Bitmap> decode(std::string_view data, int frame = 0);

// What decoding every frame of a picture finds: one frame with delay 0 for a still picture, a GIF's frames with their
// delays in milliseconds as written.
struct Frames {
    Size size;
    std::vector<int> delays;
};
// Nothing when the bytes do not decode (for a GIF: when not even its first frame does).
std::optional<Frames> decodeFrames(std::string_view data);

// Whether the picture decodes whole: what a picture the app keeps is checked with before it is kept.
bool decodes(std::string_view data);

}
