/*
 * Drives the on-device crash log viewer through a real window: logs are written to two folders,
 * the list screen is pushed, and rows, detail text and the delete dialog are checked as a user
 * would see them. The fixture owns the window and navigation controller that the screens live in.
 * Time comes from a clock that the tests move by hand, so alerts and messages are looked up only
 * after it has been advanced.
 */
#include "src/analytics/crash/TLLocalLogDetailVC.h"
#include "src/analytics/crash/TLLocalLogVC.h"
#include "src/analytics/crash/TLLogHelper.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Clock.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Regex.h"
#include "platform/core/Sandbox.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UITextView.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// Gives the application object a delegate that can answer which window is in use; SetUp must fill
// appWindow before handing it over.
class LogViewerAppDelegate : public UIApplicationDelegate {
public:
    Ref<UIWindow> window() const override { return appWindow; }
    Ref<UIWindow> appWindow;
};

class LocalLogViewer : public testing::Test {
protected:
    // The navigation controller starts with a plain screen as its root, so the viewer is pushed on
    // top of something, as in normal use.
    void SetUp() override
    {
        window = std::make_shared<UIWindow>();
        window->initWithFrame(CGRectMake(0, 0, 320, 568));
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(std::make_shared<SBViewController>());
        window->setRootViewController(navigation);
        auto delegate = std::make_shared<LogViewerAppDelegate>();
        delegate->appWindow = window;
        UIApplication::sharedApplication()->setDelegate(delegate);
        window->makeKeyAndVisible();
    }
    // The alert presenter and the application are shared by the whole process, so an open alert or
    // the delegate would otherwise carry over into the next test.
    void TearDown() override
    {
        AlertPresenter::shared().resetForTesting();
        UIApplication::sharedApplication()->resetForTesting();
    }

    // Writes one log in the JSON layout the viewer reads, with a single stack frame. The ASSERT
    // inside ends only this helper, not the test that calls it.
    static void saveLog(const char* folder, const std::string& reason)
    {
        Json file { { "strTuloCrashReson", reason }, { "strTuloCrashName", "std::runtime_error" },
            { "strTuloCrashOther", "systems" },
            { "aryTuloCrashThreadBackTrace",
                Json::array(
                    { { { "strTuloCrashImageName", "Tulo" }, { "strTuloCrashStackAddress", "0x00000001000a1234" },
                        { "strTuloCrashLoadAddress", "0x100000000" } } }) } };
        ASSERT_TRUE(TLLogHelper::saveLocalFileWithData(file.dump(), folder));
        // Moves the clock on one second so that the next log gets a later time; the list is
        // ordered by it and shows times to the second.
        Clock::advance(1);
    }

    // Pushes without animation and then settles the transition, so the screen is in place before a
    // test searches the window for text.
    Ref<TLLocalLogVC> openViewer()
    {
        auto screen = std::make_shared<TLLocalLogVC>();
        navigation->pushViewController(screen, false);
        UIViewController::finishTransitionsInFlight();
        return screen;
    }

    // Asks the screen itself for each cell, so rows outside the visible area are read too. The
    // label with tag 11 holds the reason. The one with tag 10 holds the time, of which only the
    // form is checked; a mismatch is reported without ending the loop.
    std::vector<std::string> rowReasons(const Ref<TLLocalLogVC>& screen)
    {
        std::vector<std::string> reasons;
        for (long row = 0; row < screen->sbTableView->numberOfRowsInSection(0); ++row) {
            auto cell = screen->tableViewCellForRowAtIndexPath(*screen->sbTableView, NSIndexPath(0, row));
            reasons.push_back(UIDriver::textOf(UIDriver::findByTag(cell, 11)));
            EXPECT_TRUE(Regex::matches(
                UIDriver::textOf(UIDriver::findByTag(cell, 10)), "^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}$"));
        }
        return reasons;
    }

    Ref<UIWindow> window;
    Ref<SBNavigationController> navigation;
};

}

