/*
 * Drives the two photo viewers, MWPhotoBrowser and TLImageDisplayVC, inside a window with a
 * navigation controller. Their photos come from two delegates: one hands out ready images, the
 * other PNG files that can be unloaded and read again. A test pushes a screen, moves the Clock
 * past the transition, then scrolls, taps or calls it, and reads the counter, the visible pages
 * and which photos hold an image. Loads from files and addresses are waited for on the main run
 * loop instead. The screens get their delegate as a WeakRef, so the test or the fixture has to
 * keep it alive.
 */
#include "src/ShareModule/MWPhotoBrowser.h"
#include "src/ShareModule/MWPhoto.h"
#include "src/ShareModule/photos/TLImageDisplayVC.h"
#include "src/ui/base/MBProgressHUD.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/Registration.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/ImagePixels.h"
#include "platform/ui/MFMailComposeViewController.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIPasteboard.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITapGestureRecognizer.h"
#include "platform/ui/UIViewController.h"
#include "platform/ui/UIWindow.h"
#include "platform/ui/WebImageDownloader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Photos given as images, recording what the browser asked for.
class PhotoSource final : public NSObject, public MWPhotoBrowserDelegate {
    TULO_OBJECT(PhotoSource, NSObject)
public:
    unsigned long numberOfPhotosInPhotoBrowser(MWPhotoBrowser&) override { return count; }
    Ref<MWPhoto> photoBrowserPhotoAtIndex(MWPhotoBrowser&, unsigned long index) override
    {
        asked.push_back(index);
        // A new photo object on each call, so two answers for one index are not the same photo. An
        // index past the end gives null instead of an image.
        return index < count ? MWPhoto::photoWithImage(UIImage::imageNamed("x1")) : nullptr;
    }

    // Tests that need another number set it before push(), while no browser has asked yet.
    unsigned long count { 5 };
    std::vector<unsigned long> asked;
};

class MWPhotoBrowserTest : public testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        // A plain root below the browser gives it something to go back to; leaving is then visible
        // as a change of the top controller.
        auto root = std::make_shared<UIViewController>();
        navigation = std::make_shared<UINavigationController>();
        navigation->initWithRootViewController(root);
        window->setRootViewController(navigation);
        source = std::make_shared<PhotoSource>();
    }
    void TearDown() override { window->setHidden(true); }

    // Opens a browser on the fixture's source. The start index is zero-based and set before the
    // push, since the view is built for it while being pushed.
    Ref<MWPhotoBrowser> push(unsigned long start)
    {
        auto browser = std::make_shared<MWPhotoBrowser>();
        browser->initWithDelegate(WeakRef<MWPhotoBrowserDelegate>(source));
        browser->setDisplayActionButton(false);
        browser->setInitialPageIndex(start);
        navigation->pushViewController(browser, true);
        // Carries the animated push to its end. Frames and visible pages are settled only after
        // this step and the layout that follows.
        Clock::advance(1);
        window->layoutIfNeeded();
        return browser;
    }

    Ref<UIWindow> window;
    Ref<UINavigationController> navigation;
    Ref<PhotoSource> source;
};

}

TEST_F(MWPhotoBrowserTest, OpensAtTheStartPageWithItsCounter)
{
    auto browser = push(2);
    EXPECT_EQ(browser->currentIndex(), 2u);
    // Index 2 is shown as 3, counted from one. The label uses the division slash U+2215, while the
    // title uses a plain one, so the two texts cannot be compared with each other.
    EXPECT_EQ(browser->labPage->text(), "3 \u2215 5");
    // A page view is tagged with pageTagBase plus its index, which lets a test find the view of
    // one photo.
    auto page
        = std::dynamic_pointer_cast<MWZoomingScrollView>(browser->view()->viewWithTag(MWPhotoBrowser::pageTagBase + 2));
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->photoImageView()->image()) << "the photo shown is loaded";
    EXPECT_TRUE(UIDriver::isVisible(page));
    EXPECT_EQ(page->frame().size.width, ControlStyle::screenWidth());
    // The neighbours are not laid out as pages while the strip is at rest; one would show up in
    // this count.
    EXPECT_EQ(browser->visiblePages().size(), 1u);
    EXPECT_EQ(browser->title, "3 / 5");
}

