#include "src/account/centre/TLFHYShouYeVC.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginVC.h"
#include "src/account/TLFUserInfo.h"
#include "src/account/TLRXiaoXiHuoQv.h"
#include "src/account/centre/TLFShouYeHeaderCell.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBTool.h"
#include "src/foundation/TLSqlite.h"
#include "src/ui/base/RefreshTableView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "tests/account/AccountScreenSupport.h"
#include "tests/account/centre/CentreTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/testing/ClassMethodStandIn.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

#include <atomic>

namespace {

using Log = std::vector<std::string>;

constexpr const char* recommendPath = "/tulo/rec";
constexpr const char* summaryPath = "/mobile/profile/userMsgCenter.jsp";
constexpr const char* promotionsPath = "/Messagepush/messagelist.ashx";
constexpr const char* prepaidCardsPath = "/mobile/profile/memberNewRequire/getPrepaidCardNum.jsp";

// A page of recommended goods as the recommendation service answers it.
FakeReply recommendPage(int count, int totalPage)
{
    Json products = Json::array();
    for (int index = 0; index < count; ++index)
        products.push_back(
            { { "pid", "P" + std::to_string(index) }, { "pn", "商品" + std::to_string(index) }, { "price", "9.90" } });
    return CentreTests::success({ { "totalPage", std::to_string(totalPage) },
        { "lst", Json::array({ { { "uv", "box213" }, { "lst", products } } }) } });
}

class AccountTabTest : public AccountTest {
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        appDelegate->mainWindow = window;
        ScreenStandIns::reset();
        chatUnread = 0;
        standIns.push_back(std::make_unique<ClassMethodStandIn>(
            "TLFZXKFPodManager", "getUnreadMessageTotalNum", [this](const Values&) { return Value(chatUnread); }));
        standIns.push_back(
            std::make_unique<ClassMethodStandIn>("TLFZXKFPodManager", "loginOffEmAccount", [](const Values&) {
                AccountCallLog::shared().add("chat logoff");
                return Value();
            }));
        standIns.push_back(std::make_unique<ClassMethodStandIn>(
            "TLRemoteNotificationLogic", "getPushNotificationToken", [](const Values&) { return Value("token1"); }));
        backEnd.route("POST", recommendPath, recommendPage(0, 0));
    }

    void TearDown() override
    {
        screen.reset();
        ScreenStandIns::restoreReplaced();
        ScreenStandIns::reset();
        standIns.clear();
        AccountTest::TearDown();
    }

    void open()
    {
        account = std::make_shared<TLFHYShouYeVC>();
        navigation = CentreTests::show(window, account);
        CentreTests::settle();
        window->layoutIfNeeded();
    }

    UITableView& table() { return *account->sbTableView; }

    std::vector<double> footers()
    {
        std::vector<double> heights;
        long count = account->numberOfSectionsInTableView(table()).value_or(0);
        for (long section = 0; section < count; ++section)
            heights.push_back(account->tableViewHeightForFooterInSection(table(), section).value_or(-1));
        return heights;
    }

    std::vector<std::string> pagesAsked()
    {
        std::vector<std::string> pages;
        for (auto& request : backEnd.requestsTo(recommendPath))
            pages.push_back(CentreTests::bodyOf(request).value("currentpage", ""));
        return pages;
    }

    bool showsLoginSheet() const
    {
        auto sheet = std::dynamic_pointer_cast<UINavigationController>(account->presentedViewController());
        return sheet && !sheet->viewControllers().empty()
            && std::dynamic_pointer_cast<TLFLoginVC>(sheet->viewControllers().front());
    }

    CentreBackEnd backEnd;
    Ref<TLFHYShouYeVC> account;
    Ref<UINavigationController> navigation;
    long long chatUnread { 0 };
    std::vector<std::unique_ptr<ClassMethodStandIn>> standIns;
};

}

