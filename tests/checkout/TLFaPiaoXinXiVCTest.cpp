/*
 * Tests the invoice screen as opened from a presale order: which sections it shows, what it
 * refuses, what it sends on saving, its content picker and its explanation bubble. The invoice
 * information is handed to the screen before it is pushed, so opening needs no reply. The save
 * starts with the back button, and most tests go through leave(), which returns the body sent or
 * null after a refusal. Changes to the choice are made on the open screen through chooseRow() or
 * its fields. In these tests invoice type 0 is the ordinary invoice, 1 is VAT and 2 is none.
 */
#include "tests/checkout/DeliveryScreens.h"

#include "src/checkout/options/TLFaPiaoXinXiVC.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/NSRunLoop.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UITableViewCell.h"
#include "platform/ui/UITextField.h"

#include <algorithm>

namespace {

// Presale invoice information: an ordinary paper invoice with a personal title, electronic invoices and VAT
// offered, two content classes.
Json presaleInfo()
{
    // The id is a Json value rather than a string so that null can be passed, as the third content
    // of the first class does.
    auto contextType = [](const Json& id, const char* name) {
        return Json { { "contextTypeId", id }, { "contextTypeName", name } };
    };
    // Kept as mixed as the tests need: flags come as "Y", "true" or a number, the address has
    // spaces around it to be trimmed, and the phone is masked. The first class has two contents
    // named "电器", one with the id "12" and one with a null id, for the picker's test.
    return { { "isAllowNoInvoice", "Y" }, { "isSupportVAT", "Y" },
        { "invoice",
            { { "isSupportElecInvoice", "true" }, { "isCheckedElecInvoice", 1 }, { "headType", 0 },
                { "head", "张三" } } },
        { "vatInvoice",
            { { "companyName", "甲公司" }, { "shippingName", "李四" }, { "shippingPhone", "138****0000" },
                { "shippingAddress", " 某路1号 " } } },
        { "selectedInvoiceType", 0 }, { "lastSaveInvoiceType", 0 },
        { "invoiceClassArray",
            Json::array({ { { "invoiceClassId", "C1" }, { "invoiceClassName", "商品" },
                              { "currentContextType", contextType("11", "明细") },
                              { "contextTypes",
                                  Json::array({ contextType("11", "明细"), contextType("12", "电器"),
                                      contextType(nullptr, "电器") }) } },
                { { "invoiceClassId", "C2" }, { "invoiceClassName", "服务" },
                    { "currentContextType", contextType("21", "服务费") },
                    { "contextTypes", Json::array({ contextType("21", "服务费") }) } } }) },
        { "vatContextTypeArray", Json::array({ contextType("31", "明细") }) }, { "invoiceSpecialNote", "特别说明" } };
}

// Every screen opened here is a presale one, so the save goes to the presale address that SetUp
// answers with success.
class TLFaPiaoXinXiVCTest : public DeliveryScreenTest {
protected:
    void SetUp() override
    {
        DeliveryScreenTest::SetUp();
        reply("/presell/checkout/saveUnionInvoice.jsp", R"({"isSuccess":"Y"})");
    }

    void TearDown() override
    {
        // The device profile is shared by the whole process, and the explanation test sets its
        // height to 480. Restoring it here also covers a test that stops early.
        DeviceProfile::shared().screenHeight = 568;
        DeliveryScreenTest::TearDown();
    }

    // The setters run before the push so that the screen is built from the given information and
    // mobile number.
    Ref<TLFaPiaoXinXiVC> open(const Json& info, const std::string& mobile = "13800138000")
    {
        auto screen = dynamicCast<TLFaPiaoXinXiVC>(ClassRegistry::shared().create("TLFaPiaoXinXiVC"));
        EXPECT_TRUE(screen);
        screen->setIsFromYuShouTianXieDingDan(true);
        screen->setInvoiceInfo(info);
        screen->setShouPiaoRenDianHuaStr(mobile);
        push(screen);
        return screen;
    }

