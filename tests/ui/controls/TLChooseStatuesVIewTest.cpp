/*
 * Tests the panel that slides a list of order states over the window and marks the current one in
 * red. Each test opens a chooser, acts on it by call or by touch, and reads the red rows, the
 * delegate's record or the hidden state. Table rows count from 0, but setRow and the delegate
 * count from 1. The chosen row is shared by all choosers, so it has to be reset between tests.
 */
#include "src/ui/controls/TLChooseStatuesVIew.h"
#include "tests/ui/controls/ControlsTestSupport.h"

#include "src/ui/controls/ControlStyle.h"

#include "platform/testing/UIDriver.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITableViewCell.h"
#include "platform/ui/UIWindow.h"

#include <string>
#include <vector>

namespace {

const std::vector<std::string> orderStates { "全部订单", "待支付", "待收货", "待评价", "已完成" };

class TLChooseStatuesVIewTest : public ControlsTest {
protected:
    void TearDown() override
    {
        // currentRow belongs to the class and outlives a chooser; without this reset a choice made
        // in one test would mark a row in the next.
        TLChooseStatuesVIew::resetForTesting();
        ControlsTest::TearDown();
    }

    Ref<TLChooseStatuesVIew> openChooser(const Ref<TLChooseViewDelegate>& delegate = nullptr)
    {
        window();
        auto chooser = std::make_shared<TLChooseStatuesVIew>();
        chooser->initWithFrame(CGRectZero);
        chooser->setArrDataSource(orderStates);
        chooser->delegate = delegate;
        chooser->show();
        // The table makes its cells during layout, so without this pass redRows would find none.
        window()->layoutIfNeeded();
        return chooser;
    }
};

struct StatusChoiceListener : TLChooseViewDelegate {
    std::vector<long> choices;
    void ChooseStatuesViewDidChooseIndex(long index) override { choices.push_back(index); }
};

// The rows shown in red, by number.
std::vector<long> redRows(TLChooseStatuesVIew& chooser)
{
    std::vector<long> rows;
    for (long row = 0; row < static_cast<long>(orderStates.size()); ++row) {
        // A row that is not on screen has no cell and is passed over, so it counts as not red.
        auto cell = chooser.chooseTableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(row, 0));
        if (cell && sameColor(cell->textLabel()->textColor(), ControlStyle::red()))
            rows.push_back(row);
    }
    return rows;
}

}

TEST_F(TLChooseStatuesVIewTest, ThePanelListsTheNamesWithTheFirstInRedByDefault)
{
    auto chooser = openChooser();
    EXPECT_EQ(chooser->frame(), CGRectMake(0, 0, 320, 568));
    EXPECT_EQ(chooser->superview(), window());
    // Converted to window coordinates, the table is 250 high and ends at the bottom of the screen:
    // 568 - 250 = 318.
    EXPECT_EQ(chooser->chooseTableView->convertRectToView(chooser->chooseTableView->bounds(), nullptr),
        CGRectMake(0, 318, 320, 250));
    EXPECT_EQ(UIDriver::visibleTexts(chooser), orderStates);
    EXPECT_EQ(redRows(*chooser), std::vector<long> { 0 });
}

TEST_F(TLChooseStatuesVIewTest, SetRowMarksItsItemAndZeroOrBeyondMarkNone)
{
    auto chooser = openChooser();
    struct Case {
        unsigned long row;
        std::vector<long> red;
    };
    // 3 marks row 2, as setRow counts from 1. The same chooser serves all cases, so 0 and 9 must
    // also clear the mark left before.
    for (auto& row : { Case { 3, { 2 } }, Case { 0, {} }, Case { 9, {} } }) {
        SCOPED_TRACE(row.row);
        chooser->setRow(row.row);
        window()->layoutIfNeeded();
        EXPECT_EQ(redRows(*chooser), row.red);
    }
    chooser->chooseFirstRow();
    window()->layoutIfNeeded();
    EXPECT_EQ(redRows(*chooser), std::vector<long> { 0 });
}

TEST_F(TLChooseStatuesVIewTest, ChoosingReportsTheNumberHidesAndStaysCurrentForTheNextChooser)
{
    auto listener = std::make_shared<StatusChoiceListener>();
    auto chooser = openChooser(listener);
    ASSERT_TRUE(UIDriver::selectRow(chooser->chooseTableView, NSIndexPath::indexPathForRow(2, 0)));
    EXPECT_EQ(listener->choices, std::vector<long> { 3 });
    EXPECT_TRUE(chooser->isHidden());
    EXPECT_EQ(chooser->superview(), window()) << "a hidden chooser stays in the window";
    // The delegate was told 3 for this row, while currentRow keeps the index from 0.
    EXPECT_EQ(TLChooseStatuesVIew::currentRow(), 2);

    // The second chooser was given no row, so its red mark comes from the shared current row.
    auto next = openChooser(listener);
    EXPECT_EQ(redRows(*next), std::vector<long> { 2 });
}

TEST_F(TLChooseStatuesVIewTest, TheCloseButtonHidesWithoutAChoice)
{
    auto listener = std::make_shared<StatusChoiceListener>();
    auto chooser = openChooser(listener);
    Ref<UIView> close;
    // The button is recognised by its background picture.
    for (auto& view : UIDriver::findAllByClass(chooser, "UIButton")) {
        if (imageName(std::static_pointer_cast<UIButton>(view)->backgroundImageForState(UIControlState::Normal))
            == "icon_cha")
            close = view;
    }
    ASSERT_TRUE(close);
    ASSERT_TRUE(UIDriver::tap(close));
    EXPECT_TRUE(chooser->isHidden());
    EXPECT_TRUE(listener->choices.empty());
}
