#include "platform/core/Encoding.h"

#include <unicode/ucnv.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

struct ConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

// A converter that stops at the first unmappable or malformed input instead of substituting.
Converter strictConverter(const char* name)
{
    UErrorCode status = U_ZERO_ERROR;
    Converter converter(ucnv_open(name, &status));
    if (U_FAILURE(status))
        return nullptr;
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    ucnv_setFromUCallBack(converter.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    if (U_FAILURE(status))
        return nullptr;
    return converter;
}

std::optional<std::string> fromUtf8(const char* encoding, std::string_view utf8)
{
    if (!Encoding::isValidUtf8(utf8))
        return std::nullopt;
    auto converter = strictConverter(encoding);
    if (!converter)
        return std::nullopt;
    auto unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    UErrorCode status = U_ZERO_ERROR;
    int32_t needed = ucnv_fromUChars(converter.get(), nullptr, 0, unicode.getBuffer(), unicode.length(), &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status))
        return std::nullopt;
    std::string bytes(static_cast<size_t>(needed), '\0');
    status = U_ZERO_ERROR;
    ucnv_fromUChars(converter.get(), bytes.data(), needed, unicode.getBuffer(), unicode.length(), &status);
    if (U_FAILURE(status))
        return std::nullopt;
    return bytes;
}

std::optional<std::string> toUtf8(const char* encoding, std::string_view bytes)
{
    auto converter = strictConverter(encoding);
    if (!converter)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    auto length = static_cast<int32_t>(bytes.size());
    int32_t needed = ucnv_toUChars(converter.get(), nullptr, 0, bytes.data(), length, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status))
        return std::nullopt;
    std::u16string units(static_cast<size_t>(needed), u'\0');
    status = U_ZERO_ERROR;
    ucnv_toUChars(converter.get(), units.data(), needed, bytes.data(), length, &status);
    if (U_FAILURE(status))
        return std::nullopt;
    std::string result;
    icu::UnicodeString(units.data(), needed).toUTF8String(result);
    return result;
}

constexpr char base64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int base64Value(char character)
{
    if (character >= 'A' && character <= 'Z')
        return character - 'A';
    if (character >= 'a' && character <= 'z')
        return character - 'a' + 26;
    if (character >= '0' && character <= '9')
        return character - '0' + 52;
    if (character == '+')
        return 62;
    if (character == '/')
        return 63;
    return -1;
}

}

