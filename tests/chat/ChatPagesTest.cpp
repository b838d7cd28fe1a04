/*
 * Drives the chat's side screens in a real window against a local HTTP server and a scripted chat
 * peer: the message form, the skill group list, the web page and the robot chat. SetUp points the
 * app's addresses at the server, logs the kit in and shows an empty root screen in a navigation
 * controller. A test then sets the routes it needs, pushes a screen and waits with settle() or
 * runUntil(), because replies arrive through background blocks and the main run loop. Routes must
 * be set before the step that sends the request.
 */
#include "src/account/TLFUserInfo.h"
#include "src/chat/core/TLFZXKFEMRegistUtil.h"
#include "src/chat/core/TLFZXKFRobotChatVC.h"
#include "src/chat/screens/MessageModel.h"
#include "src/chat/screens/TLFZXKFChatLiuYanVC.h"
#include "src/chat/screens/TLFZXKFChatOperationTeamVC.h"
#include "src/chat/screens/TLFZXKFWebViewVC.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLBTextView.h"

#include "platform/core/Clock.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSRunLoop.h"
#include "platform/kits/EMConversation.h"
#include "platform/kits/EaseMob.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/ScriptedChatPeer.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"
#include "platform/web/UIWebView.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Gives the application the test's window through its delegate. The window is fixed at
// construction, so SetUp makes the delegate after the window exists.
class PagesAppDelegate final : public UIApplicationDelegate {
public:
    explicit PagesAppDelegate(Ref<UIWindow> window)
        : _window(std::move(window))
    {
    }
    Ref<UIWindow> window() const override { return _window; }

private:
    Ref<UIWindow> _window;
};

class ChatPagesTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The clock stands still from here on, and time passes only when a test advances it.
        Clock::useManual(1797560400.0);
        ASSERT_TRUE(backEnd.start());
        // The address is read after the start and goes into two places, the environment for the
        // mobile host and the bundle setting for the chat web pages, so that both kinds of request
        // reach the same fake server.
        setenv("TULO_MOBILE_HOST", backEnd.baseURL().c_str(), 1);
        NSBundle::mainBundle()->setSettingForTesting("TLFZXKFDefaultUrl.chatWeb.production", backEnd.baseURL());
        kit = EaseMob::sharedInstance();
        kit->resetForTesting();
        kit->setPeer(peer);
        TLFZXKFEMRegistUtil::resetForTesting();
        // The profile id belongs to the chat name used below: "9" here and "9u" for the login.
        TLFUserInfo::shared()->profileID = "9";
        bool isDone = false;
        kit->asyncLoginWithUsername(
            "9u", TLFZXKFEMRegistUtil::chatPassword(), [&](const Json&, const auto&) { isDone = true; });
        ASSERT_TRUE(TestSupport::runUntil([&] { return isDone; }));
        // Set only after the kit's login has finished, so the flag and the kit agree when the
        // first screen opens.
        TLFZXKFEMRegistUtil::shareTLFZXKFEMRegistUtil()->setIsLogin(true);
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        root = std::make_shared<SBViewController>();
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(root);
        window->setRootViewController(navigation);
        UIApplication::sharedApplication()->setDelegate(std::make_shared<PagesAppDelegate>(window));
    }
    // Running transitions are finished while the controllers still exist. The environment
    // variable, the bundle setting and the profile id belong to the whole process, so they are
    // undone here as well.
    void TearDown() override
    {
        UIViewController::finishTransitionsInFlight();
        navigation.reset();
        window->setHidden(true);
        UIApplication::sharedApplication()->setDelegate(nullptr);
        kit->resetForTesting();
        TLFZXKFEMRegistUtil::resetForTesting();
        TLFUserInfo::shared()->profileID.clear();
        backEnd.stop();
        unsetenv("TULO_MOBILE_HOST");
        NSBundle::resetForTesting();
    }

    // Pushes without animation, ends the transition at once and lets the screen's first requests
    // run, so a test can look at the screen as soon as this returns.
    void push(const Ref<UIViewController>& screen)
    {
        navigation->pushViewController(screen, false);
        UIViewController::finishTransitionsInFlight();
        settle();
    }
    void settle()
    {
        // Work on the main loop can start new background blocks, and these can post back to the
        // main loop, so one pass is not enough. Each of the four rounds waits for the blocks to
        // drain and then turns the loop six times, 24 turns in all. The layout comes last so that
        // frames match the new content.
        for (int turn = 0; turn < 4; ++turn) {
            TestSupport::runUntil([] { return DispatchQueue::backgroundBlockCount() == 0; });
            for (int spin = 0; spin < 6; ++spin)
                NSRunLoop::mainRunLoop().runOnce();
        }
        window->layoutIfNeeded();
    }
    // Waits for a toast (or any text) to show.
    bool shows(const std::string& text)
    {
        // The search covers the whole window and not one screen's view. It gives up at the limit
        // and returns false instead of failing, so the caller decides what a missing text means.
        return TestSupport::runUntil([&] { return UIDriver::findByText(window, text) != nullptr; }, 3);
    }
    // Counts the requests since the server started, by path alone; the HTTP method is not
    // compared. The comparison adds 1 for a match and 0 otherwise.
    size_t callsOf(const std::string& path) const
    {
        size_t count = 0;
        for (const auto& request : backEnd.requests())
            count += request.path == path;
        return count;
    }

    FakeBackEnd backEnd;
    // Made with the same password SetUp logs in with.
    std::shared_ptr<ScriptedChatPeer> peer { std::make_shared<ScriptedChatPeer>(TLFZXKFEMRegistUtil::chatPassword()) };
    Ref<EaseMob> kit;
    Ref<UIWindow> window;
    Ref<SBViewController> root;
    Ref<SBNavigationController> navigation;
};

