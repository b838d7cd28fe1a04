/*
 * Lays out title buttons in a scrolling strip and keeps three things in step: the selected button,
 * the indicator under it and the scroll offset. Creation measures the titles, frames the buttons
 * and selects the first one. After that, a tap and a selection from code take the same path:
 * switch the selected button, move the indicator, then scroll the strip. That last step also
 * stores the new index in intIndex, so it has to come last, because until then the old index tells
 * which way the selection moved. Only a tap informs the delegate.
 */
#include "src/ui/controls/TLCategaryBar.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(TLCategaryBar)

namespace {

// Points: the indicator's height and where its centre sits.
constexpr double indicatorHeight = 3;
// With a height of 3 this centre puts the indicator from 42 to 45, flush with the bottom of the
// bar. The isEqualBtn branch reaches the same place through barHeight - indicatorHeight.
constexpr double indicatorCenterY = 43.5;

// One frame per title, in title order, plus the width of the content view that holds them.
struct TitleLayout {
    double contentWidth { 0 };
    std::vector<CGRect> frames;
};

// Equal shares of the bar when the titles fit in it, else each title's own slot.
TitleLayout layoutFor(const std::vector<std::string>& titles, double barWidth)
{
    // Example: titles 40 and 60 wide need 70 + 90 = 160. In a bar of 320 each gets a slot of 160,
    // at x 0 and 160. In a bar of 150 the slots are 70 and 90 wide, at x 0 and 70, and the content
    // is 160 wide, so the strip scrolls.
    TitleLayout layout;
    double total = 0;
    for (auto& title : titles)
        total += TLCategaryBar::titleWidth(title) + TLCategaryBar::titleMargin;
    auto count = static_cast<double>(titles.size());
    // With no titles the total is 0 and the loop body never runs, so nothing is divided by a count
    // of zero.
    if (barWidth > total) {
        layout.contentWidth = barWidth;
        for (size_t index = 0; index < titles.size(); ++index)
            layout.frames.push_back(CGRectMake(
                static_cast<double>(index) * barWidth / count, 0, barWidth / count, TLCategaryBar::barHeight));
    } else {
        layout.contentWidth = total;
        double x = 0;
        for (auto& title : titles) {
            double width = TLCategaryBar::titleWidth(title) + TLCategaryBar::titleMargin;
            layout.frames.push_back(CGRectMake(x, 0, width, TLCategaryBar::barHeight));
            x += width;
        }
    }
    return layout;
}

}

TLCategaryBar::TLCategaryBar() = default;

TLCategaryBar::~TLCategaryBar() = default;

double TLCategaryBar::titleWidth(const std::string& title)
{
    return TextMetrics::sizeWithFont(title, UIFont::fontWithName("Arial", 14)).width;
}

Ref<TLCategaryBar> TLCategaryBar::categaryBarWithArrayTitle(const std::vector<std::string>& titles, bool isEqualBtn)
{
    return categaryBarWithArrayTitle(titles, isEqualBtn, ControlStyle::screenWidth());
}

Ref<TLCategaryBar> TLCategaryBar::categaryBarWithArrayTitle(
    const std::vector<std::string>& titles, bool isEqualBtn, double barWidth)
{
    auto bar = std::make_shared<TLCategaryBar>();
    bar->initWithCategaryBarWithArrayTitle(titles, isEqualBtn, barWidth);
    return bar;
}

