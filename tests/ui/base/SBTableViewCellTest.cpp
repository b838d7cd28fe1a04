/*
 * Covers the divider lines of the shared table cell, the height and blank-row handling of the
 * detail cell, and the search for the controller that owns a view. The divider tests go through
 * one fixture with a three-row table, so row 0 is first, row 1 is inner and row 2 is last. A cell
 * can learn its place from the index path alone or from the table as well, and the lines it shows
 * differ between the two.
 */
#include "src/ui/base/SBTableViewCell.h"

#include "src/ui/base/TLFTableViewCell.h"
#include "src/ui/base/ViewController.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UIViewController.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// A detail cell whose height comes from its data, as the order-detail cells work.
class AddressCell : public TLFTableViewCell {
    TULO_OBJECT(AddressCell, TLFTableViewCell)
public:
    using TLFTableViewCell::setupCell;
    // Data without a line count is taken as one line: 1 * 20 + 24 = 44. Two lines give 64.
    static double getCellHeight(const Json& data) { return data.value("lines", 1) * 20.0 + 24; }
    // An override hides the base's other overloads of the same name, so the using declaration is
    // what lets a test call setupCell with the data alone. The height is recorded before the base
    // runs, so rows that end up blank are recorded too.
    void setupCell(const Json& data, double height) override
    {
        heights.push_back(height);
        TLFTableViewCell::setupCell(data, height);
    }
    std::vector<double> heights;
};

}

// The base class cannot name this static method itself, so it is registered under the text by
// which it is looked up. An argument that holds no JSON is treated as an empty object and gives
// 44.
TULO_REGISTER_CLASS(AddressCell, TULO_CLASS_METHOD("getCellHeight:", [](const Values& arguments) -> Value {
    return AddressCell::getCellHeight(arguments.at(0).jsonOr(Json::object()));
}))

namespace {

class Rows : public UITableViewDataSource {
public:
    long tableViewNumberOfRowsInSection(UITableView&, long) override { return 3; }
    // The tests make their cells themselves; the table is there for its row count.
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override { return nullptr; }
};

class SBTableViewCellTest : public testing::Test {
protected:
    void SetUp() override
    {
        rows = std::make_shared<Rows>();
        table = std::make_shared<UITableView>();
        table->initWithFrame(CGRectMake(0, 0, 320, 400));
        table->setDataSource(rows);
    }

    // With configureWithTable the cell can compare its row with the table's row count and so
    // recognise the last one; otherwise it knows just its index path. The frame is set before
    // layout because the lines take their width and position from it.
    Ref<SBTableViewCell> cellAt(long row, bool configureWithTable, bool isExistImg = false)
    {
        auto cell = std::make_shared<SBTableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "cell");
        cell->setFrame(CGRectMake(0, 0, DeviceProfile::shared().screenWidth, 44));
        if (configureWithTable)
            cell->tableViewCell(*table, NSIndexPath(0, row), isExistImg);
        else
            cell->setIndexPath(NSIndexPath(0, row));
        cell->layoutSubviews();
        return cell;
    }

    Ref<Rows> rows;
    Ref<UITableView> table;
};

TEST_F(SBTableViewCellTest, InnerRowsGetTheDeviceInset)
{
    struct Case {
        double screenHeight;
        double inset;
    };
    for (auto row : { Case { 667, 15 }, Case { 736, 20 } }) {
        SCOPED_TRACE(row.screenHeight);
        // Width and height are set as a pair before the cells are made. The line runs from the
        // inset to the right edge: 375 - 15 = 360, and 414 - 20 = 394.
        DeviceProfile::shared().screenWidth = row.screenHeight == 667 ? 375 : 414;
        DeviceProfile::shared().screenHeight = row.screenHeight;
        auto first = cellAt(0, false);
        EXPECT_TRUE(first->imgvDivider()->isHidden());
        auto inner = cellAt(1, false);
        EXPECT_FALSE(inner->imgvDivider()->isHidden());
        double width = DeviceProfile::shared().screenWidth;
        EXPECT_EQ(inner->imgvDivider()->frame(), CGRectMake(row.inset, 0, width - row.inset, 0.5));
        EXPECT_EQ(inner->imgvDivider()->tag, SBTableViewCell::dividerTag);
    }
}

TEST_F(SBTableViewCellTest, DividersShowTheNamedPictureWithItsCaps)
{
    auto named = UIImage::imageNamed("divider");
    ASSERT_TRUE(named);
    auto first = cellAt(1, false)->imgvDivider()->image();
    auto second = cellAt(2, false)->imgvDivider()->image();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name(), named->name());
    EXPECT_EQ(first->size(), named->size());
    EXPECT_EQ(first->capInsets(), UIEdgeInsetsMake(1, 2, 0, 2));
    // Sharing one image object avoids making a resizable copy for each row.
    EXPECT_EQ(second, first) << "one picture serves every cell";
}

