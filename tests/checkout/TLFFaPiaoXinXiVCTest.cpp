/*
 * Tests the invoice screen from its query to its save. A scripted reply fills the model, the model
 * decides the sections, rows and heights of the table, and taps and edits change the model, from
 * which the save builds its body. Text fields come into being with their table rows, so tests
 * build a row before they touch its fields. Most tests call the screen's handlers directly and
 * then read the requests that reached the back end.
 */
#include "tests/checkout/DeliveryScreens.h"

#include "src/checkout/consignee/TLFPTBianJiShouHuoRenDiZhi.h"
#include "src/checkout/options/InvoiceRequests.h"
#include "src/checkout/options/TLFFaPiaoXinXiVC.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLBTextView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Text.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UITableViewCell.h"

#include <algorithm>

namespace {

// The choice is the string "Y" or "N", as the screen's model also keeps it, and not a boolean.
Json invoiceRecord(const std::string& code, const std::string& label, bool selected)
{
    return { { "code", code }, { "label", label }, { "selected", selected ? "Y" : "N" } };
}

// An invoice reply offering all three types, the given one chosen ("" for none).
Json invoiceReply(const std::string& type, const std::string& need = "0")
{
    Json types = Json::array({ invoiceRecord("0", "普通发票", type == "0"), invoiceRecord("1", "电子发票", type == "1"),
        invoiceRecord("2", "增值税发票", type == "2") });
    // The ordinary and the electronic type get a title list with the personal title chosen and
    // both values empty. The VAT type has no title list and gets a statement of its own below.
    for (int index : { 0, 1 }) {
        Json personal = invoiceRecord("0", "个人", true);
        personal["value"] = "";
        Json unit = invoiceRecord("1", "单位", false);
        unit["value"] = "";
        types[index]["invoiceHead"] = Json::array({ personal, unit });
    }
    types[2]["declare"] = "增值税声明";
    // The shipping data carries blanks and a tab around its values on purpose, so that the save's
    // trimming has something to remove. By default content 11 of class C1 is chosen.
    return { { "isSuccess", "Y" }, { "isSuportNoInvoice", "Y" },
        { "invoiceBox",
            Json::array({ invoiceRecord("0", "需要", need == "0"), invoiceRecord("1", "不要", need == "1") }) },
        { "invoiceTypeBox", types }, { "eleInvoiceMobile", "13800138000" },
        { "vatInvoiceInfo",
            { { "vatInvoiceAptitude", { { "companyName", "甲公司" } } },
                { "vatInvoiceShipingInfo",
                    { { "shippingName", " 李四 " }, { "shippingPhone", "\t010-1" },
                        { "shippingAddress", " 某路1号 " } } } } },
        { "invoiceClasses",
            Json::array(
                { { { "code", "C1" }, { "label", "商品" },
                      { "invoiceContexts",
                          Json::array({ invoiceRecord("11", "明细", true), invoiceRecord("12", "电器", false) }) } },
                    { { "code", "C2" }, { "label", "服务" },
                        { "invoiceContexts", Json::array({ invoiceRecord("21", "服务费", false) }) } } }) },
        { "vatInvoiceClasses", Json::array({ invoiceRecord("31", "明细", true) }) }, { "invoiceDeclare", "普通声明" },
        { "declareInfos", Json::array({ { { "key", "cart_invice_001" }, { "value", "电子说明" } } }) } };
}

// Saves succeed unless a test routes them otherwise. The helpers ask the screen as a table's data
// source and delegate would be asked, so rows can be checked without scrolling to them.
class TLFFaPiaoXinXiVCTest : public DeliveryScreenTest {
protected:
    void SetUp() override
    {
        DeliveryScreenTest::SetUp();
        reply("/order/checkoutV2/saveUnionInvoiceV2.jsp", R"({"isSuccess":"Y"})");
    }

    Ref<TLFFaPiaoXinXiVC> open(const Json& reply, unsigned long businessType = 1)
    {
        // The parameter hides the fixture's method of the same name, hence the explicit this. The
        // business type is set before the push, and the table's existence is taken as the sign
        // that the query has been answered.
        this->reply("/order/checkoutV2/queryUnionInvoiceV2.jsp", reply.dump());
        auto screen = dynamicCast<TLFFaPiaoXinXiVC>(ClassRegistry::shared().create("TLFFaPiaoXinXiVC"));
        EXPECT_TRUE(screen);
        screen->setBusinessType(businessType);
        push(screen);
        EXPECT_TRUE(TestSupport::runUntil([&] { return screen->sbTableView != nullptr; }, 3));
        return screen;
    }

