/*
 * Shows shortcuts as a sideways-paged grid, four to a row and eight to a page. setContent turns
 * the model's items into controls and sets the page count and scroll width, while layoutSubviews
 * later fits everything to the cell's real height. Each control's tag is its index in the model's
 * item list, and a tap uses it to find the item again, so controls and items must stay in the same
 * order.
 */
#include "src/finance/crowdfunding/TLFZCHomePageKuaiJieCell.h"

#include "src/analytics/tables/TLZCMaiMa.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/crowdfunding/TLFZCHomePageAdDetailModel.h"
#include "src/finance/crowdfunding/TLFZCHomePageAdItemModel.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPageControl.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TLFZCkuaiJieView)
TULO_REGISTER_CLASS(TLFZCHomePageKuaiJieCell)

namespace {

bool kuaiJieIsPad()
{
    auto info = TLBAppInfo::shared();
    return info && info->baseInfo && info->baseInfo->isPad;
}

}

void TLFZCkuaiJieView::initWithFrame(const CGRect& frame)
{
    UIControl::initWithFrame(frame);
    // On a 320 wide screen the side is 41 and a tile is 80 wide, so the picture sits at x 19.5.
    // The caption then starts at 10 + 41 + 3 = 54 and ends at 69.
    auto side = kuaiJieIsPad() ? 57.4 : financeScreenWidth() / 320 * 41;
    imgv = TLBImageView::getWithFrame(CGRect { (frame.size.width - side) * 0.5, 10, side, side });
    addSubview(imgv);
    labTitle = TLBLabel::getWithFrame(CGRect { 0, CGRectGetMaxY(imgv->frame()) + 3, frame.size.width, 15 }, "",
        UIColor::colorWithRed(0.4, 0.4, 0.4, 1), UIFont::systemFontOfSize(12));
    labTitle->setTextAlignment(NSTextAlignment::Center);
    addSubview(labTitle);
}

void TLFZCkuaiJieView::setTitle(const std::string& title, const std::string& imageURL)
{
    labTitle->setText(title);
    imgv->setImageURL(imageURL);
}

// The unit is the picture's side plus 28, which is the 10 above it, the gap of 3 and the caption's
// 15. A change to the tile's layout or side has to be repeated here, or rows will overlap or drift
// apart.
double TLFZCHomePageKuaiJieCell::shortcutUnit() { return kuaiJieIsPad() ? 85.4 : financeScreenWidth() / 320 * 41 + 28; }

void TLFZCHomePageKuaiJieCell::initSubviews()
{
    scrollView = std::make_shared<UIScrollView>();
    scrollView->initWithFrame(CGRectZero);
    scrollView->pagingEnabled = true;
    scrollView->bounces = true;
    // The delegate callback is what moves the page dots after a swipe.
    scrollView->setDelegate(self<TLFZCHomePageKuaiJieCell>());
    contentView()->addSubview(scrollView);

    pageControl = std::make_shared<UIPageControl>();
    pageControl->initWithFrame(CGRectZero);
    pageControl->pageIndicatorTintColor = UIColor::colorWithWhite(1, 0.3);
    pageControl->currentPageIndicatorTintColor = UIColor::whiteColor();
    // The dots only display the page; touches on them do not change it.
    pageControl->userInteractionEnabled = false;
    pageControl->setCurrentPage(0);
    contentView()->addSubview(pageControl);

    labBottomLine = std::make_shared<UILabel>();
    labBottomLine->initWithFrame(CGRectZero);
    labBottomLine->setBackgroundColor(ControlStyle::rgbColor(230, 230, 230));
    contentView()->addSubview(labBottomLine);
}

