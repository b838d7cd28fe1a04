/*
 * Walks through the customer service screens against a fake back end and a scripted chat peer: the
 * conversation list, the record panel beside a chat, and the chat settings. Online states come
 * from the back end's reply, while conversations and messages live in the chat kit; both name a
 * service by the same chatter id. The tests fill the kit, open a screen, settle, and then check
 * the screen, the kit or both. ChatSettingsTest builds on the list fixture and adds an app
 * delegate, in whose window the toasts are looked for.
 */
#include "src/account/TLFUserInfo.h"
#include "src/chat/core/TLFZXKFChatListRightVC.h"
#include "src/chat/core/TLFZXKFChatListVC.h"
#include "src/chat/core/TLFZXKFEMRegistUtil.h"
#include "src/chat/core/TLFZXKFKeFuChatVC.h"
#include "src/chat/core/TLFZXKFRobotChatVC.h"
#include "src/chat/screens/TLFBZXKFRightVertorView.h"
#include "src/chat/screens/TLFZXKFChatListCell.h"
#include "src/chat/screens/TLFZXKFChatListRightCell.h"
#include "src/chat/screens/TLFZXKFChatOperationTeamVC.h"
#include "src/chat/screens/TLFZXKFChatSetVC.h"
#include "src/foundation/TLBTool.h"
#include "src/ui/controls/TLCSwitch.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Clock.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/Sandbox.h"
#include "platform/core/NSRunLoop.h"
#include "platform/kits/EMConversation.h"
#include "platform/kits/EaseMob.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/ScriptedChatPeer.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr const char* listUser = "9u";
constexpr const char* listCentre = "zoridireza3";
constexpr const char* listShop = "80001k";

class ChatListScreenTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(backEnd.start());
        // The address is known only after the server has started, and it has to be in the
        // environment before a screen sends its first request.
        setenv("TULO_MOBILE_HOST", backEnd.baseURL().c_str(), 1);
        kit = EaseMob::sharedInstance();
        kit->resetForTesting();
        kit->setPeer(peer);
        TLFZXKFEMRegistUtil::resetForTesting();
        bool isDone = false;
        kit->asyncLoginWithUsername(listUser, TLFZXKFEMRegistUtil::chatPassword(),
            [&](const Json&, const std::optional<EMError>&) { isDone = true; });
        ASSERT_TRUE(TestSupport::runUntil([&] { return isDone; }));
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(std::make_shared<SBViewController>());
        window->setRootViewController(navigation);
        // Every test starts with this shop conversation, which has no messages yet. Its ext
        // supplies the shop name that the rows show.
        kit->conversationForChatter(listShop, true)
            ->setExt({ { "companyID", "80001" }, { "companyName", "云川数码旗舰店" }, { "operatorType", "3" } });
    }
    void TearDown() override
    {
        // Transitions end and the window is hidden before the kit is reset and the server stops,
        // so no screen is in mid-change when its services go.
        UIViewController::finishTransitionsInFlight();
        navigation.reset();
        window->setHidden(true);
        kit->resetForTesting();
        TLFZXKFEMRegistUtil::resetForTesting();
        backEnd.stop();
        unsetenv("TULO_MOBILE_HOST");
    }
    void settle()
    {
        // Network replies come first, because handling them can start background and main-loop
        // work. The layout comes last, so that frames read by a test are current.
        TestSupport::settleNetwork();
        for (int turn = 0; turn < 3; ++turn) {
            TestSupport::runUntil([] { return DispatchQueue::backgroundBlockCount() == 0; });
            for (int spin = 0; spin < 6; ++spin)
                NSRunLoop::mainRunLoop().runOnce();
        }
        window->layoutIfNeeded();
    }
    // The call centre's state in the reply: "1" online, "2" offline.
    Ref<TLFZXKFChatListVC> openList(const std::string& centreState)
    {
        // The shop is always online here; only the call centre's state changes with the argument.
        Json states = Json::array({ { { "ocsStateID", listCentre }, { "ocsState", centreState },
                                        { "companyType", "1" } },
            { { "ocsStateID", listShop }, { "ocsState", "1" }, { "companyId", "80001" }, { "companyType", "3" } } });
        // The route must stand before the push, since opening the list asks for the states.
        backEnd.route("POST", "/mobile/profile/ocs/csState.jsp",
            FakeReply {
                .body = Json { { "isSuccess", "Y" }, { "ocsSwitch", "Y" }, { "ocsStateList", states } }.dump() });
        auto list = std::make_shared<TLFZXKFChatListVC>();
        navigation->pushViewController(list, false);
        UIViewController::finishTransitionsInFlight();
        settle();
        return list;
    }
    Ref<TLFZXKFChatListCell> cell(TLFZXKFChatListVC& list, long row)
    {
        return std::dynamic_pointer_cast<TLFZXKFChatListCell>(
            list.sbTableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(row, 0)));
    }
    std::string top() const { return navigation->topViewController()->className(); }

    FakeBackEnd backEnd;
    std::shared_ptr<ScriptedChatPeer> peer { std::make_shared<ScriptedChatPeer>(TLFZXKFEMRegistUtil::chatPassword()) };
    Ref<EaseMob> kit;
    Ref<UIWindow> window;
    Ref<SBNavigationController> navigation;
};

