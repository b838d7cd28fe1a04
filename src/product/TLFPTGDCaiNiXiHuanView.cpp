/*
 * Shows recommended products as pages of tiles and carries a tap back to the row's owner as an
 * index. Products go down from the cell's handleProducts through setArrData on the block to the
 * tiles, which are built once and then refilled. A tap travels the other way: the tile's tag
 * becomes an index, blockGoodsClick hands it to the block, the block tells its delegate, and the
 * cell runs blockTapAction. Sizes derive from the screen width alone, so the row height does not
 * depend on the products. The init methods create the subviews that the setters use, so they must
 * run first.
 */
#include "src/product/TLFPTGDCaiNiXiHuanView.h"

#include "src/catalog/recommend/TLMBigDataProductInfo.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIGestureRecognizer.h"
#include "platform/ui/UIPageControl.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <algorithm>
#include <cmath>

TULO_REGISTER_CLASS(TLFPTGDCaiNiXiHuanGoodsView)
TULO_REGISTER_CLASS(TLFPTGDCaiNiXiHuanScrollView)
TULO_REGISTER_CLASS(TLFPTGDCaiNiXiHuanView)
TULO_REGISTER_CLASS(TLFPTGDCaiNiXiHuanCell)

namespace {

constexpr double caiNiTitleHeight = 36;
constexpr double caiNiDotsHeight = 26;
constexpr size_t caiNiPerPage = 6;

struct CaiNiGeometry {
    double screen;
    double gap; // Margin and gap: 5 % of the screen.
    double tileW;
    double tileH;
};

// Three tiles and four gaps fill one screen. At 375 points the gap is 18.75 and a tile is (375 -
// 75) / 3 = 100 wide and 150 high.
CaiNiGeometry caiNiGeometry()
{
    double w = ControlStyle::screenWidth();
    double g = 0.05 * w;
    double tileW = (w - 4 * g) / 3;
    return { w, g, tileW, tileW + 50 };
}

// Rounds up, so a partly filled page counts: 7 products give 2 pages, 40 are capped at 18 and give
// 3, and none give 0. The division must stay in floating point, or 7 / 6 would be cut to 1 before
// ceil sees it.
long caiNiPages(size_t products)
{
    return static_cast<long>(std::ceil(static_cast<double>(std::min(products, TLFPTGDCaiNiXiHuanScrollView::tileCount))
        / caiNiPerPage));
}

}

void TLFPTGDCaiNiXiHuanGoodsView::initWithFrame(const CGRect& frame)
{
    TLBView::initWithFrame(frame);
    double w = frame.size.width;
    imgGoods = TLBImageView::getWithFrame(CGRectMake(0, 0, w, w));
    addSubview(imgGoods);
    // The price takes w + 3 to w + 20 and the title w + 20 to w + 50, which uses up the 50 points
    // a tile has beyond its width. Changing either label means changing tileH too.
    labPrice = TLBLabel::getWithFrame(
        CGRectMake(0, w + 3, w, 17), "", ControlStyle::darkGrey(), UIFont::systemFontOfSize(13), NSTextAlignment::Left);
    addSubview(labPrice);
    labTitle = TLBLabel::getWithFrame(
        CGRectMake(0, w + 20, w, 30), "", ControlStyle::rgbColor(162, 164, 166), UIFont::systemFontOfSize(12));
    labTitle->numberOfLines = 2;
    addSubview(labTitle);
}

void TLFPTGDCaiNiXiHuanGoodsView::setModelBigData(const Ref<TLMBigDataProductInfo>& model)
{
    modelBigData = model;
    if (!model)
        return;
    imgGoods->setImageURL(model->iurl);
    labPrice->setText("￥" + model->price);
    labTitle->setText(model->pn);
}

void TLFPTGDCaiNiXiHuanScrollView::initWithFrame(const CGRect& frame, const Ref<NSObject>& target)
{
    TLBScrollView::initWithFrame(frame, target);
    pagingEnabled = true;
    bounces = false;
    auto geometry = caiNiGeometry();
    for (size_t i = 0; i < tileCount; ++i) {
        size_t page = i / caiNiPerPage;
        size_t place = i % caiNiPerPage;
        // Tile 10 is place 4 of page 1, so column 1 of row 1. On a 375-point screen x is 375 +
        // 18.75 + 118.75 = 512.5 and y is 168.75.
        double x = page * geometry.screen + geometry.gap + (place % 3) * (geometry.tileW + geometry.gap);
        double y = (place / 3) * (geometry.tileH + geometry.gap);
        auto tile = std::make_shared<TLFPTGDCaiNiXiHuanGoodsView>();
        tile->initWithFrame(CGRectMake(x, y, geometry.tileW, geometry.tileH));
        // The tag is the tile's only link to its product: setArrData finds the tile by it and
        // tileTapped subtracts the base again to get 0 to 17.
        tile->tag = tileTagBase + static_cast<long long>(i);
        auto tap = std::make_shared<UITapGestureRecognizer>();
        tap->initWithTarget(self<TLFPTGDCaiNiXiHuanScrollView>(), &TLFPTGDCaiNiXiHuanScrollView::tileTapped);
        tile->addGestureRecognizer(tap);
        addSubview(tile);
    }
}

void TLFPTGDCaiNiXiHuanScrollView::tileTapped(UIGestureRecognizer& recognizer)
{
    auto tile = recognizer.view();
    if (tile && blockGoodsClick)
        blockGoodsClick(tile->tag - tileTagBase);
}

