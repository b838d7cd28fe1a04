/*
 * Checks an address form cell that shows a title beside one of four controls, chosen by a style
 * number: 0 a label, 1 a button, 2 a text field, 3 a text view. Each cell comes from a table
 * through the class's factory and is then filled from a dictionary, where "first" is the title and
 * "second" the value. Settings made on a cell are checked against its style, and some are followed
 * by another fill before the result is read.
 */
#include "src/checkout/subsidy/TLCJNBTAddShouJianDiZhiCell.h"
#include "src/ui/controls/TLBTextView.h"

#include "platform/testing/TestSupport.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITextField.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

class TLCJNBTAddShouJianDiZhiCellTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A new table for each test, so no cell queued for reuse carries text, tags or colours
        // over from another test.
        table = std::make_shared<UITableView>();
        table->initWithFrame(CGRectMake(0, 0, 320, 400), UITableViewStyle::Plain);
    }

    Ref<TLCJNBTAddShouJianDiZhiCell> row(unsigned long style, const Json& data)
    {
        // The style goes to the factory, since it decides the control and the reuse identifier;
        // the data is filled in afterwards and may be set again on the same cell.
        auto cell = TLCJNBTAddShouJianDiZhiCell::jbntASJDiZhiCell(*table, style);
        cell->setDictData(data);
        return cell;
    }

    static bool isGrey(const Ref<UIColor>& colour, double value)
    {
        // Turns a 0 to 255 level into the 0 to 1 range: 51 becomes 0.2 and 204 becomes 0.8. The
        // value is a double, so the division keeps its fraction. A missing colour counts as no
        // match.
        auto grey = UIColor::colorWithRed(value / 255, value / 255, value / 255, 1);
        return colour && colour->isEqual(*grey);
    }

    Ref<UITableView> table;
};

TEST_F(TLCJNBTAddShouJianDiZhiCellTest, EachStyleHasItsIdentifierAndItsOwnControl)
{
    // Indexed by style. The last one lacks the leading "Cell_" of the others, and the comparison
    // is exact.
    const char* identifiers[] = { "Cell_TLO_Cell_OnlyText", "Cell_TLO_Cell_TextAndButton",
        "Cell_TLO_Cell_TextAndTextField", "TLO_Cell_TextAndTextView" };
    for (unsigned long style = 0; style < 4; ++style) {
        SCOPED_TRACE(style);
        EXPECT_EQ(TLCJNBTAddShouJianDiZhiCell::identifierWithStyle(style), identifiers[style]);
        auto cell = row(style, Json { { "first", "收货人" }, { "second", "张三" } });
        EXPECT_EQ(cell->reuseIdentifier(), identifiers[style]);
        EXPECT_FALSE(cell->isFirstCellFltX0);
        EXPECT_EQ(cell->labTitle()->text(), "收货人");
    }
    // Style 4 is the first one past the valid range and gives no identifier.
    EXPECT_FALSE(TLCJNBTAddShouJianDiZhiCell::identifierWithStyle(4));

    EXPECT_EQ(row(0, { { "first", "a" }, { "second", "张三" } })->labContent()->text(), "张三");
    EXPECT_EQ(row(0, { { "first", "a" } })->labTitle()->frame(), CGRectMake(0, 0, 88, 24));
    EXPECT_EQ(row(2, { { "second", "13800000000" } })->txtfldContent()->text(), "13800000000");
    EXPECT_EQ(row(3, { { "second", "建国路1号" } })->txtvContent()->text(), "建国路1号");

    // The combo box: a value in dark grey, else "请选择" in light grey; its tap asks the owner.
    auto box = row(1, { { "second", "北京" } });
    EXPECT_EQ(box->btnAddress()->titleForState(UIControlState::Normal), "北京");
    EXPECT_TRUE(isGrey(box->btnAddress()->titleColorForState(UIControlState::Normal), 51));
    // The same cell is filled again with an empty value, so both the old text and the dark colour
    // have to be overwritten.
    box->setDictData({ { "second", "" } });
    EXPECT_EQ(box->btnAddress()->titleForState(UIControlState::Normal), "请选择");
    EXPECT_TRUE(isGrey(box->btnAddress()->titleColorForState(UIControlState::Normal), 204));
    int asked = 0;
    box->setBlock2SelectAreaOrDate([&] { ++asked; });
    box->btnAddress()->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_EQ(asked, 1);
}

TEST_F(TLCJNBTAddShouJianDiZhiCellTest, TheFieldTagPlaceholderAndPriceDisplayFollowTheStyle)
{
    auto field = TLCJNBTAddShouJianDiZhiCell::jbntASJDiZhiCell(*table, 2);
    field->setDictData({ { "first", "手机" } });
    EXPECT_EQ(field->txtfldContent()->placeholder(), "");
    // The cell is filled again before the check, so the placeholder is read after a fill that
    // follows the setter.
    field->setStrPlaceHolder("请输入手机号");
    field->setDictData({ { "first", "手机" } });
    EXPECT_EQ(field->txtfldContent()->placeholder(), "请输入手机号");
    field->setTagForTextField(7);
    EXPECT_EQ(field->txtfldContent()->tag, 7);
    field->disableTextField(true);
    EXPECT_FALSE(field->txtfldContent()->userInteractionEnabled);
    field->disableTextField(false);
    EXPECT_TRUE(field->txtfldContent()->userInteractionEnabled);

    auto label = row(0, { { "second", "12.50" } });
    label->setTagForTextField(7);
    // On a label cell the tag call must leave the hidden text field alone. That field is still
    // dereferenced here, so the cell has to provide it in this style too.
    EXPECT_NE(label->txtfldContent()->tag, 7);
    label->updateTextColorWithIndex(1);
    EXPECT_EQ(label->labContent()->text(), "￥12.50");
    // Index 1 has already put the currency sign in front. The calls with 2 and 0 must neither add
    // a second sign nor remove the first, and after 0 the text is dark grey.
    label->updateTextColorWithIndex(2);
    label->updateTextColorWithIndex(0);
    EXPECT_EQ(label->labContent()->text(), "￥12.50");
    EXPECT_TRUE(isGrey(label->labContent()->textColor(), 51));
}

}
