#include "tests/checkout/ConsigneeScreens.h"

#include "src/checkout/area/TLAddressModel.h"
#include "src/checkout/consignee/TLFPTBianJiShouHuoRenDiZhi.h"
#include "src/checkout/consignee/TLFShouHuoDiZhiVC.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/NSUndoManager.h"
#include "platform/testing/ServerShared.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UISwitch.h"

namespace {

Json storedAddress(bool isDefault = false)
{
    return Json { { "id", "9" }, { "consignee", "张三" }, { "mobile", "138****5678" }, { "provinceId", "11" },
        { "provinceName", "北京" }, { "cityId", "1101" }, { "cityName", "北京市" }, { "districtId", "110105" },
        { "districtName", "朝阳区" }, { "townId", "" }, { "townName", "" }, { "address", "建国路1号" },
        { "isDefault", isDefault ? "true" : "false" } };
}

class TLFPTBianJiShouHuoRenDiZhiTest : public ConsigneeScreensTest {
protected:
    void SetUp() override
    {
        ConsigneeScreensTest::SetUp();
        for (auto path : { "/mobile/order/checkout/modAddress.jsp", "/mobile/presell/checkout/modAddress.jsp",
                 "/mobile/profile/saveAddress.jsp", "/mobile/order/checkoutV2/SaveInvoiceAddress.jsp" })
            backEnd.route(
                "POST", path, [this](const RecordedRequest&) { return FakeReply { .body = saveReply.get() }; });
        backEnd.route("POST", "/mobile/order/checkoutV2/allowance/addressInfo.jsp",
            FakeReply { .body = R"({"isSuccess":"Y","address":{"name":"李四","mobile":"13900001111",
                "provinceId":"11","provinceName":"北京","cityId":"1101","cityName":"北京市","districtId":"110108",
                "districtName":"海淀区","address":"中关村1号"}})" });
    }

    Ref<TLFPTBianJiShouHuoRenDiZhi> openEditor(
        unsigned long type, const Json& address = Json::object(), const std::vector<Ref<UIViewController>>& below = {})
    {
        start(std::make_shared<SBViewController>());
        for (auto& screen : below)
            push(screen);
        editor = std::make_shared<TLFPTBianJiShouHuoRenDiZhi>();
        editor->businessType = type;
        editor->mDicAddress = address;
        push(editor);
        return editor;
    }

    // Fills every input with a valid new address.
    void fillValid()
    {
        editor->_textFieldShouHuoRen->setText("张三");
        editor->_textFieldPhoneNum->setText("13812345678");
        editor->_textViewAddress->setText("建国路1号");
        auto region = std::make_shared<TLAddressModel>();
        region->setLevel(1, "11", "北京");
        region->setLevel(2, "1101", "北京市");
        region->setLevel(3, "110105", "朝阳区");
        editor->addressSelectDidConfirmAddress(region);
    }

    Json saveAndTakeParameters()
    {
        size_t before = backEnd.requests().size();
        editor->saveBtnClick(*editor->_btn_save);
        waitForRequests(before + 1);
        return bodies().back();
    }

    ServerShared<std::string> saveReply { R"({"isSuccess":"Y"})" };
    Ref<TLFPTBianJiShouHuoRenDiZhi> editor;
};

