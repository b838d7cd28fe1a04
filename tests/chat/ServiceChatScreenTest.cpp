/*
 * Drives the customer-service chat screen end to end, with a scripted peer in place of the chat
 * server and a clock that moves when a test moves it. The fixture logs a shopper in, opens a
 * screen inside a real window and navigation stack, feeds it service commands and reads back what
 * shows. Connection state lives in two places, the screen and the shared TLFZXKFEMRegistUtil, and
 * several tests check that the two agree or deliberately differ. Conversation exts and stored
 * messages are set before the screen opens, because opening is when it decides whether to request
 * an agent.
 */
#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/chat/core/TLFZXKFEMRegistUtil.h"
#include "src/chat/core/TLFZXKFKeFuChatVC.h"
#include "src/chat/core/TLFZXKFRobotChatVC.h"
#include "src/chat/screens/DXChatBarMoreView.h"
#include "src/chat/screens/MessageModel.h"
#include "src/chat/screens/TLFZXKFChatGoodDetailCell.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextView.h"
#include "src/ui/controls/TLCActionSheet.h"

#include "platform/core/Clock.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSRunLoop.h"
#include "platform/kits/EMConversation.h"
#include "platform/kits/EaseMob.h"
#include "platform/testing/ScriptedChatPeer.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/PhotoLibrary.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImagePickerController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The logged-in shopper's chat name; commands and stored messages are addressed to it. The
// profile's own ID is "9", and that is the value the exts must carry as userID.
constexpr const char* serviceUser = "9u";
constexpr const char* serviceCentre = "zoridireza3";
constexpr const char* serviceShop = "80001k";
// 2026-12-18 10:20 in Shanghai.
constexpr double serviceNow = 1797560400.0;

// Hands the application the test's own window, so code that looks the window up through the
// delegate finds the one the UI driver searches.
class ServiceChatDelegate final : public UIApplicationDelegate {
public:
    explicit ServiceChatDelegate(Ref<UIWindow> window)
        : _window(std::move(window))
    {
    }
    Ref<UIWindow> window() const override { return _window; }

private:
    Ref<UIWindow> _window;
};

