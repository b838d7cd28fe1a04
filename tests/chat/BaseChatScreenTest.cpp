/*
 * Runs the base chat screen against a scripted peer and checks what it shows and does: table rows,
 * receipts, menus, playback, video export and the login alert. The fixture logs in first; tests
 * then store messages before open() pushes the screen, or deliver them through the peer while it
 * is showing. Work passes through background and main queues, so settle() comes between an action
 * and a check that depends on it. The clock stands at a fixed moment, which makes the time rows
 * predictable.
 */
#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/chat/core/TLFZXKFBaseChatVC.h"
#include "src/chat/core/TLFZXKFEMRegistUtil.h"
#include "src/chat/screens/MessageModel.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Clock.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/Sandbox.h"
#include "platform/kits/EMConversation.h"
#include "platform/kits/EaseMob.h"
#include "platform/testing/ClassMethodStandIn.h"
#include "platform/testing/ScriptedChatPeer.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AVAssetExportSession.h"
#include "platform/ui/MPMoviePlayerViewController.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UILongPressGestureRecognizer.h"
#include "platform/ui/UIMenuController.h"
#include "platform/ui/UIPasteboard.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* chatUser = "9u";
constexpr const char* chatCentre = "zoridireza3";
// 2026-12-18 10:20 in Shanghai.
constexpr double chatNow = 1797560400.0;
// The same moment in milliseconds, the unit of message stamps. The two constants must change
// together, or the stored messages drift away from the clock.
constexpr long long chatNowMs = 1797560400000;

// A chat on the base screen: a table with pull-down, a long-press on it, an unread dot, and hooks set by the test.
class TestChatScreen final : public TLFZXKFBaseChatVC {
public:
    const char* className() const override { return "TestChatScreen"; }
    void viewDidLoad() override
    {
        TLFZXKFBaseChatVC::viewDidLoad();
        // Creates sbTableView, so it must come before the recognizer is added to that table.
        createTableViewWithFrame(CGRectMake(0, 64, 320, 504), UITableViewStyle::Plain, true, false, false);
        auto press = std::make_shared<UILongPressGestureRecognizer>();
        // The handler is a member of the base class, so the target is passed as that type.
        press->initWithTarget(self<TLFZXKFBaseChatVC>(), &TLFZXKFBaseChatVC::geslonHandleLongPress);
        sbTableView->addGestureRecognizer(press);
        auto dot = std::make_shared<UIView>();
        dot->initWithFrame(CGRectMake(300, 20, 8, 8));
        // The tag is the screen's one link to this view, by which the dot can be found and lit. It
        // starts hidden, so a visible dot means that a message lit it.
        dot->tag = unreadDotTag;
        dot->setHidden(true);
        view()->addSubview(dot);
    }
    void didBeginLoadData(PullRefreshView&) override { loadMoreMessages(); }
    // These three hooks hand out plain fields, which a test fills before the screen loads.
    long long getGoodstime() override { return goodsTime; }
    bool getIsGoodsDetail() override { return isGoodsDetail; }
    Json getGoodsDateSourse() override { return goods; }

    long long goodsTime { 0 };
    bool isGoodsDetail { false };
    Json goods;
};

// The app's delegate, whose window shows the hints.
class ChatAppDelegate final : public UIApplicationDelegate {
public:
    explicit ChatAppDelegate(Ref<UIWindow> window)
        : _window(std::move(window))
    {
    }
    Ref<UIWindow> window() const override { return _window; }

private:
    Ref<UIWindow> _window;
};

// The rows as texts: time and notice rows as they read, messages as "M:<text>" (or "M:<kind>"), the goods card "G".
std::vector<std::string> rowTexts(const std::vector<ChatRow>& rows)
{
    std::vector<std::string> texts;
    for (const auto& row : rows) {
        // get_if gives null for any other kind of row, so the kinds are tried in turn. Messages of
        // type 1 give their text, the others their type number.
        if (auto* text = std::get_if<std::string>(&row))
            texts.push_back(*text);
        else if (auto* model = std::get_if<Ref<MessageModel>>(&row))
            texts.push_back("M:" + ((*model)->type == 1 ? (*model)->content : std::to_string((*model)->type)));
        else
            texts.push_back("G");
    }
    return texts;
}

class BaseChatScreenTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The clock is fixed first, so that whatever is stamped during login or later already uses
        // the test's time.
        Clock::useManual(chatNow);
        kit = EaseMob::sharedInstance();
        // Clears what an earlier test left in the shared kit before this test's peer is attached
        // and the login is made.
        kit->resetForTesting();
        kit->setPeer(peer);
        TLFZXKFEMRegistUtil::resetForTesting();
        MessageReadManager::resetForTesting();
        UIMenuController::resetForTesting();
        TLFUserInfo::shared()->profileID = "9";
        bool isDone = false;
        // The callback writes to a local variable by reference, so SetUp has to wait for it before
        // going on.
        kit->asyncLoginWithUsername(chatUser, TLFZXKFEMRegistUtil::chatPassword(),
            [&](const Json&, const std::optional<EMError>&) { isDone = true; });
        ASSERT_TRUE(TestSupport::runUntil([&] { return isDone; }));
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(std::make_shared<SBViewController>());
        window->setRootViewController(navigation);
        UIApplication::sharedApplication()->setDelegate(std::make_shared<ChatAppDelegate>(window));
    }
    void TearDown() override
    {
        // Transitions are brought to an end while the navigation controller is still held; then
        // the window and the shared kit are put away.
        UIViewController::finishTransitionsInFlight();
        navigation.reset();
        window->setHidden(true);
        UIApplication::sharedApplication()->setDelegate(nullptr);
        kit->resetForTesting();
        TLFZXKFEMRegistUtil::resetForTesting();
        // The user objects are shared too. One test sets isLogined, which would change how the
        // next one meets a lost login.
        TLFUserInfo::shared()->profileID.clear();
        TLFBaseUserInfo::shared()->isLogined = false;
    }

    // A message of the call centre's conversation, stored, stamped `secondsAgo` before now.
    Ref<EMMessage> stored(
        const std::string& from, const Ref<IEMMessageBody>& body, double secondsAgo, const Json& ext = nullptr)
    {
        // The receiver is whichever side did not send. The stamp counts back from chatNowMs: 60
        // seconds ago gives 1797560340000, which reads 10:19.
        auto message = ScriptedChatPeer::message(from, from == chatUser ? chatCentre : chatUser, body, ext,
            chatNowMs - static_cast<long long>(secondsAgo * 1000));
        // Set for both directions, so the user's own messages land in the same conversation as the
        // centre's.
        message->conversationChatter = chatCentre;
        // Goes straight into the database and not through the peer, so this is meant for messages
        // that exist before open(); live ones use peer->deliver.
        kit->insertMessageToDB(message);
        return message;
    }
    // `before` runs ahead of initWithChatter and the push, so that the goods hooks have their
    // values when the rows are built. Calling open() again pushes another screen over the same
    // conversation.
    Ref<TestChatScreen> open(const std::function<void(TestChatScreen&)>& before = nullptr)
    {
        auto screen = std::make_shared<TestChatScreen>();
        if (before)
            before(*screen);
        screen->initWithChatter(chatCentre, false);
        navigation->pushViewController(screen, false);
        UIViewController::finishTransitionsInFlight();
        settle();
        return screen;
    }
    // Lets the message queue and the main queue run dry.
    void settle()
    {
        // One round is not enough: a background block may post to the main queue, and that work
        // may start another background block. Several rounds let such chains finish, and the
        // layout afterwards builds the cells from the final rows.
        for (int turn = 0; turn < 4; ++turn) {
            TestSupport::runUntil([] { return DispatchQueue::backgroundBlockCount() == 0; });
            for (int spin = 0; spin < 6; ++spin)
                NSRunLoop::mainRunLoop().runOnce();
        }
        window->layoutIfNeeded();
    }
    Ref<UITableViewCell> cellAt(TestChatScreen& screen, long row)
    {
        // A table view has cells just for visible rows, so the row is scrolled in and laid out
        // before its cell is asked for.
        screen.sbTableView->scrollToRowAtIndexPath(
            NSIndexPath::indexPathForRow(row, 0), UITableViewScrollPosition::Middle, false);
        window->layoutIfNeeded();
        return screen.sbTableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(row, 0));
    }

    // Built with the same password SetUp logs in with. Tests keep using it to script failures and
    // to read the fetches and receipts it recorded.
    std::shared_ptr<ScriptedChatPeer> peer { std::make_shared<ScriptedChatPeer>(TLFZXKFEMRegistUtil::chatPassword()) };
    Ref<EaseMob> kit;
    Ref<UIWindow> window;
    Ref<SBNavigationController> navigation;
};

