/*
 * Turns a list of models into tiles placed side by side in a table row. Setting models discards
 * the old tiles and builds new ones, and each new tile passes its tap to the block for its
 * position.
 */
#include "src/account/points/TLFMDJFCouponCell.h"

#include "src/account/points/TLFMDJFCouponView.h"
#include "src/account/points/TLMMDJFCouponModel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(TLFMDJFCouponCell)

namespace {

// The row's content starts 10 points in from the left edge.
constexpr double couponRowInset = 10;

}

void TLFMDJFCouponCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setBackgroundColor(UIColor::clearColor());
    setIsDivider(false);
}

// Set couponClick1 and couponClick2 before calling this: the tiles take copies of the blocks, so a
// block assigned later is not used until the models are set again.
void TLFMDJFCouponCell::setModels(const std::vector<Ref<TLMMDJFCouponModel>>& newModels)
{
    models = newModels;
    for (auto& tile : tiles)
        tile->removeFromSuperview();
    tiles.clear();
    // The old tiles are already gone here, so a reused cell given no models, or more than two,
    // shows an empty row.
    if (models.empty() || models.size() > 2)
        return;
    // On a screen 320 wide a tile is (320 - 30) / 2 = 145; the second starts at 155, after a gap
    // of 10, and ends at 300.
    double tileWidth = (UIScreen::mainScreen()->bounds().size.width - 30) / 2;
    for (size_t position = 0; position < models.size(); ++position) {
        auto tile = std::make_shared<TLFMDJFCouponView>();
        tile->initWithModel(
            models[position], CGRectMake(position == 0 ? 0 : tileWidth + 10, 0, tileWidth, TLFMDJFCouponView::height));
        auto& block = position == 0 ? couponClick1 : couponClick2;
        tile->couponClick = [block](TLBButton& button) {
            if (block)
                block(button);
        };
        contentView()->addSubview(tile);
        tiles.push_back(tile);
    }
}
