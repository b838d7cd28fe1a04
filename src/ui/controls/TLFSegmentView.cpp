/*
 * Builds a row of buttons from an array of titles and keeps one chosen index for them. A tap
 * reaches btnClickedSegement, which turns the button's tag back into an index for selectAdIndex.
 * That asks the delegate, and setSelectedIndex runs only after a yes. The tag, not the position in
 * maryButtons, identifies a segment, because skipped titles make the two differ.
 */
#include "src/ui/controls/TLFSegmentView.h"

#include "src/ui/controls/SegmentStyle.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/Registration.h"

#include <cmath>

TULO_REGISTER_CLASS(TLFSegmentView)

TLFSegmentView::TLFSegmentView() = default;

TLFSegmentView::~TLFSegmentView() = default;

void TLFSegmentView::initWithFrame(const CGRect& frame, const std::vector<std::string>& titles)
{
    UIView::initWithFrame(frame);
    initVariables();
    initMainViewsWithTitiles(titles);
}

void TLFSegmentView::initVariables()
{
    _selectedIndex = 0;
    maryButtons.clear();
}

void TLFSegmentView::initMainViewsWithTitiles(const std::vector<std::string>& titles)
{
    if (titles.empty())
        return;
    auto size = bounds().size;
    auto count = static_cast<double>(titles.size());
    // The step is rounded down but the width is not, so neighbours overlap slightly instead of
    // showing a gap: 320 points and three titles give a step of 106 and a width of 106.67.
    double step = std::floor(size.width / count);
    for (size_t index = 0; index < titles.size(); ++index) {
        if (titles[index].empty())
            continue;
        auto button = TLBButton::getWithFrame(
            CGRectMake(static_cast<double>(index) * step, 0, size.width / count, size.height));
        SegmentStyle::applyTitle(*button, titles[index]);
        if (index == 0)
            SegmentStyle::applyEndImages(*button, SegmentStyle::End::Left);
        else if (index == titles.size() - 1)
            SegmentStyle::applyEndImages(*button, SegmentStyle::End::Right);
        button->addTarget(self<TLFSegmentView>(), &TLFSegmentView::btnClickedSegement, UIControlEvents::TouchUpInside);
        button->tag = segmentTagBase + static_cast<long long>(index);
        addSubview(button);
        maryButtons.push_back(button);
    }
}

Ref<UIButton> TLFSegmentView::buttonForIndex(long index) const
{
    for (auto& button : maryButtons) {
        if (button->tag == segmentTagBase + index)
            return button;
    }
    return nullptr;
}

void TLFSegmentView::setSelectedIndex(long index)
{
    // Recorded even when no button carries the index; the buttons then keep their look.
    _selectedIndex = index;
    auto chosen = buttonForIndex(index);
    if (!chosen)
        return;
    for (auto& button : maryButtons)
        button->setSelected(false);
    chosen->setSelected(true);
}

void TLFSegmentView::selectAdIndex(long index)
{
    // A segment is known by its title's place, so a segment after a skipped title can be chosen too.
    if (index < 0 || index == _selectedIndex || !buttonForIndex(index))
        return;
    // Keeps the view alive while the delegate runs, as the selection is set afterwards. Without a
    // delegate nothing is selected.
    auto protectedSelf = self<TLFSegmentView>();
    auto listener = delegateSegement.lock();
    if (listener && listener->segementViewDidSelect(*this, index))
        setSelectedIndex(index);
}

void TLFSegmentView::btnClickedSegement(UIControl& button)
{
    selectAdIndex(static_cast<long>(button.tag - segmentTagBase));
}
