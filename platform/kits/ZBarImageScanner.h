#pragma once

#include "platform/core/NSObject.h"

#include <memory>
#include <string>
#include <vector>

class Bitmap;

// The symbologies the scanner knows, numbered as the decoding library numbers them.
enum class ZBarSymbolType {
    None = 0,
    EAN8 = 8,
    UPCE = 9,
    ISBN10 = 10,
    UPCA = 12,
    EAN13 = 13,
    ISBN13 = 14,
    I25 = 25,
    DataBar = 34,
    DataBarExpanded = 35,
    Codabar = 38,
    Code39 = 39,
    PDF417 = 57,
    QRCode = 64,
    Code93 = 93,
    Code128 = 128,
};

// The settings a symbology takes; only switching one on or off is used here.
enum class ZBarConfig { Enable = 0 };

// One decoded code: its symbology and its data as the decoder gave it (text for the codes read here).
struct ZBarSymbol {
    ZBarSymbolType type { ZBarSymbolType::None };
    std::string data;

    bool operator==(const ZBarSymbol&) const = default;
};

// The codes of one picture, in the order the decoder found them.
using ZBarSymbolSet = std::vector<ZBarSymbol>;

// A bar-code and QR-code decoder over still pictures. Every symbology starts as the decoder's default has it (all
// on); one is switched with setSymbology. Not thread-safe: one scanner, one thread at a time.
class ZBarImageScanner final : public NSObject {
    TULO_OBJECT(ZBarImageScanner, NSObject)
public:
    ZBarImageScanner();
    ~ZBarImageScanner() override;

    // ZBarSymbolType::None applies the setting to every symbology.
    void setSymbology(ZBarSymbolType symbology, ZBarConfig config, int value);
    // The codes the picture shows, read from its grey values; none for an empty picture.
    ZBarSymbolSet scanImage(const Bitmap& picture);

private:
    struct Decoder;
    std::unique_ptr<Decoder> _decoder;
};
