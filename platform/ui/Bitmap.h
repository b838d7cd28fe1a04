#pragma once

#include "platform/core/Result.h"

#include <cstdint>
#include <string>
#include <vector>

// One pixel: red, green, blue and alpha from 0 to 255, the colour not multiplied by the alpha.
struct RGBA {
    uint8_t red { 0 };
    uint8_t green { 0 };
    uint8_t blue { 0 };
    uint8_t alpha { 0 };

    bool operator==(const RGBA&) const = default;
};

// A picture in memory: rows from the top, four bytes a pixel. What the renderer draws into and what decoded
// images hold; it only exists where something asked for pixels.
class Bitmap {
public:
    Bitmap() = default;
    // Transparent.
    Bitmap(int width, int height);
    // Every pixel that colour.
    Bitmap(int width, int height, RGBA colour);
    // A copy of `width` × `height` pixels of four bytes each, rows from the top without gaps.
    Bitmap(int width, int height, const uint8_t* pixels);

    int width() const { return _width; }
    int height() const { return _height; }
    bool isEmpty() const { return _width <= 0 || _height <= 0; }
    // Transparent outside the picture.
    RGBA pixel(int x, int y) const;
    void setPixel(int x, int y, RGBA colour);
    void fill(RGBA colour);
    uint8_t* data() { return reinterpret_cast<uint8_t*>(_pixels.data()); }
    const uint8_t* data() const { return reinterpret_cast<const uint8_t*>(_pixels.data()); }
    // Bytes from one row to the next.
    int stride() const { return _width * 4; }

    // The picture as a PNG file's bytes.
    std::string pngData() const;
    // The picture as a baseline JPEG file's bytes, at a quality from 1 to 100 (clamped), the alpha dropped.
    std::string jpegData(int quality) const;
    Status writePNG(const std::string& path) const;

private:
    int _width { 0 };
    int _height { 0 };
    // Made in one pass, filled or copied, never cleared first: a picture of the screen is megabytes.
    std::vector<RGBA> _pixels;
};

static_assert(sizeof(RGBA) == 4, "pixels are four bytes with no padding");
