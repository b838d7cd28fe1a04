#include "src/payment/activity/TLSYTPayActivityVC.h"

#include "src/network/TLFNetCookie.h"
#include "src/ui/base/SBNavigationController.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/DispatchQueue.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

namespace {

constexpr const char* successAddressPath = "/mobile/profile/order/fightGroupPaySuccess.jsp";

class PayActivityAppDelegate : public UIApplicationDelegate {
public:
    Ref<UIWindow> window() const override { return appWindow; }
    Ref<UIWindow> appWindow;
};

class TLSYTPayActivityVCTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(backEnd.start());
        setenv("TULO_MOBILE_HOST", backEnd.baseURL().c_str(), 1);
        TLFNetCookie::resetForTesting();
        ScreenStandIns::replaceScreen("TLMJumpToMyTuloParam", { "jumpToMyTuloVCType", "strProp27" });
        ScreenStandIns::replaceManager("TLFJumpToMyTulo", { "pushToMyTulosVC:" });
        ScreenStandIns::reset();
        window = std::make_shared<UIWindow>();
        window->initWithFrame(CGRectMake(0, 0, 320, 568));
        appDelegate = std::make_shared<PayActivityAppDelegate>();
        appDelegate->appWindow = window;
        UIApplication::sharedApplication()->setDelegate(appDelegate);
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(std::make_shared<SBViewController>());
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
    }

    void TearDown() override
    {
        UIViewController::finishTransitionsInFlight();
        navigation.reset();
        TestSupport::settleNetwork();
        UIApplication::sharedApplication()->resetForTesting();
        backEnd.stop();
        unsetenv("TULO_MOBILE_HOST");
        TLFNetCookie::resetForTesting();
        ScreenStandIns::reset();
    }

    // A group-buy page as the cashier opens it, pushed and then asked for the order's success address.
    Ref<TLSYTPayActivityVC> openGroupBuyPage()
    {
        auto page = std::dynamic_pointer_cast<TLSYTPayActivityVC>(ClassRegistry::shared().create("TLSYTPayActivityVC"));
        EXPECT_TRUE(page);
        if (!page)
            return nullptr;
        page->VcType = 202;
        ClassRegistry::shared().performOn(*page, "initWithURL:title:", { Value(""), Value("拼团成功") });
        navigation->pushViewController(page, false);
        ClassRegistry::shared().performOn(*page, "reqPinTuanSuccessPay:", { Value("O7") });
        return page;
    }

    // The account-centre pages the close action opened.
    static std::vector<std::string> landings()
    {
        return TestSupport::entriesStartingWith(ScreenStandIns::log(), "TLMJumpToMyTuloParam.jumpToMyTuloVCType");
    }

    FakeBackEnd backEnd;
    Ref<UIWindow> window;
    Ref<PayActivityAppDelegate> appDelegate;
    Ref<SBNavigationController> navigation;
};

}

TEST_F(TLSYTPayActivityVCTest, TheSuccessAddressIsLoadedOrThePageLeaves)
{
    struct Case {
        const char* name;
        FakeReply reply;
        std::string loaded; // Empty: the page left for the account centre.
    };
    const std::string http = backEnd.baseURL() + "/group/ok.html";
    const Case cases[] {
        { "http", { .body = Json { { "isSuccess", "Y" }, { "url", http } }.dump() }, http },
        // Neither is sent in clear or with a second scheme in front.
        { "https", { .body = R"({"isSuccess":"Y","url":"https://127.0.0.1:9/ok.html"})" },
            "https://127.0.0.1:9/ok.html" },
        { "no scheme", { .body = R"({"isSuccess":"Y","url":"127.0.0.1:9/ok.html"})" }, "https://127.0.0.1:9/ok.html" },
        { "empty address", { .body = R"({"isSuccess":"Y","url":""})" }, "" },
        { "no address", { .body = R"({"isSuccess":"Y"})" }, "" },
        { "refused", { .body = R"({"isSuccess":"N","failReason":"订单不存在"})" }, "" },
        { "expired login", { .body = R"({"isSuccess":"N","isSessionExpired":"Y"})" }, "" },
        { "transport failure", { .status = 500 }, "" },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        ScreenStandIns::reset();
        backEnd.clearRequests();
        backEnd.route("POST", successAddressPath, row.reply);
        auto page = openGroupBuyPage();
        ASSERT_TRUE(page);
        // The wait has ended by the time the call returns.
        EXPECT_EQ(page->strCurUrl, row.loaded);
        EXPECT_EQ(landings(),
            row.loaded.empty() ? std::vector<std::string> { "TLMJumpToMyTuloParam.jumpToMyTuloVCType=202" }
                               : std::vector<std::string> {});
        auto requests = backEnd.requests();
        ASSERT_FALSE(requests.empty());
        EXPECT_EQ(requests.front().path, successAddressPath);
        EXPECT_EQ(Json::parse(requests.front().field("body").value_or("null")), (Json { { "pentityId", "O7" } }));
        navigation->popToRootViewControllerAnimated(false);
        TestSupport::settleNetwork();
    }
}

TEST_F(TLSYTPayActivityVCTest, ASilentServerEndsTheWaitAfterTenSeconds)
{
    backEnd.route("POST", successAddressPath,
        FakeReply { .body = R"({"isSuccess":"Y","url":"127.0.0.1:9/late.html"})", .delayMilliseconds = 3000 });
    // Ten seconds pass on the app's clock once the request is out.
    std::thread clockMover([this] {
        if (backEnd.waitForRequests(1))
            DispatchQueue::main()->async([] { Clock::advance(TLSYTPayActivityVC::successAddressWaitSeconds + 0.5); });
    });
    auto page = openGroupBuyPage();
    clockMover.join();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->strCurUrl, "");
    EXPECT_EQ(landings(), std::vector<std::string> { "TLMJumpToMyTuloParam.jumpToMyTuloVCType=202" });
}

TEST_F(TLSYTPayActivityVCTest, AnActivityPageLeavesForItsAccountPageAndNotBySwiping)
{
    auto made = ClassRegistry::shared().perform("TLSYTPayActivityVC", "cashierActivityVCWithUrl:title:closeVcType:",
        { Value(backEnd.baseURL() + "/act.html"), Value("活动"), Value(205) });
    auto page = made.objectAs<TLSYTPayActivityVC>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->VcType, 205);
    EXPECT_EQ(page->strCurUrl.rfind(backEnd.baseURL() + "/act.html", 0), 0u);
    navigation->pushViewController(page, false);
    EXPECT_FALSE(page->isSupportShouShiBack);

    // The back button at the first page leaves as the close button does, without going back to the cashier.
    page->btnClickBack(nullptr);
    EXPECT_EQ(landings(), std::vector<std::string> { "TLMJumpToMyTuloParam.jumpToMyTuloVCType=205" });
    EXPECT_EQ(navigation->topViewController(), page);
}
