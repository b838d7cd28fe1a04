/*
 * Tests the share sheet from both sides: as an object made by name and driven through selectors,
 * and as a panel of eight channels tapped in a window. A replacement class registered under the
 * delegate's name writes each reported outcome to shareLog, and WeiboStandIn does the same for
 * calls to the two Weibo managers, so many checks compare lists of log lines. The first fixture
 * empties the log; the panel fixture adds a back end, a window and resets of the shared kits and
 * alerts. Alerts and toasts come through the main queue, so tests settle before they read them.
 */
#include "src/ShareModule/TLShareHelper.h"

#include "src/ShareModule/TLFTencentWeiBoShareManager.h"
#include "src/ShareModule/TLSinaWeiboShareManager.h"

#include "src/ShareModule/TLFAuthShareResult.h"

#include "src/ShareModule/TLAuthShareEngine.h"
#include "tests/share/ShareImages.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/DeviceProfile.h"
#include "platform/kits/QQApiInterface.h"
#include "platform/kits/SendMessageToWXReq.h"
#include "platform/kits/WXApi.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/MFMessageComposeViewController.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPasteboard.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIViewController.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Built on first use, so it can be reached from any initializer, and shared by all recorders,
// which is why the order of its lines shows the order of calls.
std::vector<std::string>& shareLog()
{
    static std::vector<std::string> log;
    return log;
}

// A delegate that records each outcome with its app type, as the web page screen does.
class ShareRecordingDelegate final : public NSObject {
    TULO_OBJECT(ShareRecordingDelegate, NSObject)
};

const bool shareStandInsInstalled = [] {
    auto recording = [](std::string entry) {
        // The entry is copied into the handler, which outlives this call. A line reads as entry,
        // success flag, app type and, for a failure with a result, its code: "failed no 3 0" is a
        // failure for type 3 with code 0. The flag comes from the result and not from the
        // selector, so a mismatch between the two would show.
        return [entry](NSObject&, const Values& arguments) -> Value {
            auto result = arguments.at(0).objectAs<TLFAuthShareResult>();
            bool isSuccess = result && result->isSuccessed;
            shareLog().push_back(entry + " " + (isSuccess ? "yes" : "no") + " " + arguments.at(1).jsonOr(Json()).dump()
                + (isSuccess || !result ? "" : " " + std::to_string(result->intFailCode)));
            return {};
        };
    };
    ClassInfo delegate;
    delegate.name = "ShareRecordingDelegate";
    delegate.superclassName = "NSObject";
    delegate.instanceMethods.emplace("shareSuccessed:shareAppType:", recording("success"));
    delegate.instanceMethods.emplace("shareFailed:shareAppType:", recording("failed"));
    // Swaps the registered class for one that has just these two selectors with recording
    // handlers. It happens in the constant's initializer, and SetUp reads the constant to make
    // sure it ran.
    ClassRegistry::shared().replaceForTesting(std::move(delegate));
    return true;
}();

class TLShareHelperTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(shareStandInsInstalled);
        shareLog().clear();
    }
};

// As the web page screen drives it: made by name, then set up and shown through selectors.
TEST_F(TLShareHelperTest, MadeByNameItKeepsItsOwnCopyOfTheBodyAndShows)
{
    auto screen = std::make_shared<UIViewController>();
    auto delegate = std::make_shared<ShareRecordingDelegate>();
    Json body { { "title", "wap活动" }, { "shareUrl", "https://m.example.test/a" },
        { "thumbImgUrlSet", Json::array({ "https://img.example.test/1.jpg" }) } };

    auto object = ClassRegistry::shared().create("TLShareHelper");
    auto helper = std::dynamic_pointer_cast<TLShareHelper>(object);
    ASSERT_NE(helper, nullptr);
    object->performSelector("initWithRootVC:bodyDict:", { Value(screen), body });
    object->performSelector("setIsCMS:", { true });
    object->performSelector("setShareDelegate:", { Value(delegate) });
    EXPECT_FALSE(helper->isShown());
    object->performSelector("show", {});

    EXPECT_TRUE(helper->isShown());
    EXPECT_TRUE(helper->isCMS());
    EXPECT_EQ(helper->rootVC(), screen);
    EXPECT_EQ(helper->shareDelegate(), delegate);
    // Showing the sheet fills no defaults; a tap on a channel does that later.
    EXPECT_EQ(helper->bodyDict(), body);
    // The caller's dictionary and the sheet's copy change apart.
    body["title"] = "changed";
    helper->bodyDict()["goodName"] = "商品";
    EXPECT_EQ(helper->bodyDict()["title"], "wap活动");
    EXPECT_FALSE(body.contains("goodName"));
}

