#include "src/ShareModule/SDK/TCWeiBoSDK/RelayModule/TCWBComposeText.h"
#include "src/ShareModule/SDK/TCWeiBoSDK/RelayModule/TCWBFriendViewController.h"
#include "src/ShareModule/SDK/TCWeiBoSDK/RelayModule/TCWBRebroadcastMsgViewController.h"
#include "src/ShareModule/SDK/TCWeiBoSDK/RelayModule/TCWBRepeatViewController.h"
#include "src/ShareModule/SDK/TCWeiBoSDK/RelayModule/TCWBTopicViewController.h"
#include "src/ShareModule/SDK/TCWeiBoSDK/RelayModule/UIImageRotate.h"
#include "src/ShareModule/SDK/TCWeiBoSDK/RelayModule/WordsLeftView.h"
#include "src/ShareModule/SDK/TCWeiBoSDK/TCWBEngine.h"
#include "tests/share/ShareImages.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/Keychain.h"
#include "platform/core/NSBundle.h"
#include "platform/core/Text.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/kits/CLLocationManager.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/ImagePixels.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIPageControl.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// The caller of the kit's screens: it hears "started:", "posted:" and "failed:".
class RelayCaller final : public NSObject {
    TULO_OBJECT(RelayCaller, NSObject)
public:
    std::vector<std::string> log;
};

const bool relayCallerInstalled = [] {
    ClassInfo info;
    info.name = "RelayCaller";
    info.superclassName = "NSObject";
    for (std::string selector : { "started:", "posted:", "failed:" }) {
        info.instanceMethods.emplace(selector, [selector](NSObject& target, const Values&) -> Value {
            static_cast<RelayCaller&>(target).log.push_back(selector);
            return {};
        });
    }
    ClassRegistry::shared().replaceForTesting(std::move(info));
    return true;
}();

std::string chinese(int count)
{
    std::string text;
    for (int index = 0; index < count; ++index)
        text += "中";
    return text;
}

class TCWBRelayScreensTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(relayCallerInstalled);
        ASSERT_TRUE(backEnd.start());
        NSBundle::mainBundle()->setSettingForTesting("TCWBEngine.host.openAPI", backEnd.baseURL());
        Keychain::resetForTesting();
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        root = std::make_shared<UIViewController>();
        window->setRootViewController(root);
        engine = std::make_shared<TCWBEngine>();
        engine->initWithAppKey("677926778", "s", "https://m.tulo.example");
        engine->saveAccessTokenInfo("access_token=AT&expires_in=3600&openid=O&refresh_token=R&name=tulo_user");
        engine->rootViewController = root;
        engine->ip_iphone = "10.0.0.2";
    }
    void TearDown() override { window->setHidden(true); }

    Ref<TCWBRebroadcastMsgViewController> broadcast(const std::string& content, const Ref<UIImage>& image = nullptr)
    {
        engine->UIBroadCastMsgWithContent(content, image, Json(), caller, "started:", "posted:", "failed:");
        Clock::advance(1);
        auto navigation = std::dynamic_pointer_cast<UINavigationController>(root->presentedViewController());
        return navigation ? std::dynamic_pointer_cast<TCWBRebroadcastMsgViewController>(navigation->topViewController())
                          : nullptr;
    }

    const RecordedRequest* sent(const std::string& path) const
    {
        for (const auto& request : requests = backEnd.requests()) {
            if (request.path == path)
                return &request;
        }
        return nullptr;
    }

    FakeBackEnd backEnd;
    mutable std::vector<RecordedRequest> requests;
    Ref<UIWindow> window;
    Ref<UIViewController> root;
    Ref<TCWBEngine> engine;
    Ref<RelayCaller> caller = std::make_shared<RelayCaller>();
};

}

TEST_F(TCWBRelayScreensTest, ALongMessageIsCutToItsFirst140WordsOnRequest)
{
    auto screen = broadcast(chinese(141));
    ASSERT_TRUE(screen);
    screen->sendClicked();
    ASSERT_TRUE(screen->tooLongSheet);
    EXPECT_EQ(screen->tooLongSheet->title, "抱歉, 每条广播字数上限为140字!");
    EXPECT_EQ(screen->tooLongSheet->buttonTitleAtIndex(screen->tooLongSheet->destructiveButtonIndex), "清除超出文字");
    EXPECT_TRUE(root->presentedViewController()) << "nothing is sent yet";
    screen->tooLongSheet->tapButtonAtIndex(screen->tooLongSheet->destructiveButtonIndex);
    EXPECT_EQ(screen->textView->text(), chinese(140));

    backEnd.route("POST", "/api/t/add", FakeReply { .body = R"({"ret":0,"errorcode":0})" });
    screen->sendClicked();
    ASSERT_TRUE(TestSupport::runUntil([&] { return caller->log.size() == 2; }));
    EXPECT_EQ(caller->log, (std::vector<std::string> { "started:", "posted:" }));
    ASSERT_TRUE(sent("/api/t/add"));
    EXPECT_NE(sent("/api/t/add")->body.find("appfrom=ios-sdk-2.0-publish"), std::string::npos);

    // Mixed text: two ASCII letters make a word, a Chinese character one.
    EXPECT_EQ(TCWBComposeText::longestBeginningOfWords(std::string(281, 'a'), 140), std::string(280, 'a'));
}

