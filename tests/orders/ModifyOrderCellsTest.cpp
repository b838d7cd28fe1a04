/*
 * Fills the consignee, delivery-time and invoice rows of the modify-order form one cell at a time,
 * without the screen that hosts them. A test builds JSON in the shape of the store's reply, makes
 * a cell on the fixture's window and passes the JSON to setupCell. It then taps or pastes through
 * UIDriver and reads the outcome from the cell's getters and views. Row heights come from static
 * functions, so they are checked without a cell. Texts are set from measured line heights where
 * the expected number depends on the font.
 */
#include "src/orders/modify/TLFXGDD_PeiSongCell.h"
#include "src/orders/modify/TLFXGDD_ShouHuoRenCell.h"
#include "src/orders/modify/TLFaPiaoXinXiCell.h"

#include "tests/orders/CellWindowTest.h"

#include "src/orders/detail/OrderDetailLayout.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLBTextView.h"

#include "platform/core/Text.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIFont.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

using ModifyOrderCellsTest = CellWindowTest;

Json invoiceOf(const Json& invoice) { return { { "invoice", invoice } }; }

TEST_F(ModifyOrderCellsTest, OnlyAMaskedMobileEmptiesWhenEditingBegins)
{
    // A number holding asterisks can't be edited sensibly, so a tap clears "139****1111" to "".
    // The full "13912341111" has to survive the same tap.
    for (auto [mobile, left] : { std::pair { "139****1111", "" }, std::pair { "13912341111", "13912341111" } }) {
        SCOPED_TRACE(mobile);
        auto cell = make<TLFXGDD_ShouHuoRenCell>(255);
        cell->setupCell(Json { { "name", "张三" }, { "mobileNumber", mobile }, { "address", "建国路" } }, 0);
        ASSERT_TRUE(UIDriver::tap(cell->tfShouJiHao).ok());
        EXPECT_EQ(cell->getStrMobile(), left);
        // Ends editing before the next pass puts another cell on the same window.
        cell->tfShouJiHao->resignFirstResponder();
    }
}

TEST_F(ModifyOrderCellsTest, TheAddressKeepsToFiftyCharactersAndIsFilledOnce)
{
    auto cell = make<TLFXGDD_ShouHuoRenCell>(255);
    std::string old;
    // Each "路" is one UTF-16 unit but three bytes in UTF-8, so 45 of them show that the limit
    // doesn't count bytes.
    for (int index = 0; index < 45; ++index)
        old += "路";
    cell->setupCell(Json { { "name", "张三" }, { "address", old } }, 0);
    ASSERT_TRUE(UIDriver::tap(cell->tvAddress).ok());
    ASSERT_TRUE(UIDriver::paste(cell->tvAddress, "0123456789").ok());
    // 50 - 45 leaves room for five units, so "0123456789" is cut to "01234" and not refused as a
    // whole.
    EXPECT_EQ(cell->getAddress(), old + "01234");
    EXPECT_EQ(Text::utf16Length(cell->getAddress()), 50u);
    // A second fill changes nothing the user has.
    cell->setupCell(Json { { "name", "李四" }, { "address", "别处" } }, 0);
    EXPECT_EQ(cell->getStrName(), "张三");
    EXPECT_EQ(cell->getAddress(), old + "01234");
}

TEST_F(ModifyOrderCellsTest, APasteOverTheSelectedAddressReplacesIt)
{
    auto cell = make<TLFXGDD_ShouHuoRenCell>(255);
    std::string old;
    for (int index = 0; index < 45; ++index)
        old += "路";
    cell->setupCell(Json { { "name", "张三" }, { "address", old } }, 0);
    ASSERT_TRUE(UIDriver::tap(cell->tvAddress).ok());
    // The whole text is selected, so its 45 units must not count against the limit. The pasted
    // address has ten units, and would be cut to five if they did.
    cell->tvAddress->setSelectedRange({ 0, 45 });
    ASSERT_TRUE(UIDriver::paste(cell->tvAddress, "朝阳区建国路88号院").ok());
    EXPECT_EQ(cell->getAddress(), "朝阳区建国路88号院");
    // Over a part, the paste takes the part's place and is cut to what fits.
    cell->tvAddress->setText(old);
    cell->tvAddress->setSelectedRange({ 40, 2 });
    ASSERT_TRUE(UIDriver::paste(cell->tvAddress, "0123456789").ok());
    // Replacing two of 45 leaves 43, so seven digits fit. The result is 40 old characters,
    // "0123456" and the last three old ones: 50 again.
    EXPECT_EQ(cell->getAddress(), Text::substringToIndex(old, 40) + "0123456" + "路路路");
}

