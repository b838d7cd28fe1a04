/*
 * Turns the text of a scanned code into what the scanner's screens need: repaired text, a picture
 * file name, or the goods number and SKU of a product page. Product recognition depends on one
 * marker setting; without it no text counts as a product page.
 */
#include "src/ShareModule/scan/ScanSupport.h"

#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBTool.h"

#include "platform/core/Encoding.h"
#include "platform/core/NSBundle.h"

#include <nlohmann/json.hpp>

namespace {

// Longer names would pass what file systems take for one name.
constexpr size_t longestFileName = 200;
}

namespace ScanSupport {

std::vector<std::string> split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        auto found = text.find(separator, start);
        parts.emplace_back(
            text.substr(start, found == std::string_view::npos ? std::string_view::npos : found - start));
        if (found == std::string_view::npos)
            return parts;
        // Empty parts are kept: "a--b" gives three parts and an empty text gives one, so callers
        // can rely on the count.
        start = found + 1;
    }
}

std::string repairedCodeText(const std::string& decoded)
{
    auto bytes = Encoding::toShiftJIS(decoded);
    // Text that Shift-JIS cannot express yields no bytes and falls through unchanged.
    if (bytes && Encoding::isValidUtf8(*bytes))
        return *bytes;
    return decoded;
}

std::optional<std::string> firstCodeText(const ZBarSymbolSet& symbols)
{
    if (symbols.empty())
        return std::nullopt;
    return repairedCodeText(symbols.front().data);
}

std::string pictureFileName(std::string_view nameText)
{
    std::string name;
    for (size_t index = 0; index < nameText.size(); ++index) {
        char character = nameText[index];
        // Encoding "%" too keeps different names apart: "a/b" becomes "a%2Fb", while a literal
        // "a%2Fb" becomes "a%252Fb".
        if (character == '%' || character == '/' || (index == 0 && character == '.')) {
            static constexpr char digits[] = "0123456789ABCDEF";
            // A plain char may be negative, and shifting it would then index outside the digits.
            auto byte = static_cast<unsigned char>(character);
            name += '%';
            name += digits[byte >> 4];
            name += digits[byte & 15];
        } else {
            name += character;
        }
    }
    // The length is checked after encoding, so 70 slashes, now 210 bytes, are hashed. The hash is
    // taken from the original text, not the encoded name.
    if (name.size() > longestFileName || name.empty())
        return TLBCommonCrypto::md5EncryptLower32(nameText) + ".png";
    return name;
}

std::optional<std::string> picturePath(std::string_view nameText)
{
    return TLBTool::getImageCachePath(pictureFileName(nameText));
}

bool holdsProductPageMarker(std::string_view text)
{
    auto marker = setting("TLQRScanVC.productPageMarker");
    // An empty marker would be found in any text, so it has to be ruled out first.
    return !marker.empty() && text.find(marker) != std::string_view::npos;
}

std::optional<ProductPage> productPage(std::string_view text)
{
    auto parts = split(text, '-');
    // With a marker in the first part, "…-12-34-a-b" gives goods number 12 and SKU 34; any other
    // shape is tried as an own link.
    if (parts.size() == 5 && holdsProductPageMarker(parts[0]))
        return ProductPage { parts[1], parts[2] };
    return ownProductLink(text);
}

std::optional<ProductPage> ownProductLink(std::string_view text)
{
    auto marker = setting("TLQRScanVC.productPageMarker");
    if (marker.empty())
        return std::nullopt;
    std::string_view rest;
    for (std::string_view scheme : { "https:", "http:" }) {
        // The marker must follow the scheme's colon directly. If neither scheme fits, rest stays
        // empty and fails the ".html" test below.
        if (text.starts_with(scheme) && text.substr(scheme.size()).starts_with(marker))
            rest = text.substr(scheme.size() + marker.size());
    }
    // The query goes first, since the suffix test needs ".html" at the very end.
    rest = rest.substr(0, rest.find_first_of("?#"));
    constexpr std::string_view page = ".html";
    if (!rest.ends_with(page))
        return std::nullopt;
    rest.remove_suffix(page.size());
    auto isName
        = [](std::string_view name) { return !name.empty() && name.find_first_of("/-") == std::string_view::npos; };
    if (rest.starts_with('/') && isName(rest.substr(1)))
        return ProductPage { std::string(rest.substr(1)), {} };
    // "-123-45" gives goods number 123 and SKU 45; "-123" has a single part and is refused.
    auto parts = rest.starts_with('-') ? split(rest.substr(1), '-') : std::vector<std::string> {};
    if (parts.size() == 2 && isName(parts[0]) && isName(parts[1]))
        return ProductPage { parts[0], parts[1] };
    return std::nullopt;
}

bool isNonEmptyString(const Json& dictionary, std::string_view key)
{
    if (!dictionary.is_object())
        return false;
    auto found = dictionary.find(key);
    // A true answer means the value can be read as a string without a type error.
    return found != dictionary.end() && found->is_string() && !found->get<std::string>().empty();
}

std::string setting(const char* name)
{
    // A setting of another type counts as missing.
    auto value = NSBundle::mainBundle()->setting(name);
    return value.is_string() ? value.get<std::string>() : std::string();
}

}