TEST_F(AccountTabTest, RecommendationsAddTheirSectionsHeaderAndBackToTopButton)
{
    open();
    EXPECT_EQ(account->numberOfSectionsInTableView(table()), 3);
    EXPECT_EQ(footers(), (std::vector<double> { 10, 10, 10 }));
    EXPECT_FALSE(account->btnBackToTop);

    backEnd.route("POST", recommendPath, recommendPage(5, 1));
    account->didBeginLoadData(*account->sbTableView->pullUpView);
    CentreTests::settle();
    // Five goods fill three rows of two.
    EXPECT_EQ(account->numberOfSectionsInTableView(table()), 6);
    EXPECT_EQ(footers(), (std::vector<double> { 10, 10, 0.1, 5, 5, 5 }));
    EXPECT_EQ(account->tableViewHeightForHeaderInSection(table(), 3), 44);
    EXPECT_EQ(account->tableViewHeightForHeaderInSection(table(), 4), 0.1);
    double width = UIScreen::mainScreen()->bounds().size.width;
    std::vector<std::pair<NSIndexPath, double>> heights { { NSIndexPath::indexPathForRow(0, 0), 206 },
        { NSIndexPath::indexPathForRow(1, 0), 80 }, { NSIndexPath::indexPathForRow(0, 1), 80 },
        { NSIndexPath::indexPathForRow(0, 2), 160 }, { NSIndexPath::indexPathForRow(0, 5), width * 130 / 320 + 107 } };
    for (auto& [path, height] : heights)
        EXPECT_EQ(account->tableViewHeightForRowAtIndexPath(table(), path), height) << path.section();
    auto header = account->tableViewViewForHeaderInSection(table(), 3);
    EXPECT_TRUE(UIDriver::findByText(header, "你可能喜欢"));
    ASSERT_TRUE(account->btnBackToTop);
    EXPECT_TRUE(account->btnBackToTop->isHidden());
    // One page of one: nothing more to pull.
    EXPECT_FALSE(account->sbTableView->pullUpView->hasMore());
}

TEST_F(AccountTabTest, AFailedPageIsAskedForAgainByTheNextPull)
{
    std::atomic<int> pageTwoTries { 0 }; // Counted on a server thread.
    backEnd.route("POST", recommendPath, [&](const RecordedRequest& request) {
        auto page = CentreTests::bodyOf(request).value("currentpage", "");
        if (page == "2" && ++pageTwoTries == 1)
            return FakeReply { .status = 500 };
        return recommendPage(4, 2);
    });
    open();
    auto& pullUp = *account->sbTableView->pullUpView;
    account->didBeginLoadData(pullUp);
    CentreTests::settle();
    EXPECT_EQ(account->intCurrentPage, 1);
    account->didBeginLoadData(pullUp);
    CentreTests::settle();
    EXPECT_EQ(pagesAsked(), (Log { "1", "2", "2" }));
    EXPECT_EQ(account->maryUrLikeList.size(), 8u);
    EXPECT_FALSE(pullUp.hasMore());
    EXPECT_EQ(CentreTests::bodyOf(backEnd.requestsTo(recommendPath).back()).value("boxid", ""), "box213");
}

TEST_F(AccountTabTest, TheWatchRefreshesTheUserWhenTheAutomaticLoginSucceeds)
{
    backEnd.route("POST", prepaidCardsPath, CentreTests::success({ { "prepaidCardUseNumber", "2" } }));
    TLFBaseUserInfo::shared()->isAutoLogin = true;
    open();
    ASSERT_TRUE(account->timer);
    Clock::advance(3);
    EXPECT_EQ(account->intPastTime, 3);
    TLFBaseUserInfo::shared()->isAutoLogin = false;
    TLFBaseUserInfo::shared()->isLogined = true;
    Clock::advance(1);
    EXPECT_FALSE(account->timer);
    CentreTests::settle();
    EXPECT_TRUE(AccountScreens::hasToast(window, "自动登录成功"));
    EXPECT_TRUE(TLFUserInfo::shared()->isAppearLoginView);
    EXPECT_EQ(backEnd.requestsTo(prepaidCardsPath).size(), 1u);
    EXPECT_EQ(TLFUserInfo::shared()->xdkcounts, "2");
}

