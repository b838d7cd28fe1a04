/*
 * Runs the address list screen against a fake server and checks picking, adding, editing, deleting
 * and setting a default. The list reply is made from the fixture's addresses at the time of the
 * request, so a test changes that value and loads again to show the screen new data. Most tests
 * open the list through openList(), tap its real controls and then wait for a total number of
 * requests. Replies are formed on a server thread, so values shared with the routes are
 * ServerShared or atomic.
 */
#include "tests/checkout/ConsigneeScreens.h"

#include "src/checkout/consignee/TLFPTBianJiShouHuoRenDiZhi.h"
#include "src/checkout/consignee/TLFShouHuoDiZhiCell.h"
#include "src/checkout/consignee/TLFShouHuoDiZhiVC.h"
#include "src/checkout/consignee/TLMMTShouHuoDiZhiListModel.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/testing/ServerShared.h"
#include "platform/ui/UINavigationController.h"

#include <atomic>

namespace {

// The id runs through name and street, so records can be told apart. Both id and isDefault are
// text: "true" and "false", not JSON booleans.
Json accountRecord(int id, bool isDefault = false)
{
    return Json { { "id", std::to_string(id) }, { "name", "收货人" + std::to_string(id) }, { "consignee", "收货人" },
        { "mobile", "138****5678" }, { "provinceName", "北京" }, { "cityName", "北京市" }, { "districtName", "朝阳区" },
        { "address", "建国路" + std::to_string(id) + "号" }, { "isDefault", isDefault ? "true" : "false" } };
}

// Fixture for a list with three addresses, the first of them the default, unless a test replaces
// them.
class TLFShouHuoDiZhiVCTest : public ConsigneeScreensTest {
protected:
    void SetUp() override
    {
        ConsigneeScreensTest::SetUp();
        // The function runs again for each load and reads addresses then, so a test does not have
        // to set up the route anew.
        backEnd.route("POST", "/mobile/profile/addressList.jsp", [this](const RecordedRequest&) {
            return FakeReply { .body = Json { { "isSuccess", "Y" }, { "addressList", addresses.get() } }.dump() };
        });
    }

    // The list pushed over an opener of that class.
    Ref<TLFShouHuoDiZhiVC> openList(const Ref<UIViewController>& front)
    {
        // front becomes the bottom screen, so a pop from the list leaves one controller on the
        // stack.
        start(front);
        list = std::make_shared<TLFShouHuoDiZhiVC>();
        // Set before the push. The class of this controller decides whether the list acts as a
        // picker.
        list->frontVC = front;
        push(list);
        // Counts from the last clearing, so a test that opens a second list must clear the
        // requests first or this returns before the new load.
        waitForRequests(1);
        return list;
    }

    // An address fills a section of its own with a single row, so the section is also its index in
    // maryData.
    Ref<TLFShouHuoDiZhiCell> cardAt(long section)
    {
        return dynamicCast<TLFShouHuoDiZhiCell>(
            list->tableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, section)));
    }

    // 1111 is the default button and 1112 the edit button; any other tag falls through to delete,
    // for which the tests pass 1113. A failed ASSERT in here ends this helper but not the test
    // that called it.
    void tapCardButton(long section, long tag)
    {
        auto card = cardAt(section);
        ASSERT_TRUE(card);
        auto button = tag == 1111 ? card->btnMoRen : tag == 1112 ? card->btnEdit : card->btnDelete;
        ASSERT_TRUE(UIDriver::tap(button));
    }

    // Written by the test and read by the route on another thread, hence the wrapper. Use update()
    // to change it in place.
    ServerShared<Json> addresses = Json::array({ accountRecord(1, true), accountRecord(2), accountRecord(3) });
    Ref<TLFShouHuoDiZhiVC> list;
};