    static double height(TLFFaPiaoXinXiVC& screen, long section, long row)
    {
        // A missing answer becomes -1. Zero is a real result here, the height of a hidden row, and
        // must not be mixed up with it.
        return screen.tableViewHeightForRowAtIndexPath(*screen.sbTableView, NSIndexPath::indexPathForRow(row, section))
            .value_or(-1);
    }

    static long rows(TLFFaPiaoXinXiVC& screen, long section)
    {
        return screen.tableViewNumberOfRowsInSection(*screen.sbTableView, section);
    }

    static Ref<UITableViewCell> cell(TLFFaPiaoXinXiVC& screen, long section, long row)
    {
        return screen.tableViewCellForRowAtIndexPath(*screen.sbTableView, NSIndexPath::indexPathForRow(row, section));
    }

    static Ref<TLBButton> codeButton(const Json& parameters)
    {
        // The tap handlers take the choice from the button's parameters, so a bare button with a
        // code stands for any choice on the screen.
        auto button = TLBButton::getWithFrame(CGRectZero);
        button->mdicParam() = parameters;
        return button;
    }

    // Saves and answers the body the save sent; null when nothing was sent.
    Json saved(TLFFaPiaoXinXiVC& screen)
    {
        // A refused save sends nothing. Comparing with the count from before the tap keeps an
        // older body, such as that of the query, from being taken for the save's.
        auto before = backEnd.requests().size();
        screen.submitOrderBtnClick(*TLBButton::getWithFrame(CGRectZero));
        TestSupport::settleNetwork();
        auto sent = bodies();
        return sent.size() > before ? sent.back() : Json();
    }

    static Json contents() { return Json::array({ { { "invoiceClassId", "C1" }, { "contextTypeId", "11" } } }); }
};

TEST_F(TLFFaPiaoXinXiVCTest, SectionsRowsAndHeightsFollowTheTypeAndTheNeedForAnInvoice)
{
    struct Case {
        const char* name;
        Json reply;
        long sections;
        std::vector<long> rowCounts;
        std::vector<double> firstSection; // Heights of rows 0, 2 and 3.
    };
    // Without the key isSuportNoInvoice the row asking whether an invoice is wanted gets height 0
    // but still counts as a row.
    auto noSupport = invoiceReply("0");
    noSupport.erase("isSuportNoInvoice");
    // Row 3 depends on the type: hidden for an ordinary invoice, 60 for an electronic one, 221 for
    // VAT. Choosing no invoice leaves one section with one row. Without a chosen type the sections
    // remain, but the first two have no rows.
    std::vector<Case> cases {
        { "ordinary", invoiceReply("0"), 3, { 4, 2, 1 }, { 103, 145, 0 } },
        { "electronic", invoiceReply("1"), 3, { 4, 2, 1 }, { 103, 145, 60 } },
        { "VAT", invoiceReply("2"), 3, { 4, 1, 1 }, { 103, 202, 221 } },
        { "no invoice chosen", invoiceReply("0", "1"), 1, { 1 }, { 103 } },
        { "no type chosen", invoiceReply(""), 3, { 0, 0, 1 }, {} },
        { "no need-invoice choice offered", noSupport, 3, { 4, 2, 1 }, { 0, 145, 0 } },
    };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        auto screen = open(entry.reply);
        EXPECT_EQ(screen->numberOfSectionsInTableView(*screen->sbTableView), entry.sections);
        for (size_t section = 0; section < entry.rowCounts.size(); ++section)
            EXPECT_EQ(rows(*screen, static_cast<long>(section)), entry.rowCounts[section]) << section;
        // Row 1 is not in this table because its height follows from its buttons and the note; it
        // is checked separately below. A case with fewer heights simply checks fewer rows.
        long heightRows[] = { 0, 2, 3 };
        for (size_t index = 0; index < entry.firstSection.size(); ++index)
            EXPECT_EQ(height(*screen, 0, heightRows[index]), entry.firstSection[index]) << heightRows[index];
        navigation->popToRootViewControllerAnimated(false);
    }

