/*
 * Exercises images from decoding to display: reading them from data, from files and by name in the
 * bundle, recording drawing into an image context, and playing frames in an image view, with a
 * check of colours at the end. Pictures are generated in memory, and tests that need files write
 * them below the sandbox root. Sizes are chosen to differ between steps, so the size alone tells
 * which file an image was read from. The main bundle is shared by the whole process, so each test
 * that redirects its resource path resets it before finishing.
 */
#include "platform/ui/UIImage.h"
#include "platform/core/Clock.h"
#include "platform/core/NSBundle.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/CGContext.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImageView.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Every channel is 0x80, so tests tell these pictures apart by size and not by content.
std::string pngOfSize(int width, int height)
{
    std::vector<unsigned char> pixels(static_cast<size_t>(width * height * 4), 0x80);
    std::string png;
    // The writer takes a plain function pointer, so the lambda cannot capture; the string travels
    // through `context` instead. Appending keeps the result right however many pieces the data
    // comes in. The last argument is the length of a row in bytes, four per pixel without padding.
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
        },
        &png, width, height, 4, pixels.data(), width * 4);
    return png;
}

// A 1 × 1 GIF of two frames, held 10 and 20 hundredths of a second.
std::string twoFrameGif()
{
    const unsigned char bytes[] = {
        'G',
        'I',
        'F',
        '8',
        '9',
        'a',
        1,
        0,
        1,
        0,
        0x80,
        0,
        0, // Screen 1 × 1, two-colour table.
        0xFF,
        0xFF,
        0xFF,
        0,
        0,
        0, // White, black.
        0x21,
        0xF9,
        4,
        0,
        10,
        0,
        0,
        0, // Frame 1: delay 10.
        0x2C,
        0,
        0,
        0,
        0,
        1,
        0,
        1,
        0,
        0,
        2,
        2,
        0x44,
        0x01,
        0,
        0x21,
        0xF9,
        4,
        0,
        20,
        0,
        0,
        0, // Frame 2: delay 20.
        0x2C,
        0,
        0,
        0,
        0,
        1,
        0,
        1,
        0,
        0,
        2,
        2,
        0x44,
        0x01,
        0,
        0x3B,
    };
    // The length is passed explicitly because the data contains zero bytes, where a plain C string
    // would end.
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// Creates missing folders and overwrites an existing file in place. The stream is a temporary that
// closes at the end of the statement, so the data is written out before the caller's next step.
void writeFile(const std::filesystem::path& path, const std::string& data)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << data;
}

}

TEST(UIImage, DecodesImagesFromData)
{
    auto image = UIImage::imageWithData(pngOfSize(3, 2));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), CGSizeMake(3, 2));
    // Size is in points: 4 × 2 pixels at scale 2 make 2 × 1.
    EXPECT_EQ(UIImage::imageWithData(pngOfSize(4, 2), 2)->size(), CGSizeMake(2, 1));

    auto frames = UIImage::framesWithData(twoFrameGif());
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].image->size(), CGSizeMake(1, 1));
    // Delays are in seconds, so 10 hundredths become 0.1.
    EXPECT_DOUBLE_EQ(frames[0].delay, 0.1);
    EXPECT_DOUBLE_EQ(frames[1].delay, 0.2);
    // Asking for one image from an animation gives a plain image and no error, and a still picture
    // counts as one frame.
    EXPECT_EQ(UIImage::imageWithData(twoFrameGif())->size(), CGSizeMake(1, 1));
    EXPECT_EQ(UIImage::framesWithData(pngOfSize(3, 2)).size(), 1u);

    EXPECT_EQ(UIImage::imageWithData("not an image"), nullptr);
    EXPECT_EQ(UIImage::imageWithData(""), nullptr);
    // The signature and header chunk of a PNG take 8 + 25 = 33 bytes, so 40 bytes keep a whole
    // header but no pixels. The result is an empty list, not a frame with a size and nothing in
    // it.
    EXPECT_TRUE(UIImage::framesWithData(pngOfSize(3, 2).substr(0, 40)).empty());
}

