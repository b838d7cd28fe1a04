/*
 * Draws one fixed white row with an icon, a caption and an arrow, and passes a tap on it to the
 * block in tapClick. initWithStyle builds all of it, so the cell needs no filling afterwards; the
 * owner only has to set the block.
 */
#include "src/account/prepaid/TLFXDKAvaliableBDCell.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UITapGestureRecognizer.h"

TULO_REGISTER_CLASS(TLFXDKAvaliableBDCell)

using ControlStyle::rgbColor;

void TLFXDKAvaliableBDCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setBackgroundColor(UIColor::clearColor());
    initChildViews();
}

void TLFXDKAvaliableBDCell::initChildViews()
{
    // The row is 20 points narrower than the screen, yet starts at x = 0 of the cell.
    double width = ControlStyle::screenWidth() - 20;
    auto row = TLBView::getWithFrame(CGRectMake(0, 0, width, 35));
    row->setBackgroundColor(UIColor::whiteColor());
    row->layer()->borderWidth = 0.5;
    row->layer()->borderColor = rgbColor(210, 210, 210);
    row->layer()->cornerRadius = 2;
    contentView()->addSubview(row);
    auto icon = TLBImageView::getWithFrame(CGRectMake(10, 11, 15, 13), UIImage::imageNamed("xingdianka_tianjiayhq"));
    row->addSubview(icon);
    // The caption starts 10 points after the icon: 10 + 15 + 10 = 35.
    row->addSubview(
        TLBLabel::getWithFrame(CGRectMake(icon->frame().origin.x + icon->frame().size.width + 10, 0, 80, 35),
            "绑定星点卡", rgbColor(102, 102, 102), UIFont::systemFontOfSize(13), NSTextAlignment::Left));
    // The arrow is 21 points wide, so it ends 4 points before the row's right edge; 7 points above
    // and below centre it in the height of 35.
    row->addSubview(
        TLBImageView::getWithFrame(CGRectMake(width - 25, 7, 21, 21), UIImage::imageNamed("icon_jiantou_small.png")));
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(self<TLFXDKAvaliableBDCell>(), &TLFXDKAvaliableBDCell::tapRow);
    row->addGestureRecognizer(tap);
}

void TLFXDKAvaliableBDCell::tapRow(UIGestureRecognizer&)
{
    // The block may lead to the table letting go of this cell. The local reference keeps the cell,
    // and with it the running block, alive until the call returns.
    auto protectedSelf = self<TLFXDKAvaliableBDCell>();
    if (tapClick)
        tapClick();
}
