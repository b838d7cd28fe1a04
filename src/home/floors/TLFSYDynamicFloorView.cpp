/*
 * Builds and fills four channel blocks laid out as one floor and turns a tap on a block into an
 * index from 1 to 4. The cell passes its model to the floor view, which hands each channel entry
 * to the block for its type. The blocks share the label, picture and fill helpers of a common
 * base, and two of them add a round badge. One block also rotates through its goods on a repeating
 * timer. Blocks must be initialised before they are filled, because filling writes straight into
 * labels and pictures made there.
 */
#include "src/home/floors/TLFSYDynamicFloorView.h"

#include "src/foundation/TLBMoneyCompute.h"
#include "src/home/content/TLMDynamicChannelListItem.h"
#include "src/home/content/TLMGoodsBean.h"
#include "src/home/content/TLMGoodsListItem.h"
#include "src/home/content/TLMPriceBean.h"
#include "src/home/content/TLMPromsCMSTempletItem.h"

#include "src/foundation/TLBExtensionView.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Decimal.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIScreen.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

TULO_REGISTER_CLASS(TLFSYDynamicBaseView)
TULO_REGISTER_CLASS(TLFSYZhangShangZhuanXiangView)
TULO_REGISTER_CLASS(TLFSYHaiWaiGouView)
TULO_REGISTER_CLASS(TLFSYTuloJingXuanView)
TULO_REGISTER_CLASS(TLFSYTuanGouView)
TLFSY_REGISTER_FLOOR_CELL(TLFSYDynamicFloorView)
TLFSY_REGISTER_FLOOR_CELL(TLFSYDynamicFloorCell)