TEST_F(TLShareHelperTest, SetIsCMSTakesNumbersAndFlags)
{
    struct Case {
        Value flag;
        bool isCMS;
    };
    const Case cases[] = { { true, true }, { false, false }, { 1, true }, { 0, false }, { Value(), false } };
    for (const auto& each : cases) {
        auto helper = std::make_shared<TLShareHelper>();
        // Starts from the opposite value, so a selector call that changed nothing would fail the
        // check. The number 1 counts as true, 0 and an empty value as false.
        helper->setIsCMS(!each.isCMS);
        helper->performSelector("setIsCMS:", { each.flag });
        EXPECT_EQ(helper->isCMS(), each.isCMS) << each.flag.description();
    }
}

TEST_F(TLShareHelperTest, NeitherTheScreenNorTheDelegateIsKeptAlive)
{
    auto helper = std::make_shared<TLShareHelper>();
    auto screen = std::make_shared<UIViewController>();
    auto delegate = std::make_shared<ShareRecordingDelegate>();
    helper->initWithRootVC(screen, Json::object());
    helper->setShareDelegate(delegate);
    WeakRef<UIViewController> weakScreen = screen;
    screen.reset();
    delegate.reset();
    EXPECT_TRUE(weakScreen.expired());
    EXPECT_EQ(helper->shareDelegate(), nullptr);
    // A delegate that is gone hears nothing, and nothing breaks.
    helper->reportResult(true, TLShareAppType::QQ);
    EXPECT_TRUE(shareLog().empty());
}

TEST_F(TLShareHelperTest, OutcomesReachTheDelegateWithTheAppTypeAsANumber)
{
    auto helper = std::make_shared<TLShareHelper>();
    auto delegate = std::make_shared<ShareRecordingDelegate>();
    helper->setShareDelegate(delegate);
    helper->reportResult(true, TLShareAppType::WeChat);
    helper->reportResult(false, TLShareAppType::SinaWeibo);
    helper->reportResult(true, TLShareAppType::Alipay);
    // The numbers after yes or no are the app types: 2 for WeChat, 3 for Sina Weibo, 6 for Alipay.
    // The failure also carries code 0, as reportResult was given none.
    EXPECT_EQ(shareLog(), (std::vector<std::string> { "success yes 2", "failed no 3 0", "success yes 6" }));

    // A delegate that answers neither selector is left alone.
    auto result = std::make_shared<TLFAuthShareResult>();
    EXPECT_FALSE(TLShareHelperDelegate::report(std::make_shared<NSObject>(), result, TLShareAppType::SMS));
}

TEST_F(TLShareHelperTest, AnythingButADictionaryLeavesAnEmptyBody)
{
    for (const auto& body : { Json(), Json::array({ 1 }), Json("text") }) {
        auto helper = std::make_shared<TLShareHelper>();
        helper->initWithRootVC(nullptr, body);
        EXPECT_EQ(helper->bodyDict(), Json::object()) << body.dump();
    }
}

}

