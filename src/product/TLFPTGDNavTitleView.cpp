/*
 * Builds a centred row of title buttons with a sliding underline, and a caption one row below it
 * in the same view. Buttons and underline are found again by tag, and currentIndex remembers the
 * chosen one. A tap moves the choice through scrollToIndex and then tells the delegate, while a
 * direct call to scrollToIndex stays silent. scrollDownOrUp shifts the whole view by one row to
 * exchange titles and caption; the views must have been built before it is called.
 */
#include "src/product/TLFPTGDNavTitleView.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(TLFPTGDNavTitleView)

namespace {

constexpr double navTitleSlideSeconds = 0.1;
constexpr double navTitleFontSize = 14;
constexpr double navTitleChosenFontSize = 15;
constexpr double navTitleUnderlineHeight = 2;

}

void TLFPTGDNavTitleView::initWithTitles(
    const std::vector<std::string>& titles, const WeakRef<TLFPTGDNavTitleViewDelegate>& target)
{
    initViewsWithTitles(titles);
    navTitleViewDelegate = target;
}

void TLFPTGDNavTitleView::initViewsWithTitles(const std::vector<std::string>& titles)
{
    _titleCount = static_cast<long>(titles.size());
    double width = titleWidth * static_cast<double>(_titleCount);
    // Two rows high: titles at 0 to 44, caption at 44 to 88. With y at 20 the titles stand at 20
    // to 64; with y at -24 the caption takes that same place. Three titles on a 320-point screen
    // make a width of 150 and an x of 85.
    initWithFrame(CGRectMake((ControlStyle::screenWidth() - width) / 2, shownY, width, 2 * rowHeight));

    viewThreeBtn = TLBView::getWithFrame(CGRectMake(0, 0, width, rowHeight));
    addSubview(viewThreeBtn);
    for (long index = 0; index < _titleCount; ++index) {
        CGRect frame = CGRectMake(titleWidth * static_cast<double>(index), 0, titleWidth, rowHeight);
        auto button = TLBButton::getWithFrame(frame,
            TLBControlAction { self<TLFPTGDNavTitleView>(), &TLFPTGDNavTitleView::btnSubTitleClick });
        button->tag = firstTitleTag + index;
        auto& title = titles[static_cast<std::size_t>(index)];
        button->setTitle(title, UIControlState::Normal);
        button->setTitle(title, UIControlState::Selected);
        button->setTitleColor(ControlStyle::darkGrey(), UIControlState::Normal);
        button->setTitleColor(ControlStyle::red(), UIControlState::Selected);
        button->titleLabel()->setFont(UIFont::systemFontOfSize(navTitleFontSize));
        viewThreeBtn->addSubview(button);
    }

    auto track = TLBView::getWithFrame(
        CGRectMake(0, rowHeight - navTitleUnderlineHeight, titleWidth, navTitleUnderlineHeight));
    // One below firstTitleTag, so it cannot match a title's tag.
    track->tag = underlineTag;
    // The bar is as wide as two characters in the chosen title's larger font, whatever the titles'
    // real lengths; a measured 30 points puts it at x 10 in its 50-point track.
    double barWidth = TextMetrics::sizeWithFont("呵呵", UIFont::systemFontOfSize(navTitleChosenFontSize)).width;
    auto bar = std::make_shared<UIView>();
    bar->initWithFrame(CGRectMake((titleWidth - barWidth) / 2, 0, barWidth, navTitleUnderlineHeight));
    bar->setBackgroundColor(ControlStyle::red());
    track->addSubview(bar);
    viewThreeBtn->addSubview(track);

    // scrollToIndex first deselects currentIndex, so it has to name a title before the first
    // choice is made.
    currentIndex = 0;
    scrollToIndex(0);

    labelGoodsInfo = TLBLabel::getWithFrame(CGRectMake(0, rowHeight, width, rowHeight), "图文详情",
        ControlStyle::darkGrey(), UIFont::systemFontOfSize(navTitleFontSize), NSTextAlignment::Center);
    labelGoodsInfo->setHidden(true);
    addSubview(labelGoodsInfo);
}

Ref<TLBButton> TLFPTGDNavTitleView::titleButton(long index) const
{
    return viewThreeBtn ? std::dynamic_pointer_cast<TLBButton>(viewThreeBtn->viewWithTag(firstTitleTag + index))
                        : nullptr;
}

void TLFPTGDNavTitleView::scrollToIndex(long index)
{
    // With no titles this also returns before viewThreeBtn is touched, which is null until the row
    // is built.
    if (index < 0 || index >= _titleCount)
        return;
    if (auto track = viewThreeBtn->viewWithTag(underlineTag)) {
        UIView::animateWithDuration(navTitleSlideSeconds, [track, index] {
            auto frame = track->frame();
            frame.origin.x = titleWidth * static_cast<double>(index);
            track->setFrame(frame);
        });
    }
    // Deselecting comes before selecting: when index equals currentIndex, as in the first call,
    // both steps hit the same button and the later one must win.
    if (auto chosen = titleButton(currentIndex)) {
        chosen->setSelected(false);
        chosen->titleLabel()->setFont(UIFont::systemFontOfSize(navTitleFontSize));
    }
    if (auto next = titleButton(index)) {
        next->setSelected(true);
        next->titleLabel()->setFont(UIFont::systemFontOfSize(navTitleChosenFontSize));
    }
    currentIndex = index;
}

void TLFPTGDNavTitleView::btnSubTitleClick(UIControl& sender)
{
    long index = static_cast<long>(sender.tag - firstTitleTag);
    if (index != currentIndex)
        scrollToIndex(index);
    // The delegate is told last, so it already reads the new currentIndex during the call.
    if (auto delegate = navTitleViewDelegate.lock())
        delegate->navTitleViewChangeIndex(index);
}

void TLFPTGDNavTitleView::scrollDownOrUp(bool down)
{
    auto weakSelf = this->weakSelf<TLFPTGDNavTitleView>();
    UIView::animateWithDuration(
        navTitleSlideSeconds,
        [weakSelf, down] {
            if (auto strongSelf = weakSelf.lock()) {
                auto frame = strongSelf->frame();
                frame.origin.y = down ? downY : shownY;
                strongSelf->setFrame(frame);
            }
        },
        [weakSelf, down](bool) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // The rows change places when the slide has ended: until then the outgoing row moves
            // visibly and the incoming one is still hidden.
            strongSelf->viewThreeBtn->setHidden(down);
            strongSelf->labelGoodsInfo->setHidden(!down);
        });
}