namespace {

constexpr double dynamicGap = 3;
constexpr double dynamicAnimationSeconds = 1.5;
constexpr double savingBadgeSide = 50;
constexpr double savingBadgeMaxWidth = 45;
constexpr double joinedBadgeSide = 36;
constexpr double joinedBadgeMaxWidth = 30;

Ref<UIColor> dynamicColor(std::string_view hex, double alpha = 1)
{
    return TLBExtension::tlColorWithHexString(hex)->colorWithAlphaComponent(alpha);
}

// Goods i of the entry, or none.
Ref<TLMGoodsListItem> dynamicGoods(const TLMDynamicChannelListItem& item, size_t index)
{
    // An index past the end gives null, and a list element can itself be null, so callers test the
    // result.
    return index < item.goodsList.size() ? item.goodsList[index] : nullptr;
}

Ref<TLMPriceBean> dynamicPrice(const Ref<TLMGoodsListItem>& goods)
{
    return goods && goods->goodsBean ? goods->goodsBean->priceBean : nullptr;
}

std::string formatted(const char* format, double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// Turns the badge into a circle of the text's width when the text needs more than the badge's side.
void roundBadge(TLBLabel& badge, double textWidth, double limit, double blockWidth)
{
    if (textWidth <= limit)
        return;
    auto frame = badge.frame();
    // The circle grows to the left and downwards: its right edge stays 8 points inside the block
    // and its top stays put. A text 60 wide in a block 150 wide gives x = 82, a side of 60 and a
    // radius of 30.
    badge.setFrame(CGRectMake(blockWidth - 8 - textWidth, frame.origin.y, textWidth, textWidth));
    badge.layer()->cornerRadius = textWidth / 2;
}

Ref<TLBLabel> makeRoundBadge(const CGRect& frame, const Ref<UIFont>& font, const Ref<UIColor>& background)
{
    auto badge = TLBLabel::getWithFrame(frame);
    badge->setFont(font);
    badge->setTextColor(UIColor::whiteColor());
    badge->setTextAlignment(NSTextAlignment::Center);
    badge->setBackgroundColor(background);
    // Half the width gives a circle because the callers pass square frames; clipping makes the
    // background follow the rounded corner.
    badge->layer()->cornerRadius = frame.size.width / 2;
    badge->setClipsToBounds(true);
    badge->numberOfLines = 2;
    badge->setHidden(true);
    return badge;
}

}

void TLFSYDynamicBaseView::initWithFrame(const CGRect& frame)
{
    UIControl::initWithFrame(frame);
    setBackgroundColor(UIColor::whiteColor());
}

// Each label is placed from the bottom of the one above: title 10 to 30, subtitle 32 to 47, price
// 49 to 64. Without a price labPrice stays null, which fillCommon tests.
void TLFSYDynamicBaseView::buildLabels(const std::string& titleColor, double titleWidth, bool withPrice)
{
    labTitle = TLBLabel::getWithFrame(CGRectMake(10, 10, titleWidth, 20));
    labTitle->setFont(UIFont::systemFontOfSize(17));
    labTitle->setTextColor(dynamicColor(titleColor));
    addSubview(labTitle);
    labSubTitle = TLBLabel::getWithFrame(CGRectMake(10, CGRectGetMaxY(labTitle->frame()) + 2, titleWidth, 15));
    labSubTitle->setFont(UIFont::systemFontOfSize(12));
    labSubTitle->setTextColor(dynamicColor("999999"));
    addSubview(labSubTitle);
    if (!withPrice)
        return;
    labPrice = TLBLabel::getWithFrame(CGRectMake(10, CGRectGetMaxY(labSubTitle->frame()) + 2, titleWidth, 15));
    labPrice->setFont(UIFont::systemFontOfSize(13));
    labPrice->setTextColor(dynamicColor("666666"));
    addSubview(labPrice);
}

void TLFSYDynamicBaseView::buildPicture(const CGRect& frame)
{
    imgvGoods = TLBImageView::getWithFrame(frame);
    imgvGoods->setIsShowPlaceholderImg(false);
    imgvGoods->setClipsToBounds(false);
    // Touches pass through the picture to the block, so a tap on the goods still raises the
    // block's own touch event.
    imgvGoods->userInteractionEnabled = false;
    addSubview(imgvGoods);
}

// Returns true only if a goods entry exists at goodsIndex; its bean may still be null. The entry
// is stored and its title written before that test, so both are updated even when an entry without
// goods gives false. A null item clears channelItem and leaves the labels alone.
bool TLFSYDynamicBaseView::fillCommon(const Ref<TLMDynamicChannelListItem>& item, size_t goodsIndex)
{
    channelItem = item;
    if (!item)
        return false;
    labTitle->setText(item->channelTitle);
    auto goods = dynamicGoods(*item, goodsIndex);
    if (!goods)
        return false;
    auto bean = goods->goodsBean;
    // Promotion text wins over the goods name; with neither, the subtitle is emptied so that it
    // does not keep the previous goods' text.
    labSubTitle->setText(!item->infoProms.empty() ? item->infoProms : bean ? bean->skuName : std::string());
    if (bean)
        imgvGoods->setImageURL(bean->skuThumbImgUrl);
    if (labPrice) {
        auto price = dynamicPrice(goods);
        labPrice->setText(price ? price->skuPriceDesc : std::string());
    }
    return true;
}

TLFSYZhangShangZhuanXiangView::~TLFSYZhangShangZhuanXiangView() { stopTimer(); }

void TLFSYZhangShangZhuanXiangView::initWithFrame(const CGRect& frame)
{
    TLFSYDynamicBaseView::initWithFrame(frame);
    double w = frame.size.width;
    double h = frame.size.height;
    buildLabels("04A9FF", w - 20, true);
    double side = w - 30;
    buildPicture(CGRectMake(15, h - 12 - side, side, side));
    // Placed from the picture's frame, so buildPicture has to run first. The badge starts 10
    // points above the picture and ends 8 points inside the block's right edge.
    labProms = makeRoundBadge(CGRectMake(w - 58, imgvGoods->frame().origin.y - 10, savingBadgeSide, savingBadgeSide),
        UIFont::boldSystemFontOfSize(13), dynamicColor("04A9FF", 0.9));
    addSubview(labProms);
}

// The run loop also holds a scheduled repeating timer, so dropping the reference alone would not
// end it; it has to be invalidated.
void TLFSYZhangShangZhuanXiangView::stopTimer()
{
    if (_timer)
        _timer->invalidate();
    _timer = nullptr;
}

bool TLFSYZhangShangZhuanXiangView::isTimerRunning() const { return _timer && _timer->isValid(); }

void TLFSYZhangShangZhuanXiangView::handleModel(const Ref<TLMDynamicChannelListItem>& item)
{
    channelItem = item;
    if (item)
        labTitle->setText(item->channelTitle);
    // The old timer ends before the early returns, so an entry with no goods or a single one is
    // left without rotation, and a block filled again does not run two timers.
    stopTimer();
    if (!item || item->goodsList.empty())
        return;
    goodsIndex = 0;
    updateGoodsInfoWithIndex(0);
    if (item->goodsList.size() <= 1)
        return;
    // With a strong capture the timer would keep the block alive, and the destructor that stops
    // the timer would not run.
    WeakRef<TLFSYZhangShangZhuanXiangView> weakSelf = self<TLFSYZhangShangZhuanXiangView>();
    _timer = NSTimer::scheduledTimerWithTimeInterval(rotationSeconds, true, [weakSelf](NSTimer& timer) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->updateGoodsInfo();
        else
            timer.invalidate();
    });
}

