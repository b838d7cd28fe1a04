/*
 * Shows the review digest of the goods page: a heading line with the number of reviews and the
 * share of good ones, and below it a panel with one review. initWithStyle builds both, with the
 * panel hidden, and setPingJiaDict fills them from the reply. The panel opens only for a positive
 * count and a review whose user name is a non-empty text. The heading line is written in every
 * case, after the panel has been dealt with.
 */
#include "src/promotions/groupbuy/TLTGGoodsDetailPingJiaCell.h"

#include "src/foundation/TLBMoneyCompute.h"
#include "src/promotions/groupbuy/GroupBuySupport.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLTGGoodsDetailPingJiaCell)

void TLTGGoodsDetailPingJiaCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    double width = GroupBuySupport::screenWidth();
    auto dark = GroupBuySupport::hexColor("333333");
    auto grey = GroupBuySupport::hexColor("84898B");
    iconImgV = std::make_shared<UIImageView>();
    iconImgV->initWithImage(UIImage::imageNamed("pingjia"));
    iconImgV->setFrame(CGRectMake(20, 13, 21, 19));
    contentView()->addSubview(iconImgV);
    pingjiaCount
        = TLBLabel::getWithFrame(CGRectMake(50, 13, width - 185, 18), "", dark, GroupBuySupport::systemFont(14));
    contentView()->addSubview(pingjiaCount);
    // On a screen 320 wide the count label runs from 50 to 185, this one from 195 to 285, and the
    // arrow starts at 290, so the three do not overlap.
    haoPingDu = TLBLabel::getWithFrame(CGRectMake(width - 125, 15, 90, 18), "", grey, GroupBuySupport::systemFont(13));
    contentView()->addSubview(haoPingDu);
    auto arrow = std::make_shared<UIImageView>();
    arrow->initWithImage(UIImage::imageNamed("goodsDetail_jiantou"));
    arrow->setFrame(CGRectMake(width - 30, 13, 9, 19));
    contentView()->addSubview(arrow);

    pingjiaBackView = std::make_shared<UIView>();
    // The panel ends 115 points down, so a row that shows it needs at least that height.
    pingjiaBackView->initWithFrame(CGRectMake(10, 45, width - 20, 70));
    pingjiaBackView->setHidden(true);
    contentView()->addSubview(pingjiaBackView);
    auto rule = std::make_shared<UIView>();
    rule->initWithFrame(CGRectMake(10, 0, width - 40, 0.5));
    rule->setBackgroundColor(GroupBuySupport::hexColor("84898B", 0.2));
    pingjiaBackView->addSubview(rule);
    touxiangImgV = TLBImageView::getWithFrame(CGRectMake(10, 12, 34, 34), UIImage::imageNamed("memberIcon"));
    // Half the picture's 34 points, which makes the avatar a circle; the clipping below is what
    // cuts the picture to it.
    touxiangImgV->layer()->cornerRadius = 17;
    touxiangImgV->setClipsToBounds(true);
    touxiangImgV->layer()->borderWidth = 0.5;
    touxiangImgV->layer()->borderColor = GroupBuySupport::hexColor("84898B", 0.6);
    pingjiaBackView->addSubview(touxiangImgV);
    userName = TLBLabel::getWithFrame(CGRectMake(52, 10, 60, 17), "", dark, GroupBuySupport::systemFont(14));
    pingjiaBackView->addSubview(userName);
    userLevelImgV = TLBImageView::getWithFrame(CGRectMake(120, 10, 18, 18));
    userLevelImgV->setIsShowPlaceholderImg(false);
    pingjiaBackView->addSubview(userLevelImgV);
    lastPingjia
        = TLBLabel::getWithFrame(CGRectMake(52, 30, width - 100, 17), "", grey, GroupBuySupport::systemFont(13));
    // The newest review, of any length, previewed on one line; the whole of it opens with the reviews.
    lastPingjia->setLineBreakMode(NSLineBreakMode::ByTruncatingTail);
    pingjiaBackView->addSubview(lastPingjia);
}

void TLTGGoodsDetailPingJiaCell::setPingJiaDict(const Json& dictionary)
{
    // A reply that is not an object counts as an empty one, so nothing below has to check its
    // shape again.
    pingJiaDict = dictionary.is_object() ? dictionary : Json::object();
    auto count = GroupBuySupport::valueFor(pingJiaDict, "appraiseNum");
    auto countText = std::to_string(JsonField::count(pingJiaDict, "appraiseNum"));
    auto newest = GroupBuySupport::valueFor(pingJiaDict, "newestGoodAppraise");
    // The count decides first: with no reviews the panel is hidden even if the reply carries a
    // newest review.
    if (JsonDescription::longLongValue(count) <= 0) {
        pingjiaBackView->setHidden(true);
    } else if (newest.is_object() && GroupBuySupport::isNonEmptyText(GroupBuySupport::valueFor(newest, "userName"))) {
        pingjiaBackView->setHidden(false);
        auto icon = GroupBuySupport::valueFor(newest, "memberIcon");
        if (GroupBuySupport::isNonEmptyText(icon)) {
            touxiangImgV->setPlaceholderImage(UIImage::imageNamed("touxiang"));
            touxiangImgV->setImageURL(icon.get<std::string>());
        }
        lastPingjia->setText(JsonField::textOrNumber(newest, "appraiseSummary"));
        auto name = JsonField::textOrNumber(newest, "userName");
        userName->setText(name);
        // The name takes its measured width up to 175 points, so that a long name cannot push the
        // badge out of the panel. At that limit the badge starts at 52 + 175 + 10 = 237 and ends
        // at 255, within a panel 300 wide on a 320 screen.
        double nameWidth = std::min(TextMetrics::sizeWithFont(name, GroupBuySupport::systemFont(14)).width, 175.0);
        auto nameFrame = userName->frame();
        userName->setFrame(CGRectMake(nameFrame.origin.x, nameFrame.origin.y, nameWidth, 20));
        auto badgeFrame = userLevelImgV->frame();
        // Worked out from the name's fixed x and not from the badge's last place, so repeated
        // fills do not make it drift. A name 60 points wide puts the badge at 122.
        badgeFrame.origin.x = nameFrame.origin.x + nameWidth + 10;
        userLevelImgV->setFrame(badgeFrame);
        auto grade = JsonField::textOrNumber(newest, "gradeImage");
        if (!grade.empty())
            userLevelImgV->setImageURL(grade);
    }
    auto shown = "评价晒单（" + countText + "）";
    pingjiaCount->setText(shown);
    // Greys the bracketed number. The four characters of the caption are skipped, and the 2 stands
    // for the two full-width brackets, one UTF-16 unit each. A count of 128 gives start 4 and
    // length 5, which covers "（128）".
    pingjiaCount->setTextColor(GroupBuySupport::hexColor("84898B"), GroupBuySupport::systemFont(14),
        NSMakeRange(4, Text::utf16Length(countText) + 2));
    haoPingDu->setText(
        "好评度：" + TLBMoneyCompute::countOrUnknown(JsonField::countIfSent(pingJiaDict, "goodAppraiseNum")) + "%");
}
