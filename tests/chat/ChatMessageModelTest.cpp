/*
 * Stores scripted messages in the chat kit, turns them into MessageModel objects through
 * MessageModelManager, and checks what the ext, the body and the sender each contribute. A message
 * goes into the database through stored(), the factory builds a model from it, and reload() reads
 * the message back to show what was kept. The later tests hand such models to MessageReadManager,
 * which tracks the playing voice and opens the photo browser. The kit, the read manager and the
 * user info are shared objects, so state left in them would reach the next test.
 */
#include "src/account/TLFUserInfo.h"
#include "src/chat/screens/MessageModel.h"
#include "src/chat/screens/MessageModelManager.h"
#include "src/chat/screens/MessageReadManager.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/NSFileManager.h"
#include "platform/core/Sandbox.h"
#include "platform/kits/EaseMob.h"
#include "platform/testing/ScriptedChatPeer.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/ImagePixels.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The name the kit logs in with. A model counts as sent by the user when its message comes from
// this name, so stored() picks the direction by comparing against it.
constexpr const char* modelUser = "9u";
constexpr const char* modelCentre = "zoridireza3";

class ChatMessageModelTest : public testing::Test {
protected:
    // The peer has to be in place before the login, because the login is answered through it. The
    // shared kit and reader are cleared here as well as in TearDown, so a test does not depend on
    // how the one before it ended.
    void SetUp() override
    {
        kit = EaseMob::sharedInstance();
        kit->resetForTesting();
        kit->setPeer(peer);
        MessageReadManager::resetForTesting();
        logIn();
    }
    void TearDown() override
    {
        kit->resetForTesting();
        MessageReadManager::resetForTesting();
    }
    void logIn()
    {
        // The flag lives on this stack frame and the callback writes to it by reference, so the
        // method waits here for the reply before it returns.
        bool isDone = false;
        kit->asyncLoginWithUsername(
            modelUser, "pw", [&](const Json&, const std::optional<EMError>&) { isDone = true; });
        ASSERT_TRUE(TestSupport::runUntil([&] { return isDone; }));
    }
    // A stored message of the call modelCentre's conversation.
    Ref<EMMessage> stored(const std::string& from, const Ref<IEMMessageBody>& body, const Json& ext = nullptr)
    {
        // The receiver is whichever of the two names is not the sender: a message from "9u" goes
        // to the centre, and one from the centre goes to "9u".
        auto message = ScriptedChatPeer::message(from, from == modelUser ? modelCentre : modelUser, body, ext);
        // Both directions are filed under the centre's name. reload() looks in that one
        // conversation, so a message filed under "9u" would not be found there.
        message->conversationChatter = modelCentre;
        kit->insertMessageToDB(message);
        return message;
    }
    // Looks the message up by its id through the conversation, so that a test checks the ext the
    // store gives back and not just the one on the model it already holds.
    Ref<EMMessage> reload(const Ref<EMMessage>& message)
    {
        return kit->conversationForChatter(modelCentre, true)->loadMessageWithId(message->messageId);
    }
    // Writes a plain red PNG of the given size and returns its path. The size is what tells two
    // pictures apart later, and a repeated name replaces the earlier file.
    static std::string pictureFile(const std::string& name, double width, double height)
    {
        auto path = Sandbox::tmpPath() + "/" + name;
        FileIO::writeFileAtomically(
            path, UIImagePNGRepresentation(*UIImage::imageWithColor(UIColor::redColor(), { width, height })));
        return path;
    }
    // Builds a received voice of length 7. A null ext stands for a message that carries none,
    // which the factory treats differently from an ext that has keys but no played mark.
    Ref<MessageModel> voice(const Json& ext)
    {
        auto voiceObject = std::make_shared<EMChatVoice>();
        voiceObject->duration = 7;
        return MessageModelManager::modelWithMessage(stored(modelCentre, IEMMessageBody::voiceBody(voiceObject), ext));
    }

