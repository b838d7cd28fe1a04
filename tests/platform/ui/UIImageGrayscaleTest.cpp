/*
 * Checks that a grey copy of an image holds the luma of each pixel blended over black, keeps the
 * size and scale, and remembers the image it came from.
 */
#include "platform/ui/Bitmap.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"

#include <gtest/gtest.h>

TEST(UIImageGrayscale, EachPixelBecomesItsLumaOverBlackAtTheSameScale)
{
    Bitmap source(3, 2, RGBA { 255, 255, 255, 255 });
    source.setPixel(0, 0, RGBA { 255, 0, 0, 255 });
    source.setPixel(1, 0, RGBA { 0, 0, 255, 128 });
    source.setPixel(2, 0, RGBA { 0, 0, 0, 0 });
    auto image = UIImage::imageWithData(source.pngData(), 2);
    ASSERT_TRUE(image);
    auto grey = image->grayscaleImage();
    ASSERT_TRUE(grey);
    EXPECT_EQ(grey->size(), image->size());
    EXPECT_EQ(grey->scale(), 2);
    EXPECT_EQ(grey->grayscaleSource(), image);
    EXPECT_FALSE(image->grayscaleSource());
    auto pixels = grey->decodedPixels();
    ASSERT_TRUE(pixels);
    // Red gives 0.299 × 255 ≈ 76. Blue gives 0.114 × 255 ≈ 29, and its alpha of 128 halves that to
    // about 15. The clear pixel turns into opaque black, so no transparency is left.
    const RGBA expected[] = { { 76, 76, 76, 255 }, { 15, 15, 15, 255 }, { 0, 0, 0, 255 }, { 255, 255, 255, 255 } };
    const std::pair<int, int> places[] = { { 0, 0 }, { 1, 0 }, { 2, 0 }, { 1, 1 } };
    for (size_t index = 0; index < 4; ++index)
        EXPECT_EQ(pixels->pixel(places[index].first, places[index].second), expected[index]) << index;
}

TEST(UIImageGrayscale, AColourImageTurnsGreyAndAnEmptyOneGivesNothing)
{
    auto green = UIImage::imageWithColor(UIColor::colorWithRed(0, 1, 0, 1), CGSizeMake(4, 4));
    auto grey = green->grayscaleImage();
    ASSERT_TRUE(grey);
    // Green weighs most: 0.587 × 255 ≈ 150.
    EXPECT_EQ(grey->decodedPixels()->pixel(0, 0), (RGBA { 150, 150, 150, 255 }));
    EXPECT_FALSE(std::make_shared<UIImage>()->grayscaleImage());
}