namespace {

TEST_F(TLShareHelperTest, ContentPagesShortenTheTextPerChannel)
{
    auto helper = std::make_shared<TLShareHelper>();
    std::string link = "https://m.tulo.test/p/1";
    helper->initWithRootVC(nullptr, Json { { "shareUrl", link }, { "placeHolder", "看 @甲 和 @乙 " + link } });
    EXPECT_EQ(helper->shareTextForScene(0), "看 @甲 和 @乙 " + link) << "ordinary pages share the text as it is";
    helper->setIsCMS(true);
    // Scenes 0 and 128 lose the first @ and the link, while 17 loses the @ alone. The second @
    // stays in each, since just one is taken out.
    EXPECT_EQ(helper->shareTextForScene(0), "看 甲 和 @乙 ");
    EXPECT_EQ(helper->shareTextForScene(128), "看 甲 和 @乙 ");
    EXPECT_EQ(helper->shareTextForScene(17), "看 甲 和 @乙 " + link);
    EXPECT_EQ(helper->deletShareUrl("plain"), "plain");
    EXPECT_EQ(TLShareHelper::deletShareAT("plain"), "plain");
    auto copied = TLShareHelper::addDownLoad(TLShareHelper::deletShareAT("看 @甲"));
    // rfind with position 0 finds the text at the start or not at all, so this tests the prefix.
    // The next check asks that something follows the caption, without fixing what.
    EXPECT_EQ(copied.rfind("看 甲\r\n下载途洛在线iPhone客户端:", 0), 0u);
    EXPECT_GT(copied.size(), std::string("看 甲\r\n下载途洛在线iPhone客户端:").size());
}

TEST_F(TLShareHelperTest, DefaultsFillOnlyWhatIsMissing)
{
    auto helper = std::make_shared<TLShareHelper>();
    // An empty string counts as missing, and so does a picture set that is not an array; the title
    // has a value and must stay.
    helper->initWithRootVC(nullptr, Json { { "goodName", "" }, { "thumbImgUrlSet", "picture" }, { "title", "t" } });
    EXPECT_TRUE(helper->checkDedaultParam());
    auto& body = helper->bodyDict();
    EXPECT_EQ(body["goodName"], "途洛在线");
    EXPECT_EQ(body["title"], "t");
    EXPECT_EQ(body["placeHolder"], "我在 @途洛在线 发现这东东不错哦~,快来看看吧!");
    ASSERT_TRUE(body["thumbImgUrlSet"].is_array());
    EXPECT_NE(
        body["thumbImgUrlSet"][0].get<std::string>().find("/mobile/images/logo/share/logo.png"), std::string::npos);
    EXPECT_TRUE(body["shareUrl"].is_string());
    // The order matters beyond the labels: the panel numbers its buttons by position in this list.
    EXPECT_EQ(TLShareHelper::shareChannels(),
        (std::vector<std::string> {
            "微信好友", "朋友圈", "QQ", "QQ空间", "腾讯朋友", "新浪微博", "短信", "复制链接" }));
}

}

namespace {

TEST_F(TLShareHelperTest, ShareEventReportsTheChannelOfItsScene)
{
    // The base fixture leaves the kits alone, so this test resets WeChat itself at both ends.
    WXApi::shared()->resetForTesting();
    auto helper = std::make_shared<TLShareHelper>();
    auto delegate = std::make_shared<ShareRecordingDelegate>();
    helper->initWithRootVC(nullptr,
        Json { { "goodName", "礼物" }, { "placeHolder", "送你" }, { "shareUrl", "https://m.tulo.test/gift/1" },
            { "thumbImgUrlSet", Json::array({ "weixindaifu.png" }) } });
    helper->setShareDelegate(delegate);
    auto body = helper->bodyDict();
    // Scene 64 belongs to no channel and must leave no line, so the log holds the one entry of
    // scene 18, which is WeChat.
    helper->shareEvent(64);
    helper->shareEvent(18);
    ASSERT_TRUE(TestSupport::runUntil([] { return !shareLog().empty(); }, 3));
    EXPECT_EQ(shareLog(), std::vector<std::string> { "success yes 2" });
    EXPECT_EQ(helper->bodyDict(), body) << "only the sheet's buttons fill defaults";
    ASSERT_EQ(WXApi::shared()->sentMessages.size(), 1u);
    EXPECT_EQ(WXApi::shared()->sentMessages[0]->scene, 0);
    EXPECT_EQ(WXApi::shared()->sentMessages[0]->webpageUrl, "https://m.tulo.test/gift/1");
    WXApi::shared()->resetForTesting();
}

}

