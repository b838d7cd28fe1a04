/*
 * Builds one card per goods entry and hands the cards to a loop view that fills 85% of the width.
 * Setting the list makes the cards, fills in their texts and flags, lays each one out and then
 * passes them on together. A tap comes back from the loop view as a card index, which is folded
 * onto the goods list before the block is called. The card decides in its layout step where the
 * joined count goes, depending on whether an original price is visible.
 */
#include "src/promotions/groupbuy/TLFTGSYGoodsCarousel.h"

#include "src/promotions/groupbuy/GroupBuySupport.h"

#include "src/home/content/TLMGoodsBean.h"
#include "src/home/content/TLMGoodsListItem.h"
#include "src/home/content/TLMPriceBean.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Decimal.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIPageControl.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLGoodsCarouseItemView)
TULO_REGISTER_CLASS(TLFTGSYGoodsCarousel)

namespace {

Ref<UIView> line(const Ref<UIColor>& colour)
{
    auto view = std::make_shared<UIView>();
    // Starts without a size; whoever asks for the line gives it a frame later.
    view->initWithFrame(CGRectZero);
    view->setBackgroundColor(colour);
    return view;
}

// Present, not empty and not a zero amount.
bool showsOriginalPrice(const std::string& price)
{
    if (price.empty())
        return false;
    auto value = Decimal::fromString(price);
    // "0.00" is zero and hides the price, "12.50" shows it. Text that does not parse as a number
    // counts as NaN and is still shown.
    return value.isNaN() || !value.isZero();
}

}

void TLGoodsCarouseItemView::initWithFrame(const CGRect& frame)
{
    TLBView::initWithFrame(frame);
    // The picture is the only subview with a real frame here; the others get theirs in
    // layoutSubviews, once the texts are known.
    imgvGoodImage = TLBImageView::getWithFrame(CGRectMake(12, 17, 84, 84));
    addSubview(imgvGoodImage);
    labGoodName = TLBLabel::getWithFrame(
        CGRectZero, "", ControlStyle::rgbColor(102, 102, 102), GroupBuySupport::systemFont(14));
    labGoodName->numberOfLines = 2;
    addSubview(labGoodName);
    labGoodPrice
        = TLBLabel::getWithFrame(CGRectZero, "", ControlStyle::rgbColor(239, 48, 48), GroupBuySupport::systemFont(17));
    addSubview(labGoodPrice);
    auto grey = GroupBuySupport::hexColor("c8c7cc");
    labOriginPrice = TLBLabel::getWithFrame(CGRectZero, "", grey, GroupBuySupport::systemFont(11));
    addSubview(labOriginPrice);
    labBuyNum = TLBLabel::getWithFrame(CGRectZero, "", grey, GroupBuySupport::systemFont(11));
    addSubview(labBuyNum);
    strikeLine = line(grey);
    addSubview(strikeLine);
    separator = line(ControlStyle::rgbColor(230, 230, 230));
    addSubview(separator);
    rightEdge = line(ControlStyle::rgbColor(230, 230, 230));
    addSubview(rightEdge);
}

void TLGoodsCarouseItemView::layoutSubviews()
{
    TLBView::layoutSubviews();
    double width = frame().size.width;
    imgvGoodImage->setFrame(CGRectMake(12, 17, 84, 84));
    rightEdge->setFrame(CGRectMake(width - 1, 10, 1, 100));
    // The text column starts at 108, which is 12 + 84 for the picture plus a gap of 12, and ends 8
    // before the edge: a card 320 wide leaves 204 for the name. The lower bound keeps a very
    // narrow card from giving a negative width.
    double nameWidth = std::max(0.0, width - 108 - 8);
    // The name is measured so that a single line gets a label of its own height and sits at the
    // top; the cap of 34 holds it to its two lines.
    auto nameSize = TLBUITools::getTextFrameWithText(labGoodName->text(), GroupBuySupport::systemFont(14),
        CGSizeMake(nameWidth, 34), NSLineBreakMode::ByWordWrapping);
    labGoodName->setFrame(CGRectMake(108, 18, nameWidth, std::min(34.0, nameSize.height)));
    labGoodPrice->setFrame(CGRectMake(108, 70, 200, 17));
    // Bottom of the group price, 70 + 17; the row below is placed from it and has to follow if the
    // price label moves.
    double priceBottom = 87;
    if (!labOriginPrice->isHidden()) {
        auto size = TLBUITools::getTextFrameWithText(labOriginPrice->text(), GroupBuySupport::systemFont(11),
            CGSizeMake(200, 14), NSLineBreakMode::ByWordWrapping);
        // The row is chained from the measured price. A text 40 wide gives a strike line from 107
        // to 148, the separator at 150 and the joined count at 153.
        double textWidth = std::min(200.0, size.width);
        labOriginPrice->setFrame(CGRectMake(108, priceBottom + 10, textWidth, 14));
        strikeLine->setFrame(CGRectMake(107, priceBottom + 16, textWidth + 1, 1));
        // Hidden for a single goods, yet its frame is still set above, because the separator takes
        // its position from it.
        strikeLine->setHidden(isOneItem);
        separator->setHidden(false);
        separator->setFrame(CGRectMake(CGRectGetMaxX(strikeLine->frame()) + 2, priceBottom + 12, 1, 10));
        labBuyNum->setFrame(CGRectMake(CGRectGetMaxX(separator->frame()) + 2, priceBottom + 10, 120, 14));
    } else {
        strikeLine->setHidden(true);
        separator->setHidden(true);
        // Without an original price the joined count moves left into its place.
        labBuyNum->setFrame(CGRectMake(108, priceBottom + 10, 120, 14));
    }
}