TEST_F(BaseChatScreenTest, TimeRowsComeAtMostOnceAMinuteFromTheLastOne)
{
    // 09:00:00, +60, +121, +171 (50 after), +221 (100 after the 09:02 row).
    for (double offset : { 0.0, 60.0, 121.0, 171.0, 221.0 })
        stored(chatCentre, IEMMessageBody::textBody(std::to_string(static_cast<int>(offset))), 4800 - offset);
    // The stamps start 4800 seconds back, at 09:00:00. A gap of exactly 60 seconds adds no time
    // row, while 121 does. The message at +221 comes just 50 seconds after its neighbour but 100
    // after the 09:02 row, so the distance is measured from the last time row and not from the
    // last message.
    auto screen = open();
    EXPECT_EQ(rowTexts(screen->maryDataSource),
        (std::vector<std::string> { "09:00", "M:0", "M:60", "09:02", "M:121", "M:171", "09:03", "M:221" }));
}

TEST_F(BaseChatScreenTest, YesterdaysMessagesReadAsYesterdayAndEndWithTheDivider)
{
    // 23:40 of yesterday, 10 hours 40 minutes before now: a calendar day back.
    stored(chatCentre, IEMMessageBody::textBody("晚上好"), 10 * 3600 + 40 * 60);
    // Command messages show as fixed notices, not as M: rows. Counting back 10 h 30 min and 10 h
    // 25 min from 10:20 gives 23:50 and 23:55, far enough apart for time rows of their own.
    stored(chatCentre, IEMMessageBody::commandBody("offline"), 10 * 3600 + 30 * 60);
    stored(chatCentre, IEMMessageBody::commandBody("chatSystem"), 10 * 3600 + 25 * 60, { { "system", "" } });
    auto screen = open();
    EXPECT_EQ(rowTexts(screen->maryDataSource),
        (std::vector<std::string> {
            "昨天23:40", "M:晚上好", "昨天23:50", "对话已结束", "昨天23:55", "以上为历史会话" }));
}

TEST_F(BaseChatScreenTest, TheGoodsCardFollowsTheFirstNewerMessage)
{
    Json goods { { "goodsName", "茶壶" } };
    // The inner function copies goods and goodsTime, because goodsTime is a parameter that is gone
    // by the time open() calls it.
    auto withGoods = [&](long long goodsTime) {
        return [goods, goodsTime](TestChatScreen& screen) {
            screen.isGoodsDetail = true;
            screen.goods = goods;
            screen.goodsTime = goodsTime;
        };
    };
    // Without messages the card stands alone under a time row made from its own time.
    auto empty = open(withGoods(chatNowMs));
    EXPECT_EQ(rowTexts(empty->maryDataSource), (std::vector<std::string> { "10:20", "G" }));

    stored(chatCentre, IEMMessageBody::textBody("旧"), 600);
    // The one message, at 10:10, is older than the card, so the card goes last.
    auto older = open(withGoods(chatNowMs));
    EXPECT_EQ(rowTexts(older->maryDataSource), (std::vector<std::string> { "10:10", "M:旧", "10:20", "G" }));

    stored(chatCentre, IEMMessageBody::textBody("新"), 300);
    stored(chatCentre, IEMMessageBody::textBody("更新"), 200);
    // 400 seconds back is 10:13:20, between the messages of 10:10 and 10:15. The card is not put
    // before the newer one but right after it, and gets no time row of its own. The last message,
    // at 10:16:40, is 100 seconds past the 10:15 row and so starts another.
    auto newer = open(withGoods(chatNowMs - 400 * 1000));
    EXPECT_EQ(rowTexts(newer->maryDataSource),
        (std::vector<std::string> { "10:10", "M:旧", "10:15", "M:新", "G", "10:16", "M:更新" }));
}