TEST_F(MWPhotoBrowserTest, OnePhotoHasNoToolBarAndNoTitle)
{
    source->count = 1;
    auto browser = push(0);
    EXPECT_EQ(browser->labPage->text(), "1 \u2215 1");
    // The tool bar exists even here; it is just not put into the view.
    EXPECT_FALSE(browser->toolbar()->superview());
    EXPECT_EQ(browser->title, "");
    EXPECT_EQ(browser->superNavBarView->alpha(), 1) << "its back arrow is the viewer's way out a person sees";
}

TEST_F(MWPhotoBrowserTest, SwipingReusesAtMostTwoPages)
{
    source->count = 6;
    auto browser = push(0);
    // Kept to follow what becomes of the first page view once its photo has left the screen.
    auto first = browser->visiblePages().front();
    auto paging = browser->pagingScrollView();
    double width = paging->bounds().size.width;
    for (int page = 1; page < 6; ++page) {
        ASSERT_TRUE(UIDriver::scrollTo(paging, CGPointMake(width * page, 0)).ok());
        // Checked after every swipe and not only at the end, so a pile of spare pages that shrinks
        // again later would be noticed too.
        EXPECT_LE(browser->recycledPageCount(), MWPhotoBrowser::recycledPageLimit);
    }
    EXPECT_EQ(browser->currentIndex(), 5u);
    ASSERT_EQ(browser->visiblePages().size(), 1u);
    EXPECT_EQ(browser->visiblePages().front()->tag, MWPhotoBrowser::pageTagBase + 5);
    // Between indexes 4 and 5 each page covers half of the strip, so neither may be taken away
    // yet.
    ASSERT_TRUE(UIDriver::scrollTo(paging, CGPointMake(width * 4.5, 0)).ok());
    EXPECT_EQ(browser->visiblePages().size(), 2u) << "half way, both pages show";
    // The tag tells which photo a view now stands for. The view has given up photo 0 when it is
    // out of the view tree or carries another index's tag, and either will do.
    EXPECT_FALSE(first->superview() && first->tag == MWPhotoBrowser::pageTagBase) << "the first page was reused";
}

TEST_F(MWPhotoBrowserTest, AStartBeyondThePhotosIsTheLastOne)
{
    source->count = 3;
    // Index 9 of three photos is brought down to 2, the last valid one, so the counter reads three
    // of three.
    auto browser = push(9);
    EXPECT_EQ(browser->currentIndex(), 2u);
    EXPECT_EQ(browser->labPage->text(), "3 \u2215 3");
}

TEST_F(MWPhotoBrowserTest, ATapOnAPhotoLeaves)
{
    auto browser = push(0);
    auto page
        = std::dynamic_pointer_cast<MWZoomingScrollView>(browser->view()->viewWithTag(MWPhotoBrowser::pageTagBase));
    ASSERT_TRUE(page);
    ASSERT_TRUE(UIDriver::tap(page->photoImageView()).ok());
    Clock::advance(0.1);
    // Leaving is delayed: a tenth of a second after the tap the browser is still on top, and
    // within the next second it is gone.
    EXPECT_EQ(navigation->topViewController(), browser);
    Clock::advance(1);
    EXPECT_NE(navigation->topViewController(), browser);
}

TEST_F(MWPhotoBrowserTest, AGivenImageStaysAndAnAddressWaitsForItsLoad)
{
    auto photo = MWPhoto::photoWithURL("http://127.0.0.1:9/none.png");
    // Making a photo from an address starts no load; it holds no image until
    // loadUnderlyingImageAndNotify() is called.
    EXPECT_FALSE(photo->underlyingImage());
    EXPECT_EQ(photo->photoURL(), "http://127.0.0.1:9/none.png");
    auto given = MWPhoto::photoWithImage(UIImage::imageNamed("x1"));
    given->loadUnderlyingImageAndNotify();
    EXPECT_TRUE(given->underlyingImage());
    // Unloading is there to free what can be fetched again. An image handed over directly has no
    // path or address to come back from, so it has to survive.
    given->unloadUnderlyingImage();
    given->loadUnderlyingImageAndNotify();
    EXPECT_TRUE(given->underlyingImage()) << "an image given outright stays";
}

