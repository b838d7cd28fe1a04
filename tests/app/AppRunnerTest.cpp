#include "tests/app/RunnerOverBackEnd.h"

#include "app/AppRunner.h"

#include "demo/store/DemoStore.h"

#include "src/ShareModule/scan/TLCreditsScannerViewController.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/TLFGuiFanVC.h"
#include "src/ui/base/TLRHelpCenter.h"

#include "platform/core/Clock.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSOperationQueue.h"
#include "platform/core/NSTimer.h"
#include "platform/net/HTTPTransferEngine.h"
#include "platform/testing/CodePictures.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIViewController.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr const char* hotKeywordsPath = "/mobile/product/hotKeywords.jsp";

// The runner over a fake back end that answers the style-guide screen's request after `replyDelay` ms.
class AppRunnerTest : public RunnerOverBackEnd {
protected:
    void SetUp() override
    {
        for (auto* method : { "GET", "POST" })
            backEnd.route(
                method, hotKeywordsPath, FakeReply { .body = R"({"isSuccess":"Y"})", .delayMilliseconds = 300 });
        startRunner();
        ASSERT_TRUE(runner);
    }
    static bool shows(const std::string& output, const std::string& line)
    {
        return ("\n" + output).find("\n" + line + "\n") != std::string::npos;
    }
    Ref<TLFGuiFanVC> openStyleGuide()
    {
        EXPECT_EQ(run("tap 规范").find("error:"), std::string::npos);
        // The screen comes to rest with its first send still on its way: the clock stays where it is.
        UIViewController::finishTransitionsInFlight();
        return std::dynamic_pointer_cast<TLFGuiFanVC>(runner->navigation()->topViewController());
    }
};

TEST_F(AppRunnerTest, EveryCommandEndsWithTheSeparator)
{
    for (auto* line : { "", "   ", "# a note", "help", "texts", "dump", "wait 0.5", "tap 没有这个", "frobnicate",
             "wait 3601", "quit" }) {
        SCOPED_TRACE(line);
        auto output = run(line);
        ASSERT_GE(output.size(), 4u);
        EXPECT_EQ(output.substr(output.size() - 4), "---\n");
    }
}

TEST_F(AppRunnerTest, ScanHoldsATextOrAPictureFileToTheCameraOnScreen)
{
    EXPECT_TRUE(shows(run("scan 690"), "error: no code reader on screen"));
    auto reader = std::make_shared<TLCreditsScannerViewController>();
    runner->navigation()->pushViewController(reader, false);
    run("wait 1");
    run("scan TL5");
    EXPECT_EQ(reader->strBarCode, "TL5");
    auto code = (TestSupport::sandboxRoot() / "code.png").string();
    ASSERT_TRUE(CodePictures::ean13("690123410020")->decodedPixels()->writePNG(code));
    run("scan " + code);
    EXPECT_EQ(reader->strBarCode, "6901234100204");
    auto blank = (TestSupport::sandboxRoot() / "blank.png").string();
    ASSERT_TRUE(Bitmap(40, 40, RGBA { 255, 255, 255, 255 }).writePNG(blank));
    EXPECT_TRUE(shows(run("scan " + blank), "error: no code read"));
}

