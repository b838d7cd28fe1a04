/*
 * Gives a control test its own bundle of generated pictures, a key window and synthetic touches.
 * SetUp fills a sandbox folder and points the main bundle at it; TearDown clears the process-wide
 * state that controls change, so that one test cannot colour the next. The window is made at its
 * first request. The touch helpers pick the view under the first point, then send one touch object
 * through its phases by way of the window's sendEvent. A drag lets time pass by running the main
 * run loop in tracking mode.
 */
#include "tests/ui/controls/ControlsTestSupport.h"

#include "src/foundation/TLBaseAppInfo.h"

#include "platform/core/Clock.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/NSRunLoop.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/WebImageDownloader.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIPanGestureRecognizer.h"
#include "platform/ui/UIResponder.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITouch.h"
#include "platform/ui/UIWindow.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <mutex>
#include <utility>

namespace {

// Every bundle image the shared controls name, at a size that tells them apart where a test needs it.
const struct {
    const char* name;
    int width;
    int height;
} bundleImages[] = {
    { "btn_10_normal", 30, 30 },
    { "btn_10_highlighted", 30, 30 },
    { "btn_20_normal", 30, 30 },
    { "btn_20_disable", 30, 30 },
    { "btn_22_normal", 30, 30 },
    { "btn_23_normal", 30, 30 },
    { "btn_30_normal", 30, 30 },
    { "btn_30_select", 30, 30 },
    { "btn_30_disable", 30, 30 },
    { "btn_31_select_jiaobiao", 21, 21 },
    { "btn_40_normal", 30, 30 },
    { "btn_40_select", 30, 30 },
    { "btn_40_highlighted", 30, 30 },
    { "btn_40_selected", 30, 30 },
    { "btn_50_normal", 30, 30 },
    { "btn_50_select_duihao", 20, 20 },
    { "btn_52_select", 30, 30 },
    { "btn_60_selected", 30, 30 },
    { "btn_hongzhijiao_up", 30, 30 },
    { "btn_hongzhijiao_down", 30, 30 },
    { "btn_hongzhijiao_disable", 30, 30 },
    { "default_49_11", 49, 11 },
    { "default_97_21", 97, 21 },
    { "default_50", 50, 50 },
    { "default_66", 66, 66 },
    { "default_100", 100, 100 },
    { "default_160", 160, 160 },
    { "touxiang", 60, 60 },
    { "shaixuan-fahui", 60, 30 },
    { "divider", 5, 1 },
    { "icon_wuwangluo", 100, 80 },
    { "warning_noResult", 120, 90 },
    { "icon_jaizaishibai", 120, 90 },
    { "movie_lunboRed", 5, 5 },
    { "movie_lunboGray", 5, 5 },
    { "movie_guanbi", 20, 20 },
    { "icon_xin_hong", 63, 55 },
    { "icon_xin_hui_left", 32, 55 },
    { "icon_xin_hui_right", 32, 55 },
    { "switch_on", 49, 33 },
    { "switch_off", 49, 33 },
    { "switch_thumb", 29, 33 },
    { "btn_done_down_iOS7", 105, 54 },
    { "btn_done_up_iOS7", 105, 54 },
    { "x1", 20, 20 },
    { "x3", 20, 20 },
    // Overlays, bars and pickers.
    { "icon_cha", 22, 22 },
    { "line", 10, 1 },
    { "icon_back_round", 54, 21 },
    { "icon_Arrow2_new", 9, 5 },
    { "movie_LeftBtn1", 14, 22 },
    { "movie_LeftBtn2", 14, 22 },
    { "movie_RightBtn1", 14, 22 },
    { "movie_RightBtn2", 14, 22 },
    { "movie_tableViewImageLine", 10, 1 },
    { "movie_inputKuang", 83, 29 },
    { "WQD_xialajiantou", 12, 7 },
    { "ZC_Crowdfunding_Down02", 9, 5 },
    { "ZC_Crowdfunding_Up01", 9, 5 },
    { "ZCSX_Crowdfunding_Choose", 15, 11 },
};

}