namespace {

// Photos read from files of the test's sandbox, so that they can be unloaded and loaded again.
class FilePhotoSource final : public NSObject, public MWPhotoBrowserDelegate, public TLImageDisplayVCDelegate {
    TULO_OBJECT(FilePhotoSource, NSObject)
public:
    // Writes one small PNG per photo into the sandbox, each under its own name, so that loading
    // one says nothing about the others. The size of 20 by 10 is checked again after a read.
    explicit FilePhotoSource(unsigned long count)
    {
        auto png = UIImagePNGRepresentation(*UIImage::imageWithColor(UIColor::redColor(), CGSizeMake(20, 10)));
        for (unsigned long index = 0; index < count; ++index) {
            auto path = (TestSupport::sandboxRoot() / ("photo" + std::to_string(index) + ".png")).string();
            FileIO::writeFileAtomically(path, png);
            photos.push_back(MWPhoto::photoWithFilePath(path));
        }
    }
    unsigned long numberOfPhotosInPhotoBrowser(MWPhotoBrowser&) override { return photos.size(); }
    Ref<MWPhoto> photoBrowserPhotoAtIndex(MWPhotoBrowser&, unsigned long index) override
    {
        // Photos are handed out as the same objects each time, which lets a test look at the
        // loaded state of exactly the photo the browser works on.
        return index < photos.size() ? photos[index] : nullptr;
    }
    unsigned long numberOfPhotosInPhotoBrowser(TLImageDisplayVC&) override { return photos.size(); }
    Ref<MWPhoto> photoBrowserPhotoAtIndex(TLImageDisplayVC&, unsigned long index) override
    {
        return index < photos.size() ? photos[index] : nullptr;
    }
    void deleteImgvFormBigView(unsigned long index) override
    {
        // The index is noted first, then the photo is removed and the later ones move down by one.
        // Indexes in the list thus refer to the photos left at that moment, not to the original
        // order.
        deleted.push_back(index);
        photos.erase(photos.begin() + static_cast<long>(index));
    }
    void willDismissController() override { ++dismissals; }

    std::vector<Ref<MWPhoto>> photos;
    std::vector<unsigned long> deleted;
    int dismissals { 0 };
};

// One flag per photo, in order, so that a whole pattern of loaded and unloaded photos can be
// compared at once.
std::vector<bool> loaded(const FilePhotoSource& source)
{
    std::vector<bool> result;
    for (auto& photo : source.photos)
        result.push_back(photo->underlyingImage() != nullptr);
    return result;
}

bool isLoaded(const FilePhotoSource& source, size_t index)
{
    return source.photos[index]->underlyingImage() != nullptr;
}

// Runs the main run loop until the condition holds, with 5 as the limit of the wait. Moving the
// Clock alone is not relied on for reads and downloads; callers assert the result, so a load that
// does not end fails the test.
bool settle(const std::function<bool()>& predicate) { return NSRunLoop::mainRunLoop().runUntil(predicate, 5); }

}

TEST_F(MWPhotoBrowserTest, APhotoPostsOnceLoadedWhateverItHolds)
{
    int posts = 0;
    auto observer = std::make_shared<NSObject>();
    NSNotificationCenter::defaultCenter().addObserver(
        observer, MWPhoto::loadingDidEndNotification, nullptr, [&posts](const NSNotification&) { ++posts; });
    auto given = MWPhoto::photoWithImage(UIImage::imageNamed("x1"));
    // Unloaded before its first load: the image has to be there all the same, and the notification
    // comes within the call, without any waiting.
    given->unloadUnderlyingImage();
    given->loadUnderlyingImageAndNotify();
    EXPECT_EQ(posts, 1) << "an image given outright posts at once, kept through unloading";
    EXPECT_TRUE(given->underlyingImage());

    FilePhotoSource files(1);
    files.photos[0]->loadUnderlyingImageAndNotify();
    // Unlike the given image, a file is read later, so the second post has to be waited for.
    ASSERT_TRUE(settle([&] { return posts == 2; }));
    EXPECT_EQ(files.photos[0]->underlyingImage()->size(), CGSizeMake(20, 10));
    files.photos[0]->unloadUnderlyingImage();
    EXPECT_FALSE(files.photos[0]->underlyingImage()) << "a file photo can be read again";

    // A failed read posts as well. Whoever shows a spinner until the notification comes would
    // otherwise wait for good.
    auto missing = MWPhoto::photoWithFilePath((TestSupport::sandboxRoot() / "none.png").string());
    missing->loadUnderlyingImageAndNotify();
    ASSERT_TRUE(settle([&] { return posts == 3; }));
    EXPECT_FALSE(missing->underlyingImage());
    auto nothing = std::make_shared<MWPhoto>();
    nothing->loadUnderlyingImageAndNotify();
    EXPECT_EQ(posts, 4) << "neither path nor address ends at once without an image";
    // The block holds a reference to the local counter, so it has to be taken out before the test
    // returns and the counter is gone.
    NSNotificationCenter::defaultCenter().removeObserver(observer.get());
}

