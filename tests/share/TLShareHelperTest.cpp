#include "src/ShareModule/TLShareHelper.h"

#include "src/ShareModule/TLFAuthShareResult.h"

#include "platform/core/ClassRegistry.h"
#include "platform/kits/SendMessageToWXReq.h"
#include "platform/kits/WXApi.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/UIViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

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
        return [entry](NSObject&, const Values& arguments) -> Value {
            auto result = arguments.at(0).objectAs<TLFAuthShareResult>();
            shareLog().push_back(entry + " " + (result && result->isSuccessed ? "yes" : "no") + " "
                + arguments.at(1).jsonOr(Json()).dump());
            return {};
        };
    };
    ClassInfo delegate;
    delegate.name = "ShareRecordingDelegate";
    delegate.superclassName = "NSObject";
    delegate.instanceMethods.emplace("shareSuccessed:shareAppType:", recording("success"));
    delegate.instanceMethods.emplace("shareFailed:shareAppType:", recording("failed"));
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
    EXPECT_EQ(shareLog(), (std::vector<std::string> { "success yes 2", "failed no 3", "success yes 6" }));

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
    EXPECT_EQ(helper->shareTextForScene(0), "看 甲 和 @乙 ");
    EXPECT_EQ(helper->shareTextForScene(128), "看 甲 和 @乙 ");
    EXPECT_EQ(helper->shareTextForScene(17), "看 甲 和 @乙 " + link);
    EXPECT_EQ(helper->deletShareUrl("plain"), "plain");
    EXPECT_EQ(TLShareHelper::deletShareAT("plain"), "plain");
    auto copied = TLShareHelper::addDownLoad(TLShareHelper::deletShareAT("看 @甲"));
    EXPECT_EQ(copied.rfind("看 甲\r\n下载途洛在线iPhone客户端:", 0), 0u);
    EXPECT_GT(copied.size(), std::string("看 甲\r\n下载途洛在线iPhone客户端:").size());
}

TEST_F(TLShareHelperTest, DefaultsFillOnlyWhatIsMissing)
{
    auto helper = std::make_shared<TLShareHelper>();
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
    EXPECT_EQ(TLShareHelper::shareChannels(),
        (std::vector<std::string> {
            "微信好友", "朋友圈", "QQ", "QQ空间", "腾讯朋友", "新浪微博", "短信", "复制链接" }));
}

}

namespace {

TEST_F(TLShareHelperTest, ShareEventReportsTheChannelOfItsScene)
{
    WXApi::shared()->resetForTesting();
    auto helper = std::make_shared<TLShareHelper>();
    auto delegate = std::make_shared<ShareRecordingDelegate>();
    helper->initWithRootVC(nullptr,
        Json { { "goodName", "礼物" }, { "placeHolder", "送你" }, { "shareUrl", "https://m.tulo.test/gift/1" },
            { "thumbImgUrlSet", Json::array({ "weixindaifu.png" }) } });
    helper->setShareDelegate(delegate);
    helper->shareEvent(64);
    helper->shareEvent(18);
    ASSERT_TRUE(TestSupport::runUntil([] { return !shareLog().empty(); }, 3));
    EXPECT_EQ(shareLog(), std::vector<std::string> { "success yes 2" });
    ASSERT_EQ(WXApi::shared()->sentMessages.size(), 1u);
    EXPECT_EQ(WXApi::shared()->sentMessages[0]->scene, 0);
    EXPECT_EQ(WXApi::shared()->sentMessages[0]->webpageUrl, "https://m.tulo.test/gift/1");
    WXApi::shared()->resetForTesting();
}

}
