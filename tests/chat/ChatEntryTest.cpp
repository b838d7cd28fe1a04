/*
 * Exercises the ways into the customer service chat: entry objects bound to a screen, the same
 * objects made by name through the class registry, and the button widget of the goods pages. A
 * fake server answers the state request, the reply decides whether the service is open and online,
 * and a tap then opens a screen, shows a message or does nothing. The fixtures build on each
 * other: the first supplies the server, the second a logged-in chat account and a navigation
 * stack, the third helpers for the widget. The reply has to be set before an entry or widget is
 * made, because setting one up sends the request.
 */
#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/chat/core/TLFZXKFEMRegistUtil.h"
#include "src/chat/core/TLFZXKFGetKeFuStateRequest.h"
#include "src/chat/core/TLFZXKFJumpMethod.h"
#include "src/chat/core/TLFZXKFKeFuChatVC.h"
#include "src/chat/screens/TLFZXKFChatOperationTeamVC.h"
#include "src/chat/screens/TLFZXKFNumTitleView.h"
#include "src/hybrid/bus/TLPluginManager.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/NSRunLoop.h"
#include "platform/kits/EMConversation.h"
#include "platform/kits/EaseMob.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/ScriptedChatPeer.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace chatEntryTests {

// An app whose current tab the test chooses; the chat asks for it over the plug-in bus.
class TabAppDelegate final : public NSObject, public UIApplicationDelegate {
    TULO_OBJECT(TabAppDelegate, NSObject)
public:
    Ref<UIWindow> window() const override { return shownWindow; }
    Ref<UIWindow> shownWindow;
    // The answer to getCurNavControllerIndex. The test of the account centre widget changes it
    // between taps.
    long long tabIndex { 0 };
};

}

// Makes both methods callable by their selector text. The first hands its three arguments on to
// the plug-in manager, and the second answers with the tab index the test has set.
TULO_REGISTER_CLASS(chatEntryTests::TabAppDelegate,
    TULO_METHOD("synHandleMethodBackPluginName:MethodName:paramAray:",
        [](chatEntryTests::TabAppDelegate&, const Values& arguments) {
            return TLPluginManager::singleManager()->synHandleMethodBackPluginName(
                arguments.at(0), arguments.at(1), arguments.at(2));
        }),
    TULO_METHOD("getCurNavControllerIndex",
        [](chatEntryTests::TabAppDelegate& self, const Values&) { return Value(self.tabIndex); }))

namespace {

// Answers only with the test's window. It registers no methods by name, so a test that depends on
// the current tab has to install TabAppDelegate instead.
class EntryAppDelegate final : public UIApplicationDelegate {
public:
    explicit EntryAppDelegate(Ref<UIWindow> window)
        : _window(std::move(window))
    {
    }
    Ref<UIWindow> window() const override { return _window; }

private:
    Ref<UIWindow> _window;
};

class ChatEntryTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(backEnd.start());
        // The address is known only once the server runs, and it must be in place before the first
        // request is built. The final 1 replaces a value that is already set.
        setenv("TULO_MOBILE_HOST", backEnd.baseURL().c_str(), 1);
    }
    void TearDown() override
    {
        backEnd.stop();
        // The variable goes before the bundle is reset, so settings read afterwards do not pick up
        // the address of the stopped server.
        unsetenv("TULO_MOBILE_HOST");
        NSBundle::resetForTesting();
    }

    // Sets the answer for the state requests that follow. A further call replaces it, which the
    // table tests rely on for each row.
    void replyState(const Json& body)
    {
        backEnd.route("POST", "/mobile/profile/ocs/csState.jsp", FakeReply { .body = body.dump() });
    }

    // A screen-form entry for the kind; waits for its online block.
    std::pair<Ref<TLFZXKFJumpMethod>, std::optional<std::pair<bool, bool>>> entryOfKind(const std::string& kind)
    {
        auto entry = std::make_shared<TLFZXKFJumpMethod>();
        // An empty optional means that no answer came, which differs from the answer false and
        // false. Callers check it before reading the pair.
        std::optional<std::pair<bool, bool>> heard;
        entry->initWithMessageFromVC(screen, 1, "店铺:小店", kind, "88",
            [&heard](bool isOnline, bool isOpen) { heard = std::make_pair(isOnline, isOpen); });
        NSRunLoop::mainRunLoop().runUntil([&] { return heard.has_value(); }, 5);
        return { entry, heard };
    }

    FakeBackEnd backEnd;
    Ref<SBViewController> screen = std::make_shared<SBViewController>();
};

