/*
 * Decodes small pictures held in memory: damaged ones must give nothing, sound ones their pixels,
 * and an animated GIF its frames as they look once drawn. The constants at the top serve both
 * sides, whole as sound pictures and cut short as damaged ones. PNG and BMP pixels are compared
 * exactly, while JPEG is lossy and goes through decoderNear.
 */
#include "platform/ui/ImageDecoder.h"
#include "platform/testing/HostilePictures.h"
#include "platform/ui/UIImage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Two frames of 4 × 1: four red pixels, then the third alone made blue by a frame of one pixel drawn over the first.
const std::string decoderTwoFrameGif(
    "\x47\x49\x46\x38\x39\x61\x04\x00\x01\x00\x81\x00\x00\xff\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x21\xff\x0b"
    "\x4e\x45\x54\x53\x43\x41\x50\x45\x32\x2e\x30\x03\x01\x00\x00\x00\x21\xf9\x04\x00\x03\x00\x00\x00\x2c\x00\x00\x00"
    "\x00\x04\x00\x01\x00\x00\x08\x06\x00\x01\x08\x04\x10\x10\x00\x21\xf9\x04\x00\x07\x00\x00\x00\x2c\x02\x00\x00\x00"
    "\x01\x00\x01\x00\x81\xff\x00\x00\x00\x00\xff\x00\x00\x00\x00\x00\x00\x08\x04\x00\x03\x04\x04\x00\x3b",
    109);

// 2 × 2, 24 bits, rows from the bottom: (10, 20, 30) but for (250, 240, 230) at the top right.
const std::string decoderSmallBmp(
    "\x42\x4d\x46\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00\x28\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x01\x00"
    "\x18\x00\x00\x00\x00\x00\x10\x00\x00\x00\xc4\x0e\x00\x00\xc4\x0e\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x1e\x14"
    "\x0a\x1e\x14\x0a\x00\x00\x1e\x14\x0a\xe6\xf0\xfa\x00\x00",
    70);

// A JPEG whose scans end before the picture does: libjpeg pads the rest grey and only warns.
std::string decoderCutJpeg()
{
    // The gradient gives every pixel of a row its own red, so the scans have something to store.
    // The largest value, 31 * 8 = 248, still fits a byte.
    Bitmap gradient(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            gradient.setPixel(x, y, { static_cast<uint8_t>(x * 8), static_cast<uint8_t>(y * 8), 90, 255 });
    auto whole = gradient.jpegData(95);
    return whole.substr(0, whole.size() * 2 / 3);
}

// Each colour may be off by 8, but alpha must match exactly. The bytes are widened to int before
// subtracting, so 30 - 34 is -4 and does not wrap round.
bool decoderNear(RGBA found, RGBA wanted)
{
    return std::abs(found.red - wanted.red) <= 8 && std::abs(found.green - wanted.green) <= 8
        && std::abs(found.blue - wanted.blue) <= 8 && found.alpha == wanted.alpha;
}

}

TEST(ImageDecoder, PicturesMadeToHurtTheDecoderDecodeToNothing)
{
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        { "a Huffman table of more than 256 codes", HostilePictures::jpegWithOversizedHuffmanTable() },
        { "an empty image data chunk", HostilePictures::pngWithEmptyImageData() },
        { "a GIF cut inside its first frame", decoderTwoFrameGif.substr(0, 60) },
        { "a BMP whose rows are not there", decoderSmallBmp.substr(0, 60) },
        { "a JPEG cut short", decoderCutJpeg() },
    };
    for (const auto& hostile : cases) {
        SCOPED_TRACE(hostile.what);
        // A builder that returned next to nothing would be refused for the wrong reason; this
        // makes sure that there is a picture to refuse.
        ASSERT_GT(hostile.bytes.size(), 40u);
        // All four ways in must agree, each with its own form of nothing: no bitmap, false, a null
        // image and an empty list of frames.
        EXPECT_FALSE(ImageDecoder::decode(hostile.bytes));
        EXPECT_FALSE(ImageDecoder::decodes(hostile.bytes));
        EXPECT_EQ(UIImage::imageWithData(hostile.bytes), nullptr);
        EXPECT_TRUE(UIImage::framesWithData(hostile.bytes).empty());
    }
}

TEST(ImageDecoder, EachKindDecodesToItsPixels)
{
    Bitmap source(3, 2, RGBA { 200, 30, 30, 255 });
    // One half-transparent pixel shows that colours come back as they were set, not scaled by
    // their alpha: 200 stays 200, not about 100.
    source.setPixel(2, 1, RGBA { 10, 200, 10, 128 });

    auto png = ImageDecoder::decode(source.pngData());
    ASSERT_TRUE(png);
    EXPECT_EQ(png->pixel(0, 0), (RGBA { 200, 30, 30, 255 }));
    EXPECT_EQ(png->pixel(2, 1), (RGBA { 10, 200, 10, 128 }));

    Bitmap opaque(16, 16, RGBA { 200, 30, 30, 255 });
    auto jpeg = ImageDecoder::decode(opaque.jpegData(95));
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->width(), 16);
    // The cast makes a failure print the red value as a number instead of a character.
    EXPECT_TRUE(decoderNear(jpeg->pixel(8, 8), { 200, 30, 30, 255 })) << int(jpeg->pixel(8, 8).red);

    // BMP rows are stored from the bottom up. Read without turning them over, the bright pixel
    // would appear at (1, 1) instead of (1, 0).
    auto bmp = ImageDecoder::decode(decoderSmallBmp);
    ASSERT_TRUE(bmp);
    EXPECT_EQ(bmp->pixel(0, 0), (RGBA { 10, 20, 30, 255 }));
    EXPECT_EQ(bmp->pixel(1, 0), (RGBA { 250, 240, 230, 255 }));
    EXPECT_EQ(bmp->pixel(1, 1), (RGBA { 10, 20, 30, 255 }));

    auto size = ImageDecoder::headerSize(decoderSmallBmp);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 2);
}

TEST(ImageDecoder, AGifsFramesAreDrawnOverOneAnother)
{
    auto frames = ImageDecoder::decodeFrames(decoderTwoFrameGif);
    ASSERT_TRUE(frames);
    // The size is that of the whole picture, although the second frame covers a single pixel of
    // it.
    EXPECT_EQ(frames->size.width, 4);
    EXPECT_EQ(frames->delays, (std::vector<int> { 30, 70 }));

    const RGBA red { 255, 0, 0, 255 };
    const RGBA blue { 0, 0, 255, 255 };
    // Asking for frame 1 gives the picture as it stands after frame 0 and frame 1: the blue pixel
    // is its own, and the red ones on both sides are left from the frame before.
    auto first = ImageDecoder::decode(decoderTwoFrameGif, 0);
    auto second = ImageDecoder::decode(decoderTwoFrameGif, 1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->pixel(2, 0), red);
    EXPECT_EQ(second->pixel(1, 0), red);
    EXPECT_EQ(second->pixel(2, 0), blue);
    EXPECT_EQ(second->pixel(3, 0), red);
    // A frame past the last shows the last.
    EXPECT_EQ(ImageDecoder::decode(decoderTwoFrameGif, 9)->pixel(2, 0), blue);
}