TEST(UIImage, NamedImagesComeFromTheBundle)
{
    auto resources = TestSupport::sandboxRoot() / "resources";
    // Found by its bare name although it lies in the images folder. The @2x suffix sets the scale,
    // so 4 pixels become 2 points.
    writeFile(resources / "images" / "dot@2x.png", pngOfSize(4, 4));
    writeFile(resources / "icon.png", pngOfSize(2, 2));
    writeFile(resources / "icon@2x.png", pngOfSize(6, 6));
    // PNG data under a .jpg name: the content decides how it is decoded, not the extension.
    writeFile(resources / "photo.jpg", pngOfSize(1, 1));
    NSBundle::mainBundle()->setResourcePathForTesting(resources.string());

    auto dot = UIImage::imageNamed("dot");
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->size(), CGSizeMake(2, 2));
    EXPECT_EQ(dot->scale(), 2);
    EXPECT_EQ(dot->name(), "dot");
    // Both icon files exist and the @2x one wins, 6 / 2 = 3 points, also when the name is given
    // with its extension.
    EXPECT_EQ(UIImage::imageNamed("icon")->size(), CGSizeMake(3, 3));
    EXPECT_EQ(UIImage::imageNamed("icon.png")->scale(), 2);
    EXPECT_EQ(UIImage::imageNamed("photo")->size(), CGSizeMake(1, 1));
    EXPECT_EQ(UIImage::imageNamed("missing"), nullptr);
    // This path and the next lead to files that exist, yet both are refused: a name cannot carry a
    // folder.
    EXPECT_EQ(UIImage::imageNamed("../resources/icon"), nullptr);
    EXPECT_EQ(UIImage::imageNamed("images/dot"), nullptr);
    // Later tests in the same process would otherwise go on looking in this test's folder.
    NSBundle::resetForTesting();
}

TEST(UIImage, ANamedImageReadsOnlyItsHeaderAndAFileReadChecksItsPixels)
{
    // A sound header over pixels cut short: the app's own picture keeps its size and draws nothing, while a file
    // read by path (a download, a cache) is refused, also after the name read it first.
    auto resources = TestSupport::sandboxRoot() / "resources";
    auto whole = pngOfSize(8, 8);
    // A PNG closes with a 12-byte end chunk, so cutting 20 bytes also takes the last 8 of the
    // chunk before it, while the header at the front stays whole.
    writeFile(resources / "cut.png", whole.substr(0, whole.size() - 20));
    NSBundle::mainBundle()->setResourcePathForTesting(resources.string());

    auto named = UIImage::imageNamed("cut");
    ASSERT_TRUE(named);
    EXPECT_EQ(named->size(), CGSizeMake(8, 8));
    // The damage shows only here, when the pixels are asked for; the size came from the header
    // alone.
    EXPECT_EQ(named->decodedPixels(), nullptr);
    EXPECT_EQ(UIImage::imageWithContentsOfFile((resources / "cut.png").string()), nullptr);
    // The refusal by path does not spoil the named image, which can still be had.
    EXPECT_EQ(UIImage::imageNamed("cut")->size(), CGSizeMake(8, 8));
    NSBundle::resetForTesting();
}

TEST(UIImage, ANamedImageIsDecodedOnceWhileItsFileStaysTheSame)
{
    auto resources = TestSupport::sandboxRoot() / "resources";
    writeFile(resources / "badge.png", pngOfSize(2, 2));
    NSBundle::mainBundle()->setResourcePathForTesting(resources.string());
    auto first = UIImage::imageNamed("badge");
    ASSERT_TRUE(first);
    // Compares the references, so this demands the same object and not merely an equal picture.
    EXPECT_EQ(UIImage::imageNamed("badge"), first) << "the same file gives the image already decoded";

    writeFile(resources / "badge.png", pngOfSize(12, 10));
    auto changed = UIImage::imageNamed("badge");
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->size(), CGSizeMake(12, 10)) << "a changed file is read again";

    auto other = TestSupport::sandboxRoot() / "other";
    writeFile(other / "badge.png", pngOfSize(5, 5));
    // Same name, different folder: what was kept for the first bundle must not answer for the
    // second.
    NSBundle::mainBundle()->setResourcePathForTesting(other.string());
    EXPECT_EQ(UIImage::imageNamed("badge")->size(), CGSizeMake(5, 5)) << "another bundle has its own";
    NSBundle::resetForTesting();
}

