/*
 * Runs the chat's photo picker on fixture albums: the album list, the thumbnail grid, the
 * full-size preview and the sending of the chosen photos. openPicker() builds the screens as one
 * navigation stack with the list under the grid, and the list is the grid's delegate and holds the
 * callback that receives the file paths. Ticks set in the grid or in the preview end up in the
 * same selection, which the foot bar shows as a number. Taps go through UIDriver at real
 * positions, so the thumbnails must be laid out first, which settle() takes care of.
 */
#include "src/chat/core/TLFZXKFXiangCeImageModel.h"
#include "src/chat/screens/TLCZXKFBroseImageView.h"
#include "src/chat/screens/TLFZXKFBroseImgvVC.h"
#include "src/chat/screens/TLFZXKFPictureFootBar.h"
#include "src/chat/screens/TLSelectMultiplePictureVC.h"
#include "src/foundation/TLBTool.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Clock.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/NSRunLoop.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/ALAssetsLibrary.h"
#include "platform/ui/PhotoLibrary.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// The window can be set later, because the fixture makes this object before SetUp has a window to
// give it.
class PickerAppDelegate final : public UIApplicationDelegate {
public:
    Ref<UIWindow> window() const override { return shownWindow; }
    Ref<UIWindow> shownWindow;
};

// An album of `count` photos (the library's fixture pictures over again), and `videos` videos after them.
Ref<ALAssetsGroup> albumOf(int count, int videos = 0)
{
    auto group = std::make_shared<ALAssetsGroup>();
    group->_album.name = "旅行";
    group->_album.url = "assets-library://group/?id=trip";
    for (int index = 0; index < count; ++index) {
        // Identifiers run from 1 to the number of fixture photos and then start over. With six
        // photos, index 5 gives 6 and index 6 gives 1 again, so a larger album holds some pictures
        // twice.
        long long identifier = index % PhotoLibrary::fixturePhotoCount + 1;
        group->_album.assets.push_back({ identifier, PhotoLibrary::urlOfAsset(identifier), false });
    }
    for (int index = 0; index < videos; ++index) {
        group->_album.assets.push_back({ PhotoLibrary::fixtureVideoIdentifier,
            PhotoLibrary::urlOfAsset(PhotoLibrary::fixtureVideoIdentifier), true });
    }
    // From here the group counts its photos only: three videos alone give 0, and two photos with
    // three videos give 2.
    group->setAssetsFilter(ALAssetsFilter::AllPhotos);
    return group;
}