namespace {

// A Weibo share manager as the sheet drives it by name: each call it gets goes to the log, until the stand-in
// goes and the real class is back.
template <class Manager> struct WeiboStandIn {
    explicit WeiboStandIn(const char* goSelector);
    ~WeiboStandIn() { ClassRegistry::shared().replaceForTesting(original); }
    // Copied while the members are initialized, before the constructor's body replaces the class;
    // the destructor puts this copy back. The class has to be registered by then, as the result of
    // find is dereferenced.
    ClassInfo original { *ClassRegistry::shared().find(Manager::staticClassName()) };
};

template <class Manager> WeiboStandIn<Manager>::WeiboStandIn(const char* goSelector)
{
    ClassInfo info;
    info.name = Manager::staticClassName();
    info.superclassName = "NSObject";
    // Logs each creation, so a test can see whether the sheet makes a second manager or keeps the
    // first. The object is a real Manager, while the calls by selector meet the handlers below.
    info.factory = [] {
        shareLog().push_back(std::string("made ") + Manager::staticClassName());
        return std::make_shared<Manager>();
    };
    for (const char* selector : { "setRootViewController:", "setPlaceHolder:", "setThumbImgUrlSet:", goSelector }) {
        info.instanceMethods.emplace(selector, [selector](NSObject&, const Values& arguments) -> Value {
            auto& argument = arguments.at(0);
            std::string given = argument.object() ? argument.object()->className() : "nil";
            if (auto* json = argument.json())
                given = json->dump();
            shareLog().push_back(std::string(selector) + " " + given);
            return {};
        });
    }
    ClassRegistry::shared().replaceForTesting(std::move(info));
}

// The sheet over a screen in the key window of a device of the width given; the default logo and pictures come
// from a loopback store.
class TLShareHelperPanelTest : public TLShareHelperTest {
protected:
    void SetUp() override
    {
        // An override hides the base version, which empties the log, so it is called by hand.
        TLShareHelperTest::SetUp();
        ASSERT_TRUE(serveShareLogo(backEnd, sharePNG(30, 30, false)));
        WXApi::shared()->resetForTesting();
        QQApiInterface::shared()->resetForTesting();
        AlertPresenter::shared().resetForTesting();
        UIPasteboard::resetForTesting();
    }
    void TearDown() override
    {
        TestSupport::settleNetwork();
        backEnd.stop();
        unsetenv("TULO_MOBILE_HOST");
        WXApi::shared()->resetForTesting();
        QQApiInterface::shared()->resetForTesting();
        AlertPresenter::shared().resetForTesting();
        // Undoes the width and the text message setting that tests write into the shared profile.
        DeviceProfile::resetForTesting();
    }

    void open(Json body = Json::object(), double width = 320)
    {
        // Set before anything reads the screen's bounds, since window and panel take their width
        // from them.
        DeviceProfile::shared().screenWidth = width;
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        screen = std::make_shared<UIViewController>();
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        helper = std::make_shared<TLShareHelper>();
        helper->initWithRootVC(screen, body);
        helper->setShareDelegate(delegate);
        helper->show();
    }

    size_t panelsInWindow() const { return UIDriver::findAllByText(window, "分享到").size(); }
    bool shows(std::string_view text) const { return UIDriver::findByText(window, text) != nullptr; }
    // Let the alerts and toasts posted to the main queue come up.
    static void settle()
    {
        TestSupport::settleNetwork();
    }