// The kit, the hub and the user info are shared objects that outlive a test, so the fixture resets
// them on both sides of it. Tests may therefore run in any order.
class ServiceChatScreenTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The clock is fixed before anything else is created, so that timestamps and timeouts
        // start from serviceNow.
        Clock::useManual(serviceNow);
        kit = EaseMob::sharedInstance();
        kit->resetForTesting();
        // The peer has to be in place before the login below, which it answers. It was built with
        // the same chatPassword() that the login sends.
        kit->setPeer(peer);
        TLFZXKFEMRegistUtil::resetForTesting();
        hub = TLFZXKFEMRegistUtil::shareTLFZXKFEMRegistUtil();
        TLFUserInfo::shared()->profileID = "9";
        TLFUserInfo::shared()->loginName = "shopper";
        bool isDone = false;
        kit->asyncLoginWithUsername(serviceUser, TLFZXKFEMRegistUtil::chatPassword(),
            [&](const Json&, const std::optional<EMError>&) { isDone = true; });
        // Login completes through a callback, so the loop runs until the flag is set. A failed
        // wait ends the set-up here, and Google Test then skips the test body.
        ASSERT_TRUE(TestSupport::runUntil([&] { return isDone; }));
        hub->setIsLogin(true);
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(std::make_shared<SBViewController>());
        window->setRootViewController(navigation);
        UIApplication::sharedApplication()->setDelegate(std::make_shared<ServiceChatDelegate>(window));
    }
    void TearDown() override
    {
        // Transitions still running refer to the screens, so they are finished before the
        // navigation controller is released.
        UIViewController::finishTransitionsInFlight();
        navigation.reset();
        window->setHidden(true);
        UIApplication::sharedApplication()->setDelegate(nullptr);
        kit->resetForTesting();
        TLFZXKFEMRegistUtil::resetForTesting();
        TLFUserInfo::shared()->profileID.clear();
        TLFUserInfo::shared()->loginName.clear();
        TLFBaseUserInfo::shared()->isLogined = false;
    }

    // Lets pending work finish without moving the clock. Background work can queue blocks on the
    // main loop, and these can start background work again, so the two are drained in alternation,
    // for four rounds. Timeouts are not reached this way; a test that wants one calls
    // Clock::advance first and then settles.
    void settle()
    {
        for (int turn = 0; turn < 4; ++turn) {
            TestSupport::runUntil([] { return DispatchQueue::backgroundBlockCount() == 0; });
            for (int spin = 0; spin < 6; ++spin)
                NSRunLoop::mainRunLoop().runOnce();
        }
        // Layout comes last so that frames and hidden flags reflect whatever the drained blocks
        // changed.
        window->layoutIfNeeded();
    }
    // Writes the conversation's ext. Call it before open, so that the screen finds the values when
    // it decides what to send.
    void setExt(const std::string& chatter, const Json& ext)
    {
        kit->conversationForChatter(chatter, true)->setExt(ext);
    }
    // Puts a message from the service into the database as history, without delivering it to a
    // listener. The timestamp is in milliseconds: the default of 600 seconds ago gives (1797560400
    // - 600) * 1000 = 1797559800000.
    Ref<EMMessage> stored(const std::string& chatter, const Json& ext, double secondsAgo = 600)
    {
        auto message = ScriptedChatPeer::message(chatter, serviceUser, IEMMessageBody::textBody("以前的话"), ext,
            static_cast<long long>((serviceNow - secondsAgo) * 1000));
        // Set by hand because the message goes straight into the database under this conversation.
        message->conversationChatter = chatter;
        kit->insertMessageToDB(message);
        return message;
    }
    // Opens a chat and returns it once its table exists. In these tests kind 0 is a call centre, 1
    // a supplier and 2 a shop; entry says where the shopper came from, for example 7 for the
    // consultation choice. The before hook runs ahead of the push, for properties the screen must
    // already hold when its view loads.
    Ref<TLFZXKFKeFuChatVC> open(const std::string& chatter, unsigned long long kind, unsigned long long entry,
        bool isOnline = true, const std::function<void(TLFZXKFKeFuChatVC&)>& before = nullptr)
    {
        auto screen = std::make_shared<TLFZXKFKeFuChatVC>();
        screen->initWithChatter(chatter, false);
        screen->enumKufuStype = kind;
        screen->enumFromVc = entry;
        screen->isOnline = isOnline;
        if (before)
            before(*screen);
        navigation->pushViewController(screen, false);
        UIViewController::finishTransitionsInFlight();
        // The screen builds its main views on a later turn.
        EXPECT_TRUE(TestSupport::runUntil([&] { return screen->sbTableView != nullptr; }, 5));
        settle();
        return screen;
    }
    // Delivers a service command as the server would and waits for its effects. With isOffline
    // set, the message is marked as one kept while the shopper was away, which the screen must not
    // act on.
    void command(const std::string& chatter, const std::string& action, const Json& ext, bool isOffline = false)
    {
        auto message = ScriptedChatPeer::message(chatter, serviceUser, IEMMessageBody::commandBody(action), ext);
        message->isOfflineMessage = isOffline;
        peer->deliver(message);
        settle();
    }
    // Which foot bar shows: "input", "input off", "call" or "leave".
    static std::string footBar(TLFZXKFKeFuChatVC& screen)
    {
        // The order of the checks matters: the call bar is reported first, then the leave bar, and
        // the input bar is considered when both of those are hidden. "none" means that all three
        // are hidden.
        if (!screen.viewFootBarCallChat()->isHidden())
            return "call";
        if (!screen.viewFootBar()->isHidden())
            return "leave";
        if (screen.chatToolBar()->isHidden())
            return "none";
        return screen.chatToolBar()->inputTextView->userInteractionEnabled ? "input" : "input off";
    }
    // Picks the agent requests out of everything the peer was sent. Entries read like
    // "cmd:80001k:chatReq", so the action is matched together with its colon.
    std::vector<std::string> requests() const
    {
        std::vector<std::string> found;
        for (auto& entry : peer->sent) {
            if (entry.find(":chatReq") != std::string::npos)
                found.push_back(entry);
        }
        return found;
    }

    // Built with the fixture, ahead of SetUp, and shared with the kit, so tests can read its sent
    // list at any time.
    std::shared_ptr<ScriptedChatPeer> peer { std::make_shared<ScriptedChatPeer>(TLFZXKFEMRegistUtil::chatPassword()) };
    Ref<EaseMob> kit;
    Ref<TLFZXKFEMRegistUtil> hub;
    Ref<UIWindow> window;
    Ref<SBNavigationController> navigation;
};