TEST_F(TLFPTBianJiShouHuoRenDiZhiTest, RowsFollowTheBusinessType)
{
    struct Case {
        unsigned long type;
        Json address;
        size_t rows;
    };
    for (auto& [type, address, rows] : std::vector<Case> { { 0, Json::object(), 5 }, { 1, storedAddress(true), 4 },
             { 4, storedAddress(), 5 }, { 201, Json::object(), 4 }, { 202, storedAddress(), 4 },
             { 100, Json::object(), 4 }, { 10, Json::object(), 4 }, { 200, Json::object(), 4 } }) {
        openEditor(type, address);
        EXPECT_EQ(editor->marrCellInfo.size(), rows) << type;
        EXPECT_EQ(static_cast<bool>(editor->_swtDefaultAddress), rows == 5) << type;
    }
    EXPECT_EQ(openEditor(0)->businessType, 1u) << "unset reads as ordinary";
    EXPECT_TRUE(shows("新增收货人地址"));
    EXPECT_FALSE(openEditor(100)->_textFieldShouHuoRen->isEnabled());

    Json order { { "name", "王五" }, { "mobileNumber", "" }, { "phoneNumber", "13700001111" }, { "provinceId", "11" },
        { "stateName", "北京" }, { "cityName", "北京市" }, { "countyName", "朝阳区" } };
    openEditor(200, order);
    EXPECT_EQ(editor->_textFieldShouHuoRen->text(), "王五");
    EXPECT_EQ(editor->_textFieldPhoneNum->text(), "13700001111");
    EXPECT_EQ(editor->_lab_region->text(), "北京北京市朝阳区");
    ASSERT_TRUE(UIDriver::selectRow(editor->tableView, NSIndexPath::indexPathForRow(2, 0)));
    EXPECT_FALSE(editor->address4levelView) << "the region cannot change in an order modification";
}

TEST_F(TLFPTBianJiShouHuoRenDiZhiTest, ChecksRunInOrderWithOneMessageEach)
{
    openEditor(1);
    struct Case {
        std::string name;
        std::string phone;
        bool region;
        std::string detail;
        std::string message;
    };
    std::string twenty = "张张张张张张张张张张张张张张张张张张张张";
    std::string fifty(50, 'a');
    for (auto& [name, phone, region, detail, message] :
        std::vector<Case> { { " \n", "13812345678", true, "路", "请输入收货人姓名" },
            { twenty + "张", "13812345678", true, "路", "收货人姓名长度最多为20个字" },
            { "·张三", "13812345678", true, "路", "请输入正确的姓名" },
            { "张", "13812345678", true, "路", "请输入正确的姓名" }, { twenty, "", true, "路", "请输入手机号" },
            { "张三", "1381234567", true, "路", "请输入正确的手机号" },
            { "张三", "13812345678", false, "路", "请选择您所在的地区" },
            { "张三", "13812345678", true, "", "请输入详细地址" },
            { "张三", "13812345678", true, fifty + "a", "详细地址长度最多为50个字符" } }) {
        fillValid();
        if (!region)
            editor->addressModel->setLevel(3, "", "");
        editor->_textFieldShouHuoRen->setText(name);
        editor->_textFieldPhoneNum->setText(phone);
        editor->_textViewAddress->setText(detail);
        editor->saveBtnClick(*editor->_btn_save);
        settle(0.1);
        EXPECT_TRUE(shows(message)) << message;
        settle(2);
    }
    EXPECT_TRUE(backEnd.requests().empty());
    fillValid();
    editor->_textFieldShouHuoRen->setText(twenty);
    editor->_textViewAddress->setText(fifty);
    EXPECT_EQ(saveAndTakeParameters()["consignee"], twenty) << "twenty characters and fifty pass";
}