TEST_F(AppRunnerTest, WaitMovesTheClockByTenMinutesAtMostOrByDaysInOneJump)
{
    double start = Clock::now();
    std::vector<double> fired;
    auto timer
        = NSTimer::scheduledTimerWithTimeInterval(250, true, [&](NSTimer&) { fired.push_back(Clock::now() - start); });

    auto refused = run("wait 3600");
    EXPECT_TRUE(shows(refused.substr(0, refused.find('\n') + 1),
        "error: wait moves the clock at most 600 seconds at a time; 3600 is more (use several waits, or days such as "
        "\"wait 31d\")"))
        << refused;
    EXPECT_EQ(Clock::now(), start);
    EXPECT_TRUE(runner->hasFailed());
    for (auto* slip : { "wait 0d", "wait d", "wait -1d" }) {
        auto answer = run(slip);
        EXPECT_TRUE(shows(answer.substr(0, answer.find('\n') + 1),
            "error: wait needs a number of days before the d, such as \"wait 31d\""))
            << slip << ": " << answer;
    }
    // Days past a year are refused, as a stay in the background is: the runner neither hangs nor jumps.
    for (auto* far : { "wait 367d", "wait 1e15d" }) {
        auto answer = run(far);
        EXPECT_TRUE(answer.starts_with("error: wait passes at most a year of days (366d) at a time; ")) << answer;
    }
    EXPECT_EQ(Clock::now(), start);

    run("wait 600");
    EXPECT_DOUBLE_EQ(Clock::now() - start, 600);
    EXPECT_EQ(fired, (std::vector<double> { 250, 500 }));

    // Two days pass as on a sleeping phone: the clock lands on them exactly and the timer that came due 691 times
    // meanwhile fires once, on waking.
    run("wait 2d");
    EXPECT_DOUBLE_EQ(Clock::now() - start, 600 + 2 * 86400);
    ASSERT_EQ(fired.size(), 3U);
    EXPECT_GT(fired.back(), 2 * 86400);
    timer->invalidate();
}

TEST_F(AppRunnerTest, AReplyArrivesWhileTheClockWaits)
{
    auto screen = openStyleGuide();
    ASSERT_TRUE(screen);
    auto request = screen->reqHelpCenter;
    EXPECT_TRUE(shows(run("texts"), "[loading]"));
    // The screen sends one at a time; its first send is on its way.
    ASSERT_TRUE(TestSupport::runUntil([] { return HTTPTransferEngine::shared().activeTransferCount() > 0; }, 5));
    auto queued = request->getReqTotailNum();

    // The reply comes 300 ms later in real time, while the clock waits for it.
    run("wait 2");
    EXPECT_LT(request->getReqTotailNum(), queued);
    EXPECT_GE(backEnd.requestCount(), 1u);
}

// A send that a fired timer leaves to a background block or an operation is still waited for with the clock held:
// a long wait steps its idle seconds quickly, but not past work that could still start a transfer.
TEST_F(AppRunnerTest, AWaitHoldsTheClockForASendStartedOffTheMainThread)
{
    auto operations = std::make_shared<NSOperationQueue>();
    struct Row {
        const char* way;
        std::function<void(std::function<void()>)> post;
    };
    std::vector<Row> rows {
        { "background block", [](auto send) { DispatchQueue::global()->async(std::move(send)); } },
        { "operation", [&](auto send) { operations->addOperation(std::make_shared<SendingOperation>(send)); } },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.way);
        double start = Clock::now();
        std::optional<double> answeredAt;
        auto send = [&] {
            // The send starts a moment after the block began, as one that first reads a file would.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            HTTPTransfer transfer;
            transfer.URL = backEnd.baseURL() + hotKeywordsPath;
            HTTPTransferEngine::shared().start(
                std::move(transfer), { .didComplete = [&](HTTPTransferResult) { answeredAt = Clock::now() - start; } });
        };
        auto timer = NSTimer::scheduledTimerWithTimeInterval(250, false, [&](NSTimer&) { row.post(send); });
        run("wait 600");
        ASSERT_TRUE(answeredAt);
        // The reply takes 300 ms of real time: the clock moves on only in the short steps of a wait for a transfer.
        EXPECT_GE(*answeredAt, 250);
        EXPECT_LT(*answeredAt, 251);
        EXPECT_NEAR(Clock::now() - start, 600, 1e-3);
        timer->invalidate();
    }
}

