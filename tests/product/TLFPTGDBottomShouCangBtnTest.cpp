#include "src/product/TLFPTGDBottomShouCangBtn.h"
#include "src/account/TLFBaseUserInfo.h"
#include "src/network/TLCNetworkManager.h"
#include "src/product/TLFPTGDBottomView.h"
#include "src/shell/TPTabBarManager.h"
#include "src/ui/controls/TLBLabel.h"

#include "tests/product/GoodsWidgetTest.h"

#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIViewController.h"

namespace {

constexpr const char* shouCangAddPath = "/profile/addUserCollection.jsp";
constexpr const char* shouCangDeletePath = "/profile/deleteUserCollection.jsp";

class ShouCangBtnTest : public GoodsWidgetTest {
protected:
    void SetUp() override
    {
        GoodsWidgetTest::SetUp();
        TLCNetworkManager::shareManager()->isNetConnected = true;
        TLFBaseUserInfo::shared()->isLogined = true;
        RecordingAnalyticsKit::shared().resetForTesting();
    }
    void TearDown() override
    {
        TLCNetworkManager::resetForTesting();
        TLFBaseUserInfo::resetForTesting();
        TPTabBarManager::resetForTesting();
        GoodsWidgetTest::TearDown();
    }

    // The favourite button of a bar laid out for a goods with one SKU, in the window.
    Ref<TLFPTGDBottomShouCangBtn> makeButton(const char* onSale = "Y", const char* inventoryOK = "Y")
    {
        auto model = pageModel(
            { { "itemInfo", { { "goodsNo", "G1" } } },
                { "skuList",
                    Json::array({ { { "skuID", "S1" }, { "skuName", "黑色手机" }, { "onSale", onSale } } }) } },
            { { "isSuccess", inventoryOK } });
        auto bar = std::make_shared<TLFPTGDBottomView>();
        bar->initWithFrame(CGRectMake(0, 515, 320, 53), model);
        bar->setupBottomViews(60);
        show(bar);
        _bar = bar;
        return bar->btnShouCang();
    }

    std::string caption() const { return _bar->btnShouCang()->labShouCang->text(); }
    void dropBar() { _bar.reset(); }

    // Turns the loop until the text shows in the window.
    bool waitForText(const std::string& text)
    {
        return TestSupport::runUntil([&] { return UIDriver::findByText(window(), text) != nullptr; });
    }