TEST(UIImage, ANamedImageFollowsFilesAddedToAndRemovedFromTheBundle)
{
    auto resources = TestSupport::sandboxRoot() / "resources";
    writeFile(resources / "images" / "keep.png", pngOfSize(2, 2));
    NSBundle::mainBundle()->setResourcePathForTesting(resources.string());
    // Folders untouched for a while, as a bundle is, so that what imageNamed finds in them is kept.
    auto settle = [&] {
        auto past = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
        std::filesystem::last_write_time(resources, past);
        std::filesystem::last_write_time(resources / "images", past);
    };
    settle();
    // Looks up the missing name first, so that a remembered miss would be caught when the file
    // appears.
    EXPECT_EQ(UIImage::imageNamed("late"), nullptr);
    ASSERT_TRUE(UIImage::imageNamed("keep"));

    writeFile(resources / "images" / "late@2x.png", pngOfSize(4, 4));
    auto late = UIImage::imageNamed("late");
    ASSERT_TRUE(late) << "a file added after a miss is found";
    EXPECT_EQ(late->size(), CGSizeMake(2, 2));

    settle();
    // Finds the copy in the images folder once more after settling, so a remembered place is there
    // to be overruled by the next file.
    ASSERT_TRUE(UIImage::imageNamed("late"));
    // Sixteen pixels at @2x are 8 points, against 2 for the copy in the images folder, so the size
    // shows which folder won.
    writeFile(resources / "late@2x.png", pngOfSize(16, 16));
    EXPECT_EQ(UIImage::imageNamed("late")->size(), CGSizeMake(8, 8)) << "a file added in the folder looked in first";

    settle();
    // Both copies have to go, or the lookup would fall back to the one that is left.
    std::filesystem::remove(resources / "late@2x.png");
    std::filesystem::remove(resources / "images" / "late@2x.png");
    EXPECT_EQ(UIImage::imageNamed("late"), nullptr) << "removed files are not found";
    EXPECT_TRUE(UIImage::imageNamed("keep"));
    NSBundle::resetForTesting();
}

TEST(UIImage, ANamedImageInAWatchedBundleFollowsItsFile)
{
    // Both folders exist, so changes are noticed rather than stamped.
    auto resources = TestSupport::sandboxRoot() / "resources";
    writeFile(resources / "images" / "badge.png", pngOfSize(2, 2));
    // Set only after the files are written, so both folders are there when the bundle is pointed
    // at them.
    NSBundle::mainBundle()->setResourcePathForTesting(resources.string());
    auto first = UIImage::imageNamed("badge");
    ASSERT_TRUE(first);
    EXPECT_EQ(UIImage::imageNamed("badge"), first);

    writeFile(resources / "images" / "badge.png", pngOfSize(4, 4));
    EXPECT_EQ(UIImage::imageNamed("badge")->size(), CGSizeMake(4, 4)) << "written in place";
    auto replacement = resources / "badge.tmp";
    writeFile(replacement, pngOfSize(6, 6));
    // A rename puts a different file under the old name instead of rewriting the old one, and the
    // change starts in one folder and ends in the other.
    std::filesystem::rename(replacement, resources / "images" / "badge.png");
    EXPECT_EQ(UIImage::imageNamed("badge")->size(), CGSizeMake(6, 6)) << "replaced from the other folder";
    // Eight pixels at @2x are 4 points, so this differs from the 6 × 6 file that answered just
    // before.
    writeFile(resources / "badge@2x.png", pngOfSize(8, 8));
    EXPECT_EQ(UIImage::imageNamed("badge")->size(), CGSizeMake(4, 4)) << "a file added where imageNamed looks first";

    std::filesystem::remove_all(resources);
    EXPECT_EQ(UIImage::imageNamed("badge"), nullptr) << "the bundle removed";
    // Writing the file also creates both folders anew, so a lookup tied to the removed ones would
    // miss it.
    writeFile(resources / "images" / "badge.png", pngOfSize(10, 10));
    ASSERT_TRUE(UIImage::imageNamed("badge"));
    EXPECT_EQ(UIImage::imageNamed("badge")->size(), CGSizeMake(10, 10)) << "and made again";
    NSBundle::resetForTesting();
}

