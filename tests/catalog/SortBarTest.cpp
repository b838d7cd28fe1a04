#include "tests/catalog/CatalogViewTest.h"

#include "src/catalog/goodslist/TLFGoodsListRecomItemCell.h"
#include "src/catalog/goodslist/TLFGoodsListRecomItemView.h"
#include "src/catalog/goodslist/TLFGoodsListSortView.h"
#include "src/ui/controls/TLGoodListSortBtn.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/ui/CAAnimation.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <vector>

namespace {

using SortBarTest = CatalogViewTest;

// Turns each tap into the sort code the goods list would use.
struct SortListener : TLDGoodsListSortView {
    std::vector<std::string> heard;
    void selectSortWithIndex(TLGoodListSortBtn& button) override
    {
        std::string code = button.tag == 1 ? (button.isUp ? "1" : "2") : std::to_string(button.tag);
        heard.push_back(button.titleLabel->text() + ":" + code);
    }
};

Ref<TLFGoodsListSortView> makeBar(const Ref<SortListener>& listener)
{
    auto bar = std::make_shared<TLFGoodsListSortView>();
    bar->init();
    bar->delegate = listener;
    return bar;
}

bool isRed(const Ref<UILabel>& label) { return label->textColor()->isEqual(*ControlStyle::red()); }

}

TEST_F(SortBarTest, FreshBar)
{
    auto listener = std::make_shared<SortListener>();
    auto bar = makeBar(listener);
    EXPECT_EQ(bar->frame(), CGRectMake(0, 0, 320, 45));
    auto recommended = bar->sortBtnAtIndex(0);
    EXPECT_TRUE(recommended->isSelected());
    EXPECT_TRUE(isRed(recommended->titleLabel));
    EXPECT_EQ(imageName(recommended->upDownImage->image()), "icon_Arrow2_new");
    EXPECT_EQ(bar->flagView->frame(), CGRectMake(0, 42, 80, 3));
    auto price = bar->sortBtnAtIndex(1);
    EXPECT_FALSE(isRed(price->titleLabel));
    EXPECT_FALSE(price->upDownImage->isHidden());
    EXPECT_EQ(imageName(price->upDownImage->image()), "04");
    EXPECT_TRUE(bar->sortBtnAtIndex(2)->upDownImage->isHidden());
    auto filter = bar->sortBtnAtIndex(3);
    EXPECT_EQ(imageName(filter->upDownImage->image()), "icon_shaixuan");
    EXPECT_FALSE(filter->upDownImage->isHidden());
    EXPECT_FALSE(bar->sortBtnAtIndex(-1));
    EXPECT_FALSE(bar->sortBtnAtIndex(4));
    EXPECT_TRUE(listener->heard.empty()) << "building the bar tells nobody";
}

TEST_F(SortBarTest, PriceFlipsAndStartsAscendingAfterAnotherSort)
{
    auto listener = std::make_shared<SortListener>();
    auto bar = show(makeBar(listener));
    auto price = bar->sortBtnAtIndex(1);
    std::vector<std::string> arrows;
    for (int tap = 0; tap < 3; ++tap) {
        ASSERT_TRUE(UIDriver::tap(price));
        arrows.push_back(imageName(price->upDownImage->image()));
    }
    EXPECT_EQ(arrows, (std::vector<std::string> { "arrow_red_up", "arrow_red_down", "arrow_red_up" }));
    ASSERT_TRUE(UIDriver::tap(price));
    ASSERT_TRUE(UIDriver::tap(bar->sortBtnAtIndex(2)));
    EXPECT_EQ(imageName(price->upDownImage->image()), "04");
    EXPECT_EQ(imageName(bar->sortBtnAtIndex(0)->upDownImage->image()), "icon_Arrow2");
    ASSERT_TRUE(UIDriver::tap(price));
    EXPECT_EQ(
        listener->heard, (std::vector<std::string> { "价格:1", "价格:2", "价格:1", "价格:2", "销量:2", "价格:1" }));
    EXPECT_EQ(bar->flagView->frame().origin.x, 80);
    auto slide = bar->flagView->layer()->animationForKey("position");
    ASSERT_TRUE(slide);
    EXPECT_DOUBLE_EQ(slide->duration, 0.25);
}

TEST_F(SortBarTest, FilterButtonKeepsTheSelectionAndTheUnderline)
{
    auto listener = std::make_shared<SortListener>();
    auto bar = show(makeBar(listener));
    bar->selectBtnWithIndex(2);
    ASSERT_TRUE(UIDriver::tap(bar->sortBtnAtIndex(3)));
    EXPECT_EQ(listener->heard, (std::vector<std::string> { "销量:2", "筛选:3" }));
    EXPECT_TRUE(bar->sortBtnAtIndex(2)->isSelected());
    EXPECT_FALSE(bar->sortBtnAtIndex(3)->isSelected());
    EXPECT_EQ(bar->flagView->frame().origin.x, 160);
    EXPECT_EQ(imageName(bar->sortBtnAtIndex(3)->upDownImage->image()), "icon_shaixuan");
}

TEST_F(SortBarTest, DropDownMarksTheCurrentSortAndCloses)
{
    const std::pair<int, long> marks[] = { { 0, 0 }, { 6, 0 }, { 7, 0 }, { 4, 1 }, { 3, 0 } };
    for (const auto& [sortBy, row] : marks) {
        SCOPED_TRACE(sortBy);
        query()->sortBy = sortBy;
        auto dropDown = std::make_shared<TLFGoodsListRecomItemView>();
        dropDown->initWithFrame(CGRectMake(0, 109, 320, 400));
        show(dropDown);
        window()->layoutIfNeeded();
        EXPECT_EQ(dropDown->currentRecomType(), row);
        for (long index = 0; index < 2; ++index) {
            auto cell = dynamicCast<TLFGoodsListRecomItemCell>(
                dropDown->tableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(index, 0)));
            ASSERT_TRUE(cell);
            EXPECT_EQ(isRed(cell->labTitle), index == row);
            EXPECT_EQ(!cell->imgvTick->isHidden(), index == row);
        }
        dropDown->removeFromSuperview();
    }

    std::vector<std::string> log;
    auto dropDown = std::make_shared<TLFGoodsListRecomItemView>();
    dropDown->initWithFrame(CGRectMake(0, 109, 320, 400));
    dropDown->blockRemoveCompletion = [&] { log.push_back("removed"); };
    dropDown->blockSelectCompltion = [&](long row) { log.push_back("chose " + std::to_string(row)); };
    show(dropDown);
    ASSERT_TRUE(UIDriver::selectRow(dropDown->tableView, NSIndexPath::indexPathForRow(1, 0)));
    EXPECT_EQ(log, (std::vector<std::string> { "chose 1", "removed" }));
    EXPECT_FALSE(dropDown->superview());

    log.clear();
    show(dropDown);
    ASSERT_TRUE(UIDriver::tap(dropDown->subviews().front()));
    EXPECT_EQ(log, std::vector<std::string> { "removed" });
    EXPECT_FALSE(dropDown->superview());
}