// Builds a reply with one state entry. The company type stays 3 even where a test asks for another
// kind, so replies differ only in the switch and the state.
Json stateReply(const char* ocsSwitch, const char* state)
{
    return { { "isSuccess", "Y" }, { "ocsSwitch", ocsSwitch },
        { "ocsStateList",
            Json::array({ { { "ocsStateID", "80001a" }, { "ocsState", state }, { "companyType", "3" } } }) } };
}

TEST_F(ChatEntryTest, TheOnlineBlockFollowsTheStateTable)
{
    struct Case {
        const char* kind;
        Json reply;
        bool online, open;
    };
    // With the switch on, state 1 means online and open. State 2 means open but not online for
    // kinds 2 and 3, yet both for kind 1. State 3, a switch that is off and a failed reply give
    // neither. An empty list leaves kind 3 open but not online.
    const Case cases[] = {
        { "1", stateReply("Y", "1"), true, true },
        { "1", stateReply("Y", "2"), true, true }, // the call centre counts whenever the service is on
        { "1", stateReply("Y", "3"), false, false },
        { "1", stateReply("N", "1"), false, false },
        { "2", stateReply("Y", "1"), true, true },
        { "2", stateReply("Y", "2"), false, true },
        { "3", stateReply("Y", "1"), true, true },
        { "3", stateReply("Y", "2"), false, true },
        { "3", stateReply("Y", "3"), false, false },
        { "3", stateReply("N", "1"), false, false },
        { "3", { { "isSuccess", "Y" }, { "ocsSwitch", "Y" }, { "ocsStateList", Json::array() } }, false, true },
        { "3", { { "isSuccess", "N" }, { "failReason", "忙" } }, false, false },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.kind) + " " + row.reply.dump());
        replyState(row.reply);
        auto [entry, heard] = entryOfKind(row.kind);
        ASSERT_TRUE(heard);
        EXPECT_EQ(heard->first, row.online);
        EXPECT_EQ(heard->second, row.open);
    }
}

TEST_F(ChatEntryTest, TheAccountCentreReportsUnreadAtSetUpAndAfterTheReply)
{
    replyState(stateReply("Y", "2"));
    auto entry = std::make_shared<TLFZXKFJumpMethod>();
    std::vector<bool> switches;
    entry->initWithMessageVC(
        screen, 0, "消息中心", [&switches](long long, bool isOpen) { switches.push_back(isOpen); });
    // The first call comes from the set-up, before the state is known, and so says false. The
    // second follows the reply and says true, since state 2 still counts as open.
    NSRunLoop::mainRunLoop().runUntil([&] { return switches.size() == 2; }, 5);
    EXPECT_EQ(switches, (std::vector<bool> { false, true }));
    // No kind was passed in; the entry settles on 1 by itself.
    EXPECT_EQ(entry->strGoodsType, "1");
}

TEST_F(ChatEntryTest, AnOfflineShopOpensNothing)
{
    // For kind 3 this state means open but not online, the case in which a tap must lead nowhere.
    replyState(stateReply("Y", "2"));
    auto [entry, heard] = entryOfKind("3");
    ASSERT_TRUE(heard);
    entry->gotoNextVC();
    EXPECT_FALSE(entry->isOnline());
    EXPECT_EQ(screen->navigationController(), nullptr);
}