TEST_F(TLFShouHuoDiZhiVCTest, OnlyAnExactPickerClassWithABlockGetsTheTappedAddressAndThePop)
{
    std::vector<Json> picked;
    openList(std::make_shared<TLFJPTianXieOrderVC>());
    ASSERT_EQ(list->maryData.size(), 3u);
    list->reflashVCblock = [&](const Json& address) { picked.push_back(address); };
    ASSERT_TRUE(UIDriver::selectRow(list->tableView, NSIndexPath::indexPathForRow(0, 1)));
    settle();
    ASSERT_EQ(picked.size(), 1u);
    // The block gets the id under both id and ID. The count of 20 keys makes an added or lost key
    // show up.
    EXPECT_EQ(picked[0]["id"], "2");
    EXPECT_EQ(picked[0]["ID"], "2");
    EXPECT_EQ(picked[0].size(), 20u);
    EXPECT_EQ(navigation->viewControllers().size(), 1u) << "popped";

    // Each round lacks one of the two conditions: first a block but another class, then the right
    // class but no block. The second is still picker mode, yet the tap neither reports nor pops.
    for (bool withBlock : { true, false }) {
        picked.clear();
        auto front = withBlock ? Ref<UIViewController>(std::make_shared<AirTicketSubclassVC>())
                               : Ref<UIViewController>(std::make_shared<TLFJPTianXieOrderVC>());
        // Without this the load of the list opened before would satisfy the wait in openList().
        backEnd.clearRequests();
        openList(front);
        if (withBlock)
            list->reflashVCblock = [&](const Json& address) { picked.push_back(address); };
        EXPECT_EQ(list->isPickerMode(), !withBlock);
        ASSERT_TRUE(UIDriver::selectRow(list->tableView, NSIndexPath::indexPathForRow(0, 0)));
        settle();
        EXPECT_TRUE(picked.empty());
        EXPECT_EQ(navigation->topViewController(), list) << "the list stays";
    }
}

TEST_F(TLFShouHuoDiZhiVCTest, AddStopsAtTwentyAndOpensTheEditorOfTheMode)
{
    struct Case {
        bool airTicket;
        unsigned long type;
        std::string addReferrer;
    };
    for (auto& [airTicket, type, addReferrer] :
        std::vector<Case> { { true, 202, "收货地址" }, { false, 201, "我的途洛:收货地址" } }) {
        // 19 records are one below the limit, so adding must still open the editor.
        addresses = Json::array();
        for (int id = 1; id <= 19; ++id)
            addresses.update([&](Json& list) { list.push_back(accountRecord(id)); });
        backEnd.clearRequests();
        openList(airTicket ? Ref<UIViewController>(std::make_shared<TLFJPTianXieOrderVC>())
                           : Ref<UIViewController>(std::make_shared<SBViewController>()));
        ASSERT_TRUE(UIDriver::tap(list->superNavBarView->btnRight()));
        settle();
        auto editor = dynamicCast<TLFPTBianJiShouHuoRenDiZhi>(navigation->topViewController());
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->businessType, type);
        EXPECT_EQ(editor->prop27, addReferrer);
        // An empty dictionary is what tells a new address from an edited one.
        EXPECT_TRUE(editor->mDicAddress.empty());
        navigation->popToViewController(list, false);
        settle();
        // Returning from the editor loads the list again; the cards are tapped after that.
        waitForRequests(2);

        // Section 2 is the third card and holds the id 3.
        tapCardButton(2, 1112);
        settle();
        editor = dynamicCast<TLFPTBianJiShouHuoRenDiZhi>(navigation->topViewController());
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->businessType, type);
        EXPECT_EQ(editor->prop27, "收货地址") << "editing names the list alike in every mode";
        EXPECT_EQ(editor->mDicAddress["id"], "3");
        // blockVC is a weak reference to the list and has to be locked for comparing.
        EXPECT_EQ(editor->blockVC.lock(), list);
        navigation->popToViewController(list, false);
        settle();
    }

    // The list of the last round is still open. The twentieth record reaches the limit, so the
    // same button now shows a message and opens no editor.
    addresses.update([&](Json& list) { list.push_back(accountRecord(20)); });
    list->updateData();
    waitForRequests(backEnd.requests().size() + 1);
    ASSERT_EQ(list->maryData.size(), 20u);
    ASSERT_TRUE(UIDriver::tap(list->superNavBarView->btnRight()));
    settle(0.1);
    EXPECT_TRUE(shows("您最多只能保存20条收货人信息"));
    EXPECT_EQ(navigation->topViewController(), list);
}