TEST_F(ChatPagesTest, ALeftMessageIsCheckedInOrderBeforeItIsSent)
{
    backEnd.route("POST", "/live800/appMessage", FakeReply { .body = R"({"isSuccess":"N"})" });
    auto screen = std::make_shared<TLFZXKFChatLiuYanVC>();
    push(screen);
    // Fills both fields, calls the button's handler directly and waits for the toast. The clock
    // then moves on by 3 so that the toast can go away: two sends in a row expect the same text,
    // and the second could otherwise be satisfied by the first one's toast.
    auto send = [&](const std::string& phone, const std::string& detail, const std::string& toast) {
        SCOPED_TRACE(phone + " / " + detail);
        screen->textfPhoneNum_->setText(phone);
        screen->textvDetail_->setText(detail);
        auto button = screen->superNavBarView->btnRight();
        ASSERT_TRUE(button);
        screen->btnSend(*button);
        EXPECT_TRUE(shows(toast)) << toast;
        Clock::advance(3);
        settle();
    };
    std::string chinese200, latin400;
    // In UTF-8 each of these characters takes three bytes, so the string is 600 bytes long and
    // still counts as 200 characters in the form.
    for (int index = 0; index < 200; ++index)
        chinese200 += "字";
    latin400.assign(400, 'a');
    // Both fields are empty, yet only the phone number is asked for, which shows that it is
    // checked first.
    send("", "", "请输入手机号");
    // Eleven digits are not enough: this number has the right length but starts with 2.
    send("23800138000", "好", "请输入正确的手机号");
    // An empty description has its own toast. One made of spaces only or of line breaks only gets
    // a different one.
    send("13800138000", "", "请填写详细描述");
    send("13800138000", "   ", "请输入内容");
    send("13800138000", "\n\n", "请输入内容");
    // One character over the limit, 201 in all.
    send("13800138000", chinese200 + "字", "请填写200字以内的描述");
    // None of the six inputs above may have reached the server.
    EXPECT_EQ(callsOf("/live800/appMessage"), 0u);
    // 200 Chinese characters, 400 Latin letters, and spaces mixed with line breaks go; a reply without success
    // keeps the inputs.
    send("13800138000", chinese200, "留言提交失败");
    send("13800138000", latin400, "留言提交失败");
    send("13800138000", " \n", "留言提交失败");
    EXPECT_EQ(callsOf("/live800/appMessage"), 3u);
    EXPECT_EQ(screen->textfPhoneNum_->text(), "13800138000");

    // The new route replaces the refusing one. With a "Y" the form shows its success text and
    // empties both fields.
    backEnd.route("POST", "/live800/appMessage", FakeReply { .body = R"({"isSuccess":"Y"})" });
    send("13800138000", "电视没有声音", TLFZXKFChatLiuYanVC::sentText);
    EXPECT_EQ(screen->textfPhoneNum_->text(), "");
    EXPECT_EQ(screen->textvDetail_->text(), "");
}