TEST_F(TCWBRelayScreensTest, APictureWithoutTextIsSharedAsAPictureAndShrunkPast500Kilobytes)
{
    auto noisy = UIImage::imageWithData(sharePNG(480, 480, true));
    ASSERT_TRUE(noisy);
    const auto original = UIImageJPEGRepresentation(*noisy, 1.0);
    const auto kilobytes = static_cast<double>(original.size() / 1024);
    ASSERT_GT(kilobytes, 500);
    const auto [posted, data] = TCWBRebroadcastMsgViewController::pictureForPosting(noisy);
    const double expected = std::sqrt(500 / kilobytes);
    EXPECT_NEAR(posted->size().width / noisy->size().width, expected, 0.01);
    EXPECT_NEAR(posted->size().height / noisy->size().height, expected, 0.01);

    backEnd.route("POST", "/api/t/add_pic", FakeReply { .body = R"({"ret":0})" });
    auto screen = broadcast("", noisy);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->sendButton->isEnabled()) << "a picture alone may be sent";
    screen->sendClicked();
    ASSERT_TRUE(TestSupport::runUntil([&] { return caller->log.size() == 2; }));
    const auto* request = sent("/api/t/add_pic");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->field("content"), "#分享图片#");
    ASSERT_EQ(request->files.size(), 1u);
    EXPECT_EQ(request->files[0].data, data);
}

TEST_F(TCWBRelayScreensTest, PickersInsertAtTheCaret)
{
    auto screen = broadcast("你好");
    ASSERT_TRUE(screen);
    auto picker = std::make_shared<TCWBFriendViewController>();
    picker->setRebroadcatstMsgViewController(screen);
    EXPECT_FALSE(picker->setFriend(Json(), Json::array()));
    ASSERT_TRUE(picker->setFriend(Json::array({ { { "name", "zhangsan" }, { "nick", "张三" } } }),
        Json::array({ { { "name", "lisi" }, { "nick", "李四" } } })));
    picker->view();
    EXPECT_EQ(picker->sectionIndexTitlesForTableView(*picker->table).value(), (std::vector<std::string> { "常", "Z" }));
    picker->searchBarTextDidChange(*picker->searchBar, "zs");
    EXPECT_EQ(picker->table->numberOfRowsInSection(0), 2) << "the typed text, then 张三";
    picker->searchBarTextDidChange(*picker->searchBar, "nobody");
    ASSERT_EQ(picker->table->numberOfRowsInSection(0), 1);
    picker->tableViewDidSelectRowAtIndexPath(*picker->table, NSIndexPath(0, 0));
    EXPECT_EQ(screen->textView->text(), "你好@nobody ");

    auto topics = std::make_shared<TCWBTopicViewController>();
    EXPECT_FALSE(topics->setTopic(Json::array()));
    ASSERT_TRUE(topics->setTopic(Json::array({ "旅行", "美食旅行" })));
    topics->view();
    topics->searchBarTextDidChange(*topics->searchBar, "旅行");
    EXPECT_EQ(topics->shownTopics(), (std::vector<std::string> { "#旅行#", "#旅行#", "#美食旅行#" }));
    topics->setRebroadcatstMsgViewController(screen);
    topics->tableViewDidSelectRowAtIndexPath(*topics->table, NSIndexPath(0, 2));
    EXPECT_EQ(screen->textView->text(), "你好@nobody #美食旅行#");
}

TEST(UIImageRotate, TurnsEachStoredOrientationUpright)
{
    Bitmap pixels(2, 1);
    pixels.setPixel(0, 0, RGBA { 255, 0, 0, 255 });
    pixels.setPixel(1, 0, RGBA { 0, 0, 255, 255 });
    auto image = UIImage::imageWithBitmap(std::make_shared<const Bitmap>(pixels));
    EXPECT_EQ(UIImageRotate::rotateImage(image, UIImageOrientation::Up), image);
    auto turned = UIImageRotate::rotateImage(image, UIImageOrientation::Right);
    EXPECT_EQ(turned->size(), (CGSize { 1, 2 }));
    auto mirrored = ImagePixels::pixelsOf(*UIImageRotate::rotateImage(image, UIImageOrientation::UpMirrored));
    EXPECT_EQ(mirrored.pixel(0, 0).blue, 255);
}

