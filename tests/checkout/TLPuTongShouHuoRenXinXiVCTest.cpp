/*
 * Opens the consignee list on a navigation stack and checks which address it marks, what it posts
 * when one is chosen and when it closes. The fixture routes both save paths to one reply, openList
 * gives the screen its entries and flags, and rowAt finds the cell to act on. The reply is read
 * anew for each request, but the entries are handed over at opening, so a test may change
 * saveReply between taps and must change entries before openList. The analytics recorder is a
 * shared object, so it is reset before and after each test.
 */
#include "tests/checkout/ConsigneeScreens.h"

#include "src/checkout/consignee/TLAddressListCell.h"
#include "src/checkout/consignee/TLFPTBianJiShouHuoRenDiZhi.h"
#include "src/checkout/consignee/TLPuTongShouHuoRenXinXiVC.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/network/RequestFailure.h"
#include "src/ui/controls/JustTouchButton.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/ServerShared.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"

namespace {

// Entries differ only in id, mobile and address: id 2 gives 13812345672 and 建国路2号, while the
// region is the same for all. The mobile has eleven digits for ids 1 to 9 and twelve from 10 on,
// so use small ids where the number itself is checked.
Json checkoutEntry(int id)
{
    return Json { { "id", std::to_string(id) }, { "name", "收货人" }, { "consignee", "收货人" },
        { "mobile", "1381234567" + std::to_string(id) }, { "provinceId", "11" }, { "provinceName", "北京" },
        { "cityId", "1101" }, { "cityName", "北京市" }, { "districtId", "110105" }, { "districtName", "朝阳区" },
        { "townId", "110105001" }, { "townName", "建外街道" }, { "address", "建国路" + std::to_string(id) + "号" },
        { "email", "a@b.c" }, { "zipCode", "100000" } };
}

class TLPuTongShouHuoRenXinXiVCTest : public ConsigneeScreensTest {
protected:
    void SetUp() override
    {
        ConsigneeScreensTest::SetUp();
        RecordingAnalyticsKit::shared().resetForTesting();
        // Both paths answer alike, so a test can tell them apart only by the recorded request
        // path.
        for (auto path : { "/mobile/order/checkout/modAddress.jsp", "/mobile/presell/checkout/modAddress.jsp" })
            backEnd.route(
                "POST", path, [this](const RecordedRequest&) { return FakeReply { .body = saveReply.get() }; });
    }

    void TearDown() override
    {
        RecordingAnalyticsKit::shared().resetForTesting();
        ConsigneeScreensTest::TearDown();
    }

    // The properties are set before the push, so they are in place by the time the pushed screen
    // shows its rows. Each call starts again with a new opener and replaces list, which lets one
    // test open the screen several times.
    Ref<TLPuTongShouHuoRenXinXiVC> openList(
        unsigned long type, const Json& current, bool presale = false, bool overseas = false)
    {
        start(std::make_shared<ConsigneeStandIns::TLFPTTianXieDingDanVC>());
        list = std::make_shared<TLPuTongShouHuoRenXinXiVC>();
        list->businessType = type;
        list->addressList = entries;
        list->currentAddress = current;
        list->isFromYuShouTianXieDingDan = presale;
        list->isFromHaiWaiGou = overseas;
        push(list);
        return list;
    }

    // Each address has a section of its own with a single row, so the section number equals the
    // index in entries.
    Ref<TLAddressListCell> rowAt(long section)
    {
        return dynamicCast<TLAddressListCell>(
            list->_tableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, section)));
    }

    // Keeps the order of the calls and drops every kind but TrackState, so other tracking does not
    // disturb the comparison.
    std::vector<std::string> stateNames()
    {
        std::vector<std::string> names;
        for (auto& call : RecordingAnalyticsKit::shared().calls())
            if (call.kind == AnalyticsCallKind::TrackState)
                names.push_back(call.name);
        return names;
    }

    Json entries = Json::array({ checkoutEntry(1), checkoutEntry(2), checkoutEntry(3) });
    ServerShared<std::string> saveReply { R"({"isSuccess":"Y"})" };
    Ref<TLPuTongShouHuoRenXinXiVC> list;
};

