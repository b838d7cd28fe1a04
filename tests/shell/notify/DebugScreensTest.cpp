/*
 * Drives the debug screens the way a user would, by taps, row choices and typed text, and checks
 * what they leave in user defaults, cookies, the pasteboard, the alerts, the cache file and the
 * requests seen by the fake back end. The fixture launches the app first, and show() then puts the
 * screen under test on the navigation controller with its view loaded. Timed steps are driven by
 * advancing Clock, while network replies are awaited with TestSupport::runUntil, so a test often
 * needs both in turn. Launching may send requests of its own, which is why request counts are
 * taken after clearRequests or for a value no other sender uses.
 */
#include "NotifyStandIns.h"

#include "tests/shell/ShellTestSupport.h"

#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBTool.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/shell/TLChaKanZiTiVC.h"
#include "src/shell/TLEnvironmentViewController.h"
#include "src/shell/TLFPGCell.h"
#include "src/shell/TLFPGViewController.h"
#include "src/shell/TLTestServerIPVC.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include "platform/core/Clock.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/net/NSHTTPCookieStorage.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/AudioServices.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIPasteboard.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UITextView.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using Log = std::vector<std::string>;

// Flattens the top alert to "title|message|button|button" so that one comparison covers the text
// and the button order. An empty title leaves a leading "|", and "none" stands for no alert.
std::string topAlert()
{
    auto alert = AlertPresenter::shared().topAlert();
    if (!alert)
        return "none";
    std::string text = alert->alertTitle() + "|" + alert->alertMessage();
    for (auto& button : alert->alertButtonTitles())
        text += "|" + button;
    return text;
}

// Every alert shown, oldest first, each taken away after reading.
Log takeAlerts()
{
    Log texts;
    while (auto alert = AlertPresenter::shared().topAlert()) {
        // The newest alert is on top and is read first, so putting each text in front gives the
        // order in which they were shown.
        texts.insert(texts.begin(), topAlert());
        // Taking the alert away is what ends the loop. It is a real tap on the first button, so
        // whatever that button does happens too.
        alert->tapButtonAtIndex(0);
    }
    return texts;
}

// Counts since the last clearRequests, whatever the method. The path must match exactly, double
// slashes included.
size_t requestsTo(const std::string& path)
{
    size_t count = 0;
    for (auto& request : ShellTestSupport::backEnd().requests())
        count += request.path == path ? 1 : 0;
    return count;
}

// Holds the exit statuses the app asked for, so a test can check that an exit was requested and
// still go on with the screen afterwards.
class DebugScreensTest : public NotifyFixture {
protected:
    void SetUp() override
    {
        NotifyFixture::SetUp();
        ShellTestSupport::launch("TLAppDelegate");
        Clock::advance(1);
        // Set after the launch and bound to this fixture: the hook writes into terminations, which
        // has to outlive each call to it.
        UIApplication::sharedApplication()->setTerminateHook([this](int status) { terminations.push_back(status); });
    }

    template <class Screen> Ref<Screen> show()
    {
        auto screen = std::make_shared<Screen>();
        navigation()->pushViewController(screen, false);
        // Asking for the view loads it, so the controls that the tests reach through the screen's
        // fields exist on return. The push is not animated, so no transition has to be waited for.
        screen->view();
        return screen;
    }

    std::vector<int> terminations;
};