    // Leaves by the back button and answers the body the save sent; null when nothing was sent. A save is
    // waited for until the back end has it and its reply has taken the screen off the stack, transition ended.
    Json leave(TLFaPiaoXinXiVC& screen)
    {
        auto before = backEnd.requests().size();
        // Whether a save began is read from the request object changing, not from waiting for a
        // request that may never come. Both values must be taken before the tap.
        auto earlierSave = screen.requestSave_;
        screen.btnBackClick(*TLBButton::getWithFrame(CGRectZero));
        if (screen.requestSave_ == earlierSave) {
            TestSupport::settleNetwork(); // lets the refusal's toast show
            return Json();
        }
        // A reference, so that the condition below sees the stack as it changes rather than a copy
        // from before the save.
        auto& stack = navigation->viewControllers();
        EXPECT_TRUE(TestSupport::runUntil([&] {
            return backEnd.requests().size() > before
                && std::find(stack.begin(), stack.end(), screen.self<TLFaPiaoXinXiVC>()) == stack.end();
        }));
        // Ends the pop that the reply started, so that a test opening another screen next does not
        // push in the middle of a transition.
        UIViewController::finishTransitionsInFlight();
        auto sent = bodies();
        return sent.size() > before ? sent.back() : Json();
    }

    // The contentTypes a save sends when no other content was picked: one entry for each class,
    // pairing its id with that of its current content.
    static Json contentArray(const char* first = "11")
    {
        return Json::array({ { { "invoiceClassId", "C1" }, { "contextTypeId", first } },
            { { "invoiceClassId", "C2" }, { "contextTypeId", "21" } } });
    }
};

// Runs each combination of offer and choice on a fresh screen and lists the sections that are
// visible.
TEST_F(TLFaPiaoXinXiVCTest, TheSectionsShownFollowTheOffersAndTheChoice)
{
    using S = TLFaPiaoXinXiVC;
    struct Case {
        const char* name;
        // A null function means that the information, or the choice, is left as it is.
        std::function<void(Json&)> change;
        std::function<void(TLFaPiaoXinXiVC&)> choose;
        std::vector<long> shown;
        // 0 skips the row count, for the cases where the type section is hidden or its rows are
        // not of interest.
        long typeRows;
    };
    // The type section has 1 row for the ordinary invoice alone, 3 when electronic invoices are
    // offered and 4 when VAT is offered as well. Row 1 is therefore the electronic invoice and row
    // 3 is VAT, the numbers passed to chooseRow().
    std::vector<Case> cases {
        { "ordinary paper", nullptr, nullptr, { S::sectionNeed, S::sectionType, S::sectionTitle, S::sectionContent },
            4 },
        { "electronic", nullptr, [](TLFaPiaoXinXiVC& screen) { screen.chooseRow(S::sectionType, 1); },
            { S::sectionNeed, S::sectionType, S::sectionTitle, S::sectionMobile, S::sectionContent }, 4 },
        { "VAT", nullptr, [](TLFaPiaoXinXiVC& screen) { screen.chooseRow(S::sectionType, 3); },
            { S::sectionNeed, S::sectionType, S::sectionAptitude, S::sectionMailing, S::sectionVATContent }, 4 },
        { "no invoice", nullptr, [](TLFaPiaoXinXiVC& screen) { screen.chooseRow(S::sectionNeed, 0); },
            { S::sectionNeed }, 0 },
        { "no invoice not allowed",
            [](Json& info) {
                info["isAllowNoInvoice"] = "N";
                info["selectedInvoiceType"] = 2;
            },
            nullptr, { S::sectionType, S::sectionTitle, S::sectionContent }, 0 },
        { "neither electronic nor VAT",
            [](Json& info) {
                info["isSupportVAT"] = "N";
                info["invoice"].erase("isSupportElecInvoice");
            },
            nullptr, { S::sectionNeed, S::sectionType, S::sectionTitle, S::sectionContent }, 1 },
        { "electronic without VAT", [](Json& info) { info["isSupportVAT"] = "N"; }, nullptr,
            { S::sectionNeed, S::sectionType, S::sectionTitle, S::sectionContent }, 3 },
    };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        auto info = presaleInfo();
        if (entry.change)
            entry.change(info);
        auto screen = open(info);
        if (entry.choose)
            entry.choose(*screen);
        std::vector<long> shown;
        // Sections are visited in ascending order, so the expected lists must be in that order
        // too.
        for (long section = 0; section < S::sectionCount; ++section) {
            if (screen->isSectionShown(section))
                shown.push_back(section);
        }
        EXPECT_EQ(shown, entry.shown);
        if (entry.typeRows > 0) {
            EXPECT_EQ(screen->tableViewNumberOfRowsInSection(*screen->sbTableView, S::sectionType), entry.typeRows);
        }
        navigation->popToRootViewControllerAnimated(false);
    }