    FakeBackEnd backEnd;
    Ref<UIWindow> window;
    Ref<UIViewController> screen;
    Ref<TLShareHelper> helper;
    // Owned here because the helper does not keep its delegate alive; without this Ref no outcome
    // would reach the log.
    Ref<ShareRecordingDelegate> delegate { std::make_shared<ShareRecordingDelegate>() };
};

TEST_F(TLShareHelperPanelTest, EightChannelsInTwoRowsAtEveryWidth)
{
    // The outer columns sit 30 from the edges and the rest of the width is shared out as three
    // gaps, cut to whole points. At 375 the gap is (375 - 60 - 4 × 64) / 3 = 19.67, so the second
    // column falls at 113.67 and is placed at 113.
    struct Row {
        double width;
        double columns[4];
    } rows[] = { { 320, { 30, 95, 160, 226 } }, { 375, { 30, 113, 197, 281 } }, { 414, { 30, 126, 223, 320 } } };
    for (auto& row : rows) {
        SCOPED_TRACE(row.width);
        open(Json::object(), row.width);
        auto panel = helper->panelView();
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->frame(), (CGRect { { 0, 568 - 350 }, { row.width, 350 } }));
        for (long index = 0; index < 8; ++index) {
            // Tags run from 10000 in the order of shareChannels, so index gives tag, name, column
            // (index % 4) and row (the first four at 85, the rest at 180).
            auto button = std::dynamic_pointer_cast<UIButton>(UIDriver::findByTag(panel, 10000 + index));
            ASSERT_TRUE(button) << index;
            EXPECT_EQ(button->frame(), (CGRect { { row.columns[index % 4], index < 4 ? 85.0 : 180.0 }, { 64, 75 } }));
            EXPECT_EQ(button->titleForState(UIControlState::Normal), TLShareHelper::shareChannels()[index]);
            EXPECT_TRUE(button->imageForState(UIControlState::Normal)) << "its icon";
            // The icon centred over its name, inside the button where a tap reaches it.
            button->layoutIfNeeded();
            auto icon = button->imageView()->frame();
            EXPECT_TRUE(CGRectContainsRect(button->bounds(), icon)) << index;
            EXPECT_NEAR(CGRectGetMidX(icon), 32, 0.5) << index;
            EXPECT_LE(CGRectGetMaxY(icon), button->titleLabel()->frame().origin.y) << index;
        }
        auto title = UIDriver::findByText(panel, "分享到");
        ASSERT_TRUE(title);
        EXPECT_EQ(title->frame().origin.y, 20);
        EXPECT_NEAR(title->frame().origin.x + title->frame().size.width / 2, row.width / 2, 1);
        auto cancel = UIDriver::findByText(panel, "取消");
        ASSERT_TRUE(cancel);
        EXPECT_EQ(cancel->frame(), (CGRect { { 16, 281 }, { row.width - 32, 42 } }));
    }
}

TEST_F(TLShareHelperPanelTest, ShownTwiceItKeepsOnePanelAndClosingDropsIt)
{
    open();
    auto panel = helper->panelView();
    helper->show();
    EXPECT_EQ(helper->panelView(), panel);
    EXPECT_EQ(panelsInWindow(), 1u);

    ASSERT_TRUE(UIDriver::tapText(window, "取消").ok());
    EXPECT_FALSE(helper->isShown());
    // The frame takes its end value at once, while the panel stays in the window until the
    // animation is over; hence the clock moves before panels are counted.
    EXPECT_EQ(panel->frame().origin.y, 568) << "slides out";
    EXPECT_EQ(panel->superview()->subviews().front()->alpha(), 0) << "the dimming fades";
    Clock::advance(0.5);
    EXPECT_EQ(panelsInWindow(), 0u);

    // A tap beside the panel closes it too; the next show builds a new one.
    helper->show();
    // The old panel is still held by this test, so the new one cannot reuse its address and the
    // comparison means what it says.
    EXPECT_NE(helper->panelView(), panel);
    EXPECT_EQ(panelsInWindow(), 1u);
    // The panel starts at 568 - 350 = 218, so a point at 100 lies on the dimming above it.
    ASSERT_TRUE(UIDriver::tapAt(window, CGPoint { 160, 100 }).ok());
    Clock::advance(0.5);
    EXPECT_EQ(panelsInWindow(), 0u);
    EXPECT_TRUE(shareLog().empty());

    // A sheet let go while it shows takes its panel along.
    helper->show();
    // Drops the fixture's Ref while the panel is still up.
    helper.reset();
    EXPECT_EQ(panelsInWindow(), 0u);
}

