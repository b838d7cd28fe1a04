/*
 * Checks the refund card, first on its own and then inside the refund list. The card tests build
 * JSON with record(), turn it into a model and hand that to a fresh cell, then compare texts,
 * colour ranges and frames with sums based on the height of one text line. The list test routes
 * the same records through the host to see that row heights agree with the card and that a tap
 * opens the order. A card can be given a new model at any time, so several checks set a second one
 * on the same cell.
 */
#include "src/orders/returns/TLFWdtlTHHRefundCell.h"

#include "src/orders/returns/TLBButtonTHHType31.h"
#include "src/orders/returns/TLFWdtlTHHRefundListVC.h"
#include "src/orders/returns/TLMWdtlTHHRefundList.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "tests/orders/returns/ReturnsListFixture.h"
#include "tests/orders/returns/ReturnsTextSupport.h"

#include "platform/ui/NSParagraphStyle.h"

#include <cmath>

namespace {

using Ranges = std::vector<std::pair<size_t, size_t>>;

// Only the code, the details and the products vary. The method's text stays the same for every
// code, so a difference between cards cannot come from it.
Json record(const char* code, Json details, Json products)
{
    return { { "associatedOrderId", "O1" }, { "refundMethod", "原路退回" }, { "refundMethodCode", code },
        { "productItem", std::move(products) }, { "refundDetails", std::move(details) },
        { "refundOrderHistory",
            { { "createDate2", "2026-11-25 14:20:00" }, { "refundAmmount", "99.00" }, { "refundType", "退货退款" },
                { "status", "退款成功" } } } };
}

// The two amounts add up to the record's total: 66.60 + 32.40 = 99.00.
Json twoDetails()
{
    return Json::array({ { { "paymentMethod", "在线支付" }, { "paymentAmmount", "66.60" } },
        { { "paymentMethod", "账户余额" }, { "paymentAmmount", "32.40" } } });
}

// A nullopt leaves the productCount key out altogether, while "" sends it empty. The card has to
// cope with both, so they are kept apart here.
Json counts(std::initializer_list<std::optional<const char*>> values)
{
    Json products = Json::array();
    for (auto& value : values) {
        Json product { { "productPicture", "https://img.test/p.jpg" } };
        if (value)
            product["productCount"] = std::string(*value);
        products.push_back(product);
    }
    return products;
}

Ref<TLMWdtlTHHRefundList> model(const Json& json)
{
    auto made = std::make_shared<TLMWdtlTHHRefundList>();
    made->toSelf(json);
    return made;
}

Ref<TLFWdtlTHHRefundCell> card(const Json& json)
{
    // make_shared runs only the constructor, so initWithStyle must follow before a model is set.
    // No table takes part: what the tests read comes from these two calls.
    auto cell = std::make_shared<TLFWdtlTHHRefundCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "TLFWdtlTHHRefundCell");
    cell->setModelRefund(model(json));
    return cell;
}

// Expected heights are built from the measured line rather than a fixed number, so they follow the
// font's metrics.
const double line = THHLineHeight(12);

// A card is 170 high unless the code is "4" and there are details; either condition alone is not
// enough. With a line of 14, say, two details give 3 * 22 + 59 + 36 + 2 * 22 + 7 = 212.
TEST(TLFWdtlTHHRefundCell, HeightGrowsWithTheBreakdownOfMethodFour)
{
    struct Case {
        const char* name;
        Json json;
        double height;
    };
    Case cases[] = {
        { "code 4, no details", record("4", Json::array(), counts({ "1" })), 170 },
        { "code 4, two details", record("4", twoDetails(), counts({ "1" })),
            3 * (line + 8) + 59 + 36 + 2 * (line + 8) + 7 },
        { "code 1, two details", record("1", twoDetails(), counts({ "1" })), 170 },
    };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        auto cell = card(entry.json);
        EXPECT_DOUBLE_EQ(TLFWdtlTHHRefundCell::getRefundCellHeightWithModel(cell->modelRefund.get()), entry.height);
        // The laid-out card ends at its height: the rule, then the 36-point band of the total.
        auto bottom = std::max(CGRectGetMaxY(cell->labRefundMethod->frame())
                + (cell->labRealDetail->isHidden() ? 0 : 8 + cell->labRealDetail->frame().size.height),
            119.0);
        EXPECT_DOUBLE_EQ(bottom + 15 + 36, entry.height);
        // The rule is placed on a whole point, rounded up, while the height itself keeps its
        // fraction.
        EXPECT_EQ(cell->imgvLine1->frame().origin.y, std::ceil(bottom + 15));
    }
    // Without a model the height is that of a plain card.
    EXPECT_EQ(TLFWdtlTHHRefundCell::getRefundCellHeightWithModel(nullptr), 170);
}

