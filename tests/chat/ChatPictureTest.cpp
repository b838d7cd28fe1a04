/*
 * Follows a chat picture from an album asset to a sent message: it is scaled and written into the
 * chat image folder, named after the asset id, saved through an operation and then sent by a chat
 * screen. The plain tests call the helpers, the queue and the thumbnail view directly. The fixture
 * at the end first logs in against a scripted peer, then counts what that peer receives. The
 * EaseMob singleton, the registration helper and the user profile are shared by the whole process,
 * so the fixture resets them around each of its tests.
 */
#include "src/account/TLFUserInfo.h"
#include "src/chat/core/TLFXiangCeImageView.h"
#include "src/chat/core/TLFZXKFChatSaveImageOperation.h"
#include "src/chat/core/TLFZXKFEMRegistUtil.h"
#include "src/chat/core/TLFZXKFKeFuChatVC.h"
#include "src/chat/core/TLFZXKFSaveImageObj.h"
#include "src/chat/screens/MessageModel.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Clock.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/NSOperationQueue.h"
#include "platform/core/NSRunLoop.h"
#include "platform/kits/EMConversation.h"
#include "platform/kits/EaseMob.h"
#include "platform/testing/ScriptedChatPeer.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/ALAssetsLibrary.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/ImagePixels.h"
#include "platform/ui/PhotoLibrary.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

namespace {

Ref<UIImage> pictureOfSize(int width, int height)
{
    return UIImage::imageWithBitmap(std::make_shared<Bitmap>(width, height, RGBA { 200, 40, 40, 255 }));
}

// The limit applies to the width alone. 3000x2000 shrinks by 1000/3000, so its height becomes
// 666.7 and is listed as 667, while 800x1200 keeps its size although its height is over 1000.
TEST(ChatPicture, WideAlbumPicturesAreWrittenAThousandWide)
{
    auto folder = TLFZXKFSaveImageObj::chatImageFolder();
    ASSERT_TRUE(folder);
    struct Case {
        int width, height;
        CGSize written;
    };
    const Case cases[] = { { 3000, 2000, CGSizeMake(1000, 667) }, { 800, 1200, CGSizeMake(800, 1200) } };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.width);
        // The width names the file, so the two cases write to different paths and neither reads
        // back the other's picture.
        auto path = *folder + "/" + std::to_string(row.width) + ".png";
        ASSERT_TRUE(TLFZXKFSaveImageObj::writePicture(*pictureOfSize(row.width, row.height), path));
        auto written = UIImage::imageWithContentsOfFile(path);
        ASSERT_TRUE(written);
        // A tolerance of one point accepts 666 as well as 667, whichever way the scaled height is
        // rounded.
        EXPECT_NEAR(written->size().width, row.written.width, 1);
        EXPECT_NEAR(written->size().height, row.written.height, 1);
    }
}

TEST(ChatPicture, AnAssetIdNamesOneFileOfTheFolder)
{
    // Only the url is filled in, so a path can come from nothing but the id in the query.
    auto asset = [](const std::string& url) {
        auto made = std::make_shared<ALAsset>();
        made->_asset.url = url;
        return made;
    };
    // The id alone gives the name: id=3 becomes 3.png even though the asset's own extension is
    // JPG.
    auto good = TLFZXKFSaveImageObj::pathForAsset(*asset("assets-library://asset/asset.JPG?id=3&ext=JPG"));
    ASSERT_TRUE(good);
    EXPECT_EQ(*good, *TLFZXKFSaveImageObj::chatImageFolder() + "/3.png");
    // The first id decodes to "../../x", which would climb out of the folder, the second holds a
    // slash, and the third url has no id. Each must give no path at all, not a repaired one.
    for (auto* url : { "assets-library://asset/asset.JPG?id=..%2F..%2Fx&ext=JPG",
             "assets-library://asset/asset.JPG?id=a/b&ext=JPG", "assets-library://asset/asset.JPG?ext=JPG" }) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(TLFZXKFSaveImageObj::pathForAsset(*asset(url)));
    }
    // The library's photo goes through the save operation into that file.
    auto photo = asset(PhotoLibrary::urlOfAsset(2));
    // The helper above leaves the identifier unset, and this asset has to match a picture that the
    // photo library really holds.
    photo->_asset.identifier = 2;
    auto save = std::make_shared<TLFZXKFChatSaveImageOperation>();
    std::string heard;
    save->initWithALset(photo, [&heard](const std::string& path) { heard = path; });
    // Calling main() directly runs the operation on the test's own thread. The path must have been
    // reported by the time it returns, because the next line reads it without waiting.
    save->main();
    EXPECT_EQ(heard, *TLFZXKFSaveImageObj::chatImageFolder() + "/2.png");
    EXPECT_TRUE(NSFileManager::defaultManager()->fileExistsAtPath(heard));
}