TEST_F(ChatListScreenTest, RowsShowTheServicesWithTheirBadgesAndOnlyLaterRowsDelete)
{
    // One hundred is just past 99, so the badge reads 99+ instead of the number.
    for (int index = 0; index < 100; ++index) {
        auto message = ScriptedChatPeer::message(listShop, listUser, IEMMessageBody::textBody("在吗"));
        // Ties the message to the shop's conversation, since it is built by hand and not received.
        message->conversationChatter = listShop;
        kit->insertMessageToDB(message);
    }
    auto list = openList("1");
    ASSERT_EQ(list->maryDataSource.size(), 2u);
    auto centre = cell(*list, 0);
    auto shop = cell(*list, 1);
    ASSERT_TRUE(centre && shop);
    EXPECT_EQ(centre->labName->text(), "途洛客服");
    EXPECT_EQ(centre->strPlaceholderImage, "ZXKF_ziyingkefu_zaixian100");
    EXPECT_TRUE(centre->labUnread->isHidden());
    EXPECT_EQ(shop->labName->text(), "云川数码旗舰店");
    EXPECT_EQ(shop->strPlaceholderImage, "ZXKF_lianyingkefu_zaixian100");
    EXPECT_EQ(shop->labUnread->text(), "99+");
    EXPECT_EQ(shop->labUnread->frame().size.width, 28);
    // The call centre's row cannot be deleted in this list; the record panel, tested below, does
    // allow it.
    EXPECT_EQ(list->tableViewCanEditRowAtIndexPath(*list->sbTableView, NSIndexPath::indexPathForRow(0, 0)), false);
    EXPECT_EQ(list->tableViewCanEditRowAtIndexPath(*list->sbTableView, NSIndexPath::indexPathForRow(1, 0)), true);
    ASSERT_TRUE(UIDriver::deleteRow(list->sbTableView, NSIndexPath::indexPathForRow(1, 0)));
    EXPECT_EQ(list->maryDataSource.size(), 1u);
    // The false only looks the conversation up. With true the kit would create it again, and the
    // check could not tell that it was gone.
    EXPECT_EQ(kit->conversationForChatter(listShop, false), nullptr);
}

TEST_F(ChatListScreenTest, TheOfflineCallCentreOffersTheRobot)
{
    auto list = openList("2");
    // The offline state does not change the picture: it is the same as with state 1.
    EXPECT_EQ(cell(*list, 0)->strPlaceholderImage, "ZXKF_ziyingkefu_zaixian100");
    ASSERT_TRUE(UIDriver::selectRow(list->sbTableView, NSIndexPath::indexPathForRow(0, 0)));
    settle();
    auto alert = AlertPresenter::shared().topAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertMessage(), "人工客服已离线，可与朵朵客服咨询");
    EXPECT_EQ(top(), "TLFZXKFChatListVC");
    ASSERT_TRUE(AlertPresenter::shared().tapButton("确定"));
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(top(), "TLFZXKFRobotChatVC");
}