void TLFSYZhangShangZhuanXiangView::updateGoodsInfo()
{
    if (!channelItem || channelItem->goodsList.empty())
        return;
    // Wraps after the last goods: with three goods the index runs 0, 1, 2, 0.
    goodsIndex = goodsIndex + 1 >= static_cast<long long>(channelItem->goodsList.size()) ? 0 : goodsIndex + 1;
    updateGoodsInfoWithIndex(goodsIndex);
}

void TLFSYZhangShangZhuanXiangView::updateGoodsInfoWithIndex(long long index)
{
    // Checked while the index is still signed; cast to size_t first, a negative value would become
    // a huge position.
    if (!channelItem || index < 0 || index >= static_cast<long long>(channelItem->goodsList.size()))
        return;
    auto protectedSelf = self<TLFSYZhangShangZhuanXiangView>();
    UIView::animateWithDuration(dynamicAnimationSeconds, [protectedSelf, index] {
        auto& view = *protectedSelf;
        view.fillCommon(view.channelItem, static_cast<size_t>(index));
        auto price = dynamicPrice(dynamicGoods(*view.channelItem, static_cast<size_t>(index)));
        // The saving is skuSalePrice minus skuPrice: 99 and 89 give 10. A missing price counts as
        // no saving.
        auto saving
            = price ? Decimal::fromString(price->skuSalePrice) - Decimal::fromString(price->skuPrice) : Decimal::zero();
        // NaN is tested first, so an unusable amount hides the badge whatever a comparison with it
        // would yield. A difference below 1, including a negative one, hides it too.
        if (saving.isNaN() || saving < Decimal::one()) {
            view.labProms->setHidden(true);
            return;
        }
        view.labProms->setHidden(false);
        auto text = "比PC端省\n￥" + TLBMoneyCompute::fixedPlaces(saving, 0);
        view.labProms->setText(text);
        // The range covers the five characters before the line break, 比PC端省, which get a smaller
        // font than the amount below them.
        view.labProms->setTextColor(UIColor::whiteColor(), UIFont::systemFontOfSize(10), NSMakeRange(0, 5));
        double width = TLBUITools::getTextFrameWithText(text, view.labProms->font(),
            CGSizeMake(UIScreen::mainScreen()->bounds().size.width, std::numeric_limits<double>::max()),
            NSLineBreakMode::ByCharWrapping)
                           .width;
        roundBadge(*view.labProms, width, savingBadgeMaxWidth, view.bounds().size.width);
    });
}

