// Loading pictures into image views and buttons through the image downloader, against the fake back end.

#include "src/ui/controls/ControlImageLoad.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "tests/ui/controls/ControlsTestSupport.h"

#include "src/foundation/TLBaseAppInfo.h"
#include "src/ui/base/MBProfressHUD_SubLoadingView.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSRunLoop.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIWindow.h"
#include "platform/ui/WebImageDownloader.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

namespace {

// Adds a local server to the controls' fixture, so the pictures travel through the real downloader
// and arrive asynchronously. The server is a member and therefore still exists while TearDown
// resets the downloader.
class ImageLoadingTest : public ControlsTest {
protected:
    void SetUp() override
    {
        // The base comes first because the views look up their placeholders in the bundle it
        // prepares.
        ControlsTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // server.
        ASSERT_TRUE(backEnd.start());
        // The two pictures differ in size, and that is how a test knows which of them a view
        // shows: downloaded pictures are compared by size, bundle pictures by name.
        backEnd.route("GET", "/pic/a.png", pngReply(40, 30));
        backEnd.route("GET", "/pic/b.png", pngReply(20, 10));
    }

    static FakeReply pngReply(int width, int height)
    {
        FakeReply reply;
        reply.contentType = "image/png";
        reply.body = pngOfSize(width, height);
        return reply;
    }

    std::string url(const std::string& path) const { return backEnd.baseURL() + path; }

    // Waits (real time, bounded) for the downloader to settle and the main queue to deliver.
    static bool settle(const std::function<bool()>& predicate)
    {
        // Both conditions matter: an idle downloader alone does not prove that the test's block
        // has run, and a block that ran does not prove that every load has ended. The result is
        // false when the wait runs out, so callers assert it.
        return TestSupport::runUntil(
            [&] { return WebImageDownloader::shared().runningLoadCount() == 0 && predicate(); });
    }

    FakeBackEnd backEnd;
};

}

TEST_F(ImageLoadingTest, ThePlaceholderFollowsTheHeightOfTheView)
{
    struct Case {
        double height;
        const char* placeholder;
    };
    // The heights sit on both sides of each limit: nothing up to 54, then default_50 to 75,
    // default_66 to 129, default_100 to 319 and default_160 from 320. The width stays at 100
    // throughout, so the height alone decides.
    const Case cases[] = { { 54, "-" }, { 55, "default_50" }, { 75, "default_50" }, { 76, "default_66" },
        { 129, "default_66" }, { 130, "default_100" }, { 319, "default_100" }, { 320, "default_160" } };
    for (auto& test : cases) {
        SCOPED_TRACE(test.height);
        auto view = TLBImageView::getWithFrame(CGRectMake(0, 0, 100, test.height));
        EXPECT_EQ(imageName(view->imgPlaceholder), test.placeholder);
        EXPECT_EQ(view->contentMode, UIViewContentMode::ScaleToFill);
        EXPECT_TRUE(view->isShowPlaceholderImg);
    }
}

TEST_F(ImageLoadingTest, OnlyWebAddressesWithAPathAreLoaded)
{
    struct Case {
        std::string address;
        std::string requestedPath; // Empty: nothing is requested.
    };
    // The first four have a wrong scheme, no path, no text and no scheme. The last two are valid
    // once encoded: a space becomes %20, and the Chinese character becomes its three UTF-8 bytes,
    // E5 9B BE.
    const Case cases[] = {
        { "ftp://127.0.0.1/pic/a.png", "" },
        { "http://127.0.0.1", "" },
        { "", "" },
        { "pic/a.png", "" },
        { url("/pic/a b.png"), "/pic/a%20b.png" },
        { url("/pic/图.png"), "/pic/%E5%9B%BE.png" },
    };
    for (auto& test : cases) {
        SCOPED_TRACE(test.address);
        // The server's record lasts across the loop, so it is emptied to make the counts below
        // those of one case.
        backEnd.clearRequests();
        auto view = TLBImageView::getWithFrame(CGRectMake(0, 0, 300, 300));
        bool called = false;
        // Either block ends the wait. The encoded paths have no route on the server, and what
        // counts here is the path that was asked for, not the answer.
        view->setImageURL(
            test.address, [&](const Ref<UIImage>&) { called = true; }, [&](const Error&) { called = true; });
        // A height of 300 falls in the range of default_100. While it shows, the mode changes from
        // the view's initial ScaleToFill to Center.
        EXPECT_EQ(imageName(view->image()), "default_100") << "the placeholder shows first";
        EXPECT_EQ(view->contentMode, UIViewContentMode::Center);
        if (test.requestedPath.empty()) {
            EXPECT_EQ(WebImageDownloader::shared().runningLoadCount(), 0u);
            // One turn of the main loop gives a block that was wrongly queued the chance to run
            // before the check that none did.
            NSRunLoop::mainRunLoop().runOnce();
            EXPECT_FALSE(called) << "no block runs without an address";
            EXPECT_EQ(backEnd.requestCount(), 0u);
        } else {
            ASSERT_TRUE(settle([&] { return called; }));
            auto requests = backEnd.requests();
            ASSERT_EQ(requests.size(), 1u);
            EXPECT_EQ(requests[0].path, test.requestedPath);
        }
    }
}