TEST_F(ModifyOrderCellsTest, RowHeightsOfTheConsigneeMailingAndDeliveryRows)
{
    // Wraps an invoice type the way the query reply nests it, under invoiceUnionInfo and then
    // invoice.
    auto reply = [](const char* type) { return Json { { "invoiceUnionInfo", invoiceOf({ { "invoiceType", type } }) } }; };
    EXPECT_EQ(TLFXGDD_ShouHuoRenCell::getCellHeight(Json::object(), 0), 255);
    // Index 1 is the mailing row, which takes space for invoice type "1" alone among these cases.
    // Type "0" or a reply without an invoice gives it no height.
    EXPECT_EQ(TLFXGDD_ShouHuoRenCell::getCellHeight(reply("1"), 1), 205);
    EXPECT_EQ(TLFXGDD_ShouHuoRenCell::getCellHeight(reply("0"), 1), 0);
    EXPECT_EQ(TLFXGDD_ShouHuoRenCell::getCellHeight(Json::object(), 1), 0);

    Json options = Json::array({ { { "label", "甲" }, { "code", "1" } }, { { "label", "乙" }, { "code", "2" } },
        { { "label", "丙" }, { "code", "3" } } });
    // The line height is measured with the font in use, so the expected sum holds whatever height
    // the platform gives the text.
    double line = OrderDetailLayout::measureCeil("配送", OrderDetailLayout::systemFont(14), 290, 20).height;
    EXPECT_EQ(TLFXGDD_PeiSongCell::getCellHeight(Json { { "deliverTimeOptions", options } }), line + 146);
    // A string where the option list belongs counts as no options, and the row collapses to 0.
    EXPECT_EQ(TLFXGDD_PeiSongCell::getCellHeight(Json { { "deliverTimeOptions", "甲" } }), 0);
}

TEST_F(ModifyOrderCellsTest, TheDeliveryChoiceMarksOneRowAndReportsEveryTap)
{
    Json info { { "deliverTimeOptions",
        Json::array({ { { "label", "甲" } }, { { "label", "乙" }, { "selected", true } }, { { "label", "丙" } } }) } };
    double height = TLFXGDD_PeiSongCell::getCellHeight(info);
    auto cell = make<TLFXGDD_PeiSongCell>(height);
    std::vector<long> chosen;
    cell->setIndexBlock([&](long index) { chosen.push_back(index); });
    cell->setupCell(info, height);
    // Option buttons are found by tag, the base plus the option's index, so the tags must follow
    // the order of deliverTimeOptions.
    auto row = [&](long index) {
        return std::dynamic_pointer_cast<TLBButton>(cell->viewBtn->viewWithTag(TLFXGDD_PeiSongCell::optionTagBase + index));
    };
    EXPECT_TRUE(row(1)->isSelected());
    ASSERT_TRUE(UIDriver::tap(row(2)).ok());
    ASSERT_TRUE(UIDriver::tap(row(2)).ok());
    // The second tap on an already marked row is still reported and doesn't unmark it.
    EXPECT_EQ(chosen, (std::vector<long> { 2, 2 }));
    EXPECT_FALSE(row(1)->isSelected());
    EXPECT_TRUE(row(2)->isSelected());
}