TEST_F(TCWBRelayScreensTest, ALocationFixedWithinThreeSecondsGoesWithTheMessage)
{
    backEnd.route("POST", "/api/t/add", FakeReply { .body = R"({"ret":0})" });
    auto screen = broadcast("在这里");
    ASSERT_TRUE(screen);
    screen->locationClicked();
    EXPECT_TRUE(screen->locationButton->isHidden());
    CLLocationManager::deliverFix(39.9, 116.4);
    Clock::advance(3);
    EXPECT_FALSE(screen->locationButton->isHidden());
    ASSERT_TRUE(screen->location);
    screen->sendClicked();
    ASSERT_TRUE(TestSupport::runUntil([&] { return caller->log.size() == 2; }));
    const auto* request = sent("/api/t/add");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->field("longitude"), "116.400000");
    EXPECT_EQ(request->field("latitude"), "39.900000");

    // A second press forgets the place.
    auto again = broadcast("这里");
    again->locationClicked();
    CLLocationManager::deliverFix(39.9, 116.4);
    Clock::advance(3);
    again->locationClicked();
    EXPECT_FALSE(again->location);
}

TEST_F(TCWBRelayScreensTest, TheToolStripFollowsTheKeyboardsHeight)
{
    auto screen = broadcast("你好");
    ASSERT_TRUE(screen);
    const auto strip = screen->toolStrip->frame();
    const auto text = screen->textView->frame();
    const double height = UIScreen::mainScreen()->bounds().size.height;
    NSNotificationCenter::defaultCenter().postNotificationName(UIKeyboardWillChangeFrameNotification, nullptr,
        Json { { UIKeyboardFrameEndUserInfoKey,
            "{{0, " + std::to_string(static_cast<int>(height - 252)) + "}, {320, 252}}" } });
    Clock::advance(0.3);
    EXPECT_EQ(screen->toolStrip->frame().origin.y, strip.origin.y - 36);
    EXPECT_EQ(screen->textView->frame().size.height, text.size.height - 36);
}

TEST_F(TCWBRelayScreensTest, TheRelayScreenShowsBothPicturesAndRelaysTheirAddresses)
{
    const auto picture = backEnd.baseURL() + "/pic/a.png";
    const auto video = "https://v.example.test/play/1";
    backEnd.route("GET", "/pic/a.png", FakeReply { .contentType = "image/png", .body = sharePNG(20, 10, false) });
    backEnd.route("GET", "/pic/mini.png", FakeReply { .contentType = "image/png", .body = sharePNG(20, 10, false) });
    backEnd.route("POST", "/api/t/getvideoinfo",
        FakeReply { .body = Json { { "ret", 0 }, { "data", { { "minipic", backEnd.baseURL() + "/pic/mini.png" } } } }.dump() });
    backEnd.route("POST", "/api/t/add_multi", FakeReply { .body = R"({"ret":0})" });
    engine->UICreatRebroadWithContent("", picture, video, Json(), caller, "started:", "posted:", "failed:");
    Clock::advance(1);
    auto navigation = std::dynamic_pointer_cast<UINavigationController>(root->presentedViewController());
    ASSERT_TRUE(navigation);
    auto screen = std::dynamic_pointer_cast<TCWBRepeatViewController>(navigation->topViewController());
    ASSERT_TRUE(screen);
    ASSERT_TRUE(TestSupport::runUntil([&] { return !screen->pageControl->isHidden() && !screen->playMark->isHidden(); }));
    EXPECT_EQ(screen->pages->contentSize().width, 364);
    EXPECT_EQ(sent("/api/t/getvideoinfo")->field("video_url"), video);

    // With no word left only deleting or replacing goes on.
    screen->wordsLeftView->setWordsNum(0);
    EXPECT_EQ(screen->textView(*screen->repeatTextView, NSRange { 0, 0 }, "a"), false);
    EXPECT_EQ(screen->textView(*screen->repeatTextView, NSRange { 0, 1 }, ""), true);

    screen->sendClicked();
    ASSERT_TRUE(TestSupport::runUntil([&] { return caller->log.size() == 2; }));
    const auto* relay = sent("/api/t/add_multi");
    ASSERT_TRUE(relay);
    EXPECT_EQ(relay->field("content"), "分享");
    EXPECT_EQ(relay->field("pic_url"), picture);
    EXPECT_EQ(relay->field("video_url"), video);
    EXPECT_EQ(relay->field("appfrom"), "ios-sdk-2.0-publish");
}