// Addresses are remembered by their text: asked again, in any order, each text gets its own answer.
TEST(ControlImageLoad, EveryTextGetsItsOwnAddressEachTimeItIsAsked)
{
    // An empty optional stands for a text that cannot be loaded. These are asked for twice as
    // well, so a remembered refusal has to stay a refusal.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        { "https://img.example/pic/a b.png", "https://img.example/pic/a%20b.png" },
        { "https://img.example/pic/图.png", "https://img.example/pic/%E5%9B%BE.png" },
        { "https://img.example/pic/a.png", "https://img.example/pic/a.png" },
        { "https://img.example", std::nullopt },
        { "ftp://img.example/pic/a.png", std::nullopt },
        { "", std::nullopt },
    };
    // By the second round every text has been asked for once, so an answer stored under the wrong
    // text would show up here.
    for (int round = 0; round < 2; ++round) {
        for (const auto& [text, address] : cases)
            EXPECT_EQ(ControlImageLoad::imageAddress(text), address) << text << " round " << round;
    }
    // More texts than the table holds still get their own answers.
    for (size_t index = 0; index <= 2 * 512; ++index) {
        // The loop asks for 1025 different texts, one more than twice 512. None of them needs
        // encoding, so each address equals its text.
        auto text = "https://img.example/p/" + std::to_string(index) + ".png";
        ASSERT_EQ(ControlImageLoad::imageAddress(text), text);
    }
    // The first text is asked for once more after that flood, so its answer has to be right
    // whether it was kept or has to be worked out again.
    EXPECT_EQ(ControlImageLoad::imageAddress(cases[0].first), cases[0].second);
}

TEST_F(ImageLoadingTest, NoImageModeLoadsNothing)
{
    // The setting has to change before the calls below. Both addresses have a route on the server,
    // so nothing but this setting keeps them from loading.
    TLBaseAppInfo::shared()->setIsDownloadURLImage(false);
    auto view = TLBImageView::getWithFrame(CGRectMake(0, 0, 100, 100));
    auto button = TLBButton::getWithFrame(CGRectMake(0, 0, 100, 40));
    view->setImageURL(url("/pic/a.png"));
    button->setImageURL(url("/pic/a.png"));
    EXPECT_EQ(WebImageDownloader::shared().runningLoadCount(), 0u);
    // The view is 100 high, which selects default_66. Placeholders come from the bundle and still
    // show when downloads are off.
    EXPECT_EQ(imageName(view->image()), "default_66");
    EXPECT_EQ(imageName(button->imageForState(UIControlState::Normal)), "default_49_11");
    EXPECT_EQ(backEnd.requestCount(), 0u);
}