TEST_F(ChatPagesTest, ThePhoneFieldTakesElevenCharacters)
{
    auto screen = std::make_shared<TLFZXKFChatLiuYanVC>();
    push(screen);
    // Thirteen characters are typed one after another, and the last two are not taken.
    UIDriver::typeText(screen->textfPhoneNum_, "1380013800099");
    EXPECT_EQ(screen->textfPhoneNum_->text(), "13800138000");
}

TEST_F(ChatPagesTest, AChosenTypeGoesIntoTheCallCentresExt)
{
    // The second group has a name but no skillId, which the second half of the test needs.
    backEnd.route("POST", "/live800/appSkillGroups",
        FakeReply { .body = Json { { "isSuccess", "Y" }, { "onlyVerifyCode", "v1" },
                        { "skillInfos",
                            Json::array({ { { "skillId", "11" }, { "skillName", "售前咨询" } },
                                { { "skillName", "无编号" } } }) } }
                                .dump() });
    // The ext starts with another group's id and two unrelated keys, so the checks can tell a
    // changed skillID from an ext that was written anew.
    kit->conversationForChatter(TLFZXKFEMRegistUtil::callCentreChatter, true)
        ->setExt({ { "companyID", "3" }, { "skillID", "99" }, { "operatorID", "7" } });
    // Below is no chat: the choice is written and the screen only pops.
    auto choice = std::make_shared<TLFZXKFChatOperationTeamVC>();
    choice->strPart = "2";
    push(choice);
    // The rows come from the server's reply, and selecting row 0 before it has arrived would have
    // no group behind it.
    ASSERT_TRUE(TestSupport::runUntil([&] { return choice->aryOperationTeams.size() == 2; }, 5));
    choice->tableViewDidSelectRowAtIndexPath(*choice->sbTableView, NSIndexPath::indexPathForRow(0, 0));
    UIViewController::finishTransitionsInFlight();
    // Read again from the kit, because the choice is written to the conversation. skillID goes
    // from 99 to 11 while operatorID keeps its 7.
    auto ext = kit->conversationForChatter(TLFZXKFEMRegistUtil::callCentreChatter, true)->ext();
    EXPECT_EQ(ext.value("skillID", ""), "11");
    EXPECT_EQ(ext.value("operatorID", ""), "7");
    EXPECT_EQ(navigation->topViewController(), root);

    // A group without an id takes the key out, and a new chat asks for an agent of the group.
    auto opening = std::make_shared<TLFZXKFChatOperationTeamVC>();
    opening->strPart = "2";
    // This is what makes the choice open a chat. The first half leaves the field at its default.
    opening->enumFromVC = 1;
    push(opening);
    ASSERT_TRUE(TestSupport::runUntil([&] { return opening->aryOperationTeams.size() == 2; }, 5));
    opening->tableViewDidSelectRowAtIndexPath(*opening->sbTableView, NSIndexPath::indexPathForRow(1, 0));
    UIViewController::finishTransitionsInFlight();
    settle();
    ext = kit->conversationForChatter(TLFZXKFEMRegistUtil::callCentreChatter, true)->ext();
    // The 11 written by the first half must be gone, not left over or blanked.
    EXPECT_FALSE(ext.contains("skillID"));
    EXPECT_EQ(std::string(navigation->topViewController()->className()), "TLFZXKFKeFuChatVC");
    // The peer's list covers the whole test, so this also shows that the first choice sent no
    // command.
    EXPECT_EQ(peer->sent, (std::vector<std::string> { "cmd:zoridireza3:chatReq" }));
}