TEST_F(MWPhotoBrowserTest, ASecondLoadCallsTheRunningDownloadOff)
{
    auto photo = MWPhoto::photoWithURL("http://127.0.0.1:9/slow.png");
    photo->loadUnderlyingImageAndNotify();
    // The second call replaces the download of the first, leaving one running and not two.
    // Unloading calls that one off as well, so nothing goes on for a photo that is no longer
    // wanted.
    photo->loadUnderlyingImageAndNotify();
    EXPECT_EQ(WebImageDownloader::shared().runningLoadCount(), 1u);
    photo->unloadUnderlyingImage();
    EXPECT_EQ(WebImageDownloader::shared().runningLoadCount(), 0u);
}

TEST_F(MWPhotoBrowserTest, CaptionsShowASpaceForNone)
{
    auto photo = MWPhoto::photoWithImage(UIImage::imageNamed("x1"));
    auto caption = std::make_shared<MWCaptionView>();
    caption->initWithPhoto(photo);
    // A photo without a caption gives a single space and not an empty text.
    EXPECT_EQ(caption->label()->text(), " ");
    photo->caption = "一张照片";
    // A second view is made because the first was filled while the photo had no caption yet.
    caption = std::make_shared<MWCaptionView>();
    caption->initWithPhoto(photo);
    EXPECT_EQ(caption->label()->text(), "一张照片");
    auto size = caption->sizeThatFits(CGSizeMake(300, 44));
    // The width offered is kept as it is; the height comes from the text and may differ from the
    // 44 passed in.
    EXPECT_EQ(size.width, 300);
    EXPECT_GT(size.height, 20);
}

TEST_F(MWPhotoBrowserTest, OnlyThePhotoShownAndItsNeighboursStayLoaded)
{
    auto files = std::make_shared<FilePhotoSource>(10);
    auto browser = std::make_shared<MWPhotoBrowser>();
    browser->initWithDelegate(WeakRef<MWPhotoBrowserDelegate>(files));
    browser->setInitialPageIndex(0);
    navigation->pushViewController(browser, true);
    Clock::advance(1);
    ASSERT_TRUE(settle([&] { return isLoaded(*files, 0); }));
    // The neighbour is loaded ahead, although only photo 0 is on the screen.
    ASSERT_TRUE(settle([&] { return isLoaded(*files, 1); }));
    auto paging = browser->pagingScrollView();
    // Jumps five pages at once. Photos 0 and 1 are then neither shown nor next to the one shown,
    // and must be unloaded by the time the scroll returns.
    ASSERT_TRUE(UIDriver::scrollTo(paging, CGPointMake(paging->bounds().size.width * 5, 0)).ok());
    EXPECT_FALSE(isLoaded(*files, 0));
    EXPECT_FALSE(isLoaded(*files, 1));
    // The neighbours 4 and 6 are read from their files and arrive later, so the full pattern is
    // compared only after both are in.
    ASSERT_TRUE(settle([&] { return isLoaded(*files, 4) && isLoaded(*files, 6); }));
    EXPECT_EQ(
        loaded(*files), (std::vector<bool> { false, false, false, false, true, true, true, false, false, false }));
}