TEST_F(ImageLoadingTest, ALoadedPictureReplacesThePlaceholderAndAFailureShowsTheErrorPicture)
{
    auto view = TLBImageView::getWithFrame(CGRectMake(0, 0, 300, 300));
    // This is the mode for the loaded picture. The placeholder and the error picture have their
    // own, so the view's contentMode changes with what it shows.
    view->setCommonContentMode(UIViewContentMode::ScaleAspectFill);
    std::vector<std::string> log;
    view->setImageURL(
        url("/pic/a.png"),
        [&](const Ref<UIImage>& image) {
            log.push_back("success " + std::to_string(static_cast<int>(image->size().width)));
        },
        [&](const Error&) { log.push_back("failure"); });
    ASSERT_TRUE(settle([&] { return !log.empty(); }));
    EXPECT_EQ(log, std::vector<std::string> { "success 40" });
    EXPECT_EQ(view->image()->size(), CGSizeMake(40, 30));
    EXPECT_EQ(view->contentMode, UIViewContentMode::ScaleAspectFill);

    // A failure without an error picture keeps the placeholder, centred.
    log.clear();
    // The path has no route, and the server's 404 reaches the block as the error's code. The
    // success block may be null.
    view->setImageURL(url("/pic/missing.png"), nullptr,
        [&](const Error& error) { log.push_back("failure " + std::to_string(error.code)); });
    ASSERT_TRUE(settle([&] { return !log.empty(); }));
    EXPECT_EQ(log, std::vector<std::string> { "failure 404" });
    EXPECT_EQ(imageName(view->image()), "default_100");
    EXPECT_EQ(view->contentMode, UIViewContentMode::Center);

    // With one, it shows aspect-fit.
    log.clear();
    view->setErrorImage(UIImage::imageNamed("warning_noResult"));
    view->setImageURL(url("/pic/missing.png"), nullptr, [&](const Error&) { log.push_back("failure"); });
    ASSERT_TRUE(settle([&] { return !log.empty(); }));
    EXPECT_EQ(imageName(view->image()), "warning_noResult");
    EXPECT_EQ(view->contentMode, UIViewContentMode::ScaleAspectFit);
}

// A screen that gives the view a mode itself, before its load or while the placeholder shows, has its picture shown
// so; the next load's placeholder still shows in its own mode.
TEST_F(ImageLoadingTest, AModeAScreenGivesTheViewItselfIsTheModeOfItsPicture)
{
    // The view sets contentMode itself during a load, so it has to tell its own changes from the
    // screen's. The two rounds write the mode at the two moments where they could be confused.
    for (bool isSetBeforeTheLoad : { true, false }) {
        SCOPED_TRACE(isSetBeforeTheLoad ? "before the load" : "while the placeholder shows");
        auto view = TLBImageView::getWithFrame(CGRectMake(0, 0, 300, 300));
        if (isSetBeforeTheLoad)
            view->contentMode = UIViewContentMode::ScaleAspectFit;
        bool isLoaded = false;
        view->setImageURL(url("/pic/a.png"), [&](const Ref<UIImage>&) { isLoaded = true; }, nullptr);
        if (!isSetBeforeTheLoad)
            view->contentMode = UIViewContentMode::ScaleAspectFit;
        ASSERT_TRUE(settle([&] { return isLoaded; }));
        EXPECT_EQ(view->contentMode, UIViewContentMode::ScaleAspectFit);

        // A failed load comes between two good ones. It leaves the view in the placeholder's
        // Center, which must not be taken for the screen's choice: the last load has to return to
        // ScaleAspectFit.
        bool isFailed = false;
        view->setImageURL(url("/pic/missing.png"), nullptr, [&](const Error&) { isFailed = true; });
        EXPECT_EQ(view->contentMode, UIViewContentMode::Center);
        ASSERT_TRUE(settle([&] { return isFailed; }));
        isLoaded = false;
        view->setImageURL(url("/pic/a.png"), [&](const Ref<UIImage>&) { isLoaded = true; }, nullptr);
        ASSERT_TRUE(settle([&] { return isLoaded; }));
        EXPECT_EQ(view->contentMode, UIViewContentMode::ScaleAspectFit);
    }
}