TEST_F(ChatListScreenTest, AnEmptyCallCentreAsksForTheConsultationTypeAndAShopOpensItsChat)
{
    auto list = openList("1");
    ASSERT_TRUE(UIDriver::selectRow(list->sbTableView, NSIndexPath::indexPathForRow(0, 0)));
    UIViewController::finishTransitionsInFlight();
    auto choice = std::dynamic_pointer_cast<TLFZXKFChatOperationTeamVC>(navigation->topViewController());
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->enumFromVC, 1u);
    EXPECT_EQ(choice->strPart, "2");
    navigation->popViewControllerAnimated(false);
    UIViewController::finishTransitionsInFlight();
    settle();

    // The shop has no messages either, but its row opens the chat at once; the consultation choice
    // is for the call centre.
    ASSERT_TRUE(UIDriver::selectRow(list->sbTableView, NSIndexPath::indexPathForRow(1, 0)));
    UIViewController::finishTransitionsInFlight();
    auto chat = std::dynamic_pointer_cast<TLFZXKFKeFuChatVC>(navigation->topViewController());
    ASSERT_TRUE(chat);
    // The shop id is the company's 80001, not the chatter 80001k.
    EXPECT_EQ(chat->strBbcShopId, "80001");
    EXPECT_EQ(chat->enumKufuStype, 2u);
    EXPECT_EQ(chat->enumFromVc, 8u);
    EXPECT_TRUE(chat->isOnline);
}

TEST_F(ChatListScreenTest, ALostConnectionShowsTheBannerUntilItComesBack)
{
    auto list = openList("1");
    // Here 1 means that the connection is lost and 0 that it is back. The test calls the callback
    // directly, without a real change of connection.
    list->didConnectionStateChanged(1);
    EXPECT_NE(UIDriver::findByText(list->view(), "当前网络连接失败"), nullptr);
    list->didConnectionStateChanged(0);
    window->layoutIfNeeded();
    EXPECT_EQ(UIDriver::findByText(list->view(), "当前网络连接失败"), nullptr);
}

// MARK: - The chat's record panel

