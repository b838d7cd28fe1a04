#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/account/settings/TLFSheZhiVC.h"
#include "src/foundation/TLBTool.h"
#include "src/foundation/TLSqlite.h"
#include "src/network/TLFNetCookie.h"
#include "src/promotions/channel/TLFQGTools.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCSwitch.h"
#include "tests/account/AccountScreenSupport.h"
#include "tests/account/centre/CentreTestSupport.h"

#include "platform/core/NSFileManager.h"
#include "platform/core/Registration.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

// The account tab as the settings screen reaches it: its local logout empties the cookie jar.
class SettingsTestAccountTab : public UIViewController {
    TULO_OBJECT(SettingsTestAccountTab, UIViewController)
public:
    std::vector<std::string> heard;
};

// Registering the method under its name lets the settings screen reach it through a delegate of a
// plain controller type. The body repeats the effects that matter here: the login flag falls and
// the cookies go, so a logout request that read the jar later would find no session.
TULO_REGISTER_CLASS(SettingsTestAccountTab, TULO_METHOD("LoginOut", [](SettingsTestAccountTab& self, const Values&) {
    self.heard.push_back("LoginOut");
    TLFBaseUserInfo::shared()->isLogined = false;
    TLFNetCookie::cleanCookie();
    return Value();
}))

namespace {

constexpr const char* logoutPath = "/mobile/profile/userLogout.jsp";

class SettingsScreenTest : public AccountTest {
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        appDelegate->mainWindow = window;
    }

    // Pushes the settings over a fresh tab and waits until transitions, layout and pending work
    // are done. Anything the screen reads while loading has to be set before this call.
    Ref<TLFSheZhiVC> open()
    {
        accountTab = std::make_shared<SettingsTestAccountTab>();
        auto navigation = AccountScreens::showInNavigation(window, { accountTab });
        auto settings = std::make_shared<TLFSheZhiVC>();
        // Set before the push, so that the delegate is in place when the view loads.
        settings->delegate = accountTab;
        navigation->pushViewController(settings, false);
        UIViewController::finishTransitionsInFlight();
        window->layoutIfNeeded();
        CentreTests::settle();
        return settings;
    }

    CentreBackEnd backEnd;
    Ref<SettingsTestAccountTab> accountTab;
};

}

TEST_F(SettingsScreenTest, EveryRowShowsWithOrWithoutALoginAndOnlyALoginHasTheLogout)
{
    for (bool isLogined : { false, true }) {
        SCOPED_TRACE(isLogined);
        TLFBaseUserInfo::shared()->isLogined = isLogined;
        TLFUserInfo::shared()->profileCecurityLevel = "1";
        auto settings = open();
        window->layoutIfNeeded();
        // The total over four sections must equal the eight captions looked for below, so a row
        // added without a caption here fails the test.
        long rows = 0;
        for (long section = 0; section < 4; ++section)
            rows += settings->tableViewNumberOfRowsInSection(*settings->sbTableView, section);
        EXPECT_EQ(rows, 8);
        for (auto* text : { "账户安全", "智能省流量", "清除缓存", "接收新消息通知", "关于我们", "帮助反馈",
                 "给途洛在线评分", "客服电话：400-820-0000" })
            EXPECT_TRUE(CentreTests::showsText(window, text)) << text;
        EXPECT_TRUE(CentreTests::showsText(window, "安全等级:"));
        // The "安全等级:" caption stays without a login, but the level itself, "低" for a stored "1",
        // needs one. The footer that holds the logout follows the same condition.
        EXPECT_EQ(CentreTests::showsText(window, "低"), isLogined);
        EXPECT_EQ(static_cast<bool>(settings->sbTableView->tableFooterView()), isLogined);
    }
}

TEST_F(SettingsScreenTest, TrafficSavingIsWrittenOffFirstAndTellsOnlyWhenTurnedOn)
{
    // Null means the key was never written. Opening the screen stores an explicit false, so later
    // readers find a value even if the switch is never touched.
    EXPECT_TRUE(TLBTool::getNSUserDefaultsValueForKey(TLFSheZhiVC::trafficSavingKey).is_null());
    auto settings = open();
    EXPECT_EQ(TLBTool::getNSUserDefaultsValueForKey(TLFSheZhiVC::trafficSavingKey), Json(false));
    for (bool isOn : { true, false }) {
        settings->swtImageQuality->setIsOn(isOn);
        // Setting a UIKit switch from code sends no action, so the event a finger would cause is
        // sent by hand.
        settings->swtImageQuality->sendActionsForControlEvents(UIControlEvents::ValueChanged);
        EXPECT_EQ(TLBTool::getNSUserDefaultsValueForKey(TLFSheZhiVC::trafficSavingKey), Json(isOn));
    }
    CentreTests::settle();
    // The switch went on and then off, yet one toast is expected: turning it off is silent.
    EXPECT_EQ(AccountScreens::toasts(window), (std::vector<std::string> { "非WiFi网络开启低质量图片省流量模式" }));
}