TEST_F(AccountTabTest, AFailedAutomaticLoginOffersTheSheetHalfASecondLater)
{
    TLFBaseUserInfo::shared()->isAutoLogin = true;
    open();
    TLFBaseUserInfo::shared()->isAutoLogin = false;
    Clock::advance(1);
    CentreTests::settle();
    EXPECT_TRUE(AccountScreens::hasToast(window, "自动登录失败"));
    Clock::advance(0.4);
    EXPECT_FALSE(showsLoginSheet());
    Clock::advance(0.2);
    UIViewController::finishTransitionsInFlight();
    EXPECT_TRUE(showsLoginSheet());
}

TEST_F(AccountTabTest, AnAutomaticLoginStillRunningAfterTenSecondsIsNoLongerAwaited)
{
    TLFBaseUserInfo::shared()->isAutoLogin = true;
    open();
    Clock::advance(10);
    EXPECT_TRUE(account->timer);
    Clock::advance(1);
    EXPECT_FALSE(account->timer);
    Clock::advance(5);
    CentreTests::settle();
    EXPECT_TRUE(AccountScreens::toasts(window).empty());
    EXPECT_FALSE(showsLoginSheet());
    // A screen that goes stops its watch with it.
    TLFBaseUserInfo::shared()->isAutoLogin = true;
    account->viewDidAppear(false);
    WeakRef<NSTimer> watch = account->timer;
    account->viewWillDisappear(false);
    EXPECT_FALSE(account->timer);
    EXPECT_TRUE(watch.expired());
}

TEST_F(AccountTabTest, TheCellsTagsOpenTheirPages)
{
    for (auto* name :
        { "TLFShouCangVC", "TLMyFootprintViewController", "TLFMTZhangHuVC", "TLFMTXiaoXiVC", "TLFSheZhiVC",
            "TLFOrderListMainVC", "TLFWdtlTHHMainVC", "TLFAccountYuEVC", "TLFMTCouponVC", "TLFXingDianKaVC",
            "TLMyYuYueVC", "TLFMenDianJiFenVC", "TLNearestStoreViewController", "TLStoreViewController" })
        ScreenStandIns::replaceScreen(name, {});
    open();
    struct Case {
        long long tag;
        bool isTop;
        const char* opened;
    };
    const Case cases[] {
        { 1507311542, true, "TLFShouCangVC init" },
        { 1507311543, true, "TLFShouCangVC init" },
        { 1507311544, true, "TLMyFootprintViewController init" },
        { 1507311547, true, "TLFMTZhangHuVC init" },
        { 1507311549, true, "TLFMTXiaoXiVC init" },
        { 1507311550, true, "TLFSheZhiVC init" },
        { 1508111711, false, "TLFOrderListMainVC init" },
        { 1508111714, false, "TLFWdtlTHHMainVC init" },
        { 1508111715, false, "TLFOrderListMainVC init" },
        { 1508111716, false, "TLFAccountYuEVC init" },
        { 1508111717, false, "TLFMTCouponVC init" },
        { 1508111719, false, "TLFXingDianKaVC init" },
        { 1508111723, false, "TLMyYuYueVC init" },
        { 1508111729, false, "TLFMenDianJiFenVC init" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.tag);
        ScreenStandIns::log().clear();
        if (row.isTop)
            account->btnClickTopCell(row.tag);
        else
            account->btnClickBtnCell(row.tag);
        UIViewController::finishTransitionsInFlight();
        EXPECT_EQ(ScreenStandIns::log(), Log { row.opened });
        EXPECT_EQ(navigation->viewControllers().size(), 2u);
        navigation->popToRootViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
    }
    ScreenStandIns::log().clear();
    account->btnClickTopCell(1507311546);
    account->btnClickBtnCell(1508111725);
    EXPECT_TRUE(ScreenStandIns::log().empty());

    // The store locator asks first; later uses go straight to the nearby stores.
    account->btnClickTopCell(1507311545);
    EXPECT_TRUE(UIDriver::findByText(window, "是否需要定位您当前的位置？"));
    ASSERT_TRUE(UIDriver::tapText(window, "取消").ok());
    UIViewController::finishTransitionsInFlight();
    account->btnClickTopCell(1507311545);
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(ScreenStandIns::log(), (Log { "TLStoreViewController init", "TLNearestStoreViewController init" }));
}

