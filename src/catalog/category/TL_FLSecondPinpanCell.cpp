/*
 * Lays out a row of three brand tiles once and refills it for each use. The owner sets the
 * delegate and index path and passes in the models; a tap then travels from the button through the
 * cell to the delegate, with the index path naming the row and the button's tag the tile. Heights
 * derive from the shared tile side, so the table's row height and the tile frames agree.
 */
#include "src/catalog/category/TL_FLSecondPinpanCell.h"

#include "src/catalog/category/CategoryTileLayout.h"
#include "src/catalog/category/TL_FLSanJIModel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"

TULO_REGISTER_CLASS(TL_FLSecondPinpanCell)

namespace {

// A side of 70 gives a tile 40 high and, with the 8 points above it, a row of 48.
double brandTileHeight() { return CategoryTileLayout::tileSide() * 4 / 7; }

}

double TL_FLSecondPinpanCell::rowHeight() { return brandTileHeight() + 8; }

void TL_FLSecondPinpanCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    double side = CategoryTileLayout::tileSide();
    double height = brandTileHeight();
    // Pointers to the members let one loop build all three tiles; the order here fixes which
    // member gets which column.
    Ref<UIView>* tiles[] = { &viewBeiJingOne, &viewBeiJingTwo, &viewBeiJingThree };
    Ref<TLBImageView>* pictures[] = { &imgvOne, &imgvTwo, &imgvThree };
    Ref<TLBButton>* buttons[] = { &butOne, &butTwo, &butThree };
    for (int index = 0; index < 3; ++index) {
        auto tile = std::make_shared<UIView>();
        tile->initWithFrame(CGRectMake(CategoryTileLayout::tileX(index), 8, side, height));
        tile->setBackgroundColor(ControlStyle::rgbColor(248, 248, 248));
        contentView()->addSubview(tile);
        auto picture = TLBImageView::getWithFrame(CGRectMake(8, 8, side - 16, height - 16));
        picture->userInteractionEnabled = true;
        tile->addSubview(picture);
        // Added after the picture and as large as the tile, the button lies on top and takes the
        // taps; as the tile's child it is hidden along with it.
        auto button = TLBButton::getWithFrame(CGRectMake(0, 0, side, height),
            TLBControlAction { self<TL_FLSecondPinpanCell>(), &TL_FLSecondPinpanCell::buttonClicked });
        button->setTitleColor(UIColor::clearColor(), UIControlState::Normal);
        button->tag = index + 1;
        tile->addSubview(button);
        *tiles[index] = tile;
        *pictures[index] = picture;
        *buttons[index] = button;
    }
}

void TL_FLSecondPinpanCell::userDataWithTLFenLeiModel(
    const TL_FLSanJIModel& one, const TL_FLSanJIModel* two, const TL_FLSanJIModel* three)
{
    imgvOne->setImageURL(one.goodsTypeImgUrl);
    // Brand names are not shown; the buttons carry them for assistive touch.
    butOne->accessibilityLabel = one.goodsTypeName;
    // A missing model leaves the former picture and label in place, which is why the tile must be
    // hidden below.
    if (two) {
        imgvTwo->setImageURL(two->goodsTypeImgUrl);
        butTwo->accessibilityLabel = two->goodsTypeName;
    }
    if (three) {
        imgvThree->setImageURL(three->goodsTypeImgUrl);
        butThree->accessibilityLabel = three->goodsTypeName;
    }
    // Set on every fill, in both directions, so a reused row shows again a tile that an earlier,
    // shorter row had hidden.
    viewBeiJingTwo->setHidden(!two);
    viewBeiJingThree->setHidden(!three);
}

void TL_FLSecondPinpanCell::buttonClicked(UIControl& sender)
{
    // Holds the cell for the length of the call, even if the delegate's work makes the table let
    // go of it.
    auto protectedSelf = self<TL_FLSecondPinpanCell>();
    auto* button = dynamic_cast<TLBButton*>(&sender);
    if (auto listener = delegate.lock(); listener && button)
        listener->pinPanJumpGoodListWithButton(*button, indexPaths);
}