TEST_F(BaseChatScreenTest, ThumbnailsAreFetchedOnceAndReceiptsWaitForOpening)
{
    auto picture = IEMMessageBody::pictureBody(Sandbox::tmpPath() + "/none.jpg", "none.jpg", 1);
    // Marks the thumbnail as not yet fetched, which gives the screen a reason to ask for it.
    picture->thumbnailDownloadStatus = EMAttachmentNotStarted;
    auto pictureMessage = stored(chatCentre, picture, 120);
    auto text = stored(chatCentre, IEMMessageBody::textBody("你好"), 60);
    stored(chatUser, IEMMessageBody::textBody("在吗"), 30);
    // Set before opening, since the fetch starts with the screen; the failure must lead to the
    // hint and not to a second fetch.
    peer->fetchFailure = EMError { 404, "gone" };
    auto screen = open();
    EXPECT_EQ(peer->fetches, (std::vector<std::string> { "thumbnail:" + pictureMessage->messageId }));
    // Of the three messages just the received text is acknowledged: the picture waits until it is
    // opened, and the user's own message needs no receipt.
    EXPECT_EQ(peer->readAcks, (std::vector<std::string> { text->messageId }));
    EXPECT_NE(UIDriver::findByText(window, "缩略图获取失败!"), nullptr);
}

TEST_F(BaseChatScreenTest, TheRobotNeverLightsTheDot)
{
    auto screen = open();
    auto dot = screen->view()->viewWithTag(TLFZXKFBaseChatVC::unreadDotTag);
    // Neither this sender nor the next is the open chat's partner, so neither message is added to
    // it. Such messages light the dot, with this one sender excepted. The order matters, because
    // the dot must still be dark for the first check.
    peer->deliver(ScriptedChatPeer::message("vedavevar", chatUser, IEMMessageBody::textBody("我是朵朵")));
    settle();
    EXPECT_TRUE(dot->isHidden());
    peer->deliver(ScriptedChatPeer::message("80001k", chatUser, IEMMessageBody::textBody("店铺")));
    settle();
    EXPECT_FALSE(dot->isHidden());
    // The chat's own messages are appended and acknowledged.
    auto own = ScriptedChatPeer::message(chatCentre, chatUser, IEMMessageBody::textBody("您好"));
    peer->deliver(own);
    settle();
    EXPECT_EQ(rowTexts(screen->maryDataSource).back(), "M:您好");
    EXPECT_EQ(peer->readAcks.back(), own->messageId);
}

TEST_F(BaseChatScreenTest, MenusFollowTheKindAndDeleteFindsTheRowById)
{
    stored(chatCentre, IEMMessageBody::textBody("第一条"), 600);
    auto second = stored(chatCentre, IEMMessageBody::textBody("第二条"), 300);
    auto screen = open();
    ASSERT_EQ(
        rowTexts(screen->maryDataSource), (std::vector<std::string> { "10:10", "M:第一条", "10:15", "M:第二条" }));
    auto menu = UIMenuController::sharedMenuController();
    // Row 3 counts the time rows as well: 10:10, first text, 10:15, second text.
    ASSERT_TRUE(UIDriver::longPress(cellAt(*screen, 3)));
    EXPECT_EQ(menu->visibleTitles(), (std::vector<std::string> { "复制", "删除" }));
    ASSERT_TRUE(menu->chooseItem("复制"));
    EXPECT_EQ(UIPasteboard::generalPasteboard()->string(), "第二条");

    // The menu is opened before the new message arrives and used after it, so the rows change
    // between the press and the choice.
    ASSERT_TRUE(UIDriver::longPress(cellAt(*screen, 3)));
    // A message arrives meanwhile: the row to delete is still found by its id.
    peer->deliver(ScriptedChatPeer::message(chatCentre, chatUser, IEMMessageBody::textBody("第三条")));
    settle();
    // The deleted message's time row heads nothing now and goes too.
    ASSERT_TRUE(menu->chooseItem("删除"));
    EXPECT_EQ(
        rowTexts(screen->maryDataSource), (std::vector<std::string> { "10:10", "M:第一条", "10:20", "M:第三条" }));
    // Deleting reaches the stored conversation too; otherwise the message would return the next
    // time the chat is opened.
    EXPECT_FALSE(screen->conversation->loadMessageWithId(second->messageId));

    // Carries text like an ordinary message, but the emoticon entry in its extension takes the
    // copy item off the menu. It arrives in the same minute as the third text, so it gets no time
    // row.
    auto emoticon = ScriptedChatPeer::message(
        chatCentre, chatUser, IEMMessageBody::textBody("[笑一个]"), { { "emoticon", "tiger_1" } });
    peer->deliver(emoticon);
    settle();
    auto last = static_cast<long>(screen->maryDataSource.size() - 1);
    ASSERT_TRUE(UIDriver::longPress(cellAt(*screen, last)));
    EXPECT_EQ(menu->visibleTitles(), (std::vector<std::string> { "删除" }));
    // A time row that still heads a message stays.
    ASSERT_TRUE(menu->chooseItem("删除"));
    EXPECT_EQ(
        rowTexts(screen->maryDataSource), (std::vector<std::string> { "10:10", "M:第一条", "10:20", "M:第三条" }));
}