TEST_F(SettingsScreenTest, ClearingTheCacheKeepsTheRememberedLogin)
{
    auto caches = TLBTool::getFilePathWithTuloCaches();
    ASSERT_TRUE(NSFileManager::defaultManager()->createDirectoryAtPath(caches + "/ImageCache"));
    // 3,400,000 bytes must read as "3.4", which holds for megabytes of 1,000,000 bytes; with
    // 1,048,576 the file alone would give 3.2.
    ASSERT_TRUE(
        NSFileManager::defaultManager()->createFileAtPath(caches + "/ImageCache/a", std::string(3'400'000, 'x')));
    ASSERT_TRUE(TLSqlite::addSearchInfo("电视"));
    // This row must survive the clearing, while the search word stored just before it must not.
    ASSERT_TRUE(TLSqlite::updateUserLoginData("tulo_demo", "", "NO"));
    auto settings = open();
    EXPECT_TRUE(CentreTests::showsText(window, TLBTool::getCacheSize()));
    EXPECT_EQ(TLBTool::getCacheSize().substr(0, 3), "3.4");

    // Row 1 of section 1 is the cache row, and selecting it clears without a question in between.
    settings->tableViewDidSelectRowAtIndexPath(*settings->sbTableView, NSIndexPath::indexPathForRow(1, 1));
    CentreTests::settle();
    window->layoutIfNeeded();
    EXPECT_TRUE(CentreTests::showsText(window, "0.0M"));
    EXPECT_TRUE(AccountScreens::hasToast(window, "清除完毕"));
    // The DataBase entry under the caches goes and the search words with it, so the remembered
    // login has to be readable without that entry.
    EXPECT_FALSE(NSFileManager::defaultManager()->fileExistsAtPath(caches + "/DataBase"));
    EXPECT_TRUE(TLSqlite::querySearchlInfo().value_or(std::vector<std::string> {}).empty());
    auto remembered = TLSqlite::queryUserLoginData();
    ASSERT_TRUE(remembered);
    EXPECT_EQ((*remembered)["username"], "tulo_demo");
}

TEST_F(SettingsScreenTest, ClearingTheCacheKeepsTheRushBuyRemindersAndDropsTheRushBuyPages)
{
    auto user = TLFUserInfo::shared();
    // Reminders are kept per profileID, so switching the id between the saves files R1 under u1
    // and R2 under u2.
    user->profileID = "u1";
    TLFQGTools::saveNeedRemindData({ { "goodsId", "g1" } }, "R1");
    TLFQGTools::saveQGSYListData({ { "templetList", Json::array() } }, 0);
    user->profileID = "u2";
    TLFQGTools::saveNeedRemindData({ { "goodsId", "g2" } }, "R2");
    auto settings = open();
    settings->tableViewDidSelectRowAtIndexPath(*settings->sbTableView, NSIndexPath::indexPathForRow(1, 1));
    CentreTests::settle();
    EXPECT_TRUE(AccountScreens::hasToast(window, "清除完毕"));
    EXPECT_FALSE(TLFQGTools::getAllCacheData()) << "the pages are a cache";
    // With u2 still current, the user's own view holds R2 alone; R1 shows up again once the id is
    // switched back.
    EXPECT_EQ(TLFQGTools::getMyRemindCacheData(), (Json { { "R2", { { "goodsId", "g2" } } } }));
    user->profileID = "u1";
    EXPECT_TRUE(TLFQGTools::hasAddRemind("R1")) << "every user's reminders stay, not only the logged-in one's";
    // The user object is a shared singleton, and an id left in it would reach the tests that
    // follow.
    user->profileID.clear();
}

TEST_F(SettingsScreenTest, LogoutSendsTheSessionCookieThenEmptiesTheJarWhateverTheReply)
{
    // The session goes over https alone.
    setenv("TULO_MOBILE_HOST", (std::string("https://") + AccountBackEnd::host).c_str(), 1);
    // A failing reply shows that the local logout does not wait for the server's consent.
    backEnd.route("POST", logoutPath, FakeReply { .status = 500 });
    TLFBaseUserInfo::shared()->isLogined = true;
    TLFNetCookie::getReqCookDic({ NSHTTPCookie::cookieWithProperties(
        { { "Name", "SCN" }, { "Value", "session-1" }, { "Domain", AccountBackEnd::host }, { "Path", "/" } }) });
    auto settings = open();
    ASSERT_TRUE(UIDriver::tapText(window, "退出登录"));
    // Cancelling must leave the login alone: the tab has heard nothing yet.
    EXPECT_TRUE(UIDriver::tapAlertButton("取消"));
    EXPECT_TRUE(accountTab->heard.empty());

    ASSERT_TRUE(UIDriver::tapText(window, "退出登录"));
    ASSERT_TRUE(UIDriver::tapAlertButton("确定"));
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(accountTab->heard, (std::vector<std::string> { "LoginOut" }));
    EXPECT_TRUE(TLFNetCookie::getAllCookiesSendReq().empty());
    EXPECT_EQ(settings->navigationController(), nullptr);
    // The request may arrive after the screen has gone, so it is waited for. Finding the session
    // in it, though the jar is already empty, proves that the cookie was attached before the tab
    // cleaned up.
    ASSERT_TRUE(waitFor([&] { return !backEnd.requestsTo(logoutPath).empty(); }));
    EXPECT_EQ(backEnd.requestsTo(logoutPath).front().cookie("SCN"), "session-1");
}