void ControlsTest::SetUp()
{
    // Kept because addBundleImage joins its file names onto this folder, so a test can add
    // pictures of its own only after SetUp has run.
    _resources = (TestSupport::sandboxRoot() / "resources").string();
    std::filesystem::create_directories(_resources);
    for (auto& image : bundleImages)
        addBundleImage(image.name, image.width, image.height);
    NSFileManager::defaultManager()->createFileAtPath(_resources + "/Info.plist",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict/></plist>\n");
    NSFileManager::defaultManager()->createFileAtPath(_resources + "/WarningView.strings",
        "\"WarningNoNet.Message\" = \"网络不给力\";\n\"WarningEmpty.Message\" = \"暂无数据\";\n");
    // The bundle is pointed at the folder after the files are written, so a lookup through it
    // finds the complete set.
    NSBundle::mainBundle()->setResourcePathForTesting(_resources);
    WebImageDownloader::shared().resetForTesting();
    Keyboard::shared().resetForTesting();
}

void ControlsTest::TearDown()
{
    // The responder resigns while its window still exists, and the keyboard is reset further down,
    // so whatever resigning does to the keyboard is cleared as well.
    if (auto responder = UIResponder::currentFirstResponder())
        responder->resignFirstResponder();
    // A test that never called window() has none. Hiding comes before the release because another
    // holder of the reference could keep the window alive.
    if (_window)
        _window->setHidden(true);
    _window.reset();
    Keyboard::shared().resetForTesting();
    WebImageDownloader::shared().resetForTesting();
    // Tests change settings on the shared object, such as switching picture downloads off, and
    // these would otherwise carry over into later tests of the same process.
    TLBaseAppInfo::resetForTesting();
    DeviceProfile::resetForTesting();
    NSBundle::resetForTesting();
}

std::string ControlsTest::pngOfSize(int width, int height)
{
    // Every test's bundle is made anew from the same few sizes: each is encoded once.
    static std::mutex mutex;
    static std::map<std::pair<int, int>, std::string> encoded; // Guarded by mutex.
    std::lock_guard lock(mutex);
    // A size not met before gets an empty string here, which doubles as the mark for "not encoded
    // yet". The reference points into the map, so the encoder's output lands directly in the
    // cache.
    auto& png = encoded[{ width, height }];
    if (!png.empty())
        return png;
    // Four bytes a pixel, every one 0x80: a half-transparent grey. Pictures of one size are
    // therefore identical, and a test can tell them apart by name or size but not by content.
    std::vector<unsigned char> pixels(static_cast<size_t>(width * height * 4), 0x80);
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            // Appending keeps the result right however many pieces the encoder hands over.
            static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
        },
        &png, width, height, 4, pixels.data(), width * 4);
    return png;
}

void ControlsTest::addBundleImage(const std::string& name, int width, int height)
{
    // The test's bundle lives as long as the test: it need not reach the disk.
    FileIO::writeFileAtomically(_resources + "/" + name + ".png", pngOfSize(width, height), FileAccess::OwnerOnly,
        FileIO::FileDurability::Cache);
}

Ref<UIWindow> ControlsTest::window()
{
    // Repeated calls within a test return the same window, so views added through separate calls
    // share it.
    if (!_window) {
        _window = std::make_shared<UIWindow>();
        _window->initWithFrame(UIScreen::mainScreen()->bounds());
        _window->makeKeyAndVisible();
    }
    return _window;
}

std::string imageName(const Ref<UIImage>& image) { return image ? image->name() : "-"; }

void touchDownAndUp(UIWindow& window, CGPoint down, CGPoint up)
{
    // Pending layout is settled first, because the frames decide which view the hit test finds.
    window.layoutIfNeeded();
    auto touch = std::make_shared<UITouch>();
    touch->setWindow(window.self<UIWindow>());
    // The view is chosen once, from the first point. The touch keeps it when the finger lifts
    // elsewhere, which is how a release outside a control is played.
    touch->setView(window.hitTest(down, nullptr));
    auto deliver = [&](UITouchPhase phase, CGPoint location) {
        touch->setPhase(phase);
        touch->setLocationInWindow(location);
        touch->setTimestamp(Clock::monotonicNow());
        UIEvent event { touch->timestamp(), { touch } };
        window.sendEvent(event);
    };
    deliver(UITouchPhase::Began, down);
    deliver(UITouchPhase::Ended, up);
}

void dragFrom(
    UIWindow& window, CGPoint start, CGPoint translation, CGPoint velocity, const std::function<void()>& beforeLift)
{
    constexpr double stepSeconds = 0.01;
    constexpr double stepPoints = 10;
    window.layoutIfNeeded();
    auto touch = std::make_shared<UITouch>();
    touch->setWindow(window.self<UIWindow>());
    touch->setView(window.hitTest(start, nullptr));
    auto deliver = [&](UITouchPhase phase, CGPoint location) {
        touch->setPhase(phase);
        touch->setLocationInWindow(location);
        touch->setTimestamp(Clock::monotonicNow());
        UIEvent event { touch->timestamp(), { touch } };
        window.sendEvent(event);
    };
    auto moveTo = [&](CGPoint location, double seconds) {
        // Time passes before the move is sent, so its timestamp is later than the previous one by
        // about that long and a speed can be worked out from the two.
        NSRunLoop::mainRunLoop().runMode(RunLoopMode::Tracking, seconds);
        deliver(UITouchPhase::Moved, location);
    };
    deliver(UITouchPhase::Began, start);
    // The last step sets the release velocity; without one the finger rests in place so that it lifts at rest.
    CGPoint finalStep { velocity.x * stepSeconds, velocity.y * stepSeconds };
    CGPoint approach { translation.x - finalStep.x, translation.y - finalStep.y };
    // With a translation of (0, -100) and a velocity of (0, -500), the final step is (0, -5) and
    // the approach (0, -95), made in 10 steps of 9.5 points. The minimum of one step keeps the
    // division below defined when the approach is zero.
    double steps = std::max(1.0, std::ceil(std::hypot(approach.x, approach.y) / stepPoints));
    for (double step = 1; step <= steps; ++step)
        moveTo({ start.x + approach.x * step / steps, start.y + approach.y * step / steps }, stepSeconds);
    CGPoint end { start.x + translation.x, start.y + translation.y };
    bool rests = velocity == CGPoint {};
    // Without a velocity the final step is zero, so the loop has already reached the end and this
    // move repeats that point, after a wait just longer than the recognizer's rest interval.
    moveTo(end, rests ? UIPanGestureRecognizer::restInterval + stepSeconds : stepSeconds);
    if (beforeLift)
        beforeLift();
    deliver(UITouchPhase::Ended, end);
    window.layoutIfNeeded();
}
