/*
 * Lays out a row of three goods-type tiles once, then on each fill sets their content and
 * stretches them to the tallest name. The static measuring methods serve both the table, which
 * needs the row height, and the fill, which needs the tile height, so the two stay in step. A tap
 * goes from the tile's button to the delegate with the row's index path; the button's tag names
 * the tile.
 */
#include "src/catalog/category/TL_FLSecondSangpinCell.h"

#include "src/catalog/category/CategoryTileLayout.h"
#include "src/catalog/category/TL_FLSanJIModel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"

#include <algorithm>

TULO_REGISTER_CLASS(TL_FLSecondSangpinCell)

namespace {

// A name that needs no more than this sample's height fits on one line and is centred.
constexpr const char* oneLineSample = "一行高";

// Shared by the measuring label and the visible ones: a font or wrapping mode set on just one of
// them would make the measured heights wrong.
void styleTileName(UILabel& label)
{
    // Zero lifts the limit on lines, so a long name wraps instead of being cut.
    label.numberOfLines = 0;
    label.setLineBreakMode(NSLineBreakMode::ByCharWrapping);
    label.setBackgroundColor(UIColor::clearColor());
    label.setFont(UIFont::systemFontOfSize(11));
}

}

double TL_FLSecondSangpinCell::jiSuanLableHeightWithNSString(const std::string& text)
{
    auto label = std::make_shared<UILabel>();
    // The width must equal that of the visible labels, side - 10, or names would wrap differently;
    // the height of 10 plays no part in the result.
    label->initWithFrame(CGRectMake(0, 0, CategoryTileLayout::tileSide() - 10, 10));
    styleTileName(*label);
    label->setText(text);
    // Sized to fit its width: the height grows with the lines the name wraps to.
    return label->sizeThatFits(CGSizeMake(label->frame().size.width, 0)).height;
}

double TL_FLSecondSangpinCell::jiSuanLableHeightWithModel(
    const TL_FLSanJIModel* one, const TL_FLSanJIModel* two, const TL_FLSanJIModel* three)
{
    // Names needing 14, 28 and 14 points give 28; with no models at all the result stays 0.
    double tallest = 0;
    for (const auto* model : { one, two, three }) {
        if (model)
            tallest = std::max(tallest, jiSuanLableHeightWithNSString(model->goodsTypeName));
    }
    return tallest;
}

double TL_FLSecondSangpinCell::rowHeightWithModel(
    const TL_FLSanJIModel* one, const TL_FLSanJIModel* two, const TL_FLSanJIModel* three)
{
    // The 13 is the 8 points above the tile plus the 5 below the name: side 100 and a tallest name
    // of 28 give 141, which is 8 plus the tile's 133.
    return jiSuanLableHeightWithModel(one, two, three) + CategoryTileLayout::tileSide() + 13;
}

void TL_FLSecondSangpinCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    double side = CategoryTileLayout::tileSide();
    Ref<UIView>* tiles[] = { &viewBeiJingOne, &viewBeiJingTwo, &viewBeiJingThree };
    Ref<TLBImageView>* pictures[] = { &imgvOne, &imgvTwo, &imgvThree };
    Ref<UILabel>* labels[] = { &labOne, &labTwo, &labThree };
    Ref<TLBButton>* buttons[] = { &butOne, &butTwo, &butThree };
    for (int index = 0; index < 3; ++index) {
        auto tile = std::make_shared<UIView>();
        tile->initWithFrame(CGRectMake(CategoryTileLayout::tileX(index), 8, side, side));
        tile->setBackgroundColor(ControlStyle::rgbColor(248, 248, 248));
        contentView()->addSubview(tile);
        auto picture = TLBImageView::getWithFrame(CGRectMake(5, 5, side - 10, side - 10));
        picture->userInteractionEnabled = true;
        tile->addSubview(picture);
        auto label = std::make_shared<UILabel>();
        // Starts right under the square picture area with no height; the fill sets it once the
        // name is known.
        label->initWithFrame(CGRectMake(5, side, side - 10, 0));
        styleTileName(*label);
        tile->addSubview(label);
        // The buttons lie over the tiles in the content view, so the cell hides each with its tile.
        auto button = TLBButton::getWithFrame(CGRectMake(CategoryTileLayout::tileX(index), 8, side, 0),
            TLBControlAction { self<TL_FLSecondSangpinCell>(), &TL_FLSecondSangpinCell::buttonClicked });
        button->setTitleColor(UIColor::clearColor(), UIControlState::Normal);
        button->tag = index + 1;
        // Added after its tile, the button lies above it and takes the taps; its height is 0 until
        // the first fill.
        contentView()->addSubview(button);
        *tiles[index] = tile;
        *pictures[index] = picture;
        *labels[index] = label;
        *buttons[index] = button;
    }
}

