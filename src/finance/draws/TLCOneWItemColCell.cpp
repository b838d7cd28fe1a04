/*
 * Builds a single-label grid cell whose text colour follows the cell's selection; initWithFrame
 * must come first, since the other methods use the label unchecked.
 */
#include "src/finance/draws/TLCOneWItemColCell.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"

TULO_REGISTER_CLASS(TLCOneWItemColCell)

void TLCOneWItemColCell::initWithFrame(const CGRect& frame)
{
    UICollectionViewCell::initWithFrame(frame);
    // A quarter of the screen width less 30 points: 86.25 on a 375-point screen. The cell's own
    // frame plays no part.
    labTitle = TLBLabel::getWithFrame(CGRect { 0, 0, (financeScreenWidth() - 30) / 4, 13 }, "",
        ControlStyle::rgbColor(51, 51, 51), UIFont::systemFontOfSize(12), NSTextAlignment::Center);
    labTitle->adjustsFontSizeToFitWidth = true;
    labTitle->minimumScaleFactor = 0.5;
    contentView()->addSubview(labTitle);
}

void TLCOneWItemColCell::setStrTitle(const std::string& title) { labTitle->setText(title); }

void TLCOneWItemColCell::setSelected(bool selected)
{
    // The base class records the selection before the title is recoloured.
    UICollectionViewCell::setSelected(selected);
    labTitle->setTextColor(selected ? ControlStyle::rgbColor(239, 51, 49) : ControlStyle::rgbColor(51, 51, 51));
}
