#include "platform/kits/ZBarImageScanner.h"

#include "platform/core/Registration.h"
#include "platform/core/RuntimeLibrary.h"
#include "platform/ui/Bitmap.h"

#include <zbar.h>

#include <cstdint>
#include <optional>

// The library's C interface sits in its namespace when compiled as C++.
using namespace zbar;

TULO_REGISTER_CLASS(ZBarImageScanner)

namespace {

// The decoder's functions, loaded with its library when the first scanner is made.
struct ZBarLibrary {
    decltype(&zbar_image_scanner_create) imageScannerCreate { nullptr };
    decltype(&zbar_image_scanner_destroy) imageScannerDestroy { nullptr };
    decltype(&zbar_image_scanner_set_config) imageScannerSetConfig { nullptr };
    decltype(&zbar_image_create) imageCreate { nullptr };
    decltype(&zbar_image_destroy) imageDestroy { nullptr };
    decltype(&zbar_image_set_format) imageSetFormat { nullptr };
    decltype(&zbar_image_set_size) imageSetSize { nullptr };
    decltype(&zbar_image_set_data) imageSetData { nullptr };
    decltype(&zbar_scan_image) scanImage { nullptr };
    decltype(&zbar_image_first_symbol) imageFirstSymbol { nullptr };
    decltype(&zbar_symbol_next) symbolNext { nullptr };
    decltype(&zbar_symbol_get_type) symbolGetType { nullptr };
    decltype(&zbar_symbol_get_data) symbolGetData { nullptr };
    decltype(&zbar_symbol_get_data_length) symbolGetDataLength { nullptr };
};

// The decoder, or nothing when its library cannot be loaded: a scanner then finds no code.
const ZBarLibrary* zbarLibrary()
{
    return RuntimeLibrary::loadOnce<ZBarLibrary>(
        TULO_ZBAR_LIBRARY, [](const RuntimeLibrary& library, ZBarLibrary& functions) {
            return library.resolve("zbar_image_scanner_create", functions.imageScannerCreate)
                && library.resolve("zbar_image_scanner_destroy", functions.imageScannerDestroy)
                && library.resolve("zbar_image_scanner_set_config", functions.imageScannerSetConfig)
                && library.resolve("zbar_image_create", functions.imageCreate)
                && library.resolve("zbar_image_destroy", functions.imageDestroy)
                && library.resolve("zbar_image_set_format", functions.imageSetFormat)
                && library.resolve("zbar_image_set_size", functions.imageSetSize)
                && library.resolve("zbar_image_set_data", functions.imageSetData)
                && library.resolve("zbar_scan_image", functions.scanImage)
                && library.resolve("zbar_image_first_symbol", functions.imageFirstSymbol)
                && library.resolve("zbar_symbol_next", functions.symbolNext)
                && library.resolve("zbar_symbol_get_type", functions.symbolGetType)
                && library.resolve("zbar_symbol_get_data", functions.symbolGetData)
                && library.resolve("zbar_symbol_get_data_length", functions.symbolGetDataLength);
        });
}

}

struct ZBarImageScanner::Decoder {
    Decoder()
        : library(zbarLibrary())
        , scanner(library ? library->imageScannerCreate() : nullptr)
    {
    }
    ~Decoder()
    {
        if (scanner)
            library->imageScannerDestroy(scanner);
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    const ZBarLibrary* library;
    zbar_image_scanner_t* scanner;
};

ZBarImageScanner::ZBarImageScanner()
    : _decoder(std::make_unique<Decoder>())
{
}

ZBarImageScanner::~ZBarImageScanner() = default;

void ZBarImageScanner::setSymbology(ZBarSymbolType symbology, ZBarConfig config, int value)
{
    if (!_decoder->scanner)
        return;
    _decoder->library->imageScannerSetConfig(_decoder->scanner, static_cast<zbar_symbol_type_t>(symbology), static_cast<zbar_config_t>(config), value);
}

ZBarSymbolSet ZBarImageScanner::scanImage(const Bitmap& picture)
{
    if (picture.isEmpty() || !_decoder->scanner)
        return {};
    // The decoder reads one grey byte a pixel; transparent pixels count as white, as a code on paper.
    std::vector<uint8_t> grey(static_cast<size_t>(picture.width()) * static_cast<size_t>(picture.height()));
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            auto pixel = picture.pixel(x, y);
            int luma = (pixel.red * 299 + pixel.green * 587 + pixel.blue * 114) / 1000;
            luma = (luma * pixel.alpha + 255 * (255 - pixel.alpha)) / 255;
            grey[static_cast<size_t>(y) * static_cast<size_t>(picture.width()) + static_cast<size_t>(x)]
                = static_cast<uint8_t>(luma);
        }
    }
    const auto& zbar = *_decoder->library;
    zbar_image_t* image = zbar.imageCreate();
    zbar.imageSetFormat(image, zbar_fourcc('Y', '8', '0', '0'));
    zbar.imageSetSize(image, static_cast<unsigned>(picture.width()), static_cast<unsigned>(picture.height()));
    zbar.imageSetData(image, grey.data(), grey.size(), nullptr);
    ZBarSymbolSet symbols;
    if (zbar.scanImage(_decoder->scanner, image) > 0) {
        for (auto* symbol = zbar.imageFirstSymbol(image); symbol; symbol = zbar.symbolNext(symbol)) {
            symbols.push_back({ static_cast<ZBarSymbolType>(zbar.symbolGetType(symbol)),
                std::string(zbar.symbolGetData(symbol), zbar.symbolGetDataLength(symbol)) });
        }
    }
    zbar.imageDestroy(image);
    return symbols;
}