    // Asking for an invoice again chooses the first type when none is.
    auto screen = open(invoiceReply("", "1"));
    // The reply chose neither an invoice nor a type. Asking for one must bring back the three
    // sections and select "0", the first type offered.
    screen->faPiaoBtn(*codeButton({ { "code", "0" } }));
    EXPECT_EQ(screen->numberOfSectionsInTableView(*screen->sbTableView), 3);
    EXPECT_EQ(screen->selectedType(), "0");

    // The type row grows by the electronic note; the content rows by their buttons; VAT contents take 92.
    screen->faPiaoLeiXingBtn(*codeButton({ { "code", "1" } }));
    auto buttons = UIDriver::findAllByClass(cell(*screen, 0, 1), "TLBButtonType31");
    ASSERT_EQ(buttons.size(), 3u);
    // The sum is 117. The electronic note comes on top of it, so the row has to be higher than
    // that.
    EXPECT_GT(height(*screen, 0, 1), 44 + 33 + 15 + 15 + 10);
    EXPECT_TRUE(UIDriver::findByText(cell(*screen, 0, 1), "电子说明"));
    // There is one row per invoice class. The first takes 43 + 33 + 15 = 91 and the second 23 + 33
    // + 15 = 71. The label of the first class is not shown, that of the second is.
    EXPECT_EQ(height(*screen, 1, 0), 43 + 33 + 15);
    EXPECT_EQ(height(*screen, 1, 1), 23 + 33 + 15);
    EXPECT_FALSE(UIDriver::findByText(cell(*screen, 1, 0), "商品"));
    EXPECT_TRUE(UIDriver::findByText(cell(*screen, 1, 1), "服务"));
    screen->faPiaoLeiXingBtn(*codeButton({ { "code", "2" } }));
    EXPECT_EQ(height(*screen, 1, 0), 92);
    EXPECT_TRUE(UIDriver::findByText(cell(*screen, 2, 0), "增值税声明"));
}

TEST_F(TLFFaPiaoXinXiVCTest, EditingATitleChoosesItAtOnceAndEndingWritesEachField)
{
    auto screen = open(invoiceReply("0"));
    // Called for its effect: building the row provides the title field and the two buttons that
    // are used next.
    cell(*screen, 0, 2);
    // A reference into the screen's model, so each check below sees the current state. It stays
    // valid while the list it points to is not replaced.
    auto& titles = screen->modelQueryUnionInvoiceV2->invoiceTypeBox[0]["invoiceHead"];
    // Starting to edit the company title is itself the choice. The model and both buttons must
    // change together, since the save reads the model and the shopper sees the buttons.
    screen->textFieldShouldBeginEditing(*screen->textfDanWei_);
    EXPECT_EQ(titles[1]["selected"], "Y");
    EXPECT_EQ(titles[0]["selected"], "N");
    EXPECT_TRUE(screen->btnDanWei_->isSelected());
    EXPECT_FALSE(screen->btnGeRen_->isSelected());
    screen->textfDanWei_->setText(" 乙公司 ");
    EXPECT_EQ(titles[1]["value"], "") << "written only when editing ends";
    screen->textFieldDidEndEditing(*screen->textfDanWei_);
    EXPECT_EQ(titles[1]["value"], " 乙公司 ");
    // The title is sent with its outer blanks, unlike the mobile number and the mailing data,
    // which are trimmed when they are sent.
    EXPECT_EQ(saved(*screen)["invoiceTitle"], " 乙公司 ");

    // Changing the type changes what row 3 contains, so the row is built anew before its field is
    // used.
    screen->faPiaoLeiXingBtn(*codeButton({ { "code", "1" } }));
    cell(*screen, 0, 3);
    screen->textfDZPhone_->setText(" 13900139000 ");
    screen->textFieldDidEndEditing(*screen->textfDZPhone_);
    // The model keeps the number as it was typed. Cleaning it is left to the save.
    EXPECT_EQ(screen->modelQueryUnionInvoiceV2->eleInvoiceMobile, " 13900139000 ");
    EXPECT_EQ(screen->textfDZPhone_->keyboardType, UIKeyboardType::NumberPad);

    screen->faPiaoLeiXingBtn(*codeButton({ { "code", "2" } }));
    cell(*screen, 0, 3);
    screen->textfSJName_->setText("王五");
    screen->textFieldDidEndEditing(*screen->textfSJName_);
    screen->textfSJAddress_->setText("新地址");
    // The address is a text view and is written when editing is about to end, whereas the text
    // fields are written after it has ended.
    screen->textViewShouldEndEditing(*screen->textfSJAddress_);
    auto& shipping = screen->modelQueryUnionInvoiceV2->vatInvoiceInfo["vatInvoiceShipingInfo"];
    EXPECT_EQ(shipping["shippingName"], "王五");
    EXPECT_EQ(shipping["shippingAddress"], "新地址");
}