TEST_F(AppRunnerTest, BackIsTheScreensOwnBackButton)
{
    auto screen = openStyleGuide();
    ASSERT_TRUE(screen);
    auto request = screen->reqHelpCenter;
    ASSERT_TRUE(request);
    ASSERT_GT(request->getReqTotailNum(), 0);

    // The screen's back cancels its request, masking indicator and all, and the menu shows again.
    auto output = run("back");
    // A send that was just starting when the cancel came ends on the pipeline's queue a moment later.
    EXPECT_TRUE(TestSupport::runUntil([&] { return request->getReqTotailNum() == 0; }, 2));
    EXPECT_TRUE(shows(output, "功能演示")) << output;
    EXPECT_FALSE(shows(output, "[loading]")) << output;
    // A send whose background work began before the cancel may still leave: what the back end counts once that work
    // has settled is what the screen sent, and the wait after must add nothing to it.
    ASSERT_TRUE(TestSupport::settleNetwork());
    auto sent = backEnd.requestCount();
    run("wait 2");
    EXPECT_EQ(backEnd.requestCount(), sent);

    // The arrow shows no text; its label finds it, once the screen has come in.
    run("tap TLBButton");
    run("wait 0.5");
    EXPECT_TRUE(shows(run("tap 返回"), "功能演示"));
    EXPECT_EQ(runner->navigation()->viewControllers().size(), 1u);
    EXPECT_FALSE(runner->hasFailed());
}

TEST_F(AppRunnerTest, TapFindsATitleInsetBySpaces)
{
    // A row's title inset for a badge before it is tapped by its text alone.
    runner->window()->layoutIfNeeded();
    auto shown = UIDriver::findByText(runner->window(), "规范");
    ASSERT_TRUE(shown);
    auto label = std::dynamic_pointer_cast<UILabel>(shown);
    ASSERT_TRUE(label) << shown->className();
    label->setText("        规范 ");
    EXPECT_TRUE(openStyleGuide());
    EXPECT_FALSE(runner->hasFailed());
}

TEST_F(AppRunnerTest, ToastsForTheAppWindowShowAndIdenticalOnesAreCounted)
{
    auto screen = openStyleGuide();
    ASSERT_TRUE(screen);
    // The request's masking indicator takes every touch but the back button's; take it down first.
    screen->reqHelpCenter->cancelRequest();
    run("wait 1");
    auto first = run("tap 右按钮文字");
    EXPECT_TRUE(shows(first, "[toast] 测试代码")) << first;
    EXPECT_TRUE(shows(first, "[alert] 提示: 测试代码 [确定]")) << first;

    run("alert 确定");
    auto second = run("tap 右按钮文字");
    EXPECT_TRUE(shows(second, "[toast] 测试代码 ×2")) << second;
    EXPECT_FALSE(shows(second, "测试代码")) << "the toasts' own text lines are folded into the toast line";
}

TEST_F(AppRunnerTest, ATapUnderAnAlertSaysWhichAlertIsInTheWay)
{
    auto screen = openStyleGuide();
    ASSERT_TRUE(screen);
    screen->reqHelpCenter->cancelRequest();
    run("wait 1");
    run("tap 右按钮文字");
    auto refused = run("tap 右按钮文字");
    EXPECT_TRUE(shows(refused, "error: the alert \"提示\" is in the way until it is answered (确定)")) << refused;
    EXPECT_FALSE(shows(refused, "[toast] 测试代码 ×2")) << "the tap reached nothing";
    // The back arrow lies under it too: the screen stays.
    auto stayed = run("back");
    EXPECT_TRUE(shows(stayed, "error: the alert \"提示\" is in the way until it is answered (确定)")) << stayed;
    run("alert 确定");
    EXPECT_TRUE(shows(run("tap 右按钮文字"), "[toast] 测试代码 ×2"));
}

TEST_F(AppRunnerTest, AProgressIndicatorShowsAsLoading)
{
    auto menu = run("texts");
    EXPECT_FALSE(shows(menu, "[loading]"));
    auto output = run("tap 加载框展示问题");
    EXPECT_TRUE(shows(output, "测试加载框")) << output;
    EXPECT_TRUE(shows(output, "[loading]")) << output;
}