TEST_F(ServiceChatScreenTest, AShopChatAsksForAnAgentAndTheAnswerConnectsIt)
{
    setExt(serviceShop, { { "companyID", "80001" }, { "companyName", "云川数码旗舰店" }, { "operatorType", "3" } });
    auto screen = open(serviceShop, 2, 1);
    // Comparing the whole list proves that one request went out, to this chatter, and no second
    // one.
    EXPECT_EQ(requests(), (std::vector<std::string> { "cmd:80001k:chatReq" }));
    EXPECT_NE(UIDriver::findByText(window, "连接客服中..."), nullptr);
    command(serviceShop, "chatRsp", { { "operatorID", "1001" }, { "sessionId", "S1" } });
    EXPECT_TRUE(screen->isOnline);
    EXPECT_EQ(footBar(*screen), "input");
    EXPECT_TRUE(hub->judgeIsConnect(serviceShop));
    EXPECT_EQ(screen->conversation->ext().value("sessionId", ""), "S1");
    // The connecting text may stay briefly after the answer, so its absence is checked after a
    // second has passed on the manual clock.
    Clock::advance(1);
    settle();
    EXPECT_EQ(UIDriver::findByText(window, "连接客服中..."), nullptr);
}

TEST_F(ServiceChatScreenTest, TheExtsCarryTheKeysTheServiceReads)
{
    setExt(
        serviceCentre, { { "companyID", "3" }, { "operatorID", "1001" }, { "sessionId", "S7" }, { "skillID", "12" } });
    auto screen = open(serviceCentre, 0, 4);
    // JSON objects iterate in alphabetical key order here, so the expected lists must be sorted by
    // name. A key added to an ext has to be inserted at its sorted place.
    auto keysOf = [](const Json& ext) {
        std::vector<std::string> keys;
        for (auto it = ext.begin(); it != ext.end(); ++it)
            keys.push_back(it.key());
        return keys;
    };
    auto first = screen->getFirstMessageExt();
    EXPECT_EQ(keysOf(first),
        (std::vector<std::string> { "companyID", "enterUrl", "loginName", "onlyVerifyCode", "operatorID",
            "operatorType", "phoneVersionCode", "sessionId", "skillID", "source", "urlType", "userID", "versionCode",
            "versionNum" }));
    EXPECT_EQ(first.value("versionCode", ""), "4.3.2");
    EXPECT_EQ(first.value("versionNum", ""), "69");
    EXPECT_EQ(first.value("phoneVersionCode", ""), "8.1") << "the system version, not the hardware";
    // The ext of later messages is smaller: the login name, source, URL type and the version codes
    // go with the first one. The conversation has no companyName in this test, so none is
    // expected.
    auto message = screen->getMessageExt();
    EXPECT_EQ(keysOf(message),
        (std::vector<std::string> {
            "companyID", "enterUrl", "operatorID", "operatorType", "sessionId", "skillID", "userID", "versionNum" }));
}