TEST_F(ChatEntryTest, ThePlugInMakesEntryObjectsWithTheCallersValues)
{
    replyState(stateReply("Y", "1"));
    std::optional<std::string> heard;
    // Callers over the registry receive wrapped values, so both flags are read as JSON and joined
    // into one text: online first, then open.
    Value::Callback state = [&heard](const Values& arguments) {
        heard = arguments.at(0).json()->dump() + " " + arguments.at(1).json()->dump();
        return Value();
    };
    // The arguments are matched to the parts of the selector by position, so their order has to
    // follow it: screen, source type, page name, kind, shop id, block.
    auto made = ClassRegistry::shared().perform("TLFZXKFPodManager",
        "getJumpMethodClassFromVC:fromVCType:pageName:strGoodsType:strBbcShopId:blockGetIsOnline:",
        { Value(screen), Value(1LL), Value("店铺:小店"), Value("3"), Value("88"), Value(state) });
    auto entry = made.objectAs<TLFZXKFJumpMethod>();
    ASSERT_TRUE(entry);
    NSRunLoop::mainRunLoop().runUntil([&] { return heard.has_value(); }, 5);
    EXPECT_EQ(heard.value_or(""), "true true");
    EXPECT_EQ(entry->enumFromVCType, 1u);
    EXPECT_EQ(entry->strPageName, "店铺:小店");
    EXPECT_EQ(entry->strBbcShopId, "88");
    // The entry refers to its screen weakly. The fixture owns the screen, so lock still yields it
    // here.
    EXPECT_EQ(entry->viewController.lock(), screen);
}

// An entry on a screen of a navigation stack in a window, with the chat account logged in unless said otherwise.
class ChatEntryRoadTest : public ChatEntryTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, because its server and host variable must be in place before
        // an entry asks for a state.
        ChatEntryTest::SetUp();
        Clock::useManual(1797560400.0);
        kit = EaseMob::sharedInstance();
        kit->resetForTesting();
        kit->setPeer(peer);
        TLFZXKFEMRegistUtil::resetForTesting();
        // Profile 9 and the kit login as 9u below name the same user, so entries find the
        // shopper's own chat account logged in.
        TLFUserInfo::shared()->profileID = "9";
        TLFUserInfo::shared()->baseInfo = TLFBaseUserInfo::shared();
        // The store login and the chat login are separate states. Both are given here, so a test
        // can take away just one of them.
        TLFBaseUserInfo::shared()->isLogined = true;
        bool isDone = false;
        kit->asyncLoginWithUsername(
            "9u", TLFZXKFEMRegistUtil::chatPassword(), [&](const Json&, const auto&) { isDone = true; });
        ASSERT_TRUE(TestSupport::runUntil([&] { return isDone; }));
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(screen);
        window->setRootViewController(navigation);
        UIApplication::sharedApplication()->setDelegate(std::make_shared<EntryAppDelegate>(window));
    }
    void TearDown() override
    {
        UIViewController::finishTransitionsInFlight();
        navigation.reset();
        window->setHidden(true);
        // The delegate holds the window strongly, so it is taken off the shared application and
        // does not carry this test's window into the next one.
        UIApplication::sharedApplication()->setDelegate(nullptr);
        kit->resetForTesting();
        TLFZXKFEMRegistUtil::resetForTesting();
        TLFUserInfo::shared()->profileID.clear();
        TLFBaseUserInfo::shared()->isLogined = false;
        ChatEntryTest::TearDown();
    }
    // Waits for the online block but ignores its flags, since these tests look at what a tap does.
    // The entry comes back with the reply already handled, ready for gotoNextVC.
    Ref<TLFZXKFJumpMethod> entry(const std::string& kind, unsigned long fromType)
    {
        auto made = std::make_shared<TLFZXKFJumpMethod>();
        bool heard = false;
        made->initWithMessageFromVC(
            screen, fromType, "店铺:小店", kind, "80001", [&heard](bool, bool) { heard = true; });
        NSRunLoop::mainRunLoop().runUntil([&] { return heard; }, 5);
        return made;
    }
    // Gives the class name of the top screen. Transitions are finished and the loop is turned
    // several times first, so a screen pushed by queued work is seen as well.
    std::string top()
    {
        UIViewController::finishTransitionsInFlight();
        for (int spin = 0; spin < 6; ++spin)
            NSRunLoop::mainRunLoop().runOnce();
        return navigation->topViewController()->className();
    }
    // Posts the hub's notification directly, so a test chooses the result without a real login.
    // The turn of the loop lets waiting entries react before the caller checks.
    void loginFinished(bool isSuccess)
    {
        NSNotificationCenter::defaultCenter().postNotificationName(
            TLFZXKFEMRegistUtil::loginFinishNotification, nullptr, Json { { "isSuccess", isSuccess } });
        NSRunLoop::mainRunLoop().runOnce();
    }

    std::shared_ptr<ScriptedChatPeer> peer { std::make_shared<ScriptedChatPeer>(TLFZXKFEMRegistUtil::chatPassword()) };
    Ref<EaseMob> kit;
    Ref<UIWindow> window;
    Ref<SBNavigationController> navigation;
};

