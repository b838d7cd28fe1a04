/*
 * Shows channel goods in two ways, as a looping carousel and as a plain list, both built from the
 * same part views. TLFZSZXGoodsParts works in three steps whose order matters: build the views
 * once, fill them from a goods, then place them during layout, because placing measures the filled
 * text and reads the flag that filling stored. The carousel view and the tag cell each keep their
 * goods list and look up a tapped index in it before handing the product and SKU ids to
 * TLFZSZXChannelJump.
 */
#include "src/home/exclusive/TLFZSZXGoodsFloors.h"

#include "src/foundation/TLBMoneyCompute.h"
#include "src/home/content/TLMGoodsBean.h"
#include "src/home/content/TLMGoodsListItem.h"
#include "src/home/content/TLMPriceBean.h"
#include "src/home/exclusive/TLFZSZXChannelJump.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Decimal.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIPageControl.h"
#include "platform/ui/UIScreen.h"

#include <cstdio>
#include <cstdlib>

TULO_REGISTER_CLASS(TLFZSZXGoodsCarouselItemView)
TULO_REGISTER_CLASS(TLFZSZXGoodsCarouselView)
TULO_REGISTER_CLASS(TLFZSZXBaoKuanFengCell,
    TULO_CLASS_METHOD("getCellHeight", [](const Values&) -> Value { return TLFZSZXBaoKuanFengCell::getCellHeight(); }))
TULO_REGISTER_CLASS(TLFZSZXGoodsListCell)
TULO_REGISTER_CLASS(TLFZSZXTagCell)

namespace {

// Share of the carousel's width given to the loop view: a width of 320 gives a loop of 272 and
// leaves 48 points to its right.
constexpr float carouselLoopShare = 0.85f;
constexpr double markHeight = 14;
constexpr double tallScreenHeight = 736;

Ref<UIColor> pureRed() { return UIColor::colorWithRed(1, 0, 0, 1); }

// A price text as a decimal; 0 when it does not read as a number.
Decimal channelPrice(const std::string& text)
{
    // Turning NaN into zero here keeps it out of the subtraction that works out the saving.
    auto value = Decimal::fromString(text);
    return value.isNaN() ? Decimal::zero() : value;
}

}

// The saving is skuSalePrice minus skuPrice. With "100" and "95" the price reads "￥95", the saving
// text says 5 and the mark is shown. Without a price bean both sides count as 0, the price text is
// the currency sign alone and the mark is hidden.
TLFZSZXPriceMark TLFZSZXPriceMark::of(const TLMGoodsListItem& goods)
{
    TLFZSZXPriceMark mark;
    auto price = goods.goodsBean ? goods.goodsBean->priceBean : nullptr;
    std::string app = price ? price->skuPrice : std::string();
    mark.priceText = "￥" + app;
    auto saving = channelPrice(price ? price->skuSalePrice : std::string()) - channelPrice(app);
    mark.savingText = "  比PC端省" + TLBMoneyCompute::fixedPlaces(saving, 0) + "元 ";
    // A saving below one counts as the same price, and so does a negative one: "100" against
    // "99.5" leaves 0.5, which is not worth a mark.
    mark.isPriceSameAsWebsite = saving.isNaN() || saving < Decimal::one();
    return mark;
}