TEST_F(ModifyOrderCellsTest, TheHeadFollowsTheSelectedRadio)
{
    // The third entry is of neither known type. It is marked "Y" to show that such an entry is
    // passed over and can't displace the personal head.
    Json invoice { { "invoiceType", "0" },
        { "headList",
            Json::array({ { { "headType", "个人" }, { "head", "张三" }, { "isSelected", "Y" } },
                { { "headType", "单位" }, { "head", "途洛公司" }, { "isSelected", "N" } },
                { { "headType", "其他" }, { "head", "跳过" }, { "isSelected", "Y" } } }) } };
    auto cell = make<TLFaPiaoXinXiCell>(280);
    cell->setIsNeedInvoice(true);
    cell->setupCell(invoiceOf(invoice), 280);
    EXPECT_EQ(cell->tfTaiTouDanWei->text(), "途洛公司");
    EXPECT_EQ(cell->getInvoiceHead(), "张三");
    EXPECT_EQ(cell->getInvoiceHeadType(), "0");
    // A tap into the company field is enough to select its radio. The getters then answer the
    // company's head and type "1" in place of "0".
    ASSERT_TRUE(UIDriver::tap(cell->tfTaiTouDanWei).ok());
    EXPECT_EQ(cell->getInvoiceHead(), "途洛公司");
    EXPECT_EQ(cell->getInvoiceHeadType(), "1");

    auto none = make<TLFaPiaoXinXiCell>(280);
    none->setIsNeedInvoice(true);
    // Now only the entry of unknown type is marked, so neither radio is selected and both getters
    // answer empty text, with no fallback to the first head.
    invoice["headList"][0]["isSelected"] = "N";
    none->setupCell(invoiceOf(invoice), 280);
    EXPECT_EQ(none->getInvoiceHead(), "");
    EXPECT_EQ(none->getInvoiceHeadType(), "");
}

TEST_F(ModifyOrderCellsTest, OnlyAChangedNeedChoiceIsReported)
{
    auto cell = make<TLFaPiaoXinXiCell>(280);
    cell->setIsNeedInvoice(true);
    cell->setupCell(invoiceOf({ { "invoiceType", "0" } }), 280);
    std::vector<bool> heard;
    // Set after the fill, so that whatever is heard comes from the taps below.
    cell->setNeedBlock([&](bool isNeed) { heard.push_back(isNeed); });
    // An invoice is already wanted, so this tap changes nothing and must stay silent.
    ASSERT_TRUE(UIDriver::tapText(cell, "需要发票").ok());
    EXPECT_TRUE(heard.empty());
    ASSERT_TRUE(UIDriver::tapText(cell, "暂不需要发票").ok());
    EXPECT_EQ(heard, (std::vector<bool> { false }));
    EXPECT_TRUE(cell->viewContentPT->isHidden());
    EXPECT_EQ(cell->viewHui->frame().origin.y, TLFaPiaoXinXiCell::notWantedHeight - 10);
    EXPECT_EQ(TLFaPiaoXinXiCell::getCellHeight(invoiceOf({ { "invoiceType", "0" } }), 0), 107);
}

TEST_F(ModifyOrderCellsTest, VATHeightGrowsWithALongCompanyAndOtherKindsHaveNone)
{
    Json shortName { { "invoiceType", "1" }, { "companyName", "途洛" } };
    // The two invoices differ in the company name alone, so the difference in height is exactly
    // the one line that the long name wraps onto.
    Json longName = shortName;
    longName["companyName"] = "北京途洛示范科技有限公司第一分公司第二营业部第三办公室";
    double line = OrderDetailLayout::measureCeil("发票类型： ", OrderDetailLayout::systemFont(13), 295).height;
    EXPECT_EQ(TLFaPiaoXinXiCell::getCellHeight(invoiceOf(longName), 1) - TLFaPiaoXinXiCell::getCellHeight(invoiceOf(shortName), 1),
        line);
    EXPECT_EQ(TLFaPiaoXinXiCell::getCellHeight(invoiceOf({ { "invoiceType", "2" } }), 1), 0);
    // The type must be text: the number 1 is not taken for "1".
    EXPECT_EQ(TLFaPiaoXinXiCell::getCellHeight(invoiceOf({ { "invoiceType", 1 } }), 1), 0);

    auto empty = make<TLFaPiaoXinXiCell>(0);
    empty->setupCell(invoiceOf({ { "invoiceType", "2" } }), 0);
    EXPECT_TRUE(UIDriver::visibleTexts(empty).empty());
}

}