// The button fills the defaults, the panel leaves without fading, and the delegate hears only once WeChat answers.
TEST_F(TLShareHelperPanelTest, AChannelFillsTheDefaultsAndSharesAtOnce)
{
    // Holds the outcome back until a return URL is handled; otherwise the log would fill as soon
    // as the message is sent.
    WXApi::shared()->answersMessageThroughReturnURL = true;
    open(Json { { "goodName", "" }, { "thumbImgUrlSet", "picture" } });
    auto panel = helper->panelView();
    // Taken before the tap, as the panel may have left its superview by the time the alpha is
    // read. It stays at 0.5 here, where closing with the cancel button sets it to 0.
    auto dimming = panel->superview()->subviews().front();
    ASSERT_TRUE(UIDriver::tapText(window, "微信好友").ok());
    EXPECT_EQ(dimming->alpha(), 0.5);
    auto& body = helper->bodyDict();
    EXPECT_EQ(body["goodName"], "途洛在线");
    EXPECT_EQ(body["thumbImgUrlSet"], Json::array({ TLAuthShareEngine::defaultShareLogoURL() }));

    ASSERT_TRUE(TestSupport::runUntil([] { return !WXApi::shared()->sentMessages.empty(); }, 5));
    auto sent = WXApi::shared()->sentMessages.back();
    EXPECT_EQ(sent->scene, 0);
    EXPECT_EQ(sent->message->title, "途洛在线");
    EXPECT_EQ(sent->message->thumbData, sharePNG(30, 30, false)) << "the default logo";
    settle();
    EXPECT_TRUE(shareLog().empty()) << "WeChat has not answered";
    // The engine gets the return URL of WeChat, and with it the share ends as a success of type 2.
    EXPECT_TRUE(TLAuthShareEngine::authShareEngine(2)->handleOpenURL("wxdemo://platformId=wechat"));
    ASSERT_TRUE(TestSupport::runUntil([] { return !shareLog().empty(); }, 3));
    EXPECT_EQ(shareLog(), std::vector<std::string> { "success yes 2" });
    settle();
    EXPECT_TRUE(shows("分享成功"));
    Clock::advance(0.5);
    EXPECT_EQ(panelsInWindow(), 0u);
}

TEST_F(TLShareHelperPanelTest, WeiboChannelsGoThroughTheirManagersByName)
{
    // Both must be in place before the first tap, since the sheet makes its managers by class name
    // when it needs them.
    WeiboStandIn<TLSinaWeiboShareManager> sina("goSinaWithSuperDelegate:");
    WeiboStandIn<TLFTencentWeiBoShareManager> tencent("goTencentWithSuperDelegate:");
    std::string link = "https://m.tulo.test/p/1";
    open(Json { { "placeHolder", "看 @甲 " + link }, { "shareUrl", link },
        { "thumbImgUrlSet", Json::array({ "https://img.tulo.test/1.jpg" }) } });
    helper->setIsCMS(true);
    ASSERT_TRUE(UIDriver::tapText(window, "新浪微博").ok());
    helper->show();
    ASSERT_TRUE(UIDriver::tapText(window, "新浪微博").ok());
    // The text keeps its @ and its link although the page is a content page; just the download
    // line is added. It is dumped because the log holds JSON values in their quoted form.
    auto text = Json(TLShareHelper::addDownLoad("看 @甲 " + link)).dump();
    std::vector<std::string> oneShare { "setPlaceHolder: " + text,
        R"(setThumbImgUrlSet: ["https://img.tulo.test/1.jpg"])", "goSinaWithSuperDelegate: ShareRecordingDelegate" };
    // Creation and setRootViewController come once, then the three calls of a share twice: eight
    // lines in all for two taps.
    std::vector<std::string> expected { "made TLSinaWeiboShareManager", "setRootViewController: UIViewController" };
    expected.insert(expected.end(), oneShare.begin(), oneShare.end());
    expected.insert(expected.end(), oneShare.begin(), oneShare.end());
    EXPECT_EQ(shareLog(), expected) << "one manager, kept";

    shareLog().clear();
    helper->show();
    ASSERT_TRUE(UIDriver::tapText(window, "腾讯朋友").ok());
    ASSERT_EQ(shareLog().size(), 5u);
    EXPECT_EQ(shareLog()[0], "made TLFTencentWeiBoShareManager");
    EXPECT_EQ(shareLog()[2], "setPlaceHolder: " + text) << "the same text as Sina Weibo";
    EXPECT_EQ(shareLog()[4], "goTencentWithSuperDelegate: ShareRecordingDelegate");
}

TEST_F(TLShareHelperPanelTest, TextMessagesReportEachEndingWithCodeFive)
{
    struct Row {
        MessageComposeResult result;
        const char* alert;
        // The 5 is the app type of text messages. A cancelled and a failed message give the same
        // code, so just the alert tells them apart.
        const char* report;
    } rows[] = { { MessageComposeResult::Sent, "发送成功", "success yes 5" },
        { MessageComposeResult::Cancelled, "取消发送", "failed no 5 16711696" },
        { MessageComposeResult::Failed, "发送失败", "failed no 5 16711696" } };
    std::string link = "https://m.tulo.test/p/1";
    open(Json { { "placeHolder", "看 @甲 " + link }, { "shareUrl", link } });
    helper->setIsCMS(true);
    for (auto& row : rows) {
        SCOPED_TRACE(row.alert);
        shareLog().clear();
        AlertPresenter::shared().resetForTesting();
        helper->show();
        ASSERT_TRUE(UIDriver::tapText(window, "短信").ok());
        auto composer = MFMessageComposeViewController::shownComposer();
        ASSERT_TRUE(composer);
        EXPECT_EQ(screen->presentedViewController(), composer);
        // Text messages drop the first @ but keep the link, even on a content page where
        // shareTextForScene(0) would drop both.
        EXPECT_EQ(composer->body, TLShareHelper::addDownLoad("看 甲 " + link));
        EXPECT_TRUE(shareLog().empty());
        composer->finishWithResult(row.result);
        settle();
        EXPECT_EQ(shareLog(), std::vector<std::string> { row.report });
        auto alert = AlertPresenter::shared().topAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->alertTitle(), "提示");
        EXPECT_EQ(alert->alertMessage(), row.alert);
        // Lets the dismissal run out, so that the next round starts without a composer on screen.
        Clock::advance(1);
        EXPECT_FALSE(screen->presentedViewController()) << "dismissed";
    }
}