// Conversation and last stored message disagree on purpose, so each value shows its source. The
// message wins for operatorID (1001 over OLD) and skillID (11 over 12); sessionId and operatorType
// exist in the conversation alone and come from there. For companyName the conversation wins, and
// it appears in the later messages' ext but not in the first.
TEST_F(ServiceChatScreenTest, TheExtsTakeTheirKeysByPrecedence)
{
    setExt(serviceCentre,
        { { "companyID", "3" }, { "companyName", "途洛客服" }, { "operatorType", "1" }, { "operatorID", "OLD" },
            { "skillID", "12" }, { "sessionId", "S7" } });
    stored(serviceCentre, { { "operatorID", "1001" }, { "skillID", "11" }, { "companyName", "别名" } });
    auto screen = open(serviceCentre, 0, 4);
    auto first = screen->getFirstMessageExt();
    EXPECT_EQ(first.value("operatorID", ""), "1001");
    EXPECT_EQ(first.value("skillID", ""), "11");
    EXPECT_EQ(first.value("sessionId", ""), "S7");
    EXPECT_EQ(first.value("operatorType", ""), "1");
    EXPECT_EQ(first.value("enterUrl", ""), "商品详情页");
    EXPECT_EQ(first.value("userID", ""), "9");
    EXPECT_EQ(first.value("loginName", ""), "shopper");
    EXPECT_EQ(first.value("source", ""), "2");
    EXPECT_EQ(first.value("urlType", ""), "urlType");
    EXPECT_FALSE(first.contains("companyName"));

    auto message = screen->getMessageExt();
    EXPECT_EQ(message.value("companyName", ""), "途洛客服");
    EXPECT_EQ(message.value("operatorID", ""), "1001");
    EXPECT_EQ(message.value("skillID", ""), "11");
    for (auto* key : { "loginName", "source", "urlType" })
        EXPECT_FALSE(message.contains(key)) << key;

    // From the consultation choice the chosen group counts and the service picks the agent.
    screen->enumFromVc = 7;
    // The same screen is reused with another entry, which works because the ext is built anew on
    // each call. skillID now comes from the conversation, 12 instead of the message's 11, and
    // operatorID is left out altogether.
    first = screen->getFirstMessageExt();
    EXPECT_EQ(first.value("skillID", ""), "12");
    EXPECT_FALSE(first.contains("operatorID"));
    screen->enumFromVc = 10;
    // The fallback "x" tells a missing key from an empty value: a result of "" means that enterUrl
    // is present and empty.
    EXPECT_EQ(screen->getFirstMessageExt().value("enterUrl", "x"), "");
    // A supplier's exts name no skill group.
    screen->enumKufuStype = 1;
    EXPECT_FALSE(screen->getMessageExt().contains("skillID"));
    EXPECT_EQ(screen->getMessageExt().value("operatorType", ""), "2");
}

// The limit is bracketed from both sides: at 19.5 seconds the request is still open, at 20.5 it
// has failed. Settling after each advance is what lets the expired timer run.
TEST_F(ServiceChatScreenTest, NoAnswerInTwentySecondsFailsTheRequest)
{
    auto screen = open(serviceShop, 2, 1);
    ASSERT_EQ(requests().size(), 1u);
    Clock::advance(19.5);
    settle();
    EXPECT_FALSE(screen->isConnectChaoShi_);
    Clock::advance(1);
    settle();
    EXPECT_TRUE(screen->isConnectChaoShi_);
    EXPECT_FALSE(screen->isOnline);
    EXPECT_NE(UIDriver::findByText(window, "联系客服失败"), nullptr);
    EXPECT_EQ(footBar(*screen), "call");
    // A late answer still connects.
    command(serviceShop, "chatRsp", { { "operatorID", "1001" } });
    EXPECT_EQ(footBar(*screen), "input");
}

// Runs each answer against a freshly opened shop chat. operatorID carries the result: an agent's
// ID or no ID at all connects, "-1" means queueing and "-2" means that the service is offline.
TEST_F(ServiceChatScreenTest, CommandsSetTheConnectionState)
{
    struct Case {
        const char* action;
        Json ext;
        bool isConnected;
        const char* bar;
        const char* shown; // A text that shows afterwards, or "".
    };
    const Case cases[] = {
        { "chatRsp", { { "operatorID", "1001" } }, true, "input", "" },
        { "chatRsp", Json::object(), true, "input", "" },
        { "chatRsp", { { "operatorID", "-1" } }, false, "call", "目前咨询用户较多，正在排队中" },
        { "chatRsp", { { "operatorID", "-2" } }, false, "input off", "客服已离线" },
        { "offline", Json::object(), false, "call", "对话已结束" },
        // Notices and evaluation requests leave the presentation as it was.
        { "chatSystem", { { "system", "系统维护中" } }, false, "input", "系统维护中" },
        { "chatEvaluation", Json::object(), false, "input", "" },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.action) + " " + row.ext.dump());
        // History or a connected mark left by the previous row would stop the screen from sending
        // a request, so both are removed before the next one opens.
        kit->removeConversationsByChatters({ serviceShop }, true, false);
        hub->hasDisConnectKeFu(serviceShop);
        // The OLD agent is planted so that a connection which fails to replace it shows up in the
        // check further down.
        setExt(serviceShop, { { "companyName", "云川数码旗舰店" }, { "operatorID", "OLD" } });
        auto screen = open(serviceShop, 2, 1);
        command(serviceShop, row.action, row.ext);
        EXPECT_EQ(hub->judgeIsConnect(serviceShop), row.isConnected);
        EXPECT_EQ(footBar(*screen), row.bar);
        if (*row.shown) {
            EXPECT_NE(UIDriver::findByText(window, row.shown), nullptr);
        }
        // A connection without an agent's id takes the old one out of the conversation.
        auto ext = kit->conversationForChatter(serviceShop, true)->ext();
        // For the first row both sides are "1001". For the row with an empty ext both must be "",
        // which holds if OLD has been removed from the conversation.
        if (row.isConnected) {
            EXPECT_EQ(ext.value("operatorID", ""), row.ext.value("operatorID", ""));
        }
        // The screen is popped and its transition finished so that the text search of the next row
        // does not find this one's views.
        navigation->popToRootViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
        settle();
        Clock::advance(3);
        settle();
    }
}

