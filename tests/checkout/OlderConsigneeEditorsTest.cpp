/*
 * Drives the checkout address editor and the account address editor against a fake back end and
 * checks what they show, send and report to analytics. The back end knows one town under district
 * 110105 and none under others, so the district given to olderAddress decides whether a save first
 * stops for the customer to confirm a filled-in town. Tests push an editor with its fields already
 * set, call saveForm, wait for a visible result and then read the recorded requests. SetUp routes
 * the area and save paths, and a test may route a path again to change the reply.
 */
#include "tests/checkout/ConsigneeScreens.h"

#include "src/account/TLFUserInfo.h"
#include "src/checkout/area/TLAddressModel.h"
#include "src/checkout/consignee/TLFShouHuoDiZhiVC.h"
#include "src/checkout/consignee/TLPuTongBianJiShouHuoRenDiZhiVC.h"
#include "src/foundation/TLBCommonCrypto.h"

#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/ui/UINavigationController.h"

namespace {

// The account test uses this screen as the root of the stack and as the address list's frontVC.
CONSIGNEE_STAND_IN_SCREEN(TLFQHFillOrderVC)

Json olderAddress(const std::string& district, const std::string& mobile = "13812345678")
{
    // The address has no townId, which is what makes the editor look for towns on saving. The
    // angle brackets are there to be replaced: 建国路<1>号 is sent as 建国路(1)号.
    return Json { { "id", "5" }, { "consignee", "张三" }, { "mobile", mobile }, { "provinceId", "11" },
        { "provinceName", "北京" }, { "cityId", "1101" }, { "cityName", "北京市" }, { "districtId", district },
        { "districtName", "某区" }, { "address", "建国路<1>号" }, { "isDefault", "Y" } };
}

class OlderConsigneeEditorsTest : public ConsigneeScreensTest {
protected:
    void SetUp() override
    {
        ConsigneeScreensTest::SetUp();
        // The recorder is shared by the process, so calls left by an earlier test would show up in
        // stateNames.
        RecordingAnalyticsKit::shared().resetForTesting();
        backEnd.route("POST", "/mobile/product/addressArea.jsp", [](const RecordedRequest& request) {
            // The parameters travel as JSON text in the form field body. A request without that
            // field is read as an empty object and gets an empty list.
            auto body = Json::parse(request.field("body").value_or("{}"));
            Json list = Json::array();
            if (body.value("parentDivisionCode", "") == "110105")
                list.push_back(Json { { "divisionCode", "110105001" }, { "divisionName", "建外街道" } });
            return FakeReply { .body = Json { { "isSuccess", "Y" }, { "divisionList", list } }.dump() };
        });
        for (auto path : { "/mobile/order/checkout/modAddress.jsp", "/mobile/profile/saveAddress.jsp" })
            backEnd.route("POST", path, FakeReply { .body = R"({"isSuccess":"Y"})" });
    }

    void TearDown() override
    {
        RecordingAnalyticsKit::shared().resetForTesting();
        ConsigneeScreensTest::TearDown();
    }

    std::vector<std::string> stateNames()
    {
        std::vector<std::string> names;
        // Only page states count; other kinds of analytics calls are passed over, and the order of
        // the calls is kept.
        for (auto& call : RecordingAnalyticsKit::shared().calls())
            if (call.kind == AnalyticsCallKind::TrackState)
                names.push_back(call.name);
        return names;
    }

    // The paths of the saves: not the area lookups, nor the address list that a list screen reloads when it shows
    // again (its request may arrive after the save's).
    std::vector<std::string> savePaths()
    {
        std::vector<std::string> result;
        for (auto& path : paths())
            if (path.find("addressArea") == std::string::npos && path.find("addressList") == std::string::npos)
                result.push_back(path);
        return result;
    }