TEST_F(MWPhotoBrowserTest, ALateLoadChangesNoPage)
{
    auto files = std::make_shared<FilePhotoSource>(10);
    auto browser = std::make_shared<MWPhotoBrowser>();
    browser->initWithDelegate(WeakRef<MWPhotoBrowserDelegate>(files));
    navigation->pushViewController(browser, true);
    // Taken right after the push, before the clock moves, to get hold of the page view while it
    // still belongs to photo 0.
    auto first = browser->pageDisplayingPhoto(files->photos[0]);
    ASSERT_TRUE(first);
    Clock::advance(0.5);
    auto paging = browser->pagingScrollView();
    ASSERT_TRUE(UIDriver::scrollTo(paging, CGPointMake(paging->bounds().size.width * 9, 0)).ok());
    // Photo 8 is the neighbour of the last page. Waiting for its read gives the earlier reads time
    // to come in late, which is the case to be tested.
    ASSERT_TRUE(settle([&] { return isLoaded(*files, 8); }));
    EXPECT_FALSE(browser->pageDisplayingPhoto(files->photos[0]));
    EXPECT_FALSE(isLoaded(*files, 0));
    EXPECT_NE(first->tag, MWPhotoBrowser::pageTagBase) << "the first page left the view before its read ended";
    // A visible page has an image exactly when it shows photo 9: the last page must be filled, and
    // no other page may have picked up a picture that arrived late.
    for (auto& page : browser->visiblePages())
        EXPECT_EQ(page->photoImageView()->image() != nullptr, page->photo() == files->photos[9]);
}

TEST_F(MWPhotoBrowserTest, DeletingInTheEditModeCountsDownAndLeavesAfterTheLast)
{
    auto files = std::make_shared<FilePhotoSource>(3);
    auto browser = std::make_shared<MWPhotoBrowser>();
    browser->initWithDelegate(WeakRef<MWPhotoBrowserDelegate>(files));
    // The mode is set before the push, because the bar with its delete button and the hidden page
    // label are made for it. In this mode the count stands in the bar's title, as "2/3".
    browser->photoBrowser_From = MWPhotoBrowser::fromDeletable;
    browser->setInitialPageIndex(1);
    navigation->pushViewController(browser, true);
    Clock::advance(1);
    EXPECT_EQ(browser->superNavBarView->labelTitle->text(), "2/3");
    EXPECT_TRUE(browser->labPage->isHidden());
    auto tapped = UIDriver::tap(browser->superNavBarView->btnRight());
    ASSERT_TRUE(tapped.ok()) << tapped.error().message;
    Clock::advance(1);
    auto confirmed = UIDriver::tapAlertButton("确定");
    ASSERT_TRUE(confirmed.ok()) << confirmed.error().message;
    EXPECT_EQ(files->deleted, (std::vector<unsigned long> { 1 }));
    // With index 1 deleted out of three, the photo behind it moves into its place. The browser
    // stays at index 1, which now is the second of two.
    EXPECT_EQ(browser->superNavBarView->labelTitle->text(), "2/2");
    for (int left = 2; left > 0; --left) {
        // The clock moves before the tap on the button and again before the tap on the alert, so
        // that one alert has gone and the next one has come up before it is touched.
        Clock::advance(1);
        ASSERT_TRUE(UIDriver::tap(browser->superNavBarView->btnRight()).ok());
        Clock::advance(1);
        ASSERT_TRUE(UIDriver::tapAlertButton("确定").ok());
    }
    Clock::advance(1);
    // With no photo left the browser goes by itself, and the delegate hears of it once.
    EXPECT_EQ(files->dismissals, 1);
    EXPECT_NE(navigation->topViewController(), browser);
}

TEST_F(MWPhotoBrowserTest, TheDarkViewerShowsWhitePagesOnBlackWithoutDelete)
{
    auto files = std::make_shared<FilePhotoSource>(2);
    auto browser = std::make_shared<MWPhotoBrowser>();
    browser->initWithDelegate(WeakRef<MWPhotoBrowserDelegate>(files));
    browser->photoBrowser_From = MWPhotoBrowser::fromDark;
    navigation->pushViewController(browser, true);
    Clock::advance(1);
    // An empty list of right buttons means there is nothing to delete with in this mode.
    EXPECT_TRUE(browser->superNavBarView->aryRightBtns().empty());
    auto page = browser->view()->viewWithTag(MWPhotoBrowser::pageTagBase);
    ASSERT_TRUE(page && page->superview());
    // Two backgrounds are meant: the page itself is white, and the view that holds it is black.
    EXPECT_EQ(*page->backgroundColor(), *UIColor::whiteColor());
    EXPECT_EQ(*page->superview()->backgroundColor(), *UIColor::blackColor());
}