TEST_F(ChatEntryRoadTest, AShopChatKeepsTheConversationsOtherKeys)
{
    replyState(stateReply("Y", "1"));
    auto conversation = kit->conversationForChatter("80001a", true);
    // The key custom means nothing to the entry and has to survive the update, which shows that
    // opening the chat merges into the stored values instead of replacing them.
    conversation->setExt({ { "companyID", "old" }, { "custom", "keep" } });
    // The operatorID in this message is expected in the conversation's own values after the tap.
    // It was not there before, so it can only come from the latest message.
    auto latest = ScriptedChatPeer::message("80001a", "9u", IEMMessageBody::textBody("在"), { { "operatorID", "77" } });
    latest->conversationChatter = "80001a";
    kit->insertMessageToDB(latest);
    auto shop = entry("3", 1);
    shop->gotoNextVC();
    EXPECT_EQ(top(), "TLFZXKFKeFuChatVC");
    auto ext = conversation->ext();
    EXPECT_EQ(ext.value("custom", ""), "keep");
    EXPECT_EQ(ext.value("operatorID", ""), "77");
    // The type matches the kind the entry was made with.
    EXPECT_EQ(ext.value("operatorType", ""), "3");
}

TEST_F(ChatEntryRoadTest, ALoggedOutShopperGetsTheChatOnceTheChatAccountIsIn)
{
    replyState(stateReply("Y", "1"));
    auto shop = entry("3", 1);
    TLFBaseUserInfo::shared()->isLogined = false;
    shop->gotoNextVC();
    // Nothing is pushed yet: the tap is remembered until the login result arrives.
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
    // The store login ends: the chat opens without a second tap.
    TLFBaseUserInfo::shared()->isLogined = true;
    loginFinished(true);
    EXPECT_EQ(top(), "TLFZXKFKeFuChatVC");

    navigation->popToRootViewControllerAnimated(false);
    TLFBaseUserInfo::shared()->isLogined = false;
    shop->gotoNextVC();
    // Cancelling drops the remembered tap, so the same success notice that opened the chat above
    // now opens nothing.
    shop->tldOp_noLoginAndCancel();
    loginFinished(true);
    EXPECT_EQ(navigation->viewControllers().size(), 1u);

    // The shopper is still logged out, so this tap waits again. A failed login ends the wait with
    // a message and leaves the stack alone.
    shop->gotoNextVC();
    loginFinished(false);
    EXPECT_TRUE(TestSupport::runUntil([&] { return UIDriver::findByText(window, "客服登录失败") != nullptr; }, 2));
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

TEST_F(ChatEntryRoadTest, AnOfflineCallCentreOffersTheRobot)
{
    replyState(stateReply("Y", "2"));
    auto centre = entry("1", 2);
    // The state table reports kind 1 as online in state 2, yet the tap does not open a chat with
    // staff. It asks first, and the robot opens once the shopper confirms.
    centre->gotoNextVC();
    auto alert = AlertPresenter::shared().topAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertMessage(), "人工客服已离线，可与朵朵客服咨询");
    ASSERT_TRUE(AlertPresenter::shared().tapButton("确定"));
    EXPECT_EQ(top(), "TLFZXKFRobotChatVC");
}

