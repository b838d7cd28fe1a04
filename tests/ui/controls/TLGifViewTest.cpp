/*
 * Loads small pictures from a local fake back end into the view and checks what ends up on its
 * layer and in the cache directory. An animated GIF becomes a keyframe animation under
 * TLGifView::animationKey, while a still picture only sets the layer's contents. The cache file is
 * named after the path of the address, so tests that share a path share a file, even across hosts.
 * Loading is asynchronous: tests wait for a visible result, or let the network settle before
 * checking that nothing happened.
 */
#include "src/ui/controls/TLGifView.h"
#include "tests/ui/controls/ControlsTestSupport.h"

#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBTool.h"

#include "platform/core/NSFileManager.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/CAAnimation.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIImage.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

// A GIF of 1 × 1 frames, each with its delay in hundredths of a second.
std::string gifWithDelays(const std::vector<int>& hundredths)
{
    std::string bytes = "GIF89a";
    // The length is passed because the literal contains zero bytes, at which the plain constructor
    // from a C string would stop. The other binary pieces need it for the same reason.
    bytes += std::string("\x01\x00\x01\x00\x80\x00\x00", 7);
    bytes += std::string("\xff\xff\xff\x00\x00\x00", 6);
    for (int delay : hundredths) {
        bytes += std::string("\x21\xf9\x04\x00", 4);
        // The delay is written in two bytes, low byte first, so it must lie between 0 and 65535. A
        // delay of 300 gives 0x2c and then 0x01.
        bytes += static_cast<char>(delay & 0xff);
        bytes += static_cast<char>(delay >> 8);
        bytes += std::string("\x00\x00", 2);
        bytes += std::string("\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00", 10);
        bytes += std::string("\x02\x02\x44\x01\x00", 5);
    }
    bytes += ";";
    return bytes;
}

class TLGifViewTest : public ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        ASSERT_TRUE(backEnd.start());
        FakeReply gif;
        gif.contentType = "image/gif";
        gif.body = gifWithDelays({ 10, 20, 10 });
        backEnd.route("GET", "/fx/spin.gif", gif);
        FakeReply text;
        text.contentType = "text/plain";
        text.body = "not a picture";
        backEnd.route("GET", "/fx/broken.gif", text);
        FakeReply still;
        still.contentType = "image/png";
        still.body = pngOfSize(4, 4);
        // A PNG served under a .gif path, since the view goes by the ending of the address and
        // would refuse .png.
        backEnd.route("GET", "/fx/still.gif", still);
        view = makeView<TLGifView>(CGRectMake(0, 0, 40, 40));
    }

    Ref<CAKeyframeAnimation> playing() const
    {
        // Null while no animation is attached, and also when the attached one is not a keyframe
        // animation.
        return dynamicCast<CAKeyframeAnimation>(view->layer()->animationForKey(TLGifView::animationKey));
    }

    FakeBackEnd backEnd;
    Ref<TLGifView> view;
};

}

TEST_F(TLGifViewTest, PlaysEachFrameForItsOwnDelay)
{
    view->starGifWithUrl(backEnd.baseURL() + "/fx/spin.gif");
    ASSERT_TRUE(TestSupport::runUntil([&] { return playing() != nullptr; }));
    auto animation = playing();
    EXPECT_EQ(animation->keyPath, "contents");
    // The delays of 10, 20 and 10 hundredths add up to 0.4 seconds.
    EXPECT_NEAR(animation->duration, 0.4, 1e-6);
    ASSERT_EQ(animation->keyTimes.size(), 3u);
    // Each key time is the moment its frame starts, as a fraction of the whole: 0, 0.1 / 0.4 =
    // 0.25 and 0.3 / 0.4 = 0.75. There is one per frame and no closing 1.
    EXPECT_NEAR(animation->keyTimes[0], 0, 1e-6);
    EXPECT_NEAR(animation->keyTimes[1], 0.25, 1e-6);
    EXPECT_NEAR(animation->keyTimes[2], 0.75, 1e-6);
    EXPECT_EQ(animation->values.size(), 3u);
    EXPECT_EQ(animation->timingFunction, kCAMediaTimingFunctionLinear);
    // An infinite active duration means that the animation repeats without end.
    EXPECT_TRUE(std::isinf(animation->activeDuration()));
    EXPECT_EQ(view->frames.size(), 3u);

    auto cached = TLGifView::getFilePath(backEnd.baseURL() + "/fx/spin.gif");
    EXPECT_EQ(std::filesystem::path(cached).parent_path().filename(), "TLGifCache");
    // Only the path is hashed, not the whole address, which is what lets different hosts share the
    // file.
    EXPECT_EQ(std::filesystem::path(cached).filename(), *TLBCommonCrypto::md5Encrypt("/fx/spin.gif"));
    EXPECT_TRUE(NSFileManager::defaultManager()->fileExistsAtPath(cached));
}

