/*
 * Shows a row of page views as a swipeable strip with a page counter and a favourite heart.
 * initWithFrame puts in the placeholder, and scrollViewInit then builds the rest anew on each
 * call. The end of a swipe reaches countNearestPage, which works out the page from the scroll
 * offset and has showCounter redraw the number. The total comes from maryData, so that has to be
 * set before the counter is drawn.
 */
#include "src/promotions/groupbuy/TLPageControlGoodDetailView0.h"

#include "src/promotions/groupbuy/GroupBuySupport.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"

#include <cmath>

TULO_REGISTER_CLASS(TLPageControlGoodDetailView0)

namespace {

// A division slash (U+2215) between two blanks.
constexpr const char* counterDivider = " \u2215 ";

}

void TLPageControlGoodDetailView0::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    auto placeholder = TLBImageView::getTypeI10WithFrame(bounds());
    placeholder->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    placeholder->setCommonContentMode(UIViewContentMode::Center);
    placeholder->setImage(UIImage::imageNamed("default_97_21"));
    placeholder->tag = placeholderTag;
    addSubview(placeholder);
}

void TLPageControlGoodDetailView0::scrollViewInit(const std::vector<Ref<UIView>>& views, long position)
{
    double width = GroupBuySupport::screenWidth();
    // Walks a copy of the list, since removing a subview changes the list being walked. The
    // placeholder stays, so that a later call without views can show it again.
    for (const auto& subview : std::vector<Ref<UIView>>(subviews())) {
        if (subview->tag != placeholderTag)
            subview->removeFromSuperview();
    }
    if (auto placeholder = viewWithTag(placeholderTag))
        placeholder->setHidden(!views.empty());
    maryData = views;

    mainView_ = std::make_shared<UIScrollView>();
    mainView_->initWithFrame(CGRectMake(0, 0, width, stripHeight));
    mainView_->pagingEnabled = true;
    mainView_->setBackgroundColor(UIColor::clearColor());
    mainView_->showsHorizontalScrollIndicator = false;
    mainView_->showsVerticalScrollIndicator = false;
    mainView_->alwaysBounceHorizontal = true;
    mainView_->setClipsToBounds(false);
    mainView_->setDelegate(std::static_pointer_cast<UIScrollViewDelegate>(self<TLPageControlGoodDetailView0>()));
    mainView_->setContentSize(CGSizeMake(width * static_cast<double>(views.size()), stripHeight));
    for (size_t index = 0; index < views.size(); ++index) {
        auto& view = views[index];
        auto frame = view->frame();
        view->tag = static_cast<long long>(index);
        // A view keeps its own x as an offset within its page and is centred in height, then
        // raised by 5 points. With a width of 320, the view at index 2 with x 0 and height 200
        // lands at x 640, y 12.5. A view of the full 235 points starts at -5, above the strip, and
        // still shows there because the strip does not clip.
        view->setFrame(CGRectMake(static_cast<double>(index) * width + frame.origin.x,
            (stripHeight - frame.size.height) / 2 - 5, width, frame.size.height));
        mainView_->addSubview(view);
    }
    addSubview(mainView_);

    page = TLBLabel::getWithFrame(
        CGRectMake(width - 50, 15, 50, 20), "", ControlStyle::rgbColor(239, 48, 48), GroupBuySupport::systemFont(14));
    addSubview(page);
    // The position counts from 0 and the counter from 1. With no views the position is shown as it
    // is, so position 0 reads "0 ∕ 0" and not "1 ∕ 0".
    showCounter(views.empty() ? position : position + 1);

    favoriteStateBtn = UIButton::buttonWithType(UIButtonType::Custom);
    favoriteStateBtn->setFrame(CGRectMake(width - 55, 170, 50, 44));
    favoriteStateBtn->setImage(UIImage::imageNamed("favoriteHeart"), UIControlState::Normal);
    favoriteStateBtn->setImage(UIImage::imageNamed("favoriteHeartRed"), UIControlState::Selected);
    favoriteStateBtn->tag = heartTag;
    favoriteStateBtn->addTarget(self<TLPageControlGoodDetailView0>(), &TLPageControlGoodDetailView0::heartTapped,
        UIControlEvents::TouchUpInside);
    addSubview(favoriteStateBtn);

    favoriteStateLab = std::make_shared<UILabel>();
    favoriteStateLab->initWithFrame(CGRectMake(width - 65, 205, 70, 20));
    favoriteStateLab->setBackgroundColor(UIColor::clearColor());
    favoriteStateLab->setTextAlignment(NSTextAlignment::Center);
    favoriteStateLab->setTextColor(ControlStyle::rgbColor(51, 51, 51));
    favoriteStateLab->setFont(GroupBuySupport::systemFont(13));
    favoriteStateLab->tag = captionTag;
    addSubview(favoriteStateLab);
}

void TLPageControlGoodDetailView0::showCounter(long number)
{
    // The label does not exist until scrollViewInit has run.
    if (!page)
        return;
    double width = GroupBuySupport::screenWidth();
    auto font = GroupBuySupport::systemFont(14);
    auto lead = std::to_string(number);
    auto text = lead + counterDivider + std::to_string(maryData.size());
    page->setText(text);
    // Ranges count UTF-16 units, not bytes: the slash is one unit but three bytes in UTF-8. For "3
    // ∕ 12" the split is 1 and the grey range is 5 units long, so the current page keeps the
    // label's red.
    auto split = Text::utf16Length(lead);
    page->setTextColor(
        ControlStyle::rgbColor(132, 137, 139), font, NSMakeRange(split, Text::utf16Length(text) - split));
    float measured = static_cast<float>(
        TextMetrics::sizeWithFont(text, font, CGSizeMake(100, 18), NSLineBreakMode::ByWordWrapping).width);
    double textWidth = std::ceil(measured);
    auto frame = page->frame();
    // The label is sized to its text and grows to the left. On a screen 320 wide, a text of 40
    // points gives x 265 and width 45, and the right edge stays at 310 for other text widths too.
    page->setFrame(CGRectMake((305 - textWidth) * width / 320, frame.origin.y, textWidth + 5, frame.size.height));
}

void TLPageControlGoodDetailView0::countNearestPage(UIScrollView& scrollView)
{
    double pageWidth = scrollView.frame().size.width;
    // A strip without width has no pages, and the division below needs a width above zero.
    if (pageWidth <= 0)
        return;
    // Rounds to the nearest page, changing over at half a page. With a width of 320, offset 150
    // gives index 0 and shows 1, while offset 170 gives index 1 and shows 2.
    auto nearest = static_cast<long>(std::floor((scrollView.contentOffset().x - pageWidth / 2) / pageWidth) + 1);
    showCounter(nearest + 1);
}

void TLPageControlGoodDetailView0::scrollViewDidEndDragging(UIScrollView& scrollView, bool willDecelerate)
{
    // When the strip still glides on, the resting page is not known yet;
    // scrollViewDidEndDecelerating counts it then.
    if (!willDecelerate)
        countNearestPage(scrollView);
}

void TLPageControlGoodDetailView0::scrollViewDidEndDecelerating(UIScrollView& scrollView)
{
    countNearestPage(scrollView);
}

void TLPageControlGoodDetailView0::heartTapped(UIControl&)
{
    if (favorite)
        favorite();
}