TEST_F(BaseChatScreenTest, VoiceTapsToggleAndTheEarpieceFollowsTheFace)
{
    auto voice = std::make_shared<EMChatVoice>();
    voice->localPath = Sandbox::tmpPath() + "/v.amr";
    FileIO::writeFileAtomically(voice->localPath, "voice");
    voice->duration = 3;
    stored(chatCentre, IEMMessageBody::voiceBody(voice), 60);
    auto screen = open();
    // The last row must be the voice message; std::get throws if it is a time row or a card.
    auto model = std::get<Ref<MessageModel>>(screen->maryDataSource.back());
    screen->chatAudioCellBubblePressed(model);
    EXPECT_TRUE(kit->isPlayingAudio());
    EXPECT_TRUE(screen->isPlayingAudio);
    EXPECT_TRUE(kit->isProximitySensorEnabled());
    // Held to the face, the sound goes to device 1, and back to 0 when taken away. The sensor
    // stays on in between so that it can switch again.
    kit->proximityChanged(true);
    EXPECT_EQ(kit->audioOutputDevice, 1);
    kit->proximityChanged(false);
    EXPECT_EQ(kit->audioOutputDevice, 0);
    EXPECT_TRUE(kit->isProximitySensorEnabled());
    // Pressing the same message again stops it. The stop passes through the queues, hence
    // settle(); afterwards the kit, the screen and the message must agree that nothing plays.
    screen->chatAudioCellBubblePressed(model);
    settle();
    EXPECT_FALSE(kit->isPlayingAudio());
    EXPECT_FALSE(screen->isPlayingAudio);
    EXPECT_FALSE(model->isPlaying);
}

TEST_F(BaseChatScreenTest, OutsideLinksGetAScheme)
{
    auto screen = open();
    screen->chatTextCellUrlPressed("www.example.org/help");
    EXPECT_EQ(UIApplication::sharedApplication()->openedURLs().back(), "http://www.example.org/help");
}

TEST_F(BaseChatScreenTest, AVideoIsSentOnlyOnceItsExportSucceeded)
{
    auto screen = open();
    std::vector<std::optional<std::string>> heard;
    auto record = [&](const std::optional<std::string>& path) { heard.push_back(path); };
    auto clip = Sandbox::tmpPath() + "/clip.mov";
    // The clip has not been written yet, so this first conversion must report nullopt instead of a
    // path.
    screen->convert2Mp4(clip, record);
    FileIO::writeFileAtomically(clip, "movie");
    screen->convert2Mp4(clip, record);
    ASSERT_TRUE(TestSupport::runUntil([&] { return heard.size() == 2; }));
    // This switch is static and outlasts the screen, so it is put back once the third answer is
    // in.
    AVAssetExportSession::setExportsFail(true);
    screen->convert2Mp4(clip, record);
    ASSERT_TRUE(TestSupport::runUntil([&] { return heard.size() == 3; }));
    AVAssetExportSession::setExportsFail(false);
    // The answers arrive in the order of the calls, and a successful one names the source path
    // with .mov turned into .mp4.
    EXPECT_EQ(heard,
        (std::vector<std::optional<std::string>> { std::nullopt, Sandbox::tmpPath() + "/clip.mp4", std::nullopt }));
    // The third conversion had the same target, so this also shows that its failure left the
    // earlier result in place.
    EXPECT_EQ(FileIO::readFile(Sandbox::tmpPath() + "/clip.mp4"), "movie");
}

