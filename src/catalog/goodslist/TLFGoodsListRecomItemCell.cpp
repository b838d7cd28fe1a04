/*
 * Builds a table row from a title label and a small tick that stays hidden until the row is marked
 * as chosen. Creation only adds the two views; layoutSubviews gives them their final places, and
 * the setters change text, colour and visibility without touching the layout.
 */
#include "src/catalog/goodslist/TLFGoodsListRecomItemCell.h"

#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(TLFGoodsListRecomItemCell)

void TLFGoodsListRecomItemCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    labTitle = std::make_shared<UILabel>();
    labTitle->initWithFrame(CGRectZero);
    labTitle->setFont(UIFont::systemFontOfSize(15));
    labTitle->setTextColor(ControlStyle::darkGrey());
    contentView()->addSubview(labTitle);
    imgvTick = std::make_shared<UIImageView>();
    imgvTick->initWithFrame(CGRectMake(0, 0, 10, 10));
    imgvTick->setImage(UIImage::imageNamed("btn_50_select_duihao"));
    imgvTick->setHidden(true);
    contentView()->addSubview(imgvTick);
}

void TLFGoodsListRecomItemCell::layoutSubviews()
{
    UITableViewCell::layoutSubviews();
    double height = contentView()->bounds().size.height;
    // On a screen 320 wide the label runs from 20 to 290 and the tick from 290 to 300. In a row 44
    // high the tick's top is at (44 - 10) / 2 = 17.
    double labelWidth = ControlStyle::screenWidth() - 50;
    labTitle->setFrame(CGRectMake(20, 0, labelWidth, height));
    imgvTick->setFrame(CGRectMake(20 + labelWidth, (height - 10) / 2, 10, 10));
}

void TLFGoodsListRecomItemCell::setTitle(const std::string& title) { labTitle->setText(title); }

// Sets colour and tick in both cases, so a reused cell doesn't keep the look of its former row.
void TLFGoodsListRecomItemCell::setIsSelected(bool isSelected)
{
    labTitle->setTextColor(isSelected ? ControlStyle::red() : ControlStyle::darkGrey());
    imgvTick->setHidden(!isSelected);
}
