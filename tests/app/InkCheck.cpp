// Counts the glyphs a picture shows in one colour inside a box: each run of neighbouring pixel columns that hold ink
// of that colour is one glyph, so a text cut short ("￥25…" for "￥250.00") shows fewer than the whole one.
//   runner_ink_check FILE X Y WIDTH HEIGHT RED GREEN BLUE GLYPHS
// The box is in pixels; ink is a pixel within 60 of the colour in each channel.

#include "platform/ui/Bitmap.h"
#include "platform/ui/UIImage.h"

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

bool isInk(RGBA pixel, int red, int green, int blue)
{
    return std::abs(pixel.red - red) <= 60 && std::abs(pixel.green - green) <= 60 && std::abs(pixel.blue - blue) <= 60;
}

}

int main(int argc, char** argv)
{
    if (argc != 10) {
        std::cerr << "usage: runner_ink_check FILE X Y WIDTH HEIGHT RED GREEN BLUE GLYPHS\n";
        return 2;
    }
    std::string path = argv[1];
    int values[8];
    for (int i = 0; i < 8; ++i)
        values[i] = std::atoi(argv[i + 2]);
    auto [left, top, width, height, red, green, blue, expected] = values;
    auto image = UIImage::imageWithContentsOfFile(path);
    auto pixels = image ? image->decodedPixels() : nullptr;
    if (!pixels) {
        std::cerr << path << ": missing or not a picture\n";
        return 1;
    }
    int glyphs = 0;
    bool inGlyph = false;
    for (int x = left; x < left + width && x < pixels->width(); ++x) {
        bool inked = false;
        for (int y = top; !inked && y < top + height && y < pixels->height(); ++y)
            inked = isInk(pixels->pixel(x, y), red, green, blue);
        if (inked && !inGlyph)
            ++glyphs;
        inGlyph = inked;
    }
    if (glyphs != expected) {
        std::cerr << path << ": " << glyphs << " glyphs in the box, not " << expected << '\n';
        return 1;
    }
    std::cout << path << ": " << glyphs << " glyphs\n";
    return 0;
}