TEST_F(MWPhotoBrowserTest, TheDisplayScreenCentresItsCounterAndTapsToggleTheBar)
{
    auto files = std::make_shared<FilePhotoSource>(3);
    auto screen = std::make_shared<TLImageDisplayVC>();
    screen->initWithDelegate(WeakRef<TLImageDisplayVCDelegate>(files));
    screen->setDisplayActionButton(false);
    screen->setIsFromGoodList(false);
    screen->setInitialPageIndex(2);
    navigation->pushViewController(screen, true);
    Clock::advance(1);
    auto counter = screen->page();
    EXPECT_EQ(counter->text(), "3 \u2215 3");
    EXPECT_DOUBLE_EQ(CGRectGetMidX(counter->frame()), ControlStyle::screenWidth() / 2);
    auto paging = screen->pagingScrollView();
    // The strip reaches 10 points past the screen on either side, which leaves a gap between pages
    // while swiping. One page step is therefore the screen's width plus 20, and offsets have to be
    // taken from the strip's own bounds.
    EXPECT_EQ(paging->frame(), CGRectMake(-10, 0, ControlStyle::screenWidth() + 20, ControlStyle::screenHeight()));
    // Setting the offset directly is enough to move the counter; no end of a drag has to be
    // reported.
    paging->setContentOffset(CGPointMake(0, 0));
    EXPECT_EQ(counter->text(), "1 \u2215 3");
    auto firstPage = screen->pageDisplayingPhoto(files->photos[0]);
    ASSERT_TRUE(firstPage);
    EXPECT_TRUE(dynamicCast<MWZoomingScrollViewMovie>(firstPage));
    paging->setContentOffset(CGPointMake(paging->bounds().size.width * 2, 0));
    paging->setContentOffset(CGPointMake(0, 0));
    // The local reference keeps the old page alive, so a new one cannot turn up at the same
    // address and the comparison is sound. This screen makes pages anew, where MWPhotoBrowser
    // reuses them.
    EXPECT_NE(screen->pageDisplayingPhoto(files->photos[0]), firstPage) << "every page coming into view is new";

    // The bar and the counter go and come back together, so a second toggle has to restore both.
    screen->toggleControls();
    EXPECT_TRUE(screen->superNavBarView->isHidden());
    EXPECT_TRUE(counter->isHidden());
    screen->scrollViewWillBeginDragging(*paging);
    EXPECT_TRUE(screen->superNavBarView->isHidden()) << "a drag does not bring the bar back";
    screen->toggleControls();
    EXPECT_FALSE(screen->superNavBarView->isHidden());
    EXPECT_FALSE(counter->isHidden());
}

TEST_F(MWPhotoBrowserTest, TheDisplayScreenStaysOpenWithoutPhotos)
{
    auto files = std::make_shared<FilePhotoSource>(0);
    auto screen = std::make_shared<TLImageDisplayVC>();
    screen->initWithDelegate(WeakRef<TLImageDisplayVCDelegate>(files));
    // A start index of 4 with no photos at all: there is no last photo to fall back on, so no page
    // may be made, and the screen stays where it is.
    screen->setInitialPageIndex(4);
    navigation->pushViewController(screen, true);
    Clock::advance(1);
    EXPECT_EQ(navigation->topViewController(), screen);
    EXPECT_FALSE(screen->view()->viewWithTag(MWPhotoBrowser::pageTagBase));
    // The class has to be registered under its name, as it can also be created from the name
    // alone.
    EXPECT_TRUE(std::dynamic_pointer_cast<TLImageDisplayVC>(ClassRegistry::shared().create("TLImageDisplayVC")));
}

