/*
 * Builds two small malformed pictures in memory by encoding one sound bitmap and splicing bytes
 * into the result. The JPEG maker swaps a single marker segment; the PNG maker walks the chunks
 * and copies them across, emptying those that hold image data. The rest of each picture stays as
 * the encoder wrote it.
 */
#include "platform/testing/HostilePictures.h"

#include "platform/ui/Bitmap.h"

#include <array>
#include <cstdint>

namespace {

Bitmap hostileSource()
{
    Bitmap picture(16, 16, RGBA { 200, 30, 30, 255 });
    for (int i = 0; i < 16; ++i)
        picture.setPixel(i, i, RGBA { 10, 200, 10, 255 });
    return picture;
}

std::uint32_t hostileBigEndian(const std::string& bytes, size_t at)
{
    std::uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

void hostileAppendBigEndian(std::string& bytes, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<char>((value >> shift) & 0xff));
}

// The CRC-32 that ends a PNG chunk, worked out bit by bit from the low end. It covers the chunk's
// type and data but not its length.
std::uint32_t hostileCRC(std::string_view bytes)
{
    std::uint32_t crc = 0xffffffff;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

}

namespace HostilePictures {

std::string jpegWithOversizedHuffmanTable()
{
    auto jpeg = hostileSource().jpegData(90);
    auto table = jpeg.find("\xff\xc4");
    if (table == std::string::npos)
        return {};
    size_t length = (static_cast<unsigned char>(jpeg[table + 2]) << 8) | static_cast<unsigned char>(jpeg[table + 3]);
    // Class 0, id 0; ten codes of 15 bits and 255 of 16.
    std::string body(1, '\0');
    std::array<int, 16> counts {};
    counts[14] = 10;
    counts[15] = 255;
    int total = 0;
    for (int count : counts) {
        body.push_back(static_cast<char>(count));
        total += count;
    }
    for (int i = 0; i < total; ++i)
        body.push_back(static_cast<char>(i % 256));
    std::string segment = "\xff\xc4";
    // The length field counts its own two bytes: a body of 1 + 16 + 265 = 282 bytes gives 284,
    // written as 01 1c.
    segment.push_back(static_cast<char>(((body.size() + 2) >> 8) & 0xff));
    segment.push_back(static_cast<char>((body.size() + 2) & 0xff));
    // The old segment spans its two marker bytes plus `length`, which already counts the length
    // field.
    return jpeg.substr(0, table) + segment + body + jpeg.substr(table + 2 + length);
}

std::string pngWithEmptyImageData()
{
    auto png = hostileSource().pngData();
    std::string out = png.substr(0, 8);
    for (size_t at = 8; at + 12 <= png.size();) {
        auto length = hostileBigEndian(png, at);
        auto type = png.substr(at + 4, 4);
        if (type == "IDAT") {
            hostileAppendBigEndian(out, 0);
            out += "IDAT";
            hostileAppendBigEndian(out, hostileCRC("IDAT"));
        } else {
            // Twelve bytes surround a chunk's data: four each for length, type and CRC.
            out += png.substr(at, 12 + length);
        }
        at += 12 + length;
    }
    return out;
}

}