TEST_F(ChatListScreenTest, TheRecordPanelSwitchesTheChatInPlaceAndItsOwnRowOnlyCloses)
{
    // The call centre has a message, so its row opens its chat rather than the consultation choice.
    auto note = ScriptedChatPeer::message(listCentre, listUser, IEMMessageBody::textBody("您好"));
    note->conversationChatter = listCentre;
    kit->insertMessageToDB(note);
    auto list = openList("1");
    navigation->popViewControllerAnimated(false);
    UIViewController::finishTransitionsInFlight();
    auto chat = std::make_shared<TLFZXKFKeFuChatVC>();
    chat->initWithChatter(listShop, false);
    chat->enumKufuStype = 2;
    chat->strBbcShopId = "80001";
    navigation->pushViewController(chat, false);
    UIViewController::finishTransitionsInFlight();
    // The table may be made some time after the push, so the test waits for it before it opens the
    // panel.
    ASSERT_TRUE(TestSupport::runUntil([&] { return chat->sbTableView != nullptr; }, 5));
    settle();

    // Opens the panel, moves the clock on by one second, lets the work settle and returns the
    // panel the chat holds now. The test reads it afresh after each opening instead of keeping the
    // old one.
    auto openPanel = [&] {
        chat->showRightKeFuList();
        Clock::advance(1);
        settle();
        return chat->vcChatListRight;
    };
    auto panel = openPanel();
    // viewChatList is a weak reference: it locks while the panel is shown and gives null once the
    // panel has closed.
    ASSERT_TRUE(panel && chat->viewChatList.lock());
    ASSERT_EQ(panel->maryDataSource.size(), 2u);
    EXPECT_EQ(panel->view()->frame().size.width, 98);
    auto row = std::dynamic_pointer_cast<TLFZXKFChatListRightCell>(
        panel->sbTableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(1, 0)));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->labName->text(), "云川数码旗舰店");
    EXPECT_EQ(UIDriver::findByText(row, "在吗"), nullptr);
    EXPECT_EQ(panel->tableViewCanEditRowAtIndexPath(*panel->sbTableView, NSIndexPath::indexPathForRow(0, 0)), true);

    // The open conversation's row only closes the panel.
    ASSERT_TRUE(UIDriver::selectRow(panel->sbTableView, NSIndexPath::indexPathForRow(1, 0)));
    Clock::advance(1);
    settle();
    EXPECT_EQ(chat->viewChatList.lock(), nullptr);
    EXPECT_EQ(chat->strChatter, listShop);

    panel = openPanel();
    ASSERT_TRUE(UIDriver::selectRow(panel->sbTableView, NSIndexPath::indexPathForRow(0, 0)));
    Clock::advance(1);
    settle();
    // The same chat object stays on top and takes over the other conversation: the chatter
    // changes, the kind goes from 2 to 0, and enumFromVc is 9, where a shop opened from the full
    // list got 8.
    EXPECT_EQ(navigation->topViewController(), chat);
    EXPECT_EQ(chat->strChatter, listCentre);
    EXPECT_EQ(chat->enumKufuStype, 0u);
    EXPECT_EQ(chat->enumFromVc, 9u);
    EXPECT_EQ(chat->viewChatList.lock(), nullptr);

    // Deleting the store's own row is allowed here; the hub puts it back at the next opening.
    panel = openPanel();
    ASSERT_TRUE(UIDriver::deleteRow(panel->sbTableView, NSIndexPath::indexPathForRow(0, 0)));
    EXPECT_EQ(panel->maryDataSource.size(), 1u);
    // The deleted row returns at an opening, not at once, so the panel is closed and opened again
    // before the check. The call centre is then back in first place.
    chat->dissMissRightKeFuList();
    Clock::advance(1);
    settle();
    panel = openPanel();
    EXPECT_EQ(panel->maryDataSource.front()->chatter, listCentre);
}

// MARK: - The settings

// The app whose window shows the toasts.
class SettingsAppDelegate final : public UIApplicationDelegate {
public:
    Ref<UIWindow> window() const override { return shownWindow; }
    // Filled in by SetUp, because this object is made with the fixture, before there is a window.
    Ref<UIWindow> shownWindow;
};

class ChatSettingsTest : public ChatListScreenTest {
protected:
    void SetUp() override
    {
        // The base comes first, as it makes the window that the app delegate hands out.
        ChatListScreenTest::SetUp();
        app->shownWindow = window;
        UIApplication::sharedApplication()->setDelegate(app);
    }
    void TearDown() override
    {
        UIApplication::sharedApplication()->setDelegate(nullptr);
        // The alert kind is stored in the user defaults, which can outlast a test, so it is
        // overwritten with null; otherwise a later test could find a switch already off.
        TLBTool::setNSUserDefaultsValue(Json(), warnKey());
        ChatListScreenTest::TearDown();
    }
    bool shows(const std::string& text)
    {
        // A toast can appear late and outside the screen's own view, so the whole window is
        // searched again and again until the text is found or the limit of 2 runs out.
        return TestSupport::runUntil([&] { return UIDriver::findByText(window, text) != nullptr; }, 2);
    }
    std::shared_ptr<SettingsAppDelegate> app { std::make_shared<SettingsAppDelegate>() };
    // The key ends in the profile id, so each user has an alert kind of their own.
    static std::string warnKey() { return "TLM_WarnType_ChatMessage_" + TLFUserInfo::shared()->profileID; }
    Ref<TLFZXKFChatSetVC> openSettings()
    {
        auto settings = std::make_shared<TLFZXKFChatSetVC>();
        navigation->pushViewController(settings, false);
        UIViewController::finishTransitionsInFlight();
        settle();
        return settings;
    }
    static Ref<TLCSwitch> rowSwitch(TLFZXKFChatSetVC& settings, long row)
    {
        auto cell = settings.sbTableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(row, 1));
        return cell ? std::dynamic_pointer_cast<TLCSwitch>(cell->accessoryView()) : nullptr;
    }
    static void flip(TLCSwitch& control, bool on)
    {
        control.setIsOn(on);
        // Setting the value in code is not a user's action, so the event is sent by hand; it
        // follows the new value, which a handler can then read from the switch.
        control.sendActionsForControlEvents(UIControlEvents::ValueChanged);
    }
    // Asks for the clean-up of the row and confirms it.
    void clear(TLFZXKFChatSetVC& settings, long row, const std::string& message)
    {
        ASSERT_TRUE(UIDriver::selectRow(settings.sbTableView, NSIndexPath::indexPathForRow(row, 2)));
        settle();
        // Checking the question before confirming catches a tap on the wrong row. A failed
        // assertion ends just this helper, not the test that called it.
        ASSERT_NE(UIDriver::findByText(settings.view(), message), nullptr);
        ASSERT_TRUE(UIDriver::tapText(settings.view(), "确定"));
        settle();
    }
};

