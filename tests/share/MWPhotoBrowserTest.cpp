#include "src/ShareModule/MWPhotoBrowser.h"
#include "src/ShareModule/MWPhoto.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Clock.h"
#include "platform/core/NSBundle.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIViewController.h"
#include "platform/ui/UIWindow.h"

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
        return index < count ? MWPhoto::photoWithImage(UIImage::imageNamed("x1")) : nullptr;
    }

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
        auto root = std::make_shared<UIViewController>();
        navigation = std::make_shared<UINavigationController>();
        navigation->initWithRootViewController(root);
        window->setRootViewController(navigation);
        source = std::make_shared<PhotoSource>();
    }
    void TearDown() override { window->setHidden(true); }

    Ref<MWPhotoBrowser> push(unsigned long start)
    {
        auto browser = std::make_shared<MWPhotoBrowser>();
        browser->initWithDelegate(WeakRef<MWPhotoBrowserDelegate>(source));
        browser->setDisplayActionButton(false);
        browser->setInitialPageIndex(start);
        navigation->pushViewController(browser, true);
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
    EXPECT_EQ(browser->labPage->text(), "3 \u2215 5");
    auto page = std::dynamic_pointer_cast<TLBImageView>(browser->view()->viewWithTag(MWPhotoBrowser::pageTagBase + 2));
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->image()) << "the photo shown is loaded";
    EXPECT_TRUE(UIDriver::isVisible(page));
    EXPECT_EQ(page->frame().size.width, ControlStyle::screenWidth());
}

TEST_F(MWPhotoBrowserTest, AStartBeyondThePhotosIsTheLastOne)
{
    source->count = 3;
    auto browser = push(9);
    EXPECT_EQ(browser->currentIndex(), 2u);
    EXPECT_EQ(browser->labPage->text(), "3 \u2215 3");
}

TEST_F(MWPhotoBrowserTest, ATapOnAPhotoLeaves)
{
    auto browser = push(0);
    auto page = browser->view()->viewWithTag(MWPhotoBrowser::pageTagBase);
    ASSERT_TRUE(UIDriver::tap(page).ok());
    Clock::advance(1);
    EXPECT_NE(navigation->topViewController(), browser);
}

TEST_F(MWPhotoBrowserTest, AGivenImageStaysAndAnAddressWaitsForItsLoad)
{
    auto photo = MWPhoto::photoWithURL("http://127.0.0.1:9/none.png");
    EXPECT_FALSE(photo->underlyingImage());
    EXPECT_EQ(photo->photoURL(), "http://127.0.0.1:9/none.png");
    auto given = MWPhoto::photoWithImage(UIImage::imageNamed("x1"));
    given->loadUnderlyingImageAndNotify();
    EXPECT_TRUE(given->underlyingImage());
    given->unloadUnderlyingImage();
    given->loadUnderlyingImageAndNotify();
    EXPECT_TRUE(given->underlyingImage()) << "an image given outright stays";
}
