/*
 * Checks images down to single pixels (canvas, scaling, encoding, cropping), then the parts that
 * hand pictures over: photo library, picker and crop view, with the notification permission at the
 * end. Test pictures are mostly single-coloured ones from filledImage, and results are read back
 * through ImagePixels::pixelsOf. Permissions and the camera flag are set on the shared
 * DeviceProfile, and saved pictures gather in the shared PhotoLibrary. The fixture resets both
 * after each test, so a new test that changes either should use it too.
 */
#include "platform/ui/ImagePixels.h"

#include "platform/core/DeviceProfile.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/ImageCropViewController.h"
#include "platform/ui/PhotoLibrary.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImagePickerController.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <tuple>
#include <vector>

namespace {

Ref<UIImage> filledImage(int width, int height, RGBA colour)
{
    return UIImage::imageWithBitmap(std::make_shared<Bitmap>(width, height, colour));
}

// The pixels of encoded bytes, through the same decoder every image uses.
Bitmap decoded(const std::string& bytes)
{
    auto image = UIImage::imageWithData(bytes);
    // Bytes that do not decode give an empty bitmap, so the null image is never dereferenced.
    return image ? ImagePixels::pixelsOf(*image) : Bitmap();
}

class ImagePixelsTest : public testing::Test {
protected:
    // GoogleTest runs this even when an ASSERT leaves the test early, which a reset at the end of
    // the test body would miss.
    void TearDown() override
    {
        DeviceProfile::resetForTesting();
        PhotoLibrary::resetForTesting();
    }
};

}

TEST_F(ImagePixelsTest, AnImageOnACanvasKeepsBothAndScalesToExactPixels)
{
    // A 3000 × 2000 picture centred on a square of black at 5 %: bands of 500 above and below.
    auto picture = filledImage(3000, 2000, { 200, 40, 40, 255 });
    auto square = ImagePixels::imageOnCanvas(
        UIColor::colorWithRed(0, 0, 0, 0.05), CGSizeMake(3000, 3000), *picture, CGRectMake(0, 500, 3000, 2000));
    ASSERT_TRUE(square);
    EXPECT_EQ(square->size(), CGSizeMake(3000, 3000));
    auto pixels = ImagePixels::pixelsOf(*square);
    // An alpha of 0.05 is 12.75 out of 255 and is rounded to 13.
    EXPECT_EQ(pixels.pixel(1500, 250), (RGBA { 0, 0, 0, 13 }));
    // The rows on both sides of each border are read: 499 and 500 above, 2499 and 2500 below. A
    // picture placed one row off would fail.
    EXPECT_EQ(pixels.pixel(1500, 499), (RGBA { 0, 0, 0, 13 }));
    EXPECT_EQ(pixels.pixel(0, 500), (RGBA { 200, 40, 40, 255 }));
    EXPECT_EQ(pixels.pixel(2999, 2499), (RGBA { 200, 40, 40, 255 }));
    EXPECT_EQ(pixels.pixel(1500, 2500), (RGBA { 0, 0, 0, 13 }));

    // At scale 1 a size of 160 means 160 pixels. The picture then covers rows 27 to 133 or so (500
    // * 160 / 3000 = 26.7), which puts row 80 inside it and row 5 in the upper band.
    auto scaled = square->imageDrawnInSize(CGSizeMake(160, 160), 1);
    auto small = ImagePixels::pixelsOf(*scaled);
    ASSERT_EQ(small.width(), 160);
    ASSERT_EQ(small.height(), 160);
    EXPECT_EQ(small.pixel(80, 80), (RGBA { 200, 40, 40, 255 }));
    // The band's alpha was 13; the limit of 20 leaves room for resampling but not for the opaque
    // picture.
    EXPECT_LT(small.pixel(80, 5).alpha, 20);
}

