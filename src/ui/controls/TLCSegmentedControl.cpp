/*
 * Lays out up to two buttons side by side and reports taps on them to a weakly held delegate. The
 * tag ties a button to its index: setAryTitle assigns it, selectBtnAtIndex finds buttons by it,
 * and btnClicked turns it back into an index.
 */
#include "src/ui/controls/TLCSegmentedControl.h"

#include "src/ui/controls/SegmentStyle.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLCSegmentedControl)

TLCSegmentedControl::TLCSegmentedControl() = default;

TLCSegmentedControl::~TLCSegmentedControl() = default;

void TLCSegmentedControl::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(UIColor::clearColor());
}

void TLCSegmentedControl::setAryTitle(const std::vector<std::string>& titles)
{
    _aryTitle = titles;
    // A local list is walked because removing a view changes the control's own children.
    auto subviews = this->subviews();
    for (auto& subview : subviews)
        subview->removeFromSuperview();
    auto size = bounds().size;
    size_t count = std::min<size_t>(titles.size(), 2);
    for (size_t index = 0; index < count; ++index) {
        // Sizes come from the bounds at this moment: at width 120 the second button starts at 60.
        // A single title still gets only the left half.
        auto button = TLBButton::getWithFrame(
            CGRectMake(size.width * 0.5 * static_cast<double>(index), 0, size.width * 0.5, size.height),
            TLBControlAction { self<TLCSegmentedControl>(), &TLCSegmentedControl::btnClicked });
        SegmentStyle::applyTitle(*button, titles[index]);
        SegmentStyle::applyEndImages(*button, index == 0 ? SegmentStyle::End::Left : SegmentStyle::End::Right);
        button->tag = segmentTagBase + static_cast<long long>(index);
        addSubview(button);
    }
}

void TLCSegmentedControl::selectBtnAtIndex(long index)
{
    for (long position = 0; position < 2; ++position) {
        if (auto button = std::dynamic_pointer_cast<UIButton>(viewWithTag(segmentTagBase + position)))
            button->setSelected(position == index);
    }
}

void TLCSegmentedControl::btnClicked(UIControl& button)
{
    // Keeps the control alive if the delegate releases it during the call.
    auto protectedSelf = self<TLCSegmentedControl>();
    long index = static_cast<long>(button.tag - segmentTagBase);
    selectBtnAtIndex(index);
    // Recorded before the delegate is told, so currentSelectIndex already gives the new index
    // there.
    intCurrentIndex_ = index;
    if (auto listener = delegate.lock())
        listener->segmentedControlDidSelectBtnAtIndex(*this, index);
}