TEST_F(ChatEntryRoadTest, TheAccountCentreChoosesBetweenTheListAndTheConsultationTypes)
{
    // The list is created by its registered name, so replacing the class puts a plain screen in
    // its place. A pushed screen that is not the choice of consultation types then stands for the
    // list, and the real list need not run.
    ClassInfo list;
    list.name = "TLFZXKFChatListVC";
    list.superclassName = "SBViewController";
    list.factory = [] { return std::make_shared<SBViewController>(); };
    ClassRegistry::shared().replaceForTesting(list);
    replyState(stateReply("Y", "1"));
    auto open = [&] {
        auto centre = std::make_shared<TLFZXKFJumpMethod>();
        bool heard = false;
        // The set-up reports false before the reply arrives, so heard turns true only when a
        // report says open. Waiting for just the first call would tap too early.
        centre->initWithMessageVC(screen, 0, "我的途洛", [&heard](long long, bool isOpen) { heard = heard || isOpen; });
        NSRunLoop::mainRunLoop().runUntil([&] { return heard; }, 5);
        centre->gotoNextVC();
        // Index 1 is the screen pushed above the root, or null if the tap opened nothing. The
        // stack is taken back to the root afterwards, so open can be called again.
        auto pushed = navigation->viewControllers().size() > 1 ? navigation->viewControllers()[1] : nullptr;
        navigation->popToRootViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
        return pushed;
    };
    // Only the call centre, no message: the consultation types, the partial list.
    auto choice = std::dynamic_pointer_cast<TLFZXKFChatOperationTeamVC>(open());
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->strPart, "2");
    // The robot's conversation beside it changes nothing; a third conversation brings the list.
    kit->conversationForChatter("vedavevar", true);
    EXPECT_TRUE(std::dynamic_pointer_cast<TLFZXKFChatOperationTeamVC>(open()));
    kit->conversationForChatter("80001k", true);
    auto third = open();
    ASSERT_TRUE(third);
    EXPECT_FALSE(std::dynamic_pointer_cast<TLFZXKFChatOperationTeamVC>(third));
    // Both conversations are removed, so the next result depends on the message alone.
    kit->removeConversationsByChatters({ "80001k", "vedavevar" }, true, false);
    // A message in the call centre's conversation brings the list too.
    auto message = ScriptedChatPeer::message("zoridireza3", "9u", IEMMessageBody::textBody("您好"));
    // Files the message under the sender's conversation, which is the one the choice depends on.
    message->conversationChatter = "zoridireza3";
    kit->insertMessageToDB(message);
    third = open();
    ASSERT_TRUE(third);
    EXPECT_FALSE(std::dynamic_pointer_cast<TLFZXKFChatOperationTeamVC>(third));
}

// MARK: - The goods pages' widget

Json widgetState(const char* state, const char* companyType)
{
    return { { "isSuccess", "Y" }, { "ocsSwitch", "Y" },
        { "ocsStateList",
            Json::array({ { { "ocsStateID", "5521b" }, { "ocsState", state }, { "companyType", companyType },
                { "companyId", "5521" }, { "companyName", "云川供应" } } }) } };
}