    Ref<EaseMob> kit;
    // Made with the same password that logIn() sends.
    std::shared_ptr<ScriptedChatPeer> peer { std::make_shared<ScriptedChatPeer>("pw") };
};

TEST_F(ChatMessageModelTest, TheExtDecidesTheViewBeforeTheBody)
{
    // The ext holds both a viewType and an emoticon, and the viewType wins: the model gets view
    // type 1 and not 2. The body's text is left out of the content.
    auto card = MessageModelManager::modelWithMessage(stored(modelCentre, IEMMessageBody::textBody("评价"),
        { { "viewType", "TLFZXKFTapEvaluateView" }, { "emoticon", "tiger_1" }, { "isEvaluated", true },
            { "score", "4" }, { "operatorName", "小途" } }));
    EXPECT_EQ(card->viewType, 1u);
    EXPECT_EQ(card->viewClassStr, "TLFZXKFTapEvaluateView");
    EXPECT_TRUE(card->isEvaluated);
    EXPECT_EQ(card->score, "4");
    EXPECT_EQ(card->username, "小途");
    EXPECT_EQ(card->content, "");

    // With no viewType in the ext, the emoticon decides. The text in the body is again dropped,
    // and the size stays zero.
    auto emoticon = MessageModelManager::modelWithMessage(
        stored(modelCentre, IEMMessageBody::textBody("[笑一个]"), { { "emoticon", "tiger_1" } }));
    EXPECT_EQ(emoticon->type, 2);
    EXPECT_EQ(emoticon->viewType, 2u);
    EXPECT_EQ(emoticon->content, "");
    EXPECT_EQ(emoticon->size, CGSize());
}

TEST_F(ChatMessageModelTest, VoiceMessagesGainThePlayedMarkOnce)
{
    auto model = voice(nullptr);
    EXPECT_EQ(model->time, 7);
    EXPECT_FALSE(model->isPlayed);
    // The first pass gave the message without ext an unplayed mark and stored it. Running the
    // factory over the stored copy must leave exactly that one key.
    auto again = MessageModelManager::modelWithMessage(reload(model->message));
    EXPECT_EQ(again->message->ext, (Json { { "isPlayed", false } }));
    // An ext without the mark reads as unplayed and is left alone.
    auto named = voice({ { "operatorName", "小途" } });
    EXPECT_FALSE(named->isPlayed);
    EXPECT_EQ(reload(named->message)->ext, (Json { { "operatorName", "小途" } }));
}

TEST_F(ChatMessageModelTest, PicturesAndVideosReadTheirFiles)
{
    // The thumbnail is 50 by 25 and the full picture 200 by 100, so each size checked below shows
    // which of the two files it was read from.
    auto thumbnail = pictureFile("thumb.png", 50, 25);
    auto sentBody = IEMMessageBody::pictureBody(pictureFile("full.png", 200, 100), "full.png", 1);
    sentBody->thumbnailLocalPath = thumbnail;
    sentBody->remotePath = "http://img.tulo.example/full.png";
    auto sent = MessageModelManager::modelWithMessage(stored(modelUser, sentBody));
    EXPECT_TRUE(sent->isSender);
    ASSERT_TRUE(sent->image);
    // For a sent picture the image comes from the thumbnail file while the size comes from the
    // full one. The remote address stays empty although the body has one.
    EXPECT_EQ(sent->image->size(), (CGSize { 50, 25 }));
    EXPECT_EQ(sent->imageRemoteURL, "");
    EXPECT_EQ(sent->size, (CGSize { 200, 100 }));

    // The round trip through JSON gives a second body with the same contents, so the differences
    // below come from the sender alone.
    auto receivedBody = IEMMessageBody::fromJson(sentBody->toJson());
    auto received = MessageModelManager::modelWithMessage(stored(modelCentre, receivedBody));
    EXPECT_FALSE(received->isSender);
    EXPECT_FALSE(received->image);
    ASSERT_TRUE(received->thumbnailImage);
    EXPECT_EQ(received->imageRemoteURL, "http://img.tulo.example/full.png");

    auto video = std::make_shared<EMChatVideo>();
    video->localPath = Sandbox::tmpPath() + "/clip.mp4";
    auto videoBody = IEMMessageBody::videoBody(video);
    videoBody->thumbnailLocalPath = thumbnail;
    videoBody->size = { 320, 240 };
    auto clip = MessageModelManager::modelWithMessage(stored(modelCentre, videoBody));
    // No clip.mp4 is ever written. The model's local path is the thumbnail's, and the size is the
    // 320 by 240 set on the body, not the 50 by 25 of the picture file.
    EXPECT_EQ(clip->localPath, thumbnail);
    EXPECT_EQ(clip->thumbnailSize, (CGSize { 320, 240 }));
    EXPECT_EQ(clip->image, clip->thumbnailImage);
}