TEST_F(DebugScreensTest, ChoosingAnotherEnvironmentClearsTheSessionAndEndsTheApp)
{
    auto& storage = NSHTTPCookieStorage::sharedHTTPCookieStorage();
    // The cookie stands for a signed-in session and areaInfo for the chosen delivery area; both
    // must survive a tap on the current environment and go with a change to another one.
    storage.setCookie(NSHTTPCookie::cookieWithProperties(
        Json { { "Name", "DYN_USER_ID" }, { "Value", "u1" }, { "Domain", ".tulo.example" }, { "Path", "/" } }));
    auto defaults = NSUserDefaults::standardUserDefaults();
    defaults->setObject(Json("北京"), "areaInfo");
    auto& entries = TLBAppInfo::shared()->aryIP;
    // Rows 0 and 1 of the list are both used below, so a shorter list would be read past its end.
    ASSERT_GE(entries.size(), 2u);
    // Stored before the screen is made, so that row 0 of section 1 starts out as the checked
    // entry.
    defaults->setObject(Json(entries[0]), "environment");
    auto hub = show<TLEnvironmentViewController>();
    auto table = hub->sbTableView;

    // The checked entry: nothing happens.
    ASSERT_TRUE(UIDriver::selectRow(table, NSIndexPath::indexPathForRow(0, 1)));
    EXPECT_EQ(topAlert(), "none");
    EXPECT_EQ(defaults->objectForKey("areaInfo"), Json("北京"));
    EXPECT_FALSE(storage.cookies().empty());

    // Another one: the session and the delivery area go at once, before the answer.
    ASSERT_TRUE(UIDriver::selectRow(table, NSIndexPath::indexPathForRow(1, 1)));
    // The one button is the restart: the alert offers no way back, because the session is already
    // gone and the new environment already stored.
    EXPECT_EQ(topAlert(), "切换环境|" + entries[1] + "|立即重启");
    EXPECT_TRUE(storage.cookies().empty());
    EXPECT_EQ(defaults->objectForKey("environment"), Json(entries[1]));
    EXPECT_TRUE(defaults->objectForKey("areaInfo").is_null());
    // The app ends on the tap, not on the choice of the row; the status recorded after the tap is
    // 0.
    EXPECT_TRUE(terminations.empty());
    ASSERT_TRUE(UIDriver::tapAlertButton("立即重启"));
    EXPECT_EQ(terminations, (std::vector<int> { 0 }));
    // The hook only recorded the exit, so the table can still be asked: the mark has moved to the
    // newly chosen row.
    auto checked = table->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(1, 1));
    ASSERT_TRUE(checked);
    EXPECT_EQ(checked->accessoryType(), UITableViewCellAccessoryType::Checkmark);
}

TEST_F(DebugScreensTest, VersionCheckAndVersionSwitch)
{
    auto& backEnd = ShellTestSupport::backEnd();
    // Routed before the screen opens, so any version check gets this reply. Its remarks text is
    // what later appears in brackets under the "already the newest version" line.
    backEnd.route("POST", "/mobile/supplement/upGrade.jsp",
        FakeReply { .body = Json { { "isSuccess", "Y" }, { "needForce", "Y" }, { "remarks", "无更新" } }.dump() });
    auto hub = show<TLEnvironmentViewController>();
    backEnd.clearRequests();

    ASSERT_TRUE(UIDriver::tapText(hub->view(), "验证版本"));
    Clock::advance(0);
    EXPECT_EQ(takeAlerts(), (Log { "提示|请输入正确的版本号|确定" }));
    // The launch sends its own check; none carries the typed version.
    auto versionsSent = [&] {
        Log versions;
        for (auto& request : backEnd.requests()) {
            // The version travels as JSON text inside the form field "body". A request without
            // that field is read as "{}" and gives an empty version, since parsing an empty text
            // would throw.
            if (request.path == "/mobile/supplement/upGrade.jsp")
                versions.push_back(Json::parse(request.field("body").value_or("{}")).value("version", ""));
        }
        return versions;
    };
    auto versions = versionsSent();
    // A baseline: the number has not been typed yet, so the single match after the second tap must
    // come from that tap.
    EXPECT_EQ(std::count(versions.begin(), versions.end(), "70.0.1"), 0);
    ASSERT_TRUE(UIDriver::typeText(hub->versionField, "70.0.1"));
    ASSERT_TRUE(UIDriver::tapText(hub->view(), "验证版本"));
    ASSERT_TRUE(TestSupport::runUntil([&] {
        // Searched from the key window and not from the hub's view, so the message is found
        // wherever in the window it is shown.
        return UIDriver::findByText(UIApplication::sharedApplication()->keyWindow(), "当前已是最新版本\r\n(无更新)")
            != nullptr;
    }));
    versions = versionsSent();
    EXPECT_EQ(std::count(versions.begin(), versions.end(), "70.0.1"), 1);
    Clock::advance(3);

    // An ASSERT in here leaves just the lambda, not the test, so the checks after each call still
    // run when the dialogue did not open.
    auto setVersion = [&](const std::string& typed) {
        auto tapped = UIDriver::tap(std::static_pointer_cast<UIView>(hub->superNavBarView->btnRight()));
        ASSERT_TRUE(tapped) << tapped.error().message;
        auto alert = std::dynamic_pointer_cast<UIAlertView>(AlertPresenter::shared().topAlert());
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title, "切换APP版本");
        alert->textFieldAtIndex(0)->setText(typed);
        ASSERT_TRUE(UIDriver::tapAlertButton("确定"));
    };
    setVersion("48.0.1");
    EXPECT_TRUE(TLBTool::getNSUserDefaultsBoolForKey("TLK_HandleSetAppVersion_Switch"));
    EXPECT_EQ(TLBTool::getNSUserDefaultsValueForKey("TLK_HandleSetAppVersion"), Json("48.0.1"));
    // "0" turns the switch off and keeps the stored version.
    setVersion("0");
    EXPECT_FALSE(TLBTool::getNSUserDefaultsBoolForKey("TLK_HandleSetAppVersion_Switch"));
    EXPECT_EQ(TLBTool::getNSUserDefaultsValueForKey("TLK_HandleSetAppVersion"), Json("48.0.1"));
}