TEST_F(ChatPagesTest, AFailedListFallsBackToTheCache)
{
    // Nothing kept either: the failure's view, whose 重新加载 asks again, rather than a list with no service.
    const std::pair<FakeReply, const char*> failures[] = {
        { FakeReply { .status = 500 }, "服务器开小差儿了，请稍后再试" },
        { FakeReply { .dropsConnection = true }, "网络请求失败,请检查你的网络" },
    };
    for (const auto& [reply, said] : failures) {
        SCOPED_TRACE(said);
        // Empties the kept list, so that nothing saved by an earlier pass or test can fill the
        // table and hide the failure.
        TLFZXKFEMRegistUtil::saveAllOperations(Json::array());
        backEnd.route("POST", "/live800/appSkillGroups", reply);
        // Taken before the screen opens. The count may grow by one only, so a failed request is
        // not repeated until the user asks.
        auto before = callsOf("/live800/appSkillGroups");
        auto empty = std::make_shared<TLFZXKFChatOperationTeamVC>();
        empty->strPart = "1";
        push(empty);
        ASSERT_TRUE(TestSupport::runUntil([&] { return empty->superViewWarning != nullptr; }, 5));
        EXPECT_EQ(callsOf("/live800/appSkillGroups"), before + 1);
        EXPECT_TRUE(empty->aryOperationTeams.empty());
        EXPECT_EQ(empty->sbTableView->numberOfRowsInSection(0), 0);
        EXPECT_TRUE(UIDriver::findByText(empty->superViewWarning, said));

        // The server is set right before the tap, since the reload sends its request at once. The
        // one group then replaces the warning view.
        backEnd.route("POST", "/live800/appSkillGroups",
            FakeReply { .body = R"({"isSuccess":"Y","skillInfos":[{"skillId":"12","skillName":"售后服务"}]})" });
        ASSERT_TRUE(UIDriver::tapText(empty->view(), "重新加载"));
        ASSERT_TRUE(TestSupport::runUntil([&] { return empty->aryOperationTeams.size() == 1; }, 5));
        settle();
        EXPECT_FALSE(empty->superViewWarning);
        // Takes the screen off again, so the next pass starts from the root.
        navigation->popViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
    }
    backEnd.route("POST", "/live800/appSkillGroups", FakeReply { .status = 500 });

    // The server still answers 500, but now one group is kept. The screen shows that row and no
    // warning.
    TLFZXKFEMRegistUtil::saveAllOperations(Json::array({ { { "skillId", "13" }, { "skillName", "配送查询" } } }));
    auto cached = std::make_shared<TLFZXKFChatOperationTeamVC>();
    cached->strPart = "1";
    push(cached);
    ASSERT_TRUE(TestSupport::runUntil([&] { return cached->aryOperationTeams.size() == 1; }, 5));
    EXPECT_FALSE(cached->superViewWarning);
}

TEST_F(ChatPagesTest, AWebPageThatDidNotComeShowsTheNetworkViewWhoseReloadAsksForItAgain)
{
    auto page = [](const std::string& body) {
        return FakeReply { .contentType = "text/html; charset=utf-8",
            .body = "<html><body>" + body + "</body></html>" };
    };
    // The first load gets no reply at all, which brings up the warning view with the network text.
    backEnd.route("GET", "/faq.html", FakeReply { .dropsConnection = true });
    auto web = std::make_shared<TLFZXKFWebViewVC>();
    web->initWithURL(backEnd.baseURL() + "/faq.html", "常见问题");
    push(web);
    ASSERT_TRUE(TestSupport::runUntil([&] { return web->superViewWarning != nullptr; }, 5));
    EXPECT_TRUE(UIDriver::findByText(web->superViewWarning, "网络请求失败,请检查你的网络"));

    // A link followed that got nothing asks for that page again, not the first.
    backEnd.route("GET", "/faq.html", page("<a href=\"/one.html\">一</a>"));
    backEnd.route("GET", "/one.html", FakeReply { .dropsConnection = true });
    ASSERT_TRUE(UIDriver::tapText(web->view(), "重新加载"));
    ASSERT_TRUE(TestSupport::runUntil([&] { return UIDriver::findByText(window, "一") != nullptr; }, 5));
    EXPECT_FALSE(web->superViewWarning);
    ASSERT_TRUE(UIDriver::tapText(window, "一"));
    ASSERT_TRUE(TestSupport::runUntil([&] { return web->superViewWarning != nullptr; }, 5));
    backEnd.route("GET", "/one.html", page("第一页"));
    ASSERT_TRUE(UIDriver::tapText(web->view(), "重新加载"));
    ASSERT_TRUE(TestSupport::runUntil([&] { return UIDriver::findByText(window, "第一页") != nullptr; }, 5));
    EXPECT_FALSE(web->superViewWarning);
    // One call for the dropped load and one for the reload. Asking for the first page again would
    // have left this at 1.
    EXPECT_EQ(callsOf("/one.html"), 2u);
}

