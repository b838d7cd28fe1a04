/*
 * Runs the ChatSendHelper send calls against a scripted peer and checks both the message handed
 * back and the line the peer records for it. The kit is one shared instance, so the fixture resets
 * it and logs in before each test and resets it again afterwards. A send may complete after its
 * call has returned, so the tests wait with TestSupport::runUntil before they read peer->sent.
 */
#include "src/chat/screens/ChatSendHelper.h"

#include "platform/core/NSFileManager.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Sandbox.h"
#include "platform/kits/EaseMob.h"
#include "platform/testing/ScriptedChatPeer.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/ImagePixels.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ChatSendHelperTest : public testing::Test {
protected:
    // The order counts: the reset comes first, and the peer is set before the login so that it is
    // the one to answer. The password matches the "pw" the peer was built with.
    void SetUp() override
    {
        kit = EaseMob::sharedInstance();
        kit->resetForTesting();
        kit->setPeer(peer);
        bool isDone = false;
        kit->asyncLoginWithUsername("9u", "pw", [&](const Json&, const std::optional<EMError>&) { isDone = true; });
        ASSERT_TRUE(TestSupport::runUntil([&] { return isDone; }));
    }
    void TearDown() override { kit->resetForTesting(); }

    static Ref<UIImage> image(double width, double height)
    {
        return UIImage::imageWithColor(UIColor::colorWithWhite(0.5, 1), { width, height });
    }

    Ref<EaseMob> kit;
    std::shared_ptr<ScriptedChatPeer> peer { std::make_shared<ScriptedChatPeer>("pw") };
};

// A 2000 by 1500 picture comes out at 1000 by 750, both sides cut by the same factor of one half.
// At 800 by 600 the width is under the limit, so the size stays.
TEST_F(ChatSendHelperTest, PicturesAreAtMostAThousandWideAtQualitySixTenths)
{
    Json ext { { "operatorID", "1001" } };
    auto wide = ChatSendHelper::sendImageMessageWithImage(image(2000, 1500), "zoridireza3", false, false, ext);
    auto narrow = ChatSendHelper::sendImageMessageWithImage(image(800, 600), "zoridireza3", false, true, ext);
    auto body = wide->firstBody();
    EXPECT_EQ(body->messageBodyType, 2);
    EXPECT_EQ(body->size, (CGSize { 1000, 750 }));
    EXPECT_EQ(body->displayName, "image.jpg");
    EXPECT_EQ(body->compressionQuality, 0.6);
    // Reading the file back checks the pixels written to disk, not just the size noted in the
    // body.
    EXPECT_EQ(UIImage::imageWithContentsOfFile(body->localPath)->size(), (CGSize { 1000, 750 }));
    EXPECT_EQ(wide->ext, ext);
    EXPECT_EQ(narrow->firstBody()->size, (CGSize { 800, 600 }));
    EXPECT_TRUE(narrow->requireEncryption);

    auto file = Sandbox::tmpPath() + "/photos/IMG_7.jpg";
    FileIO::writeFileAtomically(file, UIImageJPEGRepresentation(*image(300, 200), 1));
    // Sending by path takes the display name from the last path component; a picture given as an
    // image is named "image.jpg".
    auto named = ChatSendHelper::sendImageMessageWithImageUrl(file, "shop1", false, false, nullptr);
    EXPECT_EQ(named->firstBody()->displayName, "IMG_7.jpg");
    EXPECT_TRUE(named->ext.is_null());
    ASSERT_TRUE(TestSupport::runUntil([&] { return peer->sent.size() == 3; }));
    EXPECT_EQ(peer->sent,
        (std::vector<std::string> {
            "picture:zoridireza3:image.jpg", "picture:zoridireza3:image.jpg", "picture:shop1:IMG_7.jpg" }));
}

TEST_F(ChatSendHelperTest, AFailedFileSendStillAnnouncesThePictureAndReportsFailure)
{
    std::vector<std::string> heard;
    auto observer = std::make_shared<NSObject>();
    NSNotificationCenter::defaultCenter().addObserver(observer, "tlnPictureDidSendFinish", nullptr,
        [&](const NSNotification& notification) { heard.push_back(notification.object ? "posted" : "posted empty"); });
    peer->sendFailure = EMError { 500, "down" };
    // No file was written at this path, yet a picture still reaches the peer, under the name
    // "image.jpg" instead of "missing.jpg".
    ChatSendHelper::sendImageMessageWithImageUrl(Sandbox::tmpPath() + "/missing.jpg", "shop1", false, false, nullptr,
        [&](bool isSuccess, const Ref<EMMessage>&) { heard.push_back(isSuccess ? "success" : "failure"); });
    ASSERT_TRUE(TestSupport::runUntil([&] { return heard.size() == 2; }));
    // The order is part of the check: the notification, with the message as its object, comes
    // before the completion block.
    EXPECT_EQ(heard, (std::vector<std::string> { "posted", "failure" }));
    EXPECT_EQ(peer->sent, (std::vector<std::string> { "picture:shop1:image.jpg" }));
    // The block holds heard by reference, so it has to be unregistered before that local goes
    // away.
    NSNotificationCenter::defaultCenter().removeObserver(observer.get());
}

TEST_F(ChatSendHelperTest, TextsCarryCommonFaceCodesAndCommandsTheirAction)
{
    ChatSendHelper::sendTextMessageWithString("好的[赞]", "zoridireza3", false, false, nullptr);
    ChatSendHelper::sendCmdMessageWithAction("chatReq", "zoridireza3", false, false, Json { { "skillID", "12" } });
    ChatSendHelper::sendLocationLatitude(31.2, 121.5, "上海", "zoridireza3", false, false, nullptr);
    ASSERT_TRUE(TestSupport::runUntil([&] { return peer->sent.size() == 3; }));
    EXPECT_EQ(peer->sent,
        (std::vector<std::string> { "text:zoridireza3:好的[(D)]", "cmd:zoridireza3:chatReq", "other:zoridireza3" }));
    // Commands are not kept in the conversation; the rest are.
    auto conversation = kit->conversationForChatter("zoridireza3", false);
    // The 10 lies above the three messages sent, so it cannot be what brings the count down to 2.
    EXPECT_EQ(conversation->loadNumbersOfMessages(10, 1LL << 62).size(), 2u);
}

}