TEST_F(TLShareHelperPanelTest, AnUnknownSceneOnlySaysSo)
{
    open();
    helper->shareEvent(64);
    settle();
    EXPECT_TRUE(shows("暂时不支持"));
    EXPECT_TRUE(WXApi::shared()->sentMessages.empty());
    EXPECT_TRUE(QQApiInterface::shared()->sentRequests.empty());
    EXPECT_TRUE(shareLog().empty());
}

TEST_F(TLShareHelperPanelTest, AMailComposerEndsWithItsAlertAndLeaves)
{
    open();
    const std::pair<MFMailComposeResult, const char*> rows[]
        = { { MFMailComposeResult::Cancelled, "取消发送" }, { MFMailComposeResult::Saved, "保存邮件" },
              { MFMailComposeResult::Sent, "发送成功" }, { MFMailComposeResult::Failed, "发送失败" } };
    for (auto [result, message] : rows) {
        SCOPED_TRACE(message);
        AlertPresenter::shared().resetForTesting();
        auto composer = std::make_shared<MFMailComposeViewController>();
        // The sheet has no mail channel to tap, so the composer is made here and the helper joined
        // to it as its delegate. All four endings close the composer, and none is reported to the
        // share delegate.
        composer->mailComposeDelegate = helper;
        screen->presentViewController(composer, false);
        composer->finishWithResult(result);
        settle();
        auto alert = AlertPresenter::shared().topAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->alertMessage(), message);
        Clock::advance(1);
        EXPECT_FALSE(screen->presentedViewController());
    }
    EXPECT_TRUE(shareLog().empty());
}

TEST_F(TLShareHelperPanelTest, ADeviceWithoutTextMessagesOnlySaysSo)
{
    DeviceProfile::shared().canSendText = false;
    open();
    ASSERT_TRUE(UIDriver::tapText(window, "短信").ok());
    settle();
    auto alert = AlertPresenter::shared().topAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertMessage(), "设备不支持短信功能");
    EXPECT_EQ(alert->alertButtonTitles(), std::vector<std::string> { "确定" });
    EXPECT_FALSE(screen->presentedViewController());
    EXPECT_TRUE(shareLog().empty());
}

TEST_F(TLShareHelperPanelTest, CopyPutsTheTextWithTheDownloadLinkOnThePasteboard)
{
    std::string link = "https://m.tulo.test/p/1";
    open(Json { { "placeHolder", "看 @甲 @乙 " + link }, { "shareUrl", link } });
    helper->setIsCMS(true);
    ASSERT_TRUE(UIDriver::tapText(window, "复制链接").ok());
    auto copied = UIPasteboard::generalPasteboard()->string();
    ASSERT_TRUE(copied);
    // As with text messages, one @ goes and the link stays, followed by the download line; the
    // second @ shows that a single one is removed.
    EXPECT_EQ(copied->rfind("看 甲 @乙 " + link + "\r\n下载途洛在线iPhone客户端:", 0), 0u) << *copied;
    settle();
    EXPECT_TRUE(shows("复制成功"));
    EXPECT_TRUE(shareLog().empty());
}

}
