#include "tests/catalog/CatalogViewTest.h"

#include "src/catalog/category/TL_FLFirstCell.h"
#include "src/catalog/category/TL_FLSanJIModel.h"
#include "src/catalog/category/TL_FLSecondPinpanCell.h"
#include "src/ui/controls/TLBButton.h"

namespace {

class CategoryCellsTest : public CatalogViewTest, public FLSecondPinpanCellDelegate {
protected:
    void pinPanJumpGoodListWithButton(TLBButton& button, const NSIndexPath& indexPath) override
    {
        taps.push_back(std::to_string(indexPath.row()) + ":" + std::to_string(button.tag));
    }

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
    cell->userDataWithTLFenLeiModel(*brand, brand.get(), brand.get());
    cell->userDataWithTLFenLeiModel(*brand, nullptr, nullptr);
    EXPECT_FALSE(cell->viewBeiJingOne->isHidden());
    EXPECT_TRUE(cell->viewBeiJingTwo->isHidden());
    EXPECT_TRUE(cell->viewBeiJingThree->isHidden());
    EXPECT_FALSE(UIDriver::tap(cell->butTwo)) << "a hidden tile cannot be tapped";
    ASSERT_TRUE(UIDriver::tap(cell->butOne));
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