void TLFZCHomePageKuaiJieCell::setContent(const Ref<NSObject>& content)
{
    model = std::dynamic_pointer_cast<TLFZCHomePageAdItemModel>(content);
    // Content of another type leaves the old shortcuts on screen, but taps on them are then
    // ignored because the model is gone.
    if (!model)
        return;
    struct Entry {
        std::string title;
        std::string picture;
    };
    std::vector<Entry> entries;
    for (auto& item : model->advertSubList) {
        if (!item) {
            // A null item still takes a blank place, so later shortcuts keep the index of their
            // own item.
            entries.push_back({});
            continue;
        }
        entries.push_back({ item->imgDesc,
            item->imgPath.empty() ? std::string() : TLBExtension::tlChangePicUrlWithPixelCommon(item->imgPath, 62) });
    }

    auto count = static_cast<long>(entries.size());
    // Surplus controls leave from the end, so the tags of those kept still match their positions.
    while (static_cast<long>(aryKuaiJie.size()) > count) {
        aryKuaiJie.back()->removeFromSuperview();
        aryKuaiJie.pop_back();
    }
    auto width = financeScreenWidth();
    auto unit = shortcutUnit();
    for (long index = 0; index < count; ++index) {
        // With ten items, index 9 falls on page 1, row 0, column 1, because 9 / 8 = 1, (9 / 4) % 2
        // = 0 and 9 % 4 = 1. Its x is then one screen width plus a quarter.
        long page = index / 8;
        long row = (index / 4) % 2;
        long column = index % 4;
        // The bottom row gets 10 more: the second row, or the first when there are four items or
        // fewer. At a width of 320 six items give rows of 69 and 79.
        double height = row == 1 || count < 5 ? unit + 10 : unit;
        CGRect frame { width / 4 * column + page * width, unit * row, width / 4, height };
        if (index >= static_cast<long>(aryKuaiJie.size())) {
            auto control = std::make_shared<TLFZCkuaiJieView>();
            control->initWithFrame(frame);
            control->tag = index;
            control->addTarget(self<TLFZCHomePageKuaiJieCell>(), &TLFZCHomePageKuaiJieCell::kuaiJieClick,
                UIControlEvents::TouchUpInside);
            aryKuaiJie.push_back(control);
            scrollView->addSubview(control);
        }
        // A kept control takes the height of its row for this count too: the first row is lower once a second
        // row exists.
        aryKuaiJie[index]->setFrame(frame);
        aryKuaiJie[index]->setTitle(entries[index].title, entries[index].picture);
    }

    // Rounds up, so eight items make one page and nine make two; none make zero.
    long pages = count / 8 + (count % 8 ? 1 : 0);
    scrollView->setContentSize(CGSize { pages * width, count <= 4 ? 82.0 : 136.0 });
    pageControl->setNumberOfPages(pages);
    // The heights set above are provisional, as the layout pass replaces them with the cell's own.
    setNeedsLayout();
}

void TLFZCHomePageKuaiJieCell::layoutSubviews()
{
    TLFZCHomePageBaseCell::layoutSubviews();
    auto bounds = contentView()->bounds();
    scrollView->setFrame(bounds);
    // The width from setContent is kept, while the height is matched to the view so the content
    // has nothing to scroll vertically.
    scrollView->setContentSize(CGSize { scrollView->contentSize().width, bounds.size.height });
    auto line = TLBUITools::scaleAdaptWidth(1);
    labBottomLine->setFrame(CGRect { 0, bounds.size.height - line, bounds.size.width, line });
    pageControl->setFrame(CGRect { 0, bounds.size.height - 16, bounds.size.width, 10 });
}

void TLFZCHomePageKuaiJieCell::scrollViewDidEndDecelerating(UIScrollView& scroll)
{
    auto pageWidth = scroll.frame().size.width;
    // The check avoids dividing by zero before layout has given the view a width. An offset of 640
    // on pages of 320 gives page 2, counted from zero.
    if (pageWidth > 0)
        pageControl->setCurrentPage(static_cast<long>(scroll.contentOffset().x / pageWidth));
}

void TLFZCHomePageKuaiJieCell::kuaiJieClick(UIControl& sender)
{
    // The tag is checked against the current model, since controls can outlive the model they were
    // made for.
    if (!blockKuaiJie || !model || sender.tag < 0 || sender.tag >= static_cast<long>(model->advertSubList.size()))
        return;
    auto& item = model->advertSubList[sender.tag];
    if (!item)
        return;
    TLZCMaiMa::ZCHomePageActionMaiMa(Json(item->imgDesc));
    blockKuaiJie(item->advertContent);
}