TEST_F(TLFPTBianJiShouHuoRenDiZhiTest, PhoneAndDetailInputKeepTheirLimits)
{
    openEditor(1, storedAddress());
    auto phone = editor->_textFieldPhoneNum;
    EXPECT_EQ(phone->text(), "138****5678");
    ASSERT_TRUE(UIDriver::showKeyboard(phone));
    EXPECT_EQ(phone->text(), "") << "a prefilled number is cleared when touched";
    UIDriver::typeText(phone, "138123456789");
    EXPECT_EQ(phone->text(), "13812345678") << "the twelfth digit is refused";
    ASSERT_TRUE(UIDriver::deleteBackward(phone, 3));
    EXPECT_EQ(phone->text(), "13812345");
    UIDriver::paste(phone, "5a");
    EXPECT_EQ(phone->text(), "13812345") << "not digits only";
    UIDriver::paste(phone, "5 6");
    EXPECT_EQ(phone->text(), "1381234556") << "the blank goes";
    UIDriver::paste(phone, "-7890");
    EXPECT_EQ(phone->text(), "13812345567") << "cut to eleven";
    EXPECT_FALSE(phone->undoManager().canUndo()) << "a cut leaves nothing to undo";

    // Composing text is committed before the checks; a refused replacement clears the history unless an undo runs.
    ASSERT_TRUE(UIDriver::deleteBackward(phone, 1));
    EXPECT_TRUE(phone->undoManager().canUndo());
    phone->setMarkedTextRange(NSMakeRange(9, 1));
    UIDriver::paste(phone, "x");
    EXPECT_FALSE(phone->markedTextRange());
    EXPECT_FALSE(phone->undoManager().canUndo());
    ASSERT_TRUE(UIDriver::deleteBackward(phone, 1));
    phone->undoManager().setIsUndoing(true);
    UIDriver::paste(phone, "x");
    phone->undoManager().setIsUndoing(false);
    EXPECT_TRUE(phone->undoManager().canUndo()) << "a running undo keeps its history";

    auto detail = editor->_textViewAddress;
    ASSERT_TRUE(UIDriver::showKeyboard(detail));
    detail->setText(std::string(45, 'a'));
    UIDriver::paste(detail, "bbbbbbbbbb");
    EXPECT_EQ(detail->text(), std::string(45, 'a') + "bbbbb");
    UIDriver::pressReturn(detail);
    EXPECT_FALSE(detail->isFirstResponder()) << "return ends editing";
    EXPECT_EQ(detail->text().find('\n'), std::string::npos);
}

TEST_F(TLFPTBianJiShouHuoRenDiZhiTest, ParametersFollowTheBusinessType)
{
    struct Case {
        unsigned long type;
        bool editing;
        std::string path;
        Json expected; // The keys beyond the form's own; null means absent.
    };
    Json absent;
    for (auto& [type, editing, path, expected] : std::vector<Case> {
             { 0, false, "/mobile/order/checkout/modAddress.jsp",
                 { { "addToUsedAddresses", "Y" }, { "businessType", 1 }, { "isDefault", false }, { "id", absent } } },
             { 7, true, "/mobile/order/checkout/modAddress.jsp",
                 { { "addToUsedAddresses", "Y" }, { "businessType", 7 }, { "isDefault", false }, { "id", "9" } } },
             { 4, false, "/mobile/presell/checkout/modAddress.jsp", { { "businessType", 4 }, { "id", absent } } },
             { 201, true, "/mobile/profile/saveAddress.jsp",
                 { { "id", "9" }, { "addToUsedAddresses", absent }, { "businessType", absent },
                     { "isDefault", absent } } },
             { 202, false, "/mobile/profile/saveAddress.jsp", { { "id", absent } } },
             { 100, false, "/mobile/order/checkout/modAddress.jsp",
                 { { "addToUsedAddresses", "N" }, { "businessType", absent }, { "isDefault", absent } } },
             { 10, true, "/mobile/order/checkoutV2/SaveInvoiceAddress.jsp",
                 { { "businessType", 10 }, { "id", absent }, { "addToUsedAddresses", absent },
                     { "isDefault", absent } } } }) {
        backEnd.clearRequests();
        openEditor(type, editing ? storedAddress() : Json::object());
        // The subsidy form asks for its address as it appears: that answer is awaited before the form is filled, so
        // that it can neither overwrite the inputs nor pass for the save.
        if (type == 100)
            waitForRequests(1);
        fillValid();
        auto sent = saveAndTakeParameters();
        EXPECT_EQ(backEnd.requests().back().path, path) << type;
        for (auto& [key, value] : expected.items())
            EXPECT_EQ(sent.value(key, Json()), value) << type << " " << key;
        EXPECT_FALSE(sent.contains("townId")) << "no fourth level, no key";
        EXPECT_EQ(TLBCommonCrypto::desDecrypt(sent["mobile"].get<std::string>(), TLBCommonCrypto::keyOfPhone()),
            std::string("13812345678"));
        settle(2);
    }
    openEditor(1);
    fillValid();
    editor->_swtDefaultAddress->setOn(true);
    auto town = editor->addressModel->copy();
    town->setLevel(4, "110105001", "建外街道");
    editor->addressSelectDidConfirmAddress(town);
    auto sent = saveAndTakeParameters();
    EXPECT_EQ(sent["isDefault"], true);
    EXPECT_EQ(sent["townId"], "110105001");
}

