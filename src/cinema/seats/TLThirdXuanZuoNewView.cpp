#include "src/cinema/seats/TLThirdXuanZuoNewView.h"

#include "src/cinema/api/TLZuoWeiListModel.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"

#include <algorithm>
#include <set>

TULO_REGISTER_CLASS(TLThirdXuanZuoNewView)

namespace {

constexpr double stripWidth = 25;
constexpr long long firstRowTag = 10000;

Ref<UIColor> greyOf(double level, double alpha = 1)
{
    return UIColor::colorWithRed(level / 255.0, level / 255.0, level / 255.0, alpha);
}

} // namespace

std::vector<std::string> TLThirdXuanZuoNewView::rowTitles(const std::vector<Ref<TLZuoWeiListItem>>& seats, int rows)
{
    std::set<int> filled;
    for (const auto& seat : seats)
        if (seat)
            filled.insert(seat->seatY);
    std::vector<std::string> titles;
    int number = 1;
    for (int row = 1; row <= rows; ++row)
        titles.push_back(filled.count(row) ? std::to_string(number++) : " ");
    return titles;
}

void TLThirdXuanZuoNewView::initWithFrame(
    const CGRect& frame, const Ref<TLZuoWeiListModel>& model, std::function<void()> finishBlock)
{
    UIView::initWithFrame(frame);
    // The row-number strip follows the viewport's scroll past the map's top edge; clipped here, a scrolled row's number
    // goes out of sight with its seats instead of showing under the hall's screen above the map.
    setClipsToBounds(true);
    zuoWeimodel = model;
    finishLoadViewBlock = std::move(finishBlock);
    if (model) {
        itemArray = model->itemArray;
        hangNums = model->hangNums;
        lieNums = model->lieNums;
    }

    backView = std::make_shared<TLDrawView>();
    backView->delegate = std::static_pointer_cast<TLDrawViewDelegate>(self<TLThirdXuanZuoNewView>());
    backView->initWithFrame(CGRectZero, itemArray, hangNums, lieNums);
    backView->setBackgroundColor(greyOf(242, 0.3));

    double w = TLSelectSeatButton::getZuoWeiWidth();
    double canvasHeight = backView->frame().size.height;
    boundsView = std::make_shared<UIView>();
    boundsView->initWithFrame(CGRectMake(0, 0, stripWidth, canvasHeight - 50));
    boundsView->setBackgroundColor(greyOf(236));
    boundsView->layer()->cornerRadius = 5;
    boundsView->autoresizesSubviews = true;
    // The canvas holds its extents to what it can draw; the strip numbers the same rows.
    auto titles = rowTitles(itemArray, backView->lieNums);
    for (int row = 1; row <= backView->lieNums; ++row) {
        auto label = std::make_shared<UILabel>();
        label->initWithFrame(CGRectMake(0, (row - 1) * w, stripWidth, w));
        label->setBackgroundColor(greyOf(242, 0.3));
        label->setTextColor(greyOf(153));
        label->setTextAlignment(NSTextAlignment::Center);
        label->autoresizingMask = UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleWidth
            | UIViewAutoresizingFlexibleRightMargin | UIViewAutoresizingFlexibleTopMargin
            | UIViewAutoresizingFlexibleHeight | UIViewAutoresizingFlexibleBottomMargin;
        label->tag = firstRowTag - 1 + row;
        label->setText(titles[static_cast<size_t>(row - 1)]);
        boundsView->addSubview(label);
    }
    boundsView->setFrame(CGRectMake(0, 0, stripWidth, canvasHeight - 50));

    ssMiniMeView = std::make_shared<SSUIViewMiniMe>();
    ssMiniMeView->initWithView(backView, 10, CGRectMake(0, 0, stripWidth, frame.size.height),
        std::static_pointer_cast<SSUIViewMiniMeDelegate>(self<TLThirdXuanZuoNewView>()));
    if (backView->frame().size.width <= 0)
        finishLoadView();
    addSubview(ssMiniMeView);
    addSubview(boundsView);
}

void TLThirdXuanZuoNewView::selectZuoWei(const Ref<TLZuoWeiListItem>& seat)
{
    if (ssMiniMeView)
        ssMiniMeView->showSmallMap();
    if (selectZuoWeiBlock)
        selectZuoWeiBlock(seat);
}

void TLThirdXuanZuoNewView::cancelSelectZuoWei(const Ref<TLZuoWeiListItem>& seat)
{
    if (cancelSelectZuoWeiBlock)
        cancelSelectZuoWeiBlock(seat);
}

void TLThirdXuanZuoNewView::finishLoadView()
{
    if (finishLoadViewBlock)
        finishLoadViewBlock();
}

void TLThirdXuanZuoNewView::enlargeScllorView()
{
    if (!ssMiniMeView || !ssMiniMeView->scrollView)
        return;
    auto scroll = ssMiniMeView->scrollView;
    // Zooming in keeps the middle of what shows in the middle; from a hall shown from its first row that carries the
    // first rows up out of the map, under the hall's screen above it. A hall seen from its top stays seen from its
    // top, as a phone's seat map keeps its first row in its inset; only the width follows the middle.
    double top = -scroll->contentInset().top;
    bool fromTop = scroll->contentOffset().y <= top;
    scroll->setZoomScale(1, true);
    if (fromTop)
        scroll->setContentOffset(CGPointMake(scroll->contentOffset().x, top));
}

void TLThirdXuanZuoNewView::showOverview(bool shown)
{
    if (ssMiniMeView && ssMiniMeView->miniMe)
        ssMiniMeView->miniMe->setHidden(!shown);
}

void TLThirdXuanZuoNewView::enlargedViewWillBeginDragging(SSUIViewMiniMe&, UIScrollView&)
{
    showOverview(true);
    backView->canClick = false;
}

void TLThirdXuanZuoNewView::enlargedViewDidEndDragging(SSUIViewMiniMe&, UIScrollView&, bool decelerate)
{
    if (decelerate)
        return;
    showOverview(false);
    backView->canClick = true;
}

void TLThirdXuanZuoNewView::enlargedViewDidEndDecelerating(SSUIViewMiniMe&, UIScrollView&)
{
    backView->canClick = true;
    showOverview(false);
}

void TLThirdXuanZuoNewView::enlargedViewDidScroll(SSUIViewMiniMe&, UIScrollView& scroll)
{
    CGRect strip = boundsView->frame();
    strip.origin.y = -scroll.contentOffset().y;
    boundsView->setFrame(strip);
}

void TLThirdXuanZuoNewView::enlargedViewScrollViewDidZoom(SSUIViewMiniMe&, UIScrollView& scroll)
{
    CGRect strip = boundsView->frame();
    double zoom = scroll.zoomScale();
    boundsView->setFrame(
        CGRectMake(strip.origin.x, strip.origin.y, stripWidth, scroll.contentSize().height - 50 * zoom));
    auto font = UIFont::systemFontOfSize(16 * std::min(zoom, 1.0));
    for (int row = 1; row <= backView->lieNums; ++row)
        if (auto label = std::dynamic_pointer_cast<UILabel>(boundsView->viewWithTag(firstRowTag - 1 + row)))
            label->setFont(font);
}