class ChatWidgetTest : public ChatEntryRoadTest {
protected:
    Ref<TLFZXKFNumTitleView> widget(unsigned long type, const std::string& goodsType, const Json& goods = nullptr)
    {
        auto made = std::make_shared<TLFZXKFNumTitleView>();
        made->initWithRightbouds(50, type, "商品:普通商品:T恤", goodsType, "1_2_3_4_11", "", goods);
        screen->view()->addSubview(made);
        // An enabled button or a hidden widget means that the reply was handled. The button itself
        // is enabled for an offline service too, so that a tap can explain the state; isBtnEnabled
        // tells the two apart.
        EXPECT_TRUE(TestSupport::runUntil([&] { return made->btnState->isEnabled() || made->isHidden(); }, 5));
        settle();
        return made;
    }
    void settle()
    {
        TestSupport::settleNetwork();
        for (int spin = 0; spin < 6; ++spin)
            NSRunLoop::mainRunLoop().runOnce();
    }
    // Ends only the chat login and leaves the store login as it is, so the next tap has to log the
    // chat account in before a screen can open.
    void logOffChat()
    {
        bool isDone = false;
        kit->asyncLogoffWithUnbindDeviceToken(false, [&](const Json&, const auto&) { isDone = true; });
        ASSERT_TRUE(TestSupport::runUntil([&] { return isDone; }));
        // Registered already: the next login goes straight to the kit.
        TLFZXKFEMRegistUtil::shareTLFZXKFEMRegistUtil()->saveRegestUserID();
    }
    // An empty text stands for a button without a picture.
    static std::string buttonImage(TLFZXKFNumTitleView& view)
    {
        auto image = view.btnState->imageForState(UIControlState::Normal);
        return image ? image->name() : "";
    }
    // Messages may appear a little after the tap, so the window is searched repeatedly for up to
    // two seconds.
    bool shows(const std::string& text)
    {
        return TestSupport::runUntil([&] { return UIDriver::findByText(window, text) != nullptr; }, 2);
    }
};

TEST_F(ChatWidgetTest, TheStateRequestAsksForTheServiceAndTakesTheKindTheReplyNames)
{
    struct Case {
        unsigned long type;
        const char* goodsType;
        const char* replyType;
        // asked is the company type sent in the request; kept and kind are what the widget holds
        // after the reply.
        const char* asked;
        const char* kept;
        unsigned long kind;
    };
    // A goods page with kind 1 asks for 2, and the reply's 1 settles it at 1. With kind 3, or 2 on
    // a group buy, the reply's type is ignored: 3 stays 3 although the reply says 2. A flash sale
    // with kind 1 asks for 1 and takes over the 3 it receives.
    const Case cases[] = {
        { TLFZXKFNumTitleView::goodsPageType, "1", "1", "2", "1", 1 },
        { TLFZXKFNumTitleView::goodsPageType, "3", "2", "3", "3", 3 },
        { TLFZXKFNumTitleView::groupBuyType, "2", "3", "2", "2", 2 },
        { TLFZXKFNumTitleView::flashSaleType, "1", "3", "1", "3", 3 },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::to_string(row.type) + " " + row.goodsType);
        replyState(widgetState("1", row.replyType));
        auto made = widget(row.type, row.goodsType);
        ASSERT_TRUE(made->reqKeFuState);
        const auto& asked = made->reqKeFuState->aryDic.at(0);
        EXPECT_EQ(asked.value("companyType", ""), row.asked);
        EXPECT_EQ(asked.value("pinJie", ""), "1_2_3_4_11");
        EXPECT_EQ(asked.value("matchingType", ""), "Y");
        EXPECT_EQ(made->strGoodsType, row.kept);
        EXPECT_EQ(made->enumKeFuGoodsType, row.kind);
    }
}