void TL_FLSecondSangpinCell::userDataWithTLFenLeiModel(
    const TL_FLSanJIModel& one, const TL_FLSanJIModel* two, const TL_FLSanJIModel* three, bool isZhuiJinShiYong)
{
    // Measured with the same label style as the names, so the comparison below holds if the font
    // changes.
    double oneLine = jiSuanLableHeightWithNSString(oneLineSample);
    const TL_FLSanJIModel* models[] = { &one, two, three };
    UIView* tiles[] = { viewBeiJingOne.get(), viewBeiJingTwo.get(), viewBeiJingThree.get() };
    UILabel* labels[] = { labOne.get(), labTwo.get(), labThree.get() };
    TLBImageView* pictures[] = { imgvOne.get(), imgvTwo.get(), imgvThree.get() };
    TLBButton* buttons[] = { butOne.get(), butTwo.get(), butThree.get() };
    for (int index = 0; index < 3; ++index) {
        const auto* model = models[index];
        // Tile and button are siblings, so both are switched, and on every fill, since a reused
        // row may have had fewer tiles.
        tiles[index]->setHidden(!model);
        buttons[index]->setHidden(!model);
        if (!model)
            continue;
        auto* label = labels[index];
        label->setText(model->goodsTypeName);
        // The button covers the name, so it carries the name for assistive touch.
        buttons[index]->accessibilityLabel = model->goodsTypeName;
        // Each label gets its own name's height, not the row's tallest, so a short name stays
        // directly under its picture.
        double height = jiSuanLableHeightWithNSString(model->goodsTypeName);
        CGRect frame = label->frame();
        frame.size.height = height;
        label->setFrame(frame);
        // If one line needs 14 points, a name of 14 is centred and one of 28, wrapped to two
        // lines, is set left.
        label->setTextAlignment(height <= oneLine ? NSTextAlignment::Center : NSTextAlignment::Left);
        pictures[index]->setImageURL(model->goodsTypeImgUrl);
    }

    double side = CategoryTileLayout::tileSide();
    // This is the row height less the 8 points above the tile; a change to the margins here must
    // be made in rowHeightWithModel too.
    double tileHeight = jiSuanLableHeightWithModel(&one, two, three) + side + 5;
    auto nameColour = isZhuiJinShiYong ? ControlStyle::rgbColor(239, 48, 48) : ControlStyle::rgbColor(102, 102, 102);
    // A separate pass, because the common height depends on all the names; hidden tiles are
    // resized as well, which has no visible effect.
    for (int index = 0; index < 3; ++index) {
        CGRect tileFrame = tiles[index]->frame();
        tileFrame.size.height = tileHeight;
        tiles[index]->setFrame(tileFrame);
        CGRect buttonFrame = buttons[index]->frame();
        buttonFrame.size.height = tileHeight;
        buttons[index]->setFrame(buttonFrame);
        labels[index]->setTextColor(nameColour);
    }
}

void TL_FLSecondSangpinCell::buttonClicked(UIControl& sender)
{
    // Keeps the cell alive until the delegate returns, even if the table drops the row meanwhile.
    auto protectedSelf = self<TL_FLSecondSangpinCell>();
    auto* button = dynamic_cast<TLBButton*>(&sender);
    // The delegate is held weakly, so a tap after its owner is gone does nothing.
    if (auto listener = delegate.lock(); listener && button)
        listener->shangPinJumpGoodListWithButton(*button, indexPaths);
}