// A downloaded video plays in the movie player, whose 完成 brings the chat back.
TEST_F(BaseChatScreenTest, AVideoPlaysInTheMoviePlayerUntilItsDone)
{
    auto video = std::make_shared<EMChatVideo>();
    video->localPath = Sandbox::tmpPath() + "/clip.mp4";
    FileIO::writeFileAtomically(video->localPath, "movie");
    auto body = IEMMessageBody::videoBody(video);
    // The path is set on the body as well as on the video object, so both point to the file
    // written above.
    body->localPath = video->localPath;
    stored(chatCentre, body, 60);
    auto screen = open();
    auto model = std::get<Ref<MessageModel>>(screen->maryDataSource.back());
    screen->chatVideoCellPressed(model);
    settle();
    auto player = std::dynamic_pointer_cast<MPMoviePlayerViewController>(screen->presentedViewController());
    ASSERT_TRUE(player);
    // The player is given a file URL made from the local path, so the clip plays from the device.
    EXPECT_EQ(player->contentURL, "file://" + video->localPath);
    EXPECT_NE(UIDriver::findByText(window, "clip.mp4"), nullptr);
    // The player comes to rest before a finger reaches it.
    UIViewController::finishTransitionsInFlight();
    ASSERT_TRUE(UIDriver::tapText(window, "完成"));
    // Gives the dismissal a second of clock time to run before the chat is checked to be in front
    // again.
    Clock::advance(1);
    settle();
    EXPECT_FALSE(screen->presentedViewController());
}

TEST_F(BaseChatScreenTest, TheReLoginAlertShowsOnceAndLogsInAgain)
{
    // Logs out before opening, since the alert is meant for a chat whose login has been lost.
    bool isDone = false;
    kit->asyncLogoffWithUnbindDeviceToken(false, [&](const Json&, const std::optional<EMError>&) { isDone = true; });
    ASSERT_TRUE(TestSupport::runUntil([&] { return isDone; }));
    auto screen = open();
    // The screen has already appeared once through open(), so a second appearance must not stack
    // another alert.
    screen->viewWillAppear(false);
    EXPECT_EQ(UIDriver::findAllByText(window, "你的账号已在其他地方登录，是否重新登录？").size(), 1u);
    ASSERT_TRUE(UIDriver::tapText(window, "取消"));
    settle();
    EXPECT_TRUE(UIDriver::findAllByText(window, "你的账号已在其他地方登录，是否重新登录？").empty());

    // Logging in again needs a logged-in app user and a saved chat account. The cancelled alert is
    // gone by now, so appearing again may show it anew.
    TLFBaseUserInfo::shared()->isLogined = true;
    TLFZXKFEMRegistUtil::shareTLFZXKFEMRegistUtil()->saveRegestUserID();
    screen->viewWillAppear(false);
    ASSERT_TRUE(UIDriver::tapText(window, "确定"));
    settle();
    // Checked before waiting for the login, as this hint belongs to the time in between.
    EXPECT_NE(UIDriver::findByText(window, "客服登录中..."), nullptr);
    ASSERT_TRUE(TestSupport::runUntil([&] { return kit->isLoggedIn(); }));
    settle();
    Clock::advance(0.1);
    settle();
    EXPECT_NE(UIDriver::findByText(window, "登录成功"), nullptr);
    // Once the login has ended the alert's delegate must stop observing, or a later login would be
    // reported to it as well.
    EXPECT_FALSE(screen->objAlertDeleagte()->isObservingLogin());
}

}