class ChatPicturePickerTest : public testing::Test {
protected:
    void SetUp() override
    {
        PhotoLibrary::resetForTesting();
        // Access is granted before the picker opens, so it can read the library straight away.
        DeviceProfile::shared().photosPermission = PermissionState::Authorized;
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        root = std::make_shared<SBViewController>();
        auto navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(root);
        window->setRootViewController(navigation);
        app->shownWindow = window;
        UIApplication::sharedApplication()->setDelegate(app);
    }
    void TearDown() override
    {
        UIViewController::finishTransitionsInFlight();
        UIApplication::sharedApplication()->setDelegate(nullptr);
        window->setHidden(true);
        PhotoLibrary::resetForTesting();
    }
    // Moves the clock as well as the queues, by 0.5 in each of four rounds and so by 2 in all.
    // Anything that shows for a short time may be gone afterwards. Transitions and layout are
    // finished last, so that taps meet final frames.
    void settle()
    {
        for (int turn = 0; turn < 4; ++turn) {
            Clock::advance(0.5);
            TestSupport::runUntil([] { return DispatchQueue::backgroundBlockCount() == 0; });
            NSRunLoop::mainRunLoop().runOnce();
        }
        UIViewController::finishTransitionsInFlight();
        window->layoutIfNeeded();
    }
    // The picker as the chat opens it: the album list under the grid of the first album.
    void openPicker(const Ref<ALAssetsGroup>& group = nullptr)
    {
        albums = std::make_shared<TLSelectMultiplePictureVC>();
        albums->init();
        // Each call adds one entry, so the size of handedBack tells how often the picker reported
        // and not how many photos it sent.
        albums->getSelectImages([this](const std::vector<std::string>& paths) { handedBack.push_back(paths); });
        grid = std::make_shared<TLSubPictuerVC>();
        // A null group leaves it to the grid to find an album for itself.
        grid->group = group;
        grid->delegate = std::static_pointer_cast<subPictureDelegate>(albums);
        picker = std::make_shared<SBNavigationController>();
        picker->initWithRootViewController(albums);
        // Both screens are put in place at once with the grid on top, so the grid shows first and
        // the list lies behind it.
        picker->setViewControllers({ albums, grid }, false);
        root->presentViewController(picker, false);
        settle();
    }
    // Four thumbnails share a row: index 9 is row 2, slot 1. The result is null when the table has
    // no such cell to give. A slot past the last photo still has a view, which is hidden.
    Ref<TLFXiangCeImageView> thumbnail(long index)
    {
        auto row = std::dynamic_pointer_cast<TLSelectPictureCell>(
            grid->sbTableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(index / 4, 0)));
        return row ? row->maryImageView_.at(static_cast<size_t>(index % 4)) : nullptr;
    }
    // A tap on the thumbnail's corner flips its tick; one on its middle opens the preview.
    void tick(long index)
    {
        auto view = thumbnail(index);
        ASSERT_TRUE(view);
        // The point lies 8 in from the right edge and 8 down from the top, inside the corner that
        // belongs to the tick.
        ASSERT_TRUE(UIDriver::tapAt(view, CGPointMake(view->bounds().size.width - 8, 8)));
        settle();
    }
    // A hidden label reads as an empty string, whatever text it still holds.
    static std::string badge(TLFZXKFPictureFootBar& bar) { return bar.labNum->isHidden() ? "" : bar.labNum->text(); }
    // Null when the screen on top is not the preview, so tests check it before use.
    Ref<TLFZXKFBroseImgvVC> preview() const
    {
        return std::dynamic_pointer_cast<TLFZXKFBroseImgvVC>(picker->topViewController());
    }
    static std::string title(SBViewController& screen) { return screen.superNavBarView->labelTitle->text(); }

    std::shared_ptr<PickerAppDelegate> app { std::make_shared<PickerAppDelegate>() };
    Ref<UIWindow> window;
    Ref<SBViewController> root;
    Ref<TLSelectMultiplePictureVC> albums;
    Ref<TLSubPictuerVC> grid;
    Ref<SBNavigationController> picker;
    std::vector<std::vector<std::string>> handedBack;
};

TEST_F(ChatPicturePickerTest, TheGridOpensTheFirstAlbumOfPhotosAndTheListHidesVideoAlbums)
{
    // No group is passed, so the title and the count show which album the grid found.
    openPicker();
    ASSERT_TRUE(grid->group);
    EXPECT_EQ(title(*grid), "相机胶卷");
    EXPECT_EQ(grid->maryAssets.size(), static_cast<size_t>(PhotoLibrary::fixturePhotoCount));
    EXPECT_NE(UIDriver::findByText(grid->view(), "6 张图片"), nullptr);
    ASSERT_EQ(albums->maryALsetGroupData_.size(), 1u);

    // Only videos, so the photo count is 0 and the list does not take the album.
    albums->addGroup(albumOf(0, 3), 0);
    EXPECT_EQ(albums->maryALsetGroupData_.size(), 1u);
    // Photos and videos together: the album is listed, and its count covers the two photos only.
    albums->addGroup(albumOf(2, 3), 0);
    EXPECT_EQ(albums->maryALsetGroupData_.size(), 2u);
    EXPECT_EQ(albums->maryALsetGroupData_.back()->numberOfAssets(), 2);
}

