/*
 * Exercises photo picking from end to end: camera files on disk, the asset library, the album
 * list, the upload grid with its limit, the avatar grid and the upload slot. Most tests open a
 * picker over a root navigation controller, call settle so that library answers and transitions
 * finish, and then inspect the controller on top of the stack. The photo library, device
 * permission and application delegate are shared by the whole process, so the fixture sets them up
 * before each test. Camera files lie outside that reset, and tests that write them delete them
 * themselves.
 */
#include "src/ShareModule/TLFAddPhotoImgv.h"
#include "src/ShareModule/TLFAlbumLibraryVC.h"
#include "src/ShareModule/TLFAlbumListVC.h"
#include "src/ShareModule/TLFAlbumPhotoTool.h"
#include "src/ShareModule/TLFAssetGroupVC.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Clock.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/NSFileManager.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/ALAssetsLibrary.h"
#include "platform/ui/ImageCropViewController.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/PhotoLibrary.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIGestureRecognizer.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImagePickerController.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>

// The clock stands still in a test, as when two photos are taken within one hundredth of a second: both keep
// their own file until the camera folder is emptied.
TEST(PhotoPickerTest, TwoCameraPhotosOfOneMomentKeepTheirOwnFiles)
{
    auto first = TLFAlbumPhotoTool::saveCaptureImage(std::string("first"));
    auto second = TLFAlbumPhotoTool::saveCaptureImage(std::string("second"));
    ASSERT_TRUE(first && second);
    // With the clock standing still, a file name made from the time alone would be the same twice,
    // and the second save would overwrite the first.
    EXPECT_NE(*first, *second);
    EXPECT_EQ(FileIO::readFile(*first), "first");
    EXPECT_EQ(FileIO::readFile(*second), "second");
    // rfind with start position 0 can match only at the beginning, so this is a prefix test: the
    // file lies inside the capture folder.
    EXPECT_EQ(first->rfind(TLFAlbumPhotoTool::captureFolderPath() + "/", 0), 0u);

    TLFAlbumPhotoTool::deleteCaptureImage();
    auto& files = *NSFileManager::defaultManager();
    EXPECT_FALSE(files.fileExistsAtPath(*first));
    EXPECT_FALSE(files.fileExistsAtPath(*second));
    // Emptying removes the files but leaves the folder itself in place.
    EXPECT_TRUE(files.fileExistsAtPath(TLFAlbumPhotoTool::captureFolderPath()));
}

namespace {

// Stores every answer as its own entry, so a test can tell one delivery of three photos from three
// deliveries of one.
class Chosen final : public NSObject, public TLDSelectPhoto {
    TULO_OBJECT(Chosen, NSObject)
public:
    void didSelectedPhoto(const std::vector<Ref<TLMPhotoCotent>>& photos) override { results.push_back(photos); }
    std::vector<std::vector<Ref<TLMPhotoCotent>>> results;
};

// The toasts of a screen go to the application delegate's window.
class PickerAppDelegate : public UIApplicationDelegate {
public:
    Ref<UIWindow> window() const override { return appWindow; }
    Ref<UIWindow> appWindow;
};

// Gives each picker test a fresh library, granted photo access and a visible window whose root can
// present controllers. The members own the delegate and the chosen-photo receiver for the length
// of the test.
class PickersTest : public testing::Test {
protected:
    void SetUp() override
    {
        PhotoLibrary::resetForTesting();
        // Set every time because a test may leave access denied, as the library test does at its
        // end.
        DeviceProfile::shared().photosPermission = PermissionState::Authorized;
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        root = std::make_shared<UIViewController>();
        auto navigation = std::make_shared<UINavigationController>();
        navigation->initWithRootViewController(root);
        window->setRootViewController(navigation);
        appDelegate->appWindow = window;
        UIApplication::sharedApplication()->setDelegate(appDelegate);
    }
    void TearDown() override
    {
        // Detached before the fixture's members are destroyed, so the application is not left with
        // this test's delegate.
        UIApplication::sharedApplication()->setDelegate(nullptr);
        window->setHidden(true);
        PhotoLibrary::resetForTesting();
    }
    // Lets the library's answers arrive.
    static void settle()
    {
        // Advances 2.5 s in five steps instead of one jump, so work that an earlier answer
        // schedules gets its turn in a later step. Transitions are completed last, once those
        // answers have had the chance to start them.
        for (int turn = 0; turn < 5; ++turn)
            Clock::advance(0.5);
        UIViewController::finishTransitionsInFlight();
    }

