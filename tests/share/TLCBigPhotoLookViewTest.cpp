/*
 * Opens the full-screen picture pager in a key window and checks its pages, its frames and how it
 * closes. Small images serve as placeholders until the big ones arrive from a fake back end, so
 * frames are read once before and once after the loads have run out. The expected frames rest on a
 * screen of 320 × 568 points. Index, count and address list are given separately, and several
 * tests make them disagree on purpose.
 */
#include "src/ShareModule/photos/TLCBigPhotoLookView.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBTool.h"
#include "src/foundation/URLPath.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/core/Clock.h"
#include "platform/core/NSFileManager.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/CAAnimation.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/ImagePixels.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIPageControl.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"
#include "platform/ui/WebImageDownloader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class Closings final : public NSObject, public TLDBigPhotoLookViewDelegate {
    TULO_OBJECT(Closings, NSObject)
public:
    void tldBigPhotoLookViewHidden(TLCBigPhotoLookView& view) override
    {
        ++count;
        // Removes the view from inside its own callback; the Ref held by the test keeps the object
        // alive until the tap has been handled.
        view.removeFromSuperview();
    }
    int count { 0 };
};

class TLCBigPhotoLookViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(backEnd.start());
        // 320 × 568 points: the wide picture is scaled to the width, the tall one to the height, the small kept.
        backEnd.route("GET", "/big/wide.png", png(640, 200));
        backEnd.route("GET", "/big/tall.png", png(200, 1136));
        backEnd.route("GET", "/big/small.png", png(100, 50));
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        small = std::make_shared<TLCBigPhotoLookView::Images>();
        // Four placeholders against three addresses, so a count of 4 gives a page that has a
        // placeholder but no big picture.
        for (int index = 0; index < 4; ++index)
            small->push_back(UIImage::imageWithColor(UIColor::grayColor(), CGSizeMake(10, 10)));
        urls = std::make_shared<TLCBigPhotoLookView::URLs>(
            TLCBigPhotoLookView::URLs { url("/big/wide.png"), url("/big/tall.png"), url("/big/small.png") });
    }
    void TearDown() override
    {
        WebImageDownloader::shared().resetForTesting();
        window->setHidden(true);
    }

    static FakeReply png(int width, int height)
    {
        FakeReply reply;
        reply.contentType = "image/png";
        reply.body = UIImagePNGRepresentation(*UIImage::imageWithColor(UIColor::redColor(), CGSizeMake(width, height)));
        return reply;
    }
    std::string url(const std::string& path) const { return backEnd.baseURL() + path; }

    Ref<TLCBigPhotoLookView> open(long long index, long long count)
    {
        auto view = std::make_shared<TLCBigPhotoLookView>();
        view->initWithFrame(UIScreen::mainScreen()->bounds());
        window->addSubview(view);
        view->setArySmallImages(small);
        view->setAryBigImgUrl(urls);
        // Comes last, as it lays out the pages from the images and addresses set before it.
        view->setCurrentPageIndex(index, count, {});
        return view;
    }
    static bool loaded()
    {
        return TestSupport::runUntil([] { return WebImageDownloader::shared().runningLoadCount() == 0; });
    }

    FakeBackEnd backEnd;
    Ref<UIWindow> window;
    // The view keeps the placeholder list by weak pointer, so the fixture has to own it while a
    // view is open.
    std::shared_ptr<TLCBigPhotoLookView::Images> small;
    std::shared_ptr<TLCBigPhotoLookView::URLs> urls;
};

}

TEST_F(TLCBigPhotoLookViewTest, AnIndexBeyondTheCountOpensTheLastPageAndOnePictureHasNoDots)
{
    auto view = open(7, 3);
    EXPECT_EQ(view->intCurrentIndex, 2);
    EXPECT_EQ(view->ctrlPage->currentPage(), 2);
    EXPECT_FALSE(view->ctrlPage->isHidden());
    EXPECT_EQ(view->scrv.lock()->contentOffset(), CGPointMake(640, 0));
    EXPECT_DOUBLE_EQ(CGRectGetMaxY(view->ctrlPage->frame()), 568 - 20);
    EXPECT_DOUBLE_EQ(CGRectGetMidX(view->ctrlPage->frame()), 160);
    view->removeFromSuperview();
    EXPECT_TRUE(open(0, 1)->ctrlPage->isHidden());
    EXPECT_TRUE(open(0, 0)->maryBigImg.empty()) << "no pages, nothing laid out";
}

