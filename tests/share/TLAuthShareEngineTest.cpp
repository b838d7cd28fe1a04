/*
 * Checks how the one shared engine routes shares: the number given to authShareEngine picks the
 * app, and the scene and pictures of a share decide what reaches that app's kit. The kits are
 * process-wide objects that record what they are sent, while a fake back end serves the pictures.
 * Shares finish after the call returns, so tests wait with runUntil on the kit records before they
 * compare anything. The fixture empties those records between tests, since an old entry would end
 * a wait at once.
 */
#include "src/ShareModule/TLAuthShareEngine.h"
#include "src/ShareModule/TLMShareModel.h"
#include "tests/share/ShareImages.h"

#include "platform/kits/APOpenAPI.h"
#include "platform/kits/QQApiInterface.h"
#include "platform/kits/SendMessageToWXReq.h"
#include "platform/kits/WXApi.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

class TLAuthShareEngineTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(serveShareLogo(backEnd, logo));
        backEnd.route("GET", "/pictures/a.png", FakeReply { .contentType = "image/png", .body = picture });
        WXApi::shared()->resetForTesting();
        QQApiInterface::shared()->resetForTesting();
        APOpenAPI::shared()->resetForTesting();
    }
    void TearDown() override
    {
        // Lets requests still under way finish while the back end can answer them; the environment
        // variable is cleared because it would outlive the fixture.
        TestSupport::settleNetwork();
        backEnd.stop();
        unsetenv("TULO_MOBILE_HOST");
        WXApi::shared()->resetForTesting();
        QQApiInterface::shared()->resetForTesting();
    }

    static Ref<TLMShareModel> content(std::vector<Value> pictures)
    {
        auto model = std::make_shared<TLMShareModel>();
        model->strTitle = "好东西";
        model->strPlaceHolder = "快来看看";
        model->strShareUrl = "https://m.tulo.test/item/1";
        model->aryThumbImgUrlSet = std::move(pictures);
        return model;
    }

    // Shares and waits for the message the WeChat app gets.
    Ref<SendMessageToWXReq> shareToWeChat(const Ref<TLMShareModel>& model, long scene = 16)
    {
        // A reference to the kit's own list, cleared first, so that the wait ends with this
        // share's message and back() returns it. On a timeout the result is null, which callers
        // must check before reading the message.
        auto& sent = WXApi::shared()->sentMessages;
        sent.clear();
        TLAuthShareEngine::authShareEngine(2)->shareWithContent(model, 0, scene, nullptr, nullptr);
        if (!TestSupport::runUntil([&] { return !sent.empty(); }, 3))
            return nullptr;
        return sent.back();
    }

    FakeBackEnd backEnd;
    std::string logo { sharePNG(30, 30, false) };
    std::string picture { sharePNG(50, 40, false) };
};

}

TEST_F(TLAuthShareEngineTest, OneSharedEngineAnswersForTheLastType)
{
    auto qq = TLAuthShareEngine::authShareEngine(1);
    WXApi::shared()->isInstalled = false;
    EXPECT_TRUE(qq->isInstalled());
    // Both names hold the same object, so asking for type 2 also changes what qq answers: WeChat
    // is marked as not installed, and isInstalled turns from true to false on the same pointer.
    auto weChat = TLAuthShareEngine::authShareEngine(2);
    EXPECT_EQ(qq, weChat);
    EXPECT_FALSE(qq->isInstalled());
    EXPECT_FALSE(TLAuthShareEngine::authShareEngine(5)->isInstalled());
}

TEST_F(TLAuthShareEngineTest, UnsupportedOperationsFailAtOnce)
{
    std::vector<long long> codes;
    auto fail = [&codes](TLFAuthShareResult& result) { codes.push_back(result.intFailCode); };
    // The second argument is 1 here; with 0, type 6 accepts scene 128, as the picture test shows.
    TLAuthShareEngine::authShareEngine(6)->shareWithContent(content({}), 1, 128, nullptr, fail);
    TLAuthShareEngine::authShareEngine(1)->payWithContent(std::make_shared<NSObject>(), nullptr, fail);
    TLAuthShareEngine::authShareEngine(3)->authWithSuccessCallBack(nullptr, fail);
    ASSERT_TRUE(TestSupport::runUntil([&] { return codes.size() == 3; }, 1));
    EXPECT_EQ(codes, (std::vector<long long> { 16711695, 16711695, 16711695 }));
    EXPECT_TRUE(backEnd.requests().empty()) << "nothing is downloaded";
}