TEST_F(DebugScreensTest, TokenAndDeviceIdAreCopiedOrTheirPlaceholders)
{
    auto hub = show<TLEnvironmentViewController>();
    auto pasteboard = UIPasteboard::generalPasteboard();
    ASSERT_TRUE(UIDriver::tapText(hub->view(), "token"));
    // With no token stored, the placeholder is treated like a value: it is shown as the message,
    // and the copy button puts it on the pasteboard.
    EXPECT_EQ(topAlert(), "|token没有值啊，没有值|算了吧|拷一份吧");
    ASSERT_TRUE(UIDriver::tapAlertButton("拷一份吧"));
    EXPECT_EQ(pasteboard->string(), "token没有值啊，没有值");

    // Stored while the screen is already open: the next tap must read the defaults again, not a
    // value taken when the view was loaded.
    NSUserDefaults::standardUserDefaults()->setObject(Json("abcdef01"), "deviceToken");
    ASSERT_TRUE(UIDriver::tapText(hub->view(), "token"));
    ASSERT_TRUE(UIDriver::tapAlertButton("拷一份吧"));
    EXPECT_EQ(pasteboard->string(), "abcdef01");

    ASSERT_TRUE(UIDriver::tapText(hub->view(), "idfa"));
    EXPECT_EQ(topAlert(), "|" + TLBaseAppInfo::shared()->strUDID + "|算了吧|拷一份吧");
    ASSERT_TRUE(UIDriver::tapAlertButton("算了吧"));
    // The pasteboard still holds the token copied before, which proves that the cancel button
    // copied nothing.
    EXPECT_EQ(pasteboard->string(), "abcdef01");
}

