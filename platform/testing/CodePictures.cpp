/*
 * Draws QR, EAN-13 and Interleaved 2 of 5 codes into bitmaps and hands them out as images. The two
 * bar codes first become a flat list of modules, filled from left to right out of the digit
 * tables, which barsPicture then turns into pixels. The QR code gets its grid of modules from
 * libqrencode and is painted straight into the bitmap. Input that a code cannot carry gives
 * nullptr before a bitmap is made.
 */
#include "platform/testing/CodePictures.h"

#include "platform/ui/Bitmap.h"
#include "platform/ui/UIImage.h"

#include <qrencode.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr RGBA black { 0, 0, 0, 255 };
constexpr RGBA white { 255, 255, 255, 255 };

// Pixels a module or a narrow bar is wide.
constexpr int moduleSize = 4;
// Height of a bar code's bars, in pixels.
constexpr int barHeight = 80;
// Modules of white around a code.
constexpr int quietModules = 10;

// Empty text fails too. The encoders subtract '0' and index ten-entry tables with the result, so
// they depend on this check having passed.
bool isDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A picture of bars: each entry of the pattern is one module, true for black.
Ref<UIImage> barsPicture(const std::vector<bool>& modules)
{
    // The 95 modules of an EAN-13 code give (95 + 20) * 4 = 460 pixels.
    int width = (static_cast<int>(modules.size()) + 2 * quietModules) * moduleSize;
    auto picture = std::make_shared<Bitmap>(width, barHeight + 2 * quietModules, white);
    for (size_t index = 0; index < modules.size(); ++index) {
        if (!modules[index])
            continue;
        int left = (quietModules + static_cast<int>(index)) * moduleSize;
        for (int y = quietModules; y < quietModules + barHeight; ++y) {
            for (int x = left; x < left + moduleSize; ++x)
                picture->setPixel(x, y, black);
        }
    }
    return UIImage::imageWithBitmap(picture);
}

void appendPattern(std::vector<bool>& modules, std::string_view pattern)
{
    for (char module : pattern)
        modules.push_back(module == '1');
}

}

namespace CodePictures {

Ref<UIImage> qrCode(std::string_view text)
{
    // Version 0 lets the library pick the smallest symbol that holds the text. The symbol is the
    // library's allocation, so its own free function is the deleter.
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(
            static_cast<int>(text.size()), reinterpret_cast<const unsigned char*>(text.data()), 0, QR_ECLEVEL_M),
        QRcode_free);
    if (!code)
        return nullptr;
    // A narrower margin than the bar codes have: the smallest symbol, 21 modules wide, becomes (21
    // + 8) * 4 = 116 pixels a side.
    int quiet = 4;
    int side = (code->width + 2 * quiet) * moduleSize;
    auto picture = std::make_shared<Bitmap>(side, side, white);
    for (int row = 0; row < code->width; ++row) {
        for (int column = 0; column < code->width; ++column) {
            // Only the lowest bit tells black from white; the library keeps other facts about the
            // module in the higher bits.
            if (!(code->data[row * code->width + column] & 1))
                continue;
            for (int y = 0; y < moduleSize; ++y) {
                for (int x = 0; x < moduleSize; ++x)
                    picture->setPixel((quiet + column) * moduleSize + x, (quiet + row) * moduleSize + y, black);
            }
        }
    }
    return UIImage::imageWithBitmap(picture);
}

Ref<UIImage> ean13(std::string_view twelveDigits)
{
    if (twelveDigits.size() != 12 || !isDigits(twelveDigits))
        return nullptr;
    std::string digits(twelveDigits);
    int sum = 0;
    for (size_t index = 0; index < 12; ++index)
        sum += (digits[index] - '0') * (index % 2 ? 3 : 1);
    // For 400638133393 the weighted sum is 89, so the check digit is 10 - 9 = 1. The outer
    // remainder turns the 10 of a sum such as 90 into 0.
    digits.push_back(static_cast<char>('0' + (10 - sum % 10) % 10));
    static const std::array<const char*, 10> codesL = { "0001101", "0011001", "0010011", "0111101", "0100011",
        "0110001", "0101111", "0111011", "0110111", "0001011" };
    static const std::array<const char*, 10> codesG = { "0100111", "0110011", "0011011", "0100001", "0011101",
        "0111001", "0000101", "0010001", "0001001", "0010111" };
    static const std::array<const char*, 10> codesR = { "1110010", "1100110", "1101100", "1000010", "1011100",
        "1001110", "1010000", "1000100", "1001000", "1110100" };
    // The first digit is carried by which of the next six use the G set.
    static const std::array<const char*, 10> parities
        = { "LLLLLL", "LLGLGG", "LLGGLG", "LLGGGL", "LGLLGG", "LGGLLG", "LGGGLL", "LGLGLG", "LGLGGL", "LGGLGL" };
    std::vector<bool> modules;
    appendPattern(modules, "101");
    // The first digit gets no bars of its own: a leading 4 picks "LGLLGG", so the second digit is
    // drawn from the L set and the third from the G set.
    auto parity = parities[static_cast<size_t>(digits[0] - '0')];
    for (size_t index = 1; index <= 6; ++index) {
        auto digit = static_cast<size_t>(digits[index] - '0');
        appendPattern(modules, parity[index - 1] == 'L' ? codesL[digit] : codesG[digit]);
    }
    appendPattern(modules, "01010");
    for (size_t index = 7; index <= 12; ++index)
        appendPattern(modules, codesR[static_cast<size_t>(digits[index] - '0')]);
    appendPattern(modules, "101");
    return barsPicture(modules);
}

Ref<UIImage> interleaved2of5(std::string_view digits)
{
    if (digits.size() % 2 || !isDigits(digits))
        return nullptr;
    // Narrow (n) and wide (w) elements of each digit; a wide element is three modules.
    static const std::array<const char*, 10> widths
        = { "nnwwn", "wnnnw", "nwnnw", "wwnnn", "nnwnw", "wnwnn", "nwwnn", "nnnww", "wnnwn", "nwnwn" };
    std::vector<bool> modules;
    appendPattern(modules, "1010");
    for (size_t index = 0; index < digits.size(); index += 2) {
        auto bars = widths[static_cast<size_t>(digits[index] - '0')];
        auto spaces = widths[static_cast<size_t>(digits[index + 1] - '0')];
        for (int element = 0; element < 5; ++element) {
            // The pair's first digit sets the bars and its second the spaces between them, which
            // is why the count must be even. For "12" the bars run wnnnw and the spaces nwnnw, 18
            // modules together.
            modules.insert(modules.end(), bars[element] == 'w' ? 3 : 1, true);
            modules.insert(modules.end(), spaces[element] == 'w' ? 3 : 1, false);
        }
    }
    appendPattern(modules, "11101");
    return barsPicture(modules);
}

}
