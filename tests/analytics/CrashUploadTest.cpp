/*
 * Runs the upload of stored crash files against a loopback back end. The fixture points the crash
 * feedback host at that back end and creates the crash folder; a test then writes files, starts
 * the manager and waits on the request count, the uploads in flight or the files left. Which files
 * remain tells which uploads counted as successful. Uploads are asynchronous, so checks for
 * something that must not happen wait a short while first.
 */
#include "src/analytics/crash/TLLogHelper.h"
#include "src/analytics/crash/TLMexceptionManager.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/network/SBRequest.h"
#include "src/network/SBRequestUIHooks.h"
#include "src/network/TLFNetCookie.h"
#include "src/ui/base/RequestUIHooks.h"

#include "platform/core/NSBundle.h"
#include "platform/core/NSException.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Sandbox.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

constexpr const char* crashFeedbackRoute = "/MobileFeedback/CollapseFeedback.ashx";

// Crash files of earlier runs, the feedback service on a loopback back end, and a key window where a toast
// would show.
class CrashUpload : public testing::Test {
protected:
    // The shared objects are reset before anything is configured, and the host setting comes after
    // the back end's start because it needs its base URL. The folder is created last, so that the
    // tests can write into it at once.
    void SetUp() override
    {
        NSBundle::resetForTesting();
        TLFNetCookie::resetForTesting();
        TLBaseAppInfo::resetForTesting();
        ASSERT_TRUE(backEnd.start());
        NSBundle::mainBundle()->setSettingForTesting("TLComUtil.host.crashFeedback.production", backEnd.baseURL());
        installRequestUIHooks();
        window = std::make_shared<UIWindow>();
        window->initWithFrame(CGRectMake(0, 0, 320, 568));
        window->makeKeyAndVisible();
        NSFileManager::defaultManager()->createDirectoryAtPath(folder());
    }

    // Stops the back end first, then undoes the hooks and settings, so that the next test doesn't
    // send its requests to a closed address.
    void TearDown() override
    {
        backEnd.stop();
        SBRequestUIHooks::resetForTesting();
        TLFNetCookie::resetForTesting();
        NSBundle::resetForTesting();
    }

    static std::string folder() { return NSTemporaryDirectory() + "/exceptionLog"; }
    // The assertion needs a void function, and its failure leaves just this helper, not the
    // calling test.
    static void writeCrashFile(const std::string& name, const std::string& text)
    {
        ASSERT_TRUE(FileIO::writeFileAtomically(folder() + "/" + name, text));
    }
    // A missing folder and an emptied one look the same here.
    static std::vector<std::string> remainingFiles()
    {
        return NSFileManager::defaultManager()->contentsOfDirectoryAtPath(folder()).value_or(
            std::vector<std::string> {});
    }

    FakeBackEnd backEnd;
    Ref<UIWindow> window;
};

// A request without a body field gives JSON null, and malformed text gives a discarded value;
// neither throws at this point.
Json bodyOf(const RecordedRequest& request)
{
    return Json::parse(request.field("body").value_or("null"), nullptr, false);
}

}

