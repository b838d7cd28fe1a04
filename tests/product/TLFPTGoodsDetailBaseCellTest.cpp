/*
 * Checks what a goods page row inherits from its base cell: zero height, no divider, no selection
 * mark, a white background, and helpers that put a title or an arrow into the content view.
 */
#include "src/product/TLFPTGoodsDetailBaseCell.h"

#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"

#include <gtest/gtest.h>

namespace {

TEST(TLFPTGoodsDetailBaseCell, AWhiteRowWithoutHeightOrDividerAndItsDrawingAids)
{
    auto cell = std::make_shared<TLFPTGoodsDetailBaseCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "row");
    EXPECT_EQ(cell->cellHeightWithModel(std::make_shared<NSObject>()), 0);
    EXPECT_FALSE(cell->isDivider());
    EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::None);
    EXPECT_TRUE(cell->contentView()->backgroundColor()->isEqual(*UIColor::whiteColor()));

    auto title = cell->addTitleLabelWithTitle("送至", CGRectMake(15, 12, 40, 14));
    EXPECT_EQ(title->superview(), cell->contentView());
    EXPECT_EQ(title->text(), "送至");
    EXPECT_EQ(title->frame(), CGRectMake(15, 12, 40, 14));
    EXPECT_EQ(title->font()->pointSize(), 13);
    EXPECT_TRUE(title->textColor()->isEqual(*UIColor::colorWithRed(162 / 255.0, 164 / 255.0, 166 / 255.0, 1)));

    auto arrow = cell->addRightArrowIcon();
    EXPECT_EQ(arrow->superview(), cell->contentView());
    EXPECT_TRUE(arrow->image()) << "the arrow is a bundled picture";
    // Placed from the right edge of the screen, not of the cell: on a screen 320 points wide x is
    // 301, which leaves 10 points free beyond the arrow's 9.
    EXPECT_EQ(arrow->frame(), CGRectMake(UIScreen::mainScreen()->bounds().size.width - 19, 12, 9, 14));
}

}