    // Presents the album list as the upload flow does and returns its navigation stack. The mode,
    // limit and receiver are set before the list enters the stack, so they are in place when its
    // view loads. With the default camera roll name the stack ends on the photo grid; with another
    // name it stays on the list. The receiver is passed weakly and lives in the fixture.
    Ref<UINavigationController> openUploadPicker(long long limit)
    {
        auto albums = std::make_shared<TLFAlbumListVC>();
        albums->enterMode = 2;
        albums->intLeftCont = limit;
        albums->delegateOfSelectPhoto = WeakRef<TLDSelectPhoto>(chosen);
        auto stack = std::make_shared<SBNavigationController>();
        stack->initWithRootViewController(albums);
        root->navigationController()->presentViewController(stack, true);
        settle();
        return stack;
    }

    Ref<UIWindow> window;
    Ref<UIViewController> root;
    Ref<Chosen> chosen = std::make_shared<Chosen>();
    std::shared_ptr<PickerAppDelegate> appDelegate = std::make_shared<PickerAppDelegate>();
};

// Keeps the order of the photos, which is what the comparison of the returned choice relies on.
template <class T> std::vector<std::string> urlsOf(const std::vector<Ref<T>>& photos)
{
    std::vector<std::string> urls;
    for (auto& photo : photos)
        urls.push_back(photo->strUrlPhoto);
    return urls;
}

}

TEST_F(PickersTest, TheLibraryListsGroupsByTypeAndFiltersItsAssets)
{
    auto library = std::make_shared<ALAssetsLibrary>();
    std::vector<std::string> groups;
    Ref<ALAssetsGroup> roll;
    // The blocks capture locals by reference and the answers come later, so settle has to run
    // while those locals still exist. A null group marks the end of an enumeration.
    library->enumerateGroupsWithTypes(
        ALAssetsGroupAll,
        [&](const Ref<ALAssetsGroup>& group, bool&) {
            groups.push_back(group ? group->valueForProperty(ALAssetsGroupPropertyName) : "nil");
            // Keeps the first real group; the closing null call leaves it untouched.
            roll = roll ? roll : group;
        },
        nullptr);
    library->enumerateGroupsWithTypes(
        ALAssetsGroupAlbum | ALAssetsGroupFaces,
        [&](const Ref<ALAssetsGroup>& group, bool&) { groups.push_back(group ? "other" : "nil"); }, nullptr);
    settle();
    // The first request yields the camera roll and its closing null. The second matches no group
    // and yields the closing null alone.
    EXPECT_EQ(groups, (std::vector<std::string> { "相机胶卷", "nil", "nil" }));
    ASSERT_TRUE(roll);
    std::vector<long> counts;
    for (auto filter : { ALAssetsFilter::AllAssets, ALAssetsFilter::AllPhotos, ALAssetsFilter::AllVideos }) {
        roll->setAssetsFilter(filter);
        counts.push_back(roll->numberOfAssets());
    }
    // Six photos and one video make seven. The loop leaves the video filter set, and the walk
    // below depends on that.
    EXPECT_EQ(counts, (std::vector<long> { 7, 6, 1 }));
    std::vector<std::string> walk;
    roll->enumerateAssetsUsingBlock([&](const Ref<ALAsset>& asset, size_t index, bool&) {
        walk.push_back(asset ? asset->valueForProperty(ALAssetPropertyType) : index == NSNotFound ? "end" : "?");
    });
    // One video passes the filter, then a null asset with index NSNotFound closes the walk.
    EXPECT_EQ(walk, (std::vector<std::string> { ALAssetTypeVideo, "end" }));

    // An unknown group or asset is not an error: the result block is called with null, once for
    // each of the two requests.
    int nils = 0;
    library->groupForURL(
        "assets-library://group/?id=gone", [&](const Ref<ALAssetsGroup>& group) { nils += !group; }, nullptr);
    library->assetForURL(
        "assets-library://asset/asset.JPG?id=99&ext=JPG", [&](const Ref<ALAsset>& asset) { nils += !asset; }, nullptr);
    settle();
    EXPECT_EQ(nils, 2);

    // With access denied, the same library object answers through the failure block, once, and
    // never calls the group block.
    DeviceProfile::shared().photosPermission = PermissionState::Denied;
    int refusals = 0;
    library->enumerateGroupsWithTypes(
        ALAssetsGroupAll, [&](const Ref<ALAssetsGroup>&, bool&) { ADD_FAILURE(); }, [&](const Error&) { ++refusals; });
    settle();
    EXPECT_EQ(refusals, 1);
}