// Twelve operations meet a limit of nine. All of them block on one gate, so the number running can
// climb to the limit and stay there to be observed; operations that ended at once might never
// overlap that far.
TEST(ChatPicture, TheQueueRunsAtMostItsLimitAtOnce)
{
    auto queue = std::make_shared<NSOperationQueue>();
    queue->setMaxConcurrentOperationCount(9);
    auto gate = std::make_shared<DispatchSemaphore>(0);
    std::atomic<int> finished { 0 };
    class Waiting final : public NSOperation {
    public:
        const char* className() const override { return "Waiting"; }
        std::shared_ptr<DispatchSemaphore> gate;
        // A local class cannot capture the test's variables, so each operation gets a pointer to
        // the shared counter. It is atomic because several operations may add to it at the same
        // time.
        std::atomic<int>* finished {};
        void main() override
        {
            gate->wait(DispatchSemaphore::forever);
            ++*finished;
        }
    };
    for (int index = 0; index < 12; ++index) {
        auto operation = std::make_shared<Waiting>();
        operation->gate = gate;
        operation->finished = &finished;
        queue->addOperation(operation);
    }
    ASSERT_TRUE(TestSupport::runUntil([&] { return queue->highestConcurrentCount() == 9; }, 5));
    // The count includes operations still waiting for a slot: nine running and three queued make
    // twelve.
    EXPECT_EQ(queue->operationCount(), 12u);
    // One signal lets one waiter through, so twelve are needed, including those for the three
    // operations that have not started yet.
    for (int index = 0; index < 12; ++index)
        gate->signal();
    ASSERT_TRUE(TestSupport::runUntil([&] { return finished == 12; }, 5));
    // Read again after the last three have run, this shows that they started only as slots came
    // free and never pushed the peak to ten.
    EXPECT_EQ(queue->highestConcurrentCount(), 9);
}

class CornerListener final : public NSObject, public TLDxiangCeImageViewDelegate {
public:
    // The log records the state read inside the callback, so the view must switch its selection
    // before it tells the delegate.
    void selectImageView(TLFXiangCeImageView& view) override { log.push_back(view.isSelect() ? "select" : "unselect"); }
    void broseImageView(TLFXiangCeImageView&) override { log.push_back("preview"); }
    std::vector<std::string> log;
};

TEST(ChatPicture, TheThumbnailsCornerSelectsAndTheRestPreviews)
{
    auto window = std::make_shared<UIWindow>();
    window->initWithFrame(UIScreen::mainScreen()->bounds());
    window->makeKeyAndVisible();
    auto thumbnail = std::make_shared<TLFXiangCeImageView>();
    thumbnail->initWithFrame(CGRectMake(0, 100, 80, 80));
    auto listener = std::make_shared<CornerListener>();
    thumbnail->delegate = listener;
    window->addSubview(thumbnail);
    // The view covers x 0 to 80 and y 100 to 180, so this tap falls at (70, 10) inside it, near
    // the top right corner. The next one is at (20, 60), outside the corner, and the last at (60,
    // 30), still within it, which turns the selection off again.
    ASSERT_TRUE(UIDriver::tapAt(window, CGPointMake(70, 110)));
    ASSERT_TRUE(UIDriver::tapAt(window, CGPointMake(20, 160)));
    ASSERT_TRUE(UIDriver::tapAt(window, CGPointMake(60, 130)));
    EXPECT_EQ(listener->log, (std::vector<std::string> { "select", "preview", "unselect" }));
    window->setHidden(true);
}