TEST_F(ChatPicturePickerTest, NineAtMostAreTickedAndTheFootBarFollows)
{
    openPicker(albumOf(10));
    auto& bar = *grid->viewFoot;
    EXPECT_EQ(badge(bar), "");
    EXPECT_FALSE(bar.btnSend->isEnabled() || bar.btnBrose->isEnabled());

    for (long index = 0; index < 9; ++index)
        tick(index);
    EXPECT_EQ(badge(bar), "9");
    auto tenth = thumbnail(9);
    // Tapped directly and not through tick(), whose settle() would move the clock on and could
    // take the toast away before it is looked for.
    ASSERT_TRUE(UIDriver::tapAt(tenth, CGPointMake(tenth->bounds().size.width - 8, 8)));
    EXPECT_TRUE(TestSupport::runUntil(
        [&] { return UIDriver::findByText(window, "一次最多选择9张照片") != nullptr; }, 2));
    settle();
    // The refused tap must leave no trace in the selection, in the photo's own mark or on the
    // thumbnail.
    EXPECT_EQ(grid->marySelectImage.size(), 9u);
    EXPECT_EQ(grid->maryAssets[9]->strSelect, "0");
    EXPECT_FALSE(thumbnail(9)->isSelect());
    // Unticking the first photo frees a place, so the tenth is now accepted and the count is 9
    // again.
    tick(0);
    tick(9);
    EXPECT_EQ(grid->marySelectImage.size(), 9u);
    EXPECT_EQ(grid->maryAssets[9]->strSelect, "1");
    // Photos 1 to 9 are the ticked ones at this point, so these nine taps clear the selection.
    for (long index = 1; index < 10; ++index)
        tick(index);
    EXPECT_EQ(badge(bar), "");
    EXPECT_FALSE(bar.btnSend->isEnabled() || bar.btnBrose->isEnabled());
}

TEST_F(ChatPicturePickerTest, ThePreviewPagesTicksAndHandsItsMarksBackToTheGrid)
{
    openPicker(albumOf(9));
    // Nine photos: rows of 4, 4 and 1.
    ASSERT_EQ(grid->tableViewNumberOfRowsInSection(*grid->sbTableView, 0), 3);
    EXPECT_FALSE(thumbnail(8)->isHidden());
    // The third row holds one photo, and index 9 is the first slot after it.
    EXPECT_TRUE(thumbnail(9)->isHidden());
    auto fifth = thumbnail(4);
    // The lower left of the thumbnail, away from the tick's corner, so the tap opens the preview.
    ASSERT_TRUE(UIDriver::tapAt(fifth, CGPointMake(10, fifth->bounds().size.height - 10)));
    settle();
    auto shown = preview();
    ASSERT_TRUE(shown);
    // The title counts from 1 while the browser's index counts from 0, so the fifth photo is "5/9"
    // and index 4, and its page starts at four widths.
    EXPECT_EQ(title(*shown), "5/9");
    auto browser = shown->viewBrose;
    double width = browser->frame().size.width;
    EXPECT_EQ(browser->getIndexOfImage(), 4);
    EXPECT_EQ(browser->scrollView->contentOffset().x, 4 * width);

    // More than half of the next page in view changes the title; only the page and its neighbours exist.
    browser->scrollView->setContentOffset(CGPointMake(4.6 * width, 0));
    settle();
    EXPECT_EQ(title(*shown), "6/9");
    std::vector<long> built;
    // The list has a slot for each photo, and a slot stays null while its page has not been built.
    for (size_t index = 0; index < browser->maryScllor.size(); ++index) {
        if (browser->maryScllor[index])
            built.push_back(static_cast<long>(index));
    }
    EXPECT_EQ(built, (std::vector<long> { 3, 4, 5 }));

    // Settling on the last page puts its own zoom back.
    browser->scrollView->setContentOffset(CGPointMake(8 * width, 0));
    settle();
    // The page is zoomed by hand and the end of the scroll is reported by a direct call, so the
    // reset to 1 can be seen without a real drag.
    browser->maryScllor[8]->setZoomScale(3);
    browser->scrollViewDidEndDecelerating(*browser->scrollView);
    EXPECT_EQ(browser->maryScllor[8]->zoomScale(), 1);
    EXPECT_EQ(title(*shown), "9/9");

    // Ticks in the preview are the grid's once it shows again.
    shown->rightButtonClick(*shown->viewFoot->btnSend);
    EXPECT_EQ(badge(*shown->viewFoot), "1");
    EXPECT_TRUE(shown->viewFoot->btnSend->isEnabled());
    // Going back is what brings the mark to the grid: its selection, its foot bar and the
    // thumbnail all show it.
    shown->btnClickBack(*shown->viewFoot->btnSend);
    settle();
    EXPECT_EQ(grid->marySelectImage.size(), 1u);
    EXPECT_EQ(badge(*grid->viewFoot), "1");
    EXPECT_TRUE(thumbnail(8)->isSelect());

    // "预览" shows the ticked ones from the first; unticking the last hides the badge.
    grid->btnBroseClick();
    settle();
    shown = preview();
    ASSERT_TRUE(shown);
    EXPECT_EQ(title(*shown), "1/1");
    shown->rightButtonClick(*shown->viewFoot->btnSend);
    EXPECT_EQ(badge(*shown->viewFoot), "");
    EXPECT_FALSE(shown->viewFoot->btnSend->isEnabled());
}