// The browser's words are the strings table's, in the phone's Chinese.
TEST_F(MWPhotoBrowserTest, SaveCopyAndMailWorkOnThePhotoShown)
{
    auto browser = push(0);
    browser->copyPhoto();
    // The work is put off by a moment, so the progress text can be seen first; the result is there
    // after the short clock step.
    EXPECT_EQ(browser->progressHUD->labelText(), "正在拷贝\u2026");
    Clock::advance(0.1);
    auto png = UIPasteboard::generalPasteboard()->valueForPasteboardType("public.png");
    ASSERT_TRUE(png);
    // A PNG begins with one byte that is no letter, followed by the letters "PNG", hence the start
    // at 1.
    EXPECT_EQ(png->substr(1, 3), "PNG");
    EXPECT_EQ(browser->progressHUD->labelText(), "已拷贝");

    // With access to the photos denied, saving has to end in the failure text instead of staying
    // on its progress text.
    DeviceProfile::shared().photosPermission = PermissionState::Denied;
    browser->savePhoto();
    Clock::advance(0.1);
    EXPECT_EQ(browser->progressHUD->labelText(), "失败");

    browser->emailPhoto();
    EXPECT_EQ(browser->progressHUD->labelText(), "正在准备\u2026");
    // Covers the preparation of the attachment and the presentation of the composer, which is not
    // there before.
    Clock::advance(1);
    auto composer = std::dynamic_pointer_cast<MFMailComposeViewController>(browser->presentedViewController());
    ASSERT_TRUE(composer);
    EXPECT_EQ(composer->subject, "Photo");
    ASSERT_EQ(composer->attachments.size(), 1u);
    EXPECT_EQ(composer->attachments[0].mimeType, "png");
    EXPECT_EQ(composer->attachments[0].fileName, "Photo.png");
    // A failed result brings up an alert and still closes the composer, which is gone after one
    // more second.
    composer->finishWithResult(MFMailComposeResult::Failed);
    auto alert = AlertPresenter::shared().topAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertMessage(), "邮件发送失败，请重试。");
    Clock::advance(1);
    EXPECT_FALSE(browser->presentedViewController());
}

TEST_F(MWPhotoBrowserTest, AnAddressPhotoTakesAtMostTwoMegabytes)
{
    FakeBackEnd backEnd;
    ASSERT_TRUE(backEnd.start());
    auto png = UIImagePNGRepresentation(*UIImage::imageWithColor(UIColor::redColor(), CGSizeMake(20, 10)));
    FakeReply small { .contentType = "image/png", .body = png };
    // A valid picture with zero bytes appended, longer than the limit by the size of the picture.
    // Its start is the same as in the small reply, so the length is what makes the difference.
    FakeReply huge { .contentType = "image/png", .body = png + std::string(MWPhoto::downloadMaximumBytes, '\0') };
    backEnd.route("GET", "/small.png", small);
    backEnd.route("GET", "/huge.png", huge);
    int posts = 0;
    auto observer = std::make_shared<NSObject>();
    NSNotificationCenter::defaultCenter().addObserver(
        observer, MWPhoto::loadingDidEndNotification, nullptr, [&posts](const NSNotification&) { ++posts; });
    auto fits = MWPhoto::photoWithURL(backEnd.baseURL() + "/small.png");
    auto tooLarge = MWPhoto::photoWithURL(backEnd.baseURL() + "/huge.png");
    fits->loadUnderlyingImageAndNotify();
    tooLarge->loadUnderlyingImageAndNotify();
    // Both loads must post, the refused one too; it just ends without an image. The order in which
    // they end does not matter here.
    ASSERT_TRUE(settle([&] { return posts == 2; }));
    EXPECT_TRUE(fits->underlyingImage());
    EXPECT_FALSE(tooLarge->underlyingImage());
    EXPECT_EQ(WebImageDownloader::shared().runningLoadCount(), 0u);

    // Loaded once, the picture comes from the cache without asking the back end again.
    fits->unloadUnderlyingImage();
    // The number of requests so far is taken before loading again, so that any further request
    // would show.
    auto requests = backEnd.requests().size();
    fits->loadUnderlyingImageAndNotify();
    // No waiting in between: a picture from the cache posts within the call.
    EXPECT_EQ(posts, 3);
    EXPECT_TRUE(fits->underlyingImage());
    EXPECT_EQ(backEnd.requests().size(), requests);
    NSNotificationCenter::defaultCenter().removeObserver(observer.get());
}