TEST(UIImage, AnImageReadFromAFileFollowsTheFile)
{
    auto path = TestSupport::sandboxRoot() / "pictures" / "star.png";
    writeFile(path, pngOfSize(2, 2));
    auto first = UIImage::imageWithContentsOfFile(path.string());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size(), CGSizeMake(2, 2));
    auto again = UIImage::imageWithContentsOfFile(path.string());
    ASSERT_TRUE(again);
    // Unlike a named image, a file read by path gives a new object each time, even when the file
    // has not changed.
    EXPECT_NE(again, first) << "every read gives an image of its own";
    EXPECT_EQ(again->size(), CGSizeMake(2, 2));

    writeFile(path, pngOfSize(3, 3));
    EXPECT_EQ(UIImage::imageWithContentsOfFile(path.string())->size(), CGSizeMake(3, 3)) << "written in place";
    auto replacement = path.parent_path() / "star.tmp";
    writeFile(replacement, pngOfSize(3, 4));
    std::filesystem::rename(replacement, path);
    EXPECT_EQ(UIImage::imageWithContentsOfFile(path.string())->size(), CGSizeMake(3, 4)) << "replaced by another file";
    // Content that no longer decodes gives null and not the picture read earlier; the same holds
    // once the file is gone.
    writeFile(path, "not an image");
    EXPECT_EQ(UIImage::imageWithContentsOfFile(path.string()), nullptr);
    std::filesystem::remove(path);
    EXPECT_EQ(UIImage::imageWithContentsOfFile(path.string()), nullptr);
}

TEST(UIImage, CapsColoursAndSnapshots)
{
    auto image = UIImage::imageWithData(pngOfSize(30, 20));
    auto stretched = image->stretchableImageWithLeftCapWidth(10, 5);
    // The caps leave a single point to stretch in each direction: 30 - 10 - 1 = 19 on the right
    // and 20 - 5 - 1 = 14 at the bottom. The insets run top, left, bottom, right, while the call
    // takes left before top.
    EXPECT_EQ(stretched->capInsets(), UIEdgeInsetsMake(5, 10, 14, 19));
    EXPECT_EQ(stretched->leftCapWidth(), 10);
    EXPECT_EQ(stretched->resizingMode(), UIImageResizingMode::Stretch);
    EXPECT_EQ(
        image->resizableImageWithCapInsets(UIEdgeInsetsMake(1, 2, 3, 4))->capInsets(), UIEdgeInsetsMake(1, 2, 3, 4));

    auto red = UIImage::imageWithColor(UIColor::redColor(), { 5, 5 });
    EXPECT_EQ(red->size(), CGSizeMake(5, 5));
    EXPECT_TRUE(sameColor(red->fillColor(), UIColor::colorWithRed(1, 0, 0, 1)));

    auto view = std::make_shared<UIView>();
    view->initWithFrame(CGRectMake(0, 0, 320, 100));
    auto snapshot = UIImage::snapshotOfView(*view);
    EXPECT_EQ(snapshot->size(), CGSizeMake(320, 100));
    // The snapshot refers to the very view it was taken of.
    EXPECT_EQ(snapshot->snapshotView(), view);
}

namespace {

// Fills the same small rectangle in its own coordinates, so any offset in the recorded drawing
// comes from where the view lies.
class FilledView : public UIView {
public:
    void drawRect(const CGRect&) override { UIRectFill(CGRectMake(1, 2, 3, 4)); }
};

}

