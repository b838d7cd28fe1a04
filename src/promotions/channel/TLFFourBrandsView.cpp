/*
 * Shows one brand sale as a card whose banner may be followed by a row of goods tiles. setModel
 * drives the build: it removes the old tiles, has createADView make a new banner, then sizes the
 * card with or without the row. createADView leaves its badge and time label in the view's fields,
 * and refreshTimeWithDelayEndTime writes to that label whenever it is called. The same refresh
 * stores the seconds as text in remainingTime, which both click handlers pass on. brandsType is
 * read while the banner is built and on every refresh, so a later change reaches the time text but
 * not the badge.
 */
#include "src/promotions/channel/TLFFourBrandsView.h"

#include "src/promotions/channel/TLMBrandGoodsBeansItem.h"
#include "src/promotions/channel/TLMBrandItem.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBView.h"
#include "src/ui/controls/TLCLoopPageScrollView.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIScreen.h"

#include <cstdlib>

TULO_REGISTER_CLASS(TLCQGGoodsView)
TULO_REGISTER_CLASS(TLFFourBrandsView)

namespace {

double brandScreenWidth() { return UIScreen::mainScreen()->bounds().size.width; }
// Layout numbers multiplied by this are meant for a screen 320 points wide. At 375 points the
// factor is 1.171875, so a height of 186 becomes about 218.
double brandScale() { return brandScreenWidth() / 320; }

// Pads 5 to "05" and leaves 71 as it is. The only caller has already turned away values under one
// second, so no negative number gets here.
std::string brandTwoDigits(long long value)
{
    auto text = std::to_string(value);
    return value <= 9 ? "0" + text : text;
}

}

// MARK: - A preview tile

void TLCQGGoodsView::initWithFrame(const CGRect& frame)
{
    // The picture is a square inset by 10 points on both sides, and the price sits 7 points below
    // it. A tile 100 points wide has an 80 by 80 picture and its price at y = 87. The height of
    // the frame plays no part.
    UIControl::initWithFrame(frame);
    double width = frame.size.width;
    goodsImg = TLBImageView::getWithFrame(CGRectMake(10, 0, width - 20, width - 20));
    goodsImg->setIsShowPlaceholderImg(false);
    addSubview(goodsImg);
    labelPrice = TLBLabel::getWithFrame(CGRectMake(10, CGRectGetMaxY(goodsImg->frame()) + 7, width - 20, 10));
    labelPrice->setTextColor(ControlStyle::rgbColor(239, 48, 48));
    labelPrice->setFont(UIFont::boldSystemFontOfSize(12));
    labelPrice->setTextAlignment(NSTextAlignment::Center);
    addSubview(labelPrice);
}

// The title goes into the price label, so the caller passes the finished price text, currency sign
// included.
void TLCQGGoodsView::setImageUrl(const std::string& url, const std::string& title)
{
    goodsImg->setImageURL(url);
    labelPrice->setText(title);
}

// MARK: - The brand view

void TLFFourBrandsView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    double s = brandScale();
    setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    backgroundView = std::make_shared<TLBView>();
    backgroundView->initWithFrame(CGRectMake(10, 0, brandScreenWidth() - 20, s * 186));
    backgroundView->setBackgroundColor(UIColor::whiteColor());
    backgroundView->layer()->cornerRadius = 4;
    backgroundView->layer()->borderColor = ControlStyle::rgbColor(230, 230, 230);
    backgroundView->layer()->borderWidth = 1;
    addSubview(backgroundView);
    loopScrollView = std::make_shared<TLCLoopPageScrollView>();
    loopScrollView->initWithFrame(CGRectMake(0, 0, backgroundView->frame().size.width, s * 75));
    loopScrollView->setBackgroundColor(UIColor::whiteColor());
    // This view owns the scroll view, which keeps the block. A strong reference in the block would
    // close a cycle and neither would be released.
    WeakRef<TLFFourBrandsView> weakSelf = self<TLFFourBrandsView>();
    loopScrollView->viewClickBlock = [weakSelf](long index) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->loopScrollViewDidSelectIndex(index);
    };
    backgroundView->addSubview(loopScrollView);
}

