/*
 * Shows a shop's icon, name and star level above three columns of scores. initWithStyle builds the
 * fixed layout and empty labels, and setModelDetailFrame fills them from the shop record inside
 * the page model. Unknown values, sent as "null", count as full marks; other levels are limited to
 * 0 to 5, and the limited level is written back into the shared shop record.
 */
#include "src/promotions/flashsale/TLFQGDetailDianPuCell.h"

#include "src/promotions/flashsale/QGDetailCellSupport.h"
#include "src/promotions/flashsale/TLMQGDetailData.h"
#include "src/promotions/flashsale/TLMQGDetailFrame.h"
#include "src/promotions/flashsale/TLMQGDetailPingJiaData.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/QXLikeStarView.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

#include <cstdio>
#include <cstdlib>

TULO_REGISTER_CLASS(TLFQGDetailDianPuCell)

namespace {

// The server writes an unknown value as the text "null".
constexpr const char* dianPuCellUnknown = "null";

// Makes a centred label a third of the screen wide, used for both the titles and the scores so
// that they line up.
Ref<TLBLabel> dianPuCellColumnLabel(double x, double y, const std::string& text, const Ref<UIColor>& colour)
{
    double third = ControlStyle::screenWidth() / 3;
    return TLBLabel::getWithFrame(
        CGRectMake(x, y, third, 17), text, colour, UIFont::systemFontOfSize(14), NSTextAlignment::Center);
}

}

// Formats a score with one decimal: "4.86" becomes "4.9", "null" becomes "5.0", and a text that
// does not start with a number, the empty one included, becomes "0.0".
std::string TLFQGDetailDianPuCell::scoreText(const std::string& score)
{
    if (score == dianPuCellUnknown)
        return "5.0";
    char text[64];
    // An extremely large number is cut to fit the buffer and does not overrun it.
    std::snprintf(text, sizeof text, "%.1f", std::strtod(score.c_str(), nullptr));
    return text;
}

Ref<TLFQGDetailDianPuCell> TLFQGDetailDianPuCell::qgDetailDianPuCellInTableView(UITableView& tableView)
{
    return QGDetailCellSupport::dequeueCell<TLFQGDetailDianPuCell>(tableView);
}

void TLFQGDetailDianPuCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    double width = ControlStyle::screenWidth();
    auto content = contentView();
    imgvDianPu = TLBImageView::getWithFrame(CGRectMake(20, 6, 43, 43));
    content->addSubview(imgvDianPu);
    labDianPuName = TLBLabel::getWithFrame(
        CGRectMake(73, 10, width - 100, 16), "", ControlStyle::rgbColor(51, 51, 51), UIFont::fontWithName("Arial", 14));
    labDianPuName->numberOfLines = 0;
    content->addSubview(labDianPuName);
    viewStar = std::make_shared<QXLikeStarView>();
    viewStar->initWithPoint(CGPointMake(73, 29), 0, "x1.png", "x3.png");
    content->addSubview(viewStar);
    content->addSubview(
        TLBImageView::getWithFrame(CGRectMake(width - 24, 20.5, 9, 19), UIImage::imageNamed("goodsDetail_jiantou")));
    content->addSubview(
        QGDetailCellSupport::dividerImageView(CGRectMake(0, 54, width, TLBUITools::scaleAdaptWidth(1))));
    // Titles and score labels are paired by index, so both arrays must keep the same order or a
    // score would appear under the wrong heading.
    const char* titles[] = { "商品描述", "卖家服务", "物流服务" };
    Ref<TLBLabel>* scores[] = { &labDianPuScore, &labServiceScore, &labSpeedScore };
    for (int column = 0; column < 3; ++column) {
        // At width 360 the columns start at 0, 120 and 240.
        double x = column * width / 3;
        content->addSubview(dianPuCellColumnLabel(x, 66, titles[column], ControlStyle::rgbColor(132, 137, 139)));
        *scores[column] = dianPuCellColumnLabel(x, 85, "", ControlStyle::rgbColor(239, 48, 48));
        content->addSubview(*scores[column]);
    }
    // The two lines divide the width less a 10-point margin at each side: at width 320 they stand
    // at 110 and 210.
    for (int separator = 1; separator <= 2; ++separator) {
        auto line = TLBImageView::getWithFrame(CGRectMake(separator * (width - 20) / 3 + 10, 64, 0.5, 36));
        line->setBackgroundColor(ControlStyle::rgbColor(132, 137, 139, 0.2));
        content->addSubview(line);
    }
}

void TLFQGDetailDianPuCell::setModelDetailFrame(const Ref<TLMQGDetailFrame>& frame)
{
    modelDetailFrame = frame;
    // The shop is missing when the frame, its detail data or the shop record is null, and each use
    // below allows for that.
    modelDianPu = frame && frame->modelDetailData ? frame->modelDetailData->bbcShopInfo : nullptr;
    auto* shop = modelDianPu.get();
    // The type is compared as a number; an empty type reads as 0 and gets the ordinary shop icon,
    // as does a missing shop.
    bool isWebShop = shop && std::strtol(shop->shopType.c_str(), nullptr, 10) == 1;
    imgvDianPu->setImage(UIImage::imageNamed(isWebShop ? "icon_FNShop" : "dianpuhouse"));
    labDianPuName->setText(shop ? shop->bbcShopName : "");
    double stars = 0;
    if (shop) {
        // The text itself is corrected before it is read: "null" and "7" become "5", "-1" becomes
        // "0", and "4.5" stays. A text that is no number reads as 0, stays unchanged and gives no
        // stars.
        if (shop->shopLevel == dianPuCellUnknown) {
            shop->shopLevel = "5";
        } else {
            double level = std::strtod(shop->shopLevel.c_str(), nullptr);
            if (level < 0)
                shop->shopLevel = "0";
            else if (level > 5)
                shop->shopLevel = "5";
        }
        stars = std::strtod(shop->shopLevel.c_str(), nullptr);
    }
    viewStar->showStarNum(static_cast<float>(stars));
    // A missing shop is passed on as "null", so its three scores read 5.0 while its stars stay at
    // 0.
    labDianPuScore->setText(scoreText(shop ? shop->productScore : dianPuCellUnknown));
    labServiceScore->setText(scoreText(shop ? shop->serviceScore : dianPuCellUnknown));
    labSpeedScore->setText(scoreText(shop ? shop->deliverySpeed : dianPuCellUnknown));
}