TEST_F(AppRunnerTest, WithAMobileHostSetNoDemoStoreStartsAndRequestsGoThere)
{
    std::string problem;
    EXPECT_FALSE(AppRunner::startDemoStore(problem));
    EXPECT_EQ(problem, "");
    EXPECT_TRUE(HTTPTransferEngine::shared().resolveTable().empty());
    EXPECT_TRUE(shows(
        run("requests"), "error: no demo store runs (TULO_MOBILE_HOST is set), so there are no requests to list"));

    ASSERT_TRUE(openStyleGuide());
    ASSERT_TRUE(TestSupport::runUntil([this] { return backEnd.requestCount() >= 1; }, 5));
    EXPECT_EQ(backEnd.requests()[0].path, hotKeywordsPath);
}

TEST_F(AppRunnerTest, TabAndTagCommandsSayWhatIsMissing)
{
    struct Row {
        const char* line;
        const char* error;
    };
    for (auto& row : std::vector<Row> { { "tabs", "error: no tab bar on screen" },
             { "tab 1", "error: no tab bar on screen" }, { "tap #77", "error: no view with the tag 77 on screen" },
             { "tap #seven", "error: tap #TAG needs a whole number, such as \"tap #100\"" } }) {
        SCOPED_TRACE(row.line);
        EXPECT_TRUE(shows(run(row.line), row.error)) << out.str();
    }
}

}

TEST_F(AppRunnerTest, ShotWritesTheScreenOrOneTaggedView)
{
    auto size = [](const std::string& path) {
        auto image = UIImage::imageWithContentsOfFile(path);
        auto pixels = image ? image->decodedPixels() : nullptr;
        return pixels ? std::make_pair(pixels->width(), pixels->height()) : std::make_pair(0, 0);
    };
    auto screen = (TestSupport::sandboxRoot() / "screen.png").string();
    EXPECT_TRUE(shows(run("shot " + screen), screen));
    EXPECT_EQ(size(screen), std::make_pair(640, 1136));

    auto view = runner->navigation()->topViewController()->view();
    view->tag = 4242;
    auto one = (TestSupport::sandboxRoot() / "one.png").string();
    EXPECT_TRUE(shows(run("shot " + one + " #4242"), one));
    EXPECT_EQ(size(one),
        std::make_pair(
            static_cast<int>(view->bounds().size.width * 2), static_cast<int>(view->bounds().size.height * 2)));

    for (auto* line : { "shot", "shot a.png #", "shot a.png #abc", "shot a.png 4242", "shot a.png #999999",
             "shot /no/such/folder/a.png" }) {
        SCOPED_TRACE(line);
        EXPECT_NE(run(line).find("error: "), std::string::npos);
    }
}

TEST_F(AppRunnerTest, RefusalsApartSayOnTheirOwnLineWhatDidNotFitTheScreenAndLeaveErrorsToTheApp)
{
    runner->setSaysRefusalsApart(true);
    struct Row {
        const char* line;
        const char* starts;
    };
    // A refusal is no failure of the run (a walk may show one); an error is.
    for (auto& row : std::vector<Row> { { "tap 没有这个", "refused: " }, { "tab 1", "refused: no tab bar on screen" },
             { "scroll 100", "refused: " }, { "frobnicate", "error: unknown command" },
             { "open tuloeshop://nowhere", "error: the app " } }) {
        SCOPED_TRACE(row.line);
        bool hadFailed = runner->hasFailed();
        auto output = run(row.line);
        EXPECT_EQ(output.rfind(row.starts, 0), 0u) << output;
        EXPECT_EQ(runner->hasFailed(), hadFailed || std::string_view(row.starts).starts_with("error"));
    }
    runner->setSaysRefusalsApart(false);
    EXPECT_EQ(run("tap 没有这个").rfind("error: ", 0), 0u);
}
