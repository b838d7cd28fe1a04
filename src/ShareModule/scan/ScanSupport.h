#pragma once

#include "platform/core/Json.h"
#include "platform/kits/ZBarImageScanner.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the scanner, its history and the plain code reader share: the text of a read, the picture file of a code,
// the product-page addresses and reply values read as texts.
namespace ScanSupport {

// A decoder that reads a QR code's UTF-8 bytes as Shift-JIS gives text that encodes back to those bytes: such
// text is read again as UTF-8. Text whose Shift-JIS bytes are no UTF-8 (a correct "商品") stays as it is.
std::string repairedCodeText(const std::string& decoded);
// The first code's text, repaired; nothing without a code.
std::optional<std::string> firstCodeText(const ZBarSymbolSet& symbols);

// The one file name that stands for a name text in the image cache folder: "%", "/" and a leading "." are
// percent-encoded, so the name can neither leave the folder nor hide; a name of more than 200 bytes becomes its
// MD5 (32 lower-case hex digits) with ".png".
std::string pictureFileName(std::string_view nameText);
// The picture file's path in the image cache folder; nothing when the folder cannot be named.
std::optional<std::string> picturePath(std::string_view nameText);

// Goods number and SKU of a store product-page address: a text whose "-" parts are exactly five, the first holding
// the product-page marker (a setting), or one of the app's own goods links. Nothing for any other text.
struct ProductPage {
    std::string goodsNo;
    std::string skuId;
};
bool holdsProductPageMarker(std::string_view text);
std::optional<ProductPage> productPage(std::string_view text);
// The goods links the app shares and keeps in its browsing history, on the marker's host over either scheme:
// ".../product/GOODSNO.html" (no SKU: the goods page picks its own) and ".../product-GOODSNO-SKU.html", with any
// query or fragment after them.
std::optional<ProductPage> ownProductLink(std::string_view text);

// The parts of the text between the separators (one part for a text without one).
std::vector<std::string> split(std::string_view text, char separator);
// Non-empty string values only.
bool isNonEmptyString(const Json& dictionary, std::string_view key);
// A setting's text; empty when missing.
std::string setting(const char* name);

}