// Within a folder the newest log comes first, but the folders are not mixed by time: "kscrash" was
// saved last and still stands below both logs of LocalExceptionLog.
TEST_F(LocalLogViewer, ListsBothFoldersNewestListedFirstAndOpensALog)
{
    saveLog("LocalExceptionLog", "first");
    saveLog("LocalExceptionLog", "second");
    saveLog("KSCrashLocalExceptionLog", "kscrash");
    auto screen = openViewer();
    EXPECT_TRUE(UIDriver::findByText(window, "藏经阁"));
    EXPECT_TRUE(UIDriver::findByText(window, "返俗"));
    EXPECT_TRUE(UIDriver::findByText(window, "挥刀自宫"));
    EXPECT_EQ(rowReasons(screen), (std::vector<std::string> { "second", "first", "kscrash" }));

    ASSERT_TRUE(UIDriver::selectRow(screen->sbTableView, NSIndexPath(0, 0)));
    UIViewController::finishTransitionsInFlight();
    // The cast gives null if another screen is on top, so the assertion after it also proves that
    // the tap opened the detail page.
    auto detail = std::dynamic_pointer_cast<TLLocalLogDetailVC>(navigation->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_TRUE(UIDriver::findByText(window, "内功精要"));
    auto text = detail->textView->text();
    EXPECT_NE(text.find("reason:\nsecond\n\n"), std::string::npos) << text;
    // Each section is a title line, its content and an empty line. Frames are laid out in columns,
    // with the image name padded by spaces before the two addresses.
    EXPECT_NE(text.find("crashLogs:\nTulo                      0x00000001000a1234 0x100000000\n\n"), std::string::npos)
        << text;
    // saveLog writes no version, so this section cannot come from the JSON it passes in.
    EXPECT_NE(text.find("softwareVersionCode:\n4.3.2\n\n"), std::string::npos) << text;
}

// Runs the dialog twice: refusing must keep both rows, accepting must empty the list and remove
// both folders from disk.
TEST_F(LocalLogViewer, DeleteAllAsksFirst)
{
    saveLog("LocalExceptionLog", "first");
    saveLog("KSCrashLocalExceptionLog", "kscrash");
    auto screen = openViewer();
    // Opens the dialog and checks its wording, leaving it open for the caller to answer. Its
    // assertions return from the lambda only, so the caller checks the button tap for itself.
    auto deleteAll = [this] {
        ASSERT_TRUE(UIDriver::tapText(window, "挥刀自宫"));
        Clock::advance(0.1);
        auto alert = AlertPresenter::shared().topAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->alertTitle(), "骚年你还年轻");
        EXPECT_EQ(alert->alertMessage(), "自宫后,将丢失所有测试环境日志");
        EXPECT_EQ(alert->alertButtonTitles(), (std::vector<std::string> { "算了", "拿刀来!" }));
    };

    deleteAll();
    ASSERT_TRUE(UIDriver::tapAlertButton("算了"));
    Clock::advance(0.1);
    EXPECT_TRUE(UIDriver::findByText(window, "这个世界充满了危险!"));
    EXPECT_EQ(screen->sbTableView->numberOfRowsInSection(0), 2);

    Clock::advance(3);
    deleteAll();
    ASSERT_TRUE(UIDriver::tapAlertButton("拿刀来!"));
    Clock::advance(0.1);
    EXPECT_TRUE(UIDriver::findByText(window, "若不自宫也可练功!"));
    EXPECT_EQ(screen->sbTableView->numberOfRowsInSection(0), 0);
    // Checks the disk as well as the table, since a list that was merely cleared on screen would
    // also show no rows.
    for (auto* folder : { "LocalExceptionLog", "KSCrashLocalExceptionLog" })
        EXPECT_FALSE(NSFileManager::defaultManager()->fileExistsAtPath(NSTemporaryDirectory() + "/" + folder));
}

// With nothing saved the viewer shows no rows instead of failing, and deleting still runs through
// to the same closing message as when there were logs.
TEST_F(LocalLogViewer, AbsentFoldersShowAnEmptyListAndStillDelete)
{
    auto screen = openViewer();
    EXPECT_EQ(screen->sbTableView->numberOfRowsInSection(0), 0);
    ASSERT_TRUE(UIDriver::tapText(window, "挥刀自宫"));
    Clock::advance(0.1);
    ASSERT_TRUE(UIDriver::tapAlertButton("拿刀来!"));
    Clock::advance(0.1);
    EXPECT_TRUE(UIDriver::findByText(window, "若不自宫也可练功!"));
    EXPECT_EQ(screen->sbTableView->numberOfRowsInSection(0), 0);
}