TEST_F(TLFFaPiaoXinXiVCTest, TheSaveSendsWhatTheTypeNeedsTrimmedAndChecked)
{
    struct Case {
        const char* name;
        std::string type;
        std::function<void(Json&)> change;
        Json expected; // Null: refused.
        const char* toast;
    };
    // An empty title passes as long as the personal title, type "0", is chosen. The electronic
    // type adds the mobile number, and VAT replaces the title with three mailing values. Blanks
    // around a value are removed, and a value of nothing but blanks counts as missing.
    std::vector<Case> cases {
        { "ordinary with an empty title", "0", nullptr,
            { { "isNeedInvoice", "0" }, { "invoiceType", "0" }, { "invoiceTitle", "" }, { "invoiceTitleType", "0" },
                { "invoiceContentArray", contents() }, { "businessType", 1 } },
            nullptr },
        { "electronic, mobile in blanks", "1", [](Json& reply) { reply["eleInvoiceMobile"] = " 13800138000\t"; },
            { { "isNeedInvoice", "0" }, { "invoiceType", "1" }, { "invoiceTitle", "" }, { "invoiceTitleType", "0" },
                { "elecMobile", "13800138000" }, { "invoiceContentArray", contents() }, { "businessType", 1 } },
            nullptr },
        { "VAT, trimmed mailing data", "2", nullptr,
            { { "isNeedInvoice", "0" }, { "invoiceType", "2" }, { "shippingName", "李四" },
                { "shippingPhone", "010-1" }, { "shippingAddress", "某路1号" }, { "invoiceContentArray", contents() },
                { "businessType", 1 } },
            nullptr },
        { "VAT, a blank address", "2",
            [](Json& reply) { reply["vatInvoiceInfo"]["vatInvoiceShipingInfo"]["shippingAddress"] = "  "; }, Json(),
            "请输入发票邮寄地址" },
        { "no invoice still sends the type's part and its check", "1",
            [](Json& reply) {
                // The choice is moved to "no invoice" while the electronic type stays selected, so
                // its empty mobile number is still checked and stops the save.
                reply["invoiceBox"][0]["selected"] = "N";
                reply["invoiceBox"][1]["selected"] = "Y";
                reply["eleInvoiceMobile"] = "";
            },
            Json(), "请输入正确手机号码" },
        { "no need-invoice choice: an invoice; no content chosen: an empty list", "0",
            [](Json& reply) {
                reply.erase("isSuportNoInvoice");
                // This was the one chosen content. The classes still exist, so an empty list is
                // sent; a reply without classes leaves the key out entirely.
                reply["invoiceClasses"][0]["invoiceContexts"][0]["selected"] = "N";
            },
            { { "isNeedInvoice", "0" }, { "invoiceType", "0" }, { "invoiceTitle", "" }, { "invoiceTitleType", "0" },
                { "invoiceContentArray", Json::array() }, { "businessType", 1 } },
            nullptr },
        { "no content classes: no list", "", [](Json& reply) { reply["invoiceClasses"] = Json::array(); },
            { { "isNeedInvoice", "0" }, { "businessType", 1 } }, nullptr },
    };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        auto reply = invoiceReply(entry.type);
        // Entries made with nullptr hold an empty function, and calling one would throw.
        if (entry.change)
            entry.change(reply);
        auto screen = open(reply);
        auto before = backEnd.requests().size();
        auto body = saved(*screen);
        if (entry.expected.is_null()) {
            // The check comes before sending, so a refusal must leave the count of requests
            // unchanged and show its message.
            EXPECT_EQ(backEnd.requests().size(), before);
            EXPECT_TRUE(shows(entry.toast));
        } else {
            EXPECT_EQ(body, entry.expected);
        }
        navigation->popToRootViewControllerAnimated(false);
    }
}

