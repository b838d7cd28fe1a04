/*
 * Draws the shop row of the goods page: an icon, a name and stars above three captioned scores.
 * initWithStyle creates the views once, and setBbcShopInfoDict fills them and may be called again
 * for another shop. It uses the views without checking them, so initWithStyle has to come first.
 * Each fill sets the icon, the texts and the stars anew, so a reused cell keeps none of the
 * previous shop's.
 */
#include "src/promotions/groupbuy/TLTGGoodsDetailDianPuCell.h"

#include "src/promotions/groupbuy/GroupBuySupport.h"
#include "src/ui/controls/QXLikeStarView.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <algorithm>
#include <cmath>

TULO_REGISTER_CLASS(TLTGGoodsDetailDianPuCell)

namespace {

Ref<UIView> shopRowRule(const CGRect& frame)
{
    auto rule = std::make_shared<UIView>();
    rule->initWithFrame(frame);
    rule->setBackgroundColor(GroupBuySupport::hexColor("84898B", 0.2));
    return rule;
}

}

void TLTGGoodsDetailDianPuCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    double width = GroupBuySupport::screenWidth();
    auto grey = GroupBuySupport::hexColor("84898B");
    auto red = GroupBuySupport::hexColor("EF3030");
    auto font = GroupBuySupport::systemFont(14);
    dianPuImgV = TLBImageView::getWithFrame(CGRectMake(20, 6, 43, 43), UIImage::imageNamed("dianpuhouse"));
    contentView()->addSubview(dianPuImgV);
    dianPuName
        = TLBLabel::getWithFrame(CGRectMake(73, 10, width - 100, 16), "", GroupBuySupport::hexColor("333333"), font);
    contentView()->addSubview(dianPuName);
    star = std::make_shared<QXLikeStarView>();
    star->initWithPoint(CGPointMake(73, 29), 0, "x1.png", "x3.png");
    contentView()->addSubview(star);
    auto arrow = std::make_shared<UIImageView>();
    arrow->initWithImage(UIImage::imageNamed("goodsDetail_jiantou"));
    arrow->setFrame(CGRectMake(width - 30, 18, 9, 19));
    contentView()->addSubview(arrow);
    contentView()->addSubview(shopRowRule(CGRectMake(15, 54, width - 30, 1)));

    double column = std::floor((width - 20) / 3);
    // A caption and its score together take 81 points: 60 for the caption, less an overlap of 7,
    // plus 28 for the score. On a screen 320 wide a column is 100 and the offset 9.5, so the first
    // caption starts at 19.5 and its score ends at 100.5.
    double offset = (column - 81) / 2;
    const char* captions[] = { "服务评分", "卖家服务", "物流服务" };
    // Addresses of the fields, so that the loop stores each new label in its own member; the order
    // must match the captions.
    Ref<TLBLabel>* scores[] = { &dianPuScore, &serviceScore, &speedScore };
    for (int k = 0; k < 3; ++k) {
        auto caption
            = TLBLabel::getWithFrame(CGRectMake(10 + k * column + offset, 70, 60, 17), captions[k], grey, font);
        contentView()->addSubview(caption);
        *scores[k] = TLBLabel::getWithFrame(
            CGRectMake(CGRectGetMaxX(caption->frame()) - 7, 70, 28, 17), "", red, font, NSTextAlignment::Right);
        contentView()->addSubview(*scores[k]);
    }
    // The two upright rules stand on the column borders, at x 110 and 210 on a screen 320 wide.
    contentView()->addSubview(shopRowRule(CGRectMake(column + 10, 65, 1, 27)));
    contentView()->addSubview(shopRowRule(CGRectMake(2 * (width - 20) / 3 + 10, 65, 1, 27)));
}

void TLTGGoodsDetailDianPuCell::setBbcShopInfoDict(const Json& dictionary)
{
    // Anything but an object is replaced by an empty one, so the lookups below always work on an
    // object.
    bbcShopInfoDict = dictionary.is_object() ? dictionary : Json::object();
    bool isFlagship = JsonField::longLongValue(bbcShopInfoDict, "shopType") == 1;
    dianPuImgV->setImage(UIImage::imageNamed(isFlagship ? "icon_FNShop" : "dianpuhouse"));
    dianPuName->setText(JsonField::textOrNumber(bbcShopInfoDict, "bbcShopName"));
    dianPuScore->setText(JsonField::textOrNumber(bbcShopInfoDict, "shopLevel"));
    serviceScore->setText(JsonField::textOrNumber(bbcShopInfoDict, "serviceScore"));
    speedScore->setText(JsonField::textOrNumber(bbcShopInfoDict, "deliverySpeed"));
    float level = JsonDescription::floatValue(GroupBuySupport::valueFor(bbcShopInfoDict, "shopLevel"));
    // Only the stars are limited to 0 to 5: a level of 7 draws five stars, while the score label
    // still shows the delivered value.
    star->showStarNum(std::clamp(level, 0.0f, 5.0f));
}