TEST_F(TLFShouHuoDiZhiVCTest, DeleteGoesOutOnlyOnConfirmAndTheLastLeavesTheEmptyView)
{
    // Numbers the replies so that the second delete is refused, while the first and third succeed.
    std::atomic<int> removeReplies { 0 }; // Counted on a server thread.
    backEnd.route("POST", "/mobile/profile/removeAddress.jsp", [&](const RecordedRequest&) {
        ++removeReplies;
        return FakeReply { .body
            = removeReplies == 2 ? R"({"isSuccess":"N","failReason":"x"})" : R"({"isSuccess":"Y"})" };
    });
    addresses = Json::array({ accountRecord(7), accountRecord(8) });
    openList(std::make_shared<SBViewController>());

    tapCardButton(0, 1113);
    ASSERT_TRUE(topAlert());
    EXPECT_EQ(topAlert()->message, "您确认要删除地址?");
    ASSERT_TRUE(UIDriver::tapAlertButton("取消"));
    settle();
    // The one request is the load.
    EXPECT_EQ(backEnd.requests().size(), 1u) << "no delete on cancel";

    tapCardButton(0, 1113);
    ASSERT_TRUE(UIDriver::tapAlertButton("确定"));
    waitForRequests(2);
    EXPECT_EQ(bodies()[1], (Json { { "id", "7" } }));
    EXPECT_TRUE(shows("删除成功"));
    // The card is taken out of maryData on success, without asking the server for the list again.
    ASSERT_EQ(list->maryData.size(), 1u);
    EXPECT_EQ(list->maryData[0]->ID, "8");

    settle(2);
    tapCardButton(0, 1113);
    ASSERT_TRUE(UIDriver::tapAlertButton("确定"));
    waitForRequests(3);
    // The notice is this fixed text, although the reply brings a failReason, and the record stays.
    EXPECT_TRUE(shows("删除失败"));
    EXPECT_EQ(list->maryData.size(), 1u);

    settle(2);
    tapCardButton(0, 1113);
    ASSERT_TRUE(UIDriver::tapAlertButton("确定"));
    waitForRequests(4);
    EXPECT_TRUE(list->maryData.empty());
    EXPECT_TRUE(shows("您还没有收货地址")) << "at once, without a new load";
    // One load and three deletes make four.
    EXPECT_EQ(backEnd.requests().size(), 4u);
}

TEST_F(TLFShouHuoDiZhiVCTest, SetDefaultLeavesExactlyOneDefault)
{
    // Switched by the test while the route reads it on a server thread.
    std::atomic<bool> refuse = false;
    backEnd.route("GET", "/mobile/profile/saveDefaultAddress.jsp", [&](const RecordedRequest&) {
        return FakeReply { .body = refuse ? R"({"isSuccess":"N"})" : R"({"isSuccess":"Y"})" };
    });
    // Two records claim the default (a stale reply): one is never the last default the list saw.
    addresses = Json::array({ accountRecord(1, true), accountRecord(2), accountRecord(3, true) });
    openList(std::make_shared<SBViewController>());

    // The second card has the id 2, which is sent under the key nikename.
    tapCardButton(1, 1111);
    waitForRequests(2);
    EXPECT_EQ(backEnd.requests()[1].method, "GET");
    EXPECT_EQ(bodies()[1], (Json { { "nikename", "2" } }));
    std::vector<std::string> flags;
    for (auto& record : list->maryData)
        flags.push_back(record->isDefault);
    // Both old defaults, 1 and 3, must be cleared. Clearing just one of them would leave two
    // records marked.
    EXPECT_EQ(flags, (std::vector<std::string> { "false", "true", "false" }));
    // The cards on screen are checked besides the records, because both have to change.
    for (long section = 0; section < 3; ++section)
        EXPECT_EQ(cardAt(section)->btnMoRen->isSelected(), section == 1) << section;

    refuse = true;
    tapCardButton(2, 1111);
    waitForRequests(3);
    // After a refusal neither the card nor the records may move, so address 2 remains the default.
    EXPECT_FALSE(cardAt(2)->btnMoRen->isSelected());
    EXPECT_EQ(list->maryData[1]->isDefault, "true") << "records unchanged";
}