TEST_F(TLFFaPiaoXinXiVCTest, ACompanyTitleHoldsWhatAnInvoicePrintsAndAtMost25Characters)
{
    struct Row {
        const char* typed;
        const char* kept; // What the field takes of the typing.
        const char* toast; // Null: saved.
    };
    // Two checks work at different times. Typing drops an emoji but lets a 26th character in; the
    // save then refuses 26 characters and accepts 25. A title of blanks also stays in the field
    // and is refused by the save like an empty one.
    for (auto row : { Row { "途洛(北京)科技有限公司", "途洛(北京)科技有限公司", nullptr },
             Row { "Tulo & Co. Ltd", "Tulo & Co. Ltd", nullptr }, Row { "乙公司😀", "乙公司", nullptr },
             Row { "一二三四五六七八九十一二三四五六七八九十一二三四五",
                 "一二三四五六七八九十一二三四五六七八九十一二三四五", nullptr },
             Row { "一二三四五六七八九十一二三四五六七八九十一二三四五六",
                 "一二三四五六七八九十一二三四五六七八九十一二三四五六", "抬头名称不能超过25个字符" },
             // A company's invoice needs the company's name.
             Row { "", "", "请输入发票抬头" }, Row { "  ", "  ", "请输入发票抬头" } }) {
        SCOPED_TRACE(row.typed);
        auto screen = open(invoiceReply("0"));
        cell(*screen, 0, 2);
        // Each character as the keyboard offers it to the field's delegate.
        auto& field = *screen->textfDanWei_;
        // Begins the edit so that the company title is the chosen one; otherwise the save would
        // use the personal title and skip these checks.
        screen->textFieldShouldBeginEditing(field);
        field.setText("");
        std::string text = row.typed;
        // Cuts the UTF-8 text into characters. Bytes of the form 10xxxxxx continue the one before,
        // so 乙 is offered as three bytes and an emoji as four, never in pieces.
        for (size_t at = 0; at < text.size();) {
            size_t length = 1;
            while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80)
                ++length;
            auto character = text.substr(at, length);
            // The range is an insertion at the end, counted in UTF-16 units and not in bytes. A
            // character is appended only when the delegate does not refuse it.
            if (screen->textField(field, NSMakeRange(Text::utf16Length(field.text()), 0), character) != false)
                field.setText(field.text() + character);
            at += length;
        }
        EXPECT_EQ(screen->textfDanWei_->text(), row.kept);
        screen->textFieldDidEndEditing(*screen->textfDanWei_);
        auto before = backEnd.requests().size();
        auto body = saved(*screen);
        if (row.toast) {
            EXPECT_EQ(backEnd.requests().size(), before);
            EXPECT_TRUE(shows(row.toast));
        } else {
            EXPECT_EQ(body["invoiceTitle"], std::string(row.kept));
        }
        navigation->popToRootViewControllerAnimated(false);
    }
    // A title the store gave that no invoice prints is refused at the save.
    auto reply = invoiceReply("0");
    // This title never passes through the keyboard, so the filter on typing cannot catch its
    // emoji. The save has to check the value by itself.
    reply["invoiceTypeBox"][0]["invoiceHead"][1]
        = { { "code", "1" }, { "label", "单位" }, { "value", "乙公司😀" }, { "selected", "Y" } };
    // The personal title was chosen by default. It must be deselected, or the company title would
    // not be the one that is checked.
    reply["invoiceTypeBox"][0]["invoiceHead"][0]["selected"] = "N";
    auto screen = open(reply);
    auto before = backEnd.requests().size();
    saved(*screen);
    EXPECT_EQ(backEnd.requests().size(), before);
    EXPECT_TRUE(shows("请输入发票抬头"));
}

