/*
 * Checks when the shared chat list refills its rows, and that a completion sees the new ones.
 * SetUp logs in to the chat kit through a scripted peer, then shows a small list subclass as the
 * root of a navigation. The tests add conversations to the kit, set off a refresh by notification,
 * by direct call or by refreshDataSource, and read maryDataSource. The refresh does not finish
 * within the call, so settle() has to come between the trigger and the check.
 */
#include "src/chat/core/TLFZXKFBaseChatListVC.h"
#include "src/chat/core/TLFZXKFEMRegistUtil.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/NSRunLoop.h"
#include "platform/kits/EMConversation.h"
#include "platform/kits/EaseMob.h"
#include "platform/testing/ScriptedChatPeer.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A list with a table that shows one row per conversation.
class CountingChatList final : public TLFZXKFBaseChatListVC {
    TULO_OBJECT(CountingChatList, TLFZXKFBaseChatListVC)
public:
    void viewDidLoad() override
    {
        // The base class sets itself up first; the table is then given this list, which answers
        // its row questions from maryDataSource.
        TLFZXKFBaseChatListVC::viewDidLoad();
        sbTableView = TLBTableView::getWithFrame(view()->bounds(), self<CountingChatList>(), UITableViewStyle::Plain);
        view()->addSubview(sbTableView);
    }
    long tableViewNumberOfRowsInSection(UITableView&, long) override
    {
        return static_cast<long>(maryDataSource.size());
    }
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override
    {
        auto cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "row");
        return cell;
    }
    std::vector<std::string> chatters() const
    {
        std::vector<std::string> found;
        for (const auto& each : maryDataSource)
            found.push_back(each->chatter);
        return found;
    }
};

class ChatListBaseTest : public testing::Test {
protected:
    void SetUp() override
    {
        kit = EaseMob::sharedInstance();
        kit->resetForTesting();
        kit->setPeer(peer);
        TLFZXKFEMRegistUtil::resetForTesting();
        bool isDone = false;
        // The callback writes to a local variable, so SetUp waits for it here before going on.
        kit->asyncLoginWithUsername("9u", TLFZXKFEMRegistUtil::chatPassword(),
            [&](const Json&, const std::optional<EMError>&) { isDone = true; });
        ASSERT_TRUE(TestSupport::runUntil([&] { return isDone; }));
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        list = std::make_shared<CountingChatList>();
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(list);
        window->setRootViewController(navigation);
        settle();
    }
    void TearDown() override
    {
        UIViewController::finishTransitionsInFlight();
        window->setHidden(true);
        kit->resetForTesting();
        TLFZXKFEMRegistUtil::resetForTesting();
    }
    void settle()
    {
        // One wait is not enough: a finished background block can queue main-loop work, which can
        // start another block. Each turn waits for the background and then runs the main loop six
        // times.
        for (int turn = 0; turn < 3; ++turn) {
            TestSupport::runUntil([] { return DispatchQueue::backgroundBlockCount() == 0; });
            for (int spin = 0; spin < 6; ++spin)
                NSRunLoop::mainRunLoop().runOnce();
        }
    }
    void addShop(const std::string& chatter)
    {
        // The true creates the conversation when the kit has none. Every shop gets the same
        // details, so the chatter alone tells them apart.
        kit->conversationForChatter(chatter, true)
            ->setExt({ { "companyID", "80001" }, { "companyName", "云川数码旗舰店" }, { "operatorType", "3" } });
    }

    std::shared_ptr<ScriptedChatPeer> peer { std::make_shared<ScriptedChatPeer>(TLFZXKFEMRegistUtil::chatPassword()) };
    Ref<EaseMob> kit;
    Ref<UIWindow> window;
    Ref<SBNavigationController> navigation;
    Ref<CountingChatList> list;
};

TEST_F(ChatListBaseTest, ChatEventsRefreshTheRowsOnlyWhileTheListIsShown)
{
    EXPECT_EQ(list->strPageName, "在线客服:客服列表页");
    addShop("80001k");
    NSNotificationCenter::defaultCenter().postNotificationName("tlnPictureDidSendFinish", nullptr);
    settle();
    // The test added just the shop; the list puts the call centre's row in front by itself.
    EXPECT_EQ(list->chatters(), (std::vector<std::string> { "zoridireza3", "80001k" }));

    auto cover = std::make_shared<SBViewController>();
    navigation->pushViewController(cover, false);
    UIViewController::finishTransitionsInFlight();
    settle();
    addShop("80002k");
    NSNotificationCenter::defaultCenter().postNotificationName("tlnPictureDidSendFinish", nullptr);
    list->didUnreadMessagesCountChanged();
    settle();
    // A direct call still refreshes; the kit and the notification centre no longer reach the list.
    EXPECT_EQ(list->maryDataSource.size(), 3u);
    // An empty list makes an unwanted refresh visible: it would bring the three rows back.
    list->maryDataSource.clear();
    NSNotificationCenter::defaultCenter().postNotificationName("tlnPictureDidSendFinish", nullptr);
    settle();
    EXPECT_TRUE(list->maryDataSource.empty());

    // Back on screen, the list hears the notification again and refills the rows that were
    // cleared.
    navigation->popViewControllerAnimated(false);
    UIViewController::finishTransitionsInFlight();
    NSNotificationCenter::defaultCenter().postNotificationName("tlnPictureDidSendFinish", nullptr);
    settle();
    EXPECT_EQ(list->maryDataSource.size(), 3u);
}

TEST_F(ChatListBaseTest, TheCompletionRunsWithTheNewRows)
{
    addShop("80001k");
    std::vector<size_t> rowsSeen;
    list->refreshDataSource([&] { rowsSeen.push_back(list->maryDataSource.size()); });
    settle();
    // A single entry of 2 proves two things: the completion ran once, and the call centre and the
    // shop were already in the list when it did.
    EXPECT_EQ(rowsSeen, std::vector<size_t> { 2 });
}

}