TEST_F(TLFPTBianJiShouHuoRenDiZhiTest, TheRegionReadsTheTownsThatNameAPlace)
{
    openEditor(1);
    fillValid();
    struct Row {
        const char* code;
        const char* name;
        const char* region;
    };
    // The store's "暂不选择" of a district, coded with a leading "#", chooses no town: it is no part of the region.
    for (auto row : { Row { "110105001", "建外街道", "北京北京市朝阳区建外街道" },
             Row { "#110105", "暂不选择", "北京北京市朝阳区" } }) {
        SCOPED_TRACE(row.name);
        auto town = editor->addressModel->copy();
        town->setLevel(4, row.code, row.name);
        editor->addressSelectDidConfirmAddress(town);
        EXPECT_EQ(editor->_lab_region->text(), row.region);
    }
}

TEST_F(TLFPTBianJiShouHuoRenDiZhiTest, ASuccessfulSaveStoresTheAreaAndReturnsToItsOpener)
{
    auto accountList = std::make_shared<TLFShouHuoDiZhiVC>();
    std::vector<Json> edited;
    accountList->editReflashBlock = [&](const Json& address) { edited.push_back(address); };
    backEnd.route("POST", "/mobile/profile/addressList.jsp", FakeReply { .body = R"({"isSuccess":"Y"})" });
    openEditor(201, storedAddress(), { accountList });
    editor->blockVC = accountList;
    std::vector<Json> added;
    editor->blockAdd = [&](const Json& address) { added.push_back(address); };
    fillValid();
    saveAndTakeParameters();
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0]["mobile"], "13812345678");
    EXPECT_EQ(added[0]["townId"], "");
    ASSERT_EQ(edited.size(), 1u);
    EXPECT_EQ(edited[0]["mobile"], "138****5678") << "the display copy is masked";
    EXPECT_EQ(edited[0]["cityName"], "北京北京市朝阳区");
    EXPECT_EQ(noticeCount, 1);
    EXPECT_EQ(navigation->topViewController(), accountList);

    // From a fill order the save goes straight back past the consignee list.
    auto fillOrder = std::make_shared<ConsigneeStandIns::TLFPTTianXieDingDanVC>();
    openEditor(1, Json::object(), { fillOrder, std::make_shared<SBViewController>() });
    fillValid();
    saveAndTakeParameters();
    EXPECT_EQ(navigation->topViewController(), fillOrder);
}

TEST_F(TLFPTBianJiShouHuoRenDiZhiTest, RefusalsShowTheirMessage)
{
    openEditor(1);
    fillValid();
    saveReply
        = R"({"isSuccess":"N","isOutOfShipping":"Y","outOfShippingList":[{"skuName":"冰箱"},{"skuName":"彩电"}]})";
    saveAndTakeParameters();
    ASSERT_TRUE(topAlert());
    EXPECT_EQ(topAlert()->title, "购物车中有商品无法配送您所在的地区");
    EXPECT_EQ(topAlert()->message, "建议您删除以下商品 或 更改地址\n冰箱\n彩电\n");
    ASSERT_TRUE(UIDriver::tapAlertButton("更改地址"));
    EXPECT_EQ(navigation->topViewController(), editor);

    std::string fourteen = "该地区暂时无法配送请重新选择";
    saveReply = Json { { "isSuccess", "N" }, { "failReason", fourteen } }.dump();
    saveAndTakeParameters();
    settle(0.1);
    EXPECT_TRUE(shows(fourteen)) << "fewer than 15 characters: a toast";
    EXPECT_FALSE(topAlert());
    saveReply = Json { { "isSuccess", "N" }, { "failReason", fourteen + "。" } }.dump();
    saveAndTakeParameters();
    ASSERT_TRUE(topAlert());
    EXPECT_EQ(topAlert()->message, fourteen + "。");
}