TEST_F(ChatSettingsTest, TheSwitchesStartOnAndStoreTheAlertKind)
{
    auto settings = openSettings();
    auto sound = rowSwitch(*settings, 0);
    auto shake = rowSwitch(*settings, 1);
    ASSERT_TRUE(sound && shake);
    EXPECT_TRUE(sound->isOn() && shake->isOn());
    flip(*sound, false);
    // One number covers both switches: shake alone gives 2, neither gives 3 and sound alone gives
    // 1.
    EXPECT_EQ(TLFZXKFEMRegistUtil::getChatMessageWarnType(), 2u);
    flip(*shake, false);
    EXPECT_EQ(TLFZXKFEMRegistUtil::getChatMessageWarnType(), 3u);
    flip(*sound, true);
    EXPECT_EQ(TLFZXKFEMRegistUtil::getChatMessageWarnType(), 1u);
    // The notification row only tells (the test device has not allowed notifications): a tap there asks nothing.
    EXPECT_NE(UIDriver::findByText(settings->view(), "已关闭"), nullptr);
    ASSERT_TRUE(UIDriver::selectRow(settings->sbTableView, NSIndexPath::indexPathForRow(0, 0)));
    EXPECT_EQ(settings->viewClearAlert, nullptr);
}

TEST_F(ChatSettingsTest, EmptyingTheListKeepsTheCallCentreAndEveryMessage)
{
    auto message = ScriptedChatPeer::message(listShop, listUser, IEMMessageBody::textBody("在吗"));
    message->conversationChatter = listShop;
    kit->insertMessageToDB(message);
    // The call centre gets a conversation of its own, so that its survival can be checked.
    kit->conversationForChatter(listCentre, true);
    auto settings = openSettings();
    clear(*settings, 0, "清空客服列表，聊天记录依然保留，确定清空？");
    EXPECT_TRUE(shows("清空完成"));
    EXPECT_EQ(kit->conversationForChatter(listShop, false), nullptr);
    EXPECT_NE(kit->conversationForChatter(listCentre, false), nullptr);
    // The conversation is created anew and still finds its old message, so emptying the list
    // removed the entry and left the message in the store. The limit of 10 leaves room for a
    // duplicate to show.
    EXPECT_EQ(kit->conversationForChatter(listShop, true)->loadNumbersOfMessages(10, std::numeric_limits<long long>::max()).size(),
        1u);
}

TEST_F(ChatSettingsTest, AFailedCleanUpSaysSo)
{
    kit->conversationForChatter(listShop, true);
    // Another connection holds the message store, so the deletion cannot run.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((Sandbox::libraryPath() + "/EaseMob/" + listUser + "/chat.sqlite3").c_str(), &other),
        SQLITE_OK);
    // The exclusive transaction takes the lock at once and keeps it, so the kit's own connection
    // cannot write while the screen tries to delete.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    auto settings = openSettings();
    clear(*settings, 1, "确定清空本地所有聊天记录？");
    EXPECT_TRUE(shows("清空失败"));
    // The lock is given up before TearDown resets the kit.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

}