    static std::vector<std::string> trackedEvents()
    {
        std::vector<std::string> events;
        for (const auto& call : RecordingAnalyticsKit::shared().calls()) {
            if (auto found = call.data.find("events"); found != call.data.end())
                events.push_back(found->second);
        }
        return events;
    }

private:
    Ref<TLFPTGDBottomView> _bar;
};

TEST_F(ShouCangBtnTest, AddAndDeleteSendTheSkuAndTrackTheOutcome)
{
    reply(shouCangAddPath, R"({"isSuccess":"Y"})");
    reply(shouCangDeletePath, R"({"isSuccess":"Y"})");
    auto button = makeButton();
    ASSERT_EQ(caption(), "收藏");

    ASSERT_TRUE(UIDriver::tap(button));
    ASSERT_TRUE(arrivals(1));
    ASSERT_TRUE(TestSupport::runUntil([&] { return trackedEvents().size() == 1; }));
    EXPECT_EQ(lastPath(), std::string("/mobile") + shouCangAddPath);
    EXPECT_EQ(lastBody(), (Json { { "goodsNo", "G1" }, { "skuID", "S1" } }));
    let(0.6);
    EXPECT_EQ(caption(), "已收藏");
    EXPECT_FALSE(UIDriver::findByClass(button, "TLFPTGDBottomShouCangAnimationView")) << "the heart settles";

    ASSERT_TRUE(UIDriver::tap(button));
    ASSERT_TRUE(TestSupport::runUntil([&] { return trackedEvents().size() == 2; }));
    EXPECT_EQ(lastPath(), std::string("/mobile") + shouCangDeletePath);
    EXPECT_EQ(
        lastBody(), (Json { { "delCollectionList", Json::array({ { { "goodsNo", "G1" }, { "skuID", "S1" } } }) } }));
    let(0.6);
    EXPECT_EQ(caption(), "收藏");
    EXPECT_EQ(trackedEvents(), (std::vector<std::string> { "event23", "event24" }));
}

TEST_F(ShouCangBtnTest, AFailedReplySettlesTheStateWhetherItComesBeforeOrAfterTheHeartTurns)
{
    struct Case {
        bool isAdd;
        const char* failCode;
        const char* failReason;
        bool replyFirst;
        const char* caption;
    };
    const Case cases[] = {
        { true, "E003", "已收藏过", true, "已收藏" },
        { true, "E003", "已收藏过", false, "已收藏" },
        { true, "E500", "", true, "收藏" },
        { true, "E500", "服务繁忙", false, "收藏" },
        { false, "E004", "未收藏", true, "收藏" },
        { false, "E004", "未收藏", false, "收藏" },
        { false, "E500", "服务繁忙", true, "已收藏" },
        { false, "E500", "", false, "已收藏" },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(
            std::string(test.isAdd ? "add " : "delete ") + test.failCode + (test.replyFirst ? " before" : " after"));
        Json failure = { { "isSuccess", "N" }, { "failCode", test.failCode }, { "failReason", test.failReason } };
        backEnd.route("POST", std::string("/mobile") + (test.isAdd ? shouCangAddPath : shouCangDeletePath),
            FakeReply { .body = failure.dump(), .isHeld = !test.replyFirst });
        auto button = makeButton();
        if (!test.isAdd)
            button->changeBtnImageAndTitleWithState(TLFPTGDBottomShouCangBtn::favourited);
        auto sent = backEnd.requestCount();
        ASSERT_TRUE(UIDriver::tap(button));
        std::string message = *test.failReason ? test.failReason : "服务器开小差儿了，请稍后再试";
        if (test.replyFirst) {
            ASSERT_TRUE(waitForText(message));
            let(0.6);
        } else {
            let(0.3);
            EXPECT_EQ(caption(), test.isAdd ? "已收藏" : "收藏") << "the heart turned before the reply";
            ASSERT_TRUE(arrivals(sent + 1));
            backEnd.releaseHeldReplies();
            ASSERT_TRUE(waitForText(message));
            let(0.6);
        }
        EXPECT_EQ(caption(), test.caption);
        let(2);
        window()->setHidden(true);
        TearDown();
        SetUp();
    }
}

TEST_F(ShouCangBtnTest, WithoutNetworkEachTouchSaysSoAndNothingIsSent)
{
    TLCNetworkManager::shareManager()->isNetConnected = false;
    auto button = makeButton();
    ASSERT_TRUE(UIDriver::tap(button));
    let();
    EXPECT_EQ(UIDriver::findAllByText(window(), "网络请求失败,请检查你的网络").size(), 2u) << "touch down and tap";
    EXPECT_EQ(caption(), "收藏");
    EXPECT_EQ(backEnd.requestCount(), 0u);
}

TEST_F(ShouCangBtnTest, GoodsThatCannotBeKeptSayWhyWithoutARequest)
{
    const std::pair<const char*, const char*> cases[] = { { "N", "Y" }, { "Y", "N" }, { "Y", "" } };
    for (const auto& [onSale, inventoryOK] : cases) {
        SCOPED_TRACE(std::string(onSale) + inventoryOK);
        auto button = makeButton(onSale, inventoryOK);
        ASSERT_TRUE(UIDriver::tap(button));
        let();
        EXPECT_TRUE(UIDriver::findByText(window(), "该商品不支持收藏"));
        let(2);
        EXPECT_EQ(caption(), "收藏");
    }
    EXPECT_EQ(backEnd.requestCount(), 0u);

    reply(shouCangDeletePath, R"({"isSuccess":"Y"})");
    auto kept = makeButton("N", "N");
    kept->changeBtnImageAndTitleWithState(TLFPTGDBottomShouCangBtn::favourited);
    ASSERT_TRUE(UIDriver::tap(kept));
    ASSERT_TRUE(arrivals(1)) << "a kept goods can always be removed";
    EXPECT_EQ(backEnd.requests().back().path, std::string("/mobile") + shouCangDeletePath);
}

TEST_F(ShouCangBtnTest, ALoggedOutTapOpensTheLoginAndKeepsTheState)
{
    TLFBaseUserInfo::shared()->isLogined = false;
    auto root = std::make_shared<UIViewController>();
    auto navigation = std::make_shared<UINavigationController>();
    navigation->initWithRootViewController(root);
    window()->setRootViewController(navigation);
    TPTabBarManager::share()->controllers = { navigation };
    TPTabBarManager::share()->curNavControllerIndex = 0;
    // The login sheet asks for its quick-login list as it loads; a stand-in keeps that call, which may or may not
    // have arrived by the count below, out of the back end's count.
    ScreenStandIns::replaceScreen("TLFLoginVC", {}, {});

    auto button = makeButton();
    ASSERT_TRUE(UIDriver::tap(button));
    let(1);
    EXPECT_TRUE(navigation->presentedViewController());
    EXPECT_EQ(caption(), "收藏");
    EXPECT_EQ(backEnd.requestCount(), 0u);
}

TEST_F(ShouCangBtnTest, ASecondQuickTapOfTheSameKindSendsNothing)
{
    // The store answers a second add of a kept goods with a refusal.
    backEnd.route(
        "POST", std::string("/mobile") + shouCangAddPath, FakeReply { .body = R"({"isSuccess":"Y"})", .isHeld = true });
    auto button = makeButton();
    ASSERT_TRUE(UIDriver::tap(button));
    ASSERT_TRUE(arrivals(1));
    let(0.1);
    ASSERT_TRUE(UIDriver::tap(button)) << "before the heart has turned: the same kind again";
    let(0.1);
    backEnd.releaseHeldReplies();
    ASSERT_TRUE(TestSupport::runUntil([&] { return !trackedEvents().empty(); }));
    TestSupport::settleNetwork();
    let(0.6);
    EXPECT_EQ(backEnd.requestCount(), 1u) << "the second tap sent the add again";
    EXPECT_EQ(trackedEvents(), std::vector<std::string> { "event23" });
    EXPECT_EQ(caption(), "已收藏");
    EXPECT_FALSE(UIDriver::findByClass(button, "TLFPTGDBottomShouCangAnimationView")) << "one heart turned, once";
}

TEST_F(ShouCangBtnTest, TheTapBeforeTheOppositeOneAnswersNothingLate)
{
    backEnd.route("POST", std::string("/mobile") + shouCangAddPath,
        FakeReply { .body = R"({"isSuccess":"N","failCode":"E003","failReason":"已收藏过"})", .isHeld = true });
    backEnd.route("POST", std::string("/mobile") + shouCangDeletePath, FakeReply { .body = R"({"isSuccess":"Y"})" });
    auto button = makeButton();
    ASSERT_TRUE(UIDriver::tap(button));
    ASSERT_TRUE(arrivals(1));
    let(0.6);
    ASSERT_EQ(caption(), "已收藏");
    ASSERT_TRUE(UIDriver::tap(button)) << "the heart turned: the opposite kind";
    ASSERT_TRUE(arrivals(2));
    TestSupport::settleNetwork();
    let(0.6);
    ASSERT_EQ(caption(), "收藏");
    backEnd.releaseHeldReplies();
    TestSupport::settleNetwork();
    let();
    EXPECT_EQ(caption(), "收藏") << "the add's late answer would have drawn the heart back";
    EXPECT_FALSE(UIDriver::findByText(window(), "已收藏过"));
}

TEST_F(ShouCangBtnTest, AButtonThatHasGoneHearsNothingOfItsReply)
{
    backEnd.route("POST", std::string("/mobile") + shouCangAddPath,
        FakeReply { .body = R"({"isSuccess":"N","failCode":"E500","failReason":"服务繁忙"})", .isHeld = true });
    WeakRef<TLFPTGDBottomShouCangBtn> weakButton;
    {
        auto button = makeButton();
        weakButton = button;
        ASSERT_TRUE(UIDriver::tap(button));
        ASSERT_TRUE(arrivals(1));
        button->superview()->removeFromSuperview();
        dropBar();
    }
    let(1);
    EXPECT_TRUE(weakButton.expired());
    backEnd.releaseHeldReplies();
    TestSupport::settleNetwork();
    let();
    EXPECT_FALSE(UIDriver::findByText(window(), "服务繁忙"));
}

}
