// Checks that the runner's pictures show artwork rather than placeholders: the share of pixels painted in one of
// the flat colours the former placeholder pictures were filled with (bundle icons and the demo store's goods, banners
// and logos, each a block of one saturated colour) stays under a bound, in percent of the picture.
//   runner_placeholder_check BOUND_PERCENT FILE...

#include "platform/ui/Bitmap.h"
#include "platform/ui/UIImage.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <string>

namespace {

// The saturated fills of the former placeholders, as 0xRRGGBB. The app's own red is left out: its bars and buttons
// are painted in it on purpose.
constexpr uint32_t placeholderColours[] = {
    0x0066cc,
    0x0078c8,
    0x009678,
    0x009688,
    0x009966,
    0x00a0e9,
    0x101634,
    0x1296db,
    0x13c240,
    0x14143c,
    0x197ee7,
    0x197fe7,
    0x1a7fe7,
    0x1aad19,
    0x1e5ac8,
    0x1e828c,
    0x20869e,
    0x285aaa,
    0x2864be,
    0x2878dc,
    0x2882c8,
    0x3078ef,
    0x328c50,
    0x3399ff,
    0x33aa44,
    0x34a853,
    0x3a82dc,
    0x3aa11a,
    0x3ca050,
    0x3cb43c,
    0x3cc85a,
    0x4285f4,
    0x4a90e2,
    0x4caf50,
    0x4cd964,
    0x50b4c8,
    0x50be3c,
    0x5a5aa0,
    0x5aa0e6,
    0x679f46,
    0x6e3c96,
    0x783cc8,
    0x788cdc,
    0x78a0dc,
    0x78b4e6,
    0x78bef0,
    0x78c8dc,
    0x7ed321,
    0x85bfe9,
    0x9c27b0,
    0x9fdc58,
    0xa01e1e,
    0xb42828,
    0xb47828,
    0xb48c3c,
    0xc70000,
    0xc81428,
    0xc8283c,
    0xc83c3c,
    0xc87828,
    0xc88c1e,
    0xc8a028,
    0xc8e6fa,
    0xd0021b,
    0xd6000f,
    0xdb3a33,
    0xdc2828,
    0xe14650,
    0xe42d36,
    0xe53935,
    0xe6162d,
    0xe61e3c,
    0xe63c3c,
    0xe6aa78,
    0xe8484b,
    0xe8524b,
    0xe85c4b,
    0xe8664b,
    0xe8704b,
    0xe87a4b,
    0xe91e63,
    0xeb4646,
    0xef4430,
    0xef4940,
    0xef5830,
    0xef6c30,
    0xef8030,
    0xf07357,
    0xf07814,
    0xf07896,
    0xf0aa28,
    0xf0b428,
    0xf14f51,
    0xf57823,
    0xf5a623,
    0xf94748,
    0xfa6900,
    0xfabe14,
    0xfac8c8,
    0xfadc78,
    0xfadcc8,
    0xfae8d6,
    0xfbdb30,
    0xff6600,
    0xff73c8,
    0xff8000,
    0xff8605,
    0xff87c8,
    0xff8800,
    0xff8c00,
    0xff8c3c,
    0xff9900,
    0xff9bc8,
    0xffa200,
    0xffaa00,
    0xffafc8,
    0xffc107,
    0xffc3c8,
    0xffc800,
    0xffc828,
    0xffc8d2,
    0xffd600,
    0xffd700,
    0xffd7c8,
    0xffdc78,
    0xffdcdc,
    0xffebc8,
    0xfff0c8,
    0xfff7d2,
};

bool isPlaceholderColour(const RGBA& pixel)
{
    if (pixel.alpha != 255)
        return false;
    uint32_t value = (uint32_t(pixel.red) << 16) | (uint32_t(pixel.green) << 8) | pixel.blue;
    return std::binary_search(std::begin(placeholderColours), std::end(placeholderColours), value);
}

}

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: runner_placeholder_check BOUND_PERCENT FILE...\n";
        return 2;
    }
    double bound = std::atof(argv[1]);
    int failures = 0;
    for (int i = 2; i < argc; ++i) {
        std::string path = argv[i];
        auto image = UIImage::imageWithContentsOfFile(path);
        auto pixels = image ? image->decodedPixels() : nullptr;
        if (!pixels || pixels->isEmpty()) {
            std::cerr << path << ": missing or not a picture\n";
            ++failures;
            continue;
        }
        long placeholder = 0;
        for (int y = 0; y < pixels->height(); ++y) {
            for (int x = 0; x < pixels->width(); ++x)
                placeholder += isPlaceholderColour(pixels->pixel(x, y)) ? 1 : 0;
        }
        double share
            = 100.0 * static_cast<double>(placeholder) / (static_cast<double>(pixels->width()) * pixels->height());
        std::cout << path << ": " << std::fixed << std::setprecision(2) << share << " % placeholder colours\n";
        if (share >= bound) {
            std::cerr << path << ": " << share << " % of the picture is in placeholder colours, not under " << bound
                      << " %\n";
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