TEST_F(TLFPTBianJiShouHuoRenDiZhiTest, LeavingAsksOnlyAfterSomethingWasEntered)
{
    openEditor(1);
    ASSERT_TRUE(UIDriver::typeText(editor->_textFieldShouHuoRen, "  "));
    ASSERT_TRUE(UIDriver::tap(editor->superNavBarView->btnLeft()));
    settle();
    EXPECT_NE(navigation->topViewController(), editor) << "spaces only: no question";

    openEditor(1);
    ASSERT_TRUE(UIDriver::typeText(editor->_textFieldShouHuoRen, "张三"));
    ASSERT_TRUE(UIDriver::tap(editor->superNavBarView->btnLeft()));
    settle(0.1);
    ASSERT_TRUE(topAlert());
    EXPECT_EQ(topAlert()->message, "是否保存当前收货人信息?");
    ASSERT_TRUE(UIDriver::tapAlertButton("否"));
    settle();
    EXPECT_NE(navigation->topViewController(), editor);
}

TEST_F(TLFPTBianJiShouHuoRenDiZhiTest, ASubsidyAddressThatComesBeforeTheRowsAreBuiltShowsInThem)
{
    auto early = std::make_shared<TLFPTBianJiShouHuoRenDiZhi>();
    early->businessType = 100;
    early->view();
    ASSERT_FALSE(early->_textFieldShouHuoRen) << "no row is built before the table lays out";
    early->updateDataWithDict(Json { { "name", "李四" }, { "mobile", "13900001111" }, { "address", "中关村1号" } });
    for (long row : { 0, 1, 3 })
        early->tableViewCellForRowAtIndexPath(*early->tableView, NSIndexPath::indexPathForRow(row, 0));
    ASSERT_TRUE(early->_textFieldShouHuoRen && early->_textFieldPhoneNum && early->_textViewAddress);
    EXPECT_EQ(early->_textFieldShouHuoRen->text(), "李四");
    EXPECT_EQ(early->_textFieldPhoneNum->text(), "13900001111");
    EXPECT_EQ(early->_textViewAddress->text(), "中关村1号");
}

TEST_F(TLFPTBianJiShouHuoRenDiZhiTest, TheSubsidyAddressFillsTheForm)
{
    openEditor(100);
    waitForRequests(1);
    EXPECT_EQ(editor->_textFieldShouHuoRen->text(), "李四");
    EXPECT_EQ(editor->_lab_region->text(), "北京北京市海淀区");
    EXPECT_EQ(editor->addressModel->levelCode(3), "110108");
    // The reply names no town: level 4 is empty.
    EXPECT_EQ(editor->addressModel->levelCode(4), "");
    EXPECT_EQ(editor->addressModel->levelName(4), "");
    EXPECT_EQ(editor->_textViewAddress->text(), "中关村1号");

    // An "address" that is no dictionary leaves the form as it is, without a toast.
    backEnd.route("POST", "/mobile/order/checkoutV2/allowance/addressInfo.jsp",
        FakeReply { .body = R"({"isSuccess":"Y","address":"none"})" });
    editor->_textFieldShouHuoRen->setText("王五");
    auto before = backEnd.requests().size();
    editor->req_addressInfo();
    waitForRequests(before + 1);
    EXPECT_EQ(editor->_textFieldShouHuoRen->text(), "王五");
    EXPECT_FALSE(UIDriver::findByText(window, "配送区域获取失败，请重试"));
}

}