void TLCategaryBar::initWithCategaryBarWithArrayTitle(
    const std::vector<std::string>& titles, bool isEqualBtn, double barWidth)
{
    mary = titles;
    this->isEqualBtn = isEqualBtn;
    this->barWidth = barWidth;
    // Leaving here keeps maryBtn empty and both weak views unset. The other methods check for
    // that, so calls on an empty bar do nothing visible.
    if (titles.size() <= 1) {
        UIScrollView::initWithFrame(CGRectZero);
        return;
    }
    double y = barWidth < ControlStyle::screenWidth() ? 0 : 64;
    UIScrollView::initWithFrame(CGRectMake(0, y, barWidth, barHeight));
    setBackgroundColor(UIColor::whiteColor());

    auto content = std::make_shared<UIView>();
    content->initWithFrame(CGRectZero);
    content->setBackgroundColor(UIColor::whiteColor());
    addSubview(content);
    // Held weakly: addSubview above is what keeps the content view alive.
    viewCategary = content;

    auto layout = layoutFor(mary, barWidth);
    content->setFrame(CGRectMake(0, 0, layout.contentWidth, barHeight));
    for (size_t index = 0; index < mary.size(); ++index)
        createBtn(mary[index], layout.frames[index], content, static_cast<long>(index));
    // front() needs at least one button, which the early return above guarantees. intIndex is
    // still 0 and so agrees with this selection.
    maryBtn.front()->setSelected(true);
    btnSelected = maryBtn.front();

    auto indicator = std::make_shared<UIView>();
    indicator->setBackgroundColor(ControlStyle::red());
    auto first = maryBtn.front()->frame();
    if (isEqualBtn) {
        indicator->initWithFrame(CGRectMake(0, barHeight - indicatorHeight, first.size.width, indicatorHeight));
    } else {
        double width = isEqualLayout() ? equalIndicatorWidth : titleWidth(mary.front());
        indicator->initWithFrame(CGRectMake(0, 0, width, indicatorHeight));
        indicator->setCenter(CGPointMake(CGRectGetMidX(first), indicatorCenterY));
    }

    double pixel = TLBUITools::scaleAdaptWidth(1);
    auto divider = UIImage::imageNamed("divider");
    // Spans the whole content width rather than the bar's, so the line does not end when the strip
    // is scrolled.
    auto line = TLBImageView::getWithFrame(CGRectMake(0, barHeight - pixel, layout.contentWidth, pixel),
        divider ? divider->resizableImageWithCapInsets(UIEdgeInsetsMake(1, 2, 0, 2)) : nullptr);
    addSubview(line);
    // Added after the line, so that the indicator is drawn over it.
    addSubview(indicator);
    viewRedDivider = indicator;

    setContentSize(content->frame().size);
    showsHorizontalScrollIndicator = false;
    showsVerticalScrollIndicator = false;
    setContentInset(UIEdgeInsetsZero);
}

// Tells the layouts apart by the content width alone. The exact comparison of doubles works
// because layoutFor hands back barWidth itself, unchanged, for equal shares. False on an empty
// bar.
bool TLCategaryBar::isEqualLayout() const
{
    auto content = viewCategary.lock();
    return content && content->frame().size.width == barWidth;
}

Ref<UIButton> TLCategaryBar::createBtn(
    const std::string& title, const CGRect& frame, const Ref<UIView>& container, long index)
{
    auto button = UIButton::buttonWithType(UIButtonType::Custom);
    button->setFrame(frame);
    button->setTitle(title, UIControlState::Normal);
    button->setTitleColor(ControlStyle::midGrey(), UIControlState::Normal);
    button->setTitleColor(ControlStyle::red(), UIControlState::Selected);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    button->titleLabel()->setTextAlignment(NSTextAlignment::Center);
    button->addTarget(self<TLCategaryBar>(), &TLCategaryBar::btnClick, UIControlEvents::TouchUpInside);
    // btnClick gets the index back from this tag, so tags must follow the order of maryBtn;
    // deleteBtnWithIndex numbers them again for that reason.
    button->tag = buttonTagBase + index;
    if (container)
        container->addSubview(button);
    maryBtn.push_back(button);
    return button;
}

// The old button is deselected before the new one is selected, so passing the button that is
// already selected leaves it selected.
void TLCategaryBar::selectButton(const Ref<UIButton>& button)
{
    if (btnSelected)
        btnSelected->setSelected(false);
    button->setSelected(true);
    btnSelected = button;
}

void TLCategaryBar::btnClick(UIControl& sender)
{
    auto button = std::dynamic_pointer_cast<UIButton>(sender.self<UIControl>());
    if (!button)
        return;
    // Holds the bar until the method ends, since the listener could drop the last other reference
    // to it.
    auto protectedSelf = self<TLCategaryBar>();
    long index = static_cast<long>(button->tag - buttonTagBase);
    // A tap on the current title ends here, so the delegate hears of changes only.
    if (index == intIndex)
        return;
    selectButton(button);
    scrollDivider(button);
    if (auto listener = delegateCategary.lock())
        listener->categaryBarOptionalDelegateWithBtnIndex(*this, index);
    // The listener above runs before this call, while intIndex still names the previous title.
    selectBtnCenter(index, button);
}

void TLCategaryBar::automaticScrollDivider(long index)
{
    if (index < 0 || static_cast<size_t>(index) >= maryBtn.size())
        return;
    // No check against intIndex here: repeated calls with the same index, as happen while pages
    // are being dragged, simply place everything again. Because the delegate is not told, a page
    // area can call this from its scroll callback without starting a new page scroll.
    auto button = maryBtn[static_cast<size_t>(index)];
    button->setTitleColor(ControlStyle::midGrey(), UIControlState::Normal);
    selectButton(button);
    scrollDivider(button);
    selectBtnCenter(index, button);
}