TEST_F(TLFShouHuoDiZhiVCTest, TwoSetDefaultsInARowMarkTheSecond)
{
    backEnd.route("GET", "/mobile/profile/saveDefaultAddress.jsp", FakeReply { .body = R"({"isSuccess":"Y"})" });
    openList(std::make_shared<SBViewController>());
    tapCardButton(1, 1111);
    // The first change is complete before the second tap, so the second has to clear a default
    // that was set here and did not come from the server.
    waitForRequests(2);
    tapCardButton(2, 1111);
    waitForRequests(3);
    EXPECT_EQ(bodies()[2], (Json { { "nikename", "3" } }));
    std::vector<std::string> flags;
    for (auto& record : list->maryData)
        flags.push_back(record->isDefault);
    EXPECT_EQ(flags, (std::vector<std::string> { "false", "false", "true" }));
}

TEST_F(TLFShouHuoDiZhiVCTest, DeleteTakesTheIdOfTheTappedCardAndIgnoresOneThatLeftTheList)
{
    backEnd.route("POST", "/mobile/profile/removeAddress.jsp", FakeReply { .body = R"({"isSuccess":"Y"})" });
    openList(std::make_shared<SBViewController>());
    // The confirmation opens for address 1, which is in front at this moment.
    tapCardButton(0, 1113);
    // A reload while the confirmation shows puts another address first.
    addresses = Json::array({ accountRecord(3), accountRecord(1, true), accountRecord(2) });
    list->updateData();
    waitForRequests(2);
    ASSERT_EQ(list->maryData[0]->ID, "3");
    ASSERT_TRUE(UIDriver::tapAlertButton("确定"));
    waitForRequests(3);
    // The id is that of the card when it was tapped. Going by position would have deleted 3, now
    // the first.
    EXPECT_EQ(bodies()[2], (Json { { "id", "1" } }));
    ASSERT_EQ(list->maryData.size(), 2u);
    EXPECT_EQ(list->maryData[0]->ID, "3");

    settle(2);
    // This time the confirmation is for address 3, and the reload brings a list with address 2
    // alone.
    tapCardButton(0, 1113);
    addresses = Json::array({ accountRecord(2) });
    list->updateData();
    waitForRequests(4);
    ASSERT_TRUE(UIDriver::tapAlertButton("确定"));
    settle();
    // Two loads, the first delete and a third load make four, so the confirmation sent nothing.
    EXPECT_EQ(backEnd.requests().size(), 4u) << "the address has left the list: nothing is deleted";
    EXPECT_EQ(list->maryData.size(), 1u);
}

TEST_F(TLFShouHuoDiZhiVCTest, ASecondCardTapWhileThePickerLeavesIsIgnored)
{
    std::vector<std::string> picked;
    auto opener = std::make_shared<TLFJPTianXieOrderVC>();
    // The picker's opener is pushed over another screen. As the bottom screen it could not be
    // popped, and a wrong second pop would go unnoticed. That is why openList() is not used here.
    start(std::make_shared<SBViewController>());
    push(opener);
    list = std::make_shared<TLFShouHuoDiZhiVC>();
    list->frontVC = opener;
    push(list);
    waitForRequests(1);
    list->reflashVCblock = [&](const Json& address) { picked.push_back(address.value("id", "")); };
    ASSERT_TRUE(UIDriver::selectRow(list->tableView, NSIndexPath::indexPathForRow(0, 1)));
    // The pop is animated: the card is still there, and a second selection must not pop the opener.
    list->tableViewDidSelectRowAtIndexPath(*list->tableView, NSIndexPath::indexPathForRow(0, 2));
    settle();
    // Address 3 from the second selection must not be reported either.
    EXPECT_EQ(picked, std::vector<std::string> { "2" });
    EXPECT_EQ(navigation->topViewController(), opener) << "the opener stays";
}
}