// Needs a model: setModel returns early on null before it gets here. Each call makes a new badge
// and a new time label and points the fields at them, so later refreshes reach the newest banner
// and not one built before.
Ref<UIView> TLFFourBrandsView::createADView()
{
    double s = brandScale();
    double width = backgroundView->frame().size.width;
    auto page = std::make_shared<UIView>();
    page->initWithFrame(CGRectMake(0, 0, width, s * 75));
    auto image = TLBImageView::getWithFrame(page->bounds());
    image->setIsShowPlaceholderImg(false);
    image->setImageURL(_model->brandImg);
    page->addSubview(image);
    auto shade = std::make_shared<UIView>();
    shade->initWithFrame(page->bounds());
    shade->setBackgroundColor(UIColor::blackColor());
    shade->setAlpha(0.3);
    // The banner's parts only show: a tap anywhere on it is the banner's.
    page->userInteractionEnabled = false;
    // Subviews added later lie on top. The shade goes in after the picture and before the badge,
    // name plate and time, so it darkens the picture alone.
    page->addSubview(shade);
    imgStatusView = TLBImageView::getWithFrame(CGRectMake(0, 0, 39, 39));
    imgStatusView->setImage(UIImage::imageNamed(brandsType == 1 ? "QGFengQiangIntime.png" : "QGYuGaoImg.png"));
    page->addSubview(imgStatusView);
    auto plate = std::make_shared<UIImageView>();
    plate->initWithFrame(CGRectMake((width - s * 215) / 2, s * 12, s * 215, s * 30));
    // The 5-point edges keep their size while the middle stretches to the scaled plate. If the
    // image can't be loaded, the plate stays without a background but still carries the name.
    if (auto plateImage = UIImage::imageNamed("QGBrandsImg.png"))
        plate->setImage(plateImage->resizableImageWithCapInsets(UIEdgeInsetsMake(5, 5, 5, 5)));
    page->addSubview(plate);
    auto name = TLBLabel::getWithFrame(CGRectInset(plate->bounds(), 4, 4));
    name->setTextColor(ControlStyle::rgbColor(51, 51, 51));
    name->setFont(UIFont::boldSystemFontOfSize(14));
    name->setTextAlignment(NSTextAlignment::Center);
    name->setText(_model->promMsg);
    plate->addSubview(name);
    // The width of 80 is provisional. The refresh at the end of this method measures the text,
    // then widens or narrows the label and centres it again.
    labelTime = TLBLabel::getWithFrame(CGRectMake((width - 80) / 2, CGRectGetMaxY(plate->frame()) + s * 8, 80, 17));
    labelTime->setTextColor(UIColor::whiteColor());
    labelTime->setFont(UIFont::boldSystemFontOfSize(11));
    labelTime->setTextAlignment(NSTextAlignment::Center);
    labelTime->setClipsToBounds(true);
    labelTime->layer()->cornerRadius = 10;
    labelTime->setBackgroundColor(UIColor::blackColor());
    labelTime->setAlpha(0.76);
    page->addSubview(labelTime);
    // This must come after labelTime is set, or the refresh would store the seconds and leave the
    // new label empty. Text that doesn't start with a number is read as 0 and shows the sale as
    // ended or started.
    refreshTimeWithDelayEndTime(std::atoll(_model->remainingTime.c_str()));
    return page;
}