// The order of the addSubview calls is the drawing order, and the mark relies on it: the red
// blocks cover the left end of the saving label, and the "mobile" picture lies on top of the
// blocks. Frames start at zero because placement waits for layout.
void TLFZSZXGoodsParts::buildGoodsParts(UIView& container)
{
    imgvGoodImage = TLBImageView::getWithFrame(CGRectZero);
    imgvGoodImage->userInteractionEnabled = false;
    container.addSubview(imgvGoodImage);
    labGoodName = TLBLabel::getWithFrame(CGRectZero);
    labGoodName->setTextColor(ControlStyle::rgbColor(102, 102, 102));
    labGoodName->setFont(UIFont::systemFontOfSize(14));
    labGoodName->numberOfLines = 2;
    container.addSubview(labGoodName);
    labGoodPrice = TLBLabel::getWithFrame(CGRectZero);
    labGoodPrice->setTextColor(pureRed());
    labGoodPrice->setFont(UIFont::systemFontOfSize(17));
    container.addSubview(labGoodPrice);
    labGoodSavingAmount = TLBLabel::getWithFrame(CGRectZero);
    labGoodSavingAmount->setTextColor(ControlStyle::rgbColor(239, 48, 48));
    labGoodSavingAmount->setFont(UIFont::systemFontOfSize(11));
    labGoodSavingAmount->layer()->cornerRadius = 2;
    labGoodSavingAmount->layer()->borderWidth = 1;
    labGoodSavingAmount->layer()->borderColor = pureRed();
    container.addSubview(labGoodSavingAmount);
    viewRed = std::make_shared<UIView>();
    viewRed->initWithFrame(CGRectZero);
    viewRed->setBackgroundColor(pureRed());
    viewRed->layer()->cornerRadius = 2;
    container.addSubview(viewRed);
    viewRed2 = std::make_shared<UIView>();
    viewRed2->initWithFrame(CGRectZero);
    viewRed2->setBackgroundColor(pureRed());
    container.addSubview(viewRed2);
    imgvMobile = std::make_shared<UIImageView>();
    imgvMobile->initWithFrame(CGRectZero);
    imgvMobile->setImage(UIImage::imageNamed("mobile"));
    container.addSubview(imgvMobile);
}

void TLFZSZXGoodsParts::fillGoodsParts(const TLMGoodsListItem& goods)
{
    auto bean = goods.goodsBean;
    if (bean)
        imgvGoodImage->setImageURL(bean->skuThumbImgUrl);
    labGoodName->setText(bean ? bean->skuName : std::string());
    auto mark = TLFZSZXPriceMark::of(goods);
    labGoodPrice->setText(mark.priceText);
    labGoodSavingAmount->setText(mark.savingText);
    // The flag is only stored here. The mark's views change when placeMark next runs, which is why
    // both callers ask for a new layout after filling.
    isPriceSameAsWebsite = mark.isPriceSameAsWebsite;
}

// Places the price line and the mark from one left edge. Call it after fillGoodsParts, since the
// label's width comes from its current text.
void TLFZSZXGoodsParts::placeMark(double markX, double markY, double priceY)
{
    labGoodPrice->setFrame(CGRectMake(markX, priceY, 200, 17));
    viewRed->setFrame(CGRectMake(markX, markY, 10, markHeight));
    // The square block starts one point inside the rounded one, hiding its right corners, so
    // together they span 14 points with only the left end rounded. The saving label starts at 11,
    // so its first three points lie under this block.
    viewRed2->setFrame(CGRectMake(markX + 9, markY, 5, markHeight));
    imgvMobile->setFrame(CGRectMake(markX + 4, markY + 2, 7, 10));
    // The label has a visible border, so its frame must follow the text's measured width, with 200
    // as the limit given for measuring.
    double width = TLBUITools::getTextFrameWithText(labGoodSavingAmount->text(), labGoodSavingAmount->font(),
        CGSizeMake(200, markHeight), NSLineBreakMode::ByCharWrapping)
                       .width;
    labGoodSavingAmount->setFrame(CGRectMake(markX + 11, markY, width, markHeight));
    // The hidden state is set in both directions, so a view filled again with a better price gets
    // its mark back.
    for (auto* view : { static_cast<UIView*>(viewRed.get()), static_cast<UIView*>(viewRed2.get()),
             static_cast<UIView*>(imgvMobile.get()), static_cast<UIView*>(labGoodSavingAmount.get()) })
        view->setHidden(isPriceSameAsWebsite);
}

void TLFZSZXGoodsCarouselItemView::initWithFrame(const CGRect& frame)
{
    TLBView::initWithFrame(frame);
    // layoutSubviews uses these parts without a null test, so they must exist before the first
    // layout pass.
    buildGoodsParts(*this);
    imgvShoppingCart = std::make_shared<UIImageView>();
    imgvShoppingCart->initWithFrame(CGRectZero);
    imgvShoppingCart->setImage(UIImage::imageNamed("shopping_cart"));
    addSubview(imgvShoppingCart);
    line = std::make_shared<UIView>();
    line->initWithFrame(CGRectZero);
    line->setBackgroundColor(ControlStyle::rgbColor(230, 230, 230));
    addSubview(line);
}