TEST_F(PickersTest, TheToolReadsFilesAndAnswersEmptyTextAsAsked)
{
    int successes = 0;
    int failures = 0;
    // Empty text is treated differently by the two requests: the thumbnail request calls neither
    // block, while the full-screen one calls its failure block.
    TLFAlbumPhotoTool::thumbnailImgForUrl(
        "", [&](const Ref<UIImage>&) { ++successes; }, [&] { ++failures; });
    TLFAlbumPhotoTool::fullScreenImgForUrl(
        "", [&](const Ref<UIImage>&) { ++successes; }, [&] { ++failures; });
    settle();
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(failures, 1) << "only the full-screen request fails, once";

    // A round trip through the disk: the saved path goes back in as the address, and the image
    // must return with its 30 x 20 size.
    auto path = TLFAlbumPhotoTool::saveCaptureImage(UIImage::imageWithColor(UIColor::redColor(), CGSizeMake(30, 20)));
    ASSERT_TRUE(path);
    Ref<UIImage> read;
    TLFAlbumPhotoTool::fullScreenImgForUrl(
        *path, [&](const Ref<UIImage>& image) { read = image; }, nullptr);
    // Whatever its form, a text without the library's scheme is a file path.
    TLFAlbumPhotoTool::thumbnailImgForUrl(
        "library/nothing.png", [&](const Ref<UIImage>&) { ++successes; }, [&] { ++failures; });
    settle();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size(), CGSizeMake(30, 20));
    // The missing file adds one failure to the one from the empty text, so a thumbnail request
    // does report a file it cannot read.
    EXPECT_EQ(failures, 2);
    TLFAlbumPhotoTool::deleteCaptureImage();
}

TEST_F(PickersTest, AnotherCameraRollNameLeavesTheUploadPickerOnItsAlbums)
{
    // Has to happen before the picker opens, since the name decides whether the list moves on to
    // the grid by itself.
    PhotoLibrary::shared().setCameraRollName("Recents");
    auto stack = openUploadPicker(3);
    EXPECT_EQ(stack->viewControllers().size(), 1u);
    auto albums = std::dynamic_pointer_cast<TLFAlbumListVC>(stack->topViewController());
    ASSERT_TRUE(albums);
    // It was opened with mode 2; the list itself fell back to 1 when it found no album to jump
    // into.
    EXPECT_EQ(albums->enterMode, 1);
    ASSERT_EQ(albums->maryAlbum.size(), 1u);
    EXPECT_EQ(albums->maryAlbum[0]->strAlbumName, "Recents");
}