TEST_F(ChatWidgetTest, TheReplyShowsOrHidesTheButtonAndChoosesItsPicture)
{
    struct Case {
        const char* name;
        const char* goodsType;
        Json reply;
        bool hidden, enabled;
    };
    // State 3, a switch that is off and a failed reply hide the widget. An empty list keeps it
    // visible: kind 2 then looks offline, while kind 1, the call centre, looks online.
    const Case cases[] = {
        { "online", "2", widgetState("1", "2"), false, true },
        { "offline", "2", widgetState("2", "2"), false, false },
        { "other state", "2", widgetState("3", "2"), true, false },
        { "switched off", "2", stateReply("N", "1"), true, false },
        { "no states", "2", { { "isSuccess", "Y" }, { "ocsSwitch", "Y" }, { "ocsStateList", Json::array() } }, false,
            false },
        { "no states, call centre", "1",
            { { "isSuccess", "Y" }, { "ocsSwitch", "Y" }, { "ocsStateList", Json::array() } }, false, true },
        { "failed", "2", { { "isSuccess", "N" } }, true, false },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        replyState(row.reply);
        auto made = widget(TLFZXKFNumTitleView::groupBuyType, row.goodsType);
        EXPECT_EQ(made->isHidden(), row.hidden);
        // Without a visible button the picture does not matter, so a hidden row ends here.
        if (row.hidden)
            continue;
        EXPECT_EQ(made->isBtnEnabled, row.enabled);
        EXPECT_EQ(buttonImage(*made), row.enabled ? "kefu_xiangqingye-min" : "ZXKF_kefu_xiangqingyelixianFoot");
    }
}

TEST_F(ChatWidgetTest, AnOfflineSupplierToastsAndAnOfflineCallCentreOffersTheRobot)
{
    replyState(widgetState("2", "2"));
    // The button looks offline but still takes the tap, which is answered with a message and no
    // new screen.
    widget(TLFZXKFNumTitleView::groupBuyType, "2")->btnState->sendActionsForControlEvents(
        UIControlEvents::TouchUpInside);
    EXPECT_TRUE(shows("客服已离线"));
    EXPECT_EQ(navigation->viewControllers().size(), 1u);

    // With no state listed the call centre's button looks online, as in the table above, but the
    // tap still leads to the question about the robot.
    replyState({ { "isSuccess", "Y" }, { "ocsSwitch", "Y" }, { "ocsStateList", Json::array() } });
    widget(TLFZXKFNumTitleView::flashSaleType, "1")->btnState->sendActionsForControlEvents(
        UIControlEvents::TouchUpInside);
    auto alert = AlertPresenter::shared().topAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertMessage(), "人工客服已离线，可与朵朵客服咨询");
    ASSERT_TRUE(AlertPresenter::shared().tapButton("确定"));
    EXPECT_EQ(top(), "TLFZXKFRobotChatVC");
}

TEST_F(ChatWidgetTest, AnOnlineSupplierOpensItsChatWithTheGoods)
{
    replyState(widgetState("1", "2"));
    // The widget starts with kind 1 and the reply names type 2, so the chat opens as the
    // supplier's. The null share address checks that a null field is accepted.
    auto made = widget(TLFZXKFNumTitleView::goodsPageType, "1",
        { { "goodsId", "P1" }, { "skuName", "T恤" }, { "skuPrice", "99.00" }, { "goodsShareUrl", nullptr } });
    // The goods are stored under other keys: skuName becomes goodsName and skuPrice becomes
    // goodsPrice. The missing picture and the null address both become empty text, and goodsId is
    // not carried over.
    EXPECT_EQ(made->dicGoodsInfo,
        (Json { { "goodsImage", "" }, { "goodsName", "T恤" }, { "goodsPrice", "99.00" }, { "goodsShareUrl", "" } }));
    made->btnState->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_EQ(top(), "TLFZXKFKeFuChatVC");
    auto chat = std::dynamic_pointer_cast<TLFZXKFKeFuChatVC>(navigation->topViewController());
    EXPECT_EQ(chat->strChatter, "5521b");
    EXPECT_EQ(chat->enumKufuStype, 1u);
    EXPECT_EQ(chat->enumFromVc, 4u);
    // The goods data gains the chatter, so it names the conversation it belongs to.
    EXPECT_EQ(chat->dicGoodsData.value("conversationChatter", ""), "5521b");
    auto ext = kit->conversationForChatter("5521b", false)->ext();
    // Compared as a whole, so an additional key would fail. The reply's companyId is stored as
    // companyID, and operatorType is the type from the reply, not the kind the widget started
    // with.
    EXPECT_EQ(ext, (Json { { "companyID", "5521" }, { "companyName", "云川供应" }, { "operatorType", "2" } }));
}