void TLCategaryBar::scrollDivider(const Ref<UIButton>& button)
{
    auto indicator = viewRedDivider.lock();
    if (!indicator || !button)
        return;
    auto frame = button->frame();
    // Animates x only; y, width and height are read from the current frame. That is why resize
    // runs before moveTo below: the movement then carries the new width along.
    auto moveTo = [&](double x) {
        UIView::animateWithDuration(indicatorDuration, [&] {
            auto current = indicator->frame();
            indicator->setFrame(CGRectMake(x, current.origin.y, current.size.width, current.size.height));
        });
    };
    auto resize = [&](double width) {
        auto current = indicator->frame();
        indicator->setFrame(CGRectMake(current.origin.x, current.origin.y, width, current.size.height));
    };
    // With isEqualBtn the indicator covers the button's whole slot, whichever layout is in use.
    if (isEqualBtn) {
        resize(frame.size.width);
        moveTo(frame.origin.x);
    } else if (isEqualLayout()) {
        // Centres the 76-point indicator: a slot from 160 to 320 has its middle at 240, so x
        // becomes 240 - 38 = 202.
        moveTo(CGRectGetMidX(frame) - equalIndicatorWidth * 0.5);
    } else {
        // The label's frame is read below and is only right once the button has laid out its
        // subviews. The label's x is relative to the button, hence the sum.
        button->layoutIfNeeded();
        resize(titleWidth(button->titleForState(UIControlState::Normal)));
        moveTo(frame.origin.x + button->titleLabel()->frame().origin.x);
    }
}

void TLCategaryBar::selectBtnCenter(long index, const Ref<UIButton>& button)
{
    auto content = viewCategary.lock();
    if (content && button) {
        double offset = contentOffset().x;
        double contentWidth = content->frame().size.width;
        double center = CGRectGetMidX(button->frame());
        // Where the button's middle lies within the visible part. At exactly half the bar's width
        // it is centred already and no scroll is needed.
        double relative = center - offset;
        double rest = contentWidth - offset;
        double half = barWidth / 2;
        // Going right, the strip scrolls only if content remains beyond the right edge and the
        // title is past the middle. Going left, or staying on the same title, it scrolls unless
        // the offset is negative.
        bool movingRight = index > intIndex && rest > barWidth && relative > half;
        bool movingLeft = index <= intIndex && offset >= 0;
        if (relative != half && (movingRight || movingLeft)) {
            // Example for a bar of 320 over content of 600: a title centred at 400 gives x 240.
            // One centred at 560 gives 400, cut to 280 so that the content ends at the right edge.
            // One centred at 35 gives -125, raised to 0.
            double x = center - half;
            if (x + barWidth > contentWidth)
                x = contentWidth - barWidth;
            if (x < 0)
                x = 0;
            setContentOffset(CGPointMake(x, 0), true);
        }
    }
    // Recorded even when nothing scrolled, as btnClick compares the next tap with it.
    intIndex = index;
}

void TLCategaryBar::setBtnTitle(const std::string& title, long index)
{
    // A tag that belongs to no button makes the cast yield null, and nothing changes.
    if (auto button = std::dynamic_pointer_cast<UIButton>(viewWithTag(buttonTagBase + index)))
        button->setTitle(title, UIControlState::Normal);
}

void TLCategaryBar::deleteBtnWithIndex(long index)
{
    if (index < 0 || static_cast<size_t>(index) >= maryBtn.size())
        return;
    // The first title is selected at the end, so the index goes back to 0 with it.
    intIndex = 0;
    // This copy keeps the button alive after the erase, until it has left its superview.
    auto button = maryBtn[static_cast<size_t>(index)];
    maryBtn.erase(maryBtn.begin() + index);
    // Titles and buttons are erased at the same position, so that the frames computed below match
    // the remaining buttons.
    if (static_cast<size_t>(index) < mary.size())
        mary.erase(mary.begin() + index);
    button->removeFromSuperview();

    auto layout = layoutFor(mary, barWidth);
    if (auto content = viewCategary.lock()) {
        content->setFrame(CGRectMake(0, 0, layout.contentWidth, barHeight));
        setContentSize(content->frame().size);
    }
    for (size_t position = 0; position < maryBtn.size(); ++position) {
        if (position < layout.frames.size())
            maryBtn[position]->setFrame(layout.frames[position]);
        // Closes the gap in the tags: after deleting title 1 of four, tags 100, 102 and 103 become
        // 100, 101 and 102.
        maryBtn[position]->tag = buttonTagBase + static_cast<long long>(position);
    }
    if (maryBtn.empty())
        return;
    selectButton(maryBtn.front());
    scrollDivider(maryBtn.front());
}