TEST_F(PickersTest, TheUploadGridChoosesUpToItsLimitAndReturnsTheChoiceInOrder)
{
    auto stack = openUploadPicker(3);
    auto grid = std::dynamic_pointer_cast<TLFPhotoListVC>(stack->topViewController());
    ASSERT_TRUE(grid);
    ASSERT_EQ(grid->maryPhotoContent.size(), 7u) << "the camera entry and six photos, no video";
    // Index 0 is the camera entry and the photos run backwards from there, so index i holds asset
    // 7 - i: index 1 is asset 6, index 3 is asset 4.
    EXPECT_EQ(grid->maryPhotoContent[1]->strUrlPhoto, PhotoLibrary::urlOfAsset(6)) << "the newest first";
    EXPECT_EQ(grid->labLeftCount->text(), "0/3");
    EXPECT_FALSE(grid->btnOK->isEnabled());
    EXPECT_DOUBLE_EQ(grid->btnOK->alpha(), 0.2);

    // Chosen out of grid order on purpose: assets 4, 6 and 5, which fills the limit of three.
    for (size_t item : { 3, 1, 2 })
        grid->clickedItem(item);
    // Both clicks come at the limit. The fourth photo is refused and the camera entry opens
    // nothing, and the count stays at 3/3.
    grid->clickedItem(4);
    grid->clickedItem(0);
    // A short step, so that the message is on screen but has not yet gone when the texts are read.
    Clock::advance(0.1);
    window->layoutIfNeeded();
    auto texts = UIDriver::visibleTexts(window);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "您本次最多可上传3张图片"), texts.end());
    EXPECT_EQ(grid->labLeftCount->text(), "3/3");
    EXPECT_FALSE(stack->presentedViewController()) << "no camera at the limit";
    // A second click takes asset 6 back out. That leaves 4 and 5 and frees the place the camera
    // shot needs below.
    grid->clickedItem(1);
    EXPECT_EQ(grid->labLeftCount->text(), "2/3");

    // A photo taken joins at index 1, chosen, and is also saved to the roll.
    grid->clickedItem(0);
    UIViewController::finishTransitionsInFlight();
    auto camera = std::dynamic_pointer_cast<UIImagePickerController>(stack->presentedViewController());
    ASSERT_TRUE(camera);
    ASSERT_TRUE(camera->takePicture());
    settle();
    ASSERT_EQ(grid->maryPhotoContent.size(), 8u);
    auto shot = grid->maryPhotoContent[1];
    EXPECT_EQ(shot->photoStatus, TLMPhotoCotent::chosen);
    // The new entry refers to its own capture file, not to the copy saved in the library.
    EXPECT_EQ(shot->strUrlPhoto.find("assets-library"), std::string::npos);
    EXPECT_EQ(PhotoLibrary::shared().savedImages().size(), 1u);

    ASSERT_TRUE(UIDriver::tap(grid->btnOK).ok());
    settle();
    ASSERT_EQ(chosen->results.size(), 1u);
    // The order is that of choosing, not of the grid: 4, 6, 5 less 6, then the shot. By grid
    // position the shot at index 1 would come first.
    EXPECT_EQ(urlsOf(chosen->results[0]),
        (std::vector<std::string> { PhotoLibrary::urlOfAsset(4), PhotoLibrary::urlOfAsset(5), shot->strUrlPhoto }));
    EXPECT_FALSE(root->navigationController()->presentedViewController());
    TLFAlbumPhotoTool::deleteCaptureImage();
}

TEST_F(PickersTest, TheAvatarGridShowsPhotosFourToARowWithoutVideos)
{
    auto library = std::make_shared<TLFAlbumLibraryVC>();
    auto stack = std::make_shared<SBNavigationController>();
    stack->initWithRootViewController(library);
    root->navigationController()->presentViewController(stack, true);
    settle();
    ASSERT_EQ(library->aryAssetGroup.size(), 1u);
    // The count is kept as text in the group's JSON entry, hence the comparison with a string.
    EXPECT_EQ(library->aryAssetGroup[0].value("groupInfoText", ""), "6") << "the video is not counted";
    ASSERT_TRUE(UIDriver::selectRow(library->sbTableView, NSIndexPath::indexPathForRow(0, 0)).ok());
    settle();
    auto grid = std::dynamic_pointer_cast<TLFAssetGroupVC>(stack->topViewController());
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->maryAsset.size(), 6u);
    // Six photos at four to a row need two rows, the second holding two.
    EXPECT_EQ(grid->tableViewNumberOfRowsInSection(*grid->sbTableView, 0), 2);
    EXPECT_DOUBLE_EQ(
        *grid->tableViewHeightForRowAtIndexPath(*grid->sbTableView, NSIndexPath::indexPathForRow(0, 0)), 77.75);
    // Asks the data source directly, so the row can be examined whether or not the table has it on
    // screen.
    auto second = grid->tableViewCellForRowAtIndexPath(*grid->sbTableView, NSIndexPath::indexPathForRow(1, 0));
    auto buttons = UIDriver::findAllByClass(second, "UIButton");
    ASSERT_EQ(buttons.size(), 4u);
    std::vector<double> xs;
    std::vector<bool> enabled;
    for (auto& button : buttons) {
        xs.push_back(button->frame().origin.x);
        EXPECT_EQ(button->frame().size.width, 77);
        enabled.push_back(std::dynamic_pointer_cast<UIButton>(button)->isEnabled());
    }
    // Buttons 77 wide at a step of 80 leave gaps of 3 and end at 317, inside a width of 320.
    EXPECT_EQ(xs, (std::vector<double> { 0, 80, 160, 240 }));
    // Row 1 covers indices 4 to 7 and only 4 and 5 exist. The two spare buttons stay in the cell,
    // disabled, so they cannot open a photo past the end.
    EXPECT_EQ(enabled, (std::vector<bool> { true, true, false, false }));

    // The table has to be laid out first, because cellForRowAtIndexPath returns cells that are on
    // screen.
    window->layoutIfNeeded();
    auto first = grid->sbTableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0));
    ASSERT_TRUE(first);
    // A button's tag is its column, 0 to 3, so tag 3 in row 0 means photo 4 * 0 + 3 = 3.
    auto fourth = UIDriver::findByTag(first, 3);
    ASSERT_TRUE(fourth);
    ASSERT_TRUE(UIDriver::tap(fourth).ok());
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<ImageCropViewController>(stack->topViewController()))
        << "the row's last photo, index 4r + 3, goes to the crop view";
}