TEST_F(ImageLoadingTest, AReusedViewCancelsItsPreviousLoad)
{
    // Holds the server's answer back until the test signals, so the first load is certain to be
    // unfinished when the view is reused. The wait has a limit, so a test that stops early does
    // not block the server for good.
    DispatchSemaphore release(0);
    // Atomic because the server's handler writes it while the test is waiting on it.
    std::atomic<bool> slowAnswered { false };
    backEnd.route("GET", "/pic/slow.png", [&](const RecordedRequest&) {
        release.wait(5);
        slowAnswered = true;
        return pngReply(77, 77);
    });
    auto view = TLBImageView::getWithFrame(CGRectMake(0, 0, 100, 100));
    std::vector<std::string> log;
    view->setImageURL(
        url("/pic/slow.png"), [&](const Ref<UIImage>&) { log.push_back("slow"); }, nullptr);
    // The first request has to reach the server before the view is reused. Otherwise the load
    // could be cancelled before it was sent, and the late answer would never be tried.
    ASSERT_TRUE(backEnd.waitForRequests(1));

    // The cell is reused for the next row before the first picture came.
    view->setImageURL(
        url("/pic/b.png"), [&](const Ref<UIImage>&) { log.push_back("b"); }, nullptr);
    EXPECT_EQ(WebImageDownloader::shared().runningLoadCount(), 1u) << "the first load was cancelled";
    // The slow answer is let go after the second load has begun, which is the order that could put
    // the wrong picture into a reused cell.
    release.signal();
    // Waiting for the slow handler as well gives its late picture every chance to arrive, so a log
    // holding "b" alone means that it was dropped.
    ASSERT_TRUE(settle([&] { return slowAnswered && !log.empty(); }));
    EXPECT_EQ(log, std::vector<std::string> { "b" });
    EXPECT_EQ(view->image()->size(), CGSizeMake(20, 10));
}

TEST_F(ImageLoadingTest, AViewThatGoesCancelsItsLoadAndHearsNothing)
{
    bool called = false;
    {
        // The local variable is the view's one owner in this test, so the end of the block
        // destroys it in the middle of its load.
        auto view = TLBImageView::getWithFrame(CGRectMake(0, 0, 100, 100));
        view->setImageURL(
            url("/pic/a.png"), [&](const Ref<UIImage>&) { called = true; }, nullptr);
        EXPECT_EQ(WebImageDownloader::shared().runningLoadCount(), 1u);
    }
    // The count is read without turning the run loop: the load has to be cancelled by the view's
    // destruction itself, not by some later step.
    EXPECT_EQ(WebImageDownloader::shared().runningLoadCount(), 0u);
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_FALSE(called);
}

TEST_F(ImageLoadingTest, TheLoadingAnimationRunsOnlyForARealLoad)
{
    auto view = TLBImageView::getWithFrame(CGRectMake(0, 0, 100, 100));
    view->setIsShowLoading(true);
    view->setImageURL("ftp://127.0.0.1/pic/a.png");
    EXPECT_EQ(UIDriver::findByClass(view, "MBProfressHUD_SubLoadingView"), nullptr) << "never made for a bad address";

    bool done = false;
    view->setImageURL(
        url("/pic/a.png"), [&](const Ref<UIImage>&) { done = true; }, nullptr);
    auto loading = view->loadingView();
    // The indicator starts at the middle of the view, 100 / 2 in both directions, and is 20 by 20.
    EXPECT_EQ(loading->frame(), CGRectMake(50, 50, 20, 20));
    EXPECT_FALSE(loading->isHidden());
    ASSERT_TRUE(settle([&] { return done; }));
    // The indicator is hidden when the load ends, and the reference taken earlier still shows its
    // state.
    EXPECT_TRUE(loading->isHidden());
}

