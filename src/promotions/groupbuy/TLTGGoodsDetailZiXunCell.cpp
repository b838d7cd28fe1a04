/*
 * Builds a row of icon, text and arrow once, at fixed places. The text starts empty and the icon
 * as "zixun"; both are kept as members so that they can be changed after initWithStyle has created
 * them.
 */
#include "src/promotions/groupbuy/TLTGGoodsDetailZiXunCell.h"

#include "src/promotions/groupbuy/GroupBuySupport.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

TULO_REGISTER_CLASS(TLTGGoodsDetailZiXunCell)

void TLTGGoodsDetailZiXunCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    double width = GroupBuySupport::screenWidth();
    iconImgV = std::make_shared<UIImageView>();
    iconImgV->initWithImage(UIImage::imageNamed("zixun"));
    iconImgV->setFrame(CGRectMake(20, 14, 21, 19));
    contentView()->addSubview(iconImgV);
    ziXunCount = TLBLabel::getWithFrame(
        CGRectMake(50, 13, width - 120, 18), "", GroupBuySupport::hexColor("333333"), GroupBuySupport::systemFont(14));
    contentView()->addSubview(ziXunCount);
    // The arrow needs no member, since it is the same for every row and the content view holds it.
    auto arrow = std::make_shared<UIImageView>();
    arrow->initWithImage(UIImage::imageNamed("goodsDetail_jiantou"));
    arrow->setFrame(CGRectMake(width - 30, 13, 9, 19));
    contentView()->addSubview(arrow);
}