TEST_F(TLAuthShareEngineTest, ScenesMapToTheKitsScenes)
{
    auto image = UIImage::imageWithData(picture);
    for (auto [scene, kitScene] : { std::pair { 16L, 0 }, std::pair { 17L, 1 }, std::pair { 18L, 0 } }) {
        auto message = shareToWeChat(content({ Value(image) }), scene);
        ASSERT_TRUE(message);
        EXPECT_EQ(message->scene, kitScene);
    }
    auto& calls = QQApiInterface::shared()->calls;
    for (auto [scene, where] : { std::pair { 0L, "sendReq:friend" }, std::pair { 1L, "sendReq:zone" },
             std::pair { 128L, "sendReq:friend" } }) {
        // Without the clear, the wait would end on the previous round's entry and back() could
        // compare the wrong call.
        calls.clear();
        TLAuthShareEngine::authShareEngine(1)->shareWithContent(content({ Value(image) }), 0, scene, nullptr, nullptr);
        ASSERT_TRUE(TestSupport::runUntil([&] { return !calls.empty(); }, 3));
        EXPECT_EQ(calls.back(), where);
    }
}

TEST_F(TLAuthShareEngineTest, PicturesComeFromTheirAddressOrTheDefaultLogo)
{
    auto byAddress = shareToWeChat(content({ Value(backEnd.baseURL() + "/pictures/a.png") }));
    ASSERT_TRUE(byAddress && byAddress->message);
    // Downloaded bytes go out unchanged, so they are compared whole; the image object further down
    // is encoded anew, so only its width of 50 is compared.
    EXPECT_EQ(byAddress->message->thumbData, picture);

    auto image = UIImage::imageWithData(picture);
    auto byImage = shareToWeChat(content({ Value(image) }));
    ASSERT_TRUE(byImage && byImage->message);
    EXPECT_EQ(UIImage::imageWithData(byImage->message->thumbData)->size().width, 50) << "its PNG encoding";
    // A picture with no file behind it (downloaded, or a colour) is sent as its own pixels, not a blank of its size.
    auto red = UIImage::imageWithData(Bitmap(20, 20, RGBA { 200, 30, 30, 255 }).pngData());
    auto blue = UIImage::imageWithColor(UIColor::colorWithRed(0, 0, 1, 1), CGSize { 10, 10 });
    for (auto [image, expected] : { std::pair { red, RGBA { 200, 30, 30, 255 } }, std::pair { blue, RGBA { 0, 0, 255, 255 } } }) {
        auto message = shareToWeChat(content({ Value(image) }));
        ASSERT_TRUE(message && message->message);
        auto sent = UIImage::imageWithData(message->message->thumbData);
        ASSERT_TRUE(sent && sent->decodedPixels());
        // Point (5, 5) lies inside both the 20 × 20 and the 10 × 10 picture. The tolerance lets
        // red 200 come back as 188 to 212, while a blank picture would miss it.
        auto pixel = sent->decodedPixels()->pixel(5, 5);
        EXPECT_NEAR(pixel.red, expected.red, 12);
        EXPECT_NEAR(pixel.green, expected.green, 12);
        EXPECT_NEAR(pixel.blue, expected.blue, 12);
    }

    // Four lists with no usable picture: an empty one, an address without a route, a file address
    // and a number. Each must end in the logo and still be sent.
    for (auto pictures : { std::vector<Value> {}, std::vector<Value> { Value(backEnd.baseURL() + "/missing.png") },
             std::vector<Value> { Value("file:///etc/passwd") }, std::vector<Value> { Value(Json(3)) } }) {
        auto message = shareToWeChat(content(pictures));
        ASSERT_TRUE(message && message->message);
        EXPECT_EQ(message->message->thumbData, logo);
    }

    // An image object sent as a picture has no address.
    TLAuthShareEngine::authShareEngine(6)->shareWithContent(content({ Value(image) }), 0, 128, nullptr, nullptr);
    ASSERT_TRUE(TestSupport::runUntil([] { return !APOpenAPI::shared()->sentRequests.empty(); }, 3));
    EXPECT_FALSE(APOpenAPI::shared()->sentRequests.back()->message->thumbData.empty());
}

TEST_F(TLAuthShareEngineTest, TheTypeIsTakenAtTheCall)
{
    backEnd.route("GET", "/pictures/slow.png",
        FakeReply { .contentType = "image/png", .body = picture, .delayMilliseconds = 300 });
    TLAuthShareEngine::authShareEngine(2)->shareWithContent(
        content({ Value(backEnd.baseURL() + "/pictures/slow.png") }), 0, 16, nullptr, nullptr);
    // Called for its effect alone: it switches the shared engine to QQ while the slow picture is
    // still 300 ms away. If the type were read when the download ends, the message would go to QQ.
    TLAuthShareEngine::authShareEngine(1);
    ASSERT_TRUE(TestSupport::runUntil([] { return !WXApi::shared()->sentMessages.empty(); }, 3));
    EXPECT_TRUE(QQApiInterface::shared()->calls.empty());
}