TEST_F(ChatMessageModelTest, HeadPicturesFollowTheServiceKind)
{
    // This sits on the shared user info, which TearDown does not touch, so the test clears it
    // again at its end.
    TLFUserInfo::shared()->memberIcon = "http://img.tulo.example/modelUser.png";
    struct Case {
        unsigned long long kind;
        bool isSender;
        bool isOnline;
        const char* expected;
    };
    // Kind 0 picks its picture by the online flag, and kinds 1 and 2 share one family of names. A
    // message of the user's own shows the member icon even with kind 3, and kind 5 leaves the name
    // that was there before.
    const Case cases[] = {
        { 0, false, true, "ZXKF_ziyingkefu_zaixian82" },
        { 0, false, false, "ZXKF_ziyingkefu_lixian82" },
        { 1, false, true, "ZXKF_lianyingkefu_zaixian82" },
        { 2, false, false, "ZXKF_lianyingkefu_lixian82" },
        { 3, false, false, "ZXKF_jiqirenkefu_82" },
        { 3, true, true, "http://img.tulo.example/modelUser.png" },
        { 5, false, true, "kept" },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.kind);
        auto model = std::make_shared<MessageModel>();
        model->headImageName = "kept";
        model->isSender = row.isSender;
        model->isOnline = row.isOnline;
        // The two flags are set first because choosing the kind is what picks the picture from
        // them.
        model->setEnumKefuStyle(row.kind);
        EXPECT_EQ(model->enumKefuStyle(), row.kind);
        EXPECT_EQ(model->headImageName, row.expected);
    }
    // The status reads through to the message.
    auto model = MessageModelManager::modelWithMessage(stored(modelUser, IEMMessageBody::textBody("在吗")));
    // The delivery state is written on the message, and the model's status() gives 2 for it even
    // after setStatus(3).
    model->message->deliveryState = eMessageDeliveryState_Delivered;
    model->setStatus(3);
    EXPECT_EQ(model->status(), 2);
    TLFUserInfo::shared()->memberIcon.clear();
}

TEST_F(ChatMessageModelTest, LoggedOutNothingIsTheUsers)
{
    // Stored while "9u" is still logged in, so the sender is the user's name. After the logoff
    // there is no user for it to match, and the same message counts as received.
    auto message = stored(modelUser, IEMMessageBody::textBody("在吗"));
    bool isDone = false;
    kit->asyncLogoffWithUnbindDeviceToken(true, [&](const Json&, const std::optional<EMError>&) { isDone = true; });
    ASSERT_TRUE(TestSupport::runUntil([&] { return isDone; }));
    EXPECT_FALSE(MessageModelManager::modelWithMessage(message)->isSender);
}