TEST_F(ImagePixelsTest, JPEGQualityIsClampedAndBothEncodingsDecode)
{
    auto picture = filledImage(64, 48, { 10, 120, 230, 255 });
    auto best = UIImageJPEGRepresentation(*picture, 1.0);
    ASSERT_FALSE(best.empty());
    // A JPEG file starts with FF D8. The casts are needed because char may be signed, and 0xFF
    // would then compare as -1.
    EXPECT_EQ(static_cast<unsigned char>(best[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(best[1]), 0xD8);
    // Quality × 100, clamped to 1 … 100: 0 and below give the same file as 0.01, above 1 the same as 1.
    EXPECT_EQ(UIImageJPEGRepresentation(*picture, -3), UIImageJPEGRepresentation(*picture, 0.01));
    EXPECT_EQ(UIImageJPEGRepresentation(*picture, 7), best);
    EXPECT_LT(UIImageJPEGRepresentation(*picture, 0.05).size(), best.size());
    auto jpeg = decoded(best);
    ASSERT_EQ(jpeg.width(), 64);
    // JPEG may shift a colour slightly, hence the margin of 4; the PNG below has to match exactly.
    EXPECT_NEAR(jpeg.pixel(30, 20).blue, 230, 4);

    auto png = decoded(UIImagePNGRepresentation(*picture));
    EXPECT_EQ(png.pixel(63, 47), (RGBA { 10, 120, 230, 255 }));
    // A colour has pixels too; an image of nothing has none.
    EXPECT_EQ(decoded(UIImagePNGRepresentation(*UIImage::imageWithColor(UIColor::redColor(), { 2, 2 }))).pixel(1, 1),
        (RGBA { 255, 0, 0, 255 }));
    EXPECT_TRUE(UIImagePNGRepresentation(UIImage()).empty());
}

TEST_F(ImagePixelsTest, CroppingCutsToThePicture)
{
    auto picture = std::make_shared<Bitmap>(10, 10, RGBA { 0, 0, 0, 255 });
    // The white pixel marks a place: cropping from x = 5 moves it from (7, 2) to (2, 2).
    picture->setPixel(7, 2, { 255, 255, 255, 255 });
    auto image = UIImage::imageWithBitmap(picture);
    // The rectangle asks for x 5 to 25, but the picture ends at 10, so 5 × 4 pixels remain.
    auto part = ImagePixels::croppedImage(*image, CGRectMake(5, 0, 20, 4));
    ASSERT_TRUE(part);
    EXPECT_EQ(part->size(), CGSizeMake(5, 4));
    EXPECT_EQ(ImagePixels::pixelsOf(*part).pixel(2, 2), (RGBA { 255, 255, 255, 255 }));
    // Starting at x = 12 lies wholly outside, and there is no image at all rather than an empty
    // one.
    EXPECT_FALSE(ImagePixels::croppedImage(*image, CGRectMake(12, 0, 3, 3)));
}

TEST_F(ImagePixelsTest, PhotoLibraryServesItsFixturesAndSavesOnlyWithAccess)
{
    auto& library = PhotoLibrary::shared();
    auto albums = library.albums();
    ASSERT_EQ(albums.size(), 1u);
    // The album holds one asset more than the photo count: the video, which comes last.
    ASSERT_EQ(albums[0].assets.size(), static_cast<size_t>(PhotoLibrary::fixturePhotoCount) + 1);
    EXPECT_TRUE(albums[0].assets.back().isVideo);
    // Ids count from 1 while the list counts from 0, so the asset at index 1 has id 2.
    auto url = albums[0].assets[1].url;
    EXPECT_EQ(url, "assets-library://asset/asset.JPG?id=2&ext=JPG");
    EXPECT_EQ(library.fullResolutionImage(url)->size(), CGSizeMake(1200, 900));
    // Fitted into the screen's 640 pixels.
    EXPECT_EQ(library.fullScreenImage(url)->size(), CGSizeMake(640, 480));
    // The thumbnail is square although the photo is 4:3.
    EXPECT_EQ(library.thumbnail(url)->size(), CGSizeMake(150, 150));
    // An id past the end, an id that is no number and a URL of another kind all give no image.
    for (auto* unknown : { "assets-library://asset/asset.JPG?id=99&ext=JPG", "assets-library://asset/asset.JPG?id=x",
             "file:///etc/passwd" })
        EXPECT_FALSE(library.fullScreenImage(unknown)) << unknown;

    auto picture = filledImage(4, 4, { 1, 2, 3, 255 });
    for (auto state : { PermissionState::NotDetermined, PermissionState::Denied, PermissionState::Restricted }) {
        DeviceProfile::shared().photosPermission = state;
        UIImageWriteToSavedPhotosAlbum(picture);
    }
    EXPECT_TRUE(library.savedImages().empty());
    DeviceProfile::shared().photosPermission = PermissionState::Authorized;
    UIImageWriteToSavedPhotosAlbum(picture);
    // Exactly one picture is there: the three refused saves were not held back and added once
    // access was given.
    EXPECT_EQ(library.savedImages(), (std::vector<Ref<UIImage>> { picture }));
}

namespace {

// Listens to the picker and the crop view at once. A new pick or crop replaces the last one, while
// cancels are appended to one log, so their order can be checked across both.
struct RecordingPickerDelegate : UIImagePickerControllerDelegate, ImageCropViewControllerDelegate {
    void imagePickerControllerDidFinishPickingMediaWithInfo(
        UIImagePickerController&, const UIImagePickerInfo& picked) override
    {
        info = picked;
    }
    void imagePickerControllerDidCancel(UIImagePickerController&) override { log.push_back("picker cancel"); }
    void imageCropViewControllerDidCropImage(
        ImageCropViewController&, const Ref<UIImage>& image, const CGRect&) override
    {
        cropped = image;
    }
    void imageCropViewControllerDidCancelCrop(ImageCropViewController&) override { log.push_back("crop cancel"); }

    UIImagePickerInfo info;
    Ref<UIImage> cropped;
    std::vector<std::string> log;
};

}

TEST_F(ImagePixelsTest, PickerTakesPicksAndCancelsAndTheCropViewCrops)
{
    auto listener = std::make_shared<RecordingPickerDelegate>();
    auto picker = std::make_shared<UIImagePickerController>();
    picker->delegate = listener;
    picker->sourceType = UIImagePickerControllerSourceType::Camera;
    // Without a camera that one source is unavailable, and takePicture returns false although the
    // picker is already set to it.
    DeviceProfile::shared().hasCamera = false;
    EXPECT_FALSE(UIImagePickerController::isSourceTypeAvailable(UIImagePickerControllerSourceType::Camera));
    EXPECT_TRUE(UIImagePickerController::isSourceTypeAvailable(UIImagePickerControllerSourceType::PhotoLibrary));
    EXPECT_FALSE(picker->takePicture());
    DeviceProfile::shared().hasCamera = true;
    ASSERT_TRUE(picker->takePicture());
    auto original = listener->info[UIImagePickerControllerOriginalImage].objectAs<UIImage>();
    ASSERT_TRUE(original);
    EXPECT_EQ(original->size(), CGSizeMake(1500, 1000));
    // Editing has not been allowed yet, so the info must have no entry for an edited image.
    EXPECT_FALSE(listener->info.count(UIImagePickerControllerEditedImage));

    picker->sourceType = UIImagePickerControllerSourceType::PhotoLibrary;
    picker->allowsEditing = true;
    // Valid indexes end at the count minus one. In the album the next place belongs to the video,
    // which is not a photo to pick.
    EXPECT_FALSE(picker->pickPhotoAtIndex(PhotoLibrary::fixturePhotoCount));
    ASSERT_TRUE(picker->pickPhotoAtIndex(2));
    auto* reference = listener->info[UIImagePickerControllerReferenceURL].json();
    ASSERT_TRUE(reference);
    EXPECT_EQ(*reference, "assets-library://asset/asset.JPG?id=3&ext=JPG");
    // With editing allowed, a square edited image comes along with the pick.
    EXPECT_EQ(listener->info[UIImagePickerControllerEditedImage].objectAs<UIImage>()->size(), CGSizeMake(900, 900));
    picker->cancel();

    auto crop = std::make_shared<ImageCropViewController>();
    crop->initWithImage(original);
    crop->delegate = listener;
    // A crop that is merely confirmed keeps everything, since the rectangle starts as the whole
    // picture.
    EXPECT_EQ(crop->cropRect, CGRectMake(0, 0, 1500, 1000));
    crop->cropRect = CGRectMake(100, 0, 1000, 1000);
    // The delegate is called before crop() returns, so the result can be checked on the next line.
    crop->crop();
    ASSERT_TRUE(listener->cropped);
    EXPECT_EQ(listener->cropped->size(), CGSizeMake(1000, 1000));
    crop->cancel();
    EXPECT_EQ(listener->log, (std::vector<std::string> { "picker cancel", "crop cancel" }));
}

// A square crop (an avatar) starts on the picture's middle square, landscape or portrait, and its frame is drawn there
// over the fitted picture: what 选取 keeps is what the frame holds.
TEST_F(ImagePixelsTest, ASquareCropStartsOnThePicturesMiddleSquareAndDrawsItsFrame)
{
    // The square takes the shorter side and is centred along the longer: (1500 - 1000) / 2 = 250
    // across for the landscape picture, (900 - 600) / 2 = 150 down for the portrait one.
    for (auto [width, height, expected] : { std::tuple { 1500, 1000, CGRectMake(250, 0, 1000, 1000) },
             std::tuple { 600, 900, CGRectMake(0, 150, 600, 600) } }) {
        auto crop = std::make_shared<ImageCropViewController>();
        crop->initWithSquareOf(filledImage(width, height, RGBA { 200, 0, 0, 255 }));
        EXPECT_EQ(crop->cropRect, expected);
        auto root = crop->view();
        std::vector<CGRect> frames;
        // The crop frame is recognised by its border. Giving another direct subview of this view a
        // border would break the count below.
        for (auto& subview : root->subviews())
            if (subview->layer()->borderWidth > 0)
                frames.push_back(subview->frame());
        ASSERT_EQ(frames.size(), 1u);
        // Half a point is allowed for fractions left by fitting the picture to the view.
        EXPECT_NEAR(frames[0].size.width, frames[0].size.height, 0.5);
    }
}

TEST_F(ImagePixelsTest, PushFactsFollowTheNotificationPermission)
{
    auto application = UIApplication::sharedApplication();
    // The same application object is asked throughout and nothing registers in between: its
    // answers follow the permission as it stands at each call.
    for (auto state : { PermissionState::NotDetermined, PermissionState::Denied }) {
        DeviceProfile::shared().notificationPermission = state;
        EXPECT_FALSE(application->isRegisteredForRemoteNotifications());
        EXPECT_EQ(application->enabledRemoteNotificationTypes(), 0u);
    }
    DeviceProfile::shared().notificationPermission = PermissionState::Authorized;
    EXPECT_TRUE(application->isRegisteredForRemoteNotifications());
    EXPECT_EQ(application->enabledRemoteNotificationTypes(), 7u);
}