TEST_F(SBTableViewCellTest, GroupedSectionsGetFullWidthBorders)
{
    auto first = cellAt(0, true);
    EXPECT_FALSE(first->imgvDivider()->isHidden());
    // In a grouped section the outer borders start at 0, while the inner row keeps its inset of
    // 15.
    EXPECT_EQ(first->imgvDivider()->frame(), CGRectMake(0, 0, 320, 0.5));
    EXPECT_FALSE(first->imgvLastDivider());
    auto inner = cellAt(1, true);
    EXPECT_EQ(inner->imgvDivider()->frame().origin.x, 15);
    auto last = cellAt(2, true);
    EXPECT_TRUE(last->isLastRow);
    ASSERT_TRUE(last->imgvLastDivider());
    EXPECT_FALSE(last->imgvLastDivider()->isHidden());
    // The closing border is a second line, made for the last row, and lies one point above the
    // bottom of the 44-point cell.
    EXPECT_EQ(last->imgvLastDivider()->frame(), CGRectMake(0, 43, 320, 0.5));
}

TEST_F(SBTableViewCellTest, StoredAndCommonInsets)
{
    auto withImage = std::make_shared<SBTableViewCell>();
    withImage->initWithStyle(UITableViewCellStyle::Default, "cell");
    withImage->fltDividerX = 70;
    withImage->tableViewCell(*table, NSIndexPath(0, 1), true);
    withImage->layoutSubviews();
    EXPECT_EQ(withImage->imgvDivider()->frame().origin.x, 70);
    // The same cell is used again as the first row. The stored 70 must not leak into the section's
    // top border, which goes back to 0.
    withImage->tableViewCell(*table, NSIndexPath(0, 0), true);
    withImage->layoutSubviews();
    EXPECT_EQ(withImage->imgvDivider()->frame().origin.x, 0);

    auto common = cellAt(0, false);
    // Zero selects the default inset of 15 rather than a full-width line, and the default is also
    // written to fltDividerX.
    common->setFltCommonDividerX(0);
    common->layoutSubviews();
    EXPECT_EQ(common->imgvDivider()->frame().origin.x, 15);
    EXPECT_EQ(common->fltDividerX, 15);
}

TEST_F(SBTableViewCellTest, HidingTheTopDividerOnlyAppliesToTheFirstRow)
{
    auto first = cellAt(0, true);
    first->setIsShowDivider(false);
    EXPECT_TRUE(first->imgvDivider()->isHidden());
    auto inner = cellAt(1, true);
    inner->setIsShowDivider(false);
    EXPECT_FALSE(inner->imgvDivider()->isHidden());
    auto last = cellAt(2, true);
    // Unlike setIsShowDivider, which leaves an inner row's line alone, this switch hides both
    // lines of the last row.
    last->setIsDivider(false);
    EXPECT_TRUE(last->imgvDivider()->isHidden());
    EXPECT_TRUE(last->imgvLastDivider()->isHidden());
}

TEST(TLFTableViewCell, MissingDataLeavesABlankRowAndLinesAreMadeOnDemand)
{
    auto cell = std::make_shared<TLFTableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "detail");
    // Hiding a line that was never made must not create one. Once made, it is hidden and kept, as
    // the pointer taken below shows.
    cell->showViewline(false, 44);
    EXPECT_FALSE(cell->contentView()->viewWithTag(99807));
    cell->showViewline(true, 44);
    auto line = cell->contentView()->viewWithTag(99807);
    ASSERT_TRUE(line);
    // The line sits on the row's lower edge, 44 - 0.5 = 43.5, and runs from 10 to the right side,
    // 320 - 10 = 310.
    EXPECT_EQ(line->frame(), CGRectMake(10, 43.5, 310, 0.5));
    cell->showViewline(false, 44);
    EXPECT_TRUE(line->isHidden());

    cell->setupCell(Json::object());
    EXPECT_TRUE(cell->subviews().empty());
}

TEST(TLFTableViewCell, SetupUsesTheCellClassesOwnHeight)
{
    auto cell = std::make_shared<AddressCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "address");
    // The call without a height looks it up through the registered method of the cell's own class
    // and passes it to the two-argument override.
    cell->setupCell(Json { { "lines", 2 } });
    cell->setupCell(Json::object());
    EXPECT_EQ(cell->heights, (std::vector<double> { 64, 44 }));
    // The empty dictionary emptied the row.
    EXPECT_TRUE(cell->subviews().empty());
}

TEST(ViewController, FindsTheOwningControllerAlongTheResponderChain)
{
    auto controller = std::make_shared<UIViewController>();
    auto inner = std::make_shared<UIView>();
    inner->initWithFrame(CGRectZero);
    controller->view()->addSubview(inner);
    // The search climbs from the view through its superview to the controller. A view that hangs
    // nowhere has no such chain and gives null.
    EXPECT_EQ(ViewController::viewController(*inner), controller);
    auto detached = std::make_shared<UIView>();
    detached->initWithFrame(CGRectZero);
    EXPECT_FALSE(ViewController::viewController(*detached));
}

}