TEST_F(ServiceChatScreenTest, TheBusyAlertShowsOnceAndOtherChatsOrStoredCommandsChangeNothing)
{
    auto screen = open(serviceShop, 2, 1);
    command(serviceShop, "chatRsp", { { "operatorID", "-1" } });
    command(serviceShop, "chatRsp", { { "operatorID", "-1" } });
    // Two queueing answers arrived, yet the text may be found once: the second must not stack
    // another alert on the first.
    EXPECT_EQ(UIDriver::findAllByText(window, "目前咨询用户较多，正在排队中").size(), 1u);
    ASSERT_TRUE(UIDriver::tapText(window, "确定"));
    settle();
    EXPECT_EQ(footBar(*screen), "call");

    // Neither command may reach this screen's state: the first belongs to another chatter, the
    // second is an offline message for this one. The hub still records the first, as the last
    // check shows.
    command(serviceCentre, "chatRsp", { { "operatorID", "1001" } });
    command(serviceShop, "chatRsp", { { "operatorID", "1001" } }, true);
    EXPECT_FALSE(screen->isOnline);
    EXPECT_EQ(footBar(*screen), "call");
    // The hub keeps the other chat's state.
    EXPECT_TRUE(hub->judgeIsConnect(serviceCentre));
}

TEST_F(ServiceChatScreenTest, TheFootBarFollowsHistoryKindAndTheConnectedMark)
{
    // A call centre without history waits for the shopper; with history it offers a new request; connected, the
    // input bar.
    auto fresh = open(serviceCentre, 0, 2, false);
    // Opened with isOnline false and without history, the call centre sends no request by itself.
    EXPECT_TRUE(requests().empty());
    EXPECT_EQ(footBar(*fresh), "call");
    // The same "-2" that leaves a shop chat with a disabled input bar brings up the leave bar in a
    // call centre, so the result depends on the kind as well as on the answer.
    command(serviceCentre, "chatRsp", { { "operatorID", "-2" } });
    EXPECT_EQ(footBar(*fresh), "leave");
    navigation->popToRootViewControllerAnimated(false);
    settle();

    // A null ext is enough, since the mere presence of a stored message is what holds the request
    // back, although isOnline is true.
    stored(serviceShop, nullptr);
    auto withHistory = open(serviceShop, 2, 1);
    EXPECT_TRUE(requests().empty());
    EXPECT_EQ(footBar(*withHistory), "call");
    navigation->popToRootViewControllerAnimated(false);
    settle();

    // The stored message is still there, so this also shows that the connected mark outranks
    // history. It outranks the isOnline value of false passed to open as well.
    hub->hasConnectkeFu(serviceShop);
    auto connected = open(serviceShop, 2, 1, false);
    EXPECT_TRUE(requests().empty());
    EXPECT_EQ(footBar(*connected), "input");
}