TEST_F(TLPuTongShouHuoRenXinXiVCTest, TheCurrentAddressIsMarkedOnlyWhenAllNineKeysMatch)
{
    // Alters one key of a copy of entry 2, so a lost match can only come from that key.
    auto differsIn = [&](const char* key) {
        auto current = checkoutEntry(2);
        current[key] = "other";
        return current;
    };
    auto withoutTown = checkoutEntry(2);
    withoutTown.erase("townId");
    struct Case {
        Json current;
        long marked;
    };
    // Entry 2 stands at index 1. A full match marks 1, while a null address, a changed email or
    // zipCode, or a missing townId falls back to 0, the first row. A changed name still marks 1,
    // so name is not one of the compared keys.
    for (auto& [current, marked] : std::vector<Case> { { checkoutEntry(2), 1 }, { Json(), 0 },
             { differsIn("email"), 0 }, { differsIn("zipCode"), 0 }, { withoutTown, 0 }, { differsIn("name"), 1 } }) {
        openList(1, current);
        EXPECT_EQ(list->markedIndex(), marked) << current.dump();
        EXPECT_EQ(rowAt(marked)->isSelected(), true);
        EXPECT_EQ(rowAt(marked == 0 ? 1 : 0)->isSelected(), false);
    }
}

// An address's card is stretched between caps of 20 points, so it keeps its corners at the row's height.
TEST_F(TLPuTongShouHuoRenXinXiVCTest, AnAddressCardStretchesBetweenItsCaps)
{
    openList(1, Json());
    auto cell = rowAt(0);
    ASSERT_TRUE(cell);
    auto cards = UIDriver::findAllByImageName(cell->contentView(), "roundRect_list_quan");
    ASSERT_EQ(cards.size(), 1u);
    auto card = std::dynamic_pointer_cast<UIImageView>(cards[0])->image();
    EXPECT_EQ(std::pair(card->leftCapWidth(), card->topCapHeight()), std::pair(20L, 20L));
}

TEST_F(TLPuTongShouHuoRenXinXiVCTest, SaveParametersFollowTheEntryAndTheOpener)
{
    // The fourth entry has neither mobile nor townId and shows that keys missing from an entry are
    // left out of the request, not sent empty.
    auto bare = checkoutEntry(4);
    bare.erase("mobile");
    bare.erase("townId");
    entries.push_back(bare);
    struct Case {
        bool presale;
        bool overseas;
        long index;
        std::string path;
        Json businessType;
    };
    // All three cases open with type 3. The plain one sends 3, the overseas one sends 7 in its
    // place, and the presale one uses the other path and sends no usable businessType. Index 3 is
    // the bare entry added above.
    for (auto& [presale, overseas, index, path, businessType] :
        std::vector<Case> { { false, false, 0, "/mobile/order/checkout/modAddress.jsp", 3 },
            { true, false, 3, "/mobile/presell/checkout/modAddress.jsp", nullptr },
            { false, true, 1, "/mobile/order/checkout/modAddress.jsp", 7 } }) {
        // Without this, waitForRequests(1) would be met by an earlier case's request and
        // bodies()[0] would be that case's body.
        backEnd.clearRequests();
        openList(3, Json(), presale, overseas);
        rowAt(index)->selectedAddress();
        waitForRequests(1);
        ASSERT_EQ(paths(), std::vector<std::string> { path });
        auto sent = bodies()[0];
        auto entry = entries[static_cast<size_t>(index)];
        // The null default makes a missing key equal to the nullptr expected for presale, so an
        // absent key and an explicit null both pass.
        EXPECT_EQ(sent.value("businessType", Json()), businessType);
        EXPECT_EQ(sent["addToUsedAddresses"], "N");
        EXPECT_EQ(sent["id"], entry["id"]);
        EXPECT_EQ(sent.contains("townId"), entry.contains("townId"));
        EXPECT_EQ(sent.contains("mobile"), entry.contains("mobile"));
        if (entry.contains("mobile")) {
            EXPECT_NE(sent["mobile"], entry["mobile"]) << "never in the clear";
            // Decrypting with the phone key must give back the entry's number, which proves the
            // value was encrypted and not merely altered.
            EXPECT_EQ(TLBCommonCrypto::desDecrypt(sent["mobile"].get<std::string>(), TLBCommonCrypto::keyOfPhone()),
                entry["mobile"].get<std::string>());
        }
        settle();
    }
}