// Can be called again with another item. Null clears the model but leaves the earlier banner and
// tiles on screen.
void TLFFourBrandsView::setModel(const Ref<TLMBrandItem>& item)
{
    _model = item;
    if (!item)
        return;
    // Walks a copy of the list, because removing a subview changes the list being walked. Only
    // tiles are removed; the scroll view is also a child of this card and must stay.
    for (auto& subview : std::vector<Ref<UIView>>(backgroundView->subviews()))
        if (std::dynamic_pointer_cast<TLCQGGoodsView>(subview))
            subview->removeFromSuperview();
    // There is just one page, so scrolling, automatic paging and the page control are all switched
    // off.
    loopScrollView->isCanScroll = false;
    loopScrollView->isCanAutoScroll = false;
    loopScrollView->isShowPageControl = false;
    loopScrollView->setMaryData({ Value(createADView()) });
    double s = brandScale();
    auto frame = backgroundView->frame();
    // The height is set on both paths, so a view that showed a banner only grows back from 75 to
    // 186 scaled points when its next item has tiles.
    if (item->dynamicFlag != 1) {
        frame.size.height = s * 75;
        backgroundView->setFrame(frame);
        return;
    }
    frame.size.height = s * 186;
    backgroundView->setFrame(frame);
    // A third of the card's width, which is the screen less 10 points on each side: 100 points on
    // a 320-point screen.
    double m = (brandScreenWidth() - 20) / 3;
    auto& goods = item->brandGoodsBeans;
    for (size_t index = 0; index < 3 && index < goods.size(); ++index) {
        auto tile = std::make_shared<TLCQGGoodsView>();
        tile->initWithFrame(
            CGRectMake(static_cast<double>(index) * m, CGRectGetMaxY(loopScrollView->frame()) + 6, m, s * 111));
        // The tag carries the tile's position, and smallGoodsClicked subtracts the same base to
        // get it back. The third tile is 100002 and reports index 2.
        tile->tag = tileTagBase + static_cast<long>(index);
        tile->addTarget(
            self<TLFFourBrandsView>(), &TLFFourBrandsView::smallGoodsClicked, UIControlEvents::TouchUpInside);
        auto& preview = goods[index];
        // A null entry keeps its place in the row, with no picture address and the currency sign
        // alone.
        tile->setImageUrl(preview ? preview->skuThumbImgUrl : "", "￥" + (preview ? preview->skuRushBuyPrice : ""));
        if (index + 1 < goods.size()) {
            auto separator = std::make_shared<UIImageView>();
            // Centres the line on the square picture, not on the whole tile. With m = 100 the
            // picture is 80 high, so at scale 1 the 60-point line starts at y = 10, on the tile's
            // last point of width.
            separator->initWithFrame(CGRectMake(m - 1, (m - 20 - s * 60) / 2, 1, s * 60));
            separator->setImage(UIImage::imageNamed("QGXuXianImg"));
            tile->addSubview(separator);
        }
        backgroundView->addSubview(tile);
    }
}

std::string TLFFourBrandsView::getUpdateTimeWithDelayEndTime(long long seconds)
{
    if (seconds < 1)
        return "00:00:00";
    long long days = seconds / 86400;
    if (days >= 3)
        return "3天以上";
    // Whole days are folded into the hours. For 90061 seconds, one day gives 24 and the remaining
    // 3661 seconds add 1, so the result is "25:01:01". The largest value that gets here is 259199,
    // shown as "71:59:59".
    long long hours = days * 24 + seconds % 86400 / 3600;
    return brandTwoDigits(hours) + ":" + brandTwoDigits(seconds % 3600 / 60) + ":" + brandTwoDigits(seconds % 60);
}

void TLFFourBrandsView::refreshTimeWithDelayEndTime(long long seconds)
{
    // Stored before the label is checked, so clicks report the latest seconds even when no banner
    // has been built yet. It holds the plain number, not the formatted time.
    remainingTime = std::to_string(seconds);
    if (!labelTime)
        return;
    auto time = getUpdateTimeWithDelayEndTime(seconds);
    // The formatted text decides whether time is up, so zero and negative seconds both count as
    // over.
    bool over = time == "00:00:00";
    std::string text;
    if (over)
        text = brandsType == 1 ? "已结束" : "已开始";
    else
        text = (brandsType == 1 ? "距结束 " : "距开始 ") + time;
    labelTime->setText(text);
    // A running clock is measured by a fixed sample, which keeps the label from changing width and
    // shifting as the digits change. The day text has no colon and is measured as it is.
    std::string measured = over ? "已结束" : text.find(':') != std::string::npos ? "距结束 99:59:59" : text;
    // The extra 30 points leave about 15 on each side of the centred text.
    double width = TextMetrics::sizeWithFont(measured, UIFont::boldSystemFontOfSize(11)).width + 30;
    auto frame = labelTime->frame();
    frame.size.width = width;
    frame.origin.x = (backgroundView->frame().size.width - width) / 2;
    labelTime->setFrame(frame);
}

void TLFFourBrandsView::loopScrollViewDidSelectIndex(long index)
{
    if (blockBrandImgClicked)
        blockBrandImgClicked(_model, index, remainingTime, 0);
}

void TLFFourBrandsView::smallGoodsClicked(UIControl& tile)
{
    if (blockBrandImgClicked)
        blockBrandImgClicked(_model, tile.tag - tileTagBase, remainingTime, 1);
}