    // Where no invoice may not be chosen, a handed "no invoice" is shown and saved as the ordinary invoice: the
    // screen never says saved for an invoice it shows as wanted while sending none.
    auto info = presaleInfo();
    info["isAllowNoInvoice"] = "N";
    info["selectedInvoiceType"] = 2;
    info["lastSaveInvoiceType"] = 2;
    auto screen = open(info);
    EXPECT_TRUE(screen->isNeedFaPiao);
    EXPECT_EQ(screen->selectedInvoiceType, 0);
    // The numbers from the information go out as strings: isCheckedElecInvoice 1 becomes
    // elecInvoiceType "1", and head becomes the title.
    EXPECT_EQ(leave(*screen),
        (Json { { "invoiceType", "0" }, { "invoiceTitleType", "0" }, { "elecInvoiceType", "1" },
            { "invoiceTitle", "张三" }, { "invoiceContentArray", contentArray() } }));
}

// A masked number cannot be edited sensibly, so its field starts empty while the given value is
// kept until the user types. Saving an electronic invoice then needs a real number.
TEST_F(TLFaPiaoXinXiVCTest, MaskedValuesShowEmptyAndPhoneFieldsTakeOnlyElevenDigits)
{
    auto info = presaleInfo();
    // 2 selects the electronic invoice, which brings the mobile section into the table.
    info["invoice"]["isCheckedElecInvoice"] = 2;
    auto screen = open(info, "138****0000");
    auto mobileCell = screen->tableViewCellForRowAtIndexPath(
        *screen->sbTableView, NSIndexPath::indexPathForRow(0, TLFaPiaoXinXiVC::sectionMobile));
    auto field = dynamicCast<UITextField>(UIDriver::findByClass(mobileCell, "UITextField"));
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), "");
    // Ending the edit without typing must not store the empty text over the masked number.
    screen->textFieldDidEndEditing(*field);
    EXPECT_EQ(screen->shouPiaoRenDianHuaStr, "138****0000") << "untouched, the given value stays";

    struct Case {
        std::string current;
        std::string inserted;
        bool accepted;
    };
    // The limit applies to the length after the insertion: 10 + 1 = 11 digits pass and 11 + 1 = 12
    // do not. One character that is not a digit refuses the whole insertion, as in "1-2". An empty
    // insertion is a deletion and passes even at 11 digits.
    for (auto& entry :
        std::vector<Case> { { "", "13800138000", true }, { "1380013800", "0", true }, { "13800138000", "1", false },
            { "138", "a", false }, { "138", "1-2", false }, { "13800138000", "", true } }) {
        SCOPED_TRACE(entry.current + "+" + entry.inserted);
        field->setText(entry.current);
        // A range of length 0 at the end, so the text is appended and replaces nothing.
        EXPECT_EQ(screen->textField(*field, NSMakeRange(entry.current.size(), 0), entry.inserted), entry.accepted);
    }

    // Left masked, the electronic invoice's mobile is refused; "个人" is its title whatever the field held.
    EXPECT_TRUE(leave(*screen).is_null());
    EXPECT_TRUE(shows("请输入正确的手机格式"));
    // The refusal left the screen open, so the same one is corrected and saved again. The spaces
    // around the number are trimmed before it is checked and sent.
    screen->shouPiaoRenDianHuaStr = " 13900139000 ";
    // An empty title is refused for a company; here it passes, because the personal electronic
    // invoice does not use the field.
    screen->geRenFaPiaoTaiTouStr = "";
    EXPECT_EQ(leave(*screen),
        (Json { { "invoiceType", "0" }, { "invoiceTitleType", "0" }, { "elecInvoiceType", "2" },
            { "invoiceTitle", "个人" }, { "elecMobile", "13900139000" }, { "invoiceContentArray", contentArray() } }));
}