// Steps a slot through its states and checks three things together: which block a tap reaches,
// whether deleting is possible, and which layers are visible. It then looks at the overlay's
// animation and the reach of the delete button.
TEST_F(PickersTest, TheUploadSlotShowsItsStateAndTurnsTapsIntoItsBlocks)
{
    auto slot = TLFAddPhotoImgv::getWithFrame<TLFAddPhotoImgv>(CGRectMake(40, 100, 70, 70));
    window->addSubview(slot);
    std::vector<std::string> heard;
    slot->openPhotoBolck = [&] { heard.push_back("open"); };
    slot->browseEventBlock = [&](TLFAddPhotoImgv&) { heard.push_back("browse"); };
    slot->reuploadPhotoBlock = [&](TLFAddPhotoImgv&) { heard.push_back("reupload"); };
    slot->deletePhotoBlock = [&](TLFAddPhotoImgv&) { heard.push_back("delete"); };
    slot->strImageAlbumUrl = PhotoLibrary::urlOfAsset(1);
    // A null tap means that touching the slot calls no block in that state.
    struct Case {
        long long state;
        const char* tap;
        bool deletable;
        bool veiled;
        bool overlay;
    };
    for (auto row : { Case { 2, "open", false, false, false }, Case { 4, "open", false, false, false },
             Case { 8, nullptr, false, false, false }, Case { 16, "browse", true, true, false },
             Case { 32, "browse", true, true, true }, Case { 64, "reupload", true, true, true },
             Case { 128, "browse", true, false, false } }) {
        SCOPED_TRACE(row.state);
        heard.clear();
        slot->setStatusOfImgv(row.state);
        slot->tapMain(*std::make_shared<UIGestureRecognizer>());
        // The handler is called directly, so a hidden button does not prevent it. In states 2, 4
        // and 8 the handler itself must therefore stay silent.
        slot->btnClickedDelete(*slot->btnDelete);
        std::vector<std::string> expected;
        if (row.tap)
            expected.push_back(row.tap);
        if (row.deletable)
            expected.push_back("delete");
        // Order matters too: the main tap is sent first, so state 16 gives browse and then delete.
        EXPECT_EQ(heard, expected);
        EXPECT_EQ(slot->btnDelete->isHidden(), !row.deletable);
        EXPECT_EQ(slot->imgvAlpha->isHidden(), !row.veiled);
        EXPECT_EQ(slot->imgvSub->isHidden(), !row.overlay);
    }

    slot->setStatusOfImgv(32);
    EXPECT_TRUE(slot->imgvSub->isAnimating());
    // In state 32 the overlay spans the full width and rests on the bottom edge: 26 + 44 = 70, the
    // slot's height.
    EXPECT_EQ(slot->imgvSub->frame(), CGRectMake(0, 26, 70, 44));
    slot->setStatusOfImgv(32);
    EXPECT_TRUE(slot->imgvSub->isAnimating()) << "set again, it starts over";
    slot->setStatusOfImgv(64);
    EXPECT_FALSE(slot->imgvSub->isAnimating());
    // In state 64 the overlay is half the slot's size and centred: (70 - 35) / 2 = 17.5 on both
    // axes.
    EXPECT_EQ(slot->imgvSub->frame(), CGRectMake(17.5, 17.5, 35, 35));

    // The delete button stands out of the slot's corner: a touch there, outside the slot, still reaches it.
    slot->setStatusOfImgv(16);
    // The loop's last row left its own browse and delete entries behind.
    heard.clear();
    // The slot covers x 40 to 110 and y 100 to 170, so the point (120, 92) is 10 to the right of
    // it and 8 above it. The touch goes through the window so that real hit testing is used.
    ASSERT_TRUE(UIDriver::tapAt(window, CGPointMake(40 + 80, 100 - 8)).ok());
    EXPECT_EQ(heard, (std::vector<std::string> { "delete" }));
}