TEST_F(ChatPagesTest, TheWebPageGoesBackThroughItsLinksBeforeItCloses)
{
    auto page = [](const std::string& body) {
        return FakeReply { .contentType = "text/html; charset=utf-8",
            .body = "<html><body>" + body + "</body></html>" };
    };
    backEnd.route("GET", "/faq.html", page("<a href=\"/one.html\">一</a>"));
    backEnd.route("GET", "/one.html", page("<a href=\"/two.html\">二</a>"));
    // The last page shows the same character as the link leading to it, so the waits below cannot
    // use the text to tell that it has arrived.
    backEnd.route("GET", "/two.html", page("二"));
    auto web = std::make_shared<TLFZXKFWebViewVC>();
    // Blanks and line breaks around the address are removed, as the check on strUrl shows.
    web->initWithURL("  " + backEnd.baseURL() + "/faq.html\n", "客服说明");
    EXPECT_EQ(web->strUrl, backEnd.baseURL() + "/faq.html");
    push(web);
    ASSERT_TRUE(TestSupport::runUntil([&] { return !web->webView->isLoading(); }, 5));
    ASSERT_TRUE(UIDriver::tapText(window, "一"));
    ASSERT_TRUE(TestSupport::runUntil([&] { return UIDriver::findByText(window, "二") != nullptr; }, 5));
    ASSERT_TRUE(UIDriver::tapText(window, "二"));
    // Arrival is read from the web view's history and loading state instead of its text.
    ASSERT_TRUE(TestSupport::runUntil([&] { return web->webView->canGoBack() && !web->webView->isLoading(); }, 5));
    settle();
    auto back = web->superNavBarView->btnLeft();
    // Two links were followed, so two steps lead from the third page to the second and then to the
    // first, and the screen stays on top. With no history left, the third press closes it.
    for (int step = 0; step < 2; ++step) {
        web->btnClickBack(*back);
        TestSupport::runUntil([&] { return !web->webView->isLoading(); }, 5);
        EXPECT_EQ(navigation->topViewController(), web);
    }
    web->btnClickBack(*back);
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->topViewController(), root);

    // Escapes already in an address are escaped again.
    auto escaped = std::make_shared<TLFZXKFWebViewVC>();
    // The space becomes %20. The percent sign of the existing %20 becomes %25, which gives %2520.
    escaped->initWithURL("http://kf.tulo.example/a b%20c.html", "");
    EXPECT_EQ(escaped->strUrl, "http://kf.tulo.example/a%20b%2520c.html");
}

TEST_F(ChatPagesTest, TheRobotStartsEmptySendsWithoutExtAndIsNeverOffline)
{
    // An earlier line of the robot is put into the store before the screen opens, to show that the
    // screen does not list it.
    auto old = ScriptedChatPeer::message("vedavevar", "9u", IEMMessageBody::textBody("上次的话"));
    old->conversationChatter = "vedavevar";
    kit->insertMessageToDB(old);
    auto robot = std::make_shared<TLFZXKFRobotChatVC>();
    robot->initWithChatter("vedavevar", false);
    push(robot);
    ASSERT_TRUE(TestSupport::runUntil([&] { return robot->sbTableView != nullptr; }, 5));
    settle();
    EXPECT_TRUE(robot->maryDataSource.empty());
    EXPECT_FALSE(robot->chatToolBar()->faceButton);
    EXPECT_FALSE(robot->chatToolBar()->moreButton);
    robot->didSendText("退货");
    settle();
    // The clock has not moved since the send, so the message carries this very time. The bound in
    // milliseconds is set 1 above it to take the message in. Up to five are asked for and one
    // comes back, so the earlier line is not among them.
    auto messages = robot->conversation->loadNumbersOfMessages(5, static_cast<long long>(Clock::now() * 1000) + 1);
    ASSERT_EQ(messages.size(), 1u);
    // A missing ext and an empty one both count as none.
    EXPECT_TRUE(messages[0]->ext.is_null() || messages[0]->ext.empty());

    peer->deliver(ScriptedChatPeer::message("vedavevar", "9u", IEMMessageBody::textBody("我是朵朵")));
    settle();
    // The data source holds more than one kind of entry, and std::get throws if the last one is
    // not a message model.
    auto last = std::get<Ref<MessageModel>>(robot->maryDataSource.back());
    // The returned cell is not used. The call makes the screen prepare the last row before the
    // model's name and online flag are read.
    robot->tableViewCellForRowAtIndexPath(
        *robot->sbTableView, NSIndexPath::indexPathForRow(static_cast<long>(robot->maryDataSource.size() - 1), 0));
    EXPECT_EQ(last->username, "朵朵");
    EXPECT_TRUE(last->isOnline);
}

}