// Checks that each refusal shows its own message, sends nothing and leaves the screen open.
TEST_F(TLFaPiaoXinXiVCTest, ChecksRunInOrderBeforeAnythingIsSent)
{
    struct Case {
        const char* name;
        std::function<void(TLFaPiaoXinXiVC&)> change;
        const char* toast;
    };
    std::vector<Case> cases {
        { "VAT without address",
            [](TLFaPiaoXinXiVC& screen) {
                screen.chooseRow(TLFaPiaoXinXiVC::sectionType, 3);
                // An address of blanks alone counts as missing, because the text is trimmed first.
                screen.shouJianRenDiZhiStr = " \t";
            },
            "请输入发票邮寄地址" },
        { "empty company title", [](TLFaPiaoXinXiVC& screen) { screen.chooseRow(TLFaPiaoXinXiVC::sectionTitle, 1); },
            "请输入发票抬头" },
        { "26 characters", [](TLFaPiaoXinXiVC& screen) { screen.geRenFaPiaoTaiTouStr = std::string(26, 'a'); },
            "抬头名称不能超过25个字符" },
        { "26 Chinese characters",
            [](TLFaPiaoXinXiVC& screen) {
                // Built in a loop because std::string's fill constructor repeats a single char,
                // and this character takes three bytes in UTF-8: 26 characters are 78 bytes.
                screen.geRenFaPiaoTaiTouStr.clear();
                for (int i = 0; i < 26; ++i)
                    screen.geRenFaPiaoTaiTouStr += "字";
            },
            "抬头名称不能超过25个字符" },
    };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        auto screen = open(presaleInfo());
        // Applied after opening, since the fields changed here belong to the screen and are filled
        // from the handed information.
        entry.change(*screen);
        EXPECT_TRUE(leave(*screen).is_null());
        EXPECT_TRUE(shows(entry.toast));
        EXPECT_EQ(navigation->topViewController(), screen);
        navigation->popToRootViewControllerAnimated(false);
    }

    // 25 characters pass; a paper invoice never given its kind sends "-1".
    auto info = presaleInfo();
    info["invoice"].erase("isCheckedElecInvoice");
    auto screen = open(info);
    // 27 characters with the spaces, 25 once trimmed. The title passes, so trimming comes before
    // the length check.
    screen->geRenFaPiaoTaiTouStr = " " + std::string(25, 'a') + " ";
    EXPECT_EQ(leave(*screen),
        (Json { { "invoiceType", "0" }, { "invoiceTitleType", "0" }, { "elecInvoiceType", "-1" },
            { "invoiceTitle", std::string(25, 'a') }, { "invoiceContentArray", contentArray() } }));
}

// Saves the two types other than the ordinary invoice and checks what happens when an invoice is
// wanted again after "none".
TEST_F(TLFaPiaoXinXiVCTest, NoInvoiceVATAndTheRestoredTypeAreSaved)
{
    auto screen = open(presaleInfo());
    screen->chooseRow(TLFaPiaoXinXiVC::sectionNeed, 0);
    EXPECT_EQ(screen->statementText(), "");
    // Without an invoice just the type is sent; title, kind and contents are left out.
    EXPECT_EQ(leave(*screen), (Json { { "invoiceType", "2" } }));
    EXPECT_TRUE(TestSupport::runUntil([&] { return navigation->topViewController() == opener; }, 2));
    EXPECT_TRUE(shows("保存成功"));
    EXPECT_EQ(pageViews(), (std::vector<std::string> { "购物流程:普通:填写订单:发票信息" }));

    auto info = presaleInfo();
    info["selectedInvoiceType"] = 2;
    info["lastSaveInvoiceType"] = 2;
    screen = open(info);
    EXPECT_FALSE(screen->isNeedFaPiao);
    screen->chooseRow(TLFaPiaoXinXiVC::sectionNeed, 1);
    // The type saved last was 2, which is no answer once an invoice is wanted, so the choice falls
    // back to the ordinary invoice.
    EXPECT_EQ(screen->selectedInvoiceType, 0);
    screen->chooseRow(TLFaPiaoXinXiVC::sectionType, 3);
    // The special note appears in the statement with a full stop added, as the information has it
    // without one.
    EXPECT_NE(screen->statementText().find("特别说明。"), std::string::npos);
    // The masked phone is accepted and sent unchanged for VAT, unlike the mobile of an electronic
    // invoice. The address loses the spaces around it.
    EXPECT_EQ(leave(*screen),
        (Json { { "invoiceType", "1" }, { "shippingName", "李四" }, { "shippingPhone", "138****0000" },
            { "shippingAddress", "某路1号" } }));

    // A failed save closes the screen all the same.
    reply("/presell/checkout/saveUnionInvoice.jsp", R"({"isSuccess":"N","failReason":"保存失败"})");
    screen = open(presaleInfo());
    // leave() itself waits for the screen to go, so the failure reply must have closed it.
    leave(*screen);
    EXPECT_TRUE(TestSupport::runUntil([&] { return navigation->topViewController() == opener; }, 2));
}