class ChatPictureSendTest : public testing::Test {
protected:
    void SetUp() override
    {
        kit = EaseMob::sharedInstance();
        kit->resetForTesting();
        // The peer is set after the reset and before the login, so that the login is answered by
        // the script.
        kit->setPeer(peer);
        TLFZXKFEMRegistUtil::resetForTesting();
        // The login below uses "9u", this id followed by a "u".
        TLFUserInfo::shared()->profileID = "9";
        bool isDone = false;
        kit->asyncLoginWithUsername(
            "9u", TLFZXKFEMRegistUtil::chatPassword(), [&](const Json&, const auto&) { isDone = true; });
        ASSERT_TRUE(TestSupport::runUntil([&] { return isDone; }));
    }
    void TearDown() override
    {
        kit->resetForTesting();
        TLFZXKFEMRegistUtil::resetForTesting();
        TLFUserInfo::shared()->profileID.clear();
    }

    // Built with the same password that SetUp logs in with, so the two sides agree.
    std::shared_ptr<ScriptedChatPeer> peer { std::make_shared<ScriptedChatPeer>(TLFZXKFEMRegistUtil::chatPassword()) };
    Ref<EaseMob> kit;
};

TEST_F(ChatPictureSendTest, TwelvePicturesAreSentNineAtOnceAndTheirFilesStayWhereTheMessagesPoint)
{
    auto chat = std::make_shared<TLFZXKFKeFuChatVC>();
    // The peer logs the receiver's name with each picture, so this chatter has to match the
    // "picture:80001k:" prefix counted below.
    chat->initWithChatter("80001k", false);
    chat->enumKufuStype = 2;
    // The screen is up, as when the album picker hands its pictures back.
    chat->view();
    TestSupport::settleNetwork();
    auto folder = *TLFZXKFSaveImageObj::chatImageFolder();
    std::vector<std::string> paths;
    auto bytes = UIImageJPEGRepresentation(*pictureOfSize(40, 30), 1.0);
    for (int index = 0; index < 12; ++index) {
        // Names 100.png to 111.png stay clear of the files the other tests here write, such as
        // 2.png and 800.png.
        paths.push_back(folder + "/" + std::to_string(100 + index) + ".png");
        ASSERT_TRUE(FileIO::writeFileAtomically(paths.back(), bytes));
    }
    chat->sendPictures(paths);
    // rfind with position 0 can match only at the start of an entry, which makes it a prefix test.
    // Its result adds 0 or 1, so other traffic to the peer is not counted.
    auto sentPictures = [&] {
        size_t pictures = 0;
        for (auto& entry : peer->sent)
            pictures += entry.rfind("picture:80001k:", 0) == 0;
        return pictures;
    };
    // Both conditions are needed, since a picture can reach the peer before its operation has left
    // the queue.
    ASSERT_TRUE(TestSupport::runUntil([&] { return sentPictures() == 12 && chat->queue_->operationCount() == 0; }, 10));
    // Nothing holds these operations back, so fewer than nine may overlap; only the upper bound is
    // certain.
    EXPECT_LE(chat->queue_->highestConcurrentCount(), 9);
    // The result of the wait is ignored because the next line checks the size and, on a timeout,
    // prints the number that did arrive.
    TestSupport::runUntil([&] { return chat->maryEMmessages.size() == 12; }, 5);
    EXPECT_EQ(chat->maryEMmessages.size(), 12u);
    // Each sent message shows, opens and saves its picture from the file it points to.
    for (auto& message : chat->maryEMmessages) {
        auto body = message && !message->messageBodies.empty() ? message->messageBodies.front() : nullptr;
        ASSERT_TRUE(body);
        EXPECT_TRUE(NSFileManager::defaultManager()->fileExistsAtPath(body->localPath)) << body->localPath;
    }
}

}