TEST(TLFWdtlTHHRefundCell, TheBreakdownListsEachMethodWithLineSpacing)
{
    auto cell = card(record("4", twoDetails(), counts({ "1" })));
    EXPECT_FALSE(cell->labRefundDetail->isHidden());
    EXPECT_EQ(cell->labRefundDetail->text(), "退款明细：");
    EXPECT_EQ(cell->labRealDetail->text(), "在线支付：￥66.60\n账户余额：￥32.40");
    EXPECT_EQ(cell->labRealDetail->numberOfLines, 2);
    // Two lines have one gap of 8 between them and none after the last. The paragraph style
    // checked below supplies that gap.
    EXPECT_DOUBLE_EQ(cell->labRealDetail->frame().size.height, 2 * line + 8);
    // The amounts start exactly where their caption ends and reach to 15 points from the right
    // edge of a 320-point card.
    EXPECT_EQ(cell->labRealDetail->frame().origin.x, CGRectGetMaxX(cell->labRefundDetail->frame()));
    EXPECT_DOUBLE_EQ(CGRectGetMaxX(cell->labRealDetail->frame()), 320 - 15);
    auto style = dynamicCast<NSParagraphStyle>(
        cell->labRealDetail->attributedText()->attributeAtIndex(NSParagraphStyleAttributeName, 0).object());
    ASSERT_TRUE(style);
    EXPECT_EQ(style->lineSpacing, 8);

    // The same card then given a plain record hides the breakdown again.
    cell->setModelRefund(model(record("1", twoDetails(), counts({ "1" }))));
    // The new record still carries two details, so it is the code "1" that hides them. A reused
    // cell must also shrink the caption back to one line.
    EXPECT_TRUE(cell->labRefundDetail->isHidden());
    EXPECT_TRUE(cell->labRealDetail->isHidden());
    EXPECT_DOUBLE_EQ(cell->labRefundDetail->frame().size.height, line);
}

// The goods part appears only when the count is above 0. Zero, empty and missing counts add
// nothing, so "2", "0", "" and a missing one give 2.
TEST(TLFWdtlTHHRefundCell, TheTotalNamesTheGoodsCountWhenThereIsOne)
{
    auto grey = ControlStyle::rgbColor(153, 153, 153);
    struct Case {
        const char* name;
        Json products;
        long long count;
        const char* text;
        Ranges greyRanges;
    };
    // Ranges are start and length in characters. In the first text the digit at 1 and the four
    // spaces at 5 to 8 stay out of the grey, and the five-character caption starts at 9. "12" has
    // one digit more, so what follows moves on by one.
    Case cases[] = {
        { "2, 0, empty, missing", counts({ "2", "0", "", std::nullopt }), 2, "共2件商品    退款总额：￥99.00",
            { { 0, 1 }, { 2, 3 }, { 9, 5 } } },
        { "twelve", counts({ "12" }), 12, "共12件商品    退款总额：￥99.00", { { 0, 1 }, { 3, 3 }, { 10, 5 } } },
        { "zero and missing", counts({ "0", std::nullopt }), 0, "退款总额：￥99.00", { { 0, 5 } } },
        { "no products", Json::array(), 0, "退款总额：￥99.00", { { 0, 5 } } },
    };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        auto cell = card(record("1", Json::array(), entry.products));
        EXPECT_EQ(TLFWdtlTHHRefundCell::goodsCount(cell->modelRefund.get()), entry.count);
        EXPECT_EQ(cell->labRefundAmmount->text(), entry.text);
        EXPECT_EQ(rangesInColour(cell->labRefundAmmount->attributedText().get(), *grey), entry.greyRanges);
        // The label is centred in the 36-point band below the rule at 119 + 15 = 134; with a line
        // of 14 its top is at 134 + 11 = 145.
        EXPECT_EQ(cell->labRefundAmmount->frame(), CGRectMake(15, 119 + 15 + (36 - line) / 2, 320 - 30, line));
    }
}

