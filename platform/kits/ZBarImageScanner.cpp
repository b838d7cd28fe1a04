/*
 * Finds bar codes in a bitmap with the ZBar library. The Decoder owns the library's scanner handle
 * for the object's lifetime, so settings made through setSymbology apply to later scans. scanImage
 * flattens the picture to grey bytes, lends them to a temporary ZBar image and copies the symbols
 * out before destroying it.
 */
#include "platform/kits/ZBarImageScanner.h"

#include "platform/core/Registration.h"
#include "platform/ui/Bitmap.h"

#include <zbar.h>

#include <cstdint>
#include <optional>

// The library's C interface sits in its namespace when compiled as C++.
using namespace zbar;

TULO_REGISTER_CLASS(ZBarImageScanner)

struct ZBarImageScanner::Decoder {
    Decoder()
        : scanner(zbar_image_scanner_create())
    {
    }
    ~Decoder()
    {
        if (scanner)
            zbar_image_scanner_destroy(scanner);
    }
    // A copy would destroy the same handle twice.
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    zbar_image_scanner_t* scanner;
};

ZBarImageScanner::ZBarImageScanner()
    : _decoder(std::make_unique<Decoder>())
{
}

// Defined here because destroying the unique_ptr needs the complete Decoder type.
ZBarImageScanner::~ZBarImageScanner() = default;

void ZBarImageScanner::setSymbology(ZBarSymbolType symbology, ZBarConfig config, int value)
{
    if (!_decoder->scanner)
        return;
    zbar_image_scanner_set_config(
        _decoder->scanner, static_cast<zbar_symbol_type_t>(symbology), static_cast<zbar_config_t>(config), value);
}

ZBarSymbolSet ZBarImageScanner::scanImage(const Bitmap& picture)
{
    // Without pixels or a scanner the result is empty, the same as when no code is found.
    if (picture.isEmpty() || !_decoder->scanner)
        return {};
    // The decoder reads one grey byte a pixel; transparent pixels count as white, as a code on paper.
    std::vector<uint8_t> grey(static_cast<size_t>(picture.width()) * static_cast<size_t>(picture.height()));
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            auto pixel = picture.pixel(x, y);
            // The weights add up to 1000, so white stays 255 and pure red gives 255 * 299 / 1000 =
            // 76.
            int luma = (pixel.red * 299 + pixel.green * 587 + pixel.blue * 114) / 1000;
            // Blends over white: alpha 0 gives 255 whatever the colour, and black at alpha 128
            // gives 127.
            luma = (luma * pixel.alpha + 255 * (255 - pixel.alpha)) / 255;
            grey[static_cast<size_t>(y) * static_cast<size_t>(picture.width()) + static_cast<size_t>(x)]
                = static_cast<uint8_t>(luma);
        }
    }
    zbar_image_t* image = zbar_image_create();
    zbar_image_set_format(image, zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(image, static_cast<unsigned>(picture.width()), static_cast<unsigned>(picture.height()));
    // The null handler leaves the bytes owned by grey, which must outlive the image.
    zbar_image_set_data(image, grey.data(), grey.size(), nullptr);
    ZBarSymbolSet symbols;
    // Zero means nothing was found and a negative value an error; both leave the set empty.
    if (zbar_scan_image(_decoder->scanner, image) > 0) {
        for (auto* symbol = zbar_image_first_symbol(image); symbol; symbol = zbar_symbol_next(symbol)) {
            // Copied by length, so data with zero bytes stays whole and outlives the image.
            symbols.push_back({ static_cast<ZBarSymbolType>(zbar_symbol_get_type(symbol)),
                std::string(zbar_symbol_get_data(symbol), zbar_symbol_get_data_length(symbol)) });
        }
    }
    zbar_image_destroy(image);
    return symbols;
}