void TLFZSZXGoodsCarouselItemView::fill(const TLMGoodsListItem& goods)
{
    fillGoodsParts(goods);
    productID = goods.goodsBean ? goods.goodsBean->productID : std::string();
    skuID = goods.goodsBean ? goods.goodsBean->skuID : std::string();
    // A new saving text changes both the width and the visibility of the mark, and both are
    // settled in layoutSubviews.
    setNeedsLayout();
}

void TLFZSZXGoodsCarouselItemView::layoutSubviews()
{
    TLBView::layoutSubviews();
    double w = bounds().size.width;
    imgvGoodImage->setFrame(CGRectMake(12, 17, 84, 84));
    labGoodName->setFrame(CGRectMake(108, 18, w - 116, 34));
    // The frame set just before gives the width to wrap at; sizeToFit then trims the height, so a
    // one-line name stays at the top of its 34 points.
    labGoodName->sizeToFit();
    // The price runs from 61 to 78 and the mark starts at 85, leaving seven points between them.
    placeMark(108, 85, 85 - 24);
    imgvShoppingCart->setFrame(CGRectMake(w - 33, 79, 20, 20));
    line->setFrame(CGRectMake(w - 1, 17, 1, 84));
    // The line separates an item from its right-hand neighbour, and a single goods has none.
    line->setHidden(isOneItem);
}

void TLFZSZXGoodsCarouselView::initWithFrame(const CGRect& frame)
{
    TLBView::initWithFrame(frame);
    auto loop = std::make_shared<TLCLoopScrollViewExtended>();
    loop->initWithFrame(CGRectMake(0, 0, frame.size.width * carouselLoopShare, frame.size.height));
    // The delegate is held weakly because this view already owns the loop as a subview; a strong
    // reference back would keep both alive for good.
    loop->delegate = WeakRef<TLCLoopScrollViewExtendedDelegate>(self<TLFZSZXGoodsCarouselView>());
    addSubview(loop);
    loopView = loop;
    auto upper = std::make_shared<UIView>();
    upper->initWithFrame(CGRectMake(0, 0, UIScreen::mainScreen()->bounds().size.width, 1));
    upper->setBackgroundColor(ControlStyle::rgbColor(230, 230, 230));
    addSubview(upper);
    viewUpperLine = upper;
}

void TLFZSZXGoodsCarouselView::setMaryGoodsCarouselGoodsList(std::vector<Ref<TLMGoodsListItem>> goods)
{
    maryGoodsCarouselGoodsList = std::move(goods);
    // The old item views are dropped before the early returns, so itemViews never holds views of
    // an earlier list.
    itemViews.clear();
    auto loop = loopView.lock();
    if (!loop)
        return;
    size_t count = maryGoodsCarouselGoodsList.size();
    if (count == 0) {
        if (loop->pageControl)
            loop->pageControl->setHidden(true);
        return;
    }
    // The loop view shows four neighbouring pages at once, so two or three goods get a second set of views.
    size_t sets = count == 2 || count == 3 ? 2 : 1;
    std::vector<Ref<UIView>> views;
    // Two goods A and B give the pages A, B, A, B, while five goods give just five pages.
    for (size_t set = 0; set < sets; ++set)
        for (const auto& item : maryGoodsCarouselGoodsList) {
            auto view = std::make_shared<TLFZSZXGoodsCarouselItemView>();
            view->initWithFrame(CGRectZero);
            view->isOneItem = count == 1;
            // A null entry still gets a blank page, which keeps page numbers in step with
            // positions in the goods list.
            if (item)
                view->fill(*item);
            itemViews.push_back(view);
            views.push_back(view);
        }
    // The page control counts goods, not views: three goods make six views but three dots.
    if (loop->pageControl)
        loop->pageControl->setNumberOfPages(static_cast<long>(count));
    loop->setMaryViews(views);
}