TEST_F(DebugScreensTest, ProxyListLoadsKeepsAndClearsTheRedirects)
{
    auto& backEnd = ShellTestSupport::backEnd();
    // Has to be set before the screen exists, because showing it sends the first request at once.
    // The double slash belongs to the path, so the route and the later count spell it the same
    // way.
    NSBundle::mainBundle()->setSettingForTesting(
        "TLFPGViewController.defaultAddress", backEnd.baseURL() + "/mobile//test/urlProxyConfig.jsp");
    Json beans = Json::array({ { { "url", "http://a.example/x" }, { "redirectUrl", "http://127.0.0.1/x" } } });
    backEnd.route("POST", "/mobile//test/urlProxyConfig.jsp",
        FakeReply { .body = Json { { "isSuccess", "Y" }, { "redirectBeans", beans } }.dump() });
    backEnd.route("POST", "/other.jsp", FakeReply { .body = R"({"isSuccess":"Y"})" });
    backEnd.route(
        "POST", "/broken.jsp", FakeReply { .body = R"({"isSuccess":"N","failCode":"E000","failReason":"没有配置"})" });
    auto list = show<TLFPGViewController>();
    auto cacheFile = TLFPGViewController::cacheFilePath();
    ASSERT_TRUE(TestSupport::runUntil([&] { return list->aryIP.size() == 1; }));
    auto cell = std::dynamic_pointer_cast<TLFPGCell>(
        list->sbTableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0)));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->label1->text(), "http://a.example/x");
    EXPECT_EQ(cell->label2->text(), "http://127.0.0.1/x");
    std::ifstream stored(cacheFile);
    std::stringstream content;
    content << stored.rdbuf();
    // The cache file holds the reply as JSON with its redirects, not just the rows of the table.
    EXPECT_EQ(Json::parse(content.str()).value("redirectBeans", Json()), beans);
    auto alerts = takeAlerts();
    ASSERT_EQ(alerts.size(), 1u);
    // rfind from position 0 is a starts-with test: the first line of the success text is fixed,
    // and what follows it is left open.
    EXPECT_EQ(alerts[0].rfind("|- 成功 - \n", 0), 0u);

    // Another address: a reply without redirects empties the list and still counts as a success.
    auto ask = [&](const std::string& typed) {
        // The first right-hand button opens the address dialogue; the third one, used at the end,
        // clears the list. As above, a failed ASSERT leaves only this lambda.
        auto tapped = UIDriver::tap(list->superNavBarView->aryRightBtns().at(0));
        ASSERT_TRUE(tapped) << tapped.error().message;
        auto alert = std::dynamic_pointer_cast<TLCusomAlertView>(
            UIDriver::findByClass(UIApplication::sharedApplication()->keyWindow(), "TLCusomAlertView"));
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->textField->placeholder(), list->originAddress);
        alert->textField->setText(typed);
        ASSERT_TRUE(UIDriver::tapText(alert, "请求"));
    };
    ask(backEnd.baseURL() + "/other.jsp");
    // Waits for the empty list and the alert together, since seeing one of them does not prove
    // that the other has happened.
    ASSERT_TRUE(TestSupport::runUntil([&] { return list->aryIP.empty() && AlertPresenter::shared().topAlert(); }));
    EXPECT_EQ(takeAlerts().size(), 1u);
    // An empty result does not remove the cache file; it takes the clear button at the end of the
    // test to do that.
    EXPECT_TRUE(std::filesystem::exists(cacheFile));

    // The server's reason comes first, then the failure text.
    ask(backEnd.baseURL() + "/broken.jsp");
    ASSERT_TRUE(TestSupport::runUntil([] { return AlertPresenter::shared().visibleAlerts().size() == 2; }));
    EXPECT_EQ(takeAlerts(), (Log { "|没有配置|确定", std::string("|") + TLFPGViewController::failureText + "|确定" }));

    // An empty address goes back to the default one.
    backEnd.clearRequests();
    // The requests were cleared just before, so the count of one below belongs to this empty input
    // and not to the load when the screen opened.
    ask("");
    ASSERT_TRUE(TestSupport::runUntil([&] { return list->aryIP.size() == 1; }));
    EXPECT_EQ(requestsTo("/mobile//test/urlProxyConfig.jsp"), 1u);
    takeAlerts();

    ASSERT_TRUE(UIDriver::tap(list->superNavBarView->aryRightBtns().at(2)));
    EXPECT_TRUE(list->aryIP.empty());
    EXPECT_FALSE(std::filesystem::exists(cacheFile));
}

TEST_F(DebugScreensTest, PollingAsksTheTestAddressesUntilTheScreenGoes)
{
    auto& backEnd = ShellTestSupport::backEnd();
    auto base = backEnd.baseURL();
    // Four entries of the form label-address. The first 生产 entry and the 预生产 one give no test
    // address; the two with /a and /b do, in list order, each with the key page's path appended.
    TLBAppInfo::shared()->aryIP
        = { "生产-" + base, "生产-" + base + "/a", "预生产-" + base + "/p", "生产-" + base + "/b" };
    EXPECT_EQ(TLTestServerIPVC::testAddresses(),
        (Log { base + "/a/supplement/encryptKey.jsp", base + "/b/supplement/encryptKey.jsp" }));
    backEnd.route("POST", "/a/supplement/encryptKey.jsp", FakeReply { .body = R"({"isSuccess":"Y"})" });
    backEnd.route("POST", "/b/supplement/encryptKey.jsp", FakeReply { .body = R"({"isSuccess":"N"})" });
    backEnd.clearRequests();
    AudioServicesRecord::resetForTesting();

    auto poll = show<TLTestServerIPVC>();
    // Watches the screen without keeping it alive, so that its release can be checked after it
    // leaves the stack.
    WeakRef<TLTestServerIPVC> weakPoll = poll;
    // The first address is asked as soon as the screen shows, with no time passing, and the second
    // has to wait for its pause.
    ASSERT_TRUE(TestSupport::runUntil([&] { return requestsTo("/a/supplement/encryptKey.jsp") == 1; }));
    EXPECT_EQ(requestsTo("/b/supplement/encryptKey.jsp"), 0u);
    // The second address 2 seconds later; it fails, so three repeat checks follow, each logged.
    Clock::advance(2);
    // Four requests: the one that failed and its three repeats. The first address replied with
    // success and is not repeated.
    ASSERT_TRUE(TestSupport::runUntil([&] { return requestsTo("/b/supplement/encryptKey.jsp") == 4; }));
    ASSERT_TRUE(TestSupport::runUntil([&] {
        auto text = poll->textView->text();
        return text.find("REPEAT ERROR") != std::string::npos
            && text.find("[" + base + "/b/supplement/encryptKey.jsp]CRASH!!") != std::string::npos;
    }));
    EXPECT_EQ(AudioServicesRecord::playedSounds(), (std::vector<SystemSoundID> { 1050, 1050 }));
    // The next cycle once the pauses are over.
    Clock::advance(2);
    ASSERT_TRUE(TestSupport::runUntil([&] { return requestsTo("/a/supplement/encryptKey.jsp") == 2; }));

    // Gone with its screen.
    navigation()->popToRootViewControllerAnimated(false);
    // The stack and this reference both kept the screen alive. With both gone, it would survive
    // only if its own polling held on to it, and the expired check below would then fail.
    poll.reset();
    Clock::advance(1);
    EXPECT_TRUE(weakPoll.expired());
    // Lets requests already under way arrive before the count is taken, so that a late one is not
    // mistaken for continued polling.
    TestSupport::settleNetwork();
    auto asked = requestsTo("/a/supplement/encryptKey.jsp") + requestsTo("/b/supplement/encryptKey.jsp");
    // Several of the 2-second pauses fit into these 10 seconds, so a loop still running would
    // raise the count.
    Clock::advance(10);
    TestSupport::settleNetwork();
    EXPECT_EQ(requestsTo("/a/supplement/encryptKey.jsp") + requestsTo("/b/supplement/encryptKey.jsp"), asked);
}