TEST_F(TLFFaPiaoXinXiVCTest, OnlyAMobileNumberOfElevenDigitsFromOnePasses)
{
    struct Case {
        const char* mobile;
        bool passes;
    };
    // A number the member wrote with the country's code is the number.
    for (auto& entry : std::vector<Case> { { " 13800138000 ", true }, { "+8613800138000", true },
             { "0086 138-0013-8000", true }, { "+85213800138000", false }, { "138001380001", false },
             { "23800138000", false }, { "1380013800", false }, { "", false } }) {
        // +86 and 0086 are removed together with blanks and hyphens, so "0086 138-0013-8000" is
        // sent as 13800138000. The refused numbers fail for one reason each: the prefix +852,
        // twelve digits, a leading 2, ten digits, or nothing entered.
        SCOPED_TRACE(entry.mobile);
        auto reply = invoiceReply("1");
        reply["eleInvoiceMobile"] = entry.mobile;
        auto screen = open(reply);
        auto body = saved(*screen);
        // A refused save leaves the body null, so being an object is the same as having been sent.
        EXPECT_EQ(body.is_object(), entry.passes);
        if (entry.passes) {
            EXPECT_EQ(body.value("elecMobile", ""), "13800138000");
        }
        if (!entry.passes) {
            EXPECT_TRUE(shows("请输入正确手机号码"));
        }
        navigation->popToRootViewControllerAnimated(false);
    }
}

TEST_F(TLFFaPiaoXinXiVCTest, NothingIsSavedBeforeTheQueryHasAnswered)
{
    reply("/order/checkoutV2/queryUnionInvoiceV2.jsp", invoiceReply("0").dump(), 500);
    auto screen = dynamicCast<TLFFaPiaoXinXiVC>(ClassRegistry::shared().create("TLFFaPiaoXinXiVC"));
    push(screen);
    // The tap follows the push at once, without the wait that open() has. There is no model yet
    // from which a body could be built.
    screen->submitOrderBtnClick(*TLBButton::getWithFrame(CGRectZero));
    // The query's failed answer, and whatever the screen does with it, end before the requests are read.
    ASSERT_TRUE(TestSupport::runUntil([this] { return !paths().empty(); }, 10));
    // Settling the network before the final check gives a save that was wrongly started the time
    // to show up in the list.
    ASSERT_TRUE(TestSupport::settleNetwork());
    EXPECT_EQ(paths(), (std::vector<std::string> { "/mobile/order/checkoutV2/queryUnionInvoiceV2.jsp" }));
}

TEST_F(TLFFaPiaoXinXiVCTest, AShopInvoiceShowsItsTextAndHidesTheStatement)
{
    auto reply = invoiceReply("0");
    // The shop's text takes the place of the content rows: section 1 shrinks to one row of 72 and
    // the statement below gets height 0. The chosen content is sent all the same.
    reply["shopInvoiceContext"] = "由店铺开具";
    auto screen = open(reply);
    EXPECT_EQ(rows(*screen, 1), 1);
    EXPECT_EQ(height(*screen, 1, 0), 72);
    EXPECT_TRUE(UIDriver::findByText(cell(*screen, 1, 0), "由店铺开具"));
    EXPECT_EQ(height(*screen, 2, 0), 0);
    EXPECT_EQ(saved(*screen)["invoiceContentArray"], contents());
}

TEST_F(TLFFaPiaoXinXiVCTest, ElectronicCardsHaveADeliveryAddressRowThatTheEditorUpdates)
{
    auto reply = invoiceReply("0");
    // The same reply gives row 3 no height under business type 1 and 54 under type 10, so the
    // address row depends on the business type and not on the reply.
    EXPECT_EQ(height(*open(reply, 1), 0, 3), 0);
    navigation->popToRootViewControllerAnimated(false);

    auto screen = open(reply, 10);
    EXPECT_EQ(height(*screen, 0, 3), 54);
    EXPECT_TRUE(UIDriver::findByText(cell(*screen, 0, 3), "发票配送地址"));

    ASSERT_TRUE(UIDriver::findByClass(cell(*screen, 0, 3), "UIButton"));
    screen->modifyAddress(*TLBButton::getWithFrame(CGRectZero));
    auto editor = dynamicCast<TLFPTBianJiShouHuoRenDiZhi>(navigation->topViewController());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->businessType, 10u);
    // No address has been entered so far, and the editor receives an empty object, not null.
    EXPECT_EQ(editor->mDicAddress, Json::object());
    // Plays the editor's part by calling its block with a finished address. The null town must add
    // nothing to the joined text: province, city, district and street follow each other directly.
    editor->blockAdd({ { "consignee", "张三" }, { "mobile", "13800138000" }, { "provinceName", "北京" },
        { "cityName", "北京市" }, { "districtName", "朝阳区" }, { "townName", nullptr }, { "address", "建国路88号" } });
    EXPECT_EQ(screen->DZMTKAddressString(), "北京北京市朝阳区建国路88号");
    // The text is measured at size 14 in a width of 320 - 49 = 271, and 94.5 is added for the rest
    // of the row. A longer address therefore makes the row higher.
    EXPECT_EQ(height(*screen, 0, 3),
        TLFFaPiaoXinXiVC::sizeWithString("北京北京市朝阳区建国路88号", 14, 320 - 49).height + 94.5);
    // The labels are filled while the row is built, so it has to be built again after the address
    // has changed.
    cell(*screen, 0, 3);
    EXPECT_EQ(screen->_labName->text(), "张三");
    EXPECT_EQ(screen->_labMobile->text(), "13800138000");
}