TEST_F(TLPuTongShouHuoRenXinXiVCTest, ASuccessfulSaveMovesTheMarkAndPopsAfterAThirdOfASecond)
{
    openList(1, checkoutEntry(1));
    rowAt(2)->selectedAddress();
    EXPECT_EQ(stored("addressInfo")["id"], "3") << "stored before the reply";
    ASSERT_TRUE(TestSupport::runUntil([&] { return list->markedIndex() == 2; }));
    EXPECT_EQ(noticeCount, 1);
    // The clock stands at 0.25 seconds here and at 0.35 after the next step, so the pop must fall
    // between the two. Transitions are finished each time, because a pop still in flight could
    // otherwise hide which screen is on top.
    Clock::advance(0.25);
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->topViewController(), list);
    Clock::advance(0.1);
    UIViewController::finishTransitionsInFlight();
    EXPECT_NE(navigation->topViewController(), list);
}

TEST_F(TLPuTongShouHuoRenXinXiVCTest, AFailedSaveAlertsAndKeepsTheMarkAndBackSavesTheMarkedEntry)
{
    saveReply = R"({"isSuccess":"N","failReason":"该地址暂不支持配送"})";
    openList(1, checkoutEntry(2));
    rowAt(0)->selectedAddress();
    waitForRequests(1);
    EXPECT_EQ(stored("addressInfo")["id"], "1") << "even when the save then fails";
    ASSERT_TRUE(topAlert());
    EXPECT_EQ(topAlert()->title, "提示");
    EXPECT_EQ(topAlert()->message, "该地址暂不支持配送");
    // The tapped row was 0, but the mark stays on index 1 because only a successful save moves it.
    // The stored addressInfo has already changed by then, so the two disagree until another save.
    EXPECT_EQ(list->markedIndex(), 1);
    // Removes the first alert so that it cannot linger into the second half of the test.
    AlertPresenter::shared().resetForTesting();

    saveReply = R"({"isSuccess":"Y"})";
    // Going back posts the marked entry, id 2, and not the one whose save was refused. The screen
    // is then closed by the success of that save.
    ASSERT_TRUE(UIDriver::tap(list->superNavBarView->btnLeft()));
    waitForRequests(2);
    EXPECT_EQ(bodies()[1]["id"], "2");
    settle();
    EXPECT_NE(navigation->topViewController(), list) << "closed by the save";
}

// A refusal without words still tells the person the save failed, in the one wording of a reply that cannot be used.
TEST_F(TLPuTongShouHuoRenXinXiVCTest, ASaveRefusedWithoutWordsAlertsAndKeepsTheMark)
{
    saveReply = R"({"isSuccess":"N"})";
    openList(1, checkoutEntry(2));
    rowAt(0)->selectedAddress();
    waitForRequests(1);
    // A recorded request does not mean its reply has been handled, so the alert is waited for.
    ASSERT_TRUE(TestSupport::runUntil([&] { return topAlert() != nullptr; }));
    EXPECT_EQ(topAlert()->message, RequestFailure::unreadableMessage);
    EXPECT_EQ(list->markedIndex(), 1);
}

TEST_F(TLPuTongShouHuoRenXinXiVCTest, AddAndEditOpenTheEditorWithTheOpenersType)
{
    // The list is opened with type 1 and the overseas flag; the editor must receive 7, the same
    // value that a save sends for overseas.
    openList(1, Json(), false, true);
    EXPECT_EQ(stateNames(), std::vector<std::string> { "购物流程:海外购:填写订单:收货人信息" });
    ASSERT_TRUE(UIDriver::tap(list->superNavBarView->btnRight()));
    settle();
    auto editor = dynamicCast<TLFPTBianJiShouHuoRenDiZhi>(navigation->topViewController());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->businessType, 7u);
    navigation->popViewControllerAnimated(false);
    settle();
    rowAt(1)->editAddress();
    settle();
    editor = dynamicCast<TLFPTBianJiShouHuoRenDiZhi>(navigation->topViewController());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->mDicAddress["id"], "2");

    RecordingAnalyticsKit::shared().resetForTesting();
    // Twenty entries reach the limit, so the add button shows a notice and the list stays on top.
    // The array is rebuilt before openList because the screen that is already open keeps what it
    // was given.
    entries = Json::array();
    for (int id = 1; id <= 20; ++id)
        entries.push_back(checkoutEntry(id));
    openList(4, Json(), true);
    EXPECT_TRUE(stateNames().empty()) << "no page state outside types 1, 2 and 3";
    ASSERT_TRUE(UIDriver::tap(list->superNavBarView->btnRight()));
    settle(0.1);
    EXPECT_TRUE(shows("您最多只能保存20条收货人信息"));
    EXPECT_EQ(navigation->topViewController(), list);
}

}