namespace Encoding {

std::optional<std::string> toGB18030(std::string_view utf8) { return fromUtf8("GB18030", utf8); }
std::optional<std::string> fromGB18030(std::string_view bytes) { return toUtf8("GB18030", bytes); }
std::optional<std::string> toShiftJIS(std::string_view utf8) { return fromUtf8("Shift_JIS", utf8); }
std::optional<std::string> fromShiftJIS(std::string_view bytes) { return toUtf8("Shift_JIS", bytes); }

int hexDigitValue(char character)
{
    if (character >= '0' && character <= '9')
        return character - '0';
    if (character >= 'a' && character <= 'f')
        return character - 'a' + 10;
    if (character >= 'A' && character <= 'F')
        return character - 'A' + 10;
    return -1;
}

std::string base64Encode(std::string_view bytes)
{
    // Two letters for each 12 bits: every signed request encodes its whole signed text.
    static constexpr auto letterPairs = [] {
        std::array<std::array<char, 2>, 4096> pairs {};
        for (size_t bits = 0; bits < pairs.size(); ++bits)
            pairs[bits] = { base64Alphabet[bits >> 6], base64Alphabet[bits & 0x3F] };
        return pairs;
    }();
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    char* out = text.data();
    const auto* in = reinterpret_cast<const uint8_t*>(bytes.data());
    static_assert(std::endian::native == std::endian::little);
    auto letterPair = [](std::uint64_t bits) {
        std::uint16_t pair;
        std::memcpy(&pair, letterPairs[bits & 0xFFF].data(), 2);
        return std::uint64_t { pair };
    };
    size_t index = 0;
    // Six bytes a step, read as one big-endian word while eight can be read (the last two are not used), their
    // eight letters stored as one word.
    for (; index + 8 <= bytes.size(); index += 6, out += 8) {
        std::uint64_t word;
        std::memcpy(&word, in + index, 8);
        word = __builtin_bswap64(word);
        std::uint64_t letters = letterPair(word >> 52) | letterPair(word >> 40) << 16 | letterPair(word >> 28) << 32
            | letterPair(word >> 16) << 48;
        std::memcpy(out, &letters, 8);
    }
    for (; index + 3 <= bytes.size(); index += 3, out += 4) {
        uint32_t group = uint32_t { in[index] } << 16 | uint32_t { in[index + 1] } << 8 | in[index + 2];
        // The two pairs stored as one word, the first pair at the lower address.
        auto letters = static_cast<std::uint32_t>(letterPair(group >> 12) | letterPair(group) << 16);
        std::memcpy(out, &letters, 4);
    }
    size_t remaining = bytes.size() - index;
    if (remaining > 0) {
        uint32_t group = static_cast<uint8_t>(bytes[index]) << 16;
        if (remaining == 2)
            group |= static_cast<uint8_t>(bytes[index + 1]) << 8;
        *out++ = base64Alphabet[group >> 18 & 0x3F];
        *out++ = base64Alphabet[group >> 12 & 0x3F];
        *out++ = remaining == 2 ? base64Alphabet[group >> 6 & 0x3F] : '=';
        *out++ = '=';
    }
    return text;
}

std::optional<std::string> base64Decode(std::string_view text, Base64Decoding mode)
{
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    std::array<int, 4> quad {};
    size_t filled = 0;
    size_t padding = 0;
    for (char character : text) {
        if (character == ' ' || character == '\t' || character == '\r' || character == '\n')
            continue;
        if (character == '=') {
            // Padding may only fill the last one or two places of the final group.
            if (filled < 2)
                return std::nullopt;
            ++padding;
            ++filled;
        } else {
            int value = base64Value(character);
            if (value < 0 && mode == Base64Decoding::Lenient)
                continue;
            if (value < 0 || padding > 0)
                return std::nullopt;
            quad[filled++] = value;
        }
        if (filled < 4)
            continue;
        uint32_t group = 0;
        for (size_t place = 0; place < 4; ++place)
            group = group << 6 | static_cast<uint32_t>(place < 4 - padding ? quad[place] : 0);
        bytes.push_back(static_cast<char>(group >> 16 & 0xFF));
        if (padding < 2)
            bytes.push_back(static_cast<char>(group >> 8 & 0xFF));
        if (padding < 1)
            bytes.push_back(static_cast<char>(group & 0xFF));
        filled = 0;
        if (padding > 0)
            padding = 3; // Marks the end: nothing but skipped whitespace may follow.
    }
    if (filled != 0)
        return std::nullopt;
    return bytes;
}

std::string hexEncode(std::string_view bytes, HexCase letterCase)
{
    // Both digits of a byte at once: every signed request writes its signature's digits.
    static constexpr auto digitPairs = [](const char* digits) {
        std::array<std::array<char, 2>, 256> pairs {};
        for (size_t byte = 0; byte < pairs.size(); ++byte)
            pairs[byte] = { digits[byte >> 4], digits[byte & 0x0F] };
        return pairs;
    };
    static constexpr auto upperPairs = digitPairs("0123456789ABCDEF");
    static constexpr auto lowerPairs = digitPairs("0123456789abcdef");
    const auto& pairs = letterCase == HexCase::Upper ? upperPairs : lowerPairs;
    std::string text(bytes.size() * 2, '\0');
    char* out = text.data();
    for (unsigned char byte : bytes) {
        std::memcpy(out, pairs[static_cast<size_t>(byte)].data(), 2);
        out += 2;
    }
    return text;
}

std::optional<std::string> hexDecode(std::string_view text)
{
    if (text.size() % 2 != 0)
        return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() / 2);
    for (size_t index = 0; index < text.size(); index += 2) {
        int high = hexDigitValue(text[index]);
        int low = hexDigitValue(text[index + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes.push_back(static_cast<char>(high << 4 | low));
    }
    return bytes;
}

bool isValidUtf8(std::string_view text)
{
    auto bytes = reinterpret_cast<const uint8_t*>(text.data());
    auto length = static_cast<int32_t>(text.size());
    for (int32_t index = 0; index < length;) {
        UChar32 codePoint;
        U8_NEXT(bytes, index, length, codePoint);
        if (codePoint < 0)
            return false;
    }
    return true;
}

}