void TLFTGSYGoodsCarousel::initWithFrame(const CGRect& frame)
{
    TLBView::initWithFrame(frame);
    loopView = std::make_shared<TLCLoopScrollViewExtended>();
    // The remaining 15% lies outside the loop view; at a width of 375 the cards are 318.75 wide.
    loopView->initWithFrame(CGRectMake(0, 0, frame.size.width * 0.85, frame.size.height));
    loopView->delegate = std::static_pointer_cast<TLCLoopScrollViewExtendedDelegate>(self<TLFTGSYGoodsCarousel>());
    addSubview(loopView);
    viewUpperLine = line(ControlStyle::rgbColor(230, 230, 230));
    viewUpperLine->setFrame(CGRectMake(0, 0, GroupBuySupport::screenWidth(), 1));
    addSubview(viewUpperLine);
}

void TLFTGSYGoodsCarousel::setMaryGoodsCarouselGoodsList(const std::vector<Ref<NSObject>>& list)
{
    // Returning here keeps the former goods and cards, and also spares the loop view an empty set.
    if (list.empty())
        return;
    maryGoodsCarouselGoodsList = list;
    auto cards = createMaryViews(list);
    // The loop view doubles two or three cards itself; its dots count the goods.
    if (loopView->pageControl)
        loopView->pageControl->setNumberOfPages(static_cast<long>(list.size()));
    loopView->setMaryViews(cards);
    // Set again because handing over the cards can change the count: two goods doubled to four
    // cards must still show two dots.
    if (loopView->pageControl)
        loopView->pageControl->setNumberOfPages(static_cast<long>(list.size()));
}

std::vector<Ref<UIView>> TLFTGSYGoodsCarousel::createMaryViews(const std::vector<Ref<NSObject>>& list)
{
    std::vector<Ref<UIView>> cards;
    auto size = loopView->frame().size;
    for (const auto& entry : list) {
        auto goods = std::dynamic_pointer_cast<TLMGoodsListItem>(entry);
        if (!goods)
            continue;
        auto bean = goods->goodsBean;
        // Goods without a bean or price still make a card; the missing parts become empty text and
        // the original price is hidden.
        auto price = bean ? bean->priceBean : nullptr;
        auto card = std::make_shared<TLGoodsCarouseItemView>();
        card->initWithFrame(CGRectMake(0, 0, size.width, size.height));
        card->imgvGoodImage->setImageURL(bean ? bean->skuThumbImgUrl : "");
        card->labGoodName->setText(bean ? bean->skuName : "");
        card->labGoodPrice->setText("¥ " + (price ? price->skuGrouponBuyPrice : std::string()));
        std::string original = price ? price->skuOriginalPrice : "";
        card->labOriginPrice->setHidden(!showsOriginalPrice(original));
        card->labOriginPrice->setText("￥" + original);
        card->labBuyNum->setText((price ? price->boughtNum : std::string()) + "人已参团");
        card->productID = bean ? bean->productID : "";
        card->skuID = bean ? bean->skuID : "";
        card->isOneItem = list.size() == 1;
        // Called by hand after everything is filled in, since the layout depends on the texts, on
        // whether the original price is hidden and on isOneItem.
        card->layoutSubviews();
        cards.push_back(card);
    }
    return cards;
}

void TLFTGSYGoodsCarousel::didClickPage(TLCLoopScrollViewExtended&, long index)
{
    auto count = static_cast<long>(maryGoodsCarouselGoodsList.size());
    // The count test has to come before the remainder below, which would otherwise divide by zero.
    if (!viewClickedBlock || count == 0 || index < 0)
        return;
    // Doubled cards stand for the same goods.
    auto goods
        = std::dynamic_pointer_cast<TLMGoodsListItem>(maryGoodsCarouselGoodsList[static_cast<size_t>(index % count)]);
    if (!goods || goods->itemId.empty())
        return;
    // The block gets the folded index, so it never sees the number of a doubled card.
    viewClickedBlock(index % count, goods->itemId);
}