    // The body of the latest request to the path.
    Json lastBodyTo(const std::string& path)
    {
        auto all = paths();
        auto sent = bodies();
        // paths and bodies run in parallel, one entry per request. The index is tested before it
        // is lowered, so three requests are visited as 2, 1, 0 and an empty record ends at once.
        for (size_t index = all.size(); index-- > 0;)
            if (all[index] == path)
                return sent[index];
        // A null Json tells the caller that no request went to the path.
        return Json();
    }
};

TEST_F(OlderConsigneeEditorsTest, AMissingTownIsFilledInAndConfirmedBeforeTheSave)
{
    auto fillOrder = std::make_shared<ConsigneeStandIns::TLFPTTianXieDingDanVC>();
    start(fillOrder);
    auto editor = std::make_shared<TLPuTongBianJiShouHuoRenDiZhiVC>();
    editor->businessType = 1;
    editor->currentAddress = olderAddress("110105");
    push(editor);
    // Three rows while the address has no town; the town row makes it four below.
    EXPECT_EQ(editor->_tableView->numberOfRowsInSection(2), 3);

    // The first save only looks up the towns of 110105. It finds 建外街道, fills it in and asks the
    // customer to confirm.
    editor->saveForm();
    ASSERT_TRUE(TestSupport::runUntil([&] {
        settle(0.1);
        return topAlert() != nullptr;
    }));
    EXPECT_EQ(topAlert()->message, "配送地址更新，请确认地址");
    EXPECT_TRUE(savePaths().empty()) << "nothing is sent";
    EXPECT_EQ(editor->_diQu_zhengStr, "建外街道");
    EXPECT_EQ(editor->_tableView->numberOfRowsInSection(2), 4) << "the town row shows";
    // The indicator needs time to fade before its view is gone.
    settle(1);
    EXPECT_TRUE(UIDriver::findAllByClass(window, "MBProgressHUD").empty()) << "the indicator is gone";
    // Takes the alert away without pressing a button, so the second save starts with none showing.
    AlertPresenter::shared().resetForTesting();

    // The town is now set, so this save goes through and returns to the fill order screen.
    editor->saveForm();
    ASSERT_TRUE(TestSupport::runUntil([&] {
        settle(0.1);
        return navigation->topViewController() == fillOrder;
    }));
    // The area lookup is recorded as well, so the save is read as the latest request.
    auto sent = bodies().back();
    EXPECT_EQ(sent["townId"], "110105001");
    EXPECT_EQ(sent["address"], "建国路(1)号");
    EXPECT_EQ(sent["id"], "5");
    EXPECT_EQ(sent["businessType"], 1);
    // saveForm ran twice, but only the save that was sent gives a notice.
    EXPECT_EQ(noticeCount, 1);
    EXPECT_EQ(stored("addressInfo")["townName"], "建外街道");
}

TEST_F(OlderConsigneeEditorsTest, ADistrictWithoutTownsSavesAtOnce)
{
    start(std::make_shared<ConsigneeStandIns::TLFPTTianXieDingDanVC>());
    auto editor = std::make_shared<TLPuTongBianJiShouHuoRenDiZhiVC>();
    editor->businessType = 1;
    editor->isFromHaiWaiGou = true;
    editor->currentAddress = olderAddress("110108");
    push(editor);
    editor->saveForm();
    // Waits on savePaths because the area lookup is sent first and would satisfy a check on all
    // paths.
    ASSERT_TRUE(TestSupport::runUntil([&] { return !savePaths().empty(); }));
    settle();
    auto sent = bodies().back();
    // The key is left out altogether when the district has no towns, not sent empty.
    EXPECT_FALSE(sent.contains("townId"));
    // The overseas flag overrides the type set above: 1 goes in and 7 is sent.
    EXPECT_EQ(sent["businessType"], 7);
    EXPECT_EQ(stateNames(), std::vector<std::string> { "购物流程:海外购:填写订单:收货人信息:编辑地址" });
}

TEST_F(OlderConsigneeEditorsTest, AnExpiredSessionStillTakesTheIndicatorDown)
{
    // Replaces the route from SetUp. The reply claims success and an expired session at once, so
    // the editor cannot go by isSuccess alone.
    backEnd.route("POST", "/mobile/order/checkout/modAddress.jsp",
        FakeReply { .body = R"({"isSuccess":"Y","isSessionExpired":"Y"})" });
    start(std::make_shared<ConsigneeStandIns::TLFPTTianXieDingDanVC>());
    auto editor = std::make_shared<TLPuTongBianJiShouHuoRenDiZhiVC>();
    editor->businessType = 1;
    editor->currentAddress = olderAddress("110108");
    push(editor);
    editor->saveForm();
    ASSERT_TRUE(TestSupport::runUntil([&] { return !savePaths().empty(); }));
    EXPECT_TRUE(TestSupport::runUntil([&] {
        settle(0.5);
        return UIDriver::findAllByClass(window, "MBProgressHUD").empty();
    }));
}

TEST_F(OlderConsigneeEditorsTest, AccountEditorSendsAnUntouchedMaskedNumberBackAndChecksATouchedOneStrictly)
{
    // This id comes back as userID in the address handed to editReflashBlock.
    TLFUserInfo::shared()->profileID = "u42";
    auto front = std::make_shared<TLFQHFillOrderVC>();
    backEnd.route("POST", "/mobile/profile/addressList.jsp", FakeReply { .body = R"({"isSuccess":"Y"})" });
    start(front);
    auto list = std::make_shared<TLFShouHuoDiZhiVC>();
    list->frontVC = front;
    std::vector<Json> edited;
    // Keeps each address the list passes on, so the test can check both how many there were and
    // what they held.
    list->editReflashBlock = [&](const Json& address) { edited.push_back(address); };
    push(list);
    auto editor = std::make_shared<TLMyTuloBianJiDiZhiVC>();
    // The page state is this text with :编辑地址 added, so it has to be set before the editor is
    // pushed.
    editor->prop27 = "我的途洛:收货地址";
    // The number arrives masked, and the customer does not touch it in this first half.
    editor->currentAddress = olderAddress("110108", "138****5678");
    editor->setIsAdd(false);
    editor->superController = list;
    push(editor);
    EXPECT_EQ(stateNames().back(), "我的途洛:收货地址:编辑地址");

    editor->saveForm();
    ASSERT_TRUE(TestSupport::runUntil([&] {
        settle(0.1);
        return navigation->topViewController() == list;
    }));
    auto saves = savePaths();
    // back is undefined on an empty vector, so an absent save has to end the test here.
    ASSERT_FALSE(saves.empty());
    ASSERT_EQ(saves.back(), "/mobile/profile/saveAddress.jsp");
    // Looked up by path, because the list's own reload may be recorded after the save.
    auto sent = lastBodyTo("/mobile/profile/saveAddress.jsp");
    ASSERT_TRUE(sent.contains("mobile"));
    // The number is sent encrypted. Decrypting it with the phone key gives the masked text again,
    // which shows that it went back as it came.
    EXPECT_EQ(TLBCommonCrypto::desDecrypt(sent["mobile"].get<std::string>(), TLBCommonCrypto::keyOfPhone()),
        std::string("138****5678"));
    // The checkout editor does send businessType; the account save leaves both keys out.
    EXPECT_FALSE(sent.contains("businessType"));
    EXPECT_FALSE(sent.contains("addToUsedAddresses"));
    ASSERT_EQ(edited.size(), 1u);
    EXPECT_EQ(edited[0]["userID"], "u42");
    EXPECT_EQ(edited[0]["id"], "5");
    EXPECT_FALSE(edited[0].contains("townId"));

    // A second editor on the same masked address, this time with the phone field touched.
    auto touched = std::make_shared<TLMyTuloBianJiDiZhiVC>();
    touched->currentAddress = olderAddress("110108", "138****5678");
    push(touched);
    ASSERT_TRUE(UIDriver::showKeyboard(touched->fieldPhone));
    EXPECT_EQ(touched->fieldPhone->text(), "") << "a masked number empties on focus";
    // Eleven digits, so the length is right, but the number starts with 2 and is refused.
    ASSERT_TRUE(UIDriver::typeText(touched->fieldPhone, "23812345678"));
    // Earlier saves are still on record, so the check is that the count does not grow.
    size_t before = savePaths().size();
    touched->saveForm();
    settle(0.1);
    EXPECT_TRUE(shows("请输入正确的手机号")) << "the strict rule after a touch";
    EXPECT_EQ(savePaths().size(), before);
}

TEST_F(OlderConsigneeEditorsTest, PageStatesFollowTheBusinessTypeAndMode)
{
    struct Case {
        unsigned long type;
        bool editing;
        bool overseas;
        std::vector<std::string> states;
    };
    // Type 1 reports a state when editing but not when adding, the overseas flag gives adding a
    // state of its own, and type 4 reports nothing. The bindings refer into the temporary vector,
    // which lives as long as the loop.
    for (auto& [type, editing, overseas, states] : std::vector<Case> {
             { 1, true, false, { "购物流程:普通:填写订单:收货人信息:编辑地址" } }, { 1, false, false, {} },
             { 1, false, true, { "购物流程:海外购:填写订单:收货人信息:添加新地址" } }, { 4, true, false, {} } }) {
        // stateNames covers all calls since the last reset, so without this a case would also see
        // the states of the cases before it.
        RecordingAnalyticsKit::shared().resetForTesting();
        start(std::make_shared<SBViewController>());
        auto editor = std::make_shared<TLPuTongBianJiShouHuoRenDiZhiVC>();
        editor->businessType = type;
        editor->isFromHaiWaiGou = overseas;
        // An editor without a currentAddress is in add mode.
        if (editing)
            editor->currentAddress = olderAddress("110108");
        push(editor);
        EXPECT_EQ(stateNames(), states) << type << editing << overseas;
        EXPECT_EQ(editor->numberOfSectionsInTableView(*editor->_tableView), editing ? 4 : 5)
            << "the switch shows in add mode only, unless the default flag is \"N\"";
    }
}

}