// Opens the picker for one class at a time. curPuTongFaPiaoNeiRongType holds the index of that
// class while the picker is up, and -1 once it is finished or cancelled.
TEST_F(TLFaPiaoXinXiVCTest, TheContentPickerReplacesTheClassContentAndShopInvoicesKeepTheList)
{
    auto screen = open(presaleInfo());
    screen->showContentPicker(0);
    ASSERT_TRUE(screen->pickerView);
    EXPECT_EQ(screen->curPuTongFaPiaoNeiRongType, 0);
    // The picker reports the chosen name, not an id, so the screen has to look the content up by
    // name.
    screen->pickerView->selectedValue = { "电器" };
    screen->pickerFinished(*screen->pickerView);
    EXPECT_EQ(screen->curPuTongFaPiaoNeiRongType, -1);
    // Of two contents of one name the last counts; its missing id is sent empty.
    EXPECT_EQ(
        screen->curPuTongFaPiaoNeiRongMArray[0], (Json { { "contextTypeId", "" }, { "contextTypeName", "电器" } }));
    screen->showContentPicker(1);
    // Cancelling must reset the index as well, or a later result could be put down to class 1.
    screen->pickerCancled(*screen->pickerView);
    EXPECT_EQ(screen->curPuTongFaPiaoNeiRongType, -1);

    auto info = presaleInfo();
    info["isOnlyShopInvoice"] = 1;
    auto shop = open(info);
    // The section shrinks to a single row although two classes were handed over; the save below
    // still sends both.
    EXPECT_EQ(shop->tableViewNumberOfRowsInSection(*shop->sbTableView, TLFaPiaoXinXiVC::sectionContent), 1);
    // Compared in full, so the special note in the information must not be added here, as it is
    // for VAT.
    EXPECT_EQ(shop->statementText(), "声明：建议您将发票内容开为产品明细，否则您将无法享受厂商或途洛在线的正常质保。");
    EXPECT_EQ(leave(*shop)["invoiceContentArray"], contentArray());
}

// The bubble needs bubbleRoom below the link. With more room than that it opens within the call;
// otherwise the table scrolls first and the bubble follows.
TEST_F(TLFaPiaoXinXiVCTest, TheExplanationOpensAtOnceWithRoomElseAfterTheScroll)
{
    struct Case {
        double screenHeight;
        bool atOnce;
    };
    for (auto& entry : std::vector<Case> { { 568, true }, { 480, false } }) {
        SCOPED_TRACE(entry.screenHeight);
        DeviceProfile::shared().screenHeight = entry.screenHeight;
        // The profile and the window must agree on the height, and both are set before the screen
        // is opened and laid out.
        window->setFrame(CGRectMake(0, 0, 320, entry.screenHeight));
        auto screen = open(presaleInfo());
        window->layoutIfNeeded();
        ASSERT_TRUE(screen->elecInvoiceLink);
        auto top = screen->elecInvoiceLink->convertPointToView(CGPointMake(0, 0), screen->view());
        // Confirms that the height really gives the intended case, so that a change of layout
        // fails here rather than quietly testing the same branch twice.
        EXPECT_EQ(screen->view()->bounds().size.height - top.y > TLFaPiaoXinXiVC::bubbleRoom, entry.atOnce);
        screen->showElecInvoiceTip(*screen->elecInvoiceLink);
        EXPECT_EQ(screen->tipView != nullptr, entry.atOnce);
        if (!entry.atOnce) {
            // Moves the clock on for the delayed opening and then lets the pending work run until
            // the bubble exists.
            Clock::advance(0.3);
            TestSupport::runUntil([&] { return screen->tipView != nullptr; }, 1);
            ASSERT_TRUE(screen->tipView);
        }
        // Measured again, because the scroll has moved the link and the first position no longer
        // holds. The bubble belongs 40 below the link's present top.
        auto moved = screen->elecInvoiceLink->convertPointToView(CGPointMake(0, 0), screen->view());
        EXPECT_EQ(screen->tipBubble->frame().origin.y, moved.y + 40);
        // The right edge stays at least 10 inside the 320 wide window.
        EXPECT_LE(CGRectGetMaxX(screen->tipBubble->frame()), 320 - 10);
        navigation->popToRootViewControllerAnimated(false);
    }
}

}