void TLFZSZXGoodsCarouselView::didClickPage(TLCLoopScrollViewExtended&, long index)
{
    if (maryGoodsCarouselGoodsList.empty() || index < 0)
        return;
    // Folds a page of the second set back onto its goods: with three goods, page 4 is goods 1 and
    // is tracked as position 2. The empty test above also prevents a division by zero here.
    size_t goodsIndex = static_cast<size_t>(index) % maryGoodsCarouselGoodsList.size();
    TLFZSZXChannelJump::track("goodsCarouselTemplet", static_cast<long long>(goodsIndex) + 1);
    const auto& goods = maryGoodsCarouselGoodsList[goodsIndex];
    auto bean = goods ? goods->goodsBean : nullptr;
    TLFZSZXChannelJump::openGoods(TLFZSZXChannelJump::selfViewController(*this), bean ? bean->productID : std::string(),
        bean ? bean->skuID : std::string());
}

double TLFZSZXBaoKuanFengCell::getCellHeight()
{
    // The comparison is exact, so only a screen of 736 points gets 165; shorter and taller ones
    // alike get 145.
    return UIScreen::mainScreen()->bounds().size.height == tallScreenHeight ? 165 : 145;
}

void TLFZSZXBaoKuanFengCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    // The carousel sizes its loop once, from this frame, and does not lay it out again here. The
    // table's row height therefore has to come from getCellHeight too.
    auto view = TLBView::getWithFrame<TLFZSZXGoodsCarouselView>(
        CGRectMake(0, 0, UIScreen::mainScreen()->bounds().size.width, getCellHeight()));
    contentView()->addSubview(view);
    baokuanfengView = view;
}

void TLFZSZXGoodsListCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    buildGoodsParts(*contentView());
}

void TLFZSZXGoodsListCell::setModelGoodList(const Ref<TLMGoodsListItem>& goods)
{
    modelGoodList = goods;
    if (goods)
        fillGoodsParts(*goods);
    setNeedsLayout();
}

void TLFZSZXGoodsListCell::layoutSubviews()
{
    SBTableViewCell::layoutSubviews();
    double width = UIScreen::mainScreen()->bounds().size.width;
    imgvGoodImage->setFrame(CGRectMake(10, 12, 100, 100));
    labGoodName->setFrame(CGRectMake(125, 13, width - 140, 34));
    labGoodName->sizeToFit();
    // The mark runs from 96 to 110, just inside the bottom edge of the picture at 112.
    placeMark(125, 96, 72);
}

void TLFZSZXTagCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    auto table = TLBTableView::getWithFrame(bounds(), self<NSObject>(), UITableViewStyle::Plain);
    // With scrolling off, rows beyond the cell's bounds cannot be reached, so the cell must be as
    // tall as all its rows together.
    table->scrollEnabled = false;
    contentView()->addSubview(table);
    tabvTag = table;
}

void TLFZSZXTagCell::layoutSubviews()
{
    SBTableViewCell::layoutSubviews();
    // The bounds at creation are provisional; the table follows the cell's real size on each
    // layout pass.
    if (auto table = tabvTag.lock())
        table->setFrame(bounds());
}

void TLFZSZXTagCell::setAryTag(std::vector<Ref<TLMGoodsListItem>> goods)
{
    // The list is replaced before the reload, because the row methods answer from aryTag.
    aryTag = std::move(goods);
    if (auto table = tabvTag.lock())
        table->reloadData();
}

long TLFZSZXTagCell::tableViewNumberOfRowsInSection(UITableView&, long) { return static_cast<long>(aryTag.size()); }

Ref<UITableViewCell> TLFZSZXTagCell::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // The whole table is on screen at once, so rows are not reused.
    auto cell = std::make_shared<TLFZSZXGoodsListCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "");
    auto row = static_cast<size_t>(indexPath.row());
    // A negative row becomes a huge unsigned number, so this one test covers both ends of the
    // range.
    if (row < aryTag.size())
        cell->setModelGoodList(aryTag[row]);
    cell->fltDividerX = 0.5;
    return cell;
}

std::optional<CGFloat> TLFZSZXTagCell::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return rowHeight;
}

void TLFZSZXTagCell::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    auto row = static_cast<size_t>(indexPath.row());
    // A null entry opens nothing, yet the row is still deselected below.
    if (row < aryTag.size() && aryTag[row]) {
        auto bean = aryTag[row]->goodsBean;
        TLFZSZXChannelJump::openGoods(TLFZSZXChannelJump::selfViewController(*this),
            bean ? bean->productID : std::string(), bean ? bean->skuID : std::string());
    }
    table.deselectRowAtIndexPath(indexPath, true);
}