TEST_F(TLFFaPiaoXinXiVCTest, ALongNameIsCutWithoutSplittingACharacter)
{
    // A name that fits comes back unchanged, without dots.
    EXPECT_EQ(TLFFaPiaoXinXiVC::shortenedName("张三", 16), "张三");
    struct Case {
        std::string name;
        size_t bytesPerCharacter;
    };
    // The two names differ in bytes per character, three against four. A cut by bytes that happens
    // to suit one could still split a character of the other.
    for (auto& entry : std::vector<Case> { { "欧阳娜娜欧阳娜娜欧阳娜娜", 3 }, { "😀😀😀😀😀😀😀😀😀😀😀😀", 4 } }) {
        SCOPED_TRACE(entry.name);
        auto shown = TLFFaPiaoXinXiVC::shortenedName(entry.name, 16);
        ASSERT_GT(shown.size(), 3u);
        EXPECT_EQ(shown.substr(shown.size() - 3), "...");
        auto kept = shown.substr(0, shown.size() - 3);
        // Searching backwards from position 0 finds a match only at the very start, so this checks
        // that the kept part is a prefix of the name.
        EXPECT_EQ(entry.name.rfind(kept, 0), 0u);
        EXPECT_LT(kept.size(), entry.name.size());
        // Whole characters only: an emoji is never cut in half.
        EXPECT_EQ(kept.size() % entry.bytesPerCharacter, 0u);
    }
}

}

// While a save is on its way, a second tap sends nothing; once a refusal has ended it, the screen saves again.
TEST_F(TLFFaPiaoXinXiVCTest, ASecondTapWhileTheSaveIsOnItsWaySendsNothing)
{
    auto screen = open(invoiceReply("0"));
    // Replaces the successful save from SetUp with a refusal that is held back. The request stays
    // open until it is released, so the second tap is sure to fall within it, whatever the timing.
    backEnd.route("POST", "/mobile/order/checkoutV2/saveUnionInvoiceV2.jsp",
        FakeReply { .body = R"({"isSuccess":"N","errorMessage":"保存失败"})", .isHeld = true });
    // Counts the saves alone, since the list of paths also contains the query made on opening.
    auto saves = [this] {
        auto all = paths();
        return std::count(all.begin(), all.end(), "/mobile/order/checkoutV2/saveUnionInvoiceV2.jsp");
    };
    screen->submitOrderBtnClick(*TLBButton::getWithFrame(CGRectZero));
    // The first save must have arrived before the second tap; otherwise a count of one would not
    // show which tap had sent it.
    ASSERT_TRUE(TestSupport::runUntil([&] { return saves() == 1; }, 5));
    screen->submitOrderBtnClick(*TLBButton::getWithFrame(CGRectZero));
    backEnd.releaseHeldReplies();
    ASSERT_TRUE(TestSupport::settleNetwork());
    EXPECT_EQ(saves(), 1);
    // The finished request has to be cleared after a refusal as well. While it is set a tap sends
    // nothing, so keeping it would lock the screen after one failed save.
    EXPECT_FALSE(screen->requestSaveUnionInvoiceV2_);
    screen->submitOrderBtnClick(*TLBButton::getWithFrame(CGRectZero));
    EXPECT_TRUE(TestSupport::runUntil([&] { return saves() == 2; }, 5));
    // The third tap's reply is held too. It is released and awaited so that no open request
    // outlives the test.
    backEnd.releaseHeldReplies();
    TestSupport::settleNetwork();
}