TEST_F(ServiceChatScreenTest, TheScreenOffersWhatTheServiceKindAllows)
{
    auto shop = open(serviceShop, 2, 1);
    EXPECT_FALSE(shop->btnDianPu_->isHidden());
    auto more = std::dynamic_pointer_cast<DXChatBarMoreView>(shop->chatToolBar()->moreView);
    ASSERT_TRUE(more);
    EXPECT_EQ(more->aryItems.size(), 6u);
    // The evaluation panel opens only while an agent is connected.
    shop->moreViewCommentAction(*more);
    EXPECT_FALSE(shop->viewActionSheet);
    // The mark is set on the hub directly, with no chatRsp delivered, and that alone lets the
    // panel open.
    hub->hasConnectkeFu(serviceShop);
    shop->moreViewCommentAction(*more);
    EXPECT_TRUE(shop->viewActionSheet);
    navigation->popToRootViewControllerAnimated(false);
    settle();

    // A supplier chat has five entries where the shop has six, and its shop button is hidden. The
    // titles are compared in order because that is how the panel lists them.
    auto supplier = open("5521k", 1, 2);
    EXPECT_TRUE(supplier->btnDianPu_->isHidden());
    auto titles = std::dynamic_pointer_cast<DXChatBarMoreView>(supplier->chatToolBar()->moreView)->aryItems;
    std::vector<std::string> names;
    for (auto& item : titles)
        names.push_back(item.value("title", ""));
    EXPECT_EQ(names, (std::vector<std::string> { "图片", "拍照", "最近浏览", "常见问题", "满意度" }));
}

// The goods data names its conversation. Opened under another chatter, the same data must not
// produce a card.
TEST_F(ServiceChatScreenTest, TheGoodsCardBelongsToItsChatterAndSendsOnlyOnline)
{
    Json goods { { "goodsName", "云川 手机 1代" }, { "goodsUrl", "https://m.tulo.example/product-S1.html" },
        { "conversationChatter", serviceShop } };
    // The data goes in through the before hook, since the rows are built while the screen opens.
    auto other = open(serviceCentre, 0, 4, true, [&](TLFZXKFKeFuChatVC& screen) { screen.dicGoodsData = goods; });
    EXPECT_FALSE(other->getIsGoodsDetail());
    navigation->popToRootViewControllerAnimated(false);
    settle();

    auto screen = open(serviceShop, 2, 4, false, [&](TLFZXKFKeFuChatVC& chat) { chat.dicGoodsData = goods; });
    EXPECT_TRUE(screen->getIsGoodsDetail());
    // The card's time is in milliseconds, so the tolerance of 1000 is one second around
    // serviceNow.
    EXPECT_NEAR(screen->getGoodstime(), static_cast<long long>(serviceNow * 1000), 1000);
    // Rows are variants, and the goods card is the one held as Json, so it is found by its type
    // and not by a fixed position.
    auto row = std::find_if(screen->maryDataSource.begin(), screen->maryDataSource.end(),
        [](const ChatRow& each) { return std::holds_alternative<Json>(each); });
    ASSERT_NE(row, screen->maryDataSource.end());
    auto index = static_cast<long>(row - screen->maryDataSource.begin());
    auto cell = std::dynamic_pointer_cast<TLFZXKFChatGoodDetailCell>(
        screen->tableViewCellForRowAtIndexPath(*screen->sbTableView, NSIndexPath::indexPathForRow(index, 0)));
    ASSERT_TRUE(cell);
    EXPECT_FALSE(cell->btnSendUrl->isEnabled());
    command(serviceShop, "chatRsp", { { "operatorID", "1001" } });
    // The cell is requested anew, so that it reflects the connection made since. The old index is
    // used again, which requires the card to keep its row when the answer arrives.
    cell = std::dynamic_pointer_cast<TLFZXKFChatGoodDetailCell>(
        screen->tableViewCellForRowAtIndexPath(*screen->sbTableView, NSIndexPath::indexPathForRow(index, 0)));
    EXPECT_TRUE(cell->btnSendUrl->isEnabled());
}