TEST(UIImage, AnImageContextKeepsTheLayerTreesDrawingWhereEachViewLies)
{
    auto root = std::make_shared<FilledView>();
    root->initWithFrame(CGRectMake(50, 50, 200, 100));
    auto child = std::make_shared<FilledView>();
    child->initWithFrame(CGRectMake(10, 20, 30, 30));
    root->addSubview(child);
    auto picture = std::make_shared<UIImageView>();
    picture->initWithFrame(CGRectMake(100, 0, 8, 8));
    picture->setImage(UIImage::imageWithColor(UIColor::redColor()));
    root->addSubview(picture);
    auto hidden = std::make_shared<FilledView>();
    hidden->initWithFrame(CGRectMake(0, 0, 10, 10));
    hidden->setHidden(true);
    root->addSubview(hidden);

    // Without an open context there is no image to get. For the same reason the image must be
    // taken before the context is ended below.
    EXPECT_FALSE(UIGraphicsGetImageFromCurrentImageContext());
    UIGraphicsBeginImageContextWithOptions(root->bounds().size, true, 3);
    root->layer()->renderInContext(UIGraphicsGetCurrentContext());
    auto image = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    EXPECT_FALSE(UIGraphicsGetCurrentContext());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), CGSizeMake(200, 100));
    EXPECT_EQ(image->scale(), 3);
    std::vector<std::string> drawn;
    for (auto& command : image->drawRecord())
        if (command.kind == CGDrawCommand::Kind::FillRect || command.kind == CGDrawCommand::Kind::DrawImage)
            drawn.push_back(command.description());
    // One entry each for the root, the child and the picture; the hidden view leaves none.
    ASSERT_EQ(drawn.size(), 3u);
    // The root draws at {1, 2} although its frame starts at (50, 50), because rendering starts
    // from its own bounds. The child at (10, 20) adds its origin, giving {11, 22}, and the picture
    // appears at its frame.
    EXPECT_NE(drawn[0].find("{{1, 2}, {3, 4}}"), std::string::npos) << drawn[0];
    EXPECT_NE(drawn[1].find("{{11, 22}, {3, 4}}"), std::string::npos) << drawn[1];
    EXPECT_NE(drawn[2].find("{{100, 0}, {8, 8}}"), std::string::npos) << drawn[2];
    // Later drawing does not change the picture taken.
    child->setFrame(CGRectMake(0, 0, 30, 30));
    EXPECT_EQ(image->drawRecord().size(), 3u);
}

TEST(UIImage, ImageViewsPlayFramesOnTheClock)
{
    std::vector<Ref<UIImage>> frames;
    for (int i = 0; i < 3; ++i)
        frames.push_back(UIImage::imageWithColor(UIColor::colorWithWhite(i / 2.0, 1)));
    auto still = UIImage::imageWithData(pngOfSize(8, 6));
    auto view = std::make_shared<UIImageView>();
    view->initWithImage(still);
    // The view takes its frame from the image, at the origin.
    EXPECT_EQ(view->frame(), CGRectMake(0, 0, 8, 6));
    EXPECT_FALSE(view->userInteractionEnabled);

    view->animationImages = frames;
    // The duration covers the whole round: three frames in 0.3 seconds are 0.1 each, so 0.15 falls
    // in the second frame.
    view->animationDuration = 0.3;
    view->animationRepeatCount = 1;
    view->startAnimating();
    EXPECT_EQ(view->displayedImage(), frames[0]);
    Clock::advance(0.15);
    EXPECT_EQ(view->displayedImage(), frames[1]);
    // At 0.35 seconds the single round is over, so the animation has stopped by itself and the
    // still image returns.
    Clock::advance(0.2);
    EXPECT_FALSE(view->isAnimating());
    EXPECT_EQ(view->displayedImage(), still);
}

TEST(UIColor, ComponentsEqualityAndPatterns)
{
    auto red = UIColor::colorWithRed(239 / 255.0, 48 / 255.0, 48 / 255.0, 1);
    EXPECT_TRUE(sameColor(red, UIColor::colorWithRed(239 / 255.0, 48 / 255.0, 48 / 255.0, 1)));
    // One step of 255 in a single channel is enough to make two colours differ.
    EXPECT_FALSE(sameColor(red, UIColor::colorWithRed(238 / 255.0, 48 / 255.0, 48 / 255.0, 1)));
    EXPECT_FALSE(sameColor(red, nullptr));
    // Two missing colours count as the same, but a missing one never equals a real one, as the
    // line above shows.
    EXPECT_TRUE(sameColor(nullptr, nullptr));
    EXPECT_TRUE(sameColor(UIColor::grayColor(), UIColor::colorWithWhite(0.5, 1)));

    double alpha = 0;
    auto faded = UIColor::blackColor()->colorWithAlphaComponent(0.4);
    // Components the caller does not want may be null; the result says whether the colour has
    // components at all.
    ASSERT_TRUE(faded->getRed(nullptr, nullptr, nullptr, &alpha));
    EXPECT_DOUBLE_EQ(alpha, 0.4);

    auto pattern = UIColor::colorWithPatternImage(UIImage::imageWithColor(UIColor::redColor()));
    // A pattern has no single red, green and blue, so the call reports failure.
    EXPECT_FALSE(pattern->getRed(nullptr, nullptr, nullptr, &alpha));
    EXPECT_TRUE(pattern->patternImage());
}