TEST_F(ChatWidgetTest, TapsDuringTheChatLoginOpenOneScreen)
{
    replyState(widgetState("1", "1"));
    auto made = widget(TLFZXKFNumTitleView::flashSaleType, "1");
    // The chat is logged off only after the widget has handled its reply, so the tap finds a ready
    // button but no chat login.
    logOffChat();
    made->btnState->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    // The second tap comes before the loop turns, while the login from the first is still running.
    // The stack must end with the root and one screen, not two.
    made->btnState->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    ASSERT_TRUE(TestSupport::runUntil([&] { return navigation->viewControllers().size() > 1; }, 5));
    settle();
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->viewControllers().size(), 2u);
    EXPECT_EQ(top(), "TLFZXKFChatOperationTeamVC");

    navigation->popToRootViewControllerAnimated(false);
    logOffChat();
    made->btnState->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    // The failure is posted directly after the tap, before the login it started can finish.
    loginFinished(false);
    EXPECT_TRUE(shows("客服登录失败"));
    // Leaves time for that login to end. Its success must not open a screen once the failure has
    // been shown.
    settle();
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

TEST_F(ChatWidgetTest, TheAccountCentreEntryOpensAfterItsLoginOnlyOnTheAccountTab)
{
    // This delegate takes the place of the fixture's, because the widget asks for the current tab
    // through methods called by name. The plug-ins are registered below so that the question finds
    // its way back to this object.
    auto app = std::make_shared<chatEntryTests::TabAppDelegate>();
    app->shownWindow = window;
    UIApplication::sharedApplication()->setDelegate(app);
    TLPluginManager::singleManager()->registerPlugins();
    replyState(widgetState("1", "1"));
    auto made = widget(TLFZXKFNumTitleView::accountCentreType, "1");
    // Tab 2 comes first because it must leave the root alone on the stack. Tab 4 then adds one
    // screen, which is not popped, so the reverse order would spoil the count for tab 2.
    for (long long tab : { 2LL, 4LL }) {
        SCOPED_TRACE(tab);
        app->tabIndex = tab;
        logOffChat();
        made->btnState->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
        // Waits for the login and not for a new screen, since on tab 2 none will come; settle then
        // gives a push the time to happen.
        ASSERT_TRUE(TestSupport::runUntil([&] { return kit->isLoggedIn(); }, 5));
        settle();
        EXPECT_EQ(navigation->viewControllers().size(), tab == 4 ? 2u : 1u);
    }
    TLPluginManager::resetForTesting();
}

TEST_F(ChatWidgetTest, TheChatTitleIsCutAndItsDotFollows)
{
    auto title = std::make_shared<TLFZXKFNumTitleView>();
    title->initWithRightbouds(0, TLFZXKFNumTitleView::chatTitleType, "在线客服", "", "", "", nullptr);
    // The widest a title may get. On a screen 375 wide the limit is 199: the label is cut to 199,
    // the dot starts at 209 and the whole view is 215 wide.
    double limit = UIScreen::mainScreen()->bounds().size.width - 176;
    title->setImgvIsOnline(false, std::string(80, 'W'));
    EXPECT_EQ(title->labTitle->frame().size.width, limit);
    EXPECT_EQ(title->imgvTitle->frame().origin.x, limit + 10);
    EXPECT_EQ(title->frame().size.width, limit + 16);
    // The same view gets a short title, so the width from the earlier cut must not stick.
    title->setImgvIsOnline(true, "途洛客服");
    EXPECT_LT(title->labTitle->frame().size.width, limit);
    EXPECT_TRUE(title->isOnline);
}
}