void TLFSYHaiWaiGouView::initWithFrame(const CGRect& frame)
{
    TLFSYDynamicBaseView::initWithFrame(frame);
    double w = frame.size.width;
    double h = frame.size.height;
    // The square picture takes the height less 10 and the title the remaining width less 33: 10
    // before it, 15 between the two and 8 after the picture. In a 223 by 85 block the side is 75,
    // the title is 115 wide and the picture spans 140 to 215.
    double side = h - 10;
    double titleWidth = w - side - 33;
    buildLabels("B124CB", titleWidth, true);
    buildPicture(CGRectMake(CGRectGetMaxX(labTitle->frame()) + 15, (h - side) / 2, side, side));
}

void TLFSYHaiWaiGouView::handleModel(const Ref<TLMDynamicChannelListItem>& item) { fillCommon(item, 0); }

void TLFSYTuloJingXuanView::initWithFrame(const CGRect& frame)
{
    TLFSYDynamicBaseView::initWithFrame(frame);
    buildLabels("FF5939", frame.size.width - 20, false);
    buildBottomPicture();
}

void TLFSYTuloJingXuanView::buildBottomPicture()
{
    double w = bounds().size.width;
    double h = bounds().size.height;
    // The side is the smaller of the space below the subtitle and the width less 15, so the labels
    // must exist first. With w = 110 and h = 128 the subtitle ends at 47, leaving 68 against 95:
    // the picture is 68 square at x = 21, y = 52.
    double side = std::min(h - 8 - CGRectGetMaxY(labSubTitle->frame()) - 5, w - 15);
    buildPicture(CGRectMake((w - side) / 2, h - 8 - side, side, side));
}

void TLFSYTuloJingXuanView::handleModel(const Ref<TLMDynamicChannelListItem>& item) { fillCommon(item, 0); }

void TLFSYTuanGouView::initWithFrame(const CGRect& frame)
{
    // Skips the direct parent on purpose of layout: its initialiser would build labels and a
    // picture of its own, and the block would then hold two sets.
    TLFSYDynamicBaseView::initWithFrame(frame);
    buildLabels("04A758", frame.size.width - 20, false);
    buildBottomPicture();
    labProms = makeRoundBadge(
        CGRectMake(frame.size.width - 44, imgvGoods->frame().origin.y - 10, joinedBadgeSide, joinedBadgeSide),
        UIFont::systemFontOfSize(9), dynamicColor("EF3030", 0.9));
    addSubview(labProms);
}

void TLFSYTuanGouView::handleModel(const Ref<TLMDynamicChannelListItem>& item)
{
    if (!fillCommon(item, 0))
        return;
    auto price = dynamicPrice(dynamicGoods(*item, 0));
    std::string bought = price ? price->boughtNum : std::string();
    // atoll gives 0 for text that does not start with a number, so such a count hides the badge
    // just as an empty text or 0 does.
    long long count = std::atoll(bought.c_str());
    if (bought.empty() || count == 0) {
        labProms->setHidden(true);
        return;
    }
    labProms->setHidden(false);
    // Below 10000 the text is shown as received; from there on it is divided and given one
    // decimal, so 9999 becomes 9999人 and 12345 becomes 1.2万人.
    std::string countText = count < 10000 ? bought + "人" : formatted("%.1f万人", std::atof(bought.c_str()) / 10000);
    labProms->setText(countText + "\n已参团");
    // Only the count line is measured, so the fixed second line has no part in the badge's size.
    double width = TLBUITools::getTextFrameWithText(countText, labProms->font(),
        CGSizeMake(UIScreen::mainScreen()->bounds().size.width, 20), NSLineBreakMode::ByCharWrapping)
                       .width;
    roundBadge(*labProms, width, joinedBadgeMaxWidth, bounds().size.width);
}