void TLFPTGDCaiNiXiHuanScrollView::setArrData(const std::vector<Ref<TLMBigDataProductInfo>>& products)
{
    arrData = products;
    // The content is as high as the frame, which leaves only sideways scrolling.
    setContentSize(CGSizeMake(caiNiPages(products.size()) * ControlStyle::screenWidth(), frame().size.height));
    for (size_t i = 0; i < std::min(products.size(), tileCount); ++i) {
        if (auto tile = std::dynamic_pointer_cast<TLFPTGDCaiNiXiHuanGoodsView>(viewWithTag(tileTagBase + static_cast<long long>(i))))
            tile->setModelBigData(products[i]);
    }
}

double TLFPTGDCaiNiXiHuanView::viewHight()
{
    auto geometry = caiNiGeometry();
    return 2 * geometry.tileH + caiNiTitleHeight + geometry.gap + caiNiDotsHeight;
}

void TLFPTGDCaiNiXiHuanView::initWithFrame(const CGRect& frame, const std::string& title)
{
    UIView::initWithFrame(frame);
    auto geometry = caiNiGeometry();
    auto titleLabel = TLBLabel::getWithFrame(CGRectMake(0, 0, geometry.screen, caiNiTitleHeight), "  " + title,
        ControlStyle::darkGrey(), UIFont::systemFontOfSize(15), NSTextAlignment::Left);
    titleLabel->setBackgroundColor(UIColor::whiteColor());
    addSubview(titleLabel);
    double areaH = 2 * geometry.tileH + geometry.gap;
    scrvCaiNiXiHuan = std::make_shared<TLFPTGDCaiNiXiHuanScrollView>();
    scrvCaiNiXiHuan->initWithFrame(CGRectMake(0, caiNiTitleHeight, geometry.screen, areaH), self());
    scrvCaiNiXiHuan->setBackgroundColor(UIColor::whiteColor());
    // The block is stored in a scroll view that this view owns, so a strong capture would form a
    // cycle and neither would be freed.
    WeakRef<TLFPTGDCaiNiXiHuanView> weakSelf = self<TLFPTGDCaiNiXiHuanView>();
    scrvCaiNiXiHuan->blockGoodsClick = [weakSelf](long long index) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        if (auto listener = strongSelf->delegate.lock())
            listener->caiNiXiHuanViewDidSelectSubGoodsWithIndex(index);
    };
    addSubview(scrvCaiNiXiHuan);
    pageControl = std::make_shared<UIPageControl>();
    pageControl->initWithFrame(CGRectMake(0, caiNiTitleHeight + areaH, geometry.screen, caiNiDotsHeight));
    pageControl->pageIndicatorTintColor = ControlStyle::rgbColor(224, 224, 224);
    pageControl->currentPageIndicatorTintColor = ControlStyle::red();
    pageControl->setBackgroundColor(UIColor::whiteColor());
    addSubview(pageControl);
}

void TLFPTGDCaiNiXiHuanView::setArrData(const std::vector<Ref<TLMBigDataProductInfo>>& products)
{
    arrData = products;
    scrvCaiNiXiHuan->setArrData(products);
    pageControl->setNumberOfPages(caiNiPages(products.size()));
    // Seven is one more than a page holds, so the dots appear only from the second page on.
    pageControl->setHidden(std::min(products.size(), TLFPTGDCaiNiXiHuanScrollView::tileCount) < 7);
}

void TLFPTGDCaiNiXiHuanView::scrollViewDidScroll(UIScrollView& scrollView)
{
    double x = scrollView.contentOffset().x;
    double w = ControlStyle::screenWidth();
    for (long page = 0; page < 3; ++page) {
        // Only an offset exactly on a page start moves the dots, for example 0, 375 or 750 on a
        // 375-point screen; offsets in between leave the current dot as it is. The three pages are
        // 18 tiles at six each.
        if (x == page * w)
            pageControl->setCurrentPage(page);
    }
}

void TLFPTGDCaiNiXiHuanCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    TLFPTGoodsDetailBaseCell::initWithStyle(style, reuseIdentifier);
    viewCaiNiXiHuan = std::make_shared<TLFPTGDCaiNiXiHuanView>();
    viewCaiNiXiHuan->initWithFrame(
        CGRectMake(0, 0, ControlStyle::screenWidth(), TLFPTGDCaiNiXiHuanView::viewHight()), "猜你喜欢");
    viewCaiNiXiHuan->delegate = WeakRef<TLFPTGDCaiNiXiHuanViewDelegate>(self<TLFPTGDCaiNiXiHuanCell>());
    contentView()->addSubview(viewCaiNiXiHuan);
}

void TLFPTGDCaiNiXiHuanCell::handleProducts(const std::vector<Ref<TLMBigDataProductInfo>>& products)
{
    // The flag lets a first empty list through, which would otherwise equal the initial products_
    // and never reach the view to hide the dots. The comparison is by object pointer and order, so
    // a product changed in place does not count as a new list.
    if (hasProducts_ && products == products_)
        return;
    products_ = products;
    hasProducts_ = true;
    viewCaiNiXiHuan->setArrData(products);
}

double TLFPTGDCaiNiXiHuanCell::cellHeightWithModel(const Ref<NSObject>&)
{
    fltCellHeight = TLFPTGDCaiNiXiHuanView::viewHight();
    return fltCellHeight;
}

void TLFPTGDCaiNiXiHuanCell::caiNiXiHuanViewDidSelectSubGoodsWithIndex(long long index)
{
    if (blockTapAction)
        blockTapAction(index);
}
