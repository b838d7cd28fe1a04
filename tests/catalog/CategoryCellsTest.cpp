/*
 * Builds the category tab's table cells directly and checks which tiles they show, how tall they
 * are, how their labels look and which taps they report. The fixture acts as delegate of both tile
 * cells and turns each reported tap into a short text in taps, so a test can compare row and
 * button tag at once. A cell gets its style, delegate and index path first and its models after
 * that. Taps are tried only once the cell has been put on show.
 */
#include "tests/catalog/CatalogViewTest.h"

#include "src/catalog/category/TL_FLFirstCell.h"
#include "src/catalog/category/TL_FLSanJIModel.h"
#include "src/catalog/category/TL_FLSecondPinpanCell.h"
#include "src/catalog/category/TL_FLSecondSangpinCell.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/ui/UIColor.h"
#include "platform/ui/UILabel.h"

namespace {

class CategoryCellsTest : public CatalogViewTest,
                          public FLSecondPinpanCellDelegate,
                          public FLSecondSangpinCellDelegate {
protected:
    void shangPinJumpGoodListWithButton(TLBButton& button, const NSIndexPath& indexPath) override
    {
        // The "goods " prefix tells this callback from the brand one, which writes only row and
        // tag.
        taps.push_back("goods " + std::to_string(indexPath.row()) + ":" + std::to_string(button.tag));
    }
    void pinPanJumpGoodListWithButton(TLBButton& button, const NSIndexPath& indexPath) override
    {
        taps.push_back(std::to_string(indexPath.row()) + ":" + std::to_string(button.tag));
    }

    // Lends its reference count to the delegate pointers. They point at the fixture, but the last
    // release deletes only this int, never the test object. As a member it keeps the count above
    // zero for the whole test.
    std::shared_ptr<int> owner = std::make_shared<int>(0);
    std::vector<std::string> taps;
};

}

TEST_F(CategoryCellsTest, ABrandRowHidesTheTilesItHasNoBrandFor)
{
    auto cell = std::make_shared<TL_FLSecondPinpanCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "pinpan");
    cell->setFrame(CGRectMake(0, 0, 240, TL_FLSecondPinpanCell::rowHeight()));
    cell->delegate = std::shared_ptr<FLSecondPinpanCellDelegate>(owner, this);
    cell->setIndexPaths(NSIndexPath::indexPathForRow(2, 1));
    show(cell);
    auto brand = std::make_shared<TL_FLSanJIModel>();
    // The first fill uses all three tiles and the second only one, as when a cell is reused, so
    // the second fill itself has to hide tiles two and three.
    cell->userDataWithTLFenLeiModel(*brand, brand.get(), brand.get());
    cell->userDataWithTLFenLeiModel(*brand, nullptr, nullptr);
    EXPECT_FALSE(cell->viewBeiJingOne->isHidden());
    EXPECT_TRUE(cell->viewBeiJingTwo->isHidden());
    EXPECT_TRUE(cell->viewBeiJingThree->isHidden());
    EXPECT_FALSE(UIDriver::tap(cell->butTwo)) << "a hidden tile cannot be tapped";
    ASSERT_TRUE(UIDriver::tap(cell->butOne));
    // Row 2, then button tag 1; the section, also 1, is not part of the text.
    EXPECT_EQ(taps, (std::vector<std::string> { "2:1" }));
    // On the 320-point screen the pane is 240 wide, a tile (240 − 32)/3 wide and 4/7 of that high, plus 8.
    EXPECT_NEAR(TL_FLSecondPinpanCell::rowHeight(), (240.0 - 32) / 3 * 4 / 7 + 8, 1e-9);
}

TEST_F(CategoryCellsTest, AFirstLevelRowShowsItsNameOverAHairline)
{
    auto cell = std::make_shared<TL_FLFirstCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "first");
    cell->labTextUserDataWithStr("家用电器");
    EXPECT_EQ(cell->labText->text(), "家用电器");
    // One device pixel at scale 2, at the bottom of the 48-point row.
    EXPECT_EQ(cell->viewLine->frame(), CGRectMake(10, 47.5, 60, 0.5));
}

TEST_F(CategoryCellsTest, AGoodsTypeRowIsAsTallAsItsLongestNameAndHidesMissingTiles)
{
    auto named = [](const std::string& name) {
        auto model = std::make_shared<TL_FLSanJIModel>();
        model->goodsTypeName = name;
        return model;
    };
    auto shortName = named("手机");
    auto longName = named("智能手机与平板电脑配件");
    auto cell = std::make_shared<TL_FLSecondSangpinCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "shangpin");
    cell->delegate = std::shared_ptr<FLSecondSangpinCellDelegate>(owner, this);
    cell->setIndexPaths(NSIndexPath::indexPathForRow(1, 0));
    double side = (240.0 - 32) / 3;
    // Measured rather than written as a number, so the test doesn't depend on the metrics of the
    // font.
    double oneLine = TL_FLSecondSangpinCell::jiSuanLableHeightWithNSString("一行高");
    double tallest = TL_FLSecondSangpinCell::jiSuanLableHeightWithNSString(longName->goodsTypeName);
    ASSERT_GT(tallest, 2 * oneLine) << "eleven full-width characters wrap to three lines in a 59-point label";
    // A null model is allowed in any gap and adds nothing; the longest of the remaining names
    // decides.
    EXPECT_EQ(TL_FLSecondSangpinCell::jiSuanLableHeightWithModel(shortName.get(), nullptr, longName.get()), tallest);

    // Only the middle tile has the long name, yet all three must take its height so that the row
    // stays even.
    cell->userDataWithTLFenLeiModel(*shortName, longName.get(), shortName.get(), false);
    for (const auto& tile : { cell->viewBeiJingOne, cell->viewBeiJingTwo, cell->viewBeiJingThree })
        EXPECT_DOUBLE_EQ(tile->frame().size.height, tallest + side + 5);
    // The name that fits on one line is centred, while the wrapped one starts at the left.
    EXPECT_EQ(cell->labOne->textAlignment(), NSTextAlignment::Center);
    EXPECT_EQ(cell->labTwo->textAlignment(), NSTextAlignment::Left);
    EXPECT_EQ(*cell->labOne->textColor(), *ControlStyle::rgbColor(102, 102, 102));

    // Reused for a row of one recent goods type: the other tiles and their buttons go, the name turns red.
    cell->setFrame(
        CGRectMake(0, 0, 240, TL_FLSecondSangpinCell::rowHeightWithModel(shortName.get(), nullptr, nullptr)));
    show(cell);
    cell->userDataWithTLFenLeiModel(*shortName, nullptr, nullptr, true);
    EXPECT_TRUE(cell->viewBeiJingTwo->isHidden());
    EXPECT_TRUE(cell->viewBeiJingThree->isHidden());
    // The button has to shrink with its tile on reuse; the first fill had left room for the
    // three-line name.
    EXPECT_EQ(cell->butOne->frame().size.height, oneLine + side + 5);
    EXPECT_EQ(*cell->labOne->textColor(), *ControlStyle::rgbColor(239, 48, 48));
    EXPECT_FALSE(UIDriver::tap(cell->butThree)) << "a hidden tile cannot be tapped";
    ASSERT_TRUE(UIDriver::tap(cell->butOne));
    EXPECT_EQ(taps, (std::vector<std::string> { "goods 1:1" }));
}