TEST_F(TLCBigPhotoLookViewTest, TheCurrentPictureGrowsFromItsPlaceholderUnlessItWasCached)
{
    auto view = open(0, 3);
    ASSERT_EQ(view->maryBigImg.size(), 3u);
    auto current = view->maryBigImg[0];
    // The placeholder is 80 × 80 in the middle of the screen: (320 - 80) / 2 = 120 and (568 - 80)
    // / 2 = 244.
    EXPECT_EQ(current->frame(), CGRectMake(120, 244, 80, 80));
    EXPECT_EQ(current->image(), (*small)[0]);
    ASSERT_TRUE(loaded());
    // 640 × 200 shrinks by half to 320 × 100, centred at (568 - 100) / 2 = 234. The tall 200 ×
    // 1136 also halves, to 100 × 568, and starts 110 into its page, as (320 - 100) / 2.
    EXPECT_EQ(current->frame(), CGRectMake(0, 234, 320, 100)) << "wider than the screen: scaled to its width";
    EXPECT_EQ(view->rectCurrentImgF, current->frame());
    auto growing = current->layer()->animationForKey("bounds");
    ASSERT_TRUE(growing) << "it grows from the placeholder";
    EXPECT_DOUBLE_EQ(growing->duration, TLCBigPhotoLookView::growDuration);
    EXPECT_EQ(view->maryBigImg[1]->frame(), CGRectMake(320 + 110, 0, 100, 568)) << "taller: scaled to the height";
    EXPECT_EQ(view->maryBigImg[2]->frame(), CGRectMake(640 + 110, 259, 100, 50)) << "smaller: kept";
    view->removeFromSuperview();

    auto key = URLPath::imageCacheKey(url("/big/small.png"));
    ASSERT_TRUE(key);
    auto folder = TLBTool::getFilePathWithTuloCaches() + "/ImageCache";
    NSFileManager::defaultManager()->createDirectoryAtPath(folder);
    // Puts the picture where the view looks for cached ones, in a file named by the MD5 of its
    // cache key. It must be there before open, or the picture would not count as cached and would
    // grow from its placeholder.
    ASSERT_TRUE(
        FileIO::writeFileAtomically(folder + "/" + TLBCommonCrypto::md5Encrypt(*key).value_or(""), png(100, 50).body));
    auto cached = open(2, 3);
    ASSERT_TRUE(loaded());
    EXPECT_EQ(cached->maryBigImg[2]->frame(), CGRectMake(640 + 110, 259, 100, 50));
    EXPECT_FALSE(cached->maryBigImg[2]->layer()->animationForKey("bounds")) << "shown at its size at once";
}

TEST_F(TLCBigPhotoLookViewTest, ATapClosesAlsoWhileThePictureLoads)
{
    auto closings = std::make_shared<Closings>();
    auto view = open(1, 3);
    view->delegate = WeakRef<TLDBigPhotoLookViewDelegate>(closings);
    auto tapped = UIDriver::tap(view->scrv.lock());
    ASSERT_TRUE(tapped.ok()) << tapped.error().message;
    EXPECT_EQ(closings->count, 1);
    EXPECT_FALSE(view->superview());
    // The fixture still owns the list, so an expired pointer means that the view let go of it on
    // closing.
    EXPECT_TRUE(view->arySmallImages.expired());
    // Loads begun before the tap run out here with the view already closed, which must do no harm.
    ASSERT_TRUE(loaded());

    auto alone = open(0, 3);
    ASSERT_TRUE(UIDriver::tap(alone->scrv.lock()).ok());
    EXPECT_FALSE(alone->superview()) << "without a delegate the overlay takes itself away";
}

TEST_F(TLCBigPhotoLookViewTest, PagesBeyondTheAddressesStayEmpty)
{
    auto view = open(0, 4);
    EXPECT_EQ(view->maryBigImg.size(), 3u);
    // The scroll width follows the count, 4 × 320 = 1280, while picture views are made for the
    // three addresses.
    EXPECT_EQ(view->scrv.lock()->contentSize().width, 4 * 320);
    ASSERT_TRUE(loaded());
}