TEST_F(AccountTabTest, LoggingOutForgetsASocialLoginAndKeepsAPasswordLoginsName)
{
    open();
    for (auto* thirdLogin : { "YES", "NO" }) {
        SCOPED_TRACE(thirdLogin);
        AccountCallLog::shared().clear();
        TLFBaseUserInfo::shared()->isLogined = true;
        TLFUserInfo::shared()->loginName = "buyer01";
        TLBTool::setNSUserDefaultsValue(Json("L"), "LDN");
        TLBTool::setNSUserDefaultsValue(Json("H"), "HOME_XCTJ_ID");
        TLBAppInfo::shared()->isLoginStateChanged = false;
        ASSERT_TRUE(TLSqlite::updateUserLoginData("buyer01", "secret", thirdLogin));
        account->LoginOut();
        EXPECT_FALSE(TLFBaseUserInfo::shared()->isLogined);
        EXPECT_TRUE(TLFUserInfo::shared()->loginName.empty());
        EXPECT_TRUE(TLBTool::getNSUserDefaultsValueForKey("LDN").is_null());
        EXPECT_TRUE(TLBTool::getNSUserDefaultsValueForKey("HOME_XCTJ_ID").is_null());
        EXPECT_TRUE(TLBAppInfo::shared()->isLoginStateChanged);
        EXPECT_EQ(log(), (Log { "chat logoff", "cart count" }));
        auto remembered = TLSqlite::queryUserLoginData();
        if (std::string(thirdLogin) == "YES") {
            EXPECT_FALSE(remembered);
        } else {
            ASSERT_TRUE(remembered);
            EXPECT_EQ(remembered->value("username", ""), "buyer01");
            EXPECT_EQ(remembered->value("userpwd", ""), "");
            EXPECT_EQ(remembered->value("ThirdLogin", ""), "NO");
        }
    }
}

TEST_F(AccountTabTest, TheMessageDotFollowsUnreadChatAndTheCheck)
{
    TLFBaseUserInfo::shared()->isLogined = true;
    open();
    auto header = account->headerCell.lock();
    ASSERT_TRUE(header);
    struct Case {
        const char* name;
        long long unreadChat;
        FakeReply summary;
        bool isDotShown;
    };
    const Case cases[] {
        { "unread chat, something new", 3, CentreTests::success({ { "hasCoupon", 1 } }), true },
        { "unread chat, nothing new", 3, CentreTests::success(), true },
        { "unread chat, a failed check", 3, FakeReply { .status = 500 }, true },
        { "no chat, something new", 0, CentreTests::success({ { "hasConsult", 1 } }), true },
        { "no chat, nothing new", 0, CentreTests::success(), false },
        { "no chat, a failed check", 0, FakeReply { .status = 500 }, false },
    };
    // The promotions fail throughout, so only the summary and the chat decide.
    backEnd.route("GET", promotionsPath, FakeReply { .status = 500 });
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        backEnd.route("POST", summaryPath, row.summary);
        chatUnread = row.unreadChat;
        header->imgvMessage->setHidden(row.isDotShown);
        account->refreshMessageData();
        ASSERT_TRUE(waitFor([&] {
            return account->reqXiaoXi && !account->reqXiaoXi->reqXiaoXiJiHe
                && !account->reqXiaoXi->reqXiaoXiYouHuiCuXiao;
        }));
        CentreTests::settle();
        EXPECT_EQ(!header->imgvMessage->isHidden(), row.isDotShown);
    }
}