TEST_F(ChatMessageModelTest, TheReaderPlaysOneVoiceAtATime)
{
    auto first = voice({ { "isPlayed", false } });
    auto second = voice(nullptr);
    auto reader = MessageReadManager::defaultManager();
    // Each pair holds the model that stopped and the one that started. A null on the left means
    // nothing was playing, and a null on the right means nothing plays now.
    std::vector<std::pair<Ref<MessageModel>, Ref<MessageModel>>> heard;
    auto record
        = [&](const Ref<MessageModel>& previous, const Ref<MessageModel>& now) { heard.emplace_back(previous, now); };

    EXPECT_TRUE(reader->prepareMessageAudioModel(first, record));
    EXPECT_TRUE(first->isPlaying);
    EXPECT_EQ(reload(first->message)->ext, (Json { { "isPlayed", true } }));
    EXPECT_TRUE(reader->prepareMessageAudioModel(second, record));
    EXPECT_FALSE(first->isPlaying);
    EXPECT_TRUE(second->isPlaying && second->isPlayed);
    // The factory gave the message its ext, so the mark is stored.
    EXPECT_EQ(reload(second->message)->ext, (Json { { "isPlayed", true } }));
    // Preparing the voice that is already playing stops it, so the answer is false and the
    // callback gets a null as its new model.
    EXPECT_FALSE(reader->prepareMessageAudioModel(second, record));
    EXPECT_FALSE(second->isPlaying);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0], std::make_pair(Ref<MessageModel>(), first));
    EXPECT_EQ(heard[1], std::make_pair(first, second));
    EXPECT_EQ(heard[2], std::make_pair(second, Ref<MessageModel>()));
    // With nothing playing there is no model to return.
    EXPECT_FALSE(reader->stopMessageAudioModel());

    // A second play of a played message writes nothing.
    EXPECT_TRUE(reader->prepareMessageAudioModel(first, nullptr));
    EXPECT_EQ(reader->stopMessageAudioModel(), first);
    EXPECT_FALSE(first->isPlaying);
    auto text = MessageModelManager::modelWithMessage(stored(modelCentre, IEMMessageBody::textBody("你好")));
    // A text message is refused without calling back, and the play before it had no callback, so
    // the count is still 3.
    EXPECT_FALSE(reader->prepareMessageAudioModel(text, record));
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(ChatMessageModelTest, TheBrowserShowsPicturesAndAddressesOnly)
{
    auto navigation = std::make_shared<SBNavigationController>();
    auto screen = std::make_shared<SBViewController>();
    // The browser is pushed on the navigation of the screen it is given, so the screen has to sit
    // in one first.
    navigation->initWithRootViewController(screen);
    auto reader = MessageReadManager::defaultManager();
    // The second item is a bare string, neither a picture nor a PictureURL, and is skipped. One
    // photo remains, so index 1 lies past the end and yields null.
    reader->showBrowserWithImages(
        { UIImage::imageWithColor(UIColor::redColor(), { 10, 10 }), std::string("不是图片") }, screen);
    ASSERT_EQ(navigation->viewControllers().size(), 2u);
    auto browser = std::dynamic_pointer_cast<MWPhotoBrowser>(navigation->topViewController());
    ASSERT_TRUE(browser);
    EXPECT_EQ(reader->numberOfPhotosInPhotoBrowser(*browser), 1u);
    EXPECT_FALSE(reader->photoBrowserPhotoAtIndex(*browser, 1));
    EXPECT_FALSE(browser->displayActionButton);
    // An empty list changes nothing: the one photo of the call before is still there.
    reader->showBrowserWithImages({}, screen);
    EXPECT_EQ(reader->photos.size(), 1u);
    // A PictureURL may hold a local path or a web address, and the new pair replaces the old photo
    // instead of adding to it.
    reader->showBrowserWithImages({ MessageReadManager::PictureURL { pictureFile("a.png", 4, 4) },
                                      MessageReadManager::PictureURL { "http://img.tulo.example/b.png" } },
        screen);
    EXPECT_EQ(reader->photos.size(), 2u);
}

}