TEST_F(CrashUpload, EachFileItsOwnRequestAndOnlySuccessesDelete)
{
    // The text of a file picks the reply it gets below. The empty exception5.dat and notes.txt
    // must not be sent at all, although notes.txt holds the text that would earn a success.
    writeCrashFile("exception1.dat", "Y");
    writeCrashFile("exception2.dat", "N");
    writeCrashFile("exception3.dat", "500");
    writeCrashFile("exception4.dat", "drop");
    writeCrashFile("exception5.dat", "");
    writeCrashFile("notes.txt", "Y");
    backEnd.route("POST", crashFeedbackRoute, [](const RecordedRequest& request) {
        auto logs = bodyOf(request).value("crashLogs", std::string());
        // Strips the separator: "<Tulo_Crash_Separator> Y" becomes "Y". Without a space, find
        // gives npos, and adding one wraps to 0, which keeps the whole text.
        auto text = logs.substr(logs.find(' ') + 1);
        if (text == "Y")
            return FakeReply { .body = R"({"isSuccess":"Y"})" };
        if (text == "N")
            return FakeReply { .body = R"({"isSuccess":"N","failReason":"bad"})" };
        if (text == "500")
            return FakeReply { .status = 500, .body = "oops" };
        // The body reports success but the connection is dropped, so the file has to stay.
        return FakeReply { .body = R"({"isSuccess":"Y"})", .dropsConnection = true };
    });

    auto manager = std::make_shared<TLMexceptionManager>();
    manager->uploadCollapseFeedbackAsyncWithPreName("exceptionLog");
    // The waits build on each other: four requests have arrived, then their replies have been
    // dealt with, then 0.2 seconds pass without a fifth request.
    ASSERT_TRUE(TestSupport::runUntil([&] { return backEnd.requestCount() >= 4; }));
    ASSERT_TRUE(TestSupport::runUntil([&] { return manager->uploadsInFlight().empty(); }));
    EXPECT_FALSE(TestSupport::runUntil([&] { return backEnd.requestCount() > 4; }, 0.2));

    auto facts = TLBaseAppInfo::shared();
    std::vector<std::string> uploaded;
    for (auto& request : backEnd.requests()) {
        EXPECT_EQ(request.path, crashFeedbackRoute);
        auto body = bodyOf(request);
        auto logs = body.value("crashLogs", std::string());
        uploaded.push_back(logs);
        // The log text differs per file and is compared separately; what is left must match
        // exactly, so an additional key fails as well.
        body.erase("crashLogs");
        EXPECT_EQ(body,
            (Json { { "appName", "Tulo" }, { "softwareVersionCode", "4.3.2" },
                { "systemVersionCode", facts->strSysVersion }, { "phoneMobel", facts->strModel },
                { "uuid", facts->strUDID }, { "phoneScreen", facts->strScreenWH },
                { "phonePlatform", facts->strSysName }, { "others", "system" } }));
    }
    // The requests may arrive in different orders, so the texts are sorted. Digits come before
    // capitals and capitals before small letters, which puts "500" first and "drop" last.
    std::sort(uploaded.begin(), uploaded.end());
    EXPECT_EQ(uploaded,
        (std::vector<std::string> { "<Tulo_Crash_Separator> 500", "<Tulo_Crash_Separator> N",
            "<Tulo_Crash_Separator> Y", "<Tulo_Crash_Separator> drop" }));
    // exception1.dat is gone, being the one file answered with a success.
    EXPECT_EQ(remainingFiles(),
        (std::vector<std::string> {
            "exception2.dat", "exception3.dat", "exception4.dat", "exception5.dat", "notes.txt" }));
    TestSupport::settleNetwork();
    // Three of the uploads failed, yet the user must not see a toast about it. The network is
    // settled first, so that a late one would be found.
    EXPECT_TRUE(UIDriver::findAllByClass(window, "TLToast").empty());
}

TEST_F(CrashUpload, TheLaunchInstallsTheCaptureAndUploadsTheCrashFolder)
{
    writeCrashFile("exception1.dat", "Y");
    backEnd.route("POST", crashFeedbackRoute, FakeReply { .body = R"({"isSuccess":"Y"})" });
    auto manager = std::make_shared<TLMexceptionManager>();
    // Started by selector name with no arguments, as a launch step would be; the one call both
    // installs the handler and starts the upload.
    manager->performSelector("ExceptionHandler", {});
    EXPECT_EQ(NSGetUncaughtExceptionHandler(), &TLLogHelper::exceptionHandler);
    // Removed before the waiting begins, so a failure below can't leave the handler installed for
    // other tests.
    NSSetUncaughtExceptionHandler(nullptr);
    ASSERT_TRUE(TestSupport::runUntil([&] { return remainingFiles().empty(); }));
    EXPECT_EQ(backEnd.requestCount(), 1u);
}

TEST_F(CrashUpload, NoFolderNoRequest)
{
    // Takes away the folder that SetUp created, so the manager meets a missing folder, not an
    // empty one.
    NSFileManager::defaultManager()->removeItemAtPath(folder());
    auto manager = std::make_shared<TLMexceptionManager>();
    manager->uploadCollapseFeedbackAsyncWithPreName("exceptionLog");
    EXPECT_FALSE(TestSupport::runUntil([&] { return backEnd.requestCount() > 0; }, 0.2));
}