CGSize TLFSYDynamicFloorView::sizeWithModel(const Ref<NSObject>&)
{
    double width = TLFSYBaseCell::screenWidth();
    // The 214 points scale with the screen width while the gap does not: a width of 375 gives 217,
    // 750 gives 431.
    return CGSizeMake(width, 214 * width / 375 + dynamicGap);
}

void TLFSYDynamicFloorView::initWithFrame(const CGRect& frame)
{
    TLBView::initWithFrame(frame);
    setBackgroundColor(dynamicColor("F8F8F8"));
    double width = frame.size.width;
    double height = frame.size.height;
    auto place = [this](auto view, const CGRect& rect, long long tag) {
        view->initWithFrame(rect);
        view->tag = tag;
        view->addTarget(
            self<TLFSYDynamicFloorView>(), &TLFSYDynamicFloorView::controlViewClicked, UIControlEvents::TouchUpInside);
        addSubview(view);
        return view;
    };
    // The widths fill the row exactly. At 375 the left block takes 372 × 0.4 = 148.8, the gap 3
    // and the right column 223.2; the lower pair then splits 220.2 into two blocks of 110.1 around
    // another gap.
    mobileView = place(std::make_shared<TLFSYZhangShangZhuanXiangView>(),
        CGRectMake(0, dynamicGap, (width - dynamicGap) * 0.4, height), blockTagBase + 1);
    double right = CGRectGetMaxX(mobileView->frame()) + dynamicGap;
    overseasView = place(std::make_shared<TLFSYHaiWaiGouView>(),
        CGRectMake(right, dynamicGap, (width - dynamicGap) * 0.6, (height - dynamicGap) * 0.4), blockTagBase + 2);
    selectionView = place(std::make_shared<TLFSYTuloJingXuanView>(),
        CGRectMake(right, CGRectGetMaxY(overseasView->frame()) + dynamicGap,
            (overseasView->frame().size.width - dynamicGap) * 0.5, (height - dynamicGap) * 0.6),
        blockTagBase + 3);
    auto selection = selectionView->frame();
    groupView = place(std::make_shared<TLFSYTuanGouView>(),
        CGRectMake(
            CGRectGetMaxX(selection) + dynamicGap, selection.origin.y, selection.size.width, selection.size.height),
        blockTagBase + 4);
}

void TLFSYDynamicFloorView::handleModel(const Ref<NSObject>& model)
{
    auto item = std::dynamic_pointer_cast<TLMPromsCMSTempletItem>(model);
    if (!item)
        return;
    for (const auto& channel : item->dynamicFloorTemplet) {
        if (!channel)
            continue;
        // The channel type, not the place in the list, picks the block, so entries may come in any
        // order. Types outside 0 to 3 are ignored.
        switch (channel->channelType) {
        case 0:
            mobileView->handleModel(channel);
            break;
        case 1:
            overseasView->handleModel(channel);
            break;
        case 2:
            selectionView->handleModel(channel);
            break;
        case 3:
            groupView->handleModel(channel);
            break;
        default:
            break;
        }
    }
}

void TLFSYDynamicFloorView::controlViewClicked(UIControl& sender)
{
    // Taking the base off the tag set at layout gives 1 for the first block and 4 for the last.
    if (blockTap)
        blockTap(sender.tag - blockTagBase);
}

void TLFSYDynamicFloorCell::initWithFrame(const CGRect& frame)
{
    TLFSYBaseCell::initWithFrame(frame);
    floorView = TLBView::getWithFrame<TLFSYDynamicFloorView>(bounds());
    contentView()->addSubview(floorView);
}

void TLFSYDynamicFloorCell::handleModel(const Ref<NSObject>& model)
{
    TLFSYBaseCell::handleModel(model);
    floorView->handleModel(model);
}

// The touch targets belong to the floor view, so the block goes there and is not stored in this
// cell.
void TLFSYDynamicFloorCell::setTapViewBlock(TapViewBlock block) { floorView->setTapViewBlock(std::move(block)); }