TEST_F(ServiceChatScreenTest, EmptyTextsSendNothingAndMessagesCarryTheExt)
{
    auto screen = open(serviceShop, 2, 1);
    command(serviceShop, "chatRsp", { { "operatorID", "1001" }, { "sessionId", "S3" } });
    // Drops the agent request, so that the counts below cover what the shopper sends.
    peer->sent.clear();
    screen->didSendText("");
    // An emoticon with a title but no name must send nothing: the name is what decides.
    screen->didSendEmotionName("", "笑", "");
    EXPECT_TRUE(peer->sent.empty());
    screen->didSendText("在吗");
    screen->didSendEmotionName("tiger_1", "笑一个", "");
    settle();
    ASSERT_EQ(peer->sent.size(), 2u);
    // The upper bound is one millisecond past the unmoved clock, 1797560400001, so messages
    // stamped at the current time still fall before it.
    auto messages = screen->conversation->loadNumbersOfMessages(10, static_cast<long long>(serviceNow * 1000) + 1);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0]->ext.value("sessionId", ""), "S3");
    auto emoticon = messages[1];
    // One name yields three forms: "tiger_1" becomes the text "[tiger_1.gif]" and the ext name
    // "tiger_1.gif", while the title is bracketed without a suffix.
    EXPECT_EQ(emoticon->firstBody()->text, "[tiger_1.gif]");
    EXPECT_EQ(emoticon->ext["emoticon"].value("name", ""), "tiger_1.gif");
    EXPECT_EQ(emoticon->ext["emoticon"].value("chineseTitle", ""), "[笑一个]");
}

// Queueing, back returns to the choice; connected, it skips it.
TEST_F(ServiceChatScreenTest, BackFromAConnectedChatSkipsTheConsultationChoice)
{
    // Stands for the consultation choice, so the stack is root, choice, chat, as it is when a
    // shopper enters with entry 7.
    auto choice = std::make_shared<SBViewController>();
    navigation->pushViewController(choice, false);
    UIViewController::finishTransitionsInFlight();
    auto offline = open(serviceCentre, 0, 7, true);
    command(serviceCentre, "chatRsp", { { "operatorID", "-1" } });
    offline->btnClickBack(*offline->chatToolBar()->moreButton);
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->topViewController(), choice);

    // Opened on top of the choice that the first half returned to, so the stack holds three
    // controllers again. Back must remove two of them, which leaves the root alone.
    auto connected = open(serviceCentre, 0, 7, true);
    command(serviceCentre, "chatRsp", { { "operatorID", "1001" } });
    connected->btnClickBack(*connected->chatToolBar()->moreButton);
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

TEST_F(ServiceChatScreenTest, ARefusedCameraShowsWhereToAllowIt)
{
    DeviceProfile::shared().cameraPermission = PermissionState::Denied;
    auto screen = open(serviceShop, 2, 1);
    screen->moreViewTakePicAction(*std::dynamic_pointer_cast<DXChatBarMoreView>(screen->chatToolBar()->moreView));
    // The refusal is shown on a later turn of the main loop, as every alert of the app is.
    settle();
    auto alert = AlertPresenter::shared().topAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertTitle(), "未获得授权使用相机");
    EXPECT_FALSE(screen->presentedViewController());
    // The device profile is shared and TearDown does not touch it, so the test puts the permission
    // back itself.
    DeviceProfile::shared().cameraPermission = PermissionState::NotDetermined;
}

TEST_F(ServiceChatScreenTest, APhotoTakenForTheChatIsKeptInTheAlbumToo)
{
    PhotoLibrary::resetForTesting();
    // Two permissions are needed: the camera to take the picture and the photo library to store
    // it.
    DeviceProfile::shared().cameraPermission = PermissionState::Authorized;
    DeviceProfile::shared().photosPermission = PermissionState::Authorized;
    auto screen = open(serviceShop, 2, 1);
    screen->moreViewTakePicAction(*std::dynamic_pointer_cast<DXChatBarMoreView>(screen->chatToolBar()->moreView));
    auto picker = std::dynamic_pointer_cast<UIImagePickerController>(screen->presentedViewController());
    ASSERT_TRUE(picker);
    ASSERT_TRUE(picker->takePicture());
    auto saved = PhotoLibrary::shared().savedImages();
    ASSERT_EQ(saved.size(), 1u);
    // The saved image is recognised by its size, compared with the picture the simulated camera
    // supplies.
    EXPECT_EQ(saved[0]->size(), PhotoLibrary::shared().cameraPicture()->size());
    DeviceProfile::shared().cameraPermission = PermissionState::NotDetermined;
    DeviceProfile::shared().photosPermission = PermissionState::NotDetermined;
    PhotoLibrary::resetForTesting();
}
}