TEST_F(ChatPicturePickerTest, SendingWritesEachPhotoOnceThenHandsThePathsBackAndCloses)
{
    openPicker(albumOf(3));
    for (long index = 0; index < 3; ++index)
        tick(index);
    grid->btnSendClick();
    // A second send while the files are written hands nothing back twice.
    grid->btnSendClick();
    // The files are written by background work, so the condition itself calls settle() on each try
    // to keep that work and its replies moving.
    ASSERT_TRUE(TestSupport::runUntil(
        [&] {
            settle();
            return !handedBack.empty();
        },
        10));
    settle();
    // One report in spite of two sends, with one path for each ticked photo.
    ASSERT_EQ(handedBack.size(), 1u);
    ASSERT_EQ(handedBack.front().size(), 3u);
    // A set drops repeats, so three entries left means that no two photos share a file.
    std::set<std::string> distinct(handedBack.front().begin(), handedBack.front().end());
    // The fixture's pictures 1 to 3, one file each, named by the asset.
    EXPECT_EQ(distinct.size(), 3u);
    auto folder = TLBTool::getFilePathWithTuloCaches() + "/chatImageFile/";
    for (const auto& path : distinct) {
        // Searching backwards from position 0 can match only at the very start, so this checks
        // that the path begins with the folder.
        EXPECT_EQ(path.rfind(folder, 0), 0u) << path;
        EXPECT_TRUE(NSFileManager::defaultManager()->fileExistsAtPath(path)) << path;
    }
    // The picker was presented on the root, and nothing is presented there once it has closed.
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(ChatPicturePickerTest, ThePreviewSendsNothingWithoutTheAlbumList)
{
    // The photo is built by hand and already ticked, so there is something to send and only the
    // album list is absent.
    auto item = std::make_shared<TLFZXKFXiangCeImageModel>();
    item->alset = std::make_shared<ALAsset>();
    item->alset->_asset = { 1, PhotoLibrary::urlOfAsset(1), false };
    item->strSelect = "1";
    auto shown = std::make_shared<TLFZXKFBroseImgvVC>();
    shown->maryImgvUrl = { item };
    // Pushed on the root's own navigation and not on a picker's, so there is no album list in the
    // stack below it.
    root->navigationController()->pushViewController(shown, false);
    settle();
    shown->btnSendClick(*shown->viewFoot->btnSend);
    settle();
    // The send neither closes the preview nor presents anything.
    EXPECT_EQ(root->navigationController()->topViewController(), shown);
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

}