TEST_F(ImageLoadingTest, AButtonPutsEveryPictureInItsChosenSlot)
{
    auto button = TLBButton::getWithFrame(CGRectMake(0, 0, 100, 40));
    // Sends the placeholder, the loaded picture and the error picture to the background slot. The
    // foreground image is checked at the end to have stayed empty.
    button->isSetBgImg = true;
    button->imgError = UIImage::imageNamed("warning_noResult");
    bool done = false;
    button->setImageURL(
        url("/pic/a.png"), [&](const Ref<UIImage>&) { done = true; }, nullptr);
    EXPECT_EQ(imageName(button->backgroundImageForState(UIControlState::Normal)), "default_49_11");
    ASSERT_TRUE(settle([&] { return done; }));
    EXPECT_EQ(button->backgroundImageForState(UIControlState::Normal)->size(), CGSizeMake(40, 30));

    done = false;
    button->setImageURL(url("/pic/missing.png"), nullptr, [&](const Error&) { done = true; });
    ASSERT_TRUE(settle([&] { return done; }));
    EXPECT_EQ(imageName(button->backgroundImageForState(UIControlState::Normal)), "warning_noResult");
    EXPECT_EQ(button->imageForState(UIControlState::Normal), nullptr) << "the image slot stays untouched";

    // Without the placeholder, the current picture stays until the new one arrives.
    button->isShowPlaceholderImg = false;
    done = false;
    button->setImageURL(
        url("/pic/b.png"), [&](const Ref<UIImage>&) { done = true; }, nullptr);
    // With the placeholder switched off, the error picture of the previous load is still there
    // while the new one is under way.
    EXPECT_EQ(imageName(button->backgroundImageForState(UIControlState::Normal)), "warning_noResult");
    ASSERT_TRUE(settle([&] { return done; }));
    EXPECT_EQ(button->backgroundImageForState(UIControlState::Normal)->size(), CGSizeMake(20, 10));
}

TEST_F(ImageLoadingTest, TheClassOperationFetchesWithoutAView)
{
    std::vector<std::string> log;
    TLBImageView::fetchImageURL(
        url("/pic/b.png"),
        [&](const Ref<UIImage>& image) {
            log.push_back("got " + std::to_string(static_cast<int>(image->size().height)));
        },
        [&](const Error&) { log.push_back("failed"); });
    TLBImageView::fetchImageURL(url("/pic/none.png"), nullptr, [&](const Error&) { log.push_back("failed"); });
    // An address that cannot be loaded runs neither block. If this one did, the log would get a
    // third entry and the wait for exactly two would not succeed.
    TLBImageView::fetchImageURL(
        "ftp://x/y.png", [&](const Ref<UIImage>&) { log.push_back("ftp"); }, nullptr);
    ASSERT_TRUE(settle([&] { return log.size() == 2; }));
    // The two loads run side by side and may finish in either order, so the log is sorted before
    // it is compared.
    std::sort(log.begin(), log.end());
    EXPECT_EQ(log, (std::vector<std::string> { "failed", "got 10" }));
}

TEST_F(ImageLoadingTest, TheAvatarStyleIsARoundPictureWithItsPlaceholder)
{
    auto view = TLBImageView::getTypeI30WithFrame(CGRectMake(0, 0, 60, 60));
    // Half the side of 60 gives a circle, and the clipping is what cuts the picture to it.
    EXPECT_EQ(view->layer()->cornerRadius, 30);
    EXPECT_TRUE(view->clipsToBounds());
    ASSERT_TRUE(view->image());
    EXPECT_EQ(view->image()->size(), CGSizeMake(60, 60));
    // The two references must point to the same object, not merely to pictures that look alike.
    EXPECT_EQ(view->imgPlaceholder, view->image());
    EXPECT_EQ(view->placeholderImgContentMode, UIViewContentMode::ScaleToFill);
}

TEST_F(ImageLoadingTest, TheFirstTapTargetStaysInCharge)
{
    struct Target : NSObject {
        std::vector<std::string> log;
        // The button refers to its view weakly, so it has to lock the reference. The log entry
        // shows that the view could be reached from the handler.
        void first(TLBImageViewBtn& button) { log.push_back(button.imgv.lock() ? "first with view" : "first"); }
        void second(TLBImageViewBtn&) { log.push_back("second"); }
    };
    auto target = std::make_shared<Target>();
    auto view = TLBImageView::getWithFrame(CGRectMake(10, 10, 80, 80));
    view->addTarget({ target, &Target::first });
    // The second target must be ignored, neither replacing the first nor joining it: one tap
    // leaves a single entry, from the first handler.
    view->addTarget({ target, &Target::second });
    window()->addSubview(view);
    ASSERT_TRUE(UIDriver::tap(view->btn()).ok());
    EXPECT_EQ(target->log, std::vector<std::string> { "first with view" });
}