TEST(TLFWdtlTHHRefundCell, CaptionsAreGreyAndMissingPartsShowEmpty)
{
    auto grey = ControlStyle::rgbColor(153, 153, 153);
    auto cell = card(record("1", Json::array(), counts({ "1" })));
    EXPECT_EQ(cell->labOrderID->text(), "编号：O1");
    EXPECT_EQ(cell->labProgress->text(), "退款成功");
    EXPECT_EQ(cell->labSubmitTime->text(), "申请时间：2026-11-25 14:20:00");
    EXPECT_EQ(cell->labRefundType->text(), "退款类型：退货退款");
    EXPECT_EQ(cell->labRefundMethod->text(), "退款方式：原路退回");
    // These captions are four characters and a colon, hence five grey characters from the start.
    for (auto& label : { cell->labSubmitTime, cell->labRefundType, cell->labRefundMethod })
        EXPECT_EQ(rangesInColour(label->attributedText().get(), *grey), (Ranges { { 0, 5 } }));

    // A null order number and absent parts must not leave the former record's text behind.
    // Captions stay with nothing after them, and the status, which has no caption, becomes empty.
    cell->setModelRefund(model(Json { { "associatedOrderId", nullptr } }));
    EXPECT_EQ(cell->labOrderID->text(), "编号：");
    EXPECT_EQ(cell->labProgress->text(), "");
    EXPECT_EQ(cell->labSubmitTime->text(), "申请时间：");
    EXPECT_EQ(cell->labRefundAmmount->text(), "退款总额：￥");
}

// gtest wants one fixture class per suite, so this empty subclass gives the list test a suite of
// its own.
class RefundListTest : public ReturnsListTest { };

TEST_F(RefundListTest, RowsTakeTheirCardsHeightAndARecordOpensItsOrder)
{
    routePages(applyPath, { { 1, Json { { "isSuccess", "Y" }, { "returnOrderList", Json::array() } } } });
    // The third record has a code but no order number, for the tap that must open nothing.
    routePages(refundPath,
        { { 1,
            Json { { "isSuccess", "Y" }, { "totalPage", "1" },
                { "refundOrderResult",
                    Json::array({ record("4", twoDetails(), counts({ "1" })), record("1", Json::array(), Json::array()),
                        Json { { "refundMethodCode", "4" } } }) } } } });
    auto host = openHost();
    showPage(host, 2);
    auto list = listOf<TLFWdtlTHHRefundListVC>(host, 2);
    auto& table = *list->sbTableView;
    EXPECT_EQ(table.numberOfSections(), 3);
    // The list rounds the card's height up to a whole point, while the plain 170 passes unchanged.
    EXPECT_EQ(list->tableViewHeightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, 0)),
        std::ceil(3 * (line + 8) + 59 + 36 + 2 * (line + 8) + 7));
    EXPECT_EQ(list->tableViewHeightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, 1)), 170);
    // There are three sections, so section 7 has no record; the answer is 0 rather than a read
    // past the end.
    EXPECT_EQ(list->tableViewHeightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, 7)), 0);

    // Counted once the lists have loaded, so the check at the end shows that neither opening an
    // order nor coming back from it asks for anything.
    auto requests = backEnd.requestCount();
    ASSERT_TRUE(UIDriver::selectRow(list->sbTableView, NSIndexPath::indexPathForRow(0, 0)));
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLDingDanXiangQingVC init", "TLDingDanXiangQingVC.strOrderId=O1" }));
    navigation->popViewControllerAnimated(false);
    UIViewController::finishTransitionsInFlight();
    // A record without an order opens nothing.
    ScreenStandIns::reset();
    UIDriver::selectRow(list->sbTableView, NSIndexPath::indexPathForRow(0, 2));
    UIViewController::finishTransitionsInFlight();
    EXPECT_TRUE(ScreenStandIns::log().empty());
    TestSupport::settleNetwork();
    EXPECT_EQ(backEnd.requestCount(), requests);
}

}