TEST_F(TLGifViewTest, OnePathSharesOneCacheFileAcrossHosts)
{
    // Scheme, host and query are all dropped.
    EXPECT_EQ(TLGifView::getURL("http://a.example/fx/spin.gif?v=2"), "/fx/spin.gif");
    EXPECT_EQ(TLGifView::getFilePath("http://a.example/fx/spin.gif"),
        TLGifView::getFilePath("https://b.example:8443/fx/spin.gif"));

    view->starGifWithUrl(backEnd.baseURL() + "/fx/spin.gif");
    ASSERT_TRUE(TestSupport::runUntil([&] { return playing() != nullptr; }));
    // Another host, the same path: shown from the cache without a request.
    auto second = makeView<TLGifView>(CGRectMake(0, 0, 40, 40));
    // The back end does not serve this address, so the animation can only come from the file the
    // first view stored. The request count below stays at 1.
    second->starGifWithUrl("http://127.0.0.1:1/fx/spin.gif");
    ASSERT_TRUE(
        TestSupport::runUntil([&] { return second->layer()->animationForKey(TLGifView::animationKey) != nullptr; }));
    EXPECT_EQ(backEnd.requestCount(), 1u);

    // Removes the whole cache directory, not just the files in it.
    EXPECT_TRUE(TLGifView::deleteCacheImage());
    EXPECT_FALSE(
        NSFileManager::defaultManager()->fileExistsAtPath(TLBTool::getFilePathWithTuloCaches() + "/TLGifCache"));
}

TEST_F(TLGifViewTest, RefusedAddressesPrintAndShowNothing)
{
    // An empty address, an ending in capitals, another ending, and a path that ends in "gif"
    // without the dot.
    for (const char* url :
        { "", "http://a.example/fx/SPIN.GIF", "http://a.example/fx/spin.png", "http://a.example/gif" }) {
        SCOPED_TRACE(url);
        // Only one capture of standard output can be active at a time, so each pass opens its own
        // and ends it by reading the text.
        testing::internal::CaptureStdout();
        view->starGifWithUrl(url);
        TestSupport::settleNetwork();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "gif url不合法!\n");
    }
    EXPECT_EQ(backEnd.requestCount(), 0u);
    EXPECT_FALSE(playing());
}

TEST_F(TLGifViewTest, DataThatIsNoPictureIsNeitherShownNorKept)
{
    view->starGifWithUrl(backEnd.baseURL() + "/fx/broken.gif");
    // Waits for the request to arrive and then for the network to settle. Checking earlier would
    // pass simply because the answer had not been handled yet.
    ASSERT_TRUE(backEnd.waitForRequests(1));
    TestSupport::settleNetwork();
    EXPECT_FALSE(playing());
    EXPECT_FALSE(view->layer()->contents);
    EXPECT_FALSE(NSFileManager::defaultManager()->fileExistsAtPath(
        TLGifView::getFilePath(backEnd.baseURL() + "/fx/broken.gif")));
}

TEST_F(TLGifViewTest, APictureWithoutDelaysStandsStill)
{
    view->starGifWithUrl(backEnd.baseURL() + "/fx/still.gif");
    ASSERT_TRUE(TestSupport::runUntil([&] { return view->layer()->contents != nullptr; }));
    EXPECT_EQ(view->layer()->contents->size(), CGSizeMake(4, 4));
    EXPECT_FALSE(playing());
    // The single frame is still recorded, with a delay of 0, and it is this lack of any duration
    // that goes with having no animation.
    EXPECT_EQ(view->delayTimes, std::vector<double> { 0 });
}