TEST_F(DebugScreensTest, PollingWithoutTestAddressesAsksNothing)
{
    // The shipped list has a single production entry, which is not a test address.
    EXPECT_TRUE(TLTestServerIPVC::testAddresses().empty());
    auto& backEnd = ShellTestSupport::backEnd();
    backEnd.clearRequests();
    auto poll = show<TLTestServerIPVC>();
    // The screen says in its text view that there are no test addresses, in place of polling.
    EXPECT_NE(poll->textView->text().find("没有测试地址"), std::string::npos);
    Clock::advance(10);
    TestSupport::settleNetwork();
    // Counts the key page both with and without the /mobile part, so a request built from either
    // form of address would be noticed.
    EXPECT_EQ(requestsTo("/supplement/encryptKey.jsp") + requestsTo("/mobile/supplement/encryptKey.jsp"), 0u);
}

TEST_F(DebugScreensTest, FontListShowsEveryFontOfEveryFamily)
{
    // Set before the screen loads its list. The family without fonts adds no row, so Beta-Light
    // follows Alpha-Bold directly and is row 2 below.
    UIFont::setFontFamiliesForTesting(
        { { "Alpha", { "Alpha-Regular", "Alpha-Bold" } }, { "Empty", {} }, { "Beta", { "Beta-Light" } } });
    auto list = show<TLChaKanZiTiVC>();
    EXPECT_EQ(list->fontMArray, (Log { "Alpha-Regular", "Alpha-Bold", "Beta-Light" }));
    auto cell = list->sbTableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(1, 0));
    ASSERT_TRUE(cell);
    // A row is drawn in the font it names, so the cell's own font is checked and not just its
    // text.
    EXPECT_EQ(cell->textLabel()->font()->fontName(), "Alpha-Bold");
    EXPECT_EQ(cell->textLabel()->font()->pointSize(), 20);

    ASSERT_TRUE(UIDriver::selectRow(list->sbTableView, NSIndexPath::indexPathForRow(2, 0)));
    auto sample = std::dynamic_pointer_cast<TLChaKanZiTi_ShowVC>(navigation()->topViewController());
    ASSERT_TRUE(sample);
    // Loads the view of the pushed screen; the sample label is read right after it.
    sample->view();
    EXPECT_EQ(sample->sampleLabel->font()->fontName(), "Beta-Light");
    auto text = sample->sampleLabel->text();
    // The sample text opens with the font's own name and puts "\r " before each further part,
    // which the search below relies on too.
    EXPECT_EQ(text.rfind("Beta-Light\r ", 0), 0u);
    EXPECT_NE(text.find("\r 0123456789\r abcdefghijklmnopqrstuvwxyz"), std::string::npos);
}

}
